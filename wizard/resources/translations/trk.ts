<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name>global</name>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>You don&apos;t have restore privileges. Contact the system administrator for assistance.</source>
        <translation>Geri yükleme ayrıcalıklarınız yok. Yardım için sistem yöneticisine başvurun.</translation>
    </message>
    <message>
        <source>Open Command Prompt</source>
        <translation>Komut İstemi&apos;ni aç</translation>
    </message>
    <message>
        <source>The user service is offline. Try again later.</source>
        <translation>Kullanıcı hizmeti çevrimdışı. Daha sonra yeniden deneyin.</translation>
    </message>
    <message>
        <source>Shut down</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Device %1 is currently used by RAID %2. Remove the RAID settings and try again.</source>
        <translation>%1 aygıtı şu anda RAID %2 tarafından kullanılıyor. RAID ayarlarını kaldırıp yeniden deneyin.</translation>
    </message>
    <message>
        <source>Cannot add the restoration task because the resource is locked by another task.</source>
        <translation>Kaynak başka bir görev tarafından kilitlendiği için geri yükleme görevi eklenemiyor.</translation>
    </message>
    <message>
        <source>Restoring this version will take longer since it has been tiered to remote storage.</source>
        <translation>Bu sürüm uzak depolamaya katmanlandığından geri yüklenmesi daha uzun sürecek.</translation>
    </message>
    <message>
        <source>Recovery Tool</source>
        <translation>Kurtarma Aracı</translation>
    </message>
    <message>
        <source>This username does not exist.</source>
        <translation>Bu kullanıcı adı mevcut değil.</translation>
    </message>
    <message>
        <source>Need help? Visit the &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/help&quot;&gt;online help&lt;/a&gt;.</source>
        <translation>Yardım mı gerekiyor? &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/help&quot;&gt;Çevrimiçi yardımı&lt;/a&gt; ziyaret edin.</translation>
    </message>
    <message>
        <source>Select restore mode</source>
        <translation>Geri yükleme modunu seçin</translation>
    </message>
    <message>
        <source>Restore volumes</source>
        <translation>Birimleri geri yükle</translation>
    </message>
    <message>
        <source>System volume restore</source>
        <translation>Sistem birimi geri yükleme</translation>
    </message>
    <message>
        <source>Used space on target device:</source>
        <translation>Hedef aygıtta kullanılan alan:</translation>
    </message>
    <message>
        <source>Restores the boot configuration so that the device can start from the restored system volume.</source>
        <translation>Aygıtın geri yüklenen sistem biriminden başlatılabilmesi için önyükleme yapılandırmasını geri yükler.</translation>
    </message>
    <message>
        <source>Restores the GRUB boot configuration so that the device can start from the restored system volume.</source>
        <translation>Aygıtın geri yüklenen sistem biriminden başlatılabilmesi için GRUB önyükleme yapılandırmasını geri yükler.</translation>
    </message>
    <message>
        <source>There are no backup versions available on this device.</source>
        <translation>Bu aygıtta kullanılabilir yedekleme sürümü yok.</translation>
    </message>
    <message>
        <source>The boot configuration cannot be updated for this Linux system.</source>
        <translation>Bu Linux sisteminin önyükleme yapılandırması güncellenemiyor.</translation>
    </message>
    <message>
        <source>Volumes on the target device.</source>
        <translation>Hedef aygıttaki birimler.</translation>
    </message>
    <message>
        <source>The Corvessa Recovery Tool helps you restore your backed up documents, apps, user accounts, and settings using Apple Migration Assistant. Before you start, read &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/before-you-start&quot;&gt;Before You Start&lt;/a&gt;.</source>
        <translation>Corvessa Kurtarma Aracı, yedeklenen belgelerinizi, uygulamalarınızı, kullanıcı hesaplarınızı ve ayarlarınızı Apple Geçiş Yardımcısı&apos;nı kullanarak geri yüklemenize yardımcı olur. Başlamadan önce &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/before-you-start&quot;&gt;Başlamadan Önce Bilinmesi Gerekenler&lt;/a&gt; bölümünü okuyun.</translation>
    </message>
    <message>
        <source>The system does not contain the GRUB for this platform. Refer to &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/grub&quot;&gt;this article&lt;/a&gt; for more information.</source>
        <translation>Sistem bu platforma yönelik GRUB&apos;u içermiyor. Daha fazla bilgi için &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/grub&quot;&gt;bu makaleye&lt;/a&gt; bakın.</translation>
    </message>
    <message>
        <source>The restoration encountered errors. Send the restoration log to technical support for assistance. For more information, refer to &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/send-logs&quot;&gt;this article&lt;/a&gt;.</source>
        <translation>Geri yükleme sırasında hatalar oluştu. Yardım almak için geri yükleme günlüğünü teknik desteğe gönderin. Daha fazla bilgi için &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/send-logs&quot;&gt;bu makaleye&lt;/a&gt; bakın.</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Öğe</translation>
    </message>
    <message>
        <source>The SSL certificate of the server is not reliable. We suggest using a legitimate certificate, such as the &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/ssl-certificate&quot;&gt;Let&apos;s Encrypt certificate&lt;/a&gt;.</source>
        <translation>Sunucunun SSL sertifikası güvenilir değil. &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/ssl-certificate&quot;&gt;Let&apos;s Encrypt sertifikası&lt;/a&gt; gibi geçerli bir sertifika kullanmanızı öneririz.</translation>
    </message>
    <message>
        <source>There are not enough disks. You must have at least %1 disks.</source>
        <translation>Yeterli disk yok. En az %1 diskiniz olmalıdır.</translation>
    </message>
    <message>
        <source>Cannot write the disk. Replace the disk and try again.</source>
        <translation>Diske yazılamıyor. Diski değiştirip yeniden deneyin.</translation>
    </message>
    <message>
        <source>Incorrect password.</source>
        <translation>Parola yanlış.</translation>
    </message>
    <message>
        <source>The SSL certificate of the server is not reliable. We suggest using a legitimate certificate, such as the Let&apos;s Encrypt certificate (https://help.quorvane.com/corvessa/recovery/ssl-certificate).</source>
        <translation>Sunucunun SSL sertifikası güvenilir değil. Let&apos;s Encrypt sertifikası (https://help.quorvane.com/corvessa/recovery/ssl-certificate) gibi geçerli bir sertifika kullanmanızı öneririz.</translation>
    </message>
    <message>
        <source>Incorrect username or password.</source>
        <translation>Kullanıcı adı veya parola yanlış.</translation>
    </message>
    <message>
        <source>The restored system uses an MBR partition table and may not boot on this device. For more information, refer to (https://help.quorvane.com/corvessa/recovery/mbr-boot).</source>
        <translation>Geri yüklenen sistem MBR bölüm tablosu kullanıyor ve bu aygıtta önyüklenemeyebilir. Daha fazla bilgi için şuraya bakın: (https://help.quorvane.com/corvessa/recovery/mbr-boot).</translation>
    </message>
    <message>
        <source>Privacy Statement</source>
        <translation>Gizlilik Bildirimi</translation>
    </message>
    <message>
        <source>Internal Disk</source>
        <translation>Dahili disk</translation>
    </message>
    <message>
        <source>Follow &lt;a style=&quot;color:%1; text-decoration:%2;&quot; href=&quot;https://help.quorvane.com/corvessa/recovery/security-policy&quot;&gt;these instructions&lt;/a&gt; to allow kernel extensions.</source>
        <translation>Çekirdek uzantılarına izin vermek için &lt;a style=&quot;color:%1; text-decoration:%2;&quot; href=&quot;https://help.quorvane.com/corvessa/recovery/security-policy&quot;&gt;bu yönergeleri&lt;/a&gt; izleyin.</translation>
    </message>
    <message>
        <source>Load the storage drivers this Linux device needs to detect its disks.</source>
        <translation>Bu Linux aygıtının disklerini algılamak için ihtiyaç duyduğu depolama sürücülerini yükleyin.</translation>
    </message>
    <message>
        <source>Loaded drivers</source>
        <translation>Yüklü sürücüler</translation>
    </message>
    <message>
        <source>I understand that if I cancel the restoration process now, I cannot return my device to its pre-restoration state.</source>
        <translation>Geri yükleme işlemini şimdi iptal edersem aygıtımı geri yükleme öncesi durumuna döndüremeyeceğimi anlıyorum.</translation>
    </message>
    <message>
        <source>I understand that if I cancel the restoration process now, I cannot return my Mac to its pre-restoration state.</source>
        <translation>Geri yükleme işlemini şimdi iptal edersem Mac&apos;imi geri yükleme öncesi durumuna döndüremeyeceğimi anlıyorum.</translation>
    </message>
    <message>
        <source>Are you sure you want to shut down this device?</source>
        <translation>Bu aygıtı kapatmak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Retrieving device registration information...</source>
        <translation>Aygıt kayıt bilgileri alınıyor...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Check complete.&lt;/b&gt; All permissions are in place.</source>
        <translation>&lt;b&gt;Denetim tamamlandı.&lt;/b&gt; Tüm izinler verilmiş.</translation>
    </message>
    <message>
        <source>Your disk space is low. Make sure there is enough space on your Mac to perform the restoration. Refer to &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/disk-space&quot;&gt;this article&lt;/a&gt; for more information.</source>
        <translation>Disk alanınız azaldı. Geri yüklemeyi gerçekleştirmek için Mac&apos;inizde yeterli alan olduğundan emin olun. Daha fazla bilgi için &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/disk-space&quot;&gt;bu makaleye&lt;/a&gt; bakın.</translation>
    </message>
    <message>
        <source>An SSL error occurred while connecting to the server.</source>
        <translation>Sunucuya bağlanırken bir SSL hatası oluştu.</translation>
    </message>
    <message>
        <source>A secure token is required to restore the system volume on this Mac.</source>
        <translation>Bu Mac&apos;teki sistem birimini geri yüklemek için güvenli belirteç gerekir.</translation>
    </message>
    <message>
        <source>The restoration is complete, but the Boot Configuration Data update was unsuccessful.</source>
        <translation>Geri yükleme tamamlandı, ancak Önyükleme Yapılandırma Verileri güncellenemedi.</translation>
    </message>
    <message>
        <source>Your server needs to be updated. Go to KRT &gt; Infrastructure or contact the administrator for assistance.</source>
        <translation>Sunucunuzun güncellenmesi gerekiyor. KRT &gt; Altyapı bölümüne gidin veya yardım için yöneticiye başvurun.</translation>
    </message>
    <message>
        <source>The server&apos;s host name does not match its SSL certificate.</source>
        <translation>Sunucunun ana bilgisayar adı SSL sertifikasıyla eşleşmiyor.</translation>
    </message>
    <message>
        <source>Unable to connect</source>
        <translation>Bağlanılamıyor</translation>
    </message>
    <message>
        <source>Updating the initial RAM file system...</source>
        <translation>İlk RAM dosya sistemi güncelleniyor...</translation>
    </message>
    <message>
        <source>Version creation time</source>
        <translation>Sürüm oluşturma zamanı</translation>
    </message>
    <message>
        <source>Volume group</source>
        <translation>Birim grubu</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <translation>Bekleniyor...</translation>
    </message>
    <message>
        <source>We&apos;ve opened a new browser tab for you to sign in. Then, we will guide you to the next step.</source>
        <translation>Oturum açmanız için yeni bir tarayıcı sekmesi açtık. Ardından sizi bir sonraki adıma yönlendireceğiz.</translation>
    </message>
    <message>
        <source>Select the source workload</source>
        <translation>Kaynak iş yükünü seçin</translation>
    </message>
    <message>
        <source>The user account has been deactivated. Contact your system administrator for further assistance, and try again after rebooting your device.</source>
        <translation>Kullanıcı hesabı devre dışı bırakıldı. Daha fazla yardım için sistem yöneticinize başvurun ve aygıtınızı yeniden başlattıktan sonra yeniden deneyin.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Authentication timed out.&lt;/b&gt; Sign in again to continue.</source>
        <translation>&lt;b&gt;Kimlik doğrulama zaman aşımına uğradı.&lt;/b&gt; Devam etmek için yeniden oturum açın.</translation>
    </message>
    <message>
        <source>Cannot open the backup image.</source>
        <translation>Yedekleme görüntüsü açılamıyor.</translation>
    </message>
    <message>
        <source>There is no available space on your disks to create EFI partitions. Make sure there is at least 100 MB on the local disk, and restore your device again.</source>
        <translation>Disklerinizde EFI bölümleri oluşturmak için kullanılabilir alan yok. Yerel diskte en az 100 MB alan olduğundan emin olun ve aygıtınızı yeniden geri yükleyin.</translation>
    </message>
    <message>
        <source>Cannot find disk %1.</source>
        <translation>%1 diski bulunamıyor.</translation>
    </message>
    <message>
        <source>Cannot connect to the server. Check your Internet connection and try again.</source>
        <translation>Sunucuya bağlanılamıyor. İnternet bağlantınızı denetleyip yeniden deneyin.</translation>
    </message>
    <message>
        <source>This IP address is not allowed to connect to the server.</source>
        <translation>Bu IP adresinin sunucuya bağlanmasına izin verilmiyor.</translation>
    </message>
    <message>
        <source>The custom volume mapping is invalid.</source>
        <translation>Özel birim eşlemesi geçersiz.</translation>
    </message>
    <message>
        <source>Insufficient number of disks. You must have at least %1 disks and %2 bytes for the sector size.</source>
        <translation>Yetersiz disk sayısı. Sektör boyutu %2 bayt olan en az %1 diskiniz olmalıdır.</translation>
    </message>
    <message>
        <source>Cannot restore Disk %1 due to insufficient storage space (required space: %2). Replace the disk or install drivers, and try again.</source>
        <translation>Yetersiz depolama alanı nedeniyle Disk %1 geri yüklenemiyor (gereken alan: %2). Diski değiştirin veya sürücüleri yükleyin ve yeniden deneyin.</translation>
    </message>
    <message>
        <source>Cannot restore Disk %1 due to insufficient storage space (required space: %2, sector size: %3). Replace the disk or install drivers, and try again.</source>
        <translation>Yetersiz depolama alanı nedeniyle Disk %1 geri yüklenemiyor (gereken alan: %2, sektör boyutu: %3). Diski değiştirin veya sürücüleri yükleyin ve yeniden deneyin.</translation>
    </message>
    <message>
        <source>An unknown internal error occurred.</source>
        <translation>Bilinmeyen bir dahili hata oluştu.</translation>
    </message>
    <message>
        <source>Invalid one-time password.</source>
        <translation>Tek kullanımlık parola geçersiz.</translation>
    </message>
    <message>
        <source>Cannot read the disk. Replace the disk and try again.</source>
        <translation>Disk okunamıyor. Diski değiştirip yeniden deneyin.</translation>
    </message>
    <message>
        <source>You have reached the maximum number of attempts. Try again later.</source>
        <translation>Maksimum deneme sayısına ulaştınız. Daha sonra yeniden deneyin.</translation>
    </message>
    <message>
        <source>No target database was found.</source>
        <translation>Hedef veritabanı bulunamadı.</translation>
    </message>
    <message>
        <source>Cannot create the restoration task.</source>
        <translation>Geri yükleme görevi oluşturulamıyor.</translation>
    </message>
    <message>
        <source>The restoration task is unavailable because it has been completed, canceled, or has encountered errors.</source>
        <translation>Geri yükleme görevi tamamlandığı, iptal edildiği veya hatalarla karşılaştığı için kullanılamıyor.</translation>
    </message>
    <message>
        <source>Your restoration service is still preparing. Try again later.</source>
        <translation>Geri yükleme hizmetiniz hâlâ hazırlanıyor. Daha sonra yeniden deneyin.</translation>
    </message>
    <message>
        <source>The SSL certificate of the server has changed.</source>
        <translation>Sunucunun SSL sertifikası değişti.</translation>
    </message>
    <message>
        <source>SSL certificate verification failed.</source>
        <translation>SSL sertifikası doğrulanamadı.</translation>
    </message>
    <message>
        <source>A system error occurred.</source>
        <translation>Bir sistem hatası oluştu.</translation>
    </message>
    <message>
        <source>There is not enough space on the server.</source>
        <translation>Sunucuda yeterli alan yok.</translation>
    </message>
    <message>
        <source>A user error occurred.</source>
        <translation>Bir kullanıcı hatası oluştu.</translation>
    </message>
    <message>
        <source>This user account is disabled.</source>
        <translation>Bu kullanıcı hesabı devre dışı.</translation>
    </message>
    <message>
        <source>This user account has expired.</source>
        <translation>Bu kullanıcı hesabının süresi doldu.</translation>
    </message>
    <message>
        <source>The user token is missing. Sign in again.</source>
        <translation>Kullanıcı belirteci eksik. Yeniden oturum açın.</translation>
    </message>
    <message>
        <source>The username has been changed. Sign in again.</source>
        <translation>Kullanıcı adı değiştirildi. Yeniden oturum açın.</translation>
    </message>
    <message>
        <source>The server version is too low.</source>
        <translation>Sunucu sürümü çok eski.</translation>
    </message>
    <message>
        <source>Cannot set up the LVM because there are missing disks (%1). Make sure you have the correct number of LVM physical volumes, reboot the device, and try again.</source>
        <translation>Eksik diskler (%1) olduğu için LVM kurulamıyor. LVM fiziksel birimlerinin sayısının doğru olduğundan emin olun, aygıtı yeniden başlatın ve yeniden deneyin.</translation>
    </message>
    <message>
        <source>There is not enough space to extend the partition.</source>
        <translation>Bölümü genişletmek için yeterli alan yok.</translation>
    </message>
    <message>
        <source>The custom partition mapping is invalid.</source>
        <translation>Özel bölüm eşlemesi geçersiz.</translation>
    </message>
    <message>
        <source>An MBR disk cannot hold partitions larger than 2 TB.</source>
        <translation>Bir MBR diski 2 TB&apos;tan büyük bölümler barındıramaz.</translation>
    </message>
    <message>
        <source>The selected volumes cannot be automatically mapped because there is not enough space on the target device. Click &lt;b&gt;OK&lt;/b&gt; to customize disk mapping or click &lt;b&gt;Cancel&lt;/b&gt; to deselect this volume.</source>
        <translation>Hedef aygıtta yeterli alan olmadığından seçilen birimler otomatik olarak eşlenemiyor. Disk eşlemesini özelleştirmek için &lt;b&gt;Tamam&lt;/b&gt;&apos;ı, bu birimin seçimini kaldırmak için &lt;b&gt;İptal&lt;/b&gt;&apos;i tıklayın.</translation>
    </message>
    <message>
        <source>An MBR disk can hold at most four primary partitions.</source>
        <translation>Bir MBR diski en fazla dört birincil bölüm barındırabilir.</translation>
    </message>
    <message>
        <source>The system drive cannot be placed in an extended partition.</source>
        <translation>Sistem sürücüsü genişletilmiş bir bölüme yerleştirilemez.</translation>
    </message>
    <message>
        <source>Partitions cannot be mapped to a disk with a different sector size.</source>
        <translation>Bölümler, sektör boyutu farklı olan bir diske eşlenemez.</translation>
    </message>
    <message>
        <source>The system drive cannot be restored to a storage space.</source>
        <translation>Sistem sürücüsü bir depolama alanına geri yüklenemez.</translation>
    </message>
    <message>
        <source>Finish time:</source>
        <translation>Bitiş zamanı:</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Öğe</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>Veri yok</translation>
    </message>
    <message>
        <source>This option does not apply to the system volume. If the system volume is selected for restoration, it will be replaced.</source>
        <translation>Bu seçenek sistem birimi için geçerli değildir. Sistem birimi geri yükleme için seçilirse değiştirilir.</translation>
    </message>
    <message>
        <source>Network settings</source>
        <translation>Ağ ayarları</translation>
    </message>
    <message>
        <source>Enter an IP address</source>
        <translation>Bir IP adresi girin</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>Hizmet Koşulları</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Sürüm</translation>
    </message>
    <message>
        <source>Select a version</source>
        <translation>Bir sürüm seçin</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the restoration of this device?</source>
        <translation>Bu aygıtın geri yüklemesini iptal etmek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the restoration?</source>
        <translation>Geri yüklemeyi iptal etmek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Are you sure you want to restart this device?</source>
        <translation>Bu aygıtı yeniden başlatmak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Bağlanıyor...</translation>
    </message>
    <message>
        <source>Installing drivers...</source>
        <translation>Sürücüler yükleniyor...</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Yükleniyor...</translation>
    </message>
    <message>
        <source>Locking settings...</source>
        <translation>Ayarlar kilitleniyor...</translation>
    </message>
    <message>
        <source>Not enough container space</source>
        <translation>Yetersiz kapsayıcı alanı</translation>
    </message>
    <message>
        <source>The restoration was canceled.</source>
        <translation>Geri yükleme iptal edildi.</translation>
    </message>
    <message>
        <source>The device was successfully restored.</source>
        <translation>Aygıt başarıyla geri yüklendi.</translation>
    </message>
    <message>
        <source>Retrieving previous versions...</source>
        <translation>Önceki sürümler alınıyor...</translation>
    </message>
    <message>
        <source>Retrieving task version information…</source>
        <translation>Görev sürümü bilgileri alınıyor…</translation>
    </message>
    <message>
        <source>The certificate is for %2, not %1. Enter %2 instead of the IP address.</source>
        <translation>Sertifika %1 için değil, %2 için. IP adresi yerine %2 girin.</translation>
    </message>
    <message>
        <source>Existing data on the target volumes will be overwritten.</source>
        <translation>Hedef birimlerdeki mevcut verilerin üzerine yazılacak.</translation>
    </message>
    <message>
        <source>Are you sure you want to restore this device?</source>
        <translation>Bu aygıtı geri yüklemek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Are you sure you want to restore?</source>
        <translation>Geri yüklemek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>This backup version can only be restored via the Dunhollow for Business Recovery Wizard.</source>
        <translation>Bu yedekleme sürümü yalnızca Dunhollow for Business Kurtarma Sihirbazı ile geri yüklenebilir.</translation>
    </message>
    <message>
        <source>Kernel extension currently in use. Make sure there are no ongoing backups or restores and try again.</source>
        <translation>Çekirdek uzantısı şu anda kullanımda. Devam eden yedekleme veya geri yükleme olmadığından emin olup yeniden deneyin.</translation>
    </message>
    <message>
        <source>Device not found.</source>
        <translation>Aygıt bulunamadı.</translation>
    </message>
    <message>
        <source>The remote storage catalog has been reassigned to another backup server.</source>
        <translation>Uzak depolama kataloğu başka bir yedekleme sunucusuna yeniden atandı.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Ayrıl</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Geri yükle</translation>
    </message>
    <message>
        <source>Choose a local container for each backed-up volume. &lt;b&gt;Existing volumes&lt;/b&gt; on the target can be replaced or kept.</source>
        <translation>Yedeklenen her birim için bir yerel kapsayıcı seçin. Hedefteki &lt;b&gt;mevcut birimler&lt;/b&gt; değiştirilebilir veya korunabilir.</translation>
    </message>
    <message>
        <source>Account:</source>
        <translation>Hesap:</translation>
    </message>
    <message>
        <source>Restoration canceled at %1</source>
        <translation>Geri yükleme %1 tarihinde iptal edildi</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Birim</translation>
    </message>
    <message>
        <source>IP address:</source>
        <translation>IP adresi:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Parola:</translation>
    </message>
    <message>
        <source>Restore status</source>
        <translation>Geri yükleme durumu</translation>
    </message>
    <message>
        <source>Couldn&apos;t connect to the server. Make sure the information is correct and your Internet connection is stable.</source>
        <translation>Sunucuya bağlanılamadı. Bilgilerin doğru ve İnternet bağlantınızın kararlı olduğundan emin olun.</translation>
    </message>
    <message>
        <source>Cancel restoration</source>
        <translation>Geri yüklemeyi iptal et</translation>
    </message>
    <message>
        <source>Restoration complete</source>
        <translation>Geri yükleme tamamlandı</translation>
    </message>
    <message>
        <source>Unknown partition</source>
        <translation>Bilinmeyen bölüm</translation>
    </message>
    <message>
        <source>The certificate of this server has changed since your last connection.</source>
        <translation>Bu sunucunun sertifikası son bağlantınızdan bu yana değişti.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Load drivers&lt;/b&gt;&lt;br&gt;Select the folder that holds the drivers for your storage controller.</source>
        <translation>&lt;b&gt;Sürücüleri yükle&lt;/b&gt;&lt;br&gt;Depolama denetleyicinizin sürücülerini içeren klasörü seçin.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Drivers&lt;/b&gt;&lt;br&gt;The drivers below are loaded on this device.</source>
        <translation>&lt;b&gt;Sürücüler&lt;/b&gt;&lt;br&gt;Aşağıdaki sürücüler bu aygıtta yüklü.</translation>
    </message>
    <message>
        <source>Corvessa Cloud</source>
        <translation>Corvessa Cloud</translation>
    </message>
    <message>
        <source>To be restored partition</source>
        <translation>Geri yüklenecek bölüm</translation>
    </message>
    <message>
        <source>&lt;span style=&quot;color:%1;&quot;&gt;Note&lt;/span&gt;: Refer to &lt;a style=&quot;color:%2; text-decoration:%3;&quot; href=&quot;https://help.quorvane.com/corvessa/recovery/install-agent-mac&quot;&gt;Install agents on Mac&lt;/a&gt; for more information.</source>
        <translation>&lt;span style=&quot;color:%1;&quot;&gt;Not&lt;/span&gt;: Daha fazla bilgi için &lt;a style=&quot;color:%2; text-decoration:%3;&quot; href=&quot;https://help.quorvane.com/corvessa/recovery/install-agent-mac&quot;&gt;Mac&apos;e ajan yükleme&lt;/a&gt; bölümüne bakın.</translation>
    </message>
    <message>
        <source>There is no available space on your disks to create a BIOS boot partition.</source>
        <translation>Disklerinizde BIOS önyükleme bölümü oluşturmak için kullanılabilir alan yok.</translation>
    </message>
    <message>
        <source>Create a new volume if the volume already exists on the restore destination</source>
        <translation>Birim geri yükleme hedefinde zaten varsa yeni bir birim oluştur</translation>
    </message>
    <message>
        <source>BIOS boot partition</source>
        <translation>BIOS önyükleme bölümü</translation>
    </message>
    <message>
        <source>archived</source>
        <translation>arşivlendi</translation>
    </message>
    <message>
        <source>Custom volume restore</source>
        <translation>Özel birim geri yükleme</translation>
    </message>
    <message>
        <source>Are you sure you want to start the restoration?</source>
        <translation>Geri yüklemeyi başlatmak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>This backup version cannot be restored.</source>
        <translation>Bu yedekleme sürümü geri yüklenemez.</translation>
    </message>
    <message>
        <source>Error on server [%1]: %2</source>
        <translation>Sunucuda hata [%1]: %2</translation>
    </message>
    <message>
        <source>Cannot connect to the management server. Make sure the address is correct and try again.</source>
        <translation>Yönetim sunucusuna bağlanılamıyor. Adresin doğru olduğundan emin olup yeniden deneyin.</translation>
    </message>
    <message>
        <source>Cannot connect to the backup server (%1). Make sure the information is correct and try again.</source>
        <translation>Yedekleme sunucusuna (%1) bağlanılamıyor. Bilgilerin doğru olduğundan emin olup yeniden deneyin.</translation>
    </message>
    <message>
        <source>This backup server is under management. Sign in to the management server to connect.</source>
        <translation>Bu yedekleme sunucusu yönetim altında. Bağlanmak için yönetim sunucusunda oturum açın.</translation>
    </message>
    <message>
        <source>Restore from</source>
        <translation>Geri yükleme kaynağı</translation>
    </message>
    <message>
        <source>Corvessa Recovery Tool</source>
        <translation>Corvessa Kurtarma Aracı</translation>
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
        <translation>Amazon S3 Çin bölgesi</translation>
    </message>
    <message>
        <source>Certificate expired.</source>
        <translation>Sertifikanın süresi doldu.</translation>
    </message>
    <message>
        <source>Couldn&apos;t connect to the backup server.</source>
        <translation>Yedekleme sunucusuna bağlanılamadı.</translation>
    </message>
    <message>
        <source>Invalid backup version format.</source>
        <translation>Yedekleme sürümü biçimi geçersiz.</translation>
    </message>
    <message>
        <source>Metadata is missing from this backup version.</source>
        <translation>Bu yedekleme sürümünde meta veriler eksik.</translation>
    </message>
    <message>
        <source>Your Corvessa Recovery Tool needs to be updated to restore this backup version.</source>
        <translation>Bu yedekleme sürümünü geri yüklemek için Corvessa Kurtarma Aracı&apos;nızın güncellenmesi gerekiyor.</translation>
    </message>
    <message>
        <source>Retrieve the backup information from your Nimbra cloud service.</source>
        <translation>Yedekleme bilgilerini Nimbra bulut hizmetinizden alın.</translation>
    </message>
    <message>
        <source>Device successfully restored at %1</source>
        <translation>Aygıt %1 tarihinde başarıyla geri yüklendi</translation>
    </message>
    <message>
        <source>Source device name</source>
        <translation>Kaynak aygıt adı</translation>
    </message>
    <message>
        <source>Incorrect account or password. Make sure the information is correct and try again.</source>
        <translation>Hesap veya parola yanlış. Bilgilerin doğru olduğundan emin olup yeniden deneyin.</translation>
    </message>
    <message>
        <source>Existing partition</source>
        <translation>Mevcut bölüm</translation>
    </message>
    <message>
        <source>Unallocated space</source>
        <translation>Ayrılmamış alan</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Oturumu kapat</translation>
    </message>
    <message>
        <source>Container Disk%1</source>
        <translation>Kapsayıcı Disk%1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Set a secure token&lt;/b&gt; for this account so that the system volume can be restored.</source>
        <translation>Sistem biriminin geri yüklenebilmesi için bu hesaba &lt;b&gt;güvenli belirteç ayarlayın&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Retrieve the backup information from your Quorvane Corvessa appliance.</source>
        <translation>Yedekleme bilgilerini Quorvane Corvessa cihazınızdan alın.</translation>
    </message>
    <message>
        <source>Sign in to Corvessa Manager to proceed.</source>
        <translation>Devam etmek için Corvessa Manager&apos;da oturum açın.</translation>
    </message>
    <message>
        <source>Connect to Corvessa Manager</source>
        <translation>Corvessa Manager&apos;a bağlan</translation>
    </message>
    <message>
        <source>Corvessa Manager</source>
        <translation>Corvessa Manager</translation>
    </message>
    <message>
        <source>The backed-up volumes are mapped to the local containers &lt;b&gt;automatically&lt;/b&gt;. Review the mapping before you continue.</source>
        <translation>Yedeklenen birimler yerel kapsayıcılara &lt;b&gt;otomatik olarak&lt;/b&gt; eşlenir. Devam etmeden önce eşlemeyi gözden geçirin.</translation>
    </message>
    <message>
        <source>The current account is unavailable. Sign out and sign in again.</source>
        <translation>Geçerli hesap kullanılamıyor. Oturumu kapatıp yeniden oturum açın.</translation>
    </message>
    <message>
        <source>You do not have permission to access the shared folder of this package.</source>
        <translation>Bu paketin paylaşılan klasörüne erişim izniniz yok.</translation>
    </message>
    <message>
        <source>You do not have the privileges to perform this action.</source>
        <translation>Bu işlemi gerçekleştirme ayrıcalığınız yok.</translation>
    </message>
    <message>
        <source>Unable to delete this volume because it is currently used by Corvessa.</source>
        <translation>Bu birim şu anda Corvessa tarafından kullanıldığı için silinemiyor.</translation>
    </message>
    <message>
        <source>Unable to delete this volume because it is currently used by Corvessa Vault.</source>
        <translation>Bu birim şu anda Corvessa Vault tarafından kullanıldığı için silinemiyor.</translation>
    </message>
    <message>
        <source>I understand that once the Corvessa Recovery Tool begins the restoration process, it cannot be undone. Any existing data on my volume will be replaced.</source>
        <translation>Corvessa Kurtarma Aracı geri yükleme işlemini başlattıktan sonra bunun geri alınamayacağını anlıyorum. Birimimdeki tüm mevcut verilerin yerine yenileri yazılacak.</translation>
    </message>
    <message>
        <source>Corvessa Recovery</source>
        <translation>Corvessa Recovery</translation>
    </message>
    <message>
        <source>To provide full protection for Macs running macOS 13 or above, allow Full Disk Access for the Corvessa agent.</source>
        <translation>macOS 13 veya sonraki sürümleri çalıştıran Mac&apos;lere tam koruma sağlamak için Corvessa ajanına Tam Disk Erişimi izni verin.</translation>
    </message>
    <message>
        <source>Allow kernel extensions for the Corvessa agent.</source>
        <translation>Corvessa ajanı için çekirdek uzantılarına izin verin.</translation>
    </message>
    <message>
        <source>&lt;span style=&quot;color:%1;&quot;&gt;Note&lt;/span&gt;: A secure token is required. Refer to &lt;a style=&quot;color:%2; text-decoration:%3;&quot; href=&quot;https://help.quorvane.com/corvessa/recovery/secure-token&quot;&gt;Set a secure token&lt;/a&gt; for more information.</source>
        <translation>&lt;span style=&quot;color:%1;&quot;&gt;Not&lt;/span&gt;: Güvenli belirteç gerekir. Daha fazla bilgi için &lt;a style=&quot;color:%2; text-decoration:%3;&quot; href=&quot;https://help.quorvane.com/corvessa/recovery/secure-token&quot;&gt;Güvenli belirteç ayarlama&lt;/a&gt; bölümüne bakın.</translation>
    </message>
    <message>
        <source>Selected volumes that will be restored to the target device.</source>
        <translation>Hedef aygıta geri yüklenecek seçili birimler.</translation>
    </message>
    <message>
        <source>Follow the steps in the wizard to provide the necessary permissions for the agent.</source>
        <translation>Ajana gerekli izinleri vermek için sihirbazdaki adımları izleyin.</translation>
    </message>
    <message>
        <source>Search source workloads</source>
        <translation>Kaynak iş yüklerini ara</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tür</translation>
    </message>
    <message>
        <source>Source Workload Name</source>
        <translation>Kaynak iş yükü adı</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Hız</translation>
    </message>
    <message>
        <source>This backup version contains no disks.</source>
        <translation>Bu yedekleme sürümü hiç disk içermiyor.</translation>
    </message>
    <message>
        <source>The current version of the Corvessa Recovery Tool is outdated. Update to the latest version.</source>
        <translation>Corvessa Kurtarma Aracı&apos;nın geçerli sürümü eski. En son sürüme güncelleyin.</translation>
    </message>
    <message>
        <source>The Corvessa Recovery Tool allows you to easily restore an entire device and get it up and running again.</source>
        <translation>Corvessa Kurtarma Aracı, tüm bir aygıtı kolayca geri yükleyip yeniden çalışır hale getirmenizi sağlar.</translation>
    </message>
    <message>
        <source>The data from the selected version is currently being rotated. Try again later or choose another version for restoration.</source>
        <translation>Seçilen sürümün verileri şu anda döndürülüyor. Daha sonra yeniden deneyin veya geri yükleme için başka bir sürüm seçin.</translation>
    </message>
    <message>
        <source>Learn more about &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/recovery-tool&quot;&gt;the Corvessa Recovery Tool&lt;/a&gt;.</source>
        <translation>&lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/recovery-tool&quot;&gt;Corvessa Kurtarma Aracı&lt;/a&gt; hakkında daha fazla bilgi edinin.</translation>
    </message>
    <message>
        <source>We recommend configuring a &lt;b&gt;trusted SSL certificate&lt;/b&gt; on your server.</source>
        <translation>Sunucunuzda &lt;b&gt;güvenilir bir SSL sertifikası&lt;/b&gt; yapılandırmanızı öneririz.</translation>
    </message>
    <message>
        <source>Expiration: %1</source>
        <translation>Son kullanma: %1</translation>
    </message>
    <message>
        <source>Issued by: %1</source>
        <translation>Veren: %1</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>Ad: %1</translation>
    </message>
    <message>
        <source>Confirm the following certificate to secure your connection.</source>
        <translation>Bağlantınızı güvenli hale getirmek için aşağıdaki sertifikayı onaylayın.</translation>
    </message>
    <message>
        <source>Certificate information</source>
        <translation>Sertifika bilgileri</translation>
    </message>
    <message>
        <source>Your connection is not secure</source>
        <translation>Bağlantınız güvenli değil</translation>
    </message>
    <message>
        <source>The restored system uses an EFI system partition that may not boot on this device.</source>
        <translation>Geri yüklenen sistem, bu aygıtta önyüklenemeyebilecek bir EFI sistem bölümü kullanıyor.</translation>
    </message>
    <message>
        <source>The restored 32-bit Windows 7 system may not boot in UEFI mode.</source>
        <translation>Geri yüklenen 32 bit Windows 7 sistemi UEFI modunda önyüklenemeyebilir.</translation>
    </message>
    <message>
        <source>Alternate DNS server</source>
        <translation>Diğer DNS sunucusu</translation>
    </message>
    <message>
        <source>Obtain DNS server address automatically</source>
        <translation>DNS sunucu adresini otomatik olarak al</translation>
    </message>
    <message>
        <source>Use the following DNS server addresses</source>
        <translation>Aşağıdaki DNS sunucu adreslerini kullan</translation>
    </message>
    <message>
        <source>Default gateway</source>
        <translation>Varsayılan ağ geçidi</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP adresi</translation>
    </message>
    <message>
        <source>Obtain an IP address automatically</source>
        <translation>IP adresini otomatik olarak al</translation>
    </message>
    <message>
        <source>Use the following IP address</source>
        <translation>Aşağıdaki IP adresini kullan</translation>
    </message>
    <message>
        <source>Preferred DNS server</source>
        <translation>Tercih edilen DNS sunucusu</translation>
    </message>
    <message>
        <source>Subnet mask</source>
        <translation>Alt ağ maskesi</translation>
    </message>
    <message>
        <source>No available data.</source>
        <translation>Kullanılabilir veri yok.</translation>
    </message>
    <message>
        <source>No available backup version for the selected restore mode.</source>
        <translation>Seçilen geri yükleme modu için kullanılabilir yedekleme sürümü yok.</translation>
    </message>
    <message>
        <source>No drivers are loaded.</source>
        <translation>Hiç sürücü yüklenmedi.</translation>
    </message>
    <message>
        <source>No drivers</source>
        <translation>Sürücü yok</translation>
    </message>
    <message>
        <source>No network connection is available. Check your network settings.</source>
        <translation>Kullanılabilir ağ bağlantısı yok. Ağ ayarlarınızı denetleyin.</translation>
    </message>
    <message>
        <source>You do not have permission to access this task.</source>
        <translation>Bu göreve erişim izniniz yok.</translation>
    </message>
    <message>
        <source>Still having problems? &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/contact&quot;&gt;Contact technical support&lt;/a&gt;.</source>
        <translation>Sorun devam ediyor mu? &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/contact&quot;&gt;Teknik destekle iletişime geçin&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>EFI system partition</source>
        <translation>EFI sistem bölümü</translation>
    </message>
    <message>
        <source>Existing</source>
        <translation>Mevcut</translation>
    </message>
    <message>
        <source>Microsoft reserved partition</source>
        <translation>Microsoft ayrılmış bölümü</translation>
    </message>
    <message>
        <source>Recovery partition</source>
        <translation>Kurtarma bölümü</translation>
    </message>
    <message>
        <source>To be restored</source>
        <translation>Geri yüklenecek</translation>
    </message>
    <message>
        <source>Unallocated</source>
        <translation>Ayrılmamış</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Bilinmiyor</translation>
    </message>
    <message>
        <source>Total remaining time</source>
        <translation>Toplam kalan süre</translation>
    </message>
    <message>
        <source>Restored from</source>
        <translation>Geri yükleme kaynağı</translation>
    </message>
    <message>
        <source>Source device</source>
        <translation>Kaynak aygıt</translation>
    </message>
    <message>
        <source>Start time:</source>
        <translation>Başlangıç zamanı:</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>İptal edildi</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Tamamlandı</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Restoring... (%1%)</source>
        <translation>Geri yükleniyor... (%1%)</translation>
    </message>
    <message>
        <source>Trying to resume...</source>
        <translation>Sürdürülmeye çalışılıyor...</translation>
    </message>
    <message>
        <source>Entire device restore</source>
        <translation>Tüm aygıtı geri yükleme</translation>
    </message>
    <message>
        <source>Custom volume restore mode</source>
        <translation>Özel birim geri yükleme modu</translation>
    </message>
    <message>
        <source>Restore data volume</source>
        <translation>Veri birimini geri yükle</translation>
    </message>
    <message>
        <source>Restore mode</source>
        <translation>Geri yükleme modu</translation>
    </message>
    <message>
        <source>System volume restore mode</source>
        <translation>Sistem birimi geri yükleme modu</translation>
    </message>
    <message>
        <source>Disk mapping of the target device:</source>
        <translation>Hedef aygıtın disk eşlemesi:</translation>
    </message>
    <message>
        <source>Restoration summary</source>
        <translation>Geri yükleme özeti</translation>
    </message>
    <message>
        <source>System volume backup</source>
        <translation>Sistem birimi yedeklemesi</translation>
    </message>
    <message>
        <source>Restore the system volume of the backed-up device.</source>
        <translation>Yedeklenen aygıtın sistem birimini geri yükleyin.</translation>
    </message>
    <message>
        <source>Device name / IP address</source>
        <translation>Aygıt adı / IP adresi</translation>
    </message>
    <message>
        <source>Last Backup Time</source>
        <translation>Son yedekleme zamanı</translation>
    </message>
    <message>
        <source>Task Name</source>
        <translation>Görev adı</translation>
    </message>
    <message>
        <source>Testing device</source>
        <translation>Aygıt test ediliyor</translation>
    </message>
    <message>
        <source>Restore other volumes</source>
        <translation>Diğer birimleri geri yükle</translation>
    </message>
    <message>
        <source>Volume Mapping</source>
        <translation>Birim eşlemesi</translation>
    </message>
    <message>
        <source>Restore system volume</source>
        <translation>Sistem birimini geri yükle</translation>
    </message>
    <message>
        <source>Registration code</source>
        <translation>Kayıt kodu</translation>
    </message>
    <message>
        <source>Register device</source>
        <translation>Aygıtı kaydet</translation>
    </message>
    <message>
        <source>Registration link</source>
        <translation>Kayıt bağlantısı</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Hoş geldiniz</translation>
    </message>
    <message>
        <source>Physical volumes cannot be selected separately.</source>
        <translation>Fiziksel birimler ayrı ayrı seçilemez.</translation>
    </message>
    <message>
        <source>The volume that holds the operating system.</source>
        <translation>İşletim sistemini barındıran birim.</translation>
    </message>
    <message>
        <source>The partition that holds the Linux operating system.</source>
        <translation>Linux işletim sistemini barındıran bölüm.</translation>
    </message>
    <message>
        <source>Space on the disk that no partition uses.</source>
        <translation>Diskte hiçbir bölümün kullanmadığı alan.</translation>
    </message>
    <message>
        <source>A partition whose type cannot be identified.</source>
        <translation>Türü belirlenemeyen bir bölüm.</translation>
    </message>
    <message>
        <source>This backup version is not bootable.</source>
        <translation>Bu yedekleme sürümü önyüklenebilir değil.</translation>
    </message>
    <message>
        <source>Keep the recovery tool open until the restoration is complete.</source>
        <translation>Geri yükleme tamamlanana kadar kurtarma aracını açık tutun.</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Not</translation>
    </message>
    <message>
        <source>Unknown source type</source>
        <translation>Bilinmeyen kaynak türü</translation>
    </message>
    <message>
        <source>Update boot configuration</source>
        <translation>Önyükleme yapılandırmasını güncelle</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Kullanıcı adı</translation>
    </message>
    <message>
        <source>View matched disk mapping</source>
        <translation>Eşleşen disk eşlemesini görüntüle</translation>
    </message>
    <message>
        <source>Select at least one volume to restore</source>
        <translation>Geri yüklenecek en az bir birim seçin</translation>
    </message>
    <message>
        <source>You are not in the recovery media environment. Refer to the &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/recovery-media&quot;&gt;recovery media guide&lt;/a&gt;.</source>
        <translation>Kurtarma ortamında değilsiniz. &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/recovery-media&quot;&gt;Kurtarma ortamı kılavuzuna&lt;/a&gt; bakın.</translation>
    </message>
    <message>
        <source>Select the Corvessa agent.</source>
        <translation>Corvessa ajanını seçin.</translation>
    </message>
    <message>
        <source>Your Mac is running on macOS 12 or below. To back up external devices, you will need to enable Full Disk Access.</source>
        <translation>Mac&apos;inizde macOS 12 veya önceki bir sürüm çalışıyor. Harici aygıtları yedeklemek için Tam Disk Erişimi&apos;ni etkinleştirmeniz gerekir.</translation>
    </message>
    <message>
        <source>Enable Full Disk Access</source>
        <translation>Tam Disk Erişimi&apos;ni etkinleştir</translation>
    </message>
    <message>
        <source>Go to Privacy &amp;amp; Security &amp;gt; &lt;a style=&quot;color:%1; text-decoration:%2;&quot; href=&quot;x-apple.systempreferences:com.apple.preference.security?Privacy_AllFiles&quot; target=&quot;_blank&quot;&gt;Full Disk Access&lt;/a&gt;.</source>
        <translation>Gizlilik ve Güvenlik &amp;gt; &lt;a style=&quot;color:%1; text-decoration:%2;&quot; href=&quot;x-apple.systempreferences:com.apple.preference.security?Privacy_AllFiles&quot; target=&quot;_blank&quot;&gt;Tam Disk Erişimi&lt;/a&gt; bölümüne gidin.</translation>
    </message>
    <message>
        <source>&lt;span style=&quot;color:%1;&quot;&gt;Note&lt;/span&gt;: Your Mac will shut down during the configuration. We suggest accessing this website using another device.</source>
        <translation>&lt;span style=&quot;color:%1;&quot;&gt;Not&lt;/span&gt;: Yapılandırma sırasında Mac&apos;iniz kapanacak. Bu web sitesine başka bir aygıttan erişmenizi öneririz.</translation>
    </message>
    <message>
        <source>Shut down this Mac, then press and hold the power button to enter recovery mode. There, you can modify your security policy.</source>
        <translation>Bu Mac&apos;i kapatın, ardından kurtarma moduna girmek için güç düğmesini basılı tutun. Orada güvenlik ilkenizi değiştirebilirsiniz.</translation>
    </message>
    <message>
        <source>Shut Down</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Set a secure token</source>
        <translation>Güvenli belirteç ayarla</translation>
    </message>
    <message>
        <source>Corvessa agent is not activated</source>
        <translation>Corvessa ajanı etkinleştirilmedi</translation>
    </message>
    <message>
        <source>The restoration has been canceled.</source>
        <translation>Geri yükleme iptal edildi.</translation>
    </message>
    <message>
        <source>Couldn&apos;t retrieve data, possibly because the backed-up version has been deleted or remote storage is unable to connect. Check the network connection or the remote storage status in Infrastructure &gt; Remote Storage.</source>
        <translation>Veriler alınamadı. Yedeklenen sürüm silinmiş veya uzak depolamaya bağlanılamıyor olabilir. Ağ bağlantısını ya da Altyapı &gt; Uzak Depolama bölümünde uzak depolamanın durumunu denetleyin.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>Edit network settings</source>
        <translation>Ağ ayarlarını düzenle</translation>
    </message>
    <message>
        <source>General settings</source>
        <translation>Genel ayarlar</translation>
    </message>
    <message>
        <source>List drivers</source>
        <translation>Sürücüleri listele</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Yeniden başlat</translation>
    </message>
    <message>
        <source>Entire device backup</source>
        <translation>Tüm aygıt yedeklemesi</translation>
    </message>
    <message>
        <source>Restore the entire device, including the system and data volumes.</source>
        <translation>Sistem ve veri birimleri dahil tüm aygıtı geri yükleyin.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Canceling...</source>
        <translation>İptal ediliyor...</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Başlat</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Bitir</translation>
    </message>
    <message>
        <source>I know</source>
        <translation>Anladım</translation>
    </message>
    <message>
        <source>Load driver</source>
        <translation>Sürücü yükle</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>İleri</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Set Secure Token</source>
        <translation>Güvenli Belirteç Ayarla</translation>
    </message>
    <message>
        <source>Proceed Anyway</source>
        <translation>Yine de devam et</translation>
    </message>
    <message>
        <source>Choose a driver</source>
        <translation>Bir sürücü seçin</translation>
    </message>
    <message>
        <source>:</source>
        <translation>:</translation>
    </message>
    <message>
        <source>Cancel deletion</source>
        <translation>Silmeyi iptal et</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>Target device</source>
        <translation>Hedef aygıt</translation>
    </message>
    <message>
        <source>Customize disk mapping</source>
        <translation>Disk eşlemesini özelleştir</translation>
    </message>
    <message>
        <source>Custom volume backup</source>
        <translation>Özel birim yedeklemesi</translation>
    </message>
    <message>
        <source>Restore the selected volumes of the backed-up device.</source>
        <translation>Yedeklenen aygıtın seçili birimlerini geri yükleyin.</translation>
    </message>
    <message>
        <source>Customize mapping</source>
        <translation>Eşlemeyi özelleştir</translation>
    </message>
    <message>
        <source>Copyright © %1 Quorvane Technologies. All rights reserved.</source>
        <translation>Telif hakkı © %1 Quorvane Technologies. Tüm hakları saklıdır.</translation>
    </message>
    <message>
        <source>Adjust partitions</source>
        <translation>Bölümleri ayarla</translation>
    </message>
    <message>
        <source>PC/Mac</source>
        <translation>PC/Mac</translation>
    </message>
    <message>
        <source>Physical server</source>
        <translation>Fiziksel sunucu</translation>
    </message>
    <message>
        <source>Boot handling</source>
        <translation>Önyükleme işleme</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>Kapasite</translation>
    </message>
    <message>
        <source>Container %1</source>
        <translation>Kapsayıcı %1</translation>
    </message>
    <message>
        <source>Creation time</source>
        <translation>Oluşturma zamanı</translation>
    </message>
    <message>
        <source>This user has been removed.</source>
        <translation>Bu kullanıcı kaldırıldı.</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Veri</translation>
    </message>
    <message>
        <source>Deleting…</source>
        <translation>Siliniyor…</translation>
    </message>
    <message>
        <source>Disk</source>
        <translation>Disk</translation>
    </message>
    <message>
        <source>Capacity: %1</source>
        <translation>Kapasite: %1</translation>
    </message>
    <message>
        <source>Disk driver</source>
        <translation>Disk sürücüsü</translation>
    </message>
    <message>
        <source>Disk layout</source>
        <translation>Disk düzeni</translation>
    </message>
    <message>
        <source>Partition table: %1</source>
        <translation>Bölüm tablosu: %1</translation>
    </message>
    <message>
        <source>Display language</source>
        <translation>Görüntüleme dili</translation>
    </message>
    <message>
        <source>Download the drivers for your storage controller to a USB drive.</source>
        <translation>Depolama denetleyicinizin sürücülerini bir USB sürücüsüne indirin.</translation>
    </message>
    <message>
        <source>Extract the drivers into a folder on the USB drive.</source>
        <translation>Sürücüleri USB sürücüsündeki bir klasöre çıkarın.</translation>
    </message>
    <message>
        <source>Elapsed time</source>
        <translation>Geçen süre</translation>
    </message>
    <message>
        <source>Unable to restore: %1</source>
        <translation>Geri yüklenemiyor: %1</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Çıkış</translation>
    </message>
    <message>
        <source>File system</source>
        <translation>Dosya sistemi</translation>
    </message>
    <message>
        <source>Keyboard layout</source>
        <translation>Klavye düzeni</translation>
    </message>
    <message>
        <source>Start the recovery tool from the recovery media.</source>
        <translation>Kurtarma aracını kurtarma ortamından başlatın.</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Oturum aç</translation>
    </message>
    <message>
        <source>Logical partition</source>
        <translation>Mantıksal bölüm</translation>
    </message>
    <message>
        <source>MD device</source>
        <translation>MD aygıtı</translation>
    </message>
    <message>
        <source>MD RAID</source>
        <translation>MD RAID</translation>
    </message>
    <message>
        <source>Move to container %1</source>
        <translation>%1 kapsayıcısına taşı</translation>
    </message>
    <message>
        <source>Network adapter</source>
        <translation>Ağ bağdaştırıcısı</translation>
    </message>
    <message>
        <source>Partition table: %1, Capacity: %2</source>
        <translation>Bölüm tablosu: %1, Kapasite: %2</translation>
    </message>
    <message>
        <source>Primary partition</source>
        <translation>Birincil bölüm</translation>
    </message>
    <message>
        <source>Physical volume</source>
        <translation>Fiziksel birim</translation>
    </message>
    <message>
        <source>A driver is missing.</source>
        <translation>Bir sürücü eksik.</translation>
    </message>
    <message>
        <source>The hardware is not supported.</source>
        <translation>Donanım desteklenmiyor.</translation>
    </message>
    <message>
        <source>A setting is incorrect.</source>
        <translation>Bir ayar yanlış.</translation>
    </message>
    <message>
        <source>Recovery volume</source>
        <translation>Kurtarma birimi</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Durum</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistem</translation>
    </message>
    <message>
        <source>System volume</source>
        <translation>Sistem birimi</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Saat dilimi</translation>
    </message>
    <message>
        <source>Cannot access the local disk on this Mac. Try again or contact Quorvane Technical Support for assistance.</source>
        <translation>Bu Mac&apos;teki yerel diske erişilemiyor. Yeniden deneyin veya yardım için Quorvane Teknik Destek ile iletişime geçin.</translation>
    </message>
    <message>
        <source>The recovery tool stopped unexpectedly.</source>
        <translation>Kurtarma aracı beklenmedik bir şekilde durdu.</translation>
    </message>
    <message>
        <source>The current user is unavailable. Sign out and sign in again.</source>
        <translation>Geçerli kullanıcı kullanılamıyor. Oturumu kapatıp yeniden oturum açın.</translation>
    </message>
    <message>
        <source>This volume cannot be deleted because it is currently being used by Dunhollow for Business.</source>
        <translation>Bu birim şu anda Dunhollow for Business tarafından kullanıldığı için silinemiyor.</translation>
    </message>
    <message>
        <source>Cannot move the system volume to another container. If the system volume is selected for restoration, it will be replaced.</source>
        <translation>Sistem birimi başka bir kapsayıcıya taşınamaz. Sistem birimi geri yükleme için seçilirse değiştirilir.</translation>
    </message>
    <message>
        <source>Sending the diagnostic files...</source>
        <translation>Tanılama dosyaları gönderiliyor...</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>İzleme</translation>
    </message>
    <message>
        <source>Preparing to restore system volume. This may take several minutes to an hour. Do not close the recovery tool.</source>
        <translation>Sistem biriminin geri yüklenmesi hazırlanıyor. Bu işlem birkaç dakika ile bir saat arasında sürebilir. Kurtarma aracını kapatmayın.</translation>
    </message>
    <message>
        <source>Cannot perform recovery from an Apple silicon system backup to an Intel-based computer due to a system compatibility issue. Deselect the system volume option and recover non-system data.</source>
        <translation>Bir sistem uyumluluğu sorunu nedeniyle Apple silikon sistem yedeklemesinden Intel tabanlı bir bilgisayara kurtarma yapılamaz. Sistem birimi seçeneğinin seçimini kaldırın ve sistem dışı verileri kurtarın.</translation>
    </message>
    <message>
        <source>Cannot perform restorations from a newer system backup to an older system. Deselect the system volume option and restore non-system data.</source>
        <translation>Daha yeni bir sistem yedeklemesinden daha eski bir sisteme geri yükleme yapılamaz. Sistem birimi seçeneğinin seçimini kaldırın ve sistem dışı verileri geri yükleyin.</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Silindi</translation>
    </message>
    <message>
        <source>External Disk</source>
        <translation>Harici disk</translation>
    </message>
    <message>
        <source>Select Source Data</source>
        <translation>Kaynak verileri seçin</translation>
    </message>
    <message>
        <source>To be deleted</source>
        <translation>Silinecek</translation>
    </message>
    <message>
        <source>Existing volume</source>
        <translation>Mevcut birim</translation>
    </message>
    <message>
        <source>Cannot transfer the following files (%1). Refer to the restoration tutorial and copy the files before proceeding.</source>
        <translation>Şu dosyalar aktarılamıyor (%1). Devam etmeden önce geri yükleme eğitimine bakın ve dosyaları kopyalayın.</translation>
    </message>
    <message>
        <source>Not Enough Space</source>
        <translation>Yeterli alan yok</translation>
    </message>
    <message>
        <source>Go to &lt;a style=&quot;color:%1; text-decoration:%2;&quot; href=&quot;x-apple.systempreferences:com.apple.preference.security?General&quot;&gt;Privacy &amp;amp; Security&lt;/a&gt;.</source>
        <translation>&lt;a style=&quot;color:%1; text-decoration:%2;&quot; href=&quot;x-apple.systempreferences:com.apple.preference.security?General&quot;&gt;Gizlilik ve Güvenlik&lt;/a&gt; bölümüne gidin.</translation>
    </message>
    <message>
        <source>Container %1 (%2/%3)</source>
        <translation>Kapsayıcı %1 (%2/%3)</translation>
    </message>
    <message>
        <source>Enable the Corvessa agent.</source>
        <translation>Corvessa ajanını etkinleştirin.</translation>
    </message>
    <message>
        <source>To perform block-level incremental backups, the Corvessa agent uses Apple Software Restore (asr) technology to take and compare snapshots for Apple File System (APFS). Follow these steps to enable Full Disk Access for the agent.</source>
        <translation>Blok düzeyinde artımlı yedeklemeler yapmak için Corvessa ajanı, Apple Dosya Sistemi (APFS) anlık görüntülerini alıp karşılaştırmak üzere Apple Software Restore (asr) teknolojisini kullanır. Ajan için Tam Disk Erişimi&apos;ni etkinleştirmek üzere şu adımları izleyin.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Parola</translation>
    </message>
    <message>
        <source>Secure token</source>
        <translation>Güvenli belirteç</translation>
    </message>
    <message>
        <source>Enter the password of an administrator account to set a secure token.</source>
        <translation>Güvenli belirteç ayarlamak için bir yönetici hesabının parolasını girin.</translation>
    </message>
    <message>
        <source>Incorrect password. Try again.</source>
        <translation>Parola yanlış. Yeniden deneyin.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Devam</translation>
    </message>
    <message>
        <source>This account is not an administrator account.</source>
        <translation>Bu hesap bir yönetici hesabı değil.</translation>
    </message>
    <message>
        <source>Allow kernel extensions</source>
        <translation>Çekirdek uzantılarına izin ver</translation>
    </message>
    <message>
        <source>Kernel extensions create virtual disks to save snapshots during backups. Follow these steps to enable them for the Corvessa agent.</source>
        <translation>Çekirdek uzantıları, yedeklemeler sırasında anlık görüntüleri kaydetmek için sanal diskler oluşturur. Bunları Corvessa ajanı için etkinleştirmek üzere şu adımları izleyin.</translation>
    </message>
    <message>
        <source>Click the &lt;img style=&apos;vertical-align:bottom&apos; src=&apos;%1&apos; height=&apos;%2&apos;/&gt; lock icon to unlock the preference pane.</source>
        <translation>Tercih bölmesinin kilidini açmak için &lt;img style=&apos;vertical-align:bottom&apos; src=&apos;%1&apos; height=&apos;%2&apos;/&gt; kilit simgesini tıklayın.</translation>
    </message>
    <message>
        <source>Sign in with your browser</source>
        <translation>Tarayıcınızla oturum açın</translation>
    </message>
    <message>
        <source>After allowing the extension, restart your Mac and the agent.</source>
        <translation>Uzantıya izin verdikten sonra Mac&apos;inizi ve ajanı yeniden başlatın.</translation>
    </message>
    <message>
        <source>Cancel Anyway</source>
        <translation>Yine de iptal et</translation>
    </message>
    <message>
        <source>Restore Now</source>
        <translation>Şimdi geri yükle</translation>
    </message>
    <message>
        <source>Follow these steps:</source>
        <translation>Şu adımları izleyin:</translation>
    </message>
    <message>
        <source>Click &lt;b&gt;Restore Now&lt;/b&gt; to start Apple Migration Assistant. All other apps will be closed.</source>
        <translation>Apple Geçiş Yardımcısı&apos;nı başlatmak için &lt;b&gt;Şimdi geri yükle&lt;/b&gt;&apos;yi tıklayın. Diğer tüm uygulamalar kapatılacak.</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Doğrula</translation>
    </message>
    <message>
        <source>The service cannot be activated. Reboot your device and try again. If the problem persists, contact &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/support&quot;&gt;Quorvane Technical Support&lt;/a&gt;.</source>
        <translation>Hizmet etkinleştirilemiyor. Aygıtınızı yeniden başlatıp yeniden deneyin. Sorun devam ederse &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/support&quot;&gt;Quorvane Teknik Destek&lt;/a&gt; ile iletişime geçin.</translation>
    </message>
    <message>
        <source>In the next step, your Mac will close all apps and start Apple Migration Assistant to restore system settings. Make sure you open &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/migration-assistant&quot;&gt;Apple Migration Assistant&lt;/a&gt; on this Mac at least once before.</source>
        <translation>Sonraki adımda Mac&apos;iniz tüm uygulamaları kapatacak ve sistem ayarlarını geri yüklemek için Apple Geçiş Yardımcısı&apos;nı başlatacak. Bu Mac&apos;te &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/migration-assistant&quot;&gt;Apple Geçiş Yardımcısı&apos;nı&lt;/a&gt; daha önce en az bir kez açtığınızdan emin olun.</translation>
    </message>
    <message>
        <source>Restore later with Apple Migration Assistant.</source>
        <translation>Daha sonra Apple Geçiş Yardımcısı ile geri yükleyin.</translation>
    </message>
    <message>
        <source>Cannot read the macOS version of this Mac, so the permissions the recovery tool needs cannot be checked. Contact &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/support&quot;&gt;Quorvane Technical Support&lt;/a&gt; for assistance.</source>
        <translation>Bu Mac&apos;in macOS sürümü okunamıyor, bu nedenle kurtarma aracının ihtiyaç duyduğu izinler denetlenemiyor. Yardım için &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/support&quot;&gt;Quorvane Teknik Destek&lt;/a&gt; ile iletişime geçin.</translation>
    </message>
</context>
</TS>
