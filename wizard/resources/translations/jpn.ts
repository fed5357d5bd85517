<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>global</name>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>You don&apos;t have restore privileges. Contact the system administrator for assistance.</source>
        <translation>復元の権限がありません。システム管理者にお問い合わせください。</translation>
    </message>
    <message>
        <source>Open Command Prompt</source>
        <translation>コマンドプロンプトを開く</translation>
    </message>
    <message>
        <source>The user service is offline. Try again later.</source>
        <translation>ユーザーサービスがオフラインです。しばらくしてからやり直してください。</translation>
    </message>
    <message>
        <source>Shut down</source>
        <translation>システム終了</translation>
    </message>
    <message>
        <source>Device %1 is currently used by RAID %2. Remove the RAID settings and try again.</source>
        <translation>デバイス %1 は現在 RAID %2 で使用されています。RAID の設定を削除してから、やり直してください。</translation>
    </message>
    <message>
        <source>Cannot add the restoration task because the resource is locked by another task.</source>
        <translation>リソースがほかのタスクによってロックされているため、復元タスクを追加できません。</translation>
    </message>
    <message>
        <source>Restoring this version will take longer since it has been tiered to remote storage.</source>
        <translation>このバージョンはリモートストレージに階層化されているため、復元に時間がかかります。</translation>
    </message>
    <message>
        <source>Recovery Tool</source>
        <translation>リカバリツール</translation>
    </message>
    <message>
        <source>This username does not exist.</source>
        <translation>このユーザー名は存在しません。</translation>
    </message>
    <message>
        <source>Need help? Visit the &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/help&quot;&gt;online help&lt;/a&gt;.</source>
        <translation>お困りの場合は、&lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/help&quot;&gt;オンラインヘルプ&lt;/a&gt;をご覧ください。</translation>
    </message>
    <message>
        <source>Select restore mode</source>
        <translation>復元モードを選択</translation>
    </message>
    <message>
        <source>Restore volumes</source>
        <translation>ボリュームを復元</translation>
    </message>
    <message>
        <source>System volume restore</source>
        <translation>システムボリュームの復元</translation>
    </message>
    <message>
        <source>Used space on target device:</source>
        <translation>ターゲットデバイスの使用済み領域:</translation>
    </message>
    <message>
        <source>Restores the boot configuration so that the device can start from the restored system volume.</source>
        <translation>復元されたシステムボリュームからデバイスを起動できるよう、起動構成を復元します。</translation>
    </message>
    <message>
        <source>Restores the GRUB boot configuration so that the device can start from the restored system volume.</source>
        <translation>復元されたシステムボリュームからデバイスを起動できるよう、GRUB の起動構成を復元します。</translation>
    </message>
    <message>
        <source>There are no backup versions available on this device.</source>
        <translation>このデバイスには利用できるバックアップバージョンがありません。</translation>
    </message>
    <message>
        <source>The boot configuration cannot be updated for this Linux system.</source>
        <translation>この Linux システムの起動構成は更新できません。</translation>
    </message>
    <message>
        <source>Volumes on the target device.</source>
        <translation>ターゲットデバイス上のボリューム。</translation>
    </message>
    <message>
        <source>The Corvessa Recovery Tool helps you restore your backed up documents, apps, user accounts, and settings using Apple Migration Assistant. Before you start, read &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/before-you-start&quot;&gt;Before You Start&lt;/a&gt;.</source>
        <translation>Corvessa リカバリツールを使うと、Apple の移行アシスタントを使用して、バックアップした書類、App、ユーザーアカウント、設定を復元できます。始める前に、&lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/before-you-start&quot;&gt;ご利用の前に&lt;/a&gt;をお読みください。</translation>
    </message>
    <message>
        <source>The system does not contain the GRUB for this platform. Refer to &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/grub&quot;&gt;this article&lt;/a&gt; for more information.</source>
        <translation>このプラットフォーム用の GRUB がシステムにありません。詳しくは、&lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/grub&quot;&gt;こちらの記事&lt;/a&gt;を参照してください。</translation>
    </message>
    <message>
        <source>The restoration encountered errors. Send the restoration log to technical support for assistance. For more information, refer to &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/send-logs&quot;&gt;this article&lt;/a&gt;.</source>
        <translation>復元中にエラーが発生しました。復元ログをテクニカルサポートに送信して、サポートを受けてください。詳しくは、&lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/send-logs&quot;&gt;こちらの記事&lt;/a&gt;を参照してください。</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>項目</translation>
    </message>
    <message>
        <source>The SSL certificate of the server is not reliable. We suggest using a legitimate certificate, such as the &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/ssl-certificate&quot;&gt;Let&apos;s Encrypt certificate&lt;/a&gt;.</source>
        <translation>サーバの SSL 証明書は信頼できません。&lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/ssl-certificate&quot;&gt;Let&apos;s Encrypt 証明書&lt;/a&gt;などの正規の証明書を使用することをお勧めします。</translation>
    </message>
    <message>
        <source>There are not enough disks. You must have at least %1 disks.</source>
        <translation>ディスクが足りません。少なくとも %1 台のディスクが必要です。</translation>
    </message>
    <message>
        <source>Cannot write the disk. Replace the disk and try again.</source>
        <translation>ディスクに書き込めません。ディスクを交換してから、やり直してください。</translation>
    </message>
    <message>
        <source>Incorrect password.</source>
        <translation>パスワードが正しくありません。</translation>
    </message>
    <message>
        <source>The SSL certificate of the server is not reliable. We suggest using a legitimate certificate, such as the Let&apos;s Encrypt certificate (https://help.quorvane.com/corvessa/recovery/ssl-certificate).</source>
        <translation>サーバの SSL 証明書は信頼できません。Let&apos;s Encrypt 証明書 (https://help.quorvane.com/corvessa/recovery/ssl-certificate) などの正規の証明書を使用することをお勧めします。</translation>
    </message>
    <message>
        <source>Incorrect username or password.</source>
        <translation>ユーザー名またはパスワードが正しくありません。</translation>
    </message>
    <message>
        <source>The restored system uses an MBR partition table and may not boot on this device. For more information, refer to (https://help.quorvane.com/corvessa/recovery/mbr-boot).</source>
        <translation>復元されたシステムは MBR パーティションテーブルを使用しているため、このデバイスでは起動しない可能性があります。詳しくは、(https://help.quorvane.com/corvessa/recovery/mbr-boot) を参照してください。</translation>
    </message>
    <message>
        <source>Privacy Statement</source>
        <translation>プライバシーに関する声明</translation>
    </message>
    <message>
        <source>Internal Disk</source>
        <translation>内蔵ディスク</translation>
    </message>
    <message>
        <source>Follow &lt;a style=&quot;color:%1; text-decoration:%2;&quot; href=&quot;https://help.quorvane.com/corvessa/recovery/security-policy&quot;&gt;these instructions&lt;/a&gt; to allow kernel extensions.</source>
        <translation>&lt;a style=&quot;color:%1; text-decoration:%2;&quot; href=&quot;https://help.quorvane.com/corvessa/recovery/security-policy&quot;&gt;こちらの手順&lt;/a&gt;に従って、カーネル機能拡張を許可してください。</translation>
    </message>
    <message>
        <source>Load the storage drivers this Linux device needs to detect its disks.</source>
        <translation>この Linux デバイスがディスクを検出するのに必要なストレージドライバを読み込みます。</translation>
    </message>
    <message>
        <source>Loaded drivers</source>
        <translation>読み込まれたドライバ</translation>
    </message>
    <message>
        <source>I understand that if I cancel the restoration process now, I cannot return my device to its pre-restoration state.</source>
        <translation>ここで復元処理をキャンセルすると、デバイスを復元前の状態に戻せなくなることを理解しています。</translation>
    </message>
    <message>
        <source>I understand that if I cancel the restoration process now, I cannot return my Mac to its pre-restoration state.</source>
        <translation>ここで復元処理をキャンセルすると、Mac を復元前の状態に戻せなくなることを理解しています。</translation>
    </message>
    <message>
        <source>Are you sure you want to shut down this device?</source>
        <translation>このデバイスをシステム終了してもよろしいですか?</translation>
    </message>
    <message>
        <source>Retrieving device registration information...</source>
        <translation>デバイスの登録情報を取得しています...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Check complete.&lt;/b&gt; All permissions are in place.</source>
        <translation>&lt;b&gt;確認が完了しました。&lt;/b&gt;必要なアクセス権はすべて揃っています。</translation>
    </message>
    <message>
        <source>Your disk space is low. Make sure there is enough space on your Mac to perform the restoration. Refer to &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/disk-space&quot;&gt;this article&lt;/a&gt; for more information.</source>
        <translation>ディスクの空き領域が不足しています。復元を実行できるだけの十分な空き領域が Mac にあることを確認してください。詳しくは、&lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/disk-space&quot;&gt;こちらの記事&lt;/a&gt;を参照してください。</translation>
    </message>
    <message>
        <source>An SSL error occurred while connecting to the server.</source>
        <translation>サーバへの接続中に SSL エラーが発生しました。</translation>
    </message>
    <message>
        <source>A secure token is required to restore the system volume on this Mac.</source>
        <translation>この Mac のシステムボリュームを復元するには、セキュアトークンが必要です。</translation>
    </message>
    <message>
        <source>The restoration is complete, but the Boot Configuration Data update was unsuccessful.</source>
        <translation>復元は完了しましたが、ブート構成データを更新できませんでした。</translation>
    </message>
    <message>
        <source>Your server needs to be updated. Go to KRT &gt; Infrastructure or contact the administrator for assistance.</source>
        <translation>サーバのアップデートが必要です。KRT &gt; インフラストラクチャに移動するか、管理者にお問い合わせください。</translation>
    </message>
    <message>
        <source>The server&apos;s host name does not match its SSL certificate.</source>
        <translation>サーバのホスト名が SSL 証明書と一致しません。</translation>
    </message>
    <message>
        <source>Unable to connect</source>
        <translation>接続できません</translation>
    </message>
    <message>
        <source>Updating the initial RAM file system...</source>
        <translation>初期 RAM ファイルシステムを更新しています...</translation>
    </message>
    <message>
        <source>Version creation time</source>
        <translation>バージョンの作成日時</translation>
    </message>
    <message>
        <source>Volume group</source>
        <translation>ボリュームグループ</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <translation>待機しています...</translation>
    </message>
    <message>
        <source>We&apos;ve opened a new browser tab for you to sign in. Then, we will guide you to the next step.</source>
        <translation>サインイン用の新しいブラウザタブを開きました。サインイン後、次の手順をご案内します。</translation>
    </message>
    <message>
        <source>Select the source workload</source>
        <translation>ソースワークロードを選択</translation>
    </message>
    <message>
        <source>The user account has been deactivated. Contact your system administrator for further assistance, and try again after rebooting your device.</source>
        <translation>このユーザーアカウントは無効化されています。システム管理者にお問い合わせのうえ、デバイスを再起動してからやり直してください。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Authentication timed out.&lt;/b&gt; Sign in again to continue.</source>
        <translation>&lt;b&gt;認証がタイムアウトしました。&lt;/b&gt;続けるには、もう一度サインインしてください。</translation>
    </message>
    <message>
        <source>Cannot open the backup image.</source>
        <translation>バックアップイメージを開けません。</translation>
    </message>
    <message>
        <source>There is no available space on your disks to create EFI partitions. Make sure there is at least 100 MB on the local disk, and restore your device again.</source>
        <translation>EFI パーティションを作成するための空き領域がディスクにありません。ローカルディスクに 100 MB 以上の空き領域があることを確認してから、デバイスをもう一度復元してください。</translation>
    </message>
    <message>
        <source>Cannot find disk %1.</source>
        <translation>ディスク %1 が見つかりません。</translation>
    </message>
    <message>
        <source>Cannot connect to the server. Check your Internet connection and try again.</source>
        <translation>サーバに接続できません。インターネット接続を確認してから、やり直してください。</translation>
    </message>
    <message>
        <source>This IP address is not allowed to connect to the server.</source>
        <translation>この IP アドレスからのサーバへの接続は許可されていません。</translation>
    </message>
    <message>
        <source>The custom volume mapping is invalid.</source>
        <translation>カスタムボリュームマッピングが無効です。</translation>
    </message>
    <message>
        <source>Insufficient number of disks. You must have at least %1 disks and %2 bytes for the sector size.</source>
        <translation>ディスクが足りません。セクタサイズが %2 バイトのディスクが少なくとも %1 台必要です。</translation>
    </message>
    <message>
        <source>Cannot restore Disk %1 due to insufficient storage space (required space: %2). Replace the disk or install drivers, and try again.</source>
        <translation>ストレージ領域が不足しているため、ディスク %1 を復元できません (必要な領域: %2)。ディスクを交換するかドライバをインストールしてから、やり直してください。</translation>
    </message>
    <message>
        <source>Cannot restore Disk %1 due to insufficient storage space (required space: %2, sector size: %3). Replace the disk or install drivers, and try again.</source>
        <translation>ストレージ領域が不足しているため、ディスク %1 を復元できません (必要な領域: %2、セクタサイズ: %3)。ディスクを交換するかドライバをインストールしてから、やり直してください。</translation>
    </message>
    <message>
        <source>An unknown internal error occurred.</source>
        <translation>不明な内部エラーが発生しました。</translation>
    </message>
    <message>
        <source>Invalid one-time password.</source>
        <translation>ワンタイムパスワードが無効です。</translation>
    </message>
    <message>
        <source>Cannot read the disk. Replace the disk and try again.</source>
        <translation>ディスクを読み取れません。ディスクを交換してから、やり直してください。</translation>
    </message>
    <message>
        <source>You have reached the maximum number of attempts. Try again later.</source>
        <translation>試行回数の上限に達しました。しばらくしてからやり直してください。</translation>
    </message>
    <message>
        <source>No target database was found.</source>
        <translation>ターゲットデータベースが見つかりませんでした。</translation>
    </message>
    <message>
        <source>Cannot create the restoration task.</source>
        <translation>復元タスクを作成できません。</translation>
    </message>
    <message>
        <source>The restoration task is unavailable because it has been completed, canceled, or has encountered errors.</source>
        <translation>復元タスクは完了したか、キャンセルされたか、エラーが発生したため、利用できません。</translation>
    </message>
    <message>
        <source>Your restoration service is still preparing. Try again later.</source>
        <translation>復元サービスはまだ準備中です。しばらくしてからやり直してください。</translation>
    </message>
    <message>
        <source>The SSL certificate of the server has changed.</source>
        <translation>サーバの SSL 証明書が変更されました。</translation>
    </message>
    <message>
        <source>SSL certificate verification failed.</source>
        <translation>SSL 証明書の検証に失敗しました。</translation>
    </message>
    <message>
        <source>A system error occurred.</source>
        <translation>システムエラーが発生しました。</translation>
    </message>
    <message>
        <source>There is not enough space on the server.</source>
        <translation>サーバの空き領域が不足しています。</translation>
    </message>
    <message>
        <source>A user error occurred.</source>
        <translation>ユーザーエラーが発生しました。</translation>
    </message>
    <message>
        <source>This user account is disabled.</source>
        <translation>このユーザーアカウントは無効です。</translation>
    </message>
    <message>
        <source>This user account has expired.</source>
        <translation>このユーザーアカウントの有効期限が切れています。</translation>
    </message>
    <message>
        <source>The user token is missing. Sign in again.</source>
        <translation>ユーザートークンがありません。もう一度サインインしてください。</translation>
    </message>
    <message>
        <source>The username has been changed. Sign in again.</source>
        <translation>ユーザー名が変更されました。もう一度サインインしてください。</translation>
    </message>
    <message>
        <source>The server version is too low.</source>
        <translation>サーバのバージョンが古すぎます。</translation>
    </message>
    <message>
        <source>Cannot set up the LVM because there are missing disks (%1). Make sure you have the correct number of LVM physical volumes, reboot the device, and try again.</source>
        <translation>ディスクが見つからないため (%1)、LVM を設定できません。LVM の物理ボリュームの数が正しいことを確認し、デバイスを再起動してから、やり直してください。</translation>
    </message>
    <message>
        <source>There is not enough space to extend the partition.</source>
        <translation>パーティションを拡張するための領域が足りません。</translation>
    </message>
    <message>
        <source>The custom partition mapping is invalid.</source>
        <translation>カスタムパーティションマッピングが無効です。</translation>
    </message>
    <message>
        <source>An MBR disk cannot hold partitions larger than 2 TB.</source>
        <translation>MBR ディスクには 2 TB を超えるパーティションを作成できません。</translation>
    </message>
    <message>
        <source>The selected volumes cannot be automatically mapped because there is not enough space on the target device. Click &lt;b&gt;OK&lt;/b&gt; to customize disk mapping or click &lt;b&gt;Cancel&lt;/b&gt; to deselect this volume.</source>
        <translation>ターゲットデバイスの領域が足りないため、選択したボリュームを自動的にマッピングできません。ディスクマッピングをカスタマイズするには&lt;b&gt;OK&lt;/b&gt;を、このボリュームの選択を解除するには&lt;b&gt;キャンセル&lt;/b&gt;をクリックしてください。</translation>
    </message>
    <message>
        <source>An MBR disk can hold at most four primary partitions.</source>
        <translation>MBR ディスクに作成できる基本パーティションは最大 4 つです。</translation>
    </message>
    <message>
        <source>The system drive cannot be placed in an extended partition.</source>
        <translation>システムドライブを拡張パーティションに配置することはできません。</translation>
    </message>
    <message>
        <source>Partitions cannot be mapped to a disk with a different sector size.</source>
        <translation>セクタサイズの異なるディスクにはパーティションをマッピングできません。</translation>
    </message>
    <message>
        <source>The system drive cannot be restored to a storage space.</source>
        <translation>システムドライブを記憶域に復元することはできません。</translation>
    </message>
    <message>
        <source>Finish time:</source>
        <translation>終了時刻:</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>項目</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>データなし</translation>
    </message>
    <message>
        <source>This option does not apply to the system volume. If the system volume is selected for restoration, it will be replaced.</source>
        <translation>このオプションはシステムボリュームには適用されません。システムボリュームを復元対象に選択した場合、システムボリュームは置き換えられます。</translation>
    </message>
    <message>
        <source>Network settings</source>
        <translation>ネットワーク設定</translation>
    </message>
    <message>
        <source>Enter an IP address</source>
        <translation>IP アドレスを入力</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>利用規約</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>Select a version</source>
        <translation>バージョンを選択</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the restoration of this device?</source>
        <translation>このデバイスの復元をキャンセルしてもよろしいですか?</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the restoration?</source>
        <translation>復元をキャンセルしてもよろしいですか?</translation>
    </message>
    <message>
        <source>Are you sure you want to restart this device?</source>
        <translation>このデバイスを再起動してもよろしいですか?</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>接続しています...</translation>
    </message>
    <message>
        <source>Installing drivers...</source>
        <translation>ドライバをインストールしています...</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>読み込んでいます...</translation>
    </message>
    <message>
        <source>Locking settings...</source>
        <translation>設定をロックしています...</translation>
    </message>
    <message>
        <source>Not enough container space</source>
        <translation>コンテナの領域が不足しています</translation>
    </message>
    <message>
        <source>The restoration was canceled.</source>
        <translation>復元はキャンセルされました。</translation>
    </message>
    <message>
        <source>The device was successfully restored.</source>
        <translation>デバイスは正常に復元されました。</translation>
    </message>
    <message>
        <source>Retrieving previous versions...</source>
        <translation>以前のバージョンを取得しています...</translation>
    </message>
    <message>
        <source>Retrieving task version information…</source>
        <translation>タスクのバージョン情報を取得しています…</translation>
    </message>
    <message>
        <source>The certificate is for %2, not %1. Enter %2 instead of the IP address.</source>
        <translation>この証明書は %1 ではなく %2 用です。IP アドレスではなく %2 を入力してください。</translation>
    </message>
    <message>
        <source>Existing data on the target volumes will be overwritten.</source>
        <translation>ターゲットボリューム上の既存のデータは上書きされます。</translation>
    </message>
    <message>
        <source>Are you sure you want to restore this device?</source>
        <translation>このデバイスを復元してもよろしいですか?</translation>
    </message>
    <message>
        <source>Are you sure you want to restore?</source>
        <translation>復元してもよろしいですか?</translation>
    </message>
    <message>
        <source>This backup version can only be restored via the Dunhollow for Business Recovery Wizard.</source>
        <translation>このバックアップバージョンは、Dunhollow for Business リカバリウィザードでのみ復元できます。</translation>
    </message>
    <message>
        <source>Kernel extension currently in use. Make sure there are no ongoing backups or restores and try again.</source>
        <translation>カーネル機能拡張は使用中です。実行中のバックアップや復元がないことを確認してから、やり直してください。</translation>
    </message>
    <message>
        <source>Device not found.</source>
        <translation>デバイスが見つかりません。</translation>
    </message>
    <message>
        <source>The remote storage catalog has been reassigned to another backup server.</source>
        <translation>リモートストレージのカタログは別のバックアップサーバに再割り当てされました。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>復元</translation>
    </message>
    <message>
        <source>Choose a local container for each backed-up volume. &lt;b&gt;Existing volumes&lt;/b&gt; on the target can be replaced or kept.</source>
        <translation>バックアップされた各ボリュームについて、ローカルコンテナを選択してください。ターゲット上の&lt;b&gt;既存のボリューム&lt;/b&gt;は、置き換えることも残すこともできます。</translation>
    </message>
    <message>
        <source>Account:</source>
        <translation>アカウント:</translation>
    </message>
    <message>
        <source>Restoration canceled at %1</source>
        <translation>%1 に復元がキャンセルされました</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>ボリューム</translation>
    </message>
    <message>
        <source>IP address:</source>
        <translation>IP アドレス:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>パスワード:</translation>
    </message>
    <message>
        <source>Restore status</source>
        <translation>復元の状態</translation>
    </message>
    <message>
        <source>Couldn&apos;t connect to the server. Make sure the information is correct and your Internet connection is stable.</source>
        <translation>サーバに接続できませんでした。情報が正しいこと、インターネット接続が安定していることを確認してください。</translation>
    </message>
    <message>
        <source>Cancel restoration</source>
        <translation>復元をキャンセル</translation>
    </message>
    <message>
        <source>Restoration complete</source>
        <translation>復元が完了しました</translation>
    </message>
    <message>
        <source>Unknown partition</source>
        <translation>不明なパーティション</translation>
    </message>
    <message>
        <source>The certificate of this server has changed since your last connection.</source>
        <translation>前回の接続以降、このサーバの証明書が変更されています。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Load drivers&lt;/b&gt;&lt;br&gt;Select the folder that holds the drivers for your storage controller.</source>
        <translation>&lt;b&gt;ドライバの読み込み&lt;/b&gt;&lt;br&gt;ストレージコントローラのドライバが入っているフォルダを選択してください。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Drivers&lt;/b&gt;&lt;br&gt;The drivers below are loaded on this device.</source>
        <translation>&lt;b&gt;ドライバ&lt;/b&gt;&lt;br&gt;このデバイスには以下のドライバが読み込まれています。</translation>
    </message>
    <message>
        <source>Corvessa Cloud</source>
        <translation>Corvessa Cloud</translation>
    </message>
    <message>
        <source>To be restored partition</source>
        <translation>復元予定のパーティション</translation>
    </message>
    <message>
        <source>&lt;span style=&quot;color:%1;&quot;&gt;Note&lt;/span&gt;: Refer to &lt;a style=&quot;color:%2; text-decoration:%3;&quot; href=&quot;https://help.quorvane.com/corvessa/recovery/install-agent-mac&quot;&gt;Install agents on Mac&lt;/a&gt; for more information.</source>
        <translation>&lt;span style=&quot;color:%1;&quot;&gt;注意&lt;/span&gt;: 詳しくは、&lt;a style=&quot;color:%2; text-decoration:%3;&quot; href=&quot;https://help.quorvane.com/corvessa/recovery/install-agent-mac&quot;&gt;Mac へのエージェントのインストール&lt;/a&gt;を参照してください。</translation>
    </message>
    <message>
        <source>There is no available space on your disks to create a BIOS boot partition.</source>
        <translation>BIOS ブートパーティションを作成するための空き領域がディスクにありません。</translation>
    </message>
    <message>
        <source>Create a new volume if the volume already exists on the restore destination</source>
        <translation>復元先にボリュームがすでに存在する場合は、新しいボリュームを作成する</translation>
    </message>
    <message>
        <source>BIOS boot partition</source>
        <translation>BIOS ブートパーティション</translation>
    </message>
    <message>
        <source>archived</source>
        <translation>アーカイブ済み</translation>
    </message>
    <message>
        <source>Custom volume restore</source>
        <translation>カスタムボリュームの復元</translation>
    </message>
    <message>
        <source>Are you sure you want to start the restoration?</source>
        <translation>復元を開始してもよろしいですか?</translation>
    </message>
    <message>
        <source>This backup version cannot be restored.</source>
        <translation>このバックアップバージョンは復元できません。</translation>
    </message>
    <message>
        <source>Error on server [%1]: %2</source>
        <translation>サーバ [%1] でエラーが発生しました: %2</translation>
    </message>
    <message>
        <source>Cannot connect to the management server. Make sure the address is correct and try again.</source>
        <translation>管理サーバに接続できません。アドレスが正しいことを確認してから、やり直してください。</translation>
    </message>
    <message>
        <source>Cannot connect to the backup server (%1). Make sure the information is correct and try again.</source>
        <translation>バックアップサーバ (%1) に接続できません。情報が正しいことを確認してから、やり直してください。</translation>
    </message>
    <message>
        <source>This backup server is under management. Sign in to the management server to connect.</source>
        <translation>このバックアップサーバは管理下にあります。接続するには、管理サーバにサインインしてください。</translation>
    </message>
    <message>
        <source>Restore from</source>
        <translation>復元元</translation>
    </message>
    <message>
        <source>Corvessa Recovery Tool</source>
        <translation>Corvessa リカバリツール</translation>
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
        <translation>Amazon S3 中国リージョン</translation>
    </message>
    <message>
        <source>Certificate expired.</source>
        <translation>証明書の有効期限が切れています。</translation>
    </message>
    <message>
        <source>Couldn&apos;t connect to the backup server.</source>
        <translation>バックアップサーバに接続できませんでした。</translation>
    </message>
    <message>
        <source>Invalid backup version format.</source>
        <translation>バックアップバージョンの形式が無効です。</translation>
    </message>
    <message>
        <source>Metadata is missing from this backup version.</source>
        <translation>このバックアップバージョンにはメタデータがありません。</translation>
    </message>
    <message>
        <source>Your Corvessa Recovery Tool needs to be updated to restore this backup version.</source>
        <translation>このバックアップバージョンを復元するには、Corvessa リカバリツールをアップデートする必要があります。</translation>
    </message>
    <message>
        <source>Retrieve the backup information from your Nimbra cloud service.</source>
        <translation>Nimbra クラウドサービスからバックアップ情報を取得します。</translation>
    </message>
    <message>
        <source>Device successfully restored at %1</source>
        <translation>%1 にデバイスが正常に復元されました</translation>
    </message>
    <message>
        <source>Source device name</source>
        <translation>ソースデバイス名</translation>
    </message>
    <message>
        <source>Incorrect account or password. Make sure the information is correct and try again.</source>
        <translation>アカウントまたはパスワードが正しくありません。情報が正しいことを確認してから、やり直してください。</translation>
    </message>
    <message>
        <source>Existing partition</source>
        <translation>既存のパーティション</translation>
    </message>
    <message>
        <source>Unallocated space</source>
        <translation>未割り当て領域</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>サインアウト</translation>
    </message>
    <message>
        <source>Container Disk%1</source>
        <translation>コンテナディスク%1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Set a secure token&lt;/b&gt; for this account so that the system volume can be restored.</source>
        <translation>システムボリュームを復元できるよう、このアカウントに&lt;b&gt;セキュアトークンを設定&lt;/b&gt;してください。</translation>
    </message>
    <message>
        <source>Retrieve the backup information from your Quorvane Corvessa appliance.</source>
        <translation>Quorvane Corvessa アプライアンスからバックアップ情報を取得します。</translation>
    </message>
    <message>
        <source>Sign in to Corvessa Manager to proceed.</source>
        <translation>続けるには、Corvessa Manager にサインインしてください。</translation>
    </message>
    <message>
        <source>Connect to Corvessa Manager</source>
        <translation>Corvessa Manager に接続</translation>
    </message>
    <message>
        <source>Corvessa Manager</source>
        <translation>Corvessa Manager</translation>
    </message>
    <message>
        <source>The backed-up volumes are mapped to the local containers &lt;b&gt;automatically&lt;/b&gt;. Review the mapping before you continue.</source>
        <translation>バックアップされたボリュームはローカルコンテナに&lt;b&gt;自動的に&lt;/b&gt;マッピングされます。続ける前にマッピングを確認してください。</translation>
    </message>
    <message>
        <source>The current account is unavailable. Sign out and sign in again.</source>
        <translation>現在のアカウントは利用できません。サインアウトしてから、もう一度サインインしてください。</translation>
    </message>
    <message>
        <source>You do not have permission to access the shared folder of this package.</source>
        <translation>このパッケージの共有フォルダにアクセスする権限がありません。</translation>
    </message>
    <message>
        <source>You do not have the privileges to perform this action.</source>
        <translation>この操作を実行する権限がありません。</translation>
    </message>
    <message>
        <source>Unable to delete this volume because it is currently used by Corvessa.</source>
        <translation>このボリュームは Corvessa で使用中のため、削除できません。</translation>
    </message>
    <message>
        <source>Unable to delete this volume because it is currently used by Corvessa Vault.</source>
        <translation>このボリュームは Corvessa Vault で使用中のため、削除できません。</translation>
    </message>
    <message>
        <source>I understand that once the Corvessa Recovery Tool begins the restoration process, it cannot be undone. Any existing data on my volume will be replaced.</source>
        <translation>Corvessa リカバリツールで復元処理を開始すると、元に戻せないことを理解しています。ボリューム上の既存のデータはすべて置き換えられます。</translation>
    </message>
    <message>
        <source>Corvessa Recovery</source>
        <translation>Corvessa Recovery</translation>
    </message>
    <message>
        <source>To provide full protection for Macs running macOS 13 or above, allow Full Disk Access for the Corvessa agent.</source>
        <translation>macOS 13 以降を搭載した Mac を完全に保護するには、Corvessa エージェントにフルディスクアクセスを許可してください。</translation>
    </message>
    <message>
        <source>Allow kernel extensions for the Corvessa agent.</source>
        <translation>Corvessa エージェントのカーネル機能拡張を許可してください。</translation>
    </message>
    <message>
        <source>&lt;span style=&quot;color:%1;&quot;&gt;Note&lt;/span&gt;: A secure token is required. Refer to &lt;a style=&quot;color:%2; text-decoration:%3;&quot; href=&quot;https://help.quorvane.com/corvessa/recovery/secure-token&quot;&gt;Set a secure token&lt;/a&gt; for more information.</source>
        <translation>&lt;span style=&quot;color:%1;&quot;&gt;注意&lt;/span&gt;: セキュアトークンが必要です。詳しくは、&lt;a style=&quot;color:%2; text-decoration:%3;&quot; href=&quot;https://help.quorvane.com/corvessa/recovery/secure-token&quot;&gt;セキュアトークンを設定する&lt;/a&gt;を参照してください。</translation>
    </message>
    <message>
        <source>Selected volumes that will be restored to the target device.</source>
        <translation>ターゲットデバイスに復元される選択済みのボリューム。</translation>
    </message>
    <message>
        <source>Follow the steps in the wizard to provide the necessary permissions for the agent.</source>
        <translation>ウィザードの手順に従って、エージェントに必要なアクセス権を付与してください。</translation>
    </message>
    <message>
        <source>Search source workloads</source>
        <translation>ソースワークロードを検索</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Source Workload Name</source>
        <translation>ソースワークロード名</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>This backup version contains no disks.</source>
        <translation>このバックアップバージョンにはディスクが含まれていません。</translation>
    </message>
    <message>
        <source>The current version of the Corvessa Recovery Tool is outdated. Update to the latest version.</source>
        <translation>お使いの Corvessa リカバリツールのバージョンは古くなっています。最新バージョンにアップデートしてください。</translation>
    </message>
    <message>
        <source>The Corvessa Recovery Tool allows you to easily restore an entire device and get it up and running again.</source>
        <translation>Corvessa リカバリツールを使えば、デバイス全体を簡単に復元して、再び使える状態に戻せます。</translation>
    </message>
    <message>
        <source>The data from the selected version is currently being rotated. Try again later or choose another version for restoration.</source>
        <translation>選択したバージョンのデータは現在ローテーション中です。しばらくしてからやり直すか、別のバージョンを選択して復元してください。</translation>
    </message>
    <message>
        <source>Learn more about &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/recovery-tool&quot;&gt;the Corvessa Recovery Tool&lt;/a&gt;.</source>
        <translation>&lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/recovery-tool&quot;&gt;Corvessa リカバリツール&lt;/a&gt;について詳しく見る。</translation>
    </message>
    <message>
        <source>We recommend configuring a &lt;b&gt;trusted SSL certificate&lt;/b&gt; on your server.</source>
        <translation>サーバに&lt;b&gt;信頼できる SSL 証明書&lt;/b&gt;を設定することをお勧めします。</translation>
    </message>
    <message>
        <source>Expiration: %1</source>
        <translation>有効期限: %1</translation>
    </message>
    <message>
        <source>Issued by: %1</source>
        <translation>発行者: %1</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>名前: %1</translation>
    </message>
    <message>
        <source>Confirm the following certificate to secure your connection.</source>
        <translation>接続を保護するには、次の証明書を確認してください。</translation>
    </message>
    <message>
        <source>Certificate information</source>
        <translation>証明書の情報</translation>
    </message>
    <message>
        <source>Your connection is not secure</source>
        <translation>この接続は安全ではありません</translation>
    </message>
    <message>
        <source>The restored system uses an EFI system partition that may not boot on this device.</source>
        <translation>復元されたシステムが使用する EFI システムパーティションでは、このデバイスを起動できない可能性があります。</translation>
    </message>
    <message>
        <source>The restored 32-bit Windows 7 system may not boot in UEFI mode.</source>
        <translation>復元された 32 ビット版 Windows 7 システムは、UEFI モードでは起動しない可能性があります。</translation>
    </message>
    <message>
        <source>Alternate DNS server</source>
        <translation>代替 DNS サーバ</translation>
    </message>
    <message>
        <source>Obtain DNS server address automatically</source>
        <translation>DNS サーバのアドレスを自動的に取得する</translation>
    </message>
    <message>
        <source>Use the following DNS server addresses</source>
        <translation>次の DNS サーバのアドレスを使う</translation>
    </message>
    <message>
        <source>Default gateway</source>
        <translation>デフォルトゲートウェイ</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP アドレス</translation>
    </message>
    <message>
        <source>Obtain an IP address automatically</source>
        <translation>IP アドレスを自動的に取得する</translation>
    </message>
    <message>
        <source>Use the following IP address</source>
        <translation>次の IP アドレスを使う</translation>
    </message>
    <message>
        <source>Preferred DNS server</source>
        <translation>優先 DNS サーバ</translation>
    </message>
    <message>
        <source>Subnet mask</source>
        <translation>サブネットマスク</translation>
    </message>
    <message>
        <source>No available data.</source>
        <translation>利用できるデータがありません。</translation>
    </message>
    <message>
        <source>No available backup version for the selected restore mode.</source>
        <translation>選択した復元モードで利用できるバックアップバージョンがありません。</translation>
    </message>
    <message>
        <source>No drivers are loaded.</source>
        <translation>ドライバが読み込まれていません。</translation>
    </message>
    <message>
        <source>No drivers</source>
        <translation>ドライバなし</translation>
    </message>
    <message>
        <source>No network connection is available. Check your network settings.</source>
        <translation>利用できるネットワーク接続がありません。ネットワーク設定を確認してください。</translation>
    </message>
    <message>
        <source>You do not have permission to access this task.</source>
        <translation>このタスクにアクセスする権限がありません。</translation>
    </message>
    <message>
        <source>Still having problems? &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/contact&quot;&gt;Contact technical support&lt;/a&gt;.</source>
        <translation>問題が解決しない場合は、&lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/contact&quot;&gt;テクニカルサポートにお問い合わせください&lt;/a&gt;。</translation>
    </message>
    <message>
        <source>EFI system partition</source>
        <translation>EFI システムパーティション</translation>
    </message>
    <message>
        <source>Existing</source>
        <translation>既存</translation>
    </message>
    <message>
        <source>Microsoft reserved partition</source>
        <translation>Microsoft 予約パーティション</translation>
    </message>
    <message>
        <source>Recovery partition</source>
        <translation>リカバリパーティション</translation>
    </message>
    <message>
        <source>To be restored</source>
        <translation>復元予定</translation>
    </message>
    <message>
        <source>Unallocated</source>
        <translation>未割り当て</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
    <message>
        <source>Total remaining time</source>
        <translation>合計残り時間</translation>
    </message>
    <message>
        <source>Restored from</source>
        <translation>復元元</translation>
    </message>
    <message>
        <source>Source device</source>
        <translation>ソースデバイス</translation>
    </message>
    <message>
        <source>Start time:</source>
        <translation>開始時刻:</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>キャンセル済み</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Restoring... (%1%)</source>
        <translation>復元しています... (%1%)</translation>
    </message>
    <message>
        <source>Trying to resume...</source>
        <translation>再開しようとしています...</translation>
    </message>
    <message>
        <source>Entire device restore</source>
        <translation>デバイス全体の復元</translation>
    </message>
    <message>
        <source>Custom volume restore mode</source>
        <translation>カスタムボリュームの復元モード</translation>
    </message>
    <message>
        <source>Restore data volume</source>
        <translation>データボリュームを復元</translation>
    </message>
    <message>
        <source>Restore mode</source>
        <translation>復元モード</translation>
    </message>
    <message>
        <source>System volume restore mode</source>
        <translation>システムボリュームの復元モード</translation>
    </message>
    <message>
        <source>Disk mapping of the target device:</source>
        <translation>ターゲットデバイスのディスクマッピング:</translation>
    </message>
    <message>
        <source>Restoration summary</source>
        <translation>復元の概要</translation>
    </message>
    <message>
        <source>System volume backup</source>
        <translation>システムボリュームのバックアップ</translation>
    </message>
    <message>
        <source>Restore the system volume of the backed-up device.</source>
        <translation>バックアップされたデバイスのシステムボリュームを復元します。</translation>
    </message>
    <message>
        <source>Device name / IP address</source>
        <translation>デバイス名 / IP アドレス</translation>
    </message>
    <message>
        <source>Last Backup Time</source>
        <translation>前回のバックアップ日時</translation>
    </message>
    <message>
        <source>Task Name</source>
        <translation>タスク名</translation>
    </message>
    <message>
        <source>Testing device</source>
        <translation>デバイスをテスト中</translation>
    </message>
    <message>
        <source>Restore other volumes</source>
        <translation>ほかのボリュームを復元</translation>
    </message>
    <message>
        <source>Volume Mapping</source>
        <translation>ボリュームのマッピング</translation>
    </message>
    <message>
        <source>Restore system volume</source>
        <translation>システムボリュームを復元</translation>
    </message>
    <message>
        <source>Registration code</source>
        <translation>登録コード</translation>
    </message>
    <message>
        <source>Register device</source>
        <translation>デバイスを登録</translation>
    </message>
    <message>
        <source>Registration link</source>
        <translation>登録リンク</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>ようこそ</translation>
    </message>
    <message>
        <source>Physical volumes cannot be selected separately.</source>
        <translation>物理ボリュームを個別に選択することはできません。</translation>
    </message>
    <message>
        <source>The volume that holds the operating system.</source>
        <translation>オペレーティングシステムが入っているボリューム。</translation>
    </message>
    <message>
        <source>The partition that holds the Linux operating system.</source>
        <translation>Linux オペレーティングシステムが入っているパーティション。</translation>
    </message>
    <message>
        <source>Space on the disk that no partition uses.</source>
        <translation>どのパーティションにも使われていないディスク上の領域。</translation>
    </message>
    <message>
        <source>A partition whose type cannot be identified.</source>
        <translation>種類を識別できないパーティション。</translation>
    </message>
    <message>
        <source>This backup version is not bootable.</source>
        <translation>このバックアップバージョンは起動できません。</translation>
    </message>
    <message>
        <source>Keep the recovery tool open until the restoration is complete.</source>
        <translation>復元が完了するまで、リカバリツールを開いたままにしてください。</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>Unknown source type</source>
        <translation>不明なソースの種類</translation>
    </message>
    <message>
        <source>Update boot configuration</source>
        <translation>起動構成を更新</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>ユーザー名</translation>
    </message>
    <message>
        <source>View matched disk mapping</source>
        <translation>一致したディスクマッピングを表示</translation>
    </message>
    <message>
        <source>Select at least one volume to restore</source>
        <translation>復元するボリュームを 1 つ以上選択してください</translation>
    </message>
    <message>
        <source>You are not in the recovery media environment. Refer to the &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/recovery-media&quot;&gt;recovery media guide&lt;/a&gt;.</source>
        <translation>リカバリメディアの環境ではありません。&lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/recovery-media&quot;&gt;リカバリメディアのガイド&lt;/a&gt;を参照してください。</translation>
    </message>
    <message>
        <source>Select the Corvessa agent.</source>
        <translation>Corvessa エージェントを選択します。</translation>
    </message>
    <message>
        <source>Your Mac is running on macOS 12 or below. To back up external devices, you will need to enable Full Disk Access.</source>
        <translation>お使いの Mac では macOS 12 以前が動作しています。外部デバイスをバックアップするには、フルディスクアクセスを有効にする必要があります。</translation>
    </message>
    <message>
        <source>Enable Full Disk Access</source>
        <translation>フルディスクアクセスを有効にする</translation>
    </message>
    <message>
        <source>Go to Privacy &amp;amp; Security &amp;gt; &lt;a style=&quot;color:%1; text-decoration:%2;&quot; href=&quot;x-apple.systempreferences:com.apple.preference.security?Privacy_AllFiles&quot; target=&quot;_blank&quot;&gt;Full Disk Access&lt;/a&gt;.</source>
        <translation>「プライバシーとセキュリティ」&amp;gt; &lt;a style=&quot;color:%1; text-decoration:%2;&quot; href=&quot;x-apple.systempreferences:com.apple.preference.security?Privacy_AllFiles&quot; target=&quot;_blank&quot;&gt;フルディスクアクセス&lt;/a&gt;に移動します。</translation>
    </message>
    <message>
        <source>&lt;span style=&quot;color:%1;&quot;&gt;Note&lt;/span&gt;: Your Mac will shut down during the configuration. We suggest accessing this website using another device.</source>
        <translation>&lt;span style=&quot;color:%1;&quot;&gt;注意&lt;/span&gt;: 構成中に Mac はシステム終了します。この Web サイトにはほかのデバイスからアクセスすることをお勧めします。</translation>
    </message>
    <message>
        <source>Shut down this Mac, then press and hold the power button to enter recovery mode. There, you can modify your security policy.</source>
        <translation>この Mac をシステム終了してから、電源ボタンを長押ししてリカバリモードに入ります。そこでセキュリティポリシーを変更できます。</translation>
    </message>
    <message>
        <source>Shut Down</source>
        <translation>システム終了</translation>
    </message>
    <message>
        <source>Set a secure token</source>
        <translation>セキュアトークンを設定</translation>
    </message>
    <message>
        <source>Corvessa agent is not activated</source>
        <translation>Corvessa エージェントが有効になっていません</translation>
    </message>
    <message>
        <source>The restoration has been canceled.</source>
        <translation>復元はキャンセルされました。</translation>
    </message>
    <message>
        <source>Couldn&apos;t retrieve data, possibly because the backed-up version has been deleted or remote storage is unable to connect. Check the network connection or the remote storage status in Infrastructure &gt; Remote Storage.</source>
        <translation>データを取得できませんでした。バックアップされたバージョンが削除されたか、リモートストレージに接続できない可能性があります。ネットワーク接続を確認するか、「インフラストラクチャ」&gt;「リモートストレージ」でリモートストレージの状態を確認してください。</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Edit network settings</source>
        <translation>ネットワーク設定を編集</translation>
    </message>
    <message>
        <source>General settings</source>
        <translation>一般設定</translation>
    </message>
    <message>
        <source>List drivers</source>
        <translation>ドライバを一覧表示</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>再起動</translation>
    </message>
    <message>
        <source>Entire device backup</source>
        <translation>デバイス全体のバックアップ</translation>
    </message>
    <message>
        <source>Restore the entire device, including the system and data volumes.</source>
        <translation>システムボリュームとデータボリュームを含む、デバイス全体を復元します。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Canceling...</source>
        <translation>キャンセルしています...</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>I know</source>
        <translation>了解</translation>
    </message>
    <message>
        <source>Load driver</source>
        <translation>ドライバを読み込む</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Set Secure Token</source>
        <translation>セキュアトークンを設定</translation>
    </message>
    <message>
        <source>Proceed Anyway</source>
        <translation>このまま続行</translation>
    </message>
    <message>
        <source>Choose a driver</source>
        <translation>ドライバを選択</translation>
    </message>
    <message>
        <source>:</source>
        <translation>:</translation>
    </message>
    <message>
        <source>Cancel deletion</source>
        <translation>削除をキャンセル</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Target device</source>
        <translation>ターゲットデバイス</translation>
    </message>
    <message>
        <source>Customize disk mapping</source>
        <translation>ディスクマッピングをカスタマイズ</translation>
    </message>
    <message>
        <source>Custom volume backup</source>
        <translation>カスタムボリュームのバックアップ</translation>
    </message>
    <message>
        <source>Restore the selected volumes of the backed-up device.</source>
        <translation>バックアップされたデバイスの選択したボリュームを復元します。</translation>
    </message>
    <message>
        <source>Customize mapping</source>
        <translation>マッピングをカスタマイズ</translation>
    </message>
    <message>
        <source>Copyright © %1 Quorvane Technologies. All rights reserved.</source>
        <translation>Copyright © %1 Quorvane Technologies. 無断複写・転載を禁じます。</translation>
    </message>
    <message>
        <source>Adjust partitions</source>
        <translation>パーティションを調整</translation>
    </message>
    <message>
        <source>PC/Mac</source>
        <translation>PC/Mac</translation>
    </message>
    <message>
        <source>Physical server</source>
        <translation>物理サーバ</translation>
    </message>
    <message>
        <source>Boot handling</source>
        <translation>起動の処理</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>容量</translation>
    </message>
    <message>
        <source>Container %1</source>
        <translation>コンテナ %1</translation>
    </message>
    <message>
        <source>Creation time</source>
        <translation>作成日時</translation>
    </message>
    <message>
        <source>This user has been removed.</source>
        <translation>このユーザーは削除されました。</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>データ</translation>
    </message>
    <message>
        <source>Deleting…</source>
        <translation>削除しています…</translation>
    </message>
    <message>
        <source>Disk</source>
        <translation>ディスク</translation>
    </message>
    <message>
        <source>Capacity: %1</source>
        <translation>容量: %1</translation>
    </message>
    <message>
        <source>Disk driver</source>
        <translation>ディスクドライバ</translation>
    </message>
    <message>
        <source>Disk layout</source>
        <translation>ディスクレイアウト</translation>
    </message>
    <message>
        <source>Partition table: %1</source>
        <translation>パーティションテーブル: %1</translation>
    </message>
    <message>
        <source>Display language</source>
        <translation>表示言語</translation>
    </message>
    <message>
        <source>Download the drivers for your storage controller to a USB drive.</source>
        <translation>ストレージコントローラのドライバを USB ドライブにダウンロードします。</translation>
    </message>
    <message>
        <source>Extract the drivers into a folder on the USB drive.</source>
        <translation>ドライバを USB ドライブ上のフォルダに展開します。</translation>
    </message>
    <message>
        <source>Elapsed time</source>
        <translation>経過時間</translation>
    </message>
    <message>
        <source>Unable to restore: %1</source>
        <translation>復元できません: %1</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>アプリを終了</translation>
    </message>
    <message>
        <source>File system</source>
        <translation>ファイルシステム</translation>
    </message>
    <message>
        <source>Keyboard layout</source>
        <translation>キーボードレイアウト</translation>
    </message>
    <message>
        <source>Start the recovery tool from the recovery media.</source>
        <translation>リカバリメディアからリカバリツールを起動します。</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>サインイン</translation>
    </message>
    <message>
        <source>Logical partition</source>
        <translation>論理パーティション</translation>
    </message>
    <message>
        <source>MD device</source>
        <translation>MD デバイス</translation>
    </message>
    <message>
        <source>MD RAID</source>
        <translation>MD RAID</translation>
    </message>
    <message>
        <source>Move to container %1</source>
        <translation>コンテナ %1 に移動</translation>
    </message>
    <message>
        <source>Network adapter</source>
        <translation>ネットワークアダプタ</translation>
    </message>
    <message>
        <source>Partition table: %1, Capacity: %2</source>
        <translation>パーティションテーブル: %1、容量: %2</translation>
    </message>
    <message>
        <source>Primary partition</source>
        <translation>基本パーティション</translation>
    </message>
    <message>
        <source>Physical volume</source>
        <translation>物理ボリューム</translation>
    </message>
    <message>
        <source>A driver is missing.</source>
        <translation>ドライバが見つかりません。</translation>
    </message>
    <message>
        <source>The hardware is not supported.</source>
        <translation>このハードウェアはサポートされていません。</translation>
    </message>
    <message>
        <source>A setting is incorrect.</source>
        <translation>設定に誤りがあります。</translation>
    </message>
    <message>
        <source>Recovery volume</source>
        <translation>リカバリボリューム</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>System</source>
        <translation>システム</translation>
    </message>
    <message>
        <source>System volume</source>
        <translation>システムボリューム</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>時間帯</translation>
    </message>
    <message>
        <source>Cannot access the local disk on this Mac. Try again or contact Quorvane Technical Support for assistance.</source>
        <translation>この Mac のローカルディスクにアクセスできません。やり直すか、Quorvane テクニカルサポートにお問い合わせください。</translation>
    </message>
    <message>
        <source>The recovery tool stopped unexpectedly.</source>
        <translation>リカバリツールが予期せず停止しました。</translation>
    </message>
    <message>
        <source>The current user is unavailable. Sign out and sign in again.</source>
        <translation>現在のユーザーは利用できません。サインアウトしてから、もう一度サインインしてください。</translation>
    </message>
    <message>
        <source>This volume cannot be deleted because it is currently being used by Dunhollow for Business.</source>
        <translation>このボリュームは Dunhollow for Business で使用中のため、削除できません。</translation>
    </message>
    <message>
        <source>Cannot move the system volume to another container. If the system volume is selected for restoration, it will be replaced.</source>
        <translation>システムボリュームを別のコンテナに移動することはできません。システムボリュームを復元対象に選択した場合、システムボリュームは置き換えられます。</translation>
    </message>
    <message>
        <source>Sending the diagnostic files...</source>
        <translation>診断ファイルを送信しています...</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>トレース</translation>
    </message>
    <message>
        <source>Preparing to restore system volume. This may take several minutes to an hour. Do not close the recovery tool.</source>
        <translation>システムボリュームの復元を準備しています。数分から 1 時間ほどかかる場合があります。リカバリツールを閉じないでください。</translation>
    </message>
    <message>
        <source>Cannot perform recovery from an Apple silicon system backup to an Intel-based computer due to a system compatibility issue. Deselect the system volume option and recover non-system data.</source>
        <translation>システムの互換性の問題により、Apple シリコン搭載システムのバックアップを Intel ベースのコンピュータに復旧することはできません。システムボリュームのオプションの選択を解除して、システム以外のデータを復旧してください。</translation>
    </message>
    <message>
        <source>Cannot perform restorations from a newer system backup to an older system. Deselect the system volume option and restore non-system data.</source>
        <translation>新しいシステムのバックアップを古いシステムに復元することはできません。システムボリュームのオプションの選択を解除して、システム以外のデータを復元してください。</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>削除済み</translation>
    </message>
    <message>
        <source>External Disk</source>
        <translation>外部ディスク</translation>
    </message>
    <message>
        <source>Select Source Data</source>
        <translation>ソースデータを選択</translation>
    </message>
    <message>
        <source>To be deleted</source>
        <translation>削除予定</translation>
    </message>
    <message>
        <source>Existing volume</source>
        <translation>既存のボリューム</translation>
    </message>
    <message>
        <source>Cannot transfer the following files (%1). Refer to the restoration tutorial and copy the files before proceeding.</source>
        <translation>次のファイルを転送できません (%1)。復元のチュートリアルを参照し、続ける前にファイルをコピーしてください。</translation>
    </message>
    <message>
        <source>Not Enough Space</source>
        <translation>領域が不足しています</translation>
    </message>
    <message>
        <source>Go to &lt;a style=&quot;color:%1; text-decoration:%2;&quot; href=&quot;x-apple.systempreferences:com.apple.preference.security?General&quot;&gt;Privacy &amp;amp; Security&lt;/a&gt;.</source>
        <translation>&lt;a style=&quot;color:%1; text-decoration:%2;&quot; href=&quot;x-apple.systempreferences:com.apple.preference.security?General&quot;&gt;「プライバシーとセキュリティ」&lt;/a&gt;に移動します。</translation>
    </message>
    <message>
        <source>Container %1 (%2/%3)</source>
        <translation>コンテナ %1 (%2/%3)</translation>
    </message>
    <message>
        <source>Enable the Corvessa agent.</source>
        <translation>Corvessa エージェントを有効にします。</translation>
    </message>
    <message>
        <source>To perform block-level incremental backups, the Corvessa agent uses Apple Software Restore (asr) technology to take and compare snapshots for Apple File System (APFS). Follow these steps to enable Full Disk Access for the agent.</source>
        <translation>ブロックレベルの増分バックアップを実行するため、Corvessa エージェントは Apple Software Restore (asr) の技術を使用して Apple File System (APFS) のスナップショットを作成・比較します。以下の手順に従って、エージェントのフルディスクアクセスを有効にしてください。</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Secure token</source>
        <translation>セキュアトークン</translation>
    </message>
    <message>
        <source>Enter the password of an administrator account to set a secure token.</source>
        <translation>セキュアトークンを設定するには、管理者アカウントのパスワードを入力してください。</translation>
    </message>
    <message>
        <source>Incorrect password. Try again.</source>
        <translation>パスワードが正しくありません。もう一度やり直してください。</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続行</translation>
    </message>
    <message>
        <source>This account is not an administrator account.</source>
        <translation>このアカウントは管理者アカウントではありません。</translation>
    </message>
    <message>
        <source>Allow kernel extensions</source>
        <translation>カーネル機能拡張を許可</translation>
    </message>
    <message>
        <source>Kernel extensions create virtual disks to save snapshots during backups. Follow these steps to enable them for the Corvessa agent.</source>
        <translation>カーネル機能拡張は、バックアップ中にスナップショットを保存するための仮想ディスクを作成します。以下の手順に従って、Corvessa エージェントのカーネル機能拡張を有効にしてください。</translation>
    </message>
    <message>
        <source>Click the &lt;img style=&apos;vertical-align:bottom&apos; src=&apos;%1&apos; height=&apos;%2&apos;/&gt; lock icon to unlock the preference pane.</source>
        <translation>&lt;img style=&apos;vertical-align:bottom&apos; src=&apos;%1&apos; height=&apos;%2&apos;/&gt; のカギアイコンをクリックして、環境設定パネルのロックを解除します。</translation>
    </message>
    <message>
        <source>Sign in with your browser</source>
        <translation>ブラウザでサインイン</translation>
    </message>
    <message>
        <source>After allowing the extension, restart your Mac and the agent.</source>
        <translation>機能拡張を許可したら、Mac とエージェントを再起動してください。</translation>
    </message>
    <message>
        <source>Cancel Anyway</source>
        <translation>このままキャンセル</translation>
    </message>
    <message>
        <source>Restore Now</source>
        <translation>今すぐ復元</translation>
    </message>
    <message>
        <source>Follow these steps:</source>
        <translation>以下の手順に従ってください:</translation>
    </message>
    <message>
        <source>Click &lt;b&gt;Restore Now&lt;/b&gt; to start Apple Migration Assistant. All other apps will be closed.</source>
        <translation>&lt;b&gt;今すぐ復元&lt;/b&gt;をクリックすると、Apple の移行アシスタントが起動します。ほかの App はすべて終了します。</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>The service cannot be activated. Reboot your device and try again. If the problem persists, contact &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/support&quot;&gt;Quorvane Technical Support&lt;/a&gt;.</source>
        <translation>サービスを有効にできません。デバイスを再起動してから、やり直してください。問題が解決しない場合は、&lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/support&quot;&gt;Quorvane テクニカルサポート&lt;/a&gt;にお問い合わせください。</translation>
    </message>
    <message>
        <source>In the next step, your Mac will close all apps and start Apple Migration Assistant to restore system settings. Make sure you open &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/migration-assistant&quot;&gt;Apple Migration Assistant&lt;/a&gt; on this Mac at least once before.</source>
        <translation>次の手順では、Mac のすべての App が終了し、システム設定を復元するために Apple の移行アシスタントが起動します。この Mac で &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/migration-assistant&quot;&gt;Apple の移行アシスタント&lt;/a&gt;を少なくとも 1 回は開いたことがあることを確認してください。</translation>
    </message>
    <message>
        <source>Restore later with Apple Migration Assistant.</source>
        <translation>あとで Apple の移行アシスタントで復元します。</translation>
    </message>
    <message>
        <source>Cannot read the macOS version of this Mac, so the permissions the recovery tool needs cannot be checked. Contact &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/support&quot;&gt;Quorvane Technical Support&lt;/a&gt; for assistance.</source>
        <translation>この Mac の macOS バージョンを読み取れないため、リカバリツールに必要なアクセス権を確認できません。&lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/support&quot;&gt;Quorvane テクニカルサポート&lt;/a&gt;にお問い合わせください。</translation>
    </message>
</context>
</TS>
