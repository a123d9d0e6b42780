<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AnalysisCoordinator</name>
    <message>
        <source>[SCAN] Exploring %1</source>
        <translation>[SCAN] Durchsuche %1</translation>
    </message>
    <message>
        <source>[PROCESS] Letting the AI do its magic...</source>
        <translation>[PROCESS] Die KI ist am Werk...</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>[SORT] %1 (%2)</source>
        <translation>[SORT] %1 (%2)</translation>
    </message>
    <message>
        <source>[VISION] Using cached suggestion for %1</source>
        <translation>[VISION] Gespeicherter Vorschlag für %1</translation>
    </message>
    <message>
        <source>[DOC] Using cached suggestion for %1</source>
        <translation>[DOC] Gespeicherter Vorschlag für %1</translation>
    </message>
    <message>
        <source>[DOC] Analyzing %1</source>
        <translation>[DOC] Analysiere %1</translation>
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
        <translation>[VISION] Dekodiere Bildstapel %1/%2 (%3%)</translation>
    </message>
    <message>
        <source>[VISION] Switching visual analysis to CPU.</source>
        <translation>[VISION] Bildanalyse wechselt auf die CPU.</translation>
    </message>
    <message>
        <source>[VISION-ERROR] %1</source>
        <translation>[VISION-ERROR] %1</translation>
    </message>
    <message>
        <source>[VISION] Visual analysis disabled; falling back to filenames.</source>
        <translation>[VISION] Bildanalyse deaktiviert; es werden die Dateinamen verwendet.</translation>
    </message>
    <message>
        <source>[VISION] GPU memory issue detected. Switching to CPU.</source>
        <translation>[VISION] Problem mit dem GPU-Speicher erkannt. Wechsel auf die CPU.</translation>
    </message>
    <message>
        <source>[VISION] Visual analysis disabled for remaining images.</source>
        <translation>[VISION] Bildanalyse für die übrigen Bilder deaktiviert.</translation>
    </message>
    <message>
        <source>[VISION] Analyzing %1</source>
        <translation>[VISION] Analysiere %1</translation>
    </message>
    <message>
        <source>[VISION] Runtime: backend=%1 | text=%2 | mmproj=%3 | batch_size=%4</source>
        <translation>[VISION] Laufzeit: Backend=%1 | Text=%2 | mmproj=%3 | Stapelgröße=%4</translation>
    </message>
    <message>
        <source>[VISION] Timing %1: load %2 | describe %3 | filename %4 | total %5</source>
        <translation>[VISION] Zeiten %1: Laden %2 | Beschreiben %3 | Dateiname %4 | gesamt %5</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>The analysis stopped: the model server at %1 refused the connection.</source>
        <translation>Die Analyse wurde beendet: Der Modellserver unter %1 hat die Verbindung abgelehnt.</translation>
    </message>
    <message>
        <source>The analysis stopped: the model server at %1 closed the connection without an answer.</source>
        <translation>Die Analyse wurde beendet: Der Modellserver unter %1 hat die Verbindung ohne Antwort geschlossen.</translation>
    </message>
    <message>
        <source>The analysis stopped: the model server at %1 did not answer in time.</source>
        <translation>Die Analyse wurde beendet: Der Modellserver unter %1 hat nicht rechtzeitig geantwortet.</translation>
    </message>
    <message>
        <source>The analysis stopped: the model server %1 could not be found.</source>
        <translation>Die Analyse wurde beendet: Der Modellserver %1 wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The analysis stopped: the model server at %1 could not be reached.</source>
        <translation>Die Analyse wurde beendet: Der Modellserver unter %1 ist nicht erreichbar.</translation>
    </message>
    <message>
        <source>Check that the server is running and reachable, and that the model chosen in Settings &gt; Select LLM is the one it serves.</source>
        <translation>Prüfen Sie, ob der Server läuft und erreichbar ist und ob das unter Einstellungen &gt; LLM auswählen gewählte Modell das ist, das er bereitstellt.</translation>
    </message>
    <message>
        <source>Files analyzed before the failure: %1 of %2. Their results are kept in the cache; the next analysis asks only for the rest.</source>
        <translation>Vor dem Fehler analysierte Dateien: %1 von %2. Ihre Ergebnisse bleiben im Cache; die nächste Analyse fragt nur noch den Rest ab.</translation>
    </message>
    <message>
        <source>[SCAN] Left out of the destination folders (it cannot be read): %1</source>
        <translation>[SCAN] Aus den Zielordnern ausgelassen (nicht lesbar): %1</translation>
    </message>
    <message>
        <source>The analysis stopped: the model server at %1 answered every request with a server error.</source>
        <translation>Die Analyse wurde beendet: Der Modellserver unter %1 hat jede Anfrage mit einem Serverfehler beantwortet.</translation>
    </message>
    <message>
        <source>The analysis did not start: the categorization cache %1 cannot be used: %2

No file was sent to the model. Check the file and its folder (or move it away, and a new cache is made), then start Tessary again.</source>
        <translation>Die Analyse wurde nicht gestartet: Der Kategorisierungs-Cache %1 kann nicht verwendet werden: %2

Es wurde keine Datei an das Modell gesendet. Prüfen Sie die Datei und ihren Ordner (oder verschieben Sie sie, dann wird ein neuer Cache angelegt) und starten Sie Tessary dann erneut.</translation>
    </message>
    <message>
        <source>The analysis stopped: the model server at %1 could not process any of the first requests (%2).</source>
        <translation>Die Analyse wurde beendet: Der Modellserver unter %1 konnte keine der ersten Anfragen verarbeiten (%2).</translation>
    </message>
    <message>
        <source>The analysis stopped: the model server at %1 sent an answer larger than %2 MiB, which was not read.</source>
        <translation>Die Analyse wurde beendet: Der Modellserver unter %1 hat eine Antwort von mehr als %2 MiB gesendet, die nicht gelesen wurde.</translation>
    </message>
    <message>
        <source>[SCAN] Checking earlier results against the folders in %1</source>
        <translation>[SCAN] Frühere Ergebnisse werden mit den Ordnern in %1 abgeglichen</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Tessary could not start.</source>
        <translation>Tessary konnte nicht starten.</translation>
    </message>
</context>
<context>
    <name>ApplicationRestart</name>
    <message>
        <source>The selected model settings could not be saved. The app will stay open.</source>
        <translation>Die gewählten Modelleinstellungen konnten nicht gespeichert werden. Die App bleibt geöffnet.</translation>
    </message>
    <message>
        <source>Tessary could not restart. Close and reopen it manually.</source>
        <translation>Tessary konnte nicht neu starten. Schließen und öffnen Sie es von Hand erneut.</translation>
    </message>
</context>
<context>
    <name>BackendManagementDialog</name>
    <message>
        <source>Manage local backends...</source>
        <translation>Lokale Backends verwalten...</translation>
    </message>
    <message>
        <source>Changes take effect after restart. Model files are kept. CPU fallback is required while GPU backends are installed.</source>
        <translation>Änderungen werden nach einem Neustart wirksam. Modelldateien bleiben erhalten. Solange GPU-Backends installiert sind, wird das CPU-Backend als Rückfallebene benötigt.</translation>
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
        <translation>Dieser Computer</translation>
    </message>
    <message>
        <source>Install...</source>
        <translation>Installieren...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Remove all</source>
        <translation>Alle entfernen</translation>
    </message>
    <message>
        <source>Recheck hardware</source>
        <translation>Hardware erneut prüfen</translation>
    </message>
    <message>
        <source>Cancel pending changes</source>
        <translation>Ausstehende Änderungen verwerfen</translation>
    </message>
    <message>
        <source>Removal pending</source>
        <translation>Entfernung ausstehend</translation>
    </message>
    <message>
        <source>Installation pending</source>
        <translation>Installation ausstehend</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Installiert</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>Nicht installiert</translation>
    </message>
    <message>
        <source>Supported</source>
        <translation>Unterstützt</translation>
    </message>
    <message>
        <source>Not supported on this computer</source>
        <translation>Auf diesem Computer nicht unterstützt</translation>
    </message>
    <message>
        <source>Reinstall...</source>
        <translation>Neu installieren...</translation>
    </message>
    <message>
        <source>Remove all backends?</source>
        <translation>Alle Backends entfernen?</translation>
    </message>
    <message>
        <source>Remove %1?</source>
        <translation>%1 entfernen?</translation>
    </message>
    <message>
        <source>Backend changes could not be applied. Review pending changes in backend management.</source>
        <translation>Backend-Änderungen konnten nicht übernommen werden. Prüfen Sie die ausstehenden Änderungen in der Backend-Verwaltung.</translation>
    </message>
    <message>
        <source>Hardware support has changed. Review the local backends for this computer.</source>
        <translation>Die Hardwareunterstützung hat sich geändert. Prüfen Sie die lokalen Backends für diesen Computer.</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Nicht jetzt</translation>
    </message>
    <message>
        <source>Manage local &amp;backends...</source>
        <translation>Lokale &amp;Backends verwalten...</translation>
    </message>
</context>
<context>
    <name>BackendSetupDialog</name>
    <message>
        <source>Backend installed. Restart Tessary to use local models.</source>
        <translation>Backend installiert. Starten Sie Tessary neu, um lokale Modelle zu verwenden.</translation>
    </message>
    <message>
        <source>Local model backends</source>
        <translation>Lokale Modell-Backends</translation>
    </message>
    <message>
        <source>Restart Tessary</source>
        <translation>Tessary neu starten</translation>
    </message>
    <message>
        <source>Restart later</source>
        <translation>Später neu starten</translation>
    </message>
    <message>
        <source>CPU only</source>
        <translation>Nur CPU</translation>
    </message>
    <message>
        <source>Backend changes are ready. Restart Tessary to apply them.</source>
        <translation>Die Backend-Änderungen sind bereit. Starten Sie Tessary neu, um sie anzuwenden.</translation>
    </message>
    <message>
        <source>Checking system compatibility...</source>
        <translation>Systemkompatibilität wird geprüft...</translation>
    </message>
    <message>
        <source>Install a backend to run local text and image models on this computer. Model files are downloaded separately.</source>
        <translation>Installieren Sie ein Backend, um lokale Text- und Bildmodelle auf diesem Computer auszuführen. Modelldateien werden separat heruntergeladen.</translation>
    </message>
    <message>
        <source>Download and install</source>
        <translation>Herunterladen und installieren</translation>
    </message>
    <message>
        <source>Install from ZIP...</source>
        <translation>Aus ZIP installieren...</translation>
    </message>
    <message>
        <source>Runs on the CPU. Smallest download.</source>
        <translation>Läuft auf der CPU. Kleinster Download.</translation>
    </message>
    <message>
        <source>Uses the selected GPU backend and includes a separate CPU backend for fallback.</source>
        <translation>Verwendet das ausgewählte GPU-Backend und enthält ein separates CPU-Backend als Rückfallebene.</translation>
    </message>
    <message>
        <source>Installed size %1</source>
        <translation>Installierte Größe %1</translation>
    </message>
    <message>
        <source>Use an HTTPS download source, or install a matching ZIP pack.</source>
        <translation>Verwenden Sie eine HTTPS-Downloadquelle oder installieren Sie ein passendes ZIP-Paket.</translation>
    </message>
    <message>
        <source>Downloaded %1</source>
        <translation>Heruntergeladen: %1</translation>
    </message>
    <message>
        <source>Verifying and installing...</source>
        <translation>Wird geprüft und installiert...</translation>
    </message>
    <message>
        <source>The local backend is queued and installs at the next start.</source>
        <translation>Das lokale Backend ist vorgemerkt und wird beim nächsten Start installiert.</translation>
    </message>
    <message>
        <source>The pack server %1 could not be reached (%2). Check the network connection and try again, or use &quot;Install from ZIP...&quot; with a downloaded pack.</source>
        <translation>Der Paketserver %1 war nicht erreichbar (%2). Prüfen Sie die Netzwerkverbindung und versuchen Sie es erneut, oder verwenden Sie „Aus ZIP installieren...“ mit einem heruntergeladenen Paket.</translation>
    </message>
    <message>
        <source>This pack was downloaded before and is kept on this computer. It is checked and installed without downloading it again.</source>
        <translation>Dieses Paket wurde bereits heruntergeladen und liegt auf diesem Computer. Es wird geprüft und installiert, ohne es erneut herunterzuladen.</translation>
    </message>
    <message>
        <source>The pack server %1 answered with an error (HTTP %2). Try again later, or use &quot;Install from ZIP...&quot; with a downloaded pack.</source>
        <translation>Der Paketserver %1 hat mit einem Fehler geantwortet (HTTP %2). Versuchen Sie es später erneut, oder verwenden Sie „Aus ZIP installieren...“ mit einem heruntergeladenen Paket.</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installieren</translation>
    </message>
</context>
<context>
    <name>CacheMaintenanceDialog</name>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Clear cache</source>
        <translation>Cache leeren</translation>
    </message>
    <message>
        <source>Remove cached categorization results, image place lookups, or log files. Downloaded models are managed separately in the LLM dialog.</source>
        <translation>Entfernen Sie gespeicherte Kategorisierungsergebnisse, Ortsabfragen von Bildern oder Protokolldateien. Heruntergeladene Modelle werden getrennt im LLM-Dialog verwaltet.</translation>
    </message>
    <message>
        <source>Cache cleanup is unavailable while analysis is running.</source>
        <translation>Während einer Analyse kann der Cache nicht bereinigt werden.</translation>
    </message>
    <message>
        <source>Categorization cache</source>
        <translation>Kategorisierungs-Cache</translation>
    </message>
    <message>
        <source>Image location cache</source>
        <translation>Bildort-Cache</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Protokolle</translation>
    </message>
    <message>
        <source>Saves earlier sorting suggestions so files and folders can be analyzed faster next time.</source>
        <translation>Speichert frühere Sortiervorschläge, damit Dateien und Ordner beim nächsten Mal schneller analysiert werden.</translation>
    </message>
    <message>
        <source>Saves place names found for photo locations so the app can reuse them without another online lookup.</source>
        <translation>Speichert die für Fotostandorte gefundenen Ortsnamen, damit die App sie ohne erneute Online-Abfrage wiederverwenden kann.</translation>
    </message>
    <message>
        <source>Stores application log files used for troubleshooting and error reporting.</source>
        <translation>Speichert die Protokolldateien der Anwendung für Fehlersuche und Fehlerberichte.</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Pfad:</translation>
    </message>
    <message>
        <source>Estimated size:</source>
        <translation>Geschätzte Größe:</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>This cache is already empty.</source>
        <translation>Dieser Cache ist bereits leer.</translation>
    </message>
    <message>
        <source>Confirm cache clear</source>
        <translation>Leeren des Caches bestätigen</translation>
    </message>
    <message>
        <source>Clear %1?</source>
        <translation>%1 leeren?</translation>
    </message>
    <message>
        <source>Path: %1
Estimated reclaimed space: %2

This cannot be undone.</source>
        <translation>Pfad: %1
Geschätzter freiwerdender Speicher: %2

Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Cleared %1.</source>
        <translation>%1 geleert.</translation>
    </message>
    <message>
        <source>The selected cache could not be removed.</source>
        <translation>Der gewählte Cache konnte nicht entfernt werden.</translation>
    </message>
    <message>
        <source>Clear %1</source>
        <translation>%1 leeren</translation>
    </message>
</context>
<context>
    <name>CategorizationDialog</name>
    <message>
        <source>This folder will be created if approved.</source>
        <translation>Dieser Ordner wird bei Bestätigung angelegt.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Apply changes</source>
        <translation>Änderungen anwenden</translation>
    </message>
    <message>
        <source>Review and Confirm</source>
        <translation>Prüfen und bestätigen</translation>
    </message>
    <message>
        <source>Undo this change</source>
        <translation>Diese Änderung rückgängig machen</translation>
    </message>
    <message>
        <source>Select the highlighted items so their changes can be applied (Ctrl+Space).</source>
        <translation>Wählt die markierten Einträge aus, damit ihre Änderungen angewendet werden können (Strg+Leertaste).</translation>
    </message>
    <message>
        <source>Select valid rename suggestions automatically. Items that also need sorting are selected only when automatic sorting selection is on. Review your selections before choosing %1.</source>
        <translation>Wählt gültige Umbenennungsvorschläge automatisch aus. Einträge, die auch sortiert werden müssen, werden nur ausgewählt, wenn die automatische Auswahl der Sortierung eingeschaltet ist. Prüfen Sie Ihre Auswahl, bevor Sie %1 wählen.</translation>
    </message>
    <message>
        <source>Select valid sorting suggestions automatically. Items that also need renaming are selected only when automatic rename selection is on. Review your selections before choosing %1.</source>
        <translation>Wählt gültige Sortiervorschläge automatisch aus. Einträge, die auch umbenannt werden müssen, werden nur ausgewählt, wenn die automatische Auswahl der Umbenennung eingeschaltet ist. Prüfen Sie Ihre Auswahl, bevor Sie %1 wählen.</translation>
    </message>
    <message>
        <source>Change the category and subcategory for all highlighted items.</source>
        <translation>Ändert Kategorie und Unterkategorie aller markierten Einträge.</translation>
    </message>
    <message>
        <source>Process</source>
        <translation>Verarbeiten</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Suggested filename</source>
        <translation>Vorgeschlagener Dateiname</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Subcategory</source>
        <translation>Unterkategorie</translation>
    </message>
    <message>
        <source>Target folder</source>
        <translation>Zielordner</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>Moved</source>
        <translation>Verschoben</translation>
    </message>
    <message>
        <source>Renamed</source>
        <translation>Umbenannt</translation>
    </message>
    <message>
        <source>Renamed &amp; Moved</source>
        <translation>Umbenannt &amp; verschoben</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Übersprungen</translation>
    </message>
    <message>
        <source>Not selected</source>
        <translation>Nicht ausgewählt</translation>
    </message>
    <message>
        <source>No items selected</source>
        <translation>Keine Einträge markiert</translation>
    </message>
    <message>
        <source>Highlight one or more rows to select them for processing.</source>
        <translation>Markieren Sie eine oder mehrere Zeilen, um sie zur Verarbeitung auszuwählen.</translation>
    </message>
    <message>
        <source>Bulk edit unavailable</source>
        <translation>Gemeinsames Bearbeiten nicht verfügbar</translation>
    </message>
    <message>
        <source>Bulk editing categories is unavailable while picture rename-only mode is active.</source>
        <translation>Kategorien lassen sich nicht gemeinsam bearbeiten, solange Bilder nur umbenannt werden.</translation>
    </message>
    <message>
        <source>Highlight one or more rows to edit their categories.</source>
        <translation>Markieren Sie eine oder mehrere Zeilen, um ihre Kategorien zu bearbeiten.</translation>
    </message>
    <message>
        <source>Undo stopped: %1</source>
        <translation>Das Rückgängigmachen wurde abgebrochen: %1</translation>
    </message>
    <message>
        <source>Undo stopped at &quot;%1&quot;: %2</source>
        <translation>Das Rückgängigmachen wurde bei „%1“ abgebrochen: %2</translation>
    </message>
    <message>
        <source>The files not moved back yet stay listed; choose %1 to try again.</source>
        <translation>Die noch nicht zurückverschobenen Dateien bleiben aufgeführt; wählen Sie %1, um es erneut zu versuchen.</translation>
    </message>
    <message>
        <source>Applying stopped: %1</source>
        <translation>Das Anwenden wurde abgebrochen: %1</translation>
    </message>
    <message>
        <source>Applying stopped at &quot;%1&quot;: %2</source>
        <translation>Das Anwenden wurde bei „%1“ abgebrochen: %2</translation>
    </message>
    <message>
        <source>The files moved so far can be undone; choose %1 again to go on with the rows that were not reached.</source>
        <translation>Die bisher verschobenen Dateien lassen sich rückgängig machen; wählen Sie erneut %1, um mit den nicht erreichten Zeilen fortzufahren.</translation>
    </message>
    <message>
        <source>The review could not be recorded: %1</source>
        <translation>Die Prüfung konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>The review could not be recorded at &quot;%1&quot;: %2</source>
        <translation>Die Prüfung konnte bei „%1“ nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Unchanged</source>
        <translation>Unverändert</translation>
    </message>
    <message>
        <source>%1 of %2 entries could not be analyzed and are not selected; their Status says why.</source>
        <translation>%1 von %2 Einträgen konnten nicht analysiert werden und sind nicht ausgewählt; ihr Status nennt den Grund.</translation>
    </message>
    <message>
        <source>Moved or renamed: %1  |  Skipped: %2  |  Failed: %3</source>
        <translation>Verschoben oder umbenannt: %1  |  Übersprungen: %2  |  Fehlgeschlagen: %3</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Copied; the original was kept</source>
        <translation>Kopiert; das Original blieb erhalten</translation>
    </message>
    <message>
        <source>Nothing to edit</source>
        <translation>Nichts zu bearbeiten</translation>
    </message>
    <message>
        <source>The highlighted rows are renamed without moving, so they have no category to edit.</source>
        <translation>Die markierten Zeilen werden umbenannt, ohne verschoben zu werden, und haben daher keine Kategorie zum Bearbeiten.</translation>
    </message>
    <message>
        <source>Loading the review: %1 of %2 rows</source>
        <translation>Prüfung wird geladen: %1 von %2 Zeilen</translation>
    </message>
    <message>
        <source>Recording the review: %1 of %2 rows</source>
        <translation>Prüfung wird gespeichert: %1 von %2 Zeilen</translation>
    </message>
    <message>
        <source>Applying changes: %1 of %2 rows</source>
        <translation>Änderungen werden angewendet: %1 von %2 Zeilen</translation>
    </message>
    <message>
        <source>Undoing: %1 of %2 files</source>
        <translation>Wird rückgängig gemacht: %1 von %2 Dateien</translation>
    </message>
    <message>
        <source>Editing rows: %1 of %2</source>
        <translation>Zeilen werden bearbeitet: %1 von %2</translation>
    </message>
    <message>
        <source>Sorting rows: %1 of %2</source>
        <translation>Zeilen werden sortiert: %1 von %2</translation>
    </message>
    <message>
        <source>The cached results of this batch were not kept: %1</source>
        <translation>Die zwischengespeicherten Ergebnisse dieses Laufs wurden nicht behalten: %1</translation>
    </message>
    <message>
        <source>Renames these files in their own folders. While it is checked, no row gets a subcategory folder.</source>
        <translation>Benennt diese Dateien in ihren eigenen Ordnern um. Solange dies aktiviert ist, erhält keine Zeile einen Unterkategorieordner.</translation>
    </message>
    <message>
        <source>Renamed in its own folder: &quot;%1&quot; is checked.</source>
        <translation>Wird im eigenen Ordner umbenannt: „%1“ ist aktiviert.</translation>
    </message>
    <message>
        <source>Off while &quot;%1&quot; is checked: no row gets a subcategory folder.</source>
        <translation>Aus, solange „%1“ aktiviert ist: Keine Zeile erhält einen Unterkategorieordner.</translation>
    </message>
    <message>
        <source>Tip: Click %1 cells or press F2 to rename them.</source>
        <translation>Tipp: Klicken Sie auf %1-Zellen oder drücken Sie F2, um sie umzubenennen.</translation>
    </message>
    <message>
        <source>Dry ru&amp;n preview</source>
        <translation>Vors&amp;chau des Probelaufs</translation>
    </message>
    <message>
        <source>Apply cha&amp;nges</source>
        <translation>Ä&amp;nderungen anwenden</translation>
    </message>
    <message>
        <source>Select &amp;all</source>
        <translation>&amp;Alle auswählen</translation>
    </message>
    <message>
        <source>Automatically select &amp;rename suggestions</source>
        <translation>Umb&amp;enennungsvorschläge automatisch auswählen</translation>
    </message>
    <message>
        <source>Automatically select &amp;sorting suggestions</source>
        <translation>So&amp;rtiervorschläge automatisch auswählen</translation>
    </message>
    <message>
        <source>Select &amp;highlighted</source>
        <translation>&amp;Markierte auswählen</translation>
    </message>
    <message>
        <source>&amp;Edit selected...</source>
        <translation>Ausgewählte &amp;bearbeiten...</translation>
    </message>
    <message>
        <source>Create su&amp;bcategory folders</source>
        <translation>&amp;Unterkategorieordner anlegen</translation>
    </message>
    <message>
        <source>&amp;Dry run (preview only, do not move files)</source>
        <translation>&amp;Probelauf (nur Vorschau, keine Dateien verschieben)</translation>
    </message>
    <message>
        <source>Rename &amp;pictures without moving</source>
        <translation>Bilder umbenennen, &amp;ohne sie zu verschieben</translation>
    </message>
    <message>
        <source>Rename documen&amp;ts without moving</source>
        <translation>Dokumente umbenennen, ohne sie &amp;zu verschieben</translation>
    </message>
    <message>
        <source>Pre&amp;view</source>
        <translation>&amp;Vorschau</translation>
    </message>
    <message>
        <source>Continue &amp;Later</source>
        <translation>&amp;Später fortsetzen</translation>
    </message>
    <message>
        <source>&amp;Undo this change</source>
        <translation>&amp;Diese Änderung rückgängig machen</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Cannot move here: %1 is a file, not a folder.</source>
        <translation>Verschieben hierhin nicht möglich: %1 ist eine Datei, kein Ordner.</translation>
    </message>
    <message>
        <source>The review history could not record this batch: %1. Its undo plan was saved as usual.</source>
        <translation>Der Prüfverlauf konnte diesen Lauf nicht aufzeichnen: %1. Sein Rückgängig-Plan wurde wie gewohnt gespeichert.</translation>
    </message>
    <message numerus="yes">
        <source>Edited %n row(s);</source>
        <translation>
            <numerusform>%n Zeile bearbeitet;</numerusform>
            <numerusform>%n Zeilen bearbeitet;</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n highlighted row(s) left unchanged: they are renamed without moving.</source>
        <translation>
            <numerusform>%n markierte Zeile unverändert gelassen: Sie wird umbenannt, ohne verschoben zu werden.</numerusform>
            <numerusform>%n markierte Zeilen unverändert gelassen: Sie werden umbenannt, ohne verschoben zu werden.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Undone: %n change(s) taken back.</source>
        <translation>
            <numerusform>Rückgängig gemacht: %n Änderung zurückgenommen.</numerusform>
            <numerusform>Rückgängig gemacht: %n Änderungen zurückgenommen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n could not be taken back; their Status says why.</source>
        <translation>
            <numerusform>%n konnte nicht zurückgenommen werden; ihr Status nennt den Grund.</numerusform>
            <numerusform>%n konnten nicht zurückgenommen werden; ihr Status nennt den Grund.</numerusform>
        </translation>
    </message>
    <message>
        <source>Dry run: %1 of %2 rows checked</source>
        <translation>Probelauf: %1 von %2 Zeilen geprüft</translation>
    </message>
    <message>
        <source>Quitting: the current file is finished and the moves made so far are recorded first.</source>
        <translation>Beenden: Die aktuelle Datei wird abgeschlossen und die bisherigen Verschiebungen werden zuerst gespeichert.</translation>
    </message>
</context>
<context>
    <name>CategorizationProgressDialog</name>
    <message>
        <source>Activity log</source>
        <translation>Aktivitätsprotokoll</translation>
    </message>
    <message>
        <source>Analyzing Files</source>
        <translation>Dateien werden analysiert</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Abgeschlossen</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Ordner</translation>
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
        <translation>Datei</translation>
    </message>
    <message>
        <source>Finding destinations</source>
        <translation>Ziele werden gesucht</translation>
    </message>
    <message>
        <source>Image analysis</source>
        <translation>Bildanalyse</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>In progress</source>
        <translation>In Arbeit</translation>
    </message>
    <message>
        <source>Pending</source>
        <translation>Ausstehend</translation>
    </message>
    <message>
        <source>Processed %1/%2  |  In progress: %3  |  Pending: %4</source>
        <translation>Verarbeitet %1/%2  |  In Arbeit: %3  |  Ausstehend: %4</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Übersprungen</translation>
    </message>
    <message>
        <source>Stage %1: %2</source>
        <translation>Schritt %1: %2</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>[STOP] Analysis will stop after the current item is processed.</source>
        <translation>[STOP] Die Analyse endet, sobald das aktuelle Element verarbeitet ist.</translation>
    </message>
    <message>
        <source>  |  Failed: %1</source>
        <translation>  |  Fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>Choosing categories</source>
        <translation>Kategorien werden gewählt</translation>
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
        <translation>Das Modell konnte diese Datei nicht verarbeiten: %1</translation>
    </message>
    <message>
        <source>[REMOTE] Waiting for the server: it is loading its model. Retrying %1 in %2s...</source>
        <translation>[REMOTE] Warten auf den Server: Er lädt sein Modell. Neuer Versuch für %1 in %2 s...</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nein</translation>
    </message>
    <message>
        <source>Target folder</source>
        <translation>Zielordner</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>Neuer Ordner</translation>
    </message>
    <message>
        <source>Current Path</source>
        <translation>Aktueller Pfad</translation>
    </message>
    <message>
        <source>Why</source>
        <translation>Warum</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Subcat</source>
        <translation>Unterkat.</translation>
    </message>
    <message>
        <source>Categorization Path</source>
        <translation>Kategorisierungspfad</translation>
    </message>
</context>
<context>
    <name>CustomApiDialog</name>
    <message>
        <source>API key (optional)</source>
        <translation>API-Schlüssel (optional)</translation>
    </message>
    <message>
        <source>Base URL or endpoint</source>
        <translation>Basis-URL oder Endpunkt</translation>
    </message>
    <message>
        <source>Custom OpenAI-compatible API</source>
        <translation>Eigene OpenAI-kompatible API</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Anzeigename</translation>
    </message>
    <message>
        <source>Enter a base URL (for example %1) or a full /chat/completions endpoint.</source>
        <translation>Geben Sie eine Basis-URL (zum Beispiel %1) oder einen vollständigen /chat/completions-Endpunkt ein.</translation>
    </message>
    <message>
        <source>Makes this connection available in the visual model selector. Image contents are sent to the selected server.</source>
        <translation>Macht diese Verbindung in der Auswahl der visuellen Modelle verfügbar. Bildinhalte werden an den gewählten Server gesendet.</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Send images to server?</source>
        <translation>Bilder an den Server senden?</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>This server is reached over plain http: the API key is sent unencrypted. Use https for a server on another computer.</source>
        <translation>Dieser Server wird über unverschlüsseltes http erreicht: Der API-Schlüssel wird unverschlüsselt gesendet. Verwenden Sie https für einen Server auf einem anderen Computer.</translation>
    </message>
    <message>
        <source>Vision-capable model</source>
        <translation>Modell mit Bildverständnis</translation>
    </message>
    <message>
        <source>When this connection is selected for image analysis, the scanned images will be sent to the configured API server for processing.

Click OK to enable this setting or Cancel to leave it disabled.</source>
        <translation>Wenn diese Verbindung für die Bildanalyse gewählt ist, werden die analysierten Bilder zur Verarbeitung an den eingerichteten API-Server gesendet.

Klicken Sie auf OK, um diese Einstellung zu aktivieren, oder auf Abbrechen, um sie deaktiviert zu lassen.</translation>
    </message>
    <message>
        <source>e.g. %1</source>
        <translation>z. B. %1</translation>
    </message>
    <message>
        <source>e.g. llama-3.1, gpt-4o-mini</source>
        <translation>z. B. llama-3.1, gpt-4o-mini</translation>
    </message>
</context>
<context>
    <name>CustomLLMDialog</name>
    <message>
        <source>Browse…</source>
        <translation>Durchsuchen…</translation>
    </message>
    <message>
        <source>Custom local LLM</source>
        <translation>Eigenes lokales LLM</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Anzeigename</translation>
    </message>
    <message>
        <source>GGUF models (*.gguf);;All files (*.*)</source>
        <translation>GGUF-Modelle (*.gguf);;Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>MMProj file (.gguf, optional)</source>
        <translation>MMProj-Datei (.gguf, optional)</translation>
    </message>
    <message>
        <source>Model file (.gguf)</source>
        <translation>Modelldatei (.gguf)</translation>
    </message>
    <message>
        <source>Optional, enables this model for image analysis</source>
        <translation>Optional, ermöglicht dieses Modell für die Bildanalyse</translation>
    </message>
    <message>
        <source>Select .gguf MMProj file</source>
        <translation>MMProj-Datei (.gguf) auswählen</translation>
    </message>
    <message>
        <source>Select .gguf model</source>
        <translation>Modell (.gguf) auswählen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a GGUF model file: it is missing or does not begin with the GGUF header.</source>
        <translation>„%1“ ist keine GGUF-Modelldatei: Sie fehlt oder beginnt nicht mit dem GGUF-Header.</translation>
    </message>
</context>
<context>
    <name>DialogUtils</name>
    <message>
        <source>Resize the window</source>
        <translation>Fenstergröße ändern</translation>
    </message>
</context>
<context>
    <name>DryRunPreviewDialog</name>
    <message>
        <source>Dry run preview</source>
        <translation>Vorschau des Probelaufs</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Nach</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Moves to</source>
        <translation>Wird verschoben nach</translation>
    </message>
</context>
<context>
    <name>FolderContentsModel</name>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Änderungsdatum</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Laufwerk</translation>
    </message>
    <message numerus="yes">
        <source>%Ln bytes</source>
        <translation>
            <numerusform>%Ln Byte</numerusform>
            <numerusform>%Ln Bytes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FolderStructureInitializerDialog</name>
    <message>
        <source> (coming later)</source>
        <translation> (folgt später)</translation>
    </message>
    <message>
        <source> (plugin)</source>
        <translation> (Plugin)</translation>
    </message>
    <message>
        <source>Archive index</source>
        <translation>Archivindex</translation>
    </message>
    <message>
        <source>Area:</source>
        <translation>Bereich:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>Check an existing Johnny.Decimal archive for duplicate IDs, malformed numbers, folders outside ranges, and missing area/category structure.</source>
        <translation>Ein bestehendes Johnny.Decimal-Archiv auf doppelte IDs, fehlerhafte Nummern, Ordner außerhalb der Bereiche und fehlende Bereichs- oder Kategoriestruktur prüfen.</translation>
    </message>
    <message>
        <source>Choose a destination folder.</source>
        <translation>Wählen Sie einen Zielordner.</translation>
    </message>
    <message>
        <source>Choose an available folder structure.</source>
        <translation>Wählen Sie eine verfügbare Ordnerstruktur.</translation>
    </message>
    <message>
        <source>Choose destination folder</source>
        <translation>Zielordner auswählen</translation>
    </message>
    <message>
        <source>Choose the language for starter folder names. Translation uses the selected LLM and does not change your category language.</source>
        <translation>Wählen Sie die Sprache der Namen der Startordner. Die Übersetzung verwendet das ausgewählte LLM und ändert Ihre Kategoriesprache nicht.</translation>
    </message>
    <message>
        <source>Create Johnny.Decimal folder</source>
        <translation>Johnny.Decimal-Ordner anlegen</translation>
    </message>
    <message>
        <source>Create folder structure</source>
        <translation>Ordnerstruktur anlegen</translation>
    </message>
    <message>
        <source>Create folder</source>
        <translation>Ordner anlegen</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Anlegen</translation>
    </message>
    <message>
        <source>Created %1.</source>
        <translation>%1 angelegt.</translation>
    </message>
    <message>
        <source>Destination:</source>
        <translation>Ziel:</translation>
    </message>
    <message>
        <source>Enter a folder name.</source>
        <translation>Geben Sie einen Ordnernamen ein.</translation>
    </message>
    <message>
        <source>Enter an area name.</source>
        <translation>Geben Sie einen Bereichsnamen ein.</translation>
    </message>
    <message>
        <source>Finishing the current translation request…</source>
        <translation>Die laufende Übersetzungsanfrage wird abgeschlossen…</translation>
    </message>
    <message>
        <source>Folder language:</source>
        <translation>Sprache der Ordner:</translation>
    </message>
    <message>
        <source>Folder structure created</source>
        <translation>Ordnerstruktur angelegt</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Ordner:</translation>
    </message>
    <message>
        <source>Folders to create:</source>
        <translation>Anzulegende Ordner:</translation>
    </message>
    <message>
        <source>Johnny.Decimal folder created</source>
        <translation>Johnny.Decimal-Ordner angelegt</translation>
    </message>
    <message>
        <source>Next folder</source>
        <translation>Nächster Ordner</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>Vorschau:</translation>
    </message>
    <message>
        <source>Proposals</source>
        <translation>Angebote</translation>
    </message>
    <message>
        <source>Ready to create.</source>
        <translation>Bereit zum Anlegen.</translation>
    </message>
    <message>
        <source>Refresh index</source>
        <translation>Index aktualisieren</translation>
    </message>
    <message>
        <source>Refresh report</source>
        <translation>Bericht aktualisieren</translation>
    </message>
    <message>
        <source>Retry translation</source>
        <translation>Übersetzung wiederholen</translation>
    </message>
    <message>
        <source>Starter structure</source>
        <translation>Startstruktur</translation>
    </message>
    <message>
        <source>Translating folder names…</source>
        <translation>Ordnernamen werden übersetzt…</translation>
    </message>
    <message>
        <source>Validation report</source>
        <translation>Prüfbericht</translation>
    </message>
    <message>
        <source>View a readable map of Johnny.Decimal areas, categories, and item folders in the selected archive.</source>
        <translation>Eine übersichtliche Karte der Johnny.Decimal-Bereiche, -Kategorien und -Eintragsordner im ausgewählten Archiv anzeigen.</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Arbeit</translation>
    </message>
    <message numerus="yes">
        <source>Created %n folder(s).</source>
        <translation>
            <numerusform>%n Ordner angelegt.</numerusform>
            <numerusform>%n Ordner angelegt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s) already existed.</source>
        <translation>
            <numerusform>%n Ordner war bereits vorhanden.</numerusform>
            <numerusform>%n Ordner waren bereits vorhanden.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FolderStructurePluginDialog</name>
    <message>
        <source>Verified package</source>
        <translation>Geprüftes Paket</translation>
    </message>
    <message>
        <source>Verified publisher</source>
        <translation>Geprüfter Herausgeber</translation>
    </message>
    <message>
        <source>Tessary catalog</source>
        <translation>Tessary-Katalog</translation>
    </message>
    <message>
        <source>Manage Folder Structure Plugins</source>
        <translation>Ordnerstruktur-Plugins verwalten</translation>
    </message>
    <message>
        <source>Install signed folder-structure packs for templates and smarter sorting guidance. Tessary verifies each pack before enabling it.</source>
        <translation>Installieren Sie signierte Ordnerstruktur-Pakete für Vorlagen und klügere Sortierhinweise. Tessary prüft jedes Paket, bevor es eingeschaltet wird.</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Eingeschaltet</translation>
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
        <translation>Herausgeber</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>Install from File...</source>
        <translation>Aus Datei installieren...</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installieren</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Deinstallieren</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Verfügbar</translation>
    </message>
    <message>
        <source>Signature verified with trusted key %1.</source>
        <translation>Signatur mit dem vertrauenswürdigen Schlüssel %1 geprüft.</translation>
    </message>
    <message>
        <source>Listed in the Tessary plugin catalog.</source>
        <translation>Im Plugin-Katalog von Tessary aufgeführt.</translation>
    </message>
    <message>
        <source>No verified folder-structure plugins are installed or listed. Check for updates or install a signed plugin package from file.</source>
        <translation>Es sind keine geprüften Ordnerstruktur-Plugins installiert oder aufgeführt. Suchen Sie nach Updates oder installieren Sie ein signiertes Plugin-Paket aus einer Datei.</translation>
    </message>
    <message>
        <source>Unknown folder-structure plugin.</source>
        <translation>Unbekanntes Ordnerstruktur-Plugin.</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Ausgeschaltet</translation>
    </message>
    <message>
        <source>Available to install</source>
        <translation>Zur Installation verfügbar</translation>
    </message>
    <message>
        <source>Verified publisher: %1</source>
        <translation>Geprüfter Herausgeber: %1</translation>
    </message>
    <message>
        <source>Publisher: %1</source>
        <translation>Herausgeber: %1</translation>
    </message>
    <message>
        <source>This plugin is listed by the server catalog, but the downloadable package is not available from the catalog yet.</source>
        <translation>Dieses Plugin ist im Katalog des Servers aufgeführt, aber das Paket kann dort noch nicht heruntergeladen werden.</translation>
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
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>Suche nach Updates fehlgeschlagen</translation>
    </message>
    <message>
        <source>Failed to check for folder-structure plugin updates.</source>
        <translation>Die Suche nach Updates für Ordnerstruktur-Plugins ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Aktualisierung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Failed to update folder-structure plugin state.</source>
        <translation>Der Zustand des Ordnerstruktur-Plugins konnte nicht aktualisiert werden.</translation>
    </message>
    <message>
        <source>Install Folder Structure Plugin</source>
        <translation>Ordnerstruktur-Plugin installieren</translation>
    </message>
    <message>
        <source>Tessary plugins (*.tsryplugin *.zip);;All files (*)</source>
        <translation>Tessary-Plugins (*.tsryplugin *.zip);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Install failed</source>
        <translation>Installation fehlgeschlagen</translation>
    </message>
    <message>
        <source>Failed to install folder-structure plugin.</source>
        <translation>Das Ordnerstruktur-Plugin konnte nicht installiert werden.</translation>
    </message>
    <message>
        <source>Uninstall failed</source>
        <translation>Deinstallation fehlgeschlagen</translation>
    </message>
    <message>
        <source>Failed to uninstall folder-structure plugin.</source>
        <translation>Das Ordnerstruktur-Plugin konnte nicht deinstalliert werden.</translation>
    </message>
    <message>
        <source>%1 (update %2 available)</source>
        <translation>%1 (Update auf %2 verfügbar)</translation>
    </message>
    <message>
        <source>%1; update to %2 available</source>
        <translation>%1; Update auf %2 verfügbar</translation>
    </message>
    <message>
        <source>Catalog at %1</source>
        <translation>Katalog auf %1</translation>
    </message>
    <message>
        <source>Listed in the plugin catalog at %1.</source>
        <translation>Im Plugin-Katalog auf %1 aufgeführt.</translation>
    </message>
</context>
<context>
    <name>FolderStructurePluginInstallFlow</name>
    <message>
        <source>Failed to install folder-structure plugin.</source>
        <translation>Das Ordnerstruktur-Plugin konnte nicht installiert werden.</translation>
    </message>
    <message>
        <source>Install failed</source>
        <translation>Installation fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>FolderStructureTemplates</name>
    <message>
        <source>Media type folders</source>
        <translation>Ordner nach Medientyp</translation>
    </message>
    <message>
        <source>General-purpose folders for Downloads, grouped by file type and common use.</source>
        <translation>Allgemeine Ordner für Downloads, gruppiert nach Dateityp und üblicher Verwendung.</translation>
    </message>
    <message>
        <source>Johnny.Decimal starter</source>
        <translation>Johnny.Decimal-Start</translation>
    </message>
    <message>
        <source>Numbered areas and categories for a Johnny.Decimal-like archive.</source>
        <translation>Nummerierte Bereiche und Kategorien für ein Archiv nach Art von Johnny.Decimal.</translation>
    </message>
    <message>
        <source>PARA</source>
        <translation>PARA</translation>
    </message>
    <message>
        <source>Projects, Areas, Resources, and Archives for personal knowledge work.</source>
        <translation>Projekte, Bereiche, Ressourcen und Archive für persönliche Wissensarbeit.</translation>
    </message>
    <message>
        <source>GTD workflow</source>
        <translation>GTD-Arbeitsablauf</translation>
    </message>
    <message>
        <source>Getting Things Done style folders for inboxes, actions, projects, and reference.</source>
        <translation>Ordner im Stil von Getting Things Done für Eingänge, Aktionen, Projekte und Referenzmaterial.</translation>
    </message>
    <message>
        <source>Chronological folders</source>
        <translation>Chronologische Ordner</translation>
    </message>
    <message>
        <source>Date-based folders. Planned for a later version.</source>
        <translation>Ordner nach Datum. Für eine spätere Version geplant.</translation>
    </message>
    <message>
        <source>Client, project, deliverable</source>
        <translation>Kunde, Projekt, Ergebnis</translation>
    </message>
    <message>
        <source>Client and project workspaces. Planned for a later version.</source>
        <translation>Arbeitsbereiche für Kunden und Projekte. Für eine spätere Version geplant.</translation>
    </message>
    <message>
        <source>Department folders</source>
        <translation>Abteilungsordner</translation>
    </message>
    <message>
        <source>Business-oriented folders grouped by department or function.</source>
        <translation>Ordner für Unternehmen, gruppiert nach Abteilung oder Aufgabe.</translation>
    </message>
    <message>
        <source>Status lifecycle</source>
        <translation>Status-Lebenszyklus</translation>
    </message>
    <message>
        <source>Workflow folders grouped by review, progress, approval, and archive status.</source>
        <translation>Arbeitsablauf-Ordner, gruppiert nach Prüf-, Fortschritts-, Freigabe- und Archivstatus.</translation>
    </message>
    <message>
        <source>Knowledge base</source>
        <translation>Wissensdatenbank</translation>
    </message>
    <message>
        <source>Zettelkasten-adjacent folders for notes, references, topics, and maps of content.</source>
        <translation>Zettelkasten-ähnliche Ordner für Notizen, Quellen, Themen und Inhaltsübersichten.</translation>
    </message>
    <message>
        <source>Numbered prefix folders</source>
        <translation>Ordner mit Nummernpräfix</translation>
    </message>
    <message>
        <source>Simple numeric prefixes for predictable ordering in any file manager.</source>
        <translation>Einfache Zahlenpräfixe für eine vorhersehbare Reihenfolge in jedem Dateimanager.</translation>
    </message>
</context>
<context>
    <name>FolderStructureUiText</name>
    <message>
        <source>Create numbered folders, browse the archive index, and check your folder structure. Compatible with Johnny.Decimal.</source>
        <translation>Legen Sie nummerierte Ordner an, durchsuchen Sie den Archivindex und prüfen Sie Ihre Ordnerstruktur. Kompatibel mit Johnny.Decimal.</translation>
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
        <translation>Die Ordnerstruktur des Ziels konnte nicht geprüft werden:
%1

%2</translation>
    </message>
    <message>
        <source>The destination contains folders deeper than %1 levels:
%2

Select a more specific destination folder or reorganize this branch.</source>
        <translation>Das Ziel enthält Ordner, die tiefer als %1 Ebenen liegen:
%2

Wählen Sie einen genaueren Zielordner oder ordnen Sie diesen Zweig neu.</translation>
    </message>
</context>
<context>
    <name>FolderViewModel</name>
    <message>
        <source>plain text document</source>
        <translation>Einfaches Textdokument</translation>
    </message>
    <message>
        <source>PDF document</source>
        <translation>PDF-Dokument</translation>
    </message>
    <message>
        <source>PNG image</source>
        <translation>PNG-Bild</translation>
    </message>
    <message>
        <source>JPEG image</source>
        <translation>JPEG-Bild</translation>
    </message>
    <message>
        <source>GIF image</source>
        <translation>GIF-Bild</translation>
    </message>
    <message>
        <source>WebP image</source>
        <translation>WebP-Bild</translation>
    </message>
    <message>
        <source>SVG image</source>
        <translation>SVG-Bild</translation>
    </message>
    <message>
        <source>TIFF image</source>
        <translation>TIFF-Bild</translation>
    </message>
    <message>
        <source>HEIF image</source>
        <translation>HEIF-Bild</translation>
    </message>
    <message>
        <source>Zip archive</source>
        <translation>Zip-Archiv</translation>
    </message>
    <message>
        <source>Tar archive</source>
        <translation>Tar-Archiv</translation>
    </message>
    <message>
        <source>Gzip archive</source>
        <translation>Gzip-Archiv</translation>
    </message>
    <message>
        <source>7-zip archive</source>
        <translation>7zip-Archiv</translation>
    </message>
    <message>
        <source>Word 2007 document</source>
        <translation>Word-2007-Dokument</translation>
    </message>
    <message>
        <source>Excel 2007 spreadsheet</source>
        <translation>Excel-2007-Tabelle</translation>
    </message>
    <message>
        <source>PowerPoint 2007 presentation</source>
        <translation>PowerPoint-2007-Präsentation</translation>
    </message>
    <message>
        <source>Word document</source>
        <translation>Word-Dokument</translation>
    </message>
    <message>
        <source>Excel spreadsheet</source>
        <translation>Excel-Tabelle</translation>
    </message>
    <message>
        <source>ODT document</source>
        <translation>ODT-Dokument</translation>
    </message>
    <message>
        <source>ODS spreadsheet</source>
        <translation>ODS-Tabelle</translation>
    </message>
    <message>
        <source>HTML document</source>
        <translation>HTML-Dokument</translation>
    </message>
    <message>
        <source>CSV document</source>
        <translation>CSV-Dokument</translation>
    </message>
    <message>
        <source>JSON document</source>
        <translation>JSON-Dokument</translation>
    </message>
    <message>
        <source>Markdown document</source>
        <translation>Markdown-Dokument</translation>
    </message>
    <message>
        <source>XML document</source>
        <translation>XML-Dokument</translation>
    </message>
    <message>
        <source>Python 3 script</source>
        <translation>Python-3-Skript</translation>
    </message>
    <message>
        <source>shell script</source>
        <translation>Shell-Skript</translation>
    </message>
    <message>
        <source>MP3 audio</source>
        <translation>MP3-Audio</translation>
    </message>
    <message>
        <source>FLAC audio</source>
        <translation>FLAC-Audio</translation>
    </message>
    <message>
        <source>WAV audio</source>
        <translation>WAV-Audio</translation>
    </message>
    <message>
        <source>MPEG-4 video</source>
        <translation>MPEG-4-Video</translation>
    </message>
    <message>
        <source>Matroska video</source>
        <translation>Matroska-Video</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>empty document</source>
        <translation>Leeres Dokument</translation>
    </message>
</context>
<context>
    <name>JohnnyDecimalIndexWidget</name>
    <message>
        <source>Export Markdown index</source>
        <translation>Markdown-Index exportieren</translation>
    </message>
    <message>
        <source>Markdown files (*.md)</source>
        <translation>Markdown-Dateien (*.md)</translation>
    </message>
    <message>
        <source>Search ID or name</source>
        <translation>ID oder Name suchen</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Unrecognized folder</source>
        <translation>Nicht erkannter Ordner</translation>
    </message>
    <message>
        <source>Areas: %1 | Categories: %2 | Items: %3</source>
        <translation>Bereiche: %1 | Kategorien: %2 | Einträge: %3</translation>
    </message>
    <message>
        <source>Scan limit reached; the index may be incomplete.</source>
        <translation>Suchgrenze erreicht; der Index ist möglicherweise unvollständig.</translation>
    </message>
    <message>
        <source>No matching folders.</source>
        <translation>Keine passenden Ordner.</translation>
    </message>
    <message>
        <source>Choose an existing archive folder.</source>
        <translation>Wählen Sie einen vorhandenen Archivordner.</translation>
    </message>
    <message>
        <source>Folder is unavailable or outside the archive. Refresh the index.</source>
        <translation>Der Ordner ist nicht verfügbar oder liegt außerhalb des Archivs. Aktualisieren Sie den Index.</translation>
    </message>
    <message>
        <source>Could not open the selected folder.</source>
        <translation>Der gewählte Ordner konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Index exported.</source>
        <translation>Index exportiert.</translation>
    </message>
    <message>
        <source>Could not save the index: %1</source>
        <translation>Der Index konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>Missing item ID</source>
        <translation>Fehlende Eintrags-ID</translation>
    </message>
    <message>
        <source>Malformed item ID</source>
        <translation>Fehlerhafte Eintrags-ID</translation>
    </message>
    <message>
        <source>Item in wrong category</source>
        <translation>Eintrag in falscher Kategorie</translation>
    </message>
    <message>
        <source>Duplicate item ID</source>
        <translation>Doppelte Eintrags-ID</translation>
    </message>
</context>
<context>
    <name>JohnnyDecimalValidator</name>
    <message>
        <source>Item folders checked: %1</source>
        <translation>Geprüfte Eintragsordner: %1</translation>
    </message>
    <message>
        <source>Use a folder name such as 21.03 Project name.</source>
        <translation>Verwenden Sie einen Ordnernamen wie 21.03 Projektname.</translation>
    </message>
    <message>
        <source>Missing item ID</source>
        <translation>Fehlende Eintrags-ID</translation>
    </message>
    <message>
        <source>This direct child of a category has no item ID.</source>
        <translation>Dieser direkte Unterordner einer Kategorie hat keine Eintrags-ID.</translation>
    </message>
    <message>
        <source>Malformed item ID</source>
        <translation>Fehlerhafte Eintrags-ID</translation>
    </message>
    <message>
        <source>Expected two digits, a dot, two digits, a space, and a title.</source>
        <translation>Erwartet werden zwei Ziffern, ein Punkt, zwei Ziffern, ein Leerzeichen und ein Titel.</translation>
    </message>
    <message>
        <source>Item in wrong category</source>
        <translation>Eintrag in falscher Kategorie</translation>
    </message>
    <message>
        <source>The item ID prefix differs from its parent category.</source>
        <translation>Das Präfix der Eintrags-ID weicht von der übergeordneten Kategorie ab.</translation>
    </message>
    <message>
        <source>Move the item to its matching category or correct its ID.</source>
        <translation>Verschieben Sie den Eintrag in die passende Kategorie oder korrigieren Sie seine ID.</translation>
    </message>
    <message>
        <source>Duplicate item ID</source>
        <translation>Doppelte Eintrags-ID</translation>
    </message>
    <message>
        <source>This item ID appears in more than one folder in this archive.</source>
        <translation>Diese Eintrags-ID kommt in mehr als einem Ordner dieses Archivs vor.</translation>
    </message>
    <message>
        <source>Assign a unique ID to each item folder.</source>
        <translation>Geben Sie jedem Eintragsordner eine eindeutige ID.</translation>
    </message>
</context>
<context>
    <name>LLMSelectionDialog</name>
    <message>
        <source>Recommended</source>
        <translation>Empfohlen</translation>
    </message>
    <message>
        <source>Download required.</source>
        <translation>Download erforderlich.</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>Wird heruntergeladen…</translation>
    </message>
    <message>
        <source>Download cancelled.</source>
        <translation>Download abgebrochen.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>See details</source>
        <translation>Details anzeigen</translation>
    </message>
    <message>
        <source>Hide details</source>
        <translation>Details ausblenden</translation>
    </message>
    <message>
        <source>Unsupported LLM selection.</source>
        <translation>Nicht unterstützte LLM-Auswahl.</translation>
    </message>
    <message>
        <source>Missing download URL environment variable (%1).</source>
        <translation>Umgebungsvariable für die Download-URL fehlt (%1).</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>File type</source>
        <translation>Dateityp</translation>
    </message>
    <message>
        <source>GGUF text model</source>
        <translation>GGUF-Textmodell</translation>
    </message>
    <message>
        <source>Runtime</source>
        <translation>Laufzeit</translation>
    </message>
    <message>
        <source>Model ID</source>
        <translation>Modell-ID</translation>
    </message>
    <message>
        <source>Remote URL: unknown</source>
        <translation>Remote-URL: unbekannt</translation>
    </message>
    <message>
        <source>Local path: unavailable</source>
        <translation>Lokaler Pfad: nicht verfügbar</translation>
    </message>
    <message>
        <source>File size: unknown</source>
        <translation>Dateigröße: unbekannt</translation>
    </message>
    <message>
        <source>Remote URL</source>
        <translation>Remote-URL</translation>
    </message>
    <message>
        <source>Local path</source>
        <translation>Lokaler Pfad</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Dateigröße</translation>
    </message>
    <message>
        <source>Resume download</source>
        <translation>Download fortsetzen</translation>
    </message>
    <message>
        <source>Partial download detected. You can resume.</source>
        <translation>Teilweiser Download gefunden. Sie können ihn fortsetzen.</translation>
    </message>
    <message>
        <source>Downloaded file is invalid or incomplete. Delete it and download again.</source>
        <translation>Die heruntergeladene Datei ist ungültig oder unvollständig. Löschen Sie sie und laden Sie sie erneut herunter.</translation>
    </message>
    <message>
        <source>Model ready.</source>
        <translation>Modell bereit.</translation>
    </message>
    <message>
        <source>Download complete.</source>
        <translation>Download abgeschlossen.</translation>
    </message>
    <message>
        <source>Download error: %1</source>
        <translation>Downloadfehler: %1</translation>
    </message>
    <message>
        <source>Delete downloaded model?</source>
        <translation>Heruntergeladenes Modell löschen?</translation>
    </message>
    <message>
        <source>Delete the downloaded model %1?</source>
        <translation>Das heruntergeladene Modell %1 löschen?</translation>
    </message>
    <message>
        <source>Failed to delete downloaded model.</source>
        <translation>Das heruntergeladene Modell konnte nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>Deleted downloaded model.</source>
        <translation>Heruntergeladenes Modell gelöscht.</translation>
    </message>
    <message>
        <source>No downloaded model found to delete.</source>
        <translation>Kein heruntergeladenes Modell zum Löschen gefunden.</translation>
    </message>
    <message>
        <source>GGUF vision projector</source>
        <translation>GGUF-Bildprojektor</translation>
    </message>
    <message>
        <source>Missing download URL environment variable.</source>
        <translation>Umgebungsvariable für die Download-URL fehlt.</translation>
    </message>
    <message>
        <source>This file is also the chosen text model; it will no longer be available.</source>
        <translation>Diese Datei ist auch das gewählte Textmodell; es steht danach nicht mehr zur Verfügung.</translation>
    </message>
    <message>
        <source>Local backends are not installed.</source>
        <translation>Lokale Backends sind nicht installiert.</translation>
    </message>
    <message>
        <source>API connections</source>
        <translation>API-Verbindungen</translation>
    </message>
    <message>
        <source>Add…</source>
        <translation>Hinzufügen…</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Durchsuchen…</translation>
    </message>
    <message>
        <source>ChatGPT (OpenAI API key)</source>
        <translation>ChatGPT (OpenAI-API-Schlüssel)</translation>
    </message>
    <message>
        <source>ChatGPT will use your API key and model.</source>
        <translation>ChatGPT verwendet Ihren API-Schlüssel und Ihr Modell.</translation>
    </message>
    <message>
        <source>Choose LLM Mode</source>
        <translation>LLM-Modus wählen</translation>
    </message>
    <message>
        <source>Choose a downloaded visual model or a vision-capable API connection. Enable vision support when adding or editing a custom API connection.</source>
        <translation>Wählen Sie ein heruntergeladenes visuelles Modell oder eine API-Verbindung mit Bildverständnis. Aktivieren Sie die Bildunterstützung beim Hinzufügen oder Bearbeiten einer eigenen API-Verbindung.</translation>
    </message>
    <message>
        <source>Choose or add a custom API endpoint.</source>
        <translation>Wählen Sie einen eigenen API-Endpunkt oder fügen Sie einen hinzu.</translation>
    </message>
    <message>
        <source>Choose or add a custom model.</source>
        <translation>Wählen Sie ein eigenes Modell oder fügen Sie eines hinzu.</translation>
    </message>
    <message>
        <source>Choose where downloaded local LLM files are stored. Leave empty to use the platform default.</source>
        <translation>Wählen Sie, wo heruntergeladene lokale LLM-Dateien gespeichert werden. Leer lassen, um den Standard der Plattform zu verwenden.</translation>
    </message>
    <message>
        <source>Connection: %1</source>
        <translation>Verbindung: %1</translation>
    </message>
    <message>
        <source>Custom API selected.</source>
        <translation>Eigene API ausgewählt.</translation>
    </message>
    <message>
        <source>Custom OpenAI-compatible API (advanced)</source>
        <translation>Eigene OpenAI-kompatible API (fortgeschritten)</translation>
    </message>
    <message>
        <source>Custom local LLM (gguf)</source>
        <translation>Eigenes lokales LLM (gguf)</translation>
    </message>
    <message>
        <source>Custom model selected.</source>
        <translation>Eigenes Modell ausgewählt.</translation>
    </message>
    <message>
        <source>Custom: %1</source>
        <translation>Eigenes: %1</translation>
    </message>
    <message>
        <source>Default: %1</source>
        <translation>Standard: %1</translation>
    </message>
    <message>
        <source>Delete custom API</source>
        <translation>Eigene API löschen</translation>
    </message>
    <message>
        <source>Delete custom model</source>
        <translation>Eigenes Modell löschen</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Downloads</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Bearbeiten…</translation>
    </message>
    <message>
        <source>Enter your Gemini API key and model to continue.</source>
        <translation>Geben Sie Ihren Gemini-API-Schlüssel und das Modell ein, um fortzufahren.</translation>
    </message>
    <message>
        <source>Enter your OpenAI API key and model to continue.</source>
        <translation>Geben Sie Ihren OpenAI-API-Schlüssel und das Modell ein, um fortzufahren.</translation>
    </message>
    <message>
        <source>Gemini (Google AI Studio API key)</source>
        <translation>Gemini (API-Schlüssel von Google AI Studio)</translation>
    </message>
    <message>
        <source>Gemini API key</source>
        <translation>Gemini-API-Schlüssel</translation>
    </message>
    <message>
        <source>Gemini will use your API key and model.</source>
        <translation>Gemini verwendet Ihren API-Schlüssel und Ihr Modell.</translation>
    </message>
    <message>
        <source>Get a Gemini API key</source>
        <translation>Einen Gemini-API-Schlüssel erhalten</translation>
    </message>
    <message>
        <source>Get an OpenAI API key</source>
        <translation>Einen OpenAI-API-Schlüssel erhalten</translation>
    </message>
    <message>
        <source>Image analysis models</source>
        <translation>Modelle für die Bildanalyse</translation>
    </message>
    <message>
        <source>Legacy model kept for existing downloads.</source>
        <translation>Älteres Modell, beibehalten für bestehende Downloads.</translation>
    </message>
    <message>
        <source>Local LLMs</source>
        <translation>Lokale LLMs</translation>
    </message>
    <message>
        <source>Model storage</source>
        <translation>Modellspeicher</translation>
    </message>
    <message>
        <source>OpenAI API key</source>
        <translation>OpenAI-API-Schlüssel</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Anbieter</translation>
    </message>
    <message>
        <source>Remove &apos;%1&apos; from your custom API list? This does not affect the server.</source>
        <translation>„%1“ aus Ihrer Liste eigener APIs entfernen? Der Server bleibt davon unberührt.</translation>
    </message>
    <message>
        <source>Remove &apos;%1&apos; from your custom LLMs? This does not delete the file on disk.</source>
        <translation>„%1“ aus Ihren eigenen LLMs entfernen? Die Datei auf dem Datenträger wird nicht gelöscht.</translation>
    </message>
    <message>
        <source>Select LLM Mode</source>
        <translation>LLM-Modus auswählen</translation>
    </message>
    <message>
        <source>Select model storage folder</source>
        <translation>Ordner für den Modellspeicher auswählen</translation>
    </message>
    <message>
        <source>Set up local backends...</source>
        <translation>Lokale Backends einrichten...</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Use Google&apos;s Gemini models with your AI Studio API key (internet required).</source>
        <translation>Googles Gemini-Modelle mit Ihrem AI-Studio-API-Schlüssel verwenden (Internet erforderlich).</translation>
    </message>
    <message>
        <source>Use OpenAI-compatible endpoints such as LM Studio or Ollama (local or remote).</source>
        <translation>OpenAI-kompatible Endpunkte wie LM Studio oder Ollama verwenden (lokal oder entfernt).</translation>
    </message>
    <message>
        <source>Use a local GGUF model from your computer.</source>
        <translation>Ein lokales GGUF-Modell von Ihrem Computer verwenden.</translation>
    </message>
    <message>
        <source>Use default</source>
        <translation>Standard verwenden</translation>
    </message>
    <message>
        <source>Use your own OpenAI API key to access ChatGPT models (internet required).</source>
        <translation>Mit Ihrem eigenen OpenAI-API-Schlüssel auf ChatGPT-Modelle zugreifen (Internet erforderlich).</translation>
    </message>
    <message>
        <source>Visual model</source>
        <translation>Visuelles Modell</translation>
    </message>
    <message>
        <source>Your key is stored locally in the config file for this device.</source>
        <translation>Ihr Schlüssel wird lokal in der Konfigurationsdatei dieses Geräts gespeichert.</translation>
    </message>
    <message>
        <source>e.g. gemini-2.5-flash-lite, gemini-2.5-flash, gemini-2.5-pro</source>
        <translation>z. B. gemini-2.5-flash-lite, gemini-2.5-flash, gemini-2.5-pro</translation>
    </message>
    <message>
        <source>e.g. gpt-4o-mini, gpt-4.1, o3-mini</source>
        <translation>z. B. gpt-4o-mini, gpt-4.1, o3-mini</translation>
    </message>
    <message>
        <source>Waiting for the server: nothing received for %1 s.</source>
        <translation>Warte auf den Server: seit %1 s nichts empfangen.</translation>
    </message>
    <message>
        <source>Alternative 7B local model with strong instruction following. Best with GPU acceleration.</source>
        <translation>Alternatives lokales 7B-Modell, das Anweisungen zuverlässig befolgt. Am besten mit GPU-Beschleunigung.</translation>
    </message>
    <message>
        <source>Balanced local model for categorization with lower hardware requirements than 7B models.
Supports many languages for categorization.</source>
        <translation>Ausgewogenes lokales Modell für die Kategorisierung mit geringeren Hardwareanforderungen als 7B-Modelle.
Unterstützt viele Sprachen für die Kategorisierung.</translation>
    </message>
    <message>
        <source>High precision local model for categorization. Best suited for sorting into existing folder structures.
Supports many languages for categorization.</source>
        <translation>Sehr genaues lokales Modell für die Kategorisierung. Am besten geeignet zum Einsortieren in bestehende Ordnerstrukturen.
Unterstützt viele Sprachen für die Kategorisierung.</translation>
    </message>
    <message>
        <source>Larger local model. Slower on CPU, but performs much better with GPU acceleration.</source>
        <translation>Größeres lokales Modell. Langsamer auf der CPU, aber deutlich besser mit GPU-Beschleunigung.</translation>
    </message>
    <message>
        <source>Supports: %1.</source>
        <translation>Unterstützt: %1.</translation>
    </message>
    <message>
        <source>Download error: the download server %1 did not answer in time. Check the network connection and try again.</source>
        <translation>Downloadfehler: Der Downloadserver %1 hat nicht rechtzeitig geantwortet. Prüfen Sie die Netzwerkverbindung und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Download error: the download server %1 answered with an error (HTTP %2). Try again later.</source>
        <translation>Downloadfehler: Der Downloadserver %1 hat mit einem Fehler geantwortet (HTTP %2). Versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>Download error: no space is left in %1. Free some space there and try again.</source>
        <translation>Downloadfehler: In %1 ist kein Speicherplatz mehr frei. Geben Sie dort Speicherplatz frei und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Download error: the download server %1 announced %2 for this file but sent %3, so its size is wrong. Try again later or use another download source.</source>
        <translation>Downloadfehler: Der Downloadserver %1 hat für diese Datei %2 angekündigt, aber %3 gesendet; seine Größenangabe ist also falsch. Versuchen Sie es später erneut oder verwenden Sie eine andere Downloadquelle.</translation>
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
        <translation>Ordner auswählen</translation>
    </message>
    <message>
        <source>Select Destination Directory</source>
        <translation>Zielordner auswählen</translation>
    </message>
    <message>
        <source>Cancelling analysis…</source>
        <translation>Analyse wird abgebrochen…</translation>
    </message>
    <message>
        <source>Analyzing…</source>
        <translation>Analysiere…</translation>
    </message>
    <message>
        <source>Stop analyzing</source>
        <translation>Analyse stoppen</translation>
    </message>
    <message>
        <source>Analyze folder</source>
        <translation>Ordner analysieren</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Loaded folder %1</source>
        <translation>Ordner %1 geladen</translation>
    </message>
    <message>
        <source>Download required</source>
        <translation>Download erforderlich</translation>
    </message>
    <message>
        <source>Image analysis requires visual LLM files. Download them now?</source>
        <translation>Die Bildanalyse benötigt die Dateien eines visuellen LLM. Jetzt herunterladen?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Switch local AI to CPU?</source>
        <translation>Lokale KI auf die CPU umstellen?</translation>
    </message>
    <message>
        <source>The local model encountered a GPU error or ran out of memory.</source>
        <translation>Das lokale Modell hatte einen GPU-Fehler oder zu wenig Speicher.</translation>
    </message>
    <message>
        <source>Retry on CPU instead? Cancel will stop this analysis.</source>
        <translation>Stattdessen auf der CPU wiederholen? Abbrechen beendet diese Analyse.</translation>
    </message>
    <message>
        <source>[WARN] GPU fallback to CPU declined. Cancelling analysis.</source>
        <translation>[WARN] Wechsel von der GPU auf die CPU abgelehnt. Die Analyse wird abgebrochen.</translation>
    </message>
    <message>
        <source>Switch image analysis to CPU?</source>
        <translation>Bildanalyse auf die CPU umstellen?</translation>
    </message>
    <message>
        <source>Image analysis failed to start with the GPU backend.</source>
        <translation>Die Bildanalyse konnte mit dem GPU-Backend nicht starten.</translation>
    </message>
    <message>
        <source>Continue without visual analysis?</source>
        <translation>Ohne Bildanalyse fortfahren?</translation>
    </message>
    <message>
        <source>Image analysis is unavailable.</source>
        <translation>Die Bildanalyse ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>Continue this analysis using filenames only? Cancel will stop this analysis.</source>
        <translation>Diese Analyse nur mit den Dateinamen fortsetzen? Abbrechen beendet diese Analyse.</translation>
    </message>
    <message>
        <source>[WARN] Continue without visual analysis declined. Cancelling analysis.</source>
        <translation>[WARN] Fortfahren ohne Bildanalyse abgelehnt. Die Analyse wird abgebrochen.</translation>
    </message>
    <message>
        <source>Loaded backend: Custom API</source>
        <translation>Geladenes Backend: Eigene API</translation>
    </message>
    <message>
        <source>Loaded backend: Gemini API</source>
        <translation>Geladenes Backend: Gemini-API</translation>
    </message>
    <message>
        <source>Loaded backend: OpenAI API</source>
        <translation>Geladenes Backend: OpenAI-API</translation>
    </message>
    <message>
        <source>Loaded backend: Remote API</source>
        <translation>Geladenes Backend: Remote-API</translation>
    </message>
    <message>
        <source>Checking local backend...</source>
        <translation>Lokales Backend wird geprüft...</translation>
    </message>
    <message>
        <source>Loaded GPU backend: %1 with %2</source>
        <translation>Geladenes GPU-Backend: %1 mit %2</translation>
    </message>
    <message>
        <source>Plugin used: %1</source>
        <translation>Verwendetes Plugin: %1</translation>
    </message>
    <message>
        <source>Folder-structure guidance is active for the destination folder.</source>
        <translation>Für den Zielordner ist eine Ordnerstruktur-Anleitung aktiv.</translation>
    </message>
    <message>
        <source>destination folder</source>
        <translation>Zielordner</translation>
    </message>
    <message>
        <source>%1: disabled</source>
        <translation>%1: deaktiviert</translation>
    </message>
    <message>
        <source>%1: available</source>
        <translation>%1: verfügbar</translation>
    </message>
    <message>
        <source>This folder looks like a Johnny.Decimal archive.</source>
        <translation>Dieser Ordner sieht wie ein Johnny.Decimal-Archiv aus.</translation>
    </message>
    <message>
        <source>The %1 looks like a Johnny.Decimal archive.</source>
        <translation>Der %1 sieht wie ein Johnny.Decimal-Archiv aus.</translation>
    </message>
    <message>
        <source>%1 is installed but disabled. Enable it to load its folder guidance.</source>
        <translation>%1 ist installiert, aber deaktiviert. Aktivieren Sie es, um seine Ordneranleitung zu laden.</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorieren</translation>
    </message>
    <message>
        <source>Do not suggest</source>
        <translation>Nicht mehr vorschlagen</translation>
    </message>
    <message>
        <source>%1 can add dedicated starter folders and routing guidance.</source>
        <translation>%1 kann passende Startordner und eine Zuordnungsanleitung hinzufügen.</translation>
    </message>
    <message>
        <source>Install %1</source>
        <translation>%1 installieren</translation>
    </message>
    <message>
        <source>Read More</source>
        <translation>Mehr erfahren</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>Not interested</source>
        <translation>Kein Interesse</translation>
    </message>
    <message>
        <source>Plugin installed</source>
        <translation>Plugin installiert</translation>
    </message>
    <message>
        <source>%1 is installed. Run the analysis again to use the new folder guidance.</source>
        <translation>%1 ist installiert. Führen Sie die Analyse erneut aus, um die neue Ordneranleitung zu verwenden.</translation>
    </message>
    <message>
        <source>Plugin package unavailable</source>
        <translation>Plugin-Paket nicht verfügbar</translation>
    </message>
    <message>
        <source>The %1 plugin package is not available from the plugin catalog yet.</source>
        <translation>Das Plugin-Paket %1 ist im Plugin-Katalog noch nicht verfügbar.</translation>
    </message>
    <message>
        <source>Open the plugin page instead?</source>
        <translation>Stattdessen die Plugin-Seite öffnen?</translation>
    </message>
    <message>
        <source>Open Plugin Page</source>
        <translation>Plugin-Seite öffnen</translation>
    </message>
    <message>
        <source>Plugin enabled</source>
        <translation>Plugin aktiviert</translation>
    </message>
    <message>
        <source>%1 is enabled. Run the analysis again to use the folder guidance.</source>
        <translation>%1 ist aktiviert. Führen Sie die Analyse erneut aus, um die Ordneranleitung zu verwenden.</translation>
    </message>
    <message>
        <source>Enable failed</source>
        <translation>Aktivieren fehlgeschlagen</translation>
    </message>
    <message>
        <source>Failed to enable %1.</source>
        <translation>%1 konnte nicht aktiviert werden.</translation>
    </message>
    <message>
        <source>Recommended model for existing folders</source>
        <translation>Empfohlenes Modell für vorhandene Ordner</translation>
    </message>
    <message>
        <source>Not all LLMs handle existing folder structures equally well. We recommend Qwen3.5 4B for the best results when choosing destination folders.

Gemma 1.1 7B and LLMs accessed through an API are also suitable options.

You can continue with your current model or change it in Select LLM.</source>
        <translation>Nicht alle LLMs kommen mit vorhandenen Ordnerstrukturen gleich gut zurecht. Für die besten Ergebnisse bei der Wahl von Zielordnern empfehlen wir Qwen3.5 4B.

Gemma 1.1 7B und über eine API angebundene LLMs sind ebenfalls geeignet.

Sie können mit Ihrem aktuellen Modell fortfahren oder es unter „LLM auswählen“ ändern.</translation>
    </message>
    <message>
        <source>Checking destination folder depth...</source>
        <translation>Tiefe des Zielordners wird geprüft...</translation>
    </message>
    <message>
        <source>Install or Repair Windows Explorer Extension...</source>
        <translation>Windows-Explorer-Erweiterung installieren oder reparieren...</translation>
    </message>
    <message>
        <source>Install Windows Explorer Extension...</source>
        <translation>Windows-Explorer-Erweiterung installieren...</translation>
    </message>
    <message>
        <source>Windows Explorer Extension</source>
        <translation>Windows-Explorer-Erweiterung</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Einstellungen...</translation>
    </message>
    <message>
        <source>Activity Window</source>
        <translation>Aktivitätsfenster</translation>
    </message>
    <message>
        <source>E&amp;xtensions</source>
        <translation>E&amp;rweiterungen</translation>
    </message>
    <message>
        <source>Could not open the Windows Explorer Extension download page.</source>
        <translation>Die Downloadseite der Windows-Explorer-Erweiterung konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Could not open the Windows Explorer Extension settings.</source>
        <translation>Die Einstellungen der Windows-Explorer-Erweiterung konnten nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Could not open the Windows Explorer Extension activity window.</source>
        <translation>Das Aktivitätsfenster der Windows-Explorer-Erweiterung konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>File Explorer</source>
        <translation>Datei-Explorer</translation>
    </message>
    <message>
        <source>Folder selected: %1</source>
        <translation>Ordner ausgewählt: %1</translation>
    </message>
    <message>
        <source>Install Compatibility Support</source>
        <translation>Kompatibilitätsunterstützung installieren</translation>
    </message>
    <message>
        <source>Detected a %1 folder.</source>
        <translation>Ein %1-Ordner wurde erkannt.</translation>
    </message>
    <message>
        <source>Install the &quot;%1&quot; plugin mode now to enable provider-specific compatibility mode for this folder.</source>
        <translation>Installieren Sie jetzt den Plugin-Modus „%1“, um für diesen Ordner den anbieterspezifischen Kompatibilitätsmodus zu aktivieren.</translation>
    </message>
    <message>
        <source>Detection source: %1</source>
        <translation>Erkennungsquelle: %1</translation>
    </message>
    <message>
        <source>Install the %1 plugin mode</source>
        <translation>Plugin-Modus %1 installieren</translation>
    </message>
    <message>
        <source>Compatibility Support Installed</source>
        <translation>Kompatibilitätsunterstützung installiert</translation>
    </message>
    <message>
        <source>Installed &quot;%1&quot;. The app will now switch to compatibility mode for detected cloud folders.</source>
        <translation>„%1“ wurde installiert. Die App wechselt für erkannte Cloud-Ordner jetzt in den Kompatibilitätsmodus.</translation>
    </message>
    <message>
        <source>Install failed</source>
        <translation>Installation fehlgeschlagen</translation>
    </message>
    <message>
        <source>Failed to install compatibility support.</source>
        <translation>Die Kompatibilitätsunterstützung konnte nicht installiert werden.</translation>
    </message>
    <message>
        <source>Native Plugin Support Unavailable</source>
        <translation>Native Plugin-Unterstützung nicht verfügbar</translation>
    </message>
    <message>
        <source>A %1 folder has been detected, but the &quot;%2&quot; plugin mode is not available on this build. The app will continue in local filesystem mode.</source>
        <translation>Ein %1-Ordner wurde erkannt, aber der Plugin-Modus „%2“ ist in diesem Build nicht verfügbar. Die App arbeitet im lokalen Dateisystemmodus weiter.</translation>
    </message>
    <message>
        <source>A %1 folder has been detected. Sorting on it is not currently supported in native mode via a plugin. The app will continue in local filesystem mode.</source>
        <translation>Ein %1-Ordner wurde erkannt. Das Sortieren darin wird derzeit nicht im nativen Modus über ein Plugin unterstützt. Die App arbeitet im lokalen Dateisystemmodus weiter.</translation>
    </message>
    <message>
        <source>Detected a supported cloud folder. The app switched to %1 compatibility mode.</source>
        <translation>Ein unterstützter Cloud-Ordner wurde erkannt. Die App ist in den %1-Kompatibilitätsmodus gewechselt.</translation>
    </message>
    <message>
        <source>Detected a supported cloud folder using %1. The app switched to %2 compatibility mode.</source>
        <translation>Ein unterstützter Cloud-Ordner wurde über %1 erkannt. Die App ist in den %2-Kompatibilitätsmodus gewechselt.</translation>
    </message>
    <message>
        <source>Compatibility Mode Active</source>
        <translation>Kompatibilitätsmodus aktiv</translation>
    </message>
    <message>
        <source>[WARN] Available GPU memory is too low for GPU acceleration. Continuing on CPU (slower).</source>
        <translation>[WARN] Der verfügbare GPU-Speicher reicht für die GPU-Beschleunigung nicht aus. Es wird auf der CPU fortgesetzt (langsamer).</translation>
    </message>
    <message>
        <source>[WARN] GPU acceleration failed to initialize. Continuing on CPU (slower).</source>
        <translation>[WARN] Die GPU-Beschleunigung konnte nicht initialisiert werden. Es wird auf der CPU fortgesetzt (langsamer).</translation>
    </message>
    <message>
        <source>Analysis cancelled</source>
        <translation>Analyse abgebrochen</translation>
    </message>
    <message>
        <source>Destination selected: %1</source>
        <translation>Ziel ausgewählt: %1</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Failed to reset cached categorization for this folder.</source>
        <translation>Die gespeicherte Kategorisierung für diesen Ordner konnte nicht zurückgesetzt werden.</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Folder structure created: %1 new, %2 already existed.</source>
        <translation>Ordnerstruktur angelegt: %1 neu, %2 bereits vorhanden.</translation>
    </message>
    <message>
        <source>Keep existing</source>
        <translation>Beibehalten</translation>
    </message>
    <message>
        <source>More consistent</source>
        <translation>Einheitlicher</translation>
    </message>
    <message>
        <source>More refined</source>
        <translation>Feiner</translation>
    </message>
    <message>
        <source>Recategorize folder?</source>
        <translation>Ordner neu kategorisieren?</translation>
    </message>
    <message>
        <source>Recategorize</source>
        <translation>Neu kategorisieren</translation>
    </message>
    <message>
        <source>This folder was categorized using the %1 mode. Do you want to recategorize it now using the %2 mode?</source>
        <translation>Dieser Ordner wurde im Modus %1 kategorisiert. Möchten Sie ihn jetzt im Modus %2 neu kategorisieren?</translation>
    </message>
    <message>
        <source>[ARCHIVE] Already categorized highlights:</source>
        <translation>[ARCHIVE] Hervorhebungen bereits kategorisierter Elemente:</translation>
    </message>
    <message>
        <source>[DONE] No files to categorize.</source>
        <translation>[DONE] Keine Dateien zu kategorisieren.</translation>
    </message>
    <message>
        <source>[QUEUE] Items waiting for categorization:</source>
        <translation>[QUEUE] Elemente, die auf die Kategorisierung warten:</translation>
    </message>
    <message>
        <source>[WARN] %1 will be re-categorized: %2</source>
        <translation>[WARN] %1 wird neu kategorisiert: %2</translation>
    </message>
    <message>
        <source>Test mode</source>
        <translation>Testmodus</translation>
    </message>
    <message>
        <source>An analysis is already running. Stop it before starting a test preset.</source>
        <translation>Es läuft bereits eine Analyse. Beenden Sie sie, bevor Sie eine Testvorgabe starten.</translation>
    </message>
    <message>
        <source>Run large whitelist LLM test?</source>
        <translation>Großen Whitelist-LLM-Test ausführen?</translation>
    </message>
    <message>
        <source>This will configure a temporary large whitelist, create sample files, and run the normal analysis flow with the currently selected real LLM.</source>
        <translation>Dadurch wird vorübergehend eine große Whitelist eingerichtet, es werden Beispieldateien angelegt und die normale Analyse mit dem aktuell ausgewählten echten LLM ausgeführt.</translation>
    </message>
    <message>
        <source>Previous cached results for this sample folder will be cleared so the LLM is called again.

The sample folder is:
%1

Expected broad categories:
%2</source>
        <translation>Frühere gespeicherte Ergebnisse für diesen Beispielordner werden gelöscht, damit das LLM erneut gefragt wird.

Der Beispielordner ist:
%1

Erwartete Hauptkategorien:
%2</translation>
    </message>
    <message>
        <source>Run test</source>
        <translation>Test ausführen</translation>
    </message>
    <message>
        <source>Could not clear previous cached results for the large whitelist test preset.</source>
        <translation>Die früheren gespeicherten Ergebnisse für die große Whitelist-Testvorgabe konnten nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>Running large whitelist LLM test…</source>
        <translation>Großer Whitelist-LLM-Test läuft…</translation>
    </message>
    <message>
        <source>Current whitelists will be re-imported afterwards so selected whitelists still work.</source>
        <translation>Die aktuellen Whitelists werden danach erneut importiert, damit ausgewählte Whitelists weiterhin funktionieren.</translation>
    </message>
    <message>
        <source>Failed to clear the categorization cache.</source>
        <translation>Der Kategorisierungs-Cache konnte nicht geleert werden.</translation>
    </message>
    <message>
        <source>Failed to reset learned behavior: %1</source>
        <translation>Gelerntes Verhalten konnte nicht zurückgesetzt werden: %1</translation>
    </message>
    <message>
        <source>Learned behavior reset. Current whitelists remain configured.</source>
        <translation>Gelerntes Verhalten zurückgesetzt. Die aktuellen Whitelists bleiben eingerichtet.</translation>
    </message>
    <message>
        <source>Reset learned behavior?</source>
        <translation>Gelerntes Verhalten zurücksetzen?</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>This removes category examples learned from your approved reviews. It does not clear ordinary caches or touch your files.</source>
        <translation>Dadurch werden die aus Ihren bestätigten Prüfungen gelernten Kategoriebeispiele entfernt. Gewöhnliche Caches werden nicht geleert und Ihre Dateien nicht angetastet.</translation>
    </message>
    <message>
        <source>This will attempt to move files back to their original locations based on the last run.

Plan file: %1</source>
        <translation>Dadurch wird versucht, die Dateien anhand des letzten Laufs an ihre ursprünglichen Orte zurückzuverschieben.

Plandatei: %1</translation>
    </message>
    <message>
        <source>Undo complete</source>
        <translation>Rückgängig machen abgeschlossen</translation>
    </message>
    <message>
        <source>Undo last run</source>
        <translation>Letzten Lauf rückgängig machen</translation>
    </message>
    <message>
        <source>The analysis cannot start because its lock file could not be created.</source>
        <translation>Die Analyse kann nicht starten, weil ihre Sperrdatei nicht erstellt werden konnte.</translation>
    </message>
    <message>
        <source>%1 more not restored: see the details.</source>
        <translation>%1 weitere nicht wiederhergestellt: siehe Details.</translation>
    </message>
    <message>
        <source>an undo</source>
        <translation>Rückgängigmachen</translation>
    </message>
    <message>
        <source>an analysis</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>the compatibility check</source>
        <translation>Kompatibilitätstest</translation>
    </message>
    <message>
        <source>a folder structure translation</source>
        <translation>Übersetzung der Ordnerstruktur</translation>
    </message>
    <message>
        <source>a job without a window</source>
        <translation>Auftrag ohne Fenster</translation>
    </message>
    <message>
        <source>held by %1, process %2</source>
        <translation>belegt von: %1, Prozess %2</translation>
    </message>
    <message>
        <source>held by %1</source>
        <translation>belegt von: %1</translation>
    </message>
    <message>
        <source>Categorization cache unavailable: %1</source>
        <translation>Kategorisierungs-Cache nicht verfügbar: %1</translation>
    </message>
    <message>
        <source>Categorization cache unavailable</source>
        <translation>Kategorisierungs-Cache nicht verfügbar</translation>
    </message>
    <message>
        <source>The categorization cache %1 cannot be used: %2

No analysis starts without it, so that no answer of the model is lost. Check the file and its folder (or move it away, and a new cache is made), then restart.</source>
        <translation>Der Kategorisierungs-Cache %1 kann nicht verwendet werden: %2

Ohne ihn startet keine Analyse, damit keine Antwort des Modells verloren geht. Prüfen Sie die Datei und ihren Ordner (oder verschieben Sie sie, dann wird ein neuer Cache angelegt) und starten Sie dann neu.</translation>
    </message>
    <message>
        <source>The whitelist file %1 could not be read. It is left as it was, with a copy at %2; the built-in whitelists are used until you save a change to them.</source>
        <translation>Die Whitelist-Datei %1 konnte nicht gelesen werden. Sie bleibt unverändert, eine Kopie liegt unter %2; bis Sie eine Änderung an ihnen speichern, werden die mitgelieferten Whitelists verwendet.</translation>
    </message>
    <message>
        <source>Loaded backend: CPU</source>
        <translation>Geladenes Backend: CPU</translation>
    </message>
    <message>
        <source>Loaded backend: CPU with %1</source>
        <translation>Geladenes Backend: CPU mit %1</translation>
    </message>
    <message>
        <source>Folder contents</source>
        <translation>Ordnerinhalt</translation>
    </message>
    <message>
        <source>Analysis results</source>
        <translation>Analyseergebnisse</translation>
    </message>
    <message numerus="yes">
        <source>Restored %n file(s).</source>
        <translation>
            <numerusform>%n Datei wiederhergestellt.</numerusform>
            <numerusform>%n Dateien wiederhergestellt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Skipped %n.</source>
        <translation>
            <numerusform>%n übersprungen.</numerusform>
            <numerusform>%n übersprungen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n listed file(s) had not been moved.</source>
        <translation>
            <numerusform>%n aufgeführte Datei war nicht verschoben worden.</numerusform>
            <numerusform>%n aufgeführte Dateien waren nicht verschoben worden.</numerusform>
        </translation>
    </message>
    <message>
        <source>Browse for the folder to sort</source>
        <translation>Durchsuchen: zu sortierender Ordner</translation>
    </message>
    <message>
        <source>Browse for the destination folder</source>
        <translation>Durchsuchen: Zielordner</translation>
    </message>
    <message>
        <source>Sorting mode</source>
        <translation>Sortiermodus</translation>
    </message>
    <message>
        <source>the review was closed during its apply: %1 of %2 rows were not reached</source>
        <translation>die Überprüfung wurde während des Anwendens geschlossen: %1 von %2 Zeilen wurden nicht erreicht</translation>
    </message>
    <message>
        <source>Applying changes…</source>
        <translation>Änderungen werden angewendet…</translation>
    </message>
    <message>
        <source>Undoing…</source>
        <translation>Wird rückgängig gemacht…</translation>
    </message>
    <message>
        <source>Moving the files back</source>
        <translation>Dateien werden zurückverschoben</translation>
    </message>
    <message>
        <source>Updating the history and the cache</source>
        <translation>Verlauf und Cache werden aktualisiert</translation>
    </message>
    <message>
        <source>There was nothing left to undo: the files of the last run are already back in their places.</source>
        <translation>Es gab nichts mehr rückgängig zu machen: Die Dateien des letzten Laufs sind bereits wieder an ihrem Platz.</translation>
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
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
</context>
<context>
    <name>PluginsDialog</name>
    <message>
        <source>Manage plugins</source>
        <translation>Plugins verwalten</translation>
    </message>
    <message>
        <source>Folder structure plugins</source>
        <translation>Ordnerstruktur-Plugins</translation>
    </message>
    <message>
        <source>Storage plugins</source>
        <translation>Speicher-Plugins</translation>
    </message>
    <message>
        <source>Uninstall plugin</source>
        <translation>Plugin deinstallieren</translation>
    </message>
    <message>
        <source>Uninstall the plugin %1?</source>
        <translation>Plugin %1 deinstallieren?</translation>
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
        <translation>%1 gesamt</translation>
    </message>
    <message>
        <source> (tokenize %1, eval %2, gen %3)</source>
        <translation> (Tokenisieren %1, Auswerten %2, Erzeugen %3)</translation>
    </message>
    <message>
        <source>, image batches %1/%2</source>
        <translation>, Bildstapel %1/%2</translation>
    </message>
    <message>
        <source>Local LLM (%1)</source>
        <translation>Lokales LLM (%1)</translation>
    </message>
    <message>
        <source>Local LLM</source>
        <translation>Lokales LLM</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Custom: %1</source>
        <translation>Eigenes: %1</translation>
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
        <translation>GPU über CUDA nicht verfügbar</translation>
    </message>
    <message>
        <source>Vulkan unavailable</source>
        <translation>Vulkan nicht verfügbar</translation>
    </message>
    <message>
        <source>GPU via Vulkan unavailable</source>
        <translation>GPU über Vulkan nicht verfügbar</translation>
    </message>
    <message>
        <source>GPU via Metal unavailable</source>
        <translation>GPU über Metal nicht verfügbar</translation>
    </message>
    <message>
        <source>GPU init failed</source>
        <translation>GPU-Initialisierung fehlgeschlagen</translation>
    </message>
    <message>
        <source>GPU (target: %1)</source>
        <translation>GPU (Ziel: %1)</translation>
    </message>
    <message>
        <source>CPU (%1)</source>
        <translation>CPU (%1)</translation>
    </message>
    <message>
        <source>CPU threads detected: %1</source>
        <translation>Erkannte CPU-Threads: %1</translation>
    </message>
    <message>
        <source>GPU backend override: %1</source>
        <translation>Vorgegebenes GPU-Backend: %1</translation>
    </message>
    <message>
        <source>GPU memory allocation (Metal): %1 free / %2 total</source>
        <translation>GPU-Speicher (Metal): %1 frei / %2 gesamt</translation>
    </message>
    <message>
        <source>GPU memory allocation (Metal): unavailable</source>
        <translation>GPU-Speicher (Metal): nicht verfügbar</translation>
    </message>
    <message>
        <source>optimal</source>
        <translation>optimal</translation>
    </message>
    <message>
        <source>acceptable</source>
        <translation>akzeptabel</translation>
    </message>
    <message>
        <source>a bit long</source>
        <translation>etwas lang</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Categorization speed: unavailable</source>
        <translation>Kategorisierungsgeschwindigkeit: nicht verfügbar</translation>
    </message>
    <message>
        <source>Document analysis speed: unavailable</source>
        <translation>Geschwindigkeit der Dokumentanalyse: nicht verfügbar</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>fehlgeschlagen</translation>
    </message>
    <message>
        <source>Categorization speed: %1</source>
        <translation>Kategorisierungsgeschwindigkeit: %1</translation>
    </message>
    <message>
        <source>Document analysis speed: %1</source>
        <translation>Geschwindigkeit der Dokumentanalyse: %1</translation>
    </message>
    <message>
        <source>Image analysis speed: unavailable</source>
        <translation>Geschwindigkeit der Bildanalyse: nicht verfügbar</translation>
    </message>
    <message>
        <source>Image analysis speed: %1</source>
        <translation>Geschwindigkeit der Bildanalyse: %1</translation>
    </message>
    <message>
        <source>Recommended Local LLM choice: %1</source>
        <translation>Empfohlenes lokales LLM: %1</translation>
    </message>
    <message>
        <source>For existing folder structures, we recommend Qwen3.5 4B. Gemma 1.1 7B and API models are alternatives. These speed tests do not measure folder-routing accuracy.</source>
        <translation>Für vorhandene Ordnerstrukturen empfehlen wir Qwen3.5 4B. Gemma 1.1 7B und API-Modelle sind Alternativen. Diese Geschwindigkeitstests messen nicht, wie genau Dateien den Ordnern zugeordnet werden.</translation>
    </message>
    <message>
        <source>You can toggle LLMs in Settings -&gt; Select LLM</source>
        <translation>LLMs wechseln Sie unter Einstellungen -&gt; LLM auswählen</translation>
    </message>
    <message>
        <source>Local model: %1</source>
        <translation>Lokales Modell: %1</translation>
    </message>
    <message>
        <source>    Measuring categorization (warm-up + %1 run(s))...</source>
        <translation>    Messe Kategorisierung (Aufwärmen + %1 Durchlauf/Durchläufe)...</translation>
    </message>
    <message>
        <source>    Measuring document analysis (warm-up + %1 run(s))...</source>
        <translation>    Messe Dokumentanalyse (Aufwärmen + %1 Durchlauf/Durchläufe)...</translation>
    </message>
    <message>
        <source>done</source>
        <translation>fertig</translation>
    </message>
    <message>
        <source>    Warm-up: %1</source>
        <translation>    Aufwärmen: %1</translation>
    </message>
    <message>
        <source>    Init: %1</source>
        <translation>    Initialisierung: %1</translation>
    </message>
    <message>
        <source>    Per-item (median of %1): %2</source>
        <translation>    Pro Eintrag (Median aus %1): %2</translation>
    </message>
    <message>
        <source>    Per-item runs: %1</source>
        <translation>    Durchläufe pro Eintrag: %1</translation>
    </message>
    <message>
        <source>Details: %1</source>
        <translation>Details: %1</translation>
    </message>
    <message>
        <source>Backend used: %1</source>
        <translation>Verwendetes Backend: %1</translation>
    </message>
    <message>
        <source>Categorization: %1</source>
        <translation>Kategorisierung: %1</translation>
    </message>
    <message>
        <source>Document analysis: %1</source>
        <translation>Dokumentanalyse: %1</translation>
    </message>
    <message>
        <source>Model failed to load: %1</source>
        <translation>Modell konnte nicht geladen werden: %1</translation>
    </message>
    <message>
        <source>What&apos;s new in version %1:</source>
        <translation>Neu in Version %1:</translation>
    </message>
    <message>
        <source>- %1</source>
        <translation>- %1</translation>
    </message>
    <message>
        <source>Required Update Available</source>
        <translation>Erforderliches Update verfügbar</translation>
    </message>
    <message>
        <source>A new update is available. It is required because of major improvements.</source>
        <translation>Ein neues Update ist verfügbar. Es ist wegen wichtiger Verbesserungen erforderlich.</translation>
    </message>
    <message>
        <source>Please update to continue. If you choose to quit, the application will close.</source>
        <translation>Bitte aktualisieren Sie, um fortzufahren. Wenn Sie beenden, wird die Anwendung geschlossen.</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Jetzt aktualisieren</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Optional Update Available</source>
        <translation>Optionales Update verfügbar</translation>
    </message>
    <message>
        <source>An optional update is available. Would you like to update now?</source>
        <translation>Ein optionales Update ist verfügbar. Möchten Sie jetzt aktualisieren?</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>Diese Version überspringen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>No download target is available for this update.</source>
        <translation>Für dieses Update ist kein Download verfügbar.</translation>
    </message>
    <message>
        <source>The download page could not be opened. Open %1 in a browser to update.</source>
        <translation>Die Downloadseite konnte nicht geöffnet werden. Öffnen Sie %1 im Browser, um zu aktualisieren.</translation>
    </message>
    <message>
        <source>Update Failed</source>
        <translation>Update fehlgeschlagen</translation>
    </message>
    <message>
        <source>Update manually</source>
        <translation>Manuell aktualisieren</translation>
    </message>
    <message>
        <source>Downloading the update installer...</source>
        <translation>Der Update-Installer wird heruntergeladen...</translation>
    </message>
    <message>
        <source>Downloading Update</source>
        <translation>Update wird heruntergeladen</translation>
    </message>
    <message>
        <source>Visit the Website</source>
        <translation>Website besuchen</translation>
    </message>
    <message>
        <source>The source code is available %1.</source>
        <translation>Der Quellcode ist %1 erhältlich.</translation>
    </message>
    <message>
        <source>here</source>
        <translation>hier</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Mitwirkende</translation>
    </message>
    <message>
        <source>Quick Start Guide</source>
        <translation>Schnellstartanleitung</translation>
    </message>
    <message>
        <source>About the AGPL License</source>
        <translation>Über die AGPL-Lizenz</translation>
    </message>
    <message>
        <source>%1 is free software: you can redistribute it and modify it under the terms of the GNU Affero General Public License, version 3.&lt;br&gt;&lt;br&gt;You can access the full source code at %2.&lt;br&gt;&lt;br&gt;A full copy of the license is provided with this application and available online at %3.</source>
        <translation>%1 ist freie Software: Sie können sie unter den Bedingungen der GNU Affero General Public License, Version 3, weitergeben und verändern.&lt;br&gt;&lt;br&gt;Den vollständigen Quellcode finden Sie unter %2.&lt;br&gt;&lt;br&gt;Eine vollständige Kopie der Lizenz liegt dieser Anwendung bei und ist online unter %3 verfügbar.</translation>
    </message>
    <message>
        <source>Edit whitelist</source>
        <translation>Whitelist bearbeiten</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Main categories / top-level folders (comma separated):</source>
        <translation>Hauptkategorien / oberste Ordner (durch Kommas getrennt):</translation>
    </message>
    <message>
        <source>Global subcategories (optional; active when category-specific rows are empty):</source>
        <translation>Allgemeine Unterkategorien (optional; gelten, wenn die kategoriebezogenen Zeilen leer sind):</translation>
    </message>
    <message>
        <source>Category-specific subcategories (optional; active when global subcategories are empty):</source>
        <translation>Kategoriebezogene Unterkategorien (optional; gelten, wenn die allgemeinen Unterkategorien leer sind):</translation>
    </message>
    <message>
        <source>This name cannot be used for a whitelist.</source>
        <translation>Dieser Name kann für keine Whitelist verwendet werden.</translation>
    </message>
    <message>
        <source>A whitelist named &quot;%1&quot; already exists.</source>
        <translation>Eine Whitelist namens „%1“ gibt es bereits.</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>Passed (%1)</source>
        <translation>Bestanden (%1)</translation>
    </message>
    <message>
        <source>Test the selected model using the backend chosen above.</source>
        <translation>Das ausgewählte Modell mit dem oben gewählten Backend testen.</translation>
    </message>
    <message>
        <source>Compatibility Benchmark</source>
        <translation>Kompatibilitätstest</translation>
    </message>
    <message>
        <source>Backend</source>
        <translation>Backend</translation>
    </message>
    <message>
        <source>Automatic (try CPU if GPU fails)</source>
        <translation>Automatisch (CPU versuchen, wenn die GPU scheitert)</translation>
    </message>
    <message>
        <source>All available backends</source>
        <translation>Alle verfügbaren Backends</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Categorization</source>
        <translation>Kategorisierung</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Dokumente</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Retry selected</source>
        <translation>Auswahl erneut testen</translation>
    </message>
    <message>
        <source>Retry failed</source>
        <translation>Fehlgeschlagene erneut testen</translation>
    </message>
    <message>
        <source>Try chosen backend</source>
        <translation>Gewähltes Backend testen</translation>
    </message>
    <message>
        <source>Run a quick performance check to estimate how image analysis, document analysis, and file categorization will perform on your system.</source>
        <translation>Führen Sie eine kurze Leistungsprüfung aus, um abzuschätzen, wie schnell Bildanalyse, Dokumentanalyse und Dateikategorisierung auf Ihrem System laufen.</translation>
    </message>
    <message>
        <source>Tests all downloaded local text and visual models, including custom GGUF models. API services and folder-routing accuracy are not benchmarked.</source>
        <translation>Testet alle heruntergeladenen lokalen Text- und Bildmodelle, auch eigene GGUF-Modelle. API-Dienste und die Genauigkeit der Ordnerzuordnung werden nicht gemessen.</translation>
    </message>
    <message>
        <source>It is recommended to quit any CPU- and GPU-intensive applications before running this test.</source>
        <translation>Beenden Sie vor diesem Test am besten alle Anwendungen, die CPU oder GPU stark beanspruchen.</translation>
    </message>
    <message>
        <source>Run benchmark</source>
        <translation>Test starten</translation>
    </message>
    <message>
        <source>Do not auto-show this dialog again</source>
        <translation>Dieses Fenster nicht mehr automatisch zeigen</translation>
    </message>
    <message>
        <source>Stop Benchmark</source>
        <translation>Test anhalten</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>No previous results yet.</source>
        <translation>Noch keine früheren Ergebnisse.</translation>
    </message>
    <message>
        <source>Last run: %1</source>
        <translation>Letzter Lauf: %1</translation>
    </message>
    <message>
        <source>Previous results:</source>
        <translation>Frühere Ergebnisse:</translation>
    </message>
    <message>
        <source>Last tested: %1</source>
        <translation>Zuletzt getestet: %1</translation>
    </message>
    <message>
        <source>The analysis runtime is busy. Wait for the current analysis or compatibility check to finish, then try again.</source>
        <translation>Die Analyse-Laufzeit ist belegt. Warten Sie, bis die laufende Analyse oder Kompatibilitätsprüfung beendet ist, und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>No usable local LLM files detected. Download a model or add a valid custom GGUF model to run the benchmark.</source>
        <translation>Keine nutzbaren lokalen LLM-Dateien gefunden. Laden Sie ein Modell herunter oder fügen Sie ein gültiges eigenes GGUF-Modell hinzu, um den Test auszuführen.</translation>
    </message>
    <message>
        <source>Could not start the compatibility check: %1</source>
        <translation>Die Kompatibilitätsprüfung konnte nicht gestartet werden: %1</translation>
    </message>
    <message>
        <source>[STOP] Benchmark will stop after the current step is processed.</source>
        <translation>[STOP] Der Test hält nach dem aktuellen Schritt an.</translation>
    </message>
    <message>
        <source>Starting system compatibility check...</source>
        <translation>Systemkompatibilitätsprüfung wird gestartet...</translation>
    </message>
    <message>
        <source>Temporary directory setup failed; benchmark sample file creation may fail.</source>
        <translation>Der temporäre Ordner konnte nicht eingerichtet werden; die Beispieldateien des Tests lassen sich womöglich nicht anlegen.</translation>
    </message>
    <message>
        <source>Image analysis: %1</source>
        <translation>Bildanalyse: %1</translation>
    </message>
    <message>
        <source>The selected model files changed or are no longer available. Run the benchmark again to discover current models.</source>
        <translation>Die Dateien des ausgewählten Modells haben sich geändert oder sind nicht mehr vorhanden. Starten Sie den Test erneut, um die aktuellen Modelle zu finden.</translation>
    </message>
    <message>
        <source>No matching model/backend pairs are available to test.</source>
        <translation>Keine passenden Paare aus Modell und Backend zum Testen vorhanden.</translation>
    </message>
    <message>
        <source>Testing %1 on %2</source>
        <translation>Teste %1 auf %2</translation>
    </message>
    <message>
        <source>Model/backend check passed.</source>
        <translation>Prüfung von Modell und Backend bestanden.</translation>
    </message>
    <message>
        <source>Model/backend check failed: %1</source>
        <translation>Prüfung von Modell und Backend fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>The GPU attempt failed. Testing this model on CPU as a separate result.</source>
        <translation>Der Versuch auf der GPU ist fehlgeschlagen. Dieses Modell wird als eigenes Ergebnis auf der CPU getestet.</translation>
    </message>
    <message>
        <source>Benchmark stopped.</source>
        <translation>Test angehalten.</translation>
    </message>
    <message>
        <source>Benchmark failed: %1</source>
        <translation>Test fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Edit selected items</source>
        <translation>Ausgewählte Einträge bearbeiten</translation>
    </message>
    <message>
        <source>Leave empty to keep existing</source>
        <translation>Leer lassen, um den bisherigen Wert zu behalten</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Subcategory</source>
        <translation>Unterkategorie</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>Version %1 is available; this is version %2.</source>
        <translation>Version %1 ist verfügbar; dies ist Version %2.</translation>
    </message>
    <message>
        <source>What&apos;s new in version %1</source>
        <translation>Neu in Version %1</translation>
    </message>
    <message>
        <source>Copyright (C) 2024-2026 quennet. All rights reserved where not granted by the licence.</source>
        <translation>Copyright (C) 2024–2026 quennet. Alle Rechte vorbehalten, soweit nicht durch die Lizenz gewährt.</translation>
    </message>
    <message>
        <source>Made by the Tessary developers</source>
        <translation>Entwickelt von den Tessary-Entwicklern</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Version: %1</translation>
    </message>
    <message>
        <source>None of the tested models passed both tests.</source>
        <translation>Keines der getesteten Modelle hat beide Tests bestanden.</translation>
    </message>
    <message>
        <source>GPU backends available: %1</source>
        <translation>GPU-Backends verfügbar: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Benchmark results</source>
        <translation>Testergebnisse</translation>
    </message>
    <message>
        <source>%1 logo</source>
        <translation>%1-Logo</translation>
    </message>
    <message>
        <source>Not run</source>
        <translation>Nicht ausgeführt</translation>
    </message>
    <message>
        <source>The requested backend is not available in this application session.</source>
        <translation>Das angeforderte Backend ist in dieser Sitzung der Anwendung nicht verfügbar.</translation>
    </message>
    <message>
        <source>Stopped before this check finished.</source>
        <translation>Angehalten, bevor diese Prüfung fertig war.</translation>
    </message>
    <message>
        <source>Not run: the benchmark was stopped before this check.</source>
        <translation>Nicht ausgeführt: Der Benchmark wurde vor dieser Prüfung angehalten.</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Fehlgeschlagen: %1</translation>
    </message>
</context>
<context>
    <name>ReviewHistoryDialog</name>
    <message>
        <source>Rename and Categorization History</source>
        <translation>Verlauf der Umbenennungen und Kategorisierungen</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>Suchen:</translation>
    </message>
    <message>
        <source>Search filenames, categories, descriptions, or paths</source>
        <translation>Dateinamen, Kategorien, Beschreibungen oder Pfade durchsuchen</translation>
    </message>
    <message>
        <source>Search review history</source>
        <translation>Prüfverlauf durchsuchen</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Vorgang</translation>
    </message>
    <message>
        <source>Original filename</source>
        <translation>Ursprünglicher Dateiname</translation>
    </message>
    <message>
        <source>New filename</source>
        <translation>Neuer Dateiname</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Original path</source>
        <translation>Ursprünglicher Pfad</translation>
    </message>
    <message>
        <source>New path</source>
        <translation>Neuer Pfad</translation>
    </message>
    <message>
        <source>Undo selected</source>
        <translation>Ausgewählte rückgängig machen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Undone</source>
        <translation>Rückgängig gemacht</translation>
    </message>
    <message>
        <source>Applied</source>
        <translation>Angewendet</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Rename and categorize</source>
        <translation>Umbenennen und kategorisieren</translation>
    </message>
    <message>
        <source>Categorize</source>
        <translation>Kategorisieren</translation>
    </message>
    <message>
        <source>Missing destination: %1</source>
        <translation>Ziel fehlt: %1</translation>
    </message>
    <message>
        <source>Original path already exists: %1</source>
        <translation>Ursprünglicher Pfad existiert bereits: %1</translation>
    </message>
    <message>
        <source>Size mismatch: %1</source>
        <translation>Größe stimmt nicht überein: %1</translation>
    </message>
    <message>
        <source>Revision mismatch: %1</source>
        <translation>Revision stimmt nicht überein: %1</translation>
    </message>
    <message>
        <source>Timestamp mismatch: %1</source>
        <translation>Zeitstempel stimmt nicht überein: %1</translation>
    </message>
    <message>
        <source>Identity mismatch: %1</source>
        <translation>Identität stimmt nicht überein: %1</translation>
    </message>
    <message>
        <source>No history items selected</source>
        <translation>Keine Verlaufseinträge ausgewählt</translation>
    </message>
    <message>
        <source>Select one or more history rows to undo.</source>
        <translation>Wählen Sie eine oder mehrere Verlaufszeilen aus, die rückgängig gemacht werden sollen.</translation>
    </message>
    <message>
        <source>Undo selected history</source>
        <translation>Ausgewählten Verlauf rückgängig machen</translation>
    </message>
    <message>
        <source>Undo the selected history item?</source>
        <translation>Den ausgewählten Verlaufseintrag rückgängig machen?</translation>
    </message>
    <message>
        <source>Undo %1 selected history items?</source>
        <translation>%1 ausgewählte Verlaufseinträge rückgängig machen?</translation>
    </message>
    <message>
        <source>Missing history row: %1</source>
        <translation>Verlaufszeile fehlt: %1</translation>
    </message>
    <message>
        <source>Already undone: %1</source>
        <translation>Bereits rückgängig gemacht: %1</translation>
    </message>
    <message>
        <source>Missing storage provider: %1</source>
        <translation>Speicheranbieter fehlt: %1</translation>
    </message>
    <message>
        <source>Restored but could not update history row %1: %2</source>
        <translation>Wiederhergestellt, aber Verlaufszeile %1 konnte nicht aktualisiert werden: %2</translation>
    </message>
    <message>
        <source>Undo complete</source>
        <translation>Rückgängig machen abgeschlossen</translation>
    </message>
    <message numerus="yes">
        <source>Restored %n item(s).</source>
        <translation>
            <numerusform>%n Eintrag wiederhergestellt.</numerusform>
            <numerusform>%n Einträge wiederhergestellt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Skipped %n.</source>
        <translation>
            <numerusform>%n übersprungen.</numerusform>
            <numerusform>%n übersprungen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ShownReasonText</name>
    <message>
        <source>The model&apos;s answer is not valid UTF-8 text.</source>
        <translation>Die Antwort des Modells ist kein gültiger UTF-8-Text.</translation>
    </message>
    <message>
        <source>The model&apos;s answer is malformed JSON or markup (cut short or broken).</source>
        <translation>Die Antwort des Modells ist fehlerhaftes JSON oder Markup (abgeschnitten oder beschädigt).</translation>
    </message>
    <message>
        <source>The model found no suitable permitted category.</source>
        <translation>Das Modell hat keine passende zulässige Kategorie gefunden.</translation>
    </message>
    <message>
        <source>The model&apos;s answer has a label with nothing visible in it.</source>
        <translation>Die Antwort des Modells enthält eine Bezeichnung ohne sichtbare Zeichen.</translation>
    </message>
    <message>
        <source>The model found no suitable category.</source>
        <translation>Das Modell hat keine passende Kategorie gefunden.</translation>
    </message>
    <message>
        <source>The model&apos;s answer &apos;%1 : %2&apos; lies outside the active whitelist.</source>
        <translation>Die Antwort des Modells „%1 : %2“ liegt außerhalb der aktiven Whitelist.</translation>
    </message>
    <message>
        <source>The model&apos;s answer is not a valid category: %1.</source>
        <translation>Die Antwort des Modells ist keine gültige Kategorie: %1.</translation>
    </message>
    <message>
        <source>The model could not categorize this entry: %1</source>
        <translation>Das Modell konnte diesen Eintrag nicht kategorisieren: %1</translation>
    </message>
    <message>
        <source>The model was not asked: the remote service&apos;s settings or key are missing.</source>
        <translation>Das Modell wurde nicht gefragt: Die Einstellungen oder der Schlüssel des entfernten Dienstes fehlen.</translation>
    </message>
    <message>
        <source>The model was not asked: the run was stopped.</source>
        <translation>Das Modell wurde nicht gefragt: Der Lauf wurde angehalten.</translation>
    </message>
    <message>
        <source>Failed to create LLM client.</source>
        <translation>Der LLM-Client konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Category or subcategory is empty</source>
        <translation>Kategorie oder Unterkategorie ist leer</translation>
    </message>
    <message>
        <source>Category or subcategory exceeds max length</source>
        <translation>Kategorie oder Unterkategorie überschreitet die Höchstlänge</translation>
    </message>
    <message>
        <source>Category or subcategory contains disallowed characters</source>
        <translation>Kategorie oder Unterkategorie enthält unzulässige Zeichen</translation>
    </message>
    <message>
        <source>Category or subcategory looks like a file extension</source>
        <translation>Kategorie oder Unterkategorie sieht wie eine Dateiendung aus</translation>
    </message>
    <message>
        <source>Category or subcategory is a reserved name</source>
        <translation>Kategorie oder Unterkategorie ist ein reservierter Name</translation>
    </message>
    <message>
        <source>Category or subcategory has leading/trailing space or dot</source>
        <translation>Kategorie oder Unterkategorie beginnt oder endet mit Leerzeichen oder Punkt</translation>
    </message>
    <message>
        <source>Category and subcategory are identical</source>
        <translation>Kategorie und Unterkategorie sind gleich</translation>
    </message>
    <message>
        <source>The starter structure contains an invalid folder path.</source>
        <translation>Die Startstruktur enthält einen ungültigen Ordnerpfad.</translation>
    </message>
    <message>
        <source>The model did not return the requested folder-name translations. Try again.</source>
        <translation>Das Modell hat die angeforderten Übersetzungen der Ordnernamen nicht geliefert. Versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The model returned an incomplete folder-name translation. Try again.</source>
        <translation>Das Modell hat eine unvollständige Übersetzung der Ordnernamen geliefert. Versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>A folder-name translation is missing. Try again.</source>
        <translation>Eine Übersetzung eines Ordnernamens fehlt. Versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Two folders received the same translated name. Try translating again.</source>
        <translation>Zwei Ordner haben denselben übersetzten Namen erhalten. Übersetzen Sie erneut.</translation>
    </message>
    <message>
        <source>The translated folder path is invalid. Try translating again.</source>
        <translation>Der übersetzte Ordnerpfad ist ungültig. Übersetzen Sie erneut.</translation>
    </message>
    <message>
        <source>Folder-name translation failed.</source>
        <translation>Die Übersetzung der Ordnernamen ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Select an LLM in Settings &gt; Select LLM to translate folder names.</source>
        <translation>Wählen Sie unter Einstellungen &gt; LLM auswählen ein LLM, um Ordnernamen zu übersetzen.</translation>
    </message>
    <message>
        <source>Another analysis or compatibility check is running. Try again when it finishes.</source>
        <translation>Eine andere Analyse oder ein Kompatibilitätstest läuft. Versuchen Sie es erneut, wenn sie beendet ist.</translation>
    </message>
    <message>
        <source>Could not load the selected LLM for folder-name translation.</source>
        <translation>Das ausgewählte LLM für die Übersetzung der Ordnernamen konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>Waiting for review approval.</source>
        <translation>Wartet auf die Freigabe der Prüfung.</translation>
    </message>
    <message>
        <source>Not applied: the job was stopped.</source>
        <translation>Nicht angewendet: Der Auftrag wurde angehalten.</translation>
    </message>
    <message>
        <source>Could not save the undo plan.</source>
        <translation>Der Rückgängig-Plan konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>No absolute destination folder is set.</source>
        <translation>Es ist kein absoluter Zielordner festgelegt.</translation>
    </message>
    <message>
        <source>No undo folder is set.</source>
        <translation>Es ist kein Ordner für Rückgängig-Pläne festgelegt.</translation>
    </message>
    <message>
        <source>Filename is invalid.</source>
        <translation>Der Dateiname ist ungültig.</translation>
    </message>
    <message>
        <source>Filename contains disallowed characters.</source>
        <translation>Der Dateiname enthält unzulässige Zeichen.</translation>
    </message>
    <message>
        <source>Filename has leading/trailing space or dot.</source>
        <translation>Der Dateiname beginnt oder endet mit einem Leerzeichen oder Punkt.</translation>
    </message>
    <message>
        <source>Filename is a reserved name.</source>
        <translation>Der Dateiname ist ein reservierter Name.</translation>
    </message>
    <message>
        <source>Category or subcategory exceeds max length.</source>
        <translation>Kategorie oder Unterkategorie überschreitet die Höchstlänge.</translation>
    </message>
    <message>
        <source>Category or subcategory contains disallowed characters.</source>
        <translation>Kategorie oder Unterkategorie enthält unzulässige Zeichen.</translation>
    </message>
    <message>
        <source>Category or subcategory looks like a file extension.</source>
        <translation>Kategorie oder Unterkategorie sieht wie eine Dateiendung aus.</translation>
    </message>
    <message>
        <source>Category or subcategory is a reserved name.</source>
        <translation>Kategorie oder Unterkategorie ist ein reservierter Name.</translation>
    </message>
    <message>
        <source>Category or subcategory has leading/trailing space or dot.</source>
        <translation>Kategorie oder Unterkategorie beginnt oder endet mit Leerzeichen oder Punkt.</translation>
    </message>
    <message>
        <source>Category and subcategory are identical.</source>
        <translation>Kategorie und Unterkategorie sind gleich.</translation>
    </message>
    <message>
        <source>Rename-only entry skipped by categorization operation.</source>
        <translation>Eintrag nur zum Umbenennen, vom Kategorisieren übersprungen.</translation>
    </message>
    <message>
        <source>No rename suggested.</source>
        <translation>Kein neuer Name vorgeschlagen.</translation>
    </message>
    <message>
        <source>No rename needed.</source>
        <translation>Keine Umbenennung nötig.</translation>
    </message>
    <message>
        <source>Rename failed.</source>
        <translation>Umbenennen fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Target folder does not exist.</source>
        <translation>Der Zielordner existiert nicht.</translation>
    </message>
    <message>
        <source>Could not create target folder.</source>
        <translation>Der Zielordner konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Move failed.</source>
        <translation>Verschieben fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Category is missing.</source>
        <translation>Die Kategorie fehlt.</translation>
    </message>
    <message>
        <source>Another entry names the same file.</source>
        <translation>Ein anderer Eintrag nennt dieselbe Datei.</translation>
    </message>
    <message>
        <source>Entry folder is not an absolute path.</source>
        <translation>Der Ordner des Eintrags ist kein absoluter Pfad.</translation>
    </message>
    <message>
        <source>Entry file name is not a single path component.</source>
        <translation>Der Dateiname des Eintrags ist kein einzelner Pfadbestandteil.</translation>
    </message>
    <message>
        <source>Entry lies outside the reviewed paths.</source>
        <translation>Der Eintrag liegt außerhalb der geprüften Pfade.</translation>
    </message>
    <message>
        <source>Entry changed after review: it was a folder and is now a file.</source>
        <translation>Eintrag nach der Prüfung geändert: Er war ein Ordner und ist jetzt eine Datei.</translation>
    </message>
    <message>
        <source>Entry changed after review: it was a file and is now a folder.</source>
        <translation>Eintrag nach der Prüfung geändert: Er war eine Datei und ist jetzt ein Ordner.</translation>
    </message>
    <message>
        <source>Entry changed after review: its size was %1 bytes and is now %2 bytes.</source>
        <translation>Eintrag nach der Prüfung geändert: Seine Größe war %1 Byte und ist jetzt %2 Byte.</translation>
    </message>
    <message>
        <source>Entry changed after review: it was modified after the review.</source>
        <translation>Eintrag nach der Prüfung geändert: Er wurde nach der Prüfung bearbeitet.</translation>
    </message>
    <message>
        <source>The destination folder cannot be made: &apos;%1&apos; is a file.</source>
        <translation>Der Zielordner kann nicht angelegt werden: „%1“ ist eine Datei.</translation>
    </message>
    <message>
        <source>Destination folder leads outside the chosen folder through &apos;%1&apos;.</source>
        <translation>Der Zielordner führt über „%1“ aus dem gewählten Ordner hinaus.</translation>
    </message>
    <message>
        <source>Target folder must be relative.</source>
        <translation>Der Zielordner muss relativ sein.</translation>
    </message>
    <message>
        <source>Target folder is empty.</source>
        <translation>Der Zielordner ist leer.</translation>
    </message>
    <message>
        <source>Target folder path is too long.</source>
        <translation>Der Pfad des Zielordners ist zu lang.</translation>
    </message>
    <message>
        <source>Target folder contains an invalid path segment.</source>
        <translation>Der Zielordner enthält einen ungültigen Pfadbestandteil.</translation>
    </message>
    <message>
        <source>Target folder segment is too long.</source>
        <translation>Ein Bestandteil des Zielordners ist zu lang.</translation>
    </message>
    <message>
        <source>Target folder contains disallowed characters.</source>
        <translation>Der Zielordner enthält unzulässige Zeichen.</translation>
    </message>
    <message>
        <source>Target folder segment has leading/trailing space or dot.</source>
        <translation>Ein Bestandteil des Zielordners beginnt oder endet mit einem Leerzeichen oder Punkt.</translation>
    </message>
    <message>
        <source>Target folder segment is a reserved name.</source>
        <translation>Ein Bestandteil des Zielordners ist ein reservierter Name.</translation>
    </message>
    <message>
        <source>Target folder lies outside the destination folder.</source>
        <translation>Der Zielordner liegt außerhalb des Zielverzeichnisses.</translation>
    </message>
    <message>
        <source>Invalid category/subcategory: %1</source>
        <translation>Ungültige Kategorie/Unterkategorie: %1</translation>
    </message>
    <message>
        <source>Invalid folder: %1</source>
        <translation>Ungültiger Ordner: %1</translation>
    </message>
    <message>
        <source>Invalid file name: %1</source>
        <translation>Ungültiger Dateiname: %1</translation>
    </message>
    <message>
        <source>Invalid destination file name: %1</source>
        <translation>Ungültiger Zieldateiname: %1</translation>
    </message>
    <message>
        <source>Source folder is empty</source>
        <translation>Der Quellordner ist leer</translation>
    </message>
    <message>
        <source>Source folder is not an absolute path</source>
        <translation>Der Quellordner ist kein absoluter Pfad</translation>
    </message>
    <message>
        <source>Destination folder is not an absolute path</source>
        <translation>Der Zielordner ist kein absoluter Pfad</translation>
    </message>
    <message>
        <source>File name is empty</source>
        <translation>Der Dateiname ist leer</translation>
    </message>
    <message>
        <source>File name is . or ..</source>
        <translation>Der Dateiname ist . oder ..</translation>
    </message>
    <message>
        <source>File name contains a path separator</source>
        <translation>Der Dateiname enthält ein Pfadtrennzeichen</translation>
    </message>
    <message>
        <source>No target folder was chosen in &apos;%1&apos;: the folder request failed: %2</source>
        <translation>In „%1“ wurde kein Zielordner gewählt: Die Ordneranfrage ist fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>No target folder could be chosen: the destination &apos;%1&apos; has no folders to sort into and new folders are not allowed (sorting mode: existing folder tree).</source>
        <translation>Es konnte kein Zielordner gewählt werden: Das Ziel „%1“ hat keine Ordner zum Einsortieren, und neue Ordner sind nicht erlaubt (Sortiermodus: vorhandene Ordnerstruktur).</translation>
    </message>
    <message>
        <source>No existing folder of &apos;%1&apos; suits this entry and new folders are not allowed.</source>
        <translation>Kein vorhandener Ordner in „%1“ passt zu diesem Eintrag, und neue Ordner sind nicht erlaubt.</translation>
    </message>
    <message>
        <source>No valid target folder could be chosen in &apos;%1&apos;.</source>
        <translation>In „%1“ konnte kein gültiger Zielordner gewählt werden.</translation>
    </message>
    <message>
        <source>No target folder was chosen in &apos;%1&apos;: the model&apos;s folder answer could not be read.</source>
        <translation>In „%1“ wurde kein Zielordner gewählt: Die Ordnerantwort des Modells konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The local model did not answer any of the first requests in time. %1</source>
        <translation>Das lokale Modell hat auf keine der ersten Anfragen rechtzeitig geantwortet. %1</translation>
    </message>
    <message>
        <source>Invalid rename: %1</source>
        <translation>Ungültige Umbenennung: %1</translation>
    </message>
    <message>
        <source>Validation failed: %1</source>
        <translation>Prüfung fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Invalid target folder: %1</source>
        <translation>Ungültiger Zielordner: %1</translation>
    </message>
    <message>
        <source>Target folder does not exist</source>
        <translation>Der Zielordner existiert nicht</translation>
    </message>
    <message>
        <source>Filename is empty</source>
        <translation>Der Dateiname ist leer</translation>
    </message>
    <message>
        <source>Filename is invalid</source>
        <translation>Der Dateiname ist ungültig</translation>
    </message>
    <message>
        <source>Filename contains disallowed characters</source>
        <translation>Der Dateiname enthält unzulässige Zeichen</translation>
    </message>
    <message>
        <source>Filename has leading/trailing space or dot</source>
        <translation>Der Dateiname beginnt oder endet mit einem Leerzeichen oder Punkt</translation>
    </message>
    <message>
        <source>Filename is a reserved name</source>
        <translation>Der Dateiname ist ein reservierter Name</translation>
    </message>
    <message>
        <source>Invalid model or row</source>
        <translation>Ungültiges Modell oder ungültige Zeile</translation>
    </message>
    <message>
        <source>Base dir empty</source>
        <translation>Basisordner ist leer</translation>
    </message>
    <message>
        <source>Missing file/category item</source>
        <translation>Datei- oder Kategorieeintrag fehlt</translation>
    </message>
    <message>
        <source>Missing row metadata</source>
        <translation>Zeilendaten fehlen</translation>
    </message>
    <message>
        <source>Missing target folder item</source>
        <translation>Zielordnereintrag fehlt</translation>
    </message>
    <message>
        <source>Exception building preview record</source>
        <translation>Fehler beim Erstellen des Vorschaueintrags</translation>
    </message>
    <message>
        <source>Entry changed after review: it is another file than the one reviewed.</source>
        <translation>Eintrag nach der Prüfung geändert: Er ist eine andere Datei als die geprüfte.</translation>
    </message>
    <message>
        <source>Entry changed after review: its folder now leads outside the chosen folder.</source>
        <translation>Eintrag nach der Prüfung geändert: Sein Ordner führt jetzt aus dem gewählten Ordner hinaus.</translation>
    </message>
    <message>
        <source>Not analysed or moved: its path is longer than the system allows (%1 bytes, at most %2).</source>
        <translation>Weder analysiert noch verschoben: Der Pfad ist länger, als das System zulässt (%1 Byte, höchstens %2).</translation>
    </message>
    <message>
        <source>Source path is missing.</source>
        <translation>Der Quellpfad fehlt.</translation>
    </message>
    <message>
        <source>Destination path already exists.</source>
        <translation>Der Zielpfad existiert bereits.</translation>
    </message>
    <message>
        <source>Destination path is missing.</source>
        <translation>Der Zielpfad fehlt.</translation>
    </message>
    <message>
        <source>Source path already exists.</source>
        <translation>Der Quellpfad existiert bereits.</translation>
    </message>
    <message>
        <source>Not moved: a link that would no longer reach its target.</source>
        <translation>Nicht verschoben: eine Verknüpfung, die ihr Ziel nicht mehr erreichen würde.</translation>
    </message>
    <message>
        <source>Not moved: the file is in use by another program (it may still be being written).</source>
        <translation>Nicht verschoben: Die Datei wird von einem anderen Programm verwendet (sie wird vielleicht noch geschrieben).</translation>
    </message>
    <message>
        <source>Not moved: a partial download or a lock file of another program.</source>
        <translation>Nicht verschoben: ein unvollständiger Download oder eine Sperrdatei eines anderen Programms.</translation>
    </message>
    <message>
        <source>Not taken back: the entry there is not the one that was moved.</source>
        <translation>Nicht zurückgenommen: Der Eintrag dort ist nicht der, der verschoben wurde.</translation>
    </message>
    <message>
        <source>Not taken back: &apos;%1&apos; is no longer the folder the entry was moved into.</source>
        <translation>Nicht zurückgenommen: „%1“ ist nicht mehr der Ordner, in den der Eintrag verschoben wurde.</translation>
    </message>
    <message>
        <source>Not taken back: &apos;%1&apos; is no longer the folder the entry came from.</source>
        <translation>Nicht zurückgenommen: „%1“ ist nicht mehr der Ordner, aus dem der Eintrag kam.</translation>
    </message>
    <message>
        <source>Nothing was moved: &apos;%1&apos; is no longer the folder that was reviewed (it was replaced, or swapped for a link, since).</source>
        <translation>Nichts wurde verschoben: „%1“ ist nicht mehr der geprüfte Ordner (er wurde seitdem ersetzt oder gegen eine Verknüpfung getauscht).</translation>
    </message>
    <message>
        <source>Copy completed, but failed to remove source &apos;%1&apos;: %2. Complete copy retained at &apos;%3&apos;.</source>
        <translation>Kopie abgeschlossen, aber die Quelle „%1“ konnte nicht entfernt werden: %2. Die vollständige Kopie bleibt in „%3“.</translation>
    </message>
    <message>
        <source>Copy completed, but the source changed while it was being copied, so it was kept at &apos;%1&apos;. The copy at &apos;%2&apos; may lack the latest changes.</source>
        <translation>Kopie abgeschlossen, aber die Quelle hat sich während des Kopierens geändert und wurde daher in „%1“ behalten. Der Kopie in „%2“ fehlen vielleicht die letzten Änderungen.</translation>
    </message>
    <message>
        <source>Copy completed, but entries of the source changed or appeared while it was being moved, so they were kept at &apos;%1&apos;. The copy at &apos;%2&apos; may lack them.</source>
        <translation>Kopie abgeschlossen, aber Einträge der Quelle haben sich während des Verschiebens geändert oder sind hinzugekommen und wurden daher in „%1“ behalten. Der Kopie in „%2“ fehlen sie vielleicht.</translation>
    </message>
    <message>
        <source>Not moved: the new name is longer than the system allows (%1 bytes, at most %2).</source>
        <translation>Nicht verschoben: Der neue Name ist länger, als das System zulässt (%1 Byte, höchstens %2).</translation>
    </message>
    <message>
        <source>Not moved: the destination path is longer than the system allows (%1 bytes, at most %2).</source>
        <translation>Nicht verschoben: Der Zielpfad ist länger, als das System zulässt (%1 Byte, höchstens %2).</translation>
    </message>
</context>
<context>
    <name>SortingRulesDialog</name>
    <message>
        <source>Could not save settings to &apos;%1&apos;.</source>
        <translation>Die Einstellungen konnten nicht in „%1“ gespeichert werden.</translation>
    </message>
    <message>
        <source>Sorting Rules</source>
        <translation>Sortierregeln</translation>
    </message>
    <message>
        <source>Maximum filename words</source>
        <translation>Höchstzahl der Wörter im Dateinamen</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Dokumente</translation>
    </message>
    <message>
        <source>%1 words</source>
        <translation>%1 Wörter</translation>
    </message>
    <message>
        <source>Set the maximum number of descriptive words in suggested picture filenames (3 to 6). Added dates and other details may make the full name longer.</source>
        <translation>Legt fest, wie viele beschreibende Wörter vorgeschlagene Bilddateinamen höchstens haben (3 bis 6). Angehängte Daten und andere Angaben können den vollständigen Namen verlängern.</translation>
    </message>
    <message>
        <source>Set the maximum number of descriptive words in suggested document filenames (3 to 6). Added dates and other details may make the full name longer.</source>
        <translation>Legt fest, wie viele beschreibende Wörter vorgeschlagene Dokumentdateinamen höchstens haben (3 bis 6). Angehängte Daten und andere Angaben können den vollständigen Namen verlängern.</translation>
    </message>
    <message>
        <source>Image filename word limit</source>
        <translation>Wortgrenze für Bilddateinamen</translation>
    </message>
    <message>
        <source>Document filename word limit</source>
        <translation>Wortgrenze für Dokumentdateinamen</translation>
    </message>
</context>
<context>
    <name>StoragePluginDialog</name>
    <message>
        <source>Manage Storage Plugins</source>
        <translation>Speicher-Plugins verwalten</translation>
    </message>
    <message>
        <source>Install optional storage plugins to enable compatibility support for cloud-backed folders.</source>
        <translation>Installieren Sie optionale Speicher-Plugins, um die Unterstützung für Cloud-Ordner einzuschalten.</translation>
    </message>
    <message>
        <source>Plugin</source>
        <translation>Plugin</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installieren</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Deinstallieren</translation>
    </message>
    <message>
        <source> (Installed)</source>
        <translation> (installiert)</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Unknown plugin.</source>
        <translation>Unbekanntes Plugin.</translation>
    </message>
    <message>
        <source>A newer or refreshed package can be installed from the configured plugin source.</source>
        <translation>Aus der eingestellten Plugin-Quelle kann ein neueres oder erneuertes Paket installiert werden.</translation>
    </message>
    <message>
        <source>This plugin entry point is not supported by this version of the app.</source>
        <translation>Dieser Einstiegspunkt des Plugins wird von dieser Version der App nicht unterstützt.</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>Suche nach Updates fehlgeschlagen</translation>
    </message>
    <message>
        <source>Failed to check for storage plugin updates.</source>
        <translation>Die Suche nach Updates für Speicher-Plugins ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Install failed</source>
        <translation>Installation fehlgeschlagen</translation>
    </message>
    <message>
        <source>Failed to install plugin.</source>
        <translation>Das Plugin konnte nicht installiert werden.</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Aktualisierung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Failed to update plugin.</source>
        <translation>Das Plugin konnte nicht aktualisiert werden.</translation>
    </message>
    <message>
        <source>Uninstall failed</source>
        <translation>Deinstallation fehlgeschlagen</translation>
    </message>
    <message>
        <source>Failed to uninstall plugin.</source>
        <translation>Das Plugin konnte nicht deinstalliert werden.</translation>
    </message>
    <message>
        <source>Install Storage Plugin</source>
        <translation>Speicher-Plugin installieren</translation>
    </message>
    <message>
        <source>Tessary plugins (*.tsryplugin *.zip);;All files (*)</source>
        <translation>Tessary-Plugins (*.tsryplugin *.zip);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Failed to install plugin archive.</source>
        <translation>Das Plugin-Archiv konnte nicht installiert werden.</translation>
    </message>
    <message>
        <source>Not supported</source>
        <translation>Nicht unterstützt</translation>
    </message>
    <message>
        <source>Uninstall removes it</source>
        <translation>Deinstallieren entfernt es</translation>
    </message>
    <message>
        <source>Install adds it</source>
        <translation>Installieren fügt es hinzu</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>Install from File...</source>
        <translation>Aus Datei installieren...</translation>
    </message>
    <message>
        <source>Install from File... with its signed package</source>
        <translation>Aus Datei installieren... mit seinem signierten Paket</translation>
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
        <translation>Albanisch</translation>
    </message>
    <message>
        <source>Amharic</source>
        <translation>Amharisch</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabisch</translation>
    </message>
    <message>
        <source>Armenian</source>
        <translation>Armenisch</translation>
    </message>
    <message>
        <source>Assamese</source>
        <translation>Assamesisch</translation>
    </message>
    <message>
        <source>Azerbaijani</source>
        <translation>Aserbaidschanisch</translation>
    </message>
    <message>
        <source>Basque</source>
        <translation>Baskisch</translation>
    </message>
    <message>
        <source>Belarusian</source>
        <translation>Belarussisch</translation>
    </message>
    <message>
        <source>Bengali</source>
        <translation>Bengalisch</translation>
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
        <translation>Bulgarisch</translation>
    </message>
    <message>
        <source>Burmese</source>
        <translation>Birmanisch</translation>
    </message>
    <message>
        <source>Catalan</source>
        <translation>Katalanisch</translation>
    </message>
    <message>
        <source>Corsican</source>
        <translation>Korsisch</translation>
    </message>
    <message>
        <source>Croatian</source>
        <translation>Kroatisch</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Tschechisch</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Dänisch</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Niederländisch</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>Esperanto</source>
        <translation>Esperanto</translation>
    </message>
    <message>
        <source>Estonian</source>
        <translation>Estnisch</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finnisch</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <source>Frisian</source>
        <translation>Friesisch</translation>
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
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Griechisch</translation>
    </message>
    <message>
        <source>Gujarati</source>
        <translation>Gujarati</translation>
    </message>
    <message>
        <source>Haitian Creole</source>
        <translation>Haitianisch</translation>
    </message>
    <message>
        <source>Hausa</source>
        <translation>Hausa</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hebräisch</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>Hindi</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Ungarisch</translation>
    </message>
    <message>
        <source>Icelandic</source>
        <translation>Isländisch</translation>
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
        <translation>Irisch</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italienisch</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japanisch</translation>
    </message>
    <message>
        <source>Javanese</source>
        <translation>Javanisch</translation>
    </message>
    <message>
        <source>Kannada</source>
        <translation>Kannada</translation>
    </message>
    <message>
        <source>Kazakh</source>
        <translation>Kasachisch</translation>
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
        <translation>Koreanisch</translation>
    </message>
    <message>
        <source>Kurdish</source>
        <translation>Kurdisch</translation>
    </message>
    <message>
        <source>Kyrgyz</source>
        <translation>Kirgisisch</translation>
    </message>
    <message>
        <source>Lao</source>
        <translation>Laotisch</translation>
    </message>
    <message>
        <source>Latvian</source>
        <translation>Lettisch</translation>
    </message>
    <message>
        <source>Lithuanian</source>
        <translation>Litauisch</translation>
    </message>
    <message>
        <source>Luxembourgish</source>
        <translation>Luxemburgisch</translation>
    </message>
    <message>
        <source>Macedonian</source>
        <translation>Mazedonisch</translation>
    </message>
    <message>
        <source>Malay</source>
        <translation>Malaiisch</translation>
    </message>
    <message>
        <source>Malayalam</source>
        <translation>Malayalam</translation>
    </message>
    <message>
        <source>Maltese</source>
        <translation>Maltesisch</translation>
    </message>
    <message>
        <source>Marathi</source>
        <translation>Marathi</translation>
    </message>
    <message>
        <source>Mongolian</source>
        <translation>Mongolisch</translation>
    </message>
    <message>
        <source>Nepali</source>
        <translation>Nepalesisch</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Norwegisch</translation>
    </message>
    <message>
        <source>Odia</source>
        <translation>Odia</translation>
    </message>
    <message>
        <source>Pashto</source>
        <translation>Paschtu</translation>
    </message>
    <message>
        <source>Persian</source>
        <translation>Persisch</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polnisch</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugiesisch</translation>
    </message>
    <message>
        <source>Punjabi</source>
        <translation>Panjabi</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Rumänisch</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russisch</translation>
    </message>
    <message>
        <source>Serbian</source>
        <translation>Serbisch</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>Vereinfachtes Chinesisch</translation>
    </message>
    <message>
        <source>Sindhi</source>
        <translation>Sindhi</translation>
    </message>
    <message>
        <source>Sinhala</source>
        <translation>Singhalesisch</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>Slowakisch</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>Slowenisch</translation>
    </message>
    <message>
        <source>Somali</source>
        <translation>Somali</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanisch</translation>
    </message>
    <message>
        <source>Swahili</source>
        <translation>Suaheli</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Schwedisch</translation>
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
        <translation>Thailändisch</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>Traditionelles Chinesisch</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Türkisch</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Ukrainisch</translation>
    </message>
    <message>
        <source>Urdu</source>
        <translation>Urdu</translation>
    </message>
    <message>
        <source>Uyghur</source>
        <translation>Uigurisch</translation>
    </message>
    <message>
        <source>Uzbek</source>
        <translation>Usbekisch</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnamesisch</translation>
    </message>
    <message>
        <source>Welsh</source>
        <translation>Walisisch</translation>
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
        <translation>&amp;Englisch</translation>
    </message>
    <message>
        <source>&amp;French</source>
        <translation>&amp;Französisch</translation>
    </message>
    <message>
        <source>&amp;German</source>
        <translation>&amp;Deutsch</translation>
    </message>
    <message>
        <source>&amp;Hindi</source>
        <translation>&amp;Hindi</translation>
    </message>
    <message>
        <source>&amp;Italian</source>
        <translation>&amp;Italienisch</translation>
    </message>
    <message>
        <source>&amp;Spanish</source>
        <translation>&amp;Spanisch</translation>
    </message>
    <message>
        <source>&amp;Turkish</source>
        <translation>&amp;Türkisch</translation>
    </message>
    <message>
        <source>&amp;Korean</source>
        <translation>&amp;Koreanisch</translation>
    </message>
    <message>
        <source>&amp;Simplified Chinese</source>
        <translation>&amp;Vereinfachtes Chinesisch</translation>
    </message>
    <message>
        <source>&amp;Dutch</source>
        <translation>&amp;Niederländisch</translation>
    </message>
    <message>
        <source>&amp;Swedish</source>
        <translation>Sch&amp;wedisch</translation>
    </message>
    <message>
        <source>&amp;Icelandic</source>
        <translation>&amp;Isländisch</translation>
    </message>
    <message>
        <source>&amp;Norwegian</source>
        <translation>N&amp;orwegisch</translation>
    </message>
    <message>
        <source>&amp;Finnish</source>
        <translation>&amp;Finnisch</translation>
    </message>
    <message>
        <source>&amp;Danish</source>
        <translation>D&amp;änisch</translation>
    </message>
    <message>
        <source>&amp;Portuguese</source>
        <translation>&amp;Portugiesisch</translation>
    </message>
    <message>
        <source>&amp;Polish</source>
        <translation>Po&amp;lnisch</translation>
    </message>
    <message>
        <source>&amp;Russian</source>
        <translation>&amp;Russisch</translation>
    </message>
    <message>
        <source>&amp;Ukrainian</source>
        <translation>&amp;Ukrainisch</translation>
    </message>
    <message>
        <source>Sorting rules...</source>
        <translation>Sortierregeln...</translation>
    </message>
    <message>
        <source>Choose what to sort, how to group files, and how to name pictures and documents.</source>
        <translation>Wählen Sie, was sortiert wird, wie Dateien gruppiert und wie Bilder und Dokumente benannt werden.</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Durchsuchen…</translation>
    </message>
    <message>
        <source>Destination:</source>
        <translation>Ziel:</translation>
    </message>
    <message>
        <source>Create category folders</source>
        <translation>Kategorieordner anlegen</translation>
    </message>
    <message>
        <source>Use existing folder structure</source>
        <translation>Vorhandene Ordnerstruktur verwenden</translation>
    </message>
    <message>
        <source>Create new category folders, or sort into the existing folders at your chosen destination.</source>
        <translation>Legen Sie neue Kategorieordner an oder sortieren Sie in die vorhandenen Ordner am gewählten Ziel.</translation>
    </message>
    <message>
        <source>Stop analyzing</source>
        <translation>Analyse stoppen</translation>
    </message>
    <message>
        <source>Analyze folder</source>
        <translation>Ordner analysieren</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Subcategory</source>
        <translation>Unterkategorie</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Plugins</source>
        <translation>&amp;Plugins</translation>
    </message>
    <message>
        <source>&amp;Development</source>
        <translation>E&amp;ntwicklung</translation>
    </message>
    <message>
        <source>&amp;Tests</source>
        <translation>&amp;Tests</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Create folder structure...</source>
        <translation>Ordnerstruktur anlegen...</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>File &amp;Explorer</source>
        <translation>Datei-&amp;Explorer</translation>
    </message>
    <message>
        <source>Select &amp;LLM…</source>
        <translation>&amp;LLM auswählen…</translation>
    </message>
    <message>
        <source>&amp;About Tessary</source>
        <translation>&amp;Über Tessary</translation>
    </message>
    <message>
        <source>&amp;Quick Start Guide</source>
        <translation>&amp;Schnellstartanleitung</translation>
    </message>
    <message>
        <source>&amp;FAQ</source>
        <translation>&amp;FAQ</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>File Explorer</source>
        <translation>Datei-Explorer</translation>
    </message>
    <message>
        <source>Choose the AI models used to sort and rename files. Local models run on your computer; API connections send analysis data to the selected server.</source>
        <translation>Wählen Sie die KI-Modelle, die Dateien sortieren und umbenennen. Lokale Modelle laufen auf Ihrem Computer; API-Verbindungen senden Analysedaten an den gewählten Server.</translation>
    </message>
    <message>
        <source>Create or edit lists of category names to use when sorting into category folders.</source>
        <translation>Legen Sie Listen von Kategorienamen an oder bearbeiten Sie sie, die beim Sortieren in Kategorieordner verwendet werden.</translation>
    </message>
    <message>
        <source>Forget sorting preferences learned from your approved changes. Your files stay in place, and saved analysis results are kept. You will be asked to confirm first.</source>
        <translation>Vergisst die Sortiervorlieben, die aus Ihren bestätigten Änderungen gelernt wurden. Ihre Dateien bleiben, wo sie sind, und gespeicherte Analyseergebnisse bleiben erhalten. Sie werden vorher um Bestätigung gebeten.</translation>
    </message>
    <message>
        <source>Review or clear results saved from earlier analyses. This does not delete your files.</source>
        <translation>Prüfen oder entfernen Sie Ergebnisse früherer Analysen. Ihre Dateien werden dabei nicht gelöscht.</translation>
    </message>
    <message>
        <source>Choose the language for the app&apos;s windows and menus.</source>
        <translation>Wählen Sie die Sprache der Fenster und Menüs der App.</translation>
    </message>
    <message>
        <source>Choose the language for category folder names and suggested filenames. Existing folders keep their names.</source>
        <translation>Wählen Sie die Sprache für die Namen der Kategorieordner und die vorgeschlagenen Dateinamen. Vorhandene Ordner behalten ihre Namen.</translation>
    </message>
    <message>
        <source>Cancelling analysis…</source>
        <translation>Analyse wird abgebrochen…</translation>
    </message>
    <message>
        <source>Analyzing…</source>
        <translation>Analysiere…</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Ordner:</translation>
    </message>
    <message>
        <source>Choose the folder containing the files you want to sort.</source>
        <translation>Wählen Sie den Ordner mit den Dateien, die Sie sortieren möchten.</translation>
    </message>
    <message>
        <source>Choose where sorted files and folders should go. Leave this blank to sort within the folder you are analyzing. Renaming alone does not move files.</source>
        <translation>Wählen Sie, wohin sortierte Dateien und Ordner kommen. Lassen Sie das Feld leer, um innerhalb des analysierten Ordners zu sortieren. Umbenennen allein verschiebt keine Dateien.</translation>
    </message>
    <message>
        <source>Use subcategories</source>
        <translation>Unterkategorien verwenden</translation>
    </message>
    <message>
        <source>Create subfolders within category folders, for example Documents &gt; Invoices. Applies only when creating category folders.</source>
        <translation>Legt Unterordner in Kategorieordnern an, zum Beispiel Dokumente &gt; Rechnungen. Gilt nur beim Anlegen von Kategorieordnern.</translation>
    </message>
    <message>
        <source>Sorting style</source>
        <translation>Sortierstil</translation>
    </message>
    <message>
        <source>Choose More refined for detailed categories, or More consistent to group similar items under the same category names.</source>
        <translation>Wählen Sie Feiner für detaillierte Kategorien oder Einheitlicher, um ähnliche Einträge unter denselben Kategorienamen zu gruppieren.</translation>
    </message>
    <message>
        <source>More refined</source>
        <translation>Feiner</translation>
    </message>
    <message>
        <source>Use more detailed category names to describe each item, even if similar items end up in different categories.</source>
        <translation>Verwendet genauere Kategorienamen für jeden Eintrag, auch wenn ähnliche Einträge in verschiedenen Kategorien landen.</translation>
    </message>
    <message>
        <source>More consistent</source>
        <translation>Einheitlicher</translation>
    </message>
    <message>
        <source>Group similar items under the same category names to keep your folders more consistent.</source>
        <translation>Gruppiert ähnliche Einträge unter denselben Kategorienamen, damit Ihre Ordner einheitlicher bleiben.</translation>
    </message>
    <message>
        <source>Suggest new folders when needed</source>
        <translation>Bei Bedarf neue Ordner vorschlagen</translation>
    </message>
    <message>
        <source>When sorting into existing folders, suggest a new folder if none fits. New folders are created only when you apply the changes.</source>
        <translation>Schlägt beim Sortieren in vorhandene Ordner einen neuen Ordner vor, wenn keiner passt. Neue Ordner werden erst beim Anwenden der Änderungen angelegt.</translation>
    </message>
    <message>
        <source>Choose a starter folder structure and where to create it. You can then sort files into those folders.</source>
        <translation>Wählen Sie eine Ordnerstruktur als Ausgangspunkt und wo sie angelegt wird. Danach können Sie Dateien in diese Ordner sortieren.</translation>
    </message>
    <message>
        <source>Use a whitelist</source>
        <translation>Eine Whitelist verwenden</translation>
    </message>
    <message>
        <source>Use only category and subcategory names from a list you choose. This applies when sorting into category folders.</source>
        <translation>Verwendet nur Kategorie- und Unterkategorienamen aus einer Liste Ihrer Wahl. Gilt beim Sortieren in Kategorieordner.</translation>
    </message>
    <message>
        <source>Choose the list of allowed category names to use when the whitelist is enabled.</source>
        <translation>Wählen Sie die Liste erlaubter Kategorienamen, die bei eingeschalteter Whitelist gilt.</translation>
    </message>
    <message>
        <source>Sort files</source>
        <translation>Dateien sortieren</translation>
    </message>
    <message>
        <source>Sort individual files into suitable folders. You can review the suggested moves before applying them.</source>
        <translation>Sortiert einzelne Dateien in passende Ordner. Sie können die vorgeschlagenen Verschiebungen vor dem Anwenden prüfen.</translation>
    </message>
    <message>
        <source>Sort folders</source>
        <translation>Ordner sortieren</translation>
    </message>
    <message>
        <source>Sort whole folders while keeping their contents together.</source>
        <translation>Sortiert ganze Ordner und hält ihren Inhalt zusammen.</translation>
    </message>
    <message>
        <source>Scan subfolders</source>
        <translation>Unterordner durchsuchen</translation>
    </message>
    <message>
        <source>Also look inside subfolders when finding files and folders to sort.</source>
        <translation>Sucht auch in Unterordnern nach Dateien und Ordnern zum Sortieren.</translation>
    </message>
    <message>
        <source>Process picture files only (ignore any other files)</source>
        <translation>Nur Bilddateien verarbeiten (alle anderen Dateien ignorieren)</translation>
    </message>
    <message>
        <source>Work only with supported picture files in your selection.</source>
        <translation>Arbeitet nur mit den unterstützten Bilddateien Ihrer Auswahl.</translation>
    </message>
    <message>
        <source>Add image creation date (if available) to category name</source>
        <translation>Aufnahmedatum des Bildes (falls vorhanden) an den Kategorienamen anhängen</translation>
    </message>
    <message>
        <source>Include a picture&apos;s creation date in its category folder name when the date is available. Existing folders keep their names.</source>
        <translation>Nimmt das Aufnahmedatum eines Bildes in den Namen seines Kategorieordners auf, wenn es bekannt ist. Vorhandene Ordner behalten ihre Namen.</translation>
    </message>
    <message>
        <source>Add photo date and place to filename (if available)</source>
        <translation>Datum und Ort des Fotos (falls vorhanden) an den Dateinamen anhängen</translation>
    </message>
    <message>
        <source>Dates are read locally from photo metadata. Place lookup sends photo GPS coordinates rounded to three decimal places to OpenStreetMap&apos;s Nominatim service, including when using local AI models. Turn this option off to keep photo locations local.</source>
        <translation>Daten werden lokal aus den Metadaten der Fotos gelesen. Die Ortsabfrage sendet die auf drei Nachkommastellen gerundeten GPS-Koordinaten der Fotos an den Nominatim-Dienst von OpenStreetMap, auch bei lokalen KI-Modellen. Schalten Sie diese Option aus, damit Fotostandorte lokal bleiben.</translation>
    </message>
    <message>
        <source>Add audio/video metadata to file name (if available)</source>
        <translation>Audio-/Video-Metadaten (falls vorhanden) an den Dateinamen anhängen</translation>
    </message>
    <message>
        <source>Use details such as the year, artist, title, or album to suggest clearer names for music and video files when available.</source>
        <translation>Verwendet Angaben wie Jahr, Interpret, Titel oder Album, um klarere Namen für Musik- und Videodateien vorzuschlagen, wenn sie vorhanden sind.</translation>
    </message>
    <message>
        <source>Offer to rename picture files</source>
        <translation>Umbenennen von Bilddateien anbieten</translation>
    </message>
    <message>
        <source>Suggest clearer names for supported picture files. You can review the suggestions before applying them.</source>
        <translation>Schlägt klarere Namen für unterstützte Bilddateien vor. Sie können die Vorschläge vor dem Anwenden prüfen.</translation>
    </message>
    <message>
        <source>Rename pictures without moving</source>
        <translation>Bilder umbenennen, ohne sie zu verschieben</translation>
    </message>
    <message>
        <source>Keep pictures in their current folders and suggest new names only. Picture renaming must also be enabled.</source>
        <translation>Lässt Bilder in ihren Ordnern und schlägt nur neue Namen vor. Das Umbenennen von Bildern muss ebenfalls eingeschaltet sein.</translation>
    </message>
    <message>
        <source>Show or hide picture analysis options</source>
        <translation>Optionen der Bildanalyse ein- oder ausblenden</translation>
    </message>
    <message>
        <source>Analyze document files by content</source>
        <translation>Dokumentdateien nach Inhalt analysieren</translation>
    </message>
    <message>
        <source>Use the text inside supported documents to suggest suitable folders and clearer names. API connections send extracted document text to the selected server.</source>
        <translation>Verwendet den Text unterstützter Dokumente, um passende Ordner und klarere Namen vorzuschlagen. API-Verbindungen senden den gelesenen Dokumenttext an den gewählten Server.</translation>
    </message>
    <message>
        <source>Process document files only (ignore any other files)</source>
        <translation>Nur Dokumentdateien verarbeiten (alle anderen Dateien ignorieren)</translation>
    </message>
    <message>
        <source>Work only with supported document files in your selection.</source>
        <translation>Arbeitet nur mit den unterstützten Dokumentdateien Ihrer Auswahl.</translation>
    </message>
    <message>
        <source>Offer to rename document files</source>
        <translation>Umbenennen von Dokumentdateien anbieten</translation>
    </message>
    <message>
        <source>Suggest clearer names for supported document files. You can review the suggestions before applying them.</source>
        <translation>Schlägt klarere Namen für unterstützte Dokumentdateien vor. Sie können die Vorschläge vor dem Anwenden prüfen.</translation>
    </message>
    <message>
        <source>Rename documents without moving</source>
        <translation>Dokumente umbenennen, ohne sie zu verschieben</translation>
    </message>
    <message>
        <source>Keep documents in their current folders and suggest new names only. Document renaming must also be enabled.</source>
        <translation>Lässt Dokumente in ihren Ordnern und schlägt nur neue Namen vor. Das Umbenennen von Dokumenten muss ebenfalls eingeschaltet sein.</translation>
    </message>
    <message>
        <source>Add document creation date (if available) to category name</source>
        <translation>Erstellungsdatum des Dokuments (falls vorhanden) an den Kategorienamen anhängen</translation>
    </message>
    <message>
        <source>Include a document&apos;s creation date in its category folder name when the date is available. Existing folders keep their names.</source>
        <translation>Nimmt das Erstellungsdatum eines Dokuments in den Namen seines Kategorieordners auf, wenn es bekannt ist. Vorhandene Ordner behalten ihre Namen.</translation>
    </message>
    <message>
        <source>Show or hide document analysis options</source>
        <translation>Optionen der Dokumentanalyse ein- oder ausblenden</translation>
    </message>
    <message>
        <source>Analyze picture files by content</source>
        <translation>Bilddateien nach Inhalt analysieren</translation>
    </message>
    <message>
        <source>Use an AI model to understand what your pictures show. Local models run on your computer; API connections send picture contents to the selected server.</source>
        <translation>Verwendet ein KI-Modell, um zu erkennen, was Ihre Bilder zeigen. Lokale Modelle laufen auf Ihrem Computer; API-Verbindungen senden den Bildinhalt an den gewählten Server.</translation>
    </message>
    <message>
        <source>&amp;Interface language</source>
        <translation>Sprache &amp;der Oberfläche</translation>
    </message>
    <message>
        <source>&amp;Category language</source>
        <translation>S&amp;prache der Kategorien</translation>
    </message>
    <message>
        <source>&amp;Sorting Rules...</source>
        <translation>&amp;Sortierregeln...</translation>
    </message>
    <message>
        <source>System &amp;compatibility check…</source>
        <translation>&amp;Systemkompatibilitätsprüfung…</translation>
    </message>
    <message>
        <source>Create &amp;folder structure...</source>
        <translation>&amp;Ordnerstruktur anlegen...</translation>
    </message>
    <message>
        <source>&amp;Undo last run</source>
        <translation>Letzten Lauf &amp;rückgängig machen</translation>
    </message>
    <message>
        <source>Rename and categorization &amp;history…</source>
        <translation>&amp;Verlauf der Umbenennungen und Kategorisierungen…</translation>
    </message>
    <message>
        <source>&amp;Manage plugins</source>
        <translation>&amp;Plugins verwalten</translation>
    </message>
    <message>
        <source>Manage category &amp;whitelists…</source>
        <translation>&amp;Kategorie-Whitelists verwalten…</translation>
    </message>
    <message>
        <source>&amp;Reset learned behavior…</source>
        <translation>&amp;Gelerntes Verhalten zurücksetzen…</translation>
    </message>
    <message>
        <source>Cl&amp;ear cache…</source>
        <translation>&amp;Cache leeren…</translation>
    </message>
    <message>
        <source>&amp;Log prompts and responses to stdout</source>
        <translation>&amp;Prompts und Antworten auf stdout protokollieren</translation>
    </message>
    <message>
        <source>&amp;Run large whitelist LLM test…</source>
        <translation>&amp;LLM-Test mit großer Whitelist ausführen…</translation>
    </message>
    <message>
        <source>About Q&amp;t</source>
        <translation>Über &amp;Qt</translation>
    </message>
    <message>
        <source>About A&amp;GPL</source>
        <translation>Über &amp;die AGPL</translation>
    </message>
</context>
<context>
    <name>VisualModelCatalog</name>
    <message>
        <source>Qwen3.5 4B (text model)</source>
        <translation>Qwen3.5 4B (Textmodell)</translation>
    </message>
    <message>
        <source>Qwen3.5 4B mmproj (vision encoder)</source>
        <translation>Qwen3.5 4B mmproj (Bild-Encoder)</translation>
    </message>
    <message>
        <source>LLaVA 1.6 Mistral 7B (text model)</source>
        <translation>LLaVA 1.6 Mistral 7B (Textmodell)</translation>
    </message>
    <message>
        <source>LLaVA mmproj (vision encoder)</source>
        <translation>LLaVA mmproj (Bild-Encoder)</translation>
    </message>
    <message>
        <source>Gemma 3 4B IT (text model)</source>
        <translation>Gemma 3 4B IT (Textmodell)</translation>
    </message>
    <message>
        <source>Gemma 3 4B mmproj (vision encoder)</source>
        <translation>Gemma 3 4B mmproj (Bild-Encoder)</translation>
    </message>
    <message>
        <source>Custom visual text model</source>
        <translation>Eigenes visuelles Textmodell</translation>
    </message>
    <message>
        <source>Custom mmproj</source>
        <translation>Eigenes mmproj</translation>
    </message>
</context>
<context>
    <name>WhitelistManagerDialog</name>
    <message>
        <source>Category whitelists</source>
        <translation>Kategorie-Whitelists</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Cannot remove</source>
        <translation>Entfernen nicht möglich</translation>
    </message>
    <message>
        <source>The default list cannot be removed.</source>
        <translation>Die Standardliste kann nicht entfernt werden.</translation>
    </message>
    <message>
        <source>Remove whitelist</source>
        <translation>Whitelist entfernen</translation>
    </message>
    <message>
        <source>Remove the whitelist &quot;%1&quot;?</source>
        <translation>Die Whitelist „%1“ entfernen?</translation>
    </message>
    <message>
        <source>Could not save the whitelists to &apos;%1&apos;.</source>
        <translation>Die Whitelists konnten nicht in „%1“ gespeichert werden.</translation>
    </message>
</context>
</TS>
