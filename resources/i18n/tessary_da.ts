<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da_DK">
<context>
    <name>AnalysisCoordinator</name>
    <message>
        <source>[SCAN] Exploring %1</source>
        <translation>[SCAN] Gennemsøger %1</translation>
    </message>
    <message>
        <source>[PROCESS] Letting the AI do its magic...</source>
        <translation>[PROCESS] AI&apos;en gør sit arbejde...</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Mappe</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fil</translation>
    </message>
    <message>
        <source>[SORT] %1 (%2)</source>
        <translation>[SORT] %1 (%2)</translation>
    </message>
    <message>
        <source>[VISION] Using cached suggestion for %1</source>
        <translation>[VISION] Bruger gemt forslag til %1</translation>
    </message>
    <message>
        <source>[DOC] Using cached suggestion for %1</source>
        <translation>[DOC] Bruger gemt forslag til %1</translation>
    </message>
    <message>
        <source>[DOC] Analyzing %1</source>
        <translation>[DOC] Analyserer %1</translation>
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
        <translation>[VISION] Afkoder billedbatch %1/%2 (%3%)</translation>
    </message>
    <message>
        <source>[VISION] Switching visual analysis to CPU.</source>
        <translation>[VISION] Billedanalysen skifter til CPU&apos;en.</translation>
    </message>
    <message>
        <source>[VISION-ERROR] %1</source>
        <translation>[VISION-ERROR] %1</translation>
    </message>
    <message>
        <source>[VISION] Visual analysis disabled; falling back to filenames.</source>
        <translation>[VISION] Billedanalyse slået fra; filnavnene bruges i stedet.</translation>
    </message>
    <message>
        <source>[VISION] GPU memory issue detected. Switching to CPU.</source>
        <translation>[VISION] Problem med GPU-hukommelsen fundet. Skifter til CPU&apos;en.</translation>
    </message>
    <message>
        <source>[VISION] Visual analysis disabled for remaining images.</source>
        <translation>[VISION] Billedanalyse slået fra for de resterende billeder.</translation>
    </message>
    <message>
        <source>[VISION] Analyzing %1</source>
        <translation>[VISION] Analyserer %1</translation>
    </message>
    <message>
        <source>[VISION] Runtime: backend=%1 | text=%2 | mmproj=%3 | batch_size=%4</source>
        <translation>[VISION] Kørselsmiljø: backend=%1 | tekst=%2 | mmproj=%3 | batchstørrelse=%4</translation>
    </message>
    <message>
        <source>[VISION] Timing %1: load %2 | describe %3 | filename %4 | total %5</source>
        <translation>[VISION] Tider %1: indlæsning %2 | beskrivelse %3 | filnavn %4 | i alt %5</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Ukendt</translation>
    </message>
    <message>
        <source>The analysis stopped: the model server at %1 refused the connection.</source>
        <translation>Analysen stoppede: modelserveren på %1 afviste forbindelsen.</translation>
    </message>
    <message>
        <source>The analysis stopped: the model server at %1 closed the connection without an answer.</source>
        <translation>Analysen stoppede: modelserveren på %1 lukkede forbindelsen uden at svare.</translation>
    </message>
    <message>
        <source>The analysis stopped: the model server at %1 did not answer in time.</source>
        <translation>Analysen stoppede: modelserveren på %1 svarede ikke i tide.</translation>
    </message>
    <message>
        <source>The analysis stopped: the model server %1 could not be found.</source>
        <translation>Analysen stoppede: modelserveren %1 blev ikke fundet.</translation>
    </message>
    <message>
        <source>The analysis stopped: the model server at %1 could not be reached.</source>
        <translation>Analysen stoppede: modelserveren på %1 kunne ikke nås.</translation>
    </message>
    <message>
        <source>Check that the server is running and reachable, and that the model chosen in Settings &gt; Select LLM is the one it serves.</source>
        <translation>Kontrollér, at serveren kører og kan nås, og at den model, der er valgt under Indstillinger &gt; Vælg LLM, er den, serveren stiller til rådighed.</translation>
    </message>
    <message>
        <source>Files analyzed before the failure: %1 of %2. Their results are kept in the cache; the next analysis asks only for the rest.</source>
        <translation>Filer analyseret før fejlen: %1 af %2. Deres resultater gemmes i cachen; den næste analyse spørger kun om resten.</translation>
    </message>
    <message>
        <source>[SCAN] Left out of the destination folders (it cannot be read): %1</source>
        <translation>[SCAN] Udeladt af destinationsmapperne (kan ikke læses): %1</translation>
    </message>
    <message>
        <source>The analysis stopped: the model server at %1 answered every request with a server error.</source>
        <translation>Analysen stoppede: modelserveren på %1 besvarede hver anmodning med en serverfejl.</translation>
    </message>
    <message>
        <source>The analysis did not start: the categorization cache %1 cannot be used: %2

No file was sent to the model. Check the file and its folder (or move it away, and a new cache is made), then start Tessary again.</source>
        <translation>Analysen blev ikke startet: kategoriseringscachen %1 kan ikke bruges: %2

Ingen fil blev sendt til modellen. Kontrollér filen og dens mappe (eller flyt den væk, så oprettes en ny cache), og start derefter Tessary igen.</translation>
    </message>
    <message>
        <source>The analysis stopped: the model server at %1 could not process any of the first requests (%2).</source>
        <translation>Analysen stoppede: modelserveren på %1 kunne ikke behandle nogen af de første anmodninger (%2).</translation>
    </message>
    <message>
        <source>The analysis stopped: the model server at %1 sent an answer larger than %2 MiB, which was not read.</source>
        <translation>Analysen stoppede: modelserveren på %1 sendte et svar større end %2 MiB, som ikke blev læst.</translation>
    </message>
    <message>
        <source>[SCAN] Checking earlier results against the folders in %1</source>
        <translation>[SCAN] Kontrollerer tidligere resultater mod mapperne i %1</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Tessary could not start.</source>
        <translation>Tessary kunne ikke starte.</translation>
    </message>
</context>
<context>
    <name>ApplicationRestart</name>
    <message>
        <source>The selected model settings could not be saved. The app will stay open.</source>
        <translation>De valgte modelindstillinger kunne ikke gemmes. Appen forbliver åben.</translation>
    </message>
    <message>
        <source>Tessary could not restart. Close and reopen it manually.</source>
        <translation>Tessary kunne ikke genstarte. Luk appen, og åbn den igen manuelt.</translation>
    </message>
</context>
<context>
    <name>BackendManagementDialog</name>
    <message>
        <source>Manage local backends...</source>
        <translation>Administrer lokale backends...</translation>
    </message>
    <message>
        <source>Changes take effect after restart. Model files are kept. CPU fallback is required while GPU backends are installed.</source>
        <translation>Ændringerne træder i kraft efter en genstart. Modelfilerne bevares. Så længe der er installeret GPU-backends, kræves CPU-backenden som reserve.</translation>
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
        <translation>Denne computer</translation>
    </message>
    <message>
        <source>Install...</source>
        <translation>Installer...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Fjern</translation>
    </message>
    <message>
        <source>Remove all</source>
        <translation>Fjern alle</translation>
    </message>
    <message>
        <source>Recheck hardware</source>
        <translation>Kontrollér hardwaren igen</translation>
    </message>
    <message>
        <source>Cancel pending changes</source>
        <translation>Annuller ventende ændringer</translation>
    </message>
    <message>
        <source>Removal pending</source>
        <translation>Fjernelse venter</translation>
    </message>
    <message>
        <source>Installation pending</source>
        <translation>Installation venter</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Installeret</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>Ikke installeret</translation>
    </message>
    <message>
        <source>Supported</source>
        <translation>Understøttet</translation>
    </message>
    <message>
        <source>Not supported on this computer</source>
        <translation>Ikke understøttet på denne computer</translation>
    </message>
    <message>
        <source>Reinstall...</source>
        <translation>Geninstaller...</translation>
    </message>
    <message>
        <source>Remove all backends?</source>
        <translation>Fjern alle backends?</translation>
    </message>
    <message>
        <source>Remove %1?</source>
        <translation>Fjern %1?</translation>
    </message>
    <message>
        <source>Backend changes could not be applied. Review pending changes in backend management.</source>
        <translation>Backend-ændringerne kunne ikke anvendes. Gennemgå ventende ændringer i backend-administrationen.</translation>
    </message>
    <message>
        <source>Hardware support has changed. Review the local backends for this computer.</source>
        <translation>Hardwareunderstøttelsen er ændret. Gennemgå de lokale backends for denne computer.</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Ikke nu</translation>
    </message>
    <message>
        <source>Manage local &amp;backends...</source>
        <translation>&amp;Administrer lokale backends...</translation>
    </message>
</context>
<context>
    <name>BackendSetupDialog</name>
    <message>
        <source>Backend installed. Restart Tessary to use local models.</source>
        <translation>Backend installeret. Genstart Tessary for at bruge lokale modeller.</translation>
    </message>
    <message>
        <source>Local model backends</source>
        <translation>Backends til lokale modeller</translation>
    </message>
    <message>
        <source>Restart Tessary</source>
        <translation>Genstart Tessary</translation>
    </message>
    <message>
        <source>Restart later</source>
        <translation>Genstart senere</translation>
    </message>
    <message>
        <source>CPU only</source>
        <translation>Kun CPU</translation>
    </message>
    <message>
        <source>Backend changes are ready. Restart Tessary to apply them.</source>
        <translation>Backend-ændringerne er klar. Genstart Tessary for at anvende dem.</translation>
    </message>
    <message>
        <source>Checking system compatibility...</source>
        <translation>Kontrollerer systemkompatibilitet...</translation>
    </message>
    <message>
        <source>Install a backend to run local text and image models on this computer. Model files are downloaded separately.</source>
        <translation>Installer en backend for at køre lokale tekst- og billedmodeller på denne computer. Modelfilerne downloades separat.</translation>
    </message>
    <message>
        <source>Download and install</source>
        <translation>Download og installer</translation>
    </message>
    <message>
        <source>Install from ZIP...</source>
        <translation>Installer fra ZIP...</translation>
    </message>
    <message>
        <source>Runs on the CPU. Smallest download.</source>
        <translation>Kører på CPU&apos;en. Mindste download.</translation>
    </message>
    <message>
        <source>Uses the selected GPU backend and includes a separate CPU backend for fallback.</source>
        <translation>Bruger den valgte GPU-backend og indeholder en separat CPU-backend som reserve.</translation>
    </message>
    <message>
        <source>Installed size %1</source>
        <translation>Installeret størrelse %1</translation>
    </message>
    <message>
        <source>Use an HTTPS download source, or install a matching ZIP pack.</source>
        <translation>Brug en downloadkilde med HTTPS, eller installer en passende ZIP-pakke.</translation>
    </message>
    <message>
        <source>Downloaded %1</source>
        <translation>Downloadet: %1</translation>
    </message>
    <message>
        <source>Verifying and installing...</source>
        <translation>Kontrollerer og installerer...</translation>
    </message>
    <message>
        <source>The local backend is queued and installs at the next start.</source>
        <translation>Den lokale backend står i kø og installeres ved næste start.</translation>
    </message>
    <message>
        <source>The pack server %1 could not be reached (%2). Check the network connection and try again, or use &quot;Install from ZIP...&quot; with a downloaded pack.</source>
        <translation>Pakkeserveren %1 kunne ikke nås (%2). Kontrollér netværksforbindelsen, og prøv igen, eller brug »Installer fra ZIP...« med en downloadet pakke.</translation>
    </message>
    <message>
        <source>This pack was downloaded before and is kept on this computer. It is checked and installed without downloading it again.</source>
        <translation>Denne pakke er downloadet før og gemt på denne computer. Den kontrolleres og installeres uden at blive downloadet igen.</translation>
    </message>
    <message>
        <source>The pack server %1 answered with an error (HTTP %2). Try again later, or use &quot;Install from ZIP...&quot; with a downloaded pack.</source>
        <translation>Pakkeserveren %1 svarede med en fejl (HTTP %2). Prøv igen senere, eller brug »Installer fra ZIP...« med en downloadet pakke.</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installér</translation>
    </message>
</context>
<context>
    <name>CacheMaintenanceDialog</name>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>Clear cache</source>
        <translation>Ryd cache</translation>
    </message>
    <message>
        <source>Remove cached categorization results, image place lookups, or log files. Downloaded models are managed separately in the LLM dialog.</source>
        <translation>Fjern gemte kategoriseringsresultater, stedopslag for billeder eller logfiler. Downloadede modeller administreres separat i LLM-dialogen.</translation>
    </message>
    <message>
        <source>Cache cleanup is unavailable while analysis is running.</source>
        <translation>Cachen kan ikke ryddes, mens en analyse kører.</translation>
    </message>
    <message>
        <source>Categorization cache</source>
        <translation>Kategoriseringscache</translation>
    </message>
    <message>
        <source>Image location cache</source>
        <translation>Cache for billedsteder</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Logfiler</translation>
    </message>
    <message>
        <source>Saves earlier sorting suggestions so files and folders can be analyzed faster next time.</source>
        <translation>Gemmer tidligere sorteringsforslag, så filer og mapper kan analyseres hurtigere næste gang.</translation>
    </message>
    <message>
        <source>Saves place names found for photo locations so the app can reuse them without another online lookup.</source>
        <translation>Gemmer stednavne fundet for fotosteder, så appen kan genbruge dem uden et nyt onlineopslag.</translation>
    </message>
    <message>
        <source>Stores application log files used for troubleshooting and error reporting.</source>
        <translation>Gemmer appens logfiler, der bruges til fejlfinding og fejlrapporter.</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Sti:</translation>
    </message>
    <message>
        <source>Estimated size:</source>
        <translation>Anslået størrelse:</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Ryd</translation>
    </message>
    <message>
        <source>This cache is already empty.</source>
        <translation>Denne cache er allerede tom.</translation>
    </message>
    <message>
        <source>Confirm cache clear</source>
        <translation>Bekræft rydning af cache</translation>
    </message>
    <message>
        <source>Clear %1?</source>
        <translation>Ryd %1?</translation>
    </message>
    <message>
        <source>Path: %1
Estimated reclaimed space: %2

This cannot be undone.</source>
        <translation>Sti: %1
Anslået frigjort plads: %2

Dette kan ikke fortrydes.</translation>
    </message>
    <message>
        <source>Cleared %1.</source>
        <translation>%1 er ryddet.</translation>
    </message>
    <message>
        <source>The selected cache could not be removed.</source>
        <translation>Den valgte cache kunne ikke fjernes.</translation>
    </message>
    <message>
        <source>Clear %1</source>
        <translation>Ryd %1</translation>
    </message>
</context>
<context>
    <name>CategorizationDialog</name>
    <message>
        <source>This folder will be created if approved.</source>
        <translation>Denne mappe oprettes, hvis ændringen godkendes.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Forhåndsvisning</translation>
    </message>
    <message>
        <source>Apply changes</source>
        <translation>Anvend ændringer</translation>
    </message>
    <message>
        <source>Review and Confirm</source>
        <translation>Gennemgå og bekræft</translation>
    </message>
    <message>
        <source>Undo this change</source>
        <translation>Fortryd denne ændring</translation>
    </message>
    <message>
        <source>Select the highlighted items so their changes can be applied (Ctrl+Space).</source>
        <translation>Vælg de fremhævede elementer, så deres ændringer kan anvendes (Ctrl+Mellemrum).</translation>
    </message>
    <message>
        <source>Select valid rename suggestions automatically. Items that also need sorting are selected only when automatic sorting selection is on. Review your selections before choosing %1.</source>
        <translation>Vælger gyldige omdøbningsforslag automatisk. Elementer, der også skal sorteres, vælges kun, når automatisk valg af sortering er slået til. Gennemgå dine valg, før du vælger %1.</translation>
    </message>
    <message>
        <source>Select valid sorting suggestions automatically. Items that also need renaming are selected only when automatic rename selection is on. Review your selections before choosing %1.</source>
        <translation>Vælger gyldige sorteringsforslag automatisk. Elementer, der også skal omdøbes, vælges kun, når automatisk valg af omdøbning er slået til. Gennemgå dine valg, før du vælger %1.</translation>
    </message>
    <message>
        <source>Change the category and subcategory for all highlighted items.</source>
        <translation>Skift kategori og underkategori for alle fremhævede elementer.</translation>
    </message>
    <message>
        <source>Process</source>
        <translation>Behandl</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fil</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Suggested filename</source>
        <translation>Foreslået filnavn</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategori</translation>
    </message>
    <message>
        <source>Subcategory</source>
        <translation>Underkategori</translation>
    </message>
    <message>
        <source>Target folder</source>
        <translation>Målmappe</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Destination</translation>
    </message>
    <message>
        <source>Moved</source>
        <translation>Flyttet</translation>
    </message>
    <message>
        <source>Renamed</source>
        <translation>Omdøbt</translation>
    </message>
    <message>
        <source>Renamed &amp; Moved</source>
        <translation>Omdøbt &amp; flyttet</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Sprunget over</translation>
    </message>
    <message>
        <source>Not selected</source>
        <translation>Ikke valgt</translation>
    </message>
    <message>
        <source>No items selected</source>
        <translation>Ingen elementer markeret</translation>
    </message>
    <message>
        <source>Highlight one or more rows to select them for processing.</source>
        <translation>Fremhæv en eller flere rækker for at vælge dem til behandling.</translation>
    </message>
    <message>
        <source>Bulk edit unavailable</source>
        <translation>Samlet redigering er ikke tilgængelig</translation>
    </message>
    <message>
        <source>Bulk editing categories is unavailable while picture rename-only mode is active.</source>
        <translation>Kategorier kan ikke redigeres samlet, mens tilstanden, hvor billeder kun omdøbes, er aktiv.</translation>
    </message>
    <message>
        <source>Highlight one or more rows to edit their categories.</source>
        <translation>Fremhæv en eller flere rækker for at redigere deres kategorier.</translation>
    </message>
    <message>
        <source>Undo stopped: %1</source>
        <translation>Fortrydelsen stoppede: %1</translation>
    </message>
    <message>
        <source>Undo stopped at &quot;%1&quot;: %2</source>
        <translation>Fortrydelsen stoppede ved &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>The files not moved back yet stay listed; choose %1 to try again.</source>
        <translation>De filer, der endnu ikke er flyttet tilbage, forbliver på listen; vælg %1 for at prøve igen.</translation>
    </message>
    <message>
        <source>Applying stopped: %1</source>
        <translation>Anvendelsen stoppede: %1</translation>
    </message>
    <message>
        <source>Applying stopped at &quot;%1&quot;: %2</source>
        <translation>Anvendelsen stoppede ved &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>The files moved so far can be undone; choose %1 again to go on with the rows that were not reached.</source>
        <translation>De filer, der er flyttet indtil nu, kan fortrydes; vælg %1 igen for at fortsætte med de rækker, der ikke blev nået.</translation>
    </message>
    <message>
        <source>The review could not be recorded: %1</source>
        <translation>Gennemgangen kunne ikke gemmes: %1</translation>
    </message>
    <message>
        <source>The review could not be recorded at &quot;%1&quot;: %2</source>
        <translation>Gennemgangen kunne ikke gemmes ved &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Unchanged</source>
        <translation>Uændret</translation>
    </message>
    <message>
        <source>%1 of %2 entries could not be analyzed and are not selected; their Status says why.</source>
        <translation>%1 af %2 poster kunne ikke analyseres og er ikke valgt; deres status fortæller hvorfor.</translation>
    </message>
    <message>
        <source>Moved or renamed: %1  |  Skipped: %2  |  Failed: %3</source>
        <translation>Flyttet eller omdøbt: %1  |  Sprunget over: %2  |  Mislykket: %3</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Mislykket</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Mislykket: %1</translation>
    </message>
    <message>
        <source>Copied; the original was kept</source>
        <translation>Kopieret; originalen blev bevaret</translation>
    </message>
    <message>
        <source>Nothing to edit</source>
        <translation>Intet at redigere</translation>
    </message>
    <message>
        <source>The highlighted rows are renamed without moving, so they have no category to edit.</source>
        <translation>De fremhævede rækker omdøbes uden at blive flyttet, så de har ingen kategori at redigere.</translation>
    </message>
    <message>
        <source>Loading the review: %1 of %2 rows</source>
        <translation>Indlæser gennemgangen: %1 af %2 rækker</translation>
    </message>
    <message>
        <source>Recording the review: %1 of %2 rows</source>
        <translation>Gemmer gennemgangen: %1 af %2 rækker</translation>
    </message>
    <message>
        <source>Applying changes: %1 of %2 rows</source>
        <translation>Anvender ændringer: %1 af %2 rækker</translation>
    </message>
    <message>
        <source>Undoing: %1 of %2 files</source>
        <translation>Fortryder: %1 af %2 filer</translation>
    </message>
    <message>
        <source>Editing rows: %1 of %2</source>
        <translation>Redigerer rækker: %1 af %2</translation>
    </message>
    <message>
        <source>Sorting rows: %1 of %2</source>
        <translation>Sorterer rækker: %1 af %2</translation>
    </message>
    <message>
        <source>The cached results of this batch were not kept: %1</source>
        <translation>De cachelagrede resultater fra denne kørsel blev ikke bevaret: %1</translation>
    </message>
    <message>
        <source>Renames these files in their own folders. While it is checked, no row gets a subcategory folder.</source>
        <translation>Omdøber disse filer i deres egne mapper. Så længe den er markeret, får ingen række en mappe til underkategorien.</translation>
    </message>
    <message>
        <source>Renamed in its own folder: &quot;%1&quot; is checked.</source>
        <translation>Omdøbes i sin egen mappe: &quot;%1&quot; er markeret.</translation>
    </message>
    <message>
        <source>Off while &quot;%1&quot; is checked: no row gets a subcategory folder.</source>
        <translation>Slået fra, så længe &quot;%1&quot; er markeret: ingen række får en mappe til underkategorien.</translation>
    </message>
    <message>
        <source>Tip: Click %1 cells or press F2 to rename them.</source>
        <translation>Tip: Klik på celler med %1, eller tryk på F2, for at omdøbe dem.</translation>
    </message>
    <message>
        <source>Dry ru&amp;n preview</source>
        <translation>For&amp;håndsvisning af prøvekørsel</translation>
    </message>
    <message>
        <source>Apply cha&amp;nges</source>
        <translation>A&amp;nvend ændringer</translation>
    </message>
    <message>
        <source>Select &amp;all</source>
        <translation>&amp;Vælg alle</translation>
    </message>
    <message>
        <source>Automatically select &amp;rename suggestions</source>
        <translation>Vælg omdøbningsforslag &amp;automatisk</translation>
    </message>
    <message>
        <source>Automatically select &amp;sorting suggestions</source>
        <translation>Vælg &amp;sorteringsforslag automatisk</translation>
    </message>
    <message>
        <source>Select &amp;highlighted</source>
        <translation>Vælg &amp;fremhævede</translation>
    </message>
    <message>
        <source>&amp;Edit selected...</source>
        <translation>&amp;Rediger valgte...</translation>
    </message>
    <message>
        <source>Create su&amp;bcategory folders</source>
        <translation>Opret &amp;mapper til underkategorier</translation>
    </message>
    <message>
        <source>&amp;Dry run (preview only, do not move files)</source>
        <translation>&amp;Prøvekørsel (kun forhåndsvisning, ingen filer flyttes)</translation>
    </message>
    <message>
        <source>Rename &amp;pictures without moving</source>
        <translation>Omdøb &amp;billeder uden at flytte dem</translation>
    </message>
    <message>
        <source>Rename documen&amp;ts without moving</source>
        <translation>Omdøb dokumenter &amp;uden at flytte dem</translation>
    </message>
    <message>
        <source>Pre&amp;view</source>
        <translation>F&amp;orhåndsvisning</translation>
    </message>
    <message>
        <source>Continue &amp;Later</source>
        <translation>For&amp;tsæt senere</translation>
    </message>
    <message>
        <source>&amp;Undo this change</source>
        <translation>Fortryd &amp;denne ændring</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>&amp;Luk</translation>
    </message>
    <message>
        <source>Cannot move here: %1 is a file, not a folder.</source>
        <translation>Kan ikke flyttes hertil: %1 er en fil, ikke en mappe.</translation>
    </message>
    <message>
        <source>The review history could not record this batch: %1. Its undo plan was saved as usual.</source>
        <translation>Gennemgangshistorikken kunne ikke registrere denne kørsel: %1. Dens fortrydelsesplan blev gemt som sædvanligt.</translation>
    </message>
    <message numerus="yes">
        <source>Edited %n row(s);</source>
        <translation>
            <numerusform>%n række redigeret;</numerusform>
            <numerusform>%n rækker redigeret;</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n highlighted row(s) left unchanged: they are renamed without moving.</source>
        <translation>
            <numerusform>%n markeret række uændret: den omdøbes uden at blive flyttet.</numerusform>
            <numerusform>%n markerede rækker uændret: de omdøbes uden at blive flyttet.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Undone: %n change(s) taken back.</source>
        <translation>
            <numerusform>Fortrudt: %n ændring taget tilbage.</numerusform>
            <numerusform>Fortrudt: %n ændringer taget tilbage.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n could not be taken back; their Status says why.</source>
        <translation>
            <numerusform>%n kunne ikke tages tilbage; dens status siger hvorfor.</numerusform>
            <numerusform>%n kunne ikke tages tilbage; deres status siger hvorfor.</numerusform>
        </translation>
    </message>
    <message>
        <source>Dry run: %1 of %2 rows checked</source>
        <translation>Prøvekørsel: %1 af %2 rækker kontrolleret</translation>
    </message>
    <message>
        <source>Quitting: the current file is finished and the moves made so far are recorded first.</source>
        <translation>Afslutter: den aktuelle fil gøres færdig, og flytningerne indtil nu registreres først.</translation>
    </message>
</context>
<context>
    <name>CategorizationProgressDialog</name>
    <message>
        <source>Activity log</source>
        <translation>Aktivitetslog</translation>
    </message>
    <message>
        <source>Analyzing Files</source>
        <translation>Analyserer filer</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Fuldført</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Mappe</translation>
    </message>
    <message>
        <source>Document analysis</source>
        <translation>Dokumentanalyse</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Dokument</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fil</translation>
    </message>
    <message>
        <source>Finding destinations</source>
        <translation>Finder destinationer</translation>
    </message>
    <message>
        <source>Image analysis</source>
        <translation>Billedanalyse</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Billede</translation>
    </message>
    <message>
        <source>In progress</source>
        <translation>I gang</translation>
    </message>
    <message>
        <source>Pending</source>
        <translation>Venter</translation>
    </message>
    <message>
        <source>Processed %1/%2  |  In progress: %3  |  Pending: %4</source>
        <translation>Behandlet %1/%2  |  I gang: %3  |  Venter: %4</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Sprunget over</translation>
    </message>
    <message>
        <source>Stage %1: %2</source>
        <translation>Trin %1: %2</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>[STOP] Analysis will stop after the current item is processed.</source>
        <translation>[STOP] Analysen stopper, når det aktuelle element er behandlet.</translation>
    </message>
    <message>
        <source>  |  Failed: %1</source>
        <translation>  |  Mislykket: %1</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Mislykket</translation>
    </message>
    <message>
        <source>Choosing categories</source>
        <translation>Vælger kategorier</translation>
    </message>
    <message>
        <source>&amp;Stop Analysis</source>
        <translation>&amp;Stop analysen</translation>
    </message>
</context>
<context>
    <name>CategorizationService</name>
    <message>
        <source>The model could not process this file: %1</source>
        <translation>Modellen kunne ikke behandle denne fil: %1</translation>
    </message>
    <message>
        <source>[REMOTE] Waiting for the server: it is loading its model. Retrying %1 in %2s...</source>
        <translation>[REMOTE] Venter på serveren: den indlæser sin model. Prøver %1 igen om %2 s...</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nej</translation>
    </message>
    <message>
        <source>Target folder</source>
        <translation>Målmappe</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>Ny mappe</translation>
    </message>
    <message>
        <source>Current Path</source>
        <translation>Aktuel sti</translation>
    </message>
    <message>
        <source>Why</source>
        <translation>Hvorfor</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategori</translation>
    </message>
    <message>
        <source>Subcat</source>
        <translation>Underkat.</translation>
    </message>
    <message>
        <source>Categorization Path</source>
        <translation>Kategoriseringssti</translation>
    </message>
</context>
<context>
    <name>CustomApiDialog</name>
    <message>
        <source>API key (optional)</source>
        <translation>API-nøgle (valgfri)</translation>
    </message>
    <message>
        <source>Base URL or endpoint</source>
        <translation>Basis-URL eller slutpunkt</translation>
    </message>
    <message>
        <source>Custom OpenAI-compatible API</source>
        <translation>Brugerdefineret OpenAI-kompatibel API</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivelse</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Visningsnavn</translation>
    </message>
    <message>
        <source>Enter a base URL (for example %1) or a full /chat/completions endpoint.</source>
        <translation>Angiv en basis-URL (for eksempel %1) eller et komplet /chat/completions-slutpunkt.</translation>
    </message>
    <message>
        <source>Makes this connection available in the visual model selector. Image contents are sent to the selected server.</source>
        <translation>Gør denne forbindelse tilgængelig i vælgeren af visuelle modeller. Billedindhold sendes til den valgte server.</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Send images to server?</source>
        <translation>Send billeder til serveren?</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Vis</translation>
    </message>
    <message>
        <source>This server is reached over plain http: the API key is sent unencrypted. Use https for a server on another computer.</source>
        <translation>Denne server nås via ukrypteret http: API-nøglen sendes ukrypteret. Brug https til en server på en anden computer.</translation>
    </message>
    <message>
        <source>Vision-capable model</source>
        <translation>Model med billedforståelse</translation>
    </message>
    <message>
        <source>When this connection is selected for image analysis, the scanned images will be sent to the configured API server for processing.

Click OK to enable this setting or Cancel to leave it disabled.</source>
        <translation>Når denne forbindelse er valgt til billedanalyse, sendes de scannede billeder til den konfigurerede API-server til behandling.

Klik på OK for at slå denne indstilling til, eller på Annuller for at lade den være slået fra.</translation>
    </message>
    <message>
        <source>e.g. %1</source>
        <translation>f.eks. %1</translation>
    </message>
    <message>
        <source>e.g. llama-3.1, gpt-4o-mini</source>
        <translation>f.eks. llama-3.1, gpt-4o-mini</translation>
    </message>
</context>
<context>
    <name>CustomLLMDialog</name>
    <message>
        <source>Browse…</source>
        <translation>Gennemse…</translation>
    </message>
    <message>
        <source>Custom local LLM</source>
        <translation>Brugerdefineret lokal LLM</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivelse</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Visningsnavn</translation>
    </message>
    <message>
        <source>GGUF models (*.gguf);;All files (*.*)</source>
        <translation>GGUF-modeller (*.gguf);;Alle filer (*.*)</translation>
    </message>
    <message>
        <source>MMProj file (.gguf, optional)</source>
        <translation>MMProj-fil (.gguf, valgfri)</translation>
    </message>
    <message>
        <source>Model file (.gguf)</source>
        <translation>Modelfil (.gguf)</translation>
    </message>
    <message>
        <source>Optional, enables this model for image analysis</source>
        <translation>Valgfri, gør denne model brugbar til billedanalyse</translation>
    </message>
    <message>
        <source>Select .gguf MMProj file</source>
        <translation>Vælg MMProj-fil (.gguf)</translation>
    </message>
    <message>
        <source>Select .gguf model</source>
        <translation>Vælg model (.gguf)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a GGUF model file: it is missing or does not begin with the GGUF header.</source>
        <translation>»%1« er ikke en GGUF-modelfil: den mangler eller begynder ikke med GGUF-headeren.</translation>
    </message>
</context>
<context>
    <name>DialogUtils</name>
    <message>
        <source>Resize the window</source>
        <translation>Ændr vinduets størrelse</translation>
    </message>
</context>
<context>
    <name>DryRunPreviewDialog</name>
    <message>
        <source>Dry run preview</source>
        <translation>Forhåndsvisning af prøvekørsel</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Fra</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Til</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>Moves to</source>
        <translation>Flyttes til</translation>
    </message>
</context>
<context>
    <name>FolderContentsModel</name>
    <message>
        <source>Folder</source>
        <translation>Mappe</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Størrelse</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Ændringsdato</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Drev</translation>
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
        <translation> (kommer senere)</translation>
    </message>
    <message>
        <source> (plugin)</source>
        <translation> (plugin)</translation>
    </message>
    <message>
        <source>Archive index</source>
        <translation>Arkivindeks</translation>
    </message>
    <message>
        <source>Area:</source>
        <translation>Område:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Gennemse...</translation>
    </message>
    <message>
        <source>Check an existing Johnny.Decimal archive for duplicate IDs, malformed numbers, folders outside ranges, and missing area/category structure.</source>
        <translation>Kontrollér et eksisterende Johnny.Decimal-arkiv for dobbelte id&apos;er, ugyldige numre, mapper uden for intervallerne og manglende struktur for områder og kategorier.</translation>
    </message>
    <message>
        <source>Choose a destination folder.</source>
        <translation>Vælg en destinationsmappe.</translation>
    </message>
    <message>
        <source>Choose an available folder structure.</source>
        <translation>Vælg en tilgængelig mappestruktur.</translation>
    </message>
    <message>
        <source>Choose destination folder</source>
        <translation>Vælg destinationsmappe</translation>
    </message>
    <message>
        <source>Choose the language for starter folder names. Translation uses the selected LLM and does not change your category language.</source>
        <translation>Vælg sproget for navnene på startmapperne. Oversættelsen bruger den valgte LLM og ændrer ikke dit kategorisprog.</translation>
    </message>
    <message>
        <source>Create Johnny.Decimal folder</source>
        <translation>Opret Johnny.Decimal-mappe</translation>
    </message>
    <message>
        <source>Create folder structure</source>
        <translation>Opret mappestruktur</translation>
    </message>
    <message>
        <source>Create folder</source>
        <translation>Opret mappe</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Opret</translation>
    </message>
    <message>
        <source>Created %1.</source>
        <translation>%1 oprettet.</translation>
    </message>
    <message>
        <source>Destination:</source>
        <translation>Destination:</translation>
    </message>
    <message>
        <source>Enter a folder name.</source>
        <translation>Angiv et mappenavn.</translation>
    </message>
    <message>
        <source>Enter an area name.</source>
        <translation>Angiv et navn på området.</translation>
    </message>
    <message>
        <source>Finishing the current translation request…</source>
        <translation>Afslutter den igangværende oversættelsesanmodning…</translation>
    </message>
    <message>
        <source>Folder language:</source>
        <translation>Mappernes sprog:</translation>
    </message>
    <message>
        <source>Folder structure created</source>
        <translation>Mappestruktur oprettet</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Mappe:</translation>
    </message>
    <message>
        <source>Folders to create:</source>
        <translation>Mapper, der oprettes:</translation>
    </message>
    <message>
        <source>Johnny.Decimal folder created</source>
        <translation>Johnny.Decimal-mappe oprettet</translation>
    </message>
    <message>
        <source>Next folder</source>
        <translation>Næste mappe</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>Forhåndsvisning:</translation>
    </message>
    <message>
        <source>Proposals</source>
        <translation>Tilbud</translation>
    </message>
    <message>
        <source>Ready to create.</source>
        <translation>Klar til oprettelse.</translation>
    </message>
    <message>
        <source>Refresh index</source>
        <translation>Opdater indeks</translation>
    </message>
    <message>
        <source>Refresh report</source>
        <translation>Opdater rapport</translation>
    </message>
    <message>
        <source>Retry translation</source>
        <translation>Prøv oversættelsen igen</translation>
    </message>
    <message>
        <source>Starter structure</source>
        <translation>Startstruktur</translation>
    </message>
    <message>
        <source>Translating folder names…</source>
        <translation>Oversætter mappenavne…</translation>
    </message>
    <message>
        <source>Validation report</source>
        <translation>Kontrolrapport</translation>
    </message>
    <message>
        <source>View a readable map of Johnny.Decimal areas, categories, and item folders in the selected archive.</source>
        <translation>Vis et overskueligt kort over Johnny.Decimal-områder, -kategorier og -elementmapper i det valgte arkiv.</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Arbejde</translation>
    </message>
    <message numerus="yes">
        <source>Created %n folder(s).</source>
        <translation>
            <numerusform>%n mappe oprettet.</numerusform>
            <numerusform>%n mapper oprettet.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s) already existed.</source>
        <translation>
            <numerusform>%n mappe fandtes allerede.</numerusform>
            <numerusform>%n mapper fandtes allerede.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FolderStructurePluginDialog</name>
    <message>
        <source>Verified package</source>
        <translation>Verificeret pakke</translation>
    </message>
    <message>
        <source>Verified publisher</source>
        <translation>Verificeret udgiver</translation>
    </message>
    <message>
        <source>Tessary catalog</source>
        <translation>Tessary-katalog</translation>
    </message>
    <message>
        <source>Manage Folder Structure Plugins</source>
        <translation>Administrer plugins til mappestrukturer</translation>
    </message>
    <message>
        <source>Install signed folder-structure packs for templates and smarter sorting guidance. Tessary verifies each pack before enabling it.</source>
        <translation>Installer signerede mappestrukturpakker med skabeloner og smartere sorteringshjælp. Tessary kontrollerer hver pakke, før den slås til.</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Slået til</translation>
    </message>
    <message>
        <source>Plugin</source>
        <translation>Plugin</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Udgiver</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Søg efter opdateringer</translation>
    </message>
    <message>
        <source>Install from File...</source>
        <translation>Installer fra fil...</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installer</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Afinstaller</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Tilgængelig</translation>
    </message>
    <message>
        <source>Signature verified with trusted key %1.</source>
        <translation>Signaturen er verificeret med den betroede nøgle %1.</translation>
    </message>
    <message>
        <source>Listed in the Tessary plugin catalog.</source>
        <translation>Opført i Tessarys plugin-katalog.</translation>
    </message>
    <message>
        <source>No verified folder-structure plugins are installed or listed. Check for updates or install a signed plugin package from file.</source>
        <translation>Der er ingen verificerede mappestruktur-plugins installeret eller opført. Søg efter opdateringer, eller installer en signeret plugin-pakke fra en fil.</translation>
    </message>
    <message>
        <source>Unknown folder-structure plugin.</source>
        <translation>Ukendt mappestruktur-plugin.</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Slået fra</translation>
    </message>
    <message>
        <source>Available to install</source>
        <translation>Tilgængelig til installation</translation>
    </message>
    <message>
        <source>Verified publisher: %1</source>
        <translation>Verificeret udgiver: %1</translation>
    </message>
    <message>
        <source>Publisher: %1</source>
        <translation>Udgiver: %1</translation>
    </message>
    <message>
        <source>This plugin is listed by the server catalog, but the downloadable package is not available from the catalog yet.</source>
        <translation>Dette plugin er opført i serverens katalog, men pakken kan endnu ikke downloades derfra.</translation>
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
        <translation>Opdater</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>Søgningen efter opdateringer mislykkedes</translation>
    </message>
    <message>
        <source>Failed to check for folder-structure plugin updates.</source>
        <translation>Der kunne ikke søges efter opdateringer af mappestruktur-plugins.</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Opdateringen mislykkedes</translation>
    </message>
    <message>
        <source>Failed to update folder-structure plugin state.</source>
        <translation>Mappestruktur-pluginets tilstand kunne ikke opdateres.</translation>
    </message>
    <message>
        <source>Install Folder Structure Plugin</source>
        <translation>Installer mappestruktur-plugin</translation>
    </message>
    <message>
        <source>Tessary plugins (*.tsryplugin *.zip);;All files (*)</source>
        <translation>Tessary-plugins (*.tsryplugin *.zip);;Alle filer (*)</translation>
    </message>
    <message>
        <source>Install failed</source>
        <translation>Installationen mislykkedes</translation>
    </message>
    <message>
        <source>Failed to install folder-structure plugin.</source>
        <translation>Mappestruktur-pluginet kunne ikke installeres.</translation>
    </message>
    <message>
        <source>Uninstall failed</source>
        <translation>Afinstallationen mislykkedes</translation>
    </message>
    <message>
        <source>Failed to uninstall folder-structure plugin.</source>
        <translation>Mappestruktur-pluginet kunne ikke afinstalleres.</translation>
    </message>
    <message>
        <source>%1 (update %2 available)</source>
        <translation>%1 (opdatering %2 tilgængelig)</translation>
    </message>
    <message>
        <source>%1; update to %2 available</source>
        <translation>%1; opdatering til %2 tilgængelig</translation>
    </message>
    <message>
        <source>Catalog at %1</source>
        <translation>Katalog på %1</translation>
    </message>
    <message>
        <source>Listed in the plugin catalog at %1.</source>
        <translation>Opført i plugin-kataloget på %1.</translation>
    </message>
</context>
<context>
    <name>FolderStructurePluginInstallFlow</name>
    <message>
        <source>Failed to install folder-structure plugin.</source>
        <translation>Mappestruktur-pluginet kunne ikke installeres.</translation>
    </message>
    <message>
        <source>Install failed</source>
        <translation>Installationen mislykkedes</translation>
    </message>
</context>
<context>
    <name>FolderStructureTemplates</name>
    <message>
        <source>Media type folders</source>
        <translation>Mapper efter medietype</translation>
    </message>
    <message>
        <source>General-purpose folders for Downloads, grouped by file type and common use.</source>
        <translation>Generelle mapper til Downloads, grupperet efter filtype og almindelig brug.</translation>
    </message>
    <message>
        <source>Johnny.Decimal starter</source>
        <translation>Johnny.Decimal-start</translation>
    </message>
    <message>
        <source>Numbered areas and categories for a Johnny.Decimal-like archive.</source>
        <translation>Nummererede områder og kategorier til et arkiv i Johnny.Decimal-stil.</translation>
    </message>
    <message>
        <source>PARA</source>
        <translation>PARA</translation>
    </message>
    <message>
        <source>Projects, Areas, Resources, and Archives for personal knowledge work.</source>
        <translation>Projekter, områder, ressourcer og arkiver til personligt vidensarbejde.</translation>
    </message>
    <message>
        <source>GTD workflow</source>
        <translation>GTD-arbejdsgang</translation>
    </message>
    <message>
        <source>Getting Things Done style folders for inboxes, actions, projects, and reference.</source>
        <translation>Mapper i Getting Things Done-stil til indbakker, handlinger, projekter og referencer.</translation>
    </message>
    <message>
        <source>Chronological folders</source>
        <translation>Kronologiske mapper</translation>
    </message>
    <message>
        <source>Date-based folders. Planned for a later version.</source>
        <translation>Mapper efter dato. Planlagt til en senere version.</translation>
    </message>
    <message>
        <source>Client, project, deliverable</source>
        <translation>Kunde, projekt, leverance</translation>
    </message>
    <message>
        <source>Client and project workspaces. Planned for a later version.</source>
        <translation>Arbejdsområder til kunder og projekter. Planlagt til en senere version.</translation>
    </message>
    <message>
        <source>Department folders</source>
        <translation>Afdelingsmapper</translation>
    </message>
    <message>
        <source>Business-oriented folders grouped by department or function.</source>
        <translation>Forretningsorienterede mapper grupperet efter afdeling eller funktion.</translation>
    </message>
    <message>
        <source>Status lifecycle</source>
        <translation>Statuslivscyklus</translation>
    </message>
    <message>
        <source>Workflow folders grouped by review, progress, approval, and archive status.</source>
        <translation>Arbejdsgangsmapper grupperet efter gennemgangs-, fremdrifts-, godkendelses- og arkivstatus.</translation>
    </message>
    <message>
        <source>Knowledge base</source>
        <translation>Vidensbase</translation>
    </message>
    <message>
        <source>Zettelkasten-adjacent folders for notes, references, topics, and maps of content.</source>
        <translation>Zettelkasten-lignende mapper til noter, referencer, emner og indholdskort.</translation>
    </message>
    <message>
        <source>Numbered prefix folders</source>
        <translation>Mapper med nummerpræfiks</translation>
    </message>
    <message>
        <source>Simple numeric prefixes for predictable ordering in any file manager.</source>
        <translation>Enkle talpræfikser for en forudsigelig rækkefølge i enhver filhåndtering.</translation>
    </message>
</context>
<context>
    <name>FolderStructureUiText</name>
    <message>
        <source>Create numbered folders, browse the archive index, and check your folder structure. Compatible with Johnny.Decimal.</source>
        <translation>Opret nummererede mapper, gennemse arkivindekset, og kontrollér din mappestruktur. Kompatibel med Johnny.Decimal.</translation>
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
        <translation>Destinationens mappestruktur kunne ikke kontrolleres:
%1

%2</translation>
    </message>
    <message>
        <source>The destination contains folders deeper than %1 levels:
%2

Select a more specific destination folder or reorganize this branch.</source>
        <translation>Destinationen indeholder mapper, der ligger dybere end %1 niveauer:
%2

Vælg en mere specifik destinationsmappe, eller omorganiser denne gren.</translation>
    </message>
</context>
<context>
    <name>FolderViewModel</name>
    <message>
        <source>plain text document</source>
        <translation>rent tekstdokument</translation>
    </message>
    <message>
        <source>PDF document</source>
        <translation>PDF-dokument</translation>
    </message>
    <message>
        <source>PNG image</source>
        <translation>PNG-billede</translation>
    </message>
    <message>
        <source>JPEG image</source>
        <translation>JPEG-billede</translation>
    </message>
    <message>
        <source>GIF image</source>
        <translation>GIF-billede</translation>
    </message>
    <message>
        <source>WebP image</source>
        <translation>WebP-billede</translation>
    </message>
    <message>
        <source>SVG image</source>
        <translation>SVG-billede</translation>
    </message>
    <message>
        <source>TIFF image</source>
        <translation>TIFF-billede</translation>
    </message>
    <message>
        <source>HEIF image</source>
        <translation>HEIF-billede</translation>
    </message>
    <message>
        <source>Zip archive</source>
        <translation>Zip-arkiv</translation>
    </message>
    <message>
        <source>Tar archive</source>
        <translation>Tar-arkiv</translation>
    </message>
    <message>
        <source>Gzip archive</source>
        <translation>Gzip-arkiv</translation>
    </message>
    <message>
        <source>7-zip archive</source>
        <translation>7-zip-arkiv</translation>
    </message>
    <message>
        <source>Word 2007 document</source>
        <translation>Word 2007-dokument</translation>
    </message>
    <message>
        <source>Excel 2007 spreadsheet</source>
        <translation>Excel 2007-regneark</translation>
    </message>
    <message>
        <source>PowerPoint 2007 presentation</source>
        <translation>PowerPoint 2007-præsentation</translation>
    </message>
    <message>
        <source>Word document</source>
        <translation>Worddokument</translation>
    </message>
    <message>
        <source>Excel spreadsheet</source>
        <translation>Excelregneark</translation>
    </message>
    <message>
        <source>ODT document</source>
        <translation>ODT-dokument</translation>
    </message>
    <message>
        <source>ODS spreadsheet</source>
        <translation>ODS-regneark</translation>
    </message>
    <message>
        <source>HTML document</source>
        <translation>HTML-dokument</translation>
    </message>
    <message>
        <source>CSV document</source>
        <translation>CSV-dokument</translation>
    </message>
    <message>
        <source>JSON document</source>
        <translation>JSON-dokument</translation>
    </message>
    <message>
        <source>Markdown document</source>
        <translation>Markdown-dokument</translation>
    </message>
    <message>
        <source>XML document</source>
        <translation>XML-dokument</translation>
    </message>
    <message>
        <source>Python 3 script</source>
        <translation>Python 3-program</translation>
    </message>
    <message>
        <source>shell script</source>
        <translation>skal-program</translation>
    </message>
    <message>
        <source>MP3 audio</source>
        <translation>MP3-lyd</translation>
    </message>
    <message>
        <source>FLAC audio</source>
        <translation>FLAC-lyd</translation>
    </message>
    <message>
        <source>WAV audio</source>
        <translation>WAV-lyd</translation>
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
        <translation>ukendt</translation>
    </message>
    <message>
        <source>empty document</source>
        <translation>tomt dokument</translation>
    </message>
</context>
<context>
    <name>JohnnyDecimalIndexWidget</name>
    <message>
        <source>Export Markdown index</source>
        <translation>Eksportér Markdown-indeks</translation>
    </message>
    <message>
        <source>Markdown files (*.md)</source>
        <translation>Markdown-filer (*.md)</translation>
    </message>
    <message>
        <source>Search ID or name</source>
        <translation>Søg efter id eller navn</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Åbn mappe</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>Id</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Mappe</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Unrecognized folder</source>
        <translation>Ukendt mappe</translation>
    </message>
    <message>
        <source>Areas: %1 | Categories: %2 | Items: %3</source>
        <translation>Områder: %1 | Kategorier: %2 | Elementer: %3</translation>
    </message>
    <message>
        <source>Scan limit reached; the index may be incomplete.</source>
        <translation>Søgegrænsen er nået; indekset er muligvis ufuldstændigt.</translation>
    </message>
    <message>
        <source>No matching folders.</source>
        <translation>Ingen matchende mapper.</translation>
    </message>
    <message>
        <source>Choose an existing archive folder.</source>
        <translation>Vælg en eksisterende arkivmappe.</translation>
    </message>
    <message>
        <source>Folder is unavailable or outside the archive. Refresh the index.</source>
        <translation>Mappen er utilgængelig eller ligger uden for arkivet. Opdater indekset.</translation>
    </message>
    <message>
        <source>Could not open the selected folder.</source>
        <translation>Den valgte mappe kunne ikke åbnes.</translation>
    </message>
    <message>
        <source>Index exported.</source>
        <translation>Indekset er eksporteret.</translation>
    </message>
    <message>
        <source>Could not save the index: %1</source>
        <translation>Indekset kunne ikke gemmes: %1</translation>
    </message>
    <message>
        <source>Missing item ID</source>
        <translation>Element-id mangler</translation>
    </message>
    <message>
        <source>Malformed item ID</source>
        <translation>Ugyldigt element-id</translation>
    </message>
    <message>
        <source>Item in wrong category</source>
        <translation>Element i forkert kategori</translation>
    </message>
    <message>
        <source>Duplicate item ID</source>
        <translation>Dobbelt element-id</translation>
    </message>
</context>
<context>
    <name>JohnnyDecimalValidator</name>
    <message>
        <source>Item folders checked: %1</source>
        <translation>Kontrollerede elementmapper: %1</translation>
    </message>
    <message>
        <source>Use a folder name such as 21.03 Project name.</source>
        <translation>Brug et mappenavn som 21.03 Projektnavn.</translation>
    </message>
    <message>
        <source>Missing item ID</source>
        <translation>Element-id mangler</translation>
    </message>
    <message>
        <source>This direct child of a category has no item ID.</source>
        <translation>Denne direkte undermappe til en kategori har intet element-id.</translation>
    </message>
    <message>
        <source>Malformed item ID</source>
        <translation>Ugyldigt element-id</translation>
    </message>
    <message>
        <source>Expected two digits, a dot, two digits, a space, and a title.</source>
        <translation>Forventet: to cifre, et punktum, to cifre, et mellemrum og en titel.</translation>
    </message>
    <message>
        <source>Item in wrong category</source>
        <translation>Element i forkert kategori</translation>
    </message>
    <message>
        <source>The item ID prefix differs from its parent category.</source>
        <translation>Præfikset i element-id&apos;et afviger fra den overordnede kategori.</translation>
    </message>
    <message>
        <source>Move the item to its matching category or correct its ID.</source>
        <translation>Flyt elementet til den rigtige kategori, eller ret dets id.</translation>
    </message>
    <message>
        <source>Duplicate item ID</source>
        <translation>Dobbelt element-id</translation>
    </message>
    <message>
        <source>This item ID appears in more than one folder in this archive.</source>
        <translation>Dette element-id findes i mere end én mappe i dette arkiv.</translation>
    </message>
    <message>
        <source>Assign a unique ID to each item folder.</source>
        <translation>Giv hver elementmappe et entydigt id.</translation>
    </message>
</context>
<context>
    <name>LLMSelectionDialog</name>
    <message>
        <source>Recommended</source>
        <translation>Anbefalet</translation>
    </message>
    <message>
        <source>Download required.</source>
        <translation>Download påkrævet.</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>Downloader…</translation>
    </message>
    <message>
        <source>Download cancelled.</source>
        <translation>Download annulleret.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slet</translation>
    </message>
    <message>
        <source>See details</source>
        <translation>Vis detaljer</translation>
    </message>
    <message>
        <source>Hide details</source>
        <translation>Skjul detaljer</translation>
    </message>
    <message>
        <source>Unsupported LLM selection.</source>
        <translation>LLM-valget understøttes ikke.</translation>
    </message>
    <message>
        <source>Missing download URL environment variable (%1).</source>
        <translation>Miljøvariablen til download-URL&apos;en mangler (%1).</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>File type</source>
        <translation>Filtype</translation>
    </message>
    <message>
        <source>GGUF text model</source>
        <translation>GGUF-tekstmodel</translation>
    </message>
    <message>
        <source>Runtime</source>
        <translation>Kørselsmiljø</translation>
    </message>
    <message>
        <source>Model ID</source>
        <translation>Model-id</translation>
    </message>
    <message>
        <source>Remote URL: unknown</source>
        <translation>Fjern-URL: ukendt</translation>
    </message>
    <message>
        <source>Local path: unavailable</source>
        <translation>Lokal sti: ikke tilgængelig</translation>
    </message>
    <message>
        <source>File size: unknown</source>
        <translation>Filstørrelse: ukendt</translation>
    </message>
    <message>
        <source>Remote URL</source>
        <translation>Fjern-URL</translation>
    </message>
    <message>
        <source>Local path</source>
        <translation>Lokal sti</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Filstørrelse</translation>
    </message>
    <message>
        <source>Resume download</source>
        <translation>Genoptag download</translation>
    </message>
    <message>
        <source>Partial download detected. You can resume.</source>
        <translation>Der blev fundet en delvis download. Du kan genoptage den.</translation>
    </message>
    <message>
        <source>Downloaded file is invalid or incomplete. Delete it and download again.</source>
        <translation>Den downloadede fil er ugyldig eller ufuldstændig. Slet den, og download den igen.</translation>
    </message>
    <message>
        <source>Model ready.</source>
        <translation>Modellen er klar.</translation>
    </message>
    <message>
        <source>Download complete.</source>
        <translation>Download fuldført.</translation>
    </message>
    <message>
        <source>Download error: %1</source>
        <translation>Downloadfejl: %1</translation>
    </message>
    <message>
        <source>Delete downloaded model?</source>
        <translation>Slet den downloadede model?</translation>
    </message>
    <message>
        <source>Delete the downloaded model %1?</source>
        <translation>Slet den downloadede model %1?</translation>
    </message>
    <message>
        <source>Failed to delete downloaded model.</source>
        <translation>Den downloadede model kunne ikke slettes.</translation>
    </message>
    <message>
        <source>Deleted downloaded model.</source>
        <translation>Den downloadede model er slettet.</translation>
    </message>
    <message>
        <source>No downloaded model found to delete.</source>
        <translation>Der blev ikke fundet nogen downloadet model at slette.</translation>
    </message>
    <message>
        <source>GGUF vision projector</source>
        <translation>GGUF-billedprojektor</translation>
    </message>
    <message>
        <source>Missing download URL environment variable.</source>
        <translation>Miljøvariablen til download-URL&apos;en mangler.</translation>
    </message>
    <message>
        <source>This file is also the chosen text model; it will no longer be available.</source>
        <translation>Denne fil er også den valgte tekstmodel; den vil ikke længere være tilgængelig.</translation>
    </message>
    <message>
        <source>API connections</source>
        <translation>API-forbindelser</translation>
    </message>
    <message>
        <source>Add…</source>
        <translation>Tilføj…</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Gennemse…</translation>
    </message>
    <message>
        <source>ChatGPT (OpenAI API key)</source>
        <translation>ChatGPT (API-nøgle til OpenAI)</translation>
    </message>
    <message>
        <source>ChatGPT will use your API key and model.</source>
        <translation>ChatGPT bruger din API-nøgle og model.</translation>
    </message>
    <message>
        <source>Choose LLM Mode</source>
        <translation>Vælg LLM-tilstand</translation>
    </message>
    <message>
        <source>Choose a downloaded visual model or a vision-capable API connection. Enable vision support when adding or editing a custom API connection.</source>
        <translation>Vælg en downloadet visuel model eller en API-forbindelse med billedforståelse. Slå billedunderstøttelse til, når du tilføjer eller redigerer en brugerdefineret API-forbindelse.</translation>
    </message>
    <message>
        <source>Choose or add a custom API endpoint.</source>
        <translation>Vælg eller tilføj et brugerdefineret API-slutpunkt.</translation>
    </message>
    <message>
        <source>Choose or add a custom model.</source>
        <translation>Vælg eller tilføj en brugerdefineret model.</translation>
    </message>
    <message>
        <source>Choose where downloaded local LLM files are stored. Leave empty to use the platform default.</source>
        <translation>Vælg, hvor downloadede lokale LLM-filer gemmes. Lad feltet være tomt for at bruge platformens standard.</translation>
    </message>
    <message>
        <source>Connection: %1</source>
        <translation>Forbindelse: %1</translation>
    </message>
    <message>
        <source>Custom API selected.</source>
        <translation>Brugerdefineret API valgt.</translation>
    </message>
    <message>
        <source>Custom OpenAI-compatible API (advanced)</source>
        <translation>Brugerdefineret OpenAI-kompatibel API (avanceret)</translation>
    </message>
    <message>
        <source>Custom local LLM (gguf)</source>
        <translation>Brugerdefineret lokal LLM (gguf)</translation>
    </message>
    <message>
        <source>Custom model selected.</source>
        <translation>Brugerdefineret model valgt.</translation>
    </message>
    <message>
        <source>Custom: %1</source>
        <translation>Brugerdefineret: %1</translation>
    </message>
    <message>
        <source>Default: %1</source>
        <translation>Standard: %1</translation>
    </message>
    <message>
        <source>Delete custom API</source>
        <translation>Slet brugerdefineret API</translation>
    </message>
    <message>
        <source>Delete custom model</source>
        <translation>Slet brugerdefineret model</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Downloads</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Rediger…</translation>
    </message>
    <message>
        <source>Enter your Gemini API key and model to continue.</source>
        <translation>Angiv din API-nøgle og model til Gemini for at fortsætte.</translation>
    </message>
    <message>
        <source>Enter your OpenAI API key and model to continue.</source>
        <translation>Angiv din API-nøgle og model til OpenAI for at fortsætte.</translation>
    </message>
    <message>
        <source>Gemini (Google AI Studio API key)</source>
        <translation>Gemini (API-nøgle fra Google AI Studio)</translation>
    </message>
    <message>
        <source>Gemini API key</source>
        <translation>API-nøgle til Gemini</translation>
    </message>
    <message>
        <source>Gemini will use your API key and model.</source>
        <translation>Gemini bruger din API-nøgle og model.</translation>
    </message>
    <message>
        <source>Get a Gemini API key</source>
        <translation>Få en API-nøgle til Gemini</translation>
    </message>
    <message>
        <source>Get an OpenAI API key</source>
        <translation>Få en API-nøgle til OpenAI</translation>
    </message>
    <message>
        <source>Image analysis models</source>
        <translation>Modeller til billedanalyse</translation>
    </message>
    <message>
        <source>Legacy model kept for existing downloads.</source>
        <translation>Ældre model, der bevares til eksisterende downloads.</translation>
    </message>
    <message>
        <source>Local LLMs</source>
        <translation>Lokale LLM&apos;er</translation>
    </message>
    <message>
        <source>Local backends are not installed.</source>
        <translation>Lokale backends er ikke installeret.</translation>
    </message>
    <message>
        <source>Model storage</source>
        <translation>Modellager</translation>
    </message>
    <message>
        <source>OpenAI API key</source>
        <translation>API-nøgle til OpenAI</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Udbyder</translation>
    </message>
    <message>
        <source>Remove &apos;%1&apos; from your custom API list? This does not affect the server.</source>
        <translation>Fjern »%1« fra din liste over brugerdefinerede API&apos;er? Det påvirker ikke serveren.</translation>
    </message>
    <message>
        <source>Remove &apos;%1&apos; from your custom LLMs? This does not delete the file on disk.</source>
        <translation>Fjern »%1« fra dine brugerdefinerede LLM&apos;er? Filen på disken slettes ikke.</translation>
    </message>
    <message>
        <source>Select LLM Mode</source>
        <translation>Vælg LLM-tilstand</translation>
    </message>
    <message>
        <source>Select model storage folder</source>
        <translation>Vælg mappe til modellager</translation>
    </message>
    <message>
        <source>Set up local backends...</source>
        <translation>Opsæt lokale backends...</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Vis</translation>
    </message>
    <message>
        <source>Use Google&apos;s Gemini models with your AI Studio API key (internet required).</source>
        <translation>Brug Googles Gemini-modeller med din API-nøgle fra AI Studio (kræver internet).</translation>
    </message>
    <message>
        <source>Use OpenAI-compatible endpoints such as LM Studio or Ollama (local or remote).</source>
        <translation>Brug OpenAI-kompatible slutpunkter som LM Studio eller Ollama (lokalt eller eksternt).</translation>
    </message>
    <message>
        <source>Use a local GGUF model from your computer.</source>
        <translation>Brug en lokal GGUF-model fra din computer.</translation>
    </message>
    <message>
        <source>Use default</source>
        <translation>Brug standard</translation>
    </message>
    <message>
        <source>Use your own OpenAI API key to access ChatGPT models (internet required).</source>
        <translation>Brug din egen API-nøgle til OpenAI for at få adgang til ChatGPT-modeller (kræver internet).</translation>
    </message>
    <message>
        <source>Visual model</source>
        <translation>Visuel model</translation>
    </message>
    <message>
        <source>Your key is stored locally in the config file for this device.</source>
        <translation>Din nøgle gemmes lokalt i konfigurationsfilen på denne enhed.</translation>
    </message>
    <message>
        <source>e.g. gemini-2.5-flash-lite, gemini-2.5-flash, gemini-2.5-pro</source>
        <translation>f.eks. gemini-2.5-flash-lite, gemini-2.5-flash, gemini-2.5-pro</translation>
    </message>
    <message>
        <source>e.g. gpt-4o-mini, gpt-4.1, o3-mini</source>
        <translation>f.eks. gpt-4o-mini, gpt-4.1, o3-mini</translation>
    </message>
    <message>
        <source>Waiting for the server: nothing received for %1 s.</source>
        <translation>Venter på serveren: intet modtaget i %1 s.</translation>
    </message>
    <message>
        <source>Alternative 7B local model with strong instruction following. Best with GPU acceleration.</source>
        <translation>Alternativ lokal 7B-model, der følger instruktioner godt. Bedst med GPU-acceleration.</translation>
    </message>
    <message>
        <source>Balanced local model for categorization with lower hardware requirements than 7B models.
Supports many languages for categorization.</source>
        <translation>Afbalanceret lokal model til kategorisering med lavere hardwarekrav end 7B-modeller.
Understøtter mange sprog til kategorisering.</translation>
    </message>
    <message>
        <source>High precision local model for categorization. Best suited for sorting into existing folder structures.
Supports many languages for categorization.</source>
        <translation>Meget præcis lokal model til kategorisering. Bedst egnet til sortering i eksisterende mappestrukturer.
Understøtter mange sprog til kategorisering.</translation>
    </message>
    <message>
        <source>Larger local model. Slower on CPU, but performs much better with GPU acceleration.</source>
        <translation>Større lokal model. Langsommere på CPU&apos;en, men yder meget bedre med GPU-acceleration.</translation>
    </message>
    <message>
        <source>Supports: %1.</source>
        <translation>Understøtter: %1.</translation>
    </message>
    <message>
        <source>Download error: the download server %1 did not answer in time. Check the network connection and try again.</source>
        <translation>Downloadfejl: downloadserveren %1 svarede ikke i tide. Kontrollér netværksforbindelsen, og prøv igen.</translation>
    </message>
    <message>
        <source>Download error: the download server %1 answered with an error (HTTP %2). Try again later.</source>
        <translation>Downloadfejl: downloadserveren %1 svarede med en fejl (HTTP %2). Prøv igen senere.</translation>
    </message>
    <message>
        <source>Download error: no space is left in %1. Free some space there and try again.</source>
        <translation>Downloadfejl: der er ikke mere plads i %1. Frigør noget plads der, og prøv igen.</translation>
    </message>
    <message>
        <source>Download error: the download server %1 announced %2 for this file but sent %3, so its size is wrong. Try again later or use another download source.</source>
        <translation>Downloadfejl: downloadserveren %1 oplyste %2 for denne fil, men sendte %3, så dens størrelse er forkert. Prøv igen senere, eller brug en anden downloadkilde.</translation>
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
        <translation>Vælg mappe</translation>
    </message>
    <message>
        <source>Select Destination Directory</source>
        <translation>Vælg destinationsmappe</translation>
    </message>
    <message>
        <source>Cancelling analysis…</source>
        <translation>Annullerer analysen…</translation>
    </message>
    <message>
        <source>Analyzing…</source>
        <translation>Analyserer…</translation>
    </message>
    <message>
        <source>Stop analyzing</source>
        <translation>Stop analysen</translation>
    </message>
    <message>
        <source>Analyze folder</source>
        <translation>Analysér mappe</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Klar</translation>
    </message>
    <message>
        <source>Loaded folder %1</source>
        <translation>Mappen %1 er indlæst</translation>
    </message>
    <message>
        <source>Download required</source>
        <translation>Download påkrævet</translation>
    </message>
    <message>
        <source>Image analysis requires visual LLM files. Download them now?</source>
        <translation>Billedanalyse kræver filerne til en visuel LLM. Vil du downloade dem nu?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Switch local AI to CPU?</source>
        <translation>Skift lokal AI til CPU&apos;en?</translation>
    </message>
    <message>
        <source>The local model encountered a GPU error or ran out of memory.</source>
        <translation>Den lokale model fik en GPU-fejl eller løb tør for hukommelse.</translation>
    </message>
    <message>
        <source>Retry on CPU instead? Cancel will stop this analysis.</source>
        <translation>Prøv igen på CPU&apos;en i stedet? Annuller stopper denne analyse.</translation>
    </message>
    <message>
        <source>[WARN] GPU fallback to CPU declined. Cancelling analysis.</source>
        <translation>[WARN] Skift fra GPU til CPU blev afvist. Analysen annulleres.</translation>
    </message>
    <message>
        <source>Switch image analysis to CPU?</source>
        <translation>Skift billedanalyse til CPU&apos;en?</translation>
    </message>
    <message>
        <source>Image analysis failed to start with the GPU backend.</source>
        <translation>Billedanalysen kunne ikke starte med GPU-backenden.</translation>
    </message>
    <message>
        <source>Continue without visual analysis?</source>
        <translation>Fortsæt uden billedanalyse?</translation>
    </message>
    <message>
        <source>Image analysis is unavailable.</source>
        <translation>Billedanalyse er ikke tilgængelig.</translation>
    </message>
    <message>
        <source>Continue this analysis using filenames only? Cancel will stop this analysis.</source>
        <translation>Fortsæt denne analyse kun med filnavne? Annuller stopper denne analyse.</translation>
    </message>
    <message>
        <source>[WARN] Continue without visual analysis declined. Cancelling analysis.</source>
        <translation>[WARN] At fortsætte uden billedanalyse blev afvist. Analysen annulleres.</translation>
    </message>
    <message>
        <source>[WARN] Available GPU memory is too low for GPU acceleration. Continuing on CPU (slower).</source>
        <translation>[WARN] Den tilgængelige GPU-hukommelse er for lille til GPU-acceleration. Fortsætter på CPU&apos;en (langsommere).</translation>
    </message>
    <message>
        <source>[WARN] GPU acceleration failed to initialize. Continuing on CPU (slower).</source>
        <translation>[WARN] GPU-accelerationen kunne ikke initialiseres. Fortsætter på CPU&apos;en (langsommere).</translation>
    </message>
    <message>
        <source>Analysis cancelled</source>
        <translation>Analysen blev annulleret</translation>
    </message>
    <message>
        <source>Destination selected: %1</source>
        <translation>Destination valgt: %1</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Mappe</translation>
    </message>
    <message>
        <source>Failed to reset cached categorization for this folder.</source>
        <translation>Den gemte kategorisering af denne mappe kunne ikke nulstilles.</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fil</translation>
    </message>
    <message>
        <source>Folder structure created: %1 new, %2 already existed.</source>
        <translation>Mappestruktur oprettet: %1 nye, %2 fandtes allerede.</translation>
    </message>
    <message>
        <source>Keep existing</source>
        <translation>Behold eksisterende</translation>
    </message>
    <message>
        <source>More consistent</source>
        <translation>Mere ensartet</translation>
    </message>
    <message>
        <source>More refined</source>
        <translation>Mere detaljeret</translation>
    </message>
    <message>
        <source>Recategorize folder?</source>
        <translation>Kategorisér mappen igen?</translation>
    </message>
    <message>
        <source>Recategorize</source>
        <translation>Kategorisér igen</translation>
    </message>
    <message>
        <source>This folder was categorized using the %1 mode. Do you want to recategorize it now using the %2 mode?</source>
        <translation>Denne mappe blev kategoriseret i tilstanden %1. Vil du kategorisere den igen nu i tilstanden %2?</translation>
    </message>
    <message>
        <source>[ARCHIVE] Already categorized highlights:</source>
        <translation>[ARCHIVE] Højdepunkter blandt allerede kategoriserede elementer:</translation>
    </message>
    <message>
        <source>[DONE] No files to categorize.</source>
        <translation>[DONE] Ingen filer at kategorisere.</translation>
    </message>
    <message>
        <source>[QUEUE] Items waiting for categorization:</source>
        <translation>[QUEUE] Elementer, der venter på kategorisering:</translation>
    </message>
    <message>
        <source>[WARN] %1 will be re-categorized: %2</source>
        <translation>[WARN] %1 kategoriseres igen: %2</translation>
    </message>
    <message>
        <source>Test mode</source>
        <translation>Testtilstand</translation>
    </message>
    <message>
        <source>An analysis is already running. Stop it before starting a test preset.</source>
        <translation>Der kører allerede en analyse. Stop den, før du starter en testforudindstilling.</translation>
    </message>
    <message>
        <source>Run large whitelist LLM test?</source>
        <translation>Kør LLM-test med stor hvidliste?</translation>
    </message>
    <message>
        <source>This will configure a temporary large whitelist, create sample files, and run the normal analysis flow with the currently selected real LLM.</source>
        <translation>Dette opsætter midlertidigt en stor hvidliste, opretter eksempelfiler og kører den normale analyse med den rigtige LLM, der er valgt nu.</translation>
    </message>
    <message>
        <source>Previous cached results for this sample folder will be cleared so the LLM is called again.

The sample folder is:
%1

Expected broad categories:
%2</source>
        <translation>Tidligere gemte resultater for denne eksempelmappe ryddes, så LLM&apos;en bliver spurgt igen.

Eksempelmappen er:
%1

Forventede hovedkategorier:
%2</translation>
    </message>
    <message>
        <source>Run test</source>
        <translation>Kør test</translation>
    </message>
    <message>
        <source>Could not clear previous cached results for the large whitelist test preset.</source>
        <translation>De tidligere gemte resultater for testforudindstillingen med stor hvidliste kunne ikke ryddes.</translation>
    </message>
    <message>
        <source>Running large whitelist LLM test…</source>
        <translation>Kører LLM-test med stor hvidliste…</translation>
    </message>
    <message>
        <source>Current whitelists will be re-imported afterwards so selected whitelists still work.</source>
        <translation>Aktuelle hvidlister importeres igen bagefter, så valgte hvidlister stadig virker.</translation>
    </message>
    <message>
        <source>Failed to clear the categorization cache.</source>
        <translation>Kunne ikke rydde kategoriseringscachen.</translation>
    </message>
    <message>
        <source>Failed to reset learned behavior: %1</source>
        <translation>Kunne ikke nulstille indlært adfærd: %1</translation>
    </message>
    <message>
        <source>Learned behavior reset. Current whitelists remain configured.</source>
        <translation>Indlært adfærd er nulstillet. Aktuelle hvidlister er stadig konfigureret.</translation>
    </message>
    <message>
        <source>Reset learned behavior?</source>
        <translation>Nulstil indlært adfærd?</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Nulstil</translation>
    </message>
    <message>
        <source>This removes category examples learned from your approved reviews. It does not clear ordinary caches or touch your files.</source>
        <translation>Dette fjerner kategorieksempler, der er lært fra dine godkendte gennemgange. Almindelige caches ryddes ikke, og dine filer berøres ikke.</translation>
    </message>
    <message>
        <source>This will attempt to move files back to their original locations based on the last run.

Plan file: %1</source>
        <translation>Dette vil forsøge at flytte filerne tilbage til deres oprindelige placeringer ud fra den seneste kørsel.

Planfil: %1</translation>
    </message>
    <message>
        <source>Undo complete</source>
        <translation>Fortrydelse fuldført</translation>
    </message>
    <message>
        <source>Undo last run</source>
        <translation>Fortryd seneste kørsel</translation>
    </message>
    <message>
        <source>Checking destination folder depth...</source>
        <translation>Kontrollerer destinationsmappens dybde...</translation>
    </message>
    <message>
        <source>Install or Repair Windows Explorer Extension...</source>
        <translation>Installer eller reparer Windows Explorer-udvidelsen...</translation>
    </message>
    <message>
        <source>Install Windows Explorer Extension...</source>
        <translation>Installer Windows Explorer-udvidelsen...</translation>
    </message>
    <message>
        <source>Windows Explorer Extension</source>
        <translation>Windows Explorer-udvidelse</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Indstillinger...</translation>
    </message>
    <message>
        <source>Activity Window</source>
        <translation>Aktivitetsvindue</translation>
    </message>
    <message>
        <source>E&amp;xtensions</source>
        <translation>Udvi&amp;delser</translation>
    </message>
    <message>
        <source>Could not open the Windows Explorer Extension download page.</source>
        <translation>Kunne ikke åbne downloadsiden for Windows Explorer-udvidelsen.</translation>
    </message>
    <message>
        <source>Could not open the Windows Explorer Extension settings.</source>
        <translation>Kunne ikke åbne indstillingerne for Windows Explorer-udvidelsen.</translation>
    </message>
    <message>
        <source>Could not open the Windows Explorer Extension activity window.</source>
        <translation>Kunne ikke åbne aktivitetsvinduet for Windows Explorer-udvidelsen.</translation>
    </message>
    <message>
        <source>File Explorer</source>
        <translation>Stifinder</translation>
    </message>
    <message>
        <source>Folder selected: %1</source>
        <translation>Valgt mappe: %1</translation>
    </message>
    <message>
        <source>Install Compatibility Support</source>
        <translation>Installer kompatibilitetsunderstøttelse</translation>
    </message>
    <message>
        <source>Detected a %1 folder.</source>
        <translation>Der blev fundet en %1-mappe.</translation>
    </message>
    <message>
        <source>Install the &quot;%1&quot; plugin mode now to enable provider-specific compatibility mode for this folder.</source>
        <translation>Installer plugin-tilstanden »%1« nu for at slå udbyderspecifik kompatibilitetstilstand til for denne mappe.</translation>
    </message>
    <message>
        <source>Detection source: %1</source>
        <translation>Kilde til registreringen: %1</translation>
    </message>
    <message>
        <source>Install the %1 plugin mode</source>
        <translation>Installer plugin-tilstanden %1</translation>
    </message>
    <message>
        <source>Compatibility Support Installed</source>
        <translation>Kompatibilitetsunderstøttelse installeret</translation>
    </message>
    <message>
        <source>Installed &quot;%1&quot;. The app will now switch to compatibility mode for detected cloud folders.</source>
        <translation>»%1« er installeret. Appen skifter nu til kompatibilitetstilstand for fundne cloudmapper.</translation>
    </message>
    <message>
        <source>Install failed</source>
        <translation>Installation mislykkedes</translation>
    </message>
    <message>
        <source>Failed to install compatibility support.</source>
        <translation>Kunne ikke installere kompatibilitetsunderstøttelsen.</translation>
    </message>
    <message>
        <source>Native Plugin Support Unavailable</source>
        <translation>Indbygget plugin-understøttelse er ikke tilgængelig</translation>
    </message>
    <message>
        <source>A %1 folder has been detected, but the &quot;%2&quot; plugin mode is not available on this build. The app will continue in local filesystem mode.</source>
        <translation>Der er fundet en %1-mappe, men plugin-tilstanden »%2« er ikke tilgængelig i denne version. Appen fortsætter i tilstanden for lokalt filsystem.</translation>
    </message>
    <message>
        <source>A %1 folder has been detected. Sorting on it is not currently supported in native mode via a plugin. The app will continue in local filesystem mode.</source>
        <translation>Der er fundet en %1-mappe. Sortering i den understøttes i øjeblikket ikke i indbygget tilstand via et plugin. Appen fortsætter i tilstanden for lokalt filsystem.</translation>
    </message>
    <message>
        <source>Detected a supported cloud folder. The app switched to %1 compatibility mode.</source>
        <translation>Der blev fundet en understøttet cloudmappe. Appen skiftede til kompatibilitetstilstanden %1.</translation>
    </message>
    <message>
        <source>Detected a supported cloud folder using %1. The app switched to %2 compatibility mode.</source>
        <translation>Der blev fundet en understøttet cloudmappe via %1. Appen skiftede til kompatibilitetstilstanden %2.</translation>
    </message>
    <message>
        <source>Compatibility Mode Active</source>
        <translation>Kompatibilitetstilstand aktiv</translation>
    </message>
    <message>
        <source>Loaded backend: Custom API</source>
        <translation>Indlæst backend: Brugerdefineret API</translation>
    </message>
    <message>
        <source>Loaded backend: Gemini API</source>
        <translation>Indlæst backend: Gemini-API</translation>
    </message>
    <message>
        <source>Loaded backend: OpenAI API</source>
        <translation>Indlæst backend: OpenAI-API</translation>
    </message>
    <message>
        <source>Loaded backend: Remote API</source>
        <translation>Indlæst backend: Fjern-API</translation>
    </message>
    <message>
        <source>Checking local backend...</source>
        <translation>Kontrollerer lokal backend...</translation>
    </message>
    <message>
        <source>Loaded GPU backend: %1 with %2</source>
        <translation>Indlæst GPU-backend: %1 med %2</translation>
    </message>
    <message>
        <source>Plugin used: %1</source>
        <translation>Anvendt plugin: %1</translation>
    </message>
    <message>
        <source>Folder-structure guidance is active for the destination folder.</source>
        <translation>Vejledning til mappestruktur er aktiv for destinationsmappen.</translation>
    </message>
    <message>
        <source>destination folder</source>
        <translation>destinationsmappen</translation>
    </message>
    <message>
        <source>%1: disabled</source>
        <translation>%1: deaktiveret</translation>
    </message>
    <message>
        <source>%1: available</source>
        <translation>%1: tilgængelig</translation>
    </message>
    <message>
        <source>This folder looks like a Johnny.Decimal archive.</source>
        <translation>Denne mappe ligner et Johnny.Decimal-arkiv.</translation>
    </message>
    <message>
        <source>The %1 looks like a Johnny.Decimal archive.</source>
        <translation>Det ser ud til, at %1 er et Johnny.Decimal-arkiv.</translation>
    </message>
    <message>
        <source>%1 is installed but disabled. Enable it to load its folder guidance.</source>
        <translation>%1 er installeret, men deaktiveret. Aktivér det for at indlæse dets mappevejledning.</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktivér</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Do not suggest</source>
        <translation>Foreslå ikke igen</translation>
    </message>
    <message>
        <source>%1 can add dedicated starter folders and routing guidance.</source>
        <translation>%1 kan tilføje særlige startmapper og vejledning til sortering.</translation>
    </message>
    <message>
        <source>Install %1</source>
        <translation>Installer %1</translation>
    </message>
    <message>
        <source>Read More</source>
        <translation>Læs mere</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Senere</translation>
    </message>
    <message>
        <source>Not interested</source>
        <translation>Ikke interesseret</translation>
    </message>
    <message>
        <source>Plugin installed</source>
        <translation>Plugin installeret</translation>
    </message>
    <message>
        <source>%1 is installed. Run the analysis again to use the new folder guidance.</source>
        <translation>%1 er installeret. Kør analysen igen for at bruge den nye mappevejledning.</translation>
    </message>
    <message>
        <source>Plugin package unavailable</source>
        <translation>Plugin-pakken er ikke tilgængelig</translation>
    </message>
    <message>
        <source>The %1 plugin package is not available from the plugin catalog yet.</source>
        <translation>Plugin-pakken %1 er endnu ikke tilgængelig i plugin-kataloget.</translation>
    </message>
    <message>
        <source>Open the plugin page instead?</source>
        <translation>Vil du åbne plugin-siden i stedet?</translation>
    </message>
    <message>
        <source>Open Plugin Page</source>
        <translation>Åbn plugin-siden</translation>
    </message>
    <message>
        <source>Plugin enabled</source>
        <translation>Plugin aktiveret</translation>
    </message>
    <message>
        <source>%1 is enabled. Run the analysis again to use the folder guidance.</source>
        <translation>%1 er aktiveret. Kør analysen igen for at bruge mappevejledningen.</translation>
    </message>
    <message>
        <source>Enable failed</source>
        <translation>Aktivering mislykkedes</translation>
    </message>
    <message>
        <source>Failed to enable %1.</source>
        <translation>Kunne ikke aktivere %1.</translation>
    </message>
    <message>
        <source>Recommended model for existing folders</source>
        <translation>Anbefalet model til eksisterende mapper</translation>
    </message>
    <message>
        <source>Not all LLMs handle existing folder structures equally well. We recommend Qwen3.5 4B for the best results when choosing destination folders.

Gemma 1.1 7B and LLMs accessed through an API are also suitable options.

You can continue with your current model or change it in Select LLM.</source>
        <translation>Ikke alle LLM&apos;er håndterer eksisterende mappestrukturer lige godt. Vi anbefaler Qwen3.5 4B for de bedste resultater, når der vælges destinationsmapper.

Gemma 1.1 7B og LLM&apos;er, der bruges via et API, er også egnede muligheder.

Du kan fortsætte med din nuværende model eller skifte den under »Vælg LLM«.</translation>
    </message>
    <message>
        <source>The analysis cannot start because its lock file could not be created.</source>
        <translation>Analysen kan ikke starte, fordi dens låsefil ikke kunne oprettes.</translation>
    </message>
    <message>
        <source>%1 more not restored: see the details.</source>
        <translation>%1 mere blev ikke gendannet: se detaljerne.</translation>
    </message>
    <message>
        <source>an undo</source>
        <translation>fortrydelse</translation>
    </message>
    <message>
        <source>an analysis</source>
        <translation>analyse</translation>
    </message>
    <message>
        <source>the compatibility check</source>
        <translation>kompatibilitetstest</translation>
    </message>
    <message>
        <source>a folder structure translation</source>
        <translation>oversættelse af mappestruktur</translation>
    </message>
    <message>
        <source>a job without a window</source>
        <translation>job uden vindue</translation>
    </message>
    <message>
        <source>held by %1, process %2</source>
        <translation>optaget af: %1, proces %2</translation>
    </message>
    <message>
        <source>held by %1</source>
        <translation>optaget af: %1</translation>
    </message>
    <message>
        <source>Categorization cache unavailable: %1</source>
        <translation>Kategoriseringscache utilgængelig: %1</translation>
    </message>
    <message>
        <source>Categorization cache unavailable</source>
        <translation>Kategoriseringscache utilgængelig</translation>
    </message>
    <message>
        <source>The categorization cache %1 cannot be used: %2

No analysis starts without it, so that no answer of the model is lost. Check the file and its folder (or move it away, and a new cache is made), then restart.</source>
        <translation>Kategoriseringscachen %1 kan ikke bruges: %2

Ingen analyse starter uden den, så intet svar fra modellen går tabt. Kontrollér filen og dens mappe (eller flyt den væk, så oprettes en ny cache), og genstart derefter.</translation>
    </message>
    <message>
        <source>The whitelist file %1 could not be read. It is left as it was, with a copy at %2; the built-in whitelists are used until you save a change to them.</source>
        <translation>Hvidlistefilen %1 kunne ikke læses. Den er ladt, som den var, med en kopi i %2; de indbyggede hvidlister bruges, indtil du gemmer en ændring i dem.</translation>
    </message>
    <message>
        <source>Loaded backend: CPU</source>
        <translation>Indlæst backend: CPU</translation>
    </message>
    <message>
        <source>Loaded backend: CPU with %1</source>
        <translation>Indlæst backend: CPU med %1</translation>
    </message>
    <message>
        <source>Folder contents</source>
        <translation>Mappeindhold</translation>
    </message>
    <message>
        <source>Analysis results</source>
        <translation>Analyseresultater</translation>
    </message>
    <message numerus="yes">
        <source>Restored %n file(s).</source>
        <translation>
            <numerusform>%n fil gendannet.</numerusform>
            <numerusform>%n filer gendannet.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Skipped %n.</source>
        <translation>
            <numerusform>%n sprunget over.</numerusform>
            <numerusform>%n sprunget over.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n listed file(s) had not been moved.</source>
        <translation>
            <numerusform>%n listet fil var ikke blevet flyttet.</numerusform>
            <numerusform>%n listede filer var ikke blevet flyttet.</numerusform>
        </translation>
    </message>
    <message>
        <source>Browse for the folder to sort</source>
        <translation>Gennemse: mappen, der skal sorteres</translation>
    </message>
    <message>
        <source>Browse for the destination folder</source>
        <translation>Gennemse: destinationsmappen</translation>
    </message>
    <message>
        <source>Sorting mode</source>
        <translation>Sorteringstilstand</translation>
    </message>
    <message>
        <source>the review was closed during its apply: %1 of %2 rows were not reached</source>
        <translation>gennemgangen blev lukket under anvendelsen: %1 af %2 rækker blev ikke nået</translation>
    </message>
    <message>
        <source>Applying changes…</source>
        <translation>Anvender ændringer…</translation>
    </message>
    <message>
        <source>Undoing…</source>
        <translation>Fortryder…</translation>
    </message>
    <message>
        <source>Moving the files back</source>
        <translation>Flytter filerne tilbage</translation>
    </message>
    <message>
        <source>Updating the history and the cache</source>
        <translation>Opdaterer historikken og cachen</translation>
    </message>
    <message>
        <source>There was nothing left to undo: the files of the last run are already back in their places.</source>
        <translation>Der var intet tilbage at fortryde: filerne fra sidste kørsel er allerede tilbage på deres pladser.</translation>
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
        <translation>Advarsel</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fejl</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Spørgsmål</translation>
    </message>
</context>
<context>
    <name>PluginsDialog</name>
    <message>
        <source>Manage plugins</source>
        <translation>Administrer plugins</translation>
    </message>
    <message>
        <source>Folder structure plugins</source>
        <translation>Mappestruktur-plugins</translation>
    </message>
    <message>
        <source>Storage plugins</source>
        <translation>Lager-plugins</translation>
    </message>
    <message>
        <source>Uninstall plugin</source>
        <translation>Afinstaller plugin</translation>
    </message>
    <message>
        <source>Uninstall the plugin %1?</source>
        <translation>Afinstaller pluginnet %1?</translation>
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
        <translation>%1 i alt</translation>
    </message>
    <message>
        <source> (tokenize %1, eval %2, gen %3)</source>
        <translation> (tokenisering %1, evaluering %2, generering %3)</translation>
    </message>
    <message>
        <source>, image batches %1/%2</source>
        <translation>, billedbatches %1/%2</translation>
    </message>
    <message>
        <source>Local LLM (%1)</source>
        <translation>Lokal LLM (%1)</translation>
    </message>
    <message>
        <source>Local LLM</source>
        <translation>Lokal LLM</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fejl</translation>
    </message>
    <message>
        <source>Custom: %1</source>
        <translation>Brugerdefineret: %1</translation>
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
        <translation>Automatisk</translation>
    </message>
    <message>
        <source>%1 (auto)</source>
        <translation>%1 (automatisk)</translation>
    </message>
    <message>
        <source>GPU via CUDA unavailable</source>
        <translation>GPU via CUDA ikke tilgængelig</translation>
    </message>
    <message>
        <source>Vulkan unavailable</source>
        <translation>Vulkan ikke tilgængelig</translation>
    </message>
    <message>
        <source>GPU via Vulkan unavailable</source>
        <translation>GPU via Vulkan ikke tilgængelig</translation>
    </message>
    <message>
        <source>GPU via Metal unavailable</source>
        <translation>GPU via Metal ikke tilgængelig</translation>
    </message>
    <message>
        <source>GPU init failed</source>
        <translation>GPU-initialiseringen mislykkedes</translation>
    </message>
    <message>
        <source>GPU (target: %1)</source>
        <translation>GPU (mål: %1)</translation>
    </message>
    <message>
        <source>CPU (%1)</source>
        <translation>CPU (%1)</translation>
    </message>
    <message>
        <source>CPU threads detected: %1</source>
        <translation>Fundne CPU-tråde: %1</translation>
    </message>
    <message>
        <source>GPU backend override: %1</source>
        <translation>Angivet GPU-backend: %1</translation>
    </message>
    <message>
        <source>GPU memory allocation (Metal): %1 free / %2 total</source>
        <translation>GPU-hukommelse (Metal): %1 ledig / %2 i alt</translation>
    </message>
    <message>
        <source>GPU memory allocation (Metal): unavailable</source>
        <translation>GPU-hukommelse (Metal): ikke tilgængelig</translation>
    </message>
    <message>
        <source>optimal</source>
        <translation>optimal</translation>
    </message>
    <message>
        <source>acceptable</source>
        <translation>acceptabel</translation>
    </message>
    <message>
        <source>a bit long</source>
        <translation>lidt lang</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultat</translation>
    </message>
    <message>
        <source>Categorization speed: unavailable</source>
        <translation>Kategoriseringshastighed: ikke tilgængelig</translation>
    </message>
    <message>
        <source>Document analysis speed: unavailable</source>
        <translation>Hastighed for dokumentanalyse: ikke tilgængelig</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>mislykkedes</translation>
    </message>
    <message>
        <source>Categorization speed: %1</source>
        <translation>Kategoriseringshastighed: %1</translation>
    </message>
    <message>
        <source>Document analysis speed: %1</source>
        <translation>Hastighed for dokumentanalyse: %1</translation>
    </message>
    <message>
        <source>Image analysis speed: unavailable</source>
        <translation>Hastighed for billedanalyse: ikke tilgængelig</translation>
    </message>
    <message>
        <source>Image analysis speed: %1</source>
        <translation>Hastighed for billedanalyse: %1</translation>
    </message>
    <message>
        <source>Recommended Local LLM choice: %1</source>
        <translation>Anbefalet lokal LLM: %1</translation>
    </message>
    <message>
        <source>For existing folder structures, we recommend Qwen3.5 4B. Gemma 1.1 7B and API models are alternatives. These speed tests do not measure folder-routing accuracy.</source>
        <translation>Til eksisterende mappestrukturer anbefaler vi Qwen3.5 4B. Gemma 1.1 7B og API-modeller er alternativer. Disse hastighedstest måler ikke, hvor præcist filer placeres i mapper.</translation>
    </message>
    <message>
        <source>You can toggle LLMs in Settings -&gt; Select LLM</source>
        <translation>Du skifter LLM under Indstillinger -&gt; Vælg LLM</translation>
    </message>
    <message>
        <source>Local model: %1</source>
        <translation>Lokal model: %1</translation>
    </message>
    <message>
        <source>    Measuring categorization (warm-up + %1 run(s))...</source>
        <translation>    Måler kategorisering (opvarmning + %1 kørsel/kørsler)...</translation>
    </message>
    <message>
        <source>    Measuring document analysis (warm-up + %1 run(s))...</source>
        <translation>    Måler dokumentanalyse (opvarmning + %1 kørsel/kørsler)...</translation>
    </message>
    <message>
        <source>done</source>
        <translation>færdig</translation>
    </message>
    <message>
        <source>    Warm-up: %1</source>
        <translation>    Opvarmning: %1</translation>
    </message>
    <message>
        <source>    Init: %1</source>
        <translation>    Initialisering: %1</translation>
    </message>
    <message>
        <source>    Per-item (median of %1): %2</source>
        <translation>    Pr. element (median af %1): %2</translation>
    </message>
    <message>
        <source>    Per-item runs: %1</source>
        <translation>    Kørsler pr. element: %1</translation>
    </message>
    <message>
        <source>Details: %1</source>
        <translation>Detaljer: %1</translation>
    </message>
    <message>
        <source>Backend used: %1</source>
        <translation>Anvendt backend: %1</translation>
    </message>
    <message>
        <source>Categorization: %1</source>
        <translation>Kategorisering: %1</translation>
    </message>
    <message>
        <source>Document analysis: %1</source>
        <translation>Dokumentanalyse: %1</translation>
    </message>
    <message>
        <source>Model failed to load: %1</source>
        <translation>Modellen kunne ikke indlæses: %1</translation>
    </message>
    <message>
        <source>What&apos;s new in version %1:</source>
        <translation>Nyt i version %1:</translation>
    </message>
    <message>
        <source>- %1</source>
        <translation>- %1</translation>
    </message>
    <message>
        <source>Required Update Available</source>
        <translation>Påkrævet opdatering tilgængelig</translation>
    </message>
    <message>
        <source>A new update is available. It is required because of major improvements.</source>
        <translation>En ny opdatering er tilgængelig. Den er påkrævet på grund af store forbedringer.</translation>
    </message>
    <message>
        <source>Please update to continue. If you choose to quit, the application will close.</source>
        <translation>Opdater for at fortsætte. Hvis du vælger at afslutte, lukkes appen.</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Opdater nu</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afslut</translation>
    </message>
    <message>
        <source>Optional Update Available</source>
        <translation>Valgfri opdatering tilgængelig</translation>
    </message>
    <message>
        <source>An optional update is available. Would you like to update now?</source>
        <translation>En valgfri opdatering er tilgængelig. Vil du opdatere nu?</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>Spring denne version over</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>No download target is available for this update.</source>
        <translation>Der er ingen download til denne opdatering.</translation>
    </message>
    <message>
        <source>The download page could not be opened. Open %1 in a browser to update.</source>
        <translation>Downloadsiden kunne ikke åbnes. Åbn %1 i en browser for at opdatere.</translation>
    </message>
    <message>
        <source>Update Failed</source>
        <translation>Opdateringen mislykkedes</translation>
    </message>
    <message>
        <source>Update manually</source>
        <translation>Opdater manuelt</translation>
    </message>
    <message>
        <source>Downloading the update installer...</source>
        <translation>Downloader opdateringens installationsprogram...</translation>
    </message>
    <message>
        <source>Downloading Update</source>
        <translation>Downloader opdatering</translation>
    </message>
    <message>
        <source>Visit the Website</source>
        <translation>Besøg webstedet</translation>
    </message>
    <message>
        <source>The source code is available %1.</source>
        <translation>Kildekoden er tilgængelig %1.</translation>
    </message>
    <message>
        <source>here</source>
        <translation>her</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Om %1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Medvirkende</translation>
    </message>
    <message>
        <source>Quick Start Guide</source>
        <translation>Hurtigstartguide</translation>
    </message>
    <message>
        <source>About the AGPL License</source>
        <translation>Om AGPL-licensen</translation>
    </message>
    <message>
        <source>%1 is free software: you can redistribute it and modify it under the terms of the GNU Affero General Public License, version 3.&lt;br&gt;&lt;br&gt;You can access the full source code at %2.&lt;br&gt;&lt;br&gt;A full copy of the license is provided with this application and available online at %3.</source>
        <translation>%1 er fri software: Du må videredistribuere og ændre den under betingelserne i GNU Affero General Public License, version 3.&lt;br&gt;&lt;br&gt;Du finder hele kildekoden på %2.&lt;br&gt;&lt;br&gt;En komplet kopi af licensen følger med appen og findes online på %3.</translation>
    </message>
    <message>
        <source>Edit whitelist</source>
        <translation>Rediger hvidliste</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Navn:</translation>
    </message>
    <message>
        <source>Main categories / top-level folders (comma separated):</source>
        <translation>Hovedkategorier / mapper på øverste niveau (kommasepareret):</translation>
    </message>
    <message>
        <source>Global subcategories (optional; active when category-specific rows are empty):</source>
        <translation>Fælles underkategorier (valgfrit; gælder, når rækkerne pr. kategori er tomme):</translation>
    </message>
    <message>
        <source>Category-specific subcategories (optional; active when global subcategories are empty):</source>
        <translation>Underkategorier pr. kategori (valgfrit; gælder, når de fælles underkategorier er tomme):</translation>
    </message>
    <message>
        <source>This name cannot be used for a whitelist.</source>
        <translation>Dette navn kan ikke bruges til en hvidliste.</translation>
    </message>
    <message>
        <source>A whitelist named &quot;%1&quot; already exists.</source>
        <translation>Der findes allerede en hvidliste med navnet »%1«.</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Mislykkedes</translation>
    </message>
    <message>
        <source>Passed (%1)</source>
        <translation>Bestået (%1)</translation>
    </message>
    <message>
        <source>Test the selected model using the backend chosen above.</source>
        <translation>Test den valgte model med den backend, der er valgt ovenfor.</translation>
    </message>
    <message>
        <source>Compatibility Benchmark</source>
        <translation>Kompatibilitetstest</translation>
    </message>
    <message>
        <source>Backend</source>
        <translation>Backend</translation>
    </message>
    <message>
        <source>Automatic (try CPU if GPU fails)</source>
        <translation>Automatisk (prøv CPU, hvis GPU&apos;en fejler)</translation>
    </message>
    <message>
        <source>All available backends</source>
        <translation>Alle tilgængelige backends</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Categorization</source>
        <translation>Kategorisering</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Dokumenter</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Billeder</translation>
    </message>
    <message>
        <source>Retry selected</source>
        <translation>Test valgte igen</translation>
    </message>
    <message>
        <source>Retry failed</source>
        <translation>Test mislykkede igen</translation>
    </message>
    <message>
        <source>Try chosen backend</source>
        <translation>Test valgt backend</translation>
    </message>
    <message>
        <source>Run a quick performance check to estimate how image analysis, document analysis, and file categorization will perform on your system.</source>
        <translation>Kør et hurtigt ydelsestjek for at vurdere, hvordan billedanalyse, dokumentanalyse og filkategorisering vil fungere på dit system.</translation>
    </message>
    <message>
        <source>Tests all downloaded local text and visual models, including custom GGUF models. API services and folder-routing accuracy are not benchmarked.</source>
        <translation>Tester alle downloadede lokale tekst- og billedmodeller, også brugerdefinerede GGUF-modeller. API-tjenester og præcisionen af mappeplaceringen måles ikke.</translation>
    </message>
    <message>
        <source>It is recommended to quit any CPU- and GPU-intensive applications before running this test.</source>
        <translation>Det anbefales at lukke programmer, der belaster CPU eller GPU tungt, før du kører denne test.</translation>
    </message>
    <message>
        <source>Run benchmark</source>
        <translation>Kør testen</translation>
    </message>
    <message>
        <source>Do not auto-show this dialog again</source>
        <translation>Vis ikke denne dialog automatisk igen</translation>
    </message>
    <message>
        <source>Stop Benchmark</source>
        <translation>Stop testen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>No previous results yet.</source>
        <translation>Ingen tidligere resultater endnu.</translation>
    </message>
    <message>
        <source>Last run: %1</source>
        <translation>Seneste kørsel: %1</translation>
    </message>
    <message>
        <source>Previous results:</source>
        <translation>Tidligere resultater:</translation>
    </message>
    <message>
        <source>Last tested: %1</source>
        <translation>Senest testet: %1</translation>
    </message>
    <message>
        <source>The analysis runtime is busy. Wait for the current analysis or compatibility check to finish, then try again.</source>
        <translation>Analysens kørselsmiljø er optaget. Vent, til den igangværende analyse eller kompatibilitetskontrol er færdig, og prøv så igen.</translation>
    </message>
    <message>
        <source>No usable local LLM files detected. Download a model or add a valid custom GGUF model to run the benchmark.</source>
        <translation>Der blev ikke fundet brugbare lokale LLM-filer. Download en model, eller tilføj en gyldig brugerdefineret GGUF-model for at køre testen.</translation>
    </message>
    <message>
        <source>Could not start the compatibility check: %1</source>
        <translation>Kompatibilitetskontrollen kunne ikke startes: %1</translation>
    </message>
    <message>
        <source>[STOP] Benchmark will stop after the current step is processed.</source>
        <translation>[STOP] Testen stopper, når det aktuelle trin er færdigt.</translation>
    </message>
    <message>
        <source>Starting system compatibility check...</source>
        <translation>Starter kontrol af systemkompatibilitet...</translation>
    </message>
    <message>
        <source>Temporary directory setup failed; benchmark sample file creation may fail.</source>
        <translation>Den midlertidige mappe kunne ikke klargøres; testens eksempelfiler kan muligvis ikke oprettes.</translation>
    </message>
    <message>
        <source>Image analysis: %1</source>
        <translation>Billedanalyse: %1</translation>
    </message>
    <message>
        <source>The selected model files changed or are no longer available. Run the benchmark again to discover current models.</source>
        <translation>Filerne til den valgte model er ændret eller findes ikke længere. Kør testen igen for at finde de aktuelle modeller.</translation>
    </message>
    <message>
        <source>No matching model/backend pairs are available to test.</source>
        <translation>Der er ingen matchende par af model og backend at teste.</translation>
    </message>
    <message>
        <source>Testing %1 on %2</source>
        <translation>Tester %1 på %2</translation>
    </message>
    <message>
        <source>Model/backend check passed.</source>
        <translation>Kontrollen af model og backend er bestået.</translation>
    </message>
    <message>
        <source>Model/backend check failed: %1</source>
        <translation>Kontrollen af model og backend mislykkedes: %1</translation>
    </message>
    <message>
        <source>The GPU attempt failed. Testing this model on CPU as a separate result.</source>
        <translation>Forsøget på GPU&apos;en mislykkedes. Modellen testes på CPU&apos;en som et separat resultat.</translation>
    </message>
    <message>
        <source>Benchmark stopped.</source>
        <translation>Testen er stoppet.</translation>
    </message>
    <message>
        <source>Benchmark failed: %1</source>
        <translation>Testen mislykkedes: %1</translation>
    </message>
    <message>
        <source>Edit selected items</source>
        <translation>Rediger valgte elementer</translation>
    </message>
    <message>
        <source>Leave empty to keep existing</source>
        <translation>Lad feltet være tomt for at beholde den eksisterende værdi</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategori</translation>
    </message>
    <message>
        <source>Subcategory</source>
        <translation>Underkategori</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Stoppet</translation>
    </message>
    <message>
        <source>Version %1 is available; this is version %2.</source>
        <translation>Version %1 er tilgængelig; dette er version %2.</translation>
    </message>
    <message>
        <source>What&apos;s new in version %1</source>
        <translation>Nyt i version %1</translation>
    </message>
    <message>
        <source>Copyright (C) 2024-2026 quennet. All rights reserved where not granted by the licence.</source>
        <translation>Copyright (C) 2024-2026 quennet. Alle rettigheder forbeholdes, undtagen dem licensen giver.</translation>
    </message>
    <message>
        <source>Made by the Tessary developers</source>
        <translation>Lavet af Tessarys udviklere</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Version: %1</translation>
    </message>
    <message>
        <source>None of the tested models passed both tests.</source>
        <translation>Ingen af de testede modeller bestod begge test.</translation>
    </message>
    <message>
        <source>GPU backends available: %1</source>
        <translation>Tilgængelige GPU-backends: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ingen</translation>
    </message>
    <message>
        <source>Benchmark results</source>
        <translation>Testresultater</translation>
    </message>
    <message>
        <source>%1 logo</source>
        <translation>%1-logo</translation>
    </message>
    <message>
        <source>Not run</source>
        <translation>Ikke kørt</translation>
    </message>
    <message>
        <source>The requested backend is not available in this application session.</source>
        <translation>Den ønskede backend er ikke tilgængelig i denne session af programmet.</translation>
    </message>
    <message>
        <source>Stopped before this check finished.</source>
        <translation>Stoppet, før denne kontrol var færdig.</translation>
    </message>
    <message>
        <source>Not run: the benchmark was stopped before this check.</source>
        <translation>Ikke kørt: benchmarken blev stoppet før denne kontrol.</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Mislykkedes: %1</translation>
    </message>
</context>
<context>
    <name>ReviewHistoryDialog</name>
    <message>
        <source>Rename and Categorization History</source>
        <translation>Historik over omdøbninger og kategoriseringer</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>Søg:</translation>
    </message>
    <message>
        <source>Search filenames, categories, descriptions, or paths</source>
        <translation>Søg i filnavne, kategorier, beskrivelser eller stier</translation>
    </message>
    <message>
        <source>Search review history</source>
        <translation>Søg i gennemgangshistorikken</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dato</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Handling</translation>
    </message>
    <message>
        <source>Original filename</source>
        <translation>Oprindeligt filnavn</translation>
    </message>
    <message>
        <source>New filename</source>
        <translation>Nyt filnavn</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategori</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivelse</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Original path</source>
        <translation>Oprindelig sti</translation>
    </message>
    <message>
        <source>New path</source>
        <translation>Ny sti</translation>
    </message>
    <message>
        <source>Undo selected</source>
        <translation>Fortryd valgte</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>Undone</source>
        <translation>Fortrudt</translation>
    </message>
    <message>
        <source>Applied</source>
        <translation>Anvendt</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Omdøb</translation>
    </message>
    <message>
        <source>Rename and categorize</source>
        <translation>Omdøb og kategoriser</translation>
    </message>
    <message>
        <source>Categorize</source>
        <translation>Kategoriser</translation>
    </message>
    <message>
        <source>Missing destination: %1</source>
        <translation>Destination mangler: %1</translation>
    </message>
    <message>
        <source>Original path already exists: %1</source>
        <translation>Den oprindelige sti findes allerede: %1</translation>
    </message>
    <message>
        <source>Size mismatch: %1</source>
        <translation>Størrelsen stemmer ikke: %1</translation>
    </message>
    <message>
        <source>Revision mismatch: %1</source>
        <translation>Revisionen stemmer ikke: %1</translation>
    </message>
    <message>
        <source>Timestamp mismatch: %1</source>
        <translation>Tidsstemplet stemmer ikke: %1</translation>
    </message>
    <message>
        <source>Identity mismatch: %1</source>
        <translation>Identiteten stemmer ikke: %1</translation>
    </message>
    <message>
        <source>No history items selected</source>
        <translation>Ingen historikelementer valgt</translation>
    </message>
    <message>
        <source>Select one or more history rows to undo.</source>
        <translation>Vælg en eller flere historikrækker, der skal fortrydes.</translation>
    </message>
    <message>
        <source>Undo selected history</source>
        <translation>Fortryd valgt historik</translation>
    </message>
    <message>
        <source>Undo the selected history item?</source>
        <translation>Fortryd det valgte historikelement?</translation>
    </message>
    <message>
        <source>Undo %1 selected history items?</source>
        <translation>Fortryd %1 valgte historikelementer?</translation>
    </message>
    <message>
        <source>Missing history row: %1</source>
        <translation>Historikrække mangler: %1</translation>
    </message>
    <message>
        <source>Already undone: %1</source>
        <translation>Allerede fortrudt: %1</translation>
    </message>
    <message>
        <source>Missing storage provider: %1</source>
        <translation>Lagerudbyder mangler: %1</translation>
    </message>
    <message>
        <source>Restored but could not update history row %1: %2</source>
        <translation>Gendannet, men historikrække %1 kunne ikke opdateres: %2</translation>
    </message>
    <message>
        <source>Undo complete</source>
        <translation>Fortrydelse fuldført</translation>
    </message>
    <message numerus="yes">
        <source>Restored %n item(s).</source>
        <translation>
            <numerusform>%n element gendannet.</numerusform>
            <numerusform>%n elementer gendannet.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Skipped %n.</source>
        <translation>
            <numerusform>%n sprunget over.</numerusform>
            <numerusform>%n sprunget over.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ShownReasonText</name>
    <message>
        <source>The model&apos;s answer is not valid UTF-8 text.</source>
        <translation>Modellens svar er ikke gyldig UTF-8-tekst.</translation>
    </message>
    <message>
        <source>The model&apos;s answer is malformed JSON or markup (cut short or broken).</source>
        <translation>Modellens svar er ugyldig JSON eller markup (afkortet eller ødelagt).</translation>
    </message>
    <message>
        <source>The model found no suitable permitted category.</source>
        <translation>Modellen fandt ingen passende tilladt kategori.</translation>
    </message>
    <message>
        <source>The model&apos;s answer has a label with nothing visible in it.</source>
        <translation>Modellens svar har en etiket uden noget synligt indhold.</translation>
    </message>
    <message>
        <source>The model found no suitable category.</source>
        <translation>Modellen fandt ingen passende kategori.</translation>
    </message>
    <message>
        <source>The model&apos;s answer &apos;%1 : %2&apos; lies outside the active whitelist.</source>
        <translation>Modellens svar »%1 : %2« ligger uden for den aktive hvidliste.</translation>
    </message>
    <message>
        <source>The model&apos;s answer is not a valid category: %1.</source>
        <translation>Modellens svar er ikke en gyldig kategori: %1.</translation>
    </message>
    <message>
        <source>The model could not categorize this entry: %1</source>
        <translation>Modellen kunne ikke kategorisere dette element: %1</translation>
    </message>
    <message>
        <source>The model was not asked: the remote service&apos;s settings or key are missing.</source>
        <translation>Modellen blev ikke spurgt: fjerntjenestens indstillinger eller nøgle mangler.</translation>
    </message>
    <message>
        <source>The model was not asked: the run was stopped.</source>
        <translation>Modellen blev ikke spurgt: kørslen blev stoppet.</translation>
    </message>
    <message>
        <source>Failed to create LLM client.</source>
        <translation>LLM-klienten kunne ikke oprettes.</translation>
    </message>
    <message>
        <source>Category or subcategory is empty</source>
        <translation>Kategori eller underkategori er tom</translation>
    </message>
    <message>
        <source>Category or subcategory exceeds max length</source>
        <translation>Kategori eller underkategori overskrider den maksimale længde</translation>
    </message>
    <message>
        <source>Category or subcategory contains disallowed characters</source>
        <translation>Kategori eller underkategori indeholder ikke-tilladte tegn</translation>
    </message>
    <message>
        <source>Category or subcategory looks like a file extension</source>
        <translation>Kategori eller underkategori ligner en filtypenavn</translation>
    </message>
    <message>
        <source>Category or subcategory is a reserved name</source>
        <translation>Kategori eller underkategori er et reserveret navn</translation>
    </message>
    <message>
        <source>Category or subcategory has leading/trailing space or dot</source>
        <translation>Kategori eller underkategori begynder eller slutter med mellemrum eller punktum</translation>
    </message>
    <message>
        <source>Category and subcategory are identical</source>
        <translation>Kategori og underkategori er ens</translation>
    </message>
    <message>
        <source>The starter structure contains an invalid folder path.</source>
        <translation>Startstrukturen indeholder en ugyldig mappesti.</translation>
    </message>
    <message>
        <source>The model did not return the requested folder-name translations. Try again.</source>
        <translation>Modellen returnerede ikke de ønskede oversættelser af mappenavne. Prøv igen.</translation>
    </message>
    <message>
        <source>The model returned an incomplete folder-name translation. Try again.</source>
        <translation>Modellen returnerede en ufuldstændig oversættelse af mappenavne. Prøv igen.</translation>
    </message>
    <message>
        <source>A folder-name translation is missing. Try again.</source>
        <translation>En oversættelse af et mappenavn mangler. Prøv igen.</translation>
    </message>
    <message>
        <source>Two folders received the same translated name. Try translating again.</source>
        <translation>To mapper fik samme oversatte navn. Oversæt igen.</translation>
    </message>
    <message>
        <source>The translated folder path is invalid. Try translating again.</source>
        <translation>Den oversatte mappesti er ugyldig. Oversæt igen.</translation>
    </message>
    <message>
        <source>Folder-name translation failed.</source>
        <translation>Oversættelsen af mappenavnene mislykkedes.</translation>
    </message>
    <message>
        <source>Select an LLM in Settings &gt; Select LLM to translate folder names.</source>
        <translation>Vælg en LLM under Indstillinger &gt; Vælg LLM for at oversætte mappenavne.</translation>
    </message>
    <message>
        <source>Another analysis or compatibility check is running. Try again when it finishes.</source>
        <translation>En anden analyse eller kompatibilitetstest kører. Prøv igen, når den er færdig.</translation>
    </message>
    <message>
        <source>Could not load the selected LLM for folder-name translation.</source>
        <translation>Den valgte LLM til oversættelse af mappenavne kunne ikke indlæses.</translation>
    </message>
    <message>
        <source>Waiting for review approval.</source>
        <translation>Venter på godkendelse af gennemgangen.</translation>
    </message>
    <message>
        <source>Not applied: the job was stopped.</source>
        <translation>Ikke anvendt: jobbet blev stoppet.</translation>
    </message>
    <message>
        <source>Could not save the undo plan.</source>
        <translation>Fortrydelsesplanen kunne ikke gemmes.</translation>
    </message>
    <message>
        <source>No absolute destination folder is set.</source>
        <translation>Der er ikke angivet nogen absolut destinationsmappe.</translation>
    </message>
    <message>
        <source>No undo folder is set.</source>
        <translation>Der er ikke angivet nogen fortrydelsesmappe.</translation>
    </message>
    <message>
        <source>Filename is invalid.</source>
        <translation>Filnavnet er ugyldigt.</translation>
    </message>
    <message>
        <source>Filename contains disallowed characters.</source>
        <translation>Filnavnet indeholder ikke-tilladte tegn.</translation>
    </message>
    <message>
        <source>Filename has leading/trailing space or dot.</source>
        <translation>Filnavnet begynder eller slutter med et mellemrum eller et punktum.</translation>
    </message>
    <message>
        <source>Filename is a reserved name.</source>
        <translation>Filnavnet er et reserveret navn.</translation>
    </message>
    <message>
        <source>Category or subcategory exceeds max length.</source>
        <translation>Kategori eller underkategori overskrider den maksimale længde.</translation>
    </message>
    <message>
        <source>Category or subcategory contains disallowed characters.</source>
        <translation>Kategori eller underkategori indeholder ikke-tilladte tegn.</translation>
    </message>
    <message>
        <source>Category or subcategory looks like a file extension.</source>
        <translation>Kategori eller underkategori ligner en filtypenavn.</translation>
    </message>
    <message>
        <source>Category or subcategory is a reserved name.</source>
        <translation>Kategori eller underkategori er et reserveret navn.</translation>
    </message>
    <message>
        <source>Category or subcategory has leading/trailing space or dot.</source>
        <translation>Kategori eller underkategori begynder eller slutter med mellemrum eller punktum.</translation>
    </message>
    <message>
        <source>Category and subcategory are identical.</source>
        <translation>Kategori og underkategori er ens.</translation>
    </message>
    <message>
        <source>Rename-only entry skipped by categorization operation.</source>
        <translation>Element, der kun skal omdøbes, sprunget over af kategoriseringen.</translation>
    </message>
    <message>
        <source>No rename suggested.</source>
        <translation>Intet nyt navn foreslået.</translation>
    </message>
    <message>
        <source>No rename needed.</source>
        <translation>Ingen omdøbning nødvendig.</translation>
    </message>
    <message>
        <source>Rename failed.</source>
        <translation>Omdøbning mislykkedes.</translation>
    </message>
    <message>
        <source>Target folder does not exist.</source>
        <translation>Målmappen findes ikke.</translation>
    </message>
    <message>
        <source>Could not create target folder.</source>
        <translation>Målmappen kunne ikke oprettes.</translation>
    </message>
    <message>
        <source>Move failed.</source>
        <translation>Flytning mislykkedes.</translation>
    </message>
    <message>
        <source>Category is missing.</source>
        <translation>Kategorien mangler.</translation>
    </message>
    <message>
        <source>Another entry names the same file.</source>
        <translation>Et andet element angiver den samme fil.</translation>
    </message>
    <message>
        <source>Entry folder is not an absolute path.</source>
        <translation>Elementets mappe er ikke en absolut sti.</translation>
    </message>
    <message>
        <source>Entry file name is not a single path component.</source>
        <translation>Elementets filnavn er ikke en enkelt stidel.</translation>
    </message>
    <message>
        <source>Entry lies outside the reviewed paths.</source>
        <translation>Elementet ligger uden for de gennemgåede stier.</translation>
    </message>
    <message>
        <source>Entry changed after review: it was a folder and is now a file.</source>
        <translation>Elementet er ændret efter gennemgangen: det var en mappe og er nu en fil.</translation>
    </message>
    <message>
        <source>Entry changed after review: it was a file and is now a folder.</source>
        <translation>Elementet er ændret efter gennemgangen: det var en fil og er nu en mappe.</translation>
    </message>
    <message>
        <source>Entry changed after review: its size was %1 bytes and is now %2 bytes.</source>
        <translation>Elementet er ændret efter gennemgangen: størrelsen var %1 byte og er nu %2 byte.</translation>
    </message>
    <message>
        <source>Entry changed after review: it was modified after the review.</source>
        <translation>Elementet er ændret efter gennemgangen: det blev redigeret efter gennemgangen.</translation>
    </message>
    <message>
        <source>The destination folder cannot be made: &apos;%1&apos; is a file.</source>
        <translation>Destinationsmappen kan ikke oprettes: &apos;%1&apos; er en fil.</translation>
    </message>
    <message>
        <source>Destination folder leads outside the chosen folder through &apos;%1&apos;.</source>
        <translation>Destinationsmappen fører ud af den valgte mappe gennem &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Target folder must be relative.</source>
        <translation>Målmappen skal være relativ.</translation>
    </message>
    <message>
        <source>Target folder is empty.</source>
        <translation>Målmappen er tom.</translation>
    </message>
    <message>
        <source>Target folder path is too long.</source>
        <translation>Målmappens sti er for lang.</translation>
    </message>
    <message>
        <source>Target folder contains an invalid path segment.</source>
        <translation>Målmappen indeholder en ugyldig stidel.</translation>
    </message>
    <message>
        <source>Target folder segment is too long.</source>
        <translation>En del af målmappen er for lang.</translation>
    </message>
    <message>
        <source>Target folder contains disallowed characters.</source>
        <translation>Målmappen indeholder ikke-tilladte tegn.</translation>
    </message>
    <message>
        <source>Target folder segment has leading/trailing space or dot.</source>
        <translation>En del af målmappen begynder eller slutter med et mellemrum eller et punktum.</translation>
    </message>
    <message>
        <source>Target folder segment is a reserved name.</source>
        <translation>En del af målmappen er et reserveret navn.</translation>
    </message>
    <message>
        <source>Target folder lies outside the destination folder.</source>
        <translation>Målmappen ligger uden for destinationsmappen.</translation>
    </message>
    <message>
        <source>Invalid category/subcategory: %1</source>
        <translation>Ugyldig kategori/underkategori: %1</translation>
    </message>
    <message>
        <source>Invalid folder: %1</source>
        <translation>Ugyldig mappe: %1</translation>
    </message>
    <message>
        <source>Invalid file name: %1</source>
        <translation>Ugyldigt filnavn: %1</translation>
    </message>
    <message>
        <source>Invalid destination file name: %1</source>
        <translation>Ugyldigt destinationsfilnavn: %1</translation>
    </message>
    <message>
        <source>Source folder is empty</source>
        <translation>Kildemappen er tom</translation>
    </message>
    <message>
        <source>Source folder is not an absolute path</source>
        <translation>Kildemappen er ikke en absolut sti</translation>
    </message>
    <message>
        <source>Destination folder is not an absolute path</source>
        <translation>Destinationsmappen er ikke en absolut sti</translation>
    </message>
    <message>
        <source>File name is empty</source>
        <translation>Filnavnet er tomt</translation>
    </message>
    <message>
        <source>File name is . or ..</source>
        <translation>Filnavnet er . eller ..</translation>
    </message>
    <message>
        <source>File name contains a path separator</source>
        <translation>Filnavnet indeholder en stiseparator</translation>
    </message>
    <message>
        <source>No target folder was chosen in &apos;%1&apos;: the folder request failed: %2</source>
        <translation>Der blev ikke valgt nogen målmappe i &apos;%1&apos;: mappeforespørgslen mislykkedes: %2</translation>
    </message>
    <message>
        <source>No target folder could be chosen: the destination &apos;%1&apos; has no folders to sort into and new folders are not allowed (sorting mode: existing folder tree).</source>
        <translation>Der kunne ikke vælges nogen målmappe: destinationen &apos;%1&apos; har ingen mapper at sortere i, og nye mapper er ikke tilladt (sorteringstilstand: eksisterende mappestruktur).</translation>
    </message>
    <message>
        <source>No existing folder of &apos;%1&apos; suits this entry and new folders are not allowed.</source>
        <translation>Ingen eksisterende mappe i &apos;%1&apos; passer til dette element, og nye mapper er ikke tilladt.</translation>
    </message>
    <message>
        <source>No valid target folder could be chosen in &apos;%1&apos;.</source>
        <translation>Der kunne ikke vælges en gyldig målmappe i &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>No target folder was chosen in &apos;%1&apos;: the model&apos;s folder answer could not be read.</source>
        <translation>Der blev ikke valgt nogen målmappe i &apos;%1&apos;: modellens svar om mappen kunne ikke læses.</translation>
    </message>
    <message>
        <source>The local model did not answer any of the first requests in time. %1</source>
        <translation>Den lokale model svarede ikke i tide på nogen af de første forespørgsler. %1</translation>
    </message>
    <message>
        <source>Invalid rename: %1</source>
        <translation>Ugyldig omdøbning: %1</translation>
    </message>
    <message>
        <source>Validation failed: %1</source>
        <translation>Kontrollen mislykkedes: %1</translation>
    </message>
    <message>
        <source>Invalid target folder: %1</source>
        <translation>Ugyldig målmappe: %1</translation>
    </message>
    <message>
        <source>Target folder does not exist</source>
        <translation>Målmappen findes ikke</translation>
    </message>
    <message>
        <source>Filename is empty</source>
        <translation>Filnavnet er tomt</translation>
    </message>
    <message>
        <source>Filename is invalid</source>
        <translation>Filnavnet er ugyldigt</translation>
    </message>
    <message>
        <source>Filename contains disallowed characters</source>
        <translation>Filnavnet indeholder ikke-tilladte tegn</translation>
    </message>
    <message>
        <source>Filename has leading/trailing space or dot</source>
        <translation>Filnavnet begynder eller slutter med et mellemrum eller et punktum</translation>
    </message>
    <message>
        <source>Filename is a reserved name</source>
        <translation>Filnavnet er et reserveret navn</translation>
    </message>
    <message>
        <source>Invalid model or row</source>
        <translation>Ugyldig model eller række</translation>
    </message>
    <message>
        <source>Base dir empty</source>
        <translation>Basismappen er tom</translation>
    </message>
    <message>
        <source>Missing file/category item</source>
        <translation>Fil- eller kategorielement mangler</translation>
    </message>
    <message>
        <source>Missing row metadata</source>
        <translation>Rækkedata mangler</translation>
    </message>
    <message>
        <source>Missing target folder item</source>
        <translation>Målmappeelement mangler</translation>
    </message>
    <message>
        <source>Exception building preview record</source>
        <translation>Fejl ved oprettelse af forhåndsvisningen</translation>
    </message>
    <message>
        <source>Entry changed after review: it is another file than the one reviewed.</source>
        <translation>Elementet er ændret efter gennemgangen: det er en anden fil end den, der blev gennemgået.</translation>
    </message>
    <message>
        <source>Entry changed after review: its folder now leads outside the chosen folder.</source>
        <translation>Elementet er ændret efter gennemgangen: dets mappe fører nu ud af den valgte mappe.</translation>
    </message>
    <message>
        <source>Not analysed or moved: its path is longer than the system allows (%1 bytes, at most %2).</source>
        <translation>Ikke analyseret eller flyttet: stien er længere, end systemet tillader (%1 byte, højst %2).</translation>
    </message>
    <message>
        <source>Source path is missing.</source>
        <translation>Kildestien mangler.</translation>
    </message>
    <message>
        <source>Destination path already exists.</source>
        <translation>Destinationsstien findes allerede.</translation>
    </message>
    <message>
        <source>Destination path is missing.</source>
        <translation>Destinationsstien mangler.</translation>
    </message>
    <message>
        <source>Source path already exists.</source>
        <translation>Kildestien findes allerede.</translation>
    </message>
    <message>
        <source>Not moved: a link that would no longer reach its target.</source>
        <translation>Ikke flyttet: et link, der ikke længere ville nå sit mål.</translation>
    </message>
    <message>
        <source>Not moved: the file is in use by another program (it may still be being written).</source>
        <translation>Ikke flyttet: filen bruges af et andet program (den er måske stadig ved at blive skrevet).</translation>
    </message>
    <message>
        <source>Not moved: a partial download or a lock file of another program.</source>
        <translation>Ikke flyttet: en delvis download eller en låsefil fra et andet program.</translation>
    </message>
    <message>
        <source>Not taken back: the entry there is not the one that was moved.</source>
        <translation>Ikke taget tilbage: elementet der er ikke det, der blev flyttet.</translation>
    </message>
    <message>
        <source>Not taken back: &apos;%1&apos; is no longer the folder the entry was moved into.</source>
        <translation>Ikke taget tilbage: &apos;%1&apos; er ikke længere den mappe, elementet blev flyttet til.</translation>
    </message>
    <message>
        <source>Not taken back: &apos;%1&apos; is no longer the folder the entry came from.</source>
        <translation>Ikke taget tilbage: &apos;%1&apos; er ikke længere den mappe, elementet kom fra.</translation>
    </message>
    <message>
        <source>Nothing was moved: &apos;%1&apos; is no longer the folder that was reviewed (it was replaced, or swapped for a link, since).</source>
        <translation>Intet blev flyttet: &apos;%1&apos; er ikke længere den mappe, der blev gennemgået (den er siden blevet erstattet eller byttet ud med et link).</translation>
    </message>
    <message>
        <source>Copy completed, but failed to remove source &apos;%1&apos;: %2. Complete copy retained at &apos;%3&apos;.</source>
        <translation>Kopieringen er fuldført, men kilden &apos;%1&apos; kunne ikke fjernes: %2. Den fulde kopi er bevaret i &apos;%3&apos;.</translation>
    </message>
    <message>
        <source>Copy completed, but the source changed while it was being copied, so it was kept at &apos;%1&apos;. The copy at &apos;%2&apos; may lack the latest changes.</source>
        <translation>Kopieringen er fuldført, men kilden ændrede sig under kopieringen, så den blev bevaret i &apos;%1&apos;. Kopien i &apos;%2&apos; mangler måske de seneste ændringer.</translation>
    </message>
    <message>
        <source>Copy completed, but entries of the source changed or appeared while it was being moved, so they were kept at &apos;%1&apos;. The copy at &apos;%2&apos; may lack them.</source>
        <translation>Kopieringen er fuldført, men elementer i kilden ændrede sig eller kom til under flytningen, så de blev bevaret i &apos;%1&apos;. Kopien i &apos;%2&apos; mangler dem måske.</translation>
    </message>
    <message>
        <source>Not moved: the new name is longer than the system allows (%1 bytes, at most %2).</source>
        <translation>Ikke flyttet: det nye navn er længere, end systemet tillader (%1 byte, højst %2).</translation>
    </message>
    <message>
        <source>Not moved: the destination path is longer than the system allows (%1 bytes, at most %2).</source>
        <translation>Ikke flyttet: destinationsstien er længere, end systemet tillader (%1 byte, højst %2).</translation>
    </message>
</context>
<context>
    <name>SortingRulesDialog</name>
    <message>
        <source>Could not save settings to &apos;%1&apos;.</source>
        <translation>Indstillingerne kunne ikke gemmes i »%1«.</translation>
    </message>
    <message>
        <source>Sorting Rules</source>
        <translation>Sorteringsregler</translation>
    </message>
    <message>
        <source>Maximum filename words</source>
        <translation>Højeste antal ord i filnavne</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Billeder</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Dokumenter</translation>
    </message>
    <message>
        <source>%1 words</source>
        <translation>%1 ord</translation>
    </message>
    <message>
        <source>Set the maximum number of descriptive words in suggested picture filenames (3 to 6). Added dates and other details may make the full name longer.</source>
        <translation>Angiv det højeste antal beskrivende ord i foreslåede filnavne til billeder (3 til 6). Tilføjede datoer og andre oplysninger kan gøre hele navnet længere.</translation>
    </message>
    <message>
        <source>Set the maximum number of descriptive words in suggested document filenames (3 to 6). Added dates and other details may make the full name longer.</source>
        <translation>Angiv det højeste antal beskrivende ord i foreslåede filnavne til dokumenter (3 til 6). Tilføjede datoer og andre oplysninger kan gøre hele navnet længere.</translation>
    </message>
    <message>
        <source>Image filename word limit</source>
        <translation>Ordgrænse for billedfilnavne</translation>
    </message>
    <message>
        <source>Document filename word limit</source>
        <translation>Ordgrænse for dokumentfilnavne</translation>
    </message>
</context>
<context>
    <name>StoragePluginDialog</name>
    <message>
        <source>Manage Storage Plugins</source>
        <translation>Administrer lager-plugins</translation>
    </message>
    <message>
        <source>Install optional storage plugins to enable compatibility support for cloud-backed folders.</source>
        <translation>Installer valgfrie lager-plugins for at slå understøttelse af cloudbaserede mapper til.</translation>
    </message>
    <message>
        <source>Plugin</source>
        <translation>Plugin</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Handling</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installer</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Afinstaller</translation>
    </message>
    <message>
        <source> (Installed)</source>
        <translation> (installeret)</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Opdater</translation>
    </message>
    <message>
        <source>Unknown plugin.</source>
        <translation>Ukendt plugin.</translation>
    </message>
    <message>
        <source>A newer or refreshed package can be installed from the configured plugin source.</source>
        <translation>En nyere eller fornyet pakke kan installeres fra den angivne plugin-kilde.</translation>
    </message>
    <message>
        <source>This plugin entry point is not supported by this version of the app.</source>
        <translation>Dette startpunkt for pluginet understøttes ikke af denne version af appen.</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>Søgningen efter opdateringer mislykkedes</translation>
    </message>
    <message>
        <source>Failed to check for storage plugin updates.</source>
        <translation>Der kunne ikke søges efter opdateringer af lager-plugins.</translation>
    </message>
    <message>
        <source>Install failed</source>
        <translation>Installationen mislykkedes</translation>
    </message>
    <message>
        <source>Failed to install plugin.</source>
        <translation>Pluginet kunne ikke installeres.</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Opdateringen mislykkedes</translation>
    </message>
    <message>
        <source>Failed to update plugin.</source>
        <translation>Pluginet kunne ikke opdateres.</translation>
    </message>
    <message>
        <source>Uninstall failed</source>
        <translation>Afinstallationen mislykkedes</translation>
    </message>
    <message>
        <source>Failed to uninstall plugin.</source>
        <translation>Pluginet kunne ikke afinstalleres.</translation>
    </message>
    <message>
        <source>Install Storage Plugin</source>
        <translation>Installer lager-plugin</translation>
    </message>
    <message>
        <source>Tessary plugins (*.tsryplugin *.zip);;All files (*)</source>
        <translation>Tessary-plugins (*.tsryplugin *.zip);;Alle filer (*)</translation>
    </message>
    <message>
        <source>Failed to install plugin archive.</source>
        <translation>Plugin-arkivet kunne ikke installeres.</translation>
    </message>
    <message>
        <source>Not supported</source>
        <translation>Ikke understøttet</translation>
    </message>
    <message>
        <source>Uninstall removes it</source>
        <translation>Afinstaller fjerner det</translation>
    </message>
    <message>
        <source>Install adds it</source>
        <translation>Installer tilføjer det</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Søg efter opdateringer</translation>
    </message>
    <message>
        <source>Install from File...</source>
        <translation>Installer fra fil...</translation>
    </message>
    <message>
        <source>Install from File... with its signed package</source>
        <translation>Installer fra fil... med dens signerede pakke</translation>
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
        <translation>Albansk</translation>
    </message>
    <message>
        <source>Amharic</source>
        <translation>Amharisk</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabisk</translation>
    </message>
    <message>
        <source>Armenian</source>
        <translation>Armensk</translation>
    </message>
    <message>
        <source>Assamese</source>
        <translation>Assamesisk</translation>
    </message>
    <message>
        <source>Azerbaijani</source>
        <translation>Aserbajdsjansk</translation>
    </message>
    <message>
        <source>Basque</source>
        <translation>Baskisk</translation>
    </message>
    <message>
        <source>Belarusian</source>
        <translation>Hviderussisk</translation>
    </message>
    <message>
        <source>Bengali</source>
        <translation>Bengali</translation>
    </message>
    <message>
        <source>Bhojpuri</source>
        <translation>Bhojpuri</translation>
    </message>
    <message>
        <source>Bosnian</source>
        <translation>Bosnisk</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>Bulgarsk</translation>
    </message>
    <message>
        <source>Burmese</source>
        <translation>Burmesisk</translation>
    </message>
    <message>
        <source>Catalan</source>
        <translation>Catalansk</translation>
    </message>
    <message>
        <source>Corsican</source>
        <translation>Korsikansk</translation>
    </message>
    <message>
        <source>Croatian</source>
        <translation>Kroatisk</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Tjekkisk</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Dansk</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Nederlandsk</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Engelsk</translation>
    </message>
    <message>
        <source>Esperanto</source>
        <translation>Esperanto</translation>
    </message>
    <message>
        <source>Estonian</source>
        <translation>Estisk</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finsk</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Fransk</translation>
    </message>
    <message>
        <source>Frisian</source>
        <translation>Frisisk</translation>
    </message>
    <message>
        <source>Galician</source>
        <translation>Galicisk</translation>
    </message>
    <message>
        <source>Georgian</source>
        <translation>Georgisk</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Tysk</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Græsk</translation>
    </message>
    <message>
        <source>Gujarati</source>
        <translation>Gujarati</translation>
    </message>
    <message>
        <source>Haitian Creole</source>
        <translation>Haitisk kreol</translation>
    </message>
    <message>
        <source>Hausa</source>
        <translation>Hausa</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hebraisk</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>Hindi</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Ungarsk</translation>
    </message>
    <message>
        <source>Icelandic</source>
        <translation>Islandsk</translation>
    </message>
    <message>
        <source>Igbo</source>
        <translation>Igbo</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>Indonesisk</translation>
    </message>
    <message>
        <source>Irish</source>
        <translation>Irsk</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiensk</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japansk</translation>
    </message>
    <message>
        <source>Javanese</source>
        <translation>Javanesisk</translation>
    </message>
    <message>
        <source>Kannada</source>
        <translation>Kannada</translation>
    </message>
    <message>
        <source>Kazakh</source>
        <translation>Kasakhisk</translation>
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
        <translation>Koreansk</translation>
    </message>
    <message>
        <source>Kurdish</source>
        <translation>Kurdisk</translation>
    </message>
    <message>
        <source>Kyrgyz</source>
        <translation>Kirgisisk</translation>
    </message>
    <message>
        <source>Lao</source>
        <translation>Laotisk</translation>
    </message>
    <message>
        <source>Latvian</source>
        <translation>Lettisk</translation>
    </message>
    <message>
        <source>Lithuanian</source>
        <translation>Litauisk</translation>
    </message>
    <message>
        <source>Luxembourgish</source>
        <translation>Luxembourgsk</translation>
    </message>
    <message>
        <source>Macedonian</source>
        <translation>Makedonsk</translation>
    </message>
    <message>
        <source>Malay</source>
        <translation>Malajisk</translation>
    </message>
    <message>
        <source>Malayalam</source>
        <translation>Malayalam</translation>
    </message>
    <message>
        <source>Maltese</source>
        <translation>Maltesisk</translation>
    </message>
    <message>
        <source>Marathi</source>
        <translation>Marathi</translation>
    </message>
    <message>
        <source>Mongolian</source>
        <translation>Mongolsk</translation>
    </message>
    <message>
        <source>Nepali</source>
        <translation>Nepalesisk</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Norsk</translation>
    </message>
    <message>
        <source>Odia</source>
        <translation>Odia</translation>
    </message>
    <message>
        <source>Pashto</source>
        <translation>Pashto</translation>
    </message>
    <message>
        <source>Persian</source>
        <translation>Persisk</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polsk</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugisisk</translation>
    </message>
    <message>
        <source>Punjabi</source>
        <translation>Punjabi</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Rumænsk</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russisk</translation>
    </message>
    <message>
        <source>Serbian</source>
        <translation>Serbisk</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>Forenklet kinesisk</translation>
    </message>
    <message>
        <source>Sindhi</source>
        <translation>Sindhi</translation>
    </message>
    <message>
        <source>Sinhala</source>
        <translation>Singalesisk</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>Slovakisk</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>Slovensk</translation>
    </message>
    <message>
        <source>Somali</source>
        <translation>Somali</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spansk</translation>
    </message>
    <message>
        <source>Swahili</source>
        <translation>Swahili</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Svensk</translation>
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
        <translation>Traditionelt kinesisk</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Tyrkisk</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Ukrainsk</translation>
    </message>
    <message>
        <source>Urdu</source>
        <translation>Urdu</translation>
    </message>
    <message>
        <source>Uyghur</source>
        <translation>Uigurisk</translation>
    </message>
    <message>
        <source>Uzbek</source>
        <translation>Usbekisk</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnamesisk</translation>
    </message>
    <message>
        <source>Welsh</source>
        <translation>Walisisk</translation>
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
        <translation>Zulu</translation>
    </message>
    <message>
        <source>&amp;English</source>
        <translation>&amp;Engelsk</translation>
    </message>
    <message>
        <source>&amp;French</source>
        <translation>&amp;Fransk</translation>
    </message>
    <message>
        <source>&amp;German</source>
        <translation>&amp;Tysk</translation>
    </message>
    <message>
        <source>&amp;Hindi</source>
        <translation>&amp;Hindi</translation>
    </message>
    <message>
        <source>&amp;Italian</source>
        <translation>&amp;Italiensk</translation>
    </message>
    <message>
        <source>&amp;Spanish</source>
        <translation>&amp;Spansk</translation>
    </message>
    <message>
        <source>&amp;Turkish</source>
        <translation>T&amp;yrkisk</translation>
    </message>
    <message>
        <source>&amp;Korean</source>
        <translation>&amp;Koreansk</translation>
    </message>
    <message>
        <source>&amp;Simplified Chinese</source>
        <translation>F&amp;orenklet kinesisk</translation>
    </message>
    <message>
        <source>&amp;Dutch</source>
        <translation>Ne&amp;derlandsk</translation>
    </message>
    <message>
        <source>&amp;Swedish</source>
        <translation>&amp;Svensk</translation>
    </message>
    <message>
        <source>&amp;Icelandic</source>
        <translation>&amp;Islandsk</translation>
    </message>
    <message>
        <source>&amp;Norwegian</source>
        <translation>&amp;Norsk</translation>
    </message>
    <message>
        <source>&amp;Finnish</source>
        <translation>&amp;Finsk</translation>
    </message>
    <message>
        <source>&amp;Danish</source>
        <translation>D&amp;ansk</translation>
    </message>
    <message>
        <source>&amp;Portuguese</source>
        <translation>&amp;Portugisisk</translation>
    </message>
    <message>
        <source>&amp;Polish</source>
        <translation>&amp;Polsk</translation>
    </message>
    <message>
        <source>&amp;Russian</source>
        <translation>&amp;Russisk</translation>
    </message>
    <message>
        <source>&amp;Ukrainian</source>
        <translation>&amp;Ukrainsk</translation>
    </message>
    <message>
        <source>Sorting rules...</source>
        <translation>Sorteringsregler...</translation>
    </message>
    <message>
        <source>Choose what to sort, how to group files, and how to name pictures and documents.</source>
        <translation>Vælg, hvad der skal sorteres, hvordan filer grupperes, og hvordan billeder og dokumenter navngives.</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Gennemse…</translation>
    </message>
    <message>
        <source>Destination:</source>
        <translation>Destination:</translation>
    </message>
    <message>
        <source>Create category folders</source>
        <translation>Opret kategorimapper</translation>
    </message>
    <message>
        <source>Use existing folder structure</source>
        <translation>Brug eksisterende mappestruktur</translation>
    </message>
    <message>
        <source>Create new category folders, or sort into the existing folders at your chosen destination.</source>
        <translation>Opret nye kategorimapper, eller sortér i de eksisterende mapper på den valgte destination.</translation>
    </message>
    <message>
        <source>Stop analyzing</source>
        <translation>Stop analysen</translation>
    </message>
    <message>
        <source>Analyze folder</source>
        <translation>Analysér mappe</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fil</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategori</translation>
    </message>
    <message>
        <source>Subcategory</source>
        <translation>Underkategori</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Mappe</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Klar</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Filer</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Rediger</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Vis</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Indstillinger</translation>
    </message>
    <message>
        <source>&amp;Plugins</source>
        <translation>&amp;Plugins</translation>
    </message>
    <message>
        <source>&amp;Development</source>
        <translation>&amp;Udvikling</translation>
    </message>
    <message>
        <source>&amp;Tests</source>
        <translation>&amp;Test</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Afslut</translation>
    </message>
    <message>
        <source>Create folder structure...</source>
        <translation>Opret mappestruktur...</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiér</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>K&amp;lip</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Indsæt</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Slet</translation>
    </message>
    <message>
        <source>File &amp;Explorer</source>
        <translation>&amp;Stifinder</translation>
    </message>
    <message>
        <source>Select &amp;LLM…</source>
        <translation>Vælg &amp;LLM…</translation>
    </message>
    <message>
        <source>&amp;About Tessary</source>
        <translation>&amp;Om Tessary</translation>
    </message>
    <message>
        <source>&amp;Quick Start Guide</source>
        <translation>&amp;Hurtigstartguide</translation>
    </message>
    <message>
        <source>&amp;FAQ</source>
        <translation>&amp;FAQ</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjælp</translation>
    </message>
    <message>
        <source>File Explorer</source>
        <translation>Stifinder</translation>
    </message>
    <message>
        <source>Choose the AI models used to sort and rename files. Local models run on your computer; API connections send analysis data to the selected server.</source>
        <translation>Vælg de AI-modeller, der sorterer og omdøber filer. Lokale modeller kører på din computer; API-forbindelser sender analysedata til den valgte server.</translation>
    </message>
    <message>
        <source>Create or edit lists of category names to use when sorting into category folders.</source>
        <translation>Opret eller rediger lister med kategorinavne, der bruges ved sortering i kategorimapper.</translation>
    </message>
    <message>
        <source>Forget sorting preferences learned from your approved changes. Your files stay in place, and saved analysis results are kept. You will be asked to confirm first.</source>
        <translation>Glem de sorteringspræferencer, der er lært af dine godkendte ændringer. Dine filer bliver, hvor de er, og gemte analyseresultater bevares. Du bliver bedt om at bekræfte først.</translation>
    </message>
    <message>
        <source>Review or clear results saved from earlier analyses. This does not delete your files.</source>
        <translation>Gennemgå eller ryd resultater, der er gemt fra tidligere analyser. Dette sletter ikke dine filer.</translation>
    </message>
    <message>
        <source>Choose the language for the app&apos;s windows and menus.</source>
        <translation>Vælg sproget for appens vinduer og menuer.</translation>
    </message>
    <message>
        <source>Choose the language for category folder names and suggested filenames. Existing folders keep their names.</source>
        <translation>Vælg sproget for navnene på kategorimapper og foreslåede filnavne. Eksisterende mapper beholder deres navne.</translation>
    </message>
    <message>
        <source>Cancelling analysis…</source>
        <translation>Annullerer analysen…</translation>
    </message>
    <message>
        <source>Analyzing…</source>
        <translation>Analyserer…</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Mappe:</translation>
    </message>
    <message>
        <source>Choose the folder containing the files you want to sort.</source>
        <translation>Vælg mappen med de filer, du vil sortere.</translation>
    </message>
    <message>
        <source>Choose where sorted files and folders should go. Leave this blank to sort within the folder you are analyzing. Renaming alone does not move files.</source>
        <translation>Vælg, hvor sorterede filer og mapper skal hen. Lad feltet være tomt for at sortere inden for den mappe, der analyseres. Omdøbning alene flytter ingen filer.</translation>
    </message>
    <message>
        <source>Use subcategories</source>
        <translation>Brug underkategorier</translation>
    </message>
    <message>
        <source>Create subfolders within category folders, for example Documents &gt; Invoices. Applies only when creating category folders.</source>
        <translation>Opret undermapper i kategorimapper, for eksempel Dokumenter &gt; Fakturaer. Gælder kun, når der oprettes kategorimapper.</translation>
    </message>
    <message>
        <source>Sorting style</source>
        <translation>Sorteringsstil</translation>
    </message>
    <message>
        <source>Choose More refined for detailed categories, or More consistent to group similar items under the same category names.</source>
        <translation>Vælg Mere detaljeret for detaljerede kategorier eller Mere ensartet for at samle lignende elementer under de samme kategorinavne.</translation>
    </message>
    <message>
        <source>More refined</source>
        <translation>Mere detaljeret</translation>
    </message>
    <message>
        <source>Use more detailed category names to describe each item, even if similar items end up in different categories.</source>
        <translation>Brug mere detaljerede kategorinavne til hvert element, også selvom lignende elementer havner i forskellige kategorier.</translation>
    </message>
    <message>
        <source>More consistent</source>
        <translation>Mere ensartet</translation>
    </message>
    <message>
        <source>Group similar items under the same category names to keep your folders more consistent.</source>
        <translation>Saml lignende elementer under de samme kategorinavne, så dine mapper bliver mere ensartede.</translation>
    </message>
    <message>
        <source>Suggest new folders when needed</source>
        <translation>Foreslå nye mapper efter behov</translation>
    </message>
    <message>
        <source>When sorting into existing folders, suggest a new folder if none fits. New folders are created only when you apply the changes.</source>
        <translation>Foreslå en ny mappe ved sortering i eksisterende mapper, hvis ingen passer. Nye mapper oprettes først, når du anvender ændringerne.</translation>
    </message>
    <message>
        <source>Choose a starter folder structure and where to create it. You can then sort files into those folders.</source>
        <translation>Vælg en mappestruktur at starte med, og hvor den skal oprettes. Derefter kan du sortere filer i de mapper.</translation>
    </message>
    <message>
        <source>Use a whitelist</source>
        <translation>Brug en hvidliste</translation>
    </message>
    <message>
        <source>Use only category and subcategory names from a list you choose. This applies when sorting into category folders.</source>
        <translation>Brug kun kategori- og underkategorinavne fra en liste, du vælger. Gælder ved sortering i kategorimapper.</translation>
    </message>
    <message>
        <source>Choose the list of allowed category names to use when the whitelist is enabled.</source>
        <translation>Vælg listen over tilladte kategorinavne, der bruges, når hvidlisten er slået til.</translation>
    </message>
    <message>
        <source>Sort files</source>
        <translation>Sortér filer</translation>
    </message>
    <message>
        <source>Sort individual files into suitable folders. You can review the suggested moves before applying them.</source>
        <translation>Sortér enkelte filer i passende mapper. Du kan gennemgå de foreslåede flytninger, før du anvender dem.</translation>
    </message>
    <message>
        <source>Sort folders</source>
        <translation>Sortér mapper</translation>
    </message>
    <message>
        <source>Sort whole folders while keeping their contents together.</source>
        <translation>Sortér hele mapper, og hold deres indhold samlet.</translation>
    </message>
    <message>
        <source>Scan subfolders</source>
        <translation>Søg i undermapper</translation>
    </message>
    <message>
        <source>Also look inside subfolders when finding files and folders to sort.</source>
        <translation>Kig også i undermapper efter filer og mapper, der skal sorteres.</translation>
    </message>
    <message>
        <source>Process picture files only (ignore any other files)</source>
        <translation>Behandl kun billedfiler (ignorer alle andre filer)</translation>
    </message>
    <message>
        <source>Work only with supported picture files in your selection.</source>
        <translation>Arbejd kun med de understøttede billedfiler i dit udvalg.</translation>
    </message>
    <message>
        <source>Add image creation date (if available) to category name</source>
        <translation>Føj billedets oprettelsesdato (hvis tilgængelig) til kategorinavnet</translation>
    </message>
    <message>
        <source>Include a picture&apos;s creation date in its category folder name when the date is available. Existing folders keep their names.</source>
        <translation>Medtag et billedes oprettelsesdato i navnet på dets kategorimappe, når datoen er kendt. Eksisterende mapper beholder deres navne.</translation>
    </message>
    <message>
        <source>Add photo date and place to filename (if available)</source>
        <translation>Føj fotoets dato og sted til filnavnet (hvis tilgængelige)</translation>
    </message>
    <message>
        <source>Dates are read locally from photo metadata. Place lookup sends photo GPS coordinates rounded to three decimal places to OpenStreetMap&apos;s Nominatim service, including when using local AI models. Turn this option off to keep photo locations local.</source>
        <translation>Datoer læses lokalt fra fotoenes metadata. Stedopslaget sender fotoenes GPS-koordinater, afrundet til tre decimaler, til OpenStreetMaps tjeneste Nominatim, også når du bruger lokale AI-modeller. Slå denne indstilling fra for at holde fotosteder lokale.</translation>
    </message>
    <message>
        <source>Add audio/video metadata to file name (if available)</source>
        <translation>Føj lyd-/videometadata til filnavnet (hvis tilgængelige)</translation>
    </message>
    <message>
        <source>Use details such as the year, artist, title, or album to suggest clearer names for music and video files when available.</source>
        <translation>Brug oplysninger som år, kunstner, titel eller album til at foreslå tydeligere navne til musik- og videofiler, når de findes.</translation>
    </message>
    <message>
        <source>Offer to rename picture files</source>
        <translation>Tilbyd at omdøbe billedfiler</translation>
    </message>
    <message>
        <source>Suggest clearer names for supported picture files. You can review the suggestions before applying them.</source>
        <translation>Foreslå tydeligere navne til understøttede billedfiler. Du kan gennemgå forslagene, før du anvender dem.</translation>
    </message>
    <message>
        <source>Rename pictures without moving</source>
        <translation>Omdøb billeder uden at flytte dem</translation>
    </message>
    <message>
        <source>Keep pictures in their current folders and suggest new names only. Picture renaming must also be enabled.</source>
        <translation>Behold billederne i deres nuværende mapper, og foreslå kun nye navne. Omdøbning af billeder skal også være slået til.</translation>
    </message>
    <message>
        <source>Show or hide picture analysis options</source>
        <translation>Vis eller skjul indstillinger for billedanalyse</translation>
    </message>
    <message>
        <source>Analyze document files by content</source>
        <translation>Analysér dokumentfiler efter indhold</translation>
    </message>
    <message>
        <source>Use the text inside supported documents to suggest suitable folders and clearer names. API connections send extracted document text to the selected server.</source>
        <translation>Brug teksten i understøttede dokumenter til at foreslå passende mapper og tydeligere navne. API-forbindelser sender den udtrukne dokumenttekst til den valgte server.</translation>
    </message>
    <message>
        <source>Process document files only (ignore any other files)</source>
        <translation>Behandl kun dokumentfiler (ignorer alle andre filer)</translation>
    </message>
    <message>
        <source>Work only with supported document files in your selection.</source>
        <translation>Arbejd kun med de understøttede dokumentfiler i dit udvalg.</translation>
    </message>
    <message>
        <source>Offer to rename document files</source>
        <translation>Tilbyd at omdøbe dokumentfiler</translation>
    </message>
    <message>
        <source>Suggest clearer names for supported document files. You can review the suggestions before applying them.</source>
        <translation>Foreslå tydeligere navne til understøttede dokumentfiler. Du kan gennemgå forslagene, før du anvender dem.</translation>
    </message>
    <message>
        <source>Rename documents without moving</source>
        <translation>Omdøb dokumenter uden at flytte dem</translation>
    </message>
    <message>
        <source>Keep documents in their current folders and suggest new names only. Document renaming must also be enabled.</source>
        <translation>Behold dokumenterne i deres nuværende mapper, og foreslå kun nye navne. Omdøbning af dokumenter skal også være slået til.</translation>
    </message>
    <message>
        <source>Add document creation date (if available) to category name</source>
        <translation>Føj dokumentets oprettelsesdato (hvis tilgængelig) til kategorinavnet</translation>
    </message>
    <message>
        <source>Include a document&apos;s creation date in its category folder name when the date is available. Existing folders keep their names.</source>
        <translation>Medtag et dokuments oprettelsesdato i navnet på dets kategorimappe, når datoen er kendt. Eksisterende mapper beholder deres navne.</translation>
    </message>
    <message>
        <source>Show or hide document analysis options</source>
        <translation>Vis eller skjul indstillinger for dokumentanalyse</translation>
    </message>
    <message>
        <source>Analyze picture files by content</source>
        <translation>Analysér billedfiler efter indhold</translation>
    </message>
    <message>
        <source>Use an AI model to understand what your pictures show. Local models run on your computer; API connections send picture contents to the selected server.</source>
        <translation>Brug en AI-model til at forstå, hvad dine billeder viser. Lokale modeller kører på din computer; API-forbindelser sender billedindholdet til den valgte server.</translation>
    </message>
    <message>
        <source>&amp;Interface language</source>
        <translation>&amp;Grænsefladesprog</translation>
    </message>
    <message>
        <source>&amp;Category language</source>
        <translation>&amp;Kategorisprog</translation>
    </message>
    <message>
        <source>&amp;Sorting Rules...</source>
        <translation>&amp;Sorteringsregler...</translation>
    </message>
    <message>
        <source>System &amp;compatibility check…</source>
        <translation>&amp;Kontrol af systemkompatibilitet…</translation>
    </message>
    <message>
        <source>Create &amp;folder structure...</source>
        <translation>&amp;Opret mappestruktur...</translation>
    </message>
    <message>
        <source>&amp;Undo last run</source>
        <translation>&amp;Fortryd seneste kørsel</translation>
    </message>
    <message>
        <source>Rename and categorization &amp;history…</source>
        <translation>&amp;Historik over omdøbninger og kategoriseringer…</translation>
    </message>
    <message>
        <source>&amp;Manage plugins</source>
        <translation>&amp;Administrer plugins</translation>
    </message>
    <message>
        <source>Manage category &amp;whitelists…</source>
        <translation>Administrer &amp;hvidlister for kategorier…</translation>
    </message>
    <message>
        <source>&amp;Reset learned behavior…</source>
        <translation>&amp;Nulstil indlært adfærd…</translation>
    </message>
    <message>
        <source>Cl&amp;ear cache…</source>
        <translation>&amp;Ryd cache…</translation>
    </message>
    <message>
        <source>&amp;Log prompts and responses to stdout</source>
        <translation>&amp;Log prompter og svar til stdout</translation>
    </message>
    <message>
        <source>&amp;Run large whitelist LLM test…</source>
        <translation>&amp;Kør LLM-test med stor hvidliste…</translation>
    </message>
    <message>
        <source>About Q&amp;t</source>
        <translation>Om &amp;Qt</translation>
    </message>
    <message>
        <source>About A&amp;GPL</source>
        <translation>Om &amp;AGPL</translation>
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
        <translation>Qwen3.5 4B mmproj (billedkoder)</translation>
    </message>
    <message>
        <source>LLaVA 1.6 Mistral 7B (text model)</source>
        <translation>LLaVA 1.6 Mistral 7B (tekstmodel)</translation>
    </message>
    <message>
        <source>LLaVA mmproj (vision encoder)</source>
        <translation>LLaVA mmproj (billedkoder)</translation>
    </message>
    <message>
        <source>Gemma 3 4B IT (text model)</source>
        <translation>Gemma 3 4B IT (tekstmodel)</translation>
    </message>
    <message>
        <source>Gemma 3 4B mmproj (vision encoder)</source>
        <translation>Gemma 3 4B mmproj (billedkoder)</translation>
    </message>
    <message>
        <source>Custom visual text model</source>
        <translation>Brugerdefineret visuel tekstmodel</translation>
    </message>
    <message>
        <source>Custom mmproj</source>
        <translation>Brugerdefineret mmproj</translation>
    </message>
</context>
<context>
    <name>WhitelistManagerDialog</name>
    <message>
        <source>Category whitelists</source>
        <translation>Hvidlister for kategorier</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Tilføj</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Rediger</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Fjern</translation>
    </message>
    <message>
        <source>Cannot remove</source>
        <translation>Kan ikke fjernes</translation>
    </message>
    <message>
        <source>The default list cannot be removed.</source>
        <translation>Standardlisten kan ikke fjernes.</translation>
    </message>
    <message>
        <source>Remove whitelist</source>
        <translation>Fjern hvidliste</translation>
    </message>
    <message>
        <source>Remove the whitelist &quot;%1&quot;?</source>
        <translation>Fjern hvidlisten »%1«?</translation>
    </message>
    <message>
        <source>Could not save the whitelists to &apos;%1&apos;.</source>
        <translation>Hvidlisterne kunne ikke gemmes i »%1«.</translation>
    </message>
</context>
</TS>
