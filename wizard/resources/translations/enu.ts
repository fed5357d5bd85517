<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>global</name>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>You don&apos;t have restore privileges. Contact the system administrator for assistance.</source>
        <translation>You don&apos;t have restore privileges. Contact the system administrator for assistance.</translation>
    </message>
    <message>
        <source>Open Command Prompt</source>
        <translation>Open Command Prompt</translation>
    </message>
    <message>
        <source>The user service is offline. Try again later.</source>
        <translation>The user service is offline. Try again later.</translation>
    </message>
    <message>
        <source>Shut down</source>
        <translation>Shut down</translation>
    </message>
    <message>
        <source>Device %1 is currently used by RAID %2. Remove the RAID settings and try again.</source>
        <translation>Device %1 is currently used by RAID %2. Remove the RAID settings and try again.</translation>
    </message>
    <message>
        <source>Cannot add the restoration task because the resource is locked by another task.</source>
        <translation>Cannot add the restoration task because the resource is locked by another task.</translation>
    </message>
    <message>
        <source>Restoring this version will take longer since it has been tiered to remote storage.</source>
        <translation>Restoring this version will take longer since it has been tiered to remote storage.</translation>
    </message>
    <message>
        <source>Recovery Tool</source>
        <translation>Recovery Tool</translation>
    </message>
    <message>
        <source>This username does not exist.</source>
        <translation>This username does not exist.</translation>
    </message>
    <message>
        <source>Need help? Visit the &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/help&quot;&gt;online help&lt;/a&gt;.</source>
        <translation>Need help? Visit the &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/help&quot;&gt;online help&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Select restore mode</source>
        <translation>Select restore mode</translation>
    </message>
    <message>
        <source>Restore volumes</source>
        <translation>Restore volumes</translation>
    </message>
    <message>
        <source>System volume restore</source>
        <translation>System volume restore</translation>
    </message>
    <message>
        <source>Used space on target device:</source>
        <translation>Used space on target device:</translation>
    </message>
    <message>
        <source>Restores the boot configuration so that the device can start from the restored system volume.</source>
        <translation>Restores the boot configuration so that the device can start from the restored system volume.</translation>
    </message>
    <message>
        <source>Restores the GRUB boot configuration so that the device can start from the restored system volume.</source>
        <translation>Restores the GRUB boot configuration so that the device can start from the restored system volume.</translation>
    </message>
    <message>
        <source>There are no backup versions available on this device.</source>
        <translation>There are no backup versions available on this device.</translation>
    </message>
    <message>
        <source>The boot configuration cannot be updated for this Linux system.</source>
        <translation>The boot configuration cannot be updated for this Linux system.</translation>
    </message>
    <message>
        <source>Volumes on the target device.</source>
        <translation>Volumes on the target device.</translation>
    </message>
    <message>
        <source>The Corvessa Recovery Tool helps you restore your backed up documents, apps, user accounts, and settings using Apple Migration Assistant. Before you start, read &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/before-you-start&quot;&gt;Before You Start&lt;/a&gt;.</source>
        <translation>The Corvessa Recovery Tool helps you restore your backed up documents, apps, user accounts, and settings using Apple Migration Assistant. Before you start, read &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/before-you-start&quot;&gt;Before You Start&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>The system does not contain the GRUB for this platform. Refer to &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/grub&quot;&gt;this article&lt;/a&gt; for more information.</source>
        <translation>The system does not contain the GRUB for this platform. Refer to &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/grub&quot;&gt;this article&lt;/a&gt; for more information.</translation>
    </message>
    <message>
        <source>The restoration encountered errors. Send the restoration log to technical support for assistance. For more information, refer to &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/send-logs&quot;&gt;this article&lt;/a&gt;.</source>
        <translation>The restoration encountered errors. Send the restoration log to technical support for assistance. For more information, refer to &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/send-logs&quot;&gt;this article&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>The SSL certificate of the server is not reliable. We suggest using a legitimate certificate, such as the &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/ssl-certificate&quot;&gt;Let&apos;s Encrypt certificate&lt;/a&gt;.</source>
        <translation>The SSL certificate of the server is not reliable. We suggest using a legitimate certificate, such as the &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/ssl-certificate&quot;&gt;Let&apos;s Encrypt certificate&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>There are not enough disks. You must have at least %1 disks.</source>
        <translation>There are not enough disks. You must have at least %1 disks.</translation>
    </message>
    <message>
        <source>Cannot write the disk. Replace the disk and try again.</source>
        <translation>Cannot write the disk. Replace the disk and try again.</translation>
    </message>
    <message>
        <source>Incorrect password.</source>
        <translation>Incorrect password.</translation>
    </message>
    <message>
        <source>The SSL certificate of the server is not reliable. We suggest using a legitimate certificate, such as the Let&apos;s Encrypt certificate (https://help.quorvane.com/corvessa/recovery/ssl-certificate).</source>
        <translation>The SSL certificate of the server is not reliable. We suggest using a legitimate certificate, such as the Let&apos;s Encrypt certificate (https://help.quorvane.com/corvessa/recovery/ssl-certificate).</translation>
    </message>
    <message>
        <source>Incorrect username or password.</source>
        <translation>Incorrect username or password.</translation>
    </message>
    <message>
        <source>The restored system uses an MBR partition table and may not boot on this device. For more information, refer to (https://help.quorvane.com/corvessa/recovery/mbr-boot).</source>
        <translation>The restored system uses an MBR partition table and may not boot on this device. For more information, refer to (https://help.quorvane.com/corvessa/recovery/mbr-boot).</translation>
    </message>
    <message>
        <source>Privacy Statement</source>
        <translation>Privacy Statement</translation>
    </message>
    <message>
        <source>Internal Disk</source>
        <translation>Internal Disk</translation>
    </message>
    <message>
        <source>Follow &lt;a style=&quot;color:%1; text-decoration:%2;&quot; href=&quot;https://help.quorvane.com/corvessa/recovery/security-policy&quot;&gt;these instructions&lt;/a&gt; to allow kernel extensions.</source>
        <translation>Follow &lt;a style=&quot;color:%1; text-decoration:%2;&quot; href=&quot;https://help.quorvane.com/corvessa/recovery/security-policy&quot;&gt;these instructions&lt;/a&gt; to allow kernel extensions.</translation>
    </message>
    <message>
        <source>Load the storage drivers this Linux device needs to detect its disks.</source>
        <translation>Load the storage drivers this Linux device needs to detect its disks.</translation>
    </message>
    <message>
        <source>Loaded drivers</source>
        <translation>Loaded drivers</translation>
    </message>
    <message>
        <source>I understand that if I cancel the restoration process now, I cannot return my device to its pre-restoration state.</source>
        <translation>I understand that if I cancel the restoration process now, I cannot return my device to its pre-restoration state.</translation>
    </message>
    <message>
        <source>I understand that if I cancel the restoration process now, I cannot return my Mac to its pre-restoration state.</source>
        <translation>I understand that if I cancel the restoration process now, I cannot return my Mac to its pre-restoration state.</translation>
    </message>
    <message>
        <source>Are you sure you want to shut down this device?</source>
        <translation>Are you sure you want to shut down this device?</translation>
    </message>
    <message>
        <source>Retrieving device registration information...</source>
        <translation>Retrieving device registration information...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Check complete.&lt;/b&gt; All permissions are in place.</source>
        <translation>&lt;b&gt;Check complete.&lt;/b&gt; All permissions are in place.</translation>
    </message>
    <message>
        <source>Your disk space is low. Make sure there is enough space on your Mac to perform the restoration. Refer to &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/disk-space&quot;&gt;this article&lt;/a&gt; for more information.</source>
        <translation>Your disk space is low. Make sure there is enough space on your Mac to perform the restoration. Refer to &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/disk-space&quot;&gt;this article&lt;/a&gt; for more information.</translation>
    </message>
    <message>
        <source>An SSL error occurred while connecting to the server.</source>
        <translation>An SSL error occurred while connecting to the server.</translation>
    </message>
    <message>
        <source>A secure token is required to restore the system volume on this Mac.</source>
        <translation>A secure token is required to restore the system volume on this Mac.</translation>
    </message>
    <message>
        <source>The restoration is complete, but the Boot Configuration Data update was unsuccessful.</source>
        <translation>The restoration is complete, but the Boot Configuration Data update was unsuccessful.</translation>
    </message>
    <message>
        <source>Your server needs to be updated. Go to KRT &gt; Infrastructure or contact the administrator for assistance.</source>
        <translation>Your server needs to be updated. Go to KRT &gt; Infrastructure or contact the administrator for assistance.</translation>
    </message>
    <message>
        <source>The server&apos;s host name does not match its SSL certificate.</source>
        <translation>The server&apos;s host name does not match its SSL certificate.</translation>
    </message>
    <message>
        <source>Unable to connect</source>
        <translation>Unable to connect</translation>
    </message>
    <message>
        <source>Updating the initial RAM file system...</source>
        <translation>Updating the initial RAM file system...</translation>
    </message>
    <message>
        <source>Version creation time</source>
        <translation>Version creation time</translation>
    </message>
    <message>
        <source>Volume group</source>
        <translation>Volume group</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <translation>Waiting...</translation>
    </message>
    <message>
        <source>We&apos;ve opened a new browser tab for you to sign in. Then, we will guide you to the next step.</source>
        <translation>We&apos;ve opened a new browser tab for you to sign in. Then, we will guide you to the next step.</translation>
    </message>
    <message>
        <source>Select the source workload</source>
        <translation>Select the source workload</translation>
    </message>
    <message>
        <source>The user account has been deactivated. Contact your system administrator for further assistance, and try again after rebooting your device.</source>
        <translation>The user account has been deactivated. Contact your system administrator for further assistance, and try again after rebooting your device.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Authentication timed out.&lt;/b&gt; Sign in again to continue.</source>
        <translation>&lt;b&gt;Authentication timed out.&lt;/b&gt; Sign in again to continue.</translation>
    </message>
    <message>
        <source>Cannot open the backup image.</source>
        <translation>Cannot open the backup image.</translation>
    </message>
    <message>
        <source>There is no available space on your disks to create EFI partitions. Make sure there is at least 100 MB on the local disk, and restore your device again.</source>
        <translation>There is no available space on your disks to create EFI partitions. Make sure there is at least 100 MB on the local disk, and restore your device again.</translation>
    </message>
    <message>
        <source>Cannot find disk %1.</source>
        <translation>Cannot find disk %1.</translation>
    </message>
    <message>
        <source>Cannot connect to the server. Check your Internet connection and try again.</source>
        <translation>Cannot connect to the server. Check your Internet connection and try again.</translation>
    </message>
    <message>
        <source>This IP address is not allowed to connect to the server.</source>
        <translation>This IP address is not allowed to connect to the server.</translation>
    </message>
    <message>
        <source>The custom volume mapping is invalid.</source>
        <translation>The custom volume mapping is invalid.</translation>
    </message>
    <message>
        <source>Insufficient number of disks. You must have at least %1 disks and %2 bytes for the sector size.</source>
        <translation>Insufficient number of disks. You must have at least %1 disks and %2 bytes for the sector size.</translation>
    </message>
    <message>
        <source>Cannot restore Disk %1 due to insufficient storage space (required space: %2). Replace the disk or install drivers, and try again.</source>
        <translation>Cannot restore Disk %1 due to insufficient storage space (required space: %2). Replace the disk or install drivers, and try again.</translation>
    </message>
    <message>
        <source>Cannot restore Disk %1 due to insufficient storage space (required space: %2, sector size: %3). Replace the disk or install drivers, and try again.</source>
        <translation>Cannot restore Disk %1 due to insufficient storage space (required space: %2, sector size: %3). Replace the disk or install drivers, and try again.</translation>
    </message>
    <message>
        <source>An unknown internal error occurred.</source>
        <translation>An unknown internal error occurred.</translation>
    </message>
    <message>
        <source>Invalid one-time password.</source>
        <translation>Invalid one-time password.</translation>
    </message>
    <message>
        <source>Cannot read the disk. Replace the disk and try again.</source>
        <translation>Cannot read the disk. Replace the disk and try again.</translation>
    </message>
    <message>
        <source>You have reached the maximum number of attempts. Try again later.</source>
        <translation>You have reached the maximum number of attempts. Try again later.</translation>
    </message>
    <message>
        <source>No target database was found.</source>
        <translation>No target database was found.</translation>
    </message>
    <message>
        <source>Cannot create the restoration task.</source>
        <translation>Cannot create the restoration task.</translation>
    </message>
    <message>
        <source>The restoration task is unavailable because it has been completed, canceled, or has encountered errors.</source>
        <translation>The restoration task is unavailable because it has been completed, canceled, or has encountered errors.</translation>
    </message>
    <message>
        <source>Your restoration service is still preparing. Try again later.</source>
        <translation>Your restoration service is still preparing. Try again later.</translation>
    </message>
    <message>
        <source>The SSL certificate of the server has changed.</source>
        <translation>The SSL certificate of the server has changed.</translation>
    </message>
    <message>
        <source>SSL certificate verification failed.</source>
        <translation>SSL certificate verification failed.</translation>
    </message>
    <message>
        <source>A system error occurred.</source>
        <translation>A system error occurred.</translation>
    </message>
    <message>
        <source>There is not enough space on the server.</source>
        <translation>There is not enough space on the server.</translation>
    </message>
    <message>
        <source>A user error occurred.</source>
        <translation>A user error occurred.</translation>
    </message>
    <message>
        <source>This user account is disabled.</source>
        <translation>This user account is disabled.</translation>
    </message>
    <message>
        <source>This user account has expired.</source>
        <translation>This user account has expired.</translation>
    </message>
    <message>
        <source>The user token is missing. Sign in again.</source>
        <translation>The user token is missing. Sign in again.</translation>
    </message>
    <message>
        <source>The username has been changed. Sign in again.</source>
        <translation>The username has been changed. Sign in again.</translation>
    </message>
    <message>
        <source>The server version is too low.</source>
        <translation>The server version is too low.</translation>
    </message>
    <message>
        <source>Cannot set up the LVM because there are missing disks (%1). Make sure you have the correct number of LVM physical volumes, reboot the device, and try again.</source>
        <translation>Cannot set up the LVM because there are missing disks (%1). Make sure you have the correct number of LVM physical volumes, reboot the device, and try again.</translation>
    </message>
    <message>
        <source>There is not enough space to extend the partition.</source>
        <translation>There is not enough space to extend the partition.</translation>
    </message>
    <message>
        <source>The custom partition mapping is invalid.</source>
        <translation>The custom partition mapping is invalid.</translation>
    </message>
    <message>
        <source>An MBR disk cannot hold partitions larger than 2 TB.</source>
        <translation>An MBR disk cannot hold partitions larger than 2 TB.</translation>
    </message>
    <message>
        <source>The selected volumes cannot be automatically mapped because there is not enough space on the target device. Click &lt;b&gt;OK&lt;/b&gt; to customize disk mapping or click &lt;b&gt;Cancel&lt;/b&gt; to deselect this volume.</source>
        <translation>The selected volumes cannot be automatically mapped because there is not enough space on the target device. Click &lt;b&gt;OK&lt;/b&gt; to customize disk mapping or click &lt;b&gt;Cancel&lt;/b&gt; to deselect this volume.</translation>
    </message>
    <message>
        <source>An MBR disk can hold at most four primary partitions.</source>
        <translation>An MBR disk can hold at most four primary partitions.</translation>
    </message>
    <message>
        <source>The system drive cannot be placed in an extended partition.</source>
        <translation>The system drive cannot be placed in an extended partition.</translation>
    </message>
    <message>
        <source>Partitions cannot be mapped to a disk with a different sector size.</source>
        <translation>Partitions cannot be mapped to a disk with a different sector size.</translation>
    </message>
    <message>
        <source>The system drive cannot be restored to a storage space.</source>
        <translation>The system drive cannot be restored to a storage space.</translation>
    </message>
    <message>
        <source>Finish time:</source>
        <translation>Finish time:</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Items</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>No data</translation>
    </message>
    <message>
        <source>This option does not apply to the system volume. If the system volume is selected for restoration, it will be replaced.</source>
        <translation>This option does not apply to the system volume. If the system volume is selected for restoration, it will be replaced.</translation>
    </message>
    <message>
        <source>Network settings</source>
        <translation>Network settings</translation>
    </message>
    <message>
        <source>Enter an IP address</source>
        <translation>Enter an IP address</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>Terms of Service</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Select a version</source>
        <translation>Select a version</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the restoration of this device?</source>
        <translation>Are you sure you want to cancel the restoration of this device?</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the restoration?</source>
        <translation>Are you sure you want to cancel the restoration?</translation>
    </message>
    <message>
        <source>Are you sure you want to restart this device?</source>
        <translation>Are you sure you want to restart this device?</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Connecting...</translation>
    </message>
    <message>
        <source>Installing drivers...</source>
        <translation>Installing drivers...</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Loading...</translation>
    </message>
    <message>
        <source>Locking settings...</source>
        <translation>Locking settings...</translation>
    </message>
    <message>
        <source>Not enough container space</source>
        <translation>Not enough container space</translation>
    </message>
    <message>
        <source>The restoration was canceled.</source>
        <translation>The restoration was canceled.</translation>
    </message>
    <message>
        <source>The device was successfully restored.</source>
        <translation>The device was successfully restored.</translation>
    </message>
    <message>
        <source>Retrieving previous versions...</source>
        <translation>Retrieving previous versions...</translation>
    </message>
    <message>
        <source>Retrieving task version information…</source>
        <translation>Retrieving task version information…</translation>
    </message>
    <message>
        <source>The certificate is for %2, not %1. Enter %2 instead of the IP address.</source>
        <translation>The certificate is for %2, not %1. Enter %2 instead of the IP address.</translation>
    </message>
    <message>
        <source>Existing data on the target volumes will be overwritten.</source>
        <translation>Existing data on the target volumes will be overwritten.</translation>
    </message>
    <message>
        <source>Are you sure you want to restore this device?</source>
        <translation>Are you sure you want to restore this device?</translation>
    </message>
    <message>
        <source>Are you sure you want to restore?</source>
        <translation>Are you sure you want to restore?</translation>
    </message>
    <message>
        <source>This backup version can only be restored via the Dunhollow for Business Recovery Wizard.</source>
        <translation>This backup version can only be restored via the Dunhollow for Business Recovery Wizard.</translation>
    </message>
    <message>
        <source>Kernel extension currently in use. Make sure there are no ongoing backups or restores and try again.</source>
        <translation>Kernel extension currently in use. Make sure there are no ongoing backups or restores and try again.</translation>
    </message>
    <message>
        <source>Device not found.</source>
        <translation>Device not found.</translation>
    </message>
    <message>
        <source>The remote storage catalog has been reassigned to another backup server.</source>
        <translation>The remote storage catalog has been reassigned to another backup server.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Leave</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>Choose a local container for each backed-up volume. &lt;b&gt;Existing volumes&lt;/b&gt; on the target can be replaced or kept.</source>
        <translation>Choose a local container for each backed-up volume. &lt;b&gt;Existing volumes&lt;/b&gt; on the target can be replaced or kept.</translation>
    </message>
    <message>
        <source>Account:</source>
        <translation>Account:</translation>
    </message>
    <message>
        <source>Restoration canceled at %1</source>
        <translation>Restoration canceled at %1</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>IP address:</source>
        <translation>IP address:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Restore status</source>
        <translation>Restore status</translation>
    </message>
    <message>
        <source>Couldn&apos;t connect to the server. Make sure the information is correct and your Internet connection is stable.</source>
        <translation>Couldn&apos;t connect to the server. Make sure the information is correct and your Internet connection is stable.</translation>
    </message>
    <message>
        <source>Cancel restoration</source>
        <translation>Cancel restoration</translation>
    </message>
    <message>
        <source>Restoration complete</source>
        <translation>Restoration complete</translation>
    </message>
    <message>
        <source>Unknown partition</source>
        <translation>Unknown partition</translation>
    </message>
    <message>
        <source>The certificate of this server has changed since your last connection.</source>
        <translation>The certificate of this server has changed since your last connection.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Load drivers&lt;/b&gt;&lt;br&gt;Select the folder that holds the drivers for your storage controller.</source>
        <translation>&lt;b&gt;Load drivers&lt;/b&gt;&lt;br&gt;Select the folder that holds the drivers for your storage controller.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Drivers&lt;/b&gt;&lt;br&gt;The drivers below are loaded on this device.</source>
        <translation>&lt;b&gt;Drivers&lt;/b&gt;&lt;br&gt;The drivers below are loaded on this device.</translation>
    </message>
    <message>
        <source>Corvessa Cloud</source>
        <translation>Corvessa Cloud</translation>
    </message>
    <message>
        <source>To be restored partition</source>
        <translation>To be restored partition</translation>
    </message>
    <message>
        <source>&lt;span style=&quot;color:%1;&quot;&gt;Note&lt;/span&gt;: Refer to &lt;a style=&quot;color:%2; text-decoration:%3;&quot; href=&quot;https://help.quorvane.com/corvessa/recovery/install-agent-mac&quot;&gt;Install agents on Mac&lt;/a&gt; for more information.</source>
        <translation>&lt;span style=&quot;color:%1;&quot;&gt;Note&lt;/span&gt;: Refer to &lt;a style=&quot;color:%2; text-decoration:%3;&quot; href=&quot;https://help.quorvane.com/corvessa/recovery/install-agent-mac&quot;&gt;Install agents on Mac&lt;/a&gt; for more information.</translation>
    </message>
    <message>
        <source>There is no available space on your disks to create a BIOS boot partition.</source>
        <translation>There is no available space on your disks to create a BIOS boot partition.</translation>
    </message>
    <message>
        <source>Create a new volume if the volume already exists on the restore destination</source>
        <translation>Create a new volume if the volume already exists on the restore destination</translation>
    </message>
    <message>
        <source>BIOS boot partition</source>
        <translation>BIOS boot partition</translation>
    </message>
    <message>
        <source>archived</source>
        <translation>archived</translation>
    </message>
    <message>
        <source>Custom volume restore</source>
        <translation>Custom volume restore</translation>
    </message>
    <message>
        <source>Are you sure you want to start the restoration?</source>
        <translation>Are you sure you want to start the restoration?</translation>
    </message>
    <message>
        <source>This backup version cannot be restored.</source>
        <translation>This backup version cannot be restored.</translation>
    </message>
    <message>
        <source>Error on server [%1]: %2</source>
        <translation>Error on server [%1]: %2</translation>
    </message>
    <message>
        <source>Cannot connect to the management server. Make sure the address is correct and try again.</source>
        <translation>Cannot connect to the management server. Make sure the address is correct and try again.</translation>
    </message>
    <message>
        <source>Cannot connect to the backup server (%1). Make sure the information is correct and try again.</source>
        <translation>Cannot connect to the backup server (%1). Make sure the information is correct and try again.</translation>
    </message>
    <message>
        <source>This backup server is under management. Sign in to the management server to connect.</source>
        <translation>This backup server is under management. Sign in to the management server to connect.</translation>
    </message>
    <message>
        <source>Restore from</source>
        <translation>Restore from</translation>
    </message>
    <message>
        <source>Corvessa Recovery Tool</source>
        <translation>Corvessa Recovery Tool</translation>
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
        <translation>Amazon S3 China region</translation>
    </message>
    <message>
        <source>Certificate expired.</source>
        <translation>Certificate expired.</translation>
    </message>
    <message>
        <source>Couldn&apos;t connect to the backup server.</source>
        <translation>Couldn&apos;t connect to the backup server.</translation>
    </message>
    <message>
        <source>Invalid backup version format.</source>
        <translation>Invalid backup version format.</translation>
    </message>
    <message>
        <source>Metadata is missing from this backup version.</source>
        <translation>Metadata is missing from this backup version.</translation>
    </message>
    <message>
        <source>Your Corvessa Recovery Tool needs to be updated to restore this backup version.</source>
        <translation>Your Corvessa Recovery Tool needs to be updated to restore this backup version.</translation>
    </message>
    <message>
        <source>Retrieve the backup information from your Nimbra cloud service.</source>
        <translation>Retrieve the backup information from your Nimbra cloud service.</translation>
    </message>
    <message>
        <source>Device successfully restored at %1</source>
        <translation>Device successfully restored at %1</translation>
    </message>
    <message>
        <source>Source device name</source>
        <translation>Source device name</translation>
    </message>
    <message>
        <source>Incorrect account or password. Make sure the information is correct and try again.</source>
        <translation>Incorrect account or password. Make sure the information is correct and try again.</translation>
    </message>
    <message>
        <source>Existing partition</source>
        <translation>Existing partition</translation>
    </message>
    <message>
        <source>Unallocated space</source>
        <translation>Unallocated space</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Sign out</translation>
    </message>
    <message>
        <source>Container Disk%1</source>
        <translation>Container Disk%1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Set a secure token&lt;/b&gt; for this account so that the system volume can be restored.</source>
        <translation>&lt;b&gt;Set a secure token&lt;/b&gt; for this account so that the system volume can be restored.</translation>
    </message>
    <message>
        <source>Retrieve the backup information from your Quorvane Corvessa appliance.</source>
        <translation>Retrieve the backup information from your Quorvane Corvessa appliance.</translation>
    </message>
    <message>
        <source>Sign in to Corvessa Manager to proceed.</source>
        <translation>Sign in to Corvessa Manager to proceed.</translation>
    </message>
    <message>
        <source>Connect to Corvessa Manager</source>
        <translation>Connect to Corvessa Manager</translation>
    </message>
    <message>
        <source>Corvessa Manager</source>
        <translation>Corvessa Manager</translation>
    </message>
    <message>
        <source>The backed-up volumes are mapped to the local containers &lt;b&gt;automatically&lt;/b&gt;. Review the mapping before you continue.</source>
        <translation>The backed-up volumes are mapped to the local containers &lt;b&gt;automatically&lt;/b&gt;. Review the mapping before you continue.</translation>
    </message>
    <message>
        <source>The current account is unavailable. Sign out and sign in again.</source>
        <translation>The current account is unavailable. Sign out and sign in again.</translation>
    </message>
    <message>
        <source>You do not have permission to access the shared folder of this package.</source>
        <translation>You do not have permission to access the shared folder of this package.</translation>
    </message>
    <message>
        <source>You do not have the privileges to perform this action.</source>
        <translation>You do not have the privileges to perform this action.</translation>
    </message>
    <message>
        <source>Unable to delete this volume because it is currently used by Corvessa.</source>
        <translation>Unable to delete this volume because it is currently used by Corvessa.</translation>
    </message>
    <message>
        <source>Unable to delete this volume because it is currently used by Corvessa Vault.</source>
        <translation>Unable to delete this volume because it is currently used by Corvessa Vault.</translation>
    </message>
    <message>
        <source>I understand that once the Corvessa Recovery Tool begins the restoration process, it cannot be undone. Any existing data on my volume will be replaced.</source>
        <translation>I understand that once the Corvessa Recovery Tool begins the restoration process, it cannot be undone. Any existing data on my volume will be replaced.</translation>
    </message>
    <message>
        <source>Corvessa Recovery</source>
        <translation>Corvessa Recovery</translation>
    </message>
    <message>
        <source>To provide full protection for Macs running macOS 13 or above, allow Full Disk Access for the Corvessa agent.</source>
        <translation>To provide full protection for Macs running macOS 13 or above, allow Full Disk Access for the Corvessa agent.</translation>
    </message>
    <message>
        <source>Allow kernel extensions for the Corvessa agent.</source>
        <translation>Allow kernel extensions for the Corvessa agent.</translation>
    </message>
    <message>
        <source>&lt;span style=&quot;color:%1;&quot;&gt;Note&lt;/span&gt;: A secure token is required. Refer to &lt;a style=&quot;color:%2; text-decoration:%3;&quot; href=&quot;https://help.quorvane.com/corvessa/recovery/secure-token&quot;&gt;Set a secure token&lt;/a&gt; for more information.</source>
        <translation>&lt;span style=&quot;color:%1;&quot;&gt;Note&lt;/span&gt;: A secure token is required. Refer to &lt;a style=&quot;color:%2; text-decoration:%3;&quot; href=&quot;https://help.quorvane.com/corvessa/recovery/secure-token&quot;&gt;Set a secure token&lt;/a&gt; for more information.</translation>
    </message>
    <message>
        <source>Selected volumes that will be restored to the target device.</source>
        <translation>Selected volumes that will be restored to the target device.</translation>
    </message>
    <message>
        <source>Follow the steps in the wizard to provide the necessary permissions for the agent.</source>
        <translation>Follow the steps in the wizard to provide the necessary permissions for the agent.</translation>
    </message>
    <message>
        <source>Search source workloads</source>
        <translation>Search source workloads</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Source Workload Name</source>
        <translation>Source Workload Name</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>This backup version contains no disks.</source>
        <translation>This backup version contains no disks.</translation>
    </message>
    <message>
        <source>The current version of the Corvessa Recovery Tool is outdated. Update to the latest version.</source>
        <translation>The current version of the Corvessa Recovery Tool is outdated. Update to the latest version.</translation>
    </message>
    <message>
        <source>The Corvessa Recovery Tool allows you to easily restore an entire device and get it up and running again.</source>
        <translation>The Corvessa Recovery Tool allows you to easily restore an entire device and get it up and running again.</translation>
    </message>
    <message>
        <source>The data from the selected version is currently being rotated. Try again later or choose another version for restoration.</source>
        <translation>The data from the selected version is currently being rotated. Try again later or choose another version for restoration.</translation>
    </message>
    <message>
        <source>Learn more about &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/recovery-tool&quot;&gt;the Corvessa Recovery Tool&lt;/a&gt;.</source>
        <translation>Learn more about &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/recovery-tool&quot;&gt;the Corvessa Recovery Tool&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>We recommend configuring a &lt;b&gt;trusted SSL certificate&lt;/b&gt; on your server.</source>
        <translation>We recommend configuring a &lt;b&gt;trusted SSL certificate&lt;/b&gt; on your server.</translation>
    </message>
    <message>
        <source>Expiration: %1</source>
        <translation>Expiration: %1</translation>
    </message>
    <message>
        <source>Issued by: %1</source>
        <translation>Issued by: %1</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>Name: %1</translation>
    </message>
    <message>
        <source>Confirm the following certificate to secure your connection.</source>
        <translation>Confirm the following certificate to secure your connection.</translation>
    </message>
    <message>
        <source>Certificate information</source>
        <translation>Certificate information</translation>
    </message>
    <message>
        <source>Your connection is not secure</source>
        <translation>Your connection is not secure</translation>
    </message>
    <message>
        <source>The restored system uses an EFI system partition that may not boot on this device.</source>
        <translation>The restored system uses an EFI system partition that may not boot on this device.</translation>
    </message>
    <message>
        <source>The restored 32-bit Windows 7 system may not boot in UEFI mode.</source>
        <translation>The restored 32-bit Windows 7 system may not boot in UEFI mode.</translation>
    </message>
    <message>
        <source>Alternate DNS server</source>
        <translation>Alternate DNS server</translation>
    </message>
    <message>
        <source>Obtain DNS server address automatically</source>
        <translation>Obtain DNS server address automatically</translation>
    </message>
    <message>
        <source>Use the following DNS server addresses</source>
        <translation>Use the following DNS server addresses</translation>
    </message>
    <message>
        <source>Default gateway</source>
        <translation>Default gateway</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP address</translation>
    </message>
    <message>
        <source>Obtain an IP address automatically</source>
        <translation>Obtain an IP address automatically</translation>
    </message>
    <message>
        <source>Use the following IP address</source>
        <translation>Use the following IP address</translation>
    </message>
    <message>
        <source>Preferred DNS server</source>
        <translation>Preferred DNS server</translation>
    </message>
    <message>
        <source>Subnet mask</source>
        <translation>Subnet mask</translation>
    </message>
    <message>
        <source>No available data.</source>
        <translation>No available data.</translation>
    </message>
    <message>
        <source>No available backup version for the selected restore mode.</source>
        <translation>No available backup version for the selected restore mode.</translation>
    </message>
    <message>
        <source>No drivers are loaded.</source>
        <translation>No drivers are loaded.</translation>
    </message>
    <message>
        <source>No drivers</source>
        <translation>No drivers</translation>
    </message>
    <message>
        <source>No network connection is available. Check your network settings.</source>
        <translation>No network connection is available. Check your network settings.</translation>
    </message>
    <message>
        <source>You do not have permission to access this task.</source>
        <translation>You do not have permission to access this task.</translation>
    </message>
    <message>
        <source>Still having problems? &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/contact&quot;&gt;Contact technical support&lt;/a&gt;.</source>
        <translation>Still having problems? &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/contact&quot;&gt;Contact technical support&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>EFI system partition</source>
        <translation>EFI system partition</translation>
    </message>
    <message>
        <source>Existing</source>
        <translation>Existing</translation>
    </message>
    <message>
        <source>Microsoft reserved partition</source>
        <translation>Microsoft reserved partition</translation>
    </message>
    <message>
        <source>Recovery partition</source>
        <translation>Recovery partition</translation>
    </message>
    <message>
        <source>To be restored</source>
        <translation>To be restored</translation>
    </message>
    <message>
        <source>Unallocated</source>
        <translation>Unallocated</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>Total remaining time</source>
        <translation>Total remaining time</translation>
    </message>
    <message>
        <source>Restored from</source>
        <translation>Restored from</translation>
    </message>
    <message>
        <source>Source device</source>
        <translation>Source device</translation>
    </message>
    <message>
        <source>Start time:</source>
        <translation>Start time:</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Canceled</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Completed</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Restoring... (%1%)</source>
        <translation>Restoring... (%1%)</translation>
    </message>
    <message>
        <source>Trying to resume...</source>
        <translation>Trying to resume...</translation>
    </message>
    <message>
        <source>Entire device restore</source>
        <translation>Entire device restore</translation>
    </message>
    <message>
        <source>Custom volume restore mode</source>
        <translation>Custom volume restore mode</translation>
    </message>
    <message>
        <source>Restore data volume</source>
        <translation>Restore data volume</translation>
    </message>
    <message>
        <source>Restore mode</source>
        <translation>Restore mode</translation>
    </message>
    <message>
        <source>System volume restore mode</source>
        <translation>System volume restore mode</translation>
    </message>
    <message>
        <source>Disk mapping of the target device:</source>
        <translation>Disk mapping of the target device:</translation>
    </message>
    <message>
        <source>Restoration summary</source>
        <translation>Restoration summary</translation>
    </message>
    <message>
        <source>System volume backup</source>
        <translation>System volume backup</translation>
    </message>
    <message>
        <source>Restore the system volume of the backed-up device.</source>
        <translation>Restore the system volume of the backed-up device.</translation>
    </message>
    <message>
        <source>Device name / IP address</source>
        <translation>Device name / IP address</translation>
    </message>
    <message>
        <source>Last Backup Time</source>
        <translation>Last Backup Time</translation>
    </message>
    <message>
        <source>Task Name</source>
        <translation>Task Name</translation>
    </message>
    <message>
        <source>Testing device</source>
        <translation>Testing device</translation>
    </message>
    <message>
        <source>Restore other volumes</source>
        <translation>Restore other volumes</translation>
    </message>
    <message>
        <source>Volume Mapping</source>
        <translation>Volume Mapping</translation>
    </message>
    <message>
        <source>Restore system volume</source>
        <translation>Restore system volume</translation>
    </message>
    <message>
        <source>Registration code</source>
        <translation>Registration code</translation>
    </message>
    <message>
        <source>Register device</source>
        <translation>Register device</translation>
    </message>
    <message>
        <source>Registration link</source>
        <translation>Registration link</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Welcome</translation>
    </message>
    <message>
        <source>Physical volumes cannot be selected separately.</source>
        <translation>Physical volumes cannot be selected separately.</translation>
    </message>
    <message>
        <source>The volume that holds the operating system.</source>
        <translation>The volume that holds the operating system.</translation>
    </message>
    <message>
        <source>The partition that holds the Linux operating system.</source>
        <translation>The partition that holds the Linux operating system.</translation>
    </message>
    <message>
        <source>Space on the disk that no partition uses.</source>
        <translation>Space on the disk that no partition uses.</translation>
    </message>
    <message>
        <source>A partition whose type cannot be identified.</source>
        <translation>A partition whose type cannot be identified.</translation>
    </message>
    <message>
        <source>This backup version is not bootable.</source>
        <translation>This backup version is not bootable.</translation>
    </message>
    <message>
        <source>Keep the recovery tool open until the restoration is complete.</source>
        <translation>Keep the recovery tool open until the restoration is complete.</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Unknown source type</source>
        <translation>Unknown source type</translation>
    </message>
    <message>
        <source>Update boot configuration</source>
        <translation>Update boot configuration</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Username</translation>
    </message>
    <message>
        <source>View matched disk mapping</source>
        <translation>View matched disk mapping</translation>
    </message>
    <message>
        <source>Select at least one volume to restore</source>
        <translation>Select at least one volume to restore</translation>
    </message>
    <message>
        <source>You are not in the recovery media environment. Refer to the &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/recovery-media&quot;&gt;recovery media guide&lt;/a&gt;.</source>
        <translation>You are not in the recovery media environment. Refer to the &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/recovery-media&quot;&gt;recovery media guide&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Select the Corvessa agent.</source>
        <translation>Select the Corvessa agent.</translation>
    </message>
    <message>
        <source>Your Mac is running on macOS 12 or below. To back up external devices, you will need to enable Full Disk Access.</source>
        <translation>Your Mac is running on macOS 12 or below. To back up external devices, you will need to enable Full Disk Access.</translation>
    </message>
    <message>
        <source>Enable Full Disk Access</source>
        <translation>Enable Full Disk Access</translation>
    </message>
    <message>
        <source>Go to Privacy &amp;amp; Security &amp;gt; &lt;a style=&quot;color:%1; text-decoration:%2;&quot; href=&quot;x-apple.systempreferences:com.apple.preference.security?Privacy_AllFiles&quot; target=&quot;_blank&quot;&gt;Full Disk Access&lt;/a&gt;.</source>
        <translation>Go to Privacy &amp;amp; Security &amp;gt; &lt;a style=&quot;color:%1; text-decoration:%2;&quot; href=&quot;x-apple.systempreferences:com.apple.preference.security?Privacy_AllFiles&quot; target=&quot;_blank&quot;&gt;Full Disk Access&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>&lt;span style=&quot;color:%1;&quot;&gt;Note&lt;/span&gt;: Your Mac will shut down during the configuration. We suggest accessing this website using another device.</source>
        <translation>&lt;span style=&quot;color:%1;&quot;&gt;Note&lt;/span&gt;: Your Mac will shut down during the configuration. We suggest accessing this website using another device.</translation>
    </message>
    <message>
        <source>Shut down this Mac, then press and hold the power button to enter recovery mode. There, you can modify your security policy.</source>
        <translation>Shut down this Mac, then press and hold the power button to enter recovery mode. There, you can modify your security policy.</translation>
    </message>
    <message>
        <source>Shut Down</source>
        <translation>Shut Down</translation>
    </message>
    <message>
        <source>Set a secure token</source>
        <translation>Set a secure token</translation>
    </message>
    <message>
        <source>Corvessa agent is not activated</source>
        <translation>Corvessa agent is not activated</translation>
    </message>
    <message>
        <source>The restoration has been canceled.</source>
        <translation>The restoration has been canceled.</translation>
    </message>
    <message>
        <source>Couldn&apos;t retrieve data, possibly because the backed-up version has been deleted or remote storage is unable to connect. Check the network connection or the remote storage status in Infrastructure &gt; Remote Storage.</source>
        <translation>Couldn&apos;t retrieve data, possibly because the backed-up version has been deleted or remote storage is unable to connect. Check the network connection or the remote storage status in Infrastructure &gt; Remote Storage.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Edit network settings</source>
        <translation>Edit network settings</translation>
    </message>
    <message>
        <source>General settings</source>
        <translation>General settings</translation>
    </message>
    <message>
        <source>List drivers</source>
        <translation>List drivers</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Restart</translation>
    </message>
    <message>
        <source>Entire device backup</source>
        <translation>Entire device backup</translation>
    </message>
    <message>
        <source>Restore the entire device, including the system and data volumes.</source>
        <translation>Restore the entire device, including the system and data volumes.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Canceling...</source>
        <translation>Canceling...</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>I know</source>
        <translation>I know</translation>
    </message>
    <message>
        <source>Load driver</source>
        <translation>Load driver</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Set Secure Token</source>
        <translation>Set Secure Token</translation>
    </message>
    <message>
        <source>Proceed Anyway</source>
        <translation>Proceed Anyway</translation>
    </message>
    <message>
        <source>Choose a driver</source>
        <translation>Choose a driver</translation>
    </message>
    <message>
        <source>:</source>
        <translation>:</translation>
    </message>
    <message>
        <source>Cancel deletion</source>
        <translation>Cancel deletion</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Target device</source>
        <translation>Target device</translation>
    </message>
    <message>
        <source>Customize disk mapping</source>
        <translation>Customize disk mapping</translation>
    </message>
    <message>
        <source>Custom volume backup</source>
        <translation>Custom volume backup</translation>
    </message>
    <message>
        <source>Restore the selected volumes of the backed-up device.</source>
        <translation>Restore the selected volumes of the backed-up device.</translation>
    </message>
    <message>
        <source>Customize mapping</source>
        <translation>Customize mapping</translation>
    </message>
    <message>
        <source>Copyright © %1 Quorvane Technologies. All rights reserved.</source>
        <translation>Copyright © %1 Quorvane Technologies. All rights reserved.</translation>
    </message>
    <message>
        <source>Adjust partitions</source>
        <translation>Adjust partitions</translation>
    </message>
    <message>
        <source>PC/Mac</source>
        <translation>PC/Mac</translation>
    </message>
    <message>
        <source>Physical server</source>
        <translation>Physical server</translation>
    </message>
    <message>
        <source>Boot handling</source>
        <translation>Boot handling</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>Capacity</translation>
    </message>
    <message>
        <source>Container %1</source>
        <translation>Container %1</translation>
    </message>
    <message>
        <source>Creation time</source>
        <translation>Creation time</translation>
    </message>
    <message>
        <source>This user has been removed.</source>
        <translation>This user has been removed.</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Deleting…</source>
        <translation>Deleting…</translation>
    </message>
    <message>
        <source>Disk</source>
        <translation>Disk</translation>
    </message>
    <message>
        <source>Capacity: %1</source>
        <translation>Capacity: %1</translation>
    </message>
    <message>
        <source>Disk driver</source>
        <translation>Disk driver</translation>
    </message>
    <message>
        <source>Disk layout</source>
        <translation>Disk layout</translation>
    </message>
    <message>
        <source>Partition table: %1</source>
        <translation>Partition table: %1</translation>
    </message>
    <message>
        <source>Display language</source>
        <translation>Display language</translation>
    </message>
    <message>
        <source>Download the drivers for your storage controller to a USB drive.</source>
        <translation>Download the drivers for your storage controller to a USB drive.</translation>
    </message>
    <message>
        <source>Extract the drivers into a folder on the USB drive.</source>
        <translation>Extract the drivers into a folder on the USB drive.</translation>
    </message>
    <message>
        <source>Elapsed time</source>
        <translation>Elapsed time</translation>
    </message>
    <message>
        <source>Unable to restore: %1</source>
        <translation>Unable to restore: %1</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>File system</source>
        <translation>File system</translation>
    </message>
    <message>
        <source>Keyboard layout</source>
        <translation>Keyboard layout</translation>
    </message>
    <message>
        <source>Start the recovery tool from the recovery media.</source>
        <translation>Start the recovery tool from the recovery media.</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Sign in</translation>
    </message>
    <message>
        <source>Logical partition</source>
        <translation>Logical partition</translation>
    </message>
    <message>
        <source>MD device</source>
        <translation>MD device</translation>
    </message>
    <message>
        <source>MD RAID</source>
        <translation>MD RAID</translation>
    </message>
    <message>
        <source>Move to container %1</source>
        <translation>Move to container %1</translation>
    </message>
    <message>
        <source>Network adapter</source>
        <translation>Network adapter</translation>
    </message>
    <message>
        <source>Partition table: %1, Capacity: %2</source>
        <translation>Partition table: %1, Capacity: %2</translation>
    </message>
    <message>
        <source>Primary partition</source>
        <translation>Primary partition</translation>
    </message>
    <message>
        <source>Physical volume</source>
        <translation>Physical volume</translation>
    </message>
    <message>
        <source>A driver is missing.</source>
        <translation>A driver is missing.</translation>
    </message>
    <message>
        <source>The hardware is not supported.</source>
        <translation>The hardware is not supported.</translation>
    </message>
    <message>
        <source>A setting is incorrect.</source>
        <translation>A setting is incorrect.</translation>
    </message>
    <message>
        <source>Recovery volume</source>
        <translation>Recovery volume</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>System volume</source>
        <translation>System volume</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Time zone</translation>
    </message>
    <message>
        <source>Cannot access the local disk on this Mac. Try again or contact Quorvane Technical Support for assistance.</source>
        <translation>Cannot access the local disk on this Mac. Try again or contact Quorvane Technical Support for assistance.</translation>
    </message>
    <message>
        <source>The recovery tool stopped unexpectedly.</source>
        <translation>The recovery tool stopped unexpectedly.</translation>
    </message>
    <message>
        <source>The current user is unavailable. Sign out and sign in again.</source>
        <translation>The current user is unavailable. Sign out and sign in again.</translation>
    </message>
    <message>
        <source>This volume cannot be deleted because it is currently being used by Dunhollow for Business.</source>
        <translation>This volume cannot be deleted because it is currently being used by Dunhollow for Business.</translation>
    </message>
    <message>
        <source>Cannot move the system volume to another container. If the system volume is selected for restoration, it will be replaced.</source>
        <translation>Cannot move the system volume to another container. If the system volume is selected for restoration, it will be replaced.</translation>
    </message>
    <message>
        <source>Sending the diagnostic files...</source>
        <translation>Sending the diagnostic files...</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>Trace</translation>
    </message>
    <message>
        <source>Preparing to restore system volume. This may take several minutes to an hour. Do not close the recovery tool.</source>
        <translation>Preparing to restore system volume. This may take several minutes to an hour. Do not close the recovery tool.</translation>
    </message>
    <message>
        <source>Cannot perform recovery from an Apple silicon system backup to an Intel-based computer due to a system compatibility issue. Deselect the system volume option and recover non-system data.</source>
        <translation>Cannot perform recovery from an Apple silicon system backup to an Intel-based computer due to a system compatibility issue. Deselect the system volume option and recover non-system data.</translation>
    </message>
    <message>
        <source>Cannot perform restorations from a newer system backup to an older system. Deselect the system volume option and restore non-system data.</source>
        <translation>Cannot perform restorations from a newer system backup to an older system. Deselect the system volume option and restore non-system data.</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Deleted</translation>
    </message>
    <message>
        <source>External Disk</source>
        <translation>External Disk</translation>
    </message>
    <message>
        <source>Select Source Data</source>
        <translation>Select Source Data</translation>
    </message>
    <message>
        <source>To be deleted</source>
        <translation>To be deleted</translation>
    </message>
    <message>
        <source>Existing volume</source>
        <translation>Existing volume</translation>
    </message>
    <message>
        <source>Cannot transfer the following files (%1). Refer to the restoration tutorial and copy the files before proceeding.</source>
        <translation>Cannot transfer the following files (%1). Refer to the restoration tutorial and copy the files before proceeding.</translation>
    </message>
    <message>
        <source>Not Enough Space</source>
        <translation>Not Enough Space</translation>
    </message>
    <message>
        <source>Go to &lt;a style=&quot;color:%1; text-decoration:%2;&quot; href=&quot;x-apple.systempreferences:com.apple.preference.security?General&quot;&gt;Privacy &amp;amp; Security&lt;/a&gt;.</source>
        <translation>Go to &lt;a style=&quot;color:%1; text-decoration:%2;&quot; href=&quot;x-apple.systempreferences:com.apple.preference.security?General&quot;&gt;Privacy &amp;amp; Security&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Container %1 (%2/%3)</source>
        <translation>Container %1 (%2/%3)</translation>
    </message>
    <message>
        <source>Enable the Corvessa agent.</source>
        <translation>Enable the Corvessa agent.</translation>
    </message>
    <message>
        <source>To perform block-level incremental backups, the Corvessa agent uses Apple Software Restore (asr) technology to take and compare snapshots for Apple File System (APFS). Follow these steps to enable Full Disk Access for the agent.</source>
        <translation>To perform block-level incremental backups, the Corvessa agent uses Apple Software Restore (asr) technology to take and compare snapshots for Apple File System (APFS). Follow these steps to enable Full Disk Access for the agent.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Secure token</source>
        <translation>Secure token</translation>
    </message>
    <message>
        <source>Enter the password of an administrator account to set a secure token.</source>
        <translation>Enter the password of an administrator account to set a secure token.</translation>
    </message>
    <message>
        <source>Incorrect password. Try again.</source>
        <translation>Incorrect password. Try again.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>This account is not an administrator account.</source>
        <translation>This account is not an administrator account.</translation>
    </message>
    <message>
        <source>Allow kernel extensions</source>
        <translation>Allow kernel extensions</translation>
    </message>
    <message>
        <source>Kernel extensions create virtual disks to save snapshots during backups. Follow these steps to enable them for the Corvessa agent.</source>
        <translation>Kernel extensions create virtual disks to save snapshots during backups. Follow these steps to enable them for the Corvessa agent.</translation>
    </message>
    <message>
        <source>Click the &lt;img style=&apos;vertical-align:bottom&apos; src=&apos;%1&apos; height=&apos;%2&apos;/&gt; lock icon to unlock the preference pane.</source>
        <translation>Click the &lt;img style=&apos;vertical-align:bottom&apos; src=&apos;%1&apos; height=&apos;%2&apos;/&gt; lock icon to unlock the preference pane.</translation>
    </message>
    <message>
        <source>Sign in with your browser</source>
        <translation>Sign in with your browser</translation>
    </message>
    <message>
        <source>After allowing the extension, restart your Mac and the agent.</source>
        <translation>After allowing the extension, restart your Mac and the agent.</translation>
    </message>
    <message>
        <source>Cancel Anyway</source>
        <translation>Cancel Anyway</translation>
    </message>
    <message>
        <source>Restore Now</source>
        <translation>Restore Now</translation>
    </message>
    <message>
        <source>Follow these steps:</source>
        <translation>Follow these steps:</translation>
    </message>
    <message>
        <source>Click &lt;b&gt;Restore Now&lt;/b&gt; to start Apple Migration Assistant. All other apps will be closed.</source>
        <translation>Click &lt;b&gt;Restore Now&lt;/b&gt; to start Apple Migration Assistant. All other apps will be closed.</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Verify</translation>
    </message>
    <message>
        <source>The service cannot be activated. Reboot your device and try again. If the problem persists, contact &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/support&quot;&gt;Quorvane Technical Support&lt;/a&gt;.</source>
        <translation>The service cannot be activated. Reboot your device and try again. If the problem persists, contact &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/support&quot;&gt;Quorvane Technical Support&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>In the next step, your Mac will close all apps and start Apple Migration Assistant to restore system settings. Make sure you open &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/migration-assistant&quot;&gt;Apple Migration Assistant&lt;/a&gt; on this Mac at least once before.</source>
        <translation>In the next step, your Mac will close all apps and start Apple Migration Assistant to restore system settings. Make sure you open &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/migration-assistant&quot;&gt;Apple Migration Assistant&lt;/a&gt; on this Mac at least once before.</translation>
    </message>
    <message>
        <source>Restore later with Apple Migration Assistant.</source>
        <translation>Restore later with Apple Migration Assistant.</translation>
    </message>
    <message>
        <source>Cannot read the macOS version of this Mac, so the permissions the recovery tool needs cannot be checked. Contact &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/support&quot;&gt;Quorvane Technical Support&lt;/a&gt; for assistance.</source>
        <translation>Cannot read the macOS version of this Mac, so the permissions the recovery tool needs cannot be checked. Contact &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/support&quot;&gt;Quorvane Technical Support&lt;/a&gt; for assistance.</translation>
    </message>
</context>
</TS>
