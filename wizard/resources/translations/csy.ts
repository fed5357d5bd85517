<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name>global</name>
    <message>
        <source>Back</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>You don&apos;t have restore privileges. Contact the system administrator for assistance.</source>
        <translation>Nemáte oprávnění k obnovení. Požádejte o pomoc správce systému.</translation>
    </message>
    <message>
        <source>Open Command Prompt</source>
        <translation>Otevřít příkazový řádek</translation>
    </message>
    <message>
        <source>The user service is offline. Try again later.</source>
        <translation>Uživatelská služba je offline. Zkuste to znovu později.</translation>
    </message>
    <message>
        <source>Shut down</source>
        <translation>Vypnout</translation>
    </message>
    <message>
        <source>Device %1 is currently used by RAID %2. Remove the RAID settings and try again.</source>
        <translation>Zařízení %1 právě používá RAID %2. Odeberte nastavení RAID a zkuste to znovu.</translation>
    </message>
    <message>
        <source>Cannot add the restoration task because the resource is locked by another task.</source>
        <translation>Úlohu obnovení nelze přidat, protože prostředek je uzamčen jinou úlohou.</translation>
    </message>
    <message>
        <source>Restoring this version will take longer since it has been tiered to remote storage.</source>
        <translation>Obnovení této verze potrvá déle, protože byla přesunuta do vzdáleného úložiště.</translation>
    </message>
    <message>
        <source>Recovery Tool</source>
        <translation>Nástroj pro obnovení</translation>
    </message>
    <message>
        <source>This username does not exist.</source>
        <translation>Toto uživatelské jméno neexistuje.</translation>
    </message>
    <message>
        <source>Need help? Visit the &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/help&quot;&gt;online help&lt;/a&gt;.</source>
        <translation>Potřebujete pomoc? Navštivte &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/help&quot;&gt;online nápovědu&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Select restore mode</source>
        <translation>Vyberte režim obnovení</translation>
    </message>
    <message>
        <source>Restore volumes</source>
        <translation>Obnovit svazky</translation>
    </message>
    <message>
        <source>System volume restore</source>
        <translation>Obnovení systémového svazku</translation>
    </message>
    <message>
        <source>Used space on target device:</source>
        <translation>Využité místo na cílovém zařízení:</translation>
    </message>
    <message>
        <source>Restores the boot configuration so that the device can start from the restored system volume.</source>
        <translation>Obnoví konfiguraci spouštění, aby zařízení mohlo nastartovat z obnoveného systémového svazku.</translation>
    </message>
    <message>
        <source>Restores the GRUB boot configuration so that the device can start from the restored system volume.</source>
        <translation>Obnoví konfiguraci spouštění GRUB, aby zařízení mohlo nastartovat z obnoveného systémového svazku.</translation>
    </message>
    <message>
        <source>There are no backup versions available on this device.</source>
        <translation>V tomto zařízení nejsou k dispozici žádné verze zálohy.</translation>
    </message>
    <message>
        <source>The boot configuration cannot be updated for this Linux system.</source>
        <translation>Konfiguraci spouštění tohoto systému Linux nelze aktualizovat.</translation>
    </message>
    <message>
        <source>Volumes on the target device.</source>
        <translation>Svazky na cílovém zařízení.</translation>
    </message>
    <message>
        <source>The Corvessa Recovery Tool helps you restore your backed up documents, apps, user accounts, and settings using Apple Migration Assistant. Before you start, read &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/before-you-start&quot;&gt;Before You Start&lt;/a&gt;.</source>
        <translation>Nástroj Corvessa pro obnovení vám pomůže obnovit zálohované dokumenty, aplikace, uživatelské účty a nastavení pomocí Průvodce migrací od Applu. Než začnete, přečtěte si článek &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/before-you-start&quot;&gt;Než začnete&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>The system does not contain the GRUB for this platform. Refer to &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/grub&quot;&gt;this article&lt;/a&gt; for more information.</source>
        <translation>Systém neobsahuje zavaděč GRUB pro tuto platformu. Další informace najdete v &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/grub&quot;&gt;tomto článku&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>The restoration encountered errors. Send the restoration log to technical support for assistance. For more information, refer to &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/send-logs&quot;&gt;this article&lt;/a&gt;.</source>
        <translation>Při obnovení došlo k chybám. Pošlete protokol obnovení technické podpoře, která vám pomůže. Další informace najdete v &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/send-logs&quot;&gt;tomto článku&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Položka</translation>
    </message>
    <message>
        <source>The SSL certificate of the server is not reliable. We suggest using a legitimate certificate, such as the &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/ssl-certificate&quot;&gt;Let&apos;s Encrypt certificate&lt;/a&gt;.</source>
        <translation>Certifikát SSL serveru není důvěryhodný. Doporučujeme použít legitimní certifikát, například &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/ssl-certificate&quot;&gt;certifikát Let&apos;s Encrypt&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>There are not enough disks. You must have at least %1 disks.</source>
        <translation>Disků není dostatek. Počet disků musí být alespoň %1.</translation>
    </message>
    <message>
        <source>Cannot write the disk. Replace the disk and try again.</source>
        <translation>Na disk nelze zapisovat. Vyměňte disk a zkuste to znovu.</translation>
    </message>
    <message>
        <source>Incorrect password.</source>
        <translation>Nesprávné heslo.</translation>
    </message>
    <message>
        <source>The SSL certificate of the server is not reliable. We suggest using a legitimate certificate, such as the Let&apos;s Encrypt certificate (https://help.quorvane.com/corvessa/recovery/ssl-certificate).</source>
        <translation>Certifikát SSL serveru není důvěryhodný. Doporučujeme použít legitimní certifikát, například certifikát Let&apos;s Encrypt (https://help.quorvane.com/corvessa/recovery/ssl-certificate).</translation>
    </message>
    <message>
        <source>Incorrect username or password.</source>
        <translation>Nesprávné uživatelské jméno nebo heslo.</translation>
    </message>
    <message>
        <source>The restored system uses an MBR partition table and may not boot on this device. For more information, refer to (https://help.quorvane.com/corvessa/recovery/mbr-boot).</source>
        <translation>Obnovený systém používá tabulku oddílů MBR a na tomto zařízení se nemusí spustit. Další informace najdete na adrese (https://help.quorvane.com/corvessa/recovery/mbr-boot).</translation>
    </message>
    <message>
        <source>Privacy Statement</source>
        <translation>Prohlášení o ochraně osobních údajů</translation>
    </message>
    <message>
        <source>Internal Disk</source>
        <translation>Interní disk</translation>
    </message>
    <message>
        <source>Follow &lt;a style=&quot;color:%1; text-decoration:%2;&quot; href=&quot;https://help.quorvane.com/corvessa/recovery/security-policy&quot;&gt;these instructions&lt;/a&gt; to allow kernel extensions.</source>
        <translation>Podle &lt;a style=&quot;color:%1; text-decoration:%2;&quot; href=&quot;https://help.quorvane.com/corvessa/recovery/security-policy&quot;&gt;těchto pokynů&lt;/a&gt; povolte rozšíření jádra.</translation>
    </message>
    <message>
        <source>Load the storage drivers this Linux device needs to detect its disks.</source>
        <translation>Načtěte ovladače úložiště, které toto zařízení se systémem Linux potřebuje k rozpoznání svých disků.</translation>
    </message>
    <message>
        <source>Loaded drivers</source>
        <translation>Načtené ovladače</translation>
    </message>
    <message>
        <source>I understand that if I cancel the restoration process now, I cannot return my device to its pre-restoration state.</source>
        <translation>Beru na vědomí, že pokud nyní obnovení zruším, nebudu moci vrátit zařízení do stavu před obnovením.</translation>
    </message>
    <message>
        <source>I understand that if I cancel the restoration process now, I cannot return my Mac to its pre-restoration state.</source>
        <translation>Beru na vědomí, že pokud nyní obnovení zruším, nebudu moci vrátit svůj Mac do stavu před obnovením.</translation>
    </message>
    <message>
        <source>Are you sure you want to shut down this device?</source>
        <translation>Opravdu chcete toto zařízení vypnout?</translation>
    </message>
    <message>
        <source>Retrieving device registration information...</source>
        <translation>Načítání registračních údajů zařízení...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Check complete.&lt;/b&gt; All permissions are in place.</source>
        <translation>&lt;b&gt;Kontrola je dokončena.&lt;/b&gt; Všechna oprávnění jsou nastavena.</translation>
    </message>
    <message>
        <source>Your disk space is low. Make sure there is enough space on your Mac to perform the restoration. Refer to &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/disk-space&quot;&gt;this article&lt;/a&gt; for more information.</source>
        <translation>Na disku dochází místo. Zajistěte, aby na Macu bylo dost místa pro provedení obnovení. Další informace najdete v &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/disk-space&quot;&gt;tomto článku&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>An SSL error occurred while connecting to the server.</source>
        <translation>Při připojování k serveru došlo k chybě SSL.</translation>
    </message>
    <message>
        <source>A secure token is required to restore the system volume on this Mac.</source>
        <translation>K obnovení systémového svazku na tomto Macu je vyžadován zabezpečený token.</translation>
    </message>
    <message>
        <source>The restoration is complete, but the Boot Configuration Data update was unsuccessful.</source>
        <translation>Obnovení je dokončeno, ale aktualizace dat konfigurace spouštění (Boot Configuration Data) se nezdařila.</translation>
    </message>
    <message>
        <source>Your server needs to be updated. Go to KRT &gt; Infrastructure or contact the administrator for assistance.</source>
        <translation>Server je potřeba aktualizovat. Přejděte do části KRT &gt; Infrastruktura nebo požádejte o pomoc správce.</translation>
    </message>
    <message>
        <source>The server&apos;s host name does not match its SSL certificate.</source>
        <translation>Název hostitele serveru neodpovídá jeho certifikátu SSL.</translation>
    </message>
    <message>
        <source>Unable to connect</source>
        <translation>Nelze se připojit</translation>
    </message>
    <message>
        <source>Updating the initial RAM file system...</source>
        <translation>Aktualizace počátečního souborového systému RAM...</translation>
    </message>
    <message>
        <source>Version creation time</source>
        <translation>Čas vytvoření verze</translation>
    </message>
    <message>
        <source>Volume group</source>
        <translation>Skupina svazků</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <translation>Čekání...</translation>
    </message>
    <message>
        <source>We&apos;ve opened a new browser tab for you to sign in. Then, we will guide you to the next step.</source>
        <translation>Otevřeli jsme novou kartu prohlížeče, ve které se můžete přihlásit. Potom vás provedeme dalším krokem.</translation>
    </message>
    <message>
        <source>Select the source workload</source>
        <translation>Vyberte zdrojovou pracovní zátěž</translation>
    </message>
    <message>
        <source>The user account has been deactivated. Contact your system administrator for further assistance, and try again after rebooting your device.</source>
        <translation>Uživatelský účet byl deaktivován. Požádejte o další pomoc správce systému a po restartování zařízení to zkuste znovu.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Authentication timed out.&lt;/b&gt; Sign in again to continue.</source>
        <translation>&lt;b&gt;Časový limit ověření vypršel.&lt;/b&gt; Chcete-li pokračovat, znovu se přihlaste.</translation>
    </message>
    <message>
        <source>Cannot open the backup image.</source>
        <translation>Obraz zálohy nelze otevřít.</translation>
    </message>
    <message>
        <source>There is no available space on your disks to create EFI partitions. Make sure there is at least 100 MB on the local disk, and restore your device again.</source>
        <translation>Na discích není volné místo pro vytvoření oddílů EFI. Zajistěte, aby na místním disku bylo alespoň 100 MB, a zařízení znovu obnovte.</translation>
    </message>
    <message>
        <source>Cannot find disk %1.</source>
        <translation>Disk %1 nebyl nalezen.</translation>
    </message>
    <message>
        <source>Cannot connect to the server. Check your Internet connection and try again.</source>
        <translation>K serveru se nelze připojit. Zkontrolujte připojení k internetu a zkuste to znovu.</translation>
    </message>
    <message>
        <source>This IP address is not allowed to connect to the server.</source>
        <translation>Tato IP adresa se nesmí připojit k serveru.</translation>
    </message>
    <message>
        <source>The custom volume mapping is invalid.</source>
        <translation>Vlastní mapování svazků je neplatné.</translation>
    </message>
    <message>
        <source>Insufficient number of disks. You must have at least %1 disks and %2 bytes for the sector size.</source>
        <translation>Nedostatečný počet disků. Počet disků musí být alespoň %1 a velikost sektoru %2 bajtů.</translation>
    </message>
    <message>
        <source>Cannot restore Disk %1 due to insufficient storage space (required space: %2). Replace the disk or install drivers, and try again.</source>
        <translation>Disk %1 nelze obnovit kvůli nedostatku místa v úložišti (potřebné místo: %2). Vyměňte disk nebo nainstalujte ovladače a zkuste to znovu.</translation>
    </message>
    <message>
        <source>Cannot restore Disk %1 due to insufficient storage space (required space: %2, sector size: %3). Replace the disk or install drivers, and try again.</source>
        <translation>Disk %1 nelze obnovit kvůli nedostatku místa v úložišti (potřebné místo: %2, velikost sektoru: %3). Vyměňte disk nebo nainstalujte ovladače a zkuste to znovu.</translation>
    </message>
    <message>
        <source>An unknown internal error occurred.</source>
        <translation>Došlo k neznámé interní chybě.</translation>
    </message>
    <message>
        <source>Invalid one-time password.</source>
        <translation>Neplatné jednorázové heslo.</translation>
    </message>
    <message>
        <source>Cannot read the disk. Replace the disk and try again.</source>
        <translation>Z disku nelze číst. Vyměňte disk a zkuste to znovu.</translation>
    </message>
    <message>
        <source>You have reached the maximum number of attempts. Try again later.</source>
        <translation>Dosáhli jste maximálního počtu pokusů. Zkuste to znovu později.</translation>
    </message>
    <message>
        <source>No target database was found.</source>
        <translation>Nebyla nalezena žádná cílová databáze.</translation>
    </message>
    <message>
        <source>Cannot create the restoration task.</source>
        <translation>Úlohu obnovení nelze vytvořit.</translation>
    </message>
    <message>
        <source>The restoration task is unavailable because it has been completed, canceled, or has encountered errors.</source>
        <translation>Úloha obnovení není k dispozici, protože byla dokončena, zrušena nebo v ní došlo k chybám.</translation>
    </message>
    <message>
        <source>Your restoration service is still preparing. Try again later.</source>
        <translation>Služba obnovení se stále připravuje. Zkuste to znovu později.</translation>
    </message>
    <message>
        <source>The SSL certificate of the server has changed.</source>
        <translation>Certifikát SSL serveru se změnil.</translation>
    </message>
    <message>
        <source>SSL certificate verification failed.</source>
        <translation>Ověření certifikátu SSL se nezdařilo.</translation>
    </message>
    <message>
        <source>A system error occurred.</source>
        <translation>Došlo k systémové chybě.</translation>
    </message>
    <message>
        <source>There is not enough space on the server.</source>
        <translation>Na serveru není dostatek místa.</translation>
    </message>
    <message>
        <source>A user error occurred.</source>
        <translation>Došlo k chybě uživatele.</translation>
    </message>
    <message>
        <source>This user account is disabled.</source>
        <translation>Tento uživatelský účet je zakázán.</translation>
    </message>
    <message>
        <source>This user account has expired.</source>
        <translation>Platnost tohoto uživatelského účtu vypršela.</translation>
    </message>
    <message>
        <source>The user token is missing. Sign in again.</source>
        <translation>Chybí token uživatele. Znovu se přihlaste.</translation>
    </message>
    <message>
        <source>The username has been changed. Sign in again.</source>
        <translation>Uživatelské jméno bylo změněno. Znovu se přihlaste.</translation>
    </message>
    <message>
        <source>The server version is too low.</source>
        <translation>Verze serveru je příliš stará.</translation>
    </message>
    <message>
        <source>Cannot set up the LVM because there are missing disks (%1). Make sure you have the correct number of LVM physical volumes, reboot the device, and try again.</source>
        <translation>LVM nelze nastavit, protože chybí disky (%1). Zajistěte správný počet fyzických svazků LVM, restartujte zařízení a zkuste to znovu.</translation>
    </message>
    <message>
        <source>There is not enough space to extend the partition.</source>
        <translation>Pro rozšíření oddílu není dostatek místa.</translation>
    </message>
    <message>
        <source>The custom partition mapping is invalid.</source>
        <translation>Vlastní mapování oddílů je neplatné.</translation>
    </message>
    <message>
        <source>An MBR disk cannot hold partitions larger than 2 TB.</source>
        <translation>Disk MBR nemůže obsahovat oddíly větší než 2 TB.</translation>
    </message>
    <message>
        <source>The selected volumes cannot be automatically mapped because there is not enough space on the target device. Click &lt;b&gt;OK&lt;/b&gt; to customize disk mapping or click &lt;b&gt;Cancel&lt;/b&gt; to deselect this volume.</source>
        <translation>Vybrané svazky nelze namapovat automaticky, protože na cílovém zařízení není dostatek místa. Klikněte na &lt;b&gt;OK&lt;/b&gt; a přizpůsobte mapování disků, nebo klikněte na &lt;b&gt;Zrušit&lt;/b&gt; a zrušte výběr tohoto svazku.</translation>
    </message>
    <message>
        <source>An MBR disk can hold at most four primary partitions.</source>
        <translation>Disk MBR může obsahovat nejvýše čtyři primární oddíly.</translation>
    </message>
    <message>
        <source>The system drive cannot be placed in an extended partition.</source>
        <translation>Systémovou jednotku nelze umístit do rozšířeného oddílu.</translation>
    </message>
    <message>
        <source>Partitions cannot be mapped to a disk with a different sector size.</source>
        <translation>Oddíly nelze namapovat na disk s jinou velikostí sektoru.</translation>
    </message>
    <message>
        <source>The system drive cannot be restored to a storage space.</source>
        <translation>Systémovou jednotku nelze obnovit do prostoru úložiště.</translation>
    </message>
    <message>
        <source>Finish time:</source>
        <translation>Čas dokončení:</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Položky</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>Žádná data</translation>
    </message>
    <message>
        <source>This option does not apply to the system volume. If the system volume is selected for restoration, it will be replaced.</source>
        <translation>Tato volba se nevztahuje na systémový svazek. Pokud je systémový svazek vybrán k obnovení, bude nahrazen.</translation>
    </message>
    <message>
        <source>Network settings</source>
        <translation>Nastavení sítě</translation>
    </message>
    <message>
        <source>Enter an IP address</source>
        <translation>Zadejte IP adresu</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>Podmínky služby</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Verze</translation>
    </message>
    <message>
        <source>Select a version</source>
        <translation>Vyberte verzi</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the restoration of this device?</source>
        <translation>Opravdu chcete zrušit obnovení tohoto zařízení?</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the restoration?</source>
        <translation>Opravdu chcete obnovení zrušit?</translation>
    </message>
    <message>
        <source>Are you sure you want to restart this device?</source>
        <translation>Opravdu chcete toto zařízení restartovat?</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Připojování...</translation>
    </message>
    <message>
        <source>Installing drivers...</source>
        <translation>Instalace ovladačů...</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Načítání...</translation>
    </message>
    <message>
        <source>Locking settings...</source>
        <translation>Zamykání nastavení...</translation>
    </message>
    <message>
        <source>Not enough container space</source>
        <translation>V kontejneru není dostatek místa</translation>
    </message>
    <message>
        <source>The restoration was canceled.</source>
        <translation>Obnovení bylo zrušeno.</translation>
    </message>
    <message>
        <source>The device was successfully restored.</source>
        <translation>Zařízení bylo úspěšně obnoveno.</translation>
    </message>
    <message>
        <source>Retrieving previous versions...</source>
        <translation>Načítání předchozích verzí...</translation>
    </message>
    <message>
        <source>Retrieving task version information…</source>
        <translation>Načítání informací o verzích úlohy…</translation>
    </message>
    <message>
        <source>The certificate is for %2, not %1. Enter %2 instead of the IP address.</source>
        <translation>Certifikát je vystaven pro %2, nikoli pro %1. Místo IP adresy zadejte %2.</translation>
    </message>
    <message>
        <source>Existing data on the target volumes will be overwritten.</source>
        <translation>Stávající data na cílových svazcích budou přepsána.</translation>
    </message>
    <message>
        <source>Are you sure you want to restore this device?</source>
        <translation>Opravdu chcete toto zařízení obnovit?</translation>
    </message>
    <message>
        <source>Are you sure you want to restore?</source>
        <translation>Opravdu chcete provést obnovení?</translation>
    </message>
    <message>
        <source>This backup version can only be restored via the Dunhollow for Business Recovery Wizard.</source>
        <translation>Tuto verzi zálohy lze obnovit pouze pomocí nástroje Dunhollow for Business Recovery Wizard.</translation>
    </message>
    <message>
        <source>Kernel extension currently in use. Make sure there are no ongoing backups or restores and try again.</source>
        <translation>Rozšíření jádra se právě používá. Zajistěte, aby neprobíhalo žádné zálohování ani obnovení, a zkuste to znovu.</translation>
    </message>
    <message>
        <source>Device not found.</source>
        <translation>Zařízení nebylo nalezeno.</translation>
    </message>
    <message>
        <source>The remote storage catalog has been reassigned to another backup server.</source>
        <translation>Katalog vzdáleného úložiště byl přiřazen jinému zálohovacímu serveru.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Odejít</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Obnovit</translation>
    </message>
    <message>
        <source>Choose a local container for each backed-up volume. &lt;b&gt;Existing volumes&lt;/b&gt; on the target can be replaced or kept.</source>
        <translation>Pro každý zálohovaný svazek vyberte místní kontejner. &lt;b&gt;Stávající svazky&lt;/b&gt; v cíli lze nahradit nebo ponechat.</translation>
    </message>
    <message>
        <source>Account:</source>
        <translation>Účet:</translation>
    </message>
    <message>
        <source>Restoration canceled at %1</source>
        <translation>Obnovení bylo zrušeno v %1</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Svazek</translation>
    </message>
    <message>
        <source>IP address:</source>
        <translation>IP adresa:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Heslo:</translation>
    </message>
    <message>
        <source>Restore status</source>
        <translation>Stav obnovení</translation>
    </message>
    <message>
        <source>Couldn&apos;t connect to the server. Make sure the information is correct and your Internet connection is stable.</source>
        <translation>K serveru se nepodařilo připojit. Zkontrolujte, zda jsou údaje správné a připojení k internetu stabilní.</translation>
    </message>
    <message>
        <source>Cancel restoration</source>
        <translation>Zrušit obnovení</translation>
    </message>
    <message>
        <source>Restoration complete</source>
        <translation>Obnovení je dokončeno</translation>
    </message>
    <message>
        <source>Unknown partition</source>
        <translation>Neznámý oddíl</translation>
    </message>
    <message>
        <source>The certificate of this server has changed since your last connection.</source>
        <translation>Certifikát tohoto serveru se od vašeho posledního připojení změnil.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Load drivers&lt;/b&gt;&lt;br&gt;Select the folder that holds the drivers for your storage controller.</source>
        <translation>&lt;b&gt;Načíst ovladače&lt;/b&gt;&lt;br&gt;Vyberte složku s ovladači pro řadič úložiště.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Drivers&lt;/b&gt;&lt;br&gt;The drivers below are loaded on this device.</source>
        <translation>&lt;b&gt;Ovladače&lt;/b&gt;&lt;br&gt;V tomto zařízení jsou načteny následující ovladače.</translation>
    </message>
    <message>
        <source>Corvessa Cloud</source>
        <translation>Corvessa Cloud</translation>
    </message>
    <message>
        <source>To be restored partition</source>
        <translation>Oddíl k obnovení</translation>
    </message>
    <message>
        <source>&lt;span style=&quot;color:%1;&quot;&gt;Note&lt;/span&gt;: Refer to &lt;a style=&quot;color:%2; text-decoration:%3;&quot; href=&quot;https://help.quorvane.com/corvessa/recovery/install-agent-mac&quot;&gt;Install agents on Mac&lt;/a&gt; for more information.</source>
        <translation>&lt;span style=&quot;color:%1;&quot;&gt;Poznámka&lt;/span&gt;: Další informace najdete v článku &lt;a style=&quot;color:%2; text-decoration:%3;&quot; href=&quot;https://help.quorvane.com/corvessa/recovery/install-agent-mac&quot;&gt;Instalace agentů na Mac&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>There is no available space on your disks to create a BIOS boot partition.</source>
        <translation>Na discích není volné místo pro vytvoření spouštěcího oddílu BIOS.</translation>
    </message>
    <message>
        <source>Create a new volume if the volume already exists on the restore destination</source>
        <translation>Vytvořit nový svazek, pokud svazek v cíli obnovení již existuje</translation>
    </message>
    <message>
        <source>BIOS boot partition</source>
        <translation>Spouštěcí oddíl BIOS</translation>
    </message>
    <message>
        <source>archived</source>
        <translation>archivováno</translation>
    </message>
    <message>
        <source>Custom volume restore</source>
        <translation>Vlastní obnovení svazků</translation>
    </message>
    <message>
        <source>Are you sure you want to start the restoration?</source>
        <translation>Opravdu chcete spustit obnovení?</translation>
    </message>
    <message>
        <source>This backup version cannot be restored.</source>
        <translation>Tuto verzi zálohy nelze obnovit.</translation>
    </message>
    <message>
        <source>Error on server [%1]: %2</source>
        <translation>Chyba na serveru [%1]: %2</translation>
    </message>
    <message>
        <source>Cannot connect to the management server. Make sure the address is correct and try again.</source>
        <translation>K serveru pro správu se nelze připojit. Zkontrolujte, zda je adresa správná, a zkuste to znovu.</translation>
    </message>
    <message>
        <source>Cannot connect to the backup server (%1). Make sure the information is correct and try again.</source>
        <translation>K zálohovacímu serveru (%1) se nelze připojit. Zkontrolujte, zda jsou údaje správné, a zkuste to znovu.</translation>
    </message>
    <message>
        <source>This backup server is under management. Sign in to the management server to connect.</source>
        <translation>Tento zálohovací server je spravován centrálně. Chcete-li se připojit, přihlaste se k serveru pro správu.</translation>
    </message>
    <message>
        <source>Restore from</source>
        <translation>Obnovit z</translation>
    </message>
    <message>
        <source>Corvessa Recovery Tool</source>
        <translation>Nástroj Corvessa pro obnovení</translation>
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
        <translation>Amazon S3, oblast Čína</translation>
    </message>
    <message>
        <source>Certificate expired.</source>
        <translation>Platnost certifikátu vypršela.</translation>
    </message>
    <message>
        <source>Couldn&apos;t connect to the backup server.</source>
        <translation>K zálohovacímu serveru se nepodařilo připojit.</translation>
    </message>
    <message>
        <source>Invalid backup version format.</source>
        <translation>Neplatný formát verze zálohy.</translation>
    </message>
    <message>
        <source>Metadata is missing from this backup version.</source>
        <translation>V této verzi zálohy chybějí metadata.</translation>
    </message>
    <message>
        <source>Your Corvessa Recovery Tool needs to be updated to restore this backup version.</source>
        <translation>Chcete-li obnovit tuto verzi zálohy, musíte aktualizovat nástroj Corvessa pro obnovení.</translation>
    </message>
    <message>
        <source>Retrieve the backup information from your Nimbra cloud service.</source>
        <translation>Načtěte informace o zálohách z cloudové služby Nimbra.</translation>
    </message>
    <message>
        <source>Device successfully restored at %1</source>
        <translation>Zařízení bylo úspěšně obnoveno v %1</translation>
    </message>
    <message>
        <source>Source device name</source>
        <translation>Název zdrojového zařízení</translation>
    </message>
    <message>
        <source>Incorrect account or password. Make sure the information is correct and try again.</source>
        <translation>Nesprávný účet nebo heslo. Zkontrolujte, zda jsou údaje správné, a zkuste to znovu.</translation>
    </message>
    <message>
        <source>Existing partition</source>
        <translation>Stávající oddíl</translation>
    </message>
    <message>
        <source>Unallocated space</source>
        <translation>Nepřidělené místo</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Odhlásit</translation>
    </message>
    <message>
        <source>Container Disk%1</source>
        <translation>Kontejner Disk%1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Set a secure token&lt;/b&gt; for this account so that the system volume can be restored.</source>
        <translation>&lt;b&gt;Nastavte zabezpečený token&lt;/b&gt; pro tento účet, aby bylo možné obnovit systémový svazek.</translation>
    </message>
    <message>
        <source>Retrieve the backup information from your Quorvane Corvessa appliance.</source>
        <translation>Načtěte informace o zálohách ze zařízení Quorvane Corvessa.</translation>
    </message>
    <message>
        <source>Sign in to Corvessa Manager to proceed.</source>
        <translation>Chcete-li pokračovat, přihlaste se k Corvessa Manager.</translation>
    </message>
    <message>
        <source>Connect to Corvessa Manager</source>
        <translation>Připojit k Corvessa Manager</translation>
    </message>
    <message>
        <source>Corvessa Manager</source>
        <translation>Corvessa Manager</translation>
    </message>
    <message>
        <source>The backed-up volumes are mapped to the local containers &lt;b&gt;automatically&lt;/b&gt;. Review the mapping before you continue.</source>
        <translation>Zálohované svazky jsou k místním kontejnerům namapovány &lt;b&gt;automaticky&lt;/b&gt;. Než budete pokračovat, zkontrolujte mapování.</translation>
    </message>
    <message>
        <source>The current account is unavailable. Sign out and sign in again.</source>
        <translation>Aktuální účet není k dispozici. Odhlaste se a znovu se přihlaste.</translation>
    </message>
    <message>
        <source>You do not have permission to access the shared folder of this package.</source>
        <translation>Nemáte oprávnění k přístupu ke sdílené složce tohoto balíčku.</translation>
    </message>
    <message>
        <source>You do not have the privileges to perform this action.</source>
        <translation>Nemáte oprávnění k provedení této akce.</translation>
    </message>
    <message>
        <source>Unable to delete this volume because it is currently used by Corvessa.</source>
        <translation>Tento svazek nelze odstranit, protože ho právě používá Corvessa.</translation>
    </message>
    <message>
        <source>Unable to delete this volume because it is currently used by Corvessa Vault.</source>
        <translation>Tento svazek nelze odstranit, protože ho právě používá Corvessa Vault.</translation>
    </message>
    <message>
        <source>I understand that once the Corvessa Recovery Tool begins the restoration process, it cannot be undone. Any existing data on my volume will be replaced.</source>
        <translation>Beru na vědomí, že jakmile nástroj Corvessa pro obnovení zahájí obnovení, nelze ho vrátit zpět. Veškerá stávající data na mém svazku budou nahrazena.</translation>
    </message>
    <message>
        <source>Corvessa Recovery</source>
        <translation>Corvessa Recovery</translation>
    </message>
    <message>
        <source>To provide full protection for Macs running macOS 13 or above, allow Full Disk Access for the Corvessa agent.</source>
        <translation>Chcete-li zajistit plnou ochranu Maců se systémem macOS 13 nebo novějším, povolte agentovi Corvessa plný přístup k disku.</translation>
    </message>
    <message>
        <source>Allow kernel extensions for the Corvessa agent.</source>
        <translation>Povolte rozšíření jádra pro agenta Corvessa.</translation>
    </message>
    <message>
        <source>&lt;span style=&quot;color:%1;&quot;&gt;Note&lt;/span&gt;: A secure token is required. Refer to &lt;a style=&quot;color:%2; text-decoration:%3;&quot; href=&quot;https://help.quorvane.com/corvessa/recovery/secure-token&quot;&gt;Set a secure token&lt;/a&gt; for more information.</source>
        <translation>&lt;span style=&quot;color:%1;&quot;&gt;Poznámka&lt;/span&gt;: Je vyžadován zabezpečený token. Další informace najdete v článku &lt;a style=&quot;color:%2; text-decoration:%3;&quot; href=&quot;https://help.quorvane.com/corvessa/recovery/secure-token&quot;&gt;Nastavení zabezpečeného tokenu&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Selected volumes that will be restored to the target device.</source>
        <translation>Vybrané svazky, které budou obnoveny na cílové zařízení.</translation>
    </message>
    <message>
        <source>Follow the steps in the wizard to provide the necessary permissions for the agent.</source>
        <translation>Podle kroků průvodce udělte agentovi potřebná oprávnění.</translation>
    </message>
    <message>
        <source>Search source workloads</source>
        <translation>Hledat zdrojové pracovní zátěže</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Source Workload Name</source>
        <translation>Název zdrojové pracovní zátěže</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Rychlost</translation>
    </message>
    <message>
        <source>This backup version contains no disks.</source>
        <translation>Tato verze zálohy neobsahuje žádné disky.</translation>
    </message>
    <message>
        <source>The current version of the Corvessa Recovery Tool is outdated. Update to the latest version.</source>
        <translation>Aktuální verze nástroje Corvessa pro obnovení je zastaralá. Aktualizujte ji na nejnovější verzi.</translation>
    </message>
    <message>
        <source>The Corvessa Recovery Tool allows you to easily restore an entire device and get it up and running again.</source>
        <translation>Nástroj Corvessa pro obnovení vám umožní snadno obnovit celé zařízení a znovu ho zprovoznit.</translation>
    </message>
    <message>
        <source>The data from the selected version is currently being rotated. Try again later or choose another version for restoration.</source>
        <translation>Data z vybrané verze se právě rotují. Zkuste to znovu později, nebo vyberte k obnovení jinou verzi.</translation>
    </message>
    <message>
        <source>Learn more about &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/recovery-tool&quot;&gt;the Corvessa Recovery Tool&lt;/a&gt;.</source>
        <translation>Další informace o &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/recovery-tool&quot;&gt;nástroji Corvessa pro obnovení&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>We recommend configuring a &lt;b&gt;trusted SSL certificate&lt;/b&gt; on your server.</source>
        <translation>Doporučujeme na serveru nakonfigurovat &lt;b&gt;důvěryhodný certifikát SSL&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Expiration: %1</source>
        <translation>Platnost do: %1</translation>
    </message>
    <message>
        <source>Issued by: %1</source>
        <translation>Vydal: %1</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>Název: %1</translation>
    </message>
    <message>
        <source>Confirm the following certificate to secure your connection.</source>
        <translation>Potvrďte následující certifikát a zabezpečte tak připojení.</translation>
    </message>
    <message>
        <source>Certificate information</source>
        <translation>Informace o certifikátu</translation>
    </message>
    <message>
        <source>Your connection is not secure</source>
        <translation>Vaše připojení není zabezpečené</translation>
    </message>
    <message>
        <source>The restored system uses an EFI system partition that may not boot on this device.</source>
        <translation>Obnovený systém používá systémový oddíl EFI, ze kterého se na tomto zařízení nemusí podařit nastartovat.</translation>
    </message>
    <message>
        <source>The restored 32-bit Windows 7 system may not boot in UEFI mode.</source>
        <translation>Obnovený 32bitový systém Windows 7 se nemusí spustit v režimu UEFI.</translation>
    </message>
    <message>
        <source>Alternate DNS server</source>
        <translation>Alternativní server DNS</translation>
    </message>
    <message>
        <source>Obtain DNS server address automatically</source>
        <translation>Získat adresu serveru DNS automaticky</translation>
    </message>
    <message>
        <source>Use the following DNS server addresses</source>
        <translation>Použít následující adresy serverů DNS</translation>
    </message>
    <message>
        <source>Default gateway</source>
        <translation>Výchozí brána</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP adresa</translation>
    </message>
    <message>
        <source>Obtain an IP address automatically</source>
        <translation>Získat IP adresu automaticky</translation>
    </message>
    <message>
        <source>Use the following IP address</source>
        <translation>Použít následující IP adresu</translation>
    </message>
    <message>
        <source>Preferred DNS server</source>
        <translation>Upřednostňovaný server DNS</translation>
    </message>
    <message>
        <source>Subnet mask</source>
        <translation>Maska podsítě</translation>
    </message>
    <message>
        <source>No available data.</source>
        <translation>Nejsou k dispozici žádná data.</translation>
    </message>
    <message>
        <source>No available backup version for the selected restore mode.</source>
        <translation>Pro vybraný režim obnovení není k dispozici žádná verze zálohy.</translation>
    </message>
    <message>
        <source>No drivers are loaded.</source>
        <translation>Nejsou načteny žádné ovladače.</translation>
    </message>
    <message>
        <source>No drivers</source>
        <translation>Žádné ovladače</translation>
    </message>
    <message>
        <source>No network connection is available. Check your network settings.</source>
        <translation>Není k dispozici žádné připojení k síti. Zkontrolujte nastavení sítě.</translation>
    </message>
    <message>
        <source>You do not have permission to access this task.</source>
        <translation>Nemáte oprávnění k přístupu k této úloze.</translation>
    </message>
    <message>
        <source>Still having problems? &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/contact&quot;&gt;Contact technical support&lt;/a&gt;.</source>
        <translation>Stále máte potíže? &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/contact&quot;&gt;Kontaktujte technickou podporu&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>EFI system partition</source>
        <translation>Systémový oddíl EFI</translation>
    </message>
    <message>
        <source>Existing</source>
        <translation>Stávající</translation>
    </message>
    <message>
        <source>Microsoft reserved partition</source>
        <translation>Vyhrazený oddíl Microsoft</translation>
    </message>
    <message>
        <source>Recovery partition</source>
        <translation>Oddíl pro obnovení</translation>
    </message>
    <message>
        <source>To be restored</source>
        <translation>K obnovení</translation>
    </message>
    <message>
        <source>Unallocated</source>
        <translation>Nepřiděleno</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Neznámé</translation>
    </message>
    <message>
        <source>Total remaining time</source>
        <translation>Celkový zbývající čas</translation>
    </message>
    <message>
        <source>Restored from</source>
        <translation>Obnoveno z</translation>
    </message>
    <message>
        <source>Source device</source>
        <translation>Zdrojové zařízení</translation>
    </message>
    <message>
        <source>Start time:</source>
        <translation>Čas zahájení:</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Zrušeno</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Dokončeno</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Restoring... (%1%)</source>
        <translation>Obnovování... (%1%)</translation>
    </message>
    <message>
        <source>Trying to resume...</source>
        <translation>Pokus o pokračování...</translation>
    </message>
    <message>
        <source>Entire device restore</source>
        <translation>Obnovení celého zařízení</translation>
    </message>
    <message>
        <source>Custom volume restore mode</source>
        <translation>Režim vlastního obnovení svazků</translation>
    </message>
    <message>
        <source>Restore data volume</source>
        <translation>Obnovit datový svazek</translation>
    </message>
    <message>
        <source>Restore mode</source>
        <translation>Režim obnovení</translation>
    </message>
    <message>
        <source>System volume restore mode</source>
        <translation>Režim obnovení systémového svazku</translation>
    </message>
    <message>
        <source>Disk mapping of the target device:</source>
        <translation>Mapování disků cílového zařízení:</translation>
    </message>
    <message>
        <source>Restoration summary</source>
        <translation>Souhrn obnovení</translation>
    </message>
    <message>
        <source>System volume backup</source>
        <translation>Záloha systémového svazku</translation>
    </message>
    <message>
        <source>Restore the system volume of the backed-up device.</source>
        <translation>Obnovte systémový svazek zálohovaného zařízení.</translation>
    </message>
    <message>
        <source>Device name / IP address</source>
        <translation>Název zařízení / IP adresa</translation>
    </message>
    <message>
        <source>Last Backup Time</source>
        <translation>Čas poslední zálohy</translation>
    </message>
    <message>
        <source>Task Name</source>
        <translation>Název úlohy</translation>
    </message>
    <message>
        <source>Testing device</source>
        <translation>Testovací zařízení</translation>
    </message>
    <message>
        <source>Restore other volumes</source>
        <translation>Obnovit ostatní svazky</translation>
    </message>
    <message>
        <source>Volume Mapping</source>
        <translation>Mapování svazků</translation>
    </message>
    <message>
        <source>Restore system volume</source>
        <translation>Obnovit systémový svazek</translation>
    </message>
    <message>
        <source>Registration code</source>
        <translation>Registrační kód</translation>
    </message>
    <message>
        <source>Register device</source>
        <translation>Registrovat zařízení</translation>
    </message>
    <message>
        <source>Registration link</source>
        <translation>Registrační odkaz</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Vítejte</translation>
    </message>
    <message>
        <source>Physical volumes cannot be selected separately.</source>
        <translation>Fyzické svazky nelze vybírat jednotlivě.</translation>
    </message>
    <message>
        <source>The volume that holds the operating system.</source>
        <translation>Svazek, na kterém je operační systém.</translation>
    </message>
    <message>
        <source>The partition that holds the Linux operating system.</source>
        <translation>Oddíl, na kterém je operační systém Linux.</translation>
    </message>
    <message>
        <source>Space on the disk that no partition uses.</source>
        <translation>Místo na disku, které nepoužívá žádný oddíl.</translation>
    </message>
    <message>
        <source>A partition whose type cannot be identified.</source>
        <translation>Oddíl, jehož typ nelze určit.</translation>
    </message>
    <message>
        <source>This backup version is not bootable.</source>
        <translation>Z této verze zálohy nelze nastartovat.</translation>
    </message>
    <message>
        <source>Keep the recovery tool open until the restoration is complete.</source>
        <translation>Nechte nástroj pro obnovení otevřený, dokud obnovení neskončí.</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Poznámka</translation>
    </message>
    <message>
        <source>Unknown source type</source>
        <translation>Neznámý typ zdroje</translation>
    </message>
    <message>
        <source>Update boot configuration</source>
        <translation>Aktualizovat konfiguraci spouštění</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Uživatelské jméno</translation>
    </message>
    <message>
        <source>View matched disk mapping</source>
        <translation>Zobrazit odpovídající mapování disků</translation>
    </message>
    <message>
        <source>Select at least one volume to restore</source>
        <translation>Vyberte alespoň jeden svazek k obnovení</translation>
    </message>
    <message>
        <source>You are not in the recovery media environment. Refer to the &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/recovery-media&quot;&gt;recovery media guide&lt;/a&gt;.</source>
        <translation>Nejste v prostředí média pro obnovení. Přečtěte si &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/recovery-media&quot;&gt;průvodce médiem pro obnovení&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Select the Corvessa agent.</source>
        <translation>Vyberte agenta Corvessa.</translation>
    </message>
    <message>
        <source>Your Mac is running on macOS 12 or below. To back up external devices, you will need to enable Full Disk Access.</source>
        <translation>Na vašem Macu běží macOS 12 nebo starší. Chcete-li zálohovat externí zařízení, musíte zapnout plný přístup k disku.</translation>
    </message>
    <message>
        <source>Enable Full Disk Access</source>
        <translation>Zapnout plný přístup k disku</translation>
    </message>
    <message>
        <source>Go to Privacy &amp;amp; Security &amp;gt; &lt;a style=&quot;color:%1; text-decoration:%2;&quot; href=&quot;x-apple.systempreferences:com.apple.preference.security?Privacy_AllFiles&quot; target=&quot;_blank&quot;&gt;Full Disk Access&lt;/a&gt;.</source>
        <translation>Přejděte do Soukromí a zabezpečení &amp;gt; &lt;a style=&quot;color:%1; text-decoration:%2;&quot; href=&quot;x-apple.systempreferences:com.apple.preference.security?Privacy_AllFiles&quot; target=&quot;_blank&quot;&gt;Plný přístup k disku&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>&lt;span style=&quot;color:%1;&quot;&gt;Note&lt;/span&gt;: Your Mac will shut down during the configuration. We suggest accessing this website using another device.</source>
        <translation>&lt;span style=&quot;color:%1;&quot;&gt;Poznámka&lt;/span&gt;: Během konfigurace se váš Mac vypne. Doporučujeme otevřít tento web na jiném zařízení.</translation>
    </message>
    <message>
        <source>Shut down this Mac, then press and hold the power button to enter recovery mode. There, you can modify your security policy.</source>
        <translation>Vypněte tento Mac a potom podržte vypínač, abyste přešli do režimu zotavení. Tam můžete upravit zásady zabezpečení.</translation>
    </message>
    <message>
        <source>Shut Down</source>
        <translation>Vypnout</translation>
    </message>
    <message>
        <source>Set a secure token</source>
        <translation>Nastavení zabezpečeného tokenu</translation>
    </message>
    <message>
        <source>Corvessa agent is not activated</source>
        <translation>Agent Corvessa není aktivován</translation>
    </message>
    <message>
        <source>The restoration has been canceled.</source>
        <translation>Obnovení bylo zrušeno.</translation>
    </message>
    <message>
        <source>Couldn&apos;t retrieve data, possibly because the backed-up version has been deleted or remote storage is unable to connect. Check the network connection or the remote storage status in Infrastructure &gt; Remote Storage.</source>
        <translation>Data se nepodařilo načíst, pravděpodobně proto, že zálohovaná verze byla odstraněna nebo se nelze připojit ke vzdálenému úložišti. Zkontrolujte připojení k síti nebo stav vzdáleného úložiště v části Infrastruktura &gt; Vzdálené úložiště.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O aplikaci</translation>
    </message>
    <message>
        <source>Edit network settings</source>
        <translation>Upravit nastavení sítě</translation>
    </message>
    <message>
        <source>General settings</source>
        <translation>Obecná nastavení</translation>
    </message>
    <message>
        <source>List drivers</source>
        <translation>Zobrazit ovladače</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Restartovat</translation>
    </message>
    <message>
        <source>Entire device backup</source>
        <translation>Záloha celého zařízení</translation>
    </message>
    <message>
        <source>Restore the entire device, including the system and data volumes.</source>
        <translation>Obnovte celé zařízení včetně systémových a datových svazků.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Canceling...</source>
        <translation>Rušení...</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Spustit</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Dokončit</translation>
    </message>
    <message>
        <source>I know</source>
        <translation>Rozumím</translation>
    </message>
    <message>
        <source>Load driver</source>
        <translation>Načíst ovladač</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Další</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Set Secure Token</source>
        <translation>Nastavit zabezpečený token</translation>
    </message>
    <message>
        <source>Proceed Anyway</source>
        <translation>Přesto pokračovat</translation>
    </message>
    <message>
        <source>Choose a driver</source>
        <translation>Vyberte ovladač</translation>
    </message>
    <message>
        <source>:</source>
        <translation>:</translation>
    </message>
    <message>
        <source>Cancel deletion</source>
        <translation>Zrušit odstranění</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odebrat</translation>
    </message>
    <message>
        <source>Target device</source>
        <translation>Cílové zařízení</translation>
    </message>
    <message>
        <source>Customize disk mapping</source>
        <translation>Přizpůsobit mapování disků</translation>
    </message>
    <message>
        <source>Custom volume backup</source>
        <translation>Záloha vlastních svazků</translation>
    </message>
    <message>
        <source>Restore the selected volumes of the backed-up device.</source>
        <translation>Obnovte vybrané svazky zálohovaného zařízení.</translation>
    </message>
    <message>
        <source>Customize mapping</source>
        <translation>Přizpůsobit mapování</translation>
    </message>
    <message>
        <source>Copyright © %1 Quorvane Technologies. All rights reserved.</source>
        <translation>Copyright © %1 Quorvane Technologies. Všechna práva vyhrazena.</translation>
    </message>
    <message>
        <source>Adjust partitions</source>
        <translation>Upravit oddíly</translation>
    </message>
    <message>
        <source>PC/Mac</source>
        <translation>PC/Mac</translation>
    </message>
    <message>
        <source>Physical server</source>
        <translation>Fyzický server</translation>
    </message>
    <message>
        <source>Boot handling</source>
        <translation>Zpracování spouštění</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>Kapacita</translation>
    </message>
    <message>
        <source>Container %1</source>
        <translation>Kontejner %1</translation>
    </message>
    <message>
        <source>Creation time</source>
        <translation>Čas vytvoření</translation>
    </message>
    <message>
        <source>This user has been removed.</source>
        <translation>Tento uživatel byl odebrán.</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Deleting…</source>
        <translation>Odstraňování…</translation>
    </message>
    <message>
        <source>Disk</source>
        <translation>Disk</translation>
    </message>
    <message>
        <source>Capacity: %1</source>
        <translation>Kapacita: %1</translation>
    </message>
    <message>
        <source>Disk driver</source>
        <translation>Ovladač disku</translation>
    </message>
    <message>
        <source>Disk layout</source>
        <translation>Rozložení disku</translation>
    </message>
    <message>
        <source>Partition table: %1</source>
        <translation>Tabulka oddílů: %1</translation>
    </message>
    <message>
        <source>Display language</source>
        <translation>Jazyk zobrazení</translation>
    </message>
    <message>
        <source>Download the drivers for your storage controller to a USB drive.</source>
        <translation>Stáhněte ovladače pro řadič úložiště na jednotku USB.</translation>
    </message>
    <message>
        <source>Extract the drivers into a folder on the USB drive.</source>
        <translation>Rozbalte ovladače do složky na jednotce USB.</translation>
    </message>
    <message>
        <source>Elapsed time</source>
        <translation>Uplynulý čas</translation>
    </message>
    <message>
        <source>Unable to restore: %1</source>
        <translation>Nelze obnovit: %1</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Konec</translation>
    </message>
    <message>
        <source>File system</source>
        <translation>Systém souborů</translation>
    </message>
    <message>
        <source>Keyboard layout</source>
        <translation>Rozložení klávesnice</translation>
    </message>
    <message>
        <source>Start the recovery tool from the recovery media.</source>
        <translation>Spusťte nástroj pro obnovení z média pro obnovení.</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Přihlásit</translation>
    </message>
    <message>
        <source>Logical partition</source>
        <translation>Logický oddíl</translation>
    </message>
    <message>
        <source>MD device</source>
        <translation>Zařízení MD</translation>
    </message>
    <message>
        <source>MD RAID</source>
        <translation>MD RAID</translation>
    </message>
    <message>
        <source>Move to container %1</source>
        <translation>Přesunout do kontejneru %1</translation>
    </message>
    <message>
        <source>Network adapter</source>
        <translation>Síťový adaptér</translation>
    </message>
    <message>
        <source>Partition table: %1, Capacity: %2</source>
        <translation>Tabulka oddílů: %1, kapacita: %2</translation>
    </message>
    <message>
        <source>Primary partition</source>
        <translation>Primární oddíl</translation>
    </message>
    <message>
        <source>Physical volume</source>
        <translation>Fyzický svazek</translation>
    </message>
    <message>
        <source>A driver is missing.</source>
        <translation>Chybí ovladač.</translation>
    </message>
    <message>
        <source>The hardware is not supported.</source>
        <translation>Hardware není podporován.</translation>
    </message>
    <message>
        <source>A setting is incorrect.</source>
        <translation>Nastavení je nesprávné.</translation>
    </message>
    <message>
        <source>Recovery volume</source>
        <translation>Svazek pro obnovení</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Systém</translation>
    </message>
    <message>
        <source>System volume</source>
        <translation>Systémový svazek</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Časové pásmo</translation>
    </message>
    <message>
        <source>Cannot access the local disk on this Mac. Try again or contact Quorvane Technical Support for assistance.</source>
        <translation>K místnímu disku tohoto Macu nelze získat přístup. Zkuste to znovu nebo požádejte o pomoc technickou podporu Quorvane.</translation>
    </message>
    <message>
        <source>The recovery tool stopped unexpectedly.</source>
        <translation>Nástroj pro obnovení neočekávaně skončil.</translation>
    </message>
    <message>
        <source>The current user is unavailable. Sign out and sign in again.</source>
        <translation>Aktuální uživatel není k dispozici. Odhlaste se a znovu se přihlaste.</translation>
    </message>
    <message>
        <source>This volume cannot be deleted because it is currently being used by Dunhollow for Business.</source>
        <translation>Tento svazek nelze odstranit, protože ho právě používá Dunhollow for Business.</translation>
    </message>
    <message>
        <source>Cannot move the system volume to another container. If the system volume is selected for restoration, it will be replaced.</source>
        <translation>Systémový svazek nelze přesunout do jiného kontejneru. Pokud je systémový svazek vybrán k obnovení, bude nahrazen.</translation>
    </message>
    <message>
        <source>Sending the diagnostic files...</source>
        <translation>Odesílání diagnostických souborů...</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>Trasování</translation>
    </message>
    <message>
        <source>Preparing to restore system volume. This may take several minutes to an hour. Do not close the recovery tool.</source>
        <translation>Příprava obnovení systémového svazku. Může to trvat několik minut až hodinu. Nezavírejte nástroj pro obnovení.</translation>
    </message>
    <message>
        <source>Cannot perform recovery from an Apple silicon system backup to an Intel-based computer due to a system compatibility issue. Deselect the system volume option and recover non-system data.</source>
        <translation>Kvůli kompatibilitě systému nelze obnovit zálohu systému s čipem Apple na počítač s procesorem Intel. Zrušte výběr systémového svazku a obnovte nesystémová data.</translation>
    </message>
    <message>
        <source>Cannot perform restorations from a newer system backup to an older system. Deselect the system volume option and restore non-system data.</source>
        <translation>Zálohu novějšího systému nelze obnovit do staršího systému. Zrušte výběr systémového svazku a obnovte nesystémová data.</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Odstraněno</translation>
    </message>
    <message>
        <source>External Disk</source>
        <translation>Externí disk</translation>
    </message>
    <message>
        <source>Select Source Data</source>
        <translation>Vyberte zdrojová data</translation>
    </message>
    <message>
        <source>To be deleted</source>
        <translation>Bude odstraněno</translation>
    </message>
    <message>
        <source>Existing volume</source>
        <translation>Existující svazek</translation>
    </message>
    <message>
        <source>Cannot transfer the following files (%1). Refer to the restoration tutorial and copy the files before proceeding.</source>
        <translation>Následující soubory nelze přenést (%1). Než budete pokračovat, přečtěte si návod k obnovení a zkopírujte soubory.</translation>
    </message>
    <message>
        <source>Not Enough Space</source>
        <translation>Nedostatek místa</translation>
    </message>
    <message>
        <source>Go to &lt;a style=&quot;color:%1; text-decoration:%2;&quot; href=&quot;x-apple.systempreferences:com.apple.preference.security?General&quot;&gt;Privacy &amp;amp; Security&lt;/a&gt;.</source>
        <translation>Přejděte do &lt;a style=&quot;color:%1; text-decoration:%2;&quot; href=&quot;x-apple.systempreferences:com.apple.preference.security?General&quot;&gt;Soukromí a zabezpečení&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Container %1 (%2/%3)</source>
        <translation>Kontejner %1 (%2/%3)</translation>
    </message>
    <message>
        <source>Enable the Corvessa agent.</source>
        <translation>Zapněte agenta Corvessa.</translation>
    </message>
    <message>
        <source>To perform block-level incremental backups, the Corvessa agent uses Apple Software Restore (asr) technology to take and compare snapshots for Apple File System (APFS). Follow these steps to enable Full Disk Access for the agent.</source>
        <translation>K provádění přírůstkových záloh na úrovni bloků používá agent Corvessa technologii Apple Software Restore (asr), pomocí které pořizuje a porovnává snímky systému souborů Apple File System (APFS). Podle těchto kroků povolte agentovi plný přístup k disku.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Heslo</translation>
    </message>
    <message>
        <source>Secure token</source>
        <translation>Zabezpečený token</translation>
    </message>
    <message>
        <source>Enter the password of an administrator account to set a secure token.</source>
        <translation>Chcete-li nastavit zabezpečený token, zadejte heslo účtu správce.</translation>
    </message>
    <message>
        <source>Incorrect password. Try again.</source>
        <translation>Nesprávné heslo. Zkuste to znovu.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Pokračovat</translation>
    </message>
    <message>
        <source>This account is not an administrator account.</source>
        <translation>Tento účet není účtem správce.</translation>
    </message>
    <message>
        <source>Allow kernel extensions</source>
        <translation>Povolit rozšíření jádra</translation>
    </message>
    <message>
        <source>Kernel extensions create virtual disks to save snapshots during backups. Follow these steps to enable them for the Corvessa agent.</source>
        <translation>Rozšíření jádra vytvářejí virtuální disky, na které se během zálohování ukládají snímky. Podle těchto kroků je povolte pro agenta Corvessa.</translation>
    </message>
    <message>
        <source>Click the &lt;img style=&apos;vertical-align:bottom&apos; src=&apos;%1&apos; height=&apos;%2&apos;/&gt; lock icon to unlock the preference pane.</source>
        <translation>Kliknutím na ikonu zámku &lt;img style=&apos;vertical-align:bottom&apos; src=&apos;%1&apos; height=&apos;%2&apos;/&gt; odemkněte panel předvoleb.</translation>
    </message>
    <message>
        <source>Sign in with your browser</source>
        <translation>Přihlaste se v prohlížeči</translation>
    </message>
    <message>
        <source>After allowing the extension, restart your Mac and the agent.</source>
        <translation>Po povolení rozšíření restartujte Mac i agenta.</translation>
    </message>
    <message>
        <source>Cancel Anyway</source>
        <translation>Přesto zrušit</translation>
    </message>
    <message>
        <source>Restore Now</source>
        <translation>Obnovit nyní</translation>
    </message>
    <message>
        <source>Follow these steps:</source>
        <translation>Postupujte podle těchto kroků:</translation>
    </message>
    <message>
        <source>Click &lt;b&gt;Restore Now&lt;/b&gt; to start Apple Migration Assistant. All other apps will be closed.</source>
        <translation>Kliknutím na &lt;b&gt;Obnovit nyní&lt;/b&gt; spustíte Průvodce migrací od Applu. Všechny ostatní aplikace budou ukončeny.</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Ověřit</translation>
    </message>
    <message>
        <source>The service cannot be activated. Reboot your device and try again. If the problem persists, contact &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/support&quot;&gt;Quorvane Technical Support&lt;/a&gt;.</source>
        <translation>Službu nelze aktivovat. Restartujte zařízení a zkuste to znovu. Pokud problém přetrvává, kontaktujte &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/support&quot;&gt;technickou podporu Quorvane&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>In the next step, your Mac will close all apps and start Apple Migration Assistant to restore system settings. Make sure you open &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/migration-assistant&quot;&gt;Apple Migration Assistant&lt;/a&gt; on this Mac at least once before.</source>
        <translation>V dalším kroku váš Mac ukončí všechny aplikace a spustí Průvodce migrací od Applu, aby obnovil systémová nastavení. Ujistěte se, že jste na tomto Macu již alespoň jednou otevřeli &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/migration-assistant&quot;&gt;Průvodce migrací od Applu&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Restore later with Apple Migration Assistant.</source>
        <translation>Obnovit později pomocí Průvodce migrací od Applu.</translation>
    </message>
    <message>
        <source>Cannot read the macOS version of this Mac, so the permissions the recovery tool needs cannot be checked. Contact &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/support&quot;&gt;Quorvane Technical Support&lt;/a&gt; for assistance.</source>
        <translation>Nelze zjistit verzi macOS tohoto Macu, a proto nelze zkontrolovat oprávnění, která nástroj pro obnovení potřebuje. Požádejte o pomoc &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/support&quot;&gt;technickou podporu Quorvane&lt;/a&gt;.</translation>
    </message>
</context>
</TS>
