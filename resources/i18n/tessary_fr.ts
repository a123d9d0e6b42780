<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AnalysisCoordinator</name>
    <message>
        <source>[SCAN] Exploring %1</source>
        <translation>[SCAN] Exploration de %1</translation>
    </message>
    <message>
        <source>[PROCESS] Letting the AI do its magic...</source>
        <translation>[PROCESS] L&apos;IA fait son travail...</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>[SORT] %1 (%2)</source>
        <translation>[SORT] %1 (%2)</translation>
    </message>
    <message>
        <source>[VISION] Using cached suggestion for %1</source>
        <translation>[VISION] Suggestion en cache utilisée pour %1</translation>
    </message>
    <message>
        <source>[DOC] Using cached suggestion for %1</source>
        <translation>[DOC] Suggestion en cache utilisée pour %1</translation>
    </message>
    <message>
        <source>[DOC] Analyzing %1</source>
        <translation>[DOC] Analyse de %1</translation>
    </message>
    <message>
        <source>[VISION-ERROR] %1 (%2)</source>
        <translation>[VISION-ERROR] %1 (%2)</translation>
    </message>
    <message>
        <source>[DOC-ERROR] %1 (%2)</source>
        <translation>[DOC-ERROR] %1 (%2)</translation>
    </message>
    <message>
        <source>[VISION] Decoding image batch %1/%2 (%3%)</source>
        <translation>[VISION] Décodage du lot d&apos;images %1/%2 (%3%)</translation>
    </message>
    <message>
        <source>[VISION] Switching visual analysis to CPU.</source>
        <translation>[VISION] Passage de l&apos;analyse visuelle sur le CPU.</translation>
    </message>
    <message>
        <source>[VISION-ERROR] %1</source>
        <translation>[VISION-ERROR] %1</translation>
    </message>
    <message>
        <source>[VISION] Visual analysis disabled; falling back to filenames.</source>
        <translation>[VISION] Analyse visuelle désactivée ; repli sur les noms de fichiers.</translation>
    </message>
    <message>
        <source>[VISION] GPU memory issue detected. Switching to CPU.</source>
        <translation>[VISION] Problème de mémoire GPU détecté. Passage sur le CPU.</translation>
    </message>
    <message>
        <source>[VISION] Visual analysis disabled for remaining images.</source>
        <translation>[VISION] Analyse visuelle désactivée pour les images restantes.</translation>
    </message>
    <message>
        <source>[VISION] Analyzing %1</source>
        <translation>[VISION] Analyse de %1</translation>
    </message>
    <message>
        <source>[VISION] Runtime: backend=%1 | text=%2 | mmproj=%3 | batch_size=%4</source>
        <translation>[VISION] Exécution : moteur=%1 | texte=%2 | mmproj=%3 | taille_lot=%4</translation>
    </message>
    <message>
        <source>[VISION] Timing %1: load %2 | describe %3 | filename %4 | total %5</source>
        <translation>[VISION] Durées %1 : chargement %2 | description %3 | nom de fichier %4 | total %5</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>The analysis stopped: the model server at %1 refused the connection.</source>
        <translation>L&apos;analyse s&apos;est arrêtée : le serveur de modèle à %1 a refusé la connexion.</translation>
    </message>
    <message>
        <source>The analysis stopped: the model server at %1 closed the connection without an answer.</source>
        <translation>L&apos;analyse s&apos;est arrêtée : le serveur de modèle à %1 a fermé la connexion sans répondre.</translation>
    </message>
    <message>
        <source>The analysis stopped: the model server at %1 did not answer in time.</source>
        <translation>L&apos;analyse s&apos;est arrêtée : le serveur de modèle à %1 n&apos;a pas répondu à temps.</translation>
    </message>
    <message>
        <source>The analysis stopped: the model server %1 could not be found.</source>
        <translation>L&apos;analyse s&apos;est arrêtée : le serveur de modèle %1 est introuvable.</translation>
    </message>
    <message>
        <source>The analysis stopped: the model server at %1 could not be reached.</source>
        <translation>L&apos;analyse s&apos;est arrêtée : le serveur de modèle à %1 est injoignable.</translation>
    </message>
    <message>
        <source>Check that the server is running and reachable, and that the model chosen in Settings &gt; Select LLM is the one it serves.</source>
        <translation>Vérifiez que le serveur est démarré et joignable, et que le modèle choisi dans Paramètres &gt; Sélectionner le LLM est bien celui qu&apos;il fournit.</translation>
    </message>
    <message>
        <source>Files analyzed before the failure: %1 of %2. Their results are kept in the cache; the next analysis asks only for the rest.</source>
        <translation>Fichiers analysés avant l&apos;échec : %1 sur %2. Leurs résultats sont conservés dans le cache ; la prochaine analyse ne demande que le reste.</translation>
    </message>
    <message>
        <source>[SCAN] Left out of the destination folders (it cannot be read): %1</source>
        <translation>[SCAN] Exclu des dossiers de destination (illisible) : %1</translation>
    </message>
    <message>
        <source>The analysis stopped: the model server at %1 answered every request with a server error.</source>
        <translation>L&apos;analyse s&apos;est arrêtée : le serveur de modèle à %1 a répondu à chaque requête par une erreur de serveur.</translation>
    </message>
    <message>
        <source>The analysis did not start: the categorization cache %1 cannot be used: %2

No file was sent to the model. Check the file and its folder (or move it away, and a new cache is made), then start Tessary again.</source>
        <translation>L&apos;analyse n&apos;a pas démarré : le cache de catégorisation %1 ne peut pas être utilisé : %2

Aucun fichier n&apos;a été envoyé au modèle. Vérifiez le fichier et son dossier (ou déplacez-le, et un nouveau cache sera créé), puis relancez Tessary.</translation>
    </message>
    <message>
        <source>The analysis stopped: the model server at %1 could not process any of the first requests (%2).</source>
        <translation>L&apos;analyse s&apos;est arrêtée : le serveur de modèle à %1 n&apos;a pu traiter aucune des premières requêtes (%2).</translation>
    </message>
    <message>
        <source>The analysis stopped: the model server at %1 sent an answer larger than %2 MiB, which was not read.</source>
        <translation>L&apos;analyse s&apos;est arrêtée : le serveur de modèle à %1 a envoyé une réponse de plus de %2 Mio, qui n&apos;a pas été lue.</translation>
    </message>
    <message>
        <source>[SCAN] Checking earlier results against the folders in %1</source>
        <translation>[SCAN] Vérification des résultats précédents par rapport aux dossiers de %1</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Tessary could not start.</source>
        <translation>Tessary n’a pas pu démarrer.</translation>
    </message>
</context>
<context>
    <name>ApplicationRestart</name>
    <message>
        <source>The selected model settings could not be saved. The app will stay open.</source>
        <translation>Les paramètres du modèle sélectionné n&apos;ont pas pu être enregistrés. L&apos;application reste ouverte.</translation>
    </message>
    <message>
        <source>Tessary could not restart. Close and reopen it manually.</source>
        <translation>Tessary n&apos;a pas pu redémarrer. Fermez-le et rouvrez-le manuellement.</translation>
    </message>
</context>
<context>
    <name>BackendManagementDialog</name>
    <message>
        <source>Manage local backends...</source>
        <translation>Gérer les moteurs locaux...</translation>
    </message>
    <message>
        <source>Changes take effect after restart. Model files are kept. CPU fallback is required while GPU backends are installed.</source>
        <translation>Les modifications prennent effet après un redémarrage. Les fichiers de modèle sont conservés. Le moteur CPU de secours est requis tant que des moteurs GPU sont installés.</translation>
    </message>
    <message>
        <source>Backend</source>
        <translation>Moteur</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>This computer</source>
        <translation>Cet ordinateur</translation>
    </message>
    <message>
        <source>Install...</source>
        <translation>Installer...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Remove all</source>
        <translation>Tout supprimer</translation>
    </message>
    <message>
        <source>Recheck hardware</source>
        <translation>Revérifier le matériel</translation>
    </message>
    <message>
        <source>Cancel pending changes</source>
        <translation>Annuler les modifications en attente</translation>
    </message>
    <message>
        <source>Removal pending</source>
        <translation>Suppression en attente</translation>
    </message>
    <message>
        <source>Installation pending</source>
        <translation>Installation en attente</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Installé</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>Non installé</translation>
    </message>
    <message>
        <source>Supported</source>
        <translation>Pris en charge</translation>
    </message>
    <message>
        <source>Not supported on this computer</source>
        <translation>Non pris en charge sur cet ordinateur</translation>
    </message>
    <message>
        <source>Reinstall...</source>
        <translation>Réinstaller...</translation>
    </message>
    <message>
        <source>Remove all backends?</source>
        <translation>Supprimer tous les moteurs ?</translation>
    </message>
    <message>
        <source>Remove %1?</source>
        <translation>Supprimer %1 ?</translation>
    </message>
    <message>
        <source>Backend changes could not be applied. Review pending changes in backend management.</source>
        <translation>Les modifications des moteurs n&apos;ont pas pu être appliquées. Vérifiez les modifications en attente dans la gestion des moteurs.</translation>
    </message>
    <message>
        <source>Hardware support has changed. Review the local backends for this computer.</source>
        <translation>La prise en charge matérielle a changé. Vérifiez les moteurs locaux de cet ordinateur.</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Pas maintenant</translation>
    </message>
    <message>
        <source>Manage local &amp;backends...</source>
        <translation>&amp;Gérer les moteurs locaux...</translation>
    </message>
</context>
<context>
    <name>BackendSetupDialog</name>
    <message>
        <source>Backend installed. Restart Tessary to use local models.</source>
        <translation>Moteur installé. Redémarrez Tessary pour utiliser les modèles locaux.</translation>
    </message>
    <message>
        <source>Local model backends</source>
        <translation>Moteurs de modèles locaux</translation>
    </message>
    <message>
        <source>Restart Tessary</source>
        <translation>Redémarrer Tessary</translation>
    </message>
    <message>
        <source>Restart later</source>
        <translation>Redémarrer plus tard</translation>
    </message>
    <message>
        <source>CPU only</source>
        <translation>CPU uniquement</translation>
    </message>
    <message>
        <source>Backend changes are ready. Restart Tessary to apply them.</source>
        <translation>Les modifications des moteurs sont prêtes. Redémarrez Tessary pour les appliquer.</translation>
    </message>
    <message>
        <source>Checking system compatibility...</source>
        <translation>Vérification de la compatibilité du système...</translation>
    </message>
    <message>
        <source>Install a backend to run local text and image models on this computer. Model files are downloaded separately.</source>
        <translation>Installez un moteur pour exécuter des modèles locaux de texte et d&apos;image sur cet ordinateur. Les fichiers de modèle sont téléchargés séparément.</translation>
    </message>
    <message>
        <source>Download and install</source>
        <translation>Télécharger et installer</translation>
    </message>
    <message>
        <source>Install from ZIP...</source>
        <translation>Installer depuis un ZIP...</translation>
    </message>
    <message>
        <source>Runs on the CPU. Smallest download.</source>
        <translation>S&apos;exécute sur le CPU. Téléchargement le plus léger.</translation>
    </message>
    <message>
        <source>Uses the selected GPU backend and includes a separate CPU backend for fallback.</source>
        <translation>Utilise le moteur GPU sélectionné et inclut un moteur CPU distinct en secours.</translation>
    </message>
    <message>
        <source>Installed size %1</source>
        <translation>Taille installée %1</translation>
    </message>
    <message>
        <source>Use an HTTPS download source, or install a matching ZIP pack.</source>
        <translation>Utilisez une source de téléchargement HTTPS ou installez un paquet ZIP correspondant.</translation>
    </message>
    <message>
        <source>Downloaded %1</source>
        <translation>%1 téléchargé</translation>
    </message>
    <message>
        <source>Verifying and installing...</source>
        <translation>Vérification et installation...</translation>
    </message>
    <message>
        <source>The local backend is queued and installs at the next start.</source>
        <translation>Le moteur local est en file d’attente et s’installera au prochain démarrage.</translation>
    </message>
    <message>
        <source>The pack server %1 could not be reached (%2). Check the network connection and try again, or use &quot;Install from ZIP...&quot; with a downloaded pack.</source>
        <translation>Le serveur de paquets %1 est injoignable (%2). Vérifiez la connexion réseau et réessayez, ou utilisez « Installer depuis un ZIP... » avec un paquet téléchargé.</translation>
    </message>
    <message>
        <source>This pack was downloaded before and is kept on this computer. It is checked and installed without downloading it again.</source>
        <translation>Ce paquet a déjà été téléchargé et est conservé sur cet ordinateur. Il est vérifié et installé sans être téléchargé à nouveau.</translation>
    </message>
    <message>
        <source>The pack server %1 answered with an error (HTTP %2). Try again later, or use &quot;Install from ZIP...&quot; with a downloaded pack.</source>
        <translation>Le serveur de paquets %1 a répondu par une erreur (HTTP %2). Réessayez plus tard, ou utilisez « Installer depuis un ZIP... » avec un paquet téléchargé.</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installer</translation>
    </message>
</context>
<context>
    <name>CacheMaintenanceDialog</name>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Clear cache</source>
        <translation>Vider le cache</translation>
    </message>
    <message>
        <source>Remove cached categorization results, image place lookups, or log files. Downloaded models are managed separately in the LLM dialog.</source>
        <translation>Supprimez les résultats de catégorisation en cache, les recherches de lieux des images ou les fichiers journaux. Les modèles téléchargés se gèrent séparément dans la fenêtre des LLM.</translation>
    </message>
    <message>
        <source>Cache cleanup is unavailable while analysis is running.</source>
        <translation>Le nettoyage du cache n&apos;est pas disponible pendant une analyse.</translation>
    </message>
    <message>
        <source>Categorization cache</source>
        <translation>Cache de catégorisation</translation>
    </message>
    <message>
        <source>Image location cache</source>
        <translation>Cache des lieux des images</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Journaux</translation>
    </message>
    <message>
        <source>Saves earlier sorting suggestions so files and folders can be analyzed faster next time.</source>
        <translation>Conserve les suggestions de tri précédentes afin d&apos;analyser plus vite les fichiers et dossiers la prochaine fois.</translation>
    </message>
    <message>
        <source>Saves place names found for photo locations so the app can reuse them without another online lookup.</source>
        <translation>Conserve les noms de lieux trouvés pour les positions des photos afin que l&apos;application les réutilise sans nouvelle recherche en ligne.</translation>
    </message>
    <message>
        <source>Stores application log files used for troubleshooting and error reporting.</source>
        <translation>Conserve les fichiers journaux de l&apos;application utilisés pour le dépannage et le signalement d&apos;erreurs.</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Chemin :</translation>
    </message>
    <message>
        <source>Estimated size:</source>
        <translation>Taille estimée :</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vider</translation>
    </message>
    <message>
        <source>This cache is already empty.</source>
        <translation>Ce cache est déjà vide.</translation>
    </message>
    <message>
        <source>Confirm cache clear</source>
        <translation>Confirmer le vidage du cache</translation>
    </message>
    <message>
        <source>Clear %1?</source>
        <translation>Vider %1 ?</translation>
    </message>
    <message>
        <source>Path: %1
Estimated reclaimed space: %2

This cannot be undone.</source>
        <translation>Chemin : %1
Espace libéré estimé : %2

Cette action est irréversible.</translation>
    </message>
    <message>
        <source>Cleared %1.</source>
        <translation>%1 vidé.</translation>
    </message>
    <message>
        <source>The selected cache could not be removed.</source>
        <translation>Le cache sélectionné n&apos;a pas pu être supprimé.</translation>
    </message>
    <message>
        <source>Clear %1</source>
        <translation>Vider %1</translation>
    </message>
</context>
<context>
    <name>CategorizationDialog</name>
    <message>
        <source>This folder will be created if approved.</source>
        <translation>Ce dossier sera créé si la modification est approuvée.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Apply changes</source>
        <translation>Appliquer les modifications</translation>
    </message>
    <message>
        <source>Review and Confirm</source>
        <translation>Vérifier et confirmer</translation>
    </message>
    <message>
        <source>Undo this change</source>
        <translation>Annuler cette modification</translation>
    </message>
    <message>
        <source>Select the highlighted items so their changes can be applied (Ctrl+Space).</source>
        <translation>Sélectionner les éléments en surbrillance pour pouvoir appliquer leurs modifications (Ctrl+Espace).</translation>
    </message>
    <message>
        <source>Select valid rename suggestions automatically. Items that also need sorting are selected only when automatic sorting selection is on. Review your selections before choosing %1.</source>
        <translation>Sélectionner automatiquement les suggestions de renommage valides. Les éléments qui doivent aussi être triés ne sont sélectionnés que si la sélection automatique du tri est active. Vérifiez vos sélections avant de choisir %1.</translation>
    </message>
    <message>
        <source>Select valid sorting suggestions automatically. Items that also need renaming are selected only when automatic rename selection is on. Review your selections before choosing %1.</source>
        <translation>Sélectionner automatiquement les suggestions de tri valides. Les éléments qui doivent aussi être renommés ne sont sélectionnés que si la sélection automatique du renommage est active. Vérifiez vos sélections avant de choisir %1.</translation>
    </message>
    <message>
        <source>Change the category and subcategory for all highlighted items.</source>
        <translation>Modifier la catégorie et la sous-catégorie de tous les éléments en surbrillance.</translation>
    </message>
    <message>
        <source>Process</source>
        <translation>Traiter</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Suggested filename</source>
        <translation>Nom de fichier suggéré</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Subcategory</source>
        <translation>Sous-catégorie</translation>
    </message>
    <message>
        <source>Target folder</source>
        <translation>Dossier cible</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Destination</translation>
    </message>
    <message>
        <source>Moved</source>
        <translation>Déplacé</translation>
    </message>
    <message>
        <source>Renamed</source>
        <translation>Renommé</translation>
    </message>
    <message>
        <source>Renamed &amp; Moved</source>
        <translation>Renommé &amp; déplacé</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Ignoré</translation>
    </message>
    <message>
        <source>Not selected</source>
        <translation>Non sélectionné</translation>
    </message>
    <message>
        <source>No items selected</source>
        <translation>Aucun élément sélectionné</translation>
    </message>
    <message>
        <source>Highlight one or more rows to select them for processing.</source>
        <translation>Mettez en surbrillance une ou plusieurs lignes pour les sélectionner pour le traitement.</translation>
    </message>
    <message>
        <source>Bulk edit unavailable</source>
        <translation>Modification groupée indisponible</translation>
    </message>
    <message>
        <source>Bulk editing categories is unavailable while picture rename-only mode is active.</source>
        <translation>La modification groupée des catégories est indisponible tant que le mode renommage seul des images est actif.</translation>
    </message>
    <message>
        <source>Highlight one or more rows to edit their categories.</source>
        <translation>Mettez en surbrillance une ou plusieurs lignes pour modifier leurs catégories.</translation>
    </message>
    <message>
        <source>Undo stopped: %1</source>
        <translation>L&apos;annulation s&apos;est arrêtée : %1</translation>
    </message>
    <message>
        <source>Undo stopped at &quot;%1&quot;: %2</source>
        <translation>L&apos;annulation s&apos;est arrêtée à « %1 » : %2</translation>
    </message>
    <message>
        <source>The files not moved back yet stay listed; choose %1 to try again.</source>
        <translation>Les fichiers pas encore remis en place restent dans la liste ; choisissez %1 pour réessayer.</translation>
    </message>
    <message>
        <source>Applying stopped: %1</source>
        <translation>L&apos;application s&apos;est arrêtée : %1</translation>
    </message>
    <message>
        <source>Applying stopped at &quot;%1&quot;: %2</source>
        <translation>L&apos;application s&apos;est arrêtée à « %1 » : %2</translation>
    </message>
    <message>
        <source>The files moved so far can be undone; choose %1 again to go on with the rows that were not reached.</source>
        <translation>Les fichiers déplacés jusqu&apos;ici peuvent être annulés ; choisissez de nouveau %1 pour continuer avec les lignes non atteintes.</translation>
    </message>
    <message>
        <source>The review could not be recorded: %1</source>
        <translation>La vérification n&apos;a pas pu être enregistrée : %1</translation>
    </message>
    <message>
        <source>The review could not be recorded at &quot;%1&quot;: %2</source>
        <translation>La vérification n&apos;a pas pu être enregistrée à « %1 » : %2</translation>
    </message>
    <message>
        <source>Unchanged</source>
        <translation>Inchangé</translation>
    </message>
    <message>
        <source>%1 of %2 entries could not be analyzed and are not selected; their Status says why.</source>
        <translation>%1 entrées sur %2 n’ont pas pu être analysées et ne sont pas sélectionnées ; leur état indique pourquoi.</translation>
    </message>
    <message>
        <source>Moved or renamed: %1  |  Skipped: %2  |  Failed: %3</source>
        <translation>Déplacés ou renommés : %1  |  Ignorés : %2  |  Échecs : %3</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Échec : %1</translation>
    </message>
    <message>
        <source>Copied; the original was kept</source>
        <translation>Copié ; l’original a été conservé</translation>
    </message>
    <message>
        <source>Nothing to edit</source>
        <translation>Rien à modifier</translation>
    </message>
    <message>
        <source>The highlighted rows are renamed without moving, so they have no category to edit.</source>
        <translation>Les lignes en surbrillance sont renommées sans être déplacées : elles n’ont pas de catégorie à modifier.</translation>
    </message>
    <message>
        <source>Loading the review: %1 of %2 rows</source>
        <translation>Chargement de la vérification : %1 lignes sur %2</translation>
    </message>
    <message>
        <source>Recording the review: %1 of %2 rows</source>
        <translation>Enregistrement de la vérification : %1 lignes sur %2</translation>
    </message>
    <message>
        <source>Applying changes: %1 of %2 rows</source>
        <translation>Application des modifications : %1 lignes sur %2</translation>
    </message>
    <message>
        <source>Undoing: %1 of %2 files</source>
        <translation>Annulation : %1 fichiers sur %2</translation>
    </message>
    <message>
        <source>Editing rows: %1 of %2</source>
        <translation>Modification des lignes : %1 sur %2</translation>
    </message>
    <message>
        <source>Sorting rows: %1 of %2</source>
        <translation>Tri des lignes : %1 sur %2</translation>
    </message>
    <message>
        <source>The cached results of this batch were not kept: %1</source>
        <translation>Les résultats mis en cache de cette exécution n&apos;ont pas été conservés : %1</translation>
    </message>
    <message>
        <source>Renames these files in their own folders. While it is checked, no row gets a subcategory folder.</source>
        <translation>Renomme ces fichiers dans leurs propres dossiers. Tant que la case est cochée, aucune ligne ne reçoit de dossier de sous-catégorie.</translation>
    </message>
    <message>
        <source>Renamed in its own folder: &quot;%1&quot; is checked.</source>
        <translation>Renommé dans son propre dossier : « %1 » est cochée.</translation>
    </message>
    <message>
        <source>Off while &quot;%1&quot; is checked: no row gets a subcategory folder.</source>
        <translation>Désactivée tant que « %1 » est cochée : aucune ligne ne reçoit de dossier de sous-catégorie.</translation>
    </message>
    <message>
        <source>Tip: Click %1 cells or press F2 to rename them.</source>
        <translation>Astuce : cliquez sur les cellules %1 ou appuyez sur F2 pour les renommer.</translation>
    </message>
    <message>
        <source>Dry ru&amp;n preview</source>
        <translation>Aperçu de la simulati&amp;on</translation>
    </message>
    <message>
        <source>Apply cha&amp;nges</source>
        <translation>Appli&amp;quer les modifications</translation>
    </message>
    <message>
        <source>Select &amp;all</source>
        <translation>&amp;Tout sélectionner</translation>
    </message>
    <message>
        <source>Automatically select &amp;rename suggestions</source>
        <translation>Sél&amp;ectionner automatiquement les suggestions de renommage</translation>
    </message>
    <message>
        <source>Automatically select &amp;sorting suggestions</source>
        <translation>Sélect&amp;ionner automatiquement les suggestions de tri</translation>
    </message>
    <message>
        <source>Select &amp;highlighted</source>
        <translation>&amp;Sélectionner les éléments en surbrillance</translation>
    </message>
    <message>
        <source>&amp;Edit selected...</source>
        <translation>Modifier &amp;la sélection...</translation>
    </message>
    <message>
        <source>Create su&amp;bcategory folders</source>
        <translation>&amp;Créer les dossiers de sous-catégories</translation>
    </message>
    <message>
        <source>&amp;Dry run (preview only, do not move files)</source>
        <translation>Sim&amp;ulation (aperçu seulement, aucun fichier déplacé)</translation>
    </message>
    <message>
        <source>Rename &amp;pictures without moving</source>
        <translation>&amp;Renommer les images sans les déplacer</translation>
    </message>
    <message>
        <source>Rename documen&amp;ts without moving</source>
        <translation>Renommer les &amp;documents sans les déplacer</translation>
    </message>
    <message>
        <source>Pre&amp;view</source>
        <translation>&amp;Aperçu</translation>
    </message>
    <message>
        <source>Continue &amp;Later</source>
        <translation>Continuer &amp;plus tard</translation>
    </message>
    <message>
        <source>&amp;Undo this change</source>
        <translation>Annuler cette &amp;modification</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Cannot move here: %1 is a file, not a folder.</source>
        <translation>Impossible de déplacer ici : %1 est un fichier, pas un dossier.</translation>
    </message>
    <message>
        <source>The review history could not record this batch: %1. Its undo plan was saved as usual.</source>
        <translation>L’historique des révisions n’a pas pu enregistrer ce lot : %1. Son plan d’annulation a été enregistré comme d’habitude.</translation>
    </message>
    <message numerus="yes">
        <source>Edited %n row(s);</source>
        <translation>
            <numerusform>%n ligne modifiée ;</numerusform>
            <numerusform>%n lignes modifiées ;</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n highlighted row(s) left unchanged: they are renamed without moving.</source>
        <translation>
            <numerusform>%n ligne en surbrillance laissée telle quelle : elle est renommée sans être déplacée.</numerusform>
            <numerusform>%n lignes en surbrillance laissées telles quelles : elles sont renommées sans être déplacées.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Undone: %n change(s) taken back.</source>
        <translation>
            <numerusform>Annulé : %n modification reprise.</numerusform>
            <numerusform>Annulé : %n modifications reprises.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n could not be taken back; their Status says why.</source>
        <translation>
            <numerusform>%n n&apos;a pas pu être reprise ; son statut indique pourquoi.</numerusform>
            <numerusform>%n n&apos;ont pas pu être reprises ; leur statut indique pourquoi.</numerusform>
        </translation>
    </message>
    <message>
        <source>Dry run: %1 of %2 rows checked</source>
        <translation>Simulation : %1 lignes sur %2 vérifiées</translation>
    </message>
    <message>
        <source>Quitting: the current file is finished and the moves made so far are recorded first.</source>
        <translation>Fermeture : le fichier en cours est terminé et les déplacements effectués sont d’abord enregistrés.</translation>
    </message>
</context>
<context>
    <name>CategorizationProgressDialog</name>
    <message>
        <source>Activity log</source>
        <translation>Journal d&apos;activité</translation>
    </message>
    <message>
        <source>Analyzing Files</source>
        <translation>Analyse des fichiers</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Document analysis</source>
        <translation>Analyse des documents</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Finding destinations</source>
        <translation>Recherche des destinations</translation>
    </message>
    <message>
        <source>Image analysis</source>
        <translation>Analyse des images</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>In progress</source>
        <translation>En cours</translation>
    </message>
    <message>
        <source>Pending</source>
        <translation>En attente</translation>
    </message>
    <message>
        <source>Processed %1/%2  |  In progress: %3  |  Pending: %4</source>
        <translation>Traités %1/%2  |  En cours : %3  |  En attente : %4</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Ignoré</translation>
    </message>
    <message>
        <source>Stage %1: %2</source>
        <translation>Étape %1 : %2</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>[STOP] Analysis will stop after the current item is processed.</source>
        <translation>[STOP] L&apos;analyse s&apos;arrêtera après le traitement de l&apos;élément en cours.</translation>
    </message>
    <message>
        <source>  |  Failed: %1</source>
        <translation>  |  Échecs : %1</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>Choosing categories</source>
        <translation>Choix des catégories</translation>
    </message>
    <message>
        <source>&amp;Stop Analysis</source>
        <translation>&amp;Arrêter l&apos;analyse</translation>
    </message>
</context>
<context>
    <name>CategorizationService</name>
    <message>
        <source>The model could not process this file: %1</source>
        <translation>Le modèle n&apos;a pas pu traiter ce fichier : %1</translation>
    </message>
    <message>
        <source>[REMOTE] Waiting for the server: it is loading its model. Retrying %1 in %2s...</source>
        <translation>[REMOTE] En attente du serveur : il charge son modèle. Nouvel essai pour %1 dans %2 s...</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>oui</translation>
    </message>
    <message>
        <source>no</source>
        <translation>non</translation>
    </message>
    <message>
        <source>Target folder</source>
        <translation>Dossier cible</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>Nouveau dossier</translation>
    </message>
    <message>
        <source>Current Path</source>
        <translation>Chemin actuel</translation>
    </message>
    <message>
        <source>Why</source>
        <translation>Pourquoi</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Subcat</source>
        <translation>Sous-cat.</translation>
    </message>
    <message>
        <source>Categorization Path</source>
        <translation>Chemin de catégorisation</translation>
    </message>
</context>
<context>
    <name>CustomApiDialog</name>
    <message>
        <source>API key (optional)</source>
        <translation>Clé API (facultative)</translation>
    </message>
    <message>
        <source>Base URL or endpoint</source>
        <translation>URL de base ou point de terminaison</translation>
    </message>
    <message>
        <source>Custom OpenAI-compatible API</source>
        <translation>API personnalisée compatible OpenAI</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Nom affiché</translation>
    </message>
    <message>
        <source>Enter a base URL (for example %1) or a full /chat/completions endpoint.</source>
        <translation>Saisissez une URL de base (par exemple %1) ou un point de terminaison /chat/completions complet.</translation>
    </message>
    <message>
        <source>Makes this connection available in the visual model selector. Image contents are sent to the selected server.</source>
        <translation>Rend cette connexion disponible dans le sélecteur de modèles visuels. Le contenu des images est envoyé au serveur sélectionné.</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Send images to server?</source>
        <translation>Envoyer les images au serveur ?</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>This server is reached over plain http: the API key is sent unencrypted. Use https for a server on another computer.</source>
        <translation>Ce serveur est joint en http non chiffré : la clé API est envoyée sans chiffrement. Utilisez https pour un serveur situé sur un autre ordinateur.</translation>
    </message>
    <message>
        <source>Vision-capable model</source>
        <translation>Modèle capable de vision</translation>
    </message>
    <message>
        <source>When this connection is selected for image analysis, the scanned images will be sent to the configured API server for processing.

Click OK to enable this setting or Cancel to leave it disabled.</source>
        <translation>Lorsque cette connexion est sélectionnée pour l&apos;analyse des images, les images analysées sont envoyées au serveur API configuré pour y être traitées.

Cliquez sur OK pour activer ce réglage ou sur Annuler pour le laisser désactivé.</translation>
    </message>
    <message>
        <source>e.g. %1</source>
        <translation>p. ex. %1</translation>
    </message>
    <message>
        <source>e.g. llama-3.1, gpt-4o-mini</source>
        <translation>p. ex. llama-3.1, gpt-4o-mini</translation>
    </message>
</context>
<context>
    <name>CustomLLMDialog</name>
    <message>
        <source>Browse…</source>
        <translation>Parcourir…</translation>
    </message>
    <message>
        <source>Custom local LLM</source>
        <translation>LLM local personnalisé</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Nom affiché</translation>
    </message>
    <message>
        <source>GGUF models (*.gguf);;All files (*.*)</source>
        <translation>Modèles GGUF (*.gguf);;Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>MMProj file (.gguf, optional)</source>
        <translation>Fichier MMProj (.gguf, facultatif)</translation>
    </message>
    <message>
        <source>Model file (.gguf)</source>
        <translation>Fichier de modèle (.gguf)</translation>
    </message>
    <message>
        <source>Optional, enables this model for image analysis</source>
        <translation>Facultatif, active ce modèle pour l&apos;analyse des images</translation>
    </message>
    <message>
        <source>Select .gguf MMProj file</source>
        <translation>Sélectionner le fichier MMProj .gguf</translation>
    </message>
    <message>
        <source>Select .gguf model</source>
        <translation>Sélectionner le modèle .gguf</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a GGUF model file: it is missing or does not begin with the GGUF header.</source>
        <translation>« %1 » n’est pas un fichier de modèle GGUF : il est absent ou ne commence pas par l’en-tête GGUF.</translation>
    </message>
</context>
<context>
    <name>DialogUtils</name>
    <message>
        <source>Resize the window</source>
        <translation>Redimensionner la fenêtre</translation>
    </message>
</context>
<context>
    <name>DryRunPreviewDialog</name>
    <message>
        <source>Dry run preview</source>
        <translation>Aperçu de la simulation</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Vers</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Moves to</source>
        <translation>Est déplacé vers</translation>
    </message>
</context>
<context>
    <name>FolderContentsModel</name>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Date de modification</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Lecteur</translation>
    </message>
    <message numerus="yes">
        <source>%Ln bytes</source>
        <translation>
            <numerusform>%Ln octet</numerusform>
            <numerusform>%Ln octets</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FolderStructureInitializerDialog</name>
    <message>
        <source> (coming later)</source>
        <translation> (prévu plus tard)</translation>
    </message>
    <message>
        <source> (plugin)</source>
        <translation> (extension)</translation>
    </message>
    <message>
        <source>Archive index</source>
        <translation>Index de l&apos;archive</translation>
    </message>
    <message>
        <source>Area:</source>
        <translation>Domaine :</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <source>Check an existing Johnny.Decimal archive for duplicate IDs, malformed numbers, folders outside ranges, and missing area/category structure.</source>
        <translation>Vérifier une archive Johnny.Decimal existante : identifiants en double, numéros mal formés, dossiers hors plage et structure de domaines ou de catégories manquante.</translation>
    </message>
    <message>
        <source>Choose a destination folder.</source>
        <translation>Choisissez un dossier de destination.</translation>
    </message>
    <message>
        <source>Choose an available folder structure.</source>
        <translation>Choisissez une structure de dossiers disponible.</translation>
    </message>
    <message>
        <source>Choose destination folder</source>
        <translation>Choisir le dossier de destination</translation>
    </message>
    <message>
        <source>Choose the language for starter folder names. Translation uses the selected LLM and does not change your category language.</source>
        <translation>Choisissez la langue des noms des dossiers de départ. La traduction utilise le LLM sélectionné et ne modifie pas la langue de vos catégories.</translation>
    </message>
    <message>
        <source>Create Johnny.Decimal folder</source>
        <translation>Créer un dossier Johnny.Decimal</translation>
    </message>
    <message>
        <source>Create folder structure</source>
        <translation>Créer la structure de dossiers</translation>
    </message>
    <message>
        <source>Create folder</source>
        <translation>Créer le dossier</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Créer</translation>
    </message>
    <message>
        <source>Created %1.</source>
        <translation>%1 créé.</translation>
    </message>
    <message>
        <source>Destination:</source>
        <translation>Destination :</translation>
    </message>
    <message>
        <source>Enter a folder name.</source>
        <translation>Saisissez un nom de dossier.</translation>
    </message>
    <message>
        <source>Enter an area name.</source>
        <translation>Saisissez un nom de domaine.</translation>
    </message>
    <message>
        <source>Finishing the current translation request…</source>
        <translation>Fin de la demande de traduction en cours…</translation>
    </message>
    <message>
        <source>Folder language:</source>
        <translation>Langue des dossiers :</translation>
    </message>
    <message>
        <source>Folder structure created</source>
        <translation>Structure de dossiers créée</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Dossier :</translation>
    </message>
    <message>
        <source>Folders to create:</source>
        <translation>Dossiers à créer :</translation>
    </message>
    <message>
        <source>Johnny.Decimal folder created</source>
        <translation>Dossier Johnny.Decimal créé</translation>
    </message>
    <message>
        <source>Next folder</source>
        <translation>Dossier suivant</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>Aperçu :</translation>
    </message>
    <message>
        <source>Proposals</source>
        <translation>Propositions</translation>
    </message>
    <message>
        <source>Ready to create.</source>
        <translation>Prêt à créer.</translation>
    </message>
    <message>
        <source>Refresh index</source>
        <translation>Actualiser l&apos;index</translation>
    </message>
    <message>
        <source>Refresh report</source>
        <translation>Actualiser le rapport</translation>
    </message>
    <message>
        <source>Retry translation</source>
        <translation>Réessayer la traduction</translation>
    </message>
    <message>
        <source>Starter structure</source>
        <translation>Structure de départ</translation>
    </message>
    <message>
        <source>Translating folder names…</source>
        <translation>Traduction des noms de dossiers…</translation>
    </message>
    <message>
        <source>Validation report</source>
        <translation>Rapport de validation</translation>
    </message>
    <message>
        <source>View a readable map of Johnny.Decimal areas, categories, and item folders in the selected archive.</source>
        <translation>Afficher une carte lisible des domaines, catégories et dossiers d&apos;éléments Johnny.Decimal de l&apos;archive sélectionnée.</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Travail</translation>
    </message>
    <message numerus="yes">
        <source>Created %n folder(s).</source>
        <translation>
            <numerusform>%n dossier créé.</numerusform>
            <numerusform>%n dossiers créés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s) already existed.</source>
        <translation>
            <numerusform>%n dossier existait déjà.</numerusform>
            <numerusform>%n dossiers existaient déjà.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FolderStructurePluginDialog</name>
    <message>
        <source>Verified package</source>
        <translation>Paquet vérifié</translation>
    </message>
    <message>
        <source>Verified publisher</source>
        <translation>Éditeur vérifié</translation>
    </message>
    <message>
        <source>Tessary catalog</source>
        <translation>Catalogue Tessary</translation>
    </message>
    <message>
        <source>Manage Folder Structure Plugins</source>
        <translation>Gérer les extensions de structure de dossiers</translation>
    </message>
    <message>
        <source>Install signed folder-structure packs for templates and smarter sorting guidance. Tessary verifies each pack before enabling it.</source>
        <translation>Installez des paquets signés de structure de dossiers pour des modèles et des conseils de tri plus intelligents. Tessary vérifie chaque paquet avant de l&apos;activer.</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activée</translation>
    </message>
    <message>
        <source>Plugin</source>
        <translation>Extension</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Éditeur</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>Install from File...</source>
        <translation>Installer depuis un fichier...</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installer</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Désinstaller</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Disponible</translation>
    </message>
    <message>
        <source>Signature verified with trusted key %1.</source>
        <translation>Signature vérifiée avec la clé de confiance %1.</translation>
    </message>
    <message>
        <source>Listed in the Tessary plugin catalog.</source>
        <translation>Référencée dans le catalogue d&apos;extensions Tessary.</translation>
    </message>
    <message>
        <source>No verified folder-structure plugins are installed or listed. Check for updates or install a signed plugin package from file.</source>
        <translation>Aucune extension vérifiée de structure de dossiers n&apos;est installée ou référencée. Recherchez des mises à jour ou installez un paquet d&apos;extension signé depuis un fichier.</translation>
    </message>
    <message>
        <source>Unknown folder-structure plugin.</source>
        <translation>Extension de structure de dossiers inconnue.</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Désactivée</translation>
    </message>
    <message>
        <source>Available to install</source>
        <translation>Disponible à l&apos;installation</translation>
    </message>
    <message>
        <source>Verified publisher: %1</source>
        <translation>Éditeur vérifié : %1</translation>
    </message>
    <message>
        <source>Publisher: %1</source>
        <translation>Éditeur : %1</translation>
    </message>
    <message>
        <source>This plugin is listed by the server catalog, but the downloadable package is not available from the catalog yet.</source>
        <translation>Cette extension est référencée dans le catalogue du serveur, mais son paquet n&apos;y est pas encore téléchargeable.</translation>
    </message>
    <message>
        <source>%1 %2
%3
Status: %4%5

%6</source>
        <translation>%1 %2
%3
État : %4%5

%6</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>Échec de la recherche de mises à jour</translation>
    </message>
    <message>
        <source>Failed to check for folder-structure plugin updates.</source>
        <translation>Impossible de rechercher les mises à jour des extensions de structure de dossiers.</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Échec de la mise à jour</translation>
    </message>
    <message>
        <source>Failed to update folder-structure plugin state.</source>
        <translation>Impossible de mettre à jour l&apos;état de l&apos;extension de structure de dossiers.</translation>
    </message>
    <message>
        <source>Install Folder Structure Plugin</source>
        <translation>Installer une extension de structure de dossiers</translation>
    </message>
    <message>
        <source>Tessary plugins (*.tsryplugin *.zip);;All files (*)</source>
        <translation>Extensions Tessary (*.tsryplugin *.zip);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Install failed</source>
        <translation>Échec de l&apos;installation</translation>
    </message>
    <message>
        <source>Failed to install folder-structure plugin.</source>
        <translation>Impossible d&apos;installer l&apos;extension de structure de dossiers.</translation>
    </message>
    <message>
        <source>Uninstall failed</source>
        <translation>Échec de la désinstallation</translation>
    </message>
    <message>
        <source>Failed to uninstall folder-structure plugin.</source>
        <translation>Impossible de désinstaller l&apos;extension de structure de dossiers.</translation>
    </message>
    <message>
        <source>%1 (update %2 available)</source>
        <translation>%1 (mise à jour %2 disponible)</translation>
    </message>
    <message>
        <source>%1; update to %2 available</source>
        <translation>%1 ; mise à jour vers %2 disponible</translation>
    </message>
    <message>
        <source>Catalog at %1</source>
        <translation>Catalogue sur %1</translation>
    </message>
    <message>
        <source>Listed in the plugin catalog at %1.</source>
        <translation>Répertorié dans le catalogue de modules sur %1.</translation>
    </message>
</context>
<context>
    <name>FolderStructurePluginInstallFlow</name>
    <message>
        <source>Failed to install folder-structure plugin.</source>
        <translation>Impossible d&apos;installer l&apos;extension de structure de dossiers.</translation>
    </message>
    <message>
        <source>Install failed</source>
        <translation>Échec de l&apos;installation</translation>
    </message>
</context>
<context>
    <name>FolderStructureTemplates</name>
    <message>
        <source>Media type folders</source>
        <translation>Dossiers par type de média</translation>
    </message>
    <message>
        <source>General-purpose folders for Downloads, grouped by file type and common use.</source>
        <translation>Dossiers polyvalents pour le dossier Téléchargements, regroupés par type de fichier et usage courant.</translation>
    </message>
    <message>
        <source>Johnny.Decimal starter</source>
        <translation>Départ Johnny.Decimal</translation>
    </message>
    <message>
        <source>Numbered areas and categories for a Johnny.Decimal-like archive.</source>
        <translation>Domaines et catégories numérotés pour une archive de type Johnny.Decimal.</translation>
    </message>
    <message>
        <source>PARA</source>
        <translation>PARA</translation>
    </message>
    <message>
        <source>Projects, Areas, Resources, and Archives for personal knowledge work.</source>
        <translation>Projets, domaines, ressources et archives pour le travail personnel sur les connaissances.</translation>
    </message>
    <message>
        <source>GTD workflow</source>
        <translation>Flux de travail GTD</translation>
    </message>
    <message>
        <source>Getting Things Done style folders for inboxes, actions, projects, and reference.</source>
        <translation>Dossiers dans le style Getting Things Done pour les boîtes de réception, actions, projets et références.</translation>
    </message>
    <message>
        <source>Chronological folders</source>
        <translation>Dossiers chronologiques</translation>
    </message>
    <message>
        <source>Date-based folders. Planned for a later version.</source>
        <translation>Dossiers par date. Prévu pour une version ultérieure.</translation>
    </message>
    <message>
        <source>Client, project, deliverable</source>
        <translation>Client, projet, livrable</translation>
    </message>
    <message>
        <source>Client and project workspaces. Planned for a later version.</source>
        <translation>Espaces de travail par client et par projet. Prévu pour une version ultérieure.</translation>
    </message>
    <message>
        <source>Department folders</source>
        <translation>Dossiers par service</translation>
    </message>
    <message>
        <source>Business-oriented folders grouped by department or function.</source>
        <translation>Dossiers d&apos;entreprise regroupés par service ou fonction.</translation>
    </message>
    <message>
        <source>Status lifecycle</source>
        <translation>Cycle de vie par état</translation>
    </message>
    <message>
        <source>Workflow folders grouped by review, progress, approval, and archive status.</source>
        <translation>Dossiers de flux de travail regroupés par état de vérification, d&apos;avancement, d&apos;approbation et d&apos;archivage.</translation>
    </message>
    <message>
        <source>Knowledge base</source>
        <translation>Base de connaissances</translation>
    </message>
    <message>
        <source>Zettelkasten-adjacent folders for notes, references, topics, and maps of content.</source>
        <translation>Dossiers proches du Zettelkasten pour les notes, références, sujets et cartes de contenu.</translation>
    </message>
    <message>
        <source>Numbered prefix folders</source>
        <translation>Dossiers à préfixe numéroté</translation>
    </message>
    <message>
        <source>Simple numeric prefixes for predictable ordering in any file manager.</source>
        <translation>Préfixes numériques simples pour un ordre prévisible dans tout gestionnaire de fichiers.</translation>
    </message>
</context>
<context>
    <name>FolderStructureUiText</name>
    <message>
        <source>Create numbered folders, browse the archive index, and check your folder structure. Compatible with Johnny.Decimal.</source>
        <translation>Créez des dossiers numérotés, parcourez l&apos;index de l&apos;archive et vérifiez votre structure de dossiers. Compatible avec Johnny.Decimal.</translation>
    </message>
    <message>
        <source>Ordwick</source>
        <translation>Ordwick</translation>
    </message>
</context>
<context>
    <name>FolderTreeCatalog</name>
    <message>
        <source>Could not validate the destination folder structure:
%1

%2</source>
        <translation>Impossible de valider la structure de dossiers de destination :
%1

%2</translation>
    </message>
    <message>
        <source>The destination contains folders deeper than %1 levels:
%2

Select a more specific destination folder or reorganize this branch.</source>
        <translation>La destination contient des dossiers à plus de %1 niveaux de profondeur :
%2

Sélectionnez un dossier de destination plus précis ou réorganisez cette branche.</translation>
    </message>
</context>
<context>
    <name>FolderViewModel</name>
    <message>
        <source>plain text document</source>
        <translation>document texte brut</translation>
    </message>
    <message>
        <source>PDF document</source>
        <translation>document PDF</translation>
    </message>
    <message>
        <source>PNG image</source>
        <translation>image PNG</translation>
    </message>
    <message>
        <source>JPEG image</source>
        <translation>image JPEG</translation>
    </message>
    <message>
        <source>GIF image</source>
        <translation>image GIF</translation>
    </message>
    <message>
        <source>WebP image</source>
        <translation>image WebP</translation>
    </message>
    <message>
        <source>SVG image</source>
        <translation>image SVG</translation>
    </message>
    <message>
        <source>TIFF image</source>
        <translation>image TIFF</translation>
    </message>
    <message>
        <source>HEIF image</source>
        <translation>image HEIF</translation>
    </message>
    <message>
        <source>Zip archive</source>
        <translation>archive zip</translation>
    </message>
    <message>
        <source>Tar archive</source>
        <translation>archive tar</translation>
    </message>
    <message>
        <source>Gzip archive</source>
        <translation>archive gzip</translation>
    </message>
    <message>
        <source>7-zip archive</source>
        <translation>archive 7-zip</translation>
    </message>
    <message>
        <source>Word 2007 document</source>
        <translation>document Word 2007</translation>
    </message>
    <message>
        <source>Excel 2007 spreadsheet</source>
        <translation>feuille de calcul Excel 2007</translation>
    </message>
    <message>
        <source>PowerPoint 2007 presentation</source>
        <translation>présentation PowerPoint 2007</translation>
    </message>
    <message>
        <source>Word document</source>
        <translation>document Word</translation>
    </message>
    <message>
        <source>Excel spreadsheet</source>
        <translation>feuille de calcul Excel</translation>
    </message>
    <message>
        <source>ODT document</source>
        <translation>document ODT</translation>
    </message>
    <message>
        <source>ODS spreadsheet</source>
        <translation>feuille de calcul ODS</translation>
    </message>
    <message>
        <source>HTML document</source>
        <translation>document HTML</translation>
    </message>
    <message>
        <source>CSV document</source>
        <translation>document CSV</translation>
    </message>
    <message>
        <source>JSON document</source>
        <translation>document JSON</translation>
    </message>
    <message>
        <source>Markdown document</source>
        <translation>document Markdown</translation>
    </message>
    <message>
        <source>XML document</source>
        <translation>document XML</translation>
    </message>
    <message>
        <source>Python 3 script</source>
        <translation>script Python 3</translation>
    </message>
    <message>
        <source>shell script</source>
        <translation>script shell</translation>
    </message>
    <message>
        <source>MP3 audio</source>
        <translation>audio MP3</translation>
    </message>
    <message>
        <source>FLAC audio</source>
        <translation>audio FLAC</translation>
    </message>
    <message>
        <source>WAV audio</source>
        <translation>audio WAV</translation>
    </message>
    <message>
        <source>MPEG-4 video</source>
        <translation>vidéo MPEG-4</translation>
    </message>
    <message>
        <source>Matroska video</source>
        <translation>vidéo Matroska</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>inconnu</translation>
    </message>
    <message>
        <source>empty document</source>
        <translation>document vide</translation>
    </message>
</context>
<context>
    <name>JohnnyDecimalIndexWidget</name>
    <message>
        <source>Export Markdown index</source>
        <translation>Exporter l&apos;index Markdown</translation>
    </message>
    <message>
        <source>Markdown files (*.md)</source>
        <translation>Fichiers Markdown (*.md)</translation>
    </message>
    <message>
        <source>Search ID or name</source>
        <translation>Rechercher un identifiant ou un nom</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Unrecognized folder</source>
        <translation>Dossier non reconnu</translation>
    </message>
    <message>
        <source>Areas: %1 | Categories: %2 | Items: %3</source>
        <translation>Domaines : %1 | Catégories : %2 | Éléments : %3</translation>
    </message>
    <message>
        <source>Scan limit reached; the index may be incomplete.</source>
        <translation>Limite d&apos;exploration atteinte ; l&apos;index est peut-être incomplet.</translation>
    </message>
    <message>
        <source>No matching folders.</source>
        <translation>Aucun dossier correspondant.</translation>
    </message>
    <message>
        <source>Choose an existing archive folder.</source>
        <translation>Choisissez un dossier d&apos;archive existant.</translation>
    </message>
    <message>
        <source>Folder is unavailable or outside the archive. Refresh the index.</source>
        <translation>Le dossier est indisponible ou hors de l&apos;archive. Actualisez l&apos;index.</translation>
    </message>
    <message>
        <source>Could not open the selected folder.</source>
        <translation>Impossible d&apos;ouvrir le dossier sélectionné.</translation>
    </message>
    <message>
        <source>Index exported.</source>
        <translation>Index exporté.</translation>
    </message>
    <message>
        <source>Could not save the index: %1</source>
        <translation>Impossible d&apos;enregistrer l&apos;index : %1</translation>
    </message>
    <message>
        <source>Missing item ID</source>
        <translation>Identifiant d&apos;élément manquant</translation>
    </message>
    <message>
        <source>Malformed item ID</source>
        <translation>Identifiant d&apos;élément mal formé</translation>
    </message>
    <message>
        <source>Item in wrong category</source>
        <translation>Élément dans la mauvaise catégorie</translation>
    </message>
    <message>
        <source>Duplicate item ID</source>
        <translation>Identifiant d&apos;élément en double</translation>
    </message>
</context>
<context>
    <name>JohnnyDecimalValidator</name>
    <message>
        <source>Item folders checked: %1</source>
        <translation>Dossiers d&apos;éléments vérifiés : %1</translation>
    </message>
    <message>
        <source>Use a folder name such as 21.03 Project name.</source>
        <translation>Utilisez un nom de dossier comme 21.03 Nom du projet.</translation>
    </message>
    <message>
        <source>Missing item ID</source>
        <translation>Identifiant d&apos;élément manquant</translation>
    </message>
    <message>
        <source>This direct child of a category has no item ID.</source>
        <translation>Ce sous-dossier direct d&apos;une catégorie n&apos;a pas d&apos;identifiant d&apos;élément.</translation>
    </message>
    <message>
        <source>Malformed item ID</source>
        <translation>Identifiant d&apos;élément mal formé</translation>
    </message>
    <message>
        <source>Expected two digits, a dot, two digits, a space, and a title.</source>
        <translation>Attendu : deux chiffres, un point, deux chiffres, une espace et un titre.</translation>
    </message>
    <message>
        <source>Item in wrong category</source>
        <translation>Élément dans la mauvaise catégorie</translation>
    </message>
    <message>
        <source>The item ID prefix differs from its parent category.</source>
        <translation>Le préfixe de l&apos;identifiant d&apos;élément diffère de sa catégorie parente.</translation>
    </message>
    <message>
        <source>Move the item to its matching category or correct its ID.</source>
        <translation>Déplacez l&apos;élément dans la catégorie correspondante ou corrigez son identifiant.</translation>
    </message>
    <message>
        <source>Duplicate item ID</source>
        <translation>Identifiant d&apos;élément en double</translation>
    </message>
    <message>
        <source>This item ID appears in more than one folder in this archive.</source>
        <translation>Cet identifiant d&apos;élément apparaît dans plusieurs dossiers de cette archive.</translation>
    </message>
    <message>
        <source>Assign a unique ID to each item folder.</source>
        <translation>Attribuez un identifiant unique à chaque dossier d&apos;élément.</translation>
    </message>
</context>
<context>
    <name>LLMSelectionDialog</name>
    <message>
        <source>Recommended</source>
        <translation>Recommandé</translation>
    </message>
    <message>
        <source>Download required.</source>
        <translation>Téléchargement requis.</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>Téléchargement…</translation>
    </message>
    <message>
        <source>Download cancelled.</source>
        <translation>Téléchargement annulé.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>See details</source>
        <translation>Voir les détails</translation>
    </message>
    <message>
        <source>Hide details</source>
        <translation>Masquer les détails</translation>
    </message>
    <message>
        <source>Unsupported LLM selection.</source>
        <translation>Sélection de LLM non prise en charge.</translation>
    </message>
    <message>
        <source>Missing download URL environment variable (%1).</source>
        <translation>Variable d&apos;environnement de l&apos;URL de téléchargement manquante (%1).</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>File type</source>
        <translation>Type de fichier</translation>
    </message>
    <message>
        <source>GGUF text model</source>
        <translation>Modèle de texte GGUF</translation>
    </message>
    <message>
        <source>Runtime</source>
        <translation>Exécution</translation>
    </message>
    <message>
        <source>Model ID</source>
        <translation>ID du modèle</translation>
    </message>
    <message>
        <source>Remote URL: unknown</source>
        <translation>URL distante : inconnue</translation>
    </message>
    <message>
        <source>Local path: unavailable</source>
        <translation>Chemin local : indisponible</translation>
    </message>
    <message>
        <source>File size: unknown</source>
        <translation>Taille du fichier : inconnue</translation>
    </message>
    <message>
        <source>Remote URL</source>
        <translation>URL distante</translation>
    </message>
    <message>
        <source>Local path</source>
        <translation>Chemin local</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Taille du fichier</translation>
    </message>
    <message>
        <source>Resume download</source>
        <translation>Reprendre le téléchargement</translation>
    </message>
    <message>
        <source>Partial download detected. You can resume.</source>
        <translation>Téléchargement partiel détecté. Vous pouvez le reprendre.</translation>
    </message>
    <message>
        <source>Downloaded file is invalid or incomplete. Delete it and download again.</source>
        <translation>Le fichier téléchargé est invalide ou incomplet. Supprimez-le et téléchargez-le à nouveau.</translation>
    </message>
    <message>
        <source>Model ready.</source>
        <translation>Modèle prêt.</translation>
    </message>
    <message>
        <source>Download complete.</source>
        <translation>Téléchargement terminé.</translation>
    </message>
    <message>
        <source>Download error: %1</source>
        <translation>Erreur de téléchargement : %1</translation>
    </message>
    <message>
        <source>Delete downloaded model?</source>
        <translation>Supprimer le modèle téléchargé ?</translation>
    </message>
    <message>
        <source>Delete the downloaded model %1?</source>
        <translation>Supprimer le modèle téléchargé %1 ?</translation>
    </message>
    <message>
        <source>Failed to delete downloaded model.</source>
        <translation>Impossible de supprimer le modèle téléchargé.</translation>
    </message>
    <message>
        <source>Deleted downloaded model.</source>
        <translation>Modèle téléchargé supprimé.</translation>
    </message>
    <message>
        <source>No downloaded model found to delete.</source>
        <translation>Aucun modèle téléchargé à supprimer.</translation>
    </message>
    <message>
        <source>GGUF vision projector</source>
        <translation>Projecteur de vision GGUF</translation>
    </message>
    <message>
        <source>Missing download URL environment variable.</source>
        <translation>Variable d&apos;environnement de l&apos;URL de téléchargement manquante.</translation>
    </message>
    <message>
        <source>This file is also the chosen text model; it will no longer be available.</source>
        <translation>Ce fichier est aussi le modèle de texte choisi ; il ne sera plus disponible.</translation>
    </message>
    <message>
        <source>API connections</source>
        <translation>Connexions API</translation>
    </message>
    <message>
        <source>Add…</source>
        <translation>Ajouter…</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Parcourir…</translation>
    </message>
    <message>
        <source>ChatGPT (OpenAI API key)</source>
        <translation>ChatGPT (clé API OpenAI)</translation>
    </message>
    <message>
        <source>ChatGPT will use your API key and model.</source>
        <translation>ChatGPT utilisera votre clé API et votre modèle.</translation>
    </message>
    <message>
        <source>Choose LLM Mode</source>
        <translation>Choisir le mode LLM</translation>
    </message>
    <message>
        <source>Choose a downloaded visual model or a vision-capable API connection. Enable vision support when adding or editing a custom API connection.</source>
        <translation>Choisissez un modèle visuel téléchargé ou une connexion API capable de vision. Activez la prise en charge de la vision lors de l&apos;ajout ou de la modification d&apos;une connexion API personnalisée.</translation>
    </message>
    <message>
        <source>Choose or add a custom API endpoint.</source>
        <translation>Choisissez ou ajoutez un point de terminaison API personnalisé.</translation>
    </message>
    <message>
        <source>Choose or add a custom model.</source>
        <translation>Choisissez ou ajoutez un modèle personnalisé.</translation>
    </message>
    <message>
        <source>Choose where downloaded local LLM files are stored. Leave empty to use the platform default.</source>
        <translation>Choisissez où sont stockés les fichiers de LLM locaux téléchargés. Laissez vide pour utiliser l&apos;emplacement par défaut de la plateforme.</translation>
    </message>
    <message>
        <source>Connection: %1</source>
        <translation>Connexion : %1</translation>
    </message>
    <message>
        <source>Custom API selected.</source>
        <translation>API personnalisée sélectionnée.</translation>
    </message>
    <message>
        <source>Custom OpenAI-compatible API (advanced)</source>
        <translation>API personnalisée compatible OpenAI (avancé)</translation>
    </message>
    <message>
        <source>Custom local LLM (gguf)</source>
        <translation>LLM local personnalisé (gguf)</translation>
    </message>
    <message>
        <source>Custom model selected.</source>
        <translation>Modèle personnalisé sélectionné.</translation>
    </message>
    <message>
        <source>Custom: %1</source>
        <translation>Personnalisé : %1</translation>
    </message>
    <message>
        <source>Default: %1</source>
        <translation>Par défaut : %1</translation>
    </message>
    <message>
        <source>Delete custom API</source>
        <translation>Supprimer l&apos;API personnalisée</translation>
    </message>
    <message>
        <source>Delete custom model</source>
        <translation>Supprimer le modèle personnalisé</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Téléchargements</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Modifier…</translation>
    </message>
    <message>
        <source>Enter your Gemini API key and model to continue.</source>
        <translation>Saisissez votre clé API Gemini et le modèle pour continuer.</translation>
    </message>
    <message>
        <source>Enter your OpenAI API key and model to continue.</source>
        <translation>Saisissez votre clé API OpenAI et le modèle pour continuer.</translation>
    </message>
    <message>
        <source>Gemini (Google AI Studio API key)</source>
        <translation>Gemini (clé API Google AI Studio)</translation>
    </message>
    <message>
        <source>Gemini API key</source>
        <translation>Clé API Gemini</translation>
    </message>
    <message>
        <source>Gemini will use your API key and model.</source>
        <translation>Gemini utilisera votre clé API et votre modèle.</translation>
    </message>
    <message>
        <source>Get a Gemini API key</source>
        <translation>Obtenir une clé API Gemini</translation>
    </message>
    <message>
        <source>Get an OpenAI API key</source>
        <translation>Obtenir une clé API OpenAI</translation>
    </message>
    <message>
        <source>Image analysis models</source>
        <translation>Modèles d&apos;analyse d&apos;images</translation>
    </message>
    <message>
        <source>Legacy model kept for existing downloads.</source>
        <translation>Ancien modèle conservé pour les téléchargements existants.</translation>
    </message>
    <message>
        <source>Local LLMs</source>
        <translation>LLM locaux</translation>
    </message>
    <message>
        <source>Local backends are not installed.</source>
        <translation>Les moteurs locaux ne sont pas installés.</translation>
    </message>
    <message>
        <source>Model storage</source>
        <translation>Stockage des modèles</translation>
    </message>
    <message>
        <source>OpenAI API key</source>
        <translation>Clé API OpenAI</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Fournisseur</translation>
    </message>
    <message>
        <source>Remove &apos;%1&apos; from your custom API list? This does not affect the server.</source>
        <translation>Retirer « %1 » de votre liste d&apos;API personnalisées ? Le serveur n&apos;est pas affecté.</translation>
    </message>
    <message>
        <source>Remove &apos;%1&apos; from your custom LLMs? This does not delete the file on disk.</source>
        <translation>Retirer « %1 » de vos LLM personnalisés ? Le fichier sur le disque n&apos;est pas supprimé.</translation>
    </message>
    <message>
        <source>Select LLM Mode</source>
        <translation>Sélectionner le mode LLM</translation>
    </message>
    <message>
        <source>Select model storage folder</source>
        <translation>Sélectionner le dossier de stockage des modèles</translation>
    </message>
    <message>
        <source>Set up local backends...</source>
        <translation>Configurer les moteurs locaux...</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Use Google&apos;s Gemini models with your AI Studio API key (internet required).</source>
        <translation>Utiliser les modèles Gemini de Google avec votre clé API AI Studio (connexion Internet requise).</translation>
    </message>
    <message>
        <source>Use OpenAI-compatible endpoints such as LM Studio or Ollama (local or remote).</source>
        <translation>Utiliser des points de terminaison compatibles OpenAI comme LM Studio ou Ollama (locaux ou distants).</translation>
    </message>
    <message>
        <source>Use a local GGUF model from your computer.</source>
        <translation>Utiliser un modèle GGUF local de votre ordinateur.</translation>
    </message>
    <message>
        <source>Use default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Use your own OpenAI API key to access ChatGPT models (internet required).</source>
        <translation>Utiliser votre propre clé API OpenAI pour accéder aux modèles ChatGPT (connexion Internet requise).</translation>
    </message>
    <message>
        <source>Visual model</source>
        <translation>Modèle visuel</translation>
    </message>
    <message>
        <source>Your key is stored locally in the config file for this device.</source>
        <translation>Votre clé est stockée localement dans le fichier de configuration de cet appareil.</translation>
    </message>
    <message>
        <source>e.g. gemini-2.5-flash-lite, gemini-2.5-flash, gemini-2.5-pro</source>
        <translation>p. ex. gemini-2.5-flash-lite, gemini-2.5-flash, gemini-2.5-pro</translation>
    </message>
    <message>
        <source>e.g. gpt-4o-mini, gpt-4.1, o3-mini</source>
        <translation>p. ex. gpt-4o-mini, gpt-4.1, o3-mini</translation>
    </message>
    <message>
        <source>Waiting for the server: nothing received for %1 s.</source>
        <translation>En attente du serveur : rien reçu depuis %1 s.</translation>
    </message>
    <message>
        <source>Alternative 7B local model with strong instruction following. Best with GPU acceleration.</source>
        <translation>Autre modèle local 7B qui suit bien les instructions. Idéal avec l&apos;accélération GPU.</translation>
    </message>
    <message>
        <source>Balanced local model for categorization with lower hardware requirements than 7B models.
Supports many languages for categorization.</source>
        <translation>Modèle local équilibré pour la catégorisation, moins exigeant en matériel que les modèles 7B.
Prend en charge de nombreuses langues pour la catégorisation.</translation>
    </message>
    <message>
        <source>High precision local model for categorization. Best suited for sorting into existing folder structures.
Supports many languages for categorization.</source>
        <translation>Modèle local de haute précision pour la catégorisation. Particulièrement adapté au tri dans des structures de dossiers existantes.
Prend en charge de nombreuses langues pour la catégorisation.</translation>
    </message>
    <message>
        <source>Larger local model. Slower on CPU, but performs much better with GPU acceleration.</source>
        <translation>Modèle local plus grand. Plus lent sur CPU, mais nettement meilleur avec l&apos;accélération GPU.</translation>
    </message>
    <message>
        <source>Supports: %1.</source>
        <translation>Prend en charge : %1.</translation>
    </message>
    <message>
        <source>Download error: the download server %1 did not answer in time. Check the network connection and try again.</source>
        <translation>Erreur de téléchargement : le serveur de téléchargement %1 n&apos;a pas répondu à temps. Vérifiez la connexion réseau et réessayez.</translation>
    </message>
    <message>
        <source>Download error: the download server %1 answered with an error (HTTP %2). Try again later.</source>
        <translation>Erreur de téléchargement : le serveur de téléchargement %1 a répondu par une erreur (HTTP %2). Réessayez plus tard.</translation>
    </message>
    <message>
        <source>Download error: no space is left in %1. Free some space there and try again.</source>
        <translation>Erreur de téléchargement : il ne reste plus d&apos;espace dans %1. Libérez de l&apos;espace à cet endroit et réessayez.</translation>
    </message>
    <message>
        <source>Download error: the download server %1 announced %2 for this file but sent %3, so its size is wrong. Try again later or use another download source.</source>
        <translation>Erreur de téléchargement : le serveur de téléchargement %1 a annoncé %2 pour ce fichier mais a envoyé %3 ; sa taille est donc erronée. Réessayez plus tard ou utilisez une autre source de téléchargement.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a button&apos;s name for a screen reader: what the button does, then the model it does it to</comment>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>MainApp</name>
    <message>
        <source>Select Directory</source>
        <translation>Sélectionner un dossier</translation>
    </message>
    <message>
        <source>Select Destination Directory</source>
        <translation>Sélectionner le dossier de destination</translation>
    </message>
    <message>
        <source>Cancelling analysis…</source>
        <translation>Annulation de l&apos;analyse…</translation>
    </message>
    <message>
        <source>Analyzing…</source>
        <translation>Analyse en cours…</translation>
    </message>
    <message>
        <source>Stop analyzing</source>
        <translation>Arrêter l&apos;analyse</translation>
    </message>
    <message>
        <source>Analyze folder</source>
        <translation>Analyser le dossier</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Loaded folder %1</source>
        <translation>Dossier %1 chargé</translation>
    </message>
    <message>
        <source>Download required</source>
        <translation>Téléchargement requis</translation>
    </message>
    <message>
        <source>Image analysis requires visual LLM files. Download them now?</source>
        <translation>L&apos;analyse des images nécessite les fichiers du LLM visuel. Les télécharger maintenant ?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Switch local AI to CPU?</source>
        <translation>Passer l&apos;IA locale sur le CPU ?</translation>
    </message>
    <message>
        <source>The local model encountered a GPU error or ran out of memory.</source>
        <translation>Le modèle local a rencontré une erreur GPU ou a manqué de mémoire.</translation>
    </message>
    <message>
        <source>Retry on CPU instead? Cancel will stop this analysis.</source>
        <translation>Réessayer plutôt sur le CPU ? Annuler arrêtera cette analyse.</translation>
    </message>
    <message>
        <source>[WARN] GPU fallback to CPU declined. Cancelling analysis.</source>
        <translation>[WARN] Repli du GPU sur le CPU refusé. Annulation de l&apos;analyse.</translation>
    </message>
    <message>
        <source>Switch image analysis to CPU?</source>
        <translation>Passer l&apos;analyse des images sur le CPU ?</translation>
    </message>
    <message>
        <source>Image analysis failed to start with the GPU backend.</source>
        <translation>L&apos;analyse des images n&apos;a pas pu démarrer avec le moteur GPU.</translation>
    </message>
    <message>
        <source>Continue without visual analysis?</source>
        <translation>Continuer sans analyse visuelle ?</translation>
    </message>
    <message>
        <source>Image analysis is unavailable.</source>
        <translation>L&apos;analyse des images n&apos;est pas disponible.</translation>
    </message>
    <message>
        <source>Continue this analysis using filenames only? Cancel will stop this analysis.</source>
        <translation>Continuer cette analyse avec les noms de fichiers seulement ? Annuler arrêtera cette analyse.</translation>
    </message>
    <message>
        <source>[WARN] Continue without visual analysis declined. Cancelling analysis.</source>
        <translation>[WARN] Poursuite sans analyse visuelle refusée. Annulation de l&apos;analyse.</translation>
    </message>
    <message>
        <source>[WARN] Available GPU memory is too low for GPU acceleration. Continuing on CPU (slower).</source>
        <translation>[WARN] La mémoire GPU disponible est insuffisante pour l&apos;accélération GPU. Poursuite sur le CPU (plus lent).</translation>
    </message>
    <message>
        <source>[WARN] GPU acceleration failed to initialize. Continuing on CPU (slower).</source>
        <translation>[WARN] L&apos;accélération GPU n&apos;a pas pu s&apos;initialiser. Poursuite sur le CPU (plus lent).</translation>
    </message>
    <message>
        <source>Analysis cancelled</source>
        <translation>Analyse annulée</translation>
    </message>
    <message>
        <source>Destination selected: %1</source>
        <translation>Destination sélectionnée : %1</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Failed to reset cached categorization for this folder.</source>
        <translation>Impossible de réinitialiser la catégorisation en cache de ce dossier.</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Folder structure created: %1 new, %2 already existed.</source>
        <translation>Structure de dossiers créée : %1 nouveaux, %2 existaient déjà.</translation>
    </message>
    <message>
        <source>Keep existing</source>
        <translation>Conserver l&apos;existant</translation>
    </message>
    <message>
        <source>More consistent</source>
        <translation>Plus cohérent</translation>
    </message>
    <message>
        <source>More refined</source>
        <translation>Plus détaillé</translation>
    </message>
    <message>
        <source>Recategorize folder?</source>
        <translation>Recatégoriser le dossier ?</translation>
    </message>
    <message>
        <source>Recategorize</source>
        <translation>Recatégoriser</translation>
    </message>
    <message>
        <source>This folder was categorized using the %1 mode. Do you want to recategorize it now using the %2 mode?</source>
        <translation>Ce dossier a été catégorisé avec le mode %1. Voulez-vous le recatégoriser maintenant avec le mode %2 ?</translation>
    </message>
    <message>
        <source>[ARCHIVE] Already categorized highlights:</source>
        <translation>[ARCHIVE] Points saillants déjà catégorisés :</translation>
    </message>
    <message>
        <source>[DONE] No files to categorize.</source>
        <translation>[DONE] Aucun fichier à catégoriser.</translation>
    </message>
    <message>
        <source>[QUEUE] Items waiting for categorization:</source>
        <translation>[QUEUE] Éléments en attente de catégorisation :</translation>
    </message>
    <message>
        <source>[WARN] %1 will be re-categorized: %2</source>
        <translation>[WARN] %1 sera recatégorisé : %2</translation>
    </message>
    <message>
        <source>Test mode</source>
        <translation>Mode test</translation>
    </message>
    <message>
        <source>An analysis is already running. Stop it before starting a test preset.</source>
        <translation>Une analyse est déjà en cours. Arrêtez-la avant de lancer un préréglage de test.</translation>
    </message>
    <message>
        <source>Run large whitelist LLM test?</source>
        <translation>Lancer le test LLM avec une grande liste blanche ?</translation>
    </message>
    <message>
        <source>This will configure a temporary large whitelist, create sample files, and run the normal analysis flow with the currently selected real LLM.</source>
        <translation>Une grande liste blanche temporaire va être configurée, des fichiers d’exemple créés, puis l’analyse normale lancée avec le vrai LLM actuellement sélectionné.</translation>
    </message>
    <message>
        <source>Previous cached results for this sample folder will be cleared so the LLM is called again.

The sample folder is:
%1

Expected broad categories:
%2</source>
        <translation>Les résultats en cache de ce dossier d’exemples seront effacés pour que le LLM soit de nouveau sollicité.

Le dossier d’exemples est :
%1

Grandes catégories attendues :
%2</translation>
    </message>
    <message>
        <source>Run test</source>
        <translation>Lancer le test</translation>
    </message>
    <message>
        <source>Could not clear previous cached results for the large whitelist test preset.</source>
        <translation>Impossible d’effacer les résultats en cache du préréglage de test à grande liste blanche.</translation>
    </message>
    <message>
        <source>Running large whitelist LLM test…</source>
        <translation>Test LLM avec une grande liste blanche en cours…</translation>
    </message>
    <message>
        <source>Current whitelists will be re-imported afterwards so selected whitelists still work.</source>
        <translation>Les listes blanches actuelles seront ensuite réimportées afin que les listes blanches sélectionnées fonctionnent toujours.</translation>
    </message>
    <message>
        <source>Failed to clear the categorization cache.</source>
        <translation>Impossible de vider le cache de catégorisation.</translation>
    </message>
    <message>
        <source>Failed to reset learned behavior: %1</source>
        <translation>Impossible de réinitialiser le comportement appris : %1</translation>
    </message>
    <message>
        <source>Learned behavior reset. Current whitelists remain configured.</source>
        <translation>Comportement appris réinitialisé. Les listes blanches actuelles restent configurées.</translation>
    </message>
    <message>
        <source>Reset learned behavior?</source>
        <translation>Réinitialiser le comportement appris ?</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>This removes category examples learned from your approved reviews. It does not clear ordinary caches or touch your files.</source>
        <translation>Cette opération supprime les exemples de catégories appris à partir de vos vérifications approuvées. Elle ne vide pas les caches ordinaires et ne touche pas à vos fichiers.</translation>
    </message>
    <message>
        <source>This will attempt to move files back to their original locations based on the last run.

Plan file: %1</source>
        <translation>Cette opération tentera de remettre les fichiers à leur emplacement d&apos;origine d&apos;après la dernière exécution.

Fichier de plan : %1</translation>
    </message>
    <message>
        <source>Undo complete</source>
        <translation>Annulation terminée</translation>
    </message>
    <message>
        <source>Undo last run</source>
        <translation>Annuler la dernière exécution</translation>
    </message>
    <message>
        <source>Checking destination folder depth...</source>
        <translation>Vérification de la profondeur du dossier de destination...</translation>
    </message>
    <message>
        <source>Install or Repair Windows Explorer Extension...</source>
        <translation>Installer ou réparer l&apos;extension de l&apos;Explorateur Windows...</translation>
    </message>
    <message>
        <source>Install Windows Explorer Extension...</source>
        <translation>Installer l&apos;extension de l&apos;Explorateur Windows...</translation>
    </message>
    <message>
        <source>Windows Explorer Extension</source>
        <translation>Extension de l&apos;Explorateur Windows</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Paramètres...</translation>
    </message>
    <message>
        <source>Activity Window</source>
        <translation>Fenêtre d&apos;activité</translation>
    </message>
    <message>
        <source>E&amp;xtensions</source>
        <translation>I&amp;ntégrations</translation>
    </message>
    <message>
        <source>Could not open the Windows Explorer Extension download page.</source>
        <translation>Impossible d&apos;ouvrir la page de téléchargement de l&apos;extension de l&apos;Explorateur Windows.</translation>
    </message>
    <message>
        <source>Could not open the Windows Explorer Extension settings.</source>
        <translation>Impossible d&apos;ouvrir les paramètres de l&apos;extension de l&apos;Explorateur Windows.</translation>
    </message>
    <message>
        <source>Could not open the Windows Explorer Extension activity window.</source>
        <translation>Impossible d&apos;ouvrir la fenêtre d&apos;activité de l&apos;extension de l&apos;Explorateur Windows.</translation>
    </message>
    <message>
        <source>File Explorer</source>
        <translation>Explorateur de fichiers</translation>
    </message>
    <message>
        <source>Folder selected: %1</source>
        <translation>Dossier sélectionné : %1</translation>
    </message>
    <message>
        <source>Install Compatibility Support</source>
        <translation>Installer la prise en charge de compatibilité</translation>
    </message>
    <message>
        <source>Detected a %1 folder.</source>
        <translation>Dossier %1 détecté.</translation>
    </message>
    <message>
        <source>Install the &quot;%1&quot; plugin mode now to enable provider-specific compatibility mode for this folder.</source>
        <translation>Installez maintenant le mode d&apos;extension « %1 » pour activer le mode de compatibilité propre au fournisseur pour ce dossier.</translation>
    </message>
    <message>
        <source>Detection source: %1</source>
        <translation>Source de la détection : %1</translation>
    </message>
    <message>
        <source>Install the %1 plugin mode</source>
        <translation>Installer le mode d&apos;extension %1</translation>
    </message>
    <message>
        <source>Compatibility Support Installed</source>
        <translation>Prise en charge de compatibilité installée</translation>
    </message>
    <message>
        <source>Installed &quot;%1&quot;. The app will now switch to compatibility mode for detected cloud folders.</source>
        <translation>« %1 » installé. L&apos;application va maintenant passer en mode de compatibilité pour les dossiers cloud détectés.</translation>
    </message>
    <message>
        <source>Install failed</source>
        <translation>Échec de l&apos;installation</translation>
    </message>
    <message>
        <source>Failed to install compatibility support.</source>
        <translation>Impossible d&apos;installer la prise en charge de compatibilité.</translation>
    </message>
    <message>
        <source>Native Plugin Support Unavailable</source>
        <translation>Prise en charge native par extension indisponible</translation>
    </message>
    <message>
        <source>A %1 folder has been detected, but the &quot;%2&quot; plugin mode is not available on this build. The app will continue in local filesystem mode.</source>
        <translation>Un dossier %1 a été détecté, mais le mode d&apos;extension « %2 » n&apos;est pas disponible dans cette version. L&apos;application continuera en mode système de fichiers local.</translation>
    </message>
    <message>
        <source>A %1 folder has been detected. Sorting on it is not currently supported in native mode via a plugin. The app will continue in local filesystem mode.</source>
        <translation>Un dossier %1 a été détecté. Le tri sur ce dossier n&apos;est pas encore pris en charge en mode natif via une extension. L&apos;application continuera en mode système de fichiers local.</translation>
    </message>
    <message>
        <source>Detected a supported cloud folder. The app switched to %1 compatibility mode.</source>
        <translation>Dossier cloud pris en charge détecté. L&apos;application est passée en mode de compatibilité %1.</translation>
    </message>
    <message>
        <source>Detected a supported cloud folder using %1. The app switched to %2 compatibility mode.</source>
        <translation>Dossier cloud pris en charge détecté via %1. L&apos;application est passée en mode de compatibilité %2.</translation>
    </message>
    <message>
        <source>Compatibility Mode Active</source>
        <translation>Mode de compatibilité actif</translation>
    </message>
    <message>
        <source>Loaded backend: Custom API</source>
        <translation>Moteur chargé : API personnalisée</translation>
    </message>
    <message>
        <source>Loaded backend: Gemini API</source>
        <translation>Moteur chargé : API Gemini</translation>
    </message>
    <message>
        <source>Loaded backend: OpenAI API</source>
        <translation>Moteur chargé : API OpenAI</translation>
    </message>
    <message>
        <source>Loaded backend: Remote API</source>
        <translation>Moteur chargé : API distante</translation>
    </message>
    <message>
        <source>Checking local backend...</source>
        <translation>Vérification du moteur local...</translation>
    </message>
    <message>
        <source>Loaded GPU backend: %1 with %2</source>
        <translation>Moteur GPU chargé : %1 avec %2</translation>
    </message>
    <message>
        <source>Plugin used: %1</source>
        <translation>Extension utilisée : %1</translation>
    </message>
    <message>
        <source>Folder-structure guidance is active for the destination folder.</source>
        <translation>Un guide de structure de dossiers est actif pour le dossier de destination.</translation>
    </message>
    <message>
        <source>destination folder</source>
        <translation>dossier de destination</translation>
    </message>
    <message>
        <source>%1: disabled</source>
        <translation>%1 : désactivé</translation>
    </message>
    <message>
        <source>%1: available</source>
        <translation>%1 : disponible</translation>
    </message>
    <message>
        <source>This folder looks like a Johnny.Decimal archive.</source>
        <translation>Ce dossier ressemble à une archive Johnny.Decimal.</translation>
    </message>
    <message>
        <source>The %1 looks like a Johnny.Decimal archive.</source>
        <translation>Le %1 ressemble à une archive Johnny.Decimal.</translation>
    </message>
    <message>
        <source>%1 is installed but disabled. Enable it to load its folder guidance.</source>
        <translation>%1 est installée mais désactivée. Activez-la pour charger son guide de dossiers.</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Do not suggest</source>
        <translation>Ne plus suggérer</translation>
    </message>
    <message>
        <source>%1 can add dedicated starter folders and routing guidance.</source>
        <translation>%1 peut ajouter des dossiers de départ dédiés et un guide de tri.</translation>
    </message>
    <message>
        <source>Install %1</source>
        <translation>Installer %1</translation>
    </message>
    <message>
        <source>Read More</source>
        <translation>En savoir plus</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>Not interested</source>
        <translation>Pas intéressé</translation>
    </message>
    <message>
        <source>Plugin installed</source>
        <translation>Extension installée</translation>
    </message>
    <message>
        <source>%1 is installed. Run the analysis again to use the new folder guidance.</source>
        <translation>%1 est installée. Relancez l&apos;analyse pour utiliser le nouveau guide de dossiers.</translation>
    </message>
    <message>
        <source>Plugin package unavailable</source>
        <translation>Paquet d&apos;extension indisponible</translation>
    </message>
    <message>
        <source>The %1 plugin package is not available from the plugin catalog yet.</source>
        <translation>Le paquet de l&apos;extension %1 n&apos;est pas encore disponible dans le catalogue des extensions.</translation>
    </message>
    <message>
        <source>Open the plugin page instead?</source>
        <translation>Ouvrir plutôt la page de l&apos;extension ?</translation>
    </message>
    <message>
        <source>Open Plugin Page</source>
        <translation>Ouvrir la page de l&apos;extension</translation>
    </message>
    <message>
        <source>Plugin enabled</source>
        <translation>Extension activée</translation>
    </message>
    <message>
        <source>%1 is enabled. Run the analysis again to use the folder guidance.</source>
        <translation>%1 est activée. Relancez l&apos;analyse pour utiliser le guide de dossiers.</translation>
    </message>
    <message>
        <source>Enable failed</source>
        <translation>Échec de l&apos;activation</translation>
    </message>
    <message>
        <source>Failed to enable %1.</source>
        <translation>Impossible d&apos;activer %1.</translation>
    </message>
    <message>
        <source>Recommended model for existing folders</source>
        <translation>Modèle recommandé pour les dossiers existants</translation>
    </message>
    <message>
        <source>Not all LLMs handle existing folder structures equally well. We recommend Qwen3.5 4B for the best results when choosing destination folders.

Gemma 1.1 7B and LLMs accessed through an API are also suitable options.

You can continue with your current model or change it in Select LLM.</source>
        <translation>Tous les LLM ne gèrent pas aussi bien les structures de dossiers existantes. Nous recommandons Qwen3.5 4B pour obtenir les meilleurs résultats lors du choix des dossiers de destination.

Gemma 1.1 7B et les LLM utilisés via une API sont également adaptés.

Vous pouvez continuer avec votre modèle actuel ou le changer dans Sélectionner le LLM.</translation>
    </message>
    <message>
        <source>The analysis cannot start because its lock file could not be created.</source>
        <translation>L’analyse ne peut pas démarrer, car son fichier de verrou n’a pas pu être créé.</translation>
    </message>
    <message>
        <source>%1 more not restored: see the details.</source>
        <translation>%1 autre(s) non restauré(s) : voir les détails.</translation>
    </message>
    <message>
        <source>an undo</source>
        <translation>annulation</translation>
    </message>
    <message>
        <source>an analysis</source>
        <translation>analyse</translation>
    </message>
    <message>
        <source>the compatibility check</source>
        <translation>test de compatibilité</translation>
    </message>
    <message>
        <source>a folder structure translation</source>
        <translation>traduction de la structure de dossiers</translation>
    </message>
    <message>
        <source>a job without a window</source>
        <translation>tâche sans fenêtre</translation>
    </message>
    <message>
        <source>held by %1, process %2</source>
        <translation>occupé par : %1, processus %2</translation>
    </message>
    <message>
        <source>held by %1</source>
        <translation>occupé par : %1</translation>
    </message>
    <message>
        <source>Categorization cache unavailable: %1</source>
        <translation>Cache de catégorisation indisponible : %1</translation>
    </message>
    <message>
        <source>Categorization cache unavailable</source>
        <translation>Cache de catégorisation indisponible</translation>
    </message>
    <message>
        <source>The categorization cache %1 cannot be used: %2

No analysis starts without it, so that no answer of the model is lost. Check the file and its folder (or move it away, and a new cache is made), then restart.</source>
        <translation>Le cache de catégorisation %1 ne peut pas être utilisé : %2

Aucune analyse ne démarre sans lui, afin qu&apos;aucune réponse du modèle ne soit perdue. Vérifiez le fichier et son dossier (ou déplacez-le, et un nouveau cache sera créé), puis redémarrez.</translation>
    </message>
    <message>
        <source>The whitelist file %1 could not be read. It is left as it was, with a copy at %2; the built-in whitelists are used until you save a change to them.</source>
        <translation>Le fichier de listes blanches %1 n&apos;a pas pu être lu. Il est laissé tel quel, avec une copie dans %2 ; les listes blanches intégrées sont utilisées jusqu&apos;à ce que vous y enregistriez une modification.</translation>
    </message>
    <message>
        <source>Loaded backend: CPU</source>
        <translation>Moteur chargé : CPU</translation>
    </message>
    <message>
        <source>Loaded backend: CPU with %1</source>
        <translation>Moteur chargé : CPU avec %1</translation>
    </message>
    <message>
        <source>Folder contents</source>
        <translation>Contenu du dossier</translation>
    </message>
    <message>
        <source>Analysis results</source>
        <translation>Résultats de l&apos;analyse</translation>
    </message>
    <message numerus="yes">
        <source>Restored %n file(s).</source>
        <translation>
            <numerusform>%n fichier restauré.</numerusform>
            <numerusform>%n fichiers restaurés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Skipped %n.</source>
        <translation>
            <numerusform>%n ignoré.</numerusform>
            <numerusform>%n ignorés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n listed file(s) had not been moved.</source>
        <translation>
            <numerusform>%n fichier listé n&apos;avait pas été déplacé.</numerusform>
            <numerusform>%n fichiers listés n&apos;avaient pas été déplacés.</numerusform>
        </translation>
    </message>
    <message>
        <source>Browse for the folder to sort</source>
        <translation>Parcourir : dossier à trier</translation>
    </message>
    <message>
        <source>Browse for the destination folder</source>
        <translation>Parcourir : dossier de destination</translation>
    </message>
    <message>
        <source>Sorting mode</source>
        <translation>Mode de tri</translation>
    </message>
    <message>
        <source>the review was closed during its apply: %1 of %2 rows were not reached</source>
        <translation>la revue a été fermée pendant l&apos;application : %1 lignes sur %2 n&apos;ont pas été atteintes</translation>
    </message>
    <message>
        <source>Applying changes…</source>
        <translation>Application des modifications…</translation>
    </message>
    <message>
        <source>Undoing…</source>
        <translation>Annulation…</translation>
    </message>
    <message>
        <source>Moving the files back</source>
        <translation>Remise en place des fichiers</translation>
    </message>
    <message>
        <source>Updating the history and the cache</source>
        <translation>Mise à jour de l&apos;historique et du cache</translation>
    </message>
    <message>
        <source>There was nothing left to undo: the files of the last run are already back in their places.</source>
        <translation>Il n’y avait plus rien à annuler : les fichiers de la dernière exécution sont déjà revenus à leur place.</translation>
    </message>
</context>
<context>
    <name>MessageBoxIconAccessible</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
</context>
<context>
    <name>PluginsDialog</name>
    <message>
        <source>Manage plugins</source>
        <translation>Gérer les extensions</translation>
    </message>
    <message>
        <source>Folder structure plugins</source>
        <translation>Extensions de structure de dossiers</translation>
    </message>
    <message>
        <source>Storage plugins</source>
        <translation>Extensions de stockage</translation>
    </message>
    <message>
        <source>Uninstall plugin</source>
        <translation>Désinstaller l’extension</translation>
    </message>
    <message>
        <source>Uninstall the plugin %1?</source>
        <translation>Désinstaller l’extension %1 ?</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>%1 total</source>
        <translation>%1 au total</translation>
    </message>
    <message>
        <source> (tokenize %1, eval %2, gen %3)</source>
        <translation> (segmentation %1, évaluation %2, génération %3)</translation>
    </message>
    <message>
        <source>, image batches %1/%2</source>
        <translation>, lots d&apos;images %1/%2</translation>
    </message>
    <message>
        <source>Local LLM (%1)</source>
        <translation>LLM local (%1)</translation>
    </message>
    <message>
        <source>Local LLM</source>
        <translation>LLM local</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Custom: %1</source>
        <translation>Personnalisé : %1</translation>
    </message>
    <message>
        <source>CUDA</source>
        <translation>CUDA</translation>
    </message>
    <message>
        <source>Vulkan</source>
        <translation>Vulkan</translation>
    </message>
    <message>
        <source>Metal</source>
        <translation>Metal</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>%1 (auto)</source>
        <translation>%1 (auto)</translation>
    </message>
    <message>
        <source>GPU via CUDA unavailable</source>
        <translation>GPU via CUDA indisponible</translation>
    </message>
    <message>
        <source>Vulkan unavailable</source>
        <translation>Vulkan indisponible</translation>
    </message>
    <message>
        <source>GPU via Vulkan unavailable</source>
        <translation>GPU via Vulkan indisponible</translation>
    </message>
    <message>
        <source>GPU via Metal unavailable</source>
        <translation>GPU via Metal indisponible</translation>
    </message>
    <message>
        <source>GPU init failed</source>
        <translation>Échec de l&apos;initialisation du GPU</translation>
    </message>
    <message>
        <source>GPU (target: %1)</source>
        <translation>GPU (cible : %1)</translation>
    </message>
    <message>
        <source>CPU (%1)</source>
        <translation>CPU (%1)</translation>
    </message>
    <message>
        <source>CPU threads detected: %1</source>
        <translation>Threads CPU détectés : %1</translation>
    </message>
    <message>
        <source>GPU backend override: %1</source>
        <translation>Moteur GPU imposé : %1</translation>
    </message>
    <message>
        <source>GPU memory allocation (Metal): %1 free / %2 total</source>
        <translation>Allocation de mémoire GPU (Metal) : %1 libre / %2 au total</translation>
    </message>
    <message>
        <source>GPU memory allocation (Metal): unavailable</source>
        <translation>Allocation de mémoire GPU (Metal) : indisponible</translation>
    </message>
    <message>
        <source>optimal</source>
        <translation>optimal</translation>
    </message>
    <message>
        <source>acceptable</source>
        <translation>acceptable</translation>
    </message>
    <message>
        <source>a bit long</source>
        <translation>un peu long</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Categorization speed: unavailable</source>
        <translation>Vitesse de catégorisation : indisponible</translation>
    </message>
    <message>
        <source>Document analysis speed: unavailable</source>
        <translation>Vitesse d&apos;analyse des documents : indisponible</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>échec</translation>
    </message>
    <message>
        <source>Categorization speed: %1</source>
        <translation>Vitesse de catégorisation : %1</translation>
    </message>
    <message>
        <source>Document analysis speed: %1</source>
        <translation>Vitesse d&apos;analyse des documents : %1</translation>
    </message>
    <message>
        <source>Image analysis speed: unavailable</source>
        <translation>Vitesse d&apos;analyse des images : indisponible</translation>
    </message>
    <message>
        <source>Image analysis speed: %1</source>
        <translation>Vitesse d&apos;analyse des images : %1</translation>
    </message>
    <message>
        <source>Recommended Local LLM choice: %1</source>
        <translation>LLM local recommandé : %1</translation>
    </message>
    <message>
        <source>For existing folder structures, we recommend Qwen3.5 4B. Gemma 1.1 7B and API models are alternatives. These speed tests do not measure folder-routing accuracy.</source>
        <translation>Pour les structures de dossiers existantes, nous recommandons Qwen3.5 4B. Gemma 1.1 7B et les modèles API sont des alternatives. Ces tests de vitesse ne mesurent pas la précision du classement dans les dossiers.</translation>
    </message>
    <message>
        <source>You can toggle LLMs in Settings -&gt; Select LLM</source>
        <translation>Vous pouvez changer de LLM dans Paramètres -&gt; Sélectionner le LLM</translation>
    </message>
    <message>
        <source>Local model: %1</source>
        <translation>Modèle local : %1</translation>
    </message>
    <message>
        <source>    Measuring categorization (warm-up + %1 run(s))...</source>
        <translation>    Mesure de la catégorisation (préchauffage + %1 exécution(s))...</translation>
    </message>
    <message>
        <source>    Measuring document analysis (warm-up + %1 run(s))...</source>
        <translation>    Mesure de l&apos;analyse des documents (préchauffage + %1 exécution(s))...</translation>
    </message>
    <message>
        <source>done</source>
        <translation>terminé</translation>
    </message>
    <message>
        <source>    Warm-up: %1</source>
        <translation>    Préchauffage : %1</translation>
    </message>
    <message>
        <source>    Init: %1</source>
        <translation>    Initialisation : %1</translation>
    </message>
    <message>
        <source>    Per-item (median of %1): %2</source>
        <translation>    Par élément (médiane de %1) : %2</translation>
    </message>
    <message>
        <source>    Per-item runs: %1</source>
        <translation>    Exécutions par élément : %1</translation>
    </message>
    <message>
        <source>Details: %1</source>
        <translation>Détails : %1</translation>
    </message>
    <message>
        <source>Backend used: %1</source>
        <translation>Moteur utilisé : %1</translation>
    </message>
    <message>
        <source>Categorization: %1</source>
        <translation>Catégorisation : %1</translation>
    </message>
    <message>
        <source>Document analysis: %1</source>
        <translation>Analyse des documents : %1</translation>
    </message>
    <message>
        <source>Model failed to load: %1</source>
        <translation>Échec du chargement du modèle : %1</translation>
    </message>
    <message>
        <source>What&apos;s new in version %1:</source>
        <translation>Nouveautés de la version %1 :</translation>
    </message>
    <message>
        <source>- %1</source>
        <translation>- %1</translation>
    </message>
    <message>
        <source>Required Update Available</source>
        <translation>Mise à jour obligatoire disponible</translation>
    </message>
    <message>
        <source>A new update is available. It is required because of major improvements.</source>
        <translation>Une nouvelle mise à jour est disponible. Elle est obligatoire en raison d&apos;améliorations majeures.</translation>
    </message>
    <message>
        <source>Please update to continue. If you choose to quit, the application will close.</source>
        <translation>Veuillez mettre à jour pour continuer. Si vous choisissez de quitter, l&apos;application se fermera.</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Mettre à jour maintenant</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Optional Update Available</source>
        <translation>Mise à jour facultative disponible</translation>
    </message>
    <message>
        <source>An optional update is available. Would you like to update now?</source>
        <translation>Une mise à jour facultative est disponible. Voulez-vous mettre à jour maintenant ?</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>Ignorer cette version</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>No download target is available for this update.</source>
        <translation>Aucune cible de téléchargement n&apos;est disponible pour cette mise à jour.</translation>
    </message>
    <message>
        <source>The download page could not be opened. Open %1 in a browser to update.</source>
        <translation>La page de téléchargement n&apos;a pas pu être ouverte. Ouvrez %1 dans un navigateur pour mettre à jour.</translation>
    </message>
    <message>
        <source>Update Failed</source>
        <translation>Échec de la mise à jour</translation>
    </message>
    <message>
        <source>Update manually</source>
        <translation>Mettre à jour manuellement</translation>
    </message>
    <message>
        <source>Downloading the update installer...</source>
        <translation>Téléchargement du programme d&apos;installation de la mise à jour...</translation>
    </message>
    <message>
        <source>Downloading Update</source>
        <translation>Téléchargement de la mise à jour</translation>
    </message>
    <message>
        <source>Visit the Website</source>
        <translation>Visiter le site web</translation>
    </message>
    <message>
        <source>The source code is available %1.</source>
        <translation>Le code source est disponible %1.</translation>
    </message>
    <message>
        <source>here</source>
        <translation>ici</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Remerciements</translation>
    </message>
    <message>
        <source>Quick Start Guide</source>
        <translation>Guide de démarrage rapide</translation>
    </message>
    <message>
        <source>About the AGPL License</source>
        <translation>À propos de la licence AGPL</translation>
    </message>
    <message>
        <source>%1 is free software: you can redistribute it and modify it under the terms of the GNU Affero General Public License, version 3.&lt;br&gt;&lt;br&gt;You can access the full source code at %2.&lt;br&gt;&lt;br&gt;A full copy of the license is provided with this application and available online at %3.</source>
        <translation>%1 est un logiciel libre : vous pouvez le redistribuer et le modifier selon les termes de la licence publique générale GNU Affero, version 3.&lt;br&gt;&lt;br&gt;Vous pouvez accéder au code source complet à l&apos;adresse %2.&lt;br&gt;&lt;br&gt;Une copie complète de la licence est fournie avec cette application et disponible en ligne à l&apos;adresse %3.</translation>
    </message>
    <message>
        <source>Edit whitelist</source>
        <translation>Modifier la liste blanche</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Main categories / top-level folders (comma separated):</source>
        <translation>Catégories principales / dossiers de premier niveau (séparés par des virgules) :</translation>
    </message>
    <message>
        <source>Global subcategories (optional; active when category-specific rows are empty):</source>
        <translation>Sous-catégories globales (facultatif ; actives quand les lignes par catégorie sont vides) :</translation>
    </message>
    <message>
        <source>Category-specific subcategories (optional; active when global subcategories are empty):</source>
        <translation>Sous-catégories par catégorie (facultatif ; actives quand les sous-catégories globales sont vides) :</translation>
    </message>
    <message>
        <source>This name cannot be used for a whitelist.</source>
        <translation>Ce nom ne peut pas être utilisé pour une liste blanche.</translation>
    </message>
    <message>
        <source>A whitelist named &quot;%1&quot; already exists.</source>
        <translation>Une liste blanche nommée « %1 » existe déjà.</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>Passed (%1)</source>
        <translation>Réussi (%1)</translation>
    </message>
    <message>
        <source>Test the selected model using the backend chosen above.</source>
        <translation>Tester le modèle sélectionné avec le moteur choisi ci-dessus.</translation>
    </message>
    <message>
        <source>Compatibility Benchmark</source>
        <translation>Test de compatibilité</translation>
    </message>
    <message>
        <source>Backend</source>
        <translation>Moteur</translation>
    </message>
    <message>
        <source>Automatic (try CPU if GPU fails)</source>
        <translation>Automatique (essayer le CPU si le GPU échoue)</translation>
    </message>
    <message>
        <source>All available backends</source>
        <translation>Tous les moteurs disponibles</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Categorization</source>
        <translation>Catégorisation</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documents</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Retry selected</source>
        <translation>Réessayer la sélection</translation>
    </message>
    <message>
        <source>Retry failed</source>
        <translation>Réessayer les échecs</translation>
    </message>
    <message>
        <source>Try chosen backend</source>
        <translation>Essayer le moteur choisi</translation>
    </message>
    <message>
        <source>Run a quick performance check to estimate how image analysis, document analysis, and file categorization will perform on your system.</source>
        <translation>Lancez un rapide test de performances pour estimer comment l&apos;analyse des images, l&apos;analyse des documents et la catégorisation des fichiers se comporteront sur votre système.</translation>
    </message>
    <message>
        <source>Tests all downloaded local text and visual models, including custom GGUF models. API services and folder-routing accuracy are not benchmarked.</source>
        <translation>Teste tous les modèles locaux de texte et visuels téléchargés, y compris les modèles GGUF personnalisés. Les services API et la précision du classement dans les dossiers ne sont pas mesurés.</translation>
    </message>
    <message>
        <source>It is recommended to quit any CPU- and GPU-intensive applications before running this test.</source>
        <translation>Il est recommandé de quitter les applications gourmandes en CPU et en GPU avant de lancer ce test.</translation>
    </message>
    <message>
        <source>Run benchmark</source>
        <translation>Lancer le test</translation>
    </message>
    <message>
        <source>Do not auto-show this dialog again</source>
        <translation>Ne plus afficher automatiquement cette fenêtre</translation>
    </message>
    <message>
        <source>Stop Benchmark</source>
        <translation>Arrêter le test</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>No previous results yet.</source>
        <translation>Aucun résultat précédent pour l&apos;instant.</translation>
    </message>
    <message>
        <source>Last run: %1</source>
        <translation>Dernière exécution : %1</translation>
    </message>
    <message>
        <source>Previous results:</source>
        <translation>Résultats précédents :</translation>
    </message>
    <message>
        <source>Last tested: %1</source>
        <translation>Dernier test : %1</translation>
    </message>
    <message>
        <source>The analysis runtime is busy. Wait for the current analysis or compatibility check to finish, then try again.</source>
        <translation>L&apos;environnement d&apos;analyse est occupé. Attendez la fin de l&apos;analyse ou du test de compatibilité en cours, puis réessayez.</translation>
    </message>
    <message>
        <source>No usable local LLM files detected. Download a model or add a valid custom GGUF model to run the benchmark.</source>
        <translation>Aucun fichier de LLM local utilisable détecté. Téléchargez un modèle ou ajoutez un modèle GGUF personnalisé valide pour lancer le test.</translation>
    </message>
    <message>
        <source>Could not start the compatibility check: %1</source>
        <translation>Impossible de démarrer le test de compatibilité : %1</translation>
    </message>
    <message>
        <source>[STOP] Benchmark will stop after the current step is processed.</source>
        <translation>[STOP] Le test s&apos;arrêtera après le traitement de l&apos;étape en cours.</translation>
    </message>
    <message>
        <source>Starting system compatibility check...</source>
        <translation>Démarrage du test de compatibilité du système...</translation>
    </message>
    <message>
        <source>Temporary directory setup failed; benchmark sample file creation may fail.</source>
        <translation>La préparation du dossier temporaire a échoué ; la création des fichiers d&apos;exemple du test peut échouer.</translation>
    </message>
    <message>
        <source>Image analysis: %1</source>
        <translation>Analyse des images : %1</translation>
    </message>
    <message>
        <source>The selected model files changed or are no longer available. Run the benchmark again to discover current models.</source>
        <translation>Les fichiers de modèle sélectionnés ont changé ou ne sont plus disponibles. Relancez le test pour détecter les modèles actuels.</translation>
    </message>
    <message>
        <source>No matching model/backend pairs are available to test.</source>
        <translation>Aucune paire modèle/moteur correspondante n&apos;est disponible pour le test.</translation>
    </message>
    <message>
        <source>Testing %1 on %2</source>
        <translation>Test de %1 sur %2</translation>
    </message>
    <message>
        <source>Model/backend check passed.</source>
        <translation>Vérification modèle/moteur réussie.</translation>
    </message>
    <message>
        <source>Model/backend check failed: %1</source>
        <translation>Échec de la vérification modèle/moteur : %1</translation>
    </message>
    <message>
        <source>The GPU attempt failed. Testing this model on CPU as a separate result.</source>
        <translation>La tentative sur GPU a échoué. Ce modèle est testé sur CPU comme résultat distinct.</translation>
    </message>
    <message>
        <source>Benchmark stopped.</source>
        <translation>Test arrêté.</translation>
    </message>
    <message>
        <source>Benchmark failed: %1</source>
        <translation>Échec du test : %1</translation>
    </message>
    <message>
        <source>Edit selected items</source>
        <translation>Modifier les éléments sélectionnés</translation>
    </message>
    <message>
        <source>Leave empty to keep existing</source>
        <translation>Laisser vide pour conserver la valeur existante</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Subcategory</source>
        <translation>Sous-catégorie</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Arrêté</translation>
    </message>
    <message>
        <source>Version %1 is available; this is version %2.</source>
        <translation>La version %1 est disponible ; celle-ci est la version %2.</translation>
    </message>
    <message>
        <source>What&apos;s new in version %1</source>
        <translation>Nouveautés de la version %1</translation>
    </message>
    <message>
        <source>Copyright (C) 2024-2026 quennet. All rights reserved where not granted by the licence.</source>
        <translation>Copyright (C) 2024-2026 quennet. Tous droits réservés sauf ceux accordés par la licence.</translation>
    </message>
    <message>
        <source>Made by the Tessary developers</source>
        <translation>Réalisé par les développeurs de Tessary</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Version : %1</translation>
    </message>
    <message>
        <source>None of the tested models passed both tests.</source>
        <translation>Aucun des modèles testés n&apos;a réussi les deux tests.</translation>
    </message>
    <message>
        <source>GPU backends available: %1</source>
        <translation>Moteurs GPU disponibles : %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>Benchmark results</source>
        <translation>Résultats du test</translation>
    </message>
    <message>
        <source>%1 logo</source>
        <translation>Logo de %1</translation>
    </message>
    <message>
        <source>Not run</source>
        <translation>Non exécuté</translation>
    </message>
    <message>
        <source>The requested backend is not available in this application session.</source>
        <translation>Le moteur demandé n&apos;est pas disponible dans cette session de l&apos;application.</translation>
    </message>
    <message>
        <source>Stopped before this check finished.</source>
        <translation>Arrêté avant la fin de cette vérification.</translation>
    </message>
    <message>
        <source>Not run: the benchmark was stopped before this check.</source>
        <translation>Non exécuté : le test de performance a été arrêté avant cette vérification.</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Échec : %1</translation>
    </message>
</context>
<context>
    <name>ReviewHistoryDialog</name>
    <message>
        <source>Rename and Categorization History</source>
        <translation>Historique des renommages et des catégorisations</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>Rechercher :</translation>
    </message>
    <message>
        <source>Search filenames, categories, descriptions, or paths</source>
        <translation>Rechercher dans les noms de fichiers, catégories, descriptions ou chemins</translation>
    </message>
    <message>
        <source>Search review history</source>
        <translation>Rechercher dans l&apos;historique des vérifications</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Opération</translation>
    </message>
    <message>
        <source>Original filename</source>
        <translation>Nom de fichier d&apos;origine</translation>
    </message>
    <message>
        <source>New filename</source>
        <translation>Nouveau nom de fichier</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Original path</source>
        <translation>Chemin d&apos;origine</translation>
    </message>
    <message>
        <source>New path</source>
        <translation>Nouveau chemin</translation>
    </message>
    <message>
        <source>Undo selected</source>
        <translation>Annuler la sélection</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Undone</source>
        <translation>Annulé</translation>
    </message>
    <message>
        <source>Applied</source>
        <translation>Appliqué</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Rename and categorize</source>
        <translation>Renommer et catégoriser</translation>
    </message>
    <message>
        <source>Categorize</source>
        <translation>Catégoriser</translation>
    </message>
    <message>
        <source>Missing destination: %1</source>
        <translation>Destination manquante : %1</translation>
    </message>
    <message>
        <source>Original path already exists: %1</source>
        <translation>Le chemin d&apos;origine existe déjà : %1</translation>
    </message>
    <message>
        <source>Size mismatch: %1</source>
        <translation>Taille différente : %1</translation>
    </message>
    <message>
        <source>Revision mismatch: %1</source>
        <translation>Révision différente : %1</translation>
    </message>
    <message>
        <source>Timestamp mismatch: %1</source>
        <translation>Horodatage différent : %1</translation>
    </message>
    <message>
        <source>Identity mismatch: %1</source>
        <translation>Identité différente : %1</translation>
    </message>
    <message>
        <source>No history items selected</source>
        <translation>Aucun élément d&apos;historique sélectionné</translation>
    </message>
    <message>
        <source>Select one or more history rows to undo.</source>
        <translation>Sélectionnez une ou plusieurs lignes de l&apos;historique à annuler.</translation>
    </message>
    <message>
        <source>Undo selected history</source>
        <translation>Annuler l&apos;historique sélectionné</translation>
    </message>
    <message>
        <source>Undo the selected history item?</source>
        <translation>Annuler l&apos;élément d&apos;historique sélectionné ?</translation>
    </message>
    <message>
        <source>Undo %1 selected history items?</source>
        <translation>Annuler les %1 éléments d&apos;historique sélectionnés ?</translation>
    </message>
    <message>
        <source>Missing history row: %1</source>
        <translation>Ligne d&apos;historique manquante : %1</translation>
    </message>
    <message>
        <source>Already undone: %1</source>
        <translation>Déjà annulé : %1</translation>
    </message>
    <message>
        <source>Missing storage provider: %1</source>
        <translation>Fournisseur de stockage manquant : %1</translation>
    </message>
    <message>
        <source>Restored but could not update history row %1: %2</source>
        <translation>Restauré, mais impossible de mettre à jour la ligne d&apos;historique %1 : %2</translation>
    </message>
    <message>
        <source>Undo complete</source>
        <translation>Annulation terminée</translation>
    </message>
    <message numerus="yes">
        <source>Restored %n item(s).</source>
        <translation>
            <numerusform>%n élément restauré.</numerusform>
            <numerusform>%n éléments restaurés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Skipped %n.</source>
        <translation>
            <numerusform>%n ignoré.</numerusform>
            <numerusform>%n ignorés.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ShownReasonText</name>
    <message>
        <source>The model&apos;s answer is not valid UTF-8 text.</source>
        <translation>La réponse du modèle n&apos;est pas un texte UTF-8 valide.</translation>
    </message>
    <message>
        <source>The model&apos;s answer is malformed JSON or markup (cut short or broken).</source>
        <translation>La réponse du modèle est du JSON ou un balisage mal formé (tronqué ou cassé).</translation>
    </message>
    <message>
        <source>The model found no suitable permitted category.</source>
        <translation>Le modèle n&apos;a trouvé aucune catégorie autorisée appropriée.</translation>
    </message>
    <message>
        <source>The model&apos;s answer has a label with nothing visible in it.</source>
        <translation>La réponse du modèle contient une étiquette sans aucun caractère visible.</translation>
    </message>
    <message>
        <source>The model found no suitable category.</source>
        <translation>Le modèle n&apos;a trouvé aucune catégorie appropriée.</translation>
    </message>
    <message>
        <source>The model&apos;s answer &apos;%1 : %2&apos; lies outside the active whitelist.</source>
        <translation>La réponse du modèle « %1 : %2 » est hors de la liste blanche active.</translation>
    </message>
    <message>
        <source>The model&apos;s answer is not a valid category: %1.</source>
        <translation>La réponse du modèle n&apos;est pas une catégorie valide : %1.</translation>
    </message>
    <message>
        <source>The model could not categorize this entry: %1</source>
        <translation>Le modèle n&apos;a pas pu catégoriser cette entrée : %1</translation>
    </message>
    <message>
        <source>The model was not asked: the remote service&apos;s settings or key are missing.</source>
        <translation>Le modèle n&apos;a pas été interrogé : les paramètres ou la clé du service distant manquent.</translation>
    </message>
    <message>
        <source>The model was not asked: the run was stopped.</source>
        <translation>Le modèle n&apos;a pas été interrogé : l&apos;exécution a été arrêtée.</translation>
    </message>
    <message>
        <source>Failed to create LLM client.</source>
        <translation>Impossible de créer le client LLM.</translation>
    </message>
    <message>
        <source>Category or subcategory is empty</source>
        <translation>La catégorie ou la sous-catégorie est vide</translation>
    </message>
    <message>
        <source>Category or subcategory exceeds max length</source>
        <translation>La catégorie ou la sous-catégorie dépasse la longueur maximale</translation>
    </message>
    <message>
        <source>Category or subcategory contains disallowed characters</source>
        <translation>La catégorie ou la sous-catégorie contient des caractères interdits</translation>
    </message>
    <message>
        <source>Category or subcategory looks like a file extension</source>
        <translation>La catégorie ou la sous-catégorie ressemble à une extension de fichier</translation>
    </message>
    <message>
        <source>Category or subcategory is a reserved name</source>
        <translation>La catégorie ou la sous-catégorie est un nom réservé</translation>
    </message>
    <message>
        <source>Category or subcategory has leading/trailing space or dot</source>
        <translation>La catégorie ou la sous-catégorie commence ou finit par une espace ou un point</translation>
    </message>
    <message>
        <source>Category and subcategory are identical</source>
        <translation>La catégorie et la sous-catégorie sont identiques</translation>
    </message>
    <message>
        <source>The starter structure contains an invalid folder path.</source>
        <translation>La structure de départ contient un chemin de dossier non valide.</translation>
    </message>
    <message>
        <source>The model did not return the requested folder-name translations. Try again.</source>
        <translation>Le modèle n&apos;a pas renvoyé les traductions de noms de dossiers demandées. Réessayez.</translation>
    </message>
    <message>
        <source>The model returned an incomplete folder-name translation. Try again.</source>
        <translation>Le modèle a renvoyé une traduction incomplète des noms de dossiers. Réessayez.</translation>
    </message>
    <message>
        <source>A folder-name translation is missing. Try again.</source>
        <translation>Une traduction de nom de dossier manque. Réessayez.</translation>
    </message>
    <message>
        <source>Two folders received the same translated name. Try translating again.</source>
        <translation>Deux dossiers ont reçu le même nom traduit. Relancez la traduction.</translation>
    </message>
    <message>
        <source>The translated folder path is invalid. Try translating again.</source>
        <translation>Le chemin de dossier traduit n&apos;est pas valide. Relancez la traduction.</translation>
    </message>
    <message>
        <source>Folder-name translation failed.</source>
        <translation>La traduction des noms de dossiers a échoué.</translation>
    </message>
    <message>
        <source>Select an LLM in Settings &gt; Select LLM to translate folder names.</source>
        <translation>Choisissez un LLM dans Paramètres &gt; Sélectionner le LLM pour traduire les noms de dossiers.</translation>
    </message>
    <message>
        <source>Another analysis or compatibility check is running. Try again when it finishes.</source>
        <translation>Une autre analyse ou un test de compatibilité est en cours. Réessayez quand il sera terminé.</translation>
    </message>
    <message>
        <source>Could not load the selected LLM for folder-name translation.</source>
        <translation>Impossible de charger le LLM sélectionné pour traduire les noms de dossiers.</translation>
    </message>
    <message>
        <source>Waiting for review approval.</source>
        <translation>En attente de l&apos;approbation de la révision.</translation>
    </message>
    <message>
        <source>Not applied: the job was stopped.</source>
        <translation>Non appliqué : la tâche a été arrêtée.</translation>
    </message>
    <message>
        <source>Could not save the undo plan.</source>
        <translation>Impossible d&apos;enregistrer le plan d&apos;annulation.</translation>
    </message>
    <message>
        <source>No absolute destination folder is set.</source>
        <translation>Aucun dossier de destination absolu n&apos;est défini.</translation>
    </message>
    <message>
        <source>No undo folder is set.</source>
        <translation>Aucun dossier d&apos;annulation n&apos;est défini.</translation>
    </message>
    <message>
        <source>Filename is invalid.</source>
        <translation>Le nom de fichier n&apos;est pas valide.</translation>
    </message>
    <message>
        <source>Filename contains disallowed characters.</source>
        <translation>Le nom de fichier contient des caractères non autorisés.</translation>
    </message>
    <message>
        <source>Filename has leading/trailing space or dot.</source>
        <translation>Le nom de fichier commence ou se termine par une espace ou un point.</translation>
    </message>
    <message>
        <source>Filename is a reserved name.</source>
        <translation>Le nom de fichier est un nom réservé.</translation>
    </message>
    <message>
        <source>Category or subcategory exceeds max length.</source>
        <translation>La catégorie ou la sous-catégorie dépasse la longueur maximale.</translation>
    </message>
    <message>
        <source>Category or subcategory contains disallowed characters.</source>
        <translation>La catégorie ou la sous-catégorie contient des caractères interdits.</translation>
    </message>
    <message>
        <source>Category or subcategory looks like a file extension.</source>
        <translation>La catégorie ou la sous-catégorie ressemble à une extension de fichier.</translation>
    </message>
    <message>
        <source>Category or subcategory is a reserved name.</source>
        <translation>La catégorie ou la sous-catégorie est un nom réservé.</translation>
    </message>
    <message>
        <source>Category or subcategory has leading/trailing space or dot.</source>
        <translation>La catégorie ou la sous-catégorie commence ou finit par une espace ou un point.</translation>
    </message>
    <message>
        <source>Category and subcategory are identical.</source>
        <translation>La catégorie et la sous-catégorie sont identiques.</translation>
    </message>
    <message>
        <source>Rename-only entry skipped by categorization operation.</source>
        <translation>Entrée à renommer uniquement, ignorée par la catégorisation.</translation>
    </message>
    <message>
        <source>No rename suggested.</source>
        <translation>Aucun nouveau nom suggéré.</translation>
    </message>
    <message>
        <source>No rename needed.</source>
        <translation>Aucun renommage nécessaire.</translation>
    </message>
    <message>
        <source>Rename failed.</source>
        <translation>Échec du renommage.</translation>
    </message>
    <message>
        <source>Target folder does not exist.</source>
        <translation>Le dossier cible n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Could not create target folder.</source>
        <translation>Impossible de créer le dossier cible.</translation>
    </message>
    <message>
        <source>Move failed.</source>
        <translation>Échec du déplacement.</translation>
    </message>
    <message>
        <source>Category is missing.</source>
        <translation>La catégorie est manquante.</translation>
    </message>
    <message>
        <source>Another entry names the same file.</source>
        <translation>Une autre entrée désigne le même fichier.</translation>
    </message>
    <message>
        <source>Entry folder is not an absolute path.</source>
        <translation>Le dossier de l&apos;entrée n&apos;est pas un chemin absolu.</translation>
    </message>
    <message>
        <source>Entry file name is not a single path component.</source>
        <translation>Le nom de fichier de l&apos;entrée n&apos;est pas un seul élément de chemin.</translation>
    </message>
    <message>
        <source>Entry lies outside the reviewed paths.</source>
        <translation>L&apos;entrée se trouve hors des chemins révisés.</translation>
    </message>
    <message>
        <source>Entry changed after review: it was a folder and is now a file.</source>
        <translation>Entrée modifiée après la révision : c&apos;était un dossier, c&apos;est maintenant un fichier.</translation>
    </message>
    <message>
        <source>Entry changed after review: it was a file and is now a folder.</source>
        <translation>Entrée modifiée après la révision : c&apos;était un fichier, c&apos;est maintenant un dossier.</translation>
    </message>
    <message>
        <source>Entry changed after review: its size was %1 bytes and is now %2 bytes.</source>
        <translation>Entrée modifiée après la révision : sa taille était de %1 octets et elle est maintenant de %2 octets.</translation>
    </message>
    <message>
        <source>Entry changed after review: it was modified after the review.</source>
        <translation>Entrée modifiée après la révision : elle a été modifiée après la révision.</translation>
    </message>
    <message>
        <source>The destination folder cannot be made: &apos;%1&apos; is a file.</source>
        <translation>Impossible de créer le dossier de destination : « %1 » est un fichier.</translation>
    </message>
    <message>
        <source>Destination folder leads outside the chosen folder through &apos;%1&apos;.</source>
        <translation>Le dossier de destination sort du dossier choisi par « %1 ».</translation>
    </message>
    <message>
        <source>Target folder must be relative.</source>
        <translation>Le dossier cible doit être relatif.</translation>
    </message>
    <message>
        <source>Target folder is empty.</source>
        <translation>Le dossier cible est vide.</translation>
    </message>
    <message>
        <source>Target folder path is too long.</source>
        <translation>Le chemin du dossier cible est trop long.</translation>
    </message>
    <message>
        <source>Target folder contains an invalid path segment.</source>
        <translation>Le dossier cible contient un élément de chemin non valide.</translation>
    </message>
    <message>
        <source>Target folder segment is too long.</source>
        <translation>Un élément du dossier cible est trop long.</translation>
    </message>
    <message>
        <source>Target folder contains disallowed characters.</source>
        <translation>Le dossier cible contient des caractères non autorisés.</translation>
    </message>
    <message>
        <source>Target folder segment has leading/trailing space or dot.</source>
        <translation>Un élément du dossier cible commence ou se termine par une espace ou un point.</translation>
    </message>
    <message>
        <source>Target folder segment is a reserved name.</source>
        <translation>Un élément du dossier cible est un nom réservé.</translation>
    </message>
    <message>
        <source>Target folder lies outside the destination folder.</source>
        <translation>Le dossier cible se trouve hors du dossier de destination.</translation>
    </message>
    <message>
        <source>Invalid category/subcategory: %1</source>
        <translation>Catégorie/sous-catégorie non valide : %1</translation>
    </message>
    <message>
        <source>Invalid folder: %1</source>
        <translation>Dossier non valide : %1</translation>
    </message>
    <message>
        <source>Invalid file name: %1</source>
        <translation>Nom de fichier non valide : %1</translation>
    </message>
    <message>
        <source>Invalid destination file name: %1</source>
        <translation>Nom de fichier de destination non valide : %1</translation>
    </message>
    <message>
        <source>Source folder is empty</source>
        <translation>Le dossier source est vide</translation>
    </message>
    <message>
        <source>Source folder is not an absolute path</source>
        <translation>Le dossier source n&apos;est pas un chemin absolu</translation>
    </message>
    <message>
        <source>Destination folder is not an absolute path</source>
        <translation>Le dossier de destination n&apos;est pas un chemin absolu</translation>
    </message>
    <message>
        <source>File name is empty</source>
        <translation>Le nom de fichier est vide</translation>
    </message>
    <message>
        <source>File name is . or ..</source>
        <translation>Le nom de fichier est . ou ..</translation>
    </message>
    <message>
        <source>File name contains a path separator</source>
        <translation>Le nom de fichier contient un séparateur de chemin</translation>
    </message>
    <message>
        <source>No target folder was chosen in &apos;%1&apos;: the folder request failed: %2</source>
        <translation>Aucun dossier cible n&apos;a été choisi dans « %1 » : la demande de dossier a échoué : %2</translation>
    </message>
    <message>
        <source>No target folder could be chosen: the destination &apos;%1&apos; has no folders to sort into and new folders are not allowed (sorting mode: existing folder tree).</source>
        <translation>Aucun dossier cible n&apos;a pu être choisi : la destination « %1 » n&apos;a aucun dossier où trier et les nouveaux dossiers ne sont pas autorisés (mode de tri : arborescence existante).</translation>
    </message>
    <message>
        <source>No existing folder of &apos;%1&apos; suits this entry and new folders are not allowed.</source>
        <translation>Aucun dossier existant de « %1 » ne convient à cette entrée et les nouveaux dossiers ne sont pas autorisés.</translation>
    </message>
    <message>
        <source>No valid target folder could be chosen in &apos;%1&apos;.</source>
        <translation>Aucun dossier cible valide n&apos;a pu être choisi dans « %1 ».</translation>
    </message>
    <message>
        <source>No target folder was chosen in &apos;%1&apos;: the model&apos;s folder answer could not be read.</source>
        <translation>Aucun dossier cible n’a été choisi dans « %1 » : la réponse du modèle sur le dossier n’a pas pu être lue.</translation>
    </message>
    <message>
        <source>The local model did not answer any of the first requests in time. %1</source>
        <translation>Le modèle local n’a répondu à temps à aucune des premières requêtes. %1</translation>
    </message>
    <message>
        <source>Invalid rename: %1</source>
        <translation>Renommage non valide : %1</translation>
    </message>
    <message>
        <source>Validation failed: %1</source>
        <translation>Échec de la validation : %1</translation>
    </message>
    <message>
        <source>Invalid target folder: %1</source>
        <translation>Dossier cible non valide : %1</translation>
    </message>
    <message>
        <source>Target folder does not exist</source>
        <translation>Le dossier cible n&apos;existe pas</translation>
    </message>
    <message>
        <source>Filename is empty</source>
        <translation>Le nom de fichier est vide</translation>
    </message>
    <message>
        <source>Filename is invalid</source>
        <translation>Le nom de fichier n&apos;est pas valide</translation>
    </message>
    <message>
        <source>Filename contains disallowed characters</source>
        <translation>Le nom de fichier contient des caractères non autorisés</translation>
    </message>
    <message>
        <source>Filename has leading/trailing space or dot</source>
        <translation>Le nom de fichier commence ou se termine par une espace ou un point</translation>
    </message>
    <message>
        <source>Filename is a reserved name</source>
        <translation>Le nom de fichier est un nom réservé</translation>
    </message>
    <message>
        <source>Invalid model or row</source>
        <translation>Modèle ou ligne non valide</translation>
    </message>
    <message>
        <source>Base dir empty</source>
        <translation>Dossier de base vide</translation>
    </message>
    <message>
        <source>Missing file/category item</source>
        <translation>Élément de fichier ou de catégorie manquant</translation>
    </message>
    <message>
        <source>Missing row metadata</source>
        <translation>Métadonnées de ligne manquantes</translation>
    </message>
    <message>
        <source>Missing target folder item</source>
        <translation>Élément de dossier cible manquant</translation>
    </message>
    <message>
        <source>Exception building preview record</source>
        <translation>Erreur lors de la création de l&apos;aperçu</translation>
    </message>
    <message>
        <source>Entry changed after review: it is another file than the one reviewed.</source>
        <translation>Entrée modifiée après la révision : c’est un autre fichier que celui qui a été révisé.</translation>
    </message>
    <message>
        <source>Entry changed after review: its folder now leads outside the chosen folder.</source>
        <translation>Entrée modifiée après la révision : son dossier sort désormais du dossier choisi.</translation>
    </message>
    <message>
        <source>Not analysed or moved: its path is longer than the system allows (%1 bytes, at most %2).</source>
        <translation>Ni analysé ni déplacé : son chemin est plus long que ce que le système permet (%1 octets, au plus %2).</translation>
    </message>
    <message>
        <source>Source path is missing.</source>
        <translation>Le chemin source est introuvable.</translation>
    </message>
    <message>
        <source>Destination path already exists.</source>
        <translation>Le chemin de destination existe déjà.</translation>
    </message>
    <message>
        <source>Destination path is missing.</source>
        <translation>Le chemin de destination est introuvable.</translation>
    </message>
    <message>
        <source>Source path already exists.</source>
        <translation>Le chemin source existe déjà.</translation>
    </message>
    <message>
        <source>Not moved: a link that would no longer reach its target.</source>
        <translation>Non déplacé : un lien qui n’atteindrait plus sa cible.</translation>
    </message>
    <message>
        <source>Not moved: the file is in use by another program (it may still be being written).</source>
        <translation>Non déplacé : le fichier est utilisé par un autre programme (il est peut-être encore en cours d’écriture).</translation>
    </message>
    <message>
        <source>Not moved: a partial download or a lock file of another program.</source>
        <translation>Non déplacé : un téléchargement partiel ou un fichier de verrou d’un autre programme.</translation>
    </message>
    <message>
        <source>Not taken back: the entry there is not the one that was moved.</source>
        <translation>Non annulé : l’entrée qui s’y trouve n’est pas celle qui a été déplacée.</translation>
    </message>
    <message>
        <source>Not taken back: &apos;%1&apos; is no longer the folder the entry was moved into.</source>
        <translation>Non annulé : « %1 » n’est plus le dossier dans lequel l’entrée a été déplacée.</translation>
    </message>
    <message>
        <source>Not taken back: &apos;%1&apos; is no longer the folder the entry came from.</source>
        <translation>Non annulé : « %1 » n’est plus le dossier d’où venait l’entrée.</translation>
    </message>
    <message>
        <source>Nothing was moved: &apos;%1&apos; is no longer the folder that was reviewed (it was replaced, or swapped for a link, since).</source>
        <translation>Rien n’a été déplacé : « %1 » n’est plus le dossier qui a été révisé (il a été remplacé, ou échangé contre un lien, depuis).</translation>
    </message>
    <message>
        <source>Copy completed, but failed to remove source &apos;%1&apos;: %2. Complete copy retained at &apos;%3&apos;.</source>
        <translation>Copie terminée, mais la source « %1 » n’a pas pu être supprimée : %2. La copie complète est conservée dans « %3 ».</translation>
    </message>
    <message>
        <source>Copy completed, but the source changed while it was being copied, so it was kept at &apos;%1&apos;. The copy at &apos;%2&apos; may lack the latest changes.</source>
        <translation>Copie terminée, mais la source a changé pendant la copie ; elle a donc été conservée dans « %1 ». Il se peut que la copie dans « %2 » n’ait pas les dernières modifications.</translation>
    </message>
    <message>
        <source>Copy completed, but entries of the source changed or appeared while it was being moved, so they were kept at &apos;%1&apos;. The copy at &apos;%2&apos; may lack them.</source>
        <translation>Copie terminée, mais des entrées de la source ont changé ou sont apparues pendant le déplacement ; elles ont donc été conservées dans « %1 ». Il se peut qu’elles manquent dans la copie dans « %2 ».</translation>
    </message>
    <message>
        <source>Not moved: the new name is longer than the system allows (%1 bytes, at most %2).</source>
        <translation>Non déplacé : le nouveau nom est plus long que ce que le système permet (%1 octets, au plus %2).</translation>
    </message>
    <message>
        <source>Not moved: the destination path is longer than the system allows (%1 bytes, at most %2).</source>
        <translation>Non déplacé : le chemin de destination est plus long que ce que le système permet (%1 octets, au plus %2).</translation>
    </message>
</context>
<context>
    <name>SortingRulesDialog</name>
    <message>
        <source>Could not save settings to &apos;%1&apos;.</source>
        <translation>Impossible d&apos;enregistrer les paramètres dans « %1 ».</translation>
    </message>
    <message>
        <source>Sorting Rules</source>
        <translation>Règles de tri</translation>
    </message>
    <message>
        <source>Maximum filename words</source>
        <translation>Nombre maximal de mots du nom de fichier</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documents</translation>
    </message>
    <message>
        <source>%1 words</source>
        <translation>%1 mots</translation>
    </message>
    <message>
        <source>Set the maximum number of descriptive words in suggested picture filenames (3 to 6). Added dates and other details may make the full name longer.</source>
        <translation>Définissez le nombre maximal de mots descriptifs des noms de fichiers d&apos;images suggérés (3 à 6). Les dates et autres détails ajoutés peuvent allonger le nom complet.</translation>
    </message>
    <message>
        <source>Set the maximum number of descriptive words in suggested document filenames (3 to 6). Added dates and other details may make the full name longer.</source>
        <translation>Définissez le nombre maximal de mots descriptifs des noms de fichiers de documents suggérés (3 à 6). Les dates et autres détails ajoutés peuvent allonger le nom complet.</translation>
    </message>
    <message>
        <source>Image filename word limit</source>
        <translation>Limite de mots du nom des images</translation>
    </message>
    <message>
        <source>Document filename word limit</source>
        <translation>Limite de mots du nom des documents</translation>
    </message>
</context>
<context>
    <name>StoragePluginDialog</name>
    <message>
        <source>Manage Storage Plugins</source>
        <translation>Gérer les extensions de stockage</translation>
    </message>
    <message>
        <source>Install optional storage plugins to enable compatibility support for cloud-backed folders.</source>
        <translation>Installez des extensions de stockage facultatives pour prendre en charge les dossiers synchronisés avec le cloud.</translation>
    </message>
    <message>
        <source>Plugin</source>
        <translation>Extension</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installer</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Désinstaller</translation>
    </message>
    <message>
        <source> (Installed)</source>
        <translation> (installée)</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Unknown plugin.</source>
        <translation>Extension inconnue.</translation>
    </message>
    <message>
        <source>A newer or refreshed package can be installed from the configured plugin source.</source>
        <translation>Un paquet plus récent ou actualisé peut être installé depuis la source d&apos;extensions configurée.</translation>
    </message>
    <message>
        <source>This plugin entry point is not supported by this version of the app.</source>
        <translation>Ce point d&apos;entrée d&apos;extension n&apos;est pas pris en charge par cette version de l&apos;application.</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>Échec de la recherche de mises à jour</translation>
    </message>
    <message>
        <source>Failed to check for storage plugin updates.</source>
        <translation>Impossible de rechercher les mises à jour des extensions de stockage.</translation>
    </message>
    <message>
        <source>Install failed</source>
        <translation>Échec de l&apos;installation</translation>
    </message>
    <message>
        <source>Failed to install plugin.</source>
        <translation>Impossible d&apos;installer l&apos;extension.</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Échec de la mise à jour</translation>
    </message>
    <message>
        <source>Failed to update plugin.</source>
        <translation>Impossible de mettre à jour l&apos;extension.</translation>
    </message>
    <message>
        <source>Uninstall failed</source>
        <translation>Échec de la désinstallation</translation>
    </message>
    <message>
        <source>Failed to uninstall plugin.</source>
        <translation>Impossible de désinstaller l&apos;extension.</translation>
    </message>
    <message>
        <source>Install Storage Plugin</source>
        <translation>Installer une extension de stockage</translation>
    </message>
    <message>
        <source>Tessary plugins (*.tsryplugin *.zip);;All files (*)</source>
        <translation>Extensions Tessary (*.tsryplugin *.zip);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Failed to install plugin archive.</source>
        <translation>Impossible d&apos;installer l&apos;archive de l&apos;extension.</translation>
    </message>
    <message>
        <source>Not supported</source>
        <translation>Non prise en charge</translation>
    </message>
    <message>
        <source>Uninstall removes it</source>
        <translation>Désinstaller la retire</translation>
    </message>
    <message>
        <source>Install adds it</source>
        <translation>Installer l’ajoute</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>Install from File...</source>
        <translation>Installer depuis un fichier...</translation>
    </message>
    <message>
        <source>Install from File... with its signed package</source>
        <translation>Installer depuis un fichier... avec son paquet signé</translation>
    </message>
</context>
<context>
    <name>UiTranslator</name>
    <message>
        <source>Afrikaans</source>
        <translation>Afrikaans</translation>
    </message>
    <message>
        <source>Akan</source>
        <translation>Akan</translation>
    </message>
    <message>
        <source>Albanian</source>
        <translation>Albanais</translation>
    </message>
    <message>
        <source>Amharic</source>
        <translation>Amharique</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabe</translation>
    </message>
    <message>
        <source>Armenian</source>
        <translation>Arménien</translation>
    </message>
    <message>
        <source>Assamese</source>
        <translation>Assamais</translation>
    </message>
    <message>
        <source>Azerbaijani</source>
        <translation>Azerbaïdjanais</translation>
    </message>
    <message>
        <source>Basque</source>
        <translation>Basque</translation>
    </message>
    <message>
        <source>Belarusian</source>
        <translation>Biélorusse</translation>
    </message>
    <message>
        <source>Bengali</source>
        <translation>Bengali</translation>
    </message>
    <message>
        <source>Bhojpuri</source>
        <translation>Bhodjpouri</translation>
    </message>
    <message>
        <source>Bosnian</source>
        <translation>Bosnien</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>Bulgare</translation>
    </message>
    <message>
        <source>Burmese</source>
        <translation>Birman</translation>
    </message>
    <message>
        <source>Catalan</source>
        <translation>Catalan</translation>
    </message>
    <message>
        <source>Corsican</source>
        <translation>Corse</translation>
    </message>
    <message>
        <source>Croatian</source>
        <translation>Croate</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Tchèque</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Danois</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Néerlandais</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Anglais</translation>
    </message>
    <message>
        <source>Esperanto</source>
        <translation>Espéranto</translation>
    </message>
    <message>
        <source>Estonian</source>
        <translation>Estonien</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finnois</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Frisian</source>
        <translation>Frison</translation>
    </message>
    <message>
        <source>Galician</source>
        <translation>Galicien</translation>
    </message>
    <message>
        <source>Georgian</source>
        <translation>Géorgien</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Allemand</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Grec</translation>
    </message>
    <message>
        <source>Gujarati</source>
        <translation>Goudjarati</translation>
    </message>
    <message>
        <source>Haitian Creole</source>
        <translation>Créole haïtien</translation>
    </message>
    <message>
        <source>Hausa</source>
        <translation>Haoussa</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hébreu</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>Hindi</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Hongrois</translation>
    </message>
    <message>
        <source>Icelandic</source>
        <translation>Islandais</translation>
    </message>
    <message>
        <source>Igbo</source>
        <translation>Igbo</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>Indonésien</translation>
    </message>
    <message>
        <source>Irish</source>
        <translation>Irlandais</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italien</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonais</translation>
    </message>
    <message>
        <source>Javanese</source>
        <translation>Javanais</translation>
    </message>
    <message>
        <source>Kannada</source>
        <translation>Kannada</translation>
    </message>
    <message>
        <source>Kazakh</source>
        <translation>Kazakh</translation>
    </message>
    <message>
        <source>Khmer</source>
        <translation>Khmer</translation>
    </message>
    <message>
        <source>Kinyarwanda</source>
        <translation>Kinyarwanda</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Coréen</translation>
    </message>
    <message>
        <source>Kurdish</source>
        <translation>Kurde</translation>
    </message>
    <message>
        <source>Kyrgyz</source>
        <translation>Kirghiz</translation>
    </message>
    <message>
        <source>Lao</source>
        <translation>Lao</translation>
    </message>
    <message>
        <source>Latvian</source>
        <translation>Letton</translation>
    </message>
    <message>
        <source>Lithuanian</source>
        <translation>Lituanien</translation>
    </message>
    <message>
        <source>Luxembourgish</source>
        <translation>Luxembourgeois</translation>
    </message>
    <message>
        <source>Macedonian</source>
        <translation>Macédonien</translation>
    </message>
    <message>
        <source>Malay</source>
        <translation>Malais</translation>
    </message>
    <message>
        <source>Malayalam</source>
        <translation>Malayalam</translation>
    </message>
    <message>
        <source>Maltese</source>
        <translation>Maltais</translation>
    </message>
    <message>
        <source>Marathi</source>
        <translation>Marathi</translation>
    </message>
    <message>
        <source>Mongolian</source>
        <translation>Mongol</translation>
    </message>
    <message>
        <source>Nepali</source>
        <translation>Népalais</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Norvégien</translation>
    </message>
    <message>
        <source>Odia</source>
        <translation>Odia</translation>
    </message>
    <message>
        <source>Pashto</source>
        <translation>Pachto</translation>
    </message>
    <message>
        <source>Persian</source>
        <translation>Persan</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polonais</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugais</translation>
    </message>
    <message>
        <source>Punjabi</source>
        <translation>Pendjabi</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Roumain</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russe</translation>
    </message>
    <message>
        <source>Serbian</source>
        <translation>Serbe</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>Chinois simplifié</translation>
    </message>
    <message>
        <source>Sindhi</source>
        <translation>Sindhi</translation>
    </message>
    <message>
        <source>Sinhala</source>
        <translation>Cingalais</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>Slovaque</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>Slovène</translation>
    </message>
    <message>
        <source>Somali</source>
        <translation>Somali</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Espagnol</translation>
    </message>
    <message>
        <source>Swahili</source>
        <translation>Swahili</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Suédois</translation>
    </message>
    <message>
        <source>Tagalog</source>
        <translation>Tagalog</translation>
    </message>
    <message>
        <source>Tamil</source>
        <translation>Tamoul</translation>
    </message>
    <message>
        <source>Telugu</source>
        <translation>Télougou</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Thaï</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>Chinois traditionnel</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turc</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Ukrainien</translation>
    </message>
    <message>
        <source>Urdu</source>
        <translation>Ourdou</translation>
    </message>
    <message>
        <source>Uyghur</source>
        <translation>Ouïghour</translation>
    </message>
    <message>
        <source>Uzbek</source>
        <translation>Ouzbek</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnamien</translation>
    </message>
    <message>
        <source>Welsh</source>
        <translation>Gallois</translation>
    </message>
    <message>
        <source>Xhosa</source>
        <translation>Xhosa</translation>
    </message>
    <message>
        <source>Yoruba</source>
        <translation>Yoruba</translation>
    </message>
    <message>
        <source>Zulu</source>
        <translation>Zoulou</translation>
    </message>
    <message>
        <source>&amp;English</source>
        <translation>&amp;Anglais</translation>
    </message>
    <message>
        <source>&amp;French</source>
        <translation>&amp;Français</translation>
    </message>
    <message>
        <source>&amp;German</source>
        <translation>A&amp;llemand</translation>
    </message>
    <message>
        <source>&amp;Hindi</source>
        <translation>&amp;Hindi</translation>
    </message>
    <message>
        <source>&amp;Italian</source>
        <translation>&amp;Italien</translation>
    </message>
    <message>
        <source>&amp;Spanish</source>
        <translation>&amp;Espagnol</translation>
    </message>
    <message>
        <source>&amp;Turkish</source>
        <translation>&amp;Turc</translation>
    </message>
    <message>
        <source>&amp;Korean</source>
        <translation>C&amp;oréen</translation>
    </message>
    <message>
        <source>&amp;Simplified Chinese</source>
        <translation>&amp;Chinois simplifié</translation>
    </message>
    <message>
        <source>&amp;Dutch</source>
        <translation>&amp;Néerlandais</translation>
    </message>
    <message>
        <source>&amp;Swedish</source>
        <translation>&amp;Suédois</translation>
    </message>
    <message>
        <source>&amp;Icelandic</source>
        <translation>&amp;Islandais</translation>
    </message>
    <message>
        <source>&amp;Norwegian</source>
        <translation>Norvé&amp;gien</translation>
    </message>
    <message>
        <source>&amp;Finnish</source>
        <translation>&amp;Finnois</translation>
    </message>
    <message>
        <source>&amp;Danish</source>
        <translation>&amp;Danois</translation>
    </message>
    <message>
        <source>&amp;Portuguese</source>
        <translation>&amp;Portugais</translation>
    </message>
    <message>
        <source>&amp;Polish</source>
        <translation>&amp;Polonais</translation>
    </message>
    <message>
        <source>&amp;Russian</source>
        <translation>&amp;Russe</translation>
    </message>
    <message>
        <source>&amp;Ukrainian</source>
        <translation>&amp;Ukrainien</translation>
    </message>
    <message>
        <source>Sorting rules...</source>
        <translation>Règles de tri...</translation>
    </message>
    <message>
        <source>Choose what to sort, how to group files, and how to name pictures and documents.</source>
        <translation>Choisissez ce qu&apos;il faut trier, comment regrouper les fichiers et comment nommer les images et les documents.</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Parcourir…</translation>
    </message>
    <message>
        <source>Destination:</source>
        <translation>Destination :</translation>
    </message>
    <message>
        <source>Create category folders</source>
        <translation>Créer des dossiers de catégories</translation>
    </message>
    <message>
        <source>Use existing folder structure</source>
        <translation>Utiliser la structure de dossiers existante</translation>
    </message>
    <message>
        <source>Create new category folders, or sort into the existing folders at your chosen destination.</source>
        <translation>Créez de nouveaux dossiers de catégories ou triez dans les dossiers existants de la destination choisie.</translation>
    </message>
    <message>
        <source>Stop analyzing</source>
        <translation>Arrêter l&apos;analyse</translation>
    </message>
    <message>
        <source>Analyze folder</source>
        <translation>Analyser le dossier</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Subcategory</source>
        <translation>Sous-catégorie</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Paramètres</translation>
    </message>
    <message>
        <source>&amp;Plugins</source>
        <translation>E&amp;xtensions</translation>
    </message>
    <message>
        <source>&amp;Development</source>
        <translation>Dé&amp;veloppement</translation>
    </message>
    <message>
        <source>&amp;Tests</source>
        <translation>&amp;Tests</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Create folder structure...</source>
        <translation>Créer une structure de dossiers...</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>File &amp;Explorer</source>
        <translation>&amp;Explorateur de fichiers</translation>
    </message>
    <message>
        <source>Select &amp;LLM…</source>
        <translation>Sélectionner le &amp;LLM…</translation>
    </message>
    <message>
        <source>&amp;About Tessary</source>
        <translation>&amp;À propos de Tessary</translation>
    </message>
    <message>
        <source>&amp;Quick Start Guide</source>
        <translation>&amp;Guide de démarrage rapide</translation>
    </message>
    <message>
        <source>&amp;FAQ</source>
        <translation>&amp;FAQ</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;ide</translation>
    </message>
    <message>
        <source>File Explorer</source>
        <translation>Explorateur de fichiers</translation>
    </message>
    <message>
        <source>Choose the AI models used to sort and rename files. Local models run on your computer; API connections send analysis data to the selected server.</source>
        <translation>Choisissez les modèles d&apos;IA utilisés pour trier et renommer les fichiers. Les modèles locaux s&apos;exécutent sur votre ordinateur ; les connexions API envoient les données d&apos;analyse au serveur sélectionné.</translation>
    </message>
    <message>
        <source>Create or edit lists of category names to use when sorting into category folders.</source>
        <translation>Créez ou modifiez des listes de noms de catégories à utiliser lors du tri dans des dossiers de catégories.</translation>
    </message>
    <message>
        <source>Forget sorting preferences learned from your approved changes. Your files stay in place, and saved analysis results are kept. You will be asked to confirm first.</source>
        <translation>Oublier les préférences de tri apprises à partir de vos modifications approuvées. Vos fichiers restent en place et les résultats d&apos;analyse enregistrés sont conservés. Une confirmation vous sera d&apos;abord demandée.</translation>
    </message>
    <message>
        <source>Review or clear results saved from earlier analyses. This does not delete your files.</source>
        <translation>Consultez ou effacez les résultats enregistrés lors d&apos;analyses précédentes. Vos fichiers ne sont pas supprimés.</translation>
    </message>
    <message>
        <source>Choose the language for the app&apos;s windows and menus.</source>
        <translation>Choisissez la langue des fenêtres et des menus de l&apos;application.</translation>
    </message>
    <message>
        <source>Choose the language for category folder names and suggested filenames. Existing folders keep their names.</source>
        <translation>Choisissez la langue des noms de dossiers de catégories et des noms de fichiers suggérés. Les dossiers existants gardent leur nom.</translation>
    </message>
    <message>
        <source>Cancelling analysis…</source>
        <translation>Annulation de l&apos;analyse…</translation>
    </message>
    <message>
        <source>Analyzing…</source>
        <translation>Analyse en cours…</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Dossier :</translation>
    </message>
    <message>
        <source>Choose the folder containing the files you want to sort.</source>
        <translation>Choisissez le dossier contenant les fichiers à trier.</translation>
    </message>
    <message>
        <source>Choose where sorted files and folders should go. Leave this blank to sort within the folder you are analyzing. Renaming alone does not move files.</source>
        <translation>Choisissez où placer les fichiers et dossiers triés. Laissez vide pour trier dans le dossier analysé. Un simple renommage ne déplace pas les fichiers.</translation>
    </message>
    <message>
        <source>Use subcategories</source>
        <translation>Utiliser des sous-catégories</translation>
    </message>
    <message>
        <source>Create subfolders within category folders, for example Documents &gt; Invoices. Applies only when creating category folders.</source>
        <translation>Créer des sous-dossiers dans les dossiers de catégories, par exemple Documents &gt; Factures. S&apos;applique uniquement à la création de dossiers de catégories.</translation>
    </message>
    <message>
        <source>Sorting style</source>
        <translation>Style de tri</translation>
    </message>
    <message>
        <source>Choose More refined for detailed categories, or More consistent to group similar items under the same category names.</source>
        <translation>Choisissez Plus détaillé pour des catégories précises, ou Plus cohérent pour regrouper les éléments similaires sous les mêmes noms de catégories.</translation>
    </message>
    <message>
        <source>More refined</source>
        <translation>Plus détaillé</translation>
    </message>
    <message>
        <source>Use more detailed category names to describe each item, even if similar items end up in different categories.</source>
        <translation>Utiliser des noms de catégories plus détaillés pour décrire chaque élément, même si des éléments similaires finissent dans des catégories différentes.</translation>
    </message>
    <message>
        <source>More consistent</source>
        <translation>Plus cohérent</translation>
    </message>
    <message>
        <source>Group similar items under the same category names to keep your folders more consistent.</source>
        <translation>Regrouper les éléments similaires sous les mêmes noms de catégories pour garder des dossiers plus cohérents.</translation>
    </message>
    <message>
        <source>Suggest new folders when needed</source>
        <translation>Suggérer de nouveaux dossiers si nécessaire</translation>
    </message>
    <message>
        <source>When sorting into existing folders, suggest a new folder if none fits. New folders are created only when you apply the changes.</source>
        <translation>Lors du tri dans des dossiers existants, suggérer un nouveau dossier si aucun ne convient. Les nouveaux dossiers ne sont créés que lorsque vous appliquez les modifications.</translation>
    </message>
    <message>
        <source>Choose a starter folder structure and where to create it. You can then sort files into those folders.</source>
        <translation>Choisissez une structure de dossiers de départ et l&apos;endroit où la créer. Vous pourrez ensuite trier des fichiers dans ces dossiers.</translation>
    </message>
    <message>
        <source>Use a whitelist</source>
        <translation>Utiliser une liste blanche</translation>
    </message>
    <message>
        <source>Use only category and subcategory names from a list you choose. This applies when sorting into category folders.</source>
        <translation>N&apos;utiliser que des noms de catégories et de sous-catégories d&apos;une liste de votre choix. S&apos;applique au tri dans des dossiers de catégories.</translation>
    </message>
    <message>
        <source>Choose the list of allowed category names to use when the whitelist is enabled.</source>
        <translation>Choisissez la liste des noms de catégories autorisés à utiliser lorsque la liste blanche est activée.</translation>
    </message>
    <message>
        <source>Sort files</source>
        <translation>Trier les fichiers</translation>
    </message>
    <message>
        <source>Sort individual files into suitable folders. You can review the suggested moves before applying them.</source>
        <translation>Trier les fichiers un par un dans des dossiers adaptés. Vous pouvez vérifier les déplacements suggérés avant de les appliquer.</translation>
    </message>
    <message>
        <source>Sort folders</source>
        <translation>Trier les dossiers</translation>
    </message>
    <message>
        <source>Sort whole folders while keeping their contents together.</source>
        <translation>Trier des dossiers entiers en gardant leur contenu ensemble.</translation>
    </message>
    <message>
        <source>Scan subfolders</source>
        <translation>Analyser les sous-dossiers</translation>
    </message>
    <message>
        <source>Also look inside subfolders when finding files and folders to sort.</source>
        <translation>Chercher aussi dans les sous-dossiers les fichiers et dossiers à trier.</translation>
    </message>
    <message>
        <source>Process picture files only (ignore any other files)</source>
        <translation>Traiter uniquement les images (ignorer les autres fichiers)</translation>
    </message>
    <message>
        <source>Work only with supported picture files in your selection.</source>
        <translation>Ne travailler qu&apos;avec les images prises en charge de votre sélection.</translation>
    </message>
    <message>
        <source>Add image creation date (if available) to category name</source>
        <translation>Ajouter la date de création de l&apos;image (si disponible) au nom de catégorie</translation>
    </message>
    <message>
        <source>Include a picture&apos;s creation date in its category folder name when the date is available. Existing folders keep their names.</source>
        <translation>Inclure la date de création d&apos;une image dans le nom de son dossier de catégorie lorsque la date est disponible. Les dossiers existants gardent leur nom.</translation>
    </message>
    <message>
        <source>Add photo date and place to filename (if available)</source>
        <translation>Ajouter la date et le lieu de la photo au nom de fichier (si disponibles)</translation>
    </message>
    <message>
        <source>Dates are read locally from photo metadata. Place lookup sends photo GPS coordinates rounded to three decimal places to OpenStreetMap&apos;s Nominatim service, including when using local AI models. Turn this option off to keep photo locations local.</source>
        <translation>Les dates sont lues localement dans les métadonnées des photos. La recherche du lieu envoie les coordonnées GPS des photos, arrondies à trois décimales, au service Nominatim d&apos;OpenStreetMap, y compris avec des modèles d&apos;IA locaux. Désactivez cette option pour garder les positions des photos en local.</translation>
    </message>
    <message>
        <source>Add audio/video metadata to file name (if available)</source>
        <translation>Ajouter les métadonnées audio/vidéo au nom de fichier (si disponibles)</translation>
    </message>
    <message>
        <source>Use details such as the year, artist, title, or album to suggest clearer names for music and video files when available.</source>
        <translation>Utiliser des détails comme l&apos;année, l&apos;artiste, le titre ou l&apos;album pour suggérer des noms plus clairs aux fichiers musicaux et vidéo lorsqu&apos;ils sont disponibles.</translation>
    </message>
    <message>
        <source>Offer to rename picture files</source>
        <translation>Proposer de renommer les images</translation>
    </message>
    <message>
        <source>Suggest clearer names for supported picture files. You can review the suggestions before applying them.</source>
        <translation>Suggérer des noms plus clairs pour les images prises en charge. Vous pouvez vérifier les suggestions avant de les appliquer.</translation>
    </message>
    <message>
        <source>Rename pictures without moving</source>
        <translation>Renommer les images sans les déplacer</translation>
    </message>
    <message>
        <source>Keep pictures in their current folders and suggest new names only. Picture renaming must also be enabled.</source>
        <translation>Garder les images dans leurs dossiers actuels et suggérer seulement de nouveaux noms. Le renommage des images doit aussi être activé.</translation>
    </message>
    <message>
        <source>Show or hide picture analysis options</source>
        <translation>Afficher ou masquer les options d&apos;analyse des images</translation>
    </message>
    <message>
        <source>Analyze document files by content</source>
        <translation>Analyser le contenu des documents</translation>
    </message>
    <message>
        <source>Use the text inside supported documents to suggest suitable folders and clearer names. API connections send extracted document text to the selected server.</source>
        <translation>Utiliser le texte des documents pris en charge pour suggérer des dossiers adaptés et des noms plus clairs. Les connexions API envoient le texte extrait des documents au serveur sélectionné.</translation>
    </message>
    <message>
        <source>Process document files only (ignore any other files)</source>
        <translation>Traiter uniquement les documents (ignorer les autres fichiers)</translation>
    </message>
    <message>
        <source>Work only with supported document files in your selection.</source>
        <translation>Ne travailler qu&apos;avec les documents pris en charge de votre sélection.</translation>
    </message>
    <message>
        <source>Offer to rename document files</source>
        <translation>Proposer de renommer les documents</translation>
    </message>
    <message>
        <source>Suggest clearer names for supported document files. You can review the suggestions before applying them.</source>
        <translation>Suggérer des noms plus clairs pour les documents pris en charge. Vous pouvez vérifier les suggestions avant de les appliquer.</translation>
    </message>
    <message>
        <source>Rename documents without moving</source>
        <translation>Renommer les documents sans les déplacer</translation>
    </message>
    <message>
        <source>Keep documents in their current folders and suggest new names only. Document renaming must also be enabled.</source>
        <translation>Garder les documents dans leurs dossiers actuels et suggérer seulement de nouveaux noms. Le renommage des documents doit aussi être activé.</translation>
    </message>
    <message>
        <source>Add document creation date (if available) to category name</source>
        <translation>Ajouter la date de création du document (si disponible) au nom de catégorie</translation>
    </message>
    <message>
        <source>Include a document&apos;s creation date in its category folder name when the date is available. Existing folders keep their names.</source>
        <translation>Inclure la date de création d&apos;un document dans le nom de son dossier de catégorie lorsque la date est disponible. Les dossiers existants gardent leur nom.</translation>
    </message>
    <message>
        <source>Show or hide document analysis options</source>
        <translation>Afficher ou masquer les options d&apos;analyse des documents</translation>
    </message>
    <message>
        <source>Analyze picture files by content</source>
        <translation>Analyser le contenu des images</translation>
    </message>
    <message>
        <source>Use an AI model to understand what your pictures show. Local models run on your computer; API connections send picture contents to the selected server.</source>
        <translation>Utiliser un modèle d&apos;IA pour comprendre ce que montrent vos images. Les modèles locaux s&apos;exécutent sur votre ordinateur ; les connexions API envoient le contenu des images au serveur sélectionné.</translation>
    </message>
    <message>
        <source>&amp;Interface language</source>
        <translation>Langue &amp;de l&apos;interface</translation>
    </message>
    <message>
        <source>&amp;Category language</source>
        <translation>L&amp;angue des catégories</translation>
    </message>
    <message>
        <source>&amp;Sorting Rules...</source>
        <translation>&amp;Règles de tri...</translation>
    </message>
    <message>
        <source>System &amp;compatibility check…</source>
        <translation>&amp;Test de compatibilité du système…</translation>
    </message>
    <message>
        <source>Create &amp;folder structure...</source>
        <translation>&amp;Créer une structure de dossiers...</translation>
    </message>
    <message>
        <source>&amp;Undo last run</source>
        <translation>&amp;Annuler la dernière exécution</translation>
    </message>
    <message>
        <source>Rename and categorization &amp;history…</source>
        <translation>&amp;Historique des renommages et catégorisations…</translation>
    </message>
    <message>
        <source>&amp;Manage plugins</source>
        <translation>&amp;Gérer les extensions</translation>
    </message>
    <message>
        <source>Manage category &amp;whitelists…</source>
        <translation>Gérer les listes &amp;blanches de catégories…</translation>
    </message>
    <message>
        <source>&amp;Reset learned behavior…</source>
        <translation>Réinitialiser le &amp;comportement appris…</translation>
    </message>
    <message>
        <source>Cl&amp;ear cache…</source>
        <translation>&amp;Vider le cache…</translation>
    </message>
    <message>
        <source>&amp;Log prompts and responses to stdout</source>
        <translation>&amp;Journaliser les invites et les réponses sur stdout</translation>
    </message>
    <message>
        <source>&amp;Run large whitelist LLM test…</source>
        <translation>&amp;Lancer le grand test LLM de liste blanche…</translation>
    </message>
    <message>
        <source>About Q&amp;t</source>
        <translation>À &amp;propos de Qt</translation>
    </message>
    <message>
        <source>About A&amp;GPL</source>
        <translation>À propos &amp;de l&apos;AGPL</translation>
    </message>
</context>
<context>
    <name>VisualModelCatalog</name>
    <message>
        <source>Qwen3.5 4B (text model)</source>
        <translation>Qwen3.5 4B (modèle de texte)</translation>
    </message>
    <message>
        <source>Qwen3.5 4B mmproj (vision encoder)</source>
        <translation>Qwen3.5 4B mmproj (encodeur de vision)</translation>
    </message>
    <message>
        <source>LLaVA 1.6 Mistral 7B (text model)</source>
        <translation>LLaVA 1.6 Mistral 7B (modèle de texte)</translation>
    </message>
    <message>
        <source>LLaVA mmproj (vision encoder)</source>
        <translation>LLaVA mmproj (encodeur de vision)</translation>
    </message>
    <message>
        <source>Gemma 3 4B IT (text model)</source>
        <translation>Gemma 3 4B IT (modèle de texte)</translation>
    </message>
    <message>
        <source>Gemma 3 4B mmproj (vision encoder)</source>
        <translation>Gemma 3 4B mmproj (encodeur de vision)</translation>
    </message>
    <message>
        <source>Custom visual text model</source>
        <translation>Modèle de texte visuel personnalisé</translation>
    </message>
    <message>
        <source>Custom mmproj</source>
        <translation>mmproj personnalisé</translation>
    </message>
</context>
<context>
    <name>WhitelistManagerDialog</name>
    <message>
        <source>Category whitelists</source>
        <translation>Listes blanches de catégories</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Cannot remove</source>
        <translation>Suppression impossible</translation>
    </message>
    <message>
        <source>The default list cannot be removed.</source>
        <translation>La liste par défaut ne peut pas être supprimée.</translation>
    </message>
    <message>
        <source>Remove whitelist</source>
        <translation>Supprimer la liste blanche</translation>
    </message>
    <message>
        <source>Remove the whitelist &quot;%1&quot;?</source>
        <translation>Supprimer la liste blanche « %1 » ?</translation>
    </message>
    <message>
        <source>Could not save the whitelists to &apos;%1&apos;.</source>
        <translation>Impossible d&apos;enregistrer les listes blanches dans « %1 ».</translation>
    </message>
</context>
</TS>
