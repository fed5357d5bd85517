<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>global</name>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>You don&apos;t have restore privileges. Contact the system administrator for assistance.</source>
        <translation>У вас нет прав на восстановление. Обратитесь за помощью к системному администратору.</translation>
    </message>
    <message>
        <source>Open Command Prompt</source>
        <translation>Открыть командную строку</translation>
    </message>
    <message>
        <source>The user service is offline. Try again later.</source>
        <translation>Служба пользователей недоступна. Повторите попытку позже.</translation>
    </message>
    <message>
        <source>Shut down</source>
        <translation>Выключить</translation>
    </message>
    <message>
        <source>Device %1 is currently used by RAID %2. Remove the RAID settings and try again.</source>
        <translation>Устройство %1 сейчас используется RAID-массивом %2. Удалите настройки RAID и повторите попытку.</translation>
    </message>
    <message>
        <source>Cannot add the restoration task because the resource is locked by another task.</source>
        <translation>Не удается добавить задачу восстановления: ресурс заблокирован другой задачей.</translation>
    </message>
    <message>
        <source>Restoring this version will take longer since it has been tiered to remote storage.</source>
        <translation>Восстановление этой версии займет больше времени, так как она перемещена в удаленное хранилище.</translation>
    </message>
    <message>
        <source>Recovery Tool</source>
        <translation>Средство восстановления</translation>
    </message>
    <message>
        <source>This username does not exist.</source>
        <translation>Пользователь с таким именем не существует.</translation>
    </message>
    <message>
        <source>Need help? Visit the &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/help&quot;&gt;online help&lt;/a&gt;.</source>
        <translation>Нужна помощь? Перейдите в &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/help&quot;&gt;онлайн-справку&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Select restore mode</source>
        <translation>Выберите режим восстановления</translation>
    </message>
    <message>
        <source>Restore volumes</source>
        <translation>Восстановить тома</translation>
    </message>
    <message>
        <source>System volume restore</source>
        <translation>Восстановление системного тома</translation>
    </message>
    <message>
        <source>Used space on target device:</source>
        <translation>Занятое место на целевом устройстве:</translation>
    </message>
    <message>
        <source>Restores the boot configuration so that the device can start from the restored system volume.</source>
        <translation>Восстанавливает конфигурацию загрузки, чтобы устройство могло загружаться с восстановленного системного тома.</translation>
    </message>
    <message>
        <source>Restores the GRUB boot configuration so that the device can start from the restored system volume.</source>
        <translation>Восстанавливает конфигурацию загрузки GRUB, чтобы устройство могло загружаться с восстановленного системного тома.</translation>
    </message>
    <message>
        <source>There are no backup versions available on this device.</source>
        <translation>На этом устройстве нет доступных версий резервных копий.</translation>
    </message>
    <message>
        <source>The boot configuration cannot be updated for this Linux system.</source>
        <translation>Не удается обновить конфигурацию загрузки для этой системы Linux.</translation>
    </message>
    <message>
        <source>Volumes on the target device.</source>
        <translation>Тома на целевом устройстве.</translation>
    </message>
    <message>
        <source>The Corvessa Recovery Tool helps you restore your backed up documents, apps, user accounts, and settings using Apple Migration Assistant. Before you start, read &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/before-you-start&quot;&gt;Before You Start&lt;/a&gt;.</source>
        <translation>Средство восстановления Corvessa помогает восстановить документы, приложения, учетные записи пользователей и настройки из резервной копии с помощью Ассистента миграции Apple. Перед началом работы прочитайте раздел &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/before-you-start&quot;&gt;Что нужно знать перед началом&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>The system does not contain the GRUB for this platform. Refer to &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/grub&quot;&gt;this article&lt;/a&gt; for more information.</source>
        <translation>В системе отсутствует GRUB для этой платформы. Подробнее см. в &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/grub&quot;&gt;этой статье&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>The restoration encountered errors. Send the restoration log to technical support for assistance. For more information, refer to &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/send-logs&quot;&gt;this article&lt;/a&gt;.</source>
        <translation>При восстановлении произошли ошибки. Отправьте журнал восстановления в службу технической поддержки. Подробнее см. в &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/send-logs&quot;&gt;этой статье&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Элемент</translation>
    </message>
    <message>
        <source>The SSL certificate of the server is not reliable. We suggest using a legitimate certificate, such as the &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/ssl-certificate&quot;&gt;Let&apos;s Encrypt certificate&lt;/a&gt;.</source>
        <translation>SSL-сертификат сервера ненадежен. Рекомендуем использовать действительный сертификат, например &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/ssl-certificate&quot;&gt;сертификат Let&apos;s Encrypt&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>There are not enough disks. You must have at least %1 disks.</source>
        <translation>Недостаточно дисков. Требуется не менее %1 дисков.</translation>
    </message>
    <message>
        <source>Cannot write the disk. Replace the disk and try again.</source>
        <translation>Не удается выполнить запись на диск. Замените диск и повторите попытку.</translation>
    </message>
    <message>
        <source>Incorrect password.</source>
        <translation>Неверный пароль.</translation>
    </message>
    <message>
        <source>The SSL certificate of the server is not reliable. We suggest using a legitimate certificate, such as the Let&apos;s Encrypt certificate (https://help.quorvane.com/corvessa/recovery/ssl-certificate).</source>
        <translation>SSL-сертификат сервера ненадежен. Рекомендуем использовать действительный сертификат, например сертификат Let&apos;s Encrypt (https://help.quorvane.com/corvessa/recovery/ssl-certificate).</translation>
    </message>
    <message>
        <source>Incorrect username or password.</source>
        <translation>Неверное имя пользователя или пароль.</translation>
    </message>
    <message>
        <source>The restored system uses an MBR partition table and may not boot on this device. For more information, refer to (https://help.quorvane.com/corvessa/recovery/mbr-boot).</source>
        <translation>Восстановленная система использует таблицу разделов MBR и может не загрузиться на этом устройстве. Подробнее см. (https://help.quorvane.com/corvessa/recovery/mbr-boot).</translation>
    </message>
    <message>
        <source>Privacy Statement</source>
        <translation>Заявление о конфиденциальности</translation>
    </message>
    <message>
        <source>Internal Disk</source>
        <translation>Внутренний диск</translation>
    </message>
    <message>
        <source>Follow &lt;a style=&quot;color:%1; text-decoration:%2;&quot; href=&quot;https://help.quorvane.com/corvessa/recovery/security-policy&quot;&gt;these instructions&lt;/a&gt; to allow kernel extensions.</source>
        <translation>Чтобы разрешить расширения ядра, следуйте &lt;a style=&quot;color:%1; text-decoration:%2;&quot; href=&quot;https://help.quorvane.com/corvessa/recovery/security-policy&quot;&gt;этим инструкциям&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Load the storage drivers this Linux device needs to detect its disks.</source>
        <translation>Загрузите драйверы хранилища, необходимые этому устройству Linux для обнаружения дисков.</translation>
    </message>
    <message>
        <source>Loaded drivers</source>
        <translation>Загруженные драйверы</translation>
    </message>
    <message>
        <source>I understand that if I cancel the restoration process now, I cannot return my device to its pre-restoration state.</source>
        <translation>Я понимаю, что если отменю восстановление сейчас, то не смогу вернуть устройство в состояние до восстановления.</translation>
    </message>
    <message>
        <source>I understand that if I cancel the restoration process now, I cannot return my Mac to its pre-restoration state.</source>
        <translation>Я понимаю, что если отменю восстановление сейчас, то не смогу вернуть Mac в состояние до восстановления.</translation>
    </message>
    <message>
        <source>Are you sure you want to shut down this device?</source>
        <translation>Вы действительно хотите выключить это устройство?</translation>
    </message>
    <message>
        <source>Retrieving device registration information...</source>
        <translation>Получение регистрационных данных устройства...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Check complete.&lt;/b&gt; All permissions are in place.</source>
        <translation>&lt;b&gt;Проверка завершена.&lt;/b&gt; Все разрешения предоставлены.</translation>
    </message>
    <message>
        <source>Your disk space is low. Make sure there is enough space on your Mac to perform the restoration. Refer to &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/disk-space&quot;&gt;this article&lt;/a&gt; for more information.</source>
        <translation>На диске мало свободного места. Убедитесь, что на Mac достаточно места для восстановления. Подробнее см. в &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/disk-space&quot;&gt;этой статье&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>An SSL error occurred while connecting to the server.</source>
        <translation>При подключении к серверу произошла ошибка SSL.</translation>
    </message>
    <message>
        <source>A secure token is required to restore the system volume on this Mac.</source>
        <translation>Для восстановления системного тома на этом Mac требуется токен безопасности.</translation>
    </message>
    <message>
        <source>The restoration is complete, but the Boot Configuration Data update was unsuccessful.</source>
        <translation>Восстановление завершено, но не удалось обновить данные конфигурации загрузки.</translation>
    </message>
    <message>
        <source>Your server needs to be updated. Go to KRT &gt; Infrastructure or contact the administrator for assistance.</source>
        <translation>Сервер необходимо обновить. Перейдите в раздел KRT &gt; Инфраструктура или обратитесь за помощью к администратору.</translation>
    </message>
    <message>
        <source>The server&apos;s host name does not match its SSL certificate.</source>
        <translation>Имя хоста сервера не совпадает с его SSL-сертификатом.</translation>
    </message>
    <message>
        <source>Unable to connect</source>
        <translation>Не удается подключиться</translation>
    </message>
    <message>
        <source>Updating the initial RAM file system...</source>
        <translation>Обновление начальной файловой системы в ОЗУ...</translation>
    </message>
    <message>
        <source>Version creation time</source>
        <translation>Время создания версии</translation>
    </message>
    <message>
        <source>Volume group</source>
        <translation>Группа томов</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <translation>Ожидание...</translation>
    </message>
    <message>
        <source>We&apos;ve opened a new browser tab for you to sign in. Then, we will guide you to the next step.</source>
        <translation>Мы открыли новую вкладку браузера для входа. После входа мы подскажем, что делать дальше.</translation>
    </message>
    <message>
        <source>Select the source workload</source>
        <translation>Выберите исходную рабочую нагрузку</translation>
    </message>
    <message>
        <source>The user account has been deactivated. Contact your system administrator for further assistance, and try again after rebooting your device.</source>
        <translation>Учетная запись пользователя деактивирована. Обратитесь за помощью к системному администратору и повторите попытку после перезагрузки устройства.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Authentication timed out.&lt;/b&gt; Sign in again to continue.</source>
        <translation>&lt;b&gt;Время ожидания проверки подлинности истекло.&lt;/b&gt; Чтобы продолжить, войдите снова.</translation>
    </message>
    <message>
        <source>Cannot open the backup image.</source>
        <translation>Не удается открыть образ резервной копии.</translation>
    </message>
    <message>
        <source>There is no available space on your disks to create EFI partitions. Make sure there is at least 100 MB on the local disk, and restore your device again.</source>
        <translation>На дисках нет свободного места для создания разделов EFI. Убедитесь, что на локальном диске есть не менее 100 МБ, и повторите восстановление устройства.</translation>
    </message>
    <message>
        <source>Cannot find disk %1.</source>
        <translation>Не удается найти диск %1.</translation>
    </message>
    <message>
        <source>Cannot connect to the server. Check your Internet connection and try again.</source>
        <translation>Не удается подключиться к серверу. Проверьте подключение к Интернету и повторите попытку.</translation>
    </message>
    <message>
        <source>This IP address is not allowed to connect to the server.</source>
        <translation>С этого IP-адреса подключение к серверу запрещено.</translation>
    </message>
    <message>
        <source>The custom volume mapping is invalid.</source>
        <translation>Недопустимое пользовательское сопоставление томов.</translation>
    </message>
    <message>
        <source>Insufficient number of disks. You must have at least %1 disks and %2 bytes for the sector size.</source>
        <translation>Недостаточно дисков. Требуется не менее %1 дисков с размером сектора %2 байт.</translation>
    </message>
    <message>
        <source>Cannot restore Disk %1 due to insufficient storage space (required space: %2). Replace the disk or install drivers, and try again.</source>
        <translation>Не удается восстановить диск %1: недостаточно места (требуется: %2). Замените диск или установите драйверы и повторите попытку.</translation>
    </message>
    <message>
        <source>Cannot restore Disk %1 due to insufficient storage space (required space: %2, sector size: %3). Replace the disk or install drivers, and try again.</source>
        <translation>Не удается восстановить диск %1: недостаточно места (требуется: %2, размер сектора: %3). Замените диск или установите драйверы и повторите попытку.</translation>
    </message>
    <message>
        <source>An unknown internal error occurred.</source>
        <translation>Произошла неизвестная внутренняя ошибка.</translation>
    </message>
    <message>
        <source>Invalid one-time password.</source>
        <translation>Недействительный одноразовый пароль.</translation>
    </message>
    <message>
        <source>Cannot read the disk. Replace the disk and try again.</source>
        <translation>Не удается прочитать диск. Замените диск и повторите попытку.</translation>
    </message>
    <message>
        <source>You have reached the maximum number of attempts. Try again later.</source>
        <translation>Достигнуто максимальное число попыток. Повторите попытку позже.</translation>
    </message>
    <message>
        <source>No target database was found.</source>
        <translation>Целевая база данных не найдена.</translation>
    </message>
    <message>
        <source>Cannot create the restoration task.</source>
        <translation>Не удается создать задачу восстановления.</translation>
    </message>
    <message>
        <source>The restoration task is unavailable because it has been completed, canceled, or has encountered errors.</source>
        <translation>Задача восстановления недоступна: она завершена, отменена или в ней произошли ошибки.</translation>
    </message>
    <message>
        <source>Your restoration service is still preparing. Try again later.</source>
        <translation>Служба восстановления еще готовится. Повторите попытку позже.</translation>
    </message>
    <message>
        <source>The SSL certificate of the server has changed.</source>
        <translation>SSL-сертификат сервера изменился.</translation>
    </message>
    <message>
        <source>SSL certificate verification failed.</source>
        <translation>Не удалось проверить SSL-сертификат.</translation>
    </message>
    <message>
        <source>A system error occurred.</source>
        <translation>Произошла системная ошибка.</translation>
    </message>
    <message>
        <source>There is not enough space on the server.</source>
        <translation>На сервере недостаточно места.</translation>
    </message>
    <message>
        <source>A user error occurred.</source>
        <translation>Произошла ошибка пользователя.</translation>
    </message>
    <message>
        <source>This user account is disabled.</source>
        <translation>Эта учетная запись пользователя отключена.</translation>
    </message>
    <message>
        <source>This user account has expired.</source>
        <translation>Срок действия этой учетной записи пользователя истек.</translation>
    </message>
    <message>
        <source>The user token is missing. Sign in again.</source>
        <translation>Отсутствует токен пользователя. Войдите снова.</translation>
    </message>
    <message>
        <source>The username has been changed. Sign in again.</source>
        <translation>Имя пользователя изменено. Войдите снова.</translation>
    </message>
    <message>
        <source>The server version is too low.</source>
        <translation>Слишком старая версия сервера.</translation>
    </message>
    <message>
        <source>Cannot set up the LVM because there are missing disks (%1). Make sure you have the correct number of LVM physical volumes, reboot the device, and try again.</source>
        <translation>Не удается настроить LVM: отсутствуют диски (%1). Убедитесь, что число физических томов LVM правильное, перезагрузите устройство и повторите попытку.</translation>
    </message>
    <message>
        <source>There is not enough space to extend the partition.</source>
        <translation>Недостаточно места для расширения раздела.</translation>
    </message>
    <message>
        <source>The custom partition mapping is invalid.</source>
        <translation>Недопустимое пользовательское сопоставление разделов.</translation>
    </message>
    <message>
        <source>An MBR disk cannot hold partitions larger than 2 TB.</source>
        <translation>Диск MBR не может содержать разделы размером более 2 ТБ.</translation>
    </message>
    <message>
        <source>The selected volumes cannot be automatically mapped because there is not enough space on the target device. Click &lt;b&gt;OK&lt;/b&gt; to customize disk mapping or click &lt;b&gt;Cancel&lt;/b&gt; to deselect this volume.</source>
        <translation>Не удается автоматически сопоставить выбранные тома: на целевом устройстве недостаточно места. Нажмите &lt;b&gt;ОК&lt;/b&gt;, чтобы настроить сопоставление дисков, или &lt;b&gt;Отмена&lt;/b&gt;, чтобы снять выбор с этого тома.</translation>
    </message>
    <message>
        <source>An MBR disk can hold at most four primary partitions.</source>
        <translation>Диск MBR может содержать не более четырех основных разделов.</translation>
    </message>
    <message>
        <source>The system drive cannot be placed in an extended partition.</source>
        <translation>Системный диск нельзя разместить в расширенном разделе.</translation>
    </message>
    <message>
        <source>Partitions cannot be mapped to a disk with a different sector size.</source>
        <translation>Разделы нельзя сопоставить с диском с другим размером сектора.</translation>
    </message>
    <message>
        <source>The system drive cannot be restored to a storage space.</source>
        <translation>Системный диск нельзя восстановить в дисковое пространство.</translation>
    </message>
    <message>
        <source>Finish time:</source>
        <translation>Время окончания:</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Элементы</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>Нет данных</translation>
    </message>
    <message>
        <source>This option does not apply to the system volume. If the system volume is selected for restoration, it will be replaced.</source>
        <translation>Этот параметр не применяется к системному тому. Если системный том выбран для восстановления, он будет заменен.</translation>
    </message>
    <message>
        <source>Network settings</source>
        <translation>Настройки сети</translation>
    </message>
    <message>
        <source>Enter an IP address</source>
        <translation>Введите IP-адрес</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>Условия обслуживания</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>Select a version</source>
        <translation>Выберите версию</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the restoration of this device?</source>
        <translation>Вы действительно хотите отменить восстановление этого устройства?</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the restoration?</source>
        <translation>Вы действительно хотите отменить восстановление?</translation>
    </message>
    <message>
        <source>Are you sure you want to restart this device?</source>
        <translation>Вы действительно хотите перезагрузить это устройство?</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Подключение...</translation>
    </message>
    <message>
        <source>Installing drivers...</source>
        <translation>Установка драйверов...</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Загрузка...</translation>
    </message>
    <message>
        <source>Locking settings...</source>
        <translation>Блокировка настроек...</translation>
    </message>
    <message>
        <source>Not enough container space</source>
        <translation>Недостаточно места в контейнере</translation>
    </message>
    <message>
        <source>The restoration was canceled.</source>
        <translation>Восстановление отменено.</translation>
    </message>
    <message>
        <source>The device was successfully restored.</source>
        <translation>Устройство успешно восстановлено.</translation>
    </message>
    <message>
        <source>Retrieving previous versions...</source>
        <translation>Получение предыдущих версий...</translation>
    </message>
    <message>
        <source>Retrieving task version information…</source>
        <translation>Получение сведений о версиях задачи…</translation>
    </message>
    <message>
        <source>The certificate is for %2, not %1. Enter %2 instead of the IP address.</source>
        <translation>Сертификат выдан для %2, а не для %1. Введите %2 вместо IP-адреса.</translation>
    </message>
    <message>
        <source>Existing data on the target volumes will be overwritten.</source>
        <translation>Существующие данные на целевых томах будут перезаписаны.</translation>
    </message>
    <message>
        <source>Are you sure you want to restore this device?</source>
        <translation>Вы действительно хотите восстановить это устройство?</translation>
    </message>
    <message>
        <source>Are you sure you want to restore?</source>
        <translation>Вы действительно хотите выполнить восстановление?</translation>
    </message>
    <message>
        <source>This backup version can only be restored via the Dunhollow for Business Recovery Wizard.</source>
        <translation>Эту версию резервной копии можно восстановить только с помощью мастера восстановления Dunhollow for Business.</translation>
    </message>
    <message>
        <source>Kernel extension currently in use. Make sure there are no ongoing backups or restores and try again.</source>
        <translation>Расширение ядра сейчас используется. Убедитесь, что не выполняется резервное копирование или восстановление, и повторите попытку.</translation>
    </message>
    <message>
        <source>Device not found.</source>
        <translation>Устройство не найдено.</translation>
    </message>
    <message>
        <source>The remote storage catalog has been reassigned to another backup server.</source>
        <translation>Каталог удаленного хранилища переназначен другому серверу резервного копирования.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Выйти</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Восстановить</translation>
    </message>
    <message>
        <source>Choose a local container for each backed-up volume. &lt;b&gt;Existing volumes&lt;/b&gt; on the target can be replaced or kept.</source>
        <translation>Выберите локальный контейнер для каждого тома из резервной копии. &lt;b&gt;Существующие тома&lt;/b&gt; на целевом устройстве можно заменить или сохранить.</translation>
    </message>
    <message>
        <source>Account:</source>
        <translation>Учетная запись:</translation>
    </message>
    <message>
        <source>Restoration canceled at %1</source>
        <translation>Восстановление отменено в %1</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Том</translation>
    </message>
    <message>
        <source>IP address:</source>
        <translation>IP-адрес:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>Restore status</source>
        <translation>Состояние восстановления</translation>
    </message>
    <message>
        <source>Couldn&apos;t connect to the server. Make sure the information is correct and your Internet connection is stable.</source>
        <translation>Не удалось подключиться к серверу. Убедитесь, что данные указаны верно и подключение к Интернету стабильно.</translation>
    </message>
    <message>
        <source>Cancel restoration</source>
        <translation>Отменить восстановление</translation>
    </message>
    <message>
        <source>Restoration complete</source>
        <translation>Восстановление завершено</translation>
    </message>
    <message>
        <source>Unknown partition</source>
        <translation>Неизвестный раздел</translation>
    </message>
    <message>
        <source>The certificate of this server has changed since your last connection.</source>
        <translation>Сертификат этого сервера изменился с момента последнего подключения.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Load drivers&lt;/b&gt;&lt;br&gt;Select the folder that holds the drivers for your storage controller.</source>
        <translation>&lt;b&gt;Загрузка драйверов&lt;/b&gt;&lt;br&gt;Выберите папку с драйверами для контроллера хранилища.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Drivers&lt;/b&gt;&lt;br&gt;The drivers below are loaded on this device.</source>
        <translation>&lt;b&gt;Драйверы&lt;/b&gt;&lt;br&gt;На этом устройстве загружены следующие драйверы.</translation>
    </message>
    <message>
        <source>Corvessa Cloud</source>
        <translation>Corvessa Cloud</translation>
    </message>
    <message>
        <source>To be restored partition</source>
        <translation>Раздел для восстановления</translation>
    </message>
    <message>
        <source>&lt;span style=&quot;color:%1;&quot;&gt;Note&lt;/span&gt;: Refer to &lt;a style=&quot;color:%2; text-decoration:%3;&quot; href=&quot;https://help.quorvane.com/corvessa/recovery/install-agent-mac&quot;&gt;Install agents on Mac&lt;/a&gt; for more information.</source>
        <translation>&lt;span style=&quot;color:%1;&quot;&gt;Примечание&lt;/span&gt;. Подробнее см. в разделе &lt;a style=&quot;color:%2; text-decoration:%3;&quot; href=&quot;https://help.quorvane.com/corvessa/recovery/install-agent-mac&quot;&gt;Установка агентов на Mac&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>There is no available space on your disks to create a BIOS boot partition.</source>
        <translation>На дисках нет свободного места для создания загрузочного раздела BIOS.</translation>
    </message>
    <message>
        <source>Create a new volume if the volume already exists on the restore destination</source>
        <translation>Создать новый том, если такой том уже существует в месте восстановления</translation>
    </message>
    <message>
        <source>BIOS boot partition</source>
        <translation>Загрузочный раздел BIOS</translation>
    </message>
    <message>
        <source>archived</source>
        <translation>в архиве</translation>
    </message>
    <message>
        <source>Custom volume restore</source>
        <translation>Выборочное восстановление томов</translation>
    </message>
    <message>
        <source>Are you sure you want to start the restoration?</source>
        <translation>Вы действительно хотите начать восстановление?</translation>
    </message>
    <message>
        <source>This backup version cannot be restored.</source>
        <translation>Эту версию резервной копии невозможно восстановить.</translation>
    </message>
    <message>
        <source>Error on server [%1]: %2</source>
        <translation>Ошибка на сервере [%1]: %2</translation>
    </message>
    <message>
        <source>Cannot connect to the management server. Make sure the address is correct and try again.</source>
        <translation>Не удается подключиться к серверу управления. Убедитесь, что адрес указан верно, и повторите попытку.</translation>
    </message>
    <message>
        <source>Cannot connect to the backup server (%1). Make sure the information is correct and try again.</source>
        <translation>Не удается подключиться к серверу резервного копирования (%1). Убедитесь, что данные указаны верно, и повторите попытку.</translation>
    </message>
    <message>
        <source>This backup server is under management. Sign in to the management server to connect.</source>
        <translation>Этот сервер резервного копирования находится под управлением. Для подключения войдите на сервер управления.</translation>
    </message>
    <message>
        <source>Restore from</source>
        <translation>Восстановить из</translation>
    </message>
    <message>
        <source>Corvessa Recovery Tool</source>
        <translation>Средство восстановления Corvessa</translation>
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
        <translation>Amazon S3, регион Китай</translation>
    </message>
    <message>
        <source>Certificate expired.</source>
        <translation>Срок действия сертификата истек.</translation>
    </message>
    <message>
        <source>Couldn&apos;t connect to the backup server.</source>
        <translation>Не удалось подключиться к серверу резервного копирования.</translation>
    </message>
    <message>
        <source>Invalid backup version format.</source>
        <translation>Недопустимый формат версии резервной копии.</translation>
    </message>
    <message>
        <source>Metadata is missing from this backup version.</source>
        <translation>В этой версии резервной копии отсутствуют метаданные.</translation>
    </message>
    <message>
        <source>Your Corvessa Recovery Tool needs to be updated to restore this backup version.</source>
        <translation>Чтобы восстановить эту версию резервной копии, необходимо обновить средство восстановления Corvessa.</translation>
    </message>
    <message>
        <source>Retrieve the backup information from your Nimbra cloud service.</source>
        <translation>Получение сведений о резервных копиях из облачной службы Nimbra.</translation>
    </message>
    <message>
        <source>Device successfully restored at %1</source>
        <translation>Устройство успешно восстановлено в %1</translation>
    </message>
    <message>
        <source>Source device name</source>
        <translation>Имя исходного устройства</translation>
    </message>
    <message>
        <source>Incorrect account or password. Make sure the information is correct and try again.</source>
        <translation>Неверная учетная запись или пароль. Убедитесь, что данные указаны верно, и повторите попытку.</translation>
    </message>
    <message>
        <source>Existing partition</source>
        <translation>Существующий раздел</translation>
    </message>
    <message>
        <source>Unallocated space</source>
        <translation>Нераспределенное пространство</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Выйти</translation>
    </message>
    <message>
        <source>Container Disk%1</source>
        <translation>Контейнерный диск%1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Set a secure token&lt;/b&gt; for this account so that the system volume can be restored.</source>
        <translation>&lt;b&gt;Задайте токен безопасности&lt;/b&gt; для этой учетной записи, чтобы можно было восстановить системный том.</translation>
    </message>
    <message>
        <source>Retrieve the backup information from your Quorvane Corvessa appliance.</source>
        <translation>Получение сведений о резервных копиях с устройства Quorvane Corvessa.</translation>
    </message>
    <message>
        <source>Sign in to Corvessa Manager to proceed.</source>
        <translation>Чтобы продолжить, войдите в Corvessa Manager.</translation>
    </message>
    <message>
        <source>Connect to Corvessa Manager</source>
        <translation>Подключение к Corvessa Manager</translation>
    </message>
    <message>
        <source>Corvessa Manager</source>
        <translation>Corvessa Manager</translation>
    </message>
    <message>
        <source>The backed-up volumes are mapped to the local containers &lt;b&gt;automatically&lt;/b&gt;. Review the mapping before you continue.</source>
        <translation>Тома из резервной копии сопоставлены с локальными контейнерами &lt;b&gt;автоматически&lt;/b&gt;. Проверьте сопоставление, прежде чем продолжить.</translation>
    </message>
    <message>
        <source>The current account is unavailable. Sign out and sign in again.</source>
        <translation>Текущая учетная запись недоступна. Выйдите и войдите снова.</translation>
    </message>
    <message>
        <source>You do not have permission to access the shared folder of this package.</source>
        <translation>У вас нет разрешения на доступ к общей папке этого пакета.</translation>
    </message>
    <message>
        <source>You do not have the privileges to perform this action.</source>
        <translation>У вас нет прав на выполнение этого действия.</translation>
    </message>
    <message>
        <source>Unable to delete this volume because it is currently used by Corvessa.</source>
        <translation>Не удается удалить этот том: он используется Corvessa.</translation>
    </message>
    <message>
        <source>Unable to delete this volume because it is currently used by Corvessa Vault.</source>
        <translation>Не удается удалить этот том: он используется Corvessa Vault.</translation>
    </message>
    <message>
        <source>I understand that once the Corvessa Recovery Tool begins the restoration process, it cannot be undone. Any existing data on my volume will be replaced.</source>
        <translation>Я понимаю, что после того как средство восстановления Corvessa начнет восстановление, его нельзя будет отменить. Все существующие данные на моем томе будут заменены.</translation>
    </message>
    <message>
        <source>Corvessa Recovery</source>
        <translation>Corvessa Recovery</translation>
    </message>
    <message>
        <source>To provide full protection for Macs running macOS 13 or above, allow Full Disk Access for the Corvessa agent.</source>
        <translation>Для полной защиты компьютеров Mac с macOS 13 или новее предоставьте агенту Corvessa полный доступ к диску.</translation>
    </message>
    <message>
        <source>Allow kernel extensions for the Corvessa agent.</source>
        <translation>Разрешите расширения ядра для агента Corvessa.</translation>
    </message>
    <message>
        <source>&lt;span style=&quot;color:%1;&quot;&gt;Note&lt;/span&gt;: A secure token is required. Refer to &lt;a style=&quot;color:%2; text-decoration:%3;&quot; href=&quot;https://help.quorvane.com/corvessa/recovery/secure-token&quot;&gt;Set a secure token&lt;/a&gt; for more information.</source>
        <translation>&lt;span style=&quot;color:%1;&quot;&gt;Примечание&lt;/span&gt;. Требуется токен безопасности. Подробнее см. в разделе &lt;a style=&quot;color:%2; text-decoration:%3;&quot; href=&quot;https://help.quorvane.com/corvessa/recovery/secure-token&quot;&gt;Настройка токена безопасности&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Selected volumes that will be restored to the target device.</source>
        <translation>Выбранные тома, которые будут восстановлены на целевое устройство.</translation>
    </message>
    <message>
        <source>Follow the steps in the wizard to provide the necessary permissions for the agent.</source>
        <translation>Следуйте инструкциям мастера, чтобы предоставить агенту необходимые разрешения.</translation>
    </message>
    <message>
        <source>Search source workloads</source>
        <translation>Поиск исходных рабочих нагрузок</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Source Workload Name</source>
        <translation>Имя исходной рабочей нагрузки</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Скорость</translation>
    </message>
    <message>
        <source>This backup version contains no disks.</source>
        <translation>Эта версия резервной копии не содержит дисков.</translation>
    </message>
    <message>
        <source>The current version of the Corvessa Recovery Tool is outdated. Update to the latest version.</source>
        <translation>Текущая версия средства восстановления Corvessa устарела. Обновите его до последней версии.</translation>
    </message>
    <message>
        <source>The Corvessa Recovery Tool allows you to easily restore an entire device and get it up and running again.</source>
        <translation>Средство восстановления Corvessa позволяет легко восстановить устройство целиком и снова вернуть его в рабочее состояние.</translation>
    </message>
    <message>
        <source>The data from the selected version is currently being rotated. Try again later or choose another version for restoration.</source>
        <translation>Данные выбранной версии сейчас проходят ротацию. Повторите попытку позже или выберите для восстановления другую версию.</translation>
    </message>
    <message>
        <source>Learn more about &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/recovery-tool&quot;&gt;the Corvessa Recovery Tool&lt;/a&gt;.</source>
        <translation>Подробнее о &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/recovery-tool&quot;&gt;средстве восстановления Corvessa&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>We recommend configuring a &lt;b&gt;trusted SSL certificate&lt;/b&gt; on your server.</source>
        <translation>Рекомендуем настроить на сервере &lt;b&gt;доверенный SSL-сертификат&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Expiration: %1</source>
        <translation>Срок действия: %1</translation>
    </message>
    <message>
        <source>Issued by: %1</source>
        <translation>Кем выдан: %1</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>Имя: %1</translation>
    </message>
    <message>
        <source>Confirm the following certificate to secure your connection.</source>
        <translation>Подтвердите следующий сертификат, чтобы защитить подключение.</translation>
    </message>
    <message>
        <source>Certificate information</source>
        <translation>Сведения о сертификате</translation>
    </message>
    <message>
        <source>Your connection is not secure</source>
        <translation>Ваше подключение не защищено</translation>
    </message>
    <message>
        <source>The restored system uses an EFI system partition that may not boot on this device.</source>
        <translation>Восстановленная система использует системный раздел EFI, с которого это устройство может не загрузиться.</translation>
    </message>
    <message>
        <source>The restored 32-bit Windows 7 system may not boot in UEFI mode.</source>
        <translation>Восстановленная 32-разрядная система Windows 7 может не загрузиться в режиме UEFI.</translation>
    </message>
    <message>
        <source>Alternate DNS server</source>
        <translation>Альтернативный DNS-сервер</translation>
    </message>
    <message>
        <source>Obtain DNS server address automatically</source>
        <translation>Получить адрес DNS-сервера автоматически</translation>
    </message>
    <message>
        <source>Use the following DNS server addresses</source>
        <translation>Использовать следующие адреса DNS-серверов</translation>
    </message>
    <message>
        <source>Default gateway</source>
        <translation>Основной шлюз</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP-адрес</translation>
    </message>
    <message>
        <source>Obtain an IP address automatically</source>
        <translation>Получить IP-адрес автоматически</translation>
    </message>
    <message>
        <source>Use the following IP address</source>
        <translation>Использовать следующий IP-адрес</translation>
    </message>
    <message>
        <source>Preferred DNS server</source>
        <translation>Предпочитаемый DNS-сервер</translation>
    </message>
    <message>
        <source>Subnet mask</source>
        <translation>Маска подсети</translation>
    </message>
    <message>
        <source>No available data.</source>
        <translation>Нет доступных данных.</translation>
    </message>
    <message>
        <source>No available backup version for the selected restore mode.</source>
        <translation>Для выбранного режима восстановления нет доступных версий резервных копий.</translation>
    </message>
    <message>
        <source>No drivers are loaded.</source>
        <translation>Драйверы не загружены.</translation>
    </message>
    <message>
        <source>No drivers</source>
        <translation>Нет драйверов</translation>
    </message>
    <message>
        <source>No network connection is available. Check your network settings.</source>
        <translation>Нет доступного сетевого подключения. Проверьте настройки сети.</translation>
    </message>
    <message>
        <source>You do not have permission to access this task.</source>
        <translation>У вас нет разрешения на доступ к этой задаче.</translation>
    </message>
    <message>
        <source>Still having problems? &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/contact&quot;&gt;Contact technical support&lt;/a&gt;.</source>
        <translation>Проблема не решена? &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/contact&quot;&gt;Обратитесь в службу технической поддержки&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>EFI system partition</source>
        <translation>Системный раздел EFI</translation>
    </message>
    <message>
        <source>Existing</source>
        <translation>Существующий</translation>
    </message>
    <message>
        <source>Microsoft reserved partition</source>
        <translation>Зарезервированный раздел Microsoft</translation>
    </message>
    <message>
        <source>Recovery partition</source>
        <translation>Раздел восстановления</translation>
    </message>
    <message>
        <source>To be restored</source>
        <translation>Будет восстановлен</translation>
    </message>
    <message>
        <source>Unallocated</source>
        <translation>Не распределено</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source>Total remaining time</source>
        <translation>Общее оставшееся время</translation>
    </message>
    <message>
        <source>Restored from</source>
        <translation>Восстановлено из</translation>
    </message>
    <message>
        <source>Source device</source>
        <translation>Исходное устройство</translation>
    </message>
    <message>
        <source>Start time:</source>
        <translation>Время начала:</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Отменено</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Завершено</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Restoring... (%1%)</source>
        <translation>Восстановление... (%1%)</translation>
    </message>
    <message>
        <source>Trying to resume...</source>
        <translation>Попытка возобновления...</translation>
    </message>
    <message>
        <source>Entire device restore</source>
        <translation>Восстановление всего устройства</translation>
    </message>
    <message>
        <source>Custom volume restore mode</source>
        <translation>Режим выборочного восстановления томов</translation>
    </message>
    <message>
        <source>Restore data volume</source>
        <translation>Восстановить том данных</translation>
    </message>
    <message>
        <source>Restore mode</source>
        <translation>Режим восстановления</translation>
    </message>
    <message>
        <source>System volume restore mode</source>
        <translation>Режим восстановления системного тома</translation>
    </message>
    <message>
        <source>Disk mapping of the target device:</source>
        <translation>Сопоставление дисков целевого устройства:</translation>
    </message>
    <message>
        <source>Restoration summary</source>
        <translation>Сводка восстановления</translation>
    </message>
    <message>
        <source>System volume backup</source>
        <translation>Резервная копия системного тома</translation>
    </message>
    <message>
        <source>Restore the system volume of the backed-up device.</source>
        <translation>Восстановить системный том устройства из резервной копии.</translation>
    </message>
    <message>
        <source>Device name / IP address</source>
        <translation>Имя устройства / IP-адрес</translation>
    </message>
    <message>
        <source>Last Backup Time</source>
        <translation>Время последнего резервного копирования</translation>
    </message>
    <message>
        <source>Task Name</source>
        <translation>Имя задачи</translation>
    </message>
    <message>
        <source>Testing device</source>
        <translation>Тестирование устройства</translation>
    </message>
    <message>
        <source>Restore other volumes</source>
        <translation>Восстановить другие тома</translation>
    </message>
    <message>
        <source>Volume Mapping</source>
        <translation>Сопоставление томов</translation>
    </message>
    <message>
        <source>Restore system volume</source>
        <translation>Восстановить системный том</translation>
    </message>
    <message>
        <source>Registration code</source>
        <translation>Регистрационный код</translation>
    </message>
    <message>
        <source>Register device</source>
        <translation>Зарегистрировать устройство</translation>
    </message>
    <message>
        <source>Registration link</source>
        <translation>Ссылка для регистрации</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Добро пожаловать</translation>
    </message>
    <message>
        <source>Physical volumes cannot be selected separately.</source>
        <translation>Физические тома нельзя выбрать по отдельности.</translation>
    </message>
    <message>
        <source>The volume that holds the operating system.</source>
        <translation>Том, на котором находится операционная система.</translation>
    </message>
    <message>
        <source>The partition that holds the Linux operating system.</source>
        <translation>Раздел, на котором находится операционная система Linux.</translation>
    </message>
    <message>
        <source>Space on the disk that no partition uses.</source>
        <translation>Место на диске, не занятое ни одним разделом.</translation>
    </message>
    <message>
        <source>A partition whose type cannot be identified.</source>
        <translation>Раздел, тип которого не удается определить.</translation>
    </message>
    <message>
        <source>This backup version is not bootable.</source>
        <translation>Эта версия резервной копии не является загрузочной.</translation>
    </message>
    <message>
        <source>Keep the recovery tool open until the restoration is complete.</source>
        <translation>Не закрывайте средство восстановления до завершения восстановления.</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Примечание</translation>
    </message>
    <message>
        <source>Unknown source type</source>
        <translation>Неизвестный тип источника</translation>
    </message>
    <message>
        <source>Update boot configuration</source>
        <translation>Обновить конфигурацию загрузки</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>View matched disk mapping</source>
        <translation>Показать найденное сопоставление дисков</translation>
    </message>
    <message>
        <source>Select at least one volume to restore</source>
        <translation>Выберите хотя бы один том для восстановления</translation>
    </message>
    <message>
        <source>You are not in the recovery media environment. Refer to the &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/recovery-media&quot;&gt;recovery media guide&lt;/a&gt;.</source>
        <translation>Вы находитесь не в среде носителя восстановления. См. &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/recovery-media&quot;&gt;руководство по носителю восстановления&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Select the Corvessa agent.</source>
        <translation>Выберите агент Corvessa.</translation>
    </message>
    <message>
        <source>Your Mac is running on macOS 12 or below. To back up external devices, you will need to enable Full Disk Access.</source>
        <translation>На вашем Mac установлена macOS 12 или более ранняя версия. Для резервного копирования внешних устройств необходимо включить полный доступ к диску.</translation>
    </message>
    <message>
        <source>Enable Full Disk Access</source>
        <translation>Включить полный доступ к диску</translation>
    </message>
    <message>
        <source>Go to Privacy &amp;amp; Security &amp;gt; &lt;a style=&quot;color:%1; text-decoration:%2;&quot; href=&quot;x-apple.systempreferences:com.apple.preference.security?Privacy_AllFiles&quot; target=&quot;_blank&quot;&gt;Full Disk Access&lt;/a&gt;.</source>
        <translation>Откройте «Конфиденциальность и безопасность» &amp;gt; &lt;a style=&quot;color:%1; text-decoration:%2;&quot; href=&quot;x-apple.systempreferences:com.apple.preference.security?Privacy_AllFiles&quot; target=&quot;_blank&quot;&gt;«Полный доступ к диску»&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>&lt;span style=&quot;color:%1;&quot;&gt;Note&lt;/span&gt;: Your Mac will shut down during the configuration. We suggest accessing this website using another device.</source>
        <translation>&lt;span style=&quot;color:%1;&quot;&gt;Примечание&lt;/span&gt;. Во время настройки Mac будет выключен. Рекомендуем открыть этот веб-сайт на другом устройстве.</translation>
    </message>
    <message>
        <source>Shut down this Mac, then press and hold the power button to enter recovery mode. There, you can modify your security policy.</source>
        <translation>Выключите этот Mac, затем нажмите и удерживайте кнопку питания, чтобы войти в режим восстановления. Там можно изменить политику безопасности.</translation>
    </message>
    <message>
        <source>Shut Down</source>
        <translation>Выключить</translation>
    </message>
    <message>
        <source>Set a secure token</source>
        <translation>Задать токен безопасности</translation>
    </message>
    <message>
        <source>Corvessa agent is not activated</source>
        <translation>Агент Corvessa не активирован</translation>
    </message>
    <message>
        <source>The restoration has been canceled.</source>
        <translation>Восстановление было отменено.</translation>
    </message>
    <message>
        <source>Couldn&apos;t retrieve data, possibly because the backed-up version has been deleted or remote storage is unable to connect. Check the network connection or the remote storage status in Infrastructure &gt; Remote Storage.</source>
        <translation>Не удалось получить данные: возможно, версия резервной копии удалена или нет подключения к удаленному хранилищу. Проверьте сетевое подключение или состояние удаленного хранилища в разделе «Инфраструктура» &gt; «Удаленное хранилище».</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Edit network settings</source>
        <translation>Изменить настройки сети</translation>
    </message>
    <message>
        <source>General settings</source>
        <translation>Общие настройки</translation>
    </message>
    <message>
        <source>List drivers</source>
        <translation>Список драйверов</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Перезагрузить</translation>
    </message>
    <message>
        <source>Entire device backup</source>
        <translation>Резервная копия всего устройства</translation>
    </message>
    <message>
        <source>Restore the entire device, including the system and data volumes.</source>
        <translation>Восстановить все устройство, включая системный том и тома данных.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Canceling...</source>
        <translation>Идет отмена...</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Начать</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>I know</source>
        <translation>Понятно</translation>
    </message>
    <message>
        <source>Load driver</source>
        <translation>Загрузить драйвер</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Set Secure Token</source>
        <translation>Задать токен безопасности</translation>
    </message>
    <message>
        <source>Proceed Anyway</source>
        <translation>Все равно продолжить</translation>
    </message>
    <message>
        <source>Choose a driver</source>
        <translation>Выберите драйвер</translation>
    </message>
    <message>
        <source>:</source>
        <translation>:</translation>
    </message>
    <message>
        <source>Cancel deletion</source>
        <translation>Отменить удаление</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Target device</source>
        <translation>Целевое устройство</translation>
    </message>
    <message>
        <source>Customize disk mapping</source>
        <translation>Настроить сопоставление дисков</translation>
    </message>
    <message>
        <source>Custom volume backup</source>
        <translation>Выборочная резервная копия томов</translation>
    </message>
    <message>
        <source>Restore the selected volumes of the backed-up device.</source>
        <translation>Восстановить выбранные тома устройства из резервной копии.</translation>
    </message>
    <message>
        <source>Customize mapping</source>
        <translation>Настроить сопоставление</translation>
    </message>
    <message>
        <source>Copyright © %1 Quorvane Technologies. All rights reserved.</source>
        <translation>© Quorvane Technologies, %1. Все права защищены.</translation>
    </message>
    <message>
        <source>Adjust partitions</source>
        <translation>Изменить разделы</translation>
    </message>
    <message>
        <source>PC/Mac</source>
        <translation>ПК/Mac</translation>
    </message>
    <message>
        <source>Physical server</source>
        <translation>Физический сервер</translation>
    </message>
    <message>
        <source>Boot handling</source>
        <translation>Обработка загрузки</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>Емкость</translation>
    </message>
    <message>
        <source>Container %1</source>
        <translation>Контейнер %1</translation>
    </message>
    <message>
        <source>Creation time</source>
        <translation>Время создания</translation>
    </message>
    <message>
        <source>This user has been removed.</source>
        <translation>Этот пользователь удален.</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Данные</translation>
    </message>
    <message>
        <source>Deleting…</source>
        <translation>Удаление…</translation>
    </message>
    <message>
        <source>Disk</source>
        <translation>Диск</translation>
    </message>
    <message>
        <source>Capacity: %1</source>
        <translation>Емкость: %1</translation>
    </message>
    <message>
        <source>Disk driver</source>
        <translation>Драйвер диска</translation>
    </message>
    <message>
        <source>Disk layout</source>
        <translation>Структура диска</translation>
    </message>
    <message>
        <source>Partition table: %1</source>
        <translation>Таблица разделов: %1</translation>
    </message>
    <message>
        <source>Display language</source>
        <translation>Язык интерфейса</translation>
    </message>
    <message>
        <source>Download the drivers for your storage controller to a USB drive.</source>
        <translation>Загрузите драйверы для контроллера хранилища на USB-накопитель.</translation>
    </message>
    <message>
        <source>Extract the drivers into a folder on the USB drive.</source>
        <translation>Распакуйте драйверы в папку на USB-накопителе.</translation>
    </message>
    <message>
        <source>Elapsed time</source>
        <translation>Прошло времени</translation>
    </message>
    <message>
        <source>Unable to restore: %1</source>
        <translation>Не удается восстановить: %1</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>File system</source>
        <translation>Файловая система</translation>
    </message>
    <message>
        <source>Keyboard layout</source>
        <translation>Раскладка клавиатуры</translation>
    </message>
    <message>
        <source>Start the recovery tool from the recovery media.</source>
        <translation>Запустите средство восстановления с носителя восстановления.</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Войти</translation>
    </message>
    <message>
        <source>Logical partition</source>
        <translation>Логический раздел</translation>
    </message>
    <message>
        <source>MD device</source>
        <translation>Устройство MD</translation>
    </message>
    <message>
        <source>MD RAID</source>
        <translation>MD RAID</translation>
    </message>
    <message>
        <source>Move to container %1</source>
        <translation>Переместить в контейнер %1</translation>
    </message>
    <message>
        <source>Network adapter</source>
        <translation>Сетевой адаптер</translation>
    </message>
    <message>
        <source>Partition table: %1, Capacity: %2</source>
        <translation>Таблица разделов: %1, емкость: %2</translation>
    </message>
    <message>
        <source>Primary partition</source>
        <translation>Основной раздел</translation>
    </message>
    <message>
        <source>Physical volume</source>
        <translation>Физический том</translation>
    </message>
    <message>
        <source>A driver is missing.</source>
        <translation>Отсутствует драйвер.</translation>
    </message>
    <message>
        <source>The hardware is not supported.</source>
        <translation>Оборудование не поддерживается.</translation>
    </message>
    <message>
        <source>A setting is incorrect.</source>
        <translation>Неверно задан параметр.</translation>
    </message>
    <message>
        <source>Recovery volume</source>
        <translation>Том восстановления</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Система</translation>
    </message>
    <message>
        <source>System volume</source>
        <translation>Системный том</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Часовой пояс</translation>
    </message>
    <message>
        <source>Cannot access the local disk on this Mac. Try again or contact Quorvane Technical Support for assistance.</source>
        <translation>Нет доступа к локальному диску на этом Mac. Повторите попытку или обратитесь за помощью в службу технической поддержки Quorvane.</translation>
    </message>
    <message>
        <source>The recovery tool stopped unexpectedly.</source>
        <translation>Средство восстановления неожиданно завершило работу.</translation>
    </message>
    <message>
        <source>The current user is unavailable. Sign out and sign in again.</source>
        <translation>Текущий пользователь недоступен. Выйдите и войдите снова.</translation>
    </message>
    <message>
        <source>This volume cannot be deleted because it is currently being used by Dunhollow for Business.</source>
        <translation>Этот том нельзя удалить: он используется Dunhollow for Business.</translation>
    </message>
    <message>
        <source>Cannot move the system volume to another container. If the system volume is selected for restoration, it will be replaced.</source>
        <translation>Системный том нельзя переместить в другой контейнер. Если системный том выбран для восстановления, он будет заменен.</translation>
    </message>
    <message>
        <source>Sending the diagnostic files...</source>
        <translation>Отправка диагностических файлов...</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>Трассировка</translation>
    </message>
    <message>
        <source>Preparing to restore system volume. This may take several minutes to an hour. Do not close the recovery tool.</source>
        <translation>Подготовка к восстановлению системного тома. Это может занять от нескольких минут до часа. Не закрывайте средство восстановления.</translation>
    </message>
    <message>
        <source>Cannot perform recovery from an Apple silicon system backup to an Intel-based computer due to a system compatibility issue. Deselect the system volume option and recover non-system data.</source>
        <translation>Невозможно восстановить резервную копию системы на компьютере с чипом Apple в компьютер с процессором Intel из-за несовместимости систем. Снимите выбор с системного тома и восстановите несистемные данные.</translation>
    </message>
    <message>
        <source>Cannot perform restorations from a newer system backup to an older system. Deselect the system volume option and restore non-system data.</source>
        <translation>Невозможно восстановить резервную копию более новой системы в более старую систему. Снимите выбор с системного тома и восстановите несистемные данные.</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Удалено</translation>
    </message>
    <message>
        <source>External Disk</source>
        <translation>Внешний диск</translation>
    </message>
    <message>
        <source>Select Source Data</source>
        <translation>Выберите исходные данные</translation>
    </message>
    <message>
        <source>To be deleted</source>
        <translation>Будет удален</translation>
    </message>
    <message>
        <source>Existing volume</source>
        <translation>Существующий том</translation>
    </message>
    <message>
        <source>Cannot transfer the following files (%1). Refer to the restoration tutorial and copy the files before proceeding.</source>
        <translation>Не удается передать следующие файлы (%1). Прежде чем продолжить, ознакомьтесь с руководством по восстановлению и скопируйте эти файлы.</translation>
    </message>
    <message>
        <source>Not Enough Space</source>
        <translation>Недостаточно места</translation>
    </message>
    <message>
        <source>Go to &lt;a style=&quot;color:%1; text-decoration:%2;&quot; href=&quot;x-apple.systempreferences:com.apple.preference.security?General&quot;&gt;Privacy &amp;amp; Security&lt;/a&gt;.</source>
        <translation>Откройте &lt;a style=&quot;color:%1; text-decoration:%2;&quot; href=&quot;x-apple.systempreferences:com.apple.preference.security?General&quot;&gt;«Конфиденциальность и безопасность»&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Container %1 (%2/%3)</source>
        <translation>Контейнер %1 (%2/%3)</translation>
    </message>
    <message>
        <source>Enable the Corvessa agent.</source>
        <translation>Включите агент Corvessa.</translation>
    </message>
    <message>
        <source>To perform block-level incremental backups, the Corvessa agent uses Apple Software Restore (asr) technology to take and compare snapshots for Apple File System (APFS). Follow these steps to enable Full Disk Access for the agent.</source>
        <translation>Для поблочного инкрементного резервного копирования агент Corvessa с помощью технологии Apple Software Restore (asr) создает и сравнивает снимки файловой системы Apple (APFS). Выполните следующие действия, чтобы включить для агента полный доступ к диску.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Secure token</source>
        <translation>Токен безопасности</translation>
    </message>
    <message>
        <source>Enter the password of an administrator account to set a secure token.</source>
        <translation>Чтобы задать токен безопасности, введите пароль учетной записи администратора.</translation>
    </message>
    <message>
        <source>Incorrect password. Try again.</source>
        <translation>Неверный пароль. Повторите попытку.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>This account is not an administrator account.</source>
        <translation>Эта учетная запись не является учетной записью администратора.</translation>
    </message>
    <message>
        <source>Allow kernel extensions</source>
        <translation>Разрешить расширения ядра</translation>
    </message>
    <message>
        <source>Kernel extensions create virtual disks to save snapshots during backups. Follow these steps to enable them for the Corvessa agent.</source>
        <translation>Расширения ядра создают виртуальные диски для сохранения снимков во время резервного копирования. Выполните следующие действия, чтобы включить их для агента Corvessa.</translation>
    </message>
    <message>
        <source>Click the &lt;img style=&apos;vertical-align:bottom&apos; src=&apos;%1&apos; height=&apos;%2&apos;/&gt; lock icon to unlock the preference pane.</source>
        <translation>Нажмите значок замка &lt;img style=&apos;vertical-align:bottom&apos; src=&apos;%1&apos; height=&apos;%2&apos;/&gt;, чтобы разблокировать панель настроек.</translation>
    </message>
    <message>
        <source>Sign in with your browser</source>
        <translation>Войти с помощью браузера</translation>
    </message>
    <message>
        <source>After allowing the extension, restart your Mac and the agent.</source>
        <translation>Разрешив расширение, перезагрузите Mac и агент.</translation>
    </message>
    <message>
        <source>Cancel Anyway</source>
        <translation>Все равно отменить</translation>
    </message>
    <message>
        <source>Restore Now</source>
        <translation>Восстановить сейчас</translation>
    </message>
    <message>
        <source>Follow these steps:</source>
        <translation>Выполните следующие действия:</translation>
    </message>
    <message>
        <source>Click &lt;b&gt;Restore Now&lt;/b&gt; to start Apple Migration Assistant. All other apps will be closed.</source>
        <translation>Нажмите &lt;b&gt;Восстановить сейчас&lt;/b&gt;, чтобы запустить Ассистент миграции Apple. Все остальные приложения будут закрыты.</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Проверить</translation>
    </message>
    <message>
        <source>The service cannot be activated. Reboot your device and try again. If the problem persists, contact &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/support&quot;&gt;Quorvane Technical Support&lt;/a&gt;.</source>
        <translation>Не удается активировать службу. Перезагрузите устройство и повторите попытку. Если проблема сохранится, обратитесь в &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/support&quot;&gt;службу технической поддержки Quorvane&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>In the next step, your Mac will close all apps and start Apple Migration Assistant to restore system settings. Make sure you open &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/migration-assistant&quot;&gt;Apple Migration Assistant&lt;/a&gt; on this Mac at least once before.</source>
        <translation>На следующем шаге Mac закроет все приложения и запустит Ассистент миграции Apple для восстановления системных настроек. Убедитесь, что вы хотя бы раз уже открывали &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/migration-assistant&quot;&gt;Ассистент миграции Apple&lt;/a&gt; на этом Mac.</translation>
    </message>
    <message>
        <source>Restore later with Apple Migration Assistant.</source>
        <translation>Восстановить позже с помощью Ассистента миграции Apple.</translation>
    </message>
    <message>
        <source>Cannot read the macOS version of this Mac, so the permissions the recovery tool needs cannot be checked. Contact &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/support&quot;&gt;Quorvane Technical Support&lt;/a&gt; for assistance.</source>
        <translation>Не удается прочитать версию macOS на этом Mac, поэтому невозможно проверить разрешения, необходимые средству восстановления. Обратитесь за помощью в &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/support&quot;&gt;службу технической поддержки Quorvane&lt;/a&gt;.</translation>
    </message>
</context>
</TS>
