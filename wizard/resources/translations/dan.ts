<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da_DK">
<context>
    <name>global</name>
    <message>
        <source>Back</source>
        <translation>Tilbage</translation>
    </message>
    <message>
        <source>You don&apos;t have restore privileges. Contact the system administrator for assistance.</source>
        <translation>Du har ikke rettigheder til gendannelse. Kontakt systemadministratoren for at få hjælp.</translation>
    </message>
    <message>
        <source>Open Command Prompt</source>
        <translation>Åbn kommandoprompt</translation>
    </message>
    <message>
        <source>The user service is offline. Try again later.</source>
        <translation>Brugertjenesten er offline. Prøv igen senere.</translation>
    </message>
    <message>
        <source>Shut down</source>
        <translation>Luk ned</translation>
    </message>
    <message>
        <source>Device %1 is currently used by RAID %2. Remove the RAID settings and try again.</source>
        <translation>Enheden %1 bruges i øjeblikket af RAID %2. Fjern RAID-indstillingerne, og prøv igen.</translation>
    </message>
    <message>
        <source>Cannot add the restoration task because the resource is locked by another task.</source>
        <translation>Gendannelsesopgaven kan ikke tilføjes, fordi ressourcen er låst af en anden opgave.</translation>
    </message>
    <message>
        <source>Restoring this version will take longer since it has been tiered to remote storage.</source>
        <translation>Gendannelse af denne version tager længere tid, da den er flyttet til fjernlager.</translation>
    </message>
    <message>
        <source>Recovery Tool</source>
        <translation>Gendannelsesværktøj</translation>
    </message>
    <message>
        <source>This username does not exist.</source>
        <translation>Dette brugernavn findes ikke.</translation>
    </message>
    <message>
        <source>Need help? Visit the &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/help&quot;&gt;online help&lt;/a&gt;.</source>
        <translation>Brug for hjælp? Gå til &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/help&quot;&gt;onlinehjælpen&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Select restore mode</source>
        <translation>Vælg gendannelsestilstand</translation>
    </message>
    <message>
        <source>Restore volumes</source>
        <translation>Gendan diskenheder</translation>
    </message>
    <message>
        <source>System volume restore</source>
        <translation>Gendannelse af systemdiskenhed</translation>
    </message>
    <message>
        <source>Used space on target device:</source>
        <translation>Brugt plads på destinationsenheden:</translation>
    </message>
    <message>
        <source>Restores the boot configuration so that the device can start from the restored system volume.</source>
        <translation>Gendanner startkonfigurationen, så enheden kan starte fra den gendannede systemdiskenhed.</translation>
    </message>
    <message>
        <source>Restores the GRUB boot configuration so that the device can start from the restored system volume.</source>
        <translation>Gendanner GRUB-startkonfigurationen, så enheden kan starte fra den gendannede systemdiskenhed.</translation>
    </message>
    <message>
        <source>There are no backup versions available on this device.</source>
        <translation>Der er ingen tilgængelige sikkerhedskopiversioner på denne enhed.</translation>
    </message>
    <message>
        <source>The boot configuration cannot be updated for this Linux system.</source>
        <translation>Startkonfigurationen kan ikke opdateres for dette Linux-system.</translation>
    </message>
    <message>
        <source>Volumes on the target device.</source>
        <translation>Diskenheder på destinationsenheden.</translation>
    </message>
    <message>
        <source>The Corvessa Recovery Tool helps you restore your backed up documents, apps, user accounts, and settings using Apple Migration Assistant. Before you start, read &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/before-you-start&quot;&gt;Before You Start&lt;/a&gt;.</source>
        <translation>Corvessa-gendannelsesværktøjet hjælper dig med at gendanne dine sikkerhedskopierede dokumenter, apps, brugerkonti og indstillinger ved hjælp af Apples Overførselsassistent. Læs &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/before-you-start&quot;&gt;Før du starter&lt;/a&gt;, før du går i gang.</translation>
    </message>
    <message>
        <source>The system does not contain the GRUB for this platform. Refer to &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/grub&quot;&gt;this article&lt;/a&gt; for more information.</source>
        <translation>Systemet indeholder ikke GRUB til denne platform. Se &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/grub&quot;&gt;denne artikel&lt;/a&gt; for at få flere oplysninger.</translation>
    </message>
    <message>
        <source>The restoration encountered errors. Send the restoration log to technical support for assistance. For more information, refer to &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/send-logs&quot;&gt;this article&lt;/a&gt;.</source>
        <translation>Der opstod fejl under gendannelsen. Send gendannelsesloggen til teknisk support for at få hjælp. Se &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/send-logs&quot;&gt;denne artikel&lt;/a&gt; for at få flere oplysninger.</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Element</translation>
    </message>
    <message>
        <source>The SSL certificate of the server is not reliable. We suggest using a legitimate certificate, such as the &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/ssl-certificate&quot;&gt;Let&apos;s Encrypt certificate&lt;/a&gt;.</source>
        <translation>Serverens SSL-certifikat er ikke pålideligt. Vi foreslår, at du bruger et legitimt certifikat, f.eks. et &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/ssl-certificate&quot;&gt;Let&apos;s Encrypt-certifikat&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>There are not enough disks. You must have at least %1 disks.</source>
        <translation>Der er ikke nok diske. Du skal have mindst %1 diske.</translation>
    </message>
    <message>
        <source>Cannot write the disk. Replace the disk and try again.</source>
        <translation>Der kan ikke skrives til disken. Udskift disken, og prøv igen.</translation>
    </message>
    <message>
        <source>Incorrect password.</source>
        <translation>Forkert adgangskode.</translation>
    </message>
    <message>
        <source>The SSL certificate of the server is not reliable. We suggest using a legitimate certificate, such as the Let&apos;s Encrypt certificate (https://help.quorvane.com/corvessa/recovery/ssl-certificate).</source>
        <translation>Serverens SSL-certifikat er ikke pålideligt. Vi foreslår, at du bruger et legitimt certifikat, f.eks. et Let&apos;s Encrypt-certifikat (https://help.quorvane.com/corvessa/recovery/ssl-certificate).</translation>
    </message>
    <message>
        <source>Incorrect username or password.</source>
        <translation>Forkert brugernavn eller adgangskode.</translation>
    </message>
    <message>
        <source>The restored system uses an MBR partition table and may not boot on this device. For more information, refer to (https://help.quorvane.com/corvessa/recovery/mbr-boot).</source>
        <translation>Det gendannede system bruger en MBR-partitionstabel og kan muligvis ikke starte på denne enhed. Se (https://help.quorvane.com/corvessa/recovery/mbr-boot) for at få flere oplysninger.</translation>
    </message>
    <message>
        <source>Privacy Statement</source>
        <translation>Erklæring om beskyttelse af personlige oplysninger</translation>
    </message>
    <message>
        <source>Internal Disk</source>
        <translation>Intern disk</translation>
    </message>
    <message>
        <source>Follow &lt;a style=&quot;color:%1; text-decoration:%2;&quot; href=&quot;https://help.quorvane.com/corvessa/recovery/security-policy&quot;&gt;these instructions&lt;/a&gt; to allow kernel extensions.</source>
        <translation>Følg &lt;a style=&quot;color:%1; text-decoration:%2;&quot; href=&quot;https://help.quorvane.com/corvessa/recovery/security-policy&quot;&gt;denne vejledning&lt;/a&gt; for at tillade kerneudvidelser.</translation>
    </message>
    <message>
        <source>Load the storage drivers this Linux device needs to detect its disks.</source>
        <translation>Indlæs de lagerdrivere, som denne Linux-enhed skal bruge for at finde sine diske.</translation>
    </message>
    <message>
        <source>Loaded drivers</source>
        <translation>Indlæste drivere</translation>
    </message>
    <message>
        <source>I understand that if I cancel the restoration process now, I cannot return my device to its pre-restoration state.</source>
        <translation>Jeg forstår, at hvis jeg annullerer gendannelsen nu, kan jeg ikke bringe min enhed tilbage til tilstanden før gendannelsen.</translation>
    </message>
    <message>
        <source>I understand that if I cancel the restoration process now, I cannot return my Mac to its pre-restoration state.</source>
        <translation>Jeg forstår, at hvis jeg annullerer gendannelsen nu, kan jeg ikke bringe min Mac tilbage til tilstanden før gendannelsen.</translation>
    </message>
    <message>
        <source>Are you sure you want to shut down this device?</source>
        <translation>Er du sikker på, at du vil lukke denne enhed ned?</translation>
    </message>
    <message>
        <source>Retrieving device registration information...</source>
        <translation>Henter enhedens registreringsoplysninger...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Check complete.&lt;/b&gt; All permissions are in place.</source>
        <translation>&lt;b&gt;Kontrollen er fuldført.&lt;/b&gt; Alle tilladelser er på plads.</translation>
    </message>
    <message>
        <source>Your disk space is low. Make sure there is enough space on your Mac to perform the restoration. Refer to &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/disk-space&quot;&gt;this article&lt;/a&gt; for more information.</source>
        <translation>Der er ikke meget diskplads tilbage. Sørg for, at der er plads nok på din Mac til at udføre gendannelsen. Se &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/disk-space&quot;&gt;denne artikel&lt;/a&gt; for at få flere oplysninger.</translation>
    </message>
    <message>
        <source>An SSL error occurred while connecting to the server.</source>
        <translation>Der opstod en SSL-fejl under oprettelse af forbindelse til serveren.</translation>
    </message>
    <message>
        <source>A secure token is required to restore the system volume on this Mac.</source>
        <translation>Der kræves et sikkert token for at gendanne systemdiskenheden på denne Mac.</translation>
    </message>
    <message>
        <source>The restoration is complete, but the Boot Configuration Data update was unsuccessful.</source>
        <translation>Gendannelsen er fuldført, men opdateringen af Boot Configuration Data mislykkedes.</translation>
    </message>
    <message>
        <source>Your server needs to be updated. Go to KRT &gt; Infrastructure or contact the administrator for assistance.</source>
        <translation>Din server skal opdateres. Gå til KRT &gt; Infrastruktur, eller kontakt administratoren for at få hjælp.</translation>
    </message>
    <message>
        <source>The server&apos;s host name does not match its SSL certificate.</source>
        <translation>Serverens værtsnavn svarer ikke til dens SSL-certifikat.</translation>
    </message>
    <message>
        <source>Unable to connect</source>
        <translation>Der kan ikke oprettes forbindelse</translation>
    </message>
    <message>
        <source>Updating the initial RAM file system...</source>
        <translation>Opdaterer det oprindelige RAM-filsystem...</translation>
    </message>
    <message>
        <source>Version creation time</source>
        <translation>Versionens oprettelsestidspunkt</translation>
    </message>
    <message>
        <source>Volume group</source>
        <translation>Diskenhedsgruppe</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <translation>Venter...</translation>
    </message>
    <message>
        <source>We&apos;ve opened a new browser tab for you to sign in. Then, we will guide you to the next step.</source>
        <translation>Vi har åbnet en ny fane i browseren, hvor du kan logge på. Derefter guider vi dig til næste trin.</translation>
    </message>
    <message>
        <source>Select the source workload</source>
        <translation>Vælg kildearbejdsbelastningen</translation>
    </message>
    <message>
        <source>The user account has been deactivated. Contact your system administrator for further assistance, and try again after rebooting your device.</source>
        <translation>Brugerkontoen er blevet deaktiveret. Kontakt din systemadministrator for at få yderligere hjælp, og prøv igen, når du har genstartet enheden.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Authentication timed out.&lt;/b&gt; Sign in again to continue.</source>
        <translation>&lt;b&gt;Godkendelsen fik timeout.&lt;/b&gt; Log på igen for at fortsætte.</translation>
    </message>
    <message>
        <source>Cannot open the backup image.</source>
        <translation>Sikkerhedskopibilledet kan ikke åbnes.</translation>
    </message>
    <message>
        <source>There is no available space on your disks to create EFI partitions. Make sure there is at least 100 MB on the local disk, and restore your device again.</source>
        <translation>Der er ingen ledig plads på dine diske til at oprette EFI-partitioner. Sørg for, at der er mindst 100 MB på den lokale disk, og gendan enheden igen.</translation>
    </message>
    <message>
        <source>Cannot find disk %1.</source>
        <translation>Disken %1 blev ikke fundet.</translation>
    </message>
    <message>
        <source>Cannot connect to the server. Check your Internet connection and try again.</source>
        <translation>Der kan ikke oprettes forbindelse til serveren. Kontrollér din internetforbindelse, og prøv igen.</translation>
    </message>
    <message>
        <source>This IP address is not allowed to connect to the server.</source>
        <translation>Denne IP-adresse har ikke tilladelse til at oprette forbindelse til serveren.</translation>
    </message>
    <message>
        <source>The custom volume mapping is invalid.</source>
        <translation>Den tilpassede tilknytning af diskenheder er ugyldig.</translation>
    </message>
    <message>
        <source>Insufficient number of disks. You must have at least %1 disks and %2 bytes for the sector size.</source>
        <translation>Ikke nok diske. Du skal have mindst %1 diske og en sektorstørrelse på %2 byte.</translation>
    </message>
    <message>
        <source>Cannot restore Disk %1 due to insufficient storage space (required space: %2). Replace the disk or install drivers, and try again.</source>
        <translation>Disk %1 kan ikke gendannes på grund af utilstrækkelig lagerplads (nødvendig plads: %2). Udskift disken, eller installer drivere, og prøv igen.</translation>
    </message>
    <message>
        <source>Cannot restore Disk %1 due to insufficient storage space (required space: %2, sector size: %3). Replace the disk or install drivers, and try again.</source>
        <translation>Disk %1 kan ikke gendannes på grund af utilstrækkelig lagerplads (nødvendig plads: %2, sektorstørrelse: %3). Udskift disken, eller installer drivere, og prøv igen.</translation>
    </message>
    <message>
        <source>An unknown internal error occurred.</source>
        <translation>Der opstod en ukendt intern fejl.</translation>
    </message>
    <message>
        <source>Invalid one-time password.</source>
        <translation>Ugyldig engangsadgangskode.</translation>
    </message>
    <message>
        <source>Cannot read the disk. Replace the disk and try again.</source>
        <translation>Disken kan ikke læses. Udskift disken, og prøv igen.</translation>
    </message>
    <message>
        <source>You have reached the maximum number of attempts. Try again later.</source>
        <translation>Du har nået det maksimale antal forsøg. Prøv igen senere.</translation>
    </message>
    <message>
        <source>No target database was found.</source>
        <translation>Der blev ikke fundet nogen destinationsdatabase.</translation>
    </message>
    <message>
        <source>Cannot create the restoration task.</source>
        <translation>Gendannelsesopgaven kan ikke oprettes.</translation>
    </message>
    <message>
        <source>The restoration task is unavailable because it has been completed, canceled, or has encountered errors.</source>
        <translation>Gendannelsesopgaven er ikke tilgængelig, fordi den er fuldført, annulleret eller er stødt på fejl.</translation>
    </message>
    <message>
        <source>Your restoration service is still preparing. Try again later.</source>
        <translation>Din gendannelsestjeneste er stadig ved at blive klargjort. Prøv igen senere.</translation>
    </message>
    <message>
        <source>The SSL certificate of the server has changed.</source>
        <translation>Serverens SSL-certifikat er blevet ændret.</translation>
    </message>
    <message>
        <source>SSL certificate verification failed.</source>
        <translation>Bekræftelsen af SSL-certifikatet mislykkedes.</translation>
    </message>
    <message>
        <source>A system error occurred.</source>
        <translation>Der opstod en systemfejl.</translation>
    </message>
    <message>
        <source>There is not enough space on the server.</source>
        <translation>Der er ikke nok plads på serveren.</translation>
    </message>
    <message>
        <source>A user error occurred.</source>
        <translation>Der opstod en brugerfejl.</translation>
    </message>
    <message>
        <source>This user account is disabled.</source>
        <translation>Denne brugerkonto er deaktiveret.</translation>
    </message>
    <message>
        <source>This user account has expired.</source>
        <translation>Denne brugerkonto er udløbet.</translation>
    </message>
    <message>
        <source>The user token is missing. Sign in again.</source>
        <translation>Brugertokenet mangler. Log på igen.</translation>
    </message>
    <message>
        <source>The username has been changed. Sign in again.</source>
        <translation>Brugernavnet er blevet ændret. Log på igen.</translation>
    </message>
    <message>
        <source>The server version is too low.</source>
        <translation>Serverversionen er for gammel.</translation>
    </message>
    <message>
        <source>Cannot set up the LVM because there are missing disks (%1). Make sure you have the correct number of LVM physical volumes, reboot the device, and try again.</source>
        <translation>LVM kan ikke konfigureres, fordi der mangler diske (%1). Sørg for, at du har det korrekte antal fysiske LVM-diskenheder, genstart enheden, og prøv igen.</translation>
    </message>
    <message>
        <source>There is not enough space to extend the partition.</source>
        <translation>Der er ikke nok plads til at udvide partitionen.</translation>
    </message>
    <message>
        <source>The custom partition mapping is invalid.</source>
        <translation>Den tilpassede partitionstilknytning er ugyldig.</translation>
    </message>
    <message>
        <source>An MBR disk cannot hold partitions larger than 2 TB.</source>
        <translation>En MBR-disk kan ikke indeholde partitioner, der er større end 2 TB.</translation>
    </message>
    <message>
        <source>The selected volumes cannot be automatically mapped because there is not enough space on the target device. Click &lt;b&gt;OK&lt;/b&gt; to customize disk mapping or click &lt;b&gt;Cancel&lt;/b&gt; to deselect this volume.</source>
        <translation>De valgte diskenheder kan ikke tilknyttes automatisk, fordi der ikke er nok plads på destinationsenheden. Klik på &lt;b&gt;OK&lt;/b&gt; for at tilpasse disktilknytningen, eller klik på &lt;b&gt;Annuller&lt;/b&gt; for at fravælge denne diskenhed.</translation>
    </message>
    <message>
        <source>An MBR disk can hold at most four primary partitions.</source>
        <translation>En MBR-disk kan højst indeholde fire primære partitioner.</translation>
    </message>
    <message>
        <source>The system drive cannot be placed in an extended partition.</source>
        <translation>Systemdrevet kan ikke placeres i en udvidet partition.</translation>
    </message>
    <message>
        <source>Partitions cannot be mapped to a disk with a different sector size.</source>
        <translation>Partitioner kan ikke tilknyttes en disk med en anden sektorstørrelse.</translation>
    </message>
    <message>
        <source>The system drive cannot be restored to a storage space.</source>
        <translation>Systemdrevet kan ikke gendannes til et lagerområde.</translation>
    </message>
    <message>
        <source>Finish time:</source>
        <translation>Sluttidspunkt:</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Elementer</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>Ingen data</translation>
    </message>
    <message>
        <source>This option does not apply to the system volume. If the system volume is selected for restoration, it will be replaced.</source>
        <translation>Denne indstilling gælder ikke for systemdiskenheden. Hvis systemdiskenheden er valgt til gendannelse, bliver den erstattet.</translation>
    </message>
    <message>
        <source>Network settings</source>
        <translation>Netværksindstillinger</translation>
    </message>
    <message>
        <source>Enter an IP address</source>
        <translation>Indtast en IP-adresse</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>Servicevilkår</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Select a version</source>
        <translation>Vælg en version</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the restoration of this device?</source>
        <translation>Er du sikker på, at du vil annullere gendannelsen af denne enhed?</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the restoration?</source>
        <translation>Er du sikker på, at du vil annullere gendannelsen?</translation>
    </message>
    <message>
        <source>Are you sure you want to restart this device?</source>
        <translation>Er du sikker på, at du vil genstarte denne enhed?</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Opretter forbindelse...</translation>
    </message>
    <message>
        <source>Installing drivers...</source>
        <translation>Installerer drivere...</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Indlæser...</translation>
    </message>
    <message>
        <source>Locking settings...</source>
        <translation>Låser indstillinger...</translation>
    </message>
    <message>
        <source>Not enough container space</source>
        <translation>Ikke nok plads i containeren</translation>
    </message>
    <message>
        <source>The restoration was canceled.</source>
        <translation>Gendannelsen blev annulleret.</translation>
    </message>
    <message>
        <source>The device was successfully restored.</source>
        <translation>Enheden blev gendannet.</translation>
    </message>
    <message>
        <source>Retrieving previous versions...</source>
        <translation>Henter tidligere versioner...</translation>
    </message>
    <message>
        <source>Retrieving task version information…</source>
        <translation>Henter oplysninger om opgavens versioner…</translation>
    </message>
    <message>
        <source>The certificate is for %2, not %1. Enter %2 instead of the IP address.</source>
        <translation>Certifikatet gælder for %2, ikke %1. Indtast %2 i stedet for IP-adressen.</translation>
    </message>
    <message>
        <source>Existing data on the target volumes will be overwritten.</source>
        <translation>Eksisterende data på destinationsdiskenhederne bliver overskrevet.</translation>
    </message>
    <message>
        <source>Are you sure you want to restore this device?</source>
        <translation>Er du sikker på, at du vil gendanne denne enhed?</translation>
    </message>
    <message>
        <source>Are you sure you want to restore?</source>
        <translation>Er du sikker på, at du vil gendanne?</translation>
    </message>
    <message>
        <source>This backup version can only be restored via the Dunhollow for Business Recovery Wizard.</source>
        <translation>Denne sikkerhedskopiversion kan kun gendannes via Dunhollow for Business Recovery Wizard.</translation>
    </message>
    <message>
        <source>Kernel extension currently in use. Make sure there are no ongoing backups or restores and try again.</source>
        <translation>Kerneudvidelsen er i brug. Sørg for, at der ikke er igangværende sikkerhedskopieringer eller gendannelser, og prøv igen.</translation>
    </message>
    <message>
        <source>Device not found.</source>
        <translation>Enheden blev ikke fundet.</translation>
    </message>
    <message>
        <source>The remote storage catalog has been reassigned to another backup server.</source>
        <translation>Fjernlagerets katalog er blevet tildelt en anden sikkerhedskopiserver.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Forlad</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Gendan</translation>
    </message>
    <message>
        <source>Choose a local container for each backed-up volume. &lt;b&gt;Existing volumes&lt;/b&gt; on the target can be replaced or kept.</source>
        <translation>Vælg en lokal container til hver sikkerhedskopieret diskenhed. &lt;b&gt;Eksisterende diskenheder&lt;/b&gt; på destinationen kan erstattes eller beholdes.</translation>
    </message>
    <message>
        <source>Account:</source>
        <translation>Konto:</translation>
    </message>
    <message>
        <source>Restoration canceled at %1</source>
        <translation>Gendannelsen blev annulleret %1</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Diskenhed</translation>
    </message>
    <message>
        <source>IP address:</source>
        <translation>IP-adresse:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Adgangskode:</translation>
    </message>
    <message>
        <source>Restore status</source>
        <translation>Gendannelsesstatus</translation>
    </message>
    <message>
        <source>Couldn&apos;t connect to the server. Make sure the information is correct and your Internet connection is stable.</source>
        <translation>Der kunne ikke oprettes forbindelse til serveren. Sørg for, at oplysningerne er korrekte, og at din internetforbindelse er stabil.</translation>
    </message>
    <message>
        <source>Cancel restoration</source>
        <translation>Annuller gendannelse</translation>
    </message>
    <message>
        <source>Restoration complete</source>
        <translation>Gendannelsen er fuldført</translation>
    </message>
    <message>
        <source>Unknown partition</source>
        <translation>Ukendt partition</translation>
    </message>
    <message>
        <source>The certificate of this server has changed since your last connection.</source>
        <translation>Serverens certifikat er blevet ændret siden din seneste forbindelse.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Load drivers&lt;/b&gt;&lt;br&gt;Select the folder that holds the drivers for your storage controller.</source>
        <translation>&lt;b&gt;Indlæs drivere&lt;/b&gt;&lt;br&gt;Vælg den mappe, der indeholder driverne til din lagercontroller.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Drivers&lt;/b&gt;&lt;br&gt;The drivers below are loaded on this device.</source>
        <translation>&lt;b&gt;Drivere&lt;/b&gt;&lt;br&gt;Nedenstående drivere er indlæst på denne enhed.</translation>
    </message>
    <message>
        <source>Corvessa Cloud</source>
        <translation>Corvessa Cloud</translation>
    </message>
    <message>
        <source>To be restored partition</source>
        <translation>Partition, der skal gendannes</translation>
    </message>
    <message>
        <source>&lt;span style=&quot;color:%1;&quot;&gt;Note&lt;/span&gt;: Refer to &lt;a style=&quot;color:%2; text-decoration:%3;&quot; href=&quot;https://help.quorvane.com/corvessa/recovery/install-agent-mac&quot;&gt;Install agents on Mac&lt;/a&gt; for more information.</source>
        <translation>&lt;span style=&quot;color:%1;&quot;&gt;Bemærk&lt;/span&gt;: Se &lt;a style=&quot;color:%2; text-decoration:%3;&quot; href=&quot;https://help.quorvane.com/corvessa/recovery/install-agent-mac&quot;&gt;Installer agenter på Mac&lt;/a&gt; for at få flere oplysninger.</translation>
    </message>
    <message>
        <source>There is no available space on your disks to create a BIOS boot partition.</source>
        <translation>Der er ingen ledig plads på dine diske til at oprette en BIOS-startpartition.</translation>
    </message>
    <message>
        <source>Create a new volume if the volume already exists on the restore destination</source>
        <translation>Opret en ny diskenhed, hvis diskenheden allerede findes på gendannelsesdestinationen</translation>
    </message>
    <message>
        <source>BIOS boot partition</source>
        <translation>BIOS-startpartition</translation>
    </message>
    <message>
        <source>archived</source>
        <translation>arkiveret</translation>
    </message>
    <message>
        <source>Custom volume restore</source>
        <translation>Tilpasset gendannelse af diskenheder</translation>
    </message>
    <message>
        <source>Are you sure you want to start the restoration?</source>
        <translation>Er du sikker på, at du vil starte gendannelsen?</translation>
    </message>
    <message>
        <source>This backup version cannot be restored.</source>
        <translation>Denne sikkerhedskopiversion kan ikke gendannes.</translation>
    </message>
    <message>
        <source>Error on server [%1]: %2</source>
        <translation>Fejl på serveren [%1]: %2</translation>
    </message>
    <message>
        <source>Cannot connect to the management server. Make sure the address is correct and try again.</source>
        <translation>Der kan ikke oprettes forbindelse til administrationsserveren. Sørg for, at adressen er korrekt, og prøv igen.</translation>
    </message>
    <message>
        <source>Cannot connect to the backup server (%1). Make sure the information is correct and try again.</source>
        <translation>Der kan ikke oprettes forbindelse til sikkerhedskopiserveren (%1). Sørg for, at oplysningerne er korrekte, og prøv igen.</translation>
    </message>
    <message>
        <source>This backup server is under management. Sign in to the management server to connect.</source>
        <translation>Denne sikkerhedskopiserver administreres centralt. Log på administrationsserveren for at oprette forbindelse.</translation>
    </message>
    <message>
        <source>Restore from</source>
        <translation>Gendan fra</translation>
    </message>
    <message>
        <source>Corvessa Recovery Tool</source>
        <translation>Corvessa-gendannelsesværktøj</translation>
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
        <translation>Amazon S3, Kina-regionen</translation>
    </message>
    <message>
        <source>Certificate expired.</source>
        <translation>Certifikatet er udløbet.</translation>
    </message>
    <message>
        <source>Couldn&apos;t connect to the backup server.</source>
        <translation>Der kunne ikke oprettes forbindelse til sikkerhedskopiserveren.</translation>
    </message>
    <message>
        <source>Invalid backup version format.</source>
        <translation>Ugyldigt format for sikkerhedskopiversion.</translation>
    </message>
    <message>
        <source>Metadata is missing from this backup version.</source>
        <translation>Der mangler metadata i denne sikkerhedskopiversion.</translation>
    </message>
    <message>
        <source>Your Corvessa Recovery Tool needs to be updated to restore this backup version.</source>
        <translation>Dit Corvessa-gendannelsesværktøj skal opdateres for at kunne gendanne denne sikkerhedskopiversion.</translation>
    </message>
    <message>
        <source>Retrieve the backup information from your Nimbra cloud service.</source>
        <translation>Hent oplysningerne om sikkerhedskopier fra din Nimbra-skytjeneste.</translation>
    </message>
    <message>
        <source>Device successfully restored at %1</source>
        <translation>Enheden blev gendannet %1</translation>
    </message>
    <message>
        <source>Source device name</source>
        <translation>Kildeenhedens navn</translation>
    </message>
    <message>
        <source>Incorrect account or password. Make sure the information is correct and try again.</source>
        <translation>Forkert konto eller adgangskode. Sørg for, at oplysningerne er korrekte, og prøv igen.</translation>
    </message>
    <message>
        <source>Existing partition</source>
        <translation>Eksisterende partition</translation>
    </message>
    <message>
        <source>Unallocated space</source>
        <translation>Ikke-allokeret plads</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Log af</translation>
    </message>
    <message>
        <source>Container Disk%1</source>
        <translation>Container Disk%1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Set a secure token&lt;/b&gt; for this account so that the system volume can be restored.</source>
        <translation>&lt;b&gt;Angiv et sikkert token&lt;/b&gt; for denne konto, så systemdiskenheden kan gendannes.</translation>
    </message>
    <message>
        <source>Retrieve the backup information from your Quorvane Corvessa appliance.</source>
        <translation>Hent oplysningerne om sikkerhedskopier fra dit Quorvane Corvessa-apparat.</translation>
    </message>
    <message>
        <source>Sign in to Corvessa Manager to proceed.</source>
        <translation>Log på Corvessa Manager for at fortsætte.</translation>
    </message>
    <message>
        <source>Connect to Corvessa Manager</source>
        <translation>Opret forbindelse til Corvessa Manager</translation>
    </message>
    <message>
        <source>Corvessa Manager</source>
        <translation>Corvessa Manager</translation>
    </message>
    <message>
        <source>The backed-up volumes are mapped to the local containers &lt;b&gt;automatically&lt;/b&gt;. Review the mapping before you continue.</source>
        <translation>De sikkerhedskopierede diskenheder er tilknyttet de lokale containere &lt;b&gt;automatisk&lt;/b&gt;. Gennemgå tilknytningen, før du fortsætter.</translation>
    </message>
    <message>
        <source>The current account is unavailable. Sign out and sign in again.</source>
        <translation>Den aktuelle konto er ikke tilgængelig. Log af, og log på igen.</translation>
    </message>
    <message>
        <source>You do not have permission to access the shared folder of this package.</source>
        <translation>Du har ikke tilladelse til at få adgang til den delte mappe for denne pakke.</translation>
    </message>
    <message>
        <source>You do not have the privileges to perform this action.</source>
        <translation>Du har ikke rettigheder til at udføre denne handling.</translation>
    </message>
    <message>
        <source>Unable to delete this volume because it is currently used by Corvessa.</source>
        <translation>Denne diskenhed kan ikke slettes, fordi den bruges af Corvessa i øjeblikket.</translation>
    </message>
    <message>
        <source>Unable to delete this volume because it is currently used by Corvessa Vault.</source>
        <translation>Denne diskenhed kan ikke slettes, fordi den bruges af Corvessa Vault i øjeblikket.</translation>
    </message>
    <message>
        <source>I understand that once the Corvessa Recovery Tool begins the restoration process, it cannot be undone. Any existing data on my volume will be replaced.</source>
        <translation>Jeg forstår, at når Corvessa-gendannelsesværktøjet starter gendannelsen, kan den ikke fortrydes. Alle eksisterende data på min diskenhed bliver erstattet.</translation>
    </message>
    <message>
        <source>Corvessa Recovery</source>
        <translation>Corvessa Recovery</translation>
    </message>
    <message>
        <source>To provide full protection for Macs running macOS 13 or above, allow Full Disk Access for the Corvessa agent.</source>
        <translation>Giv Corvessa-agenten fuld diskadgang for at beskytte Mac-computere med macOS 13 eller nyere fuldt ud.</translation>
    </message>
    <message>
        <source>Allow kernel extensions for the Corvessa agent.</source>
        <translation>Tillad kerneudvidelser for Corvessa-agenten.</translation>
    </message>
    <message>
        <source>&lt;span style=&quot;color:%1;&quot;&gt;Note&lt;/span&gt;: A secure token is required. Refer to &lt;a style=&quot;color:%2; text-decoration:%3;&quot; href=&quot;https://help.quorvane.com/corvessa/recovery/secure-token&quot;&gt;Set a secure token&lt;/a&gt; for more information.</source>
        <translation>&lt;span style=&quot;color:%1;&quot;&gt;Bemærk&lt;/span&gt;: Der kræves et sikkert token. Se &lt;a style=&quot;color:%2; text-decoration:%3;&quot; href=&quot;https://help.quorvane.com/corvessa/recovery/secure-token&quot;&gt;Angiv et sikkert token&lt;/a&gt; for at få flere oplysninger.</translation>
    </message>
    <message>
        <source>Selected volumes that will be restored to the target device.</source>
        <translation>Valgte diskenheder, der bliver gendannet til destinationsenheden.</translation>
    </message>
    <message>
        <source>Follow the steps in the wizard to provide the necessary permissions for the agent.</source>
        <translation>Følg trinnene i guiden for at give agenten de nødvendige tilladelser.</translation>
    </message>
    <message>
        <source>Search source workloads</source>
        <translation>Søg i kildearbejdsbelastninger</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Source Workload Name</source>
        <translation>Navn på kildearbejdsbelastning</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Hastighed</translation>
    </message>
    <message>
        <source>This backup version contains no disks.</source>
        <translation>Denne sikkerhedskopiversion indeholder ingen diske.</translation>
    </message>
    <message>
        <source>The current version of the Corvessa Recovery Tool is outdated. Update to the latest version.</source>
        <translation>Den aktuelle version af Corvessa-gendannelsesværktøjet er forældet. Opdater til den nyeste version.</translation>
    </message>
    <message>
        <source>The Corvessa Recovery Tool allows you to easily restore an entire device and get it up and running again.</source>
        <translation>Med Corvessa-gendannelsesværktøjet kan du nemt gendanne en hel enhed og få den op at køre igen.</translation>
    </message>
    <message>
        <source>The data from the selected version is currently being rotated. Try again later or choose another version for restoration.</source>
        <translation>Dataene fra den valgte version bliver i øjeblikket roteret. Prøv igen senere, eller vælg en anden version til gendannelse.</translation>
    </message>
    <message>
        <source>Learn more about &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/recovery-tool&quot;&gt;the Corvessa Recovery Tool&lt;/a&gt;.</source>
        <translation>Få mere at vide om &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/recovery-tool&quot;&gt;Corvessa-gendannelsesværktøjet&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>We recommend configuring a &lt;b&gt;trusted SSL certificate&lt;/b&gt; on your server.</source>
        <translation>Vi anbefaler, at du konfigurerer et &lt;b&gt;pålideligt SSL-certifikat&lt;/b&gt; på din server.</translation>
    </message>
    <message>
        <source>Expiration: %1</source>
        <translation>Udløber: %1</translation>
    </message>
    <message>
        <source>Issued by: %1</source>
        <translation>Udstedt af: %1</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>Navn: %1</translation>
    </message>
    <message>
        <source>Confirm the following certificate to secure your connection.</source>
        <translation>Bekræft følgende certifikat for at sikre din forbindelse.</translation>
    </message>
    <message>
        <source>Certificate information</source>
        <translation>Certifikatoplysninger</translation>
    </message>
    <message>
        <source>Your connection is not secure</source>
        <translation>Din forbindelse er ikke sikker</translation>
    </message>
    <message>
        <source>The restored system uses an EFI system partition that may not boot on this device.</source>
        <translation>Det gendannede system bruger en EFI-systempartition, der muligvis ikke kan starte på denne enhed.</translation>
    </message>
    <message>
        <source>The restored 32-bit Windows 7 system may not boot in UEFI mode.</source>
        <translation>Det gendannede 32-bit Windows 7-system kan muligvis ikke starte i UEFI-tilstand.</translation>
    </message>
    <message>
        <source>Alternate DNS server</source>
        <translation>Alternativ DNS-server</translation>
    </message>
    <message>
        <source>Obtain DNS server address automatically</source>
        <translation>Hent DNS-serveradresse automatisk</translation>
    </message>
    <message>
        <source>Use the following DNS server addresses</source>
        <translation>Brug følgende DNS-serveradresser</translation>
    </message>
    <message>
        <source>Default gateway</source>
        <translation>Standardgateway</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP-adresse</translation>
    </message>
    <message>
        <source>Obtain an IP address automatically</source>
        <translation>Hent en IP-adresse automatisk</translation>
    </message>
    <message>
        <source>Use the following IP address</source>
        <translation>Brug følgende IP-adresse</translation>
    </message>
    <message>
        <source>Preferred DNS server</source>
        <translation>Foretrukken DNS-server</translation>
    </message>
    <message>
        <source>Subnet mask</source>
        <translation>Undernetmaske</translation>
    </message>
    <message>
        <source>No available data.</source>
        <translation>Ingen tilgængelige data.</translation>
    </message>
    <message>
        <source>No available backup version for the selected restore mode.</source>
        <translation>Der er ingen tilgængelig sikkerhedskopiversion til den valgte gendannelsestilstand.</translation>
    </message>
    <message>
        <source>No drivers are loaded.</source>
        <translation>Der er ikke indlæst nogen drivere.</translation>
    </message>
    <message>
        <source>No drivers</source>
        <translation>Ingen drivere</translation>
    </message>
    <message>
        <source>No network connection is available. Check your network settings.</source>
        <translation>Der er ingen tilgængelig netværksforbindelse. Kontrollér dine netværksindstillinger.</translation>
    </message>
    <message>
        <source>You do not have permission to access this task.</source>
        <translation>Du har ikke tilladelse til at få adgang til denne opgave.</translation>
    </message>
    <message>
        <source>Still having problems? &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/contact&quot;&gt;Contact technical support&lt;/a&gt;.</source>
        <translation>Har du stadig problemer? &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/contact&quot;&gt;Kontakt teknisk support&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>EFI system partition</source>
        <translation>EFI-systempartition</translation>
    </message>
    <message>
        <source>Existing</source>
        <translation>Eksisterende</translation>
    </message>
    <message>
        <source>Microsoft reserved partition</source>
        <translation>Microsoft-reserveret partition</translation>
    </message>
    <message>
        <source>Recovery partition</source>
        <translation>Gendannelsespartition</translation>
    </message>
    <message>
        <source>To be restored</source>
        <translation>Skal gendannes</translation>
    </message>
    <message>
        <source>Unallocated</source>
        <translation>Ikke-allokeret</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Ukendt</translation>
    </message>
    <message>
        <source>Total remaining time</source>
        <translation>Samlet resterende tid</translation>
    </message>
    <message>
        <source>Restored from</source>
        <translation>Gendannet fra</translation>
    </message>
    <message>
        <source>Source device</source>
        <translation>Kildeenhed</translation>
    </message>
    <message>
        <source>Start time:</source>
        <translation>Starttidspunkt:</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Annulleret</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Fuldført</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fejl</translation>
    </message>
    <message>
        <source>Restoring... (%1%)</source>
        <translation>Gendanner... (%1%)</translation>
    </message>
    <message>
        <source>Trying to resume...</source>
        <translation>Forsøger at genoptage...</translation>
    </message>
    <message>
        <source>Entire device restore</source>
        <translation>Gendannelse af hele enheden</translation>
    </message>
    <message>
        <source>Custom volume restore mode</source>
        <translation>Tilstand for tilpasset gendannelse af diskenheder</translation>
    </message>
    <message>
        <source>Restore data volume</source>
        <translation>Gendan datadiskenhed</translation>
    </message>
    <message>
        <source>Restore mode</source>
        <translation>Gendannelsestilstand</translation>
    </message>
    <message>
        <source>System volume restore mode</source>
        <translation>Tilstand for gendannelse af systemdiskenhed</translation>
    </message>
    <message>
        <source>Disk mapping of the target device:</source>
        <translation>Disktilknytning på destinationsenheden:</translation>
    </message>
    <message>
        <source>Restoration summary</source>
        <translation>Oversigt over gendannelse</translation>
    </message>
    <message>
        <source>System volume backup</source>
        <translation>Sikkerhedskopi af systemdiskenhed</translation>
    </message>
    <message>
        <source>Restore the system volume of the backed-up device.</source>
        <translation>Gendan den sikkerhedskopierede enheds systemdiskenhed.</translation>
    </message>
    <message>
        <source>Device name / IP address</source>
        <translation>Enhedsnavn/IP-adresse</translation>
    </message>
    <message>
        <source>Last Backup Time</source>
        <translation>Seneste sikkerhedskopiering</translation>
    </message>
    <message>
        <source>Task Name</source>
        <translation>Opgavenavn</translation>
    </message>
    <message>
        <source>Testing device</source>
        <translation>Testenhed</translation>
    </message>
    <message>
        <source>Restore other volumes</source>
        <translation>Gendan andre diskenheder</translation>
    </message>
    <message>
        <source>Volume Mapping</source>
        <translation>Tilknytning af diskenheder</translation>
    </message>
    <message>
        <source>Restore system volume</source>
        <translation>Gendan systemdiskenhed</translation>
    </message>
    <message>
        <source>Registration code</source>
        <translation>Registreringskode</translation>
    </message>
    <message>
        <source>Register device</source>
        <translation>Registrer enhed</translation>
    </message>
    <message>
        <source>Registration link</source>
        <translation>Registreringslink</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Velkommen</translation>
    </message>
    <message>
        <source>Physical volumes cannot be selected separately.</source>
        <translation>Fysiske diskenheder kan ikke vælges enkeltvis.</translation>
    </message>
    <message>
        <source>The volume that holds the operating system.</source>
        <translation>Diskenheden, der indeholder operativsystemet.</translation>
    </message>
    <message>
        <source>The partition that holds the Linux operating system.</source>
        <translation>Partitionen, der indeholder Linux-operativsystemet.</translation>
    </message>
    <message>
        <source>Space on the disk that no partition uses.</source>
        <translation>Plads på disken, som ingen partition bruger.</translation>
    </message>
    <message>
        <source>A partition whose type cannot be identified.</source>
        <translation>En partition, hvis type ikke kan identificeres.</translation>
    </message>
    <message>
        <source>This backup version is not bootable.</source>
        <translation>Denne sikkerhedskopiversion kan ikke startes.</translation>
    </message>
    <message>
        <source>Keep the recovery tool open until the restoration is complete.</source>
        <translation>Hold gendannelsesværktøjet åbent, indtil gendannelsen er fuldført.</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Bemærk</translation>
    </message>
    <message>
        <source>Unknown source type</source>
        <translation>Ukendt kildetype</translation>
    </message>
    <message>
        <source>Update boot configuration</source>
        <translation>Opdater startkonfiguration</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Brugernavn</translation>
    </message>
    <message>
        <source>View matched disk mapping</source>
        <translation>Vis tilknytning af matchede diske</translation>
    </message>
    <message>
        <source>Select at least one volume to restore</source>
        <translation>Vælg mindst én diskenhed, der skal gendannes</translation>
    </message>
    <message>
        <source>You are not in the recovery media environment. Refer to the &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/recovery-media&quot;&gt;recovery media guide&lt;/a&gt;.</source>
        <translation>Du befinder dig ikke i gendannelsesmediets miljø. Se &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/recovery-media&quot;&gt;vejledningen til gendannelsesmediet&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Select the Corvessa agent.</source>
        <translation>Vælg Corvessa-agenten.</translation>
    </message>
    <message>
        <source>Your Mac is running on macOS 12 or below. To back up external devices, you will need to enable Full Disk Access.</source>
        <translation>Din Mac kører macOS 12 eller ældre. Du skal slå fuld diskadgang til for at sikkerhedskopiere eksterne enheder.</translation>
    </message>
    <message>
        <source>Enable Full Disk Access</source>
        <translation>Slå fuld diskadgang til</translation>
    </message>
    <message>
        <source>Go to Privacy &amp;amp; Security &amp;gt; &lt;a style=&quot;color:%1; text-decoration:%2;&quot; href=&quot;x-apple.systempreferences:com.apple.preference.security?Privacy_AllFiles&quot; target=&quot;_blank&quot;&gt;Full Disk Access&lt;/a&gt;.</source>
        <translation>Gå til Anonymitet og sikkerhed &amp;gt; &lt;a style=&quot;color:%1; text-decoration:%2;&quot; href=&quot;x-apple.systempreferences:com.apple.preference.security?Privacy_AllFiles&quot; target=&quot;_blank&quot;&gt;Fuld diskadgang&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>&lt;span style=&quot;color:%1;&quot;&gt;Note&lt;/span&gt;: Your Mac will shut down during the configuration. We suggest accessing this website using another device.</source>
        <translation>&lt;span style=&quot;color:%1;&quot;&gt;Bemærk&lt;/span&gt;: Din Mac lukker ned under konfigurationen. Vi foreslår, at du åbner dette websted på en anden enhed.</translation>
    </message>
    <message>
        <source>Shut down this Mac, then press and hold the power button to enter recovery mode. There, you can modify your security policy.</source>
        <translation>Luk denne Mac ned, og hold derefter tænd/sluk-knappen nede for at gå til gendannelsestilstand. Der kan du ændre din sikkerhedspolitik.</translation>
    </message>
    <message>
        <source>Shut Down</source>
        <translation>Luk ned</translation>
    </message>
    <message>
        <source>Set a secure token</source>
        <translation>Angiv et sikkert token</translation>
    </message>
    <message>
        <source>Corvessa agent is not activated</source>
        <translation>Corvessa-agenten er ikke aktiveret</translation>
    </message>
    <message>
        <source>The restoration has been canceled.</source>
        <translation>Gendannelsen er blevet annulleret.</translation>
    </message>
    <message>
        <source>Couldn&apos;t retrieve data, possibly because the backed-up version has been deleted or remote storage is unable to connect. Check the network connection or the remote storage status in Infrastructure &gt; Remote Storage.</source>
        <translation>Dataene kunne ikke hentes, muligvis fordi den sikkerhedskopierede version er blevet slettet, eller fordi der ikke kan oprettes forbindelse til fjernlageret. Kontrollér netværksforbindelsen eller fjernlagerets status under Infrastruktur &gt; Fjernlager.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjælp</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>Edit network settings</source>
        <translation>Rediger netværksindstillinger</translation>
    </message>
    <message>
        <source>General settings</source>
        <translation>Generelle indstillinger</translation>
    </message>
    <message>
        <source>List drivers</source>
        <translation>Vis drivere</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Genstart</translation>
    </message>
    <message>
        <source>Entire device backup</source>
        <translation>Sikkerhedskopi af hele enheden</translation>
    </message>
    <message>
        <source>Restore the entire device, including the system and data volumes.</source>
        <translation>Gendan hele enheden, inklusive system- og datadiskenhederne.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Canceling...</source>
        <translation>Annullerer...</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Udfør</translation>
    </message>
    <message>
        <source>I know</source>
        <translation>Forstået</translation>
    </message>
    <message>
        <source>Load driver</source>
        <translation>Indlæs driver</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Næste</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Set Secure Token</source>
        <translation>Angiv sikkert token</translation>
    </message>
    <message>
        <source>Proceed Anyway</source>
        <translation>Fortsæt alligevel</translation>
    </message>
    <message>
        <source>Choose a driver</source>
        <translation>Vælg en driver</translation>
    </message>
    <message>
        <source>:</source>
        <translation>:</translation>
    </message>
    <message>
        <source>Cancel deletion</source>
        <translation>Annuller sletning</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Fjern</translation>
    </message>
    <message>
        <source>Target device</source>
        <translation>Destinationsenhed</translation>
    </message>
    <message>
        <source>Customize disk mapping</source>
        <translation>Tilpas disktilknytning</translation>
    </message>
    <message>
        <source>Custom volume backup</source>
        <translation>Sikkerhedskopi af tilpassede diskenheder</translation>
    </message>
    <message>
        <source>Restore the selected volumes of the backed-up device.</source>
        <translation>Gendan de valgte diskenheder fra den sikkerhedskopierede enhed.</translation>
    </message>
    <message>
        <source>Customize mapping</source>
        <translation>Tilpas tilknytning</translation>
    </message>
    <message>
        <source>Copyright © %1 Quorvane Technologies. All rights reserved.</source>
        <translation>Copyright © %1 Quorvane Technologies. Alle rettigheder forbeholdes.</translation>
    </message>
    <message>
        <source>Adjust partitions</source>
        <translation>Juster partitioner</translation>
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
        <translation>Starthåndtering</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>Kapacitet</translation>
    </message>
    <message>
        <source>Container %1</source>
        <translation>Container %1</translation>
    </message>
    <message>
        <source>Creation time</source>
        <translation>Oprettelsestidspunkt</translation>
    </message>
    <message>
        <source>This user has been removed.</source>
        <translation>Denne bruger er blevet fjernet.</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Deleting…</source>
        <translation>Sletter…</translation>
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
        <translation>Diskdriver</translation>
    </message>
    <message>
        <source>Disk layout</source>
        <translation>Disklayout</translation>
    </message>
    <message>
        <source>Partition table: %1</source>
        <translation>Partitionstabel: %1</translation>
    </message>
    <message>
        <source>Display language</source>
        <translation>Visningssprog</translation>
    </message>
    <message>
        <source>Download the drivers for your storage controller to a USB drive.</source>
        <translation>Hent driverne til din lagercontroller til et USB-drev.</translation>
    </message>
    <message>
        <source>Extract the drivers into a folder on the USB drive.</source>
        <translation>Udpak driverne til en mappe på USB-drevet.</translation>
    </message>
    <message>
        <source>Elapsed time</source>
        <translation>Forløbet tid</translation>
    </message>
    <message>
        <source>Unable to restore: %1</source>
        <translation>Kan ikke gendanne: %1</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afslut</translation>
    </message>
    <message>
        <source>File system</source>
        <translation>Filsystem</translation>
    </message>
    <message>
        <source>Keyboard layout</source>
        <translation>Tastaturlayout</translation>
    </message>
    <message>
        <source>Start the recovery tool from the recovery media.</source>
        <translation>Start gendannelsesværktøjet fra gendannelsesmediet.</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Log på</translation>
    </message>
    <message>
        <source>Logical partition</source>
        <translation>Logisk partition</translation>
    </message>
    <message>
        <source>MD device</source>
        <translation>MD-enhed</translation>
    </message>
    <message>
        <source>MD RAID</source>
        <translation>MD RAID</translation>
    </message>
    <message>
        <source>Move to container %1</source>
        <translation>Flyt til container %1</translation>
    </message>
    <message>
        <source>Network adapter</source>
        <translation>Netværksadapter</translation>
    </message>
    <message>
        <source>Partition table: %1, Capacity: %2</source>
        <translation>Partitionstabel: %1, kapacitet: %2</translation>
    </message>
    <message>
        <source>Primary partition</source>
        <translation>Primær partition</translation>
    </message>
    <message>
        <source>Physical volume</source>
        <translation>Fysisk diskenhed</translation>
    </message>
    <message>
        <source>A driver is missing.</source>
        <translation>Der mangler en driver.</translation>
    </message>
    <message>
        <source>The hardware is not supported.</source>
        <translation>Hardwaren understøttes ikke.</translation>
    </message>
    <message>
        <source>A setting is incorrect.</source>
        <translation>En indstilling er forkert.</translation>
    </message>
    <message>
        <source>Recovery volume</source>
        <translation>Gendannelsesdiskenhed</translation>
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
        <translation>Systemdiskenhed</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Tidszone</translation>
    </message>
    <message>
        <source>Cannot access the local disk on this Mac. Try again or contact Quorvane Technical Support for assistance.</source>
        <translation>Der er ikke adgang til den lokale disk på denne Mac. Prøv igen, eller kontakt Quorvane Technical Support for at få hjælp.</translation>
    </message>
    <message>
        <source>The recovery tool stopped unexpectedly.</source>
        <translation>Gendannelsesværktøjet stoppede uventet.</translation>
    </message>
    <message>
        <source>The current user is unavailable. Sign out and sign in again.</source>
        <translation>Den aktuelle bruger er ikke tilgængelig. Log af, og log på igen.</translation>
    </message>
    <message>
        <source>This volume cannot be deleted because it is currently being used by Dunhollow for Business.</source>
        <translation>Denne diskenhed kan ikke slettes, fordi den bruges af Dunhollow for Business i øjeblikket.</translation>
    </message>
    <message>
        <source>Cannot move the system volume to another container. If the system volume is selected for restoration, it will be replaced.</source>
        <translation>Systemdiskenheden kan ikke flyttes til en anden container. Hvis systemdiskenheden er valgt til gendannelse, bliver den erstattet.</translation>
    </message>
    <message>
        <source>Sending the diagnostic files...</source>
        <translation>Sender diagnosticeringsfilerne...</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>Sporing</translation>
    </message>
    <message>
        <source>Preparing to restore system volume. This may take several minutes to an hour. Do not close the recovery tool.</source>
        <translation>Forbereder gendannelse af systemdiskenheden. Det kan tage fra flere minutter op til en time. Luk ikke gendannelsesværktøjet.</translation>
    </message>
    <message>
        <source>Cannot perform recovery from an Apple silicon system backup to an Intel-based computer due to a system compatibility issue. Deselect the system volume option and recover non-system data.</source>
        <translation>Gendannelse fra en sikkerhedskopi af et system med Apple-chip til en Intel-baseret computer er ikke mulig på grund af systemkompatibilitet. Fravælg systemdiskenheden, og gendan data, der ikke er systemdata.</translation>
    </message>
    <message>
        <source>Cannot perform restorations from a newer system backup to an older system. Deselect the system volume option and restore non-system data.</source>
        <translation>Gendannelse fra en sikkerhedskopi af et nyere system til et ældre system er ikke mulig. Fravælg systemdiskenheden, og gendan data, der ikke er systemdata.</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Slettet</translation>
    </message>
    <message>
        <source>External Disk</source>
        <translation>Ekstern disk</translation>
    </message>
    <message>
        <source>Select Source Data</source>
        <translation>Vælg kildedata</translation>
    </message>
    <message>
        <source>To be deleted</source>
        <translation>Slettes</translation>
    </message>
    <message>
        <source>Existing volume</source>
        <translation>Eksisterende diskenhed</translation>
    </message>
    <message>
        <source>Cannot transfer the following files (%1). Refer to the restoration tutorial and copy the files before proceeding.</source>
        <translation>Følgende filer kan ikke overføres (%1). Se vejledningen til gendannelse, og kopiér filerne, før du fortsætter.</translation>
    </message>
    <message>
        <source>Not Enough Space</source>
        <translation>Ikke nok plads</translation>
    </message>
    <message>
        <source>Go to &lt;a style=&quot;color:%1; text-decoration:%2;&quot; href=&quot;x-apple.systempreferences:com.apple.preference.security?General&quot;&gt;Privacy &amp;amp; Security&lt;/a&gt;.</source>
        <translation>Gå til &lt;a style=&quot;color:%1; text-decoration:%2;&quot; href=&quot;x-apple.systempreferences:com.apple.preference.security?General&quot;&gt;Anonymitet og sikkerhed&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Container %1 (%2/%3)</source>
        <translation>Container %1 (%2/%3)</translation>
    </message>
    <message>
        <source>Enable the Corvessa agent.</source>
        <translation>Slå Corvessa-agenten til.</translation>
    </message>
    <message>
        <source>To perform block-level incremental backups, the Corvessa agent uses Apple Software Restore (asr) technology to take and compare snapshots for Apple File System (APFS). Follow these steps to enable Full Disk Access for the agent.</source>
        <translation>For at udføre trinvise sikkerhedskopieringer på blokniveau bruger Corvessa-agenten teknologien Apple Software Restore (asr) til at tage og sammenligne snapshots af Apple File System (APFS). Følg disse trin for at give agenten fuld diskadgang.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Adgangskode</translation>
    </message>
    <message>
        <source>Secure token</source>
        <translation>Sikkert token</translation>
    </message>
    <message>
        <source>Enter the password of an administrator account to set a secure token.</source>
        <translation>Indtast adgangskoden til en administratorkonto for at angive et sikkert token.</translation>
    </message>
    <message>
        <source>Incorrect password. Try again.</source>
        <translation>Forkert adgangskode. Prøv igen.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortsæt</translation>
    </message>
    <message>
        <source>This account is not an administrator account.</source>
        <translation>Denne konto er ikke en administratorkonto.</translation>
    </message>
    <message>
        <source>Allow kernel extensions</source>
        <translation>Tillad kerneudvidelser</translation>
    </message>
    <message>
        <source>Kernel extensions create virtual disks to save snapshots during backups. Follow these steps to enable them for the Corvessa agent.</source>
        <translation>Kerneudvidelser opretter virtuelle diske til at gemme snapshots under sikkerhedskopiering. Følg disse trin for at slå dem til for Corvessa-agenten.</translation>
    </message>
    <message>
        <source>Click the &lt;img style=&apos;vertical-align:bottom&apos; src=&apos;%1&apos; height=&apos;%2&apos;/&gt; lock icon to unlock the preference pane.</source>
        <translation>Klik på hængelåsen &lt;img style=&apos;vertical-align:bottom&apos; src=&apos;%1&apos; height=&apos;%2&apos;/&gt; for at låse indstillingsvinduet op.</translation>
    </message>
    <message>
        <source>Sign in with your browser</source>
        <translation>Log på med din browser</translation>
    </message>
    <message>
        <source>After allowing the extension, restart your Mac and the agent.</source>
        <translation>Når du har tilladt udvidelsen, skal du genstarte din Mac og agenten.</translation>
    </message>
    <message>
        <source>Cancel Anyway</source>
        <translation>Annuller alligevel</translation>
    </message>
    <message>
        <source>Restore Now</source>
        <translation>Gendan nu</translation>
    </message>
    <message>
        <source>Follow these steps:</source>
        <translation>Følg disse trin:</translation>
    </message>
    <message>
        <source>Click &lt;b&gt;Restore Now&lt;/b&gt; to start Apple Migration Assistant. All other apps will be closed.</source>
        <translation>Klik på &lt;b&gt;Gendan nu&lt;/b&gt; for at starte Apples Overførselsassistent. Alle andre apps bliver lukket.</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Bekræft</translation>
    </message>
    <message>
        <source>The service cannot be activated. Reboot your device and try again. If the problem persists, contact &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/support&quot;&gt;Quorvane Technical Support&lt;/a&gt;.</source>
        <translation>Tjenesten kan ikke aktiveres. Genstart enheden, og prøv igen. Kontakt &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/support&quot;&gt;Quorvane Technical Support&lt;/a&gt;, hvis problemet fortsætter.</translation>
    </message>
    <message>
        <source>In the next step, your Mac will close all apps and start Apple Migration Assistant to restore system settings. Make sure you open &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/migration-assistant&quot;&gt;Apple Migration Assistant&lt;/a&gt; on this Mac at least once before.</source>
        <translation>I næste trin lukker din Mac alle apps og starter Apples Overførselsassistent for at gendanne systemindstillingerne. Sørg for, at du har åbnet &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/migration-assistant&quot;&gt;Apples Overførselsassistent&lt;/a&gt; på denne Mac mindst én gang før.</translation>
    </message>
    <message>
        <source>Restore later with Apple Migration Assistant.</source>
        <translation>Gendan senere med Apples Overførselsassistent.</translation>
    </message>
    <message>
        <source>Cannot read the macOS version of this Mac, so the permissions the recovery tool needs cannot be checked. Contact &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/support&quot;&gt;Quorvane Technical Support&lt;/a&gt; for assistance.</source>
        <translation>Versionen af macOS på denne Mac kan ikke læses, så de tilladelser, som gendannelsesværktøjet har brug for, kan ikke kontrolleres. Kontakt &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/support&quot;&gt;Quorvane Technical Support&lt;/a&gt; for at få hjælp.</translation>
    </message>
</context>
</TS>
