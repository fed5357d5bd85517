<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU">
<context>
    <name>global</name>
    <message>
        <source>Back</source>
        <translation>Vissza</translation>
    </message>
    <message>
        <source>You don&apos;t have restore privileges. Contact the system administrator for assistance.</source>
        <translation>Nincs visszaállítási jogosultsága. Segítségért forduljon a rendszergazdához.</translation>
    </message>
    <message>
        <source>Open Command Prompt</source>
        <translation>Parancssor megnyitása</translation>
    </message>
    <message>
        <source>The user service is offline. Try again later.</source>
        <translation>A felhasználói szolgáltatás offline állapotban van. Próbálja újra később.</translation>
    </message>
    <message>
        <source>Shut down</source>
        <translation>Leállítás</translation>
    </message>
    <message>
        <source>Device %1 is currently used by RAID %2. Remove the RAID settings and try again.</source>
        <translation>A(z) %1 eszközt jelenleg a(z) %2 RAID használja. Távolítsa el a RAID-beállításokat, és próbálja újra.</translation>
    </message>
    <message>
        <source>Cannot add the restoration task because the resource is locked by another task.</source>
        <translation>A visszaállítási feladat nem adható hozzá, mert az erőforrást egy másik feladat zárolja.</translation>
    </message>
    <message>
        <source>Restoring this version will take longer since it has been tiered to remote storage.</source>
        <translation>Ennek a verziónak a visszaállítása tovább tart, mert távoli tárhelyre került.</translation>
    </message>
    <message>
        <source>Recovery Tool</source>
        <translation>Helyreállító program</translation>
    </message>
    <message>
        <source>This username does not exist.</source>
        <translation>Ez a felhasználónév nem létezik.</translation>
    </message>
    <message>
        <source>Need help? Visit the &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/help&quot;&gt;online help&lt;/a&gt;.</source>
        <translation>Segítségre van szüksége? Keresse fel az &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/help&quot;&gt;online súgót&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Select restore mode</source>
        <translation>Válassza ki a visszaállítási módot</translation>
    </message>
    <message>
        <source>Restore volumes</source>
        <translation>Kötetek visszaállítása</translation>
    </message>
    <message>
        <source>System volume restore</source>
        <translation>Rendszerkötet visszaállítása</translation>
    </message>
    <message>
        <source>Used space on target device:</source>
        <translation>Felhasznált terület a céleszközön:</translation>
    </message>
    <message>
        <source>Restores the boot configuration so that the device can start from the restored system volume.</source>
        <translation>Visszaállítja a rendszerindítási konfigurációt, hogy az eszköz elindulhasson a visszaállított rendszerkötetről.</translation>
    </message>
    <message>
        <source>Restores the GRUB boot configuration so that the device can start from the restored system volume.</source>
        <translation>Visszaállítja a GRUB rendszerindítási konfigurációt, hogy az eszköz elindulhasson a visszaállított rendszerkötetről.</translation>
    </message>
    <message>
        <source>There are no backup versions available on this device.</source>
        <translation>Ezen az eszközön nincsenek elérhető biztonsági mentési verziók.</translation>
    </message>
    <message>
        <source>The boot configuration cannot be updated for this Linux system.</source>
        <translation>Ennek a Linux-rendszernek a rendszerindítási konfigurációja nem frissíthető.</translation>
    </message>
    <message>
        <source>Volumes on the target device.</source>
        <translation>A céleszközön lévő kötetek.</translation>
    </message>
    <message>
        <source>The Corvessa Recovery Tool helps you restore your backed up documents, apps, user accounts, and settings using Apple Migration Assistant. Before you start, read &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/before-you-start&quot;&gt;Before You Start&lt;/a&gt;.</source>
        <translation>A Corvessa helyreállító programmal az Apple Átköltöztető asszisztense segítségével visszaállíthatja a biztonsági mentésben szereplő dokumentumait, alkalmazásait, felhasználói fiókjait és beállításait. Mielőtt hozzákezd, olvassa el a &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/before-you-start&quot;&gt;Mielőtt elkezdené&lt;/a&gt; című cikket.</translation>
    </message>
    <message>
        <source>The system does not contain the GRUB for this platform. Refer to &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/grub&quot;&gt;this article&lt;/a&gt; for more information.</source>
        <translation>A rendszer nem tartalmazza az ehhez a platformhoz tartozó GRUB-ot. További információért lásd &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/grub&quot;&gt;ezt a cikket&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>The restoration encountered errors. Send the restoration log to technical support for assistance. For more information, refer to &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/send-logs&quot;&gt;this article&lt;/a&gt;.</source>
        <translation>A visszaállítás során hibák történtek. Segítségért küldje el a visszaállítási naplót a műszaki támogatásnak. További információért lásd &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/send-logs&quot;&gt;ezt a cikket&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Elem</translation>
    </message>
    <message>
        <source>The SSL certificate of the server is not reliable. We suggest using a legitimate certificate, such as the &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/ssl-certificate&quot;&gt;Let&apos;s Encrypt certificate&lt;/a&gt;.</source>
        <translation>A kiszolgáló SSL-tanúsítványa nem megbízható. Javasoljuk, hogy használjon hiteles tanúsítványt, például &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/ssl-certificate&quot;&gt;Let&apos;s Encrypt-tanúsítványt&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>There are not enough disks. You must have at least %1 disks.</source>
        <translation>Nincs elég lemez. Legalább %1 lemezre van szükség.</translation>
    </message>
    <message>
        <source>Cannot write the disk. Replace the disk and try again.</source>
        <translation>Nem lehet írni a lemezre. Cserélje ki a lemezt, és próbálja újra.</translation>
    </message>
    <message>
        <source>Incorrect password.</source>
        <translation>Helytelen jelszó.</translation>
    </message>
    <message>
        <source>The SSL certificate of the server is not reliable. We suggest using a legitimate certificate, such as the Let&apos;s Encrypt certificate (https://help.quorvane.com/corvessa/recovery/ssl-certificate).</source>
        <translation>A kiszolgáló SSL-tanúsítványa nem megbízható. Javasoljuk, hogy használjon hiteles tanúsítványt, például Let&apos;s Encrypt-tanúsítványt (https://help.quorvane.com/corvessa/recovery/ssl-certificate).</translation>
    </message>
    <message>
        <source>Incorrect username or password.</source>
        <translation>Helytelen felhasználónév vagy jelszó.</translation>
    </message>
    <message>
        <source>The restored system uses an MBR partition table and may not boot on this device. For more information, refer to (https://help.quorvane.com/corvessa/recovery/mbr-boot).</source>
        <translation>A visszaállított rendszer MBR-partíciós táblát használ, ezért előfordulhat, hogy nem indul el ezen az eszközön. További információ: (https://help.quorvane.com/corvessa/recovery/mbr-boot).</translation>
    </message>
    <message>
        <source>Privacy Statement</source>
        <translation>Adatvédelmi nyilatkozat</translation>
    </message>
    <message>
        <source>Internal Disk</source>
        <translation>Belső lemez</translation>
    </message>
    <message>
        <source>Follow &lt;a style=&quot;color:%1; text-decoration:%2;&quot; href=&quot;https://help.quorvane.com/corvessa/recovery/security-policy&quot;&gt;these instructions&lt;/a&gt; to allow kernel extensions.</source>
        <translation>A kernelbővítmények engedélyezéséhez kövesse &lt;a style=&quot;color:%1; text-decoration:%2;&quot; href=&quot;https://help.quorvane.com/corvessa/recovery/security-policy&quot;&gt;ezeket az utasításokat&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Load the storage drivers this Linux device needs to detect its disks.</source>
        <translation>Töltse be azokat a tárolóillesztőket, amelyekre ennek a Linux-eszköznek a lemezei felismeréséhez szüksége van.</translation>
    </message>
    <message>
        <source>Loaded drivers</source>
        <translation>Betöltött illesztőprogramok</translation>
    </message>
    <message>
        <source>I understand that if I cancel the restoration process now, I cannot return my device to its pre-restoration state.</source>
        <translation>Tudomásul veszem, hogy ha most megszakítom a visszaállítást, az eszközt nem tudom visszaállítani a visszaállítás előtti állapotába.</translation>
    </message>
    <message>
        <source>I understand that if I cancel the restoration process now, I cannot return my Mac to its pre-restoration state.</source>
        <translation>Tudomásul veszem, hogy ha most megszakítom a visszaállítást, a Macemet nem tudom visszaállítani a visszaállítás előtti állapotába.</translation>
    </message>
    <message>
        <source>Are you sure you want to shut down this device?</source>
        <translation>Biztosan leállítja ezt az eszközt?</translation>
    </message>
    <message>
        <source>Retrieving device registration information...</source>
        <translation>Az eszköz regisztrációs adatainak lekérése...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Check complete.&lt;/b&gt; All permissions are in place.</source>
        <translation>&lt;b&gt;Az ellenőrzés befejeződött.&lt;/b&gt; Minden engedély megvan.</translation>
    </message>
    <message>
        <source>Your disk space is low. Make sure there is enough space on your Mac to perform the restoration. Refer to &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/disk-space&quot;&gt;this article&lt;/a&gt; for more information.</source>
        <translation>Kevés a szabad lemezterület. Győződjön meg arról, hogy a Macen elegendő hely van a visszaállítás elvégzéséhez. További információért lásd &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/disk-space&quot;&gt;ezt a cikket&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>An SSL error occurred while connecting to the server.</source>
        <translation>SSL-hiba történt a kiszolgálóhoz való csatlakozás közben.</translation>
    </message>
    <message>
        <source>A secure token is required to restore the system volume on this Mac.</source>
        <translation>A rendszerkötet visszaállításához ezen a Macen biztonságos token szükséges.</translation>
    </message>
    <message>
        <source>The restoration is complete, but the Boot Configuration Data update was unsuccessful.</source>
        <translation>A visszaállítás befejeződött, de a rendszerindítási konfigurációs adatok (Boot Configuration Data) frissítése nem sikerült.</translation>
    </message>
    <message>
        <source>Your server needs to be updated. Go to KRT &gt; Infrastructure or contact the administrator for assistance.</source>
        <translation>A kiszolgálót frissíteni kell. Lépjen a KRT &gt; Infrastruktúra menüpontra, vagy segítségért forduljon a rendszergazdához.</translation>
    </message>
    <message>
        <source>The server&apos;s host name does not match its SSL certificate.</source>
        <translation>A kiszolgáló állomásneve nem egyezik az SSL-tanúsítványában szereplő névvel.</translation>
    </message>
    <message>
        <source>Unable to connect</source>
        <translation>Nem sikerült csatlakozni</translation>
    </message>
    <message>
        <source>Updating the initial RAM file system...</source>
        <translation>A kezdeti RAM-fájlrendszer frissítése...</translation>
    </message>
    <message>
        <source>Version creation time</source>
        <translation>Verzió létrehozásának ideje</translation>
    </message>
    <message>
        <source>Volume group</source>
        <translation>Kötetcsoport</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <translation>Várakozás...</translation>
    </message>
    <message>
        <source>We&apos;ve opened a new browser tab for you to sign in. Then, we will guide you to the next step.</source>
        <translation>Megnyitottunk egy új böngészőlapot, ahol bejelentkezhet. Ezután végigvezetjük a következő lépésen.</translation>
    </message>
    <message>
        <source>Select the source workload</source>
        <translation>Válassza ki a forrás-munkaterhelést</translation>
    </message>
    <message>
        <source>The user account has been deactivated. Contact your system administrator for further assistance, and try again after rebooting your device.</source>
        <translation>A felhasználói fiókot inaktiválták. További segítségért forduljon a rendszergazdához, és az eszköz újraindítása után próbálja újra.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Authentication timed out.&lt;/b&gt; Sign in again to continue.</source>
        <translation>&lt;b&gt;A hitelesítés időtúllépés miatt megszakadt.&lt;/b&gt; A folytatáshoz jelentkezzen be újra.</translation>
    </message>
    <message>
        <source>Cannot open the backup image.</source>
        <translation>A biztonsági mentés lemezképe nem nyitható meg.</translation>
    </message>
    <message>
        <source>There is no available space on your disks to create EFI partitions. Make sure there is at least 100 MB on the local disk, and restore your device again.</source>
        <translation>A lemezeken nincs szabad hely EFI-partíciók létrehozásához. Győződjön meg arról, hogy a helyi lemezen legalább 100 MB szabad hely van, majd állítsa vissza újra az eszközt.</translation>
    </message>
    <message>
        <source>Cannot find disk %1.</source>
        <translation>A(z) %1 lemez nem található.</translation>
    </message>
    <message>
        <source>Cannot connect to the server. Check your Internet connection and try again.</source>
        <translation>Nem lehet csatlakozni a kiszolgálóhoz. Ellenőrizze az internetkapcsolatot, és próbálja újra.</translation>
    </message>
    <message>
        <source>This IP address is not allowed to connect to the server.</source>
        <translation>Erről az IP-címről nem engedélyezett a csatlakozás a kiszolgálóhoz.</translation>
    </message>
    <message>
        <source>The custom volume mapping is invalid.</source>
        <translation>Az egyéni kötetleképezés érvénytelen.</translation>
    </message>
    <message>
        <source>Insufficient number of disks. You must have at least %1 disks and %2 bytes for the sector size.</source>
        <translation>Nincs elég lemez. Legalább %1 lemezre van szükség, %2 bájtos szektormérettel.</translation>
    </message>
    <message>
        <source>Cannot restore Disk %1 due to insufficient storage space (required space: %2). Replace the disk or install drivers, and try again.</source>
        <translation>A(z) %1 lemez nem állítható vissza, mert nincs elég tárhely (szükséges terület: %2). Cserélje ki a lemezt, vagy telepítsen illesztőprogramokat, majd próbálja újra.</translation>
    </message>
    <message>
        <source>Cannot restore Disk %1 due to insufficient storage space (required space: %2, sector size: %3). Replace the disk or install drivers, and try again.</source>
        <translation>A(z) %1 lemez nem állítható vissza, mert nincs elég tárhely (szükséges terület: %2, szektorméret: %3). Cserélje ki a lemezt, vagy telepítsen illesztőprogramokat, majd próbálja újra.</translation>
    </message>
    <message>
        <source>An unknown internal error occurred.</source>
        <translation>Ismeretlen belső hiba történt.</translation>
    </message>
    <message>
        <source>Invalid one-time password.</source>
        <translation>Érvénytelen egyszeri jelszó.</translation>
    </message>
    <message>
        <source>Cannot read the disk. Replace the disk and try again.</source>
        <translation>Nem lehet olvasni a lemezről. Cserélje ki a lemezt, és próbálja újra.</translation>
    </message>
    <message>
        <source>You have reached the maximum number of attempts. Try again later.</source>
        <translation>Elérte a próbálkozások maximális számát. Próbálja újra később.</translation>
    </message>
    <message>
        <source>No target database was found.</source>
        <translation>Nem található céladatbázis.</translation>
    </message>
    <message>
        <source>Cannot create the restoration task.</source>
        <translation>A visszaállítási feladat nem hozható létre.</translation>
    </message>
    <message>
        <source>The restoration task is unavailable because it has been completed, canceled, or has encountered errors.</source>
        <translation>A visszaállítási feladat nem érhető el, mert befejeződött, megszakították, vagy hibába ütközött.</translation>
    </message>
    <message>
        <source>Your restoration service is still preparing. Try again later.</source>
        <translation>A visszaállítási szolgáltatás előkészítése még folyamatban van. Próbálja újra később.</translation>
    </message>
    <message>
        <source>The SSL certificate of the server has changed.</source>
        <translation>A kiszolgáló SSL-tanúsítványa megváltozott.</translation>
    </message>
    <message>
        <source>SSL certificate verification failed.</source>
        <translation>Az SSL-tanúsítvány ellenőrzése nem sikerült.</translation>
    </message>
    <message>
        <source>A system error occurred.</source>
        <translation>Rendszerhiba történt.</translation>
    </message>
    <message>
        <source>There is not enough space on the server.</source>
        <translation>Nincs elég hely a kiszolgálón.</translation>
    </message>
    <message>
        <source>A user error occurred.</source>
        <translation>Felhasználói hiba történt.</translation>
    </message>
    <message>
        <source>This user account is disabled.</source>
        <translation>Ez a felhasználói fiók le van tiltva.</translation>
    </message>
    <message>
        <source>This user account has expired.</source>
        <translation>Ez a felhasználói fiók lejárt.</translation>
    </message>
    <message>
        <source>The user token is missing. Sign in again.</source>
        <translation>Hiányzik a felhasználói token. Jelentkezzen be újra.</translation>
    </message>
    <message>
        <source>The username has been changed. Sign in again.</source>
        <translation>A felhasználónév megváltozott. Jelentkezzen be újra.</translation>
    </message>
    <message>
        <source>The server version is too low.</source>
        <translation>A kiszolgáló verziója túl régi.</translation>
    </message>
    <message>
        <source>Cannot set up the LVM because there are missing disks (%1). Make sure you have the correct number of LVM physical volumes, reboot the device, and try again.</source>
        <translation>Az LVM nem állítható be, mert lemezek hiányoznak (%1). Győződjön meg arról, hogy megfelelő számú fizikai LVM-kötet áll rendelkezésre, indítsa újra az eszközt, és próbálja újra.</translation>
    </message>
    <message>
        <source>There is not enough space to extend the partition.</source>
        <translation>Nincs elég hely a partíció kiterjesztéséhez.</translation>
    </message>
    <message>
        <source>The custom partition mapping is invalid.</source>
        <translation>Az egyéni partícióleképezés érvénytelen.</translation>
    </message>
    <message>
        <source>An MBR disk cannot hold partitions larger than 2 TB.</source>
        <translation>Az MBR-lemezek nem tartalmazhatnak 2 TB-nál nagyobb partíciókat.</translation>
    </message>
    <message>
        <source>The selected volumes cannot be automatically mapped because there is not enough space on the target device. Click &lt;b&gt;OK&lt;/b&gt; to customize disk mapping or click &lt;b&gt;Cancel&lt;/b&gt; to deselect this volume.</source>
        <translation>A kiválasztott kötetek nem képezhetők le automatikusan, mert nincs elég hely a céleszközön. A lemezleképezés testreszabásához kattintson az &lt;b&gt;OK&lt;/b&gt; gombra, a kötet kijelölésének megszüntetéséhez pedig a &lt;b&gt;Mégse&lt;/b&gt; gombra.</translation>
    </message>
    <message>
        <source>An MBR disk can hold at most four primary partitions.</source>
        <translation>Az MBR-lemezek legfeljebb négy elsődleges partíciót tartalmazhatnak.</translation>
    </message>
    <message>
        <source>The system drive cannot be placed in an extended partition.</source>
        <translation>A rendszermeghajtó nem helyezhető el kiterjesztett partíción.</translation>
    </message>
    <message>
        <source>Partitions cannot be mapped to a disk with a different sector size.</source>
        <translation>A partíciók nem képezhetők le eltérő szektorméretű lemezre.</translation>
    </message>
    <message>
        <source>The system drive cannot be restored to a storage space.</source>
        <translation>A rendszermeghajtó nem állítható vissza tárolóhelyre.</translation>
    </message>
    <message>
        <source>Finish time:</source>
        <translation>Befejezés ideje:</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Elemek</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>Nincs adat</translation>
    </message>
    <message>
        <source>This option does not apply to the system volume. If the system volume is selected for restoration, it will be replaced.</source>
        <translation>Ez a beállítás nem vonatkozik a rendszerkötetre. Ha a rendszerkötet ki van jelölve visszaállításra, akkor felülíródik.</translation>
    </message>
    <message>
        <source>Network settings</source>
        <translation>Hálózati beállítások</translation>
    </message>
    <message>
        <source>Enter an IP address</source>
        <translation>Adjon meg egy IP-címet</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>Szolgáltatási feltételek</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Verzió</translation>
    </message>
    <message>
        <source>Select a version</source>
        <translation>Válasszon verziót</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the restoration of this device?</source>
        <translation>Biztosan megszakítja az eszköz visszaállítását?</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the restoration?</source>
        <translation>Biztosan megszakítja a visszaállítást?</translation>
    </message>
    <message>
        <source>Are you sure you want to restart this device?</source>
        <translation>Biztosan újraindítja ezt az eszközt?</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Csatlakozás...</translation>
    </message>
    <message>
        <source>Installing drivers...</source>
        <translation>Illesztőprogramok telepítése...</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Betöltés...</translation>
    </message>
    <message>
        <source>Locking settings...</source>
        <translation>Beállítások zárolása...</translation>
    </message>
    <message>
        <source>Not enough container space</source>
        <translation>Nincs elég hely a tárolóban</translation>
    </message>
    <message>
        <source>The restoration was canceled.</source>
        <translation>A visszaállítás megszakadt.</translation>
    </message>
    <message>
        <source>The device was successfully restored.</source>
        <translation>Az eszköz visszaállítása sikerült.</translation>
    </message>
    <message>
        <source>Retrieving previous versions...</source>
        <translation>Korábbi verziók lekérése...</translation>
    </message>
    <message>
        <source>Retrieving task version information…</source>
        <translation>A feladat verzióadatainak lekérése…</translation>
    </message>
    <message>
        <source>The certificate is for %2, not %1. Enter %2 instead of the IP address.</source>
        <translation>A tanúsítvány a következőre szól: %2, nem pedig erre: %1. Az IP-cím helyett adja meg ezt: %2.</translation>
    </message>
    <message>
        <source>Existing data on the target volumes will be overwritten.</source>
        <translation>A célköteteken lévő meglévő adatok felülíródnak.</translation>
    </message>
    <message>
        <source>Are you sure you want to restore this device?</source>
        <translation>Biztosan visszaállítja ezt az eszközt?</translation>
    </message>
    <message>
        <source>Are you sure you want to restore?</source>
        <translation>Biztosan elvégzi a visszaállítást?</translation>
    </message>
    <message>
        <source>This backup version can only be restored via the Dunhollow for Business Recovery Wizard.</source>
        <translation>Ez a biztonsági mentési verzió csak a Dunhollow for Business Recovery Wizard segítségével állítható vissza.</translation>
    </message>
    <message>
        <source>Kernel extension currently in use. Make sure there are no ongoing backups or restores and try again.</source>
        <translation>A kernelbővítmény használatban van. Győződjön meg arról, hogy nincs folyamatban biztonsági mentés vagy visszaállítás, és próbálja újra.</translation>
    </message>
    <message>
        <source>Device not found.</source>
        <translation>Az eszköz nem található.</translation>
    </message>
    <message>
        <source>The remote storage catalog has been reassigned to another backup server.</source>
        <translation>A távoli tárhely katalógusát egy másik biztonsági mentési kiszolgálóhoz rendelték.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Kilépés</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Visszaállítás</translation>
    </message>
    <message>
        <source>Choose a local container for each backed-up volume. &lt;b&gt;Existing volumes&lt;/b&gt; on the target can be replaced or kept.</source>
        <translation>Válasszon helyi tárolót minden biztonsági mentésben szereplő kötethez. A cél &lt;b&gt;meglévő kötetei&lt;/b&gt; lecserélhetők vagy megtarthatók.</translation>
    </message>
    <message>
        <source>Account:</source>
        <translation>Fiók:</translation>
    </message>
    <message>
        <source>Restoration canceled at %1</source>
        <translation>Visszaállítás megszakítva: %1</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Kötet</translation>
    </message>
    <message>
        <source>IP address:</source>
        <translation>IP-cím:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Jelszó:</translation>
    </message>
    <message>
        <source>Restore status</source>
        <translation>Visszaállítás állapota</translation>
    </message>
    <message>
        <source>Couldn&apos;t connect to the server. Make sure the information is correct and your Internet connection is stable.</source>
        <translation>Nem sikerült csatlakozni a kiszolgálóhoz. Ellenőrizze, hogy az adatok helyesek-e, és hogy stabil-e az internetkapcsolat.</translation>
    </message>
    <message>
        <source>Cancel restoration</source>
        <translation>Visszaállítás megszakítása</translation>
    </message>
    <message>
        <source>Restoration complete</source>
        <translation>A visszaállítás befejeződött</translation>
    </message>
    <message>
        <source>Unknown partition</source>
        <translation>Ismeretlen partíció</translation>
    </message>
    <message>
        <source>The certificate of this server has changed since your last connection.</source>
        <translation>A kiszolgáló tanúsítványa megváltozott a legutóbbi csatlakozás óta.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Load drivers&lt;/b&gt;&lt;br&gt;Select the folder that holds the drivers for your storage controller.</source>
        <translation>&lt;b&gt;Illesztőprogramok betöltése&lt;/b&gt;&lt;br&gt;Válassza ki a tárolóvezérlő illesztőprogramjait tartalmazó mappát.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Drivers&lt;/b&gt;&lt;br&gt;The drivers below are loaded on this device.</source>
        <translation>&lt;b&gt;Illesztőprogramok&lt;/b&gt;&lt;br&gt;Az alábbi illesztőprogramok vannak betöltve ezen az eszközön.</translation>
    </message>
    <message>
        <source>Corvessa Cloud</source>
        <translation>Corvessa Cloud</translation>
    </message>
    <message>
        <source>To be restored partition</source>
        <translation>Visszaállítandó partíció</translation>
    </message>
    <message>
        <source>&lt;span style=&quot;color:%1;&quot;&gt;Note&lt;/span&gt;: Refer to &lt;a style=&quot;color:%2; text-decoration:%3;&quot; href=&quot;https://help.quorvane.com/corvessa/recovery/install-agent-mac&quot;&gt;Install agents on Mac&lt;/a&gt; for more information.</source>
        <translation>&lt;span style=&quot;color:%1;&quot;&gt;Megjegyzés&lt;/span&gt;: További információért lásd az &lt;a style=&quot;color:%2; text-decoration:%3;&quot; href=&quot;https://help.quorvane.com/corvessa/recovery/install-agent-mac&quot;&gt;Ügynökök telepítése Macre&lt;/a&gt; című cikket.</translation>
    </message>
    <message>
        <source>There is no available space on your disks to create a BIOS boot partition.</source>
        <translation>A lemezeken nincs szabad hely BIOS-rendszerindító partíció létrehozásához.</translation>
    </message>
    <message>
        <source>Create a new volume if the volume already exists on the restore destination</source>
        <translation>Új kötet létrehozása, ha a kötet már létezik a visszaállítás célhelyén</translation>
    </message>
    <message>
        <source>BIOS boot partition</source>
        <translation>BIOS-rendszerindító partíció</translation>
    </message>
    <message>
        <source>archived</source>
        <translation>archivált</translation>
    </message>
    <message>
        <source>Custom volume restore</source>
        <translation>Egyéni kötet-visszaállítás</translation>
    </message>
    <message>
        <source>Are you sure you want to start the restoration?</source>
        <translation>Biztosan elindítja a visszaállítást?</translation>
    </message>
    <message>
        <source>This backup version cannot be restored.</source>
        <translation>Ez a biztonsági mentési verzió nem állítható vissza.</translation>
    </message>
    <message>
        <source>Error on server [%1]: %2</source>
        <translation>Hiba a kiszolgálón [%1]: %2</translation>
    </message>
    <message>
        <source>Cannot connect to the management server. Make sure the address is correct and try again.</source>
        <translation>Nem lehet csatlakozni a felügyeleti kiszolgálóhoz. Ellenőrizze, hogy a cím helyes-e, és próbálja újra.</translation>
    </message>
    <message>
        <source>Cannot connect to the backup server (%1). Make sure the information is correct and try again.</source>
        <translation>Nem lehet csatlakozni a biztonsági mentési kiszolgálóhoz (%1). Ellenőrizze, hogy az adatok helyesek-e, és próbálja újra.</translation>
    </message>
    <message>
        <source>This backup server is under management. Sign in to the management server to connect.</source>
        <translation>Ezt a biztonsági mentési kiszolgálót központilag felügyelik. A csatlakozáshoz jelentkezzen be a felügyeleti kiszolgálóra.</translation>
    </message>
    <message>
        <source>Restore from</source>
        <translation>Visszaállítás innen</translation>
    </message>
    <message>
        <source>Corvessa Recovery Tool</source>
        <translation>Corvessa helyreállító program</translation>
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
        <translation>Amazon S3, kínai régió</translation>
    </message>
    <message>
        <source>Certificate expired.</source>
        <translation>A tanúsítvány lejárt.</translation>
    </message>
    <message>
        <source>Couldn&apos;t connect to the backup server.</source>
        <translation>Nem sikerült csatlakozni a biztonsági mentési kiszolgálóhoz.</translation>
    </message>
    <message>
        <source>Invalid backup version format.</source>
        <translation>Érvénytelen biztonsági mentési verzióformátum.</translation>
    </message>
    <message>
        <source>Metadata is missing from this backup version.</source>
        <translation>Ebből a biztonsági mentési verzióból hiányoznak a metaadatok.</translation>
    </message>
    <message>
        <source>Your Corvessa Recovery Tool needs to be updated to restore this backup version.</source>
        <translation>A biztonsági mentési verzió visszaállításához frissíteni kell a Corvessa helyreállító programot.</translation>
    </message>
    <message>
        <source>Retrieve the backup information from your Nimbra cloud service.</source>
        <translation>A biztonsági mentési adatok lekérése a Nimbra felhőszolgáltatásból.</translation>
    </message>
    <message>
        <source>Device successfully restored at %1</source>
        <translation>Az eszköz visszaállítása sikerült: %1</translation>
    </message>
    <message>
        <source>Source device name</source>
        <translation>Forráseszköz neve</translation>
    </message>
    <message>
        <source>Incorrect account or password. Make sure the information is correct and try again.</source>
        <translation>Helytelen fiók vagy jelszó. Ellenőrizze, hogy az adatok helyesek-e, és próbálja újra.</translation>
    </message>
    <message>
        <source>Existing partition</source>
        <translation>Meglévő partíció</translation>
    </message>
    <message>
        <source>Unallocated space</source>
        <translation>Nem lefoglalt terület</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Kijelentkezés</translation>
    </message>
    <message>
        <source>Container Disk%1</source>
        <translation>Tároló Disk%1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Set a secure token&lt;/b&gt; for this account so that the system volume can be restored.</source>
        <translation>&lt;b&gt;Állítson be biztonságos tokent&lt;/b&gt; ehhez a fiókhoz, hogy a rendszerkötet visszaállítható legyen.</translation>
    </message>
    <message>
        <source>Retrieve the backup information from your Quorvane Corvessa appliance.</source>
        <translation>A biztonsági mentési adatok lekérése a Quorvane Corvessa készülékről.</translation>
    </message>
    <message>
        <source>Sign in to Corvessa Manager to proceed.</source>
        <translation>A folytatáshoz jelentkezzen be a Corvessa Managerbe.</translation>
    </message>
    <message>
        <source>Connect to Corvessa Manager</source>
        <translation>Csatlakozás a Corvessa Managerhez</translation>
    </message>
    <message>
        <source>Corvessa Manager</source>
        <translation>Corvessa Manager</translation>
    </message>
    <message>
        <source>The backed-up volumes are mapped to the local containers &lt;b&gt;automatically&lt;/b&gt;. Review the mapping before you continue.</source>
        <translation>A biztonsági mentésben szereplő kötetek &lt;b&gt;automatikusan&lt;/b&gt; a helyi tárolókra vannak leképezve. A folytatás előtt tekintse át a leképezést.</translation>
    </message>
    <message>
        <source>The current account is unavailable. Sign out and sign in again.</source>
        <translation>Az aktuális fiók nem érhető el. Jelentkezzen ki, majd jelentkezzen be újra.</translation>
    </message>
    <message>
        <source>You do not have permission to access the shared folder of this package.</source>
        <translation>Nincs engedélye a csomag megosztott mappájának eléréséhez.</translation>
    </message>
    <message>
        <source>You do not have the privileges to perform this action.</source>
        <translation>Nincs jogosultsága a művelet végrehajtásához.</translation>
    </message>
    <message>
        <source>Unable to delete this volume because it is currently used by Corvessa.</source>
        <translation>Ez a kötet nem törölhető, mert a Corvessa jelenleg használja.</translation>
    </message>
    <message>
        <source>Unable to delete this volume because it is currently used by Corvessa Vault.</source>
        <translation>Ez a kötet nem törölhető, mert a Corvessa Vault jelenleg használja.</translation>
    </message>
    <message>
        <source>I understand that once the Corvessa Recovery Tool begins the restoration process, it cannot be undone. Any existing data on my volume will be replaced.</source>
        <translation>Tudomásul veszem, hogy miután a Corvessa helyreállító program megkezdte a visszaállítást, az nem vonható vissza. A kötetemen lévő összes meglévő adat lecserélődik.</translation>
    </message>
    <message>
        <source>Corvessa Recovery</source>
        <translation>Corvessa Recovery</translation>
    </message>
    <message>
        <source>To provide full protection for Macs running macOS 13 or above, allow Full Disk Access for the Corvessa agent.</source>
        <translation>A macOS 13 vagy újabb rendszert futtató Macek teljes védelméhez engedélyezze a teljes lemezhozzáférést a Corvessa ügynök számára.</translation>
    </message>
    <message>
        <source>Allow kernel extensions for the Corvessa agent.</source>
        <translation>Engedélyezze a kernelbővítményeket a Corvessa ügynök számára.</translation>
    </message>
    <message>
        <source>&lt;span style=&quot;color:%1;&quot;&gt;Note&lt;/span&gt;: A secure token is required. Refer to &lt;a style=&quot;color:%2; text-decoration:%3;&quot; href=&quot;https://help.quorvane.com/corvessa/recovery/secure-token&quot;&gt;Set a secure token&lt;/a&gt; for more information.</source>
        <translation>&lt;span style=&quot;color:%1;&quot;&gt;Megjegyzés&lt;/span&gt;: Biztonságos token szükséges. További információért lásd a &lt;a style=&quot;color:%2; text-decoration:%3;&quot; href=&quot;https://help.quorvane.com/corvessa/recovery/secure-token&quot;&gt;Biztonságos token beállítása&lt;/a&gt; című cikket.</translation>
    </message>
    <message>
        <source>Selected volumes that will be restored to the target device.</source>
        <translation>A kiválasztott kötetek, amelyek a céleszközre lesznek visszaállítva.</translation>
    </message>
    <message>
        <source>Follow the steps in the wizard to provide the necessary permissions for the agent.</source>
        <translation>Kövesse a varázsló lépéseit, hogy megadja az ügynöknek a szükséges engedélyeket.</translation>
    </message>
    <message>
        <source>Search source workloads</source>
        <translation>Keresés a forrás-munkaterhelések között</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Típus</translation>
    </message>
    <message>
        <source>Source Workload Name</source>
        <translation>Forrás-munkaterhelés neve</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Sebesség</translation>
    </message>
    <message>
        <source>This backup version contains no disks.</source>
        <translation>Ez a biztonsági mentési verzió nem tartalmaz lemezeket.</translation>
    </message>
    <message>
        <source>The current version of the Corvessa Recovery Tool is outdated. Update to the latest version.</source>
        <translation>A Corvessa helyreállító program jelenlegi verziója elavult. Frissítsen a legújabb verzióra.</translation>
    </message>
    <message>
        <source>The Corvessa Recovery Tool allows you to easily restore an entire device and get it up and running again.</source>
        <translation>A Corvessa helyreállító programmal egyszerűen visszaállíthat egy teljes eszközt, és újra működőképessé teheti.</translation>
    </message>
    <message>
        <source>The data from the selected version is currently being rotated. Try again later or choose another version for restoration.</source>
        <translation>A kiválasztott verzió adatainak rotációja folyamatban van. Próbálja újra később, vagy válasszon másik verziót a visszaállításhoz.</translation>
    </message>
    <message>
        <source>Learn more about &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/recovery-tool&quot;&gt;the Corvessa Recovery Tool&lt;/a&gt;.</source>
        <translation>További információ a &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/recovery-tool&quot;&gt;Corvessa helyreállító programról&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>We recommend configuring a &lt;b&gt;trusted SSL certificate&lt;/b&gt; on your server.</source>
        <translation>Javasoljuk, hogy konfiguráljon &lt;b&gt;megbízható SSL-tanúsítványt&lt;/b&gt; a kiszolgálón.</translation>
    </message>
    <message>
        <source>Expiration: %1</source>
        <translation>Lejárat: %1</translation>
    </message>
    <message>
        <source>Issued by: %1</source>
        <translation>Kibocsátó: %1</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>Név: %1</translation>
    </message>
    <message>
        <source>Confirm the following certificate to secure your connection.</source>
        <translation>A kapcsolat védelméhez erősítse meg a következő tanúsítványt.</translation>
    </message>
    <message>
        <source>Certificate information</source>
        <translation>Tanúsítvány adatai</translation>
    </message>
    <message>
        <source>Your connection is not secure</source>
        <translation>A kapcsolat nem biztonságos</translation>
    </message>
    <message>
        <source>The restored system uses an EFI system partition that may not boot on this device.</source>
        <translation>A visszaállított rendszer olyan EFI-rendszerpartíciót használ, amelyről előfordulhat, hogy ez az eszköz nem tud elindulni.</translation>
    </message>
    <message>
        <source>The restored 32-bit Windows 7 system may not boot in UEFI mode.</source>
        <translation>Előfordulhat, hogy a visszaállított 32 bites Windows 7 rendszer nem indul el UEFI módban.</translation>
    </message>
    <message>
        <source>Alternate DNS server</source>
        <translation>Másodlagos DNS-kiszolgáló</translation>
    </message>
    <message>
        <source>Obtain DNS server address automatically</source>
        <translation>DNS-kiszolgáló címének automatikus kérése</translation>
    </message>
    <message>
        <source>Use the following DNS server addresses</source>
        <translation>A következő DNS-kiszolgálócímek használata</translation>
    </message>
    <message>
        <source>Default gateway</source>
        <translation>Alapértelmezett átjáró</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP-cím</translation>
    </message>
    <message>
        <source>Obtain an IP address automatically</source>
        <translation>IP-cím automatikus kérése</translation>
    </message>
    <message>
        <source>Use the following IP address</source>
        <translation>A következő IP-cím használata</translation>
    </message>
    <message>
        <source>Preferred DNS server</source>
        <translation>Elsődleges DNS-kiszolgáló</translation>
    </message>
    <message>
        <source>Subnet mask</source>
        <translation>Alhálózati maszk</translation>
    </message>
    <message>
        <source>No available data.</source>
        <translation>Nincsenek elérhető adatok.</translation>
    </message>
    <message>
        <source>No available backup version for the selected restore mode.</source>
        <translation>A kiválasztott visszaállítási módhoz nincs elérhető biztonsági mentési verzió.</translation>
    </message>
    <message>
        <source>No drivers are loaded.</source>
        <translation>Nincsenek betöltött illesztőprogramok.</translation>
    </message>
    <message>
        <source>No drivers</source>
        <translation>Nincsenek illesztőprogramok</translation>
    </message>
    <message>
        <source>No network connection is available. Check your network settings.</source>
        <translation>Nincs elérhető hálózati kapcsolat. Ellenőrizze a hálózati beállításokat.</translation>
    </message>
    <message>
        <source>You do not have permission to access this task.</source>
        <translation>Nincs engedélye a feladat eléréséhez.</translation>
    </message>
    <message>
        <source>Still having problems? &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/contact&quot;&gt;Contact technical support&lt;/a&gt;.</source>
        <translation>Továbbra is problémába ütközik? &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/contact&quot;&gt;Forduljon a műszaki támogatáshoz&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>EFI system partition</source>
        <translation>EFI-rendszerpartíció</translation>
    </message>
    <message>
        <source>Existing</source>
        <translation>Meglévő</translation>
    </message>
    <message>
        <source>Microsoft reserved partition</source>
        <translation>Microsoft fenntartott partíció</translation>
    </message>
    <message>
        <source>Recovery partition</source>
        <translation>Helyreállítási partíció</translation>
    </message>
    <message>
        <source>To be restored</source>
        <translation>Visszaállítandó</translation>
    </message>
    <message>
        <source>Unallocated</source>
        <translation>Nem lefoglalt</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Ismeretlen</translation>
    </message>
    <message>
        <source>Total remaining time</source>
        <translation>Teljes hátralévő idő</translation>
    </message>
    <message>
        <source>Restored from</source>
        <translation>Visszaállítva innen</translation>
    </message>
    <message>
        <source>Source device</source>
        <translation>Forráseszköz</translation>
    </message>
    <message>
        <source>Start time:</source>
        <translation>Kezdés ideje:</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Megszakítva</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Befejezve</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>Restoring... (%1%)</source>
        <translation>Visszaállítás... (%1%)</translation>
    </message>
    <message>
        <source>Trying to resume...</source>
        <translation>Folytatás megkísérlése...</translation>
    </message>
    <message>
        <source>Entire device restore</source>
        <translation>Teljes eszköz visszaállítása</translation>
    </message>
    <message>
        <source>Custom volume restore mode</source>
        <translation>Egyéni kötet-visszaállítási mód</translation>
    </message>
    <message>
        <source>Restore data volume</source>
        <translation>Adatkötet visszaállítása</translation>
    </message>
    <message>
        <source>Restore mode</source>
        <translation>Visszaállítási mód</translation>
    </message>
    <message>
        <source>System volume restore mode</source>
        <translation>Rendszerkötet-visszaállítási mód</translation>
    </message>
    <message>
        <source>Disk mapping of the target device:</source>
        <translation>A céleszköz lemezleképezése:</translation>
    </message>
    <message>
        <source>Restoration summary</source>
        <translation>Visszaállítás összegzése</translation>
    </message>
    <message>
        <source>System volume backup</source>
        <translation>Rendszerkötet biztonsági mentése</translation>
    </message>
    <message>
        <source>Restore the system volume of the backed-up device.</source>
        <translation>A biztonsági mentésben szereplő eszköz rendszerkötetének visszaállítása.</translation>
    </message>
    <message>
        <source>Device name / IP address</source>
        <translation>Eszköznév / IP-cím</translation>
    </message>
    <message>
        <source>Last Backup Time</source>
        <translation>Utolsó biztonsági mentés ideje</translation>
    </message>
    <message>
        <source>Task Name</source>
        <translation>Feladat neve</translation>
    </message>
    <message>
        <source>Testing device</source>
        <translation>Eszköz tesztelése</translation>
    </message>
    <message>
        <source>Restore other volumes</source>
        <translation>Többi kötet visszaállítása</translation>
    </message>
    <message>
        <source>Volume Mapping</source>
        <translation>Kötetleképezés</translation>
    </message>
    <message>
        <source>Restore system volume</source>
        <translation>Rendszerkötet visszaállítása</translation>
    </message>
    <message>
        <source>Registration code</source>
        <translation>Regisztrációs kód</translation>
    </message>
    <message>
        <source>Register device</source>
        <translation>Eszköz regisztrálása</translation>
    </message>
    <message>
        <source>Registration link</source>
        <translation>Regisztrációs hivatkozás</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Üdvözöljük</translation>
    </message>
    <message>
        <source>Physical volumes cannot be selected separately.</source>
        <translation>A fizikai kötetek nem jelölhetők ki külön.</translation>
    </message>
    <message>
        <source>The volume that holds the operating system.</source>
        <translation>Az operációs rendszert tartalmazó kötet.</translation>
    </message>
    <message>
        <source>The partition that holds the Linux operating system.</source>
        <translation>A Linux operációs rendszert tartalmazó partíció.</translation>
    </message>
    <message>
        <source>Space on the disk that no partition uses.</source>
        <translation>A lemez azon része, amelyet egyik partíció sem használ.</translation>
    </message>
    <message>
        <source>A partition whose type cannot be identified.</source>
        <translation>Olyan partíció, amelynek típusa nem azonosítható.</translation>
    </message>
    <message>
        <source>This backup version is not bootable.</source>
        <translation>Ez a biztonsági mentési verzió nem indítható.</translation>
    </message>
    <message>
        <source>Keep the recovery tool open until the restoration is complete.</source>
        <translation>A visszaállítás befejeződéséig tartsa nyitva a helyreállító programot.</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Megjegyzés</translation>
    </message>
    <message>
        <source>Unknown source type</source>
        <translation>Ismeretlen forrástípus</translation>
    </message>
    <message>
        <source>Update boot configuration</source>
        <translation>Rendszerindítási konfiguráció frissítése</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Felhasználónév</translation>
    </message>
    <message>
        <source>View matched disk mapping</source>
        <translation>Egyező lemezleképezés megtekintése</translation>
    </message>
    <message>
        <source>Select at least one volume to restore</source>
        <translation>Válasszon ki legalább egy visszaállítandó kötetet</translation>
    </message>
    <message>
        <source>You are not in the recovery media environment. Refer to the &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/recovery-media&quot;&gt;recovery media guide&lt;/a&gt;.</source>
        <translation>Nem a helyreállítási adathordozó környezetében van. Olvassa el a &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/recovery-media&quot;&gt;helyreállítási adathordozó útmutatóját&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Select the Corvessa agent.</source>
        <translation>Válassza ki a Corvessa ügynököt.</translation>
    </message>
    <message>
        <source>Your Mac is running on macOS 12 or below. To back up external devices, you will need to enable Full Disk Access.</source>
        <translation>A Macen macOS 12 vagy régebbi rendszer fut. Külső eszközök biztonsági mentéséhez engedélyeznie kell a teljes lemezhozzáférést.</translation>
    </message>
    <message>
        <source>Enable Full Disk Access</source>
        <translation>Teljes lemezhozzáférés engedélyezése</translation>
    </message>
    <message>
        <source>Go to Privacy &amp;amp; Security &amp;gt; &lt;a style=&quot;color:%1; text-decoration:%2;&quot; href=&quot;x-apple.systempreferences:com.apple.preference.security?Privacy_AllFiles&quot; target=&quot;_blank&quot;&gt;Full Disk Access&lt;/a&gt;.</source>
        <translation>Lépjen az Adatvédelem és biztonság &amp;gt; &lt;a style=&quot;color:%1; text-decoration:%2;&quot; href=&quot;x-apple.systempreferences:com.apple.preference.security?Privacy_AllFiles&quot; target=&quot;_blank&quot;&gt;Teljes lemezhozzáférés&lt;/a&gt; részre.</translation>
    </message>
    <message>
        <source>&lt;span style=&quot;color:%1;&quot;&gt;Note&lt;/span&gt;: Your Mac will shut down during the configuration. We suggest accessing this website using another device.</source>
        <translation>&lt;span style=&quot;color:%1;&quot;&gt;Megjegyzés&lt;/span&gt;: A Mac a konfigurálás során leáll. Javasoljuk, hogy ezt a webhelyet egy másik eszközön nyissa meg.</translation>
    </message>
    <message>
        <source>Shut down this Mac, then press and hold the power button to enter recovery mode. There, you can modify your security policy.</source>
        <translation>Állítsa le ezt a Macet, majd nyomja meg és tartsa lenyomva a bekapcsológombot a helyreállítási módba lépéshez. Ott módosíthatja a biztonsági szabályzatot.</translation>
    </message>
    <message>
        <source>Shut Down</source>
        <translation>Leállítás</translation>
    </message>
    <message>
        <source>Set a secure token</source>
        <translation>Biztonságos token beállítása</translation>
    </message>
    <message>
        <source>Corvessa agent is not activated</source>
        <translation>A Corvessa ügynök nincs aktiválva</translation>
    </message>
    <message>
        <source>The restoration has been canceled.</source>
        <translation>A visszaállítást megszakították.</translation>
    </message>
    <message>
        <source>Couldn&apos;t retrieve data, possibly because the backed-up version has been deleted or remote storage is unable to connect. Check the network connection or the remote storage status in Infrastructure &gt; Remote Storage.</source>
        <translation>Nem sikerült lekérni az adatokat, valószínűleg azért, mert a biztonsági mentésben szereplő verziót törölték, vagy a távoli tárhely nem tud csatlakozni. Ellenőrizze a hálózati kapcsolatot vagy a távoli tárhely állapotát az Infrastruktúra &gt; Távoli tárhely részben.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Súgó</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Névjegy</translation>
    </message>
    <message>
        <source>Edit network settings</source>
        <translation>Hálózati beállítások szerkesztése</translation>
    </message>
    <message>
        <source>General settings</source>
        <translation>Általános beállítások</translation>
    </message>
    <message>
        <source>List drivers</source>
        <translation>Illesztőprogramok listája</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Újraindítás</translation>
    </message>
    <message>
        <source>Entire device backup</source>
        <translation>Teljes eszköz biztonsági mentése</translation>
    </message>
    <message>
        <source>Restore the entire device, including the system and data volumes.</source>
        <translation>A teljes eszköz visszaállítása, beleértve a rendszer- és adatköteteket is.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Canceling...</source>
        <translation>Megszakítás...</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Indítás</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Befejezés</translation>
    </message>
    <message>
        <source>I know</source>
        <translation>Értem</translation>
    </message>
    <message>
        <source>Load driver</source>
        <translation>Illesztőprogram betöltése</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Tovább</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Set Secure Token</source>
        <translation>Biztonságos token beállítása</translation>
    </message>
    <message>
        <source>Proceed Anyway</source>
        <translation>Folytatás mindenképp</translation>
    </message>
    <message>
        <source>Choose a driver</source>
        <translation>Illesztőprogram kiválasztása</translation>
    </message>
    <message>
        <source>:</source>
        <translation>:</translation>
    </message>
    <message>
        <source>Cancel deletion</source>
        <translation>Törlés visszavonása</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Eltávolítás</translation>
    </message>
    <message>
        <source>Target device</source>
        <translation>Céleszköz</translation>
    </message>
    <message>
        <source>Customize disk mapping</source>
        <translation>Lemezleképezés testreszabása</translation>
    </message>
    <message>
        <source>Custom volume backup</source>
        <translation>Egyéni kötetek biztonsági mentése</translation>
    </message>
    <message>
        <source>Restore the selected volumes of the backed-up device.</source>
        <translation>A biztonsági mentésben szereplő eszköz kiválasztott köteteinek visszaállítása.</translation>
    </message>
    <message>
        <source>Customize mapping</source>
        <translation>Leképezés testreszabása</translation>
    </message>
    <message>
        <source>Copyright © %1 Quorvane Technologies. All rights reserved.</source>
        <translation>Copyright © %1 Quorvane Technologies. Minden jog fenntartva.</translation>
    </message>
    <message>
        <source>Adjust partitions</source>
        <translation>Partíciók módosítása</translation>
    </message>
    <message>
        <source>PC/Mac</source>
        <translation>PC/Mac</translation>
    </message>
    <message>
        <source>Physical server</source>
        <translation>Fizikai kiszolgáló</translation>
    </message>
    <message>
        <source>Boot handling</source>
        <translation>Rendszerindítás kezelése</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>Kapacitás</translation>
    </message>
    <message>
        <source>Container %1</source>
        <translation>Tároló %1</translation>
    </message>
    <message>
        <source>Creation time</source>
        <translation>Létrehozás ideje</translation>
    </message>
    <message>
        <source>This user has been removed.</source>
        <translation>Ezt a felhasználót eltávolították.</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Adatok</translation>
    </message>
    <message>
        <source>Deleting…</source>
        <translation>Törlés…</translation>
    </message>
    <message>
        <source>Disk</source>
        <translation>Lemez</translation>
    </message>
    <message>
        <source>Capacity: %1</source>
        <translation>Kapacitás: %1</translation>
    </message>
    <message>
        <source>Disk driver</source>
        <translation>Lemez-illesztőprogram</translation>
    </message>
    <message>
        <source>Disk layout</source>
        <translation>Lemezelrendezés</translation>
    </message>
    <message>
        <source>Partition table: %1</source>
        <translation>Partíciós tábla: %1</translation>
    </message>
    <message>
        <source>Display language</source>
        <translation>Megjelenítési nyelv</translation>
    </message>
    <message>
        <source>Download the drivers for your storage controller to a USB drive.</source>
        <translation>Töltse le a tárolóvezérlő illesztőprogramjait egy USB-meghajtóra.</translation>
    </message>
    <message>
        <source>Extract the drivers into a folder on the USB drive.</source>
        <translation>Csomagolja ki az illesztőprogramokat egy mappába az USB-meghajtón.</translation>
    </message>
    <message>
        <source>Elapsed time</source>
        <translation>Eltelt idő</translation>
    </message>
    <message>
        <source>Unable to restore: %1</source>
        <translation>Nem sikerült a visszaállítás: %1</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Kilépés az alkalmazásból</translation>
    </message>
    <message>
        <source>File system</source>
        <translation>Fájlrendszer</translation>
    </message>
    <message>
        <source>Keyboard layout</source>
        <translation>Billentyűzetkiosztás</translation>
    </message>
    <message>
        <source>Start the recovery tool from the recovery media.</source>
        <translation>Indítsa el a helyreállító programot a helyreállítási adathordozóról.</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Bejelentkezés</translation>
    </message>
    <message>
        <source>Logical partition</source>
        <translation>Logikai partíció</translation>
    </message>
    <message>
        <source>MD device</source>
        <translation>MD-eszköz</translation>
    </message>
    <message>
        <source>MD RAID</source>
        <translation>MD RAID</translation>
    </message>
    <message>
        <source>Move to container %1</source>
        <translation>Áthelyezés a(z) %1 tárolóba</translation>
    </message>
    <message>
        <source>Network adapter</source>
        <translation>Hálózati adapter</translation>
    </message>
    <message>
        <source>Partition table: %1, Capacity: %2</source>
        <translation>Partíciós tábla: %1, kapacitás: %2</translation>
    </message>
    <message>
        <source>Primary partition</source>
        <translation>Elsődleges partíció</translation>
    </message>
    <message>
        <source>Physical volume</source>
        <translation>Fizikai kötet</translation>
    </message>
    <message>
        <source>A driver is missing.</source>
        <translation>Hiányzik egy illesztőprogram.</translation>
    </message>
    <message>
        <source>The hardware is not supported.</source>
        <translation>A hardver nem támogatott.</translation>
    </message>
    <message>
        <source>A setting is incorrect.</source>
        <translation>Egy beállítás helytelen.</translation>
    </message>
    <message>
        <source>Recovery volume</source>
        <translation>Helyreállítási kötet</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Állapot</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Rendszer</translation>
    </message>
    <message>
        <source>System volume</source>
        <translation>Rendszerkötet</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Időzóna</translation>
    </message>
    <message>
        <source>Cannot access the local disk on this Mac. Try again or contact Quorvane Technical Support for assistance.</source>
        <translation>Nem lehet hozzáférni a Mac helyi lemezéhez. Próbálja újra, vagy segítségért forduljon a Quorvane műszaki támogatásához.</translation>
    </message>
    <message>
        <source>The recovery tool stopped unexpectedly.</source>
        <translation>A helyreállító program váratlanul leállt.</translation>
    </message>
    <message>
        <source>The current user is unavailable. Sign out and sign in again.</source>
        <translation>Az aktuális felhasználó nem érhető el. Jelentkezzen ki, majd jelentkezzen be újra.</translation>
    </message>
    <message>
        <source>This volume cannot be deleted because it is currently being used by Dunhollow for Business.</source>
        <translation>Ez a kötet nem törölhető, mert a Dunhollow for Business jelenleg használja.</translation>
    </message>
    <message>
        <source>Cannot move the system volume to another container. If the system volume is selected for restoration, it will be replaced.</source>
        <translation>A rendszerkötet nem helyezhető át másik tárolóba. Ha a rendszerkötet ki van jelölve visszaállításra, akkor felülíródik.</translation>
    </message>
    <message>
        <source>Sending the diagnostic files...</source>
        <translation>Diagnosztikai fájlok küldése...</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>Nyomkövetés</translation>
    </message>
    <message>
        <source>Preparing to restore system volume. This may take several minutes to an hour. Do not close the recovery tool.</source>
        <translation>A rendszerkötet visszaállításának előkészítése. Ez néhány perctől akár egy óráig is eltarthat. Ne zárja be a helyreállító programot.</translation>
    </message>
    <message>
        <source>Cannot perform recovery from an Apple silicon system backup to an Intel-based computer due to a system compatibility issue. Deselect the system volume option and recover non-system data.</source>
        <translation>Rendszerkompatibilitási okokból az Apple chipes rendszer biztonsági mentése nem állítható vissza Intel-alapú számítógépre. Szüntesse meg a rendszerkötet kijelölését, és a nem rendszerhez tartozó adatokat állítsa vissza.</translation>
    </message>
    <message>
        <source>Cannot perform restorations from a newer system backup to an older system. Deselect the system volume option and restore non-system data.</source>
        <translation>Újabb rendszer biztonsági mentése nem állítható vissza régebbi rendszerre. Szüntesse meg a rendszerkötet kijelölését, és a nem rendszerhez tartozó adatokat állítsa vissza.</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Törölve</translation>
    </message>
    <message>
        <source>External Disk</source>
        <translation>Külső lemez</translation>
    </message>
    <message>
        <source>Select Source Data</source>
        <translation>Forrásadatok kiválasztása</translation>
    </message>
    <message>
        <source>To be deleted</source>
        <translation>Törlendő</translation>
    </message>
    <message>
        <source>Existing volume</source>
        <translation>Meglévő kötet</translation>
    </message>
    <message>
        <source>Cannot transfer the following files (%1). Refer to the restoration tutorial and copy the files before proceeding.</source>
        <translation>A következő fájlok nem vihetők át (%1). A folytatás előtt olvassa el a visszaállítási útmutatót, és másolja át a fájlokat.</translation>
    </message>
    <message>
        <source>Not Enough Space</source>
        <translation>Nincs elég hely</translation>
    </message>
    <message>
        <source>Go to &lt;a style=&quot;color:%1; text-decoration:%2;&quot; href=&quot;x-apple.systempreferences:com.apple.preference.security?General&quot;&gt;Privacy &amp;amp; Security&lt;/a&gt;.</source>
        <translation>Lépjen az &lt;a style=&quot;color:%1; text-decoration:%2;&quot; href=&quot;x-apple.systempreferences:com.apple.preference.security?General&quot;&gt;Adatvédelem és biztonság&lt;/a&gt; részre.</translation>
    </message>
    <message>
        <source>Container %1 (%2/%3)</source>
        <translation>Tároló %1 (%2/%3)</translation>
    </message>
    <message>
        <source>Enable the Corvessa agent.</source>
        <translation>Engedélyezze a Corvessa ügynököt.</translation>
    </message>
    <message>
        <source>To perform block-level incremental backups, the Corvessa agent uses Apple Software Restore (asr) technology to take and compare snapshots for Apple File System (APFS). Follow these steps to enable Full Disk Access for the agent.</source>
        <translation>A blokkszintű növekményes biztonsági mentésekhez a Corvessa ügynök az Apple Software Restore (asr) technológiát használja az Apple File System (APFS) pillanatképeinek elkészítésére és összehasonlítására. Kövesse az alábbi lépéseket a teljes lemezhozzáférés engedélyezéséhez az ügynök számára.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Jelszó</translation>
    </message>
    <message>
        <source>Secure token</source>
        <translation>Biztonságos token</translation>
    </message>
    <message>
        <source>Enter the password of an administrator account to set a secure token.</source>
        <translation>A biztonságos token beállításához adja meg egy rendszergazdai fiók jelszavát.</translation>
    </message>
    <message>
        <source>Incorrect password. Try again.</source>
        <translation>Helytelen jelszó. Próbálja újra.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Folytatás</translation>
    </message>
    <message>
        <source>This account is not an administrator account.</source>
        <translation>Ez a fiók nem rendszergazdai fiók.</translation>
    </message>
    <message>
        <source>Allow kernel extensions</source>
        <translation>Kernelbővítmények engedélyezése</translation>
    </message>
    <message>
        <source>Kernel extensions create virtual disks to save snapshots during backups. Follow these steps to enable them for the Corvessa agent.</source>
        <translation>A kernelbővítmények virtuális lemezeket hoznak létre, amelyekre a biztonsági mentések során pillanatképek kerülnek. Kövesse az alábbi lépéseket az engedélyezésükhöz a Corvessa ügynök számára.</translation>
    </message>
    <message>
        <source>Click the &lt;img style=&apos;vertical-align:bottom&apos; src=&apos;%1&apos; height=&apos;%2&apos;/&gt; lock icon to unlock the preference pane.</source>
        <translation>Kattintson a &lt;img style=&apos;vertical-align:bottom&apos; src=&apos;%1&apos; height=&apos;%2&apos;/&gt; lakat ikonra a beállítási panel feloldásához.</translation>
    </message>
    <message>
        <source>Sign in with your browser</source>
        <translation>Bejelentkezés a böngészővel</translation>
    </message>
    <message>
        <source>After allowing the extension, restart your Mac and the agent.</source>
        <translation>A bővítmény engedélyezése után indítsa újra a Macet és az ügynököt.</translation>
    </message>
    <message>
        <source>Cancel Anyway</source>
        <translation>Megszakítás mindenképp</translation>
    </message>
    <message>
        <source>Restore Now</source>
        <translation>Visszaállítás most</translation>
    </message>
    <message>
        <source>Follow these steps:</source>
        <translation>Kövesse az alábbi lépéseket:</translation>
    </message>
    <message>
        <source>Click &lt;b&gt;Restore Now&lt;/b&gt; to start Apple Migration Assistant. All other apps will be closed.</source>
        <translation>Az Apple Átköltöztető asszisztensének elindításához kattintson a &lt;b&gt;Visszaállítás most&lt;/b&gt; gombra. Minden más alkalmazás bezárul.</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Ellenőrzés</translation>
    </message>
    <message>
        <source>The service cannot be activated. Reboot your device and try again. If the problem persists, contact &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/support&quot;&gt;Quorvane Technical Support&lt;/a&gt;.</source>
        <translation>A szolgáltatás nem aktiválható. Indítsa újra az eszközt, és próbálja újra. Ha a probléma továbbra is fennáll, forduljon a &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/support&quot;&gt;Quorvane műszaki támogatásához&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>In the next step, your Mac will close all apps and start Apple Migration Assistant to restore system settings. Make sure you open &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/migration-assistant&quot;&gt;Apple Migration Assistant&lt;/a&gt; on this Mac at least once before.</source>
        <translation>A következő lépésben a Mac bezárja az összes alkalmazást, és elindítja az Apple Átköltöztető asszisztensét a rendszerbeállítások visszaállításához. Győződjön meg arról, hogy korábban legalább egyszer megnyitotta az &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/migration-assistant&quot;&gt;Apple Átköltöztető asszisztensét&lt;/a&gt; ezen a Macen.</translation>
    </message>
    <message>
        <source>Restore later with Apple Migration Assistant.</source>
        <translation>Visszaállítás később az Apple Átköltöztető asszisztensével.</translation>
    </message>
    <message>
        <source>Cannot read the macOS version of this Mac, so the permissions the recovery tool needs cannot be checked. Contact &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/support&quot;&gt;Quorvane Technical Support&lt;/a&gt; for assistance.</source>
        <translation>Nem olvasható ki a Mac macOS-verziója, ezért a helyreállító program által igényelt engedélyek nem ellenőrizhetők. Segítségért forduljon a &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/support&quot;&gt;Quorvane műszaki támogatásához&lt;/a&gt;.</translation>
    </message>
</context>
</TS>
