<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb_NO">
<context>
    <name>global</name>
    <message>
        <source>Back</source>
        <translation>Tilbake</translation>
    </message>
    <message>
        <source>You don&apos;t have restore privileges. Contact the system administrator for assistance.</source>
        <translation>Du har ikke rettigheter til å gjenopprette. Kontakt systemadministratoren for å få hjelp.</translation>
    </message>
    <message>
        <source>Open Command Prompt</source>
        <translation>Åpne ledetekst</translation>
    </message>
    <message>
        <source>The user service is offline. Try again later.</source>
        <translation>Brukertjenesten er frakoblet. Prøv igjen senere.</translation>
    </message>
    <message>
        <source>Shut down</source>
        <translation>Slå av</translation>
    </message>
    <message>
        <source>Device %1 is currently used by RAID %2. Remove the RAID settings and try again.</source>
        <translation>Enheten %1 brukes for øyeblikket av RAID %2. Fjern RAID-innstillingene, og prøv igjen.</translation>
    </message>
    <message>
        <source>Cannot add the restoration task because the resource is locked by another task.</source>
        <translation>Kan ikke legge til gjenopprettingsoppgaven fordi ressursen er låst av en annen oppgave.</translation>
    </message>
    <message>
        <source>Restoring this version will take longer since it has been tiered to remote storage.</source>
        <translation>Det tar lengre tid å gjenopprette denne versjonen fordi den er flyttet til ekstern lagring.</translation>
    </message>
    <message>
        <source>Recovery Tool</source>
        <translation>Gjenopprettingsverktøy</translation>
    </message>
    <message>
        <source>This username does not exist.</source>
        <translation>Dette brukernavnet finnes ikke.</translation>
    </message>
    <message>
        <source>Need help? Visit the &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/help&quot;&gt;online help&lt;/a&gt;.</source>
        <translation>Trenger du hjelp? Gå til &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/help&quot;&gt;nettbasert hjelp&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Select restore mode</source>
        <translation>Velg gjenopprettingsmodus</translation>
    </message>
    <message>
        <source>Restore volumes</source>
        <translation>Gjenopprett volumer</translation>
    </message>
    <message>
        <source>System volume restore</source>
        <translation>Gjenoppretting av systemvolum</translation>
    </message>
    <message>
        <source>Used space on target device:</source>
        <translation>Brukt plass på målenheten:</translation>
    </message>
    <message>
        <source>Restores the boot configuration so that the device can start from the restored system volume.</source>
        <translation>Gjenoppretter oppstartskonfigurasjonen slik at enheten kan starte fra det gjenopprettede systemvolumet.</translation>
    </message>
    <message>
        <source>Restores the GRUB boot configuration so that the device can start from the restored system volume.</source>
        <translation>Gjenoppretter GRUB-oppstartskonfigurasjonen slik at enheten kan starte fra det gjenopprettede systemvolumet.</translation>
    </message>
    <message>
        <source>There are no backup versions available on this device.</source>
        <translation>Det finnes ingen tilgjengelige sikkerhetskopiversjoner på denne enheten.</translation>
    </message>
    <message>
        <source>The boot configuration cannot be updated for this Linux system.</source>
        <translation>Oppstartskonfigurasjonen kan ikke oppdateres for dette Linux-systemet.</translation>
    </message>
    <message>
        <source>Volumes on the target device.</source>
        <translation>Volumer på målenheten.</translation>
    </message>
    <message>
        <source>The Corvessa Recovery Tool helps you restore your backed up documents, apps, user accounts, and settings using Apple Migration Assistant. Before you start, read &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/before-you-start&quot;&gt;Before You Start&lt;/a&gt;.</source>
        <translation>Corvessa-gjenopprettingsverktøyet hjelper deg med å gjenopprette sikkerhetskopierte dokumenter, apper, brukerkontoer og innstillinger ved hjelp av Apples Overføringsassistent. Les &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/before-you-start&quot;&gt;Før du begynner&lt;/a&gt; før du setter i gang.</translation>
    </message>
    <message>
        <source>The system does not contain the GRUB for this platform. Refer to &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/grub&quot;&gt;this article&lt;/a&gt; for more information.</source>
        <translation>Systemet inneholder ikke GRUB for denne plattformen. Se &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/grub&quot;&gt;denne artikkelen&lt;/a&gt; for mer informasjon.</translation>
    </message>
    <message>
        <source>The restoration encountered errors. Send the restoration log to technical support for assistance. For more information, refer to &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/send-logs&quot;&gt;this article&lt;/a&gt;.</source>
        <translation>Det oppstod feil under gjenopprettingen. Send gjenopprettingsloggen til teknisk støtte for å få hjelp. Se &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/send-logs&quot;&gt;denne artikkelen&lt;/a&gt; for mer informasjon.</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Element</translation>
    </message>
    <message>
        <source>The SSL certificate of the server is not reliable. We suggest using a legitimate certificate, such as the &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/ssl-certificate&quot;&gt;Let&apos;s Encrypt certificate&lt;/a&gt;.</source>
        <translation>SSL-sertifikatet til serveren er ikke pålitelig. Vi foreslår at du bruker et gyldig sertifikat, for eksempel et &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/ssl-certificate&quot;&gt;Let&apos;s Encrypt-sertifikat&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>There are not enough disks. You must have at least %1 disks.</source>
        <translation>Det er ikke nok disker. Du må ha minst %1 disker.</translation>
    </message>
    <message>
        <source>Cannot write the disk. Replace the disk and try again.</source>
        <translation>Kan ikke skrive til disken. Bytt ut disken, og prøv igjen.</translation>
    </message>
    <message>
        <source>Incorrect password.</source>
        <translation>Feil passord.</translation>
    </message>
    <message>
        <source>The SSL certificate of the server is not reliable. We suggest using a legitimate certificate, such as the Let&apos;s Encrypt certificate (https://help.quorvane.com/corvessa/recovery/ssl-certificate).</source>
        <translation>SSL-sertifikatet til serveren er ikke pålitelig. Vi foreslår at du bruker et gyldig sertifikat, for eksempel et Let&apos;s Encrypt-sertifikat (https://help.quorvane.com/corvessa/recovery/ssl-certificate).</translation>
    </message>
    <message>
        <source>Incorrect username or password.</source>
        <translation>Feil brukernavn eller passord.</translation>
    </message>
    <message>
        <source>The restored system uses an MBR partition table and may not boot on this device. For more information, refer to (https://help.quorvane.com/corvessa/recovery/mbr-boot).</source>
        <translation>Det gjenopprettede systemet bruker en MBR-partisjonstabell og kan kanskje ikke starte på denne enheten. Se (https://help.quorvane.com/corvessa/recovery/mbr-boot) for mer informasjon.</translation>
    </message>
    <message>
        <source>Privacy Statement</source>
        <translation>Personvernerklæring</translation>
    </message>
    <message>
        <source>Internal Disk</source>
        <translation>Intern disk</translation>
    </message>
    <message>
        <source>Follow &lt;a style=&quot;color:%1; text-decoration:%2;&quot; href=&quot;https://help.quorvane.com/corvessa/recovery/security-policy&quot;&gt;these instructions&lt;/a&gt; to allow kernel extensions.</source>
        <translation>Følg &lt;a style=&quot;color:%1; text-decoration:%2;&quot; href=&quot;https://help.quorvane.com/corvessa/recovery/security-policy&quot;&gt;disse instruksjonene&lt;/a&gt; for å tillate kjerneutvidelser.</translation>
    </message>
    <message>
        <source>Load the storage drivers this Linux device needs to detect its disks.</source>
        <translation>Last inn lagringsdriverne denne Linux-enheten trenger for å finne diskene sine.</translation>
    </message>
    <message>
        <source>Loaded drivers</source>
        <translation>Innlastede drivere</translation>
    </message>
    <message>
        <source>I understand that if I cancel the restoration process now, I cannot return my device to its pre-restoration state.</source>
        <translation>Jeg forstår at hvis jeg avbryter gjenopprettingen nå, kan jeg ikke føre enheten tilbake til tilstanden før gjenopprettingen.</translation>
    </message>
    <message>
        <source>I understand that if I cancel the restoration process now, I cannot return my Mac to its pre-restoration state.</source>
        <translation>Jeg forstår at hvis jeg avbryter gjenopprettingen nå, kan jeg ikke føre Macen tilbake til tilstanden før gjenopprettingen.</translation>
    </message>
    <message>
        <source>Are you sure you want to shut down this device?</source>
        <translation>Er du sikker på at du vil slå av denne enheten?</translation>
    </message>
    <message>
        <source>Retrieving device registration information...</source>
        <translation>Henter registreringsinformasjon for enheten...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Check complete.&lt;/b&gt; All permissions are in place.</source>
        <translation>&lt;b&gt;Kontrollen er fullført.&lt;/b&gt; Alle tillatelser er på plass.</translation>
    </message>
    <message>
        <source>Your disk space is low. Make sure there is enough space on your Mac to perform the restoration. Refer to &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/disk-space&quot;&gt;this article&lt;/a&gt; for more information.</source>
        <translation>Det er lite diskplass. Sørg for at det er nok plass på Macen til å utføre gjenopprettingen. Se &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/disk-space&quot;&gt;denne artikkelen&lt;/a&gt; for mer informasjon.</translation>
    </message>
    <message>
        <source>An SSL error occurred while connecting to the server.</source>
        <translation>Det oppstod en SSL-feil under tilkoblingen til serveren.</translation>
    </message>
    <message>
        <source>A secure token is required to restore the system volume on this Mac.</source>
        <translation>Det kreves et sikkert token for å gjenopprette systemvolumet på denne Macen.</translation>
    </message>
    <message>
        <source>The restoration is complete, but the Boot Configuration Data update was unsuccessful.</source>
        <translation>Gjenopprettingen er fullført, men oppdateringen av Boot Configuration Data mislyktes.</translation>
    </message>
    <message>
        <source>Your server needs to be updated. Go to KRT &gt; Infrastructure or contact the administrator for assistance.</source>
        <translation>Serveren må oppdateres. Gå til KRT &gt; Infrastruktur, eller kontakt administratoren for å få hjelp.</translation>
    </message>
    <message>
        <source>The server&apos;s host name does not match its SSL certificate.</source>
        <translation>Vertsnavnet til serveren samsvarer ikke med SSL-sertifikatet.</translation>
    </message>
    <message>
        <source>Unable to connect</source>
        <translation>Kan ikke koble til</translation>
    </message>
    <message>
        <source>Updating the initial RAM file system...</source>
        <translation>Oppdaterer det innledende RAM-filsystemet...</translation>
    </message>
    <message>
        <source>Version creation time</source>
        <translation>Tidspunkt versjonen ble opprettet</translation>
    </message>
    <message>
        <source>Volume group</source>
        <translation>Volumgruppe</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <translation>Venter...</translation>
    </message>
    <message>
        <source>We&apos;ve opened a new browser tab for you to sign in. Then, we will guide you to the next step.</source>
        <translation>Vi har åpnet en ny fane i nettleseren der du kan logge på. Deretter veileder vi deg til neste trinn.</translation>
    </message>
    <message>
        <source>Select the source workload</source>
        <translation>Velg kildearbeidsbelastningen</translation>
    </message>
    <message>
        <source>The user account has been deactivated. Contact your system administrator for further assistance, and try again after rebooting your device.</source>
        <translation>Brukerkontoen er deaktivert. Kontakt systemadministratoren for å få mer hjelp, og prøv igjen etter at du har startet enheten på nytt.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Authentication timed out.&lt;/b&gt; Sign in again to continue.</source>
        <translation>&lt;b&gt;Tidsavbrudd for autentiseringen.&lt;/b&gt; Logg på igjen for å fortsette.</translation>
    </message>
    <message>
        <source>Cannot open the backup image.</source>
        <translation>Kan ikke åpne sikkerhetskopibildet.</translation>
    </message>
    <message>
        <source>There is no available space on your disks to create EFI partitions. Make sure there is at least 100 MB on the local disk, and restore your device again.</source>
        <translation>Det er ikke ledig plass på diskene til å opprette EFI-partisjoner. Sørg for at det er minst 100 MB på den lokale disken, og gjenopprett enheten på nytt.</translation>
    </message>
    <message>
        <source>Cannot find disk %1.</source>
        <translation>Finner ikke disken %1.</translation>
    </message>
    <message>
        <source>Cannot connect to the server. Check your Internet connection and try again.</source>
        <translation>Kan ikke koble til serveren. Kontroller internettilkoblingen, og prøv igjen.</translation>
    </message>
    <message>
        <source>This IP address is not allowed to connect to the server.</source>
        <translation>Denne IP-adressen har ikke tillatelse til å koble til serveren.</translation>
    </message>
    <message>
        <source>The custom volume mapping is invalid.</source>
        <translation>Den tilpassede volumtilordningen er ugyldig.</translation>
    </message>
    <message>
        <source>Insufficient number of disks. You must have at least %1 disks and %2 bytes for the sector size.</source>
        <translation>For få disker. Du må ha minst %1 disker og en sektorstørrelse på %2 byte.</translation>
    </message>
    <message>
        <source>Cannot restore Disk %1 due to insufficient storage space (required space: %2). Replace the disk or install drivers, and try again.</source>
        <translation>Kan ikke gjenopprette disk %1 fordi det ikke er nok lagringsplass (nødvendig plass: %2). Bytt ut disken eller installer drivere, og prøv igjen.</translation>
    </message>
    <message>
        <source>Cannot restore Disk %1 due to insufficient storage space (required space: %2, sector size: %3). Replace the disk or install drivers, and try again.</source>
        <translation>Kan ikke gjenopprette disk %1 fordi det ikke er nok lagringsplass (nødvendig plass: %2, sektorstørrelse: %3). Bytt ut disken eller installer drivere, og prøv igjen.</translation>
    </message>
    <message>
        <source>An unknown internal error occurred.</source>
        <translation>Det oppstod en ukjent intern feil.</translation>
    </message>
    <message>
        <source>Invalid one-time password.</source>
        <translation>Ugyldig engangspassord.</translation>
    </message>
    <message>
        <source>Cannot read the disk. Replace the disk and try again.</source>
        <translation>Kan ikke lese disken. Bytt ut disken, og prøv igjen.</translation>
    </message>
    <message>
        <source>You have reached the maximum number of attempts. Try again later.</source>
        <translation>Du har nådd maksimalt antall forsøk. Prøv igjen senere.</translation>
    </message>
    <message>
        <source>No target database was found.</source>
        <translation>Fant ingen måldatabase.</translation>
    </message>
    <message>
        <source>Cannot create the restoration task.</source>
        <translation>Kan ikke opprette gjenopprettingsoppgaven.</translation>
    </message>
    <message>
        <source>The restoration task is unavailable because it has been completed, canceled, or has encountered errors.</source>
        <translation>Gjenopprettingsoppgaven er ikke tilgjengelig fordi den er fullført, avbrutt eller har støtt på feil.</translation>
    </message>
    <message>
        <source>Your restoration service is still preparing. Try again later.</source>
        <translation>Gjenopprettingstjenesten klargjøres fortsatt. Prøv igjen senere.</translation>
    </message>
    <message>
        <source>The SSL certificate of the server has changed.</source>
        <translation>SSL-sertifikatet til serveren er endret.</translation>
    </message>
    <message>
        <source>SSL certificate verification failed.</source>
        <translation>Bekreftelsen av SSL-sertifikatet mislyktes.</translation>
    </message>
    <message>
        <source>A system error occurred.</source>
        <translation>Det oppstod en systemfeil.</translation>
    </message>
    <message>
        <source>There is not enough space on the server.</source>
        <translation>Det er ikke nok plass på serveren.</translation>
    </message>
    <message>
        <source>A user error occurred.</source>
        <translation>Det oppstod en brukerfeil.</translation>
    </message>
    <message>
        <source>This user account is disabled.</source>
        <translation>Denne brukerkontoen er deaktivert.</translation>
    </message>
    <message>
        <source>This user account has expired.</source>
        <translation>Denne brukerkontoen er utløpt.</translation>
    </message>
    <message>
        <source>The user token is missing. Sign in again.</source>
        <translation>Brukertokenet mangler. Logg på igjen.</translation>
    </message>
    <message>
        <source>The username has been changed. Sign in again.</source>
        <translation>Brukernavnet er endret. Logg på igjen.</translation>
    </message>
    <message>
        <source>The server version is too low.</source>
        <translation>Serverversjonen er for gammel.</translation>
    </message>
    <message>
        <source>Cannot set up the LVM because there are missing disks (%1). Make sure you have the correct number of LVM physical volumes, reboot the device, and try again.</source>
        <translation>Kan ikke konfigurere LVM fordi det mangler disker (%1). Sørg for at du har riktig antall fysiske LVM-volumer, start enheten på nytt, og prøv igjen.</translation>
    </message>
    <message>
        <source>There is not enough space to extend the partition.</source>
        <translation>Det er ikke nok plass til å utvide partisjonen.</translation>
    </message>
    <message>
        <source>The custom partition mapping is invalid.</source>
        <translation>Den tilpassede partisjonstilordningen er ugyldig.</translation>
    </message>
    <message>
        <source>An MBR disk cannot hold partitions larger than 2 TB.</source>
        <translation>En MBR-disk kan ikke inneholde partisjoner som er større enn 2 TB.</translation>
    </message>
    <message>
        <source>The selected volumes cannot be automatically mapped because there is not enough space on the target device. Click &lt;b&gt;OK&lt;/b&gt; to customize disk mapping or click &lt;b&gt;Cancel&lt;/b&gt; to deselect this volume.</source>
        <translation>De valgte volumene kan ikke tilordnes automatisk fordi det ikke er nok plass på målenheten. Klikk på &lt;b&gt;OK&lt;/b&gt; for å tilpasse disktilordningen, eller klikk på &lt;b&gt;Avbryt&lt;/b&gt; for å fjerne markeringen av dette volumet.</translation>
    </message>
    <message>
        <source>An MBR disk can hold at most four primary partitions.</source>
        <translation>En MBR-disk kan inneholde maksimalt fire primære partisjoner.</translation>
    </message>
    <message>
        <source>The system drive cannot be placed in an extended partition.</source>
        <translation>Systemstasjonen kan ikke plasseres i en utvidet partisjon.</translation>
    </message>
    <message>
        <source>Partitions cannot be mapped to a disk with a different sector size.</source>
        <translation>Partisjoner kan ikke tilordnes en disk med en annen sektorstørrelse.</translation>
    </message>
    <message>
        <source>The system drive cannot be restored to a storage space.</source>
        <translation>Systemstasjonen kan ikke gjenopprettes til et lagringsområde.</translation>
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
        <translation>Dette valget gjelder ikke systemvolumet. Hvis systemvolumet er valgt for gjenoppretting, blir det erstattet.</translation>
    </message>
    <message>
        <source>Network settings</source>
        <translation>Nettverksinnstillinger</translation>
    </message>
    <message>
        <source>Enter an IP address</source>
        <translation>Skriv inn en IP-adresse</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>Tjenestevilkår</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versjon</translation>
    </message>
    <message>
        <source>Select a version</source>
        <translation>Velg en versjon</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the restoration of this device?</source>
        <translation>Er du sikker på at du vil avbryte gjenopprettingen av denne enheten?</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the restoration?</source>
        <translation>Er du sikker på at du vil avbryte gjenopprettingen?</translation>
    </message>
    <message>
        <source>Are you sure you want to restart this device?</source>
        <translation>Er du sikker på at du vil starte denne enheten på nytt?</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Kobler til...</translation>
    </message>
    <message>
        <source>Installing drivers...</source>
        <translation>Installerer drivere...</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Laster inn...</translation>
    </message>
    <message>
        <source>Locking settings...</source>
        <translation>Låser innstillinger...</translation>
    </message>
    <message>
        <source>Not enough container space</source>
        <translation>Ikke nok plass i beholderen</translation>
    </message>
    <message>
        <source>The restoration was canceled.</source>
        <translation>Gjenopprettingen ble avbrutt.</translation>
    </message>
    <message>
        <source>The device was successfully restored.</source>
        <translation>Enheten ble gjenopprettet.</translation>
    </message>
    <message>
        <source>Retrieving previous versions...</source>
        <translation>Henter tidligere versjoner...</translation>
    </message>
    <message>
        <source>Retrieving task version information…</source>
        <translation>Henter informasjon om oppgavens versjoner…</translation>
    </message>
    <message>
        <source>The certificate is for %2, not %1. Enter %2 instead of the IP address.</source>
        <translation>Sertifikatet gjelder %2, ikke %1. Skriv inn %2 i stedet for IP-adressen.</translation>
    </message>
    <message>
        <source>Existing data on the target volumes will be overwritten.</source>
        <translation>Eksisterende data på målvolumene blir overskrevet.</translation>
    </message>
    <message>
        <source>Are you sure you want to restore this device?</source>
        <translation>Er du sikker på at du vil gjenopprette denne enheten?</translation>
    </message>
    <message>
        <source>Are you sure you want to restore?</source>
        <translation>Er du sikker på at du vil gjenopprette?</translation>
    </message>
    <message>
        <source>This backup version can only be restored via the Dunhollow for Business Recovery Wizard.</source>
        <translation>Denne sikkerhetskopiversjonen kan bare gjenopprettes med Dunhollow for Business Recovery Wizard.</translation>
    </message>
    <message>
        <source>Kernel extension currently in use. Make sure there are no ongoing backups or restores and try again.</source>
        <translation>Kjerneutvidelsen er i bruk. Sørg for at ingen sikkerhetskopieringer eller gjenopprettinger pågår, og prøv igjen.</translation>
    </message>
    <message>
        <source>Device not found.</source>
        <translation>Finner ikke enheten.</translation>
    </message>
    <message>
        <source>The remote storage catalog has been reassigned to another backup server.</source>
        <translation>Katalogen for ekstern lagring er tilordnet en annen sikkerhetskopiserver.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Forlat</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Gjenopprett</translation>
    </message>
    <message>
        <source>Choose a local container for each backed-up volume. &lt;b&gt;Existing volumes&lt;/b&gt; on the target can be replaced or kept.</source>
        <translation>Velg en lokal beholder for hvert sikkerhetskopierte volum. &lt;b&gt;Eksisterende volumer&lt;/b&gt; på målet kan erstattes eller beholdes.</translation>
    </message>
    <message>
        <source>Account:</source>
        <translation>Konto:</translation>
    </message>
    <message>
        <source>Restoration canceled at %1</source>
        <translation>Gjenopprettingen ble avbrutt %1</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volum</translation>
    </message>
    <message>
        <source>IP address:</source>
        <translation>IP-adresse:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passord:</translation>
    </message>
    <message>
        <source>Restore status</source>
        <translation>Gjenopprettingsstatus</translation>
    </message>
    <message>
        <source>Couldn&apos;t connect to the server. Make sure the information is correct and your Internet connection is stable.</source>
        <translation>Kunne ikke koble til serveren. Kontroller at informasjonen er riktig og at internettilkoblingen er stabil.</translation>
    </message>
    <message>
        <source>Cancel restoration</source>
        <translation>Avbryt gjenoppretting</translation>
    </message>
    <message>
        <source>Restoration complete</source>
        <translation>Gjenopprettingen er fullført</translation>
    </message>
    <message>
        <source>Unknown partition</source>
        <translation>Ukjent partisjon</translation>
    </message>
    <message>
        <source>The certificate of this server has changed since your last connection.</source>
        <translation>Sertifikatet til denne serveren er endret siden forrige tilkobling.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Load drivers&lt;/b&gt;&lt;br&gt;Select the folder that holds the drivers for your storage controller.</source>
        <translation>&lt;b&gt;Last inn drivere&lt;/b&gt;&lt;br&gt;Velg mappen som inneholder driverne for lagringskontrolleren.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Drivers&lt;/b&gt;&lt;br&gt;The drivers below are loaded on this device.</source>
        <translation>&lt;b&gt;Drivere&lt;/b&gt;&lt;br&gt;Driverne nedenfor er lastet inn på denne enheten.</translation>
    </message>
    <message>
        <source>Corvessa Cloud</source>
        <translation>Corvessa Cloud</translation>
    </message>
    <message>
        <source>To be restored partition</source>
        <translation>Partisjon som skal gjenopprettes</translation>
    </message>
    <message>
        <source>&lt;span style=&quot;color:%1;&quot;&gt;Note&lt;/span&gt;: Refer to &lt;a style=&quot;color:%2; text-decoration:%3;&quot; href=&quot;https://help.quorvane.com/corvessa/recovery/install-agent-mac&quot;&gt;Install agents on Mac&lt;/a&gt; for more information.</source>
        <translation>&lt;span style=&quot;color:%1;&quot;&gt;Merk&lt;/span&gt;: Se &lt;a style=&quot;color:%2; text-decoration:%3;&quot; href=&quot;https://help.quorvane.com/corvessa/recovery/install-agent-mac&quot;&gt;Installer agenter på Mac&lt;/a&gt; for mer informasjon.</translation>
    </message>
    <message>
        <source>There is no available space on your disks to create a BIOS boot partition.</source>
        <translation>Det er ikke ledig plass på diskene til å opprette en BIOS-oppstartspartisjon.</translation>
    </message>
    <message>
        <source>Create a new volume if the volume already exists on the restore destination</source>
        <translation>Opprett et nytt volum hvis volumet allerede finnes på gjenopprettingsmålet</translation>
    </message>
    <message>
        <source>BIOS boot partition</source>
        <translation>BIOS-oppstartspartisjon</translation>
    </message>
    <message>
        <source>archived</source>
        <translation>arkivert</translation>
    </message>
    <message>
        <source>Custom volume restore</source>
        <translation>Tilpasset volumgjenoppretting</translation>
    </message>
    <message>
        <source>Are you sure you want to start the restoration?</source>
        <translation>Er du sikker på at du vil starte gjenopprettingen?</translation>
    </message>
    <message>
        <source>This backup version cannot be restored.</source>
        <translation>Denne sikkerhetskopiversjonen kan ikke gjenopprettes.</translation>
    </message>
    <message>
        <source>Error on server [%1]: %2</source>
        <translation>Feil på serveren [%1]: %2</translation>
    </message>
    <message>
        <source>Cannot connect to the management server. Make sure the address is correct and try again.</source>
        <translation>Kan ikke koble til administrasjonsserveren. Kontroller at adressen er riktig, og prøv igjen.</translation>
    </message>
    <message>
        <source>Cannot connect to the backup server (%1). Make sure the information is correct and try again.</source>
        <translation>Kan ikke koble til sikkerhetskopiserveren (%1). Kontroller at informasjonen er riktig, og prøv igjen.</translation>
    </message>
    <message>
        <source>This backup server is under management. Sign in to the management server to connect.</source>
        <translation>Denne sikkerhetskopiserveren administreres sentralt. Logg på administrasjonsserveren for å koble til.</translation>
    </message>
    <message>
        <source>Restore from</source>
        <translation>Gjenopprett fra</translation>
    </message>
    <message>
        <source>Corvessa Recovery Tool</source>
        <translation>Corvessa-gjenopprettingsverktøy</translation>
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
        <translation>Sertifikatet er utløpt.</translation>
    </message>
    <message>
        <source>Couldn&apos;t connect to the backup server.</source>
        <translation>Kunne ikke koble til sikkerhetskopiserveren.</translation>
    </message>
    <message>
        <source>Invalid backup version format.</source>
        <translation>Ugyldig format på sikkerhetskopiversjonen.</translation>
    </message>
    <message>
        <source>Metadata is missing from this backup version.</source>
        <translation>Metadata mangler i denne sikkerhetskopiversjonen.</translation>
    </message>
    <message>
        <source>Your Corvessa Recovery Tool needs to be updated to restore this backup version.</source>
        <translation>Corvessa-gjenopprettingsverktøyet må oppdateres for å kunne gjenopprette denne sikkerhetskopiversjonen.</translation>
    </message>
    <message>
        <source>Retrieve the backup information from your Nimbra cloud service.</source>
        <translation>Hent sikkerhetskopiinformasjonen fra Nimbra-skytjenesten din.</translation>
    </message>
    <message>
        <source>Device successfully restored at %1</source>
        <translation>Enheten ble gjenopprettet %1</translation>
    </message>
    <message>
        <source>Source device name</source>
        <translation>Navn på kildeenhet</translation>
    </message>
    <message>
        <source>Incorrect account or password. Make sure the information is correct and try again.</source>
        <translation>Feil konto eller passord. Kontroller at informasjonen er riktig, og prøv igjen.</translation>
    </message>
    <message>
        <source>Existing partition</source>
        <translation>Eksisterende partisjon</translation>
    </message>
    <message>
        <source>Unallocated space</source>
        <translation>Ikke-allokert plass</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Logg av</translation>
    </message>
    <message>
        <source>Container Disk%1</source>
        <translation>Beholder Disk%1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Set a secure token&lt;/b&gt; for this account so that the system volume can be restored.</source>
        <translation>&lt;b&gt;Angi et sikkert token&lt;/b&gt; for denne kontoen slik at systemvolumet kan gjenopprettes.</translation>
    </message>
    <message>
        <source>Retrieve the backup information from your Quorvane Corvessa appliance.</source>
        <translation>Hent sikkerhetskopiinformasjonen fra Quorvane Corvessa-enheten din.</translation>
    </message>
    <message>
        <source>Sign in to Corvessa Manager to proceed.</source>
        <translation>Logg på Corvessa Manager for å fortsette.</translation>
    </message>
    <message>
        <source>Connect to Corvessa Manager</source>
        <translation>Koble til Corvessa Manager</translation>
    </message>
    <message>
        <source>Corvessa Manager</source>
        <translation>Corvessa Manager</translation>
    </message>
    <message>
        <source>The backed-up volumes are mapped to the local containers &lt;b&gt;automatically&lt;/b&gt;. Review the mapping before you continue.</source>
        <translation>De sikkerhetskopierte volumene tilordnes de lokale beholderne &lt;b&gt;automatisk&lt;/b&gt;. Se gjennom tilordningen før du fortsetter.</translation>
    </message>
    <message>
        <source>The current account is unavailable. Sign out and sign in again.</source>
        <translation>Den gjeldende kontoen er ikke tilgjengelig. Logg av, og logg på igjen.</translation>
    </message>
    <message>
        <source>You do not have permission to access the shared folder of this package.</source>
        <translation>Du har ikke tillatelse til å få tilgang til den delte mappen for denne pakken.</translation>
    </message>
    <message>
        <source>You do not have the privileges to perform this action.</source>
        <translation>Du har ikke rettigheter til å utføre denne handlingen.</translation>
    </message>
    <message>
        <source>Unable to delete this volume because it is currently used by Corvessa.</source>
        <translation>Kan ikke slette dette volumet fordi det brukes av Corvessa.</translation>
    </message>
    <message>
        <source>Unable to delete this volume because it is currently used by Corvessa Vault.</source>
        <translation>Kan ikke slette dette volumet fordi det brukes av Corvessa Vault.</translation>
    </message>
    <message>
        <source>I understand that once the Corvessa Recovery Tool begins the restoration process, it cannot be undone. Any existing data on my volume will be replaced.</source>
        <translation>Jeg forstår at når Corvessa-gjenopprettingsverktøyet starter gjenopprettingen, kan den ikke angres. Alle eksisterende data på volumet mitt blir erstattet.</translation>
    </message>
    <message>
        <source>Corvessa Recovery</source>
        <translation>Corvessa Recovery</translation>
    </message>
    <message>
        <source>To provide full protection for Macs running macOS 13 or above, allow Full Disk Access for the Corvessa agent.</source>
        <translation>Gi Corvessa-agenten full disktilgang for å beskytte Mac-maskiner med macOS 13 eller nyere fullt ut.</translation>
    </message>
    <message>
        <source>Allow kernel extensions for the Corvessa agent.</source>
        <translation>Tillat kjerneutvidelser for Corvessa-agenten.</translation>
    </message>
    <message>
        <source>&lt;span style=&quot;color:%1;&quot;&gt;Note&lt;/span&gt;: A secure token is required. Refer to &lt;a style=&quot;color:%2; text-decoration:%3;&quot; href=&quot;https://help.quorvane.com/corvessa/recovery/secure-token&quot;&gt;Set a secure token&lt;/a&gt; for more information.</source>
        <translation>&lt;span style=&quot;color:%1;&quot;&gt;Merk&lt;/span&gt;: Det kreves et sikkert token. Se &lt;a style=&quot;color:%2; text-decoration:%3;&quot; href=&quot;https://help.quorvane.com/corvessa/recovery/secure-token&quot;&gt;Angi et sikkert token&lt;/a&gt; for mer informasjon.</translation>
    </message>
    <message>
        <source>Selected volumes that will be restored to the target device.</source>
        <translation>Valgte volumer som blir gjenopprettet til målenheten.</translation>
    </message>
    <message>
        <source>Follow the steps in the wizard to provide the necessary permissions for the agent.</source>
        <translation>Følg trinnene i veiviseren for å gi agenten de nødvendige tillatelsene.</translation>
    </message>
    <message>
        <source>Search source workloads</source>
        <translation>Søk i kildearbeidsbelastninger</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Source Workload Name</source>
        <translation>Navn på kildearbeidsbelastning</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Hastighet</translation>
    </message>
    <message>
        <source>This backup version contains no disks.</source>
        <translation>Denne sikkerhetskopiversjonen inneholder ingen disker.</translation>
    </message>
    <message>
        <source>The current version of the Corvessa Recovery Tool is outdated. Update to the latest version.</source>
        <translation>Den gjeldende versjonen av Corvessa-gjenopprettingsverktøyet er utdatert. Oppdater til nyeste versjon.</translation>
    </message>
    <message>
        <source>The Corvessa Recovery Tool allows you to easily restore an entire device and get it up and running again.</source>
        <translation>Med Corvessa-gjenopprettingsverktøyet kan du enkelt gjenopprette en hel enhet og få den i drift igjen.</translation>
    </message>
    <message>
        <source>The data from the selected version is currently being rotated. Try again later or choose another version for restoration.</source>
        <translation>Dataene fra den valgte versjonen roteres for øyeblikket. Prøv igjen senere, eller velg en annen versjon for gjenoppretting.</translation>
    </message>
    <message>
        <source>Learn more about &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/recovery-tool&quot;&gt;the Corvessa Recovery Tool&lt;/a&gt;.</source>
        <translation>Finn ut mer om &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/recovery-tool&quot;&gt;Corvessa-gjenopprettingsverktøyet&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>We recommend configuring a &lt;b&gt;trusted SSL certificate&lt;/b&gt; on your server.</source>
        <translation>Vi anbefaler at du konfigurerer et &lt;b&gt;klarert SSL-sertifikat&lt;/b&gt; på serveren.</translation>
    </message>
    <message>
        <source>Expiration: %1</source>
        <translation>Utløper: %1</translation>
    </message>
    <message>
        <source>Issued by: %1</source>
        <translation>Utstedt av: %1</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>Navn: %1</translation>
    </message>
    <message>
        <source>Confirm the following certificate to secure your connection.</source>
        <translation>Bekreft følgende sertifikat for å sikre tilkoblingen.</translation>
    </message>
    <message>
        <source>Certificate information</source>
        <translation>Sertifikatinformasjon</translation>
    </message>
    <message>
        <source>Your connection is not secure</source>
        <translation>Tilkoblingen din er ikke sikker</translation>
    </message>
    <message>
        <source>The restored system uses an EFI system partition that may not boot on this device.</source>
        <translation>Det gjenopprettede systemet bruker en EFI-systempartisjon som kanskje ikke kan starte på denne enheten.</translation>
    </message>
    <message>
        <source>The restored 32-bit Windows 7 system may not boot in UEFI mode.</source>
        <translation>Det gjenopprettede 32-biters Windows 7-systemet kan kanskje ikke starte i UEFI-modus.</translation>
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
        <translation>Bruk følgende DNS-serveradresser</translation>
    </message>
    <message>
        <source>Default gateway</source>
        <translation>Standard gateway</translation>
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
        <translation>Bruk følgende IP-adresse</translation>
    </message>
    <message>
        <source>Preferred DNS server</source>
        <translation>Foretrukket DNS-server</translation>
    </message>
    <message>
        <source>Subnet mask</source>
        <translation>Nettverksmaske</translation>
    </message>
    <message>
        <source>No available data.</source>
        <translation>Ingen tilgjengelige data.</translation>
    </message>
    <message>
        <source>No available backup version for the selected restore mode.</source>
        <translation>Ingen tilgjengelig sikkerhetskopiversjon for valgt gjenopprettingsmodus.</translation>
    </message>
    <message>
        <source>No drivers are loaded.</source>
        <translation>Ingen drivere er lastet inn.</translation>
    </message>
    <message>
        <source>No drivers</source>
        <translation>Ingen drivere</translation>
    </message>
    <message>
        <source>No network connection is available. Check your network settings.</source>
        <translation>Ingen nettverkstilkobling er tilgjengelig. Kontroller nettverksinnstillingene.</translation>
    </message>
    <message>
        <source>You do not have permission to access this task.</source>
        <translation>Du har ikke tillatelse til å få tilgang til denne oppgaven.</translation>
    </message>
    <message>
        <source>Still having problems? &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/contact&quot;&gt;Contact technical support&lt;/a&gt;.</source>
        <translation>Har du fortsatt problemer? &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/contact&quot;&gt;Kontakt teknisk støtte&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>EFI system partition</source>
        <translation>EFI-systempartisjon</translation>
    </message>
    <message>
        <source>Existing</source>
        <translation>Eksisterende</translation>
    </message>
    <message>
        <source>Microsoft reserved partition</source>
        <translation>Microsoft-reservert partisjon</translation>
    </message>
    <message>
        <source>Recovery partition</source>
        <translation>Gjenopprettingspartisjon</translation>
    </message>
    <message>
        <source>To be restored</source>
        <translation>Skal gjenopprettes</translation>
    </message>
    <message>
        <source>Unallocated</source>
        <translation>Ikke-allokert</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Ukjent</translation>
    </message>
    <message>
        <source>Total remaining time</source>
        <translation>Total gjenværende tid</translation>
    </message>
    <message>
        <source>Restored from</source>
        <translation>Gjenopprettet fra</translation>
    </message>
    <message>
        <source>Source device</source>
        <translation>Kildeenhet</translation>
    </message>
    <message>
        <source>Start time:</source>
        <translation>Starttidspunkt:</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Avbrutt</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Fullført</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Feil</translation>
    </message>
    <message>
        <source>Restoring... (%1%)</source>
        <translation>Gjenoppretter... (%1%)</translation>
    </message>
    <message>
        <source>Trying to resume...</source>
        <translation>Prøver å gjenoppta...</translation>
    </message>
    <message>
        <source>Entire device restore</source>
        <translation>Gjenoppretting av hele enheten</translation>
    </message>
    <message>
        <source>Custom volume restore mode</source>
        <translation>Modus for tilpasset volumgjenoppretting</translation>
    </message>
    <message>
        <source>Restore data volume</source>
        <translation>Gjenopprett datavolum</translation>
    </message>
    <message>
        <source>Restore mode</source>
        <translation>Gjenopprettingsmodus</translation>
    </message>
    <message>
        <source>System volume restore mode</source>
        <translation>Modus for gjenoppretting av systemvolum</translation>
    </message>
    <message>
        <source>Disk mapping of the target device:</source>
        <translation>Disktilordning for målenheten:</translation>
    </message>
    <message>
        <source>Restoration summary</source>
        <translation>Sammendrag av gjenopprettingen</translation>
    </message>
    <message>
        <source>System volume backup</source>
        <translation>Sikkerhetskopi av systemvolum</translation>
    </message>
    <message>
        <source>Restore the system volume of the backed-up device.</source>
        <translation>Gjenopprett systemvolumet fra den sikkerhetskopierte enheten.</translation>
    </message>
    <message>
        <source>Device name / IP address</source>
        <translation>Enhetsnavn/IP-adresse</translation>
    </message>
    <message>
        <source>Last Backup Time</source>
        <translation>Siste sikkerhetskopiering</translation>
    </message>
    <message>
        <source>Task Name</source>
        <translation>Oppgavenavn</translation>
    </message>
    <message>
        <source>Testing device</source>
        <translation>Testenhet</translation>
    </message>
    <message>
        <source>Restore other volumes</source>
        <translation>Gjenopprett andre volumer</translation>
    </message>
    <message>
        <source>Volume Mapping</source>
        <translation>Volumtilordning</translation>
    </message>
    <message>
        <source>Restore system volume</source>
        <translation>Gjenopprett systemvolum</translation>
    </message>
    <message>
        <source>Registration code</source>
        <translation>Registreringskode</translation>
    </message>
    <message>
        <source>Register device</source>
        <translation>Registrer enhet</translation>
    </message>
    <message>
        <source>Registration link</source>
        <translation>Registreringslenke</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Velkommen</translation>
    </message>
    <message>
        <source>Physical volumes cannot be selected separately.</source>
        <translation>Fysiske volumer kan ikke velges enkeltvis.</translation>
    </message>
    <message>
        <source>The volume that holds the operating system.</source>
        <translation>Volumet som inneholder operativsystemet.</translation>
    </message>
    <message>
        <source>The partition that holds the Linux operating system.</source>
        <translation>Partisjonen som inneholder Linux-operativsystemet.</translation>
    </message>
    <message>
        <source>Space on the disk that no partition uses.</source>
        <translation>Plass på disken som ingen partisjon bruker.</translation>
    </message>
    <message>
        <source>A partition whose type cannot be identified.</source>
        <translation>En partisjon med en type som ikke kan identifiseres.</translation>
    </message>
    <message>
        <source>This backup version is not bootable.</source>
        <translation>Denne sikkerhetskopiversjonen kan ikke startes opp.</translation>
    </message>
    <message>
        <source>Keep the recovery tool open until the restoration is complete.</source>
        <translation>La gjenopprettingsverktøyet være åpent til gjenopprettingen er fullført.</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Merk</translation>
    </message>
    <message>
        <source>Unknown source type</source>
        <translation>Ukjent kildetype</translation>
    </message>
    <message>
        <source>Update boot configuration</source>
        <translation>Oppdater oppstartskonfigurasjonen</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Brukernavn</translation>
    </message>
    <message>
        <source>View matched disk mapping</source>
        <translation>Vis samsvarende disktilordning</translation>
    </message>
    <message>
        <source>Select at least one volume to restore</source>
        <translation>Velg minst ett volum som skal gjenopprettes</translation>
    </message>
    <message>
        <source>You are not in the recovery media environment. Refer to the &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/recovery-media&quot;&gt;recovery media guide&lt;/a&gt;.</source>
        <translation>Du er ikke i miljøet til gjenopprettingsmediet. Se &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/recovery-media&quot;&gt;veiledningen for gjenopprettingsmedier&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Select the Corvessa agent.</source>
        <translation>Velg Corvessa-agenten.</translation>
    </message>
    <message>
        <source>Your Mac is running on macOS 12 or below. To back up external devices, you will need to enable Full Disk Access.</source>
        <translation>Macen kjører macOS 12 eller eldre. For å sikkerhetskopiere eksterne enheter må du slå på full disktilgang.</translation>
    </message>
    <message>
        <source>Enable Full Disk Access</source>
        <translation>Slå på full disktilgang</translation>
    </message>
    <message>
        <source>Go to Privacy &amp;amp; Security &amp;gt; &lt;a style=&quot;color:%1; text-decoration:%2;&quot; href=&quot;x-apple.systempreferences:com.apple.preference.security?Privacy_AllFiles&quot; target=&quot;_blank&quot;&gt;Full Disk Access&lt;/a&gt;.</source>
        <translation>Gå til Personvern og sikkerhet &amp;gt; &lt;a style=&quot;color:%1; text-decoration:%2;&quot; href=&quot;x-apple.systempreferences:com.apple.preference.security?Privacy_AllFiles&quot; target=&quot;_blank&quot;&gt;Full disktilgang&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>&lt;span style=&quot;color:%1;&quot;&gt;Note&lt;/span&gt;: Your Mac will shut down during the configuration. We suggest accessing this website using another device.</source>
        <translation>&lt;span style=&quot;color:%1;&quot;&gt;Merk&lt;/span&gt;: Macen slår seg av under konfigurasjonen. Vi foreslår at du åpner dette nettstedet på en annen enhet.</translation>
    </message>
    <message>
        <source>Shut down this Mac, then press and hold the power button to enter recovery mode. There, you can modify your security policy.</source>
        <translation>Slå av denne Macen, og hold deretter inne av/på-knappen for å gå til gjenopprettingsmodus. Der kan du endre sikkerhetsregelen.</translation>
    </message>
    <message>
        <source>Shut Down</source>
        <translation>Slå av</translation>
    </message>
    <message>
        <source>Set a secure token</source>
        <translation>Angi et sikkert token</translation>
    </message>
    <message>
        <source>Corvessa agent is not activated</source>
        <translation>Corvessa-agenten er ikke aktivert</translation>
    </message>
    <message>
        <source>The restoration has been canceled.</source>
        <translation>Gjenopprettingen er avbrutt.</translation>
    </message>
    <message>
        <source>Couldn&apos;t retrieve data, possibly because the backed-up version has been deleted or remote storage is unable to connect. Check the network connection or the remote storage status in Infrastructure &gt; Remote Storage.</source>
        <translation>Kunne ikke hente data, muligens fordi den sikkerhetskopierte versjonen er slettet eller fordi den eksterne lagringen ikke kan koble til. Kontroller nettverkstilkoblingen eller statusen til den eksterne lagringen under Infrastruktur &gt; Ekstern lagring.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjelp</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>Edit network settings</source>
        <translation>Rediger nettverksinnstillinger</translation>
    </message>
    <message>
        <source>General settings</source>
        <translation>Generelle innstillinger</translation>
    </message>
    <message>
        <source>List drivers</source>
        <translation>Vis drivere</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Start på nytt</translation>
    </message>
    <message>
        <source>Entire device backup</source>
        <translation>Sikkerhetskopi av hele enheten</translation>
    </message>
    <message>
        <source>Restore the entire device, including the system and data volumes.</source>
        <translation>Gjenopprett hele enheten, inkludert system- og datavolumene.</translation>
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
        <translation>Start</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fullfør</translation>
    </message>
    <message>
        <source>I know</source>
        <translation>Jeg forstår</translation>
    </message>
    <message>
        <source>Load driver</source>
        <translation>Last inn driver</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Neste</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Set Secure Token</source>
        <translation>Angi sikkert token</translation>
    </message>
    <message>
        <source>Proceed Anyway</source>
        <translation>Fortsett likevel</translation>
    </message>
    <message>
        <source>Choose a driver</source>
        <translation>Velg en driver</translation>
    </message>
    <message>
        <source>:</source>
        <translation>:</translation>
    </message>
    <message>
        <source>Cancel deletion</source>
        <translation>Avbryt sletting</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Fjern</translation>
    </message>
    <message>
        <source>Target device</source>
        <translation>Målenhet</translation>
    </message>
    <message>
        <source>Customize disk mapping</source>
        <translation>Tilpass disktilordning</translation>
    </message>
    <message>
        <source>Custom volume backup</source>
        <translation>Sikkerhetskopi av tilpassede volumer</translation>
    </message>
    <message>
        <source>Restore the selected volumes of the backed-up device.</source>
        <translation>Gjenopprett de valgte volumene fra den sikkerhetskopierte enheten.</translation>
    </message>
    <message>
        <source>Customize mapping</source>
        <translation>Tilpass tilordning</translation>
    </message>
    <message>
        <source>Copyright © %1 Quorvane Technologies. All rights reserved.</source>
        <translation>Copyright © %1 Quorvane Technologies. Med enerett.</translation>
    </message>
    <message>
        <source>Adjust partitions</source>
        <translation>Juster partisjoner</translation>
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
        <translation>Oppstartshåndtering</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>Kapasitet</translation>
    </message>
    <message>
        <source>Container %1</source>
        <translation>Beholder %1</translation>
    </message>
    <message>
        <source>Creation time</source>
        <translation>Opprettet</translation>
    </message>
    <message>
        <source>This user has been removed.</source>
        <translation>Denne brukeren er fjernet.</translation>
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
        <translation>Kapasitet: %1</translation>
    </message>
    <message>
        <source>Disk driver</source>
        <translation>Diskdriver</translation>
    </message>
    <message>
        <source>Disk layout</source>
        <translation>Diskoppsett</translation>
    </message>
    <message>
        <source>Partition table: %1</source>
        <translation>Partisjonstabell: %1</translation>
    </message>
    <message>
        <source>Display language</source>
        <translation>Visningsspråk</translation>
    </message>
    <message>
        <source>Download the drivers for your storage controller to a USB drive.</source>
        <translation>Last ned driverne for lagringskontrolleren til en USB-stasjon.</translation>
    </message>
    <message>
        <source>Extract the drivers into a folder on the USB drive.</source>
        <translation>Pakk ut driverne til en mappe på USB-stasjonen.</translation>
    </message>
    <message>
        <source>Elapsed time</source>
        <translation>Medgått tid</translation>
    </message>
    <message>
        <source>Unable to restore: %1</source>
        <translation>Kan ikke gjenopprette: %1</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Avslutt</translation>
    </message>
    <message>
        <source>File system</source>
        <translation>Filsystem</translation>
    </message>
    <message>
        <source>Keyboard layout</source>
        <translation>Tastaturoppsett</translation>
    </message>
    <message>
        <source>Start the recovery tool from the recovery media.</source>
        <translation>Start gjenopprettingsverktøyet fra gjenopprettingsmediet.</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Logg på</translation>
    </message>
    <message>
        <source>Logical partition</source>
        <translation>Logisk partisjon</translation>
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
        <translation>Flytt til beholder %1</translation>
    </message>
    <message>
        <source>Network adapter</source>
        <translation>Nettverksadapter</translation>
    </message>
    <message>
        <source>Partition table: %1, Capacity: %2</source>
        <translation>Partisjonstabell: %1, kapasitet: %2</translation>
    </message>
    <message>
        <source>Primary partition</source>
        <translation>Primær partisjon</translation>
    </message>
    <message>
        <source>Physical volume</source>
        <translation>Fysisk volum</translation>
    </message>
    <message>
        <source>A driver is missing.</source>
        <translation>En driver mangler.</translation>
    </message>
    <message>
        <source>The hardware is not supported.</source>
        <translation>Maskinvaren støttes ikke.</translation>
    </message>
    <message>
        <source>A setting is incorrect.</source>
        <translation>En innstilling er feil.</translation>
    </message>
    <message>
        <source>Recovery volume</source>
        <translation>Gjenopprettingsvolum</translation>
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
        <translation>Systemvolum</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Tidssone</translation>
    </message>
    <message>
        <source>Cannot access the local disk on this Mac. Try again or contact Quorvane Technical Support for assistance.</source>
        <translation>Får ikke tilgang til den lokale disken på denne Macen. Prøv igjen, eller kontakt Quorvane Technical Support for å få hjelp.</translation>
    </message>
    <message>
        <source>The recovery tool stopped unexpectedly.</source>
        <translation>Gjenopprettingsverktøyet stoppet uventet.</translation>
    </message>
    <message>
        <source>The current user is unavailable. Sign out and sign in again.</source>
        <translation>Den gjeldende brukeren er ikke tilgjengelig. Logg av, og logg på igjen.</translation>
    </message>
    <message>
        <source>This volume cannot be deleted because it is currently being used by Dunhollow for Business.</source>
        <translation>Dette volumet kan ikke slettes fordi det brukes av Dunhollow for Business.</translation>
    </message>
    <message>
        <source>Cannot move the system volume to another container. If the system volume is selected for restoration, it will be replaced.</source>
        <translation>Kan ikke flytte systemvolumet til en annen beholder. Hvis systemvolumet er valgt for gjenoppretting, blir det erstattet.</translation>
    </message>
    <message>
        <source>Sending the diagnostic files...</source>
        <translation>Sender diagnosefilene...</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>Sporing</translation>
    </message>
    <message>
        <source>Preparing to restore system volume. This may take several minutes to an hour. Do not close the recovery tool.</source>
        <translation>Forbereder gjenoppretting av systemvolumet. Dette kan ta fra flere minutter opptil en time. Ikke lukk gjenopprettingsverktøyet.</translation>
    </message>
    <message>
        <source>Cannot perform recovery from an Apple silicon system backup to an Intel-based computer due to a system compatibility issue. Deselect the system volume option and recover non-system data.</source>
        <translation>Kan ikke gjenopprette fra en sikkerhetskopi av et system med Apple-chip til en Intel-basert datamaskin på grunn av systemkompatibilitet. Fjern markeringen av systemvolumet, og gjenopprett data som ikke er systemdata.</translation>
    </message>
    <message>
        <source>Cannot perform restorations from a newer system backup to an older system. Deselect the system volume option and restore non-system data.</source>
        <translation>Kan ikke gjenopprette fra en sikkerhetskopi av et nyere system til et eldre system. Fjern markeringen av systemvolumet, og gjenopprett data som ikke er systemdata.</translation>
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
        <translation>Velg kildedata</translation>
    </message>
    <message>
        <source>To be deleted</source>
        <translation>Slettes</translation>
    </message>
    <message>
        <source>Existing volume</source>
        <translation>Eksisterende volum</translation>
    </message>
    <message>
        <source>Cannot transfer the following files (%1). Refer to the restoration tutorial and copy the files before proceeding.</source>
        <translation>Kan ikke overføre følgende filer (%1). Se veiledningen for gjenoppretting, og kopier filene før du fortsetter.</translation>
    </message>
    <message>
        <source>Not Enough Space</source>
        <translation>Ikke nok plass</translation>
    </message>
    <message>
        <source>Go to &lt;a style=&quot;color:%1; text-decoration:%2;&quot; href=&quot;x-apple.systempreferences:com.apple.preference.security?General&quot;&gt;Privacy &amp;amp; Security&lt;/a&gt;.</source>
        <translation>Gå til &lt;a style=&quot;color:%1; text-decoration:%2;&quot; href=&quot;x-apple.systempreferences:com.apple.preference.security?General&quot;&gt;Personvern og sikkerhet&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Container %1 (%2/%3)</source>
        <translation>Beholder %1 (%2/%3)</translation>
    </message>
    <message>
        <source>Enable the Corvessa agent.</source>
        <translation>Slå på Corvessa-agenten.</translation>
    </message>
    <message>
        <source>To perform block-level incremental backups, the Corvessa agent uses Apple Software Restore (asr) technology to take and compare snapshots for Apple File System (APFS). Follow these steps to enable Full Disk Access for the agent.</source>
        <translation>For å utføre inkrementelle sikkerhetskopieringer på blokknivå bruker Corvessa-agenten teknologien Apple Software Restore (asr) til å ta og sammenligne øyeblikksbilder av Apple File System (APFS). Følg disse trinnene for å gi agenten full disktilgang.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passord</translation>
    </message>
    <message>
        <source>Secure token</source>
        <translation>Sikkert token</translation>
    </message>
    <message>
        <source>Enter the password of an administrator account to set a secure token.</source>
        <translation>Skriv inn passordet til en administratorkonto for å angi et sikkert token.</translation>
    </message>
    <message>
        <source>Incorrect password. Try again.</source>
        <translation>Feil passord. Prøv igjen.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortsett</translation>
    </message>
    <message>
        <source>This account is not an administrator account.</source>
        <translation>Denne kontoen er ikke en administratorkonto.</translation>
    </message>
    <message>
        <source>Allow kernel extensions</source>
        <translation>Tillat kjerneutvidelser</translation>
    </message>
    <message>
        <source>Kernel extensions create virtual disks to save snapshots during backups. Follow these steps to enable them for the Corvessa agent.</source>
        <translation>Kjerneutvidelser oppretter virtuelle disker for å lagre øyeblikksbilder under sikkerhetskopieringen. Følg disse trinnene for å slå dem på for Corvessa-agenten.</translation>
    </message>
    <message>
        <source>Click the &lt;img style=&apos;vertical-align:bottom&apos; src=&apos;%1&apos; height=&apos;%2&apos;/&gt; lock icon to unlock the preference pane.</source>
        <translation>Klikk på hengelåssymbolet &lt;img style=&apos;vertical-align:bottom&apos; src=&apos;%1&apos; height=&apos;%2&apos;/&gt; for å låse opp valgpanelet.</translation>
    </message>
    <message>
        <source>Sign in with your browser</source>
        <translation>Logg på med nettleseren</translation>
    </message>
    <message>
        <source>After allowing the extension, restart your Mac and the agent.</source>
        <translation>Når du har tillatt utvidelsen, starter du Macen og agenten på nytt.</translation>
    </message>
    <message>
        <source>Cancel Anyway</source>
        <translation>Avbryt likevel</translation>
    </message>
    <message>
        <source>Restore Now</source>
        <translation>Gjenopprett nå</translation>
    </message>
    <message>
        <source>Follow these steps:</source>
        <translation>Følg disse trinnene:</translation>
    </message>
    <message>
        <source>Click &lt;b&gt;Restore Now&lt;/b&gt; to start Apple Migration Assistant. All other apps will be closed.</source>
        <translation>Klikk på &lt;b&gt;Gjenopprett nå&lt;/b&gt; for å starte Apples Overføringsassistent. Alle andre apper blir lukket.</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Bekreft</translation>
    </message>
    <message>
        <source>The service cannot be activated. Reboot your device and try again. If the problem persists, contact &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/support&quot;&gt;Quorvane Technical Support&lt;/a&gt;.</source>
        <translation>Tjenesten kan ikke aktiveres. Start enheten på nytt, og prøv igjen. Kontakt &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/support&quot;&gt;Quorvane Technical Support&lt;/a&gt; hvis problemet vedvarer.</translation>
    </message>
    <message>
        <source>In the next step, your Mac will close all apps and start Apple Migration Assistant to restore system settings. Make sure you open &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/migration-assistant&quot;&gt;Apple Migration Assistant&lt;/a&gt; on this Mac at least once before.</source>
        <translation>I neste trinn lukker Macen alle apper og starter Apples Overføringsassistent for å gjenopprette systeminnstillingene. Sørg for at du har åpnet &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/migration-assistant&quot;&gt;Apples Overføringsassistent&lt;/a&gt; på denne Macen minst én gang tidligere.</translation>
    </message>
    <message>
        <source>Restore later with Apple Migration Assistant.</source>
        <translation>Gjenopprett senere med Apples Overføringsassistent.</translation>
    </message>
    <message>
        <source>Cannot read the macOS version of this Mac, so the permissions the recovery tool needs cannot be checked. Contact &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/support&quot;&gt;Quorvane Technical Support&lt;/a&gt; for assistance.</source>
        <translation>Kan ikke lese macOS-versjonen på denne Macen, så tillatelsene som gjenopprettingsverktøyet trenger, kan ikke kontrolleres. Kontakt &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/support&quot;&gt;Quorvane Technical Support&lt;/a&gt; for å få hjelp.</translation>
    </message>
</context>
</TS>
