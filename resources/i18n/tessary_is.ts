<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="is_IS">
<context>
    <name>AnalysisCoordinator</name>
    <message>
        <source>[SCAN] Exploring %1</source>
        <translation>[SCAN] Leitað í %1</translation>
    </message>
    <message>
        <source>[PROCESS] Letting the AI do its magic...</source>
        <translation>[PROCESS] Gervigreindin er að störfum...</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Mappa</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Skrá</translation>
    </message>
    <message>
        <source>[SORT] %1 (%2)</source>
        <translation>[SORT] %1 (%2)</translation>
    </message>
    <message>
        <source>[VISION] Using cached suggestion for %1</source>
        <translation>[VISION] Vistuð tillaga notuð fyrir %1</translation>
    </message>
    <message>
        <source>[DOC] Using cached suggestion for %1</source>
        <translation>[DOC] Vistuð tillaga notuð fyrir %1</translation>
    </message>
    <message>
        <source>[DOC] Analyzing %1</source>
        <translation>[DOC] Greini %1</translation>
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
        <translation>[VISION] Afkóða myndaskammt %1/%2 (%3%)</translation>
    </message>
    <message>
        <source>[VISION] Switching visual analysis to CPU.</source>
        <translation>[VISION] Myndgreining skiptir yfir á örgjörvann (CPU).</translation>
    </message>
    <message>
        <source>[VISION-ERROR] %1</source>
        <translation>[VISION-ERROR] %1</translation>
    </message>
    <message>
        <source>[VISION] Visual analysis disabled; falling back to filenames.</source>
        <translation>[VISION] Slökkt á myndgreiningu; skráarheiti eru notuð í staðinn.</translation>
    </message>
    <message>
        <source>[VISION] GPU memory issue detected. Switching to CPU.</source>
        <translation>[VISION] Vandamál með minni skjákortsins (GPU) fannst. Skipt yfir á CPU.</translation>
    </message>
    <message>
        <source>[VISION] Visual analysis disabled for remaining images.</source>
        <translation>[VISION] Slökkt á myndgreiningu fyrir myndirnar sem eftir eru.</translation>
    </message>
    <message>
        <source>[VISION] Analyzing %1</source>
        <translation>[VISION] Greini %1</translation>
    </message>
    <message>
        <source>[VISION] Runtime: backend=%1 | text=%2 | mmproj=%3 | batch_size=%4</source>
        <translation>[VISION] Keyrsluumhverfi: bakendi=%1 | texti=%2 | mmproj=%3 | skammtastærð=%4</translation>
    </message>
    <message>
        <source>[VISION] Timing %1: load %2 | describe %3 | filename %4 | total %5</source>
        <translation>[VISION] Tímar %1: hleðsla %2 | lýsing %3 | skráarheiti %4 | samtals %5</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Óþekkt</translation>
    </message>
    <message>
        <source>The analysis stopped: the model server at %1 refused the connection.</source>
        <translation>Greiningin stöðvaðist: líkanaþjónninn á %1 hafnaði tengingunni.</translation>
    </message>
    <message>
        <source>The analysis stopped: the model server at %1 closed the connection without an answer.</source>
        <translation>Greiningin stöðvaðist: líkanaþjónninn á %1 lokaði tengingunni án þess að svara.</translation>
    </message>
    <message>
        <source>The analysis stopped: the model server at %1 did not answer in time.</source>
        <translation>Greiningin stöðvaðist: líkanaþjónninn á %1 svaraði ekki í tæka tíð.</translation>
    </message>
    <message>
        <source>The analysis stopped: the model server %1 could not be found.</source>
        <translation>Greiningin stöðvaðist: líkanaþjónninn %1 fannst ekki.</translation>
    </message>
    <message>
        <source>The analysis stopped: the model server at %1 could not be reached.</source>
        <translation>Greiningin stöðvaðist: ekki náðist samband við líkanaþjóninn á %1.</translation>
    </message>
    <message>
        <source>Check that the server is running and reachable, and that the model chosen in Settings &gt; Select LLM is the one it serves.</source>
        <translation>Athugaðu að þjónninn sé í gangi og aðgengilegur og að líkanið sem er valið í Stillingar &gt; Velja LLM sé það sem hann býður upp á.</translation>
    </message>
    <message>
        <source>Files analyzed before the failure: %1 of %2. Their results are kept in the cache; the next analysis asks only for the rest.</source>
        <translation>Skrár greindar fyrir villuna: %1 af %2. Niðurstöður þeirra eru geymdar í skyndiminninu; næsta greining spyr aðeins um afganginn.</translation>
    </message>
    <message>
        <source>[SCAN] Left out of the destination folders (it cannot be read): %1</source>
        <translation>[SCAN] Sleppt úr áfangamöppunum (ekki hægt að lesa): %1</translation>
    </message>
    <message>
        <source>The analysis stopped: the model server at %1 answered every request with a server error.</source>
        <translation>Greiningin stöðvaðist: líkanaþjónninn á %1 svaraði öllum beiðnum með villu á þjóninum.</translation>
    </message>
    <message>
        <source>The analysis did not start: the categorization cache %1 cannot be used: %2

No file was sent to the model. Check the file and its folder (or move it away, and a new cache is made), then start Tessary again.</source>
        <translation>Greiningin hófst ekki: ekki er hægt að nota skyndiminni flokkunar %1: %2

Engin skrá var send til líkansins. Athugaðu skrána og möppu hennar (eða færðu hana burt, þá verður nýtt skyndiminni búið til) og ræstu síðan Tessary aftur.</translation>
    </message>
    <message>
        <source>The analysis stopped: the model server at %1 could not process any of the first requests (%2).</source>
        <translation>Greiningin stöðvaðist: líkanaþjónninn á %1 gat ekki unnið úr neinni af fyrstu beiðnunum (%2).</translation>
    </message>
    <message>
        <source>The analysis stopped: the model server at %1 sent an answer larger than %2 MiB, which was not read.</source>
        <translation>Greiningin stöðvaðist: líkanaþjónninn á %1 sendi svar stærra en %2 MiB, sem var ekki lesið.</translation>
    </message>
    <message>
        <source>[SCAN] Checking earlier results against the folders in %1</source>
        <translation>[SCAN] Fyrri niðurstöður bornar saman við möppurnar í %1</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Tessary could not start.</source>
        <translation>Ekki tókst að ræsa Tessary.</translation>
    </message>
</context>
<context>
    <name>ApplicationRestart</name>
    <message>
        <source>The selected model settings could not be saved. The app will stay open.</source>
        <translation>Ekki tókst að vista valdar stillingar líkansins. Forritið verður áfram opið.</translation>
    </message>
    <message>
        <source>Tessary could not restart. Close and reopen it manually.</source>
        <translation>Tessary gat ekki endurræst sig. Lokaðu forritinu og opnaðu það aftur handvirkt.</translation>
    </message>
</context>
<context>
    <name>BackendManagementDialog</name>
    <message>
        <source>Manage local backends...</source>
        <translation>Stjórna staðbundnum bakendum...</translation>
    </message>
    <message>
        <source>Changes take effect after restart. Model files are kept. CPU fallback is required while GPU backends are installed.</source>
        <translation>Breytingar taka gildi eftir endurræsingu. Líkanaskrám er haldið. Meðan GPU-bakendar eru uppsettir þarf CPU-bakendann til vara.</translation>
    </message>
    <message>
        <source>Backend</source>
        <translation>Bakendi</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Staða</translation>
    </message>
    <message>
        <source>This computer</source>
        <translation>Þessi tölva</translation>
    </message>
    <message>
        <source>Install...</source>
        <translation>Setja upp...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Fjarlægja</translation>
    </message>
    <message>
        <source>Remove all</source>
        <translation>Fjarlægja alla</translation>
    </message>
    <message>
        <source>Recheck hardware</source>
        <translation>Athuga vélbúnað aftur</translation>
    </message>
    <message>
        <source>Cancel pending changes</source>
        <translation>Hætta við breytingar sem bíða</translation>
    </message>
    <message>
        <source>Removal pending</source>
        <translation>Fjarlæging bíður</translation>
    </message>
    <message>
        <source>Installation pending</source>
        <translation>Uppsetning bíður</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Uppsett</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>Ekki uppsett</translation>
    </message>
    <message>
        <source>Supported</source>
        <translation>Stutt</translation>
    </message>
    <message>
        <source>Not supported on this computer</source>
        <translation>Ekki stutt á þessari tölvu</translation>
    </message>
    <message>
        <source>Reinstall...</source>
        <translation>Setja upp aftur...</translation>
    </message>
    <message>
        <source>Remove all backends?</source>
        <translation>Fjarlægja alla bakenda?</translation>
    </message>
    <message>
        <source>Remove %1?</source>
        <translation>Fjarlægja %1?</translation>
    </message>
    <message>
        <source>Backend changes could not be applied. Review pending changes in backend management.</source>
        <translation>Ekki tókst að beita breytingum á bakendum. Yfirfarðu breytingar í bið í bakendastjórnun.</translation>
    </message>
    <message>
        <source>Hardware support has changed. Review the local backends for this computer.</source>
        <translation>Vélbúnaðarstuðningur hefur breyst. Yfirfarðu staðbundnu bakendana fyrir þessa tölvu.</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Ekki núna</translation>
    </message>
    <message>
        <source>Manage local &amp;backends...</source>
        <translation>&amp;Stjórna staðbundnum bakendum...</translation>
    </message>
</context>
<context>
    <name>BackendSetupDialog</name>
    <message>
        <source>Backend installed. Restart Tessary to use local models.</source>
        <translation>Bakendi uppsettur. Endurræstu Tessary til að nota staðbundin líkön.</translation>
    </message>
    <message>
        <source>Local model backends</source>
        <translation>Bakendar fyrir staðbundin líkön</translation>
    </message>
    <message>
        <source>Restart Tessary</source>
        <translation>Endurræsa Tessary</translation>
    </message>
    <message>
        <source>Restart later</source>
        <translation>Endurræsa síðar</translation>
    </message>
    <message>
        <source>CPU only</source>
        <translation>Aðeins CPU</translation>
    </message>
    <message>
        <source>Backend changes are ready. Restart Tessary to apply them.</source>
        <translation>Breytingar á bakendum eru tilbúnar. Endurræstu Tessary til að virkja þær.</translation>
    </message>
    <message>
        <source>Checking system compatibility...</source>
        <translation>Athuga samhæfni kerfisins...</translation>
    </message>
    <message>
        <source>Install a backend to run local text and image models on this computer. Model files are downloaded separately.</source>
        <translation>Settu upp bakenda til að keyra staðbundin texta- og myndlíkön á þessari tölvu. Líkanaskrár eru sóttar sérstaklega.</translation>
    </message>
    <message>
        <source>Download and install</source>
        <translation>Sækja og setja upp</translation>
    </message>
    <message>
        <source>Install from ZIP...</source>
        <translation>Setja upp úr ZIP...</translation>
    </message>
    <message>
        <source>Runs on the CPU. Smallest download.</source>
        <translation>Keyrir á örgjörvanum (CPU). Minnsta niðurhalið.</translation>
    </message>
    <message>
        <source>Uses the selected GPU backend and includes a separate CPU backend for fallback.</source>
        <translation>Notar valinn GPU-bakenda og inniheldur sérstakan CPU-bakenda til vara.</translation>
    </message>
    <message>
        <source>Installed size %1</source>
        <translation>Stærð uppsetningar %1</translation>
    </message>
    <message>
        <source>Use an HTTPS download source, or install a matching ZIP pack.</source>
        <translation>Notaðu niðurhalsuppsprettu með HTTPS eða settu upp samsvarandi ZIP-pakka.</translation>
    </message>
    <message>
        <source>Downloaded %1</source>
        <translation>Sótt: %1</translation>
    </message>
    <message>
        <source>Verifying and installing...</source>
        <translation>Sannreyni og set upp...</translation>
    </message>
    <message>
        <source>The local backend is queued and installs at the next start.</source>
        <translation>Staðbundni bakendinn er í biðröð og verður settur upp við næstu ræsingu.</translation>
    </message>
    <message>
        <source>The pack server %1 could not be reached (%2). Check the network connection and try again, or use &quot;Install from ZIP...&quot; with a downloaded pack.</source>
        <translation>Ekki náðist í pakkaþjóninn %1 (%2). Athugaðu nettenginguna og reyndu aftur, eða notaðu „Setja upp úr ZIP...“ með niðurhöluðum pakka.</translation>
    </message>
    <message>
        <source>This pack was downloaded before and is kept on this computer. It is checked and installed without downloading it again.</source>
        <translation>Þessum pakka var hlaðið niður áður og hann er geymdur á þessari tölvu. Hann er athugaður og settur upp án þess að honum sé hlaðið niður aftur.</translation>
    </message>
    <message>
        <source>The pack server %1 answered with an error (HTTP %2). Try again later, or use &quot;Install from ZIP...&quot; with a downloaded pack.</source>
        <translation>Pakkaþjónninn %1 svaraði með villu (HTTP %2). Reyndu aftur síðar, eða notaðu „Setja upp úr ZIP...“ með niðurhöluðum pakka.</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Setja upp</translation>
    </message>
</context>
<context>
    <name>CacheMaintenanceDialog</name>
    <message>
        <source>None</source>
        <translation>Ekkert</translation>
    </message>
    <message>
        <source>Clear cache</source>
        <translation>Hreinsa skyndiminni</translation>
    </message>
    <message>
        <source>Remove cached categorization results, image place lookups, or log files. Downloaded models are managed separately in the LLM dialog.</source>
        <translation>Fjarlægðu vistaðar flokkunarniðurstöður, staðaruppflettingar mynda eða annálaskrár. Sóttum líkönum er stjórnað sérstaklega í LLM-glugganum.</translation>
    </message>
    <message>
        <source>Cache cleanup is unavailable while analysis is running.</source>
        <translation>Ekki er hægt að hreinsa skyndiminnið meðan greining er í gangi.</translation>
    </message>
    <message>
        <source>Categorization cache</source>
        <translation>Skyndiminni flokkunar</translation>
    </message>
    <message>
        <source>Image location cache</source>
        <translation>Skyndiminni myndastaðsetninga</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Annálar</translation>
    </message>
    <message>
        <source>Saves earlier sorting suggestions so files and folders can be analyzed faster next time.</source>
        <translation>Vistar fyrri flokkunartillögur svo hægt sé að greina skrár og möppur hraðar næst.</translation>
    </message>
    <message>
        <source>Saves place names found for photo locations so the app can reuse them without another online lookup.</source>
        <translation>Vistar staðarheiti sem fundust fyrir staðsetningar ljósmynda svo forritið geti endurnýtt þau án nýrrar uppflettingar á netinu.</translation>
    </message>
    <message>
        <source>Stores application log files used for troubleshooting and error reporting.</source>
        <translation>Geymir annálaskrár forritsins sem notaðar eru við bilanaleit og villutilkynningar.</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Slóð:</translation>
    </message>
    <message>
        <source>Estimated size:</source>
        <translation>Áætluð stærð:</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Hreinsa</translation>
    </message>
    <message>
        <source>This cache is already empty.</source>
        <translation>Þetta skyndiminni er þegar tómt.</translation>
    </message>
    <message>
        <source>Confirm cache clear</source>
        <translation>Staðfesta hreinsun skyndiminnis</translation>
    </message>
    <message>
        <source>Clear %1?</source>
        <translation>Hreinsa %1?</translation>
    </message>
    <message>
        <source>Path: %1
Estimated reclaimed space: %2

This cannot be undone.</source>
        <translation>Slóð: %1
Áætlað pláss sem losnar: %2

Ekki er hægt að afturkalla þetta.</translation>
    </message>
    <message>
        <source>Cleared %1.</source>
        <translation>%1 hreinsað.</translation>
    </message>
    <message>
        <source>The selected cache could not be removed.</source>
        <translation>Ekki tókst að fjarlægja valið skyndiminni.</translation>
    </message>
    <message>
        <source>Clear %1</source>
        <translation>Hreinsa %1</translation>
    </message>
</context>
<context>
    <name>CategorizationDialog</name>
    <message>
        <source>This folder will be created if approved.</source>
        <translation>Þessi mappa verður búin til ef breytingin er samþykkt.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Forskoðun</translation>
    </message>
    <message>
        <source>Apply changes</source>
        <translation>Beita breytingum</translation>
    </message>
    <message>
        <source>Review and Confirm</source>
        <translation>Yfirfara og staðfesta</translation>
    </message>
    <message>
        <source>Undo this change</source>
        <translation>Afturkalla þessa breytingu</translation>
    </message>
    <message>
        <source>Select the highlighted items so their changes can be applied (Ctrl+Space).</source>
        <translation>Veldu auðkenndu atriðin svo hægt sé að beita breytingum þeirra (Ctrl+Bil).</translation>
    </message>
    <message>
        <source>Select valid rename suggestions automatically. Items that also need sorting are selected only when automatic sorting selection is on. Review your selections before choosing %1.</source>
        <translation>Velur gildar endurnefnatillögur sjálfkrafa. Atriði sem einnig þarf að flokka eru aðeins valin þegar sjálfvirkt val flokkunar er virkt. Yfirfarðu valið áður en þú velur %1.</translation>
    </message>
    <message>
        <source>Select valid sorting suggestions automatically. Items that also need renaming are selected only when automatic rename selection is on. Review your selections before choosing %1.</source>
        <translation>Velur gildar flokkunartillögur sjálfkrafa. Atriði sem einnig þarf að endurnefna eru aðeins valin þegar sjálfvirkt val endurnefningar er virkt. Yfirfarðu valið áður en þú velur %1.</translation>
    </message>
    <message>
        <source>Change the category and subcategory for all highlighted items.</source>
        <translation>Breyta flokki og undirflokki allra auðkenndra atriða.</translation>
    </message>
    <message>
        <source>Process</source>
        <translation>Vinna</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Skrá</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tegund</translation>
    </message>
    <message>
        <source>Suggested filename</source>
        <translation>Tillaga að skráarheiti</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Flokkur</translation>
    </message>
    <message>
        <source>Subcategory</source>
        <translation>Undirflokkur</translation>
    </message>
    <message>
        <source>Target folder</source>
        <translation>Markmappa</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Staða</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Áfangastaður</translation>
    </message>
    <message>
        <source>Moved</source>
        <translation>Fært</translation>
    </message>
    <message>
        <source>Renamed</source>
        <translation>Endurnefnt</translation>
    </message>
    <message>
        <source>Renamed &amp; Moved</source>
        <translation>Endurnefnt &amp; fært</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Sleppt</translation>
    </message>
    <message>
        <source>Not selected</source>
        <translation>Ekki valið</translation>
    </message>
    <message>
        <source>No items selected</source>
        <translation>Engin atriði valin</translation>
    </message>
    <message>
        <source>Highlight one or more rows to select them for processing.</source>
        <translation>Auðkenndu eina eða fleiri raðir til að velja þær til vinnslu.</translation>
    </message>
    <message>
        <source>Bulk edit unavailable</source>
        <translation>Fjöldabreyting ekki tiltæk</translation>
    </message>
    <message>
        <source>Bulk editing categories is unavailable while picture rename-only mode is active.</source>
        <translation>Ekki er hægt að breyta flokkum í einu lagi á meðan hamurinn þar sem myndir eru aðeins endurnefndar er virkur.</translation>
    </message>
    <message>
        <source>Highlight one or more rows to edit their categories.</source>
        <translation>Auðkenndu eina eða fleiri raðir til að breyta flokkum þeirra.</translation>
    </message>
    <message>
        <source>Undo stopped: %1</source>
        <translation>Afturköllun var hætt: %1</translation>
    </message>
    <message>
        <source>Undo stopped at &quot;%1&quot;: %2</source>
        <translation>Afturköllun var hætt við &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>The files not moved back yet stay listed; choose %1 to try again.</source>
        <translation>Skrár sem hafa ekki enn verið færðar til baka eru áfram á listanum; veldu %1 til að reyna aftur.</translation>
    </message>
    <message>
        <source>Applying stopped: %1</source>
        <translation>Beitingu breytinga var hætt: %1</translation>
    </message>
    <message>
        <source>Applying stopped at &quot;%1&quot;: %2</source>
        <translation>Beitingu breytinga var hætt við &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>The files moved so far can be undone; choose %1 again to go on with the rows that were not reached.</source>
        <translation>Hægt er að afturkalla þær skrár sem hafa verið færðar hingað til; veldu %1 aftur til að halda áfram með línurnar sem ekki náðist í.</translation>
    </message>
    <message>
        <source>The review could not be recorded: %1</source>
        <translation>Ekki tókst að vista yfirferðina: %1</translation>
    </message>
    <message>
        <source>The review could not be recorded at &quot;%1&quot;: %2</source>
        <translation>Ekki tókst að vista yfirferðina við &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Unchanged</source>
        <translation>Óbreytt</translation>
    </message>
    <message>
        <source>%1 of %2 entries could not be analyzed and are not selected; their Status says why.</source>
        <translation>Ekki tókst að greina %1 af %2 færslum og þær eru ekki valdar; staða þeirra segir hvers vegna.</translation>
    </message>
    <message>
        <source>Moved or renamed: %1  |  Skipped: %2  |  Failed: %3</source>
        <translation>Fært eða endurnefnt: %1  |  Sleppt: %2  |  Mistókst: %3</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Mistókst</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Mistókst: %1</translation>
    </message>
    <message>
        <source>Copied; the original was kept</source>
        <translation>Afritað; frumritið var geymt</translation>
    </message>
    <message>
        <source>Nothing to edit</source>
        <translation>Ekkert að breyta</translation>
    </message>
    <message>
        <source>The highlighted rows are renamed without moving, so they have no category to edit.</source>
        <translation>Auðkenndu línurnar eru endurnefndar án þess að vera færðar, svo þær hafa engan flokk til að breyta.</translation>
    </message>
    <message>
        <source>Loading the review: %1 of %2 rows</source>
        <translation>Hleð yfirferð: %1 af %2 línum</translation>
    </message>
    <message>
        <source>Recording the review: %1 of %2 rows</source>
        <translation>Vista yfirferð: %1 af %2 línum</translation>
    </message>
    <message>
        <source>Applying changes: %1 of %2 rows</source>
        <translation>Beiti breytingum: %1 af %2 línum</translation>
    </message>
    <message>
        <source>Undoing: %1 of %2 files</source>
        <translation>Afturkalla: %1 af %2 skrám</translation>
    </message>
    <message>
        <source>Editing rows: %1 of %2</source>
        <translation>Breyti línum: %1 af %2</translation>
    </message>
    <message>
        <source>Sorting rows: %1 of %2</source>
        <translation>Raða línum: %1 af %2</translation>
    </message>
    <message>
        <source>The cached results of this batch were not kept: %1</source>
        <translation>Niðurstöður þessarar keyrslu í skyndiminni voru ekki varðveittar: %1</translation>
    </message>
    <message>
        <source>Renames these files in their own folders. While it is checked, no row gets a subcategory folder.</source>
        <translation>Endurnefnir þessar skrár í þeirra eigin möppum. Á meðan hakað er við þetta fær engin lína möppu fyrir undirflokk.</translation>
    </message>
    <message>
        <source>Renamed in its own folder: &quot;%1&quot; is checked.</source>
        <translation>Endurnefnt í eigin möppu: hakað er við „%1“.</translation>
    </message>
    <message>
        <source>Off while &quot;%1&quot; is checked: no row gets a subcategory folder.</source>
        <translation>Óvirkt á meðan hakað er við „%1“: engin lína fær möppu fyrir undirflokk.</translation>
    </message>
    <message>
        <source>Tip: Click %1 cells or press F2 to rename them.</source>
        <translation>Ábending: Smelltu á reiti með %1 eða ýttu á F2 til að endurnefna þá.</translation>
    </message>
    <message>
        <source>Dry ru&amp;n preview</source>
        <translation>Fo&amp;rskoðun prufukeyrslu</translation>
    </message>
    <message>
        <source>Apply cha&amp;nges</source>
        <translation>Be&amp;ita breytingum</translation>
    </message>
    <message>
        <source>Select &amp;all</source>
        <translation>&amp;Velja allt</translation>
    </message>
    <message>
        <source>Automatically select &amp;rename suggestions</source>
        <translation>Vel&amp;ja endurnefnatillögur sjálfkrafa</translation>
    </message>
    <message>
        <source>Automatically select &amp;sorting suggestions</source>
        <translation>Velja fl&amp;okkunartillögur sjálfkrafa</translation>
    </message>
    <message>
        <source>Select &amp;highlighted</source>
        <translation>Velja &amp;auðkennd</translation>
    </message>
    <message>
        <source>&amp;Edit selected...</source>
        <translation>&amp;Breyta völdum...</translation>
    </message>
    <message>
        <source>Create su&amp;bcategory folders</source>
        <translation>Búa til &amp;möppur fyrir undirflokka</translation>
    </message>
    <message>
        <source>&amp;Dry run (preview only, do not move files)</source>
        <translation>&amp;Prufukeyrsla (aðeins forskoðun, engar skrár færðar)</translation>
    </message>
    <message>
        <source>Rename &amp;pictures without moving</source>
        <translation>&amp;Endurnefna myndir án þess að færa þær</translation>
    </message>
    <message>
        <source>Rename documen&amp;ts without moving</source>
        <translation>Endurnefna &amp;skjöl án þess að færa þau</translation>
    </message>
    <message>
        <source>Pre&amp;view</source>
        <translation>&amp;Forskoðun</translation>
    </message>
    <message>
        <source>Continue &amp;Later</source>
        <translation>&amp;Halda áfram síðar</translation>
    </message>
    <message>
        <source>&amp;Undo this change</source>
        <translation>Af&amp;turkalla þessa breytingu</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>&amp;Loka</translation>
    </message>
    <message>
        <source>Cannot move here: %1 is a file, not a folder.</source>
        <translation>Ekki hægt að færa hingað: %1 er skrá, ekki mappa.</translation>
    </message>
    <message>
        <source>The review history could not record this batch: %1. Its undo plan was saved as usual.</source>
        <translation>Yfirferðarferillinn gat ekki skráð þessa lotu: %1. Afturköllunaráætlun hennar var vistuð eins og venjulega.</translation>
    </message>
    <message numerus="yes">
        <source>Edited %n row(s);</source>
        <translation>
            <numerusform>%n lína breytt;</numerusform>
            <numerusform>%n línum breytt;</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n highlighted row(s) left unchanged: they are renamed without moving.</source>
        <translation>
            <numerusform>%n auðkennd lína óbreytt: hún fær nýtt heiti án þess að vera færð.</numerusform>
            <numerusform>%n auðkenndar línur óbreyttar: þær fá nýtt heiti án þess að vera færðar.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Undone: %n change(s) taken back.</source>
        <translation>
            <numerusform>Afturkallað: %n breyting tekin til baka.</numerusform>
            <numerusform>Afturkallað: %n breytingar teknar til baka.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n could not be taken back; their Status says why.</source>
        <translation>
            <numerusform>Ekki tókst að taka %n til baka; staða hennar segir hvers vegna.</numerusform>
            <numerusform>Ekki tókst að taka %n til baka; staða þeirra segir hvers vegna.</numerusform>
        </translation>
    </message>
    <message>
        <source>Dry run: %1 of %2 rows checked</source>
        <translation>Prufukeyrsla: %1 af %2 línum athugaðar</translation>
    </message>
    <message>
        <source>Quitting: the current file is finished and the moves made so far are recorded first.</source>
        <translation>Hætt: núverandi skrá er kláruð og færslurnar hingað til eru skráðar fyrst.</translation>
    </message>
</context>
<context>
    <name>CategorizationProgressDialog</name>
    <message>
        <source>Activity log</source>
        <translation>Virkniannáll</translation>
    </message>
    <message>
        <source>Analyzing Files</source>
        <translation>Greini skrár</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Lokið</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Mappa</translation>
    </message>
    <message>
        <source>Document analysis</source>
        <translation>Skjalagreining</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Skjal</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Skrá</translation>
    </message>
    <message>
        <source>Finding destinations</source>
        <translation>Finn áfangastaði</translation>
    </message>
    <message>
        <source>Image analysis</source>
        <translation>Myndgreining</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Mynd</translation>
    </message>
    <message>
        <source>In progress</source>
        <translation>Í vinnslu</translation>
    </message>
    <message>
        <source>Pending</source>
        <translation>Í bið</translation>
    </message>
    <message>
        <source>Processed %1/%2  |  In progress: %3  |  Pending: %4</source>
        <translation>Unnið %1/%2  |  Í vinnslu: %3  |  Í bið: %4</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Sleppt</translation>
    </message>
    <message>
        <source>Stage %1: %2</source>
        <translation>Stig %1: %2</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tegund</translation>
    </message>
    <message>
        <source>[STOP] Analysis will stop after the current item is processed.</source>
        <translation>[STOP] Greiningin stöðvast þegar núverandi atriði hefur verið unnið.</translation>
    </message>
    <message>
        <source>  |  Failed: %1</source>
        <translation>  |  Mistókst: %1</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Mistókst</translation>
    </message>
    <message>
        <source>Choosing categories</source>
        <translation>Vel flokka</translation>
    </message>
    <message>
        <source>&amp;Stop Analysis</source>
        <translation>&amp;Stöðva greiningu</translation>
    </message>
</context>
<context>
    <name>CategorizationService</name>
    <message>
        <source>The model could not process this file: %1</source>
        <translation>Líkanið gat ekki unnið úr þessari skrá: %1</translation>
    </message>
    <message>
        <source>[REMOTE] Waiting for the server: it is loading its model. Retrying %1 in %2s...</source>
        <translation>[REMOTE] Beðið eftir þjóninum: hann er að hlaða inn líkaninu sínu. Reynt aftur við %1 eftir %2 s...</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>já</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nei</translation>
    </message>
    <message>
        <source>Target folder</source>
        <translation>Markmappa</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>Ný mappa</translation>
    </message>
    <message>
        <source>Current Path</source>
        <translation>Núverandi slóð</translation>
    </message>
    <message>
        <source>Why</source>
        <translation>Hvers vegna</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Flokkur</translation>
    </message>
    <message>
        <source>Subcat</source>
        <translation>Undirfl.</translation>
    </message>
    <message>
        <source>Categorization Path</source>
        <translation>Flokkunarslóð</translation>
    </message>
</context>
<context>
    <name>CustomApiDialog</name>
    <message>
        <source>API key (optional)</source>
        <translation>API-lykill (valfrjálst)</translation>
    </message>
    <message>
        <source>Base URL or endpoint</source>
        <translation>Grunnslóð eða endapunktur</translation>
    </message>
    <message>
        <source>Custom OpenAI-compatible API</source>
        <translation>Sérsniðið OpenAI-samhæft API</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Lýsing</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Birtingarheiti</translation>
    </message>
    <message>
        <source>Enter a base URL (for example %1) or a full /chat/completions endpoint.</source>
        <translation>Sláðu inn grunnslóð (til dæmis %1) eða heilan /chat/completions-endapunkt.</translation>
    </message>
    <message>
        <source>Makes this connection available in the visual model selector. Image contents are sent to the selected server.</source>
        <translation>Gerir þessa tengingu aðgengilega í vali sjónrænna líkana. Innihald mynda er sent á valinn þjón.</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Líkan</translation>
    </message>
    <message>
        <source>Send images to server?</source>
        <translation>Senda myndir á þjóninn?</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Sýna</translation>
    </message>
    <message>
        <source>This server is reached over plain http: the API key is sent unencrypted. Use https for a server on another computer.</source>
        <translation>Þessi þjónn er tengdur um ódulkóðað http: API-lykillinn er sendur ódulkóðaður. Notaðu https fyrir þjón á annarri tölvu.</translation>
    </message>
    <message>
        <source>Vision-capable model</source>
        <translation>Líkan sem skilur myndir</translation>
    </message>
    <message>
        <source>When this connection is selected for image analysis, the scanned images will be sent to the configured API server for processing.

Click OK to enable this setting or Cancel to leave it disabled.</source>
        <translation>Þegar þessi tenging er valin fyrir myndgreiningu eru skönnuðu myndirnar sendar á stilltan API-þjón til vinnslu.

Smelltu á Í lagi til að virkja þessa stillingu eða á Hætta við til að hafa hana óvirka.</translation>
    </message>
    <message>
        <source>e.g. %1</source>
        <translation>t.d. %1</translation>
    </message>
    <message>
        <source>e.g. llama-3.1, gpt-4o-mini</source>
        <translation>t.d. llama-3.1, gpt-4o-mini</translation>
    </message>
</context>
<context>
    <name>CustomLLMDialog</name>
    <message>
        <source>Browse…</source>
        <translation>Fletta…</translation>
    </message>
    <message>
        <source>Custom local LLM</source>
        <translation>Sérsniðið staðbundið LLM</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Lýsing</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Birtingarheiti</translation>
    </message>
    <message>
        <source>GGUF models (*.gguf);;All files (*.*)</source>
        <translation>GGUF-líkön (*.gguf);;Allar skrár (*.*)</translation>
    </message>
    <message>
        <source>MMProj file (.gguf, optional)</source>
        <translation>MMProj-skrá (.gguf, valfrjálst)</translation>
    </message>
    <message>
        <source>Model file (.gguf)</source>
        <translation>Líkanaskrá (.gguf)</translation>
    </message>
    <message>
        <source>Optional, enables this model for image analysis</source>
        <translation>Valfrjálst, gerir þetta líkan nothæft fyrir myndgreiningu</translation>
    </message>
    <message>
        <source>Select .gguf MMProj file</source>
        <translation>Velja MMProj-skrá (.gguf)</translation>
    </message>
    <message>
        <source>Select .gguf model</source>
        <translation>Velja líkan (.gguf)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a GGUF model file: it is missing or does not begin with the GGUF header.</source>
        <translation>„%1“ er ekki GGUF-líkanaskrá: hana vantar eða hún byrjar ekki á GGUF-hausnum.</translation>
    </message>
</context>
<context>
    <name>DialogUtils</name>
    <message>
        <source>Resize the window</source>
        <translation>Breyta stærð gluggans</translation>
    </message>
</context>
<context>
    <name>DryRunPreviewDialog</name>
    <message>
        <source>Dry run preview</source>
        <translation>Forskoðun prufukeyrslu</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Frá</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Til</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Loka</translation>
    </message>
    <message>
        <source>Moves to</source>
        <translation>Færist í</translation>
    </message>
</context>
<context>
    <name>FolderContentsModel</name>
    <message>
        <source>Folder</source>
        <translation>Mappa</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Heiti</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Stærð</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tegund</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Breytt</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Drif</translation>
    </message>
    <message numerus="yes">
        <source>%Ln bytes</source>
        <translation>
            <numerusform>%Ln bæti</numerusform>
            <numerusform>%Ln bæti</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FolderStructureInitializerDialog</name>
    <message>
        <source> (coming later)</source>
        <translation> (kemur síðar)</translation>
    </message>
    <message>
        <source> (plugin)</source>
        <translation> (viðbót)</translation>
    </message>
    <message>
        <source>Archive index</source>
        <translation>Skjalasafnsyfirlit</translation>
    </message>
    <message>
        <source>Area:</source>
        <translation>Svið:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Fletta...</translation>
    </message>
    <message>
        <source>Check an existing Johnny.Decimal archive for duplicate IDs, malformed numbers, folders outside ranges, and missing area/category structure.</source>
        <translation>Athuga fyrirliggjandi Johnny.Decimal-skjalasafn með tilliti til tvítekinna auðkenna, ógildra númera, mappa utan bila og vöntunar á skipan sviða og flokka.</translation>
    </message>
    <message>
        <source>Choose a destination folder.</source>
        <translation>Veldu markmöppu.</translation>
    </message>
    <message>
        <source>Choose an available folder structure.</source>
        <translation>Veldu tiltæka möppuskipan.</translation>
    </message>
    <message>
        <source>Choose destination folder</source>
        <translation>Velja markmöppu</translation>
    </message>
    <message>
        <source>Choose the language for starter folder names. Translation uses the selected LLM and does not change your category language.</source>
        <translation>Veldu tungumál fyrir heiti upphafsmappanna. Þýðingin notar valið LLM og breytir ekki tungumáli flokkanna þinna.</translation>
    </message>
    <message>
        <source>Create Johnny.Decimal folder</source>
        <translation>Búa til Johnny.Decimal-möppu</translation>
    </message>
    <message>
        <source>Create folder structure</source>
        <translation>Búa til möppuskipan</translation>
    </message>
    <message>
        <source>Create folder</source>
        <translation>Búa til möppu</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Búa til</translation>
    </message>
    <message>
        <source>Created %1.</source>
        <translation>%1 búið til.</translation>
    </message>
    <message>
        <source>Destination:</source>
        <translation>Áfangastaður:</translation>
    </message>
    <message>
        <source>Enter a folder name.</source>
        <translation>Sláðu inn möppuheiti.</translation>
    </message>
    <message>
        <source>Enter an area name.</source>
        <translation>Sláðu inn heiti sviðs.</translation>
    </message>
    <message>
        <source>Finishing the current translation request…</source>
        <translation>Lýk við yfirstandandi þýðingarbeiðni…</translation>
    </message>
    <message>
        <source>Folder language:</source>
        <translation>Tungumál mappa:</translation>
    </message>
    <message>
        <source>Folder structure created</source>
        <translation>Möppuskipan búin til</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Mappa:</translation>
    </message>
    <message>
        <source>Folders to create:</source>
        <translation>Möppur sem verða búnar til:</translation>
    </message>
    <message>
        <source>Johnny.Decimal folder created</source>
        <translation>Johnny.Decimal-mappa búin til</translation>
    </message>
    <message>
        <source>Next folder</source>
        <translation>Næsta mappa</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>Forskoðun:</translation>
    </message>
    <message>
        <source>Proposals</source>
        <translation>Tilboð</translation>
    </message>
    <message>
        <source>Ready to create.</source>
        <translation>Tilbúið til að búa til.</translation>
    </message>
    <message>
        <source>Refresh index</source>
        <translation>Endurnýja yfirlit</translation>
    </message>
    <message>
        <source>Refresh report</source>
        <translation>Endurnýja skýrslu</translation>
    </message>
    <message>
        <source>Retry translation</source>
        <translation>Reyna þýðingu aftur</translation>
    </message>
    <message>
        <source>Starter structure</source>
        <translation>Upphafsskipan</translation>
    </message>
    <message>
        <source>Translating folder names…</source>
        <translation>Þýði möppuheiti…</translation>
    </message>
    <message>
        <source>Validation report</source>
        <translation>Prófunarskýrsla</translation>
    </message>
    <message>
        <source>View a readable map of Johnny.Decimal areas, categories, and item folders in the selected archive.</source>
        <translation>Sýna læsilegt kort af Johnny.Decimal-sviðum, -flokkum og -atriðamöppum í völdu skjalasafni.</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Vinna</translation>
    </message>
    <message numerus="yes">
        <source>Created %n folder(s).</source>
        <translation>
            <numerusform>%n mappa búin til.</numerusform>
            <numerusform>%n möppur búnar til.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s) already existed.</source>
        <translation>
            <numerusform>%n mappa var þegar til.</numerusform>
            <numerusform>%n möppur voru þegar til.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FolderStructurePluginDialog</name>
    <message>
        <source>Verified package</source>
        <translation>Staðfestur pakki</translation>
    </message>
    <message>
        <source>Verified publisher</source>
        <translation>Staðfestur útgefandi</translation>
    </message>
    <message>
        <source>Tessary catalog</source>
        <translation>Tessary-vörulisti</translation>
    </message>
    <message>
        <source>Manage Folder Structure Plugins</source>
        <translation>Stjórna viðbótum fyrir möppuskipan</translation>
    </message>
    <message>
        <source>Install signed folder-structure packs for templates and smarter sorting guidance. Tessary verifies each pack before enabling it.</source>
        <translation>Settu upp undirritaða möppuskipanapakka fyrir sniðmát og snjallari flokkunarleiðsögn. Tessary sannreynir hvern pakka áður en kveikt er á honum.</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Virkt</translation>
    </message>
    <message>
        <source>Plugin</source>
        <translation>Viðbót</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Útgáfa</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Útgefandi</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Leita að uppfærslum</translation>
    </message>
    <message>
        <source>Install from File...</source>
        <translation>Setja upp úr skrá...</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Setja upp</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Fjarlægja</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Í boði</translation>
    </message>
    <message>
        <source>Signature verified with trusted key %1.</source>
        <translation>Undirskrift sannreynd með traustum lykli %1.</translation>
    </message>
    <message>
        <source>Listed in the Tessary plugin catalog.</source>
        <translation>Skráð í viðbótalista Tessary.</translation>
    </message>
    <message>
        <source>No verified folder-structure plugins are installed or listed. Check for updates or install a signed plugin package from file.</source>
        <translation>Engar staðfestar viðbætur fyrir möppuskipan eru uppsettar eða skráðar. Leitaðu að uppfærslum eða settu upp undirritaðan viðbótapakka úr skrá.</translation>
    </message>
    <message>
        <source>Unknown folder-structure plugin.</source>
        <translation>Óþekkt viðbót fyrir möppuskipan.</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Óvirkt</translation>
    </message>
    <message>
        <source>Available to install</source>
        <translation>Í boði til uppsetningar</translation>
    </message>
    <message>
        <source>Verified publisher: %1</source>
        <translation>Staðfestur útgefandi: %1</translation>
    </message>
    <message>
        <source>Publisher: %1</source>
        <translation>Útgefandi: %1</translation>
    </message>
    <message>
        <source>This plugin is listed by the server catalog, but the downloadable package is not available from the catalog yet.</source>
        <translation>Þessi viðbót er skráð í vörulista þjónsins, en ekki er enn hægt að sækja pakkann þaðan.</translation>
    </message>
    <message>
        <source>%1 %2
%3
Status: %4%5

%6</source>
        <translation>%1 %2
%3
Staða: %4%5

%6</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Uppfæra</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>Leit að uppfærslum mistókst</translation>
    </message>
    <message>
        <source>Failed to check for folder-structure plugin updates.</source>
        <translation>Ekki tókst að leita að uppfærslum á viðbótum fyrir möppuskipan.</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Uppfærsla mistókst</translation>
    </message>
    <message>
        <source>Failed to update folder-structure plugin state.</source>
        <translation>Ekki tókst að uppfæra stöðu viðbótarinnar fyrir möppuskipan.</translation>
    </message>
    <message>
        <source>Install Folder Structure Plugin</source>
        <translation>Setja upp viðbót fyrir möppuskipan</translation>
    </message>
    <message>
        <source>Tessary plugins (*.tsryplugin *.zip);;All files (*)</source>
        <translation>Tessary-viðbætur (*.tsryplugin *.zip);;Allar skrár (*)</translation>
    </message>
    <message>
        <source>Install failed</source>
        <translation>Uppsetning mistókst</translation>
    </message>
    <message>
        <source>Failed to install folder-structure plugin.</source>
        <translation>Ekki tókst að setja upp viðbótina fyrir möppuskipan.</translation>
    </message>
    <message>
        <source>Uninstall failed</source>
        <translation>Fjarlæging mistókst</translation>
    </message>
    <message>
        <source>Failed to uninstall folder-structure plugin.</source>
        <translation>Ekki tókst að fjarlægja viðbótina fyrir möppuskipan.</translation>
    </message>
    <message>
        <source>%1 (update %2 available)</source>
        <translation>%1 (uppfærsla %2 í boði)</translation>
    </message>
    <message>
        <source>%1; update to %2 available</source>
        <translation>%1; uppfærsla í %2 í boði</translation>
    </message>
    <message>
        <source>Catalog at %1</source>
        <translation>Skrá á %1</translation>
    </message>
    <message>
        <source>Listed in the plugin catalog at %1.</source>
        <translation>Skráð í viðbótaskránni á %1.</translation>
    </message>
</context>
<context>
    <name>FolderStructurePluginInstallFlow</name>
    <message>
        <source>Failed to install folder-structure plugin.</source>
        <translation>Ekki tókst að setja upp viðbótina fyrir möppuskipan.</translation>
    </message>
    <message>
        <source>Install failed</source>
        <translation>Uppsetning mistókst</translation>
    </message>
</context>
<context>
    <name>FolderStructureTemplates</name>
    <message>
        <source>Media type folders</source>
        <translation>Möppur eftir miðlategund</translation>
    </message>
    <message>
        <source>General-purpose folders for Downloads, grouped by file type and common use.</source>
        <translation>Almennar möppur fyrir Niðurhal, flokkaðar eftir skráargerð og algengri notkun.</translation>
    </message>
    <message>
        <source>Johnny.Decimal starter</source>
        <translation>Johnny.Decimal-upphaf</translation>
    </message>
    <message>
        <source>Numbered areas and categories for a Johnny.Decimal-like archive.</source>
        <translation>Númeruð svið og flokkar fyrir skjalasafn í anda Johnny.Decimal.</translation>
    </message>
    <message>
        <source>PARA</source>
        <translation>PARA</translation>
    </message>
    <message>
        <source>Projects, Areas, Resources, and Archives for personal knowledge work.</source>
        <translation>Verkefni, svið, auðlindir og skjalasöfn fyrir persónulega þekkingarvinnu.</translation>
    </message>
    <message>
        <source>GTD workflow</source>
        <translation>GTD-vinnuferli</translation>
    </message>
    <message>
        <source>Getting Things Done style folders for inboxes, actions, projects, and reference.</source>
        <translation>Möppur í anda Getting Things Done fyrir innhólf, aðgerðir, verkefni og tilvísunarefni.</translation>
    </message>
    <message>
        <source>Chronological folders</source>
        <translation>Möppur í tímaröð</translation>
    </message>
    <message>
        <source>Date-based folders. Planned for a later version.</source>
        <translation>Möppur eftir dagsetningu. Áætlað í síðari útgáfu.</translation>
    </message>
    <message>
        <source>Client, project, deliverable</source>
        <translation>Viðskiptavinur, verkefni, afurð</translation>
    </message>
    <message>
        <source>Client and project workspaces. Planned for a later version.</source>
        <translation>Vinnusvæði fyrir viðskiptavini og verkefni. Áætlað í síðari útgáfu.</translation>
    </message>
    <message>
        <source>Department folders</source>
        <translation>Deildamöppur</translation>
    </message>
    <message>
        <source>Business-oriented folders grouped by department or function.</source>
        <translation>Viðskiptamiðaðar möppur flokkaðar eftir deild eða hlutverki.</translation>
    </message>
    <message>
        <source>Status lifecycle</source>
        <translation>Lífsferill stöðu</translation>
    </message>
    <message>
        <source>Workflow folders grouped by review, progress, approval, and archive status.</source>
        <translation>Vinnuferlismöppur flokkaðar eftir stöðu yfirferðar, framvindu, samþykktar og geymslu.</translation>
    </message>
    <message>
        <source>Knowledge base</source>
        <translation>Þekkingargrunnur</translation>
    </message>
    <message>
        <source>Zettelkasten-adjacent folders for notes, references, topics, and maps of content.</source>
        <translation>Möppur í ætt við Zettelkasten fyrir minnispunkta, heimildir, efnisflokka og efniskort.</translation>
    </message>
    <message>
        <source>Numbered prefix folders</source>
        <translation>Möppur með númeraforskeyti</translation>
    </message>
    <message>
        <source>Simple numeric prefixes for predictable ordering in any file manager.</source>
        <translation>Einföld töluforskeyti fyrir fyrirsjáanlega röð í hvaða skráastjóra sem er.</translation>
    </message>
</context>
<context>
    <name>FolderStructureUiText</name>
    <message>
        <source>Create numbered folders, browse the archive index, and check your folder structure. Compatible with Johnny.Decimal.</source>
        <translation>Búðu til númeraðar möppur, flettu í skjalasafnsyfirlitinu og athugaðu möppuskipanina. Samhæft við Johnny.Decimal.</translation>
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
        <translation>Ekki tókst að athuga möppuskipan áfangastaðarins:
%1

%2</translation>
    </message>
    <message>
        <source>The destination contains folders deeper than %1 levels:
%2

Select a more specific destination folder or reorganize this branch.</source>
        <translation>Áfangastaðurinn inniheldur möppur sem liggja dýpra en %1 stig:
%2

Veldu nákvæmari markmöppu eða endurskipuleggðu þessa grein.</translation>
    </message>
</context>
<context>
    <name>FolderViewModel</name>
    <message>
        <source>plain text document</source>
        <translation>hreint textaskjal</translation>
    </message>
    <message>
        <source>PDF document</source>
        <translation>PDF-skjal</translation>
    </message>
    <message>
        <source>PNG image</source>
        <translation>PNG-mynd</translation>
    </message>
    <message>
        <source>JPEG image</source>
        <translation>JPEG-mynd</translation>
    </message>
    <message>
        <source>GIF image</source>
        <translation>GIF-mynd</translation>
    </message>
    <message>
        <source>WebP image</source>
        <translation>WebP-mynd</translation>
    </message>
    <message>
        <source>SVG image</source>
        <translation>SVG-mynd</translation>
    </message>
    <message>
        <source>TIFF image</source>
        <translation>TIFF-mynd</translation>
    </message>
    <message>
        <source>HEIF image</source>
        <translation>HEIF-mynd</translation>
    </message>
    <message>
        <source>Zip archive</source>
        <translation>Zip-safnskrá</translation>
    </message>
    <message>
        <source>Tar archive</source>
        <translation>Tar-safnskrá</translation>
    </message>
    <message>
        <source>Gzip archive</source>
        <translation>Gzip-safnskrá</translation>
    </message>
    <message>
        <source>7-zip archive</source>
        <translation>7-zip-safnskrá</translation>
    </message>
    <message>
        <source>Word 2007 document</source>
        <translation>Word 2007-skjal</translation>
    </message>
    <message>
        <source>Excel 2007 spreadsheet</source>
        <translation>Excel 2007-töflureiknisskjal</translation>
    </message>
    <message>
        <source>PowerPoint 2007 presentation</source>
        <translation>PowerPoint 2007-kynning</translation>
    </message>
    <message>
        <source>Word document</source>
        <translation>Word-skjal</translation>
    </message>
    <message>
        <source>Excel spreadsheet</source>
        <translation>Excel-töflureiknisskjal</translation>
    </message>
    <message>
        <source>ODT document</source>
        <translation>ODT-skjal</translation>
    </message>
    <message>
        <source>ODS spreadsheet</source>
        <translation>ODS-töflureiknisskjal</translation>
    </message>
    <message>
        <source>HTML document</source>
        <translation>HTML-skjal</translation>
    </message>
    <message>
        <source>CSV document</source>
        <translation>CSV-skjal</translation>
    </message>
    <message>
        <source>JSON document</source>
        <translation>JSON-skjal</translation>
    </message>
    <message>
        <source>Markdown document</source>
        <translation>Markdown-skjal</translation>
    </message>
    <message>
        <source>XML document</source>
        <translation>XML-skjal</translation>
    </message>
    <message>
        <source>Python 3 script</source>
        <translation>Python 3-skrifta</translation>
    </message>
    <message>
        <source>shell script</source>
        <translation>skeljarskrifta</translation>
    </message>
    <message>
        <source>MP3 audio</source>
        <translation>MP3-hljóð</translation>
    </message>
    <message>
        <source>FLAC audio</source>
        <translation>FLAC-hljóð</translation>
    </message>
    <message>
        <source>WAV audio</source>
        <translation>WAV-hljóð</translation>
    </message>
    <message>
        <source>MPEG-4 video</source>
        <translation>MPEG-4-myndskeið</translation>
    </message>
    <message>
        <source>Matroska video</source>
        <translation>Matroska-myndskeið</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>óþekkt</translation>
    </message>
    <message>
        <source>empty document</source>
        <translation>tómt skjal</translation>
    </message>
</context>
<context>
    <name>JohnnyDecimalIndexWidget</name>
    <message>
        <source>Export Markdown index</source>
        <translation>Flytja út Markdown-yfirlit</translation>
    </message>
    <message>
        <source>Markdown files (*.md)</source>
        <translation>Markdown-skrár (*.md)</translation>
    </message>
    <message>
        <source>Search ID or name</source>
        <translation>Leita að auðkenni eða heiti</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Opna möppu</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>Auðkenni</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Mappa</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Staða</translation>
    </message>
    <message>
        <source>Unrecognized folder</source>
        <translation>Óþekkt mappa</translation>
    </message>
    <message>
        <source>Areas: %1 | Categories: %2 | Items: %3</source>
        <translation>Svið: %1 | Flokkar: %2 | Atriði: %3</translation>
    </message>
    <message>
        <source>Scan limit reached; the index may be incomplete.</source>
        <translation>Leitarmörkum náð; yfirlitið gæti verið ófullkomið.</translation>
    </message>
    <message>
        <source>No matching folders.</source>
        <translation>Engar samsvarandi möppur.</translation>
    </message>
    <message>
        <source>Choose an existing archive folder.</source>
        <translation>Veldu fyrirliggjandi skjalasafnsmöppu.</translation>
    </message>
    <message>
        <source>Folder is unavailable or outside the archive. Refresh the index.</source>
        <translation>Mappan er ekki tiltæk eða liggur utan skjalasafnsins. Endurnýjaðu yfirlitið.</translation>
    </message>
    <message>
        <source>Could not open the selected folder.</source>
        <translation>Ekki tókst að opna valda möppu.</translation>
    </message>
    <message>
        <source>Index exported.</source>
        <translation>Yfirlit flutt út.</translation>
    </message>
    <message>
        <source>Could not save the index: %1</source>
        <translation>Ekki tókst að vista yfirlitið: %1</translation>
    </message>
    <message>
        <source>Missing item ID</source>
        <translation>Auðkenni atriðis vantar</translation>
    </message>
    <message>
        <source>Malformed item ID</source>
        <translation>Ógilt auðkenni atriðis</translation>
    </message>
    <message>
        <source>Item in wrong category</source>
        <translation>Atriði í röngum flokki</translation>
    </message>
    <message>
        <source>Duplicate item ID</source>
        <translation>Tvítekið auðkenni atriðis</translation>
    </message>
</context>
<context>
    <name>JohnnyDecimalValidator</name>
    <message>
        <source>Item folders checked: %1</source>
        <translation>Atriðamöppur athugaðar: %1</translation>
    </message>
    <message>
        <source>Use a folder name such as 21.03 Project name.</source>
        <translation>Notaðu möppuheiti eins og 21.03 Heiti verkefnis.</translation>
    </message>
    <message>
        <source>Missing item ID</source>
        <translation>Auðkenni atriðis vantar</translation>
    </message>
    <message>
        <source>This direct child of a category has no item ID.</source>
        <translation>Þessi beina undirmappa flokks hefur ekkert auðkenni atriðis.</translation>
    </message>
    <message>
        <source>Malformed item ID</source>
        <translation>Ógilt auðkenni atriðis</translation>
    </message>
    <message>
        <source>Expected two digits, a dot, two digits, a space, and a title.</source>
        <translation>Vænst er tveggja tölustafa, punkts, tveggja tölustafa, bils og titils.</translation>
    </message>
    <message>
        <source>Item in wrong category</source>
        <translation>Atriði í röngum flokki</translation>
    </message>
    <message>
        <source>The item ID prefix differs from its parent category.</source>
        <translation>Forskeyti auðkennisins er annað en yfirflokksins.</translation>
    </message>
    <message>
        <source>Move the item to its matching category or correct its ID.</source>
        <translation>Færðu atriðið í samsvarandi flokk eða leiðréttu auðkenni þess.</translation>
    </message>
    <message>
        <source>Duplicate item ID</source>
        <translation>Tvítekið auðkenni atriðis</translation>
    </message>
    <message>
        <source>This item ID appears in more than one folder in this archive.</source>
        <translation>Þetta auðkenni atriðis kemur fyrir í fleiri en einni möppu í þessu skjalasafni.</translation>
    </message>
    <message>
        <source>Assign a unique ID to each item folder.</source>
        <translation>Gefðu hverri atriðamöppu einstakt auðkenni.</translation>
    </message>
</context>
<context>
    <name>LLMSelectionDialog</name>
    <message>
        <source>Recommended</source>
        <translation>Mælt með</translation>
    </message>
    <message>
        <source>Download required.</source>
        <translation>Niðurhals er krafist.</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>Sæki…</translation>
    </message>
    <message>
        <source>Download cancelled.</source>
        <translation>Hætt við niðurhal.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Sækja</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eyða</translation>
    </message>
    <message>
        <source>See details</source>
        <translation>Sjá nánar</translation>
    </message>
    <message>
        <source>Hide details</source>
        <translation>Fela nánari upplýsingar</translation>
    </message>
    <message>
        <source>Unsupported LLM selection.</source>
        <translation>Val á LLM er ekki stutt.</translation>
    </message>
    <message>
        <source>Missing download URL environment variable (%1).</source>
        <translation>Umhverfisbreytu fyrir niðurhalsslóð vantar (%1).</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Líkan</translation>
    </message>
    <message>
        <source>File type</source>
        <translation>Skráargerð</translation>
    </message>
    <message>
        <source>GGUF text model</source>
        <translation>GGUF-textalíkan</translation>
    </message>
    <message>
        <source>Runtime</source>
        <translation>Keyrsluumhverfi</translation>
    </message>
    <message>
        <source>Model ID</source>
        <translation>Auðkenni líkans</translation>
    </message>
    <message>
        <source>Remote URL: unknown</source>
        <translation>Fjartengd slóð: óþekkt</translation>
    </message>
    <message>
        <source>Local path: unavailable</source>
        <translation>Staðbundin slóð: ekki tiltæk</translation>
    </message>
    <message>
        <source>File size: unknown</source>
        <translation>Skráarstærð: óþekkt</translation>
    </message>
    <message>
        <source>Remote URL</source>
        <translation>Fjartengd slóð</translation>
    </message>
    <message>
        <source>Local path</source>
        <translation>Staðbundin slóð</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Skráarstærð</translation>
    </message>
    <message>
        <source>Resume download</source>
        <translation>Halda niðurhali áfram</translation>
    </message>
    <message>
        <source>Partial download detected. You can resume.</source>
        <translation>Hálfklárað niðurhal fannst. Þú getur haldið því áfram.</translation>
    </message>
    <message>
        <source>Downloaded file is invalid or incomplete. Delete it and download again.</source>
        <translation>Sótta skráin er ógild eða ófullkomin. Eyddu henni og sæktu hana aftur.</translation>
    </message>
    <message>
        <source>Model ready.</source>
        <translation>Líkanið er tilbúið.</translation>
    </message>
    <message>
        <source>Download complete.</source>
        <translation>Niðurhali lokið.</translation>
    </message>
    <message>
        <source>Download error: %1</source>
        <translation>Villa í niðurhali: %1</translation>
    </message>
    <message>
        <source>Delete downloaded model?</source>
        <translation>Eyða sótta líkaninu?</translation>
    </message>
    <message>
        <source>Delete the downloaded model %1?</source>
        <translation>Eyða sótta líkaninu %1?</translation>
    </message>
    <message>
        <source>Failed to delete downloaded model.</source>
        <translation>Ekki tókst að eyða sótta líkaninu.</translation>
    </message>
    <message>
        <source>Deleted downloaded model.</source>
        <translation>Sótta líkaninu var eytt.</translation>
    </message>
    <message>
        <source>No downloaded model found to delete.</source>
        <translation>Ekkert sótt líkan fannst til að eyða.</translation>
    </message>
    <message>
        <source>GGUF vision projector</source>
        <translation>GGUF-myndvarpi</translation>
    </message>
    <message>
        <source>Missing download URL environment variable.</source>
        <translation>Umhverfisbreytu fyrir niðurhalsslóð vantar.</translation>
    </message>
    <message>
        <source>This file is also the chosen text model; it will no longer be available.</source>
        <translation>Þessi skrá er einnig valið textalíkan; það verður ekki lengur tiltækt.</translation>
    </message>
    <message>
        <source>API connections</source>
        <translation>API-tengingar</translation>
    </message>
    <message>
        <source>Add…</source>
        <translation>Bæta við…</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Fletta…</translation>
    </message>
    <message>
        <source>ChatGPT (OpenAI API key)</source>
        <translation>ChatGPT (API-lykill frá OpenAI)</translation>
    </message>
    <message>
        <source>ChatGPT will use your API key and model.</source>
        <translation>ChatGPT notar API-lykilinn þinn og líkanið.</translation>
    </message>
    <message>
        <source>Choose LLM Mode</source>
        <translation>Velja LLM-ham</translation>
    </message>
    <message>
        <source>Choose a downloaded visual model or a vision-capable API connection. Enable vision support when adding or editing a custom API connection.</source>
        <translation>Veldu sótt sjónrænt líkan eða API-tengingu sem skilur myndir. Virkjaðu myndstuðning þegar þú bætir við eða breytir sérsniðinni API-tengingu.</translation>
    </message>
    <message>
        <source>Choose or add a custom API endpoint.</source>
        <translation>Veldu eða bættu við sérsniðnum API-endapunkti.</translation>
    </message>
    <message>
        <source>Choose or add a custom model.</source>
        <translation>Veldu eða bættu við sérsniðnu líkani.</translation>
    </message>
    <message>
        <source>Choose where downloaded local LLM files are stored. Leave empty to use the platform default.</source>
        <translation>Veldu hvar sóttar staðbundnar LLM-skrár eru geymdar. Hafðu autt til að nota sjálfgefna staðsetningu kerfisins.</translation>
    </message>
    <message>
        <source>Connection: %1</source>
        <translation>Tenging: %1</translation>
    </message>
    <message>
        <source>Custom API selected.</source>
        <translation>Sérsniðið API valið.</translation>
    </message>
    <message>
        <source>Custom OpenAI-compatible API (advanced)</source>
        <translation>Sérsniðið OpenAI-samhæft API (ítarlegt)</translation>
    </message>
    <message>
        <source>Custom local LLM (gguf)</source>
        <translation>Sérsniðið staðbundið LLM (gguf)</translation>
    </message>
    <message>
        <source>Custom model selected.</source>
        <translation>Sérsniðið líkan valið.</translation>
    </message>
    <message>
        <source>Custom: %1</source>
        <translation>Sérsniðið: %1</translation>
    </message>
    <message>
        <source>Default: %1</source>
        <translation>Sjálfgefið: %1</translation>
    </message>
    <message>
        <source>Delete custom API</source>
        <translation>Eyða sérsniðnu API</translation>
    </message>
    <message>
        <source>Delete custom model</source>
        <translation>Eyða sérsniðnu líkani</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Niðurhal</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Breyta…</translation>
    </message>
    <message>
        <source>Enter your Gemini API key and model to continue.</source>
        <translation>Sláðu inn API-lykil og líkan fyrir Gemini til að halda áfram.</translation>
    </message>
    <message>
        <source>Enter your OpenAI API key and model to continue.</source>
        <translation>Sláðu inn API-lykil og líkan fyrir OpenAI til að halda áfram.</translation>
    </message>
    <message>
        <source>Gemini (Google AI Studio API key)</source>
        <translation>Gemini (API-lykill frá Google AI Studio)</translation>
    </message>
    <message>
        <source>Gemini API key</source>
        <translation>API-lykill fyrir Gemini</translation>
    </message>
    <message>
        <source>Gemini will use your API key and model.</source>
        <translation>Gemini notar API-lykilinn þinn og líkanið.</translation>
    </message>
    <message>
        <source>Get a Gemini API key</source>
        <translation>Fá API-lykil fyrir Gemini</translation>
    </message>
    <message>
        <source>Get an OpenAI API key</source>
        <translation>Fá API-lykil fyrir OpenAI</translation>
    </message>
    <message>
        <source>Image analysis models</source>
        <translation>Líkön fyrir myndgreiningu</translation>
    </message>
    <message>
        <source>Legacy model kept for existing downloads.</source>
        <translation>Eldra líkan, haldið vegna fyrra niðurhals.</translation>
    </message>
    <message>
        <source>Local LLMs</source>
        <translation>Staðbundin LLM</translation>
    </message>
    <message>
        <source>Local backends are not installed.</source>
        <translation>Staðbundnir bakendar eru ekki uppsettir.</translation>
    </message>
    <message>
        <source>Model storage</source>
        <translation>Geymsla líkana</translation>
    </message>
    <message>
        <source>OpenAI API key</source>
        <translation>API-lykill fyrir OpenAI</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Þjónustuaðili</translation>
    </message>
    <message>
        <source>Remove &apos;%1&apos; from your custom API list? This does not affect the server.</source>
        <translation>Fjarlægja „%1“ af lista yfir sérsniðin API? Þetta hefur ekki áhrif á þjóninn.</translation>
    </message>
    <message>
        <source>Remove &apos;%1&apos; from your custom LLMs? This does not delete the file on disk.</source>
        <translation>Fjarlægja „%1“ úr sérsniðnum LLM? Skránni á diskinum er ekki eytt.</translation>
    </message>
    <message>
        <source>Select LLM Mode</source>
        <translation>Velja LLM-ham</translation>
    </message>
    <message>
        <source>Select model storage folder</source>
        <translation>Velja möppu fyrir geymslu líkana</translation>
    </message>
    <message>
        <source>Set up local backends...</source>
        <translation>Setja upp staðbundna bakenda...</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Sýna</translation>
    </message>
    <message>
        <source>Use Google&apos;s Gemini models with your AI Studio API key (internet required).</source>
        <translation>Nota Gemini-líkön Google með API-lyklinum þínum frá AI Studio (nettenging nauðsynleg).</translation>
    </message>
    <message>
        <source>Use OpenAI-compatible endpoints such as LM Studio or Ollama (local or remote).</source>
        <translation>Nota OpenAI-samhæfða endapunkta eins og LM Studio eða Ollama (staðbundið eða fjartengt).</translation>
    </message>
    <message>
        <source>Use a local GGUF model from your computer.</source>
        <translation>Nota staðbundið GGUF-líkan af tölvunni þinni.</translation>
    </message>
    <message>
        <source>Use default</source>
        <translation>Nota sjálfgefið</translation>
    </message>
    <message>
        <source>Use your own OpenAI API key to access ChatGPT models (internet required).</source>
        <translation>Nota eigin API-lykil frá OpenAI til að fá aðgang að ChatGPT-líkönum (nettenging nauðsynleg).</translation>
    </message>
    <message>
        <source>Visual model</source>
        <translation>Sjónrænt líkan</translation>
    </message>
    <message>
        <source>Your key is stored locally in the config file for this device.</source>
        <translation>Lykillinn þinn er geymdur staðbundið í stillingaskrá þessa tækis.</translation>
    </message>
    <message>
        <source>e.g. gemini-2.5-flash-lite, gemini-2.5-flash, gemini-2.5-pro</source>
        <translation>t.d. gemini-2.5-flash-lite, gemini-2.5-flash, gemini-2.5-pro</translation>
    </message>
    <message>
        <source>e.g. gpt-4o-mini, gpt-4.1, o3-mini</source>
        <translation>t.d. gpt-4o-mini, gpt-4.1, o3-mini</translation>
    </message>
    <message>
        <source>Waiting for the server: nothing received for %1 s.</source>
        <translation>Bíð eftir þjóninum: ekkert borist í %1 s.</translation>
    </message>
    <message>
        <source>Alternative 7B local model with strong instruction following. Best with GPU acceleration.</source>
        <translation>Annað staðbundið 7B-líkan sem fylgir fyrirmælum vel. Best með GPU-hröðun.</translation>
    </message>
    <message>
        <source>Balanced local model for categorization with lower hardware requirements than 7B models.
Supports many languages for categorization.</source>
        <translation>Jafnvægt staðbundið líkan fyrir flokkun með minni vélbúnaðarkröfur en 7B-líkön.
Styður mörg tungumál við flokkun.</translation>
    </message>
    <message>
        <source>High precision local model for categorization. Best suited for sorting into existing folder structures.
Supports many languages for categorization.</source>
        <translation>Mjög nákvæmt staðbundið líkan fyrir flokkun. Hentar best til að flokka í fyrirliggjandi möppuskipan.
Styður mörg tungumál við flokkun.</translation>
    </message>
    <message>
        <source>Larger local model. Slower on CPU, but performs much better with GPU acceleration.</source>
        <translation>Stærra staðbundið líkan. Hægara á CPU, en skilar mun betri afköstum með GPU-hröðun.</translation>
    </message>
    <message>
        <source>Supports: %1.</source>
        <translation>Styður: %1.</translation>
    </message>
    <message>
        <source>Download error: the download server %1 did not answer in time. Check the network connection and try again.</source>
        <translation>Villa í niðurhali: niðurhalsþjónninn %1 svaraði ekki í tæka tíð. Athugaðu nettenginguna og reyndu aftur.</translation>
    </message>
    <message>
        <source>Download error: the download server %1 answered with an error (HTTP %2). Try again later.</source>
        <translation>Villa í niðurhali: niðurhalsþjónninn %1 svaraði með villu (HTTP %2). Reyndu aftur síðar.</translation>
    </message>
    <message>
        <source>Download error: no space is left in %1. Free some space there and try again.</source>
        <translation>Villa í niðurhali: ekkert pláss er eftir í %1. Losaðu um pláss þar og reyndu aftur.</translation>
    </message>
    <message>
        <source>Download error: the download server %1 announced %2 for this file but sent %3, so its size is wrong. Try again later or use another download source.</source>
        <translation>Villa í niðurhali: niðurhalsþjónninn %1 gaf upp %2 fyrir þessa skrá en sendi %3, svo stærð hennar er röng. Reyndu aftur síðar eða notaðu annan niðurhalsstað.</translation>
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
        <translation>Velja möppu</translation>
    </message>
    <message>
        <source>Select Destination Directory</source>
        <translation>Velja markmöppu</translation>
    </message>
    <message>
        <source>Cancelling analysis…</source>
        <translation>Hætti við greiningu…</translation>
    </message>
    <message>
        <source>Analyzing…</source>
        <translation>Greini…</translation>
    </message>
    <message>
        <source>Stop analyzing</source>
        <translation>Stöðva greiningu</translation>
    </message>
    <message>
        <source>Analyze folder</source>
        <translation>Greina möppu</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Tilbúið</translation>
    </message>
    <message>
        <source>Loaded folder %1</source>
        <translation>Mappan %1 hlaðin</translation>
    </message>
    <message>
        <source>Download required</source>
        <translation>Niðurhals er krafist</translation>
    </message>
    <message>
        <source>Image analysis requires visual LLM files. Download them now?</source>
        <translation>Myndgreining krefst skráa sjónræns LLM. Sækja þær núna?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Í lagi</translation>
    </message>
    <message>
        <source>Switch local AI to CPU?</source>
        <translation>Skipta staðbundinni gervigreind yfir á CPU?</translation>
    </message>
    <message>
        <source>The local model encountered a GPU error or ran out of memory.</source>
        <translation>Staðbundna líkanið lenti í GPU-villu eða varð uppiskroppa með minni.</translation>
    </message>
    <message>
        <source>Retry on CPU instead? Cancel will stop this analysis.</source>
        <translation>Reyna aftur á CPU í staðinn? „Hætta við“ stöðvar þessa greiningu.</translation>
    </message>
    <message>
        <source>[WARN] GPU fallback to CPU declined. Cancelling analysis.</source>
        <translation>[WARN] Skiptum frá GPU yfir á CPU var hafnað. Hætt við greininguna.</translation>
    </message>
    <message>
        <source>Switch image analysis to CPU?</source>
        <translation>Skipta myndgreiningu yfir á CPU?</translation>
    </message>
    <message>
        <source>Image analysis failed to start with the GPU backend.</source>
        <translation>Myndgreining gat ekki hafist með GPU-bakendanum.</translation>
    </message>
    <message>
        <source>Continue without visual analysis?</source>
        <translation>Halda áfram án myndgreiningar?</translation>
    </message>
    <message>
        <source>Image analysis is unavailable.</source>
        <translation>Myndgreining er ekki tiltæk.</translation>
    </message>
    <message>
        <source>Continue this analysis using filenames only? Cancel will stop this analysis.</source>
        <translation>Halda þessari greiningu áfram eingöngu með skráarheitum? „Hætta við“ stöðvar þessa greiningu.</translation>
    </message>
    <message>
        <source>[WARN] Continue without visual analysis declined. Cancelling analysis.</source>
        <translation>[WARN] Að halda áfram án myndgreiningar var hafnað. Hætt við greininguna.</translation>
    </message>
    <message>
        <source>[WARN] Available GPU memory is too low for GPU acceleration. Continuing on CPU (slower).</source>
        <translation>[WARN] Tiltækt GPU-minni er of lítið fyrir GPU-hröðun. Haldið áfram á CPU (hægara).</translation>
    </message>
    <message>
        <source>[WARN] GPU acceleration failed to initialize. Continuing on CPU (slower).</source>
        <translation>[WARN] Ekki tókst að frumstilla GPU-hröðun. Haldið áfram á CPU (hægara).</translation>
    </message>
    <message>
        <source>Analysis cancelled</source>
        <translation>Hætt við greiningu</translation>
    </message>
    <message>
        <source>Destination selected: %1</source>
        <translation>Áfangastaður valinn: %1</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Mappa</translation>
    </message>
    <message>
        <source>Failed to reset cached categorization for this folder.</source>
        <translation>Ekki tókst að endurstilla vistaða flokkun þessarar möppu.</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Skrá</translation>
    </message>
    <message>
        <source>Folder structure created: %1 new, %2 already existed.</source>
        <translation>Möppuskipan búin til: %1 nýjar, %2 voru þegar til.</translation>
    </message>
    <message>
        <source>Keep existing</source>
        <translation>Halda fyrirliggjandi</translation>
    </message>
    <message>
        <source>More consistent</source>
        <translation>Samræmdari</translation>
    </message>
    <message>
        <source>More refined</source>
        <translation>Fínni</translation>
    </message>
    <message>
        <source>Recategorize folder?</source>
        <translation>Endurflokka möppuna?</translation>
    </message>
    <message>
        <source>Recategorize</source>
        <translation>Endurflokka</translation>
    </message>
    <message>
        <source>This folder was categorized using the %1 mode. Do you want to recategorize it now using the %2 mode?</source>
        <translation>Þessi mappa var flokkuð í hamnum %1. Viltu endurflokka hana núna í hamnum %2?</translation>
    </message>
    <message>
        <source>[ARCHIVE] Already categorized highlights:</source>
        <translation>[ARCHIVE] Helstu atriði sem þegar hafa verið flokkuð:</translation>
    </message>
    <message>
        <source>[DONE] No files to categorize.</source>
        <translation>[DONE] Engar skrár til að flokka.</translation>
    </message>
    <message>
        <source>[QUEUE] Items waiting for categorization:</source>
        <translation>[QUEUE] Atriði sem bíða flokkunar:</translation>
    </message>
    <message>
        <source>[WARN] %1 will be re-categorized: %2</source>
        <translation>[WARN] %1 verður endurflokkað: %2</translation>
    </message>
    <message>
        <source>Test mode</source>
        <translation>Prófunarhamur</translation>
    </message>
    <message>
        <source>An analysis is already running. Stop it before starting a test preset.</source>
        <translation>Greining er þegar í gangi. Stöðvaðu hana áður en þú ræsir prófunarforstillingu.</translation>
    </message>
    <message>
        <source>Run large whitelist LLM test?</source>
        <translation>Keyra LLM-próf með stórum hvítlista?</translation>
    </message>
    <message>
        <source>This will configure a temporary large whitelist, create sample files, and run the normal analysis flow with the currently selected real LLM.</source>
        <translation>Þetta setur tímabundið upp stóran hvítlista, býr til sýniskrár og keyrir venjulega greiningu með því raunverulega LLM sem nú er valið.</translation>
    </message>
    <message>
        <source>Previous cached results for this sample folder will be cleared so the LLM is called again.

The sample folder is:
%1

Expected broad categories:
%2</source>
        <translation>Fyrri vistuðum niðurstöðum fyrir þessa sýnismöppu verður eytt svo LLM sé spurt aftur.

Sýnismappan er:
%1

Væntanlegir aðalflokkar:
%2</translation>
    </message>
    <message>
        <source>Run test</source>
        <translation>Keyra próf</translation>
    </message>
    <message>
        <source>Could not clear previous cached results for the large whitelist test preset.</source>
        <translation>Ekki tókst að eyða fyrri vistuðum niðurstöðum fyrir prófunarforstillingu með stórum hvítlista.</translation>
    </message>
    <message>
        <source>Running large whitelist LLM test…</source>
        <translation>Keyri LLM-próf með stórum hvítlista…</translation>
    </message>
    <message>
        <source>Current whitelists will be re-imported afterwards so selected whitelists still work.</source>
        <translation>Núverandi hvítlistar verða fluttir inn aftur á eftir svo að valdir hvítlistar virki áfram.</translation>
    </message>
    <message>
        <source>Failed to clear the categorization cache.</source>
        <translation>Ekki tókst að hreinsa flokkunarskyndiminnið.</translation>
    </message>
    <message>
        <source>Failed to reset learned behavior: %1</source>
        <translation>Ekki tókst að endurstilla lærða hegðun: %1</translation>
    </message>
    <message>
        <source>Learned behavior reset. Current whitelists remain configured.</source>
        <translation>Lærð hegðun endurstillt. Núverandi hvítlistar eru áfram stilltir.</translation>
    </message>
    <message>
        <source>Reset learned behavior?</source>
        <translation>Endurstilla lærða hegðun?</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Endurstilla</translation>
    </message>
    <message>
        <source>This removes category examples learned from your approved reviews. It does not clear ordinary caches or touch your files.</source>
        <translation>Þetta fjarlægir flokkadæmi sem lærð voru af samþykktum yfirferðum þínum. Venjuleg skyndiminni eru ekki hreinsuð og skrárnar þínar eru ekki snertar.</translation>
    </message>
    <message>
        <source>This will attempt to move files back to their original locations based on the last run.

Plan file: %1</source>
        <translation>Þetta reynir að færa skrárnar aftur á upprunalega staði sína út frá síðustu keyrslu.

Áætlunarskrá: %1</translation>
    </message>
    <message>
        <source>Undo complete</source>
        <translation>Afturköllun lokið</translation>
    </message>
    <message>
        <source>Undo last run</source>
        <translation>Afturkalla síðustu keyrslu</translation>
    </message>
    <message>
        <source>Checking destination folder depth...</source>
        <translation>Athuga dýpt markmöppunnar...</translation>
    </message>
    <message>
        <source>Install or Repair Windows Explorer Extension...</source>
        <translation>Setja upp eða gera við Windows Explorer-viðaukann...</translation>
    </message>
    <message>
        <source>Install Windows Explorer Extension...</source>
        <translation>Setja upp Windows Explorer-viðaukann...</translation>
    </message>
    <message>
        <source>Windows Explorer Extension</source>
        <translation>Windows Explorer-viðauki</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Stillingar...</translation>
    </message>
    <message>
        <source>Activity Window</source>
        <translation>Virknigluggi</translation>
    </message>
    <message>
        <source>E&amp;xtensions</source>
        <translation>Við&amp;aukar</translation>
    </message>
    <message>
        <source>Could not open the Windows Explorer Extension download page.</source>
        <translation>Ekki tókst að opna niðurhalssíðu Windows Explorer-viðaukans.</translation>
    </message>
    <message>
        <source>Could not open the Windows Explorer Extension settings.</source>
        <translation>Ekki tókst að opna stillingar Windows Explorer-viðaukans.</translation>
    </message>
    <message>
        <source>Could not open the Windows Explorer Extension activity window.</source>
        <translation>Ekki tókst að opna virknigluggann fyrir Windows Explorer-viðaukann.</translation>
    </message>
    <message>
        <source>File Explorer</source>
        <translation>Skráavafri</translation>
    </message>
    <message>
        <source>Folder selected: %1</source>
        <translation>Valin mappa: %1</translation>
    </message>
    <message>
        <source>Install Compatibility Support</source>
        <translation>Setja upp samhæfnistuðning</translation>
    </message>
    <message>
        <source>Detected a %1 folder.</source>
        <translation>%1-mappa fannst.</translation>
    </message>
    <message>
        <source>Install the &quot;%1&quot; plugin mode now to enable provider-specific compatibility mode for this folder.</source>
        <translation>Settu upp viðbótarhaminn „%1“ núna til að virkja samhæfnisham sem er sérstakur fyrir þjónustuveituna fyrir þessa möppu.</translation>
    </message>
    <message>
        <source>Detection source: %1</source>
        <translation>Uppruni greiningar: %1</translation>
    </message>
    <message>
        <source>Install the %1 plugin mode</source>
        <translation>Setja upp viðbótarhaminn %1</translation>
    </message>
    <message>
        <source>Compatibility Support Installed</source>
        <translation>Samhæfnistuðningur uppsettur</translation>
    </message>
    <message>
        <source>Installed &quot;%1&quot;. The app will now switch to compatibility mode for detected cloud folders.</source>
        <translation>„%1“ var sett upp. Forritið skiptir nú yfir í samhæfnisham fyrir skýjamöppur sem finnast.</translation>
    </message>
    <message>
        <source>Install failed</source>
        <translation>Uppsetning mistókst</translation>
    </message>
    <message>
        <source>Failed to install compatibility support.</source>
        <translation>Ekki tókst að setja upp samhæfnistuðning.</translation>
    </message>
    <message>
        <source>Native Plugin Support Unavailable</source>
        <translation>Innbyggður viðbótastuðningur ekki tiltækur</translation>
    </message>
    <message>
        <source>A %1 folder has been detected, but the &quot;%2&quot; plugin mode is not available on this build. The app will continue in local filesystem mode.</source>
        <translation>%1-mappa fannst, en viðbótarhamurinn „%2“ er ekki tiltækur í þessari útgáfu. Forritið heldur áfram í ham staðbundins skráakerfis.</translation>
    </message>
    <message>
        <source>A %1 folder has been detected. Sorting on it is not currently supported in native mode via a plugin. The app will continue in local filesystem mode.</source>
        <translation>%1-mappa fannst. Flokkun í henni er ekki studd eins og er í innbyggðum ham í gegnum viðbót. Forritið heldur áfram í ham staðbundins skráakerfis.</translation>
    </message>
    <message>
        <source>Detected a supported cloud folder. The app switched to %1 compatibility mode.</source>
        <translation>Studd skýjamappa fannst. Forritið skipti yfir í %1-samhæfnisham.</translation>
    </message>
    <message>
        <source>Detected a supported cloud folder using %1. The app switched to %2 compatibility mode.</source>
        <translation>Studd skýjamappa fannst með %1. Forritið skipti yfir í %2-samhæfnisham.</translation>
    </message>
    <message>
        <source>Compatibility Mode Active</source>
        <translation>Samhæfnihamur virkur</translation>
    </message>
    <message>
        <source>Loaded backend: Custom API</source>
        <translation>Hlaðinn bakendi: Sérsniðið API</translation>
    </message>
    <message>
        <source>Loaded backend: Gemini API</source>
        <translation>Hlaðinn bakendi: Gemini-API</translation>
    </message>
    <message>
        <source>Loaded backend: OpenAI API</source>
        <translation>Hlaðinn bakendi: OpenAI-API</translation>
    </message>
    <message>
        <source>Loaded backend: Remote API</source>
        <translation>Hlaðinn bakendi: Fjartengt API</translation>
    </message>
    <message>
        <source>Checking local backend...</source>
        <translation>Athuga staðbundinn bakenda...</translation>
    </message>
    <message>
        <source>Loaded GPU backend: %1 with %2</source>
        <translation>Hlaðinn GPU-bakendi: %1 með %2</translation>
    </message>
    <message>
        <source>Plugin used: %1</source>
        <translation>Viðbót notuð: %1</translation>
    </message>
    <message>
        <source>Folder-structure guidance is active for the destination folder.</source>
        <translation>Leiðsögn um möppuskipan er virk fyrir markmöppuna.</translation>
    </message>
    <message>
        <source>destination folder</source>
        <translation>markmappan</translation>
    </message>
    <message>
        <source>%1: disabled</source>
        <translation>%1: óvirkt</translation>
    </message>
    <message>
        <source>%1: available</source>
        <translation>%1: tiltækt</translation>
    </message>
    <message>
        <source>This folder looks like a Johnny.Decimal archive.</source>
        <translation>Þessi mappa lítur út eins og Johnny.Decimal-safn.</translation>
    </message>
    <message>
        <source>The %1 looks like a Johnny.Decimal archive.</source>
        <translation>Svo virðist sem %1 sé Johnny.Decimal-safn.</translation>
    </message>
    <message>
        <source>%1 is installed but disabled. Enable it to load its folder guidance.</source>
        <translation>%1 er uppsett en óvirkt. Virkjaðu það til að hlaða inn möppuleiðsögn þess.</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Virkja</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Hunsa</translation>
    </message>
    <message>
        <source>Do not suggest</source>
        <translation>Ekki stinga upp á þessu</translation>
    </message>
    <message>
        <source>%1 can add dedicated starter folders and routing guidance.</source>
        <translation>%1 getur bætt við sérstökum upphafsmöppum og leiðsögn um flokkun.</translation>
    </message>
    <message>
        <source>Install %1</source>
        <translation>Setja upp %1</translation>
    </message>
    <message>
        <source>Read More</source>
        <translation>Lesa meira</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Síðar</translation>
    </message>
    <message>
        <source>Not interested</source>
        <translation>Hef ekki áhuga</translation>
    </message>
    <message>
        <source>Plugin installed</source>
        <translation>Viðbót sett upp</translation>
    </message>
    <message>
        <source>%1 is installed. Run the analysis again to use the new folder guidance.</source>
        <translation>%1 er uppsett. Keyrðu greininguna aftur til að nota nýju möppuleiðsögnina.</translation>
    </message>
    <message>
        <source>Plugin package unavailable</source>
        <translation>Viðbótarpakki ekki tiltækur</translation>
    </message>
    <message>
        <source>The %1 plugin package is not available from the plugin catalog yet.</source>
        <translation>Viðbótarpakkinn %1 er ekki enn tiltækur í viðbótalistanum.</translation>
    </message>
    <message>
        <source>Open the plugin page instead?</source>
        <translation>Opna síðu viðbótarinnar í staðinn?</translation>
    </message>
    <message>
        <source>Open Plugin Page</source>
        <translation>Opna síðu viðbótar</translation>
    </message>
    <message>
        <source>Plugin enabled</source>
        <translation>Viðbót virkjuð</translation>
    </message>
    <message>
        <source>%1 is enabled. Run the analysis again to use the folder guidance.</source>
        <translation>%1 er virkt. Keyrðu greininguna aftur til að nota möppuleiðsögnina.</translation>
    </message>
    <message>
        <source>Enable failed</source>
        <translation>Virkjun mistókst</translation>
    </message>
    <message>
        <source>Failed to enable %1.</source>
        <translation>Ekki tókst að virkja %1.</translation>
    </message>
    <message>
        <source>Recommended model for existing folders</source>
        <translation>Ráðlagt líkan fyrir fyrirliggjandi möppur</translation>
    </message>
    <message>
        <source>Not all LLMs handle existing folder structures equally well. We recommend Qwen3.5 4B for the best results when choosing destination folders.

Gemma 1.1 7B and LLMs accessed through an API are also suitable options.

You can continue with your current model or change it in Select LLM.</source>
        <translation>Ekki ráða öll LLM jafn vel við fyrirliggjandi möppuskipan. Við mælum með Qwen3.5 4B fyrir bestu niðurstöður þegar markmöppur eru valdar.

Gemma 1.1 7B og LLM sem notuð eru í gegnum API henta einnig.

Þú getur haldið áfram með núverandi líkan eða skipt um það undir „Velja LLM“.</translation>
    </message>
    <message>
        <source>The analysis cannot start because its lock file could not be created.</source>
        <translation>Greiningin getur ekki hafist því ekki tókst að búa til lásskrá hennar.</translation>
    </message>
    <message>
        <source>%1 more not restored: see the details.</source>
        <translation>%1 í viðbót var ekki endurheimt: sjá nánar.</translation>
    </message>
    <message>
        <source>an undo</source>
        <translation>afturköllun</translation>
    </message>
    <message>
        <source>an analysis</source>
        <translation>greining</translation>
    </message>
    <message>
        <source>the compatibility check</source>
        <translation>samhæfnipróf</translation>
    </message>
    <message>
        <source>a folder structure translation</source>
        <translation>þýðing möppuskipanar</translation>
    </message>
    <message>
        <source>a job without a window</source>
        <translation>verk án glugga</translation>
    </message>
    <message>
        <source>held by %1, process %2</source>
        <translation>í notkun hjá: %1, ferli %2</translation>
    </message>
    <message>
        <source>held by %1</source>
        <translation>í notkun hjá: %1</translation>
    </message>
    <message>
        <source>Categorization cache unavailable: %1</source>
        <translation>Skyndiminni flokkunar ekki tiltækt: %1</translation>
    </message>
    <message>
        <source>Categorization cache unavailable</source>
        <translation>Skyndiminni flokkunar ekki tiltækt</translation>
    </message>
    <message>
        <source>The categorization cache %1 cannot be used: %2

No analysis starts without it, so that no answer of the model is lost. Check the file and its folder (or move it away, and a new cache is made), then restart.</source>
        <translation>Ekki er hægt að nota skyndiminni flokkunar %1: %2

Engin greining hefst án þess, svo að ekkert svar líkansins glatist. Athugaðu skrána og möppu hennar (eða færðu hana burt, þá verður nýtt skyndiminni búið til) og endurræstu síðan.</translation>
    </message>
    <message>
        <source>The whitelist file %1 could not be read. It is left as it was, with a copy at %2; the built-in whitelists are used until you save a change to them.</source>
        <translation>Ekki tókst að lesa hvítlistaskrána %1. Hún er óbreytt og afrit af henni er í %2; innbyggðu hvítlistarnir eru notaðir þar til þú vistar breytingu á þeim.</translation>
    </message>
    <message>
        <source>Loaded backend: CPU</source>
        <translation>Hlaðinn bakendi: CPU</translation>
    </message>
    <message>
        <source>Loaded backend: CPU with %1</source>
        <translation>Hlaðinn bakendi: CPU með %1</translation>
    </message>
    <message>
        <source>Folder contents</source>
        <translation>Innihald möppu</translation>
    </message>
    <message>
        <source>Analysis results</source>
        <translation>Niðurstöður greiningar</translation>
    </message>
    <message numerus="yes">
        <source>Restored %n file(s).</source>
        <translation>
            <numerusform>%n skrá endurheimt.</numerusform>
            <numerusform>%n skrár endurheimtar.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Skipped %n.</source>
        <translation>
            <numerusform>%n sleppt.</numerusform>
            <numerusform>%n sleppt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n listed file(s) had not been moved.</source>
        <translation>
            <numerusform>%n skráð skrá hafði ekki verið færð.</numerusform>
            <numerusform>%n skráðar skrár höfðu ekki verið færðar.</numerusform>
        </translation>
    </message>
    <message>
        <source>Browse for the folder to sort</source>
        <translation>Fletta: mappa sem á að raða</translation>
    </message>
    <message>
        <source>Browse for the destination folder</source>
        <translation>Fletta: áfangamappa</translation>
    </message>
    <message>
        <source>Sorting mode</source>
        <translation>Röðunarhamur</translation>
    </message>
    <message>
        <source>the review was closed during its apply: %1 of %2 rows were not reached</source>
        <translation>yfirferðinni var lokað meðan breytingum var beitt: %1 af %2 línum var ekki náð</translation>
    </message>
    <message>
        <source>Applying changes…</source>
        <translation>Beiti breytingum…</translation>
    </message>
    <message>
        <source>Undoing…</source>
        <translation>Afturkalla…</translation>
    </message>
    <message>
        <source>Moving the files back</source>
        <translation>Færir skrárnar til baka</translation>
    </message>
    <message>
        <source>Updating the history and the cache</source>
        <translation>Uppfærir söguna og skyndiminnið</translation>
    </message>
    <message>
        <source>There was nothing left to undo: the files of the last run are already back in their places.</source>
        <translation>Það var ekkert eftir til að afturkalla: skrár síðustu keyrslu eru þegar komnar aftur á sinn stað.</translation>
    </message>
</context>
<context>
    <name>MessageBoxIconAccessible</name>
    <message>
        <source>Information</source>
        <translation>Upplýsingar</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Viðvörun</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Villa</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Spurning</translation>
    </message>
</context>
<context>
    <name>PluginsDialog</name>
    <message>
        <source>Manage plugins</source>
        <translation>Stjórna viðbótum</translation>
    </message>
    <message>
        <source>Folder structure plugins</source>
        <translation>Viðbætur fyrir möppuskipan</translation>
    </message>
    <message>
        <source>Storage plugins</source>
        <translation>Geymsluviðbætur</translation>
    </message>
    <message>
        <source>Uninstall plugin</source>
        <translation>Fjarlægja viðbót</translation>
    </message>
    <message>
        <source>Uninstall the plugin %1?</source>
        <translation>Fjarlægja viðbótina %1?</translation>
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
        <translation>%1 samtals</translation>
    </message>
    <message>
        <source> (tokenize %1, eval %2, gen %3)</source>
        <translation> (tókun %1, mat %2, myndun %3)</translation>
    </message>
    <message>
        <source>, image batches %1/%2</source>
        <translation>, myndaskammtar %1/%2</translation>
    </message>
    <message>
        <source>Local LLM (%1)</source>
        <translation>Staðbundið LLM (%1)</translation>
    </message>
    <message>
        <source>Local LLM</source>
        <translation>Staðbundið LLM</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Villa</translation>
    </message>
    <message>
        <source>Custom: %1</source>
        <translation>Sérsniðið: %1</translation>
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
        <translation>Sjálfvirkt</translation>
    </message>
    <message>
        <source>%1 (auto)</source>
        <translation>%1 (sjálfvirkt)</translation>
    </message>
    <message>
        <source>GPU via CUDA unavailable</source>
        <translation>GPU um CUDA ekki tiltækt</translation>
    </message>
    <message>
        <source>Vulkan unavailable</source>
        <translation>Vulkan ekki tiltækt</translation>
    </message>
    <message>
        <source>GPU via Vulkan unavailable</source>
        <translation>GPU um Vulkan ekki tiltækt</translation>
    </message>
    <message>
        <source>GPU via Metal unavailable</source>
        <translation>GPU um Metal ekki tiltækt</translation>
    </message>
    <message>
        <source>GPU init failed</source>
        <translation>Frumstilling GPU mistókst</translation>
    </message>
    <message>
        <source>GPU (target: %1)</source>
        <translation>GPU (mark: %1)</translation>
    </message>
    <message>
        <source>CPU (%1)</source>
        <translation>CPU (%1)</translation>
    </message>
    <message>
        <source>CPU threads detected: %1</source>
        <translation>CPU-þræðir greindir: %1</translation>
    </message>
    <message>
        <source>GPU backend override: %1</source>
        <translation>Tilgreindur GPU-bakendi: %1</translation>
    </message>
    <message>
        <source>GPU memory allocation (Metal): %1 free / %2 total</source>
        <translation>GPU-minni (Metal): %1 laust / %2 samtals</translation>
    </message>
    <message>
        <source>GPU memory allocation (Metal): unavailable</source>
        <translation>GPU-minni (Metal): ekki tiltækt</translation>
    </message>
    <message>
        <source>optimal</source>
        <translation>ákjósanlegt</translation>
    </message>
    <message>
        <source>acceptable</source>
        <translation>ásættanlegt</translation>
    </message>
    <message>
        <source>a bit long</source>
        <translation>í lengra lagi</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Niðurstaða</translation>
    </message>
    <message>
        <source>Categorization speed: unavailable</source>
        <translation>Hraði flokkunar: ekki tiltækur</translation>
    </message>
    <message>
        <source>Document analysis speed: unavailable</source>
        <translation>Hraði skjalagreiningar: ekki tiltækur</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>mistókst</translation>
    </message>
    <message>
        <source>Categorization speed: %1</source>
        <translation>Hraði flokkunar: %1</translation>
    </message>
    <message>
        <source>Document analysis speed: %1</source>
        <translation>Hraði skjalagreiningar: %1</translation>
    </message>
    <message>
        <source>Image analysis speed: unavailable</source>
        <translation>Hraði myndgreiningar: ekki tiltækur</translation>
    </message>
    <message>
        <source>Image analysis speed: %1</source>
        <translation>Hraði myndgreiningar: %1</translation>
    </message>
    <message>
        <source>Recommended Local LLM choice: %1</source>
        <translation>Staðbundið LLM sem mælt er með: %1</translation>
    </message>
    <message>
        <source>For existing folder structures, we recommend Qwen3.5 4B. Gemma 1.1 7B and API models are alternatives. These speed tests do not measure folder-routing accuracy.</source>
        <translation>Fyrir fyrirliggjandi möppuskipan mælum við með Qwen3.5 4B. Gemma 1.1 7B og API-líkön eru valkostir. Þessar hraðaprófanir mæla ekki hversu nákvæmlega skrám er raðað í möppur.</translation>
    </message>
    <message>
        <source>You can toggle LLMs in Settings -&gt; Select LLM</source>
        <translation>Þú skiptir um LLM undir Stillingar -&gt; Velja LLM</translation>
    </message>
    <message>
        <source>Local model: %1</source>
        <translation>Staðbundið líkan: %1</translation>
    </message>
    <message>
        <source>    Measuring categorization (warm-up + %1 run(s))...</source>
        <translation>    Mæli flokkun (upphitun + %1 keyrsla/keyrslur)...</translation>
    </message>
    <message>
        <source>    Measuring document analysis (warm-up + %1 run(s))...</source>
        <translation>    Mæli skjalagreiningu (upphitun + %1 keyrsla/keyrslur)...</translation>
    </message>
    <message>
        <source>done</source>
        <translation>lokið</translation>
    </message>
    <message>
        <source>    Warm-up: %1</source>
        <translation>    Upphitun: %1</translation>
    </message>
    <message>
        <source>    Init: %1</source>
        <translation>    Frumstilling: %1</translation>
    </message>
    <message>
        <source>    Per-item (median of %1): %2</source>
        <translation>    Á hvert atriði (miðgildi af %1): %2</translation>
    </message>
    <message>
        <source>    Per-item runs: %1</source>
        <translation>    Keyrslur á hvert atriði: %1</translation>
    </message>
    <message>
        <source>Details: %1</source>
        <translation>Nánar: %1</translation>
    </message>
    <message>
        <source>Backend used: %1</source>
        <translation>Bakendi notaður: %1</translation>
    </message>
    <message>
        <source>Categorization: %1</source>
        <translation>Flokkun: %1</translation>
    </message>
    <message>
        <source>Document analysis: %1</source>
        <translation>Skjalagreining: %1</translation>
    </message>
    <message>
        <source>Model failed to load: %1</source>
        <translation>Ekki tókst að hlaða líkaninu: %1</translation>
    </message>
    <message>
        <source>What&apos;s new in version %1:</source>
        <translation>Nýtt í útgáfu %1:</translation>
    </message>
    <message>
        <source>- %1</source>
        <translation>- %1</translation>
    </message>
    <message>
        <source>Required Update Available</source>
        <translation>Nauðsynleg uppfærsla í boði</translation>
    </message>
    <message>
        <source>A new update is available. It is required because of major improvements.</source>
        <translation>Ný uppfærsla er í boði. Hún er nauðsynleg vegna mikilvægra endurbóta.</translation>
    </message>
    <message>
        <source>Please update to continue. If you choose to quit, the application will close.</source>
        <translation>Uppfærðu til að halda áfram. Ef þú velur að hætta lokast forritið.</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Uppfæra núna</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Hætta</translation>
    </message>
    <message>
        <source>Optional Update Available</source>
        <translation>Valfrjáls uppfærsla í boði</translation>
    </message>
    <message>
        <source>An optional update is available. Would you like to update now?</source>
        <translation>Valfrjáls uppfærsla er í boði. Viltu uppfæra núna?</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>Sleppa þessari útgáfu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hætta við</translation>
    </message>
    <message>
        <source>No download target is available for this update.</source>
        <translation>Ekkert niðurhal er í boði fyrir þessa uppfærslu.</translation>
    </message>
    <message>
        <source>The download page could not be opened. Open %1 in a browser to update.</source>
        <translation>Ekki tókst að opna niðurhalssíðuna. Opnaðu %1 í vafra til að uppfæra.</translation>
    </message>
    <message>
        <source>Update Failed</source>
        <translation>Uppfærsla mistókst</translation>
    </message>
    <message>
        <source>Update manually</source>
        <translation>Uppfæra handvirkt</translation>
    </message>
    <message>
        <source>Downloading the update installer...</source>
        <translation>Sæki uppsetningarforrit uppfærslunnar...</translation>
    </message>
    <message>
        <source>Downloading Update</source>
        <translation>Sæki uppfærslu</translation>
    </message>
    <message>
        <source>Visit the Website</source>
        <translation>Fara á vefsvæðið</translation>
    </message>
    <message>
        <source>The source code is available %1.</source>
        <translation>Frumkóðinn er aðgengilegur %1.</translation>
    </message>
    <message>
        <source>here</source>
        <translation>hér</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Um %1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Um</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Þakkir</translation>
    </message>
    <message>
        <source>Quick Start Guide</source>
        <translation>Flýtileiðarvísir</translation>
    </message>
    <message>
        <source>About the AGPL License</source>
        <translation>Um AGPL-leyfið</translation>
    </message>
    <message>
        <source>%1 is free software: you can redistribute it and modify it under the terms of the GNU Affero General Public License, version 3.&lt;br&gt;&lt;br&gt;You can access the full source code at %2.&lt;br&gt;&lt;br&gt;A full copy of the license is provided with this application and available online at %3.</source>
        <translation>%1 er frjáls hugbúnaður: þú mátt dreifa honum áfram og breyta honum samkvæmt skilmálum GNU Affero General Public License, útgáfu 3.&lt;br&gt;&lt;br&gt;Allan frumkóðann finnur þú á %2.&lt;br&gt;&lt;br&gt;Fullt eintak af leyfinu fylgir þessu forriti og er aðgengilegt á netinu á %3.</translation>
    </message>
    <message>
        <source>Edit whitelist</source>
        <translation>Breyta hvítlista</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Heiti:</translation>
    </message>
    <message>
        <source>Main categories / top-level folders (comma separated):</source>
        <translation>Aðalflokkar / möppur á efsta stigi (aðskildir með kommum):</translation>
    </message>
    <message>
        <source>Global subcategories (optional; active when category-specific rows are empty):</source>
        <translation>Almennir undirflokkar (valfrjálst; gilda þegar línur einstakra flokka eru tómar):</translation>
    </message>
    <message>
        <source>Category-specific subcategories (optional; active when global subcategories are empty):</source>
        <translation>Undirflokkar einstakra flokka (valfrjálst; gilda þegar almennu undirflokkarnir eru tómir):</translation>
    </message>
    <message>
        <source>This name cannot be used for a whitelist.</source>
        <translation>Ekki er hægt að nota þetta heiti fyrir hvítlista.</translation>
    </message>
    <message>
        <source>A whitelist named &quot;%1&quot; already exists.</source>
        <translation>Hvítlisti með heitinu „%1“ er þegar til.</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Mistókst</translation>
    </message>
    <message>
        <source>Passed (%1)</source>
        <translation>Stóðst (%1)</translation>
    </message>
    <message>
        <source>Test the selected model using the backend chosen above.</source>
        <translation>Prófa valið líkan með bakendanum sem valinn er hér fyrir ofan.</translation>
    </message>
    <message>
        <source>Compatibility Benchmark</source>
        <translation>Samhæfnipróf</translation>
    </message>
    <message>
        <source>Backend</source>
        <translation>Bakendi</translation>
    </message>
    <message>
        <source>Automatic (try CPU if GPU fails)</source>
        <translation>Sjálfvirkt (reyna CPU ef GPU bregst)</translation>
    </message>
    <message>
        <source>All available backends</source>
        <translation>Allir tiltækir bakendar</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Líkan</translation>
    </message>
    <message>
        <source>Categorization</source>
        <translation>Flokkun</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Skjöl</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Myndir</translation>
    </message>
    <message>
        <source>Retry selected</source>
        <translation>Prófa valið aftur</translation>
    </message>
    <message>
        <source>Retry failed</source>
        <translation>Prófa misheppnuð aftur</translation>
    </message>
    <message>
        <source>Try chosen backend</source>
        <translation>Prófa valinn bakenda</translation>
    </message>
    <message>
        <source>Run a quick performance check to estimate how image analysis, document analysis, and file categorization will perform on your system.</source>
        <translation>Keyrðu stutta afkastaprófun til að áætla hvernig myndgreining, skjalagreining og flokkun skráa munu ganga á kerfinu þínu.</translation>
    </message>
    <message>
        <source>Tests all downloaded local text and visual models, including custom GGUF models. API services and folder-routing accuracy are not benchmarked.</source>
        <translation>Prófar öll sótt staðbundin texta- og myndlíkön, þar á meðal sérsniðin GGUF-líkön. API-þjónustur og nákvæmni röðunar í möppur eru ekki mældar.</translation>
    </message>
    <message>
        <source>It is recommended to quit any CPU- and GPU-intensive applications before running this test.</source>
        <translation>Mælt er með að loka öllum forritum sem reyna mikið á CPU og GPU áður en prófið er keyrt.</translation>
    </message>
    <message>
        <source>Run benchmark</source>
        <translation>Keyra prófið</translation>
    </message>
    <message>
        <source>Do not auto-show this dialog again</source>
        <translation>Ekki sýna þennan glugga sjálfkrafa aftur</translation>
    </message>
    <message>
        <source>Stop Benchmark</source>
        <translation>Stöðva prófið</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Loka</translation>
    </message>
    <message>
        <source>No previous results yet.</source>
        <translation>Engar fyrri niðurstöður enn.</translation>
    </message>
    <message>
        <source>Last run: %1</source>
        <translation>Síðasta keyrsla: %1</translation>
    </message>
    <message>
        <source>Previous results:</source>
        <translation>Fyrri niðurstöður:</translation>
    </message>
    <message>
        <source>Last tested: %1</source>
        <translation>Síðast prófað: %1</translation>
    </message>
    <message>
        <source>The analysis runtime is busy. Wait for the current analysis or compatibility check to finish, then try again.</source>
        <translation>Keyrsluumhverfi greiningar er upptekið. Bíddu þar til yfirstandandi greiningu eða samhæfniprófun lýkur og reyndu svo aftur.</translation>
    </message>
    <message>
        <source>No usable local LLM files detected. Download a model or add a valid custom GGUF model to run the benchmark.</source>
        <translation>Engar nothæfar staðbundnar LLM-skrár fundust. Sæktu líkan eða bættu við gildu sérsniðnu GGUF-líkani til að keyra prófið.</translation>
    </message>
    <message>
        <source>Could not start the compatibility check: %1</source>
        <translation>Ekki tókst að hefja samhæfniprófunina: %1</translation>
    </message>
    <message>
        <source>[STOP] Benchmark will stop after the current step is processed.</source>
        <translation>[STOP] Prófið stöðvast þegar núverandi skrefi lýkur.</translation>
    </message>
    <message>
        <source>Starting system compatibility check...</source>
        <translation>Hef prófun á samhæfni kerfisins...</translation>
    </message>
    <message>
        <source>Temporary directory setup failed; benchmark sample file creation may fail.</source>
        <translation>Ekki tókst að setja upp tímabundna möppu; ekki er víst að hægt sé að búa til sýniskrár prófsins.</translation>
    </message>
    <message>
        <source>Image analysis: %1</source>
        <translation>Myndgreining: %1</translation>
    </message>
    <message>
        <source>The selected model files changed or are no longer available. Run the benchmark again to discover current models.</source>
        <translation>Skrár valins líkans hafa breyst eða eru ekki lengur til. Keyrðu prófið aftur til að finna núverandi líkön.</translation>
    </message>
    <message>
        <source>No matching model/backend pairs are available to test.</source>
        <translation>Engin samsvarandi pör líkans og bakenda eru til að prófa.</translation>
    </message>
    <message>
        <source>Testing %1 on %2</source>
        <translation>Prófa %1 á %2</translation>
    </message>
    <message>
        <source>Model/backend check passed.</source>
        <translation>Prófun líkans og bakenda stóðst.</translation>
    </message>
    <message>
        <source>Model/backend check failed: %1</source>
        <translation>Prófun líkans og bakenda mistókst: %1</translation>
    </message>
    <message>
        <source>The GPU attempt failed. Testing this model on CPU as a separate result.</source>
        <translation>Tilraunin á GPU mistókst. Þetta líkan er prófað á CPU sem sérstök niðurstaða.</translation>
    </message>
    <message>
        <source>Benchmark stopped.</source>
        <translation>Prófið var stöðvað.</translation>
    </message>
    <message>
        <source>Benchmark failed: %1</source>
        <translation>Prófið mistókst: %1</translation>
    </message>
    <message>
        <source>Edit selected items</source>
        <translation>Breyta völdum atriðum</translation>
    </message>
    <message>
        <source>Leave empty to keep existing</source>
        <translation>Skildu eftir autt til að halda núverandi gildi</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Flokkur</translation>
    </message>
    <message>
        <source>Subcategory</source>
        <translation>Undirflokkur</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Stöðvað</translation>
    </message>
    <message>
        <source>Version %1 is available; this is version %2.</source>
        <translation>Útgáfa %1 er í boði; þetta er útgáfa %2.</translation>
    </message>
    <message>
        <source>What&apos;s new in version %1</source>
        <translation>Nýtt í útgáfu %1</translation>
    </message>
    <message>
        <source>Copyright (C) 2024-2026 quennet. All rights reserved where not granted by the licence.</source>
        <translation>Höfundarréttur (C) 2024–2026 quennet. Allur réttur áskilinn nema sá sem leyfið veitir.</translation>
    </message>
    <message>
        <source>Made by the Tessary developers</source>
        <translation>Gert af forriturum Tessary</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Útgáfa: %1</translation>
    </message>
    <message>
        <source>None of the tested models passed both tests.</source>
        <translation>Ekkert prófaðra líkana stóðst báðar prófanirnar.</translation>
    </message>
    <message>
        <source>GPU backends available: %1</source>
        <translation>GPU-bakendar í boði: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>engir</translation>
    </message>
    <message>
        <source>Benchmark results</source>
        <translation>Niðurstöður prófs</translation>
    </message>
    <message>
        <source>%1 logo</source>
        <translation>Merki %1</translation>
    </message>
    <message>
        <source>Not run</source>
        <translation>Ekki keyrt</translation>
    </message>
    <message>
        <source>The requested backend is not available in this application session.</source>
        <translation>Umbeðinn bakendi er ekki tiltækur í þessari lotu forritsins.</translation>
    </message>
    <message>
        <source>Stopped before this check finished.</source>
        <translation>Stöðvað áður en þessari athugun lauk.</translation>
    </message>
    <message>
        <source>Not run: the benchmark was stopped before this check.</source>
        <translation>Ekki keyrt: afkastaprófið var stöðvað fyrir þessa athugun.</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Mistókst: %1</translation>
    </message>
</context>
<context>
    <name>ReviewHistoryDialog</name>
    <message>
        <source>Rename and Categorization History</source>
        <translation>Saga endurnefninga og flokkana</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>Leita:</translation>
    </message>
    <message>
        <source>Search filenames, categories, descriptions, or paths</source>
        <translation>Leita í skráarheitum, flokkum, lýsingum eða slóðum</translation>
    </message>
    <message>
        <source>Search review history</source>
        <translation>Leita í yfirferðarsögu</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dagsetning</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Aðgerð</translation>
    </message>
    <message>
        <source>Original filename</source>
        <translation>Upprunalegt skráarheiti</translation>
    </message>
    <message>
        <source>New filename</source>
        <translation>Nýtt skráarheiti</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Flokkur</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Lýsing</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Staða</translation>
    </message>
    <message>
        <source>Original path</source>
        <translation>Upprunaleg slóð</translation>
    </message>
    <message>
        <source>New path</source>
        <translation>Ný slóð</translation>
    </message>
    <message>
        <source>Undo selected</source>
        <translation>Afturkalla valið</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Loka</translation>
    </message>
    <message>
        <source>Undone</source>
        <translation>Afturkallað</translation>
    </message>
    <message>
        <source>Applied</source>
        <translation>Beitt</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Endurnefna</translation>
    </message>
    <message>
        <source>Rename and categorize</source>
        <translation>Endurnefna og flokka</translation>
    </message>
    <message>
        <source>Categorize</source>
        <translation>Flokka</translation>
    </message>
    <message>
        <source>Missing destination: %1</source>
        <translation>Áfangastað vantar: %1</translation>
    </message>
    <message>
        <source>Original path already exists: %1</source>
        <translation>Upprunaleg slóð er þegar til: %1</translation>
    </message>
    <message>
        <source>Size mismatch: %1</source>
        <translation>Stærð stemmir ekki: %1</translation>
    </message>
    <message>
        <source>Revision mismatch: %1</source>
        <translation>Útgáfa stemmir ekki: %1</translation>
    </message>
    <message>
        <source>Timestamp mismatch: %1</source>
        <translation>Tímastimpill stemmir ekki: %1</translation>
    </message>
    <message>
        <source>Identity mismatch: %1</source>
        <translation>Auðkenni stemmir ekki: %1</translation>
    </message>
    <message>
        <source>No history items selected</source>
        <translation>Engin söguatriði valin</translation>
    </message>
    <message>
        <source>Select one or more history rows to undo.</source>
        <translation>Veldu eina eða fleiri söguraðir til að afturkalla.</translation>
    </message>
    <message>
        <source>Undo selected history</source>
        <translation>Afturkalla valda sögu</translation>
    </message>
    <message>
        <source>Undo the selected history item?</source>
        <translation>Afturkalla valda söguatriðið?</translation>
    </message>
    <message>
        <source>Undo %1 selected history items?</source>
        <translation>Afturkalla %1 valin söguatriði?</translation>
    </message>
    <message>
        <source>Missing history row: %1</source>
        <translation>Söguröð vantar: %1</translation>
    </message>
    <message>
        <source>Already undone: %1</source>
        <translation>Þegar afturkallað: %1</translation>
    </message>
    <message>
        <source>Missing storage provider: %1</source>
        <translation>Geymsluveitu vantar: %1</translation>
    </message>
    <message>
        <source>Restored but could not update history row %1: %2</source>
        <translation>Endurheimt, en ekki tókst að uppfæra söguröð %1: %2</translation>
    </message>
    <message>
        <source>Undo complete</source>
        <translation>Afturköllun lokið</translation>
    </message>
    <message numerus="yes">
        <source>Restored %n item(s).</source>
        <translation>
            <numerusform>%n atriði endurheimt.</numerusform>
            <numerusform>%n atriði endurheimt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Skipped %n.</source>
        <translation>
            <numerusform>%n sleppt.</numerusform>
            <numerusform>%n sleppt.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ShownReasonText</name>
    <message>
        <source>The model&apos;s answer is not valid UTF-8 text.</source>
        <translation>Svar líkansins er ekki gildur UTF-8-texti.</translation>
    </message>
    <message>
        <source>The model&apos;s answer is malformed JSON or markup (cut short or broken).</source>
        <translation>Svar líkansins er gallað JSON eða ívafsmál (stytt eða bilað).</translation>
    </message>
    <message>
        <source>The model found no suitable permitted category.</source>
        <translation>Líkanið fann engan hentugan leyfðan flokk.</translation>
    </message>
    <message>
        <source>The model&apos;s answer has a label with nothing visible in it.</source>
        <translation>Svar líkansins er með merki sem ekkert sést í.</translation>
    </message>
    <message>
        <source>The model found no suitable category.</source>
        <translation>Líkanið fann engan hentugan flokk.</translation>
    </message>
    <message>
        <source>The model&apos;s answer &apos;%1 : %2&apos; lies outside the active whitelist.</source>
        <translation>Svar líkansins „%1 : %2“ er utan virka hvítlistans.</translation>
    </message>
    <message>
        <source>The model&apos;s answer is not a valid category: %1.</source>
        <translation>Svar líkansins er ekki gildur flokkur: %1.</translation>
    </message>
    <message>
        <source>The model could not categorize this entry: %1</source>
        <translation>Líkanið gat ekki flokkað þessa færslu: %1</translation>
    </message>
    <message>
        <source>The model was not asked: the remote service&apos;s settings or key are missing.</source>
        <translation>Líkanið var ekki spurt: stillingar eða lykil fjarþjónustunnar vantar.</translation>
    </message>
    <message>
        <source>The model was not asked: the run was stopped.</source>
        <translation>Líkanið var ekki spurt: keyrslan var stöðvuð.</translation>
    </message>
    <message>
        <source>Failed to create LLM client.</source>
        <translation>Ekki tókst að búa til LLM-biðlarann.</translation>
    </message>
    <message>
        <source>Category or subcategory is empty</source>
        <translation>Flokkur eða undirflokkur er tómur</translation>
    </message>
    <message>
        <source>Category or subcategory exceeds max length</source>
        <translation>Flokkur eða undirflokkur er lengri en leyfilegt er</translation>
    </message>
    <message>
        <source>Category or subcategory contains disallowed characters</source>
        <translation>Flokkur eða undirflokkur inniheldur óleyfileg tákn</translation>
    </message>
    <message>
        <source>Category or subcategory looks like a file extension</source>
        <translation>Flokkur eða undirflokkur lítur út eins og skráarending</translation>
    </message>
    <message>
        <source>Category or subcategory is a reserved name</source>
        <translation>Flokkur eða undirflokkur er frátekið heiti</translation>
    </message>
    <message>
        <source>Category or subcategory has leading/trailing space or dot</source>
        <translation>Flokkur eða undirflokkur byrjar eða endar á bili eða punkti</translation>
    </message>
    <message>
        <source>Category and subcategory are identical</source>
        <translation>Flokkur og undirflokkur eru eins</translation>
    </message>
    <message>
        <source>The starter structure contains an invalid folder path.</source>
        <translation>Upphafsskipanin inniheldur ógilda möppuslóð.</translation>
    </message>
    <message>
        <source>The model did not return the requested folder-name translations. Try again.</source>
        <translation>Líkanið skilaði ekki umbeðnum þýðingum á möppuheitum. Reyndu aftur.</translation>
    </message>
    <message>
        <source>The model returned an incomplete folder-name translation. Try again.</source>
        <translation>Líkanið skilaði ófullgerðri þýðingu á möppuheitum. Reyndu aftur.</translation>
    </message>
    <message>
        <source>A folder-name translation is missing. Try again.</source>
        <translation>Þýðingu á möppuheiti vantar. Reyndu aftur.</translation>
    </message>
    <message>
        <source>Two folders received the same translated name. Try translating again.</source>
        <translation>Tvær möppur fengu sama þýdda heitið. Þýddu aftur.</translation>
    </message>
    <message>
        <source>The translated folder path is invalid. Try translating again.</source>
        <translation>Þýdda möppuslóðin er ógild. Þýddu aftur.</translation>
    </message>
    <message>
        <source>Folder-name translation failed.</source>
        <translation>Þýðing möppuheita mistókst.</translation>
    </message>
    <message>
        <source>Select an LLM in Settings &gt; Select LLM to translate folder names.</source>
        <translation>Veldu LLM í Stillingar &gt; Velja LLM til að þýða möppuheiti.</translation>
    </message>
    <message>
        <source>Another analysis or compatibility check is running. Try again when it finishes.</source>
        <translation>Önnur greining eða samhæfisprófun er í gangi. Reyndu aftur þegar henni lýkur.</translation>
    </message>
    <message>
        <source>Could not load the selected LLM for folder-name translation.</source>
        <translation>Ekki tókst að hlaða valda LLM-inu fyrir þýðingu möppuheita.</translation>
    </message>
    <message>
        <source>Waiting for review approval.</source>
        <translation>Bíður eftir samþykki yfirferðar.</translation>
    </message>
    <message>
        <source>Not applied: the job was stopped.</source>
        <translation>Ekki beitt: verkið var stöðvað.</translation>
    </message>
    <message>
        <source>Could not save the undo plan.</source>
        <translation>Ekki tókst að vista afturköllunaráætlunina.</translation>
    </message>
    <message>
        <source>No absolute destination folder is set.</source>
        <translation>Engin algild áfangamappa er stillt.</translation>
    </message>
    <message>
        <source>No undo folder is set.</source>
        <translation>Engin afturköllunarmappa er stillt.</translation>
    </message>
    <message>
        <source>Filename is invalid.</source>
        <translation>Skráarheitið er ógilt.</translation>
    </message>
    <message>
        <source>Filename contains disallowed characters.</source>
        <translation>Skráarheitið inniheldur óleyfileg tákn.</translation>
    </message>
    <message>
        <source>Filename has leading/trailing space or dot.</source>
        <translation>Skráarheitið byrjar eða endar á bili eða punkti.</translation>
    </message>
    <message>
        <source>Filename is a reserved name.</source>
        <translation>Skráarheitið er frátekið heiti.</translation>
    </message>
    <message>
        <source>Category or subcategory exceeds max length.</source>
        <translation>Flokkur eða undirflokkur er lengri en leyfilegt er.</translation>
    </message>
    <message>
        <source>Category or subcategory contains disallowed characters.</source>
        <translation>Flokkur eða undirflokkur inniheldur óleyfileg tákn.</translation>
    </message>
    <message>
        <source>Category or subcategory looks like a file extension.</source>
        <translation>Flokkur eða undirflokkur lítur út eins og skráarending.</translation>
    </message>
    <message>
        <source>Category or subcategory is a reserved name.</source>
        <translation>Flokkur eða undirflokkur er frátekið heiti.</translation>
    </message>
    <message>
        <source>Category or subcategory has leading/trailing space or dot.</source>
        <translation>Flokkur eða undirflokkur byrjar eða endar á bili eða punkti.</translation>
    </message>
    <message>
        <source>Category and subcategory are identical.</source>
        <translation>Flokkur og undirflokkur eru eins.</translation>
    </message>
    <message>
        <source>Rename-only entry skipped by categorization operation.</source>
        <translation>Færsla sem aðeins á að endurnefna, sleppt af flokkuninni.</translation>
    </message>
    <message>
        <source>No rename suggested.</source>
        <translation>Ekkert nýtt heiti lagt til.</translation>
    </message>
    <message>
        <source>No rename needed.</source>
        <translation>Engin endurnefning nauðsynleg.</translation>
    </message>
    <message>
        <source>Rename failed.</source>
        <translation>Endurnefning mistókst.</translation>
    </message>
    <message>
        <source>Target folder does not exist.</source>
        <translation>Markmappan er ekki til.</translation>
    </message>
    <message>
        <source>Could not create target folder.</source>
        <translation>Ekki tókst að búa til markmöppuna.</translation>
    </message>
    <message>
        <source>Move failed.</source>
        <translation>Flutningur mistókst.</translation>
    </message>
    <message>
        <source>Category is missing.</source>
        <translation>Flokkinn vantar.</translation>
    </message>
    <message>
        <source>Another entry names the same file.</source>
        <translation>Önnur færsla nefnir sömu skrá.</translation>
    </message>
    <message>
        <source>Entry folder is not an absolute path.</source>
        <translation>Mappa færslunnar er ekki algild slóð.</translation>
    </message>
    <message>
        <source>Entry file name is not a single path component.</source>
        <translation>Skráarheiti færslunnar er ekki einn slóðarhluti.</translation>
    </message>
    <message>
        <source>Entry lies outside the reviewed paths.</source>
        <translation>Færslan er utan yfirfarinna slóða.</translation>
    </message>
    <message>
        <source>Entry changed after review: it was a folder and is now a file.</source>
        <translation>Færslunni var breytt eftir yfirferð: hún var mappa og er nú skrá.</translation>
    </message>
    <message>
        <source>Entry changed after review: it was a file and is now a folder.</source>
        <translation>Færslunni var breytt eftir yfirferð: hún var skrá og er nú mappa.</translation>
    </message>
    <message>
        <source>Entry changed after review: its size was %1 bytes and is now %2 bytes.</source>
        <translation>Færslunni var breytt eftir yfirferð: stærð hennar var %1 bæti og er nú %2 bæti.</translation>
    </message>
    <message>
        <source>Entry changed after review: it was modified after the review.</source>
        <translation>Færslunni var breytt eftir yfirferð: henni var breytt eftir yfirferðina.</translation>
    </message>
    <message>
        <source>The destination folder cannot be made: &apos;%1&apos; is a file.</source>
        <translation>Ekki er hægt að búa til áfangamöppuna: „%1“ er skrá.</translation>
    </message>
    <message>
        <source>Destination folder leads outside the chosen folder through &apos;%1&apos;.</source>
        <translation>Áfangamappan liggur út fyrir völdu möppuna í gegnum „%1“.</translation>
    </message>
    <message>
        <source>Target folder must be relative.</source>
        <translation>Markmappan verður að vera afstæð.</translation>
    </message>
    <message>
        <source>Target folder is empty.</source>
        <translation>Markmappan er tóm.</translation>
    </message>
    <message>
        <source>Target folder path is too long.</source>
        <translation>Slóð markmöppunnar er of löng.</translation>
    </message>
    <message>
        <source>Target folder contains an invalid path segment.</source>
        <translation>Markmappan inniheldur ógildan slóðarhluta.</translation>
    </message>
    <message>
        <source>Target folder segment is too long.</source>
        <translation>Hluti markmöppunnar er of langur.</translation>
    </message>
    <message>
        <source>Target folder contains disallowed characters.</source>
        <translation>Markmappan inniheldur óleyfileg tákn.</translation>
    </message>
    <message>
        <source>Target folder segment has leading/trailing space or dot.</source>
        <translation>Hluti markmöppunnar byrjar eða endar á bili eða punkti.</translation>
    </message>
    <message>
        <source>Target folder segment is a reserved name.</source>
        <translation>Hluti markmöppunnar er frátekið heiti.</translation>
    </message>
    <message>
        <source>Target folder lies outside the destination folder.</source>
        <translation>Markmappan er utan áfangamöppunnar.</translation>
    </message>
    <message>
        <source>Invalid category/subcategory: %1</source>
        <translation>Ógildur flokkur/undirflokkur: %1</translation>
    </message>
    <message>
        <source>Invalid folder: %1</source>
        <translation>Ógild mappa: %1</translation>
    </message>
    <message>
        <source>Invalid file name: %1</source>
        <translation>Ógilt skráarheiti: %1</translation>
    </message>
    <message>
        <source>Invalid destination file name: %1</source>
        <translation>Ógilt heiti áfangaskrár: %1</translation>
    </message>
    <message>
        <source>Source folder is empty</source>
        <translation>Upprunamappan er tóm</translation>
    </message>
    <message>
        <source>Source folder is not an absolute path</source>
        <translation>Upprunamappan er ekki algild slóð</translation>
    </message>
    <message>
        <source>Destination folder is not an absolute path</source>
        <translation>Áfangamappan er ekki algild slóð</translation>
    </message>
    <message>
        <source>File name is empty</source>
        <translation>Skráarheitið er tómt</translation>
    </message>
    <message>
        <source>File name is . or ..</source>
        <translation>Skráarheitið er . eða ..</translation>
    </message>
    <message>
        <source>File name contains a path separator</source>
        <translation>Skráarheitið inniheldur slóðaskiltákn</translation>
    </message>
    <message>
        <source>No target folder was chosen in &apos;%1&apos;: the folder request failed: %2</source>
        <translation>Engin markmappa var valin í &apos;%1&apos;: beiðnin um möppu mistókst: %2</translation>
    </message>
    <message>
        <source>No target folder could be chosen: the destination &apos;%1&apos; has no folders to sort into and new folders are not allowed (sorting mode: existing folder tree).</source>
        <translation>Ekki var hægt að velja markmöppu: áfangastaðurinn &apos;%1&apos; hefur engar möppur til að flokka í og nýjar möppur eru ekki leyfðar (flokkunarhamur: fyrirliggjandi möppuskipan).</translation>
    </message>
    <message>
        <source>No existing folder of &apos;%1&apos; suits this entry and new folders are not allowed.</source>
        <translation>Engin fyrirliggjandi mappa í &apos;%1&apos; hentar þessari færslu og nýjar möppur eru ekki leyfðar.</translation>
    </message>
    <message>
        <source>No valid target folder could be chosen in &apos;%1&apos;.</source>
        <translation>Ekki var hægt að velja gilda markmöppu í &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>No target folder was chosen in &apos;%1&apos;: the model&apos;s folder answer could not be read.</source>
        <translation>Engin markmappa var valin í &apos;%1&apos;: ekki tókst að lesa svar líkansins um möppuna.</translation>
    </message>
    <message>
        <source>The local model did not answer any of the first requests in time. %1</source>
        <translation>Staðbundna líkanið svaraði engri af fyrstu beiðnunum í tæka tíð. %1</translation>
    </message>
    <message>
        <source>Invalid rename: %1</source>
        <translation>Ógild endurnefning: %1</translation>
    </message>
    <message>
        <source>Validation failed: %1</source>
        <translation>Athugun mistókst: %1</translation>
    </message>
    <message>
        <source>Invalid target folder: %1</source>
        <translation>Ógild markmappa: %1</translation>
    </message>
    <message>
        <source>Target folder does not exist</source>
        <translation>Markmappan er ekki til</translation>
    </message>
    <message>
        <source>Filename is empty</source>
        <translation>Skráarheitið er tómt</translation>
    </message>
    <message>
        <source>Filename is invalid</source>
        <translation>Skráarheitið er ógilt</translation>
    </message>
    <message>
        <source>Filename contains disallowed characters</source>
        <translation>Skráarheitið inniheldur óleyfileg tákn</translation>
    </message>
    <message>
        <source>Filename has leading/trailing space or dot</source>
        <translation>Skráarheitið byrjar eða endar á bili eða punkti</translation>
    </message>
    <message>
        <source>Filename is a reserved name</source>
        <translation>Skráarheitið er frátekið heiti</translation>
    </message>
    <message>
        <source>Invalid model or row</source>
        <translation>Ógilt líkan eða lína</translation>
    </message>
    <message>
        <source>Base dir empty</source>
        <translation>Grunnmappa er tóm</translation>
    </message>
    <message>
        <source>Missing file/category item</source>
        <translation>Skráar- eða flokksatriði vantar</translation>
    </message>
    <message>
        <source>Missing row metadata</source>
        <translation>Lýsigögn línu vantar</translation>
    </message>
    <message>
        <source>Missing target folder item</source>
        <translation>Markmöppuatriði vantar</translation>
    </message>
    <message>
        <source>Exception building preview record</source>
        <translation>Villa við gerð forskoðunarfærslu</translation>
    </message>
    <message>
        <source>Entry changed after review: it is another file than the one reviewed.</source>
        <translation>Færslunni var breytt eftir yfirferð: þetta er önnur skrá en sú sem var yfirfarin.</translation>
    </message>
    <message>
        <source>Entry changed after review: its folder now leads outside the chosen folder.</source>
        <translation>Færslunni var breytt eftir yfirferð: mappa hennar liggur nú út fyrir völdu möppuna.</translation>
    </message>
    <message>
        <source>Not analysed or moved: its path is longer than the system allows (%1 bytes, at most %2).</source>
        <translation>Hvorki greint né fært: slóðin er lengri en kerfið leyfir (%1 bæti, mest %2).</translation>
    </message>
    <message>
        <source>Source path is missing.</source>
        <translation>Upprunaslóðina vantar.</translation>
    </message>
    <message>
        <source>Destination path already exists.</source>
        <translation>Áfangaslóðin er þegar til.</translation>
    </message>
    <message>
        <source>Destination path is missing.</source>
        <translation>Áfangaslóðina vantar.</translation>
    </message>
    <message>
        <source>Source path already exists.</source>
        <translation>Upprunaslóðin er þegar til.</translation>
    </message>
    <message>
        <source>Not moved: a link that would no longer reach its target.</source>
        <translation>Ekki fært: tengill sem næði ekki lengur til marks síns.</translation>
    </message>
    <message>
        <source>Not moved: the file is in use by another program (it may still be being written).</source>
        <translation>Ekki fært: annað forrit er að nota skrána (hugsanlega er enn verið að skrifa hana).</translation>
    </message>
    <message>
        <source>Not moved: a partial download or a lock file of another program.</source>
        <translation>Ekki fært: ófullgert niðurhal eða læsingarskrá annars forrits.</translation>
    </message>
    <message>
        <source>Not taken back: the entry there is not the one that was moved.</source>
        <translation>Ekki tekið til baka: færslan þar er ekki sú sem var færð.</translation>
    </message>
    <message>
        <source>Not taken back: &apos;%1&apos; is no longer the folder the entry was moved into.</source>
        <translation>Ekki tekið til baka: „%1“ er ekki lengur mappan sem færslan var færð í.</translation>
    </message>
    <message>
        <source>Not taken back: &apos;%1&apos; is no longer the folder the entry came from.</source>
        <translation>Ekki tekið til baka: „%1“ er ekki lengur mappan sem færslan kom úr.</translation>
    </message>
    <message>
        <source>Nothing was moved: &apos;%1&apos; is no longer the folder that was reviewed (it was replaced, or swapped for a link, since).</source>
        <translation>Ekkert var fært: „%1“ er ekki lengur mappan sem var yfirfarin (henni hefur síðan verið skipt út, eða skipt fyrir tengil).</translation>
    </message>
    <message>
        <source>Copy completed, but failed to remove source &apos;%1&apos;: %2. Complete copy retained at &apos;%3&apos;.</source>
        <translation>Afritun lokið, en ekki tókst að fjarlægja upprunann „%1“: %2. Fullt afrit er geymt í „%3“.</translation>
    </message>
    <message>
        <source>Copy completed, but the source changed while it was being copied, so it was kept at &apos;%1&apos;. The copy at &apos;%2&apos; may lack the latest changes.</source>
        <translation>Afritun lokið, en upprunanum var breytt meðan hann var afritaður, svo hann var geymdur í „%1“. Afritið í „%2“ gæti vantað nýjustu breytingarnar.</translation>
    </message>
    <message>
        <source>Copy completed, but entries of the source changed or appeared while it was being moved, so they were kept at &apos;%1&apos;. The copy at &apos;%2&apos; may lack them.</source>
        <translation>Afritun lokið, en færslur upprunans breyttust eða bættust við meðan hann var færður, svo þær voru geymdar í „%1“. Þær gæti vantað í afritið í „%2“.</translation>
    </message>
    <message>
        <source>Not moved: the new name is longer than the system allows (%1 bytes, at most %2).</source>
        <translation>Ekki fært: nýja nafnið er lengra en kerfið leyfir (%1 bæti, mest %2).</translation>
    </message>
    <message>
        <source>Not moved: the destination path is longer than the system allows (%1 bytes, at most %2).</source>
        <translation>Ekki fært: áfangaslóðin er lengri en kerfið leyfir (%1 bæti, mest %2).</translation>
    </message>
</context>
<context>
    <name>SortingRulesDialog</name>
    <message>
        <source>Could not save settings to &apos;%1&apos;.</source>
        <translation>Ekki tókst að vista stillingarnar í „%1“.</translation>
    </message>
    <message>
        <source>Sorting Rules</source>
        <translation>Flokkunarreglur</translation>
    </message>
    <message>
        <source>Maximum filename words</source>
        <translation>Hámarksfjöldi orða í skráarheiti</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Myndir</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Skjöl</translation>
    </message>
    <message>
        <source>%1 words</source>
        <translation>%1 orð</translation>
    </message>
    <message>
        <source>Set the maximum number of descriptive words in suggested picture filenames (3 to 6). Added dates and other details may make the full name longer.</source>
        <translation>Stilltu hámarksfjölda lýsandi orða í tillögum að skráarheitum mynda (3 til 6). Viðbættar dagsetningar og aðrar upplýsingar geta lengt heildarheitið.</translation>
    </message>
    <message>
        <source>Set the maximum number of descriptive words in suggested document filenames (3 to 6). Added dates and other details may make the full name longer.</source>
        <translation>Stilltu hámarksfjölda lýsandi orða í tillögum að skráarheitum skjala (3 til 6). Viðbættar dagsetningar og aðrar upplýsingar geta lengt heildarheitið.</translation>
    </message>
    <message>
        <source>Image filename word limit</source>
        <translation>Orðamörk skráarheita mynda</translation>
    </message>
    <message>
        <source>Document filename word limit</source>
        <translation>Orðamörk skráarheita skjala</translation>
    </message>
</context>
<context>
    <name>StoragePluginDialog</name>
    <message>
        <source>Manage Storage Plugins</source>
        <translation>Stjórna geymsluviðbótum</translation>
    </message>
    <message>
        <source>Install optional storage plugins to enable compatibility support for cloud-backed folders.</source>
        <translation>Settu upp valfrjálsar geymsluviðbætur til að virkja stuðning við skýjamöppur.</translation>
    </message>
    <message>
        <source>Plugin</source>
        <translation>Viðbót</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Aðgerð</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Setja upp</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Fjarlægja</translation>
    </message>
    <message>
        <source> (Installed)</source>
        <translation> (uppsett)</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Uppfæra</translation>
    </message>
    <message>
        <source>Unknown plugin.</source>
        <translation>Óþekkt viðbót.</translation>
    </message>
    <message>
        <source>A newer or refreshed package can be installed from the configured plugin source.</source>
        <translation>Hægt er að setja upp nýrri eða endurnýjaðan pakka frá tilgreindri viðbótauppsprettu.</translation>
    </message>
    <message>
        <source>This plugin entry point is not supported by this version of the app.</source>
        <translation>Þessi útgáfa forritsins styður ekki þennan inngangspunkt viðbótarinnar.</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>Leit að uppfærslum mistókst</translation>
    </message>
    <message>
        <source>Failed to check for storage plugin updates.</source>
        <translation>Ekki tókst að leita að uppfærslum á geymsluviðbótum.</translation>
    </message>
    <message>
        <source>Install failed</source>
        <translation>Uppsetning mistókst</translation>
    </message>
    <message>
        <source>Failed to install plugin.</source>
        <translation>Ekki tókst að setja upp viðbótina.</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Uppfærsla mistókst</translation>
    </message>
    <message>
        <source>Failed to update plugin.</source>
        <translation>Ekki tókst að uppfæra viðbótina.</translation>
    </message>
    <message>
        <source>Uninstall failed</source>
        <translation>Fjarlæging mistókst</translation>
    </message>
    <message>
        <source>Failed to uninstall plugin.</source>
        <translation>Ekki tókst að fjarlægja viðbótina.</translation>
    </message>
    <message>
        <source>Install Storage Plugin</source>
        <translation>Setja upp geymsluviðbót</translation>
    </message>
    <message>
        <source>Tessary plugins (*.tsryplugin *.zip);;All files (*)</source>
        <translation>Tessary-viðbætur (*.tsryplugin *.zip);;Allar skrár (*)</translation>
    </message>
    <message>
        <source>Failed to install plugin archive.</source>
        <translation>Ekki tókst að setja upp viðbótasafnið.</translation>
    </message>
    <message>
        <source>Not supported</source>
        <translation>Ekki stutt</translation>
    </message>
    <message>
        <source>Uninstall removes it</source>
        <translation>Fjarlægja tekur hana burt</translation>
    </message>
    <message>
        <source>Install adds it</source>
        <translation>Setja upp bætir henni við</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Leita að uppfærslum</translation>
    </message>
    <message>
        <source>Install from File...</source>
        <translation>Setja upp úr skrá...</translation>
    </message>
    <message>
        <source>Install from File... with its signed package</source>
        <translation>Setja upp úr skrá... með undirrituðum pakka hennar</translation>
    </message>
</context>
<context>
    <name>UiTranslator</name>
    <message>
        <source>Afrikaans</source>
        <translation>Afríkanska</translation>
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
        <translation>Amharíska</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabíska</translation>
    </message>
    <message>
        <source>Armenian</source>
        <translation>Armenska</translation>
    </message>
    <message>
        <source>Assamese</source>
        <translation>Assamska</translation>
    </message>
    <message>
        <source>Azerbaijani</source>
        <translation>Aserska</translation>
    </message>
    <message>
        <source>Basque</source>
        <translation>Baskneska</translation>
    </message>
    <message>
        <source>Belarusian</source>
        <translation>Hvítrússneska</translation>
    </message>
    <message>
        <source>Bengali</source>
        <translation>Bengalska</translation>
    </message>
    <message>
        <source>Bhojpuri</source>
        <translation>Bhojpuri</translation>
    </message>
    <message>
        <source>Bosnian</source>
        <translation>Bosníska</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>Búlgarska</translation>
    </message>
    <message>
        <source>Burmese</source>
        <translation>Búrmíska</translation>
    </message>
    <message>
        <source>Catalan</source>
        <translation>Katalónska</translation>
    </message>
    <message>
        <source>Corsican</source>
        <translation>Korsíska</translation>
    </message>
    <message>
        <source>Croatian</source>
        <translation>Króatíska</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Tékkneska</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Danska</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Hollenska</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Enska</translation>
    </message>
    <message>
        <source>Esperanto</source>
        <translation>Esperantó</translation>
    </message>
    <message>
        <source>Estonian</source>
        <translation>Eistneska</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finnska</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Franska</translation>
    </message>
    <message>
        <source>Frisian</source>
        <translation>Frísneska</translation>
    </message>
    <message>
        <source>Galician</source>
        <translation>Galisíska</translation>
    </message>
    <message>
        <source>Georgian</source>
        <translation>Georgíska</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Þýska</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Gríska</translation>
    </message>
    <message>
        <source>Gujarati</source>
        <translation>Gújaratí</translation>
    </message>
    <message>
        <source>Haitian Creole</source>
        <translation>Haítísk kreólska</translation>
    </message>
    <message>
        <source>Hausa</source>
        <translation>Hása</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hebreska</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>Hindí</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Ungverska</translation>
    </message>
    <message>
        <source>Icelandic</source>
        <translation>Íslenska</translation>
    </message>
    <message>
        <source>Igbo</source>
        <translation>Ígbó</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>Indónesíska</translation>
    </message>
    <message>
        <source>Irish</source>
        <translation>Írska</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Ítalska</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japanska</translation>
    </message>
    <message>
        <source>Javanese</source>
        <translation>Javanska</translation>
    </message>
    <message>
        <source>Kannada</source>
        <translation>Kannada</translation>
    </message>
    <message>
        <source>Kazakh</source>
        <translation>Kasakska</translation>
    </message>
    <message>
        <source>Khmer</source>
        <translation>Kmer</translation>
    </message>
    <message>
        <source>Kinyarwanda</source>
        <translation>Kínjarvanda</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Kóreska</translation>
    </message>
    <message>
        <source>Kurdish</source>
        <translation>Kúrdíska</translation>
    </message>
    <message>
        <source>Kyrgyz</source>
        <translation>Kirgiska</translation>
    </message>
    <message>
        <source>Lao</source>
        <translation>Laó</translation>
    </message>
    <message>
        <source>Latvian</source>
        <translation>Lettneska</translation>
    </message>
    <message>
        <source>Lithuanian</source>
        <translation>Litháíska</translation>
    </message>
    <message>
        <source>Luxembourgish</source>
        <translation>Lúxemborgíska</translation>
    </message>
    <message>
        <source>Macedonian</source>
        <translation>Makedónska</translation>
    </message>
    <message>
        <source>Malay</source>
        <translation>Malaíska</translation>
    </message>
    <message>
        <source>Malayalam</source>
        <translation>Malajalam</translation>
    </message>
    <message>
        <source>Maltese</source>
        <translation>Maltneska</translation>
    </message>
    <message>
        <source>Marathi</source>
        <translation>Maratí</translation>
    </message>
    <message>
        <source>Mongolian</source>
        <translation>Mongólska</translation>
    </message>
    <message>
        <source>Nepali</source>
        <translation>Nepalska</translation>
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
        <translation>Pastú</translation>
    </message>
    <message>
        <source>Persian</source>
        <translation>Persneska</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Pólska</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portúgalska</translation>
    </message>
    <message>
        <source>Punjabi</source>
        <translation>Púnjabí</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Rúmenska</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Rússneska</translation>
    </message>
    <message>
        <source>Serbian</source>
        <translation>Serbneska</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>Einfölduð kínverska</translation>
    </message>
    <message>
        <source>Sindhi</source>
        <translation>Sindí</translation>
    </message>
    <message>
        <source>Sinhala</source>
        <translation>Singalíska</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>Slóvakíska</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>Slóvenska</translation>
    </message>
    <message>
        <source>Somali</source>
        <translation>Sómalska</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spænska</translation>
    </message>
    <message>
        <source>Swahili</source>
        <translation>Svahílí</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Sænska</translation>
    </message>
    <message>
        <source>Tagalog</source>
        <translation>Tagalog</translation>
    </message>
    <message>
        <source>Tamil</source>
        <translation>Tamílska</translation>
    </message>
    <message>
        <source>Telugu</source>
        <translation>Telúgú</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Taílenska</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>Hefðbundin kínverska</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Tyrkneska</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Úkraínska</translation>
    </message>
    <message>
        <source>Urdu</source>
        <translation>Úrdú</translation>
    </message>
    <message>
        <source>Uyghur</source>
        <translation>Úígúrska</translation>
    </message>
    <message>
        <source>Uzbek</source>
        <translation>Úsbekska</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Víetnamska</translation>
    </message>
    <message>
        <source>Welsh</source>
        <translation>Velska</translation>
    </message>
    <message>
        <source>Xhosa</source>
        <translation>Sósa</translation>
    </message>
    <message>
        <source>Yoruba</source>
        <translation>Jórúba</translation>
    </message>
    <message>
        <source>Zulu</source>
        <translation>Súlú</translation>
    </message>
    <message>
        <source>&amp;English</source>
        <translation>&amp;Enska</translation>
    </message>
    <message>
        <source>&amp;French</source>
        <translation>&amp;Franska</translation>
    </message>
    <message>
        <source>&amp;German</source>
        <translation>&amp;Þýska</translation>
    </message>
    <message>
        <source>&amp;Hindi</source>
        <translation>&amp;Hindí</translation>
    </message>
    <message>
        <source>&amp;Italian</source>
        <translation>&amp;Ítalska</translation>
    </message>
    <message>
        <source>&amp;Spanish</source>
        <translation>&amp;Spænska</translation>
    </message>
    <message>
        <source>&amp;Turkish</source>
        <translation>&amp;Tyrkneska</translation>
    </message>
    <message>
        <source>&amp;Korean</source>
        <translation>&amp;Kóreska</translation>
    </message>
    <message>
        <source>&amp;Simplified Chinese</source>
        <translation>Einf&amp;ölduð kínverska</translation>
    </message>
    <message>
        <source>&amp;Dutch</source>
        <translation>Ho&amp;llenska</translation>
    </message>
    <message>
        <source>&amp;Swedish</source>
        <translation>&amp;Sænska</translation>
    </message>
    <message>
        <source>&amp;Icelandic</source>
        <translation>&amp;Íslenska</translation>
    </message>
    <message>
        <source>&amp;Norwegian</source>
        <translation>&amp;Norska</translation>
    </message>
    <message>
        <source>&amp;Finnish</source>
        <translation>&amp;Finnska</translation>
    </message>
    <message>
        <source>&amp;Danish</source>
        <translation>&amp;Danska</translation>
    </message>
    <message>
        <source>&amp;Portuguese</source>
        <translation>&amp;Portúgalska</translation>
    </message>
    <message>
        <source>&amp;Polish</source>
        <translation>&amp;Pólska</translation>
    </message>
    <message>
        <source>&amp;Russian</source>
        <translation>&amp;Rússneska</translation>
    </message>
    <message>
        <source>&amp;Ukrainian</source>
        <translation>&amp;Úkraínska</translation>
    </message>
    <message>
        <source>Sorting rules...</source>
        <translation>Flokkunarreglur...</translation>
    </message>
    <message>
        <source>Choose what to sort, how to group files, and how to name pictures and documents.</source>
        <translation>Veldu hvað er flokkað, hvernig skrár eru flokkaðar saman og hvernig myndir og skjöl eru nefnd.</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Fletta…</translation>
    </message>
    <message>
        <source>Destination:</source>
        <translation>Áfangastaður:</translation>
    </message>
    <message>
        <source>Create category folders</source>
        <translation>Búa til flokkamöppur</translation>
    </message>
    <message>
        <source>Use existing folder structure</source>
        <translation>Nota fyrirliggjandi möppuskipan</translation>
    </message>
    <message>
        <source>Create new category folders, or sort into the existing folders at your chosen destination.</source>
        <translation>Búðu til nýjar flokkamöppur eða flokkaðu í fyrirliggjandi möppur á völdum áfangastað.</translation>
    </message>
    <message>
        <source>Stop analyzing</source>
        <translation>Stöðva greiningu</translation>
    </message>
    <message>
        <source>Analyze folder</source>
        <translation>Greina möppu</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Skrá</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tegund</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Flokkur</translation>
    </message>
    <message>
        <source>Subcategory</source>
        <translation>Undirflokkur</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Staða</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Mappa</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Tilbúið</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Skrá</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Breyta</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Sk&amp;oða</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>S&amp;tillingar</translation>
    </message>
    <message>
        <source>&amp;Plugins</source>
        <translation>&amp;Viðbætur</translation>
    </message>
    <message>
        <source>&amp;Development</source>
        <translation>&amp;Þróun</translation>
    </message>
    <message>
        <source>&amp;Tests</source>
        <translation>&amp;Prófanir</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Hætta</translation>
    </message>
    <message>
        <source>Create folder structure...</source>
        <translation>Búa til möppuskipan...</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Afrita</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Klippa</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Líma</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eyða</translation>
    </message>
    <message>
        <source>File &amp;Explorer</source>
        <translation>&amp;Skráavafri</translation>
    </message>
    <message>
        <source>Select &amp;LLM…</source>
        <translation>Velja &amp;LLM…</translation>
    </message>
    <message>
        <source>&amp;About Tessary</source>
        <translation>&amp;Um Tessary</translation>
    </message>
    <message>
        <source>&amp;Quick Start Guide</source>
        <translation>Flýti&amp;leiðarvísir</translation>
    </message>
    <message>
        <source>&amp;FAQ</source>
        <translation>&amp;FAQ</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjálp</translation>
    </message>
    <message>
        <source>File Explorer</source>
        <translation>Skráavafri</translation>
    </message>
    <message>
        <source>Choose the AI models used to sort and rename files. Local models run on your computer; API connections send analysis data to the selected server.</source>
        <translation>Veldu gervigreindarlíkönin sem flokka og endurnefna skrár. Staðbundin líkön keyra á tölvunni þinni; API-tengingar senda greiningargögn á valinn þjón.</translation>
    </message>
    <message>
        <source>Create or edit lists of category names to use when sorting into category folders.</source>
        <translation>Búðu til eða breyttu listum yfir flokkaheiti sem notuð eru þegar flokkað er í flokkamöppur.</translation>
    </message>
    <message>
        <source>Forget sorting preferences learned from your approved changes. Your files stay in place, and saved analysis results are kept. You will be asked to confirm first.</source>
        <translation>Gleyma flokkunarvenjum sem lærðust af samþykktum breytingum þínum. Skrárnar þínar verða áfram á sínum stað og vistuðum greiningarniðurstöðum er haldið. Þú verður fyrst beðin(n) um staðfestingu.</translation>
    </message>
    <message>
        <source>Review or clear results saved from earlier analyses. This does not delete your files.</source>
        <translation>Skoðaðu eða hreinsaðu niðurstöður sem vistaðar voru úr fyrri greiningum. Þetta eyðir ekki skránum þínum.</translation>
    </message>
    <message>
        <source>Choose the language for the app&apos;s windows and menus.</source>
        <translation>Veldu tungumál glugga og valmynda forritsins.</translation>
    </message>
    <message>
        <source>Choose the language for category folder names and suggested filenames. Existing folders keep their names.</source>
        <translation>Veldu tungumál fyrir heiti flokkamappa og tillögur að skráarheitum. Fyrirliggjandi möppur halda heitum sínum.</translation>
    </message>
    <message>
        <source>Cancelling analysis…</source>
        <translation>Hætti við greiningu…</translation>
    </message>
    <message>
        <source>Analyzing…</source>
        <translation>Greini…</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Mappa:</translation>
    </message>
    <message>
        <source>Choose the folder containing the files you want to sort.</source>
        <translation>Veldu möppuna með skránum sem þú vilt flokka.</translation>
    </message>
    <message>
        <source>Choose where sorted files and folders should go. Leave this blank to sort within the folder you are analyzing. Renaming alone does not move files.</source>
        <translation>Veldu hvert flokkaðar skrár og möppur eiga að fara. Hafðu reitinn auðan til að flokka innan möppunnar sem er greind. Endurnefning ein og sér færir engar skrár.</translation>
    </message>
    <message>
        <source>Use subcategories</source>
        <translation>Nota undirflokka</translation>
    </message>
    <message>
        <source>Create subfolders within category folders, for example Documents &gt; Invoices. Applies only when creating category folders.</source>
        <translation>Búa til undirmöppur í flokkamöppum, til dæmis Skjöl &gt; Reikningar. Á aðeins við þegar flokkamöppur eru búnar til.</translation>
    </message>
    <message>
        <source>Sorting style</source>
        <translation>Flokkunarstíll</translation>
    </message>
    <message>
        <source>Choose More refined for detailed categories, or More consistent to group similar items under the same category names.</source>
        <translation>Veldu Fínni fyrir nákvæma flokka eða Samræmdari til að setja svipuð atriði undir sömu flokkaheiti.</translation>
    </message>
    <message>
        <source>More refined</source>
        <translation>Fínni</translation>
    </message>
    <message>
        <source>Use more detailed category names to describe each item, even if similar items end up in different categories.</source>
        <translation>Nota nákvæmari flokkaheiti til að lýsa hverju atriði, jafnvel þótt svipuð atriði lendi í ólíkum flokkum.</translation>
    </message>
    <message>
        <source>More consistent</source>
        <translation>Samræmdari</translation>
    </message>
    <message>
        <source>Group similar items under the same category names to keep your folders more consistent.</source>
        <translation>Setja svipuð atriði undir sömu flokkaheiti svo möppurnar haldist samræmdari.</translation>
    </message>
    <message>
        <source>Suggest new folders when needed</source>
        <translation>Stinga upp á nýjum möppum eftir þörfum</translation>
    </message>
    <message>
        <source>When sorting into existing folders, suggest a new folder if none fits. New folders are created only when you apply the changes.</source>
        <translation>Stingur upp á nýrri möppu þegar flokkað er í fyrirliggjandi möppur ef engin passar. Nýjar möppur eru aðeins búnar til þegar þú beitir breytingunum.</translation>
    </message>
    <message>
        <source>Choose a starter folder structure and where to create it. You can then sort files into those folders.</source>
        <translation>Veldu möppuskipan til að byrja með og hvar hún skal búin til. Síðan geturðu flokkað skrár í þær möppur.</translation>
    </message>
    <message>
        <source>Use a whitelist</source>
        <translation>Nota hvítlista</translation>
    </message>
    <message>
        <source>Use only category and subcategory names from a list you choose. This applies when sorting into category folders.</source>
        <translation>Nota aðeins heiti flokka og undirflokka af lista sem þú velur. Á við þegar flokkað er í flokkamöppur.</translation>
    </message>
    <message>
        <source>Choose the list of allowed category names to use when the whitelist is enabled.</source>
        <translation>Veldu listann yfir leyfð flokkaheiti sem gildir þegar kveikt er á hvítlistanum.</translation>
    </message>
    <message>
        <source>Sort files</source>
        <translation>Flokka skrár</translation>
    </message>
    <message>
        <source>Sort individual files into suitable folders. You can review the suggested moves before applying them.</source>
        <translation>Flokka stakar skrár í viðeigandi möppur. Þú getur yfirfarið tillögur að færslum áður en þú beitir þeim.</translation>
    </message>
    <message>
        <source>Sort folders</source>
        <translation>Flokka möppur</translation>
    </message>
    <message>
        <source>Sort whole folders while keeping their contents together.</source>
        <translation>Flokka heilar möppur og halda innihaldi þeirra saman.</translation>
    </message>
    <message>
        <source>Scan subfolders</source>
        <translation>Leita í undirmöppum</translation>
    </message>
    <message>
        <source>Also look inside subfolders when finding files and folders to sort.</source>
        <translation>Leita einnig í undirmöppum að skrám og möppum til að flokka.</translation>
    </message>
    <message>
        <source>Process picture files only (ignore any other files)</source>
        <translation>Vinna aðeins með myndaskrár (hunsa allar aðrar skrár)</translation>
    </message>
    <message>
        <source>Work only with supported picture files in your selection.</source>
        <translation>Vinna aðeins með studdar myndaskrár í valinu þínu.</translation>
    </message>
    <message>
        <source>Add image creation date (if available) to category name</source>
        <translation>Bæta stofndagsetningu myndar (ef hún er til) við flokksheitið</translation>
    </message>
    <message>
        <source>Include a picture&apos;s creation date in its category folder name when the date is available. Existing folders keep their names.</source>
        <translation>Taka stofndagsetningu myndar með í heiti flokksmöppu hennar þegar dagsetningin er þekkt. Fyrirliggjandi möppur halda heitum sínum.</translation>
    </message>
    <message>
        <source>Add photo date and place to filename (if available)</source>
        <translation>Bæta dagsetningu og stað ljósmyndar við skráarheitið (ef til)</translation>
    </message>
    <message>
        <source>Dates are read locally from photo metadata. Place lookup sends photo GPS coordinates rounded to three decimal places to OpenStreetMap&apos;s Nominatim service, including when using local AI models. Turn this option off to keep photo locations local.</source>
        <translation>Dagsetningar eru lesnar staðbundið úr lýsigögnum ljósmynda. Staðaruppflettingin sendir GPS-hnit ljósmynda, námunduð að þremur aukastöfum, til Nominatim-þjónustu OpenStreetMap, einnig þegar staðbundin gervigreindarlíkön eru notuð. Slökktu á þessum valkosti til að halda staðsetningum ljósmynda á tölvunni.</translation>
    </message>
    <message>
        <source>Add audio/video metadata to file name (if available)</source>
        <translation>Bæta lýsigögnum hljóðs/myndskeiða við skráarheitið (ef til)</translation>
    </message>
    <message>
        <source>Use details such as the year, artist, title, or album to suggest clearer names for music and video files when available.</source>
        <translation>Nota upplýsingar eins og ár, flytjanda, titil eða plötu til að stinga upp á skýrari heitum fyrir tónlistar- og myndskeiðaskrár þegar þær eru til.</translation>
    </message>
    <message>
        <source>Offer to rename picture files</source>
        <translation>Bjóða upp á endurnefningu myndaskráa</translation>
    </message>
    <message>
        <source>Suggest clearer names for supported picture files. You can review the suggestions before applying them.</source>
        <translation>Stinga upp á skýrari heitum fyrir studdar myndaskrár. Þú getur yfirfarið tillögurnar áður en þú beitir þeim.</translation>
    </message>
    <message>
        <source>Rename pictures without moving</source>
        <translation>Endurnefna myndir án þess að færa þær</translation>
    </message>
    <message>
        <source>Keep pictures in their current folders and suggest new names only. Picture renaming must also be enabled.</source>
        <translation>Halda myndum í núverandi möppum og stinga aðeins upp á nýjum heitum. Einnig þarf að vera kveikt á endurnefningu mynda.</translation>
    </message>
    <message>
        <source>Show or hide picture analysis options</source>
        <translation>Sýna eða fela valkosti myndgreiningar</translation>
    </message>
    <message>
        <source>Analyze document files by content</source>
        <translation>Greina skjalaskrár eftir innihaldi</translation>
    </message>
    <message>
        <source>Use the text inside supported documents to suggest suitable folders and clearer names. API connections send extracted document text to the selected server.</source>
        <translation>Nota textann í studdum skjölum til að stinga upp á viðeigandi möppum og skýrari heitum. API-tengingar senda útdreginn texta skjala á valinn þjón.</translation>
    </message>
    <message>
        <source>Process document files only (ignore any other files)</source>
        <translation>Vinna aðeins með skjalaskrár (hunsa allar aðrar skrár)</translation>
    </message>
    <message>
        <source>Work only with supported document files in your selection.</source>
        <translation>Vinna aðeins með studdar skjalaskrár í valinu þínu.</translation>
    </message>
    <message>
        <source>Offer to rename document files</source>
        <translation>Bjóða upp á endurnefningu skjalaskráa</translation>
    </message>
    <message>
        <source>Suggest clearer names for supported document files. You can review the suggestions before applying them.</source>
        <translation>Stinga upp á skýrari heitum fyrir studdar skjalaskrár. Þú getur yfirfarið tillögurnar áður en þú beitir þeim.</translation>
    </message>
    <message>
        <source>Rename documents without moving</source>
        <translation>Endurnefna skjöl án þess að færa þau</translation>
    </message>
    <message>
        <source>Keep documents in their current folders and suggest new names only. Document renaming must also be enabled.</source>
        <translation>Halda skjölum í núverandi möppum og stinga aðeins upp á nýjum heitum. Einnig þarf að vera kveikt á endurnefningu skjala.</translation>
    </message>
    <message>
        <source>Add document creation date (if available) to category name</source>
        <translation>Bæta stofndagsetningu skjals (ef hún er til) við flokksheitið</translation>
    </message>
    <message>
        <source>Include a document&apos;s creation date in its category folder name when the date is available. Existing folders keep their names.</source>
        <translation>Taka stofndagsetningu skjals með í heiti flokksmöppu þess þegar dagsetningin er þekkt. Fyrirliggjandi möppur halda heitum sínum.</translation>
    </message>
    <message>
        <source>Show or hide document analysis options</source>
        <translation>Sýna eða fela valkosti skjalagreiningar</translation>
    </message>
    <message>
        <source>Analyze picture files by content</source>
        <translation>Greina myndaskrár eftir innihaldi</translation>
    </message>
    <message>
        <source>Use an AI model to understand what your pictures show. Local models run on your computer; API connections send picture contents to the selected server.</source>
        <translation>Nota gervigreindarlíkan til að skilja hvað myndirnar þínar sýna. Staðbundin líkön keyra á tölvunni þinni; API-tengingar senda innihald mynda á valinn þjón.</translation>
    </message>
    <message>
        <source>&amp;Interface language</source>
        <translation>Tungumál &amp;viðmóts</translation>
    </message>
    <message>
        <source>&amp;Category language</source>
        <translation>&amp;Tungumál flokka</translation>
    </message>
    <message>
        <source>&amp;Sorting Rules...</source>
        <translation>&amp;Flokkunarreglur...</translation>
    </message>
    <message>
        <source>System &amp;compatibility check…</source>
        <translation>&amp;Prófun á samhæfni kerfisins…</translation>
    </message>
    <message>
        <source>Create &amp;folder structure...</source>
        <translation>&amp;Búa til möppuskipan...</translation>
    </message>
    <message>
        <source>&amp;Undo last run</source>
        <translation>Afturkalla &amp;síðustu keyrslu</translation>
    </message>
    <message>
        <source>Rename and categorization &amp;history…</source>
        <translation>Saga endurnefninga &amp;og flokkana…</translation>
    </message>
    <message>
        <source>&amp;Manage plugins</source>
        <translation>&amp;Stjórna viðbótum</translation>
    </message>
    <message>
        <source>Manage category &amp;whitelists…</source>
        <translation>St&amp;jórna hvítlistum flokka…</translation>
    </message>
    <message>
        <source>&amp;Reset learned behavior…</source>
        <translation>&amp;Endurstilla lærða hegðun…</translation>
    </message>
    <message>
        <source>Cl&amp;ear cache…</source>
        <translation>&amp;Hreinsa skyndiminni…</translation>
    </message>
    <message>
        <source>&amp;Log prompts and responses to stdout</source>
        <translation>&amp;Skrá kvaðningar og svör í stdout</translation>
    </message>
    <message>
        <source>&amp;Run large whitelist LLM test…</source>
        <translation>&amp;Keyra LLM-próf með stórum hvítlista…</translation>
    </message>
    <message>
        <source>About Q&amp;t</source>
        <translation>Um &amp;Qt</translation>
    </message>
    <message>
        <source>About A&amp;GPL</source>
        <translation>Um &amp;AGPL</translation>
    </message>
</context>
<context>
    <name>VisualModelCatalog</name>
    <message>
        <source>Qwen3.5 4B (text model)</source>
        <translation>Qwen3.5 4B (textalíkan)</translation>
    </message>
    <message>
        <source>Qwen3.5 4B mmproj (vision encoder)</source>
        <translation>Qwen3.5 4B mmproj (myndkóðari)</translation>
    </message>
    <message>
        <source>LLaVA 1.6 Mistral 7B (text model)</source>
        <translation>LLaVA 1.6 Mistral 7B (textalíkan)</translation>
    </message>
    <message>
        <source>LLaVA mmproj (vision encoder)</source>
        <translation>LLaVA mmproj (myndkóðari)</translation>
    </message>
    <message>
        <source>Gemma 3 4B IT (text model)</source>
        <translation>Gemma 3 4B IT (textalíkan)</translation>
    </message>
    <message>
        <source>Gemma 3 4B mmproj (vision encoder)</source>
        <translation>Gemma 3 4B mmproj (myndkóðari)</translation>
    </message>
    <message>
        <source>Custom visual text model</source>
        <translation>Sérsniðið sjónrænt textalíkan</translation>
    </message>
    <message>
        <source>Custom mmproj</source>
        <translation>Sérsniðið mmproj</translation>
    </message>
</context>
<context>
    <name>WhitelistManagerDialog</name>
    <message>
        <source>Category whitelists</source>
        <translation>Hvítlistar flokka</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Bæta við</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Breyta</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Fjarlægja</translation>
    </message>
    <message>
        <source>Cannot remove</source>
        <translation>Ekki hægt að fjarlægja</translation>
    </message>
    <message>
        <source>The default list cannot be removed.</source>
        <translation>Ekki er hægt að fjarlægja sjálfgefna listann.</translation>
    </message>
    <message>
        <source>Remove whitelist</source>
        <translation>Fjarlægja hvítlista</translation>
    </message>
    <message>
        <source>Remove the whitelist &quot;%1&quot;?</source>
        <translation>Fjarlægja hvítlistann „%1“?</translation>
    </message>
    <message>
        <source>Could not save the whitelists to &apos;%1&apos;.</source>
        <translation>Ekki tókst að vista hvítlistana í „%1“.</translation>
    </message>
</context>
</TS>
