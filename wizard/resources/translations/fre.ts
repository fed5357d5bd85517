<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>global</name>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>You don&apos;t have restore privileges. Contact the system administrator for assistance.</source>
        <translation>Vous n&apos;avez pas les privilèges de restauration. Contactez l&apos;administrateur système pour obtenir de l&apos;aide.</translation>
    </message>
    <message>
        <source>Open Command Prompt</source>
        <translation>Ouvrir l&apos;invite de commandes</translation>
    </message>
    <message>
        <source>The user service is offline. Try again later.</source>
        <translation>Le service utilisateur est hors ligne. Réessayez plus tard.</translation>
    </message>
    <message>
        <source>Shut down</source>
        <translation>Éteindre</translation>
    </message>
    <message>
        <source>Device %1 is currently used by RAID %2. Remove the RAID settings and try again.</source>
        <translation>L&apos;appareil %1 est actuellement utilisé par le RAID %2. Supprimez les réglages RAID et réessayez.</translation>
    </message>
    <message>
        <source>Cannot add the restoration task because the resource is locked by another task.</source>
        <translation>Impossible d&apos;ajouter la tâche de restauration, car la ressource est verrouillée par une autre tâche.</translation>
    </message>
    <message>
        <source>Restoring this version will take longer since it has been tiered to remote storage.</source>
        <translation>La restauration de cette version prendra plus de temps, car elle a été déplacée vers un stockage distant.</translation>
    </message>
    <message>
        <source>Recovery Tool</source>
        <translation>Recovery Tool</translation>
    </message>
    <message>
        <source>This username does not exist.</source>
        <translation>Ce nom d&apos;utilisateur n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Need help? Visit the &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/help&quot;&gt;online help&lt;/a&gt;.</source>
        <translation>Besoin d&apos;aide ? Consultez l&apos;&lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/help&quot;&gt;aide en ligne&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Select restore mode</source>
        <translation>Sélectionner le mode de restauration</translation>
    </message>
    <message>
        <source>Restore volumes</source>
        <translation>Restaurer des volumes</translation>
    </message>
    <message>
        <source>System volume restore</source>
        <translation>Restauration du volume système</translation>
    </message>
    <message>
        <source>Used space on target device:</source>
        <translation>Espace utilisé sur l&apos;appareil cible :</translation>
    </message>
    <message>
        <source>Restores the boot configuration so that the device can start from the restored system volume.</source>
        <translation>Restaure la configuration de démarrage pour que l&apos;appareil puisse démarrer à partir du volume système restauré.</translation>
    </message>
    <message>
        <source>Restores the GRUB boot configuration so that the device can start from the restored system volume.</source>
        <translation>Restaure la configuration de démarrage GRUB pour que l&apos;appareil puisse démarrer à partir du volume système restauré.</translation>
    </message>
    <message>
        <source>There are no backup versions available on this device.</source>
        <translation>Aucune version de sauvegarde n&apos;est disponible sur cet appareil.</translation>
    </message>
    <message>
        <source>The boot configuration cannot be updated for this Linux system.</source>
        <translation>La configuration de démarrage ne peut pas être mise à jour pour ce système Linux.</translation>
    </message>
    <message>
        <source>Volumes on the target device.</source>
        <translation>Volumes de l&apos;appareil cible.</translation>
    </message>
    <message>
        <source>The Corvessa Recovery Tool helps you restore your backed up documents, apps, user accounts, and settings using Apple Migration Assistant. Before you start, read &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/before-you-start&quot;&gt;Before You Start&lt;/a&gt;.</source>
        <translation>Corvessa Recovery Tool vous aide à restaurer vos documents, apps, comptes d&apos;utilisateur et réglages sauvegardés à l&apos;aide de l&apos;Assistant migration d&apos;Apple. Avant de commencer, lisez &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/before-you-start&quot;&gt;Avant de commencer&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>The system does not contain the GRUB for this platform. Refer to &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/grub&quot;&gt;this article&lt;/a&gt; for more information.</source>
        <translation>Le système ne contient pas GRUB pour cette plateforme. Pour en savoir plus, consultez &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/grub&quot;&gt;cet article&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>The restoration encountered errors. Send the restoration log to technical support for assistance. For more information, refer to &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/send-logs&quot;&gt;this article&lt;/a&gt;.</source>
        <translation>Des erreurs se sont produites pendant la restauration. Envoyez le journal de restauration à l&apos;assistance technique pour obtenir de l&apos;aide. Pour en savoir plus, consultez &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/send-logs&quot;&gt;cet article&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Élément</translation>
    </message>
    <message>
        <source>The SSL certificate of the server is not reliable. We suggest using a legitimate certificate, such as the &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/ssl-certificate&quot;&gt;Let&apos;s Encrypt certificate&lt;/a&gt;.</source>
        <translation>Le certificat SSL du serveur n&apos;est pas fiable. Nous vous conseillons d&apos;utiliser un certificat légitime, comme le &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/ssl-certificate&quot;&gt;certificat Let&apos;s Encrypt&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>There are not enough disks. You must have at least %1 disks.</source>
        <translation>Il n&apos;y a pas assez de disques. Vous devez disposer d&apos;au moins %1 disques.</translation>
    </message>
    <message>
        <source>Cannot write the disk. Replace the disk and try again.</source>
        <translation>Impossible d&apos;écrire sur le disque. Remplacez le disque et réessayez.</translation>
    </message>
    <message>
        <source>Incorrect password.</source>
        <translation>Mot de passe incorrect.</translation>
    </message>
    <message>
        <source>The SSL certificate of the server is not reliable. We suggest using a legitimate certificate, such as the Let&apos;s Encrypt certificate (https://help.quorvane.com/corvessa/recovery/ssl-certificate).</source>
        <translation>Le certificat SSL du serveur n&apos;est pas fiable. Nous vous conseillons d&apos;utiliser un certificat légitime, comme le certificat Let&apos;s Encrypt (https://help.quorvane.com/corvessa/recovery/ssl-certificate).</translation>
    </message>
    <message>
        <source>Incorrect username or password.</source>
        <translation>Nom d&apos;utilisateur ou mot de passe incorrect.</translation>
    </message>
    <message>
        <source>The restored system uses an MBR partition table and may not boot on this device. For more information, refer to (https://help.quorvane.com/corvessa/recovery/mbr-boot).</source>
        <translation>Le système restauré utilise une table de partitions MBR et risque de ne pas démarrer sur cet appareil. Pour en savoir plus, consultez (https://help.quorvane.com/corvessa/recovery/mbr-boot).</translation>
    </message>
    <message>
        <source>Privacy Statement</source>
        <translation>Déclaration de confidentialité</translation>
    </message>
    <message>
        <source>Internal Disk</source>
        <translation>Disque interne</translation>
    </message>
    <message>
        <source>Follow &lt;a style=&quot;color:%1; text-decoration:%2;&quot; href=&quot;https://help.quorvane.com/corvessa/recovery/security-policy&quot;&gt;these instructions&lt;/a&gt; to allow kernel extensions.</source>
        <translation>Suivez &lt;a style=&quot;color:%1; text-decoration:%2;&quot; href=&quot;https://help.quorvane.com/corvessa/recovery/security-policy&quot;&gt;ces instructions&lt;/a&gt; pour autoriser les extensions de noyau.</translation>
    </message>
    <message>
        <source>Load the storage drivers this Linux device needs to detect its disks.</source>
        <translation>Chargez les pilotes de stockage dont cet appareil Linux a besoin pour détecter ses disques.</translation>
    </message>
    <message>
        <source>Loaded drivers</source>
        <translation>Pilotes chargés</translation>
    </message>
    <message>
        <source>I understand that if I cancel the restoration process now, I cannot return my device to its pre-restoration state.</source>
        <translation>Je comprends que si j&apos;annule la restauration maintenant, je ne pourrai pas rétablir mon appareil dans son état antérieur à la restauration.</translation>
    </message>
    <message>
        <source>I understand that if I cancel the restoration process now, I cannot return my Mac to its pre-restoration state.</source>
        <translation>Je comprends que si j&apos;annule la restauration maintenant, je ne pourrai pas rétablir mon Mac dans son état antérieur à la restauration.</translation>
    </message>
    <message>
        <source>Are you sure you want to shut down this device?</source>
        <translation>Voulez-vous vraiment éteindre cet appareil ?</translation>
    </message>
    <message>
        <source>Retrieving device registration information...</source>
        <translation>Récupération des informations d&apos;enregistrement de l&apos;appareil...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Check complete.&lt;/b&gt; All permissions are in place.</source>
        <translation>&lt;b&gt;Vérification terminée.&lt;/b&gt; Toutes les autorisations sont en place.</translation>
    </message>
    <message>
        <source>Your disk space is low. Make sure there is enough space on your Mac to perform the restoration. Refer to &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/disk-space&quot;&gt;this article&lt;/a&gt; for more information.</source>
        <translation>L&apos;espace disque est insuffisant. Assurez-vous que votre Mac dispose de suffisamment d&apos;espace pour effectuer la restauration. Pour en savoir plus, consultez &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/disk-space&quot;&gt;cet article&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>An SSL error occurred while connecting to the server.</source>
        <translation>Une erreur SSL s&apos;est produite lors de la connexion au serveur.</translation>
    </message>
    <message>
        <source>A secure token is required to restore the system volume on this Mac.</source>
        <translation>Un jeton sécurisé est nécessaire pour restaurer le volume système sur ce Mac.</translation>
    </message>
    <message>
        <source>The restoration is complete, but the Boot Configuration Data update was unsuccessful.</source>
        <translation>La restauration est terminée, mais la mise à jour des données de configuration de démarrage a échoué.</translation>
    </message>
    <message>
        <source>Your server needs to be updated. Go to KRT &gt; Infrastructure or contact the administrator for assistance.</source>
        <translation>Votre serveur doit être mis à jour. Accédez à KRT &gt; Infrastructure ou contactez l&apos;administrateur pour obtenir de l&apos;aide.</translation>
    </message>
    <message>
        <source>The server&apos;s host name does not match its SSL certificate.</source>
        <translation>Le nom d&apos;hôte du serveur ne correspond pas à son certificat SSL.</translation>
    </message>
    <message>
        <source>Unable to connect</source>
        <translation>Connexion impossible</translation>
    </message>
    <message>
        <source>Updating the initial RAM file system...</source>
        <translation>Mise à jour du système de fichiers RAM initial...</translation>
    </message>
    <message>
        <source>Version creation time</source>
        <translation>Date de création de la version</translation>
    </message>
    <message>
        <source>Volume group</source>
        <translation>Groupe de volumes</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <translation>En attente...</translation>
    </message>
    <message>
        <source>We&apos;ve opened a new browser tab for you to sign in. Then, we will guide you to the next step.</source>
        <translation>Nous avons ouvert un nouvel onglet dans votre navigateur pour vous permettre de vous connecter. Nous vous guiderons ensuite vers l&apos;étape suivante.</translation>
    </message>
    <message>
        <source>Select the source workload</source>
        <translation>Sélectionner la charge de travail source</translation>
    </message>
    <message>
        <source>The user account has been deactivated. Contact your system administrator for further assistance, and try again after rebooting your device.</source>
        <translation>Le compte utilisateur a été désactivé. Contactez votre administrateur système pour obtenir de l&apos;aide, puis réessayez après avoir redémarré votre appareil.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Authentication timed out.&lt;/b&gt; Sign in again to continue.</source>
        <translation>&lt;b&gt;Le délai d&apos;authentification a expiré.&lt;/b&gt; Connectez-vous à nouveau pour continuer.</translation>
    </message>
    <message>
        <source>Cannot open the backup image.</source>
        <translation>Impossible d&apos;ouvrir l&apos;image de sauvegarde.</translation>
    </message>
    <message>
        <source>There is no available space on your disks to create EFI partitions. Make sure there is at least 100 MB on the local disk, and restore your device again.</source>
        <translation>Il n&apos;y a pas d&apos;espace disponible sur vos disques pour créer des partitions EFI. Assurez-vous qu&apos;il reste au moins 100 Mo sur le disque local, puis restaurez à nouveau votre appareil.</translation>
    </message>
    <message>
        <source>Cannot find disk %1.</source>
        <translation>Le disque %1 est introuvable.</translation>
    </message>
    <message>
        <source>Cannot connect to the server. Check your Internet connection and try again.</source>
        <translation>Impossible de se connecter au serveur. Vérifiez votre connexion Internet et réessayez.</translation>
    </message>
    <message>
        <source>This IP address is not allowed to connect to the server.</source>
        <translation>Cette adresse IP n&apos;est pas autorisée à se connecter au serveur.</translation>
    </message>
    <message>
        <source>The custom volume mapping is invalid.</source>
        <translation>Le mappage de volumes personnalisé n&apos;est pas valide.</translation>
    </message>
    <message>
        <source>Insufficient number of disks. You must have at least %1 disks and %2 bytes for the sector size.</source>
        <translation>Nombre de disques insuffisant. Vous devez disposer d&apos;au moins %1 disques et d&apos;une taille de secteur de %2 octets.</translation>
    </message>
    <message>
        <source>Cannot restore Disk %1 due to insufficient storage space (required space: %2). Replace the disk or install drivers, and try again.</source>
        <translation>Impossible de restaurer le disque %1 en raison d&apos;un espace de stockage insuffisant (espace requis : %2). Remplacez le disque ou installez des pilotes, puis réessayez.</translation>
    </message>
    <message>
        <source>Cannot restore Disk %1 due to insufficient storage space (required space: %2, sector size: %3). Replace the disk or install drivers, and try again.</source>
        <translation>Impossible de restaurer le disque %1 en raison d&apos;un espace de stockage insuffisant (espace requis : %2, taille de secteur : %3). Remplacez le disque ou installez des pilotes, puis réessayez.</translation>
    </message>
    <message>
        <source>An unknown internal error occurred.</source>
        <translation>Une erreur interne inconnue s&apos;est produite.</translation>
    </message>
    <message>
        <source>Invalid one-time password.</source>
        <translation>Mot de passe à usage unique non valide.</translation>
    </message>
    <message>
        <source>Cannot read the disk. Replace the disk and try again.</source>
        <translation>Impossible de lire le disque. Remplacez le disque et réessayez.</translation>
    </message>
    <message>
        <source>You have reached the maximum number of attempts. Try again later.</source>
        <translation>Vous avez atteint le nombre maximal de tentatives. Réessayez plus tard.</translation>
    </message>
    <message>
        <source>No target database was found.</source>
        <translation>Aucune base de données cible n&apos;a été trouvée.</translation>
    </message>
    <message>
        <source>Cannot create the restoration task.</source>
        <translation>Impossible de créer la tâche de restauration.</translation>
    </message>
    <message>
        <source>The restoration task is unavailable because it has been completed, canceled, or has encountered errors.</source>
        <translation>La tâche de restauration n&apos;est pas disponible, car elle est terminée, a été annulée ou a rencontré des erreurs.</translation>
    </message>
    <message>
        <source>Your restoration service is still preparing. Try again later.</source>
        <translation>Votre service de restauration est encore en cours de préparation. Réessayez plus tard.</translation>
    </message>
    <message>
        <source>The SSL certificate of the server has changed.</source>
        <translation>Le certificat SSL du serveur a changé.</translation>
    </message>
    <message>
        <source>SSL certificate verification failed.</source>
        <translation>La vérification du certificat SSL a échoué.</translation>
    </message>
    <message>
        <source>A system error occurred.</source>
        <translation>Une erreur système s&apos;est produite.</translation>
    </message>
    <message>
        <source>There is not enough space on the server.</source>
        <translation>L&apos;espace est insuffisant sur le serveur.</translation>
    </message>
    <message>
        <source>A user error occurred.</source>
        <translation>Une erreur utilisateur s&apos;est produite.</translation>
    </message>
    <message>
        <source>This user account is disabled.</source>
        <translation>Ce compte utilisateur est désactivé.</translation>
    </message>
    <message>
        <source>This user account has expired.</source>
        <translation>Ce compte utilisateur a expiré.</translation>
    </message>
    <message>
        <source>The user token is missing. Sign in again.</source>
        <translation>Le jeton utilisateur est manquant. Connectez-vous à nouveau.</translation>
    </message>
    <message>
        <source>The username has been changed. Sign in again.</source>
        <translation>Le nom d&apos;utilisateur a été modifié. Connectez-vous à nouveau.</translation>
    </message>
    <message>
        <source>The server version is too low.</source>
        <translation>La version du serveur est trop ancienne.</translation>
    </message>
    <message>
        <source>Cannot set up the LVM because there are missing disks (%1). Make sure you have the correct number of LVM physical volumes, reboot the device, and try again.</source>
        <translation>Impossible de configurer le LVM, car des disques sont manquants (%1). Assurez-vous de disposer du nombre correct de volumes physiques LVM, redémarrez l&apos;appareil et réessayez.</translation>
    </message>
    <message>
        <source>There is not enough space to extend the partition.</source>
        <translation>L&apos;espace est insuffisant pour étendre la partition.</translation>
    </message>
    <message>
        <source>The custom partition mapping is invalid.</source>
        <translation>Le mappage de partitions personnalisé n&apos;est pas valide.</translation>
    </message>
    <message>
        <source>An MBR disk cannot hold partitions larger than 2 TB.</source>
        <translation>Un disque MBR ne peut pas contenir de partitions de plus de 2 To.</translation>
    </message>
    <message>
        <source>The selected volumes cannot be automatically mapped because there is not enough space on the target device. Click &lt;b&gt;OK&lt;/b&gt; to customize disk mapping or click &lt;b&gt;Cancel&lt;/b&gt; to deselect this volume.</source>
        <translation>Les volumes sélectionnés ne peuvent pas être mappés automatiquement, car l&apos;espace est insuffisant sur l&apos;appareil cible. Cliquez sur &lt;b&gt;OK&lt;/b&gt; pour personnaliser le mappage des disques ou sur &lt;b&gt;Annuler&lt;/b&gt; pour désélectionner ce volume.</translation>
    </message>
    <message>
        <source>An MBR disk can hold at most four primary partitions.</source>
        <translation>Un disque MBR peut contenir au maximum quatre partitions principales.</translation>
    </message>
    <message>
        <source>The system drive cannot be placed in an extended partition.</source>
        <translation>Le lecteur système ne peut pas être placé dans une partition étendue.</translation>
    </message>
    <message>
        <source>Partitions cannot be mapped to a disk with a different sector size.</source>
        <translation>Les partitions ne peuvent pas être mappées vers un disque ayant une taille de secteur différente.</translation>
    </message>
    <message>
        <source>The system drive cannot be restored to a storage space.</source>
        <translation>Le lecteur système ne peut pas être restauré vers un espace de stockage.</translation>
    </message>
    <message>
        <source>Finish time:</source>
        <translation>Heure de fin :</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Éléments</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>Aucune donnée</translation>
    </message>
    <message>
        <source>This option does not apply to the system volume. If the system volume is selected for restoration, it will be replaced.</source>
        <translation>Cette option ne s&apos;applique pas au volume système. Si le volume système est sélectionné pour la restauration, il sera remplacé.</translation>
    </message>
    <message>
        <source>Network settings</source>
        <translation>Réglages réseau</translation>
    </message>
    <message>
        <source>Enter an IP address</source>
        <translation>Saisissez une adresse IP</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>Conditions d&apos;utilisation</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Select a version</source>
        <translation>Sélectionnez une version</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the restoration of this device?</source>
        <translation>Voulez-vous vraiment annuler la restauration de cet appareil ?</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the restoration?</source>
        <translation>Voulez-vous vraiment annuler la restauration ?</translation>
    </message>
    <message>
        <source>Are you sure you want to restart this device?</source>
        <translation>Voulez-vous vraiment redémarrer cet appareil ?</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Connexion...</translation>
    </message>
    <message>
        <source>Installing drivers...</source>
        <translation>Installation des pilotes...</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Chargement...</translation>
    </message>
    <message>
        <source>Locking settings...</source>
        <translation>Verrouillage des réglages...</translation>
    </message>
    <message>
        <source>Not enough container space</source>
        <translation>Espace insuffisant dans le conteneur</translation>
    </message>
    <message>
        <source>The restoration was canceled.</source>
        <translation>La restauration a été annulée.</translation>
    </message>
    <message>
        <source>The device was successfully restored.</source>
        <translation>L&apos;appareil a été restauré.</translation>
    </message>
    <message>
        <source>Retrieving previous versions...</source>
        <translation>Récupération des versions précédentes...</translation>
    </message>
    <message>
        <source>Retrieving task version information…</source>
        <translation>Récupération des informations de version de la tâche…</translation>
    </message>
    <message>
        <source>The certificate is for %2, not %1. Enter %2 instead of the IP address.</source>
        <translation>Le certificat est destiné à %2, et non à %1. Saisissez %2 à la place de l&apos;adresse IP.</translation>
    </message>
    <message>
        <source>Existing data on the target volumes will be overwritten.</source>
        <translation>Les données existantes sur les volumes cibles seront écrasées.</translation>
    </message>
    <message>
        <source>Are you sure you want to restore this device?</source>
        <translation>Voulez-vous vraiment restaurer cet appareil ?</translation>
    </message>
    <message>
        <source>Are you sure you want to restore?</source>
        <translation>Voulez-vous vraiment lancer la restauration ?</translation>
    </message>
    <message>
        <source>This backup version can only be restored via the Dunhollow for Business Recovery Wizard.</source>
        <translation>Cette version de sauvegarde ne peut être restaurée qu&apos;avec Dunhollow for Business Recovery Wizard.</translation>
    </message>
    <message>
        <source>Kernel extension currently in use. Make sure there are no ongoing backups or restores and try again.</source>
        <translation>L&apos;extension de noyau est en cours d&apos;utilisation. Assurez-vous qu&apos;aucune sauvegarde ou restauration n&apos;est en cours et réessayez.</translation>
    </message>
    <message>
        <source>Device not found.</source>
        <translation>Appareil introuvable.</translation>
    </message>
    <message>
        <source>The remote storage catalog has been reassigned to another backup server.</source>
        <translation>Le catalogue du stockage distant a été réattribué à un autre serveur de sauvegarde.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Choose a local container for each backed-up volume. &lt;b&gt;Existing volumes&lt;/b&gt; on the target can be replaced or kept.</source>
        <translation>Choisissez un conteneur local pour chaque volume sauvegardé. Les &lt;b&gt;volumes existants&lt;/b&gt; sur la cible peuvent être remplacés ou conservés.</translation>
    </message>
    <message>
        <source>Account:</source>
        <translation>Compte :</translation>
    </message>
    <message>
        <source>Restoration canceled at %1</source>
        <translation>Restauration annulée à %1</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>IP address:</source>
        <translation>Adresse IP :</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>Restore status</source>
        <translation>État de la restauration</translation>
    </message>
    <message>
        <source>Couldn&apos;t connect to the server. Make sure the information is correct and your Internet connection is stable.</source>
        <translation>Impossible de se connecter au serveur. Assurez-vous que les informations sont correctes et que votre connexion Internet est stable.</translation>
    </message>
    <message>
        <source>Cancel restoration</source>
        <translation>Annuler la restauration</translation>
    </message>
    <message>
        <source>Restoration complete</source>
        <translation>Restauration terminée</translation>
    </message>
    <message>
        <source>Unknown partition</source>
        <translation>Partition inconnue</translation>
    </message>
    <message>
        <source>The certificate of this server has changed since your last connection.</source>
        <translation>Le certificat de ce serveur a changé depuis votre dernière connexion.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Load drivers&lt;/b&gt;&lt;br&gt;Select the folder that holds the drivers for your storage controller.</source>
        <translation>&lt;b&gt;Charger des pilotes&lt;/b&gt;&lt;br&gt;Sélectionnez le dossier contenant les pilotes de votre contrôleur de stockage.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Drivers&lt;/b&gt;&lt;br&gt;The drivers below are loaded on this device.</source>
        <translation>&lt;b&gt;Pilotes&lt;/b&gt;&lt;br&gt;Les pilotes ci-dessous sont chargés sur cet appareil.</translation>
    </message>
    <message>
        <source>Corvessa Cloud</source>
        <translation>Corvessa Cloud</translation>
    </message>
    <message>
        <source>To be restored partition</source>
        <translation>Partition à restaurer</translation>
    </message>
    <message>
        <source>&lt;span style=&quot;color:%1;&quot;&gt;Note&lt;/span&gt;: Refer to &lt;a style=&quot;color:%2; text-decoration:%3;&quot; href=&quot;https://help.quorvane.com/corvessa/recovery/install-agent-mac&quot;&gt;Install agents on Mac&lt;/a&gt; for more information.</source>
        <translation>&lt;span style=&quot;color:%1;&quot;&gt;Remarque&lt;/span&gt; : Pour en savoir plus, consultez &lt;a style=&quot;color:%2; text-decoration:%3;&quot; href=&quot;https://help.quorvane.com/corvessa/recovery/install-agent-mac&quot;&gt;Installer des agents sur Mac&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>There is no available space on your disks to create a BIOS boot partition.</source>
        <translation>Il n&apos;y a pas d&apos;espace disponible sur vos disques pour créer une partition de démarrage BIOS.</translation>
    </message>
    <message>
        <source>Create a new volume if the volume already exists on the restore destination</source>
        <translation>Créer un nouveau volume si le volume existe déjà sur la destination de restauration</translation>
    </message>
    <message>
        <source>BIOS boot partition</source>
        <translation>Partition de démarrage BIOS</translation>
    </message>
    <message>
        <source>archived</source>
        <translation>archivé</translation>
    </message>
    <message>
        <source>Custom volume restore</source>
        <translation>Restauration de volumes personnalisée</translation>
    </message>
    <message>
        <source>Are you sure you want to start the restoration?</source>
        <translation>Voulez-vous vraiment lancer la restauration ?</translation>
    </message>
    <message>
        <source>This backup version cannot be restored.</source>
        <translation>Cette version de sauvegarde ne peut pas être restaurée.</translation>
    </message>
    <message>
        <source>Error on server [%1]: %2</source>
        <translation>Erreur sur le serveur [%1] : %2</translation>
    </message>
    <message>
        <source>Cannot connect to the management server. Make sure the address is correct and try again.</source>
        <translation>Impossible de se connecter au serveur de gestion. Assurez-vous que l&apos;adresse est correcte et réessayez.</translation>
    </message>
    <message>
        <source>Cannot connect to the backup server (%1). Make sure the information is correct and try again.</source>
        <translation>Impossible de se connecter au serveur de sauvegarde (%1). Assurez-vous que les informations sont correctes et réessayez.</translation>
    </message>
    <message>
        <source>This backup server is under management. Sign in to the management server to connect.</source>
        <translation>Ce serveur de sauvegarde est géré. Connectez-vous au serveur de gestion pour établir la connexion.</translation>
    </message>
    <message>
        <source>Restore from</source>
        <translation>Restaurer à partir de</translation>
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
        <translation>Amazon S3 région Chine</translation>
    </message>
    <message>
        <source>Certificate expired.</source>
        <translation>Certificat expiré.</translation>
    </message>
    <message>
        <source>Couldn&apos;t connect to the backup server.</source>
        <translation>Impossible de se connecter au serveur de sauvegarde.</translation>
    </message>
    <message>
        <source>Invalid backup version format.</source>
        <translation>Format de version de sauvegarde non valide.</translation>
    </message>
    <message>
        <source>Metadata is missing from this backup version.</source>
        <translation>Des métadonnées sont manquantes dans cette version de sauvegarde.</translation>
    </message>
    <message>
        <source>Your Corvessa Recovery Tool needs to be updated to restore this backup version.</source>
        <translation>Votre Corvessa Recovery Tool doit être mis à jour pour restaurer cette version de sauvegarde.</translation>
    </message>
    <message>
        <source>Retrieve the backup information from your Nimbra cloud service.</source>
        <translation>Récupérez les informations de sauvegarde depuis votre service cloud Nimbra.</translation>
    </message>
    <message>
        <source>Device successfully restored at %1</source>
        <translation>Appareil restauré à %1</translation>
    </message>
    <message>
        <source>Source device name</source>
        <translation>Nom de l&apos;appareil source</translation>
    </message>
    <message>
        <source>Incorrect account or password. Make sure the information is correct and try again.</source>
        <translation>Compte ou mot de passe incorrect. Assurez-vous que les informations sont correctes et réessayez.</translation>
    </message>
    <message>
        <source>Existing partition</source>
        <translation>Partition existante</translation>
    </message>
    <message>
        <source>Unallocated space</source>
        <translation>Espace non alloué</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Se déconnecter</translation>
    </message>
    <message>
        <source>Container Disk%1</source>
        <translation>Conteneur Disk%1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Set a secure token&lt;/b&gt; for this account so that the system volume can be restored.</source>
        <translation>&lt;b&gt;Définissez un jeton sécurisé&lt;/b&gt; pour ce compte afin de pouvoir restaurer le volume système.</translation>
    </message>
    <message>
        <source>Retrieve the backup information from your Quorvane Corvessa appliance.</source>
        <translation>Récupérez les informations de sauvegarde depuis votre appliance Quorvane Corvessa.</translation>
    </message>
    <message>
        <source>Sign in to Corvessa Manager to proceed.</source>
        <translation>Connectez-vous à Corvessa Manager pour continuer.</translation>
    </message>
    <message>
        <source>Connect to Corvessa Manager</source>
        <translation>Se connecter à Corvessa Manager</translation>
    </message>
    <message>
        <source>Corvessa Manager</source>
        <translation>Corvessa Manager</translation>
    </message>
    <message>
        <source>The backed-up volumes are mapped to the local containers &lt;b&gt;automatically&lt;/b&gt;. Review the mapping before you continue.</source>
        <translation>Les volumes sauvegardés sont mappés &lt;b&gt;automatiquement&lt;/b&gt; vers les conteneurs locaux. Vérifiez le mappage avant de continuer.</translation>
    </message>
    <message>
        <source>The current account is unavailable. Sign out and sign in again.</source>
        <translation>Le compte actuel n&apos;est pas disponible. Déconnectez-vous, puis reconnectez-vous.</translation>
    </message>
    <message>
        <source>You do not have permission to access the shared folder of this package.</source>
        <translation>Vous n&apos;êtes pas autorisé à accéder au dossier partagé de ce paquet.</translation>
    </message>
    <message>
        <source>You do not have the privileges to perform this action.</source>
        <translation>Vous ne disposez pas des privilèges nécessaires pour effectuer cette action.</translation>
    </message>
    <message>
        <source>Unable to delete this volume because it is currently used by Corvessa.</source>
        <translation>Impossible de supprimer ce volume, car il est actuellement utilisé par Corvessa.</translation>
    </message>
    <message>
        <source>Unable to delete this volume because it is currently used by Corvessa Vault.</source>
        <translation>Impossible de supprimer ce volume, car il est actuellement utilisé par Corvessa Vault.</translation>
    </message>
    <message>
        <source>I understand that once the Corvessa Recovery Tool begins the restoration process, it cannot be undone. Any existing data on my volume will be replaced.</source>
        <translation>Je comprends qu&apos;une fois la restauration lancée par Corvessa Recovery Tool, elle ne peut pas être annulée. Toutes les données existantes sur mon volume seront remplacées.</translation>
    </message>
    <message>
        <source>Corvessa Recovery</source>
        <translation>Corvessa Recovery</translation>
    </message>
    <message>
        <source>To provide full protection for Macs running macOS 13 or above, allow Full Disk Access for the Corvessa agent.</source>
        <translation>Pour protéger entièrement les Mac équipés de macOS 13 ou version ultérieure, autorisez l&apos;accès complet au disque pour l&apos;agent Corvessa.</translation>
    </message>
    <message>
        <source>Allow kernel extensions for the Corvessa agent.</source>
        <translation>Autorisez les extensions de noyau pour l&apos;agent Corvessa.</translation>
    </message>
    <message>
        <source>&lt;span style=&quot;color:%1;&quot;&gt;Note&lt;/span&gt;: A secure token is required. Refer to &lt;a style=&quot;color:%2; text-decoration:%3;&quot; href=&quot;https://help.quorvane.com/corvessa/recovery/secure-token&quot;&gt;Set a secure token&lt;/a&gt; for more information.</source>
        <translation>&lt;span style=&quot;color:%1;&quot;&gt;Remarque&lt;/span&gt; : Un jeton sécurisé est nécessaire. Pour en savoir plus, consultez &lt;a style=&quot;color:%2; text-decoration:%3;&quot; href=&quot;https://help.quorvane.com/corvessa/recovery/secure-token&quot;&gt;Définir un jeton sécurisé&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Selected volumes that will be restored to the target device.</source>
        <translation>Volumes sélectionnés qui seront restaurés sur l&apos;appareil cible.</translation>
    </message>
    <message>
        <source>Follow the steps in the wizard to provide the necessary permissions for the agent.</source>
        <translation>Suivez les étapes de l&apos;assistant pour accorder les autorisations nécessaires à l&apos;agent.</translation>
    </message>
    <message>
        <source>Search source workloads</source>
        <translation>Rechercher des charges de travail sources</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Source Workload Name</source>
        <translation>Nom de la charge de travail source</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>This backup version contains no disks.</source>
        <translation>Cette version de sauvegarde ne contient aucun disque.</translation>
    </message>
    <message>
        <source>The current version of the Corvessa Recovery Tool is outdated. Update to the latest version.</source>
        <translation>La version actuelle de Corvessa Recovery Tool est obsolète. Installez la dernière version.</translation>
    </message>
    <message>
        <source>The Corvessa Recovery Tool allows you to easily restore an entire device and get it up and running again.</source>
        <translation>Corvessa Recovery Tool vous permet de restaurer facilement un appareil entier et de le remettre en service.</translation>
    </message>
    <message>
        <source>The data from the selected version is currently being rotated. Try again later or choose another version for restoration.</source>
        <translation>Les données de la version sélectionnée sont en cours de rotation. Réessayez plus tard ou choisissez une autre version à restaurer.</translation>
    </message>
    <message>
        <source>Learn more about &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/recovery-tool&quot;&gt;the Corvessa Recovery Tool&lt;/a&gt;.</source>
        <translation>En savoir plus sur &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/recovery-tool&quot;&gt;Corvessa Recovery Tool&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>We recommend configuring a &lt;b&gt;trusted SSL certificate&lt;/b&gt; on your server.</source>
        <translation>Nous vous recommandons de configurer un &lt;b&gt;certificat SSL de confiance&lt;/b&gt; sur votre serveur.</translation>
    </message>
    <message>
        <source>Expiration: %1</source>
        <translation>Expiration : %1</translation>
    </message>
    <message>
        <source>Issued by: %1</source>
        <translation>Émis par : %1</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>Nom : %1</translation>
    </message>
    <message>
        <source>Confirm the following certificate to secure your connection.</source>
        <translation>Confirmez le certificat suivant pour sécuriser votre connexion.</translation>
    </message>
    <message>
        <source>Certificate information</source>
        <translation>Informations sur le certificat</translation>
    </message>
    <message>
        <source>Your connection is not secure</source>
        <translation>Votre connexion n&apos;est pas sécurisée</translation>
    </message>
    <message>
        <source>The restored system uses an EFI system partition that may not boot on this device.</source>
        <translation>Le système restauré utilise une partition système EFI qui risque de ne pas démarrer sur cet appareil.</translation>
    </message>
    <message>
        <source>The restored 32-bit Windows 7 system may not boot in UEFI mode.</source>
        <translation>Le système Windows 7 32 bits restauré risque de ne pas démarrer en mode UEFI.</translation>
    </message>
    <message>
        <source>Alternate DNS server</source>
        <translation>Serveur DNS auxiliaire</translation>
    </message>
    <message>
        <source>Obtain DNS server address automatically</source>
        <translation>Obtenir les adresses des serveurs DNS automatiquement</translation>
    </message>
    <message>
        <source>Use the following DNS server addresses</source>
        <translation>Utiliser les adresses de serveur DNS suivantes</translation>
    </message>
    <message>
        <source>Default gateway</source>
        <translation>Passerelle par défaut</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>Adresse IP</translation>
    </message>
    <message>
        <source>Obtain an IP address automatically</source>
        <translation>Obtenir une adresse IP automatiquement</translation>
    </message>
    <message>
        <source>Use the following IP address</source>
        <translation>Utiliser l&apos;adresse IP suivante</translation>
    </message>
    <message>
        <source>Preferred DNS server</source>
        <translation>Serveur DNS préféré</translation>
    </message>
    <message>
        <source>Subnet mask</source>
        <translation>Masque de sous-réseau</translation>
    </message>
    <message>
        <source>No available data.</source>
        <translation>Aucune donnée disponible.</translation>
    </message>
    <message>
        <source>No available backup version for the selected restore mode.</source>
        <translation>Aucune version de sauvegarde disponible pour le mode de restauration sélectionné.</translation>
    </message>
    <message>
        <source>No drivers are loaded.</source>
        <translation>Aucun pilote n&apos;est chargé.</translation>
    </message>
    <message>
        <source>No drivers</source>
        <translation>Aucun pilote</translation>
    </message>
    <message>
        <source>No network connection is available. Check your network settings.</source>
        <translation>Aucune connexion réseau n&apos;est disponible. Vérifiez vos réglages réseau.</translation>
    </message>
    <message>
        <source>You do not have permission to access this task.</source>
        <translation>Vous n&apos;êtes pas autorisé à accéder à cette tâche.</translation>
    </message>
    <message>
        <source>Still having problems? &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/contact&quot;&gt;Contact technical support&lt;/a&gt;.</source>
        <translation>Vous rencontrez toujours des problèmes ? &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/contact&quot;&gt;Contactez l&apos;assistance technique&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>EFI system partition</source>
        <translation>Partition système EFI</translation>
    </message>
    <message>
        <source>Existing</source>
        <translation>Existant</translation>
    </message>
    <message>
        <source>Microsoft reserved partition</source>
        <translation>Partition réservée Microsoft</translation>
    </message>
    <message>
        <source>Recovery partition</source>
        <translation>Partition de récupération</translation>
    </message>
    <message>
        <source>To be restored</source>
        <translation>À restaurer</translation>
    </message>
    <message>
        <source>Unallocated</source>
        <translation>Non alloué</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Total remaining time</source>
        <translation>Temps restant total</translation>
    </message>
    <message>
        <source>Restored from</source>
        <translation>Restauré à partir de</translation>
    </message>
    <message>
        <source>Source device</source>
        <translation>Appareil source</translation>
    </message>
    <message>
        <source>Start time:</source>
        <translation>Heure de début :</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Annulé</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Restoring... (%1%)</source>
        <translation>Restauration... (%1%)</translation>
    </message>
    <message>
        <source>Trying to resume...</source>
        <translation>Tentative de reprise...</translation>
    </message>
    <message>
        <source>Entire device restore</source>
        <translation>Restauration de l&apos;appareil entier</translation>
    </message>
    <message>
        <source>Custom volume restore mode</source>
        <translation>Mode de restauration de volumes personnalisée</translation>
    </message>
    <message>
        <source>Restore data volume</source>
        <translation>Restaurer le volume de données</translation>
    </message>
    <message>
        <source>Restore mode</source>
        <translation>Mode de restauration</translation>
    </message>
    <message>
        <source>System volume restore mode</source>
        <translation>Mode de restauration du volume système</translation>
    </message>
    <message>
        <source>Disk mapping of the target device:</source>
        <translation>Mappage des disques de l&apos;appareil cible :</translation>
    </message>
    <message>
        <source>Restoration summary</source>
        <translation>Résumé de la restauration</translation>
    </message>
    <message>
        <source>System volume backup</source>
        <translation>Sauvegarde du volume système</translation>
    </message>
    <message>
        <source>Restore the system volume of the backed-up device.</source>
        <translation>Restaurer le volume système de l&apos;appareil sauvegardé.</translation>
    </message>
    <message>
        <source>Device name / IP address</source>
        <translation>Nom de l&apos;appareil / adresse IP</translation>
    </message>
    <message>
        <source>Last Backup Time</source>
        <translation>Dernière sauvegarde</translation>
    </message>
    <message>
        <source>Task Name</source>
        <translation>Nom de la tâche</translation>
    </message>
    <message>
        <source>Testing device</source>
        <translation>Appareil de test</translation>
    </message>
    <message>
        <source>Restore other volumes</source>
        <translation>Restaurer les autres volumes</translation>
    </message>
    <message>
        <source>Volume Mapping</source>
        <translation>Mappage des volumes</translation>
    </message>
    <message>
        <source>Restore system volume</source>
        <translation>Restaurer le volume système</translation>
    </message>
    <message>
        <source>Registration code</source>
        <translation>Code d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Register device</source>
        <translation>Enregistrer l&apos;appareil</translation>
    </message>
    <message>
        <source>Registration link</source>
        <translation>Lien d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Bienvenue</translation>
    </message>
    <message>
        <source>Physical volumes cannot be selected separately.</source>
        <translation>Les volumes physiques ne peuvent pas être sélectionnés séparément.</translation>
    </message>
    <message>
        <source>The volume that holds the operating system.</source>
        <translation>Le volume qui contient le système d&apos;exploitation.</translation>
    </message>
    <message>
        <source>The partition that holds the Linux operating system.</source>
        <translation>La partition qui contient le système d&apos;exploitation Linux.</translation>
    </message>
    <message>
        <source>Space on the disk that no partition uses.</source>
        <translation>Espace du disque qui n&apos;est utilisé par aucune partition.</translation>
    </message>
    <message>
        <source>A partition whose type cannot be identified.</source>
        <translation>Partition dont le type ne peut pas être identifié.</translation>
    </message>
    <message>
        <source>This backup version is not bootable.</source>
        <translation>Cette version de sauvegarde n&apos;est pas démarrable.</translation>
    </message>
    <message>
        <source>Keep the recovery tool open until the restoration is complete.</source>
        <translation>Laissez l&apos;outil de récupération ouvert jusqu&apos;à la fin de la restauration.</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>Unknown source type</source>
        <translation>Type de source inconnu</translation>
    </message>
    <message>
        <source>Update boot configuration</source>
        <translation>Mettre à jour la configuration de démarrage</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>View matched disk mapping</source>
        <translation>Afficher le mappage des disques correspondant</translation>
    </message>
    <message>
        <source>Select at least one volume to restore</source>
        <translation>Sélectionnez au moins un volume à restaurer</translation>
    </message>
    <message>
        <source>You are not in the recovery media environment. Refer to the &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/recovery-media&quot;&gt;recovery media guide&lt;/a&gt;.</source>
        <translation>Vous n&apos;êtes pas dans l&apos;environnement du support de récupération. Consultez le &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/recovery-media&quot;&gt;guide du support de récupération&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Select the Corvessa agent.</source>
        <translation>Sélectionnez l&apos;agent Corvessa.</translation>
    </message>
    <message>
        <source>Your Mac is running on macOS 12 or below. To back up external devices, you will need to enable Full Disk Access.</source>
        <translation>Votre Mac exécute macOS 12 ou une version antérieure. Pour sauvegarder des appareils externes, vous devez activer l&apos;accès complet au disque.</translation>
    </message>
    <message>
        <source>Enable Full Disk Access</source>
        <translation>Activer l&apos;accès complet au disque</translation>
    </message>
    <message>
        <source>Go to Privacy &amp;amp; Security &amp;gt; &lt;a style=&quot;color:%1; text-decoration:%2;&quot; href=&quot;x-apple.systempreferences:com.apple.preference.security?Privacy_AllFiles&quot; target=&quot;_blank&quot;&gt;Full Disk Access&lt;/a&gt;.</source>
        <translation>Accédez à Confidentialité et sécurité &amp;gt; &lt;a style=&quot;color:%1; text-decoration:%2;&quot; href=&quot;x-apple.systempreferences:com.apple.preference.security?Privacy_AllFiles&quot; target=&quot;_blank&quot;&gt;Accès complet au disque&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>&lt;span style=&quot;color:%1;&quot;&gt;Note&lt;/span&gt;: Your Mac will shut down during the configuration. We suggest accessing this website using another device.</source>
        <translation>&lt;span style=&quot;color:%1;&quot;&gt;Remarque&lt;/span&gt; : Votre Mac s&apos;éteindra pendant la configuration. Nous vous conseillons de consulter ce site web depuis un autre appareil.</translation>
    </message>
    <message>
        <source>Shut down this Mac, then press and hold the power button to enter recovery mode. There, you can modify your security policy.</source>
        <translation>Éteignez ce Mac, puis maintenez le bouton d&apos;alimentation enfoncé pour passer en mode de récupération. Vous pourrez alors modifier votre politique de sécurité.</translation>
    </message>
    <message>
        <source>Shut Down</source>
        <translation>Éteindre</translation>
    </message>
    <message>
        <source>Set a secure token</source>
        <translation>Définir un jeton sécurisé</translation>
    </message>
    <message>
        <source>Corvessa agent is not activated</source>
        <translation>L&apos;agent Corvessa n&apos;est pas activé</translation>
    </message>
    <message>
        <source>The restoration has been canceled.</source>
        <translation>La restauration a été annulée.</translation>
    </message>
    <message>
        <source>Couldn&apos;t retrieve data, possibly because the backed-up version has been deleted or remote storage is unable to connect. Check the network connection or the remote storage status in Infrastructure &gt; Remote Storage.</source>
        <translation>Impossible de récupérer les données, peut-être parce que la version sauvegardée a été supprimée ou que le stockage distant est inaccessible. Vérifiez la connexion réseau ou l&apos;état du stockage distant dans Infrastructure &gt; Stockage distant.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Edit network settings</source>
        <translation>Modifier les réglages réseau</translation>
    </message>
    <message>
        <source>General settings</source>
        <translation>Réglages généraux</translation>
    </message>
    <message>
        <source>List drivers</source>
        <translation>Lister les pilotes</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Redémarrer</translation>
    </message>
    <message>
        <source>Entire device backup</source>
        <translation>Sauvegarde de l&apos;appareil entier</translation>
    </message>
    <message>
        <source>Restore the entire device, including the system and data volumes.</source>
        <translation>Restaurer l&apos;appareil entier, y compris les volumes système et de données.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Canceling...</source>
        <translation>Annulation...</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>I know</source>
        <translation>J&apos;ai compris</translation>
    </message>
    <message>
        <source>Load driver</source>
        <translation>Charger un pilote</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Set Secure Token</source>
        <translation>Définir un jeton sécurisé</translation>
    </message>
    <message>
        <source>Proceed Anyway</source>
        <translation>Continuer quand même</translation>
    </message>
    <message>
        <source>Choose a driver</source>
        <translation>Choisir un pilote</translation>
    </message>
    <message>
        <source>:</source>
        <translation>:</translation>
    </message>
    <message>
        <source>Cancel deletion</source>
        <translation>Annuler la suppression</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Target device</source>
        <translation>Appareil cible</translation>
    </message>
    <message>
        <source>Customize disk mapping</source>
        <translation>Personnaliser le mappage des disques</translation>
    </message>
    <message>
        <source>Custom volume backup</source>
        <translation>Sauvegarde de volumes personnalisée</translation>
    </message>
    <message>
        <source>Restore the selected volumes of the backed-up device.</source>
        <translation>Restaurer les volumes sélectionnés de l&apos;appareil sauvegardé.</translation>
    </message>
    <message>
        <source>Customize mapping</source>
        <translation>Personnaliser le mappage</translation>
    </message>
    <message>
        <source>Copyright © %1 Quorvane Technologies. All rights reserved.</source>
        <translation>Copyright © %1 Quorvane Technologies. Tous droits réservés.</translation>
    </message>
    <message>
        <source>Adjust partitions</source>
        <translation>Ajuster les partitions</translation>
    </message>
    <message>
        <source>PC/Mac</source>
        <translation>PC/Mac</translation>
    </message>
    <message>
        <source>Physical server</source>
        <translation>Serveur physique</translation>
    </message>
    <message>
        <source>Boot handling</source>
        <translation>Gestion du démarrage</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>Capacité</translation>
    </message>
    <message>
        <source>Container %1</source>
        <translation>Conteneur %1</translation>
    </message>
    <message>
        <source>Creation time</source>
        <translation>Date de création</translation>
    </message>
    <message>
        <source>This user has been removed.</source>
        <translation>Cet utilisateur a été supprimé.</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Données</translation>
    </message>
    <message>
        <source>Deleting…</source>
        <translation>Suppression…</translation>
    </message>
    <message>
        <source>Disk</source>
        <translation>Disque</translation>
    </message>
    <message>
        <source>Capacity: %1</source>
        <translation>Capacité : %1</translation>
    </message>
    <message>
        <source>Disk driver</source>
        <translation>Pilote de disque</translation>
    </message>
    <message>
        <source>Disk layout</source>
        <translation>Disposition du disque</translation>
    </message>
    <message>
        <source>Partition table: %1</source>
        <translation>Table de partitions : %1</translation>
    </message>
    <message>
        <source>Display language</source>
        <translation>Langue d&apos;affichage</translation>
    </message>
    <message>
        <source>Download the drivers for your storage controller to a USB drive.</source>
        <translation>Téléchargez les pilotes de votre contrôleur de stockage sur une clé USB.</translation>
    </message>
    <message>
        <source>Extract the drivers into a folder on the USB drive.</source>
        <translation>Extrayez les pilotes dans un dossier de la clé USB.</translation>
    </message>
    <message>
        <source>Elapsed time</source>
        <translation>Temps écoulé</translation>
    </message>
    <message>
        <source>Unable to restore: %1</source>
        <translation>Restauration impossible : %1</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter l&apos;application</translation>
    </message>
    <message>
        <source>File system</source>
        <translation>Système de fichiers</translation>
    </message>
    <message>
        <source>Keyboard layout</source>
        <translation>Disposition du clavier</translation>
    </message>
    <message>
        <source>Start the recovery tool from the recovery media.</source>
        <translation>Lancez l&apos;outil de récupération depuis le support de récupération.</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>Logical partition</source>
        <translation>Partition logique</translation>
    </message>
    <message>
        <source>MD device</source>
        <translation>Périphérique MD</translation>
    </message>
    <message>
        <source>MD RAID</source>
        <translation>RAID MD</translation>
    </message>
    <message>
        <source>Move to container %1</source>
        <translation>Déplacer vers le conteneur %1</translation>
    </message>
    <message>
        <source>Network adapter</source>
        <translation>Carte réseau</translation>
    </message>
    <message>
        <source>Partition table: %1, Capacity: %2</source>
        <translation>Table de partitions : %1, capacité : %2</translation>
    </message>
    <message>
        <source>Primary partition</source>
        <translation>Partition principale</translation>
    </message>
    <message>
        <source>Physical volume</source>
        <translation>Volume physique</translation>
    </message>
    <message>
        <source>A driver is missing.</source>
        <translation>Un pilote est manquant.</translation>
    </message>
    <message>
        <source>The hardware is not supported.</source>
        <translation>Le matériel n&apos;est pas pris en charge.</translation>
    </message>
    <message>
        <source>A setting is incorrect.</source>
        <translation>Un réglage est incorrect.</translation>
    </message>
    <message>
        <source>Recovery volume</source>
        <translation>Volume de récupération</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>System volume</source>
        <translation>Volume système</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Fuseau horaire</translation>
    </message>
    <message>
        <source>Cannot access the local disk on this Mac. Try again or contact Quorvane Technical Support for assistance.</source>
        <translation>Impossible d&apos;accéder au disque local de ce Mac. Réessayez ou contactez l&apos;assistance technique de Quorvane pour obtenir de l&apos;aide.</translation>
    </message>
    <message>
        <source>The recovery tool stopped unexpectedly.</source>
        <translation>L&apos;outil de récupération s&apos;est arrêté de manière inattendue.</translation>
    </message>
    <message>
        <source>The current user is unavailable. Sign out and sign in again.</source>
        <translation>L&apos;utilisateur actuel n&apos;est pas disponible. Déconnectez-vous, puis reconnectez-vous.</translation>
    </message>
    <message>
        <source>This volume cannot be deleted because it is currently being used by Dunhollow for Business.</source>
        <translation>Ce volume ne peut pas être supprimé, car il est actuellement utilisé par Dunhollow for Business.</translation>
    </message>
    <message>
        <source>Cannot move the system volume to another container. If the system volume is selected for restoration, it will be replaced.</source>
        <translation>Impossible de déplacer le volume système vers un autre conteneur. Si le volume système est sélectionné pour la restauration, il sera remplacé.</translation>
    </message>
    <message>
        <source>Sending the diagnostic files...</source>
        <translation>Envoi des fichiers de diagnostic...</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>Trace</translation>
    </message>
    <message>
        <source>Preparing to restore system volume. This may take several minutes to an hour. Do not close the recovery tool.</source>
        <translation>Préparation de la restauration du volume système. Cette opération peut prendre de quelques minutes à une heure. Ne fermez pas l&apos;outil de récupération.</translation>
    </message>
    <message>
        <source>Cannot perform recovery from an Apple silicon system backup to an Intel-based computer due to a system compatibility issue. Deselect the system volume option and recover non-system data.</source>
        <translation>Impossible de restaurer la sauvegarde d&apos;un système à puce Apple sur un ordinateur Intel en raison d&apos;un problème de compatibilité. Désélectionnez l&apos;option du volume système et restaurez les données non système.</translation>
    </message>
    <message>
        <source>Cannot perform restorations from a newer system backup to an older system. Deselect the system volume option and restore non-system data.</source>
        <translation>Impossible de restaurer la sauvegarde d&apos;un système plus récent sur un système plus ancien. Désélectionnez l&apos;option du volume système et restaurez les données non système.</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Supprimé</translation>
    </message>
    <message>
        <source>External Disk</source>
        <translation>Disque externe</translation>
    </message>
    <message>
        <source>Select Source Data</source>
        <translation>Sélectionner les données sources</translation>
    </message>
    <message>
        <source>To be deleted</source>
        <translation>À supprimer</translation>
    </message>
    <message>
        <source>Existing volume</source>
        <translation>Volume existant</translation>
    </message>
    <message>
        <source>Cannot transfer the following files (%1). Refer to the restoration tutorial and copy the files before proceeding.</source>
        <translation>Impossible de transférer les fichiers suivants (%1). Consultez le tutoriel de restauration et copiez les fichiers avant de continuer.</translation>
    </message>
    <message>
        <source>Not Enough Space</source>
        <translation>Espace insuffisant</translation>
    </message>
    <message>
        <source>Go to &lt;a style=&quot;color:%1; text-decoration:%2;&quot; href=&quot;x-apple.systempreferences:com.apple.preference.security?General&quot;&gt;Privacy &amp;amp; Security&lt;/a&gt;.</source>
        <translation>Accédez à &lt;a style=&quot;color:%1; text-decoration:%2;&quot; href=&quot;x-apple.systempreferences:com.apple.preference.security?General&quot;&gt;Confidentialité et sécurité&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Container %1 (%2/%3)</source>
        <translation>Conteneur %1 (%2/%3)</translation>
    </message>
    <message>
        <source>Enable the Corvessa agent.</source>
        <translation>Activez l&apos;agent Corvessa.</translation>
    </message>
    <message>
        <source>To perform block-level incremental backups, the Corvessa agent uses Apple Software Restore (asr) technology to take and compare snapshots for Apple File System (APFS). Follow these steps to enable Full Disk Access for the agent.</source>
        <translation>Pour effectuer des sauvegardes incrémentielles au niveau des blocs, l&apos;agent Corvessa utilise la technologie Apple Software Restore (asr) afin de créer et de comparer des instantanés du système de fichiers Apple (APFS). Suivez ces étapes pour activer l&apos;accès complet au disque pour l&apos;agent.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Secure token</source>
        <translation>Jeton sécurisé</translation>
    </message>
    <message>
        <source>Enter the password of an administrator account to set a secure token.</source>
        <translation>Saisissez le mot de passe d&apos;un compte administrateur pour définir un jeton sécurisé.</translation>
    </message>
    <message>
        <source>Incorrect password. Try again.</source>
        <translation>Mot de passe incorrect. Réessayez.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>This account is not an administrator account.</source>
        <translation>Ce compte n&apos;est pas un compte administrateur.</translation>
    </message>
    <message>
        <source>Allow kernel extensions</source>
        <translation>Autoriser les extensions de noyau</translation>
    </message>
    <message>
        <source>Kernel extensions create virtual disks to save snapshots during backups. Follow these steps to enable them for the Corvessa agent.</source>
        <translation>Les extensions de noyau créent des disques virtuels pour enregistrer des instantanés pendant les sauvegardes. Suivez ces étapes pour les activer pour l&apos;agent Corvessa.</translation>
    </message>
    <message>
        <source>Click the &lt;img style=&apos;vertical-align:bottom&apos; src=&apos;%1&apos; height=&apos;%2&apos;/&gt; lock icon to unlock the preference pane.</source>
        <translation>Cliquez sur le cadenas &lt;img style=&apos;vertical-align:bottom&apos; src=&apos;%1&apos; height=&apos;%2&apos;/&gt; pour déverrouiller la sous-fenêtre de préférences.</translation>
    </message>
    <message>
        <source>Sign in with your browser</source>
        <translation>Se connecter avec votre navigateur</translation>
    </message>
    <message>
        <source>After allowing the extension, restart your Mac and the agent.</source>
        <translation>Après avoir autorisé l&apos;extension, redémarrez votre Mac et l&apos;agent.</translation>
    </message>
    <message>
        <source>Cancel Anyway</source>
        <translation>Annuler quand même</translation>
    </message>
    <message>
        <source>Restore Now</source>
        <translation>Restaurer maintenant</translation>
    </message>
    <message>
        <source>Follow these steps:</source>
        <translation>Procédez comme suit :</translation>
    </message>
    <message>
        <source>Click &lt;b&gt;Restore Now&lt;/b&gt; to start Apple Migration Assistant. All other apps will be closed.</source>
        <translation>Cliquez sur &lt;b&gt;Restaurer maintenant&lt;/b&gt; pour lancer l&apos;Assistant migration d&apos;Apple. Toutes les autres apps seront fermées.</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Vérifier</translation>
    </message>
    <message>
        <source>The service cannot be activated. Reboot your device and try again. If the problem persists, contact &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/support&quot;&gt;Quorvane Technical Support&lt;/a&gt;.</source>
        <translation>Impossible d&apos;activer le service. Redémarrez votre appareil et réessayez. Si le problème persiste, contactez l&apos;&lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/support&quot;&gt;assistance technique de Quorvane&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>In the next step, your Mac will close all apps and start Apple Migration Assistant to restore system settings. Make sure you open &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/migration-assistant&quot;&gt;Apple Migration Assistant&lt;/a&gt; on this Mac at least once before.</source>
        <translation>À l&apos;étape suivante, votre Mac fermera toutes les apps et lancera l&apos;Assistant migration d&apos;Apple pour restaurer les réglages système. Assurez-vous d&apos;avoir déjà ouvert au moins une fois l&apos;&lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/migration-assistant&quot;&gt;Assistant migration d&apos;Apple&lt;/a&gt; sur ce Mac.</translation>
    </message>
    <message>
        <source>Restore later with Apple Migration Assistant.</source>
        <translation>Restaurer plus tard avec l&apos;Assistant migration d&apos;Apple.</translation>
    </message>
    <message>
        <source>Cannot read the macOS version of this Mac, so the permissions the recovery tool needs cannot be checked. Contact &lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/support&quot;&gt;Quorvane Technical Support&lt;/a&gt; for assistance.</source>
        <translation>Impossible de lire la version de macOS de ce Mac : les autorisations nécessaires à l&apos;outil de récupération ne peuvent donc pas être vérifiées. Contactez l&apos;&lt;a href=&quot;https://help.quorvane.com/corvessa/recovery/support&quot;&gt;assistance technique de Quorvane&lt;/a&gt; pour obtenir de l&apos;aide.</translation>
    </message>
</context>
</TS>
