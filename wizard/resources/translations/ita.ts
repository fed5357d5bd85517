<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>global</name>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>You don&apos;t have restore privileges. Contact the system administrator for assistance.</source>
        <translation>Non disponi dei privilegi di ripristino. Contatta l&apos;amministratore di sistema per ricevere assistenza.</translation>
    </message>
    <message>
        <source>Open Command Prompt</source>
        <translation>Apri il prompt dei comandi</translation>
    </message>
    <message>
        <source>The user service is offline. Try again later.</source>
        <translation>Il servizio utente è offline. Riprova più tardi.</translation>
    </message>
    <message>
        <source>Shut down</source>
        <translation>Spegni</translation>
    </message>
    <message>
        <source>Device %1 is currently used by RAID %2. Remove the RAID settings and try again.</source>
        <translation>Il dispositivo %1 è attualmente utilizzato dal RAID %2. Rimuovi le impostazioni RAID e riprova.</translation>
    </message>
    <message>
        <source>Cannot add the restoration task because the resource is locked by another task.</source>
        <translation>Impossibile aggiungere l&apos;attività di ripristino perché la risorsa è bloccata da un&apos;altra attività.</translation>
    </message>
    <message>
        <source>Restoring this version will take longer since it has been tiered to remote storage.</source>
        <translation>Il ripristino di questa versione richiederà più tempo perché è stata spostata su uno storage remoto.</translation>
    </message>
    <message>
        <source>Recovery Tool</source>
        <translation>Recovery Tool</translation>
    </message>
    <message>
        <source>This username does not exist.</source>
        <translation>Questo nome utente non esiste.</translation>
    </message>
    <message>
        <source>Need help? Visit the &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/help&quot;&gt;online help&lt;/a&gt;.</source>
        <translation>Serve aiuto? Consulta la &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/help&quot;&gt;guida online&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Select restore mode</source>
        <translation>Seleziona la modalità di ripristino</translation>
    </message>
    <message>
        <source>Restore volumes</source>
        <translation>Ripristina volumi</translation>
    </message>
    <message>
        <source>System volume restore</source>
        <translation>Ripristino del volume di sistema</translation>
    </message>
    <message>
        <source>Used space on target device:</source>
        <translation>Spazio utilizzato sul dispositivo di destinazione:</translation>
    </message>
    <message>
        <source>Restores the boot configuration so that the device can start from the restored system volume.</source>
        <translation>Ripristina la configurazione di avvio in modo che il dispositivo possa avviarsi dal volume di sistema ripristinato.</translation>
    </message>
    <message>
        <source>Restores the GRUB boot configuration so that the device can start from the restored system volume.</source>
        <translation>Ripristina la configurazione di avvio GRUB in modo che il dispositivo possa avviarsi dal volume di sistema ripristinato.</translation>
    </message>
    <message>
        <source>There are no backup versions available on this device.</source>
        <translation>Non sono disponibili versioni di backup su questo dispositivo.</translation>
    </message>
    <message>
        <source>The boot configuration cannot be updated for this Linux system.</source>
        <translation>Impossibile aggiornare la configurazione di avvio per questo sistema Linux.</translation>
    </message>
    <message>
        <source>Volumes on the target device.</source>
        <translation>Volumi sul dispositivo di destinazione.</translation>
    </message>
    <message>
        <source>The Corvessa Recovery Tool helps you restore your backed up documents, apps, user accounts, and settings using Apple Migration Assistant. Before you start, read &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/before-you-start&quot;&gt;Before You Start&lt;/a&gt;.</source>
        <translation>Corvessa Recovery Tool ti aiuta a ripristinare documenti, app, account utente e impostazioni di cui hai eseguito il backup utilizzando Assistente Migrazione di Apple. Prima di iniziare, leggi &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/before-you-start&quot;&gt;Prima di iniziare&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>The system does not contain the GRUB for this platform. Refer to &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/grub&quot;&gt;this article&lt;/a&gt; for more information.</source>
        <translation>Il sistema non contiene GRUB per questa piattaforma. Per ulteriori informazioni, consulta &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/grub&quot;&gt;questo articolo&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>The restoration encountered errors. Send the restoration log to technical support for assistance. For more information, refer to &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/send-logs&quot;&gt;this article&lt;/a&gt;.</source>
        <translation>Si sono verificati errori durante il ripristino. Invia il registro di ripristino al supporto tecnico per ricevere assistenza. Per ulteriori informazioni, consulta &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/send-logs&quot;&gt;questo articolo&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Elemento</translation>
    </message>
    <message>
        <source>The SSL certificate of the server is not reliable. We suggest using a legitimate certificate, such as the &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/ssl-certificate&quot;&gt;Let&apos;s Encrypt certificate&lt;/a&gt;.</source>
        <translation>Il certificato SSL del server non è affidabile. Ti consigliamo di utilizzare un certificato valido, come il &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/ssl-certificate&quot;&gt;certificato Let&apos;s Encrypt&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>There are not enough disks. You must have at least %1 disks.</source>
        <translation>I dischi non sono sufficienti. Sono necessari almeno %1 dischi.</translation>
    </message>
    <message>
        <source>Cannot write the disk. Replace the disk and try again.</source>
        <translation>Impossibile scrivere sul disco. Sostituisci il disco e riprova.</translation>
    </message>
    <message>
        <source>Incorrect password.</source>
        <translation>Password errata.</translation>
    </message>
    <message>
        <source>The SSL certificate of the server is not reliable. We suggest using a legitimate certificate, such as the Let&apos;s Encrypt certificate (https://help.quorvane.com/corvessa/recovery/ssl-certificate).</source>
        <translation>Il certificato SSL del server non è affidabile. Ti consigliamo di utilizzare un certificato valido, come il certificato Let&apos;s Encrypt (https://help.quorvane.com/corvessa/recovery/ssl-certificate).</translation>
    </message>
    <message>
        <source>Incorrect username or password.</source>
        <translation>Nome utente o password errati.</translation>
    </message>
    <message>
        <source>The restored system uses an MBR partition table and may not boot on this device. For more information, refer to (https://help.quorvane.com/corvessa/recovery/mbr-boot).</source>
        <translation>Il sistema ripristinato utilizza una tabella delle partizioni MBR e potrebbe non avviarsi su questo dispositivo. Per ulteriori informazioni, consulta (https://help.quorvane.com/corvessa/recovery/mbr-boot).</translation>
    </message>
    <message>
        <source>Privacy Statement</source>
        <translation>Informativa sulla privacy</translation>
    </message>
    <message>
        <source>Internal Disk</source>
        <translation>Disco interno</translation>
    </message>
    <message>
        <source>Follow &lt;a style=&quot;color:%1; text-decoration:%2;&quot; href=&quot;https://help.quorvane.com/corvessa/recovery/security-policy&quot;&gt;these instructions&lt;/a&gt; to allow kernel extensions.</source>
        <translation>Segui &lt;a style=&quot;color:%1; text-decoration:%2;&quot; href=&quot;https://help.quorvane.com/corvessa/recovery/security-policy&quot;&gt;queste istruzioni&lt;/a&gt; per consentire le estensioni del kernel.</translation>
    </message>
    <message>
        <source>Load the storage drivers this Linux device needs to detect its disks.</source>
        <translation>Carica i driver di archiviazione necessari a questo dispositivo Linux per rilevare i suoi dischi.</translation>
    </message>
    <message>
        <source>Loaded drivers</source>
        <translation>Driver caricati</translation>
    </message>
    <message>
        <source>I understand that if I cancel the restoration process now, I cannot return my device to its pre-restoration state.</source>
        <translation>Sono consapevole che, se annullo ora il processo di ripristino, non potrò riportare il dispositivo allo stato precedente al ripristino.</translation>
    </message>
    <message>
        <source>I understand that if I cancel the restoration process now, I cannot return my Mac to its pre-restoration state.</source>
        <translation>Sono consapevole che, se annullo ora il processo di ripristino, non potrò riportare il Mac allo stato precedente al ripristino.</translation>
    </message>
    <message>
        <source>Are you sure you want to shut down this device?</source>
        <translation>Vuoi davvero spegnere questo dispositivo?</translation>
    </message>
    <message>
        <source>Retrieving device registration information...</source>
        <translation>Recupero delle informazioni di registrazione del dispositivo in corso...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Check complete.&lt;/b&gt; All permissions are in place.</source>
        <translation>&lt;b&gt;Controllo completato.&lt;/b&gt; Tutte le autorizzazioni sono state concesse.</translation>
    </message>
    <message>
        <source>Your disk space is low. Make sure there is enough space on your Mac to perform the restoration. Refer to &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/disk-space&quot;&gt;this article&lt;/a&gt; for more information.</source>
        <translation>Lo spazio su disco è insufficiente. Assicurati che sul Mac ci sia spazio sufficiente per eseguire il ripristino. Per ulteriori informazioni, consulta &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/disk-space&quot;&gt;questo articolo&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>An SSL error occurred while connecting to the server.</source>
        <translation>Si è verificato un errore SSL durante la connessione al server.</translation>
    </message>
    <message>
        <source>A secure token is required to restore the system volume on this Mac.</source>
        <translation>Per ripristinare il volume di sistema su questo Mac è necessario un token sicuro.</translation>
    </message>
    <message>
        <source>The restoration is complete, but the Boot Configuration Data update was unsuccessful.</source>
        <translation>Il ripristino è completato, ma l&apos;aggiornamento dei dati di configurazione di avvio non è riuscito.</translation>
    </message>
    <message>
        <source>Your server needs to be updated. Go to KRT &gt; Infrastructure or contact the administrator for assistance.</source>
        <translation>Il server deve essere aggiornato. Vai a KRT &gt; Infrastruttura o contatta l&apos;amministratore per ricevere assistenza.</translation>
    </message>
    <message>
        <source>The server&apos;s host name does not match its SSL certificate.</source>
        <translation>Il nome host del server non corrisponde al suo certificato SSL.</translation>
    </message>
    <message>
        <source>Unable to connect</source>
        <translation>Impossibile connettersi</translation>
    </message>
    <message>
        <source>Updating the initial RAM file system...</source>
        <translation>Aggiornamento del file system RAM iniziale in corso...</translation>
    </message>
    <message>
        <source>Version creation time</source>
        <translation>Data di creazione della versione</translation>
    </message>
    <message>
        <source>Volume group</source>
        <translation>Gruppo di volumi</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <translation>In attesa...</translation>
    </message>
    <message>
        <source>We&apos;ve opened a new browser tab for you to sign in. Then, we will guide you to the next step.</source>
        <translation>Abbiamo aperto una nuova scheda del browser per consentirti di accedere. Poi ti guideremo al passaggio successivo.</translation>
    </message>
    <message>
        <source>Select the source workload</source>
        <translation>Seleziona il carico di lavoro di origine</translation>
    </message>
    <message>
        <source>The user account has been deactivated. Contact your system administrator for further assistance, and try again after rebooting your device.</source>
        <translation>L&apos;account utente è stato disattivato. Contatta l&apos;amministratore di sistema per ricevere assistenza e riprova dopo aver riavviato il dispositivo.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Authentication timed out.&lt;/b&gt; Sign in again to continue.</source>
        <translation>&lt;b&gt;Autenticazione scaduta.&lt;/b&gt; Accedi di nuovo per continuare.</translation>
    </message>
    <message>
        <source>Cannot open the backup image.</source>
        <translation>Impossibile aprire l&apos;immagine di backup.</translation>
    </message>
    <message>
        <source>There is no available space on your disks to create EFI partitions. Make sure there is at least 100 MB on the local disk, and restore your device again.</source>
        <translation>Sui dischi non c&apos;è spazio disponibile per creare partizioni EFI. Assicurati che sul disco locale ci siano almeno 100 MB liberi, quindi ripristina di nuovo il dispositivo.</translation>
    </message>
    <message>
        <source>Cannot find disk %1.</source>
        <translation>Impossibile trovare il disco %1.</translation>
    </message>
    <message>
        <source>Cannot connect to the server. Check your Internet connection and try again.</source>
        <translation>Impossibile connettersi al server. Controlla la connessione a Internet e riprova.</translation>
    </message>
    <message>
        <source>This IP address is not allowed to connect to the server.</source>
        <translation>Questo indirizzo IP non è autorizzato a connettersi al server.</translation>
    </message>
    <message>
        <source>The custom volume mapping is invalid.</source>
        <translation>La mappatura personalizzata dei volumi non è valida.</translation>
    </message>
    <message>
        <source>Insufficient number of disks. You must have at least %1 disks and %2 bytes for the sector size.</source>
        <translation>Numero di dischi insufficiente. Sono necessari almeno %1 dischi con una dimensione del settore di %2 byte.</translation>
    </message>
    <message>
        <source>Cannot restore Disk %1 due to insufficient storage space (required space: %2). Replace the disk or install drivers, and try again.</source>
        <translation>Impossibile ripristinare il disco %1 a causa di spazio di archiviazione insufficiente (spazio richiesto: %2). Sostituisci il disco o installa i driver e riprova.</translation>
    </message>
    <message>
        <source>Cannot restore Disk %1 due to insufficient storage space (required space: %2, sector size: %3). Replace the disk or install drivers, and try again.</source>
        <translation>Impossibile ripristinare il disco %1 a causa di spazio di archiviazione insufficiente (spazio richiesto: %2, dimensione del settore: %3). Sostituisci il disco o installa i driver e riprova.</translation>
    </message>
    <message>
        <source>An unknown internal error occurred.</source>
        <translation>Si è verificato un errore interno sconosciuto.</translation>
    </message>
    <message>
        <source>Invalid one-time password.</source>
        <translation>Password monouso non valida.</translation>
    </message>
    <message>
        <source>Cannot read the disk. Replace the disk and try again.</source>
        <translation>Impossibile leggere il disco. Sostituisci il disco e riprova.</translation>
    </message>
    <message>
        <source>You have reached the maximum number of attempts. Try again later.</source>
        <translation>Hai raggiunto il numero massimo di tentativi. Riprova più tardi.</translation>
    </message>
    <message>
        <source>No target database was found.</source>
        <translation>Nessun database di destinazione trovato.</translation>
    </message>
    <message>
        <source>Cannot create the restoration task.</source>
        <translation>Impossibile creare l&apos;attività di ripristino.</translation>
    </message>
    <message>
        <source>The restoration task is unavailable because it has been completed, canceled, or has encountered errors.</source>
        <translation>L&apos;attività di ripristino non è disponibile perché è stata completata, annullata o ha riscontrato errori.</translation>
    </message>
    <message>
        <source>Your restoration service is still preparing. Try again later.</source>
        <translation>Il servizio di ripristino è ancora in preparazione. Riprova più tardi.</translation>
    </message>
    <message>
        <source>The SSL certificate of the server has changed.</source>
        <translation>Il certificato SSL del server è cambiato.</translation>
    </message>
    <message>
        <source>SSL certificate verification failed.</source>
        <translation>Verifica del certificato SSL non riuscita.</translation>
    </message>
    <message>
        <source>A system error occurred.</source>
        <translation>Si è verificato un errore di sistema.</translation>
    </message>
    <message>
        <source>There is not enough space on the server.</source>
        <translation>Spazio insufficiente sul server.</translation>
    </message>
    <message>
        <source>A user error occurred.</source>
        <translation>Si è verificato un errore utente.</translation>
    </message>
    <message>
        <source>This user account is disabled.</source>
        <translation>Questo account utente è disattivato.</translation>
    </message>
    <message>
        <source>This user account has expired.</source>
        <translation>Questo account utente è scaduto.</translation>
    </message>
    <message>
        <source>The user token is missing. Sign in again.</source>
        <translation>Token utente mancante. Accedi di nuovo.</translation>
    </message>
    <message>
        <source>The username has been changed. Sign in again.</source>
        <translation>Il nome utente è stato modificato. Accedi di nuovo.</translation>
    </message>
    <message>
        <source>The server version is too low.</source>
        <translation>La versione del server è troppo vecchia.</translation>
    </message>
    <message>
        <source>Cannot set up the LVM because there are missing disks (%1). Make sure you have the correct number of LVM physical volumes, reboot the device, and try again.</source>
        <translation>Impossibile configurare LVM perché mancano alcuni dischi (%1). Assicurati di avere il numero corretto di volumi fisici LVM, riavvia il dispositivo e riprova.</translation>
    </message>
    <message>
        <source>There is not enough space to extend the partition.</source>
        <translation>Spazio insufficiente per estendere la partizione.</translation>
    </message>
    <message>
        <source>The custom partition mapping is invalid.</source>
        <translation>La mappatura personalizzata delle partizioni non è valida.</translation>
    </message>
    <message>
        <source>An MBR disk cannot hold partitions larger than 2 TB.</source>
        <translation>Un disco MBR non può contenere partizioni più grandi di 2 TB.</translation>
    </message>
    <message>
        <source>The selected volumes cannot be automatically mapped because there is not enough space on the target device. Click &lt;b&gt;OK&lt;/b&gt; to customize disk mapping or click &lt;b&gt;Cancel&lt;/b&gt; to deselect this volume.</source>
        <translation>Impossibile mappare automaticamente i volumi selezionati perché lo spazio sul dispositivo di destinazione è insufficiente. Fai clic su &lt;b&gt;OK&lt;/b&gt; per personalizzare la mappatura dei dischi o su &lt;b&gt;Annulla&lt;/b&gt; per deselezionare questo volume.</translation>
    </message>
    <message>
        <source>An MBR disk can hold at most four primary partitions.</source>
        <translation>Un disco MBR può contenere al massimo quattro partizioni primarie.</translation>
    </message>
    <message>
        <source>The system drive cannot be placed in an extended partition.</source>
        <translation>L&apos;unità di sistema non può essere inserita in una partizione estesa.</translation>
    </message>
    <message>
        <source>Partitions cannot be mapped to a disk with a different sector size.</source>
        <translation>Le partizioni non possono essere mappate su un disco con una dimensione del settore diversa.</translation>
    </message>
    <message>
        <source>The system drive cannot be restored to a storage space.</source>
        <translation>L&apos;unità di sistema non può essere ripristinata in uno spazio di archiviazione.</translation>
    </message>
    <message>
        <source>Finish time:</source>
        <translation>Ora di fine:</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Elementi</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>Nessun dato</translation>
    </message>
    <message>
        <source>This option does not apply to the system volume. If the system volume is selected for restoration, it will be replaced.</source>
        <translation>Questa opzione non si applica al volume di sistema. Se il volume di sistema è selezionato per il ripristino, verrà sostituito.</translation>
    </message>
    <message>
        <source>Network settings</source>
        <translation>Impostazioni di rete</translation>
    </message>
    <message>
        <source>Enter an IP address</source>
        <translation>Inserisci un indirizzo IP</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>Termini di servizio</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>Select a version</source>
        <translation>Seleziona una versione</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the restoration of this device?</source>
        <translation>Vuoi davvero annullare il ripristino di questo dispositivo?</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the restoration?</source>
        <translation>Vuoi davvero annullare il ripristino?</translation>
    </message>
    <message>
        <source>Are you sure you want to restart this device?</source>
        <translation>Vuoi davvero riavviare questo dispositivo?</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Connessione in corso...</translation>
    </message>
    <message>
        <source>Installing drivers...</source>
        <translation>Installazione dei driver in corso...</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Caricamento in corso...</translation>
    </message>
    <message>
        <source>Locking settings...</source>
        <translation>Blocco delle impostazioni in corso...</translation>
    </message>
    <message>
        <source>Not enough container space</source>
        <translation>Spazio insufficiente nel contenitore</translation>
    </message>
    <message>
        <source>The restoration was canceled.</source>
        <translation>Il ripristino è stato annullato.</translation>
    </message>
    <message>
        <source>The device was successfully restored.</source>
        <translation>Il dispositivo è stato ripristinato correttamente.</translation>
    </message>
    <message>
        <source>Retrieving previous versions...</source>
        <translation>Recupero delle versioni precedenti in corso...</translation>
    </message>
    <message>
        <source>Retrieving task version information…</source>
        <translation>Recupero delle informazioni sulla versione dell&apos;attività in corso…</translation>
    </message>
    <message>
        <source>The certificate is for %2, not %1. Enter %2 instead of the IP address.</source>
        <translation>Il certificato è per %2, non per %1. Inserisci %2 al posto dell&apos;indirizzo IP.</translation>
    </message>
    <message>
        <source>Existing data on the target volumes will be overwritten.</source>
        <translation>I dati esistenti sui volumi di destinazione verranno sovrascritti.</translation>
    </message>
    <message>
        <source>Are you sure you want to restore this device?</source>
        <translation>Vuoi davvero ripristinare questo dispositivo?</translation>
    </message>
    <message>
        <source>Are you sure you want to restore?</source>
        <translation>Vuoi davvero eseguire il ripristino?</translation>
    </message>
    <message>
        <source>This backup version can only be restored via the Dunhollow for Business Recovery Wizard.</source>
        <translation>Questa versione di backup può essere ripristinata solo tramite Dunhollow for Business Recovery Wizard.</translation>
    </message>
    <message>
        <source>Kernel extension currently in use. Make sure there are no ongoing backups or restores and try again.</source>
        <translation>Estensione del kernel attualmente in uso. Assicurati che non siano in corso backup o ripristini e riprova.</translation>
    </message>
    <message>
        <source>Device not found.</source>
        <translation>Dispositivo non trovato.</translation>
    </message>
    <message>
        <source>The remote storage catalog has been reassigned to another backup server.</source>
        <translation>Il catalogo dello storage remoto è stato riassegnato a un altro server di backup.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Choose a local container for each backed-up volume. &lt;b&gt;Existing volumes&lt;/b&gt; on the target can be replaced or kept.</source>
        <translation>Scegli un contenitore locale per ogni volume sottoposto a backup. I &lt;b&gt;volumi esistenti&lt;/b&gt; sulla destinazione possono essere sostituiti o mantenuti.</translation>
    </message>
    <message>
        <source>Account:</source>
        <translation>Account:</translation>
    </message>
    <message>
        <source>Restoration canceled at %1</source>
        <translation>Ripristino annullato alle %1</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>IP address:</source>
        <translation>Indirizzo IP:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Restore status</source>
        <translation>Stato del ripristino</translation>
    </message>
    <message>
        <source>Couldn&apos;t connect to the server. Make sure the information is correct and your Internet connection is stable.</source>
        <translation>Impossibile connettersi al server. Assicurati che le informazioni siano corrette e che la connessione a Internet sia stabile.</translation>
    </message>
    <message>
        <source>Cancel restoration</source>
        <translation>Annulla ripristino</translation>
    </message>
    <message>
        <source>Restoration complete</source>
        <translation>Ripristino completato</translation>
    </message>
    <message>
        <source>Unknown partition</source>
        <translation>Partizione sconosciuta</translation>
    </message>
    <message>
        <source>The certificate of this server has changed since your last connection.</source>
        <translation>Il certificato di questo server è cambiato dall&apos;ultima connessione.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Load drivers&lt;/b&gt;&lt;br&gt;Select the folder that holds the drivers for your storage controller.</source>
        <translation>&lt;b&gt;Carica driver&lt;/b&gt;&lt;br&gt;Seleziona la cartella che contiene i driver del controller di archiviazione.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Drivers&lt;/b&gt;&lt;br&gt;The drivers below are loaded on this device.</source>
        <translation>&lt;b&gt;Driver&lt;/b&gt;&lt;br&gt;I driver seguenti sono caricati su questo dispositivo.</translation>
    </message>
    <message>
        <source>Corvessa Cloud</source>
        <translation>Corvessa Cloud</translation>
    </message>
    <message>
        <source>To be restored partition</source>
        <translation>Partizione da ripristinare</translation>
    </message>
    <message>
        <source>&lt;span style=&quot;color:%1;&quot;&gt;Note&lt;/span&gt;: Refer to &lt;a style=&quot;color:%2; text-decoration:%3;&quot; href=&quot;https://help.quorvane.com/corvessa/recovery/install-agent-mac&quot;&gt;Install agents on Mac&lt;/a&gt; for more information.</source>
        <translation>&lt;span style=&quot;color:%1;&quot;&gt;Nota&lt;/span&gt;: per ulteriori informazioni, consulta &lt;a style=&quot;color:%2; text-decoration:%3;&quot; href=&quot;https://help.quorvane.com/corvessa/recovery/install-agent-mac&quot;&gt;Installare gli agenti su Mac&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>There is no available space on your disks to create a BIOS boot partition.</source>
        <translation>Sui dischi non c&apos;è spazio disponibile per creare una partizione di avvio BIOS.</translation>
    </message>
    <message>
        <source>Create a new volume if the volume already exists on the restore destination</source>
        <translation>Crea un nuovo volume se il volume esiste già nella destinazione del ripristino</translation>
    </message>
    <message>
        <source>BIOS boot partition</source>
        <translation>Partizione di avvio BIOS</translation>
    </message>
    <message>
        <source>archived</source>
        <translation>archiviato</translation>
    </message>
    <message>
        <source>Custom volume restore</source>
        <translation>Ripristino personalizzato dei volumi</translation>
    </message>
    <message>
        <source>Are you sure you want to start the restoration?</source>
        <translation>Vuoi davvero avviare il ripristino?</translation>
    </message>
    <message>
        <source>This backup version cannot be restored.</source>
        <translation>Impossibile ripristinare questa versione di backup.</translation>
    </message>
    <message>
        <source>Error on server [%1]: %2</source>
        <translation>Errore sul server [%1]: %2</translation>
    </message>
    <message>
        <source>Cannot connect to the management server. Make sure the address is correct and try again.</source>
        <translation>Impossibile connettersi al server di gestione. Assicurati che l&apos;indirizzo sia corretto e riprova.</translation>
    </message>
    <message>
        <source>Cannot connect to the backup server (%1). Make sure the information is correct and try again.</source>
        <translation>Impossibile connettersi al server di backup (%1). Assicurati che le informazioni siano corrette e riprova.</translation>
    </message>
    <message>
        <source>This backup server is under management. Sign in to the management server to connect.</source>
        <translation>Questo server di backup è gestito centralmente. Accedi al server di gestione per connetterti.</translation>
    </message>
    <message>
        <source>Restore from</source>
        <translation>Ripristina da</translation>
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
        <translation>Amazon S3 regione Cina</translation>
    </message>
    <message>
        <source>Certificate expired.</source>
        <translation>Certificato scaduto.</translation>
    </message>
    <message>
        <source>Couldn&apos;t connect to the backup server.</source>
        <translation>Impossibile connettersi al server di backup.</translation>
    </message>
    <message>
        <source>Invalid backup version format.</source>
        <translation>Formato della versione di backup non valido.</translation>
    </message>
    <message>
        <source>Metadata is missing from this backup version.</source>
        <translation>In questa versione di backup mancano i metadati.</translation>
    </message>
    <message>
        <source>Your Corvessa Recovery Tool needs to be updated to restore this backup version.</source>
        <translation>Per ripristinare questa versione di backup è necessario aggiornare Corvessa Recovery Tool.</translation>
    </message>
    <message>
        <source>Retrieve the backup information from your Nimbra cloud service.</source>
        <translation>Recupera le informazioni di backup dal servizio cloud Nimbra.</translation>
    </message>
    <message>
        <source>Device successfully restored at %1</source>
        <translation>Dispositivo ripristinato correttamente alle %1</translation>
    </message>
    <message>
        <source>Source device name</source>
        <translation>Nome del dispositivo di origine</translation>
    </message>
    <message>
        <source>Incorrect account or password. Make sure the information is correct and try again.</source>
        <translation>Account o password errati. Assicurati che le informazioni siano corrette e riprova.</translation>
    </message>
    <message>
        <source>Existing partition</source>
        <translation>Partizione esistente</translation>
    </message>
    <message>
        <source>Unallocated space</source>
        <translation>Spazio non allocato</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Container Disk%1</source>
        <translation>Contenitore Disk%1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Set a secure token&lt;/b&gt; for this account so that the system volume can be restored.</source>
        <translation>&lt;b&gt;Imposta un token sicuro&lt;/b&gt; per questo account per poter ripristinare il volume di sistema.</translation>
    </message>
    <message>
        <source>Retrieve the backup information from your Quorvane Corvessa appliance.</source>
        <translation>Recupera le informazioni di backup dall&apos;appliance Quorvane Corvessa.</translation>
    </message>
    <message>
        <source>Sign in to Corvessa Manager to proceed.</source>
        <translation>Accedi a Corvessa Manager per procedere.</translation>
    </message>
    <message>
        <source>Connect to Corvessa Manager</source>
        <translation>Connetti a Corvessa Manager</translation>
    </message>
    <message>
        <source>Corvessa Manager</source>
        <translation>Corvessa Manager</translation>
    </message>
    <message>
        <source>The backed-up volumes are mapped to the local containers &lt;b&gt;automatically&lt;/b&gt;. Review the mapping before you continue.</source>
        <translation>I volumi sottoposti a backup vengono mappati sui contenitori locali &lt;b&gt;automaticamente&lt;/b&gt;. Controlla la mappatura prima di continuare.</translation>
    </message>
    <message>
        <source>The current account is unavailable. Sign out and sign in again.</source>
        <translation>L&apos;account attuale non è disponibile. Esci e accedi di nuovo.</translation>
    </message>
    <message>
        <source>You do not have permission to access the shared folder of this package.</source>
        <translation>Non disponi dell&apos;autorizzazione per accedere alla cartella condivisa di questo pacchetto.</translation>
    </message>
    <message>
        <source>You do not have the privileges to perform this action.</source>
        <translation>Non disponi dei privilegi per eseguire questa azione.</translation>
    </message>
    <message>
        <source>Unable to delete this volume because it is currently used by Corvessa.</source>
        <translation>Impossibile eliminare questo volume perché è attualmente utilizzato da Corvessa.</translation>
    </message>
    <message>
        <source>Unable to delete this volume because it is currently used by Corvessa Vault.</source>
        <translation>Impossibile eliminare questo volume perché è attualmente utilizzato da Corvessa Vault.</translation>
    </message>
    <message>
        <source>I understand that once the Corvessa Recovery Tool begins the restoration process, it cannot be undone. Any existing data on my volume will be replaced.</source>
        <translation>Sono consapevole che, una volta avviato il processo di ripristino da parte di Corvessa Recovery Tool, non sarà possibile annullarlo. Tutti i dati esistenti sul mio volume verranno sostituiti.</translation>
    </message>
    <message>
        <source>Corvessa Recovery</source>
        <translation>Corvessa Recovery</translation>
    </message>
    <message>
        <source>To provide full protection for Macs running macOS 13 or above, allow Full Disk Access for the Corvessa agent.</source>
        <translation>Per proteggere completamente i Mac con macOS 13 o versioni successive, consenti l&apos;accesso completo al disco per l&apos;agente Corvessa.</translation>
    </message>
    <message>
        <source>Allow kernel extensions for the Corvessa agent.</source>
        <translation>Consenti le estensioni del kernel per l&apos;agente Corvessa.</translation>
    </message>
    <message>
        <source>&lt;span style=&quot;color:%1;&quot;&gt;Note&lt;/span&gt;: A secure token is required. Refer to &lt;a style=&quot;color:%2; text-decoration:%3;&quot; href=&quot;https://help.quorvane.com/corvessa/recovery/secure-token&quot;&gt;Set a secure token&lt;/a&gt; for more information.</source>
        <translation>&lt;span style=&quot;color:%1;&quot;&gt;Nota&lt;/span&gt;: è necessario un token sicuro. Per ulteriori informazioni, consulta &lt;a style=&quot;color:%2; text-decoration:%3;&quot; href=&quot;https://help.quorvane.com/corvessa/recovery/secure-token&quot;&gt;Impostare un token sicuro&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Selected volumes that will be restored to the target device.</source>
        <translation>Volumi selezionati che verranno ripristinati sul dispositivo di destinazione.</translation>
    </message>
    <message>
        <source>Follow the steps in the wizard to provide the necessary permissions for the agent.</source>
        <translation>Segui i passaggi della procedura guidata per concedere all&apos;agente le autorizzazioni necessarie.</translation>
    </message>
    <message>
        <source>Search source workloads</source>
        <translation>Cerca carichi di lavoro di origine</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Source Workload Name</source>
        <translation>Nome del carico di lavoro di origine</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocità</translation>
    </message>
    <message>
        <source>This backup version contains no disks.</source>
        <translation>Questa versione di backup non contiene dischi.</translation>
    </message>
    <message>
        <source>The current version of the Corvessa Recovery Tool is outdated. Update to the latest version.</source>
        <translation>La versione attuale di Corvessa Recovery Tool non è aggiornata. Aggiorna all&apos;ultima versione.</translation>
    </message>
    <message>
        <source>The Corvessa Recovery Tool allows you to easily restore an entire device and get it up and running again.</source>
        <translation>Corvessa Recovery Tool ti consente di ripristinare facilmente un intero dispositivo e di renderlo di nuovo operativo.</translation>
    </message>
    <message>
        <source>The data from the selected version is currently being rotated. Try again later or choose another version for restoration.</source>
        <translation>È in corso la rotazione dei dati della versione selezionata. Riprova più tardi o scegli un&apos;altra versione da ripristinare.</translation>
    </message>
    <message>
        <source>Learn more about &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/recovery-tool&quot;&gt;the Corvessa Recovery Tool&lt;/a&gt;.</source>
        <translation>Scopri di più su &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/recovery-tool&quot;&gt;Corvessa Recovery Tool&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>We recommend configuring a &lt;b&gt;trusted SSL certificate&lt;/b&gt; on your server.</source>
        <translation>Ti consigliamo di configurare un &lt;b&gt;certificato SSL attendibile&lt;/b&gt; sul server.</translation>
    </message>
    <message>
        <source>Expiration: %1</source>
        <translation>Scadenza: %1</translation>
    </message>
    <message>
        <source>Issued by: %1</source>
        <translation>Emesso da: %1</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>Nome: %1</translation>
    </message>
    <message>
        <source>Confirm the following certificate to secure your connection.</source>
        <translation>Conferma il seguente certificato per proteggere la connessione.</translation>
    </message>
    <message>
        <source>Certificate information</source>
        <translation>Informazioni sul certificato</translation>
    </message>
    <message>
        <source>Your connection is not secure</source>
        <translation>La connessione non è sicura</translation>
    </message>
    <message>
        <source>The restored system uses an EFI system partition that may not boot on this device.</source>
        <translation>Il sistema ripristinato utilizza una partizione di sistema EFI che potrebbe non avviarsi su questo dispositivo.</translation>
    </message>
    <message>
        <source>The restored 32-bit Windows 7 system may not boot in UEFI mode.</source>
        <translation>Il sistema Windows 7 a 32 bit ripristinato potrebbe non avviarsi in modalità UEFI.</translation>
    </message>
    <message>
        <source>Alternate DNS server</source>
        <translation>Server DNS alternativo</translation>
    </message>
    <message>
        <source>Obtain DNS server address automatically</source>
        <translation>Ottieni automaticamente l&apos;indirizzo del server DNS</translation>
    </message>
    <message>
        <source>Use the following DNS server addresses</source>
        <translation>Utilizza i seguenti indirizzi dei server DNS</translation>
    </message>
    <message>
        <source>Default gateway</source>
        <translation>Gateway predefinito</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>Indirizzo IP</translation>
    </message>
    <message>
        <source>Obtain an IP address automatically</source>
        <translation>Ottieni automaticamente un indirizzo IP</translation>
    </message>
    <message>
        <source>Use the following IP address</source>
        <translation>Utilizza il seguente indirizzo IP</translation>
    </message>
    <message>
        <source>Preferred DNS server</source>
        <translation>Server DNS preferito</translation>
    </message>
    <message>
        <source>Subnet mask</source>
        <translation>Subnet mask</translation>
    </message>
    <message>
        <source>No available data.</source>
        <translation>Nessun dato disponibile.</translation>
    </message>
    <message>
        <source>No available backup version for the selected restore mode.</source>
        <translation>Nessuna versione di backup disponibile per la modalità di ripristino selezionata.</translation>
    </message>
    <message>
        <source>No drivers are loaded.</source>
        <translation>Nessun driver caricato.</translation>
    </message>
    <message>
        <source>No drivers</source>
        <translation>Nessun driver</translation>
    </message>
    <message>
        <source>No network connection is available. Check your network settings.</source>
        <translation>Nessuna connessione di rete disponibile. Controlla le impostazioni di rete.</translation>
    </message>
    <message>
        <source>You do not have permission to access this task.</source>
        <translation>Non disponi dell&apos;autorizzazione per accedere a questa attività.</translation>
    </message>
    <message>
        <source>Still having problems? &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/contact&quot;&gt;Contact technical support&lt;/a&gt;.</source>
        <translation>Hai ancora problemi? &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/contact&quot;&gt;Contatta il supporto tecnico&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>EFI system partition</source>
        <translation>Partizione di sistema EFI</translation>
    </message>
    <message>
        <source>Existing</source>
        <translation>Esistente</translation>
    </message>
    <message>
        <source>Microsoft reserved partition</source>
        <translation>Partizione riservata Microsoft</translation>
    </message>
    <message>
        <source>Recovery partition</source>
        <translation>Partizione di ripristino</translation>
    </message>
    <message>
        <source>To be restored</source>
        <translation>Da ripristinare</translation>
    </message>
    <message>
        <source>Unallocated</source>
        <translation>Non allocato</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <source>Total remaining time</source>
        <translation>Tempo residuo totale</translation>
    </message>
    <message>
        <source>Restored from</source>
        <translation>Ripristinato da</translation>
    </message>
    <message>
        <source>Source device</source>
        <translation>Dispositivo di origine</translation>
    </message>
    <message>
        <source>Start time:</source>
        <translation>Ora di inizio:</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Annullato</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Completato</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Restoring... (%1%)</source>
        <translation>Ripristino... (%1%)</translation>
    </message>
    <message>
        <source>Trying to resume...</source>
        <translation>Tentativo di ripresa in corso...</translation>
    </message>
    <message>
        <source>Entire device restore</source>
        <translation>Ripristino dell&apos;intero dispositivo</translation>
    </message>
    <message>
        <source>Custom volume restore mode</source>
        <translation>Modalità di ripristino personalizzato dei volumi</translation>
    </message>
    <message>
        <source>Restore data volume</source>
        <translation>Ripristina il volume dati</translation>
    </message>
    <message>
        <source>Restore mode</source>
        <translation>Modalità di ripristino</translation>
    </message>
    <message>
        <source>System volume restore mode</source>
        <translation>Modalità di ripristino del volume di sistema</translation>
    </message>
    <message>
        <source>Disk mapping of the target device:</source>
        <translation>Mappatura dei dischi del dispositivo di destinazione:</translation>
    </message>
    <message>
        <source>Restoration summary</source>
        <translation>Riepilogo del ripristino</translation>
    </message>
    <message>
        <source>System volume backup</source>
        <translation>Backup del volume di sistema</translation>
    </message>
    <message>
        <source>Restore the system volume of the backed-up device.</source>
        <translation>Ripristina il volume di sistema del dispositivo sottoposto a backup.</translation>
    </message>
    <message>
        <source>Device name / IP address</source>
        <translation>Nome del dispositivo / indirizzo IP</translation>
    </message>
    <message>
        <source>Last Backup Time</source>
        <translation>Ora dell&apos;ultimo backup</translation>
    </message>
    <message>
        <source>Task Name</source>
        <translation>Nome dell&apos;attività</translation>
    </message>
    <message>
        <source>Testing device</source>
        <translation>Test del dispositivo</translation>
    </message>
    <message>
        <source>Restore other volumes</source>
        <translation>Ripristina altri volumi</translation>
    </message>
    <message>
        <source>Volume Mapping</source>
        <translation>Mappatura dei volumi</translation>
    </message>
    <message>
        <source>Restore system volume</source>
        <translation>Ripristina il volume di sistema</translation>
    </message>
    <message>
        <source>Registration code</source>
        <translation>Codice di registrazione</translation>
    </message>
    <message>
        <source>Register device</source>
        <translation>Registra il dispositivo</translation>
    </message>
    <message>
        <source>Registration link</source>
        <translation>Link di registrazione</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Benvenuto</translation>
    </message>
    <message>
        <source>Physical volumes cannot be selected separately.</source>
        <translation>I volumi fisici non possono essere selezionati singolarmente.</translation>
    </message>
    <message>
        <source>The volume that holds the operating system.</source>
        <translation>Il volume che contiene il sistema operativo.</translation>
    </message>
    <message>
        <source>The partition that holds the Linux operating system.</source>
        <translation>La partizione che contiene il sistema operativo Linux.</translation>
    </message>
    <message>
        <source>Space on the disk that no partition uses.</source>
        <translation>Spazio sul disco non utilizzato da alcuna partizione.</translation>
    </message>
    <message>
        <source>A partition whose type cannot be identified.</source>
        <translation>Una partizione il cui tipo non può essere identificato.</translation>
    </message>
    <message>
        <source>This backup version is not bootable.</source>
        <translation>Questa versione di backup non è avviabile.</translation>
    </message>
    <message>
        <source>Keep the recovery tool open until the restoration is complete.</source>
        <translation>Tieni aperto lo strumento di ripristino fino al completamento del ripristino.</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Unknown source type</source>
        <translation>Tipo di origine sconosciuto</translation>
    </message>
    <message>
        <source>Update boot configuration</source>
        <translation>Aggiorna la configurazione di avvio</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>View matched disk mapping</source>
        <translation>Visualizza la mappatura dei dischi corrispondente</translation>
    </message>
    <message>
        <source>Select at least one volume to restore</source>
        <translation>Seleziona almeno un volume da ripristinare</translation>
    </message>
    <message>
        <source>You are not in the recovery media environment. Refer to the &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/recovery-media&quot;&gt;recovery media guide&lt;/a&gt;.</source>
        <translation>Non ti trovi nell&apos;ambiente del supporto di ripristino. Consulta la &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/recovery-media&quot;&gt;guida al supporto di ripristino&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Select the Corvessa agent.</source>
        <translation>Seleziona l&apos;agente Corvessa.</translation>
    </message>
    <message>
        <source>Your Mac is running on macOS 12 or below. To back up external devices, you will need to enable Full Disk Access.</source>
        <translation>Sul Mac è in esecuzione macOS 12 o una versione precedente. Per eseguire il backup dei dispositivi esterni, devi abilitare l&apos;accesso completo al disco.</translation>
    </message>
    <message>
        <source>Enable Full Disk Access</source>
        <translation>Abilita l&apos;accesso completo al disco</translation>
    </message>
    <message>
        <source>Go to Privacy &amp;amp; Security &amp;gt; &lt;a style=&quot;color:%1; text-decoration:%2;&quot; href=&quot;x-apple.systempreferences:com.apple.preference.security?Privacy_AllFiles&quot; target=&quot;_blank&quot;&gt;Full Disk Access&lt;/a&gt;.</source>
        <translation>Vai a Privacy e sicurezza &amp;gt; &lt;a style=&quot;color:%1; text-decoration:%2;&quot; href=&quot;x-apple.systempreferences:com.apple.preference.security?Privacy_AllFiles&quot; target=&quot;_blank&quot;&gt;Accesso completo al disco&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>&lt;span style=&quot;color:%1;&quot;&gt;Note&lt;/span&gt;: Your Mac will shut down during the configuration. We suggest accessing this website using another device.</source>
        <translation>&lt;span style=&quot;color:%1;&quot;&gt;Nota&lt;/span&gt;: il Mac si spegnerà durante la configurazione. Ti consigliamo di consultare questo sito web da un altro dispositivo.</translation>
    </message>
    <message>
        <source>Shut down this Mac, then press and hold the power button to enter recovery mode. There, you can modify your security policy.</source>
        <translation>Spegni questo Mac, quindi tieni premuto il tasto di accensione per accedere alla modalità di recupero. Da lì puoi modificare il criterio di sicurezza.</translation>
    </message>
    <message>
        <source>Shut Down</source>
        <translation>Spegni</translation>
    </message>
    <message>
        <source>Set a secure token</source>
        <translation>Imposta un token sicuro</translation>
    </message>
    <message>
        <source>Corvessa agent is not activated</source>
        <translation>L&apos;agente Corvessa non è attivato</translation>
    </message>
    <message>
        <source>The restoration has been canceled.</source>
        <translation>Il ripristino è stato annullato.</translation>
    </message>
    <message>
        <source>Couldn&apos;t retrieve data, possibly because the backed-up version has been deleted or remote storage is unable to connect. Check the network connection or the remote storage status in Infrastructure &gt; Remote Storage.</source>
        <translation>Impossibile recuperare i dati, forse perché la versione di backup è stata eliminata o non è possibile connettersi allo storage remoto. Controlla la connessione di rete o lo stato dello storage remoto in Infrastruttura &gt; Storage remoto.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Edit network settings</source>
        <translation>Modifica impostazioni di rete</translation>
    </message>
    <message>
        <source>General settings</source>
        <translation>Impostazioni generali</translation>
    </message>
    <message>
        <source>List drivers</source>
        <translation>Elenca driver</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Riavvia</translation>
    </message>
    <message>
        <source>Entire device backup</source>
        <translation>Backup dell&apos;intero dispositivo</translation>
    </message>
    <message>
        <source>Restore the entire device, including the system and data volumes.</source>
        <translation>Ripristina l&apos;intero dispositivo, inclusi i volumi di sistema e dati.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Canceling...</source>
        <translation>Annullamento in corso...</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>I know</source>
        <translation>Ho capito</translation>
    </message>
    <message>
        <source>Load driver</source>
        <translation>Carica driver</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Set Secure Token</source>
        <translation>Imposta token sicuro</translation>
    </message>
    <message>
        <source>Proceed Anyway</source>
        <translation>Procedi comunque</translation>
    </message>
    <message>
        <source>Choose a driver</source>
        <translation>Scegli un driver</translation>
    </message>
    <message>
        <source>:</source>
        <translation>:</translation>
    </message>
    <message>
        <source>Cancel deletion</source>
        <translation>Annulla eliminazione</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Target device</source>
        <translation>Dispositivo di destinazione</translation>
    </message>
    <message>
        <source>Customize disk mapping</source>
        <translation>Personalizza la mappatura dei dischi</translation>
    </message>
    <message>
        <source>Custom volume backup</source>
        <translation>Backup personalizzato dei volumi</translation>
    </message>
    <message>
        <source>Restore the selected volumes of the backed-up device.</source>
        <translation>Ripristina i volumi selezionati del dispositivo sottoposto a backup.</translation>
    </message>
    <message>
        <source>Customize mapping</source>
        <translation>Personalizza la mappatura</translation>
    </message>
    <message>
        <source>Copyright © %1 Quorvane Technologies. All rights reserved.</source>
        <translation>Copyright © %1 Quorvane Technologies. Tutti i diritti riservati.</translation>
    </message>
    <message>
        <source>Adjust partitions</source>
        <translation>Regola le partizioni</translation>
    </message>
    <message>
        <source>PC/Mac</source>
        <translation>PC/Mac</translation>
    </message>
    <message>
        <source>Physical server</source>
        <translation>Server fisico</translation>
    </message>
    <message>
        <source>Boot handling</source>
        <translation>Gestione dell&apos;avvio</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>Capacità</translation>
    </message>
    <message>
        <source>Container %1</source>
        <translation>Contenitore %1</translation>
    </message>
    <message>
        <source>Creation time</source>
        <translation>Data di creazione</translation>
    </message>
    <message>
        <source>This user has been removed.</source>
        <translation>Questo utente è stato rimosso.</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Dati</translation>
    </message>
    <message>
        <source>Deleting…</source>
        <translation>Eliminazione in corso…</translation>
    </message>
    <message>
        <source>Disk</source>
        <translation>Disco</translation>
    </message>
    <message>
        <source>Capacity: %1</source>
        <translation>Capacità: %1</translation>
    </message>
    <message>
        <source>Disk driver</source>
        <translation>Driver del disco</translation>
    </message>
    <message>
        <source>Disk layout</source>
        <translation>Layout del disco</translation>
    </message>
    <message>
        <source>Partition table: %1</source>
        <translation>Tabella delle partizioni: %1</translation>
    </message>
    <message>
        <source>Display language</source>
        <translation>Lingua di visualizzazione</translation>
    </message>
    <message>
        <source>Download the drivers for your storage controller to a USB drive.</source>
        <translation>Scarica i driver del controller di archiviazione su un&apos;unità USB.</translation>
    </message>
    <message>
        <source>Extract the drivers into a folder on the USB drive.</source>
        <translation>Estrai i driver in una cartella dell&apos;unità USB.</translation>
    </message>
    <message>
        <source>Elapsed time</source>
        <translation>Tempo trascorso</translation>
    </message>
    <message>
        <source>Unable to restore: %1</source>
        <translation>Impossibile eseguire il ripristino: %1</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Chiudi l&apos;applicazione</translation>
    </message>
    <message>
        <source>File system</source>
        <translation>File system</translation>
    </message>
    <message>
        <source>Keyboard layout</source>
        <translation>Layout della tastiera</translation>
    </message>
    <message>
        <source>Start the recovery tool from the recovery media.</source>
        <translation>Avvia lo strumento di ripristino dal supporto di ripristino.</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>Logical partition</source>
        <translation>Partizione logica</translation>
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
        <translation>Sposta nel contenitore %1</translation>
    </message>
    <message>
        <source>Network adapter</source>
        <translation>Scheda di rete</translation>
    </message>
    <message>
        <source>Partition table: %1, Capacity: %2</source>
        <translation>Tabella delle partizioni: %1, capacità: %2</translation>
    </message>
    <message>
        <source>Primary partition</source>
        <translation>Partizione primaria</translation>
    </message>
    <message>
        <source>Physical volume</source>
        <translation>Volume fisico</translation>
    </message>
    <message>
        <source>A driver is missing.</source>
        <translation>Manca un driver.</translation>
    </message>
    <message>
        <source>The hardware is not supported.</source>
        <translation>L&apos;hardware non è supportato.</translation>
    </message>
    <message>
        <source>A setting is incorrect.</source>
        <translation>Un&apos;impostazione non è corretta.</translation>
    </message>
    <message>
        <source>Recovery volume</source>
        <translation>Volume di ripristino</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>System volume</source>
        <translation>Volume di sistema</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Fuso orario</translation>
    </message>
    <message>
        <source>Cannot access the local disk on this Mac. Try again or contact Quorvane Technical Support for assistance.</source>
        <translation>Impossibile accedere al disco locale di questo Mac. Riprova o contatta il supporto tecnico di Quorvane per ricevere assistenza.</translation>
    </message>
    <message>
        <source>The recovery tool stopped unexpectedly.</source>
        <translation>Lo strumento di ripristino si è interrotto in modo imprevisto.</translation>
    </message>
    <message>
        <source>The current user is unavailable. Sign out and sign in again.</source>
        <translation>L&apos;utente attuale non è disponibile. Esci e accedi di nuovo.</translation>
    </message>
    <message>
        <source>This volume cannot be deleted because it is currently being used by Dunhollow for Business.</source>
        <translation>Impossibile eliminare questo volume perché è attualmente utilizzato da Dunhollow for Business.</translation>
    </message>
    <message>
        <source>Cannot move the system volume to another container. If the system volume is selected for restoration, it will be replaced.</source>
        <translation>Impossibile spostare il volume di sistema in un altro contenitore. Se il volume di sistema è selezionato per il ripristino, verrà sostituito.</translation>
    </message>
    <message>
        <source>Sending the diagnostic files...</source>
        <translation>Invio dei file di diagnostica in corso...</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>Traccia</translation>
    </message>
    <message>
        <source>Preparing to restore system volume. This may take several minutes to an hour. Do not close the recovery tool.</source>
        <translation>Preparazione del ripristino del volume di sistema. L&apos;operazione può richiedere da alcuni minuti a un&apos;ora. Non chiudere lo strumento di ripristino.</translation>
    </message>
    <message>
        <source>Cannot perform recovery from an Apple silicon system backup to an Intel-based computer due to a system compatibility issue. Deselect the system volume option and recover non-system data.</source>
        <translation>Impossibile ripristinare un backup di un sistema con chip Apple su un computer con processore Intel a causa di un problema di compatibilità. Deseleziona l&apos;opzione del volume di sistema e ripristina i dati non di sistema.</translation>
    </message>
    <message>
        <source>Cannot perform restorations from a newer system backup to an older system. Deselect the system volume option and restore non-system data.</source>
        <translation>Impossibile ripristinare un backup di un sistema più recente su un sistema meno recente. Deseleziona l&apos;opzione del volume di sistema e ripristina i dati non di sistema.</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Eliminato</translation>
    </message>
    <message>
        <source>External Disk</source>
        <translation>Disco esterno</translation>
    </message>
    <message>
        <source>Select Source Data</source>
        <translation>Seleziona i dati di origine</translation>
    </message>
    <message>
        <source>To be deleted</source>
        <translation>Da eliminare</translation>
    </message>
    <message>
        <source>Existing volume</source>
        <translation>Volume esistente</translation>
    </message>
    <message>
        <source>Cannot transfer the following files (%1). Refer to the restoration tutorial and copy the files before proceeding.</source>
        <translation>Impossibile trasferire i file seguenti (%1). Consulta il tutorial sul ripristino e copia i file prima di procedere.</translation>
    </message>
    <message>
        <source>Not Enough Space</source>
        <translation>Spazio insufficiente</translation>
    </message>
    <message>
        <source>Go to &lt;a style=&quot;color:%1; text-decoration:%2;&quot; href=&quot;x-apple.systempreferences:com.apple.preference.security?General&quot;&gt;Privacy &amp;amp; Security&lt;/a&gt;.</source>
        <translation>Vai a &lt;a style=&quot;color:%1; text-decoration:%2;&quot; href=&quot;x-apple.systempreferences:com.apple.preference.security?General&quot;&gt;Privacy e sicurezza&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Container %1 (%2/%3)</source>
        <translation>Contenitore %1 (%2/%3)</translation>
    </message>
    <message>
        <source>Enable the Corvessa agent.</source>
        <translation>Abilita l&apos;agente Corvessa.</translation>
    </message>
    <message>
        <source>To perform block-level incremental backups, the Corvessa agent uses Apple Software Restore (asr) technology to take and compare snapshots for Apple File System (APFS). Follow these steps to enable Full Disk Access for the agent.</source>
        <translation>Per eseguire backup incrementali a livello di blocco, l&apos;agente Corvessa utilizza la tecnologia Apple Software Restore (asr) per acquisire e confrontare le istantanee di Apple File System (APFS). Segui questi passaggi per abilitare l&apos;accesso completo al disco per l&apos;agente.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Secure token</source>
        <translation>Token sicuro</translation>
    </message>
    <message>
        <source>Enter the password of an administrator account to set a secure token.</source>
        <translation>Inserisci la password di un account amministratore per impostare un token sicuro.</translation>
    </message>
    <message>
        <source>Incorrect password. Try again.</source>
        <translation>Password errata. Riprova.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>This account is not an administrator account.</source>
        <translation>Questo account non è un account amministratore.</translation>
    </message>
    <message>
        <source>Allow kernel extensions</source>
        <translation>Consenti le estensioni del kernel</translation>
    </message>
    <message>
        <source>Kernel extensions create virtual disks to save snapshots during backups. Follow these steps to enable them for the Corvessa agent.</source>
        <translation>Le estensioni del kernel creano dischi virtuali per salvare le istantanee durante i backup. Segui questi passaggi per abilitarle per l&apos;agente Corvessa.</translation>
    </message>
    <message>
        <source>Click the &lt;img style=&apos;vertical-align:bottom&apos; src=&apos;%1&apos; height=&apos;%2&apos;/&gt; lock icon to unlock the preference pane.</source>
        <translation>Fai clic sull&apos;icona del lucchetto &lt;img style=&apos;vertical-align:bottom&apos; src=&apos;%1&apos; height=&apos;%2&apos;/&gt; per sbloccare il pannello delle preferenze.</translation>
    </message>
    <message>
        <source>Sign in with your browser</source>
        <translation>Accedi con il browser</translation>
    </message>
    <message>
        <source>After allowing the extension, restart your Mac and the agent.</source>
        <translation>Dopo aver consentito l&apos;estensione, riavvia il Mac e l&apos;agente.</translation>
    </message>
    <message>
        <source>Cancel Anyway</source>
        <translation>Annulla comunque</translation>
    </message>
    <message>
        <source>Restore Now</source>
        <translation>Ripristina ora</translation>
    </message>
    <message>
        <source>Follow these steps:</source>
        <translation>Segui questi passaggi:</translation>
    </message>
    <message>
        <source>Click &lt;b&gt;Restore Now&lt;/b&gt; to start Apple Migration Assistant. All other apps will be closed.</source>
        <translation>Fai clic su &lt;b&gt;Ripristina ora&lt;/b&gt; per avviare Assistente Migrazione di Apple. Tutte le altre app verranno chiuse.</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Verifica</translation>
    </message>
    <message>
        <source>The service cannot be activated. Reboot your device and try again. If the problem persists, contact &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/support&quot;&gt;Quorvane Technical Support&lt;/a&gt;.</source>
        <translation>Impossibile attivare il servizio. Riavvia il dispositivo e riprova. Se il problema persiste, contatta il &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/support&quot;&gt;supporto tecnico di Quorvane&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>In the next step, your Mac will close all apps and start Apple Migration Assistant to restore system settings. Make sure you open &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/migration-assistant&quot;&gt;Apple Migration Assistant&lt;/a&gt; on this Mac at least once before.</source>
        <translation>Nel passaggio successivo, il Mac chiuderà tutte le app e avvierà Assistente Migrazione di Apple per ripristinare le impostazioni di sistema. Assicurati di aver già aperto almeno una volta &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/migration-assistant&quot;&gt;Assistente Migrazione di Apple&lt;/a&gt; su questo Mac.</translation>
    </message>
    <message>
        <source>Restore later with Apple Migration Assistant.</source>
        <translation>Ripristina in un secondo momento con Assistente Migrazione di Apple.</translation>
    </message>
    <message>
        <source>Cannot read the macOS version of this Mac, so the permissions the recovery tool needs cannot be checked. Contact &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/support&quot;&gt;Quorvane Technical Support&lt;/a&gt; for assistance.</source>
        <translation>Impossibile leggere la versione di macOS di questo Mac, quindi non è possibile verificare le autorizzazioni necessarie allo strumento di ripristino. Contatta il &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/support&quot;&gt;supporto tecnico di Quorvane&lt;/a&gt; per ricevere assistenza.</translation>
    </message>
</context>
</TS>
