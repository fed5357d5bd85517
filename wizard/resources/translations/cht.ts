<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>global</name>
    <message>
        <source>Back</source>
        <translation>上一步</translation>
    </message>
    <message>
        <source>You don&apos;t have restore privileges. Contact the system administrator for assistance.</source>
        <translation>您沒有還原權限。請聯絡系統管理員以取得協助。</translation>
    </message>
    <message>
        <source>Open Command Prompt</source>
        <translation>開啟命令提示字元</translation>
    </message>
    <message>
        <source>The user service is offline. Try again later.</source>
        <translation>使用者服務已離線。請稍後再試。</translation>
    </message>
    <message>
        <source>Shut down</source>
        <translation>關機</translation>
    </message>
    <message>
        <source>Device %1 is currently used by RAID %2. Remove the RAID settings and try again.</source>
        <translation>裝置 %1 目前由 RAID %2 使用中。請移除 RAID 設定後再試一次。</translation>
    </message>
    <message>
        <source>Cannot add the restoration task because the resource is locked by another task.</source>
        <translation>無法新增還原任務，因為資源已被其他任務鎖定。</translation>
    </message>
    <message>
        <source>Restoring this version will take longer since it has been tiered to remote storage.</source>
        <translation>由於此版本已分層至遠端儲存空間，還原此版本需要較長時間。</translation>
    </message>
    <message>
        <source>Recovery Tool</source>
        <translation>復原工具</translation>
    </message>
    <message>
        <source>This username does not exist.</source>
        <translation>此使用者名稱不存在。</translation>
    </message>
    <message>
        <source>Need help? Visit the &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/help&quot;&gt;online help&lt;/a&gt;.</source>
        <translation>需要協助嗎？請前往&lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/help&quot;&gt;線上說明&lt;/a&gt;。</translation>
    </message>
    <message>
        <source>Select restore mode</source>
        <translation>選擇還原模式</translation>
    </message>
    <message>
        <source>Restore volumes</source>
        <translation>還原磁碟區</translation>
    </message>
    <message>
        <source>System volume restore</source>
        <translation>系統磁碟區還原</translation>
    </message>
    <message>
        <source>Used space on target device:</source>
        <translation>目標裝置上的已使用空間：</translation>
    </message>
    <message>
        <source>Restores the boot configuration so that the device can start from the restored system volume.</source>
        <translation>還原開機設定，讓裝置可以從還原後的系統磁碟區開機。</translation>
    </message>
    <message>
        <source>Restores the GRUB boot configuration so that the device can start from the restored system volume.</source>
        <translation>還原 GRUB 開機設定，讓裝置可以從還原後的系統磁碟區開機。</translation>
    </message>
    <message>
        <source>There are no backup versions available on this device.</source>
        <translation>此裝置上沒有可用的備份版本。</translation>
    </message>
    <message>
        <source>The boot configuration cannot be updated for this Linux system.</source>
        <translation>無法更新此 Linux 系統的開機設定。</translation>
    </message>
    <message>
        <source>Volumes on the target device.</source>
        <translation>目標裝置上的磁碟區。</translation>
    </message>
    <message>
        <source>The Corvessa Recovery Tool helps you restore your backed up documents, apps, user accounts, and settings using Apple Migration Assistant. Before you start, read &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/before-you-start&quot;&gt;Before You Start&lt;/a&gt;.</source>
        <translation>Corvessa 復原工具可協助您使用 Apple 移轉輔助程式還原已備份的文件、App、使用者帳號和設定。開始之前，請閱讀&lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/before-you-start&quot;&gt;開始前須知&lt;/a&gt;。</translation>
    </message>
    <message>
        <source>The system does not contain the GRUB for this platform. Refer to &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/grub&quot;&gt;this article&lt;/a&gt; for more information.</source>
        <translation>系統中沒有適用於此平台的 GRUB。如需更多資訊，請參閱&lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/grub&quot;&gt;此文章&lt;/a&gt;。</translation>
    </message>
    <message>
        <source>The restoration encountered errors. Send the restoration log to technical support for assistance. For more information, refer to &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/send-logs&quot;&gt;this article&lt;/a&gt;.</source>
        <translation>還原時發生錯誤。請將還原記錄檔傳送給技術支援以取得協助。如需更多資訊，請參閱&lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/send-logs&quot;&gt;此文章&lt;/a&gt;。</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>項目</translation>
    </message>
    <message>
        <source>The SSL certificate of the server is not reliable. We suggest using a legitimate certificate, such as the &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/ssl-certificate&quot;&gt;Let&apos;s Encrypt certificate&lt;/a&gt;.</source>
        <translation>伺服器的 SSL 憑證不可靠。建議您使用合法的憑證，例如&lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/ssl-certificate&quot;&gt;Let&apos;s Encrypt 憑證&lt;/a&gt;。</translation>
    </message>
    <message>
        <source>There are not enough disks. You must have at least %1 disks.</source>
        <translation>磁碟數量不足。您至少需要 %1 個磁碟。</translation>
    </message>
    <message>
        <source>Cannot write the disk. Replace the disk and try again.</source>
        <translation>無法寫入磁碟。請更換磁碟後再試一次。</translation>
    </message>
    <message>
        <source>Incorrect password.</source>
        <translation>密碼不正確。</translation>
    </message>
    <message>
        <source>The SSL certificate of the server is not reliable. We suggest using a legitimate certificate, such as the Let&apos;s Encrypt certificate (https://help.quorvane.com/corvessa/recovery/ssl-certificate).</source>
        <translation>伺服器的 SSL 憑證不可靠。建議您使用合法的憑證，例如 Let&apos;s Encrypt 憑證 (https://help.quorvane.com/corvessa/recovery/ssl-certificate)。</translation>
    </message>
    <message>
        <source>Incorrect username or password.</source>
        <translation>使用者名稱或密碼不正確。</translation>
    </message>
    <message>
        <source>The restored system uses an MBR partition table and may not boot on this device. For more information, refer to (https://help.quorvane.com/corvessa/recovery/mbr-boot).</source>
        <translation>還原後的系統使用 MBR 分割表，可能無法在此裝置上開機。如需更多資訊，請參閱 (https://help.quorvane.com/corvessa/recovery/mbr-boot)。</translation>
    </message>
    <message>
        <source>Privacy Statement</source>
        <translation>隱私權聲明</translation>
    </message>
    <message>
        <source>Internal Disk</source>
        <translation>內部磁碟</translation>
    </message>
    <message>
        <source>Follow &lt;a style=&quot;color:%1; text-decoration:%2;&quot; href=&quot;https://help.quorvane.com/corvessa/recovery/security-policy&quot;&gt;these instructions&lt;/a&gt; to allow kernel extensions.</source>
        <translation>請依照&lt;a style=&quot;color:%1; text-decoration:%2;&quot; href=&quot;https://help.quorvane.com/corvessa/recovery/security-policy&quot;&gt;這些說明&lt;/a&gt;允許核心延伸功能。</translation>
    </message>
    <message>
        <source>Load the storage drivers this Linux device needs to detect its disks.</source>
        <translation>載入此 Linux 裝置偵測其磁碟所需的儲存驅動程式。</translation>
    </message>
    <message>
        <source>Loaded drivers</source>
        <translation>已載入的驅動程式</translation>
    </message>
    <message>
        <source>I understand that if I cancel the restoration process now, I cannot return my device to its pre-restoration state.</source>
        <translation>我了解，如果現在取消還原程序，將無法讓裝置回到還原前的狀態。</translation>
    </message>
    <message>
        <source>I understand that if I cancel the restoration process now, I cannot return my Mac to its pre-restoration state.</source>
        <translation>我了解，如果現在取消還原程序，將無法讓 Mac 回到還原前的狀態。</translation>
    </message>
    <message>
        <source>Are you sure you want to shut down this device?</source>
        <translation>您確定要將此裝置關機嗎？</translation>
    </message>
    <message>
        <source>Retrieving device registration information...</source>
        <translation>正在擷取裝置註冊資訊...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Check complete.&lt;/b&gt; All permissions are in place.</source>
        <translation>&lt;b&gt;檢查完成。&lt;/b&gt;所有權限皆已就緒。</translation>
    </message>
    <message>
        <source>Your disk space is low. Make sure there is enough space on your Mac to perform the restoration. Refer to &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/disk-space&quot;&gt;this article&lt;/a&gt; for more information.</source>
        <translation>您的磁碟空間不足。請確定 Mac 上有足夠的空間執行還原。如需更多資訊，請參閱&lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/disk-space&quot;&gt;此文章&lt;/a&gt;。</translation>
    </message>
    <message>
        <source>An SSL error occurred while connecting to the server.</source>
        <translation>連線至伺服器時發生 SSL 錯誤。</translation>
    </message>
    <message>
        <source>A secure token is required to restore the system volume on this Mac.</source>
        <translation>需要安全符記才能還原此 Mac 上的系統磁碟區。</translation>
    </message>
    <message>
        <source>The restoration is complete, but the Boot Configuration Data update was unsuccessful.</source>
        <translation>還原已完成，但開機設定資料更新失敗。</translation>
    </message>
    <message>
        <source>Your server needs to be updated. Go to KRT &gt; Infrastructure or contact the administrator for assistance.</source>
        <translation>您的伺服器需要更新。請前往 KRT &gt; 基礎架構，或聯絡管理員以取得協助。</translation>
    </message>
    <message>
        <source>The server&apos;s host name does not match its SSL certificate.</source>
        <translation>伺服器的主機名稱與其 SSL 憑證不符。</translation>
    </message>
    <message>
        <source>Unable to connect</source>
        <translation>無法連線</translation>
    </message>
    <message>
        <source>Updating the initial RAM file system...</source>
        <translation>正在更新初始 RAM 檔案系統...</translation>
    </message>
    <message>
        <source>Version creation time</source>
        <translation>版本建立時間</translation>
    </message>
    <message>
        <source>Volume group</source>
        <translation>磁碟區群組</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <translation>正在等候...</translation>
    </message>
    <message>
        <source>We&apos;ve opened a new browser tab for you to sign in. Then, we will guide you to the next step.</source>
        <translation>我們已為您開啟新的瀏覽器分頁以進行登入。接著，我們會引導您進行下一步。</translation>
    </message>
    <message>
        <source>Select the source workload</source>
        <translation>選擇來源工作負載</translation>
    </message>
    <message>
        <source>The user account has been deactivated. Contact your system administrator for further assistance, and try again after rebooting your device.</source>
        <translation>此使用者帳號已停用。請聯絡系統管理員以取得進一步協助，並在重新啟動裝置後再試一次。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Authentication timed out.&lt;/b&gt; Sign in again to continue.</source>
        <translation>&lt;b&gt;驗證逾時。&lt;/b&gt;請重新登入以繼續。</translation>
    </message>
    <message>
        <source>Cannot open the backup image.</source>
        <translation>無法開啟備份映像檔。</translation>
    </message>
    <message>
        <source>There is no available space on your disks to create EFI partitions. Make sure there is at least 100 MB on the local disk, and restore your device again.</source>
        <translation>磁碟上沒有可用空間來建立 EFI 分割區。請確定本機磁碟上至少有 100 MB 空間，然後再次還原裝置。</translation>
    </message>
    <message>
        <source>Cannot find disk %1.</source>
        <translation>找不到磁碟 %1。</translation>
    </message>
    <message>
        <source>Cannot connect to the server. Check your Internet connection and try again.</source>
        <translation>無法連線至伺服器。請檢查您的網際網路連線後再試一次。</translation>
    </message>
    <message>
        <source>This IP address is not allowed to connect to the server.</source>
        <translation>不允許此 IP 位址連線至伺服器。</translation>
    </message>
    <message>
        <source>The custom volume mapping is invalid.</source>
        <translation>自訂磁碟區對應無效。</translation>
    </message>
    <message>
        <source>Insufficient number of disks. You must have at least %1 disks and %2 bytes for the sector size.</source>
        <translation>磁碟數量不足。您至少需要 %1 個磁碟，且磁區大小為 %2 位元組。</translation>
    </message>
    <message>
        <source>Cannot restore Disk %1 due to insufficient storage space (required space: %2). Replace the disk or install drivers, and try again.</source>
        <translation>由於儲存空間不足，無法還原磁碟 %1（所需空間：%2）。請更換磁碟或安裝驅動程式，然後再試一次。</translation>
    </message>
    <message>
        <source>Cannot restore Disk %1 due to insufficient storage space (required space: %2, sector size: %3). Replace the disk or install drivers, and try again.</source>
        <translation>由於儲存空間不足，無法還原磁碟 %1（所需空間：%2，磁區大小：%3）。請更換磁碟或安裝驅動程式，然後再試一次。</translation>
    </message>
    <message>
        <source>An unknown internal error occurred.</source>
        <translation>發生未知的內部錯誤。</translation>
    </message>
    <message>
        <source>Invalid one-time password.</source>
        <translation>一次性密碼無效。</translation>
    </message>
    <message>
        <source>Cannot read the disk. Replace the disk and try again.</source>
        <translation>無法讀取磁碟。請更換磁碟後再試一次。</translation>
    </message>
    <message>
        <source>You have reached the maximum number of attempts. Try again later.</source>
        <translation>您已達到嘗試次數上限。請稍後再試。</translation>
    </message>
    <message>
        <source>No target database was found.</source>
        <translation>找不到目標資料庫。</translation>
    </message>
    <message>
        <source>Cannot create the restoration task.</source>
        <translation>無法建立還原任務。</translation>
    </message>
    <message>
        <source>The restoration task is unavailable because it has been completed, canceled, or has encountered errors.</source>
        <translation>還原任務無法使用，因為它已完成、已取消或發生錯誤。</translation>
    </message>
    <message>
        <source>Your restoration service is still preparing. Try again later.</source>
        <translation>您的還原服務仍在準備中。請稍後再試。</translation>
    </message>
    <message>
        <source>The SSL certificate of the server has changed.</source>
        <translation>伺服器的 SSL 憑證已變更。</translation>
    </message>
    <message>
        <source>SSL certificate verification failed.</source>
        <translation>SSL 憑證驗證失敗。</translation>
    </message>
    <message>
        <source>A system error occurred.</source>
        <translation>發生系統錯誤。</translation>
    </message>
    <message>
        <source>There is not enough space on the server.</source>
        <translation>伺服器上的空間不足。</translation>
    </message>
    <message>
        <source>A user error occurred.</source>
        <translation>發生使用者錯誤。</translation>
    </message>
    <message>
        <source>This user account is disabled.</source>
        <translation>此使用者帳號已停用。</translation>
    </message>
    <message>
        <source>This user account has expired.</source>
        <translation>此使用者帳號已過期。</translation>
    </message>
    <message>
        <source>The user token is missing. Sign in again.</source>
        <translation>缺少使用者代符。請重新登入。</translation>
    </message>
    <message>
        <source>The username has been changed. Sign in again.</source>
        <translation>使用者名稱已變更。請重新登入。</translation>
    </message>
    <message>
        <source>The server version is too low.</source>
        <translation>伺服器版本過舊。</translation>
    </message>
    <message>
        <source>Cannot set up the LVM because there are missing disks (%1). Make sure you have the correct number of LVM physical volumes, reboot the device, and try again.</source>
        <translation>由於缺少磁碟 (%1)，無法設定 LVM。請確定 LVM 實體磁碟區的數量正確，重新啟動裝置後再試一次。</translation>
    </message>
    <message>
        <source>There is not enough space to extend the partition.</source>
        <translation>沒有足夠的空間可延伸分割區。</translation>
    </message>
    <message>
        <source>The custom partition mapping is invalid.</source>
        <translation>自訂分割區對應無效。</translation>
    </message>
    <message>
        <source>An MBR disk cannot hold partitions larger than 2 TB.</source>
        <translation>MBR 磁碟無法容納大於 2 TB 的分割區。</translation>
    </message>
    <message>
        <source>The selected volumes cannot be automatically mapped because there is not enough space on the target device. Click &lt;b&gt;OK&lt;/b&gt; to customize disk mapping or click &lt;b&gt;Cancel&lt;/b&gt; to deselect this volume.</source>
        <translation>由於目標裝置上的空間不足，無法自動對應所選的磁碟區。按一下&lt;b&gt;確定&lt;/b&gt;以自訂磁碟對應，或按一下&lt;b&gt;取消&lt;/b&gt;以取消選取此磁碟區。</translation>
    </message>
    <message>
        <source>An MBR disk can hold at most four primary partitions.</source>
        <translation>MBR 磁碟最多只能容納四個主要分割區。</translation>
    </message>
    <message>
        <source>The system drive cannot be placed in an extended partition.</source>
        <translation>系統磁碟機不能放在延伸分割區中。</translation>
    </message>
    <message>
        <source>Partitions cannot be mapped to a disk with a different sector size.</source>
        <translation>分割區無法對應至磁區大小不同的磁碟。</translation>
    </message>
    <message>
        <source>The system drive cannot be restored to a storage space.</source>
        <translation>系統磁碟機無法還原至儲存空間。</translation>
    </message>
    <message>
        <source>Finish time:</source>
        <translation>完成時間：</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>項目</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>無資料</translation>
    </message>
    <message>
        <source>This option does not apply to the system volume. If the system volume is selected for restoration, it will be replaced.</source>
        <translation>此選項不適用於系統磁碟區。如果選取還原系統磁碟區，系統磁碟區將被取代。</translation>
    </message>
    <message>
        <source>Network settings</source>
        <translation>網路設定</translation>
    </message>
    <message>
        <source>Enter an IP address</source>
        <translation>輸入 IP 位址</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>服務條款</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Select a version</source>
        <translation>選擇版本</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the restoration of this device?</source>
        <translation>您確定要取消此裝置的還原嗎？</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the restoration?</source>
        <translation>您確定要取消還原嗎？</translation>
    </message>
    <message>
        <source>Are you sure you want to restart this device?</source>
        <translation>您確定要重新啟動此裝置嗎？</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>正在連線...</translation>
    </message>
    <message>
        <source>Installing drivers...</source>
        <translation>正在安裝驅動程式...</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>正在載入...</translation>
    </message>
    <message>
        <source>Locking settings...</source>
        <translation>正在鎖定設定...</translation>
    </message>
    <message>
        <source>Not enough container space</source>
        <translation>容器空間不足</translation>
    </message>
    <message>
        <source>The restoration was canceled.</source>
        <translation>還原已取消。</translation>
    </message>
    <message>
        <source>The device was successfully restored.</source>
        <translation>裝置已成功還原。</translation>
    </message>
    <message>
        <source>Retrieving previous versions...</source>
        <translation>正在擷取先前的版本...</translation>
    </message>
    <message>
        <source>Retrieving task version information…</source>
        <translation>正在擷取任務版本資訊…</translation>
    </message>
    <message>
        <source>The certificate is for %2, not %1. Enter %2 instead of the IP address.</source>
        <translation>此憑證適用於 %2，而非 %1。請輸入 %2 而非 IP 位址。</translation>
    </message>
    <message>
        <source>Existing data on the target volumes will be overwritten.</source>
        <translation>目標磁碟區上的現有資料將被覆寫。</translation>
    </message>
    <message>
        <source>Are you sure you want to restore this device?</source>
        <translation>您確定要還原此裝置嗎？</translation>
    </message>
    <message>
        <source>Are you sure you want to restore?</source>
        <translation>您確定要還原嗎？</translation>
    </message>
    <message>
        <source>This backup version can only be restored via the Dunhollow for Business Recovery Wizard.</source>
        <translation>此備份版本只能透過 Dunhollow for Business 復原精靈還原。</translation>
    </message>
    <message>
        <source>Kernel extension currently in use. Make sure there are no ongoing backups or restores and try again.</source>
        <translation>核心延伸功能目前使用中。請確定沒有進行中的備份或還原，然後再試一次。</translation>
    </message>
    <message>
        <source>Device not found.</source>
        <translation>找不到裝置。</translation>
    </message>
    <message>
        <source>The remote storage catalog has been reassigned to another backup server.</source>
        <translation>遠端儲存空間目錄已重新指派給其他備份伺服器。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>離開</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>還原</translation>
    </message>
    <message>
        <source>Choose a local container for each backed-up volume. &lt;b&gt;Existing volumes&lt;/b&gt; on the target can be replaced or kept.</source>
        <translation>為每個已備份的磁碟區選擇一個本機容器。目標上的&lt;b&gt;現有磁碟區&lt;/b&gt;可以取代或保留。</translation>
    </message>
    <message>
        <source>Account:</source>
        <translation>帳戶:</translation>
    </message>
    <message>
        <source>Restoration canceled at %1</source>
        <translation>還原已於 %1 取消</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>磁碟區</translation>
    </message>
    <message>
        <source>IP address:</source>
        <translation>IP 位址：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密碼:</translation>
    </message>
    <message>
        <source>Restore status</source>
        <translation>還原狀態</translation>
    </message>
    <message>
        <source>Couldn&apos;t connect to the server. Make sure the information is correct and your Internet connection is stable.</source>
        <translation>無法連線至伺服器。請確定資訊正確且網際網路連線穩定。</translation>
    </message>
    <message>
        <source>Cancel restoration</source>
        <translation>取消還原</translation>
    </message>
    <message>
        <source>Restoration complete</source>
        <translation>還原完成</translation>
    </message>
    <message>
        <source>Unknown partition</source>
        <translation>未知的分割區</translation>
    </message>
    <message>
        <source>The certificate of this server has changed since your last connection.</source>
        <translation>自您上次連線後，此伺服器的憑證已變更。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Load drivers&lt;/b&gt;&lt;br&gt;Select the folder that holds the drivers for your storage controller.</source>
        <translation>&lt;b&gt;載入驅動程式&lt;/b&gt;&lt;br&gt;選擇存放儲存控制器驅動程式的檔案夾。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Drivers&lt;/b&gt;&lt;br&gt;The drivers below are loaded on this device.</source>
        <translation>&lt;b&gt;驅動程式&lt;/b&gt;&lt;br&gt;此裝置上已載入下列驅動程式。</translation>
    </message>
    <message>
        <source>Corvessa Cloud</source>
        <translation>Corvessa Cloud</translation>
    </message>
    <message>
        <source>To be restored partition</source>
        <translation>待還原的分割區</translation>
    </message>
    <message>
        <source>&lt;span style=&quot;color:%1;&quot;&gt;Note&lt;/span&gt;: Refer to &lt;a style=&quot;color:%2; text-decoration:%3;&quot; href=&quot;https://help.quorvane.com/corvessa/recovery/install-agent-mac&quot;&gt;Install agents on Mac&lt;/a&gt; for more information.</source>
        <translation>&lt;span style=&quot;color:%1;&quot;&gt;注意&lt;/span&gt;：如需更多資訊，請參閱&lt;a style=&quot;color:%2; text-decoration:%3;&quot; href=&quot;https://help.quorvane.com/corvessa/recovery/install-agent-mac&quot;&gt;在 Mac 上安裝代理程式&lt;/a&gt;。</translation>
    </message>
    <message>
        <source>There is no available space on your disks to create a BIOS boot partition.</source>
        <translation>磁碟上沒有可用空間來建立 BIOS 開機分割區。</translation>
    </message>
    <message>
        <source>Create a new volume if the volume already exists on the restore destination</source>
        <translation>如果還原目的地已存在該磁碟區，則建立新的磁碟區</translation>
    </message>
    <message>
        <source>BIOS boot partition</source>
        <translation>BIOS 開機分割區</translation>
    </message>
    <message>
        <source>archived</source>
        <translation>已封存</translation>
    </message>
    <message>
        <source>Custom volume restore</source>
        <translation>自訂磁碟區還原</translation>
    </message>
    <message>
        <source>Are you sure you want to start the restoration?</source>
        <translation>您確定要開始還原嗎？</translation>
    </message>
    <message>
        <source>This backup version cannot be restored.</source>
        <translation>此備份版本無法還原。</translation>
    </message>
    <message>
        <source>Error on server [%1]: %2</source>
        <translation>伺服器 [%1] 發生錯誤：%2</translation>
    </message>
    <message>
        <source>Cannot connect to the management server. Make sure the address is correct and try again.</source>
        <translation>無法連線至管理伺服器。請確定位址正確後再試一次。</translation>
    </message>
    <message>
        <source>Cannot connect to the backup server (%1). Make sure the information is correct and try again.</source>
        <translation>無法連線至備份伺服器 (%1)。請確定資訊正確後再試一次。</translation>
    </message>
    <message>
        <source>This backup server is under management. Sign in to the management server to connect.</source>
        <translation>此備份伺服器受到管理。請登入管理伺服器以進行連線。</translation>
    </message>
    <message>
        <source>Restore from</source>
        <translation>還原來源</translation>
    </message>
    <message>
        <source>Corvessa Recovery Tool</source>
        <translation>Corvessa 復原工具</translation>
    </message>
    <message>
        <source>Corvessa Vault</source>
        <translation>Corvessa Vault</translation>
    </message>
    <message>
        <source>Nimbra Object Storage</source>
        <translation>Nimbra Object Storage</translation>
    </message>
    <message>
        <source>Amazon S3</source>
        <translation>Amazon S3</translation>
    </message>
    <message>
        <source>Amazon S3 China region</source>
        <translation>Amazon S3 中國區域</translation>
    </message>
    <message>
        <source>Certificate expired.</source>
        <translation>憑證已過期。</translation>
    </message>
    <message>
        <source>Couldn&apos;t connect to the backup server.</source>
        <translation>無法連線至備份伺服器。</translation>
    </message>
    <message>
        <source>Invalid backup version format.</source>
        <translation>備份版本格式無效。</translation>
    </message>
    <message>
        <source>Metadata is missing from this backup version.</source>
        <translation>此備份版本缺少中繼資料。</translation>
    </message>
    <message>
        <source>Your Corvessa Recovery Tool needs to be updated to restore this backup version.</source>
        <translation>您的 Corvessa 復原工具需要更新才能還原此備份版本。</translation>
    </message>
    <message>
        <source>Retrieve the backup information from your Nimbra cloud service.</source>
        <translation>從您的 Nimbra 雲端服務擷取備份資訊。</translation>
    </message>
    <message>
        <source>Device successfully restored at %1</source>
        <translation>裝置已於 %1 成功還原</translation>
    </message>
    <message>
        <source>Source device name</source>
        <translation>來源裝置名稱</translation>
    </message>
    <message>
        <source>Incorrect account or password. Make sure the information is correct and try again.</source>
        <translation>帳號或密碼不正確。請確定資訊正確後再試一次。</translation>
    </message>
    <message>
        <source>Existing partition</source>
        <translation>現有的分割區</translation>
    </message>
    <message>
        <source>Unallocated space</source>
        <translation>未配置的空間</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>登出</translation>
    </message>
    <message>
        <source>Container Disk%1</source>
        <translation>容器磁碟%1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Set a secure token&lt;/b&gt; for this account so that the system volume can be restored.</source>
        <translation>為此帳號&lt;b&gt;設定安全符記&lt;/b&gt;，以便還原系統磁碟區。</translation>
    </message>
    <message>
        <source>Retrieve the backup information from your Quorvane Corvessa appliance.</source>
        <translation>從您的 Quorvane Corvessa 設備擷取備份資訊。</translation>
    </message>
    <message>
        <source>Sign in to Corvessa Manager to proceed.</source>
        <translation>登入 Corvessa Manager 以繼續。</translation>
    </message>
    <message>
        <source>Connect to Corvessa Manager</source>
        <translation>連線至 Corvessa Manager</translation>
    </message>
    <message>
        <source>Corvessa Manager</source>
        <translation>Corvessa Manager</translation>
    </message>
    <message>
        <source>The backed-up volumes are mapped to the local containers &lt;b&gt;automatically&lt;/b&gt;. Review the mapping before you continue.</source>
        <translation>已備份的磁碟區已&lt;b&gt;自動&lt;/b&gt;對應至本機容器。繼續之前，請檢查對應。</translation>
    </message>
    <message>
        <source>The current account is unavailable. Sign out and sign in again.</source>
        <translation>目前的帳號無法使用。請登出後重新登入。</translation>
    </message>
    <message>
        <source>You do not have permission to access the shared folder of this package.</source>
        <translation>您沒有存取此套件共用資料夾的權限。</translation>
    </message>
    <message>
        <source>You do not have the privileges to perform this action.</source>
        <translation>您沒有執行此動作的權限。</translation>
    </message>
    <message>
        <source>Unable to delete this volume because it is currently used by Corvessa.</source>
        <translation>無法刪除此磁碟區，因為 Corvessa 正在使用它。</translation>
    </message>
    <message>
        <source>Unable to delete this volume because it is currently used by Corvessa Vault.</source>
        <translation>無法刪除此磁碟區，因為 Corvessa Vault 正在使用它。</translation>
    </message>
    <message>
        <source>I understand that once the Corvessa Recovery Tool begins the restoration process, it cannot be undone. Any existing data on my volume will be replaced.</source>
        <translation>我了解，一旦 Corvessa 復原工具開始還原程序，便無法撤銷。我的磁碟區上所有的現有資料都將被取代。</translation>
    </message>
    <message>
        <source>Corvessa Recovery</source>
        <translation>Corvessa Recovery</translation>
    </message>
    <message>
        <source>To provide full protection for Macs running macOS 13 or above, allow Full Disk Access for the Corvessa agent.</source>
        <translation>若要為執行 macOS 13 或以上版本的 Mac 提供完整保護，請允許 Corvessa 代理程式的完整磁碟取用權限。</translation>
    </message>
    <message>
        <source>Allow kernel extensions for the Corvessa agent.</source>
        <translation>允許 Corvessa 代理程式的核心延伸功能。</translation>
    </message>
    <message>
        <source>&lt;span style=&quot;color:%1;&quot;&gt;Note&lt;/span&gt;: A secure token is required. Refer to &lt;a style=&quot;color:%2; text-decoration:%3;&quot; href=&quot;https://help.quorvane.com/corvessa/recovery/secure-token&quot;&gt;Set a secure token&lt;/a&gt; for more information.</source>
        <translation>&lt;span style=&quot;color:%1;&quot;&gt;注意&lt;/span&gt;：需要安全符記。如需更多資訊，請參閱&lt;a style=&quot;color:%2; text-decoration:%3;&quot; href=&quot;https://help.quorvane.com/corvessa/recovery/secure-token&quot;&gt;設定安全符記&lt;/a&gt;。</translation>
    </message>
    <message>
        <source>Selected volumes that will be restored to the target device.</source>
        <translation>將還原至目標裝置的所選磁碟區。</translation>
    </message>
    <message>
        <source>Follow the steps in the wizard to provide the necessary permissions for the agent.</source>
        <translation>依照精靈中的步驟為代理程式提供必要的權限。</translation>
    </message>
    <message>
        <source>Search source workloads</source>
        <translation>搜尋來源工作負載</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>類型</translation>
    </message>
    <message>
        <source>Source Workload Name</source>
        <translation>來源工作負載名稱</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>This backup version contains no disks.</source>
        <translation>此備份版本不包含任何磁碟。</translation>
    </message>
    <message>
        <source>The current version of the Corvessa Recovery Tool is outdated. Update to the latest version.</source>
        <translation>目前版本的 Corvessa 復原工具已過時。請更新至最新版本。</translation>
    </message>
    <message>
        <source>The Corvessa Recovery Tool allows you to easily restore an entire device and get it up and running again.</source>
        <translation>Corvessa 復原工具可讓您輕鬆還原整部裝置，使其重新啟動並正常運作。</translation>
    </message>
    <message>
        <source>The data from the selected version is currently being rotated. Try again later or choose another version for restoration.</source>
        <translation>所選版本的資料目前正在輪替。請稍後再試，或選擇其他版本進行還原。</translation>
    </message>
    <message>
        <source>Learn more about &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/recovery-tool&quot;&gt;the Corvessa Recovery Tool&lt;/a&gt;.</source>
        <translation>進一步了解&lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/recovery-tool&quot;&gt;Corvessa 復原工具&lt;/a&gt;。</translation>
    </message>
    <message>
        <source>We recommend configuring a &lt;b&gt;trusted SSL certificate&lt;/b&gt; on your server.</source>
        <translation>我們建議您在伺服器上設定&lt;b&gt;受信任的 SSL 憑證&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>Expiration: %1</source>
        <translation>到期: %1</translation>
    </message>
    <message>
        <source>Issued by: %1</source>
        <translation>簽發者: %1</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>名稱: %1</translation>
    </message>
    <message>
        <source>Confirm the following certificate to secure your connection.</source>
        <translation>請確認下列憑證以保護您的連線。</translation>
    </message>
    <message>
        <source>Certificate information</source>
        <translation>憑證資訊</translation>
    </message>
    <message>
        <source>Your connection is not secure</source>
        <translation>您的連線不安全</translation>
    </message>
    <message>
        <source>The restored system uses an EFI system partition that may not boot on this device.</source>
        <translation>還原後的系統所使用的 EFI 系統分割區可能無法在此裝置上開機。</translation>
    </message>
    <message>
        <source>The restored 32-bit Windows 7 system may not boot in UEFI mode.</source>
        <translation>還原後的 32 位元 Windows 7 系統可能無法在 UEFI 模式下開機。</translation>
    </message>
    <message>
        <source>Alternate DNS server</source>
        <translation>其他 DNS 伺服器</translation>
    </message>
    <message>
        <source>Obtain DNS server address automatically</source>
        <translation>自動取得 DNS 伺服器位址</translation>
    </message>
    <message>
        <source>Use the following DNS server addresses</source>
        <translation>使用下列的 DNS 伺服器位址</translation>
    </message>
    <message>
        <source>Default gateway</source>
        <translation>預設閘道</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP 位址</translation>
    </message>
    <message>
        <source>Obtain an IP address automatically</source>
        <translation>自動取得 IP 位址</translation>
    </message>
    <message>
        <source>Use the following IP address</source>
        <translation>使用下列的 IP 位址</translation>
    </message>
    <message>
        <source>Preferred DNS server</source>
        <translation>慣用 DNS 伺服器</translation>
    </message>
    <message>
        <source>Subnet mask</source>
        <translation>子網路遮罩</translation>
    </message>
    <message>
        <source>No available data.</source>
        <translation>沒有可用的資料。</translation>
    </message>
    <message>
        <source>No available backup version for the selected restore mode.</source>
        <translation>所選的還原模式沒有可用的備份版本。</translation>
    </message>
    <message>
        <source>No drivers are loaded.</source>
        <translation>未載入任何驅動程式。</translation>
    </message>
    <message>
        <source>No drivers</source>
        <translation>沒有驅動程式</translation>
    </message>
    <message>
        <source>No network connection is available. Check your network settings.</source>
        <translation>沒有可用的網路連線。請檢查您的網路設定。</translation>
    </message>
    <message>
        <source>You do not have permission to access this task.</source>
        <translation>您沒有存取此任務的權限。</translation>
    </message>
    <message>
        <source>Still having problems? &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/contact&quot;&gt;Contact technical support&lt;/a&gt;.</source>
        <translation>仍有問題嗎？請&lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/contact&quot;&gt;聯絡技術支援&lt;/a&gt;。</translation>
    </message>
    <message>
        <source>EFI system partition</source>
        <translation>EFI 系統分割區</translation>
    </message>
    <message>
        <source>Existing</source>
        <translation>現有</translation>
    </message>
    <message>
        <source>Microsoft reserved partition</source>
        <translation>Microsoft 保留分割區</translation>
    </message>
    <message>
        <source>Recovery partition</source>
        <translation>復原分割區</translation>
    </message>
    <message>
        <source>To be restored</source>
        <translation>待還原</translation>
    </message>
    <message>
        <source>Unallocated</source>
        <translation>未配置</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Total remaining time</source>
        <translation>總剩餘時間</translation>
    </message>
    <message>
        <source>Restored from</source>
        <translation>還原來源</translation>
    </message>
    <message>
        <source>Source device</source>
        <translation>來源裝置</translation>
    </message>
    <message>
        <source>Start time:</source>
        <translation>開始時間：</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>已取消</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>已完成</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>Restoring... (%1%)</source>
        <translation>正在還原... (%1%)</translation>
    </message>
    <message>
        <source>Trying to resume...</source>
        <translation>正在嘗試繼續...</translation>
    </message>
    <message>
        <source>Entire device restore</source>
        <translation>整部裝置還原</translation>
    </message>
    <message>
        <source>Custom volume restore mode</source>
        <translation>自訂磁碟區還原模式</translation>
    </message>
    <message>
        <source>Restore data volume</source>
        <translation>還原資料磁碟區</translation>
    </message>
    <message>
        <source>Restore mode</source>
        <translation>還原模式</translation>
    </message>
    <message>
        <source>System volume restore mode</source>
        <translation>系統磁碟區還原模式</translation>
    </message>
    <message>
        <source>Disk mapping of the target device:</source>
        <translation>目標裝置的磁碟對應：</translation>
    </message>
    <message>
        <source>Restoration summary</source>
        <translation>還原摘要</translation>
    </message>
    <message>
        <source>System volume backup</source>
        <translation>系統磁碟區備份</translation>
    </message>
    <message>
        <source>Restore the system volume of the backed-up device.</source>
        <translation>還原已備份裝置的系統磁碟區。</translation>
    </message>
    <message>
        <source>Device name / IP address</source>
        <translation>裝置名稱 / IP 位址</translation>
    </message>
    <message>
        <source>Last Backup Time</source>
        <translation>上次備份時間</translation>
    </message>
    <message>
        <source>Task Name</source>
        <translation>任務名稱</translation>
    </message>
    <message>
        <source>Testing device</source>
        <translation>正在測試裝置</translation>
    </message>
    <message>
        <source>Restore other volumes</source>
        <translation>還原其他磁碟區</translation>
    </message>
    <message>
        <source>Volume Mapping</source>
        <translation>磁碟區對應</translation>
    </message>
    <message>
        <source>Restore system volume</source>
        <translation>還原系統磁碟區</translation>
    </message>
    <message>
        <source>Registration code</source>
        <translation>註冊碼</translation>
    </message>
    <message>
        <source>Register device</source>
        <translation>註冊裝置</translation>
    </message>
    <message>
        <source>Registration link</source>
        <translation>註冊連結</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>歡迎</translation>
    </message>
    <message>
        <source>Physical volumes cannot be selected separately.</source>
        <translation>無法單獨選取實體磁碟區。</translation>
    </message>
    <message>
        <source>The volume that holds the operating system.</source>
        <translation>存放作業系統的磁碟區。</translation>
    </message>
    <message>
        <source>The partition that holds the Linux operating system.</source>
        <translation>存放 Linux 作業系統的分割區。</translation>
    </message>
    <message>
        <source>Space on the disk that no partition uses.</source>
        <translation>磁碟上未被任何分割區使用的空間。</translation>
    </message>
    <message>
        <source>A partition whose type cannot be identified.</source>
        <translation>無法識別類型的分割區。</translation>
    </message>
    <message>
        <source>This backup version is not bootable.</source>
        <translation>此備份版本無法開機。</translation>
    </message>
    <message>
        <source>Keep the recovery tool open until the restoration is complete.</source>
        <translation>在還原完成前，請保持復原工具開啟。</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>Unknown source type</source>
        <translation>未知的來源類型</translation>
    </message>
    <message>
        <source>Update boot configuration</source>
        <translation>更新開機設定</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>使用者名稱</translation>
    </message>
    <message>
        <source>View matched disk mapping</source>
        <translation>檢視相符的磁碟對應</translation>
    </message>
    <message>
        <source>Select at least one volume to restore</source>
        <translation>請至少選取一個要還原的磁碟區</translation>
    </message>
    <message>
        <source>You are not in the recovery media environment. Refer to the &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/recovery-media&quot;&gt;recovery media guide&lt;/a&gt;.</source>
        <translation>您目前不在復原媒體環境中。請參閱&lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/recovery-media&quot;&gt;復原媒體指南&lt;/a&gt;。</translation>
    </message>
    <message>
        <source>Select the Corvessa agent.</source>
        <translation>選取 Corvessa 代理程式。</translation>
    </message>
    <message>
        <source>Your Mac is running on macOS 12 or below. To back up external devices, you will need to enable Full Disk Access.</source>
        <translation>您的 Mac 執行的是 macOS 12 或以下版本。若要備份外接裝置，您需要啟用完整磁碟取用權限。</translation>
    </message>
    <message>
        <source>Enable Full Disk Access</source>
        <translation>啟用完整磁碟取用權限</translation>
    </message>
    <message>
        <source>Go to Privacy &amp;amp; Security &amp;gt; &lt;a style=&quot;color:%1; text-decoration:%2;&quot; href=&quot;x-apple.systempreferences:com.apple.preference.security?Privacy_AllFiles&quot; target=&quot;_blank&quot;&gt;Full Disk Access&lt;/a&gt;.</source>
        <translation>前往「隱私權與安全性」&amp;gt; &lt;a style=&quot;color:%1; text-decoration:%2;&quot; href=&quot;x-apple.systempreferences:com.apple.preference.security?Privacy_AllFiles&quot; target=&quot;_blank&quot;&gt;完整磁碟取用權限&lt;/a&gt;。</translation>
    </message>
    <message>
        <source>&lt;span style=&quot;color:%1;&quot;&gt;Note&lt;/span&gt;: Your Mac will shut down during the configuration. We suggest accessing this website using another device.</source>
        <translation>&lt;span style=&quot;color:%1;&quot;&gt;注意&lt;/span&gt;：設定期間您的 Mac 將會關機。建議您使用其他裝置存取此網站。</translation>
    </message>
    <message>
        <source>Shut down this Mac, then press and hold the power button to enter recovery mode. There, you can modify your security policy.</source>
        <translation>將此 Mac 關機，然後按住電源按鈕以進入復原模式。您可在該處修改安全性原則。</translation>
    </message>
    <message>
        <source>Shut Down</source>
        <translation>關機</translation>
    </message>
    <message>
        <source>Set a secure token</source>
        <translation>設定安全符記</translation>
    </message>
    <message>
        <source>Corvessa agent is not activated</source>
        <translation>Corvessa 代理程式尚未啟用</translation>
    </message>
    <message>
        <source>The restoration has been canceled.</source>
        <translation>還原已被取消。</translation>
    </message>
    <message>
        <source>Couldn&apos;t retrieve data, possibly because the backed-up version has been deleted or remote storage is unable to connect. Check the network connection or the remote storage status in Infrastructure &gt; Remote Storage.</source>
        <translation>無法擷取資料，可能是因為已備份的版本已被刪除，或無法連線至遠端儲存空間。請檢查網路連線，或在「基礎架構」&gt;「遠端儲存空間」中檢查遠端儲存空間的狀態。</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>About</source>
        <translation>關於</translation>
    </message>
    <message>
        <source>Edit network settings</source>
        <translation>編輯網路設定</translation>
    </message>
    <message>
        <source>General settings</source>
        <translation>一般設定</translation>
    </message>
    <message>
        <source>List drivers</source>
        <translation>列出驅動程式</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>重新啟動</translation>
    </message>
    <message>
        <source>Entire device backup</source>
        <translation>整部裝置備份</translation>
    </message>
    <message>
        <source>Restore the entire device, including the system and data volumes.</source>
        <translation>還原整部裝置，包括系統磁碟區和資料磁碟區。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Canceling...</source>
        <translation>正在取消...</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>I know</source>
        <translation>我知道了</translation>
    </message>
    <message>
        <source>Load driver</source>
        <translation>載入驅動程式</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Set Secure Token</source>
        <translation>設定安全符記</translation>
    </message>
    <message>
        <source>Proceed Anyway</source>
        <translation>仍要繼續</translation>
    </message>
    <message>
        <source>Choose a driver</source>
        <translation>選擇驅動程式</translation>
    </message>
    <message>
        <source>:</source>
        <translation>:</translation>
    </message>
    <message>
        <source>Cancel deletion</source>
        <translation>取消刪除</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Target device</source>
        <translation>目標裝置</translation>
    </message>
    <message>
        <source>Customize disk mapping</source>
        <translation>自訂磁碟對應</translation>
    </message>
    <message>
        <source>Custom volume backup</source>
        <translation>自訂磁碟區備份</translation>
    </message>
    <message>
        <source>Restore the selected volumes of the backed-up device.</source>
        <translation>還原已備份裝置的所選磁碟區。</translation>
    </message>
    <message>
        <source>Customize mapping</source>
        <translation>自訂對應</translation>
    </message>
    <message>
        <source>Copyright © %1 Quorvane Technologies. All rights reserved.</source>
        <translation>版權所有 © %1 Quorvane Technologies。保留一切權利。</translation>
    </message>
    <message>
        <source>Adjust partitions</source>
        <translation>調整分割區</translation>
    </message>
    <message>
        <source>PC/Mac</source>
        <translation>PC/Mac</translation>
    </message>
    <message>
        <source>Physical server</source>
        <translation>實體伺服器</translation>
    </message>
    <message>
        <source>Boot handling</source>
        <translation>開機處理</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>容量</translation>
    </message>
    <message>
        <source>Container %1</source>
        <translation>容器 %1</translation>
    </message>
    <message>
        <source>Creation time</source>
        <translation>建立時間</translation>
    </message>
    <message>
        <source>This user has been removed.</source>
        <translation>此使用者已被移除。</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>資料</translation>
    </message>
    <message>
        <source>Deleting…</source>
        <translation>正在刪除…</translation>
    </message>
    <message>
        <source>Disk</source>
        <translation>磁碟</translation>
    </message>
    <message>
        <source>Capacity: %1</source>
        <translation>容量：%1</translation>
    </message>
    <message>
        <source>Disk driver</source>
        <translation>磁碟驅動程式</translation>
    </message>
    <message>
        <source>Disk layout</source>
        <translation>磁碟配置</translation>
    </message>
    <message>
        <source>Partition table: %1</source>
        <translation>分割表：%1</translation>
    </message>
    <message>
        <source>Display language</source>
        <translation>顯示語言</translation>
    </message>
    <message>
        <source>Download the drivers for your storage controller to a USB drive.</source>
        <translation>將儲存控制器的驅動程式下載至 USB 隨身碟。</translation>
    </message>
    <message>
        <source>Extract the drivers into a folder on the USB drive.</source>
        <translation>將驅動程式解壓縮至 USB 隨身碟上的檔案夾中。</translation>
    </message>
    <message>
        <source>Elapsed time</source>
        <translation>經過時間</translation>
    </message>
    <message>
        <source>Unable to restore: %1</source>
        <translation>無法還原：%1</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>File system</source>
        <translation>檔案系統</translation>
    </message>
    <message>
        <source>Keyboard layout</source>
        <translation>鍵盤配置</translation>
    </message>
    <message>
        <source>Start the recovery tool from the recovery media.</source>
        <translation>從復原媒體啟動復原工具。</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>登入</translation>
    </message>
    <message>
        <source>Logical partition</source>
        <translation>邏輯分割區</translation>
    </message>
    <message>
        <source>MD device</source>
        <translation>MD 裝置</translation>
    </message>
    <message>
        <source>MD RAID</source>
        <translation>MD RAID</translation>
    </message>
    <message>
        <source>Move to container %1</source>
        <translation>移至容器 %1</translation>
    </message>
    <message>
        <source>Network adapter</source>
        <translation>網路卡</translation>
    </message>
    <message>
        <source>Partition table: %1, Capacity: %2</source>
        <translation>分割表：%1，容量：%2</translation>
    </message>
    <message>
        <source>Primary partition</source>
        <translation>主要分割區</translation>
    </message>
    <message>
        <source>Physical volume</source>
        <translation>實體磁碟區</translation>
    </message>
    <message>
        <source>A driver is missing.</source>
        <translation>缺少驅動程式。</translation>
    </message>
    <message>
        <source>The hardware is not supported.</source>
        <translation>不支援此硬體。</translation>
    </message>
    <message>
        <source>A setting is incorrect.</source>
        <translation>有一項設定不正確。</translation>
    </message>
    <message>
        <source>Recovery volume</source>
        <translation>復原磁碟區</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>System</source>
        <translation>系統</translation>
    </message>
    <message>
        <source>System volume</source>
        <translation>系統磁碟區</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>時區</translation>
    </message>
    <message>
        <source>Cannot access the local disk on this Mac. Try again or contact Quorvane Technical Support for assistance.</source>
        <translation>無法存取此 Mac 上的本機磁碟。請再試一次，或聯絡 Quorvane 技術支援以取得協助。</translation>
    </message>
    <message>
        <source>The recovery tool stopped unexpectedly.</source>
        <translation>復原工具意外停止。</translation>
    </message>
    <message>
        <source>The current user is unavailable. Sign out and sign in again.</source>
        <translation>目前的使用者無法使用。請登出後重新登入。</translation>
    </message>
    <message>
        <source>This volume cannot be deleted because it is currently being used by Dunhollow for Business.</source>
        <translation>無法刪除此磁碟區，因為 Dunhollow for Business 正在使用它。</translation>
    </message>
    <message>
        <source>Cannot move the system volume to another container. If the system volume is selected for restoration, it will be replaced.</source>
        <translation>無法將系統磁碟區移至其他容器。如果選取還原系統磁碟區，系統磁碟區將被取代。</translation>
    </message>
    <message>
        <source>Sending the diagnostic files...</source>
        <translation>正在傳送診斷檔案...</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>追蹤</translation>
    </message>
    <message>
        <source>Preparing to restore system volume. This may take several minutes to an hour. Do not close the recovery tool.</source>
        <translation>正在準備還原系統磁碟區。這可能需要幾分鐘到一小時。請勿關閉復原工具。</translation>
    </message>
    <message>
        <source>Cannot perform recovery from an Apple silicon system backup to an Intel-based computer due to a system compatibility issue. Deselect the system volume option and recover non-system data.</source>
        <translation>由於系統相容性問題，無法將 Apple 晶片系統的備份復原至 Intel 架構的電腦。請取消選取系統磁碟區選項，並復原非系統資料。</translation>
    </message>
    <message>
        <source>Cannot perform restorations from a newer system backup to an older system. Deselect the system volume option and restore non-system data.</source>
        <translation>無法將較新系統的備份還原至較舊的系統。請取消選取系統磁碟區選項，並還原非系統資料。</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>已刪除</translation>
    </message>
    <message>
        <source>External Disk</source>
        <translation>外接磁碟</translation>
    </message>
    <message>
        <source>Select Source Data</source>
        <translation>選擇來源資料</translation>
    </message>
    <message>
        <source>To be deleted</source>
        <translation>待刪除</translation>
    </message>
    <message>
        <source>Existing volume</source>
        <translation>現有磁碟區</translation>
    </message>
    <message>
        <source>Cannot transfer the following files (%1). Refer to the restoration tutorial and copy the files before proceeding.</source>
        <translation>無法傳輸下列檔案 (%1)。請參閱還原教學，並在繼續之前複製這些檔案。</translation>
    </message>
    <message>
        <source>Not Enough Space</source>
        <translation>空間不足</translation>
    </message>
    <message>
        <source>Go to &lt;a style=&quot;color:%1; text-decoration:%2;&quot; href=&quot;x-apple.systempreferences:com.apple.preference.security?General&quot;&gt;Privacy &amp;amp; Security&lt;/a&gt;.</source>
        <translation>前往&lt;a style=&quot;color:%1; text-decoration:%2;&quot; href=&quot;x-apple.systempreferences:com.apple.preference.security?General&quot;&gt;隱私權與安全性&lt;/a&gt;。</translation>
    </message>
    <message>
        <source>Container %1 (%2/%3)</source>
        <translation>容器 %1 (%2/%3)</translation>
    </message>
    <message>
        <source>Enable the Corvessa agent.</source>
        <translation>啟用 Corvessa 代理程式。</translation>
    </message>
    <message>
        <source>To perform block-level incremental backups, the Corvessa agent uses Apple Software Restore (asr) technology to take and compare snapshots for Apple File System (APFS). Follow these steps to enable Full Disk Access for the agent.</source>
        <translation>為了執行區塊層級的增量備份，Corvessa 代理程式會使用 Apple Software Restore (asr) 技術來為 Apple 檔案系統 (APFS) 拍攝並比較快照。請依照下列步驟為代理程式啟用完整磁碟取用權限。</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密碼</translation>
    </message>
    <message>
        <source>Secure token</source>
        <translation>安全符記</translation>
    </message>
    <message>
        <source>Enter the password of an administrator account to set a secure token.</source>
        <translation>輸入管理者帳號的密碼以設定安全符記。</translation>
    </message>
    <message>
        <source>Incorrect password. Try again.</source>
        <translation>密碼不正確。請再試一次。</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>繼續</translation>
    </message>
    <message>
        <source>This account is not an administrator account.</source>
        <translation>此帳號不是管理者帳號。</translation>
    </message>
    <message>
        <source>Allow kernel extensions</source>
        <translation>允許核心延伸功能</translation>
    </message>
    <message>
        <source>Kernel extensions create virtual disks to save snapshots during backups. Follow these steps to enable them for the Corvessa agent.</source>
        <translation>核心延伸功能會建立虛擬磁碟，以在備份期間儲存快照。請依照下列步驟為 Corvessa 代理程式啟用核心延伸功能。</translation>
    </message>
    <message>
        <source>Click the &lt;img style=&apos;vertical-align:bottom&apos; src=&apos;%1&apos; height=&apos;%2&apos;/&gt; lock icon to unlock the preference pane.</source>
        <translation>按一下 &lt;img style=&apos;vertical-align:bottom&apos; src=&apos;%1&apos; height=&apos;%2&apos;/&gt; 鎖頭圖像以解鎖偏好設定面板。</translation>
    </message>
    <message>
        <source>Sign in with your browser</source>
        <translation>使用瀏覽器登入</translation>
    </message>
    <message>
        <source>After allowing the extension, restart your Mac and the agent.</source>
        <translation>允許延伸功能後，請重新啟動 Mac 和代理程式。</translation>
    </message>
    <message>
        <source>Cancel Anyway</source>
        <translation>仍要取消</translation>
    </message>
    <message>
        <source>Restore Now</source>
        <translation>立即還原</translation>
    </message>
    <message>
        <source>Follow these steps:</source>
        <translation>請依照下列步驟操作：</translation>
    </message>
    <message>
        <source>Click &lt;b&gt;Restore Now&lt;/b&gt; to start Apple Migration Assistant. All other apps will be closed.</source>
        <translation>按一下&lt;b&gt;立即還原&lt;/b&gt;以啟動 Apple 移轉輔助程式。所有其他 App 都將被關閉。</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>驗證</translation>
    </message>
    <message>
        <source>The service cannot be activated. Reboot your device and try again. If the problem persists, contact &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/support&quot;&gt;Quorvane Technical Support&lt;/a&gt;.</source>
        <translation>無法啟用服務。請重新啟動裝置後再試一次。如果問題仍然存在，請聯絡&lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/support&quot;&gt;Quorvane 技術支援&lt;/a&gt;。</translation>
    </message>
    <message>
        <source>In the next step, your Mac will close all apps and start Apple Migration Assistant to restore system settings. Make sure you open &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/migration-assistant&quot;&gt;Apple Migration Assistant&lt;/a&gt; on this Mac at least once before.</source>
        <translation>在下一個步驟中，您的 Mac 將關閉所有 App 並啟動 Apple 移轉輔助程式以還原系統設定。請確定您之前已在此 Mac 上至少開啟過一次&lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/migration-assistant&quot;&gt;Apple 移轉輔助程式&lt;/a&gt;。</translation>
    </message>
    <message>
        <source>Restore later with Apple Migration Assistant.</source>
        <translation>稍後使用 Apple 移轉輔助程式進行還原。</translation>
    </message>
    <message>
        <source>Cannot read the macOS version of this Mac, so the permissions the recovery tool needs cannot be checked. Contact &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/support&quot;&gt;Quorvane Technical Support&lt;/a&gt; for assistance.</source>
        <translation>無法讀取此 Mac 的 macOS 版本，因此無法檢查復原工具所需的權限。請聯絡&lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/support&quot;&gt;Quorvane 技術支援&lt;/a&gt;以取得協助。</translation>
    </message>
</context>
</TS>
