<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th_TH">
<context>
    <name>global</name>
    <message>
        <source>Back</source>
        <translation>ย้อนกลับ</translation>
    </message>
    <message>
        <source>You don&apos;t have restore privileges. Contact the system administrator for assistance.</source>
        <translation>คุณไม่มีสิทธิ์ในการกู้คืน โปรดติดต่อผู้ดูแลระบบเพื่อขอความช่วยเหลือ</translation>
    </message>
    <message>
        <source>Open Command Prompt</source>
        <translation>เปิดพรอมต์คำสั่ง</translation>
    </message>
    <message>
        <source>The user service is offline. Try again later.</source>
        <translation>บริการผู้ใช้ออฟไลน์อยู่ โปรดลองอีกครั้งในภายหลัง</translation>
    </message>
    <message>
        <source>Shut down</source>
        <translation>ปิดเครื่อง</translation>
    </message>
    <message>
        <source>Device %1 is currently used by RAID %2. Remove the RAID settings and try again.</source>
        <translation>อุปกรณ์ %1 กำลังถูกใช้งานโดย RAID %2 โปรดเอาการตั้งค่า RAID ออกแล้วลองอีกครั้ง</translation>
    </message>
    <message>
        <source>Cannot add the restoration task because the resource is locked by another task.</source>
        <translation>ไม่สามารถเพิ่มงานกู้คืนได้ เนื่องจากทรัพยากรถูกล็อกโดยงานอื่น</translation>
    </message>
    <message>
        <source>Restoring this version will take longer since it has been tiered to remote storage.</source>
        <translation>การกู้คืนเวอร์ชันนี้จะใช้เวลานานขึ้น เนื่องจากเวอร์ชันนี้ถูกย้ายไปยังที่เก็บข้อมูลระยะไกลแล้ว</translation>
    </message>
    <message>
        <source>Recovery Tool</source>
        <translation>เครื่องมือกู้คืนระบบ</translation>
    </message>
    <message>
        <source>This username does not exist.</source>
        <translation>ไม่มีชื่อผู้ใช้นี้</translation>
    </message>
    <message>
        <source>Need help? Visit the &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/help&quot;&gt;online help&lt;/a&gt;.</source>
        <translation>ต้องการความช่วยเหลือใช่ไหม ดู&lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/help&quot;&gt;วิธีใช้ออนไลน์&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Select restore mode</source>
        <translation>เลือกโหมดการกู้คืน</translation>
    </message>
    <message>
        <source>Restore volumes</source>
        <translation>กู้คืนโวลุ่ม</translation>
    </message>
    <message>
        <source>System volume restore</source>
        <translation>การกู้คืนโวลุ่มระบบ</translation>
    </message>
    <message>
        <source>Used space on target device:</source>
        <translation>พื้นที่ที่ใช้บนอุปกรณ์ปลายทาง:</translation>
    </message>
    <message>
        <source>Restores the boot configuration so that the device can start from the restored system volume.</source>
        <translation>กู้คืนการกำหนดค่าการบูต เพื่อให้อุปกรณ์สามารถเริ่มทำงานจากโวลุ่มระบบที่กู้คืนได้</translation>
    </message>
    <message>
        <source>Restores the GRUB boot configuration so that the device can start from the restored system volume.</source>
        <translation>กู้คืนการกำหนดค่าการบูต GRUB เพื่อให้อุปกรณ์สามารถเริ่มทำงานจากโวลุ่มระบบที่กู้คืนได้</translation>
    </message>
    <message>
        <source>There are no backup versions available on this device.</source>
        <translation>ไม่มีเวอร์ชันสำรองข้อมูลที่ใช้ได้บนอุปกรณ์นี้</translation>
    </message>
    <message>
        <source>The boot configuration cannot be updated for this Linux system.</source>
        <translation>ไม่สามารถอัปเดตการกำหนดค่าการบูตสำหรับระบบ Linux นี้ได้</translation>
    </message>
    <message>
        <source>Volumes on the target device.</source>
        <translation>โวลุ่มบนอุปกรณ์ปลายทาง</translation>
    </message>
    <message>
        <source>The Corvessa Recovery Tool helps you restore your backed up documents, apps, user accounts, and settings using Apple Migration Assistant. Before you start, read &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/before-you-start&quot;&gt;Before You Start&lt;/a&gt;.</source>
        <translation>เครื่องมือกู้คืนระบบ Corvessa ช่วยให้คุณกู้คืนเอกสาร แอป บัญชีผู้ใช้ และการตั้งค่าที่สำรองไว้โดยใช้ผู้ช่วยการโอนย้ายของ Apple ก่อนเริ่มต้น โปรดอ่าน&lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/before-you-start&quot;&gt;สิ่งที่ควรทราบก่อนเริ่มต้น&lt;/a&gt;</translation>
    </message>
    <message>
        <source>The system does not contain the GRUB for this platform. Refer to &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/grub&quot;&gt;this article&lt;/a&gt; for more information.</source>
        <translation>ระบบไม่มี GRUB สำหรับแพลตฟอร์มนี้ ดูข้อมูลเพิ่มเติมได้ใน&lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/grub&quot;&gt;บทความนี้&lt;/a&gt;</translation>
    </message>
    <message>
        <source>The restoration encountered errors. Send the restoration log to technical support for assistance. For more information, refer to &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/send-logs&quot;&gt;this article&lt;/a&gt;.</source>
        <translation>การกู้คืนพบข้อผิดพลาด โปรดส่งบันทึกการกู้คืนไปยังฝ่ายสนับสนุนด้านเทคนิคเพื่อขอความช่วยเหลือ ดูข้อมูลเพิ่มเติมได้ใน&lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/send-logs&quot;&gt;บทความนี้&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>รายการ</translation>
    </message>
    <message>
        <source>The SSL certificate of the server is not reliable. We suggest using a legitimate certificate, such as the &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/ssl-certificate&quot;&gt;Let&apos;s Encrypt certificate&lt;/a&gt;.</source>
        <translation>ใบรับรอง SSL ของเซิร์ฟเวอร์ไม่น่าเชื่อถือ เราแนะนำให้ใช้ใบรับรองที่ถูกต้อง เช่น &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/ssl-certificate&quot;&gt;ใบรับรอง Let&apos;s Encrypt&lt;/a&gt;</translation>
    </message>
    <message>
        <source>There are not enough disks. You must have at least %1 disks.</source>
        <translation>มีดิสก์ไม่เพียงพอ คุณต้องมีดิสก์อย่างน้อย %1 ลูก</translation>
    </message>
    <message>
        <source>Cannot write the disk. Replace the disk and try again.</source>
        <translation>ไม่สามารถเขียนดิสก์ได้ โปรดเปลี่ยนดิสก์แล้วลองอีกครั้ง</translation>
    </message>
    <message>
        <source>Incorrect password.</source>
        <translation>รหัสผ่านไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>The SSL certificate of the server is not reliable. We suggest using a legitimate certificate, such as the Let&apos;s Encrypt certificate (https://help.quorvane.com/corvessa/recovery/ssl-certificate).</source>
        <translation>ใบรับรอง SSL ของเซิร์ฟเวอร์ไม่น่าเชื่อถือ เราแนะนำให้ใช้ใบรับรองที่ถูกต้อง เช่น ใบรับรอง Let&apos;s Encrypt (https://help.quorvane.com/corvessa/recovery/ssl-certificate)</translation>
    </message>
    <message>
        <source>Incorrect username or password.</source>
        <translation>ชื่อผู้ใช้หรือรหัสผ่านไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>The restored system uses an MBR partition table and may not boot on this device. For more information, refer to (https://help.quorvane.com/corvessa/recovery/mbr-boot).</source>
        <translation>ระบบที่กู้คืนใช้ตารางพาร์ติชัน MBR และอาจบูตบนอุปกรณ์นี้ไม่ได้ ดูข้อมูลเพิ่มเติมได้ที่ (https://help.quorvane.com/corvessa/recovery/mbr-boot)</translation>
    </message>
    <message>
        <source>Privacy Statement</source>
        <translation>คำชี้แจงเกี่ยวกับความเป็นส่วนตัว</translation>
    </message>
    <message>
        <source>Internal Disk</source>
        <translation>ดิสก์ภายใน</translation>
    </message>
    <message>
        <source>Follow &lt;a style=&quot;color:%1; text-decoration:%2;&quot; href=&quot;https://help.quorvane.com/corvessa/recovery/security-policy&quot;&gt;these instructions&lt;/a&gt; to allow kernel extensions.</source>
        <translation>ทำตาม&lt;a style=&quot;color:%1; text-decoration:%2;&quot; href=&quot;https://help.quorvane.com/corvessa/recovery/security-policy&quot;&gt;คำแนะนำเหล่านี้&lt;/a&gt;เพื่ออนุญาตส่วนขยายเคอร์เนล</translation>
    </message>
    <message>
        <source>Load the storage drivers this Linux device needs to detect its disks.</source>
        <translation>โหลดไดรเวอร์ที่เก็บข้อมูลที่อุปกรณ์ Linux นี้ต้องใช้ในการตรวจหาดิสก์</translation>
    </message>
    <message>
        <source>Loaded drivers</source>
        <translation>ไดรเวอร์ที่โหลดแล้ว</translation>
    </message>
    <message>
        <source>I understand that if I cancel the restoration process now, I cannot return my device to its pre-restoration state.</source>
        <translation>ฉันเข้าใจว่าหากยกเลิกกระบวนการกู้คืนในตอนนี้ ฉันจะไม่สามารถนำอุปกรณ์กลับสู่สถานะก่อนการกู้คืนได้</translation>
    </message>
    <message>
        <source>I understand that if I cancel the restoration process now, I cannot return my Mac to its pre-restoration state.</source>
        <translation>ฉันเข้าใจว่าหากยกเลิกกระบวนการกู้คืนในตอนนี้ ฉันจะไม่สามารถนำ Mac กลับสู่สถานะก่อนการกู้คืนได้</translation>
    </message>
    <message>
        <source>Are you sure you want to shut down this device?</source>
        <translation>คุณแน่ใจหรือไม่ว่าต้องการปิดอุปกรณ์นี้</translation>
    </message>
    <message>
        <source>Retrieving device registration information...</source>
        <translation>กำลังเรียกข้อมูลการลงทะเบียนอุปกรณ์...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Check complete.&lt;/b&gt; All permissions are in place.</source>
        <translation>&lt;b&gt;ตรวจสอบเสร็จสมบูรณ์&lt;/b&gt; สิทธิ์ทั้งหมดพร้อมแล้ว</translation>
    </message>
    <message>
        <source>Your disk space is low. Make sure there is enough space on your Mac to perform the restoration. Refer to &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/disk-space&quot;&gt;this article&lt;/a&gt; for more information.</source>
        <translation>พื้นที่ดิสก์ของคุณเหลือน้อย โปรดตรวจสอบว่า Mac มีพื้นที่เพียงพอสำหรับการกู้คืน ดูข้อมูลเพิ่มเติมได้ใน&lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/disk-space&quot;&gt;บทความนี้&lt;/a&gt;</translation>
    </message>
    <message>
        <source>An SSL error occurred while connecting to the server.</source>
        <translation>เกิดข้อผิดพลาด SSL ขณะเชื่อมต่อกับเซิร์ฟเวอร์</translation>
    </message>
    <message>
        <source>A secure token is required to restore the system volume on this Mac.</source>
        <translation>ต้องใช้โทเค็นความปลอดภัยเพื่อกู้คืนโวลุ่มระบบบน Mac เครื่องนี้</translation>
    </message>
    <message>
        <source>The restoration is complete, but the Boot Configuration Data update was unsuccessful.</source>
        <translation>การกู้คืนเสร็จสมบูรณ์ แต่การอัปเดตข้อมูลการกำหนดค่าการบูตไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Your server needs to be updated. Go to KRT &gt; Infrastructure or contact the administrator for assistance.</source>
        <translation>ต้องอัปเดตเซิร์ฟเวอร์ของคุณ โปรดไปที่ KRT &gt; โครงสร้างพื้นฐาน หรือติดต่อผู้ดูแลระบบเพื่อขอความช่วยเหลือ</translation>
    </message>
    <message>
        <source>The server&apos;s host name does not match its SSL certificate.</source>
        <translation>ชื่อโฮสต์ของเซิร์ฟเวอร์ไม่ตรงกับใบรับรอง SSL</translation>
    </message>
    <message>
        <source>Unable to connect</source>
        <translation>ไม่สามารถเชื่อมต่อได้</translation>
    </message>
    <message>
        <source>Updating the initial RAM file system...</source>
        <translation>กำลังอัปเดตระบบไฟล์ RAM เริ่มต้น...</translation>
    </message>
    <message>
        <source>Version creation time</source>
        <translation>เวลาที่สร้างเวอร์ชัน</translation>
    </message>
    <message>
        <source>Volume group</source>
        <translation>กลุ่มโวลุ่ม</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <translation>กำลังรอ...</translation>
    </message>
    <message>
        <source>We&apos;ve opened a new browser tab for you to sign in. Then, we will guide you to the next step.</source>
        <translation>เราได้เปิดแท็บเบราว์เซอร์ใหม่ให้คุณลงชื่อเข้าใช้แล้ว จากนั้นเราจะแนะนำคุณในขั้นตอนถัดไป</translation>
    </message>
    <message>
        <source>Select the source workload</source>
        <translation>เลือกเวิร์กโหลดต้นทาง</translation>
    </message>
    <message>
        <source>The user account has been deactivated. Contact your system administrator for further assistance, and try again after rebooting your device.</source>
        <translation>บัญชีผู้ใช้ถูกปิดใช้งานแล้ว โปรดติดต่อผู้ดูแลระบบเพื่อขอความช่วยเหลือเพิ่มเติม และลองอีกครั้งหลังจากรีบูตอุปกรณ์</translation>
    </message>
    <message>
        <source>&lt;b&gt;Authentication timed out.&lt;/b&gt; Sign in again to continue.</source>
        <translation>&lt;b&gt;การตรวจสอบสิทธิ์หมดเวลา&lt;/b&gt; โปรดลงชื่อเข้าใช้อีกครั้งเพื่อดำเนินการต่อ</translation>
    </message>
    <message>
        <source>Cannot open the backup image.</source>
        <translation>ไม่สามารถเปิดอิมเมจสำรองข้อมูลได้</translation>
    </message>
    <message>
        <source>There is no available space on your disks to create EFI partitions. Make sure there is at least 100 MB on the local disk, and restore your device again.</source>
        <translation>ไม่มีพื้นที่ว่างบนดิสก์สำหรับสร้างพาร์ติชัน EFI โปรดตรวจสอบว่ามีพื้นที่อย่างน้อย 100 MB บนดิสก์ภายในเครื่อง แล้วกู้คืนอุปกรณ์อีกครั้ง</translation>
    </message>
    <message>
        <source>Cannot find disk %1.</source>
        <translation>ไม่พบดิสก์ %1</translation>
    </message>
    <message>
        <source>Cannot connect to the server. Check your Internet connection and try again.</source>
        <translation>ไม่สามารถเชื่อมต่อกับเซิร์ฟเวอร์ได้ โปรดตรวจสอบการเชื่อมต่ออินเทอร์เน็ตแล้วลองอีกครั้ง</translation>
    </message>
    <message>
        <source>This IP address is not allowed to connect to the server.</source>
        <translation>ที่อยู่ IP นี้ไม่ได้รับอนุญาตให้เชื่อมต่อกับเซิร์ฟเวอร์</translation>
    </message>
    <message>
        <source>The custom volume mapping is invalid.</source>
        <translation>การจับคู่โวลุ่มแบบกำหนดเองไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Insufficient number of disks. You must have at least %1 disks and %2 bytes for the sector size.</source>
        <translation>จำนวนดิสก์ไม่เพียงพอ คุณต้องมีดิสก์อย่างน้อย %1 ลูกที่มีขนาดเซกเตอร์ %2 ไบต์</translation>
    </message>
    <message>
        <source>Cannot restore Disk %1 due to insufficient storage space (required space: %2). Replace the disk or install drivers, and try again.</source>
        <translation>ไม่สามารถกู้คืนดิสก์ %1 ได้เนื่องจากพื้นที่จัดเก็บไม่เพียงพอ (พื้นที่ที่ต้องใช้: %2) โปรดเปลี่ยนดิสก์หรือติดตั้งไดรเวอร์ แล้วลองอีกครั้ง</translation>
    </message>
    <message>
        <source>Cannot restore Disk %1 due to insufficient storage space (required space: %2, sector size: %3). Replace the disk or install drivers, and try again.</source>
        <translation>ไม่สามารถกู้คืนดิสก์ %1 ได้เนื่องจากพื้นที่จัดเก็บไม่เพียงพอ (พื้นที่ที่ต้องใช้: %2, ขนาดเซกเตอร์: %3) โปรดเปลี่ยนดิสก์หรือติดตั้งไดรเวอร์ แล้วลองอีกครั้ง</translation>
    </message>
    <message>
        <source>An unknown internal error occurred.</source>
        <translation>เกิดข้อผิดพลาดภายในที่ไม่ทราบสาเหตุ</translation>
    </message>
    <message>
        <source>Invalid one-time password.</source>
        <translation>รหัสผ่านแบบใช้ครั้งเดียวไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Cannot read the disk. Replace the disk and try again.</source>
        <translation>ไม่สามารถอ่านดิสก์ได้ โปรดเปลี่ยนดิสก์แล้วลองอีกครั้ง</translation>
    </message>
    <message>
        <source>You have reached the maximum number of attempts. Try again later.</source>
        <translation>คุณพยายามครบจำนวนครั้งสูงสุดแล้ว โปรดลองอีกครั้งในภายหลัง</translation>
    </message>
    <message>
        <source>No target database was found.</source>
        <translation>ไม่พบฐานข้อมูลปลายทาง</translation>
    </message>
    <message>
        <source>Cannot create the restoration task.</source>
        <translation>ไม่สามารถสร้างงานกู้คืนได้</translation>
    </message>
    <message>
        <source>The restoration task is unavailable because it has been completed, canceled, or has encountered errors.</source>
        <translation>งานกู้คืนไม่พร้อมใช้งาน เนื่องจากเสร็จสมบูรณ์แล้ว ถูกยกเลิก หรือพบข้อผิดพลาด</translation>
    </message>
    <message>
        <source>Your restoration service is still preparing. Try again later.</source>
        <translation>บริการกู้คืนของคุณยังอยู่ระหว่างการเตรียมพร้อม โปรดลองอีกครั้งในภายหลัง</translation>
    </message>
    <message>
        <source>The SSL certificate of the server has changed.</source>
        <translation>ใบรับรอง SSL ของเซิร์ฟเวอร์มีการเปลี่ยนแปลง</translation>
    </message>
    <message>
        <source>SSL certificate verification failed.</source>
        <translation>การตรวจสอบใบรับรอง SSL ล้มเหลว</translation>
    </message>
    <message>
        <source>A system error occurred.</source>
        <translation>เกิดข้อผิดพลาดของระบบ</translation>
    </message>
    <message>
        <source>There is not enough space on the server.</source>
        <translation>พื้นที่บนเซิร์ฟเวอร์ไม่เพียงพอ</translation>
    </message>
    <message>
        <source>A user error occurred.</source>
        <translation>เกิดข้อผิดพลาดของผู้ใช้</translation>
    </message>
    <message>
        <source>This user account is disabled.</source>
        <translation>บัญชีผู้ใช้นี้ถูกปิดใช้งาน</translation>
    </message>
    <message>
        <source>This user account has expired.</source>
        <translation>บัญชีผู้ใช้นี้หมดอายุแล้ว</translation>
    </message>
    <message>
        <source>The user token is missing. Sign in again.</source>
        <translation>ไม่พบโทเค็นผู้ใช้ โปรดลงชื่อเข้าใช้อีกครั้ง</translation>
    </message>
    <message>
        <source>The username has been changed. Sign in again.</source>
        <translation>ชื่อผู้ใช้มีการเปลี่ยนแปลง โปรดลงชื่อเข้าใช้อีกครั้ง</translation>
    </message>
    <message>
        <source>The server version is too low.</source>
        <translation>เวอร์ชันของเซิร์ฟเวอร์ต่ำเกินไป</translation>
    </message>
    <message>
        <source>Cannot set up the LVM because there are missing disks (%1). Make sure you have the correct number of LVM physical volumes, reboot the device, and try again.</source>
        <translation>ไม่สามารถตั้งค่า LVM ได้เนื่องจากไม่พบดิสก์บางลูก (%1) โปรดตรวจสอบว่าจำนวนโวลุ่มจริงของ LVM ถูกต้อง รีบูตอุปกรณ์ แล้วลองอีกครั้ง</translation>
    </message>
    <message>
        <source>There is not enough space to extend the partition.</source>
        <translation>มีพื้นที่ไม่เพียงพอสำหรับขยายพาร์ติชัน</translation>
    </message>
    <message>
        <source>The custom partition mapping is invalid.</source>
        <translation>การจับคู่พาร์ติชันแบบกำหนดเองไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>An MBR disk cannot hold partitions larger than 2 TB.</source>
        <translation>ดิสก์ MBR ไม่สามารถมีพาร์ติชันที่ใหญ่กว่า 2 TB ได้</translation>
    </message>
    <message>
        <source>The selected volumes cannot be automatically mapped because there is not enough space on the target device. Click &lt;b&gt;OK&lt;/b&gt; to customize disk mapping or click &lt;b&gt;Cancel&lt;/b&gt; to deselect this volume.</source>
        <translation>ไม่สามารถจับคู่โวลุ่มที่เลือกโดยอัตโนมัติได้ เนื่องจากพื้นที่บนอุปกรณ์ปลายทางไม่เพียงพอ คลิก &lt;b&gt;ตกลง&lt;/b&gt; เพื่อกำหนดการจับคู่ดิสก์เอง หรือคลิก &lt;b&gt;ยกเลิก&lt;/b&gt; เพื่อยกเลิกการเลือกโวลุ่มนี้</translation>
    </message>
    <message>
        <source>An MBR disk can hold at most four primary partitions.</source>
        <translation>ดิสก์ MBR มีพาร์ติชันหลักได้สูงสุดสี่พาร์ติชัน</translation>
    </message>
    <message>
        <source>The system drive cannot be placed in an extended partition.</source>
        <translation>ไม่สามารถวางไดรฟ์ระบบไว้ในพาร์ติชันแบบขยายได้</translation>
    </message>
    <message>
        <source>Partitions cannot be mapped to a disk with a different sector size.</source>
        <translation>ไม่สามารถจับคู่พาร์ติชันกับดิสก์ที่มีขนาดเซกเตอร์ต่างกันได้</translation>
    </message>
    <message>
        <source>The system drive cannot be restored to a storage space.</source>
        <translation>ไม่สามารถกู้คืนไดรฟ์ระบบไปยังพื้นที่เก็บข้อมูลได้</translation>
    </message>
    <message>
        <source>Finish time:</source>
        <translation>เวลาที่เสร็จสิ้น:</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>รายการ</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>ไม่มีข้อมูล</translation>
    </message>
    <message>
        <source>This option does not apply to the system volume. If the system volume is selected for restoration, it will be replaced.</source>
        <translation>ตัวเลือกนี้ใช้ไม่ได้กับโวลุ่มระบบ หากเลือกโวลุ่มระบบเพื่อกู้คืน โวลุ่มระบบจะถูกแทนที่</translation>
    </message>
    <message>
        <source>Network settings</source>
        <translation>การตั้งค่าเครือข่าย</translation>
    </message>
    <message>
        <source>Enter an IP address</source>
        <translation>ป้อนที่อยู่ IP</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>ข้อกำหนดในการให้บริการ</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>เวอร์ชัน</translation>
    </message>
    <message>
        <source>Select a version</source>
        <translation>เลือกเวอร์ชัน</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the restoration of this device?</source>
        <translation>คุณแน่ใจหรือไม่ว่าต้องการยกเลิกการกู้คืนอุปกรณ์นี้</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the restoration?</source>
        <translation>คุณแน่ใจหรือไม่ว่าต้องการยกเลิกการกู้คืน</translation>
    </message>
    <message>
        <source>Are you sure you want to restart this device?</source>
        <translation>คุณแน่ใจหรือไม่ว่าต้องการเริ่มการทำงานอุปกรณ์นี้ใหม่</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>กำลังเชื่อมต่อ...</translation>
    </message>
    <message>
        <source>Installing drivers...</source>
        <translation>กำลังติดตั้งไดรเวอร์...</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>กำลังโหลด...</translation>
    </message>
    <message>
        <source>Locking settings...</source>
        <translation>กำลังล็อกการตั้งค่า...</translation>
    </message>
    <message>
        <source>Not enough container space</source>
        <translation>พื้นที่คอนเทนเนอร์ไม่เพียงพอ</translation>
    </message>
    <message>
        <source>The restoration was canceled.</source>
        <translation>การกู้คืนถูกยกเลิกแล้ว</translation>
    </message>
    <message>
        <source>The device was successfully restored.</source>
        <translation>กู้คืนอุปกรณ์สำเร็จแล้ว</translation>
    </message>
    <message>
        <source>Retrieving previous versions...</source>
        <translation>กำลังเรียกเวอร์ชันก่อนหน้า...</translation>
    </message>
    <message>
        <source>Retrieving task version information…</source>
        <translation>กำลังเรียกข้อมูลเวอร์ชันของงาน…</translation>
    </message>
    <message>
        <source>The certificate is for %2, not %1. Enter %2 instead of the IP address.</source>
        <translation>ใบรับรองนี้ออกให้กับ %2 ไม่ใช่ %1 โปรดป้อน %2 แทนที่อยู่ IP</translation>
    </message>
    <message>
        <source>Existing data on the target volumes will be overwritten.</source>
        <translation>ข้อมูลที่มีอยู่บนโวลุ่มปลายทางจะถูกเขียนทับ</translation>
    </message>
    <message>
        <source>Are you sure you want to restore this device?</source>
        <translation>คุณแน่ใจหรือไม่ว่าต้องการกู้คืนอุปกรณ์นี้</translation>
    </message>
    <message>
        <source>Are you sure you want to restore?</source>
        <translation>คุณแน่ใจหรือไม่ว่าต้องการกู้คืน</translation>
    </message>
    <message>
        <source>This backup version can only be restored via the Dunhollow for Business Recovery Wizard.</source>
        <translation>เวอร์ชันสำรองข้อมูลนี้กู้คืนได้ผ่านตัวช่วยการกู้คืนของ Dunhollow for Business เท่านั้น</translation>
    </message>
    <message>
        <source>Kernel extension currently in use. Make sure there are no ongoing backups or restores and try again.</source>
        <translation>ส่วนขยายเคอร์เนลกำลังถูกใช้งาน โปรดตรวจสอบว่าไม่มีการสำรองข้อมูลหรือการกู้คืนที่กำลังดำเนินอยู่ แล้วลองอีกครั้ง</translation>
    </message>
    <message>
        <source>Device not found.</source>
        <translation>ไม่พบอุปกรณ์</translation>
    </message>
    <message>
        <source>The remote storage catalog has been reassigned to another backup server.</source>
        <translation>แค็ตตาล็อกที่เก็บข้อมูลระยะไกลถูกกำหนดใหม่ให้กับเซิร์ฟเวอร์สำรองข้อมูลอื่นแล้ว</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>ปิด</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>ออก</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>กู้คืน</translation>
    </message>
    <message>
        <source>Choose a local container for each backed-up volume. &lt;b&gt;Existing volumes&lt;/b&gt; on the target can be replaced or kept.</source>
        <translation>เลือกคอนเทนเนอร์ภายในเครื่องสำหรับโวลุ่มที่สำรองไว้แต่ละโวลุ่ม &lt;b&gt;โวลุ่มที่มีอยู่&lt;/b&gt;บนปลายทางสามารถแทนที่หรือเก็บไว้ได้</translation>
    </message>
    <message>
        <source>Account:</source>
        <translation>บัญชี:</translation>
    </message>
    <message>
        <source>Restoration canceled at %1</source>
        <translation>ยกเลิกการกู้คืนเมื่อ %1</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>โวลุ่ม</translation>
    </message>
    <message>
        <source>IP address:</source>
        <translation>ที่อยู่ IP:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>รหัสผ่าน:</translation>
    </message>
    <message>
        <source>Restore status</source>
        <translation>สถานะการกู้คืน</translation>
    </message>
    <message>
        <source>Couldn&apos;t connect to the server. Make sure the information is correct and your Internet connection is stable.</source>
        <translation>ไม่สามารถเชื่อมต่อกับเซิร์ฟเวอร์ได้ โปรดตรวจสอบว่าข้อมูลถูกต้องและการเชื่อมต่ออินเทอร์เน็ตมีความเสถียร</translation>
    </message>
    <message>
        <source>Cancel restoration</source>
        <translation>ยกเลิกการกู้คืน</translation>
    </message>
    <message>
        <source>Restoration complete</source>
        <translation>การกู้คืนเสร็จสมบูรณ์</translation>
    </message>
    <message>
        <source>Unknown partition</source>
        <translation>พาร์ติชันที่ไม่รู้จัก</translation>
    </message>
    <message>
        <source>The certificate of this server has changed since your last connection.</source>
        <translation>ใบรับรองของเซิร์ฟเวอร์นี้มีการเปลี่ยนแปลงตั้งแต่การเชื่อมต่อครั้งล่าสุดของคุณ</translation>
    </message>
    <message>
        <source>&lt;b&gt;Load drivers&lt;/b&gt;&lt;br&gt;Select the folder that holds the drivers for your storage controller.</source>
        <translation>&lt;b&gt;โหลดไดรเวอร์&lt;/b&gt;&lt;br&gt;เลือกโฟลเดอร์ที่มีไดรเวอร์สำหรับตัวควบคุมที่เก็บข้อมูลของคุณ</translation>
    </message>
    <message>
        <source>&lt;b&gt;Drivers&lt;/b&gt;&lt;br&gt;The drivers below are loaded on this device.</source>
        <translation>&lt;b&gt;ไดรเวอร์&lt;/b&gt;&lt;br&gt;ไดรเวอร์ด้านล่างถูกโหลดบนอุปกรณ์นี้แล้ว</translation>
    </message>
    <message>
        <source>Corvessa Cloud</source>
        <translation>Corvessa Cloud</translation>
    </message>
    <message>
        <source>To be restored partition</source>
        <translation>พาร์ติชันที่จะกู้คืน</translation>
    </message>
    <message>
        <source>&lt;span style=&quot;color:%1;&quot;&gt;Note&lt;/span&gt;: Refer to &lt;a style=&quot;color:%2; text-decoration:%3;&quot; href=&quot;https://help.quorvane.com/corvessa/recovery/install-agent-mac&quot;&gt;Install agents on Mac&lt;/a&gt; for more information.</source>
        <translation>&lt;span style=&quot;color:%1;&quot;&gt;หมายเหตุ&lt;/span&gt;: ดูข้อมูลเพิ่มเติมได้ที่&lt;a style=&quot;color:%2; text-decoration:%3;&quot; href=&quot;https://help.quorvane.com/corvessa/recovery/install-agent-mac&quot;&gt;ติดตั้งเอเจนต์บน Mac&lt;/a&gt;</translation>
    </message>
    <message>
        <source>There is no available space on your disks to create a BIOS boot partition.</source>
        <translation>ไม่มีพื้นที่ว่างบนดิสก์สำหรับสร้างพาร์ติชันบูต BIOS</translation>
    </message>
    <message>
        <source>Create a new volume if the volume already exists on the restore destination</source>
        <translation>สร้างโวลุ่มใหม่หากมีโวลุ่มนั้นอยู่แล้วบนปลายทางการกู้คืน</translation>
    </message>
    <message>
        <source>BIOS boot partition</source>
        <translation>พาร์ติชันบูต BIOS</translation>
    </message>
    <message>
        <source>archived</source>
        <translation>เก็บถาวรแล้ว</translation>
    </message>
    <message>
        <source>Custom volume restore</source>
        <translation>การกู้คืนโวลุ่มแบบกำหนดเอง</translation>
    </message>
    <message>
        <source>Are you sure you want to start the restoration?</source>
        <translation>คุณแน่ใจหรือไม่ว่าต้องการเริ่มการกู้คืน</translation>
    </message>
    <message>
        <source>This backup version cannot be restored.</source>
        <translation>ไม่สามารถกู้คืนเวอร์ชันสำรองข้อมูลนี้ได้</translation>
    </message>
    <message>
        <source>Error on server [%1]: %2</source>
        <translation>เกิดข้อผิดพลาดบนเซิร์ฟเวอร์ [%1]: %2</translation>
    </message>
    <message>
        <source>Cannot connect to the management server. Make sure the address is correct and try again.</source>
        <translation>ไม่สามารถเชื่อมต่อกับเซิร์ฟเวอร์การจัดการได้ โปรดตรวจสอบว่าที่อยู่ถูกต้องแล้วลองอีกครั้ง</translation>
    </message>
    <message>
        <source>Cannot connect to the backup server (%1). Make sure the information is correct and try again.</source>
        <translation>ไม่สามารถเชื่อมต่อกับเซิร์ฟเวอร์สำรองข้อมูล (%1) ได้ โปรดตรวจสอบว่าข้อมูลถูกต้องแล้วลองอีกครั้ง</translation>
    </message>
    <message>
        <source>This backup server is under management. Sign in to the management server to connect.</source>
        <translation>เซิร์ฟเวอร์สำรองข้อมูลนี้อยู่ภายใต้การจัดการ โปรดลงชื่อเข้าใช้เซิร์ฟเวอร์การจัดการเพื่อเชื่อมต่อ</translation>
    </message>
    <message>
        <source>Restore from</source>
        <translation>กู้คืนจาก</translation>
    </message>
    <message>
        <source>Corvessa Recovery Tool</source>
        <translation>เครื่องมือกู้คืนระบบ Corvessa</translation>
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
        <translation>Amazon S3 ภูมิภาคจีน</translation>
    </message>
    <message>
        <source>Certificate expired.</source>
        <translation>ใบรับรองหมดอายุแล้ว</translation>
    </message>
    <message>
        <source>Couldn&apos;t connect to the backup server.</source>
        <translation>ไม่สามารถเชื่อมต่อกับเซิร์ฟเวอร์สำรองข้อมูลได้</translation>
    </message>
    <message>
        <source>Invalid backup version format.</source>
        <translation>รูปแบบเวอร์ชันสำรองข้อมูลไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Metadata is missing from this backup version.</source>
        <translation>เวอร์ชันสำรองข้อมูลนี้ไม่มีเมทาดาทา</translation>
    </message>
    <message>
        <source>Your Corvessa Recovery Tool needs to be updated to restore this backup version.</source>
        <translation>ต้องอัปเดตเครื่องมือกู้คืนระบบ Corvessa ของคุณเพื่อกู้คืนเวอร์ชันสำรองข้อมูลนี้</translation>
    </message>
    <message>
        <source>Retrieve the backup information from your Nimbra cloud service.</source>
        <translation>เรียกข้อมูลการสำรองข้อมูลจากบริการคลาวด์ Nimbra ของคุณ</translation>
    </message>
    <message>
        <source>Device successfully restored at %1</source>
        <translation>กู้คืนอุปกรณ์สำเร็จเมื่อ %1</translation>
    </message>
    <message>
        <source>Source device name</source>
        <translation>ชื่ออุปกรณ์ต้นทาง</translation>
    </message>
    <message>
        <source>Incorrect account or password. Make sure the information is correct and try again.</source>
        <translation>บัญชีหรือรหัสผ่านไม่ถูกต้อง โปรดตรวจสอบว่าข้อมูลถูกต้องแล้วลองอีกครั้ง</translation>
    </message>
    <message>
        <source>Existing partition</source>
        <translation>พาร์ติชันที่มีอยู่</translation>
    </message>
    <message>
        <source>Unallocated space</source>
        <translation>พื้นที่ที่ไม่ได้จัดสรร</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>ออกจากระบบ</translation>
    </message>
    <message>
        <source>Container Disk%1</source>
        <translation>ดิสก์คอนเทนเนอร์%1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Set a secure token&lt;/b&gt; for this account so that the system volume can be restored.</source>
        <translation>&lt;b&gt;ตั้งค่าโทเค็นความปลอดภัย&lt;/b&gt;สำหรับบัญชีนี้ เพื่อให้สามารถกู้คืนโวลุ่มระบบได้</translation>
    </message>
    <message>
        <source>Retrieve the backup information from your Quorvane Corvessa appliance.</source>
        <translation>เรียกข้อมูลการสำรองข้อมูลจากอุปกรณ์ Quorvane Corvessa ของคุณ</translation>
    </message>
    <message>
        <source>Sign in to Corvessa Manager to proceed.</source>
        <translation>ลงชื่อเข้าใช้ Corvessa Manager เพื่อดำเนินการต่อ</translation>
    </message>
    <message>
        <source>Connect to Corvessa Manager</source>
        <translation>เชื่อมต่อกับ Corvessa Manager</translation>
    </message>
    <message>
        <source>Corvessa Manager</source>
        <translation>Corvessa Manager</translation>
    </message>
    <message>
        <source>The backed-up volumes are mapped to the local containers &lt;b&gt;automatically&lt;/b&gt;. Review the mapping before you continue.</source>
        <translation>โวลุ่มที่สำรองไว้ถูกจับคู่กับคอนเทนเนอร์ภายในเครื่อง&lt;b&gt;โดยอัตโนมัติ&lt;/b&gt; โปรดตรวจสอบการจับคู่ก่อนดำเนินการต่อ</translation>
    </message>
    <message>
        <source>The current account is unavailable. Sign out and sign in again.</source>
        <translation>บัญชีปัจจุบันไม่พร้อมใช้งาน โปรดออกจากระบบแล้วลงชื่อเข้าใช้อีกครั้ง</translation>
    </message>
    <message>
        <source>You do not have permission to access the shared folder of this package.</source>
        <translation>คุณไม่มีสิทธิ์เข้าถึงโฟลเดอร์ที่แชร์ของแพ็กเกจนี้</translation>
    </message>
    <message>
        <source>You do not have the privileges to perform this action.</source>
        <translation>คุณไม่มีสิทธิ์ดำเนินการนี้</translation>
    </message>
    <message>
        <source>Unable to delete this volume because it is currently used by Corvessa.</source>
        <translation>ไม่สามารถลบโวลุ่มนี้ได้ เนื่องจาก Corvessa กำลังใช้งานอยู่</translation>
    </message>
    <message>
        <source>Unable to delete this volume because it is currently used by Corvessa Vault.</source>
        <translation>ไม่สามารถลบโวลุ่มนี้ได้ เนื่องจาก Corvessa Vault กำลังใช้งานอยู่</translation>
    </message>
    <message>
        <source>I understand that once the Corvessa Recovery Tool begins the restoration process, it cannot be undone. Any existing data on my volume will be replaced.</source>
        <translation>ฉันเข้าใจว่าเมื่อเครื่องมือกู้คืนระบบ Corvessa เริ่มกระบวนการกู้คืนแล้ว จะไม่สามารถย้อนกลับได้ ข้อมูลที่มีอยู่ทั้งหมดบนโวลุ่มของฉันจะถูกแทนที่</translation>
    </message>
    <message>
        <source>Corvessa Recovery</source>
        <translation>Corvessa Recovery</translation>
    </message>
    <message>
        <source>To provide full protection for Macs running macOS 13 or above, allow Full Disk Access for the Corvessa agent.</source>
        <translation>หากต้องการปกป้อง Mac ที่ใช้ macOS 13 ขึ้นไปอย่างเต็มรูปแบบ โปรดอนุญาตการเข้าถึงดิสก์เต็มรูปแบบให้กับเอเจนต์ Corvessa</translation>
    </message>
    <message>
        <source>Allow kernel extensions for the Corvessa agent.</source>
        <translation>อนุญาตส่วนขยายเคอร์เนลสำหรับเอเจนต์ Corvessa</translation>
    </message>
    <message>
        <source>&lt;span style=&quot;color:%1;&quot;&gt;Note&lt;/span&gt;: A secure token is required. Refer to &lt;a style=&quot;color:%2; text-decoration:%3;&quot; href=&quot;https://help.quorvane.com/corvessa/recovery/secure-token&quot;&gt;Set a secure token&lt;/a&gt; for more information.</source>
        <translation>&lt;span style=&quot;color:%1;&quot;&gt;หมายเหตุ&lt;/span&gt;: ต้องใช้โทเค็นความปลอดภัย ดูข้อมูลเพิ่มเติมได้ที่&lt;a style=&quot;color:%2; text-decoration:%3;&quot; href=&quot;https://help.quorvane.com/corvessa/recovery/secure-token&quot;&gt;ตั้งค่าโทเค็นความปลอดภัย&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Selected volumes that will be restored to the target device.</source>
        <translation>โวลุ่มที่เลือกซึ่งจะถูกกู้คืนไปยังอุปกรณ์ปลายทาง</translation>
    </message>
    <message>
        <source>Follow the steps in the wizard to provide the necessary permissions for the agent.</source>
        <translation>ทำตามขั้นตอนในตัวช่วยเพื่อให้สิทธิ์ที่จำเป็นแก่เอเจนต์</translation>
    </message>
    <message>
        <source>Search source workloads</source>
        <translation>ค้นหาเวิร์กโหลดต้นทาง</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>ประเภท</translation>
    </message>
    <message>
        <source>Source Workload Name</source>
        <translation>ชื่อเวิร์กโหลดต้นทาง</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>ความเร็ว</translation>
    </message>
    <message>
        <source>This backup version contains no disks.</source>
        <translation>เวอร์ชันสำรองข้อมูลนี้ไม่มีดิสก์</translation>
    </message>
    <message>
        <source>The current version of the Corvessa Recovery Tool is outdated. Update to the latest version.</source>
        <translation>เครื่องมือกู้คืนระบบ Corvessa เวอร์ชันปัจจุบันล้าสมัยแล้ว โปรดอัปเดตเป็นเวอร์ชันล่าสุด</translation>
    </message>
    <message>
        <source>The Corvessa Recovery Tool allows you to easily restore an entire device and get it up and running again.</source>
        <translation>เครื่องมือกู้คืนระบบ Corvessa ช่วยให้คุณกู้คืนทั้งอุปกรณ์และกลับมาใช้งานได้อีกครั้งอย่างง่ายดาย</translation>
    </message>
    <message>
        <source>The data from the selected version is currently being rotated. Try again later or choose another version for restoration.</source>
        <translation>ข้อมูลจากเวอร์ชันที่เลือกกำลังอยู่ระหว่างการหมุนเวียน โปรดลองอีกครั้งในภายหลัง หรือเลือกเวอร์ชันอื่นเพื่อกู้คืน</translation>
    </message>
    <message>
        <source>Learn more about &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/recovery-tool&quot;&gt;the Corvessa Recovery Tool&lt;/a&gt;.</source>
        <translation>เรียนรู้เพิ่มเติมเกี่ยวกับ&lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/recovery-tool&quot;&gt;เครื่องมือกู้คืนระบบ Corvessa&lt;/a&gt;</translation>
    </message>
    <message>
        <source>We recommend configuring a &lt;b&gt;trusted SSL certificate&lt;/b&gt; on your server.</source>
        <translation>เราแนะนำให้กำหนดค่า&lt;b&gt;ใบรับรอง SSL ที่เชื่อถือได้&lt;/b&gt;บนเซิร์ฟเวอร์ของคุณ</translation>
    </message>
    <message>
        <source>Expiration: %1</source>
        <translation>หมดอายุ: %1</translation>
    </message>
    <message>
        <source>Issued by: %1</source>
        <translation>ออกโดย: %1</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>ชื่อ: %1</translation>
    </message>
    <message>
        <source>Confirm the following certificate to secure your connection.</source>
        <translation>ยืนยันใบรับรองต่อไปนี้เพื่อรักษาความปลอดภัยของการเชื่อมต่อ</translation>
    </message>
    <message>
        <source>Certificate information</source>
        <translation>ข้อมูลใบรับรอง</translation>
    </message>
    <message>
        <source>Your connection is not secure</source>
        <translation>การเชื่อมต่อของคุณไม่ปลอดภัย</translation>
    </message>
    <message>
        <source>The restored system uses an EFI system partition that may not boot on this device.</source>
        <translation>ระบบที่กู้คืนใช้พาร์ติชันระบบ EFI ที่อาจบูตบนอุปกรณ์นี้ไม่ได้</translation>
    </message>
    <message>
        <source>The restored 32-bit Windows 7 system may not boot in UEFI mode.</source>
        <translation>ระบบ Windows 7 แบบ 32 บิตที่กู้คืนอาจบูตในโหมด UEFI ไม่ได้</translation>
    </message>
    <message>
        <source>Alternate DNS server</source>
        <translation>เซิร์ฟเวอร์ DNS สำรอง</translation>
    </message>
    <message>
        <source>Obtain DNS server address automatically</source>
        <translation>รับที่อยู่เซิร์ฟเวอร์ DNS โดยอัตโนมัติ</translation>
    </message>
    <message>
        <source>Use the following DNS server addresses</source>
        <translation>ใช้ที่อยู่เซิร์ฟเวอร์ DNS ต่อไปนี้</translation>
    </message>
    <message>
        <source>Default gateway</source>
        <translation>เกตเวย์เริ่มต้น</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>ที่อยู่ IP</translation>
    </message>
    <message>
        <source>Obtain an IP address automatically</source>
        <translation>รับที่อยู่ IP โดยอัตโนมัติ</translation>
    </message>
    <message>
        <source>Use the following IP address</source>
        <translation>ใช้ที่อยู่ IP ต่อไปนี้</translation>
    </message>
    <message>
        <source>Preferred DNS server</source>
        <translation>เซิร์ฟเวอร์ DNS ที่ต้องการ</translation>
    </message>
    <message>
        <source>Subnet mask</source>
        <translation>ซับเน็ตมาสก์</translation>
    </message>
    <message>
        <source>No available data.</source>
        <translation>ไม่มีข้อมูลที่ใช้ได้</translation>
    </message>
    <message>
        <source>No available backup version for the selected restore mode.</source>
        <translation>ไม่มีเวอร์ชันสำรองข้อมูลที่ใช้ได้สำหรับโหมดการกู้คืนที่เลือก</translation>
    </message>
    <message>
        <source>No drivers are loaded.</source>
        <translation>ไม่มีไดรเวอร์ที่โหลดไว้</translation>
    </message>
    <message>
        <source>No drivers</source>
        <translation>ไม่มีไดรเวอร์</translation>
    </message>
    <message>
        <source>No network connection is available. Check your network settings.</source>
        <translation>ไม่มีการเชื่อมต่อเครือข่าย โปรดตรวจสอบการตั้งค่าเครือข่ายของคุณ</translation>
    </message>
    <message>
        <source>You do not have permission to access this task.</source>
        <translation>คุณไม่มีสิทธิ์เข้าถึงงานนี้</translation>
    </message>
    <message>
        <source>Still having problems? &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/contact&quot;&gt;Contact technical support&lt;/a&gt;.</source>
        <translation>ยังคงพบปัญหาอยู่ใช่ไหม &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/contact&quot;&gt;ติดต่อฝ่ายสนับสนุนด้านเทคนิค&lt;/a&gt;</translation>
    </message>
    <message>
        <source>EFI system partition</source>
        <translation>พาร์ติชันระบบ EFI</translation>
    </message>
    <message>
        <source>Existing</source>
        <translation>มีอยู่</translation>
    </message>
    <message>
        <source>Microsoft reserved partition</source>
        <translation>พาร์ติชันที่สงวนไว้ของ Microsoft</translation>
    </message>
    <message>
        <source>Recovery partition</source>
        <translation>พาร์ติชันกู้คืน</translation>
    </message>
    <message>
        <source>To be restored</source>
        <translation>จะถูกกู้คืน</translation>
    </message>
    <message>
        <source>Unallocated</source>
        <translation>ไม่ได้จัดสรร</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>ไม่ทราบ</translation>
    </message>
    <message>
        <source>Total remaining time</source>
        <translation>เวลาที่เหลือทั้งหมด</translation>
    </message>
    <message>
        <source>Restored from</source>
        <translation>กู้คืนจาก</translation>
    </message>
    <message>
        <source>Source device</source>
        <translation>อุปกรณ์ต้นทาง</translation>
    </message>
    <message>
        <source>Start time:</source>
        <translation>เวลาเริ่มต้น:</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>ยกเลิกแล้ว</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>เสร็จสมบูรณ์</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>ข้อผิดพลาด</translation>
    </message>
    <message>
        <source>Restoring... (%1%)</source>
        <translation>กำลังกู้คืน... (%1%)</translation>
    </message>
    <message>
        <source>Trying to resume...</source>
        <translation>กำลังพยายามดำเนินการต่อ...</translation>
    </message>
    <message>
        <source>Entire device restore</source>
        <translation>การกู้คืนทั้งอุปกรณ์</translation>
    </message>
    <message>
        <source>Custom volume restore mode</source>
        <translation>โหมดการกู้คืนโวลุ่มแบบกำหนดเอง</translation>
    </message>
    <message>
        <source>Restore data volume</source>
        <translation>กู้คืนโวลุ่มข้อมูล</translation>
    </message>
    <message>
        <source>Restore mode</source>
        <translation>โหมดการกู้คืน</translation>
    </message>
    <message>
        <source>System volume restore mode</source>
        <translation>โหมดการกู้คืนโวลุ่มระบบ</translation>
    </message>
    <message>
        <source>Disk mapping of the target device:</source>
        <translation>การจับคู่ดิสก์ของอุปกรณ์ปลายทาง:</translation>
    </message>
    <message>
        <source>Restoration summary</source>
        <translation>สรุปการกู้คืน</translation>
    </message>
    <message>
        <source>System volume backup</source>
        <translation>การสำรองข้อมูลโวลุ่มระบบ</translation>
    </message>
    <message>
        <source>Restore the system volume of the backed-up device.</source>
        <translation>กู้คืนโวลุ่มระบบของอุปกรณ์ที่สำรองไว้</translation>
    </message>
    <message>
        <source>Device name / IP address</source>
        <translation>ชื่ออุปกรณ์ / ที่อยู่ IP</translation>
    </message>
    <message>
        <source>Last Backup Time</source>
        <translation>เวลาสำรองข้อมูลล่าสุด</translation>
    </message>
    <message>
        <source>Task Name</source>
        <translation>ชื่องาน</translation>
    </message>
    <message>
        <source>Testing device</source>
        <translation>กำลังทดสอบอุปกรณ์</translation>
    </message>
    <message>
        <source>Restore other volumes</source>
        <translation>กู้คืนโวลุ่มอื่นๆ</translation>
    </message>
    <message>
        <source>Volume Mapping</source>
        <translation>การจับคู่โวลุ่ม</translation>
    </message>
    <message>
        <source>Restore system volume</source>
        <translation>กู้คืนโวลุ่มระบบ</translation>
    </message>
    <message>
        <source>Registration code</source>
        <translation>รหัสลงทะเบียน</translation>
    </message>
    <message>
        <source>Register device</source>
        <translation>ลงทะเบียนอุปกรณ์</translation>
    </message>
    <message>
        <source>Registration link</source>
        <translation>ลิงก์ลงทะเบียน</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>ยินดีต้อนรับ</translation>
    </message>
    <message>
        <source>Physical volumes cannot be selected separately.</source>
        <translation>ไม่สามารถเลือกโวลุ่มจริงแยกกันได้</translation>
    </message>
    <message>
        <source>The volume that holds the operating system.</source>
        <translation>โวลุ่มที่มีระบบปฏิบัติการ</translation>
    </message>
    <message>
        <source>The partition that holds the Linux operating system.</source>
        <translation>พาร์ติชันที่มีระบบปฏิบัติการ Linux</translation>
    </message>
    <message>
        <source>Space on the disk that no partition uses.</source>
        <translation>พื้นที่บนดิสก์ที่ไม่มีพาร์ติชันใดใช้งาน</translation>
    </message>
    <message>
        <source>A partition whose type cannot be identified.</source>
        <translation>พาร์ติชันที่ไม่สามารถระบุประเภทได้</translation>
    </message>
    <message>
        <source>This backup version is not bootable.</source>
        <translation>เวอร์ชันสำรองข้อมูลนี้ไม่สามารถบูตได้</translation>
    </message>
    <message>
        <source>Keep the recovery tool open until the restoration is complete.</source>
        <translation>เปิดเครื่องมือกู้คืนระบบค้างไว้จนกว่าการกู้คืนจะเสร็จสมบูรณ์</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>หมายเหตุ</translation>
    </message>
    <message>
        <source>Unknown source type</source>
        <translation>ประเภทแหล่งข้อมูลที่ไม่รู้จัก</translation>
    </message>
    <message>
        <source>Update boot configuration</source>
        <translation>อัปเดตการกำหนดค่าการบูต</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>ชื่อผู้ใช้</translation>
    </message>
    <message>
        <source>View matched disk mapping</source>
        <translation>ดูการจับคู่ดิสก์ที่ตรงกัน</translation>
    </message>
    <message>
        <source>Select at least one volume to restore</source>
        <translation>เลือกโวลุ่มที่จะกู้คืนอย่างน้อยหนึ่งโวลุ่ม</translation>
    </message>
    <message>
        <source>You are not in the recovery media environment. Refer to the &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/recovery-media&quot;&gt;recovery media guide&lt;/a&gt;.</source>
        <translation>คุณไม่ได้อยู่ในสภาพแวดล้อมของสื่อกู้คืนระบบ โปรดดู&lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/recovery-media&quot;&gt;คู่มือสื่อกู้คืนระบบ&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Select the Corvessa agent.</source>
        <translation>เลือกเอเจนต์ Corvessa</translation>
    </message>
    <message>
        <source>Your Mac is running on macOS 12 or below. To back up external devices, you will need to enable Full Disk Access.</source>
        <translation>Mac ของคุณใช้ macOS 12 หรือต่ำกว่า หากต้องการสำรองข้อมูลอุปกรณ์ภายนอก คุณจะต้องเปิดใช้การเข้าถึงดิสก์เต็มรูปแบบ</translation>
    </message>
    <message>
        <source>Enable Full Disk Access</source>
        <translation>เปิดใช้การเข้าถึงดิสก์เต็มรูปแบบ</translation>
    </message>
    <message>
        <source>Go to Privacy &amp;amp; Security &amp;gt; &lt;a style=&quot;color:%1; text-decoration:%2;&quot; href=&quot;x-apple.systempreferences:com.apple.preference.security?Privacy_AllFiles&quot; target=&quot;_blank&quot;&gt;Full Disk Access&lt;/a&gt;.</source>
        <translation>ไปที่ ความเป็นส่วนตัวและความปลอดภัย &amp;gt; &lt;a style=&quot;color:%1; text-decoration:%2;&quot; href=&quot;x-apple.systempreferences:com.apple.preference.security?Privacy_AllFiles&quot; target=&quot;_blank&quot;&gt;การเข้าถึงดิสก์เต็มรูปแบบ&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;span style=&quot;color:%1;&quot;&gt;Note&lt;/span&gt;: Your Mac will shut down during the configuration. We suggest accessing this website using another device.</source>
        <translation>&lt;span style=&quot;color:%1;&quot;&gt;หมายเหตุ&lt;/span&gt;: Mac ของคุณจะปิดเครื่องระหว่างการกำหนดค่า เราแนะนำให้เข้าถึงเว็บไซต์นี้โดยใช้อุปกรณ์อื่น</translation>
    </message>
    <message>
        <source>Shut down this Mac, then press and hold the power button to enter recovery mode. There, you can modify your security policy.</source>
        <translation>ปิดเครื่อง Mac เครื่องนี้ จากนั้นกดปุ่มเปิด/ปิดค้างไว้เพื่อเข้าสู่โหมดกู้คืน คุณสามารถแก้ไขนโยบายความปลอดภัยได้ที่นั่น</translation>
    </message>
    <message>
        <source>Shut Down</source>
        <translation>ปิดเครื่อง</translation>
    </message>
    <message>
        <source>Set a secure token</source>
        <translation>ตั้งค่าโทเค็นความปลอดภัย</translation>
    </message>
    <message>
        <source>Corvessa agent is not activated</source>
        <translation>เอเจนต์ Corvessa ยังไม่ได้เปิดใช้งาน</translation>
    </message>
    <message>
        <source>The restoration has been canceled.</source>
        <translation>การกู้คืนถูกยกเลิกแล้ว</translation>
    </message>
    <message>
        <source>Couldn&apos;t retrieve data, possibly because the backed-up version has been deleted or remote storage is unable to connect. Check the network connection or the remote storage status in Infrastructure &gt; Remote Storage.</source>
        <translation>ไม่สามารถเรียกข้อมูลได้ อาจเป็นเพราะเวอร์ชันที่สำรองไว้ถูกลบไปแล้ว หรือไม่สามารถเชื่อมต่อกับที่เก็บข้อมูลระยะไกลได้ โปรดตรวจสอบการเชื่อมต่อเครือข่าย หรือสถานะของที่เก็บข้อมูลระยะไกลใน โครงสร้างพื้นฐาน &gt; ที่เก็บข้อมูลระยะไกล</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>วิธีใช้</translation>
    </message>
    <message>
        <source>About</source>
        <translation>เกี่ยวกับ</translation>
    </message>
    <message>
        <source>Edit network settings</source>
        <translation>แก้ไขการตั้งค่าเครือข่าย</translation>
    </message>
    <message>
        <source>General settings</source>
        <translation>การตั้งค่าทั่วไป</translation>
    </message>
    <message>
        <source>List drivers</source>
        <translation>แสดงรายการไดรเวอร์</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>เริ่มการทำงานใหม่</translation>
    </message>
    <message>
        <source>Entire device backup</source>
        <translation>การสำรองข้อมูลทั้งอุปกรณ์</translation>
    </message>
    <message>
        <source>Restore the entire device, including the system and data volumes.</source>
        <translation>กู้คืนทั้งอุปกรณ์ ซึ่งรวมถึงโวลุ่มระบบและโวลุ่มข้อมูล</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>Canceling...</source>
        <translation>กำลังยกเลิก...</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>เริ่ม</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>เสร็จสิ้น</translation>
    </message>
    <message>
        <source>I know</source>
        <translation>รับทราบ</translation>
    </message>
    <message>
        <source>Load driver</source>
        <translation>โหลดไดรเวอร์</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>ถัดไป</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>Set Secure Token</source>
        <translation>ตั้งค่าโทเค็นความปลอดภัย</translation>
    </message>
    <message>
        <source>Proceed Anyway</source>
        <translation>ดำเนินการต่อ</translation>
    </message>
    <message>
        <source>Choose a driver</source>
        <translation>เลือกไดรเวอร์</translation>
    </message>
    <message>
        <source>:</source>
        <translation>:</translation>
    </message>
    <message>
        <source>Cancel deletion</source>
        <translation>ยกเลิกการลบ</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>เอาออก</translation>
    </message>
    <message>
        <source>Target device</source>
        <translation>อุปกรณ์ปลายทาง</translation>
    </message>
    <message>
        <source>Customize disk mapping</source>
        <translation>กำหนดการจับคู่ดิสก์เอง</translation>
    </message>
    <message>
        <source>Custom volume backup</source>
        <translation>การสำรองข้อมูลโวลุ่มแบบกำหนดเอง</translation>
    </message>
    <message>
        <source>Restore the selected volumes of the backed-up device.</source>
        <translation>กู้คืนโวลุ่มที่เลือกของอุปกรณ์ที่สำรองไว้</translation>
    </message>
    <message>
        <source>Customize mapping</source>
        <translation>กำหนดการจับคู่เอง</translation>
    </message>
    <message>
        <source>Copyright © %1 Quorvane Technologies. All rights reserved.</source>
        <translation>ลิขสิทธิ์ © %1 Quorvane Technologies สงวนลิขสิทธิ์</translation>
    </message>
    <message>
        <source>Adjust partitions</source>
        <translation>ปรับพาร์ติชัน</translation>
    </message>
    <message>
        <source>PC/Mac</source>
        <translation>PC/Mac</translation>
    </message>
    <message>
        <source>Physical server</source>
        <translation>เซิร์ฟเวอร์จริง</translation>
    </message>
    <message>
        <source>Boot handling</source>
        <translation>การจัดการการบูต</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>ความจุ</translation>
    </message>
    <message>
        <source>Container %1</source>
        <translation>คอนเทนเนอร์ %1</translation>
    </message>
    <message>
        <source>Creation time</source>
        <translation>เวลาที่สร้าง</translation>
    </message>
    <message>
        <source>This user has been removed.</source>
        <translation>ผู้ใช้นี้ถูกเอาออกแล้ว</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>ข้อมูล</translation>
    </message>
    <message>
        <source>Deleting…</source>
        <translation>กำลังลบ…</translation>
    </message>
    <message>
        <source>Disk</source>
        <translation>ดิสก์</translation>
    </message>
    <message>
        <source>Capacity: %1</source>
        <translation>ความจุ: %1</translation>
    </message>
    <message>
        <source>Disk driver</source>
        <translation>ไดรเวอร์ดิสก์</translation>
    </message>
    <message>
        <source>Disk layout</source>
        <translation>เค้าโครงดิสก์</translation>
    </message>
    <message>
        <source>Partition table: %1</source>
        <translation>ตารางพาร์ติชัน: %1</translation>
    </message>
    <message>
        <source>Display language</source>
        <translation>ภาษาที่แสดง</translation>
    </message>
    <message>
        <source>Download the drivers for your storage controller to a USB drive.</source>
        <translation>ดาวน์โหลดไดรเวอร์สำหรับตัวควบคุมที่เก็บข้อมูลของคุณลงในไดรฟ์ USB</translation>
    </message>
    <message>
        <source>Extract the drivers into a folder on the USB drive.</source>
        <translation>แตกไฟล์ไดรเวอร์ลงในโฟลเดอร์บนไดรฟ์ USB</translation>
    </message>
    <message>
        <source>Elapsed time</source>
        <translation>เวลาที่ผ่านไป</translation>
    </message>
    <message>
        <source>Unable to restore: %1</source>
        <translation>ไม่สามารถกู้คืนได้: %1</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>ออกจากโปรแกรม</translation>
    </message>
    <message>
        <source>File system</source>
        <translation>ระบบไฟล์</translation>
    </message>
    <message>
        <source>Keyboard layout</source>
        <translation>รูปแบบแป้นพิมพ์</translation>
    </message>
    <message>
        <source>Start the recovery tool from the recovery media.</source>
        <translation>เริ่มเครื่องมือกู้คืนระบบจากสื่อกู้คืนระบบ</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>ลงชื่อเข้าใช้</translation>
    </message>
    <message>
        <source>Logical partition</source>
        <translation>พาร์ติชันแบบลอจิคัล</translation>
    </message>
    <message>
        <source>MD device</source>
        <translation>อุปกรณ์ MD</translation>
    </message>
    <message>
        <source>MD RAID</source>
        <translation>MD RAID</translation>
    </message>
    <message>
        <source>Move to container %1</source>
        <translation>ย้ายไปยังคอนเทนเนอร์ %1</translation>
    </message>
    <message>
        <source>Network adapter</source>
        <translation>อะแดปเตอร์เครือข่าย</translation>
    </message>
    <message>
        <source>Partition table: %1, Capacity: %2</source>
        <translation>ตารางพาร์ติชัน: %1, ความจุ: %2</translation>
    </message>
    <message>
        <source>Primary partition</source>
        <translation>พาร์ติชันหลัก</translation>
    </message>
    <message>
        <source>Physical volume</source>
        <translation>โวลุ่มจริง</translation>
    </message>
    <message>
        <source>A driver is missing.</source>
        <translation>ไม่พบไดรเวอร์</translation>
    </message>
    <message>
        <source>The hardware is not supported.</source>
        <translation>ไม่รองรับฮาร์ดแวร์นี้</translation>
    </message>
    <message>
        <source>A setting is incorrect.</source>
        <translation>การตั้งค่าบางอย่างไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Recovery volume</source>
        <translation>โวลุ่มกู้คืน</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>สถานะ</translation>
    </message>
    <message>
        <source>System</source>
        <translation>ระบบ</translation>
    </message>
    <message>
        <source>System volume</source>
        <translation>โวลุ่มระบบ</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>เขตเวลา</translation>
    </message>
    <message>
        <source>Cannot access the local disk on this Mac. Try again or contact Quorvane Technical Support for assistance.</source>
        <translation>ไม่สามารถเข้าถึงดิสก์ภายในเครื่องบน Mac เครื่องนี้ได้ โปรดลองอีกครั้งหรือติดต่อฝ่ายสนับสนุนด้านเทคนิคของ Quorvane เพื่อขอความช่วยเหลือ</translation>
    </message>
    <message>
        <source>The recovery tool stopped unexpectedly.</source>
        <translation>เครื่องมือกู้คืนระบบหยุดทำงานโดยไม่คาดคิด</translation>
    </message>
    <message>
        <source>The current user is unavailable. Sign out and sign in again.</source>
        <translation>ผู้ใช้ปัจจุบันไม่พร้อมใช้งาน โปรดออกจากระบบแล้วลงชื่อเข้าใช้อีกครั้ง</translation>
    </message>
    <message>
        <source>This volume cannot be deleted because it is currently being used by Dunhollow for Business.</source>
        <translation>ไม่สามารถลบโวลุ่มนี้ได้ เนื่องจาก Dunhollow for Business กำลังใช้งานอยู่</translation>
    </message>
    <message>
        <source>Cannot move the system volume to another container. If the system volume is selected for restoration, it will be replaced.</source>
        <translation>ไม่สามารถย้ายโวลุ่มระบบไปยังคอนเทนเนอร์อื่นได้ หากเลือกโวลุ่มระบบเพื่อกู้คืน โวลุ่มระบบจะถูกแทนที่</translation>
    </message>
    <message>
        <source>Sending the diagnostic files...</source>
        <translation>กำลังส่งไฟล์การวินิจฉัย...</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>การติดตาม</translation>
    </message>
    <message>
        <source>Preparing to restore system volume. This may take several minutes to an hour. Do not close the recovery tool.</source>
        <translation>กำลังเตรียมกู้คืนโวลุ่มระบบ ซึ่งอาจใช้เวลาตั้งแต่หลายนาทีจนถึงหนึ่งชั่วโมง โปรดอย่าปิดเครื่องมือกู้คืนระบบ</translation>
    </message>
    <message>
        <source>Cannot perform recovery from an Apple silicon system backup to an Intel-based computer due to a system compatibility issue. Deselect the system volume option and recover non-system data.</source>
        <translation>ไม่สามารถกู้คืนจากข้อมูลสำรองของระบบ Apple silicon ไปยังคอมพิวเตอร์ที่ใช้ Intel ได้ เนื่องจากปัญหาความเข้ากันได้ของระบบ โปรดยกเลิกการเลือกตัวเลือกโวลุ่มระบบ แล้วกู้คืนข้อมูลที่ไม่ใช่ข้อมูลระบบ</translation>
    </message>
    <message>
        <source>Cannot perform restorations from a newer system backup to an older system. Deselect the system volume option and restore non-system data.</source>
        <translation>ไม่สามารถกู้คืนจากข้อมูลสำรองของระบบที่ใหม่กว่าไปยังระบบที่เก่ากว่าได้ โปรดยกเลิกการเลือกตัวเลือกโวลุ่มระบบ แล้วกู้คืนข้อมูลที่ไม่ใช่ข้อมูลระบบ</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>ลบแล้ว</translation>
    </message>
    <message>
        <source>External Disk</source>
        <translation>ดิสก์ภายนอก</translation>
    </message>
    <message>
        <source>Select Source Data</source>
        <translation>เลือกข้อมูลต้นทาง</translation>
    </message>
    <message>
        <source>To be deleted</source>
        <translation>จะถูกลบ</translation>
    </message>
    <message>
        <source>Existing volume</source>
        <translation>โวลุ่มที่มีอยู่</translation>
    </message>
    <message>
        <source>Cannot transfer the following files (%1). Refer to the restoration tutorial and copy the files before proceeding.</source>
        <translation>ไม่สามารถถ่ายโอนไฟล์ต่อไปนี้ได้ (%1) โปรดดูบทแนะนำการกู้คืนและคัดลอกไฟล์ก่อนดำเนินการต่อ</translation>
    </message>
    <message>
        <source>Not Enough Space</source>
        <translation>พื้นที่ไม่เพียงพอ</translation>
    </message>
    <message>
        <source>Go to &lt;a style=&quot;color:%1; text-decoration:%2;&quot; href=&quot;x-apple.systempreferences:com.apple.preference.security?General&quot;&gt;Privacy &amp;amp; Security&lt;/a&gt;.</source>
        <translation>ไปที่&lt;a style=&quot;color:%1; text-decoration:%2;&quot; href=&quot;x-apple.systempreferences:com.apple.preference.security?General&quot;&gt;ความเป็นส่วนตัวและความปลอดภัย&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Container %1 (%2/%3)</source>
        <translation>คอนเทนเนอร์ %1 (%2/%3)</translation>
    </message>
    <message>
        <source>Enable the Corvessa agent.</source>
        <translation>เปิดใช้เอเจนต์ Corvessa</translation>
    </message>
    <message>
        <source>To perform block-level incremental backups, the Corvessa agent uses Apple Software Restore (asr) technology to take and compare snapshots for Apple File System (APFS). Follow these steps to enable Full Disk Access for the agent.</source>
        <translation>ในการสำรองข้อมูลส่วนเพิ่มระดับบล็อก เอเจนต์ Corvessa ใช้เทคโนโลยี Apple Software Restore (asr) เพื่อถ่ายและเปรียบเทียบสแนปช็อตของระบบไฟล์ Apple (APFS) ทำตามขั้นตอนต่อไปนี้เพื่อเปิดใช้การเข้าถึงดิสก์เต็มรูปแบบสำหรับเอเจนต์</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>รหัสผ่าน</translation>
    </message>
    <message>
        <source>Secure token</source>
        <translation>โทเค็นความปลอดภัย</translation>
    </message>
    <message>
        <source>Enter the password of an administrator account to set a secure token.</source>
        <translation>ป้อนรหัสผ่านของบัญชีผู้ดูแลระบบเพื่อตั้งค่าโทเค็นความปลอดภัย</translation>
    </message>
    <message>
        <source>Incorrect password. Try again.</source>
        <translation>รหัสผ่านไม่ถูกต้อง โปรดลองอีกครั้ง</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>ดำเนินการต่อ</translation>
    </message>
    <message>
        <source>This account is not an administrator account.</source>
        <translation>บัญชีนี้ไม่ใช่บัญชีผู้ดูแลระบบ</translation>
    </message>
    <message>
        <source>Allow kernel extensions</source>
        <translation>อนุญาตส่วนขยายเคอร์เนล</translation>
    </message>
    <message>
        <source>Kernel extensions create virtual disks to save snapshots during backups. Follow these steps to enable them for the Corvessa agent.</source>
        <translation>ส่วนขยายเคอร์เนลจะสร้างดิสก์เสมือนเพื่อบันทึกสแนปช็อตระหว่างการสำรองข้อมูล ทำตามขั้นตอนต่อไปนี้เพื่อเปิดใช้ส่วนขยายเคอร์เนลสำหรับเอเจนต์ Corvessa</translation>
    </message>
    <message>
        <source>Click the &lt;img style=&apos;vertical-align:bottom&apos; src=&apos;%1&apos; height=&apos;%2&apos;/&gt; lock icon to unlock the preference pane.</source>
        <translation>คลิกไอคอนแม่กุญแจ &lt;img style=&apos;vertical-align:bottom&apos; src=&apos;%1&apos; height=&apos;%2&apos;/&gt; เพื่อปลดล็อกบานหน้าต่างการตั้งค่า</translation>
    </message>
    <message>
        <source>Sign in with your browser</source>
        <translation>ลงชื่อเข้าใช้ด้วยเบราว์เซอร์</translation>
    </message>
    <message>
        <source>After allowing the extension, restart your Mac and the agent.</source>
        <translation>หลังจากอนุญาตส่วนขยายแล้ว ให้เริ่มการทำงาน Mac และเอเจนต์ใหม่</translation>
    </message>
    <message>
        <source>Cancel Anyway</source>
        <translation>ยกเลิกต่อไป</translation>
    </message>
    <message>
        <source>Restore Now</source>
        <translation>กู้คืนทันที</translation>
    </message>
    <message>
        <source>Follow these steps:</source>
        <translation>ทำตามขั้นตอนต่อไปนี้:</translation>
    </message>
    <message>
        <source>Click &lt;b&gt;Restore Now&lt;/b&gt; to start Apple Migration Assistant. All other apps will be closed.</source>
        <translation>คลิก &lt;b&gt;กู้คืนทันที&lt;/b&gt; เพื่อเริ่มผู้ช่วยการโอนย้ายของ Apple แอปอื่นๆ ทั้งหมดจะถูกปิด</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>ตรวจสอบ</translation>
    </message>
    <message>
        <source>The service cannot be activated. Reboot your device and try again. If the problem persists, contact &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/support&quot;&gt;Quorvane Technical Support&lt;/a&gt;.</source>
        <translation>ไม่สามารถเปิดใช้งานบริการได้ โปรดรีบูตอุปกรณ์แล้วลองอีกครั้ง หากยังคงพบปัญหา โปรดติดต่อ&lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/support&quot;&gt;ฝ่ายสนับสนุนด้านเทคนิคของ Quorvane&lt;/a&gt;</translation>
    </message>
    <message>
        <source>In the next step, your Mac will close all apps and start Apple Migration Assistant to restore system settings. Make sure you open &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/migration-assistant&quot;&gt;Apple Migration Assistant&lt;/a&gt; on this Mac at least once before.</source>
        <translation>ในขั้นตอนถัดไป Mac ของคุณจะปิดแอปทั้งหมดและเริ่มผู้ช่วยการโอนย้ายของ Apple เพื่อกู้คืนการตั้งค่าระบบ โปรดตรวจสอบว่าคุณเคยเปิด&lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/migration-assistant&quot;&gt;ผู้ช่วยการโอนย้ายของ Apple&lt;/a&gt;บน Mac เครื่องนี้มาแล้วอย่างน้อยหนึ่งครั้ง</translation>
    </message>
    <message>
        <source>Restore later with Apple Migration Assistant.</source>
        <translation>กู้คืนในภายหลังด้วยผู้ช่วยการโอนย้ายของ Apple</translation>
    </message>
    <message>
        <source>Cannot read the macOS version of this Mac, so the permissions the recovery tool needs cannot be checked. Contact &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/support&quot;&gt;Quorvane Technical Support&lt;/a&gt; for assistance.</source>
        <translation>ไม่สามารถอ่านเวอร์ชัน macOS ของ Mac เครื่องนี้ได้ จึงไม่สามารถตรวจสอบสิทธิ์ที่เครื่องมือกู้คืนระบบต้องการได้ โปรดติดต่อ&lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/support&quot;&gt;ฝ่ายสนับสนุนด้านเทคนิคของ Quorvane&lt;/a&gt;เพื่อขอความช่วยเหลือ</translation>
    </message>
</context>
</TS>
