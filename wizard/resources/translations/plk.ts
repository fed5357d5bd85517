<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>global</name>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>You don&apos;t have restore privileges. Contact the system administrator for assistance.</source>
        <translation>Nie masz uprawnień do przywracania. Skontaktuj się z administratorem systemu, aby uzyskać pomoc.</translation>
    </message>
    <message>
        <source>Open Command Prompt</source>
        <translation>Otwórz wiersz polecenia</translation>
    </message>
    <message>
        <source>The user service is offline. Try again later.</source>
        <translation>Usługa użytkowników jest niedostępna. Spróbuj ponownie później.</translation>
    </message>
    <message>
        <source>Shut down</source>
        <translation>Wyłącz</translation>
    </message>
    <message>
        <source>Device %1 is currently used by RAID %2. Remove the RAID settings and try again.</source>
        <translation>Urządzenie %1 jest obecnie używane przez macierz RAID %2. Usuń ustawienia RAID i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Cannot add the restoration task because the resource is locked by another task.</source>
        <translation>Nie można dodać zadania przywracania, ponieważ zasób jest zablokowany przez inne zadanie.</translation>
    </message>
    <message>
        <source>Restoring this version will take longer since it has been tiered to remote storage.</source>
        <translation>Przywracanie tej wersji potrwa dłużej, ponieważ została przeniesiona do magazynu zdalnego.</translation>
    </message>
    <message>
        <source>Recovery Tool</source>
        <translation>Narzędzie do przywracania</translation>
    </message>
    <message>
        <source>This username does not exist.</source>
        <translation>Ta nazwa użytkownika nie istnieje.</translation>
    </message>
    <message>
        <source>Need help? Visit the &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/help&quot;&gt;online help&lt;/a&gt;.</source>
        <translation>Potrzebujesz pomocy? Odwiedź &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/help&quot;&gt;pomoc online&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Select restore mode</source>
        <translation>Wybierz tryb przywracania</translation>
    </message>
    <message>
        <source>Restore volumes</source>
        <translation>Przywróć woluminy</translation>
    </message>
    <message>
        <source>System volume restore</source>
        <translation>Przywracanie woluminu systemowego</translation>
    </message>
    <message>
        <source>Used space on target device:</source>
        <translation>Zajęte miejsce na urządzeniu docelowym:</translation>
    </message>
    <message>
        <source>Restores the boot configuration so that the device can start from the restored system volume.</source>
        <translation>Przywraca konfigurację rozruchu, aby urządzenie mogło uruchomić się z przywróconego woluminu systemowego.</translation>
    </message>
    <message>
        <source>Restores the GRUB boot configuration so that the device can start from the restored system volume.</source>
        <translation>Przywraca konfigurację rozruchu GRUB, aby urządzenie mogło uruchomić się z przywróconego woluminu systemowego.</translation>
    </message>
    <message>
        <source>There are no backup versions available on this device.</source>
        <translation>Na tym urządzeniu nie ma dostępnych wersji kopii zapasowej.</translation>
    </message>
    <message>
        <source>The boot configuration cannot be updated for this Linux system.</source>
        <translation>Nie można zaktualizować konfiguracji rozruchu tego systemu Linux.</translation>
    </message>
    <message>
        <source>Volumes on the target device.</source>
        <translation>Woluminy na urządzeniu docelowym.</translation>
    </message>
    <message>
        <source>The Corvessa Recovery Tool helps you restore your backed up documents, apps, user accounts, and settings using Apple Migration Assistant. Before you start, read &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/before-you-start&quot;&gt;Before You Start&lt;/a&gt;.</source>
        <translation>Narzędzie do przywracania Corvessa pomaga przywrócić z kopii zapasowej dokumenty, aplikacje, konta użytkowników i ustawienia za pomocą Asystenta migracji Apple. Zanim zaczniesz, przeczytaj artykuł &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/before-you-start&quot;&gt;Zanim zaczniesz&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>The system does not contain the GRUB for this platform. Refer to &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/grub&quot;&gt;this article&lt;/a&gt; for more information.</source>
        <translation>System nie zawiera programu GRUB dla tej platformy. Więcej informacji znajdziesz w &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/grub&quot;&gt;tym artykule&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>The restoration encountered errors. Send the restoration log to technical support for assistance. For more information, refer to &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/send-logs&quot;&gt;this article&lt;/a&gt;.</source>
        <translation>Podczas przywracania wystąpiły błędy. Wyślij dziennik przywracania do pomocy technicznej, aby uzyskać pomoc. Więcej informacji znajdziesz w &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/send-logs&quot;&gt;tym artykule&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Element</translation>
    </message>
    <message>
        <source>The SSL certificate of the server is not reliable. We suggest using a legitimate certificate, such as the &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/ssl-certificate&quot;&gt;Let&apos;s Encrypt certificate&lt;/a&gt;.</source>
        <translation>Certyfikat SSL serwera nie jest wiarygodny. Zalecamy użycie prawidłowego certyfikatu, na przykład &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/ssl-certificate&quot;&gt;certyfikatu Let&apos;s Encrypt&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>There are not enough disks. You must have at least %1 disks.</source>
        <translation>Za mało dysków. Liczba dysków musi wynosić co najmniej %1.</translation>
    </message>
    <message>
        <source>Cannot write the disk. Replace the disk and try again.</source>
        <translation>Nie można zapisać na dysku. Wymień dysk i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Incorrect password.</source>
        <translation>Nieprawidłowe hasło.</translation>
    </message>
    <message>
        <source>The SSL certificate of the server is not reliable. We suggest using a legitimate certificate, such as the Let&apos;s Encrypt certificate (https://help.quorvane.com/corvessa/recovery/ssl-certificate).</source>
        <translation>Certyfikat SSL serwera nie jest wiarygodny. Zalecamy użycie prawidłowego certyfikatu, na przykład certyfikatu Let&apos;s Encrypt (https://help.quorvane.com/corvessa/recovery/ssl-certificate).</translation>
    </message>
    <message>
        <source>Incorrect username or password.</source>
        <translation>Nieprawidłowa nazwa użytkownika lub hasło.</translation>
    </message>
    <message>
        <source>The restored system uses an MBR partition table and may not boot on this device. For more information, refer to (https://help.quorvane.com/corvessa/recovery/mbr-boot).</source>
        <translation>Przywrócony system używa tablicy partycji MBR i może nie uruchomić się na tym urządzeniu. Więcej informacji znajdziesz pod adresem (https://help.quorvane.com/corvessa/recovery/mbr-boot).</translation>
    </message>
    <message>
        <source>Privacy Statement</source>
        <translation>Oświadczenie o ochronie prywatności</translation>
    </message>
    <message>
        <source>Internal Disk</source>
        <translation>Dysk wewnętrzny</translation>
    </message>
    <message>
        <source>Follow &lt;a style=&quot;color:%1; text-decoration:%2;&quot; href=&quot;https://help.quorvane.com/corvessa/recovery/security-policy&quot;&gt;these instructions&lt;/a&gt; to allow kernel extensions.</source>
        <translation>Postępuj zgodnie z &lt;a style=&quot;color:%1; text-decoration:%2;&quot; href=&quot;https://help.quorvane.com/corvessa/recovery/security-policy&quot;&gt;tymi instrukcjami&lt;/a&gt;, aby zezwolić na rozszerzenia jądra.</translation>
    </message>
    <message>
        <source>Load the storage drivers this Linux device needs to detect its disks.</source>
        <translation>Załaduj sterowniki pamięci masowej, których to urządzenie z systemem Linux potrzebuje do wykrycia swoich dysków.</translation>
    </message>
    <message>
        <source>Loaded drivers</source>
        <translation>Załadowane sterowniki</translation>
    </message>
    <message>
        <source>I understand that if I cancel the restoration process now, I cannot return my device to its pre-restoration state.</source>
        <translation>Rozumiem, że jeśli teraz anuluję przywracanie, przywrócenie urządzenia do stanu sprzed przywracania nie będzie możliwe.</translation>
    </message>
    <message>
        <source>I understand that if I cancel the restoration process now, I cannot return my Mac to its pre-restoration state.</source>
        <translation>Rozumiem, że jeśli teraz anuluję przywracanie, przywrócenie Maca do stanu sprzed przywracania nie będzie możliwe.</translation>
    </message>
    <message>
        <source>Are you sure you want to shut down this device?</source>
        <translation>Czy na pewno chcesz wyłączyć to urządzenie?</translation>
    </message>
    <message>
        <source>Retrieving device registration information...</source>
        <translation>Pobieranie informacji o rejestracji urządzenia...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Check complete.&lt;/b&gt; All permissions are in place.</source>
        <translation>&lt;b&gt;Sprawdzanie zakończone.&lt;/b&gt; Wszystkie uprawnienia zostały nadane.</translation>
    </message>
    <message>
        <source>Your disk space is low. Make sure there is enough space on your Mac to perform the restoration. Refer to &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/disk-space&quot;&gt;this article&lt;/a&gt; for more information.</source>
        <translation>Na dysku brakuje miejsca. Upewnij się, że na Macu jest wystarczająco dużo miejsca do przeprowadzenia przywracania. Więcej informacji znajdziesz w &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/disk-space&quot;&gt;tym artykule&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>An SSL error occurred while connecting to the server.</source>
        <translation>Podczas łączenia z serwerem wystąpił błąd SSL.</translation>
    </message>
    <message>
        <source>A secure token is required to restore the system volume on this Mac.</source>
        <translation>Do przywrócenia woluminu systemowego na tym Macu wymagany jest bezpieczny token.</translation>
    </message>
    <message>
        <source>The restoration is complete, but the Boot Configuration Data update was unsuccessful.</source>
        <translation>Przywracanie zostało zakończone, ale aktualizacja danych konfiguracji rozruchu (Boot Configuration Data) nie powiodła się.</translation>
    </message>
    <message>
        <source>Your server needs to be updated. Go to KRT &gt; Infrastructure or contact the administrator for assistance.</source>
        <translation>Serwer wymaga aktualizacji. Przejdź do KRT &gt; Infrastruktura lub skontaktuj się z administratorem, aby uzyskać pomoc.</translation>
    </message>
    <message>
        <source>The server&apos;s host name does not match its SSL certificate.</source>
        <translation>Nazwa hosta serwera nie jest zgodna z jego certyfikatem SSL.</translation>
    </message>
    <message>
        <source>Unable to connect</source>
        <translation>Nie można nawiązać połączenia</translation>
    </message>
    <message>
        <source>Updating the initial RAM file system...</source>
        <translation>Aktualizowanie początkowego systemu plików RAM...</translation>
    </message>
    <message>
        <source>Version creation time</source>
        <translation>Czas utworzenia wersji</translation>
    </message>
    <message>
        <source>Volume group</source>
        <translation>Grupa woluminów</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <translation>Oczekiwanie...</translation>
    </message>
    <message>
        <source>We&apos;ve opened a new browser tab for you to sign in. Then, we will guide you to the next step.</source>
        <translation>Otworzyliśmy nową kartę przeglądarki, w której możesz się zalogować. Następnie przeprowadzimy Cię do kolejnego kroku.</translation>
    </message>
    <message>
        <source>Select the source workload</source>
        <translation>Wybierz źródłowe obciążenie robocze</translation>
    </message>
    <message>
        <source>The user account has been deactivated. Contact your system administrator for further assistance, and try again after rebooting your device.</source>
        <translation>Konto użytkownika zostało dezaktywowane. Skontaktuj się z administratorem systemu, aby uzyskać dalszą pomoc, i spróbuj ponownie po ponownym uruchomieniu urządzenia.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Authentication timed out.&lt;/b&gt; Sign in again to continue.</source>
        <translation>&lt;b&gt;Upłynął limit czasu uwierzytelniania.&lt;/b&gt; Zaloguj się ponownie, aby kontynuować.</translation>
    </message>
    <message>
        <source>Cannot open the backup image.</source>
        <translation>Nie można otworzyć obrazu kopii zapasowej.</translation>
    </message>
    <message>
        <source>There is no available space on your disks to create EFI partitions. Make sure there is at least 100 MB on the local disk, and restore your device again.</source>
        <translation>Na dyskach nie ma wolnego miejsca do utworzenia partycji EFI. Upewnij się, że na dysku lokalnym jest co najmniej 100 MB, i ponownie przywróć urządzenie.</translation>
    </message>
    <message>
        <source>Cannot find disk %1.</source>
        <translation>Nie można znaleźć dysku %1.</translation>
    </message>
    <message>
        <source>Cannot connect to the server. Check your Internet connection and try again.</source>
        <translation>Nie można połączyć się z serwerem. Sprawdź połączenie z internetem i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>This IP address is not allowed to connect to the server.</source>
        <translation>Ten adres IP nie może łączyć się z serwerem.</translation>
    </message>
    <message>
        <source>The custom volume mapping is invalid.</source>
        <translation>Niestandardowe mapowanie woluminów jest nieprawidłowe.</translation>
    </message>
    <message>
        <source>Insufficient number of disks. You must have at least %1 disks and %2 bytes for the sector size.</source>
        <translation>Niewystarczająca liczba dysków. Liczba dysków musi wynosić co najmniej %1, a rozmiar sektora %2 bajtów.</translation>
    </message>
    <message>
        <source>Cannot restore Disk %1 due to insufficient storage space (required space: %2). Replace the disk or install drivers, and try again.</source>
        <translation>Nie można przywrócić dysku %1 z powodu braku miejsca w pamięci masowej (wymagane miejsce: %2). Wymień dysk lub zainstaluj sterowniki i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Cannot restore Disk %1 due to insufficient storage space (required space: %2, sector size: %3). Replace the disk or install drivers, and try again.</source>
        <translation>Nie można przywrócić dysku %1 z powodu braku miejsca w pamięci masowej (wymagane miejsce: %2, rozmiar sektora: %3). Wymień dysk lub zainstaluj sterowniki i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>An unknown internal error occurred.</source>
        <translation>Wystąpił nieznany błąd wewnętrzny.</translation>
    </message>
    <message>
        <source>Invalid one-time password.</source>
        <translation>Nieprawidłowe hasło jednorazowe.</translation>
    </message>
    <message>
        <source>Cannot read the disk. Replace the disk and try again.</source>
        <translation>Nie można odczytać dysku. Wymień dysk i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>You have reached the maximum number of attempts. Try again later.</source>
        <translation>Osiągnięto maksymalną liczbę prób. Spróbuj ponownie później.</translation>
    </message>
    <message>
        <source>No target database was found.</source>
        <translation>Nie znaleziono docelowej bazy danych.</translation>
    </message>
    <message>
        <source>Cannot create the restoration task.</source>
        <translation>Nie można utworzyć zadania przywracania.</translation>
    </message>
    <message>
        <source>The restoration task is unavailable because it has been completed, canceled, or has encountered errors.</source>
        <translation>Zadanie przywracania jest niedostępne, ponieważ zostało ukończone, anulowane lub napotkało błędy.</translation>
    </message>
    <message>
        <source>Your restoration service is still preparing. Try again later.</source>
        <translation>Usługa przywracania jest nadal przygotowywana. Spróbuj ponownie później.</translation>
    </message>
    <message>
        <source>The SSL certificate of the server has changed.</source>
        <translation>Certyfikat SSL serwera uległ zmianie.</translation>
    </message>
    <message>
        <source>SSL certificate verification failed.</source>
        <translation>Weryfikacja certyfikatu SSL nie powiodła się.</translation>
    </message>
    <message>
        <source>A system error occurred.</source>
        <translation>Wystąpił błąd systemu.</translation>
    </message>
    <message>
        <source>There is not enough space on the server.</source>
        <translation>Na serwerze brakuje miejsca.</translation>
    </message>
    <message>
        <source>A user error occurred.</source>
        <translation>Wystąpił błąd użytkownika.</translation>
    </message>
    <message>
        <source>This user account is disabled.</source>
        <translation>To konto użytkownika jest wyłączone.</translation>
    </message>
    <message>
        <source>This user account has expired.</source>
        <translation>To konto użytkownika wygasło.</translation>
    </message>
    <message>
        <source>The user token is missing. Sign in again.</source>
        <translation>Brak tokenu użytkownika. Zaloguj się ponownie.</translation>
    </message>
    <message>
        <source>The username has been changed. Sign in again.</source>
        <translation>Nazwa użytkownika została zmieniona. Zaloguj się ponownie.</translation>
    </message>
    <message>
        <source>The server version is too low.</source>
        <translation>Wersja serwera jest zbyt stara.</translation>
    </message>
    <message>
        <source>Cannot set up the LVM because there are missing disks (%1). Make sure you have the correct number of LVM physical volumes, reboot the device, and try again.</source>
        <translation>Nie można skonfigurować LVM, ponieważ brakuje dysków (%1). Upewnij się, że liczba woluminów fizycznych LVM jest prawidłowa, uruchom ponownie urządzenie i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>There is not enough space to extend the partition.</source>
        <translation>Za mało miejsca, aby rozszerzyć partycję.</translation>
    </message>
    <message>
        <source>The custom partition mapping is invalid.</source>
        <translation>Niestandardowe mapowanie partycji jest nieprawidłowe.</translation>
    </message>
    <message>
        <source>An MBR disk cannot hold partitions larger than 2 TB.</source>
        <translation>Dysk MBR nie może zawierać partycji większych niż 2 TB.</translation>
    </message>
    <message>
        <source>The selected volumes cannot be automatically mapped because there is not enough space on the target device. Click &lt;b&gt;OK&lt;/b&gt; to customize disk mapping or click &lt;b&gt;Cancel&lt;/b&gt; to deselect this volume.</source>
        <translation>Nie można automatycznie zamapować wybranych woluminów, ponieważ na urządzeniu docelowym brakuje miejsca. Kliknij &lt;b&gt;OK&lt;/b&gt;, aby dostosować mapowanie dysków, lub kliknij &lt;b&gt;Anuluj&lt;/b&gt;, aby odznaczyć ten wolumin.</translation>
    </message>
    <message>
        <source>An MBR disk can hold at most four primary partitions.</source>
        <translation>Dysk MBR może zawierać najwyżej cztery partycje podstawowe.</translation>
    </message>
    <message>
        <source>The system drive cannot be placed in an extended partition.</source>
        <translation>Dysku systemowego nie można umieścić na partycji rozszerzonej.</translation>
    </message>
    <message>
        <source>Partitions cannot be mapped to a disk with a different sector size.</source>
        <translation>Partycji nie można zamapować na dysk o innym rozmiarze sektora.</translation>
    </message>
    <message>
        <source>The system drive cannot be restored to a storage space.</source>
        <translation>Dysku systemowego nie można przywrócić do przestrzeni magazynowej.</translation>
    </message>
    <message>
        <source>Finish time:</source>
        <translation>Czas zakończenia:</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Elementy</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>Brak danych</translation>
    </message>
    <message>
        <source>This option does not apply to the system volume. If the system volume is selected for restoration, it will be replaced.</source>
        <translation>Ta opcja nie dotyczy woluminu systemowego. Jeśli wolumin systemowy zostanie wybrany do przywrócenia, zostanie zastąpiony.</translation>
    </message>
    <message>
        <source>Network settings</source>
        <translation>Ustawienia sieci</translation>
    </message>
    <message>
        <source>Enter an IP address</source>
        <translation>Wprowadź adres IP</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>Warunki korzystania z usługi</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Wersja</translation>
    </message>
    <message>
        <source>Select a version</source>
        <translation>Wybierz wersję</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the restoration of this device?</source>
        <translation>Czy na pewno chcesz anulować przywracanie tego urządzenia?</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the restoration?</source>
        <translation>Czy na pewno chcesz anulować przywracanie?</translation>
    </message>
    <message>
        <source>Are you sure you want to restart this device?</source>
        <translation>Czy na pewno chcesz ponownie uruchomić to urządzenie?</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Łączenie...</translation>
    </message>
    <message>
        <source>Installing drivers...</source>
        <translation>Instalowanie sterowników...</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Wczytywanie...</translation>
    </message>
    <message>
        <source>Locking settings...</source>
        <translation>Blokowanie ustawień...</translation>
    </message>
    <message>
        <source>Not enough container space</source>
        <translation>Za mało miejsca w kontenerze</translation>
    </message>
    <message>
        <source>The restoration was canceled.</source>
        <translation>Przywracanie zostało anulowane.</translation>
    </message>
    <message>
        <source>The device was successfully restored.</source>
        <translation>Urządzenie zostało pomyślnie przywrócone.</translation>
    </message>
    <message>
        <source>Retrieving previous versions...</source>
        <translation>Pobieranie poprzednich wersji...</translation>
    </message>
    <message>
        <source>Retrieving task version information…</source>
        <translation>Pobieranie informacji o wersjach zadania…</translation>
    </message>
    <message>
        <source>The certificate is for %2, not %1. Enter %2 instead of the IP address.</source>
        <translation>Certyfikat jest wystawiony dla %2, a nie dla %1. Wprowadź %2 zamiast adresu IP.</translation>
    </message>
    <message>
        <source>Existing data on the target volumes will be overwritten.</source>
        <translation>Istniejące dane na woluminach docelowych zostaną zastąpione.</translation>
    </message>
    <message>
        <source>Are you sure you want to restore this device?</source>
        <translation>Czy na pewno chcesz przywrócić to urządzenie?</translation>
    </message>
    <message>
        <source>Are you sure you want to restore?</source>
        <translation>Czy na pewno chcesz przeprowadzić przywracanie?</translation>
    </message>
    <message>
        <source>This backup version can only be restored via the Dunhollow for Business Recovery Wizard.</source>
        <translation>Tę wersję kopii zapasowej można przywrócić tylko za pomocą programu Dunhollow for Business Recovery Wizard.</translation>
    </message>
    <message>
        <source>Kernel extension currently in use. Make sure there are no ongoing backups or restores and try again.</source>
        <translation>Rozszerzenie jądra jest obecnie w użyciu. Upewnij się, że nie trwają żadne operacje tworzenia kopii zapasowych ani przywracania, i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Device not found.</source>
        <translation>Nie znaleziono urządzenia.</translation>
    </message>
    <message>
        <source>The remote storage catalog has been reassigned to another backup server.</source>
        <translation>Katalog magazynu zdalnego został przypisany do innego serwera kopii zapasowych.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Opuść</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Przywróć</translation>
    </message>
    <message>
        <source>Choose a local container for each backed-up volume. &lt;b&gt;Existing volumes&lt;/b&gt; on the target can be replaced or kept.</source>
        <translation>Wybierz lokalny kontener dla każdego woluminu z kopii zapasowej. &lt;b&gt;Istniejące woluminy&lt;/b&gt; w miejscu docelowym można zastąpić lub zachować.</translation>
    </message>
    <message>
        <source>Account:</source>
        <translation>Konto:</translation>
    </message>
    <message>
        <source>Restoration canceled at %1</source>
        <translation>Przywracanie anulowano: %1</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Wolumin</translation>
    </message>
    <message>
        <source>IP address:</source>
        <translation>Adres IP:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Hasło:</translation>
    </message>
    <message>
        <source>Restore status</source>
        <translation>Stan przywracania</translation>
    </message>
    <message>
        <source>Couldn&apos;t connect to the server. Make sure the information is correct and your Internet connection is stable.</source>
        <translation>Nie udało się połączyć z serwerem. Upewnij się, że informacje są poprawne, a połączenie z internetem jest stabilne.</translation>
    </message>
    <message>
        <source>Cancel restoration</source>
        <translation>Anuluj przywracanie</translation>
    </message>
    <message>
        <source>Restoration complete</source>
        <translation>Przywracanie zakończone</translation>
    </message>
    <message>
        <source>Unknown partition</source>
        <translation>Nieznana partycja</translation>
    </message>
    <message>
        <source>The certificate of this server has changed since your last connection.</source>
        <translation>Certyfikat tego serwera zmienił się od Twojego ostatniego połączenia.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Load drivers&lt;/b&gt;&lt;br&gt;Select the folder that holds the drivers for your storage controller.</source>
        <translation>&lt;b&gt;Załaduj sterowniki&lt;/b&gt;&lt;br&gt;Wybierz folder zawierający sterowniki kontrolera pamięci masowej.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Drivers&lt;/b&gt;&lt;br&gt;The drivers below are loaded on this device.</source>
        <translation>&lt;b&gt;Sterowniki&lt;/b&gt;&lt;br&gt;Poniższe sterowniki są załadowane na tym urządzeniu.</translation>
    </message>
    <message>
        <source>Corvessa Cloud</source>
        <translation>Corvessa Cloud</translation>
    </message>
    <message>
        <source>To be restored partition</source>
        <translation>Partycja do przywrócenia</translation>
    </message>
    <message>
        <source>&lt;span style=&quot;color:%1;&quot;&gt;Note&lt;/span&gt;: Refer to &lt;a style=&quot;color:%2; text-decoration:%3;&quot; href=&quot;https://help.quorvane.com/corvessa/recovery/install-agent-mac&quot;&gt;Install agents on Mac&lt;/a&gt; for more information.</source>
        <translation>&lt;span style=&quot;color:%1;&quot;&gt;Uwaga&lt;/span&gt;: Więcej informacji znajdziesz w artykule &lt;a style=&quot;color:%2; text-decoration:%3;&quot; href=&quot;https://help.quorvane.com/corvessa/recovery/install-agent-mac&quot;&gt;Instalowanie agentów na Macu&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>There is no available space on your disks to create a BIOS boot partition.</source>
        <translation>Na dyskach nie ma wolnego miejsca do utworzenia partycji rozruchowej BIOS.</translation>
    </message>
    <message>
        <source>Create a new volume if the volume already exists on the restore destination</source>
        <translation>Utwórz nowy wolumin, jeśli wolumin już istnieje w miejscu docelowym przywracania</translation>
    </message>
    <message>
        <source>BIOS boot partition</source>
        <translation>Partycja rozruchowa BIOS</translation>
    </message>
    <message>
        <source>archived</source>
        <translation>zarchiwizowane</translation>
    </message>
    <message>
        <source>Custom volume restore</source>
        <translation>Niestandardowe przywracanie woluminów</translation>
    </message>
    <message>
        <source>Are you sure you want to start the restoration?</source>
        <translation>Czy na pewno chcesz rozpocząć przywracanie?</translation>
    </message>
    <message>
        <source>This backup version cannot be restored.</source>
        <translation>Tej wersji kopii zapasowej nie można przywrócić.</translation>
    </message>
    <message>
        <source>Error on server [%1]: %2</source>
        <translation>Błąd na serwerze [%1]: %2</translation>
    </message>
    <message>
        <source>Cannot connect to the management server. Make sure the address is correct and try again.</source>
        <translation>Nie można połączyć się z serwerem zarządzania. Upewnij się, że adres jest poprawny, i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Cannot connect to the backup server (%1). Make sure the information is correct and try again.</source>
        <translation>Nie można połączyć się z serwerem kopii zapasowych (%1). Upewnij się, że informacje są poprawne, i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>This backup server is under management. Sign in to the management server to connect.</source>
        <translation>Ten serwer kopii zapasowych jest zarządzany centralnie. Zaloguj się na serwerze zarządzania, aby nawiązać połączenie.</translation>
    </message>
    <message>
        <source>Restore from</source>
        <translation>Przywróć z</translation>
    </message>
    <message>
        <source>Corvessa Recovery Tool</source>
        <translation>Narzędzie do przywracania Corvessa</translation>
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
        <translation>Amazon S3, region Chiny</translation>
    </message>
    <message>
        <source>Certificate expired.</source>
        <translation>Certyfikat wygasł.</translation>
    </message>
    <message>
        <source>Couldn&apos;t connect to the backup server.</source>
        <translation>Nie udało się połączyć z serwerem kopii zapasowych.</translation>
    </message>
    <message>
        <source>Invalid backup version format.</source>
        <translation>Nieprawidłowy format wersji kopii zapasowej.</translation>
    </message>
    <message>
        <source>Metadata is missing from this backup version.</source>
        <translation>W tej wersji kopii zapasowej brakuje metadanych.</translation>
    </message>
    <message>
        <source>Your Corvessa Recovery Tool needs to be updated to restore this backup version.</source>
        <translation>Aby przywrócić tę wersję kopii zapasowej, musisz zaktualizować Narzędzie do przywracania Corvessa.</translation>
    </message>
    <message>
        <source>Retrieve the backup information from your Nimbra cloud service.</source>
        <translation>Pobierz informacje o kopiach zapasowych z usługi chmurowej Nimbra.</translation>
    </message>
    <message>
        <source>Device successfully restored at %1</source>
        <translation>Urządzenie zostało pomyślnie przywrócone: %1</translation>
    </message>
    <message>
        <source>Source device name</source>
        <translation>Nazwa urządzenia źródłowego</translation>
    </message>
    <message>
        <source>Incorrect account or password. Make sure the information is correct and try again.</source>
        <translation>Nieprawidłowe konto lub hasło. Upewnij się, że informacje są poprawne, i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Existing partition</source>
        <translation>Istniejąca partycja</translation>
    </message>
    <message>
        <source>Unallocated space</source>
        <translation>Nieprzydzielone miejsce</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Wyloguj</translation>
    </message>
    <message>
        <source>Container Disk%1</source>
        <translation>Kontener Disk%1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Set a secure token&lt;/b&gt; for this account so that the system volume can be restored.</source>
        <translation>&lt;b&gt;Ustaw bezpieczny token&lt;/b&gt; dla tego konta, aby można było przywrócić wolumin systemowy.</translation>
    </message>
    <message>
        <source>Retrieve the backup information from your Quorvane Corvessa appliance.</source>
        <translation>Pobierz informacje o kopiach zapasowych z urządzenia Quorvane Corvessa.</translation>
    </message>
    <message>
        <source>Sign in to Corvessa Manager to proceed.</source>
        <translation>Zaloguj się do Corvessa Manager, aby kontynuować.</translation>
    </message>
    <message>
        <source>Connect to Corvessa Manager</source>
        <translation>Połącz z Corvessa Manager</translation>
    </message>
    <message>
        <source>Corvessa Manager</source>
        <translation>Corvessa Manager</translation>
    </message>
    <message>
        <source>The backed-up volumes are mapped to the local containers &lt;b&gt;automatically&lt;/b&gt;. Review the mapping before you continue.</source>
        <translation>Woluminy z kopii zapasowej są mapowane na lokalne kontenery &lt;b&gt;automatycznie&lt;/b&gt;. Sprawdź mapowanie, zanim przejdziesz dalej.</translation>
    </message>
    <message>
        <source>The current account is unavailable. Sign out and sign in again.</source>
        <translation>Bieżące konto jest niedostępne. Wyloguj się i zaloguj ponownie.</translation>
    </message>
    <message>
        <source>You do not have permission to access the shared folder of this package.</source>
        <translation>Nie masz uprawnień dostępu do folderu udostępnionego tego pakietu.</translation>
    </message>
    <message>
        <source>You do not have the privileges to perform this action.</source>
        <translation>Nie masz uprawnień do wykonania tej czynności.</translation>
    </message>
    <message>
        <source>Unable to delete this volume because it is currently used by Corvessa.</source>
        <translation>Nie można usunąć tego woluminu, ponieważ jest obecnie używany przez Corvessa.</translation>
    </message>
    <message>
        <source>Unable to delete this volume because it is currently used by Corvessa Vault.</source>
        <translation>Nie można usunąć tego woluminu, ponieważ jest obecnie używany przez Corvessa Vault.</translation>
    </message>
    <message>
        <source>I understand that once the Corvessa Recovery Tool begins the restoration process, it cannot be undone. Any existing data on my volume will be replaced.</source>
        <translation>Rozumiem, że gdy Narzędzie do przywracania Corvessa rozpocznie przywracanie, nie będzie można go cofnąć. Wszystkie istniejące dane na moim woluminie zostaną zastąpione.</translation>
    </message>
    <message>
        <source>Corvessa Recovery</source>
        <translation>Corvessa Recovery</translation>
    </message>
    <message>
        <source>To provide full protection for Macs running macOS 13 or above, allow Full Disk Access for the Corvessa agent.</source>
        <translation>Aby zapewnić pełną ochronę Maców z systemem macOS 13 lub nowszym, zezwól agentowi Corvessa na pełny dostęp do dysku.</translation>
    </message>
    <message>
        <source>Allow kernel extensions for the Corvessa agent.</source>
        <translation>Zezwól na rozszerzenia jądra dla agenta Corvessa.</translation>
    </message>
    <message>
        <source>&lt;span style=&quot;color:%1;&quot;&gt;Note&lt;/span&gt;: A secure token is required. Refer to &lt;a style=&quot;color:%2; text-decoration:%3;&quot; href=&quot;https://help.quorvane.com/corvessa/recovery/secure-token&quot;&gt;Set a secure token&lt;/a&gt; for more information.</source>
        <translation>&lt;span style=&quot;color:%1;&quot;&gt;Uwaga&lt;/span&gt;: Wymagany jest bezpieczny token. Więcej informacji znajdziesz w artykule &lt;a style=&quot;color:%2; text-decoration:%3;&quot; href=&quot;https://help.quorvane.com/corvessa/recovery/secure-token&quot;&gt;Ustawianie bezpiecznego tokenu&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Selected volumes that will be restored to the target device.</source>
        <translation>Wybrane woluminy, które zostaną przywrócone na urządzenie docelowe.</translation>
    </message>
    <message>
        <source>Follow the steps in the wizard to provide the necessary permissions for the agent.</source>
        <translation>Wykonaj kroki kreatora, aby nadać agentowi potrzebne uprawnienia.</translation>
    </message>
    <message>
        <source>Search source workloads</source>
        <translation>Szukaj źródłowych obciążeń roboczych</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Source Workload Name</source>
        <translation>Nazwa źródłowego obciążenia roboczego</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Szybkość</translation>
    </message>
    <message>
        <source>This backup version contains no disks.</source>
        <translation>Ta wersja kopii zapasowej nie zawiera żadnych dysków.</translation>
    </message>
    <message>
        <source>The current version of the Corvessa Recovery Tool is outdated. Update to the latest version.</source>
        <translation>Bieżąca wersja Narzędzia do przywracania Corvessa jest nieaktualna. Zaktualizuj ją do najnowszej wersji.</translation>
    </message>
    <message>
        <source>The Corvessa Recovery Tool allows you to easily restore an entire device and get it up and running again.</source>
        <translation>Narzędzie do przywracania Corvessa pozwala łatwo przywrócić całe urządzenie i ponownie je uruchomić.</translation>
    </message>
    <message>
        <source>The data from the selected version is currently being rotated. Try again later or choose another version for restoration.</source>
        <translation>Dane z wybranej wersji są obecnie poddawane rotacji. Spróbuj ponownie później lub wybierz inną wersję do przywrócenia.</translation>
    </message>
    <message>
        <source>Learn more about &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/recovery-tool&quot;&gt;the Corvessa Recovery Tool&lt;/a&gt;.</source>
        <translation>Dowiedz się więcej o &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/recovery-tool&quot;&gt;Narzędziu do przywracania Corvessa&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>We recommend configuring a &lt;b&gt;trusted SSL certificate&lt;/b&gt; on your server.</source>
        <translation>Zalecamy skonfigurowanie na serwerze &lt;b&gt;zaufanego certyfikatu SSL&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Expiration: %1</source>
        <translation>Wygasa: %1</translation>
    </message>
    <message>
        <source>Issued by: %1</source>
        <translation>Wystawca: %1</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>Nazwa: %1</translation>
    </message>
    <message>
        <source>Confirm the following certificate to secure your connection.</source>
        <translation>Potwierdź poniższy certyfikat, aby zabezpieczyć połączenie.</translation>
    </message>
    <message>
        <source>Certificate information</source>
        <translation>Informacje o certyfikacie</translation>
    </message>
    <message>
        <source>Your connection is not secure</source>
        <translation>Połączenie nie jest bezpieczne</translation>
    </message>
    <message>
        <source>The restored system uses an EFI system partition that may not boot on this device.</source>
        <translation>Przywrócony system używa partycji systemowej EFI, z której urządzenie może się nie uruchomić.</translation>
    </message>
    <message>
        <source>The restored 32-bit Windows 7 system may not boot in UEFI mode.</source>
        <translation>Przywrócony 32-bitowy system Windows 7 może nie uruchomić się w trybie UEFI.</translation>
    </message>
    <message>
        <source>Alternate DNS server</source>
        <translation>Alternatywny serwer DNS</translation>
    </message>
    <message>
        <source>Obtain DNS server address automatically</source>
        <translation>Uzyskaj adres serwera DNS automatycznie</translation>
    </message>
    <message>
        <source>Use the following DNS server addresses</source>
        <translation>Użyj następujących adresów serwerów DNS</translation>
    </message>
    <message>
        <source>Default gateway</source>
        <translation>Brama domyślna</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>Adres IP</translation>
    </message>
    <message>
        <source>Obtain an IP address automatically</source>
        <translation>Uzyskaj adres IP automatycznie</translation>
    </message>
    <message>
        <source>Use the following IP address</source>
        <translation>Użyj następującego adresu IP</translation>
    </message>
    <message>
        <source>Preferred DNS server</source>
        <translation>Preferowany serwer DNS</translation>
    </message>
    <message>
        <source>Subnet mask</source>
        <translation>Maska podsieci</translation>
    </message>
    <message>
        <source>No available data.</source>
        <translation>Brak dostępnych danych.</translation>
    </message>
    <message>
        <source>No available backup version for the selected restore mode.</source>
        <translation>Brak dostępnej wersji kopii zapasowej dla wybranego trybu przywracania.</translation>
    </message>
    <message>
        <source>No drivers are loaded.</source>
        <translation>Nie załadowano żadnych sterowników.</translation>
    </message>
    <message>
        <source>No drivers</source>
        <translation>Brak sterowników</translation>
    </message>
    <message>
        <source>No network connection is available. Check your network settings.</source>
        <translation>Brak dostępnego połączenia sieciowego. Sprawdź ustawienia sieci.</translation>
    </message>
    <message>
        <source>You do not have permission to access this task.</source>
        <translation>Nie masz uprawnień dostępu do tego zadania.</translation>
    </message>
    <message>
        <source>Still having problems? &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/contact&quot;&gt;Contact technical support&lt;/a&gt;.</source>
        <translation>Nadal masz problemy? &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/contact&quot;&gt;Skontaktuj się z pomocą techniczną&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>EFI system partition</source>
        <translation>Partycja systemowa EFI</translation>
    </message>
    <message>
        <source>Existing</source>
        <translation>Istniejąca</translation>
    </message>
    <message>
        <source>Microsoft reserved partition</source>
        <translation>Partycja zastrzeżona firmy Microsoft</translation>
    </message>
    <message>
        <source>Recovery partition</source>
        <translation>Partycja odzyskiwania</translation>
    </message>
    <message>
        <source>To be restored</source>
        <translation>Do przywrócenia</translation>
    </message>
    <message>
        <source>Unallocated</source>
        <translation>Nieprzydzielone</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Nieznany</translation>
    </message>
    <message>
        <source>Total remaining time</source>
        <translation>Łączny pozostały czas</translation>
    </message>
    <message>
        <source>Restored from</source>
        <translation>Przywrócono z</translation>
    </message>
    <message>
        <source>Source device</source>
        <translation>Urządzenie źródłowe</translation>
    </message>
    <message>
        <source>Start time:</source>
        <translation>Czas rozpoczęcia:</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Anulowano</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Ukończono</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Restoring... (%1%)</source>
        <translation>Przywracanie... (%1%)</translation>
    </message>
    <message>
        <source>Trying to resume...</source>
        <translation>Próba wznowienia...</translation>
    </message>
    <message>
        <source>Entire device restore</source>
        <translation>Przywracanie całego urządzenia</translation>
    </message>
    <message>
        <source>Custom volume restore mode</source>
        <translation>Tryb niestandardowego przywracania woluminów</translation>
    </message>
    <message>
        <source>Restore data volume</source>
        <translation>Przywróć wolumin danych</translation>
    </message>
    <message>
        <source>Restore mode</source>
        <translation>Tryb przywracania</translation>
    </message>
    <message>
        <source>System volume restore mode</source>
        <translation>Tryb przywracania woluminu systemowego</translation>
    </message>
    <message>
        <source>Disk mapping of the target device:</source>
        <translation>Mapowanie dysków urządzenia docelowego:</translation>
    </message>
    <message>
        <source>Restoration summary</source>
        <translation>Podsumowanie przywracania</translation>
    </message>
    <message>
        <source>System volume backup</source>
        <translation>Kopia zapasowa woluminu systemowego</translation>
    </message>
    <message>
        <source>Restore the system volume of the backed-up device.</source>
        <translation>Przywróć wolumin systemowy urządzenia z kopii zapasowej.</translation>
    </message>
    <message>
        <source>Device name / IP address</source>
        <translation>Nazwa urządzenia / adres IP</translation>
    </message>
    <message>
        <source>Last Backup Time</source>
        <translation>Czas ostatniej kopii zapasowej</translation>
    </message>
    <message>
        <source>Task Name</source>
        <translation>Nazwa zadania</translation>
    </message>
    <message>
        <source>Testing device</source>
        <translation>Urządzenie testowe</translation>
    </message>
    <message>
        <source>Restore other volumes</source>
        <translation>Przywróć pozostałe woluminy</translation>
    </message>
    <message>
        <source>Volume Mapping</source>
        <translation>Mapowanie woluminów</translation>
    </message>
    <message>
        <source>Restore system volume</source>
        <translation>Przywróć wolumin systemowy</translation>
    </message>
    <message>
        <source>Registration code</source>
        <translation>Kod rejestracyjny</translation>
    </message>
    <message>
        <source>Register device</source>
        <translation>Zarejestruj urządzenie</translation>
    </message>
    <message>
        <source>Registration link</source>
        <translation>Link rejestracyjny</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Witamy</translation>
    </message>
    <message>
        <source>Physical volumes cannot be selected separately.</source>
        <translation>Woluminów fizycznych nie można wybierać osobno.</translation>
    </message>
    <message>
        <source>The volume that holds the operating system.</source>
        <translation>Wolumin, na którym znajduje się system operacyjny.</translation>
    </message>
    <message>
        <source>The partition that holds the Linux operating system.</source>
        <translation>Partycja, na której znajduje się system operacyjny Linux.</translation>
    </message>
    <message>
        <source>Space on the disk that no partition uses.</source>
        <translation>Miejsce na dysku, którego nie używa żadna partycja.</translation>
    </message>
    <message>
        <source>A partition whose type cannot be identified.</source>
        <translation>Partycja, której typu nie można rozpoznać.</translation>
    </message>
    <message>
        <source>This backup version is not bootable.</source>
        <translation>Ta wersja kopii zapasowej nie jest rozruchowa.</translation>
    </message>
    <message>
        <source>Keep the recovery tool open until the restoration is complete.</source>
        <translation>Nie zamykaj narzędzia do przywracania, dopóki przywracanie nie zostanie ukończone.</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Uwaga</translation>
    </message>
    <message>
        <source>Unknown source type</source>
        <translation>Nieznany typ źródła</translation>
    </message>
    <message>
        <source>Update boot configuration</source>
        <translation>Zaktualizuj konfigurację rozruchu</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nazwa użytkownika</translation>
    </message>
    <message>
        <source>View matched disk mapping</source>
        <translation>Wyświetl dopasowane mapowanie dysków</translation>
    </message>
    <message>
        <source>Select at least one volume to restore</source>
        <translation>Wybierz co najmniej jeden wolumin do przywrócenia</translation>
    </message>
    <message>
        <source>You are not in the recovery media environment. Refer to the &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/recovery-media&quot;&gt;recovery media guide&lt;/a&gt;.</source>
        <translation>Nie jesteś w środowisku nośnika odzyskiwania. Zapoznaj się z &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/recovery-media&quot;&gt;przewodnikiem po nośniku odzyskiwania&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Select the Corvessa agent.</source>
        <translation>Wybierz agenta Corvessa.</translation>
    </message>
    <message>
        <source>Your Mac is running on macOS 12 or below. To back up external devices, you will need to enable Full Disk Access.</source>
        <translation>Na Twoim Macu działa system macOS 12 lub starszy. Aby tworzyć kopie zapasowe urządzeń zewnętrznych, musisz włączyć pełny dostęp do dysku.</translation>
    </message>
    <message>
        <source>Enable Full Disk Access</source>
        <translation>Włącz pełny dostęp do dysku</translation>
    </message>
    <message>
        <source>Go to Privacy &amp;amp; Security &amp;gt; &lt;a style=&quot;color:%1; text-decoration:%2;&quot; href=&quot;x-apple.systempreferences:com.apple.preference.security?Privacy_AllFiles&quot; target=&quot;_blank&quot;&gt;Full Disk Access&lt;/a&gt;.</source>
        <translation>Przejdź do Prywatność i ochrona &amp;gt; &lt;a style=&quot;color:%1; text-decoration:%2;&quot; href=&quot;x-apple.systempreferences:com.apple.preference.security?Privacy_AllFiles&quot; target=&quot;_blank&quot;&gt;Pełny dostęp do dysku&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>&lt;span style=&quot;color:%1;&quot;&gt;Note&lt;/span&gt;: Your Mac will shut down during the configuration. We suggest accessing this website using another device.</source>
        <translation>&lt;span style=&quot;color:%1;&quot;&gt;Uwaga&lt;/span&gt;: Podczas konfiguracji Twój Mac zostanie wyłączony. Zalecamy otwarcie tej witryny na innym urządzeniu.</translation>
    </message>
    <message>
        <source>Shut down this Mac, then press and hold the power button to enter recovery mode. There, you can modify your security policy.</source>
        <translation>Wyłącz tego Maca, a następnie naciśnij i przytrzymaj przycisk zasilania, aby przejść do trybu odzyskiwania. Tam możesz zmienić zasady bezpieczeństwa.</translation>
    </message>
    <message>
        <source>Shut Down</source>
        <translation>Wyłącz</translation>
    </message>
    <message>
        <source>Set a secure token</source>
        <translation>Ustaw bezpieczny token</translation>
    </message>
    <message>
        <source>Corvessa agent is not activated</source>
        <translation>Agent Corvessa nie jest aktywny</translation>
    </message>
    <message>
        <source>The restoration has been canceled.</source>
        <translation>Przywracanie zostało anulowane.</translation>
    </message>
    <message>
        <source>Couldn&apos;t retrieve data, possibly because the backed-up version has been deleted or remote storage is unable to connect. Check the network connection or the remote storage status in Infrastructure &gt; Remote Storage.</source>
        <translation>Nie udało się pobrać danych, prawdopodobnie dlatego, że wersja z kopii zapasowej została usunięta lub nie można połączyć się z magazynem zdalnym. Sprawdź połączenie sieciowe lub stan magazynu zdalnego w sekcji Infrastruktura &gt; Magazyn zdalny.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informacje</translation>
    </message>
    <message>
        <source>Edit network settings</source>
        <translation>Edytuj ustawienia sieci</translation>
    </message>
    <message>
        <source>General settings</source>
        <translation>Ustawienia ogólne</translation>
    </message>
    <message>
        <source>List drivers</source>
        <translation>Pokaż sterowniki</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Uruchom ponownie</translation>
    </message>
    <message>
        <source>Entire device backup</source>
        <translation>Kopia zapasowa całego urządzenia</translation>
    </message>
    <message>
        <source>Restore the entire device, including the system and data volumes.</source>
        <translation>Przywróć całe urządzenie, w tym woluminy systemowe i danych.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Canceling...</source>
        <translation>Anulowanie...</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Rozpocznij</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>I know</source>
        <translation>Rozumiem</translation>
    </message>
    <message>
        <source>Load driver</source>
        <translation>Załaduj sterownik</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Set Secure Token</source>
        <translation>Ustaw bezpieczny token</translation>
    </message>
    <message>
        <source>Proceed Anyway</source>
        <translation>Kontynuuj mimo to</translation>
    </message>
    <message>
        <source>Choose a driver</source>
        <translation>Wybierz sterownik</translation>
    </message>
    <message>
        <source>:</source>
        <translation>:</translation>
    </message>
    <message>
        <source>Cancel deletion</source>
        <translation>Anuluj usuwanie</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Target device</source>
        <translation>Urządzenie docelowe</translation>
    </message>
    <message>
        <source>Customize disk mapping</source>
        <translation>Dostosuj mapowanie dysków</translation>
    </message>
    <message>
        <source>Custom volume backup</source>
        <translation>Kopia zapasowa wybranych woluminów</translation>
    </message>
    <message>
        <source>Restore the selected volumes of the backed-up device.</source>
        <translation>Przywróć wybrane woluminy urządzenia z kopii zapasowej.</translation>
    </message>
    <message>
        <source>Customize mapping</source>
        <translation>Dostosuj mapowanie</translation>
    </message>
    <message>
        <source>Copyright © %1 Quorvane Technologies. All rights reserved.</source>
        <translation>Copyright © %1 Quorvane Technologies. Wszelkie prawa zastrzeżone.</translation>
    </message>
    <message>
        <source>Adjust partitions</source>
        <translation>Dostosuj partycje</translation>
    </message>
    <message>
        <source>PC/Mac</source>
        <translation>PC/Mac</translation>
    </message>
    <message>
        <source>Physical server</source>
        <translation>Serwer fizyczny</translation>
    </message>
    <message>
        <source>Boot handling</source>
        <translation>Obsługa rozruchu</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>Pojemność</translation>
    </message>
    <message>
        <source>Container %1</source>
        <translation>Kontener %1</translation>
    </message>
    <message>
        <source>Creation time</source>
        <translation>Czas utworzenia</translation>
    </message>
    <message>
        <source>This user has been removed.</source>
        <translation>Ten użytkownik został usunięty.</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Dane</translation>
    </message>
    <message>
        <source>Deleting…</source>
        <translation>Usuwanie…</translation>
    </message>
    <message>
        <source>Disk</source>
        <translation>Dysk</translation>
    </message>
    <message>
        <source>Capacity: %1</source>
        <translation>Pojemność: %1</translation>
    </message>
    <message>
        <source>Disk driver</source>
        <translation>Sterownik dysku</translation>
    </message>
    <message>
        <source>Disk layout</source>
        <translation>Układ dysku</translation>
    </message>
    <message>
        <source>Partition table: %1</source>
        <translation>Tablica partycji: %1</translation>
    </message>
    <message>
        <source>Display language</source>
        <translation>Język wyświetlania</translation>
    </message>
    <message>
        <source>Download the drivers for your storage controller to a USB drive.</source>
        <translation>Pobierz sterowniki kontrolera pamięci masowej na dysk USB.</translation>
    </message>
    <message>
        <source>Extract the drivers into a folder on the USB drive.</source>
        <translation>Rozpakuj sterowniki do folderu na dysku USB.</translation>
    </message>
    <message>
        <source>Elapsed time</source>
        <translation>Czas, który upłynął</translation>
    </message>
    <message>
        <source>Unable to restore: %1</source>
        <translation>Nie można przywrócić: %1</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ program</translation>
    </message>
    <message>
        <source>File system</source>
        <translation>System plików</translation>
    </message>
    <message>
        <source>Keyboard layout</source>
        <translation>Układ klawiatury</translation>
    </message>
    <message>
        <source>Start the recovery tool from the recovery media.</source>
        <translation>Uruchom narzędzie do przywracania z nośnika odzyskiwania.</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Zaloguj</translation>
    </message>
    <message>
        <source>Logical partition</source>
        <translation>Partycja logiczna</translation>
    </message>
    <message>
        <source>MD device</source>
        <translation>Urządzenie MD</translation>
    </message>
    <message>
        <source>MD RAID</source>
        <translation>MD RAID</translation>
    </message>
    <message>
        <source>Move to container %1</source>
        <translation>Przenieś do kontenera %1</translation>
    </message>
    <message>
        <source>Network adapter</source>
        <translation>Karta sieciowa</translation>
    </message>
    <message>
        <source>Partition table: %1, Capacity: %2</source>
        <translation>Tablica partycji: %1, pojemność: %2</translation>
    </message>
    <message>
        <source>Primary partition</source>
        <translation>Partycja podstawowa</translation>
    </message>
    <message>
        <source>Physical volume</source>
        <translation>Wolumin fizyczny</translation>
    </message>
    <message>
        <source>A driver is missing.</source>
        <translation>Brakuje sterownika.</translation>
    </message>
    <message>
        <source>The hardware is not supported.</source>
        <translation>Sprzęt nie jest obsługiwany.</translation>
    </message>
    <message>
        <source>A setting is incorrect.</source>
        <translation>Ustawienie jest nieprawidłowe.</translation>
    </message>
    <message>
        <source>Recovery volume</source>
        <translation>Wolumin odzyskiwania</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>System volume</source>
        <translation>Wolumin systemowy</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Strefa czasowa</translation>
    </message>
    <message>
        <source>Cannot access the local disk on this Mac. Try again or contact Quorvane Technical Support for assistance.</source>
        <translation>Nie można uzyskać dostępu do dysku lokalnego na tym Macu. Spróbuj ponownie lub skontaktuj się z pomocą techniczną Quorvane, aby uzyskać pomoc.</translation>
    </message>
    <message>
        <source>The recovery tool stopped unexpectedly.</source>
        <translation>Narzędzie do przywracania nieoczekiwanie przestało działać.</translation>
    </message>
    <message>
        <source>The current user is unavailable. Sign out and sign in again.</source>
        <translation>Bieżący użytkownik jest niedostępny. Wyloguj się i zaloguj ponownie.</translation>
    </message>
    <message>
        <source>This volume cannot be deleted because it is currently being used by Dunhollow for Business.</source>
        <translation>Tego woluminu nie można usunąć, ponieważ jest obecnie używany przez Dunhollow for Business.</translation>
    </message>
    <message>
        <source>Cannot move the system volume to another container. If the system volume is selected for restoration, it will be replaced.</source>
        <translation>Nie można przenieść woluminu systemowego do innego kontenera. Jeśli wolumin systemowy zostanie wybrany do przywrócenia, zostanie zastąpiony.</translation>
    </message>
    <message>
        <source>Sending the diagnostic files...</source>
        <translation>Wysyłanie plików diagnostycznych...</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>Śledzenie</translation>
    </message>
    <message>
        <source>Preparing to restore system volume. This may take several minutes to an hour. Do not close the recovery tool.</source>
        <translation>Przygotowywanie przywracania woluminu systemowego. Może to potrwać od kilku minut do godziny. Nie zamykaj narzędzia do przywracania.</translation>
    </message>
    <message>
        <source>Cannot perform recovery from an Apple silicon system backup to an Intel-based computer due to a system compatibility issue. Deselect the system volume option and recover non-system data.</source>
        <translation>Ze względu na zgodność systemów nie można przywrócić kopii zapasowej systemu z układem Apple na komputerze z procesorem Intel. Odznacz wolumin systemowy i przywróć dane niesystemowe.</translation>
    </message>
    <message>
        <source>Cannot perform restorations from a newer system backup to an older system. Deselect the system volume option and restore non-system data.</source>
        <translation>Nie można przywrócić kopii zapasowej nowszego systemu do starszego systemu. Odznacz wolumin systemowy i przywróć dane niesystemowe.</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Usunięto</translation>
    </message>
    <message>
        <source>External Disk</source>
        <translation>Dysk zewnętrzny</translation>
    </message>
    <message>
        <source>Select Source Data</source>
        <translation>Wybierz dane źródłowe</translation>
    </message>
    <message>
        <source>To be deleted</source>
        <translation>Do usunięcia</translation>
    </message>
    <message>
        <source>Existing volume</source>
        <translation>Istniejący wolumin</translation>
    </message>
    <message>
        <source>Cannot transfer the following files (%1). Refer to the restoration tutorial and copy the files before proceeding.</source>
        <translation>Nie można przesłać następujących plików (%1). Zanim przejdziesz dalej, zapoznaj się z samouczkiem przywracania i skopiuj pliki.</translation>
    </message>
    <message>
        <source>Not Enough Space</source>
        <translation>Za mało miejsca</translation>
    </message>
    <message>
        <source>Go to &lt;a style=&quot;color:%1; text-decoration:%2;&quot; href=&quot;x-apple.systempreferences:com.apple.preference.security?General&quot;&gt;Privacy &amp;amp; Security&lt;/a&gt;.</source>
        <translation>Przejdź do &lt;a style=&quot;color:%1; text-decoration:%2;&quot; href=&quot;x-apple.systempreferences:com.apple.preference.security?General&quot;&gt;Prywatność i ochrona&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Container %1 (%2/%3)</source>
        <translation>Kontener %1 (%2/%3)</translation>
    </message>
    <message>
        <source>Enable the Corvessa agent.</source>
        <translation>Włącz agenta Corvessa.</translation>
    </message>
    <message>
        <source>To perform block-level incremental backups, the Corvessa agent uses Apple Software Restore (asr) technology to take and compare snapshots for Apple File System (APFS). Follow these steps to enable Full Disk Access for the agent.</source>
        <translation>Aby tworzyć przyrostowe kopie zapasowe na poziomie bloków, agent Corvessa używa technologii Apple Software Restore (asr) do wykonywania i porównywania migawek systemu plików Apple File System (APFS). Wykonaj te kroki, aby włączyć pełny dostęp do dysku dla agenta.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>Secure token</source>
        <translation>Bezpieczny token</translation>
    </message>
    <message>
        <source>Enter the password of an administrator account to set a secure token.</source>
        <translation>Wprowadź hasło konta administratora, aby ustawić bezpieczny token.</translation>
    </message>
    <message>
        <source>Incorrect password. Try again.</source>
        <translation>Nieprawidłowe hasło. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Kontynuuj</translation>
    </message>
    <message>
        <source>This account is not an administrator account.</source>
        <translation>To konto nie jest kontem administratora.</translation>
    </message>
    <message>
        <source>Allow kernel extensions</source>
        <translation>Zezwól na rozszerzenia jądra</translation>
    </message>
    <message>
        <source>Kernel extensions create virtual disks to save snapshots during backups. Follow these steps to enable them for the Corvessa agent.</source>
        <translation>Rozszerzenia jądra tworzą dyski wirtualne, na których podczas tworzenia kopii zapasowych zapisywane są migawki. Wykonaj te kroki, aby włączyć je dla agenta Corvessa.</translation>
    </message>
    <message>
        <source>Click the &lt;img style=&apos;vertical-align:bottom&apos; src=&apos;%1&apos; height=&apos;%2&apos;/&gt; lock icon to unlock the preference pane.</source>
        <translation>Kliknij ikonę kłódki &lt;img style=&apos;vertical-align:bottom&apos; src=&apos;%1&apos; height=&apos;%2&apos;/&gt;, aby odblokować panel preferencji.</translation>
    </message>
    <message>
        <source>Sign in with your browser</source>
        <translation>Zaloguj się w przeglądarce</translation>
    </message>
    <message>
        <source>After allowing the extension, restart your Mac and the agent.</source>
        <translation>Po zezwoleniu na rozszerzenie uruchom ponownie Maca i agenta.</translation>
    </message>
    <message>
        <source>Cancel Anyway</source>
        <translation>Anuluj mimo to</translation>
    </message>
    <message>
        <source>Restore Now</source>
        <translation>Przywróć teraz</translation>
    </message>
    <message>
        <source>Follow these steps:</source>
        <translation>Wykonaj następujące kroki:</translation>
    </message>
    <message>
        <source>Click &lt;b&gt;Restore Now&lt;/b&gt; to start Apple Migration Assistant. All other apps will be closed.</source>
        <translation>Kliknij &lt;b&gt;Przywróć teraz&lt;/b&gt;, aby uruchomić Asystenta migracji Apple. Wszystkie inne aplikacje zostaną zamknięte.</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Weryfikuj</translation>
    </message>
    <message>
        <source>The service cannot be activated. Reboot your device and try again. If the problem persists, contact &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/support&quot;&gt;Quorvane Technical Support&lt;/a&gt;.</source>
        <translation>Nie można aktywować usługi. Uruchom ponownie urządzenie i spróbuj ponownie. Jeśli problem nie ustąpi, skontaktuj się z &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/support&quot;&gt;pomocą techniczną Quorvane&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>In the next step, your Mac will close all apps and start Apple Migration Assistant to restore system settings. Make sure you open &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/migration-assistant&quot;&gt;Apple Migration Assistant&lt;/a&gt; on this Mac at least once before.</source>
        <translation>W następnym kroku Mac zamknie wszystkie aplikacje i uruchomi Asystenta migracji Apple, aby przywrócić ustawienia systemu. Upewnij się, że &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/migration-assistant&quot;&gt;Asystent migracji Apple&lt;/a&gt; został już co najmniej raz otwarty na tym Macu.</translation>
    </message>
    <message>
        <source>Restore later with Apple Migration Assistant.</source>
        <translation>Przywróć później za pomocą Asystenta migracji Apple.</translation>
    </message>
    <message>
        <source>Cannot read the macOS version of this Mac, so the permissions the recovery tool needs cannot be checked. Contact &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/support&quot;&gt;Quorvane Technical Support&lt;/a&gt; for assistance.</source>
        <translation>Nie można odczytać wersji systemu macOS na tym Macu, dlatego nie można sprawdzić uprawnień potrzebnych narzędziu do przywracania. Skontaktuj się z &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/support&quot;&gt;pomocą techniczną Quorvane&lt;/a&gt;, aby uzyskać pomoc.</translation>
    </message>
</context>
</TS>
