<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>global</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>You don&apos;t have restore privileges. Contact the system administrator for assistance.</source>
        <translation>Sie haben keine Berechtigung zum Wiederherstellen. Wenden Sie sich an den Systemadministrator.</translation>
    </message>
    <message>
        <source>Open Command Prompt</source>
        <translation>Eingabeaufforderung öffnen</translation>
    </message>
    <message>
        <source>The user service is offline. Try again later.</source>
        <translation>Der Benutzerdienst ist offline. Versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>Shut down</source>
        <translation>Ausschalten</translation>
    </message>
    <message>
        <source>Device %1 is currently used by RAID %2. Remove the RAID settings and try again.</source>
        <translation>Das Gerät %1 wird derzeit von RAID %2 verwendet. Entfernen Sie die RAID-Einstellungen und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Cannot add the restoration task because the resource is locked by another task.</source>
        <translation>Die Wiederherstellungsaufgabe kann nicht hinzugefügt werden, da die Ressource von einer anderen Aufgabe gesperrt ist.</translation>
    </message>
    <message>
        <source>Restoring this version will take longer since it has been tiered to remote storage.</source>
        <translation>Die Wiederherstellung dieser Version dauert länger, da sie in einen Remote-Speicher ausgelagert wurde.</translation>
    </message>
    <message>
        <source>Recovery Tool</source>
        <translation>Recovery Tool</translation>
    </message>
    <message>
        <source>This username does not exist.</source>
        <translation>Dieser Benutzername existiert nicht.</translation>
    </message>
    <message>
        <source>Need help? Visit the &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/help&quot;&gt;online help&lt;/a&gt;.</source>
        <translation>Brauchen Sie Hilfe? Besuchen Sie die &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/help&quot;&gt;Online-Hilfe&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Select restore mode</source>
        <translation>Wiederherstellungsmodus auswählen</translation>
    </message>
    <message>
        <source>Restore volumes</source>
        <translation>Volumes wiederherstellen</translation>
    </message>
    <message>
        <source>System volume restore</source>
        <translation>Systemvolume-Wiederherstellung</translation>
    </message>
    <message>
        <source>Used space on target device:</source>
        <translation>Belegter Speicher auf dem Zielgerät:</translation>
    </message>
    <message>
        <source>Restores the boot configuration so that the device can start from the restored system volume.</source>
        <translation>Stellt die Startkonfiguration wieder her, damit das Gerät vom wiederhergestellten Systemvolume starten kann.</translation>
    </message>
    <message>
        <source>Restores the GRUB boot configuration so that the device can start from the restored system volume.</source>
        <translation>Stellt die GRUB-Startkonfiguration wieder her, damit das Gerät vom wiederhergestellten Systemvolume starten kann.</translation>
    </message>
    <message>
        <source>There are no backup versions available on this device.</source>
        <translation>Für dieses Gerät sind keine Backup-Versionen verfügbar.</translation>
    </message>
    <message>
        <source>The boot configuration cannot be updated for this Linux system.</source>
        <translation>Die Startkonfiguration kann für dieses Linux-System nicht aktualisiert werden.</translation>
    </message>
    <message>
        <source>Volumes on the target device.</source>
        <translation>Volumes auf dem Zielgerät.</translation>
    </message>
    <message>
        <source>The Corvessa Recovery Tool helps you restore your backed up documents, apps, user accounts, and settings using Apple Migration Assistant. Before you start, read &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/before-you-start&quot;&gt;Before You Start&lt;/a&gt;.</source>
        <translation>Mit dem Corvessa Recovery Tool können Sie Ihre gesicherten Dokumente, Apps, Benutzerkonten und Einstellungen mit dem Apple Migrationsassistenten wiederherstellen. Lesen Sie zuerst &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/before-you-start&quot;&gt;Vor dem Start&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>The system does not contain the GRUB for this platform. Refer to &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/grub&quot;&gt;this article&lt;/a&gt; for more information.</source>
        <translation>Das System enthält kein GRUB für diese Plattform. Weitere Informationen finden Sie in &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/grub&quot;&gt;diesem Artikel&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>The restoration encountered errors. Send the restoration log to technical support for assistance. For more information, refer to &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/send-logs&quot;&gt;this article&lt;/a&gt;.</source>
        <translation>Bei der Wiederherstellung sind Fehler aufgetreten. Senden Sie das Wiederherstellungsprotokoll an den technischen Support. Weitere Informationen finden Sie in &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/send-logs&quot;&gt;diesem Artikel&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Eintrag</translation>
    </message>
    <message>
        <source>The SSL certificate of the server is not reliable. We suggest using a legitimate certificate, such as the &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/ssl-certificate&quot;&gt;Let&apos;s Encrypt certificate&lt;/a&gt;.</source>
        <translation>Das SSL-Zertifikat des Servers ist nicht vertrauenswürdig. Wir empfehlen ein gültiges Zertifikat, etwa das &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/ssl-certificate&quot;&gt;Let&apos;s Encrypt-Zertifikat&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>There are not enough disks. You must have at least %1 disks.</source>
        <translation>Es sind nicht genügend Festplatten vorhanden. Sie benötigen mindestens %1 Festplatten.</translation>
    </message>
    <message>
        <source>Cannot write the disk. Replace the disk and try again.</source>
        <translation>Auf die Festplatte kann nicht geschrieben werden. Ersetzen Sie die Festplatte und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Incorrect password.</source>
        <translation>Falsches Kennwort.</translation>
    </message>
    <message>
        <source>The SSL certificate of the server is not reliable. We suggest using a legitimate certificate, such as the Let&apos;s Encrypt certificate (https://help.quorvane.com/corvessa/recovery/ssl-certificate).</source>
        <translation>Das SSL-Zertifikat des Servers ist nicht vertrauenswürdig. Wir empfehlen ein gültiges Zertifikat, etwa das Let&apos;s Encrypt-Zertifikat (https://help.quorvane.com/corvessa/recovery/ssl-certificate).</translation>
    </message>
    <message>
        <source>Incorrect username or password.</source>
        <translation>Falscher Benutzername oder falsches Kennwort.</translation>
    </message>
    <message>
        <source>The restored system uses an MBR partition table and may not boot on this device. For more information, refer to (https://help.quorvane.com/corvessa/recovery/mbr-boot).</source>
        <translation>Das wiederhergestellte System verwendet eine MBR-Partitionstabelle und startet auf diesem Gerät möglicherweise nicht. Weitere Informationen finden Sie unter (https://help.quorvane.com/corvessa/recovery/mbr-boot).</translation>
    </message>
    <message>
        <source>Privacy Statement</source>
        <translation>Datenschutzerklärung</translation>
    </message>
    <message>
        <source>Internal Disk</source>
        <translation>Interne Festplatte</translation>
    </message>
    <message>
        <source>Follow &lt;a style=&quot;color:%1; text-decoration:%2;&quot; href=&quot;https://help.quorvane.com/corvessa/recovery/security-policy&quot;&gt;these instructions&lt;/a&gt; to allow kernel extensions.</source>
        <translation>Folgen Sie &lt;a style=&quot;color:%1; text-decoration:%2;&quot; href=&quot;https://help.quorvane.com/corvessa/recovery/security-policy&quot;&gt;diesen Anweisungen&lt;/a&gt;, um Kernel-Erweiterungen zu erlauben.</translation>
    </message>
    <message>
        <source>Load the storage drivers this Linux device needs to detect its disks.</source>
        <translation>Laden Sie die Speichertreiber, die dieses Linux-Gerät zum Erkennen seiner Festplatten benötigt.</translation>
    </message>
    <message>
        <source>Loaded drivers</source>
        <translation>Geladene Treiber</translation>
    </message>
    <message>
        <source>I understand that if I cancel the restoration process now, I cannot return my device to its pre-restoration state.</source>
        <translation>Mir ist bewusst, dass ich mein Gerät nicht in den Zustand vor der Wiederherstellung zurückversetzen kann, wenn ich die Wiederherstellung jetzt abbreche.</translation>
    </message>
    <message>
        <source>I understand that if I cancel the restoration process now, I cannot return my Mac to its pre-restoration state.</source>
        <translation>Mir ist bewusst, dass ich meinen Mac nicht in den Zustand vor der Wiederherstellung zurückversetzen kann, wenn ich die Wiederherstellung jetzt abbreche.</translation>
    </message>
    <message>
        <source>Are you sure you want to shut down this device?</source>
        <translation>Möchten Sie dieses Gerät wirklich ausschalten?</translation>
    </message>
    <message>
        <source>Retrieving device registration information...</source>
        <translation>Registrierungsinformationen des Geräts werden abgerufen...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Check complete.&lt;/b&gt; All permissions are in place.</source>
        <translation>&lt;b&gt;Prüfung abgeschlossen.&lt;/b&gt; Alle Berechtigungen sind vorhanden.</translation>
    </message>
    <message>
        <source>Your disk space is low. Make sure there is enough space on your Mac to perform the restoration. Refer to &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/disk-space&quot;&gt;this article&lt;/a&gt; for more information.</source>
        <translation>Ihr Speicherplatz wird knapp. Stellen Sie sicher, dass auf Ihrem Mac genügend Speicherplatz für die Wiederherstellung vorhanden ist. Weitere Informationen finden Sie in &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/disk-space&quot;&gt;diesem Artikel&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>An SSL error occurred while connecting to the server.</source>
        <translation>Beim Verbinden mit dem Server ist ein SSL-Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>A secure token is required to restore the system volume on this Mac.</source>
        <translation>Zum Wiederherstellen des Systemvolumes auf diesem Mac ist ein Secure Token erforderlich.</translation>
    </message>
    <message>
        <source>The restoration is complete, but the Boot Configuration Data update was unsuccessful.</source>
        <translation>Die Wiederherstellung ist abgeschlossen, aber die Startkonfigurationsdaten konnten nicht aktualisiert werden.</translation>
    </message>
    <message>
        <source>Your server needs to be updated. Go to KRT &gt; Infrastructure or contact the administrator for assistance.</source>
        <translation>Ihr Server muss aktualisiert werden. Gehen Sie zu KRT &gt; Infrastruktur oder wenden Sie sich an den Administrator.</translation>
    </message>
    <message>
        <source>The server&apos;s host name does not match its SSL certificate.</source>
        <translation>Der Hostname des Servers stimmt nicht mit seinem SSL-Zertifikat überein.</translation>
    </message>
    <message>
        <source>Unable to connect</source>
        <translation>Verbindung nicht möglich</translation>
    </message>
    <message>
        <source>Updating the initial RAM file system...</source>
        <translation>Das anfängliche RAM-Dateisystem wird aktualisiert...</translation>
    </message>
    <message>
        <source>Version creation time</source>
        <translation>Erstellungszeit der Version</translation>
    </message>
    <message>
        <source>Volume group</source>
        <translation>Volumegruppe</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <translation>Warten...</translation>
    </message>
    <message>
        <source>We&apos;ve opened a new browser tab for you to sign in. Then, we will guide you to the next step.</source>
        <translation>Wir haben einen neuen Browser-Tab geöffnet, in dem Sie sich anmelden können. Anschließend führen wir Sie zum nächsten Schritt.</translation>
    </message>
    <message>
        <source>Select the source workload</source>
        <translation>Quell-Workload auswählen</translation>
    </message>
    <message>
        <source>The user account has been deactivated. Contact your system administrator for further assistance, and try again after rebooting your device.</source>
        <translation>Das Benutzerkonto wurde deaktiviert. Wenden Sie sich an Ihren Systemadministrator und versuchen Sie es nach einem Neustart des Geräts erneut.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Authentication timed out.&lt;/b&gt; Sign in again to continue.</source>
        <translation>&lt;b&gt;Zeitüberschreitung bei der Authentifizierung.&lt;/b&gt; Melden Sie sich erneut an, um fortzufahren.</translation>
    </message>
    <message>
        <source>Cannot open the backup image.</source>
        <translation>Das Backup-Image kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>There is no available space on your disks to create EFI partitions. Make sure there is at least 100 MB on the local disk, and restore your device again.</source>
        <translation>Auf Ihren Festplatten ist kein Speicherplatz zum Erstellen von EFI-Partitionen verfügbar. Stellen Sie sicher, dass auf der lokalen Festplatte mindestens 100 MB frei sind, und stellen Sie Ihr Gerät erneut wieder her.</translation>
    </message>
    <message>
        <source>Cannot find disk %1.</source>
        <translation>Festplatte %1 wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Cannot connect to the server. Check your Internet connection and try again.</source>
        <translation>Keine Verbindung zum Server möglich. Überprüfen Sie Ihre Internetverbindung und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>This IP address is not allowed to connect to the server.</source>
        <translation>Diese IP-Adresse darf keine Verbindung zum Server herstellen.</translation>
    </message>
    <message>
        <source>The custom volume mapping is invalid.</source>
        <translation>Die benutzerdefinierte Volume-Zuordnung ist ungültig.</translation>
    </message>
    <message>
        <source>Insufficient number of disks. You must have at least %1 disks and %2 bytes for the sector size.</source>
        <translation>Nicht genügend Festplatten. Sie benötigen mindestens %1 Festplatten und %2 Bytes als Sektorgröße.</translation>
    </message>
    <message>
        <source>Cannot restore Disk %1 due to insufficient storage space (required space: %2). Replace the disk or install drivers, and try again.</source>
        <translation>Festplatte %1 kann wegen unzureichenden Speicherplatzes nicht wiederhergestellt werden (benötigter Speicherplatz: %2). Ersetzen Sie die Festplatte oder installieren Sie Treiber und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Cannot restore Disk %1 due to insufficient storage space (required space: %2, sector size: %3). Replace the disk or install drivers, and try again.</source>
        <translation>Festplatte %1 kann wegen unzureichenden Speicherplatzes nicht wiederhergestellt werden (benötigter Speicherplatz: %2, Sektorgröße: %3). Ersetzen Sie die Festplatte oder installieren Sie Treiber und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>An unknown internal error occurred.</source>
        <translation>Ein unbekannter interner Fehler ist aufgetreten.</translation>
    </message>
    <message>
        <source>Invalid one-time password.</source>
        <translation>Ungültiges Einmalkennwort.</translation>
    </message>
    <message>
        <source>Cannot read the disk. Replace the disk and try again.</source>
        <translation>Die Festplatte kann nicht gelesen werden. Ersetzen Sie die Festplatte und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>You have reached the maximum number of attempts. Try again later.</source>
        <translation>Sie haben die maximale Anzahl an Versuchen erreicht. Versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>No target database was found.</source>
        <translation>Es wurde keine Zieldatenbank gefunden.</translation>
    </message>
    <message>
        <source>Cannot create the restoration task.</source>
        <translation>Die Wiederherstellungsaufgabe kann nicht erstellt werden.</translation>
    </message>
    <message>
        <source>The restoration task is unavailable because it has been completed, canceled, or has encountered errors.</source>
        <translation>Die Wiederherstellungsaufgabe ist nicht verfügbar, da sie abgeschlossen, abgebrochen oder mit Fehlern beendet wurde.</translation>
    </message>
    <message>
        <source>Your restoration service is still preparing. Try again later.</source>
        <translation>Ihr Wiederherstellungsdienst wird noch vorbereitet. Versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>The SSL certificate of the server has changed.</source>
        <translation>Das SSL-Zertifikat des Servers hat sich geändert.</translation>
    </message>
    <message>
        <source>SSL certificate verification failed.</source>
        <translation>Die Überprüfung des SSL-Zertifikats ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>A system error occurred.</source>
        <translation>Ein Systemfehler ist aufgetreten.</translation>
    </message>
    <message>
        <source>There is not enough space on the server.</source>
        <translation>Auf dem Server ist nicht genügend Speicherplatz vorhanden.</translation>
    </message>
    <message>
        <source>A user error occurred.</source>
        <translation>Ein Benutzerfehler ist aufgetreten.</translation>
    </message>
    <message>
        <source>This user account is disabled.</source>
        <translation>Dieses Benutzerkonto ist deaktiviert.</translation>
    </message>
    <message>
        <source>This user account has expired.</source>
        <translation>Dieses Benutzerkonto ist abgelaufen.</translation>
    </message>
    <message>
        <source>The user token is missing. Sign in again.</source>
        <translation>Das Benutzertoken fehlt. Melden Sie sich erneut an.</translation>
    </message>
    <message>
        <source>The username has been changed. Sign in again.</source>
        <translation>Der Benutzername wurde geändert. Melden Sie sich erneut an.</translation>
    </message>
    <message>
        <source>The server version is too low.</source>
        <translation>Die Serverversion ist zu alt.</translation>
    </message>
    <message>
        <source>Cannot set up the LVM because there are missing disks (%1). Make sure you have the correct number of LVM physical volumes, reboot the device, and try again.</source>
        <translation>Das LVM kann nicht eingerichtet werden, da Festplatten fehlen (%1). Stellen Sie sicher, dass die richtige Anzahl physischer LVM-Volumes vorhanden ist, starten Sie das Gerät neu und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>There is not enough space to extend the partition.</source>
        <translation>Es ist nicht genügend Speicherplatz zum Erweitern der Partition vorhanden.</translation>
    </message>
    <message>
        <source>The custom partition mapping is invalid.</source>
        <translation>Die benutzerdefinierte Partitionszuordnung ist ungültig.</translation>
    </message>
    <message>
        <source>An MBR disk cannot hold partitions larger than 2 TB.</source>
        <translation>Eine MBR-Festplatte kann keine Partitionen über 2 TB enthalten.</translation>
    </message>
    <message>
        <source>The selected volumes cannot be automatically mapped because there is not enough space on the target device. Click &lt;b&gt;OK&lt;/b&gt; to customize disk mapping or click &lt;b&gt;Cancel&lt;/b&gt; to deselect this volume.</source>
        <translation>Die ausgewählten Volumes können nicht automatisch zugeordnet werden, da auf dem Zielgerät nicht genügend Speicherplatz vorhanden ist. Klicken Sie auf &lt;b&gt;OK&lt;/b&gt;, um die Festplattenzuordnung anzupassen, oder auf &lt;b&gt;Abbrechen&lt;/b&gt;, um die Auswahl dieses Volumes aufzuheben.</translation>
    </message>
    <message>
        <source>An MBR disk can hold at most four primary partitions.</source>
        <translation>Eine MBR-Festplatte kann höchstens vier primäre Partitionen enthalten.</translation>
    </message>
    <message>
        <source>The system drive cannot be placed in an extended partition.</source>
        <translation>Das Systemlaufwerk kann nicht in einer erweiterten Partition liegen.</translation>
    </message>
    <message>
        <source>Partitions cannot be mapped to a disk with a different sector size.</source>
        <translation>Partitionen können keiner Festplatte mit einer anderen Sektorgröße zugeordnet werden.</translation>
    </message>
    <message>
        <source>The system drive cannot be restored to a storage space.</source>
        <translation>Das Systemlaufwerk kann nicht in einem Speicherplatz wiederhergestellt werden.</translation>
    </message>
    <message>
        <source>Finish time:</source>
        <translation>Endzeit:</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Einträge</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>Keine Daten</translation>
    </message>
    <message>
        <source>This option does not apply to the system volume. If the system volume is selected for restoration, it will be replaced.</source>
        <translation>Diese Option gilt nicht für das Systemvolume. Wenn das Systemvolume zur Wiederherstellung ausgewählt ist, wird es ersetzt.</translation>
    </message>
    <message>
        <source>Network settings</source>
        <translation>Netzwerkeinstellungen</translation>
    </message>
    <message>
        <source>Enter an IP address</source>
        <translation>IP-Adresse eingeben</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>Nutzungsbedingungen</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Select a version</source>
        <translation>Version auswählen</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the restoration of this device?</source>
        <translation>Möchten Sie die Wiederherstellung dieses Geräts wirklich abbrechen?</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the restoration?</source>
        <translation>Möchten Sie die Wiederherstellung wirklich abbrechen?</translation>
    </message>
    <message>
        <source>Are you sure you want to restart this device?</source>
        <translation>Möchten Sie dieses Gerät wirklich neu starten?</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Verbindung wird hergestellt...</translation>
    </message>
    <message>
        <source>Installing drivers...</source>
        <translation>Treiber werden installiert...</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Wird geladen...</translation>
    </message>
    <message>
        <source>Locking settings...</source>
        <translation>Einstellungen werden gesperrt...</translation>
    </message>
    <message>
        <source>Not enough container space</source>
        <translation>Nicht genügend Speicherplatz im Container</translation>
    </message>
    <message>
        <source>The restoration was canceled.</source>
        <translation>Die Wiederherstellung wurde abgebrochen.</translation>
    </message>
    <message>
        <source>The device was successfully restored.</source>
        <translation>Das Gerät wurde erfolgreich wiederhergestellt.</translation>
    </message>
    <message>
        <source>Retrieving previous versions...</source>
        <translation>Frühere Versionen werden abgerufen...</translation>
    </message>
    <message>
        <source>Retrieving task version information…</source>
        <translation>Versionsinformationen der Aufgabe werden abgerufen…</translation>
    </message>
    <message>
        <source>The certificate is for %2, not %1. Enter %2 instead of the IP address.</source>
        <translation>Das Zertifikat gilt für %2, nicht für %1. Geben Sie %2 anstelle der IP-Adresse ein.</translation>
    </message>
    <message>
        <source>Existing data on the target volumes will be overwritten.</source>
        <translation>Vorhandene Daten auf den Zielvolumes werden überschrieben.</translation>
    </message>
    <message>
        <source>Are you sure you want to restore this device?</source>
        <translation>Möchten Sie dieses Gerät wirklich wiederherstellen?</translation>
    </message>
    <message>
        <source>Are you sure you want to restore?</source>
        <translation>Möchten Sie die Wiederherstellung wirklich durchführen?</translation>
    </message>
    <message>
        <source>This backup version can only be restored via the Dunhollow for Business Recovery Wizard.</source>
        <translation>Diese Backup-Version kann nur mit dem Dunhollow for Business Recovery Wizard wiederhergestellt werden.</translation>
    </message>
    <message>
        <source>Kernel extension currently in use. Make sure there are no ongoing backups or restores and try again.</source>
        <translation>Die Kernel-Erweiterung wird gerade verwendet. Stellen Sie sicher, dass keine Backups oder Wiederherstellungen laufen, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Device not found.</source>
        <translation>Gerät nicht gefunden.</translation>
    </message>
    <message>
        <source>The remote storage catalog has been reassigned to another backup server.</source>
        <translation>Der Katalog des Remote-Speichers wurde einem anderen Backup-Server zugewiesen.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Verlassen</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Choose a local container for each backed-up volume. &lt;b&gt;Existing volumes&lt;/b&gt; on the target can be replaced or kept.</source>
        <translation>Wählen Sie für jedes gesicherte Volume einen lokalen Container. &lt;b&gt;Vorhandene Volumes&lt;/b&gt; auf dem Ziel können ersetzt oder beibehalten werden.</translation>
    </message>
    <message>
        <source>Account:</source>
        <translation>Konto:</translation>
    </message>
    <message>
        <source>Restoration canceled at %1</source>
        <translation>Wiederherstellung abgebrochen um %1</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>IP address:</source>
        <translation>IP-Adresse:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Kennwort:</translation>
    </message>
    <message>
        <source>Restore status</source>
        <translation>Wiederherstellungsstatus</translation>
    </message>
    <message>
        <source>Couldn&apos;t connect to the server. Make sure the information is correct and your Internet connection is stable.</source>
        <translation>Keine Verbindung zum Server möglich. Stellen Sie sicher, dass die Angaben korrekt sind und Ihre Internetverbindung stabil ist.</translation>
    </message>
    <message>
        <source>Cancel restoration</source>
        <translation>Wiederherstellung abbrechen</translation>
    </message>
    <message>
        <source>Restoration complete</source>
        <translation>Wiederherstellung abgeschlossen</translation>
    </message>
    <message>
        <source>Unknown partition</source>
        <translation>Unbekannte Partition</translation>
    </message>
    <message>
        <source>The certificate of this server has changed since your last connection.</source>
        <translation>Das Zertifikat dieses Servers hat sich seit Ihrer letzten Verbindung geändert.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Load drivers&lt;/b&gt;&lt;br&gt;Select the folder that holds the drivers for your storage controller.</source>
        <translation>&lt;b&gt;Treiber laden&lt;/b&gt;&lt;br&gt;Wählen Sie den Ordner mit den Treibern für Ihren Speichercontroller.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Drivers&lt;/b&gt;&lt;br&gt;The drivers below are loaded on this device.</source>
        <translation>&lt;b&gt;Treiber&lt;/b&gt;&lt;br&gt;Die folgenden Treiber sind auf diesem Gerät geladen.</translation>
    </message>
    <message>
        <source>Corvessa Cloud</source>
        <translation>Corvessa Cloud</translation>
    </message>
    <message>
        <source>To be restored partition</source>
        <translation>Wiederherzustellende Partition</translation>
    </message>
    <message>
        <source>&lt;span style=&quot;color:%1;&quot;&gt;Note&lt;/span&gt;: Refer to &lt;a style=&quot;color:%2; text-decoration:%3;&quot; href=&quot;https://help.quorvane.com/corvessa/recovery/install-agent-mac&quot;&gt;Install agents on Mac&lt;/a&gt; for more information.</source>
        <translation>&lt;span style=&quot;color:%1;&quot;&gt;Hinweis&lt;/span&gt;: Weitere Informationen finden Sie unter &lt;a style=&quot;color:%2; text-decoration:%3;&quot; href=&quot;https://help.quorvane.com/corvessa/recovery/install-agent-mac&quot;&gt;Agents auf dem Mac installieren&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>There is no available space on your disks to create a BIOS boot partition.</source>
        <translation>Auf Ihren Festplatten ist kein Speicherplatz zum Erstellen einer BIOS-Startpartition verfügbar.</translation>
    </message>
    <message>
        <source>Create a new volume if the volume already exists on the restore destination</source>
        <translation>Neues Volume erstellen, wenn das Volume am Wiederherstellungsziel bereits existiert</translation>
    </message>
    <message>
        <source>BIOS boot partition</source>
        <translation>BIOS-Startpartition</translation>
    </message>
    <message>
        <source>archived</source>
        <translation>archiviert</translation>
    </message>
    <message>
        <source>Custom volume restore</source>
        <translation>Benutzerdefinierte Volume-Wiederherstellung</translation>
    </message>
    <message>
        <source>Are you sure you want to start the restoration?</source>
        <translation>Möchten Sie die Wiederherstellung wirklich starten?</translation>
    </message>
    <message>
        <source>This backup version cannot be restored.</source>
        <translation>Diese Backup-Version kann nicht wiederhergestellt werden.</translation>
    </message>
    <message>
        <source>Error on server [%1]: %2</source>
        <translation>Fehler auf dem Server [%1]: %2</translation>
    </message>
    <message>
        <source>Cannot connect to the management server. Make sure the address is correct and try again.</source>
        <translation>Keine Verbindung zum Verwaltungsserver möglich. Stellen Sie sicher, dass die Adresse korrekt ist, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Cannot connect to the backup server (%1). Make sure the information is correct and try again.</source>
        <translation>Keine Verbindung zum Backup-Server (%1) möglich. Stellen Sie sicher, dass die Angaben korrekt sind, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>This backup server is under management. Sign in to the management server to connect.</source>
        <translation>Dieser Backup-Server wird zentral verwaltet. Melden Sie sich beim Verwaltungsserver an, um eine Verbindung herzustellen.</translation>
    </message>
    <message>
        <source>Restore from</source>
        <translation>Wiederherstellen von</translation>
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
        <translation>Amazon S3 Region China</translation>
    </message>
    <message>
        <source>Certificate expired.</source>
        <translation>Zertifikat abgelaufen.</translation>
    </message>
    <message>
        <source>Couldn&apos;t connect to the backup server.</source>
        <translation>Keine Verbindung zum Backup-Server möglich.</translation>
    </message>
    <message>
        <source>Invalid backup version format.</source>
        <translation>Ungültiges Format der Backup-Version.</translation>
    </message>
    <message>
        <source>Metadata is missing from this backup version.</source>
        <translation>In dieser Backup-Version fehlen Metadaten.</translation>
    </message>
    <message>
        <source>Your Corvessa Recovery Tool needs to be updated to restore this backup version.</source>
        <translation>Ihr Corvessa Recovery Tool muss aktualisiert werden, um diese Backup-Version wiederherzustellen.</translation>
    </message>
    <message>
        <source>Retrieve the backup information from your Nimbra cloud service.</source>
        <translation>Rufen Sie die Backup-Informationen von Ihrem Nimbra-Clouddienst ab.</translation>
    </message>
    <message>
        <source>Device successfully restored at %1</source>
        <translation>Gerät erfolgreich wiederhergestellt um %1</translation>
    </message>
    <message>
        <source>Source device name</source>
        <translation>Name des Quellgeräts</translation>
    </message>
    <message>
        <source>Incorrect account or password. Make sure the information is correct and try again.</source>
        <translation>Falsches Konto oder Kennwort. Stellen Sie sicher, dass die Angaben korrekt sind, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Existing partition</source>
        <translation>Vorhandene Partition</translation>
    </message>
    <message>
        <source>Unallocated space</source>
        <translation>Nicht zugeordneter Speicherplatz</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>Container Disk%1</source>
        <translation>Container Disk%1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Set a secure token&lt;/b&gt; for this account so that the system volume can be restored.</source>
        <translation>&lt;b&gt;Legen Sie ein Secure Token&lt;/b&gt; für dieses Konto fest, damit das Systemvolume wiederhergestellt werden kann.</translation>
    </message>
    <message>
        <source>Retrieve the backup information from your Quorvane Corvessa appliance.</source>
        <translation>Rufen Sie die Backup-Informationen von Ihrer Quorvane Corvessa Appliance ab.</translation>
    </message>
    <message>
        <source>Sign in to Corvessa Manager to proceed.</source>
        <translation>Melden Sie sich bei Corvessa Manager an, um fortzufahren.</translation>
    </message>
    <message>
        <source>Connect to Corvessa Manager</source>
        <translation>Mit Corvessa Manager verbinden</translation>
    </message>
    <message>
        <source>Corvessa Manager</source>
        <translation>Corvessa Manager</translation>
    </message>
    <message>
        <source>The backed-up volumes are mapped to the local containers &lt;b&gt;automatically&lt;/b&gt;. Review the mapping before you continue.</source>
        <translation>Die gesicherten Volumes werden den lokalen Containern &lt;b&gt;automatisch&lt;/b&gt; zugeordnet. Überprüfen Sie die Zuordnung, bevor Sie fortfahren.</translation>
    </message>
    <message>
        <source>The current account is unavailable. Sign out and sign in again.</source>
        <translation>Das aktuelle Konto ist nicht verfügbar. Melden Sie sich ab und erneut an.</translation>
    </message>
    <message>
        <source>You do not have permission to access the shared folder of this package.</source>
        <translation>Sie haben keine Berechtigung für den freigegebenen Ordner dieses Pakets.</translation>
    </message>
    <message>
        <source>You do not have the privileges to perform this action.</source>
        <translation>Sie haben keine Berechtigung, diese Aktion auszuführen.</translation>
    </message>
    <message>
        <source>Unable to delete this volume because it is currently used by Corvessa.</source>
        <translation>Dieses Volume kann nicht gelöscht werden, da es derzeit von Corvessa verwendet wird.</translation>
    </message>
    <message>
        <source>Unable to delete this volume because it is currently used by Corvessa Vault.</source>
        <translation>Dieses Volume kann nicht gelöscht werden, da es derzeit von Corvessa Vault verwendet wird.</translation>
    </message>
    <message>
        <source>I understand that once the Corvessa Recovery Tool begins the restoration process, it cannot be undone. Any existing data on my volume will be replaced.</source>
        <translation>Mir ist bewusst, dass die Wiederherstellung nicht rückgängig gemacht werden kann, sobald das Corvessa Recovery Tool sie gestartet hat. Alle vorhandenen Daten auf meinem Volume werden ersetzt.</translation>
    </message>
    <message>
        <source>Corvessa Recovery</source>
        <translation>Corvessa Recovery</translation>
    </message>
    <message>
        <source>To provide full protection for Macs running macOS 13 or above, allow Full Disk Access for the Corvessa agent.</source>
        <translation>Erlauben Sie dem Corvessa-Agent den Festplattenvollzugriff, um Macs mit macOS 13 oder neuer vollständig zu schützen.</translation>
    </message>
    <message>
        <source>Allow kernel extensions for the Corvessa agent.</source>
        <translation>Erlauben Sie Kernel-Erweiterungen für den Corvessa-Agent.</translation>
    </message>
    <message>
        <source>&lt;span style=&quot;color:%1;&quot;&gt;Note&lt;/span&gt;: A secure token is required. Refer to &lt;a style=&quot;color:%2; text-decoration:%3;&quot; href=&quot;https://help.quorvane.com/corvessa/recovery/secure-token&quot;&gt;Set a secure token&lt;/a&gt; for more information.</source>
        <translation>&lt;span style=&quot;color:%1;&quot;&gt;Hinweis&lt;/span&gt;: Ein Secure Token ist erforderlich. Weitere Informationen finden Sie unter &lt;a style=&quot;color:%2; text-decoration:%3;&quot; href=&quot;https://help.quorvane.com/corvessa/recovery/secure-token&quot;&gt;Secure Token festlegen&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Selected volumes that will be restored to the target device.</source>
        <translation>Ausgewählte Volumes, die auf dem Zielgerät wiederhergestellt werden.</translation>
    </message>
    <message>
        <source>Follow the steps in the wizard to provide the necessary permissions for the agent.</source>
        <translation>Folgen Sie den Schritten des Assistenten, um dem Agent die nötigen Berechtigungen zu erteilen.</translation>
    </message>
    <message>
        <source>Search source workloads</source>
        <translation>Quell-Workloads durchsuchen</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Source Workload Name</source>
        <translation>Name des Quell-Workloads</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>This backup version contains no disks.</source>
        <translation>Diese Backup-Version enthält keine Festplatten.</translation>
    </message>
    <message>
        <source>The current version of the Corvessa Recovery Tool is outdated. Update to the latest version.</source>
        <translation>Die aktuelle Version des Corvessa Recovery Tool ist veraltet. Aktualisieren Sie auf die neueste Version.</translation>
    </message>
    <message>
        <source>The Corvessa Recovery Tool allows you to easily restore an entire device and get it up and running again.</source>
        <translation>Mit dem Corvessa Recovery Tool können Sie ganz einfach ein gesamtes Gerät wiederherstellen und wieder in Betrieb nehmen.</translation>
    </message>
    <message>
        <source>The data from the selected version is currently being rotated. Try again later or choose another version for restoration.</source>
        <translation>Die Daten der ausgewählten Version werden gerade rotiert. Versuchen Sie es später erneut oder wählen Sie eine andere Version für die Wiederherstellung.</translation>
    </message>
    <message>
        <source>Learn more about &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/recovery-tool&quot;&gt;the Corvessa Recovery Tool&lt;/a&gt;.</source>
        <translation>Weitere Informationen zum &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/recovery-tool&quot;&gt;Corvessa Recovery Tool&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>We recommend configuring a &lt;b&gt;trusted SSL certificate&lt;/b&gt; on your server.</source>
        <translation>Wir empfehlen, auf Ihrem Server ein &lt;b&gt;vertrauenswürdiges SSL-Zertifikat&lt;/b&gt; einzurichten.</translation>
    </message>
    <message>
        <source>Expiration: %1</source>
        <translation>Ablauf: %1</translation>
    </message>
    <message>
        <source>Issued by: %1</source>
        <translation>Ausgestellt von: %1</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>Name: %1</translation>
    </message>
    <message>
        <source>Confirm the following certificate to secure your connection.</source>
        <translation>Bestätigen Sie das folgende Zertifikat, um Ihre Verbindung zu sichern.</translation>
    </message>
    <message>
        <source>Certificate information</source>
        <translation>Zertifikatinformationen</translation>
    </message>
    <message>
        <source>Your connection is not secure</source>
        <translation>Ihre Verbindung ist nicht sicher</translation>
    </message>
    <message>
        <source>The restored system uses an EFI system partition that may not boot on this device.</source>
        <translation>Das wiederhergestellte System verwendet eine EFI-Systempartition, von der dieses Gerät möglicherweise nicht starten kann.</translation>
    </message>
    <message>
        <source>The restored 32-bit Windows 7 system may not boot in UEFI mode.</source>
        <translation>Das wiederhergestellte 32-Bit-System Windows 7 startet im UEFI-Modus möglicherweise nicht.</translation>
    </message>
    <message>
        <source>Alternate DNS server</source>
        <translation>Alternativer DNS-Server</translation>
    </message>
    <message>
        <source>Obtain DNS server address automatically</source>
        <translation>DNS-Serveradresse automatisch beziehen</translation>
    </message>
    <message>
        <source>Use the following DNS server addresses</source>
        <translation>Folgende DNS-Serveradressen verwenden</translation>
    </message>
    <message>
        <source>Default gateway</source>
        <translation>Standardgateway</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP-Adresse</translation>
    </message>
    <message>
        <source>Obtain an IP address automatically</source>
        <translation>IP-Adresse automatisch beziehen</translation>
    </message>
    <message>
        <source>Use the following IP address</source>
        <translation>Folgende IP-Adresse verwenden</translation>
    </message>
    <message>
        <source>Preferred DNS server</source>
        <translation>Bevorzugter DNS-Server</translation>
    </message>
    <message>
        <source>Subnet mask</source>
        <translation>Subnetzmaske</translation>
    </message>
    <message>
        <source>No available data.</source>
        <translation>Keine Daten verfügbar.</translation>
    </message>
    <message>
        <source>No available backup version for the selected restore mode.</source>
        <translation>Für den ausgewählten Wiederherstellungsmodus ist keine Backup-Version verfügbar.</translation>
    </message>
    <message>
        <source>No drivers are loaded.</source>
        <translation>Es sind keine Treiber geladen.</translation>
    </message>
    <message>
        <source>No drivers</source>
        <translation>Keine Treiber</translation>
    </message>
    <message>
        <source>No network connection is available. Check your network settings.</source>
        <translation>Keine Netzwerkverbindung verfügbar. Überprüfen Sie Ihre Netzwerkeinstellungen.</translation>
    </message>
    <message>
        <source>You do not have permission to access this task.</source>
        <translation>Sie haben keine Berechtigung für diese Aufgabe.</translation>
    </message>
    <message>
        <source>Still having problems? &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/contact&quot;&gt;Contact technical support&lt;/a&gt;.</source>
        <translation>Weiterhin Probleme? &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/contact&quot;&gt;Technischen Support kontaktieren&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>EFI system partition</source>
        <translation>EFI-Systempartition</translation>
    </message>
    <message>
        <source>Existing</source>
        <translation>Vorhanden</translation>
    </message>
    <message>
        <source>Microsoft reserved partition</source>
        <translation>Reservierte Microsoft-Partition</translation>
    </message>
    <message>
        <source>Recovery partition</source>
        <translation>Wiederherstellungspartition</translation>
    </message>
    <message>
        <source>To be restored</source>
        <translation>Wird wiederhergestellt</translation>
    </message>
    <message>
        <source>Unallocated</source>
        <translation>Nicht zugeordnet</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Total remaining time</source>
        <translation>Verbleibende Gesamtzeit</translation>
    </message>
    <message>
        <source>Restored from</source>
        <translation>Wiederhergestellt von</translation>
    </message>
    <message>
        <source>Source device</source>
        <translation>Quellgerät</translation>
    </message>
    <message>
        <source>Start time:</source>
        <translation>Startzeit:</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Abgeschlossen</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Restoring... (%1%)</source>
        <translation>Wiederherstellung... (%1%)</translation>
    </message>
    <message>
        <source>Trying to resume...</source>
        <translation>Fortsetzungsversuch...</translation>
    </message>
    <message>
        <source>Entire device restore</source>
        <translation>Wiederherstellung des gesamten Geräts</translation>
    </message>
    <message>
        <source>Custom volume restore mode</source>
        <translation>Modus für benutzerdefinierte Volume-Wiederherstellung</translation>
    </message>
    <message>
        <source>Restore data volume</source>
        <translation>Datenvolume wiederherstellen</translation>
    </message>
    <message>
        <source>Restore mode</source>
        <translation>Wiederherstellungsmodus</translation>
    </message>
    <message>
        <source>System volume restore mode</source>
        <translation>Modus für Systemvolume-Wiederherstellung</translation>
    </message>
    <message>
        <source>Disk mapping of the target device:</source>
        <translation>Festplattenzuordnung des Zielgeräts:</translation>
    </message>
    <message>
        <source>Restoration summary</source>
        <translation>Zusammenfassung der Wiederherstellung</translation>
    </message>
    <message>
        <source>System volume backup</source>
        <translation>Systemvolume-Backup</translation>
    </message>
    <message>
        <source>Restore the system volume of the backed-up device.</source>
        <translation>Das Systemvolume des gesicherten Geräts wiederherstellen.</translation>
    </message>
    <message>
        <source>Device name / IP address</source>
        <translation>Gerätename / IP-Adresse</translation>
    </message>
    <message>
        <source>Last Backup Time</source>
        <translation>Letzte Backup-Zeit</translation>
    </message>
    <message>
        <source>Task Name</source>
        <translation>Aufgabenname</translation>
    </message>
    <message>
        <source>Testing device</source>
        <translation>Gerät wird getestet</translation>
    </message>
    <message>
        <source>Restore other volumes</source>
        <translation>Andere Volumes wiederherstellen</translation>
    </message>
    <message>
        <source>Volume Mapping</source>
        <translation>Volume-Zuordnung</translation>
    </message>
    <message>
        <source>Restore system volume</source>
        <translation>Systemvolume wiederherstellen</translation>
    </message>
    <message>
        <source>Registration code</source>
        <translation>Registrierungscode</translation>
    </message>
    <message>
        <source>Register device</source>
        <translation>Gerät registrieren</translation>
    </message>
    <message>
        <source>Registration link</source>
        <translation>Registrierungslink</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Willkommen</translation>
    </message>
    <message>
        <source>Physical volumes cannot be selected separately.</source>
        <translation>Physische Volumes können nicht einzeln ausgewählt werden.</translation>
    </message>
    <message>
        <source>The volume that holds the operating system.</source>
        <translation>Das Volume, auf dem sich das Betriebssystem befindet.</translation>
    </message>
    <message>
        <source>The partition that holds the Linux operating system.</source>
        <translation>Die Partition, auf der sich das Linux-Betriebssystem befindet.</translation>
    </message>
    <message>
        <source>Space on the disk that no partition uses.</source>
        <translation>Speicherplatz auf der Festplatte, der von keiner Partition belegt wird.</translation>
    </message>
    <message>
        <source>A partition whose type cannot be identified.</source>
        <translation>Eine Partition, deren Typ nicht erkannt werden kann.</translation>
    </message>
    <message>
        <source>This backup version is not bootable.</source>
        <translation>Diese Backup-Version ist nicht startfähig.</translation>
    </message>
    <message>
        <source>Keep the recovery tool open until the restoration is complete.</source>
        <translation>Lassen Sie das Wiederherstellungstool geöffnet, bis die Wiederherstellung abgeschlossen ist.</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Unknown source type</source>
        <translation>Unbekannter Quelltyp</translation>
    </message>
    <message>
        <source>Update boot configuration</source>
        <translation>Startkonfiguration aktualisieren</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>View matched disk mapping</source>
        <translation>Ermittelte Festplattenzuordnung anzeigen</translation>
    </message>
    <message>
        <source>Select at least one volume to restore</source>
        <translation>Wählen Sie mindestens ein Volume zur Wiederherstellung aus</translation>
    </message>
    <message>
        <source>You are not in the recovery media environment. Refer to the &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/recovery-media&quot;&gt;recovery media guide&lt;/a&gt;.</source>
        <translation>Sie befinden sich nicht in der Umgebung des Wiederherstellungsmediums. Lesen Sie die &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/recovery-media&quot;&gt;Anleitung zum Wiederherstellungsmedium&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Select the Corvessa agent.</source>
        <translation>Wählen Sie den Corvessa-Agent aus.</translation>
    </message>
    <message>
        <source>Your Mac is running on macOS 12 or below. To back up external devices, you will need to enable Full Disk Access.</source>
        <translation>Auf Ihrem Mac läuft macOS 12 oder älter. Um externe Geräte zu sichern, müssen Sie den Festplattenvollzugriff aktivieren.</translation>
    </message>
    <message>
        <source>Enable Full Disk Access</source>
        <translation>Festplattenvollzugriff aktivieren</translation>
    </message>
    <message>
        <source>Go to Privacy &amp;amp; Security &amp;gt; &lt;a style=&quot;color:%1; text-decoration:%2;&quot; href=&quot;x-apple.systempreferences:com.apple.preference.security?Privacy_AllFiles&quot; target=&quot;_blank&quot;&gt;Full Disk Access&lt;/a&gt;.</source>
        <translation>Gehen Sie zu „Datenschutz &amp;amp; Sicherheit“ &amp;gt; &lt;a style=&quot;color:%1; text-decoration:%2;&quot; href=&quot;x-apple.systempreferences:com.apple.preference.security?Privacy_AllFiles&quot; target=&quot;_blank&quot;&gt;Festplattenvollzugriff&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>&lt;span style=&quot;color:%1;&quot;&gt;Note&lt;/span&gt;: Your Mac will shut down during the configuration. We suggest accessing this website using another device.</source>
        <translation>&lt;span style=&quot;color:%1;&quot;&gt;Hinweis&lt;/span&gt;: Ihr Mac wird während der Konfiguration ausgeschaltet. Wir empfehlen, diese Website auf einem anderen Gerät zu öffnen.</translation>
    </message>
    <message>
        <source>Shut down this Mac, then press and hold the power button to enter recovery mode. There, you can modify your security policy.</source>
        <translation>Schalten Sie diesen Mac aus und halten Sie dann den Ein-/Ausschalter gedrückt, um den Wiederherstellungsmodus zu starten. Dort können Sie Ihre Sicherheitsrichtlinie ändern.</translation>
    </message>
    <message>
        <source>Shut Down</source>
        <translation>Ausschalten</translation>
    </message>
    <message>
        <source>Set a secure token</source>
        <translation>Secure Token festlegen</translation>
    </message>
    <message>
        <source>Corvessa agent is not activated</source>
        <translation>Corvessa-Agent ist nicht aktiviert</translation>
    </message>
    <message>
        <source>The restoration has been canceled.</source>
        <translation>Die Wiederherstellung wurde abgebrochen.</translation>
    </message>
    <message>
        <source>Couldn&apos;t retrieve data, possibly because the backed-up version has been deleted or remote storage is unable to connect. Check the network connection or the remote storage status in Infrastructure &gt; Remote Storage.</source>
        <translation>Die Daten konnten nicht abgerufen werden, möglicherweise weil die gesicherte Version gelöscht wurde oder keine Verbindung zum Remote-Speicher besteht. Überprüfen Sie die Netzwerkverbindung oder den Status des Remote-Speichers unter Infrastruktur &gt; Remote-Speicher.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Edit network settings</source>
        <translation>Netzwerkeinstellungen bearbeiten</translation>
    </message>
    <message>
        <source>General settings</source>
        <translation>Allgemeine Einstellungen</translation>
    </message>
    <message>
        <source>List drivers</source>
        <translation>Treiber auflisten</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Neu starten</translation>
    </message>
    <message>
        <source>Entire device backup</source>
        <translation>Backup des gesamten Geräts</translation>
    </message>
    <message>
        <source>Restore the entire device, including the system and data volumes.</source>
        <translation>Das gesamte Gerät einschließlich System- und Datenvolumes wiederherstellen.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Canceling...</source>
        <translation>Wird abgebrochen...</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fertigstellen</translation>
    </message>
    <message>
        <source>I know</source>
        <translation>Verstanden</translation>
    </message>
    <message>
        <source>Load driver</source>
        <translation>Treiber laden</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Set Secure Token</source>
        <translation>Secure Token festlegen</translation>
    </message>
    <message>
        <source>Proceed Anyway</source>
        <translation>Trotzdem fortfahren</translation>
    </message>
    <message>
        <source>Choose a driver</source>
        <translation>Treiber auswählen</translation>
    </message>
    <message>
        <source>:</source>
        <translation>:</translation>
    </message>
    <message>
        <source>Cancel deletion</source>
        <translation>Löschen abbrechen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Target device</source>
        <translation>Zielgerät</translation>
    </message>
    <message>
        <source>Customize disk mapping</source>
        <translation>Festplattenzuordnung anpassen</translation>
    </message>
    <message>
        <source>Custom volume backup</source>
        <translation>Benutzerdefiniertes Volume-Backup</translation>
    </message>
    <message>
        <source>Restore the selected volumes of the backed-up device.</source>
        <translation>Die ausgewählten Volumes des gesicherten Geräts wiederherstellen.</translation>
    </message>
    <message>
        <source>Customize mapping</source>
        <translation>Zuordnung anpassen</translation>
    </message>
    <message>
        <source>Copyright © %1 Quorvane Technologies. All rights reserved.</source>
        <translation>Copyright © %1 Quorvane Technologies. Alle Rechte vorbehalten.</translation>
    </message>
    <message>
        <source>Adjust partitions</source>
        <translation>Partitionen anpassen</translation>
    </message>
    <message>
        <source>PC/Mac</source>
        <translation>PC/Mac</translation>
    </message>
    <message>
        <source>Physical server</source>
        <translation>Physischer Server</translation>
    </message>
    <message>
        <source>Boot handling</source>
        <translation>Startverhalten</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>Kapazität</translation>
    </message>
    <message>
        <source>Container %1</source>
        <translation>Container %1</translation>
    </message>
    <message>
        <source>Creation time</source>
        <translation>Erstellungszeit</translation>
    </message>
    <message>
        <source>This user has been removed.</source>
        <translation>Dieser Benutzer wurde entfernt.</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Daten</translation>
    </message>
    <message>
        <source>Deleting…</source>
        <translation>Wird gelöscht…</translation>
    </message>
    <message>
        <source>Disk</source>
        <translation>Festplatte</translation>
    </message>
    <message>
        <source>Capacity: %1</source>
        <translation>Kapazität: %1</translation>
    </message>
    <message>
        <source>Disk driver</source>
        <translation>Festplattentreiber</translation>
    </message>
    <message>
        <source>Disk layout</source>
        <translation>Festplattenlayout</translation>
    </message>
    <message>
        <source>Partition table: %1</source>
        <translation>Partitionstabelle: %1</translation>
    </message>
    <message>
        <source>Display language</source>
        <translation>Anzeigesprache</translation>
    </message>
    <message>
        <source>Download the drivers for your storage controller to a USB drive.</source>
        <translation>Laden Sie die Treiber für Ihren Speichercontroller auf ein USB-Laufwerk herunter.</translation>
    </message>
    <message>
        <source>Extract the drivers into a folder on the USB drive.</source>
        <translation>Entpacken Sie die Treiber in einen Ordner auf dem USB-Laufwerk.</translation>
    </message>
    <message>
        <source>Elapsed time</source>
        <translation>Verstrichene Zeit</translation>
    </message>
    <message>
        <source>Unable to restore: %1</source>
        <translation>Wiederherstellung nicht möglich: %1</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>File system</source>
        <translation>Dateisystem</translation>
    </message>
    <message>
        <source>Keyboard layout</source>
        <translation>Tastaturlayout</translation>
    </message>
    <message>
        <source>Start the recovery tool from the recovery media.</source>
        <translation>Starten Sie das Wiederherstellungstool vom Wiederherstellungsmedium.</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Logical partition</source>
        <translation>Logische Partition</translation>
    </message>
    <message>
        <source>MD device</source>
        <translation>MD-Gerät</translation>
    </message>
    <message>
        <source>MD RAID</source>
        <translation>MD-RAID</translation>
    </message>
    <message>
        <source>Move to container %1</source>
        <translation>In Container %1 verschieben</translation>
    </message>
    <message>
        <source>Network adapter</source>
        <translation>Netzwerkadapter</translation>
    </message>
    <message>
        <source>Partition table: %1, Capacity: %2</source>
        <translation>Partitionstabelle: %1, Kapazität: %2</translation>
    </message>
    <message>
        <source>Primary partition</source>
        <translation>Primäre Partition</translation>
    </message>
    <message>
        <source>Physical volume</source>
        <translation>Physisches Volume</translation>
    </message>
    <message>
        <source>A driver is missing.</source>
        <translation>Ein Treiber fehlt.</translation>
    </message>
    <message>
        <source>The hardware is not supported.</source>
        <translation>Die Hardware wird nicht unterstützt.</translation>
    </message>
    <message>
        <source>A setting is incorrect.</source>
        <translation>Eine Einstellung ist falsch.</translation>
    </message>
    <message>
        <source>Recovery volume</source>
        <translation>Wiederherstellungsvolume</translation>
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
        <translation>Systemvolume</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Zeitzone</translation>
    </message>
    <message>
        <source>Cannot access the local disk on this Mac. Try again or contact Quorvane Technical Support for assistance.</source>
        <translation>Auf die lokale Festplatte dieses Mac kann nicht zugegriffen werden. Versuchen Sie es erneut oder wenden Sie sich an den technischen Support von Quorvane.</translation>
    </message>
    <message>
        <source>The recovery tool stopped unexpectedly.</source>
        <translation>Das Wiederherstellungstool wurde unerwartet beendet.</translation>
    </message>
    <message>
        <source>The current user is unavailable. Sign out and sign in again.</source>
        <translation>Der aktuelle Benutzer ist nicht verfügbar. Melden Sie sich ab und erneut an.</translation>
    </message>
    <message>
        <source>This volume cannot be deleted because it is currently being used by Dunhollow for Business.</source>
        <translation>Dieses Volume kann nicht gelöscht werden, da es derzeit von Dunhollow for Business verwendet wird.</translation>
    </message>
    <message>
        <source>Cannot move the system volume to another container. If the system volume is selected for restoration, it will be replaced.</source>
        <translation>Das Systemvolume kann nicht in einen anderen Container verschoben werden. Wenn das Systemvolume zur Wiederherstellung ausgewählt ist, wird es ersetzt.</translation>
    </message>
    <message>
        <source>Sending the diagnostic files...</source>
        <translation>Diagnosedateien werden gesendet...</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>Ablaufverfolgung</translation>
    </message>
    <message>
        <source>Preparing to restore system volume. This may take several minutes to an hour. Do not close the recovery tool.</source>
        <translation>Die Wiederherstellung des Systemvolumes wird vorbereitet. Dies kann einige Minuten bis zu einer Stunde dauern. Schließen Sie das Wiederherstellungstool nicht.</translation>
    </message>
    <message>
        <source>Cannot perform recovery from an Apple silicon system backup to an Intel-based computer due to a system compatibility issue. Deselect the system volume option and recover non-system data.</source>
        <translation>Ein Backup eines Systems mit Apple Chip kann aus Kompatibilitätsgründen nicht auf einem Intel-basierten Computer wiederhergestellt werden. Heben Sie die Auswahl des Systemvolumes auf und stellen Sie die übrigen Daten wieder her.</translation>
    </message>
    <message>
        <source>Cannot perform restorations from a newer system backup to an older system. Deselect the system volume option and restore non-system data.</source>
        <translation>Ein Backup eines neueren Systems kann nicht auf einem älteren System wiederhergestellt werden. Heben Sie die Auswahl des Systemvolumes auf und stellen Sie die übrigen Daten wieder her.</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Gelöscht</translation>
    </message>
    <message>
        <source>External Disk</source>
        <translation>Externe Festplatte</translation>
    </message>
    <message>
        <source>Select Source Data</source>
        <translation>Quelldaten auswählen</translation>
    </message>
    <message>
        <source>To be deleted</source>
        <translation>Wird gelöscht</translation>
    </message>
    <message>
        <source>Existing volume</source>
        <translation>Vorhandenes Volume</translation>
    </message>
    <message>
        <source>Cannot transfer the following files (%1). Refer to the restoration tutorial and copy the files before proceeding.</source>
        <translation>Die folgenden Dateien können nicht übertragen werden (%1). Lesen Sie die Anleitung zur Wiederherstellung und kopieren Sie die Dateien, bevor Sie fortfahren.</translation>
    </message>
    <message>
        <source>Not Enough Space</source>
        <translation>Nicht genügend Speicherplatz</translation>
    </message>
    <message>
        <source>Go to &lt;a style=&quot;color:%1; text-decoration:%2;&quot; href=&quot;x-apple.systempreferences:com.apple.preference.security?General&quot;&gt;Privacy &amp;amp; Security&lt;/a&gt;.</source>
        <translation>Gehen Sie zu &lt;a style=&quot;color:%1; text-decoration:%2;&quot; href=&quot;x-apple.systempreferences:com.apple.preference.security?General&quot;&gt;Datenschutz &amp;amp; Sicherheit&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Container %1 (%2/%3)</source>
        <translation>Container %1 (%2/%3)</translation>
    </message>
    <message>
        <source>Enable the Corvessa agent.</source>
        <translation>Aktivieren Sie den Corvessa-Agent.</translation>
    </message>
    <message>
        <source>To perform block-level incremental backups, the Corvessa agent uses Apple Software Restore (asr) technology to take and compare snapshots for Apple File System (APFS). Follow these steps to enable Full Disk Access for the agent.</source>
        <translation>Für inkrementelle Backups auf Blockebene verwendet der Corvessa-Agent die Technologie Apple Software Restore (asr), um Snapshots des Apple-Dateisystems (APFS) zu erstellen und zu vergleichen. Folgen Sie diesen Schritten, um dem Agent den Festplattenvollzugriff zu erlauben.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Kennwort</translation>
    </message>
    <message>
        <source>Secure token</source>
        <translation>Secure Token</translation>
    </message>
    <message>
        <source>Enter the password of an administrator account to set a secure token.</source>
        <translation>Geben Sie das Kennwort eines Administratorkontos ein, um ein Secure Token festzulegen.</translation>
    </message>
    <message>
        <source>Incorrect password. Try again.</source>
        <translation>Falsches Kennwort. Versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortfahren</translation>
    </message>
    <message>
        <source>This account is not an administrator account.</source>
        <translation>Dieses Konto ist kein Administratorkonto.</translation>
    </message>
    <message>
        <source>Allow kernel extensions</source>
        <translation>Kernel-Erweiterungen erlauben</translation>
    </message>
    <message>
        <source>Kernel extensions create virtual disks to save snapshots during backups. Follow these steps to enable them for the Corvessa agent.</source>
        <translation>Kernel-Erweiterungen erstellen virtuelle Festplatten, um während der Backups Snapshots zu speichern. Folgen Sie diesen Schritten, um sie für den Corvessa-Agent zu aktivieren.</translation>
    </message>
    <message>
        <source>Click the &lt;img style=&apos;vertical-align:bottom&apos; src=&apos;%1&apos; height=&apos;%2&apos;/&gt; lock icon to unlock the preference pane.</source>
        <translation>Klicken Sie auf das Schlosssymbol &lt;img style=&apos;vertical-align:bottom&apos; src=&apos;%1&apos; height=&apos;%2&apos;/&gt;, um den Einstellungsbereich zu entsperren.</translation>
    </message>
    <message>
        <source>Sign in with your browser</source>
        <translation>Mit dem Browser anmelden</translation>
    </message>
    <message>
        <source>After allowing the extension, restart your Mac and the agent.</source>
        <translation>Starten Sie nach dem Erlauben der Erweiterung Ihren Mac und den Agent neu.</translation>
    </message>
    <message>
        <source>Cancel Anyway</source>
        <translation>Trotzdem abbrechen</translation>
    </message>
    <message>
        <source>Restore Now</source>
        <translation>Jetzt wiederherstellen</translation>
    </message>
    <message>
        <source>Follow these steps:</source>
        <translation>Führen Sie diese Schritte aus:</translation>
    </message>
    <message>
        <source>Click &lt;b&gt;Restore Now&lt;/b&gt; to start Apple Migration Assistant. All other apps will be closed.</source>
        <translation>Klicken Sie auf &lt;b&gt;Jetzt wiederherstellen&lt;/b&gt;, um den Apple Migrationsassistenten zu starten. Alle anderen Apps werden geschlossen.</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Überprüfen</translation>
    </message>
    <message>
        <source>The service cannot be activated. Reboot your device and try again. If the problem persists, contact &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/support&quot;&gt;Quorvane Technical Support&lt;/a&gt;.</source>
        <translation>Der Dienst kann nicht aktiviert werden. Starten Sie Ihr Gerät neu und versuchen Sie es erneut. Wenn das Problem weiterhin besteht, wenden Sie sich an den &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/support&quot;&gt;technischen Support von Quorvane&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>In the next step, your Mac will close all apps and start Apple Migration Assistant to restore system settings. Make sure you open &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/migration-assistant&quot;&gt;Apple Migration Assistant&lt;/a&gt; on this Mac at least once before.</source>
        <translation>Im nächsten Schritt schließt Ihr Mac alle Apps und startet den Apple Migrationsassistenten, um die Systemeinstellungen wiederherzustellen. Stellen Sie sicher, dass Sie den &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/migration-assistant&quot;&gt;Apple Migrationsassistenten&lt;/a&gt; auf diesem Mac bereits mindestens einmal geöffnet haben.</translation>
    </message>
    <message>
        <source>Restore later with Apple Migration Assistant.</source>
        <translation>Später mit dem Apple Migrationsassistenten wiederherstellen.</translation>
    </message>
    <message>
        <source>Cannot read the macOS version of this Mac, so the permissions the recovery tool needs cannot be checked. Contact &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/support&quot;&gt;Quorvane Technical Support&lt;/a&gt; for assistance.</source>
        <translation>Die macOS-Version dieses Mac kann nicht gelesen werden, daher können die Berechtigungen, die das Wiederherstellungstool benötigt, nicht geprüft werden. Wenden Sie sich an den &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/support&quot;&gt;technischen Support von Quorvane&lt;/a&gt;.</translation>
    </message>
</context>
</TS>
