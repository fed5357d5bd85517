<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>global</name>
    <message>
        <source>Back</source>
        <translation>Vorige</translation>
    </message>
    <message>
        <source>You don&apos;t have restore privileges. Contact the system administrator for assistance.</source>
        <translation>U hebt geen herstelrechten. Neem contact op met de systeembeheerder voor hulp.</translation>
    </message>
    <message>
        <source>Open Command Prompt</source>
        <translation>Opdrachtprompt openen</translation>
    </message>
    <message>
        <source>The user service is offline. Try again later.</source>
        <translation>De gebruikersservice is offline. Probeer het later opnieuw.</translation>
    </message>
    <message>
        <source>Shut down</source>
        <translation>Uitschakelen</translation>
    </message>
    <message>
        <source>Device %1 is currently used by RAID %2. Remove the RAID settings and try again.</source>
        <translation>Apparaat %1 wordt momenteel gebruikt door RAID %2. Verwijder de RAID-instellingen en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Cannot add the restoration task because the resource is locked by another task.</source>
        <translation>Kan de hersteltaak niet toevoegen omdat de resource door een andere taak is vergrendeld.</translation>
    </message>
    <message>
        <source>Restoring this version will take longer since it has been tiered to remote storage.</source>
        <translation>Het herstellen van deze versie duurt langer omdat deze naar externe opslag is verplaatst.</translation>
    </message>
    <message>
        <source>Recovery Tool</source>
        <translation>Recovery Tool</translation>
    </message>
    <message>
        <source>This username does not exist.</source>
        <translation>Deze gebruikersnaam bestaat niet.</translation>
    </message>
    <message>
        <source>Need help? Visit the &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/help&quot;&gt;online help&lt;/a&gt;.</source>
        <translation>Hulp nodig? Ga naar de &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/help&quot;&gt;online help&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Select restore mode</source>
        <translation>Herstelmodus selecteren</translation>
    </message>
    <message>
        <source>Restore volumes</source>
        <translation>Volumes herstellen</translation>
    </message>
    <message>
        <source>System volume restore</source>
        <translation>Systeemvolume herstellen</translation>
    </message>
    <message>
        <source>Used space on target device:</source>
        <translation>Gebruikte ruimte op doelapparaat:</translation>
    </message>
    <message>
        <source>Restores the boot configuration so that the device can start from the restored system volume.</source>
        <translation>Herstelt de opstartconfiguratie zodat het apparaat kan opstarten vanaf het herstelde systeemvolume.</translation>
    </message>
    <message>
        <source>Restores the GRUB boot configuration so that the device can start from the restored system volume.</source>
        <translation>Herstelt de GRUB-opstartconfiguratie zodat het apparaat kan opstarten vanaf het herstelde systeemvolume.</translation>
    </message>
    <message>
        <source>There are no backup versions available on this device.</source>
        <translation>Er zijn geen back-upversies beschikbaar op dit apparaat.</translation>
    </message>
    <message>
        <source>The boot configuration cannot be updated for this Linux system.</source>
        <translation>De opstartconfiguratie kan niet worden bijgewerkt voor dit Linux-systeem.</translation>
    </message>
    <message>
        <source>Volumes on the target device.</source>
        <translation>Volumes op het doelapparaat.</translation>
    </message>
    <message>
        <source>The Corvessa Recovery Tool helps you restore your backed up documents, apps, user accounts, and settings using Apple Migration Assistant. Before you start, read &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/before-you-start&quot;&gt;Before You Start&lt;/a&gt;.</source>
        <translation>Met Corvessa Recovery Tool kunt u uw gebackupte documenten, apps, gebruikersaccounts en instellingen herstellen met de Apple Migratie-assistent. Lees eerst &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/before-you-start&quot;&gt;Voordat u begint&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>The system does not contain the GRUB for this platform. Refer to &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/grub&quot;&gt;this article&lt;/a&gt; for more information.</source>
        <translation>Het systeem bevat geen GRUB voor dit platform. Raadpleeg &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/grub&quot;&gt;dit artikel&lt;/a&gt; voor meer informatie.</translation>
    </message>
    <message>
        <source>The restoration encountered errors. Send the restoration log to technical support for assistance. For more information, refer to &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/send-logs&quot;&gt;this article&lt;/a&gt;.</source>
        <translation>Er zijn fouten opgetreden tijdens het herstel. Stuur het herstellogboek naar de technische ondersteuning voor hulp. Raadpleeg &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/send-logs&quot;&gt;dit artikel&lt;/a&gt; voor meer informatie.</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>The SSL certificate of the server is not reliable. We suggest using a legitimate certificate, such as the &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/ssl-certificate&quot;&gt;Let&apos;s Encrypt certificate&lt;/a&gt;.</source>
        <translation>Het SSL-certificaat van de server is niet betrouwbaar. We raden u aan een geldig certificaat te gebruiken, zoals het &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/ssl-certificate&quot;&gt;Let&apos;s Encrypt-certificaat&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>There are not enough disks. You must have at least %1 disks.</source>
        <translation>Er zijn niet genoeg schijven. U hebt minimaal %1 schijven nodig.</translation>
    </message>
    <message>
        <source>Cannot write the disk. Replace the disk and try again.</source>
        <translation>Kan niet naar de schijf schrijven. Vervang de schijf en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Incorrect password.</source>
        <translation>Onjuist wachtwoord.</translation>
    </message>
    <message>
        <source>The SSL certificate of the server is not reliable. We suggest using a legitimate certificate, such as the Let&apos;s Encrypt certificate (https://help.quorvane.com/corvessa/recovery/ssl-certificate).</source>
        <translation>Het SSL-certificaat van de server is niet betrouwbaar. We raden u aan een geldig certificaat te gebruiken, zoals het Let&apos;s Encrypt-certificaat (https://help.quorvane.com/corvessa/recovery/ssl-certificate).</translation>
    </message>
    <message>
        <source>Incorrect username or password.</source>
        <translation>Onjuiste gebruikersnaam of onjuist wachtwoord.</translation>
    </message>
    <message>
        <source>The restored system uses an MBR partition table and may not boot on this device. For more information, refer to (https://help.quorvane.com/corvessa/recovery/mbr-boot).</source>
        <translation>Het herstelde systeem gebruikt een MBR-partitietabel en start mogelijk niet op dit apparaat. Raadpleeg (https://help.quorvane.com/corvessa/recovery/mbr-boot) voor meer informatie.</translation>
    </message>
    <message>
        <source>Privacy Statement</source>
        <translation>Privacyverklaring</translation>
    </message>
    <message>
        <source>Internal Disk</source>
        <translation>Interne schijf</translation>
    </message>
    <message>
        <source>Follow &lt;a style=&quot;color:%1; text-decoration:%2;&quot; href=&quot;https://help.quorvane.com/corvessa/recovery/security-policy&quot;&gt;these instructions&lt;/a&gt; to allow kernel extensions.</source>
        <translation>Volg &lt;a style=&quot;color:%1; text-decoration:%2;&quot; href=&quot;https://help.quorvane.com/corvessa/recovery/security-policy&quot;&gt;deze instructies&lt;/a&gt; om kernelextensies toe te staan.</translation>
    </message>
    <message>
        <source>Load the storage drivers this Linux device needs to detect its disks.</source>
        <translation>Laad de opslagstuurprogramma&apos;s die dit Linux-apparaat nodig heeft om zijn schijven te detecteren.</translation>
    </message>
    <message>
        <source>Loaded drivers</source>
        <translation>Geladen stuurprogramma&apos;s</translation>
    </message>
    <message>
        <source>I understand that if I cancel the restoration process now, I cannot return my device to its pre-restoration state.</source>
        <translation>Ik begrijp dat als ik het herstelproces nu annuleer, ik mijn apparaat niet kan terugzetten naar de toestand van vóór het herstel.</translation>
    </message>
    <message>
        <source>I understand that if I cancel the restoration process now, I cannot return my Mac to its pre-restoration state.</source>
        <translation>Ik begrijp dat als ik het herstelproces nu annuleer, ik mijn Mac niet kan terugzetten naar de toestand van vóór het herstel.</translation>
    </message>
    <message>
        <source>Are you sure you want to shut down this device?</source>
        <translation>Weet u zeker dat u dit apparaat wilt uitschakelen?</translation>
    </message>
    <message>
        <source>Retrieving device registration information...</source>
        <translation>Registratiegegevens van apparaat ophalen...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Check complete.&lt;/b&gt; All permissions are in place.</source>
        <translation>&lt;b&gt;Controle voltooid.&lt;/b&gt; Alle rechten zijn ingesteld.</translation>
    </message>
    <message>
        <source>Your disk space is low. Make sure there is enough space on your Mac to perform the restoration. Refer to &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/disk-space&quot;&gt;this article&lt;/a&gt; for more information.</source>
        <translation>Uw schijfruimte is bijna vol. Zorg ervoor dat er genoeg ruimte op uw Mac is om het herstel uit te voeren. Raadpleeg &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/disk-space&quot;&gt;dit artikel&lt;/a&gt; voor meer informatie.</translation>
    </message>
    <message>
        <source>An SSL error occurred while connecting to the server.</source>
        <translation>Er is een SSL-fout opgetreden bij het verbinden met de server.</translation>
    </message>
    <message>
        <source>A secure token is required to restore the system volume on this Mac.</source>
        <translation>Er is een beveiligd token vereist om het systeemvolume op deze Mac te herstellen.</translation>
    </message>
    <message>
        <source>The restoration is complete, but the Boot Configuration Data update was unsuccessful.</source>
        <translation>Het herstel is voltooid, maar het bijwerken van de opstartconfiguratiegegevens is mislukt.</translation>
    </message>
    <message>
        <source>Your server needs to be updated. Go to KRT &gt; Infrastructure or contact the administrator for assistance.</source>
        <translation>Uw server moet worden bijgewerkt. Ga naar KRT &gt; Infrastructuur of neem contact op met de beheerder voor hulp.</translation>
    </message>
    <message>
        <source>The server&apos;s host name does not match its SSL certificate.</source>
        <translation>De hostnaam van de server komt niet overeen met het SSL-certificaat.</translation>
    </message>
    <message>
        <source>Unable to connect</source>
        <translation>Kan geen verbinding maken</translation>
    </message>
    <message>
        <source>Updating the initial RAM file system...</source>
        <translation>Initieel RAM-bestandssysteem bijwerken...</translation>
    </message>
    <message>
        <source>Version creation time</source>
        <translation>Aanmaaktijd van versie</translation>
    </message>
    <message>
        <source>Volume group</source>
        <translation>Volumegroep</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <translation>Wachten...</translation>
    </message>
    <message>
        <source>We&apos;ve opened a new browser tab for you to sign in. Then, we will guide you to the next step.</source>
        <translation>We hebben een nieuw browsertabblad geopend waarin u zich kunt aanmelden. Daarna begeleiden we u naar de volgende stap.</translation>
    </message>
    <message>
        <source>Select the source workload</source>
        <translation>Bronworkload selecteren</translation>
    </message>
    <message>
        <source>The user account has been deactivated. Contact your system administrator for further assistance, and try again after rebooting your device.</source>
        <translation>De gebruikersaccount is gedeactiveerd. Neem contact op met uw systeembeheerder voor verdere hulp en probeer het opnieuw nadat u uw apparaat opnieuw hebt opgestart.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Authentication timed out.&lt;/b&gt; Sign in again to continue.</source>
        <translation>&lt;b&gt;Time-out bij verificatie.&lt;/b&gt; Meld u opnieuw aan om door te gaan.</translation>
    </message>
    <message>
        <source>Cannot open the backup image.</source>
        <translation>Kan de back-upimage niet openen.</translation>
    </message>
    <message>
        <source>There is no available space on your disks to create EFI partitions. Make sure there is at least 100 MB on the local disk, and restore your device again.</source>
        <translation>Er is geen ruimte beschikbaar op uw schijven om EFI-partities te maken. Zorg ervoor dat er minimaal 100 MB vrij is op de lokale schijf en herstel uw apparaat opnieuw.</translation>
    </message>
    <message>
        <source>Cannot find disk %1.</source>
        <translation>Kan schijf %1 niet vinden.</translation>
    </message>
    <message>
        <source>Cannot connect to the server. Check your Internet connection and try again.</source>
        <translation>Kan geen verbinding maken met de server. Controleer uw internetverbinding en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>This IP address is not allowed to connect to the server.</source>
        <translation>Dit IP-adres mag geen verbinding maken met de server.</translation>
    </message>
    <message>
        <source>The custom volume mapping is invalid.</source>
        <translation>De aangepaste volumetoewijzing is ongeldig.</translation>
    </message>
    <message>
        <source>Insufficient number of disks. You must have at least %1 disks and %2 bytes for the sector size.</source>
        <translation>Onvoldoende schijven. U hebt minimaal %1 schijven met een sectorgrootte van %2 bytes nodig.</translation>
    </message>
    <message>
        <source>Cannot restore Disk %1 due to insufficient storage space (required space: %2). Replace the disk or install drivers, and try again.</source>
        <translation>Kan schijf %1 niet herstellen wegens onvoldoende opslagruimte (vereiste ruimte: %2). Vervang de schijf of installeer stuurprogramma&apos;s en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Cannot restore Disk %1 due to insufficient storage space (required space: %2, sector size: %3). Replace the disk or install drivers, and try again.</source>
        <translation>Kan schijf %1 niet herstellen wegens onvoldoende opslagruimte (vereiste ruimte: %2, sectorgrootte: %3). Vervang de schijf of installeer stuurprogramma&apos;s en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>An unknown internal error occurred.</source>
        <translation>Er is een onbekende interne fout opgetreden.</translation>
    </message>
    <message>
        <source>Invalid one-time password.</source>
        <translation>Ongeldig eenmalig wachtwoord.</translation>
    </message>
    <message>
        <source>Cannot read the disk. Replace the disk and try again.</source>
        <translation>Kan de schijf niet lezen. Vervang de schijf en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>You have reached the maximum number of attempts. Try again later.</source>
        <translation>U hebt het maximale aantal pogingen bereikt. Probeer het later opnieuw.</translation>
    </message>
    <message>
        <source>No target database was found.</source>
        <translation>Er is geen doeldatabase gevonden.</translation>
    </message>
    <message>
        <source>Cannot create the restoration task.</source>
        <translation>Kan de hersteltaak niet maken.</translation>
    </message>
    <message>
        <source>The restoration task is unavailable because it has been completed, canceled, or has encountered errors.</source>
        <translation>De hersteltaak is niet beschikbaar omdat deze is voltooid, geannuleerd of fouten heeft ondervonden.</translation>
    </message>
    <message>
        <source>Your restoration service is still preparing. Try again later.</source>
        <translation>Uw herstelservice wordt nog voorbereid. Probeer het later opnieuw.</translation>
    </message>
    <message>
        <source>The SSL certificate of the server has changed.</source>
        <translation>Het SSL-certificaat van de server is gewijzigd.</translation>
    </message>
    <message>
        <source>SSL certificate verification failed.</source>
        <translation>Verificatie van SSL-certificaat mislukt.</translation>
    </message>
    <message>
        <source>A system error occurred.</source>
        <translation>Er is een systeemfout opgetreden.</translation>
    </message>
    <message>
        <source>There is not enough space on the server.</source>
        <translation>Er is niet genoeg ruimte op de server.</translation>
    </message>
    <message>
        <source>A user error occurred.</source>
        <translation>Er is een gebruikersfout opgetreden.</translation>
    </message>
    <message>
        <source>This user account is disabled.</source>
        <translation>Deze gebruikersaccount is uitgeschakeld.</translation>
    </message>
    <message>
        <source>This user account has expired.</source>
        <translation>Deze gebruikersaccount is verlopen.</translation>
    </message>
    <message>
        <source>The user token is missing. Sign in again.</source>
        <translation>Het gebruikerstoken ontbreekt. Meld u opnieuw aan.</translation>
    </message>
    <message>
        <source>The username has been changed. Sign in again.</source>
        <translation>De gebruikersnaam is gewijzigd. Meld u opnieuw aan.</translation>
    </message>
    <message>
        <source>The server version is too low.</source>
        <translation>De serverversie is te oud.</translation>
    </message>
    <message>
        <source>Cannot set up the LVM because there are missing disks (%1). Make sure you have the correct number of LVM physical volumes, reboot the device, and try again.</source>
        <translation>Kan LVM niet instellen omdat er schijven ontbreken (%1). Zorg ervoor dat u het juiste aantal fysieke LVM-volumes hebt, start het apparaat opnieuw op en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>There is not enough space to extend the partition.</source>
        <translation>Er is niet genoeg ruimte om de partitie uit te breiden.</translation>
    </message>
    <message>
        <source>The custom partition mapping is invalid.</source>
        <translation>De aangepaste partitietoewijzing is ongeldig.</translation>
    </message>
    <message>
        <source>An MBR disk cannot hold partitions larger than 2 TB.</source>
        <translation>Een MBR-schijf kan geen partities groter dan 2 TB bevatten.</translation>
    </message>
    <message>
        <source>The selected volumes cannot be automatically mapped because there is not enough space on the target device. Click &lt;b&gt;OK&lt;/b&gt; to customize disk mapping or click &lt;b&gt;Cancel&lt;/b&gt; to deselect this volume.</source>
        <translation>De geselecteerde volumes kunnen niet automatisch worden toegewezen omdat er niet genoeg ruimte is op het doelapparaat. Klik op &lt;b&gt;OK&lt;/b&gt; om de schijftoewijzing aan te passen of op &lt;b&gt;Annuleren&lt;/b&gt; om dit volume te deselecteren.</translation>
    </message>
    <message>
        <source>An MBR disk can hold at most four primary partitions.</source>
        <translation>Een MBR-schijf kan maximaal vier primaire partities bevatten.</translation>
    </message>
    <message>
        <source>The system drive cannot be placed in an extended partition.</source>
        <translation>Het systeemstation kan niet in een uitgebreide partitie worden geplaatst.</translation>
    </message>
    <message>
        <source>Partitions cannot be mapped to a disk with a different sector size.</source>
        <translation>Partities kunnen niet worden toegewezen aan een schijf met een andere sectorgrootte.</translation>
    </message>
    <message>
        <source>The system drive cannot be restored to a storage space.</source>
        <translation>Het systeemstation kan niet worden hersteld naar een opslagruimte.</translation>
    </message>
    <message>
        <source>Finish time:</source>
        <translation>Eindtijd:</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Items</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>Geen gegevens</translation>
    </message>
    <message>
        <source>This option does not apply to the system volume. If the system volume is selected for restoration, it will be replaced.</source>
        <translation>Deze optie is niet van toepassing op het systeemvolume. Als het systeemvolume is geselecteerd voor herstel, wordt het vervangen.</translation>
    </message>
    <message>
        <source>Network settings</source>
        <translation>Netwerkinstellingen</translation>
    </message>
    <message>
        <source>Enter an IP address</source>
        <translation>Voer een IP-adres in</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>Servicevoorwaarden</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versie</translation>
    </message>
    <message>
        <source>Select a version</source>
        <translation>Selecteer een versie</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the restoration of this device?</source>
        <translation>Weet u zeker dat u het herstel van dit apparaat wilt annuleren?</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the restoration?</source>
        <translation>Weet u zeker dat u het herstel wilt annuleren?</translation>
    </message>
    <message>
        <source>Are you sure you want to restart this device?</source>
        <translation>Weet u zeker dat u dit apparaat opnieuw wilt opstarten?</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Verbinden...</translation>
    </message>
    <message>
        <source>Installing drivers...</source>
        <translation>Stuurprogramma&apos;s installeren...</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Laden...</translation>
    </message>
    <message>
        <source>Locking settings...</source>
        <translation>Instellingen vergrendelen...</translation>
    </message>
    <message>
        <source>Not enough container space</source>
        <translation>Onvoldoende ruimte in container</translation>
    </message>
    <message>
        <source>The restoration was canceled.</source>
        <translation>Het herstel is geannuleerd.</translation>
    </message>
    <message>
        <source>The device was successfully restored.</source>
        <translation>Het apparaat is hersteld.</translation>
    </message>
    <message>
        <source>Retrieving previous versions...</source>
        <translation>Vorige versies ophalen...</translation>
    </message>
    <message>
        <source>Retrieving task version information…</source>
        <translation>Versiegegevens van taak ophalen…</translation>
    </message>
    <message>
        <source>The certificate is for %2, not %1. Enter %2 instead of the IP address.</source>
        <translation>Het certificaat is voor %2, niet voor %1. Voer %2 in in plaats van het IP-adres.</translation>
    </message>
    <message>
        <source>Existing data on the target volumes will be overwritten.</source>
        <translation>Bestaande gegevens op de doelvolumes worden overschreven.</translation>
    </message>
    <message>
        <source>Are you sure you want to restore this device?</source>
        <translation>Weet u zeker dat u dit apparaat wilt herstellen?</translation>
    </message>
    <message>
        <source>Are you sure you want to restore?</source>
        <translation>Weet u zeker dat u wilt herstellen?</translation>
    </message>
    <message>
        <source>This backup version can only be restored via the Dunhollow for Business Recovery Wizard.</source>
        <translation>Deze back-upversie kan alleen worden hersteld via de Dunhollow for Business Recovery Wizard.</translation>
    </message>
    <message>
        <source>Kernel extension currently in use. Make sure there are no ongoing backups or restores and try again.</source>
        <translation>Kernelextensie is momenteel in gebruik. Zorg ervoor dat er geen back-ups of herstelbewerkingen bezig zijn en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Device not found.</source>
        <translation>Apparaat niet gevonden.</translation>
    </message>
    <message>
        <source>The remote storage catalog has been reassigned to another backup server.</source>
        <translation>De catalogus van de externe opslag is opnieuw toegewezen aan een andere back-upserver.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Verlaten</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>Choose a local container for each backed-up volume. &lt;b&gt;Existing volumes&lt;/b&gt; on the target can be replaced or kept.</source>
        <translation>Kies een lokale container voor elk gebackupt volume. &lt;b&gt;Bestaande volumes&lt;/b&gt; op het doel kunnen worden vervangen of behouden.</translation>
    </message>
    <message>
        <source>Account:</source>
        <translation>Account:</translation>
    </message>
    <message>
        <source>Restoration canceled at %1</source>
        <translation>Herstel geannuleerd om %1</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>IP address:</source>
        <translation>IP-adres:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Wachtwoord:</translation>
    </message>
    <message>
        <source>Restore status</source>
        <translation>Herstelstatus</translation>
    </message>
    <message>
        <source>Couldn&apos;t connect to the server. Make sure the information is correct and your Internet connection is stable.</source>
        <translation>Kan geen verbinding maken met de server. Controleer of de gegevens juist zijn en of uw internetverbinding stabiel is.</translation>
    </message>
    <message>
        <source>Cancel restoration</source>
        <translation>Herstel annuleren</translation>
    </message>
    <message>
        <source>Restoration complete</source>
        <translation>Herstel voltooid</translation>
    </message>
    <message>
        <source>Unknown partition</source>
        <translation>Onbekende partitie</translation>
    </message>
    <message>
        <source>The certificate of this server has changed since your last connection.</source>
        <translation>Het certificaat van deze server is gewijzigd sinds uw laatste verbinding.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Load drivers&lt;/b&gt;&lt;br&gt;Select the folder that holds the drivers for your storage controller.</source>
        <translation>&lt;b&gt;Stuurprogramma&apos;s laden&lt;/b&gt;&lt;br&gt;Selecteer de map met de stuurprogramma&apos;s voor uw opslagcontroller.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Drivers&lt;/b&gt;&lt;br&gt;The drivers below are loaded on this device.</source>
        <translation>&lt;b&gt;Stuurprogramma&apos;s&lt;/b&gt;&lt;br&gt;De onderstaande stuurprogramma&apos;s zijn geladen op dit apparaat.</translation>
    </message>
    <message>
        <source>Corvessa Cloud</source>
        <translation>Corvessa Cloud</translation>
    </message>
    <message>
        <source>To be restored partition</source>
        <translation>Te herstellen partitie</translation>
    </message>
    <message>
        <source>&lt;span style=&quot;color:%1;&quot;&gt;Note&lt;/span&gt;: Refer to &lt;a style=&quot;color:%2; text-decoration:%3;&quot; href=&quot;https://help.quorvane.com/corvessa/recovery/install-agent-mac&quot;&gt;Install agents on Mac&lt;/a&gt; for more information.</source>
        <translation>&lt;span style=&quot;color:%1;&quot;&gt;Opmerking&lt;/span&gt;: raadpleeg &lt;a style=&quot;color:%2; text-decoration:%3;&quot; href=&quot;https://help.quorvane.com/corvessa/recovery/install-agent-mac&quot;&gt;Agents installeren op Mac&lt;/a&gt; voor meer informatie.</translation>
    </message>
    <message>
        <source>There is no available space on your disks to create a BIOS boot partition.</source>
        <translation>Er is geen ruimte beschikbaar op uw schijven om een BIOS-opstartpartitie te maken.</translation>
    </message>
    <message>
        <source>Create a new volume if the volume already exists on the restore destination</source>
        <translation>Een nieuw volume maken als het volume al bestaat op de herstelbestemming</translation>
    </message>
    <message>
        <source>BIOS boot partition</source>
        <translation>BIOS-opstartpartitie</translation>
    </message>
    <message>
        <source>archived</source>
        <translation>gearchiveerd</translation>
    </message>
    <message>
        <source>Custom volume restore</source>
        <translation>Aangepast volumeherstel</translation>
    </message>
    <message>
        <source>Are you sure you want to start the restoration?</source>
        <translation>Weet u zeker dat u het herstel wilt starten?</translation>
    </message>
    <message>
        <source>This backup version cannot be restored.</source>
        <translation>Deze back-upversie kan niet worden hersteld.</translation>
    </message>
    <message>
        <source>Error on server [%1]: %2</source>
        <translation>Fout op server [%1]: %2</translation>
    </message>
    <message>
        <source>Cannot connect to the management server. Make sure the address is correct and try again.</source>
        <translation>Kan geen verbinding maken met de beheerserver. Controleer of het adres juist is en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Cannot connect to the backup server (%1). Make sure the information is correct and try again.</source>
        <translation>Kan geen verbinding maken met de back-upserver (%1). Controleer of de gegevens juist zijn en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>This backup server is under management. Sign in to the management server to connect.</source>
        <translation>Deze back-upserver wordt centraal beheerd. Meld u aan bij de beheerserver om verbinding te maken.</translation>
    </message>
    <message>
        <source>Restore from</source>
        <translation>Herstellen vanaf</translation>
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
        <translation>Amazon S3 regio China</translation>
    </message>
    <message>
        <source>Certificate expired.</source>
        <translation>Certificaat verlopen.</translation>
    </message>
    <message>
        <source>Couldn&apos;t connect to the backup server.</source>
        <translation>Kan geen verbinding maken met de back-upserver.</translation>
    </message>
    <message>
        <source>Invalid backup version format.</source>
        <translation>Ongeldige indeling van back-upversie.</translation>
    </message>
    <message>
        <source>Metadata is missing from this backup version.</source>
        <translation>Er ontbreken metagegevens in deze back-upversie.</translation>
    </message>
    <message>
        <source>Your Corvessa Recovery Tool needs to be updated to restore this backup version.</source>
        <translation>Uw Corvessa Recovery Tool moet worden bijgewerkt om deze back-upversie te herstellen.</translation>
    </message>
    <message>
        <source>Retrieve the backup information from your Nimbra cloud service.</source>
        <translation>Haal de back-upgegevens op uit uw Nimbra-cloudservice.</translation>
    </message>
    <message>
        <source>Device successfully restored at %1</source>
        <translation>Apparaat hersteld om %1</translation>
    </message>
    <message>
        <source>Source device name</source>
        <translation>Naam bronapparaat</translation>
    </message>
    <message>
        <source>Incorrect account or password. Make sure the information is correct and try again.</source>
        <translation>Onjuiste account of onjuist wachtwoord. Controleer of de gegevens juist zijn en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Existing partition</source>
        <translation>Bestaande partitie</translation>
    </message>
    <message>
        <source>Unallocated space</source>
        <translation>Niet-toegewezen ruimte</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Afmelden</translation>
    </message>
    <message>
        <source>Container Disk%1</source>
        <translation>Container Disk%1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Set a secure token&lt;/b&gt; for this account so that the system volume can be restored.</source>
        <translation>&lt;b&gt;Stel een beveiligd token in&lt;/b&gt; voor deze account zodat het systeemvolume kan worden hersteld.</translation>
    </message>
    <message>
        <source>Retrieve the backup information from your Quorvane Corvessa appliance.</source>
        <translation>Haal de back-upgegevens op uit uw Quorvane Corvessa-appliance.</translation>
    </message>
    <message>
        <source>Sign in to Corvessa Manager to proceed.</source>
        <translation>Meld u aan bij Corvessa Manager om door te gaan.</translation>
    </message>
    <message>
        <source>Connect to Corvessa Manager</source>
        <translation>Verbinding maken met Corvessa Manager</translation>
    </message>
    <message>
        <source>Corvessa Manager</source>
        <translation>Corvessa Manager</translation>
    </message>
    <message>
        <source>The backed-up volumes are mapped to the local containers &lt;b&gt;automatically&lt;/b&gt;. Review the mapping before you continue.</source>
        <translation>De gebackupte volumes worden &lt;b&gt;automatisch&lt;/b&gt; toegewezen aan de lokale containers. Controleer de toewijzing voordat u doorgaat.</translation>
    </message>
    <message>
        <source>The current account is unavailable. Sign out and sign in again.</source>
        <translation>De huidige account is niet beschikbaar. Meld u af en opnieuw aan.</translation>
    </message>
    <message>
        <source>You do not have permission to access the shared folder of this package.</source>
        <translation>U hebt geen toestemming voor toegang tot de gedeelde map van dit pakket.</translation>
    </message>
    <message>
        <source>You do not have the privileges to perform this action.</source>
        <translation>U hebt geen rechten om deze actie uit te voeren.</translation>
    </message>
    <message>
        <source>Unable to delete this volume because it is currently used by Corvessa.</source>
        <translation>Kan dit volume niet verwijderen omdat het momenteel door Corvessa wordt gebruikt.</translation>
    </message>
    <message>
        <source>Unable to delete this volume because it is currently used by Corvessa Vault.</source>
        <translation>Kan dit volume niet verwijderen omdat het momenteel door Corvessa Vault wordt gebruikt.</translation>
    </message>
    <message>
        <source>I understand that once the Corvessa Recovery Tool begins the restoration process, it cannot be undone. Any existing data on my volume will be replaced.</source>
        <translation>Ik begrijp dat het herstelproces niet ongedaan kan worden gemaakt zodra Corvessa Recovery Tool het heeft gestart. Alle bestaande gegevens op mijn volume worden vervangen.</translation>
    </message>
    <message>
        <source>Corvessa Recovery</source>
        <translation>Corvessa Recovery</translation>
    </message>
    <message>
        <source>To provide full protection for Macs running macOS 13 or above, allow Full Disk Access for the Corvessa agent.</source>
        <translation>Sta volledige schijftoegang toe voor de Corvessa-agent om Macs met macOS 13 of hoger volledig te beschermen.</translation>
    </message>
    <message>
        <source>Allow kernel extensions for the Corvessa agent.</source>
        <translation>Sta kernelextensies toe voor de Corvessa-agent.</translation>
    </message>
    <message>
        <source>&lt;span style=&quot;color:%1;&quot;&gt;Note&lt;/span&gt;: A secure token is required. Refer to &lt;a style=&quot;color:%2; text-decoration:%3;&quot; href=&quot;https://help.quorvane.com/corvessa/recovery/secure-token&quot;&gt;Set a secure token&lt;/a&gt; for more information.</source>
        <translation>&lt;span style=&quot;color:%1;&quot;&gt;Opmerking&lt;/span&gt;: er is een beveiligd token vereist. Raadpleeg &lt;a style=&quot;color:%2; text-decoration:%3;&quot; href=&quot;https://help.quorvane.com/corvessa/recovery/secure-token&quot;&gt;Een beveiligd token instellen&lt;/a&gt; voor meer informatie.</translation>
    </message>
    <message>
        <source>Selected volumes that will be restored to the target device.</source>
        <translation>Geselecteerde volumes die op het doelapparaat worden hersteld.</translation>
    </message>
    <message>
        <source>Follow the steps in the wizard to provide the necessary permissions for the agent.</source>
        <translation>Volg de stappen in de wizard om de agent de benodigde rechten te geven.</translation>
    </message>
    <message>
        <source>Search source workloads</source>
        <translation>Bronworkloads zoeken</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Source Workload Name</source>
        <translation>Naam bronworkload</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Snelheid</translation>
    </message>
    <message>
        <source>This backup version contains no disks.</source>
        <translation>Deze back-upversie bevat geen schijven.</translation>
    </message>
    <message>
        <source>The current version of the Corvessa Recovery Tool is outdated. Update to the latest version.</source>
        <translation>De huidige versie van Corvessa Recovery Tool is verouderd. Werk bij naar de nieuwste versie.</translation>
    </message>
    <message>
        <source>The Corvessa Recovery Tool allows you to easily restore an entire device and get it up and running again.</source>
        <translation>Met Corvessa Recovery Tool kunt u eenvoudig een volledig apparaat herstellen en weer operationeel maken.</translation>
    </message>
    <message>
        <source>The data from the selected version is currently being rotated. Try again later or choose another version for restoration.</source>
        <translation>De gegevens van de geselecteerde versie worden momenteel geroteerd. Probeer het later opnieuw of kies een andere versie om te herstellen.</translation>
    </message>
    <message>
        <source>Learn more about &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/recovery-tool&quot;&gt;the Corvessa Recovery Tool&lt;/a&gt;.</source>
        <translation>Meer informatie over &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/recovery-tool&quot;&gt;Corvessa Recovery Tool&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>We recommend configuring a &lt;b&gt;trusted SSL certificate&lt;/b&gt; on your server.</source>
        <translation>We raden u aan een &lt;b&gt;vertrouwd SSL-certificaat&lt;/b&gt; op uw server te configureren.</translation>
    </message>
    <message>
        <source>Expiration: %1</source>
        <translation>Vervaldatum: %1</translation>
    </message>
    <message>
        <source>Issued by: %1</source>
        <translation>Uitgegeven door: %1</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>Naam: %1</translation>
    </message>
    <message>
        <source>Confirm the following certificate to secure your connection.</source>
        <translation>Bevestig het volgende certificaat om uw verbinding te beveiligen.</translation>
    </message>
    <message>
        <source>Certificate information</source>
        <translation>Certificaatgegevens</translation>
    </message>
    <message>
        <source>Your connection is not secure</source>
        <translation>Uw verbinding is niet beveiligd</translation>
    </message>
    <message>
        <source>The restored system uses an EFI system partition that may not boot on this device.</source>
        <translation>Het herstelde systeem gebruikt een EFI-systeempartitie waarvan dit apparaat mogelijk niet kan opstarten.</translation>
    </message>
    <message>
        <source>The restored 32-bit Windows 7 system may not boot in UEFI mode.</source>
        <translation>Het herstelde 32-bits Windows 7-systeem start mogelijk niet op in UEFI-modus.</translation>
    </message>
    <message>
        <source>Alternate DNS server</source>
        <translation>Alternatieve DNS-server</translation>
    </message>
    <message>
        <source>Obtain DNS server address automatically</source>
        <translation>Automatisch een DNS-serveradres verkrijgen</translation>
    </message>
    <message>
        <source>Use the following DNS server addresses</source>
        <translation>De volgende DNS-serveradressen gebruiken</translation>
    </message>
    <message>
        <source>Default gateway</source>
        <translation>Standaardgateway</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP-adres</translation>
    </message>
    <message>
        <source>Obtain an IP address automatically</source>
        <translation>Automatisch een IP-adres verkrijgen</translation>
    </message>
    <message>
        <source>Use the following IP address</source>
        <translation>Het volgende IP-adres gebruiken</translation>
    </message>
    <message>
        <source>Preferred DNS server</source>
        <translation>Voorkeurs-DNS-server</translation>
    </message>
    <message>
        <source>Subnet mask</source>
        <translation>Subnetmasker</translation>
    </message>
    <message>
        <source>No available data.</source>
        <translation>Geen gegevens beschikbaar.</translation>
    </message>
    <message>
        <source>No available backup version for the selected restore mode.</source>
        <translation>Geen back-upversie beschikbaar voor de geselecteerde herstelmodus.</translation>
    </message>
    <message>
        <source>No drivers are loaded.</source>
        <translation>Er zijn geen stuurprogramma&apos;s geladen.</translation>
    </message>
    <message>
        <source>No drivers</source>
        <translation>Geen stuurprogramma&apos;s</translation>
    </message>
    <message>
        <source>No network connection is available. Check your network settings.</source>
        <translation>Er is geen netwerkverbinding beschikbaar. Controleer uw netwerkinstellingen.</translation>
    </message>
    <message>
        <source>You do not have permission to access this task.</source>
        <translation>U hebt geen toestemming voor toegang tot deze taak.</translation>
    </message>
    <message>
        <source>Still having problems? &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/contact&quot;&gt;Contact technical support&lt;/a&gt;.</source>
        <translation>Nog steeds problemen? &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/contact&quot;&gt;Neem contact op met de technische ondersteuning&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>EFI system partition</source>
        <translation>EFI-systeempartitie</translation>
    </message>
    <message>
        <source>Existing</source>
        <translation>Bestaand</translation>
    </message>
    <message>
        <source>Microsoft reserved partition</source>
        <translation>Microsoft-gereserveerde partitie</translation>
    </message>
    <message>
        <source>Recovery partition</source>
        <translation>Herstelpartitie</translation>
    </message>
    <message>
        <source>To be restored</source>
        <translation>Te herstellen</translation>
    </message>
    <message>
        <source>Unallocated</source>
        <translation>Niet toegewezen</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Onbekend</translation>
    </message>
    <message>
        <source>Total remaining time</source>
        <translation>Totale resterende tijd</translation>
    </message>
    <message>
        <source>Restored from</source>
        <translation>Hersteld vanaf</translation>
    </message>
    <message>
        <source>Source device</source>
        <translation>Bronapparaat</translation>
    </message>
    <message>
        <source>Start time:</source>
        <translation>Begintijd:</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Geannuleerd</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Voltooid</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Restoring... (%1%)</source>
        <translation>Herstellen... (%1%)</translation>
    </message>
    <message>
        <source>Trying to resume...</source>
        <translation>Hervatten proberen...</translation>
    </message>
    <message>
        <source>Entire device restore</source>
        <translation>Volledig apparaat herstellen</translation>
    </message>
    <message>
        <source>Custom volume restore mode</source>
        <translation>Modus voor aangepast volumeherstel</translation>
    </message>
    <message>
        <source>Restore data volume</source>
        <translation>Gegevensvolume herstellen</translation>
    </message>
    <message>
        <source>Restore mode</source>
        <translation>Herstelmodus</translation>
    </message>
    <message>
        <source>System volume restore mode</source>
        <translation>Modus voor systeemvolumeherstel</translation>
    </message>
    <message>
        <source>Disk mapping of the target device:</source>
        <translation>Schijftoewijzing van het doelapparaat:</translation>
    </message>
    <message>
        <source>Restoration summary</source>
        <translation>Herstelsamenvatting</translation>
    </message>
    <message>
        <source>System volume backup</source>
        <translation>Back-up van systeemvolume</translation>
    </message>
    <message>
        <source>Restore the system volume of the backed-up device.</source>
        <translation>Het systeemvolume van het gebackupte apparaat herstellen.</translation>
    </message>
    <message>
        <source>Device name / IP address</source>
        <translation>Apparaatnaam / IP-adres</translation>
    </message>
    <message>
        <source>Last Backup Time</source>
        <translation>Laatste back-uptijd</translation>
    </message>
    <message>
        <source>Task Name</source>
        <translation>Taaknaam</translation>
    </message>
    <message>
        <source>Testing device</source>
        <translation>Testapparaat</translation>
    </message>
    <message>
        <source>Restore other volumes</source>
        <translation>Andere volumes herstellen</translation>
    </message>
    <message>
        <source>Volume Mapping</source>
        <translation>Volumetoewijzing</translation>
    </message>
    <message>
        <source>Restore system volume</source>
        <translation>Systeemvolume herstellen</translation>
    </message>
    <message>
        <source>Registration code</source>
        <translation>Registratiecode</translation>
    </message>
    <message>
        <source>Register device</source>
        <translation>Apparaat registreren</translation>
    </message>
    <message>
        <source>Registration link</source>
        <translation>Registratielink</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Welkom</translation>
    </message>
    <message>
        <source>Physical volumes cannot be selected separately.</source>
        <translation>Fysieke volumes kunnen niet afzonderlijk worden geselecteerd.</translation>
    </message>
    <message>
        <source>The volume that holds the operating system.</source>
        <translation>Het volume met het besturingssysteem.</translation>
    </message>
    <message>
        <source>The partition that holds the Linux operating system.</source>
        <translation>De partitie met het Linux-besturingssysteem.</translation>
    </message>
    <message>
        <source>Space on the disk that no partition uses.</source>
        <translation>Ruimte op de schijf die door geen enkele partitie wordt gebruikt.</translation>
    </message>
    <message>
        <source>A partition whose type cannot be identified.</source>
        <translation>Een partitie waarvan het type niet kan worden vastgesteld.</translation>
    </message>
    <message>
        <source>This backup version is not bootable.</source>
        <translation>Deze back-upversie is niet opstartbaar.</translation>
    </message>
    <message>
        <source>Keep the recovery tool open until the restoration is complete.</source>
        <translation>Houd de hersteltool open totdat het herstel is voltooid.</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Opmerking</translation>
    </message>
    <message>
        <source>Unknown source type</source>
        <translation>Onbekend brontype</translation>
    </message>
    <message>
        <source>Update boot configuration</source>
        <translation>Opstartconfiguratie bijwerken</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Gebruikersnaam</translation>
    </message>
    <message>
        <source>View matched disk mapping</source>
        <translation>Overeenkomende schijftoewijzing weergeven</translation>
    </message>
    <message>
        <source>Select at least one volume to restore</source>
        <translation>Selecteer minimaal één volume om te herstellen</translation>
    </message>
    <message>
        <source>You are not in the recovery media environment. Refer to the &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/recovery-media&quot;&gt;recovery media guide&lt;/a&gt;.</source>
        <translation>U bevindt zich niet in de omgeving van het herstelmedium. Raadpleeg de &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/recovery-media&quot;&gt;handleiding voor het herstelmedium&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Select the Corvessa agent.</source>
        <translation>Selecteer de Corvessa-agent.</translation>
    </message>
    <message>
        <source>Your Mac is running on macOS 12 or below. To back up external devices, you will need to enable Full Disk Access.</source>
        <translation>Uw Mac gebruikt macOS 12 of lager. Om een back-up te maken van externe apparaten, moet u volledige schijftoegang inschakelen.</translation>
    </message>
    <message>
        <source>Enable Full Disk Access</source>
        <translation>Volledige schijftoegang inschakelen</translation>
    </message>
    <message>
        <source>Go to Privacy &amp;amp; Security &amp;gt; &lt;a style=&quot;color:%1; text-decoration:%2;&quot; href=&quot;x-apple.systempreferences:com.apple.preference.security?Privacy_AllFiles&quot; target=&quot;_blank&quot;&gt;Full Disk Access&lt;/a&gt;.</source>
        <translation>Ga naar Privacy en beveiliging &amp;gt; &lt;a style=&quot;color:%1; text-decoration:%2;&quot; href=&quot;x-apple.systempreferences:com.apple.preference.security?Privacy_AllFiles&quot; target=&quot;_blank&quot;&gt;Volledige schijftoegang&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>&lt;span style=&quot;color:%1;&quot;&gt;Note&lt;/span&gt;: Your Mac will shut down during the configuration. We suggest accessing this website using another device.</source>
        <translation>&lt;span style=&quot;color:%1;&quot;&gt;Opmerking&lt;/span&gt;: uw Mac wordt tijdens de configuratie uitgeschakeld. We raden u aan deze website op een ander apparaat te openen.</translation>
    </message>
    <message>
        <source>Shut down this Mac, then press and hold the power button to enter recovery mode. There, you can modify your security policy.</source>
        <translation>Schakel deze Mac uit en houd vervolgens de aan/uit-knop ingedrukt om de herstelmodus te openen. Daar kunt u uw beveiligingsbeleid wijzigen.</translation>
    </message>
    <message>
        <source>Shut Down</source>
        <translation>Uitschakelen</translation>
    </message>
    <message>
        <source>Set a secure token</source>
        <translation>Een beveiligd token instellen</translation>
    </message>
    <message>
        <source>Corvessa agent is not activated</source>
        <translation>Corvessa-agent is niet geactiveerd</translation>
    </message>
    <message>
        <source>The restoration has been canceled.</source>
        <translation>Het herstel is geannuleerd.</translation>
    </message>
    <message>
        <source>Couldn&apos;t retrieve data, possibly because the backed-up version has been deleted or remote storage is unable to connect. Check the network connection or the remote storage status in Infrastructure &gt; Remote Storage.</source>
        <translation>Kan de gegevens niet ophalen, mogelijk omdat de gebackupte versie is verwijderd of er geen verbinding kan worden gemaakt met de externe opslag. Controleer de netwerkverbinding of de status van de externe opslag in Infrastructuur &gt; Externe opslag.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Edit network settings</source>
        <translation>Netwerkinstellingen bewerken</translation>
    </message>
    <message>
        <source>General settings</source>
        <translation>Algemene instellingen</translation>
    </message>
    <message>
        <source>List drivers</source>
        <translation>Stuurprogramma&apos;s weergeven</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Opnieuw opstarten</translation>
    </message>
    <message>
        <source>Entire device backup</source>
        <translation>Back-up van volledig apparaat</translation>
    </message>
    <message>
        <source>Restore the entire device, including the system and data volumes.</source>
        <translation>Het volledige apparaat herstellen, inclusief de systeem- en gegevensvolumes.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Canceling...</source>
        <translation>Annuleren...</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Voltooien</translation>
    </message>
    <message>
        <source>I know</source>
        <translation>Begrepen</translation>
    </message>
    <message>
        <source>Load driver</source>
        <translation>Stuurprogramma laden</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Set Secure Token</source>
        <translation>Beveiligd token instellen</translation>
    </message>
    <message>
        <source>Proceed Anyway</source>
        <translation>Toch doorgaan</translation>
    </message>
    <message>
        <source>Choose a driver</source>
        <translation>Kies een stuurprogramma</translation>
    </message>
    <message>
        <source>:</source>
        <translation>:</translation>
    </message>
    <message>
        <source>Cancel deletion</source>
        <translation>Verwijderen annuleren</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Target device</source>
        <translation>Doelapparaat</translation>
    </message>
    <message>
        <source>Customize disk mapping</source>
        <translation>Schijftoewijzing aanpassen</translation>
    </message>
    <message>
        <source>Custom volume backup</source>
        <translation>Aangepaste volumeback-up</translation>
    </message>
    <message>
        <source>Restore the selected volumes of the backed-up device.</source>
        <translation>De geselecteerde volumes van het gebackupte apparaat herstellen.</translation>
    </message>
    <message>
        <source>Customize mapping</source>
        <translation>Toewijzing aanpassen</translation>
    </message>
    <message>
        <source>Copyright © %1 Quorvane Technologies. All rights reserved.</source>
        <translation>Copyright © %1 Quorvane Technologies. Alle rechten voorbehouden.</translation>
    </message>
    <message>
        <source>Adjust partitions</source>
        <translation>Partities aanpassen</translation>
    </message>
    <message>
        <source>PC/Mac</source>
        <translation>PC/Mac</translation>
    </message>
    <message>
        <source>Physical server</source>
        <translation>Fysieke server</translation>
    </message>
    <message>
        <source>Boot handling</source>
        <translation>Opstartafhandeling</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>Capaciteit</translation>
    </message>
    <message>
        <source>Container %1</source>
        <translation>Container %1</translation>
    </message>
    <message>
        <source>Creation time</source>
        <translation>Aanmaaktijd</translation>
    </message>
    <message>
        <source>This user has been removed.</source>
        <translation>Deze gebruiker is verwijderd.</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Gegevens</translation>
    </message>
    <message>
        <source>Deleting…</source>
        <translation>Verwijderen…</translation>
    </message>
    <message>
        <source>Disk</source>
        <translation>Schijf</translation>
    </message>
    <message>
        <source>Capacity: %1</source>
        <translation>Capaciteit: %1</translation>
    </message>
    <message>
        <source>Disk driver</source>
        <translation>Schijfstuurprogramma</translation>
    </message>
    <message>
        <source>Disk layout</source>
        <translation>Schijfindeling</translation>
    </message>
    <message>
        <source>Partition table: %1</source>
        <translation>Partitietabel: %1</translation>
    </message>
    <message>
        <source>Display language</source>
        <translation>Weergavetaal</translation>
    </message>
    <message>
        <source>Download the drivers for your storage controller to a USB drive.</source>
        <translation>Download de stuurprogramma&apos;s voor uw opslagcontroller naar een USB-station.</translation>
    </message>
    <message>
        <source>Extract the drivers into a folder on the USB drive.</source>
        <translation>Pak de stuurprogramma&apos;s uit in een map op het USB-station.</translation>
    </message>
    <message>
        <source>Elapsed time</source>
        <translation>Verstreken tijd</translation>
    </message>
    <message>
        <source>Unable to restore: %1</source>
        <translation>Kan niet herstellen: %1</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>File system</source>
        <translation>Bestandssysteem</translation>
    </message>
    <message>
        <source>Keyboard layout</source>
        <translation>Toetsenbordindeling</translation>
    </message>
    <message>
        <source>Start the recovery tool from the recovery media.</source>
        <translation>Start de hersteltool vanaf het herstelmedium.</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Aanmelden</translation>
    </message>
    <message>
        <source>Logical partition</source>
        <translation>Logische partitie</translation>
    </message>
    <message>
        <source>MD device</source>
        <translation>MD-apparaat</translation>
    </message>
    <message>
        <source>MD RAID</source>
        <translation>MD-RAID</translation>
    </message>
    <message>
        <source>Move to container %1</source>
        <translation>Verplaatsen naar container %1</translation>
    </message>
    <message>
        <source>Network adapter</source>
        <translation>Netwerkadapter</translation>
    </message>
    <message>
        <source>Partition table: %1, Capacity: %2</source>
        <translation>Partitietabel: %1, capaciteit: %2</translation>
    </message>
    <message>
        <source>Primary partition</source>
        <translation>Primaire partitie</translation>
    </message>
    <message>
        <source>Physical volume</source>
        <translation>Fysiek volume</translation>
    </message>
    <message>
        <source>A driver is missing.</source>
        <translation>Er ontbreekt een stuurprogramma.</translation>
    </message>
    <message>
        <source>The hardware is not supported.</source>
        <translation>De hardware wordt niet ondersteund.</translation>
    </message>
    <message>
        <source>A setting is incorrect.</source>
        <translation>Een instelling is onjuist.</translation>
    </message>
    <message>
        <source>Recovery volume</source>
        <translation>Herstelvolume</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Systeem</translation>
    </message>
    <message>
        <source>System volume</source>
        <translation>Systeemvolume</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Tijdzone</translation>
    </message>
    <message>
        <source>Cannot access the local disk on this Mac. Try again or contact Quorvane Technical Support for assistance.</source>
        <translation>Geen toegang tot de lokale schijf op deze Mac. Probeer het opnieuw of neem contact op met de technische ondersteuning van Quorvane voor hulp.</translation>
    </message>
    <message>
        <source>The recovery tool stopped unexpectedly.</source>
        <translation>De hersteltool is onverwacht gestopt.</translation>
    </message>
    <message>
        <source>The current user is unavailable. Sign out and sign in again.</source>
        <translation>De huidige gebruiker is niet beschikbaar. Meld u af en opnieuw aan.</translation>
    </message>
    <message>
        <source>This volume cannot be deleted because it is currently being used by Dunhollow for Business.</source>
        <translation>Dit volume kan niet worden verwijderd omdat het momenteel wordt gebruikt door Dunhollow for Business.</translation>
    </message>
    <message>
        <source>Cannot move the system volume to another container. If the system volume is selected for restoration, it will be replaced.</source>
        <translation>Kan het systeemvolume niet naar een andere container verplaatsen. Als het systeemvolume is geselecteerd voor herstel, wordt het vervangen.</translation>
    </message>
    <message>
        <source>Sending the diagnostic files...</source>
        <translation>Diagnosebestanden verzenden...</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>Tracering</translation>
    </message>
    <message>
        <source>Preparing to restore system volume. This may take several minutes to an hour. Do not close the recovery tool.</source>
        <translation>Herstel van systeemvolume voorbereiden. Dit kan enkele minuten tot een uur duren. Sluit de hersteltool niet.</translation>
    </message>
    <message>
        <source>Cannot perform recovery from an Apple silicon system backup to an Intel-based computer due to a system compatibility issue. Deselect the system volume option and recover non-system data.</source>
        <translation>Kan een back-up van een systeem met Apple chip niet herstellen naar een computer met Intel-processor vanwege een compatibiliteitsprobleem. Deselecteer de optie voor het systeemvolume en herstel de niet-systeemgegevens.</translation>
    </message>
    <message>
        <source>Cannot perform restorations from a newer system backup to an older system. Deselect the system volume option and restore non-system data.</source>
        <translation>Kan een back-up van een nieuwer systeem niet herstellen naar een ouder systeem. Deselecteer de optie voor het systeemvolume en herstel de niet-systeemgegevens.</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Verwijderd</translation>
    </message>
    <message>
        <source>External Disk</source>
        <translation>Externe schijf</translation>
    </message>
    <message>
        <source>Select Source Data</source>
        <translation>Brongegevens selecteren</translation>
    </message>
    <message>
        <source>To be deleted</source>
        <translation>Wordt verwijderd</translation>
    </message>
    <message>
        <source>Existing volume</source>
        <translation>Bestaand volume</translation>
    </message>
    <message>
        <source>Cannot transfer the following files (%1). Refer to the restoration tutorial and copy the files before proceeding.</source>
        <translation>Kan de volgende bestanden niet overzetten (%1). Raadpleeg de herstelhandleiding en kopieer de bestanden voordat u verdergaat.</translation>
    </message>
    <message>
        <source>Not Enough Space</source>
        <translation>Onvoldoende ruimte</translation>
    </message>
    <message>
        <source>Go to &lt;a style=&quot;color:%1; text-decoration:%2;&quot; href=&quot;x-apple.systempreferences:com.apple.preference.security?General&quot;&gt;Privacy &amp;amp; Security&lt;/a&gt;.</source>
        <translation>Ga naar &lt;a style=&quot;color:%1; text-decoration:%2;&quot; href=&quot;x-apple.systempreferences:com.apple.preference.security?General&quot;&gt;Privacy en beveiliging&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Container %1 (%2/%3)</source>
        <translation>Container %1 (%2/%3)</translation>
    </message>
    <message>
        <source>Enable the Corvessa agent.</source>
        <translation>Schakel de Corvessa-agent in.</translation>
    </message>
    <message>
        <source>To perform block-level incremental backups, the Corvessa agent uses Apple Software Restore (asr) technology to take and compare snapshots for Apple File System (APFS). Follow these steps to enable Full Disk Access for the agent.</source>
        <translation>Voor incrementele back-ups op blokniveau gebruikt de Corvessa-agent de technologie Apple Software Restore (asr) om snapshots van het Apple-bestandssysteem (APFS) te maken en te vergelijken. Volg deze stappen om volledige schijftoegang voor de agent in te schakelen.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>Secure token</source>
        <translation>Beveiligd token</translation>
    </message>
    <message>
        <source>Enter the password of an administrator account to set a secure token.</source>
        <translation>Voer het wachtwoord van een beheerdersaccount in om een beveiligd token in te stellen.</translation>
    </message>
    <message>
        <source>Incorrect password. Try again.</source>
        <translation>Onjuist wachtwoord. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Doorgaan</translation>
    </message>
    <message>
        <source>This account is not an administrator account.</source>
        <translation>Deze account is geen beheerdersaccount.</translation>
    </message>
    <message>
        <source>Allow kernel extensions</source>
        <translation>Kernelextensies toestaan</translation>
    </message>
    <message>
        <source>Kernel extensions create virtual disks to save snapshots during backups. Follow these steps to enable them for the Corvessa agent.</source>
        <translation>Kernelextensies maken virtuele schijven om snapshots op te slaan tijdens back-ups. Volg deze stappen om ze in te schakelen voor de Corvessa-agent.</translation>
    </message>
    <message>
        <source>Click the &lt;img style=&apos;vertical-align:bottom&apos; src=&apos;%1&apos; height=&apos;%2&apos;/&gt; lock icon to unlock the preference pane.</source>
        <translation>Klik op het hangslot &lt;img style=&apos;vertical-align:bottom&apos; src=&apos;%1&apos; height=&apos;%2&apos;/&gt; om het voorkeurenpaneel te ontgrendelen.</translation>
    </message>
    <message>
        <source>Sign in with your browser</source>
        <translation>Aanmelden met uw browser</translation>
    </message>
    <message>
        <source>After allowing the extension, restart your Mac and the agent.</source>
        <translation>Start uw Mac en de agent opnieuw op nadat u de extensie hebt toegestaan.</translation>
    </message>
    <message>
        <source>Cancel Anyway</source>
        <translation>Toch annuleren</translation>
    </message>
    <message>
        <source>Restore Now</source>
        <translation>Nu herstellen</translation>
    </message>
    <message>
        <source>Follow these steps:</source>
        <translation>Volg deze stappen:</translation>
    </message>
    <message>
        <source>Click &lt;b&gt;Restore Now&lt;/b&gt; to start Apple Migration Assistant. All other apps will be closed.</source>
        <translation>Klik op &lt;b&gt;Nu herstellen&lt;/b&gt; om de Apple Migratie-assistent te starten. Alle andere apps worden gesloten.</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Verifiëren</translation>
    </message>
    <message>
        <source>The service cannot be activated. Reboot your device and try again. If the problem persists, contact &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/support&quot;&gt;Quorvane Technical Support&lt;/a&gt;.</source>
        <translation>De service kan niet worden geactiveerd. Start uw apparaat opnieuw op en probeer het opnieuw. Als het probleem zich blijft voordoen, neem dan contact op met de &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/support&quot;&gt;technische ondersteuning van Quorvane&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>In the next step, your Mac will close all apps and start Apple Migration Assistant to restore system settings. Make sure you open &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/migration-assistant&quot;&gt;Apple Migration Assistant&lt;/a&gt; on this Mac at least once before.</source>
        <translation>In de volgende stap sluit uw Mac alle apps en start de Apple Migratie-assistent om de systeeminstellingen te herstellen. Zorg ervoor dat u de &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/migration-assistant&quot;&gt;Apple Migratie-assistent&lt;/a&gt; al minstens één keer op deze Mac hebt geopend.</translation>
    </message>
    <message>
        <source>Restore later with Apple Migration Assistant.</source>
        <translation>Later herstellen met de Apple Migratie-assistent.</translation>
    </message>
    <message>
        <source>Cannot read the macOS version of this Mac, so the permissions the recovery tool needs cannot be checked. Contact &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/support&quot;&gt;Quorvane Technical Support&lt;/a&gt; for assistance.</source>
        <translation>De macOS-versie van deze Mac kan niet worden gelezen, waardoor de rechten die de hersteltool nodig heeft niet kunnen worden gecontroleerd. Neem contact op met de &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/support&quot;&gt;technische ondersteuning van Quorvane&lt;/a&gt; voor hulp.</translation>
    </message>
</context>
</TS>
