<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>global</name>
    <message>
        <source>Back</source>
        <translation>上一步</translation>
    </message>
    <message>
        <source>You don&apos;t have restore privileges. Contact the system administrator for assistance.</source>
        <translation>您没有还原权限。请联系系统管理员寻求帮助。</translation>
    </message>
    <message>
        <source>Open Command Prompt</source>
        <translation>打开命令提示符</translation>
    </message>
    <message>
        <source>The user service is offline. Try again later.</source>
        <translation>用户服务已离线。请稍后再试。</translation>
    </message>
    <message>
        <source>Shut down</source>
        <translation>关机</translation>
    </message>
    <message>
        <source>Device %1 is currently used by RAID %2. Remove the RAID settings and try again.</source>
        <translation>设备 %1 当前正被 RAID %2 使用。请移除 RAID 设置后重试。</translation>
    </message>
    <message>
        <source>Cannot add the restoration task because the resource is locked by another task.</source>
        <translation>无法添加还原任务，因为资源已被其他任务锁定。</translation>
    </message>
    <message>
        <source>Restoring this version will take longer since it has been tiered to remote storage.</source>
        <translation>由于此版本已分层至远程存储，还原所需时间将更长。</translation>
    </message>
    <message>
        <source>Recovery Tool</source>
        <translation>恢复工具</translation>
    </message>
    <message>
        <source>This username does not exist.</source>
        <translation>此用户名不存在。</translation>
    </message>
    <message>
        <source>Need help? Visit the &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/help&quot;&gt;online help&lt;/a&gt;.</source>
        <translation>需要帮助？请访问&lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/help&quot;&gt;在线帮助&lt;/a&gt;。</translation>
    </message>
    <message>
        <source>Select restore mode</source>
        <translation>选择还原模式</translation>
    </message>
    <message>
        <source>Restore volumes</source>
        <translation>还原卷</translation>
    </message>
    <message>
        <source>System volume restore</source>
        <translation>系统卷还原</translation>
    </message>
    <message>
        <source>Used space on target device:</source>
        <translation>目标设备上的已用空间：</translation>
    </message>
    <message>
        <source>Restores the boot configuration so that the device can start from the restored system volume.</source>
        <translation>还原启动配置，以便设备能从还原后的系统卷启动。</translation>
    </message>
    <message>
        <source>Restores the GRUB boot configuration so that the device can start from the restored system volume.</source>
        <translation>还原 GRUB 启动配置，以便设备能从还原后的系统卷启动。</translation>
    </message>
    <message>
        <source>There are no backup versions available on this device.</source>
        <translation>此设备上没有可用的备份版本。</translation>
    </message>
    <message>
        <source>The boot configuration cannot be updated for this Linux system.</source>
        <translation>无法为此 Linux 系统更新启动配置。</translation>
    </message>
    <message>
        <source>Volumes on the target device.</source>
        <translation>目标设备上的卷。</translation>
    </message>
    <message>
        <source>The Corvessa Recovery Tool helps you restore your backed up documents, apps, user accounts, and settings using Apple Migration Assistant. Before you start, read &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/before-you-start&quot;&gt;Before You Start&lt;/a&gt;.</source>
        <translation>Corvessa 恢复工具可帮助您使用 Apple 迁移助理还原已备份的文稿、App、用户帐户和设置。开始之前，请阅读&lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/before-you-start&quot;&gt;开始前须知&lt;/a&gt;。</translation>
    </message>
    <message>
        <source>The system does not contain the GRUB for this platform. Refer to &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/grub&quot;&gt;this article&lt;/a&gt; for more information.</source>
        <translation>系统中没有适用于此平台的 GRUB。有关详细信息，请参阅&lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/grub&quot;&gt;此文章&lt;/a&gt;。</translation>
    </message>
    <message>
        <source>The restoration encountered errors. Send the restoration log to technical support for assistance. For more information, refer to &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/send-logs&quot;&gt;this article&lt;/a&gt;.</source>
        <translation>还原过程中出现错误。请将还原日志发送给技术支持以获取帮助。有关详细信息，请参阅&lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/send-logs&quot;&gt;此文章&lt;/a&gt;。</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>项</translation>
    </message>
    <message>
        <source>The SSL certificate of the server is not reliable. We suggest using a legitimate certificate, such as the &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/ssl-certificate&quot;&gt;Let&apos;s Encrypt certificate&lt;/a&gt;.</source>
        <translation>服务器的 SSL 证书不可靠。建议使用合法的证书，例如&lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/ssl-certificate&quot;&gt;Let&apos;s Encrypt 证书&lt;/a&gt;。</translation>
    </message>
    <message>
        <source>There are not enough disks. You must have at least %1 disks.</source>
        <translation>磁盘数量不足。您至少需要 %1 个磁盘。</translation>
    </message>
    <message>
        <source>Cannot write the disk. Replace the disk and try again.</source>
        <translation>无法写入磁盘。请更换磁盘后重试。</translation>
    </message>
    <message>
        <source>Incorrect password.</source>
        <translation>密码不正确。</translation>
    </message>
    <message>
        <source>The SSL certificate of the server is not reliable. We suggest using a legitimate certificate, such as the Let&apos;s Encrypt certificate (https://help.quorvane.com/corvessa/recovery/ssl-certificate).</source>
        <translation>服务器的 SSL 证书不可靠。建议使用合法的证书，例如 Let&apos;s Encrypt 证书 (https://help.quorvane.com/corvessa/recovery/ssl-certificate)。</translation>
    </message>
    <message>
        <source>Incorrect username or password.</source>
        <translation>用户名或密码不正确。</translation>
    </message>
    <message>
        <source>The restored system uses an MBR partition table and may not boot on this device. For more information, refer to (https://help.quorvane.com/corvessa/recovery/mbr-boot).</source>
        <translation>还原后的系统使用 MBR 分区表，可能无法在此设备上启动。有关详细信息，请参阅 (https://help.quorvane.com/corvessa/recovery/mbr-boot)。</translation>
    </message>
    <message>
        <source>Privacy Statement</source>
        <translation>隐私声明</translation>
    </message>
    <message>
        <source>Internal Disk</source>
        <translation>内部磁盘</translation>
    </message>
    <message>
        <source>Follow &lt;a style=&quot;color:%1; text-decoration:%2;&quot; href=&quot;https://help.quorvane.com/corvessa/recovery/security-policy&quot;&gt;these instructions&lt;/a&gt; to allow kernel extensions.</source>
        <translation>请按照&lt;a style=&quot;color:%1; text-decoration:%2;&quot; href=&quot;https://help.quorvane.com/corvessa/recovery/security-policy&quot;&gt;这些说明&lt;/a&gt;允许内核扩展。</translation>
    </message>
    <message>
        <source>Load the storage drivers this Linux device needs to detect its disks.</source>
        <translation>加载此 Linux 设备检测其磁盘所需的存储驱动程序。</translation>
    </message>
    <message>
        <source>Loaded drivers</source>
        <translation>已加载的驱动程序</translation>
    </message>
    <message>
        <source>I understand that if I cancel the restoration process now, I cannot return my device to its pre-restoration state.</source>
        <translation>我了解，如果现在取消还原过程，将无法使设备恢复到还原前的状态。</translation>
    </message>
    <message>
        <source>I understand that if I cancel the restoration process now, I cannot return my Mac to its pre-restoration state.</source>
        <translation>我了解，如果现在取消还原过程，将无法使 Mac 恢复到还原前的状态。</translation>
    </message>
    <message>
        <source>Are you sure you want to shut down this device?</source>
        <translation>确定要关闭此设备吗？</translation>
    </message>
    <message>
        <source>Retrieving device registration information...</source>
        <translation>正在获取设备注册信息...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Check complete.&lt;/b&gt; All permissions are in place.</source>
        <translation>&lt;b&gt;检查完成。&lt;/b&gt;所有权限均已就绪。</translation>
    </message>
    <message>
        <source>Your disk space is low. Make sure there is enough space on your Mac to perform the restoration. Refer to &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/disk-space&quot;&gt;this article&lt;/a&gt; for more information.</source>
        <translation>您的磁盘空间不足。请确保 Mac 上有足够的空间执行还原。有关详细信息，请参阅&lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/disk-space&quot;&gt;此文章&lt;/a&gt;。</translation>
    </message>
    <message>
        <source>An SSL error occurred while connecting to the server.</source>
        <translation>连接服务器时发生 SSL 错误。</translation>
    </message>
    <message>
        <source>A secure token is required to restore the system volume on this Mac.</source>
        <translation>要还原此 Mac 上的系统卷，需要安全令牌。</translation>
    </message>
    <message>
        <source>The restoration is complete, but the Boot Configuration Data update was unsuccessful.</source>
        <translation>还原已完成，但启动配置数据更新失败。</translation>
    </message>
    <message>
        <source>Your server needs to be updated. Go to KRT &gt; Infrastructure or contact the administrator for assistance.</source>
        <translation>您的服务器需要更新。请前往 KRT &gt; 基础架构，或联系管理员寻求帮助。</translation>
    </message>
    <message>
        <source>The server&apos;s host name does not match its SSL certificate.</source>
        <translation>服务器的主机名与其 SSL 证书不匹配。</translation>
    </message>
    <message>
        <source>Unable to connect</source>
        <translation>无法连接</translation>
    </message>
    <message>
        <source>Updating the initial RAM file system...</source>
        <translation>正在更新初始 RAM 文件系统...</translation>
    </message>
    <message>
        <source>Version creation time</source>
        <translation>版本创建时间</translation>
    </message>
    <message>
        <source>Volume group</source>
        <translation>卷组</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <translation>正在等待...</translation>
    </message>
    <message>
        <source>We&apos;ve opened a new browser tab for you to sign in. Then, we will guide you to the next step.</source>
        <translation>我们已为您打开新的浏览器标签页以供登录。之后，我们将引导您进行下一步。</translation>
    </message>
    <message>
        <source>Select the source workload</source>
        <translation>选择源工作负载</translation>
    </message>
    <message>
        <source>The user account has been deactivated. Contact your system administrator for further assistance, and try again after rebooting your device.</source>
        <translation>此用户帐户已被停用。请联系系统管理员寻求进一步帮助，并在重新启动设备后重试。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Authentication timed out.&lt;/b&gt; Sign in again to continue.</source>
        <translation>&lt;b&gt;身份验证超时。&lt;/b&gt;请重新登录以继续。</translation>
    </message>
    <message>
        <source>Cannot open the backup image.</source>
        <translation>无法打开备份映像。</translation>
    </message>
    <message>
        <source>There is no available space on your disks to create EFI partitions. Make sure there is at least 100 MB on the local disk, and restore your device again.</source>
        <translation>磁盘上没有可用空间来创建 EFI 分区。请确保本地磁盘上至少有 100 MB 空间，然后重新还原设备。</translation>
    </message>
    <message>
        <source>Cannot find disk %1.</source>
        <translation>找不到磁盘 %1。</translation>
    </message>
    <message>
        <source>Cannot connect to the server. Check your Internet connection and try again.</source>
        <translation>无法连接到服务器。请检查您的互联网连接后重试。</translation>
    </message>
    <message>
        <source>This IP address is not allowed to connect to the server.</source>
        <translation>不允许此 IP 地址连接到服务器。</translation>
    </message>
    <message>
        <source>The custom volume mapping is invalid.</source>
        <translation>自定义卷映射无效。</translation>
    </message>
    <message>
        <source>Insufficient number of disks. You must have at least %1 disks and %2 bytes for the sector size.</source>
        <translation>磁盘数量不足。您至少需要 %1 个磁盘，且扇区大小为 %2 字节。</translation>
    </message>
    <message>
        <source>Cannot restore Disk %1 due to insufficient storage space (required space: %2). Replace the disk or install drivers, and try again.</source>
        <translation>由于存储空间不足，无法还原磁盘 %1（所需空间：%2）。请更换磁盘或安装驱动程序，然后重试。</translation>
    </message>
    <message>
        <source>Cannot restore Disk %1 due to insufficient storage space (required space: %2, sector size: %3). Replace the disk or install drivers, and try again.</source>
        <translation>由于存储空间不足，无法还原磁盘 %1（所需空间：%2，扇区大小：%3）。请更换磁盘或安装驱动程序，然后重试。</translation>
    </message>
    <message>
        <source>An unknown internal error occurred.</source>
        <translation>发生未知的内部错误。</translation>
    </message>
    <message>
        <source>Invalid one-time password.</source>
        <translation>一次性密码无效。</translation>
    </message>
    <message>
        <source>Cannot read the disk. Replace the disk and try again.</source>
        <translation>无法读取磁盘。请更换磁盘后重试。</translation>
    </message>
    <message>
        <source>You have reached the maximum number of attempts. Try again later.</source>
        <translation>您已达到最大尝试次数。请稍后再试。</translation>
    </message>
    <message>
        <source>No target database was found.</source>
        <translation>找不到目标数据库。</translation>
    </message>
    <message>
        <source>Cannot create the restoration task.</source>
        <translation>无法创建还原任务。</translation>
    </message>
    <message>
        <source>The restoration task is unavailable because it has been completed, canceled, or has encountered errors.</source>
        <translation>还原任务不可用，因为它已完成、已取消或遇到错误。</translation>
    </message>
    <message>
        <source>Your restoration service is still preparing. Try again later.</source>
        <translation>您的还原服务仍在准备中。请稍后再试。</translation>
    </message>
    <message>
        <source>The SSL certificate of the server has changed.</source>
        <translation>服务器的 SSL 证书已更改。</translation>
    </message>
    <message>
        <source>SSL certificate verification failed.</source>
        <translation>SSL 证书验证失败。</translation>
    </message>
    <message>
        <source>A system error occurred.</source>
        <translation>发生系统错误。</translation>
    </message>
    <message>
        <source>There is not enough space on the server.</source>
        <translation>服务器上的空间不足。</translation>
    </message>
    <message>
        <source>A user error occurred.</source>
        <translation>发生用户错误。</translation>
    </message>
    <message>
        <source>This user account is disabled.</source>
        <translation>此用户帐户已被禁用。</translation>
    </message>
    <message>
        <source>This user account has expired.</source>
        <translation>此用户帐户已过期。</translation>
    </message>
    <message>
        <source>The user token is missing. Sign in again.</source>
        <translation>缺少用户令牌。请重新登录。</translation>
    </message>
    <message>
        <source>The username has been changed. Sign in again.</source>
        <translation>用户名已更改。请重新登录。</translation>
    </message>
    <message>
        <source>The server version is too low.</source>
        <translation>服务器版本过低。</translation>
    </message>
    <message>
        <source>Cannot set up the LVM because there are missing disks (%1). Make sure you have the correct number of LVM physical volumes, reboot the device, and try again.</source>
        <translation>由于缺少磁盘 (%1)，无法设置 LVM。请确保 LVM 物理卷数量正确，重新启动设备后重试。</translation>
    </message>
    <message>
        <source>There is not enough space to extend the partition.</source>
        <translation>没有足够的空间来扩展分区。</translation>
    </message>
    <message>
        <source>The custom partition mapping is invalid.</source>
        <translation>自定义分区映射无效。</translation>
    </message>
    <message>
        <source>An MBR disk cannot hold partitions larger than 2 TB.</source>
        <translation>MBR 磁盘无法容纳大于 2 TB 的分区。</translation>
    </message>
    <message>
        <source>The selected volumes cannot be automatically mapped because there is not enough space on the target device. Click &lt;b&gt;OK&lt;/b&gt; to customize disk mapping or click &lt;b&gt;Cancel&lt;/b&gt; to deselect this volume.</source>
        <translation>由于目标设备上空间不足，所选卷无法自动映射。点按&lt;b&gt;确定&lt;/b&gt;以自定义磁盘映射，或点按&lt;b&gt;取消&lt;/b&gt;以取消选择此卷。</translation>
    </message>
    <message>
        <source>An MBR disk can hold at most four primary partitions.</source>
        <translation>MBR 磁盘最多只能容纳四个主分区。</translation>
    </message>
    <message>
        <source>The system drive cannot be placed in an extended partition.</source>
        <translation>系统驱动器不能放在扩展分区中。</translation>
    </message>
    <message>
        <source>Partitions cannot be mapped to a disk with a different sector size.</source>
        <translation>分区无法映射到扇区大小不同的磁盘。</translation>
    </message>
    <message>
        <source>The system drive cannot be restored to a storage space.</source>
        <translation>系统驱动器无法还原到存储空间。</translation>
    </message>
    <message>
        <source>Finish time:</source>
        <translation>完成时间：</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>项</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>无数据</translation>
    </message>
    <message>
        <source>This option does not apply to the system volume. If the system volume is selected for restoration, it will be replaced.</source>
        <translation>此选项不适用于系统卷。如果选择还原系统卷，系统卷将被替换。</translation>
    </message>
    <message>
        <source>Network settings</source>
        <translation>网络设置</translation>
    </message>
    <message>
        <source>Enter an IP address</source>
        <translation>输入 IP 地址</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>服务条款</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Select a version</source>
        <translation>选择版本</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the restoration of this device?</source>
        <translation>确定要取消此设备的还原吗？</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the restoration?</source>
        <translation>确定要取消还原吗？</translation>
    </message>
    <message>
        <source>Are you sure you want to restart this device?</source>
        <translation>确定要重新启动此设备吗？</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>正在连接...</translation>
    </message>
    <message>
        <source>Installing drivers...</source>
        <translation>正在安装驱动程序...</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>正在载入...</translation>
    </message>
    <message>
        <source>Locking settings...</source>
        <translation>正在锁定设置...</translation>
    </message>
    <message>
        <source>Not enough container space</source>
        <translation>容器空间不足</translation>
    </message>
    <message>
        <source>The restoration was canceled.</source>
        <translation>还原已取消。</translation>
    </message>
    <message>
        <source>The device was successfully restored.</source>
        <translation>设备已成功还原。</translation>
    </message>
    <message>
        <source>Retrieving previous versions...</source>
        <translation>正在获取以前的版本...</translation>
    </message>
    <message>
        <source>Retrieving task version information…</source>
        <translation>正在获取任务版本信息…</translation>
    </message>
    <message>
        <source>The certificate is for %2, not %1. Enter %2 instead of the IP address.</source>
        <translation>此证书适用于 %2，而非 %1。请输入 %2 而不是 IP 地址。</translation>
    </message>
    <message>
        <source>Existing data on the target volumes will be overwritten.</source>
        <translation>目标卷上的现有数据将被覆盖。</translation>
    </message>
    <message>
        <source>Are you sure you want to restore this device?</source>
        <translation>确定要还原此设备吗？</translation>
    </message>
    <message>
        <source>Are you sure you want to restore?</source>
        <translation>确定要还原吗？</translation>
    </message>
    <message>
        <source>This backup version can only be restored via the Dunhollow for Business Recovery Wizard.</source>
        <translation>此备份版本只能通过 Dunhollow for Business 恢复向导还原。</translation>
    </message>
    <message>
        <source>Kernel extension currently in use. Make sure there are no ongoing backups or restores and try again.</source>
        <translation>内核扩展正在使用中。请确保没有正在进行的备份或还原，然后重试。</translation>
    </message>
    <message>
        <source>Device not found.</source>
        <translation>找不到设备。</translation>
    </message>
    <message>
        <source>The remote storage catalog has been reassigned to another backup server.</source>
        <translation>远程存储目录已重新分配给其他备份服务器。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>离开</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>还原</translation>
    </message>
    <message>
        <source>Choose a local container for each backed-up volume. &lt;b&gt;Existing volumes&lt;/b&gt; on the target can be replaced or kept.</source>
        <translation>为每个已备份的卷选择一个本地容器。目标上的&lt;b&gt;现有卷&lt;/b&gt;可以被替换或保留。</translation>
    </message>
    <message>
        <source>Account:</source>
        <translation>帐户:</translation>
    </message>
    <message>
        <source>Restoration canceled at %1</source>
        <translation>还原已于 %1 取消</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>卷</translation>
    </message>
    <message>
        <source>IP address:</source>
        <translation>IP 地址：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密码:</translation>
    </message>
    <message>
        <source>Restore status</source>
        <translation>还原状态</translation>
    </message>
    <message>
        <source>Couldn&apos;t connect to the server. Make sure the information is correct and your Internet connection is stable.</source>
        <translation>无法连接到服务器。请确保信息正确且互联网连接稳定。</translation>
    </message>
    <message>
        <source>Cancel restoration</source>
        <translation>取消还原</translation>
    </message>
    <message>
        <source>Restoration complete</source>
        <translation>还原完成</translation>
    </message>
    <message>
        <source>Unknown partition</source>
        <translation>未知分区</translation>
    </message>
    <message>
        <source>The certificate of this server has changed since your last connection.</source>
        <translation>自您上次连接以来，此服务器的证书已更改。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Load drivers&lt;/b&gt;&lt;br&gt;Select the folder that holds the drivers for your storage controller.</source>
        <translation>&lt;b&gt;加载驱动程序&lt;/b&gt;&lt;br&gt;选择存放存储控制器驱动程序的文件夹。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Drivers&lt;/b&gt;&lt;br&gt;The drivers below are loaded on this device.</source>
        <translation>&lt;b&gt;驱动程序&lt;/b&gt;&lt;br&gt;此设备上已加载以下驱动程序。</translation>
    </message>
    <message>
        <source>Corvessa Cloud</source>
        <translation>Corvessa Cloud</translation>
    </message>
    <message>
        <source>To be restored partition</source>
        <translation>待还原分区</translation>
    </message>
    <message>
        <source>&lt;span style=&quot;color:%1;&quot;&gt;Note&lt;/span&gt;: Refer to &lt;a style=&quot;color:%2; text-decoration:%3;&quot; href=&quot;https://help.quorvane.com/corvessa/recovery/install-agent-mac&quot;&gt;Install agents on Mac&lt;/a&gt; for more information.</source>
        <translation>&lt;span style=&quot;color:%1;&quot;&gt;注意&lt;/span&gt;：有关详细信息，请参阅&lt;a style=&quot;color:%2; text-decoration:%3;&quot; href=&quot;https://help.quorvane.com/corvessa/recovery/install-agent-mac&quot;&gt;在 Mac 上安装代理程序&lt;/a&gt;。</translation>
    </message>
    <message>
        <source>There is no available space on your disks to create a BIOS boot partition.</source>
        <translation>磁盘上没有可用空间来创建 BIOS 启动分区。</translation>
    </message>
    <message>
        <source>Create a new volume if the volume already exists on the restore destination</source>
        <translation>如果还原目标上已存在该卷，则创建新卷</translation>
    </message>
    <message>
        <source>BIOS boot partition</source>
        <translation>BIOS 启动分区</translation>
    </message>
    <message>
        <source>archived</source>
        <translation>已归档</translation>
    </message>
    <message>
        <source>Custom volume restore</source>
        <translation>自定义卷还原</translation>
    </message>
    <message>
        <source>Are you sure you want to start the restoration?</source>
        <translation>确定要开始还原吗？</translation>
    </message>
    <message>
        <source>This backup version cannot be restored.</source>
        <translation>此备份版本无法还原。</translation>
    </message>
    <message>
        <source>Error on server [%1]: %2</source>
        <translation>服务器 [%1] 上出错：%2</translation>
    </message>
    <message>
        <source>Cannot connect to the management server. Make sure the address is correct and try again.</source>
        <translation>无法连接到管理服务器。请确保地址正确后重试。</translation>
    </message>
    <message>
        <source>Cannot connect to the backup server (%1). Make sure the information is correct and try again.</source>
        <translation>无法连接到备份服务器 (%1)。请确保信息正确后重试。</translation>
    </message>
    <message>
        <source>This backup server is under management. Sign in to the management server to connect.</source>
        <translation>此备份服务器处于受管理状态。请登录管理服务器以进行连接。</translation>
    </message>
    <message>
        <source>Restore from</source>
        <translation>还原自</translation>
    </message>
    <message>
        <source>Corvessa Recovery Tool</source>
        <translation>Corvessa 恢复工具</translation>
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
        <translation>Amazon S3 中国区域</translation>
    </message>
    <message>
        <source>Certificate expired.</source>
        <translation>证书已过期。</translation>
    </message>
    <message>
        <source>Couldn&apos;t connect to the backup server.</source>
        <translation>无法连接到备份服务器。</translation>
    </message>
    <message>
        <source>Invalid backup version format.</source>
        <translation>备份版本格式无效。</translation>
    </message>
    <message>
        <source>Metadata is missing from this backup version.</source>
        <translation>此备份版本缺少元数据。</translation>
    </message>
    <message>
        <source>Your Corvessa Recovery Tool needs to be updated to restore this backup version.</source>
        <translation>您的 Corvessa 恢复工具需要更新才能还原此备份版本。</translation>
    </message>
    <message>
        <source>Retrieve the backup information from your Nimbra cloud service.</source>
        <translation>从您的 Nimbra 云服务获取备份信息。</translation>
    </message>
    <message>
        <source>Device successfully restored at %1</source>
        <translation>设备已于 %1 成功还原</translation>
    </message>
    <message>
        <source>Source device name</source>
        <translation>源设备名称</translation>
    </message>
    <message>
        <source>Incorrect account or password. Make sure the information is correct and try again.</source>
        <translation>帐户或密码不正确。请确保信息正确后重试。</translation>
    </message>
    <message>
        <source>Existing partition</source>
        <translation>现有分区</translation>
    </message>
    <message>
        <source>Unallocated space</source>
        <translation>未分配空间</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>注销</translation>
    </message>
    <message>
        <source>Container Disk%1</source>
        <translation>容器磁盘%1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Set a secure token&lt;/b&gt; for this account so that the system volume can be restored.</source>
        <translation>为此帐户&lt;b&gt;设置安全令牌&lt;/b&gt;，以便还原系统卷。</translation>
    </message>
    <message>
        <source>Retrieve the backup information from your Quorvane Corvessa appliance.</source>
        <translation>从您的 Quorvane Corvessa 设备获取备份信息。</translation>
    </message>
    <message>
        <source>Sign in to Corvessa Manager to proceed.</source>
        <translation>登录 Corvessa Manager 以继续。</translation>
    </message>
    <message>
        <source>Connect to Corvessa Manager</source>
        <translation>连接到 Corvessa Manager</translation>
    </message>
    <message>
        <source>Corvessa Manager</source>
        <translation>Corvessa Manager</translation>
    </message>
    <message>
        <source>The backed-up volumes are mapped to the local containers &lt;b&gt;automatically&lt;/b&gt;. Review the mapping before you continue.</source>
        <translation>已备份的卷已&lt;b&gt;自动&lt;/b&gt;映射到本地容器。继续之前，请检查映射。</translation>
    </message>
    <message>
        <source>The current account is unavailable. Sign out and sign in again.</source>
        <translation>当前帐户不可用。请注销后重新登录。</translation>
    </message>
    <message>
        <source>You do not have permission to access the shared folder of this package.</source>
        <translation>您没有访问此套件共享文件夹的权限。</translation>
    </message>
    <message>
        <source>You do not have the privileges to perform this action.</source>
        <translation>您没有执行此操作的权限。</translation>
    </message>
    <message>
        <source>Unable to delete this volume because it is currently used by Corvessa.</source>
        <translation>无法删除此卷，因为 Corvessa 正在使用它。</translation>
    </message>
    <message>
        <source>Unable to delete this volume because it is currently used by Corvessa Vault.</source>
        <translation>无法删除此卷，因为 Corvessa Vault 正在使用它。</translation>
    </message>
    <message>
        <source>I understand that once the Corvessa Recovery Tool begins the restoration process, it cannot be undone. Any existing data on my volume will be replaced.</source>
        <translation>我了解，一旦 Corvessa 恢复工具开始还原过程，便无法撤销。我的卷上的所有现有数据都将被替换。</translation>
    </message>
    <message>
        <source>Corvessa Recovery</source>
        <translation>Corvessa Recovery</translation>
    </message>
    <message>
        <source>To provide full protection for Macs running macOS 13 or above, allow Full Disk Access for the Corvessa agent.</source>
        <translation>要为运行 macOS 13 或更高版本的 Mac 提供全面保护，请为 Corvessa 代理程序授予完全磁盘访问权限。</translation>
    </message>
    <message>
        <source>Allow kernel extensions for the Corvessa agent.</source>
        <translation>允许 Corvessa 代理程序的内核扩展。</translation>
    </message>
    <message>
        <source>&lt;span style=&quot;color:%1;&quot;&gt;Note&lt;/span&gt;: A secure token is required. Refer to &lt;a style=&quot;color:%2; text-decoration:%3;&quot; href=&quot;https://help.quorvane.com/corvessa/recovery/secure-token&quot;&gt;Set a secure token&lt;/a&gt; for more information.</source>
        <translation>&lt;span style=&quot;color:%1;&quot;&gt;注意&lt;/span&gt;：需要安全令牌。有关详细信息，请参阅&lt;a style=&quot;color:%2; text-decoration:%3;&quot; href=&quot;https://help.quorvane.com/corvessa/recovery/secure-token&quot;&gt;设置安全令牌&lt;/a&gt;。</translation>
    </message>
    <message>
        <source>Selected volumes that will be restored to the target device.</source>
        <translation>将还原到目标设备的所选卷。</translation>
    </message>
    <message>
        <source>Follow the steps in the wizard to provide the necessary permissions for the agent.</source>
        <translation>按照向导中的步骤为代理程序提供必要的权限。</translation>
    </message>
    <message>
        <source>Search source workloads</source>
        <translation>搜索源工作负载</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Source Workload Name</source>
        <translation>源工作负载名称</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>This backup version contains no disks.</source>
        <translation>此备份版本不包含任何磁盘。</translation>
    </message>
    <message>
        <source>The current version of the Corvessa Recovery Tool is outdated. Update to the latest version.</source>
        <translation>当前版本的 Corvessa 恢复工具已过时。请更新到最新版本。</translation>
    </message>
    <message>
        <source>The Corvessa Recovery Tool allows you to easily restore an entire device and get it up and running again.</source>
        <translation>Corvessa 恢复工具可让您轻松还原整个设备，使其重新启动并运行。</translation>
    </message>
    <message>
        <source>The data from the selected version is currently being rotated. Try again later or choose another version for restoration.</source>
        <translation>所选版本的数据当前正在轮替。请稍后再试，或选择其他版本进行还原。</translation>
    </message>
    <message>
        <source>Learn more about &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/recovery-tool&quot;&gt;the Corvessa Recovery Tool&lt;/a&gt;.</source>
        <translation>了解有关&lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/recovery-tool&quot;&gt;Corvessa 恢复工具&lt;/a&gt;的更多信息。</translation>
    </message>
    <message>
        <source>We recommend configuring a &lt;b&gt;trusted SSL certificate&lt;/b&gt; on your server.</source>
        <translation>我们建议在服务器上配置&lt;b&gt;受信任的 SSL 证书&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>Expiration: %1</source>
        <translation>到期: %1</translation>
    </message>
    <message>
        <source>Issued by: %1</source>
        <translation>颁发者: %1</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>名称: %1</translation>
    </message>
    <message>
        <source>Confirm the following certificate to secure your connection.</source>
        <translation>请确认以下证书以保护您的连接。</translation>
    </message>
    <message>
        <source>Certificate information</source>
        <translation>证书信息</translation>
    </message>
    <message>
        <source>Your connection is not secure</source>
        <translation>您的连接不安全</translation>
    </message>
    <message>
        <source>The restored system uses an EFI system partition that may not boot on this device.</source>
        <translation>还原后的系统使用的 EFI 系统分区可能无法在此设备上启动。</translation>
    </message>
    <message>
        <source>The restored 32-bit Windows 7 system may not boot in UEFI mode.</source>
        <translation>还原后的 32 位 Windows 7 系统可能无法在 UEFI 模式下启动。</translation>
    </message>
    <message>
        <source>Alternate DNS server</source>
        <translation>备用 DNS 服务器</translation>
    </message>
    <message>
        <source>Obtain DNS server address automatically</source>
        <translation>自动获取 DNS 服务器地址</translation>
    </message>
    <message>
        <source>Use the following DNS server addresses</source>
        <translation>使用下面的 DNS 服务器地址</translation>
    </message>
    <message>
        <source>Default gateway</source>
        <translation>默认网关</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP 地址</translation>
    </message>
    <message>
        <source>Obtain an IP address automatically</source>
        <translation>自动获取 IP 地址</translation>
    </message>
    <message>
        <source>Use the following IP address</source>
        <translation>使用下面的 IP 地址</translation>
    </message>
    <message>
        <source>Preferred DNS server</source>
        <translation>首选 DNS 服务器</translation>
    </message>
    <message>
        <source>Subnet mask</source>
        <translation>子网掩码</translation>
    </message>
    <message>
        <source>No available data.</source>
        <translation>没有可用的数据。</translation>
    </message>
    <message>
        <source>No available backup version for the selected restore mode.</source>
        <translation>所选还原模式没有可用的备份版本。</translation>
    </message>
    <message>
        <source>No drivers are loaded.</source>
        <translation>未加载任何驱动程序。</translation>
    </message>
    <message>
        <source>No drivers</source>
        <translation>无驱动程序</translation>
    </message>
    <message>
        <source>No network connection is available. Check your network settings.</source>
        <translation>没有可用的网络连接。请检查您的网络设置。</translation>
    </message>
    <message>
        <source>You do not have permission to access this task.</source>
        <translation>您没有访问此任务的权限。</translation>
    </message>
    <message>
        <source>Still having problems? &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/contact&quot;&gt;Contact technical support&lt;/a&gt;.</source>
        <translation>仍有问题？请&lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/contact&quot;&gt;联系技术支持&lt;/a&gt;。</translation>
    </message>
    <message>
        <source>EFI system partition</source>
        <translation>EFI 系统分区</translation>
    </message>
    <message>
        <source>Existing</source>
        <translation>现有</translation>
    </message>
    <message>
        <source>Microsoft reserved partition</source>
        <translation>Microsoft 保留分区</translation>
    </message>
    <message>
        <source>Recovery partition</source>
        <translation>恢复分区</translation>
    </message>
    <message>
        <source>To be restored</source>
        <translation>待还原</translation>
    </message>
    <message>
        <source>Unallocated</source>
        <translation>未分配</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Total remaining time</source>
        <translation>剩余总时间</translation>
    </message>
    <message>
        <source>Restored from</source>
        <translation>还原自</translation>
    </message>
    <message>
        <source>Source device</source>
        <translation>源设备</translation>
    </message>
    <message>
        <source>Start time:</source>
        <translation>开始时间：</translation>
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
        <translation>错误</translation>
    </message>
    <message>
        <source>Restoring... (%1%)</source>
        <translation>正在还原... (%1%)</translation>
    </message>
    <message>
        <source>Trying to resume...</source>
        <translation>正在尝试继续...</translation>
    </message>
    <message>
        <source>Entire device restore</source>
        <translation>整机还原</translation>
    </message>
    <message>
        <source>Custom volume restore mode</source>
        <translation>自定义卷还原模式</translation>
    </message>
    <message>
        <source>Restore data volume</source>
        <translation>还原数据卷</translation>
    </message>
    <message>
        <source>Restore mode</source>
        <translation>还原模式</translation>
    </message>
    <message>
        <source>System volume restore mode</source>
        <translation>系统卷还原模式</translation>
    </message>
    <message>
        <source>Disk mapping of the target device:</source>
        <translation>目标设备的磁盘映射：</translation>
    </message>
    <message>
        <source>Restoration summary</source>
        <translation>还原摘要</translation>
    </message>
    <message>
        <source>System volume backup</source>
        <translation>系统卷备份</translation>
    </message>
    <message>
        <source>Restore the system volume of the backed-up device.</source>
        <translation>还原已备份设备的系统卷。</translation>
    </message>
    <message>
        <source>Device name / IP address</source>
        <translation>设备名称 / IP 地址</translation>
    </message>
    <message>
        <source>Last Backup Time</source>
        <translation>上次备份时间</translation>
    </message>
    <message>
        <source>Task Name</source>
        <translation>任务名称</translation>
    </message>
    <message>
        <source>Testing device</source>
        <translation>正在测试设备</translation>
    </message>
    <message>
        <source>Restore other volumes</source>
        <translation>还原其他卷</translation>
    </message>
    <message>
        <source>Volume Mapping</source>
        <translation>卷映射</translation>
    </message>
    <message>
        <source>Restore system volume</source>
        <translation>还原系统卷</translation>
    </message>
    <message>
        <source>Registration code</source>
        <translation>注册码</translation>
    </message>
    <message>
        <source>Register device</source>
        <translation>注册设备</translation>
    </message>
    <message>
        <source>Registration link</source>
        <translation>注册链接</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>欢迎</translation>
    </message>
    <message>
        <source>Physical volumes cannot be selected separately.</source>
        <translation>无法单独选择物理卷。</translation>
    </message>
    <message>
        <source>The volume that holds the operating system.</source>
        <translation>存放操作系统的卷。</translation>
    </message>
    <message>
        <source>The partition that holds the Linux operating system.</source>
        <translation>存放 Linux 操作系统的分区。</translation>
    </message>
    <message>
        <source>Space on the disk that no partition uses.</source>
        <translation>磁盘上未被任何分区使用的空间。</translation>
    </message>
    <message>
        <source>A partition whose type cannot be identified.</source>
        <translation>无法识别类型的分区。</translation>
    </message>
    <message>
        <source>This backup version is not bootable.</source>
        <translation>此备份版本不可启动。</translation>
    </message>
    <message>
        <source>Keep the recovery tool open until the restoration is complete.</source>
        <translation>在还原完成之前，请保持恢复工具处于打开状态。</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>Unknown source type</source>
        <translation>未知的来源类型</translation>
    </message>
    <message>
        <source>Update boot configuration</source>
        <translation>更新启动配置</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>View matched disk mapping</source>
        <translation>查看匹配的磁盘映射</translation>
    </message>
    <message>
        <source>Select at least one volume to restore</source>
        <translation>请至少选择一个要还原的卷</translation>
    </message>
    <message>
        <source>You are not in the recovery media environment. Refer to the &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/recovery-media&quot;&gt;recovery media guide&lt;/a&gt;.</source>
        <translation>您当前不在恢复介质环境中。请参阅&lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/recovery-media&quot;&gt;恢复介质指南&lt;/a&gt;。</translation>
    </message>
    <message>
        <source>Select the Corvessa agent.</source>
        <translation>选择 Corvessa 代理程序。</translation>
    </message>
    <message>
        <source>Your Mac is running on macOS 12 or below. To back up external devices, you will need to enable Full Disk Access.</source>
        <translation>您的 Mac 运行的是 macOS 12 或更低版本。要备份外部设备，您需要启用完全磁盘访问权限。</translation>
    </message>
    <message>
        <source>Enable Full Disk Access</source>
        <translation>启用完全磁盘访问权限</translation>
    </message>
    <message>
        <source>Go to Privacy &amp;amp; Security &amp;gt; &lt;a style=&quot;color:%1; text-decoration:%2;&quot; href=&quot;x-apple.systempreferences:com.apple.preference.security?Privacy_AllFiles&quot; target=&quot;_blank&quot;&gt;Full Disk Access&lt;/a&gt;.</source>
        <translation>前往“隐私与安全性”&amp;gt; &lt;a style=&quot;color:%1; text-decoration:%2;&quot; href=&quot;x-apple.systempreferences:com.apple.preference.security?Privacy_AllFiles&quot; target=&quot;_blank&quot;&gt;完全磁盘访问权限&lt;/a&gt;。</translation>
    </message>
    <message>
        <source>&lt;span style=&quot;color:%1;&quot;&gt;Note&lt;/span&gt;: Your Mac will shut down during the configuration. We suggest accessing this website using another device.</source>
        <translation>&lt;span style=&quot;color:%1;&quot;&gt;注意&lt;/span&gt;：配置期间您的 Mac 将会关机。建议使用其他设备访问此网站。</translation>
    </message>
    <message>
        <source>Shut down this Mac, then press and hold the power button to enter recovery mode. There, you can modify your security policy.</source>
        <translation>将此 Mac 关机，然后按住电源按钮进入恢复模式。在那里，您可以修改安全策略。</translation>
    </message>
    <message>
        <source>Shut Down</source>
        <translation>关机</translation>
    </message>
    <message>
        <source>Set a secure token</source>
        <translation>设置安全令牌</translation>
    </message>
    <message>
        <source>Corvessa agent is not activated</source>
        <translation>Corvessa 代理程序未激活</translation>
    </message>
    <message>
        <source>The restoration has been canceled.</source>
        <translation>还原已被取消。</translation>
    </message>
    <message>
        <source>Couldn&apos;t retrieve data, possibly because the backed-up version has been deleted or remote storage is unable to connect. Check the network connection or the remote storage status in Infrastructure &gt; Remote Storage.</source>
        <translation>无法获取数据，可能是因为已备份的版本已被删除，或无法连接远程存储。请检查网络连接，或在“基础架构”&gt;“远程存储”中检查远程存储状态。</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Edit network settings</source>
        <translation>编辑网络设置</translation>
    </message>
    <message>
        <source>General settings</source>
        <translation>常规设置</translation>
    </message>
    <message>
        <source>List drivers</source>
        <translation>列出驱动程序</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>重新启动</translation>
    </message>
    <message>
        <source>Entire device backup</source>
        <translation>整机备份</translation>
    </message>
    <message>
        <source>Restore the entire device, including the system and data volumes.</source>
        <translation>还原整个设备，包括系统卷和数据卷。</translation>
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
        <translation>开始</translation>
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
        <translation>加载驱动程序</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Set Secure Token</source>
        <translation>设置安全令牌</translation>
    </message>
    <message>
        <source>Proceed Anyway</source>
        <translation>仍然继续</translation>
    </message>
    <message>
        <source>Choose a driver</source>
        <translation>选择驱动程序</translation>
    </message>
    <message>
        <source>:</source>
        <translation>:</translation>
    </message>
    <message>
        <source>Cancel deletion</source>
        <translation>取消删除</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Target device</source>
        <translation>目标设备</translation>
    </message>
    <message>
        <source>Customize disk mapping</source>
        <translation>自定义磁盘映射</translation>
    </message>
    <message>
        <source>Custom volume backup</source>
        <translation>自定义卷备份</translation>
    </message>
    <message>
        <source>Restore the selected volumes of the backed-up device.</source>
        <translation>还原已备份设备的所选卷。</translation>
    </message>
    <message>
        <source>Customize mapping</source>
        <translation>自定义映射</translation>
    </message>
    <message>
        <source>Copyright © %1 Quorvane Technologies. All rights reserved.</source>
        <translation>版权所有 © %1 Quorvane Technologies。保留所有权利。</translation>
    </message>
    <message>
        <source>Adjust partitions</source>
        <translation>调整分区</translation>
    </message>
    <message>
        <source>PC/Mac</source>
        <translation>PC/Mac</translation>
    </message>
    <message>
        <source>Physical server</source>
        <translation>物理服务器</translation>
    </message>
    <message>
        <source>Boot handling</source>
        <translation>启动处理</translation>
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
        <translation>创建时间</translation>
    </message>
    <message>
        <source>This user has been removed.</source>
        <translation>此用户已被移除。</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>数据</translation>
    </message>
    <message>
        <source>Deleting…</source>
        <translation>正在删除…</translation>
    </message>
    <message>
        <source>Disk</source>
        <translation>磁盘</translation>
    </message>
    <message>
        <source>Capacity: %1</source>
        <translation>容量：%1</translation>
    </message>
    <message>
        <source>Disk driver</source>
        <translation>磁盘驱动程序</translation>
    </message>
    <message>
        <source>Disk layout</source>
        <translation>磁盘布局</translation>
    </message>
    <message>
        <source>Partition table: %1</source>
        <translation>分区表：%1</translation>
    </message>
    <message>
        <source>Display language</source>
        <translation>显示语言</translation>
    </message>
    <message>
        <source>Download the drivers for your storage controller to a USB drive.</source>
        <translation>将存储控制器的驱动程序下载到 USB 驱动器。</translation>
    </message>
    <message>
        <source>Extract the drivers into a folder on the USB drive.</source>
        <translation>将驱动程序解压缩到 USB 驱动器上的文件夹中。</translation>
    </message>
    <message>
        <source>Elapsed time</source>
        <translation>已用时间</translation>
    </message>
    <message>
        <source>Unable to restore: %1</source>
        <translation>无法还原：%1</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>File system</source>
        <translation>文件系统</translation>
    </message>
    <message>
        <source>Keyboard layout</source>
        <translation>键盘布局</translation>
    </message>
    <message>
        <source>Start the recovery tool from the recovery media.</source>
        <translation>从恢复介质启动恢复工具。</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Logical partition</source>
        <translation>逻辑分区</translation>
    </message>
    <message>
        <source>MD device</source>
        <translation>MD 设备</translation>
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
        <translation>网络适配器</translation>
    </message>
    <message>
        <source>Partition table: %1, Capacity: %2</source>
        <translation>分区表：%1，容量：%2</translation>
    </message>
    <message>
        <source>Primary partition</source>
        <translation>主分区</translation>
    </message>
    <message>
        <source>Physical volume</source>
        <translation>物理卷</translation>
    </message>
    <message>
        <source>A driver is missing.</source>
        <translation>缺少驱动程序。</translation>
    </message>
    <message>
        <source>The hardware is not supported.</source>
        <translation>不支持此硬件。</translation>
    </message>
    <message>
        <source>A setting is incorrect.</source>
        <translation>某项设置不正确。</translation>
    </message>
    <message>
        <source>Recovery volume</source>
        <translation>恢复卷</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>System</source>
        <translation>系统</translation>
    </message>
    <message>
        <source>System volume</source>
        <translation>系统卷</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>时区</translation>
    </message>
    <message>
        <source>Cannot access the local disk on this Mac. Try again or contact Quorvane Technical Support for assistance.</source>
        <translation>无法访问此 Mac 上的本地磁盘。请重试或联系 Quorvane 技术支持寻求帮助。</translation>
    </message>
    <message>
        <source>The recovery tool stopped unexpectedly.</source>
        <translation>恢复工具意外停止。</translation>
    </message>
    <message>
        <source>The current user is unavailable. Sign out and sign in again.</source>
        <translation>当前用户不可用。请注销后重新登录。</translation>
    </message>
    <message>
        <source>This volume cannot be deleted because it is currently being used by Dunhollow for Business.</source>
        <translation>无法删除此卷，因为 Dunhollow for Business 正在使用它。</translation>
    </message>
    <message>
        <source>Cannot move the system volume to another container. If the system volume is selected for restoration, it will be replaced.</source>
        <translation>无法将系统卷移至其他容器。如果选择还原系统卷，系统卷将被替换。</translation>
    </message>
    <message>
        <source>Sending the diagnostic files...</source>
        <translation>正在发送诊断文件...</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>跟踪</translation>
    </message>
    <message>
        <source>Preparing to restore system volume. This may take several minutes to an hour. Do not close the recovery tool.</source>
        <translation>正在准备还原系统卷。这可能需要几分钟到一个小时。请勿关闭恢复工具。</translation>
    </message>
    <message>
        <source>Cannot perform recovery from an Apple silicon system backup to an Intel-based computer due to a system compatibility issue. Deselect the system volume option and recover non-system data.</source>
        <translation>由于系统兼容性问题，无法将 Apple 芯片系统的备份恢复到基于 Intel 的电脑。请取消选择系统卷选项，并恢复非系统数据。</translation>
    </message>
    <message>
        <source>Cannot perform restorations from a newer system backup to an older system. Deselect the system volume option and restore non-system data.</source>
        <translation>无法将较新系统的备份还原到较旧的系统。请取消选择系统卷选项，并还原非系统数据。</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>已删除</translation>
    </message>
    <message>
        <source>External Disk</source>
        <translation>外部磁盘</translation>
    </message>
    <message>
        <source>Select Source Data</source>
        <translation>选择源数据</translation>
    </message>
    <message>
        <source>To be deleted</source>
        <translation>待删除</translation>
    </message>
    <message>
        <source>Existing volume</source>
        <translation>现有卷</translation>
    </message>
    <message>
        <source>Cannot transfer the following files (%1). Refer to the restoration tutorial and copy the files before proceeding.</source>
        <translation>无法传输以下文件 (%1)。请参阅还原教程，并在继续之前复制这些文件。</translation>
    </message>
    <message>
        <source>Not Enough Space</source>
        <translation>空间不足</translation>
    </message>
    <message>
        <source>Go to &lt;a style=&quot;color:%1; text-decoration:%2;&quot; href=&quot;x-apple.systempreferences:com.apple.preference.security?General&quot;&gt;Privacy &amp;amp; Security&lt;/a&gt;.</source>
        <translation>前往&lt;a style=&quot;color:%1; text-decoration:%2;&quot; href=&quot;x-apple.systempreferences:com.apple.preference.security?General&quot;&gt;隐私与安全性&lt;/a&gt;。</translation>
    </message>
    <message>
        <source>Container %1 (%2/%3)</source>
        <translation>容器 %1 (%2/%3)</translation>
    </message>
    <message>
        <source>Enable the Corvessa agent.</source>
        <translation>启用 Corvessa 代理程序。</translation>
    </message>
    <message>
        <source>To perform block-level incremental backups, the Corvessa agent uses Apple Software Restore (asr) technology to take and compare snapshots for Apple File System (APFS). Follow these steps to enable Full Disk Access for the agent.</source>
        <translation>为执行块级增量备份，Corvessa 代理程序使用 Apple Software Restore (asr) 技术为 Apple 文件系统 (APFS) 创建并比较快照。请按照以下步骤为代理程序启用完全磁盘访问权限。</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Secure token</source>
        <translation>安全令牌</translation>
    </message>
    <message>
        <source>Enter the password of an administrator account to set a secure token.</source>
        <translation>输入管理员帐户的密码以设置安全令牌。</translation>
    </message>
    <message>
        <source>Incorrect password. Try again.</source>
        <translation>密码不正确。请重试。</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>This account is not an administrator account.</source>
        <translation>此帐户不是管理员帐户。</translation>
    </message>
    <message>
        <source>Allow kernel extensions</source>
        <translation>允许内核扩展</translation>
    </message>
    <message>
        <source>Kernel extensions create virtual disks to save snapshots during backups. Follow these steps to enable them for the Corvessa agent.</source>
        <translation>内核扩展会创建虚拟磁盘，以便在备份期间保存快照。请按照以下步骤为 Corvessa 代理程序启用内核扩展。</translation>
    </message>
    <message>
        <source>Click the &lt;img style=&apos;vertical-align:bottom&apos; src=&apos;%1&apos; height=&apos;%2&apos;/&gt; lock icon to unlock the preference pane.</source>
        <translation>点按 &lt;img style=&apos;vertical-align:bottom&apos; src=&apos;%1&apos; height=&apos;%2&apos;/&gt; 锁形图标以解锁偏好设置面板。</translation>
    </message>
    <message>
        <source>Sign in with your browser</source>
        <translation>使用浏览器登录</translation>
    </message>
    <message>
        <source>After allowing the extension, restart your Mac and the agent.</source>
        <translation>允许扩展后，请重新启动 Mac 和代理程序。</translation>
    </message>
    <message>
        <source>Cancel Anyway</source>
        <translation>仍然取消</translation>
    </message>
    <message>
        <source>Restore Now</source>
        <translation>立即还原</translation>
    </message>
    <message>
        <source>Follow these steps:</source>
        <translation>请按照以下步骤操作：</translation>
    </message>
    <message>
        <source>Click &lt;b&gt;Restore Now&lt;/b&gt; to start Apple Migration Assistant. All other apps will be closed.</source>
        <translation>点按&lt;b&gt;立即还原&lt;/b&gt;以启动 Apple 迁移助理。所有其他 App 都将被关闭。</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>验证</translation>
    </message>
    <message>
        <source>The service cannot be activated. Reboot your device and try again. If the problem persists, contact &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/support&quot;&gt;Quorvane Technical Support&lt;/a&gt;.</source>
        <translation>无法激活服务。请重新启动设备后重试。如果问题仍然存在，请联系&lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/support&quot;&gt;Quorvane 技术支持&lt;/a&gt;。</translation>
    </message>
    <message>
        <source>In the next step, your Mac will close all apps and start Apple Migration Assistant to restore system settings. Make sure you open &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/migration-assistant&quot;&gt;Apple Migration Assistant&lt;/a&gt; on this Mac at least once before.</source>
        <translation>在下一步中，您的 Mac 将关闭所有 App 并启动 Apple 迁移助理以还原系统设置。请确保之前已在此 Mac 上至少打开过一次&lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/migration-assistant&quot;&gt;Apple 迁移助理&lt;/a&gt;。</translation>
    </message>
    <message>
        <source>Restore later with Apple Migration Assistant.</source>
        <translation>稍后使用 Apple 迁移助理进行还原。</translation>
    </message>
    <message>
        <source>Cannot read the macOS version of this Mac, so the permissions the recovery tool needs cannot be checked. Contact &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/support&quot;&gt;Quorvane Technical Support&lt;/a&gt; for assistance.</source>
        <translation>无法读取此 Mac 的 macOS 版本，因此无法检查恢复工具所需的权限。请联系&lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/support&quot;&gt;Quorvane 技术支持&lt;/a&gt;寻求帮助。</translation>
    </message>
</context>
</TS>
