<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>global</name>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>You don&apos;t have restore privileges. Contact the system administrator for assistance.</source>
        <translation>No tienes privilegios de restauración. Ponte en contacto con el administrador del sistema para obtener ayuda.</translation>
    </message>
    <message>
        <source>Open Command Prompt</source>
        <translation>Abrir símbolo del sistema</translation>
    </message>
    <message>
        <source>The user service is offline. Try again later.</source>
        <translation>El servicio de usuario está desconectado. Inténtalo de nuevo más tarde.</translation>
    </message>
    <message>
        <source>Shut down</source>
        <translation>Apagar</translation>
    </message>
    <message>
        <source>Device %1 is currently used by RAID %2. Remove the RAID settings and try again.</source>
        <translation>El RAID %2 está usando actualmente el dispositivo %1. Elimina los ajustes de RAID e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Cannot add the restoration task because the resource is locked by another task.</source>
        <translation>No se puede añadir la tarea de restauración porque otra tarea ha bloqueado el recurso.</translation>
    </message>
    <message>
        <source>Restoring this version will take longer since it has been tiered to remote storage.</source>
        <translation>La restauración de esta versión tardará más porque se ha trasladado a un almacenamiento remoto.</translation>
    </message>
    <message>
        <source>Recovery Tool</source>
        <translation>Recovery Tool</translation>
    </message>
    <message>
        <source>This username does not exist.</source>
        <translation>Este nombre de usuario no existe.</translation>
    </message>
    <message>
        <source>Need help? Visit the &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/help&quot;&gt;online help&lt;/a&gt;.</source>
        <translation>¿Necesitas ayuda? Consulta la &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/help&quot;&gt;ayuda en línea&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Select restore mode</source>
        <translation>Seleccionar modo de restauración</translation>
    </message>
    <message>
        <source>Restore volumes</source>
        <translation>Restaurar volúmenes</translation>
    </message>
    <message>
        <source>System volume restore</source>
        <translation>Restauración del volumen del sistema</translation>
    </message>
    <message>
        <source>Used space on target device:</source>
        <translation>Espacio usado en el dispositivo de destino:</translation>
    </message>
    <message>
        <source>Restores the boot configuration so that the device can start from the restored system volume.</source>
        <translation>Restaura la configuración de arranque para que el dispositivo pueda arrancar desde el volumen del sistema restaurado.</translation>
    </message>
    <message>
        <source>Restores the GRUB boot configuration so that the device can start from the restored system volume.</source>
        <translation>Restaura la configuración de arranque de GRUB para que el dispositivo pueda arrancar desde el volumen del sistema restaurado.</translation>
    </message>
    <message>
        <source>There are no backup versions available on this device.</source>
        <translation>No hay versiones de copia de seguridad disponibles en este dispositivo.</translation>
    </message>
    <message>
        <source>The boot configuration cannot be updated for this Linux system.</source>
        <translation>No se puede actualizar la configuración de arranque de este sistema Linux.</translation>
    </message>
    <message>
        <source>Volumes on the target device.</source>
        <translation>Volúmenes del dispositivo de destino.</translation>
    </message>
    <message>
        <source>The Corvessa Recovery Tool helps you restore your backed up documents, apps, user accounts, and settings using Apple Migration Assistant. Before you start, read &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/before-you-start&quot;&gt;Before You Start&lt;/a&gt;.</source>
        <translation>Corvessa Recovery Tool te ayuda a restaurar los documentos, apps, cuentas de usuario y ajustes de tus copias de seguridad con el Asistente de Migración de Apple. Antes de empezar, lee &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/before-you-start&quot;&gt;Antes de empezar&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>The system does not contain the GRUB for this platform. Refer to &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/grub&quot;&gt;this article&lt;/a&gt; for more information.</source>
        <translation>El sistema no contiene GRUB para esta plataforma. Para obtener más información, consulta &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/grub&quot;&gt;este artículo&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>The restoration encountered errors. Send the restoration log to technical support for assistance. For more information, refer to &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/send-logs&quot;&gt;this article&lt;/a&gt;.</source>
        <translation>Se han producido errores durante la restauración. Envía el registro de restauración al soporte técnico para obtener ayuda. Para obtener más información, consulta &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/send-logs&quot;&gt;este artículo&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Elemento</translation>
    </message>
    <message>
        <source>The SSL certificate of the server is not reliable. We suggest using a legitimate certificate, such as the &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/ssl-certificate&quot;&gt;Let&apos;s Encrypt certificate&lt;/a&gt;.</source>
        <translation>El certificado SSL del servidor no es fiable. Te recomendamos usar un certificado legítimo, como el &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/ssl-certificate&quot;&gt;certificado de Let&apos;s Encrypt&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>There are not enough disks. You must have at least %1 disks.</source>
        <translation>No hay suficientes discos. Debes tener al menos %1 discos.</translation>
    </message>
    <message>
        <source>Cannot write the disk. Replace the disk and try again.</source>
        <translation>No se puede escribir en el disco. Sustituye el disco e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Incorrect password.</source>
        <translation>Contraseña incorrecta.</translation>
    </message>
    <message>
        <source>The SSL certificate of the server is not reliable. We suggest using a legitimate certificate, such as the Let&apos;s Encrypt certificate (https://help.quorvane.com/corvessa/recovery/ssl-certificate).</source>
        <translation>El certificado SSL del servidor no es fiable. Te recomendamos usar un certificado legítimo, como el certificado de Let&apos;s Encrypt (https://help.quorvane.com/corvessa/recovery/ssl-certificate).</translation>
    </message>
    <message>
        <source>Incorrect username or password.</source>
        <translation>Nombre de usuario o contraseña incorrectos.</translation>
    </message>
    <message>
        <source>The restored system uses an MBR partition table and may not boot on this device. For more information, refer to (https://help.quorvane.com/corvessa/recovery/mbr-boot).</source>
        <translation>El sistema restaurado usa una tabla de particiones MBR y es posible que no arranque en este dispositivo. Para obtener más información, consulta (https://help.quorvane.com/corvessa/recovery/mbr-boot).</translation>
    </message>
    <message>
        <source>Privacy Statement</source>
        <translation>Declaración de privacidad</translation>
    </message>
    <message>
        <source>Internal Disk</source>
        <translation>Disco interno</translation>
    </message>
    <message>
        <source>Follow &lt;a style=&quot;color:%1; text-decoration:%2;&quot; href=&quot;https://help.quorvane.com/corvessa/recovery/security-policy&quot;&gt;these instructions&lt;/a&gt; to allow kernel extensions.</source>
        <translation>Sigue &lt;a style=&quot;color:%1; text-decoration:%2;&quot; href=&quot;https://help.quorvane.com/corvessa/recovery/security-policy&quot;&gt;estas instrucciones&lt;/a&gt; para permitir las extensiones del kernel.</translation>
    </message>
    <message>
        <source>Load the storage drivers this Linux device needs to detect its disks.</source>
        <translation>Carga los controladores de almacenamiento que este dispositivo Linux necesita para detectar sus discos.</translation>
    </message>
    <message>
        <source>Loaded drivers</source>
        <translation>Controladores cargados</translation>
    </message>
    <message>
        <source>I understand that if I cancel the restoration process now, I cannot return my device to its pre-restoration state.</source>
        <translation>Entiendo que, si cancelo ahora el proceso de restauración, no podré devolver el dispositivo a su estado anterior a la restauración.</translation>
    </message>
    <message>
        <source>I understand that if I cancel the restoration process now, I cannot return my Mac to its pre-restoration state.</source>
        <translation>Entiendo que, si cancelo ahora el proceso de restauración, no podré devolver el Mac a su estado anterior a la restauración.</translation>
    </message>
    <message>
        <source>Are you sure you want to shut down this device?</source>
        <translation>¿Seguro que quieres apagar este dispositivo?</translation>
    </message>
    <message>
        <source>Retrieving device registration information...</source>
        <translation>Obteniendo la información de registro del dispositivo...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Check complete.&lt;/b&gt; All permissions are in place.</source>
        <translation>&lt;b&gt;Comprobación completada.&lt;/b&gt; Todos los permisos están concedidos.</translation>
    </message>
    <message>
        <source>Your disk space is low. Make sure there is enough space on your Mac to perform the restoration. Refer to &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/disk-space&quot;&gt;this article&lt;/a&gt; for more information.</source>
        <translation>Queda poco espacio en disco. Asegúrate de que haya suficiente espacio en el Mac para realizar la restauración. Para obtener más información, consulta &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/disk-space&quot;&gt;este artículo&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>An SSL error occurred while connecting to the server.</source>
        <translation>Se ha producido un error de SSL al conectar con el servidor.</translation>
    </message>
    <message>
        <source>A secure token is required to restore the system volume on this Mac.</source>
        <translation>Se necesita un token seguro para restaurar el volumen del sistema en este Mac.</translation>
    </message>
    <message>
        <source>The restoration is complete, but the Boot Configuration Data update was unsuccessful.</source>
        <translation>La restauración se ha completado, pero no se han podido actualizar los datos de configuración de arranque.</translation>
    </message>
    <message>
        <source>Your server needs to be updated. Go to KRT &gt; Infrastructure or contact the administrator for assistance.</source>
        <translation>Es necesario actualizar el servidor. Ve a KRT &gt; Infraestructura o ponte en contacto con el administrador para obtener ayuda.</translation>
    </message>
    <message>
        <source>The server&apos;s host name does not match its SSL certificate.</source>
        <translation>El nombre de host del servidor no coincide con su certificado SSL.</translation>
    </message>
    <message>
        <source>Unable to connect</source>
        <translation>No se puede conectar</translation>
    </message>
    <message>
        <source>Updating the initial RAM file system...</source>
        <translation>Actualizando el sistema de archivos RAM inicial...</translation>
    </message>
    <message>
        <source>Version creation time</source>
        <translation>Fecha de creación de la versión</translation>
    </message>
    <message>
        <source>Volume group</source>
        <translation>Grupo de volúmenes</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <translation>Esperando...</translation>
    </message>
    <message>
        <source>We&apos;ve opened a new browser tab for you to sign in. Then, we will guide you to the next step.</source>
        <translation>Hemos abierto una nueva pestaña del navegador para que inicies sesión. Después, te guiaremos al siguiente paso.</translation>
    </message>
    <message>
        <source>Select the source workload</source>
        <translation>Seleccionar la carga de trabajo de origen</translation>
    </message>
    <message>
        <source>The user account has been deactivated. Contact your system administrator for further assistance, and try again after rebooting your device.</source>
        <translation>La cuenta de usuario se ha desactivado. Ponte en contacto con el administrador del sistema para obtener ayuda e inténtalo de nuevo después de reiniciar el dispositivo.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Authentication timed out.&lt;/b&gt; Sign in again to continue.</source>
        <translation>&lt;b&gt;Se ha agotado el tiempo de autenticación.&lt;/b&gt; Vuelve a iniciar sesión para continuar.</translation>
    </message>
    <message>
        <source>Cannot open the backup image.</source>
        <translation>No se puede abrir la imagen de la copia de seguridad.</translation>
    </message>
    <message>
        <source>There is no available space on your disks to create EFI partitions. Make sure there is at least 100 MB on the local disk, and restore your device again.</source>
        <translation>No hay espacio disponible en los discos para crear particiones EFI. Asegúrate de que haya al menos 100 MB en el disco local y vuelve a restaurar el dispositivo.</translation>
    </message>
    <message>
        <source>Cannot find disk %1.</source>
        <translation>No se encuentra el disco %1.</translation>
    </message>
    <message>
        <source>Cannot connect to the server. Check your Internet connection and try again.</source>
        <translation>No se puede conectar con el servidor. Comprueba la conexión a Internet e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>This IP address is not allowed to connect to the server.</source>
        <translation>Esta dirección IP no tiene permiso para conectarse al servidor.</translation>
    </message>
    <message>
        <source>The custom volume mapping is invalid.</source>
        <translation>La asignación de volúmenes personalizada no es válida.</translation>
    </message>
    <message>
        <source>Insufficient number of disks. You must have at least %1 disks and %2 bytes for the sector size.</source>
        <translation>Número de discos insuficiente. Debes tener al menos %1 discos con un tamaño de sector de %2 bytes.</translation>
    </message>
    <message>
        <source>Cannot restore Disk %1 due to insufficient storage space (required space: %2). Replace the disk or install drivers, and try again.</source>
        <translation>No se puede restaurar el disco %1 porque no hay suficiente espacio de almacenamiento (espacio necesario: %2). Sustituye el disco o instala controladores e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Cannot restore Disk %1 due to insufficient storage space (required space: %2, sector size: %3). Replace the disk or install drivers, and try again.</source>
        <translation>No se puede restaurar el disco %1 porque no hay suficiente espacio de almacenamiento (espacio necesario: %2, tamaño de sector: %3). Sustituye el disco o instala controladores e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>An unknown internal error occurred.</source>
        <translation>Se ha producido un error interno desconocido.</translation>
    </message>
    <message>
        <source>Invalid one-time password.</source>
        <translation>Contraseña de un solo uso no válida.</translation>
    </message>
    <message>
        <source>Cannot read the disk. Replace the disk and try again.</source>
        <translation>No se puede leer el disco. Sustituye el disco e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>You have reached the maximum number of attempts. Try again later.</source>
        <translation>Has alcanzado el número máximo de intentos. Inténtalo de nuevo más tarde.</translation>
    </message>
    <message>
        <source>No target database was found.</source>
        <translation>No se ha encontrado ninguna base de datos de destino.</translation>
    </message>
    <message>
        <source>Cannot create the restoration task.</source>
        <translation>No se puede crear la tarea de restauración.</translation>
    </message>
    <message>
        <source>The restoration task is unavailable because it has been completed, canceled, or has encountered errors.</source>
        <translation>La tarea de restauración no está disponible porque se ha completado, se ha cancelado o ha encontrado errores.</translation>
    </message>
    <message>
        <source>Your restoration service is still preparing. Try again later.</source>
        <translation>El servicio de restauración aún se está preparando. Inténtalo de nuevo más tarde.</translation>
    </message>
    <message>
        <source>The SSL certificate of the server has changed.</source>
        <translation>El certificado SSL del servidor ha cambiado.</translation>
    </message>
    <message>
        <source>SSL certificate verification failed.</source>
        <translation>Error al verificar el certificado SSL.</translation>
    </message>
    <message>
        <source>A system error occurred.</source>
        <translation>Se ha producido un error del sistema.</translation>
    </message>
    <message>
        <source>There is not enough space on the server.</source>
        <translation>No hay suficiente espacio en el servidor.</translation>
    </message>
    <message>
        <source>A user error occurred.</source>
        <translation>Se ha producido un error de usuario.</translation>
    </message>
    <message>
        <source>This user account is disabled.</source>
        <translation>Esta cuenta de usuario está desactivada.</translation>
    </message>
    <message>
        <source>This user account has expired.</source>
        <translation>Esta cuenta de usuario ha caducado.</translation>
    </message>
    <message>
        <source>The user token is missing. Sign in again.</source>
        <translation>Falta el token de usuario. Vuelve a iniciar sesión.</translation>
    </message>
    <message>
        <source>The username has been changed. Sign in again.</source>
        <translation>El nombre de usuario ha cambiado. Vuelve a iniciar sesión.</translation>
    </message>
    <message>
        <source>The server version is too low.</source>
        <translation>La versión del servidor es demasiado antigua.</translation>
    </message>
    <message>
        <source>Cannot set up the LVM because there are missing disks (%1). Make sure you have the correct number of LVM physical volumes, reboot the device, and try again.</source>
        <translation>No se puede configurar el LVM porque faltan discos (%1). Asegúrate de tener el número correcto de volúmenes físicos de LVM, reinicia el dispositivo e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>There is not enough space to extend the partition.</source>
        <translation>No hay suficiente espacio para ampliar la partición.</translation>
    </message>
    <message>
        <source>The custom partition mapping is invalid.</source>
        <translation>La asignación de particiones personalizada no es válida.</translation>
    </message>
    <message>
        <source>An MBR disk cannot hold partitions larger than 2 TB.</source>
        <translation>Un disco MBR no puede contener particiones de más de 2 TB.</translation>
    </message>
    <message>
        <source>The selected volumes cannot be automatically mapped because there is not enough space on the target device. Click &lt;b&gt;OK&lt;/b&gt; to customize disk mapping or click &lt;b&gt;Cancel&lt;/b&gt; to deselect this volume.</source>
        <translation>Los volúmenes seleccionados no se pueden asignar automáticamente porque no hay suficiente espacio en el dispositivo de destino. Haz clic en &lt;b&gt;Aceptar&lt;/b&gt; para personalizar la asignación de discos o en &lt;b&gt;Cancelar&lt;/b&gt; para anular la selección de este volumen.</translation>
    </message>
    <message>
        <source>An MBR disk can hold at most four primary partitions.</source>
        <translation>Un disco MBR puede contener como máximo cuatro particiones primarias.</translation>
    </message>
    <message>
        <source>The system drive cannot be placed in an extended partition.</source>
        <translation>La unidad del sistema no se puede colocar en una partición extendida.</translation>
    </message>
    <message>
        <source>Partitions cannot be mapped to a disk with a different sector size.</source>
        <translation>Las particiones no se pueden asignar a un disco con un tamaño de sector diferente.</translation>
    </message>
    <message>
        <source>The system drive cannot be restored to a storage space.</source>
        <translation>La unidad del sistema no se puede restaurar en un espacio de almacenamiento.</translation>
    </message>
    <message>
        <source>Finish time:</source>
        <translation>Hora de finalización:</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Elementos</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>Sin datos</translation>
    </message>
    <message>
        <source>This option does not apply to the system volume. If the system volume is selected for restoration, it will be replaced.</source>
        <translation>Esta opción no se aplica al volumen del sistema. Si se selecciona el volumen del sistema para restaurarlo, se sustituirá.</translation>
    </message>
    <message>
        <source>Network settings</source>
        <translation>Ajustes de red</translation>
    </message>
    <message>
        <source>Enter an IP address</source>
        <translation>Introduce una dirección IP</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>Términos del servicio</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Select a version</source>
        <translation>Selecciona una versión</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the restoration of this device?</source>
        <translation>¿Seguro que quieres cancelar la restauración de este dispositivo?</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the restoration?</source>
        <translation>¿Seguro que quieres cancelar la restauración?</translation>
    </message>
    <message>
        <source>Are you sure you want to restart this device?</source>
        <translation>¿Seguro que quieres reiniciar este dispositivo?</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Conectando...</translation>
    </message>
    <message>
        <source>Installing drivers...</source>
        <translation>Instalando controladores...</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Cargando...</translation>
    </message>
    <message>
        <source>Locking settings...</source>
        <translation>Bloqueando ajustes...</translation>
    </message>
    <message>
        <source>Not enough container space</source>
        <translation>No hay suficiente espacio en el contenedor</translation>
    </message>
    <message>
        <source>The restoration was canceled.</source>
        <translation>Se ha cancelado la restauración.</translation>
    </message>
    <message>
        <source>The device was successfully restored.</source>
        <translation>El dispositivo se ha restaurado correctamente.</translation>
    </message>
    <message>
        <source>Retrieving previous versions...</source>
        <translation>Obteniendo versiones anteriores...</translation>
    </message>
    <message>
        <source>Retrieving task version information…</source>
        <translation>Obteniendo la información de versiones de la tarea…</translation>
    </message>
    <message>
        <source>The certificate is for %2, not %1. Enter %2 instead of the IP address.</source>
        <translation>El certificado es para %2, no para %1. Introduce %2 en lugar de la dirección IP.</translation>
    </message>
    <message>
        <source>Existing data on the target volumes will be overwritten.</source>
        <translation>Se sobrescribirán los datos existentes en los volúmenes de destino.</translation>
    </message>
    <message>
        <source>Are you sure you want to restore this device?</source>
        <translation>¿Seguro que quieres restaurar este dispositivo?</translation>
    </message>
    <message>
        <source>Are you sure you want to restore?</source>
        <translation>¿Seguro que quieres restaurar?</translation>
    </message>
    <message>
        <source>This backup version can only be restored via the Dunhollow for Business Recovery Wizard.</source>
        <translation>Esta versión de copia de seguridad solo se puede restaurar con Dunhollow for Business Recovery Wizard.</translation>
    </message>
    <message>
        <source>Kernel extension currently in use. Make sure there are no ongoing backups or restores and try again.</source>
        <translation>La extensión del kernel está en uso. Asegúrate de que no haya copias de seguridad ni restauraciones en curso e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Device not found.</source>
        <translation>No se ha encontrado el dispositivo.</translation>
    </message>
    <message>
        <source>The remote storage catalog has been reassigned to another backup server.</source>
        <translation>El catálogo del almacenamiento remoto se ha reasignado a otro servidor de copias de seguridad.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Choose a local container for each backed-up volume. &lt;b&gt;Existing volumes&lt;/b&gt; on the target can be replaced or kept.</source>
        <translation>Elige un contenedor local para cada volumen de la copia de seguridad. Los &lt;b&gt;volúmenes existentes&lt;/b&gt; en el destino se pueden sustituir o conservar.</translation>
    </message>
    <message>
        <source>Account:</source>
        <translation>Cuenta:</translation>
    </message>
    <message>
        <source>Restoration canceled at %1</source>
        <translation>Restauración cancelada a las %1</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>IP address:</source>
        <translation>Dirección IP:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Restore status</source>
        <translation>Estado de la restauración</translation>
    </message>
    <message>
        <source>Couldn&apos;t connect to the server. Make sure the information is correct and your Internet connection is stable.</source>
        <translation>No se ha podido conectar con el servidor. Asegúrate de que la información sea correcta y de que la conexión a Internet sea estable.</translation>
    </message>
    <message>
        <source>Cancel restoration</source>
        <translation>Cancelar restauración</translation>
    </message>
    <message>
        <source>Restoration complete</source>
        <translation>Restauración completada</translation>
    </message>
    <message>
        <source>Unknown partition</source>
        <translation>Partición desconocida</translation>
    </message>
    <message>
        <source>The certificate of this server has changed since your last connection.</source>
        <translation>El certificado de este servidor ha cambiado desde tu última conexión.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Load drivers&lt;/b&gt;&lt;br&gt;Select the folder that holds the drivers for your storage controller.</source>
        <translation>&lt;b&gt;Cargar controladores&lt;/b&gt;&lt;br&gt;Selecciona la carpeta que contiene los controladores de tu controladora de almacenamiento.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Drivers&lt;/b&gt;&lt;br&gt;The drivers below are loaded on this device.</source>
        <translation>&lt;b&gt;Controladores&lt;/b&gt;&lt;br&gt;Los siguientes controladores están cargados en este dispositivo.</translation>
    </message>
    <message>
        <source>Corvessa Cloud</source>
        <translation>Corvessa Cloud</translation>
    </message>
    <message>
        <source>To be restored partition</source>
        <translation>Partición que se restaurará</translation>
    </message>
    <message>
        <source>&lt;span style=&quot;color:%1;&quot;&gt;Note&lt;/span&gt;: Refer to &lt;a style=&quot;color:%2; text-decoration:%3;&quot; href=&quot;https://help.quorvane.com/corvessa/recovery/install-agent-mac&quot;&gt;Install agents on Mac&lt;/a&gt; for more information.</source>
        <translation>&lt;span style=&quot;color:%1;&quot;&gt;Nota&lt;/span&gt;: Para obtener más información, consulta &lt;a style=&quot;color:%2; text-decoration:%3;&quot; href=&quot;https://help.quorvane.com/corvessa/recovery/install-agent-mac&quot;&gt;Instalar agentes en el Mac&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>There is no available space on your disks to create a BIOS boot partition.</source>
        <translation>No hay espacio disponible en los discos para crear una partición de arranque BIOS.</translation>
    </message>
    <message>
        <source>Create a new volume if the volume already exists on the restore destination</source>
        <translation>Crear un volumen nuevo si el volumen ya existe en el destino de la restauración</translation>
    </message>
    <message>
        <source>BIOS boot partition</source>
        <translation>Partición de arranque BIOS</translation>
    </message>
    <message>
        <source>archived</source>
        <translation>archivado</translation>
    </message>
    <message>
        <source>Custom volume restore</source>
        <translation>Restauración de volúmenes personalizada</translation>
    </message>
    <message>
        <source>Are you sure you want to start the restoration?</source>
        <translation>¿Seguro que quieres iniciar la restauración?</translation>
    </message>
    <message>
        <source>This backup version cannot be restored.</source>
        <translation>Esta versión de copia de seguridad no se puede restaurar.</translation>
    </message>
    <message>
        <source>Error on server [%1]: %2</source>
        <translation>Error en el servidor [%1]: %2</translation>
    </message>
    <message>
        <source>Cannot connect to the management server. Make sure the address is correct and try again.</source>
        <translation>No se puede conectar con el servidor de gestión. Asegúrate de que la dirección sea correcta e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Cannot connect to the backup server (%1). Make sure the information is correct and try again.</source>
        <translation>No se puede conectar con el servidor de copias de seguridad (%1). Asegúrate de que la información sea correcta e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>This backup server is under management. Sign in to the management server to connect.</source>
        <translation>Este servidor de copias de seguridad está gestionado. Inicia sesión en el servidor de gestión para conectarte.</translation>
    </message>
    <message>
        <source>Restore from</source>
        <translation>Restaurar desde</translation>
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
        <translation>Amazon S3 región de China</translation>
    </message>
    <message>
        <source>Certificate expired.</source>
        <translation>El certificado ha caducado.</translation>
    </message>
    <message>
        <source>Couldn&apos;t connect to the backup server.</source>
        <translation>No se ha podido conectar con el servidor de copias de seguridad.</translation>
    </message>
    <message>
        <source>Invalid backup version format.</source>
        <translation>El formato de la versión de copia de seguridad no es válido.</translation>
    </message>
    <message>
        <source>Metadata is missing from this backup version.</source>
        <translation>Faltan metadatos en esta versión de copia de seguridad.</translation>
    </message>
    <message>
        <source>Your Corvessa Recovery Tool needs to be updated to restore this backup version.</source>
        <translation>Debes actualizar Corvessa Recovery Tool para restaurar esta versión de copia de seguridad.</translation>
    </message>
    <message>
        <source>Retrieve the backup information from your Nimbra cloud service.</source>
        <translation>Obtén la información de las copias de seguridad de tu servicio en la nube Nimbra.</translation>
    </message>
    <message>
        <source>Device successfully restored at %1</source>
        <translation>Dispositivo restaurado correctamente a las %1</translation>
    </message>
    <message>
        <source>Source device name</source>
        <translation>Nombre del dispositivo de origen</translation>
    </message>
    <message>
        <source>Incorrect account or password. Make sure the information is correct and try again.</source>
        <translation>Cuenta o contraseña incorrectas. Asegúrate de que la información sea correcta e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Existing partition</source>
        <translation>Partición existente</translation>
    </message>
    <message>
        <source>Unallocated space</source>
        <translation>Espacio no asignado</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message>
        <source>Container Disk%1</source>
        <translation>Contenedor Disk%1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Set a secure token&lt;/b&gt; for this account so that the system volume can be restored.</source>
        <translation>&lt;b&gt;Establece un token seguro&lt;/b&gt; para esta cuenta para poder restaurar el volumen del sistema.</translation>
    </message>
    <message>
        <source>Retrieve the backup information from your Quorvane Corvessa appliance.</source>
        <translation>Obtén la información de las copias de seguridad de tu dispositivo Quorvane Corvessa.</translation>
    </message>
    <message>
        <source>Sign in to Corvessa Manager to proceed.</source>
        <translation>Inicia sesión en Corvessa Manager para continuar.</translation>
    </message>
    <message>
        <source>Connect to Corvessa Manager</source>
        <translation>Conectar con Corvessa Manager</translation>
    </message>
    <message>
        <source>Corvessa Manager</source>
        <translation>Corvessa Manager</translation>
    </message>
    <message>
        <source>The backed-up volumes are mapped to the local containers &lt;b&gt;automatically&lt;/b&gt;. Review the mapping before you continue.</source>
        <translation>Los volúmenes de la copia de seguridad se asignan a los contenedores locales &lt;b&gt;automáticamente&lt;/b&gt;. Revisa la asignación antes de continuar.</translation>
    </message>
    <message>
        <source>The current account is unavailable. Sign out and sign in again.</source>
        <translation>La cuenta actual no está disponible. Cierra sesión y vuelve a iniciarla.</translation>
    </message>
    <message>
        <source>You do not have permission to access the shared folder of this package.</source>
        <translation>No tienes permiso para acceder a la carpeta compartida de este paquete.</translation>
    </message>
    <message>
        <source>You do not have the privileges to perform this action.</source>
        <translation>No tienes privilegios para realizar esta acción.</translation>
    </message>
    <message>
        <source>Unable to delete this volume because it is currently used by Corvessa.</source>
        <translation>No se puede eliminar este volumen porque Corvessa lo está usando.</translation>
    </message>
    <message>
        <source>Unable to delete this volume because it is currently used by Corvessa Vault.</source>
        <translation>No se puede eliminar este volumen porque Corvessa Vault lo está usando.</translation>
    </message>
    <message>
        <source>I understand that once the Corvessa Recovery Tool begins the restoration process, it cannot be undone. Any existing data on my volume will be replaced.</source>
        <translation>Entiendo que, una vez que Corvessa Recovery Tool inicie el proceso de restauración, no se podrá deshacer. Se sustituirán todos los datos existentes en mi volumen.</translation>
    </message>
    <message>
        <source>Corvessa Recovery</source>
        <translation>Corvessa Recovery</translation>
    </message>
    <message>
        <source>To provide full protection for Macs running macOS 13 or above, allow Full Disk Access for the Corvessa agent.</source>
        <translation>Para proteger por completo los Mac con macOS 13 o posterior, permite el acceso total al disco para el agente de Corvessa.</translation>
    </message>
    <message>
        <source>Allow kernel extensions for the Corvessa agent.</source>
        <translation>Permite las extensiones del kernel para el agente de Corvessa.</translation>
    </message>
    <message>
        <source>&lt;span style=&quot;color:%1;&quot;&gt;Note&lt;/span&gt;: A secure token is required. Refer to &lt;a style=&quot;color:%2; text-decoration:%3;&quot; href=&quot;https://help.quorvane.com/corvessa/recovery/secure-token&quot;&gt;Set a secure token&lt;/a&gt; for more information.</source>
        <translation>&lt;span style=&quot;color:%1;&quot;&gt;Nota&lt;/span&gt;: Se necesita un token seguro. Para obtener más información, consulta &lt;a style=&quot;color:%2; text-decoration:%3;&quot; href=&quot;https://help.quorvane.com/corvessa/recovery/secure-token&quot;&gt;Establecer un token seguro&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Selected volumes that will be restored to the target device.</source>
        <translation>Volúmenes seleccionados que se restaurarán en el dispositivo de destino.</translation>
    </message>
    <message>
        <source>Follow the steps in the wizard to provide the necessary permissions for the agent.</source>
        <translation>Sigue los pasos del asistente para conceder los permisos necesarios al agente.</translation>
    </message>
    <message>
        <source>Search source workloads</source>
        <translation>Buscar cargas de trabajo de origen</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Source Workload Name</source>
        <translation>Nombre de la carga de trabajo de origen</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>This backup version contains no disks.</source>
        <translation>Esta versión de copia de seguridad no contiene discos.</translation>
    </message>
    <message>
        <source>The current version of the Corvessa Recovery Tool is outdated. Update to the latest version.</source>
        <translation>La versión actual de Corvessa Recovery Tool está obsoleta. Actualízala a la versión más reciente.</translation>
    </message>
    <message>
        <source>The Corvessa Recovery Tool allows you to easily restore an entire device and get it up and running again.</source>
        <translation>Corvessa Recovery Tool te permite restaurar fácilmente un dispositivo completo y volver a ponerlo en marcha.</translation>
    </message>
    <message>
        <source>The data from the selected version is currently being rotated. Try again later or choose another version for restoration.</source>
        <translation>Los datos de la versión seleccionada se están rotando en este momento. Inténtalo de nuevo más tarde o elige otra versión para restaurar.</translation>
    </message>
    <message>
        <source>Learn more about &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/recovery-tool&quot;&gt;the Corvessa Recovery Tool&lt;/a&gt;.</source>
        <translation>Más información sobre &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/recovery-tool&quot;&gt;Corvessa Recovery Tool&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>We recommend configuring a &lt;b&gt;trusted SSL certificate&lt;/b&gt; on your server.</source>
        <translation>Te recomendamos configurar un &lt;b&gt;certificado SSL de confianza&lt;/b&gt; en el servidor.</translation>
    </message>
    <message>
        <source>Expiration: %1</source>
        <translation>Vencimiento: %1</translation>
    </message>
    <message>
        <source>Issued by: %1</source>
        <translation>Emitido por: %1</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>Nombre: %1</translation>
    </message>
    <message>
        <source>Confirm the following certificate to secure your connection.</source>
        <translation>Confirma el siguiente certificado para proteger tu conexión.</translation>
    </message>
    <message>
        <source>Certificate information</source>
        <translation>Información del certificado</translation>
    </message>
    <message>
        <source>Your connection is not secure</source>
        <translation>Tu conexión no es segura</translation>
    </message>
    <message>
        <source>The restored system uses an EFI system partition that may not boot on this device.</source>
        <translation>El sistema restaurado usa una partición del sistema EFI que es posible que no arranque en este dispositivo.</translation>
    </message>
    <message>
        <source>The restored 32-bit Windows 7 system may not boot in UEFI mode.</source>
        <translation>Es posible que el sistema Windows 7 de 32 bits restaurado no arranque en modo UEFI.</translation>
    </message>
    <message>
        <source>Alternate DNS server</source>
        <translation>Servidor DNS alternativo</translation>
    </message>
    <message>
        <source>Obtain DNS server address automatically</source>
        <translation>Obtener la dirección del servidor DNS automáticamente</translation>
    </message>
    <message>
        <source>Use the following DNS server addresses</source>
        <translation>Usar las siguientes direcciones de servidor DNS</translation>
    </message>
    <message>
        <source>Default gateway</source>
        <translation>Puerta de enlace predeterminada</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>Dirección IP</translation>
    </message>
    <message>
        <source>Obtain an IP address automatically</source>
        <translation>Obtener una dirección IP automáticamente</translation>
    </message>
    <message>
        <source>Use the following IP address</source>
        <translation>Usar la siguiente dirección IP</translation>
    </message>
    <message>
        <source>Preferred DNS server</source>
        <translation>Servidor DNS preferido</translation>
    </message>
    <message>
        <source>Subnet mask</source>
        <translation>Máscara de subred</translation>
    </message>
    <message>
        <source>No available data.</source>
        <translation>No hay datos disponibles.</translation>
    </message>
    <message>
        <source>No available backup version for the selected restore mode.</source>
        <translation>No hay ninguna versión de copia de seguridad disponible para el modo de restauración seleccionado.</translation>
    </message>
    <message>
        <source>No drivers are loaded.</source>
        <translation>No hay controladores cargados.</translation>
    </message>
    <message>
        <source>No drivers</source>
        <translation>Sin controladores</translation>
    </message>
    <message>
        <source>No network connection is available. Check your network settings.</source>
        <translation>No hay ninguna conexión de red disponible. Comprueba los ajustes de red.</translation>
    </message>
    <message>
        <source>You do not have permission to access this task.</source>
        <translation>No tienes permiso para acceder a esta tarea.</translation>
    </message>
    <message>
        <source>Still having problems? &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/contact&quot;&gt;Contact technical support&lt;/a&gt;.</source>
        <translation>¿Sigues teniendo problemas? &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/contact&quot;&gt;Ponte en contacto con el soporte técnico&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>EFI system partition</source>
        <translation>Partición del sistema EFI</translation>
    </message>
    <message>
        <source>Existing</source>
        <translation>Existente</translation>
    </message>
    <message>
        <source>Microsoft reserved partition</source>
        <translation>Partición reservada de Microsoft</translation>
    </message>
    <message>
        <source>Recovery partition</source>
        <translation>Partición de recuperación</translation>
    </message>
    <message>
        <source>To be restored</source>
        <translation>Se restaurará</translation>
    </message>
    <message>
        <source>Unallocated</source>
        <translation>No asignado</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>Total remaining time</source>
        <translation>Tiempo restante total</translation>
    </message>
    <message>
        <source>Restored from</source>
        <translation>Restaurado desde</translation>
    </message>
    <message>
        <source>Source device</source>
        <translation>Dispositivo de origen</translation>
    </message>
    <message>
        <source>Start time:</source>
        <translation>Hora de inicio:</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Cancelado</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Completado</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Restoring... (%1%)</source>
        <translation>Restaurando... (%1%)</translation>
    </message>
    <message>
        <source>Trying to resume...</source>
        <translation>Intentando reanudar...</translation>
    </message>
    <message>
        <source>Entire device restore</source>
        <translation>Restauración del dispositivo completo</translation>
    </message>
    <message>
        <source>Custom volume restore mode</source>
        <translation>Modo de restauración de volúmenes personalizada</translation>
    </message>
    <message>
        <source>Restore data volume</source>
        <translation>Restaurar volumen de datos</translation>
    </message>
    <message>
        <source>Restore mode</source>
        <translation>Modo de restauración</translation>
    </message>
    <message>
        <source>System volume restore mode</source>
        <translation>Modo de restauración del volumen del sistema</translation>
    </message>
    <message>
        <source>Disk mapping of the target device:</source>
        <translation>Asignación de discos del dispositivo de destino:</translation>
    </message>
    <message>
        <source>Restoration summary</source>
        <translation>Resumen de la restauración</translation>
    </message>
    <message>
        <source>System volume backup</source>
        <translation>Copia de seguridad del volumen del sistema</translation>
    </message>
    <message>
        <source>Restore the system volume of the backed-up device.</source>
        <translation>Restaura el volumen del sistema del dispositivo de la copia de seguridad.</translation>
    </message>
    <message>
        <source>Device name / IP address</source>
        <translation>Nombre del dispositivo / dirección IP</translation>
    </message>
    <message>
        <source>Last Backup Time</source>
        <translation>Última copia de seguridad</translation>
    </message>
    <message>
        <source>Task Name</source>
        <translation>Nombre de la tarea</translation>
    </message>
    <message>
        <source>Testing device</source>
        <translation>Dispositivo de prueba</translation>
    </message>
    <message>
        <source>Restore other volumes</source>
        <translation>Restaurar otros volúmenes</translation>
    </message>
    <message>
        <source>Volume Mapping</source>
        <translation>Asignación de volúmenes</translation>
    </message>
    <message>
        <source>Restore system volume</source>
        <translation>Restaurar volumen del sistema</translation>
    </message>
    <message>
        <source>Registration code</source>
        <translation>Código de registro</translation>
    </message>
    <message>
        <source>Register device</source>
        <translation>Registrar dispositivo</translation>
    </message>
    <message>
        <source>Registration link</source>
        <translation>Enlace de registro</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Te damos la bienvenida</translation>
    </message>
    <message>
        <source>Physical volumes cannot be selected separately.</source>
        <translation>Los volúmenes físicos no se pueden seleccionar por separado.</translation>
    </message>
    <message>
        <source>The volume that holds the operating system.</source>
        <translation>El volumen que contiene el sistema operativo.</translation>
    </message>
    <message>
        <source>The partition that holds the Linux operating system.</source>
        <translation>La partición que contiene el sistema operativo Linux.</translation>
    </message>
    <message>
        <source>Space on the disk that no partition uses.</source>
        <translation>Espacio del disco que no usa ninguna partición.</translation>
    </message>
    <message>
        <source>A partition whose type cannot be identified.</source>
        <translation>Una partición cuyo tipo no se puede identificar.</translation>
    </message>
    <message>
        <source>This backup version is not bootable.</source>
        <translation>Esta versión de copia de seguridad no es de arranque.</translation>
    </message>
    <message>
        <source>Keep the recovery tool open until the restoration is complete.</source>
        <translation>Mantén abierta la herramienta de recuperación hasta que se complete la restauración.</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Unknown source type</source>
        <translation>Tipo de origen desconocido</translation>
    </message>
    <message>
        <source>Update boot configuration</source>
        <translation>Actualizar la configuración de arranque</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>View matched disk mapping</source>
        <translation>Ver la asignación de discos coincidente</translation>
    </message>
    <message>
        <source>Select at least one volume to restore</source>
        <translation>Selecciona al menos un volumen para restaurar</translation>
    </message>
    <message>
        <source>You are not in the recovery media environment. Refer to the &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/recovery-media&quot;&gt;recovery media guide&lt;/a&gt;.</source>
        <translation>No estás en el entorno del soporte de recuperación. Consulta la &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/recovery-media&quot;&gt;guía del soporte de recuperación&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Select the Corvessa agent.</source>
        <translation>Selecciona el agente de Corvessa.</translation>
    </message>
    <message>
        <source>Your Mac is running on macOS 12 or below. To back up external devices, you will need to enable Full Disk Access.</source>
        <translation>Tu Mac tiene macOS 12 o una versión anterior. Para hacer copias de seguridad de dispositivos externos, tendrás que activar el acceso total al disco.</translation>
    </message>
    <message>
        <source>Enable Full Disk Access</source>
        <translation>Activar el acceso total al disco</translation>
    </message>
    <message>
        <source>Go to Privacy &amp;amp; Security &amp;gt; &lt;a style=&quot;color:%1; text-decoration:%2;&quot; href=&quot;x-apple.systempreferences:com.apple.preference.security?Privacy_AllFiles&quot; target=&quot;_blank&quot;&gt;Full Disk Access&lt;/a&gt;.</source>
        <translation>Ve a Privacidad y seguridad &amp;gt; &lt;a style=&quot;color:%1; text-decoration:%2;&quot; href=&quot;x-apple.systempreferences:com.apple.preference.security?Privacy_AllFiles&quot; target=&quot;_blank&quot;&gt;Acceso total al disco&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>&lt;span style=&quot;color:%1;&quot;&gt;Note&lt;/span&gt;: Your Mac will shut down during the configuration. We suggest accessing this website using another device.</source>
        <translation>&lt;span style=&quot;color:%1;&quot;&gt;Nota&lt;/span&gt;: El Mac se apagará durante la configuración. Te recomendamos acceder a este sitio web desde otro dispositivo.</translation>
    </message>
    <message>
        <source>Shut down this Mac, then press and hold the power button to enter recovery mode. There, you can modify your security policy.</source>
        <translation>Apaga este Mac y, a continuación, mantén pulsado el botón de encendido para entrar en el modo de recuperación. Allí podrás modificar la política de seguridad.</translation>
    </message>
    <message>
        <source>Shut Down</source>
        <translation>Apagar</translation>
    </message>
    <message>
        <source>Set a secure token</source>
        <translation>Establecer un token seguro</translation>
    </message>
    <message>
        <source>Corvessa agent is not activated</source>
        <translation>El agente de Corvessa no está activado</translation>
    </message>
    <message>
        <source>The restoration has been canceled.</source>
        <translation>Se ha cancelado la restauración.</translation>
    </message>
    <message>
        <source>Couldn&apos;t retrieve data, possibly because the backed-up version has been deleted or remote storage is unable to connect. Check the network connection or the remote storage status in Infrastructure &gt; Remote Storage.</source>
        <translation>No se han podido obtener los datos, posiblemente porque se ha eliminado la versión de la copia de seguridad o no se puede conectar con el almacenamiento remoto. Comprueba la conexión de red o el estado del almacenamiento remoto en Infraestructura &gt; Almacenamiento remoto.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Edit network settings</source>
        <translation>Editar ajustes de red</translation>
    </message>
    <message>
        <source>General settings</source>
        <translation>Ajustes generales</translation>
    </message>
    <message>
        <source>List drivers</source>
        <translation>Mostrar controladores</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Entire device backup</source>
        <translation>Copia de seguridad del dispositivo completo</translation>
    </message>
    <message>
        <source>Restore the entire device, including the system and data volumes.</source>
        <translation>Restaura el dispositivo completo, incluidos los volúmenes del sistema y de datos.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Canceling...</source>
        <translation>Cancelando...</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Finalizar</translation>
    </message>
    <message>
        <source>I know</source>
        <translation>Entendido</translation>
    </message>
    <message>
        <source>Load driver</source>
        <translation>Cargar controlador</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Set Secure Token</source>
        <translation>Establecer token seguro</translation>
    </message>
    <message>
        <source>Proceed Anyway</source>
        <translation>Continuar de todos modos</translation>
    </message>
    <message>
        <source>Choose a driver</source>
        <translation>Elegir un controlador</translation>
    </message>
    <message>
        <source>:</source>
        <translation>:</translation>
    </message>
    <message>
        <source>Cancel deletion</source>
        <translation>Cancelar eliminación</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Target device</source>
        <translation>Dispositivo de destino</translation>
    </message>
    <message>
        <source>Customize disk mapping</source>
        <translation>Personalizar la asignación de discos</translation>
    </message>
    <message>
        <source>Custom volume backup</source>
        <translation>Copia de seguridad de volúmenes personalizada</translation>
    </message>
    <message>
        <source>Restore the selected volumes of the backed-up device.</source>
        <translation>Restaura los volúmenes seleccionados del dispositivo de la copia de seguridad.</translation>
    </message>
    <message>
        <source>Customize mapping</source>
        <translation>Personalizar asignación</translation>
    </message>
    <message>
        <source>Copyright © %1 Quorvane Technologies. All rights reserved.</source>
        <translation>Copyright © %1 Quorvane Technologies. Todos los derechos reservados.</translation>
    </message>
    <message>
        <source>Adjust partitions</source>
        <translation>Ajustar particiones</translation>
    </message>
    <message>
        <source>PC/Mac</source>
        <translation>PC/Mac</translation>
    </message>
    <message>
        <source>Physical server</source>
        <translation>Servidor físico</translation>
    </message>
    <message>
        <source>Boot handling</source>
        <translation>Gestión del arranque</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>Capacidad</translation>
    </message>
    <message>
        <source>Container %1</source>
        <translation>Contenedor %1</translation>
    </message>
    <message>
        <source>Creation time</source>
        <translation>Fecha de creación</translation>
    </message>
    <message>
        <source>This user has been removed.</source>
        <translation>Se ha eliminado este usuario.</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Datos</translation>
    </message>
    <message>
        <source>Deleting…</source>
        <translation>Eliminando…</translation>
    </message>
    <message>
        <source>Disk</source>
        <translation>Disco</translation>
    </message>
    <message>
        <source>Capacity: %1</source>
        <translation>Capacidad: %1</translation>
    </message>
    <message>
        <source>Disk driver</source>
        <translation>Controlador de disco</translation>
    </message>
    <message>
        <source>Disk layout</source>
        <translation>Distribución del disco</translation>
    </message>
    <message>
        <source>Partition table: %1</source>
        <translation>Tabla de particiones: %1</translation>
    </message>
    <message>
        <source>Display language</source>
        <translation>Idioma de visualización</translation>
    </message>
    <message>
        <source>Download the drivers for your storage controller to a USB drive.</source>
        <translation>Descarga los controladores de tu controladora de almacenamiento en una unidad USB.</translation>
    </message>
    <message>
        <source>Extract the drivers into a folder on the USB drive.</source>
        <translation>Extrae los controladores en una carpeta de la unidad USB.</translation>
    </message>
    <message>
        <source>Elapsed time</source>
        <translation>Tiempo transcurrido</translation>
    </message>
    <message>
        <source>Unable to restore: %1</source>
        <translation>No se puede restaurar: %1</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir de la aplicación</translation>
    </message>
    <message>
        <source>File system</source>
        <translation>Sistema de archivos</translation>
    </message>
    <message>
        <source>Keyboard layout</source>
        <translation>Distribución del teclado</translation>
    </message>
    <message>
        <source>Start the recovery tool from the recovery media.</source>
        <translation>Inicia la herramienta de recuperación desde el soporte de recuperación.</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>Logical partition</source>
        <translation>Partición lógica</translation>
    </message>
    <message>
        <source>MD device</source>
        <translation>Dispositivo MD</translation>
    </message>
    <message>
        <source>MD RAID</source>
        <translation>RAID MD</translation>
    </message>
    <message>
        <source>Move to container %1</source>
        <translation>Mover al contenedor %1</translation>
    </message>
    <message>
        <source>Network adapter</source>
        <translation>Adaptador de red</translation>
    </message>
    <message>
        <source>Partition table: %1, Capacity: %2</source>
        <translation>Tabla de particiones: %1, capacidad: %2</translation>
    </message>
    <message>
        <source>Primary partition</source>
        <translation>Partición primaria</translation>
    </message>
    <message>
        <source>Physical volume</source>
        <translation>Volumen físico</translation>
    </message>
    <message>
        <source>A driver is missing.</source>
        <translation>Falta un controlador.</translation>
    </message>
    <message>
        <source>The hardware is not supported.</source>
        <translation>El hardware no es compatible.</translation>
    </message>
    <message>
        <source>A setting is incorrect.</source>
        <translation>Un ajuste no es correcto.</translation>
    </message>
    <message>
        <source>Recovery volume</source>
        <translation>Volumen de recuperación</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>System volume</source>
        <translation>Volumen del sistema</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Zona horaria</translation>
    </message>
    <message>
        <source>Cannot access the local disk on this Mac. Try again or contact Quorvane Technical Support for assistance.</source>
        <translation>No se puede acceder al disco local de este Mac. Inténtalo de nuevo o ponte en contacto con el soporte técnico de Quorvane para obtener ayuda.</translation>
    </message>
    <message>
        <source>The recovery tool stopped unexpectedly.</source>
        <translation>La herramienta de recuperación se ha cerrado inesperadamente.</translation>
    </message>
    <message>
        <source>The current user is unavailable. Sign out and sign in again.</source>
        <translation>El usuario actual no está disponible. Cierra sesión y vuelve a iniciarla.</translation>
    </message>
    <message>
        <source>This volume cannot be deleted because it is currently being used by Dunhollow for Business.</source>
        <translation>Este volumen no se puede eliminar porque Dunhollow for Business lo está usando.</translation>
    </message>
    <message>
        <source>Cannot move the system volume to another container. If the system volume is selected for restoration, it will be replaced.</source>
        <translation>No se puede mover el volumen del sistema a otro contenedor. Si se selecciona el volumen del sistema para restaurarlo, se sustituirá.</translation>
    </message>
    <message>
        <source>Sending the diagnostic files...</source>
        <translation>Enviando los archivos de diagnóstico...</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>Rastreo</translation>
    </message>
    <message>
        <source>Preparing to restore system volume. This may take several minutes to an hour. Do not close the recovery tool.</source>
        <translation>Preparando la restauración del volumen del sistema. Esto puede tardar desde varios minutos hasta una hora. No cierres la herramienta de recuperación.</translation>
    </message>
    <message>
        <source>Cannot perform recovery from an Apple silicon system backup to an Intel-based computer due to a system compatibility issue. Deselect the system volume option and recover non-system data.</source>
        <translation>No se puede restaurar una copia de seguridad de un sistema con chip de Apple en un ordenador con procesador Intel por un problema de compatibilidad. Anula la selección de la opción del volumen del sistema y restaura los datos que no son del sistema.</translation>
    </message>
    <message>
        <source>Cannot perform restorations from a newer system backup to an older system. Deselect the system volume option and restore non-system data.</source>
        <translation>No se puede restaurar una copia de seguridad de un sistema más reciente en un sistema más antiguo. Anula la selección de la opción del volumen del sistema y restaura los datos que no son del sistema.</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Eliminado</translation>
    </message>
    <message>
        <source>External Disk</source>
        <translation>Disco externo</translation>
    </message>
    <message>
        <source>Select Source Data</source>
        <translation>Seleccionar datos de origen</translation>
    </message>
    <message>
        <source>To be deleted</source>
        <translation>Se eliminará</translation>
    </message>
    <message>
        <source>Existing volume</source>
        <translation>Volumen existente</translation>
    </message>
    <message>
        <source>Cannot transfer the following files (%1). Refer to the restoration tutorial and copy the files before proceeding.</source>
        <translation>No se pueden transferir los siguientes archivos (%1). Consulta el tutorial de restauración y copia los archivos antes de continuar.</translation>
    </message>
    <message>
        <source>Not Enough Space</source>
        <translation>No hay suficiente espacio</translation>
    </message>
    <message>
        <source>Go to &lt;a style=&quot;color:%1; text-decoration:%2;&quot; href=&quot;x-apple.systempreferences:com.apple.preference.security?General&quot;&gt;Privacy &amp;amp; Security&lt;/a&gt;.</source>
        <translation>Ve a &lt;a style=&quot;color:%1; text-decoration:%2;&quot; href=&quot;x-apple.systempreferences:com.apple.preference.security?General&quot;&gt;Privacidad y seguridad&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Container %1 (%2/%3)</source>
        <translation>Contenedor %1 (%2/%3)</translation>
    </message>
    <message>
        <source>Enable the Corvessa agent.</source>
        <translation>Activa el agente de Corvessa.</translation>
    </message>
    <message>
        <source>To perform block-level incremental backups, the Corvessa agent uses Apple Software Restore (asr) technology to take and compare snapshots for Apple File System (APFS). Follow these steps to enable Full Disk Access for the agent.</source>
        <translation>Para realizar copias de seguridad incrementales a nivel de bloque, el agente de Corvessa usa la tecnología Apple Software Restore (asr) para tomar y comparar instantáneas del sistema de archivos de Apple (APFS). Sigue estos pasos para activar el acceso total al disco para el agente.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Secure token</source>
        <translation>Token seguro</translation>
    </message>
    <message>
        <source>Enter the password of an administrator account to set a secure token.</source>
        <translation>Introduce la contraseña de una cuenta de administrador para establecer un token seguro.</translation>
    </message>
    <message>
        <source>Incorrect password. Try again.</source>
        <translation>Contraseña incorrecta. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>This account is not an administrator account.</source>
        <translation>Esta cuenta no es una cuenta de administrador.</translation>
    </message>
    <message>
        <source>Allow kernel extensions</source>
        <translation>Permitir extensiones del kernel</translation>
    </message>
    <message>
        <source>Kernel extensions create virtual disks to save snapshots during backups. Follow these steps to enable them for the Corvessa agent.</source>
        <translation>Las extensiones del kernel crean discos virtuales para guardar instantáneas durante las copias de seguridad. Sigue estos pasos para activarlas para el agente de Corvessa.</translation>
    </message>
    <message>
        <source>Click the &lt;img style=&apos;vertical-align:bottom&apos; src=&apos;%1&apos; height=&apos;%2&apos;/&gt; lock icon to unlock the preference pane.</source>
        <translation>Haz clic en el candado &lt;img style=&apos;vertical-align:bottom&apos; src=&apos;%1&apos; height=&apos;%2&apos;/&gt; para desbloquear el panel de preferencias.</translation>
    </message>
    <message>
        <source>Sign in with your browser</source>
        <translation>Iniciar sesión con el navegador</translation>
    </message>
    <message>
        <source>After allowing the extension, restart your Mac and the agent.</source>
        <translation>Después de permitir la extensión, reinicia el Mac y el agente.</translation>
    </message>
    <message>
        <source>Cancel Anyway</source>
        <translation>Cancelar de todos modos</translation>
    </message>
    <message>
        <source>Restore Now</source>
        <translation>Restaurar ahora</translation>
    </message>
    <message>
        <source>Follow these steps:</source>
        <translation>Sigue estos pasos:</translation>
    </message>
    <message>
        <source>Click &lt;b&gt;Restore Now&lt;/b&gt; to start Apple Migration Assistant. All other apps will be closed.</source>
        <translation>Haz clic en &lt;b&gt;Restaurar ahora&lt;/b&gt; para abrir el Asistente de Migración de Apple. Se cerrarán todas las demás apps.</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Verificar</translation>
    </message>
    <message>
        <source>The service cannot be activated. Reboot your device and try again. If the problem persists, contact &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/support&quot;&gt;Quorvane Technical Support&lt;/a&gt;.</source>
        <translation>No se puede activar el servicio. Reinicia el dispositivo e inténtalo de nuevo. Si el problema persiste, ponte en contacto con el &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/support&quot;&gt;soporte técnico de Quorvane&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>In the next step, your Mac will close all apps and start Apple Migration Assistant to restore system settings. Make sure you open &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/migration-assistant&quot;&gt;Apple Migration Assistant&lt;/a&gt; on this Mac at least once before.</source>
        <translation>En el siguiente paso, el Mac cerrará todas las apps y abrirá el Asistente de Migración de Apple para restaurar los ajustes del sistema. Asegúrate de haber abierto al menos una vez el &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/migration-assistant&quot;&gt;Asistente de Migración de Apple&lt;/a&gt; en este Mac.</translation>
    </message>
    <message>
        <source>Restore later with Apple Migration Assistant.</source>
        <translation>Restaurar más tarde con el Asistente de Migración de Apple.</translation>
    </message>
    <message>
        <source>Cannot read the macOS version of this Mac, so the permissions the recovery tool needs cannot be checked. Contact &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/support&quot;&gt;Quorvane Technical Support&lt;/a&gt; for assistance.</source>
        <translation>No se puede leer la versión de macOS de este Mac, por lo que no se pueden comprobar los permisos que necesita la herramienta de recuperación. Ponte en contacto con el &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/support&quot;&gt;soporte técnico de Quorvane&lt;/a&gt; para obtener ayuda.</translation>
    </message>
</context>
</TS>
