<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>AnalysisCoordinator</name>
    <message>
        <source>[SCAN] Exploring %1</source>
        <translation>[SCAN] Esplorazione di %1</translation>
    </message>
    <message>
        <source>[PROCESS] Letting the AI do its magic...</source>
        <translation>[PROCESS] L&apos;IA sta facendo la sua magia...</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>[SORT] %1 (%2)</source>
        <translation>[SORT] %1 (%2)</translation>
    </message>
    <message>
        <source>[VISION] Using cached suggestion for %1</source>
        <translation>[VISION] Uso del suggerimento in cache per %1</translation>
    </message>
    <message>
        <source>[DOC] Using cached suggestion for %1</source>
        <translation>[DOC] Uso del suggerimento in cache per %1</translation>
    </message>
    <message>
        <source>[DOC] Analyzing %1</source>
        <translation>[DOC] Analisi di %1</translation>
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
        <translation>[VISION] Decodifica del lotto di immagini %1/%2 (%3%)</translation>
    </message>
    <message>
        <source>[VISION] Switching visual analysis to CPU.</source>
        <translation>[VISION] Passaggio dell&apos;analisi visiva alla CPU.</translation>
    </message>
    <message>
        <source>[VISION-ERROR] %1</source>
        <translation>[VISION-ERROR] %1</translation>
    </message>
    <message>
        <source>[VISION] Visual analysis disabled; falling back to filenames.</source>
        <translation>[VISION] Analisi visiva disattivata; si usano i nomi dei file.</translation>
    </message>
    <message>
        <source>[VISION] GPU memory issue detected. Switching to CPU.</source>
        <translation>[VISION] Rilevato un problema di memoria della GPU. Passaggio alla CPU.</translation>
    </message>
    <message>
        <source>[VISION] Visual analysis disabled for remaining images.</source>
        <translation>[VISION] Analisi visiva disattivata per le immagini rimanenti.</translation>
    </message>
    <message>
        <source>[VISION] Analyzing %1</source>
        <translation>[VISION] Analisi di %1</translation>
    </message>
    <message>
        <source>[VISION] Runtime: backend=%1 | text=%2 | mmproj=%3 | batch_size=%4</source>
        <translation>[VISION] Esecuzione: motore=%1 | testo=%2 | mmproj=%3 | dim_lotto=%4</translation>
    </message>
    <message>
        <source>[VISION] Timing %1: load %2 | describe %3 | filename %4 | total %5</source>
        <translation>[VISION] Tempi di %1: caricamento %2 | descrizione %3 | nome file %4 | totale %5</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <source>The analysis stopped: the model server at %1 refused the connection.</source>
        <translation>L&apos;analisi si è interrotta: il server del modello su %1 ha rifiutato la connessione.</translation>
    </message>
    <message>
        <source>The analysis stopped: the model server at %1 closed the connection without an answer.</source>
        <translation>L&apos;analisi si è interrotta: il server del modello su %1 ha chiuso la connessione senza rispondere.</translation>
    </message>
    <message>
        <source>The analysis stopped: the model server at %1 did not answer in time.</source>
        <translation>L&apos;analisi si è interrotta: il server del modello su %1 non ha risposto in tempo.</translation>
    </message>
    <message>
        <source>The analysis stopped: the model server %1 could not be found.</source>
        <translation>L&apos;analisi si è interrotta: il server del modello %1 non è stato trovato.</translation>
    </message>
    <message>
        <source>The analysis stopped: the model server at %1 could not be reached.</source>
        <translation>L&apos;analisi si è interrotta: il server del modello su %1 non è raggiungibile.</translation>
    </message>
    <message>
        <source>Check that the server is running and reachable, and that the model chosen in Settings &gt; Select LLM is the one it serves.</source>
        <translation>Controlla che il server sia avviato e raggiungibile e che il modello scelto in Impostazioni &gt; Seleziona LLM sia quello che offre.</translation>
    </message>
    <message>
        <source>Files analyzed before the failure: %1 of %2. Their results are kept in the cache; the next analysis asks only for the rest.</source>
        <translation>File analizzati prima dell&apos;errore: %1 di %2. I loro risultati restano nella cache; la prossima analisi chiede solo il resto.</translation>
    </message>
    <message>
        <source>[SCAN] Left out of the destination folders (it cannot be read): %1</source>
        <translation>[SCAN] Escluso dalle cartelle di destinazione (non leggibile): %1</translation>
    </message>
    <message>
        <source>The analysis stopped: the model server at %1 answered every request with a server error.</source>
        <translation>L&apos;analisi si è interrotta: il server del modello su %1 ha risposto a ogni richiesta con un errore del server.</translation>
    </message>
    <message>
        <source>The analysis did not start: the categorization cache %1 cannot be used: %2

No file was sent to the model. Check the file and its folder (or move it away, and a new cache is made), then start Tessary again.</source>
        <translation>L&apos;analisi non è stata avviata: la cache di categorizzazione %1 non può essere usata: %2

Nessun file è stato inviato al modello. Controlla il file e la sua cartella (oppure spostalo altrove e verrà creata una nuova cache), poi riavvia Tessary.</translation>
    </message>
    <message>
        <source>The analysis stopped: the model server at %1 could not process any of the first requests (%2).</source>
        <translation>L&apos;analisi si è interrotta: il server del modello su %1 non ha potuto elaborare nessuna delle prime richieste (%2).</translation>
    </message>
    <message>
        <source>The analysis stopped: the model server at %1 sent an answer larger than %2 MiB, which was not read.</source>
        <translation>L&apos;analisi si è interrotta: il server del modello su %1 ha inviato una risposta più grande di %2 MiB, che non è stata letta.</translation>
    </message>
    <message>
        <source>[SCAN] Checking earlier results against the folders in %1</source>
        <translation>[SCAN] Verifica dei risultati precedenti rispetto alle cartelle in %1</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Tessary could not start.</source>
        <translation>Impossibile avviare Tessary.</translation>
    </message>
</context>
<context>
    <name>ApplicationRestart</name>
    <message>
        <source>The selected model settings could not be saved. The app will stay open.</source>
        <translation>Impossibile salvare le impostazioni del modello selezionato. L&apos;applicazione resterà aperta.</translation>
    </message>
    <message>
        <source>Tessary could not restart. Close and reopen it manually.</source>
        <translation>Impossibile riavviare Tessary. Chiudilo e riaprilo manualmente.</translation>
    </message>
</context>
<context>
    <name>BackendManagementDialog</name>
    <message>
        <source>Manage local backends...</source>
        <translation>Gestisci motori locali...</translation>
    </message>
    <message>
        <source>Changes take effect after restart. Model files are kept. CPU fallback is required while GPU backends are installed.</source>
        <translation>Le modifiche hanno effetto dopo il riavvio. I file dei modelli vengono conservati. Il motore CPU di riserva è necessario finché sono installati motori GPU.</translation>
    </message>
    <message>
        <source>Backend</source>
        <translation>Motore</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>This computer</source>
        <translation>Questo computer</translation>
    </message>
    <message>
        <source>Install...</source>
        <translation>Installa...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Remove all</source>
        <translation>Rimuovi tutti</translation>
    </message>
    <message>
        <source>Recheck hardware</source>
        <translation>Ricontrolla l&apos;hardware</translation>
    </message>
    <message>
        <source>Cancel pending changes</source>
        <translation>Annulla le modifiche in sospeso</translation>
    </message>
    <message>
        <source>Removal pending</source>
        <translation>Rimozione in sospeso</translation>
    </message>
    <message>
        <source>Installation pending</source>
        <translation>Installazione in sospeso</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Installato</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>Non installato</translation>
    </message>
    <message>
        <source>Supported</source>
        <translation>Supportato</translation>
    </message>
    <message>
        <source>Not supported on this computer</source>
        <translation>Non supportato su questo computer</translation>
    </message>
    <message>
        <source>Reinstall...</source>
        <translation>Reinstalla...</translation>
    </message>
    <message>
        <source>Remove all backends?</source>
        <translation>Rimuovere tutti i motori?</translation>
    </message>
    <message>
        <source>Remove %1?</source>
        <translation>Rimuovere %1?</translation>
    </message>
    <message>
        <source>Backend changes could not be applied. Review pending changes in backend management.</source>
        <translation>Non è stato possibile applicare le modifiche ai motori. Rivedi le modifiche in sospeso nella gestione dei motori.</translation>
    </message>
    <message>
        <source>Hardware support has changed. Review the local backends for this computer.</source>
        <translation>Il supporto hardware è cambiato. Rivedi i motori locali di questo computer.</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Non ora</translation>
    </message>
    <message>
        <source>Manage local &amp;backends...</source>
        <translation>&amp;Gestisci motori locali...</translation>
    </message>
</context>
<context>
    <name>BackendSetupDialog</name>
    <message>
        <source>Backend installed. Restart Tessary to use local models.</source>
        <translation>Motore installato. Riavvia Tessary per usare i modelli locali.</translation>
    </message>
    <message>
        <source>Local model backends</source>
        <translation>Motori per modelli locali</translation>
    </message>
    <message>
        <source>Restart Tessary</source>
        <translation>Riavvia Tessary</translation>
    </message>
    <message>
        <source>Restart later</source>
        <translation>Riavvia più tardi</translation>
    </message>
    <message>
        <source>CPU only</source>
        <translation>Solo CPU</translation>
    </message>
    <message>
        <source>Backend changes are ready. Restart Tessary to apply them.</source>
        <translation>Le modifiche ai motori sono pronte. Riavvia Tessary per applicarle.</translation>
    </message>
    <message>
        <source>Checking system compatibility...</source>
        <translation>Verifica della compatibilità del sistema...</translation>
    </message>
    <message>
        <source>Install a backend to run local text and image models on this computer. Model files are downloaded separately.</source>
        <translation>Installa un motore per eseguire modelli locali di testo e immagini su questo computer. I file dei modelli vengono scaricati a parte.</translation>
    </message>
    <message>
        <source>Download and install</source>
        <translation>Scarica e installa</translation>
    </message>
    <message>
        <source>Install from ZIP...</source>
        <translation>Installa da ZIP...</translation>
    </message>
    <message>
        <source>Runs on the CPU. Smallest download.</source>
        <translation>Funziona sulla CPU. Download più piccolo.</translation>
    </message>
    <message>
        <source>Uses the selected GPU backend and includes a separate CPU backend for fallback.</source>
        <translation>Usa il motore GPU selezionato e include un motore CPU separato come riserva.</translation>
    </message>
    <message>
        <source>Installed size %1</source>
        <translation>Dimensione installata %1</translation>
    </message>
    <message>
        <source>Use an HTTPS download source, or install a matching ZIP pack.</source>
        <translation>Usa una sorgente di download HTTPS oppure installa un pacchetto ZIP corrispondente.</translation>
    </message>
    <message>
        <source>Downloaded %1</source>
        <translation>Scaricato %1</translation>
    </message>
    <message>
        <source>Verifying and installing...</source>
        <translation>Verifica e installazione...</translation>
    </message>
    <message>
        <source>The local backend is queued and installs at the next start.</source>
        <translation>Il motore locale è in coda e verrà installato al prossimo avvio.</translation>
    </message>
    <message>
        <source>The pack server %1 could not be reached (%2). Check the network connection and try again, or use &quot;Install from ZIP...&quot; with a downloaded pack.</source>
        <translation>Impossibile raggiungere il server dei pacchetti %1 (%2). Controlla la connessione di rete e riprova, oppure usa «Installa da ZIP...» con un pacchetto scaricato.</translation>
    </message>
    <message>
        <source>This pack was downloaded before and is kept on this computer. It is checked and installed without downloading it again.</source>
        <translation>Questo pacchetto è già stato scaricato ed è conservato su questo computer. Viene verificato e installato senza scaricarlo di nuovo.</translation>
    </message>
    <message>
        <source>The pack server %1 answered with an error (HTTP %2). Try again later, or use &quot;Install from ZIP...&quot; with a downloaded pack.</source>
        <translation>Il server dei pacchetti %1 ha risposto con un errore (HTTP %2). Riprova più tardi, oppure usa «Installa da ZIP...» con un pacchetto scaricato.</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installa</translation>
    </message>
</context>
<context>
    <name>CacheMaintenanceDialog</name>
    <message>
        <source>None</source>
        <translation>Nessuna</translation>
    </message>
    <message>
        <source>Clear cache</source>
        <translation>Svuota cache</translation>
    </message>
    <message>
        <source>Remove cached categorization results, image place lookups, or log files. Downloaded models are managed separately in the LLM dialog.</source>
        <translation>Rimuovi i risultati di categorizzazione in cache, le ricerche dei luoghi delle immagini o i file di log. I modelli scaricati si gestiscono a parte nella finestra degli LLM.</translation>
    </message>
    <message>
        <source>Cache cleanup is unavailable while analysis is running.</source>
        <translation>La pulizia della cache non è disponibile durante un&apos;analisi.</translation>
    </message>
    <message>
        <source>Categorization cache</source>
        <translation>Cache di categorizzazione</translation>
    </message>
    <message>
        <source>Image location cache</source>
        <translation>Cache dei luoghi delle immagini</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>Saves earlier sorting suggestions so files and folders can be analyzed faster next time.</source>
        <translation>Salva i suggerimenti di ordinamento precedenti per analizzare più velocemente file e cartelle la volta successiva.</translation>
    </message>
    <message>
        <source>Saves place names found for photo locations so the app can reuse them without another online lookup.</source>
        <translation>Salva i nomi dei luoghi trovati per le posizioni delle foto, così l&apos;applicazione può riutilizzarli senza un&apos;altra ricerca online.</translation>
    </message>
    <message>
        <source>Stores application log files used for troubleshooting and error reporting.</source>
        <translation>Conserva i file di log dell&apos;applicazione usati per la risoluzione dei problemi e la segnalazione degli errori.</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Percorso:</translation>
    </message>
    <message>
        <source>Estimated size:</source>
        <translation>Dimensione stimata:</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Svuota</translation>
    </message>
    <message>
        <source>This cache is already empty.</source>
        <translation>Questa cache è già vuota.</translation>
    </message>
    <message>
        <source>Confirm cache clear</source>
        <translation>Conferma lo svuotamento della cache</translation>
    </message>
    <message>
        <source>Clear %1?</source>
        <translation>Svuotare %1?</translation>
    </message>
    <message>
        <source>Path: %1
Estimated reclaimed space: %2

This cannot be undone.</source>
        <translation>Percorso: %1
Spazio recuperato stimato: %2

L&apos;operazione non può essere annullata.</translation>
    </message>
    <message>
        <source>Cleared %1.</source>
        <translation>Svuotato: %1.</translation>
    </message>
    <message>
        <source>The selected cache could not be removed.</source>
        <translation>Impossibile rimuovere la cache selezionata.</translation>
    </message>
    <message>
        <source>Clear %1</source>
        <translation>Svuota %1</translation>
    </message>
</context>
<context>
    <name>CategorizationDialog</name>
    <message>
        <source>This folder will be created if approved.</source>
        <translation>Questa cartella verrà creata se approvata.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Apply changes</source>
        <translation>Applica modifiche</translation>
    </message>
    <message>
        <source>Review and Confirm</source>
        <translation>Rivedi e conferma</translation>
    </message>
    <message>
        <source>Undo this change</source>
        <translation>Annulla questa modifica</translation>
    </message>
    <message>
        <source>Select the highlighted items so their changes can be applied (Ctrl+Space).</source>
        <translation>Seleziona gli elementi evidenziati perché le loro modifiche possano essere applicate (Ctrl+Spazio).</translation>
    </message>
    <message>
        <source>Select valid rename suggestions automatically. Items that also need sorting are selected only when automatic sorting selection is on. Review your selections before choosing %1.</source>
        <translation>Seleziona automaticamente i suggerimenti di rinomina validi. Gli elementi che vanno anche ordinati vengono selezionati solo se la selezione automatica dell&apos;ordinamento è attiva. Controlla le selezioni prima di scegliere %1.</translation>
    </message>
    <message>
        <source>Select valid sorting suggestions automatically. Items that also need renaming are selected only when automatic rename selection is on. Review your selections before choosing %1.</source>
        <translation>Seleziona automaticamente i suggerimenti di ordinamento validi. Gli elementi che vanno anche rinominati vengono selezionati solo se la selezione automatica della rinomina è attiva. Controlla le selezioni prima di scegliere %1.</translation>
    </message>
    <message>
        <source>Change the category and subcategory for all highlighted items.</source>
        <translation>Cambia la categoria e la sottocategoria di tutti gli elementi evidenziati.</translation>
    </message>
    <message>
        <source>Process</source>
        <translation>Elabora</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Suggested filename</source>
        <translation>Nome file suggerito</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Subcategory</source>
        <translation>Sottocategoria</translation>
    </message>
    <message>
        <source>Target folder</source>
        <translation>Cartella di arrivo</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Destinazione</translation>
    </message>
    <message>
        <source>Moved</source>
        <translation>Spostato</translation>
    </message>
    <message>
        <source>Renamed</source>
        <translation>Rinominato</translation>
    </message>
    <message>
        <source>Renamed &amp; Moved</source>
        <translation>Rinominato &amp; spostato</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Saltato</translation>
    </message>
    <message>
        <source>Not selected</source>
        <translation>Non selezionato</translation>
    </message>
    <message>
        <source>No items selected</source>
        <translation>Nessun elemento selezionato</translation>
    </message>
    <message>
        <source>Highlight one or more rows to select them for processing.</source>
        <translation>Evidenzia una o più righe per selezionarle per l&apos;elaborazione.</translation>
    </message>
    <message>
        <source>Bulk edit unavailable</source>
        <translation>Modifica multipla non disponibile</translation>
    </message>
    <message>
        <source>Bulk editing categories is unavailable while picture rename-only mode is active.</source>
        <translation>La modifica multipla delle categorie non è disponibile mentre è attiva la modalità di sola rinomina delle immagini.</translation>
    </message>
    <message>
        <source>Highlight one or more rows to edit their categories.</source>
        <translation>Evidenzia una o più righe per modificarne le categorie.</translation>
    </message>
    <message>
        <source>Undo stopped: %1</source>
        <translation>L&apos;annullamento si è interrotto: %1</translation>
    </message>
    <message>
        <source>Undo stopped at &quot;%1&quot;: %2</source>
        <translation>L&apos;annullamento si è interrotto su &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>The files not moved back yet stay listed; choose %1 to try again.</source>
        <translation>I file non ancora riportati indietro restano nell&apos;elenco; scegli %1 per riprovare.</translation>
    </message>
    <message>
        <source>Applying stopped: %1</source>
        <translation>L&apos;applicazione si è interrotta: %1</translation>
    </message>
    <message>
        <source>Applying stopped at &quot;%1&quot;: %2</source>
        <translation>L&apos;applicazione si è interrotta su &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>The files moved so far can be undone; choose %1 again to go on with the rows that were not reached.</source>
        <translation>I file spostati finora possono essere annullati; scegli di nuovo %1 per proseguire con le righe non raggiunte.</translation>
    </message>
    <message>
        <source>The review could not be recorded: %1</source>
        <translation>Non è stato possibile salvare la revisione: %1</translation>
    </message>
    <message>
        <source>The review could not be recorded at &quot;%1&quot;: %2</source>
        <translation>Non è stato possibile salvare la revisione su &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Unchanged</source>
        <translation>Invariato</translation>
    </message>
    <message>
        <source>%1 of %2 entries could not be analyzed and are not selected; their Status says why.</source>
        <translation>%1 voci su %2 non sono state analizzate e non sono selezionate; il loro stato spiega il motivo.</translation>
    </message>
    <message>
        <source>Moved or renamed: %1  |  Skipped: %2  |  Failed: %3</source>
        <translation>Spostati o rinominati: %1  |  Saltati: %2  |  Non riusciti: %3</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Non riuscito</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Non riuscito: %1</translation>
    </message>
    <message>
        <source>Copied; the original was kept</source>
        <translation>Copiato; l&apos;originale è stato conservato</translation>
    </message>
    <message>
        <source>Nothing to edit</source>
        <translation>Niente da modificare</translation>
    </message>
    <message>
        <source>The highlighted rows are renamed without moving, so they have no category to edit.</source>
        <translation>Le righe evidenziate vengono rinominate senza spostarle, quindi non hanno una categoria da modificare.</translation>
    </message>
    <message>
        <source>Loading the review: %1 of %2 rows</source>
        <translation>Caricamento della revisione: %1 di %2 righe</translation>
    </message>
    <message>
        <source>Recording the review: %1 of %2 rows</source>
        <translation>Salvataggio della revisione: %1 di %2 righe</translation>
    </message>
    <message>
        <source>Applying changes: %1 of %2 rows</source>
        <translation>Applicazione delle modifiche: %1 di %2 righe</translation>
    </message>
    <message>
        <source>Undoing: %1 of %2 files</source>
        <translation>Annullamento: %1 di %2 file</translation>
    </message>
    <message>
        <source>Editing rows: %1 of %2</source>
        <translation>Modifica delle righe: %1 di %2</translation>
    </message>
    <message>
        <source>Sorting rows: %1 of %2</source>
        <translation>Ordinamento delle righe: %1 di %2</translation>
    </message>
    <message>
        <source>The cached results of this batch were not kept: %1</source>
        <translation>I risultati in cache di questa esecuzione non sono stati conservati: %1</translation>
    </message>
    <message>
        <source>Renames these files in their own folders. While it is checked, no row gets a subcategory folder.</source>
        <translation>Rinomina questi file nelle loro cartelle. Finché è selezionata, nessuna riga riceve una cartella di sottocategoria.</translation>
    </message>
    <message>
        <source>Renamed in its own folder: &quot;%1&quot; is checked.</source>
        <translation>Rinominato nella propria cartella: «%1» è selezionata.</translation>
    </message>
    <message>
        <source>Off while &quot;%1&quot; is checked: no row gets a subcategory folder.</source>
        <translation>Disattivata finché «%1» è selezionata: nessuna riga riceve una cartella di sottocategoria.</translation>
    </message>
    <message>
        <source>Tip: Click %1 cells or press F2 to rename them.</source>
        <translation>Suggerimento: fai clic sulle celle %1 o premi F2 per rinominarle.</translation>
    </message>
    <message>
        <source>Dry ru&amp;n preview</source>
        <translation>An&amp;teprima della simulazione</translation>
    </message>
    <message>
        <source>Apply cha&amp;nges</source>
        <translation>A&amp;pplica modifiche</translation>
    </message>
    <message>
        <source>Select &amp;all</source>
        <translation>&amp;Seleziona tutto</translation>
    </message>
    <message>
        <source>Automatically select &amp;rename suggestions</source>
        <translation>Seleziona automaticamente &amp;i suggerimenti di rinomina</translation>
    </message>
    <message>
        <source>Automatically select &amp;sorting suggestions</source>
        <translation>Seleziona automaticamente i suggerimenti di &amp;ordinamento</translation>
    </message>
    <message>
        <source>Select &amp;highlighted</source>
        <translation>Seleziona &amp;evidenziati</translation>
    </message>
    <message>
        <source>&amp;Edit selected...</source>
        <translation>&amp;Modifica selezionati...</translation>
    </message>
    <message>
        <source>Create su&amp;bcategory folders</source>
        <translation>Crea cartelle &amp;di sottocategoria</translation>
    </message>
    <message>
        <source>&amp;Dry run (preview only, do not move files)</source>
        <translation>Simulazione (solo anteprima, &amp;non spostare i file)</translation>
    </message>
    <message>
        <source>Rename &amp;pictures without moving</source>
        <translation>&amp;Rinomina le immagini senza spostarle</translation>
    </message>
    <message>
        <source>Rename documen&amp;ts without moving</source>
        <translation>Rinomina i doc&amp;umenti senza spostarli</translation>
    </message>
    <message>
        <source>Pre&amp;view</source>
        <translation>&amp;Anteprima</translation>
    </message>
    <message>
        <source>Continue &amp;Later</source>
        <translation>&amp;Continua più tardi</translation>
    </message>
    <message>
        <source>&amp;Undo this change</source>
        <translation>Annulla &amp;questa modifica</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>Cannot move here: %1 is a file, not a folder.</source>
        <translation>Impossibile spostare qui: %1 è un file, non una cartella.</translation>
    </message>
    <message>
        <source>The review history could not record this batch: %1. Its undo plan was saved as usual.</source>
        <translation>La cronologia delle revisioni non ha potuto registrare questo lotto: %1. Il suo piano di annullamento è stato salvato come di consueto.</translation>
    </message>
    <message numerus="yes">
        <source>Edited %n row(s);</source>
        <translation>
            <numerusform>%n riga modificata;</numerusform>
            <numerusform>%n righe modificate;</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n highlighted row(s) left unchanged: they are renamed without moving.</source>
        <translation>
            <numerusform>%n riga evidenziata lasciata invariata: viene rinominata senza essere spostata.</numerusform>
            <numerusform>%n righe evidenziate lasciate invariate: vengono rinominate senza essere spostate.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Undone: %n change(s) taken back.</source>
        <translation>
            <numerusform>Annullato: %n modifica ripristinata.</numerusform>
            <numerusform>Annullato: %n modifiche ripristinate.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n could not be taken back; their Status says why.</source>
        <translation>
            <numerusform>%n non è stata ripristinata; il suo stato indica il motivo.</numerusform>
            <numerusform>%n non sono state ripristinate; il loro stato indica il motivo.</numerusform>
        </translation>
    </message>
    <message>
        <source>Dry run: %1 of %2 rows checked</source>
        <translation>Prova: %1 di %2 righe controllate</translation>
    </message>
    <message>
        <source>Quitting: the current file is finished and the moves made so far are recorded first.</source>
        <translation>Uscita: il file in corso viene completato e gli spostamenti fatti finora vengono prima registrati.</translation>
    </message>
</context>
<context>
    <name>CategorizationProgressDialog</name>
    <message>
        <source>Activity log</source>
        <translation>Registro attività</translation>
    </message>
    <message>
        <source>Analyzing Files</source>
        <translation>Analisi dei file</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Completato</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>Document analysis</source>
        <translation>Analisi dei documenti</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Finding destinations</source>
        <translation>Ricerca delle destinazioni</translation>
    </message>
    <message>
        <source>Image analysis</source>
        <translation>Analisi delle immagini</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>In progress</source>
        <translation>In corso</translation>
    </message>
    <message>
        <source>Pending</source>
        <translation>In attesa</translation>
    </message>
    <message>
        <source>Processed %1/%2  |  In progress: %3  |  Pending: %4</source>
        <translation>Elaborati %1/%2  |  In corso: %3  |  In attesa: %4</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Saltato</translation>
    </message>
    <message>
        <source>Stage %1: %2</source>
        <translation>Fase %1: %2</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>[STOP] Analysis will stop after the current item is processed.</source>
        <translation>[STOP] L&apos;analisi si interromperà dopo l&apos;elaborazione dell&apos;elemento corrente.</translation>
    </message>
    <message>
        <source>  |  Failed: %1</source>
        <translation>  |  Non riusciti: %1</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Non riuscito</translation>
    </message>
    <message>
        <source>Choosing categories</source>
        <translation>Scelta delle categorie</translation>
    </message>
    <message>
        <source>&amp;Stop Analysis</source>
        <translation>&amp;Interrompi analisi</translation>
    </message>
</context>
<context>
    <name>CategorizationService</name>
    <message>
        <source>The model could not process this file: %1</source>
        <translation>Il modello non ha potuto elaborare questo file: %1</translation>
    </message>
    <message>
        <source>[REMOTE] Waiting for the server: it is loading its model. Retrying %1 in %2s...</source>
        <translation>[REMOTE] In attesa del server: sta caricando il suo modello. Nuovo tentativo per %1 tra %2 s...</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sì</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Target folder</source>
        <translation>Cartella di arrivo</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>Nuova cartella</translation>
    </message>
    <message>
        <source>Current Path</source>
        <translation>Percorso attuale</translation>
    </message>
    <message>
        <source>Why</source>
        <translation>Perché</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Subcat</source>
        <translation>Sottocat.</translation>
    </message>
    <message>
        <source>Categorization Path</source>
        <translation>Percorso di categorizzazione</translation>
    </message>
</context>
<context>
    <name>CustomApiDialog</name>
    <message>
        <source>API key (optional)</source>
        <translation>Chiave API (facoltativa)</translation>
    </message>
    <message>
        <source>Base URL or endpoint</source>
        <translation>URL di base o endpoint</translation>
    </message>
    <message>
        <source>Custom OpenAI-compatible API</source>
        <translation>API personalizzata compatibile con OpenAI</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Nome visualizzato</translation>
    </message>
    <message>
        <source>Enter a base URL (for example %1) or a full /chat/completions endpoint.</source>
        <translation>Inserisci un URL di base (ad esempio %1) o un endpoint /chat/completions completo.</translation>
    </message>
    <message>
        <source>Makes this connection available in the visual model selector. Image contents are sent to the selected server.</source>
        <translation>Rende disponibile questa connessione nel selettore dei modelli visivi. Il contenuto delle immagini viene inviato al server selezionato.</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modello</translation>
    </message>
    <message>
        <source>Send images to server?</source>
        <translation>Inviare le immagini al server?</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>This server is reached over plain http: the API key is sent unencrypted. Use https for a server on another computer.</source>
        <translation>Questo server è raggiunto tramite http non cifrato: la chiave API viene inviata senza cifratura. Usa https per un server su un altro computer.</translation>
    </message>
    <message>
        <source>Vision-capable model</source>
        <translation>Modello con capacità visive</translation>
    </message>
    <message>
        <source>When this connection is selected for image analysis, the scanned images will be sent to the configured API server for processing.

Click OK to enable this setting or Cancel to leave it disabled.</source>
        <translation>Quando questa connessione è selezionata per l&apos;analisi delle immagini, le immagini analizzate vengono inviate al server API configurato per l&apos;elaborazione.

Fai clic su OK per attivare questa impostazione o su Annulla per lasciarla disattivata.</translation>
    </message>
    <message>
        <source>e.g. %1</source>
        <translation>es. %1</translation>
    </message>
    <message>
        <source>e.g. llama-3.1, gpt-4o-mini</source>
        <translation>es. llama-3.1, gpt-4o-mini</translation>
    </message>
</context>
<context>
    <name>CustomLLMDialog</name>
    <message>
        <source>Browse…</source>
        <translation>Sfoglia…</translation>
    </message>
    <message>
        <source>Custom local LLM</source>
        <translation>LLM locale personalizzato</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Nome visualizzato</translation>
    </message>
    <message>
        <source>GGUF models (*.gguf);;All files (*.*)</source>
        <translation>Modelli GGUF (*.gguf);;Tutti i file (*.*)</translation>
    </message>
    <message>
        <source>MMProj file (.gguf, optional)</source>
        <translation>File MMProj (.gguf, facoltativo)</translation>
    </message>
    <message>
        <source>Model file (.gguf)</source>
        <translation>File del modello (.gguf)</translation>
    </message>
    <message>
        <source>Optional, enables this model for image analysis</source>
        <translation>Facoltativo, abilita questo modello per l&apos;analisi delle immagini</translation>
    </message>
    <message>
        <source>Select .gguf MMProj file</source>
        <translation>Seleziona il file MMProj .gguf</translation>
    </message>
    <message>
        <source>Select .gguf model</source>
        <translation>Seleziona il modello .gguf</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a GGUF model file: it is missing or does not begin with the GGUF header.</source>
        <translation>«%1» non è un file di modello GGUF: manca oppure non inizia con l’intestazione GGUF.</translation>
    </message>
</context>
<context>
    <name>DialogUtils</name>
    <message>
        <source>Resize the window</source>
        <translation>Ridimensiona la finestra</translation>
    </message>
</context>
<context>
    <name>DryRunPreviewDialog</name>
    <message>
        <source>Dry run preview</source>
        <translation>Anteprima della simulazione</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>To</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Moves to</source>
        <translation>Viene spostato in</translation>
    </message>
</context>
<context>
    <name>FolderContentsModel</name>
    <message>
        <source>Folder</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Data di modifica</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unità</translation>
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
        <translation> (in arrivo)</translation>
    </message>
    <message>
        <source> (plugin)</source>
        <translation> (plugin)</translation>
    </message>
    <message>
        <source>Archive index</source>
        <translation>Indice dell&apos;archivio</translation>
    </message>
    <message>
        <source>Area:</source>
        <translation>Area:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Sfoglia...</translation>
    </message>
    <message>
        <source>Check an existing Johnny.Decimal archive for duplicate IDs, malformed numbers, folders outside ranges, and missing area/category structure.</source>
        <translation>Controlla un archivio Johnny.Decimal esistente per ID duplicati, numeri malformati, cartelle fuori intervallo e struttura di aree o categorie mancante.</translation>
    </message>
    <message>
        <source>Choose a destination folder.</source>
        <translation>Scegli una cartella di destinazione.</translation>
    </message>
    <message>
        <source>Choose an available folder structure.</source>
        <translation>Scegli una struttura di cartelle disponibile.</translation>
    </message>
    <message>
        <source>Choose destination folder</source>
        <translation>Scegli la cartella di destinazione</translation>
    </message>
    <message>
        <source>Choose the language for starter folder names. Translation uses the selected LLM and does not change your category language.</source>
        <translation>Scegli la lingua dei nomi delle cartelle iniziali. La traduzione usa l&apos;LLM selezionato e non cambia la lingua delle tue categorie.</translation>
    </message>
    <message>
        <source>Create Johnny.Decimal folder</source>
        <translation>Crea cartella Johnny.Decimal</translation>
    </message>
    <message>
        <source>Create folder structure</source>
        <translation>Crea struttura di cartelle</translation>
    </message>
    <message>
        <source>Create folder</source>
        <translation>Crea cartella</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crea</translation>
    </message>
    <message>
        <source>Created %1.</source>
        <translation>Creato: %1.</translation>
    </message>
    <message>
        <source>Destination:</source>
        <translation>Destinazione:</translation>
    </message>
    <message>
        <source>Enter a folder name.</source>
        <translation>Inserisci un nome di cartella.</translation>
    </message>
    <message>
        <source>Enter an area name.</source>
        <translation>Inserisci un nome di area.</translation>
    </message>
    <message>
        <source>Finishing the current translation request…</source>
        <translation>Completamento della richiesta di traduzione in corso…</translation>
    </message>
    <message>
        <source>Folder language:</source>
        <translation>Lingua delle cartelle:</translation>
    </message>
    <message>
        <source>Folder structure created</source>
        <translation>Struttura di cartelle creata</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Cartella:</translation>
    </message>
    <message>
        <source>Folders to create:</source>
        <translation>Cartelle da creare:</translation>
    </message>
    <message>
        <source>Johnny.Decimal folder created</source>
        <translation>Cartella Johnny.Decimal creata</translation>
    </message>
    <message>
        <source>Next folder</source>
        <translation>Cartella successiva</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>Anteprima:</translation>
    </message>
    <message>
        <source>Proposals</source>
        <translation>Proposte</translation>
    </message>
    <message>
        <source>Ready to create.</source>
        <translation>Pronto per la creazione.</translation>
    </message>
    <message>
        <source>Refresh index</source>
        <translation>Aggiorna indice</translation>
    </message>
    <message>
        <source>Refresh report</source>
        <translation>Aggiorna rapporto</translation>
    </message>
    <message>
        <source>Retry translation</source>
        <translation>Riprova la traduzione</translation>
    </message>
    <message>
        <source>Starter structure</source>
        <translation>Struttura iniziale</translation>
    </message>
    <message>
        <source>Translating folder names…</source>
        <translation>Traduzione dei nomi delle cartelle…</translation>
    </message>
    <message>
        <source>Validation report</source>
        <translation>Rapporto di convalida</translation>
    </message>
    <message>
        <source>View a readable map of Johnny.Decimal areas, categories, and item folders in the selected archive.</source>
        <translation>Visualizza una mappa leggibile di aree, categorie e cartelle degli elementi Johnny.Decimal nell&apos;archivio selezionato.</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Lavoro</translation>
    </message>
    <message numerus="yes">
        <source>Created %n folder(s).</source>
        <translation>
            <numerusform>Creata %n cartella.</numerusform>
            <numerusform>Create %n cartelle.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s) already existed.</source>
        <translation>
            <numerusform>%n cartella esisteva già.</numerusform>
            <numerusform>%n cartelle esistevano già.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FolderStructurePluginDialog</name>
    <message>
        <source>Verified package</source>
        <translation>Pacchetto verificato</translation>
    </message>
    <message>
        <source>Verified publisher</source>
        <translation>Editore verificato</translation>
    </message>
    <message>
        <source>Tessary catalog</source>
        <translation>Catalogo Tessary</translation>
    </message>
    <message>
        <source>Manage Folder Structure Plugins</source>
        <translation>Gestisci plugin di struttura delle cartelle</translation>
    </message>
    <message>
        <source>Install signed folder-structure packs for templates and smarter sorting guidance. Tessary verifies each pack before enabling it.</source>
        <translation>Installa pacchetti firmati di struttura delle cartelle per modelli e indicazioni di ordinamento più intelligenti. Tessary verifica ogni pacchetto prima di abilitarlo.</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Abilitato</translation>
    </message>
    <message>
        <source>Plugin</source>
        <translation>Plugin</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Editore</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Cerca aggiornamenti</translation>
    </message>
    <message>
        <source>Install from File...</source>
        <translation>Installa da file...</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installa</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Disinstalla</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Disponibile</translation>
    </message>
    <message>
        <source>Signature verified with trusted key %1.</source>
        <translation>Firma verificata con la chiave attendibile %1.</translation>
    </message>
    <message>
        <source>Listed in the Tessary plugin catalog.</source>
        <translation>Presente nel catalogo dei plugin di Tessary.</translation>
    </message>
    <message>
        <source>No verified folder-structure plugins are installed or listed. Check for updates or install a signed plugin package from file.</source>
        <translation>Nessun plugin verificato di struttura delle cartelle è installato o elencato. Cerca aggiornamenti o installa un pacchetto plugin firmato da file.</translation>
    </message>
    <message>
        <source>Unknown folder-structure plugin.</source>
        <translation>Plugin di struttura delle cartelle sconosciuto.</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Disabilitato</translation>
    </message>
    <message>
        <source>Available to install</source>
        <translation>Disponibile per l&apos;installazione</translation>
    </message>
    <message>
        <source>Verified publisher: %1</source>
        <translation>Editore verificato: %1</translation>
    </message>
    <message>
        <source>Publisher: %1</source>
        <translation>Editore: %1</translation>
    </message>
    <message>
        <source>This plugin is listed by the server catalog, but the downloadable package is not available from the catalog yet.</source>
        <translation>Questo plugin è elencato nel catalogo del server, ma il suo pacchetto non è ancora scaricabile dal catalogo.</translation>
    </message>
    <message>
        <source>%1 %2
%3
Status: %4%5

%6</source>
        <translation>%1 %2
%3
Stato: %4%5

%6</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>Ricerca aggiornamenti non riuscita</translation>
    </message>
    <message>
        <source>Failed to check for folder-structure plugin updates.</source>
        <translation>Impossibile cercare aggiornamenti dei plugin di struttura delle cartelle.</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Aggiornamento non riuscito</translation>
    </message>
    <message>
        <source>Failed to update folder-structure plugin state.</source>
        <translation>Impossibile aggiornare lo stato del plugin di struttura delle cartelle.</translation>
    </message>
    <message>
        <source>Install Folder Structure Plugin</source>
        <translation>Installa plugin di struttura delle cartelle</translation>
    </message>
    <message>
        <source>Tessary plugins (*.tsryplugin *.zip);;All files (*)</source>
        <translation>Plugin Tessary (*.tsryplugin *.zip);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Install failed</source>
        <translation>Installazione non riuscita</translation>
    </message>
    <message>
        <source>Failed to install folder-structure plugin.</source>
        <translation>Impossibile installare il plugin di struttura delle cartelle.</translation>
    </message>
    <message>
        <source>Uninstall failed</source>
        <translation>Disinstallazione non riuscita</translation>
    </message>
    <message>
        <source>Failed to uninstall folder-structure plugin.</source>
        <translation>Impossibile disinstallare il plugin di struttura delle cartelle.</translation>
    </message>
    <message>
        <source>%1 (update %2 available)</source>
        <translation>%1 (aggiornamento %2 disponibile)</translation>
    </message>
    <message>
        <source>%1; update to %2 available</source>
        <translation>%1; aggiornamento a %2 disponibile</translation>
    </message>
    <message>
        <source>Catalog at %1</source>
        <translation>Catalogo su %1</translation>
    </message>
    <message>
        <source>Listed in the plugin catalog at %1.</source>
        <translation>Elencato nel catalogo dei plugin su %1.</translation>
    </message>
</context>
<context>
    <name>FolderStructurePluginInstallFlow</name>
    <message>
        <source>Failed to install folder-structure plugin.</source>
        <translation>Impossibile installare il plugin di struttura delle cartelle.</translation>
    </message>
    <message>
        <source>Install failed</source>
        <translation>Installazione non riuscita</translation>
    </message>
</context>
<context>
    <name>FolderStructureTemplates</name>
    <message>
        <source>Media type folders</source>
        <translation>Cartelle per tipo di file multimediale</translation>
    </message>
    <message>
        <source>General-purpose folders for Downloads, grouped by file type and common use.</source>
        <translation>Cartelle di uso generale per la cartella Download, raggruppate per tipo di file e uso comune.</translation>
    </message>
    <message>
        <source>Johnny.Decimal starter</source>
        <translation>Avvio Johnny.Decimal</translation>
    </message>
    <message>
        <source>Numbered areas and categories for a Johnny.Decimal-like archive.</source>
        <translation>Aree e categorie numerate per un archivio in stile Johnny.Decimal.</translation>
    </message>
    <message>
        <source>PARA</source>
        <translation>PARA</translation>
    </message>
    <message>
        <source>Projects, Areas, Resources, and Archives for personal knowledge work.</source>
        <translation>Progetti, aree, risorse e archivi per il lavoro personale sulla conoscenza.</translation>
    </message>
    <message>
        <source>GTD workflow</source>
        <translation>Flusso di lavoro GTD</translation>
    </message>
    <message>
        <source>Getting Things Done style folders for inboxes, actions, projects, and reference.</source>
        <translation>Cartelle in stile Getting Things Done per posta in arrivo, azioni, progetti e riferimenti.</translation>
    </message>
    <message>
        <source>Chronological folders</source>
        <translation>Cartelle cronologiche</translation>
    </message>
    <message>
        <source>Date-based folders. Planned for a later version.</source>
        <translation>Cartelle per data. Prevista per una versione successiva.</translation>
    </message>
    <message>
        <source>Client, project, deliverable</source>
        <translation>Cliente, progetto, consegna</translation>
    </message>
    <message>
        <source>Client and project workspaces. Planned for a later version.</source>
        <translation>Spazi di lavoro per clienti e progetti. Prevista per una versione successiva.</translation>
    </message>
    <message>
        <source>Department folders</source>
        <translation>Cartelle per reparto</translation>
    </message>
    <message>
        <source>Business-oriented folders grouped by department or function.</source>
        <translation>Cartelle aziendali raggruppate per reparto o funzione.</translation>
    </message>
    <message>
        <source>Status lifecycle</source>
        <translation>Ciclo di vita per stato</translation>
    </message>
    <message>
        <source>Workflow folders grouped by review, progress, approval, and archive status.</source>
        <translation>Cartelle di flusso di lavoro raggruppate per stato di revisione, avanzamento, approvazione e archiviazione.</translation>
    </message>
    <message>
        <source>Knowledge base</source>
        <translation>Base di conoscenza</translation>
    </message>
    <message>
        <source>Zettelkasten-adjacent folders for notes, references, topics, and maps of content.</source>
        <translation>Cartelle affini allo Zettelkasten per note, riferimenti, argomenti e mappe dei contenuti.</translation>
    </message>
    <message>
        <source>Numbered prefix folders</source>
        <translation>Cartelle con prefisso numerico</translation>
    </message>
    <message>
        <source>Simple numeric prefixes for predictable ordering in any file manager.</source>
        <translation>Semplici prefissi numerici per un ordine prevedibile in qualsiasi gestore di file.</translation>
    </message>
</context>
<context>
    <name>FolderStructureUiText</name>
    <message>
        <source>Create numbered folders, browse the archive index, and check your folder structure. Compatible with Johnny.Decimal.</source>
        <translation>Crea cartelle numerate, sfoglia l&apos;indice dell&apos;archivio e controlla la struttura delle cartelle. Compatibile con Johnny.Decimal.</translation>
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
        <translation>Impossibile convalidare la struttura delle cartelle di destinazione:
%1

%2</translation>
    </message>
    <message>
        <source>The destination contains folders deeper than %1 levels:
%2

Select a more specific destination folder or reorganize this branch.</source>
        <translation>La destinazione contiene cartelle con più di %1 livelli di profondità:
%2

Seleziona una cartella di destinazione più specifica o riorganizza questo ramo.</translation>
    </message>
</context>
<context>
    <name>FolderViewModel</name>
    <message>
        <source>plain text document</source>
        <translation>Documento in testo semplice</translation>
    </message>
    <message>
        <source>PDF document</source>
        <translation>Documento PDF</translation>
    </message>
    <message>
        <source>PNG image</source>
        <translation>Immagine PNG</translation>
    </message>
    <message>
        <source>JPEG image</source>
        <translation>Immagine JPEG</translation>
    </message>
    <message>
        <source>GIF image</source>
        <translation>Immagine GIF</translation>
    </message>
    <message>
        <source>WebP image</source>
        <translation>Immagine WebP</translation>
    </message>
    <message>
        <source>SVG image</source>
        <translation>Immagine SVG</translation>
    </message>
    <message>
        <source>TIFF image</source>
        <translation>Immagine TIFF</translation>
    </message>
    <message>
        <source>HEIF image</source>
        <translation>Immagine HEIF</translation>
    </message>
    <message>
        <source>Zip archive</source>
        <translation>Archivio zip</translation>
    </message>
    <message>
        <source>Tar archive</source>
        <translation>Archivio tar</translation>
    </message>
    <message>
        <source>Gzip archive</source>
        <translation>Archivio gzip</translation>
    </message>
    <message>
        <source>7-zip archive</source>
        <translation>Archivio 7-zip</translation>
    </message>
    <message>
        <source>Word 2007 document</source>
        <translation>Documento Word 2007</translation>
    </message>
    <message>
        <source>Excel 2007 spreadsheet</source>
        <translation>Foglio di calcolo Excel 2007</translation>
    </message>
    <message>
        <source>PowerPoint 2007 presentation</source>
        <translation>Presentazione standard PowerPoint 2007</translation>
    </message>
    <message>
        <source>Word document</source>
        <translation>Documento Word</translation>
    </message>
    <message>
        <source>Excel spreadsheet</source>
        <translation>Foglio di calcolo Excel</translation>
    </message>
    <message>
        <source>ODT document</source>
        <translation>Documento ODT</translation>
    </message>
    <message>
        <source>ODS spreadsheet</source>
        <translation>Foglio di calcolo ODS</translation>
    </message>
    <message>
        <source>HTML document</source>
        <translation>Documento HTML</translation>
    </message>
    <message>
        <source>CSV document</source>
        <translation>Documento CSV</translation>
    </message>
    <message>
        <source>JSON document</source>
        <translation>Documento JSON</translation>
    </message>
    <message>
        <source>Markdown document</source>
        <translation>Documento Markdown</translation>
    </message>
    <message>
        <source>XML document</source>
        <translation>Documento XML</translation>
    </message>
    <message>
        <source>Python 3 script</source>
        <translation>Script Python 3</translation>
    </message>
    <message>
        <source>shell script</source>
        <translation>Script shell</translation>
    </message>
    <message>
        <source>MP3 audio</source>
        <translation>Audio MP3</translation>
    </message>
    <message>
        <source>FLAC audio</source>
        <translation>Audio FLAC</translation>
    </message>
    <message>
        <source>WAV audio</source>
        <translation>Audio WAV</translation>
    </message>
    <message>
        <source>MPEG-4 video</source>
        <translation>Video MPEG-4</translation>
    </message>
    <message>
        <source>Matroska video</source>
        <translation>Video Matroska</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <source>empty document</source>
        <translation>Documento vuoto</translation>
    </message>
</context>
<context>
    <name>JohnnyDecimalIndexWidget</name>
    <message>
        <source>Export Markdown index</source>
        <translation>Esporta indice Markdown</translation>
    </message>
    <message>
        <source>Markdown files (*.md)</source>
        <translation>File Markdown (*.md)</translation>
    </message>
    <message>
        <source>Search ID or name</source>
        <translation>Cerca ID o nome</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Apri cartella</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Unrecognized folder</source>
        <translation>Cartella non riconosciuta</translation>
    </message>
    <message>
        <source>Areas: %1 | Categories: %2 | Items: %3</source>
        <translation>Aree: %1 | Categorie: %2 | Elementi: %3</translation>
    </message>
    <message>
        <source>Scan limit reached; the index may be incomplete.</source>
        <translation>Limite di scansione raggiunto; l&apos;indice potrebbe essere incompleto.</translation>
    </message>
    <message>
        <source>No matching folders.</source>
        <translation>Nessuna cartella corrispondente.</translation>
    </message>
    <message>
        <source>Choose an existing archive folder.</source>
        <translation>Scegli una cartella di archivio esistente.</translation>
    </message>
    <message>
        <source>Folder is unavailable or outside the archive. Refresh the index.</source>
        <translation>La cartella non è disponibile o è fuori dall&apos;archivio. Aggiorna l&apos;indice.</translation>
    </message>
    <message>
        <source>Could not open the selected folder.</source>
        <translation>Impossibile aprire la cartella selezionata.</translation>
    </message>
    <message>
        <source>Index exported.</source>
        <translation>Indice esportato.</translation>
    </message>
    <message>
        <source>Could not save the index: %1</source>
        <translation>Impossibile salvare l&apos;indice: %1</translation>
    </message>
    <message>
        <source>Missing item ID</source>
        <translation>ID elemento mancante</translation>
    </message>
    <message>
        <source>Malformed item ID</source>
        <translation>ID elemento malformato</translation>
    </message>
    <message>
        <source>Item in wrong category</source>
        <translation>Elemento nella categoria sbagliata</translation>
    </message>
    <message>
        <source>Duplicate item ID</source>
        <translation>ID elemento duplicato</translation>
    </message>
</context>
<context>
    <name>JohnnyDecimalValidator</name>
    <message>
        <source>Item folders checked: %1</source>
        <translation>Cartelle degli elementi controllate: %1</translation>
    </message>
    <message>
        <source>Use a folder name such as 21.03 Project name.</source>
        <translation>Usa un nome di cartella come 21.03 Nome progetto.</translation>
    </message>
    <message>
        <source>Missing item ID</source>
        <translation>ID elemento mancante</translation>
    </message>
    <message>
        <source>This direct child of a category has no item ID.</source>
        <translation>Questa sottocartella diretta di una categoria non ha un ID elemento.</translation>
    </message>
    <message>
        <source>Malformed item ID</source>
        <translation>ID elemento malformato</translation>
    </message>
    <message>
        <source>Expected two digits, a dot, two digits, a space, and a title.</source>
        <translation>Attesi due cifre, un punto, due cifre, uno spazio e un titolo.</translation>
    </message>
    <message>
        <source>Item in wrong category</source>
        <translation>Elemento nella categoria sbagliata</translation>
    </message>
    <message>
        <source>The item ID prefix differs from its parent category.</source>
        <translation>Il prefisso dell&apos;ID elemento è diverso dalla categoria superiore.</translation>
    </message>
    <message>
        <source>Move the item to its matching category or correct its ID.</source>
        <translation>Sposta l&apos;elemento nella categoria corrispondente o correggi il suo ID.</translation>
    </message>
    <message>
        <source>Duplicate item ID</source>
        <translation>ID elemento duplicato</translation>
    </message>
    <message>
        <source>This item ID appears in more than one folder in this archive.</source>
        <translation>Questo ID elemento compare in più di una cartella di questo archivio.</translation>
    </message>
    <message>
        <source>Assign a unique ID to each item folder.</source>
        <translation>Assegna un ID univoco a ogni cartella di elemento.</translation>
    </message>
</context>
<context>
    <name>LLMSelectionDialog</name>
    <message>
        <source>Recommended</source>
        <translation>Consigliato</translation>
    </message>
    <message>
        <source>Download required.</source>
        <translation>Download necessario.</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>Download in corso…</translation>
    </message>
    <message>
        <source>Download cancelled.</source>
        <translation>Download annullato.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>See details</source>
        <translation>Mostra dettagli</translation>
    </message>
    <message>
        <source>Hide details</source>
        <translation>Nascondi dettagli</translation>
    </message>
    <message>
        <source>Unsupported LLM selection.</source>
        <translation>Selezione di LLM non supportata.</translation>
    </message>
    <message>
        <source>Missing download URL environment variable (%1).</source>
        <translation>Variabile d&apos;ambiente dell&apos;URL di download mancante (%1).</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modello</translation>
    </message>
    <message>
        <source>File type</source>
        <translation>Tipo di file</translation>
    </message>
    <message>
        <source>GGUF text model</source>
        <translation>Modello di testo GGUF</translation>
    </message>
    <message>
        <source>Runtime</source>
        <translation>Esecuzione</translation>
    </message>
    <message>
        <source>Model ID</source>
        <translation>ID del modello</translation>
    </message>
    <message>
        <source>Remote URL: unknown</source>
        <translation>URL remoto: sconosciuto</translation>
    </message>
    <message>
        <source>Local path: unavailable</source>
        <translation>Percorso locale: non disponibile</translation>
    </message>
    <message>
        <source>File size: unknown</source>
        <translation>Dimensione del file: sconosciuta</translation>
    </message>
    <message>
        <source>Remote URL</source>
        <translation>URL remoto</translation>
    </message>
    <message>
        <source>Local path</source>
        <translation>Percorso locale</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Dimensione del file</translation>
    </message>
    <message>
        <source>Resume download</source>
        <translation>Riprendi download</translation>
    </message>
    <message>
        <source>Partial download detected. You can resume.</source>
        <translation>Rilevato un download parziale. Puoi riprenderlo.</translation>
    </message>
    <message>
        <source>Downloaded file is invalid or incomplete. Delete it and download again.</source>
        <translation>Il file scaricato non è valido o è incompleto. Eliminalo e scaricalo di nuovo.</translation>
    </message>
    <message>
        <source>Model ready.</source>
        <translation>Modello pronto.</translation>
    </message>
    <message>
        <source>Download complete.</source>
        <translation>Download completato.</translation>
    </message>
    <message>
        <source>Download error: %1</source>
        <translation>Errore di download: %1</translation>
    </message>
    <message>
        <source>Delete downloaded model?</source>
        <translation>Eliminare il modello scaricato?</translation>
    </message>
    <message>
        <source>Delete the downloaded model %1?</source>
        <translation>Eliminare il modello scaricato %1?</translation>
    </message>
    <message>
        <source>Failed to delete downloaded model.</source>
        <translation>Impossibile eliminare il modello scaricato.</translation>
    </message>
    <message>
        <source>Deleted downloaded model.</source>
        <translation>Modello scaricato eliminato.</translation>
    </message>
    <message>
        <source>No downloaded model found to delete.</source>
        <translation>Nessun modello scaricato da eliminare.</translation>
    </message>
    <message>
        <source>GGUF vision projector</source>
        <translation>Proiettore visivo GGUF</translation>
    </message>
    <message>
        <source>Missing download URL environment variable.</source>
        <translation>Variabile d&apos;ambiente dell&apos;URL di download mancante.</translation>
    </message>
    <message>
        <source>This file is also the chosen text model; it will no longer be available.</source>
        <translation>Questo file è anche il modello di testo scelto; non sarà più disponibile.</translation>
    </message>
    <message>
        <source>API connections</source>
        <translation>Connessioni API</translation>
    </message>
    <message>
        <source>Add…</source>
        <translation>Aggiungi…</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Sfoglia…</translation>
    </message>
    <message>
        <source>ChatGPT (OpenAI API key)</source>
        <translation>ChatGPT (chiave API OpenAI)</translation>
    </message>
    <message>
        <source>ChatGPT will use your API key and model.</source>
        <translation>ChatGPT userà la tua chiave API e il tuo modello.</translation>
    </message>
    <message>
        <source>Choose LLM Mode</source>
        <translation>Scegli la modalità LLM</translation>
    </message>
    <message>
        <source>Choose a downloaded visual model or a vision-capable API connection. Enable vision support when adding or editing a custom API connection.</source>
        <translation>Scegli un modello visivo scaricato o una connessione API con capacità visive. Attiva il supporto visivo quando aggiungi o modifichi una connessione API personalizzata.</translation>
    </message>
    <message>
        <source>Choose or add a custom API endpoint.</source>
        <translation>Scegli o aggiungi un endpoint API personalizzato.</translation>
    </message>
    <message>
        <source>Choose or add a custom model.</source>
        <translation>Scegli o aggiungi un modello personalizzato.</translation>
    </message>
    <message>
        <source>Choose where downloaded local LLM files are stored. Leave empty to use the platform default.</source>
        <translation>Scegli dove vengono salvati i file degli LLM locali scaricati. Lascia vuoto per usare la posizione predefinita della piattaforma.</translation>
    </message>
    <message>
        <source>Connection: %1</source>
        <translation>Connessione: %1</translation>
    </message>
    <message>
        <source>Custom API selected.</source>
        <translation>API personalizzata selezionata.</translation>
    </message>
    <message>
        <source>Custom OpenAI-compatible API (advanced)</source>
        <translation>API personalizzata compatibile con OpenAI (avanzato)</translation>
    </message>
    <message>
        <source>Custom local LLM (gguf)</source>
        <translation>LLM locale personalizzato (gguf)</translation>
    </message>
    <message>
        <source>Custom model selected.</source>
        <translation>Modello personalizzato selezionato.</translation>
    </message>
    <message>
        <source>Custom: %1</source>
        <translation>Personalizzato: %1</translation>
    </message>
    <message>
        <source>Default: %1</source>
        <translation>Predefinito: %1</translation>
    </message>
    <message>
        <source>Delete custom API</source>
        <translation>Elimina API personalizzata</translation>
    </message>
    <message>
        <source>Delete custom model</source>
        <translation>Elimina modello personalizzato</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Modifica…</translation>
    </message>
    <message>
        <source>Enter your Gemini API key and model to continue.</source>
        <translation>Inserisci la chiave API di Gemini e il modello per continuare.</translation>
    </message>
    <message>
        <source>Enter your OpenAI API key and model to continue.</source>
        <translation>Inserisci la chiave API di OpenAI e il modello per continuare.</translation>
    </message>
    <message>
        <source>Gemini (Google AI Studio API key)</source>
        <translation>Gemini (chiave API di Google AI Studio)</translation>
    </message>
    <message>
        <source>Gemini API key</source>
        <translation>Chiave API di Gemini</translation>
    </message>
    <message>
        <source>Gemini will use your API key and model.</source>
        <translation>Gemini userà la tua chiave API e il tuo modello.</translation>
    </message>
    <message>
        <source>Get a Gemini API key</source>
        <translation>Ottieni una chiave API di Gemini</translation>
    </message>
    <message>
        <source>Get an OpenAI API key</source>
        <translation>Ottieni una chiave API di OpenAI</translation>
    </message>
    <message>
        <source>Image analysis models</source>
        <translation>Modelli di analisi delle immagini</translation>
    </message>
    <message>
        <source>Legacy model kept for existing downloads.</source>
        <translation>Modello precedente mantenuto per i download esistenti.</translation>
    </message>
    <message>
        <source>Local LLMs</source>
        <translation>LLM locali</translation>
    </message>
    <message>
        <source>Local backends are not installed.</source>
        <translation>I motori locali non sono installati.</translation>
    </message>
    <message>
        <source>Model storage</source>
        <translation>Archiviazione dei modelli</translation>
    </message>
    <message>
        <source>OpenAI API key</source>
        <translation>Chiave API di OpenAI</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Fornitore</translation>
    </message>
    <message>
        <source>Remove &apos;%1&apos; from your custom API list? This does not affect the server.</source>
        <translation>Rimuovere «%1» dall&apos;elenco delle API personalizzate? Il server non viene modificato.</translation>
    </message>
    <message>
        <source>Remove &apos;%1&apos; from your custom LLMs? This does not delete the file on disk.</source>
        <translation>Rimuovere «%1» dagli LLM personalizzati? Il file sul disco non viene eliminato.</translation>
    </message>
    <message>
        <source>Select LLM Mode</source>
        <translation>Seleziona la modalità LLM</translation>
    </message>
    <message>
        <source>Select model storage folder</source>
        <translation>Seleziona la cartella di archiviazione dei modelli</translation>
    </message>
    <message>
        <source>Set up local backends...</source>
        <translation>Configura motori locali...</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>Use Google&apos;s Gemini models with your AI Studio API key (internet required).</source>
        <translation>Usa i modelli Gemini di Google con la tua chiave API di AI Studio (richiede Internet).</translation>
    </message>
    <message>
        <source>Use OpenAI-compatible endpoints such as LM Studio or Ollama (local or remote).</source>
        <translation>Usa endpoint compatibili con OpenAI come LM Studio o Ollama (locali o remoti).</translation>
    </message>
    <message>
        <source>Use a local GGUF model from your computer.</source>
        <translation>Usa un modello GGUF locale dal tuo computer.</translation>
    </message>
    <message>
        <source>Use default</source>
        <translation>Usa predefinito</translation>
    </message>
    <message>
        <source>Use your own OpenAI API key to access ChatGPT models (internet required).</source>
        <translation>Usa la tua chiave API di OpenAI per accedere ai modelli ChatGPT (richiede Internet).</translation>
    </message>
    <message>
        <source>Visual model</source>
        <translation>Modello visivo</translation>
    </message>
    <message>
        <source>Your key is stored locally in the config file for this device.</source>
        <translation>La tua chiave è salvata localmente nel file di configurazione di questo dispositivo.</translation>
    </message>
    <message>
        <source>e.g. gemini-2.5-flash-lite, gemini-2.5-flash, gemini-2.5-pro</source>
        <translation>es. gemini-2.5-flash-lite, gemini-2.5-flash, gemini-2.5-pro</translation>
    </message>
    <message>
        <source>e.g. gpt-4o-mini, gpt-4.1, o3-mini</source>
        <translation>es. gpt-4o-mini, gpt-4.1, o3-mini</translation>
    </message>
    <message>
        <source>Waiting for the server: nothing received for %1 s.</source>
        <translation>In attesa del server: nulla ricevuto da %1 s.</translation>
    </message>
    <message>
        <source>Alternative 7B local model with strong instruction following. Best with GPU acceleration.</source>
        <translation>Modello locale 7B alternativo che segue bene le istruzioni. Ideale con l&apos;accelerazione GPU.</translation>
    </message>
    <message>
        <source>Balanced local model for categorization with lower hardware requirements than 7B models.
Supports many languages for categorization.</source>
        <translation>Modello locale equilibrato per la categorizzazione, con requisiti hardware inferiori ai modelli 7B.
Supporta molte lingue per la categorizzazione.</translation>
    </message>
    <message>
        <source>High precision local model for categorization. Best suited for sorting into existing folder structures.
Supports many languages for categorization.</source>
        <translation>Modello locale ad alta precisione per la categorizzazione. Particolarmente adatto all&apos;ordinamento in strutture di cartelle esistenti.
Supporta molte lingue per la categorizzazione.</translation>
    </message>
    <message>
        <source>Larger local model. Slower on CPU, but performs much better with GPU acceleration.</source>
        <translation>Modello locale più grande. Più lento sulla CPU, ma molto migliore con l&apos;accelerazione GPU.</translation>
    </message>
    <message>
        <source>Supports: %1.</source>
        <translation>Supporta: %1.</translation>
    </message>
    <message>
        <source>Download error: the download server %1 did not answer in time. Check the network connection and try again.</source>
        <translation>Errore di download: il server di download %1 non ha risposto in tempo. Controlla la connessione di rete e riprova.</translation>
    </message>
    <message>
        <source>Download error: the download server %1 answered with an error (HTTP %2). Try again later.</source>
        <translation>Errore di download: il server di download %1 ha risposto con un errore (HTTP %2). Riprova più tardi.</translation>
    </message>
    <message>
        <source>Download error: no space is left in %1. Free some space there and try again.</source>
        <translation>Errore di download: non c&apos;è più spazio in %1. Libera un po&apos; di spazio lì e riprova.</translation>
    </message>
    <message>
        <source>Download error: the download server %1 announced %2 for this file but sent %3, so its size is wrong. Try again later or use another download source.</source>
        <translation>Errore di download: il server di download %1 ha annunciato %2 per questo file ma ne ha inviati %3, quindi la sua dimensione è errata. Riprova più tardi o usa un&apos;altra fonte di download.</translation>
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
        <translation>Seleziona cartella</translation>
    </message>
    <message>
        <source>Select Destination Directory</source>
        <translation>Seleziona cartella di destinazione</translation>
    </message>
    <message>
        <source>Cancelling analysis…</source>
        <translation>Annullamento dell&apos;analisi…</translation>
    </message>
    <message>
        <source>Analyzing…</source>
        <translation>Analisi in corso…</translation>
    </message>
    <message>
        <source>Stop analyzing</source>
        <translation>Interrompi analisi</translation>
    </message>
    <message>
        <source>Analyze folder</source>
        <translation>Analizza cartella</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Loaded folder %1</source>
        <translation>Cartella %1 caricata</translation>
    </message>
    <message>
        <source>Download required</source>
        <translation>Download necessario</translation>
    </message>
    <message>
        <source>Image analysis requires visual LLM files. Download them now?</source>
        <translation>L&apos;analisi delle immagini richiede i file dell&apos;LLM visivo. Scaricarli ora?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Switch local AI to CPU?</source>
        <translation>Passare l&apos;IA locale alla CPU?</translation>
    </message>
    <message>
        <source>The local model encountered a GPU error or ran out of memory.</source>
        <translation>Il modello locale ha riscontrato un errore della GPU o ha esaurito la memoria.</translation>
    </message>
    <message>
        <source>Retry on CPU instead? Cancel will stop this analysis.</source>
        <translation>Riprovare sulla CPU? Annulla interromperà questa analisi.</translation>
    </message>
    <message>
        <source>[WARN] GPU fallback to CPU declined. Cancelling analysis.</source>
        <translation>[WARN] Passaggio dalla GPU alla CPU rifiutato. Annullamento dell&apos;analisi.</translation>
    </message>
    <message>
        <source>Switch image analysis to CPU?</source>
        <translation>Passare l&apos;analisi delle immagini alla CPU?</translation>
    </message>
    <message>
        <source>Image analysis failed to start with the GPU backend.</source>
        <translation>Impossibile avviare l&apos;analisi delle immagini con il motore GPU.</translation>
    </message>
    <message>
        <source>Continue without visual analysis?</source>
        <translation>Continuare senza analisi visiva?</translation>
    </message>
    <message>
        <source>Image analysis is unavailable.</source>
        <translation>L&apos;analisi delle immagini non è disponibile.</translation>
    </message>
    <message>
        <source>Continue this analysis using filenames only? Cancel will stop this analysis.</source>
        <translation>Continuare questa analisi usando solo i nomi dei file? Annulla interromperà questa analisi.</translation>
    </message>
    <message>
        <source>[WARN] Continue without visual analysis declined. Cancelling analysis.</source>
        <translation>[WARN] Proseguimento senza analisi visiva rifiutato. Annullamento dell&apos;analisi.</translation>
    </message>
    <message>
        <source>[WARN] Available GPU memory is too low for GPU acceleration. Continuing on CPU (slower).</source>
        <translation>[WARN] La memoria GPU disponibile è insufficiente per l&apos;accelerazione GPU. Si prosegue sulla CPU (più lento).</translation>
    </message>
    <message>
        <source>[WARN] GPU acceleration failed to initialize. Continuing on CPU (slower).</source>
        <translation>[WARN] Impossibile inizializzare l&apos;accelerazione GPU. Si prosegue sulla CPU (più lento).</translation>
    </message>
    <message>
        <source>Analysis cancelled</source>
        <translation>Analisi annullata</translation>
    </message>
    <message>
        <source>Destination selected: %1</source>
        <translation>Destinazione selezionata: %1</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>Failed to reset cached categorization for this folder.</source>
        <translation>Impossibile reimpostare la categorizzazione in cache di questa cartella.</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Folder structure created: %1 new, %2 already existed.</source>
        <translation>Struttura di cartelle creata: %1 nuove, %2 già esistenti.</translation>
    </message>
    <message>
        <source>Keep existing</source>
        <translation>Mantieni l&apos;esistente</translation>
    </message>
    <message>
        <source>More consistent</source>
        <translation>Più coerente</translation>
    </message>
    <message>
        <source>More refined</source>
        <translation>Più dettagliato</translation>
    </message>
    <message>
        <source>Recategorize folder?</source>
        <translation>Ricategorizzare la cartella?</translation>
    </message>
    <message>
        <source>Recategorize</source>
        <translation>Ricategorizza</translation>
    </message>
    <message>
        <source>This folder was categorized using the %1 mode. Do you want to recategorize it now using the %2 mode?</source>
        <translation>Questa cartella è stata categorizzata con la modalità %1. Vuoi ricategorizzarla ora con la modalità %2?</translation>
    </message>
    <message>
        <source>[ARCHIVE] Already categorized highlights:</source>
        <translation>[ARCHIVE] Elementi in evidenza già categorizzati:</translation>
    </message>
    <message>
        <source>[DONE] No files to categorize.</source>
        <translation>[DONE] Nessun file da categorizzare.</translation>
    </message>
    <message>
        <source>[QUEUE] Items waiting for categorization:</source>
        <translation>[QUEUE] Elementi in attesa di categorizzazione:</translation>
    </message>
    <message>
        <source>[WARN] %1 will be re-categorized: %2</source>
        <translation>[WARN] %1 verrà ricategorizzato: %2</translation>
    </message>
    <message>
        <source>Test mode</source>
        <translation>Modalità test</translation>
    </message>
    <message>
        <source>An analysis is already running. Stop it before starting a test preset.</source>
        <translation>È già in corso un&apos;analisi. Interrompila prima di avviare una preimpostazione di test.</translation>
    </message>
    <message>
        <source>Run large whitelist LLM test?</source>
        <translation>Eseguire il test LLM con una lista bianca grande?</translation>
    </message>
    <message>
        <source>This will configure a temporary large whitelist, create sample files, and run the normal analysis flow with the currently selected real LLM.</source>
        <translation>Verrà configurata una lista bianca grande temporanea, verranno creati file di esempio e verrà eseguita la normale analisi con il vero LLM attualmente selezionato.</translation>
    </message>
    <message>
        <source>Previous cached results for this sample folder will be cleared so the LLM is called again.

The sample folder is:
%1

Expected broad categories:
%2</source>
        <translation>I risultati in cache di questa cartella di esempi verranno cancellati, così il LLM verrà interrogato di nuovo.

La cartella di esempi è:
%1

Categorie generali attese:
%2</translation>
    </message>
    <message>
        <source>Run test</source>
        <translation>Esegui test</translation>
    </message>
    <message>
        <source>Could not clear previous cached results for the large whitelist test preset.</source>
        <translation>Impossibile cancellare i risultati in cache della preimpostazione di test con lista bianca grande.</translation>
    </message>
    <message>
        <source>Running large whitelist LLM test…</source>
        <translation>Test LLM con lista bianca grande in corso…</translation>
    </message>
    <message>
        <source>Current whitelists will be re-imported afterwards so selected whitelists still work.</source>
        <translation>Le liste bianche attuali verranno poi reimportate, così le liste bianche selezionate continueranno a funzionare.</translation>
    </message>
    <message>
        <source>Failed to clear the categorization cache.</source>
        <translation>Impossibile svuotare la cache di categorizzazione.</translation>
    </message>
    <message>
        <source>Failed to reset learned behavior: %1</source>
        <translation>Impossibile reimpostare il comportamento appreso: %1</translation>
    </message>
    <message>
        <source>Learned behavior reset. Current whitelists remain configured.</source>
        <translation>Comportamento appreso reimpostato. Le liste bianche attuali restano configurate.</translation>
    </message>
    <message>
        <source>Reset learned behavior?</source>
        <translation>Reimpostare il comportamento appreso?</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reimposta</translation>
    </message>
    <message>
        <source>This removes category examples learned from your approved reviews. It does not clear ordinary caches or touch your files.</source>
        <translation>Questa operazione rimuove gli esempi di categorie appresi dalle tue revisioni approvate. Non svuota le cache ordinarie e non modifica i tuoi file.</translation>
    </message>
    <message>
        <source>This will attempt to move files back to their original locations based on the last run.

Plan file: %1</source>
        <translation>Verrà tentato di riportare i file nelle posizioni originali in base all&apos;ultima esecuzione.

File del piano: %1</translation>
    </message>
    <message>
        <source>Undo complete</source>
        <translation>Annullamento completato</translation>
    </message>
    <message>
        <source>Undo last run</source>
        <translation>Annulla l&apos;ultima esecuzione</translation>
    </message>
    <message>
        <source>Checking destination folder depth...</source>
        <translation>Verifica della profondità della cartella di destinazione...</translation>
    </message>
    <message>
        <source>Install or Repair Windows Explorer Extension...</source>
        <translation>Installa o ripara l&apos;estensione di Esplora risorse di Windows...</translation>
    </message>
    <message>
        <source>Install Windows Explorer Extension...</source>
        <translation>Installa l&apos;estensione di Esplora risorse di Windows...</translation>
    </message>
    <message>
        <source>Windows Explorer Extension</source>
        <translation>Estensione di Esplora risorse di Windows</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Impostazioni...</translation>
    </message>
    <message>
        <source>Activity Window</source>
        <translation>Finestra delle attività</translation>
    </message>
    <message>
        <source>E&amp;xtensions</source>
        <translation>&amp;Estensioni</translation>
    </message>
    <message>
        <source>Could not open the Windows Explorer Extension download page.</source>
        <translation>Impossibile aprire la pagina di download dell&apos;estensione di Esplora risorse di Windows.</translation>
    </message>
    <message>
        <source>Could not open the Windows Explorer Extension settings.</source>
        <translation>Impossibile aprire le impostazioni dell&apos;estensione di Esplora risorse di Windows.</translation>
    </message>
    <message>
        <source>Could not open the Windows Explorer Extension activity window.</source>
        <translation>Impossibile aprire la finestra delle attività dell&apos;estensione di Esplora risorse di Windows.</translation>
    </message>
    <message>
        <source>File Explorer</source>
        <translation>Esplora file</translation>
    </message>
    <message>
        <source>Folder selected: %1</source>
        <translation>Cartella selezionata: %1</translation>
    </message>
    <message>
        <source>Install Compatibility Support</source>
        <translation>Installa il supporto di compatibilità</translation>
    </message>
    <message>
        <source>Detected a %1 folder.</source>
        <translation>Rilevata una cartella %1.</translation>
    </message>
    <message>
        <source>Install the &quot;%1&quot; plugin mode now to enable provider-specific compatibility mode for this folder.</source>
        <translation>Installa ora la modalità plugin «%1» per attivare la modalità di compatibilità specifica del provider per questa cartella.</translation>
    </message>
    <message>
        <source>Detection source: %1</source>
        <translation>Origine del rilevamento: %1</translation>
    </message>
    <message>
        <source>Install the %1 plugin mode</source>
        <translation>Installa la modalità plugin %1</translation>
    </message>
    <message>
        <source>Compatibility Support Installed</source>
        <translation>Supporto di compatibilità installato</translation>
    </message>
    <message>
        <source>Installed &quot;%1&quot;. The app will now switch to compatibility mode for detected cloud folders.</source>
        <translation>«%1» installato. L&apos;app passerà ora alla modalità di compatibilità per le cartelle cloud rilevate.</translation>
    </message>
    <message>
        <source>Install failed</source>
        <translation>Installazione non riuscita</translation>
    </message>
    <message>
        <source>Failed to install compatibility support.</source>
        <translation>Impossibile installare il supporto di compatibilità.</translation>
    </message>
    <message>
        <source>Native Plugin Support Unavailable</source>
        <translation>Supporto nativo tramite plugin non disponibile</translation>
    </message>
    <message>
        <source>A %1 folder has been detected, but the &quot;%2&quot; plugin mode is not available on this build. The app will continue in local filesystem mode.</source>
        <translation>È stata rilevata una cartella %1, ma la modalità plugin «%2» non è disponibile in questa build. L&apos;app continuerà in modalità file system locale.</translation>
    </message>
    <message>
        <source>A %1 folder has been detected. Sorting on it is not currently supported in native mode via a plugin. The app will continue in local filesystem mode.</source>
        <translation>È stata rilevata una cartella %1. L&apos;ordinamento su di essa non è attualmente supportato in modalità nativa tramite plugin. L&apos;app continuerà in modalità file system locale.</translation>
    </message>
    <message>
        <source>Detected a supported cloud folder. The app switched to %1 compatibility mode.</source>
        <translation>Rilevata una cartella cloud supportata. L&apos;app è passata alla modalità di compatibilità %1.</translation>
    </message>
    <message>
        <source>Detected a supported cloud folder using %1. The app switched to %2 compatibility mode.</source>
        <translation>Rilevata una cartella cloud supportata tramite %1. L&apos;app è passata alla modalità di compatibilità %2.</translation>
    </message>
    <message>
        <source>Compatibility Mode Active</source>
        <translation>Modalità di compatibilità attiva</translation>
    </message>
    <message>
        <source>Loaded backend: Custom API</source>
        <translation>Motore caricato: API personalizzata</translation>
    </message>
    <message>
        <source>Loaded backend: Gemini API</source>
        <translation>Motore caricato: API Gemini</translation>
    </message>
    <message>
        <source>Loaded backend: OpenAI API</source>
        <translation>Motore caricato: API OpenAI</translation>
    </message>
    <message>
        <source>Loaded backend: Remote API</source>
        <translation>Motore caricato: API remota</translation>
    </message>
    <message>
        <source>Checking local backend...</source>
        <translation>Verifica del motore locale...</translation>
    </message>
    <message>
        <source>Loaded GPU backend: %1 with %2</source>
        <translation>Motore GPU caricato: %1 con %2</translation>
    </message>
    <message>
        <source>Plugin used: %1</source>
        <translation>Plugin usato: %1</translation>
    </message>
    <message>
        <source>Folder-structure guidance is active for the destination folder.</source>
        <translation>La guida alla struttura di cartelle è attiva per la cartella di destinazione.</translation>
    </message>
    <message>
        <source>destination folder</source>
        <translation>cartella di destinazione</translation>
    </message>
    <message>
        <source>%1: disabled</source>
        <translation>%1: disattivato</translation>
    </message>
    <message>
        <source>%1: available</source>
        <translation>%1: disponibile</translation>
    </message>
    <message>
        <source>This folder looks like a Johnny.Decimal archive.</source>
        <translation>Questa cartella sembra un archivio Johnny.Decimal.</translation>
    </message>
    <message>
        <source>The %1 looks like a Johnny.Decimal archive.</source>
        <translation>La %1 sembra un archivio Johnny.Decimal.</translation>
    </message>
    <message>
        <source>%1 is installed but disabled. Enable it to load its folder guidance.</source>
        <translation>%1 è installato ma disattivato. Attivalo per caricare la sua guida alle cartelle.</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Attiva</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignora</translation>
    </message>
    <message>
        <source>Do not suggest</source>
        <translation>Non suggerire più</translation>
    </message>
    <message>
        <source>%1 can add dedicated starter folders and routing guidance.</source>
        <translation>%1 può aggiungere cartelle iniziali dedicate e una guida allo smistamento.</translation>
    </message>
    <message>
        <source>Install %1</source>
        <translation>Installa %1</translation>
    </message>
    <message>
        <source>Read More</source>
        <translation>Scopri di più</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Più tardi</translation>
    </message>
    <message>
        <source>Not interested</source>
        <translation>Non mi interessa</translation>
    </message>
    <message>
        <source>Plugin installed</source>
        <translation>Plugin installato</translation>
    </message>
    <message>
        <source>%1 is installed. Run the analysis again to use the new folder guidance.</source>
        <translation>%1 è installato. Esegui di nuovo l&apos;analisi per usare la nuova guida alle cartelle.</translation>
    </message>
    <message>
        <source>Plugin package unavailable</source>
        <translation>Pacchetto del plugin non disponibile</translation>
    </message>
    <message>
        <source>The %1 plugin package is not available from the plugin catalog yet.</source>
        <translation>Il pacchetto del plugin %1 non è ancora disponibile nel catalogo dei plugin.</translation>
    </message>
    <message>
        <source>Open the plugin page instead?</source>
        <translation>Aprire invece la pagina del plugin?</translation>
    </message>
    <message>
        <source>Open Plugin Page</source>
        <translation>Apri la pagina del plugin</translation>
    </message>
    <message>
        <source>Plugin enabled</source>
        <translation>Plugin attivato</translation>
    </message>
    <message>
        <source>%1 is enabled. Run the analysis again to use the folder guidance.</source>
        <translation>%1 è attivato. Esegui di nuovo l&apos;analisi per usare la guida alle cartelle.</translation>
    </message>
    <message>
        <source>Enable failed</source>
        <translation>Attivazione non riuscita</translation>
    </message>
    <message>
        <source>Failed to enable %1.</source>
        <translation>Impossibile attivare %1.</translation>
    </message>
    <message>
        <source>Recommended model for existing folders</source>
        <translation>Modello consigliato per le cartelle esistenti</translation>
    </message>
    <message>
        <source>Not all LLMs handle existing folder structures equally well. We recommend Qwen3.5 4B for the best results when choosing destination folders.

Gemma 1.1 7B and LLMs accessed through an API are also suitable options.

You can continue with your current model or change it in Select LLM.</source>
        <translation>Non tutti gli LLM gestiscono altrettanto bene le strutture di cartelle esistenti. Per ottenere i migliori risultati nella scelta delle cartelle di destinazione consigliamo Qwen3.5 4B.

Anche Gemma 1.1 7B e gli LLM usati tramite un&apos;API sono opzioni adatte.

Puoi continuare con il modello attuale o cambiarlo in Seleziona LLM.</translation>
    </message>
    <message>
        <source>The analysis cannot start because its lock file could not be created.</source>
        <translation>L’analisi non può iniziare perché non è stato possibile creare il relativo file di blocco.</translation>
    </message>
    <message>
        <source>%1 more not restored: see the details.</source>
        <translation>Altri %1 non ripristinati: vedi i dettagli.</translation>
    </message>
    <message>
        <source>an undo</source>
        <translation>annullamento</translation>
    </message>
    <message>
        <source>an analysis</source>
        <translation>analisi</translation>
    </message>
    <message>
        <source>the compatibility check</source>
        <translation>test di compatibilità</translation>
    </message>
    <message>
        <source>a folder structure translation</source>
        <translation>traduzione della struttura di cartelle</translation>
    </message>
    <message>
        <source>a job without a window</source>
        <translation>attività senza finestra</translation>
    </message>
    <message>
        <source>held by %1, process %2</source>
        <translation>occupato da: %1, processo %2</translation>
    </message>
    <message>
        <source>held by %1</source>
        <translation>occupato da: %1</translation>
    </message>
    <message>
        <source>Categorization cache unavailable: %1</source>
        <translation>Cache di categorizzazione non disponibile: %1</translation>
    </message>
    <message>
        <source>Categorization cache unavailable</source>
        <translation>Cache di categorizzazione non disponibile</translation>
    </message>
    <message>
        <source>The categorization cache %1 cannot be used: %2

No analysis starts without it, so that no answer of the model is lost. Check the file and its folder (or move it away, and a new cache is made), then restart.</source>
        <translation>La cache di categorizzazione %1 non può essere usata: %2

Nessuna analisi viene avviata senza di essa, così nessuna risposta del modello va persa. Controlla il file e la sua cartella (oppure spostalo altrove e verrà creata una nuova cache), poi riavvia.</translation>
    </message>
    <message>
        <source>The whitelist file %1 could not be read. It is left as it was, with a copy at %2; the built-in whitelists are used until you save a change to them.</source>
        <translation>Impossibile leggere il file delle liste bianche %1. È stato lasciato com&apos;era, con una copia in %2; le liste bianche integrate vengono usate finché non salvi una modifica.</translation>
    </message>
    <message>
        <source>Loaded backend: CPU</source>
        <translation>Motore caricato: CPU</translation>
    </message>
    <message>
        <source>Loaded backend: CPU with %1</source>
        <translation>Motore caricato: CPU con %1</translation>
    </message>
    <message>
        <source>Folder contents</source>
        <translation>Contenuto della cartella</translation>
    </message>
    <message>
        <source>Analysis results</source>
        <translation>Risultati dell&apos;analisi</translation>
    </message>
    <message numerus="yes">
        <source>Restored %n file(s).</source>
        <translation>
            <numerusform>Ripristinato %n file.</numerusform>
            <numerusform>Ripristinati %n file.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Skipped %n.</source>
        <translation>
            <numerusform>%n saltato.</numerusform>
            <numerusform>%n saltati.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n listed file(s) had not been moved.</source>
        <translation>
            <numerusform>%n file elencato non era stato spostato.</numerusform>
            <numerusform>%n file elencati non erano stati spostati.</numerusform>
        </translation>
    </message>
    <message>
        <source>Browse for the folder to sort</source>
        <translation>Sfoglia: cartella da ordinare</translation>
    </message>
    <message>
        <source>Browse for the destination folder</source>
        <translation>Sfoglia: cartella di destinazione</translation>
    </message>
    <message>
        <source>Sorting mode</source>
        <translation>Modalità di ordinamento</translation>
    </message>
    <message>
        <source>the review was closed during its apply: %1 of %2 rows were not reached</source>
        <translation>la revisione è stata chiusa durante l&apos;applicazione: %1 di %2 righe non sono state raggiunte</translation>
    </message>
    <message>
        <source>Applying changes…</source>
        <translation>Applicazione delle modifiche…</translation>
    </message>
    <message>
        <source>Undoing…</source>
        <translation>Annullamento…</translation>
    </message>
    <message>
        <source>Moving the files back</source>
        <translation>Ripristino dei file al loro posto</translation>
    </message>
    <message>
        <source>Updating the history and the cache</source>
        <translation>Aggiornamento della cronologia e della cache</translation>
    </message>
    <message>
        <source>There was nothing left to undo: the files of the last run are already back in their places.</source>
        <translation>Non c’era più nulla da annullare: i file dell’ultima esecuzione sono già tornati al loro posto.</translation>
    </message>
</context>
<context>
    <name>MessageBoxIconAccessible</name>
    <message>
        <source>Information</source>
        <translation>Informazione</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Domanda</translation>
    </message>
</context>
<context>
    <name>PluginsDialog</name>
    <message>
        <source>Manage plugins</source>
        <translation>Gestisci plugin</translation>
    </message>
    <message>
        <source>Folder structure plugins</source>
        <translation>Plugin di struttura delle cartelle</translation>
    </message>
    <message>
        <source>Storage plugins</source>
        <translation>Plugin di archiviazione</translation>
    </message>
    <message>
        <source>Uninstall plugin</source>
        <translation>Disinstalla plugin</translation>
    </message>
    <message>
        <source>Uninstall the plugin %1?</source>
        <translation>Disinstallare il plugin %1?</translation>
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
        <translation>%1 in totale</translation>
    </message>
    <message>
        <source> (tokenize %1, eval %2, gen %3)</source>
        <translation> (tokenizzazione %1, valutazione %2, generazione %3)</translation>
    </message>
    <message>
        <source>, image batches %1/%2</source>
        <translation>, lotti di immagini %1/%2</translation>
    </message>
    <message>
        <source>Local LLM (%1)</source>
        <translation>LLM locale (%1)</translation>
    </message>
    <message>
        <source>Local LLM</source>
        <translation>LLM locale</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Custom: %1</source>
        <translation>Personalizzato: %1</translation>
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
        <translation>GPU tramite CUDA non disponibile</translation>
    </message>
    <message>
        <source>Vulkan unavailable</source>
        <translation>Vulkan non disponibile</translation>
    </message>
    <message>
        <source>GPU via Vulkan unavailable</source>
        <translation>GPU tramite Vulkan non disponibile</translation>
    </message>
    <message>
        <source>GPU via Metal unavailable</source>
        <translation>GPU tramite Metal non disponibile</translation>
    </message>
    <message>
        <source>GPU init failed</source>
        <translation>Inizializzazione della GPU non riuscita</translation>
    </message>
    <message>
        <source>GPU (target: %1)</source>
        <translation>GPU (obiettivo: %1)</translation>
    </message>
    <message>
        <source>CPU (%1)</source>
        <translation>CPU (%1)</translation>
    </message>
    <message>
        <source>CPU threads detected: %1</source>
        <translation>Thread CPU rilevati: %1</translation>
    </message>
    <message>
        <source>GPU backend override: %1</source>
        <translation>Motore GPU forzato: %1</translation>
    </message>
    <message>
        <source>GPU memory allocation (Metal): %1 free / %2 total</source>
        <translation>Allocazione di memoria GPU (Metal): %1 libera / %2 in totale</translation>
    </message>
    <message>
        <source>GPU memory allocation (Metal): unavailable</source>
        <translation>Allocazione di memoria GPU (Metal): non disponibile</translation>
    </message>
    <message>
        <source>optimal</source>
        <translation>ottimale</translation>
    </message>
    <message>
        <source>acceptable</source>
        <translation>accettabile</translation>
    </message>
    <message>
        <source>a bit long</source>
        <translation>un po&apos; lungo</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Risultato</translation>
    </message>
    <message>
        <source>Categorization speed: unavailable</source>
        <translation>Velocità di categorizzazione: non disponibile</translation>
    </message>
    <message>
        <source>Document analysis speed: unavailable</source>
        <translation>Velocità di analisi dei documenti: non disponibile</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>non riuscito</translation>
    </message>
    <message>
        <source>Categorization speed: %1</source>
        <translation>Velocità di categorizzazione: %1</translation>
    </message>
    <message>
        <source>Document analysis speed: %1</source>
        <translation>Velocità di analisi dei documenti: %1</translation>
    </message>
    <message>
        <source>Image analysis speed: unavailable</source>
        <translation>Velocità di analisi delle immagini: non disponibile</translation>
    </message>
    <message>
        <source>Image analysis speed: %1</source>
        <translation>Velocità di analisi delle immagini: %1</translation>
    </message>
    <message>
        <source>Recommended Local LLM choice: %1</source>
        <translation>LLM locale consigliato: %1</translation>
    </message>
    <message>
        <source>For existing folder structures, we recommend Qwen3.5 4B. Gemma 1.1 7B and API models are alternatives. These speed tests do not measure folder-routing accuracy.</source>
        <translation>Per le strutture di cartelle esistenti consigliamo Qwen3.5 4B. Gemma 1.1 7B e i modelli API sono alternative. Questi test di velocità non misurano la precisione dell&apos;assegnazione alle cartelle.</translation>
    </message>
    <message>
        <source>You can toggle LLMs in Settings -&gt; Select LLM</source>
        <translation>Puoi cambiare LLM in Impostazioni -&gt; Seleziona LLM</translation>
    </message>
    <message>
        <source>Local model: %1</source>
        <translation>Modello locale: %1</translation>
    </message>
    <message>
        <source>    Measuring categorization (warm-up + %1 run(s))...</source>
        <translation>    Misurazione della categorizzazione (riscaldamento + %1 esecuzione/i)...</translation>
    </message>
    <message>
        <source>    Measuring document analysis (warm-up + %1 run(s))...</source>
        <translation>    Misurazione dell&apos;analisi dei documenti (riscaldamento + %1 esecuzione/i)...</translation>
    </message>
    <message>
        <source>done</source>
        <translation>fatto</translation>
    </message>
    <message>
        <source>    Warm-up: %1</source>
        <translation>    Riscaldamento: %1</translation>
    </message>
    <message>
        <source>    Init: %1</source>
        <translation>    Inizializzazione: %1</translation>
    </message>
    <message>
        <source>    Per-item (median of %1): %2</source>
        <translation>    Per elemento (mediana di %1): %2</translation>
    </message>
    <message>
        <source>    Per-item runs: %1</source>
        <translation>    Esecuzioni per elemento: %1</translation>
    </message>
    <message>
        <source>Details: %1</source>
        <translation>Dettagli: %1</translation>
    </message>
    <message>
        <source>Backend used: %1</source>
        <translation>Motore usato: %1</translation>
    </message>
    <message>
        <source>Categorization: %1</source>
        <translation>Categorizzazione: %1</translation>
    </message>
    <message>
        <source>Document analysis: %1</source>
        <translation>Analisi dei documenti: %1</translation>
    </message>
    <message>
        <source>Model failed to load: %1</source>
        <translation>Caricamento del modello non riuscito: %1</translation>
    </message>
    <message>
        <source>What&apos;s new in version %1:</source>
        <translation>Novità della versione %1:</translation>
    </message>
    <message>
        <source>- %1</source>
        <translation>- %1</translation>
    </message>
    <message>
        <source>Required Update Available</source>
        <translation>Aggiornamento obbligatorio disponibile</translation>
    </message>
    <message>
        <source>A new update is available. It is required because of major improvements.</source>
        <translation>È disponibile un nuovo aggiornamento. È obbligatorio per via di miglioramenti importanti.</translation>
    </message>
    <message>
        <source>Please update to continue. If you choose to quit, the application will close.</source>
        <translation>Aggiorna per continuare. Se scegli di uscire, l&apos;applicazione verrà chiusa.</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Aggiorna ora</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Optional Update Available</source>
        <translation>Aggiornamento facoltativo disponibile</translation>
    </message>
    <message>
        <source>An optional update is available. Would you like to update now?</source>
        <translation>È disponibile un aggiornamento facoltativo. Vuoi aggiornare ora?</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>Salta questa versione</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>No download target is available for this update.</source>
        <translation>Nessuna destinazione di download disponibile per questo aggiornamento.</translation>
    </message>
    <message>
        <source>The download page could not be opened. Open %1 in a browser to update.</source>
        <translation>Impossibile aprire la pagina di download. Apri %1 in un browser per aggiornare.</translation>
    </message>
    <message>
        <source>Update Failed</source>
        <translation>Aggiornamento non riuscito</translation>
    </message>
    <message>
        <source>Update manually</source>
        <translation>Aggiorna manualmente</translation>
    </message>
    <message>
        <source>Downloading the update installer...</source>
        <translation>Download del programma di installazione dell&apos;aggiornamento...</translation>
    </message>
    <message>
        <source>Downloading Update</source>
        <translation>Download dell&apos;aggiornamento</translation>
    </message>
    <message>
        <source>Visit the Website</source>
        <translation>Visita il sito web</translation>
    </message>
    <message>
        <source>The source code is available %1.</source>
        <translation>Il codice sorgente è disponibile %1.</translation>
    </message>
    <message>
        <source>here</source>
        <translation>qui</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Informazioni su %1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Riconoscimenti</translation>
    </message>
    <message>
        <source>Quick Start Guide</source>
        <translation>Guida rapida</translation>
    </message>
    <message>
        <source>About the AGPL License</source>
        <translation>Informazioni sulla licenza AGPL</translation>
    </message>
    <message>
        <source>%1 is free software: you can redistribute it and modify it under the terms of the GNU Affero General Public License, version 3.&lt;br&gt;&lt;br&gt;You can access the full source code at %2.&lt;br&gt;&lt;br&gt;A full copy of the license is provided with this application and available online at %3.</source>
        <translation>%1 è software libero: puoi ridistribuirlo e modificarlo secondo i termini della GNU Affero General Public License, versione 3.&lt;br&gt;&lt;br&gt;Il codice sorgente completo è disponibile all&apos;indirizzo %2.&lt;br&gt;&lt;br&gt;Una copia completa della licenza è fornita con questa applicazione ed è disponibile online all&apos;indirizzo %3.</translation>
    </message>
    <message>
        <source>Edit whitelist</source>
        <translation>Modifica lista bianca</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Main categories / top-level folders (comma separated):</source>
        <translation>Categorie principali / cartelle di primo livello (separate da virgole):</translation>
    </message>
    <message>
        <source>Global subcategories (optional; active when category-specific rows are empty):</source>
        <translation>Sottocategorie globali (facoltative; attive quando le righe per categoria sono vuote):</translation>
    </message>
    <message>
        <source>Category-specific subcategories (optional; active when global subcategories are empty):</source>
        <translation>Sottocategorie per categoria (facoltative; attive quando le sottocategorie globali sono vuote):</translation>
    </message>
    <message>
        <source>This name cannot be used for a whitelist.</source>
        <translation>Questo nome non può essere usato per una lista bianca.</translation>
    </message>
    <message>
        <source>A whitelist named &quot;%1&quot; already exists.</source>
        <translation>Esiste già una lista bianca chiamata «%1».</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Non riuscito</translation>
    </message>
    <message>
        <source>Passed (%1)</source>
        <translation>Superato (%1)</translation>
    </message>
    <message>
        <source>Test the selected model using the backend chosen above.</source>
        <translation>Prova il modello selezionato con il motore scelto sopra.</translation>
    </message>
    <message>
        <source>Compatibility Benchmark</source>
        <translation>Test di compatibilità</translation>
    </message>
    <message>
        <source>Backend</source>
        <translation>Motore</translation>
    </message>
    <message>
        <source>Automatic (try CPU if GPU fails)</source>
        <translation>Automatico (prova la CPU se la GPU non riesce)</translation>
    </message>
    <message>
        <source>All available backends</source>
        <translation>Tutti i motori disponibili</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modello</translation>
    </message>
    <message>
        <source>Categorization</source>
        <translation>Categorizzazione</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documenti</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Immagini</translation>
    </message>
    <message>
        <source>Retry selected</source>
        <translation>Riprova selezionati</translation>
    </message>
    <message>
        <source>Retry failed</source>
        <translation>Riprova non riusciti</translation>
    </message>
    <message>
        <source>Try chosen backend</source>
        <translation>Prova il motore scelto</translation>
    </message>
    <message>
        <source>Run a quick performance check to estimate how image analysis, document analysis, and file categorization will perform on your system.</source>
        <translation>Esegui un rapido test delle prestazioni per stimare come si comporteranno sul tuo sistema l&apos;analisi delle immagini, l&apos;analisi dei documenti e la categorizzazione dei file.</translation>
    </message>
    <message>
        <source>Tests all downloaded local text and visual models, including custom GGUF models. API services and folder-routing accuracy are not benchmarked.</source>
        <translation>Prova tutti i modelli locali di testo e visivi scaricati, compresi i modelli GGUF personalizzati. I servizi API e la precisione dell&apos;assegnazione alle cartelle non vengono misurati.</translation>
    </message>
    <message>
        <source>It is recommended to quit any CPU- and GPU-intensive applications before running this test.</source>
        <translation>Si consiglia di chiudere le applicazioni che usano molto CPU e GPU prima di eseguire questo test.</translation>
    </message>
    <message>
        <source>Run benchmark</source>
        <translation>Esegui test</translation>
    </message>
    <message>
        <source>Do not auto-show this dialog again</source>
        <translation>Non mostrare più automaticamente questa finestra</translation>
    </message>
    <message>
        <source>Stop Benchmark</source>
        <translation>Interrompi test</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>No previous results yet.</source>
        <translation>Ancora nessun risultato precedente.</translation>
    </message>
    <message>
        <source>Last run: %1</source>
        <translation>Ultima esecuzione: %1</translation>
    </message>
    <message>
        <source>Previous results:</source>
        <translation>Risultati precedenti:</translation>
    </message>
    <message>
        <source>Last tested: %1</source>
        <translation>Ultimo test: %1</translation>
    </message>
    <message>
        <source>The analysis runtime is busy. Wait for the current analysis or compatibility check to finish, then try again.</source>
        <translation>L&apos;ambiente di analisi è occupato. Attendi la fine dell&apos;analisi o del test di compatibilità in corso, poi riprova.</translation>
    </message>
    <message>
        <source>No usable local LLM files detected. Download a model or add a valid custom GGUF model to run the benchmark.</source>
        <translation>Nessun file di LLM locale utilizzabile rilevato. Scarica un modello o aggiungi un modello GGUF personalizzato valido per eseguire il test.</translation>
    </message>
    <message>
        <source>Could not start the compatibility check: %1</source>
        <translation>Impossibile avviare il test di compatibilità: %1</translation>
    </message>
    <message>
        <source>[STOP] Benchmark will stop after the current step is processed.</source>
        <translation>[STOP] Il test si interromperà dopo l&apos;elaborazione del passaggio corrente.</translation>
    </message>
    <message>
        <source>Starting system compatibility check...</source>
        <translation>Avvio del test di compatibilità del sistema...</translation>
    </message>
    <message>
        <source>Temporary directory setup failed; benchmark sample file creation may fail.</source>
        <translation>Preparazione della cartella temporanea non riuscita; la creazione dei file di esempio del test potrebbe non riuscire.</translation>
    </message>
    <message>
        <source>Image analysis: %1</source>
        <translation>Analisi delle immagini: %1</translation>
    </message>
    <message>
        <source>The selected model files changed or are no longer available. Run the benchmark again to discover current models.</source>
        <translation>I file dei modelli selezionati sono cambiati o non sono più disponibili. Esegui di nuovo il test per rilevare i modelli attuali.</translation>
    </message>
    <message>
        <source>No matching model/backend pairs are available to test.</source>
        <translation>Nessuna coppia modello/motore corrispondente disponibile per il test.</translation>
    </message>
    <message>
        <source>Testing %1 on %2</source>
        <translation>Test di %1 su %2</translation>
    </message>
    <message>
        <source>Model/backend check passed.</source>
        <translation>Verifica modello/motore superata.</translation>
    </message>
    <message>
        <source>Model/backend check failed: %1</source>
        <translation>Verifica modello/motore non riuscita: %1</translation>
    </message>
    <message>
        <source>The GPU attempt failed. Testing this model on CPU as a separate result.</source>
        <translation>Il tentativo sulla GPU non è riuscito. Questo modello viene provato sulla CPU come risultato separato.</translation>
    </message>
    <message>
        <source>Benchmark stopped.</source>
        <translation>Test interrotto.</translation>
    </message>
    <message>
        <source>Benchmark failed: %1</source>
        <translation>Test non riuscito: %1</translation>
    </message>
    <message>
        <source>Edit selected items</source>
        <translation>Modifica gli elementi selezionati</translation>
    </message>
    <message>
        <source>Leave empty to keep existing</source>
        <translation>Lascia vuoto per mantenere il valore esistente</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Subcategory</source>
        <translation>Sottocategoria</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Interrotto</translation>
    </message>
    <message>
        <source>Version %1 is available; this is version %2.</source>
        <translation>È disponibile la versione %1; questa è la versione %2.</translation>
    </message>
    <message>
        <source>What&apos;s new in version %1</source>
        <translation>Novità della versione %1</translation>
    </message>
    <message>
        <source>Copyright (C) 2024-2026 quennet. All rights reserved where not granted by the licence.</source>
        <translation>Copyright (C) 2024-2026 quennet. Tutti i diritti riservati, salvo quelli concessi dalla licenza.</translation>
    </message>
    <message>
        <source>Made by the Tessary developers</source>
        <translation>Realizzato dagli sviluppatori di Tessary</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Versione: %1</translation>
    </message>
    <message>
        <source>None of the tested models passed both tests.</source>
        <translation>Nessuno dei modelli provati ha superato entrambi i test.</translation>
    </message>
    <message>
        <source>GPU backends available: %1</source>
        <translation>Motori GPU disponibili: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nessuno</translation>
    </message>
    <message>
        <source>Benchmark results</source>
        <translation>Risultati del test</translation>
    </message>
    <message>
        <source>%1 logo</source>
        <translation>Logo di %1</translation>
    </message>
    <message>
        <source>Not run</source>
        <translation>Non eseguito</translation>
    </message>
    <message>
        <source>The requested backend is not available in this application session.</source>
        <translation>Il backend richiesto non è disponibile in questa sessione dell&apos;applicazione.</translation>
    </message>
    <message>
        <source>Stopped before this check finished.</source>
        <translation>Interrotto prima che questo controllo finisse.</translation>
    </message>
    <message>
        <source>Not run: the benchmark was stopped before this check.</source>
        <translation>Non eseguito: il benchmark è stato interrotto prima di questo controllo.</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Non riuscito: %1</translation>
    </message>
</context>
<context>
    <name>ReviewHistoryDialog</name>
    <message>
        <source>Rename and Categorization History</source>
        <translation>Cronologia di rinomine e categorizzazioni</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>Cerca:</translation>
    </message>
    <message>
        <source>Search filenames, categories, descriptions, or paths</source>
        <translation>Cerca nei nomi file, nelle categorie, nelle descrizioni o nei percorsi</translation>
    </message>
    <message>
        <source>Search review history</source>
        <translation>Cerca nella cronologia delle revisioni</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Operazione</translation>
    </message>
    <message>
        <source>Original filename</source>
        <translation>Nome file originale</translation>
    </message>
    <message>
        <source>New filename</source>
        <translation>Nuovo nome file</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Original path</source>
        <translation>Percorso originale</translation>
    </message>
    <message>
        <source>New path</source>
        <translation>Nuovo percorso</translation>
    </message>
    <message>
        <source>Undo selected</source>
        <translation>Annulla selezionati</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Undone</source>
        <translation>Annullato</translation>
    </message>
    <message>
        <source>Applied</source>
        <translation>Applicato</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Rename and categorize</source>
        <translation>Rinomina e categorizza</translation>
    </message>
    <message>
        <source>Categorize</source>
        <translation>Categorizza</translation>
    </message>
    <message>
        <source>Missing destination: %1</source>
        <translation>Destinazione mancante: %1</translation>
    </message>
    <message>
        <source>Original path already exists: %1</source>
        <translation>Il percorso originale esiste già: %1</translation>
    </message>
    <message>
        <source>Size mismatch: %1</source>
        <translation>Dimensione non corrispondente: %1</translation>
    </message>
    <message>
        <source>Revision mismatch: %1</source>
        <translation>Revisione non corrispondente: %1</translation>
    </message>
    <message>
        <source>Timestamp mismatch: %1</source>
        <translation>Data e ora non corrispondenti: %1</translation>
    </message>
    <message>
        <source>Identity mismatch: %1</source>
        <translation>Identità non corrispondente: %1</translation>
    </message>
    <message>
        <source>No history items selected</source>
        <translation>Nessun elemento della cronologia selezionato</translation>
    </message>
    <message>
        <source>Select one or more history rows to undo.</source>
        <translation>Seleziona una o più righe della cronologia da annullare.</translation>
    </message>
    <message>
        <source>Undo selected history</source>
        <translation>Annulla la cronologia selezionata</translation>
    </message>
    <message>
        <source>Undo the selected history item?</source>
        <translation>Annullare l&apos;elemento della cronologia selezionato?</translation>
    </message>
    <message>
        <source>Undo %1 selected history items?</source>
        <translation>Annullare %1 elementi della cronologia selezionati?</translation>
    </message>
    <message>
        <source>Missing history row: %1</source>
        <translation>Riga della cronologia mancante: %1</translation>
    </message>
    <message>
        <source>Already undone: %1</source>
        <translation>Già annullato: %1</translation>
    </message>
    <message>
        <source>Missing storage provider: %1</source>
        <translation>Provider di archiviazione mancante: %1</translation>
    </message>
    <message>
        <source>Restored but could not update history row %1: %2</source>
        <translation>Ripristinato, ma impossibile aggiornare la riga della cronologia %1: %2</translation>
    </message>
    <message>
        <source>Undo complete</source>
        <translation>Annullamento completato</translation>
    </message>
    <message numerus="yes">
        <source>Restored %n item(s).</source>
        <translation>
            <numerusform>Ripristinato %n elemento.</numerusform>
            <numerusform>Ripristinati %n elementi.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Skipped %n.</source>
        <translation>
            <numerusform>%n saltato.</numerusform>
            <numerusform>%n saltati.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ShownReasonText</name>
    <message>
        <source>The model&apos;s answer is not valid UTF-8 text.</source>
        <translation>La risposta del modello non è testo UTF-8 valido.</translation>
    </message>
    <message>
        <source>The model&apos;s answer is malformed JSON or markup (cut short or broken).</source>
        <translation>La risposta del modello è JSON o markup non valido (troncato o danneggiato).</translation>
    </message>
    <message>
        <source>The model found no suitable permitted category.</source>
        <translation>Il modello non ha trovato alcuna categoria consentita adatta.</translation>
    </message>
    <message>
        <source>The model&apos;s answer has a label with nothing visible in it.</source>
        <translation>La risposta del modello contiene un&apos;etichetta senza nulla di visibile.</translation>
    </message>
    <message>
        <source>The model found no suitable category.</source>
        <translation>Il modello non ha trovato alcuna categoria adatta.</translation>
    </message>
    <message>
        <source>The model&apos;s answer &apos;%1 : %2&apos; lies outside the active whitelist.</source>
        <translation>La risposta del modello «%1 : %2» è fuori dalla lista bianca attiva.</translation>
    </message>
    <message>
        <source>The model&apos;s answer is not a valid category: %1.</source>
        <translation>La risposta del modello non è una categoria valida: %1.</translation>
    </message>
    <message>
        <source>The model could not categorize this entry: %1</source>
        <translation>Il modello non è riuscito a categorizzare questa voce: %1</translation>
    </message>
    <message>
        <source>The model was not asked: the remote service&apos;s settings or key are missing.</source>
        <translation>Il modello non è stato interpellato: mancano le impostazioni o la chiave del servizio remoto.</translation>
    </message>
    <message>
        <source>The model was not asked: the run was stopped.</source>
        <translation>Il modello non è stato interpellato: l&apos;esecuzione è stata interrotta.</translation>
    </message>
    <message>
        <source>Failed to create LLM client.</source>
        <translation>Impossibile creare il client LLM.</translation>
    </message>
    <message>
        <source>Category or subcategory is empty</source>
        <translation>La categoria o la sottocategoria è vuota</translation>
    </message>
    <message>
        <source>Category or subcategory exceeds max length</source>
        <translation>La categoria o la sottocategoria supera la lunghezza massima</translation>
    </message>
    <message>
        <source>Category or subcategory contains disallowed characters</source>
        <translation>La categoria o la sottocategoria contiene caratteri non consentiti</translation>
    </message>
    <message>
        <source>Category or subcategory looks like a file extension</source>
        <translation>La categoria o la sottocategoria sembra un&apos;estensione di file</translation>
    </message>
    <message>
        <source>Category or subcategory is a reserved name</source>
        <translation>La categoria o la sottocategoria è un nome riservato</translation>
    </message>
    <message>
        <source>Category or subcategory has leading/trailing space or dot</source>
        <translation>La categoria o la sottocategoria inizia o finisce con uno spazio o un punto</translation>
    </message>
    <message>
        <source>Category and subcategory are identical</source>
        <translation>La categoria e la sottocategoria sono identiche</translation>
    </message>
    <message>
        <source>The starter structure contains an invalid folder path.</source>
        <translation>La struttura iniziale contiene un percorso di cartella non valido.</translation>
    </message>
    <message>
        <source>The model did not return the requested folder-name translations. Try again.</source>
        <translation>Il modello non ha restituito le traduzioni dei nomi di cartella richieste. Riprova.</translation>
    </message>
    <message>
        <source>The model returned an incomplete folder-name translation. Try again.</source>
        <translation>Il modello ha restituito una traduzione incompleta dei nomi di cartella. Riprova.</translation>
    </message>
    <message>
        <source>A folder-name translation is missing. Try again.</source>
        <translation>Manca una traduzione di un nome di cartella. Riprova.</translation>
    </message>
    <message>
        <source>Two folders received the same translated name. Try translating again.</source>
        <translation>Due cartelle hanno ricevuto lo stesso nome tradotto. Ripeti la traduzione.</translation>
    </message>
    <message>
        <source>The translated folder path is invalid. Try translating again.</source>
        <translation>Il percorso di cartella tradotto non è valido. Ripeti la traduzione.</translation>
    </message>
    <message>
        <source>Folder-name translation failed.</source>
        <translation>La traduzione dei nomi di cartella non è riuscita.</translation>
    </message>
    <message>
        <source>Select an LLM in Settings &gt; Select LLM to translate folder names.</source>
        <translation>Scegli un LLM in Impostazioni &gt; Seleziona LLM per tradurre i nomi di cartella.</translation>
    </message>
    <message>
        <source>Another analysis or compatibility check is running. Try again when it finishes.</source>
        <translation>È in corso un&apos;altra analisi o un test di compatibilità. Riprova quando sarà terminato.</translation>
    </message>
    <message>
        <source>Could not load the selected LLM for folder-name translation.</source>
        <translation>Impossibile caricare l&apos;LLM selezionato per tradurre i nomi di cartella.</translation>
    </message>
    <message>
        <source>Waiting for review approval.</source>
        <translation>In attesa dell&apos;approvazione della revisione.</translation>
    </message>
    <message>
        <source>Not applied: the job was stopped.</source>
        <translation>Non applicato: il processo è stato interrotto.</translation>
    </message>
    <message>
        <source>Could not save the undo plan.</source>
        <translation>Impossibile salvare il piano di annullamento.</translation>
    </message>
    <message>
        <source>No absolute destination folder is set.</source>
        <translation>Non è impostata alcuna cartella di destinazione assoluta.</translation>
    </message>
    <message>
        <source>No undo folder is set.</source>
        <translation>Non è impostata alcuna cartella di annullamento.</translation>
    </message>
    <message>
        <source>Filename is invalid.</source>
        <translation>Il nome del file non è valido.</translation>
    </message>
    <message>
        <source>Filename contains disallowed characters.</source>
        <translation>Il nome del file contiene caratteri non consentiti.</translation>
    </message>
    <message>
        <source>Filename has leading/trailing space or dot.</source>
        <translation>Il nome del file inizia o finisce con uno spazio o un punto.</translation>
    </message>
    <message>
        <source>Filename is a reserved name.</source>
        <translation>Il nome del file è un nome riservato.</translation>
    </message>
    <message>
        <source>Category or subcategory exceeds max length.</source>
        <translation>La categoria o la sottocategoria supera la lunghezza massima.</translation>
    </message>
    <message>
        <source>Category or subcategory contains disallowed characters.</source>
        <translation>La categoria o la sottocategoria contiene caratteri non consentiti.</translation>
    </message>
    <message>
        <source>Category or subcategory looks like a file extension.</source>
        <translation>La categoria o la sottocategoria sembra un&apos;estensione di file.</translation>
    </message>
    <message>
        <source>Category or subcategory is a reserved name.</source>
        <translation>La categoria o la sottocategoria è un nome riservato.</translation>
    </message>
    <message>
        <source>Category or subcategory has leading/trailing space or dot.</source>
        <translation>La categoria o la sottocategoria inizia o finisce con uno spazio o un punto.</translation>
    </message>
    <message>
        <source>Category and subcategory are identical.</source>
        <translation>La categoria e la sottocategoria sono identiche.</translation>
    </message>
    <message>
        <source>Rename-only entry skipped by categorization operation.</source>
        <translation>Voce solo da rinominare, saltata dalla categorizzazione.</translation>
    </message>
    <message>
        <source>No rename suggested.</source>
        <translation>Nessun nuovo nome suggerito.</translation>
    </message>
    <message>
        <source>No rename needed.</source>
        <translation>Nessuna rinomina necessaria.</translation>
    </message>
    <message>
        <source>Rename failed.</source>
        <translation>Rinomina non riuscita.</translation>
    </message>
    <message>
        <source>Target folder does not exist.</source>
        <translation>La cartella di destinazione non esiste.</translation>
    </message>
    <message>
        <source>Could not create target folder.</source>
        <translation>Impossibile creare la cartella di destinazione.</translation>
    </message>
    <message>
        <source>Move failed.</source>
        <translation>Spostamento non riuscito.</translation>
    </message>
    <message>
        <source>Category is missing.</source>
        <translation>Manca la categoria.</translation>
    </message>
    <message>
        <source>Another entry names the same file.</source>
        <translation>Un&apos;altra voce indica lo stesso file.</translation>
    </message>
    <message>
        <source>Entry folder is not an absolute path.</source>
        <translation>La cartella della voce non è un percorso assoluto.</translation>
    </message>
    <message>
        <source>Entry file name is not a single path component.</source>
        <translation>Il nome del file della voce non è un singolo elemento del percorso.</translation>
    </message>
    <message>
        <source>Entry lies outside the reviewed paths.</source>
        <translation>La voce si trova fuori dai percorsi rivisti.</translation>
    </message>
    <message>
        <source>Entry changed after review: it was a folder and is now a file.</source>
        <translation>Voce cambiata dopo la revisione: era una cartella e ora è un file.</translation>
    </message>
    <message>
        <source>Entry changed after review: it was a file and is now a folder.</source>
        <translation>Voce cambiata dopo la revisione: era un file e ora è una cartella.</translation>
    </message>
    <message>
        <source>Entry changed after review: its size was %1 bytes and is now %2 bytes.</source>
        <translation>Voce cambiata dopo la revisione: la sua dimensione era %1 byte e ora è %2 byte.</translation>
    </message>
    <message>
        <source>Entry changed after review: it was modified after the review.</source>
        <translation>Voce cambiata dopo la revisione: è stata modificata dopo la revisione.</translation>
    </message>
    <message>
        <source>The destination folder cannot be made: &apos;%1&apos; is a file.</source>
        <translation>Impossibile creare la cartella di destinazione: «%1» è un file.</translation>
    </message>
    <message>
        <source>Destination folder leads outside the chosen folder through &apos;%1&apos;.</source>
        <translation>La cartella di destinazione esce dalla cartella scelta attraverso «%1».</translation>
    </message>
    <message>
        <source>Target folder must be relative.</source>
        <translation>La cartella di destinazione deve essere relativa.</translation>
    </message>
    <message>
        <source>Target folder is empty.</source>
        <translation>La cartella di destinazione è vuota.</translation>
    </message>
    <message>
        <source>Target folder path is too long.</source>
        <translation>Il percorso della cartella di destinazione è troppo lungo.</translation>
    </message>
    <message>
        <source>Target folder contains an invalid path segment.</source>
        <translation>La cartella di destinazione contiene un elemento di percorso non valido.</translation>
    </message>
    <message>
        <source>Target folder segment is too long.</source>
        <translation>Un elemento della cartella di destinazione è troppo lungo.</translation>
    </message>
    <message>
        <source>Target folder contains disallowed characters.</source>
        <translation>La cartella di destinazione contiene caratteri non consentiti.</translation>
    </message>
    <message>
        <source>Target folder segment has leading/trailing space or dot.</source>
        <translation>Un elemento della cartella di destinazione inizia o finisce con uno spazio o un punto.</translation>
    </message>
    <message>
        <source>Target folder segment is a reserved name.</source>
        <translation>Un elemento della cartella di destinazione è un nome riservato.</translation>
    </message>
    <message>
        <source>Target folder lies outside the destination folder.</source>
        <translation>La cartella di destinazione si trova fuori dalla cartella scelta.</translation>
    </message>
    <message>
        <source>Invalid category/subcategory: %1</source>
        <translation>Categoria/sottocategoria non valida: %1</translation>
    </message>
    <message>
        <source>Invalid folder: %1</source>
        <translation>Cartella non valida: %1</translation>
    </message>
    <message>
        <source>Invalid file name: %1</source>
        <translation>Nome file non valido: %1</translation>
    </message>
    <message>
        <source>Invalid destination file name: %1</source>
        <translation>Nome file di destinazione non valido: %1</translation>
    </message>
    <message>
        <source>Source folder is empty</source>
        <translation>La cartella di origine è vuota</translation>
    </message>
    <message>
        <source>Source folder is not an absolute path</source>
        <translation>La cartella di origine non è un percorso assoluto</translation>
    </message>
    <message>
        <source>Destination folder is not an absolute path</source>
        <translation>La cartella di destinazione non è un percorso assoluto</translation>
    </message>
    <message>
        <source>File name is empty</source>
        <translation>Il nome del file è vuoto</translation>
    </message>
    <message>
        <source>File name is . or ..</source>
        <translation>Il nome del file è . o ..</translation>
    </message>
    <message>
        <source>File name contains a path separator</source>
        <translation>Il nome del file contiene un separatore di percorso</translation>
    </message>
    <message>
        <source>No target folder was chosen in &apos;%1&apos;: the folder request failed: %2</source>
        <translation>Nessuna cartella di arrivo scelta in &apos;%1&apos;: la richiesta della cartella non è riuscita: %2</translation>
    </message>
    <message>
        <source>No target folder could be chosen: the destination &apos;%1&apos; has no folders to sort into and new folders are not allowed (sorting mode: existing folder tree).</source>
        <translation>Non è stato possibile scegliere una cartella di arrivo: la destinazione &apos;%1&apos; non ha cartelle in cui ordinare e le nuove cartelle non sono consentite (modalità di ordinamento: struttura di cartelle esistente).</translation>
    </message>
    <message>
        <source>No existing folder of &apos;%1&apos; suits this entry and new folders are not allowed.</source>
        <translation>Nessuna cartella esistente di &apos;%1&apos; è adatta a questa voce e le nuove cartelle non sono consentite.</translation>
    </message>
    <message>
        <source>No valid target folder could be chosen in &apos;%1&apos;.</source>
        <translation>Non è stato possibile scegliere una cartella di arrivo valida in &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>No target folder was chosen in &apos;%1&apos;: the model&apos;s folder answer could not be read.</source>
        <translation>Nessuna cartella di destinazione scelta in &apos;%1&apos;: non è stato possibile leggere la risposta del modello sulla cartella.</translation>
    </message>
    <message>
        <source>The local model did not answer any of the first requests in time. %1</source>
        <translation>Il modello locale non ha risposto in tempo a nessuna delle prime richieste. %1</translation>
    </message>
    <message>
        <source>Invalid rename: %1</source>
        <translation>Rinomina non valida: %1</translation>
    </message>
    <message>
        <source>Validation failed: %1</source>
        <translation>Verifica non riuscita: %1</translation>
    </message>
    <message>
        <source>Invalid target folder: %1</source>
        <translation>Cartella di arrivo non valida: %1</translation>
    </message>
    <message>
        <source>Target folder does not exist</source>
        <translation>La cartella di destinazione non esiste</translation>
    </message>
    <message>
        <source>Filename is empty</source>
        <translation>Il nome del file è vuoto</translation>
    </message>
    <message>
        <source>Filename is invalid</source>
        <translation>Il nome del file non è valido</translation>
    </message>
    <message>
        <source>Filename contains disallowed characters</source>
        <translation>Il nome del file contiene caratteri non consentiti</translation>
    </message>
    <message>
        <source>Filename has leading/trailing space or dot</source>
        <translation>Il nome del file inizia o finisce con uno spazio o un punto</translation>
    </message>
    <message>
        <source>Filename is a reserved name</source>
        <translation>Il nome del file è un nome riservato</translation>
    </message>
    <message>
        <source>Invalid model or row</source>
        <translation>Modello o riga non validi</translation>
    </message>
    <message>
        <source>Base dir empty</source>
        <translation>Cartella di base vuota</translation>
    </message>
    <message>
        <source>Missing file/category item</source>
        <translation>Elemento file o categoria mancante</translation>
    </message>
    <message>
        <source>Missing row metadata</source>
        <translation>Metadati della riga mancanti</translation>
    </message>
    <message>
        <source>Missing target folder item</source>
        <translation>Elemento cartella di arrivo mancante</translation>
    </message>
    <message>
        <source>Exception building preview record</source>
        <translation>Errore nella creazione dell&apos;anteprima</translation>
    </message>
    <message>
        <source>Entry changed after review: it is another file than the one reviewed.</source>
        <translation>Voce cambiata dopo la revisione: è un file diverso da quello revisionato.</translation>
    </message>
    <message>
        <source>Entry changed after review: its folder now leads outside the chosen folder.</source>
        <translation>Voce cambiata dopo la revisione: la sua cartella ora esce dalla cartella scelta.</translation>
    </message>
    <message>
        <source>Not analysed or moved: its path is longer than the system allows (%1 bytes, at most %2).</source>
        <translation>Né analizzato né spostato: il percorso è più lungo di quanto il sistema consenta (%1 byte, al massimo %2).</translation>
    </message>
    <message>
        <source>Source path is missing.</source>
        <translation>Il percorso di origine manca.</translation>
    </message>
    <message>
        <source>Destination path already exists.</source>
        <translation>Il percorso di destinazione esiste già.</translation>
    </message>
    <message>
        <source>Destination path is missing.</source>
        <translation>Il percorso di destinazione manca.</translation>
    </message>
    <message>
        <source>Source path already exists.</source>
        <translation>Il percorso di origine esiste già.</translation>
    </message>
    <message>
        <source>Not moved: a link that would no longer reach its target.</source>
        <translation>Non spostato: un collegamento che non raggiungerebbe più la sua destinazione.</translation>
    </message>
    <message>
        <source>Not moved: the file is in use by another program (it may still be being written).</source>
        <translation>Non spostato: il file è in uso da parte di un altro programma (forse è ancora in scrittura).</translation>
    </message>
    <message>
        <source>Not moved: a partial download or a lock file of another program.</source>
        <translation>Non spostato: un download parziale o un file di blocco di un altro programma.</translation>
    </message>
    <message>
        <source>Not taken back: the entry there is not the one that was moved.</source>
        <translation>Non annullato: la voce presente lì non è quella che è stata spostata.</translation>
    </message>
    <message>
        <source>Not taken back: &apos;%1&apos; is no longer the folder the entry was moved into.</source>
        <translation>Non annullato: «%1» non è più la cartella in cui la voce è stata spostata.</translation>
    </message>
    <message>
        <source>Not taken back: &apos;%1&apos; is no longer the folder the entry came from.</source>
        <translation>Non annullato: «%1» non è più la cartella da cui proveniva la voce.</translation>
    </message>
    <message>
        <source>Nothing was moved: &apos;%1&apos; is no longer the folder that was reviewed (it was replaced, or swapped for a link, since).</source>
        <translation>Non è stato spostato nulla: «%1» non è più la cartella revisionata (da allora è stata sostituita o scambiata con un collegamento).</translation>
    </message>
    <message>
        <source>Copy completed, but failed to remove source &apos;%1&apos;: %2. Complete copy retained at &apos;%3&apos;.</source>
        <translation>Copia completata, ma non è stato possibile rimuovere l&apos;origine «%1»: %2. La copia completa è conservata in «%3».</translation>
    </message>
    <message>
        <source>Copy completed, but the source changed while it was being copied, so it was kept at &apos;%1&apos;. The copy at &apos;%2&apos; may lack the latest changes.</source>
        <translation>Copia completata, ma l&apos;origine è cambiata durante la copia, quindi è stata conservata in «%1». Alla copia in «%2» potrebbero mancare le ultime modifiche.</translation>
    </message>
    <message>
        <source>Copy completed, but entries of the source changed or appeared while it was being moved, so they were kept at &apos;%1&apos;. The copy at &apos;%2&apos; may lack them.</source>
        <translation>Copia completata, ma alcune voci dell&apos;origine sono cambiate o comparse durante lo spostamento, quindi sono state conservate in «%1». Potrebbero mancare nella copia in «%2».</translation>
    </message>
    <message>
        <source>Not moved: the new name is longer than the system allows (%1 bytes, at most %2).</source>
        <translation>Non spostato: il nuovo nome è più lungo di quanto il sistema consenta (%1 byte, al massimo %2).</translation>
    </message>
    <message>
        <source>Not moved: the destination path is longer than the system allows (%1 bytes, at most %2).</source>
        <translation>Non spostato: il percorso di destinazione è più lungo di quanto il sistema consenta (%1 byte, al massimo %2).</translation>
    </message>
</context>
<context>
    <name>SortingRulesDialog</name>
    <message>
        <source>Could not save settings to &apos;%1&apos;.</source>
        <translation>Impossibile salvare le impostazioni in «%1».</translation>
    </message>
    <message>
        <source>Sorting Rules</source>
        <translation>Regole di ordinamento</translation>
    </message>
    <message>
        <source>Maximum filename words</source>
        <translation>Numero massimo di parole nel nome del file</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Immagini</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documenti</translation>
    </message>
    <message>
        <source>%1 words</source>
        <translation>%1 parole</translation>
    </message>
    <message>
        <source>Set the maximum number of descriptive words in suggested picture filenames (3 to 6). Added dates and other details may make the full name longer.</source>
        <translation>Imposta il numero massimo di parole descrittive nei nomi suggeriti per le immagini (da 3 a 6). Date e altri dettagli aggiunti possono allungare il nome completo.</translation>
    </message>
    <message>
        <source>Set the maximum number of descriptive words in suggested document filenames (3 to 6). Added dates and other details may make the full name longer.</source>
        <translation>Imposta il numero massimo di parole descrittive nei nomi suggeriti per i documenti (da 3 a 6). Date e altri dettagli aggiunti possono allungare il nome completo.</translation>
    </message>
    <message>
        <source>Image filename word limit</source>
        <translation>Limite di parole nel nome delle immagini</translation>
    </message>
    <message>
        <source>Document filename word limit</source>
        <translation>Limite di parole nel nome dei documenti</translation>
    </message>
</context>
<context>
    <name>StoragePluginDialog</name>
    <message>
        <source>Manage Storage Plugins</source>
        <translation>Gestisci plugin di archiviazione</translation>
    </message>
    <message>
        <source>Install optional storage plugins to enable compatibility support for cloud-backed folders.</source>
        <translation>Installa plugin di archiviazione facoltativi per abilitare il supporto delle cartelle sincronizzate con il cloud.</translation>
    </message>
    <message>
        <source>Plugin</source>
        <translation>Plugin</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Azione</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installa</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Disinstalla</translation>
    </message>
    <message>
        <source> (Installed)</source>
        <translation> (installato)</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Unknown plugin.</source>
        <translation>Plugin sconosciuto.</translation>
    </message>
    <message>
        <source>A newer or refreshed package can be installed from the configured plugin source.</source>
        <translation>È possibile installare un pacchetto più recente o aggiornato dalla sorgente dei plugin configurata.</translation>
    </message>
    <message>
        <source>This plugin entry point is not supported by this version of the app.</source>
        <translation>Questo punto di ingresso del plugin non è supportato da questa versione dell&apos;applicazione.</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>Ricerca aggiornamenti non riuscita</translation>
    </message>
    <message>
        <source>Failed to check for storage plugin updates.</source>
        <translation>Impossibile cercare aggiornamenti dei plugin di archiviazione.</translation>
    </message>
    <message>
        <source>Install failed</source>
        <translation>Installazione non riuscita</translation>
    </message>
    <message>
        <source>Failed to install plugin.</source>
        <translation>Impossibile installare il plugin.</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Aggiornamento non riuscito</translation>
    </message>
    <message>
        <source>Failed to update plugin.</source>
        <translation>Impossibile aggiornare il plugin.</translation>
    </message>
    <message>
        <source>Uninstall failed</source>
        <translation>Disinstallazione non riuscita</translation>
    </message>
    <message>
        <source>Failed to uninstall plugin.</source>
        <translation>Impossibile disinstallare il plugin.</translation>
    </message>
    <message>
        <source>Install Storage Plugin</source>
        <translation>Installa plugin di archiviazione</translation>
    </message>
    <message>
        <source>Tessary plugins (*.tsryplugin *.zip);;All files (*)</source>
        <translation>Plugin Tessary (*.tsryplugin *.zip);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Failed to install plugin archive.</source>
        <translation>Impossibile installare l&apos;archivio del plugin.</translation>
    </message>
    <message>
        <source>Not supported</source>
        <translation>Non supportato</translation>
    </message>
    <message>
        <source>Uninstall removes it</source>
        <translation>Disinstalla lo rimuove</translation>
    </message>
    <message>
        <source>Install adds it</source>
        <translation>Installa lo aggiunge</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Cerca aggiornamenti</translation>
    </message>
    <message>
        <source>Install from File...</source>
        <translation>Installa da file...</translation>
    </message>
    <message>
        <source>Install from File... with its signed package</source>
        <translation>Installa da file... con il suo pacchetto firmato</translation>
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
        <translation>Albanese</translation>
    </message>
    <message>
        <source>Amharic</source>
        <translation>Amarico</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabo</translation>
    </message>
    <message>
        <source>Armenian</source>
        <translation>Armeno</translation>
    </message>
    <message>
        <source>Assamese</source>
        <translation>Assamese</translation>
    </message>
    <message>
        <source>Azerbaijani</source>
        <translation>Azero</translation>
    </message>
    <message>
        <source>Basque</source>
        <translation>Basco</translation>
    </message>
    <message>
        <source>Belarusian</source>
        <translation>Bielorusso</translation>
    </message>
    <message>
        <source>Bengali</source>
        <translation>Bengalese</translation>
    </message>
    <message>
        <source>Bhojpuri</source>
        <translation>Bhojpuri</translation>
    </message>
    <message>
        <source>Bosnian</source>
        <translation>Bosniaco</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>Bulgaro</translation>
    </message>
    <message>
        <source>Burmese</source>
        <translation>Birmano</translation>
    </message>
    <message>
        <source>Catalan</source>
        <translation>Catalano</translation>
    </message>
    <message>
        <source>Corsican</source>
        <translation>Corso</translation>
    </message>
    <message>
        <source>Croatian</source>
        <translation>Croato</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Ceco</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Danese</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Olandese</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglese</translation>
    </message>
    <message>
        <source>Esperanto</source>
        <translation>Esperanto</translation>
    </message>
    <message>
        <source>Estonian</source>
        <translation>Estone</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finlandese</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francese</translation>
    </message>
    <message>
        <source>Frisian</source>
        <translation>Frisone</translation>
    </message>
    <message>
        <source>Galician</source>
        <translation>Galiziano</translation>
    </message>
    <message>
        <source>Georgian</source>
        <translation>Georgiano</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Tedesco</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Greco</translation>
    </message>
    <message>
        <source>Gujarati</source>
        <translation>Gujarati</translation>
    </message>
    <message>
        <source>Haitian Creole</source>
        <translation>Creolo haitiano</translation>
    </message>
    <message>
        <source>Hausa</source>
        <translation>Hausa</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Ebraico</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>Hindi</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Ungherese</translation>
    </message>
    <message>
        <source>Icelandic</source>
        <translation>Islandese</translation>
    </message>
    <message>
        <source>Igbo</source>
        <translation>Igbo</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>Indonesiano</translation>
    </message>
    <message>
        <source>Irish</source>
        <translation>Irlandese</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Giapponese</translation>
    </message>
    <message>
        <source>Javanese</source>
        <translation>Giavanese</translation>
    </message>
    <message>
        <source>Kannada</source>
        <translation>Kannada</translation>
    </message>
    <message>
        <source>Kazakh</source>
        <translation>Kazako</translation>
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
        <translation>Coreano</translation>
    </message>
    <message>
        <source>Kurdish</source>
        <translation>Curdo</translation>
    </message>
    <message>
        <source>Kyrgyz</source>
        <translation>Kirghiso</translation>
    </message>
    <message>
        <source>Lao</source>
        <translation>Lao</translation>
    </message>
    <message>
        <source>Latvian</source>
        <translation>Lettone</translation>
    </message>
    <message>
        <source>Lithuanian</source>
        <translation>Lituano</translation>
    </message>
    <message>
        <source>Luxembourgish</source>
        <translation>Lussemburghese</translation>
    </message>
    <message>
        <source>Macedonian</source>
        <translation>Macedone</translation>
    </message>
    <message>
        <source>Malay</source>
        <translation>Malese</translation>
    </message>
    <message>
        <source>Malayalam</source>
        <translation>Malayalam</translation>
    </message>
    <message>
        <source>Maltese</source>
        <translation>Maltese</translation>
    </message>
    <message>
        <source>Marathi</source>
        <translation>Marathi</translation>
    </message>
    <message>
        <source>Mongolian</source>
        <translation>Mongolo</translation>
    </message>
    <message>
        <source>Nepali</source>
        <translation>Nepalese</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Norvegese</translation>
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
        <translation>Persiano</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polacco</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portoghese</translation>
    </message>
    <message>
        <source>Punjabi</source>
        <translation>Punjabi</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Rumeno</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russo</translation>
    </message>
    <message>
        <source>Serbian</source>
        <translation>Serbo</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>Cinese semplificato</translation>
    </message>
    <message>
        <source>Sindhi</source>
        <translation>Sindhi</translation>
    </message>
    <message>
        <source>Sinhala</source>
        <translation>Singalese</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>Slovacco</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>Sloveno</translation>
    </message>
    <message>
        <source>Somali</source>
        <translation>Somalo</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spagnolo</translation>
    </message>
    <message>
        <source>Swahili</source>
        <translation>Swahili</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Svedese</translation>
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
        <translation>Thailandese</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>Cinese tradizionale</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turco</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Ucraino</translation>
    </message>
    <message>
        <source>Urdu</source>
        <translation>Urdu</translation>
    </message>
    <message>
        <source>Uyghur</source>
        <translation>Uiguro</translation>
    </message>
    <message>
        <source>Uzbek</source>
        <translation>Uzbeko</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnamita</translation>
    </message>
    <message>
        <source>Welsh</source>
        <translation>Gallese</translation>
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
        <translation>In&amp;glese</translation>
    </message>
    <message>
        <source>&amp;French</source>
        <translation>&amp;Francese</translation>
    </message>
    <message>
        <source>&amp;German</source>
        <translation>T&amp;edesco</translation>
    </message>
    <message>
        <source>&amp;Hindi</source>
        <translation>&amp;Hindi</translation>
    </message>
    <message>
        <source>&amp;Italian</source>
        <translation>&amp;Italiano</translation>
    </message>
    <message>
        <source>&amp;Spanish</source>
        <translation>&amp;Spagnolo</translation>
    </message>
    <message>
        <source>&amp;Turkish</source>
        <translation>&amp;Turco</translation>
    </message>
    <message>
        <source>&amp;Korean</source>
        <translation>&amp;Coreano</translation>
    </message>
    <message>
        <source>&amp;Simplified Chinese</source>
        <translation>Cinese &amp;semplificato</translation>
    </message>
    <message>
        <source>&amp;Dutch</source>
        <translation>&amp;Olandese</translation>
    </message>
    <message>
        <source>&amp;Swedish</source>
        <translation>&amp;Svedese</translation>
    </message>
    <message>
        <source>&amp;Icelandic</source>
        <translation>&amp;Islandese</translation>
    </message>
    <message>
        <source>&amp;Norwegian</source>
        <translation>&amp;Norvegese</translation>
    </message>
    <message>
        <source>&amp;Finnish</source>
        <translation>&amp;Finlandese</translation>
    </message>
    <message>
        <source>&amp;Danish</source>
        <translation>&amp;Danese</translation>
    </message>
    <message>
        <source>&amp;Portuguese</source>
        <translation>&amp;Portoghese</translation>
    </message>
    <message>
        <source>&amp;Polish</source>
        <translation>&amp;Polacco</translation>
    </message>
    <message>
        <source>&amp;Russian</source>
        <translation>&amp;Russo</translation>
    </message>
    <message>
        <source>&amp;Ukrainian</source>
        <translation>&amp;Ucraino</translation>
    </message>
    <message>
        <source>Sorting rules...</source>
        <translation>Regole di ordinamento...</translation>
    </message>
    <message>
        <source>Choose what to sort, how to group files, and how to name pictures and documents.</source>
        <translation>Scegli cosa ordinare, come raggruppare i file e come denominare immagini e documenti.</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Sfoglia…</translation>
    </message>
    <message>
        <source>Destination:</source>
        <translation>Destinazione:</translation>
    </message>
    <message>
        <source>Create category folders</source>
        <translation>Crea cartelle di categoria</translation>
    </message>
    <message>
        <source>Use existing folder structure</source>
        <translation>Usa la struttura di cartelle esistente</translation>
    </message>
    <message>
        <source>Create new category folders, or sort into the existing folders at your chosen destination.</source>
        <translation>Crea nuove cartelle di categoria oppure ordina nelle cartelle esistenti della destinazione scelta.</translation>
    </message>
    <message>
        <source>Stop analyzing</source>
        <translation>Interrompi analisi</translation>
    </message>
    <message>
        <source>Analyze folder</source>
        <translation>Analizza cartella</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Subcategory</source>
        <translation>Sottocategoria</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Impostazioni</translation>
    </message>
    <message>
        <source>&amp;Plugins</source>
        <translation>&amp;Plugin</translation>
    </message>
    <message>
        <source>&amp;Development</source>
        <translation>&amp;Sviluppo</translation>
    </message>
    <message>
        <source>&amp;Tests</source>
        <translation>&amp;Test</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Create folder structure...</source>
        <translation>Crea struttura di cartelle...</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Taglia</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Incolla</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>File &amp;Explorer</source>
        <translation>&amp;Esplora file</translation>
    </message>
    <message>
        <source>Select &amp;LLM…</source>
        <translation>Seleziona &amp;LLM…</translation>
    </message>
    <message>
        <source>&amp;About Tessary</source>
        <translation>&amp;Informazioni su Tessary</translation>
    </message>
    <message>
        <source>&amp;Quick Start Guide</source>
        <translation>&amp;Guida rapida</translation>
    </message>
    <message>
        <source>&amp;FAQ</source>
        <translation>&amp;FAQ</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>File Explorer</source>
        <translation>Esplora file</translation>
    </message>
    <message>
        <source>Choose the AI models used to sort and rename files. Local models run on your computer; API connections send analysis data to the selected server.</source>
        <translation>Scegli i modelli di IA usati per ordinare e rinominare i file. I modelli locali vengono eseguiti sul tuo computer; le connessioni API inviano i dati dell&apos;analisi al server selezionato.</translation>
    </message>
    <message>
        <source>Create or edit lists of category names to use when sorting into category folders.</source>
        <translation>Crea o modifica elenchi di nomi di categoria da usare quando ordini in cartelle di categoria.</translation>
    </message>
    <message>
        <source>Forget sorting preferences learned from your approved changes. Your files stay in place, and saved analysis results are kept. You will be asked to confirm first.</source>
        <translation>Dimentica le preferenze di ordinamento apprese dalle modifiche che hai approvato. I tuoi file restano al loro posto e i risultati di analisi salvati vengono mantenuti. Ti verrà prima chiesta una conferma.</translation>
    </message>
    <message>
        <source>Review or clear results saved from earlier analyses. This does not delete your files.</source>
        <translation>Rivedi o cancella i risultati salvati da analisi precedenti. I tuoi file non vengono eliminati.</translation>
    </message>
    <message>
        <source>Choose the language for the app&apos;s windows and menus.</source>
        <translation>Scegli la lingua delle finestre e dei menu dell&apos;applicazione.</translation>
    </message>
    <message>
        <source>Choose the language for category folder names and suggested filenames. Existing folders keep their names.</source>
        <translation>Scegli la lingua dei nomi delle cartelle di categoria e dei nomi file suggeriti. Le cartelle esistenti mantengono il loro nome.</translation>
    </message>
    <message>
        <source>Cancelling analysis…</source>
        <translation>Annullamento dell&apos;analisi…</translation>
    </message>
    <message>
        <source>Analyzing…</source>
        <translation>Analisi in corso…</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Cartella:</translation>
    </message>
    <message>
        <source>Choose the folder containing the files you want to sort.</source>
        <translation>Scegli la cartella che contiene i file da ordinare.</translation>
    </message>
    <message>
        <source>Choose where sorted files and folders should go. Leave this blank to sort within the folder you are analyzing. Renaming alone does not move files.</source>
        <translation>Scegli dove devono andare i file e le cartelle ordinati. Lascia vuoto per ordinare all&apos;interno della cartella che stai analizzando. La sola rinomina non sposta i file.</translation>
    </message>
    <message>
        <source>Use subcategories</source>
        <translation>Usa sottocategorie</translation>
    </message>
    <message>
        <source>Create subfolders within category folders, for example Documents &gt; Invoices. Applies only when creating category folders.</source>
        <translation>Crea sottocartelle all&apos;interno delle cartelle di categoria, ad esempio Documenti &gt; Fatture. Vale solo quando si creano cartelle di categoria.</translation>
    </message>
    <message>
        <source>Sorting style</source>
        <translation>Stile di ordinamento</translation>
    </message>
    <message>
        <source>Choose More refined for detailed categories, or More consistent to group similar items under the same category names.</source>
        <translation>Scegli Più dettagliato per categorie precise oppure Più coerente per raggruppare elementi simili sotto gli stessi nomi di categoria.</translation>
    </message>
    <message>
        <source>More refined</source>
        <translation>Più dettagliato</translation>
    </message>
    <message>
        <source>Use more detailed category names to describe each item, even if similar items end up in different categories.</source>
        <translation>Usa nomi di categoria più dettagliati per descrivere ogni elemento, anche se elementi simili finiscono in categorie diverse.</translation>
    </message>
    <message>
        <source>More consistent</source>
        <translation>Più coerente</translation>
    </message>
    <message>
        <source>Group similar items under the same category names to keep your folders more consistent.</source>
        <translation>Raggruppa elementi simili sotto gli stessi nomi di categoria per mantenere le cartelle più coerenti.</translation>
    </message>
    <message>
        <source>Suggest new folders when needed</source>
        <translation>Suggerisci nuove cartelle se necessario</translation>
    </message>
    <message>
        <source>When sorting into existing folders, suggest a new folder if none fits. New folders are created only when you apply the changes.</source>
        <translation>Quando ordini in cartelle esistenti, suggerisci una nuova cartella se nessuna è adatta. Le nuove cartelle vengono create solo quando applichi le modifiche.</translation>
    </message>
    <message>
        <source>Choose a starter folder structure and where to create it. You can then sort files into those folders.</source>
        <translation>Scegli una struttura di cartelle iniziale e dove crearla. Poi potrai ordinare i file in quelle cartelle.</translation>
    </message>
    <message>
        <source>Use a whitelist</source>
        <translation>Usa una lista bianca</translation>
    </message>
    <message>
        <source>Use only category and subcategory names from a list you choose. This applies when sorting into category folders.</source>
        <translation>Usa solo nomi di categoria e sottocategoria da un elenco che scegli tu. Vale quando ordini in cartelle di categoria.</translation>
    </message>
    <message>
        <source>Choose the list of allowed category names to use when the whitelist is enabled.</source>
        <translation>Scegli l&apos;elenco dei nomi di categoria consentiti da usare quando la lista bianca è attiva.</translation>
    </message>
    <message>
        <source>Sort files</source>
        <translation>Ordina i file</translation>
    </message>
    <message>
        <source>Sort individual files into suitable folders. You can review the suggested moves before applying them.</source>
        <translation>Ordina i singoli file in cartelle adatte. Puoi rivedere gli spostamenti suggeriti prima di applicarli.</translation>
    </message>
    <message>
        <source>Sort folders</source>
        <translation>Ordina le cartelle</translation>
    </message>
    <message>
        <source>Sort whole folders while keeping their contents together.</source>
        <translation>Ordina intere cartelle mantenendo unito il loro contenuto.</translation>
    </message>
    <message>
        <source>Scan subfolders</source>
        <translation>Analizza le sottocartelle</translation>
    </message>
    <message>
        <source>Also look inside subfolders when finding files and folders to sort.</source>
        <translation>Cerca anche all&apos;interno delle sottocartelle i file e le cartelle da ordinare.</translation>
    </message>
    <message>
        <source>Process picture files only (ignore any other files)</source>
        <translation>Elabora solo le immagini (ignora gli altri file)</translation>
    </message>
    <message>
        <source>Work only with supported picture files in your selection.</source>
        <translation>Lavora solo con le immagini supportate della tua selezione.</translation>
    </message>
    <message>
        <source>Add image creation date (if available) to category name</source>
        <translation>Aggiungi la data di creazione dell&apos;immagine (se disponibile) al nome della categoria</translation>
    </message>
    <message>
        <source>Include a picture&apos;s creation date in its category folder name when the date is available. Existing folders keep their names.</source>
        <translation>Includi la data di creazione di un&apos;immagine nel nome della sua cartella di categoria quando la data è disponibile. Le cartelle esistenti mantengono il loro nome.</translation>
    </message>
    <message>
        <source>Add photo date and place to filename (if available)</source>
        <translation>Aggiungi data e luogo della foto al nome del file (se disponibili)</translation>
    </message>
    <message>
        <source>Dates are read locally from photo metadata. Place lookup sends photo GPS coordinates rounded to three decimal places to OpenStreetMap&apos;s Nominatim service, including when using local AI models. Turn this option off to keep photo locations local.</source>
        <translation>Le date vengono lette localmente dai metadati delle foto. La ricerca del luogo invia le coordinate GPS delle foto, arrotondate a tre decimali, al servizio Nominatim di OpenStreetMap, anche quando si usano modelli di IA locali. Disattiva questa opzione per mantenere locali le posizioni delle foto.</translation>
    </message>
    <message>
        <source>Add audio/video metadata to file name (if available)</source>
        <translation>Aggiungi i metadati audio/video al nome del file (se disponibili)</translation>
    </message>
    <message>
        <source>Use details such as the year, artist, title, or album to suggest clearer names for music and video files when available.</source>
        <translation>Usa dettagli come anno, artista, titolo o album per suggerire nomi più chiari per i file musicali e video, quando disponibili.</translation>
    </message>
    <message>
        <source>Offer to rename picture files</source>
        <translation>Proponi di rinominare le immagini</translation>
    </message>
    <message>
        <source>Suggest clearer names for supported picture files. You can review the suggestions before applying them.</source>
        <translation>Suggerisci nomi più chiari per le immagini supportate. Puoi rivedere i suggerimenti prima di applicarli.</translation>
    </message>
    <message>
        <source>Rename pictures without moving</source>
        <translation>Rinomina le immagini senza spostarle</translation>
    </message>
    <message>
        <source>Keep pictures in their current folders and suggest new names only. Picture renaming must also be enabled.</source>
        <translation>Mantieni le immagini nelle cartelle attuali e suggerisci solo nuovi nomi. Anche la rinomina delle immagini deve essere attiva.</translation>
    </message>
    <message>
        <source>Show or hide picture analysis options</source>
        <translation>Mostra o nascondi le opzioni di analisi delle immagini</translation>
    </message>
    <message>
        <source>Analyze document files by content</source>
        <translation>Analizza il contenuto dei documenti</translation>
    </message>
    <message>
        <source>Use the text inside supported documents to suggest suitable folders and clearer names. API connections send extracted document text to the selected server.</source>
        <translation>Usa il testo dei documenti supportati per suggerire cartelle adatte e nomi più chiari. Le connessioni API inviano il testo estratto dai documenti al server selezionato.</translation>
    </message>
    <message>
        <source>Process document files only (ignore any other files)</source>
        <translation>Elabora solo i documenti (ignora gli altri file)</translation>
    </message>
    <message>
        <source>Work only with supported document files in your selection.</source>
        <translation>Lavora solo con i documenti supportati della tua selezione.</translation>
    </message>
    <message>
        <source>Offer to rename document files</source>
        <translation>Proponi di rinominare i documenti</translation>
    </message>
    <message>
        <source>Suggest clearer names for supported document files. You can review the suggestions before applying them.</source>
        <translation>Suggerisci nomi più chiari per i documenti supportati. Puoi rivedere i suggerimenti prima di applicarli.</translation>
    </message>
    <message>
        <source>Rename documents without moving</source>
        <translation>Rinomina i documenti senza spostarli</translation>
    </message>
    <message>
        <source>Keep documents in their current folders and suggest new names only. Document renaming must also be enabled.</source>
        <translation>Mantieni i documenti nelle cartelle attuali e suggerisci solo nuovi nomi. Anche la rinomina dei documenti deve essere attiva.</translation>
    </message>
    <message>
        <source>Add document creation date (if available) to category name</source>
        <translation>Aggiungi la data di creazione del documento (se disponibile) al nome della categoria</translation>
    </message>
    <message>
        <source>Include a document&apos;s creation date in its category folder name when the date is available. Existing folders keep their names.</source>
        <translation>Includi la data di creazione di un documento nel nome della sua cartella di categoria quando la data è disponibile. Le cartelle esistenti mantengono il loro nome.</translation>
    </message>
    <message>
        <source>Show or hide document analysis options</source>
        <translation>Mostra o nascondi le opzioni di analisi dei documenti</translation>
    </message>
    <message>
        <source>Analyze picture files by content</source>
        <translation>Analizza il contenuto delle immagini</translation>
    </message>
    <message>
        <source>Use an AI model to understand what your pictures show. Local models run on your computer; API connections send picture contents to the selected server.</source>
        <translation>Usa un modello di IA per capire cosa mostrano le tue immagini. I modelli locali vengono eseguiti sul tuo computer; le connessioni API inviano il contenuto delle immagini al server selezionato.</translation>
    </message>
    <message>
        <source>&amp;Interface language</source>
        <translation>Lingua &amp;dell&apos;interfaccia</translation>
    </message>
    <message>
        <source>&amp;Category language</source>
        <translation>Lingua delle &amp;categorie</translation>
    </message>
    <message>
        <source>&amp;Sorting Rules...</source>
        <translation>&amp;Regole di ordinamento...</translation>
    </message>
    <message>
        <source>System &amp;compatibility check…</source>
        <translation>&amp;Test di compatibilità del sistema…</translation>
    </message>
    <message>
        <source>Create &amp;folder structure...</source>
        <translation>&amp;Crea struttura di cartelle...</translation>
    </message>
    <message>
        <source>&amp;Undo last run</source>
        <translation>&amp;Annulla l&apos;ultima esecuzione</translation>
    </message>
    <message>
        <source>Rename and categorization &amp;history…</source>
        <translation>Cronologia &amp;di rinomine e categorizzazioni…</translation>
    </message>
    <message>
        <source>&amp;Manage plugins</source>
        <translation>&amp;Gestisci plugin</translation>
    </message>
    <message>
        <source>Manage category &amp;whitelists…</source>
        <translation>Gestisci le liste &amp;bianche di categorie…</translation>
    </message>
    <message>
        <source>&amp;Reset learned behavior…</source>
        <translation>Reimposta &amp;il comportamento appreso…</translation>
    </message>
    <message>
        <source>Cl&amp;ear cache…</source>
        <translation>&amp;Svuota cache…</translation>
    </message>
    <message>
        <source>&amp;Log prompts and responses to stdout</source>
        <translation>&amp;Registra prompt e risposte su stdout</translation>
    </message>
    <message>
        <source>&amp;Run large whitelist LLM test…</source>
        <translation>&amp;Esegui il test LLM con lista bianca estesa…</translation>
    </message>
    <message>
        <source>About Q&amp;t</source>
        <translation>Informazioni &amp;su Qt</translation>
    </message>
    <message>
        <source>About A&amp;GPL</source>
        <translation>Informazioni sull&apos;&amp;AGPL</translation>
    </message>
</context>
<context>
    <name>VisualModelCatalog</name>
    <message>
        <source>Qwen3.5 4B (text model)</source>
        <translation>Qwen3.5 4B (modello di testo)</translation>
    </message>
    <message>
        <source>Qwen3.5 4B mmproj (vision encoder)</source>
        <translation>Qwen3.5 4B mmproj (codificatore visivo)</translation>
    </message>
    <message>
        <source>LLaVA 1.6 Mistral 7B (text model)</source>
        <translation>LLaVA 1.6 Mistral 7B (modello di testo)</translation>
    </message>
    <message>
        <source>LLaVA mmproj (vision encoder)</source>
        <translation>LLaVA mmproj (codificatore visivo)</translation>
    </message>
    <message>
        <source>Gemma 3 4B IT (text model)</source>
        <translation>Gemma 3 4B IT (modello di testo)</translation>
    </message>
    <message>
        <source>Gemma 3 4B mmproj (vision encoder)</source>
        <translation>Gemma 3 4B mmproj (codificatore visivo)</translation>
    </message>
    <message>
        <source>Custom visual text model</source>
        <translation>Modello di testo visivo personalizzato</translation>
    </message>
    <message>
        <source>Custom mmproj</source>
        <translation>mmproj personalizzato</translation>
    </message>
</context>
<context>
    <name>WhitelistManagerDialog</name>
    <message>
        <source>Category whitelists</source>
        <translation>Liste bianche di categorie</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Cannot remove</source>
        <translation>Impossibile rimuovere</translation>
    </message>
    <message>
        <source>The default list cannot be removed.</source>
        <translation>L&apos;elenco predefinito non può essere rimosso.</translation>
    </message>
    <message>
        <source>Remove whitelist</source>
        <translation>Rimuovi lista bianca</translation>
    </message>
    <message>
        <source>Remove the whitelist &quot;%1&quot;?</source>
        <translation>Rimuovere la lista bianca «%1»?</translation>
    </message>
    <message>
        <source>Could not save the whitelists to &apos;%1&apos;.</source>
        <translation>Impossibile salvare le liste bianche in «%1».</translation>
    </message>
</context>
</TS>
