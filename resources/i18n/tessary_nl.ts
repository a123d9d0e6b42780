<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>AnalysisCoordinator</name>
    <message>
        <source>[SCAN] Exploring %1</source>
        <translation>[SCAN] %1 wordt doorzocht</translation>
    </message>
    <message>
        <source>[PROCESS] Letting the AI do its magic...</source>
        <translation>[PROCESS] De AI doet zijn werk...</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Map</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>[SORT] %1 (%2)</source>
        <translation>[SORT] %1 (%2)</translation>
    </message>
    <message>
        <source>[VISION] Using cached suggestion for %1</source>
        <translation>[VISION] Opgeslagen suggestie voor %1 wordt gebruikt</translation>
    </message>
    <message>
        <source>[DOC] Using cached suggestion for %1</source>
        <translation>[DOC] Opgeslagen suggestie voor %1 wordt gebruikt</translation>
    </message>
    <message>
        <source>[DOC] Analyzing %1</source>
        <translation>[DOC] %1 wordt geanalyseerd</translation>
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
        <translation>[VISION] Afbeeldingsreeks %1/%2 wordt gedecodeerd (%3%)</translation>
    </message>
    <message>
        <source>[VISION] Switching visual analysis to CPU.</source>
        <translation>[VISION] Beeldanalyse schakelt over naar de CPU.</translation>
    </message>
    <message>
        <source>[VISION-ERROR] %1</source>
        <translation>[VISION-ERROR] %1</translation>
    </message>
    <message>
        <source>[VISION] Visual analysis disabled; falling back to filenames.</source>
        <translation>[VISION] Beeldanalyse uitgeschakeld; de bestandsnamen worden gebruikt.</translation>
    </message>
    <message>
        <source>[VISION] GPU memory issue detected. Switching to CPU.</source>
        <translation>[VISION] Probleem met het GPU-geheugen gevonden. Overschakelen naar de CPU.</translation>
    </message>
    <message>
        <source>[VISION] Visual analysis disabled for remaining images.</source>
        <translation>[VISION] Beeldanalyse uitgeschakeld voor de overige afbeeldingen.</translation>
    </message>
    <message>
        <source>[VISION] Analyzing %1</source>
        <translation>[VISION] %1 wordt geanalyseerd</translation>
    </message>
    <message>
        <source>[VISION] Runtime: backend=%1 | text=%2 | mmproj=%3 | batch_size=%4</source>
        <translation>[VISION] Runtime: backend=%1 | tekst=%2 | mmproj=%3 | batchgrootte=%4</translation>
    </message>
    <message>
        <source>[VISION] Timing %1: load %2 | describe %3 | filename %4 | total %5</source>
        <translation>[VISION] Tijden %1: laden %2 | beschrijven %3 | bestandsnaam %4 | totaal %5</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Onbekend</translation>
    </message>
    <message>
        <source>The analysis stopped: the model server at %1 refused the connection.</source>
        <translation>De analyse is gestopt: de modelserver op %1 weigerde de verbinding.</translation>
    </message>
    <message>
        <source>The analysis stopped: the model server at %1 closed the connection without an answer.</source>
        <translation>De analyse is gestopt: de modelserver op %1 sloot de verbinding zonder antwoord.</translation>
    </message>
    <message>
        <source>The analysis stopped: the model server at %1 did not answer in time.</source>
        <translation>De analyse is gestopt: de modelserver op %1 antwoordde niet op tijd.</translation>
    </message>
    <message>
        <source>The analysis stopped: the model server %1 could not be found.</source>
        <translation>De analyse is gestopt: de modelserver %1 is niet gevonden.</translation>
    </message>
    <message>
        <source>The analysis stopped: the model server at %1 could not be reached.</source>
        <translation>De analyse is gestopt: de modelserver op %1 is niet bereikbaar.</translation>
    </message>
    <message>
        <source>Check that the server is running and reachable, and that the model chosen in Settings &gt; Select LLM is the one it serves.</source>
        <translation>Controleer of de server draait en bereikbaar is, en of het model dat in Instellingen &gt; LLM selecteren is gekozen het model is dat hij aanbiedt.</translation>
    </message>
    <message>
        <source>Files analyzed before the failure: %1 of %2. Their results are kept in the cache; the next analysis asks only for the rest.</source>
        <translation>Bestanden geanalyseerd vóór de fout: %1 van %2. Hun resultaten blijven in de cache; de volgende analyse vraagt alleen de rest op.</translation>
    </message>
    <message>
        <source>[SCAN] Left out of the destination folders (it cannot be read): %1</source>
        <translation>[SCAN] Buiten de doelmappen gelaten (niet leesbaar): %1</translation>
    </message>
    <message>
        <source>The analysis stopped: the model server at %1 answered every request with a server error.</source>
        <translation>De analyse is gestopt: de modelserver op %1 beantwoordde elk verzoek met een serverfout.</translation>
    </message>
    <message>
        <source>The analysis did not start: the categorization cache %1 cannot be used: %2

No file was sent to the model. Check the file and its folder (or move it away, and a new cache is made), then start Tessary again.</source>
        <translation>De analyse is niet gestart: de categorisatiecache %1 kan niet worden gebruikt: %2

Er is geen bestand naar het model gestuurd. Controleer het bestand en de map ervan (of verplaats het, dan wordt een nieuwe cache gemaakt) en start Tessary daarna opnieuw.</translation>
    </message>
    <message>
        <source>The analysis stopped: the model server at %1 could not process any of the first requests (%2).</source>
        <translation>De analyse is gestopt: de modelserver op %1 kon geen van de eerste verzoeken verwerken (%2).</translation>
    </message>
    <message>
        <source>The analysis stopped: the model server at %1 sent an answer larger than %2 MiB, which was not read.</source>
        <translation>De analyse is gestopt: de modelserver op %1 stuurde een antwoord groter dan %2 MiB, dat niet is gelezen.</translation>
    </message>
    <message>
        <source>[SCAN] Checking earlier results against the folders in %1</source>
        <translation>[SCAN] Eerdere resultaten worden vergeleken met de mappen in %1</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Tessary could not start.</source>
        <translation>Tessary kon niet starten.</translation>
    </message>
</context>
<context>
    <name>ApplicationRestart</name>
    <message>
        <source>The selected model settings could not be saved. The app will stay open.</source>
        <translation>De gekozen modelinstellingen konden niet worden opgeslagen. De app blijft open.</translation>
    </message>
    <message>
        <source>Tessary could not restart. Close and reopen it manually.</source>
        <translation>Tessary kon niet opnieuw starten. Sluit de app en open hem zelf opnieuw.</translation>
    </message>
</context>
<context>
    <name>BackendManagementDialog</name>
    <message>
        <source>Manage local backends...</source>
        <translation>Lokale backends beheren...</translation>
    </message>
    <message>
        <source>Changes take effect after restart. Model files are kept. CPU fallback is required while GPU backends are installed.</source>
        <translation>Wijzigingen worden na een herstart van kracht. Modelbestanden blijven behouden. Zolang er GPU-backends zijn geïnstalleerd, is de CPU-backend nodig als terugvaloptie.</translation>
    </message>
    <message>
        <source>Backend</source>
        <translation>Backend</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>This computer</source>
        <translation>Deze computer</translation>
    </message>
    <message>
        <source>Install...</source>
        <translation>Installeren...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Remove all</source>
        <translation>Alles verwijderen</translation>
    </message>
    <message>
        <source>Recheck hardware</source>
        <translation>Hardware opnieuw controleren</translation>
    </message>
    <message>
        <source>Cancel pending changes</source>
        <translation>Openstaande wijzigingen annuleren</translation>
    </message>
    <message>
        <source>Removal pending</source>
        <translation>Verwijdering gepland</translation>
    </message>
    <message>
        <source>Installation pending</source>
        <translation>Installatie gepland</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Geïnstalleerd</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>Niet geïnstalleerd</translation>
    </message>
    <message>
        <source>Supported</source>
        <translation>Ondersteund</translation>
    </message>
    <message>
        <source>Not supported on this computer</source>
        <translation>Niet ondersteund op deze computer</translation>
    </message>
    <message>
        <source>Reinstall...</source>
        <translation>Opnieuw installeren...</translation>
    </message>
    <message>
        <source>Remove all backends?</source>
        <translation>Alle backends verwijderen?</translation>
    </message>
    <message>
        <source>Remove %1?</source>
        <translation>%1 verwijderen?</translation>
    </message>
    <message>
        <source>Backend changes could not be applied. Review pending changes in backend management.</source>
        <translation>Backendwijzigingen konden niet worden toegepast. Controleer de openstaande wijzigingen in het backendbeheer.</translation>
    </message>
    <message>
        <source>Hardware support has changed. Review the local backends for this computer.</source>
        <translation>De hardwareondersteuning is gewijzigd. Controleer de lokale backends voor deze computer.</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Nu niet</translation>
    </message>
    <message>
        <source>Manage local &amp;backends...</source>
        <translation>Lokale &amp;backends beheren...</translation>
    </message>
</context>
<context>
    <name>BackendSetupDialog</name>
    <message>
        <source>Backend installed. Restart Tessary to use local models.</source>
        <translation>Backend geïnstalleerd. Start Tessary opnieuw om lokale modellen te gebruiken.</translation>
    </message>
    <message>
        <source>Local model backends</source>
        <translation>Backends voor lokale modellen</translation>
    </message>
    <message>
        <source>Restart Tessary</source>
        <translation>Tessary opnieuw starten</translation>
    </message>
    <message>
        <source>Restart later</source>
        <translation>Later opnieuw starten</translation>
    </message>
    <message>
        <source>CPU only</source>
        <translation>Alleen CPU</translation>
    </message>
    <message>
        <source>Backend changes are ready. Restart Tessary to apply them.</source>
        <translation>De backendwijzigingen staan klaar. Start Tessary opnieuw om ze toe te passen.</translation>
    </message>
    <message>
        <source>Checking system compatibility...</source>
        <translation>Systeemcompatibiliteit wordt gecontroleerd...</translation>
    </message>
    <message>
        <source>Install a backend to run local text and image models on this computer. Model files are downloaded separately.</source>
        <translation>Installeer een backend om lokale tekst- en beeldmodellen op deze computer uit te voeren. Modelbestanden worden apart gedownload.</translation>
    </message>
    <message>
        <source>Download and install</source>
        <translation>Downloaden en installeren</translation>
    </message>
    <message>
        <source>Install from ZIP...</source>
        <translation>Installeren uit ZIP...</translation>
    </message>
    <message>
        <source>Runs on the CPU. Smallest download.</source>
        <translation>Draait op de CPU. Kleinste download.</translation>
    </message>
    <message>
        <source>Uses the selected GPU backend and includes a separate CPU backend for fallback.</source>
        <translation>Gebruikt de gekozen GPU-backend en bevat een aparte CPU-backend als terugvaloptie.</translation>
    </message>
    <message>
        <source>Installed size %1</source>
        <translation>Geïnstalleerde grootte %1</translation>
    </message>
    <message>
        <source>Use an HTTPS download source, or install a matching ZIP pack.</source>
        <translation>Gebruik een HTTPS-downloadbron of installeer een passend ZIP-pakket.</translation>
    </message>
    <message>
        <source>Downloaded %1</source>
        <translation>Gedownload: %1</translation>
    </message>
    <message>
        <source>Verifying and installing...</source>
        <translation>Controleren en installeren...</translation>
    </message>
    <message>
        <source>The local backend is queued and installs at the next start.</source>
        <translation>De lokale backend staat in de wachtrij en wordt bij de volgende start geïnstalleerd.</translation>
    </message>
    <message>
        <source>The pack server %1 could not be reached (%2). Check the network connection and try again, or use &quot;Install from ZIP...&quot; with a downloaded pack.</source>
        <translation>De pakketserver %1 is niet bereikbaar (%2). Controleer de netwerkverbinding en probeer het opnieuw, of gebruik ‘Installeren uit ZIP...’ met een gedownload pakket.</translation>
    </message>
    <message>
        <source>This pack was downloaded before and is kept on this computer. It is checked and installed without downloading it again.</source>
        <translation>Dit pakket is eerder gedownload en wordt op deze computer bewaard. Het wordt gecontroleerd en geïnstalleerd zonder het opnieuw te downloaden.</translation>
    </message>
    <message>
        <source>The pack server %1 answered with an error (HTTP %2). Try again later, or use &quot;Install from ZIP...&quot; with a downloaded pack.</source>
        <translation>De pakketserver %1 antwoordde met een fout (HTTP %2). Probeer het later opnieuw, of gebruik ‘Installeren uit ZIP...’ met een gedownload pakket.</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installeren</translation>
    </message>
</context>
<context>
    <name>CacheMaintenanceDialog</name>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Clear cache</source>
        <translation>Cache wissen</translation>
    </message>
    <message>
        <source>Remove cached categorization results, image place lookups, or log files. Downloaded models are managed separately in the LLM dialog.</source>
        <translation>Verwijder opgeslagen categorisatieresultaten, plaatsopzoekingen van afbeeldingen of logbestanden. Gedownloade modellen worden apart beheerd in het LLM-venster.</translation>
    </message>
    <message>
        <source>Cache cleanup is unavailable while analysis is running.</source>
        <translation>De cache kan niet worden opgeschoond terwijl er een analyse loopt.</translation>
    </message>
    <message>
        <source>Categorization cache</source>
        <translation>Categorisatiecache</translation>
    </message>
    <message>
        <source>Image location cache</source>
        <translation>Cache van afbeeldingslocaties</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Logbestanden</translation>
    </message>
    <message>
        <source>Saves earlier sorting suggestions so files and folders can be analyzed faster next time.</source>
        <translation>Bewaart eerdere sorteersuggesties, zodat bestanden en mappen de volgende keer sneller worden geanalyseerd.</translation>
    </message>
    <message>
        <source>Saves place names found for photo locations so the app can reuse them without another online lookup.</source>
        <translation>Bewaart de plaatsnamen die voor fotolocaties zijn gevonden, zodat de app ze zonder nieuwe online opzoeking opnieuw kan gebruiken.</translation>
    </message>
    <message>
        <source>Stores application log files used for troubleshooting and error reporting.</source>
        <translation>Bewaart de logbestanden van de app voor probleemoplossing en foutmeldingen.</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Pad:</translation>
    </message>
    <message>
        <source>Estimated size:</source>
        <translation>Geschatte grootte:</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>This cache is already empty.</source>
        <translation>Deze cache is al leeg.</translation>
    </message>
    <message>
        <source>Confirm cache clear</source>
        <translation>Wissen van de cache bevestigen</translation>
    </message>
    <message>
        <source>Clear %1?</source>
        <translation>%1 wissen?</translation>
    </message>
    <message>
        <source>Path: %1
Estimated reclaimed space: %2

This cannot be undone.</source>
        <translation>Pad: %1
Geschatte vrijgekomen ruimte: %2

Dit kan niet ongedaan worden gemaakt.</translation>
    </message>
    <message>
        <source>Cleared %1.</source>
        <translation>%1 gewist.</translation>
    </message>
    <message>
        <source>The selected cache could not be removed.</source>
        <translation>De gekozen cache kon niet worden verwijderd.</translation>
    </message>
    <message>
        <source>Clear %1</source>
        <translation>%1 wissen</translation>
    </message>
</context>
<context>
    <name>CategorizationDialog</name>
    <message>
        <source>This folder will be created if approved.</source>
        <translation>Deze map wordt aangemaakt als u de wijziging goedkeurt.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Voorbeeld</translation>
    </message>
    <message>
        <source>Apply changes</source>
        <translation>Wijzigingen toepassen</translation>
    </message>
    <message>
        <source>Review and Confirm</source>
        <translation>Controleren en bevestigen</translation>
    </message>
    <message>
        <source>Undo this change</source>
        <translation>Deze wijziging ongedaan maken</translation>
    </message>
    <message>
        <source>Select the highlighted items so their changes can be applied (Ctrl+Space).</source>
        <translation>Selecteer de gemarkeerde items, zodat hun wijzigingen kunnen worden toegepast (Ctrl+Spatie).</translation>
    </message>
    <message>
        <source>Select valid rename suggestions automatically. Items that also need sorting are selected only when automatic sorting selection is on. Review your selections before choosing %1.</source>
        <translation>Selecteert geldige hernoemsuggesties automatisch. Items die ook gesorteerd moeten worden, worden alleen geselecteerd als automatisch selecteren van sorteersuggesties aan staat. Controleer uw selectie voordat u %1 kiest.</translation>
    </message>
    <message>
        <source>Select valid sorting suggestions automatically. Items that also need renaming are selected only when automatic rename selection is on. Review your selections before choosing %1.</source>
        <translation>Selecteert geldige sorteersuggesties automatisch. Items die ook hernoemd moeten worden, worden alleen geselecteerd als automatisch selecteren van hernoemsuggesties aan staat. Controleer uw selectie voordat u %1 kiest.</translation>
    </message>
    <message>
        <source>Change the category and subcategory for all highlighted items.</source>
        <translation>Wijzig de categorie en subcategorie van alle gemarkeerde items.</translation>
    </message>
    <message>
        <source>Process</source>
        <translation>Verwerken</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Suggested filename</source>
        <translation>Voorgestelde bestandsnaam</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categorie</translation>
    </message>
    <message>
        <source>Subcategory</source>
        <translation>Subcategorie</translation>
    </message>
    <message>
        <source>Target folder</source>
        <translation>Doelmap</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Bestemming</translation>
    </message>
    <message>
        <source>Moved</source>
        <translation>Verplaatst</translation>
    </message>
    <message>
        <source>Renamed</source>
        <translation>Hernoemd</translation>
    </message>
    <message>
        <source>Renamed &amp; Moved</source>
        <translation>Hernoemd &amp; verplaatst</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Overgeslagen</translation>
    </message>
    <message>
        <source>Not selected</source>
        <translation>Niet geselecteerd</translation>
    </message>
    <message>
        <source>No items selected</source>
        <translation>Geen items geselecteerd</translation>
    </message>
    <message>
        <source>Highlight one or more rows to select them for processing.</source>
        <translation>Markeer een of meer rijen om ze te selecteren voor verwerking.</translation>
    </message>
    <message>
        <source>Bulk edit unavailable</source>
        <translation>Bulkbewerking niet beschikbaar</translation>
    </message>
    <message>
        <source>Bulk editing categories is unavailable while picture rename-only mode is active.</source>
        <translation>Categorieën kunnen niet in bulk worden bewerkt zolang de modus voor alleen hernoemen van afbeeldingen actief is.</translation>
    </message>
    <message>
        <source>Highlight one or more rows to edit their categories.</source>
        <translation>Markeer een of meer rijen om hun categorieën te bewerken.</translation>
    </message>
    <message>
        <source>Undo stopped: %1</source>
        <translation>Het ongedaan maken is gestopt: %1</translation>
    </message>
    <message>
        <source>Undo stopped at &quot;%1&quot;: %2</source>
        <translation>Het ongedaan maken is gestopt bij ‘%1’: %2</translation>
    </message>
    <message>
        <source>The files not moved back yet stay listed; choose %1 to try again.</source>
        <translation>De bestanden die nog niet zijn teruggezet, blijven in de lijst; kies %1 om het opnieuw te proberen.</translation>
    </message>
    <message>
        <source>Applying stopped: %1</source>
        <translation>Het toepassen is gestopt: %1</translation>
    </message>
    <message>
        <source>Applying stopped at &quot;%1&quot;: %2</source>
        <translation>Het toepassen is gestopt bij ‘%1’: %2</translation>
    </message>
    <message>
        <source>The files moved so far can be undone; choose %1 again to go on with the rows that were not reached.</source>
        <translation>De tot nu toe verplaatste bestanden kunnen ongedaan worden gemaakt; kies opnieuw %1 om verder te gaan met de rijen die niet zijn bereikt.</translation>
    </message>
    <message>
        <source>The review could not be recorded: %1</source>
        <translation>De controle kon niet worden opgeslagen: %1</translation>
    </message>
    <message>
        <source>The review could not be recorded at &quot;%1&quot;: %2</source>
        <translation>De controle kon niet worden opgeslagen bij ‘%1’: %2</translation>
    </message>
    <message>
        <source>Unchanged</source>
        <translation>Ongewijzigd</translation>
    </message>
    <message>
        <source>%1 of %2 entries could not be analyzed and are not selected; their Status says why.</source>
        <translation>%1 van %2 items konden niet worden geanalyseerd en zijn niet geselecteerd; hun status vertelt waarom.</translation>
    </message>
    <message>
        <source>Moved or renamed: %1  |  Skipped: %2  |  Failed: %3</source>
        <translation>Verplaatst of hernoemd: %1  |  Overgeslagen: %2  |  Mislukt: %3</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Mislukt</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Mislukt: %1</translation>
    </message>
    <message>
        <source>Copied; the original was kept</source>
        <translation>Gekopieerd; het origineel is bewaard</translation>
    </message>
    <message>
        <source>Nothing to edit</source>
        <translation>Niets te bewerken</translation>
    </message>
    <message>
        <source>The highlighted rows are renamed without moving, so they have no category to edit.</source>
        <translation>De gemarkeerde rijen worden hernoemd zonder te verplaatsen, dus ze hebben geen categorie om te bewerken.</translation>
    </message>
    <message>
        <source>Loading the review: %1 of %2 rows</source>
        <translation>Controle laden: %1 van %2 rijen</translation>
    </message>
    <message>
        <source>Recording the review: %1 of %2 rows</source>
        <translation>Controle opslaan: %1 van %2 rijen</translation>
    </message>
    <message>
        <source>Applying changes: %1 of %2 rows</source>
        <translation>Wijzigingen toepassen: %1 van %2 rijen</translation>
    </message>
    <message>
        <source>Undoing: %1 of %2 files</source>
        <translation>Ongedaan maken: %1 van %2 bestanden</translation>
    </message>
    <message>
        <source>Editing rows: %1 of %2</source>
        <translation>Rijen bewerken: %1 van %2</translation>
    </message>
    <message>
        <source>Sorting rows: %1 of %2</source>
        <translation>Rijen sorteren: %1 van %2</translation>
    </message>
    <message>
        <source>The cached results of this batch were not kept: %1</source>
        <translation>De resultaten van deze ronde in de cache zijn niet bewaard: %1</translation>
    </message>
    <message>
        <source>Renames these files in their own folders. While it is checked, no row gets a subcategory folder.</source>
        <translation>Hernoemt deze bestanden in hun eigen mappen. Zolang dit is aangevinkt, krijgt geen enkele rij een map voor de subcategorie.</translation>
    </message>
    <message>
        <source>Renamed in its own folder: &quot;%1&quot; is checked.</source>
        <translation>Wordt hernoemd in de eigen map: &quot;%1&quot; is aangevinkt.</translation>
    </message>
    <message>
        <source>Off while &quot;%1&quot; is checked: no row gets a subcategory folder.</source>
        <translation>Uit zolang &quot;%1&quot; is aangevinkt: geen enkele rij krijgt een map voor de subcategorie.</translation>
    </message>
    <message>
        <source>Tip: Click %1 cells or press F2 to rename them.</source>
        <translation>Tip: klik op cellen met %1 of druk op F2 om ze te hernoemen.</translation>
    </message>
    <message>
        <source>Dry ru&amp;n preview</source>
        <translation>Voo&amp;rbeeld van de proefrun</translation>
    </message>
    <message>
        <source>Apply cha&amp;nges</source>
        <translation>&amp;Wijzigingen toepassen</translation>
    </message>
    <message>
        <source>Select &amp;all</source>
        <translation>&amp;Alles selecteren</translation>
    </message>
    <message>
        <source>Automatically select &amp;rename suggestions</source>
        <translation>&amp;Hernoemsuggesties automatisch selecteren</translation>
    </message>
    <message>
        <source>Automatically select &amp;sorting suggestions</source>
        <translation>S&amp;orteersuggesties automatisch selecteren</translation>
    </message>
    <message>
        <source>Select &amp;highlighted</source>
        <translation>&amp;Gemarkeerde selecteren</translation>
    </message>
    <message>
        <source>&amp;Edit selected...</source>
        <translation>Geselecteerde &amp;bewerken...</translation>
    </message>
    <message>
        <source>Create su&amp;bcategory folders</source>
        <translation>&amp;Mappen voor subcategorieën aanmaken</translation>
    </message>
    <message>
        <source>&amp;Dry run (preview only, do not move files)</source>
        <translation>&amp;Proefrun (alleen voorbeeld, geen bestanden verplaatsen)</translation>
    </message>
    <message>
        <source>Rename &amp;pictures without moving</source>
        <translation>Afbeeldingen hernoemen zonder ze &amp;te verplaatsen</translation>
    </message>
    <message>
        <source>Rename documen&amp;ts without moving</source>
        <translation>Documenten hernoemen &amp;zonder ze te verplaatsen</translation>
    </message>
    <message>
        <source>Pre&amp;view</source>
        <translation>&amp;Voorbeeld</translation>
    </message>
    <message>
        <source>Continue &amp;Later</source>
        <translation>&amp;Later verdergaan</translation>
    </message>
    <message>
        <source>&amp;Undo this change</source>
        <translation>&amp;Deze wijziging ongedaan maken</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <source>Cannot move here: %1 is a file, not a folder.</source>
        <translation>Kan hier niet heen worden verplaatst: %1 is een bestand, geen map.</translation>
    </message>
    <message>
        <source>The review history could not record this batch: %1. Its undo plan was saved as usual.</source>
        <translation>De beoordelingsgeschiedenis kon deze reeks niet vastleggen: %1. Het plan om ongedaan te maken is zoals gewoonlijk opgeslagen.</translation>
    </message>
    <message numerus="yes">
        <source>Edited %n row(s);</source>
        <translation>
            <numerusform>%n rij bewerkt;</numerusform>
            <numerusform>%n rijen bewerkt;</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n highlighted row(s) left unchanged: they are renamed without moving.</source>
        <translation>
            <numerusform>%n gemarkeerde rij ongewijzigd gelaten: die wordt hernoemd zonder te verplaatsen.</numerusform>
            <numerusform>%n gemarkeerde rijen ongewijzigd gelaten: die worden hernoemd zonder te verplaatsen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Undone: %n change(s) taken back.</source>
        <translation>
            <numerusform>Ongedaan gemaakt: %n wijziging teruggedraaid.</numerusform>
            <numerusform>Ongedaan gemaakt: %n wijzigingen teruggedraaid.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n could not be taken back; their Status says why.</source>
        <translation>
            <numerusform>%n kon niet worden teruggedraaid; de status zegt waarom.</numerusform>
            <numerusform>%n konden niet worden teruggedraaid; hun status zegt waarom.</numerusform>
        </translation>
    </message>
    <message>
        <source>Dry run: %1 of %2 rows checked</source>
        <translation>Proefrun: %1 van %2 rijen gecontroleerd</translation>
    </message>
    <message>
        <source>Quitting: the current file is finished and the moves made so far are recorded first.</source>
        <translation>Afsluiten: het huidige bestand wordt afgemaakt en de verplaatsingen tot nu toe worden eerst vastgelegd.</translation>
    </message>
</context>
<context>
    <name>CategorizationProgressDialog</name>
    <message>
        <source>Activity log</source>
        <translation>Activiteitenlog</translation>
    </message>
    <message>
        <source>Analyzing Files</source>
        <translation>Bestanden worden geanalyseerd</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Voltooid</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Map</translation>
    </message>
    <message>
        <source>Document analysis</source>
        <translation>Documentanalyse</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>Finding destinations</source>
        <translation>Bestemmingen zoeken</translation>
    </message>
    <message>
        <source>Image analysis</source>
        <translation>Beeldanalyse</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Afbeelding</translation>
    </message>
    <message>
        <source>In progress</source>
        <translation>Bezig</translation>
    </message>
    <message>
        <source>Pending</source>
        <translation>Wachtend</translation>
    </message>
    <message>
        <source>Processed %1/%2  |  In progress: %3  |  Pending: %4</source>
        <translation>Verwerkt %1/%2  |  Bezig: %3  |  Wachtend: %4</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Overgeslagen</translation>
    </message>
    <message>
        <source>Stage %1: %2</source>
        <translation>Fase %1: %2</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>[STOP] Analysis will stop after the current item is processed.</source>
        <translation>[STOP] De analyse stopt zodra het huidige item is verwerkt.</translation>
    </message>
    <message>
        <source>  |  Failed: %1</source>
        <translation>  |  Mislukt: %1</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Mislukt</translation>
    </message>
    <message>
        <source>Choosing categories</source>
        <translation>Categorieën kiezen</translation>
    </message>
    <message>
        <source>&amp;Stop Analysis</source>
        <translation>Analyse &amp;stoppen</translation>
    </message>
</context>
<context>
    <name>CategorizationService</name>
    <message>
        <source>The model could not process this file: %1</source>
        <translation>Het model kon dit bestand niet verwerken: %1</translation>
    </message>
    <message>
        <source>[REMOTE] Waiting for the server: it is loading its model. Retrying %1 in %2s...</source>
        <translation>[REMOTE] Wachten op de server: die laadt zijn model. Nieuwe poging voor %1 over %2 s...</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nee</translation>
    </message>
    <message>
        <source>Target folder</source>
        <translation>Doelmap</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>Nieuwe map</translation>
    </message>
    <message>
        <source>Current Path</source>
        <translation>Huidig pad</translation>
    </message>
    <message>
        <source>Why</source>
        <translation>Waarom</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categorie</translation>
    </message>
    <message>
        <source>Subcat</source>
        <translation>Subcat.</translation>
    </message>
    <message>
        <source>Categorization Path</source>
        <translation>Categorisatiepad</translation>
    </message>
</context>
<context>
    <name>CustomApiDialog</name>
    <message>
        <source>API key (optional)</source>
        <translation>API-sleutel (optioneel)</translation>
    </message>
    <message>
        <source>Base URL or endpoint</source>
        <translation>Basis-URL of eindpunt</translation>
    </message>
    <message>
        <source>Custom OpenAI-compatible API</source>
        <translation>Eigen OpenAI-compatibele API</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschrijving</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Weergavenaam</translation>
    </message>
    <message>
        <source>Enter a base URL (for example %1) or a full /chat/completions endpoint.</source>
        <translation>Voer een basis-URL in (bijvoorbeeld %1) of een volledig /chat/completions-eindpunt.</translation>
    </message>
    <message>
        <source>Makes this connection available in the visual model selector. Image contents are sent to the selected server.</source>
        <translation>Maakt deze verbinding beschikbaar in de keuzelijst voor visuele modellen. De inhoud van afbeeldingen wordt naar de gekozen server gestuurd.</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Send images to server?</source>
        <translation>Afbeeldingen naar de server sturen?</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Tonen</translation>
    </message>
    <message>
        <source>This server is reached over plain http: the API key is sent unencrypted. Use https for a server on another computer.</source>
        <translation>Deze server wordt via onversleuteld http bereikt: de API-sleutel wordt onversleuteld verstuurd. Gebruik https voor een server op een andere computer.</translation>
    </message>
    <message>
        <source>Vision-capable model</source>
        <translation>Model met beeldherkenning</translation>
    </message>
    <message>
        <source>When this connection is selected for image analysis, the scanned images will be sent to the configured API server for processing.

Click OK to enable this setting or Cancel to leave it disabled.</source>
        <translation>Als deze verbinding voor beeldanalyse is gekozen, worden de gescande afbeeldingen ter verwerking naar de ingestelde API-server gestuurd.

Klik op OK om deze instelling in te schakelen of op Annuleren om haar uitgeschakeld te laten.</translation>
    </message>
    <message>
        <source>e.g. %1</source>
        <translation>bijv. %1</translation>
    </message>
    <message>
        <source>e.g. llama-3.1, gpt-4o-mini</source>
        <translation>bijv. llama-3.1, gpt-4o-mini</translation>
    </message>
</context>
<context>
    <name>CustomLLMDialog</name>
    <message>
        <source>Browse…</source>
        <translation>Bladeren…</translation>
    </message>
    <message>
        <source>Custom local LLM</source>
        <translation>Eigen lokaal LLM</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschrijving</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Weergavenaam</translation>
    </message>
    <message>
        <source>GGUF models (*.gguf);;All files (*.*)</source>
        <translation>GGUF-modellen (*.gguf);;Alle bestanden (*.*)</translation>
    </message>
    <message>
        <source>MMProj file (.gguf, optional)</source>
        <translation>MMProj-bestand (.gguf, optioneel)</translation>
    </message>
    <message>
        <source>Model file (.gguf)</source>
        <translation>Modelbestand (.gguf)</translation>
    </message>
    <message>
        <source>Optional, enables this model for image analysis</source>
        <translation>Optioneel, maakt dit model geschikt voor beeldanalyse</translation>
    </message>
    <message>
        <source>Select .gguf MMProj file</source>
        <translation>MMProj-bestand (.gguf) selecteren</translation>
    </message>
    <message>
        <source>Select .gguf model</source>
        <translation>Model (.gguf) selecteren</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a GGUF model file: it is missing or does not begin with the GGUF header.</source>
        <translation>‘%1’ is geen GGUF-modelbestand: het ontbreekt of begint niet met de GGUF-header.</translation>
    </message>
</context>
<context>
    <name>DialogUtils</name>
    <message>
        <source>Resize the window</source>
        <translation>Venstergrootte wijzigen</translation>
    </message>
</context>
<context>
    <name>DryRunPreviewDialog</name>
    <message>
        <source>Dry run preview</source>
        <translation>Voorbeeld van de proefrun</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Van</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Naar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Moves to</source>
        <translation>Wordt verplaatst naar</translation>
    </message>
</context>
<context>
    <name>FolderContentsModel</name>
    <message>
        <source>Folder</source>
        <translation>Map</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Datum gewijzigd</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Station</translation>
    </message>
    <message numerus="yes">
        <source>%Ln bytes</source>
        <translation>
            <numerusform>%Ln byte</numerusform>
            <numerusform>%Ln bytes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FolderStructureInitializerDialog</name>
    <message>
        <source> (coming later)</source>
        <translation> (volgt later)</translation>
    </message>
    <message>
        <source> (plugin)</source>
        <translation> (plug-in)</translation>
    </message>
    <message>
        <source>Archive index</source>
        <translation>Archiefindex</translation>
    </message>
    <message>
        <source>Area:</source>
        <translation>Gebied:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Bladeren...</translation>
    </message>
    <message>
        <source>Check an existing Johnny.Decimal archive for duplicate IDs, malformed numbers, folders outside ranges, and missing area/category structure.</source>
        <translation>Een bestaand Johnny.Decimal-archief controleren op dubbele ID&apos;s, ongeldige nummers, mappen buiten de bereiken en een ontbrekende structuur van gebieden en categorieën.</translation>
    </message>
    <message>
        <source>Choose a destination folder.</source>
        <translation>Kies een doelmap.</translation>
    </message>
    <message>
        <source>Choose an available folder structure.</source>
        <translation>Kies een beschikbare mapstructuur.</translation>
    </message>
    <message>
        <source>Choose destination folder</source>
        <translation>Doelmap kiezen</translation>
    </message>
    <message>
        <source>Choose the language for starter folder names. Translation uses the selected LLM and does not change your category language.</source>
        <translation>Kies de taal van de namen van de startmappen. De vertaling gebruikt het gekozen LLM en verandert uw categorietaal niet.</translation>
    </message>
    <message>
        <source>Create Johnny.Decimal folder</source>
        <translation>Johnny.Decimal-map aanmaken</translation>
    </message>
    <message>
        <source>Create folder structure</source>
        <translation>Mapstructuur aanmaken</translation>
    </message>
    <message>
        <source>Create folder</source>
        <translation>Map aanmaken</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Aanmaken</translation>
    </message>
    <message>
        <source>Created %1.</source>
        <translation>%1 aangemaakt.</translation>
    </message>
    <message>
        <source>Destination:</source>
        <translation>Bestemming:</translation>
    </message>
    <message>
        <source>Enter a folder name.</source>
        <translation>Voer een mapnaam in.</translation>
    </message>
    <message>
        <source>Enter an area name.</source>
        <translation>Voer een naam voor het gebied in.</translation>
    </message>
    <message>
        <source>Finishing the current translation request…</source>
        <translation>Het lopende vertaalverzoek wordt afgerond…</translation>
    </message>
    <message>
        <source>Folder language:</source>
        <translation>Taal van de mappen:</translation>
    </message>
    <message>
        <source>Folder structure created</source>
        <translation>Mapstructuur aangemaakt</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Map:</translation>
    </message>
    <message>
        <source>Folders to create:</source>
        <translation>Aan te maken mappen:</translation>
    </message>
    <message>
        <source>Johnny.Decimal folder created</source>
        <translation>Johnny.Decimal-map aangemaakt</translation>
    </message>
    <message>
        <source>Next folder</source>
        <translation>Volgende map</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>Voorbeeld:</translation>
    </message>
    <message>
        <source>Proposals</source>
        <translation>Offertes</translation>
    </message>
    <message>
        <source>Ready to create.</source>
        <translation>Klaar om aan te maken.</translation>
    </message>
    <message>
        <source>Refresh index</source>
        <translation>Index vernieuwen</translation>
    </message>
    <message>
        <source>Refresh report</source>
        <translation>Rapport vernieuwen</translation>
    </message>
    <message>
        <source>Retry translation</source>
        <translation>Vertaling opnieuw proberen</translation>
    </message>
    <message>
        <source>Starter structure</source>
        <translation>Startstructuur</translation>
    </message>
    <message>
        <source>Translating folder names…</source>
        <translation>Mapnamen worden vertaald…</translation>
    </message>
    <message>
        <source>Validation report</source>
        <translation>Controlerapport</translation>
    </message>
    <message>
        <source>View a readable map of Johnny.Decimal areas, categories, and item folders in the selected archive.</source>
        <translation>Een overzichtelijke kaart tonen van de Johnny.Decimal-gebieden, -categorieën en -itemmappen in het gekozen archief.</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Werk</translation>
    </message>
    <message numerus="yes">
        <source>Created %n folder(s).</source>
        <translation>
            <numerusform>%n map aangemaakt.</numerusform>
            <numerusform>%n mappen aangemaakt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s) already existed.</source>
        <translation>
            <numerusform>%n map bestond al.</numerusform>
            <numerusform>%n mappen bestonden al.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FolderStructurePluginDialog</name>
    <message>
        <source>Verified package</source>
        <translation>Geverifieerd pakket</translation>
    </message>
    <message>
        <source>Verified publisher</source>
        <translation>Geverifieerde uitgever</translation>
    </message>
    <message>
        <source>Tessary catalog</source>
        <translation>Tessary-catalogus</translation>
    </message>
    <message>
        <source>Manage Folder Structure Plugins</source>
        <translation>Plug-ins voor mapstructuren beheren</translation>
    </message>
    <message>
        <source>Install signed folder-structure packs for templates and smarter sorting guidance. Tessary verifies each pack before enabling it.</source>
        <translation>Installeer ondertekende mapstructuurpakketten voor sjablonen en slimmere sorteerhulp. Tessary controleert elk pakket voordat het wordt ingeschakeld.</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Ingeschakeld</translation>
    </message>
    <message>
        <source>Plugin</source>
        <translation>Plug-in</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versie</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Uitgever</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Controleren op updates</translation>
    </message>
    <message>
        <source>Install from File...</source>
        <translation>Installeren uit bestand...</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installeren</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Beschikbaar</translation>
    </message>
    <message>
        <source>Signature verified with trusted key %1.</source>
        <translation>Handtekening gecontroleerd met vertrouwde sleutel %1.</translation>
    </message>
    <message>
        <source>Listed in the Tessary plugin catalog.</source>
        <translation>Opgenomen in de plug-incatalogus van Tessary.</translation>
    </message>
    <message>
        <source>No verified folder-structure plugins are installed or listed. Check for updates or install a signed plugin package from file.</source>
        <translation>Er zijn geen geverifieerde mapstructuur-plug-ins geïnstalleerd of beschikbaar. Controleer op updates of installeer een ondertekend plug-inpakket uit een bestand.</translation>
    </message>
    <message>
        <source>Unknown folder-structure plugin.</source>
        <translation>Onbekende mapstructuur-plug-in.</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Uitgeschakeld</translation>
    </message>
    <message>
        <source>Available to install</source>
        <translation>Beschikbaar om te installeren</translation>
    </message>
    <message>
        <source>Verified publisher: %1</source>
        <translation>Geverifieerde uitgever: %1</translation>
    </message>
    <message>
        <source>Publisher: %1</source>
        <translation>Uitgever: %1</translation>
    </message>
    <message>
        <source>This plugin is listed by the server catalog, but the downloadable package is not available from the catalog yet.</source>
        <translation>Deze plug-in staat in de catalogus van de server, maar het pakket is daar nog niet te downloaden.</translation>
    </message>
    <message>
        <source>%1 %2
%3
Status: %4%5

%6</source>
        <translation>%1 %2
%3
Status: %4%5

%6</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Bijwerken</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>Controleren op updates mislukt</translation>
    </message>
    <message>
        <source>Failed to check for folder-structure plugin updates.</source>
        <translation>Het controleren op updates van mapstructuur-plug-ins is mislukt.</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Bijwerken mislukt</translation>
    </message>
    <message>
        <source>Failed to update folder-structure plugin state.</source>
        <translation>De status van de mapstructuur-plug-in kon niet worden bijgewerkt.</translation>
    </message>
    <message>
        <source>Install Folder Structure Plugin</source>
        <translation>Mapstructuur-plug-in installeren</translation>
    </message>
    <message>
        <source>Tessary plugins (*.tsryplugin *.zip);;All files (*)</source>
        <translation>Tessary-plug-ins (*.tsryplugin *.zip);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Install failed</source>
        <translation>Installatie mislukt</translation>
    </message>
    <message>
        <source>Failed to install folder-structure plugin.</source>
        <translation>De mapstructuur-plug-in kon niet worden geïnstalleerd.</translation>
    </message>
    <message>
        <source>Uninstall failed</source>
        <translation>Verwijderen mislukt</translation>
    </message>
    <message>
        <source>Failed to uninstall folder-structure plugin.</source>
        <translation>De mapstructuur-plug-in kon niet worden verwijderd.</translation>
    </message>
    <message>
        <source>%1 (update %2 available)</source>
        <translation>%1 (update %2 beschikbaar)</translation>
    </message>
    <message>
        <source>%1; update to %2 available</source>
        <translation>%1; update naar %2 beschikbaar</translation>
    </message>
    <message>
        <source>Catalog at %1</source>
        <translation>Catalogus op %1</translation>
    </message>
    <message>
        <source>Listed in the plugin catalog at %1.</source>
        <translation>Vermeld in de plug-incatalogus op %1.</translation>
    </message>
</context>
<context>
    <name>FolderStructurePluginInstallFlow</name>
    <message>
        <source>Failed to install folder-structure plugin.</source>
        <translation>De mapstructuur-plug-in kon niet worden geïnstalleerd.</translation>
    </message>
    <message>
        <source>Install failed</source>
        <translation>Installatie mislukt</translation>
    </message>
</context>
<context>
    <name>FolderStructureTemplates</name>
    <message>
        <source>Media type folders</source>
        <translation>Mappen per mediatype</translation>
    </message>
    <message>
        <source>General-purpose folders for Downloads, grouped by file type and common use.</source>
        <translation>Algemene mappen voor Downloads, gegroepeerd op bestandstype en gangbaar gebruik.</translation>
    </message>
    <message>
        <source>Johnny.Decimal starter</source>
        <translation>Johnny.Decimal-start</translation>
    </message>
    <message>
        <source>Numbered areas and categories for a Johnny.Decimal-like archive.</source>
        <translation>Genummerde gebieden en categorieën voor een archief in de trant van Johnny.Decimal.</translation>
    </message>
    <message>
        <source>PARA</source>
        <translation>PARA</translation>
    </message>
    <message>
        <source>Projects, Areas, Resources, and Archives for personal knowledge work.</source>
        <translation>Projecten, gebieden, bronnen en archieven voor persoonlijk kenniswerk.</translation>
    </message>
    <message>
        <source>GTD workflow</source>
        <translation>GTD-werkwijze</translation>
    </message>
    <message>
        <source>Getting Things Done style folders for inboxes, actions, projects, and reference.</source>
        <translation>Mappen in de stijl van Getting Things Done voor inbakken, acties, projecten en naslag.</translation>
    </message>
    <message>
        <source>Chronological folders</source>
        <translation>Chronologische mappen</translation>
    </message>
    <message>
        <source>Date-based folders. Planned for a later version.</source>
        <translation>Mappen op datum. Gepland voor een latere versie.</translation>
    </message>
    <message>
        <source>Client, project, deliverable</source>
        <translation>Klant, project, oplevering</translation>
    </message>
    <message>
        <source>Client and project workspaces. Planned for a later version.</source>
        <translation>Werkruimten voor klanten en projecten. Gepland voor een latere versie.</translation>
    </message>
    <message>
        <source>Department folders</source>
        <translation>Afdelingsmappen</translation>
    </message>
    <message>
        <source>Business-oriented folders grouped by department or function.</source>
        <translation>Zakelijke mappen, gegroepeerd op afdeling of functie.</translation>
    </message>
    <message>
        <source>Status lifecycle</source>
        <translation>Statuslevenscyclus</translation>
    </message>
    <message>
        <source>Workflow folders grouped by review, progress, approval, and archive status.</source>
        <translation>Werkstroommappen, gegroepeerd op controle-, voortgangs-, goedkeurings- en archiefstatus.</translation>
    </message>
    <message>
        <source>Knowledge base</source>
        <translation>Kennisbank</translation>
    </message>
    <message>
        <source>Zettelkasten-adjacent folders for notes, references, topics, and maps of content.</source>
        <translation>Mappen verwant aan de Zettelkasten voor notities, bronnen, onderwerpen en inhoudsoverzichten.</translation>
    </message>
    <message>
        <source>Numbered prefix folders</source>
        <translation>Mappen met nummervoorvoegsel</translation>
    </message>
    <message>
        <source>Simple numeric prefixes for predictable ordering in any file manager.</source>
        <translation>Eenvoudige numerieke voorvoegsels voor een voorspelbare volgorde in elke bestandsbeheerder.</translation>
    </message>
</context>
<context>
    <name>FolderStructureUiText</name>
    <message>
        <source>Create numbered folders, browse the archive index, and check your folder structure. Compatible with Johnny.Decimal.</source>
        <translation>Maak genummerde mappen, blader door de archiefindex en controleer uw mapstructuur. Compatibel met Johnny.Decimal.</translation>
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
        <translation>De mapstructuur van de bestemming kon niet worden gecontroleerd:
%1

%2</translation>
    </message>
    <message>
        <source>The destination contains folders deeper than %1 levels:
%2

Select a more specific destination folder or reorganize this branch.</source>
        <translation>De bestemming bevat mappen die dieper liggen dan %1 niveaus:
%2

Kies een specifiekere doelmap of orden deze tak opnieuw.</translation>
    </message>
</context>
<context>
    <name>FolderViewModel</name>
    <message>
        <source>plain text document</source>
        <translation>plattetekst-document</translation>
    </message>
    <message>
        <source>PDF document</source>
        <translation>PDF-document</translation>
    </message>
    <message>
        <source>PNG image</source>
        <translation>PNG-afbeelding</translation>
    </message>
    <message>
        <source>JPEG image</source>
        <translation>JPEG-afbeelding</translation>
    </message>
    <message>
        <source>GIF image</source>
        <translation>GIF-afbeelding</translation>
    </message>
    <message>
        <source>WebP image</source>
        <translation>WebP-afbeelding</translation>
    </message>
    <message>
        <source>SVG image</source>
        <translation>SVG-afbeelding</translation>
    </message>
    <message>
        <source>TIFF image</source>
        <translation>TIFF-afbeelding</translation>
    </message>
    <message>
        <source>HEIF image</source>
        <translation>HEIF-afbeelding</translation>
    </message>
    <message>
        <source>Zip archive</source>
        <translation>Zip-archief</translation>
    </message>
    <message>
        <source>Tar archive</source>
        <translation>Tar-archief</translation>
    </message>
    <message>
        <source>Gzip archive</source>
        <translation>Gzip-archief</translation>
    </message>
    <message>
        <source>7-zip archive</source>
        <translation>7-zip-archief</translation>
    </message>
    <message>
        <source>Word 2007 document</source>
        <translation>Word 2007-document</translation>
    </message>
    <message>
        <source>Excel 2007 spreadsheet</source>
        <translation>Excel 2007-rekenblad</translation>
    </message>
    <message>
        <source>PowerPoint 2007 presentation</source>
        <translation>PowerPoint 2007-presentatie</translation>
    </message>
    <message>
        <source>Word document</source>
        <translation>Word-document</translation>
    </message>
    <message>
        <source>Excel spreadsheet</source>
        <translation>Excel-rekenblad</translation>
    </message>
    <message>
        <source>ODT document</source>
        <translation>ODT-document</translation>
    </message>
    <message>
        <source>ODS spreadsheet</source>
        <translation>ODS-rekenblad</translation>
    </message>
    <message>
        <source>HTML document</source>
        <translation>HTML-document</translation>
    </message>
    <message>
        <source>CSV document</source>
        <translation>CSV-document</translation>
    </message>
    <message>
        <source>JSON document</source>
        <translation>JSON-document</translation>
    </message>
    <message>
        <source>Markdown document</source>
        <translation>Markdown document</translation>
    </message>
    <message>
        <source>XML document</source>
        <translation>XML-document</translation>
    </message>
    <message>
        <source>Python 3 script</source>
        <translation>Python 3-script</translation>
    </message>
    <message>
        <source>shell script</source>
        <translation>shellscript</translation>
    </message>
    <message>
        <source>MP3 audio</source>
        <translation>MP3-audio</translation>
    </message>
    <message>
        <source>FLAC audio</source>
        <translation>FLAC-audio</translation>
    </message>
    <message>
        <source>WAV audio</source>
        <translation>WAV-audio</translation>
    </message>
    <message>
        <source>MPEG-4 video</source>
        <translation>MPEG4-video</translation>
    </message>
    <message>
        <source>Matroska video</source>
        <translation>Matroska-video</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>onbekend</translation>
    </message>
    <message>
        <source>empty document</source>
        <translation>leeg document</translation>
    </message>
</context>
<context>
    <name>JohnnyDecimalIndexWidget</name>
    <message>
        <source>Export Markdown index</source>
        <translation>Markdown-index exporteren</translation>
    </message>
    <message>
        <source>Markdown files (*.md)</source>
        <translation>Markdown-bestanden (*.md)</translation>
    </message>
    <message>
        <source>Search ID or name</source>
        <translation>ID of naam zoeken</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Map openen</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Map</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Unrecognized folder</source>
        <translation>Onbekende map</translation>
    </message>
    <message>
        <source>Areas: %1 | Categories: %2 | Items: %3</source>
        <translation>Gebieden: %1 | Categorieën: %2 | Items: %3</translation>
    </message>
    <message>
        <source>Scan limit reached; the index may be incomplete.</source>
        <translation>Zoeklimiet bereikt; de index is mogelijk onvolledig.</translation>
    </message>
    <message>
        <source>No matching folders.</source>
        <translation>Geen overeenkomende mappen.</translation>
    </message>
    <message>
        <source>Choose an existing archive folder.</source>
        <translation>Kies een bestaande archiefmap.</translation>
    </message>
    <message>
        <source>Folder is unavailable or outside the archive. Refresh the index.</source>
        <translation>De map is niet beschikbaar of ligt buiten het archief. Vernieuw de index.</translation>
    </message>
    <message>
        <source>Could not open the selected folder.</source>
        <translation>De gekozen map kon niet worden geopend.</translation>
    </message>
    <message>
        <source>Index exported.</source>
        <translation>Index geëxporteerd.</translation>
    </message>
    <message>
        <source>Could not save the index: %1</source>
        <translation>De index kon niet worden opgeslagen: %1</translation>
    </message>
    <message>
        <source>Missing item ID</source>
        <translation>Item-ID ontbreekt</translation>
    </message>
    <message>
        <source>Malformed item ID</source>
        <translation>Ongeldige item-ID</translation>
    </message>
    <message>
        <source>Item in wrong category</source>
        <translation>Item in verkeerde categorie</translation>
    </message>
    <message>
        <source>Duplicate item ID</source>
        <translation>Dubbele item-ID</translation>
    </message>
</context>
<context>
    <name>JohnnyDecimalValidator</name>
    <message>
        <source>Item folders checked: %1</source>
        <translation>Gecontroleerde itemmappen: %1</translation>
    </message>
    <message>
        <source>Use a folder name such as 21.03 Project name.</source>
        <translation>Gebruik een mapnaam zoals 21.03 Projectnaam.</translation>
    </message>
    <message>
        <source>Missing item ID</source>
        <translation>Item-ID ontbreekt</translation>
    </message>
    <message>
        <source>This direct child of a category has no item ID.</source>
        <translation>Deze directe submap van een categorie heeft geen item-ID.</translation>
    </message>
    <message>
        <source>Malformed item ID</source>
        <translation>Ongeldige item-ID</translation>
    </message>
    <message>
        <source>Expected two digits, a dot, two digits, a space, and a title.</source>
        <translation>Verwacht: twee cijfers, een punt, twee cijfers, een spatie en een titel.</translation>
    </message>
    <message>
        <source>Item in wrong category</source>
        <translation>Item in verkeerde categorie</translation>
    </message>
    <message>
        <source>The item ID prefix differs from its parent category.</source>
        <translation>Het voorvoegsel van de item-ID wijkt af van de bovenliggende categorie.</translation>
    </message>
    <message>
        <source>Move the item to its matching category or correct its ID.</source>
        <translation>Verplaats het item naar de bijbehorende categorie of corrigeer de ID.</translation>
    </message>
    <message>
        <source>Duplicate item ID</source>
        <translation>Dubbele item-ID</translation>
    </message>
    <message>
        <source>This item ID appears in more than one folder in this archive.</source>
        <translation>Deze item-ID komt in meer dan één map van dit archief voor.</translation>
    </message>
    <message>
        <source>Assign a unique ID to each item folder.</source>
        <translation>Geef elke itemmap een unieke ID.</translation>
    </message>
</context>
<context>
    <name>LLMSelectionDialog</name>
    <message>
        <source>Recommended</source>
        <translation>Aanbevolen</translation>
    </message>
    <message>
        <source>Download required.</source>
        <translation>Download vereist.</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>Bezig met downloaden…</translation>
    </message>
    <message>
        <source>Download cancelled.</source>
        <translation>Download geannuleerd.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Downloaden</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>See details</source>
        <translation>Details tonen</translation>
    </message>
    <message>
        <source>Hide details</source>
        <translation>Details verbergen</translation>
    </message>
    <message>
        <source>Unsupported LLM selection.</source>
        <translation>Niet-ondersteunde LLM-keuze.</translation>
    </message>
    <message>
        <source>Missing download URL environment variable (%1).</source>
        <translation>Omgevingsvariabele voor de download-URL ontbreekt (%1).</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>File type</source>
        <translation>Bestandstype</translation>
    </message>
    <message>
        <source>GGUF text model</source>
        <translation>GGUF-tekstmodel</translation>
    </message>
    <message>
        <source>Runtime</source>
        <translation>Runtime</translation>
    </message>
    <message>
        <source>Model ID</source>
        <translation>Model-ID</translation>
    </message>
    <message>
        <source>Remote URL: unknown</source>
        <translation>Externe URL: onbekend</translation>
    </message>
    <message>
        <source>Local path: unavailable</source>
        <translation>Lokaal pad: niet beschikbaar</translation>
    </message>
    <message>
        <source>File size: unknown</source>
        <translation>Bestandsgrootte: onbekend</translation>
    </message>
    <message>
        <source>Remote URL</source>
        <translation>Externe URL</translation>
    </message>
    <message>
        <source>Local path</source>
        <translation>Lokaal pad</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Bestandsgrootte</translation>
    </message>
    <message>
        <source>Resume download</source>
        <translation>Download hervatten</translation>
    </message>
    <message>
        <source>Partial download detected. You can resume.</source>
        <translation>Gedeeltelijke download gevonden. U kunt deze hervatten.</translation>
    </message>
    <message>
        <source>Downloaded file is invalid or incomplete. Delete it and download again.</source>
        <translation>Het gedownloade bestand is ongeldig of onvolledig. Verwijder het en download het opnieuw.</translation>
    </message>
    <message>
        <source>Model ready.</source>
        <translation>Model gereed.</translation>
    </message>
    <message>
        <source>Download complete.</source>
        <translation>Download voltooid.</translation>
    </message>
    <message>
        <source>Download error: %1</source>
        <translation>Downloadfout: %1</translation>
    </message>
    <message>
        <source>Delete downloaded model?</source>
        <translation>Gedownload model verwijderen?</translation>
    </message>
    <message>
        <source>Delete the downloaded model %1?</source>
        <translation>Het gedownloade model %1 verwijderen?</translation>
    </message>
    <message>
        <source>Failed to delete downloaded model.</source>
        <translation>Het gedownloade model kon niet worden verwijderd.</translation>
    </message>
    <message>
        <source>Deleted downloaded model.</source>
        <translation>Gedownload model verwijderd.</translation>
    </message>
    <message>
        <source>No downloaded model found to delete.</source>
        <translation>Geen gedownload model gevonden om te verwijderen.</translation>
    </message>
    <message>
        <source>GGUF vision projector</source>
        <translation>GGUF-beeldprojector</translation>
    </message>
    <message>
        <source>Missing download URL environment variable.</source>
        <translation>Omgevingsvariabele voor de download-URL ontbreekt.</translation>
    </message>
    <message>
        <source>This file is also the chosen text model; it will no longer be available.</source>
        <translation>Dit bestand is ook het gekozen tekstmodel; dat is daarna niet meer beschikbaar.</translation>
    </message>
    <message>
        <source>API connections</source>
        <translation>API-verbindingen</translation>
    </message>
    <message>
        <source>Add…</source>
        <translation>Toevoegen…</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Bladeren…</translation>
    </message>
    <message>
        <source>ChatGPT (OpenAI API key)</source>
        <translation>ChatGPT (OpenAI-API-sleutel)</translation>
    </message>
    <message>
        <source>ChatGPT will use your API key and model.</source>
        <translation>ChatGPT gebruikt uw API-sleutel en model.</translation>
    </message>
    <message>
        <source>Choose LLM Mode</source>
        <translation>LLM-modus kiezen</translation>
    </message>
    <message>
        <source>Choose a downloaded visual model or a vision-capable API connection. Enable vision support when adding or editing a custom API connection.</source>
        <translation>Kies een gedownload visueel model of een API-verbinding met beeldherkenning. Schakel beeldondersteuning in wanneer u een eigen API-verbinding toevoegt of bewerkt.</translation>
    </message>
    <message>
        <source>Choose or add a custom API endpoint.</source>
        <translation>Kies of voeg een eigen API-eindpunt toe.</translation>
    </message>
    <message>
        <source>Choose or add a custom model.</source>
        <translation>Kies of voeg een eigen model toe.</translation>
    </message>
    <message>
        <source>Choose where downloaded local LLM files are stored. Leave empty to use the platform default.</source>
        <translation>Kies waar gedownloade lokale LLM-bestanden worden opgeslagen. Laat leeg om de standaardlocatie van het platform te gebruiken.</translation>
    </message>
    <message>
        <source>Connection: %1</source>
        <translation>Verbinding: %1</translation>
    </message>
    <message>
        <source>Custom API selected.</source>
        <translation>Eigen API gekozen.</translation>
    </message>
    <message>
        <source>Custom OpenAI-compatible API (advanced)</source>
        <translation>Eigen OpenAI-compatibele API (geavanceerd)</translation>
    </message>
    <message>
        <source>Custom local LLM (gguf)</source>
        <translation>Eigen lokaal LLM (gguf)</translation>
    </message>
    <message>
        <source>Custom model selected.</source>
        <translation>Eigen model gekozen.</translation>
    </message>
    <message>
        <source>Custom: %1</source>
        <translation>Eigen: %1</translation>
    </message>
    <message>
        <source>Default: %1</source>
        <translation>Standaard: %1</translation>
    </message>
    <message>
        <source>Delete custom API</source>
        <translation>Eigen API verwijderen</translation>
    </message>
    <message>
        <source>Delete custom model</source>
        <translation>Eigen model verwijderen</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Downloads</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Bewerken…</translation>
    </message>
    <message>
        <source>Enter your Gemini API key and model to continue.</source>
        <translation>Voer uw Gemini-API-sleutel en model in om door te gaan.</translation>
    </message>
    <message>
        <source>Enter your OpenAI API key and model to continue.</source>
        <translation>Voer uw OpenAI-API-sleutel en model in om door te gaan.</translation>
    </message>
    <message>
        <source>Gemini (Google AI Studio API key)</source>
        <translation>Gemini (API-sleutel van Google AI Studio)</translation>
    </message>
    <message>
        <source>Gemini API key</source>
        <translation>Gemini-API-sleutel</translation>
    </message>
    <message>
        <source>Gemini will use your API key and model.</source>
        <translation>Gemini gebruikt uw API-sleutel en model.</translation>
    </message>
    <message>
        <source>Get a Gemini API key</source>
        <translation>Een Gemini-API-sleutel aanvragen</translation>
    </message>
    <message>
        <source>Get an OpenAI API key</source>
        <translation>Een OpenAI-API-sleutel aanvragen</translation>
    </message>
    <message>
        <source>Image analysis models</source>
        <translation>Modellen voor beeldanalyse</translation>
    </message>
    <message>
        <source>Legacy model kept for existing downloads.</source>
        <translation>Ouder model, bewaard voor bestaande downloads.</translation>
    </message>
    <message>
        <source>Local LLMs</source>
        <translation>Lokale LLM&apos;s</translation>
    </message>
    <message>
        <source>Local backends are not installed.</source>
        <translation>Er zijn geen lokale backends geïnstalleerd.</translation>
    </message>
    <message>
        <source>Model storage</source>
        <translation>Modelopslag</translation>
    </message>
    <message>
        <source>OpenAI API key</source>
        <translation>OpenAI-API-sleutel</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Aanbieder</translation>
    </message>
    <message>
        <source>Remove &apos;%1&apos; from your custom API list? This does not affect the server.</source>
        <translation>&apos;%1&apos; uit uw lijst met eigen API&apos;s verwijderen? Dit heeft geen invloed op de server.</translation>
    </message>
    <message>
        <source>Remove &apos;%1&apos; from your custom LLMs? This does not delete the file on disk.</source>
        <translation>&apos;%1&apos; uit uw eigen LLM&apos;s verwijderen? Het bestand op de schijf wordt niet verwijderd.</translation>
    </message>
    <message>
        <source>Select LLM Mode</source>
        <translation>LLM-modus selecteren</translation>
    </message>
    <message>
        <source>Select model storage folder</source>
        <translation>Map voor modelopslag selecteren</translation>
    </message>
    <message>
        <source>Set up local backends...</source>
        <translation>Lokale backends instellen...</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Tonen</translation>
    </message>
    <message>
        <source>Use Google&apos;s Gemini models with your AI Studio API key (internet required).</source>
        <translation>De Gemini-modellen van Google gebruiken met uw AI Studio-API-sleutel (internet vereist).</translation>
    </message>
    <message>
        <source>Use OpenAI-compatible endpoints such as LM Studio or Ollama (local or remote).</source>
        <translation>OpenAI-compatibele eindpunten zoals LM Studio of Ollama gebruiken (lokaal of op afstand).</translation>
    </message>
    <message>
        <source>Use a local GGUF model from your computer.</source>
        <translation>Een lokaal GGUF-model van uw computer gebruiken.</translation>
    </message>
    <message>
        <source>Use default</source>
        <translation>Standaard gebruiken</translation>
    </message>
    <message>
        <source>Use your own OpenAI API key to access ChatGPT models (internet required).</source>
        <translation>Met uw eigen OpenAI-API-sleutel ChatGPT-modellen gebruiken (internet vereist).</translation>
    </message>
    <message>
        <source>Visual model</source>
        <translation>Visueel model</translation>
    </message>
    <message>
        <source>Your key is stored locally in the config file for this device.</source>
        <translation>Uw sleutel wordt lokaal opgeslagen in het configuratiebestand van dit apparaat.</translation>
    </message>
    <message>
        <source>e.g. gemini-2.5-flash-lite, gemini-2.5-flash, gemini-2.5-pro</source>
        <translation>bijv. gemini-2.5-flash-lite, gemini-2.5-flash, gemini-2.5-pro</translation>
    </message>
    <message>
        <source>e.g. gpt-4o-mini, gpt-4.1, o3-mini</source>
        <translation>bijv. gpt-4o-mini, gpt-4.1, o3-mini</translation>
    </message>
    <message>
        <source>Waiting for the server: nothing received for %1 s.</source>
        <translation>Wachten op de server: al %1 s niets ontvangen.</translation>
    </message>
    <message>
        <source>Alternative 7B local model with strong instruction following. Best with GPU acceleration.</source>
        <translation>Alternatief lokaal 7B-model dat instructies goed opvolgt. Het best met GPU-versnelling.</translation>
    </message>
    <message>
        <source>Balanced local model for categorization with lower hardware requirements than 7B models.
Supports many languages for categorization.</source>
        <translation>Evenwichtig lokaal model voor categorisatie met lagere hardware-eisen dan 7B-modellen.
Ondersteunt veel talen voor categorisatie.</translation>
    </message>
    <message>
        <source>High precision local model for categorization. Best suited for sorting into existing folder structures.
Supports many languages for categorization.</source>
        <translation>Zeer nauwkeurig lokaal model voor categorisatie. Het meest geschikt om in bestaande mapstructuren te sorteren.
Ondersteunt veel talen voor categorisatie.</translation>
    </message>
    <message>
        <source>Larger local model. Slower on CPU, but performs much better with GPU acceleration.</source>
        <translation>Groter lokaal model. Trager op de CPU, maar veel beter met GPU-versnelling.</translation>
    </message>
    <message>
        <source>Supports: %1.</source>
        <translation>Ondersteunt: %1.</translation>
    </message>
    <message>
        <source>Download error: the download server %1 did not answer in time. Check the network connection and try again.</source>
        <translation>Downloadfout: de downloadserver %1 antwoordde niet op tijd. Controleer de netwerkverbinding en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Download error: the download server %1 answered with an error (HTTP %2). Try again later.</source>
        <translation>Downloadfout: de downloadserver %1 antwoordde met een fout (HTTP %2). Probeer het later opnieuw.</translation>
    </message>
    <message>
        <source>Download error: no space is left in %1. Free some space there and try again.</source>
        <translation>Downloadfout: er is geen ruimte meer in %1. Maak daar wat ruimte vrij en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Download error: the download server %1 announced %2 for this file but sent %3, so its size is wrong. Try again later or use another download source.</source>
        <translation>Downloadfout: de downloadserver %1 kondigde %2 aan voor dit bestand maar stuurde %3, dus de grootte klopt niet. Probeer het later opnieuw of gebruik een andere downloadbron.</translation>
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
        <translation>Map selecteren</translation>
    </message>
    <message>
        <source>Select Destination Directory</source>
        <translation>Doelmap selecteren</translation>
    </message>
    <message>
        <source>Cancelling analysis…</source>
        <translation>Analyse wordt geannuleerd…</translation>
    </message>
    <message>
        <source>Analyzing…</source>
        <translation>Bezig met analyseren…</translation>
    </message>
    <message>
        <source>Stop analyzing</source>
        <translation>Analyse stoppen</translation>
    </message>
    <message>
        <source>Analyze folder</source>
        <translation>Map analyseren</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Gereed</translation>
    </message>
    <message>
        <source>Loaded folder %1</source>
        <translation>Map %1 geladen</translation>
    </message>
    <message>
        <source>Download required</source>
        <translation>Download vereist</translation>
    </message>
    <message>
        <source>Image analysis requires visual LLM files. Download them now?</source>
        <translation>Voor beeldanalyse zijn de bestanden van een visueel LLM nodig. Nu downloaden?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Switch local AI to CPU?</source>
        <translation>Lokale AI naar de CPU overschakelen?</translation>
    </message>
    <message>
        <source>The local model encountered a GPU error or ran out of memory.</source>
        <translation>Het lokale model had een GPU-fout of te weinig geheugen.</translation>
    </message>
    <message>
        <source>Retry on CPU instead? Cancel will stop this analysis.</source>
        <translation>In plaats daarvan opnieuw proberen op de CPU? Annuleren stopt deze analyse.</translation>
    </message>
    <message>
        <source>[WARN] GPU fallback to CPU declined. Cancelling analysis.</source>
        <translation>[WARN] Overschakelen van GPU naar CPU geweigerd. De analyse wordt geannuleerd.</translation>
    </message>
    <message>
        <source>Switch image analysis to CPU?</source>
        <translation>Beeldanalyse naar de CPU overschakelen?</translation>
    </message>
    <message>
        <source>Image analysis failed to start with the GPU backend.</source>
        <translation>De beeldanalyse kon niet starten met de GPU-backend.</translation>
    </message>
    <message>
        <source>Continue without visual analysis?</source>
        <translation>Doorgaan zonder beeldanalyse?</translation>
    </message>
    <message>
        <source>Image analysis is unavailable.</source>
        <translation>Beeldanalyse is niet beschikbaar.</translation>
    </message>
    <message>
        <source>Continue this analysis using filenames only? Cancel will stop this analysis.</source>
        <translation>Deze analyse alleen met de bestandsnamen voortzetten? Annuleren stopt deze analyse.</translation>
    </message>
    <message>
        <source>[WARN] Continue without visual analysis declined. Cancelling analysis.</source>
        <translation>[WARN] Doorgaan zonder beeldanalyse geweigerd. De analyse wordt geannuleerd.</translation>
    </message>
    <message>
        <source>[WARN] Available GPU memory is too low for GPU acceleration. Continuing on CPU (slower).</source>
        <translation>[WARN] Er is te weinig GPU-geheugen beschikbaar voor GPU-versnelling. Verder op de CPU (langzamer).</translation>
    </message>
    <message>
        <source>[WARN] GPU acceleration failed to initialize. Continuing on CPU (slower).</source>
        <translation>[WARN] De GPU-versnelling kon niet worden geïnitialiseerd. Verder op de CPU (langzamer).</translation>
    </message>
    <message>
        <source>Analysis cancelled</source>
        <translation>Analyse geannuleerd</translation>
    </message>
    <message>
        <source>Destination selected: %1</source>
        <translation>Bestemming gekozen: %1</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Map</translation>
    </message>
    <message>
        <source>Failed to reset cached categorization for this folder.</source>
        <translation>De opgeslagen categorisatie voor deze map kon niet worden teruggezet.</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>Folder structure created: %1 new, %2 already existed.</source>
        <translation>Mapstructuur aangemaakt: %1 nieuw, %2 bestonden al.</translation>
    </message>
    <message>
        <source>Keep existing</source>
        <translation>Bestaande behouden</translation>
    </message>
    <message>
        <source>More consistent</source>
        <translation>Consistenter</translation>
    </message>
    <message>
        <source>More refined</source>
        <translation>Verfijnder</translation>
    </message>
    <message>
        <source>Recategorize folder?</source>
        <translation>Map opnieuw categoriseren?</translation>
    </message>
    <message>
        <source>Recategorize</source>
        <translation>Opnieuw categoriseren</translation>
    </message>
    <message>
        <source>This folder was categorized using the %1 mode. Do you want to recategorize it now using the %2 mode?</source>
        <translation>Deze map is gecategoriseerd in de modus %1. Wilt u hem nu opnieuw categoriseren in de modus %2?</translation>
    </message>
    <message>
        <source>[ARCHIVE] Already categorized highlights:</source>
        <translation>[ARCHIVE] Hoogtepunten van al gecategoriseerde items:</translation>
    </message>
    <message>
        <source>[DONE] No files to categorize.</source>
        <translation>[DONE] Geen bestanden om te categoriseren.</translation>
    </message>
    <message>
        <source>[QUEUE] Items waiting for categorization:</source>
        <translation>[QUEUE] Items die op categorisatie wachten:</translation>
    </message>
    <message>
        <source>[WARN] %1 will be re-categorized: %2</source>
        <translation>[WARN] %1 wordt opnieuw gecategoriseerd: %2</translation>
    </message>
    <message>
        <source>Test mode</source>
        <translation>Testmodus</translation>
    </message>
    <message>
        <source>An analysis is already running. Stop it before starting a test preset.</source>
        <translation>Er loopt al een analyse. Stop die voordat u een testvoorinstelling start.</translation>
    </message>
    <message>
        <source>Run large whitelist LLM test?</source>
        <translation>LLM-test met grote witte lijst uitvoeren?</translation>
    </message>
    <message>
        <source>This will configure a temporary large whitelist, create sample files, and run the normal analysis flow with the currently selected real LLM.</source>
        <translation>Hiermee wordt tijdelijk een grote witte lijst ingesteld, worden voorbeeldbestanden aangemaakt en wordt de gewone analyse uitgevoerd met het nu gekozen echte LLM.</translation>
    </message>
    <message>
        <source>Previous cached results for this sample folder will be cleared so the LLM is called again.

The sample folder is:
%1

Expected broad categories:
%2</source>
        <translation>Eerdere opgeslagen resultaten voor deze voorbeeldmap worden gewist, zodat het LLM opnieuw wordt gevraagd.

De voorbeeldmap is:
%1

Verwachte hoofdcategorieën:
%2</translation>
    </message>
    <message>
        <source>Run test</source>
        <translation>Test uitvoeren</translation>
    </message>
    <message>
        <source>Could not clear previous cached results for the large whitelist test preset.</source>
        <translation>De eerdere opgeslagen resultaten voor de testvoorinstelling met grote witte lijst konden niet worden gewist.</translation>
    </message>
    <message>
        <source>Running large whitelist LLM test…</source>
        <translation>LLM-test met grote witte lijst wordt uitgevoerd…</translation>
    </message>
    <message>
        <source>Current whitelists will be re-imported afterwards so selected whitelists still work.</source>
        <translation>De huidige witte lijsten worden daarna opnieuw geïmporteerd, zodat geselecteerde witte lijsten blijven werken.</translation>
    </message>
    <message>
        <source>Failed to clear the categorization cache.</source>
        <translation>Kan de categorisatiecache niet wissen.</translation>
    </message>
    <message>
        <source>Failed to reset learned behavior: %1</source>
        <translation>Kan aangeleerd gedrag niet opnieuw instellen: %1</translation>
    </message>
    <message>
        <source>Learned behavior reset. Current whitelists remain configured.</source>
        <translation>Aangeleerd gedrag opnieuw ingesteld. De huidige witte lijsten blijven geconfigureerd.</translation>
    </message>
    <message>
        <source>Reset learned behavior?</source>
        <translation>Aangeleerd gedrag opnieuw instellen?</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Opnieuw instellen</translation>
    </message>
    <message>
        <source>This removes category examples learned from your approved reviews. It does not clear ordinary caches or touch your files.</source>
        <translation>Hiermee worden categorievoorbeelden verwijderd die zijn aangeleerd uit uw goedgekeurde controles. Gewone caches worden niet gewist en uw bestanden worden niet aangeraakt.</translation>
    </message>
    <message>
        <source>This will attempt to move files back to their original locations based on the last run.

Plan file: %1</source>
        <translation>Hiermee wordt geprobeerd de bestanden op basis van de laatste run terug te zetten naar hun oorspronkelijke locaties.

Planbestand: %1</translation>
    </message>
    <message>
        <source>Undo complete</source>
        <translation>Ongedaan maken voltooid</translation>
    </message>
    <message>
        <source>Undo last run</source>
        <translation>Laatste run ongedaan maken</translation>
    </message>
    <message>
        <source>Checking destination folder depth...</source>
        <translation>Diepte van de doelmap controleren...</translation>
    </message>
    <message>
        <source>Install or Repair Windows Explorer Extension...</source>
        <translation>Windows Verkenner-extensie installeren of herstellen...</translation>
    </message>
    <message>
        <source>Install Windows Explorer Extension...</source>
        <translation>Windows Verkenner-extensie installeren...</translation>
    </message>
    <message>
        <source>Windows Explorer Extension</source>
        <translation>Windows Verkenner-extensie</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Instellingen...</translation>
    </message>
    <message>
        <source>Activity Window</source>
        <translation>Activiteitenvenster</translation>
    </message>
    <message>
        <source>E&amp;xtensions</source>
        <translation>E&amp;xtensies</translation>
    </message>
    <message>
        <source>Could not open the Windows Explorer Extension download page.</source>
        <translation>Kan de downloadpagina van de Windows Verkenner-extensie niet openen.</translation>
    </message>
    <message>
        <source>Could not open the Windows Explorer Extension settings.</source>
        <translation>Kan de instellingen van de Windows Verkenner-extensie niet openen.</translation>
    </message>
    <message>
        <source>Could not open the Windows Explorer Extension activity window.</source>
        <translation>Kan het activiteitenvenster van de Windows Verkenner-extensie niet openen.</translation>
    </message>
    <message>
        <source>File Explorer</source>
        <translation>Bestandsverkenner</translation>
    </message>
    <message>
        <source>Folder selected: %1</source>
        <translation>Map geselecteerd: %1</translation>
    </message>
    <message>
        <source>Install Compatibility Support</source>
        <translation>Compatibiliteitsondersteuning installeren</translation>
    </message>
    <message>
        <source>Detected a %1 folder.</source>
        <translation>Een %1-map gedetecteerd.</translation>
    </message>
    <message>
        <source>Install the &quot;%1&quot; plugin mode now to enable provider-specific compatibility mode for this folder.</source>
        <translation>Installeer nu de plug-inmodus “%1” om de providerspecifieke compatibiliteitsmodus voor deze map in te schakelen.</translation>
    </message>
    <message>
        <source>Detection source: %1</source>
        <translation>Detectiebron: %1</translation>
    </message>
    <message>
        <source>Install the %1 plugin mode</source>
        <translation>De plug-inmodus %1 installeren</translation>
    </message>
    <message>
        <source>Compatibility Support Installed</source>
        <translation>Compatibiliteitsondersteuning geïnstalleerd</translation>
    </message>
    <message>
        <source>Installed &quot;%1&quot;. The app will now switch to compatibility mode for detected cloud folders.</source>
        <translation>“%1” geïnstalleerd. De app schakelt nu over naar de compatibiliteitsmodus voor gedetecteerde cloudmappen.</translation>
    </message>
    <message>
        <source>Install failed</source>
        <translation>Installatie mislukt</translation>
    </message>
    <message>
        <source>Failed to install compatibility support.</source>
        <translation>Kan de compatibiliteitsondersteuning niet installeren.</translation>
    </message>
    <message>
        <source>Native Plugin Support Unavailable</source>
        <translation>Systeemeigen plug-inondersteuning niet beschikbaar</translation>
    </message>
    <message>
        <source>A %1 folder has been detected, but the &quot;%2&quot; plugin mode is not available on this build. The app will continue in local filesystem mode.</source>
        <translation>Er is een %1-map gedetecteerd, maar de plug-inmodus “%2” is niet beschikbaar in deze build. De app gaat verder in de modus voor het lokale bestandssysteem.</translation>
    </message>
    <message>
        <source>A %1 folder has been detected. Sorting on it is not currently supported in native mode via a plugin. The app will continue in local filesystem mode.</source>
        <translation>Er is een %1-map gedetecteerd. Sorteren hierin wordt momenteel niet ondersteund in de systeemeigen modus via een plug-in. De app gaat verder in de modus voor het lokale bestandssysteem.</translation>
    </message>
    <message>
        <source>Detected a supported cloud folder. The app switched to %1 compatibility mode.</source>
        <translation>Ondersteunde cloudmap gedetecteerd. De app is overgeschakeld naar de compatibiliteitsmodus van %1.</translation>
    </message>
    <message>
        <source>Detected a supported cloud folder using %1. The app switched to %2 compatibility mode.</source>
        <translation>Ondersteunde cloudmap gedetecteerd via %1. De app is overgeschakeld naar de compatibiliteitsmodus van %2.</translation>
    </message>
    <message>
        <source>Compatibility Mode Active</source>
        <translation>Compatibiliteitsmodus actief</translation>
    </message>
    <message>
        <source>Loaded backend: Custom API</source>
        <translation>Geladen backend: aangepaste API</translation>
    </message>
    <message>
        <source>Loaded backend: Gemini API</source>
        <translation>Geladen backend: Gemini-API</translation>
    </message>
    <message>
        <source>Loaded backend: OpenAI API</source>
        <translation>Geladen backend: OpenAI-API</translation>
    </message>
    <message>
        <source>Loaded backend: Remote API</source>
        <translation>Geladen backend: externe API</translation>
    </message>
    <message>
        <source>Checking local backend...</source>
        <translation>Lokale backend controleren...</translation>
    </message>
    <message>
        <source>Loaded GPU backend: %1 with %2</source>
        <translation>Geladen GPU-backend: %1 met %2</translation>
    </message>
    <message>
        <source>Plugin used: %1</source>
        <translation>Gebruikte plug-in: %1</translation>
    </message>
    <message>
        <source>Folder-structure guidance is active for the destination folder.</source>
        <translation>Mapstructuurbegeleiding is actief voor de doelmap.</translation>
    </message>
    <message>
        <source>destination folder</source>
        <translation>doelmap</translation>
    </message>
    <message>
        <source>%1: disabled</source>
        <translation>%1: uitgeschakeld</translation>
    </message>
    <message>
        <source>%1: available</source>
        <translation>%1: beschikbaar</translation>
    </message>
    <message>
        <source>This folder looks like a Johnny.Decimal archive.</source>
        <translation>Deze map lijkt op een Johnny.Decimal-archief.</translation>
    </message>
    <message>
        <source>The %1 looks like a Johnny.Decimal archive.</source>
        <translation>De %1 lijkt op een Johnny.Decimal-archief.</translation>
    </message>
    <message>
        <source>%1 is installed but disabled. Enable it to load its folder guidance.</source>
        <translation>%1 is geïnstalleerd maar uitgeschakeld. Schakel het in om de mapbegeleiding te laden.</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Inschakelen</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Negeren</translation>
    </message>
    <message>
        <source>Do not suggest</source>
        <translation>Niet meer voorstellen</translation>
    </message>
    <message>
        <source>%1 can add dedicated starter folders and routing guidance.</source>
        <translation>%1 kan speciale startmappen en sorteerbegeleiding toevoegen.</translation>
    </message>
    <message>
        <source>Install %1</source>
        <translation>%1 installeren</translation>
    </message>
    <message>
        <source>Read More</source>
        <translation>Meer informatie</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>Not interested</source>
        <translation>Niet geïnteresseerd</translation>
    </message>
    <message>
        <source>Plugin installed</source>
        <translation>Plug-in geïnstalleerd</translation>
    </message>
    <message>
        <source>%1 is installed. Run the analysis again to use the new folder guidance.</source>
        <translation>%1 is geïnstalleerd. Voer de analyse opnieuw uit om de nieuwe mapbegeleiding te gebruiken.</translation>
    </message>
    <message>
        <source>Plugin package unavailable</source>
        <translation>Plug-inpakket niet beschikbaar</translation>
    </message>
    <message>
        <source>The %1 plugin package is not available from the plugin catalog yet.</source>
        <translation>Het plug-inpakket %1 is nog niet beschikbaar in de plug-incatalogus.</translation>
    </message>
    <message>
        <source>Open the plugin page instead?</source>
        <translation>In plaats daarvan de plug-inpagina openen?</translation>
    </message>
    <message>
        <source>Open Plugin Page</source>
        <translation>Plug-inpagina openen</translation>
    </message>
    <message>
        <source>Plugin enabled</source>
        <translation>Plug-in ingeschakeld</translation>
    </message>
    <message>
        <source>%1 is enabled. Run the analysis again to use the folder guidance.</source>
        <translation>%1 is ingeschakeld. Voer de analyse opnieuw uit om de mapbegeleiding te gebruiken.</translation>
    </message>
    <message>
        <source>Enable failed</source>
        <translation>Inschakelen mislukt</translation>
    </message>
    <message>
        <source>Failed to enable %1.</source>
        <translation>Kan %1 niet inschakelen.</translation>
    </message>
    <message>
        <source>Recommended model for existing folders</source>
        <translation>Aanbevolen model voor bestaande mappen</translation>
    </message>
    <message>
        <source>Not all LLMs handle existing folder structures equally well. We recommend Qwen3.5 4B for the best results when choosing destination folders.

Gemma 1.1 7B and LLMs accessed through an API are also suitable options.

You can continue with your current model or change it in Select LLM.</source>
        <translation>Niet alle LLM&apos;s gaan even goed om met bestaande mapstructuren. Voor de beste resultaten bij het kiezen van doelmappen raden we Qwen3.5 4B aan.

Gemma 1.1 7B en LLM&apos;s die via een API worden gebruikt, zijn ook geschikte opties.

U kunt doorgaan met uw huidige model of het wijzigen via LLM selecteren.</translation>
    </message>
    <message>
        <source>The analysis cannot start because its lock file could not be created.</source>
        <translation>De analyse kan niet starten omdat het vergrendelingsbestand niet kon worden aangemaakt.</translation>
    </message>
    <message>
        <source>%1 more not restored: see the details.</source>
        <translation>Nog %1 niet hersteld: zie de details.</translation>
    </message>
    <message>
        <source>an undo</source>
        <translation>ongedaan maken</translation>
    </message>
    <message>
        <source>an analysis</source>
        <translation>analyse</translation>
    </message>
    <message>
        <source>the compatibility check</source>
        <translation>compatibiliteitstest</translation>
    </message>
    <message>
        <source>a folder structure translation</source>
        <translation>vertaling van de mapstructuur</translation>
    </message>
    <message>
        <source>a job without a window</source>
        <translation>taak zonder venster</translation>
    </message>
    <message>
        <source>held by %1, process %2</source>
        <translation>in gebruik door: %1, proces %2</translation>
    </message>
    <message>
        <source>held by %1</source>
        <translation>in gebruik door: %1</translation>
    </message>
    <message>
        <source>Categorization cache unavailable: %1</source>
        <translation>Categorisatiecache niet beschikbaar: %1</translation>
    </message>
    <message>
        <source>Categorization cache unavailable</source>
        <translation>Categorisatiecache niet beschikbaar</translation>
    </message>
    <message>
        <source>The categorization cache %1 cannot be used: %2

No analysis starts without it, so that no answer of the model is lost. Check the file and its folder (or move it away, and a new cache is made), then restart.</source>
        <translation>De categorisatiecache %1 kan niet worden gebruikt: %2

Zonder cache start geen analyse, zodat geen antwoord van het model verloren gaat. Controleer het bestand en de map ervan (of verplaats het, dan wordt een nieuwe cache gemaakt) en start daarna opnieuw.</translation>
    </message>
    <message>
        <source>The whitelist file %1 could not be read. It is left as it was, with a copy at %2; the built-in whitelists are used until you save a change to them.</source>
        <translation>Het bestand met witte lijsten %1 kon niet worden gelezen. Het blijft zoals het was, met een kopie in %2; de ingebouwde witte lijsten worden gebruikt tot u er een wijziging in opslaat.</translation>
    </message>
    <message>
        <source>Loaded backend: CPU</source>
        <translation>Geladen backend: CPU</translation>
    </message>
    <message>
        <source>Loaded backend: CPU with %1</source>
        <translation>Geladen backend: CPU met %1</translation>
    </message>
    <message>
        <source>Folder contents</source>
        <translation>Mapinhoud</translation>
    </message>
    <message>
        <source>Analysis results</source>
        <translation>Analyseresultaten</translation>
    </message>
    <message numerus="yes">
        <source>Restored %n file(s).</source>
        <translation>
            <numerusform>%n bestand hersteld.</numerusform>
            <numerusform>%n bestanden hersteld.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Skipped %n.</source>
        <translation>
            <numerusform>%n overgeslagen.</numerusform>
            <numerusform>%n overgeslagen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n listed file(s) had not been moved.</source>
        <translation>
            <numerusform>%n vermeld bestand was niet verplaatst.</numerusform>
            <numerusform>%n vermelde bestanden waren niet verplaatst.</numerusform>
        </translation>
    </message>
    <message>
        <source>Browse for the folder to sort</source>
        <translation>Bladeren: map om te sorteren</translation>
    </message>
    <message>
        <source>Browse for the destination folder</source>
        <translation>Bladeren: doelmap</translation>
    </message>
    <message>
        <source>Sorting mode</source>
        <translation>Sorteermodus</translation>
    </message>
    <message>
        <source>the review was closed during its apply: %1 of %2 rows were not reached</source>
        <translation>de beoordeling werd tijdens het toepassen gesloten: %1 van %2 rijen zijn niet bereikt</translation>
    </message>
    <message>
        <source>Applying changes…</source>
        <translation>Wijzigingen toepassen…</translation>
    </message>
    <message>
        <source>Undoing…</source>
        <translation>Ongedaan maken…</translation>
    </message>
    <message>
        <source>Moving the files back</source>
        <translation>Bestanden worden teruggezet</translation>
    </message>
    <message>
        <source>Updating the history and the cache</source>
        <translation>Geschiedenis en cache worden bijgewerkt</translation>
    </message>
    <message>
        <source>There was nothing left to undo: the files of the last run are already back in their places.</source>
        <translation>Er was niets meer ongedaan te maken: de bestanden van de laatste run staan al weer op hun plaats.</translation>
    </message>
</context>
<context>
    <name>MessageBoxIconAccessible</name>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Vraag</translation>
    </message>
</context>
<context>
    <name>PluginsDialog</name>
    <message>
        <source>Manage plugins</source>
        <translation>Plug-ins beheren</translation>
    </message>
    <message>
        <source>Folder structure plugins</source>
        <translation>Mapstructuur-plug-ins</translation>
    </message>
    <message>
        <source>Storage plugins</source>
        <translation>Opslag-plug-ins</translation>
    </message>
    <message>
        <source>Uninstall plugin</source>
        <translation>Plug-in verwijderen</translation>
    </message>
    <message>
        <source>Uninstall the plugin %1?</source>
        <translation>Plug-in %1 verwijderen?</translation>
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
        <translation>%1 totaal</translation>
    </message>
    <message>
        <source> (tokenize %1, eval %2, gen %3)</source>
        <translation> (tokeniseren %1, evalueren %2, genereren %3)</translation>
    </message>
    <message>
        <source>, image batches %1/%2</source>
        <translation>, afbeeldingsreeksen %1/%2</translation>
    </message>
    <message>
        <source>Local LLM (%1)</source>
        <translation>Lokaal LLM (%1)</translation>
    </message>
    <message>
        <source>Local LLM</source>
        <translation>Lokaal LLM</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Custom: %1</source>
        <translation>Eigen: %1</translation>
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
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>%1 (auto)</source>
        <translation>%1 (automatisch)</translation>
    </message>
    <message>
        <source>GPU via CUDA unavailable</source>
        <translation>GPU via CUDA niet beschikbaar</translation>
    </message>
    <message>
        <source>Vulkan unavailable</source>
        <translation>Vulkan niet beschikbaar</translation>
    </message>
    <message>
        <source>GPU via Vulkan unavailable</source>
        <translation>GPU via Vulkan niet beschikbaar</translation>
    </message>
    <message>
        <source>GPU via Metal unavailable</source>
        <translation>GPU via Metal niet beschikbaar</translation>
    </message>
    <message>
        <source>GPU init failed</source>
        <translation>GPU-initialisatie mislukt</translation>
    </message>
    <message>
        <source>GPU (target: %1)</source>
        <translation>GPU (doel: %1)</translation>
    </message>
    <message>
        <source>CPU (%1)</source>
        <translation>CPU (%1)</translation>
    </message>
    <message>
        <source>CPU threads detected: %1</source>
        <translation>Gevonden CPU-threads: %1</translation>
    </message>
    <message>
        <source>GPU backend override: %1</source>
        <translation>Opgegeven GPU-backend: %1</translation>
    </message>
    <message>
        <source>GPU memory allocation (Metal): %1 free / %2 total</source>
        <translation>GPU-geheugen (Metal): %1 vrij / %2 totaal</translation>
    </message>
    <message>
        <source>GPU memory allocation (Metal): unavailable</source>
        <translation>GPU-geheugen (Metal): niet beschikbaar</translation>
    </message>
    <message>
        <source>optimal</source>
        <translation>optimaal</translation>
    </message>
    <message>
        <source>acceptable</source>
        <translation>acceptabel</translation>
    </message>
    <message>
        <source>a bit long</source>
        <translation>wat lang</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultaat</translation>
    </message>
    <message>
        <source>Categorization speed: unavailable</source>
        <translation>Categorisatiesnelheid: niet beschikbaar</translation>
    </message>
    <message>
        <source>Document analysis speed: unavailable</source>
        <translation>Snelheid van documentanalyse: niet beschikbaar</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>mislukt</translation>
    </message>
    <message>
        <source>Categorization speed: %1</source>
        <translation>Categorisatiesnelheid: %1</translation>
    </message>
    <message>
        <source>Document analysis speed: %1</source>
        <translation>Snelheid van documentanalyse: %1</translation>
    </message>
    <message>
        <source>Image analysis speed: unavailable</source>
        <translation>Snelheid van beeldanalyse: niet beschikbaar</translation>
    </message>
    <message>
        <source>Image analysis speed: %1</source>
        <translation>Snelheid van beeldanalyse: %1</translation>
    </message>
    <message>
        <source>Recommended Local LLM choice: %1</source>
        <translation>Aanbevolen lokaal LLM: %1</translation>
    </message>
    <message>
        <source>For existing folder structures, we recommend Qwen3.5 4B. Gemma 1.1 7B and API models are alternatives. These speed tests do not measure folder-routing accuracy.</source>
        <translation>Voor bestaande mapstructuren raden we Qwen3.5 4B aan. Gemma 1.1 7B en API-modellen zijn alternatieven. Deze snelheidstests meten niet hoe nauwkeurig bestanden aan mappen worden toegewezen.</translation>
    </message>
    <message>
        <source>You can toggle LLMs in Settings -&gt; Select LLM</source>
        <translation>U wisselt van LLM via Instellingen -&gt; LLM selecteren</translation>
    </message>
    <message>
        <source>Local model: %1</source>
        <translation>Lokaal model: %1</translation>
    </message>
    <message>
        <source>    Measuring categorization (warm-up + %1 run(s))...</source>
        <translation>    Categorisatie wordt gemeten (opwarmen + %1 ronde(s))...</translation>
    </message>
    <message>
        <source>    Measuring document analysis (warm-up + %1 run(s))...</source>
        <translation>    Documentanalyse wordt gemeten (opwarmen + %1 ronde(s))...</translation>
    </message>
    <message>
        <source>done</source>
        <translation>klaar</translation>
    </message>
    <message>
        <source>    Warm-up: %1</source>
        <translation>    Opwarmen: %1</translation>
    </message>
    <message>
        <source>    Init: %1</source>
        <translation>    Initialisatie: %1</translation>
    </message>
    <message>
        <source>    Per-item (median of %1): %2</source>
        <translation>    Per item (mediaan van %1): %2</translation>
    </message>
    <message>
        <source>    Per-item runs: %1</source>
        <translation>    Rondes per item: %1</translation>
    </message>
    <message>
        <source>Details: %1</source>
        <translation>Details: %1</translation>
    </message>
    <message>
        <source>Backend used: %1</source>
        <translation>Gebruikte backend: %1</translation>
    </message>
    <message>
        <source>Categorization: %1</source>
        <translation>Categorisatie: %1</translation>
    </message>
    <message>
        <source>Document analysis: %1</source>
        <translation>Documentanalyse: %1</translation>
    </message>
    <message>
        <source>Model failed to load: %1</source>
        <translation>Model kon niet worden geladen: %1</translation>
    </message>
    <message>
        <source>What&apos;s new in version %1:</source>
        <translation>Nieuw in versie %1:</translation>
    </message>
    <message>
        <source>- %1</source>
        <translation>- %1</translation>
    </message>
    <message>
        <source>Required Update Available</source>
        <translation>Verplichte update beschikbaar</translation>
    </message>
    <message>
        <source>A new update is available. It is required because of major improvements.</source>
        <translation>Er is een nieuwe update beschikbaar. Deze is verplicht vanwege belangrijke verbeteringen.</translation>
    </message>
    <message>
        <source>Please update to continue. If you choose to quit, the application will close.</source>
        <translation>Werk bij om door te gaan. Als u afsluit, wordt de app gesloten.</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Nu bijwerken</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Optional Update Available</source>
        <translation>Optionele update beschikbaar</translation>
    </message>
    <message>
        <source>An optional update is available. Would you like to update now?</source>
        <translation>Er is een optionele update beschikbaar. Wilt u nu bijwerken?</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>Deze versie overslaan</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>No download target is available for this update.</source>
        <translation>Voor deze update is geen download beschikbaar.</translation>
    </message>
    <message>
        <source>The download page could not be opened. Open %1 in a browser to update.</source>
        <translation>De downloadpagina kon niet worden geopend. Open %1 in een browser om bij te werken.</translation>
    </message>
    <message>
        <source>Update Failed</source>
        <translation>Update mislukt</translation>
    </message>
    <message>
        <source>Update manually</source>
        <translation>Handmatig bijwerken</translation>
    </message>
    <message>
        <source>Downloading the update installer...</source>
        <translation>Het installatieprogramma van de update wordt gedownload...</translation>
    </message>
    <message>
        <source>Downloading Update</source>
        <translation>Update wordt gedownload</translation>
    </message>
    <message>
        <source>Visit the Website</source>
        <translation>Website bezoeken</translation>
    </message>
    <message>
        <source>The source code is available %1.</source>
        <translation>De broncode is %1 beschikbaar.</translation>
    </message>
    <message>
        <source>here</source>
        <translation>hier</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Over %1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Met dank aan</translation>
    </message>
    <message>
        <source>Quick Start Guide</source>
        <translation>Snelstartgids</translation>
    </message>
    <message>
        <source>About the AGPL License</source>
        <translation>Over de AGPL-licentie</translation>
    </message>
    <message>
        <source>%1 is free software: you can redistribute it and modify it under the terms of the GNU Affero General Public License, version 3.&lt;br&gt;&lt;br&gt;You can access the full source code at %2.&lt;br&gt;&lt;br&gt;A full copy of the license is provided with this application and available online at %3.</source>
        <translation>%1 is vrije software: u mag het verder verspreiden en wijzigen onder de voorwaarden van de GNU Affero General Public License, versie 3.&lt;br&gt;&lt;br&gt;De volledige broncode vindt u op %2.&lt;br&gt;&lt;br&gt;Een volledig exemplaar van de licentie wordt met deze app meegeleverd en staat online op %3.</translation>
    </message>
    <message>
        <source>Edit whitelist</source>
        <translation>Witte lijst bewerken</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Naam:</translation>
    </message>
    <message>
        <source>Main categories / top-level folders (comma separated):</source>
        <translation>Hoofdcategorieën / mappen op het hoogste niveau (gescheiden door komma&apos;s):</translation>
    </message>
    <message>
        <source>Global subcategories (optional; active when category-specific rows are empty):</source>
        <translation>Algemene subcategorieën (optioneel; gelden als de rijen per categorie leeg zijn):</translation>
    </message>
    <message>
        <source>Category-specific subcategories (optional; active when global subcategories are empty):</source>
        <translation>Subcategorieën per categorie (optioneel; gelden als de algemene subcategorieën leeg zijn):</translation>
    </message>
    <message>
        <source>This name cannot be used for a whitelist.</source>
        <translation>Deze naam kan niet voor een witte lijst worden gebruikt.</translation>
    </message>
    <message>
        <source>A whitelist named &quot;%1&quot; already exists.</source>
        <translation>Er bestaat al een witte lijst met de naam “%1”.</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Mislukt</translation>
    </message>
    <message>
        <source>Passed (%1)</source>
        <translation>Geslaagd (%1)</translation>
    </message>
    <message>
        <source>Test the selected model using the backend chosen above.</source>
        <translation>Test het gekozen model met de hierboven gekozen backend.</translation>
    </message>
    <message>
        <source>Compatibility Benchmark</source>
        <translation>Compatibiliteitstest</translation>
    </message>
    <message>
        <source>Backend</source>
        <translation>Backend</translation>
    </message>
    <message>
        <source>Automatic (try CPU if GPU fails)</source>
        <translation>Automatisch (CPU proberen als de GPU faalt)</translation>
    </message>
    <message>
        <source>All available backends</source>
        <translation>Alle beschikbare backends</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Categorization</source>
        <translation>Categorisatie</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documenten</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Afbeeldingen</translation>
    </message>
    <message>
        <source>Retry selected</source>
        <translation>Selectie opnieuw testen</translation>
    </message>
    <message>
        <source>Retry failed</source>
        <translation>Mislukte opnieuw testen</translation>
    </message>
    <message>
        <source>Try chosen backend</source>
        <translation>Gekozen backend testen</translation>
    </message>
    <message>
        <source>Run a quick performance check to estimate how image analysis, document analysis, and file categorization will perform on your system.</source>
        <translation>Voer een korte prestatiecontrole uit om in te schatten hoe snel beeldanalyse, documentanalyse en bestandscategorisatie op uw systeem werken.</translation>
    </message>
    <message>
        <source>Tests all downloaded local text and visual models, including custom GGUF models. API services and folder-routing accuracy are not benchmarked.</source>
        <translation>Test alle gedownloade lokale tekst- en beeldmodellen, ook eigen GGUF-modellen. API-diensten en de nauwkeurigheid van de maptoewijzing worden niet gemeten.</translation>
    </message>
    <message>
        <source>It is recommended to quit any CPU- and GPU-intensive applications before running this test.</source>
        <translation>Sluit voor deze test bij voorkeur alle apps die de CPU of GPU zwaar belasten.</translation>
    </message>
    <message>
        <source>Run benchmark</source>
        <translation>Test starten</translation>
    </message>
    <message>
        <source>Do not auto-show this dialog again</source>
        <translation>Dit venster niet meer automatisch tonen</translation>
    </message>
    <message>
        <source>Stop Benchmark</source>
        <translation>Test stoppen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>No previous results yet.</source>
        <translation>Nog geen eerdere resultaten.</translation>
    </message>
    <message>
        <source>Last run: %1</source>
        <translation>Laatste ronde: %1</translation>
    </message>
    <message>
        <source>Previous results:</source>
        <translation>Eerdere resultaten:</translation>
    </message>
    <message>
        <source>Last tested: %1</source>
        <translation>Laatst getest: %1</translation>
    </message>
    <message>
        <source>The analysis runtime is busy. Wait for the current analysis or compatibility check to finish, then try again.</source>
        <translation>De analyseruntime is bezet. Wacht tot de lopende analyse of compatibiliteitscontrole klaar is en probeer het dan opnieuw.</translation>
    </message>
    <message>
        <source>No usable local LLM files detected. Download a model or add a valid custom GGUF model to run the benchmark.</source>
        <translation>Geen bruikbare lokale LLM-bestanden gevonden. Download een model of voeg een geldig eigen GGUF-model toe om de test uit te voeren.</translation>
    </message>
    <message>
        <source>Could not start the compatibility check: %1</source>
        <translation>De compatibiliteitscontrole kon niet worden gestart: %1</translation>
    </message>
    <message>
        <source>[STOP] Benchmark will stop after the current step is processed.</source>
        <translation>[STOP] De test stopt na de huidige stap.</translation>
    </message>
    <message>
        <source>Starting system compatibility check...</source>
        <translation>Controle van de systeemcompatibiliteit wordt gestart...</translation>
    </message>
    <message>
        <source>Temporary directory setup failed; benchmark sample file creation may fail.</source>
        <translation>De tijdelijke map kon niet worden ingericht; het aanmaken van de voorbeeldbestanden voor de test kan mislukken.</translation>
    </message>
    <message>
        <source>Image analysis: %1</source>
        <translation>Beeldanalyse: %1</translation>
    </message>
    <message>
        <source>The selected model files changed or are no longer available. Run the benchmark again to discover current models.</source>
        <translation>De bestanden van het gekozen model zijn gewijzigd of niet meer beschikbaar. Voer de test opnieuw uit om de huidige modellen te vinden.</translation>
    </message>
    <message>
        <source>No matching model/backend pairs are available to test.</source>
        <translation>Er zijn geen passende combinaties van model en backend om te testen.</translation>
    </message>
    <message>
        <source>Testing %1 on %2</source>
        <translation>%1 wordt getest op %2</translation>
    </message>
    <message>
        <source>Model/backend check passed.</source>
        <translation>Controle van model en backend geslaagd.</translation>
    </message>
    <message>
        <source>Model/backend check failed: %1</source>
        <translation>Controle van model en backend mislukt: %1</translation>
    </message>
    <message>
        <source>The GPU attempt failed. Testing this model on CPU as a separate result.</source>
        <translation>De poging op de GPU is mislukt. Dit model wordt als apart resultaat op de CPU getest.</translation>
    </message>
    <message>
        <source>Benchmark stopped.</source>
        <translation>Test gestopt.</translation>
    </message>
    <message>
        <source>Benchmark failed: %1</source>
        <translation>Test mislukt: %1</translation>
    </message>
    <message>
        <source>Edit selected items</source>
        <translation>Geselecteerde items bewerken</translation>
    </message>
    <message>
        <source>Leave empty to keep existing</source>
        <translation>Leeg laten om de bestaande waarde te behouden</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categorie</translation>
    </message>
    <message>
        <source>Subcategory</source>
        <translation>Subcategorie</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Gestopt</translation>
    </message>
    <message>
        <source>Version %1 is available; this is version %2.</source>
        <translation>Versie %1 is beschikbaar; dit is versie %2.</translation>
    </message>
    <message>
        <source>What&apos;s new in version %1</source>
        <translation>Nieuw in versie %1</translation>
    </message>
    <message>
        <source>Copyright (C) 2024-2026 quennet. All rights reserved where not granted by the licence.</source>
        <translation>Copyright (C) 2024-2026 quennet. Alle rechten voorbehouden voor zover niet verleend door de licentie.</translation>
    </message>
    <message>
        <source>Made by the Tessary developers</source>
        <translation>Gemaakt door de ontwikkelaars van Tessary</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Versie: %1</translation>
    </message>
    <message>
        <source>None of the tested models passed both tests.</source>
        <translation>Geen van de geteste modellen slaagde voor beide tests.</translation>
    </message>
    <message>
        <source>GPU backends available: %1</source>
        <translation>Beschikbare GPU-backends: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>geen</translation>
    </message>
    <message>
        <source>Benchmark results</source>
        <translation>Testresultaten</translation>
    </message>
    <message>
        <source>%1 logo</source>
        <translation>Logo van %1</translation>
    </message>
    <message>
        <source>Not run</source>
        <translation>Niet uitgevoerd</translation>
    </message>
    <message>
        <source>The requested backend is not available in this application session.</source>
        <translation>De gevraagde backend is niet beschikbaar in deze sessie van de toepassing.</translation>
    </message>
    <message>
        <source>Stopped before this check finished.</source>
        <translation>Gestopt voordat deze controle klaar was.</translation>
    </message>
    <message>
        <source>Not run: the benchmark was stopped before this check.</source>
        <translation>Niet uitgevoerd: de benchmark werd vóór deze controle gestopt.</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Mislukt: %1</translation>
    </message>
</context>
<context>
    <name>ReviewHistoryDialog</name>
    <message>
        <source>Rename and Categorization History</source>
        <translation>Geschiedenis van hernoemingen en categorisaties</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>Zoeken:</translation>
    </message>
    <message>
        <source>Search filenames, categories, descriptions, or paths</source>
        <translation>Zoeken in bestandsnamen, categorieën, beschrijvingen of paden</translation>
    </message>
    <message>
        <source>Search review history</source>
        <translation>Controlegeschiedenis doorzoeken</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Bewerking</translation>
    </message>
    <message>
        <source>Original filename</source>
        <translation>Oorspronkelijke bestandsnaam</translation>
    </message>
    <message>
        <source>New filename</source>
        <translation>Nieuwe bestandsnaam</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categorie</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschrijving</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Original path</source>
        <translation>Oorspronkelijk pad</translation>
    </message>
    <message>
        <source>New path</source>
        <translation>Nieuw pad</translation>
    </message>
    <message>
        <source>Undo selected</source>
        <translation>Selectie ongedaan maken</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Undone</source>
        <translation>Ongedaan gemaakt</translation>
    </message>
    <message>
        <source>Applied</source>
        <translation>Toegepast</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Hernoemen</translation>
    </message>
    <message>
        <source>Rename and categorize</source>
        <translation>Hernoemen en categoriseren</translation>
    </message>
    <message>
        <source>Categorize</source>
        <translation>Categoriseren</translation>
    </message>
    <message>
        <source>Missing destination: %1</source>
        <translation>Bestemming ontbreekt: %1</translation>
    </message>
    <message>
        <source>Original path already exists: %1</source>
        <translation>Oorspronkelijk pad bestaat al: %1</translation>
    </message>
    <message>
        <source>Size mismatch: %1</source>
        <translation>Grootte komt niet overeen: %1</translation>
    </message>
    <message>
        <source>Revision mismatch: %1</source>
        <translation>Revisie komt niet overeen: %1</translation>
    </message>
    <message>
        <source>Timestamp mismatch: %1</source>
        <translation>Tijdstempel komt niet overeen: %1</translation>
    </message>
    <message>
        <source>Identity mismatch: %1</source>
        <translation>Identiteit komt niet overeen: %1</translation>
    </message>
    <message>
        <source>No history items selected</source>
        <translation>Geen geschiedenisitems geselecteerd</translation>
    </message>
    <message>
        <source>Select one or more history rows to undo.</source>
        <translation>Selecteer een of meer geschiedenisrijen om ongedaan te maken.</translation>
    </message>
    <message>
        <source>Undo selected history</source>
        <translation>Geselecteerde geschiedenis ongedaan maken</translation>
    </message>
    <message>
        <source>Undo the selected history item?</source>
        <translation>Het geselecteerde geschiedenisitem ongedaan maken?</translation>
    </message>
    <message>
        <source>Undo %1 selected history items?</source>
        <translation>%1 geselecteerde geschiedenisitems ongedaan maken?</translation>
    </message>
    <message>
        <source>Missing history row: %1</source>
        <translation>Geschiedenisrij ontbreekt: %1</translation>
    </message>
    <message>
        <source>Already undone: %1</source>
        <translation>Al ongedaan gemaakt: %1</translation>
    </message>
    <message>
        <source>Missing storage provider: %1</source>
        <translation>Opslagprovider ontbreekt: %1</translation>
    </message>
    <message>
        <source>Restored but could not update history row %1: %2</source>
        <translation>Hersteld, maar geschiedenisrij %1 kon niet worden bijgewerkt: %2</translation>
    </message>
    <message>
        <source>Undo complete</source>
        <translation>Ongedaan maken voltooid</translation>
    </message>
    <message numerus="yes">
        <source>Restored %n item(s).</source>
        <translation>
            <numerusform>%n item hersteld.</numerusform>
            <numerusform>%n items hersteld.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Skipped %n.</source>
        <translation>
            <numerusform>%n overgeslagen.</numerusform>
            <numerusform>%n overgeslagen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ShownReasonText</name>
    <message>
        <source>The model&apos;s answer is not valid UTF-8 text.</source>
        <translation>Het antwoord van het model is geen geldige UTF-8-tekst.</translation>
    </message>
    <message>
        <source>The model&apos;s answer is malformed JSON or markup (cut short or broken).</source>
        <translation>Het antwoord van het model is ongeldige JSON of opmaak (afgebroken of beschadigd).</translation>
    </message>
    <message>
        <source>The model found no suitable permitted category.</source>
        <translation>Het model vond geen geschikte toegestane categorie.</translation>
    </message>
    <message>
        <source>The model&apos;s answer has a label with nothing visible in it.</source>
        <translation>Het antwoord van het model bevat een label zonder zichtbare tekens.</translation>
    </message>
    <message>
        <source>The model found no suitable category.</source>
        <translation>Het model vond geen geschikte categorie.</translation>
    </message>
    <message>
        <source>The model&apos;s answer &apos;%1 : %2&apos; lies outside the active whitelist.</source>
        <translation>Het antwoord van het model ‘%1 : %2’ valt buiten de actieve witte lijst.</translation>
    </message>
    <message>
        <source>The model&apos;s answer is not a valid category: %1.</source>
        <translation>Het antwoord van het model is geen geldige categorie: %1.</translation>
    </message>
    <message>
        <source>The model could not categorize this entry: %1</source>
        <translation>Het model kon dit item niet categoriseren: %1</translation>
    </message>
    <message>
        <source>The model was not asked: the remote service&apos;s settings or key are missing.</source>
        <translation>Het model is niet gevraagd: de instellingen of de sleutel van de externe dienst ontbreken.</translation>
    </message>
    <message>
        <source>The model was not asked: the run was stopped.</source>
        <translation>Het model is niet gevraagd: de run is gestopt.</translation>
    </message>
    <message>
        <source>Failed to create LLM client.</source>
        <translation>De LLM-client kon niet worden gemaakt.</translation>
    </message>
    <message>
        <source>Category or subcategory is empty</source>
        <translation>Categorie of subcategorie is leeg</translation>
    </message>
    <message>
        <source>Category or subcategory exceeds max length</source>
        <translation>Categorie of subcategorie is langer dan toegestaan</translation>
    </message>
    <message>
        <source>Category or subcategory contains disallowed characters</source>
        <translation>Categorie of subcategorie bevat niet-toegestane tekens</translation>
    </message>
    <message>
        <source>Category or subcategory looks like a file extension</source>
        <translation>Categorie of subcategorie lijkt op een bestandsextensie</translation>
    </message>
    <message>
        <source>Category or subcategory is a reserved name</source>
        <translation>Categorie of subcategorie is een gereserveerde naam</translation>
    </message>
    <message>
        <source>Category or subcategory has leading/trailing space or dot</source>
        <translation>Categorie of subcategorie begint of eindigt met een spatie of punt</translation>
    </message>
    <message>
        <source>Category and subcategory are identical</source>
        <translation>Categorie en subcategorie zijn gelijk</translation>
    </message>
    <message>
        <source>The starter structure contains an invalid folder path.</source>
        <translation>De startstructuur bevat een ongeldig mappad.</translation>
    </message>
    <message>
        <source>The model did not return the requested folder-name translations. Try again.</source>
        <translation>Het model gaf de gevraagde vertalingen van mapnamen niet. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>The model returned an incomplete folder-name translation. Try again.</source>
        <translation>Het model gaf een onvolledige vertaling van mapnamen. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>A folder-name translation is missing. Try again.</source>
        <translation>Een vertaling van een mapnaam ontbreekt. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Two folders received the same translated name. Try translating again.</source>
        <translation>Twee mappen kregen dezelfde vertaalde naam. Vertaal opnieuw.</translation>
    </message>
    <message>
        <source>The translated folder path is invalid. Try translating again.</source>
        <translation>Het vertaalde mappad is ongeldig. Vertaal opnieuw.</translation>
    </message>
    <message>
        <source>Folder-name translation failed.</source>
        <translation>Het vertalen van de mapnamen is mislukt.</translation>
    </message>
    <message>
        <source>Select an LLM in Settings &gt; Select LLM to translate folder names.</source>
        <translation>Kies een LLM in Instellingen &gt; LLM selecteren om mapnamen te vertalen.</translation>
    </message>
    <message>
        <source>Another analysis or compatibility check is running. Try again when it finishes.</source>
        <translation>Er loopt een andere analyse of compatibiliteitstest. Probeer het opnieuw als die klaar is.</translation>
    </message>
    <message>
        <source>Could not load the selected LLM for folder-name translation.</source>
        <translation>Het geselecteerde LLM voor het vertalen van mapnamen kon niet worden geladen.</translation>
    </message>
    <message>
        <source>Waiting for review approval.</source>
        <translation>Wacht op goedkeuring van de beoordeling.</translation>
    </message>
    <message>
        <source>Not applied: the job was stopped.</source>
        <translation>Niet toegepast: de taak werd gestopt.</translation>
    </message>
    <message>
        <source>Could not save the undo plan.</source>
        <translation>Het plan voor ongedaan maken kon niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>No absolute destination folder is set.</source>
        <translation>Er is geen absolute doelmap ingesteld.</translation>
    </message>
    <message>
        <source>No undo folder is set.</source>
        <translation>Er is geen map voor ongedaan maken ingesteld.</translation>
    </message>
    <message>
        <source>Filename is invalid.</source>
        <translation>De bestandsnaam is ongeldig.</translation>
    </message>
    <message>
        <source>Filename contains disallowed characters.</source>
        <translation>De bestandsnaam bevat niet-toegestane tekens.</translation>
    </message>
    <message>
        <source>Filename has leading/trailing space or dot.</source>
        <translation>De bestandsnaam begint of eindigt met een spatie of punt.</translation>
    </message>
    <message>
        <source>Filename is a reserved name.</source>
        <translation>De bestandsnaam is een gereserveerde naam.</translation>
    </message>
    <message>
        <source>Category or subcategory exceeds max length.</source>
        <translation>Categorie of subcategorie is langer dan toegestaan.</translation>
    </message>
    <message>
        <source>Category or subcategory contains disallowed characters.</source>
        <translation>Categorie of subcategorie bevat niet-toegestane tekens.</translation>
    </message>
    <message>
        <source>Category or subcategory looks like a file extension.</source>
        <translation>Categorie of subcategorie lijkt op een bestandsextensie.</translation>
    </message>
    <message>
        <source>Category or subcategory is a reserved name.</source>
        <translation>Categorie of subcategorie is een gereserveerde naam.</translation>
    </message>
    <message>
        <source>Category or subcategory has leading/trailing space or dot.</source>
        <translation>Categorie of subcategorie begint of eindigt met een spatie of punt.</translation>
    </message>
    <message>
        <source>Category and subcategory are identical.</source>
        <translation>Categorie en subcategorie zijn gelijk.</translation>
    </message>
    <message>
        <source>Rename-only entry skipped by categorization operation.</source>
        <translation>Item alleen voor hernoemen, overgeslagen door het categoriseren.</translation>
    </message>
    <message>
        <source>No rename suggested.</source>
        <translation>Geen nieuwe naam voorgesteld.</translation>
    </message>
    <message>
        <source>No rename needed.</source>
        <translation>Hernoemen is niet nodig.</translation>
    </message>
    <message>
        <source>Rename failed.</source>
        <translation>Hernoemen mislukt.</translation>
    </message>
    <message>
        <source>Target folder does not exist.</source>
        <translation>De doelmap bestaat niet.</translation>
    </message>
    <message>
        <source>Could not create target folder.</source>
        <translation>De doelmap kon niet worden gemaakt.</translation>
    </message>
    <message>
        <source>Move failed.</source>
        <translation>Verplaatsen mislukt.</translation>
    </message>
    <message>
        <source>Category is missing.</source>
        <translation>De categorie ontbreekt.</translation>
    </message>
    <message>
        <source>Another entry names the same file.</source>
        <translation>Een ander item noemt hetzelfde bestand.</translation>
    </message>
    <message>
        <source>Entry folder is not an absolute path.</source>
        <translation>De map van het item is geen absoluut pad.</translation>
    </message>
    <message>
        <source>Entry file name is not a single path component.</source>
        <translation>De bestandsnaam van het item is geen enkel paddeel.</translation>
    </message>
    <message>
        <source>Entry lies outside the reviewed paths.</source>
        <translation>Het item ligt buiten de beoordeelde paden.</translation>
    </message>
    <message>
        <source>Entry changed after review: it was a folder and is now a file.</source>
        <translation>Item gewijzigd na de beoordeling: het was een map en is nu een bestand.</translation>
    </message>
    <message>
        <source>Entry changed after review: it was a file and is now a folder.</source>
        <translation>Item gewijzigd na de beoordeling: het was een bestand en is nu een map.</translation>
    </message>
    <message>
        <source>Entry changed after review: its size was %1 bytes and is now %2 bytes.</source>
        <translation>Item gewijzigd na de beoordeling: de grootte was %1 bytes en is nu %2 bytes.</translation>
    </message>
    <message>
        <source>Entry changed after review: it was modified after the review.</source>
        <translation>Item gewijzigd na de beoordeling: het is na de beoordeling bewerkt.</translation>
    </message>
    <message>
        <source>The destination folder cannot be made: &apos;%1&apos; is a file.</source>
        <translation>De doelmap kan niet worden gemaakt: &apos;%1&apos; is een bestand.</translation>
    </message>
    <message>
        <source>Destination folder leads outside the chosen folder through &apos;%1&apos;.</source>
        <translation>De doelmap leidt via &apos;%1&apos; buiten de gekozen map.</translation>
    </message>
    <message>
        <source>Target folder must be relative.</source>
        <translation>De doelmap moet relatief zijn.</translation>
    </message>
    <message>
        <source>Target folder is empty.</source>
        <translation>De doelmap is leeg.</translation>
    </message>
    <message>
        <source>Target folder path is too long.</source>
        <translation>Het pad van de doelmap is te lang.</translation>
    </message>
    <message>
        <source>Target folder contains an invalid path segment.</source>
        <translation>De doelmap bevat een ongeldig paddeel.</translation>
    </message>
    <message>
        <source>Target folder segment is too long.</source>
        <translation>Een deel van de doelmap is te lang.</translation>
    </message>
    <message>
        <source>Target folder contains disallowed characters.</source>
        <translation>De doelmap bevat niet-toegestane tekens.</translation>
    </message>
    <message>
        <source>Target folder segment has leading/trailing space or dot.</source>
        <translation>Een deel van de doelmap begint of eindigt met een spatie of punt.</translation>
    </message>
    <message>
        <source>Target folder segment is a reserved name.</source>
        <translation>Een deel van de doelmap is een gereserveerde naam.</translation>
    </message>
    <message>
        <source>Target folder lies outside the destination folder.</source>
        <translation>De doelmap ligt buiten de gekozen map.</translation>
    </message>
    <message>
        <source>Invalid category/subcategory: %1</source>
        <translation>Ongeldige categorie/subcategorie: %1</translation>
    </message>
    <message>
        <source>Invalid folder: %1</source>
        <translation>Ongeldige map: %1</translation>
    </message>
    <message>
        <source>Invalid file name: %1</source>
        <translation>Ongeldige bestandsnaam: %1</translation>
    </message>
    <message>
        <source>Invalid destination file name: %1</source>
        <translation>Ongeldige doelbestandsnaam: %1</translation>
    </message>
    <message>
        <source>Source folder is empty</source>
        <translation>De bronmap is leeg</translation>
    </message>
    <message>
        <source>Source folder is not an absolute path</source>
        <translation>De bronmap is geen absoluut pad</translation>
    </message>
    <message>
        <source>Destination folder is not an absolute path</source>
        <translation>De doelmap is geen absoluut pad</translation>
    </message>
    <message>
        <source>File name is empty</source>
        <translation>De bestandsnaam is leeg</translation>
    </message>
    <message>
        <source>File name is . or ..</source>
        <translation>De bestandsnaam is . of ..</translation>
    </message>
    <message>
        <source>File name contains a path separator</source>
        <translation>De bestandsnaam bevat een padscheidingsteken</translation>
    </message>
    <message>
        <source>No target folder was chosen in &apos;%1&apos;: the folder request failed: %2</source>
        <translation>Er is geen doelmap gekozen in &apos;%1&apos;: de mapaanvraag is mislukt: %2</translation>
    </message>
    <message>
        <source>No target folder could be chosen: the destination &apos;%1&apos; has no folders to sort into and new folders are not allowed (sorting mode: existing folder tree).</source>
        <translation>Er kon geen doelmap worden gekozen: de bestemming &apos;%1&apos; heeft geen mappen om in te sorteren en nieuwe mappen zijn niet toegestaan (sorteermodus: bestaande mappenstructuur).</translation>
    </message>
    <message>
        <source>No existing folder of &apos;%1&apos; suits this entry and new folders are not allowed.</source>
        <translation>Geen bestaande map van &apos;%1&apos; past bij dit item en nieuwe mappen zijn niet toegestaan.</translation>
    </message>
    <message>
        <source>No valid target folder could be chosen in &apos;%1&apos;.</source>
        <translation>Er kon geen geldige doelmap worden gekozen in &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>No target folder was chosen in &apos;%1&apos;: the model&apos;s folder answer could not be read.</source>
        <translation>Er is geen doelmap gekozen in &apos;%1&apos;: het antwoord van het model over de map kon niet worden gelezen.</translation>
    </message>
    <message>
        <source>The local model did not answer any of the first requests in time. %1</source>
        <translation>Het lokale model heeft op geen van de eerste verzoeken op tijd geantwoord. %1</translation>
    </message>
    <message>
        <source>Invalid rename: %1</source>
        <translation>Ongeldige hernoeming: %1</translation>
    </message>
    <message>
        <source>Validation failed: %1</source>
        <translation>Controle mislukt: %1</translation>
    </message>
    <message>
        <source>Invalid target folder: %1</source>
        <translation>Ongeldige doelmap: %1</translation>
    </message>
    <message>
        <source>Target folder does not exist</source>
        <translation>De doelmap bestaat niet</translation>
    </message>
    <message>
        <source>Filename is empty</source>
        <translation>De bestandsnaam is leeg</translation>
    </message>
    <message>
        <source>Filename is invalid</source>
        <translation>De bestandsnaam is ongeldig</translation>
    </message>
    <message>
        <source>Filename contains disallowed characters</source>
        <translation>De bestandsnaam bevat niet-toegestane tekens</translation>
    </message>
    <message>
        <source>Filename has leading/trailing space or dot</source>
        <translation>De bestandsnaam begint of eindigt met een spatie of punt</translation>
    </message>
    <message>
        <source>Filename is a reserved name</source>
        <translation>De bestandsnaam is een gereserveerde naam</translation>
    </message>
    <message>
        <source>Invalid model or row</source>
        <translation>Ongeldig model of ongeldige rij</translation>
    </message>
    <message>
        <source>Base dir empty</source>
        <translation>Basismap is leeg</translation>
    </message>
    <message>
        <source>Missing file/category item</source>
        <translation>Bestands- of categorie-item ontbreekt</translation>
    </message>
    <message>
        <source>Missing row metadata</source>
        <translation>Rijgegevens ontbreken</translation>
    </message>
    <message>
        <source>Missing target folder item</source>
        <translation>Doelmap-item ontbreekt</translation>
    </message>
    <message>
        <source>Exception building preview record</source>
        <translation>Fout bij het maken van de voorbeeldregel</translation>
    </message>
    <message>
        <source>Entry changed after review: it is another file than the one reviewed.</source>
        <translation>Item gewijzigd na de beoordeling: het is een ander bestand dan het beoordeelde.</translation>
    </message>
    <message>
        <source>Entry changed after review: its folder now leads outside the chosen folder.</source>
        <translation>Item gewijzigd na de beoordeling: de map ervan leidt nu buiten de gekozen map.</translation>
    </message>
    <message>
        <source>Not analysed or moved: its path is longer than the system allows (%1 bytes, at most %2).</source>
        <translation>Niet geanalyseerd of verplaatst: het pad is langer dan het systeem toestaat (%1 bytes, hoogstens %2).</translation>
    </message>
    <message>
        <source>Source path is missing.</source>
        <translation>Het bronpad ontbreekt.</translation>
    </message>
    <message>
        <source>Destination path already exists.</source>
        <translation>Het doelpad bestaat al.</translation>
    </message>
    <message>
        <source>Destination path is missing.</source>
        <translation>Het doelpad ontbreekt.</translation>
    </message>
    <message>
        <source>Source path already exists.</source>
        <translation>Het bronpad bestaat al.</translation>
    </message>
    <message>
        <source>Not moved: a link that would no longer reach its target.</source>
        <translation>Niet verplaatst: een koppeling die haar doel niet meer zou bereiken.</translation>
    </message>
    <message>
        <source>Not moved: the file is in use by another program (it may still be being written).</source>
        <translation>Niet verplaatst: het bestand is in gebruik door een ander programma (het wordt misschien nog geschreven).</translation>
    </message>
    <message>
        <source>Not moved: a partial download or a lock file of another program.</source>
        <translation>Niet verplaatst: een onvolledige download of een vergrendelingsbestand van een ander programma.</translation>
    </message>
    <message>
        <source>Not taken back: the entry there is not the one that was moved.</source>
        <translation>Niet teruggezet: het item daar is niet het item dat is verplaatst.</translation>
    </message>
    <message>
        <source>Not taken back: &apos;%1&apos; is no longer the folder the entry was moved into.</source>
        <translation>Niet teruggezet: &apos;%1&apos; is niet meer de map waarnaar het item is verplaatst.</translation>
    </message>
    <message>
        <source>Not taken back: &apos;%1&apos; is no longer the folder the entry came from.</source>
        <translation>Niet teruggezet: &apos;%1&apos; is niet meer de map waar het item vandaan kwam.</translation>
    </message>
    <message>
        <source>Nothing was moved: &apos;%1&apos; is no longer the folder that was reviewed (it was replaced, or swapped for a link, since).</source>
        <translation>Er is niets verplaatst: &apos;%1&apos; is niet meer de map die is beoordeeld (hij is sindsdien vervangen of verwisseld voor een koppeling).</translation>
    </message>
    <message>
        <source>Copy completed, but failed to remove source &apos;%1&apos;: %2. Complete copy retained at &apos;%3&apos;.</source>
        <translation>Kopiëren voltooid, maar de bron &apos;%1&apos; kon niet worden verwijderd: %2. De volledige kopie blijft in &apos;%3&apos;.</translation>
    </message>
    <message>
        <source>Copy completed, but the source changed while it was being copied, so it was kept at &apos;%1&apos;. The copy at &apos;%2&apos; may lack the latest changes.</source>
        <translation>Kopiëren voltooid, maar de bron veranderde tijdens het kopiëren en is daarom bewaard in &apos;%1&apos;. De kopie in &apos;%2&apos; mist misschien de laatste wijzigingen.</translation>
    </message>
    <message>
        <source>Copy completed, but entries of the source changed or appeared while it was being moved, so they were kept at &apos;%1&apos;. The copy at &apos;%2&apos; may lack them.</source>
        <translation>Kopiëren voltooid, maar items van de bron veranderden of verschenen tijdens het verplaatsen en zijn daarom bewaard in &apos;%1&apos;. De kopie in &apos;%2&apos; mist ze misschien.</translation>
    </message>
    <message>
        <source>Not moved: the new name is longer than the system allows (%1 bytes, at most %2).</source>
        <translation>Niet verplaatst: de nieuwe naam is langer dan het systeem toestaat (%1 bytes, hoogstens %2).</translation>
    </message>
    <message>
        <source>Not moved: the destination path is longer than the system allows (%1 bytes, at most %2).</source>
        <translation>Niet verplaatst: het doelpad is langer dan het systeem toestaat (%1 bytes, hoogstens %2).</translation>
    </message>
</context>
<context>
    <name>SortingRulesDialog</name>
    <message>
        <source>Could not save settings to &apos;%1&apos;.</source>
        <translation>De instellingen konden niet worden opgeslagen in &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Sorting Rules</source>
        <translation>Sorteerregels</translation>
    </message>
    <message>
        <source>Maximum filename words</source>
        <translation>Maximaal aantal woorden in bestandsnaam</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Afbeeldingen</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documenten</translation>
    </message>
    <message>
        <source>%1 words</source>
        <translation>%1 woorden</translation>
    </message>
    <message>
        <source>Set the maximum number of descriptive words in suggested picture filenames (3 to 6). Added dates and other details may make the full name longer.</source>
        <translation>Stel in hoeveel beschrijvende woorden voorgestelde bestandsnamen van afbeeldingen maximaal hebben (3 tot 6). Toegevoegde datums en andere gegevens kunnen de volledige naam langer maken.</translation>
    </message>
    <message>
        <source>Set the maximum number of descriptive words in suggested document filenames (3 to 6). Added dates and other details may make the full name longer.</source>
        <translation>Stel in hoeveel beschrijvende woorden voorgestelde bestandsnamen van documenten maximaal hebben (3 tot 6). Toegevoegde datums en andere gegevens kunnen de volledige naam langer maken.</translation>
    </message>
    <message>
        <source>Image filename word limit</source>
        <translation>Woordlimiet voor bestandsnamen van afbeeldingen</translation>
    </message>
    <message>
        <source>Document filename word limit</source>
        <translation>Woordlimiet voor bestandsnamen van documenten</translation>
    </message>
</context>
<context>
    <name>StoragePluginDialog</name>
    <message>
        <source>Manage Storage Plugins</source>
        <translation>Opslag-plug-ins beheren</translation>
    </message>
    <message>
        <source>Install optional storage plugins to enable compatibility support for cloud-backed folders.</source>
        <translation>Installeer optionele opslag-plug-ins om ondersteuning voor cloudmappen in te schakelen.</translation>
    </message>
    <message>
        <source>Plugin</source>
        <translation>Plug-in</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Actie</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installeren</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source> (Installed)</source>
        <translation> (geïnstalleerd)</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Bijwerken</translation>
    </message>
    <message>
        <source>Unknown plugin.</source>
        <translation>Onbekende plug-in.</translation>
    </message>
    <message>
        <source>A newer or refreshed package can be installed from the configured plugin source.</source>
        <translation>Een nieuwer of vernieuwd pakket kan worden geïnstalleerd uit de ingestelde plug-inbron.</translation>
    </message>
    <message>
        <source>This plugin entry point is not supported by this version of the app.</source>
        <translation>Dit startpunt van de plug-in wordt door deze versie van de app niet ondersteund.</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>Controleren op updates mislukt</translation>
    </message>
    <message>
        <source>Failed to check for storage plugin updates.</source>
        <translation>Het controleren op updates van opslag-plug-ins is mislukt.</translation>
    </message>
    <message>
        <source>Install failed</source>
        <translation>Installatie mislukt</translation>
    </message>
    <message>
        <source>Failed to install plugin.</source>
        <translation>De plug-in kon niet worden geïnstalleerd.</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Bijwerken mislukt</translation>
    </message>
    <message>
        <source>Failed to update plugin.</source>
        <translation>De plug-in kon niet worden bijgewerkt.</translation>
    </message>
    <message>
        <source>Uninstall failed</source>
        <translation>Verwijderen mislukt</translation>
    </message>
    <message>
        <source>Failed to uninstall plugin.</source>
        <translation>De plug-in kon niet worden verwijderd.</translation>
    </message>
    <message>
        <source>Install Storage Plugin</source>
        <translation>Opslag-plug-in installeren</translation>
    </message>
    <message>
        <source>Tessary plugins (*.tsryplugin *.zip);;All files (*)</source>
        <translation>Tessary-plug-ins (*.tsryplugin *.zip);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Failed to install plugin archive.</source>
        <translation>Het plug-inarchief kon niet worden geïnstalleerd.</translation>
    </message>
    <message>
        <source>Not supported</source>
        <translation>Niet ondersteund</translation>
    </message>
    <message>
        <source>Uninstall removes it</source>
        <translation>Verwijderen haalt hem weg</translation>
    </message>
    <message>
        <source>Install adds it</source>
        <translation>Installeren voegt hem toe</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Controleren op updates</translation>
    </message>
    <message>
        <source>Install from File...</source>
        <translation>Installeren uit bestand...</translation>
    </message>
    <message>
        <source>Install from File... with its signed package</source>
        <translation>Installeren uit bestand... met het ondertekende pakket</translation>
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
        <translation>Albanees</translation>
    </message>
    <message>
        <source>Amharic</source>
        <translation>Amhaars</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabisch</translation>
    </message>
    <message>
        <source>Armenian</source>
        <translation>Armeens</translation>
    </message>
    <message>
        <source>Assamese</source>
        <translation>Assamees</translation>
    </message>
    <message>
        <source>Azerbaijani</source>
        <translation>Azerbeidzjaans</translation>
    </message>
    <message>
        <source>Basque</source>
        <translation>Baskisch</translation>
    </message>
    <message>
        <source>Belarusian</source>
        <translation>Wit-Russisch</translation>
    </message>
    <message>
        <source>Bengali</source>
        <translation>Bengaals</translation>
    </message>
    <message>
        <source>Bhojpuri</source>
        <translation>Bhojpuri</translation>
    </message>
    <message>
        <source>Bosnian</source>
        <translation>Bosnisch</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>Bulgaars</translation>
    </message>
    <message>
        <source>Burmese</source>
        <translation>Birmaans</translation>
    </message>
    <message>
        <source>Catalan</source>
        <translation>Catalaans</translation>
    </message>
    <message>
        <source>Corsican</source>
        <translation>Corsicaans</translation>
    </message>
    <message>
        <source>Croatian</source>
        <translation>Kroatisch</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Tsjechisch</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Deens</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Nederlands</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Engels</translation>
    </message>
    <message>
        <source>Esperanto</source>
        <translation>Esperanto</translation>
    </message>
    <message>
        <source>Estonian</source>
        <translation>Estisch</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Fins</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Frans</translation>
    </message>
    <message>
        <source>Frisian</source>
        <translation>Fries</translation>
    </message>
    <message>
        <source>Galician</source>
        <translation>Galicisch</translation>
    </message>
    <message>
        <source>Georgian</source>
        <translation>Georgisch</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Duits</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Grieks</translation>
    </message>
    <message>
        <source>Gujarati</source>
        <translation>Gujarati</translation>
    </message>
    <message>
        <source>Haitian Creole</source>
        <translation>Haïtiaans Creools</translation>
    </message>
    <message>
        <source>Hausa</source>
        <translation>Hausa</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hebreeuws</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>Hindi</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Hongaars</translation>
    </message>
    <message>
        <source>Icelandic</source>
        <translation>IJslands</translation>
    </message>
    <message>
        <source>Igbo</source>
        <translation>Igbo</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>Indonesisch</translation>
    </message>
    <message>
        <source>Irish</source>
        <translation>Iers</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiaans</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japans</translation>
    </message>
    <message>
        <source>Javanese</source>
        <translation>Javaans</translation>
    </message>
    <message>
        <source>Kannada</source>
        <translation>Kannada</translation>
    </message>
    <message>
        <source>Kazakh</source>
        <translation>Kazachs</translation>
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
        <translation>Koreaans</translation>
    </message>
    <message>
        <source>Kurdish</source>
        <translation>Koerdisch</translation>
    </message>
    <message>
        <source>Kyrgyz</source>
        <translation>Kirgizisch</translation>
    </message>
    <message>
        <source>Lao</source>
        <translation>Laotiaans</translation>
    </message>
    <message>
        <source>Latvian</source>
        <translation>Lets</translation>
    </message>
    <message>
        <source>Lithuanian</source>
        <translation>Litouws</translation>
    </message>
    <message>
        <source>Luxembourgish</source>
        <translation>Luxemburgs</translation>
    </message>
    <message>
        <source>Macedonian</source>
        <translation>Macedonisch</translation>
    </message>
    <message>
        <source>Malay</source>
        <translation>Maleis</translation>
    </message>
    <message>
        <source>Malayalam</source>
        <translation>Malayalam</translation>
    </message>
    <message>
        <source>Maltese</source>
        <translation>Maltees</translation>
    </message>
    <message>
        <source>Marathi</source>
        <translation>Marathi</translation>
    </message>
    <message>
        <source>Mongolian</source>
        <translation>Mongools</translation>
    </message>
    <message>
        <source>Nepali</source>
        <translation>Nepalees</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Noors</translation>
    </message>
    <message>
        <source>Odia</source>
        <translation>Odia</translation>
    </message>
    <message>
        <source>Pashto</source>
        <translation>Pasjtoe</translation>
    </message>
    <message>
        <source>Persian</source>
        <translation>Perzisch</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Pools</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugees</translation>
    </message>
    <message>
        <source>Punjabi</source>
        <translation>Punjabi</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Roemeens</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russisch</translation>
    </message>
    <message>
        <source>Serbian</source>
        <translation>Servisch</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>Vereenvoudigd Chinees</translation>
    </message>
    <message>
        <source>Sindhi</source>
        <translation>Sindhi</translation>
    </message>
    <message>
        <source>Sinhala</source>
        <translation>Singalees</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>Slowaaks</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>Sloveens</translation>
    </message>
    <message>
        <source>Somali</source>
        <translation>Somalisch</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spaans</translation>
    </message>
    <message>
        <source>Swahili</source>
        <translation>Swahili</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Zweeds</translation>
    </message>
    <message>
        <source>Tagalog</source>
        <translation>Tagalog</translation>
    </message>
    <message>
        <source>Tamil</source>
        <translation>Tamil</translation>
    </message>
    <message>
        <source>Telugu</source>
        <translation>Telugu</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Thai</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>Traditioneel Chinees</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turks</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Oekraïens</translation>
    </message>
    <message>
        <source>Urdu</source>
        <translation>Urdu</translation>
    </message>
    <message>
        <source>Uyghur</source>
        <translation>Oeigoers</translation>
    </message>
    <message>
        <source>Uzbek</source>
        <translation>Oezbeeks</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnamees</translation>
    </message>
    <message>
        <source>Welsh</source>
        <translation>Welsh</translation>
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
        <translation>Zoeloe</translation>
    </message>
    <message>
        <source>&amp;English</source>
        <translation>&amp;Engels</translation>
    </message>
    <message>
        <source>&amp;French</source>
        <translation>&amp;Frans</translation>
    </message>
    <message>
        <source>&amp;German</source>
        <translation>D&amp;uits</translation>
    </message>
    <message>
        <source>&amp;Hindi</source>
        <translation>&amp;Hindi</translation>
    </message>
    <message>
        <source>&amp;Italian</source>
        <translation>&amp;Italiaans</translation>
    </message>
    <message>
        <source>&amp;Spanish</source>
        <translation>&amp;Spaans</translation>
    </message>
    <message>
        <source>&amp;Turkish</source>
        <translation>&amp;Turks</translation>
    </message>
    <message>
        <source>&amp;Korean</source>
        <translation>&amp;Koreaans</translation>
    </message>
    <message>
        <source>&amp;Simplified Chinese</source>
        <translation>&amp;Vereenvoudigd Chinees</translation>
    </message>
    <message>
        <source>&amp;Dutch</source>
        <translation>Neder&amp;lands</translation>
    </message>
    <message>
        <source>&amp;Swedish</source>
        <translation>&amp;Zweeds</translation>
    </message>
    <message>
        <source>&amp;Icelandic</source>
        <translation>&amp;IJslands</translation>
    </message>
    <message>
        <source>&amp;Norwegian</source>
        <translation>&amp;Noors</translation>
    </message>
    <message>
        <source>&amp;Finnish</source>
        <translation>&amp;Fins</translation>
    </message>
    <message>
        <source>&amp;Danish</source>
        <translation>&amp;Deens</translation>
    </message>
    <message>
        <source>&amp;Portuguese</source>
        <translation>&amp;Portugees</translation>
    </message>
    <message>
        <source>&amp;Polish</source>
        <translation>&amp;Pools</translation>
    </message>
    <message>
        <source>&amp;Russian</source>
        <translation>&amp;Russisch</translation>
    </message>
    <message>
        <source>&amp;Ukrainian</source>
        <translation>&amp;Oekraïens</translation>
    </message>
    <message>
        <source>Sorting rules...</source>
        <translation>Sorteerregels...</translation>
    </message>
    <message>
        <source>Choose what to sort, how to group files, and how to name pictures and documents.</source>
        <translation>Kies wat er wordt gesorteerd, hoe bestanden worden gegroepeerd en hoe afbeeldingen en documenten worden genoemd.</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Bladeren…</translation>
    </message>
    <message>
        <source>Destination:</source>
        <translation>Bestemming:</translation>
    </message>
    <message>
        <source>Create category folders</source>
        <translation>Categoriemappen aanmaken</translation>
    </message>
    <message>
        <source>Use existing folder structure</source>
        <translation>Bestaande mapstructuur gebruiken</translation>
    </message>
    <message>
        <source>Create new category folders, or sort into the existing folders at your chosen destination.</source>
        <translation>Maak nieuwe categoriemappen aan of sorteer in de bestaande mappen op de gekozen bestemming.</translation>
    </message>
    <message>
        <source>Stop analyzing</source>
        <translation>Analyse stoppen</translation>
    </message>
    <message>
        <source>Analyze folder</source>
        <translation>Map analyseren</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categorie</translation>
    </message>
    <message>
        <source>Subcategory</source>
        <translation>Subcategorie</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Map</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Gereed</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Be&amp;werken</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Beel&amp;d</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Instellingen</translation>
    </message>
    <message>
        <source>&amp;Plugins</source>
        <translation>&amp;Plug-ins</translation>
    </message>
    <message>
        <source>&amp;Development</source>
        <translation>&amp;Ontwikkeling</translation>
    </message>
    <message>
        <source>&amp;Tests</source>
        <translation>&amp;Tests</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>Create folder structure...</source>
        <translation>Mapstructuur aanmaken...</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiëren</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>K&amp;nippen</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Plakken</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Verwijderen</translation>
    </message>
    <message>
        <source>File &amp;Explorer</source>
        <translation>Bestands&amp;verkenner</translation>
    </message>
    <message>
        <source>Select &amp;LLM…</source>
        <translation>&amp;LLM selecteren…</translation>
    </message>
    <message>
        <source>&amp;About Tessary</source>
        <translation>&amp;Over Tessary</translation>
    </message>
    <message>
        <source>&amp;Quick Start Guide</source>
        <translation>&amp;Snelstartgids</translation>
    </message>
    <message>
        <source>&amp;FAQ</source>
        <translation>&amp;FAQ</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>File Explorer</source>
        <translation>Bestandsverkenner</translation>
    </message>
    <message>
        <source>Choose the AI models used to sort and rename files. Local models run on your computer; API connections send analysis data to the selected server.</source>
        <translation>Kies de AI-modellen die bestanden sorteren en hernoemen. Lokale modellen draaien op uw computer; API-verbindingen sturen analysegegevens naar de gekozen server.</translation>
    </message>
    <message>
        <source>Create or edit lists of category names to use when sorting into category folders.</source>
        <translation>Maak of bewerk lijsten met categorienamen die worden gebruikt bij het sorteren in categoriemappen.</translation>
    </message>
    <message>
        <source>Forget sorting preferences learned from your approved changes. Your files stay in place, and saved analysis results are kept. You will be asked to confirm first.</source>
        <translation>Vergeet de sorteervoorkeuren die zijn geleerd uit uw goedgekeurde wijzigingen. Uw bestanden blijven waar ze zijn en opgeslagen analyseresultaten blijven behouden. U wordt eerst om bevestiging gevraagd.</translation>
    </message>
    <message>
        <source>Review or clear results saved from earlier analyses. This does not delete your files.</source>
        <translation>Bekijk of wis resultaten van eerdere analyses. Uw bestanden worden hierbij niet verwijderd.</translation>
    </message>
    <message>
        <source>Choose the language for the app&apos;s windows and menus.</source>
        <translation>Kies de taal van de vensters en menu&apos;s van de app.</translation>
    </message>
    <message>
        <source>Choose the language for category folder names and suggested filenames. Existing folders keep their names.</source>
        <translation>Kies de taal van de namen van categoriemappen en de voorgestelde bestandsnamen. Bestaande mappen houden hun naam.</translation>
    </message>
    <message>
        <source>Cancelling analysis…</source>
        <translation>Analyse wordt geannuleerd…</translation>
    </message>
    <message>
        <source>Analyzing…</source>
        <translation>Bezig met analyseren…</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Map:</translation>
    </message>
    <message>
        <source>Choose the folder containing the files you want to sort.</source>
        <translation>Kies de map met de bestanden die u wilt sorteren.</translation>
    </message>
    <message>
        <source>Choose where sorted files and folders should go. Leave this blank to sort within the folder you are analyzing. Renaming alone does not move files.</source>
        <translation>Kies waar gesorteerde bestanden en mappen terechtkomen. Laat dit leeg om binnen de geanalyseerde map te sorteren. Hernoemen alleen verplaatst geen bestanden.</translation>
    </message>
    <message>
        <source>Use subcategories</source>
        <translation>Subcategorieën gebruiken</translation>
    </message>
    <message>
        <source>Create subfolders within category folders, for example Documents &gt; Invoices. Applies only when creating category folders.</source>
        <translation>Maak submappen in categoriemappen, bijvoorbeeld Documenten &gt; Facturen. Geldt alleen bij het aanmaken van categoriemappen.</translation>
    </message>
    <message>
        <source>Sorting style</source>
        <translation>Sorteerstijl</translation>
    </message>
    <message>
        <source>Choose More refined for detailed categories, or More consistent to group similar items under the same category names.</source>
        <translation>Kies Verfijnder voor gedetailleerde categorieën, of Consistenter om vergelijkbare items onder dezelfde categorienamen te groeperen.</translation>
    </message>
    <message>
        <source>More refined</source>
        <translation>Verfijnder</translation>
    </message>
    <message>
        <source>Use more detailed category names to describe each item, even if similar items end up in different categories.</source>
        <translation>Gebruik gedetailleerdere categorienamen voor elk item, ook als vergelijkbare items in verschillende categorieën terechtkomen.</translation>
    </message>
    <message>
        <source>More consistent</source>
        <translation>Consistenter</translation>
    </message>
    <message>
        <source>Group similar items under the same category names to keep your folders more consistent.</source>
        <translation>Groepeer vergelijkbare items onder dezelfde categorienamen, zodat uw mappen consistenter blijven.</translation>
    </message>
    <message>
        <source>Suggest new folders when needed</source>
        <translation>Zo nodig nieuwe mappen voorstellen</translation>
    </message>
    <message>
        <source>When sorting into existing folders, suggest a new folder if none fits. New folders are created only when you apply the changes.</source>
        <translation>Stel bij het sorteren in bestaande mappen een nieuwe map voor als er geen past. Nieuwe mappen worden pas aangemaakt als u de wijzigingen toepast.</translation>
    </message>
    <message>
        <source>Choose a starter folder structure and where to create it. You can then sort files into those folders.</source>
        <translation>Kies een mapstructuur als startpunt en waar die moet worden aangemaakt. Daarna kunt u bestanden in die mappen sorteren.</translation>
    </message>
    <message>
        <source>Use a whitelist</source>
        <translation>Een witte lijst gebruiken</translation>
    </message>
    <message>
        <source>Use only category and subcategory names from a list you choose. This applies when sorting into category folders.</source>
        <translation>Gebruik alleen categorie- en subcategorienamen uit een lijst naar keuze. Dit geldt bij het sorteren in categoriemappen.</translation>
    </message>
    <message>
        <source>Choose the list of allowed category names to use when the whitelist is enabled.</source>
        <translation>Kies de lijst met toegestane categorienamen die geldt als de witte lijst is ingeschakeld.</translation>
    </message>
    <message>
        <source>Sort files</source>
        <translation>Bestanden sorteren</translation>
    </message>
    <message>
        <source>Sort individual files into suitable folders. You can review the suggested moves before applying them.</source>
        <translation>Sorteer afzonderlijke bestanden in passende mappen. U kunt de voorgestelde verplaatsingen controleren voordat u ze toepast.</translation>
    </message>
    <message>
        <source>Sort folders</source>
        <translation>Mappen sorteren</translation>
    </message>
    <message>
        <source>Sort whole folders while keeping their contents together.</source>
        <translation>Sorteer hele mappen en houd hun inhoud bij elkaar.</translation>
    </message>
    <message>
        <source>Scan subfolders</source>
        <translation>Submappen doorzoeken</translation>
    </message>
    <message>
        <source>Also look inside subfolders when finding files and folders to sort.</source>
        <translation>Zoek ook in submappen naar bestanden en mappen om te sorteren.</translation>
    </message>
    <message>
        <source>Process picture files only (ignore any other files)</source>
        <translation>Alleen afbeeldingsbestanden verwerken (alle andere bestanden negeren)</translation>
    </message>
    <message>
        <source>Work only with supported picture files in your selection.</source>
        <translation>Werk alleen met de ondersteunde afbeeldingsbestanden in uw selectie.</translation>
    </message>
    <message>
        <source>Add image creation date (if available) to category name</source>
        <translation>Aanmaakdatum van de afbeelding (indien beschikbaar) toevoegen aan de categorienaam</translation>
    </message>
    <message>
        <source>Include a picture&apos;s creation date in its category folder name when the date is available. Existing folders keep their names.</source>
        <translation>Neem de aanmaakdatum van een afbeelding op in de naam van de categoriemap als die datum bekend is. Bestaande mappen houden hun naam.</translation>
    </message>
    <message>
        <source>Add photo date and place to filename (if available)</source>
        <translation>Datum en plaats van de foto (indien beschikbaar) toevoegen aan de bestandsnaam</translation>
    </message>
    <message>
        <source>Dates are read locally from photo metadata. Place lookup sends photo GPS coordinates rounded to three decimal places to OpenStreetMap&apos;s Nominatim service, including when using local AI models. Turn this option off to keep photo locations local.</source>
        <translation>Datums worden lokaal uit de metagegevens van foto&apos;s gelezen. De plaatsopzoeking stuurt de GPS-coördinaten van foto&apos;s, afgerond op drie decimalen, naar de Nominatim-dienst van OpenStreetMap, ook als u lokale AI-modellen gebruikt. Schakel deze optie uit om fotolocaties lokaal te houden.</translation>
    </message>
    <message>
        <source>Add audio/video metadata to file name (if available)</source>
        <translation>Audio-/videometagegevens (indien beschikbaar) toevoegen aan de bestandsnaam</translation>
    </message>
    <message>
        <source>Use details such as the year, artist, title, or album to suggest clearer names for music and video files when available.</source>
        <translation>Gebruik gegevens zoals jaar, artiest, titel of album om duidelijkere namen voor muziek- en videobestanden voor te stellen, als die beschikbaar zijn.</translation>
    </message>
    <message>
        <source>Offer to rename picture files</source>
        <translation>Aanbieden om afbeeldingsbestanden te hernoemen</translation>
    </message>
    <message>
        <source>Suggest clearer names for supported picture files. You can review the suggestions before applying them.</source>
        <translation>Stel duidelijkere namen voor ondersteunde afbeeldingsbestanden voor. U kunt de suggesties controleren voordat u ze toepast.</translation>
    </message>
    <message>
        <source>Rename pictures without moving</source>
        <translation>Afbeeldingen hernoemen zonder ze te verplaatsen</translation>
    </message>
    <message>
        <source>Keep pictures in their current folders and suggest new names only. Picture renaming must also be enabled.</source>
        <translation>Laat afbeeldingen in hun huidige mappen staan en stel alleen nieuwe namen voor. Het hernoemen van afbeeldingen moet ook zijn ingeschakeld.</translation>
    </message>
    <message>
        <source>Show or hide picture analysis options</source>
        <translation>Opties voor beeldanalyse tonen of verbergen</translation>
    </message>
    <message>
        <source>Analyze document files by content</source>
        <translation>Documentbestanden op inhoud analyseren</translation>
    </message>
    <message>
        <source>Use the text inside supported documents to suggest suitable folders and clearer names. API connections send extracted document text to the selected server.</source>
        <translation>Gebruik de tekst in ondersteunde documenten om passende mappen en duidelijkere namen voor te stellen. API-verbindingen sturen de uitgelezen documenttekst naar de gekozen server.</translation>
    </message>
    <message>
        <source>Process document files only (ignore any other files)</source>
        <translation>Alleen documentbestanden verwerken (alle andere bestanden negeren)</translation>
    </message>
    <message>
        <source>Work only with supported document files in your selection.</source>
        <translation>Werk alleen met de ondersteunde documentbestanden in uw selectie.</translation>
    </message>
    <message>
        <source>Offer to rename document files</source>
        <translation>Aanbieden om documentbestanden te hernoemen</translation>
    </message>
    <message>
        <source>Suggest clearer names for supported document files. You can review the suggestions before applying them.</source>
        <translation>Stel duidelijkere namen voor ondersteunde documentbestanden voor. U kunt de suggesties controleren voordat u ze toepast.</translation>
    </message>
    <message>
        <source>Rename documents without moving</source>
        <translation>Documenten hernoemen zonder ze te verplaatsen</translation>
    </message>
    <message>
        <source>Keep documents in their current folders and suggest new names only. Document renaming must also be enabled.</source>
        <translation>Laat documenten in hun huidige mappen staan en stel alleen nieuwe namen voor. Het hernoemen van documenten moet ook zijn ingeschakeld.</translation>
    </message>
    <message>
        <source>Add document creation date (if available) to category name</source>
        <translation>Aanmaakdatum van het document (indien beschikbaar) toevoegen aan de categorienaam</translation>
    </message>
    <message>
        <source>Include a document&apos;s creation date in its category folder name when the date is available. Existing folders keep their names.</source>
        <translation>Neem de aanmaakdatum van een document op in de naam van de categoriemap als die datum bekend is. Bestaande mappen houden hun naam.</translation>
    </message>
    <message>
        <source>Show or hide document analysis options</source>
        <translation>Opties voor documentanalyse tonen of verbergen</translation>
    </message>
    <message>
        <source>Analyze picture files by content</source>
        <translation>Afbeeldingsbestanden op inhoud analyseren</translation>
    </message>
    <message>
        <source>Use an AI model to understand what your pictures show. Local models run on your computer; API connections send picture contents to the selected server.</source>
        <translation>Gebruik een AI-model om te herkennen wat uw afbeeldingen tonen. Lokale modellen draaien op uw computer; API-verbindingen sturen de inhoud van afbeeldingen naar de gekozen server.</translation>
    </message>
    <message>
        <source>&amp;Interface language</source>
        <translation>&amp;Interfacetaal</translation>
    </message>
    <message>
        <source>&amp;Category language</source>
        <translation>C&amp;ategorietaal</translation>
    </message>
    <message>
        <source>&amp;Sorting Rules...</source>
        <translation>&amp;Sorteerregels...</translation>
    </message>
    <message>
        <source>System &amp;compatibility check…</source>
        <translation>&amp;Controle van de systeemcompatibiliteit…</translation>
    </message>
    <message>
        <source>Create &amp;folder structure...</source>
        <translation>&amp;Mapstructuur aanmaken...</translation>
    </message>
    <message>
        <source>&amp;Undo last run</source>
        <translation>&amp;Laatste ronde ongedaan maken</translation>
    </message>
    <message>
        <source>Rename and categorization &amp;history…</source>
        <translation>&amp;Geschiedenis van hernoemingen en categorisaties…</translation>
    </message>
    <message>
        <source>&amp;Manage plugins</source>
        <translation>&amp;Plug-ins beheren</translation>
    </message>
    <message>
        <source>Manage category &amp;whitelists…</source>
        <translation>&amp;Witte lijsten van categorieën beheren…</translation>
    </message>
    <message>
        <source>&amp;Reset learned behavior…</source>
        <translation>Aangeleerd &amp;gedrag herstellen…</translation>
    </message>
    <message>
        <source>Cl&amp;ear cache…</source>
        <translation>&amp;Cache wissen…</translation>
    </message>
    <message>
        <source>&amp;Log prompts and responses to stdout</source>
        <translation>&amp;Prompts en antwoorden naar stdout loggen</translation>
    </message>
    <message>
        <source>&amp;Run large whitelist LLM test…</source>
        <translation>&amp;LLM-test met grote witte lijst uitvoeren…</translation>
    </message>
    <message>
        <source>About Q&amp;t</source>
        <translation>Over &amp;Qt</translation>
    </message>
    <message>
        <source>About A&amp;GPL</source>
        <translation>Over &amp;de AGPL</translation>
    </message>
</context>
<context>
    <name>VisualModelCatalog</name>
    <message>
        <source>Qwen3.5 4B (text model)</source>
        <translation>Qwen3.5 4B (tekstmodel)</translation>
    </message>
    <message>
        <source>Qwen3.5 4B mmproj (vision encoder)</source>
        <translation>Qwen3.5 4B mmproj (beeldencoder)</translation>
    </message>
    <message>
        <source>LLaVA 1.6 Mistral 7B (text model)</source>
        <translation>LLaVA 1.6 Mistral 7B (tekstmodel)</translation>
    </message>
    <message>
        <source>LLaVA mmproj (vision encoder)</source>
        <translation>LLaVA mmproj (beeldencoder)</translation>
    </message>
    <message>
        <source>Gemma 3 4B IT (text model)</source>
        <translation>Gemma 3 4B IT (tekstmodel)</translation>
    </message>
    <message>
        <source>Gemma 3 4B mmproj (vision encoder)</source>
        <translation>Gemma 3 4B mmproj (beeldencoder)</translation>
    </message>
    <message>
        <source>Custom visual text model</source>
        <translation>Eigen visueel tekstmodel</translation>
    </message>
    <message>
        <source>Custom mmproj</source>
        <translation>Eigen mmproj</translation>
    </message>
</context>
<context>
    <name>WhitelistManagerDialog</name>
    <message>
        <source>Category whitelists</source>
        <translation>Witte lijsten van categorieën</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Cannot remove</source>
        <translation>Verwijderen niet mogelijk</translation>
    </message>
    <message>
        <source>The default list cannot be removed.</source>
        <translation>De standaardlijst kan niet worden verwijderd.</translation>
    </message>
    <message>
        <source>Remove whitelist</source>
        <translation>Witte lijst verwijderen</translation>
    </message>
    <message>
        <source>Remove the whitelist &quot;%1&quot;?</source>
        <translation>De witte lijst “%1” verwijderen?</translation>
    </message>
    <message>
        <source>Could not save the whitelists to &apos;%1&apos;.</source>
        <translation>De witte lijsten konden niet worden opgeslagen in &apos;%1&apos;.</translation>
    </message>
</context>
</TS>
