<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>global</name>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>You don&apos;t have restore privileges. Contact the system administrator for assistance.</source>
        <translation>Você não tem privilégios de restauração. Entre em contato com o administrador do sistema para obter ajuda.</translation>
    </message>
    <message>
        <source>Open Command Prompt</source>
        <translation>Abrir Prompt de Comando</translation>
    </message>
    <message>
        <source>The user service is offline. Try again later.</source>
        <translation>O serviço de usuário está offline. Tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>Shut down</source>
        <translation>Desligar</translation>
    </message>
    <message>
        <source>Device %1 is currently used by RAID %2. Remove the RAID settings and try again.</source>
        <translation>O dispositivo %1 está sendo usado pelo RAID %2. Remova as configurações de RAID e tente novamente.</translation>
    </message>
    <message>
        <source>Cannot add the restoration task because the resource is locked by another task.</source>
        <translation>Não é possível adicionar a tarefa de restauração porque o recurso está bloqueado por outra tarefa.</translation>
    </message>
    <message>
        <source>Restoring this version will take longer since it has been tiered to remote storage.</source>
        <translation>A restauração desta versão levará mais tempo porque ela foi movida para o armazenamento remoto.</translation>
    </message>
    <message>
        <source>Recovery Tool</source>
        <translation>Recovery Tool</translation>
    </message>
    <message>
        <source>This username does not exist.</source>
        <translation>Este nome de usuário não existe.</translation>
    </message>
    <message>
        <source>Need help? Visit the &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/help&quot;&gt;online help&lt;/a&gt;.</source>
        <translation>Precisa de ajuda? Acesse a &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/help&quot;&gt;ajuda online&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Select restore mode</source>
        <translation>Selecionar modo de restauração</translation>
    </message>
    <message>
        <source>Restore volumes</source>
        <translation>Restaurar volumes</translation>
    </message>
    <message>
        <source>System volume restore</source>
        <translation>Restauração do volume do sistema</translation>
    </message>
    <message>
        <source>Used space on target device:</source>
        <translation>Espaço usado no dispositivo de destino:</translation>
    </message>
    <message>
        <source>Restores the boot configuration so that the device can start from the restored system volume.</source>
        <translation>Restaura a configuração de inicialização para que o dispositivo possa iniciar a partir do volume do sistema restaurado.</translation>
    </message>
    <message>
        <source>Restores the GRUB boot configuration so that the device can start from the restored system volume.</source>
        <translation>Restaura a configuração de inicialização do GRUB para que o dispositivo possa iniciar a partir do volume do sistema restaurado.</translation>
    </message>
    <message>
        <source>There are no backup versions available on this device.</source>
        <translation>Não há versões de backup disponíveis neste dispositivo.</translation>
    </message>
    <message>
        <source>The boot configuration cannot be updated for this Linux system.</source>
        <translation>Não é possível atualizar a configuração de inicialização deste sistema Linux.</translation>
    </message>
    <message>
        <source>Volumes on the target device.</source>
        <translation>Volumes no dispositivo de destino.</translation>
    </message>
    <message>
        <source>The Corvessa Recovery Tool helps you restore your backed up documents, apps, user accounts, and settings using Apple Migration Assistant. Before you start, read &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/before-you-start&quot;&gt;Before You Start&lt;/a&gt;.</source>
        <translation>O Corvessa Recovery Tool ajuda você a restaurar documentos, apps, contas de usuário e configurações do seu backup usando o Assistente de Migração da Apple. Antes de começar, leia &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/before-you-start&quot;&gt;Antes de começar&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>The system does not contain the GRUB for this platform. Refer to &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/grub&quot;&gt;this article&lt;/a&gt; for more information.</source>
        <translation>O sistema não contém o GRUB para esta plataforma. Para obter mais informações, consulte &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/grub&quot;&gt;este artigo&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>The restoration encountered errors. Send the restoration log to technical support for assistance. For more information, refer to &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/send-logs&quot;&gt;this article&lt;/a&gt;.</source>
        <translation>Ocorreram erros durante a restauração. Envie o log de restauração ao suporte técnico para obter ajuda. Para obter mais informações, consulte &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/send-logs&quot;&gt;este artigo&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>The SSL certificate of the server is not reliable. We suggest using a legitimate certificate, such as the &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/ssl-certificate&quot;&gt;Let&apos;s Encrypt certificate&lt;/a&gt;.</source>
        <translation>O certificado SSL do servidor não é confiável. Recomendamos usar um certificado legítimo, como o &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/ssl-certificate&quot;&gt;certificado Let&apos;s Encrypt&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>There are not enough disks. You must have at least %1 disks.</source>
        <translation>Não há discos suficientes. Você precisa ter pelo menos %1 discos.</translation>
    </message>
    <message>
        <source>Cannot write the disk. Replace the disk and try again.</source>
        <translation>Não é possível gravar no disco. Substitua o disco e tente novamente.</translation>
    </message>
    <message>
        <source>Incorrect password.</source>
        <translation>Senha incorreta.</translation>
    </message>
    <message>
        <source>The SSL certificate of the server is not reliable. We suggest using a legitimate certificate, such as the Let&apos;s Encrypt certificate (https://help.quorvane.com/corvessa/recovery/ssl-certificate).</source>
        <translation>O certificado SSL do servidor não é confiável. Recomendamos usar um certificado legítimo, como o certificado Let&apos;s Encrypt (https://help.quorvane.com/corvessa/recovery/ssl-certificate).</translation>
    </message>
    <message>
        <source>Incorrect username or password.</source>
        <translation>Nome de usuário ou senha incorretos.</translation>
    </message>
    <message>
        <source>The restored system uses an MBR partition table and may not boot on this device. For more information, refer to (https://help.quorvane.com/corvessa/recovery/mbr-boot).</source>
        <translation>O sistema restaurado usa uma tabela de partição MBR e pode não iniciar neste dispositivo. Para obter mais informações, consulte (https://help.quorvane.com/corvessa/recovery/mbr-boot).</translation>
    </message>
    <message>
        <source>Privacy Statement</source>
        <translation>Declaração de Privacidade</translation>
    </message>
    <message>
        <source>Internal Disk</source>
        <translation>Disco interno</translation>
    </message>
    <message>
        <source>Follow &lt;a style=&quot;color:%1; text-decoration:%2;&quot; href=&quot;https://help.quorvane.com/corvessa/recovery/security-policy&quot;&gt;these instructions&lt;/a&gt; to allow kernel extensions.</source>
        <translation>Siga &lt;a style=&quot;color:%1; text-decoration:%2;&quot; href=&quot;https://help.quorvane.com/corvessa/recovery/security-policy&quot;&gt;estas instruções&lt;/a&gt; para permitir extensões de kernel.</translation>
    </message>
    <message>
        <source>Load the storage drivers this Linux device needs to detect its disks.</source>
        <translation>Carregue os drivers de armazenamento de que este dispositivo Linux precisa para detectar seus discos.</translation>
    </message>
    <message>
        <source>Loaded drivers</source>
        <translation>Drivers carregados</translation>
    </message>
    <message>
        <source>I understand that if I cancel the restoration process now, I cannot return my device to its pre-restoration state.</source>
        <translation>Entendo que, se eu cancelar o processo de restauração agora, não poderei retornar meu dispositivo ao estado anterior à restauração.</translation>
    </message>
    <message>
        <source>I understand that if I cancel the restoration process now, I cannot return my Mac to its pre-restoration state.</source>
        <translation>Entendo que, se eu cancelar o processo de restauração agora, não poderei retornar meu Mac ao estado anterior à restauração.</translation>
    </message>
    <message>
        <source>Are you sure you want to shut down this device?</source>
        <translation>Tem certeza de que deseja desligar este dispositivo?</translation>
    </message>
    <message>
        <source>Retrieving device registration information...</source>
        <translation>Obtendo as informações de registro do dispositivo...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Check complete.&lt;/b&gt; All permissions are in place.</source>
        <translation>&lt;b&gt;Verificação concluída.&lt;/b&gt; Todas as permissões foram concedidas.</translation>
    </message>
    <message>
        <source>Your disk space is low. Make sure there is enough space on your Mac to perform the restoration. Refer to &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/disk-space&quot;&gt;this article&lt;/a&gt; for more information.</source>
        <translation>O espaço em disco está baixo. Verifique se há espaço suficiente no seu Mac para realizar a restauração. Para obter mais informações, consulte &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/disk-space&quot;&gt;este artigo&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>An SSL error occurred while connecting to the server.</source>
        <translation>Ocorreu um erro de SSL ao conectar ao servidor.</translation>
    </message>
    <message>
        <source>A secure token is required to restore the system volume on this Mac.</source>
        <translation>É necessário um token seguro para restaurar o volume do sistema neste Mac.</translation>
    </message>
    <message>
        <source>The restoration is complete, but the Boot Configuration Data update was unsuccessful.</source>
        <translation>A restauração foi concluída, mas a atualização dos Dados de Configuração da Inicialização não foi bem-sucedida.</translation>
    </message>
    <message>
        <source>Your server needs to be updated. Go to KRT &gt; Infrastructure or contact the administrator for assistance.</source>
        <translation>Seu servidor precisa ser atualizado. Acesse KRT &gt; Infraestrutura ou entre em contato com o administrador para obter ajuda.</translation>
    </message>
    <message>
        <source>The server&apos;s host name does not match its SSL certificate.</source>
        <translation>O nome de host do servidor não corresponde ao certificado SSL.</translation>
    </message>
    <message>
        <source>Unable to connect</source>
        <translation>Não foi possível conectar</translation>
    </message>
    <message>
        <source>Updating the initial RAM file system...</source>
        <translation>Atualizando o sistema de arquivos RAM inicial...</translation>
    </message>
    <message>
        <source>Version creation time</source>
        <translation>Data de criação da versão</translation>
    </message>
    <message>
        <source>Volume group</source>
        <translation>Grupo de volumes</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <translation>Aguardando...</translation>
    </message>
    <message>
        <source>We&apos;ve opened a new browser tab for you to sign in. Then, we will guide you to the next step.</source>
        <translation>Abrimos uma nova aba no navegador para você entrar. Em seguida, orientaremos você na próxima etapa.</translation>
    </message>
    <message>
        <source>Select the source workload</source>
        <translation>Selecionar a carga de trabalho de origem</translation>
    </message>
    <message>
        <source>The user account has been deactivated. Contact your system administrator for further assistance, and try again after rebooting your device.</source>
        <translation>A conta de usuário foi desativada. Entre em contato com o administrador do sistema para obter ajuda e tente novamente depois de reiniciar o dispositivo.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Authentication timed out.&lt;/b&gt; Sign in again to continue.</source>
        <translation>&lt;b&gt;A autenticação expirou.&lt;/b&gt; Entre novamente para continuar.</translation>
    </message>
    <message>
        <source>Cannot open the backup image.</source>
        <translation>Não é possível abrir a imagem de backup.</translation>
    </message>
    <message>
        <source>There is no available space on your disks to create EFI partitions. Make sure there is at least 100 MB on the local disk, and restore your device again.</source>
        <translation>Não há espaço disponível nos seus discos para criar partições EFI. Verifique se há pelo menos 100 MB livres no disco local e restaure o dispositivo novamente.</translation>
    </message>
    <message>
        <source>Cannot find disk %1.</source>
        <translation>Não é possível encontrar o disco %1.</translation>
    </message>
    <message>
        <source>Cannot connect to the server. Check your Internet connection and try again.</source>
        <translation>Não é possível conectar ao servidor. Verifique sua conexão com a Internet e tente novamente.</translation>
    </message>
    <message>
        <source>This IP address is not allowed to connect to the server.</source>
        <translation>Este endereço IP não tem permissão para se conectar ao servidor.</translation>
    </message>
    <message>
        <source>The custom volume mapping is invalid.</source>
        <translation>O mapeamento de volumes personalizado é inválido.</translation>
    </message>
    <message>
        <source>Insufficient number of disks. You must have at least %1 disks and %2 bytes for the sector size.</source>
        <translation>Número de discos insuficiente. Você precisa ter pelo menos %1 discos com tamanho de setor de %2 bytes.</translation>
    </message>
    <message>
        <source>Cannot restore Disk %1 due to insufficient storage space (required space: %2). Replace the disk or install drivers, and try again.</source>
        <translation>Não é possível restaurar o Disco %1 por falta de espaço de armazenamento (espaço necessário: %2). Substitua o disco ou instale drivers e tente novamente.</translation>
    </message>
    <message>
        <source>Cannot restore Disk %1 due to insufficient storage space (required space: %2, sector size: %3). Replace the disk or install drivers, and try again.</source>
        <translation>Não é possível restaurar o Disco %1 por falta de espaço de armazenamento (espaço necessário: %2, tamanho do setor: %3). Substitua o disco ou instale drivers e tente novamente.</translation>
    </message>
    <message>
        <source>An unknown internal error occurred.</source>
        <translation>Ocorreu um erro interno desconhecido.</translation>
    </message>
    <message>
        <source>Invalid one-time password.</source>
        <translation>Senha de uso único inválida.</translation>
    </message>
    <message>
        <source>Cannot read the disk. Replace the disk and try again.</source>
        <translation>Não é possível ler o disco. Substitua o disco e tente novamente.</translation>
    </message>
    <message>
        <source>You have reached the maximum number of attempts. Try again later.</source>
        <translation>Você atingiu o número máximo de tentativas. Tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>No target database was found.</source>
        <translation>Nenhum banco de dados de destino foi encontrado.</translation>
    </message>
    <message>
        <source>Cannot create the restoration task.</source>
        <translation>Não é possível criar a tarefa de restauração.</translation>
    </message>
    <message>
        <source>The restoration task is unavailable because it has been completed, canceled, or has encountered errors.</source>
        <translation>A tarefa de restauração não está disponível porque foi concluída, cancelada ou encontrou erros.</translation>
    </message>
    <message>
        <source>Your restoration service is still preparing. Try again later.</source>
        <translation>Seu serviço de restauração ainda está sendo preparado. Tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>The SSL certificate of the server has changed.</source>
        <translation>O certificado SSL do servidor foi alterado.</translation>
    </message>
    <message>
        <source>SSL certificate verification failed.</source>
        <translation>Falha na verificação do certificado SSL.</translation>
    </message>
    <message>
        <source>A system error occurred.</source>
        <translation>Ocorreu um erro do sistema.</translation>
    </message>
    <message>
        <source>There is not enough space on the server.</source>
        <translation>Não há espaço suficiente no servidor.</translation>
    </message>
    <message>
        <source>A user error occurred.</source>
        <translation>Ocorreu um erro de usuário.</translation>
    </message>
    <message>
        <source>This user account is disabled.</source>
        <translation>Esta conta de usuário está desativada.</translation>
    </message>
    <message>
        <source>This user account has expired.</source>
        <translation>Esta conta de usuário expirou.</translation>
    </message>
    <message>
        <source>The user token is missing. Sign in again.</source>
        <translation>O token de usuário está ausente. Entre novamente.</translation>
    </message>
    <message>
        <source>The username has been changed. Sign in again.</source>
        <translation>O nome de usuário foi alterado. Entre novamente.</translation>
    </message>
    <message>
        <source>The server version is too low.</source>
        <translation>A versão do servidor é muito antiga.</translation>
    </message>
    <message>
        <source>Cannot set up the LVM because there are missing disks (%1). Make sure you have the correct number of LVM physical volumes, reboot the device, and try again.</source>
        <translation>Não é possível configurar o LVM porque há discos ausentes (%1). Verifique se você tem o número correto de volumes físicos LVM, reinicie o dispositivo e tente novamente.</translation>
    </message>
    <message>
        <source>There is not enough space to extend the partition.</source>
        <translation>Não há espaço suficiente para estender a partição.</translation>
    </message>
    <message>
        <source>The custom partition mapping is invalid.</source>
        <translation>O mapeamento de partições personalizado é inválido.</translation>
    </message>
    <message>
        <source>An MBR disk cannot hold partitions larger than 2 TB.</source>
        <translation>Um disco MBR não pode conter partições maiores que 2 TB.</translation>
    </message>
    <message>
        <source>The selected volumes cannot be automatically mapped because there is not enough space on the target device. Click &lt;b&gt;OK&lt;/b&gt; to customize disk mapping or click &lt;b&gt;Cancel&lt;/b&gt; to deselect this volume.</source>
        <translation>Os volumes selecionados não podem ser mapeados automaticamente porque não há espaço suficiente no dispositivo de destino. Clique em &lt;b&gt;OK&lt;/b&gt; para personalizar o mapeamento de discos ou em &lt;b&gt;Cancelar&lt;/b&gt; para desmarcar este volume.</translation>
    </message>
    <message>
        <source>An MBR disk can hold at most four primary partitions.</source>
        <translation>Um disco MBR pode conter no máximo quatro partições primárias.</translation>
    </message>
    <message>
        <source>The system drive cannot be placed in an extended partition.</source>
        <translation>A unidade do sistema não pode ser colocada em uma partição estendida.</translation>
    </message>
    <message>
        <source>Partitions cannot be mapped to a disk with a different sector size.</source>
        <translation>As partições não podem ser mapeadas para um disco com tamanho de setor diferente.</translation>
    </message>
    <message>
        <source>The system drive cannot be restored to a storage space.</source>
        <translation>A unidade do sistema não pode ser restaurada para um espaço de armazenamento.</translation>
    </message>
    <message>
        <source>Finish time:</source>
        <translation>Hora de término:</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Itens</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>Sem dados</translation>
    </message>
    <message>
        <source>This option does not apply to the system volume. If the system volume is selected for restoration, it will be replaced.</source>
        <translation>Esta opção não se aplica ao volume do sistema. Se o volume do sistema for selecionado para restauração, ele será substituído.</translation>
    </message>
    <message>
        <source>Network settings</source>
        <translation>Configurações de rede</translation>
    </message>
    <message>
        <source>Enter an IP address</source>
        <translation>Digite um endereço IP</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>Termos de Serviço</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versão</translation>
    </message>
    <message>
        <source>Select a version</source>
        <translation>Selecione uma versão</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the restoration of this device?</source>
        <translation>Tem certeza de que deseja cancelar a restauração deste dispositivo?</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the restoration?</source>
        <translation>Tem certeza de que deseja cancelar a restauração?</translation>
    </message>
    <message>
        <source>Are you sure you want to restart this device?</source>
        <translation>Tem certeza de que deseja reiniciar este dispositivo?</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Conectando...</translation>
    </message>
    <message>
        <source>Installing drivers...</source>
        <translation>Instalando drivers...</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Carregando...</translation>
    </message>
    <message>
        <source>Locking settings...</source>
        <translation>Bloqueando configurações...</translation>
    </message>
    <message>
        <source>Not enough container space</source>
        <translation>Espaço insuficiente no contêiner</translation>
    </message>
    <message>
        <source>The restoration was canceled.</source>
        <translation>A restauração foi cancelada.</translation>
    </message>
    <message>
        <source>The device was successfully restored.</source>
        <translation>O dispositivo foi restaurado com sucesso.</translation>
    </message>
    <message>
        <source>Retrieving previous versions...</source>
        <translation>Obtendo versões anteriores...</translation>
    </message>
    <message>
        <source>Retrieving task version information…</source>
        <translation>Obtendo informações de versão da tarefa…</translation>
    </message>
    <message>
        <source>The certificate is for %2, not %1. Enter %2 instead of the IP address.</source>
        <translation>O certificado é para %2, não para %1. Digite %2 em vez do endereço IP.</translation>
    </message>
    <message>
        <source>Existing data on the target volumes will be overwritten.</source>
        <translation>Os dados existentes nos volumes de destino serão substituídos.</translation>
    </message>
    <message>
        <source>Are you sure you want to restore this device?</source>
        <translation>Tem certeza de que deseja restaurar este dispositivo?</translation>
    </message>
    <message>
        <source>Are you sure you want to restore?</source>
        <translation>Tem certeza de que deseja restaurar?</translation>
    </message>
    <message>
        <source>This backup version can only be restored via the Dunhollow for Business Recovery Wizard.</source>
        <translation>Esta versão de backup só pode ser restaurada pelo Dunhollow for Business Recovery Wizard.</translation>
    </message>
    <message>
        <source>Kernel extension currently in use. Make sure there are no ongoing backups or restores and try again.</source>
        <translation>A extensão de kernel está em uso. Verifique se não há backups ou restaurações em andamento e tente novamente.</translation>
    </message>
    <message>
        <source>Device not found.</source>
        <translation>Dispositivo não encontrado.</translation>
    </message>
    <message>
        <source>The remote storage catalog has been reassigned to another backup server.</source>
        <translation>O catálogo do armazenamento remoto foi reatribuído a outro servidor de backup.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Choose a local container for each backed-up volume. &lt;b&gt;Existing volumes&lt;/b&gt; on the target can be replaced or kept.</source>
        <translation>Escolha um contêiner local para cada volume do backup. Os &lt;b&gt;volumes existentes&lt;/b&gt; no destino podem ser substituídos ou mantidos.</translation>
    </message>
    <message>
        <source>Account:</source>
        <translation>Conta:</translation>
    </message>
    <message>
        <source>Restoration canceled at %1</source>
        <translation>Restauração cancelada às %1</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>IP address:</source>
        <translation>Endereço IP:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Senha:</translation>
    </message>
    <message>
        <source>Restore status</source>
        <translation>Status da restauração</translation>
    </message>
    <message>
        <source>Couldn&apos;t connect to the server. Make sure the information is correct and your Internet connection is stable.</source>
        <translation>Não foi possível conectar ao servidor. Verifique se as informações estão corretas e se sua conexão com a Internet está estável.</translation>
    </message>
    <message>
        <source>Cancel restoration</source>
        <translation>Cancelar restauração</translation>
    </message>
    <message>
        <source>Restoration complete</source>
        <translation>Restauração concluída</translation>
    </message>
    <message>
        <source>Unknown partition</source>
        <translation>Partição desconhecida</translation>
    </message>
    <message>
        <source>The certificate of this server has changed since your last connection.</source>
        <translation>O certificado deste servidor foi alterado desde sua última conexão.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Load drivers&lt;/b&gt;&lt;br&gt;Select the folder that holds the drivers for your storage controller.</source>
        <translation>&lt;b&gt;Carregar drivers&lt;/b&gt;&lt;br&gt;Selecione a pasta que contém os drivers da sua controladora de armazenamento.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Drivers&lt;/b&gt;&lt;br&gt;The drivers below are loaded on this device.</source>
        <translation>&lt;b&gt;Drivers&lt;/b&gt;&lt;br&gt;Os drivers abaixo estão carregados neste dispositivo.</translation>
    </message>
    <message>
        <source>Corvessa Cloud</source>
        <translation>Corvessa Cloud</translation>
    </message>
    <message>
        <source>To be restored partition</source>
        <translation>Partição a ser restaurada</translation>
    </message>
    <message>
        <source>&lt;span style=&quot;color:%1;&quot;&gt;Note&lt;/span&gt;: Refer to &lt;a style=&quot;color:%2; text-decoration:%3;&quot; href=&quot;https://help.quorvane.com/corvessa/recovery/install-agent-mac&quot;&gt;Install agents on Mac&lt;/a&gt; for more information.</source>
        <translation>&lt;span style=&quot;color:%1;&quot;&gt;Observação&lt;/span&gt;: para obter mais informações, consulte &lt;a style=&quot;color:%2; text-decoration:%3;&quot; href=&quot;https://help.quorvane.com/corvessa/recovery/install-agent-mac&quot;&gt;Instalar agentes no Mac&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>There is no available space on your disks to create a BIOS boot partition.</source>
        <translation>Não há espaço disponível nos seus discos para criar uma partição de inicialização do BIOS.</translation>
    </message>
    <message>
        <source>Create a new volume if the volume already exists on the restore destination</source>
        <translation>Criar um novo volume se o volume já existir no destino da restauração</translation>
    </message>
    <message>
        <source>BIOS boot partition</source>
        <translation>Partição de inicialização do BIOS</translation>
    </message>
    <message>
        <source>archived</source>
        <translation>arquivado</translation>
    </message>
    <message>
        <source>Custom volume restore</source>
        <translation>Restauração de volumes personalizada</translation>
    </message>
    <message>
        <source>Are you sure you want to start the restoration?</source>
        <translation>Tem certeza de que deseja iniciar a restauração?</translation>
    </message>
    <message>
        <source>This backup version cannot be restored.</source>
        <translation>Esta versão de backup não pode ser restaurada.</translation>
    </message>
    <message>
        <source>Error on server [%1]: %2</source>
        <translation>Erro no servidor [%1]: %2</translation>
    </message>
    <message>
        <source>Cannot connect to the management server. Make sure the address is correct and try again.</source>
        <translation>Não é possível conectar ao servidor de gerenciamento. Verifique se o endereço está correto e tente novamente.</translation>
    </message>
    <message>
        <source>Cannot connect to the backup server (%1). Make sure the information is correct and try again.</source>
        <translation>Não é possível conectar ao servidor de backup (%1). Verifique se as informações estão corretas e tente novamente.</translation>
    </message>
    <message>
        <source>This backup server is under management. Sign in to the management server to connect.</source>
        <translation>Este servidor de backup é gerenciado. Entre no servidor de gerenciamento para conectar.</translation>
    </message>
    <message>
        <source>Restore from</source>
        <translation>Restaurar de</translation>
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
        <translation>Amazon S3 região da China</translation>
    </message>
    <message>
        <source>Certificate expired.</source>
        <translation>Certificado expirado.</translation>
    </message>
    <message>
        <source>Couldn&apos;t connect to the backup server.</source>
        <translation>Não foi possível conectar ao servidor de backup.</translation>
    </message>
    <message>
        <source>Invalid backup version format.</source>
        <translation>Formato de versão de backup inválido.</translation>
    </message>
    <message>
        <source>Metadata is missing from this backup version.</source>
        <translation>Faltam metadados nesta versão de backup.</translation>
    </message>
    <message>
        <source>Your Corvessa Recovery Tool needs to be updated to restore this backup version.</source>
        <translation>O Corvessa Recovery Tool precisa ser atualizado para restaurar esta versão de backup.</translation>
    </message>
    <message>
        <source>Retrieve the backup information from your Nimbra cloud service.</source>
        <translation>Obtenha as informações de backup do seu serviço de nuvem Nimbra.</translation>
    </message>
    <message>
        <source>Device successfully restored at %1</source>
        <translation>Dispositivo restaurado com sucesso às %1</translation>
    </message>
    <message>
        <source>Source device name</source>
        <translation>Nome do dispositivo de origem</translation>
    </message>
    <message>
        <source>Incorrect account or password. Make sure the information is correct and try again.</source>
        <translation>Conta ou senha incorretas. Verifique se as informações estão corretas e tente novamente.</translation>
    </message>
    <message>
        <source>Existing partition</source>
        <translation>Partição existente</translation>
    </message>
    <message>
        <source>Unallocated space</source>
        <translation>Espaço não alocado</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Container Disk%1</source>
        <translation>Contêiner Disk%1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Set a secure token&lt;/b&gt; for this account so that the system volume can be restored.</source>
        <translation>&lt;b&gt;Defina um token seguro&lt;/b&gt; para esta conta para que o volume do sistema possa ser restaurado.</translation>
    </message>
    <message>
        <source>Retrieve the backup information from your Quorvane Corvessa appliance.</source>
        <translation>Obtenha as informações de backup do seu appliance Quorvane Corvessa.</translation>
    </message>
    <message>
        <source>Sign in to Corvessa Manager to proceed.</source>
        <translation>Entre no Corvessa Manager para continuar.</translation>
    </message>
    <message>
        <source>Connect to Corvessa Manager</source>
        <translation>Conectar ao Corvessa Manager</translation>
    </message>
    <message>
        <source>Corvessa Manager</source>
        <translation>Corvessa Manager</translation>
    </message>
    <message>
        <source>The backed-up volumes are mapped to the local containers &lt;b&gt;automatically&lt;/b&gt;. Review the mapping before you continue.</source>
        <translation>Os volumes do backup são mapeados para os contêineres locais &lt;b&gt;automaticamente&lt;/b&gt;. Revise o mapeamento antes de continuar.</translation>
    </message>
    <message>
        <source>The current account is unavailable. Sign out and sign in again.</source>
        <translation>A conta atual não está disponível. Saia e entre novamente.</translation>
    </message>
    <message>
        <source>You do not have permission to access the shared folder of this package.</source>
        <translation>Você não tem permissão para acessar a pasta compartilhada deste pacote.</translation>
    </message>
    <message>
        <source>You do not have the privileges to perform this action.</source>
        <translation>Você não tem privilégios para realizar esta ação.</translation>
    </message>
    <message>
        <source>Unable to delete this volume because it is currently used by Corvessa.</source>
        <translation>Não é possível excluir este volume porque ele está sendo usado pelo Corvessa.</translation>
    </message>
    <message>
        <source>Unable to delete this volume because it is currently used by Corvessa Vault.</source>
        <translation>Não é possível excluir este volume porque ele está sendo usado pelo Corvessa Vault.</translation>
    </message>
    <message>
        <source>I understand that once the Corvessa Recovery Tool begins the restoration process, it cannot be undone. Any existing data on my volume will be replaced.</source>
        <translation>Entendo que, depois que o Corvessa Recovery Tool iniciar o processo de restauração, ele não poderá ser desfeito. Todos os dados existentes no meu volume serão substituídos.</translation>
    </message>
    <message>
        <source>Corvessa Recovery</source>
        <translation>Corvessa Recovery</translation>
    </message>
    <message>
        <source>To provide full protection for Macs running macOS 13 or above, allow Full Disk Access for the Corvessa agent.</source>
        <translation>Para oferecer proteção completa a Macs com macOS 13 ou posterior, permita o Acesso Total ao Disco para o agente Corvessa.</translation>
    </message>
    <message>
        <source>Allow kernel extensions for the Corvessa agent.</source>
        <translation>Permita extensões de kernel para o agente Corvessa.</translation>
    </message>
    <message>
        <source>&lt;span style=&quot;color:%1;&quot;&gt;Note&lt;/span&gt;: A secure token is required. Refer to &lt;a style=&quot;color:%2; text-decoration:%3;&quot; href=&quot;https://help.quorvane.com/corvessa/recovery/secure-token&quot;&gt;Set a secure token&lt;/a&gt; for more information.</source>
        <translation>&lt;span style=&quot;color:%1;&quot;&gt;Observação&lt;/span&gt;: é necessário um token seguro. Para obter mais informações, consulte &lt;a style=&quot;color:%2; text-decoration:%3;&quot; href=&quot;https://help.quorvane.com/corvessa/recovery/secure-token&quot;&gt;Definir um token seguro&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Selected volumes that will be restored to the target device.</source>
        <translation>Volumes selecionados que serão restaurados no dispositivo de destino.</translation>
    </message>
    <message>
        <source>Follow the steps in the wizard to provide the necessary permissions for the agent.</source>
        <translation>Siga as etapas do assistente para conceder as permissões necessárias ao agente.</translation>
    </message>
    <message>
        <source>Search source workloads</source>
        <translation>Pesquisar cargas de trabalho de origem</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Source Workload Name</source>
        <translation>Nome da carga de trabalho de origem</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidade</translation>
    </message>
    <message>
        <source>This backup version contains no disks.</source>
        <translation>Esta versão de backup não contém discos.</translation>
    </message>
    <message>
        <source>The current version of the Corvessa Recovery Tool is outdated. Update to the latest version.</source>
        <translation>A versão atual do Corvessa Recovery Tool está desatualizada. Atualize para a versão mais recente.</translation>
    </message>
    <message>
        <source>The Corvessa Recovery Tool allows you to easily restore an entire device and get it up and running again.</source>
        <translation>O Corvessa Recovery Tool permite restaurar facilmente um dispositivo inteiro e colocá-lo em funcionamento novamente.</translation>
    </message>
    <message>
        <source>The data from the selected version is currently being rotated. Try again later or choose another version for restoration.</source>
        <translation>Os dados da versão selecionada estão em rotação no momento. Tente novamente mais tarde ou escolha outra versão para restaurar.</translation>
    </message>
    <message>
        <source>Learn more about &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/recovery-tool&quot;&gt;the Corvessa Recovery Tool&lt;/a&gt;.</source>
        <translation>Saiba mais sobre o &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/recovery-tool&quot;&gt;Corvessa Recovery Tool&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>We recommend configuring a &lt;b&gt;trusted SSL certificate&lt;/b&gt; on your server.</source>
        <translation>Recomendamos configurar um &lt;b&gt;certificado SSL confiável&lt;/b&gt; no seu servidor.</translation>
    </message>
    <message>
        <source>Expiration: %1</source>
        <translation>Expiração: %1</translation>
    </message>
    <message>
        <source>Issued by: %1</source>
        <translation>Emitido por: %1</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>Nome: %1</translation>
    </message>
    <message>
        <source>Confirm the following certificate to secure your connection.</source>
        <translation>Confirme o certificado a seguir para proteger sua conexão.</translation>
    </message>
    <message>
        <source>Certificate information</source>
        <translation>Informações do certificado</translation>
    </message>
    <message>
        <source>Your connection is not secure</source>
        <translation>Sua conexão não é segura</translation>
    </message>
    <message>
        <source>The restored system uses an EFI system partition that may not boot on this device.</source>
        <translation>O sistema restaurado usa uma partição do sistema EFI que pode não iniciar neste dispositivo.</translation>
    </message>
    <message>
        <source>The restored 32-bit Windows 7 system may not boot in UEFI mode.</source>
        <translation>O sistema Windows 7 de 32 bits restaurado pode não iniciar no modo UEFI.</translation>
    </message>
    <message>
        <source>Alternate DNS server</source>
        <translation>Servidor DNS alternativo</translation>
    </message>
    <message>
        <source>Obtain DNS server address automatically</source>
        <translation>Obter o endereço do servidor DNS automaticamente</translation>
    </message>
    <message>
        <source>Use the following DNS server addresses</source>
        <translation>Usar os seguintes endereços de servidor DNS</translation>
    </message>
    <message>
        <source>Default gateway</source>
        <translation>Gateway padrão</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>Endereço IP</translation>
    </message>
    <message>
        <source>Obtain an IP address automatically</source>
        <translation>Obter um endereço IP automaticamente</translation>
    </message>
    <message>
        <source>Use the following IP address</source>
        <translation>Usar o seguinte endereço IP</translation>
    </message>
    <message>
        <source>Preferred DNS server</source>
        <translation>Servidor DNS preferencial</translation>
    </message>
    <message>
        <source>Subnet mask</source>
        <translation>Máscara de sub-rede</translation>
    </message>
    <message>
        <source>No available data.</source>
        <translation>Não há dados disponíveis.</translation>
    </message>
    <message>
        <source>No available backup version for the selected restore mode.</source>
        <translation>Não há versão de backup disponível para o modo de restauração selecionado.</translation>
    </message>
    <message>
        <source>No drivers are loaded.</source>
        <translation>Nenhum driver está carregado.</translation>
    </message>
    <message>
        <source>No drivers</source>
        <translation>Nenhum driver</translation>
    </message>
    <message>
        <source>No network connection is available. Check your network settings.</source>
        <translation>Não há conexão de rede disponível. Verifique suas configurações de rede.</translation>
    </message>
    <message>
        <source>You do not have permission to access this task.</source>
        <translation>Você não tem permissão para acessar esta tarefa.</translation>
    </message>
    <message>
        <source>Still having problems? &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/contact&quot;&gt;Contact technical support&lt;/a&gt;.</source>
        <translation>Ainda com problemas? &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/contact&quot;&gt;Entre em contato com o suporte técnico&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>EFI system partition</source>
        <translation>Partição do sistema EFI</translation>
    </message>
    <message>
        <source>Existing</source>
        <translation>Existente</translation>
    </message>
    <message>
        <source>Microsoft reserved partition</source>
        <translation>Partição reservada da Microsoft</translation>
    </message>
    <message>
        <source>Recovery partition</source>
        <translation>Partição de recuperação</translation>
    </message>
    <message>
        <source>To be restored</source>
        <translation>A ser restaurado</translation>
    </message>
    <message>
        <source>Unallocated</source>
        <translation>Não alocado</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconhecido</translation>
    </message>
    <message>
        <source>Total remaining time</source>
        <translation>Tempo restante total</translation>
    </message>
    <message>
        <source>Restored from</source>
        <translation>Restaurado de</translation>
    </message>
    <message>
        <source>Source device</source>
        <translation>Dispositivo de origem</translation>
    </message>
    <message>
        <source>Start time:</source>
        <translation>Hora de início:</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Cancelado</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Restoring... (%1%)</source>
        <translation>Restaurando... (%1%)</translation>
    </message>
    <message>
        <source>Trying to resume...</source>
        <translation>Tentando retomar...</translation>
    </message>
    <message>
        <source>Entire device restore</source>
        <translation>Restauração do dispositivo inteiro</translation>
    </message>
    <message>
        <source>Custom volume restore mode</source>
        <translation>Modo de restauração de volumes personalizada</translation>
    </message>
    <message>
        <source>Restore data volume</source>
        <translation>Restaurar volume de dados</translation>
    </message>
    <message>
        <source>Restore mode</source>
        <translation>Modo de restauração</translation>
    </message>
    <message>
        <source>System volume restore mode</source>
        <translation>Modo de restauração do volume do sistema</translation>
    </message>
    <message>
        <source>Disk mapping of the target device:</source>
        <translation>Mapeamento de discos do dispositivo de destino:</translation>
    </message>
    <message>
        <source>Restoration summary</source>
        <translation>Resumo da restauração</translation>
    </message>
    <message>
        <source>System volume backup</source>
        <translation>Backup do volume do sistema</translation>
    </message>
    <message>
        <source>Restore the system volume of the backed-up device.</source>
        <translation>Restaurar o volume do sistema do dispositivo do backup.</translation>
    </message>
    <message>
        <source>Device name / IP address</source>
        <translation>Nome do dispositivo / endereço IP</translation>
    </message>
    <message>
        <source>Last Backup Time</source>
        <translation>Último backup</translation>
    </message>
    <message>
        <source>Task Name</source>
        <translation>Nome da tarefa</translation>
    </message>
    <message>
        <source>Testing device</source>
        <translation>Dispositivo de teste</translation>
    </message>
    <message>
        <source>Restore other volumes</source>
        <translation>Restaurar outros volumes</translation>
    </message>
    <message>
        <source>Volume Mapping</source>
        <translation>Mapeamento de volumes</translation>
    </message>
    <message>
        <source>Restore system volume</source>
        <translation>Restaurar volume do sistema</translation>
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
        <translation>Link de registro</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Bem-vindo</translation>
    </message>
    <message>
        <source>Physical volumes cannot be selected separately.</source>
        <translation>Os volumes físicos não podem ser selecionados separadamente.</translation>
    </message>
    <message>
        <source>The volume that holds the operating system.</source>
        <translation>O volume que contém o sistema operacional.</translation>
    </message>
    <message>
        <source>The partition that holds the Linux operating system.</source>
        <translation>A partição que contém o sistema operacional Linux.</translation>
    </message>
    <message>
        <source>Space on the disk that no partition uses.</source>
        <translation>Espaço no disco que não é usado por nenhuma partição.</translation>
    </message>
    <message>
        <source>A partition whose type cannot be identified.</source>
        <translation>Uma partição cujo tipo não pode ser identificado.</translation>
    </message>
    <message>
        <source>This backup version is not bootable.</source>
        <translation>Esta versão de backup não é inicializável.</translation>
    </message>
    <message>
        <source>Keep the recovery tool open until the restoration is complete.</source>
        <translation>Mantenha a ferramenta de recuperação aberta até que a restauração seja concluída.</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Observação</translation>
    </message>
    <message>
        <source>Unknown source type</source>
        <translation>Tipo de origem desconhecido</translation>
    </message>
    <message>
        <source>Update boot configuration</source>
        <translation>Atualizar configuração de inicialização</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nome de usuário</translation>
    </message>
    <message>
        <source>View matched disk mapping</source>
        <translation>Ver mapeamento de discos correspondente</translation>
    </message>
    <message>
        <source>Select at least one volume to restore</source>
        <translation>Selecione pelo menos um volume para restaurar</translation>
    </message>
    <message>
        <source>You are not in the recovery media environment. Refer to the &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/recovery-media&quot;&gt;recovery media guide&lt;/a&gt;.</source>
        <translation>Você não está no ambiente da mídia de recuperação. Consulte o &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/recovery-media&quot;&gt;guia da mídia de recuperação&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Select the Corvessa agent.</source>
        <translation>Selecione o agente Corvessa.</translation>
    </message>
    <message>
        <source>Your Mac is running on macOS 12 or below. To back up external devices, you will need to enable Full Disk Access.</source>
        <translation>Seu Mac está executando o macOS 12 ou anterior. Para fazer backup de dispositivos externos, você precisa ativar o Acesso Total ao Disco.</translation>
    </message>
    <message>
        <source>Enable Full Disk Access</source>
        <translation>Ativar o Acesso Total ao Disco</translation>
    </message>
    <message>
        <source>Go to Privacy &amp;amp; Security &amp;gt; &lt;a style=&quot;color:%1; text-decoration:%2;&quot; href=&quot;x-apple.systempreferences:com.apple.preference.security?Privacy_AllFiles&quot; target=&quot;_blank&quot;&gt;Full Disk Access&lt;/a&gt;.</source>
        <translation>Acesse Privacidade e Segurança &amp;gt; &lt;a style=&quot;color:%1; text-decoration:%2;&quot; href=&quot;x-apple.systempreferences:com.apple.preference.security?Privacy_AllFiles&quot; target=&quot;_blank&quot;&gt;Acesso Total ao Disco&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>&lt;span style=&quot;color:%1;&quot;&gt;Note&lt;/span&gt;: Your Mac will shut down during the configuration. We suggest accessing this website using another device.</source>
        <translation>&lt;span style=&quot;color:%1;&quot;&gt;Observação&lt;/span&gt;: seu Mac será desligado durante a configuração. Recomendamos acessar este site usando outro dispositivo.</translation>
    </message>
    <message>
        <source>Shut down this Mac, then press and hold the power button to enter recovery mode. There, you can modify your security policy.</source>
        <translation>Desligue este Mac e mantenha pressionado o botão de ligar para entrar no modo de recuperação. Lá, você poderá modificar sua política de segurança.</translation>
    </message>
    <message>
        <source>Shut Down</source>
        <translation>Desligar</translation>
    </message>
    <message>
        <source>Set a secure token</source>
        <translation>Definir um token seguro</translation>
    </message>
    <message>
        <source>Corvessa agent is not activated</source>
        <translation>O agente Corvessa não está ativado</translation>
    </message>
    <message>
        <source>The restoration has been canceled.</source>
        <translation>A restauração foi cancelada.</translation>
    </message>
    <message>
        <source>Couldn&apos;t retrieve data, possibly because the backed-up version has been deleted or remote storage is unable to connect. Check the network connection or the remote storage status in Infrastructure &gt; Remote Storage.</source>
        <translation>Não foi possível obter os dados, possivelmente porque a versão do backup foi excluída ou não é possível conectar ao armazenamento remoto. Verifique a conexão de rede ou o status do armazenamento remoto em Infraestrutura &gt; Armazenamento remoto.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Edit network settings</source>
        <translation>Editar configurações de rede</translation>
    </message>
    <message>
        <source>General settings</source>
        <translation>Configurações gerais</translation>
    </message>
    <message>
        <source>List drivers</source>
        <translation>Listar drivers</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Entire device backup</source>
        <translation>Backup do dispositivo inteiro</translation>
    </message>
    <message>
        <source>Restore the entire device, including the system and data volumes.</source>
        <translation>Restaurar o dispositivo inteiro, incluindo os volumes do sistema e de dados.</translation>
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
        <translation>Concluir</translation>
    </message>
    <message>
        <source>I know</source>
        <translation>Entendi</translation>
    </message>
    <message>
        <source>Load driver</source>
        <translation>Carregar driver</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avançar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Set Secure Token</source>
        <translation>Definir token seguro</translation>
    </message>
    <message>
        <source>Proceed Anyway</source>
        <translation>Continuar mesmo assim</translation>
    </message>
    <message>
        <source>Choose a driver</source>
        <translation>Escolher um driver</translation>
    </message>
    <message>
        <source>:</source>
        <translation>:</translation>
    </message>
    <message>
        <source>Cancel deletion</source>
        <translation>Cancelar exclusão</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Target device</source>
        <translation>Dispositivo de destino</translation>
    </message>
    <message>
        <source>Customize disk mapping</source>
        <translation>Personalizar mapeamento de discos</translation>
    </message>
    <message>
        <source>Custom volume backup</source>
        <translation>Backup de volumes personalizado</translation>
    </message>
    <message>
        <source>Restore the selected volumes of the backed-up device.</source>
        <translation>Restaurar os volumes selecionados do dispositivo do backup.</translation>
    </message>
    <message>
        <source>Customize mapping</source>
        <translation>Personalizar mapeamento</translation>
    </message>
    <message>
        <source>Copyright © %1 Quorvane Technologies. All rights reserved.</source>
        <translation>Copyright © %1 Quorvane Technologies. Todos os direitos reservados.</translation>
    </message>
    <message>
        <source>Adjust partitions</source>
        <translation>Ajustar partições</translation>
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
        <translation>Tratamento da inicialização</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>Capacidade</translation>
    </message>
    <message>
        <source>Container %1</source>
        <translation>Contêiner %1</translation>
    </message>
    <message>
        <source>Creation time</source>
        <translation>Data de criação</translation>
    </message>
    <message>
        <source>This user has been removed.</source>
        <translation>Este usuário foi removido.</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Dados</translation>
    </message>
    <message>
        <source>Deleting…</source>
        <translation>Excluindo…</translation>
    </message>
    <message>
        <source>Disk</source>
        <translation>Disco</translation>
    </message>
    <message>
        <source>Capacity: %1</source>
        <translation>Capacidade: %1</translation>
    </message>
    <message>
        <source>Disk driver</source>
        <translation>Driver de disco</translation>
    </message>
    <message>
        <source>Disk layout</source>
        <translation>Layout do disco</translation>
    </message>
    <message>
        <source>Partition table: %1</source>
        <translation>Tabela de partição: %1</translation>
    </message>
    <message>
        <source>Display language</source>
        <translation>Idioma de exibição</translation>
    </message>
    <message>
        <source>Download the drivers for your storage controller to a USB drive.</source>
        <translation>Baixe os drivers da sua controladora de armazenamento para uma unidade USB.</translation>
    </message>
    <message>
        <source>Extract the drivers into a folder on the USB drive.</source>
        <translation>Extraia os drivers para uma pasta na unidade USB.</translation>
    </message>
    <message>
        <source>Elapsed time</source>
        <translation>Tempo decorrido</translation>
    </message>
    <message>
        <source>Unable to restore: %1</source>
        <translation>Não foi possível restaurar: %1</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair do aplicativo</translation>
    </message>
    <message>
        <source>File system</source>
        <translation>Sistema de arquivos</translation>
    </message>
    <message>
        <source>Keyboard layout</source>
        <translation>Layout do teclado</translation>
    </message>
    <message>
        <source>Start the recovery tool from the recovery media.</source>
        <translation>Inicie a ferramenta de recuperação a partir da mídia de recuperação.</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>Logical partition</source>
        <translation>Partição lógica</translation>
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
        <translation>Mover para o contêiner %1</translation>
    </message>
    <message>
        <source>Network adapter</source>
        <translation>Adaptador de rede</translation>
    </message>
    <message>
        <source>Partition table: %1, Capacity: %2</source>
        <translation>Tabela de partição: %1, Capacidade: %2</translation>
    </message>
    <message>
        <source>Primary partition</source>
        <translation>Partição primária</translation>
    </message>
    <message>
        <source>Physical volume</source>
        <translation>Volume físico</translation>
    </message>
    <message>
        <source>A driver is missing.</source>
        <translation>Um driver está ausente.</translation>
    </message>
    <message>
        <source>The hardware is not supported.</source>
        <translation>O hardware não é compatível.</translation>
    </message>
    <message>
        <source>A setting is incorrect.</source>
        <translation>Uma configuração está incorreta.</translation>
    </message>
    <message>
        <source>Recovery volume</source>
        <translation>Volume de recuperação</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>System volume</source>
        <translation>Volume do sistema</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Fuso horário</translation>
    </message>
    <message>
        <source>Cannot access the local disk on this Mac. Try again or contact Quorvane Technical Support for assistance.</source>
        <translation>Não é possível acessar o disco local deste Mac. Tente novamente ou entre em contato com o Suporte Técnico da Quorvane para obter ajuda.</translation>
    </message>
    <message>
        <source>The recovery tool stopped unexpectedly.</source>
        <translation>A ferramenta de recuperação parou inesperadamente.</translation>
    </message>
    <message>
        <source>The current user is unavailable. Sign out and sign in again.</source>
        <translation>O usuário atual não está disponível. Saia e entre novamente.</translation>
    </message>
    <message>
        <source>This volume cannot be deleted because it is currently being used by Dunhollow for Business.</source>
        <translation>Este volume não pode ser excluído porque está sendo usado pelo Dunhollow for Business.</translation>
    </message>
    <message>
        <source>Cannot move the system volume to another container. If the system volume is selected for restoration, it will be replaced.</source>
        <translation>Não é possível mover o volume do sistema para outro contêiner. Se o volume do sistema for selecionado para restauração, ele será substituído.</translation>
    </message>
    <message>
        <source>Sending the diagnostic files...</source>
        <translation>Enviando os arquivos de diagnóstico...</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>Rastreamento</translation>
    </message>
    <message>
        <source>Preparing to restore system volume. This may take several minutes to an hour. Do not close the recovery tool.</source>
        <translation>Preparando a restauração do volume do sistema. Isso pode levar de alguns minutos a uma hora. Não feche a ferramenta de recuperação.</translation>
    </message>
    <message>
        <source>Cannot perform recovery from an Apple silicon system backup to an Intel-based computer due to a system compatibility issue. Deselect the system volume option and recover non-system data.</source>
        <translation>Não é possível recuperar um backup de um sistema com Apple Silicon em um computador com processador Intel devido a um problema de compatibilidade. Desmarque a opção de volume do sistema e recupere os dados que não são do sistema.</translation>
    </message>
    <message>
        <source>Cannot perform restorations from a newer system backup to an older system. Deselect the system volume option and restore non-system data.</source>
        <translation>Não é possível restaurar um backup de um sistema mais recente em um sistema mais antigo. Desmarque a opção de volume do sistema e restaure os dados que não são do sistema.</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Excluído</translation>
    </message>
    <message>
        <source>External Disk</source>
        <translation>Disco externo</translation>
    </message>
    <message>
        <source>Select Source Data</source>
        <translation>Selecionar dados de origem</translation>
    </message>
    <message>
        <source>To be deleted</source>
        <translation>A ser excluído</translation>
    </message>
    <message>
        <source>Existing volume</source>
        <translation>Volume existente</translation>
    </message>
    <message>
        <source>Cannot transfer the following files (%1). Refer to the restoration tutorial and copy the files before proceeding.</source>
        <translation>Não é possível transferir os seguintes arquivos (%1). Consulte o tutorial de restauração e copie os arquivos antes de continuar.</translation>
    </message>
    <message>
        <source>Not Enough Space</source>
        <translation>Espaço insuficiente</translation>
    </message>
    <message>
        <source>Go to &lt;a style=&quot;color:%1; text-decoration:%2;&quot; href=&quot;x-apple.systempreferences:com.apple.preference.security?General&quot;&gt;Privacy &amp;amp; Security&lt;/a&gt;.</source>
        <translation>Acesse &lt;a style=&quot;color:%1; text-decoration:%2;&quot; href=&quot;x-apple.systempreferences:com.apple.preference.security?General&quot;&gt;Privacidade e Segurança&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Container %1 (%2/%3)</source>
        <translation>Contêiner %1 (%2/%3)</translation>
    </message>
    <message>
        <source>Enable the Corvessa agent.</source>
        <translation>Ative o agente Corvessa.</translation>
    </message>
    <message>
        <source>To perform block-level incremental backups, the Corvessa agent uses Apple Software Restore (asr) technology to take and compare snapshots for Apple File System (APFS). Follow these steps to enable Full Disk Access for the agent.</source>
        <translation>Para realizar backups incrementais em nível de bloco, o agente Corvessa usa a tecnologia Apple Software Restore (asr) para criar e comparar snapshots do Apple File System (APFS). Siga estas etapas para ativar o Acesso Total ao Disco para o agente.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>Secure token</source>
        <translation>Token seguro</translation>
    </message>
    <message>
        <source>Enter the password of an administrator account to set a secure token.</source>
        <translation>Digite a senha de uma conta de administrador para definir um token seguro.</translation>
    </message>
    <message>
        <source>Incorrect password. Try again.</source>
        <translation>Senha incorreta. Tente novamente.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>This account is not an administrator account.</source>
        <translation>Esta conta não é uma conta de administrador.</translation>
    </message>
    <message>
        <source>Allow kernel extensions</source>
        <translation>Permitir extensões de kernel</translation>
    </message>
    <message>
        <source>Kernel extensions create virtual disks to save snapshots during backups. Follow these steps to enable them for the Corvessa agent.</source>
        <translation>As extensões de kernel criam discos virtuais para salvar snapshots durante os backups. Siga estas etapas para ativá-las para o agente Corvessa.</translation>
    </message>
    <message>
        <source>Click the &lt;img style=&apos;vertical-align:bottom&apos; src=&apos;%1&apos; height=&apos;%2&apos;/&gt; lock icon to unlock the preference pane.</source>
        <translation>Clique no ícone de cadeado &lt;img style=&apos;vertical-align:bottom&apos; src=&apos;%1&apos; height=&apos;%2&apos;/&gt; para desbloquear o painel de preferências.</translation>
    </message>
    <message>
        <source>Sign in with your browser</source>
        <translation>Entrar com o navegador</translation>
    </message>
    <message>
        <source>After allowing the extension, restart your Mac and the agent.</source>
        <translation>Depois de permitir a extensão, reinicie o Mac e o agente.</translation>
    </message>
    <message>
        <source>Cancel Anyway</source>
        <translation>Cancelar mesmo assim</translation>
    </message>
    <message>
        <source>Restore Now</source>
        <translation>Restaurar agora</translation>
    </message>
    <message>
        <source>Follow these steps:</source>
        <translation>Siga estas etapas:</translation>
    </message>
    <message>
        <source>Click &lt;b&gt;Restore Now&lt;/b&gt; to start Apple Migration Assistant. All other apps will be closed.</source>
        <translation>Clique em &lt;b&gt;Restaurar agora&lt;/b&gt; para abrir o Assistente de Migração da Apple. Todos os outros apps serão fechados.</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Verificar</translation>
    </message>
    <message>
        <source>The service cannot be activated. Reboot your device and try again. If the problem persists, contact &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/support&quot;&gt;Quorvane Technical Support&lt;/a&gt;.</source>
        <translation>Não é possível ativar o serviço. Reinicie o dispositivo e tente novamente. Se o problema persistir, entre em contato com o &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/support&quot;&gt;Suporte Técnico da Quorvane&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>In the next step, your Mac will close all apps and start Apple Migration Assistant to restore system settings. Make sure you open &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/migration-assistant&quot;&gt;Apple Migration Assistant&lt;/a&gt; on this Mac at least once before.</source>
        <translation>Na próxima etapa, seu Mac fechará todos os apps e abrirá o Assistente de Migração da Apple para restaurar as configurações do sistema. Certifique-se de já ter aberto o &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/migration-assistant&quot;&gt;Assistente de Migração da Apple&lt;/a&gt; neste Mac pelo menos uma vez.</translation>
    </message>
    <message>
        <source>Restore later with Apple Migration Assistant.</source>
        <translation>Restaurar mais tarde com o Assistente de Migração da Apple.</translation>
    </message>
    <message>
        <source>Cannot read the macOS version of this Mac, so the permissions the recovery tool needs cannot be checked. Contact &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/support&quot;&gt;Quorvane Technical Support&lt;/a&gt; for assistance.</source>
        <translation>Não é possível ler a versão do macOS deste Mac, por isso as permissões necessárias à ferramenta de recuperação não podem ser verificadas. Entre em contato com o &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/support&quot;&gt;Suporte Técnico da Quorvane&lt;/a&gt; para obter ajuda.</translation>
    </message>
</context>
</TS>
