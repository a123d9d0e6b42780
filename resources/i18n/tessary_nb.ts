<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb_NO">
<context>
    <name>AnalysisCoordinator</name>
    <message>
        <source>[SCAN] Exploring %1</source>
        <translation>[SCAN] Gjennomsøker %1</translation>
    </message>
    <message>
        <source>[PROCESS] Letting the AI do its magic...</source>
        <translation>[PROCESS] AI-en gjør jobben sin...</translation>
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
        <translation>[VISION] Bruker lagret forslag for %1</translation>
    </message>
    <message>
        <source>[DOC] Using cached suggestion for %1</source>
        <translation>[DOC] Bruker lagret forslag for %1</translation>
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
        <translation>[VISION] Dekoder bildeomgang %1/%2 (%3%)</translation>
    </message>
    <message>
        <source>[VISION] Switching visual analysis to CPU.</source>
        <translation>[VISION] Bildeanalysen bytter til CPU.</translation>
    </message>
    <message>
        <source>[VISION-ERROR] %1</source>
        <translation>[VISION-ERROR] %1</translation>
    </message>
    <message>
        <source>[VISION] Visual analysis disabled; falling back to filenames.</source>
        <translation>[VISION] Bildeanalyse slått av; filnavnene brukes i stedet.</translation>
    </message>
    <message>
        <source>[VISION] GPU memory issue detected. Switching to CPU.</source>
        <translation>[VISION] Problem med GPU-minnet oppdaget. Bytter til CPU.</translation>
    </message>
    <message>
        <source>[VISION] Visual analysis disabled for remaining images.</source>
        <translation>[VISION] Bildeanalyse slått av for de gjenværende bildene.</translation>
    </message>
    <message>
        <source>[VISION] Analyzing %1</source>
        <translation>[VISION] Analyserer %1</translation>
    </message>
    <message>
        <source>[VISION] Runtime: backend=%1 | text=%2 | mmproj=%3 | batch_size=%4</source>
        <translation>[VISION] Kjøretid: backend=%1 | tekst=%2 | mmproj=%3 | batchstørrelse=%4</translation>
    </message>
    <message>
        <source>[VISION] Timing %1: load %2 | describe %3 | filename %4 | total %5</source>
        <translation>[VISION] Tider %1: lasting %2 | beskrivelse %3 | filnavn %4 | totalt %5</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Ukjent</translation>
    </message>
    <message>
        <source>The analysis stopped: the model server at %1 refused the connection.</source>
        <translation>Analysen stoppet: modellserveren på %1 avviste tilkoblingen.</translation>
    </message>
    <message>
        <source>The analysis stopped: the model server at %1 closed the connection without an answer.</source>
        <translation>Analysen stoppet: modellserveren på %1 lukket tilkoblingen uten å svare.</translation>
    </message>
    <message>
        <source>The analysis stopped: the model server at %1 did not answer in time.</source>
        <translation>Analysen stoppet: modellserveren på %1 svarte ikke i tide.</translation>
    </message>
    <message>
        <source>The analysis stopped: the model server %1 could not be found.</source>
        <translation>Analysen stoppet: modellserveren %1 ble ikke funnet.</translation>
    </message>
    <message>
        <source>The analysis stopped: the model server at %1 could not be reached.</source>
        <translation>Analysen stoppet: modellserveren på %1 kunne ikke nås.</translation>
    </message>
    <message>
        <source>Check that the server is running and reachable, and that the model chosen in Settings &gt; Select LLM is the one it serves.</source>
        <translation>Kontroller at serveren kjører og kan nås, og at modellen som er valgt under Innstillinger &gt; Velg LLM, er den serveren tilbyr.</translation>
    </message>
    <message>
        <source>Files analyzed before the failure: %1 of %2. Their results are kept in the cache; the next analysis asks only for the rest.</source>
        <translation>Filer analysert før feilen: %1 av %2. Resultatene deres beholdes i hurtigbufferen; neste analyse spør bare om resten.</translation>
    </message>
    <message>
        <source>[SCAN] Left out of the destination folders (it cannot be read): %1</source>
        <translation>[SCAN] Utelatt fra målmappene (kan ikke leses): %1</translation>
    </message>
    <message>
        <source>The analysis stopped: the model server at %1 answered every request with a server error.</source>
        <translation>Analysen stoppet: modellserveren på %1 besvarte hver forespørsel med en serverfeil.</translation>
    </message>
    <message>
        <source>The analysis did not start: the categorization cache %1 cannot be used: %2

No file was sent to the model. Check the file and its folder (or move it away, and a new cache is made), then start Tessary again.</source>
        <translation>Analysen ble ikke startet: hurtigbufferen for kategorisering %1 kan ikke brukes: %2

Ingen fil ble sendt til modellen. Kontroller filen og mappen (eller flytt den bort, så opprettes en ny hurtigbuffer), og start deretter Tessary på nytt.</translation>
    </message>
    <message>
        <source>The analysis stopped: the model server at %1 could not process any of the first requests (%2).</source>
        <translation>Analysen stoppet: modellserveren på %1 kunne ikke behandle noen av de første forespørslene (%2).</translation>
    </message>
    <message>
        <source>The analysis stopped: the model server at %1 sent an answer larger than %2 MiB, which was not read.</source>
        <translation>Analysen stoppet: modellserveren på %1 sendte et svar større enn %2 MiB, som ikke ble lest.</translation>
    </message>
    <message>
        <source>[SCAN] Checking earlier results against the folders in %1</source>
        <translation>[SCAN] Kontrollerer tidligere resultater mot mappene i %1</translation>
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
        <translation>De valgte modellinnstillingene kunne ikke lagres. Appen forblir åpen.</translation>
    </message>
    <message>
        <source>Tessary could not restart. Close and reopen it manually.</source>
        <translation>Tessary kunne ikke starte på nytt. Lukk appen og åpne den igjen manuelt.</translation>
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
        <translation>Endringene trer i kraft etter omstart. Modellfilene beholdes. Så lenge GPU-backends er installert, kreves CPU-backend som reserve.</translation>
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
        <translation>Denne datamaskinen</translation>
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
        <translation>Sjekk maskinvaren på nytt</translation>
    </message>
    <message>
        <source>Cancel pending changes</source>
        <translation>Avbryt ventende endringer</translation>
    </message>
    <message>
        <source>Removal pending</source>
        <translation>Fjerning venter</translation>
    </message>
    <message>
        <source>Installation pending</source>
        <translation>Installasjon venter</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Installert</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>Ikke installert</translation>
    </message>
    <message>
        <source>Supported</source>
        <translation>Støttet</translation>
    </message>
    <message>
        <source>Not supported on this computer</source>
        <translation>Ikke støttet på denne datamaskinen</translation>
    </message>
    <message>
        <source>Reinstall...</source>
        <translation>Installer på nytt...</translation>
    </message>
    <message>
        <source>Remove all backends?</source>
        <translation>Fjerne alle backends?</translation>
    </message>
    <message>
        <source>Remove %1?</source>
        <translation>Fjerne %1?</translation>
    </message>
    <message>
        <source>Backend changes could not be applied. Review pending changes in backend management.</source>
        <translation>Backend-endringene kunne ikke tas i bruk. Gå gjennom ventende endringer i backend-administrasjonen.</translation>
    </message>
    <message>
        <source>Hardware support has changed. Review the local backends for this computer.</source>
        <translation>Maskinvarestøtten er endret. Gå gjennom de lokale backend-alternativene for denne datamaskinen.</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Ikke nå</translation>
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
        <translation>Backend installert. Start Tessary på nytt for å bruke lokale modeller.</translation>
    </message>
    <message>
        <source>Local model backends</source>
        <translation>Backends for lokale modeller</translation>
    </message>
    <message>
        <source>Restart Tessary</source>
        <translation>Start Tessary på nytt</translation>
    </message>
    <message>
        <source>Restart later</source>
        <translation>Start på nytt senere</translation>
    </message>
    <message>
        <source>CPU only</source>
        <translation>Bare CPU</translation>
    </message>
    <message>
        <source>Backend changes are ready. Restart Tessary to apply them.</source>
        <translation>Backend-endringene er klare. Start Tessary på nytt for å ta dem i bruk.</translation>
    </message>
    <message>
        <source>Checking system compatibility...</source>
        <translation>Sjekker systemkompatibilitet...</translation>
    </message>
    <message>
        <source>Install a backend to run local text and image models on this computer. Model files are downloaded separately.</source>
        <translation>Installer en backend for å kjøre lokale tekst- og bildemodeller på denne datamaskinen. Modellfilene lastes ned separat.</translation>
    </message>
    <message>
        <source>Download and install</source>
        <translation>Last ned og installer</translation>
    </message>
    <message>
        <source>Install from ZIP...</source>
        <translation>Installer fra ZIP...</translation>
    </message>
    <message>
        <source>Runs on the CPU. Smallest download.</source>
        <translation>Kjører på CPU. Minste nedlasting.</translation>
    </message>
    <message>
        <source>Uses the selected GPU backend and includes a separate CPU backend for fallback.</source>
        <translation>Bruker den valgte GPU-backenden og inneholder en separat CPU-backend som reserve.</translation>
    </message>
    <message>
        <source>Installed size %1</source>
        <translation>Installert størrelse %1</translation>
    </message>
    <message>
        <source>Use an HTTPS download source, or install a matching ZIP pack.</source>
        <translation>Bruk en nedlastingskilde med HTTPS, eller installer en passende ZIP-pakke.</translation>
    </message>
    <message>
        <source>Downloaded %1</source>
        <translation>Lastet ned: %1</translation>
    </message>
    <message>
        <source>Verifying and installing...</source>
        <translation>Kontrollerer og installerer...</translation>
    </message>
    <message>
        <source>The local backend is queued and installs at the next start.</source>
        <translation>Den lokale backenden står i kø og installeres ved neste oppstart.</translation>
    </message>
    <message>
        <source>The pack server %1 could not be reached (%2). Check the network connection and try again, or use &quot;Install from ZIP...&quot; with a downloaded pack.</source>
        <translation>Pakkeserveren %1 kunne ikke nås (%2). Kontroller nettverkstilkoblingen og prøv igjen, eller bruk «Installer fra ZIP...» med en nedlastet pakke.</translation>
    </message>
    <message>
        <source>This pack was downloaded before and is kept on this computer. It is checked and installed without downloading it again.</source>
        <translation>Denne pakken er lastet ned før og ligger på denne datamaskinen. Den kontrolleres og installeres uten å lastes ned på nytt.</translation>
    </message>
    <message>
        <source>The pack server %1 answered with an error (HTTP %2). Try again later, or use &quot;Install from ZIP...&quot; with a downloaded pack.</source>
        <translation>Pakkeserveren %1 svarte med en feil (HTTP %2). Prøv igjen senere, eller bruk «Installer fra ZIP...» med en nedlastet pakke.</translation>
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
        <translation>Ingen</translation>
    </message>
    <message>
        <source>Clear cache</source>
        <translation>Tøm hurtigbuffer</translation>
    </message>
    <message>
        <source>Remove cached categorization results, image place lookups, or log files. Downloaded models are managed separately in the LLM dialog.</source>
        <translation>Fjern lagrede kategoriseringsresultater, stedsoppslag for bilder eller loggfiler. Nedlastede modeller administreres separat i LLM-dialogen.</translation>
    </message>
    <message>
        <source>Cache cleanup is unavailable while analysis is running.</source>
        <translation>Hurtigbufferen kan ikke ryddes mens en analyse pågår.</translation>
    </message>
    <message>
        <source>Categorization cache</source>
        <translation>Hurtigbuffer for kategorisering</translation>
    </message>
    <message>
        <source>Image location cache</source>
        <translation>Hurtigbuffer for bildesteder</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Logger</translation>
    </message>
    <message>
        <source>Saves earlier sorting suggestions so files and folders can be analyzed faster next time.</source>
        <translation>Lagrer tidligere sorteringsforslag slik at filer og mapper kan analyseres raskere neste gang.</translation>
    </message>
    <message>
        <source>Saves place names found for photo locations so the app can reuse them without another online lookup.</source>
        <translation>Lagrer stedsnavn funnet for fotosteder slik at appen kan bruke dem igjen uten et nytt oppslag på nettet.</translation>
    </message>
    <message>
        <source>Stores application log files used for troubleshooting and error reporting.</source>
        <translation>Lagrer appens loggfiler som brukes til feilsøking og feilrapporter.</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Bane:</translation>
    </message>
    <message>
        <source>Estimated size:</source>
        <translation>Anslått størrelse:</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Tøm</translation>
    </message>
    <message>
        <source>This cache is already empty.</source>
        <translation>Denne hurtigbufferen er allerede tom.</translation>
    </message>
    <message>
        <source>Confirm cache clear</source>
        <translation>Bekreft tømming av hurtigbuffer</translation>
    </message>
    <message>
        <source>Clear %1?</source>
        <translation>Tømme %1?</translation>
    </message>
    <message>
        <source>Path: %1
Estimated reclaimed space: %2

This cannot be undone.</source>
        <translation>Bane: %1
Anslått frigjort plass: %2

Dette kan ikke angres.</translation>
    </message>
    <message>
        <source>Cleared %1.</source>
        <translation>%1 er tømt.</translation>
    </message>
    <message>
        <source>The selected cache could not be removed.</source>
        <translation>Den valgte hurtigbufferen kunne ikke fjernes.</translation>
    </message>
    <message>
        <source>Clear %1</source>
        <translation>Tøm %1</translation>
    </message>
</context>
<context>
    <name>CategorizationDialog</name>
    <message>
        <source>This folder will be created if approved.</source>
        <translation>Denne mappen opprettes hvis endringen godkjennes.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Forhåndsvisning</translation>
    </message>
    <message>
        <source>Apply changes</source>
        <translation>Bruk endringene</translation>
    </message>
    <message>
        <source>Review and Confirm</source>
        <translation>Gå gjennom og bekreft</translation>
    </message>
    <message>
        <source>Undo this change</source>
        <translation>Angre denne endringen</translation>
    </message>
    <message>
        <source>Select the highlighted items so their changes can be applied (Ctrl+Space).</source>
        <translation>Velg de uthevede elementene slik at endringene deres kan brukes (Ctrl+Mellomrom).</translation>
    </message>
    <message>
        <source>Select valid rename suggestions automatically. Items that also need sorting are selected only when automatic sorting selection is on. Review your selections before choosing %1.</source>
        <translation>Velger gyldige navneforslag automatisk. Elementer som også må sorteres, velges bare når automatisk valg av sortering er på. Gå gjennom valgene dine før du velger %1.</translation>
    </message>
    <message>
        <source>Select valid sorting suggestions automatically. Items that also need renaming are selected only when automatic rename selection is on. Review your selections before choosing %1.</source>
        <translation>Velger gyldige sorteringsforslag automatisk. Elementer som også må få nytt navn, velges bare når automatisk valg av navneendring er på. Gå gjennom valgene dine før du velger %1.</translation>
    </message>
    <message>
        <source>Change the category and subcategory for all highlighted items.</source>
        <translation>Endre kategori og underkategori for alle uthevede elementer.</translation>
    </message>
    <message>
        <source>Process</source>
        <translation>Behandle</translation>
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
        <translation>Foreslått filnavn</translation>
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
        <translation>Mål</translation>
    </message>
    <message>
        <source>Moved</source>
        <translation>Flyttet</translation>
    </message>
    <message>
        <source>Renamed</source>
        <translation>Fikk nytt navn</translation>
    </message>
    <message>
        <source>Renamed &amp; Moved</source>
        <translation>Nytt navn &amp; flyttet</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Hoppet over</translation>
    </message>
    <message>
        <source>Not selected</source>
        <translation>Ikke valgt</translation>
    </message>
    <message>
        <source>No items selected</source>
        <translation>Ingen elementer valgt</translation>
    </message>
    <message>
        <source>Highlight one or more rows to select them for processing.</source>
        <translation>Uthev én eller flere rader for å velge dem for behandling.</translation>
    </message>
    <message>
        <source>Bulk edit unavailable</source>
        <translation>Felles redigering er ikke tilgjengelig</translation>
    </message>
    <message>
        <source>Bulk editing categories is unavailable while picture rename-only mode is active.</source>
        <translation>Kategorier kan ikke redigeres samlet mens modusen for kun å gi bilder nytt navn er aktiv.</translation>
    </message>
    <message>
        <source>Highlight one or more rows to edit their categories.</source>
        <translation>Uthev én eller flere rader for å redigere kategoriene deres.</translation>
    </message>
    <message>
        <source>Undo stopped: %1</source>
        <translation>Angringen stoppet: %1</translation>
    </message>
    <message>
        <source>Undo stopped at &quot;%1&quot;: %2</source>
        <translation>Angringen stoppet ved «%1»: %2</translation>
    </message>
    <message>
        <source>The files not moved back yet stay listed; choose %1 to try again.</source>
        <translation>Filene som ennå ikke er flyttet tilbake, blir stående på listen; velg %1 for å prøve igjen.</translation>
    </message>
    <message>
        <source>Applying stopped: %1</source>
        <translation>Bruken av endringene stoppet: %1</translation>
    </message>
    <message>
        <source>Applying stopped at &quot;%1&quot;: %2</source>
        <translation>Bruken av endringene stoppet ved «%1»: %2</translation>
    </message>
    <message>
        <source>The files moved so far can be undone; choose %1 again to go on with the rows that were not reached.</source>
        <translation>Filene som er flyttet så langt, kan angres; velg %1 igjen for å fortsette med radene som ikke ble nådd.</translation>
    </message>
    <message>
        <source>The review could not be recorded: %1</source>
        <translation>Gjennomgangen kunne ikke lagres: %1</translation>
    </message>
    <message>
        <source>The review could not be recorded at &quot;%1&quot;: %2</source>
        <translation>Gjennomgangen kunne ikke lagres ved «%1»: %2</translation>
    </message>
    <message>
        <source>Unchanged</source>
        <translation>Uendret</translation>
    </message>
    <message>
        <source>%1 of %2 entries could not be analyzed and are not selected; their Status says why.</source>
        <translation>%1 av %2 oppføringer kunne ikke analyseres og er ikke valgt; statusen deres forteller hvorfor.</translation>
    </message>
    <message>
        <source>Moved or renamed: %1  |  Skipped: %2  |  Failed: %3</source>
        <translation>Flyttet eller gitt nytt navn: %1  |  Hoppet over: %2  |  Mislyktes: %3</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Mislyktes</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Mislyktes: %1</translation>
    </message>
    <message>
        <source>Copied; the original was kept</source>
        <translation>Kopiert; originalen ble beholdt</translation>
    </message>
    <message>
        <source>Nothing to edit</source>
        <translation>Ingenting å redigere</translation>
    </message>
    <message>
        <source>The highlighted rows are renamed without moving, so they have no category to edit.</source>
        <translation>De uthevede radene får nytt navn uten å flyttes, så de har ingen kategori å redigere.</translation>
    </message>
    <message>
        <source>Loading the review: %1 of %2 rows</source>
        <translation>Laster inn gjennomgangen: %1 av %2 rader</translation>
    </message>
    <message>
        <source>Recording the review: %1 of %2 rows</source>
        <translation>Lagrer gjennomgangen: %1 av %2 rader</translation>
    </message>
    <message>
        <source>Applying changes: %1 of %2 rows</source>
        <translation>Bruker endringene: %1 av %2 rader</translation>
    </message>
    <message>
        <source>Undoing: %1 of %2 files</source>
        <translation>Angrer: %1 av %2 filer</translation>
    </message>
    <message>
        <source>Editing rows: %1 of %2</source>
        <translation>Redigerer rader: %1 av %2</translation>
    </message>
    <message>
        <source>Sorting rows: %1 of %2</source>
        <translation>Sorterer rader: %1 av %2</translation>
    </message>
    <message>
        <source>The cached results of this batch were not kept: %1</source>
        <translation>Resultatene fra denne kjøringen i hurtigbufferen ble ikke beholdt: %1</translation>
    </message>
    <message>
        <source>Renames these files in their own folders. While it is checked, no row gets a subcategory folder.</source>
        <translation>Gir disse filene nytt navn i sine egne mapper. Så lenge den er krysset av, får ingen rad en mappe for underkategorien.</translation>
    </message>
    <message>
        <source>Renamed in its own folder: &quot;%1&quot; is checked.</source>
        <translation>Får nytt navn i sin egen mappe: «%1» er krysset av.</translation>
    </message>
    <message>
        <source>Off while &quot;%1&quot; is checked: no row gets a subcategory folder.</source>
        <translation>Av så lenge «%1» er krysset av: ingen rad får en mappe for underkategorien.</translation>
    </message>
    <message>
        <source>Tip: Click %1 cells or press F2 to rename them.</source>
        <translation>Tips: Klikk på celler med %1, eller trykk F2, for å gi dem nytt navn.</translation>
    </message>
    <message>
        <source>Dry ru&amp;n preview</source>
        <translation>For&amp;håndsvisning av prøvekjøring</translation>
    </message>
    <message>
        <source>Apply cha&amp;nges</source>
        <translation>&amp;Bruk endringene</translation>
    </message>
    <message>
        <source>Select &amp;all</source>
        <translation>&amp;Velg alle</translation>
    </message>
    <message>
        <source>Automatically select &amp;rename suggestions</source>
        <translation>Velg &amp;navneforslag automatisk</translation>
    </message>
    <message>
        <source>Automatically select &amp;sorting suggestions</source>
        <translation>Velg &amp;sorteringsforslag automatisk</translation>
    </message>
    <message>
        <source>Select &amp;highlighted</source>
        <translation>Velg &amp;uthevede</translation>
    </message>
    <message>
        <source>&amp;Edit selected...</source>
        <translation>&amp;Rediger valgte...</translation>
    </message>
    <message>
        <source>Create su&amp;bcategory folders</source>
        <translation>&amp;Opprett mapper for underkategorier</translation>
    </message>
    <message>
        <source>&amp;Dry run (preview only, do not move files)</source>
        <translation>&amp;Prøvekjøring (bare forhåndsvisning, ingen filer flyttes)</translation>
    </message>
    <message>
        <source>Rename &amp;pictures without moving</source>
        <translation>&amp;Gi bilder nytt navn uten å flytte dem</translation>
    </message>
    <message>
        <source>Rename documen&amp;ts without moving</source>
        <translation>Gi &amp;dokumenter nytt navn uten å flytte dem</translation>
    </message>
    <message>
        <source>Pre&amp;view</source>
        <translation>&amp;Forhåndsvisning</translation>
    </message>
    <message>
        <source>Continue &amp;Later</source>
        <translation>For&amp;tsett senere</translation>
    </message>
    <message>
        <source>&amp;Undo this change</source>
        <translation>&amp;Angre denne endringen</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>&amp;Lukk</translation>
    </message>
    <message>
        <source>Cannot move here: %1 is a file, not a folder.</source>
        <translation>Kan ikke flyttes hit: %1 er en fil, ikke en mappe.</translation>
    </message>
    <message>
        <source>The review history could not record this batch: %1. Its undo plan was saved as usual.</source>
        <translation>Gjennomgangshistorikken kunne ikke registrere denne kjøringen: %1. Angreplanen ble lagret som vanlig.</translation>
    </message>
    <message numerus="yes">
        <source>Edited %n row(s);</source>
        <translation>
            <numerusform>%n rad redigert;</numerusform>
            <numerusform>%n rader redigert;</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n highlighted row(s) left unchanged: they are renamed without moving.</source>
        <translation>
            <numerusform>%n markert rad står uendret: den får nytt navn uten å bli flyttet.</numerusform>
            <numerusform>%n markerte rader står uendret: de får nytt navn uten å bli flyttet.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Undone: %n change(s) taken back.</source>
        <translation>
            <numerusform>Angret: %n endring tatt tilbake.</numerusform>
            <numerusform>Angret: %n endringer tatt tilbake.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n could not be taken back; their Status says why.</source>
        <translation>
            <numerusform>%n kunne ikke tas tilbake; statusen sier hvorfor.</numerusform>
            <numerusform>%n kunne ikke tas tilbake; statusen deres sier hvorfor.</numerusform>
        </translation>
    </message>
    <message>
        <source>Dry run: %1 of %2 rows checked</source>
        <translation>Prøvekjøring: %1 av %2 rader kontrollert</translation>
    </message>
    <message>
        <source>Quitting: the current file is finished and the moves made so far are recorded first.</source>
        <translation>Avslutter: den gjeldende filen fullføres, og flyttingene så langt registreres først.</translation>
    </message>
</context>
<context>
    <name>CategorizationProgressDialog</name>
    <message>
        <source>Activity log</source>
        <translation>Aktivitetslogg</translation>
    </message>
    <message>
        <source>Analyzing Files</source>
        <translation>Analyserer filer</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Fullført</translation>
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
        <translation>Finner mål</translation>
    </message>
    <message>
        <source>Image analysis</source>
        <translation>Bildeanalyse</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bilde</translation>
    </message>
    <message>
        <source>In progress</source>
        <translation>Pågår</translation>
    </message>
    <message>
        <source>Pending</source>
        <translation>Venter</translation>
    </message>
    <message>
        <source>Processed %1/%2  |  In progress: %3  |  Pending: %4</source>
        <translation>Behandlet %1/%2  |  Pågår: %3  |  Venter: %4</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Hoppet over</translation>
    </message>
    <message>
        <source>Stage %1: %2</source>
        <translation>Trinn %1: %2</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>[STOP] Analysis will stop after the current item is processed.</source>
        <translation>[STOP] Analysen stopper når det gjeldende elementet er behandlet.</translation>
    </message>
    <message>
        <source>  |  Failed: %1</source>
        <translation>  |  Mislyktes: %1</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Mislyktes</translation>
    </message>
    <message>
        <source>Choosing categories</source>
        <translation>Velger kategorier</translation>
    </message>
    <message>
        <source>&amp;Stop Analysis</source>
        <translation>&amp;Stopp analysen</translation>
    </message>
</context>
<context>
    <name>CategorizationService</name>
    <message>
        <source>The model could not process this file: %1</source>
        <translation>Modellen kunne ikke behandle denne filen: %1</translation>
    </message>
    <message>
        <source>[REMOTE] Waiting for the server: it is loading its model. Retrying %1 in %2s...</source>
        <translation>[REMOTE] Venter på serveren: den laster inn modellen sin. Prøver %1 igjen om %2 s...</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nei</translation>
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
        <translation>Gjeldende bane</translation>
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
        <translation>Kategoriseringsbane</translation>
    </message>
</context>
<context>
    <name>CustomApiDialog</name>
    <message>
        <source>API key (optional)</source>
        <translation>API-nøkkel (valgfritt)</translation>
    </message>
    <message>
        <source>Base URL or endpoint</source>
        <translation>Basis-URL eller endepunkt</translation>
    </message>
    <message>
        <source>Custom OpenAI-compatible API</source>
        <translation>Egendefinert OpenAI-kompatibelt API</translation>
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
        <translation>Skriv inn en basis-URL (for eksempel %1) eller et fullstendig /chat/completions-endepunkt.</translation>
    </message>
    <message>
        <source>Makes this connection available in the visual model selector. Image contents are sent to the selected server.</source>
        <translation>Gjør denne tilkoblingen tilgjengelig i velgeren for visuelle modeller. Bildeinnhold sendes til den valgte serveren.</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Send images to server?</source>
        <translation>Sende bilder til serveren?</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Vis</translation>
    </message>
    <message>
        <source>This server is reached over plain http: the API key is sent unencrypted. Use https for a server on another computer.</source>
        <translation>Denne serveren nås over ukryptert http: API-nøkkelen sendes ukryptert. Bruk https for en server på en annen datamaskin.</translation>
    </message>
    <message>
        <source>Vision-capable model</source>
        <translation>Modell med bildeforståelse</translation>
    </message>
    <message>
        <source>When this connection is selected for image analysis, the scanned images will be sent to the configured API server for processing.

Click OK to enable this setting or Cancel to leave it disabled.</source>
        <translation>Når denne tilkoblingen er valgt for bildeanalyse, sendes de skannede bildene til den konfigurerte API-serveren for behandling.

Klikk på OK for å slå på denne innstillingen, eller på Avbryt for å la den være slått av.</translation>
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
        <translation>Bla gjennom…</translation>
    </message>
    <message>
        <source>Custom local LLM</source>
        <translation>Egendefinert lokal LLM</translation>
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
        <translation>MMProj-fil (.gguf, valgfritt)</translation>
    </message>
    <message>
        <source>Model file (.gguf)</source>
        <translation>Modellfil (.gguf)</translation>
    </message>
    <message>
        <source>Optional, enables this model for image analysis</source>
        <translation>Valgfritt, gjør at denne modellen kan brukes til bildeanalyse</translation>
    </message>
    <message>
        <source>Select .gguf MMProj file</source>
        <translation>Velg MMProj-fil (.gguf)</translation>
    </message>
    <message>
        <source>Select .gguf model</source>
        <translation>Velg modell (.gguf)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a GGUF model file: it is missing or does not begin with the GGUF header.</source>
        <translation>«%1» er ikke en GGUF-modellfil: den mangler eller begynner ikke med GGUF-hodet.</translation>
    </message>
</context>
<context>
    <name>DialogUtils</name>
    <message>
        <source>Resize the window</source>
        <translation>Endre størrelsen på vinduet</translation>
    </message>
</context>
<context>
    <name>DryRunPreviewDialog</name>
    <message>
        <source>Dry run preview</source>
        <translation>Forhåndsvisning av prøvekjøring</translation>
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
        <translation>Lukk</translation>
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
        <translation>Endret</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Stasjon</translation>
    </message>
    <message numerus="yes">
        <source>%Ln bytes</source>
        <translation>
            <numerusform>%Ln byte</numerusform>
            <numerusform>%Ln byte</numerusform>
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
        <translation> (programtillegg)</translation>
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
        <translation>Bla gjennom...</translation>
    </message>
    <message>
        <source>Check an existing Johnny.Decimal archive for duplicate IDs, malformed numbers, folders outside ranges, and missing area/category structure.</source>
        <translation>Kontroller et eksisterende Johnny.Decimal-arkiv for dupliserte ID-er, ugyldige numre, mapper utenfor områdene og manglende struktur for områder og kategorier.</translation>
    </message>
    <message>
        <source>Choose a destination folder.</source>
        <translation>Velg en målmappe.</translation>
    </message>
    <message>
        <source>Choose an available folder structure.</source>
        <translation>Velg en tilgjengelig mappestruktur.</translation>
    </message>
    <message>
        <source>Choose destination folder</source>
        <translation>Velg målmappe</translation>
    </message>
    <message>
        <source>Choose the language for starter folder names. Translation uses the selected LLM and does not change your category language.</source>
        <translation>Velg språket for navnene på startmappene. Oversettelsen bruker den valgte LLM-en og endrer ikke kategorispråket ditt.</translation>
    </message>
    <message>
        <source>Create Johnny.Decimal folder</source>
        <translation>Opprett Johnny.Decimal-mappe</translation>
    </message>
    <message>
        <source>Create folder structure</source>
        <translation>Opprett mappestruktur</translation>
    </message>
    <message>
        <source>Create folder</source>
        <translation>Opprett mappe</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Opprett</translation>
    </message>
    <message>
        <source>Created %1.</source>
        <translation>%1 opprettet.</translation>
    </message>
    <message>
        <source>Destination:</source>
        <translation>Mål:</translation>
    </message>
    <message>
        <source>Enter a folder name.</source>
        <translation>Skriv inn et mappenavn.</translation>
    </message>
    <message>
        <source>Enter an area name.</source>
        <translation>Skriv inn et navn på området.</translation>
    </message>
    <message>
        <source>Finishing the current translation request…</source>
        <translation>Fullfører den pågående oversettelsesforespørselen…</translation>
    </message>
    <message>
        <source>Folder language:</source>
        <translation>Mappespråk:</translation>
    </message>
    <message>
        <source>Folder structure created</source>
        <translation>Mappestruktur opprettet</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Mappe:</translation>
    </message>
    <message>
        <source>Folders to create:</source>
        <translation>Mapper som opprettes:</translation>
    </message>
    <message>
        <source>Johnny.Decimal folder created</source>
        <translation>Johnny.Decimal-mappe opprettet</translation>
    </message>
    <message>
        <source>Next folder</source>
        <translation>Neste mappe</translation>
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
        <translation>Klar til å opprette.</translation>
    </message>
    <message>
        <source>Refresh index</source>
        <translation>Oppdater indeksen</translation>
    </message>
    <message>
        <source>Refresh report</source>
        <translation>Oppdater rapporten</translation>
    </message>
    <message>
        <source>Retry translation</source>
        <translation>Prøv oversettelsen på nytt</translation>
    </message>
    <message>
        <source>Starter structure</source>
        <translation>Startstruktur</translation>
    </message>
    <message>
        <source>Translating folder names…</source>
        <translation>Oversetter mappenavn…</translation>
    </message>
    <message>
        <source>Validation report</source>
        <translation>Kontrollrapport</translation>
    </message>
    <message>
        <source>View a readable map of Johnny.Decimal areas, categories, and item folders in the selected archive.</source>
        <translation>Vis et oversiktlig kart over Johnny.Decimal-områder, -kategorier og -elementmapper i det valgte arkivet.</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Arbeid</translation>
    </message>
    <message numerus="yes">
        <source>Created %n folder(s).</source>
        <translation>
            <numerusform>%n mappe opprettet.</numerusform>
            <numerusform>%n mapper opprettet.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s) already existed.</source>
        <translation>
            <numerusform>%n mappe fantes allerede.</numerusform>
            <numerusform>%n mapper fantes allerede.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FolderStructurePluginDialog</name>
    <message>
        <source>Verified package</source>
        <translation>Verifisert pakke</translation>
    </message>
    <message>
        <source>Verified publisher</source>
        <translation>Verifisert utgiver</translation>
    </message>
    <message>
        <source>Tessary catalog</source>
        <translation>Tessary-katalog</translation>
    </message>
    <message>
        <source>Manage Folder Structure Plugins</source>
        <translation>Administrer programtillegg for mappestrukturer</translation>
    </message>
    <message>
        <source>Install signed folder-structure packs for templates and smarter sorting guidance. Tessary verifies each pack before enabling it.</source>
        <translation>Installer signerte mappestrukturpakker for maler og smartere sorteringshjelp. Tessary kontrollerer hver pakke før den slås på.</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Slått på</translation>
    </message>
    <message>
        <source>Plugin</source>
        <translation>Programtillegg</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versjon</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Utgiver</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Se etter oppdateringer</translation>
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
        <translation>Avinstaller</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Tilgjengelig</translation>
    </message>
    <message>
        <source>Signature verified with trusted key %1.</source>
        <translation>Signaturen er verifisert med den klarerte nøkkelen %1.</translation>
    </message>
    <message>
        <source>Listed in the Tessary plugin catalog.</source>
        <translation>Oppført i Tessarys katalog over programtillegg.</translation>
    </message>
    <message>
        <source>No verified folder-structure plugins are installed or listed. Check for updates or install a signed plugin package from file.</source>
        <translation>Ingen verifiserte programtillegg for mappestrukturer er installert eller oppført. Se etter oppdateringer, eller installer en signert programtilleggspakke fra fil.</translation>
    </message>
    <message>
        <source>Unknown folder-structure plugin.</source>
        <translation>Ukjent programtillegg for mappestrukturer.</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Slått av</translation>
    </message>
    <message>
        <source>Available to install</source>
        <translation>Tilgjengelig for installasjon</translation>
    </message>
    <message>
        <source>Verified publisher: %1</source>
        <translation>Verifisert utgiver: %1</translation>
    </message>
    <message>
        <source>Publisher: %1</source>
        <translation>Utgiver: %1</translation>
    </message>
    <message>
        <source>This plugin is listed by the server catalog, but the downloadable package is not available from the catalog yet.</source>
        <translation>Dette programtillegget er oppført i serverens katalog, men pakken kan ennå ikke lastes ned derfra.</translation>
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
        <translation>Oppdater</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>Søket etter oppdateringer mislyktes</translation>
    </message>
    <message>
        <source>Failed to check for folder-structure plugin updates.</source>
        <translation>Kunne ikke se etter oppdateringer av programtillegg for mappestrukturer.</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Oppdateringen mislyktes</translation>
    </message>
    <message>
        <source>Failed to update folder-structure plugin state.</source>
        <translation>Kunne ikke oppdatere tilstanden til programtillegget for mappestrukturer.</translation>
    </message>
    <message>
        <source>Install Folder Structure Plugin</source>
        <translation>Installer programtillegg for mappestruktur</translation>
    </message>
    <message>
        <source>Tessary plugins (*.tsryplugin *.zip);;All files (*)</source>
        <translation>Tessary-programtillegg (*.tsryplugin *.zip);;Alle filer (*)</translation>
    </message>
    <message>
        <source>Install failed</source>
        <translation>Installasjonen mislyktes</translation>
    </message>
    <message>
        <source>Failed to install folder-structure plugin.</source>
        <translation>Kunne ikke installere programtillegget for mappestrukturer.</translation>
    </message>
    <message>
        <source>Uninstall failed</source>
        <translation>Avinstalleringen mislyktes</translation>
    </message>
    <message>
        <source>Failed to uninstall folder-structure plugin.</source>
        <translation>Kunne ikke avinstallere programtillegget for mappestrukturer.</translation>
    </message>
    <message>
        <source>%1 (update %2 available)</source>
        <translation>%1 (oppdatering %2 tilgjengelig)</translation>
    </message>
    <message>
        <source>%1; update to %2 available</source>
        <translation>%1; oppdatering til %2 tilgjengelig</translation>
    </message>
    <message>
        <source>Catalog at %1</source>
        <translation>Katalog på %1</translation>
    </message>
    <message>
        <source>Listed in the plugin catalog at %1.</source>
        <translation>Oppført i programtilleggskatalogen på %1.</translation>
    </message>
</context>
<context>
    <name>FolderStructurePluginInstallFlow</name>
    <message>
        <source>Failed to install folder-structure plugin.</source>
        <translation>Kunne ikke installere programtillegget for mappestrukturer.</translation>
    </message>
    <message>
        <source>Install failed</source>
        <translation>Installasjonen mislyktes</translation>
    </message>
</context>
<context>
    <name>FolderStructureTemplates</name>
    <message>
        <source>Media type folders</source>
        <translation>Mapper etter medietype</translation>
    </message>
    <message>
        <source>General-purpose folders for Downloads, grouped by file type and common use.</source>
        <translation>Generelle mapper for Nedlastinger, gruppert etter filtype og vanlig bruk.</translation>
    </message>
    <message>
        <source>Johnny.Decimal starter</source>
        <translation>Johnny.Decimal-start</translation>
    </message>
    <message>
        <source>Numbered areas and categories for a Johnny.Decimal-like archive.</source>
        <translation>Nummererte områder og kategorier for et arkiv i Johnny.Decimal-stil.</translation>
    </message>
    <message>
        <source>PARA</source>
        <translation>PARA</translation>
    </message>
    <message>
        <source>Projects, Areas, Resources, and Archives for personal knowledge work.</source>
        <translation>Prosjekter, områder, ressurser og arkiver for personlig kunnskapsarbeid.</translation>
    </message>
    <message>
        <source>GTD workflow</source>
        <translation>GTD-arbeidsflyt</translation>
    </message>
    <message>
        <source>Getting Things Done style folders for inboxes, actions, projects, and reference.</source>
        <translation>Mapper i Getting Things Done-stil for innbokser, handlinger, prosjekter og referansestoff.</translation>
    </message>
    <message>
        <source>Chronological folders</source>
        <translation>Kronologiske mapper</translation>
    </message>
    <message>
        <source>Date-based folders. Planned for a later version.</source>
        <translation>Mapper etter dato. Planlagt for en senere versjon.</translation>
    </message>
    <message>
        <source>Client, project, deliverable</source>
        <translation>Kunde, prosjekt, leveranse</translation>
    </message>
    <message>
        <source>Client and project workspaces. Planned for a later version.</source>
        <translation>Arbeidsområder for kunder og prosjekter. Planlagt for en senere versjon.</translation>
    </message>
    <message>
        <source>Department folders</source>
        <translation>Avdelingsmapper</translation>
    </message>
    <message>
        <source>Business-oriented folders grouped by department or function.</source>
        <translation>Forretningsrettede mapper gruppert etter avdeling eller funksjon.</translation>
    </message>
    <message>
        <source>Status lifecycle</source>
        <translation>Statuslivssyklus</translation>
    </message>
    <message>
        <source>Workflow folders grouped by review, progress, approval, and archive status.</source>
        <translation>Arbeidsflytmapper gruppert etter gjennomgangs-, fremdrifts-, godkjennings- og arkivstatus.</translation>
    </message>
    <message>
        <source>Knowledge base</source>
        <translation>Kunnskapsbase</translation>
    </message>
    <message>
        <source>Zettelkasten-adjacent folders for notes, references, topics, and maps of content.</source>
        <translation>Zettelkasten-lignende mapper for notater, referanser, emner og innholdskart.</translation>
    </message>
    <message>
        <source>Numbered prefix folders</source>
        <translation>Mapper med nummerprefiks</translation>
    </message>
    <message>
        <source>Simple numeric prefixes for predictable ordering in any file manager.</source>
        <translation>Enkle tallprefikser for forutsigbar rekkefølge i alle filbehandlere.</translation>
    </message>
</context>
<context>
    <name>FolderStructureUiText</name>
    <message>
        <source>Create numbered folders, browse the archive index, and check your folder structure. Compatible with Johnny.Decimal.</source>
        <translation>Opprett nummererte mapper, bla gjennom arkivindeksen og kontroller mappestrukturen din. Kompatibel med Johnny.Decimal.</translation>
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
        <translation>Mappestrukturen til målet kunne ikke kontrolleres:
%1

%2</translation>
    </message>
    <message>
        <source>The destination contains folders deeper than %1 levels:
%2

Select a more specific destination folder or reorganize this branch.</source>
        <translation>Målet inneholder mapper som ligger dypere enn %1 nivåer:
%2

Velg en mer spesifikk målmappe, eller organiser denne grenen på nytt.</translation>
    </message>
</context>
<context>
    <name>FolderViewModel</name>
    <message>
        <source>plain text document</source>
        <translation>vanlig tekstdokument</translation>
    </message>
    <message>
        <source>PDF document</source>
        <translation>PDF-dokument</translation>
    </message>
    <message>
        <source>PNG image</source>
        <translation>PNG-bilde</translation>
    </message>
    <message>
        <source>JPEG image</source>
        <translation>JPEG-bilde</translation>
    </message>
    <message>
        <source>GIF image</source>
        <translation>GIF-bilde</translation>
    </message>
    <message>
        <source>WebP image</source>
        <translation>WebP-bilde</translation>
    </message>
    <message>
        <source>SVG image</source>
        <translation>SVG-bilde</translation>
    </message>
    <message>
        <source>TIFF image</source>
        <translation>TIFF-bilde</translation>
    </message>
    <message>
        <source>HEIF image</source>
        <translation>HEIF-bilde</translation>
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
        <translation>PowerPoint 2007-presentasjon</translation>
    </message>
    <message>
        <source>Word document</source>
        <translation>Word-dokument</translation>
    </message>
    <message>
        <source>Excel spreadsheet</source>
        <translation>Excel regneark</translation>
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
        <translation>Python 3-skript</translation>
    </message>
    <message>
        <source>shell script</source>
        <translation>skallskript</translation>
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
        <translation>MPEG-4-film</translation>
    </message>
    <message>
        <source>Matroska video</source>
        <translation>Matroska-film</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>ukjent</translation>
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
        <translation>Eksporter Markdown-indeks</translation>
    </message>
    <message>
        <source>Markdown files (*.md)</source>
        <translation>Markdown-filer (*.md)</translation>
    </message>
    <message>
        <source>Search ID or name</source>
        <translation>Søk etter ID eller navn</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Åpne mappe</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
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
        <translation>Ukjent mappe</translation>
    </message>
    <message>
        <source>Areas: %1 | Categories: %2 | Items: %3</source>
        <translation>Områder: %1 | Kategorier: %2 | Elementer: %3</translation>
    </message>
    <message>
        <source>Scan limit reached; the index may be incomplete.</source>
        <translation>Søkegrensen er nådd; indeksen kan være ufullstendig.</translation>
    </message>
    <message>
        <source>No matching folders.</source>
        <translation>Ingen samsvarende mapper.</translation>
    </message>
    <message>
        <source>Choose an existing archive folder.</source>
        <translation>Velg en eksisterende arkivmappe.</translation>
    </message>
    <message>
        <source>Folder is unavailable or outside the archive. Refresh the index.</source>
        <translation>Mappen er utilgjengelig eller ligger utenfor arkivet. Oppdater indeksen.</translation>
    </message>
    <message>
        <source>Could not open the selected folder.</source>
        <translation>Den valgte mappen kunne ikke åpnes.</translation>
    </message>
    <message>
        <source>Index exported.</source>
        <translation>Indeksen er eksportert.</translation>
    </message>
    <message>
        <source>Could not save the index: %1</source>
        <translation>Indeksen kunne ikke lagres: %1</translation>
    </message>
    <message>
        <source>Missing item ID</source>
        <translation>Element-ID mangler</translation>
    </message>
    <message>
        <source>Malformed item ID</source>
        <translation>Ugyldig element-ID</translation>
    </message>
    <message>
        <source>Item in wrong category</source>
        <translation>Element i feil kategori</translation>
    </message>
    <message>
        <source>Duplicate item ID</source>
        <translation>Duplisert element-ID</translation>
    </message>
</context>
<context>
    <name>JohnnyDecimalValidator</name>
    <message>
        <source>Item folders checked: %1</source>
        <translation>Kontrollerte elementmapper: %1</translation>
    </message>
    <message>
        <source>Use a folder name such as 21.03 Project name.</source>
        <translation>Bruk et mappenavn som 21.03 Prosjektnavn.</translation>
    </message>
    <message>
        <source>Missing item ID</source>
        <translation>Element-ID mangler</translation>
    </message>
    <message>
        <source>This direct child of a category has no item ID.</source>
        <translation>Denne direkte undermappen til en kategori har ingen element-ID.</translation>
    </message>
    <message>
        <source>Malformed item ID</source>
        <translation>Ugyldig element-ID</translation>
    </message>
    <message>
        <source>Expected two digits, a dot, two digits, a space, and a title.</source>
        <translation>Forventet: to sifre, et punktum, to sifre, et mellomrom og en tittel.</translation>
    </message>
    <message>
        <source>Item in wrong category</source>
        <translation>Element i feil kategori</translation>
    </message>
    <message>
        <source>The item ID prefix differs from its parent category.</source>
        <translation>Prefikset i element-ID-en avviker fra den overordnede kategorien.</translation>
    </message>
    <message>
        <source>Move the item to its matching category or correct its ID.</source>
        <translation>Flytt elementet til riktig kategori, eller rett ID-en.</translation>
    </message>
    <message>
        <source>Duplicate item ID</source>
        <translation>Duplisert element-ID</translation>
    </message>
    <message>
        <source>This item ID appears in more than one folder in this archive.</source>
        <translation>Denne element-ID-en finnes i mer enn én mappe i dette arkivet.</translation>
    </message>
    <message>
        <source>Assign a unique ID to each item folder.</source>
        <translation>Gi hver elementmappe en unik ID.</translation>
    </message>
</context>
<context>
    <name>LLMSelectionDialog</name>
    <message>
        <source>Recommended</source>
        <translation>Anbefalt</translation>
    </message>
    <message>
        <source>Download required.</source>
        <translation>Nedlasting kreves.</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>Laster ned…</translation>
    </message>
    <message>
        <source>Download cancelled.</source>
        <translation>Nedlastingen ble avbrutt.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Last ned</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slett</translation>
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
        <translation>LLM-valget støttes ikke.</translation>
    </message>
    <message>
        <source>Missing download URL environment variable (%1).</source>
        <translation>Miljøvariabelen for nedlastings-URL mangler (%1).</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>File type</source>
        <translation>Filtype</translation>
    </message>
    <message>
        <source>GGUF text model</source>
        <translation>GGUF-tekstmodell</translation>
    </message>
    <message>
        <source>Runtime</source>
        <translation>Kjøretid</translation>
    </message>
    <message>
        <source>Model ID</source>
        <translation>Modell-ID</translation>
    </message>
    <message>
        <source>Remote URL: unknown</source>
        <translation>Ekstern URL: ukjent</translation>
    </message>
    <message>
        <source>Local path: unavailable</source>
        <translation>Lokal bane: ikke tilgjengelig</translation>
    </message>
    <message>
        <source>File size: unknown</source>
        <translation>Filstørrelse: ukjent</translation>
    </message>
    <message>
        <source>Remote URL</source>
        <translation>Ekstern URL</translation>
    </message>
    <message>
        <source>Local path</source>
        <translation>Lokal bane</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Filstørrelse</translation>
    </message>
    <message>
        <source>Resume download</source>
        <translation>Fortsett nedlastingen</translation>
    </message>
    <message>
        <source>Partial download detected. You can resume.</source>
        <translation>Fant en delvis nedlasting. Du kan fortsette den.</translation>
    </message>
    <message>
        <source>Downloaded file is invalid or incomplete. Delete it and download again.</source>
        <translation>Den nedlastede filen er ugyldig eller ufullstendig. Slett den og last den ned på nytt.</translation>
    </message>
    <message>
        <source>Model ready.</source>
        <translation>Modellen er klar.</translation>
    </message>
    <message>
        <source>Download complete.</source>
        <translation>Nedlastingen er fullført.</translation>
    </message>
    <message>
        <source>Download error: %1</source>
        <translation>Nedlastingsfeil: %1</translation>
    </message>
    <message>
        <source>Delete downloaded model?</source>
        <translation>Slette den nedlastede modellen?</translation>
    </message>
    <message>
        <source>Delete the downloaded model %1?</source>
        <translation>Slette den nedlastede modellen %1?</translation>
    </message>
    <message>
        <source>Failed to delete downloaded model.</source>
        <translation>Kunne ikke slette den nedlastede modellen.</translation>
    </message>
    <message>
        <source>Deleted downloaded model.</source>
        <translation>Den nedlastede modellen er slettet.</translation>
    </message>
    <message>
        <source>No downloaded model found to delete.</source>
        <translation>Fant ingen nedlastet modell å slette.</translation>
    </message>
    <message>
        <source>GGUF vision projector</source>
        <translation>GGUF-bildeprojektor</translation>
    </message>
    <message>
        <source>Missing download URL environment variable.</source>
        <translation>Miljøvariabelen for nedlastings-URL mangler.</translation>
    </message>
    <message>
        <source>This file is also the chosen text model; it will no longer be available.</source>
        <translation>Denne filen er også den valgte tekstmodellen; den vil ikke lenger være tilgjengelig.</translation>
    </message>
    <message>
        <source>API connections</source>
        <translation>API-tilkoblinger</translation>
    </message>
    <message>
        <source>Add…</source>
        <translation>Legg til…</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Bla gjennom…</translation>
    </message>
    <message>
        <source>ChatGPT (OpenAI API key)</source>
        <translation>ChatGPT (API-nøkkel for OpenAI)</translation>
    </message>
    <message>
        <source>ChatGPT will use your API key and model.</source>
        <translation>ChatGPT bruker API-nøkkelen og modellen din.</translation>
    </message>
    <message>
        <source>Choose LLM Mode</source>
        <translation>Velg LLM-modus</translation>
    </message>
    <message>
        <source>Choose a downloaded visual model or a vision-capable API connection. Enable vision support when adding or editing a custom API connection.</source>
        <translation>Velg en nedlastet visuell modell eller en API-tilkobling med bildeforståelse. Slå på bildestøtte når du legger til eller redigerer en egendefinert API-tilkobling.</translation>
    </message>
    <message>
        <source>Choose or add a custom API endpoint.</source>
        <translation>Velg eller legg til et egendefinert API-endepunkt.</translation>
    </message>
    <message>
        <source>Choose or add a custom model.</source>
        <translation>Velg eller legg til en egendefinert modell.</translation>
    </message>
    <message>
        <source>Choose where downloaded local LLM files are stored. Leave empty to use the platform default.</source>
        <translation>Velg hvor nedlastede lokale LLM-filer lagres. La feltet stå tomt for å bruke plattformens standard.</translation>
    </message>
    <message>
        <source>Connection: %1</source>
        <translation>Tilkobling: %1</translation>
    </message>
    <message>
        <source>Custom API selected.</source>
        <translation>Egendefinert API valgt.</translation>
    </message>
    <message>
        <source>Custom OpenAI-compatible API (advanced)</source>
        <translation>Egendefinert OpenAI-kompatibelt API (avansert)</translation>
    </message>
    <message>
        <source>Custom local LLM (gguf)</source>
        <translation>Egendefinert lokal LLM (gguf)</translation>
    </message>
    <message>
        <source>Custom model selected.</source>
        <translation>Egendefinert modell valgt.</translation>
    </message>
    <message>
        <source>Custom: %1</source>
        <translation>Egendefinert: %1</translation>
    </message>
    <message>
        <source>Default: %1</source>
        <translation>Standard: %1</translation>
    </message>
    <message>
        <source>Delete custom API</source>
        <translation>Slett egendefinert API</translation>
    </message>
    <message>
        <source>Delete custom model</source>
        <translation>Slett egendefinert modell</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Nedlastinger</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Rediger…</translation>
    </message>
    <message>
        <source>Enter your Gemini API key and model to continue.</source>
        <translation>Skriv inn API-nøkkelen og modellen for Gemini for å fortsette.</translation>
    </message>
    <message>
        <source>Enter your OpenAI API key and model to continue.</source>
        <translation>Skriv inn API-nøkkelen og modellen for OpenAI for å fortsette.</translation>
    </message>
    <message>
        <source>Gemini (Google AI Studio API key)</source>
        <translation>Gemini (API-nøkkel fra Google AI Studio)</translation>
    </message>
    <message>
        <source>Gemini API key</source>
        <translation>API-nøkkel for Gemini</translation>
    </message>
    <message>
        <source>Gemini will use your API key and model.</source>
        <translation>Gemini bruker API-nøkkelen og modellen din.</translation>
    </message>
    <message>
        <source>Get a Gemini API key</source>
        <translation>Skaff en API-nøkkel for Gemini</translation>
    </message>
    <message>
        <source>Get an OpenAI API key</source>
        <translation>Skaff en API-nøkkel for OpenAI</translation>
    </message>
    <message>
        <source>Image analysis models</source>
        <translation>Modeller for bildeanalyse</translation>
    </message>
    <message>
        <source>Legacy model kept for existing downloads.</source>
        <translation>Eldre modell som beholdes for eksisterende nedlastinger.</translation>
    </message>
    <message>
        <source>Local LLMs</source>
        <translation>Lokale LLM-er</translation>
    </message>
    <message>
        <source>Local backends are not installed.</source>
        <translation>Lokale backends er ikke installert.</translation>
    </message>
    <message>
        <source>Model storage</source>
        <translation>Modellagring</translation>
    </message>
    <message>
        <source>OpenAI API key</source>
        <translation>API-nøkkel for OpenAI</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Leverandør</translation>
    </message>
    <message>
        <source>Remove &apos;%1&apos; from your custom API list? This does not affect the server.</source>
        <translation>Fjerne «%1» fra listen over egendefinerte API-er? Dette påvirker ikke serveren.</translation>
    </message>
    <message>
        <source>Remove &apos;%1&apos; from your custom LLMs? This does not delete the file on disk.</source>
        <translation>Fjerne «%1» fra de egendefinerte LLM-ene? Filen på disken slettes ikke.</translation>
    </message>
    <message>
        <source>Select LLM Mode</source>
        <translation>Velg LLM-modus</translation>
    </message>
    <message>
        <source>Select model storage folder</source>
        <translation>Velg mappe for modellagring</translation>
    </message>
    <message>
        <source>Set up local backends...</source>
        <translation>Sett opp lokale backends...</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Vis</translation>
    </message>
    <message>
        <source>Use Google&apos;s Gemini models with your AI Studio API key (internet required).</source>
        <translation>Bruk Googles Gemini-modeller med API-nøkkelen din fra AI Studio (krever internett).</translation>
    </message>
    <message>
        <source>Use OpenAI-compatible endpoints such as LM Studio or Ollama (local or remote).</source>
        <translation>Bruk OpenAI-kompatible endepunkter som LM Studio eller Ollama (lokalt eller eksternt).</translation>
    </message>
    <message>
        <source>Use a local GGUF model from your computer.</source>
        <translation>Bruk en lokal GGUF-modell fra datamaskinen din.</translation>
    </message>
    <message>
        <source>Use default</source>
        <translation>Bruk standard</translation>
    </message>
    <message>
        <source>Use your own OpenAI API key to access ChatGPT models (internet required).</source>
        <translation>Bruk din egen API-nøkkel for OpenAI for å få tilgang til ChatGPT-modeller (krever internett).</translation>
    </message>
    <message>
        <source>Visual model</source>
        <translation>Visuell modell</translation>
    </message>
    <message>
        <source>Your key is stored locally in the config file for this device.</source>
        <translation>Nøkkelen din lagres lokalt i konfigurasjonsfilen på denne enheten.</translation>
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
        <translation>Venter på serveren: ingenting mottatt på %1 s.</translation>
    </message>
    <message>
        <source>Alternative 7B local model with strong instruction following. Best with GPU acceleration.</source>
        <translation>Alternativ lokal 7B-modell som følger instruksjoner godt. Best med GPU-akselerasjon.</translation>
    </message>
    <message>
        <source>Balanced local model for categorization with lower hardware requirements than 7B models.
Supports many languages for categorization.</source>
        <translation>Balansert lokal modell for kategorisering med lavere maskinvarekrav enn 7B-modeller.
Støtter mange språk for kategorisering.</translation>
    </message>
    <message>
        <source>High precision local model for categorization. Best suited for sorting into existing folder structures.
Supports many languages for categorization.</source>
        <translation>Svært treffsikker lokal modell for kategorisering. Passer best til sortering i eksisterende mappestrukturer.
Støtter mange språk for kategorisering.</translation>
    </message>
    <message>
        <source>Larger local model. Slower on CPU, but performs much better with GPU acceleration.</source>
        <translation>Større lokal modell. Tregere på CPU, men yter mye bedre med GPU-akselerasjon.</translation>
    </message>
    <message>
        <source>Supports: %1.</source>
        <translation>Støtter: %1.</translation>
    </message>
    <message>
        <source>Download error: the download server %1 did not answer in time. Check the network connection and try again.</source>
        <translation>Nedlastingsfeil: nedlastingsserveren %1 svarte ikke i tide. Kontroller nettverkstilkoblingen og prøv igjen.</translation>
    </message>
    <message>
        <source>Download error: the download server %1 answered with an error (HTTP %2). Try again later.</source>
        <translation>Nedlastingsfeil: nedlastingsserveren %1 svarte med en feil (HTTP %2). Prøv igjen senere.</translation>
    </message>
    <message>
        <source>Download error: no space is left in %1. Free some space there and try again.</source>
        <translation>Nedlastingsfeil: det er ikke mer plass i %1. Frigjør litt plass der og prøv igjen.</translation>
    </message>
    <message>
        <source>Download error: the download server %1 announced %2 for this file but sent %3, so its size is wrong. Try again later or use another download source.</source>
        <translation>Nedlastingsfeil: nedlastingsserveren %1 oppga %2 for denne filen, men sendte %3, så størrelsen er feil. Prøv igjen senere eller bruk en annen nedlastingskilde.</translation>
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
        <translation>Velg mappe</translation>
    </message>
    <message>
        <source>Select Destination Directory</source>
        <translation>Velg målmappe</translation>
    </message>
    <message>
        <source>Cancelling analysis…</source>
        <translation>Avbryter analysen…</translation>
    </message>
    <message>
        <source>Analyzing…</source>
        <translation>Analyserer…</translation>
    </message>
    <message>
        <source>Stop analyzing</source>
        <translation>Stopp analysen</translation>
    </message>
    <message>
        <source>Analyze folder</source>
        <translation>Analyser mappe</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Klar</translation>
    </message>
    <message>
        <source>Loaded folder %1</source>
        <translation>Mappen %1 er lastet inn</translation>
    </message>
    <message>
        <source>Download required</source>
        <translation>Nedlasting kreves</translation>
    </message>
    <message>
        <source>Image analysis requires visual LLM files. Download them now?</source>
        <translation>Bildeanalyse krever filene til en visuell LLM. Vil du laste dem ned nå?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Switch local AI to CPU?</source>
        <translation>Bytte lokal AI til CPU?</translation>
    </message>
    <message>
        <source>The local model encountered a GPU error or ran out of memory.</source>
        <translation>Den lokale modellen fikk en GPU-feil eller gikk tom for minne.</translation>
    </message>
    <message>
        <source>Retry on CPU instead? Cancel will stop this analysis.</source>
        <translation>Prøve på nytt med CPU i stedet? Avbryt stopper denne analysen.</translation>
    </message>
    <message>
        <source>[WARN] GPU fallback to CPU declined. Cancelling analysis.</source>
        <translation>[WARN] Bytte fra GPU til CPU ble avslått. Analysen avbrytes.</translation>
    </message>
    <message>
        <source>Switch image analysis to CPU?</source>
        <translation>Bytte bildeanalysen til CPU?</translation>
    </message>
    <message>
        <source>Image analysis failed to start with the GPU backend.</source>
        <translation>Bildeanalysen kunne ikke starte med GPU-backenden.</translation>
    </message>
    <message>
        <source>Continue without visual analysis?</source>
        <translation>Fortsette uten bildeanalyse?</translation>
    </message>
    <message>
        <source>Image analysis is unavailable.</source>
        <translation>Bildeanalyse er ikke tilgjengelig.</translation>
    </message>
    <message>
        <source>Continue this analysis using filenames only? Cancel will stop this analysis.</source>
        <translation>Fortsette denne analysen med bare filnavn? Avbryt stopper denne analysen.</translation>
    </message>
    <message>
        <source>[WARN] Continue without visual analysis declined. Cancelling analysis.</source>
        <translation>[WARN] Å fortsette uten bildeanalyse ble avslått. Analysen avbrytes.</translation>
    </message>
    <message>
        <source>[WARN] Available GPU memory is too low for GPU acceleration. Continuing on CPU (slower).</source>
        <translation>[WARN] Tilgjengelig GPU-minne er for lite for GPU-akselerasjon. Fortsetter på CPU (tregere).</translation>
    </message>
    <message>
        <source>[WARN] GPU acceleration failed to initialize. Continuing on CPU (slower).</source>
        <translation>[WARN] GPU-akselerasjonen kunne ikke initialiseres. Fortsetter på CPU (tregere).</translation>
    </message>
    <message>
        <source>Analysis cancelled</source>
        <translation>Analysen ble avbrutt</translation>
    </message>
    <message>
        <source>Destination selected: %1</source>
        <translation>Mål valgt: %1</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Mappe</translation>
    </message>
    <message>
        <source>Failed to reset cached categorization for this folder.</source>
        <translation>Kunne ikke tilbakestille den lagrede kategoriseringen for denne mappen.</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fil</translation>
    </message>
    <message>
        <source>Folder structure created: %1 new, %2 already existed.</source>
        <translation>Mappestruktur opprettet: %1 nye, %2 fantes allerede.</translation>
    </message>
    <message>
        <source>Keep existing</source>
        <translation>Behold eksisterende</translation>
    </message>
    <message>
        <source>More consistent</source>
        <translation>Mer ensartet</translation>
    </message>
    <message>
        <source>More refined</source>
        <translation>Mer detaljert</translation>
    </message>
    <message>
        <source>Recategorize folder?</source>
        <translation>Kategorisere mappen på nytt?</translation>
    </message>
    <message>
        <source>Recategorize</source>
        <translation>Kategoriser på nytt</translation>
    </message>
    <message>
        <source>This folder was categorized using the %1 mode. Do you want to recategorize it now using the %2 mode?</source>
        <translation>Denne mappen ble kategorisert i modusen %1. Vil du kategorisere den på nytt nå i modusen %2?</translation>
    </message>
    <message>
        <source>[ARCHIVE] Already categorized highlights:</source>
        <translation>[ARCHIVE] Høydepunkter blant allerede kategoriserte elementer:</translation>
    </message>
    <message>
        <source>[DONE] No files to categorize.</source>
        <translation>[DONE] Ingen filer å kategorisere.</translation>
    </message>
    <message>
        <source>[QUEUE] Items waiting for categorization:</source>
        <translation>[QUEUE] Elementer som venter på kategorisering:</translation>
    </message>
    <message>
        <source>[WARN] %1 will be re-categorized: %2</source>
        <translation>[WARN] %1 blir kategorisert på nytt: %2</translation>
    </message>
    <message>
        <source>Test mode</source>
        <translation>Testmodus</translation>
    </message>
    <message>
        <source>An analysis is already running. Stop it before starting a test preset.</source>
        <translation>En analyse kjører allerede. Stopp den før du starter en testforhåndsinnstilling.</translation>
    </message>
    <message>
        <source>Run large whitelist LLM test?</source>
        <translation>Kjøre LLM-test med stor hviteliste?</translation>
    </message>
    <message>
        <source>This will configure a temporary large whitelist, create sample files, and run the normal analysis flow with the currently selected real LLM.</source>
        <translation>Dette setter midlertidig opp en stor hviteliste, oppretter eksempelfiler og kjører den vanlige analysen med den ekte LLM-en som er valgt nå.</translation>
    </message>
    <message>
        <source>Previous cached results for this sample folder will be cleared so the LLM is called again.

The sample folder is:
%1

Expected broad categories:
%2</source>
        <translation>Tidligere lagrede resultater for denne eksempelmappen tømmes, slik at LLM-en spørres på nytt.

Eksempelmappen er:
%1

Forventede hovedkategorier:
%2</translation>
    </message>
    <message>
        <source>Run test</source>
        <translation>Kjør test</translation>
    </message>
    <message>
        <source>Could not clear previous cached results for the large whitelist test preset.</source>
        <translation>De tidligere lagrede resultatene for testforhåndsinnstillingen med stor hviteliste kunne ikke tømmes.</translation>
    </message>
    <message>
        <source>Running large whitelist LLM test…</source>
        <translation>Kjører LLM-test med stor hviteliste…</translation>
    </message>
    <message>
        <source>Current whitelists will be re-imported afterwards so selected whitelists still work.</source>
        <translation>Gjeldende hvitelister importeres på nytt etterpå, slik at valgte hvitelister fortsatt fungerer.</translation>
    </message>
    <message>
        <source>Failed to clear the categorization cache.</source>
        <translation>Kunne ikke tømme hurtigbufferen for kategorisering.</translation>
    </message>
    <message>
        <source>Failed to reset learned behavior: %1</source>
        <translation>Kunne ikke tilbakestille innlært atferd: %1</translation>
    </message>
    <message>
        <source>Learned behavior reset. Current whitelists remain configured.</source>
        <translation>Innlært atferd er tilbakestilt. Gjeldende hvitelister er fortsatt konfigurert.</translation>
    </message>
    <message>
        <source>Reset learned behavior?</source>
        <translation>Tilbakestille innlært atferd?</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Tilbakestill</translation>
    </message>
    <message>
        <source>This removes category examples learned from your approved reviews. It does not clear ordinary caches or touch your files.</source>
        <translation>Dette fjerner kategorieksempler som er lært fra de godkjente gjennomgangene dine. Vanlige hurtigbuffere tømmes ikke, og filene dine berøres ikke.</translation>
    </message>
    <message>
        <source>This will attempt to move files back to their original locations based on the last run.

Plan file: %1</source>
        <translation>Dette vil forsøke å flytte filene tilbake til de opprinnelige plasseringene basert på siste kjøring.

Planfil: %1</translation>
    </message>
    <message>
        <source>Undo complete</source>
        <translation>Angring fullført</translation>
    </message>
    <message>
        <source>Undo last run</source>
        <translation>Angre siste kjøring</translation>
    </message>
    <message>
        <source>Checking destination folder depth...</source>
        <translation>Sjekker dybden på målmappen...</translation>
    </message>
    <message>
        <source>Install or Repair Windows Explorer Extension...</source>
        <translation>Installer eller reparer Windows Explorer-utvidelsen...</translation>
    </message>
    <message>
        <source>Install Windows Explorer Extension...</source>
        <translation>Installer Windows Explorer-utvidelsen...</translation>
    </message>
    <message>
        <source>Windows Explorer Extension</source>
        <translation>Windows Explorer-utvidelse</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Innstillinger...</translation>
    </message>
    <message>
        <source>Activity Window</source>
        <translation>Aktivitetsvindu</translation>
    </message>
    <message>
        <source>E&amp;xtensions</source>
        <translation>Utvi&amp;delser</translation>
    </message>
    <message>
        <source>Could not open the Windows Explorer Extension download page.</source>
        <translation>Kunne ikke åpne nedlastingssiden for Windows Explorer-utvidelsen.</translation>
    </message>
    <message>
        <source>Could not open the Windows Explorer Extension settings.</source>
        <translation>Kunne ikke åpne innstillingene for Windows Explorer-utvidelsen.</translation>
    </message>
    <message>
        <source>Could not open the Windows Explorer Extension activity window.</source>
        <translation>Kunne ikke åpne aktivitetsvinduet for Windows Explorer-utvidelsen.</translation>
    </message>
    <message>
        <source>File Explorer</source>
        <translation>Filutforsker</translation>
    </message>
    <message>
        <source>Folder selected: %1</source>
        <translation>Valgt mappe: %1</translation>
    </message>
    <message>
        <source>Install Compatibility Support</source>
        <translation>Installer kompatibilitetsstøtte</translation>
    </message>
    <message>
        <source>Detected a %1 folder.</source>
        <translation>Oppdaget en %1-mappe.</translation>
    </message>
    <message>
        <source>Install the &quot;%1&quot; plugin mode now to enable provider-specific compatibility mode for this folder.</source>
        <translation>Installer programtilleggsmodusen «%1» nå for å slå på leverandørspesifikk kompatibilitetsmodus for denne mappen.</translation>
    </message>
    <message>
        <source>Detection source: %1</source>
        <translation>Kilde for oppdagelsen: %1</translation>
    </message>
    <message>
        <source>Install the %1 plugin mode</source>
        <translation>Installer programtilleggsmodusen %1</translation>
    </message>
    <message>
        <source>Compatibility Support Installed</source>
        <translation>Kompatibilitetsstøtte installert</translation>
    </message>
    <message>
        <source>Installed &quot;%1&quot;. The app will now switch to compatibility mode for detected cloud folders.</source>
        <translation>«%1» er installert. Appen bytter nå til kompatibilitetsmodus for oppdagede skymapper.</translation>
    </message>
    <message>
        <source>Install failed</source>
        <translation>Installasjonen mislyktes</translation>
    </message>
    <message>
        <source>Failed to install compatibility support.</source>
        <translation>Kunne ikke installere kompatibilitetsstøtten.</translation>
    </message>
    <message>
        <source>Native Plugin Support Unavailable</source>
        <translation>Innebygd støtte for programtillegg er ikke tilgjengelig</translation>
    </message>
    <message>
        <source>A %1 folder has been detected, but the &quot;%2&quot; plugin mode is not available on this build. The app will continue in local filesystem mode.</source>
        <translation>En %1-mappe er oppdaget, men programtilleggsmodusen «%2» er ikke tilgjengelig i denne versjonen. Appen fortsetter i modus for lokalt filsystem.</translation>
    </message>
    <message>
        <source>A %1 folder has been detected. Sorting on it is not currently supported in native mode via a plugin. The app will continue in local filesystem mode.</source>
        <translation>En %1-mappe er oppdaget. Sortering i den støttes foreløpig ikke i innebygd modus via et programtillegg. Appen fortsetter i modus for lokalt filsystem.</translation>
    </message>
    <message>
        <source>Detected a supported cloud folder. The app switched to %1 compatibility mode.</source>
        <translation>Oppdaget en støttet skymappe. Appen byttet til kompatibilitetsmodusen %1.</translation>
    </message>
    <message>
        <source>Detected a supported cloud folder using %1. The app switched to %2 compatibility mode.</source>
        <translation>Oppdaget en støttet skymappe via %1. Appen byttet til kompatibilitetsmodusen %2.</translation>
    </message>
    <message>
        <source>Compatibility Mode Active</source>
        <translation>Kompatibilitetsmodus aktiv</translation>
    </message>
    <message>
        <source>Loaded backend: Custom API</source>
        <translation>Lastet backend: Egendefinert API</translation>
    </message>
    <message>
        <source>Loaded backend: Gemini API</source>
        <translation>Lastet backend: Gemini-API</translation>
    </message>
    <message>
        <source>Loaded backend: OpenAI API</source>
        <translation>Lastet backend: OpenAI-API</translation>
    </message>
    <message>
        <source>Loaded backend: Remote API</source>
        <translation>Lastet backend: Eksternt API</translation>
    </message>
    <message>
        <source>Checking local backend...</source>
        <translation>Sjekker lokal backend...</translation>
    </message>
    <message>
        <source>Loaded GPU backend: %1 with %2</source>
        <translation>Lastet GPU-backend: %1 med %2</translation>
    </message>
    <message>
        <source>Plugin used: %1</source>
        <translation>Programtillegg brukt: %1</translation>
    </message>
    <message>
        <source>Folder-structure guidance is active for the destination folder.</source>
        <translation>Veiledning for mappestruktur er aktiv for målmappen.</translation>
    </message>
    <message>
        <source>destination folder</source>
        <translation>målmappen</translation>
    </message>
    <message>
        <source>%1: disabled</source>
        <translation>%1: deaktivert</translation>
    </message>
    <message>
        <source>%1: available</source>
        <translation>%1: tilgjengelig</translation>
    </message>
    <message>
        <source>This folder looks like a Johnny.Decimal archive.</source>
        <translation>Denne mappen ser ut som et Johnny.Decimal-arkiv.</translation>
    </message>
    <message>
        <source>The %1 looks like a Johnny.Decimal archive.</source>
        <translation>Det ser ut som %1 er et Johnny.Decimal-arkiv.</translation>
    </message>
    <message>
        <source>%1 is installed but disabled. Enable it to load its folder guidance.</source>
        <translation>%1 er installert, men deaktivert. Aktiver det for å laste inn mappeveiledningen.</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktiver</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Do not suggest</source>
        <translation>Ikke foreslå igjen</translation>
    </message>
    <message>
        <source>%1 can add dedicated starter folders and routing guidance.</source>
        <translation>%1 kan legge til egne startmapper og veiledning for sortering.</translation>
    </message>
    <message>
        <source>Install %1</source>
        <translation>Installer %1</translation>
    </message>
    <message>
        <source>Read More</source>
        <translation>Les mer</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Senere</translation>
    </message>
    <message>
        <source>Not interested</source>
        <translation>Ikke interessert</translation>
    </message>
    <message>
        <source>Plugin installed</source>
        <translation>Programtillegg installert</translation>
    </message>
    <message>
        <source>%1 is installed. Run the analysis again to use the new folder guidance.</source>
        <translation>%1 er installert. Kjør analysen på nytt for å bruke den nye mappeveiledningen.</translation>
    </message>
    <message>
        <source>Plugin package unavailable</source>
        <translation>Pakken for programtillegget er ikke tilgjengelig</translation>
    </message>
    <message>
        <source>The %1 plugin package is not available from the plugin catalog yet.</source>
        <translation>Pakken for programtillegget %1 er ennå ikke tilgjengelig i katalogen over programtillegg.</translation>
    </message>
    <message>
        <source>Open the plugin page instead?</source>
        <translation>Vil du åpne siden for programtillegget i stedet?</translation>
    </message>
    <message>
        <source>Open Plugin Page</source>
        <translation>Åpne siden for programtillegget</translation>
    </message>
    <message>
        <source>Plugin enabled</source>
        <translation>Programtillegg aktivert</translation>
    </message>
    <message>
        <source>%1 is enabled. Run the analysis again to use the folder guidance.</source>
        <translation>%1 er aktivert. Kjør analysen på nytt for å bruke mappeveiledningen.</translation>
    </message>
    <message>
        <source>Enable failed</source>
        <translation>Aktivering mislyktes</translation>
    </message>
    <message>
        <source>Failed to enable %1.</source>
        <translation>Kunne ikke aktivere %1.</translation>
    </message>
    <message>
        <source>Recommended model for existing folders</source>
        <translation>Anbefalt modell for eksisterende mapper</translation>
    </message>
    <message>
        <source>Not all LLMs handle existing folder structures equally well. We recommend Qwen3.5 4B for the best results when choosing destination folders.

Gemma 1.1 7B and LLMs accessed through an API are also suitable options.

You can continue with your current model or change it in Select LLM.</source>
        <translation>Ikke alle LLM-er håndterer eksisterende mappestrukturer like godt. Vi anbefaler Qwen3.5 4B for best resultat når du velger målmapper.

Gemma 1.1 7B og LLM-er som brukes via et API, er også egnede alternativer.

Du kan fortsette med den nåværende modellen eller bytte den under «Velg LLM».</translation>
    </message>
    <message>
        <source>The analysis cannot start because its lock file could not be created.</source>
        <translation>Analysen kan ikke starte fordi låsefilen ikke kunne opprettes.</translation>
    </message>
    <message>
        <source>%1 more not restored: see the details.</source>
        <translation>%1 til ble ikke gjenopprettet: se detaljene.</translation>
    </message>
    <message>
        <source>an undo</source>
        <translation>angring</translation>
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
        <translation>oversettelse av mappestruktur</translation>
    </message>
    <message>
        <source>a job without a window</source>
        <translation>jobb uten vindu</translation>
    </message>
    <message>
        <source>held by %1, process %2</source>
        <translation>opptatt av: %1, prosess %2</translation>
    </message>
    <message>
        <source>held by %1</source>
        <translation>opptatt av: %1</translation>
    </message>
    <message>
        <source>Categorization cache unavailable: %1</source>
        <translation>Hurtigbuffer for kategorisering er utilgjengelig: %1</translation>
    </message>
    <message>
        <source>Categorization cache unavailable</source>
        <translation>Hurtigbuffer for kategorisering er utilgjengelig</translation>
    </message>
    <message>
        <source>The categorization cache %1 cannot be used: %2

No analysis starts without it, so that no answer of the model is lost. Check the file and its folder (or move it away, and a new cache is made), then restart.</source>
        <translation>Hurtigbufferen for kategorisering %1 kan ikke brukes: %2

Ingen analyse starter uten den, slik at ingen svar fra modellen går tapt. Kontroller filen og mappen (eller flytt den bort, så opprettes en ny hurtigbuffer), og start deretter på nytt.</translation>
    </message>
    <message>
        <source>The whitelist file %1 could not be read. It is left as it was, with a copy at %2; the built-in whitelists are used until you save a change to them.</source>
        <translation>Hvitelistefilen %1 kunne ikke leses. Den er latt være som den var, med en kopi i %2; de innebygde hvitelistene brukes til du lagrer en endring i dem.</translation>
    </message>
    <message>
        <source>Loaded backend: CPU</source>
        <translation>Lastet backend: CPU</translation>
    </message>
    <message>
        <source>Loaded backend: CPU with %1</source>
        <translation>Lastet backend: CPU med %1</translation>
    </message>
    <message>
        <source>Folder contents</source>
        <translation>Mappeinnhold</translation>
    </message>
    <message>
        <source>Analysis results</source>
        <translation>Analyseresultater</translation>
    </message>
    <message numerus="yes">
        <source>Restored %n file(s).</source>
        <translation>
            <numerusform>%n fil gjenopprettet.</numerusform>
            <numerusform>%n filer gjenopprettet.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Skipped %n.</source>
        <translation>
            <numerusform>%n hoppet over.</numerusform>
            <numerusform>%n hoppet over.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n listed file(s) had not been moved.</source>
        <translation>
            <numerusform>%n oppført fil var ikke flyttet.</numerusform>
            <numerusform>%n oppførte filer var ikke flyttet.</numerusform>
        </translation>
    </message>
    <message>
        <source>Browse for the folder to sort</source>
        <translation>Bla gjennom: mappen som skal sorteres</translation>
    </message>
    <message>
        <source>Browse for the destination folder</source>
        <translation>Bla gjennom: målmappen</translation>
    </message>
    <message>
        <source>Sorting mode</source>
        <translation>Sorteringsmodus</translation>
    </message>
    <message>
        <source>the review was closed during its apply: %1 of %2 rows were not reached</source>
        <translation>gjennomgangen ble lukket mens endringene ble brukt: %1 av %2 rader ble ikke nådd</translation>
    </message>
    <message>
        <source>Applying changes…</source>
        <translation>Bruker endringene…</translation>
    </message>
    <message>
        <source>Undoing…</source>
        <translation>Angrer…</translation>
    </message>
    <message>
        <source>Moving the files back</source>
        <translation>Flytter filene tilbake</translation>
    </message>
    <message>
        <source>Updating the history and the cache</source>
        <translation>Oppdaterer historikken og hurtigbufferen</translation>
    </message>
    <message>
        <source>There was nothing left to undo: the files of the last run are already back in their places.</source>
        <translation>Det var ingenting igjen å angre: filene fra forrige kjøring er allerede tilbake på plass.</translation>
    </message>
</context>
<context>
    <name>MessageBoxIconAccessible</name>
    <message>
        <source>Information</source>
        <translation>Informasjon</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advarsel</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Feil</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Spørsmål</translation>
    </message>
</context>
<context>
    <name>PluginsDialog</name>
    <message>
        <source>Manage plugins</source>
        <translation>Administrer programtillegg</translation>
    </message>
    <message>
        <source>Folder structure plugins</source>
        <translation>Programtillegg for mappestrukturer</translation>
    </message>
    <message>
        <source>Storage plugins</source>
        <translation>Programtillegg for lagring</translation>
    </message>
    <message>
        <source>Uninstall plugin</source>
        <translation>Avinstaller programtillegg</translation>
    </message>
    <message>
        <source>Uninstall the plugin %1?</source>
        <translation>Avinstallere programtillegget %1?</translation>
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
        <translation>%1 totalt</translation>
    </message>
    <message>
        <source> (tokenize %1, eval %2, gen %3)</source>
        <translation> (tokenisering %1, evaluering %2, generering %3)</translation>
    </message>
    <message>
        <source>, image batches %1/%2</source>
        <translation>, bildeomganger %1/%2</translation>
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
        <translation>Feil</translation>
    </message>
    <message>
        <source>Custom: %1</source>
        <translation>Egendefinert: %1</translation>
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
        <translation>GPU via CUDA ikke tilgjengelig</translation>
    </message>
    <message>
        <source>Vulkan unavailable</source>
        <translation>Vulkan ikke tilgjengelig</translation>
    </message>
    <message>
        <source>GPU via Vulkan unavailable</source>
        <translation>GPU via Vulkan ikke tilgjengelig</translation>
    </message>
    <message>
        <source>GPU via Metal unavailable</source>
        <translation>GPU via Metal ikke tilgjengelig</translation>
    </message>
    <message>
        <source>GPU init failed</source>
        <translation>GPU-initialiseringen mislyktes</translation>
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
        <translation>Oppdagede CPU-tråder: %1</translation>
    </message>
    <message>
        <source>GPU backend override: %1</source>
        <translation>Angitt GPU-backend: %1</translation>
    </message>
    <message>
        <source>GPU memory allocation (Metal): %1 free / %2 total</source>
        <translation>GPU-minne (Metal): %1 ledig / %2 totalt</translation>
    </message>
    <message>
        <source>GPU memory allocation (Metal): unavailable</source>
        <translation>GPU-minne (Metal): ikke tilgjengelig</translation>
    </message>
    <message>
        <source>optimal</source>
        <translation>optimal</translation>
    </message>
    <message>
        <source>acceptable</source>
        <translation>akseptabel</translation>
    </message>
    <message>
        <source>a bit long</source>
        <translation>litt lang</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultat</translation>
    </message>
    <message>
        <source>Categorization speed: unavailable</source>
        <translation>Kategoriseringshastighet: ikke tilgjengelig</translation>
    </message>
    <message>
        <source>Document analysis speed: unavailable</source>
        <translation>Hastighet for dokumentanalyse: ikke tilgjengelig</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>mislyktes</translation>
    </message>
    <message>
        <source>Categorization speed: %1</source>
        <translation>Kategoriseringshastighet: %1</translation>
    </message>
    <message>
        <source>Document analysis speed: %1</source>
        <translation>Hastighet for dokumentanalyse: %1</translation>
    </message>
    <message>
        <source>Image analysis speed: unavailable</source>
        <translation>Hastighet for bildeanalyse: ikke tilgjengelig</translation>
    </message>
    <message>
        <source>Image analysis speed: %1</source>
        <translation>Hastighet for bildeanalyse: %1</translation>
    </message>
    <message>
        <source>Recommended Local LLM choice: %1</source>
        <translation>Anbefalt lokal LLM: %1</translation>
    </message>
    <message>
        <source>For existing folder structures, we recommend Qwen3.5 4B. Gemma 1.1 7B and API models are alternatives. These speed tests do not measure folder-routing accuracy.</source>
        <translation>For eksisterende mappestrukturer anbefaler vi Qwen3.5 4B. Gemma 1.1 7B og API-modeller er alternativer. Disse hastighetstestene måler ikke hvor treffsikkert filer plasseres i mapper.</translation>
    </message>
    <message>
        <source>You can toggle LLMs in Settings -&gt; Select LLM</source>
        <translation>Du bytter LLM under Innstillinger -&gt; Velg LLM</translation>
    </message>
    <message>
        <source>Local model: %1</source>
        <translation>Lokal modell: %1</translation>
    </message>
    <message>
        <source>    Measuring categorization (warm-up + %1 run(s))...</source>
        <translation>    Måler kategorisering (oppvarming + %1 kjøring(er))...</translation>
    </message>
    <message>
        <source>    Measuring document analysis (warm-up + %1 run(s))...</source>
        <translation>    Måler dokumentanalyse (oppvarming + %1 kjøring(er))...</translation>
    </message>
    <message>
        <source>done</source>
        <translation>ferdig</translation>
    </message>
    <message>
        <source>    Warm-up: %1</source>
        <translation>    Oppvarming: %1</translation>
    </message>
    <message>
        <source>    Init: %1</source>
        <translation>    Initialisering: %1</translation>
    </message>
    <message>
        <source>    Per-item (median of %1): %2</source>
        <translation>    Per element (median av %1): %2</translation>
    </message>
    <message>
        <source>    Per-item runs: %1</source>
        <translation>    Kjøringer per element: %1</translation>
    </message>
    <message>
        <source>Details: %1</source>
        <translation>Detaljer: %1</translation>
    </message>
    <message>
        <source>Backend used: %1</source>
        <translation>Brukt backend: %1</translation>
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
        <translation>Modellen kunne ikke lastes inn: %1</translation>
    </message>
    <message>
        <source>What&apos;s new in version %1:</source>
        <translation>Nytt i versjon %1:</translation>
    </message>
    <message>
        <source>- %1</source>
        <translation>- %1</translation>
    </message>
    <message>
        <source>Required Update Available</source>
        <translation>Påkrevd oppdatering tilgjengelig</translation>
    </message>
    <message>
        <source>A new update is available. It is required because of major improvements.</source>
        <translation>En ny oppdatering er tilgjengelig. Den er påkrevd på grunn av store forbedringer.</translation>
    </message>
    <message>
        <source>Please update to continue. If you choose to quit, the application will close.</source>
        <translation>Oppdater for å fortsette. Hvis du velger å avslutte, lukkes appen.</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Oppdater nå</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Avslutt</translation>
    </message>
    <message>
        <source>Optional Update Available</source>
        <translation>Valgfri oppdatering tilgjengelig</translation>
    </message>
    <message>
        <source>An optional update is available. Would you like to update now?</source>
        <translation>En valgfri oppdatering er tilgjengelig. Vil du oppdatere nå?</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>Hopp over denne versjonen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>No download target is available for this update.</source>
        <translation>Ingen nedlasting er tilgjengelig for denne oppdateringen.</translation>
    </message>
    <message>
        <source>The download page could not be opened. Open %1 in a browser to update.</source>
        <translation>Nedlastingssiden kunne ikke åpnes. Åpne %1 i en nettleser for å oppdatere.</translation>
    </message>
    <message>
        <source>Update Failed</source>
        <translation>Oppdateringen mislyktes</translation>
    </message>
    <message>
        <source>Update manually</source>
        <translation>Oppdater manuelt</translation>
    </message>
    <message>
        <source>Downloading the update installer...</source>
        <translation>Laster ned installasjonsprogrammet for oppdateringen...</translation>
    </message>
    <message>
        <source>Downloading Update</source>
        <translation>Laster ned oppdatering</translation>
    </message>
    <message>
        <source>Visit the Website</source>
        <translation>Besøk nettstedet</translation>
    </message>
    <message>
        <source>The source code is available %1.</source>
        <translation>Kildekoden er tilgjengelig %1.</translation>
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
        <translation>Bidragsytere</translation>
    </message>
    <message>
        <source>Quick Start Guide</source>
        <translation>Hurtigstartguide</translation>
    </message>
    <message>
        <source>About the AGPL License</source>
        <translation>Om AGPL-lisensen</translation>
    </message>
    <message>
        <source>%1 is free software: you can redistribute it and modify it under the terms of the GNU Affero General Public License, version 3.&lt;br&gt;&lt;br&gt;You can access the full source code at %2.&lt;br&gt;&lt;br&gt;A full copy of the license is provided with this application and available online at %3.</source>
        <translation>%1 er fri programvare: du kan videredistribuere og endre den på vilkårene i GNU Affero General Public License, versjon 3.&lt;br&gt;&lt;br&gt;Du finner hele kildekoden på %2.&lt;br&gt;&lt;br&gt;En fullstendig kopi av lisensen følger med appen og er tilgjengelig på nettet på %3.</translation>
    </message>
    <message>
        <source>Edit whitelist</source>
        <translation>Rediger hviteliste</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Navn:</translation>
    </message>
    <message>
        <source>Main categories / top-level folders (comma separated):</source>
        <translation>Hovedkategorier / mapper på øverste nivå (kommaseparert):</translation>
    </message>
    <message>
        <source>Global subcategories (optional; active when category-specific rows are empty):</source>
        <translation>Felles underkategorier (valgfritt; gjelder når radene per kategori er tomme):</translation>
    </message>
    <message>
        <source>Category-specific subcategories (optional; active when global subcategories are empty):</source>
        <translation>Underkategorier per kategori (valgfritt; gjelder når de felles underkategoriene er tomme):</translation>
    </message>
    <message>
        <source>This name cannot be used for a whitelist.</source>
        <translation>Dette navnet kan ikke brukes for en hviteliste.</translation>
    </message>
    <message>
        <source>A whitelist named &quot;%1&quot; already exists.</source>
        <translation>Det finnes allerede en hviteliste med navnet «%1».</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Mislyktes</translation>
    </message>
    <message>
        <source>Passed (%1)</source>
        <translation>Bestått (%1)</translation>
    </message>
    <message>
        <source>Test the selected model using the backend chosen above.</source>
        <translation>Test den valgte modellen med backenden som er valgt ovenfor.</translation>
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
        <translation>Automatisk (prøv CPU hvis GPU-en svikter)</translation>
    </message>
    <message>
        <source>All available backends</source>
        <translation>Alle tilgjengelige backends</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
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
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Retry selected</source>
        <translation>Test valgte på nytt</translation>
    </message>
    <message>
        <source>Retry failed</source>
        <translation>Test mislykkede på nytt</translation>
    </message>
    <message>
        <source>Try chosen backend</source>
        <translation>Test valgt backend</translation>
    </message>
    <message>
        <source>Run a quick performance check to estimate how image analysis, document analysis, and file categorization will perform on your system.</source>
        <translation>Kjør en rask ytelsessjekk for å anslå hvordan bildeanalyse, dokumentanalyse og filkategorisering vil fungere på systemet ditt.</translation>
    </message>
    <message>
        <source>Tests all downloaded local text and visual models, including custom GGUF models. API services and folder-routing accuracy are not benchmarked.</source>
        <translation>Tester alle nedlastede lokale tekst- og bildemodeller, også egendefinerte GGUF-modeller. API-tjenester og treffsikkerheten i mappeplasseringen måles ikke.</translation>
    </message>
    <message>
        <source>It is recommended to quit any CPU- and GPU-intensive applications before running this test.</source>
        <translation>Det anbefales å avslutte programmer som belaster CPU eller GPU tungt, før du kjører denne testen.</translation>
    </message>
    <message>
        <source>Run benchmark</source>
        <translation>Kjør testen</translation>
    </message>
    <message>
        <source>Do not auto-show this dialog again</source>
        <translation>Ikke vis denne dialogen automatisk igjen</translation>
    </message>
    <message>
        <source>Stop Benchmark</source>
        <translation>Stopp testen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
    <message>
        <source>No previous results yet.</source>
        <translation>Ingen tidligere resultater ennå.</translation>
    </message>
    <message>
        <source>Last run: %1</source>
        <translation>Siste kjøring: %1</translation>
    </message>
    <message>
        <source>Previous results:</source>
        <translation>Tidligere resultater:</translation>
    </message>
    <message>
        <source>Last tested: %1</source>
        <translation>Sist testet: %1</translation>
    </message>
    <message>
        <source>The analysis runtime is busy. Wait for the current analysis or compatibility check to finish, then try again.</source>
        <translation>Analysens kjøretid er opptatt. Vent til den pågående analysen eller kompatibilitetssjekken er ferdig, og prøv igjen.</translation>
    </message>
    <message>
        <source>No usable local LLM files detected. Download a model or add a valid custom GGUF model to run the benchmark.</source>
        <translation>Fant ingen brukbare lokale LLM-filer. Last ned en modell eller legg til en gyldig egendefinert GGUF-modell for å kjøre testen.</translation>
    </message>
    <message>
        <source>Could not start the compatibility check: %1</source>
        <translation>Kompatibilitetssjekken kunne ikke startes: %1</translation>
    </message>
    <message>
        <source>[STOP] Benchmark will stop after the current step is processed.</source>
        <translation>[STOP] Testen stopper når det gjeldende trinnet er ferdig.</translation>
    </message>
    <message>
        <source>Starting system compatibility check...</source>
        <translation>Starter sjekk av systemkompatibilitet...</translation>
    </message>
    <message>
        <source>Temporary directory setup failed; benchmark sample file creation may fail.</source>
        <translation>Den midlertidige mappen kunne ikke klargjøres; eksempelfilene til testen kan kanskje ikke opprettes.</translation>
    </message>
    <message>
        <source>Image analysis: %1</source>
        <translation>Bildeanalyse: %1</translation>
    </message>
    <message>
        <source>The selected model files changed or are no longer available. Run the benchmark again to discover current models.</source>
        <translation>Filene til den valgte modellen er endret eller finnes ikke lenger. Kjør testen på nytt for å finne gjeldende modeller.</translation>
    </message>
    <message>
        <source>No matching model/backend pairs are available to test.</source>
        <translation>Ingen samsvarende par av modell og backend er tilgjengelige for testing.</translation>
    </message>
    <message>
        <source>Testing %1 on %2</source>
        <translation>Tester %1 på %2</translation>
    </message>
    <message>
        <source>Model/backend check passed.</source>
        <translation>Sjekken av modell og backend er bestått.</translation>
    </message>
    <message>
        <source>Model/backend check failed: %1</source>
        <translation>Sjekken av modell og backend mislyktes: %1</translation>
    </message>
    <message>
        <source>The GPU attempt failed. Testing this model on CPU as a separate result.</source>
        <translation>Forsøket på GPU-en mislyktes. Modellen testes på CPU som et eget resultat.</translation>
    </message>
    <message>
        <source>Benchmark stopped.</source>
        <translation>Testen er stoppet.</translation>
    </message>
    <message>
        <source>Benchmark failed: %1</source>
        <translation>Testen mislyktes: %1</translation>
    </message>
    <message>
        <source>Edit selected items</source>
        <translation>Rediger valgte elementer</translation>
    </message>
    <message>
        <source>Leave empty to keep existing</source>
        <translation>La stå tomt for å beholde eksisterende verdi</translation>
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
        <translation>Versjon %1 er tilgjengelig; dette er versjon %2.</translation>
    </message>
    <message>
        <source>What&apos;s new in version %1</source>
        <translation>Nytt i versjon %1</translation>
    </message>
    <message>
        <source>Copyright (C) 2024-2026 quennet. All rights reserved where not granted by the licence.</source>
        <translation>Copyright (C) 2024–2026 quennet. Alle rettigheter forbeholdt, unntatt dem lisensen gir.</translation>
    </message>
    <message>
        <source>Made by the Tessary developers</source>
        <translation>Laget av Tessary-utviklerne</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Versjon: %1</translation>
    </message>
    <message>
        <source>None of the tested models passed both tests.</source>
        <translation>Ingen av de testede modellene besto begge testene.</translation>
    </message>
    <message>
        <source>GPU backends available: %1</source>
        <translation>Tilgjengelige GPU-backender: %1</translation>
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
        <translation>Ikke kjørt</translation>
    </message>
    <message>
        <source>The requested backend is not available in this application session.</source>
        <translation>Den forespurte motoren er ikke tilgjengelig i denne økten av programmet.</translation>
    </message>
    <message>
        <source>Stopped before this check finished.</source>
        <translation>Stoppet før denne kontrollen var ferdig.</translation>
    </message>
    <message>
        <source>Not run: the benchmark was stopped before this check.</source>
        <translation>Ikke kjørt: ytelsestesten ble stoppet før denne kontrollen.</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Mislyktes: %1</translation>
    </message>
</context>
<context>
    <name>ReviewHistoryDialog</name>
    <message>
        <source>Rename and Categorization History</source>
        <translation>Historikk over navneendringer og kategoriseringer</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>Søk:</translation>
    </message>
    <message>
        <source>Search filenames, categories, descriptions, or paths</source>
        <translation>Søk i filnavn, kategorier, beskrivelser eller stier</translation>
    </message>
    <message>
        <source>Search review history</source>
        <translation>Søk i gjennomgangshistorikken</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dato</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Operasjon</translation>
    </message>
    <message>
        <source>Original filename</source>
        <translation>Opprinnelig filnavn</translation>
    </message>
    <message>
        <source>New filename</source>
        <translation>Nytt filnavn</translation>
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
        <translation>Opprinnelig sti</translation>
    </message>
    <message>
        <source>New path</source>
        <translation>Ny sti</translation>
    </message>
    <message>
        <source>Undo selected</source>
        <translation>Angre valgte</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
    <message>
        <source>Undone</source>
        <translation>Angret</translation>
    </message>
    <message>
        <source>Applied</source>
        <translation>Brukt</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Gi nytt navn</translation>
    </message>
    <message>
        <source>Rename and categorize</source>
        <translation>Gi nytt navn og kategoriser</translation>
    </message>
    <message>
        <source>Categorize</source>
        <translation>Kategoriser</translation>
    </message>
    <message>
        <source>Missing destination: %1</source>
        <translation>Mål mangler: %1</translation>
    </message>
    <message>
        <source>Original path already exists: %1</source>
        <translation>Den opprinnelige stien finnes allerede: %1</translation>
    </message>
    <message>
        <source>Size mismatch: %1</source>
        <translation>Størrelsen stemmer ikke: %1</translation>
    </message>
    <message>
        <source>Revision mismatch: %1</source>
        <translation>Revisjonen stemmer ikke: %1</translation>
    </message>
    <message>
        <source>Timestamp mismatch: %1</source>
        <translation>Tidsstempelet stemmer ikke: %1</translation>
    </message>
    <message>
        <source>Identity mismatch: %1</source>
        <translation>Identiteten stemmer ikke: %1</translation>
    </message>
    <message>
        <source>No history items selected</source>
        <translation>Ingen historikkelementer valgt</translation>
    </message>
    <message>
        <source>Select one or more history rows to undo.</source>
        <translation>Velg én eller flere historikkrader som skal angres.</translation>
    </message>
    <message>
        <source>Undo selected history</source>
        <translation>Angre valgt historikk</translation>
    </message>
    <message>
        <source>Undo the selected history item?</source>
        <translation>Angre det valgte historikkelementet?</translation>
    </message>
    <message>
        <source>Undo %1 selected history items?</source>
        <translation>Angre %1 valgte historikkelementer?</translation>
    </message>
    <message>
        <source>Missing history row: %1</source>
        <translation>Historikkrad mangler: %1</translation>
    </message>
    <message>
        <source>Already undone: %1</source>
        <translation>Allerede angret: %1</translation>
    </message>
    <message>
        <source>Missing storage provider: %1</source>
        <translation>Lagringsleverandør mangler: %1</translation>
    </message>
    <message>
        <source>Restored but could not update history row %1: %2</source>
        <translation>Gjenopprettet, men kunne ikke oppdatere historikkrad %1: %2</translation>
    </message>
    <message>
        <source>Undo complete</source>
        <translation>Angring fullført</translation>
    </message>
    <message numerus="yes">
        <source>Restored %n item(s).</source>
        <translation>
            <numerusform>%n element gjenopprettet.</numerusform>
            <numerusform>%n elementer gjenopprettet.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Skipped %n.</source>
        <translation>
            <numerusform>%n hoppet over.</numerusform>
            <numerusform>%n hoppet over.</numerusform>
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
        <translation>Modellens svar er ugyldig JSON eller markering (avkortet eller ødelagt).</translation>
    </message>
    <message>
        <source>The model found no suitable permitted category.</source>
        <translation>Modellen fant ingen passende tillatt kategori.</translation>
    </message>
    <message>
        <source>The model&apos;s answer has a label with nothing visible in it.</source>
        <translation>Modellens svar har en etikett uten noe synlig innhold.</translation>
    </message>
    <message>
        <source>The model found no suitable category.</source>
        <translation>Modellen fant ingen passende kategori.</translation>
    </message>
    <message>
        <source>The model&apos;s answer &apos;%1 : %2&apos; lies outside the active whitelist.</source>
        <translation>Modellens svar «%1 : %2» ligger utenfor den aktive hvitelisten.</translation>
    </message>
    <message>
        <source>The model&apos;s answer is not a valid category: %1.</source>
        <translation>Modellens svar er ikke en gyldig kategori: %1.</translation>
    </message>
    <message>
        <source>The model could not categorize this entry: %1</source>
        <translation>Modellen kunne ikke kategorisere denne oppføringen: %1</translation>
    </message>
    <message>
        <source>The model was not asked: the remote service&apos;s settings or key are missing.</source>
        <translation>Modellen ble ikke spurt: innstillingene eller nøkkelen for fjerntjenesten mangler.</translation>
    </message>
    <message>
        <source>The model was not asked: the run was stopped.</source>
        <translation>Modellen ble ikke spurt: kjøringen ble stoppet.</translation>
    </message>
    <message>
        <source>Failed to create LLM client.</source>
        <translation>Kunne ikke opprette LLM-klienten.</translation>
    </message>
    <message>
        <source>Category or subcategory is empty</source>
        <translation>Kategori eller underkategori er tom</translation>
    </message>
    <message>
        <source>Category or subcategory exceeds max length</source>
        <translation>Kategori eller underkategori er lengre enn tillatt</translation>
    </message>
    <message>
        <source>Category or subcategory contains disallowed characters</source>
        <translation>Kategori eller underkategori inneholder ulovlige tegn</translation>
    </message>
    <message>
        <source>Category or subcategory looks like a file extension</source>
        <translation>Kategori eller underkategori ser ut som en filtype</translation>
    </message>
    <message>
        <source>Category or subcategory is a reserved name</source>
        <translation>Kategori eller underkategori er et reservert navn</translation>
    </message>
    <message>
        <source>Category or subcategory has leading/trailing space or dot</source>
        <translation>Kategori eller underkategori begynner eller slutter med mellomrom eller punktum</translation>
    </message>
    <message>
        <source>Category and subcategory are identical</source>
        <translation>Kategori og underkategori er like</translation>
    </message>
    <message>
        <source>The starter structure contains an invalid folder path.</source>
        <translation>Startstrukturen inneholder en ugyldig mappebane.</translation>
    </message>
    <message>
        <source>The model did not return the requested folder-name translations. Try again.</source>
        <translation>Modellen returnerte ikke de forespurte oversettelsene av mappenavn. Prøv igjen.</translation>
    </message>
    <message>
        <source>The model returned an incomplete folder-name translation. Try again.</source>
        <translation>Modellen returnerte en ufullstendig oversettelse av mappenavn. Prøv igjen.</translation>
    </message>
    <message>
        <source>A folder-name translation is missing. Try again.</source>
        <translation>En oversettelse av et mappenavn mangler. Prøv igjen.</translation>
    </message>
    <message>
        <source>Two folders received the same translated name. Try translating again.</source>
        <translation>To mapper fikk samme oversatte navn. Oversett på nytt.</translation>
    </message>
    <message>
        <source>The translated folder path is invalid. Try translating again.</source>
        <translation>Den oversatte mappebanen er ugyldig. Oversett på nytt.</translation>
    </message>
    <message>
        <source>Folder-name translation failed.</source>
        <translation>Oversettelsen av mappenavnene mislyktes.</translation>
    </message>
    <message>
        <source>Select an LLM in Settings &gt; Select LLM to translate folder names.</source>
        <translation>Velg en LLM under Innstillinger &gt; Velg LLM for å oversette mappenavn.</translation>
    </message>
    <message>
        <source>Another analysis or compatibility check is running. Try again when it finishes.</source>
        <translation>En annen analyse eller kompatibilitetstest kjører. Prøv igjen når den er ferdig.</translation>
    </message>
    <message>
        <source>Could not load the selected LLM for folder-name translation.</source>
        <translation>Kunne ikke laste inn den valgte LLM-en for oversettelse av mappenavn.</translation>
    </message>
    <message>
        <source>Waiting for review approval.</source>
        <translation>Venter på godkjenning av gjennomgangen.</translation>
    </message>
    <message>
        <source>Not applied: the job was stopped.</source>
        <translation>Ikke brukt: jobben ble stoppet.</translation>
    </message>
    <message>
        <source>Could not save the undo plan.</source>
        <translation>Kunne ikke lagre angreplanen.</translation>
    </message>
    <message>
        <source>No absolute destination folder is set.</source>
        <translation>Ingen absolutt målmappe er angitt.</translation>
    </message>
    <message>
        <source>No undo folder is set.</source>
        <translation>Ingen angremappe er angitt.</translation>
    </message>
    <message>
        <source>Filename is invalid.</source>
        <translation>Filnavnet er ugyldig.</translation>
    </message>
    <message>
        <source>Filename contains disallowed characters.</source>
        <translation>Filnavnet inneholder ikke-tillatte tegn.</translation>
    </message>
    <message>
        <source>Filename has leading/trailing space or dot.</source>
        <translation>Filnavnet begynner eller slutter med mellomrom eller punktum.</translation>
    </message>
    <message>
        <source>Filename is a reserved name.</source>
        <translation>Filnavnet er et reservert navn.</translation>
    </message>
    <message>
        <source>Category or subcategory exceeds max length.</source>
        <translation>Kategori eller underkategori er lengre enn tillatt.</translation>
    </message>
    <message>
        <source>Category or subcategory contains disallowed characters.</source>
        <translation>Kategori eller underkategori inneholder ulovlige tegn.</translation>
    </message>
    <message>
        <source>Category or subcategory looks like a file extension.</source>
        <translation>Kategori eller underkategori ser ut som en filtype.</translation>
    </message>
    <message>
        <source>Category or subcategory is a reserved name.</source>
        <translation>Kategori eller underkategori er et reservert navn.</translation>
    </message>
    <message>
        <source>Category or subcategory has leading/trailing space or dot.</source>
        <translation>Kategori eller underkategori begynner eller slutter med mellomrom eller punktum.</translation>
    </message>
    <message>
        <source>Category and subcategory are identical.</source>
        <translation>Kategori og underkategori er like.</translation>
    </message>
    <message>
        <source>Rename-only entry skipped by categorization operation.</source>
        <translation>Oppføring som bare skal gis nytt navn, hoppet over av kategoriseringen.</translation>
    </message>
    <message>
        <source>No rename suggested.</source>
        <translation>Ingen nytt navn foreslått.</translation>
    </message>
    <message>
        <source>No rename needed.</source>
        <translation>Ingen navneendring nødvendig.</translation>
    </message>
    <message>
        <source>Rename failed.</source>
        <translation>Kunne ikke gi nytt navn.</translation>
    </message>
    <message>
        <source>Target folder does not exist.</source>
        <translation>Målmappen finnes ikke.</translation>
    </message>
    <message>
        <source>Could not create target folder.</source>
        <translation>Kunne ikke opprette målmappen.</translation>
    </message>
    <message>
        <source>Move failed.</source>
        <translation>Flyttingen mislyktes.</translation>
    </message>
    <message>
        <source>Category is missing.</source>
        <translation>Kategorien mangler.</translation>
    </message>
    <message>
        <source>Another entry names the same file.</source>
        <translation>En annen oppføring angir den samme filen.</translation>
    </message>
    <message>
        <source>Entry folder is not an absolute path.</source>
        <translation>Oppføringens mappe er ikke en absolutt bane.</translation>
    </message>
    <message>
        <source>Entry file name is not a single path component.</source>
        <translation>Oppføringens filnavn er ikke én enkelt banedel.</translation>
    </message>
    <message>
        <source>Entry lies outside the reviewed paths.</source>
        <translation>Oppføringen ligger utenfor de gjennomgåtte banene.</translation>
    </message>
    <message>
        <source>Entry changed after review: it was a folder and is now a file.</source>
        <translation>Oppføringen er endret etter gjennomgangen: den var en mappe og er nå en fil.</translation>
    </message>
    <message>
        <source>Entry changed after review: it was a file and is now a folder.</source>
        <translation>Oppføringen er endret etter gjennomgangen: den var en fil og er nå en mappe.</translation>
    </message>
    <message>
        <source>Entry changed after review: its size was %1 bytes and is now %2 bytes.</source>
        <translation>Oppføringen er endret etter gjennomgangen: størrelsen var %1 byte og er nå %2 byte.</translation>
    </message>
    <message>
        <source>Entry changed after review: it was modified after the review.</source>
        <translation>Oppføringen er endret etter gjennomgangen: den ble redigert etter gjennomgangen.</translation>
    </message>
    <message>
        <source>The destination folder cannot be made: &apos;%1&apos; is a file.</source>
        <translation>Målmappen kan ikke opprettes: «%1» er en fil.</translation>
    </message>
    <message>
        <source>Destination folder leads outside the chosen folder through &apos;%1&apos;.</source>
        <translation>Målmappen fører ut av den valgte mappen gjennom «%1».</translation>
    </message>
    <message>
        <source>Target folder must be relative.</source>
        <translation>Målmappen må være relativ.</translation>
    </message>
    <message>
        <source>Target folder is empty.</source>
        <translation>Målmappen er tom.</translation>
    </message>
    <message>
        <source>Target folder path is too long.</source>
        <translation>Banen til målmappen er for lang.</translation>
    </message>
    <message>
        <source>Target folder contains an invalid path segment.</source>
        <translation>Målmappen inneholder en ugyldig banedel.</translation>
    </message>
    <message>
        <source>Target folder segment is too long.</source>
        <translation>En del av målmappen er for lang.</translation>
    </message>
    <message>
        <source>Target folder contains disallowed characters.</source>
        <translation>Målmappen inneholder ikke-tillatte tegn.</translation>
    </message>
    <message>
        <source>Target folder segment has leading/trailing space or dot.</source>
        <translation>En del av målmappen begynner eller slutter med mellomrom eller punktum.</translation>
    </message>
    <message>
        <source>Target folder segment is a reserved name.</source>
        <translation>En del av målmappen er et reservert navn.</translation>
    </message>
    <message>
        <source>Target folder lies outside the destination folder.</source>
        <translation>Målmappen ligger utenfor den valgte mappen.</translation>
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
        <translation>Ugyldig filnavn: %1</translation>
    </message>
    <message>
        <source>Invalid destination file name: %1</source>
        <translation>Ugyldig målfilnavn: %1</translation>
    </message>
    <message>
        <source>Source folder is empty</source>
        <translation>Kildemappen er tom</translation>
    </message>
    <message>
        <source>Source folder is not an absolute path</source>
        <translation>Kildemappen er ikke en absolutt bane</translation>
    </message>
    <message>
        <source>Destination folder is not an absolute path</source>
        <translation>Målmappen er ikke en absolutt bane</translation>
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
        <translation>Filnavnet inneholder et baneskilletegn</translation>
    </message>
    <message>
        <source>No target folder was chosen in &apos;%1&apos;: the folder request failed: %2</source>
        <translation>Ingen målmappe ble valgt i &apos;%1&apos;: mappeforespørselen mislyktes: %2</translation>
    </message>
    <message>
        <source>No target folder could be chosen: the destination &apos;%1&apos; has no folders to sort into and new folders are not allowed (sorting mode: existing folder tree).</source>
        <translation>Ingen målmappe kunne velges: målet &apos;%1&apos; har ingen mapper å sortere inn i, og nye mapper er ikke tillatt (sorteringsmodus: eksisterende mappestruktur).</translation>
    </message>
    <message>
        <source>No existing folder of &apos;%1&apos; suits this entry and new folders are not allowed.</source>
        <translation>Ingen eksisterende mappe i &apos;%1&apos; passer for denne oppføringen, og nye mapper er ikke tillatt.</translation>
    </message>
    <message>
        <source>No valid target folder could be chosen in &apos;%1&apos;.</source>
        <translation>Ingen gyldig målmappe kunne velges i &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>No target folder was chosen in &apos;%1&apos;: the model&apos;s folder answer could not be read.</source>
        <translation>Ingen målmappe ble valgt i &apos;%1&apos;: modellens svar om mappen kunne ikke leses.</translation>
    </message>
    <message>
        <source>The local model did not answer any of the first requests in time. %1</source>
        <translation>Den lokale modellen svarte ikke i tide på noen av de første forespørslene. %1</translation>
    </message>
    <message>
        <source>Invalid rename: %1</source>
        <translation>Ugyldig nytt navn: %1</translation>
    </message>
    <message>
        <source>Validation failed: %1</source>
        <translation>Kontrollen mislyktes: %1</translation>
    </message>
    <message>
        <source>Invalid target folder: %1</source>
        <translation>Ugyldig målmappe: %1</translation>
    </message>
    <message>
        <source>Target folder does not exist</source>
        <translation>Målmappen finnes ikke</translation>
    </message>
    <message>
        <source>Filename is empty</source>
        <translation>Filnavnet er tomt</translation>
    </message>
    <message>
        <source>Filename is invalid</source>
        <translation>Filnavnet er ugyldig</translation>
    </message>
    <message>
        <source>Filename contains disallowed characters</source>
        <translation>Filnavnet inneholder ikke-tillatte tegn</translation>
    </message>
    <message>
        <source>Filename has leading/trailing space or dot</source>
        <translation>Filnavnet begynner eller slutter med mellomrom eller punktum</translation>
    </message>
    <message>
        <source>Filename is a reserved name</source>
        <translation>Filnavnet er et reservert navn</translation>
    </message>
    <message>
        <source>Invalid model or row</source>
        <translation>Ugyldig modell eller rad</translation>
    </message>
    <message>
        <source>Base dir empty</source>
        <translation>Grunnmappen er tom</translation>
    </message>
    <message>
        <source>Missing file/category item</source>
        <translation>Fil- eller kategorielement mangler</translation>
    </message>
    <message>
        <source>Missing row metadata</source>
        <translation>Raddata mangler</translation>
    </message>
    <message>
        <source>Missing target folder item</source>
        <translation>Målmappeelement mangler</translation>
    </message>
    <message>
        <source>Exception building preview record</source>
        <translation>Feil ved oppretting av forhåndsvisningen</translation>
    </message>
    <message>
        <source>Entry changed after review: it is another file than the one reviewed.</source>
        <translation>Oppføringen er endret etter gjennomgangen: det er en annen fil enn den som ble gjennomgått.</translation>
    </message>
    <message>
        <source>Entry changed after review: its folder now leads outside the chosen folder.</source>
        <translation>Oppføringen er endret etter gjennomgangen: mappen fører nå ut av den valgte mappen.</translation>
    </message>
    <message>
        <source>Not analysed or moved: its path is longer than the system allows (%1 bytes, at most %2).</source>
        <translation>Verken analysert eller flyttet: banen er lengre enn systemet tillater (%1 byte, høyst %2).</translation>
    </message>
    <message>
        <source>Source path is missing.</source>
        <translation>Kildebanen mangler.</translation>
    </message>
    <message>
        <source>Destination path already exists.</source>
        <translation>Målbanen finnes allerede.</translation>
    </message>
    <message>
        <source>Destination path is missing.</source>
        <translation>Målbanen mangler.</translation>
    </message>
    <message>
        <source>Source path already exists.</source>
        <translation>Kildebanen finnes allerede.</translation>
    </message>
    <message>
        <source>Not moved: a link that would no longer reach its target.</source>
        <translation>Ikke flyttet: en lenke som ikke lenger ville nå målet sitt.</translation>
    </message>
    <message>
        <source>Not moved: the file is in use by another program (it may still be being written).</source>
        <translation>Ikke flyttet: filen brukes av et annet program (den skrives kanskje fortsatt).</translation>
    </message>
    <message>
        <source>Not moved: a partial download or a lock file of another program.</source>
        <translation>Ikke flyttet: en delvis nedlasting eller en låsefil fra et annet program.</translation>
    </message>
    <message>
        <source>Not taken back: the entry there is not the one that was moved.</source>
        <translation>Ikke tatt tilbake: oppføringen der er ikke den som ble flyttet.</translation>
    </message>
    <message>
        <source>Not taken back: &apos;%1&apos; is no longer the folder the entry was moved into.</source>
        <translation>Ikke tatt tilbake: «%1» er ikke lenger mappen oppføringen ble flyttet til.</translation>
    </message>
    <message>
        <source>Not taken back: &apos;%1&apos; is no longer the folder the entry came from.</source>
        <translation>Ikke tatt tilbake: «%1» er ikke lenger mappen oppføringen kom fra.</translation>
    </message>
    <message>
        <source>Nothing was moved: &apos;%1&apos; is no longer the folder that was reviewed (it was replaced, or swapped for a link, since).</source>
        <translation>Ingenting ble flyttet: «%1» er ikke lenger mappen som ble gjennomgått (den er siden erstattet eller byttet ut med en lenke).</translation>
    </message>
    <message>
        <source>Copy completed, but failed to remove source &apos;%1&apos;: %2. Complete copy retained at &apos;%3&apos;.</source>
        <translation>Kopieringen er fullført, men kilden «%1» kunne ikke fjernes: %2. Den fullstendige kopien er beholdt i «%3».</translation>
    </message>
    <message>
        <source>Copy completed, but the source changed while it was being copied, so it was kept at &apos;%1&apos;. The copy at &apos;%2&apos; may lack the latest changes.</source>
        <translation>Kopieringen er fullført, men kilden endret seg under kopieringen, så den ble beholdt i «%1». Kopien i «%2» mangler kanskje de siste endringene.</translation>
    </message>
    <message>
        <source>Copy completed, but entries of the source changed or appeared while it was being moved, so they were kept at &apos;%1&apos;. The copy at &apos;%2&apos; may lack them.</source>
        <translation>Kopieringen er fullført, men oppføringer i kilden endret seg eller kom til under flyttingen, så de ble beholdt i «%1». Kopien i «%2» mangler dem kanskje.</translation>
    </message>
    <message>
        <source>Not moved: the new name is longer than the system allows (%1 bytes, at most %2).</source>
        <translation>Ikke flyttet: det nye navnet er lengre enn systemet tillater (%1 byte, høyst %2).</translation>
    </message>
    <message>
        <source>Not moved: the destination path is longer than the system allows (%1 bytes, at most %2).</source>
        <translation>Ikke flyttet: målbanen er lengre enn systemet tillater (%1 byte, høyst %2).</translation>
    </message>
</context>
<context>
    <name>SortingRulesDialog</name>
    <message>
        <source>Could not save settings to &apos;%1&apos;.</source>
        <translation>Innstillingene kunne ikke lagres i «%1».</translation>
    </message>
    <message>
        <source>Sorting Rules</source>
        <translation>Sorteringsregler</translation>
    </message>
    <message>
        <source>Maximum filename words</source>
        <translation>Høyeste antall ord i filnavn</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Bilder</translation>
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
        <translation>Angi høyeste antall beskrivende ord i foreslåtte filnavn for bilder (3 til 6). Tilføyde datoer og andre opplysninger kan gjøre hele navnet lengre.</translation>
    </message>
    <message>
        <source>Set the maximum number of descriptive words in suggested document filenames (3 to 6). Added dates and other details may make the full name longer.</source>
        <translation>Angi høyeste antall beskrivende ord i foreslåtte filnavn for dokumenter (3 til 6). Tilføyde datoer og andre opplysninger kan gjøre hele navnet lengre.</translation>
    </message>
    <message>
        <source>Image filename word limit</source>
        <translation>Ordgrense for bildefilnavn</translation>
    </message>
    <message>
        <source>Document filename word limit</source>
        <translation>Ordgrense for dokumentfilnavn</translation>
    </message>
</context>
<context>
    <name>StoragePluginDialog</name>
    <message>
        <source>Manage Storage Plugins</source>
        <translation>Administrer programtillegg for lagring</translation>
    </message>
    <message>
        <source>Install optional storage plugins to enable compatibility support for cloud-backed folders.</source>
        <translation>Installer valgfrie programtillegg for lagring for å slå på støtte for skybaserte mapper.</translation>
    </message>
    <message>
        <source>Plugin</source>
        <translation>Programtillegg</translation>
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
        <translation>Avinstaller</translation>
    </message>
    <message>
        <source> (Installed)</source>
        <translation> (installert)</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Oppdater</translation>
    </message>
    <message>
        <source>Unknown plugin.</source>
        <translation>Ukjent programtillegg.</translation>
    </message>
    <message>
        <source>A newer or refreshed package can be installed from the configured plugin source.</source>
        <translation>En nyere eller fornyet pakke kan installeres fra den angitte kilden for programtillegg.</translation>
    </message>
    <message>
        <source>This plugin entry point is not supported by this version of the app.</source>
        <translation>Dette startpunktet for programtillegget støttes ikke av denne versjonen av appen.</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>Søket etter oppdateringer mislyktes</translation>
    </message>
    <message>
        <source>Failed to check for storage plugin updates.</source>
        <translation>Kunne ikke se etter oppdateringer av programtillegg for lagring.</translation>
    </message>
    <message>
        <source>Install failed</source>
        <translation>Installasjonen mislyktes</translation>
    </message>
    <message>
        <source>Failed to install plugin.</source>
        <translation>Kunne ikke installere programtillegget.</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Oppdateringen mislyktes</translation>
    </message>
    <message>
        <source>Failed to update plugin.</source>
        <translation>Kunne ikke oppdatere programtillegget.</translation>
    </message>
    <message>
        <source>Uninstall failed</source>
        <translation>Avinstalleringen mislyktes</translation>
    </message>
    <message>
        <source>Failed to uninstall plugin.</source>
        <translation>Kunne ikke avinstallere programtillegget.</translation>
    </message>
    <message>
        <source>Install Storage Plugin</source>
        <translation>Installer programtillegg for lagring</translation>
    </message>
    <message>
        <source>Tessary plugins (*.tsryplugin *.zip);;All files (*)</source>
        <translation>Tessary-programtillegg (*.tsryplugin *.zip);;Alle filer (*)</translation>
    </message>
    <message>
        <source>Failed to install plugin archive.</source>
        <translation>Kunne ikke installere programtilleggsarkivet.</translation>
    </message>
    <message>
        <source>Not supported</source>
        <translation>Støttes ikke</translation>
    </message>
    <message>
        <source>Uninstall removes it</source>
        <translation>Avinstaller fjerner det</translation>
    </message>
    <message>
        <source>Install adds it</source>
        <translation>Installer legger det til</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Se etter oppdateringer</translation>
    </message>
    <message>
        <source>Install from File...</source>
        <translation>Installer fra fil...</translation>
    </message>
    <message>
        <source>Install from File... with its signed package</source>
        <translation>Installer fra fil... med den signerte pakken</translation>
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
        <translation>Belarusisk</translation>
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
        <translation>Katalansk</translation>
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
        <translation>Tsjekkisk</translation>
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
        <translation>Galisisk</translation>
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
        <translation>Gresk</translation>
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
        <translation>Latvisk</translation>
    </message>
    <message>
        <source>Lithuanian</source>
        <translation>Litauisk</translation>
    </message>
    <message>
        <source>Luxembourgish</source>
        <translation>Luxemburgsk</translation>
    </message>
    <message>
        <source>Macedonian</source>
        <translation>Makedonsk</translation>
    </message>
    <message>
        <source>Malay</source>
        <translation>Malayisk</translation>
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
        <translation>Nepali</translation>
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
        <translation>Rumensk</translation>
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
        <translation>Tradisjonell kinesisk</translation>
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
        <translation>Joruba</translation>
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
        <translation>Velg hva som skal sorteres, hvordan filer grupperes og hvordan bilder og dokumenter navngis.</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Bla gjennom…</translation>
    </message>
    <message>
        <source>Destination:</source>
        <translation>Mål:</translation>
    </message>
    <message>
        <source>Create category folders</source>
        <translation>Opprett kategorimapper</translation>
    </message>
    <message>
        <source>Use existing folder structure</source>
        <translation>Bruk eksisterende mappestruktur</translation>
    </message>
    <message>
        <source>Create new category folders, or sort into the existing folders at your chosen destination.</source>
        <translation>Opprett nye kategorimapper, eller sorter inn i de eksisterende mappene på det valgte målet.</translation>
    </message>
    <message>
        <source>Stop analyzing</source>
        <translation>Stopp analysen</translation>
    </message>
    <message>
        <source>Analyze folder</source>
        <translation>Analyser mappe</translation>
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
        <translation>&amp;Fil</translation>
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
        <translation>&amp;Innstillinger</translation>
    </message>
    <message>
        <source>&amp;Plugins</source>
        <translation>&amp;Programtillegg</translation>
    </message>
    <message>
        <source>&amp;Development</source>
        <translation>&amp;Utvikling</translation>
    </message>
    <message>
        <source>&amp;Tests</source>
        <translation>&amp;Tester</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Avslutt</translation>
    </message>
    <message>
        <source>Create folder structure...</source>
        <translation>Opprett mappestruktur...</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopier</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>K&amp;lipp ut</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Lim &amp;inn</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Slett</translation>
    </message>
    <message>
        <source>File &amp;Explorer</source>
        <translation>&amp;Filutforsker</translation>
    </message>
    <message>
        <source>Select &amp;LLM…</source>
        <translation>Velg &amp;LLM…</translation>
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
        <translation>&amp;Hjelp</translation>
    </message>
    <message>
        <source>File Explorer</source>
        <translation>Filutforsker</translation>
    </message>
    <message>
        <source>Choose the AI models used to sort and rename files. Local models run on your computer; API connections send analysis data to the selected server.</source>
        <translation>Velg AI-modellene som sorterer og gir filer nye navn. Lokale modeller kjører på datamaskinen din; API-tilkoblinger sender analysedata til den valgte serveren.</translation>
    </message>
    <message>
        <source>Create or edit lists of category names to use when sorting into category folders.</source>
        <translation>Opprett eller rediger lister med kategorinavn som brukes ved sortering i kategorimapper.</translation>
    </message>
    <message>
        <source>Forget sorting preferences learned from your approved changes. Your files stay in place, and saved analysis results are kept. You will be asked to confirm first.</source>
        <translation>Glem sorteringspreferanser som er lært fra de godkjente endringene dine. Filene dine blir værende der de er, og lagrede analyseresultater beholdes. Du blir bedt om å bekrefte først.</translation>
    </message>
    <message>
        <source>Review or clear results saved from earlier analyses. This does not delete your files.</source>
        <translation>Se gjennom eller fjern resultater lagret fra tidligere analyser. Dette sletter ikke filene dine.</translation>
    </message>
    <message>
        <source>Choose the language for the app&apos;s windows and menus.</source>
        <translation>Velg språket for appens vinduer og menyer.</translation>
    </message>
    <message>
        <source>Choose the language for category folder names and suggested filenames. Existing folders keep their names.</source>
        <translation>Velg språket for navnene på kategorimapper og foreslåtte filnavn. Eksisterende mapper beholder navnene sine.</translation>
    </message>
    <message>
        <source>Cancelling analysis…</source>
        <translation>Avbryter analysen…</translation>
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
        <translation>Velg mappen med filene du vil sortere.</translation>
    </message>
    <message>
        <source>Choose where sorted files and folders should go. Leave this blank to sort within the folder you are analyzing. Renaming alone does not move files.</source>
        <translation>Velg hvor sorterte filer og mapper skal havne. La feltet stå tomt for å sortere innenfor mappen som analyseres. Navneendring alene flytter ingen filer.</translation>
    </message>
    <message>
        <source>Use subcategories</source>
        <translation>Bruk underkategorier</translation>
    </message>
    <message>
        <source>Create subfolders within category folders, for example Documents &gt; Invoices. Applies only when creating category folders.</source>
        <translation>Opprett undermapper i kategorimapper, for eksempel Dokumenter &gt; Fakturaer. Gjelder bare når det opprettes kategorimapper.</translation>
    </message>
    <message>
        <source>Sorting style</source>
        <translation>Sorteringsstil</translation>
    </message>
    <message>
        <source>Choose More refined for detailed categories, or More consistent to group similar items under the same category names.</source>
        <translation>Velg Mer detaljert for detaljerte kategorier, eller Mer ensartet for å gruppere like elementer under de samme kategorinavnene.</translation>
    </message>
    <message>
        <source>More refined</source>
        <translation>Mer detaljert</translation>
    </message>
    <message>
        <source>Use more detailed category names to describe each item, even if similar items end up in different categories.</source>
        <translation>Bruk mer detaljerte kategorinavn for hvert element, selv om like elementer havner i forskjellige kategorier.</translation>
    </message>
    <message>
        <source>More consistent</source>
        <translation>Mer ensartet</translation>
    </message>
    <message>
        <source>Group similar items under the same category names to keep your folders more consistent.</source>
        <translation>Grupper like elementer under de samme kategorinavnene slik at mappene dine blir mer ensartede.</translation>
    </message>
    <message>
        <source>Suggest new folders when needed</source>
        <translation>Foreslå nye mapper ved behov</translation>
    </message>
    <message>
        <source>When sorting into existing folders, suggest a new folder if none fits. New folders are created only when you apply the changes.</source>
        <translation>Foreslå en ny mappe ved sortering i eksisterende mapper hvis ingen passer. Nye mapper opprettes først når du bruker endringene.</translation>
    </message>
    <message>
        <source>Choose a starter folder structure and where to create it. You can then sort files into those folders.</source>
        <translation>Velg en mappestruktur å begynne med, og hvor den skal opprettes. Deretter kan du sortere filer i de mappene.</translation>
    </message>
    <message>
        <source>Use a whitelist</source>
        <translation>Bruk en hviteliste</translation>
    </message>
    <message>
        <source>Use only category and subcategory names from a list you choose. This applies when sorting into category folders.</source>
        <translation>Bruk bare kategori- og underkategorinavn fra en liste du velger. Gjelder ved sortering i kategorimapper.</translation>
    </message>
    <message>
        <source>Choose the list of allowed category names to use when the whitelist is enabled.</source>
        <translation>Velg listen over tillatte kategorinavn som brukes når hvitelisten er slått på.</translation>
    </message>
    <message>
        <source>Sort files</source>
        <translation>Sorter filer</translation>
    </message>
    <message>
        <source>Sort individual files into suitable folders. You can review the suggested moves before applying them.</source>
        <translation>Sorter enkeltfiler i passende mapper. Du kan gå gjennom de foreslåtte flyttingene før du bruker dem.</translation>
    </message>
    <message>
        <source>Sort folders</source>
        <translation>Sorter mapper</translation>
    </message>
    <message>
        <source>Sort whole folders while keeping their contents together.</source>
        <translation>Sorter hele mapper og hold innholdet deres samlet.</translation>
    </message>
    <message>
        <source>Scan subfolders</source>
        <translation>Søk i undermapper</translation>
    </message>
    <message>
        <source>Also look inside subfolders when finding files and folders to sort.</source>
        <translation>Se også i undermapper etter filer og mapper som skal sorteres.</translation>
    </message>
    <message>
        <source>Process picture files only (ignore any other files)</source>
        <translation>Behandle bare bildefiler (ignorer alle andre filer)</translation>
    </message>
    <message>
        <source>Work only with supported picture files in your selection.</source>
        <translation>Arbeid bare med de støttede bildefilene i utvalget ditt.</translation>
    </message>
    <message>
        <source>Add image creation date (if available) to category name</source>
        <translation>Legg til bildets opprettelsesdato (hvis tilgjengelig) i kategorinavnet</translation>
    </message>
    <message>
        <source>Include a picture&apos;s creation date in its category folder name when the date is available. Existing folders keep their names.</source>
        <translation>Ta med opprettelsesdatoen til et bilde i navnet på kategorimappen når datoen er kjent. Eksisterende mapper beholder navnene sine.</translation>
    </message>
    <message>
        <source>Add photo date and place to filename (if available)</source>
        <translation>Legg til fotoets dato og sted i filnavnet (hvis tilgjengelig)</translation>
    </message>
    <message>
        <source>Dates are read locally from photo metadata. Place lookup sends photo GPS coordinates rounded to three decimal places to OpenStreetMap&apos;s Nominatim service, including when using local AI models. Turn this option off to keep photo locations local.</source>
        <translation>Datoer leses lokalt fra fotoenes metadata. Stedsoppslaget sender fotoenes GPS-koordinater, avrundet til tre desimaler, til OpenStreetMaps tjeneste Nominatim, også når du bruker lokale AI-modeller. Slå av dette alternativet for å holde fotostedene lokale.</translation>
    </message>
    <message>
        <source>Add audio/video metadata to file name (if available)</source>
        <translation>Legg til lyd-/videometadata i filnavnet (hvis tilgjengelig)</translation>
    </message>
    <message>
        <source>Use details such as the year, artist, title, or album to suggest clearer names for music and video files when available.</source>
        <translation>Bruk opplysninger som år, artist, tittel eller album for å foreslå tydeligere navn på musikk- og videofiler når de finnes.</translation>
    </message>
    <message>
        <source>Offer to rename picture files</source>
        <translation>Tilby å gi bildefiler nye navn</translation>
    </message>
    <message>
        <source>Suggest clearer names for supported picture files. You can review the suggestions before applying them.</source>
        <translation>Foreslå tydeligere navn for støttede bildefiler. Du kan gå gjennom forslagene før du bruker dem.</translation>
    </message>
    <message>
        <source>Rename pictures without moving</source>
        <translation>Gi bilder nytt navn uten å flytte dem</translation>
    </message>
    <message>
        <source>Keep pictures in their current folders and suggest new names only. Picture renaming must also be enabled.</source>
        <translation>Behold bildene i de nåværende mappene og foreslå bare nye navn. Navneendring for bilder må også være slått på.</translation>
    </message>
    <message>
        <source>Show or hide picture analysis options</source>
        <translation>Vis eller skjul alternativer for bildeanalyse</translation>
    </message>
    <message>
        <source>Analyze document files by content</source>
        <translation>Analyser dokumentfiler etter innhold</translation>
    </message>
    <message>
        <source>Use the text inside supported documents to suggest suitable folders and clearer names. API connections send extracted document text to the selected server.</source>
        <translation>Bruk teksten i støttede dokumenter for å foreslå passende mapper og tydeligere navn. API-tilkoblinger sender den uttrukne dokumentteksten til den valgte serveren.</translation>
    </message>
    <message>
        <source>Process document files only (ignore any other files)</source>
        <translation>Behandle bare dokumentfiler (ignorer alle andre filer)</translation>
    </message>
    <message>
        <source>Work only with supported document files in your selection.</source>
        <translation>Arbeid bare med de støttede dokumentfilene i utvalget ditt.</translation>
    </message>
    <message>
        <source>Offer to rename document files</source>
        <translation>Tilby å gi dokumentfiler nye navn</translation>
    </message>
    <message>
        <source>Suggest clearer names for supported document files. You can review the suggestions before applying them.</source>
        <translation>Foreslå tydeligere navn for støttede dokumentfiler. Du kan gå gjennom forslagene før du bruker dem.</translation>
    </message>
    <message>
        <source>Rename documents without moving</source>
        <translation>Gi dokumenter nytt navn uten å flytte dem</translation>
    </message>
    <message>
        <source>Keep documents in their current folders and suggest new names only. Document renaming must also be enabled.</source>
        <translation>Behold dokumentene i de nåværende mappene og foreslå bare nye navn. Navneendring for dokumenter må også være slått på.</translation>
    </message>
    <message>
        <source>Add document creation date (if available) to category name</source>
        <translation>Legg til dokumentets opprettelsesdato (hvis tilgjengelig) i kategorinavnet</translation>
    </message>
    <message>
        <source>Include a document&apos;s creation date in its category folder name when the date is available. Existing folders keep their names.</source>
        <translation>Ta med opprettelsesdatoen til et dokument i navnet på kategorimappen når datoen er kjent. Eksisterende mapper beholder navnene sine.</translation>
    </message>
    <message>
        <source>Show or hide document analysis options</source>
        <translation>Vis eller skjul alternativer for dokumentanalyse</translation>
    </message>
    <message>
        <source>Analyze picture files by content</source>
        <translation>Analyser bildefiler etter innhold</translation>
    </message>
    <message>
        <source>Use an AI model to understand what your pictures show. Local models run on your computer; API connections send picture contents to the selected server.</source>
        <translation>Bruk en AI-modell for å forstå hva bildene dine viser. Lokale modeller kjører på datamaskinen din; API-tilkoblinger sender bildeinnholdet til den valgte serveren.</translation>
    </message>
    <message>
        <source>&amp;Interface language</source>
        <translation>&amp;Grensesnittspråk</translation>
    </message>
    <message>
        <source>&amp;Category language</source>
        <translation>&amp;Kategorispråk</translation>
    </message>
    <message>
        <source>&amp;Sorting Rules...</source>
        <translation>&amp;Sorteringsregler...</translation>
    </message>
    <message>
        <source>System &amp;compatibility check…</source>
        <translation>&amp;Sjekk av systemkompatibilitet…</translation>
    </message>
    <message>
        <source>Create &amp;folder structure...</source>
        <translation>&amp;Opprett mappestruktur...</translation>
    </message>
    <message>
        <source>&amp;Undo last run</source>
        <translation>&amp;Angre siste kjøring</translation>
    </message>
    <message>
        <source>Rename and categorization &amp;history…</source>
        <translation>&amp;Historikk over navneendringer og kategoriseringer…</translation>
    </message>
    <message>
        <source>&amp;Manage plugins</source>
        <translation>&amp;Administrer programtillegg</translation>
    </message>
    <message>
        <source>Manage category &amp;whitelists…</source>
        <translation>Administrer &amp;hvitelister for kategorier…</translation>
    </message>
    <message>
        <source>&amp;Reset learned behavior…</source>
        <translation>Tilbakestill &amp;innlært atferd…</translation>
    </message>
    <message>
        <source>Cl&amp;ear cache…</source>
        <translation>&amp;Tøm hurtigbuffer…</translation>
    </message>
    <message>
        <source>&amp;Log prompts and responses to stdout</source>
        <translation>&amp;Logg prompter og svar til stdout</translation>
    </message>
    <message>
        <source>&amp;Run large whitelist LLM test…</source>
        <translation>&amp;Kjør LLM-test med stor hviteliste…</translation>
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
        <translation>Qwen3.5 4B (tekstmodell)</translation>
    </message>
    <message>
        <source>Qwen3.5 4B mmproj (vision encoder)</source>
        <translation>Qwen3.5 4B mmproj (bildekoder)</translation>
    </message>
    <message>
        <source>LLaVA 1.6 Mistral 7B (text model)</source>
        <translation>LLaVA 1.6 Mistral 7B (tekstmodell)</translation>
    </message>
    <message>
        <source>LLaVA mmproj (vision encoder)</source>
        <translation>LLaVA mmproj (bildekoder)</translation>
    </message>
    <message>
        <source>Gemma 3 4B IT (text model)</source>
        <translation>Gemma 3 4B IT (tekstmodell)</translation>
    </message>
    <message>
        <source>Gemma 3 4B mmproj (vision encoder)</source>
        <translation>Gemma 3 4B mmproj (bildekoder)</translation>
    </message>
    <message>
        <source>Custom visual text model</source>
        <translation>Egendefinert visuell tekstmodell</translation>
    </message>
    <message>
        <source>Custom mmproj</source>
        <translation>Egendefinert mmproj</translation>
    </message>
</context>
<context>
    <name>WhitelistManagerDialog</name>
    <message>
        <source>Category whitelists</source>
        <translation>Hvitelister for kategorier</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Legg til</translation>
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
        <translation>Kan ikke fjerne</translation>
    </message>
    <message>
        <source>The default list cannot be removed.</source>
        <translation>Standardlisten kan ikke fjernes.</translation>
    </message>
    <message>
        <source>Remove whitelist</source>
        <translation>Fjern hviteliste</translation>
    </message>
    <message>
        <source>Remove the whitelist &quot;%1&quot;?</source>
        <translation>Fjerne hvitelisten «%1»?</translation>
    </message>
    <message>
        <source>Could not save the whitelists to &apos;%1&apos;.</source>
        <translation>Hvitelistene kunne ikke lagres i «%1».</translation>
    </message>
</context>
</TS>
