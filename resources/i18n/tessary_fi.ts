<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi_FI">
<context>
    <name>AnalysisCoordinator</name>
    <message>
        <source>[SCAN] Exploring %1</source>
        <translation>[SCAN] Tutkitaan %1</translation>
    </message>
    <message>
        <source>[PROCESS] Letting the AI do its magic...</source>
        <translation>[PROCESS] Tekoäly tekee taikojaan...</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Kansio</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Tiedosto</translation>
    </message>
    <message>
        <source>[SORT] %1 (%2)</source>
        <translation>[SORT] %1 (%2)</translation>
    </message>
    <message>
        <source>[VISION] Using cached suggestion for %1</source>
        <translation>[VISION] Käytetään tallennettua ehdotusta kohteelle %1</translation>
    </message>
    <message>
        <source>[DOC] Using cached suggestion for %1</source>
        <translation>[DOC] Käytetään tallennettua ehdotusta kohteelle %1</translation>
    </message>
    <message>
        <source>[DOC] Analyzing %1</source>
        <translation>[DOC] Analysoidaan %1</translation>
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
        <translation>[VISION] Puretaan kuvaerää %1/%2 (%3%)</translation>
    </message>
    <message>
        <source>[VISION] Switching visual analysis to CPU.</source>
        <translation>[VISION] Kuva-analyysi siirtyy suorittimelle.</translation>
    </message>
    <message>
        <source>[VISION-ERROR] %1</source>
        <translation>[VISION-ERROR] %1</translation>
    </message>
    <message>
        <source>[VISION] Visual analysis disabled; falling back to filenames.</source>
        <translation>[VISION] Kuva-analyysi poistettu käytöstä; käytetään tiedostonimiä.</translation>
    </message>
    <message>
        <source>[VISION] GPU memory issue detected. Switching to CPU.</source>
        <translation>[VISION] GPU:n muistiongelma havaittu. Siirrytään suorittimelle.</translation>
    </message>
    <message>
        <source>[VISION] Visual analysis disabled for remaining images.</source>
        <translation>[VISION] Kuva-analyysi poistettu käytöstä jäljellä olevilta kuvilta.</translation>
    </message>
    <message>
        <source>[VISION] Analyzing %1</source>
        <translation>[VISION] Analysoidaan %1</translation>
    </message>
    <message>
        <source>[VISION] Runtime: backend=%1 | text=%2 | mmproj=%3 | batch_size=%4</source>
        <translation>[VISION] Ajoympäristö: taustaosa=%1 | teksti=%2 | mmproj=%3 | eräkoko=%4</translation>
    </message>
    <message>
        <source>[VISION] Timing %1: load %2 | describe %3 | filename %4 | total %5</source>
        <translation>[VISION] Ajat %1: lataus %2 | kuvaus %3 | tiedostonimi %4 | yhteensä %5</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Tuntematon</translation>
    </message>
    <message>
        <source>The analysis stopped: the model server at %1 refused the connection.</source>
        <translation>Analyysi pysähtyi: mallipalvelin osoitteessa %1 hylkäsi yhteyden.</translation>
    </message>
    <message>
        <source>The analysis stopped: the model server at %1 closed the connection without an answer.</source>
        <translation>Analyysi pysähtyi: mallipalvelin osoitteessa %1 sulki yhteyden vastaamatta.</translation>
    </message>
    <message>
        <source>The analysis stopped: the model server at %1 did not answer in time.</source>
        <translation>Analyysi pysähtyi: mallipalvelin osoitteessa %1 ei vastannut ajoissa.</translation>
    </message>
    <message>
        <source>The analysis stopped: the model server %1 could not be found.</source>
        <translation>Analyysi pysähtyi: mallipalvelinta %1 ei löytynyt.</translation>
    </message>
    <message>
        <source>The analysis stopped: the model server at %1 could not be reached.</source>
        <translation>Analyysi pysähtyi: mallipalvelimeen osoitteessa %1 ei saatu yhteyttä.</translation>
    </message>
    <message>
        <source>Check that the server is running and reachable, and that the model chosen in Settings &gt; Select LLM is the one it serves.</source>
        <translation>Tarkista, että palvelin on käynnissä ja tavoitettavissa ja että kohdassa Asetukset &gt; Valitse LLM valittu malli on se, jota palvelin tarjoaa.</translation>
    </message>
    <message>
        <source>Files analyzed before the failure: %1 of %2. Their results are kept in the cache; the next analysis asks only for the rest.</source>
        <translation>Ennen virhettä analysoidut tiedostot: %1/%2. Niiden tulokset säilyvät välimuistissa; seuraava analyysi kysyy vain loput.</translation>
    </message>
    <message>
        <source>[SCAN] Left out of the destination folders (it cannot be read): %1</source>
        <translation>[SCAN] Jätetty pois kohdekansioista (ei voi lukea): %1</translation>
    </message>
    <message>
        <source>The analysis stopped: the model server at %1 answered every request with a server error.</source>
        <translation>Analyysi pysähtyi: mallipalvelin osoitteessa %1 vastasi jokaiseen pyyntöön palvelinvirheellä.</translation>
    </message>
    <message>
        <source>The analysis did not start: the categorization cache %1 cannot be used: %2

No file was sent to the model. Check the file and its folder (or move it away, and a new cache is made), then start Tessary again.</source>
        <translation>Analyysia ei aloitettu: luokittelun välimuistia %1 ei voi käyttää: %2

Mallille ei lähetetty yhtään tiedostoa. Tarkista tiedosto ja sen kansio (tai siirrä se pois, jolloin luodaan uusi välimuisti) ja käynnistä sitten Tessary uudelleen.</translation>
    </message>
    <message>
        <source>The analysis stopped: the model server at %1 could not process any of the first requests (%2).</source>
        <translation>Analyysi pysähtyi: mallipalvelin osoitteessa %1 ei pystynyt käsittelemään yhtäkään ensimmäisistä pyynnöistä (%2).</translation>
    </message>
    <message>
        <source>The analysis stopped: the model server at %1 sent an answer larger than %2 MiB, which was not read.</source>
        <translation>Analyysi pysähtyi: mallipalvelin osoitteessa %1 lähetti yli %2 MiB:n vastauksen, jota ei luettu.</translation>
    </message>
    <message>
        <source>[SCAN] Checking earlier results against the folders in %1</source>
        <translation>[SCAN] Aiempia tuloksia verrataan kansioihin kohteessa %1</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Tessary could not start.</source>
        <translation>Tessaryä ei voitu käynnistää.</translation>
    </message>
</context>
<context>
    <name>ApplicationRestart</name>
    <message>
        <source>The selected model settings could not be saved. The app will stay open.</source>
        <translation>Valittuja malliasetuksia ei voitu tallentaa. Sovellus pysyy auki.</translation>
    </message>
    <message>
        <source>Tessary could not restart. Close and reopen it manually.</source>
        <translation>Tessary ei voinut käynnistyä uudelleen. Sulje ja avaa se itse uudelleen.</translation>
    </message>
</context>
<context>
    <name>BackendManagementDialog</name>
    <message>
        <source>Manage local backends...</source>
        <translation>Hallitse paikallisia taustaosia...</translation>
    </message>
    <message>
        <source>Changes take effect after restart. Model files are kept. CPU fallback is required while GPU backends are installed.</source>
        <translation>Muutokset tulevat voimaan uudelleenkäynnistyksen jälkeen. Mallitiedostot säilytetään. Suoritintaustaosa tarvitaan varalle niin kauan kuin GPU-taustaosia on asennettuna.</translation>
    </message>
    <message>
        <source>Backend</source>
        <translation>Taustaosa</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Tila</translation>
    </message>
    <message>
        <source>This computer</source>
        <translation>Tämä tietokone</translation>
    </message>
    <message>
        <source>Install...</source>
        <translation>Asenna...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Poista</translation>
    </message>
    <message>
        <source>Remove all</source>
        <translation>Poista kaikki</translation>
    </message>
    <message>
        <source>Recheck hardware</source>
        <translation>Tarkista laitteisto uudelleen</translation>
    </message>
    <message>
        <source>Cancel pending changes</source>
        <translation>Peru odottavat muutokset</translation>
    </message>
    <message>
        <source>Removal pending</source>
        <translation>Odottaa poistoa</translation>
    </message>
    <message>
        <source>Installation pending</source>
        <translation>Odottaa asennusta</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Asennettu</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>Ei asennettu</translation>
    </message>
    <message>
        <source>Supported</source>
        <translation>Tuettu</translation>
    </message>
    <message>
        <source>Not supported on this computer</source>
        <translation>Ei tuettu tässä tietokoneessa</translation>
    </message>
    <message>
        <source>Reinstall...</source>
        <translation>Asenna uudelleen...</translation>
    </message>
    <message>
        <source>Remove all backends?</source>
        <translation>Poistetaanko kaikki taustaosat?</translation>
    </message>
    <message>
        <source>Remove %1?</source>
        <translation>Poistetaanko %1?</translation>
    </message>
    <message>
        <source>Backend changes could not be applied. Review pending changes in backend management.</source>
        <translation>Taustaosien muutoksia ei voitu toteuttaa. Tarkista odottavat muutokset taustaosien hallinnassa.</translation>
    </message>
    <message>
        <source>Hardware support has changed. Review the local backends for this computer.</source>
        <translation>Laitteistotuki on muuttunut. Tarkista tämän tietokoneen paikalliset taustaosat.</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Ei nyt</translation>
    </message>
    <message>
        <source>Manage local &amp;backends...</source>
        <translation>&amp;Hallitse paikallisia taustaosia...</translation>
    </message>
</context>
<context>
    <name>BackendSetupDialog</name>
    <message>
        <source>Backend installed. Restart Tessary to use local models.</source>
        <translation>Taustaosa asennettu. Käynnistä Tessary uudelleen käyttääksesi paikallisia malleja.</translation>
    </message>
    <message>
        <source>Local model backends</source>
        <translation>Paikallisten mallien taustaosat</translation>
    </message>
    <message>
        <source>Restart Tessary</source>
        <translation>Käynnistä Tessary uudelleen</translation>
    </message>
    <message>
        <source>Restart later</source>
        <translation>Käynnistä myöhemmin</translation>
    </message>
    <message>
        <source>CPU only</source>
        <translation>Vain suoritin</translation>
    </message>
    <message>
        <source>Backend changes are ready. Restart Tessary to apply them.</source>
        <translation>Taustaosien muutokset ovat valmiina. Käynnistä Tessary uudelleen ottaaksesi ne käyttöön.</translation>
    </message>
    <message>
        <source>Checking system compatibility...</source>
        <translation>Tarkistetaan järjestelmän yhteensopivuutta...</translation>
    </message>
    <message>
        <source>Install a backend to run local text and image models on this computer. Model files are downloaded separately.</source>
        <translation>Asenna taustaosa, jotta voit ajaa paikallisia teksti- ja kuvamalleja tässä tietokoneessa. Mallitiedostot ladataan erikseen.</translation>
    </message>
    <message>
        <source>Download and install</source>
        <translation>Lataa ja asenna</translation>
    </message>
    <message>
        <source>Install from ZIP...</source>
        <translation>Asenna ZIP-tiedostosta...</translation>
    </message>
    <message>
        <source>Runs on the CPU. Smallest download.</source>
        <translation>Toimii suorittimella. Pienin lataus.</translation>
    </message>
    <message>
        <source>Uses the selected GPU backend and includes a separate CPU backend for fallback.</source>
        <translation>Käyttää valittua GPU-taustaosaa ja sisältää erillisen suoritintaustaosan varalle.</translation>
    </message>
    <message>
        <source>Installed size %1</source>
        <translation>Asennettu koko %1</translation>
    </message>
    <message>
        <source>Use an HTTPS download source, or install a matching ZIP pack.</source>
        <translation>Käytä HTTPS-latauslähdettä tai asenna vastaava ZIP-paketti.</translation>
    </message>
    <message>
        <source>Downloaded %1</source>
        <translation>Ladattu %1</translation>
    </message>
    <message>
        <source>Verifying and installing...</source>
        <translation>Tarkistetaan ja asennetaan...</translation>
    </message>
    <message>
        <source>The local backend is queued and installs at the next start.</source>
        <translation>Paikallinen taustaosa on jonossa ja asentuu seuraavalla käynnistyskerralla.</translation>
    </message>
    <message>
        <source>The pack server %1 could not be reached (%2). Check the network connection and try again, or use &quot;Install from ZIP...&quot; with a downloaded pack.</source>
        <translation>Pakettipalvelimeen %1 ei saatu yhteyttä (%2). Tarkista verkkoyhteys ja yritä uudelleen, tai käytä toimintoa ”Asenna ZIP-tiedostosta...” ladatun paketin kanssa.</translation>
    </message>
    <message>
        <source>This pack was downloaded before and is kept on this computer. It is checked and installed without downloading it again.</source>
        <translation>Tämä paketti on ladattu aiemmin ja säilytetty tällä tietokoneella. Se tarkistetaan ja asennetaan lataamatta sitä uudelleen.</translation>
    </message>
    <message>
        <source>The pack server %1 answered with an error (HTTP %2). Try again later, or use &quot;Install from ZIP...&quot; with a downloaded pack.</source>
        <translation>Pakettipalvelin %1 vastasi virheellä (HTTP %2). Yritä myöhemmin uudelleen, tai käytä toimintoa ”Asenna ZIP-tiedostosta...” ladatun paketin kanssa.</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Asenna</translation>
    </message>
</context>
<context>
    <name>CacheMaintenanceDialog</name>
    <message>
        <source>None</source>
        <translation>Ei mitään</translation>
    </message>
    <message>
        <source>Clear cache</source>
        <translation>Tyhjennä välimuisti</translation>
    </message>
    <message>
        <source>Remove cached categorization results, image place lookups, or log files. Downloaded models are managed separately in the LLM dialog.</source>
        <translation>Poista välimuistiin tallennetut luokittelutulokset, kuvien paikkahaut tai lokitiedostot. Ladattuja malleja hallitaan erikseen LLM-ikkunassa.</translation>
    </message>
    <message>
        <source>Cache cleanup is unavailable while analysis is running.</source>
        <translation>Välimuistia ei voi tyhjentää analyysin ollessa käynnissä.</translation>
    </message>
    <message>
        <source>Categorization cache</source>
        <translation>Luokittelun välimuisti</translation>
    </message>
    <message>
        <source>Image location cache</source>
        <translation>Kuvien sijaintien välimuisti</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Lokit</translation>
    </message>
    <message>
        <source>Saves earlier sorting suggestions so files and folders can be analyzed faster next time.</source>
        <translation>Tallentaa aiemmat lajitteluehdotukset, jotta tiedostot ja kansiot voidaan analysoida ensi kerralla nopeammin.</translation>
    </message>
    <message>
        <source>Saves place names found for photo locations so the app can reuse them without another online lookup.</source>
        <translation>Tallentaa valokuvien sijainneille löydetyt paikannimet, jotta sovellus voi käyttää niitä uudelleen ilman uutta verkkohakua.</translation>
    </message>
    <message>
        <source>Stores application log files used for troubleshooting and error reporting.</source>
        <translation>Tallentaa sovelluksen lokitiedostot vianmääritystä ja virheraportteja varten.</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Polku:</translation>
    </message>
    <message>
        <source>Estimated size:</source>
        <translation>Arvioitu koko:</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Tyhjennä</translation>
    </message>
    <message>
        <source>This cache is already empty.</source>
        <translation>Tämä välimuisti on jo tyhjä.</translation>
    </message>
    <message>
        <source>Confirm cache clear</source>
        <translation>Vahvista välimuistin tyhjennys</translation>
    </message>
    <message>
        <source>Clear %1?</source>
        <translation>Tyhjennetäänkö %1?</translation>
    </message>
    <message>
        <source>Path: %1
Estimated reclaimed space: %2

This cannot be undone.</source>
        <translation>Polku: %1
Arvioitu vapautuva tila: %2

Tätä ei voi kumota.</translation>
    </message>
    <message>
        <source>Cleared %1.</source>
        <translation>%1 tyhjennetty.</translation>
    </message>
    <message>
        <source>The selected cache could not be removed.</source>
        <translation>Valittua välimuistia ei voitu poistaa.</translation>
    </message>
    <message>
        <source>Clear %1</source>
        <translation>Tyhjennä %1</translation>
    </message>
</context>
<context>
    <name>CategorizationDialog</name>
    <message>
        <source>This folder will be created if approved.</source>
        <translation>Tämä kansio luodaan, jos muutos hyväksytään.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Esikatselu</translation>
    </message>
    <message>
        <source>Apply changes</source>
        <translation>Toteuta muutokset</translation>
    </message>
    <message>
        <source>Review and Confirm</source>
        <translation>Tarkista ja vahvista</translation>
    </message>
    <message>
        <source>Undo this change</source>
        <translation>Kumoa tämä muutos</translation>
    </message>
    <message>
        <source>Select the highlighted items so their changes can be applied (Ctrl+Space).</source>
        <translation>Valitse korostetut kohteet, jotta niiden muutokset voidaan toteuttaa (Ctrl+Space).</translation>
    </message>
    <message>
        <source>Select valid rename suggestions automatically. Items that also need sorting are selected only when automatic sorting selection is on. Review your selections before choosing %1.</source>
        <translation>Valitse kelvolliset uudelleennimeämisehdotukset automaattisesti. Kohteet, jotka tarvitsevat myös lajittelua, valitaan vain, kun lajitteluehdotusten automaattinen valinta on käytössä. Tarkista valintasi ennen kuin valitset %1.</translation>
    </message>
    <message>
        <source>Select valid sorting suggestions automatically. Items that also need renaming are selected only when automatic rename selection is on. Review your selections before choosing %1.</source>
        <translation>Valitse kelvolliset lajitteluehdotukset automaattisesti. Kohteet, jotka tarvitsevat myös uudelleennimeämistä, valitaan vain, kun uudelleennimeämisehdotusten automaattinen valinta on käytössä. Tarkista valintasi ennen kuin valitset %1.</translation>
    </message>
    <message>
        <source>Change the category and subcategory for all highlighted items.</source>
        <translation>Vaihda luokka ja alaluokka kaikille korostetuille kohteille.</translation>
    </message>
    <message>
        <source>Process</source>
        <translation>Käsittele</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Tiedosto</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tyyppi</translation>
    </message>
    <message>
        <source>Suggested filename</source>
        <translation>Ehdotettu tiedostonimi</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Luokka</translation>
    </message>
    <message>
        <source>Subcategory</source>
        <translation>Alaluokka</translation>
    </message>
    <message>
        <source>Target folder</source>
        <translation>Kohdekansio</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Tila</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Kohde</translation>
    </message>
    <message>
        <source>Moved</source>
        <translation>Siirretty</translation>
    </message>
    <message>
        <source>Renamed</source>
        <translation>Nimetty uudelleen</translation>
    </message>
    <message>
        <source>Renamed &amp; Moved</source>
        <translation>Nimetty uudelleen &amp; siirretty</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Ohitettu</translation>
    </message>
    <message>
        <source>Not selected</source>
        <translation>Ei valittu</translation>
    </message>
    <message>
        <source>No items selected</source>
        <translation>Ei valittuja kohteita</translation>
    </message>
    <message>
        <source>Highlight one or more rows to select them for processing.</source>
        <translation>Korosta yksi tai useampi rivi valitaksesi ne käsiteltäviksi.</translation>
    </message>
    <message>
        <source>Bulk edit unavailable</source>
        <translation>Joukkomuokkaus ei käytettävissä</translation>
    </message>
    <message>
        <source>Bulk editing categories is unavailable while picture rename-only mode is active.</source>
        <translation>Luokkien joukkomuokkaus ei ole käytettävissä, kun kuvien pelkkä uudelleennimeäminen on käytössä.</translation>
    </message>
    <message>
        <source>Highlight one or more rows to edit their categories.</source>
        <translation>Korosta yksi tai useampi rivi muokataksesi niiden luokkia.</translation>
    </message>
    <message>
        <source>Undo stopped: %1</source>
        <translation>Kumoaminen keskeytyi: %1</translation>
    </message>
    <message>
        <source>Undo stopped at &quot;%1&quot;: %2</source>
        <translation>Kumoaminen keskeytyi kohdassa &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>The files not moved back yet stay listed; choose %1 to try again.</source>
        <translation>Tiedostot, joita ei ole vielä siirretty takaisin, pysyvät luettelossa; yritä uudelleen valitsemalla %1.</translation>
    </message>
    <message>
        <source>Applying stopped: %1</source>
        <translation>Toteutus keskeytyi: %1</translation>
    </message>
    <message>
        <source>Applying stopped at &quot;%1&quot;: %2</source>
        <translation>Toteutus keskeytyi kohdassa &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>The files moved so far can be undone; choose %1 again to go on with the rows that were not reached.</source>
        <translation>Tähän asti siirretyt tiedostot voi kumota; valitse %1 uudelleen jatkaaksesi riveillä, joihin ei ehditty.</translation>
    </message>
    <message>
        <source>The review could not be recorded: %1</source>
        <translation>Tarkistusta ei voitu tallentaa: %1</translation>
    </message>
    <message>
        <source>The review could not be recorded at &quot;%1&quot;: %2</source>
        <translation>Tarkistusta ei voitu tallentaa kohdassa &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Unchanged</source>
        <translation>Ennallaan</translation>
    </message>
    <message>
        <source>%1 of %2 entries could not be analyzed and are not selected; their Status says why.</source>
        <translation>%1/%2 kohdetta ei voitu analysoida, eikä niitä ole valittu; niiden tila kertoo syyn.</translation>
    </message>
    <message>
        <source>Moved or renamed: %1  |  Skipped: %2  |  Failed: %3</source>
        <translation>Siirretty tai nimetty uudelleen: %1  |  Ohitettu: %2  |  Epäonnistunut: %3</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Epäonnistui</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Epäonnistui: %1</translation>
    </message>
    <message>
        <source>Copied; the original was kept</source>
        <translation>Kopioitu; alkuperäinen säilytettiin</translation>
    </message>
    <message>
        <source>Nothing to edit</source>
        <translation>Ei muokattavaa</translation>
    </message>
    <message>
        <source>The highlighted rows are renamed without moving, so they have no category to edit.</source>
        <translation>Korostetut rivit nimetään uudelleen siirtämättä, joten niillä ei ole muokattavaa luokkaa.</translation>
    </message>
    <message>
        <source>Loading the review: %1 of %2 rows</source>
        <translation>Ladataan tarkistusta: %1/%2 riviä</translation>
    </message>
    <message>
        <source>Recording the review: %1 of %2 rows</source>
        <translation>Tallennetaan tarkistusta: %1/%2 riviä</translation>
    </message>
    <message>
        <source>Applying changes: %1 of %2 rows</source>
        <translation>Toteutetaan muutoksia: %1/%2 riviä</translation>
    </message>
    <message>
        <source>Undoing: %1 of %2 files</source>
        <translation>Kumotaan: %1/%2 tiedostoa</translation>
    </message>
    <message>
        <source>Editing rows: %1 of %2</source>
        <translation>Muokataan rivejä: %1/%2</translation>
    </message>
    <message>
        <source>Sorting rows: %1 of %2</source>
        <translation>Lajitellaan rivejä: %1/%2</translation>
    </message>
    <message>
        <source>The cached results of this batch were not kept: %1</source>
        <translation>Tämän ajon välimuistiin tallennettuja tuloksia ei säilytetty: %1</translation>
    </message>
    <message>
        <source>Renames these files in their own folders. While it is checked, no row gets a subcategory folder.</source>
        <translation>Nimeää nämä tiedostot uudelleen niiden omissa kansioissa. Kun tämä on valittuna, millekään riville ei tule alaluokkakansiota.</translation>
    </message>
    <message>
        <source>Renamed in its own folder: &quot;%1&quot; is checked.</source>
        <translation>Nimetään uudelleen omassa kansiossaan: ”%1” on valittuna.</translation>
    </message>
    <message>
        <source>Off while &quot;%1&quot; is checked: no row gets a subcategory folder.</source>
        <translation>Pois käytöstä, kun ”%1” on valittuna: millekään riville ei tule alaluokkakansiota.</translation>
    </message>
    <message>
        <source>Tip: Click %1 cells or press F2 to rename them.</source>
        <translation>Vihje: napsauta soluja, joissa on %1, tai paina F2 nimetäksesi ne uudelleen.</translation>
    </message>
    <message>
        <source>Dry ru&amp;n preview</source>
        <translation>Koea&amp;jon esikatselu</translation>
    </message>
    <message>
        <source>Apply cha&amp;nges</source>
        <translation>Toteuta muutok&amp;set</translation>
    </message>
    <message>
        <source>Select &amp;all</source>
        <translation>&amp;Valitse kaikki</translation>
    </message>
    <message>
        <source>Automatically select &amp;rename suggestions</source>
        <translation>Vali&amp;tse uudelleennimeämisehdotukset automaattisesti</translation>
    </message>
    <message>
        <source>Automatically select &amp;sorting suggestions</source>
        <translation>Val&amp;itse lajitteluehdotukset automaattisesti</translation>
    </message>
    <message>
        <source>Select &amp;highlighted</source>
        <translation>V&amp;alitse korostetut</translation>
    </message>
    <message>
        <source>&amp;Edit selected...</source>
        <translation>&amp;Muokkaa valittuja...</translation>
    </message>
    <message>
        <source>Create su&amp;bcategory folders</source>
        <translation>&amp;Luo alaluokkakansiot</translation>
    </message>
    <message>
        <source>&amp;Dry run (preview only, do not move files)</source>
        <translation>K&amp;oeajo (vain esikatselu, tiedostoja ei siirretä)</translation>
    </message>
    <message>
        <source>Rename &amp;pictures without moving</source>
        <translation>&amp;Nimeä kuvat uudelleen siirtämättä</translation>
    </message>
    <message>
        <source>Rename documen&amp;ts without moving</source>
        <translation>Nimeä asiakirjat &amp;uudelleen siirtämättä</translation>
    </message>
    <message>
        <source>Pre&amp;view</source>
        <translation>&amp;Esikatselu</translation>
    </message>
    <message>
        <source>Continue &amp;Later</source>
        <translation>Jatka m&amp;yöhemmin</translation>
    </message>
    <message>
        <source>&amp;Undo this change</source>
        <translation>&amp;Kumoa tämä muutos</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>&amp;Sulje</translation>
    </message>
    <message>
        <source>Cannot move here: %1 is a file, not a folder.</source>
        <translation>Ei voi siirtää tänne: %1 on tiedosto, ei kansio.</translation>
    </message>
    <message>
        <source>The review history could not record this batch: %1. Its undo plan was saved as usual.</source>
        <translation>Tarkistushistoria ei voinut tallentaa tätä erää: %1. Sen kumoamissuunnitelma tallennettiin tavalliseen tapaan.</translation>
    </message>
    <message numerus="yes">
        <source>Edited %n row(s);</source>
        <translation>
            <numerusform>%n rivi muokattu;</numerusform>
            <numerusform>%n riviä muokattu;</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n highlighted row(s) left unchanged: they are renamed without moving.</source>
        <translation>
            <numerusform>%n korostettu rivi jätettiin ennalleen: se nimetään uudelleen siirtämättä.</numerusform>
            <numerusform>%n korostettua riviä jätettiin ennalleen: ne nimetään uudelleen siirtämättä.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Undone: %n change(s) taken back.</source>
        <translation>
            <numerusform>Kumottu: %n muutos peruttu.</numerusform>
            <numerusform>Kumottu: %n muutosta peruttu.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n could not be taken back; their Status says why.</source>
        <translation>
            <numerusform>%n ei voitu perua; sen tila kertoo syyn.</numerusform>
            <numerusform>%n ei voitu perua; niiden tila kertoo syyn.</numerusform>
        </translation>
    </message>
    <message>
        <source>Dry run: %1 of %2 rows checked</source>
        <translation>Kokeiluajo: %1/%2 riviä tarkistettu</translation>
    </message>
    <message>
        <source>Quitting: the current file is finished and the moves made so far are recorded first.</source>
        <translation>Lopetetaan: nykyinen tiedosto viedään loppuun ja tähänastiset siirrot tallennetaan ensin.</translation>
    </message>
</context>
<context>
    <name>CategorizationProgressDialog</name>
    <message>
        <source>Activity log</source>
        <translation>Toimintaloki</translation>
    </message>
    <message>
        <source>Analyzing Files</source>
        <translation>Analysoidaan tiedostoja</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Valmis</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Kansio</translation>
    </message>
    <message>
        <source>Document analysis</source>
        <translation>Asiakirja-analyysi</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Asiakirja</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Tiedosto</translation>
    </message>
    <message>
        <source>Finding destinations</source>
        <translation>Etsitään kohteita</translation>
    </message>
    <message>
        <source>Image analysis</source>
        <translation>Kuva-analyysi</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Kuva</translation>
    </message>
    <message>
        <source>In progress</source>
        <translation>Käynnissä</translation>
    </message>
    <message>
        <source>Pending</source>
        <translation>Odottaa</translation>
    </message>
    <message>
        <source>Processed %1/%2  |  In progress: %3  |  Pending: %4</source>
        <translation>Käsitelty %1/%2  |  Käynnissä: %3  |  Odottaa: %4</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Ohitettu</translation>
    </message>
    <message>
        <source>Stage %1: %2</source>
        <translation>Vaihe %1: %2</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tyyppi</translation>
    </message>
    <message>
        <source>[STOP] Analysis will stop after the current item is processed.</source>
        <translation>[STOP] Analyysi pysähtyy, kun nykyinen kohde on käsitelty.</translation>
    </message>
    <message>
        <source>  |  Failed: %1</source>
        <translation>  |  Epäonnistunut: %1</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Epäonnistui</translation>
    </message>
    <message>
        <source>Choosing categories</source>
        <translation>Valitaan luokkia</translation>
    </message>
    <message>
        <source>&amp;Stop Analysis</source>
        <translation>&amp;Lopeta analyysi</translation>
    </message>
</context>
<context>
    <name>CategorizationService</name>
    <message>
        <source>The model could not process this file: %1</source>
        <translation>Malli ei pystynyt käsittelemään tätä tiedostoa: %1</translation>
    </message>
    <message>
        <source>[REMOTE] Waiting for the server: it is loading its model. Retrying %1 in %2s...</source>
        <translation>[REMOTE] Odotetaan palvelinta: se lataa malliaan. Yritetään tiedostoa %1 uudelleen %2 s kuluttua...</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>kyllä</translation>
    </message>
    <message>
        <source>no</source>
        <translation>ei</translation>
    </message>
    <message>
        <source>Target folder</source>
        <translation>Kohdekansio</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>Uusi kansio</translation>
    </message>
    <message>
        <source>Current Path</source>
        <translation>Nykyinen polku</translation>
    </message>
    <message>
        <source>Why</source>
        <translation>Miksi</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Luokka</translation>
    </message>
    <message>
        <source>Subcat</source>
        <translation>Alaluokka</translation>
    </message>
    <message>
        <source>Categorization Path</source>
        <translation>Luokittelupolku</translation>
    </message>
</context>
<context>
    <name>CustomApiDialog</name>
    <message>
        <source>API key (optional)</source>
        <translation>API-avain (valinnainen)</translation>
    </message>
    <message>
        <source>Base URL or endpoint</source>
        <translation>Perusosoite tai päätepiste</translation>
    </message>
    <message>
        <source>Custom OpenAI-compatible API</source>
        <translation>Mukautettu OpenAI-yhteensopiva API</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Kuvaus</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Näyttönimi</translation>
    </message>
    <message>
        <source>Enter a base URL (for example %1) or a full /chat/completions endpoint.</source>
        <translation>Anna perusosoite (esimerkiksi %1) tai täydellinen /chat/completions-päätepiste.</translation>
    </message>
    <message>
        <source>Makes this connection available in the visual model selector. Image contents are sent to the selected server.</source>
        <translation>Tuo tämän yhteyden saataville kuvamallin valitsimeen. Kuvien sisältö lähetetään valitulle palvelimelle.</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Malli</translation>
    </message>
    <message>
        <source>Send images to server?</source>
        <translation>Lähetetäänkö kuvat palvelimelle?</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Näytä</translation>
    </message>
    <message>
        <source>This server is reached over plain http: the API key is sent unencrypted. Use https for a server on another computer.</source>
        <translation>Tähän palvelimeen otetaan yhteys salaamattomalla http-yhteydellä: API-avain lähetetään salaamattomana. Käytä https-yhteyttä, jos palvelin on toisessa tietokoneessa.</translation>
    </message>
    <message>
        <source>Vision-capable model</source>
        <translation>Kuvia ymmärtävä malli</translation>
    </message>
    <message>
        <source>When this connection is selected for image analysis, the scanned images will be sent to the configured API server for processing.

Click OK to enable this setting or Cancel to leave it disabled.</source>
        <translation>Kun tämä yhteys on valittu kuva-analyysiin, läpikäydyt kuvat lähetetään käsiteltäviksi määritetylle API-palvelimelle.

Napsauta OK ottaaksesi asetuksen käyttöön tai Peru jättääksesi sen pois käytöstä.</translation>
    </message>
    <message>
        <source>e.g. %1</source>
        <translation>esim. %1</translation>
    </message>
    <message>
        <source>e.g. llama-3.1, gpt-4o-mini</source>
        <translation>esim. llama-3.1, gpt-4o-mini</translation>
    </message>
</context>
<context>
    <name>CustomLLMDialog</name>
    <message>
        <source>Browse…</source>
        <translation>Selaa…</translation>
    </message>
    <message>
        <source>Custom local LLM</source>
        <translation>Mukautettu paikallinen LLM</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Kuvaus</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Näyttönimi</translation>
    </message>
    <message>
        <source>GGUF models (*.gguf);;All files (*.*)</source>
        <translation>GGUF-mallit (*.gguf);;Kaikki tiedostot (*.*)</translation>
    </message>
    <message>
        <source>MMProj file (.gguf, optional)</source>
        <translation>MMProj-tiedosto (.gguf, valinnainen)</translation>
    </message>
    <message>
        <source>Model file (.gguf)</source>
        <translation>Mallitiedosto (.gguf)</translation>
    </message>
    <message>
        <source>Optional, enables this model for image analysis</source>
        <translation>Valinnainen, ottaa mallin käyttöön kuva-analyysissa</translation>
    </message>
    <message>
        <source>Select .gguf MMProj file</source>
        <translation>Valitse .gguf-MMProj-tiedosto</translation>
    </message>
    <message>
        <source>Select .gguf model</source>
        <translation>Valitse .gguf-malli</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a GGUF model file: it is missing or does not begin with the GGUF header.</source>
        <translation>”%1” ei ole GGUF-mallitiedosto: se puuttuu tai ei ala GGUF-otsakkeella.</translation>
    </message>
</context>
<context>
    <name>DialogUtils</name>
    <message>
        <source>Resize the window</source>
        <translation>Muuta ikkunan kokoa</translation>
    </message>
</context>
<context>
    <name>DryRunPreviewDialog</name>
    <message>
        <source>Dry run preview</source>
        <translation>Koeajon esikatselu</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Mistä</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Mihin</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulje</translation>
    </message>
    <message>
        <source>Moves to</source>
        <translation>Siirtyy kohteeseen</translation>
    </message>
</context>
<context>
    <name>FolderContentsModel</name>
    <message>
        <source>Folder</source>
        <translation>Kansio</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Koko</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tyyppi</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Muutosaika</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Asema</translation>
    </message>
    <message numerus="yes">
        <source>%Ln bytes</source>
        <translation>
            <numerusform>%Ln tavu</numerusform>
            <numerusform>%Ln tavua</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FolderStructureInitializerDialog</name>
    <message>
        <source> (coming later)</source>
        <translation> (tulossa myöhemmin)</translation>
    </message>
    <message>
        <source> (plugin)</source>
        <translation> (laajennus)</translation>
    </message>
    <message>
        <source>Archive index</source>
        <translation>Arkiston hakemisto</translation>
    </message>
    <message>
        <source>Area:</source>
        <translation>Alue:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Selaa...</translation>
    </message>
    <message>
        <source>Check an existing Johnny.Decimal archive for duplicate IDs, malformed numbers, folders outside ranges, and missing area/category structure.</source>
        <translation>Tarkista olemassa oleva Johnny.Decimal-arkisto päällekkäisten tunnisteiden, virheellisten numeroiden, alueiden ulkopuolisten kansioiden ja puuttuvan alue- tai luokkarakenteen varalta.</translation>
    </message>
    <message>
        <source>Choose a destination folder.</source>
        <translation>Valitse kohdekansio.</translation>
    </message>
    <message>
        <source>Choose an available folder structure.</source>
        <translation>Valitse käytettävissä oleva kansiorakenne.</translation>
    </message>
    <message>
        <source>Choose destination folder</source>
        <translation>Valitse kohdekansio</translation>
    </message>
    <message>
        <source>Choose the language for starter folder names. Translation uses the selected LLM and does not change your category language.</source>
        <translation>Valitse aloituskansioiden nimien kieli. Käännös käyttää valittua LLM:ää eikä muuta luokkien kieltä.</translation>
    </message>
    <message>
        <source>Create Johnny.Decimal folder</source>
        <translation>Luo Johnny.Decimal-kansio</translation>
    </message>
    <message>
        <source>Create folder structure</source>
        <translation>Luo kansiorakenne</translation>
    </message>
    <message>
        <source>Create folder</source>
        <translation>Luo kansio</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Luo</translation>
    </message>
    <message>
        <source>Created %1.</source>
        <translation>Luotiin %1.</translation>
    </message>
    <message>
        <source>Destination:</source>
        <translation>Kohde:</translation>
    </message>
    <message>
        <source>Enter a folder name.</source>
        <translation>Anna kansion nimi.</translation>
    </message>
    <message>
        <source>Enter an area name.</source>
        <translation>Anna alueen nimi.</translation>
    </message>
    <message>
        <source>Finishing the current translation request…</source>
        <translation>Viimeistellään nykyistä käännöspyyntöä…</translation>
    </message>
    <message>
        <source>Folder language:</source>
        <translation>Kansioiden kieli:</translation>
    </message>
    <message>
        <source>Folder structure created</source>
        <translation>Kansiorakenne luotu</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Kansio:</translation>
    </message>
    <message>
        <source>Folders to create:</source>
        <translation>Luotavat kansiot:</translation>
    </message>
    <message>
        <source>Johnny.Decimal folder created</source>
        <translation>Johnny.Decimal-kansio luotu</translation>
    </message>
    <message>
        <source>Next folder</source>
        <translation>Seuraava kansio</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>Esikatselu:</translation>
    </message>
    <message>
        <source>Proposals</source>
        <translation>Ehdotukset</translation>
    </message>
    <message>
        <source>Ready to create.</source>
        <translation>Valmis luotavaksi.</translation>
    </message>
    <message>
        <source>Refresh index</source>
        <translation>Päivitä hakemisto</translation>
    </message>
    <message>
        <source>Refresh report</source>
        <translation>Päivitä raportti</translation>
    </message>
    <message>
        <source>Retry translation</source>
        <translation>Yritä käännöstä uudelleen</translation>
    </message>
    <message>
        <source>Starter structure</source>
        <translation>Aloitusrakenne</translation>
    </message>
    <message>
        <source>Translating folder names…</source>
        <translation>Käännetään kansioiden nimiä…</translation>
    </message>
    <message>
        <source>Validation report</source>
        <translation>Tarkistusraportti</translation>
    </message>
    <message>
        <source>View a readable map of Johnny.Decimal areas, categories, and item folders in the selected archive.</source>
        <translation>Näytä selkeä kartta valitun arkiston Johnny.Decimal-alueista, -luokista ja kohdekansioista.</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Työ</translation>
    </message>
    <message numerus="yes">
        <source>Created %n folder(s).</source>
        <translation>
            <numerusform>%n kansio luotiin.</numerusform>
            <numerusform>%n kansiota luotiin.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s) already existed.</source>
        <translation>
            <numerusform>%n kansio oli jo olemassa.</numerusform>
            <numerusform>%n kansiota oli jo olemassa.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FolderStructurePluginDialog</name>
    <message>
        <source>Verified package</source>
        <translation>Varmennettu paketti</translation>
    </message>
    <message>
        <source>Verified publisher</source>
        <translation>Varmennettu julkaisija</translation>
    </message>
    <message>
        <source>Tessary catalog</source>
        <translation>Tessary-luettelo</translation>
    </message>
    <message>
        <source>Manage Folder Structure Plugins</source>
        <translation>Hallitse kansiorakennelaajennuksia</translation>
    </message>
    <message>
        <source>Install signed folder-structure packs for templates and smarter sorting guidance. Tessary verifies each pack before enabling it.</source>
        <translation>Asenna allekirjoitettuja kansiorakennepaketteja malleja ja älykkäämpää lajitteluohjausta varten. Tessary varmentaa jokaisen paketin ennen sen käyttöönottoa.</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Käytössä</translation>
    </message>
    <message>
        <source>Plugin</source>
        <translation>Laajennus</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versio</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Julkaisija</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Tarkista päivitykset</translation>
    </message>
    <message>
        <source>Install from File...</source>
        <translation>Asenna tiedostosta...</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Asenna</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Poista asennus</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Saatavilla</translation>
    </message>
    <message>
        <source>Signature verified with trusted key %1.</source>
        <translation>Allekirjoitus varmennettu luotetulla avaimella %1.</translation>
    </message>
    <message>
        <source>Listed in the Tessary plugin catalog.</source>
        <translation>Mukana Tessaryn laajennusluettelossa.</translation>
    </message>
    <message>
        <source>No verified folder-structure plugins are installed or listed. Check for updates or install a signed plugin package from file.</source>
        <translation>Varmennettuja kansiorakennelaajennuksia ei ole asennettu eikä luetteloitu. Tarkista päivitykset tai asenna allekirjoitettu laajennuspaketti tiedostosta.</translation>
    </message>
    <message>
        <source>Unknown folder-structure plugin.</source>
        <translation>Tuntematon kansiorakennelaajennus.</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Poistettu käytöstä</translation>
    </message>
    <message>
        <source>Available to install</source>
        <translation>Asennettavissa</translation>
    </message>
    <message>
        <source>Verified publisher: %1</source>
        <translation>Varmennettu julkaisija: %1</translation>
    </message>
    <message>
        <source>Publisher: %1</source>
        <translation>Julkaisija: %1</translation>
    </message>
    <message>
        <source>This plugin is listed by the server catalog, but the downloadable package is not available from the catalog yet.</source>
        <translation>Tämä laajennus on palvelimen luettelossa, mutta ladattava paketti ei ole vielä saatavilla luettelosta.</translation>
    </message>
    <message>
        <source>%1 %2
%3
Status: %4%5

%6</source>
        <translation>%1 %2
%3
Tila: %4%5

%6</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Päivitä</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>Päivitysten tarkistus epäonnistui</translation>
    </message>
    <message>
        <source>Failed to check for folder-structure plugin updates.</source>
        <translation>Kansiorakennelaajennusten päivitysten tarkistus epäonnistui.</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Päivitys epäonnistui</translation>
    </message>
    <message>
        <source>Failed to update folder-structure plugin state.</source>
        <translation>Kansiorakennelaajennuksen tilan päivitys epäonnistui.</translation>
    </message>
    <message>
        <source>Install Folder Structure Plugin</source>
        <translation>Asenna kansiorakennelaajennus</translation>
    </message>
    <message>
        <source>Tessary plugins (*.tsryplugin *.zip);;All files (*)</source>
        <translation>Tessary-laajennukset (*.tsryplugin *.zip);;Kaikki tiedostot (*)</translation>
    </message>
    <message>
        <source>Install failed</source>
        <translation>Asennus epäonnistui</translation>
    </message>
    <message>
        <source>Failed to install folder-structure plugin.</source>
        <translation>Kansiorakennelaajennuksen asennus epäonnistui.</translation>
    </message>
    <message>
        <source>Uninstall failed</source>
        <translation>Asennuksen poisto epäonnistui</translation>
    </message>
    <message>
        <source>Failed to uninstall folder-structure plugin.</source>
        <translation>Kansiorakennelaajennuksen asennuksen poisto epäonnistui.</translation>
    </message>
    <message>
        <source>%1 (update %2 available)</source>
        <translation>%1 (päivitys %2 saatavilla)</translation>
    </message>
    <message>
        <source>%1; update to %2 available</source>
        <translation>%1; päivitys versioon %2 saatavilla</translation>
    </message>
    <message>
        <source>Catalog at %1</source>
        <translation>Luettelo palvelimella %1</translation>
    </message>
    <message>
        <source>Listed in the plugin catalog at %1.</source>
        <translation>Luetteloitu laajennusluettelossa palvelimella %1.</translation>
    </message>
</context>
<context>
    <name>FolderStructurePluginInstallFlow</name>
    <message>
        <source>Failed to install folder-structure plugin.</source>
        <translation>Kansiorakennelaajennuksen asennus epäonnistui.</translation>
    </message>
    <message>
        <source>Install failed</source>
        <translation>Asennus epäonnistui</translation>
    </message>
</context>
<context>
    <name>FolderStructureTemplates</name>
    <message>
        <source>Media type folders</source>
        <translation>Mediatyyppien kansiot</translation>
    </message>
    <message>
        <source>General-purpose folders for Downloads, grouped by file type and common use.</source>
        <translation>Yleiskäyttöiset kansiot Lataukset-kansiolle tiedostotyypin ja tavallisen käytön mukaan ryhmiteltyinä.</translation>
    </message>
    <message>
        <source>Johnny.Decimal starter</source>
        <translation>Johnny.Decimal-aloitus</translation>
    </message>
    <message>
        <source>Numbered areas and categories for a Johnny.Decimal-like archive.</source>
        <translation>Numeroidut alueet ja luokat Johnny.Decimalin kaltaista arkistoa varten.</translation>
    </message>
    <message>
        <source>PARA</source>
        <translation>PARA</translation>
    </message>
    <message>
        <source>Projects, Areas, Resources, and Archives for personal knowledge work.</source>
        <translation>Projektit, alueet, resurssit ja arkistot henkilökohtaiseen tietotyöhön.</translation>
    </message>
    <message>
        <source>GTD workflow</source>
        <translation>GTD-työnkulku</translation>
    </message>
    <message>
        <source>Getting Things Done style folders for inboxes, actions, projects, and reference.</source>
        <translation>Getting Things Done -tyyliset kansiot saapuneille, toimenpiteille, projekteille ja viitteille.</translation>
    </message>
    <message>
        <source>Chronological folders</source>
        <translation>Aikajärjestetyt kansiot</translation>
    </message>
    <message>
        <source>Date-based folders. Planned for a later version.</source>
        <translation>Päivämäärään perustuvat kansiot. Suunniteltu myöhempään versioon.</translation>
    </message>
    <message>
        <source>Client, project, deliverable</source>
        <translation>Asiakas, projekti, tuotos</translation>
    </message>
    <message>
        <source>Client and project workspaces. Planned for a later version.</source>
        <translation>Asiakas- ja projektityötilat. Suunniteltu myöhempään versioon.</translation>
    </message>
    <message>
        <source>Department folders</source>
        <translation>Osastokansiot</translation>
    </message>
    <message>
        <source>Business-oriented folders grouped by department or function.</source>
        <translation>Liiketoimintaan suunnatut kansiot osastoittain tai toiminnoittain ryhmiteltyinä.</translation>
    </message>
    <message>
        <source>Status lifecycle</source>
        <translation>Tilan elinkaari</translation>
    </message>
    <message>
        <source>Workflow folders grouped by review, progress, approval, and archive status.</source>
        <translation>Työnkulun kansiot tarkistuksen, edistymisen, hyväksynnän ja arkistoinnin tilan mukaan ryhmiteltyinä.</translation>
    </message>
    <message>
        <source>Knowledge base</source>
        <translation>Tietopankki</translation>
    </message>
    <message>
        <source>Zettelkasten-adjacent folders for notes, references, topics, and maps of content.</source>
        <translation>Zettelkastenin kaltaiset kansiot muistiinpanoille, viitteille, aiheille ja sisältökartoille.</translation>
    </message>
    <message>
        <source>Numbered prefix folders</source>
        <translation>Numeroetuliitteiset kansiot</translation>
    </message>
    <message>
        <source>Simple numeric prefixes for predictable ordering in any file manager.</source>
        <translation>Yksinkertaiset numeroetuliitteet ennustettavaa järjestystä varten missä tahansa tiedostonhallinnassa.</translation>
    </message>
</context>
<context>
    <name>FolderStructureUiText</name>
    <message>
        <source>Create numbered folders, browse the archive index, and check your folder structure. Compatible with Johnny.Decimal.</source>
        <translation>Luo numeroituja kansioita, selaa arkiston hakemistoa ja tarkista kansiorakenteesi. Yhteensopiva Johnny.Decimalin kanssa.</translation>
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
        <translation>Kohteen kansiorakennetta ei voitu tarkistaa:
%1

%2</translation>
    </message>
    <message>
        <source>The destination contains folders deeper than %1 levels:
%2

Select a more specific destination folder or reorganize this branch.</source>
        <translation>Kohteessa on kansioita, jotka ovat syvemmällä kuin %1 tasoa:
%2

Valitse tarkempi kohdekansio tai järjestä tämä haara uudelleen.</translation>
    </message>
</context>
<context>
    <name>FolderViewModel</name>
    <message>
        <source>plain text document</source>
        <translation>perustekstiasiakirja</translation>
    </message>
    <message>
        <source>PDF document</source>
        <translation>PDF-asiakirja</translation>
    </message>
    <message>
        <source>PNG image</source>
        <translation>PNG-kuva</translation>
    </message>
    <message>
        <source>JPEG image</source>
        <translation>JPEG-kuva</translation>
    </message>
    <message>
        <source>GIF image</source>
        <translation>GIF-kuva</translation>
    </message>
    <message>
        <source>WebP image</source>
        <translation>WebP-kuva</translation>
    </message>
    <message>
        <source>SVG image</source>
        <translation>SVG-kuva</translation>
    </message>
    <message>
        <source>TIFF image</source>
        <translation>TIFF-kuva</translation>
    </message>
    <message>
        <source>HEIF image</source>
        <translation>HEIF-kuva</translation>
    </message>
    <message>
        <source>Zip archive</source>
        <translation>Zip-arkisto</translation>
    </message>
    <message>
        <source>Tar archive</source>
        <translation>Tar-arkisto</translation>
    </message>
    <message>
        <source>Gzip archive</source>
        <translation>Gzip-arkisto</translation>
    </message>
    <message>
        <source>7-zip archive</source>
        <translation>7-zip-arkisto</translation>
    </message>
    <message>
        <source>Word 2007 document</source>
        <translation>Word 2007 -asiakirja</translation>
    </message>
    <message>
        <source>Excel 2007 spreadsheet</source>
        <translation>Excel 2007 -taulukko</translation>
    </message>
    <message>
        <source>PowerPoint 2007 presentation</source>
        <translation>PowerPoint 2007 -esitys</translation>
    </message>
    <message>
        <source>Word document</source>
        <translation>Word-asiakirja</translation>
    </message>
    <message>
        <source>Excel spreadsheet</source>
        <translation>Excel-taulukko</translation>
    </message>
    <message>
        <source>ODT document</source>
        <translation>ODT-asiakirja</translation>
    </message>
    <message>
        <source>ODS spreadsheet</source>
        <translation>ODS-taulukko</translation>
    </message>
    <message>
        <source>HTML document</source>
        <translation>HTML-asiakirja</translation>
    </message>
    <message>
        <source>CSV document</source>
        <translation>CSV-asiakirja</translation>
    </message>
    <message>
        <source>JSON document</source>
        <translation>JSON-asiakirja</translation>
    </message>
    <message>
        <source>Markdown document</source>
        <translation>Markdown-asiakirja</translation>
    </message>
    <message>
        <source>XML document</source>
        <translation>XML-asiakirja</translation>
    </message>
    <message>
        <source>Python 3 script</source>
        <translation>Python 3 -komentotiedosto</translation>
    </message>
    <message>
        <source>shell script</source>
        <translation>komentotulkin komentotiedosto</translation>
    </message>
    <message>
        <source>MP3 audio</source>
        <translation>MP3-ääni</translation>
    </message>
    <message>
        <source>FLAC audio</source>
        <translation>FLAC-ääni</translation>
    </message>
    <message>
        <source>WAV audio</source>
        <translation>WAV-ääni</translation>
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
        <translation>tuntematon</translation>
    </message>
    <message>
        <source>empty document</source>
        <translation>tyhjä asiakirja</translation>
    </message>
</context>
<context>
    <name>JohnnyDecimalIndexWidget</name>
    <message>
        <source>Export Markdown index</source>
        <translation>Vie Markdown-hakemisto</translation>
    </message>
    <message>
        <source>Markdown files (*.md)</source>
        <translation>Markdown-tiedostot (*.md)</translation>
    </message>
    <message>
        <source>Search ID or name</source>
        <translation>Hae tunnisteella tai nimellä</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Avaa kansio</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>Tunniste</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Kansio</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Tila</translation>
    </message>
    <message>
        <source>Unrecognized folder</source>
        <translation>Tunnistamaton kansio</translation>
    </message>
    <message>
        <source>Areas: %1 | Categories: %2 | Items: %3</source>
        <translation>Alueet: %1 | Luokat: %2 | Kohteet: %3</translation>
    </message>
    <message>
        <source>Scan limit reached; the index may be incomplete.</source>
        <translation>Läpikäyntiraja saavutettu; hakemisto voi olla puutteellinen.</translation>
    </message>
    <message>
        <source>No matching folders.</source>
        <translation>Ei vastaavia kansioita.</translation>
    </message>
    <message>
        <source>Choose an existing archive folder.</source>
        <translation>Valitse olemassa oleva arkistokansio.</translation>
    </message>
    <message>
        <source>Folder is unavailable or outside the archive. Refresh the index.</source>
        <translation>Kansio ei ole käytettävissä tai on arkiston ulkopuolella. Päivitä hakemisto.</translation>
    </message>
    <message>
        <source>Could not open the selected folder.</source>
        <translation>Valittua kansiota ei voitu avata.</translation>
    </message>
    <message>
        <source>Index exported.</source>
        <translation>Hakemisto viety.</translation>
    </message>
    <message>
        <source>Could not save the index: %1</source>
        <translation>Hakemistoa ei voitu tallentaa: %1</translation>
    </message>
    <message>
        <source>Missing item ID</source>
        <translation>Kohteen tunniste puuttuu</translation>
    </message>
    <message>
        <source>Malformed item ID</source>
        <translation>Virheellinen kohteen tunniste</translation>
    </message>
    <message>
        <source>Item in wrong category</source>
        <translation>Kohde väärässä luokassa</translation>
    </message>
    <message>
        <source>Duplicate item ID</source>
        <translation>Kohteen tunniste on kahdesti</translation>
    </message>
</context>
<context>
    <name>JohnnyDecimalValidator</name>
    <message>
        <source>Item folders checked: %1</source>
        <translation>Tarkistettuja kohdekansioita: %1</translation>
    </message>
    <message>
        <source>Use a folder name such as 21.03 Project name.</source>
        <translation>Käytä kansion nimeä muodossa 21.03 Projektin nimi.</translation>
    </message>
    <message>
        <source>Missing item ID</source>
        <translation>Kohteen tunniste puuttuu</translation>
    </message>
    <message>
        <source>This direct child of a category has no item ID.</source>
        <translation>Tällä luokan suoralla alikansiolla ei ole kohteen tunnistetta.</translation>
    </message>
    <message>
        <source>Malformed item ID</source>
        <translation>Virheellinen kohteen tunniste</translation>
    </message>
    <message>
        <source>Expected two digits, a dot, two digits, a space, and a title.</source>
        <translation>Odotettiin kahta numeroa, pistettä, kahta numeroa, välilyöntiä ja otsikkoa.</translation>
    </message>
    <message>
        <source>Item in wrong category</source>
        <translation>Kohde väärässä luokassa</translation>
    </message>
    <message>
        <source>The item ID prefix differs from its parent category.</source>
        <translation>Kohteen tunnisteen etuliite poikkeaa sen yläluokasta.</translation>
    </message>
    <message>
        <source>Move the item to its matching category or correct its ID.</source>
        <translation>Siirrä kohde sitä vastaavaan luokkaan tai korjaa sen tunniste.</translation>
    </message>
    <message>
        <source>Duplicate item ID</source>
        <translation>Kohteen tunniste on kahdesti</translation>
    </message>
    <message>
        <source>This item ID appears in more than one folder in this archive.</source>
        <translation>Tämä kohteen tunniste esiintyy tässä arkistossa useammassa kuin yhdessä kansiossa.</translation>
    </message>
    <message>
        <source>Assign a unique ID to each item folder.</source>
        <translation>Anna jokaiselle kohdekansiolle yksilöllinen tunniste.</translation>
    </message>
</context>
<context>
    <name>LLMSelectionDialog</name>
    <message>
        <source>Recommended</source>
        <translation>Suositeltu</translation>
    </message>
    <message>
        <source>Download required.</source>
        <translation>Lataus tarvitaan.</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>Ladataan…</translation>
    </message>
    <message>
        <source>Download cancelled.</source>
        <translation>Lataus peruttu.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Lataa</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Poista</translation>
    </message>
    <message>
        <source>See details</source>
        <translation>Näytä tiedot</translation>
    </message>
    <message>
        <source>Hide details</source>
        <translation>Piilota tiedot</translation>
    </message>
    <message>
        <source>Unsupported LLM selection.</source>
        <translation>Tätä LLM-valintaa ei tueta.</translation>
    </message>
    <message>
        <source>Missing download URL environment variable (%1).</source>
        <translation>Latausosoitteen ympäristömuuttuja puuttuu (%1).</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Malli</translation>
    </message>
    <message>
        <source>File type</source>
        <translation>Tiedostotyyppi</translation>
    </message>
    <message>
        <source>GGUF text model</source>
        <translation>GGUF-tekstimalli</translation>
    </message>
    <message>
        <source>Runtime</source>
        <translation>Ajoympäristö</translation>
    </message>
    <message>
        <source>Model ID</source>
        <translation>Mallin tunniste</translation>
    </message>
    <message>
        <source>Remote URL: unknown</source>
        <translation>Etäosoite: tuntematon</translation>
    </message>
    <message>
        <source>Local path: unavailable</source>
        <translation>Paikallinen polku: ei saatavilla</translation>
    </message>
    <message>
        <source>File size: unknown</source>
        <translation>Tiedoston koko: tuntematon</translation>
    </message>
    <message>
        <source>Remote URL</source>
        <translation>Etäosoite</translation>
    </message>
    <message>
        <source>Local path</source>
        <translation>Paikallinen polku</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Tiedoston koko</translation>
    </message>
    <message>
        <source>Resume download</source>
        <translation>Jatka latausta</translation>
    </message>
    <message>
        <source>Partial download detected. You can resume.</source>
        <translation>Keskeneräinen lataus havaittu. Voit jatkaa sitä.</translation>
    </message>
    <message>
        <source>Downloaded file is invalid or incomplete. Delete it and download again.</source>
        <translation>Ladattu tiedosto on virheellinen tai puutteellinen. Poista se ja lataa uudelleen.</translation>
    </message>
    <message>
        <source>Model ready.</source>
        <translation>Malli valmis.</translation>
    </message>
    <message>
        <source>Download complete.</source>
        <translation>Lataus valmis.</translation>
    </message>
    <message>
        <source>Download error: %1</source>
        <translation>Latausvirhe: %1</translation>
    </message>
    <message>
        <source>Delete downloaded model?</source>
        <translation>Poistetaanko ladattu malli?</translation>
    </message>
    <message>
        <source>Delete the downloaded model %1?</source>
        <translation>Poistetaanko ladattu malli %1?</translation>
    </message>
    <message>
        <source>Failed to delete downloaded model.</source>
        <translation>Ladatun mallin poisto epäonnistui.</translation>
    </message>
    <message>
        <source>Deleted downloaded model.</source>
        <translation>Ladattu malli poistettu.</translation>
    </message>
    <message>
        <source>No downloaded model found to delete.</source>
        <translation>Poistettavaa ladattua mallia ei löytynyt.</translation>
    </message>
    <message>
        <source>GGUF vision projector</source>
        <translation>GGUF-kuvaprojektori</translation>
    </message>
    <message>
        <source>Missing download URL environment variable.</source>
        <translation>Latausosoitteen ympäristömuuttuja puuttuu.</translation>
    </message>
    <message>
        <source>This file is also the chosen text model; it will no longer be available.</source>
        <translation>Tämä tiedosto on myös valittu tekstimalli; se ei ole enää käytettävissä.</translation>
    </message>
    <message>
        <source>API connections</source>
        <translation>API-yhteydet</translation>
    </message>
    <message>
        <source>Add…</source>
        <translation>Lisää…</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Selaa…</translation>
    </message>
    <message>
        <source>ChatGPT (OpenAI API key)</source>
        <translation>ChatGPT (OpenAI API -avain)</translation>
    </message>
    <message>
        <source>ChatGPT will use your API key and model.</source>
        <translation>ChatGPT käyttää API-avaintasi ja malliasi.</translation>
    </message>
    <message>
        <source>Choose LLM Mode</source>
        <translation>Valitse LLM-tila</translation>
    </message>
    <message>
        <source>Choose a downloaded visual model or a vision-capable API connection. Enable vision support when adding or editing a custom API connection.</source>
        <translation>Valitse ladattu kuvamalli tai kuvia ymmärtävä API-yhteys. Ota kuvatuki käyttöön, kun lisäät tai muokkaat mukautettua API-yhteyttä.</translation>
    </message>
    <message>
        <source>Choose or add a custom API endpoint.</source>
        <translation>Valitse tai lisää mukautettu API-päätepiste.</translation>
    </message>
    <message>
        <source>Choose or add a custom model.</source>
        <translation>Valitse tai lisää mukautettu malli.</translation>
    </message>
    <message>
        <source>Choose where downloaded local LLM files are stored. Leave empty to use the platform default.</source>
        <translation>Valitse, mihin ladatut paikalliset LLM-tiedostot tallennetaan. Jätä tyhjäksi käyttääksesi alustan oletusta.</translation>
    </message>
    <message>
        <source>Connection: %1</source>
        <translation>Yhteys: %1</translation>
    </message>
    <message>
        <source>Custom API selected.</source>
        <translation>Mukautettu API valittu.</translation>
    </message>
    <message>
        <source>Custom OpenAI-compatible API (advanced)</source>
        <translation>Mukautettu OpenAI-yhteensopiva API (edistynyt)</translation>
    </message>
    <message>
        <source>Custom local LLM (gguf)</source>
        <translation>Mukautettu paikallinen LLM (gguf)</translation>
    </message>
    <message>
        <source>Custom model selected.</source>
        <translation>Mukautettu malli valittu.</translation>
    </message>
    <message>
        <source>Custom: %1</source>
        <translation>Mukautettu: %1</translation>
    </message>
    <message>
        <source>Default: %1</source>
        <translation>Oletus: %1</translation>
    </message>
    <message>
        <source>Delete custom API</source>
        <translation>Poista mukautettu API</translation>
    </message>
    <message>
        <source>Delete custom model</source>
        <translation>Poista mukautettu malli</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Lataukset</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Muokkaa…</translation>
    </message>
    <message>
        <source>Enter your Gemini API key and model to continue.</source>
        <translation>Anna Gemini-API-avaimesi ja malli jatkaaksesi.</translation>
    </message>
    <message>
        <source>Enter your OpenAI API key and model to continue.</source>
        <translation>Anna OpenAI-API-avaimesi ja malli jatkaaksesi.</translation>
    </message>
    <message>
        <source>Gemini (Google AI Studio API key)</source>
        <translation>Gemini (Google AI Studio -API-avain)</translation>
    </message>
    <message>
        <source>Gemini API key</source>
        <translation>Gemini-API-avain</translation>
    </message>
    <message>
        <source>Gemini will use your API key and model.</source>
        <translation>Gemini käyttää API-avaintasi ja malliasi.</translation>
    </message>
    <message>
        <source>Get a Gemini API key</source>
        <translation>Hanki Gemini-API-avain</translation>
    </message>
    <message>
        <source>Get an OpenAI API key</source>
        <translation>Hanki OpenAI-API-avain</translation>
    </message>
    <message>
        <source>Image analysis models</source>
        <translation>Kuva-analyysin mallit</translation>
    </message>
    <message>
        <source>Legacy model kept for existing downloads.</source>
        <translation>Vanha malli, säilytetty olemassa olevia latauksia varten.</translation>
    </message>
    <message>
        <source>Local LLMs</source>
        <translation>Paikalliset LLM:t</translation>
    </message>
    <message>
        <source>Local backends are not installed.</source>
        <translation>Paikallisia taustaosia ei ole asennettu.</translation>
    </message>
    <message>
        <source>Model storage</source>
        <translation>Mallien tallennuspaikka</translation>
    </message>
    <message>
        <source>OpenAI API key</source>
        <translation>OpenAI-API-avain</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Palveluntarjoaja</translation>
    </message>
    <message>
        <source>Remove &apos;%1&apos; from your custom API list? This does not affect the server.</source>
        <translation>Poistetaanko &apos;%1&apos; mukautettujen API-yhteyksien luettelosta? Tämä ei vaikuta palvelimeen.</translation>
    </message>
    <message>
        <source>Remove &apos;%1&apos; from your custom LLMs? This does not delete the file on disk.</source>
        <translation>Poistetaanko &apos;%1&apos; mukautetuista LLM:istä? Tämä ei poista tiedostoa levyltä.</translation>
    </message>
    <message>
        <source>Select LLM Mode</source>
        <translation>Valitse LLM-tila</translation>
    </message>
    <message>
        <source>Select model storage folder</source>
        <translation>Valitse mallien tallennuskansio</translation>
    </message>
    <message>
        <source>Set up local backends...</source>
        <translation>Määritä paikalliset taustaosat...</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Näytä</translation>
    </message>
    <message>
        <source>Use Google&apos;s Gemini models with your AI Studio API key (internet required).</source>
        <translation>Käytä Googlen Gemini-malleja AI Studio -API-avaimellasi (vaatii internetyhteyden).</translation>
    </message>
    <message>
        <source>Use OpenAI-compatible endpoints such as LM Studio or Ollama (local or remote).</source>
        <translation>Käytä OpenAI-yhteensopivia päätepisteitä, kuten LM Studiota tai Ollamaa (paikallisesti tai etänä).</translation>
    </message>
    <message>
        <source>Use a local GGUF model from your computer.</source>
        <translation>Käytä tietokoneellasi olevaa paikallista GGUF-mallia.</translation>
    </message>
    <message>
        <source>Use default</source>
        <translation>Käytä oletusta</translation>
    </message>
    <message>
        <source>Use your own OpenAI API key to access ChatGPT models (internet required).</source>
        <translation>Käytä omaa OpenAI-API-avaintasi ChatGPT-mallien käyttöön (vaatii internetyhteyden).</translation>
    </message>
    <message>
        <source>Visual model</source>
        <translation>Kuvamalli</translation>
    </message>
    <message>
        <source>Your key is stored locally in the config file for this device.</source>
        <translation>Avaimesi tallennetaan paikallisesti tämän laitteen asetustiedostoon.</translation>
    </message>
    <message>
        <source>e.g. gemini-2.5-flash-lite, gemini-2.5-flash, gemini-2.5-pro</source>
        <translation>esim. gemini-2.5-flash-lite, gemini-2.5-flash, gemini-2.5-pro</translation>
    </message>
    <message>
        <source>e.g. gpt-4o-mini, gpt-4.1, o3-mini</source>
        <translation>esim. gpt-4o-mini, gpt-4.1, o3-mini</translation>
    </message>
    <message>
        <source>Waiting for the server: nothing received for %1 s.</source>
        <translation>Odotetaan palvelinta: mitään ei ole saatu %1 s:iin.</translation>
    </message>
    <message>
        <source>Alternative 7B local model with strong instruction following. Best with GPU acceleration.</source>
        <translation>Vaihtoehtoinen paikallinen 7B-malli, joka noudattaa ohjeita hyvin. Paras GPU-kiihdytyksellä.</translation>
    </message>
    <message>
        <source>Balanced local model for categorization with lower hardware requirements than 7B models.
Supports many languages for categorization.</source>
        <translation>Tasapainoinen paikallinen malli luokitteluun, pienemmät laitteistovaatimukset kuin 7B-malleilla.
Tukee monia kieliä luokittelussa.</translation>
    </message>
    <message>
        <source>High precision local model for categorization. Best suited for sorting into existing folder structures.
Supports many languages for categorization.</source>
        <translation>Erittäin tarkka paikallinen malli luokitteluun. Sopii parhaiten lajitteluun olemassa oleviin kansiorakenteisiin.
Tukee monia kieliä luokittelussa.</translation>
    </message>
    <message>
        <source>Larger local model. Slower on CPU, but performs much better with GPU acceleration.</source>
        <translation>Suurempi paikallinen malli. Hitaampi suorittimella, mutta toimii paljon paremmin GPU-kiihdytyksellä.</translation>
    </message>
    <message>
        <source>Supports: %1.</source>
        <translation>Tuki: %1.</translation>
    </message>
    <message>
        <source>Download error: the download server %1 did not answer in time. Check the network connection and try again.</source>
        <translation>Latausvirhe: latauspalvelin %1 ei vastannut ajoissa. Tarkista verkkoyhteys ja yritä uudelleen.</translation>
    </message>
    <message>
        <source>Download error: the download server %1 answered with an error (HTTP %2). Try again later.</source>
        <translation>Latausvirhe: latauspalvelin %1 vastasi virheellä (HTTP %2). Yritä myöhemmin uudelleen.</translation>
    </message>
    <message>
        <source>Download error: no space is left in %1. Free some space there and try again.</source>
        <translation>Latausvirhe: kohteessa %1 ei ole enää tilaa. Vapauta sieltä tilaa ja yritä uudelleen.</translation>
    </message>
    <message>
        <source>Download error: the download server %1 announced %2 for this file but sent %3, so its size is wrong. Try again later or use another download source.</source>
        <translation>Latausvirhe: latauspalvelin %1 ilmoitti tämän tiedoston kooksi %2 mutta lähetti %3, joten sen koko on väärä. Yritä myöhemmin uudelleen tai käytä toista latauslähdettä.</translation>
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
        <translation>Valitse kansio</translation>
    </message>
    <message>
        <source>Select Destination Directory</source>
        <translation>Valitse kohdekansio</translation>
    </message>
    <message>
        <source>Cancelling analysis…</source>
        <translation>Perutaan analyysia…</translation>
    </message>
    <message>
        <source>Analyzing…</source>
        <translation>Analysoidaan…</translation>
    </message>
    <message>
        <source>Stop analyzing</source>
        <translation>Lopeta analysointi</translation>
    </message>
    <message>
        <source>Analyze folder</source>
        <translation>Analysoi kansio</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Valmis</translation>
    </message>
    <message>
        <source>Loaded folder %1</source>
        <translation>Ladattu kansio %1</translation>
    </message>
    <message>
        <source>Download required</source>
        <translation>Lataus tarvitaan</translation>
    </message>
    <message>
        <source>Image analysis requires visual LLM files. Download them now?</source>
        <translation>Kuva-analyysi tarvitsee kuvien LLM-tiedostot. Ladataanko ne nyt?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Switch local AI to CPU?</source>
        <translation>Siirretäänkö paikallinen tekoäly suorittimelle?</translation>
    </message>
    <message>
        <source>The local model encountered a GPU error or ran out of memory.</source>
        <translation>Paikallinen malli kohtasi GPU-virheen tai sen muisti loppui.</translation>
    </message>
    <message>
        <source>Retry on CPU instead? Cancel will stop this analysis.</source>
        <translation>Yritetäänkö sen sijaan uudelleen suorittimella? Peru lopettaa tämän analyysin.</translation>
    </message>
    <message>
        <source>[WARN] GPU fallback to CPU declined. Cancelling analysis.</source>
        <translation>[WARN] Siirtyminen GPU:lta suorittimelle hylätty. Analyysi perutaan.</translation>
    </message>
    <message>
        <source>Switch image analysis to CPU?</source>
        <translation>Siirretäänkö kuva-analyysi suorittimelle?</translation>
    </message>
    <message>
        <source>Image analysis failed to start with the GPU backend.</source>
        <translation>Kuva-analyysin käynnistys GPU-taustaosalla epäonnistui.</translation>
    </message>
    <message>
        <source>Continue without visual analysis?</source>
        <translation>Jatketaanko ilman kuva-analyysia?</translation>
    </message>
    <message>
        <source>Image analysis is unavailable.</source>
        <translation>Kuva-analyysi ei ole käytettävissä.</translation>
    </message>
    <message>
        <source>Continue this analysis using filenames only? Cancel will stop this analysis.</source>
        <translation>Jatketaanko tätä analyysia pelkkien tiedostonimien avulla? Peru lopettaa tämän analyysin.</translation>
    </message>
    <message>
        <source>[WARN] Continue without visual analysis declined. Cancelling analysis.</source>
        <translation>[WARN] Jatkaminen ilman kuva-analyysia hylätty. Analyysi perutaan.</translation>
    </message>
    <message>
        <source>[WARN] Available GPU memory is too low for GPU acceleration. Continuing on CPU (slower).</source>
        <translation>[WARN] Vapaata GPU-muistia on liian vähän GPU-kiihdytykseen. Jatketaan suorittimella (hitaampi).</translation>
    </message>
    <message>
        <source>[WARN] GPU acceleration failed to initialize. Continuing on CPU (slower).</source>
        <translation>[WARN] GPU-kiihdytyksen alustus epäonnistui. Jatketaan suorittimella (hitaampi).</translation>
    </message>
    <message>
        <source>Analysis cancelled</source>
        <translation>Analyysi peruttu</translation>
    </message>
    <message>
        <source>Destination selected: %1</source>
        <translation>Kohde valittu: %1</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Kansio</translation>
    </message>
    <message>
        <source>Failed to reset cached categorization for this folder.</source>
        <translation>Tämän kansion tallennetun luokittelun nollaus epäonnistui.</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Tiedosto</translation>
    </message>
    <message>
        <source>Folder structure created: %1 new, %2 already existed.</source>
        <translation>Kansiorakenne luotu. Uusia kansioita: %1, jo olemassa olleita: %2.</translation>
    </message>
    <message>
        <source>Keep existing</source>
        <translation>Säilytä nykyinen</translation>
    </message>
    <message>
        <source>More consistent</source>
        <translation>Yhtenäisempi</translation>
    </message>
    <message>
        <source>More refined</source>
        <translation>Tarkempi</translation>
    </message>
    <message>
        <source>Recategorize folder?</source>
        <translation>Luokitellaanko kansio uudelleen?</translation>
    </message>
    <message>
        <source>Recategorize</source>
        <translation>Luokittele uudelleen</translation>
    </message>
    <message>
        <source>This folder was categorized using the %1 mode. Do you want to recategorize it now using the %2 mode?</source>
        <translation>Tämä kansio luokiteltiin tilassa %1. Haluatko luokitella sen nyt uudelleen tilassa %2?</translation>
    </message>
    <message>
        <source>[ARCHIVE] Already categorized highlights:</source>
        <translation>[ARCHIVE] Jo luokitellut kohteet:</translation>
    </message>
    <message>
        <source>[DONE] No files to categorize.</source>
        <translation>[DONE] Ei luokiteltavia tiedostoja.</translation>
    </message>
    <message>
        <source>[QUEUE] Items waiting for categorization:</source>
        <translation>[QUEUE] Luokittelua odottavat kohteet:</translation>
    </message>
    <message>
        <source>[WARN] %1 will be re-categorized: %2</source>
        <translation>[WARN] %1 luokitellaan uudelleen: %2</translation>
    </message>
    <message>
        <source>Test mode</source>
        <translation>Testitila</translation>
    </message>
    <message>
        <source>An analysis is already running. Stop it before starting a test preset.</source>
        <translation>Analyysi on jo käynnissä. Pysäytä se ennen testiasetelman käynnistämistä.</translation>
    </message>
    <message>
        <source>Run large whitelist LLM test?</source>
        <translation>Ajetaanko suuren sallittulistan LLM-testi?</translation>
    </message>
    <message>
        <source>This will configure a temporary large whitelist, create sample files, and run the normal analysis flow with the currently selected real LLM.</source>
        <translation>Tämä määrittää väliaikaisen suuren sallittulistan, luo näytetiedostoja ja ajaa tavallisen analyysin nykyisellä valitulla todellisella LLM:llä.</translation>
    </message>
    <message>
        <source>Previous cached results for this sample folder will be cleared so the LLM is called again.

The sample folder is:
%1

Expected broad categories:
%2</source>
        <translation>Tämän näytekansion aiemmat välimuistin tulokset tyhjennetään, jotta LLM:ää kutsutaan uudelleen.

Näytekansio on:
%1

Odotetut laajat luokat:
%2</translation>
    </message>
    <message>
        <source>Run test</source>
        <translation>Aja testi</translation>
    </message>
    <message>
        <source>Could not clear previous cached results for the large whitelist test preset.</source>
        <translation>Suuren sallittulistan testiasetelman aiempia välimuistin tuloksia ei voitu tyhjentää.</translation>
    </message>
    <message>
        <source>Running large whitelist LLM test…</source>
        <translation>Ajetaan suuren sallittulistan LLM-testiä…</translation>
    </message>
    <message>
        <source>Current whitelists will be re-imported afterwards so selected whitelists still work.</source>
        <translation>Nykyiset sallittulistat tuodaan sen jälkeen uudelleen, jotta valitut sallittulistat toimivat edelleen.</translation>
    </message>
    <message>
        <source>Failed to clear the categorization cache.</source>
        <translation>Luokittelun välimuistin tyhjennys epäonnistui.</translation>
    </message>
    <message>
        <source>Failed to reset learned behavior: %1</source>
        <translation>Opitun toiminnan nollaus epäonnistui: %1</translation>
    </message>
    <message>
        <source>Learned behavior reset. Current whitelists remain configured.</source>
        <translation>Opittu toiminta nollattu. Nykyiset sallittulistat ovat edelleen määritettyinä.</translation>
    </message>
    <message>
        <source>Reset learned behavior?</source>
        <translation>Nollataanko opittu toiminta?</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Nollaa</translation>
    </message>
    <message>
        <source>This removes category examples learned from your approved reviews. It does not clear ordinary caches or touch your files.</source>
        <translation>Tämä poistaa hyväksymistäsi tarkistuksista opitut luokkaesimerkit. Se ei tyhjennä tavallisia välimuisteja eikä koske tiedostoihisi.</translation>
    </message>
    <message>
        <source>This will attempt to move files back to their original locations based on the last run.

Plan file: %1</source>
        <translation>Tämä yrittää siirtää tiedostot takaisin alkuperäisille paikoilleen viimeisimmän ajon perusteella.

Suunnitelmatiedosto: %1</translation>
    </message>
    <message>
        <source>Undo complete</source>
        <translation>Kumoaminen valmis</translation>
    </message>
    <message>
        <source>Undo last run</source>
        <translation>Kumoa viimeisin ajo</translation>
    </message>
    <message>
        <source>Checking destination folder depth...</source>
        <translation>Tarkistetaan kohdekansion syvyyttä...</translation>
    </message>
    <message>
        <source>Install or Repair Windows Explorer Extension...</source>
        <translation>Asenna tai korjaa Windowsin Resurssienhallinnan laajennus...</translation>
    </message>
    <message>
        <source>Install Windows Explorer Extension...</source>
        <translation>Asenna Windowsin Resurssienhallinnan laajennus...</translation>
    </message>
    <message>
        <source>Windows Explorer Extension</source>
        <translation>Windowsin Resurssienhallinnan laajennus</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Asetukset...</translation>
    </message>
    <message>
        <source>Activity Window</source>
        <translation>Toimintaikkuna</translation>
    </message>
    <message>
        <source>E&amp;xtensions</source>
        <translation>Li&amp;säosat</translation>
    </message>
    <message>
        <source>Could not open the Windows Explorer Extension download page.</source>
        <translation>Windowsin Resurssienhallinnan laajennuksen lataussivua ei voitu avata.</translation>
    </message>
    <message>
        <source>Could not open the Windows Explorer Extension settings.</source>
        <translation>Windowsin Resurssienhallinnan laajennuksen asetuksia ei voitu avata.</translation>
    </message>
    <message>
        <source>Could not open the Windows Explorer Extension activity window.</source>
        <translation>Windowsin Resurssienhallinnan laajennuksen toimintaikkunaa ei voitu avata.</translation>
    </message>
    <message>
        <source>File Explorer</source>
        <translation>Tiedostonhallinta</translation>
    </message>
    <message>
        <source>Folder selected: %1</source>
        <translation>Kansio valittu: %1</translation>
    </message>
    <message>
        <source>Install Compatibility Support</source>
        <translation>Asenna yhteensopivuustuki</translation>
    </message>
    <message>
        <source>Detected a %1 folder.</source>
        <translation>Havaittiin %1-kansio.</translation>
    </message>
    <message>
        <source>Install the &quot;%1&quot; plugin mode now to enable provider-specific compatibility mode for this folder.</source>
        <translation>Asenna laajennustila &quot;%1&quot; nyt ottaaksesi käyttöön palveluntarjoajakohtaisen yhteensopivuustilan tälle kansiolle.</translation>
    </message>
    <message>
        <source>Detection source: %1</source>
        <translation>Havainnon lähde: %1</translation>
    </message>
    <message>
        <source>Install the %1 plugin mode</source>
        <translation>Asenna laajennustila %1</translation>
    </message>
    <message>
        <source>Compatibility Support Installed</source>
        <translation>Yhteensopivuustuki asennettu</translation>
    </message>
    <message>
        <source>Installed &quot;%1&quot;. The app will now switch to compatibility mode for detected cloud folders.</source>
        <translation>&quot;%1&quot; asennettu. Sovellus siirtyy nyt yhteensopivuustilaan havaituissa pilvikansioissa.</translation>
    </message>
    <message>
        <source>Install failed</source>
        <translation>Asennus epäonnistui</translation>
    </message>
    <message>
        <source>Failed to install compatibility support.</source>
        <translation>Yhteensopivuustuen asennus epäonnistui.</translation>
    </message>
    <message>
        <source>Native Plugin Support Unavailable</source>
        <translation>Alkuperäinen laajennustuki ei käytettävissä</translation>
    </message>
    <message>
        <source>A %1 folder has been detected, but the &quot;%2&quot; plugin mode is not available on this build. The app will continue in local filesystem mode.</source>
        <translation>Havaittiin %1-kansio, mutta laajennustila &quot;%2&quot; ei ole käytettävissä tässä koontiversiossa. Sovellus jatkaa paikallisen tiedostojärjestelmän tilassa.</translation>
    </message>
    <message>
        <source>A %1 folder has been detected. Sorting on it is not currently supported in native mode via a plugin. The app will continue in local filesystem mode.</source>
        <translation>Havaittiin %1-kansio. Sen lajittelua ei tällä hetkellä tueta alkuperäisessä tilassa laajennuksen kautta. Sovellus jatkaa paikallisen tiedostojärjestelmän tilassa.</translation>
    </message>
    <message>
        <source>Detected a supported cloud folder. The app switched to %1 compatibility mode.</source>
        <translation>Havaittiin tuettu pilvikansio. Sovellus siirtyi yhteensopivuustilaan %1.</translation>
    </message>
    <message>
        <source>Detected a supported cloud folder using %1. The app switched to %2 compatibility mode.</source>
        <translation>Havaittiin tuettu pilvikansio (%1). Sovellus siirtyi yhteensopivuustilaan %2.</translation>
    </message>
    <message>
        <source>Compatibility Mode Active</source>
        <translation>Yhteensopivuustila käytössä</translation>
    </message>
    <message>
        <source>Loaded backend: Custom API</source>
        <translation>Ladattu taustaosa: mukautettu API</translation>
    </message>
    <message>
        <source>Loaded backend: Gemini API</source>
        <translation>Ladattu taustaosa: Gemini API</translation>
    </message>
    <message>
        <source>Loaded backend: OpenAI API</source>
        <translation>Ladattu taustaosa: OpenAI API</translation>
    </message>
    <message>
        <source>Loaded backend: Remote API</source>
        <translation>Ladattu taustaosa: etä-API</translation>
    </message>
    <message>
        <source>Checking local backend...</source>
        <translation>Tarkistetaan paikallista taustaosaa...</translation>
    </message>
    <message>
        <source>Loaded GPU backend: %1 with %2</source>
        <translation>Ladattu GPU-taustaosa: %1, %2</translation>
    </message>
    <message>
        <source>Plugin used: %1</source>
        <translation>Käytetty laajennus: %1</translation>
    </message>
    <message>
        <source>Folder-structure guidance is active for the destination folder.</source>
        <translation>Kansiorakenteen ohjaus on käytössä kohdekansiolle.</translation>
    </message>
    <message>
        <source>destination folder</source>
        <translation>kohdekansio</translation>
    </message>
    <message>
        <source>%1: disabled</source>
        <translation>%1: poistettu käytöstä</translation>
    </message>
    <message>
        <source>%1: available</source>
        <translation>%1: saatavilla</translation>
    </message>
    <message>
        <source>This folder looks like a Johnny.Decimal archive.</source>
        <translation>Tämä kansio näyttää Johnny.Decimal-arkistolta.</translation>
    </message>
    <message>
        <source>The %1 looks like a Johnny.Decimal archive.</source>
        <translation>Tämä %1 näyttää Johnny.Decimal-arkistolta.</translation>
    </message>
    <message>
        <source>%1 is installed but disabled. Enable it to load its folder guidance.</source>
        <translation>%1 on asennettu mutta poistettu käytöstä. Ota se käyttöön ladataksesi sen kansio-ohjauksen.</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Ota käyttöön</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ohita</translation>
    </message>
    <message>
        <source>Do not suggest</source>
        <translation>Älä ehdota</translation>
    </message>
    <message>
        <source>%1 can add dedicated starter folders and routing guidance.</source>
        <translation>%1 voi lisätä omat aloituskansiot ja ohjausta kansioihin lajitteluun.</translation>
    </message>
    <message>
        <source>Install %1</source>
        <translation>Asenna %1</translation>
    </message>
    <message>
        <source>Read More</source>
        <translation>Lue lisää</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Myöhemmin</translation>
    </message>
    <message>
        <source>Not interested</source>
        <translation>Ei kiinnosta</translation>
    </message>
    <message>
        <source>Plugin installed</source>
        <translation>Laajennus asennettu</translation>
    </message>
    <message>
        <source>%1 is installed. Run the analysis again to use the new folder guidance.</source>
        <translation>%1 on asennettu. Aja analyysi uudelleen käyttääksesi uutta kansio-ohjausta.</translation>
    </message>
    <message>
        <source>Plugin package unavailable</source>
        <translation>Laajennuspaketti ei saatavilla</translation>
    </message>
    <message>
        <source>The %1 plugin package is not available from the plugin catalog yet.</source>
        <translation>Laajennuksen %1 pakettia ei vielä ole saatavilla laajennusluettelosta.</translation>
    </message>
    <message>
        <source>Open the plugin page instead?</source>
        <translation>Avataanko sen sijaan laajennuksen sivu?</translation>
    </message>
    <message>
        <source>Open Plugin Page</source>
        <translation>Avaa laajennuksen sivu</translation>
    </message>
    <message>
        <source>Plugin enabled</source>
        <translation>Laajennus otettu käyttöön</translation>
    </message>
    <message>
        <source>%1 is enabled. Run the analysis again to use the folder guidance.</source>
        <translation>%1 on otettu käyttöön. Aja analyysi uudelleen käyttääksesi kansio-ohjausta.</translation>
    </message>
    <message>
        <source>Enable failed</source>
        <translation>Käyttöönotto epäonnistui</translation>
    </message>
    <message>
        <source>Failed to enable %1.</source>
        <translation>Laajennuksen %1 käyttöönotto epäonnistui.</translation>
    </message>
    <message>
        <source>Recommended model for existing folders</source>
        <translation>Suositeltu malli olemassa oleville kansioille</translation>
    </message>
    <message>
        <source>Not all LLMs handle existing folder structures equally well. We recommend Qwen3.5 4B for the best results when choosing destination folders.

Gemma 1.1 7B and LLMs accessed through an API are also suitable options.

You can continue with your current model or change it in Select LLM.</source>
        <translation>Kaikki LLM:t eivät käsittele olemassa olevia kansiorakenteita yhtä hyvin. Suosittelemme mallia Qwen3.5 4B parhaisiin tuloksiin kohdekansioita valittaessa.

Myös Gemma 1.1 7B ja API:n kautta käytettävät LLM:t ovat sopivia vaihtoehtoja.

Voit jatkaa nykyisellä mallilla tai vaihtaa sen kohdassa Valitse LLM.</translation>
    </message>
    <message>
        <source>The analysis cannot start because its lock file could not be created.</source>
        <translation>Analyysia ei voi aloittaa, koska sen lukkotiedostoa ei voitu luoda.</translation>
    </message>
    <message>
        <source>%1 more not restored: see the details.</source>
        <translation>%1 muuta jäi palauttamatta: katso tiedot.</translation>
    </message>
    <message>
        <source>an undo</source>
        <translation>kumoaminen</translation>
    </message>
    <message>
        <source>an analysis</source>
        <translation>analyysi</translation>
    </message>
    <message>
        <source>the compatibility check</source>
        <translation>yhteensopivuustesti</translation>
    </message>
    <message>
        <source>a folder structure translation</source>
        <translation>kansiorakenteen käännös</translation>
    </message>
    <message>
        <source>a job without a window</source>
        <translation>työ ilman ikkunaa</translation>
    </message>
    <message>
        <source>held by %1, process %2</source>
        <translation>varattu: %1, prosessi %2</translation>
    </message>
    <message>
        <source>held by %1</source>
        <translation>varattu: %1</translation>
    </message>
    <message>
        <source>Categorization cache unavailable: %1</source>
        <translation>Luokittelun välimuisti ei ole käytettävissä: %1</translation>
    </message>
    <message>
        <source>Categorization cache unavailable</source>
        <translation>Luokittelun välimuisti ei ole käytettävissä</translation>
    </message>
    <message>
        <source>The categorization cache %1 cannot be used: %2

No analysis starts without it, so that no answer of the model is lost. Check the file and its folder (or move it away, and a new cache is made), then restart.</source>
        <translation>Luokittelun välimuistia %1 ei voi käyttää: %2

Analyysi ei käynnisty ilman sitä, jotta mallin vastauksia ei menetetä. Tarkista tiedosto ja sen kansio (tai siirrä se pois, jolloin luodaan uusi välimuisti) ja käynnistä sitten uudelleen.</translation>
    </message>
    <message>
        <source>The whitelist file %1 could not be read. It is left as it was, with a copy at %2; the built-in whitelists are used until you save a change to them.</source>
        <translation>Sallittulistojen tiedostoa %1 ei voitu lukea. Se on jätetty ennalleen, ja sen kopio on tiedostossa %2; sisäänrakennettuja sallittulistoja käytetään, kunnes tallennat niihin muutoksen.</translation>
    </message>
    <message>
        <source>Loaded backend: CPU</source>
        <translation>Ladattu taustaosa: CPU</translation>
    </message>
    <message>
        <source>Loaded backend: CPU with %1</source>
        <translation>Ladattu taustaosa: CPU, %1</translation>
    </message>
    <message>
        <source>Folder contents</source>
        <translation>Kansion sisältö</translation>
    </message>
    <message>
        <source>Analysis results</source>
        <translation>Analyysin tulokset</translation>
    </message>
    <message numerus="yes">
        <source>Restored %n file(s).</source>
        <translation>
            <numerusform>%n tiedosto palautettiin.</numerusform>
            <numerusform>%n tiedostoa palautettiin.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Skipped %n.</source>
        <translation>
            <numerusform>%n ohitettiin.</numerusform>
            <numerusform>%n ohitettiin.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n listed file(s) had not been moved.</source>
        <translation>
            <numerusform>%n luetteloitu tiedosto ei ollut siirretty.</numerusform>
            <numerusform>%n luetteloitua tiedostoa ei ollut siirretty.</numerusform>
        </translation>
    </message>
    <message>
        <source>Browse for the folder to sort</source>
        <translation>Selaa: lajiteltava kansio</translation>
    </message>
    <message>
        <source>Browse for the destination folder</source>
        <translation>Selaa: kohdekansio</translation>
    </message>
    <message>
        <source>Sorting mode</source>
        <translation>Lajittelutila</translation>
    </message>
    <message>
        <source>the review was closed during its apply: %1 of %2 rows were not reached</source>
        <translation>tarkistus suljettiin toteutuksen aikana: %1/%2 riviin ei ehditty</translation>
    </message>
    <message>
        <source>Applying changes…</source>
        <translation>Toteutetaan muutoksia…</translation>
    </message>
    <message>
        <source>Undoing…</source>
        <translation>Kumotaan…</translation>
    </message>
    <message>
        <source>Moving the files back</source>
        <translation>Siirretään tiedostoja takaisin</translation>
    </message>
    <message>
        <source>Updating the history and the cache</source>
        <translation>Päivitetään historiaa ja välimuistia</translation>
    </message>
    <message>
        <source>There was nothing left to undo: the files of the last run are already back in their places.</source>
        <translation>Kumottavaa ei ollut jäljellä: viimeisen ajon tiedostot ovat jo takaisin paikoillaan.</translation>
    </message>
</context>
<context>
    <name>MessageBoxIconAccessible</name>
    <message>
        <source>Information</source>
        <translation>Tiedote</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varoitus</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Virhe</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Kysymys</translation>
    </message>
</context>
<context>
    <name>PluginsDialog</name>
    <message>
        <source>Manage plugins</source>
        <translation>Hallitse laajennuksia</translation>
    </message>
    <message>
        <source>Folder structure plugins</source>
        <translation>Kansiorakennelaajennukset</translation>
    </message>
    <message>
        <source>Storage plugins</source>
        <translation>Tallennustilalaajennukset</translation>
    </message>
    <message>
        <source>Uninstall plugin</source>
        <translation>Poista laajennuksen asennus</translation>
    </message>
    <message>
        <source>Uninstall the plugin %1?</source>
        <translation>Poistetaanko laajennuksen %1 asennus?</translation>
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
        <translation>yhteensä %1</translation>
    </message>
    <message>
        <source> (tokenize %1, eval %2, gen %3)</source>
        <translation> (tokenointi %1, arviointi %2, tuotto %3)</translation>
    </message>
    <message>
        <source>, image batches %1/%2</source>
        <translation>, kuvaerät %1/%2</translation>
    </message>
    <message>
        <source>Local LLM (%1)</source>
        <translation>Paikallinen LLM (%1)</translation>
    </message>
    <message>
        <source>Local LLM</source>
        <translation>Paikallinen LLM</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Virhe</translation>
    </message>
    <message>
        <source>Custom: %1</source>
        <translation>Mukautettu: %1</translation>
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
        <translation>Automaattinen</translation>
    </message>
    <message>
        <source>%1 (auto)</source>
        <translation>%1 (automaattinen)</translation>
    </message>
    <message>
        <source>GPU via CUDA unavailable</source>
        <translation>GPU CUDAn kautta ei käytettävissä</translation>
    </message>
    <message>
        <source>Vulkan unavailable</source>
        <translation>Vulkan ei käytettävissä</translation>
    </message>
    <message>
        <source>GPU via Vulkan unavailable</source>
        <translation>GPU Vulkanin kautta ei käytettävissä</translation>
    </message>
    <message>
        <source>GPU via Metal unavailable</source>
        <translation>GPU Metalin kautta ei käytettävissä</translation>
    </message>
    <message>
        <source>GPU init failed</source>
        <translation>GPU:n alustus epäonnistui</translation>
    </message>
    <message>
        <source>GPU (target: %1)</source>
        <translation>GPU (kohde: %1)</translation>
    </message>
    <message>
        <source>CPU (%1)</source>
        <translation>CPU (%1)</translation>
    </message>
    <message>
        <source>CPU threads detected: %1</source>
        <translation>Havaitut suoritinsäikeet: %1</translation>
    </message>
    <message>
        <source>GPU backend override: %1</source>
        <translation>GPU-taustaosan ohitus: %1</translation>
    </message>
    <message>
        <source>GPU memory allocation (Metal): %1 free / %2 total</source>
        <translation>GPU-muistin varaus (Metal): %1 vapaana / %2 yhteensä</translation>
    </message>
    <message>
        <source>GPU memory allocation (Metal): unavailable</source>
        <translation>GPU-muistin varaus (Metal): ei saatavilla</translation>
    </message>
    <message>
        <source>optimal</source>
        <translation>optimaalinen</translation>
    </message>
    <message>
        <source>acceptable</source>
        <translation>hyväksyttävä</translation>
    </message>
    <message>
        <source>a bit long</source>
        <translation>hieman pitkä</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Tulos</translation>
    </message>
    <message>
        <source>Categorization speed: unavailable</source>
        <translation>Luokittelun nopeus: ei saatavilla</translation>
    </message>
    <message>
        <source>Document analysis speed: unavailable</source>
        <translation>Asiakirja-analyysin nopeus: ei saatavilla</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>epäonnistui</translation>
    </message>
    <message>
        <source>Categorization speed: %1</source>
        <translation>Luokittelun nopeus: %1</translation>
    </message>
    <message>
        <source>Document analysis speed: %1</source>
        <translation>Asiakirja-analyysin nopeus: %1</translation>
    </message>
    <message>
        <source>Image analysis speed: unavailable</source>
        <translation>Kuva-analyysin nopeus: ei saatavilla</translation>
    </message>
    <message>
        <source>Image analysis speed: %1</source>
        <translation>Kuva-analyysin nopeus: %1</translation>
    </message>
    <message>
        <source>Recommended Local LLM choice: %1</source>
        <translation>Suositeltu paikallinen LLM: %1</translation>
    </message>
    <message>
        <source>For existing folder structures, we recommend Qwen3.5 4B. Gemma 1.1 7B and API models are alternatives. These speed tests do not measure folder-routing accuracy.</source>
        <translation>Olemassa oleviin kansiorakenteisiin suosittelemme mallia Qwen3.5 4B. Gemma 1.1 7B ja API-mallit ovat vaihtoehtoja. Nämä nopeustestit eivät mittaa kansioihin ohjauksen tarkkuutta.</translation>
    </message>
    <message>
        <source>You can toggle LLMs in Settings -&gt; Select LLM</source>
        <translation>Voit vaihtaa LLM:ää kohdassa Asetukset -&gt; Valitse LLM</translation>
    </message>
    <message>
        <source>Local model: %1</source>
        <translation>Paikallinen malli: %1</translation>
    </message>
    <message>
        <source>    Measuring categorization (warm-up + %1 run(s))...</source>
        <translation>    Mitataan luokittelua (lämmittely + %1 ajo(a))...</translation>
    </message>
    <message>
        <source>    Measuring document analysis (warm-up + %1 run(s))...</source>
        <translation>    Mitataan asiakirja-analyysia (lämmittely + %1 ajo(a))...</translation>
    </message>
    <message>
        <source>done</source>
        <translation>valmis</translation>
    </message>
    <message>
        <source>    Warm-up: %1</source>
        <translation>    Lämmittely: %1</translation>
    </message>
    <message>
        <source>    Init: %1</source>
        <translation>    Alustus: %1</translation>
    </message>
    <message>
        <source>    Per-item (median of %1): %2</source>
        <translation>    Kohdetta kohden (mediaani %1 ajosta): %2</translation>
    </message>
    <message>
        <source>    Per-item runs: %1</source>
        <translation>    Kohdekohtaiset ajot: %1</translation>
    </message>
    <message>
        <source>Details: %1</source>
        <translation>Tiedot: %1</translation>
    </message>
    <message>
        <source>Backend used: %1</source>
        <translation>Käytetty taustaosa: %1</translation>
    </message>
    <message>
        <source>Categorization: %1</source>
        <translation>Luokittelu: %1</translation>
    </message>
    <message>
        <source>Document analysis: %1</source>
        <translation>Asiakirja-analyysi: %1</translation>
    </message>
    <message>
        <source>Model failed to load: %1</source>
        <translation>Mallin lataus epäonnistui: %1</translation>
    </message>
    <message>
        <source>What&apos;s new in version %1:</source>
        <translation>Uutta versiossa %1:</translation>
    </message>
    <message>
        <source>- %1</source>
        <translation>- %1</translation>
    </message>
    <message>
        <source>Required Update Available</source>
        <translation>Pakollinen päivitys saatavilla</translation>
    </message>
    <message>
        <source>A new update is available. It is required because of major improvements.</source>
        <translation>Uusi päivitys on saatavilla. Se on pakollinen merkittävien parannusten vuoksi.</translation>
    </message>
    <message>
        <source>Please update to continue. If you choose to quit, the application will close.</source>
        <translation>Päivitä jatkaaksesi. Jos valitset lopettamisen, sovellus suljetaan.</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Päivitä nyt</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Lopeta</translation>
    </message>
    <message>
        <source>Optional Update Available</source>
        <translation>Valinnainen päivitys saatavilla</translation>
    </message>
    <message>
        <source>An optional update is available. Would you like to update now?</source>
        <translation>Valinnainen päivitys on saatavilla. Haluatko päivittää nyt?</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>Ohita tämä versio</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peru</translation>
    </message>
    <message>
        <source>No download target is available for this update.</source>
        <translation>Tälle päivitykselle ei ole latauskohdetta.</translation>
    </message>
    <message>
        <source>The download page could not be opened. Open %1 in a browser to update.</source>
        <translation>Lataussivua ei voitu avata. Päivitä avaamalla %1 selaimessa.</translation>
    </message>
    <message>
        <source>Update Failed</source>
        <translation>Päivitys epäonnistui</translation>
    </message>
    <message>
        <source>Update manually</source>
        <translation>Päivitä käsin</translation>
    </message>
    <message>
        <source>Downloading the update installer...</source>
        <translation>Ladataan päivityksen asennusohjelmaa...</translation>
    </message>
    <message>
        <source>Downloading Update</source>
        <translation>Ladataan päivitystä</translation>
    </message>
    <message>
        <source>Visit the Website</source>
        <translation>Käy verkkosivustolla</translation>
    </message>
    <message>
        <source>The source code is available %1.</source>
        <translation>Lähdekoodi on saatavilla %1.</translation>
    </message>
    <message>
        <source>here</source>
        <translation>täältä</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Tietoja: %1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Tietoja</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Tekijät</translation>
    </message>
    <message>
        <source>Quick Start Guide</source>
        <translation>Pikaopas</translation>
    </message>
    <message>
        <source>About the AGPL License</source>
        <translation>Tietoja AGPL-lisenssistä</translation>
    </message>
    <message>
        <source>%1 is free software: you can redistribute it and modify it under the terms of the GNU Affero General Public License, version 3.&lt;br&gt;&lt;br&gt;You can access the full source code at %2.&lt;br&gt;&lt;br&gt;A full copy of the license is provided with this application and available online at %3.</source>
        <translation>%1 on vapaa ohjelmisto: voit levittää ja muokata sitä GNU Affero General Public License -lisenssin version 3 ehtojen mukaisesti.&lt;br&gt;&lt;br&gt;Koko lähdekoodi on saatavilla osoitteessa %2.&lt;br&gt;&lt;br&gt;Lisenssin täydellinen kopio toimitetaan tämän sovelluksen mukana ja on saatavilla verkossa osoitteessa %3.</translation>
    </message>
    <message>
        <source>Edit whitelist</source>
        <translation>Muokkaa sallittulistaa</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nimi:</translation>
    </message>
    <message>
        <source>Main categories / top-level folders (comma separated):</source>
        <translation>Pääluokat / ylimmän tason kansiot (pilkuin erotettuina):</translation>
    </message>
    <message>
        <source>Global subcategories (optional; active when category-specific rows are empty):</source>
        <translation>Yleiset alaluokat (valinnainen; käytössä, kun luokkakohtaiset rivit ovat tyhjiä):</translation>
    </message>
    <message>
        <source>Category-specific subcategories (optional; active when global subcategories are empty):</source>
        <translation>Luokkakohtaiset alaluokat (valinnainen; käytössä, kun yleiset alaluokat ovat tyhjiä):</translation>
    </message>
    <message>
        <source>This name cannot be used for a whitelist.</source>
        <translation>Tätä nimeä ei voi käyttää sallittulistalle.</translation>
    </message>
    <message>
        <source>A whitelist named &quot;%1&quot; already exists.</source>
        <translation>Sallittulista nimeltä &quot;%1&quot; on jo olemassa.</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Epäonnistui</translation>
    </message>
    <message>
        <source>Passed (%1)</source>
        <translation>Onnistui (%1)</translation>
    </message>
    <message>
        <source>Test the selected model using the backend chosen above.</source>
        <translation>Testaa valittua mallia yllä valitulla taustaosalla.</translation>
    </message>
    <message>
        <source>Compatibility Benchmark</source>
        <translation>Yhteensopivuustesti</translation>
    </message>
    <message>
        <source>Backend</source>
        <translation>Taustaosa</translation>
    </message>
    <message>
        <source>Automatic (try CPU if GPU fails)</source>
        <translation>Automaattinen (kokeile suoritinta, jos GPU epäonnistuu)</translation>
    </message>
    <message>
        <source>All available backends</source>
        <translation>Kaikki käytettävissä olevat taustaosat</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Malli</translation>
    </message>
    <message>
        <source>Categorization</source>
        <translation>Luokittelu</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Asiakirjat</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Kuvat</translation>
    </message>
    <message>
        <source>Retry selected</source>
        <translation>Yritä valittuja uudelleen</translation>
    </message>
    <message>
        <source>Retry failed</source>
        <translation>Yritä epäonnistuneita uudelleen</translation>
    </message>
    <message>
        <source>Try chosen backend</source>
        <translation>Kokeile valittua taustaosaa</translation>
    </message>
    <message>
        <source>Run a quick performance check to estimate how image analysis, document analysis, and file categorization will perform on your system.</source>
        <translation>Aja nopea suorituskykytesti arvioidaksesi, miten kuva-analyysi, asiakirja-analyysi ja tiedostojen luokittelu toimivat järjestelmässäsi.</translation>
    </message>
    <message>
        <source>Tests all downloaded local text and visual models, including custom GGUF models. API services and folder-routing accuracy are not benchmarked.</source>
        <translation>Testaa kaikki ladatut paikalliset teksti- ja kuvamallit, myös mukautetut GGUF-mallit. API-palveluja ja kansioihin ohjauksen tarkkuutta ei testata.</translation>
    </message>
    <message>
        <source>It is recommended to quit any CPU- and GPU-intensive applications before running this test.</source>
        <translation>Sulje kaikki suoritinta ja GPU:ta kuormittavat sovellukset ennen tämän testin ajamista.</translation>
    </message>
    <message>
        <source>Run benchmark</source>
        <translation>Aja testi</translation>
    </message>
    <message>
        <source>Do not auto-show this dialog again</source>
        <translation>Älä näytä tätä ikkunaa enää automaattisesti</translation>
    </message>
    <message>
        <source>Stop Benchmark</source>
        <translation>Pysäytä testi</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulje</translation>
    </message>
    <message>
        <source>No previous results yet.</source>
        <translation>Ei vielä aiempia tuloksia.</translation>
    </message>
    <message>
        <source>Last run: %1</source>
        <translation>Viimeisin ajo: %1</translation>
    </message>
    <message>
        <source>Previous results:</source>
        <translation>Aiemmat tulokset:</translation>
    </message>
    <message>
        <source>Last tested: %1</source>
        <translation>Viimeksi testattu: %1</translation>
    </message>
    <message>
        <source>The analysis runtime is busy. Wait for the current analysis or compatibility check to finish, then try again.</source>
        <translation>Analyysin ajoympäristö on varattu. Odota, että nykyinen analyysi tai yhteensopivuustesti päättyy, ja yritä sitten uudelleen.</translation>
    </message>
    <message>
        <source>No usable local LLM files detected. Download a model or add a valid custom GGUF model to run the benchmark.</source>
        <translation>Käyttökelpoisia paikallisia LLM-tiedostoja ei löytynyt. Lataa malli tai lisää kelvollinen mukautettu GGUF-malli ajaaksesi testin.</translation>
    </message>
    <message>
        <source>Could not start the compatibility check: %1</source>
        <translation>Yhteensopivuustestiä ei voitu käynnistää: %1</translation>
    </message>
    <message>
        <source>[STOP] Benchmark will stop after the current step is processed.</source>
        <translation>[STOP] Testi pysähtyy, kun nykyinen vaihe on käsitelty.</translation>
    </message>
    <message>
        <source>Starting system compatibility check...</source>
        <translation>Käynnistetään järjestelmän yhteensopivuustesti...</translation>
    </message>
    <message>
        <source>Temporary directory setup failed; benchmark sample file creation may fail.</source>
        <translation>Väliaikaiskansion luonti epäonnistui; testin näytetiedostojen luonti voi epäonnistua.</translation>
    </message>
    <message>
        <source>Image analysis: %1</source>
        <translation>Kuva-analyysi: %1</translation>
    </message>
    <message>
        <source>The selected model files changed or are no longer available. Run the benchmark again to discover current models.</source>
        <translation>Valitut mallitiedostot ovat muuttuneet tai eivät ole enää saatavilla. Aja testi uudelleen löytääksesi nykyiset mallit.</translation>
    </message>
    <message>
        <source>No matching model/backend pairs are available to test.</source>
        <translation>Testattavia malli- ja taustaosapareja ei ole saatavilla.</translation>
    </message>
    <message>
        <source>Testing %1 on %2</source>
        <translation>Testataan %1 taustaosalla %2</translation>
    </message>
    <message>
        <source>Model/backend check passed.</source>
        <translation>Mallin ja taustaosan tarkistus onnistui.</translation>
    </message>
    <message>
        <source>Model/backend check failed: %1</source>
        <translation>Mallin ja taustaosan tarkistus epäonnistui: %1</translation>
    </message>
    <message>
        <source>The GPU attempt failed. Testing this model on CPU as a separate result.</source>
        <translation>GPU-yritys epäonnistui. Mallia testataan suorittimella erillisenä tuloksena.</translation>
    </message>
    <message>
        <source>Benchmark stopped.</source>
        <translation>Testi pysäytetty.</translation>
    </message>
    <message>
        <source>Benchmark failed: %1</source>
        <translation>Testi epäonnistui: %1</translation>
    </message>
    <message>
        <source>Edit selected items</source>
        <translation>Muokkaa valittuja kohteita</translation>
    </message>
    <message>
        <source>Leave empty to keep existing</source>
        <translation>Jätä tyhjäksi säilyttääksesi nykyisen</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Luokka</translation>
    </message>
    <message>
        <source>Subcategory</source>
        <translation>Alaluokka</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Pysäytetty</translation>
    </message>
    <message>
        <source>Version %1 is available; this is version %2.</source>
        <translation>Versio %1 on saatavilla; tämä on versio %2.</translation>
    </message>
    <message>
        <source>What&apos;s new in version %1</source>
        <translation>Uutta versiossa %1</translation>
    </message>
    <message>
        <source>Copyright (C) 2024-2026 quennet. All rights reserved where not granted by the licence.</source>
        <translation>Copyright (C) 2024–2026 quennet. Kaikki oikeudet pidätetään, paitsi lisenssin myöntämät.</translation>
    </message>
    <message>
        <source>Made by the Tessary developers</source>
        <translation>Tessaryn kehittäjien tekemä</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Versio: %1</translation>
    </message>
    <message>
        <source>None of the tested models passed both tests.</source>
        <translation>Mikään testatuista malleista ei läpäissyt molempia testejä.</translation>
    </message>
    <message>
        <source>GPU backends available: %1</source>
        <translation>Käytettävissä olevat GPU-taustaosat: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ei yhtään</translation>
    </message>
    <message>
        <source>Benchmark results</source>
        <translation>Testin tulokset</translation>
    </message>
    <message>
        <source>%1 logo</source>
        <translation>%1-logo</translation>
    </message>
    <message>
        <source>Not run</source>
        <translation>Ei suoritettu</translation>
    </message>
    <message>
        <source>The requested backend is not available in this application session.</source>
        <translation>Pyydetty taustajärjestelmä ei ole käytettävissä tässä sovelluksen istunnossa.</translation>
    </message>
    <message>
        <source>Stopped before this check finished.</source>
        <translation>Pysäytetty ennen kuin tämä tarkistus valmistui.</translation>
    </message>
    <message>
        <source>Not run: the benchmark was stopped before this check.</source>
        <translation>Ei suoritettu: suorituskykytesti pysäytettiin ennen tätä tarkistusta.</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Epäonnistui: %1</translation>
    </message>
</context>
<context>
    <name>ReviewHistoryDialog</name>
    <message>
        <source>Rename and Categorization History</source>
        <translation>Uudelleennimeämis- ja luokitteluhistoria</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>Haku:</translation>
    </message>
    <message>
        <source>Search filenames, categories, descriptions, or paths</source>
        <translation>Hae tiedostonimiä, luokkia, kuvauksia tai polkuja</translation>
    </message>
    <message>
        <source>Search review history</source>
        <translation>Hae tarkistushistoriasta</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Päivämäärä</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Toiminto</translation>
    </message>
    <message>
        <source>Original filename</source>
        <translation>Alkuperäinen tiedostonimi</translation>
    </message>
    <message>
        <source>New filename</source>
        <translation>Uusi tiedostonimi</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Luokka</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Kuvaus</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Tila</translation>
    </message>
    <message>
        <source>Original path</source>
        <translation>Alkuperäinen polku</translation>
    </message>
    <message>
        <source>New path</source>
        <translation>Uusi polku</translation>
    </message>
    <message>
        <source>Undo selected</source>
        <translation>Kumoa valitut</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulje</translation>
    </message>
    <message>
        <source>Undone</source>
        <translation>Kumottu</translation>
    </message>
    <message>
        <source>Applied</source>
        <translation>Toteutettu</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Uudelleennimeäminen</translation>
    </message>
    <message>
        <source>Rename and categorize</source>
        <translation>Uudelleennimeäminen ja luokittelu</translation>
    </message>
    <message>
        <source>Categorize</source>
        <translation>Luokittelu</translation>
    </message>
    <message>
        <source>Missing destination: %1</source>
        <translation>Kohde puuttuu: %1</translation>
    </message>
    <message>
        <source>Original path already exists: %1</source>
        <translation>Alkuperäinen polku on jo olemassa: %1</translation>
    </message>
    <message>
        <source>Size mismatch: %1</source>
        <translation>Koko ei täsmää: %1</translation>
    </message>
    <message>
        <source>Revision mismatch: %1</source>
        <translation>Versio ei täsmää: %1</translation>
    </message>
    <message>
        <source>Timestamp mismatch: %1</source>
        <translation>Aikaleima ei täsmää: %1</translation>
    </message>
    <message>
        <source>Identity mismatch: %1</source>
        <translation>Tunniste ei täsmää: %1</translation>
    </message>
    <message>
        <source>No history items selected</source>
        <translation>Historiakohteita ei ole valittu</translation>
    </message>
    <message>
        <source>Select one or more history rows to undo.</source>
        <translation>Valitse yksi tai useampi historian rivi kumottavaksi.</translation>
    </message>
    <message>
        <source>Undo selected history</source>
        <translation>Kumoa valittu historia</translation>
    </message>
    <message>
        <source>Undo the selected history item?</source>
        <translation>Kumotaanko valittu historiakohde?</translation>
    </message>
    <message>
        <source>Undo %1 selected history items?</source>
        <translation>Kumotaanko valitut historiakohteet (%1)?</translation>
    </message>
    <message>
        <source>Missing history row: %1</source>
        <translation>Historian rivi puuttuu: %1</translation>
    </message>
    <message>
        <source>Already undone: %1</source>
        <translation>Jo kumottu: %1</translation>
    </message>
    <message>
        <source>Missing storage provider: %1</source>
        <translation>Tallennuspalvelu puuttuu: %1</translation>
    </message>
    <message>
        <source>Restored but could not update history row %1: %2</source>
        <translation>Palautettu, mutta historian riviä %1 ei voitu päivittää: %2</translation>
    </message>
    <message>
        <source>Undo complete</source>
        <translation>Kumoaminen valmis</translation>
    </message>
    <message numerus="yes">
        <source>Restored %n item(s).</source>
        <translation>
            <numerusform>%n kohde palautettiin.</numerusform>
            <numerusform>%n kohdetta palautettiin.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Skipped %n.</source>
        <translation>
            <numerusform>%n ohitettiin.</numerusform>
            <numerusform>%n ohitettiin.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ShownReasonText</name>
    <message>
        <source>The model&apos;s answer is not valid UTF-8 text.</source>
        <translation>Mallin vastaus ei ole kelvollista UTF-8-tekstiä.</translation>
    </message>
    <message>
        <source>The model&apos;s answer is malformed JSON or markup (cut short or broken).</source>
        <translation>Mallin vastaus on virheellistä JSONia tai merkintää (katkennut tai rikki).</translation>
    </message>
    <message>
        <source>The model found no suitable permitted category.</source>
        <translation>Malli ei löytänyt sopivaa sallittua luokkaa.</translation>
    </message>
    <message>
        <source>The model&apos;s answer has a label with nothing visible in it.</source>
        <translation>Mallin vastauksessa on nimike, jossa ei näy mitään.</translation>
    </message>
    <message>
        <source>The model found no suitable category.</source>
        <translation>Malli ei löytänyt sopivaa luokkaa.</translation>
    </message>
    <message>
        <source>The model&apos;s answer &apos;%1 : %2&apos; lies outside the active whitelist.</source>
        <translation>Mallin vastaus ”%1 : %2” on aktiivisen sallittulistan ulkopuolella.</translation>
    </message>
    <message>
        <source>The model&apos;s answer is not a valid category: %1.</source>
        <translation>Mallin vastaus ei ole kelvollinen luokka: %1.</translation>
    </message>
    <message>
        <source>The model could not categorize this entry: %1</source>
        <translation>Malli ei voinut luokitella tätä kohdetta: %1</translation>
    </message>
    <message>
        <source>The model was not asked: the remote service&apos;s settings or key are missing.</source>
        <translation>Mallilta ei kysytty: etäpalvelun asetukset tai avain puuttuvat.</translation>
    </message>
    <message>
        <source>The model was not asked: the run was stopped.</source>
        <translation>Mallilta ei kysytty: ajo pysäytettiin.</translation>
    </message>
    <message>
        <source>Failed to create LLM client.</source>
        <translation>LLM-asiakasta ei voitu luoda.</translation>
    </message>
    <message>
        <source>Category or subcategory is empty</source>
        <translation>Luokka tai alaluokka on tyhjä</translation>
    </message>
    <message>
        <source>Category or subcategory exceeds max length</source>
        <translation>Luokka tai alaluokka ylittää enimmäispituuden</translation>
    </message>
    <message>
        <source>Category or subcategory contains disallowed characters</source>
        <translation>Luokka tai alaluokka sisältää kiellettyjä merkkejä</translation>
    </message>
    <message>
        <source>Category or subcategory looks like a file extension</source>
        <translation>Luokka tai alaluokka näyttää tiedostopäätteeltä</translation>
    </message>
    <message>
        <source>Category or subcategory is a reserved name</source>
        <translation>Luokka tai alaluokka on varattu nimi</translation>
    </message>
    <message>
        <source>Category or subcategory has leading/trailing space or dot</source>
        <translation>Luokka tai alaluokka alkaa tai päättyy välilyöntiin tai pisteeseen</translation>
    </message>
    <message>
        <source>Category and subcategory are identical</source>
        <translation>Luokka ja alaluokka ovat samat</translation>
    </message>
    <message>
        <source>The starter structure contains an invalid folder path.</source>
        <translation>Aloitusrakenne sisältää virheellisen kansiopolun.</translation>
    </message>
    <message>
        <source>The model did not return the requested folder-name translations. Try again.</source>
        <translation>Malli ei palauttanut pyydettyjä kansionimien käännöksiä. Yritä uudelleen.</translation>
    </message>
    <message>
        <source>The model returned an incomplete folder-name translation. Try again.</source>
        <translation>Malli palautti puutteellisen kansionimien käännöksen. Yritä uudelleen.</translation>
    </message>
    <message>
        <source>A folder-name translation is missing. Try again.</source>
        <translation>Kansionimen käännös puuttuu. Yritä uudelleen.</translation>
    </message>
    <message>
        <source>Two folders received the same translated name. Try translating again.</source>
        <translation>Kaksi kansiota sai saman käännetyn nimen. Käännä uudelleen.</translation>
    </message>
    <message>
        <source>The translated folder path is invalid. Try translating again.</source>
        <translation>Käännetty kansiopolku on virheellinen. Käännä uudelleen.</translation>
    </message>
    <message>
        <source>Folder-name translation failed.</source>
        <translation>Kansionimien kääntäminen epäonnistui.</translation>
    </message>
    <message>
        <source>Select an LLM in Settings &gt; Select LLM to translate folder names.</source>
        <translation>Valitse LLM kohdassa Asetukset &gt; Valitse LLM kansionimien kääntämiseksi.</translation>
    </message>
    <message>
        <source>Another analysis or compatibility check is running. Try again when it finishes.</source>
        <translation>Toinen analyysi tai yhteensopivuustesti on käynnissä. Yritä uudelleen, kun se on valmis.</translation>
    </message>
    <message>
        <source>Could not load the selected LLM for folder-name translation.</source>
        <translation>Valittua LLM:ää ei voitu ladata kansionimien kääntämistä varten.</translation>
    </message>
    <message>
        <source>Waiting for review approval.</source>
        <translation>Odottaa tarkastuksen hyväksyntää.</translation>
    </message>
    <message>
        <source>Not applied: the job was stopped.</source>
        <translation>Ei toteutettu: työ pysäytettiin.</translation>
    </message>
    <message>
        <source>Could not save the undo plan.</source>
        <translation>Kumoamissuunnitelmaa ei voitu tallentaa.</translation>
    </message>
    <message>
        <source>No absolute destination folder is set.</source>
        <translation>Absoluuttista kohdekansiota ei ole asetettu.</translation>
    </message>
    <message>
        <source>No undo folder is set.</source>
        <translation>Kumoamiskansiota ei ole asetettu.</translation>
    </message>
    <message>
        <source>Filename is invalid.</source>
        <translation>Tiedostonimi ei kelpaa.</translation>
    </message>
    <message>
        <source>Filename contains disallowed characters.</source>
        <translation>Tiedostonimessä on kiellettyjä merkkejä.</translation>
    </message>
    <message>
        <source>Filename has leading/trailing space or dot.</source>
        <translation>Tiedostonimi alkaa tai päättyy välilyöntiin tai pisteeseen.</translation>
    </message>
    <message>
        <source>Filename is a reserved name.</source>
        <translation>Tiedostonimi on varattu nimi.</translation>
    </message>
    <message>
        <source>Category or subcategory exceeds max length.</source>
        <translation>Luokka tai alaluokka ylittää enimmäispituuden.</translation>
    </message>
    <message>
        <source>Category or subcategory contains disallowed characters.</source>
        <translation>Luokka tai alaluokka sisältää kiellettyjä merkkejä.</translation>
    </message>
    <message>
        <source>Category or subcategory looks like a file extension.</source>
        <translation>Luokka tai alaluokka näyttää tiedostopäätteeltä.</translation>
    </message>
    <message>
        <source>Category or subcategory is a reserved name.</source>
        <translation>Luokka tai alaluokka on varattu nimi.</translation>
    </message>
    <message>
        <source>Category or subcategory has leading/trailing space or dot.</source>
        <translation>Luokka tai alaluokka alkaa tai päättyy välilyöntiin tai pisteeseen.</translation>
    </message>
    <message>
        <source>Category and subcategory are identical.</source>
        <translation>Luokka ja alaluokka ovat samat.</translation>
    </message>
    <message>
        <source>Rename-only entry skipped by categorization operation.</source>
        <translation>Vain uudelleennimettävä kohde, luokittelu ohitti sen.</translation>
    </message>
    <message>
        <source>No rename suggested.</source>
        <translation>Uutta nimeä ei ehdotettu.</translation>
    </message>
    <message>
        <source>No rename needed.</source>
        <translation>Uudelleennimeämistä ei tarvita.</translation>
    </message>
    <message>
        <source>Rename failed.</source>
        <translation>Uudelleennimeäminen epäonnistui.</translation>
    </message>
    <message>
        <source>Target folder does not exist.</source>
        <translation>Kohdekansiota ei ole.</translation>
    </message>
    <message>
        <source>Could not create target folder.</source>
        <translation>Kohdekansiota ei voitu luoda.</translation>
    </message>
    <message>
        <source>Move failed.</source>
        <translation>Siirto epäonnistui.</translation>
    </message>
    <message>
        <source>Category is missing.</source>
        <translation>Luokka puuttuu.</translation>
    </message>
    <message>
        <source>Another entry names the same file.</source>
        <translation>Toinen kohde nimeää saman tiedoston.</translation>
    </message>
    <message>
        <source>Entry folder is not an absolute path.</source>
        <translation>Kohteen kansio ei ole absoluuttinen polku.</translation>
    </message>
    <message>
        <source>Entry file name is not a single path component.</source>
        <translation>Kohteen tiedostonimi ei ole yksi polun osa.</translation>
    </message>
    <message>
        <source>Entry lies outside the reviewed paths.</source>
        <translation>Kohde on tarkastettujen polkujen ulkopuolella.</translation>
    </message>
    <message>
        <source>Entry changed after review: it was a folder and is now a file.</source>
        <translation>Kohde muuttui tarkastuksen jälkeen: se oli kansio ja on nyt tiedosto.</translation>
    </message>
    <message>
        <source>Entry changed after review: it was a file and is now a folder.</source>
        <translation>Kohde muuttui tarkastuksen jälkeen: se oli tiedosto ja on nyt kansio.</translation>
    </message>
    <message>
        <source>Entry changed after review: its size was %1 bytes and is now %2 bytes.</source>
        <translation>Kohde muuttui tarkastuksen jälkeen: sen koko oli %1 tavua ja on nyt %2 tavua.</translation>
    </message>
    <message>
        <source>Entry changed after review: it was modified after the review.</source>
        <translation>Kohde muuttui tarkastuksen jälkeen: sitä muokattiin tarkastuksen jälkeen.</translation>
    </message>
    <message>
        <source>The destination folder cannot be made: &apos;%1&apos; is a file.</source>
        <translation>Kohdekansiota ei voi luoda: ”%1” on tiedosto.</translation>
    </message>
    <message>
        <source>Destination folder leads outside the chosen folder through &apos;%1&apos;.</source>
        <translation>Kohdekansio johtaa valitun kansion ulkopuolelle kohteen ”%1” kautta.</translation>
    </message>
    <message>
        <source>Target folder must be relative.</source>
        <translation>Kohdekansion on oltava suhteellinen.</translation>
    </message>
    <message>
        <source>Target folder is empty.</source>
        <translation>Kohdekansio on tyhjä.</translation>
    </message>
    <message>
        <source>Target folder path is too long.</source>
        <translation>Kohdekansion polku on liian pitkä.</translation>
    </message>
    <message>
        <source>Target folder contains an invalid path segment.</source>
        <translation>Kohdekansiossa on virheellinen polun osa.</translation>
    </message>
    <message>
        <source>Target folder segment is too long.</source>
        <translation>Kohdekansion osa on liian pitkä.</translation>
    </message>
    <message>
        <source>Target folder contains disallowed characters.</source>
        <translation>Kohdekansiossa on kiellettyjä merkkejä.</translation>
    </message>
    <message>
        <source>Target folder segment has leading/trailing space or dot.</source>
        <translation>Kohdekansion osa alkaa tai päättyy välilyöntiin tai pisteeseen.</translation>
    </message>
    <message>
        <source>Target folder segment is a reserved name.</source>
        <translation>Kohdekansion osa on varattu nimi.</translation>
    </message>
    <message>
        <source>Target folder lies outside the destination folder.</source>
        <translation>Kohdekansio on valitun kansion ulkopuolella.</translation>
    </message>
    <message>
        <source>Invalid category/subcategory: %1</source>
        <translation>Virheellinen luokka/alaluokka: %1</translation>
    </message>
    <message>
        <source>Invalid folder: %1</source>
        <translation>Virheellinen kansio: %1</translation>
    </message>
    <message>
        <source>Invalid file name: %1</source>
        <translation>Virheellinen tiedostonimi: %1</translation>
    </message>
    <message>
        <source>Invalid destination file name: %1</source>
        <translation>Virheellinen kohdetiedoston nimi: %1</translation>
    </message>
    <message>
        <source>Source folder is empty</source>
        <translation>Lähdekansio on tyhjä</translation>
    </message>
    <message>
        <source>Source folder is not an absolute path</source>
        <translation>Lähdekansio ei ole absoluuttinen polku</translation>
    </message>
    <message>
        <source>Destination folder is not an absolute path</source>
        <translation>Kohdekansio ei ole absoluuttinen polku</translation>
    </message>
    <message>
        <source>File name is empty</source>
        <translation>Tiedostonimi on tyhjä</translation>
    </message>
    <message>
        <source>File name is . or ..</source>
        <translation>Tiedostonimi on . tai ..</translation>
    </message>
    <message>
        <source>File name contains a path separator</source>
        <translation>Tiedostonimessä on polun erotin</translation>
    </message>
    <message>
        <source>No target folder was chosen in &apos;%1&apos;: the folder request failed: %2</source>
        <translation>Kohteesta &apos;%1&apos; ei valittu kohdekansiota: kansiopyyntö epäonnistui: %2</translation>
    </message>
    <message>
        <source>No target folder could be chosen: the destination &apos;%1&apos; has no folders to sort into and new folders are not allowed (sorting mode: existing folder tree).</source>
        <translation>Kohdekansiota ei voitu valita: kohteessa &apos;%1&apos; ei ole kansioita, joihin lajitella, eikä uusia kansioita sallita (lajittelutapa: olemassa oleva kansiorakenne).</translation>
    </message>
    <message>
        <source>No existing folder of &apos;%1&apos; suits this entry and new folders are not allowed.</source>
        <translation>Mikään kohteen &apos;%1&apos; olemassa oleva kansio ei sovi tälle kohteelle, eikä uusia kansioita sallita.</translation>
    </message>
    <message>
        <source>No valid target folder could be chosen in &apos;%1&apos;.</source>
        <translation>Kohteesta &apos;%1&apos; ei voitu valita kelvollista kohdekansiota.</translation>
    </message>
    <message>
        <source>No target folder was chosen in &apos;%1&apos;: the model&apos;s folder answer could not be read.</source>
        <translation>Kohdekansiota ei valittu kohteessa &apos;%1&apos;: mallin kansiovastausta ei voitu lukea.</translation>
    </message>
    <message>
        <source>The local model did not answer any of the first requests in time. %1</source>
        <translation>Paikallinen malli ei vastannut ajoissa yhteenkään ensimmäisistä pyynnöistä. %1</translation>
    </message>
    <message>
        <source>Invalid rename: %1</source>
        <translation>Virheellinen uudelleennimeäminen: %1</translation>
    </message>
    <message>
        <source>Validation failed: %1</source>
        <translation>Tarkistus epäonnistui: %1</translation>
    </message>
    <message>
        <source>Invalid target folder: %1</source>
        <translation>Virheellinen kohdekansio: %1</translation>
    </message>
    <message>
        <source>Target folder does not exist</source>
        <translation>Kohdekansiota ei ole</translation>
    </message>
    <message>
        <source>Filename is empty</source>
        <translation>Tiedostonimi on tyhjä</translation>
    </message>
    <message>
        <source>Filename is invalid</source>
        <translation>Tiedostonimi ei kelpaa</translation>
    </message>
    <message>
        <source>Filename contains disallowed characters</source>
        <translation>Tiedostonimessä on kiellettyjä merkkejä</translation>
    </message>
    <message>
        <source>Filename has leading/trailing space or dot</source>
        <translation>Tiedostonimi alkaa tai päättyy välilyöntiin tai pisteeseen</translation>
    </message>
    <message>
        <source>Filename is a reserved name</source>
        <translation>Tiedostonimi on varattu nimi</translation>
    </message>
    <message>
        <source>Invalid model or row</source>
        <translation>Virheellinen malli tai rivi</translation>
    </message>
    <message>
        <source>Base dir empty</source>
        <translation>Peruskansio on tyhjä</translation>
    </message>
    <message>
        <source>Missing file/category item</source>
        <translation>Tiedosto- tai luokkakohde puuttuu</translation>
    </message>
    <message>
        <source>Missing row metadata</source>
        <translation>Rivin tiedot puuttuvat</translation>
    </message>
    <message>
        <source>Missing target folder item</source>
        <translation>Kohdekansion kohde puuttuu</translation>
    </message>
    <message>
        <source>Exception building preview record</source>
        <translation>Virhe esikatselutietueen luonnissa</translation>
    </message>
    <message>
        <source>Entry changed after review: it is another file than the one reviewed.</source>
        <translation>Kohde muuttui tarkastuksen jälkeen: se on eri tiedosto kuin tarkastettu.</translation>
    </message>
    <message>
        <source>Entry changed after review: its folder now leads outside the chosen folder.</source>
        <translation>Kohde muuttui tarkastuksen jälkeen: sen kansio johtaa nyt valitun kansion ulkopuolelle.</translation>
    </message>
    <message>
        <source>Not analysed or moved: its path is longer than the system allows (%1 bytes, at most %2).</source>
        <translation>Ei analysoitu eikä siirretty: polku on pidempi kuin järjestelmä sallii (%1 tavua, enintään %2).</translation>
    </message>
    <message>
        <source>Source path is missing.</source>
        <translation>Lähdepolkua ei ole.</translation>
    </message>
    <message>
        <source>Destination path already exists.</source>
        <translation>Kohdepolku on jo olemassa.</translation>
    </message>
    <message>
        <source>Destination path is missing.</source>
        <translation>Kohdepolkua ei ole.</translation>
    </message>
    <message>
        <source>Source path already exists.</source>
        <translation>Lähdepolku on jo olemassa.</translation>
    </message>
    <message>
        <source>Not moved: a link that would no longer reach its target.</source>
        <translation>Ei siirretty: linkki, joka ei enää yltäisi kohteeseensa.</translation>
    </message>
    <message>
        <source>Not moved: the file is in use by another program (it may still be being written).</source>
        <translation>Ei siirretty: tiedosto on toisen ohjelman käytössä (sitä ehkä kirjoitetaan yhä).</translation>
    </message>
    <message>
        <source>Not moved: a partial download or a lock file of another program.</source>
        <translation>Ei siirretty: toisen ohjelman keskeneräinen lataus tai lukitustiedosto.</translation>
    </message>
    <message>
        <source>Not taken back: the entry there is not the one that was moved.</source>
        <translation>Ei palautettu: siellä oleva kohde ei ole se, joka siirrettiin.</translation>
    </message>
    <message>
        <source>Not taken back: &apos;%1&apos; is no longer the folder the entry was moved into.</source>
        <translation>Ei palautettu: ”%1” ei ole enää kansio, johon kohde siirrettiin.</translation>
    </message>
    <message>
        <source>Not taken back: &apos;%1&apos; is no longer the folder the entry came from.</source>
        <translation>Ei palautettu: ”%1” ei ole enää kansio, josta kohde tuli.</translation>
    </message>
    <message>
        <source>Nothing was moved: &apos;%1&apos; is no longer the folder that was reviewed (it was replaced, or swapped for a link, since).</source>
        <translation>Mitään ei siirretty: ”%1” ei ole enää tarkastettu kansio (se on sittemmin korvattu tai vaihdettu linkkiin).</translation>
    </message>
    <message>
        <source>Copy completed, but failed to remove source &apos;%1&apos;: %2. Complete copy retained at &apos;%3&apos;.</source>
        <translation>Kopiointi valmis, mutta lähdettä ”%1” ei voitu poistaa: %2. Täysi kopio säilytetään kohteessa ”%3”.</translation>
    </message>
    <message>
        <source>Copy completed, but the source changed while it was being copied, so it was kept at &apos;%1&apos;. The copy at &apos;%2&apos; may lack the latest changes.</source>
        <translation>Kopiointi valmis, mutta lähde muuttui kopioinnin aikana, joten se säilytettiin kohteessa ”%1”. Kopiosta kohteessa ”%2” voivat puuttua viimeisimmät muutokset.</translation>
    </message>
    <message>
        <source>Copy completed, but entries of the source changed or appeared while it was being moved, so they were kept at &apos;%1&apos;. The copy at &apos;%2&apos; may lack them.</source>
        <translation>Kopiointi valmis, mutta lähteen kohteita muuttui tai ilmestyi siirron aikana, joten ne säilytettiin kohteessa ”%1”. Ne voivat puuttua kopiosta kohteessa ”%2”.</translation>
    </message>
    <message>
        <source>Not moved: the new name is longer than the system allows (%1 bytes, at most %2).</source>
        <translation>Ei siirretty: uusi nimi on pidempi kuin järjestelmä sallii (%1 tavua, enintään %2).</translation>
    </message>
    <message>
        <source>Not moved: the destination path is longer than the system allows (%1 bytes, at most %2).</source>
        <translation>Ei siirretty: kohdepolku on pidempi kuin järjestelmä sallii (%1 tavua, enintään %2).</translation>
    </message>
</context>
<context>
    <name>SortingRulesDialog</name>
    <message>
        <source>Could not save settings to &apos;%1&apos;.</source>
        <translation>Asetuksia ei voitu tallentaa kohteeseen &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Sorting Rules</source>
        <translation>Lajittelusäännöt</translation>
    </message>
    <message>
        <source>Maximum filename words</source>
        <translation>Tiedostonimen sanojen enimmäismäärä</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Kuvat</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Asiakirjat</translation>
    </message>
    <message>
        <source>%1 words</source>
        <translation>%1 sanaa</translation>
    </message>
    <message>
        <source>Set the maximum number of descriptive words in suggested picture filenames (3 to 6). Added dates and other details may make the full name longer.</source>
        <translation>Aseta kuvien ehdotettujen tiedostonimien kuvailevien sanojen enimmäismäärä (3–6). Lisätyt päivämäärät ja muut tiedot voivat pidentää koko nimeä.</translation>
    </message>
    <message>
        <source>Set the maximum number of descriptive words in suggested document filenames (3 to 6). Added dates and other details may make the full name longer.</source>
        <translation>Aseta asiakirjojen ehdotettujen tiedostonimien kuvailevien sanojen enimmäismäärä (3–6). Lisätyt päivämäärät ja muut tiedot voivat pidentää koko nimeä.</translation>
    </message>
    <message>
        <source>Image filename word limit</source>
        <translation>Kuvan tiedostonimen sanaraja</translation>
    </message>
    <message>
        <source>Document filename word limit</source>
        <translation>Asiakirjan tiedostonimen sanaraja</translation>
    </message>
</context>
<context>
    <name>StoragePluginDialog</name>
    <message>
        <source>Manage Storage Plugins</source>
        <translation>Hallitse tallennustilalaajennuksia</translation>
    </message>
    <message>
        <source>Install optional storage plugins to enable compatibility support for cloud-backed folders.</source>
        <translation>Asenna valinnaisia tallennustilalaajennuksia, jotka tuovat yhteensopivuuden pilvipalveluun kytkettyjen kansioiden kanssa.</translation>
    </message>
    <message>
        <source>Plugin</source>
        <translation>Laajennus</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Toiminto</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Asenna</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Poista asennus</translation>
    </message>
    <message>
        <source> (Installed)</source>
        <translation> (asennettu)</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Päivitä</translation>
    </message>
    <message>
        <source>Unknown plugin.</source>
        <translation>Tuntematon laajennus.</translation>
    </message>
    <message>
        <source>A newer or refreshed package can be installed from the configured plugin source.</source>
        <translation>Uudempi tai päivitetty paketti voidaan asentaa määritetystä laajennuslähteestä.</translation>
    </message>
    <message>
        <source>This plugin entry point is not supported by this version of the app.</source>
        <translation>Tämä sovelluksen versio ei tue tämän laajennuksen aloituskohtaa.</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>Päivitysten tarkistus epäonnistui</translation>
    </message>
    <message>
        <source>Failed to check for storage plugin updates.</source>
        <translation>Tallennustilalaajennusten päivitysten tarkistus epäonnistui.</translation>
    </message>
    <message>
        <source>Install failed</source>
        <translation>Asennus epäonnistui</translation>
    </message>
    <message>
        <source>Failed to install plugin.</source>
        <translation>Laajennuksen asennus epäonnistui.</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Päivitys epäonnistui</translation>
    </message>
    <message>
        <source>Failed to update plugin.</source>
        <translation>Laajennuksen päivitys epäonnistui.</translation>
    </message>
    <message>
        <source>Uninstall failed</source>
        <translation>Asennuksen poisto epäonnistui</translation>
    </message>
    <message>
        <source>Failed to uninstall plugin.</source>
        <translation>Laajennuksen asennuksen poisto epäonnistui.</translation>
    </message>
    <message>
        <source>Install Storage Plugin</source>
        <translation>Asenna tallennustilalaajennus</translation>
    </message>
    <message>
        <source>Tessary plugins (*.tsryplugin *.zip);;All files (*)</source>
        <translation>Tessary-laajennukset (*.tsryplugin *.zip);;Kaikki tiedostot (*)</translation>
    </message>
    <message>
        <source>Failed to install plugin archive.</source>
        <translation>Laajennusarkiston asennus epäonnistui.</translation>
    </message>
    <message>
        <source>Not supported</source>
        <translation>Ei tuettu</translation>
    </message>
    <message>
        <source>Uninstall removes it</source>
        <translation>Poista asennus poistaa sen</translation>
    </message>
    <message>
        <source>Install adds it</source>
        <translation>Asenna lisää sen</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Tarkista päivitykset</translation>
    </message>
    <message>
        <source>Install from File...</source>
        <translation>Asenna tiedostosta...</translation>
    </message>
    <message>
        <source>Install from File... with its signed package</source>
        <translation>Asenna tiedostosta... sen allekirjoitetulla paketilla</translation>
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
        <translation>Albania</translation>
    </message>
    <message>
        <source>Amharic</source>
        <translation>Amhara</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabia</translation>
    </message>
    <message>
        <source>Armenian</source>
        <translation>Armenia</translation>
    </message>
    <message>
        <source>Assamese</source>
        <translation>Assami</translation>
    </message>
    <message>
        <source>Azerbaijani</source>
        <translation>Azeri</translation>
    </message>
    <message>
        <source>Basque</source>
        <translation>Baski</translation>
    </message>
    <message>
        <source>Belarusian</source>
        <translation>Valkovenäjä</translation>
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
        <translation>Bosnia</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>Bulgaria</translation>
    </message>
    <message>
        <source>Burmese</source>
        <translation>Burma</translation>
    </message>
    <message>
        <source>Catalan</source>
        <translation>Katalaani</translation>
    </message>
    <message>
        <source>Corsican</source>
        <translation>Korsika</translation>
    </message>
    <message>
        <source>Croatian</source>
        <translation>Kroatia</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Tšekki</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Tanska</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Hollanti</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Englanti</translation>
    </message>
    <message>
        <source>Esperanto</source>
        <translation>Esperanto</translation>
    </message>
    <message>
        <source>Estonian</source>
        <translation>Viro</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Suomi</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Ranska</translation>
    </message>
    <message>
        <source>Frisian</source>
        <translation>Friisi</translation>
    </message>
    <message>
        <source>Galician</source>
        <translation>Galicia</translation>
    </message>
    <message>
        <source>Georgian</source>
        <translation>Georgia</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Saksa</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Kreikka</translation>
    </message>
    <message>
        <source>Gujarati</source>
        <translation>Gudžarati</translation>
    </message>
    <message>
        <source>Haitian Creole</source>
        <translation>Haitinkreoli</translation>
    </message>
    <message>
        <source>Hausa</source>
        <translation>Hausa</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Heprea</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>Hindi</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Unkari</translation>
    </message>
    <message>
        <source>Icelandic</source>
        <translation>Islanti</translation>
    </message>
    <message>
        <source>Igbo</source>
        <translation>Igbo</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>Indonesia</translation>
    </message>
    <message>
        <source>Irish</source>
        <translation>Iiri</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italia</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japani</translation>
    </message>
    <message>
        <source>Javanese</source>
        <translation>Jaava</translation>
    </message>
    <message>
        <source>Kannada</source>
        <translation>Kannada</translation>
    </message>
    <message>
        <source>Kazakh</source>
        <translation>Kazakki</translation>
    </message>
    <message>
        <source>Khmer</source>
        <translation>Khmer</translation>
    </message>
    <message>
        <source>Kinyarwanda</source>
        <translation>Ruanda</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Korea</translation>
    </message>
    <message>
        <source>Kurdish</source>
        <translation>Kurdi</translation>
    </message>
    <message>
        <source>Kyrgyz</source>
        <translation>Kirgiisi</translation>
    </message>
    <message>
        <source>Lao</source>
        <translation>Lao</translation>
    </message>
    <message>
        <source>Latvian</source>
        <translation>Latvia</translation>
    </message>
    <message>
        <source>Lithuanian</source>
        <translation>Liettua</translation>
    </message>
    <message>
        <source>Luxembourgish</source>
        <translation>Luxemburg</translation>
    </message>
    <message>
        <source>Macedonian</source>
        <translation>Makedonia</translation>
    </message>
    <message>
        <source>Malay</source>
        <translation>Malaiji</translation>
    </message>
    <message>
        <source>Malayalam</source>
        <translation>Malajalam</translation>
    </message>
    <message>
        <source>Maltese</source>
        <translation>Malta</translation>
    </message>
    <message>
        <source>Marathi</source>
        <translation>Marathi</translation>
    </message>
    <message>
        <source>Mongolian</source>
        <translation>Mongoli</translation>
    </message>
    <message>
        <source>Nepali</source>
        <translation>Nepali</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Norja</translation>
    </message>
    <message>
        <source>Odia</source>
        <translation>Orija</translation>
    </message>
    <message>
        <source>Pashto</source>
        <translation>Paštu</translation>
    </message>
    <message>
        <source>Persian</source>
        <translation>Persia</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Puola</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugali</translation>
    </message>
    <message>
        <source>Punjabi</source>
        <translation>Pandžabi</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Romania</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Venäjä</translation>
    </message>
    <message>
        <source>Serbian</source>
        <translation>Serbia</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>Yksinkertaistettu kiina</translation>
    </message>
    <message>
        <source>Sindhi</source>
        <translation>Sindhi</translation>
    </message>
    <message>
        <source>Sinhala</source>
        <translation>Sinhala</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>Slovakki</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>Sloveeni</translation>
    </message>
    <message>
        <source>Somali</source>
        <translation>Somali</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Espanja</translation>
    </message>
    <message>
        <source>Swahili</source>
        <translation>Swahili</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Ruotsi</translation>
    </message>
    <message>
        <source>Tagalog</source>
        <translation>Tagalog</translation>
    </message>
    <message>
        <source>Tamil</source>
        <translation>Tamili</translation>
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
        <translation>Perinteinen kiina</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turkki</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Ukraina</translation>
    </message>
    <message>
        <source>Urdu</source>
        <translation>Urdu</translation>
    </message>
    <message>
        <source>Uyghur</source>
        <translation>Uiguuri</translation>
    </message>
    <message>
        <source>Uzbek</source>
        <translation>Uzbekki</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnam</translation>
    </message>
    <message>
        <source>Welsh</source>
        <translation>Kymri</translation>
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
        <translation>&amp;Englanti</translation>
    </message>
    <message>
        <source>&amp;French</source>
        <translation>&amp;Ranska</translation>
    </message>
    <message>
        <source>&amp;German</source>
        <translation>&amp;Saksa</translation>
    </message>
    <message>
        <source>&amp;Hindi</source>
        <translation>Hin&amp;di</translation>
    </message>
    <message>
        <source>&amp;Italian</source>
        <translation>&amp;Italia</translation>
    </message>
    <message>
        <source>&amp;Spanish</source>
        <translation>Espan&amp;ja</translation>
    </message>
    <message>
        <source>&amp;Turkish</source>
        <translation>&amp;Turkki</translation>
    </message>
    <message>
        <source>&amp;Korean</source>
        <translation>&amp;Korea</translation>
    </message>
    <message>
        <source>&amp;Simplified Chinese</source>
        <translation>&amp;Yksinkertaistettu kiina</translation>
    </message>
    <message>
        <source>&amp;Dutch</source>
        <translation>&amp;Hollanti</translation>
    </message>
    <message>
        <source>&amp;Swedish</source>
        <translation>Ru&amp;otsi</translation>
    </message>
    <message>
        <source>&amp;Icelandic</source>
        <translation>Is&amp;lanti</translation>
    </message>
    <message>
        <source>&amp;Norwegian</source>
        <translation>&amp;Norja</translation>
    </message>
    <message>
        <source>&amp;Finnish</source>
        <translation>Suo&amp;mi</translation>
    </message>
    <message>
        <source>&amp;Danish</source>
        <translation>T&amp;anska</translation>
    </message>
    <message>
        <source>&amp;Portuguese</source>
        <translation>Portu&amp;gali</translation>
    </message>
    <message>
        <source>&amp;Polish</source>
        <translation>&amp;Puola</translation>
    </message>
    <message>
        <source>&amp;Russian</source>
        <translation>&amp;Venäjä</translation>
    </message>
    <message>
        <source>&amp;Ukrainian</source>
        <translation>&amp;Ukraina</translation>
    </message>
    <message>
        <source>Sorting rules...</source>
        <translation>Lajittelusäännöt...</translation>
    </message>
    <message>
        <source>Choose what to sort, how to group files, and how to name pictures and documents.</source>
        <translation>Valitse, mitä lajitellaan, miten tiedostot ryhmitellään ja miten kuvat ja asiakirjat nimetään.</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Selaa…</translation>
    </message>
    <message>
        <source>Destination:</source>
        <translation>Kohde:</translation>
    </message>
    <message>
        <source>Create category folders</source>
        <translation>Luo luokkakansiot</translation>
    </message>
    <message>
        <source>Use existing folder structure</source>
        <translation>Käytä olemassa olevaa kansiorakennetta</translation>
    </message>
    <message>
        <source>Create new category folders, or sort into the existing folders at your chosen destination.</source>
        <translation>Luo uudet luokkakansiot tai lajittele valitun kohteen olemassa oleviin kansioihin.</translation>
    </message>
    <message>
        <source>Stop analyzing</source>
        <translation>Lopeta analysointi</translation>
    </message>
    <message>
        <source>Analyze folder</source>
        <translation>Analysoi kansio</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Tiedosto</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tyyppi</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Luokka</translation>
    </message>
    <message>
        <source>Subcategory</source>
        <translation>Alaluokka</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Tila</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Kansio</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Valmis</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Tiedosto</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Muokkaa</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Näytä</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Asetukset</translation>
    </message>
    <message>
        <source>&amp;Plugins</source>
        <translation>&amp;Laajennukset</translation>
    </message>
    <message>
        <source>&amp;Development</source>
        <translation>&amp;Kehitys</translation>
    </message>
    <message>
        <source>&amp;Tests</source>
        <translation>Test&amp;it</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Lopeta</translation>
    </message>
    <message>
        <source>Create folder structure...</source>
        <translation>Luo kansiorakenne...</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopioi</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Leikkaa</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>L&amp;iitä</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Poista</translation>
    </message>
    <message>
        <source>File &amp;Explorer</source>
        <translation>&amp;Tiedostonhallinta</translation>
    </message>
    <message>
        <source>Select &amp;LLM…</source>
        <translation>Valitse &amp;LLM…</translation>
    </message>
    <message>
        <source>&amp;About Tessary</source>
        <translation>&amp;Tietoja Tessarysta</translation>
    </message>
    <message>
        <source>&amp;Quick Start Guide</source>
        <translation>&amp;Pikaopas</translation>
    </message>
    <message>
        <source>&amp;FAQ</source>
        <translation>&amp;UKK</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ohje</translation>
    </message>
    <message>
        <source>File Explorer</source>
        <translation>Tiedostonhallinta</translation>
    </message>
    <message>
        <source>Choose the AI models used to sort and rename files. Local models run on your computer; API connections send analysis data to the selected server.</source>
        <translation>Valitse tekoälymallit, joilla tiedostot lajitellaan ja nimetään uudelleen. Paikalliset mallit toimivat tietokoneellasi; API-yhteydet lähettävät analyysitiedot valitulle palvelimelle.</translation>
    </message>
    <message>
        <source>Create or edit lists of category names to use when sorting into category folders.</source>
        <translation>Luo tai muokkaa luokkanimien luetteloita, joita käytetään lajiteltaessa luokkakansioihin.</translation>
    </message>
    <message>
        <source>Forget sorting preferences learned from your approved changes. Your files stay in place, and saved analysis results are kept. You will be asked to confirm first.</source>
        <translation>Unohda hyväksymistäsi muutoksista opitut lajittelumieltymykset. Tiedostosi pysyvät paikallaan, ja tallennetut analyysitulokset säilytetään. Sinulta pyydetään ensin vahvistus.</translation>
    </message>
    <message>
        <source>Review or clear results saved from earlier analyses. This does not delete your files.</source>
        <translation>Tarkastele tai tyhjennä aiemmista analyyseista tallennettuja tuloksia. Tämä ei poista tiedostojasi.</translation>
    </message>
    <message>
        <source>Choose the language for the app&apos;s windows and menus.</source>
        <translation>Valitse sovelluksen ikkunoiden ja valikoiden kieli.</translation>
    </message>
    <message>
        <source>Choose the language for category folder names and suggested filenames. Existing folders keep their names.</source>
        <translation>Valitse luokkakansioiden nimien ja ehdotettujen tiedostonimien kieli. Olemassa olevat kansiot säilyttävät nimensä.</translation>
    </message>
    <message>
        <source>Cancelling analysis…</source>
        <translation>Perutaan analyysia…</translation>
    </message>
    <message>
        <source>Analyzing…</source>
        <translation>Analysoidaan…</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Kansio:</translation>
    </message>
    <message>
        <source>Choose the folder containing the files you want to sort.</source>
        <translation>Valitse kansio, jossa lajiteltavat tiedostot ovat.</translation>
    </message>
    <message>
        <source>Choose where sorted files and folders should go. Leave this blank to sort within the folder you are analyzing. Renaming alone does not move files.</source>
        <translation>Valitse, minne lajitellut tiedostot ja kansiot menevät. Jätä tyhjäksi, jos haluat lajitella analysoitavan kansion sisällä. Pelkkä uudelleennimeäminen ei siirrä tiedostoja.</translation>
    </message>
    <message>
        <source>Use subcategories</source>
        <translation>Käytä alaluokkia</translation>
    </message>
    <message>
        <source>Create subfolders within category folders, for example Documents &gt; Invoices. Applies only when creating category folders.</source>
        <translation>Luo alikansioita luokkakansioiden sisään, esimerkiksi Asiakirjat &gt; Laskut. Koskee vain luokkakansioiden luomista.</translation>
    </message>
    <message>
        <source>Sorting style</source>
        <translation>Lajittelutapa</translation>
    </message>
    <message>
        <source>Choose More refined for detailed categories, or More consistent to group similar items under the same category names.</source>
        <translation>Valitse Tarkempi yksityiskohtaisia luokkia varten tai Yhtenäisempi, jos haluat ryhmitellä samankaltaiset kohteet samojen luokkanimien alle.</translation>
    </message>
    <message>
        <source>More refined</source>
        <translation>Tarkempi</translation>
    </message>
    <message>
        <source>Use more detailed category names to describe each item, even if similar items end up in different categories.</source>
        <translation>Käytä yksityiskohtaisempia luokkanimiä kunkin kohteen kuvaamiseen, vaikka samankaltaiset kohteet päätyisivät eri luokkiin.</translation>
    </message>
    <message>
        <source>More consistent</source>
        <translation>Yhtenäisempi</translation>
    </message>
    <message>
        <source>Group similar items under the same category names to keep your folders more consistent.</source>
        <translation>Ryhmittele samankaltaiset kohteet samojen luokkanimien alle, jotta kansiosi pysyvät yhtenäisempinä.</translation>
    </message>
    <message>
        <source>Suggest new folders when needed</source>
        <translation>Ehdota tarvittaessa uusia kansioita</translation>
    </message>
    <message>
        <source>When sorting into existing folders, suggest a new folder if none fits. New folders are created only when you apply the changes.</source>
        <translation>Kun lajitellaan olemassa oleviin kansioihin, ehdota uutta kansiota, jos mikään ei sovi. Uudet kansiot luodaan vasta, kun toteutat muutokset.</translation>
    </message>
    <message>
        <source>Choose a starter folder structure and where to create it. You can then sort files into those folders.</source>
        <translation>Valitse aloituskansiorakenne ja paikka, johon se luodaan. Sen jälkeen voit lajitella tiedostoja näihin kansioihin.</translation>
    </message>
    <message>
        <source>Use a whitelist</source>
        <translation>Käytä sallittulistaa</translation>
    </message>
    <message>
        <source>Use only category and subcategory names from a list you choose. This applies when sorting into category folders.</source>
        <translation>Käytä vain valitsemasi luettelon luokka- ja alaluokkanimiä. Koskee lajittelua luokkakansioihin.</translation>
    </message>
    <message>
        <source>Choose the list of allowed category names to use when the whitelist is enabled.</source>
        <translation>Valitse sallittujen luokkanimien luettelo, jota käytetään, kun sallittulista on käytössä.</translation>
    </message>
    <message>
        <source>Sort files</source>
        <translation>Lajittele tiedostot</translation>
    </message>
    <message>
        <source>Sort individual files into suitable folders. You can review the suggested moves before applying them.</source>
        <translation>Lajittele yksittäiset tiedostot sopiviin kansioihin. Voit tarkistaa ehdotetut siirrot ennen niiden toteuttamista.</translation>
    </message>
    <message>
        <source>Sort folders</source>
        <translation>Lajittele kansiot</translation>
    </message>
    <message>
        <source>Sort whole folders while keeping their contents together.</source>
        <translation>Lajittele kokonaisia kansioita pitäen niiden sisällön yhdessä.</translation>
    </message>
    <message>
        <source>Scan subfolders</source>
        <translation>Käy läpi alikansiot</translation>
    </message>
    <message>
        <source>Also look inside subfolders when finding files and folders to sort.</source>
        <translation>Etsi lajiteltavia tiedostoja ja kansioita myös alikansioiden sisältä.</translation>
    </message>
    <message>
        <source>Process picture files only (ignore any other files)</source>
        <translation>Käsittele vain kuvatiedostoja (ohita muut tiedostot)</translation>
    </message>
    <message>
        <source>Work only with supported picture files in your selection.</source>
        <translation>Käsittele valinnastasi vain tuettuja kuvatiedostoja.</translation>
    </message>
    <message>
        <source>Add image creation date (if available) to category name</source>
        <translation>Lisää kuvan luontipäivä (jos saatavilla) luokan nimeen</translation>
    </message>
    <message>
        <source>Include a picture&apos;s creation date in its category folder name when the date is available. Existing folders keep their names.</source>
        <translation>Lisää kuvan luontipäivä sen luokkakansion nimeen, kun päivä on tiedossa. Olemassa olevat kansiot säilyttävät nimensä.</translation>
    </message>
    <message>
        <source>Add photo date and place to filename (if available)</source>
        <translation>Lisää valokuvan päivä ja paikka tiedostonimeen (jos saatavilla)</translation>
    </message>
    <message>
        <source>Dates are read locally from photo metadata. Place lookup sends photo GPS coordinates rounded to three decimal places to OpenStreetMap&apos;s Nominatim service, including when using local AI models. Turn this option off to keep photo locations local.</source>
        <translation>Päivämäärät luetaan paikallisesti valokuvien metatiedoista. Paikkahaku lähettää valokuvien GPS-koordinaatit kolmeen desimaaliin pyöristettyinä OpenStreetMapin Nominatim-palveluun, myös paikallisia tekoälymalleja käytettäessä. Poista tämä valinta käytöstä, jos haluat pitää valokuvien sijainnit paikallisina.</translation>
    </message>
    <message>
        <source>Add audio/video metadata to file name (if available)</source>
        <translation>Lisää ääni- tai videotiedoston metatiedot tiedostonimeen (jos saatavilla)</translation>
    </message>
    <message>
        <source>Use details such as the year, artist, title, or album to suggest clearer names for music and video files when available.</source>
        <translation>Käytä tietoja, kuten vuotta, esittäjää, nimeä tai albumia, selkeämpien nimien ehdottamiseen musiikki- ja videotiedostoille, kun tiedot ovat saatavilla.</translation>
    </message>
    <message>
        <source>Offer to rename picture files</source>
        <translation>Tarjoa kuvatiedostojen uudelleennimeämistä</translation>
    </message>
    <message>
        <source>Suggest clearer names for supported picture files. You can review the suggestions before applying them.</source>
        <translation>Ehdota selkeämpiä nimiä tuetuille kuvatiedostoille. Voit tarkistaa ehdotukset ennen niiden toteuttamista.</translation>
    </message>
    <message>
        <source>Rename pictures without moving</source>
        <translation>Nimeä kuvat uudelleen siirtämättä</translation>
    </message>
    <message>
        <source>Keep pictures in their current folders and suggest new names only. Picture renaming must also be enabled.</source>
        <translation>Pidä kuvat nykyisissä kansioissaan ja ehdota vain uusia nimiä. Kuvien uudelleennimeämisen on myös oltava käytössä.</translation>
    </message>
    <message>
        <source>Show or hide picture analysis options</source>
        <translation>Näytä tai piilota kuva-analyysin valinnat</translation>
    </message>
    <message>
        <source>Analyze document files by content</source>
        <translation>Analysoi asiakirjatiedostot sisällön perusteella</translation>
    </message>
    <message>
        <source>Use the text inside supported documents to suggest suitable folders and clearer names. API connections send extracted document text to the selected server.</source>
        <translation>Käytä tuettujen asiakirjojen tekstiä sopivien kansioiden ja selkeämpien nimien ehdottamiseen. API-yhteydet lähettävät asiakirjoista poimitun tekstin valitulle palvelimelle.</translation>
    </message>
    <message>
        <source>Process document files only (ignore any other files)</source>
        <translation>Käsittele vain asiakirjatiedostoja (ohita muut tiedostot)</translation>
    </message>
    <message>
        <source>Work only with supported document files in your selection.</source>
        <translation>Käsittele valinnastasi vain tuettuja asiakirjatiedostoja.</translation>
    </message>
    <message>
        <source>Offer to rename document files</source>
        <translation>Tarjoa asiakirjatiedostojen uudelleennimeämistä</translation>
    </message>
    <message>
        <source>Suggest clearer names for supported document files. You can review the suggestions before applying them.</source>
        <translation>Ehdota selkeämpiä nimiä tuetuille asiakirjatiedostoille. Voit tarkistaa ehdotukset ennen niiden toteuttamista.</translation>
    </message>
    <message>
        <source>Rename documents without moving</source>
        <translation>Nimeä asiakirjat uudelleen siirtämättä</translation>
    </message>
    <message>
        <source>Keep documents in their current folders and suggest new names only. Document renaming must also be enabled.</source>
        <translation>Pidä asiakirjat nykyisissä kansioissaan ja ehdota vain uusia nimiä. Asiakirjojen uudelleennimeämisen on myös oltava käytössä.</translation>
    </message>
    <message>
        <source>Add document creation date (if available) to category name</source>
        <translation>Lisää asiakirjan luontipäivä (jos saatavilla) luokan nimeen</translation>
    </message>
    <message>
        <source>Include a document&apos;s creation date in its category folder name when the date is available. Existing folders keep their names.</source>
        <translation>Lisää asiakirjan luontipäivä sen luokkakansion nimeen, kun päivä on tiedossa. Olemassa olevat kansiot säilyttävät nimensä.</translation>
    </message>
    <message>
        <source>Show or hide document analysis options</source>
        <translation>Näytä tai piilota asiakirja-analyysin valinnat</translation>
    </message>
    <message>
        <source>Analyze picture files by content</source>
        <translation>Analysoi kuvatiedostot sisällön perusteella</translation>
    </message>
    <message>
        <source>Use an AI model to understand what your pictures show. Local models run on your computer; API connections send picture contents to the selected server.</source>
        <translation>Käytä tekoälymallia ymmärtämään, mitä kuvasi esittävät. Paikalliset mallit toimivat tietokoneellasi; API-yhteydet lähettävät kuvien sisällön valitulle palvelimelle.</translation>
    </message>
    <message>
        <source>&amp;Interface language</source>
        <translation>Kä&amp;yttöliittymän kieli</translation>
    </message>
    <message>
        <source>&amp;Category language</source>
        <translation>Luokkien &amp;kieli</translation>
    </message>
    <message>
        <source>&amp;Sorting Rules...</source>
        <translation>L&amp;ajittelusäännöt...</translation>
    </message>
    <message>
        <source>System &amp;compatibility check…</source>
        <translation>&amp;Järjestelmän yhteensopivuustesti…</translation>
    </message>
    <message>
        <source>Create &amp;folder structure...</source>
        <translation>Luo &amp;kansiorakenne...</translation>
    </message>
    <message>
        <source>&amp;Undo last run</source>
        <translation>Kumoa &amp;viimeisin ajo</translation>
    </message>
    <message>
        <source>Rename and categorization &amp;history…</source>
        <translation>&amp;Uudelleennimeämis- ja luokitteluhistoria…</translation>
    </message>
    <message>
        <source>&amp;Manage plugins</source>
        <translation>&amp;Hallitse laajennuksia</translation>
    </message>
    <message>
        <source>Manage category &amp;whitelists…</source>
        <translation>Hallitse luokkien &amp;sallittulistoja…</translation>
    </message>
    <message>
        <source>&amp;Reset learned behavior…</source>
        <translation>&amp;Nollaa opittu toiminta…</translation>
    </message>
    <message>
        <source>Cl&amp;ear cache…</source>
        <translation>&amp;Tyhjennä välimuisti…</translation>
    </message>
    <message>
        <source>&amp;Log prompts and responses to stdout</source>
        <translation>&amp;Kirjaa kehotteet ja vastaukset vakiotulosteeseen</translation>
    </message>
    <message>
        <source>&amp;Run large whitelist LLM test…</source>
        <translation>&amp;Aja suuren sallittulistan LLM-testi…</translation>
    </message>
    <message>
        <source>About Q&amp;t</source>
        <translation>Tietoja &amp;Qt:sta</translation>
    </message>
    <message>
        <source>About A&amp;GPL</source>
        <translation>Tietoja &amp;AGPL:stä</translation>
    </message>
</context>
<context>
    <name>VisualModelCatalog</name>
    <message>
        <source>Qwen3.5 4B (text model)</source>
        <translation>Qwen3.5 4B (tekstimalli)</translation>
    </message>
    <message>
        <source>Qwen3.5 4B mmproj (vision encoder)</source>
        <translation>Qwen3.5 4B mmproj (kuvakooderi)</translation>
    </message>
    <message>
        <source>LLaVA 1.6 Mistral 7B (text model)</source>
        <translation>LLaVA 1.6 Mistral 7B (tekstimalli)</translation>
    </message>
    <message>
        <source>LLaVA mmproj (vision encoder)</source>
        <translation>LLaVA mmproj (kuvakooderi)</translation>
    </message>
    <message>
        <source>Gemma 3 4B IT (text model)</source>
        <translation>Gemma 3 4B IT (tekstimalli)</translation>
    </message>
    <message>
        <source>Gemma 3 4B mmproj (vision encoder)</source>
        <translation>Gemma 3 4B mmproj (kuvakooderi)</translation>
    </message>
    <message>
        <source>Custom visual text model</source>
        <translation>Mukautettu kuvien tekstimalli</translation>
    </message>
    <message>
        <source>Custom mmproj</source>
        <translation>Mukautettu mmproj</translation>
    </message>
</context>
<context>
    <name>WhitelistManagerDialog</name>
    <message>
        <source>Category whitelists</source>
        <translation>Luokkien sallittulistat</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Lisää</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Muokkaa</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Poista</translation>
    </message>
    <message>
        <source>Cannot remove</source>
        <translation>Ei voi poistaa</translation>
    </message>
    <message>
        <source>The default list cannot be removed.</source>
        <translation>Oletusluetteloa ei voi poistaa.</translation>
    </message>
    <message>
        <source>Remove whitelist</source>
        <translation>Poista sallittulista</translation>
    </message>
    <message>
        <source>Remove the whitelist &quot;%1&quot;?</source>
        <translation>Poistetaanko sallittulista &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Could not save the whitelists to &apos;%1&apos;.</source>
        <translation>Sallittulistoja ei voitu tallentaa kohteeseen &apos;%1&apos;.</translation>
    </message>
</context>
</TS>
