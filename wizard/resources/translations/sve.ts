<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE">
<context>
    <name>global</name>
    <message>
        <source>Back</source>
        <translation>Tillbaka</translation>
    </message>
    <message>
        <source>You don&apos;t have restore privileges. Contact the system administrator for assistance.</source>
        <translation>Du har inte behörighet att återställa. Kontakta systemadministratören för att få hjälp.</translation>
    </message>
    <message>
        <source>Open Command Prompt</source>
        <translation>Öppna kommandotolken</translation>
    </message>
    <message>
        <source>The user service is offline. Try again later.</source>
        <translation>Användartjänsten är offline. Försök igen senare.</translation>
    </message>
    <message>
        <source>Shut down</source>
        <translation>Stäng av</translation>
    </message>
    <message>
        <source>Device %1 is currently used by RAID %2. Remove the RAID settings and try again.</source>
        <translation>Enheten %1 används för närvarande av RAID %2. Ta bort RAID-inställningarna och försök igen.</translation>
    </message>
    <message>
        <source>Cannot add the restoration task because the resource is locked by another task.</source>
        <translation>Det går inte att lägga till återställningsuppgiften eftersom resursen är låst av en annan uppgift.</translation>
    </message>
    <message>
        <source>Restoring this version will take longer since it has been tiered to remote storage.</source>
        <translation>Det tar längre tid att återställa den här versionen eftersom den har flyttats till fjärrlagring.</translation>
    </message>
    <message>
        <source>Recovery Tool</source>
        <translation>Återställningsverktyg</translation>
    </message>
    <message>
        <source>This username does not exist.</source>
        <translation>Användarnamnet finns inte.</translation>
    </message>
    <message>
        <source>Need help? Visit the &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/help&quot;&gt;online help&lt;/a&gt;.</source>
        <translation>Behöver du hjälp? Besök &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/help&quot;&gt;onlinehjälpen&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Select restore mode</source>
        <translation>Välj återställningsläge</translation>
    </message>
    <message>
        <source>Restore volumes</source>
        <translation>Återställ volymer</translation>
    </message>
    <message>
        <source>System volume restore</source>
        <translation>Återställning av systemvolym</translation>
    </message>
    <message>
        <source>Used space on target device:</source>
        <translation>Använt utrymme på målenheten:</translation>
    </message>
    <message>
        <source>Restores the boot configuration so that the device can start from the restored system volume.</source>
        <translation>Återställer startkonfigurationen så att enheten kan starta från den återställda systemvolymen.</translation>
    </message>
    <message>
        <source>Restores the GRUB boot configuration so that the device can start from the restored system volume.</source>
        <translation>Återställer GRUB-startkonfigurationen så att enheten kan starta från den återställda systemvolymen.</translation>
    </message>
    <message>
        <source>There are no backup versions available on this device.</source>
        <translation>Det finns inga tillgängliga säkerhetskopieversioner på den här enheten.</translation>
    </message>
    <message>
        <source>The boot configuration cannot be updated for this Linux system.</source>
        <translation>Startkonfigurationen kan inte uppdateras för det här Linux-systemet.</translation>
    </message>
    <message>
        <source>Volumes on the target device.</source>
        <translation>Volymer på målenheten.</translation>
    </message>
    <message>
        <source>The Corvessa Recovery Tool helps you restore your backed up documents, apps, user accounts, and settings using Apple Migration Assistant. Before you start, read &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/before-you-start&quot;&gt;Before You Start&lt;/a&gt;.</source>
        <translation>Med Corvessa-återställningsverktyget kan du återställa dina säkerhetskopierade dokument, appar, användarkonton och inställningar med Apples Flyttassistent. Läs &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/before-you-start&quot;&gt;Innan du börjar&lt;/a&gt; innan du sätter igång.</translation>
    </message>
    <message>
        <source>The system does not contain the GRUB for this platform. Refer to &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/grub&quot;&gt;this article&lt;/a&gt; for more information.</source>
        <translation>Systemet innehåller inte GRUB för den här plattformen. Mer information finns i &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/grub&quot;&gt;den här artikeln&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>The restoration encountered errors. Send the restoration log to technical support for assistance. For more information, refer to &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/send-logs&quot;&gt;this article&lt;/a&gt;.</source>
        <translation>Återställningen stötte på fel. Skicka återställningsloggen till teknisk support för att få hjälp. Mer information finns i &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/send-logs&quot;&gt;den här artikeln&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Objekt</translation>
    </message>
    <message>
        <source>The SSL certificate of the server is not reliable. We suggest using a legitimate certificate, such as the &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/ssl-certificate&quot;&gt;Let&apos;s Encrypt certificate&lt;/a&gt;.</source>
        <translation>Serverns SSL-certifikat är inte tillförlitligt. Vi föreslår att du använder ett legitimt certifikat, till exempel ett &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/ssl-certificate&quot;&gt;Let&apos;s Encrypt-certifikat&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>There are not enough disks. You must have at least %1 disks.</source>
        <translation>Det finns inte tillräckligt många diskar. Du måste ha minst %1 diskar.</translation>
    </message>
    <message>
        <source>Cannot write the disk. Replace the disk and try again.</source>
        <translation>Det går inte att skriva till disken. Byt ut disken och försök igen.</translation>
    </message>
    <message>
        <source>Incorrect password.</source>
        <translation>Fel lösenord.</translation>
    </message>
    <message>
        <source>The SSL certificate of the server is not reliable. We suggest using a legitimate certificate, such as the Let&apos;s Encrypt certificate (https://help.quorvane.com/corvessa/recovery/ssl-certificate).</source>
        <translation>Serverns SSL-certifikat är inte tillförlitligt. Vi föreslår att du använder ett legitimt certifikat, till exempel ett Let&apos;s Encrypt-certifikat (https://help.quorvane.com/corvessa/recovery/ssl-certificate).</translation>
    </message>
    <message>
        <source>Incorrect username or password.</source>
        <translation>Fel användarnamn eller lösenord.</translation>
    </message>
    <message>
        <source>The restored system uses an MBR partition table and may not boot on this device. For more information, refer to (https://help.quorvane.com/corvessa/recovery/mbr-boot).</source>
        <translation>Det återställda systemet använder en MBR-partitionstabell och kanske inte kan starta på den här enheten. Mer information finns i (https://help.quorvane.com/corvessa/recovery/mbr-boot).</translation>
    </message>
    <message>
        <source>Privacy Statement</source>
        <translation>Sekretesspolicy</translation>
    </message>
    <message>
        <source>Internal Disk</source>
        <translation>Intern disk</translation>
    </message>
    <message>
        <source>Follow &lt;a style=&quot;color:%1; text-decoration:%2;&quot; href=&quot;https://help.quorvane.com/corvessa/recovery/security-policy&quot;&gt;these instructions&lt;/a&gt; to allow kernel extensions.</source>
        <translation>Följ &lt;a style=&quot;color:%1; text-decoration:%2;&quot; href=&quot;https://help.quorvane.com/corvessa/recovery/security-policy&quot;&gt;de här anvisningarna&lt;/a&gt; för att tillåta kärntillägg.</translation>
    </message>
    <message>
        <source>Load the storage drivers this Linux device needs to detect its disks.</source>
        <translation>Läs in de lagringsdrivrutiner som den här Linux-enheten behöver för att hitta sina diskar.</translation>
    </message>
    <message>
        <source>Loaded drivers</source>
        <translation>Inlästa drivrutiner</translation>
    </message>
    <message>
        <source>I understand that if I cancel the restoration process now, I cannot return my device to its pre-restoration state.</source>
        <translation>Jag förstår att om jag avbryter återställningen nu kan jag inte återföra enheten till tillståndet före återställningen.</translation>
    </message>
    <message>
        <source>I understand that if I cancel the restoration process now, I cannot return my Mac to its pre-restoration state.</source>
        <translation>Jag förstår att om jag avbryter återställningen nu kan jag inte återföra min Mac till tillståndet före återställningen.</translation>
    </message>
    <message>
        <source>Are you sure you want to shut down this device?</source>
        <translation>Vill du stänga av den här enheten?</translation>
    </message>
    <message>
        <source>Retrieving device registration information...</source>
        <translation>Hämtar enhetens registreringsinformation...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Check complete.&lt;/b&gt; All permissions are in place.</source>
        <translation>&lt;b&gt;Kontrollen är klar.&lt;/b&gt; Alla behörigheter finns på plats.</translation>
    </message>
    <message>
        <source>Your disk space is low. Make sure there is enough space on your Mac to perform the restoration. Refer to &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/disk-space&quot;&gt;this article&lt;/a&gt; for more information.</source>
        <translation>Det finns ont om diskutrymme. Se till att det finns tillräckligt med utrymme på din Mac för att utföra återställningen. Mer information finns i &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/disk-space&quot;&gt;den här artikeln&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>An SSL error occurred while connecting to the server.</source>
        <translation>Ett SSL-fel uppstod vid anslutningen till servern.</translation>
    </message>
    <message>
        <source>A secure token is required to restore the system volume on this Mac.</source>
        <translation>En säker token krävs för att återställa systemvolymen på den här datorn.</translation>
    </message>
    <message>
        <source>The restoration is complete, but the Boot Configuration Data update was unsuccessful.</source>
        <translation>Återställningen är klar, men det gick inte att uppdatera Boot Configuration Data.</translation>
    </message>
    <message>
        <source>Your server needs to be updated. Go to KRT &gt; Infrastructure or contact the administrator for assistance.</source>
        <translation>Servern behöver uppdateras. Gå till KRT &gt; Infrastruktur eller kontakta administratören för att få hjälp.</translation>
    </message>
    <message>
        <source>The server&apos;s host name does not match its SSL certificate.</source>
        <translation>Serverns värdnamn matchar inte dess SSL-certifikat.</translation>
    </message>
    <message>
        <source>Unable to connect</source>
        <translation>Det går inte att ansluta</translation>
    </message>
    <message>
        <source>Updating the initial RAM file system...</source>
        <translation>Uppdaterar det initiala RAM-filsystemet...</translation>
    </message>
    <message>
        <source>Version creation time</source>
        <translation>Tidpunkt då versionen skapades</translation>
    </message>
    <message>
        <source>Volume group</source>
        <translation>Volymgrupp</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <translation>Väntar...</translation>
    </message>
    <message>
        <source>We&apos;ve opened a new browser tab for you to sign in. Then, we will guide you to the next step.</source>
        <translation>Vi har öppnat en ny flik i webbläsaren där du kan logga in. Sedan vägleder vi dig till nästa steg.</translation>
    </message>
    <message>
        <source>Select the source workload</source>
        <translation>Välj källarbetsbelastning</translation>
    </message>
    <message>
        <source>The user account has been deactivated. Contact your system administrator for further assistance, and try again after rebooting your device.</source>
        <translation>Användarkontot har inaktiverats. Kontakta systemadministratören för att få mer hjälp och försök igen efter att du har startat om enheten.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Authentication timed out.&lt;/b&gt; Sign in again to continue.</source>
        <translation>&lt;b&gt;Tidsgränsen för autentiseringen överskreds.&lt;/b&gt; Logga in igen för att fortsätta.</translation>
    </message>
    <message>
        <source>Cannot open the backup image.</source>
        <translation>Det går inte att öppna säkerhetskopieavbilden.</translation>
    </message>
    <message>
        <source>There is no available space on your disks to create EFI partitions. Make sure there is at least 100 MB on the local disk, and restore your device again.</source>
        <translation>Det finns inget ledigt utrymme på diskarna för att skapa EFI-partitioner. Se till att det finns minst 100 MB på den lokala disken och återställ enheten igen.</translation>
    </message>
    <message>
        <source>Cannot find disk %1.</source>
        <translation>Det går inte att hitta disken %1.</translation>
    </message>
    <message>
        <source>Cannot connect to the server. Check your Internet connection and try again.</source>
        <translation>Det går inte att ansluta till servern. Kontrollera internetanslutningen och försök igen.</translation>
    </message>
    <message>
        <source>This IP address is not allowed to connect to the server.</source>
        <translation>Den här IP-adressen får inte ansluta till servern.</translation>
    </message>
    <message>
        <source>The custom volume mapping is invalid.</source>
        <translation>Den anpassade volymmappningen är ogiltig.</translation>
    </message>
    <message>
        <source>Insufficient number of disks. You must have at least %1 disks and %2 bytes for the sector size.</source>
        <translation>För få diskar. Du måste ha minst %1 diskar och en sektorstorlek på %2 byte.</translation>
    </message>
    <message>
        <source>Cannot restore Disk %1 due to insufficient storage space (required space: %2). Replace the disk or install drivers, and try again.</source>
        <translation>Det går inte att återställa disk %1 eftersom lagringsutrymmet inte räcker (utrymme som krävs: %2). Byt ut disken eller installera drivrutiner och försök igen.</translation>
    </message>
    <message>
        <source>Cannot restore Disk %1 due to insufficient storage space (required space: %2, sector size: %3). Replace the disk or install drivers, and try again.</source>
        <translation>Det går inte att återställa disk %1 eftersom lagringsutrymmet inte räcker (utrymme som krävs: %2, sektorstorlek: %3). Byt ut disken eller installera drivrutiner och försök igen.</translation>
    </message>
    <message>
        <source>An unknown internal error occurred.</source>
        <translation>Ett okänt internt fel uppstod.</translation>
    </message>
    <message>
        <source>Invalid one-time password.</source>
        <translation>Ogiltigt engångslösenord.</translation>
    </message>
    <message>
        <source>Cannot read the disk. Replace the disk and try again.</source>
        <translation>Det går inte att läsa från disken. Byt ut disken och försök igen.</translation>
    </message>
    <message>
        <source>You have reached the maximum number of attempts. Try again later.</source>
        <translation>Du har nått det högsta antalet försök. Försök igen senare.</translation>
    </message>
    <message>
        <source>No target database was found.</source>
        <translation>Ingen måldatabas hittades.</translation>
    </message>
    <message>
        <source>Cannot create the restoration task.</source>
        <translation>Det går inte att skapa återställningsuppgiften.</translation>
    </message>
    <message>
        <source>The restoration task is unavailable because it has been completed, canceled, or has encountered errors.</source>
        <translation>Återställningsuppgiften är inte tillgänglig eftersom den har slutförts, avbrutits eller stött på fel.</translation>
    </message>
    <message>
        <source>Your restoration service is still preparing. Try again later.</source>
        <translation>Återställningstjänsten förbereds fortfarande. Försök igen senare.</translation>
    </message>
    <message>
        <source>The SSL certificate of the server has changed.</source>
        <translation>Serverns SSL-certifikat har ändrats.</translation>
    </message>
    <message>
        <source>SSL certificate verification failed.</source>
        <translation>Verifieringen av SSL-certifikatet misslyckades.</translation>
    </message>
    <message>
        <source>A system error occurred.</source>
        <translation>Ett systemfel uppstod.</translation>
    </message>
    <message>
        <source>There is not enough space on the server.</source>
        <translation>Det finns inte tillräckligt med utrymme på servern.</translation>
    </message>
    <message>
        <source>A user error occurred.</source>
        <translation>Ett användarfel uppstod.</translation>
    </message>
    <message>
        <source>This user account is disabled.</source>
        <translation>Användarkontot är inaktiverat.</translation>
    </message>
    <message>
        <source>This user account has expired.</source>
        <translation>Användarkontot har upphört att gälla.</translation>
    </message>
    <message>
        <source>The user token is missing. Sign in again.</source>
        <translation>Användartoken saknas. Logga in igen.</translation>
    </message>
    <message>
        <source>The username has been changed. Sign in again.</source>
        <translation>Användarnamnet har ändrats. Logga in igen.</translation>
    </message>
    <message>
        <source>The server version is too low.</source>
        <translation>Serverversionen är för gammal.</translation>
    </message>
    <message>
        <source>Cannot set up the LVM because there are missing disks (%1). Make sure you have the correct number of LVM physical volumes, reboot the device, and try again.</source>
        <translation>Det går inte att konfigurera LVM eftersom diskar saknas (%1). Se till att du har rätt antal fysiska LVM-volymer, starta om enheten och försök igen.</translation>
    </message>
    <message>
        <source>There is not enough space to extend the partition.</source>
        <translation>Det finns inte tillräckligt med utrymme för att utöka partitionen.</translation>
    </message>
    <message>
        <source>The custom partition mapping is invalid.</source>
        <translation>Den anpassade partitionsmappningen är ogiltig.</translation>
    </message>
    <message>
        <source>An MBR disk cannot hold partitions larger than 2 TB.</source>
        <translation>En MBR-disk kan inte rymma partitioner som är större än 2 TB.</translation>
    </message>
    <message>
        <source>The selected volumes cannot be automatically mapped because there is not enough space on the target device. Click &lt;b&gt;OK&lt;/b&gt; to customize disk mapping or click &lt;b&gt;Cancel&lt;/b&gt; to deselect this volume.</source>
        <translation>De valda volymerna kan inte mappas automatiskt eftersom det inte finns tillräckligt med utrymme på målenheten. Klicka på &lt;b&gt;OK&lt;/b&gt; för att anpassa diskmappningen eller på &lt;b&gt;Avbryt&lt;/b&gt; för att avmarkera volymen.</translation>
    </message>
    <message>
        <source>An MBR disk can hold at most four primary partitions.</source>
        <translation>En MBR-disk kan rymma högst fyra primära partitioner.</translation>
    </message>
    <message>
        <source>The system drive cannot be placed in an extended partition.</source>
        <translation>Systemenheten kan inte placeras i en utökad partition.</translation>
    </message>
    <message>
        <source>Partitions cannot be mapped to a disk with a different sector size.</source>
        <translation>Partitioner kan inte mappas till en disk med en annan sektorstorlek.</translation>
    </message>
    <message>
        <source>The system drive cannot be restored to a storage space.</source>
        <translation>Systemenheten kan inte återställas till ett lagringsutrymme.</translation>
    </message>
    <message>
        <source>Finish time:</source>
        <translation>Sluttid:</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Objekt</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>Inga data</translation>
    </message>
    <message>
        <source>This option does not apply to the system volume. If the system volume is selected for restoration, it will be replaced.</source>
        <translation>Det här alternativet gäller inte systemvolymen. Om systemvolymen har valts för återställning ersätts den.</translation>
    </message>
    <message>
        <source>Network settings</source>
        <translation>Nätverksinställningar</translation>
    </message>
    <message>
        <source>Enter an IP address</source>
        <translation>Ange en IP-adress</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>Användarvillkor</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Select a version</source>
        <translation>Välj en version</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the restoration of this device?</source>
        <translation>Vill du avbryta återställningen av den här enheten?</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the restoration?</source>
        <translation>Vill du avbryta återställningen?</translation>
    </message>
    <message>
        <source>Are you sure you want to restart this device?</source>
        <translation>Vill du starta om den här enheten?</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Ansluter...</translation>
    </message>
    <message>
        <source>Installing drivers...</source>
        <translation>Installerar drivrutiner...</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Läser in...</translation>
    </message>
    <message>
        <source>Locking settings...</source>
        <translation>Låser inställningar...</translation>
    </message>
    <message>
        <source>Not enough container space</source>
        <translation>Inte tillräckligt med utrymme i behållaren</translation>
    </message>
    <message>
        <source>The restoration was canceled.</source>
        <translation>Återställningen avbröts.</translation>
    </message>
    <message>
        <source>The device was successfully restored.</source>
        <translation>Enheten har återställts.</translation>
    </message>
    <message>
        <source>Retrieving previous versions...</source>
        <translation>Hämtar tidigare versioner...</translation>
    </message>
    <message>
        <source>Retrieving task version information…</source>
        <translation>Hämtar information om uppgiftens versioner…</translation>
    </message>
    <message>
        <source>The certificate is for %2, not %1. Enter %2 instead of the IP address.</source>
        <translation>Certifikatet gäller %2, inte %1. Ange %2 i stället för IP-adressen.</translation>
    </message>
    <message>
        <source>Existing data on the target volumes will be overwritten.</source>
        <translation>Befintliga data på målvolymerna skrivs över.</translation>
    </message>
    <message>
        <source>Are you sure you want to restore this device?</source>
        <translation>Vill du återställa den här enheten?</translation>
    </message>
    <message>
        <source>Are you sure you want to restore?</source>
        <translation>Vill du utföra återställningen?</translation>
    </message>
    <message>
        <source>This backup version can only be restored via the Dunhollow for Business Recovery Wizard.</source>
        <translation>Den här säkerhetskopieversionen kan bara återställas med Dunhollow for Business Recovery Wizard.</translation>
    </message>
    <message>
        <source>Kernel extension currently in use. Make sure there are no ongoing backups or restores and try again.</source>
        <translation>Kärntillägget används för närvarande. Se till att inga säkerhetskopieringar eller återställningar pågår och försök igen.</translation>
    </message>
    <message>
        <source>Device not found.</source>
        <translation>Enheten hittades inte.</translation>
    </message>
    <message>
        <source>The remote storage catalog has been reassigned to another backup server.</source>
        <translation>Fjärrlagringskatalogen har tilldelats en annan säkerhetskopieringsserver.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Lämna</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>Choose a local container for each backed-up volume. &lt;b&gt;Existing volumes&lt;/b&gt; on the target can be replaced or kept.</source>
        <translation>Välj en lokal behållare för varje säkerhetskopierad volym. &lt;b&gt;Befintliga volymer&lt;/b&gt; på målet kan ersättas eller behållas.</translation>
    </message>
    <message>
        <source>Account:</source>
        <translation>Konto:</translation>
    </message>
    <message>
        <source>Restoration canceled at %1</source>
        <translation>Återställningen avbröts %1</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volym</translation>
    </message>
    <message>
        <source>IP address:</source>
        <translation>IP-adress:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Lösenord:</translation>
    </message>
    <message>
        <source>Restore status</source>
        <translation>Återställningsstatus</translation>
    </message>
    <message>
        <source>Couldn&apos;t connect to the server. Make sure the information is correct and your Internet connection is stable.</source>
        <translation>Det gick inte att ansluta till servern. Kontrollera att uppgifterna är korrekta och att internetanslutningen är stabil.</translation>
    </message>
    <message>
        <source>Cancel restoration</source>
        <translation>Avbryt återställning</translation>
    </message>
    <message>
        <source>Restoration complete</source>
        <translation>Återställningen är klar</translation>
    </message>
    <message>
        <source>Unknown partition</source>
        <translation>Okänd partition</translation>
    </message>
    <message>
        <source>The certificate of this server has changed since your last connection.</source>
        <translation>Serverns certifikat har ändrats sedan du senast anslöt.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Load drivers&lt;/b&gt;&lt;br&gt;Select the folder that holds the drivers for your storage controller.</source>
        <translation>&lt;b&gt;Läs in drivrutiner&lt;/b&gt;&lt;br&gt;Välj mappen som innehåller drivrutinerna för din lagringskontroller.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Drivers&lt;/b&gt;&lt;br&gt;The drivers below are loaded on this device.</source>
        <translation>&lt;b&gt;Drivrutiner&lt;/b&gt;&lt;br&gt;Drivrutinerna nedan är inlästa på den här enheten.</translation>
    </message>
    <message>
        <source>Corvessa Cloud</source>
        <translation>Corvessa Cloud</translation>
    </message>
    <message>
        <source>To be restored partition</source>
        <translation>Partition som ska återställas</translation>
    </message>
    <message>
        <source>&lt;span style=&quot;color:%1;&quot;&gt;Note&lt;/span&gt;: Refer to &lt;a style=&quot;color:%2; text-decoration:%3;&quot; href=&quot;https://help.quorvane.com/corvessa/recovery/install-agent-mac&quot;&gt;Install agents on Mac&lt;/a&gt; for more information.</source>
        <translation>&lt;span style=&quot;color:%1;&quot;&gt;Obs&lt;/span&gt;: Mer information finns i &lt;a style=&quot;color:%2; text-decoration:%3;&quot; href=&quot;https://help.quorvane.com/corvessa/recovery/install-agent-mac&quot;&gt;Installera agenter på Mac&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>There is no available space on your disks to create a BIOS boot partition.</source>
        <translation>Det finns inget ledigt utrymme på diskarna för att skapa en BIOS-startpartition.</translation>
    </message>
    <message>
        <source>Create a new volume if the volume already exists on the restore destination</source>
        <translation>Skapa en ny volym om volymen redan finns på återställningsmålet</translation>
    </message>
    <message>
        <source>BIOS boot partition</source>
        <translation>BIOS-startpartition</translation>
    </message>
    <message>
        <source>archived</source>
        <translation>arkiverad</translation>
    </message>
    <message>
        <source>Custom volume restore</source>
        <translation>Anpassad volymåterställning</translation>
    </message>
    <message>
        <source>Are you sure you want to start the restoration?</source>
        <translation>Vill du starta återställningen?</translation>
    </message>
    <message>
        <source>This backup version cannot be restored.</source>
        <translation>Den här säkerhetskopieversionen kan inte återställas.</translation>
    </message>
    <message>
        <source>Error on server [%1]: %2</source>
        <translation>Fel på servern [%1]: %2</translation>
    </message>
    <message>
        <source>Cannot connect to the management server. Make sure the address is correct and try again.</source>
        <translation>Det går inte att ansluta till hanteringsservern. Kontrollera att adressen är korrekt och försök igen.</translation>
    </message>
    <message>
        <source>Cannot connect to the backup server (%1). Make sure the information is correct and try again.</source>
        <translation>Det går inte att ansluta till säkerhetskopieringsservern (%1). Kontrollera att uppgifterna är korrekta och försök igen.</translation>
    </message>
    <message>
        <source>This backup server is under management. Sign in to the management server to connect.</source>
        <translation>Den här säkerhetskopieringsservern hanteras centralt. Logga in på hanteringsservern för att ansluta.</translation>
    </message>
    <message>
        <source>Restore from</source>
        <translation>Återställ från</translation>
    </message>
    <message>
        <source>Corvessa Recovery Tool</source>
        <translation>Corvessa-återställningsverktyg</translation>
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
        <translation>Amazon S3, regionen Kina</translation>
    </message>
    <message>
        <source>Certificate expired.</source>
        <translation>Certifikatet har upphört att gälla.</translation>
    </message>
    <message>
        <source>Couldn&apos;t connect to the backup server.</source>
        <translation>Det gick inte att ansluta till säkerhetskopieringsservern.</translation>
    </message>
    <message>
        <source>Invalid backup version format.</source>
        <translation>Ogiltigt format på säkerhetskopieversionen.</translation>
    </message>
    <message>
        <source>Metadata is missing from this backup version.</source>
        <translation>Metadata saknas i den här säkerhetskopieversionen.</translation>
    </message>
    <message>
        <source>Your Corvessa Recovery Tool needs to be updated to restore this backup version.</source>
        <translation>Corvessa-återställningsverktyget måste uppdateras för att kunna återställa den här säkerhetskopieversionen.</translation>
    </message>
    <message>
        <source>Retrieve the backup information from your Nimbra cloud service.</source>
        <translation>Hämta säkerhetskopieringsinformationen från din Nimbra-molntjänst.</translation>
    </message>
    <message>
        <source>Device successfully restored at %1</source>
        <translation>Enheten återställdes %1</translation>
    </message>
    <message>
        <source>Source device name</source>
        <translation>Källenhetens namn</translation>
    </message>
    <message>
        <source>Incorrect account or password. Make sure the information is correct and try again.</source>
        <translation>Fel konto eller lösenord. Kontrollera att uppgifterna är korrekta och försök igen.</translation>
    </message>
    <message>
        <source>Existing partition</source>
        <translation>Befintlig partition</translation>
    </message>
    <message>
        <source>Unallocated space</source>
        <translation>Oallokerat utrymme</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Logga ut</translation>
    </message>
    <message>
        <source>Container Disk%1</source>
        <translation>Behållare Disk%1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Set a secure token&lt;/b&gt; for this account so that the system volume can be restored.</source>
        <translation>&lt;b&gt;Ställ in en säker token&lt;/b&gt; för det här kontot så att systemvolymen kan återställas.</translation>
    </message>
    <message>
        <source>Retrieve the backup information from your Quorvane Corvessa appliance.</source>
        <translation>Hämta säkerhetskopieringsinformationen från din Quorvane Corvessa-enhet.</translation>
    </message>
    <message>
        <source>Sign in to Corvessa Manager to proceed.</source>
        <translation>Logga in på Corvessa Manager för att fortsätta.</translation>
    </message>
    <message>
        <source>Connect to Corvessa Manager</source>
        <translation>Anslut till Corvessa Manager</translation>
    </message>
    <message>
        <source>Corvessa Manager</source>
        <translation>Corvessa Manager</translation>
    </message>
    <message>
        <source>The backed-up volumes are mapped to the local containers &lt;b&gt;automatically&lt;/b&gt;. Review the mapping before you continue.</source>
        <translation>De säkerhetskopierade volymerna mappas till de lokala behållarna &lt;b&gt;automatiskt&lt;/b&gt;. Granska mappningen innan du fortsätter.</translation>
    </message>
    <message>
        <source>The current account is unavailable. Sign out and sign in again.</source>
        <translation>Det aktuella kontot är inte tillgängligt. Logga ut och logga in igen.</translation>
    </message>
    <message>
        <source>You do not have permission to access the shared folder of this package.</source>
        <translation>Du har inte behörighet att komma åt den delade mappen för det här paketet.</translation>
    </message>
    <message>
        <source>You do not have the privileges to perform this action.</source>
        <translation>Du har inte behörighet att utföra den här åtgärden.</translation>
    </message>
    <message>
        <source>Unable to delete this volume because it is currently used by Corvessa.</source>
        <translation>Det går inte att radera volymen eftersom den används av Corvessa.</translation>
    </message>
    <message>
        <source>Unable to delete this volume because it is currently used by Corvessa Vault.</source>
        <translation>Det går inte att radera volymen eftersom den används av Corvessa Vault.</translation>
    </message>
    <message>
        <source>I understand that once the Corvessa Recovery Tool begins the restoration process, it cannot be undone. Any existing data on my volume will be replaced.</source>
        <translation>Jag förstår att när Corvessa-återställningsverktyget har påbörjat återställningen kan den inte ångras. Alla befintliga data på min volym kommer att ersättas.</translation>
    </message>
    <message>
        <source>Corvessa Recovery</source>
        <translation>Corvessa Recovery</translation>
    </message>
    <message>
        <source>To provide full protection for Macs running macOS 13 or above, allow Full Disk Access for the Corvessa agent.</source>
        <translation>Tillåt Full skivåtkomst för Corvessa-agenten för att ge fullständigt skydd åt Mac-datorer med macOS 13 eller senare.</translation>
    </message>
    <message>
        <source>Allow kernel extensions for the Corvessa agent.</source>
        <translation>Tillåt kärntillägg för Corvessa-agenten.</translation>
    </message>
    <message>
        <source>&lt;span style=&quot;color:%1;&quot;&gt;Note&lt;/span&gt;: A secure token is required. Refer to &lt;a style=&quot;color:%2; text-decoration:%3;&quot; href=&quot;https://help.quorvane.com/corvessa/recovery/secure-token&quot;&gt;Set a secure token&lt;/a&gt; for more information.</source>
        <translation>&lt;span style=&quot;color:%1;&quot;&gt;Obs&lt;/span&gt;: En säker token krävs. Mer information finns i &lt;a style=&quot;color:%2; text-decoration:%3;&quot; href=&quot;https://help.quorvane.com/corvessa/recovery/secure-token&quot;&gt;Ställ in en säker token&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Selected volumes that will be restored to the target device.</source>
        <translation>Valda volymer som återställs till målenheten.</translation>
    </message>
    <message>
        <source>Follow the steps in the wizard to provide the necessary permissions for the agent.</source>
        <translation>Följ stegen i assistenten för att ge agenten de behörigheter som krävs.</translation>
    </message>
    <message>
        <source>Search source workloads</source>
        <translation>Sök efter källarbetsbelastningar</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Source Workload Name</source>
        <translation>Källarbetsbelastningens namn</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Hastighet</translation>
    </message>
    <message>
        <source>This backup version contains no disks.</source>
        <translation>Den här säkerhetskopieversionen innehåller inga diskar.</translation>
    </message>
    <message>
        <source>The current version of the Corvessa Recovery Tool is outdated. Update to the latest version.</source>
        <translation>Den här versionen av Corvessa-återställningsverktyget är inaktuell. Uppdatera till den senaste versionen.</translation>
    </message>
    <message>
        <source>The Corvessa Recovery Tool allows you to easily restore an entire device and get it up and running again.</source>
        <translation>Med Corvessa-återställningsverktyget kan du enkelt återställa en hel enhet och få den att fungera igen.</translation>
    </message>
    <message>
        <source>The data from the selected version is currently being rotated. Try again later or choose another version for restoration.</source>
        <translation>Data från den valda versionen roteras just nu. Försök igen senare eller välj en annan version att återställa.</translation>
    </message>
    <message>
        <source>Learn more about &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/recovery-tool&quot;&gt;the Corvessa Recovery Tool&lt;/a&gt;.</source>
        <translation>Läs mer om &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/recovery-tool&quot;&gt;Corvessa-återställningsverktyget&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>We recommend configuring a &lt;b&gt;trusted SSL certificate&lt;/b&gt; on your server.</source>
        <translation>Vi rekommenderar att du konfigurerar ett &lt;b&gt;betrott SSL-certifikat&lt;/b&gt; på servern.</translation>
    </message>
    <message>
        <source>Expiration: %1</source>
        <translation>Upphör: %1</translation>
    </message>
    <message>
        <source>Issued by: %1</source>
        <translation>Utfärdat av: %1</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>Namn: %1</translation>
    </message>
    <message>
        <source>Confirm the following certificate to secure your connection.</source>
        <translation>Bekräfta följande certifikat för att skydda anslutningen.</translation>
    </message>
    <message>
        <source>Certificate information</source>
        <translation>Certifikatinformation</translation>
    </message>
    <message>
        <source>Your connection is not secure</source>
        <translation>Din anslutning är inte säker</translation>
    </message>
    <message>
        <source>The restored system uses an EFI system partition that may not boot on this device.</source>
        <translation>Det återställda systemet använder en EFI-systempartition som kanske inte kan starta på den här enheten.</translation>
    </message>
    <message>
        <source>The restored 32-bit Windows 7 system may not boot in UEFI mode.</source>
        <translation>Det återställda 32-bitars Windows 7-systemet kanske inte kan starta i UEFI-läge.</translation>
    </message>
    <message>
        <source>Alternate DNS server</source>
        <translation>Alternativ DNS-server</translation>
    </message>
    <message>
        <source>Obtain DNS server address automatically</source>
        <translation>Hämta DNS-serveradress automatiskt</translation>
    </message>
    <message>
        <source>Use the following DNS server addresses</source>
        <translation>Använd följande DNS-serveradresser</translation>
    </message>
    <message>
        <source>Default gateway</source>
        <translation>Standardgateway</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP-adress</translation>
    </message>
    <message>
        <source>Obtain an IP address automatically</source>
        <translation>Hämta en IP-adress automatiskt</translation>
    </message>
    <message>
        <source>Use the following IP address</source>
        <translation>Använd följande IP-adress</translation>
    </message>
    <message>
        <source>Preferred DNS server</source>
        <translation>Önskad DNS-server</translation>
    </message>
    <message>
        <source>Subnet mask</source>
        <translation>Nätmask</translation>
    </message>
    <message>
        <source>No available data.</source>
        <translation>Inga tillgängliga data.</translation>
    </message>
    <message>
        <source>No available backup version for the selected restore mode.</source>
        <translation>Det finns ingen tillgänglig säkerhetskopieversion för det valda återställningsläget.</translation>
    </message>
    <message>
        <source>No drivers are loaded.</source>
        <translation>Inga drivrutiner är inlästa.</translation>
    </message>
    <message>
        <source>No drivers</source>
        <translation>Inga drivrutiner</translation>
    </message>
    <message>
        <source>No network connection is available. Check your network settings.</source>
        <translation>Ingen nätverksanslutning är tillgänglig. Kontrollera nätverksinställningarna.</translation>
    </message>
    <message>
        <source>You do not have permission to access this task.</source>
        <translation>Du har inte behörighet att komma åt den här uppgiften.</translation>
    </message>
    <message>
        <source>Still having problems? &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/contact&quot;&gt;Contact technical support&lt;/a&gt;.</source>
        <translation>Har du fortfarande problem? &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/contact&quot;&gt;Kontakta teknisk support&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>EFI system partition</source>
        <translation>EFI-systempartition</translation>
    </message>
    <message>
        <source>Existing</source>
        <translation>Befintlig</translation>
    </message>
    <message>
        <source>Microsoft reserved partition</source>
        <translation>Microsoft-reserverad partition</translation>
    </message>
    <message>
        <source>Recovery partition</source>
        <translation>Återställningspartition</translation>
    </message>
    <message>
        <source>To be restored</source>
        <translation>Ska återställas</translation>
    </message>
    <message>
        <source>Unallocated</source>
        <translation>Oallokerat</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Okänd</translation>
    </message>
    <message>
        <source>Total remaining time</source>
        <translation>Total återstående tid</translation>
    </message>
    <message>
        <source>Restored from</source>
        <translation>Återställd från</translation>
    </message>
    <message>
        <source>Source device</source>
        <translation>Källenhet</translation>
    </message>
    <message>
        <source>Start time:</source>
        <translation>Starttid:</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Avbruten</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Slutförd</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>Restoring... (%1%)</source>
        <translation>Återställer... (%1%)</translation>
    </message>
    <message>
        <source>Trying to resume...</source>
        <translation>Försöker återuppta...</translation>
    </message>
    <message>
        <source>Entire device restore</source>
        <translation>Återställning av hela enheten</translation>
    </message>
    <message>
        <source>Custom volume restore mode</source>
        <translation>Läge för anpassad volymåterställning</translation>
    </message>
    <message>
        <source>Restore data volume</source>
        <translation>Återställ datavolym</translation>
    </message>
    <message>
        <source>Restore mode</source>
        <translation>Återställningsläge</translation>
    </message>
    <message>
        <source>System volume restore mode</source>
        <translation>Läge för återställning av systemvolym</translation>
    </message>
    <message>
        <source>Disk mapping of the target device:</source>
        <translation>Diskmappning för målenheten:</translation>
    </message>
    <message>
        <source>Restoration summary</source>
        <translation>Sammanfattning av återställningen</translation>
    </message>
    <message>
        <source>System volume backup</source>
        <translation>Säkerhetskopiering av systemvolym</translation>
    </message>
    <message>
        <source>Restore the system volume of the backed-up device.</source>
        <translation>Återställ systemvolymen från den säkerhetskopierade enheten.</translation>
    </message>
    <message>
        <source>Device name / IP address</source>
        <translation>Enhetsnamn/IP-adress</translation>
    </message>
    <message>
        <source>Last Backup Time</source>
        <translation>Senaste säkerhetskopiering</translation>
    </message>
    <message>
        <source>Task Name</source>
        <translation>Uppgiftsnamn</translation>
    </message>
    <message>
        <source>Testing device</source>
        <translation>Testenhet</translation>
    </message>
    <message>
        <source>Restore other volumes</source>
        <translation>Återställ övriga volymer</translation>
    </message>
    <message>
        <source>Volume Mapping</source>
        <translation>Volymmappning</translation>
    </message>
    <message>
        <source>Restore system volume</source>
        <translation>Återställ systemvolym</translation>
    </message>
    <message>
        <source>Registration code</source>
        <translation>Registreringskod</translation>
    </message>
    <message>
        <source>Register device</source>
        <translation>Registrera enhet</translation>
    </message>
    <message>
        <source>Registration link</source>
        <translation>Registreringslänk</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Välkommen</translation>
    </message>
    <message>
        <source>Physical volumes cannot be selected separately.</source>
        <translation>Fysiska volymer kan inte väljas separat.</translation>
    </message>
    <message>
        <source>The volume that holds the operating system.</source>
        <translation>Volymen som innehåller operativsystemet.</translation>
    </message>
    <message>
        <source>The partition that holds the Linux operating system.</source>
        <translation>Partitionen som innehåller Linux-operativsystemet.</translation>
    </message>
    <message>
        <source>Space on the disk that no partition uses.</source>
        <translation>Utrymme på disken som ingen partition använder.</translation>
    </message>
    <message>
        <source>A partition whose type cannot be identified.</source>
        <translation>En partition vars typ inte kan identifieras.</translation>
    </message>
    <message>
        <source>This backup version is not bootable.</source>
        <translation>Den här säkerhetskopieversionen är inte startbar.</translation>
    </message>
    <message>
        <source>Keep the recovery tool open until the restoration is complete.</source>
        <translation>Låt återställningsverktyget vara öppet tills återställningen är klar.</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Obs</translation>
    </message>
    <message>
        <source>Unknown source type</source>
        <translation>Okänd källtyp</translation>
    </message>
    <message>
        <source>Update boot configuration</source>
        <translation>Uppdatera startkonfigurationen</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Användarnamn</translation>
    </message>
    <message>
        <source>View matched disk mapping</source>
        <translation>Visa matchad diskmappning</translation>
    </message>
    <message>
        <source>Select at least one volume to restore</source>
        <translation>Välj minst en volym att återställa</translation>
    </message>
    <message>
        <source>You are not in the recovery media environment. Refer to the &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/recovery-media&quot;&gt;recovery media guide&lt;/a&gt;.</source>
        <translation>Du befinner dig inte i återställningsmediets miljö. Läs &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/recovery-media&quot;&gt;guiden för återställningsmedier&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Select the Corvessa agent.</source>
        <translation>Välj Corvessa-agenten.</translation>
    </message>
    <message>
        <source>Your Mac is running on macOS 12 or below. To back up external devices, you will need to enable Full Disk Access.</source>
        <translation>Din Mac kör macOS 12 eller tidigare. Du måste aktivera Full skivåtkomst för att kunna säkerhetskopiera externa enheter.</translation>
    </message>
    <message>
        <source>Enable Full Disk Access</source>
        <translation>Aktivera Full skivåtkomst</translation>
    </message>
    <message>
        <source>Go to Privacy &amp;amp; Security &amp;gt; &lt;a style=&quot;color:%1; text-decoration:%2;&quot; href=&quot;x-apple.systempreferences:com.apple.preference.security?Privacy_AllFiles&quot; target=&quot;_blank&quot;&gt;Full Disk Access&lt;/a&gt;.</source>
        <translation>Gå till Integritet och säkerhet &amp;gt; &lt;a style=&quot;color:%1; text-decoration:%2;&quot; href=&quot;x-apple.systempreferences:com.apple.preference.security?Privacy_AllFiles&quot; target=&quot;_blank&quot;&gt;Full skivåtkomst&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>&lt;span style=&quot;color:%1;&quot;&gt;Note&lt;/span&gt;: Your Mac will shut down during the configuration. We suggest accessing this website using another device.</source>
        <translation>&lt;span style=&quot;color:%1;&quot;&gt;Obs&lt;/span&gt;: Din Mac stängs av under konfigurationen. Vi föreslår att du öppnar den här webbplatsen på en annan enhet.</translation>
    </message>
    <message>
        <source>Shut down this Mac, then press and hold the power button to enter recovery mode. There, you can modify your security policy.</source>
        <translation>Stäng av den här datorn och håll sedan in strömbrytaren för att gå till återställningsläget. Där kan du ändra säkerhetspolicyn.</translation>
    </message>
    <message>
        <source>Shut Down</source>
        <translation>Stäng av</translation>
    </message>
    <message>
        <source>Set a secure token</source>
        <translation>Ställ in en säker token</translation>
    </message>
    <message>
        <source>Corvessa agent is not activated</source>
        <translation>Corvessa-agenten är inte aktiverad</translation>
    </message>
    <message>
        <source>The restoration has been canceled.</source>
        <translation>Återställningen har avbrutits.</translation>
    </message>
    <message>
        <source>Couldn&apos;t retrieve data, possibly because the backed-up version has been deleted or remote storage is unable to connect. Check the network connection or the remote storage status in Infrastructure &gt; Remote Storage.</source>
        <translation>Det gick inte att hämta data, kanske för att den säkerhetskopierade versionen har raderats eller för att det inte går att ansluta till fjärrlagringen. Kontrollera nätverksanslutningen eller fjärrlagringens status under Infrastruktur &gt; Fjärrlagring.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>Edit network settings</source>
        <translation>Redigera nätverksinställningar</translation>
    </message>
    <message>
        <source>General settings</source>
        <translation>Allmänna inställningar</translation>
    </message>
    <message>
        <source>List drivers</source>
        <translation>Visa drivrutiner</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Starta om</translation>
    </message>
    <message>
        <source>Entire device backup</source>
        <translation>Säkerhetskopiering av hela enheten</translation>
    </message>
    <message>
        <source>Restore the entire device, including the system and data volumes.</source>
        <translation>Återställ hela enheten, inklusive system- och datavolymerna.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Canceling...</source>
        <translation>Avbryter...</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starta</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Slutför</translation>
    </message>
    <message>
        <source>I know</source>
        <translation>Jag förstår</translation>
    </message>
    <message>
        <source>Load driver</source>
        <translation>Läs in drivrutin</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nästa</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Set Secure Token</source>
        <translation>Ställ in säker token</translation>
    </message>
    <message>
        <source>Proceed Anyway</source>
        <translation>Fortsätt ändå</translation>
    </message>
    <message>
        <source>Choose a driver</source>
        <translation>Välj en drivrutin</translation>
    </message>
    <message>
        <source>:</source>
        <translation>:</translation>
    </message>
    <message>
        <source>Cancel deletion</source>
        <translation>Avbryt borttagning</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Target device</source>
        <translation>Målenhet</translation>
    </message>
    <message>
        <source>Customize disk mapping</source>
        <translation>Anpassa diskmappning</translation>
    </message>
    <message>
        <source>Custom volume backup</source>
        <translation>Säkerhetskopiering av anpassade volymer</translation>
    </message>
    <message>
        <source>Restore the selected volumes of the backed-up device.</source>
        <translation>Återställ de valda volymerna från den säkerhetskopierade enheten.</translation>
    </message>
    <message>
        <source>Customize mapping</source>
        <translation>Anpassa mappning</translation>
    </message>
    <message>
        <source>Copyright © %1 Quorvane Technologies. All rights reserved.</source>
        <translation>Copyright © %1 Quorvane Technologies. Med ensamrätt.</translation>
    </message>
    <message>
        <source>Adjust partitions</source>
        <translation>Justera partitioner</translation>
    </message>
    <message>
        <source>PC/Mac</source>
        <translation>PC/Mac</translation>
    </message>
    <message>
        <source>Physical server</source>
        <translation>Fysisk server</translation>
    </message>
    <message>
        <source>Boot handling</source>
        <translation>Starthantering</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>Kapacitet</translation>
    </message>
    <message>
        <source>Container %1</source>
        <translation>Behållare %1</translation>
    </message>
    <message>
        <source>Creation time</source>
        <translation>Skapad</translation>
    </message>
    <message>
        <source>This user has been removed.</source>
        <translation>Användaren har tagits bort.</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Deleting…</source>
        <translation>Raderar…</translation>
    </message>
    <message>
        <source>Disk</source>
        <translation>Disk</translation>
    </message>
    <message>
        <source>Capacity: %1</source>
        <translation>Kapacitet: %1</translation>
    </message>
    <message>
        <source>Disk driver</source>
        <translation>Diskdrivrutin</translation>
    </message>
    <message>
        <source>Disk layout</source>
        <translation>Disklayout</translation>
    </message>
    <message>
        <source>Partition table: %1</source>
        <translation>Partitionstabell: %1</translation>
    </message>
    <message>
        <source>Display language</source>
        <translation>Visningsspråk</translation>
    </message>
    <message>
        <source>Download the drivers for your storage controller to a USB drive.</source>
        <translation>Hämta drivrutinerna för din lagringskontroller till en USB-enhet.</translation>
    </message>
    <message>
        <source>Extract the drivers into a folder on the USB drive.</source>
        <translation>Extrahera drivrutinerna till en mapp på USB-enheten.</translation>
    </message>
    <message>
        <source>Elapsed time</source>
        <translation>Förfluten tid</translation>
    </message>
    <message>
        <source>Unable to restore: %1</source>
        <translation>Det går inte att återställa: %1</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Avsluta</translation>
    </message>
    <message>
        <source>File system</source>
        <translation>Filsystem</translation>
    </message>
    <message>
        <source>Keyboard layout</source>
        <translation>Tangentbordslayout</translation>
    </message>
    <message>
        <source>Start the recovery tool from the recovery media.</source>
        <translation>Starta återställningsverktyget från återställningsmediet.</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Logga in</translation>
    </message>
    <message>
        <source>Logical partition</source>
        <translation>Logisk partition</translation>
    </message>
    <message>
        <source>MD device</source>
        <translation>MD-enhet</translation>
    </message>
    <message>
        <source>MD RAID</source>
        <translation>MD RAID</translation>
    </message>
    <message>
        <source>Move to container %1</source>
        <translation>Flytta till behållare %1</translation>
    </message>
    <message>
        <source>Network adapter</source>
        <translation>Nätverksadapter</translation>
    </message>
    <message>
        <source>Partition table: %1, Capacity: %2</source>
        <translation>Partitionstabell: %1, kapacitet: %2</translation>
    </message>
    <message>
        <source>Primary partition</source>
        <translation>Primär partition</translation>
    </message>
    <message>
        <source>Physical volume</source>
        <translation>Fysisk volym</translation>
    </message>
    <message>
        <source>A driver is missing.</source>
        <translation>En drivrutin saknas.</translation>
    </message>
    <message>
        <source>The hardware is not supported.</source>
        <translation>Maskinvaran stöds inte.</translation>
    </message>
    <message>
        <source>A setting is incorrect.</source>
        <translation>En inställning är felaktig.</translation>
    </message>
    <message>
        <source>Recovery volume</source>
        <translation>Återställningsvolym</translation>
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
        <translation>Systemvolym</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Tidszon</translation>
    </message>
    <message>
        <source>Cannot access the local disk on this Mac. Try again or contact Quorvane Technical Support for assistance.</source>
        <translation>Det går inte att komma åt den lokala disken på den här datorn. Försök igen eller kontakta Quorvane Technical Support för att få hjälp.</translation>
    </message>
    <message>
        <source>The recovery tool stopped unexpectedly.</source>
        <translation>Återställningsverktyget avslutades oväntat.</translation>
    </message>
    <message>
        <source>The current user is unavailable. Sign out and sign in again.</source>
        <translation>Den aktuella användaren är inte tillgänglig. Logga ut och logga in igen.</translation>
    </message>
    <message>
        <source>This volume cannot be deleted because it is currently being used by Dunhollow for Business.</source>
        <translation>Volymen kan inte raderas eftersom den används av Dunhollow for Business.</translation>
    </message>
    <message>
        <source>Cannot move the system volume to another container. If the system volume is selected for restoration, it will be replaced.</source>
        <translation>Det går inte att flytta systemvolymen till en annan behållare. Om systemvolymen har valts för återställning ersätts den.</translation>
    </message>
    <message>
        <source>Sending the diagnostic files...</source>
        <translation>Skickar diagnostikfilerna...</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>Spårning</translation>
    </message>
    <message>
        <source>Preparing to restore system volume. This may take several minutes to an hour. Do not close the recovery tool.</source>
        <translation>Förbereder återställning av systemvolymen. Det kan ta från flera minuter upp till en timme. Stäng inte återställningsverktyget.</translation>
    </message>
    <message>
        <source>Cannot perform recovery from an Apple silicon system backup to an Intel-based computer due to a system compatibility issue. Deselect the system volume option and recover non-system data.</source>
        <translation>Det går inte att återställa från en säkerhetskopia av ett system med Apple-chip till en Intel-baserad dator på grund av systemkompatibiliteten. Avmarkera systemvolymen och återställ data som inte är systemdata.</translation>
    </message>
    <message>
        <source>Cannot perform restorations from a newer system backup to an older system. Deselect the system volume option and restore non-system data.</source>
        <translation>Det går inte att återställa från en säkerhetskopia av ett nyare system till ett äldre system. Avmarkera systemvolymen och återställ data som inte är systemdata.</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Borttagen</translation>
    </message>
    <message>
        <source>External Disk</source>
        <translation>Extern disk</translation>
    </message>
    <message>
        <source>Select Source Data</source>
        <translation>Välj källdata</translation>
    </message>
    <message>
        <source>To be deleted</source>
        <translation>Tas bort</translation>
    </message>
    <message>
        <source>Existing volume</source>
        <translation>Befintlig volym</translation>
    </message>
    <message>
        <source>Cannot transfer the following files (%1). Refer to the restoration tutorial and copy the files before proceeding.</source>
        <translation>Det går inte att överföra följande filer (%1). Läs återställningsguiden och kopiera filerna innan du fortsätter.</translation>
    </message>
    <message>
        <source>Not Enough Space</source>
        <translation>Inte tillräckligt med utrymme</translation>
    </message>
    <message>
        <source>Go to &lt;a style=&quot;color:%1; text-decoration:%2;&quot; href=&quot;x-apple.systempreferences:com.apple.preference.security?General&quot;&gt;Privacy &amp;amp; Security&lt;/a&gt;.</source>
        <translation>Gå till &lt;a style=&quot;color:%1; text-decoration:%2;&quot; href=&quot;x-apple.systempreferences:com.apple.preference.security?General&quot;&gt;Integritet och säkerhet&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Container %1 (%2/%3)</source>
        <translation>Behållare %1 (%2/%3)</translation>
    </message>
    <message>
        <source>Enable the Corvessa agent.</source>
        <translation>Aktivera Corvessa-agenten.</translation>
    </message>
    <message>
        <source>To perform block-level incremental backups, the Corvessa agent uses Apple Software Restore (asr) technology to take and compare snapshots for Apple File System (APFS). Follow these steps to enable Full Disk Access for the agent.</source>
        <translation>För att kunna göra inkrementella säkerhetskopior på blocknivå använder Corvessa-agenten tekniken Apple Software Restore (asr) för att ta och jämföra ögonblicksbilder av Apple File System (APFS). Följ de här stegen för att aktivera Full skivåtkomst för agenten.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Lösenord</translation>
    </message>
    <message>
        <source>Secure token</source>
        <translation>Säker token</translation>
    </message>
    <message>
        <source>Enter the password of an administrator account to set a secure token.</source>
        <translation>Ange lösenordet för ett administratörskonto för att ställa in en säker token.</translation>
    </message>
    <message>
        <source>Incorrect password. Try again.</source>
        <translation>Fel lösenord. Försök igen.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortsätt</translation>
    </message>
    <message>
        <source>This account is not an administrator account.</source>
        <translation>Det här kontot är inte ett administratörskonto.</translation>
    </message>
    <message>
        <source>Allow kernel extensions</source>
        <translation>Tillåt kärntillägg</translation>
    </message>
    <message>
        <source>Kernel extensions create virtual disks to save snapshots during backups. Follow these steps to enable them for the Corvessa agent.</source>
        <translation>Kärntillägg skapar virtuella diskar för att spara ögonblicksbilder under säkerhetskopieringen. Följ de här stegen för att aktivera dem för Corvessa-agenten.</translation>
    </message>
    <message>
        <source>Click the &lt;img style=&apos;vertical-align:bottom&apos; src=&apos;%1&apos; height=&apos;%2&apos;/&gt; lock icon to unlock the preference pane.</source>
        <translation>Klicka på hänglåssymbolen &lt;img style=&apos;vertical-align:bottom&apos; src=&apos;%1&apos; height=&apos;%2&apos;/&gt; för att låsa upp inställningspanelen.</translation>
    </message>
    <message>
        <source>Sign in with your browser</source>
        <translation>Logga in med webbläsaren</translation>
    </message>
    <message>
        <source>After allowing the extension, restart your Mac and the agent.</source>
        <translation>När du har tillåtit tillägget startar du om din Mac och agenten.</translation>
    </message>
    <message>
        <source>Cancel Anyway</source>
        <translation>Avbryt ändå</translation>
    </message>
    <message>
        <source>Restore Now</source>
        <translation>Återställ nu</translation>
    </message>
    <message>
        <source>Follow these steps:</source>
        <translation>Följ de här stegen:</translation>
    </message>
    <message>
        <source>Click &lt;b&gt;Restore Now&lt;/b&gt; to start Apple Migration Assistant. All other apps will be closed.</source>
        <translation>Klicka på &lt;b&gt;Återställ nu&lt;/b&gt; för att öppna Apples Flyttassistent. Alla andra appar stängs.</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Verifiera</translation>
    </message>
    <message>
        <source>The service cannot be activated. Reboot your device and try again. If the problem persists, contact &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/support&quot;&gt;Quorvane Technical Support&lt;/a&gt;.</source>
        <translation>Det går inte att aktivera tjänsten. Starta om enheten och försök igen. Kontakta &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/support&quot;&gt;Quorvane Technical Support&lt;/a&gt; om problemet kvarstår.</translation>
    </message>
    <message>
        <source>In the next step, your Mac will close all apps and start Apple Migration Assistant to restore system settings. Make sure you open &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/migration-assistant&quot;&gt;Apple Migration Assistant&lt;/a&gt; on this Mac at least once before.</source>
        <translation>I nästa steg stänger din Mac alla appar och öppnar Apples Flyttassistent för att återställa systeminställningarna. Se till att du har öppnat &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/migration-assistant&quot;&gt;Apples Flyttassistent&lt;/a&gt; på den här datorn minst en gång tidigare.</translation>
    </message>
    <message>
        <source>Restore later with Apple Migration Assistant.</source>
        <translation>Återställ senare med Apples Flyttassistent.</translation>
    </message>
    <message>
        <source>Cannot read the macOS version of this Mac, so the permissions the recovery tool needs cannot be checked. Contact &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/support&quot;&gt;Quorvane Technical Support&lt;/a&gt; for assistance.</source>
        <translation>Det går inte att läsa macOS-versionen på den här datorn, så de behörigheter som återställningsverktyget behöver kan inte kontrolleras. Kontakta &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/support&quot;&gt;Quorvane Technical Support&lt;/a&gt; för att få hjälp.</translation>
    </message>
</context>
</TS>
