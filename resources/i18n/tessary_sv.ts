<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE">
<context>
    <name>AnalysisCoordinator</name>
    <message>
        <source>[SCAN] Exploring %1</source>
        <translation>[SCAN] Genomsöker %1</translation>
    </message>
    <message>
        <source>[PROCESS] Letting the AI do its magic...</source>
        <translation>[PROCESS] AI:n gör sitt jobb...</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Mapp</translation>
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
        <translation>[VISION] Använder sparat förslag för %1</translation>
    </message>
    <message>
        <source>[DOC] Using cached suggestion for %1</source>
        <translation>[DOC] Använder sparat förslag för %1</translation>
    </message>
    <message>
        <source>[DOC] Analyzing %1</source>
        <translation>[DOC] Analyserar %1</translation>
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
        <translation>[VISION] Avkodar bildomgång %1/%2 (%3%)</translation>
    </message>
    <message>
        <source>[VISION] Switching visual analysis to CPU.</source>
        <translation>[VISION] Bildanalysen byter till CPU.</translation>
    </message>
    <message>
        <source>[VISION-ERROR] %1</source>
        <translation>[VISION-ERROR] %1</translation>
    </message>
    <message>
        <source>[VISION] Visual analysis disabled; falling back to filenames.</source>
        <translation>[VISION] Bildanalys avstängd; filnamnen används i stället.</translation>
    </message>
    <message>
        <source>[VISION] GPU memory issue detected. Switching to CPU.</source>
        <translation>[VISION] Problem med GPU-minnet upptäcktes. Byter till CPU.</translation>
    </message>
    <message>
        <source>[VISION] Visual analysis disabled for remaining images.</source>
        <translation>[VISION] Bildanalys avstängd för återstående bilder.</translation>
    </message>
    <message>
        <source>[VISION] Analyzing %1</source>
        <translation>[VISION] Analyserar %1</translation>
    </message>
    <message>
        <source>[VISION] Runtime: backend=%1 | text=%2 | mmproj=%3 | batch_size=%4</source>
        <translation>[VISION] Körtid: backend=%1 | text=%2 | mmproj=%3 | batchstorlek=%4</translation>
    </message>
    <message>
        <source>[VISION] Timing %1: load %2 | describe %3 | filename %4 | total %5</source>
        <translation>[VISION] Tider %1: laddning %2 | beskrivning %3 | filnamn %4 | totalt %5</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Okänd</translation>
    </message>
    <message>
        <source>The analysis stopped: the model server at %1 refused the connection.</source>
        <translation>Analysen stoppades: modellservern på %1 avvisade anslutningen.</translation>
    </message>
    <message>
        <source>The analysis stopped: the model server at %1 closed the connection without an answer.</source>
        <translation>Analysen stoppades: modellservern på %1 stängde anslutningen utan att svara.</translation>
    </message>
    <message>
        <source>The analysis stopped: the model server at %1 did not answer in time.</source>
        <translation>Analysen stoppades: modellservern på %1 svarade inte i tid.</translation>
    </message>
    <message>
        <source>The analysis stopped: the model server %1 could not be found.</source>
        <translation>Analysen stoppades: modellservern %1 hittades inte.</translation>
    </message>
    <message>
        <source>The analysis stopped: the model server at %1 could not be reached.</source>
        <translation>Analysen stoppades: modellservern på %1 gick inte att nå.</translation>
    </message>
    <message>
        <source>Check that the server is running and reachable, and that the model chosen in Settings &gt; Select LLM is the one it serves.</source>
        <translation>Kontrollera att servern körs och går att nå, och att modellen som valts under Inställningar &gt; Välj LLM är den som servern tillhandahåller.</translation>
    </message>
    <message>
        <source>Files analyzed before the failure: %1 of %2. Their results are kept in the cache; the next analysis asks only for the rest.</source>
        <translation>Filer som analyserades före felet: %1 av %2. Deras resultat sparas i cachen; nästa analys frågar bara efter resten.</translation>
    </message>
    <message>
        <source>[SCAN] Left out of the destination folders (it cannot be read): %1</source>
        <translation>[SCAN] Utelämnad ur målmapparna (kan inte läsas): %1</translation>
    </message>
    <message>
        <source>The analysis stopped: the model server at %1 answered every request with a server error.</source>
        <translation>Analysen stoppades: modellservern på %1 besvarade varje begäran med ett serverfel.</translation>
    </message>
    <message>
        <source>The analysis did not start: the categorization cache %1 cannot be used: %2

No file was sent to the model. Check the file and its folder (or move it away, and a new cache is made), then start Tessary again.</source>
        <translation>Analysen startades inte: kategoriseringscachen %1 kan inte användas: %2

Ingen fil skickades till modellen. Kontrollera filen och dess mapp (eller flytta undan den, så skapas en ny cache) och starta sedan Tessary igen.</translation>
    </message>
    <message>
        <source>The analysis stopped: the model server at %1 could not process any of the first requests (%2).</source>
        <translation>Analysen stoppades: modellservern på %1 kunde inte behandla någon av de första begärandena (%2).</translation>
    </message>
    <message>
        <source>The analysis stopped: the model server at %1 sent an answer larger than %2 MiB, which was not read.</source>
        <translation>Analysen stoppades: modellservern på %1 skickade ett svar större än %2 MiB, som inte lästes.</translation>
    </message>
    <message>
        <source>[SCAN] Checking earlier results against the folders in %1</source>
        <translation>[SCAN] Kontrollerar tidigare resultat mot mapparna i %1</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Tessary could not start.</source>
        <translation>Tessary kunde inte starta.</translation>
    </message>
</context>
<context>
    <name>ApplicationRestart</name>
    <message>
        <source>The selected model settings could not be saved. The app will stay open.</source>
        <translation>De valda modellinställningarna kunde inte sparas. Appen förblir öppen.</translation>
    </message>
    <message>
        <source>Tessary could not restart. Close and reopen it manually.</source>
        <translation>Tessary kunde inte starta om. Stäng och öppna appen igen manuellt.</translation>
    </message>
</context>
<context>
    <name>BackendManagementDialog</name>
    <message>
        <source>Manage local backends...</source>
        <translation>Hantera lokala backends...</translation>
    </message>
    <message>
        <source>Changes take effect after restart. Model files are kept. CPU fallback is required while GPU backends are installed.</source>
        <translation>Ändringarna börjar gälla efter en omstart. Modellfilerna behålls. Så länge GPU-backends är installerade krävs CPU-backend som reserv.</translation>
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
        <translation>Den här datorn</translation>
    </message>
    <message>
        <source>Install...</source>
        <translation>Installera...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Remove all</source>
        <translation>Ta bort alla</translation>
    </message>
    <message>
        <source>Recheck hardware</source>
        <translation>Kontrollera maskinvaran igen</translation>
    </message>
    <message>
        <source>Cancel pending changes</source>
        <translation>Avbryt väntande ändringar</translation>
    </message>
    <message>
        <source>Removal pending</source>
        <translation>Borttagning väntar</translation>
    </message>
    <message>
        <source>Installation pending</source>
        <translation>Installation väntar</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Installerad</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>Inte installerad</translation>
    </message>
    <message>
        <source>Supported</source>
        <translation>Stöds</translation>
    </message>
    <message>
        <source>Not supported on this computer</source>
        <translation>Stöds inte på den här datorn</translation>
    </message>
    <message>
        <source>Reinstall...</source>
        <translation>Installera om...</translation>
    </message>
    <message>
        <source>Remove all backends?</source>
        <translation>Ta bort alla backends?</translation>
    </message>
    <message>
        <source>Remove %1?</source>
        <translation>Ta bort %1?</translation>
    </message>
    <message>
        <source>Backend changes could not be applied. Review pending changes in backend management.</source>
        <translation>Ändringarna av backend kunde inte verkställas. Granska väntande ändringar i backend-hanteringen.</translation>
    </message>
    <message>
        <source>Hardware support has changed. Review the local backends for this computer.</source>
        <translation>Hårdvarustödet har ändrats. Granska de lokala backend-alternativen för den här datorn.</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Inte nu</translation>
    </message>
    <message>
        <source>Manage local &amp;backends...</source>
        <translation>&amp;Hantera lokala backends...</translation>
    </message>
</context>
<context>
    <name>BackendSetupDialog</name>
    <message>
        <source>Backend installed. Restart Tessary to use local models.</source>
        <translation>Backend installerad. Starta om Tessary för att använda lokala modeller.</translation>
    </message>
    <message>
        <source>Local model backends</source>
        <translation>Backends för lokala modeller</translation>
    </message>
    <message>
        <source>Restart Tessary</source>
        <translation>Starta om Tessary</translation>
    </message>
    <message>
        <source>Restart later</source>
        <translation>Starta om senare</translation>
    </message>
    <message>
        <source>CPU only</source>
        <translation>Endast CPU</translation>
    </message>
    <message>
        <source>Backend changes are ready. Restart Tessary to apply them.</source>
        <translation>Backend-ändringarna är klara. Starta om Tessary för att verkställa dem.</translation>
    </message>
    <message>
        <source>Checking system compatibility...</source>
        <translation>Kontrollerar systemkompatibilitet...</translation>
    </message>
    <message>
        <source>Install a backend to run local text and image models on this computer. Model files are downloaded separately.</source>
        <translation>Installera en backend för att köra lokala text- och bildmodeller på den här datorn. Modellfilerna laddas ned separat.</translation>
    </message>
    <message>
        <source>Download and install</source>
        <translation>Ladda ned och installera</translation>
    </message>
    <message>
        <source>Install from ZIP...</source>
        <translation>Installera från ZIP...</translation>
    </message>
    <message>
        <source>Runs on the CPU. Smallest download.</source>
        <translation>Körs på processorn. Minsta nedladdningen.</translation>
    </message>
    <message>
        <source>Uses the selected GPU backend and includes a separate CPU backend for fallback.</source>
        <translation>Använder den valda GPU-backenden och innehåller en separat CPU-backend som reserv.</translation>
    </message>
    <message>
        <source>Installed size %1</source>
        <translation>Installerad storlek %1</translation>
    </message>
    <message>
        <source>Use an HTTPS download source, or install a matching ZIP pack.</source>
        <translation>Använd en nedladdningskälla med HTTPS eller installera ett matchande ZIP-paket.</translation>
    </message>
    <message>
        <source>Downloaded %1</source>
        <translation>Nedladdat: %1</translation>
    </message>
    <message>
        <source>Verifying and installing...</source>
        <translation>Kontrollerar och installerar...</translation>
    </message>
    <message>
        <source>The local backend is queued and installs at the next start.</source>
        <translation>Den lokala backenden står i kö och installeras vid nästa start.</translation>
    </message>
    <message>
        <source>The pack server %1 could not be reached (%2). Check the network connection and try again, or use &quot;Install from ZIP...&quot; with a downloaded pack.</source>
        <translation>Paketservern %1 kunde inte nås (%2). Kontrollera nätverksanslutningen och försök igen, eller använd ”Installera från ZIP...” med ett nedladdat paket.</translation>
    </message>
    <message>
        <source>This pack was downloaded before and is kept on this computer. It is checked and installed without downloading it again.</source>
        <translation>Det här paketet har laddats ned tidigare och finns kvar på den här datorn. Det kontrolleras och installeras utan att laddas ned igen.</translation>
    </message>
    <message>
        <source>The pack server %1 answered with an error (HTTP %2). Try again later, or use &quot;Install from ZIP...&quot; with a downloaded pack.</source>
        <translation>Paketservern %1 svarade med ett fel (HTTP %2). Försök igen senare, eller använd ”Installera från ZIP...” med ett nedladdat paket.</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installera</translation>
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
        <translation>Rensa cache</translation>
    </message>
    <message>
        <source>Remove cached categorization results, image place lookups, or log files. Downloaded models are managed separately in the LLM dialog.</source>
        <translation>Ta bort sparade kategoriseringsresultat, platsuppslag för bilder eller loggfiler. Nedladdade modeller hanteras separat i LLM-dialogen.</translation>
    </message>
    <message>
        <source>Cache cleanup is unavailable while analysis is running.</source>
        <translation>Cachen kan inte rensas medan en analys pågår.</translation>
    </message>
    <message>
        <source>Categorization cache</source>
        <translation>Kategoriseringscache</translation>
    </message>
    <message>
        <source>Image location cache</source>
        <translation>Cache för bildplatser</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Loggar</translation>
    </message>
    <message>
        <source>Saves earlier sorting suggestions so files and folders can be analyzed faster next time.</source>
        <translation>Sparar tidigare sorteringsförslag så att filer och mappar kan analyseras snabbare nästa gång.</translation>
    </message>
    <message>
        <source>Saves place names found for photo locations so the app can reuse them without another online lookup.</source>
        <translation>Sparar ortnamn som hittats för fotoplatser så att appen kan återanvända dem utan ett nytt uppslag på nätet.</translation>
    </message>
    <message>
        <source>Stores application log files used for troubleshooting and error reporting.</source>
        <translation>Lagrar appens loggfiler som används vid felsökning och felrapporter.</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Sökväg:</translation>
    </message>
    <message>
        <source>Estimated size:</source>
        <translation>Uppskattad storlek:</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Rensa</translation>
    </message>
    <message>
        <source>This cache is already empty.</source>
        <translation>Den här cachen är redan tom.</translation>
    </message>
    <message>
        <source>Confirm cache clear</source>
        <translation>Bekräfta rensning av cache</translation>
    </message>
    <message>
        <source>Clear %1?</source>
        <translation>Rensa %1?</translation>
    </message>
    <message>
        <source>Path: %1
Estimated reclaimed space: %2

This cannot be undone.</source>
        <translation>Sökväg: %1
Uppskattat frigjort utrymme: %2

Detta kan inte ångras.</translation>
    </message>
    <message>
        <source>Cleared %1.</source>
        <translation>%1 har rensats.</translation>
    </message>
    <message>
        <source>The selected cache could not be removed.</source>
        <translation>Den valda cachen kunde inte tas bort.</translation>
    </message>
    <message>
        <source>Clear %1</source>
        <translation>Rensa %1</translation>
    </message>
</context>
<context>
    <name>CategorizationDialog</name>
    <message>
        <source>This folder will be created if approved.</source>
        <translation>Den här mappen skapas om ändringen godkänns.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Förhandsvisning</translation>
    </message>
    <message>
        <source>Apply changes</source>
        <translation>Verkställ ändringar</translation>
    </message>
    <message>
        <source>Review and Confirm</source>
        <translation>Granska och bekräfta</translation>
    </message>
    <message>
        <source>Undo this change</source>
        <translation>Ångra den här ändringen</translation>
    </message>
    <message>
        <source>Select the highlighted items so their changes can be applied (Ctrl+Space).</source>
        <translation>Markera de framhävda objekten så att deras ändringar kan verkställas (Ctrl+Blanksteg).</translation>
    </message>
    <message>
        <source>Select valid rename suggestions automatically. Items that also need sorting are selected only when automatic sorting selection is on. Review your selections before choosing %1.</source>
        <translation>Väljer giltiga namnbytesförslag automatiskt. Objekt som även behöver sorteras väljs bara när automatiskt val av sortering är på. Granska dina val innan du väljer %1.</translation>
    </message>
    <message>
        <source>Select valid sorting suggestions automatically. Items that also need renaming are selected only when automatic rename selection is on. Review your selections before choosing %1.</source>
        <translation>Väljer giltiga sorteringsförslag automatiskt. Objekt som även behöver byta namn väljs bara när automatiskt val av namnbyten är på. Granska dina val innan du väljer %1.</translation>
    </message>
    <message>
        <source>Change the category and subcategory for all highlighted items.</source>
        <translation>Ändra kategori och underkategori för alla framhävda objekt.</translation>
    </message>
    <message>
        <source>Process</source>
        <translation>Bearbeta</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fil</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Suggested filename</source>
        <translation>Föreslaget filnamn</translation>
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
        <translation>Målmapp</translation>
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
        <translation>Flyttad</translation>
    </message>
    <message>
        <source>Renamed</source>
        <translation>Namnbytt</translation>
    </message>
    <message>
        <source>Renamed &amp; Moved</source>
        <translation>Namnbytt &amp; flyttad</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Hoppades över</translation>
    </message>
    <message>
        <source>Not selected</source>
        <translation>Inte vald</translation>
    </message>
    <message>
        <source>No items selected</source>
        <translation>Inga objekt markerade</translation>
    </message>
    <message>
        <source>Highlight one or more rows to select them for processing.</source>
        <translation>Markera en eller flera rader för att välja dem för bearbetning.</translation>
    </message>
    <message>
        <source>Bulk edit unavailable</source>
        <translation>Gemensam redigering är inte tillgänglig</translation>
    </message>
    <message>
        <source>Bulk editing categories is unavailable while picture rename-only mode is active.</source>
        <translation>Kategorier kan inte redigeras gemensamt när läget för att endast byta namn på bilder är aktivt.</translation>
    </message>
    <message>
        <source>Highlight one or more rows to edit their categories.</source>
        <translation>Markera en eller flera rader för att redigera deras kategorier.</translation>
    </message>
    <message>
        <source>Undo stopped: %1</source>
        <translation>Ångrandet avbröts: %1</translation>
    </message>
    <message>
        <source>Undo stopped at &quot;%1&quot;: %2</source>
        <translation>Ångrandet avbröts vid ”%1”: %2</translation>
    </message>
    <message>
        <source>The files not moved back yet stay listed; choose %1 to try again.</source>
        <translation>De filer som ännu inte har flyttats tillbaka finns kvar i listan; välj %1 för att försöka igen.</translation>
    </message>
    <message>
        <source>Applying stopped: %1</source>
        <translation>Verkställandet avbröts: %1</translation>
    </message>
    <message>
        <source>Applying stopped at &quot;%1&quot;: %2</source>
        <translation>Verkställandet avbröts vid ”%1”: %2</translation>
    </message>
    <message>
        <source>The files moved so far can be undone; choose %1 again to go on with the rows that were not reached.</source>
        <translation>De filer som har flyttats hittills kan ångras; välj %1 igen för att fortsätta med de rader som inte nåddes.</translation>
    </message>
    <message>
        <source>The review could not be recorded: %1</source>
        <translation>Granskningen kunde inte sparas: %1</translation>
    </message>
    <message>
        <source>The review could not be recorded at &quot;%1&quot;: %2</source>
        <translation>Granskningen kunde inte sparas vid ”%1”: %2</translation>
    </message>
    <message>
        <source>Unchanged</source>
        <translation>Oförändrad</translation>
    </message>
    <message>
        <source>%1 of %2 entries could not be analyzed and are not selected; their Status says why.</source>
        <translation>%1 av %2 poster kunde inte analyseras och är inte markerade; deras status säger varför.</translation>
    </message>
    <message>
        <source>Moved or renamed: %1  |  Skipped: %2  |  Failed: %3</source>
        <translation>Flyttade eller omdöpta: %1  |  Överhoppade: %2  |  Misslyckade: %3</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Misslyckades</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Misslyckades: %1</translation>
    </message>
    <message>
        <source>Copied; the original was kept</source>
        <translation>Kopierad; originalet behölls</translation>
    </message>
    <message>
        <source>Nothing to edit</source>
        <translation>Inget att redigera</translation>
    </message>
    <message>
        <source>The highlighted rows are renamed without moving, so they have no category to edit.</source>
        <translation>De markerade raderna byter namn utan att flyttas och har därför ingen kategori att redigera.</translation>
    </message>
    <message>
        <source>Loading the review: %1 of %2 rows</source>
        <translation>Läser in granskningen: %1 av %2 rader</translation>
    </message>
    <message>
        <source>Recording the review: %1 of %2 rows</source>
        <translation>Sparar granskningen: %1 av %2 rader</translation>
    </message>
    <message>
        <source>Applying changes: %1 of %2 rows</source>
        <translation>Verkställer ändringar: %1 av %2 rader</translation>
    </message>
    <message>
        <source>Undoing: %1 of %2 files</source>
        <translation>Ångrar: %1 av %2 filer</translation>
    </message>
    <message>
        <source>Editing rows: %1 of %2</source>
        <translation>Redigerar rader: %1 av %2</translation>
    </message>
    <message>
        <source>Sorting rows: %1 of %2</source>
        <translation>Sorterar rader: %1 av %2</translation>
    </message>
    <message>
        <source>The cached results of this batch were not kept: %1</source>
        <translation>De cachade resultaten från den här körningen sparades inte: %1</translation>
    </message>
    <message>
        <source>Renames these files in their own folders. While it is checked, no row gets a subcategory folder.</source>
        <translation>Byter namn på de här filerna i deras egna mappar. Så länge den är markerad får ingen rad någon mapp för underkategorin.</translation>
    </message>
    <message>
        <source>Renamed in its own folder: &quot;%1&quot; is checked.</source>
        <translation>Byter namn i sin egen mapp: ”%1” är markerad.</translation>
    </message>
    <message>
        <source>Off while &quot;%1&quot; is checked: no row gets a subcategory folder.</source>
        <translation>Av så länge ”%1” är markerad: ingen rad får någon mapp för underkategorin.</translation>
    </message>
    <message>
        <source>Tip: Click %1 cells or press F2 to rename them.</source>
        <translation>Tips: klicka på celler med %1 eller tryck på F2 för att byta namn på dem.</translation>
    </message>
    <message>
        <source>Dry ru&amp;n preview</source>
        <translation>Förhandsv&amp;isning av testkörning</translation>
    </message>
    <message>
        <source>Apply cha&amp;nges</source>
        <translation>V&amp;erkställ ändringar</translation>
    </message>
    <message>
        <source>Select &amp;all</source>
        <translation>&amp;Markera alla</translation>
    </message>
    <message>
        <source>Automatically select &amp;rename suggestions</source>
        <translation>Välj namnbytesförslag &amp;automatiskt</translation>
    </message>
    <message>
        <source>Automatically select &amp;sorting suggestions</source>
        <translation>&amp;Välj sorteringsförslag automatiskt</translation>
    </message>
    <message>
        <source>Select &amp;highlighted</source>
        <translation>Markera &amp;framhävda</translation>
    </message>
    <message>
        <source>&amp;Edit selected...</source>
        <translation>&amp;Redigera valda...</translation>
    </message>
    <message>
        <source>Create su&amp;bcategory folders</source>
        <translation>Skapa mappar för &amp;underkategorier</translation>
    </message>
    <message>
        <source>&amp;Dry run (preview only, do not move files)</source>
        <translation>&amp;Testkörning (endast förhandsvisning, inga filer flyttas)</translation>
    </message>
    <message>
        <source>Rename &amp;pictures without moving</source>
        <translation>&amp;Byt namn på bilder utan att flytta dem</translation>
    </message>
    <message>
        <source>Rename documen&amp;ts without moving</source>
        <translation>Byt &amp;namn på dokument utan att flytta dem</translation>
    </message>
    <message>
        <source>Pre&amp;view</source>
        <translation>För&amp;handsvisning</translation>
    </message>
    <message>
        <source>Continue &amp;Later</source>
        <translation>Fortsätt &amp;senare</translation>
    </message>
    <message>
        <source>&amp;Undo this change</source>
        <translation>Ångra &amp;den här ändringen</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>&amp;Stäng</translation>
    </message>
    <message>
        <source>Cannot move here: %1 is a file, not a folder.</source>
        <translation>Kan inte flyttas hit: %1 är en fil, inte en mapp.</translation>
    </message>
    <message>
        <source>The review history could not record this batch: %1. Its undo plan was saved as usual.</source>
        <translation>Granskningshistoriken kunde inte registrera den här omgången: %1. Dess ångraplan sparades som vanligt.</translation>
    </message>
    <message numerus="yes">
        <source>Edited %n row(s);</source>
        <translation>
            <numerusform>%n rad redigerad;</numerusform>
            <numerusform>%n rader redigerade;</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n highlighted row(s) left unchanged: they are renamed without moving.</source>
        <translation>
            <numerusform>%n markerad rad lämnades oförändrad: den byter namn utan att flyttas.</numerusform>
            <numerusform>%n markerade rader lämnades oförändrade: de byter namn utan att flyttas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Undone: %n change(s) taken back.</source>
        <translation>
            <numerusform>Ångrat: %n ändring återställd.</numerusform>
            <numerusform>Ångrat: %n ändringar återställda.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n could not be taken back; their Status says why.</source>
        <translation>
            <numerusform>%n kunde inte återställas; dess status anger varför.</numerusform>
            <numerusform>%n kunde inte återställas; deras status anger varför.</numerusform>
        </translation>
    </message>
    <message>
        <source>Dry run: %1 of %2 rows checked</source>
        <translation>Testkörning: %1 av %2 rader kontrollerade</translation>
    </message>
    <message>
        <source>Quitting: the current file is finished and the moves made so far are recorded first.</source>
        <translation>Avslutar: den aktuella filen slutförs och flyttarna hittills registreras först.</translation>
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
        <translation>Analyserar filer</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Klar</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Mapp</translation>
    </message>
    <message>
        <source>Document analysis</source>
        <translation>Dokumentanalys</translation>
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
        <translation>Söker mål</translation>
    </message>
    <message>
        <source>Image analysis</source>
        <translation>Bildanalys</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>In progress</source>
        <translation>Pågår</translation>
    </message>
    <message>
        <source>Pending</source>
        <translation>Väntar</translation>
    </message>
    <message>
        <source>Processed %1/%2  |  In progress: %3  |  Pending: %4</source>
        <translation>Bearbetade %1/%2  |  Pågår: %3  |  Väntar: %4</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Hoppades över</translation>
    </message>
    <message>
        <source>Stage %1: %2</source>
        <translation>Steg %1: %2</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>[STOP] Analysis will stop after the current item is processed.</source>
        <translation>[STOP] Analysen stoppas när det aktuella objektet har bearbetats.</translation>
    </message>
    <message>
        <source>  |  Failed: %1</source>
        <translation>  |  Misslyckade: %1</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Misslyckades</translation>
    </message>
    <message>
        <source>Choosing categories</source>
        <translation>Väljer kategorier</translation>
    </message>
    <message>
        <source>&amp;Stop Analysis</source>
        <translation>&amp;Stoppa analysen</translation>
    </message>
</context>
<context>
    <name>CategorizationService</name>
    <message>
        <source>The model could not process this file: %1</source>
        <translation>Modellen kunde inte behandla den här filen: %1</translation>
    </message>
    <message>
        <source>[REMOTE] Waiting for the server: it is loading its model. Retrying %1 in %2s...</source>
        <translation>[REMOTE] Väntar på servern: den läser in sin modell. Försöker igen med %1 om %2 s...</translation>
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
        <translation>Målmapp</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>Ny mapp</translation>
    </message>
    <message>
        <source>Current Path</source>
        <translation>Aktuell sökväg</translation>
    </message>
    <message>
        <source>Why</source>
        <translation>Varför</translation>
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
        <translation>Kategoriseringssökväg</translation>
    </message>
</context>
<context>
    <name>CustomApiDialog</name>
    <message>
        <source>API key (optional)</source>
        <translation>API-nyckel (valfritt)</translation>
    </message>
    <message>
        <source>Base URL or endpoint</source>
        <translation>Bas-URL eller slutpunkt</translation>
    </message>
    <message>
        <source>Custom OpenAI-compatible API</source>
        <translation>Eget OpenAI-kompatibelt API</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivning</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Visningsnamn</translation>
    </message>
    <message>
        <source>Enter a base URL (for example %1) or a full /chat/completions endpoint.</source>
        <translation>Ange en bas-URL (till exempel %1) eller en fullständig /chat/completions-slutpunkt.</translation>
    </message>
    <message>
        <source>Makes this connection available in the visual model selector. Image contents are sent to the selected server.</source>
        <translation>Gör den här anslutningen tillgänglig i väljaren för visuella modeller. Bildinnehållet skickas till den valda servern.</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Send images to server?</source>
        <translation>Skicka bilder till servern?</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Visa</translation>
    </message>
    <message>
        <source>This server is reached over plain http: the API key is sent unencrypted. Use https for a server on another computer.</source>
        <translation>Den här servern nås via okrypterad http: API-nyckeln skickas okrypterad. Använd https för en server på en annan dator.</translation>
    </message>
    <message>
        <source>Vision-capable model</source>
        <translation>Modell med bildförståelse</translation>
    </message>
    <message>
        <source>When this connection is selected for image analysis, the scanned images will be sent to the configured API server for processing.

Click OK to enable this setting or Cancel to leave it disabled.</source>
        <translation>När den här anslutningen är vald för bildanalys skickas de genomsökta bilderna till den konfigurerade API-servern för bearbetning.

Klicka på OK för att aktivera inställningen eller på Avbryt för att låta den vara avaktiverad.</translation>
    </message>
    <message>
        <source>e.g. %1</source>
        <translation>t.ex. %1</translation>
    </message>
    <message>
        <source>e.g. llama-3.1, gpt-4o-mini</source>
        <translation>t.ex. llama-3.1, gpt-4o-mini</translation>
    </message>
</context>
<context>
    <name>CustomLLMDialog</name>
    <message>
        <source>Browse…</source>
        <translation>Bläddra…</translation>
    </message>
    <message>
        <source>Custom local LLM</source>
        <translation>Egen lokal LLM</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivning</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Visningsnamn</translation>
    </message>
    <message>
        <source>GGUF models (*.gguf);;All files (*.*)</source>
        <translation>GGUF-modeller (*.gguf);;Alla filer (*.*)</translation>
    </message>
    <message>
        <source>MMProj file (.gguf, optional)</source>
        <translation>MMProj-fil (.gguf, valfritt)</translation>
    </message>
    <message>
        <source>Model file (.gguf)</source>
        <translation>Modellfil (.gguf)</translation>
    </message>
    <message>
        <source>Optional, enables this model for image analysis</source>
        <translation>Valfritt, gör att modellen kan användas för bildanalys</translation>
    </message>
    <message>
        <source>Select .gguf MMProj file</source>
        <translation>Välj MMProj-fil (.gguf)</translation>
    </message>
    <message>
        <source>Select .gguf model</source>
        <translation>Välj modell (.gguf)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a GGUF model file: it is missing or does not begin with the GGUF header.</source>
        <translation>”%1” är inte en GGUF-modellfil: den saknas eller börjar inte med GGUF-huvudet.</translation>
    </message>
</context>
<context>
    <name>DialogUtils</name>
    <message>
        <source>Resize the window</source>
        <translation>Ändra fönstrets storlek</translation>
    </message>
</context>
<context>
    <name>DryRunPreviewDialog</name>
    <message>
        <source>Dry run preview</source>
        <translation>Förhandsvisning av testkörning</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Från</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Till</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Moves to</source>
        <translation>Flyttas till</translation>
    </message>
</context>
<context>
    <name>FolderContentsModel</name>
    <message>
        <source>Folder</source>
        <translation>Mapp</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Storlek</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Ändringsdatum</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Enhet</translation>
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
        <translation> (kommer senare)</translation>
    </message>
    <message>
        <source> (plugin)</source>
        <translation> (tillägg)</translation>
    </message>
    <message>
        <source>Archive index</source>
        <translation>Arkivindex</translation>
    </message>
    <message>
        <source>Area:</source>
        <translation>Område:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Bläddra...</translation>
    </message>
    <message>
        <source>Check an existing Johnny.Decimal archive for duplicate IDs, malformed numbers, folders outside ranges, and missing area/category structure.</source>
        <translation>Kontrollera ett befintligt Johnny.Decimal-arkiv efter dubblerade ID:n, felaktiga nummer, mappar utanför intervallen och saknad struktur för områden och kategorier.</translation>
    </message>
    <message>
        <source>Choose a destination folder.</source>
        <translation>Välj en målmapp.</translation>
    </message>
    <message>
        <source>Choose an available folder structure.</source>
        <translation>Välj en tillgänglig mappstruktur.</translation>
    </message>
    <message>
        <source>Choose destination folder</source>
        <translation>Välj målmapp</translation>
    </message>
    <message>
        <source>Choose the language for starter folder names. Translation uses the selected LLM and does not change your category language.</source>
        <translation>Välj språk för namnen på startmapparna. Översättningen använder den valda LLM:en och ändrar inte ditt kategorispråk.</translation>
    </message>
    <message>
        <source>Create Johnny.Decimal folder</source>
        <translation>Skapa Johnny.Decimal-mapp</translation>
    </message>
    <message>
        <source>Create folder structure</source>
        <translation>Skapa mappstruktur</translation>
    </message>
    <message>
        <source>Create folder</source>
        <translation>Skapa mapp</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Skapa</translation>
    </message>
    <message>
        <source>Created %1.</source>
        <translation>%1 skapades.</translation>
    </message>
    <message>
        <source>Destination:</source>
        <translation>Mål:</translation>
    </message>
    <message>
        <source>Enter a folder name.</source>
        <translation>Ange ett mappnamn.</translation>
    </message>
    <message>
        <source>Enter an area name.</source>
        <translation>Ange ett namn på området.</translation>
    </message>
    <message>
        <source>Finishing the current translation request…</source>
        <translation>Slutför den pågående översättningsbegäran…</translation>
    </message>
    <message>
        <source>Folder language:</source>
        <translation>Mapparnas språk:</translation>
    </message>
    <message>
        <source>Folder structure created</source>
        <translation>Mappstrukturen har skapats</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Mapp:</translation>
    </message>
    <message>
        <source>Folders to create:</source>
        <translation>Mappar som skapas:</translation>
    </message>
    <message>
        <source>Johnny.Decimal folder created</source>
        <translation>Johnny.Decimal-mappen har skapats</translation>
    </message>
    <message>
        <source>Next folder</source>
        <translation>Nästa mapp</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>Förhandsvisning:</translation>
    </message>
    <message>
        <source>Proposals</source>
        <translation>Offerter</translation>
    </message>
    <message>
        <source>Ready to create.</source>
        <translation>Klar att skapa.</translation>
    </message>
    <message>
        <source>Refresh index</source>
        <translation>Uppdatera index</translation>
    </message>
    <message>
        <source>Refresh report</source>
        <translation>Uppdatera rapport</translation>
    </message>
    <message>
        <source>Retry translation</source>
        <translation>Försök översätta igen</translation>
    </message>
    <message>
        <source>Starter structure</source>
        <translation>Startstruktur</translation>
    </message>
    <message>
        <source>Translating folder names…</source>
        <translation>Översätter mappnamn…</translation>
    </message>
    <message>
        <source>Validation report</source>
        <translation>Kontrollrapport</translation>
    </message>
    <message>
        <source>View a readable map of Johnny.Decimal areas, categories, and item folders in the selected archive.</source>
        <translation>Visa en lättläst karta över Johnny.Decimal-områden, -kategorier och -postmappar i det valda arkivet.</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Arbete</translation>
    </message>
    <message numerus="yes">
        <source>Created %n folder(s).</source>
        <translation>
            <numerusform>%n mapp skapades.</numerusform>
            <numerusform>%n mappar skapades.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s) already existed.</source>
        <translation>
            <numerusform>%n mapp fanns redan.</numerusform>
            <numerusform>%n mappar fanns redan.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FolderStructurePluginDialog</name>
    <message>
        <source>Verified package</source>
        <translation>Verifierat paket</translation>
    </message>
    <message>
        <source>Verified publisher</source>
        <translation>Verifierad utgivare</translation>
    </message>
    <message>
        <source>Tessary catalog</source>
        <translation>Tessary-katalog</translation>
    </message>
    <message>
        <source>Manage Folder Structure Plugins</source>
        <translation>Hantera tillägg för mappstrukturer</translation>
    </message>
    <message>
        <source>Install signed folder-structure packs for templates and smarter sorting guidance. Tessary verifies each pack before enabling it.</source>
        <translation>Installera signerade mappstrukturpaket för mallar och smartare sorteringshjälp. Tessary kontrollerar varje paket innan det aktiveras.</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Aktiverat</translation>
    </message>
    <message>
        <source>Plugin</source>
        <translation>Tillägg</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Utgivare</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Sök efter uppdateringar</translation>
    </message>
    <message>
        <source>Install from File...</source>
        <translation>Installera från fil...</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installera</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Avinstallera</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Tillgängligt</translation>
    </message>
    <message>
        <source>Signature verified with trusted key %1.</source>
        <translation>Signaturen verifierad med den betrodda nyckeln %1.</translation>
    </message>
    <message>
        <source>Listed in the Tessary plugin catalog.</source>
        <translation>Finns i Tessarys tilläggskatalog.</translation>
    </message>
    <message>
        <source>No verified folder-structure plugins are installed or listed. Check for updates or install a signed plugin package from file.</source>
        <translation>Inga verifierade mappstrukturtillägg är installerade eller listade. Sök efter uppdateringar eller installera ett signerat tilläggspaket från en fil.</translation>
    </message>
    <message>
        <source>Unknown folder-structure plugin.</source>
        <translation>Okänt mappstrukturtillägg.</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Avaktiverat</translation>
    </message>
    <message>
        <source>Available to install</source>
        <translation>Tillgängligt för installation</translation>
    </message>
    <message>
        <source>Verified publisher: %1</source>
        <translation>Verifierad utgivare: %1</translation>
    </message>
    <message>
        <source>Publisher: %1</source>
        <translation>Utgivare: %1</translation>
    </message>
    <message>
        <source>This plugin is listed by the server catalog, but the downloadable package is not available from the catalog yet.</source>
        <translation>Det här tillägget finns i serverns katalog, men paketet går ännu inte att ladda ned därifrån.</translation>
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
        <translation>Uppdatera</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>Sökningen efter uppdateringar misslyckades</translation>
    </message>
    <message>
        <source>Failed to check for folder-structure plugin updates.</source>
        <translation>Det gick inte att söka efter uppdateringar av mappstrukturtillägg.</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Uppdateringen misslyckades</translation>
    </message>
    <message>
        <source>Failed to update folder-structure plugin state.</source>
        <translation>Det gick inte att uppdatera mappstrukturtilläggets tillstånd.</translation>
    </message>
    <message>
        <source>Install Folder Structure Plugin</source>
        <translation>Installera mappstrukturtillägg</translation>
    </message>
    <message>
        <source>Tessary plugins (*.tsryplugin *.zip);;All files (*)</source>
        <translation>Tessary-tillägg (*.tsryplugin *.zip);;Alla filer (*)</translation>
    </message>
    <message>
        <source>Install failed</source>
        <translation>Installationen misslyckades</translation>
    </message>
    <message>
        <source>Failed to install folder-structure plugin.</source>
        <translation>Det gick inte att installera mappstrukturtillägget.</translation>
    </message>
    <message>
        <source>Uninstall failed</source>
        <translation>Avinstallationen misslyckades</translation>
    </message>
    <message>
        <source>Failed to uninstall folder-structure plugin.</source>
        <translation>Det gick inte att avinstallera mappstrukturtillägget.</translation>
    </message>
    <message>
        <source>%1 (update %2 available)</source>
        <translation>%1 (uppdatering %2 tillgänglig)</translation>
    </message>
    <message>
        <source>%1; update to %2 available</source>
        <translation>%1; uppdatering till %2 tillgänglig</translation>
    </message>
    <message>
        <source>Catalog at %1</source>
        <translation>Katalog på %1</translation>
    </message>
    <message>
        <source>Listed in the plugin catalog at %1.</source>
        <translation>Listad i tilläggskatalogen på %1.</translation>
    </message>
</context>
<context>
    <name>FolderStructurePluginInstallFlow</name>
    <message>
        <source>Failed to install folder-structure plugin.</source>
        <translation>Det gick inte att installera mappstrukturtillägget.</translation>
    </message>
    <message>
        <source>Install failed</source>
        <translation>Installationen misslyckades</translation>
    </message>
</context>
<context>
    <name>FolderStructureTemplates</name>
    <message>
        <source>Media type folders</source>
        <translation>Mappar efter medietyp</translation>
    </message>
    <message>
        <source>General-purpose folders for Downloads, grouped by file type and common use.</source>
        <translation>Allmänna mappar för Hämtade filer, grupperade efter filtyp och vanlig användning.</translation>
    </message>
    <message>
        <source>Johnny.Decimal starter</source>
        <translation>Johnny.Decimal-start</translation>
    </message>
    <message>
        <source>Numbered areas and categories for a Johnny.Decimal-like archive.</source>
        <translation>Numrerade områden och kategorier för ett arkiv i Johnny.Decimal-stil.</translation>
    </message>
    <message>
        <source>PARA</source>
        <translation>PARA</translation>
    </message>
    <message>
        <source>Projects, Areas, Resources, and Archives for personal knowledge work.</source>
        <translation>Projekt, områden, resurser och arkiv för personligt kunskapsarbete.</translation>
    </message>
    <message>
        <source>GTD workflow</source>
        <translation>GTD-arbetsflöde</translation>
    </message>
    <message>
        <source>Getting Things Done style folders for inboxes, actions, projects, and reference.</source>
        <translation>Mappar i Getting Things Done-stil för inkorgar, åtgärder, projekt och referensmaterial.</translation>
    </message>
    <message>
        <source>Chronological folders</source>
        <translation>Kronologiska mappar</translation>
    </message>
    <message>
        <source>Date-based folders. Planned for a later version.</source>
        <translation>Mappar efter datum. Planeras till en senare version.</translation>
    </message>
    <message>
        <source>Client, project, deliverable</source>
        <translation>Kund, projekt, leverans</translation>
    </message>
    <message>
        <source>Client and project workspaces. Planned for a later version.</source>
        <translation>Arbetsytor för kunder och projekt. Planeras till en senare version.</translation>
    </message>
    <message>
        <source>Department folders</source>
        <translation>Avdelningsmappar</translation>
    </message>
    <message>
        <source>Business-oriented folders grouped by department or function.</source>
        <translation>Affärsinriktade mappar grupperade efter avdelning eller funktion.</translation>
    </message>
    <message>
        <source>Status lifecycle</source>
        <translation>Statuslivscykel</translation>
    </message>
    <message>
        <source>Workflow folders grouped by review, progress, approval, and archive status.</source>
        <translation>Arbetsflödesmappar grupperade efter gransknings-, förlopps-, godkännande- och arkivstatus.</translation>
    </message>
    <message>
        <source>Knowledge base</source>
        <translation>Kunskapsbas</translation>
    </message>
    <message>
        <source>Zettelkasten-adjacent folders for notes, references, topics, and maps of content.</source>
        <translation>Zettelkasten-liknande mappar för anteckningar, referenser, ämnen och innehållskartor.</translation>
    </message>
    <message>
        <source>Numbered prefix folders</source>
        <translation>Mappar med nummerprefix</translation>
    </message>
    <message>
        <source>Simple numeric prefixes for predictable ordering in any file manager.</source>
        <translation>Enkla numeriska prefix för en förutsägbar ordning i alla filhanterare.</translation>
    </message>
</context>
<context>
    <name>FolderStructureUiText</name>
    <message>
        <source>Create numbered folders, browse the archive index, and check your folder structure. Compatible with Johnny.Decimal.</source>
        <translation>Skapa numrerade mappar, bläddra i arkivindexet och kontrollera din mappstruktur. Kompatibelt med Johnny.Decimal.</translation>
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
        <translation>Målets mappstruktur kunde inte kontrolleras:
%1

%2</translation>
    </message>
    <message>
        <source>The destination contains folders deeper than %1 levels:
%2

Select a more specific destination folder or reorganize this branch.</source>
        <translation>Målet innehåller mappar som ligger djupare än %1 nivåer:
%2

Välj en mer specifik målmapp eller ordna om den här grenen.</translation>
    </message>
</context>
<context>
    <name>FolderViewModel</name>
    <message>
        <source>plain text document</source>
        <translation>vanligt textdokument</translation>
    </message>
    <message>
        <source>PDF document</source>
        <translation>PDF-dokument</translation>
    </message>
    <message>
        <source>PNG image</source>
        <translation>PNG-bild</translation>
    </message>
    <message>
        <source>JPEG image</source>
        <translation>JPEG-bild</translation>
    </message>
    <message>
        <source>GIF image</source>
        <translation>GIF-bild</translation>
    </message>
    <message>
        <source>WebP image</source>
        <translation>WebP-bild</translation>
    </message>
    <message>
        <source>SVG image</source>
        <translation>SVG-bild</translation>
    </message>
    <message>
        <source>TIFF image</source>
        <translation>TIFF-bild</translation>
    </message>
    <message>
        <source>HEIF image</source>
        <translation>HEIF-bild</translation>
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
        <translation>Excel 2007-kalkylblad</translation>
    </message>
    <message>
        <source>PowerPoint 2007 presentation</source>
        <translation>PowerPoint 2007-presentation</translation>
    </message>
    <message>
        <source>Word document</source>
        <translation>Word-dokument</translation>
    </message>
    <message>
        <source>Excel spreadsheet</source>
        <translation>Excel-kalkylblad</translation>
    </message>
    <message>
        <source>ODT document</source>
        <translation>ODT-dokument</translation>
    </message>
    <message>
        <source>ODS spreadsheet</source>
        <translation>ODS-kalkylblad</translation>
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
        <translation>skalskript</translation>
    </message>
    <message>
        <source>MP3 audio</source>
        <translation>MP3-ljud</translation>
    </message>
    <message>
        <source>FLAC audio</source>
        <translation>FLAC-ljud</translation>
    </message>
    <message>
        <source>WAV audio</source>
        <translation>WAV-ljud</translation>
    </message>
    <message>
        <source>MPEG-4 video</source>
        <translation>MPEG-4-video</translation>
    </message>
    <message>
        <source>Matroska video</source>
        <translation>Matroska-video</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>okänd</translation>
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
        <translation>Exportera Markdown-index</translation>
    </message>
    <message>
        <source>Markdown files (*.md)</source>
        <translation>Markdown-filer (*.md)</translation>
    </message>
    <message>
        <source>Search ID or name</source>
        <translation>Sök ID eller namn</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Öppna mapp</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Mapp</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Unrecognized folder</source>
        <translation>Okänd mapp</translation>
    </message>
    <message>
        <source>Areas: %1 | Categories: %2 | Items: %3</source>
        <translation>Områden: %1 | Kategorier: %2 | Poster: %3</translation>
    </message>
    <message>
        <source>Scan limit reached; the index may be incomplete.</source>
        <translation>Sökgränsen nåddes; indexet kan vara ofullständigt.</translation>
    </message>
    <message>
        <source>No matching folders.</source>
        <translation>Inga matchande mappar.</translation>
    </message>
    <message>
        <source>Choose an existing archive folder.</source>
        <translation>Välj en befintlig arkivmapp.</translation>
    </message>
    <message>
        <source>Folder is unavailable or outside the archive. Refresh the index.</source>
        <translation>Mappen är inte tillgänglig eller ligger utanför arkivet. Uppdatera indexet.</translation>
    </message>
    <message>
        <source>Could not open the selected folder.</source>
        <translation>Den valda mappen kunde inte öppnas.</translation>
    </message>
    <message>
        <source>Index exported.</source>
        <translation>Indexet har exporterats.</translation>
    </message>
    <message>
        <source>Could not save the index: %1</source>
        <translation>Indexet kunde inte sparas: %1</translation>
    </message>
    <message>
        <source>Missing item ID</source>
        <translation>Post-ID saknas</translation>
    </message>
    <message>
        <source>Malformed item ID</source>
        <translation>Felaktigt post-ID</translation>
    </message>
    <message>
        <source>Item in wrong category</source>
        <translation>Post i fel kategori</translation>
    </message>
    <message>
        <source>Duplicate item ID</source>
        <translation>Dubblerat post-ID</translation>
    </message>
</context>
<context>
    <name>JohnnyDecimalValidator</name>
    <message>
        <source>Item folders checked: %1</source>
        <translation>Kontrollerade postmappar: %1</translation>
    </message>
    <message>
        <source>Use a folder name such as 21.03 Project name.</source>
        <translation>Använd ett mappnamn som 21.03 Projektnamn.</translation>
    </message>
    <message>
        <source>Missing item ID</source>
        <translation>Post-ID saknas</translation>
    </message>
    <message>
        <source>This direct child of a category has no item ID.</source>
        <translation>Den här direkta undermappen till en kategori har inget post-ID.</translation>
    </message>
    <message>
        <source>Malformed item ID</source>
        <translation>Felaktigt post-ID</translation>
    </message>
    <message>
        <source>Expected two digits, a dot, two digits, a space, and a title.</source>
        <translation>Förväntat: två siffror, en punkt, två siffror, ett blanksteg och en titel.</translation>
    </message>
    <message>
        <source>Item in wrong category</source>
        <translation>Post i fel kategori</translation>
    </message>
    <message>
        <source>The item ID prefix differs from its parent category.</source>
        <translation>Prefixet i post-ID:t skiljer sig från den överordnade kategorin.</translation>
    </message>
    <message>
        <source>Move the item to its matching category or correct its ID.</source>
        <translation>Flytta posten till rätt kategori eller rätta dess ID.</translation>
    </message>
    <message>
        <source>Duplicate item ID</source>
        <translation>Dubblerat post-ID</translation>
    </message>
    <message>
        <source>This item ID appears in more than one folder in this archive.</source>
        <translation>Detta post-ID förekommer i mer än en mapp i det här arkivet.</translation>
    </message>
    <message>
        <source>Assign a unique ID to each item folder.</source>
        <translation>Ge varje postmapp ett unikt ID.</translation>
    </message>
</context>
<context>
    <name>LLMSelectionDialog</name>
    <message>
        <source>Recommended</source>
        <translation>Rekommenderas</translation>
    </message>
    <message>
        <source>Download required.</source>
        <translation>Nedladdning krävs.</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>Laddar ned…</translation>
    </message>
    <message>
        <source>Download cancelled.</source>
        <translation>Nedladdningen avbröts.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Ladda ned</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>See details</source>
        <translation>Visa detaljer</translation>
    </message>
    <message>
        <source>Hide details</source>
        <translation>Dölj detaljer</translation>
    </message>
    <message>
        <source>Unsupported LLM selection.</source>
        <translation>LLM-valet stöds inte.</translation>
    </message>
    <message>
        <source>Missing download URL environment variable (%1).</source>
        <translation>Miljövariabeln för nedladdnings-URL saknas (%1).</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>File type</source>
        <translation>Filtyp</translation>
    </message>
    <message>
        <source>GGUF text model</source>
        <translation>GGUF-textmodell</translation>
    </message>
    <message>
        <source>Runtime</source>
        <translation>Körtid</translation>
    </message>
    <message>
        <source>Model ID</source>
        <translation>Modell-ID</translation>
    </message>
    <message>
        <source>Remote URL: unknown</source>
        <translation>Fjärr-URL: okänd</translation>
    </message>
    <message>
        <source>Local path: unavailable</source>
        <translation>Lokal sökväg: inte tillgänglig</translation>
    </message>
    <message>
        <source>File size: unknown</source>
        <translation>Filstorlek: okänd</translation>
    </message>
    <message>
        <source>Remote URL</source>
        <translation>Fjärr-URL</translation>
    </message>
    <message>
        <source>Local path</source>
        <translation>Lokal sökväg</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Filstorlek</translation>
    </message>
    <message>
        <source>Resume download</source>
        <translation>Återuppta nedladdningen</translation>
    </message>
    <message>
        <source>Partial download detected. You can resume.</source>
        <translation>En delvis nedladdning hittades. Du kan återuppta den.</translation>
    </message>
    <message>
        <source>Downloaded file is invalid or incomplete. Delete it and download again.</source>
        <translation>Den nedladdade filen är ogiltig eller ofullständig. Ta bort den och ladda ned den igen.</translation>
    </message>
    <message>
        <source>Model ready.</source>
        <translation>Modellen är klar.</translation>
    </message>
    <message>
        <source>Download complete.</source>
        <translation>Nedladdningen är klar.</translation>
    </message>
    <message>
        <source>Download error: %1</source>
        <translation>Nedladdningsfel: %1</translation>
    </message>
    <message>
        <source>Delete downloaded model?</source>
        <translation>Ta bort den nedladdade modellen?</translation>
    </message>
    <message>
        <source>Delete the downloaded model %1?</source>
        <translation>Ta bort den nedladdade modellen %1?</translation>
    </message>
    <message>
        <source>Failed to delete downloaded model.</source>
        <translation>Det gick inte att ta bort den nedladdade modellen.</translation>
    </message>
    <message>
        <source>Deleted downloaded model.</source>
        <translation>Den nedladdade modellen har tagits bort.</translation>
    </message>
    <message>
        <source>No downloaded model found to delete.</source>
        <translation>Ingen nedladdad modell hittades att ta bort.</translation>
    </message>
    <message>
        <source>GGUF vision projector</source>
        <translation>GGUF-bildprojektor</translation>
    </message>
    <message>
        <source>Missing download URL environment variable.</source>
        <translation>Miljövariabeln för nedladdnings-URL saknas.</translation>
    </message>
    <message>
        <source>This file is also the chosen text model; it will no longer be available.</source>
        <translation>Den här filen är också den valda textmodellen; den är sedan inte längre tillgänglig.</translation>
    </message>
    <message>
        <source>API connections</source>
        <translation>API-anslutningar</translation>
    </message>
    <message>
        <source>Add…</source>
        <translation>Lägg till…</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Bläddra…</translation>
    </message>
    <message>
        <source>ChatGPT (OpenAI API key)</source>
        <translation>ChatGPT (API-nyckel för OpenAI)</translation>
    </message>
    <message>
        <source>ChatGPT will use your API key and model.</source>
        <translation>ChatGPT använder din API-nyckel och modell.</translation>
    </message>
    <message>
        <source>Choose LLM Mode</source>
        <translation>Välj LLM-läge</translation>
    </message>
    <message>
        <source>Choose a downloaded visual model or a vision-capable API connection. Enable vision support when adding or editing a custom API connection.</source>
        <translation>Välj en nedladdad visuell modell eller en API-anslutning med bildförståelse. Aktivera bildstöd när du lägger till eller redigerar en egen API-anslutning.</translation>
    </message>
    <message>
        <source>Choose or add a custom API endpoint.</source>
        <translation>Välj eller lägg till en egen API-slutpunkt.</translation>
    </message>
    <message>
        <source>Choose or add a custom model.</source>
        <translation>Välj eller lägg till en egen modell.</translation>
    </message>
    <message>
        <source>Choose where downloaded local LLM files are stored. Leave empty to use the platform default.</source>
        <translation>Välj var nedladdade lokala LLM-filer lagras. Lämna tomt för att använda plattformens standard.</translation>
    </message>
    <message>
        <source>Connection: %1</source>
        <translation>Anslutning: %1</translation>
    </message>
    <message>
        <source>Custom API selected.</source>
        <translation>Eget API valt.</translation>
    </message>
    <message>
        <source>Custom OpenAI-compatible API (advanced)</source>
        <translation>Eget OpenAI-kompatibelt API (avancerat)</translation>
    </message>
    <message>
        <source>Custom local LLM (gguf)</source>
        <translation>Egen lokal LLM (gguf)</translation>
    </message>
    <message>
        <source>Custom model selected.</source>
        <translation>Egen modell vald.</translation>
    </message>
    <message>
        <source>Custom: %1</source>
        <translation>Egen: %1</translation>
    </message>
    <message>
        <source>Default: %1</source>
        <translation>Standard: %1</translation>
    </message>
    <message>
        <source>Delete custom API</source>
        <translation>Ta bort eget API</translation>
    </message>
    <message>
        <source>Delete custom model</source>
        <translation>Ta bort egen modell</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Nedladdningar</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Redigera…</translation>
    </message>
    <message>
        <source>Enter your Gemini API key and model to continue.</source>
        <translation>Ange din API-nyckel och modell för Gemini för att fortsätta.</translation>
    </message>
    <message>
        <source>Enter your OpenAI API key and model to continue.</source>
        <translation>Ange din API-nyckel och modell för OpenAI för att fortsätta.</translation>
    </message>
    <message>
        <source>Gemini (Google AI Studio API key)</source>
        <translation>Gemini (API-nyckel från Google AI Studio)</translation>
    </message>
    <message>
        <source>Gemini API key</source>
        <translation>API-nyckel för Gemini</translation>
    </message>
    <message>
        <source>Gemini will use your API key and model.</source>
        <translation>Gemini använder din API-nyckel och modell.</translation>
    </message>
    <message>
        <source>Get a Gemini API key</source>
        <translation>Skaffa en API-nyckel för Gemini</translation>
    </message>
    <message>
        <source>Get an OpenAI API key</source>
        <translation>Skaffa en API-nyckel för OpenAI</translation>
    </message>
    <message>
        <source>Image analysis models</source>
        <translation>Modeller för bildanalys</translation>
    </message>
    <message>
        <source>Legacy model kept for existing downloads.</source>
        <translation>Äldre modell som behålls för befintliga nedladdningar.</translation>
    </message>
    <message>
        <source>Local LLMs</source>
        <translation>Lokala LLM:er</translation>
    </message>
    <message>
        <source>Local backends are not installed.</source>
        <translation>Inga lokala backends är installerade.</translation>
    </message>
    <message>
        <source>Model storage</source>
        <translation>Modellagring</translation>
    </message>
    <message>
        <source>OpenAI API key</source>
        <translation>API-nyckel för OpenAI</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Leverantör</translation>
    </message>
    <message>
        <source>Remove &apos;%1&apos; from your custom API list? This does not affect the server.</source>
        <translation>Ta bort &apos;%1&apos; från din lista över egna API:er? Servern påverkas inte.</translation>
    </message>
    <message>
        <source>Remove &apos;%1&apos; from your custom LLMs? This does not delete the file on disk.</source>
        <translation>Ta bort &apos;%1&apos; från dina egna LLM:er? Filen på disken raderas inte.</translation>
    </message>
    <message>
        <source>Select LLM Mode</source>
        <translation>Välj LLM-läge</translation>
    </message>
    <message>
        <source>Select model storage folder</source>
        <translation>Välj mapp för modellagring</translation>
    </message>
    <message>
        <source>Set up local backends...</source>
        <translation>Konfigurera lokala backends...</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Visa</translation>
    </message>
    <message>
        <source>Use Google&apos;s Gemini models with your AI Studio API key (internet required).</source>
        <translation>Använd Googles Gemini-modeller med din API-nyckel från AI Studio (kräver internet).</translation>
    </message>
    <message>
        <source>Use OpenAI-compatible endpoints such as LM Studio or Ollama (local or remote).</source>
        <translation>Använd OpenAI-kompatibla slutpunkter som LM Studio eller Ollama (lokalt eller på distans).</translation>
    </message>
    <message>
        <source>Use a local GGUF model from your computer.</source>
        <translation>Använd en lokal GGUF-modell från din dator.</translation>
    </message>
    <message>
        <source>Use default</source>
        <translation>Använd standard</translation>
    </message>
    <message>
        <source>Use your own OpenAI API key to access ChatGPT models (internet required).</source>
        <translation>Använd din egen API-nyckel för OpenAI för att komma åt ChatGPT-modeller (kräver internet).</translation>
    </message>
    <message>
        <source>Visual model</source>
        <translation>Visuell modell</translation>
    </message>
    <message>
        <source>Your key is stored locally in the config file for this device.</source>
        <translation>Din nyckel lagras lokalt i konfigurationsfilen på den här enheten.</translation>
    </message>
    <message>
        <source>e.g. gemini-2.5-flash-lite, gemini-2.5-flash, gemini-2.5-pro</source>
        <translation>t.ex. gemini-2.5-flash-lite, gemini-2.5-flash, gemini-2.5-pro</translation>
    </message>
    <message>
        <source>e.g. gpt-4o-mini, gpt-4.1, o3-mini</source>
        <translation>t.ex. gpt-4o-mini, gpt-4.1, o3-mini</translation>
    </message>
    <message>
        <source>Waiting for the server: nothing received for %1 s.</source>
        <translation>Väntar på servern: inget mottaget på %1 s.</translation>
    </message>
    <message>
        <source>Alternative 7B local model with strong instruction following. Best with GPU acceleration.</source>
        <translation>Alternativ lokal 7B-modell som följer instruktioner väl. Fungerar bäst med GPU-acceleration.</translation>
    </message>
    <message>
        <source>Balanced local model for categorization with lower hardware requirements than 7B models.
Supports many languages for categorization.</source>
        <translation>Balanserad lokal modell för kategorisering med lägre maskinvarukrav än 7B-modeller.
Stöder många språk för kategorisering.</translation>
    </message>
    <message>
        <source>High precision local model for categorization. Best suited for sorting into existing folder structures.
Supports many languages for categorization.</source>
        <translation>Mycket träffsäker lokal modell för kategorisering. Passar bäst för sortering i befintliga mappstrukturer.
Stöder många språk för kategorisering.</translation>
    </message>
    <message>
        <source>Larger local model. Slower on CPU, but performs much better with GPU acceleration.</source>
        <translation>Större lokal modell. Långsammare på CPU men presterar mycket bättre med GPU-acceleration.</translation>
    </message>
    <message>
        <source>Supports: %1.</source>
        <translation>Stöder: %1.</translation>
    </message>
    <message>
        <source>Download error: the download server %1 did not answer in time. Check the network connection and try again.</source>
        <translation>Nedladdningsfel: nedladdningsservern %1 svarade inte i tid. Kontrollera nätverksanslutningen och försök igen.</translation>
    </message>
    <message>
        <source>Download error: the download server %1 answered with an error (HTTP %2). Try again later.</source>
        <translation>Nedladdningsfel: nedladdningsservern %1 svarade med ett fel (HTTP %2). Försök igen senare.</translation>
    </message>
    <message>
        <source>Download error: no space is left in %1. Free some space there and try again.</source>
        <translation>Nedladdningsfel: det finns inget utrymme kvar i %1. Frigör lite utrymme där och försök igen.</translation>
    </message>
    <message>
        <source>Download error: the download server %1 announced %2 for this file but sent %3, so its size is wrong. Try again later or use another download source.</source>
        <translation>Nedladdningsfel: nedladdningsservern %1 angav %2 för den här filen men skickade %3, så storleken är fel. Försök igen senare eller använd en annan nedladdningskälla.</translation>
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
        <translation>Välj mapp</translation>
    </message>
    <message>
        <source>Select Destination Directory</source>
        <translation>Välj målmapp</translation>
    </message>
    <message>
        <source>Cancelling analysis…</source>
        <translation>Avbryter analysen…</translation>
    </message>
    <message>
        <source>Analyzing…</source>
        <translation>Analyserar…</translation>
    </message>
    <message>
        <source>Stop analyzing</source>
        <translation>Stoppa analysen</translation>
    </message>
    <message>
        <source>Analyze folder</source>
        <translation>Analysera mapp</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Klar</translation>
    </message>
    <message>
        <source>Loaded folder %1</source>
        <translation>Mappen %1 har lästs in</translation>
    </message>
    <message>
        <source>Download required</source>
        <translation>Nedladdning krävs</translation>
    </message>
    <message>
        <source>Image analysis requires visual LLM files. Download them now?</source>
        <translation>Bildanalys kräver filerna för en visuell LLM. Ladda ned dem nu?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Switch local AI to CPU?</source>
        <translation>Byta lokal AI till processorn (CPU)?</translation>
    </message>
    <message>
        <source>The local model encountered a GPU error or ran out of memory.</source>
        <translation>Den lokala modellen fick ett GPU-fel eller fick slut på minne.</translation>
    </message>
    <message>
        <source>Retry on CPU instead? Cancel will stop this analysis.</source>
        <translation>Försöka igen på CPU i stället? Avbryt stoppar den här analysen.</translation>
    </message>
    <message>
        <source>[WARN] GPU fallback to CPU declined. Cancelling analysis.</source>
        <translation>[WARN] Byte från GPU till CPU avböjdes. Analysen avbryts.</translation>
    </message>
    <message>
        <source>Switch image analysis to CPU?</source>
        <translation>Byta bildanalys till processorn (CPU)?</translation>
    </message>
    <message>
        <source>Image analysis failed to start with the GPU backend.</source>
        <translation>Bildanalysen kunde inte starta med GPU-backenden.</translation>
    </message>
    <message>
        <source>Continue without visual analysis?</source>
        <translation>Fortsätta utan bildanalys?</translation>
    </message>
    <message>
        <source>Image analysis is unavailable.</source>
        <translation>Bildanalys är inte tillgänglig.</translation>
    </message>
    <message>
        <source>Continue this analysis using filenames only? Cancel will stop this analysis.</source>
        <translation>Fortsätta den här analysen med endast filnamn? Avbryt stoppar den här analysen.</translation>
    </message>
    <message>
        <source>[WARN] Continue without visual analysis declined. Cancelling analysis.</source>
        <translation>[WARN] Att fortsätta utan bildanalys avböjdes. Analysen avbryts.</translation>
    </message>
    <message>
        <source>[WARN] Available GPU memory is too low for GPU acceleration. Continuing on CPU (slower).</source>
        <translation>[WARN] Det tillgängliga GPU-minnet räcker inte för GPU-acceleration. Fortsätter på CPU (långsammare).</translation>
    </message>
    <message>
        <source>[WARN] GPU acceleration failed to initialize. Continuing on CPU (slower).</source>
        <translation>[WARN] GPU-accelerationen kunde inte initieras. Fortsätter på CPU (långsammare).</translation>
    </message>
    <message>
        <source>Analysis cancelled</source>
        <translation>Analysen avbröts</translation>
    </message>
    <message>
        <source>Destination selected: %1</source>
        <translation>Mål valt: %1</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Mapp</translation>
    </message>
    <message>
        <source>Failed to reset cached categorization for this folder.</source>
        <translation>Den sparade kategoriseringen för den här mappen kunde inte återställas.</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fil</translation>
    </message>
    <message>
        <source>Folder structure created: %1 new, %2 already existed.</source>
        <translation>Mappstrukturen har skapats: %1 nya, %2 fanns redan.</translation>
    </message>
    <message>
        <source>Keep existing</source>
        <translation>Behåll befintlig</translation>
    </message>
    <message>
        <source>More consistent</source>
        <translation>Mer enhetlig</translation>
    </message>
    <message>
        <source>More refined</source>
        <translation>Mer förfinad</translation>
    </message>
    <message>
        <source>Recategorize folder?</source>
        <translation>Kategorisera om mappen?</translation>
    </message>
    <message>
        <source>Recategorize</source>
        <translation>Kategorisera om</translation>
    </message>
    <message>
        <source>This folder was categorized using the %1 mode. Do you want to recategorize it now using the %2 mode?</source>
        <translation>Den här mappen kategoriserades i läget %1. Vill du kategorisera om den nu i läget %2?</translation>
    </message>
    <message>
        <source>[ARCHIVE] Already categorized highlights:</source>
        <translation>[ARCHIVE] Höjdpunkter bland redan kategoriserade objekt:</translation>
    </message>
    <message>
        <source>[DONE] No files to categorize.</source>
        <translation>[DONE] Inga filer att kategorisera.</translation>
    </message>
    <message>
        <source>[QUEUE] Items waiting for categorization:</source>
        <translation>[QUEUE] Objekt som väntar på kategorisering:</translation>
    </message>
    <message>
        <source>[WARN] %1 will be re-categorized: %2</source>
        <translation>[WARN] %1 kategoriseras om: %2</translation>
    </message>
    <message>
        <source>Test mode</source>
        <translation>Testläge</translation>
    </message>
    <message>
        <source>An analysis is already running. Stop it before starting a test preset.</source>
        <translation>En analys pågår redan. Stoppa den innan du startar en testförinställning.</translation>
    </message>
    <message>
        <source>Run large whitelist LLM test?</source>
        <translation>Köra LLM-test med stor vitlista?</translation>
    </message>
    <message>
        <source>This will configure a temporary large whitelist, create sample files, and run the normal analysis flow with the currently selected real LLM.</source>
        <translation>Detta ställer tillfälligt in en stor vitlista, skapar exempelfiler och kör det vanliga analysflödet med den riktiga LLM som är vald just nu.</translation>
    </message>
    <message>
        <source>Previous cached results for this sample folder will be cleared so the LLM is called again.

The sample folder is:
%1

Expected broad categories:
%2</source>
        <translation>Tidigare sparade resultat för den här exempelmappen rensas så att LLM:en anropas igen.

Exempelmappen är:
%1

Förväntade huvudkategorier:
%2</translation>
    </message>
    <message>
        <source>Run test</source>
        <translation>Kör test</translation>
    </message>
    <message>
        <source>Could not clear previous cached results for the large whitelist test preset.</source>
        <translation>De tidigare sparade resultaten för testförinställningen med stor vitlista kunde inte rensas.</translation>
    </message>
    <message>
        <source>Running large whitelist LLM test…</source>
        <translation>Kör LLM-test med stor vitlista…</translation>
    </message>
    <message>
        <source>Current whitelists will be re-imported afterwards so selected whitelists still work.</source>
        <translation>Aktuella vitlistor importeras på nytt efteråt så att valda vitlistor fortsätter att fungera.</translation>
    </message>
    <message>
        <source>Failed to clear the categorization cache.</source>
        <translation>Det gick inte att rensa kategoriseringscachen.</translation>
    </message>
    <message>
        <source>Failed to reset learned behavior: %1</source>
        <translation>Det gick inte att återställa inlärt beteende: %1</translation>
    </message>
    <message>
        <source>Learned behavior reset. Current whitelists remain configured.</source>
        <translation>Inlärt beteende har återställts. Aktuella vitlistor är fortfarande konfigurerade.</translation>
    </message>
    <message>
        <source>Reset learned behavior?</source>
        <translation>Återställa inlärt beteende?</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>This removes category examples learned from your approved reviews. It does not clear ordinary caches or touch your files.</source>
        <translation>Detta tar bort kategoriexempel som har lärts in från dina godkända granskningar. Vanliga cacheminnen rensas inte och dina filer påverkas inte.</translation>
    </message>
    <message>
        <source>This will attempt to move files back to their original locations based on the last run.

Plan file: %1</source>
        <translation>Detta försöker flytta tillbaka filerna till deras ursprungliga platser utifrån den senaste körningen.

Planfil: %1</translation>
    </message>
    <message>
        <source>Undo complete</source>
        <translation>Ångring klar</translation>
    </message>
    <message>
        <source>Undo last run</source>
        <translation>Ångra senaste körningen</translation>
    </message>
    <message>
        <source>Checking destination folder depth...</source>
        <translation>Kontrollerar målmappens djup...</translation>
    </message>
    <message>
        <source>Install or Repair Windows Explorer Extension...</source>
        <translation>Installera eller reparera Windows Explorer-tillägget...</translation>
    </message>
    <message>
        <source>Install Windows Explorer Extension...</source>
        <translation>Installera Windows Explorer-tillägget...</translation>
    </message>
    <message>
        <source>Windows Explorer Extension</source>
        <translation>Windows Explorer-tillägg</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Inställningar...</translation>
    </message>
    <message>
        <source>Activity Window</source>
        <translation>Aktivitetsfönster</translation>
    </message>
    <message>
        <source>E&amp;xtensions</source>
        <translation>Ut&amp;ökningar</translation>
    </message>
    <message>
        <source>Could not open the Windows Explorer Extension download page.</source>
        <translation>Det gick inte att öppna nedladdningssidan för Windows Explorer-tillägget.</translation>
    </message>
    <message>
        <source>Could not open the Windows Explorer Extension settings.</source>
        <translation>Det gick inte att öppna inställningarna för Windows Explorer-tillägget.</translation>
    </message>
    <message>
        <source>Could not open the Windows Explorer Extension activity window.</source>
        <translation>Det gick inte att öppna aktivitetsfönstret för Windows Explorer-tillägget.</translation>
    </message>
    <message>
        <source>File Explorer</source>
        <translation>Filutforskare</translation>
    </message>
    <message>
        <source>Folder selected: %1</source>
        <translation>Vald mapp: %1</translation>
    </message>
    <message>
        <source>Install Compatibility Support</source>
        <translation>Installera kompatibilitetsstöd</translation>
    </message>
    <message>
        <source>Detected a %1 folder.</source>
        <translation>En %1-mapp upptäcktes.</translation>
    </message>
    <message>
        <source>Install the &quot;%1&quot; plugin mode now to enable provider-specific compatibility mode for this folder.</source>
        <translation>Installera tilläggsläget ”%1” nu för att aktivera leverantörsspecifikt kompatibilitetsläge för den här mappen.</translation>
    </message>
    <message>
        <source>Detection source: %1</source>
        <translation>Upptäcktskälla: %1</translation>
    </message>
    <message>
        <source>Install the %1 plugin mode</source>
        <translation>Installera tilläggsläget %1</translation>
    </message>
    <message>
        <source>Compatibility Support Installed</source>
        <translation>Kompatibilitetsstöd installerat</translation>
    </message>
    <message>
        <source>Installed &quot;%1&quot;. The app will now switch to compatibility mode for detected cloud folders.</source>
        <translation>”%1” har installerats. Appen växlar nu till kompatibilitetsläge för upptäckta molnmappar.</translation>
    </message>
    <message>
        <source>Install failed</source>
        <translation>Installationen misslyckades</translation>
    </message>
    <message>
        <source>Failed to install compatibility support.</source>
        <translation>Det gick inte att installera kompatibilitetsstödet.</translation>
    </message>
    <message>
        <source>Native Plugin Support Unavailable</source>
        <translation>Inbyggt tilläggsstöd är inte tillgängligt</translation>
    </message>
    <message>
        <source>A %1 folder has been detected, but the &quot;%2&quot; plugin mode is not available on this build. The app will continue in local filesystem mode.</source>
        <translation>En %1-mapp har upptäckts, men tilläggsläget ”%2” är inte tillgängligt i den här versionen. Appen fortsätter i läget för lokalt filsystem.</translation>
    </message>
    <message>
        <source>A %1 folder has been detected. Sorting on it is not currently supported in native mode via a plugin. The app will continue in local filesystem mode.</source>
        <translation>En %1-mapp har upptäckts. Sortering i den stöds för närvarande inte i inbyggt läge via ett tillägg. Appen fortsätter i läget för lokalt filsystem.</translation>
    </message>
    <message>
        <source>Detected a supported cloud folder. The app switched to %1 compatibility mode.</source>
        <translation>En molnmapp som stöds upptäcktes. Appen har växlat till kompatibilitetsläget %1.</translation>
    </message>
    <message>
        <source>Detected a supported cloud folder using %1. The app switched to %2 compatibility mode.</source>
        <translation>En molnmapp som stöds upptäcktes via %1. Appen har växlat till kompatibilitetsläget %2.</translation>
    </message>
    <message>
        <source>Compatibility Mode Active</source>
        <translation>Kompatibilitetsläge aktivt</translation>
    </message>
    <message>
        <source>Loaded backend: Custom API</source>
        <translation>Inläst backend: Eget API</translation>
    </message>
    <message>
        <source>Loaded backend: Gemini API</source>
        <translation>Inläst backend: Gemini-API</translation>
    </message>
    <message>
        <source>Loaded backend: OpenAI API</source>
        <translation>Inläst backend: OpenAI-API</translation>
    </message>
    <message>
        <source>Loaded backend: Remote API</source>
        <translation>Inläst backend: Fjärr-API</translation>
    </message>
    <message>
        <source>Checking local backend...</source>
        <translation>Kontrollerar lokal backend...</translation>
    </message>
    <message>
        <source>Loaded GPU backend: %1 with %2</source>
        <translation>Inläst GPU-backend: %1 med %2</translation>
    </message>
    <message>
        <source>Plugin used: %1</source>
        <translation>Använt tillägg: %1</translation>
    </message>
    <message>
        <source>Folder-structure guidance is active for the destination folder.</source>
        <translation>Vägledning för mappstruktur är aktiv för målmappen.</translation>
    </message>
    <message>
        <source>destination folder</source>
        <translation>målmappen</translation>
    </message>
    <message>
        <source>%1: disabled</source>
        <translation>%1: inaktiverat</translation>
    </message>
    <message>
        <source>%1: available</source>
        <translation>%1: tillgängligt</translation>
    </message>
    <message>
        <source>This folder looks like a Johnny.Decimal archive.</source>
        <translation>Den här mappen ser ut som ett Johnny.Decimal-arkiv.</translation>
    </message>
    <message>
        <source>The %1 looks like a Johnny.Decimal archive.</source>
        <translation>Det ser ut som att %1 är ett Johnny.Decimal-arkiv.</translation>
    </message>
    <message>
        <source>%1 is installed but disabled. Enable it to load its folder guidance.</source>
        <translation>%1 är installerat men inaktiverat. Aktivera det för att läsa in dess mappvägledning.</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktivera</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorera</translation>
    </message>
    <message>
        <source>Do not suggest</source>
        <translation>Föreslå inte igen</translation>
    </message>
    <message>
        <source>%1 can add dedicated starter folders and routing guidance.</source>
        <translation>%1 kan lägga till särskilda startmappar och vägledning för sortering.</translation>
    </message>
    <message>
        <source>Install %1</source>
        <translation>Installera %1</translation>
    </message>
    <message>
        <source>Read More</source>
        <translation>Läs mer</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Senare</translation>
    </message>
    <message>
        <source>Not interested</source>
        <translation>Inte intresserad</translation>
    </message>
    <message>
        <source>Plugin installed</source>
        <translation>Tillägget har installerats</translation>
    </message>
    <message>
        <source>%1 is installed. Run the analysis again to use the new folder guidance.</source>
        <translation>%1 är installerat. Kör analysen igen för att använda den nya mappvägledningen.</translation>
    </message>
    <message>
        <source>Plugin package unavailable</source>
        <translation>Tilläggspaketet är inte tillgängligt</translation>
    </message>
    <message>
        <source>The %1 plugin package is not available from the plugin catalog yet.</source>
        <translation>Tilläggspaketet %1 finns ännu inte i tilläggskatalogen.</translation>
    </message>
    <message>
        <source>Open the plugin page instead?</source>
        <translation>Öppna tilläggssidan i stället?</translation>
    </message>
    <message>
        <source>Open Plugin Page</source>
        <translation>Öppna tilläggssidan</translation>
    </message>
    <message>
        <source>Plugin enabled</source>
        <translation>Tillägget har aktiverats</translation>
    </message>
    <message>
        <source>%1 is enabled. Run the analysis again to use the folder guidance.</source>
        <translation>%1 är aktiverat. Kör analysen igen för att använda mappvägledningen.</translation>
    </message>
    <message>
        <source>Enable failed</source>
        <translation>Aktiveringen misslyckades</translation>
    </message>
    <message>
        <source>Failed to enable %1.</source>
        <translation>Det gick inte att aktivera %1.</translation>
    </message>
    <message>
        <source>Recommended model for existing folders</source>
        <translation>Rekommenderad modell för befintliga mappar</translation>
    </message>
    <message>
        <source>Not all LLMs handle existing folder structures equally well. We recommend Qwen3.5 4B for the best results when choosing destination folders.

Gemma 1.1 7B and LLMs accessed through an API are also suitable options.

You can continue with your current model or change it in Select LLM.</source>
        <translation>Alla LLM:er hanterar inte befintliga mappstrukturer lika bra. Vi rekommenderar Qwen3.5 4B för bästa resultat när målmappar väljs.

Gemma 1.1 7B och LLM:er som används via ett API är också lämpliga alternativ.

Du kan fortsätta med din nuvarande modell eller byta den under ”Välj LLM”.</translation>
    </message>
    <message>
        <source>The analysis cannot start because its lock file could not be created.</source>
        <translation>Analysen kan inte starta eftersom dess låsfil inte kunde skapas.</translation>
    </message>
    <message>
        <source>%1 more not restored: see the details.</source>
        <translation>%1 till återställdes inte: se detaljerna.</translation>
    </message>
    <message>
        <source>an undo</source>
        <translation>ångring</translation>
    </message>
    <message>
        <source>an analysis</source>
        <translation>analys</translation>
    </message>
    <message>
        <source>the compatibility check</source>
        <translation>kompatibilitetstest</translation>
    </message>
    <message>
        <source>a folder structure translation</source>
        <translation>översättning av mappstruktur</translation>
    </message>
    <message>
        <source>a job without a window</source>
        <translation>jobb utan fönster</translation>
    </message>
    <message>
        <source>held by %1, process %2</source>
        <translation>upptaget av: %1, process %2</translation>
    </message>
    <message>
        <source>held by %1</source>
        <translation>upptaget av: %1</translation>
    </message>
    <message>
        <source>Categorization cache unavailable: %1</source>
        <translation>Kategoriseringscachen är inte tillgänglig: %1</translation>
    </message>
    <message>
        <source>Categorization cache unavailable</source>
        <translation>Kategoriseringscachen är inte tillgänglig</translation>
    </message>
    <message>
        <source>The categorization cache %1 cannot be used: %2

No analysis starts without it, so that no answer of the model is lost. Check the file and its folder (or move it away, and a new cache is made), then restart.</source>
        <translation>Kategoriseringscachen %1 kan inte användas: %2

Ingen analys startar utan den, så att inget svar från modellen går förlorat. Kontrollera filen och dess mapp (eller flytta undan den, så skapas en ny cache) och starta sedan om.</translation>
    </message>
    <message>
        <source>The whitelist file %1 could not be read. It is left as it was, with a copy at %2; the built-in whitelists are used until you save a change to them.</source>
        <translation>Vitlistefilen %1 kunde inte läsas. Den lämnas som den var, med en kopia i %2; de inbyggda vitlistorna används tills du sparar en ändring i dem.</translation>
    </message>
    <message>
        <source>Loaded backend: CPU</source>
        <translation>Inläst backend: CPU</translation>
    </message>
    <message>
        <source>Loaded backend: CPU with %1</source>
        <translation>Inläst backend: CPU med %1</translation>
    </message>
    <message>
        <source>Folder contents</source>
        <translation>Mappinnehåll</translation>
    </message>
    <message>
        <source>Analysis results</source>
        <translation>Analysresultat</translation>
    </message>
    <message numerus="yes">
        <source>Restored %n file(s).</source>
        <translation>
            <numerusform>%n fil återställdes.</numerusform>
            <numerusform>%n filer återställdes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Skipped %n.</source>
        <translation>
            <numerusform>%n hoppades över.</numerusform>
            <numerusform>%n hoppades över.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n listed file(s) had not been moved.</source>
        <translation>
            <numerusform>%n listad fil hade inte flyttats.</numerusform>
            <numerusform>%n listade filer hade inte flyttats.</numerusform>
        </translation>
    </message>
    <message>
        <source>Browse for the folder to sort</source>
        <translation>Bläddra: mappen som ska sorteras</translation>
    </message>
    <message>
        <source>Browse for the destination folder</source>
        <translation>Bläddra: målmappen</translation>
    </message>
    <message>
        <source>Sorting mode</source>
        <translation>Sorteringsläge</translation>
    </message>
    <message>
        <source>the review was closed during its apply: %1 of %2 rows were not reached</source>
        <translation>granskningen stängdes medan ändringarna verkställdes: %1 av %2 rader nåddes inte</translation>
    </message>
    <message>
        <source>Applying changes…</source>
        <translation>Verkställer ändringar…</translation>
    </message>
    <message>
        <source>Undoing…</source>
        <translation>Ångrar…</translation>
    </message>
    <message>
        <source>Moving the files back</source>
        <translation>Flyttar tillbaka filerna</translation>
    </message>
    <message>
        <source>Updating the history and the cache</source>
        <translation>Uppdaterar historiken och cachen</translation>
    </message>
    <message>
        <source>There was nothing left to undo: the files of the last run are already back in their places.</source>
        <translation>Det fanns inget kvar att ångra: filerna från den senaste körningen är redan tillbaka på sina platser.</translation>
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
        <translation>Varning</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Fråga</translation>
    </message>
</context>
<context>
    <name>PluginsDialog</name>
    <message>
        <source>Manage plugins</source>
        <translation>Hantera tillägg</translation>
    </message>
    <message>
        <source>Folder structure plugins</source>
        <translation>Mappstrukturtillägg</translation>
    </message>
    <message>
        <source>Storage plugins</source>
        <translation>Lagringstillägg</translation>
    </message>
    <message>
        <source>Uninstall plugin</source>
        <translation>Avinstallera tillägg</translation>
    </message>
    <message>
        <source>Uninstall the plugin %1?</source>
        <translation>Avinstallera tillägget %1?</translation>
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
        <translation> (tokenisering %1, utvärdering %2, generering %3)</translation>
    </message>
    <message>
        <source>, image batches %1/%2</source>
        <translation>, bildomgångar %1/%2</translation>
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
        <translation>Fel</translation>
    </message>
    <message>
        <source>Custom: %1</source>
        <translation>Egen: %1</translation>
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
        <translation>Automatiskt</translation>
    </message>
    <message>
        <source>%1 (auto)</source>
        <translation>%1 (automatiskt)</translation>
    </message>
    <message>
        <source>GPU via CUDA unavailable</source>
        <translation>GPU via CUDA inte tillgänglig</translation>
    </message>
    <message>
        <source>Vulkan unavailable</source>
        <translation>Vulkan inte tillgängligt</translation>
    </message>
    <message>
        <source>GPU via Vulkan unavailable</source>
        <translation>GPU via Vulkan inte tillgänglig</translation>
    </message>
    <message>
        <source>GPU via Metal unavailable</source>
        <translation>GPU via Metal inte tillgänglig</translation>
    </message>
    <message>
        <source>GPU init failed</source>
        <translation>GPU-initieringen misslyckades</translation>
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
        <translation>Upptäckta CPU-trådar: %1</translation>
    </message>
    <message>
        <source>GPU backend override: %1</source>
        <translation>Angiven GPU-backend: %1</translation>
    </message>
    <message>
        <source>GPU memory allocation (Metal): %1 free / %2 total</source>
        <translation>GPU-minne (Metal): %1 ledigt / %2 totalt</translation>
    </message>
    <message>
        <source>GPU memory allocation (Metal): unavailable</source>
        <translation>GPU-minne (Metal): inte tillgängligt</translation>
    </message>
    <message>
        <source>optimal</source>
        <translation>optimal</translation>
    </message>
    <message>
        <source>acceptable</source>
        <translation>godtagbar</translation>
    </message>
    <message>
        <source>a bit long</source>
        <translation>lite lång</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultat</translation>
    </message>
    <message>
        <source>Categorization speed: unavailable</source>
        <translation>Kategoriseringshastighet: inte tillgänglig</translation>
    </message>
    <message>
        <source>Document analysis speed: unavailable</source>
        <translation>Hastighet för dokumentanalys: inte tillgänglig</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>misslyckades</translation>
    </message>
    <message>
        <source>Categorization speed: %1</source>
        <translation>Kategoriseringshastighet: %1</translation>
    </message>
    <message>
        <source>Document analysis speed: %1</source>
        <translation>Hastighet för dokumentanalys: %1</translation>
    </message>
    <message>
        <source>Image analysis speed: unavailable</source>
        <translation>Hastighet för bildanalys: inte tillgänglig</translation>
    </message>
    <message>
        <source>Image analysis speed: %1</source>
        <translation>Hastighet för bildanalys: %1</translation>
    </message>
    <message>
        <source>Recommended Local LLM choice: %1</source>
        <translation>Rekommenderad lokal LLM: %1</translation>
    </message>
    <message>
        <source>For existing folder structures, we recommend Qwen3.5 4B. Gemma 1.1 7B and API models are alternatives. These speed tests do not measure folder-routing accuracy.</source>
        <translation>För befintliga mappstrukturer rekommenderar vi Qwen3.5 4B. Gemma 1.1 7B och API-modeller är alternativ. De här hastighetstesterna mäter inte hur träffsäkert filer placeras i mappar.</translation>
    </message>
    <message>
        <source>You can toggle LLMs in Settings -&gt; Select LLM</source>
        <translation>Du byter LLM under Inställningar -&gt; Välj LLM</translation>
    </message>
    <message>
        <source>Local model: %1</source>
        <translation>Lokal modell: %1</translation>
    </message>
    <message>
        <source>    Measuring categorization (warm-up + %1 run(s))...</source>
        <translation>    Mäter kategorisering (uppvärmning + %1 körning(ar))...</translation>
    </message>
    <message>
        <source>    Measuring document analysis (warm-up + %1 run(s))...</source>
        <translation>    Mäter dokumentanalys (uppvärmning + %1 körning(ar))...</translation>
    </message>
    <message>
        <source>done</source>
        <translation>klart</translation>
    </message>
    <message>
        <source>    Warm-up: %1</source>
        <translation>    Uppvärmning: %1</translation>
    </message>
    <message>
        <source>    Init: %1</source>
        <translation>    Initiering: %1</translation>
    </message>
    <message>
        <source>    Per-item (median of %1): %2</source>
        <translation>    Per objekt (median av %1): %2</translation>
    </message>
    <message>
        <source>    Per-item runs: %1</source>
        <translation>    Körningar per objekt: %1</translation>
    </message>
    <message>
        <source>Details: %1</source>
        <translation>Detaljer: %1</translation>
    </message>
    <message>
        <source>Backend used: %1</source>
        <translation>Använd backend: %1</translation>
    </message>
    <message>
        <source>Categorization: %1</source>
        <translation>Kategorisering: %1</translation>
    </message>
    <message>
        <source>Document analysis: %1</source>
        <translation>Dokumentanalys: %1</translation>
    </message>
    <message>
        <source>Model failed to load: %1</source>
        <translation>Modellen kunde inte läsas in: %1</translation>
    </message>
    <message>
        <source>What&apos;s new in version %1:</source>
        <translation>Nytt i version %1:</translation>
    </message>
    <message>
        <source>- %1</source>
        <translation>- %1</translation>
    </message>
    <message>
        <source>Required Update Available</source>
        <translation>Obligatorisk uppdatering tillgänglig</translation>
    </message>
    <message>
        <source>A new update is available. It is required because of major improvements.</source>
        <translation>En ny uppdatering finns. Den är obligatorisk på grund av viktiga förbättringar.</translation>
    </message>
    <message>
        <source>Please update to continue. If you choose to quit, the application will close.</source>
        <translation>Uppdatera för att fortsätta. Om du väljer att avsluta stängs appen.</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Uppdatera nu</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Avsluta</translation>
    </message>
    <message>
        <source>Optional Update Available</source>
        <translation>Valfri uppdatering tillgänglig</translation>
    </message>
    <message>
        <source>An optional update is available. Would you like to update now?</source>
        <translation>En valfri uppdatering finns. Vill du uppdatera nu?</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>Hoppa över den här versionen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>No download target is available for this update.</source>
        <translation>Det finns inget nedladdningsmål för den här uppdateringen.</translation>
    </message>
    <message>
        <source>The download page could not be opened. Open %1 in a browser to update.</source>
        <translation>Nedladdningssidan kunde inte öppnas. Öppna %1 i en webbläsare för att uppdatera.</translation>
    </message>
    <message>
        <source>Update Failed</source>
        <translation>Uppdateringen misslyckades</translation>
    </message>
    <message>
        <source>Update manually</source>
        <translation>Uppdatera manuellt</translation>
    </message>
    <message>
        <source>Downloading the update installer...</source>
        <translation>Laddar ned uppdateringens installationsprogram...</translation>
    </message>
    <message>
        <source>Downloading Update</source>
        <translation>Laddar ned uppdatering</translation>
    </message>
    <message>
        <source>Visit the Website</source>
        <translation>Besök webbplatsen</translation>
    </message>
    <message>
        <source>The source code is available %1.</source>
        <translation>Källkoden finns tillgänglig %1.</translation>
    </message>
    <message>
        <source>here</source>
        <translation>här</translation>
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
        <translation>Medverkande</translation>
    </message>
    <message>
        <source>Quick Start Guide</source>
        <translation>Snabbstartsguide</translation>
    </message>
    <message>
        <source>About the AGPL License</source>
        <translation>Om AGPL-licensen</translation>
    </message>
    <message>
        <source>%1 is free software: you can redistribute it and modify it under the terms of the GNU Affero General Public License, version 3.&lt;br&gt;&lt;br&gt;You can access the full source code at %2.&lt;br&gt;&lt;br&gt;A full copy of the license is provided with this application and available online at %3.</source>
        <translation>%1 är fri programvara: du får vidaredistribuera och ändra den enligt villkoren i GNU Affero General Public License, version 3.&lt;br&gt;&lt;br&gt;Den fullständiga källkoden finns på %2.&lt;br&gt;&lt;br&gt;En fullständig kopia av licensen följer med appen och finns på nätet på %3.</translation>
    </message>
    <message>
        <source>Edit whitelist</source>
        <translation>Redigera vitlista</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Namn:</translation>
    </message>
    <message>
        <source>Main categories / top-level folders (comma separated):</source>
        <translation>Huvudkategorier / mappar på översta nivån (kommaseparerade):</translation>
    </message>
    <message>
        <source>Global subcategories (optional; active when category-specific rows are empty):</source>
        <translation>Allmänna underkategorier (valfritt; gäller när raderna per kategori är tomma):</translation>
    </message>
    <message>
        <source>Category-specific subcategories (optional; active when global subcategories are empty):</source>
        <translation>Underkategorier per kategori (valfritt; gäller när de allmänna underkategorierna är tomma):</translation>
    </message>
    <message>
        <source>This name cannot be used for a whitelist.</source>
        <translation>Det här namnet kan inte användas för en vitlista.</translation>
    </message>
    <message>
        <source>A whitelist named &quot;%1&quot; already exists.</source>
        <translation>Det finns redan en vitlista med namnet ”%1”.</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Misslyckades</translation>
    </message>
    <message>
        <source>Passed (%1)</source>
        <translation>Godkänt (%1)</translation>
    </message>
    <message>
        <source>Test the selected model using the backend chosen above.</source>
        <translation>Testa den valda modellen med backenden som valts ovan.</translation>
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
        <translation>Automatiskt (försök med CPU om GPU:n misslyckas)</translation>
    </message>
    <message>
        <source>All available backends</source>
        <translation>Alla tillgängliga backends</translation>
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
        <translation>Dokument</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Retry selected</source>
        <translation>Testa valda igen</translation>
    </message>
    <message>
        <source>Retry failed</source>
        <translation>Testa misslyckade igen</translation>
    </message>
    <message>
        <source>Try chosen backend</source>
        <translation>Testa vald backend</translation>
    </message>
    <message>
        <source>Run a quick performance check to estimate how image analysis, document analysis, and file categorization will perform on your system.</source>
        <translation>Kör en snabb prestandakontroll för att uppskatta hur bildanalys, dokumentanalys och filkategorisering kommer att fungera på ditt system.</translation>
    </message>
    <message>
        <source>Tests all downloaded local text and visual models, including custom GGUF models. API services and folder-routing accuracy are not benchmarked.</source>
        <translation>Testar alla nedladdade lokala text- och bildmodeller, även egna GGUF-modeller. API-tjänster och träffsäkerheten i mapplaceringen mäts inte.</translation>
    </message>
    <message>
        <source>It is recommended to quit any CPU- and GPU-intensive applications before running this test.</source>
        <translation>Vi rekommenderar att du avslutar program som belastar CPU eller GPU hårt innan du kör testet.</translation>
    </message>
    <message>
        <source>Run benchmark</source>
        <translation>Kör testet</translation>
    </message>
    <message>
        <source>Do not auto-show this dialog again</source>
        <translation>Visa inte den här dialogen automatiskt igen</translation>
    </message>
    <message>
        <source>Stop Benchmark</source>
        <translation>Stoppa testet</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>No previous results yet.</source>
        <translation>Inga tidigare resultat än.</translation>
    </message>
    <message>
        <source>Last run: %1</source>
        <translation>Senaste körning: %1</translation>
    </message>
    <message>
        <source>Previous results:</source>
        <translation>Tidigare resultat:</translation>
    </message>
    <message>
        <source>Last tested: %1</source>
        <translation>Senast testad: %1</translation>
    </message>
    <message>
        <source>The analysis runtime is busy. Wait for the current analysis or compatibility check to finish, then try again.</source>
        <translation>Analysens körmiljö är upptagen. Vänta tills den pågående analysen eller kompatibilitetskontrollen är klar och försök sedan igen.</translation>
    </message>
    <message>
        <source>No usable local LLM files detected. Download a model or add a valid custom GGUF model to run the benchmark.</source>
        <translation>Inga användbara lokala LLM-filer hittades. Ladda ned en modell eller lägg till en giltig egen GGUF-modell för att köra testet.</translation>
    </message>
    <message>
        <source>Could not start the compatibility check: %1</source>
        <translation>Kompatibilitetskontrollen kunde inte startas: %1</translation>
    </message>
    <message>
        <source>[STOP] Benchmark will stop after the current step is processed.</source>
        <translation>[STOP] Testet stoppas när det aktuella steget är klart.</translation>
    </message>
    <message>
        <source>Starting system compatibility check...</source>
        <translation>Startar kontroll av systemkompatibilitet...</translation>
    </message>
    <message>
        <source>Temporary directory setup failed; benchmark sample file creation may fail.</source>
        <translation>Den tillfälliga mappen kunde inte förberedas; testets exempelfiler kanske inte kan skapas.</translation>
    </message>
    <message>
        <source>Image analysis: %1</source>
        <translation>Bildanalys: %1</translation>
    </message>
    <message>
        <source>The selected model files changed or are no longer available. Run the benchmark again to discover current models.</source>
        <translation>Filerna för den valda modellen har ändrats eller finns inte längre. Kör testet igen för att hitta aktuella modeller.</translation>
    </message>
    <message>
        <source>No matching model/backend pairs are available to test.</source>
        <translation>Det finns inga matchande par av modell och backend att testa.</translation>
    </message>
    <message>
        <source>Testing %1 on %2</source>
        <translation>Testar %1 på %2</translation>
    </message>
    <message>
        <source>Model/backend check passed.</source>
        <translation>Kontrollen av modell och backend godkändes.</translation>
    </message>
    <message>
        <source>Model/backend check failed: %1</source>
        <translation>Kontrollen av modell och backend misslyckades: %1</translation>
    </message>
    <message>
        <source>The GPU attempt failed. Testing this model on CPU as a separate result.</source>
        <translation>Försöket på GPU:n misslyckades. Modellen testas på CPU som ett separat resultat.</translation>
    </message>
    <message>
        <source>Benchmark stopped.</source>
        <translation>Testet har stoppats.</translation>
    </message>
    <message>
        <source>Benchmark failed: %1</source>
        <translation>Testet misslyckades: %1</translation>
    </message>
    <message>
        <source>Edit selected items</source>
        <translation>Redigera markerade objekt</translation>
    </message>
    <message>
        <source>Leave empty to keep existing</source>
        <translation>Lämna tomt för att behålla befintligt värde</translation>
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
        <translation>Stoppad</translation>
    </message>
    <message>
        <source>Version %1 is available; this is version %2.</source>
        <translation>Version %1 finns; detta är version %2.</translation>
    </message>
    <message>
        <source>What&apos;s new in version %1</source>
        <translation>Nytt i version %1</translation>
    </message>
    <message>
        <source>Copyright (C) 2024-2026 quennet. All rights reserved where not granted by the licence.</source>
        <translation>Copyright (C) 2024–2026 quennet. Alla rättigheter förbehålls utom de som licensen ger.</translation>
    </message>
    <message>
        <source>Made by the Tessary developers</source>
        <translation>Gjort av Tessarys utvecklare</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Version: %1</translation>
    </message>
    <message>
        <source>None of the tested models passed both tests.</source>
        <translation>Ingen av de testade modellerna klarade båda testerna.</translation>
    </message>
    <message>
        <source>GPU backends available: %1</source>
        <translation>Tillgängliga GPU-backends: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>inga</translation>
    </message>
    <message>
        <source>Benchmark results</source>
        <translation>Testresultat</translation>
    </message>
    <message>
        <source>%1 logo</source>
        <translation>%1-logotyp</translation>
    </message>
    <message>
        <source>Not run</source>
        <translation>Inte körd</translation>
    </message>
    <message>
        <source>The requested backend is not available in this application session.</source>
        <translation>Den begärda serverdelen är inte tillgänglig i den här sessionen av programmet.</translation>
    </message>
    <message>
        <source>Stopped before this check finished.</source>
        <translation>Stoppad innan den här kontrollen var klar.</translation>
    </message>
    <message>
        <source>Not run: the benchmark was stopped before this check.</source>
        <translation>Inte körd: prestandatestet stoppades före den här kontrollen.</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Misslyckades: %1</translation>
    </message>
</context>
<context>
    <name>ReviewHistoryDialog</name>
    <message>
        <source>Rename and Categorization History</source>
        <translation>Historik över namnbyten och kategoriseringar</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>Sök:</translation>
    </message>
    <message>
        <source>Search filenames, categories, descriptions, or paths</source>
        <translation>Sök i filnamn, kategorier, beskrivningar eller sökvägar</translation>
    </message>
    <message>
        <source>Search review history</source>
        <translation>Sök i granskningshistoriken</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Åtgärd</translation>
    </message>
    <message>
        <source>Original filename</source>
        <translation>Ursprungligt filnamn</translation>
    </message>
    <message>
        <source>New filename</source>
        <translation>Nytt filnamn</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategori</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivning</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Original path</source>
        <translation>Ursprunglig sökväg</translation>
    </message>
    <message>
        <source>New path</source>
        <translation>Ny sökväg</translation>
    </message>
    <message>
        <source>Undo selected</source>
        <translation>Ångra markerade</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Undone</source>
        <translation>Ångrad</translation>
    </message>
    <message>
        <source>Applied</source>
        <translation>Verkställd</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Byt namn</translation>
    </message>
    <message>
        <source>Rename and categorize</source>
        <translation>Byt namn och kategorisera</translation>
    </message>
    <message>
        <source>Categorize</source>
        <translation>Kategorisera</translation>
    </message>
    <message>
        <source>Missing destination: %1</source>
        <translation>Mål saknas: %1</translation>
    </message>
    <message>
        <source>Original path already exists: %1</source>
        <translation>Den ursprungliga sökvägen finns redan: %1</translation>
    </message>
    <message>
        <source>Size mismatch: %1</source>
        <translation>Storleken stämmer inte: %1</translation>
    </message>
    <message>
        <source>Revision mismatch: %1</source>
        <translation>Revisionen stämmer inte: %1</translation>
    </message>
    <message>
        <source>Timestamp mismatch: %1</source>
        <translation>Tidsstämpeln stämmer inte: %1</translation>
    </message>
    <message>
        <source>Identity mismatch: %1</source>
        <translation>Identiteten stämmer inte: %1</translation>
    </message>
    <message>
        <source>No history items selected</source>
        <translation>Inga historikposter markerade</translation>
    </message>
    <message>
        <source>Select one or more history rows to undo.</source>
        <translation>Markera en eller flera historikrader att ångra.</translation>
    </message>
    <message>
        <source>Undo selected history</source>
        <translation>Ångra markerad historik</translation>
    </message>
    <message>
        <source>Undo the selected history item?</source>
        <translation>Ångra den markerade historikposten?</translation>
    </message>
    <message>
        <source>Undo %1 selected history items?</source>
        <translation>Ångra %1 markerade historikposter?</translation>
    </message>
    <message>
        <source>Missing history row: %1</source>
        <translation>Historikrad saknas: %1</translation>
    </message>
    <message>
        <source>Already undone: %1</source>
        <translation>Redan ångrad: %1</translation>
    </message>
    <message>
        <source>Missing storage provider: %1</source>
        <translation>Lagringsleverantör saknas: %1</translation>
    </message>
    <message>
        <source>Restored but could not update history row %1: %2</source>
        <translation>Återställd, men historikrad %1 kunde inte uppdateras: %2</translation>
    </message>
    <message>
        <source>Undo complete</source>
        <translation>Ångring klar</translation>
    </message>
    <message numerus="yes">
        <source>Restored %n item(s).</source>
        <translation>
            <numerusform>%n objekt återställdes.</numerusform>
            <numerusform>%n objekt återställdes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Skipped %n.</source>
        <translation>
            <numerusform>%n hoppades över.</numerusform>
            <numerusform>%n hoppades över.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ShownReasonText</name>
    <message>
        <source>The model&apos;s answer is not valid UTF-8 text.</source>
        <translation>Modellens svar är inte giltig UTF-8-text.</translation>
    </message>
    <message>
        <source>The model&apos;s answer is malformed JSON or markup (cut short or broken).</source>
        <translation>Modellens svar är felaktig JSON eller märkning (avkortad eller trasig).</translation>
    </message>
    <message>
        <source>The model found no suitable permitted category.</source>
        <translation>Modellen hittade ingen lämplig tillåten kategori.</translation>
    </message>
    <message>
        <source>The model&apos;s answer has a label with nothing visible in it.</source>
        <translation>Modellens svar har en etikett utan något synligt innehåll.</translation>
    </message>
    <message>
        <source>The model found no suitable category.</source>
        <translation>Modellen hittade ingen lämplig kategori.</translation>
    </message>
    <message>
        <source>The model&apos;s answer &apos;%1 : %2&apos; lies outside the active whitelist.</source>
        <translation>Modellens svar ”%1 : %2” ligger utanför den aktiva vitlistan.</translation>
    </message>
    <message>
        <source>The model&apos;s answer is not a valid category: %1.</source>
        <translation>Modellens svar är inte en giltig kategori: %1.</translation>
    </message>
    <message>
        <source>The model could not categorize this entry: %1</source>
        <translation>Modellen kunde inte kategorisera posten: %1</translation>
    </message>
    <message>
        <source>The model was not asked: the remote service&apos;s settings or key are missing.</source>
        <translation>Modellen tillfrågades inte: fjärrtjänstens inställningar eller nyckel saknas.</translation>
    </message>
    <message>
        <source>The model was not asked: the run was stopped.</source>
        <translation>Modellen tillfrågades inte: körningen stoppades.</translation>
    </message>
    <message>
        <source>Failed to create LLM client.</source>
        <translation>Det gick inte att skapa LLM-klienten.</translation>
    </message>
    <message>
        <source>Category or subcategory is empty</source>
        <translation>Kategori eller underkategori är tom</translation>
    </message>
    <message>
        <source>Category or subcategory exceeds max length</source>
        <translation>Kategori eller underkategori är längre än tillåtet</translation>
    </message>
    <message>
        <source>Category or subcategory contains disallowed characters</source>
        <translation>Kategori eller underkategori innehåller otillåtna tecken</translation>
    </message>
    <message>
        <source>Category or subcategory looks like a file extension</source>
        <translation>Kategori eller underkategori ser ut som ett filnamnstillägg</translation>
    </message>
    <message>
        <source>Category or subcategory is a reserved name</source>
        <translation>Kategori eller underkategori är ett reserverat namn</translation>
    </message>
    <message>
        <source>Category or subcategory has leading/trailing space or dot</source>
        <translation>Kategori eller underkategori börjar eller slutar med blanksteg eller punkt</translation>
    </message>
    <message>
        <source>Category and subcategory are identical</source>
        <translation>Kategori och underkategori är identiska</translation>
    </message>
    <message>
        <source>The starter structure contains an invalid folder path.</source>
        <translation>Startstrukturen innehåller en ogiltig mappsökväg.</translation>
    </message>
    <message>
        <source>The model did not return the requested folder-name translations. Try again.</source>
        <translation>Modellen returnerade inte de begärda översättningarna av mappnamn. Försök igen.</translation>
    </message>
    <message>
        <source>The model returned an incomplete folder-name translation. Try again.</source>
        <translation>Modellen returnerade en ofullständig översättning av mappnamn. Försök igen.</translation>
    </message>
    <message>
        <source>A folder-name translation is missing. Try again.</source>
        <translation>En översättning av ett mappnamn saknas. Försök igen.</translation>
    </message>
    <message>
        <source>Two folders received the same translated name. Try translating again.</source>
        <translation>Två mappar fick samma översatta namn. Översätt igen.</translation>
    </message>
    <message>
        <source>The translated folder path is invalid. Try translating again.</source>
        <translation>Den översatta mappsökvägen är ogiltig. Översätt igen.</translation>
    </message>
    <message>
        <source>Folder-name translation failed.</source>
        <translation>Översättningen av mappnamnen misslyckades.</translation>
    </message>
    <message>
        <source>Select an LLM in Settings &gt; Select LLM to translate folder names.</source>
        <translation>Välj en LLM under Inställningar &gt; Välj LLM för att översätta mappnamn.</translation>
    </message>
    <message>
        <source>Another analysis or compatibility check is running. Try again when it finishes.</source>
        <translation>En annan analys eller ett kompatibilitetstest pågår. Försök igen när det är klart.</translation>
    </message>
    <message>
        <source>Could not load the selected LLM for folder-name translation.</source>
        <translation>Det gick inte att läsa in den valda LLM:en för översättning av mappnamn.</translation>
    </message>
    <message>
        <source>Waiting for review approval.</source>
        <translation>Väntar på godkännande av granskningen.</translation>
    </message>
    <message>
        <source>Not applied: the job was stopped.</source>
        <translation>Inte tillämpad: jobbet stoppades.</translation>
    </message>
    <message>
        <source>Could not save the undo plan.</source>
        <translation>Det gick inte att spara ångraplanen.</translation>
    </message>
    <message>
        <source>No absolute destination folder is set.</source>
        <translation>Ingen absolut målmapp är angiven.</translation>
    </message>
    <message>
        <source>No undo folder is set.</source>
        <translation>Ingen mapp för ångring är angiven.</translation>
    </message>
    <message>
        <source>Filename is invalid.</source>
        <translation>Filnamnet är ogiltigt.</translation>
    </message>
    <message>
        <source>Filename contains disallowed characters.</source>
        <translation>Filnamnet innehåller otillåtna tecken.</translation>
    </message>
    <message>
        <source>Filename has leading/trailing space or dot.</source>
        <translation>Filnamnet börjar eller slutar med ett mellanslag eller en punkt.</translation>
    </message>
    <message>
        <source>Filename is a reserved name.</source>
        <translation>Filnamnet är ett reserverat namn.</translation>
    </message>
    <message>
        <source>Category or subcategory exceeds max length.</source>
        <translation>Kategori eller underkategori är längre än tillåtet.</translation>
    </message>
    <message>
        <source>Category or subcategory contains disallowed characters.</source>
        <translation>Kategori eller underkategori innehåller otillåtna tecken.</translation>
    </message>
    <message>
        <source>Category or subcategory looks like a file extension.</source>
        <translation>Kategori eller underkategori ser ut som ett filnamnstillägg.</translation>
    </message>
    <message>
        <source>Category or subcategory is a reserved name.</source>
        <translation>Kategori eller underkategori är ett reserverat namn.</translation>
    </message>
    <message>
        <source>Category or subcategory has leading/trailing space or dot.</source>
        <translation>Kategori eller underkategori börjar eller slutar med blanksteg eller punkt.</translation>
    </message>
    <message>
        <source>Category and subcategory are identical.</source>
        <translation>Kategori och underkategori är identiska.</translation>
    </message>
    <message>
        <source>Rename-only entry skipped by categorization operation.</source>
        <translation>Post som bara ska byta namn, hoppades över av kategoriseringen.</translation>
    </message>
    <message>
        <source>No rename suggested.</source>
        <translation>Inget nytt namn föreslogs.</translation>
    </message>
    <message>
        <source>No rename needed.</source>
        <translation>Inget namnbyte behövs.</translation>
    </message>
    <message>
        <source>Rename failed.</source>
        <translation>Namnbytet misslyckades.</translation>
    </message>
    <message>
        <source>Target folder does not exist.</source>
        <translation>Målmappen finns inte.</translation>
    </message>
    <message>
        <source>Could not create target folder.</source>
        <translation>Det gick inte att skapa målmappen.</translation>
    </message>
    <message>
        <source>Move failed.</source>
        <translation>Flytten misslyckades.</translation>
    </message>
    <message>
        <source>Category is missing.</source>
        <translation>Kategorin saknas.</translation>
    </message>
    <message>
        <source>Another entry names the same file.</source>
        <translation>En annan post anger samma fil.</translation>
    </message>
    <message>
        <source>Entry folder is not an absolute path.</source>
        <translation>Postens mapp är inte en absolut sökväg.</translation>
    </message>
    <message>
        <source>Entry file name is not a single path component.</source>
        <translation>Postens filnamn är inte en enda sökvägsdel.</translation>
    </message>
    <message>
        <source>Entry lies outside the reviewed paths.</source>
        <translation>Posten ligger utanför de granskade sökvägarna.</translation>
    </message>
    <message>
        <source>Entry changed after review: it was a folder and is now a file.</source>
        <translation>Posten ändrades efter granskningen: den var en mapp och är nu en fil.</translation>
    </message>
    <message>
        <source>Entry changed after review: it was a file and is now a folder.</source>
        <translation>Posten ändrades efter granskningen: den var en fil och är nu en mapp.</translation>
    </message>
    <message>
        <source>Entry changed after review: its size was %1 bytes and is now %2 bytes.</source>
        <translation>Posten ändrades efter granskningen: storleken var %1 byte och är nu %2 byte.</translation>
    </message>
    <message>
        <source>Entry changed after review: it was modified after the review.</source>
        <translation>Posten ändrades efter granskningen: den redigerades efter granskningen.</translation>
    </message>
    <message>
        <source>The destination folder cannot be made: &apos;%1&apos; is a file.</source>
        <translation>Målmappen kan inte skapas: &apos;%1&apos; är en fil.</translation>
    </message>
    <message>
        <source>Destination folder leads outside the chosen folder through &apos;%1&apos;.</source>
        <translation>Målmappen leder ut ur den valda mappen via &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Target folder must be relative.</source>
        <translation>Målmappen måste vara relativ.</translation>
    </message>
    <message>
        <source>Target folder is empty.</source>
        <translation>Målmappen är tom.</translation>
    </message>
    <message>
        <source>Target folder path is too long.</source>
        <translation>Målmappens sökväg är för lång.</translation>
    </message>
    <message>
        <source>Target folder contains an invalid path segment.</source>
        <translation>Målmappen innehåller en ogiltig sökvägsdel.</translation>
    </message>
    <message>
        <source>Target folder segment is too long.</source>
        <translation>En del av målmappen är för lång.</translation>
    </message>
    <message>
        <source>Target folder contains disallowed characters.</source>
        <translation>Målmappen innehåller otillåtna tecken.</translation>
    </message>
    <message>
        <source>Target folder segment has leading/trailing space or dot.</source>
        <translation>En del av målmappen börjar eller slutar med ett mellanslag eller en punkt.</translation>
    </message>
    <message>
        <source>Target folder segment is a reserved name.</source>
        <translation>En del av målmappen är ett reserverat namn.</translation>
    </message>
    <message>
        <source>Target folder lies outside the destination folder.</source>
        <translation>Målmappen ligger utanför den valda mappen.</translation>
    </message>
    <message>
        <source>Invalid category/subcategory: %1</source>
        <translation>Ogiltig kategori/underkategori: %1</translation>
    </message>
    <message>
        <source>Invalid folder: %1</source>
        <translation>Ogiltig mapp: %1</translation>
    </message>
    <message>
        <source>Invalid file name: %1</source>
        <translation>Ogiltigt filnamn: %1</translation>
    </message>
    <message>
        <source>Invalid destination file name: %1</source>
        <translation>Ogiltigt målfilnamn: %1</translation>
    </message>
    <message>
        <source>Source folder is empty</source>
        <translation>Källmappen är tom</translation>
    </message>
    <message>
        <source>Source folder is not an absolute path</source>
        <translation>Källmappen är inte en absolut sökväg</translation>
    </message>
    <message>
        <source>Destination folder is not an absolute path</source>
        <translation>Målmappen är inte en absolut sökväg</translation>
    </message>
    <message>
        <source>File name is empty</source>
        <translation>Filnamnet är tomt</translation>
    </message>
    <message>
        <source>File name is . or ..</source>
        <translation>Filnamnet är . eller ..</translation>
    </message>
    <message>
        <source>File name contains a path separator</source>
        <translation>Filnamnet innehåller en sökvägsavgränsare</translation>
    </message>
    <message>
        <source>No target folder was chosen in &apos;%1&apos;: the folder request failed: %2</source>
        <translation>Ingen målmapp valdes i &apos;%1&apos;: mappbegäran misslyckades: %2</translation>
    </message>
    <message>
        <source>No target folder could be chosen: the destination &apos;%1&apos; has no folders to sort into and new folders are not allowed (sorting mode: existing folder tree).</source>
        <translation>Ingen målmapp kunde väljas: målet &apos;%1&apos; har inga mappar att sortera in i och nya mappar tillåts inte (sorteringsläge: befintlig mappstruktur).</translation>
    </message>
    <message>
        <source>No existing folder of &apos;%1&apos; suits this entry and new folders are not allowed.</source>
        <translation>Ingen befintlig mapp i &apos;%1&apos; passar den här posten och nya mappar tillåts inte.</translation>
    </message>
    <message>
        <source>No valid target folder could be chosen in &apos;%1&apos;.</source>
        <translation>Ingen giltig målmapp kunde väljas i &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>No target folder was chosen in &apos;%1&apos;: the model&apos;s folder answer could not be read.</source>
        <translation>Ingen målmapp valdes i &apos;%1&apos;: modellens svar om mappen kunde inte läsas.</translation>
    </message>
    <message>
        <source>The local model did not answer any of the first requests in time. %1</source>
        <translation>Den lokala modellen svarade inte i tid på någon av de första förfrågningarna. %1</translation>
    </message>
    <message>
        <source>Invalid rename: %1</source>
        <translation>Ogiltigt namnbyte: %1</translation>
    </message>
    <message>
        <source>Validation failed: %1</source>
        <translation>Kontrollen misslyckades: %1</translation>
    </message>
    <message>
        <source>Invalid target folder: %1</source>
        <translation>Ogiltig målmapp: %1</translation>
    </message>
    <message>
        <source>Target folder does not exist</source>
        <translation>Målmappen finns inte</translation>
    </message>
    <message>
        <source>Filename is empty</source>
        <translation>Filnamnet är tomt</translation>
    </message>
    <message>
        <source>Filename is invalid</source>
        <translation>Filnamnet är ogiltigt</translation>
    </message>
    <message>
        <source>Filename contains disallowed characters</source>
        <translation>Filnamnet innehåller otillåtna tecken</translation>
    </message>
    <message>
        <source>Filename has leading/trailing space or dot</source>
        <translation>Filnamnet börjar eller slutar med ett mellanslag eller en punkt</translation>
    </message>
    <message>
        <source>Filename is a reserved name</source>
        <translation>Filnamnet är ett reserverat namn</translation>
    </message>
    <message>
        <source>Invalid model or row</source>
        <translation>Ogiltig modell eller rad</translation>
    </message>
    <message>
        <source>Base dir empty</source>
        <translation>Basmappen är tom</translation>
    </message>
    <message>
        <source>Missing file/category item</source>
        <translation>Fil- eller kategoriobjekt saknas</translation>
    </message>
    <message>
        <source>Missing row metadata</source>
        <translation>Raddata saknas</translation>
    </message>
    <message>
        <source>Missing target folder item</source>
        <translation>Målmappsobjekt saknas</translation>
    </message>
    <message>
        <source>Exception building preview record</source>
        <translation>Fel när förhandsgranskningen skapades</translation>
    </message>
    <message>
        <source>Entry changed after review: it is another file than the one reviewed.</source>
        <translation>Posten ändrades efter granskningen: det är en annan fil än den som granskades.</translation>
    </message>
    <message>
        <source>Entry changed after review: its folder now leads outside the chosen folder.</source>
        <translation>Posten ändrades efter granskningen: dess mapp leder nu ut ur den valda mappen.</translation>
    </message>
    <message>
        <source>Not analysed or moved: its path is longer than the system allows (%1 bytes, at most %2).</source>
        <translation>Varken analyserad eller flyttad: sökvägen är längre än systemet tillåter (%1 byte, högst %2).</translation>
    </message>
    <message>
        <source>Source path is missing.</source>
        <translation>Källsökvägen saknas.</translation>
    </message>
    <message>
        <source>Destination path already exists.</source>
        <translation>Målsökvägen finns redan.</translation>
    </message>
    <message>
        <source>Destination path is missing.</source>
        <translation>Målsökvägen saknas.</translation>
    </message>
    <message>
        <source>Source path already exists.</source>
        <translation>Källsökvägen finns redan.</translation>
    </message>
    <message>
        <source>Not moved: a link that would no longer reach its target.</source>
        <translation>Inte flyttad: en länk som inte längre skulle nå sitt mål.</translation>
    </message>
    <message>
        <source>Not moved: the file is in use by another program (it may still be being written).</source>
        <translation>Inte flyttad: filen används av ett annat program (den skrivs kanske fortfarande).</translation>
    </message>
    <message>
        <source>Not moved: a partial download or a lock file of another program.</source>
        <translation>Inte flyttad: en ofullständig nedladdning eller en låsfil från ett annat program.</translation>
    </message>
    <message>
        <source>Not taken back: the entry there is not the one that was moved.</source>
        <translation>Inte återställd: posten där är inte den som flyttades.</translation>
    </message>
    <message>
        <source>Not taken back: &apos;%1&apos; is no longer the folder the entry was moved into.</source>
        <translation>Inte återställd: &apos;%1&apos; är inte längre mappen som posten flyttades till.</translation>
    </message>
    <message>
        <source>Not taken back: &apos;%1&apos; is no longer the folder the entry came from.</source>
        <translation>Inte återställd: &apos;%1&apos; är inte längre mappen som posten kom från.</translation>
    </message>
    <message>
        <source>Nothing was moved: &apos;%1&apos; is no longer the folder that was reviewed (it was replaced, or swapped for a link, since).</source>
        <translation>Ingenting flyttades: &apos;%1&apos; är inte längre mappen som granskades (den har sedan ersatts eller bytts mot en länk).</translation>
    </message>
    <message>
        <source>Copy completed, but failed to remove source &apos;%1&apos;: %2. Complete copy retained at &apos;%3&apos;.</source>
        <translation>Kopieringen är klar, men källan &apos;%1&apos; kunde inte tas bort: %2. Den fullständiga kopian finns kvar i &apos;%3&apos;.</translation>
    </message>
    <message>
        <source>Copy completed, but the source changed while it was being copied, so it was kept at &apos;%1&apos;. The copy at &apos;%2&apos; may lack the latest changes.</source>
        <translation>Kopieringen är klar, men källan ändrades medan den kopierades och behölls därför i &apos;%1&apos;. Kopian i &apos;%2&apos; saknar kanske de senaste ändringarna.</translation>
    </message>
    <message>
        <source>Copy completed, but entries of the source changed or appeared while it was being moved, so they were kept at &apos;%1&apos;. The copy at &apos;%2&apos; may lack them.</source>
        <translation>Kopieringen är klar, men poster i källan ändrades eller tillkom medan den flyttades och behölls därför i &apos;%1&apos;. Kopian i &apos;%2&apos; saknar dem kanske.</translation>
    </message>
    <message>
        <source>Not moved: the new name is longer than the system allows (%1 bytes, at most %2).</source>
        <translation>Inte flyttad: det nya namnet är längre än systemet tillåter (%1 byte, högst %2).</translation>
    </message>
    <message>
        <source>Not moved: the destination path is longer than the system allows (%1 bytes, at most %2).</source>
        <translation>Inte flyttad: målsökvägen är längre än systemet tillåter (%1 byte, högst %2).</translation>
    </message>
</context>
<context>
    <name>SortingRulesDialog</name>
    <message>
        <source>Could not save settings to &apos;%1&apos;.</source>
        <translation>Inställningarna kunde inte sparas i &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Sorting Rules</source>
        <translation>Sorteringsregler</translation>
    </message>
    <message>
        <source>Maximum filename words</source>
        <translation>Högsta antal ord i filnamn</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Dokument</translation>
    </message>
    <message>
        <source>%1 words</source>
        <translation>%1 ord</translation>
    </message>
    <message>
        <source>Set the maximum number of descriptive words in suggested picture filenames (3 to 6). Added dates and other details may make the full name longer.</source>
        <translation>Ange högsta antal beskrivande ord i föreslagna filnamn för bilder (3 till 6). Tillagda datum och andra uppgifter kan göra hela namnet längre.</translation>
    </message>
    <message>
        <source>Set the maximum number of descriptive words in suggested document filenames (3 to 6). Added dates and other details may make the full name longer.</source>
        <translation>Ange högsta antal beskrivande ord i föreslagna filnamn för dokument (3 till 6). Tillagda datum och andra uppgifter kan göra hela namnet längre.</translation>
    </message>
    <message>
        <source>Image filename word limit</source>
        <translation>Ordgräns för bildfilnamn</translation>
    </message>
    <message>
        <source>Document filename word limit</source>
        <translation>Ordgräns för dokumentfilnamn</translation>
    </message>
</context>
<context>
    <name>StoragePluginDialog</name>
    <message>
        <source>Manage Storage Plugins</source>
        <translation>Hantera lagringstillägg</translation>
    </message>
    <message>
        <source>Install optional storage plugins to enable compatibility support for cloud-backed folders.</source>
        <translation>Installera valfria lagringstillägg för att aktivera stöd för molnbaserade mappar.</translation>
    </message>
    <message>
        <source>Plugin</source>
        <translation>Tillägg</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Åtgärd</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installera</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Avinstallera</translation>
    </message>
    <message>
        <source> (Installed)</source>
        <translation> (installerat)</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Uppdatera</translation>
    </message>
    <message>
        <source>Unknown plugin.</source>
        <translation>Okänt tillägg.</translation>
    </message>
    <message>
        <source>A newer or refreshed package can be installed from the configured plugin source.</source>
        <translation>Ett nyare eller förnyat paket kan installeras från den inställda tilläggskällan.</translation>
    </message>
    <message>
        <source>This plugin entry point is not supported by this version of the app.</source>
        <translation>Den här startpunkten för tillägget stöds inte av den här versionen av appen.</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>Sökningen efter uppdateringar misslyckades</translation>
    </message>
    <message>
        <source>Failed to check for storage plugin updates.</source>
        <translation>Det gick inte att söka efter uppdateringar av lagringstillägg.</translation>
    </message>
    <message>
        <source>Install failed</source>
        <translation>Installationen misslyckades</translation>
    </message>
    <message>
        <source>Failed to install plugin.</source>
        <translation>Det gick inte att installera tillägget.</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Uppdateringen misslyckades</translation>
    </message>
    <message>
        <source>Failed to update plugin.</source>
        <translation>Det gick inte att uppdatera tillägget.</translation>
    </message>
    <message>
        <source>Uninstall failed</source>
        <translation>Avinstallationen misslyckades</translation>
    </message>
    <message>
        <source>Failed to uninstall plugin.</source>
        <translation>Det gick inte att avinstallera tillägget.</translation>
    </message>
    <message>
        <source>Install Storage Plugin</source>
        <translation>Installera lagringstillägg</translation>
    </message>
    <message>
        <source>Tessary plugins (*.tsryplugin *.zip);;All files (*)</source>
        <translation>Tessary-tillägg (*.tsryplugin *.zip);;Alla filer (*)</translation>
    </message>
    <message>
        <source>Failed to install plugin archive.</source>
        <translation>Det gick inte att installera tilläggsarkivet.</translation>
    </message>
    <message>
        <source>Not supported</source>
        <translation>Stöds inte</translation>
    </message>
    <message>
        <source>Uninstall removes it</source>
        <translation>Avinstallera tar bort det</translation>
    </message>
    <message>
        <source>Install adds it</source>
        <translation>Installera lägger till det</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Sök efter uppdateringar</translation>
    </message>
    <message>
        <source>Install from File...</source>
        <translation>Installera från fil...</translation>
    </message>
    <message>
        <source>Install from File... with its signed package</source>
        <translation>Installera från fil... med dess signerade paket</translation>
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
        <translation>Albanska</translation>
    </message>
    <message>
        <source>Amharic</source>
        <translation>Amhariska</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabiska</translation>
    </message>
    <message>
        <source>Armenian</source>
        <translation>Armeniska</translation>
    </message>
    <message>
        <source>Assamese</source>
        <translation>Assamesiska</translation>
    </message>
    <message>
        <source>Azerbaijani</source>
        <translation>Azerbajdzjanska</translation>
    </message>
    <message>
        <source>Basque</source>
        <translation>Baskiska</translation>
    </message>
    <message>
        <source>Belarusian</source>
        <translation>Belarusiska</translation>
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
        <translation>Bosniska</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>Bulgariska</translation>
    </message>
    <message>
        <source>Burmese</source>
        <translation>Burmesiska</translation>
    </message>
    <message>
        <source>Catalan</source>
        <translation>Katalanska</translation>
    </message>
    <message>
        <source>Corsican</source>
        <translation>Korsikanska</translation>
    </message>
    <message>
        <source>Croatian</source>
        <translation>Kroatiska</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Tjeckiska</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Danska</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Nederländska</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Engelska</translation>
    </message>
    <message>
        <source>Esperanto</source>
        <translation>Esperanto</translation>
    </message>
    <message>
        <source>Estonian</source>
        <translation>Estniska</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finska</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Franska</translation>
    </message>
    <message>
        <source>Frisian</source>
        <translation>Frisiska</translation>
    </message>
    <message>
        <source>Galician</source>
        <translation>Galiciska</translation>
    </message>
    <message>
        <source>Georgian</source>
        <translation>Georgiska</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Tyska</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Grekiska</translation>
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
        <translation>Hebreiska</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>Hindi</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Ungerska</translation>
    </message>
    <message>
        <source>Icelandic</source>
        <translation>Isländska</translation>
    </message>
    <message>
        <source>Igbo</source>
        <translation>Igbo</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>Indonesiska</translation>
    </message>
    <message>
        <source>Irish</source>
        <translation>Iriska</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italienska</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japanska</translation>
    </message>
    <message>
        <source>Javanese</source>
        <translation>Javanesiska</translation>
    </message>
    <message>
        <source>Kannada</source>
        <translation>Kannada</translation>
    </message>
    <message>
        <source>Kazakh</source>
        <translation>Kazakiska</translation>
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
        <translation>Koreanska</translation>
    </message>
    <message>
        <source>Kurdish</source>
        <translation>Kurdiska</translation>
    </message>
    <message>
        <source>Kyrgyz</source>
        <translation>Kirgiziska</translation>
    </message>
    <message>
        <source>Lao</source>
        <translation>Laotiska</translation>
    </message>
    <message>
        <source>Latvian</source>
        <translation>Lettiska</translation>
    </message>
    <message>
        <source>Lithuanian</source>
        <translation>Litauiska</translation>
    </message>
    <message>
        <source>Luxembourgish</source>
        <translation>Luxemburgiska</translation>
    </message>
    <message>
        <source>Macedonian</source>
        <translation>Makedonska</translation>
    </message>
    <message>
        <source>Malay</source>
        <translation>Malajiska</translation>
    </message>
    <message>
        <source>Malayalam</source>
        <translation>Malayalam</translation>
    </message>
    <message>
        <source>Maltese</source>
        <translation>Maltesiska</translation>
    </message>
    <message>
        <source>Marathi</source>
        <translation>Marathi</translation>
    </message>
    <message>
        <source>Mongolian</source>
        <translation>Mongoliska</translation>
    </message>
    <message>
        <source>Nepali</source>
        <translation>Nepalesiska</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Norska</translation>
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
        <translation>Persiska</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polska</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugisiska</translation>
    </message>
    <message>
        <source>Punjabi</source>
        <translation>Punjabi</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Rumänska</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Ryska</translation>
    </message>
    <message>
        <source>Serbian</source>
        <translation>Serbiska</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>Förenklad kinesiska</translation>
    </message>
    <message>
        <source>Sindhi</source>
        <translation>Sindhi</translation>
    </message>
    <message>
        <source>Sinhala</source>
        <translation>Singalesiska</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>Slovakiska</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>Slovenska</translation>
    </message>
    <message>
        <source>Somali</source>
        <translation>Somaliska</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanska</translation>
    </message>
    <message>
        <source>Swahili</source>
        <translation>Swahili</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Svenska</translation>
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
        <translation>Thailändska</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>Traditionell kinesiska</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turkiska</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Ukrainska</translation>
    </message>
    <message>
        <source>Urdu</source>
        <translation>Urdu</translation>
    </message>
    <message>
        <source>Uyghur</source>
        <translation>Uiguriska</translation>
    </message>
    <message>
        <source>Uzbek</source>
        <translation>Uzbekiska</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnamesiska</translation>
    </message>
    <message>
        <source>Welsh</source>
        <translation>Walesiska</translation>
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
        <translation>&amp;Engelska</translation>
    </message>
    <message>
        <source>&amp;French</source>
        <translation>&amp;Franska</translation>
    </message>
    <message>
        <source>&amp;German</source>
        <translation>T&amp;yska</translation>
    </message>
    <message>
        <source>&amp;Hindi</source>
        <translation>&amp;Hindi</translation>
    </message>
    <message>
        <source>&amp;Italian</source>
        <translation>&amp;Italienska</translation>
    </message>
    <message>
        <source>&amp;Spanish</source>
        <translation>&amp;Spanska</translation>
    </message>
    <message>
        <source>&amp;Turkish</source>
        <translation>&amp;Turkiska</translation>
    </message>
    <message>
        <source>&amp;Korean</source>
        <translation>&amp;Koreanska</translation>
    </message>
    <message>
        <source>&amp;Simplified Chinese</source>
        <translation>F&amp;örenklad kinesiska</translation>
    </message>
    <message>
        <source>&amp;Dutch</source>
        <translation>Ne&amp;derländska</translation>
    </message>
    <message>
        <source>&amp;Swedish</source>
        <translation>&amp;Svenska</translation>
    </message>
    <message>
        <source>&amp;Icelandic</source>
        <translation>&amp;Isländska</translation>
    </message>
    <message>
        <source>&amp;Norwegian</source>
        <translation>&amp;Norska</translation>
    </message>
    <message>
        <source>&amp;Finnish</source>
        <translation>&amp;Finska</translation>
    </message>
    <message>
        <source>&amp;Danish</source>
        <translation>D&amp;anska</translation>
    </message>
    <message>
        <source>&amp;Portuguese</source>
        <translation>&amp;Portugisiska</translation>
    </message>
    <message>
        <source>&amp;Polish</source>
        <translation>&amp;Polska</translation>
    </message>
    <message>
        <source>&amp;Russian</source>
        <translation>&amp;Ryska</translation>
    </message>
    <message>
        <source>&amp;Ukrainian</source>
        <translation>&amp;Ukrainska</translation>
    </message>
    <message>
        <source>Sorting rules...</source>
        <translation>Sorteringsregler...</translation>
    </message>
    <message>
        <source>Choose what to sort, how to group files, and how to name pictures and documents.</source>
        <translation>Välj vad som ska sorteras, hur filer grupperas och hur bilder och dokument namnges.</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Bläddra…</translation>
    </message>
    <message>
        <source>Destination:</source>
        <translation>Mål:</translation>
    </message>
    <message>
        <source>Create category folders</source>
        <translation>Skapa kategorimappar</translation>
    </message>
    <message>
        <source>Use existing folder structure</source>
        <translation>Använd befintlig mappstruktur</translation>
    </message>
    <message>
        <source>Create new category folders, or sort into the existing folders at your chosen destination.</source>
        <translation>Skapa nya kategorimappar eller sortera in i de befintliga mapparna på det valda målet.</translation>
    </message>
    <message>
        <source>Stop analyzing</source>
        <translation>Stoppa analysen</translation>
    </message>
    <message>
        <source>Analyze folder</source>
        <translation>Analysera mapp</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fil</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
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
        <translation>Mapp</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Klar</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arkiv</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Redigera</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visa</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Inställningar</translation>
    </message>
    <message>
        <source>&amp;Plugins</source>
        <translation>Ti&amp;llägg</translation>
    </message>
    <message>
        <source>&amp;Development</source>
        <translation>&amp;Utveckling</translation>
    </message>
    <message>
        <source>&amp;Tests</source>
        <translation>&amp;Tester</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Avsluta</translation>
    </message>
    <message>
        <source>Create folder structure...</source>
        <translation>Skapa mappstruktur...</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiera</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>K&amp;lipp ut</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Klistra &amp;in</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Ta bort</translation>
    </message>
    <message>
        <source>File &amp;Explorer</source>
        <translation>&amp;Filutforskare</translation>
    </message>
    <message>
        <source>Select &amp;LLM…</source>
        <translation>Välj &amp;LLM…</translation>
    </message>
    <message>
        <source>&amp;About Tessary</source>
        <translation>&amp;Om Tessary</translation>
    </message>
    <message>
        <source>&amp;Quick Start Guide</source>
        <translation>&amp;Snabbstartsguide</translation>
    </message>
    <message>
        <source>&amp;FAQ</source>
        <translation>&amp;FAQ</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjälp</translation>
    </message>
    <message>
        <source>File Explorer</source>
        <translation>Filutforskare</translation>
    </message>
    <message>
        <source>Choose the AI models used to sort and rename files. Local models run on your computer; API connections send analysis data to the selected server.</source>
        <translation>Välj de AI-modeller som sorterar och byter namn på filer. Lokala modeller körs på din dator; API-anslutningar skickar analysdata till den valda servern.</translation>
    </message>
    <message>
        <source>Create or edit lists of category names to use when sorting into category folders.</source>
        <translation>Skapa eller redigera listor med kategorinamn som används vid sortering i kategorimappar.</translation>
    </message>
    <message>
        <source>Forget sorting preferences learned from your approved changes. Your files stay in place, and saved analysis results are kept. You will be asked to confirm first.</source>
        <translation>Glöm sorteringspreferenser som lärts in från dina godkända ändringar. Dina filer stannar där de är och sparade analysresultat behålls. Du får bekräfta först.</translation>
    </message>
    <message>
        <source>Review or clear results saved from earlier analyses. This does not delete your files.</source>
        <translation>Granska eller rensa resultat som sparats från tidigare analyser. Dina filer raderas inte.</translation>
    </message>
    <message>
        <source>Choose the language for the app&apos;s windows and menus.</source>
        <translation>Välj språk för appens fönster och menyer.</translation>
    </message>
    <message>
        <source>Choose the language for category folder names and suggested filenames. Existing folders keep their names.</source>
        <translation>Välj språk för namnen på kategorimappar och föreslagna filnamn. Befintliga mappar behåller sina namn.</translation>
    </message>
    <message>
        <source>Cancelling analysis…</source>
        <translation>Avbryter analysen…</translation>
    </message>
    <message>
        <source>Analyzing…</source>
        <translation>Analyserar…</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Mapp:</translation>
    </message>
    <message>
        <source>Choose the folder containing the files you want to sort.</source>
        <translation>Välj mappen med filerna som du vill sortera.</translation>
    </message>
    <message>
        <source>Choose where sorted files and folders should go. Leave this blank to sort within the folder you are analyzing. Renaming alone does not move files.</source>
        <translation>Välj vart sorterade filer och mappar ska hamna. Lämna fältet tomt för att sortera inom den analyserade mappen. Enbart namnbyte flyttar inga filer.</translation>
    </message>
    <message>
        <source>Use subcategories</source>
        <translation>Använd underkategorier</translation>
    </message>
    <message>
        <source>Create subfolders within category folders, for example Documents &gt; Invoices. Applies only when creating category folders.</source>
        <translation>Skapa undermappar i kategorimappar, till exempel Dokument &gt; Fakturor. Gäller bara när kategorimappar skapas.</translation>
    </message>
    <message>
        <source>Sorting style</source>
        <translation>Sorteringsstil</translation>
    </message>
    <message>
        <source>Choose More refined for detailed categories, or More consistent to group similar items under the same category names.</source>
        <translation>Välj Mer förfinad för detaljerade kategorier, eller Mer enhetlig för att gruppera liknande objekt under samma kategorinamn.</translation>
    </message>
    <message>
        <source>More refined</source>
        <translation>Mer förfinad</translation>
    </message>
    <message>
        <source>Use more detailed category names to describe each item, even if similar items end up in different categories.</source>
        <translation>Använd mer detaljerade kategorinamn för varje objekt, även om liknande objekt hamnar i olika kategorier.</translation>
    </message>
    <message>
        <source>More consistent</source>
        <translation>Mer enhetlig</translation>
    </message>
    <message>
        <source>Group similar items under the same category names to keep your folders more consistent.</source>
        <translation>Gruppera liknande objekt under samma kategorinamn så att dina mappar blir mer enhetliga.</translation>
    </message>
    <message>
        <source>Suggest new folders when needed</source>
        <translation>Föreslå nya mappar vid behov</translation>
    </message>
    <message>
        <source>When sorting into existing folders, suggest a new folder if none fits. New folders are created only when you apply the changes.</source>
        <translation>Föreslå en ny mapp vid sortering i befintliga mappar om ingen passar. Nya mappar skapas först när du verkställer ändringarna.</translation>
    </message>
    <message>
        <source>Choose a starter folder structure and where to create it. You can then sort files into those folders.</source>
        <translation>Välj en mappstruktur att börja med och var den ska skapas. Sedan kan du sortera filer i de mapparna.</translation>
    </message>
    <message>
        <source>Use a whitelist</source>
        <translation>Använd en vitlista</translation>
    </message>
    <message>
        <source>Use only category and subcategory names from a list you choose. This applies when sorting into category folders.</source>
        <translation>Använd bara kategori- och underkategorinamn från en lista som du väljer. Gäller vid sortering i kategorimappar.</translation>
    </message>
    <message>
        <source>Choose the list of allowed category names to use when the whitelist is enabled.</source>
        <translation>Välj listan med tillåtna kategorinamn som används när vitlistan är aktiverad.</translation>
    </message>
    <message>
        <source>Sort files</source>
        <translation>Sortera filer</translation>
    </message>
    <message>
        <source>Sort individual files into suitable folders. You can review the suggested moves before applying them.</source>
        <translation>Sortera enskilda filer i lämpliga mappar. Du kan granska de föreslagna flyttarna innan du verkställer dem.</translation>
    </message>
    <message>
        <source>Sort folders</source>
        <translation>Sortera mappar</translation>
    </message>
    <message>
        <source>Sort whole folders while keeping their contents together.</source>
        <translation>Sortera hela mappar och håll ihop deras innehåll.</translation>
    </message>
    <message>
        <source>Scan subfolders</source>
        <translation>Sök i undermappar</translation>
    </message>
    <message>
        <source>Also look inside subfolders when finding files and folders to sort.</source>
        <translation>Leta även i undermappar efter filer och mappar att sortera.</translation>
    </message>
    <message>
        <source>Process picture files only (ignore any other files)</source>
        <translation>Bearbeta endast bildfiler (ignorera alla andra filer)</translation>
    </message>
    <message>
        <source>Work only with supported picture files in your selection.</source>
        <translation>Arbeta endast med de bildfiler som stöds i ditt urval.</translation>
    </message>
    <message>
        <source>Add image creation date (if available) to category name</source>
        <translation>Lägg till bildens skapandedatum (om det finns) i kategorinamnet</translation>
    </message>
    <message>
        <source>Include a picture&apos;s creation date in its category folder name when the date is available. Existing folders keep their names.</source>
        <translation>Ta med en bilds skapandedatum i namnet på dess kategorimapp när datumet är känt. Befintliga mappar behåller sina namn.</translation>
    </message>
    <message>
        <source>Add photo date and place to filename (if available)</source>
        <translation>Lägg till fotots datum och plats i filnamnet (om de finns)</translation>
    </message>
    <message>
        <source>Dates are read locally from photo metadata. Place lookup sends photo GPS coordinates rounded to three decimal places to OpenStreetMap&apos;s Nominatim service, including when using local AI models. Turn this option off to keep photo locations local.</source>
        <translation>Datum läses lokalt från fotonas metadata. Platsuppslaget skickar fotonas GPS-koordinater, avrundade till tre decimaler, till OpenStreetMaps tjänst Nominatim, även när lokala AI-modeller används. Stäng av alternativet för att behålla fotoplatserna lokalt.</translation>
    </message>
    <message>
        <source>Add audio/video metadata to file name (if available)</source>
        <translation>Lägg till ljud-/videometadata i filnamnet (om det finns)</translation>
    </message>
    <message>
        <source>Use details such as the year, artist, title, or album to suggest clearer names for music and video files when available.</source>
        <translation>Använd uppgifter som år, artist, titel eller album för att föreslå tydligare namn på musik- och videofiler när de finns.</translation>
    </message>
    <message>
        <source>Offer to rename picture files</source>
        <translation>Erbjud namnbyte för bildfiler</translation>
    </message>
    <message>
        <source>Suggest clearer names for supported picture files. You can review the suggestions before applying them.</source>
        <translation>Föreslå tydligare namn för bildfiler som stöds. Du kan granska förslagen innan du verkställer dem.</translation>
    </message>
    <message>
        <source>Rename pictures without moving</source>
        <translation>Byt namn på bilder utan att flytta dem</translation>
    </message>
    <message>
        <source>Keep pictures in their current folders and suggest new names only. Picture renaming must also be enabled.</source>
        <translation>Behåll bilderna i sina nuvarande mappar och föreslå bara nya namn. Namnbyte för bilder måste också vara aktiverat.</translation>
    </message>
    <message>
        <source>Show or hide picture analysis options</source>
        <translation>Visa eller dölj alternativ för bildanalys</translation>
    </message>
    <message>
        <source>Analyze document files by content</source>
        <translation>Analysera dokumentfiler efter innehåll</translation>
    </message>
    <message>
        <source>Use the text inside supported documents to suggest suitable folders and clearer names. API connections send extracted document text to the selected server.</source>
        <translation>Använd texten i dokument som stöds för att föreslå lämpliga mappar och tydligare namn. API-anslutningar skickar den extraherade dokumenttexten till den valda servern.</translation>
    </message>
    <message>
        <source>Process document files only (ignore any other files)</source>
        <translation>Bearbeta endast dokumentfiler (ignorera alla andra filer)</translation>
    </message>
    <message>
        <source>Work only with supported document files in your selection.</source>
        <translation>Arbeta endast med de dokumentfiler som stöds i ditt urval.</translation>
    </message>
    <message>
        <source>Offer to rename document files</source>
        <translation>Erbjud namnbyte för dokumentfiler</translation>
    </message>
    <message>
        <source>Suggest clearer names for supported document files. You can review the suggestions before applying them.</source>
        <translation>Föreslå tydligare namn för dokumentfiler som stöds. Du kan granska förslagen innan du verkställer dem.</translation>
    </message>
    <message>
        <source>Rename documents without moving</source>
        <translation>Byt namn på dokument utan att flytta dem</translation>
    </message>
    <message>
        <source>Keep documents in their current folders and suggest new names only. Document renaming must also be enabled.</source>
        <translation>Behåll dokumenten i sina nuvarande mappar och föreslå bara nya namn. Namnbyte för dokument måste också vara aktiverat.</translation>
    </message>
    <message>
        <source>Add document creation date (if available) to category name</source>
        <translation>Lägg till dokumentets skapandedatum (om det finns) i kategorinamnet</translation>
    </message>
    <message>
        <source>Include a document&apos;s creation date in its category folder name when the date is available. Existing folders keep their names.</source>
        <translation>Ta med ett dokuments skapandedatum i namnet på dess kategorimapp när datumet är känt. Befintliga mappar behåller sina namn.</translation>
    </message>
    <message>
        <source>Show or hide document analysis options</source>
        <translation>Visa eller dölj alternativ för dokumentanalys</translation>
    </message>
    <message>
        <source>Analyze picture files by content</source>
        <translation>Analysera bildfiler efter innehåll</translation>
    </message>
    <message>
        <source>Use an AI model to understand what your pictures show. Local models run on your computer; API connections send picture contents to the selected server.</source>
        <translation>Använd en AI-modell för att förstå vad dina bilder visar. Lokala modeller körs på din dator; API-anslutningar skickar bildinnehållet till den valda servern.</translation>
    </message>
    <message>
        <source>&amp;Interface language</source>
        <translation>&amp;Gränssnittsspråk</translation>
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
        <translation>&amp;Kontroll av systemkompatibilitet…</translation>
    </message>
    <message>
        <source>Create &amp;folder structure...</source>
        <translation>&amp;Skapa mappstruktur...</translation>
    </message>
    <message>
        <source>&amp;Undo last run</source>
        <translation>Ångra &amp;senaste körningen</translation>
    </message>
    <message>
        <source>Rename and categorization &amp;history…</source>
        <translation>&amp;Historik över namnbyten och kategoriseringar…</translation>
    </message>
    <message>
        <source>&amp;Manage plugins</source>
        <translation>&amp;Hantera tillägg</translation>
    </message>
    <message>
        <source>Manage category &amp;whitelists…</source>
        <translation>Hantera &amp;vitlistor för kategorier…</translation>
    </message>
    <message>
        <source>&amp;Reset learned behavior…</source>
        <translation>Återställ &amp;inlärt beteende…</translation>
    </message>
    <message>
        <source>Cl&amp;ear cache…</source>
        <translation>&amp;Rensa cache…</translation>
    </message>
    <message>
        <source>&amp;Log prompts and responses to stdout</source>
        <translation>&amp;Logga prompter och svar till stdout</translation>
    </message>
    <message>
        <source>&amp;Run large whitelist LLM test…</source>
        <translation>&amp;Kör LLM-test med stor vitlista…</translation>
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
        <translation>Qwen3.5 4B (textmodell)</translation>
    </message>
    <message>
        <source>Qwen3.5 4B mmproj (vision encoder)</source>
        <translation>Qwen3.5 4B mmproj (bildkodare)</translation>
    </message>
    <message>
        <source>LLaVA 1.6 Mistral 7B (text model)</source>
        <translation>LLaVA 1.6 Mistral 7B (textmodell)</translation>
    </message>
    <message>
        <source>LLaVA mmproj (vision encoder)</source>
        <translation>LLaVA mmproj (bildkodare)</translation>
    </message>
    <message>
        <source>Gemma 3 4B IT (text model)</source>
        <translation>Gemma 3 4B IT (textmodell)</translation>
    </message>
    <message>
        <source>Gemma 3 4B mmproj (vision encoder)</source>
        <translation>Gemma 3 4B mmproj (bildkodare)</translation>
    </message>
    <message>
        <source>Custom visual text model</source>
        <translation>Egen visuell textmodell</translation>
    </message>
    <message>
        <source>Custom mmproj</source>
        <translation>Egen mmproj</translation>
    </message>
</context>
<context>
    <name>WhitelistManagerDialog</name>
    <message>
        <source>Category whitelists</source>
        <translation>Vitlistor för kategorier</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Lägg till</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Redigera</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Cannot remove</source>
        <translation>Kan inte ta bort</translation>
    </message>
    <message>
        <source>The default list cannot be removed.</source>
        <translation>Standardlistan kan inte tas bort.</translation>
    </message>
    <message>
        <source>Remove whitelist</source>
        <translation>Ta bort vitlista</translation>
    </message>
    <message>
        <source>Remove the whitelist &quot;%1&quot;?</source>
        <translation>Ta bort vitlistan ”%1”?</translation>
    </message>
    <message>
        <source>Could not save the whitelists to &apos;%1&apos;.</source>
        <translation>Vitlistorna kunde inte sparas i &apos;%1&apos;.</translation>
    </message>
</context>
</TS>
