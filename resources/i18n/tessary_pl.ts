<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>AnalysisCoordinator</name>
    <message>
        <source>[SCAN] Exploring %1</source>
        <translation>[SCAN] Przeglądanie %1</translation>
    </message>
    <message>
        <source>[PROCESS] Letting the AI do its magic...</source>
        <translation>[PROCESS] SI czaruje...</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>[SORT] %1 (%2)</source>
        <translation>[SORT] %1 (%2)</translation>
    </message>
    <message>
        <source>[VISION] Using cached suggestion for %1</source>
        <translation>[VISION] Używanie zapisanej sugestii dla %1</translation>
    </message>
    <message>
        <source>[DOC] Using cached suggestion for %1</source>
        <translation>[DOC] Używanie zapisanej sugestii dla %1</translation>
    </message>
    <message>
        <source>[DOC] Analyzing %1</source>
        <translation>[DOC] Analizowanie %1</translation>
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
        <translation>[VISION] Dekodowanie partii obrazów %1/%2 (%3%)</translation>
    </message>
    <message>
        <source>[VISION] Switching visual analysis to CPU.</source>
        <translation>[VISION] Przełączanie analizy obrazów na CPU.</translation>
    </message>
    <message>
        <source>[VISION-ERROR] %1</source>
        <translation>[VISION-ERROR] %1</translation>
    </message>
    <message>
        <source>[VISION] Visual analysis disabled; falling back to filenames.</source>
        <translation>[VISION] Analiza obrazów wyłączona; używane są nazwy plików.</translation>
    </message>
    <message>
        <source>[VISION] GPU memory issue detected. Switching to CPU.</source>
        <translation>[VISION] Wykryto problem z pamięcią GPU. Przełączanie na CPU.</translation>
    </message>
    <message>
        <source>[VISION] Visual analysis disabled for remaining images.</source>
        <translation>[VISION] Analiza obrazów wyłączona dla pozostałych obrazów.</translation>
    </message>
    <message>
        <source>[VISION] Analyzing %1</source>
        <translation>[VISION] Analizowanie %1</translation>
    </message>
    <message>
        <source>[VISION] Runtime: backend=%1 | text=%2 | mmproj=%3 | batch_size=%4</source>
        <translation>[VISION] Środowisko: backend=%1 | tekst=%2 | mmproj=%3 | rozmiar partii=%4</translation>
    </message>
    <message>
        <source>[VISION] Timing %1: load %2 | describe %3 | filename %4 | total %5</source>
        <translation>[VISION] Czasy %1: wczytanie %2 | opis %3 | nazwa pliku %4 | razem %5</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Nieznany</translation>
    </message>
    <message>
        <source>The analysis stopped: the model server at %1 refused the connection.</source>
        <translation>Analiza została przerwana: serwer modelu pod adresem %1 odrzucił połączenie.</translation>
    </message>
    <message>
        <source>The analysis stopped: the model server at %1 closed the connection without an answer.</source>
        <translation>Analiza została przerwana: serwer modelu pod adresem %1 zamknął połączenie bez odpowiedzi.</translation>
    </message>
    <message>
        <source>The analysis stopped: the model server at %1 did not answer in time.</source>
        <translation>Analiza została przerwana: serwer modelu pod adresem %1 nie odpowiedział na czas.</translation>
    </message>
    <message>
        <source>The analysis stopped: the model server %1 could not be found.</source>
        <translation>Analiza została przerwana: nie znaleziono serwera modelu %1.</translation>
    </message>
    <message>
        <source>The analysis stopped: the model server at %1 could not be reached.</source>
        <translation>Analiza została przerwana: nie można połączyć się z serwerem modelu pod adresem %1.</translation>
    </message>
    <message>
        <source>Check that the server is running and reachable, and that the model chosen in Settings &gt; Select LLM is the one it serves.</source>
        <translation>Sprawdź, czy serwer działa i jest osiągalny oraz czy model wybrany w Ustawienia &gt; Wybierz LLM jest tym, który udostępnia.</translation>
    </message>
    <message>
        <source>Files analyzed before the failure: %1 of %2. Their results are kept in the cache; the next analysis asks only for the rest.</source>
        <translation>Pliki przeanalizowane przed błędem: %1 z %2. Ich wyniki pozostają w pamięci podręcznej; następna analiza zapyta tylko o resztę.</translation>
    </message>
    <message>
        <source>[SCAN] Left out of the destination folders (it cannot be read): %1</source>
        <translation>[SCAN] Pominięto w folderach docelowych (nie można odczytać): %1</translation>
    </message>
    <message>
        <source>The analysis stopped: the model server at %1 answered every request with a server error.</source>
        <translation>Analiza została przerwana: serwer modelu pod adresem %1 odpowiedział na każde żądanie błędem serwera.</translation>
    </message>
    <message>
        <source>The analysis did not start: the categorization cache %1 cannot be used: %2

No file was sent to the model. Check the file and its folder (or move it away, and a new cache is made), then start Tessary again.</source>
        <translation>Analiza nie została rozpoczęta: nie można użyć pamięci podręcznej kategoryzacji %1: %2

Żaden plik nie został wysłany do modelu. Sprawdź plik i jego folder (albo przenieś go w inne miejsce, a zostanie utworzona nowa pamięć podręczna), a następnie ponownie uruchom Tessary.</translation>
    </message>
    <message>
        <source>The analysis stopped: the model server at %1 could not process any of the first requests (%2).</source>
        <translation>Analiza została przerwana: serwer modelu pod adresem %1 nie mógł przetworzyć żadnego z pierwszych żądań (%2).</translation>
    </message>
    <message>
        <source>The analysis stopped: the model server at %1 sent an answer larger than %2 MiB, which was not read.</source>
        <translation>Analiza została przerwana: serwer modelu pod adresem %1 wysłał odpowiedź większą niż %2 MiB, której nie odczytano.</translation>
    </message>
    <message>
        <source>[SCAN] Checking earlier results against the folders in %1</source>
        <translation>[SCAN] Sprawdzanie wcześniejszych wyników względem folderów w %1</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Tessary could not start.</source>
        <translation>Nie można uruchomić programu Tessary.</translation>
    </message>
</context>
<context>
    <name>ApplicationRestart</name>
    <message>
        <source>The selected model settings could not be saved. The app will stay open.</source>
        <translation>Nie udało się zapisać wybranych ustawień modelu. Aplikacja pozostanie otwarta.</translation>
    </message>
    <message>
        <source>Tessary could not restart. Close and reopen it manually.</source>
        <translation>Nie udało się ponownie uruchomić programu Tessary. Zamknij go i otwórz ponownie ręcznie.</translation>
    </message>
</context>
<context>
    <name>BackendManagementDialog</name>
    <message>
        <source>Manage local backends...</source>
        <translation>Zarządzaj lokalnymi backendami...</translation>
    </message>
    <message>
        <source>Changes take effect after restart. Model files are kept. CPU fallback is required while GPU backends are installed.</source>
        <translation>Zmiany zaczną obowiązywać po ponownym uruchomieniu. Pliki modeli zostaną zachowane. Dopóki zainstalowane są backendy GPU, wymagany jest zapasowy backend CPU.</translation>
    </message>
    <message>
        <source>Backend</source>
        <translation>Backend</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>This computer</source>
        <translation>Ten komputer</translation>
    </message>
    <message>
        <source>Install...</source>
        <translation>Zainstaluj...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Remove all</source>
        <translation>Usuń wszystkie</translation>
    </message>
    <message>
        <source>Recheck hardware</source>
        <translation>Sprawdź sprzęt ponownie</translation>
    </message>
    <message>
        <source>Cancel pending changes</source>
        <translation>Anuluj oczekujące zmiany</translation>
    </message>
    <message>
        <source>Removal pending</source>
        <translation>Oczekuje na usunięcie</translation>
    </message>
    <message>
        <source>Installation pending</source>
        <translation>Oczekuje na instalację</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Zainstalowany</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>Niezainstalowany</translation>
    </message>
    <message>
        <source>Supported</source>
        <translation>Obsługiwany</translation>
    </message>
    <message>
        <source>Not supported on this computer</source>
        <translation>Nieobsługiwany na tym komputerze</translation>
    </message>
    <message>
        <source>Reinstall...</source>
        <translation>Zainstaluj ponownie...</translation>
    </message>
    <message>
        <source>Remove all backends?</source>
        <translation>Usunąć wszystkie backendy?</translation>
    </message>
    <message>
        <source>Remove %1?</source>
        <translation>Usunąć %1?</translation>
    </message>
    <message>
        <source>Backend changes could not be applied. Review pending changes in backend management.</source>
        <translation>Nie udało się zastosować zmian backendów. Przejrzyj oczekujące zmiany w zarządzaniu backendami.</translation>
    </message>
    <message>
        <source>Hardware support has changed. Review the local backends for this computer.</source>
        <translation>Obsługa sprzętu zmieniła się. Przejrzyj lokalne backendy tego komputera.</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Nie teraz</translation>
    </message>
    <message>
        <source>Manage local &amp;backends...</source>
        <translation>&amp;Zarządzaj lokalnymi backendami...</translation>
    </message>
</context>
<context>
    <name>BackendSetupDialog</name>
    <message>
        <source>Backend installed. Restart Tessary to use local models.</source>
        <translation>Backend zainstalowany. Uruchom ponownie Tessary, aby używać modeli lokalnych.</translation>
    </message>
    <message>
        <source>Local model backends</source>
        <translation>Backendy modeli lokalnych</translation>
    </message>
    <message>
        <source>Restart Tessary</source>
        <translation>Uruchom ponownie Tessary</translation>
    </message>
    <message>
        <source>Restart later</source>
        <translation>Uruchom ponownie później</translation>
    </message>
    <message>
        <source>CPU only</source>
        <translation>Tylko CPU</translation>
    </message>
    <message>
        <source>Backend changes are ready. Restart Tessary to apply them.</source>
        <translation>Zmiany backendów są gotowe. Uruchom ponownie Tessary, aby je zastosować.</translation>
    </message>
    <message>
        <source>Checking system compatibility...</source>
        <translation>Sprawdzanie zgodności systemu...</translation>
    </message>
    <message>
        <source>Install a backend to run local text and image models on this computer. Model files are downloaded separately.</source>
        <translation>Zainstaluj backend, aby uruchamiać lokalne modele tekstowe i obrazowe na tym komputerze. Pliki modeli są pobierane osobno.</translation>
    </message>
    <message>
        <source>Download and install</source>
        <translation>Pobierz i zainstaluj</translation>
    </message>
    <message>
        <source>Install from ZIP...</source>
        <translation>Zainstaluj z pliku ZIP...</translation>
    </message>
    <message>
        <source>Runs on the CPU. Smallest download.</source>
        <translation>Działa na CPU. Najmniejsze pobieranie.</translation>
    </message>
    <message>
        <source>Uses the selected GPU backend and includes a separate CPU backend for fallback.</source>
        <translation>Używa wybranego backendu GPU i zawiera osobny zapasowy backend CPU.</translation>
    </message>
    <message>
        <source>Installed size %1</source>
        <translation>Rozmiar po instalacji: %1</translation>
    </message>
    <message>
        <source>Use an HTTPS download source, or install a matching ZIP pack.</source>
        <translation>Użyj źródła pobierania HTTPS lub zainstaluj pasujący pakiet ZIP.</translation>
    </message>
    <message>
        <source>Downloaded %1</source>
        <translation>Pobrano %1</translation>
    </message>
    <message>
        <source>Verifying and installing...</source>
        <translation>Weryfikowanie i instalowanie...</translation>
    </message>
    <message>
        <source>The local backend is queued and installs at the next start.</source>
        <translation>Lokalny backend czeka w kolejce i zostanie zainstalowany przy następnym uruchomieniu.</translation>
    </message>
    <message>
        <source>The pack server %1 could not be reached (%2). Check the network connection and try again, or use &quot;Install from ZIP...&quot; with a downloaded pack.</source>
        <translation>Nie udało się połączyć z serwerem pakietów %1 (%2). Sprawdź połączenie sieciowe i spróbuj ponownie albo użyj „Zainstaluj z pliku ZIP...” z pobranym pakietem.</translation>
    </message>
    <message>
        <source>This pack was downloaded before and is kept on this computer. It is checked and installed without downloading it again.</source>
        <translation>Ten pakiet został już pobrany i jest przechowywany na tym komputerze. Zostanie sprawdzony i zainstalowany bez ponownego pobierania.</translation>
    </message>
    <message>
        <source>The pack server %1 answered with an error (HTTP %2). Try again later, or use &quot;Install from ZIP...&quot; with a downloaded pack.</source>
        <translation>Serwer pakietów %1 odpowiedział błędem (HTTP %2). Spróbuj ponownie później albo użyj „Zainstaluj z pliku ZIP...” z pobranym pakietem.</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Zainstaluj</translation>
    </message>
</context>
<context>
    <name>CacheMaintenanceDialog</name>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Clear cache</source>
        <translation>Wyczyść pamięć podręczną</translation>
    </message>
    <message>
        <source>Remove cached categorization results, image place lookups, or log files. Downloaded models are managed separately in the LLM dialog.</source>
        <translation>Usuń zapisane w pamięci podręcznej wyniki kategoryzacji, wyszukiwania miejsc dla obrazów lub pliki dziennika. Pobranymi modelami zarządza się osobno w oknie LLM.</translation>
    </message>
    <message>
        <source>Cache cleanup is unavailable while analysis is running.</source>
        <translation>Czyszczenie pamięci podręcznej jest niedostępne podczas analizy.</translation>
    </message>
    <message>
        <source>Categorization cache</source>
        <translation>Pamięć podręczna kategoryzacji</translation>
    </message>
    <message>
        <source>Image location cache</source>
        <translation>Pamięć podręczna lokalizacji obrazów</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Dzienniki</translation>
    </message>
    <message>
        <source>Saves earlier sorting suggestions so files and folders can be analyzed faster next time.</source>
        <translation>Przechowuje wcześniejsze sugestie sortowania, aby następnym razem pliki i foldery można było analizować szybciej.</translation>
    </message>
    <message>
        <source>Saves place names found for photo locations so the app can reuse them without another online lookup.</source>
        <translation>Przechowuje nazwy miejsc znalezione dla lokalizacji zdjęć, aby aplikacja mogła ich użyć ponownie bez kolejnego wyszukiwania online.</translation>
    </message>
    <message>
        <source>Stores application log files used for troubleshooting and error reporting.</source>
        <translation>Przechowuje pliki dziennika aplikacji używane do rozwiązywania problemów i zgłaszania błędów.</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Ścieżka:</translation>
    </message>
    <message>
        <source>Estimated size:</source>
        <translation>Szacowany rozmiar:</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>This cache is already empty.</source>
        <translation>Ta pamięć podręczna jest już pusta.</translation>
    </message>
    <message>
        <source>Confirm cache clear</source>
        <translation>Potwierdź czyszczenie pamięci podręcznej</translation>
    </message>
    <message>
        <source>Clear %1?</source>
        <translation>Wyczyścić %1?</translation>
    </message>
    <message>
        <source>Path: %1
Estimated reclaimed space: %2

This cannot be undone.</source>
        <translation>Ścieżka: %1
Szacowane odzyskane miejsce: %2

Tej operacji nie można cofnąć.</translation>
    </message>
    <message>
        <source>Cleared %1.</source>
        <translation>Wyczyszczono %1.</translation>
    </message>
    <message>
        <source>The selected cache could not be removed.</source>
        <translation>Nie udało się usunąć wybranej pamięci podręcznej.</translation>
    </message>
    <message>
        <source>Clear %1</source>
        <translation>Wyczyść %1</translation>
    </message>
</context>
<context>
    <name>CategorizationDialog</name>
    <message>
        <source>This folder will be created if approved.</source>
        <translation>Ten folder zostanie utworzony po zatwierdzeniu.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Podgląd</translation>
    </message>
    <message>
        <source>Apply changes</source>
        <translation>Zastosuj zmiany</translation>
    </message>
    <message>
        <source>Review and Confirm</source>
        <translation>Przejrzyj i potwierdź</translation>
    </message>
    <message>
        <source>Undo this change</source>
        <translation>Cofnij tę zmianę</translation>
    </message>
    <message>
        <source>Select the highlighted items so their changes can be applied (Ctrl+Space).</source>
        <translation>Zaznacz wyróżnione elementy, aby można było zastosować ich zmiany (Ctrl+Space).</translation>
    </message>
    <message>
        <source>Select valid rename suggestions automatically. Items that also need sorting are selected only when automatic sorting selection is on. Review your selections before choosing %1.</source>
        <translation>Automatycznie zaznaczaj poprawne sugestie zmiany nazw. Elementy, które wymagają też sortowania, są zaznaczane tylko wtedy, gdy włączone jest automatyczne zaznaczanie sortowania. Przejrzyj zaznaczenia, zanim wybierzesz %1.</translation>
    </message>
    <message>
        <source>Select valid sorting suggestions automatically. Items that also need renaming are selected only when automatic rename selection is on. Review your selections before choosing %1.</source>
        <translation>Automatycznie zaznaczaj poprawne sugestie sortowania. Elementy, które wymagają też zmiany nazwy, są zaznaczane tylko wtedy, gdy włączone jest automatyczne zaznaczanie zmian nazw. Przejrzyj zaznaczenia, zanim wybierzesz %1.</translation>
    </message>
    <message>
        <source>Change the category and subcategory for all highlighted items.</source>
        <translation>Zmień kategorię i podkategorię wszystkich wyróżnionych elementów.</translation>
    </message>
    <message>
        <source>Process</source>
        <translation>Przetwarzaj</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Suggested filename</source>
        <translation>Sugerowana nazwa pliku</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategoria</translation>
    </message>
    <message>
        <source>Subcategory</source>
        <translation>Podkategoria</translation>
    </message>
    <message>
        <source>Target folder</source>
        <translation>Folder docelowy</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Miejsce docelowe</translation>
    </message>
    <message>
        <source>Moved</source>
        <translation>Przeniesiono</translation>
    </message>
    <message>
        <source>Renamed</source>
        <translation>Zmieniono nazwę</translation>
    </message>
    <message>
        <source>Renamed &amp; Moved</source>
        <translation>Zmieniono nazwę &amp; przeniesiono</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Pominięto</translation>
    </message>
    <message>
        <source>Not selected</source>
        <translation>Nie zaznaczono</translation>
    </message>
    <message>
        <source>No items selected</source>
        <translation>Nie zaznaczono elementów</translation>
    </message>
    <message>
        <source>Highlight one or more rows to select them for processing.</source>
        <translation>Wyróżnij jeden lub więcej wierszy, aby zaznaczyć je do przetworzenia.</translation>
    </message>
    <message>
        <source>Bulk edit unavailable</source>
        <translation>Edycja zbiorcza niedostępna</translation>
    </message>
    <message>
        <source>Bulk editing categories is unavailable while picture rename-only mode is active.</source>
        <translation>Zbiorcza edycja kategorii jest niedostępna, gdy aktywny jest tryb samej zmiany nazw obrazów.</translation>
    </message>
    <message>
        <source>Highlight one or more rows to edit their categories.</source>
        <translation>Wyróżnij jeden lub więcej wierszy, aby edytować ich kategorie.</translation>
    </message>
    <message>
        <source>Undo stopped: %1</source>
        <translation>Cofanie zostało przerwane: %1</translation>
    </message>
    <message>
        <source>Undo stopped at &quot;%1&quot;: %2</source>
        <translation>Cofanie zostało przerwane na „%1”: %2</translation>
    </message>
    <message>
        <source>The files not moved back yet stay listed; choose %1 to try again.</source>
        <translation>Pliki, których jeszcze nie przeniesiono z powrotem, pozostają na liście; wybierz %1, aby spróbować ponownie.</translation>
    </message>
    <message>
        <source>Applying stopped: %1</source>
        <translation>Stosowanie zmian zostało przerwane: %1</translation>
    </message>
    <message>
        <source>Applying stopped at &quot;%1&quot;: %2</source>
        <translation>Stosowanie zmian zostało przerwane na „%1”: %2</translation>
    </message>
    <message>
        <source>The files moved so far can be undone; choose %1 again to go on with the rows that were not reached.</source>
        <translation>Przeniesione dotąd pliki można cofnąć; wybierz ponownie %1, aby kontynuować z wierszami, do których nie dotarto.</translation>
    </message>
    <message>
        <source>The review could not be recorded: %1</source>
        <translation>Nie udało się zapisać przeglądu: %1</translation>
    </message>
    <message>
        <source>The review could not be recorded at &quot;%1&quot;: %2</source>
        <translation>Nie udało się zapisać przeglądu na „%1”: %2</translation>
    </message>
    <message>
        <source>Unchanged</source>
        <translation>Bez zmian</translation>
    </message>
    <message>
        <source>%1 of %2 entries could not be analyzed and are not selected; their Status says why.</source>
        <translation>Nie udało się przeanalizować %1 z %2 pozycji i nie są zaznaczone; ich stan podaje przyczynę.</translation>
    </message>
    <message>
        <source>Moved or renamed: %1  |  Skipped: %2  |  Failed: %3</source>
        <translation>Przeniesione lub ze zmienioną nazwą: %1  |  Pominięte: %2  |  Nieudane: %3</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Niepowodzenie</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Niepowodzenie: %1</translation>
    </message>
    <message>
        <source>Copied; the original was kept</source>
        <translation>Skopiowano; oryginał zachowano</translation>
    </message>
    <message>
        <source>Nothing to edit</source>
        <translation>Nic do edycji</translation>
    </message>
    <message>
        <source>The highlighted rows are renamed without moving, so they have no category to edit.</source>
        <translation>Wyróżnione wiersze mają zmienianą nazwę bez przenoszenia, więc nie mają kategorii do edycji.</translation>
    </message>
    <message>
        <source>Loading the review: %1 of %2 rows</source>
        <translation>Wczytywanie przeglądu: %1 z %2 wierszy</translation>
    </message>
    <message>
        <source>Recording the review: %1 of %2 rows</source>
        <translation>Zapisywanie przeglądu: %1 z %2 wierszy</translation>
    </message>
    <message>
        <source>Applying changes: %1 of %2 rows</source>
        <translation>Stosowanie zmian: %1 z %2 wierszy</translation>
    </message>
    <message>
        <source>Undoing: %1 of %2 files</source>
        <translation>Cofanie: %1 z %2 plików</translation>
    </message>
    <message>
        <source>Editing rows: %1 of %2</source>
        <translation>Edytowanie wierszy: %1 z %2</translation>
    </message>
    <message>
        <source>Sorting rows: %1 of %2</source>
        <translation>Sortowanie wierszy: %1 z %2</translation>
    </message>
    <message>
        <source>The cached results of this batch were not kept: %1</source>
        <translation>Wyniki tego przebiegu zapisane w pamięci podręcznej nie zostały zachowane: %1</translation>
    </message>
    <message>
        <source>Renames these files in their own folders. While it is checked, no row gets a subcategory folder.</source>
        <translation>Zmienia nazwy tych plików w ich własnych folderach. Dopóki to pole jest zaznaczone, żaden wiersz nie otrzymuje folderu podkategorii.</translation>
    </message>
    <message>
        <source>Renamed in its own folder: &quot;%1&quot; is checked.</source>
        <translation>Nazwa zmieniana we własnym folderze: zaznaczono „%1”.</translation>
    </message>
    <message>
        <source>Off while &quot;%1&quot; is checked: no row gets a subcategory folder.</source>
        <translation>Wyłączone, dopóki zaznaczono „%1”: żaden wiersz nie otrzymuje folderu podkategorii.</translation>
    </message>
    <message>
        <source>Tip: Click %1 cells or press F2 to rename them.</source>
        <translation>Wskazówka: kliknij komórki %1 lub naciśnij F2, aby zmienić ich nazwy.</translation>
    </message>
    <message>
        <source>Dry ru&amp;n preview</source>
        <translation>P&amp;odgląd przebiegu próbnego</translation>
    </message>
    <message>
        <source>Apply cha&amp;nges</source>
        <translation>&amp;Zastosuj zmiany</translation>
    </message>
    <message>
        <source>Select &amp;all</source>
        <translation>Zaznacz &amp;wszystko</translation>
    </message>
    <message>
        <source>Automatically select &amp;rename suggestions</source>
        <translation>Automatycznie zaznaczaj &amp;sugestie zmiany nazw</translation>
    </message>
    <message>
        <source>Automatically select &amp;sorting suggestions</source>
        <translation>A&amp;utomatycznie zaznaczaj sugestie sortowania</translation>
    </message>
    <message>
        <source>Select &amp;highlighted</source>
        <translation>Z&amp;aznacz wyróżnione</translation>
    </message>
    <message>
        <source>&amp;Edit selected...</source>
        <translation>&amp;Edytuj zaznaczone...</translation>
    </message>
    <message>
        <source>Create su&amp;bcategory folders</source>
        <translation>Utwórz &amp;foldery podkategorii</translation>
    </message>
    <message>
        <source>&amp;Dry run (preview only, do not move files)</source>
        <translation>Przebieg próbny (&amp;tylko podgląd, bez przenoszenia plików)</translation>
    </message>
    <message>
        <source>Rename &amp;pictures without moving</source>
        <translation>Zmień &amp;nazwy obrazów bez przenoszenia</translation>
    </message>
    <message>
        <source>Rename documen&amp;ts without moving</source>
        <translation>Zmień nazwy &amp;dokumentów bez przenoszenia</translation>
    </message>
    <message>
        <source>Pre&amp;view</source>
        <translation>&amp;Podgląd</translation>
    </message>
    <message>
        <source>Continue &amp;Later</source>
        <translation>&amp;Kontynuuj później</translation>
    </message>
    <message>
        <source>&amp;Undo this change</source>
        <translation>&amp;Cofnij tę zmianę</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>&amp;Zamknij</translation>
    </message>
    <message>
        <source>Cannot move here: %1 is a file, not a folder.</source>
        <translation>Nie można przenieść tutaj: %1 jest plikiem, a nie folderem.</translation>
    </message>
    <message>
        <source>The review history could not record this batch: %1. Its undo plan was saved as usual.</source>
        <translation>Historia przeglądu nie mogła zapisać tej partii: %1. Jej plan cofnięcia został zapisany jak zwykle.</translation>
    </message>
    <message numerus="yes">
        <source>Edited %n row(s);</source>
        <translation>
            <numerusform>Edytowano %n wiersz;</numerusform>
            <numerusform>Edytowano %n wiersze;</numerusform>
            <numerusform>Edytowano %n wierszy;</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n highlighted row(s) left unchanged: they are renamed without moving.</source>
        <translation>
            <numerusform>%n zaznaczony wiersz pozostał bez zmian: zmienia się tylko jego nazwa, bez przenoszenia.</numerusform>
            <numerusform>%n zaznaczone wiersze pozostały bez zmian: zmienia się tylko ich nazwa, bez przenoszenia.</numerusform>
            <numerusform>%n zaznaczonych wierszy pozostało bez zmian: zmienia się tylko ich nazwa, bez przenoszenia.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Undone: %n change(s) taken back.</source>
        <translation>
            <numerusform>Cofnięto: wycofano %n zmianę.</numerusform>
            <numerusform>Cofnięto: wycofano %n zmiany.</numerusform>
            <numerusform>Cofnięto: wycofano %n zmian.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n could not be taken back; their Status says why.</source>
        <translation>
            <numerusform>Nie udało się wycofać %n zmiany; jej stan podaje przyczynę.</numerusform>
            <numerusform>Nie udało się wycofać %n zmian; ich stan podaje przyczynę.</numerusform>
            <numerusform>Nie udało się wycofać %n zmian; ich stan podaje przyczynę.</numerusform>
        </translation>
    </message>
    <message>
        <source>Dry run: %1 of %2 rows checked</source>
        <translation>Próba: sprawdzono %1 z %2 wierszy</translation>
    </message>
    <message>
        <source>Quitting: the current file is finished and the moves made so far are recorded first.</source>
        <translation>Zamykanie: bieżący plik zostanie dokończony, a dotychczasowe przeniesienia najpierw zapisane.</translation>
    </message>
</context>
<context>
    <name>CategorizationProgressDialog</name>
    <message>
        <source>Activity log</source>
        <translation>Dziennik działań</translation>
    </message>
    <message>
        <source>Analyzing Files</source>
        <translation>Analizowanie plików</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Zakończone</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Document analysis</source>
        <translation>Analiza dokumentów</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Dokument</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>Finding destinations</source>
        <translation>Wyszukiwanie miejsc docelowych</translation>
    </message>
    <message>
        <source>Image analysis</source>
        <translation>Analiza obrazów</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Obraz</translation>
    </message>
    <message>
        <source>In progress</source>
        <translation>W toku</translation>
    </message>
    <message>
        <source>Pending</source>
        <translation>Oczekuje</translation>
    </message>
    <message>
        <source>Processed %1/%2  |  In progress: %3  |  Pending: %4</source>
        <translation>Przetworzono %1/%2  |  W toku: %3  |  Oczekuje: %4</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Pominięto</translation>
    </message>
    <message>
        <source>Stage %1: %2</source>
        <translation>Etap %1: %2</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>[STOP] Analysis will stop after the current item is processed.</source>
        <translation>[STOP] Analiza zatrzyma się po przetworzeniu bieżącego elementu.</translation>
    </message>
    <message>
        <source>  |  Failed: %1</source>
        <translation>  |  Nieudane: %1</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Niepowodzenie</translation>
    </message>
    <message>
        <source>Choosing categories</source>
        <translation>Wybieranie kategorii</translation>
    </message>
    <message>
        <source>&amp;Stop Analysis</source>
        <translation>&amp;Zatrzymaj analizę</translation>
    </message>
</context>
<context>
    <name>CategorizationService</name>
    <message>
        <source>The model could not process this file: %1</source>
        <translation>Model nie mógł przetworzyć tego pliku: %1</translation>
    </message>
    <message>
        <source>[REMOTE] Waiting for the server: it is loading its model. Retrying %1 in %2s...</source>
        <translation>[REMOTE] Oczekiwanie na serwer: wczytuje swój model. Ponowna próba dla %1 za %2 s...</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>tak</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nie</translation>
    </message>
    <message>
        <source>Target folder</source>
        <translation>Folder docelowy</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>Nowy folder</translation>
    </message>
    <message>
        <source>Current Path</source>
        <translation>Bieżąca ścieżka</translation>
    </message>
    <message>
        <source>Why</source>
        <translation>Dlaczego</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategoria</translation>
    </message>
    <message>
        <source>Subcat</source>
        <translation>Podkat.</translation>
    </message>
    <message>
        <source>Categorization Path</source>
        <translation>Ścieżka kategoryzacji</translation>
    </message>
</context>
<context>
    <name>CustomApiDialog</name>
    <message>
        <source>API key (optional)</source>
        <translation>Klucz API (opcjonalny)</translation>
    </message>
    <message>
        <source>Base URL or endpoint</source>
        <translation>Adres bazowy lub punkt końcowy</translation>
    </message>
    <message>
        <source>Custom OpenAI-compatible API</source>
        <translation>Własne API zgodne z OpenAI</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Nazwa wyświetlana</translation>
    </message>
    <message>
        <source>Enter a base URL (for example %1) or a full /chat/completions endpoint.</source>
        <translation>Wpisz adres bazowy (na przykład %1) lub pełny punkt końcowy /chat/completions.</translation>
    </message>
    <message>
        <source>Makes this connection available in the visual model selector. Image contents are sent to the selected server.</source>
        <translation>Udostępnia to połączenie w wyborze modelu wizyjnego. Zawartość obrazów jest wysyłana na wybrany serwer.</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Send images to server?</source>
        <translation>Wysyłać obrazy na serwer?</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Pokaż</translation>
    </message>
    <message>
        <source>This server is reached over plain http: the API key is sent unencrypted. Use https for a server on another computer.</source>
        <translation>Z tym serwerem łączy się przez zwykłe http: klucz API jest wysyłany bez szyfrowania. Dla serwera na innym komputerze użyj https.</translation>
    </message>
    <message>
        <source>Vision-capable model</source>
        <translation>Model obsługujący obrazy</translation>
    </message>
    <message>
        <source>When this connection is selected for image analysis, the scanned images will be sent to the configured API server for processing.

Click OK to enable this setting or Cancel to leave it disabled.</source>
        <translation>Gdy to połączenie zostanie wybrane do analizy obrazów, skanowane obrazy będą wysyłane do przetworzenia na skonfigurowany serwer API.

Kliknij OK, aby włączyć to ustawienie, lub Anuluj, aby pozostawić je wyłączone.</translation>
    </message>
    <message>
        <source>e.g. %1</source>
        <translation>np. %1</translation>
    </message>
    <message>
        <source>e.g. llama-3.1, gpt-4o-mini</source>
        <translation>np. llama-3.1, gpt-4o-mini</translation>
    </message>
</context>
<context>
    <name>CustomLLMDialog</name>
    <message>
        <source>Browse…</source>
        <translation>Przeglądaj…</translation>
    </message>
    <message>
        <source>Custom local LLM</source>
        <translation>Własny lokalny LLM</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Nazwa wyświetlana</translation>
    </message>
    <message>
        <source>GGUF models (*.gguf);;All files (*.*)</source>
        <translation>Modele GGUF (*.gguf);;Wszystkie pliki (*.*)</translation>
    </message>
    <message>
        <source>MMProj file (.gguf, optional)</source>
        <translation>Plik MMProj (.gguf, opcjonalny)</translation>
    </message>
    <message>
        <source>Model file (.gguf)</source>
        <translation>Plik modelu (.gguf)</translation>
    </message>
    <message>
        <source>Optional, enables this model for image analysis</source>
        <translation>Opcjonalny, umożliwia użycie tego modelu do analizy obrazów</translation>
    </message>
    <message>
        <source>Select .gguf MMProj file</source>
        <translation>Wybierz plik MMProj .gguf</translation>
    </message>
    <message>
        <source>Select .gguf model</source>
        <translation>Wybierz model .gguf</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a GGUF model file: it is missing or does not begin with the GGUF header.</source>
        <translation>„%1” nie jest plikiem modelu GGUF: nie istnieje lub nie zaczyna się od nagłówka GGUF.</translation>
    </message>
</context>
<context>
    <name>DialogUtils</name>
    <message>
        <source>Resize the window</source>
        <translation>Zmień rozmiar okna</translation>
    </message>
</context>
<context>
    <name>DryRunPreviewDialog</name>
    <message>
        <source>Dry run preview</source>
        <translation>Podgląd przebiegu próbnego</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Skąd</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Dokąd</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Moves to</source>
        <translation>Zostanie przeniesiony do</translation>
    </message>
</context>
<context>
    <name>FolderContentsModel</name>
    <message>
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Data modyfikacji</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Dysk</translation>
    </message>
    <message numerus="yes">
        <source>%Ln bytes</source>
        <translation>
            <numerusform>%Ln bajt</numerusform>
            <numerusform>%Ln bajty</numerusform>
            <numerusform>%Ln bajtów</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FolderStructureInitializerDialog</name>
    <message>
        <source> (coming later)</source>
        <translation> (wkrótce)</translation>
    </message>
    <message>
        <source> (plugin)</source>
        <translation> (wtyczka)</translation>
    </message>
    <message>
        <source>Archive index</source>
        <translation>Indeks archiwum</translation>
    </message>
    <message>
        <source>Area:</source>
        <translation>Obszar:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Przeglądaj...</translation>
    </message>
    <message>
        <source>Check an existing Johnny.Decimal archive for duplicate IDs, malformed numbers, folders outside ranges, and missing area/category structure.</source>
        <translation>Sprawdź istniejące archiwum Johnny.Decimal pod kątem powtórzonych identyfikatorów, błędnych numerów, folderów poza zakresami oraz brakującej struktury obszarów i kategorii.</translation>
    </message>
    <message>
        <source>Choose a destination folder.</source>
        <translation>Wybierz folder docelowy.</translation>
    </message>
    <message>
        <source>Choose an available folder structure.</source>
        <translation>Wybierz dostępną strukturę folderów.</translation>
    </message>
    <message>
        <source>Choose destination folder</source>
        <translation>Wybierz folder docelowy</translation>
    </message>
    <message>
        <source>Choose the language for starter folder names. Translation uses the selected LLM and does not change your category language.</source>
        <translation>Wybierz język nazw folderów początkowych. Tłumaczenie używa wybranego LLM i nie zmienia języka kategorii.</translation>
    </message>
    <message>
        <source>Create Johnny.Decimal folder</source>
        <translation>Utwórz folder Johnny.Decimal</translation>
    </message>
    <message>
        <source>Create folder structure</source>
        <translation>Utwórz strukturę folderów</translation>
    </message>
    <message>
        <source>Create folder</source>
        <translation>Utwórz folder</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Utwórz</translation>
    </message>
    <message>
        <source>Created %1.</source>
        <translation>Utworzono %1.</translation>
    </message>
    <message>
        <source>Destination:</source>
        <translation>Miejsce docelowe:</translation>
    </message>
    <message>
        <source>Enter a folder name.</source>
        <translation>Wpisz nazwę folderu.</translation>
    </message>
    <message>
        <source>Enter an area name.</source>
        <translation>Wpisz nazwę obszaru.</translation>
    </message>
    <message>
        <source>Finishing the current translation request…</source>
        <translation>Kończenie bieżącego żądania tłumaczenia…</translation>
    </message>
    <message>
        <source>Folder language:</source>
        <translation>Język folderów:</translation>
    </message>
    <message>
        <source>Folder structure created</source>
        <translation>Utworzono strukturę folderów</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Folder:</translation>
    </message>
    <message>
        <source>Folders to create:</source>
        <translation>Foldery do utworzenia:</translation>
    </message>
    <message>
        <source>Johnny.Decimal folder created</source>
        <translation>Utworzono folder Johnny.Decimal</translation>
    </message>
    <message>
        <source>Next folder</source>
        <translation>Następny folder</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>Podgląd:</translation>
    </message>
    <message>
        <source>Proposals</source>
        <translation>Propozycje</translation>
    </message>
    <message>
        <source>Ready to create.</source>
        <translation>Gotowe do utworzenia.</translation>
    </message>
    <message>
        <source>Refresh index</source>
        <translation>Odśwież indeks</translation>
    </message>
    <message>
        <source>Refresh report</source>
        <translation>Odśwież raport</translation>
    </message>
    <message>
        <source>Retry translation</source>
        <translation>Ponów tłumaczenie</translation>
    </message>
    <message>
        <source>Starter structure</source>
        <translation>Struktura początkowa</translation>
    </message>
    <message>
        <source>Translating folder names…</source>
        <translation>Tłumaczenie nazw folderów…</translation>
    </message>
    <message>
        <source>Validation report</source>
        <translation>Raport sprawdzania</translation>
    </message>
    <message>
        <source>View a readable map of Johnny.Decimal areas, categories, and item folders in the selected archive.</source>
        <translation>Wyświetl czytelną mapę obszarów, kategorii i folderów elementów Johnny.Decimal w wybranym archiwum.</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Praca</translation>
    </message>
    <message numerus="yes">
        <source>Created %n folder(s).</source>
        <translation>
            <numerusform>Utworzono %n folder.</numerusform>
            <numerusform>Utworzono %n foldery.</numerusform>
            <numerusform>Utworzono %n folderów.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s) already existed.</source>
        <translation>
            <numerusform>%n folder już istniał.</numerusform>
            <numerusform>%n foldery już istniały.</numerusform>
            <numerusform>%n folderów już istniało.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FolderStructurePluginDialog</name>
    <message>
        <source>Verified package</source>
        <translation>Zweryfikowany pakiet</translation>
    </message>
    <message>
        <source>Verified publisher</source>
        <translation>Zweryfikowany wydawca</translation>
    </message>
    <message>
        <source>Tessary catalog</source>
        <translation>Katalog Tessary</translation>
    </message>
    <message>
        <source>Manage Folder Structure Plugins</source>
        <translation>Zarządzaj wtyczkami struktury folderów</translation>
    </message>
    <message>
        <source>Install signed folder-structure packs for templates and smarter sorting guidance. Tessary verifies each pack before enabling it.</source>
        <translation>Instaluj podpisane pakiety struktury folderów z szablonami i lepszymi wskazówkami sortowania. Tessary weryfikuje każdy pakiet przed jego włączeniem.</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Włączona</translation>
    </message>
    <message>
        <source>Plugin</source>
        <translation>Wtyczka</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Wersja</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Wydawca</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Sprawdź aktualizacje</translation>
    </message>
    <message>
        <source>Install from File...</source>
        <translation>Zainstaluj z pliku...</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Zainstaluj</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Odinstaluj</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Dostępna</translation>
    </message>
    <message>
        <source>Signature verified with trusted key %1.</source>
        <translation>Podpis zweryfikowany zaufanym kluczem %1.</translation>
    </message>
    <message>
        <source>Listed in the Tessary plugin catalog.</source>
        <translation>Wymieniona w katalogu wtyczek Tessary.</translation>
    </message>
    <message>
        <source>No verified folder-structure plugins are installed or listed. Check for updates or install a signed plugin package from file.</source>
        <translation>Nie zainstalowano ani nie wymieniono żadnych zweryfikowanych wtyczek struktury folderów. Sprawdź aktualizacje lub zainstaluj podpisany pakiet wtyczki z pliku.</translation>
    </message>
    <message>
        <source>Unknown folder-structure plugin.</source>
        <translation>Nieznana wtyczka struktury folderów.</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Wyłączona</translation>
    </message>
    <message>
        <source>Available to install</source>
        <translation>Dostępna do instalacji</translation>
    </message>
    <message>
        <source>Verified publisher: %1</source>
        <translation>Zweryfikowany wydawca: %1</translation>
    </message>
    <message>
        <source>Publisher: %1</source>
        <translation>Wydawca: %1</translation>
    </message>
    <message>
        <source>This plugin is listed by the server catalog, but the downloadable package is not available from the catalog yet.</source>
        <translation>Ta wtyczka jest wymieniona w katalogu serwera, ale pakiet do pobrania nie jest jeszcze dostępny w katalogu.</translation>
    </message>
    <message>
        <source>%1 %2
%3
Status: %4%5

%6</source>
        <translation>%1 %2
%3
Stan: %4%5

%6</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualizuj</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>Sprawdzanie aktualizacji nie powiodło się</translation>
    </message>
    <message>
        <source>Failed to check for folder-structure plugin updates.</source>
        <translation>Nie udało się sprawdzić aktualizacji wtyczek struktury folderów.</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Aktualizacja nie powiodła się</translation>
    </message>
    <message>
        <source>Failed to update folder-structure plugin state.</source>
        <translation>Nie udało się zaktualizować stanu wtyczki struktury folderów.</translation>
    </message>
    <message>
        <source>Install Folder Structure Plugin</source>
        <translation>Zainstaluj wtyczkę struktury folderów</translation>
    </message>
    <message>
        <source>Tessary plugins (*.tsryplugin *.zip);;All files (*)</source>
        <translation>Wtyczki Tessary (*.tsryplugin *.zip);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Install failed</source>
        <translation>Instalacja nie powiodła się</translation>
    </message>
    <message>
        <source>Failed to install folder-structure plugin.</source>
        <translation>Nie udało się zainstalować wtyczki struktury folderów.</translation>
    </message>
    <message>
        <source>Uninstall failed</source>
        <translation>Odinstalowanie nie powiodło się</translation>
    </message>
    <message>
        <source>Failed to uninstall folder-structure plugin.</source>
        <translation>Nie udało się odinstalować wtyczki struktury folderów.</translation>
    </message>
    <message>
        <source>%1 (update %2 available)</source>
        <translation>%1 (dostępna aktualizacja %2)</translation>
    </message>
    <message>
        <source>%1; update to %2 available</source>
        <translation>%1; dostępna aktualizacja do %2</translation>
    </message>
    <message>
        <source>Catalog at %1</source>
        <translation>Katalog na %1</translation>
    </message>
    <message>
        <source>Listed in the plugin catalog at %1.</source>
        <translation>Wymieniony w katalogu wtyczek na %1.</translation>
    </message>
</context>
<context>
    <name>FolderStructurePluginInstallFlow</name>
    <message>
        <source>Failed to install folder-structure plugin.</source>
        <translation>Nie udało się zainstalować wtyczki struktury folderów.</translation>
    </message>
    <message>
        <source>Install failed</source>
        <translation>Instalacja nie powiodła się</translation>
    </message>
</context>
<context>
    <name>FolderStructureTemplates</name>
    <message>
        <source>Media type folders</source>
        <translation>Foldery typów multimediów</translation>
    </message>
    <message>
        <source>General-purpose folders for Downloads, grouped by file type and common use.</source>
        <translation>Foldery ogólnego przeznaczenia dla Pobranych, pogrupowane według typu pliku i typowego zastosowania.</translation>
    </message>
    <message>
        <source>Johnny.Decimal starter</source>
        <translation>Początek Johnny.Decimal</translation>
    </message>
    <message>
        <source>Numbered areas and categories for a Johnny.Decimal-like archive.</source>
        <translation>Numerowane obszary i kategorie dla archiwum w stylu Johnny.Decimal.</translation>
    </message>
    <message>
        <source>PARA</source>
        <translation>PARA</translation>
    </message>
    <message>
        <source>Projects, Areas, Resources, and Archives for personal knowledge work.</source>
        <translation>Projekty, obszary, zasoby i archiwa do osobistej pracy z wiedzą.</translation>
    </message>
    <message>
        <source>GTD workflow</source>
        <translation>Przepływ pracy GTD</translation>
    </message>
    <message>
        <source>Getting Things Done style folders for inboxes, actions, projects, and reference.</source>
        <translation>Foldery w stylu Getting Things Done na skrzynki odbiorcze, działania, projekty i materiały referencyjne.</translation>
    </message>
    <message>
        <source>Chronological folders</source>
        <translation>Foldery chronologiczne</translation>
    </message>
    <message>
        <source>Date-based folders. Planned for a later version.</source>
        <translation>Foldery oparte na datach. Planowane w późniejszej wersji.</translation>
    </message>
    <message>
        <source>Client, project, deliverable</source>
        <translation>Klient, projekt, rezultat</translation>
    </message>
    <message>
        <source>Client and project workspaces. Planned for a later version.</source>
        <translation>Obszary robocze klientów i projektów. Planowane w późniejszej wersji.</translation>
    </message>
    <message>
        <source>Department folders</source>
        <translation>Foldery działów</translation>
    </message>
    <message>
        <source>Business-oriented folders grouped by department or function.</source>
        <translation>Foldery biznesowe pogrupowane według działu lub funkcji.</translation>
    </message>
    <message>
        <source>Status lifecycle</source>
        <translation>Cykl życia statusu</translation>
    </message>
    <message>
        <source>Workflow folders grouped by review, progress, approval, and archive status.</source>
        <translation>Foldery przepływu pracy pogrupowane według stanu przeglądu, postępu, zatwierdzenia i archiwizacji.</translation>
    </message>
    <message>
        <source>Knowledge base</source>
        <translation>Baza wiedzy</translation>
    </message>
    <message>
        <source>Zettelkasten-adjacent folders for notes, references, topics, and maps of content.</source>
        <translation>Foldery w duchu Zettelkasten na notatki, źródła, tematy i mapy treści.</translation>
    </message>
    <message>
        <source>Numbered prefix folders</source>
        <translation>Foldery z prefiksem liczbowym</translation>
    </message>
    <message>
        <source>Simple numeric prefixes for predictable ordering in any file manager.</source>
        <translation>Proste prefiksy liczbowe dla przewidywalnej kolejności w każdym menedżerze plików.</translation>
    </message>
</context>
<context>
    <name>FolderStructureUiText</name>
    <message>
        <source>Create numbered folders, browse the archive index, and check your folder structure. Compatible with Johnny.Decimal.</source>
        <translation>Twórz numerowane foldery, przeglądaj indeks archiwum i sprawdzaj strukturę folderów. Zgodne z Johnny.Decimal.</translation>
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
        <translation>Nie udało się sprawdzić struktury folderów w miejscu docelowym:
%1

%2</translation>
    </message>
    <message>
        <source>The destination contains folders deeper than %1 levels:
%2

Select a more specific destination folder or reorganize this branch.</source>
        <translation>Miejsce docelowe zawiera foldery zagnieżdżone głębiej, niż pozwala limit poziomów (%1):
%2

Wybierz bardziej szczegółowy folder docelowy lub przeorganizuj tę gałąź.</translation>
    </message>
</context>
<context>
    <name>FolderViewModel</name>
    <message>
        <source>plain text document</source>
        <translation>Zwykły dokument tekstowy</translation>
    </message>
    <message>
        <source>PDF document</source>
        <translation>Dokument PDF</translation>
    </message>
    <message>
        <source>PNG image</source>
        <translation>Obraz PNG</translation>
    </message>
    <message>
        <source>JPEG image</source>
        <translation>Obraz JPEG</translation>
    </message>
    <message>
        <source>GIF image</source>
        <translation>Obraz GIF</translation>
    </message>
    <message>
        <source>WebP image</source>
        <translation>Obraz WebP</translation>
    </message>
    <message>
        <source>SVG image</source>
        <translation>Obraz SVG</translation>
    </message>
    <message>
        <source>TIFF image</source>
        <translation>Obraz TIFF</translation>
    </message>
    <message>
        <source>HEIF image</source>
        <translation>Obraz HEIF</translation>
    </message>
    <message>
        <source>Zip archive</source>
        <translation>Archiwum ZIP</translation>
    </message>
    <message>
        <source>Tar archive</source>
        <translation>Archiwum tar</translation>
    </message>
    <message>
        <source>Gzip archive</source>
        <translation>Archiwum gzip</translation>
    </message>
    <message>
        <source>7-zip archive</source>
        <translation>Archiwum 7-zip</translation>
    </message>
    <message>
        <source>Word 2007 document</source>
        <translation>Dokument Word 2007</translation>
    </message>
    <message>
        <source>Excel 2007 spreadsheet</source>
        <translation>Arkusz Excel 2007</translation>
    </message>
    <message>
        <source>PowerPoint 2007 presentation</source>
        <translation>Prezentacja PowerPoint 2007</translation>
    </message>
    <message>
        <source>Word document</source>
        <translation>Dokument Word</translation>
    </message>
    <message>
        <source>Excel spreadsheet</source>
        <translation>Arkusz Excel</translation>
    </message>
    <message>
        <source>ODT document</source>
        <translation>Dokument ODT</translation>
    </message>
    <message>
        <source>ODS spreadsheet</source>
        <translation>Arkusz ODS</translation>
    </message>
    <message>
        <source>HTML document</source>
        <translation>Dokument HTML</translation>
    </message>
    <message>
        <source>CSV document</source>
        <translation>Dokument CSV</translation>
    </message>
    <message>
        <source>JSON document</source>
        <translation>Dokument JSON</translation>
    </message>
    <message>
        <source>Markdown document</source>
        <translation>Dokument Markdown</translation>
    </message>
    <message>
        <source>XML document</source>
        <translation>Dokument XML</translation>
    </message>
    <message>
        <source>Python 3 script</source>
        <translation>Skrypt Python 3</translation>
    </message>
    <message>
        <source>shell script</source>
        <translation>Skrypt powłoki</translation>
    </message>
    <message>
        <source>MP3 audio</source>
        <translation>Plik dźwiękowy MP3</translation>
    </message>
    <message>
        <source>FLAC audio</source>
        <translation>Plik dźwiękowy FLAC</translation>
    </message>
    <message>
        <source>WAV audio</source>
        <translation>Plik dźwiękowy WAV</translation>
    </message>
    <message>
        <source>MPEG-4 video</source>
        <translation>Plik wideo MPEG-4</translation>
    </message>
    <message>
        <source>Matroska video</source>
        <translation>Plik wideo Matroska</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>Nieznany typ</translation>
    </message>
    <message>
        <source>empty document</source>
        <translation>Pusty dokument</translation>
    </message>
</context>
<context>
    <name>JohnnyDecimalIndexWidget</name>
    <message>
        <source>Export Markdown index</source>
        <translation>Eksportuj indeks Markdown</translation>
    </message>
    <message>
        <source>Markdown files (*.md)</source>
        <translation>Pliki Markdown (*.md)</translation>
    </message>
    <message>
        <source>Search ID or name</source>
        <translation>Szukaj po identyfikatorze lub nazwie</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Otwórz folder</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>Identyfikator</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Unrecognized folder</source>
        <translation>Nierozpoznany folder</translation>
    </message>
    <message>
        <source>Areas: %1 | Categories: %2 | Items: %3</source>
        <translation>Obszary: %1 | Kategorie: %2 | Elementy: %3</translation>
    </message>
    <message>
        <source>Scan limit reached; the index may be incomplete.</source>
        <translation>Osiągnięto limit skanowania; indeks może być niepełny.</translation>
    </message>
    <message>
        <source>No matching folders.</source>
        <translation>Brak pasujących folderów.</translation>
    </message>
    <message>
        <source>Choose an existing archive folder.</source>
        <translation>Wybierz istniejący folder archiwum.</translation>
    </message>
    <message>
        <source>Folder is unavailable or outside the archive. Refresh the index.</source>
        <translation>Folder jest niedostępny lub znajduje się poza archiwum. Odśwież indeks.</translation>
    </message>
    <message>
        <source>Could not open the selected folder.</source>
        <translation>Nie udało się otworzyć wybranego folderu.</translation>
    </message>
    <message>
        <source>Index exported.</source>
        <translation>Wyeksportowano indeks.</translation>
    </message>
    <message>
        <source>Could not save the index: %1</source>
        <translation>Nie udało się zapisać indeksu: %1</translation>
    </message>
    <message>
        <source>Missing item ID</source>
        <translation>Brak identyfikatora elementu</translation>
    </message>
    <message>
        <source>Malformed item ID</source>
        <translation>Błędny identyfikator elementu</translation>
    </message>
    <message>
        <source>Item in wrong category</source>
        <translation>Element w złej kategorii</translation>
    </message>
    <message>
        <source>Duplicate item ID</source>
        <translation>Powtórzony identyfikator elementu</translation>
    </message>
</context>
<context>
    <name>JohnnyDecimalValidator</name>
    <message>
        <source>Item folders checked: %1</source>
        <translation>Sprawdzone foldery elementów: %1</translation>
    </message>
    <message>
        <source>Use a folder name such as 21.03 Project name.</source>
        <translation>Użyj nazwy folderu w rodzaju 21.03 Nazwa projektu.</translation>
    </message>
    <message>
        <source>Missing item ID</source>
        <translation>Brak identyfikatora elementu</translation>
    </message>
    <message>
        <source>This direct child of a category has no item ID.</source>
        <translation>Ten bezpośredni podfolder kategorii nie ma identyfikatora elementu.</translation>
    </message>
    <message>
        <source>Malformed item ID</source>
        <translation>Błędny identyfikator elementu</translation>
    </message>
    <message>
        <source>Expected two digits, a dot, two digits, a space, and a title.</source>
        <translation>Oczekiwano dwóch cyfr, kropki, dwóch cyfr, spacji i tytułu.</translation>
    </message>
    <message>
        <source>Item in wrong category</source>
        <translation>Element w złej kategorii</translation>
    </message>
    <message>
        <source>The item ID prefix differs from its parent category.</source>
        <translation>Prefiks identyfikatora elementu różni się od jego kategorii nadrzędnej.</translation>
    </message>
    <message>
        <source>Move the item to its matching category or correct its ID.</source>
        <translation>Przenieś element do pasującej kategorii lub popraw jego identyfikator.</translation>
    </message>
    <message>
        <source>Duplicate item ID</source>
        <translation>Powtórzony identyfikator elementu</translation>
    </message>
    <message>
        <source>This item ID appears in more than one folder in this archive.</source>
        <translation>Ten identyfikator elementu występuje w tym archiwum w więcej niż jednym folderze.</translation>
    </message>
    <message>
        <source>Assign a unique ID to each item folder.</source>
        <translation>Nadaj każdemu folderowi elementu unikatowy identyfikator.</translation>
    </message>
</context>
<context>
    <name>LLMSelectionDialog</name>
    <message>
        <source>Recommended</source>
        <translation>Zalecany</translation>
    </message>
    <message>
        <source>Download required.</source>
        <translation>Wymagane pobranie.</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>Pobieranie…</translation>
    </message>
    <message>
        <source>Download cancelled.</source>
        <translation>Anulowano pobieranie.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Pobierz</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>See details</source>
        <translation>Pokaż szczegóły</translation>
    </message>
    <message>
        <source>Hide details</source>
        <translation>Ukryj szczegóły</translation>
    </message>
    <message>
        <source>Unsupported LLM selection.</source>
        <translation>Nieobsługiwany wybór LLM.</translation>
    </message>
    <message>
        <source>Missing download URL environment variable (%1).</source>
        <translation>Brak zmiennej środowiskowej z adresem pobierania (%1).</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>File type</source>
        <translation>Typ pliku</translation>
    </message>
    <message>
        <source>GGUF text model</source>
        <translation>Model tekstowy GGUF</translation>
    </message>
    <message>
        <source>Runtime</source>
        <translation>Środowisko uruchomieniowe</translation>
    </message>
    <message>
        <source>Model ID</source>
        <translation>Identyfikator modelu</translation>
    </message>
    <message>
        <source>Remote URL: unknown</source>
        <translation>Adres zdalny: nieznany</translation>
    </message>
    <message>
        <source>Local path: unavailable</source>
        <translation>Ścieżka lokalna: niedostępna</translation>
    </message>
    <message>
        <source>File size: unknown</source>
        <translation>Rozmiar pliku: nieznany</translation>
    </message>
    <message>
        <source>Remote URL</source>
        <translation>Adres zdalny</translation>
    </message>
    <message>
        <source>Local path</source>
        <translation>Ścieżka lokalna</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Rozmiar pliku</translation>
    </message>
    <message>
        <source>Resume download</source>
        <translation>Wznów pobieranie</translation>
    </message>
    <message>
        <source>Partial download detected. You can resume.</source>
        <translation>Wykryto częściowe pobranie. Możesz je wznowić.</translation>
    </message>
    <message>
        <source>Downloaded file is invalid or incomplete. Delete it and download again.</source>
        <translation>Pobrany plik jest nieprawidłowy lub niekompletny. Usuń go i pobierz ponownie.</translation>
    </message>
    <message>
        <source>Model ready.</source>
        <translation>Model gotowy.</translation>
    </message>
    <message>
        <source>Download complete.</source>
        <translation>Pobieranie zakończone.</translation>
    </message>
    <message>
        <source>Download error: %1</source>
        <translation>Błąd pobierania: %1</translation>
    </message>
    <message>
        <source>Delete downloaded model?</source>
        <translation>Usunąć pobrany model?</translation>
    </message>
    <message>
        <source>Delete the downloaded model %1?</source>
        <translation>Usunąć pobrany model %1?</translation>
    </message>
    <message>
        <source>Failed to delete downloaded model.</source>
        <translation>Nie udało się usunąć pobranego modelu.</translation>
    </message>
    <message>
        <source>Deleted downloaded model.</source>
        <translation>Usunięto pobrany model.</translation>
    </message>
    <message>
        <source>No downloaded model found to delete.</source>
        <translation>Nie znaleziono pobranego modelu do usunięcia.</translation>
    </message>
    <message>
        <source>GGUF vision projector</source>
        <translation>Projektor wizyjny GGUF</translation>
    </message>
    <message>
        <source>Missing download URL environment variable.</source>
        <translation>Brak zmiennej środowiskowej z adresem pobierania.</translation>
    </message>
    <message>
        <source>This file is also the chosen text model; it will no longer be available.</source>
        <translation>Ten plik jest też wybranym modelem tekstowym; nie będzie już dostępny.</translation>
    </message>
    <message>
        <source>API connections</source>
        <translation>Połączenia API</translation>
    </message>
    <message>
        <source>Add…</source>
        <translation>Dodaj…</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Przeglądaj…</translation>
    </message>
    <message>
        <source>ChatGPT (OpenAI API key)</source>
        <translation>ChatGPT (klucz API OpenAI)</translation>
    </message>
    <message>
        <source>ChatGPT will use your API key and model.</source>
        <translation>ChatGPT użyje Twojego klucza API i modelu.</translation>
    </message>
    <message>
        <source>Choose LLM Mode</source>
        <translation>Wybierz tryb LLM</translation>
    </message>
    <message>
        <source>Choose a downloaded visual model or a vision-capable API connection. Enable vision support when adding or editing a custom API connection.</source>
        <translation>Wybierz pobrany model wizyjny lub połączenie API obsługujące obrazy. Włącz obsługę obrazów podczas dodawania lub edycji własnego połączenia API.</translation>
    </message>
    <message>
        <source>Choose or add a custom API endpoint.</source>
        <translation>Wybierz lub dodaj własny punkt końcowy API.</translation>
    </message>
    <message>
        <source>Choose or add a custom model.</source>
        <translation>Wybierz lub dodaj własny model.</translation>
    </message>
    <message>
        <source>Choose where downloaded local LLM files are stored. Leave empty to use the platform default.</source>
        <translation>Wybierz, gdzie przechowywać pobrane lokalne pliki LLM. Pozostaw puste, aby użyć domyślnej lokalizacji platformy.</translation>
    </message>
    <message>
        <source>Connection: %1</source>
        <translation>Połączenie: %1</translation>
    </message>
    <message>
        <source>Custom API selected.</source>
        <translation>Wybrano własne API.</translation>
    </message>
    <message>
        <source>Custom OpenAI-compatible API (advanced)</source>
        <translation>Własne API zgodne z OpenAI (zaawansowane)</translation>
    </message>
    <message>
        <source>Custom local LLM (gguf)</source>
        <translation>Własny lokalny LLM (gguf)</translation>
    </message>
    <message>
        <source>Custom model selected.</source>
        <translation>Wybrano własny model.</translation>
    </message>
    <message>
        <source>Custom: %1</source>
        <translation>Własny: %1</translation>
    </message>
    <message>
        <source>Default: %1</source>
        <translation>Domyślnie: %1</translation>
    </message>
    <message>
        <source>Delete custom API</source>
        <translation>Usuń własne API</translation>
    </message>
    <message>
        <source>Delete custom model</source>
        <translation>Usuń własny model</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Pobrane</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Edytuj…</translation>
    </message>
    <message>
        <source>Enter your Gemini API key and model to continue.</source>
        <translation>Wpisz klucz API Gemini i model, aby kontynuować.</translation>
    </message>
    <message>
        <source>Enter your OpenAI API key and model to continue.</source>
        <translation>Wpisz klucz API OpenAI i model, aby kontynuować.</translation>
    </message>
    <message>
        <source>Gemini (Google AI Studio API key)</source>
        <translation>Gemini (klucz API Google AI Studio)</translation>
    </message>
    <message>
        <source>Gemini API key</source>
        <translation>Klucz API Gemini</translation>
    </message>
    <message>
        <source>Gemini will use your API key and model.</source>
        <translation>Gemini użyje Twojego klucza API i modelu.</translation>
    </message>
    <message>
        <source>Get a Gemini API key</source>
        <translation>Uzyskaj klucz API Gemini</translation>
    </message>
    <message>
        <source>Get an OpenAI API key</source>
        <translation>Uzyskaj klucz API OpenAI</translation>
    </message>
    <message>
        <source>Image analysis models</source>
        <translation>Modele analizy obrazów</translation>
    </message>
    <message>
        <source>Legacy model kept for existing downloads.</source>
        <translation>Starszy model zachowany dla istniejących pobrań.</translation>
    </message>
    <message>
        <source>Local LLMs</source>
        <translation>Lokalne modele LLM</translation>
    </message>
    <message>
        <source>Local backends are not installed.</source>
        <translation>Lokalne backendy nie są zainstalowane.</translation>
    </message>
    <message>
        <source>Model storage</source>
        <translation>Magazyn modeli</translation>
    </message>
    <message>
        <source>OpenAI API key</source>
        <translation>Klucz API OpenAI</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Dostawca</translation>
    </message>
    <message>
        <source>Remove &apos;%1&apos; from your custom API list? This does not affect the server.</source>
        <translation>Usunąć &apos;%1&apos; z listy własnych API? Nie wpływa to na serwer.</translation>
    </message>
    <message>
        <source>Remove &apos;%1&apos; from your custom LLMs? This does not delete the file on disk.</source>
        <translation>Usunąć &apos;%1&apos; z własnych modeli LLM? Nie usuwa to pliku z dysku.</translation>
    </message>
    <message>
        <source>Select LLM Mode</source>
        <translation>Wybierz tryb LLM</translation>
    </message>
    <message>
        <source>Select model storage folder</source>
        <translation>Wybierz folder przechowywania modeli</translation>
    </message>
    <message>
        <source>Set up local backends...</source>
        <translation>Skonfiguruj lokalne backendy...</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Pokaż</translation>
    </message>
    <message>
        <source>Use Google&apos;s Gemini models with your AI Studio API key (internet required).</source>
        <translation>Używaj modeli Gemini firmy Google z kluczem API AI Studio (wymaga internetu).</translation>
    </message>
    <message>
        <source>Use OpenAI-compatible endpoints such as LM Studio or Ollama (local or remote).</source>
        <translation>Używaj punktów końcowych zgodnych z OpenAI, takich jak LM Studio lub Ollama (lokalnie lub zdalnie).</translation>
    </message>
    <message>
        <source>Use a local GGUF model from your computer.</source>
        <translation>Użyj lokalnego modelu GGUF z Twojego komputera.</translation>
    </message>
    <message>
        <source>Use default</source>
        <translation>Użyj domyślnego</translation>
    </message>
    <message>
        <source>Use your own OpenAI API key to access ChatGPT models (internet required).</source>
        <translation>Używaj własnego klucza API OpenAI, aby korzystać z modeli ChatGPT (wymaga internetu).</translation>
    </message>
    <message>
        <source>Visual model</source>
        <translation>Model wizyjny</translation>
    </message>
    <message>
        <source>Your key is stored locally in the config file for this device.</source>
        <translation>Klucz jest przechowywany lokalnie w pliku konfiguracyjnym na tym urządzeniu.</translation>
    </message>
    <message>
        <source>e.g. gemini-2.5-flash-lite, gemini-2.5-flash, gemini-2.5-pro</source>
        <translation>np. gemini-2.5-flash-lite, gemini-2.5-flash, gemini-2.5-pro</translation>
    </message>
    <message>
        <source>e.g. gpt-4o-mini, gpt-4.1, o3-mini</source>
        <translation>np. gpt-4o-mini, gpt-4.1, o3-mini</translation>
    </message>
    <message>
        <source>Waiting for the server: nothing received for %1 s.</source>
        <translation>Oczekiwanie na serwer: nic nie odebrano od %1 s.</translation>
    </message>
    <message>
        <source>Alternative 7B local model with strong instruction following. Best with GPU acceleration.</source>
        <translation>Alternatywny lokalny model 7B, który dobrze wykonuje polecenia. Najlepszy z akceleracją GPU.</translation>
    </message>
    <message>
        <source>Balanced local model for categorization with lower hardware requirements than 7B models.
Supports many languages for categorization.</source>
        <translation>Zrównoważony lokalny model do kategoryzacji o mniejszych wymaganiach sprzętowych niż modele 7B.
Obsługuje wiele języków kategoryzacji.</translation>
    </message>
    <message>
        <source>High precision local model for categorization. Best suited for sorting into existing folder structures.
Supports many languages for categorization.</source>
        <translation>Bardzo dokładny lokalny model do kategoryzacji. Najlepiej sprawdza się przy sortowaniu do istniejących struktur folderów.
Obsługuje wiele języków kategoryzacji.</translation>
    </message>
    <message>
        <source>Larger local model. Slower on CPU, but performs much better with GPU acceleration.</source>
        <translation>Większy model lokalny. Wolniejszy na CPU, ale działa znacznie lepiej z akceleracją GPU.</translation>
    </message>
    <message>
        <source>Supports: %1.</source>
        <translation>Obsługuje: %1.</translation>
    </message>
    <message>
        <source>Download error: the download server %1 did not answer in time. Check the network connection and try again.</source>
        <translation>Błąd pobierania: serwer pobierania %1 nie odpowiedział na czas. Sprawdź połączenie sieciowe i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Download error: the download server %1 answered with an error (HTTP %2). Try again later.</source>
        <translation>Błąd pobierania: serwer pobierania %1 odpowiedział błędem (HTTP %2). Spróbuj ponownie później.</translation>
    </message>
    <message>
        <source>Download error: no space is left in %1. Free some space there and try again.</source>
        <translation>Błąd pobierania: w %1 nie ma już miejsca. Zwolnij tam trochę miejsca i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Download error: the download server %1 announced %2 for this file but sent %3, so its size is wrong. Try again later or use another download source.</source>
        <translation>Błąd pobierania: serwer pobierania %1 zapowiedział %2 dla tego pliku, ale wysłał %3, więc jego rozmiar jest błędny. Spróbuj ponownie później lub użyj innego źródła pobierania.</translation>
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
        <translation>Wybierz folder</translation>
    </message>
    <message>
        <source>Select Destination Directory</source>
        <translation>Wybierz folder docelowy</translation>
    </message>
    <message>
        <source>Cancelling analysis…</source>
        <translation>Anulowanie analizy…</translation>
    </message>
    <message>
        <source>Analyzing…</source>
        <translation>Analizowanie…</translation>
    </message>
    <message>
        <source>Stop analyzing</source>
        <translation>Zatrzymaj analizę</translation>
    </message>
    <message>
        <source>Analyze folder</source>
        <translation>Analizuj folder</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Loaded folder %1</source>
        <translation>Wczytano folder %1</translation>
    </message>
    <message>
        <source>Download required</source>
        <translation>Wymagane pobranie</translation>
    </message>
    <message>
        <source>Image analysis requires visual LLM files. Download them now?</source>
        <translation>Analiza obrazów wymaga plików wizyjnego modelu LLM. Pobrać je teraz?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Switch local AI to CPU?</source>
        <translation>Przełączyć lokalną SI na CPU?</translation>
    </message>
    <message>
        <source>The local model encountered a GPU error or ran out of memory.</source>
        <translation>W lokalnym modelu wystąpił błąd GPU lub zabrakło pamięci.</translation>
    </message>
    <message>
        <source>Retry on CPU instead? Cancel will stop this analysis.</source>
        <translation>Spróbować ponownie na CPU? Anuluj zatrzyma tę analizę.</translation>
    </message>
    <message>
        <source>[WARN] GPU fallback to CPU declined. Cancelling analysis.</source>
        <translation>[WARN] Odrzucono przełączenie z GPU na CPU. Anulowanie analizy.</translation>
    </message>
    <message>
        <source>Switch image analysis to CPU?</source>
        <translation>Przełączyć analizę obrazów na CPU?</translation>
    </message>
    <message>
        <source>Image analysis failed to start with the GPU backend.</source>
        <translation>Nie udało się uruchomić analizy obrazów z backendem GPU.</translation>
    </message>
    <message>
        <source>Continue without visual analysis?</source>
        <translation>Kontynuować bez analizy obrazów?</translation>
    </message>
    <message>
        <source>Image analysis is unavailable.</source>
        <translation>Analiza obrazów jest niedostępna.</translation>
    </message>
    <message>
        <source>Continue this analysis using filenames only? Cancel will stop this analysis.</source>
        <translation>Kontynuować tę analizę, używając tylko nazw plików? Anuluj zatrzyma tę analizę.</translation>
    </message>
    <message>
        <source>[WARN] Continue without visual analysis declined. Cancelling analysis.</source>
        <translation>[WARN] Odrzucono kontynuację bez analizy obrazów. Anulowanie analizy.</translation>
    </message>
    <message>
        <source>[WARN] Available GPU memory is too low for GPU acceleration. Continuing on CPU (slower).</source>
        <translation>[WARN] Za mało dostępnej pamięci GPU na akcelerację GPU. Kontynuacja na CPU (wolniej).</translation>
    </message>
    <message>
        <source>[WARN] GPU acceleration failed to initialize. Continuing on CPU (slower).</source>
        <translation>[WARN] Nie udało się zainicjować akceleracji GPU. Kontynuacja na CPU (wolniej).</translation>
    </message>
    <message>
        <source>Analysis cancelled</source>
        <translation>Anulowano analizę</translation>
    </message>
    <message>
        <source>Destination selected: %1</source>
        <translation>Wybrano miejsce docelowe: %1</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Failed to reset cached categorization for this folder.</source>
        <translation>Nie udało się zresetować zapisanej kategoryzacji tego folderu.</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>Folder structure created: %1 new, %2 already existed.</source>
        <translation>Utworzono strukturę folderów. Nowe: %1, już istniejące: %2.</translation>
    </message>
    <message>
        <source>Keep existing</source>
        <translation>Zachowaj istniejącą</translation>
    </message>
    <message>
        <source>More consistent</source>
        <translation>Bardziej spójny</translation>
    </message>
    <message>
        <source>More refined</source>
        <translation>Bardziej szczegółowy</translation>
    </message>
    <message>
        <source>Recategorize folder?</source>
        <translation>Ponownie skategoryzować folder?</translation>
    </message>
    <message>
        <source>Recategorize</source>
        <translation>Kategoryzuj ponownie</translation>
    </message>
    <message>
        <source>This folder was categorized using the %1 mode. Do you want to recategorize it now using the %2 mode?</source>
        <translation>Ten folder został skategoryzowany w trybie %1. Czy chcesz teraz skategoryzować go ponownie w trybie %2?</translation>
    </message>
    <message>
        <source>[ARCHIVE] Already categorized highlights:</source>
        <translation>[ARCHIVE] Już skategoryzowane elementy:</translation>
    </message>
    <message>
        <source>[DONE] No files to categorize.</source>
        <translation>[DONE] Brak plików do kategoryzacji.</translation>
    </message>
    <message>
        <source>[QUEUE] Items waiting for categorization:</source>
        <translation>[QUEUE] Elementy oczekujące na kategoryzację:</translation>
    </message>
    <message>
        <source>[WARN] %1 will be re-categorized: %2</source>
        <translation>[WARN] %1 zostanie skategoryzowany ponownie: %2</translation>
    </message>
    <message>
        <source>Test mode</source>
        <translation>Tryb testowy</translation>
    </message>
    <message>
        <source>An analysis is already running. Stop it before starting a test preset.</source>
        <translation>Analiza jest już uruchomiona. Zatrzymaj ją przed uruchomieniem testowego ustawienia.</translation>
    </message>
    <message>
        <source>Run large whitelist LLM test?</source>
        <translation>Uruchomić test LLM z dużą białą listą?</translation>
    </message>
    <message>
        <source>This will configure a temporary large whitelist, create sample files, and run the normal analysis flow with the currently selected real LLM.</source>
        <translation>Spowoduje to skonfigurowanie tymczasowej dużej białej listy, utworzenie przykładowych plików i uruchomienie zwykłej analizy z obecnie wybranym rzeczywistym LLM.</translation>
    </message>
    <message>
        <source>Previous cached results for this sample folder will be cleared so the LLM is called again.

The sample folder is:
%1

Expected broad categories:
%2</source>
        <translation>Wcześniejsze wyniki z pamięci podręcznej dla tego przykładowego folderu zostaną wyczyszczone, aby LLM został wywołany ponownie.

Folder przykładowy:
%1

Oczekiwane ogólne kategorie:
%2</translation>
    </message>
    <message>
        <source>Run test</source>
        <translation>Uruchom test</translation>
    </message>
    <message>
        <source>Could not clear previous cached results for the large whitelist test preset.</source>
        <translation>Nie udało się wyczyścić wcześniejszych wyników z pamięci podręcznej dla testowego ustawienia z dużą białą listą.</translation>
    </message>
    <message>
        <source>Running large whitelist LLM test…</source>
        <translation>Uruchamianie testu LLM z dużą białą listą…</translation>
    </message>
    <message>
        <source>Current whitelists will be re-imported afterwards so selected whitelists still work.</source>
        <translation>Bieżące białe listy zostaną potem ponownie zaimportowane, aby wybrane białe listy nadal działały.</translation>
    </message>
    <message>
        <source>Failed to clear the categorization cache.</source>
        <translation>Nie udało się wyczyścić pamięci podręcznej kategoryzacji.</translation>
    </message>
    <message>
        <source>Failed to reset learned behavior: %1</source>
        <translation>Nie udało się zresetować wyuczonego zachowania: %1</translation>
    </message>
    <message>
        <source>Learned behavior reset. Current whitelists remain configured.</source>
        <translation>Zresetowano wyuczone zachowanie. Bieżące białe listy pozostają skonfigurowane.</translation>
    </message>
    <message>
        <source>Reset learned behavior?</source>
        <translation>Zresetować wyuczone zachowanie?</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>This removes category examples learned from your approved reviews. It does not clear ordinary caches or touch your files.</source>
        <translation>Usuwa to przykłady kategorii wyuczone z zatwierdzonych przez Ciebie przeglądów. Nie czyści zwykłych pamięci podręcznych ani nie dotyka Twoich plików.</translation>
    </message>
    <message>
        <source>This will attempt to move files back to their original locations based on the last run.

Plan file: %1</source>
        <translation>Nastąpi próba przeniesienia plików z powrotem do ich pierwotnych lokalizacji na podstawie ostatniego przebiegu.

Plik planu: %1</translation>
    </message>
    <message>
        <source>Undo complete</source>
        <translation>Cofanie zakończone</translation>
    </message>
    <message>
        <source>Undo last run</source>
        <translation>Cofnij ostatni przebieg</translation>
    </message>
    <message>
        <source>Checking destination folder depth...</source>
        <translation>Sprawdzanie głębokości folderu docelowego...</translation>
    </message>
    <message>
        <source>Install or Repair Windows Explorer Extension...</source>
        <translation>Zainstaluj lub napraw rozszerzenie Eksploratora Windows...</translation>
    </message>
    <message>
        <source>Install Windows Explorer Extension...</source>
        <translation>Zainstaluj rozszerzenie Eksploratora Windows...</translation>
    </message>
    <message>
        <source>Windows Explorer Extension</source>
        <translation>Rozszerzenie Eksploratora Windows</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Ustawienia...</translation>
    </message>
    <message>
        <source>Activity Window</source>
        <translation>Okno aktywności</translation>
    </message>
    <message>
        <source>E&amp;xtensions</source>
        <translation>Ro&amp;zszerzenia</translation>
    </message>
    <message>
        <source>Could not open the Windows Explorer Extension download page.</source>
        <translation>Nie udało się otworzyć strony pobierania rozszerzenia Eksploratora Windows.</translation>
    </message>
    <message>
        <source>Could not open the Windows Explorer Extension settings.</source>
        <translation>Nie udało się otworzyć ustawień rozszerzenia Eksploratora Windows.</translation>
    </message>
    <message>
        <source>Could not open the Windows Explorer Extension activity window.</source>
        <translation>Nie udało się otworzyć okna aktywności rozszerzenia Eksploratora Windows.</translation>
    </message>
    <message>
        <source>File Explorer</source>
        <translation>Eksplorator plików</translation>
    </message>
    <message>
        <source>Folder selected: %1</source>
        <translation>Wybrano folder: %1</translation>
    </message>
    <message>
        <source>Install Compatibility Support</source>
        <translation>Zainstaluj obsługę zgodności</translation>
    </message>
    <message>
        <source>Detected a %1 folder.</source>
        <translation>Wykryto folder %1.</translation>
    </message>
    <message>
        <source>Install the &quot;%1&quot; plugin mode now to enable provider-specific compatibility mode for this folder.</source>
        <translation>Zainstaluj teraz tryb wtyczki &quot;%1&quot;, aby włączyć dla tego folderu tryb zgodności właściwy dla dostawcy.</translation>
    </message>
    <message>
        <source>Detection source: %1</source>
        <translation>Źródło wykrycia: %1</translation>
    </message>
    <message>
        <source>Install the %1 plugin mode</source>
        <translation>Zainstaluj tryb wtyczki %1</translation>
    </message>
    <message>
        <source>Compatibility Support Installed</source>
        <translation>Zainstalowano obsługę zgodności</translation>
    </message>
    <message>
        <source>Installed &quot;%1&quot;. The app will now switch to compatibility mode for detected cloud folders.</source>
        <translation>Zainstalowano &quot;%1&quot;. Aplikacja przełączy się teraz w tryb zgodności dla wykrytych folderów w chmurze.</translation>
    </message>
    <message>
        <source>Install failed</source>
        <translation>Instalacja nie powiodła się</translation>
    </message>
    <message>
        <source>Failed to install compatibility support.</source>
        <translation>Nie udało się zainstalować obsługi zgodności.</translation>
    </message>
    <message>
        <source>Native Plugin Support Unavailable</source>
        <translation>Natywna obsługa przez wtyczkę niedostępna</translation>
    </message>
    <message>
        <source>A %1 folder has been detected, but the &quot;%2&quot; plugin mode is not available on this build. The app will continue in local filesystem mode.</source>
        <translation>Wykryto folder %1, ale tryb wtyczki &quot;%2&quot; nie jest dostępny w tej kompilacji. Aplikacja będzie kontynuować w trybie lokalnego systemu plików.</translation>
    </message>
    <message>
        <source>A %1 folder has been detected. Sorting on it is not currently supported in native mode via a plugin. The app will continue in local filesystem mode.</source>
        <translation>Wykryto folder %1. Sortowanie w nim nie jest obecnie obsługiwane w trybie natywnym przez wtyczkę. Aplikacja będzie kontynuować w trybie lokalnego systemu plików.</translation>
    </message>
    <message>
        <source>Detected a supported cloud folder. The app switched to %1 compatibility mode.</source>
        <translation>Wykryto obsługiwany folder w chmurze. Aplikacja przełączyła się w tryb zgodności %1.</translation>
    </message>
    <message>
        <source>Detected a supported cloud folder using %1. The app switched to %2 compatibility mode.</source>
        <translation>Wykryto obsługiwany folder w chmurze (%1). Aplikacja przełączyła się w tryb zgodności %2.</translation>
    </message>
    <message>
        <source>Compatibility Mode Active</source>
        <translation>Tryb zgodności aktywny</translation>
    </message>
    <message>
        <source>Loaded backend: Custom API</source>
        <translation>Wczytany backend: własne API</translation>
    </message>
    <message>
        <source>Loaded backend: Gemini API</source>
        <translation>Wczytany backend: Gemini API</translation>
    </message>
    <message>
        <source>Loaded backend: OpenAI API</source>
        <translation>Wczytany backend: OpenAI API</translation>
    </message>
    <message>
        <source>Loaded backend: Remote API</source>
        <translation>Wczytany backend: zdalne API</translation>
    </message>
    <message>
        <source>Checking local backend...</source>
        <translation>Sprawdzanie lokalnego backendu...</translation>
    </message>
    <message>
        <source>Loaded GPU backend: %1 with %2</source>
        <translation>Wczytany backend GPU: %1 z %2</translation>
    </message>
    <message>
        <source>Plugin used: %1</source>
        <translation>Użyta wtyczka: %1</translation>
    </message>
    <message>
        <source>Folder-structure guidance is active for the destination folder.</source>
        <translation>Wskazówki struktury folderów są aktywne dla folderu docelowego.</translation>
    </message>
    <message>
        <source>destination folder</source>
        <translation>folder docelowy</translation>
    </message>
    <message>
        <source>%1: disabled</source>
        <translation>%1: wyłączona</translation>
    </message>
    <message>
        <source>%1: available</source>
        <translation>%1: dostępna</translation>
    </message>
    <message>
        <source>This folder looks like a Johnny.Decimal archive.</source>
        <translation>Ten folder wygląda na archiwum Johnny.Decimal.</translation>
    </message>
    <message>
        <source>The %1 looks like a Johnny.Decimal archive.</source>
        <translation>Ten %1 wygląda na archiwum Johnny.Decimal.</translation>
    </message>
    <message>
        <source>%1 is installed but disabled. Enable it to load its folder guidance.</source>
        <translation>%1 jest zainstalowana, ale wyłączona. Włącz ją, aby wczytać jej wskazówki dla folderów.</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Włącz</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignoruj</translation>
    </message>
    <message>
        <source>Do not suggest</source>
        <translation>Nie proponuj</translation>
    </message>
    <message>
        <source>%1 can add dedicated starter folders and routing guidance.</source>
        <translation>%1 może dodać dedykowane foldery początkowe i wskazówki przydziału do folderów.</translation>
    </message>
    <message>
        <source>Install %1</source>
        <translation>Zainstaluj %1</translation>
    </message>
    <message>
        <source>Read More</source>
        <translation>Więcej informacji</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Później</translation>
    </message>
    <message>
        <source>Not interested</source>
        <translation>Nie interesuje mnie to</translation>
    </message>
    <message>
        <source>Plugin installed</source>
        <translation>Zainstalowano wtyczkę</translation>
    </message>
    <message>
        <source>%1 is installed. Run the analysis again to use the new folder guidance.</source>
        <translation>Zainstalowano %1. Uruchom analizę ponownie, aby użyć nowych wskazówek dla folderów.</translation>
    </message>
    <message>
        <source>Plugin package unavailable</source>
        <translation>Pakiet wtyczki niedostępny</translation>
    </message>
    <message>
        <source>The %1 plugin package is not available from the plugin catalog yet.</source>
        <translation>Pakiet wtyczki %1 nie jest jeszcze dostępny w katalogu wtyczek.</translation>
    </message>
    <message>
        <source>Open the plugin page instead?</source>
        <translation>Otworzyć zamiast tego stronę wtyczki?</translation>
    </message>
    <message>
        <source>Open Plugin Page</source>
        <translation>Otwórz stronę wtyczki</translation>
    </message>
    <message>
        <source>Plugin enabled</source>
        <translation>Włączono wtyczkę</translation>
    </message>
    <message>
        <source>%1 is enabled. Run the analysis again to use the folder guidance.</source>
        <translation>Włączono %1. Uruchom analizę ponownie, aby użyć wskazówek dla folderów.</translation>
    </message>
    <message>
        <source>Enable failed</source>
        <translation>Włączenie nie powiodło się</translation>
    </message>
    <message>
        <source>Failed to enable %1.</source>
        <translation>Nie udało się włączyć %1.</translation>
    </message>
    <message>
        <source>Recommended model for existing folders</source>
        <translation>Zalecany model dla istniejących folderów</translation>
    </message>
    <message>
        <source>Not all LLMs handle existing folder structures equally well. We recommend Qwen3.5 4B for the best results when choosing destination folders.

Gemma 1.1 7B and LLMs accessed through an API are also suitable options.

You can continue with your current model or change it in Select LLM.</source>
        <translation>Nie wszystkie modele LLM równie dobrze radzą sobie z istniejącymi strukturami folderów. Dla najlepszych wyników przy wyborze folderów docelowych zalecamy Qwen3.5 4B.

Odpowiednie są też Gemma 1.1 7B oraz modele LLM dostępne przez API.

Możesz kontynuować z obecnym modelem lub zmienić go w pozycji Wybierz LLM.</translation>
    </message>
    <message>
        <source>The analysis cannot start because its lock file could not be created.</source>
        <translation>Nie można rozpocząć analizy, ponieważ nie udało się utworzyć jej pliku blokady.</translation>
    </message>
    <message>
        <source>%1 more not restored: see the details.</source>
        <translation>Nie przywrócono jeszcze %1: zobacz szczegóły.</translation>
    </message>
    <message>
        <source>an undo</source>
        <translation>cofanie</translation>
    </message>
    <message>
        <source>an analysis</source>
        <translation>analiza</translation>
    </message>
    <message>
        <source>the compatibility check</source>
        <translation>test zgodności</translation>
    </message>
    <message>
        <source>a folder structure translation</source>
        <translation>tłumaczenie struktury folderów</translation>
    </message>
    <message>
        <source>a job without a window</source>
        <translation>zadanie bez okna</translation>
    </message>
    <message>
        <source>held by %1, process %2</source>
        <translation>zajęte przez: %1, proces %2</translation>
    </message>
    <message>
        <source>held by %1</source>
        <translation>zajęte przez: %1</translation>
    </message>
    <message>
        <source>Categorization cache unavailable: %1</source>
        <translation>Pamięć podręczna kategoryzacji niedostępna: %1</translation>
    </message>
    <message>
        <source>Categorization cache unavailable</source>
        <translation>Pamięć podręczna kategoryzacji niedostępna</translation>
    </message>
    <message>
        <source>The categorization cache %1 cannot be used: %2

No analysis starts without it, so that no answer of the model is lost. Check the file and its folder (or move it away, and a new cache is made), then restart.</source>
        <translation>Nie można użyć pamięci podręcznej kategoryzacji %1: %2

Bez niej żadna analiza się nie rozpocznie, aby nie utracić żadnej odpowiedzi modelu. Sprawdź plik i jego folder (albo przenieś go w inne miejsce, a zostanie utworzona nowa pamięć podręczna), a następnie uruchom program ponownie.</translation>
    </message>
    <message>
        <source>The whitelist file %1 could not be read. It is left as it was, with a copy at %2; the built-in whitelists are used until you save a change to them.</source>
        <translation>Nie można odczytać pliku białych list %1. Pozostawiono go bez zmian, a jego kopia znajduje się w %2; do czasu zapisania w nich zmiany używane są wbudowane białe listy.</translation>
    </message>
    <message>
        <source>Loaded backend: CPU</source>
        <translation>Wczytany backend: CPU</translation>
    </message>
    <message>
        <source>Loaded backend: CPU with %1</source>
        <translation>Wczytany backend: CPU z %1</translation>
    </message>
    <message>
        <source>Folder contents</source>
        <translation>Zawartość folderu</translation>
    </message>
    <message>
        <source>Analysis results</source>
        <translation>Wyniki analizy</translation>
    </message>
    <message numerus="yes">
        <source>Restored %n file(s).</source>
        <translation>
            <numerusform>Przywrócono %n plik.</numerusform>
            <numerusform>Przywrócono %n pliki.</numerusform>
            <numerusform>Przywrócono %n plików.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Skipped %n.</source>
        <translation>
            <numerusform>Pominięto %n.</numerusform>
            <numerusform>Pominięto %n.</numerusform>
            <numerusform>Pominięto %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n listed file(s) had not been moved.</source>
        <translation>
            <numerusform>%n wymieniony plik nie został przeniesiony.</numerusform>
            <numerusform>%n wymienione pliki nie zostały przeniesione.</numerusform>
            <numerusform>%n wymienionych plików nie zostało przeniesionych.</numerusform>
        </translation>
    </message>
    <message>
        <source>Browse for the folder to sort</source>
        <translation>Przeglądaj: folder do posortowania</translation>
    </message>
    <message>
        <source>Browse for the destination folder</source>
        <translation>Przeglądaj: folder docelowy</translation>
    </message>
    <message>
        <source>Sorting mode</source>
        <translation>Tryb sortowania</translation>
    </message>
    <message>
        <source>the review was closed during its apply: %1 of %2 rows were not reached</source>
        <translation>przegląd zamknięto w trakcie stosowania zmian: nie dotarto do %1 z %2 wierszy</translation>
    </message>
    <message>
        <source>Applying changes…</source>
        <translation>Stosowanie zmian…</translation>
    </message>
    <message>
        <source>Undoing…</source>
        <translation>Cofanie…</translation>
    </message>
    <message>
        <source>Moving the files back</source>
        <translation>Przenoszenie plików z powrotem</translation>
    </message>
    <message>
        <source>Updating the history and the cache</source>
        <translation>Aktualizowanie historii i pamięci podręcznej</translation>
    </message>
    <message>
        <source>There was nothing left to undo: the files of the last run are already back in their places.</source>
        <translation>Nie było nic do cofnięcia: pliki z ostatniego uruchomienia są już z powrotem na swoich miejscach.</translation>
    </message>
</context>
<context>
    <name>MessageBoxIconAccessible</name>
    <message>
        <source>Information</source>
        <translation>Informacja</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pytanie</translation>
    </message>
</context>
<context>
    <name>PluginsDialog</name>
    <message>
        <source>Manage plugins</source>
        <translation>Zarządzaj wtyczkami</translation>
    </message>
    <message>
        <source>Folder structure plugins</source>
        <translation>Wtyczki struktury folderów</translation>
    </message>
    <message>
        <source>Storage plugins</source>
        <translation>Wtyczki magazynu danych</translation>
    </message>
    <message>
        <source>Uninstall plugin</source>
        <translation>Odinstaluj wtyczkę</translation>
    </message>
    <message>
        <source>Uninstall the plugin %1?</source>
        <translation>Odinstalować wtyczkę %1?</translation>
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
        <translation>razem %1</translation>
    </message>
    <message>
        <source> (tokenize %1, eval %2, gen %3)</source>
        <translation> (tokenizacja %1, ewaluacja %2, generowanie %3)</translation>
    </message>
    <message>
        <source>, image batches %1/%2</source>
        <translation>, partie obrazów %1/%2</translation>
    </message>
    <message>
        <source>Local LLM (%1)</source>
        <translation>Lokalny LLM (%1)</translation>
    </message>
    <message>
        <source>Local LLM</source>
        <translation>Lokalny LLM</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Custom: %1</source>
        <translation>Własny: %1</translation>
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
        <translation>Automatycznie</translation>
    </message>
    <message>
        <source>%1 (auto)</source>
        <translation>%1 (automatycznie)</translation>
    </message>
    <message>
        <source>GPU via CUDA unavailable</source>
        <translation>GPU przez CUDA niedostępne</translation>
    </message>
    <message>
        <source>Vulkan unavailable</source>
        <translation>Vulkan niedostępny</translation>
    </message>
    <message>
        <source>GPU via Vulkan unavailable</source>
        <translation>GPU przez Vulkan niedostępne</translation>
    </message>
    <message>
        <source>GPU via Metal unavailable</source>
        <translation>GPU przez Metal niedostępne</translation>
    </message>
    <message>
        <source>GPU init failed</source>
        <translation>Inicjalizacja GPU nie powiodła się</translation>
    </message>
    <message>
        <source>GPU (target: %1)</source>
        <translation>GPU (cel: %1)</translation>
    </message>
    <message>
        <source>CPU (%1)</source>
        <translation>CPU (%1)</translation>
    </message>
    <message>
        <source>CPU threads detected: %1</source>
        <translation>Wykryte wątki CPU: %1</translation>
    </message>
    <message>
        <source>GPU backend override: %1</source>
        <translation>Wymuszony backend GPU: %1</translation>
    </message>
    <message>
        <source>GPU memory allocation (Metal): %1 free / %2 total</source>
        <translation>Przydział pamięci GPU (Metal): %1 wolne / %2 razem</translation>
    </message>
    <message>
        <source>GPU memory allocation (Metal): unavailable</source>
        <translation>Przydział pamięci GPU (Metal): niedostępny</translation>
    </message>
    <message>
        <source>optimal</source>
        <translation>optymalny</translation>
    </message>
    <message>
        <source>acceptable</source>
        <translation>akceptowalny</translation>
    </message>
    <message>
        <source>a bit long</source>
        <translation>trochę za długi</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Categorization speed: unavailable</source>
        <translation>Szybkość kategoryzacji: niedostępna</translation>
    </message>
    <message>
        <source>Document analysis speed: unavailable</source>
        <translation>Szybkość analizy dokumentów: niedostępna</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>niepowodzenie</translation>
    </message>
    <message>
        <source>Categorization speed: %1</source>
        <translation>Szybkość kategoryzacji: %1</translation>
    </message>
    <message>
        <source>Document analysis speed: %1</source>
        <translation>Szybkość analizy dokumentów: %1</translation>
    </message>
    <message>
        <source>Image analysis speed: unavailable</source>
        <translation>Szybkość analizy obrazów: niedostępna</translation>
    </message>
    <message>
        <source>Image analysis speed: %1</source>
        <translation>Szybkość analizy obrazów: %1</translation>
    </message>
    <message>
        <source>Recommended Local LLM choice: %1</source>
        <translation>Zalecany lokalny LLM: %1</translation>
    </message>
    <message>
        <source>For existing folder structures, we recommend Qwen3.5 4B. Gemma 1.1 7B and API models are alternatives. These speed tests do not measure folder-routing accuracy.</source>
        <translation>Dla istniejących struktur folderów zalecamy Qwen3.5 4B. Alternatywami są Gemma 1.1 7B i modele API. Te testy szybkości nie mierzą trafności przydziału do folderów.</translation>
    </message>
    <message>
        <source>You can toggle LLMs in Settings -&gt; Select LLM</source>
        <translation>LLM można zmienić w menu Ustawienia -&gt; Wybierz LLM</translation>
    </message>
    <message>
        <source>Local model: %1</source>
        <translation>Model lokalny: %1</translation>
    </message>
    <message>
        <source>    Measuring categorization (warm-up + %1 run(s))...</source>
        <translation>    Mierzenie kategoryzacji (rozgrzewka + przebiegi: %1)...</translation>
    </message>
    <message>
        <source>    Measuring document analysis (warm-up + %1 run(s))...</source>
        <translation>    Mierzenie analizy dokumentów (rozgrzewka + przebiegi: %1)...</translation>
    </message>
    <message>
        <source>done</source>
        <translation>gotowe</translation>
    </message>
    <message>
        <source>    Warm-up: %1</source>
        <translation>    Rozgrzewka: %1</translation>
    </message>
    <message>
        <source>    Init: %1</source>
        <translation>    Inicjalizacja: %1</translation>
    </message>
    <message>
        <source>    Per-item (median of %1): %2</source>
        <translation>    Na element (mediana z %1): %2</translation>
    </message>
    <message>
        <source>    Per-item runs: %1</source>
        <translation>    Przebiegi na element: %1</translation>
    </message>
    <message>
        <source>Details: %1</source>
        <translation>Szczegóły: %1</translation>
    </message>
    <message>
        <source>Backend used: %1</source>
        <translation>Użyty backend: %1</translation>
    </message>
    <message>
        <source>Categorization: %1</source>
        <translation>Kategoryzacja: %1</translation>
    </message>
    <message>
        <source>Document analysis: %1</source>
        <translation>Analiza dokumentów: %1</translation>
    </message>
    <message>
        <source>Model failed to load: %1</source>
        <translation>Nie udało się wczytać modelu: %1</translation>
    </message>
    <message>
        <source>What&apos;s new in version %1:</source>
        <translation>Nowości w wersji %1:</translation>
    </message>
    <message>
        <source>- %1</source>
        <translation>- %1</translation>
    </message>
    <message>
        <source>Required Update Available</source>
        <translation>Dostępna wymagana aktualizacja</translation>
    </message>
    <message>
        <source>A new update is available. It is required because of major improvements.</source>
        <translation>Dostępna jest nowa aktualizacja. Jest wymagana ze względu na istotne ulepszenia.</translation>
    </message>
    <message>
        <source>Please update to continue. If you choose to quit, the application will close.</source>
        <translation>Zaktualizuj, aby kontynuować. Jeśli zdecydujesz się wyjść, aplikacja zostanie zamknięta.</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Zaktualizuj teraz</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Optional Update Available</source>
        <translation>Dostępna opcjonalna aktualizacja</translation>
    </message>
    <message>
        <source>An optional update is available. Would you like to update now?</source>
        <translation>Dostępna jest opcjonalna aktualizacja. Czy chcesz zaktualizować teraz?</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>Pomiń tę wersję</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>No download target is available for this update.</source>
        <translation>Brak celu pobierania dla tej aktualizacji.</translation>
    </message>
    <message>
        <source>The download page could not be opened. Open %1 in a browser to update.</source>
        <translation>Nie udało się otworzyć strony pobierania. Aby zaktualizować, otwórz %1 w przeglądarce.</translation>
    </message>
    <message>
        <source>Update Failed</source>
        <translation>Aktualizacja nie powiodła się</translation>
    </message>
    <message>
        <source>Update manually</source>
        <translation>Zaktualizuj ręcznie</translation>
    </message>
    <message>
        <source>Downloading the update installer...</source>
        <translation>Pobieranie instalatora aktualizacji...</translation>
    </message>
    <message>
        <source>Downloading Update</source>
        <translation>Pobieranie aktualizacji</translation>
    </message>
    <message>
        <source>Visit the Website</source>
        <translation>Odwiedź stronę internetową</translation>
    </message>
    <message>
        <source>The source code is available %1.</source>
        <translation>Kod źródłowy jest dostępny %1.</translation>
    </message>
    <message>
        <source>here</source>
        <translation>tutaj</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>O programie %1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Podziękowania</translation>
    </message>
    <message>
        <source>Quick Start Guide</source>
        <translation>Przewodnik szybkiego startu</translation>
    </message>
    <message>
        <source>About the AGPL License</source>
        <translation>O licencji AGPL</translation>
    </message>
    <message>
        <source>%1 is free software: you can redistribute it and modify it under the terms of the GNU Affero General Public License, version 3.&lt;br&gt;&lt;br&gt;You can access the full source code at %2.&lt;br&gt;&lt;br&gt;A full copy of the license is provided with this application and available online at %3.</source>
        <translation>%1 jest wolnym oprogramowaniem: możesz je rozpowszechniać i modyfikować na warunkach licencji GNU Affero General Public License w wersji 3.&lt;br&gt;&lt;br&gt;Pełny kod źródłowy jest dostępny pod adresem %2.&lt;br&gt;&lt;br&gt;Pełna kopia licencji jest dołączona do tej aplikacji i dostępna online pod adresem %3.</translation>
    </message>
    <message>
        <source>Edit whitelist</source>
        <translation>Edytuj białą listę</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nazwa:</translation>
    </message>
    <message>
        <source>Main categories / top-level folders (comma separated):</source>
        <translation>Główne kategorie / foldery najwyższego poziomu (rozdzielone przecinkami):</translation>
    </message>
    <message>
        <source>Global subcategories (optional; active when category-specific rows are empty):</source>
        <translation>Globalne podkategorie (opcjonalne; aktywne, gdy wiersze dla poszczególnych kategorii są puste):</translation>
    </message>
    <message>
        <source>Category-specific subcategories (optional; active when global subcategories are empty):</source>
        <translation>Podkategorie dla poszczególnych kategorii (opcjonalne; aktywne, gdy globalne podkategorie są puste):</translation>
    </message>
    <message>
        <source>This name cannot be used for a whitelist.</source>
        <translation>Tej nazwy nie można użyć dla białej listy.</translation>
    </message>
    <message>
        <source>A whitelist named &quot;%1&quot; already exists.</source>
        <translation>Biała lista o nazwie &quot;%1&quot; już istnieje.</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Niepowodzenie</translation>
    </message>
    <message>
        <source>Passed (%1)</source>
        <translation>Zaliczono (%1)</translation>
    </message>
    <message>
        <source>Test the selected model using the backend chosen above.</source>
        <translation>Przetestuj wybrany model z backendem wybranym powyżej.</translation>
    </message>
    <message>
        <source>Compatibility Benchmark</source>
        <translation>Test zgodności</translation>
    </message>
    <message>
        <source>Backend</source>
        <translation>Backend</translation>
    </message>
    <message>
        <source>Automatic (try CPU if GPU fails)</source>
        <translation>Automatycznie (spróbuj CPU, jeśli GPU zawiedzie)</translation>
    </message>
    <message>
        <source>All available backends</source>
        <translation>Wszystkie dostępne backendy</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Categorization</source>
        <translation>Kategoryzacja</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Dokumenty</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Obrazy</translation>
    </message>
    <message>
        <source>Retry selected</source>
        <translation>Ponów zaznaczone</translation>
    </message>
    <message>
        <source>Retry failed</source>
        <translation>Ponów nieudane</translation>
    </message>
    <message>
        <source>Try chosen backend</source>
        <translation>Wypróbuj wybrany backend</translation>
    </message>
    <message>
        <source>Run a quick performance check to estimate how image analysis, document analysis, and file categorization will perform on your system.</source>
        <translation>Uruchom szybki test wydajności, aby oszacować, jak analiza obrazów, analiza dokumentów i kategoryzacja plików będą działać w Twoim systemie.</translation>
    </message>
    <message>
        <source>Tests all downloaded local text and visual models, including custom GGUF models. API services and folder-routing accuracy are not benchmarked.</source>
        <translation>Testuje wszystkie pobrane lokalne modele tekstowe i wizyjne, w tym własne modele GGUF. Usługi API i trafność przydziału do folderów nie są testowane.</translation>
    </message>
    <message>
        <source>It is recommended to quit any CPU- and GPU-intensive applications before running this test.</source>
        <translation>Przed uruchomieniem tego testu zaleca się zamknięcie aplikacji mocno obciążających CPU i GPU.</translation>
    </message>
    <message>
        <source>Run benchmark</source>
        <translation>Uruchom test</translation>
    </message>
    <message>
        <source>Do not auto-show this dialog again</source>
        <translation>Nie pokazuj więcej automatycznie tego okna</translation>
    </message>
    <message>
        <source>Stop Benchmark</source>
        <translation>Zatrzymaj test</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>No previous results yet.</source>
        <translation>Brak wcześniejszych wyników.</translation>
    </message>
    <message>
        <source>Last run: %1</source>
        <translation>Ostatni przebieg: %1</translation>
    </message>
    <message>
        <source>Previous results:</source>
        <translation>Wcześniejsze wyniki:</translation>
    </message>
    <message>
        <source>Last tested: %1</source>
        <translation>Ostatni test: %1</translation>
    </message>
    <message>
        <source>The analysis runtime is busy. Wait for the current analysis or compatibility check to finish, then try again.</source>
        <translation>Środowisko analizy jest zajęte. Poczekaj na zakończenie bieżącej analizy lub testu zgodności i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>No usable local LLM files detected. Download a model or add a valid custom GGUF model to run the benchmark.</source>
        <translation>Nie wykryto użytecznych lokalnych plików LLM. Pobierz model lub dodaj poprawny własny model GGUF, aby uruchomić test.</translation>
    </message>
    <message>
        <source>Could not start the compatibility check: %1</source>
        <translation>Nie udało się uruchomić testu zgodności: %1</translation>
    </message>
    <message>
        <source>[STOP] Benchmark will stop after the current step is processed.</source>
        <translation>[STOP] Test zatrzyma się po przetworzeniu bieżącego kroku.</translation>
    </message>
    <message>
        <source>Starting system compatibility check...</source>
        <translation>Rozpoczynanie testu zgodności systemu...</translation>
    </message>
    <message>
        <source>Temporary directory setup failed; benchmark sample file creation may fail.</source>
        <translation>Nie udało się przygotować katalogu tymczasowego; tworzenie przykładowych plików testu może się nie powieść.</translation>
    </message>
    <message>
        <source>Image analysis: %1</source>
        <translation>Analiza obrazów: %1</translation>
    </message>
    <message>
        <source>The selected model files changed or are no longer available. Run the benchmark again to discover current models.</source>
        <translation>Wybrane pliki modeli zmieniły się lub nie są już dostępne. Uruchom test ponownie, aby wykryć bieżące modele.</translation>
    </message>
    <message>
        <source>No matching model/backend pairs are available to test.</source>
        <translation>Brak pasujących par model/backend do przetestowania.</translation>
    </message>
    <message>
        <source>Testing %1 on %2</source>
        <translation>Testowanie %1 na %2</translation>
    </message>
    <message>
        <source>Model/backend check passed.</source>
        <translation>Sprawdzenie modelu/backendu zaliczone.</translation>
    </message>
    <message>
        <source>Model/backend check failed: %1</source>
        <translation>Sprawdzenie modelu/backendu nie powiodło się: %1</translation>
    </message>
    <message>
        <source>The GPU attempt failed. Testing this model on CPU as a separate result.</source>
        <translation>Próba z GPU nie powiodła się. Ten model zostanie przetestowany na CPU jako osobny wynik.</translation>
    </message>
    <message>
        <source>Benchmark stopped.</source>
        <translation>Test zatrzymany.</translation>
    </message>
    <message>
        <source>Benchmark failed: %1</source>
        <translation>Test nie powiódł się: %1</translation>
    </message>
    <message>
        <source>Edit selected items</source>
        <translation>Edytuj zaznaczone elementy</translation>
    </message>
    <message>
        <source>Leave empty to keep existing</source>
        <translation>Pozostaw puste, aby zachować obecne</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategoria</translation>
    </message>
    <message>
        <source>Subcategory</source>
        <translation>Podkategoria</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Zatrzymano</translation>
    </message>
    <message>
        <source>Version %1 is available; this is version %2.</source>
        <translation>Dostępna jest wersja %1; to jest wersja %2.</translation>
    </message>
    <message>
        <source>What&apos;s new in version %1</source>
        <translation>Nowości w wersji %1</translation>
    </message>
    <message>
        <source>Copyright (C) 2024-2026 quennet. All rights reserved where not granted by the licence.</source>
        <translation>Copyright (C) 2024–2026 quennet. Wszelkie prawa zastrzeżone, z wyjątkiem przyznanych przez licencję.</translation>
    </message>
    <message>
        <source>Made by the Tessary developers</source>
        <translation>Stworzone przez twórców Tessary</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Wersja: %1</translation>
    </message>
    <message>
        <source>None of the tested models passed both tests.</source>
        <translation>Żaden z testowanych modeli nie przeszedł obu testów.</translation>
    </message>
    <message>
        <source>GPU backends available: %1</source>
        <translation>Dostępne backendy GPU: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>Benchmark results</source>
        <translation>Wyniki testu</translation>
    </message>
    <message>
        <source>%1 logo</source>
        <translation>Logo %1</translation>
    </message>
    <message>
        <source>Not run</source>
        <translation>Nie uruchomiono</translation>
    </message>
    <message>
        <source>The requested backend is not available in this application session.</source>
        <translation>Żądany moduł obliczeniowy nie jest dostępny w tej sesji aplikacji.</translation>
    </message>
    <message>
        <source>Stopped before this check finished.</source>
        <translation>Zatrzymano przed zakończeniem tego sprawdzenia.</translation>
    </message>
    <message>
        <source>Not run: the benchmark was stopped before this check.</source>
        <translation>Nie uruchomiono: test wydajności zatrzymano przed tym sprawdzeniem.</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Niepowodzenie: %1</translation>
    </message>
</context>
<context>
    <name>ReviewHistoryDialog</name>
    <message>
        <source>Rename and Categorization History</source>
        <translation>Historia zmian nazw i kategoryzacji</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>Szukaj:</translation>
    </message>
    <message>
        <source>Search filenames, categories, descriptions, or paths</source>
        <translation>Szukaj w nazwach plików, kategoriach, opisach lub ścieżkach</translation>
    </message>
    <message>
        <source>Search review history</source>
        <translation>Przeszukaj historię przeglądów</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Operacja</translation>
    </message>
    <message>
        <source>Original filename</source>
        <translation>Pierwotna nazwa pliku</translation>
    </message>
    <message>
        <source>New filename</source>
        <translation>Nowa nazwa pliku</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategoria</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Original path</source>
        <translation>Pierwotna ścieżka</translation>
    </message>
    <message>
        <source>New path</source>
        <translation>Nowa ścieżka</translation>
    </message>
    <message>
        <source>Undo selected</source>
        <translation>Cofnij zaznaczone</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Undone</source>
        <translation>Cofnięto</translation>
    </message>
    <message>
        <source>Applied</source>
        <translation>Zastosowano</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Zmiana nazwy</translation>
    </message>
    <message>
        <source>Rename and categorize</source>
        <translation>Zmiana nazwy i kategoryzacja</translation>
    </message>
    <message>
        <source>Categorize</source>
        <translation>Kategoryzacja</translation>
    </message>
    <message>
        <source>Missing destination: %1</source>
        <translation>Brak miejsca docelowego: %1</translation>
    </message>
    <message>
        <source>Original path already exists: %1</source>
        <translation>Pierwotna ścieżka już istnieje: %1</translation>
    </message>
    <message>
        <source>Size mismatch: %1</source>
        <translation>Niezgodny rozmiar: %1</translation>
    </message>
    <message>
        <source>Revision mismatch: %1</source>
        <translation>Niezgodna wersja: %1</translation>
    </message>
    <message>
        <source>Timestamp mismatch: %1</source>
        <translation>Niezgodny znacznik czasu: %1</translation>
    </message>
    <message>
        <source>Identity mismatch: %1</source>
        <translation>Niezgodna tożsamość: %1</translation>
    </message>
    <message>
        <source>No history items selected</source>
        <translation>Nie zaznaczono elementów historii</translation>
    </message>
    <message>
        <source>Select one or more history rows to undo.</source>
        <translation>Zaznacz jeden lub więcej wierszy historii do cofnięcia.</translation>
    </message>
    <message>
        <source>Undo selected history</source>
        <translation>Cofnij zaznaczoną historię</translation>
    </message>
    <message>
        <source>Undo the selected history item?</source>
        <translation>Cofnąć zaznaczony element historii?</translation>
    </message>
    <message>
        <source>Undo %1 selected history items?</source>
        <translation>Cofnąć zaznaczone elementy historii (%1)?</translation>
    </message>
    <message>
        <source>Missing history row: %1</source>
        <translation>Brak wiersza historii: %1</translation>
    </message>
    <message>
        <source>Already undone: %1</source>
        <translation>Już cofnięto: %1</translation>
    </message>
    <message>
        <source>Missing storage provider: %1</source>
        <translation>Brak dostawcy magazynu: %1</translation>
    </message>
    <message>
        <source>Restored but could not update history row %1: %2</source>
        <translation>Przywrócono, ale nie udało się zaktualizować wiersza historii %1: %2</translation>
    </message>
    <message>
        <source>Undo complete</source>
        <translation>Cofanie zakończone</translation>
    </message>
    <message numerus="yes">
        <source>Restored %n item(s).</source>
        <translation>
            <numerusform>Przywrócono %n element.</numerusform>
            <numerusform>Przywrócono %n elementy.</numerusform>
            <numerusform>Przywrócono %n elementów.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Skipped %n.</source>
        <translation>
            <numerusform>Pominięto %n.</numerusform>
            <numerusform>Pominięto %n.</numerusform>
            <numerusform>Pominięto %n.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ShownReasonText</name>
    <message>
        <source>The model&apos;s answer is not valid UTF-8 text.</source>
        <translation>Odpowiedź modelu nie jest prawidłowym tekstem UTF-8.</translation>
    </message>
    <message>
        <source>The model&apos;s answer is malformed JSON or markup (cut short or broken).</source>
        <translation>Odpowiedź modelu to błędny JSON lub znaczniki (ucięte lub uszkodzone).</translation>
    </message>
    <message>
        <source>The model found no suitable permitted category.</source>
        <translation>Model nie znalazł odpowiedniej dozwolonej kategorii.</translation>
    </message>
    <message>
        <source>The model&apos;s answer has a label with nothing visible in it.</source>
        <translation>Odpowiedź modelu zawiera etykietę bez widocznych znaków.</translation>
    </message>
    <message>
        <source>The model found no suitable category.</source>
        <translation>Model nie znalazł odpowiedniej kategorii.</translation>
    </message>
    <message>
        <source>The model&apos;s answer &apos;%1 : %2&apos; lies outside the active whitelist.</source>
        <translation>Odpowiedź modelu „%1 : %2” wykracza poza aktywną białą listę.</translation>
    </message>
    <message>
        <source>The model&apos;s answer is not a valid category: %1.</source>
        <translation>Odpowiedź modelu nie jest prawidłową kategorią: %1.</translation>
    </message>
    <message>
        <source>The model could not categorize this entry: %1</source>
        <translation>Model nie mógł skategoryzować tego elementu: %1</translation>
    </message>
    <message>
        <source>The model was not asked: the remote service&apos;s settings or key are missing.</source>
        <translation>Nie zapytano modelu: brak ustawień lub klucza usługi zdalnej.</translation>
    </message>
    <message>
        <source>The model was not asked: the run was stopped.</source>
        <translation>Nie zapytano modelu: przebieg został zatrzymany.</translation>
    </message>
    <message>
        <source>Failed to create LLM client.</source>
        <translation>Nie udało się utworzyć klienta LLM.</translation>
    </message>
    <message>
        <source>Category or subcategory is empty</source>
        <translation>Kategoria lub podkategoria jest pusta</translation>
    </message>
    <message>
        <source>Category or subcategory exceeds max length</source>
        <translation>Kategoria lub podkategoria przekracza maksymalną długość</translation>
    </message>
    <message>
        <source>Category or subcategory contains disallowed characters</source>
        <translation>Kategoria lub podkategoria zawiera niedozwolone znaki</translation>
    </message>
    <message>
        <source>Category or subcategory looks like a file extension</source>
        <translation>Kategoria lub podkategoria wygląda jak rozszerzenie pliku</translation>
    </message>
    <message>
        <source>Category or subcategory is a reserved name</source>
        <translation>Kategoria lub podkategoria jest nazwą zastrzeżoną</translation>
    </message>
    <message>
        <source>Category or subcategory has leading/trailing space or dot</source>
        <translation>Kategoria lub podkategoria zaczyna się lub kończy spacją albo kropką</translation>
    </message>
    <message>
        <source>Category and subcategory are identical</source>
        <translation>Kategoria i podkategoria są identyczne</translation>
    </message>
    <message>
        <source>The starter structure contains an invalid folder path.</source>
        <translation>Struktura początkowa zawiera nieprawidłową ścieżkę folderu.</translation>
    </message>
    <message>
        <source>The model did not return the requested folder-name translations. Try again.</source>
        <translation>Model nie zwrócił żądanych tłumaczeń nazw folderów. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>The model returned an incomplete folder-name translation. Try again.</source>
        <translation>Model zwrócił niepełne tłumaczenie nazw folderów. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>A folder-name translation is missing. Try again.</source>
        <translation>Brakuje tłumaczenia nazwy folderu. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Two folders received the same translated name. Try translating again.</source>
        <translation>Dwa foldery otrzymały tę samą przetłumaczoną nazwę. Przetłumacz ponownie.</translation>
    </message>
    <message>
        <source>The translated folder path is invalid. Try translating again.</source>
        <translation>Przetłumaczona ścieżka folderu jest nieprawidłowa. Przetłumacz ponownie.</translation>
    </message>
    <message>
        <source>Folder-name translation failed.</source>
        <translation>Tłumaczenie nazw folderów nie powiodło się.</translation>
    </message>
    <message>
        <source>Select an LLM in Settings &gt; Select LLM to translate folder names.</source>
        <translation>Wybierz LLM w menu Ustawienia &gt; Wybierz LLM, aby tłumaczyć nazwy folderów.</translation>
    </message>
    <message>
        <source>Another analysis or compatibility check is running. Try again when it finishes.</source>
        <translation>Trwa inna analiza lub test zgodności. Spróbuj ponownie, gdy się zakończy.</translation>
    </message>
    <message>
        <source>Could not load the selected LLM for folder-name translation.</source>
        <translation>Nie udało się wczytać wybranego LLM do tłumaczenia nazw folderów.</translation>
    </message>
    <message>
        <source>Waiting for review approval.</source>
        <translation>Oczekuje na zatwierdzenie przeglądu.</translation>
    </message>
    <message>
        <source>Not applied: the job was stopped.</source>
        <translation>Nie zastosowano: zadanie zostało zatrzymane.</translation>
    </message>
    <message>
        <source>Could not save the undo plan.</source>
        <translation>Nie udało się zapisać planu cofania.</translation>
    </message>
    <message>
        <source>No absolute destination folder is set.</source>
        <translation>Nie ustawiono bezwzględnego folderu docelowego.</translation>
    </message>
    <message>
        <source>No undo folder is set.</source>
        <translation>Nie ustawiono folderu cofania.</translation>
    </message>
    <message>
        <source>Filename is invalid.</source>
        <translation>Nazwa pliku jest nieprawidłowa.</translation>
    </message>
    <message>
        <source>Filename contains disallowed characters.</source>
        <translation>Nazwa pliku zawiera niedozwolone znaki.</translation>
    </message>
    <message>
        <source>Filename has leading/trailing space or dot.</source>
        <translation>Nazwa pliku zaczyna się lub kończy spacją albo kropką.</translation>
    </message>
    <message>
        <source>Filename is a reserved name.</source>
        <translation>Nazwa pliku jest nazwą zastrzeżoną.</translation>
    </message>
    <message>
        <source>Category or subcategory exceeds max length.</source>
        <translation>Kategoria lub podkategoria przekracza maksymalną długość.</translation>
    </message>
    <message>
        <source>Category or subcategory contains disallowed characters.</source>
        <translation>Kategoria lub podkategoria zawiera niedozwolone znaki.</translation>
    </message>
    <message>
        <source>Category or subcategory looks like a file extension.</source>
        <translation>Kategoria lub podkategoria wygląda jak rozszerzenie pliku.</translation>
    </message>
    <message>
        <source>Category or subcategory is a reserved name.</source>
        <translation>Kategoria lub podkategoria jest nazwą zastrzeżoną.</translation>
    </message>
    <message>
        <source>Category or subcategory has leading/trailing space or dot.</source>
        <translation>Kategoria lub podkategoria zaczyna się lub kończy spacją albo kropką.</translation>
    </message>
    <message>
        <source>Category and subcategory are identical.</source>
        <translation>Kategoria i podkategoria są identyczne.</translation>
    </message>
    <message>
        <source>Rename-only entry skipped by categorization operation.</source>
        <translation>Pozycja tylko do zmiany nazwy, pominięta przez kategoryzację.</translation>
    </message>
    <message>
        <source>No rename suggested.</source>
        <translation>Nie zaproponowano nowej nazwy.</translation>
    </message>
    <message>
        <source>No rename needed.</source>
        <translation>Zmiana nazwy nie jest potrzebna.</translation>
    </message>
    <message>
        <source>Rename failed.</source>
        <translation>Zmiana nazwy nie powiodła się.</translation>
    </message>
    <message>
        <source>Target folder does not exist.</source>
        <translation>Folder docelowy nie istnieje.</translation>
    </message>
    <message>
        <source>Could not create target folder.</source>
        <translation>Nie udało się utworzyć folderu docelowego.</translation>
    </message>
    <message>
        <source>Move failed.</source>
        <translation>Przeniesienie nie powiodło się.</translation>
    </message>
    <message>
        <source>Category is missing.</source>
        <translation>Brak kategorii.</translation>
    </message>
    <message>
        <source>Another entry names the same file.</source>
        <translation>Inna pozycja wskazuje ten sam plik.</translation>
    </message>
    <message>
        <source>Entry folder is not an absolute path.</source>
        <translation>Folder pozycji nie jest ścieżką bezwzględną.</translation>
    </message>
    <message>
        <source>Entry file name is not a single path component.</source>
        <translation>Nazwa pliku pozycji nie jest pojedynczym składnikiem ścieżki.</translation>
    </message>
    <message>
        <source>Entry lies outside the reviewed paths.</source>
        <translation>Pozycja leży poza przeglądanymi ścieżkami.</translation>
    </message>
    <message>
        <source>Entry changed after review: it was a folder and is now a file.</source>
        <translation>Pozycja zmieniła się po przeglądzie: była folderem, a teraz jest plikiem.</translation>
    </message>
    <message>
        <source>Entry changed after review: it was a file and is now a folder.</source>
        <translation>Pozycja zmieniła się po przeglądzie: była plikiem, a teraz jest folderem.</translation>
    </message>
    <message>
        <source>Entry changed after review: its size was %1 bytes and is now %2 bytes.</source>
        <translation>Pozycja zmieniła się po przeglądzie: jej rozmiar wynosił %1 B, a teraz wynosi %2 B.</translation>
    </message>
    <message>
        <source>Entry changed after review: it was modified after the review.</source>
        <translation>Pozycja zmieniła się po przeglądzie: została zmodyfikowana po przeglądzie.</translation>
    </message>
    <message>
        <source>The destination folder cannot be made: &apos;%1&apos; is a file.</source>
        <translation>Nie można utworzyć folderu docelowego: „%1” jest plikiem.</translation>
    </message>
    <message>
        <source>Destination folder leads outside the chosen folder through &apos;%1&apos;.</source>
        <translation>Folder docelowy prowadzi poza wybrany folder przez „%1”.</translation>
    </message>
    <message>
        <source>Target folder must be relative.</source>
        <translation>Folder docelowy musi być względny.</translation>
    </message>
    <message>
        <source>Target folder is empty.</source>
        <translation>Folder docelowy jest pusty.</translation>
    </message>
    <message>
        <source>Target folder path is too long.</source>
        <translation>Ścieżka folderu docelowego jest za długa.</translation>
    </message>
    <message>
        <source>Target folder contains an invalid path segment.</source>
        <translation>Folder docelowy zawiera nieprawidłowy składnik ścieżki.</translation>
    </message>
    <message>
        <source>Target folder segment is too long.</source>
        <translation>Składnik folderu docelowego jest za długi.</translation>
    </message>
    <message>
        <source>Target folder contains disallowed characters.</source>
        <translation>Folder docelowy zawiera niedozwolone znaki.</translation>
    </message>
    <message>
        <source>Target folder segment has leading/trailing space or dot.</source>
        <translation>Składnik folderu docelowego zaczyna się lub kończy spacją albo kropką.</translation>
    </message>
    <message>
        <source>Target folder segment is a reserved name.</source>
        <translation>Składnik folderu docelowego jest nazwą zastrzeżoną.</translation>
    </message>
    <message>
        <source>Target folder lies outside the destination folder.</source>
        <translation>Folder docelowy leży poza wybranym folderem.</translation>
    </message>
    <message>
        <source>Invalid category/subcategory: %1</source>
        <translation>Nieprawidłowa kategoria/podkategoria: %1</translation>
    </message>
    <message>
        <source>Invalid folder: %1</source>
        <translation>Nieprawidłowy folder: %1</translation>
    </message>
    <message>
        <source>Invalid file name: %1</source>
        <translation>Nieprawidłowa nazwa pliku: %1</translation>
    </message>
    <message>
        <source>Invalid destination file name: %1</source>
        <translation>Nieprawidłowa docelowa nazwa pliku: %1</translation>
    </message>
    <message>
        <source>Source folder is empty</source>
        <translation>Folder źródłowy jest pusty</translation>
    </message>
    <message>
        <source>Source folder is not an absolute path</source>
        <translation>Folder źródłowy nie jest ścieżką bezwzględną</translation>
    </message>
    <message>
        <source>Destination folder is not an absolute path</source>
        <translation>Folder docelowy nie jest ścieżką bezwzględną</translation>
    </message>
    <message>
        <source>File name is empty</source>
        <translation>Nazwa pliku jest pusta</translation>
    </message>
    <message>
        <source>File name is . or ..</source>
        <translation>Nazwa pliku to . lub ..</translation>
    </message>
    <message>
        <source>File name contains a path separator</source>
        <translation>Nazwa pliku zawiera separator ścieżki</translation>
    </message>
    <message>
        <source>No target folder was chosen in &apos;%1&apos;: the folder request failed: %2</source>
        <translation>Nie wybrano folderu docelowego w „%1”: żądanie folderu nie powiodło się: %2</translation>
    </message>
    <message>
        <source>No target folder could be chosen: the destination &apos;%1&apos; has no folders to sort into and new folders are not allowed (sorting mode: existing folder tree).</source>
        <translation>Nie można wybrać folderu docelowego: miejsce docelowe „%1” nie ma folderów do sortowania, a nowe foldery są niedozwolone (tryb sortowania: istniejąca struktura folderów).</translation>
    </message>
    <message>
        <source>No existing folder of &apos;%1&apos; suits this entry and new folders are not allowed.</source>
        <translation>Żaden istniejący folder w „%1” nie pasuje do tego wpisu, a nowe foldery są niedozwolone.</translation>
    </message>
    <message>
        <source>No valid target folder could be chosen in &apos;%1&apos;.</source>
        <translation>Nie można wybrać prawidłowego folderu docelowego w „%1”.</translation>
    </message>
    <message>
        <source>No target folder was chosen in &apos;%1&apos;: the model&apos;s folder answer could not be read.</source>
        <translation>Nie wybrano folderu docelowego w &apos;%1&apos;: nie udało się odczytać odpowiedzi modelu dotyczącej folderu.</translation>
    </message>
    <message>
        <source>The local model did not answer any of the first requests in time. %1</source>
        <translation>Model lokalny nie odpowiedział na czas na żadne z pierwszych żądań. %1</translation>
    </message>
    <message>
        <source>Invalid rename: %1</source>
        <translation>Nieprawidłowa zmiana nazwy: %1</translation>
    </message>
    <message>
        <source>Validation failed: %1</source>
        <translation>Sprawdzenie nie powiodło się: %1</translation>
    </message>
    <message>
        <source>Invalid target folder: %1</source>
        <translation>Nieprawidłowy folder docelowy: %1</translation>
    </message>
    <message>
        <source>Target folder does not exist</source>
        <translation>Folder docelowy nie istnieje</translation>
    </message>
    <message>
        <source>Filename is empty</source>
        <translation>Nazwa pliku jest pusta</translation>
    </message>
    <message>
        <source>Filename is invalid</source>
        <translation>Nazwa pliku jest nieprawidłowa</translation>
    </message>
    <message>
        <source>Filename contains disallowed characters</source>
        <translation>Nazwa pliku zawiera niedozwolone znaki</translation>
    </message>
    <message>
        <source>Filename has leading/trailing space or dot</source>
        <translation>Nazwa pliku zaczyna się lub kończy spacją albo kropką</translation>
    </message>
    <message>
        <source>Filename is a reserved name</source>
        <translation>Nazwa pliku jest nazwą zastrzeżoną</translation>
    </message>
    <message>
        <source>Invalid model or row</source>
        <translation>Nieprawidłowy model lub wiersz</translation>
    </message>
    <message>
        <source>Base dir empty</source>
        <translation>Folder bazowy jest pusty</translation>
    </message>
    <message>
        <source>Missing file/category item</source>
        <translation>Brak elementu pliku lub kategorii</translation>
    </message>
    <message>
        <source>Missing row metadata</source>
        <translation>Brak metadanych wiersza</translation>
    </message>
    <message>
        <source>Missing target folder item</source>
        <translation>Brak elementu folderu docelowego</translation>
    </message>
    <message>
        <source>Exception building preview record</source>
        <translation>Błąd podczas tworzenia podglądu</translation>
    </message>
    <message>
        <source>Entry changed after review: it is another file than the one reviewed.</source>
        <translation>Pozycja zmieniła się po przeglądzie: to inny plik niż ten, który został przejrzany.</translation>
    </message>
    <message>
        <source>Entry changed after review: its folder now leads outside the chosen folder.</source>
        <translation>Pozycja zmieniła się po przeglądzie: jej folder prowadzi teraz poza wybrany folder.</translation>
    </message>
    <message>
        <source>Not analysed or moved: its path is longer than the system allows (%1 bytes, at most %2).</source>
        <translation>Nie przeanalizowano ani nie przeniesiono: ścieżka jest dłuższa, niż pozwala system (%1 bajtów, najwyżej %2).</translation>
    </message>
    <message>
        <source>Source path is missing.</source>
        <translation>Brak ścieżki źródłowej.</translation>
    </message>
    <message>
        <source>Destination path already exists.</source>
        <translation>Ścieżka docelowa już istnieje.</translation>
    </message>
    <message>
        <source>Destination path is missing.</source>
        <translation>Brak ścieżki docelowej.</translation>
    </message>
    <message>
        <source>Source path already exists.</source>
        <translation>Ścieżka źródłowa już istnieje.</translation>
    </message>
    <message>
        <source>Not moved: a link that would no longer reach its target.</source>
        <translation>Nie przeniesiono: dowiązanie, które nie sięgałoby już swojego celu.</translation>
    </message>
    <message>
        <source>Not moved: the file is in use by another program (it may still be being written).</source>
        <translation>Nie przeniesiono: plik jest używany przez inny program (może wciąż być zapisywany).</translation>
    </message>
    <message>
        <source>Not moved: a partial download or a lock file of another program.</source>
        <translation>Nie przeniesiono: niepełne pobieranie lub plik blokady innego programu.</translation>
    </message>
    <message>
        <source>Not taken back: the entry there is not the one that was moved.</source>
        <translation>Nie cofnięto: pozycja w tym miejscu nie jest tą, którą przeniesiono.</translation>
    </message>
    <message>
        <source>Not taken back: &apos;%1&apos; is no longer the folder the entry was moved into.</source>
        <translation>Nie cofnięto: „%1” nie jest już folderem, do którego przeniesiono pozycję.</translation>
    </message>
    <message>
        <source>Not taken back: &apos;%1&apos; is no longer the folder the entry came from.</source>
        <translation>Nie cofnięto: „%1” nie jest już folderem, z którego pochodziła pozycja.</translation>
    </message>
    <message>
        <source>Nothing was moved: &apos;%1&apos; is no longer the folder that was reviewed (it was replaced, or swapped for a link, since).</source>
        <translation>Nic nie przeniesiono: „%1” nie jest już folderem, który został przejrzany (od tego czasu został zastąpiony lub zamieniony na dowiązanie).</translation>
    </message>
    <message>
        <source>Copy completed, but failed to remove source &apos;%1&apos;: %2. Complete copy retained at &apos;%3&apos;.</source>
        <translation>Kopiowanie zakończone, ale nie udało się usunąć źródła „%1”: %2. Pełna kopia została zachowana w „%3”.</translation>
    </message>
    <message>
        <source>Copy completed, but the source changed while it was being copied, so it was kept at &apos;%1&apos;. The copy at &apos;%2&apos; may lack the latest changes.</source>
        <translation>Kopiowanie zakończone, ale źródło zmieniło się podczas kopiowania, więc zachowano je w „%1”. Kopii w „%2” może brakować najnowszych zmian.</translation>
    </message>
    <message>
        <source>Copy completed, but entries of the source changed or appeared while it was being moved, so they were kept at &apos;%1&apos;. The copy at &apos;%2&apos; may lack them.</source>
        <translation>Kopiowanie zakończone, ale pozycje źródła zmieniły się lub pojawiły podczas przenoszenia, więc zachowano je w „%1”. Może ich brakować w kopii w „%2”.</translation>
    </message>
    <message>
        <source>Not moved: the new name is longer than the system allows (%1 bytes, at most %2).</source>
        <translation>Nie przeniesiono: nowa nazwa jest dłuższa, niż pozwala system (%1 bajtów, najwyżej %2).</translation>
    </message>
    <message>
        <source>Not moved: the destination path is longer than the system allows (%1 bytes, at most %2).</source>
        <translation>Nie przeniesiono: ścieżka docelowa jest dłuższa, niż pozwala system (%1 bajtów, najwyżej %2).</translation>
    </message>
</context>
<context>
    <name>SortingRulesDialog</name>
    <message>
        <source>Could not save settings to &apos;%1&apos;.</source>
        <translation>Nie udało się zapisać ustawień w &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Sorting Rules</source>
        <translation>Reguły sortowania</translation>
    </message>
    <message>
        <source>Maximum filename words</source>
        <translation>Maksymalna liczba słów w nazwie pliku</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Obrazy</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Dokumenty</translation>
    </message>
    <message>
        <source>%1 words</source>
        <translation>słów: %1</translation>
    </message>
    <message>
        <source>Set the maximum number of descriptive words in suggested picture filenames (3 to 6). Added dates and other details may make the full name longer.</source>
        <translation>Ustaw maksymalną liczbę słów opisowych w sugerowanych nazwach plików obrazów (od 3 do 6). Dodane daty i inne szczegóły mogą wydłużyć pełną nazwę.</translation>
    </message>
    <message>
        <source>Set the maximum number of descriptive words in suggested document filenames (3 to 6). Added dates and other details may make the full name longer.</source>
        <translation>Ustaw maksymalną liczbę słów opisowych w sugerowanych nazwach plików dokumentów (od 3 do 6). Dodane daty i inne szczegóły mogą wydłużyć pełną nazwę.</translation>
    </message>
    <message>
        <source>Image filename word limit</source>
        <translation>Limit słów w nazwie pliku obrazu</translation>
    </message>
    <message>
        <source>Document filename word limit</source>
        <translation>Limit słów w nazwie pliku dokumentu</translation>
    </message>
</context>
<context>
    <name>StoragePluginDialog</name>
    <message>
        <source>Manage Storage Plugins</source>
        <translation>Zarządzaj wtyczkami magazynu danych</translation>
    </message>
    <message>
        <source>Install optional storage plugins to enable compatibility support for cloud-backed folders.</source>
        <translation>Zainstaluj opcjonalne wtyczki magazynu danych, aby włączyć obsługę zgodności z folderami w chmurze.</translation>
    </message>
    <message>
        <source>Plugin</source>
        <translation>Wtyczka</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Działanie</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Zainstaluj</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Odinstaluj</translation>
    </message>
    <message>
        <source> (Installed)</source>
        <translation> (zainstalowana)</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualizuj</translation>
    </message>
    <message>
        <source>Unknown plugin.</source>
        <translation>Nieznana wtyczka.</translation>
    </message>
    <message>
        <source>A newer or refreshed package can be installed from the configured plugin source.</source>
        <translation>Nowszy lub odświeżony pakiet można zainstalować ze skonfigurowanego źródła wtyczek.</translation>
    </message>
    <message>
        <source>This plugin entry point is not supported by this version of the app.</source>
        <translation>Ten punkt wejścia wtyczki nie jest obsługiwany przez tę wersję aplikacji.</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>Sprawdzanie aktualizacji nie powiodło się</translation>
    </message>
    <message>
        <source>Failed to check for storage plugin updates.</source>
        <translation>Nie udało się sprawdzić aktualizacji wtyczek magazynu danych.</translation>
    </message>
    <message>
        <source>Install failed</source>
        <translation>Instalacja nie powiodła się</translation>
    </message>
    <message>
        <source>Failed to install plugin.</source>
        <translation>Nie udało się zainstalować wtyczki.</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Aktualizacja nie powiodła się</translation>
    </message>
    <message>
        <source>Failed to update plugin.</source>
        <translation>Nie udało się zaktualizować wtyczki.</translation>
    </message>
    <message>
        <source>Uninstall failed</source>
        <translation>Odinstalowanie nie powiodło się</translation>
    </message>
    <message>
        <source>Failed to uninstall plugin.</source>
        <translation>Nie udało się odinstalować wtyczki.</translation>
    </message>
    <message>
        <source>Install Storage Plugin</source>
        <translation>Zainstaluj wtyczkę magazynu danych</translation>
    </message>
    <message>
        <source>Tessary plugins (*.tsryplugin *.zip);;All files (*)</source>
        <translation>Wtyczki Tessary (*.tsryplugin *.zip);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Failed to install plugin archive.</source>
        <translation>Nie udało się zainstalować archiwum wtyczki.</translation>
    </message>
    <message>
        <source>Not supported</source>
        <translation>Nieobsługiwana</translation>
    </message>
    <message>
        <source>Uninstall removes it</source>
        <translation>Odinstaluj ją usuwa</translation>
    </message>
    <message>
        <source>Install adds it</source>
        <translation>Zainstaluj ją dodaje</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Sprawdź aktualizacje</translation>
    </message>
    <message>
        <source>Install from File...</source>
        <translation>Zainstaluj z pliku...</translation>
    </message>
    <message>
        <source>Install from File... with its signed package</source>
        <translation>Zainstaluj z pliku... z jej podpisanym pakietem</translation>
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
        <translation>Albański</translation>
    </message>
    <message>
        <source>Amharic</source>
        <translation>Amharski</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabski</translation>
    </message>
    <message>
        <source>Armenian</source>
        <translation>Ormiański</translation>
    </message>
    <message>
        <source>Assamese</source>
        <translation>Asamski</translation>
    </message>
    <message>
        <source>Azerbaijani</source>
        <translation>Azerski</translation>
    </message>
    <message>
        <source>Basque</source>
        <translation>Baskijski</translation>
    </message>
    <message>
        <source>Belarusian</source>
        <translation>Białoruski</translation>
    </message>
    <message>
        <source>Bengali</source>
        <translation>Bengalski</translation>
    </message>
    <message>
        <source>Bhojpuri</source>
        <translation>Bhodżpuri</translation>
    </message>
    <message>
        <source>Bosnian</source>
        <translation>Bośniacki</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>Bułgarski</translation>
    </message>
    <message>
        <source>Burmese</source>
        <translation>Birmański</translation>
    </message>
    <message>
        <source>Catalan</source>
        <translation>Kataloński</translation>
    </message>
    <message>
        <source>Corsican</source>
        <translation>Korsykański</translation>
    </message>
    <message>
        <source>Croatian</source>
        <translation>Chorwacki</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Czeski</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Duński</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Niderlandzki</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Angielski</translation>
    </message>
    <message>
        <source>Esperanto</source>
        <translation>Esperanto</translation>
    </message>
    <message>
        <source>Estonian</source>
        <translation>Estoński</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Fiński</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francuski</translation>
    </message>
    <message>
        <source>Frisian</source>
        <translation>Fryzyjski</translation>
    </message>
    <message>
        <source>Galician</source>
        <translation>Galicyjski</translation>
    </message>
    <message>
        <source>Georgian</source>
        <translation>Gruziński</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Niemiecki</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Grecki</translation>
    </message>
    <message>
        <source>Gujarati</source>
        <translation>Gudżarati</translation>
    </message>
    <message>
        <source>Haitian Creole</source>
        <translation>Kreolski haitański</translation>
    </message>
    <message>
        <source>Hausa</source>
        <translation>Hausa</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hebrajski</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>Hindi</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Węgierski</translation>
    </message>
    <message>
        <source>Icelandic</source>
        <translation>Islandzki</translation>
    </message>
    <message>
        <source>Igbo</source>
        <translation>Igbo</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>Indonezyjski</translation>
    </message>
    <message>
        <source>Irish</source>
        <translation>Irlandzki</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Włoski</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japoński</translation>
    </message>
    <message>
        <source>Javanese</source>
        <translation>Jawajski</translation>
    </message>
    <message>
        <source>Kannada</source>
        <translation>Kannada</translation>
    </message>
    <message>
        <source>Kazakh</source>
        <translation>Kazachski</translation>
    </message>
    <message>
        <source>Khmer</source>
        <translation>Khmerski</translation>
    </message>
    <message>
        <source>Kinyarwanda</source>
        <translation>Kinya-ruanda</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Koreański</translation>
    </message>
    <message>
        <source>Kurdish</source>
        <translation>Kurdyjski</translation>
    </message>
    <message>
        <source>Kyrgyz</source>
        <translation>Kirgiski</translation>
    </message>
    <message>
        <source>Lao</source>
        <translation>Laotański</translation>
    </message>
    <message>
        <source>Latvian</source>
        <translation>Łotewski</translation>
    </message>
    <message>
        <source>Lithuanian</source>
        <translation>Litewski</translation>
    </message>
    <message>
        <source>Luxembourgish</source>
        <translation>Luksemburski</translation>
    </message>
    <message>
        <source>Macedonian</source>
        <translation>Macedoński</translation>
    </message>
    <message>
        <source>Malay</source>
        <translation>Malajski</translation>
    </message>
    <message>
        <source>Malayalam</source>
        <translation>Malajalam</translation>
    </message>
    <message>
        <source>Maltese</source>
        <translation>Maltański</translation>
    </message>
    <message>
        <source>Marathi</source>
        <translation>Marathi</translation>
    </message>
    <message>
        <source>Mongolian</source>
        <translation>Mongolski</translation>
    </message>
    <message>
        <source>Nepali</source>
        <translation>Nepalski</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Norweski</translation>
    </message>
    <message>
        <source>Odia</source>
        <translation>Orija</translation>
    </message>
    <message>
        <source>Pashto</source>
        <translation>Paszto</translation>
    </message>
    <message>
        <source>Persian</source>
        <translation>Perski</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polski</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugalski</translation>
    </message>
    <message>
        <source>Punjabi</source>
        <translation>Pendżabski</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Rumuński</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Rosyjski</translation>
    </message>
    <message>
        <source>Serbian</source>
        <translation>Serbski</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>Chiński uproszczony</translation>
    </message>
    <message>
        <source>Sindhi</source>
        <translation>Sindhi</translation>
    </message>
    <message>
        <source>Sinhala</source>
        <translation>Syngaleski</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>Słowacki</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>Słoweński</translation>
    </message>
    <message>
        <source>Somali</source>
        <translation>Somalijski</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Hiszpański</translation>
    </message>
    <message>
        <source>Swahili</source>
        <translation>Suahili</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Szwedzki</translation>
    </message>
    <message>
        <source>Tagalog</source>
        <translation>Tagalski</translation>
    </message>
    <message>
        <source>Tamil</source>
        <translation>Tamilski</translation>
    </message>
    <message>
        <source>Telugu</source>
        <translation>Telugu</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Tajski</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>Chiński tradycyjny</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turecki</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Ukraiński</translation>
    </message>
    <message>
        <source>Urdu</source>
        <translation>Urdu</translation>
    </message>
    <message>
        <source>Uyghur</source>
        <translation>Ujgurski</translation>
    </message>
    <message>
        <source>Uzbek</source>
        <translation>Uzbecki</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Wietnamski</translation>
    </message>
    <message>
        <source>Welsh</source>
        <translation>Walijski</translation>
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
        <translation>An&amp;gielski</translation>
    </message>
    <message>
        <source>&amp;French</source>
        <translation>Fr&amp;ancuski</translation>
    </message>
    <message>
        <source>&amp;German</source>
        <translation>Ni&amp;emiecki</translation>
    </message>
    <message>
        <source>&amp;Hindi</source>
        <translation>&amp;Hindi</translation>
    </message>
    <message>
        <source>&amp;Italian</source>
        <translation>&amp;Włoski</translation>
    </message>
    <message>
        <source>&amp;Spanish</source>
        <translation>His&amp;zpański</translation>
    </message>
    <message>
        <source>&amp;Turkish</source>
        <translation>&amp;Turecki</translation>
    </message>
    <message>
        <source>&amp;Korean</source>
        <translation>&amp;Koreański</translation>
    </message>
    <message>
        <source>&amp;Simplified Chinese</source>
        <translation>&amp;Chiński uproszczony</translation>
    </message>
    <message>
        <source>&amp;Dutch</source>
        <translation>&amp;Niderlandzki</translation>
    </message>
    <message>
        <source>&amp;Swedish</source>
        <translation>&amp;Szwedzki</translation>
    </message>
    <message>
        <source>&amp;Icelandic</source>
        <translation>&amp;Islandzki</translation>
    </message>
    <message>
        <source>&amp;Norwegian</source>
        <translation>N&amp;orweski</translation>
    </message>
    <message>
        <source>&amp;Finnish</source>
        <translation>&amp;Fiński</translation>
    </message>
    <message>
        <source>&amp;Danish</source>
        <translation>&amp;Duński</translation>
    </message>
    <message>
        <source>&amp;Portuguese</source>
        <translation>&amp;Portugalski</translation>
    </message>
    <message>
        <source>&amp;Polish</source>
        <translation>Po&amp;lski</translation>
    </message>
    <message>
        <source>&amp;Russian</source>
        <translation>&amp;Rosyjski</translation>
    </message>
    <message>
        <source>&amp;Ukrainian</source>
        <translation>&amp;Ukraiński</translation>
    </message>
    <message>
        <source>Sorting rules...</source>
        <translation>Reguły sortowania...</translation>
    </message>
    <message>
        <source>Choose what to sort, how to group files, and how to name pictures and documents.</source>
        <translation>Wybierz, co sortować, jak grupować pliki i jak nazywać obrazy i dokumenty.</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Przeglądaj…</translation>
    </message>
    <message>
        <source>Destination:</source>
        <translation>Miejsce docelowe:</translation>
    </message>
    <message>
        <source>Create category folders</source>
        <translation>Utwórz foldery kategorii</translation>
    </message>
    <message>
        <source>Use existing folder structure</source>
        <translation>Użyj istniejącej struktury folderów</translation>
    </message>
    <message>
        <source>Create new category folders, or sort into the existing folders at your chosen destination.</source>
        <translation>Utwórz nowe foldery kategorii lub sortuj do istniejących folderów w wybranym miejscu docelowym.</translation>
    </message>
    <message>
        <source>Stop analyzing</source>
        <translation>Zatrzymaj analizę</translation>
    </message>
    <message>
        <source>Analyze folder</source>
        <translation>Analizuj folder</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategoria</translation>
    </message>
    <message>
        <source>Subcategory</source>
        <translation>Podkategoria</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edycja</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Widok</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Ustawienia</translation>
    </message>
    <message>
        <source>&amp;Plugins</source>
        <translation>W&amp;tyczki</translation>
    </message>
    <message>
        <source>&amp;Development</source>
        <translation>&amp;Rozwój</translation>
    </message>
    <message>
        <source>&amp;Tests</source>
        <translation>Te&amp;sty</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>Create folder structure...</source>
        <translation>Utwórz strukturę folderów...</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiuj</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Wy&amp;tnij</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Wklej</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <source>File &amp;Explorer</source>
        <translation>&amp;Eksplorator plików</translation>
    </message>
    <message>
        <source>Select &amp;LLM…</source>
        <translation>Wybierz &amp;LLM…</translation>
    </message>
    <message>
        <source>&amp;About Tessary</source>
        <translation>&amp;O programie Tessary</translation>
    </message>
    <message>
        <source>&amp;Quick Start Guide</source>
        <translation>Przewodnik &amp;szybkiego startu</translation>
    </message>
    <message>
        <source>&amp;FAQ</source>
        <translation>&amp;FAQ</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>File Explorer</source>
        <translation>Eksplorator plików</translation>
    </message>
    <message>
        <source>Choose the AI models used to sort and rename files. Local models run on your computer; API connections send analysis data to the selected server.</source>
        <translation>Wybierz modele SI używane do sortowania plików i zmiany ich nazw. Modele lokalne działają na Twoim komputerze; połączenia API wysyłają dane do analizy na wybrany serwer.</translation>
    </message>
    <message>
        <source>Create or edit lists of category names to use when sorting into category folders.</source>
        <translation>Twórz lub edytuj listy nazw kategorii używane przy sortowaniu do folderów kategorii.</translation>
    </message>
    <message>
        <source>Forget sorting preferences learned from your approved changes. Your files stay in place, and saved analysis results are kept. You will be asked to confirm first.</source>
        <translation>Zapomnij preferencje sortowania wyuczone z zatwierdzonych przez Ciebie zmian. Pliki pozostaną na miejscu, a zapisane wyniki analiz zostaną zachowane. Najpierw zostaniesz poproszony o potwierdzenie.</translation>
    </message>
    <message>
        <source>Review or clear results saved from earlier analyses. This does not delete your files.</source>
        <translation>Przejrzyj lub wyczyść wyniki zapisane z wcześniejszych analiz. Nie usuwa to Twoich plików.</translation>
    </message>
    <message>
        <source>Choose the language for the app&apos;s windows and menus.</source>
        <translation>Wybierz język okien i menu aplikacji.</translation>
    </message>
    <message>
        <source>Choose the language for category folder names and suggested filenames. Existing folders keep their names.</source>
        <translation>Wybierz język nazw folderów kategorii i sugerowanych nazw plików. Istniejące foldery zachowają swoje nazwy.</translation>
    </message>
    <message>
        <source>Cancelling analysis…</source>
        <translation>Anulowanie analizy…</translation>
    </message>
    <message>
        <source>Analyzing…</source>
        <translation>Analizowanie…</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Folder:</translation>
    </message>
    <message>
        <source>Choose the folder containing the files you want to sort.</source>
        <translation>Wybierz folder z plikami, które chcesz posortować.</translation>
    </message>
    <message>
        <source>Choose where sorted files and folders should go. Leave this blank to sort within the folder you are analyzing. Renaming alone does not move files.</source>
        <translation>Wybierz, dokąd mają trafić posortowane pliki i foldery. Pozostaw puste, aby sortować w obrębie analizowanego folderu. Sama zmiana nazwy nie przenosi plików.</translation>
    </message>
    <message>
        <source>Use subcategories</source>
        <translation>Używaj podkategorii</translation>
    </message>
    <message>
        <source>Create subfolders within category folders, for example Documents &gt; Invoices. Applies only when creating category folders.</source>
        <translation>Twórz podfoldery w folderach kategorii, na przykład Dokumenty &gt; Faktury. Dotyczy tylko tworzenia folderów kategorii.</translation>
    </message>
    <message>
        <source>Sorting style</source>
        <translation>Styl sortowania</translation>
    </message>
    <message>
        <source>Choose More refined for detailed categories, or More consistent to group similar items under the same category names.</source>
        <translation>Wybierz Bardziej szczegółowy, aby uzyskać dokładne kategorie, lub Bardziej spójny, aby grupować podobne elementy pod tymi samymi nazwami kategorii.</translation>
    </message>
    <message>
        <source>More refined</source>
        <translation>Bardziej szczegółowy</translation>
    </message>
    <message>
        <source>Use more detailed category names to describe each item, even if similar items end up in different categories.</source>
        <translation>Używaj bardziej szczegółowych nazw kategorii do opisu każdego elementu, nawet jeśli podobne elementy trafią do różnych kategorii.</translation>
    </message>
    <message>
        <source>More consistent</source>
        <translation>Bardziej spójny</translation>
    </message>
    <message>
        <source>Group similar items under the same category names to keep your folders more consistent.</source>
        <translation>Grupuj podobne elementy pod tymi samymi nazwami kategorii, aby foldery były bardziej spójne.</translation>
    </message>
    <message>
        <source>Suggest new folders when needed</source>
        <translation>Proponuj nowe foldery w razie potrzeby</translation>
    </message>
    <message>
        <source>When sorting into existing folders, suggest a new folder if none fits. New folders are created only when you apply the changes.</source>
        <translation>Przy sortowaniu do istniejących folderów proponuj nowy folder, jeśli żaden nie pasuje. Nowe foldery są tworzone dopiero po zastosowaniu zmian.</translation>
    </message>
    <message>
        <source>Choose a starter folder structure and where to create it. You can then sort files into those folders.</source>
        <translation>Wybierz początkową strukturę folderów i miejsce jej utworzenia. Następnie możesz sortować pliki do tych folderów.</translation>
    </message>
    <message>
        <source>Use a whitelist</source>
        <translation>Używaj białej listy</translation>
    </message>
    <message>
        <source>Use only category and subcategory names from a list you choose. This applies when sorting into category folders.</source>
        <translation>Używaj tylko nazw kategorii i podkategorii z wybranej listy. Dotyczy sortowania do folderów kategorii.</translation>
    </message>
    <message>
        <source>Choose the list of allowed category names to use when the whitelist is enabled.</source>
        <translation>Wybierz listę dozwolonych nazw kategorii używaną, gdy biała lista jest włączona.</translation>
    </message>
    <message>
        <source>Sort files</source>
        <translation>Sortuj pliki</translation>
    </message>
    <message>
        <source>Sort individual files into suitable folders. You can review the suggested moves before applying them.</source>
        <translation>Sortuj pojedyncze pliki do odpowiednich folderów. Proponowane przeniesienia możesz przejrzeć przed ich zastosowaniem.</translation>
    </message>
    <message>
        <source>Sort folders</source>
        <translation>Sortuj foldery</translation>
    </message>
    <message>
        <source>Sort whole folders while keeping their contents together.</source>
        <translation>Sortuj całe foldery, zachowując razem ich zawartość.</translation>
    </message>
    <message>
        <source>Scan subfolders</source>
        <translation>Skanuj podfoldery</translation>
    </message>
    <message>
        <source>Also look inside subfolders when finding files and folders to sort.</source>
        <translation>Szukaj plików i folderów do sortowania także w podfolderach.</translation>
    </message>
    <message>
        <source>Process picture files only (ignore any other files)</source>
        <translation>Przetwarzaj tylko pliki obrazów (pomijaj inne pliki)</translation>
    </message>
    <message>
        <source>Work only with supported picture files in your selection.</source>
        <translation>Pracuj tylko z obsługiwanymi plikami obrazów z wybranego zakresu.</translation>
    </message>
    <message>
        <source>Add image creation date (if available) to category name</source>
        <translation>Dodaj datę utworzenia obrazu (jeśli dostępna) do nazwy kategorii</translation>
    </message>
    <message>
        <source>Include a picture&apos;s creation date in its category folder name when the date is available. Existing folders keep their names.</source>
        <translation>Dołącz datę utworzenia obrazu do nazwy jego folderu kategorii, gdy data jest dostępna. Istniejące foldery zachowają swoje nazwy.</translation>
    </message>
    <message>
        <source>Add photo date and place to filename (if available)</source>
        <translation>Dodaj datę i miejsce zdjęcia do nazwy pliku (jeśli dostępne)</translation>
    </message>
    <message>
        <source>Dates are read locally from photo metadata. Place lookup sends photo GPS coordinates rounded to three decimal places to OpenStreetMap&apos;s Nominatim service, including when using local AI models. Turn this option off to keep photo locations local.</source>
        <translation>Daty są odczytywane lokalnie z metadanych zdjęć. Wyszukiwanie miejsc wysyła współrzędne GPS zdjęć zaokrąglone do trzech miejsc po przecinku do usługi Nominatim serwisu OpenStreetMap, także przy użyciu lokalnych modeli SI. Wyłącz tę opcję, aby lokalizacje zdjęć pozostały lokalne.</translation>
    </message>
    <message>
        <source>Add audio/video metadata to file name (if available)</source>
        <translation>Dodaj metadane audio/wideo do nazwy pliku (jeśli dostępne)</translation>
    </message>
    <message>
        <source>Use details such as the year, artist, title, or album to suggest clearer names for music and video files when available.</source>
        <translation>Używaj informacji takich jak rok, wykonawca, tytuł lub album, aby proponować czytelniejsze nazwy plików muzycznych i wideo, gdy są dostępne.</translation>
    </message>
    <message>
        <source>Offer to rename picture files</source>
        <translation>Proponuj zmianę nazw plików obrazów</translation>
    </message>
    <message>
        <source>Suggest clearer names for supported picture files. You can review the suggestions before applying them.</source>
        <translation>Proponuj czytelniejsze nazwy obsługiwanych plików obrazów. Sugestie możesz przejrzeć przed ich zastosowaniem.</translation>
    </message>
    <message>
        <source>Rename pictures without moving</source>
        <translation>Zmień nazwy obrazów bez przenoszenia</translation>
    </message>
    <message>
        <source>Keep pictures in their current folders and suggest new names only. Picture renaming must also be enabled.</source>
        <translation>Pozostaw obrazy w ich bieżących folderach i proponuj tylko nowe nazwy. Zmiana nazw obrazów musi być także włączona.</translation>
    </message>
    <message>
        <source>Show or hide picture analysis options</source>
        <translation>Pokaż lub ukryj opcje analizy obrazów</translation>
    </message>
    <message>
        <source>Analyze document files by content</source>
        <translation>Analizuj pliki dokumentów według zawartości</translation>
    </message>
    <message>
        <source>Use the text inside supported documents to suggest suitable folders and clearer names. API connections send extracted document text to the selected server.</source>
        <translation>Używaj tekstu z obsługiwanych dokumentów, aby proponować odpowiednie foldery i czytelniejsze nazwy. Połączenia API wysyłają wyodrębniony tekst dokumentów na wybrany serwer.</translation>
    </message>
    <message>
        <source>Process document files only (ignore any other files)</source>
        <translation>Przetwarzaj tylko pliki dokumentów (pomijaj inne pliki)</translation>
    </message>
    <message>
        <source>Work only with supported document files in your selection.</source>
        <translation>Pracuj tylko z obsługiwanymi plikami dokumentów z wybranego zakresu.</translation>
    </message>
    <message>
        <source>Offer to rename document files</source>
        <translation>Proponuj zmianę nazw plików dokumentów</translation>
    </message>
    <message>
        <source>Suggest clearer names for supported document files. You can review the suggestions before applying them.</source>
        <translation>Proponuj czytelniejsze nazwy obsługiwanych plików dokumentów. Sugestie możesz przejrzeć przed ich zastosowaniem.</translation>
    </message>
    <message>
        <source>Rename documents without moving</source>
        <translation>Zmień nazwy dokumentów bez przenoszenia</translation>
    </message>
    <message>
        <source>Keep documents in their current folders and suggest new names only. Document renaming must also be enabled.</source>
        <translation>Pozostaw dokumenty w ich bieżących folderach i proponuj tylko nowe nazwy. Zmiana nazw dokumentów musi być także włączona.</translation>
    </message>
    <message>
        <source>Add document creation date (if available) to category name</source>
        <translation>Dodaj datę utworzenia dokumentu (jeśli dostępna) do nazwy kategorii</translation>
    </message>
    <message>
        <source>Include a document&apos;s creation date in its category folder name when the date is available. Existing folders keep their names.</source>
        <translation>Dołącz datę utworzenia dokumentu do nazwy jego folderu kategorii, gdy data jest dostępna. Istniejące foldery zachowają swoje nazwy.</translation>
    </message>
    <message>
        <source>Show or hide document analysis options</source>
        <translation>Pokaż lub ukryj opcje analizy dokumentów</translation>
    </message>
    <message>
        <source>Analyze picture files by content</source>
        <translation>Analizuj pliki obrazów według zawartości</translation>
    </message>
    <message>
        <source>Use an AI model to understand what your pictures show. Local models run on your computer; API connections send picture contents to the selected server.</source>
        <translation>Używaj modelu SI, aby rozpoznać, co przedstawiają Twoje obrazy. Modele lokalne działają na Twoim komputerze; połączenia API wysyłają zawartość obrazów na wybrany serwer.</translation>
    </message>
    <message>
        <source>&amp;Interface language</source>
        <translation>Język &amp;interfejsu</translation>
    </message>
    <message>
        <source>&amp;Category language</source>
        <translation>&amp;Język kategorii</translation>
    </message>
    <message>
        <source>&amp;Sorting Rules...</source>
        <translation>&amp;Reguły sortowania...</translation>
    </message>
    <message>
        <source>System &amp;compatibility check…</source>
        <translation>&amp;Test zgodności systemu…</translation>
    </message>
    <message>
        <source>Create &amp;folder structure...</source>
        <translation>&amp;Utwórz strukturę folderów...</translation>
    </message>
    <message>
        <source>&amp;Undo last run</source>
        <translation>&amp;Cofnij ostatni przebieg</translation>
    </message>
    <message>
        <source>Rename and categorization &amp;history…</source>
        <translation>&amp;Historia zmian nazw i kategoryzacji…</translation>
    </message>
    <message>
        <source>&amp;Manage plugins</source>
        <translation>&amp;Zarządzaj wtyczkami</translation>
    </message>
    <message>
        <source>Manage category &amp;whitelists…</source>
        <translation>Zarządzaj &amp;białymi listami kategorii…</translation>
    </message>
    <message>
        <source>&amp;Reset learned behavior…</source>
        <translation>Resetuj &amp;wyuczone zachowanie…</translation>
    </message>
    <message>
        <source>Cl&amp;ear cache…</source>
        <translation>Wyczyść &amp;pamięć podręczną…</translation>
    </message>
    <message>
        <source>&amp;Log prompts and responses to stdout</source>
        <translation>&amp;Zapisuj prompty i odpowiedzi na stdout</translation>
    </message>
    <message>
        <source>&amp;Run large whitelist LLM test…</source>
        <translation>&amp;Uruchom test LLM z dużą białą listą…</translation>
    </message>
    <message>
        <source>About Q&amp;t</source>
        <translation>O &amp;Qt</translation>
    </message>
    <message>
        <source>About A&amp;GPL</source>
        <translation>O &amp;licencji AGPL</translation>
    </message>
</context>
<context>
    <name>VisualModelCatalog</name>
    <message>
        <source>Qwen3.5 4B (text model)</source>
        <translation>Qwen3.5 4B (model tekstowy)</translation>
    </message>
    <message>
        <source>Qwen3.5 4B mmproj (vision encoder)</source>
        <translation>Qwen3.5 4B mmproj (koder wizyjny)</translation>
    </message>
    <message>
        <source>LLaVA 1.6 Mistral 7B (text model)</source>
        <translation>LLaVA 1.6 Mistral 7B (model tekstowy)</translation>
    </message>
    <message>
        <source>LLaVA mmproj (vision encoder)</source>
        <translation>LLaVA mmproj (koder wizyjny)</translation>
    </message>
    <message>
        <source>Gemma 3 4B IT (text model)</source>
        <translation>Gemma 3 4B IT (model tekstowy)</translation>
    </message>
    <message>
        <source>Gemma 3 4B mmproj (vision encoder)</source>
        <translation>Gemma 3 4B mmproj (koder wizyjny)</translation>
    </message>
    <message>
        <source>Custom visual text model</source>
        <translation>Własny wizyjny model tekstowy</translation>
    </message>
    <message>
        <source>Custom mmproj</source>
        <translation>Własny mmproj</translation>
    </message>
</context>
<context>
    <name>WhitelistManagerDialog</name>
    <message>
        <source>Category whitelists</source>
        <translation>Białe listy kategorii</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edytuj</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Cannot remove</source>
        <translation>Nie można usunąć</translation>
    </message>
    <message>
        <source>The default list cannot be removed.</source>
        <translation>Nie można usunąć listy domyślnej.</translation>
    </message>
    <message>
        <source>Remove whitelist</source>
        <translation>Usuń białą listę</translation>
    </message>
    <message>
        <source>Remove the whitelist &quot;%1&quot;?</source>
        <translation>Usunąć białą listę &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Could not save the whitelists to &apos;%1&apos;.</source>
        <translation>Nie udało się zapisać białych list w &apos;%1&apos;.</translation>
    </message>
</context>
</TS>
