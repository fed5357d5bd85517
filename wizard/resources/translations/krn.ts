<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>global</name>
    <message>
        <source>Back</source>
        <translation>이전</translation>
    </message>
    <message>
        <source>You don&apos;t have restore privileges. Contact the system administrator for assistance.</source>
        <translation>복원 권한이 없습니다. 시스템 관리자에게 도움을 요청하십시오.</translation>
    </message>
    <message>
        <source>Open Command Prompt</source>
        <translation>명령 프롬프트 열기</translation>
    </message>
    <message>
        <source>The user service is offline. Try again later.</source>
        <translation>사용자 서비스가 오프라인 상태입니다. 나중에 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Shut down</source>
        <translation>시스템 종료</translation>
    </message>
    <message>
        <source>Device %1 is currently used by RAID %2. Remove the RAID settings and try again.</source>
        <translation>기기 %1은(는) 현재 RAID %2에서 사용 중입니다. RAID 설정을 제거한 후 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Cannot add the restoration task because the resource is locked by another task.</source>
        <translation>리소스가 다른 작업에 의해 잠겨 있어 복원 작업을 추가할 수 없습니다.</translation>
    </message>
    <message>
        <source>Restoring this version will take longer since it has been tiered to remote storage.</source>
        <translation>이 버전은 원격 저장소로 계층화되었으므로 복원하는 데 시간이 더 오래 걸립니다.</translation>
    </message>
    <message>
        <source>Recovery Tool</source>
        <translation>복구 도구</translation>
    </message>
    <message>
        <source>This username does not exist.</source>
        <translation>이 사용자 이름은 존재하지 않습니다.</translation>
    </message>
    <message>
        <source>Need help? Visit the &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/help&quot;&gt;online help&lt;/a&gt;.</source>
        <translation>도움이 필요하십니까? &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/help&quot;&gt;온라인 도움말&lt;/a&gt;을 참조하십시오.</translation>
    </message>
    <message>
        <source>Select restore mode</source>
        <translation>복원 모드 선택</translation>
    </message>
    <message>
        <source>Restore volumes</source>
        <translation>볼륨 복원</translation>
    </message>
    <message>
        <source>System volume restore</source>
        <translation>시스템 볼륨 복원</translation>
    </message>
    <message>
        <source>Used space on target device:</source>
        <translation>대상 기기의 사용된 공간:</translation>
    </message>
    <message>
        <source>Restores the boot configuration so that the device can start from the restored system volume.</source>
        <translation>복원된 시스템 볼륨으로 기기를 시동할 수 있도록 부팅 구성을 복원합니다.</translation>
    </message>
    <message>
        <source>Restores the GRUB boot configuration so that the device can start from the restored system volume.</source>
        <translation>복원된 시스템 볼륨으로 기기를 시동할 수 있도록 GRUB 부팅 구성을 복원합니다.</translation>
    </message>
    <message>
        <source>There are no backup versions available on this device.</source>
        <translation>이 기기에 사용할 수 있는 백업 버전이 없습니다.</translation>
    </message>
    <message>
        <source>The boot configuration cannot be updated for this Linux system.</source>
        <translation>이 Linux 시스템의 부팅 구성을 업데이트할 수 없습니다.</translation>
    </message>
    <message>
        <source>Volumes on the target device.</source>
        <translation>대상 기기의 볼륨입니다.</translation>
    </message>
    <message>
        <source>The Corvessa Recovery Tool helps you restore your backed up documents, apps, user accounts, and settings using Apple Migration Assistant. Before you start, read &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/before-you-start&quot;&gt;Before You Start&lt;/a&gt;.</source>
        <translation>Corvessa 복구 도구를 사용하면 Apple 마이그레이션 지원을 통해 백업된 문서, 앱, 사용자 계정 및 설정을 복원할 수 있습니다. 시작하기 전에 &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/before-you-start&quot;&gt;시작 전 확인 사항&lt;/a&gt;을 읽어 보십시오.</translation>
    </message>
    <message>
        <source>The system does not contain the GRUB for this platform. Refer to &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/grub&quot;&gt;this article&lt;/a&gt; for more information.</source>
        <translation>시스템에 이 플랫폼용 GRUB가 없습니다. 자세한 내용은 &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/grub&quot;&gt;이 문서&lt;/a&gt;를 참조하십시오.</translation>
    </message>
    <message>
        <source>The restoration encountered errors. Send the restoration log to technical support for assistance. For more information, refer to &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/send-logs&quot;&gt;this article&lt;/a&gt;.</source>
        <translation>복원 중 오류가 발생했습니다. 복원 로그를 기술 지원팀에 보내 도움을 받으십시오. 자세한 내용은 &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/send-logs&quot;&gt;이 문서&lt;/a&gt;를 참조하십시오.</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>항목</translation>
    </message>
    <message>
        <source>The SSL certificate of the server is not reliable. We suggest using a legitimate certificate, such as the &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/ssl-certificate&quot;&gt;Let&apos;s Encrypt certificate&lt;/a&gt;.</source>
        <translation>서버의 SSL 인증서를 신뢰할 수 없습니다. &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/ssl-certificate&quot;&gt;Let&apos;s Encrypt 인증서&lt;/a&gt;와 같은 정식 인증서를 사용하는 것이 좋습니다.</translation>
    </message>
    <message>
        <source>There are not enough disks. You must have at least %1 disks.</source>
        <translation>디스크가 부족합니다. 디스크가 %1개 이상 있어야 합니다.</translation>
    </message>
    <message>
        <source>Cannot write the disk. Replace the disk and try again.</source>
        <translation>디스크에 쓸 수 없습니다. 디스크를 교체한 후 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Incorrect password.</source>
        <translation>비밀번호가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>The SSL certificate of the server is not reliable. We suggest using a legitimate certificate, such as the Let&apos;s Encrypt certificate (https://help.quorvane.com/corvessa/recovery/ssl-certificate).</source>
        <translation>서버의 SSL 인증서를 신뢰할 수 없습니다. Let&apos;s Encrypt 인증서(https://help.quorvane.com/corvessa/recovery/ssl-certificate)와 같은 정식 인증서를 사용하는 것이 좋습니다.</translation>
    </message>
    <message>
        <source>Incorrect username or password.</source>
        <translation>사용자 이름 또는 비밀번호가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>The restored system uses an MBR partition table and may not boot on this device. For more information, refer to (https://help.quorvane.com/corvessa/recovery/mbr-boot).</source>
        <translation>복원된 시스템은 MBR 파티션 테이블을 사용하므로 이 기기에서 부팅되지 않을 수 있습니다. 자세한 내용은 (https://help.quorvane.com/corvessa/recovery/mbr-boot)를 참조하십시오.</translation>
    </message>
    <message>
        <source>Privacy Statement</source>
        <translation>개인정보 보호정책</translation>
    </message>
    <message>
        <source>Internal Disk</source>
        <translation>내장 디스크</translation>
    </message>
    <message>
        <source>Follow &lt;a style=&quot;color:%1; text-decoration:%2;&quot; href=&quot;https://help.quorvane.com/corvessa/recovery/security-policy&quot;&gt;these instructions&lt;/a&gt; to allow kernel extensions.</source>
        <translation>&lt;a style=&quot;color:%1; text-decoration:%2;&quot; href=&quot;https://help.quorvane.com/corvessa/recovery/security-policy&quot;&gt;다음 지침&lt;/a&gt;에 따라 커널 확장 프로그램을 허용하십시오.</translation>
    </message>
    <message>
        <source>Load the storage drivers this Linux device needs to detect its disks.</source>
        <translation>이 Linux 기기가 디스크를 감지하는 데 필요한 스토리지 드라이버를 불러옵니다.</translation>
    </message>
    <message>
        <source>Loaded drivers</source>
        <translation>불러온 드라이버</translation>
    </message>
    <message>
        <source>I understand that if I cancel the restoration process now, I cannot return my device to its pre-restoration state.</source>
        <translation>지금 복원 프로세스를 취소하면 기기를 복원 이전 상태로 되돌릴 수 없다는 것을 이해합니다.</translation>
    </message>
    <message>
        <source>I understand that if I cancel the restoration process now, I cannot return my Mac to its pre-restoration state.</source>
        <translation>지금 복원 프로세스를 취소하면 Mac을 복원 이전 상태로 되돌릴 수 없다는 것을 이해합니다.</translation>
    </message>
    <message>
        <source>Are you sure you want to shut down this device?</source>
        <translation>이 기기를 시스템 종료하겠습니까?</translation>
    </message>
    <message>
        <source>Retrieving device registration information...</source>
        <translation>기기 등록 정보를 가져오는 중...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Check complete.&lt;/b&gt; All permissions are in place.</source>
        <translation>&lt;b&gt;확인이 완료되었습니다.&lt;/b&gt; 모든 권한이 준비되었습니다.</translation>
    </message>
    <message>
        <source>Your disk space is low. Make sure there is enough space on your Mac to perform the restoration. Refer to &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/disk-space&quot;&gt;this article&lt;/a&gt; for more information.</source>
        <translation>디스크 공간이 부족합니다. Mac에 복원을 수행할 충분한 공간이 있는지 확인하십시오. 자세한 내용은 &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/disk-space&quot;&gt;이 문서&lt;/a&gt;를 참조하십시오.</translation>
    </message>
    <message>
        <source>An SSL error occurred while connecting to the server.</source>
        <translation>서버에 연결하는 중 SSL 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>A secure token is required to restore the system volume on this Mac.</source>
        <translation>이 Mac의 시스템 볼륨을 복원하려면 보안 토큰이 필요합니다.</translation>
    </message>
    <message>
        <source>The restoration is complete, but the Boot Configuration Data update was unsuccessful.</source>
        <translation>복원이 완료되었지만 부팅 구성 데이터를 업데이트하지 못했습니다.</translation>
    </message>
    <message>
        <source>Your server needs to be updated. Go to KRT &gt; Infrastructure or contact the administrator for assistance.</source>
        <translation>서버를 업데이트해야 합니다. KRT &gt; 인프라로 이동하거나 관리자에게 도움을 요청하십시오.</translation>
    </message>
    <message>
        <source>The server&apos;s host name does not match its SSL certificate.</source>
        <translation>서버의 호스트 이름이 SSL 인증서와 일치하지 않습니다.</translation>
    </message>
    <message>
        <source>Unable to connect</source>
        <translation>연결할 수 없음</translation>
    </message>
    <message>
        <source>Updating the initial RAM file system...</source>
        <translation>초기 RAM 파일 시스템을 업데이트하는 중...</translation>
    </message>
    <message>
        <source>Version creation time</source>
        <translation>버전 생성 시간</translation>
    </message>
    <message>
        <source>Volume group</source>
        <translation>볼륨 그룹</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <translation>대기 중...</translation>
    </message>
    <message>
        <source>We&apos;ve opened a new browser tab for you to sign in. Then, we will guide you to the next step.</source>
        <translation>로그인할 수 있도록 새 브라우저 탭을 열었습니다. 로그인한 후 다음 단계를 안내해 드립니다.</translation>
    </message>
    <message>
        <source>Select the source workload</source>
        <translation>소스 워크로드 선택</translation>
    </message>
    <message>
        <source>The user account has been deactivated. Contact your system administrator for further assistance, and try again after rebooting your device.</source>
        <translation>사용자 계정이 비활성화되었습니다. 시스템 관리자에게 도움을 요청하고, 기기를 재시동한 후 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Authentication timed out.&lt;/b&gt; Sign in again to continue.</source>
        <translation>&lt;b&gt;인증 시간이 초과되었습니다.&lt;/b&gt; 계속하려면 다시 로그인하십시오.</translation>
    </message>
    <message>
        <source>Cannot open the backup image.</source>
        <translation>백업 이미지를 열 수 없습니다.</translation>
    </message>
    <message>
        <source>There is no available space on your disks to create EFI partitions. Make sure there is at least 100 MB on the local disk, and restore your device again.</source>
        <translation>디스크에 EFI 파티션을 만들 여유 공간이 없습니다. 로컬 디스크에 100MB 이상의 공간이 있는지 확인한 후 기기를 다시 복원하십시오.</translation>
    </message>
    <message>
        <source>Cannot find disk %1.</source>
        <translation>디스크 %1을(를) 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>Cannot connect to the server. Check your Internet connection and try again.</source>
        <translation>서버에 연결할 수 없습니다. 인터넷 연결을 확인한 후 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>This IP address is not allowed to connect to the server.</source>
        <translation>이 IP 주소는 서버에 연결하도록 허용되지 않았습니다.</translation>
    </message>
    <message>
        <source>The custom volume mapping is invalid.</source>
        <translation>사용자 지정 볼륨 매핑이 유효하지 않습니다.</translation>
    </message>
    <message>
        <source>Insufficient number of disks. You must have at least %1 disks and %2 bytes for the sector size.</source>
        <translation>디스크 수가 부족합니다. 섹터 크기가 %2바이트인 디스크가 %1개 이상 있어야 합니다.</translation>
    </message>
    <message>
        <source>Cannot restore Disk %1 due to insufficient storage space (required space: %2). Replace the disk or install drivers, and try again.</source>
        <translation>저장 공간이 부족하여 디스크 %1을(를) 복원할 수 없습니다(필요한 공간: %2). 디스크를 교체하거나 드라이버를 설치한 후 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Cannot restore Disk %1 due to insufficient storage space (required space: %2, sector size: %3). Replace the disk or install drivers, and try again.</source>
        <translation>저장 공간이 부족하여 디스크 %1을(를) 복원할 수 없습니다(필요한 공간: %2, 섹터 크기: %3). 디스크를 교체하거나 드라이버를 설치한 후 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>An unknown internal error occurred.</source>
        <translation>알 수 없는 내부 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>Invalid one-time password.</source>
        <translation>일회용 비밀번호가 유효하지 않습니다.</translation>
    </message>
    <message>
        <source>Cannot read the disk. Replace the disk and try again.</source>
        <translation>디스크를 읽을 수 없습니다. 디스크를 교체한 후 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>You have reached the maximum number of attempts. Try again later.</source>
        <translation>최대 시도 횟수에 도달했습니다. 나중에 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>No target database was found.</source>
        <translation>대상 데이터베이스를 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>Cannot create the restoration task.</source>
        <translation>복원 작업을 생성할 수 없습니다.</translation>
    </message>
    <message>
        <source>The restoration task is unavailable because it has been completed, canceled, or has encountered errors.</source>
        <translation>복원 작업이 완료되었거나, 취소되었거나, 오류가 발생하여 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>Your restoration service is still preparing. Try again later.</source>
        <translation>복원 서비스가 아직 준비 중입니다. 나중에 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>The SSL certificate of the server has changed.</source>
        <translation>서버의 SSL 인증서가 변경되었습니다.</translation>
    </message>
    <message>
        <source>SSL certificate verification failed.</source>
        <translation>SSL 인증서 확인에 실패했습니다.</translation>
    </message>
    <message>
        <source>A system error occurred.</source>
        <translation>시스템 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>There is not enough space on the server.</source>
        <translation>서버에 공간이 부족합니다.</translation>
    </message>
    <message>
        <source>A user error occurred.</source>
        <translation>사용자 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>This user account is disabled.</source>
        <translation>이 사용자 계정은 비활성화되었습니다.</translation>
    </message>
    <message>
        <source>This user account has expired.</source>
        <translation>이 사용자 계정은 만료되었습니다.</translation>
    </message>
    <message>
        <source>The user token is missing. Sign in again.</source>
        <translation>사용자 토큰이 없습니다. 다시 로그인하십시오.</translation>
    </message>
    <message>
        <source>The username has been changed. Sign in again.</source>
        <translation>사용자 이름이 변경되었습니다. 다시 로그인하십시오.</translation>
    </message>
    <message>
        <source>The server version is too low.</source>
        <translation>서버 버전이 너무 낮습니다.</translation>
    </message>
    <message>
        <source>Cannot set up the LVM because there are missing disks (%1). Make sure you have the correct number of LVM physical volumes, reboot the device, and try again.</source>
        <translation>누락된 디스크(%1)가 있어 LVM을 설정할 수 없습니다. LVM 물리 볼륨 수가 올바른지 확인하고 기기를 재시동한 후 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>There is not enough space to extend the partition.</source>
        <translation>파티션을 확장할 공간이 부족합니다.</translation>
    </message>
    <message>
        <source>The custom partition mapping is invalid.</source>
        <translation>사용자 지정 파티션 매핑이 유효하지 않습니다.</translation>
    </message>
    <message>
        <source>An MBR disk cannot hold partitions larger than 2 TB.</source>
        <translation>MBR 디스크에는 2TB보다 큰 파티션을 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>The selected volumes cannot be automatically mapped because there is not enough space on the target device. Click &lt;b&gt;OK&lt;/b&gt; to customize disk mapping or click &lt;b&gt;Cancel&lt;/b&gt; to deselect this volume.</source>
        <translation>대상 기기에 공간이 부족하여 선택한 볼륨을 자동으로 매핑할 수 없습니다. 디스크 매핑을 사용자 지정하려면 &lt;b&gt;확인&lt;/b&gt;을, 이 볼륨의 선택을 해제하려면 &lt;b&gt;취소&lt;/b&gt;를 클릭하십시오.</translation>
    </message>
    <message>
        <source>An MBR disk can hold at most four primary partitions.</source>
        <translation>MBR 디스크에는 주 파티션을 최대 4개까지 만들 수 있습니다.</translation>
    </message>
    <message>
        <source>The system drive cannot be placed in an extended partition.</source>
        <translation>시스템 드라이브는 확장 파티션에 둘 수 없습니다.</translation>
    </message>
    <message>
        <source>Partitions cannot be mapped to a disk with a different sector size.</source>
        <translation>섹터 크기가 다른 디스크에는 파티션을 매핑할 수 없습니다.</translation>
    </message>
    <message>
        <source>The system drive cannot be restored to a storage space.</source>
        <translation>시스템 드라이브를 저장소 공간으로 복원할 수 없습니다.</translation>
    </message>
    <message>
        <source>Finish time:</source>
        <translation>완료 시간:</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>항목</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>데이터 없음</translation>
    </message>
    <message>
        <source>This option does not apply to the system volume. If the system volume is selected for restoration, it will be replaced.</source>
        <translation>이 옵션은 시스템 볼륨에는 적용되지 않습니다. 시스템 볼륨을 복원 대상으로 선택하면 시스템 볼륨이 대체됩니다.</translation>
    </message>
    <message>
        <source>Network settings</source>
        <translation>네트워크 설정</translation>
    </message>
    <message>
        <source>Enter an IP address</source>
        <translation>IP 주소 입력</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>서비스 약관</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>버전</translation>
    </message>
    <message>
        <source>Select a version</source>
        <translation>버전 선택</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the restoration of this device?</source>
        <translation>이 기기의 복원을 취소하겠습니까?</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the restoration?</source>
        <translation>복원을 취소하겠습니까?</translation>
    </message>
    <message>
        <source>Are you sure you want to restart this device?</source>
        <translation>이 기기를 재시동하겠습니까?</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>연결 중...</translation>
    </message>
    <message>
        <source>Installing drivers...</source>
        <translation>드라이버를 설치하는 중...</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>불러오는 중...</translation>
    </message>
    <message>
        <source>Locking settings...</source>
        <translation>설정을 잠그는 중...</translation>
    </message>
    <message>
        <source>Not enough container space</source>
        <translation>컨테이너 공간 부족</translation>
    </message>
    <message>
        <source>The restoration was canceled.</source>
        <translation>복원이 취소되었습니다.</translation>
    </message>
    <message>
        <source>The device was successfully restored.</source>
        <translation>기기가 성공적으로 복원되었습니다.</translation>
    </message>
    <message>
        <source>Retrieving previous versions...</source>
        <translation>이전 버전을 가져오는 중...</translation>
    </message>
    <message>
        <source>Retrieving task version information…</source>
        <translation>작업 버전 정보를 가져오는 중…</translation>
    </message>
    <message>
        <source>The certificate is for %2, not %1. Enter %2 instead of the IP address.</source>
        <translation>이 인증서는 %1이(가) 아닌 %2용입니다. IP 주소 대신 %2을(를) 입력하십시오.</translation>
    </message>
    <message>
        <source>Existing data on the target volumes will be overwritten.</source>
        <translation>대상 볼륨의 기존 데이터를 덮어씁니다.</translation>
    </message>
    <message>
        <source>Are you sure you want to restore this device?</source>
        <translation>이 기기를 복원하겠습니까?</translation>
    </message>
    <message>
        <source>Are you sure you want to restore?</source>
        <translation>복원하겠습니까?</translation>
    </message>
    <message>
        <source>This backup version can only be restored via the Dunhollow for Business Recovery Wizard.</source>
        <translation>이 백업 버전은 Dunhollow for Business 복구 마법사를 통해서만 복원할 수 있습니다.</translation>
    </message>
    <message>
        <source>Kernel extension currently in use. Make sure there are no ongoing backups or restores and try again.</source>
        <translation>커널 확장 프로그램이 사용 중입니다. 진행 중인 백업 또는 복원이 없는지 확인한 후 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Device not found.</source>
        <translation>기기를 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>The remote storage catalog has been reassigned to another backup server.</source>
        <translation>원격 저장소 카탈로그가 다른 백업 서버에 재할당되었습니다.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>나가기</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>복원</translation>
    </message>
    <message>
        <source>Choose a local container for each backed-up volume. &lt;b&gt;Existing volumes&lt;/b&gt; on the target can be replaced or kept.</source>
        <translation>백업된 각 볼륨에 대해 로컬 컨테이너를 선택하십시오. 대상의 &lt;b&gt;기존 볼륨&lt;/b&gt;은 대체하거나 유지할 수 있습니다.</translation>
    </message>
    <message>
        <source>Account:</source>
        <translation>계정:</translation>
    </message>
    <message>
        <source>Restoration canceled at %1</source>
        <translation>%1에 복원이 취소됨</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>볼륨</translation>
    </message>
    <message>
        <source>IP address:</source>
        <translation>IP 주소:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>비밀번호:</translation>
    </message>
    <message>
        <source>Restore status</source>
        <translation>복원 상태</translation>
    </message>
    <message>
        <source>Couldn&apos;t connect to the server. Make sure the information is correct and your Internet connection is stable.</source>
        <translation>서버에 연결할 수 없습니다. 정보가 올바르고 인터넷 연결이 안정적인지 확인하십시오.</translation>
    </message>
    <message>
        <source>Cancel restoration</source>
        <translation>복원 취소</translation>
    </message>
    <message>
        <source>Restoration complete</source>
        <translation>복원 완료</translation>
    </message>
    <message>
        <source>Unknown partition</source>
        <translation>알 수 없는 파티션</translation>
    </message>
    <message>
        <source>The certificate of this server has changed since your last connection.</source>
        <translation>마지막 연결 이후 이 서버의 인증서가 변경되었습니다.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Load drivers&lt;/b&gt;&lt;br&gt;Select the folder that holds the drivers for your storage controller.</source>
        <translation>&lt;b&gt;드라이버 불러오기&lt;/b&gt;&lt;br&gt;스토리지 컨트롤러의 드라이버가 들어 있는 폴더를 선택하십시오.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Drivers&lt;/b&gt;&lt;br&gt;The drivers below are loaded on this device.</source>
        <translation>&lt;b&gt;드라이버&lt;/b&gt;&lt;br&gt;이 기기에 다음 드라이버를 불러왔습니다.</translation>
    </message>
    <message>
        <source>Corvessa Cloud</source>
        <translation>Corvessa Cloud</translation>
    </message>
    <message>
        <source>To be restored partition</source>
        <translation>복원할 파티션</translation>
    </message>
    <message>
        <source>&lt;span style=&quot;color:%1;&quot;&gt;Note&lt;/span&gt;: Refer to &lt;a style=&quot;color:%2; text-decoration:%3;&quot; href=&quot;https://help.quorvane.com/corvessa/recovery/install-agent-mac&quot;&gt;Install agents on Mac&lt;/a&gt; for more information.</source>
        <translation>&lt;span style=&quot;color:%1;&quot;&gt;참고&lt;/span&gt;: 자세한 내용은 &lt;a style=&quot;color:%2; text-decoration:%3;&quot; href=&quot;https://help.quorvane.com/corvessa/recovery/install-agent-mac&quot;&gt;Mac에 에이전트 설치&lt;/a&gt;를 참조하십시오.</translation>
    </message>
    <message>
        <source>There is no available space on your disks to create a BIOS boot partition.</source>
        <translation>디스크에 BIOS 부팅 파티션을 만들 여유 공간이 없습니다.</translation>
    </message>
    <message>
        <source>Create a new volume if the volume already exists on the restore destination</source>
        <translation>복원 대상에 볼륨이 이미 있는 경우 새 볼륨 생성</translation>
    </message>
    <message>
        <source>BIOS boot partition</source>
        <translation>BIOS 부팅 파티션</translation>
    </message>
    <message>
        <source>archived</source>
        <translation>보관됨</translation>
    </message>
    <message>
        <source>Custom volume restore</source>
        <translation>사용자 지정 볼륨 복원</translation>
    </message>
    <message>
        <source>Are you sure you want to start the restoration?</source>
        <translation>복원을 시작하겠습니까?</translation>
    </message>
    <message>
        <source>This backup version cannot be restored.</source>
        <translation>이 백업 버전은 복원할 수 없습니다.</translation>
    </message>
    <message>
        <source>Error on server [%1]: %2</source>
        <translation>서버 [%1]에서 오류 발생: %2</translation>
    </message>
    <message>
        <source>Cannot connect to the management server. Make sure the address is correct and try again.</source>
        <translation>관리 서버에 연결할 수 없습니다. 주소가 올바른지 확인한 후 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Cannot connect to the backup server (%1). Make sure the information is correct and try again.</source>
        <translation>백업 서버(%1)에 연결할 수 없습니다. 정보가 올바른지 확인한 후 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>This backup server is under management. Sign in to the management server to connect.</source>
        <translation>이 백업 서버는 관리되고 있습니다. 연결하려면 관리 서버에 로그인하십시오.</translation>
    </message>
    <message>
        <source>Restore from</source>
        <translation>복원 소스</translation>
    </message>
    <message>
        <source>Corvessa Recovery Tool</source>
        <translation>Corvessa 복구 도구</translation>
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
        <translation>Amazon S3 중국 리전</translation>
    </message>
    <message>
        <source>Certificate expired.</source>
        <translation>인증서가 만료되었습니다.</translation>
    </message>
    <message>
        <source>Couldn&apos;t connect to the backup server.</source>
        <translation>백업 서버에 연결할 수 없습니다.</translation>
    </message>
    <message>
        <source>Invalid backup version format.</source>
        <translation>백업 버전 형식이 유효하지 않습니다.</translation>
    </message>
    <message>
        <source>Metadata is missing from this backup version.</source>
        <translation>이 백업 버전에 메타데이터가 없습니다.</translation>
    </message>
    <message>
        <source>Your Corvessa Recovery Tool needs to be updated to restore this backup version.</source>
        <translation>이 백업 버전을 복원하려면 Corvessa 복구 도구를 업데이트해야 합니다.</translation>
    </message>
    <message>
        <source>Retrieve the backup information from your Nimbra cloud service.</source>
        <translation>Nimbra 클라우드 서비스에서 백업 정보를 가져옵니다.</translation>
    </message>
    <message>
        <source>Device successfully restored at %1</source>
        <translation>%1에 기기가 성공적으로 복원됨</translation>
    </message>
    <message>
        <source>Source device name</source>
        <translation>소스 기기 이름</translation>
    </message>
    <message>
        <source>Incorrect account or password. Make sure the information is correct and try again.</source>
        <translation>계정 또는 비밀번호가 올바르지 않습니다. 정보가 올바른지 확인한 후 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Existing partition</source>
        <translation>기존 파티션</translation>
    </message>
    <message>
        <source>Unallocated space</source>
        <translation>할당되지 않은 공간</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>로그아웃</translation>
    </message>
    <message>
        <source>Container Disk%1</source>
        <translation>컨테이너 디스크%1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Set a secure token&lt;/b&gt; for this account so that the system volume can be restored.</source>
        <translation>시스템 볼륨을 복원할 수 있도록 이 계정에 &lt;b&gt;보안 토큰을 설정&lt;/b&gt;하십시오.</translation>
    </message>
    <message>
        <source>Retrieve the backup information from your Quorvane Corvessa appliance.</source>
        <translation>Quorvane Corvessa 어플라이언스에서 백업 정보를 가져옵니다.</translation>
    </message>
    <message>
        <source>Sign in to Corvessa Manager to proceed.</source>
        <translation>계속하려면 Corvessa Manager에 로그인하십시오.</translation>
    </message>
    <message>
        <source>Connect to Corvessa Manager</source>
        <translation>Corvessa Manager에 연결</translation>
    </message>
    <message>
        <source>Corvessa Manager</source>
        <translation>Corvessa Manager</translation>
    </message>
    <message>
        <source>The backed-up volumes are mapped to the local containers &lt;b&gt;automatically&lt;/b&gt;. Review the mapping before you continue.</source>
        <translation>백업된 볼륨이 로컬 컨테이너에 &lt;b&gt;자동으로&lt;/b&gt; 매핑됩니다. 계속하기 전에 매핑을 검토하십시오.</translation>
    </message>
    <message>
        <source>The current account is unavailable. Sign out and sign in again.</source>
        <translation>현재 계정을 사용할 수 없습니다. 로그아웃한 후 다시 로그인하십시오.</translation>
    </message>
    <message>
        <source>You do not have permission to access the shared folder of this package.</source>
        <translation>이 패키지의 공유 폴더에 접근할 권한이 없습니다.</translation>
    </message>
    <message>
        <source>You do not have the privileges to perform this action.</source>
        <translation>이 작업을 수행할 권한이 없습니다.</translation>
    </message>
    <message>
        <source>Unable to delete this volume because it is currently used by Corvessa.</source>
        <translation>Corvessa에서 사용 중이므로 이 볼륨을 삭제할 수 없습니다.</translation>
    </message>
    <message>
        <source>Unable to delete this volume because it is currently used by Corvessa Vault.</source>
        <translation>Corvessa Vault에서 사용 중이므로 이 볼륨을 삭제할 수 없습니다.</translation>
    </message>
    <message>
        <source>I understand that once the Corvessa Recovery Tool begins the restoration process, it cannot be undone. Any existing data on my volume will be replaced.</source>
        <translation>Corvessa 복구 도구가 복원 프로세스를 시작하면 실행을 취소할 수 없다는 것을 이해합니다. 내 볼륨의 기존 데이터는 모두 대체됩니다.</translation>
    </message>
    <message>
        <source>Corvessa Recovery</source>
        <translation>Corvessa Recovery</translation>
    </message>
    <message>
        <source>To provide full protection for Macs running macOS 13 or above, allow Full Disk Access for the Corvessa agent.</source>
        <translation>macOS 13 이상을 실행하는 Mac을 완전히 보호하려면 Corvessa 에이전트에 전체 디스크 접근 권한을 허용하십시오.</translation>
    </message>
    <message>
        <source>Allow kernel extensions for the Corvessa agent.</source>
        <translation>Corvessa 에이전트의 커널 확장 프로그램을 허용하십시오.</translation>
    </message>
    <message>
        <source>&lt;span style=&quot;color:%1;&quot;&gt;Note&lt;/span&gt;: A secure token is required. Refer to &lt;a style=&quot;color:%2; text-decoration:%3;&quot; href=&quot;https://help.quorvane.com/corvessa/recovery/secure-token&quot;&gt;Set a secure token&lt;/a&gt; for more information.</source>
        <translation>&lt;span style=&quot;color:%1;&quot;&gt;참고&lt;/span&gt;: 보안 토큰이 필요합니다. 자세한 내용은 &lt;a style=&quot;color:%2; text-decoration:%3;&quot; href=&quot;https://help.quorvane.com/corvessa/recovery/secure-token&quot;&gt;보안 토큰 설정&lt;/a&gt;을 참조하십시오.</translation>
    </message>
    <message>
        <source>Selected volumes that will be restored to the target device.</source>
        <translation>대상 기기에 복원될 선택된 볼륨입니다.</translation>
    </message>
    <message>
        <source>Follow the steps in the wizard to provide the necessary permissions for the agent.</source>
        <translation>마법사의 단계에 따라 에이전트에 필요한 권한을 부여하십시오.</translation>
    </message>
    <message>
        <source>Search source workloads</source>
        <translation>소스 워크로드 검색</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>유형</translation>
    </message>
    <message>
        <source>Source Workload Name</source>
        <translation>소스 워크로드 이름</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>속도</translation>
    </message>
    <message>
        <source>This backup version contains no disks.</source>
        <translation>이 백업 버전에는 디스크가 포함되어 있지 않습니다.</translation>
    </message>
    <message>
        <source>The current version of the Corvessa Recovery Tool is outdated. Update to the latest version.</source>
        <translation>현재 버전의 Corvessa 복구 도구는 오래되었습니다. 최신 버전으로 업데이트하십시오.</translation>
    </message>
    <message>
        <source>The Corvessa Recovery Tool allows you to easily restore an entire device and get it up and running again.</source>
        <translation>Corvessa 복구 도구를 사용하면 전체 기기를 손쉽게 복원하여 다시 실행할 수 있습니다.</translation>
    </message>
    <message>
        <source>The data from the selected version is currently being rotated. Try again later or choose another version for restoration.</source>
        <translation>선택한 버전의 데이터가 현재 교체되는 중입니다. 나중에 다시 시도하거나 복원할 다른 버전을 선택하십시오.</translation>
    </message>
    <message>
        <source>Learn more about &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/recovery-tool&quot;&gt;the Corvessa Recovery Tool&lt;/a&gt;.</source>
        <translation>&lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/recovery-tool&quot;&gt;Corvessa 복구 도구&lt;/a&gt;에 대해 자세히 알아보기.</translation>
    </message>
    <message>
        <source>We recommend configuring a &lt;b&gt;trusted SSL certificate&lt;/b&gt; on your server.</source>
        <translation>서버에 &lt;b&gt;신뢰할 수 있는 SSL 인증서&lt;/b&gt;를 구성하는 것이 좋습니다.</translation>
    </message>
    <message>
        <source>Expiration: %1</source>
        <translation>만료: %1</translation>
    </message>
    <message>
        <source>Issued by: %1</source>
        <translation>발급자: %1</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>이름: %1</translation>
    </message>
    <message>
        <source>Confirm the following certificate to secure your connection.</source>
        <translation>연결을 보호하려면 다음 인증서를 확인하십시오.</translation>
    </message>
    <message>
        <source>Certificate information</source>
        <translation>인증서 정보</translation>
    </message>
    <message>
        <source>Your connection is not secure</source>
        <translation>연결이 안전하지 않습니다</translation>
    </message>
    <message>
        <source>The restored system uses an EFI system partition that may not boot on this device.</source>
        <translation>복원된 시스템이 사용하는 EFI 시스템 파티션으로는 이 기기에서 부팅되지 않을 수 있습니다.</translation>
    </message>
    <message>
        <source>The restored 32-bit Windows 7 system may not boot in UEFI mode.</source>
        <translation>복원된 32비트 Windows 7 시스템은 UEFI 모드에서 부팅되지 않을 수 있습니다.</translation>
    </message>
    <message>
        <source>Alternate DNS server</source>
        <translation>보조 DNS 서버</translation>
    </message>
    <message>
        <source>Obtain DNS server address automatically</source>
        <translation>자동으로 DNS 서버 주소 받기</translation>
    </message>
    <message>
        <source>Use the following DNS server addresses</source>
        <translation>다음 DNS 서버 주소 사용</translation>
    </message>
    <message>
        <source>Default gateway</source>
        <translation>기본 게이트웨이</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP 주소</translation>
    </message>
    <message>
        <source>Obtain an IP address automatically</source>
        <translation>자동으로 IP 주소 받기</translation>
    </message>
    <message>
        <source>Use the following IP address</source>
        <translation>다음 IP 주소 사용</translation>
    </message>
    <message>
        <source>Preferred DNS server</source>
        <translation>기본 설정 DNS 서버</translation>
    </message>
    <message>
        <source>Subnet mask</source>
        <translation>서브넷 마스크</translation>
    </message>
    <message>
        <source>No available data.</source>
        <translation>사용할 수 있는 데이터가 없습니다.</translation>
    </message>
    <message>
        <source>No available backup version for the selected restore mode.</source>
        <translation>선택한 복원 모드에 사용할 수 있는 백업 버전이 없습니다.</translation>
    </message>
    <message>
        <source>No drivers are loaded.</source>
        <translation>불러온 드라이버가 없습니다.</translation>
    </message>
    <message>
        <source>No drivers</source>
        <translation>드라이버 없음</translation>
    </message>
    <message>
        <source>No network connection is available. Check your network settings.</source>
        <translation>사용할 수 있는 네트워크 연결이 없습니다. 네트워크 설정을 확인하십시오.</translation>
    </message>
    <message>
        <source>You do not have permission to access this task.</source>
        <translation>이 작업에 접근할 권한이 없습니다.</translation>
    </message>
    <message>
        <source>Still having problems? &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/contact&quot;&gt;Contact technical support&lt;/a&gt;.</source>
        <translation>여전히 문제가 있습니까? &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/contact&quot;&gt;기술 지원팀에 문의&lt;/a&gt;하십시오.</translation>
    </message>
    <message>
        <source>EFI system partition</source>
        <translation>EFI 시스템 파티션</translation>
    </message>
    <message>
        <source>Existing</source>
        <translation>기존</translation>
    </message>
    <message>
        <source>Microsoft reserved partition</source>
        <translation>Microsoft 예약 파티션</translation>
    </message>
    <message>
        <source>Recovery partition</source>
        <translation>복구 파티션</translation>
    </message>
    <message>
        <source>To be restored</source>
        <translation>복원 예정</translation>
    </message>
    <message>
        <source>Unallocated</source>
        <translation>할당되지 않음</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>알 수 없음</translation>
    </message>
    <message>
        <source>Total remaining time</source>
        <translation>총 남은 시간</translation>
    </message>
    <message>
        <source>Restored from</source>
        <translation>복원 소스</translation>
    </message>
    <message>
        <source>Source device</source>
        <translation>소스 기기</translation>
    </message>
    <message>
        <source>Start time:</source>
        <translation>시작 시간:</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>취소됨</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>완료됨</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Restoring... (%1%)</source>
        <translation>복원 중... (%1%)</translation>
    </message>
    <message>
        <source>Trying to resume...</source>
        <translation>재개하는 중...</translation>
    </message>
    <message>
        <source>Entire device restore</source>
        <translation>전체 기기 복원</translation>
    </message>
    <message>
        <source>Custom volume restore mode</source>
        <translation>사용자 지정 볼륨 복원 모드</translation>
    </message>
    <message>
        <source>Restore data volume</source>
        <translation>데이터 볼륨 복원</translation>
    </message>
    <message>
        <source>Restore mode</source>
        <translation>복원 모드</translation>
    </message>
    <message>
        <source>System volume restore mode</source>
        <translation>시스템 볼륨 복원 모드</translation>
    </message>
    <message>
        <source>Disk mapping of the target device:</source>
        <translation>대상 기기의 디스크 매핑:</translation>
    </message>
    <message>
        <source>Restoration summary</source>
        <translation>복원 요약</translation>
    </message>
    <message>
        <source>System volume backup</source>
        <translation>시스템 볼륨 백업</translation>
    </message>
    <message>
        <source>Restore the system volume of the backed-up device.</source>
        <translation>백업된 기기의 시스템 볼륨을 복원합니다.</translation>
    </message>
    <message>
        <source>Device name / IP address</source>
        <translation>기기 이름 / IP 주소</translation>
    </message>
    <message>
        <source>Last Backup Time</source>
        <translation>마지막 백업 시간</translation>
    </message>
    <message>
        <source>Task Name</source>
        <translation>작업 이름</translation>
    </message>
    <message>
        <source>Testing device</source>
        <translation>기기 테스트 중</translation>
    </message>
    <message>
        <source>Restore other volumes</source>
        <translation>기타 볼륨 복원</translation>
    </message>
    <message>
        <source>Volume Mapping</source>
        <translation>볼륨 매핑</translation>
    </message>
    <message>
        <source>Restore system volume</source>
        <translation>시스템 볼륨 복원</translation>
    </message>
    <message>
        <source>Registration code</source>
        <translation>등록 코드</translation>
    </message>
    <message>
        <source>Register device</source>
        <translation>기기 등록</translation>
    </message>
    <message>
        <source>Registration link</source>
        <translation>등록 링크</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>환영합니다</translation>
    </message>
    <message>
        <source>Physical volumes cannot be selected separately.</source>
        <translation>물리 볼륨은 개별적으로 선택할 수 없습니다.</translation>
    </message>
    <message>
        <source>The volume that holds the operating system.</source>
        <translation>운영 체제가 들어 있는 볼륨입니다.</translation>
    </message>
    <message>
        <source>The partition that holds the Linux operating system.</source>
        <translation>Linux 운영 체제가 들어 있는 파티션입니다.</translation>
    </message>
    <message>
        <source>Space on the disk that no partition uses.</source>
        <translation>어떤 파티션도 사용하지 않는 디스크 공간입니다.</translation>
    </message>
    <message>
        <source>A partition whose type cannot be identified.</source>
        <translation>유형을 식별할 수 없는 파티션입니다.</translation>
    </message>
    <message>
        <source>This backup version is not bootable.</source>
        <translation>이 백업 버전은 부팅할 수 없습니다.</translation>
    </message>
    <message>
        <source>Keep the recovery tool open until the restoration is complete.</source>
        <translation>복원이 완료될 때까지 복구 도구를 열어 두십시오.</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>참고</translation>
    </message>
    <message>
        <source>Unknown source type</source>
        <translation>알 수 없는 소스 유형</translation>
    </message>
    <message>
        <source>Update boot configuration</source>
        <translation>부팅 구성 업데이트</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>사용자 이름</translation>
    </message>
    <message>
        <source>View matched disk mapping</source>
        <translation>일치하는 디스크 매핑 보기</translation>
    </message>
    <message>
        <source>Select at least one volume to restore</source>
        <translation>복원할 볼륨을 하나 이상 선택하십시오</translation>
    </message>
    <message>
        <source>You are not in the recovery media environment. Refer to the &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/recovery-media&quot;&gt;recovery media guide&lt;/a&gt;.</source>
        <translation>복구 미디어 환경이 아닙니다. &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/recovery-media&quot;&gt;복구 미디어 가이드&lt;/a&gt;를 참조하십시오.</translation>
    </message>
    <message>
        <source>Select the Corvessa agent.</source>
        <translation>Corvessa 에이전트를 선택합니다.</translation>
    </message>
    <message>
        <source>Your Mac is running on macOS 12 or below. To back up external devices, you will need to enable Full Disk Access.</source>
        <translation>Mac에서 macOS 12 이하를 실행 중입니다. 외장 기기를 백업하려면 전체 디스크 접근 권한을 활성화해야 합니다.</translation>
    </message>
    <message>
        <source>Enable Full Disk Access</source>
        <translation>전체 디스크 접근 권한 활성화</translation>
    </message>
    <message>
        <source>Go to Privacy &amp;amp; Security &amp;gt; &lt;a style=&quot;color:%1; text-decoration:%2;&quot; href=&quot;x-apple.systempreferences:com.apple.preference.security?Privacy_AllFiles&quot; target=&quot;_blank&quot;&gt;Full Disk Access&lt;/a&gt;.</source>
        <translation>&apos;개인정보 보호 및 보안&apos; &amp;gt; &lt;a style=&quot;color:%1; text-decoration:%2;&quot; href=&quot;x-apple.systempreferences:com.apple.preference.security?Privacy_AllFiles&quot; target=&quot;_blank&quot;&gt;전체 디스크 접근 권한&lt;/a&gt;으로 이동하십시오.</translation>
    </message>
    <message>
        <source>&lt;span style=&quot;color:%1;&quot;&gt;Note&lt;/span&gt;: Your Mac will shut down during the configuration. We suggest accessing this website using another device.</source>
        <translation>&lt;span style=&quot;color:%1;&quot;&gt;참고&lt;/span&gt;: 구성하는 동안 Mac이 시스템 종료됩니다. 다른 기기를 사용하여 이 웹 사이트에 접속하는 것이 좋습니다.</translation>
    </message>
    <message>
        <source>Shut down this Mac, then press and hold the power button to enter recovery mode. There, you can modify your security policy.</source>
        <translation>이 Mac을 시스템 종료한 다음 전원 버튼을 길게 눌러 복구 모드로 진입하십시오. 복구 모드에서 보안 정책을 수정할 수 있습니다.</translation>
    </message>
    <message>
        <source>Shut Down</source>
        <translation>시스템 종료</translation>
    </message>
    <message>
        <source>Set a secure token</source>
        <translation>보안 토큰 설정</translation>
    </message>
    <message>
        <source>Corvessa agent is not activated</source>
        <translation>Corvessa 에이전트가 활성화되지 않음</translation>
    </message>
    <message>
        <source>The restoration has been canceled.</source>
        <translation>복원이 취소되었습니다.</translation>
    </message>
    <message>
        <source>Couldn&apos;t retrieve data, possibly because the backed-up version has been deleted or remote storage is unable to connect. Check the network connection or the remote storage status in Infrastructure &gt; Remote Storage.</source>
        <translation>데이터를 가져올 수 없습니다. 백업된 버전이 삭제되었거나 원격 저장소에 연결할 수 없기 때문일 수 있습니다. 네트워크 연결을 확인하거나 &apos;인프라&apos; &gt; &apos;원격 저장소&apos;에서 원격 저장소 상태를 확인하십시오.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Edit network settings</source>
        <translation>네트워크 설정 편집</translation>
    </message>
    <message>
        <source>General settings</source>
        <translation>일반 설정</translation>
    </message>
    <message>
        <source>List drivers</source>
        <translation>드라이버 목록</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>재시동</translation>
    </message>
    <message>
        <source>Entire device backup</source>
        <translation>전체 기기 백업</translation>
    </message>
    <message>
        <source>Restore the entire device, including the system and data volumes.</source>
        <translation>시스템 볼륨과 데이터 볼륨을 포함한 전체 기기를 복원합니다.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Canceling...</source>
        <translation>취소하는 중...</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>마침</translation>
    </message>
    <message>
        <source>I know</source>
        <translation>알겠습니다</translation>
    </message>
    <message>
        <source>Load driver</source>
        <translation>드라이버 불러오기</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Set Secure Token</source>
        <translation>보안 토큰 설정</translation>
    </message>
    <message>
        <source>Proceed Anyway</source>
        <translation>계속 진행</translation>
    </message>
    <message>
        <source>Choose a driver</source>
        <translation>드라이버 선택</translation>
    </message>
    <message>
        <source>:</source>
        <translation>:</translation>
    </message>
    <message>
        <source>Cancel deletion</source>
        <translation>삭제 취소</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Target device</source>
        <translation>대상 기기</translation>
    </message>
    <message>
        <source>Customize disk mapping</source>
        <translation>디스크 매핑 사용자 지정</translation>
    </message>
    <message>
        <source>Custom volume backup</source>
        <translation>사용자 지정 볼륨 백업</translation>
    </message>
    <message>
        <source>Restore the selected volumes of the backed-up device.</source>
        <translation>백업된 기기에서 선택한 볼륨을 복원합니다.</translation>
    </message>
    <message>
        <source>Customize mapping</source>
        <translation>매핑 사용자 지정</translation>
    </message>
    <message>
        <source>Copyright © %1 Quorvane Technologies. All rights reserved.</source>
        <translation>Copyright © %1 Quorvane Technologies. 모든 권리 보유.</translation>
    </message>
    <message>
        <source>Adjust partitions</source>
        <translation>파티션 조정</translation>
    </message>
    <message>
        <source>PC/Mac</source>
        <translation>PC/Mac</translation>
    </message>
    <message>
        <source>Physical server</source>
        <translation>물리 서버</translation>
    </message>
    <message>
        <source>Boot handling</source>
        <translation>부팅 처리</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>용량</translation>
    </message>
    <message>
        <source>Container %1</source>
        <translation>컨테이너 %1</translation>
    </message>
    <message>
        <source>Creation time</source>
        <translation>생성 시간</translation>
    </message>
    <message>
        <source>This user has been removed.</source>
        <translation>이 사용자는 제거되었습니다.</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>데이터</translation>
    </message>
    <message>
        <source>Deleting…</source>
        <translation>삭제하는 중…</translation>
    </message>
    <message>
        <source>Disk</source>
        <translation>디스크</translation>
    </message>
    <message>
        <source>Capacity: %1</source>
        <translation>용량: %1</translation>
    </message>
    <message>
        <source>Disk driver</source>
        <translation>디스크 드라이버</translation>
    </message>
    <message>
        <source>Disk layout</source>
        <translation>디스크 레이아웃</translation>
    </message>
    <message>
        <source>Partition table: %1</source>
        <translation>파티션 테이블: %1</translation>
    </message>
    <message>
        <source>Display language</source>
        <translation>표시 언어</translation>
    </message>
    <message>
        <source>Download the drivers for your storage controller to a USB drive.</source>
        <translation>스토리지 컨트롤러의 드라이버를 USB 드라이브에 다운로드합니다.</translation>
    </message>
    <message>
        <source>Extract the drivers into a folder on the USB drive.</source>
        <translation>USB 드라이브의 폴더에 드라이버의 압축을 풉니다.</translation>
    </message>
    <message>
        <source>Elapsed time</source>
        <translation>경과 시간</translation>
    </message>
    <message>
        <source>Unable to restore: %1</source>
        <translation>복원할 수 없음: %1</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>File system</source>
        <translation>파일 시스템</translation>
    </message>
    <message>
        <source>Keyboard layout</source>
        <translation>키보드 레이아웃</translation>
    </message>
    <message>
        <source>Start the recovery tool from the recovery media.</source>
        <translation>복구 미디어에서 복구 도구를 시작합니다.</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>Logical partition</source>
        <translation>논리 파티션</translation>
    </message>
    <message>
        <source>MD device</source>
        <translation>MD 기기</translation>
    </message>
    <message>
        <source>MD RAID</source>
        <translation>MD RAID</translation>
    </message>
    <message>
        <source>Move to container %1</source>
        <translation>컨테이너 %1(으)로 이동</translation>
    </message>
    <message>
        <source>Network adapter</source>
        <translation>네트워크 어댑터</translation>
    </message>
    <message>
        <source>Partition table: %1, Capacity: %2</source>
        <translation>파티션 테이블: %1, 용량: %2</translation>
    </message>
    <message>
        <source>Primary partition</source>
        <translation>주 파티션</translation>
    </message>
    <message>
        <source>Physical volume</source>
        <translation>물리 볼륨</translation>
    </message>
    <message>
        <source>A driver is missing.</source>
        <translation>드라이버가 없습니다.</translation>
    </message>
    <message>
        <source>The hardware is not supported.</source>
        <translation>지원되지 않는 하드웨어입니다.</translation>
    </message>
    <message>
        <source>A setting is incorrect.</source>
        <translation>설정이 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>Recovery volume</source>
        <translation>복구 볼륨</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>System</source>
        <translation>시스템</translation>
    </message>
    <message>
        <source>System volume</source>
        <translation>시스템 볼륨</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>시간대</translation>
    </message>
    <message>
        <source>Cannot access the local disk on this Mac. Try again or contact Quorvane Technical Support for assistance.</source>
        <translation>이 Mac의 로컬 디스크에 접근할 수 없습니다. 다시 시도하거나 Quorvane 기술 지원팀에 도움을 요청하십시오.</translation>
    </message>
    <message>
        <source>The recovery tool stopped unexpectedly.</source>
        <translation>복구 도구가 예기치 않게 중단되었습니다.</translation>
    </message>
    <message>
        <source>The current user is unavailable. Sign out and sign in again.</source>
        <translation>현재 사용자를 사용할 수 없습니다. 로그아웃한 후 다시 로그인하십시오.</translation>
    </message>
    <message>
        <source>This volume cannot be deleted because it is currently being used by Dunhollow for Business.</source>
        <translation>Dunhollow for Business에서 사용 중이므로 이 볼륨을 삭제할 수 없습니다.</translation>
    </message>
    <message>
        <source>Cannot move the system volume to another container. If the system volume is selected for restoration, it will be replaced.</source>
        <translation>시스템 볼륨을 다른 컨테이너로 이동할 수 없습니다. 시스템 볼륨을 복원 대상으로 선택하면 시스템 볼륨이 대체됩니다.</translation>
    </message>
    <message>
        <source>Sending the diagnostic files...</source>
        <translation>진단 파일을 보내는 중...</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>추적</translation>
    </message>
    <message>
        <source>Preparing to restore system volume. This may take several minutes to an hour. Do not close the recovery tool.</source>
        <translation>시스템 볼륨 복원을 준비하는 중입니다. 몇 분에서 한 시간 정도 걸릴 수 있습니다. 복구 도구를 닫지 마십시오.</translation>
    </message>
    <message>
        <source>Cannot perform recovery from an Apple silicon system backup to an Intel-based computer due to a system compatibility issue. Deselect the system volume option and recover non-system data.</source>
        <translation>시스템 호환성 문제로 인해 Apple 실리콘 시스템 백업을 Intel 기반 컴퓨터로 복구할 수 없습니다. 시스템 볼륨 옵션을 선택 해제하고 시스템 외 데이터를 복구하십시오.</translation>
    </message>
    <message>
        <source>Cannot perform restorations from a newer system backup to an older system. Deselect the system volume option and restore non-system data.</source>
        <translation>최신 시스템의 백업을 이전 시스템으로 복원할 수 없습니다. 시스템 볼륨 옵션을 선택 해제하고 시스템 외 데이터를 복원하십시오.</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>삭제됨</translation>
    </message>
    <message>
        <source>External Disk</source>
        <translation>외장 디스크</translation>
    </message>
    <message>
        <source>Select Source Data</source>
        <translation>소스 데이터 선택</translation>
    </message>
    <message>
        <source>To be deleted</source>
        <translation>삭제 예정</translation>
    </message>
    <message>
        <source>Existing volume</source>
        <translation>기존 볼륨</translation>
    </message>
    <message>
        <source>Cannot transfer the following files (%1). Refer to the restoration tutorial and copy the files before proceeding.</source>
        <translation>다음 파일을 전송할 수 없습니다(%1). 복원 튜토리얼을 참조하여 계속하기 전에 파일을 복사하십시오.</translation>
    </message>
    <message>
        <source>Not Enough Space</source>
        <translation>공간 부족</translation>
    </message>
    <message>
        <source>Go to &lt;a style=&quot;color:%1; text-decoration:%2;&quot; href=&quot;x-apple.systempreferences:com.apple.preference.security?General&quot;&gt;Privacy &amp;amp; Security&lt;/a&gt;.</source>
        <translation>&lt;a style=&quot;color:%1; text-decoration:%2;&quot; href=&quot;x-apple.systempreferences:com.apple.preference.security?General&quot;&gt;개인정보 보호 및 보안&lt;/a&gt;으로 이동하십시오.</translation>
    </message>
    <message>
        <source>Container %1 (%2/%3)</source>
        <translation>컨테이너 %1 (%2/%3)</translation>
    </message>
    <message>
        <source>Enable the Corvessa agent.</source>
        <translation>Corvessa 에이전트를 활성화합니다.</translation>
    </message>
    <message>
        <source>To perform block-level incremental backups, the Corvessa agent uses Apple Software Restore (asr) technology to take and compare snapshots for Apple File System (APFS). Follow these steps to enable Full Disk Access for the agent.</source>
        <translation>블록 수준 증분 백업을 수행하기 위해 Corvessa 에이전트는 Apple Software Restore(asr) 기술을 사용하여 Apple 파일 시스템(APFS)의 스냅샷을 생성하고 비교합니다. 다음 단계에 따라 에이전트의 전체 디스크 접근 권한을 활성화하십시오.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>비밀번호</translation>
    </message>
    <message>
        <source>Secure token</source>
        <translation>보안 토큰</translation>
    </message>
    <message>
        <source>Enter the password of an administrator account to set a secure token.</source>
        <translation>보안 토큰을 설정하려면 관리자 계정의 비밀번호를 입력하십시오.</translation>
    </message>
    <message>
        <source>Incorrect password. Try again.</source>
        <translation>비밀번호가 올바르지 않습니다. 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
    <message>
        <source>This account is not an administrator account.</source>
        <translation>이 계정은 관리자 계정이 아닙니다.</translation>
    </message>
    <message>
        <source>Allow kernel extensions</source>
        <translation>커널 확장 프로그램 허용</translation>
    </message>
    <message>
        <source>Kernel extensions create virtual disks to save snapshots during backups. Follow these steps to enable them for the Corvessa agent.</source>
        <translation>커널 확장 프로그램은 백업 중에 스냅샷을 저장할 가상 디스크를 생성합니다. 다음 단계에 따라 Corvessa 에이전트에 대해 커널 확장 프로그램을 활성화하십시오.</translation>
    </message>
    <message>
        <source>Click the &lt;img style=&apos;vertical-align:bottom&apos; src=&apos;%1&apos; height=&apos;%2&apos;/&gt; lock icon to unlock the preference pane.</source>
        <translation>&lt;img style=&apos;vertical-align:bottom&apos; src=&apos;%1&apos; height=&apos;%2&apos;/&gt; 자물쇠 아이콘을 클릭하여 환경설정 패널의 잠금을 해제하십시오.</translation>
    </message>
    <message>
        <source>Sign in with your browser</source>
        <translation>브라우저로 로그인</translation>
    </message>
    <message>
        <source>After allowing the extension, restart your Mac and the agent.</source>
        <translation>확장 프로그램을 허용한 후 Mac과 에이전트를 재시동하십시오.</translation>
    </message>
    <message>
        <source>Cancel Anyway</source>
        <translation>그래도 취소</translation>
    </message>
    <message>
        <source>Restore Now</source>
        <translation>지금 복원</translation>
    </message>
    <message>
        <source>Follow these steps:</source>
        <translation>다음 단계를 따르십시오.</translation>
    </message>
    <message>
        <source>Click &lt;b&gt;Restore Now&lt;/b&gt; to start Apple Migration Assistant. All other apps will be closed.</source>
        <translation>&lt;b&gt;지금 복원&lt;/b&gt;을 클릭하여 Apple 마이그레이션 지원을 시작하십시오. 다른 모든 앱은 종료됩니다.</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>The service cannot be activated. Reboot your device and try again. If the problem persists, contact &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/support&quot;&gt;Quorvane Technical Support&lt;/a&gt;.</source>
        <translation>서비스를 활성화할 수 없습니다. 기기를 재시동한 후 다시 시도하십시오. 문제가 계속되면 &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/support&quot;&gt;Quorvane 기술 지원팀&lt;/a&gt;에 문의하십시오.</translation>
    </message>
    <message>
        <source>In the next step, your Mac will close all apps and start Apple Migration Assistant to restore system settings. Make sure you open &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/migration-assistant&quot;&gt;Apple Migration Assistant&lt;/a&gt; on this Mac at least once before.</source>
        <translation>다음 단계에서 Mac은 모든 앱을 종료하고 Apple 마이그레이션 지원을 시작하여 시스템 설정을 복원합니다. 이전에 이 Mac에서 &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/migration-assistant&quot;&gt;Apple 마이그레이션 지원&lt;/a&gt;을 한 번 이상 열었는지 확인하십시오.</translation>
    </message>
    <message>
        <source>Restore later with Apple Migration Assistant.</source>
        <translation>나중에 Apple 마이그레이션 지원으로 복원합니다.</translation>
    </message>
    <message>
        <source>Cannot read the macOS version of this Mac, so the permissions the recovery tool needs cannot be checked. Contact &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/support&quot;&gt;Quorvane Technical Support&lt;/a&gt; for assistance.</source>
        <translation>이 Mac의 macOS 버전을 읽을 수 없어 복구 도구에 필요한 권한을 확인할 수 없습니다. &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/support&quot;&gt;Quorvane 기술 지원팀&lt;/a&gt;에 도움을 요청하십시오.</translation>
    </message>
</context>
</TS>
