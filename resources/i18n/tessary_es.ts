<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AnalysisCoordinator</name>
    <message>
        <source>[SCAN] Exploring %1</source>
        <translation>[SCAN] Explorando %1</translation>
    </message>
    <message>
        <source>[PROCESS] Letting the AI do its magic...</source>
        <translation>[PROCESS] La IA está haciendo su magia...</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>[SORT] %1 (%2)</source>
        <translation>[SORT] %1 (%2)</translation>
    </message>
    <message>
        <source>[VISION] Using cached suggestion for %1</source>
        <translation>[VISION] Usando la sugerencia en caché para %1</translation>
    </message>
    <message>
        <source>[DOC] Using cached suggestion for %1</source>
        <translation>[DOC] Usando la sugerencia en caché para %1</translation>
    </message>
    <message>
        <source>[DOC] Analyzing %1</source>
        <translation>[DOC] Analizando %1</translation>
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
        <translation>[VISION] Decodificando el lote de imágenes %1/%2 (%3%)</translation>
    </message>
    <message>
        <source>[VISION] Switching visual analysis to CPU.</source>
        <translation>[VISION] Pasando el análisis visual a la CPU.</translation>
    </message>
    <message>
        <source>[VISION-ERROR] %1</source>
        <translation>[VISION-ERROR] %1</translation>
    </message>
    <message>
        <source>[VISION] Visual analysis disabled; falling back to filenames.</source>
        <translation>[VISION] Análisis visual desactivado; se usan los nombres de archivo.</translation>
    </message>
    <message>
        <source>[VISION] GPU memory issue detected. Switching to CPU.</source>
        <translation>[VISION] Se detectó un problema de memoria de la GPU. Pasando a la CPU.</translation>
    </message>
    <message>
        <source>[VISION] Visual analysis disabled for remaining images.</source>
        <translation>[VISION] Análisis visual desactivado para las imágenes restantes.</translation>
    </message>
    <message>
        <source>[VISION] Analyzing %1</source>
        <translation>[VISION] Analizando %1</translation>
    </message>
    <message>
        <source>[VISION] Runtime: backend=%1 | text=%2 | mmproj=%3 | batch_size=%4</source>
        <translation>[VISION] Ejecución: motor=%1 | texto=%2 | mmproj=%3 | tamaño_lote=%4</translation>
    </message>
    <message>
        <source>[VISION] Timing %1: load %2 | describe %3 | filename %4 | total %5</source>
        <translation>[VISION] Tiempos de %1: carga %2 | descripción %3 | nombre de archivo %4 | total %5</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>The analysis stopped: the model server at %1 refused the connection.</source>
        <translation>El análisis se detuvo: el servidor del modelo en %1 rechazó la conexión.</translation>
    </message>
    <message>
        <source>The analysis stopped: the model server at %1 closed the connection without an answer.</source>
        <translation>El análisis se detuvo: el servidor del modelo en %1 cerró la conexión sin responder.</translation>
    </message>
    <message>
        <source>The analysis stopped: the model server at %1 did not answer in time.</source>
        <translation>El análisis se detuvo: el servidor del modelo en %1 no respondió a tiempo.</translation>
    </message>
    <message>
        <source>The analysis stopped: the model server %1 could not be found.</source>
        <translation>El análisis se detuvo: no se encontró el servidor del modelo %1.</translation>
    </message>
    <message>
        <source>The analysis stopped: the model server at %1 could not be reached.</source>
        <translation>El análisis se detuvo: no se pudo contactar con el servidor del modelo en %1.</translation>
    </message>
    <message>
        <source>Check that the server is running and reachable, and that the model chosen in Settings &gt; Select LLM is the one it serves.</source>
        <translation>Compruebe que el servidor está en marcha y accesible, y que el modelo elegido en Configuración &gt; Seleccionar LLM es el que ofrece.</translation>
    </message>
    <message>
        <source>Files analyzed before the failure: %1 of %2. Their results are kept in the cache; the next analysis asks only for the rest.</source>
        <translation>Archivos analizados antes del fallo: %1 de %2. Sus resultados se guardan en la caché; el próximo análisis solo pide el resto.</translation>
    </message>
    <message>
        <source>[SCAN] Left out of the destination folders (it cannot be read): %1</source>
        <translation>[SCAN] Excluido de las carpetas de destino (no se puede leer): %1</translation>
    </message>
    <message>
        <source>The analysis stopped: the model server at %1 answered every request with a server error.</source>
        <translation>El análisis se detuvo: el servidor del modelo en %1 respondió a todas las solicitudes con un error del servidor.</translation>
    </message>
    <message>
        <source>The analysis did not start: the categorization cache %1 cannot be used: %2

No file was sent to the model. Check the file and its folder (or move it away, and a new cache is made), then start Tessary again.</source>
        <translation>El análisis no se inició: la caché de categorización %1 no se puede usar: %2

No se envió ningún archivo al modelo. Compruebe el archivo y su carpeta (o muévalo a otro lugar y se creará una caché nueva) y vuelva a iniciar Tessary.</translation>
    </message>
    <message>
        <source>The analysis stopped: the model server at %1 could not process any of the first requests (%2).</source>
        <translation>El análisis se detuvo: el servidor del modelo en %1 no pudo procesar ninguna de las primeras solicitudes (%2).</translation>
    </message>
    <message>
        <source>The analysis stopped: the model server at %1 sent an answer larger than %2 MiB, which was not read.</source>
        <translation>El análisis se detuvo: el servidor del modelo en %1 envió una respuesta de más de %2 MiB, que no se leyó.</translation>
    </message>
    <message>
        <source>[SCAN] Checking earlier results against the folders in %1</source>
        <translation>[SCAN] Comprobando los resultados anteriores con las carpetas de %1</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Tessary could not start.</source>
        <translation>Tessary no se pudo iniciar.</translation>
    </message>
</context>
<context>
    <name>ApplicationRestart</name>
    <message>
        <source>The selected model settings could not be saved. The app will stay open.</source>
        <translation>No se pudo guardar la configuración del modelo seleccionado. La aplicación seguirá abierta.</translation>
    </message>
    <message>
        <source>Tessary could not restart. Close and reopen it manually.</source>
        <translation>Tessary no pudo reiniciarse. Ciérrelo y vuelva a abrirlo manualmente.</translation>
    </message>
</context>
<context>
    <name>BackendManagementDialog</name>
    <message>
        <source>Manage local backends...</source>
        <translation>Gestionar motores locales...</translation>
    </message>
    <message>
        <source>Changes take effect after restart. Model files are kept. CPU fallback is required while GPU backends are installed.</source>
        <translation>Los cambios se aplican tras reiniciar. Los archivos de modelo se conservan. El motor de CPU de respaldo es obligatorio mientras haya motores de GPU instalados.</translation>
    </message>
    <message>
        <source>Backend</source>
        <translation>Motor</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>This computer</source>
        <translation>Este equipo</translation>
    </message>
    <message>
        <source>Install...</source>
        <translation>Instalar...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Remove all</source>
        <translation>Quitar todos</translation>
    </message>
    <message>
        <source>Recheck hardware</source>
        <translation>Volver a comprobar el hardware</translation>
    </message>
    <message>
        <source>Cancel pending changes</source>
        <translation>Cancelar cambios pendientes</translation>
    </message>
    <message>
        <source>Removal pending</source>
        <translation>Eliminación pendiente</translation>
    </message>
    <message>
        <source>Installation pending</source>
        <translation>Instalación pendiente</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Instalado</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>No instalado</translation>
    </message>
    <message>
        <source>Supported</source>
        <translation>Compatible</translation>
    </message>
    <message>
        <source>Not supported on this computer</source>
        <translation>No compatible con este equipo</translation>
    </message>
    <message>
        <source>Reinstall...</source>
        <translation>Reinstalar...</translation>
    </message>
    <message>
        <source>Remove all backends?</source>
        <translation>¿Quitar todos los motores?</translation>
    </message>
    <message>
        <source>Remove %1?</source>
        <translation>¿Quitar %1?</translation>
    </message>
    <message>
        <source>Backend changes could not be applied. Review pending changes in backend management.</source>
        <translation>No se pudieron aplicar los cambios de los motores. Revise los cambios pendientes en la gestión de motores.</translation>
    </message>
    <message>
        <source>Hardware support has changed. Review the local backends for this computer.</source>
        <translation>La compatibilidad de hardware ha cambiado. Revise los motores locales de este equipo.</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Ahora no</translation>
    </message>
    <message>
        <source>Manage local &amp;backends...</source>
        <translation>&amp;Gestionar motores locales...</translation>
    </message>
</context>
<context>
    <name>BackendSetupDialog</name>
    <message>
        <source>Backend installed. Restart Tessary to use local models.</source>
        <translation>Motor instalado. Reinicie Tessary para usar modelos locales.</translation>
    </message>
    <message>
        <source>Local model backends</source>
        <translation>Motores de modelos locales</translation>
    </message>
    <message>
        <source>Restart Tessary</source>
        <translation>Reiniciar Tessary</translation>
    </message>
    <message>
        <source>Restart later</source>
        <translation>Reiniciar más tarde</translation>
    </message>
    <message>
        <source>CPU only</source>
        <translation>Solo CPU</translation>
    </message>
    <message>
        <source>Backend changes are ready. Restart Tessary to apply them.</source>
        <translation>Los cambios de los motores están listos. Reinicie Tessary para aplicarlos.</translation>
    </message>
    <message>
        <source>Checking system compatibility...</source>
        <translation>Comprobando la compatibilidad del sistema...</translation>
    </message>
    <message>
        <source>Install a backend to run local text and image models on this computer. Model files are downloaded separately.</source>
        <translation>Instale un motor para ejecutar modelos locales de texto e imagen en este equipo. Los archivos de modelo se descargan por separado.</translation>
    </message>
    <message>
        <source>Download and install</source>
        <translation>Descargar e instalar</translation>
    </message>
    <message>
        <source>Install from ZIP...</source>
        <translation>Instalar desde ZIP...</translation>
    </message>
    <message>
        <source>Runs on the CPU. Smallest download.</source>
        <translation>Se ejecuta en la CPU. La descarga más pequeña.</translation>
    </message>
    <message>
        <source>Uses the selected GPU backend and includes a separate CPU backend for fallback.</source>
        <translation>Usa el motor de GPU seleccionado e incluye un motor de CPU aparte como respaldo.</translation>
    </message>
    <message>
        <source>Installed size %1</source>
        <translation>Tamaño instalado %1</translation>
    </message>
    <message>
        <source>Use an HTTPS download source, or install a matching ZIP pack.</source>
        <translation>Use una fuente de descarga HTTPS o instale un paquete ZIP correspondiente.</translation>
    </message>
    <message>
        <source>Downloaded %1</source>
        <translation>Descargado %1</translation>
    </message>
    <message>
        <source>Verifying and installing...</source>
        <translation>Verificando e instalando...</translation>
    </message>
    <message>
        <source>The local backend is queued and installs at the next start.</source>
        <translation>El motor local está en cola y se instalará en el próximo inicio.</translation>
    </message>
    <message>
        <source>The pack server %1 could not be reached (%2). Check the network connection and try again, or use &quot;Install from ZIP...&quot; with a downloaded pack.</source>
        <translation>No se pudo contactar con el servidor de paquetes %1 (%2). Compruebe la conexión de red e inténtelo de nuevo, o use «Instalar desde ZIP...» con un paquete descargado.</translation>
    </message>
    <message>
        <source>This pack was downloaded before and is kept on this computer. It is checked and installed without downloading it again.</source>
        <translation>Este paquete ya se descargó y se conserva en este equipo. Se comprueba y se instala sin volver a descargarlo.</translation>
    </message>
    <message>
        <source>The pack server %1 answered with an error (HTTP %2). Try again later, or use &quot;Install from ZIP...&quot; with a downloaded pack.</source>
        <translation>El servidor de paquetes %1 respondió con un error (HTTP %2). Inténtelo de nuevo más tarde, o use «Instalar desde ZIP...» con un paquete descargado.</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Instalar</translation>
    </message>
</context>
<context>
    <name>CacheMaintenanceDialog</name>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Clear cache</source>
        <translation>Vaciar caché</translation>
    </message>
    <message>
        <source>Remove cached categorization results, image place lookups, or log files. Downloaded models are managed separately in the LLM dialog.</source>
        <translation>Elimine los resultados de categorización en caché, las búsquedas de lugares de las imágenes o los archivos de registro. Los modelos descargados se gestionan por separado en la ventana de LLM.</translation>
    </message>
    <message>
        <source>Cache cleanup is unavailable while analysis is running.</source>
        <translation>La limpieza de la caché no está disponible mientras se ejecuta un análisis.</translation>
    </message>
    <message>
        <source>Categorization cache</source>
        <translation>Caché de categorización</translation>
    </message>
    <message>
        <source>Image location cache</source>
        <translation>Caché de ubicaciones de imágenes</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Registros</translation>
    </message>
    <message>
        <source>Saves earlier sorting suggestions so files and folders can be analyzed faster next time.</source>
        <translation>Guarda sugerencias de ordenación anteriores para analizar más rápido los archivos y carpetas la próxima vez.</translation>
    </message>
    <message>
        <source>Saves place names found for photo locations so the app can reuse them without another online lookup.</source>
        <translation>Guarda los nombres de lugares encontrados para las ubicaciones de las fotos, para que la aplicación los reutilice sin otra búsqueda en línea.</translation>
    </message>
    <message>
        <source>Stores application log files used for troubleshooting and error reporting.</source>
        <translation>Guarda los archivos de registro de la aplicación usados para resolver problemas e informar de errores.</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Ruta:</translation>
    </message>
    <message>
        <source>Estimated size:</source>
        <translation>Tamaño estimado:</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vaciar</translation>
    </message>
    <message>
        <source>This cache is already empty.</source>
        <translation>Esta caché ya está vacía.</translation>
    </message>
    <message>
        <source>Confirm cache clear</source>
        <translation>Confirmar el vaciado de la caché</translation>
    </message>
    <message>
        <source>Clear %1?</source>
        <translation>¿Vaciar %1?</translation>
    </message>
    <message>
        <source>Path: %1
Estimated reclaimed space: %2

This cannot be undone.</source>
        <translation>Ruta: %1
Espacio liberado estimado: %2

Esta acción no se puede deshacer.</translation>
    </message>
    <message>
        <source>Cleared %1.</source>
        <translation>%1 vaciado.</translation>
    </message>
    <message>
        <source>The selected cache could not be removed.</source>
        <translation>No se pudo eliminar la caché seleccionada.</translation>
    </message>
    <message>
        <source>Clear %1</source>
        <translation>Vaciar %1</translation>
    </message>
</context>
<context>
    <name>CategorizationDialog</name>
    <message>
        <source>This folder will be created if approved.</source>
        <translation>Esta carpeta se creará si se aprueba.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Apply changes</source>
        <translation>Aplicar cambios</translation>
    </message>
    <message>
        <source>Review and Confirm</source>
        <translation>Revisar y confirmar</translation>
    </message>
    <message>
        <source>Undo this change</source>
        <translation>Deshacer este cambio</translation>
    </message>
    <message>
        <source>Select the highlighted items so their changes can be applied (Ctrl+Space).</source>
        <translation>Selecciona los elementos resaltados para poder aplicar sus cambios (Ctrl+Espacio).</translation>
    </message>
    <message>
        <source>Select valid rename suggestions automatically. Items that also need sorting are selected only when automatic sorting selection is on. Review your selections before choosing %1.</source>
        <translation>Selecciona automáticamente las sugerencias de nombre válidas. Los elementos que también deben ordenarse solo se seleccionan si la selección automática de ordenación está activada. Revise sus selecciones antes de elegir %1.</translation>
    </message>
    <message>
        <source>Select valid sorting suggestions automatically. Items that also need renaming are selected only when automatic rename selection is on. Review your selections before choosing %1.</source>
        <translation>Selecciona automáticamente las sugerencias de ordenación válidas. Los elementos que también deben renombrarse solo se seleccionan si la selección automática de nombres está activada. Revise sus selecciones antes de elegir %1.</translation>
    </message>
    <message>
        <source>Change the category and subcategory for all highlighted items.</source>
        <translation>Cambia la categoría y la subcategoría de todos los elementos resaltados.</translation>
    </message>
    <message>
        <source>Process</source>
        <translation>Procesar</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Suggested filename</source>
        <translation>Nombre de archivo sugerido</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Subcategory</source>
        <translation>Subcategoría</translation>
    </message>
    <message>
        <source>Target folder</source>
        <translation>Carpeta de destino</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>Moved</source>
        <translation>Movido</translation>
    </message>
    <message>
        <source>Renamed</source>
        <translation>Renombrado</translation>
    </message>
    <message>
        <source>Renamed &amp; Moved</source>
        <translation>Renombrado &amp; movido</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Omitido</translation>
    </message>
    <message>
        <source>Not selected</source>
        <translation>No seleccionado</translation>
    </message>
    <message>
        <source>No items selected</source>
        <translation>No hay elementos seleccionados</translation>
    </message>
    <message>
        <source>Highlight one or more rows to select them for processing.</source>
        <translation>Resalte una o varias filas para seleccionarlas para el procesamiento.</translation>
    </message>
    <message>
        <source>Bulk edit unavailable</source>
        <translation>Edición conjunta no disponible</translation>
    </message>
    <message>
        <source>Bulk editing categories is unavailable while picture rename-only mode is active.</source>
        <translation>La edición conjunta de categorías no está disponible mientras el modo de solo renombrar imágenes esté activo.</translation>
    </message>
    <message>
        <source>Highlight one or more rows to edit their categories.</source>
        <translation>Resalte una o varias filas para editar sus categorías.</translation>
    </message>
    <message>
        <source>Undo stopped: %1</source>
        <translation>La acción de deshacer se detuvo: %1</translation>
    </message>
    <message>
        <source>Undo stopped at &quot;%1&quot;: %2</source>
        <translation>La acción de deshacer se detuvo en «%1»: %2</translation>
    </message>
    <message>
        <source>The files not moved back yet stay listed; choose %1 to try again.</source>
        <translation>Los archivos que aún no se han devuelto siguen en la lista; elija %1 para volver a intentarlo.</translation>
    </message>
    <message>
        <source>Applying stopped: %1</source>
        <translation>La aplicación se detuvo: %1</translation>
    </message>
    <message>
        <source>Applying stopped at &quot;%1&quot;: %2</source>
        <translation>La aplicación se detuvo en «%1»: %2</translation>
    </message>
    <message>
        <source>The files moved so far can be undone; choose %1 again to go on with the rows that were not reached.</source>
        <translation>Los archivos movidos hasta ahora se pueden deshacer; elija %1 de nuevo para continuar con las filas que no se alcanzaron.</translation>
    </message>
    <message>
        <source>The review could not be recorded: %1</source>
        <translation>No se pudo guardar la revisión: %1</translation>
    </message>
    <message>
        <source>The review could not be recorded at &quot;%1&quot;: %2</source>
        <translation>No se pudo guardar la revisión en «%1»: %2</translation>
    </message>
    <message>
        <source>Unchanged</source>
        <translation>Sin cambios</translation>
    </message>
    <message>
        <source>%1 of %2 entries could not be analyzed and are not selected; their Status says why.</source>
        <translation>%1 de %2 entradas no se pudieron analizar y no están seleccionadas; su estado indica el motivo.</translation>
    </message>
    <message>
        <source>Moved or renamed: %1  |  Skipped: %2  |  Failed: %3</source>
        <translation>Movidos o renombrados: %1  |  Omitidos: %2  |  Fallidos: %3</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fallido</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Fallido: %1</translation>
    </message>
    <message>
        <source>Copied; the original was kept</source>
        <translation>Copiado; se conservó el original</translation>
    </message>
    <message>
        <source>Nothing to edit</source>
        <translation>Nada que editar</translation>
    </message>
    <message>
        <source>The highlighted rows are renamed without moving, so they have no category to edit.</source>
        <translation>Las filas resaltadas se renombran sin moverlas, así que no tienen categoría que editar.</translation>
    </message>
    <message>
        <source>Loading the review: %1 of %2 rows</source>
        <translation>Cargando la revisión: %1 de %2 filas</translation>
    </message>
    <message>
        <source>Recording the review: %1 of %2 rows</source>
        <translation>Guardando la revisión: %1 de %2 filas</translation>
    </message>
    <message>
        <source>Applying changes: %1 of %2 rows</source>
        <translation>Aplicando cambios: %1 de %2 filas</translation>
    </message>
    <message>
        <source>Undoing: %1 of %2 files</source>
        <translation>Deshaciendo: %1 de %2 archivos</translation>
    </message>
    <message>
        <source>Editing rows: %1 of %2</source>
        <translation>Editando filas: %1 de %2</translation>
    </message>
    <message>
        <source>Sorting rows: %1 of %2</source>
        <translation>Ordenando filas: %1 de %2</translation>
    </message>
    <message>
        <source>The cached results of this batch were not kept: %1</source>
        <translation>Los resultados en caché de esta ejecución no se han conservado: %1</translation>
    </message>
    <message>
        <source>Renames these files in their own folders. While it is checked, no row gets a subcategory folder.</source>
        <translation>Renombra estos archivos en sus propias carpetas. Mientras esté marcada, ninguna fila obtiene una carpeta de subcategoría.</translation>
    </message>
    <message>
        <source>Renamed in its own folder: &quot;%1&quot; is checked.</source>
        <translation>Se renombra en su propia carpeta: «%1» está marcada.</translation>
    </message>
    <message>
        <source>Off while &quot;%1&quot; is checked: no row gets a subcategory folder.</source>
        <translation>Desactivada mientras «%1» esté marcada: ninguna fila obtiene una carpeta de subcategoría.</translation>
    </message>
    <message>
        <source>Tip: Click %1 cells or press F2 to rename them.</source>
        <translation>Consejo: haga clic en las celdas %1 o pulse F2 para cambiarles el nombre.</translation>
    </message>
    <message>
        <source>Dry ru&amp;n preview</source>
        <translation>Vista previa de la sim&amp;ulación</translation>
    </message>
    <message>
        <source>Apply cha&amp;nges</source>
        <translation>Aplicar &amp;cambios</translation>
    </message>
    <message>
        <source>Select &amp;all</source>
        <translation>&amp;Seleccionar todo</translation>
    </message>
    <message>
        <source>Automatically select &amp;rename suggestions</source>
        <translation>Seleccionar automáticamente &amp;las sugerencias de nombre</translation>
    </message>
    <message>
        <source>Automatically select &amp;sorting suggestions</source>
        <translation>Seleccionar automáticamente las sugerencias de &amp;ordenación</translation>
    </message>
    <message>
        <source>Select &amp;highlighted</source>
        <translation>Seleccionar &amp;resaltados</translation>
    </message>
    <message>
        <source>&amp;Edit selected...</source>
        <translation>&amp;Editar seleccionados...</translation>
    </message>
    <message>
        <source>Create su&amp;bcategory folders</source>
        <translation>Cre&amp;ar carpetas de subcategorías</translation>
    </message>
    <message>
        <source>&amp;Dry run (preview only, do not move files)</source>
        <translation>Simulación (solo vista &amp;previa, no mover archivos)</translation>
    </message>
    <message>
        <source>Rename &amp;pictures without moving</source>
        <translation>Renombrar &amp;imágenes sin moverlas</translation>
    </message>
    <message>
        <source>Rename documen&amp;ts without moving</source>
        <translation>Renombrar documentos sin &amp;moverlos</translation>
    </message>
    <message>
        <source>Pre&amp;view</source>
        <translation>&amp;Vista previa</translation>
    </message>
    <message>
        <source>Continue &amp;Later</source>
        <translation>Continuar más &amp;tarde</translation>
    </message>
    <message>
        <source>&amp;Undo this change</source>
        <translation>&amp;Deshacer este cambio</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Cannot move here: %1 is a file, not a folder.</source>
        <translation>No se puede mover aquí: %1 es un archivo, no una carpeta.</translation>
    </message>
    <message>
        <source>The review history could not record this batch: %1. Its undo plan was saved as usual.</source>
        <translation>El historial de revisión no pudo registrar este lote: %1. Su plan para deshacer se guardó como de costumbre.</translation>
    </message>
    <message numerus="yes">
        <source>Edited %n row(s);</source>
        <translation>
            <numerusform>%n fila editada;</numerusform>
            <numerusform>%n filas editadas;</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n highlighted row(s) left unchanged: they are renamed without moving.</source>
        <translation>
            <numerusform>%n fila resaltada sin cambios: se renombra sin moverla.</numerusform>
            <numerusform>%n filas resaltadas sin cambios: se renombran sin moverlas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Undone: %n change(s) taken back.</source>
        <translation>
            <numerusform>Deshecho: se revirtió %n cambio.</numerusform>
            <numerusform>Deshecho: se revirtieron %n cambios.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n could not be taken back; their Status says why.</source>
        <translation>
            <numerusform>%n no se pudo revertir; su estado indica por qué.</numerusform>
            <numerusform>%n no se pudieron revertir; su estado indica por qué.</numerusform>
        </translation>
    </message>
    <message>
        <source>Dry run: %1 of %2 rows checked</source>
        <translation>Simulación: %1 de %2 filas comprobadas</translation>
    </message>
    <message>
        <source>Quitting: the current file is finished and the moves made so far are recorded first.</source>
        <translation>Saliendo: se termina el archivo actual y primero se registran los movimientos hechos hasta ahora.</translation>
    </message>
</context>
<context>
    <name>CategorizationProgressDialog</name>
    <message>
        <source>Activity log</source>
        <translation>Registro de actividad</translation>
    </message>
    <message>
        <source>Analyzing Files</source>
        <translation>Analizando archivos</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Completado</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Document analysis</source>
        <translation>Análisis de documentos</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Finding destinations</source>
        <translation>Buscando destinos</translation>
    </message>
    <message>
        <source>Image analysis</source>
        <translation>Análisis de imágenes</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>In progress</source>
        <translation>En curso</translation>
    </message>
    <message>
        <source>Pending</source>
        <translation>Pendiente</translation>
    </message>
    <message>
        <source>Processed %1/%2  |  In progress: %3  |  Pending: %4</source>
        <translation>Procesados %1/%2  |  En curso: %3  |  Pendientes: %4</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Omitido</translation>
    </message>
    <message>
        <source>Stage %1: %2</source>
        <translation>Etapa %1: %2</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>[STOP] Analysis will stop after the current item is processed.</source>
        <translation>[STOP] El análisis se detendrá después de procesar el elemento actual.</translation>
    </message>
    <message>
        <source>  |  Failed: %1</source>
        <translation>  |  Fallidos: %1</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fallido</translation>
    </message>
    <message>
        <source>Choosing categories</source>
        <translation>Eligiendo categorías</translation>
    </message>
    <message>
        <source>&amp;Stop Analysis</source>
        <translation>&amp;Detener análisis</translation>
    </message>
</context>
<context>
    <name>CategorizationService</name>
    <message>
        <source>The model could not process this file: %1</source>
        <translation>El modelo no pudo procesar este archivo: %1</translation>
    </message>
    <message>
        <source>[REMOTE] Waiting for the server: it is loading its model. Retrying %1 in %2s...</source>
        <translation>[REMOTE] Esperando al servidor: está cargando su modelo. Nuevo intento con %1 en %2 s...</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sí</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Target folder</source>
        <translation>Carpeta de destino</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>Carpeta nueva</translation>
    </message>
    <message>
        <source>Current Path</source>
        <translation>Ruta actual</translation>
    </message>
    <message>
        <source>Why</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Subcat</source>
        <translation>Subcat.</translation>
    </message>
    <message>
        <source>Categorization Path</source>
        <translation>Ruta de categorización</translation>
    </message>
</context>
<context>
    <name>CustomApiDialog</name>
    <message>
        <source>API key (optional)</source>
        <translation>Clave de API (opcional)</translation>
    </message>
    <message>
        <source>Base URL or endpoint</source>
        <translation>URL base o punto de conexión</translation>
    </message>
    <message>
        <source>Custom OpenAI-compatible API</source>
        <translation>API personalizada compatible con OpenAI</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Nombre para mostrar</translation>
    </message>
    <message>
        <source>Enter a base URL (for example %1) or a full /chat/completions endpoint.</source>
        <translation>Introduzca una URL base (por ejemplo %1) o un punto de conexión /chat/completions completo.</translation>
    </message>
    <message>
        <source>Makes this connection available in the visual model selector. Image contents are sent to the selected server.</source>
        <translation>Hace que esta conexión esté disponible en el selector de modelos visuales. El contenido de las imágenes se envía al servidor seleccionado.</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Send images to server?</source>
        <translation>¿Enviar imágenes al servidor?</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>This server is reached over plain http: the API key is sent unencrypted. Use https for a server on another computer.</source>
        <translation>A este servidor se accede por http sin cifrar: la clave de API se envía sin cifrar. Use https para un servidor en otro equipo.</translation>
    </message>
    <message>
        <source>Vision-capable model</source>
        <translation>Modelo con capacidad de visión</translation>
    </message>
    <message>
        <source>When this connection is selected for image analysis, the scanned images will be sent to the configured API server for processing.

Click OK to enable this setting or Cancel to leave it disabled.</source>
        <translation>Cuando esta conexión esté seleccionada para el análisis de imágenes, las imágenes analizadas se enviarán al servidor de API configurado para su procesamiento.

Haga clic en Aceptar para activar este ajuste o en Cancelar para dejarlo desactivado.</translation>
    </message>
    <message>
        <source>e.g. %1</source>
        <translation>p. ej. %1</translation>
    </message>
    <message>
        <source>e.g. llama-3.1, gpt-4o-mini</source>
        <translation>p. ej. llama-3.1, gpt-4o-mini</translation>
    </message>
</context>
<context>
    <name>CustomLLMDialog</name>
    <message>
        <source>Browse…</source>
        <translation>Examinar…</translation>
    </message>
    <message>
        <source>Custom local LLM</source>
        <translation>LLM local personalizado</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Nombre para mostrar</translation>
    </message>
    <message>
        <source>GGUF models (*.gguf);;All files (*.*)</source>
        <translation>Modelos GGUF (*.gguf);;Todos los archivos (*.*)</translation>
    </message>
    <message>
        <source>MMProj file (.gguf, optional)</source>
        <translation>Archivo MMProj (.gguf, opcional)</translation>
    </message>
    <message>
        <source>Model file (.gguf)</source>
        <translation>Archivo de modelo (.gguf)</translation>
    </message>
    <message>
        <source>Optional, enables this model for image analysis</source>
        <translation>Opcional, habilita este modelo para el análisis de imágenes</translation>
    </message>
    <message>
        <source>Select .gguf MMProj file</source>
        <translation>Seleccionar archivo MMProj .gguf</translation>
    </message>
    <message>
        <source>Select .gguf model</source>
        <translation>Seleccionar modelo .gguf</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a GGUF model file: it is missing or does not begin with the GGUF header.</source>
        <translation>«%1» no es un archivo de modelo GGUF: no existe o no empieza con la cabecera GGUF.</translation>
    </message>
</context>
<context>
    <name>DialogUtils</name>
    <message>
        <source>Resize the window</source>
        <translation>Cambiar el tamaño de la ventana</translation>
    </message>
</context>
<context>
    <name>DryRunPreviewDialog</name>
    <message>
        <source>Dry run preview</source>
        <translation>Vista previa de la simulación</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>To</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Moves to</source>
        <translation>Se mueve a</translation>
    </message>
</context>
<context>
    <name>FolderContentsModel</name>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Fecha de modificación</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unidad</translation>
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
        <translation> (próximamente)</translation>
    </message>
    <message>
        <source> (plugin)</source>
        <translation> (complemento)</translation>
    </message>
    <message>
        <source>Archive index</source>
        <translation>Índice del archivo</translation>
    </message>
    <message>
        <source>Area:</source>
        <translation>Área:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Examinar...</translation>
    </message>
    <message>
        <source>Check an existing Johnny.Decimal archive for duplicate IDs, malformed numbers, folders outside ranges, and missing area/category structure.</source>
        <translation>Comprobar un archivo Johnny.Decimal existente en busca de ID duplicados, números mal formados, carpetas fuera de rango y estructura de áreas o categorías que falte.</translation>
    </message>
    <message>
        <source>Choose a destination folder.</source>
        <translation>Elija una carpeta de destino.</translation>
    </message>
    <message>
        <source>Choose an available folder structure.</source>
        <translation>Elija una estructura de carpetas disponible.</translation>
    </message>
    <message>
        <source>Choose destination folder</source>
        <translation>Elegir carpeta de destino</translation>
    </message>
    <message>
        <source>Choose the language for starter folder names. Translation uses the selected LLM and does not change your category language.</source>
        <translation>Elija el idioma de los nombres de las carpetas iniciales. La traducción usa el LLM seleccionado y no cambia el idioma de sus categorías.</translation>
    </message>
    <message>
        <source>Create Johnny.Decimal folder</source>
        <translation>Crear carpeta Johnny.Decimal</translation>
    </message>
    <message>
        <source>Create folder structure</source>
        <translation>Crear estructura de carpetas</translation>
    </message>
    <message>
        <source>Create folder</source>
        <translation>Crear carpeta</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crear</translation>
    </message>
    <message>
        <source>Created %1.</source>
        <translation>Se creó %1.</translation>
    </message>
    <message>
        <source>Destination:</source>
        <translation>Destino:</translation>
    </message>
    <message>
        <source>Enter a folder name.</source>
        <translation>Introduzca un nombre de carpeta.</translation>
    </message>
    <message>
        <source>Enter an area name.</source>
        <translation>Introduzca un nombre de área.</translation>
    </message>
    <message>
        <source>Finishing the current translation request…</source>
        <translation>Terminando la solicitud de traducción actual…</translation>
    </message>
    <message>
        <source>Folder language:</source>
        <translation>Idioma de las carpetas:</translation>
    </message>
    <message>
        <source>Folder structure created</source>
        <translation>Estructura de carpetas creada</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Carpeta:</translation>
    </message>
    <message>
        <source>Folders to create:</source>
        <translation>Carpetas que se crearán:</translation>
    </message>
    <message>
        <source>Johnny.Decimal folder created</source>
        <translation>Carpeta Johnny.Decimal creada</translation>
    </message>
    <message>
        <source>Next folder</source>
        <translation>Siguiente carpeta</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>Vista previa:</translation>
    </message>
    <message>
        <source>Proposals</source>
        <translation>Propuestas</translation>
    </message>
    <message>
        <source>Ready to create.</source>
        <translation>Listo para crear.</translation>
    </message>
    <message>
        <source>Refresh index</source>
        <translation>Actualizar índice</translation>
    </message>
    <message>
        <source>Refresh report</source>
        <translation>Actualizar informe</translation>
    </message>
    <message>
        <source>Retry translation</source>
        <translation>Reintentar la traducción</translation>
    </message>
    <message>
        <source>Starter structure</source>
        <translation>Estructura inicial</translation>
    </message>
    <message>
        <source>Translating folder names…</source>
        <translation>Traduciendo nombres de carpetas…</translation>
    </message>
    <message>
        <source>Validation report</source>
        <translation>Informe de validación</translation>
    </message>
    <message>
        <source>View a readable map of Johnny.Decimal areas, categories, and item folders in the selected archive.</source>
        <translation>Ver un mapa legible de las áreas, categorías y carpetas de elementos Johnny.Decimal del archivo seleccionado.</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Trabajo</translation>
    </message>
    <message numerus="yes">
        <source>Created %n folder(s).</source>
        <translation>
            <numerusform>Se creó %n carpeta.</numerusform>
            <numerusform>Se crearon %n carpetas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s) already existed.</source>
        <translation>
            <numerusform>%n carpeta ya existía.</numerusform>
            <numerusform>%n carpetas ya existían.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FolderStructurePluginDialog</name>
    <message>
        <source>Verified package</source>
        <translation>Paquete verificado</translation>
    </message>
    <message>
        <source>Verified publisher</source>
        <translation>Editor verificado</translation>
    </message>
    <message>
        <source>Tessary catalog</source>
        <translation>Catálogo de Tessary</translation>
    </message>
    <message>
        <source>Manage Folder Structure Plugins</source>
        <translation>Gestionar complementos de estructura de carpetas</translation>
    </message>
    <message>
        <source>Install signed folder-structure packs for templates and smarter sorting guidance. Tessary verifies each pack before enabling it.</source>
        <translation>Instale paquetes firmados de estructura de carpetas para obtener plantillas y una guía de ordenación más inteligente. Tessary verifica cada paquete antes de habilitarlo.</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Habilitado</translation>
    </message>
    <message>
        <source>Plugin</source>
        <translation>Complemento</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Editor</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>Install from File...</source>
        <translation>Instalar desde archivo...</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Instalar</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Desinstalar</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Disponible</translation>
    </message>
    <message>
        <source>Signature verified with trusted key %1.</source>
        <translation>Firma verificada con la clave de confianza %1.</translation>
    </message>
    <message>
        <source>Listed in the Tessary plugin catalog.</source>
        <translation>Incluido en el catálogo de complementos de Tessary.</translation>
    </message>
    <message>
        <source>No verified folder-structure plugins are installed or listed. Check for updates or install a signed plugin package from file.</source>
        <translation>No hay complementos verificados de estructura de carpetas instalados ni listados. Busque actualizaciones o instale un paquete de complemento firmado desde un archivo.</translation>
    </message>
    <message>
        <source>Unknown folder-structure plugin.</source>
        <translation>Complemento de estructura de carpetas desconocido.</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Deshabilitado</translation>
    </message>
    <message>
        <source>Available to install</source>
        <translation>Disponible para instalar</translation>
    </message>
    <message>
        <source>Verified publisher: %1</source>
        <translation>Editor verificado: %1</translation>
    </message>
    <message>
        <source>Publisher: %1</source>
        <translation>Editor: %1</translation>
    </message>
    <message>
        <source>This plugin is listed by the server catalog, but the downloadable package is not available from the catalog yet.</source>
        <translation>Este complemento figura en el catálogo del servidor, pero su paquete aún no se puede descargar del catálogo.</translation>
    </message>
    <message>
        <source>%1 %2
%3
Status: %4%5

%6</source>
        <translation>%1 %2
%3
Estado: %4%5

%6</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>Error al buscar actualizaciones</translation>
    </message>
    <message>
        <source>Failed to check for folder-structure plugin updates.</source>
        <translation>No se pudieron buscar actualizaciones de los complementos de estructura de carpetas.</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Error al actualizar</translation>
    </message>
    <message>
        <source>Failed to update folder-structure plugin state.</source>
        <translation>No se pudo actualizar el estado del complemento de estructura de carpetas.</translation>
    </message>
    <message>
        <source>Install Folder Structure Plugin</source>
        <translation>Instalar complemento de estructura de carpetas</translation>
    </message>
    <message>
        <source>Tessary plugins (*.tsryplugin *.zip);;All files (*)</source>
        <translation>Complementos de Tessary (*.tsryplugin *.zip);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Install failed</source>
        <translation>Error de instalación</translation>
    </message>
    <message>
        <source>Failed to install folder-structure plugin.</source>
        <translation>No se pudo instalar el complemento de estructura de carpetas.</translation>
    </message>
    <message>
        <source>Uninstall failed</source>
        <translation>Error al desinstalar</translation>
    </message>
    <message>
        <source>Failed to uninstall folder-structure plugin.</source>
        <translation>No se pudo desinstalar el complemento de estructura de carpetas.</translation>
    </message>
    <message>
        <source>%1 (update %2 available)</source>
        <translation>%1 (actualización %2 disponible)</translation>
    </message>
    <message>
        <source>%1; update to %2 available</source>
        <translation>%1; actualización a %2 disponible</translation>
    </message>
    <message>
        <source>Catalog at %1</source>
        <translation>Catálogo en %1</translation>
    </message>
    <message>
        <source>Listed in the plugin catalog at %1.</source>
        <translation>Incluido en el catálogo de complementos en %1.</translation>
    </message>
</context>
<context>
    <name>FolderStructurePluginInstallFlow</name>
    <message>
        <source>Failed to install folder-structure plugin.</source>
        <translation>No se pudo instalar el complemento de estructura de carpetas.</translation>
    </message>
    <message>
        <source>Install failed</source>
        <translation>Error de instalación</translation>
    </message>
</context>
<context>
    <name>FolderStructureTemplates</name>
    <message>
        <source>Media type folders</source>
        <translation>Carpetas por tipo de medio</translation>
    </message>
    <message>
        <source>General-purpose folders for Downloads, grouped by file type and common use.</source>
        <translation>Carpetas de uso general para Descargas, agrupadas por tipo de archivo y uso habitual.</translation>
    </message>
    <message>
        <source>Johnny.Decimal starter</source>
        <translation>Inicio Johnny.Decimal</translation>
    </message>
    <message>
        <source>Numbered areas and categories for a Johnny.Decimal-like archive.</source>
        <translation>Áreas y categorías numeradas para un archivo de estilo Johnny.Decimal.</translation>
    </message>
    <message>
        <source>PARA</source>
        <translation>PARA</translation>
    </message>
    <message>
        <source>Projects, Areas, Resources, and Archives for personal knowledge work.</source>
        <translation>Proyectos, áreas, recursos y archivos para el trabajo personal con el conocimiento.</translation>
    </message>
    <message>
        <source>GTD workflow</source>
        <translation>Flujo de trabajo GTD</translation>
    </message>
    <message>
        <source>Getting Things Done style folders for inboxes, actions, projects, and reference.</source>
        <translation>Carpetas al estilo Getting Things Done para bandejas de entrada, acciones, proyectos y referencia.</translation>
    </message>
    <message>
        <source>Chronological folders</source>
        <translation>Carpetas cronológicas</translation>
    </message>
    <message>
        <source>Date-based folders. Planned for a later version.</source>
        <translation>Carpetas por fecha. Previsto para una versión posterior.</translation>
    </message>
    <message>
        <source>Client, project, deliverable</source>
        <translation>Cliente, proyecto, entregable</translation>
    </message>
    <message>
        <source>Client and project workspaces. Planned for a later version.</source>
        <translation>Espacios de trabajo por cliente y proyecto. Previsto para una versión posterior.</translation>
    </message>
    <message>
        <source>Department folders</source>
        <translation>Carpetas por departamento</translation>
    </message>
    <message>
        <source>Business-oriented folders grouped by department or function.</source>
        <translation>Carpetas para empresas agrupadas por departamento o función.</translation>
    </message>
    <message>
        <source>Status lifecycle</source>
        <translation>Ciclo de vida por estado</translation>
    </message>
    <message>
        <source>Workflow folders grouped by review, progress, approval, and archive status.</source>
        <translation>Carpetas de flujo de trabajo agrupadas por estado de revisión, avance, aprobación y archivo.</translation>
    </message>
    <message>
        <source>Knowledge base</source>
        <translation>Base de conocimiento</translation>
    </message>
    <message>
        <source>Zettelkasten-adjacent folders for notes, references, topics, and maps of content.</source>
        <translation>Carpetas afines al Zettelkasten para notas, referencias, temas y mapas de contenido.</translation>
    </message>
    <message>
        <source>Numbered prefix folders</source>
        <translation>Carpetas con prefijo numérico</translation>
    </message>
    <message>
        <source>Simple numeric prefixes for predictable ordering in any file manager.</source>
        <translation>Prefijos numéricos sencillos para un orden predecible en cualquier gestor de archivos.</translation>
    </message>
</context>
<context>
    <name>FolderStructureUiText</name>
    <message>
        <source>Create numbered folders, browse the archive index, and check your folder structure. Compatible with Johnny.Decimal.</source>
        <translation>Cree carpetas numeradas, explore el índice del archivo y compruebe su estructura de carpetas. Compatible con Johnny.Decimal.</translation>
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
        <translation>No se pudo validar la estructura de carpetas de destino:
%1

%2</translation>
    </message>
    <message>
        <source>The destination contains folders deeper than %1 levels:
%2

Select a more specific destination folder or reorganize this branch.</source>
        <translation>El destino contiene carpetas con más de %1 niveles de profundidad:
%2

Seleccione una carpeta de destino más concreta o reorganice esta rama.</translation>
    </message>
</context>
<context>
    <name>FolderViewModel</name>
    <message>
        <source>plain text document</source>
        <translation>documento de texto sencillo</translation>
    </message>
    <message>
        <source>PDF document</source>
        <translation>documento PDF</translation>
    </message>
    <message>
        <source>PNG image</source>
        <translation>imagen PNG</translation>
    </message>
    <message>
        <source>JPEG image</source>
        <translation>imagen JPEG</translation>
    </message>
    <message>
        <source>GIF image</source>
        <translation>imagen GIF</translation>
    </message>
    <message>
        <source>WebP image</source>
        <translation>imagen WebP</translation>
    </message>
    <message>
        <source>SVG image</source>
        <translation>imagen SVG</translation>
    </message>
    <message>
        <source>TIFF image</source>
        <translation>imagen TIFF</translation>
    </message>
    <message>
        <source>HEIF image</source>
        <translation>imagen HEIF</translation>
    </message>
    <message>
        <source>Zip archive</source>
        <translation>archivador Zip</translation>
    </message>
    <message>
        <source>Tar archive</source>
        <translation>archivador Tar</translation>
    </message>
    <message>
        <source>Gzip archive</source>
        <translation>archivador Gzip</translation>
    </message>
    <message>
        <source>7-zip archive</source>
        <translation>archivador 7-zip</translation>
    </message>
    <message>
        <source>Word 2007 document</source>
        <translation>documento de Word 2007</translation>
    </message>
    <message>
        <source>Excel 2007 spreadsheet</source>
        <translation>hoja de cálculo de Excel 2007</translation>
    </message>
    <message>
        <source>PowerPoint 2007 presentation</source>
        <translation>presentación de PowerPoint 2007</translation>
    </message>
    <message>
        <source>Word document</source>
        <translation>documento de Word</translation>
    </message>
    <message>
        <source>Excel spreadsheet</source>
        <translation>hoja de cálculo de Excel</translation>
    </message>
    <message>
        <source>ODT document</source>
        <translation>documento ODT</translation>
    </message>
    <message>
        <source>ODS spreadsheet</source>
        <translation>hoja de cálculo ODS</translation>
    </message>
    <message>
        <source>HTML document</source>
        <translation>documento HTML</translation>
    </message>
    <message>
        <source>CSV document</source>
        <translation>documento CSV</translation>
    </message>
    <message>
        <source>JSON document</source>
        <translation>documento JSON</translation>
    </message>
    <message>
        <source>Markdown document</source>
        <translation>documento Markdown</translation>
    </message>
    <message>
        <source>XML document</source>
        <translation>documento XML</translation>
    </message>
    <message>
        <source>Python 3 script</source>
        <translation>secuencia de órdenes en Python 3</translation>
    </message>
    <message>
        <source>shell script</source>
        <translation>secuencia de órdenes en shell</translation>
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
        <translation>vídeo MPEG-4</translation>
    </message>
    <message>
        <source>Matroska video</source>
        <translation>vídeo Matroska</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconocido</translation>
    </message>
    <message>
        <source>empty document</source>
        <translation>documento vacío</translation>
    </message>
</context>
<context>
    <name>JohnnyDecimalIndexWidget</name>
    <message>
        <source>Export Markdown index</source>
        <translation>Exportar índice en Markdown</translation>
    </message>
    <message>
        <source>Markdown files (*.md)</source>
        <translation>Archivos Markdown (*.md)</translation>
    </message>
    <message>
        <source>Search ID or name</source>
        <translation>Buscar ID o nombre</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Unrecognized folder</source>
        <translation>Carpeta no reconocida</translation>
    </message>
    <message>
        <source>Areas: %1 | Categories: %2 | Items: %3</source>
        <translation>Áreas: %1 | Categorías: %2 | Elementos: %3</translation>
    </message>
    <message>
        <source>Scan limit reached; the index may be incomplete.</source>
        <translation>Se alcanzó el límite de exploración; puede que el índice esté incompleto.</translation>
    </message>
    <message>
        <source>No matching folders.</source>
        <translation>No hay carpetas coincidentes.</translation>
    </message>
    <message>
        <source>Choose an existing archive folder.</source>
        <translation>Elija una carpeta de archivo existente.</translation>
    </message>
    <message>
        <source>Folder is unavailable or outside the archive. Refresh the index.</source>
        <translation>La carpeta no está disponible o está fuera del archivo. Actualice el índice.</translation>
    </message>
    <message>
        <source>Could not open the selected folder.</source>
        <translation>No se pudo abrir la carpeta seleccionada.</translation>
    </message>
    <message>
        <source>Index exported.</source>
        <translation>Índice exportado.</translation>
    </message>
    <message>
        <source>Could not save the index: %1</source>
        <translation>No se pudo guardar el índice: %1</translation>
    </message>
    <message>
        <source>Missing item ID</source>
        <translation>Falta el ID del elemento</translation>
    </message>
    <message>
        <source>Malformed item ID</source>
        <translation>ID de elemento mal formado</translation>
    </message>
    <message>
        <source>Item in wrong category</source>
        <translation>Elemento en la categoría equivocada</translation>
    </message>
    <message>
        <source>Duplicate item ID</source>
        <translation>ID de elemento duplicado</translation>
    </message>
</context>
<context>
    <name>JohnnyDecimalValidator</name>
    <message>
        <source>Item folders checked: %1</source>
        <translation>Carpetas de elementos comprobadas: %1</translation>
    </message>
    <message>
        <source>Use a folder name such as 21.03 Project name.</source>
        <translation>Use un nombre de carpeta como 21.03 Nombre del proyecto.</translation>
    </message>
    <message>
        <source>Missing item ID</source>
        <translation>Falta el ID del elemento</translation>
    </message>
    <message>
        <source>This direct child of a category has no item ID.</source>
        <translation>Esta subcarpeta directa de una categoría no tiene ID de elemento.</translation>
    </message>
    <message>
        <source>Malformed item ID</source>
        <translation>ID de elemento mal formado</translation>
    </message>
    <message>
        <source>Expected two digits, a dot, two digits, a space, and a title.</source>
        <translation>Se esperaban dos dígitos, un punto, dos dígitos, un espacio y un título.</translation>
    </message>
    <message>
        <source>Item in wrong category</source>
        <translation>Elemento en la categoría equivocada</translation>
    </message>
    <message>
        <source>The item ID prefix differs from its parent category.</source>
        <translation>El prefijo del ID del elemento no coincide con su categoría superior.</translation>
    </message>
    <message>
        <source>Move the item to its matching category or correct its ID.</source>
        <translation>Mueva el elemento a su categoría correspondiente o corrija su ID.</translation>
    </message>
    <message>
        <source>Duplicate item ID</source>
        <translation>ID de elemento duplicado</translation>
    </message>
    <message>
        <source>This item ID appears in more than one folder in this archive.</source>
        <translation>Este ID de elemento aparece en más de una carpeta de este archivo.</translation>
    </message>
    <message>
        <source>Assign a unique ID to each item folder.</source>
        <translation>Asigne un ID único a cada carpeta de elemento.</translation>
    </message>
</context>
<context>
    <name>LLMSelectionDialog</name>
    <message>
        <source>Recommended</source>
        <translation>Recomendado</translation>
    </message>
    <message>
        <source>Download required.</source>
        <translation>Descarga necesaria.</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>Descargando…</translation>
    </message>
    <message>
        <source>Download cancelled.</source>
        <translation>Descarga cancelada.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>See details</source>
        <translation>Ver detalles</translation>
    </message>
    <message>
        <source>Hide details</source>
        <translation>Ocultar detalles</translation>
    </message>
    <message>
        <source>Unsupported LLM selection.</source>
        <translation>Selección de LLM no compatible.</translation>
    </message>
    <message>
        <source>Missing download URL environment variable (%1).</source>
        <translation>Falta la variable de entorno de la URL de descarga (%1).</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>File type</source>
        <translation>Tipo de archivo</translation>
    </message>
    <message>
        <source>GGUF text model</source>
        <translation>Modelo de texto GGUF</translation>
    </message>
    <message>
        <source>Runtime</source>
        <translation>Ejecución</translation>
    </message>
    <message>
        <source>Model ID</source>
        <translation>ID del modelo</translation>
    </message>
    <message>
        <source>Remote URL: unknown</source>
        <translation>URL remota: desconocida</translation>
    </message>
    <message>
        <source>Local path: unavailable</source>
        <translation>Ruta local: no disponible</translation>
    </message>
    <message>
        <source>File size: unknown</source>
        <translation>Tamaño del archivo: desconocido</translation>
    </message>
    <message>
        <source>Remote URL</source>
        <translation>URL remota</translation>
    </message>
    <message>
        <source>Local path</source>
        <translation>Ruta local</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Tamaño del archivo</translation>
    </message>
    <message>
        <source>Resume download</source>
        <translation>Reanudar descarga</translation>
    </message>
    <message>
        <source>Partial download detected. You can resume.</source>
        <translation>Se detectó una descarga parcial. Puede reanudarla.</translation>
    </message>
    <message>
        <source>Downloaded file is invalid or incomplete. Delete it and download again.</source>
        <translation>El archivo descargado no es válido o está incompleto. Elimínelo y descárguelo de nuevo.</translation>
    </message>
    <message>
        <source>Model ready.</source>
        <translation>Modelo listo.</translation>
    </message>
    <message>
        <source>Download complete.</source>
        <translation>Descarga completada.</translation>
    </message>
    <message>
        <source>Download error: %1</source>
        <translation>Error de descarga: %1</translation>
    </message>
    <message>
        <source>Delete downloaded model?</source>
        <translation>¿Eliminar el modelo descargado?</translation>
    </message>
    <message>
        <source>Delete the downloaded model %1?</source>
        <translation>¿Eliminar el modelo descargado %1?</translation>
    </message>
    <message>
        <source>Failed to delete downloaded model.</source>
        <translation>No se pudo eliminar el modelo descargado.</translation>
    </message>
    <message>
        <source>Deleted downloaded model.</source>
        <translation>Modelo descargado eliminado.</translation>
    </message>
    <message>
        <source>No downloaded model found to delete.</source>
        <translation>No se encontró ningún modelo descargado que eliminar.</translation>
    </message>
    <message>
        <source>GGUF vision projector</source>
        <translation>Proyector de visión GGUF</translation>
    </message>
    <message>
        <source>Missing download URL environment variable.</source>
        <translation>Falta la variable de entorno de la URL de descarga.</translation>
    </message>
    <message>
        <source>This file is also the chosen text model; it will no longer be available.</source>
        <translation>Este archivo es también el modelo de texto elegido; dejará de estar disponible.</translation>
    </message>
    <message>
        <source>API connections</source>
        <translation>Conexiones de API</translation>
    </message>
    <message>
        <source>Add…</source>
        <translation>Añadir…</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Examinar…</translation>
    </message>
    <message>
        <source>ChatGPT (OpenAI API key)</source>
        <translation>ChatGPT (clave de API de OpenAI)</translation>
    </message>
    <message>
        <source>ChatGPT will use your API key and model.</source>
        <translation>ChatGPT usará su clave de API y su modelo.</translation>
    </message>
    <message>
        <source>Choose LLM Mode</source>
        <translation>Elegir modo de LLM</translation>
    </message>
    <message>
        <source>Choose a downloaded visual model or a vision-capable API connection. Enable vision support when adding or editing a custom API connection.</source>
        <translation>Elija un modelo visual descargado o una conexión de API con capacidad de visión. Active la compatibilidad con visión al añadir o editar una conexión de API personalizada.</translation>
    </message>
    <message>
        <source>Choose or add a custom API endpoint.</source>
        <translation>Elija o añada un punto de conexión de API personalizado.</translation>
    </message>
    <message>
        <source>Choose or add a custom model.</source>
        <translation>Elija o añada un modelo personalizado.</translation>
    </message>
    <message>
        <source>Choose where downloaded local LLM files are stored. Leave empty to use the platform default.</source>
        <translation>Elija dónde se guardan los archivos de LLM locales descargados. Déjelo vacío para usar la ubicación predeterminada de la plataforma.</translation>
    </message>
    <message>
        <source>Connection: %1</source>
        <translation>Conexión: %1</translation>
    </message>
    <message>
        <source>Custom API selected.</source>
        <translation>API personalizada seleccionada.</translation>
    </message>
    <message>
        <source>Custom OpenAI-compatible API (advanced)</source>
        <translation>API personalizada compatible con OpenAI (avanzado)</translation>
    </message>
    <message>
        <source>Custom local LLM (gguf)</source>
        <translation>LLM local personalizado (gguf)</translation>
    </message>
    <message>
        <source>Custom model selected.</source>
        <translation>Modelo personalizado seleccionado.</translation>
    </message>
    <message>
        <source>Custom: %1</source>
        <translation>Personalizado: %1</translation>
    </message>
    <message>
        <source>Default: %1</source>
        <translation>Predeterminado: %1</translation>
    </message>
    <message>
        <source>Delete custom API</source>
        <translation>Eliminar API personalizada</translation>
    </message>
    <message>
        <source>Delete custom model</source>
        <translation>Eliminar modelo personalizado</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Descargas</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Editar…</translation>
    </message>
    <message>
        <source>Enter your Gemini API key and model to continue.</source>
        <translation>Introduzca su clave de API de Gemini y el modelo para continuar.</translation>
    </message>
    <message>
        <source>Enter your OpenAI API key and model to continue.</source>
        <translation>Introduzca su clave de API de OpenAI y el modelo para continuar.</translation>
    </message>
    <message>
        <source>Gemini (Google AI Studio API key)</source>
        <translation>Gemini (clave de API de Google AI Studio)</translation>
    </message>
    <message>
        <source>Gemini API key</source>
        <translation>Clave de API de Gemini</translation>
    </message>
    <message>
        <source>Gemini will use your API key and model.</source>
        <translation>Gemini usará su clave de API y su modelo.</translation>
    </message>
    <message>
        <source>Get a Gemini API key</source>
        <translation>Obtener una clave de API de Gemini</translation>
    </message>
    <message>
        <source>Get an OpenAI API key</source>
        <translation>Obtener una clave de API de OpenAI</translation>
    </message>
    <message>
        <source>Image analysis models</source>
        <translation>Modelos de análisis de imágenes</translation>
    </message>
    <message>
        <source>Legacy model kept for existing downloads.</source>
        <translation>Modelo antiguo que se conserva para las descargas existentes.</translation>
    </message>
    <message>
        <source>Local LLMs</source>
        <translation>LLM locales</translation>
    </message>
    <message>
        <source>Local backends are not installed.</source>
        <translation>Los motores locales no están instalados.</translation>
    </message>
    <message>
        <source>Model storage</source>
        <translation>Almacenamiento de modelos</translation>
    </message>
    <message>
        <source>OpenAI API key</source>
        <translation>Clave de API de OpenAI</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Proveedor</translation>
    </message>
    <message>
        <source>Remove &apos;%1&apos; from your custom API list? This does not affect the server.</source>
        <translation>¿Quitar «%1» de su lista de API personalizadas? Esto no afecta al servidor.</translation>
    </message>
    <message>
        <source>Remove &apos;%1&apos; from your custom LLMs? This does not delete the file on disk.</source>
        <translation>¿Quitar «%1» de sus LLM personalizados? Esto no elimina el archivo del disco.</translation>
    </message>
    <message>
        <source>Select LLM Mode</source>
        <translation>Seleccionar modo de LLM</translation>
    </message>
    <message>
        <source>Select model storage folder</source>
        <translation>Seleccionar carpeta de almacenamiento de modelos</translation>
    </message>
    <message>
        <source>Set up local backends...</source>
        <translation>Configurar motores locales...</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Use Google&apos;s Gemini models with your AI Studio API key (internet required).</source>
        <translation>Usar los modelos Gemini de Google con su clave de API de AI Studio (requiere Internet).</translation>
    </message>
    <message>
        <source>Use OpenAI-compatible endpoints such as LM Studio or Ollama (local or remote).</source>
        <translation>Usar puntos de conexión compatibles con OpenAI, como LM Studio u Ollama (locales o remotos).</translation>
    </message>
    <message>
        <source>Use a local GGUF model from your computer.</source>
        <translation>Usar un modelo GGUF local de su equipo.</translation>
    </message>
    <message>
        <source>Use default</source>
        <translation>Usar predeterminado</translation>
    </message>
    <message>
        <source>Use your own OpenAI API key to access ChatGPT models (internet required).</source>
        <translation>Usar su propia clave de API de OpenAI para acceder a los modelos de ChatGPT (requiere Internet).</translation>
    </message>
    <message>
        <source>Visual model</source>
        <translation>Modelo visual</translation>
    </message>
    <message>
        <source>Your key is stored locally in the config file for this device.</source>
        <translation>Su clave se guarda localmente en el archivo de configuración de este dispositivo.</translation>
    </message>
    <message>
        <source>e.g. gemini-2.5-flash-lite, gemini-2.5-flash, gemini-2.5-pro</source>
        <translation>p. ej. gemini-2.5-flash-lite, gemini-2.5-flash, gemini-2.5-pro</translation>
    </message>
    <message>
        <source>e.g. gpt-4o-mini, gpt-4.1, o3-mini</source>
        <translation>p. ej. gpt-4o-mini, gpt-4.1, o3-mini</translation>
    </message>
    <message>
        <source>Waiting for the server: nothing received for %1 s.</source>
        <translation>Esperando al servidor: no se ha recibido nada en %1 s.</translation>
    </message>
    <message>
        <source>Alternative 7B local model with strong instruction following. Best with GPU acceleration.</source>
        <translation>Modelo local 7B alternativo que sigue bien las instrucciones. Funciona mejor con aceleración por GPU.</translation>
    </message>
    <message>
        <source>Balanced local model for categorization with lower hardware requirements than 7B models.
Supports many languages for categorization.</source>
        <translation>Modelo local equilibrado para la categorización, con menos requisitos de hardware que los modelos 7B.
Admite muchos idiomas para la categorización.</translation>
    </message>
    <message>
        <source>High precision local model for categorization. Best suited for sorting into existing folder structures.
Supports many languages for categorization.</source>
        <translation>Modelo local de alta precisión para la categorización. Especialmente indicado para ordenar en estructuras de carpetas existentes.
Admite muchos idiomas para la categorización.</translation>
    </message>
    <message>
        <source>Larger local model. Slower on CPU, but performs much better with GPU acceleration.</source>
        <translation>Modelo local más grande. Más lento en la CPU, pero mucho mejor con aceleración por GPU.</translation>
    </message>
    <message>
        <source>Supports: %1.</source>
        <translation>Compatible con: %1.</translation>
    </message>
    <message>
        <source>Download error: the download server %1 did not answer in time. Check the network connection and try again.</source>
        <translation>Error de descarga: el servidor de descarga %1 no respondió a tiempo. Compruebe la conexión de red e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Download error: the download server %1 answered with an error (HTTP %2). Try again later.</source>
        <translation>Error de descarga: el servidor de descarga %1 respondió con un error (HTTP %2). Inténtelo de nuevo más tarde.</translation>
    </message>
    <message>
        <source>Download error: no space is left in %1. Free some space there and try again.</source>
        <translation>Error de descarga: no queda espacio en %1. Libere algo de espacio allí e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Download error: the download server %1 announced %2 for this file but sent %3, so its size is wrong. Try again later or use another download source.</source>
        <translation>Error de descarga: el servidor de descarga %1 anunció %2 para este archivo pero envió %3, así que su tamaño es incorrecto. Inténtelo de nuevo más tarde o use otra fuente de descarga.</translation>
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
        <translation>Seleccionar carpeta</translation>
    </message>
    <message>
        <source>Select Destination Directory</source>
        <translation>Seleccionar carpeta de destino</translation>
    </message>
    <message>
        <source>Cancelling analysis…</source>
        <translation>Cancelando el análisis…</translation>
    </message>
    <message>
        <source>Analyzing…</source>
        <translation>Analizando…</translation>
    </message>
    <message>
        <source>Stop analyzing</source>
        <translation>Detener el análisis</translation>
    </message>
    <message>
        <source>Analyze folder</source>
        <translation>Analizar carpeta</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Loaded folder %1</source>
        <translation>Carpeta %1 cargada</translation>
    </message>
    <message>
        <source>Download required</source>
        <translation>Descarga necesaria</translation>
    </message>
    <message>
        <source>Image analysis requires visual LLM files. Download them now?</source>
        <translation>El análisis de imágenes requiere los archivos del LLM visual. ¿Descargarlos ahora?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Switch local AI to CPU?</source>
        <translation>¿Pasar la IA local a la CPU?</translation>
    </message>
    <message>
        <source>The local model encountered a GPU error or ran out of memory.</source>
        <translation>El modelo local encontró un error de la GPU o se quedó sin memoria.</translation>
    </message>
    <message>
        <source>Retry on CPU instead? Cancel will stop this analysis.</source>
        <translation>¿Reintentar en la CPU? Cancelar detendrá este análisis.</translation>
    </message>
    <message>
        <source>[WARN] GPU fallback to CPU declined. Cancelling analysis.</source>
        <translation>[WARN] Se rechazó pasar de la GPU a la CPU. Cancelando el análisis.</translation>
    </message>
    <message>
        <source>Switch image analysis to CPU?</source>
        <translation>¿Pasar el análisis de imágenes a la CPU?</translation>
    </message>
    <message>
        <source>Image analysis failed to start with the GPU backend.</source>
        <translation>El análisis de imágenes no pudo iniciarse con el motor de GPU.</translation>
    </message>
    <message>
        <source>Continue without visual analysis?</source>
        <translation>¿Continuar sin análisis visual?</translation>
    </message>
    <message>
        <source>Image analysis is unavailable.</source>
        <translation>El análisis de imágenes no está disponible.</translation>
    </message>
    <message>
        <source>Continue this analysis using filenames only? Cancel will stop this analysis.</source>
        <translation>¿Continuar este análisis solo con los nombres de archivo? Cancelar detendrá este análisis.</translation>
    </message>
    <message>
        <source>[WARN] Continue without visual analysis declined. Cancelling analysis.</source>
        <translation>[WARN] Se rechazó continuar sin análisis visual. Cancelando el análisis.</translation>
    </message>
    <message>
        <source>[WARN] Available GPU memory is too low for GPU acceleration. Continuing on CPU (slower).</source>
        <translation>[WARN] La memoria de GPU disponible es insuficiente para la aceleración por GPU. Se continúa en la CPU (más lento).</translation>
    </message>
    <message>
        <source>[WARN] GPU acceleration failed to initialize. Continuing on CPU (slower).</source>
        <translation>[WARN] No se pudo inicializar la aceleración por GPU. Se continúa en la CPU (más lento).</translation>
    </message>
    <message>
        <source>Analysis cancelled</source>
        <translation>Análisis cancelado</translation>
    </message>
    <message>
        <source>Destination selected: %1</source>
        <translation>Destino seleccionado: %1</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Failed to reset cached categorization for this folder.</source>
        <translation>No se pudo restablecer la categorización en caché de esta carpeta.</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Folder structure created: %1 new, %2 already existed.</source>
        <translation>Estructura de carpetas creada: %1 nuevas, %2 ya existían.</translation>
    </message>
    <message>
        <source>Keep existing</source>
        <translation>Conservar lo existente</translation>
    </message>
    <message>
        <source>More consistent</source>
        <translation>Más coherente</translation>
    </message>
    <message>
        <source>More refined</source>
        <translation>Más detallado</translation>
    </message>
    <message>
        <source>Recategorize folder?</source>
        <translation>¿Volver a categorizar la carpeta?</translation>
    </message>
    <message>
        <source>Recategorize</source>
        <translation>Volver a categorizar</translation>
    </message>
    <message>
        <source>This folder was categorized using the %1 mode. Do you want to recategorize it now using the %2 mode?</source>
        <translation>Esta carpeta se categorizó con el modo %1. ¿Desea volver a categorizarla ahora con el modo %2?</translation>
    </message>
    <message>
        <source>[ARCHIVE] Already categorized highlights:</source>
        <translation>[ARCHIVE] Elementos destacados ya categorizados:</translation>
    </message>
    <message>
        <source>[DONE] No files to categorize.</source>
        <translation>[DONE] No hay archivos que categorizar.</translation>
    </message>
    <message>
        <source>[QUEUE] Items waiting for categorization:</source>
        <translation>[QUEUE] Elementos en espera de categorización:</translation>
    </message>
    <message>
        <source>[WARN] %1 will be re-categorized: %2</source>
        <translation>[WARN] %1 se volverá a categorizar: %2</translation>
    </message>
    <message>
        <source>Test mode</source>
        <translation>Modo de prueba</translation>
    </message>
    <message>
        <source>An analysis is already running. Stop it before starting a test preset.</source>
        <translation>Ya hay un análisis en curso. Deténgalo antes de iniciar un ajuste de prueba.</translation>
    </message>
    <message>
        <source>Run large whitelist LLM test?</source>
        <translation>¿Ejecutar la prueba de LLM con una lista blanca grande?</translation>
    </message>
    <message>
        <source>This will configure a temporary large whitelist, create sample files, and run the normal analysis flow with the currently selected real LLM.</source>
        <translation>Se configurará una lista blanca grande temporal, se crearán archivos de ejemplo y se ejecutará el análisis normal con el LLM real seleccionado actualmente.</translation>
    </message>
    <message>
        <source>Previous cached results for this sample folder will be cleared so the LLM is called again.

The sample folder is:
%1

Expected broad categories:
%2</source>
        <translation>Se borrarán los resultados guardados en caché de esta carpeta de ejemplos para que se vuelva a consultar al LLM.

La carpeta de ejemplos es:
%1

Categorías generales esperadas:
%2</translation>
    </message>
    <message>
        <source>Run test</source>
        <translation>Ejecutar prueba</translation>
    </message>
    <message>
        <source>Could not clear previous cached results for the large whitelist test preset.</source>
        <translation>No se pudieron borrar los resultados guardados en caché del ajuste de prueba con lista blanca grande.</translation>
    </message>
    <message>
        <source>Running large whitelist LLM test…</source>
        <translation>Ejecutando la prueba de LLM con lista blanca grande…</translation>
    </message>
    <message>
        <source>Current whitelists will be re-imported afterwards so selected whitelists still work.</source>
        <translation>Las listas blancas actuales se volverán a importar después para que las listas blancas seleccionadas sigan funcionando.</translation>
    </message>
    <message>
        <source>Failed to clear the categorization cache.</source>
        <translation>No se pudo vaciar la caché de categorización.</translation>
    </message>
    <message>
        <source>Failed to reset learned behavior: %1</source>
        <translation>No se pudo restablecer el comportamiento aprendido: %1</translation>
    </message>
    <message>
        <source>Learned behavior reset. Current whitelists remain configured.</source>
        <translation>Comportamiento aprendido restablecido. Las listas blancas actuales siguen configuradas.</translation>
    </message>
    <message>
        <source>Reset learned behavior?</source>
        <translation>¿Restablecer el comportamiento aprendido?</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>This removes category examples learned from your approved reviews. It does not clear ordinary caches or touch your files.</source>
        <translation>Esto elimina los ejemplos de categorías aprendidos de sus revisiones aprobadas. No vacía las cachés normales ni modifica sus archivos.</translation>
    </message>
    <message>
        <source>This will attempt to move files back to their original locations based on the last run.

Plan file: %1</source>
        <translation>Se intentará devolver los archivos a sus ubicaciones originales según la última ejecución.

Archivo de plan: %1</translation>
    </message>
    <message>
        <source>Undo complete</source>
        <translation>Deshacer completado</translation>
    </message>
    <message>
        <source>Undo last run</source>
        <translation>Deshacer la última ejecución</translation>
    </message>
    <message>
        <source>Checking destination folder depth...</source>
        <translation>Comprobando la profundidad de la carpeta de destino...</translation>
    </message>
    <message>
        <source>Install or Repair Windows Explorer Extension...</source>
        <translation>Instalar o reparar la extensión del Explorador de Windows...</translation>
    </message>
    <message>
        <source>Install Windows Explorer Extension...</source>
        <translation>Instalar la extensión del Explorador de Windows...</translation>
    </message>
    <message>
        <source>Windows Explorer Extension</source>
        <translation>Extensión del Explorador de Windows</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Configuración...</translation>
    </message>
    <message>
        <source>Activity Window</source>
        <translation>Ventana de actividad</translation>
    </message>
    <message>
        <source>E&amp;xtensions</source>
        <translation>E&amp;xtensiones</translation>
    </message>
    <message>
        <source>Could not open the Windows Explorer Extension download page.</source>
        <translation>No se pudo abrir la página de descarga de la extensión del Explorador de Windows.</translation>
    </message>
    <message>
        <source>Could not open the Windows Explorer Extension settings.</source>
        <translation>No se pudo abrir la configuración de la extensión del Explorador de Windows.</translation>
    </message>
    <message>
        <source>Could not open the Windows Explorer Extension activity window.</source>
        <translation>No se pudo abrir la ventana de actividad de la extensión del Explorador de Windows.</translation>
    </message>
    <message>
        <source>File Explorer</source>
        <translation>Explorador de archivos</translation>
    </message>
    <message>
        <source>Folder selected: %1</source>
        <translation>Carpeta seleccionada: %1</translation>
    </message>
    <message>
        <source>Install Compatibility Support</source>
        <translation>Instalar compatibilidad</translation>
    </message>
    <message>
        <source>Detected a %1 folder.</source>
        <translation>Se detectó una carpeta de %1.</translation>
    </message>
    <message>
        <source>Install the &quot;%1&quot; plugin mode now to enable provider-specific compatibility mode for this folder.</source>
        <translation>Instale ahora el modo de complemento «%1» para activar el modo de compatibilidad específico del proveedor para esta carpeta.</translation>
    </message>
    <message>
        <source>Detection source: %1</source>
        <translation>Origen de la detección: %1</translation>
    </message>
    <message>
        <source>Install the %1 plugin mode</source>
        <translation>Instalar el modo de complemento %1</translation>
    </message>
    <message>
        <source>Compatibility Support Installed</source>
        <translation>Compatibilidad instalada</translation>
    </message>
    <message>
        <source>Installed &quot;%1&quot;. The app will now switch to compatibility mode for detected cloud folders.</source>
        <translation>Se instaló «%1». La aplicación cambiará ahora al modo de compatibilidad para las carpetas en la nube detectadas.</translation>
    </message>
    <message>
        <source>Install failed</source>
        <translation>Error de instalación</translation>
    </message>
    <message>
        <source>Failed to install compatibility support.</source>
        <translation>No se pudo instalar la compatibilidad.</translation>
    </message>
    <message>
        <source>Native Plugin Support Unavailable</source>
        <translation>Compatibilidad nativa mediante complemento no disponible</translation>
    </message>
    <message>
        <source>A %1 folder has been detected, but the &quot;%2&quot; plugin mode is not available on this build. The app will continue in local filesystem mode.</source>
        <translation>Se detectó una carpeta de %1, pero el modo de complemento «%2» no está disponible en esta versión. La aplicación continuará en modo de sistema de archivos local.</translation>
    </message>
    <message>
        <source>A %1 folder has been detected. Sorting on it is not currently supported in native mode via a plugin. The app will continue in local filesystem mode.</source>
        <translation>Se detectó una carpeta de %1. Ordenarla aún no es compatible en modo nativo mediante un complemento. La aplicación continuará en modo de sistema de archivos local.</translation>
    </message>
    <message>
        <source>Detected a supported cloud folder. The app switched to %1 compatibility mode.</source>
        <translation>Se detectó una carpeta en la nube compatible. La aplicación cambió al modo de compatibilidad de %1.</translation>
    </message>
    <message>
        <source>Detected a supported cloud folder using %1. The app switched to %2 compatibility mode.</source>
        <translation>Se detectó una carpeta en la nube compatible mediante %1. La aplicación cambió al modo de compatibilidad de %2.</translation>
    </message>
    <message>
        <source>Compatibility Mode Active</source>
        <translation>Modo de compatibilidad activo</translation>
    </message>
    <message>
        <source>Loaded backend: Custom API</source>
        <translation>Motor cargado: API personalizada</translation>
    </message>
    <message>
        <source>Loaded backend: Gemini API</source>
        <translation>Motor cargado: API de Gemini</translation>
    </message>
    <message>
        <source>Loaded backend: OpenAI API</source>
        <translation>Motor cargado: API de OpenAI</translation>
    </message>
    <message>
        <source>Loaded backend: Remote API</source>
        <translation>Motor cargado: API remota</translation>
    </message>
    <message>
        <source>Checking local backend...</source>
        <translation>Comprobando el motor local...</translation>
    </message>
    <message>
        <source>Loaded GPU backend: %1 with %2</source>
        <translation>Motor de GPU cargado: %1 con %2</translation>
    </message>
    <message>
        <source>Plugin used: %1</source>
        <translation>Complemento utilizado: %1</translation>
    </message>
    <message>
        <source>Folder-structure guidance is active for the destination folder.</source>
        <translation>La guía de estructura de carpetas está activa para la carpeta de destino.</translation>
    </message>
    <message>
        <source>destination folder</source>
        <translation>carpeta de destino</translation>
    </message>
    <message>
        <source>%1: disabled</source>
        <translation>%1: desactivado</translation>
    </message>
    <message>
        <source>%1: available</source>
        <translation>%1: disponible</translation>
    </message>
    <message>
        <source>This folder looks like a Johnny.Decimal archive.</source>
        <translation>Esta carpeta parece un archivo Johnny.Decimal.</translation>
    </message>
    <message>
        <source>The %1 looks like a Johnny.Decimal archive.</source>
        <translation>La %1 parece un archivo Johnny.Decimal.</translation>
    </message>
    <message>
        <source>%1 is installed but disabled. Enable it to load its folder guidance.</source>
        <translation>%1 está instalado pero desactivado. Actívelo para cargar su guía de carpetas.</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>Do not suggest</source>
        <translation>No sugerir</translation>
    </message>
    <message>
        <source>%1 can add dedicated starter folders and routing guidance.</source>
        <translation>%1 puede añadir carpetas iniciales específicas y una guía de clasificación.</translation>
    </message>
    <message>
        <source>Install %1</source>
        <translation>Instalar %1</translation>
    </message>
    <message>
        <source>Read More</source>
        <translation>Más información</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Más tarde</translation>
    </message>
    <message>
        <source>Not interested</source>
        <translation>No me interesa</translation>
    </message>
    <message>
        <source>Plugin installed</source>
        <translation>Complemento instalado</translation>
    </message>
    <message>
        <source>%1 is installed. Run the analysis again to use the new folder guidance.</source>
        <translation>%1 está instalado. Vuelva a ejecutar el análisis para usar la nueva guía de carpetas.</translation>
    </message>
    <message>
        <source>Plugin package unavailable</source>
        <translation>Paquete del complemento no disponible</translation>
    </message>
    <message>
        <source>The %1 plugin package is not available from the plugin catalog yet.</source>
        <translation>El paquete del complemento %1 aún no está disponible en el catálogo de complementos.</translation>
    </message>
    <message>
        <source>Open the plugin page instead?</source>
        <translation>¿Abrir la página del complemento en su lugar?</translation>
    </message>
    <message>
        <source>Open Plugin Page</source>
        <translation>Abrir página del complemento</translation>
    </message>
    <message>
        <source>Plugin enabled</source>
        <translation>Complemento activado</translation>
    </message>
    <message>
        <source>%1 is enabled. Run the analysis again to use the folder guidance.</source>
        <translation>%1 está activado. Vuelva a ejecutar el análisis para usar la guía de carpetas.</translation>
    </message>
    <message>
        <source>Enable failed</source>
        <translation>Error al activar</translation>
    </message>
    <message>
        <source>Failed to enable %1.</source>
        <translation>No se pudo activar %1.</translation>
    </message>
    <message>
        <source>Recommended model for existing folders</source>
        <translation>Modelo recomendado para carpetas existentes</translation>
    </message>
    <message>
        <source>Not all LLMs handle existing folder structures equally well. We recommend Qwen3.5 4B for the best results when choosing destination folders.

Gemma 1.1 7B and LLMs accessed through an API are also suitable options.

You can continue with your current model or change it in Select LLM.</source>
        <translation>No todos los LLM manejan igual de bien las estructuras de carpetas existentes. Recomendamos Qwen3.5 4B para obtener los mejores resultados al elegir carpetas de destino.

Gemma 1.1 7B y los LLM a los que se accede mediante una API también son opciones adecuadas.

Puede continuar con su modelo actual o cambiarlo en Seleccionar LLM.</translation>
    </message>
    <message>
        <source>The analysis cannot start because its lock file could not be created.</source>
        <translation>El análisis no puede iniciarse porque no se pudo crear su archivo de bloqueo.</translation>
    </message>
    <message>
        <source>%1 more not restored: see the details.</source>
        <translation>%1 más sin restaurar: consulte los detalles.</translation>
    </message>
    <message>
        <source>an undo</source>
        <translation>deshacer</translation>
    </message>
    <message>
        <source>an analysis</source>
        <translation>análisis</translation>
    </message>
    <message>
        <source>the compatibility check</source>
        <translation>prueba de compatibilidad</translation>
    </message>
    <message>
        <source>a folder structure translation</source>
        <translation>traducción de la estructura de carpetas</translation>
    </message>
    <message>
        <source>a job without a window</source>
        <translation>trabajo sin ventana</translation>
    </message>
    <message>
        <source>held by %1, process %2</source>
        <translation>en uso por: %1, proceso %2</translation>
    </message>
    <message>
        <source>held by %1</source>
        <translation>en uso por: %1</translation>
    </message>
    <message>
        <source>Categorization cache unavailable: %1</source>
        <translation>Caché de categorización no disponible: %1</translation>
    </message>
    <message>
        <source>Categorization cache unavailable</source>
        <translation>Caché de categorización no disponible</translation>
    </message>
    <message>
        <source>The categorization cache %1 cannot be used: %2

No analysis starts without it, so that no answer of the model is lost. Check the file and its folder (or move it away, and a new cache is made), then restart.</source>
        <translation>La caché de categorización %1 no se puede usar: %2

Ningún análisis se inicia sin ella, para que no se pierda ninguna respuesta del modelo. Compruebe el archivo y su carpeta (o muévalo a otro lugar y se creará una caché nueva) y reinicie.</translation>
    </message>
    <message>
        <source>The whitelist file %1 could not be read. It is left as it was, with a copy at %2; the built-in whitelists are used until you save a change to them.</source>
        <translation>No se pudo leer el archivo de listas blancas %1. Se ha dejado tal como estaba, con una copia en %2; se usan las listas blancas integradas hasta que guarde un cambio en ellas.</translation>
    </message>
    <message>
        <source>Loaded backend: CPU</source>
        <translation>Motor cargado: CPU</translation>
    </message>
    <message>
        <source>Loaded backend: CPU with %1</source>
        <translation>Motor cargado: CPU con %1</translation>
    </message>
    <message>
        <source>Folder contents</source>
        <translation>Contenido de la carpeta</translation>
    </message>
    <message>
        <source>Analysis results</source>
        <translation>Resultados del análisis</translation>
    </message>
    <message numerus="yes">
        <source>Restored %n file(s).</source>
        <translation>
            <numerusform>Se restauró %n archivo.</numerusform>
            <numerusform>Se restauraron %n archivos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Skipped %n.</source>
        <translation>
            <numerusform>%n omitido.</numerusform>
            <numerusform>%n omitidos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n listed file(s) had not been moved.</source>
        <translation>
            <numerusform>%n archivo de la lista no se había movido.</numerusform>
            <numerusform>%n archivos de la lista no se habían movido.</numerusform>
        </translation>
    </message>
    <message>
        <source>Browse for the folder to sort</source>
        <translation>Examinar: carpeta que se ordenará</translation>
    </message>
    <message>
        <source>Browse for the destination folder</source>
        <translation>Examinar: carpeta de destino</translation>
    </message>
    <message>
        <source>Sorting mode</source>
        <translation>Modo de ordenación</translation>
    </message>
    <message>
        <source>the review was closed during its apply: %1 of %2 rows were not reached</source>
        <translation>la revisión se cerró durante la aplicación: no se llegó a %1 de %2 filas</translation>
    </message>
    <message>
        <source>Applying changes…</source>
        <translation>Aplicando cambios…</translation>
    </message>
    <message>
        <source>Undoing…</source>
        <translation>Deshaciendo…</translation>
    </message>
    <message>
        <source>Moving the files back</source>
        <translation>Devolviendo los archivos a su sitio</translation>
    </message>
    <message>
        <source>Updating the history and the cache</source>
        <translation>Actualizando el historial y la caché</translation>
    </message>
    <message>
        <source>There was nothing left to undo: the files of the last run are already back in their places.</source>
        <translation>No quedaba nada por deshacer: los archivos de la última ejecución ya están de vuelta en su sitio.</translation>
    </message>
</context>
<context>
    <name>MessageBoxIconAccessible</name>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
</context>
<context>
    <name>PluginsDialog</name>
    <message>
        <source>Manage plugins</source>
        <translation>Gestionar complementos</translation>
    </message>
    <message>
        <source>Folder structure plugins</source>
        <translation>Complementos de estructura de carpetas</translation>
    </message>
    <message>
        <source>Storage plugins</source>
        <translation>Complementos de almacenamiento</translation>
    </message>
    <message>
        <source>Uninstall plugin</source>
        <translation>Desinstalar complemento</translation>
    </message>
    <message>
        <source>Uninstall the plugin %1?</source>
        <translation>¿Desinstalar el complemento %1?</translation>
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
        <translation>%1 en total</translation>
    </message>
    <message>
        <source> (tokenize %1, eval %2, gen %3)</source>
        <translation> (tokenización %1, evaluación %2, generación %3)</translation>
    </message>
    <message>
        <source>, image batches %1/%2</source>
        <translation>, lotes de imágenes %1/%2</translation>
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
        <translation>Error</translation>
    </message>
    <message>
        <source>Custom: %1</source>
        <translation>Personalizado: %1</translation>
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
        <translation>GPU mediante CUDA no disponible</translation>
    </message>
    <message>
        <source>Vulkan unavailable</source>
        <translation>Vulkan no disponible</translation>
    </message>
    <message>
        <source>GPU via Vulkan unavailable</source>
        <translation>GPU mediante Vulkan no disponible</translation>
    </message>
    <message>
        <source>GPU via Metal unavailable</source>
        <translation>GPU mediante Metal no disponible</translation>
    </message>
    <message>
        <source>GPU init failed</source>
        <translation>Falló la inicialización de la GPU</translation>
    </message>
    <message>
        <source>GPU (target: %1)</source>
        <translation>GPU (destino: %1)</translation>
    </message>
    <message>
        <source>CPU (%1)</source>
        <translation>CPU (%1)</translation>
    </message>
    <message>
        <source>CPU threads detected: %1</source>
        <translation>Hilos de CPU detectados: %1</translation>
    </message>
    <message>
        <source>GPU backend override: %1</source>
        <translation>Motor de GPU forzado: %1</translation>
    </message>
    <message>
        <source>GPU memory allocation (Metal): %1 free / %2 total</source>
        <translation>Asignación de memoria de GPU (Metal): %1 libre / %2 en total</translation>
    </message>
    <message>
        <source>GPU memory allocation (Metal): unavailable</source>
        <translation>Asignación de memoria de GPU (Metal): no disponible</translation>
    </message>
    <message>
        <source>optimal</source>
        <translation>óptimo</translation>
    </message>
    <message>
        <source>acceptable</source>
        <translation>aceptable</translation>
    </message>
    <message>
        <source>a bit long</source>
        <translation>algo lento</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Categorization speed: unavailable</source>
        <translation>Velocidad de categorización: no disponible</translation>
    </message>
    <message>
        <source>Document analysis speed: unavailable</source>
        <translation>Velocidad de análisis de documentos: no disponible</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>fallido</translation>
    </message>
    <message>
        <source>Categorization speed: %1</source>
        <translation>Velocidad de categorización: %1</translation>
    </message>
    <message>
        <source>Document analysis speed: %1</source>
        <translation>Velocidad de análisis de documentos: %1</translation>
    </message>
    <message>
        <source>Image analysis speed: unavailable</source>
        <translation>Velocidad de análisis de imágenes: no disponible</translation>
    </message>
    <message>
        <source>Image analysis speed: %1</source>
        <translation>Velocidad de análisis de imágenes: %1</translation>
    </message>
    <message>
        <source>Recommended Local LLM choice: %1</source>
        <translation>LLM local recomendado: %1</translation>
    </message>
    <message>
        <source>For existing folder structures, we recommend Qwen3.5 4B. Gemma 1.1 7B and API models are alternatives. These speed tests do not measure folder-routing accuracy.</source>
        <translation>Para estructuras de carpetas existentes recomendamos Qwen3.5 4B. Gemma 1.1 7B y los modelos de API son alternativas. Estas pruebas de velocidad no miden la precisión de la asignación a carpetas.</translation>
    </message>
    <message>
        <source>You can toggle LLMs in Settings -&gt; Select LLM</source>
        <translation>Puede cambiar de LLM en Configuración -&gt; Seleccionar LLM</translation>
    </message>
    <message>
        <source>Local model: %1</source>
        <translation>Modelo local: %1</translation>
    </message>
    <message>
        <source>    Measuring categorization (warm-up + %1 run(s))...</source>
        <translation>    Midiendo la categorización (calentamiento + %1 ejecución(es))...</translation>
    </message>
    <message>
        <source>    Measuring document analysis (warm-up + %1 run(s))...</source>
        <translation>    Midiendo el análisis de documentos (calentamiento + %1 ejecución(es))...</translation>
    </message>
    <message>
        <source>done</source>
        <translation>hecho</translation>
    </message>
    <message>
        <source>    Warm-up: %1</source>
        <translation>    Calentamiento: %1</translation>
    </message>
    <message>
        <source>    Init: %1</source>
        <translation>    Inicio: %1</translation>
    </message>
    <message>
        <source>    Per-item (median of %1): %2</source>
        <translation>    Por elemento (mediana de %1): %2</translation>
    </message>
    <message>
        <source>    Per-item runs: %1</source>
        <translation>    Ejecuciones por elemento: %1</translation>
    </message>
    <message>
        <source>Details: %1</source>
        <translation>Detalles: %1</translation>
    </message>
    <message>
        <source>Backend used: %1</source>
        <translation>Motor utilizado: %1</translation>
    </message>
    <message>
        <source>Categorization: %1</source>
        <translation>Categorización: %1</translation>
    </message>
    <message>
        <source>Document analysis: %1</source>
        <translation>Análisis de documentos: %1</translation>
    </message>
    <message>
        <source>Model failed to load: %1</source>
        <translation>No se pudo cargar el modelo: %1</translation>
    </message>
    <message>
        <source>What&apos;s new in version %1:</source>
        <translation>Novedades de la versión %1:</translation>
    </message>
    <message>
        <source>- %1</source>
        <translation>- %1</translation>
    </message>
    <message>
        <source>Required Update Available</source>
        <translation>Actualización obligatoria disponible</translation>
    </message>
    <message>
        <source>A new update is available. It is required because of major improvements.</source>
        <translation>Hay una nueva actualización disponible. Es obligatoria por incluir mejoras importantes.</translation>
    </message>
    <message>
        <source>Please update to continue. If you choose to quit, the application will close.</source>
        <translation>Actualice para continuar. Si decide salir, la aplicación se cerrará.</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Actualizar ahora</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Optional Update Available</source>
        <translation>Actualización opcional disponible</translation>
    </message>
    <message>
        <source>An optional update is available. Would you like to update now?</source>
        <translation>Hay una actualización opcional disponible. ¿Desea actualizar ahora?</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>Omitir esta versión</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>No download target is available for this update.</source>
        <translation>No hay ningún destino de descarga disponible para esta actualización.</translation>
    </message>
    <message>
        <source>The download page could not be opened. Open %1 in a browser to update.</source>
        <translation>No se pudo abrir la página de descarga. Abra %1 en un navegador para actualizar.</translation>
    </message>
    <message>
        <source>Update Failed</source>
        <translation>Error de actualización</translation>
    </message>
    <message>
        <source>Update manually</source>
        <translation>Actualizar manualmente</translation>
    </message>
    <message>
        <source>Downloading the update installer...</source>
        <translation>Descargando el instalador de la actualización...</translation>
    </message>
    <message>
        <source>Downloading Update</source>
        <translation>Descargando actualización</translation>
    </message>
    <message>
        <source>Visit the Website</source>
        <translation>Visitar el sitio web</translation>
    </message>
    <message>
        <source>The source code is available %1.</source>
        <translation>El código fuente está disponible %1.</translation>
    </message>
    <message>
        <source>here</source>
        <translation>aquí</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Créditos</translation>
    </message>
    <message>
        <source>Quick Start Guide</source>
        <translation>Guía de inicio rápido</translation>
    </message>
    <message>
        <source>About the AGPL License</source>
        <translation>Acerca de la licencia AGPL</translation>
    </message>
    <message>
        <source>%1 is free software: you can redistribute it and modify it under the terms of the GNU Affero General Public License, version 3.&lt;br&gt;&lt;br&gt;You can access the full source code at %2.&lt;br&gt;&lt;br&gt;A full copy of the license is provided with this application and available online at %3.</source>
        <translation>%1 es software libre: puede redistribuirlo y modificarlo según los términos de la Licencia Pública General Affero de GNU, versión 3.&lt;br&gt;&lt;br&gt;Puede acceder al código fuente completo en %2.&lt;br&gt;&lt;br&gt;Se incluye una copia completa de la licencia con esta aplicación y está disponible en línea en %3.</translation>
    </message>
    <message>
        <source>Edit whitelist</source>
        <translation>Editar lista blanca</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Main categories / top-level folders (comma separated):</source>
        <translation>Categorías principales / carpetas de primer nivel (separadas por comas):</translation>
    </message>
    <message>
        <source>Global subcategories (optional; active when category-specific rows are empty):</source>
        <translation>Subcategorías globales (opcional; activas cuando las filas por categoría están vacías):</translation>
    </message>
    <message>
        <source>Category-specific subcategories (optional; active when global subcategories are empty):</source>
        <translation>Subcategorías por categoría (opcional; activas cuando las subcategorías globales están vacías):</translation>
    </message>
    <message>
        <source>This name cannot be used for a whitelist.</source>
        <translation>Este nombre no se puede usar para una lista blanca.</translation>
    </message>
    <message>
        <source>A whitelist named &quot;%1&quot; already exists.</source>
        <translation>Ya existe una lista blanca llamada «%1».</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fallido</translation>
    </message>
    <message>
        <source>Passed (%1)</source>
        <translation>Superado (%1)</translation>
    </message>
    <message>
        <source>Test the selected model using the backend chosen above.</source>
        <translation>Probar el modelo seleccionado con el motor elegido arriba.</translation>
    </message>
    <message>
        <source>Compatibility Benchmark</source>
        <translation>Prueba de compatibilidad</translation>
    </message>
    <message>
        <source>Backend</source>
        <translation>Motor</translation>
    </message>
    <message>
        <source>Automatic (try CPU if GPU fails)</source>
        <translation>Automático (probar la CPU si falla la GPU)</translation>
    </message>
    <message>
        <source>All available backends</source>
        <translation>Todos los motores disponibles</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Categorization</source>
        <translation>Categorización</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documentos</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>Retry selected</source>
        <translation>Reintentar seleccionados</translation>
    </message>
    <message>
        <source>Retry failed</source>
        <translation>Reintentar fallidos</translation>
    </message>
    <message>
        <source>Try chosen backend</source>
        <translation>Probar el motor elegido</translation>
    </message>
    <message>
        <source>Run a quick performance check to estimate how image analysis, document analysis, and file categorization will perform on your system.</source>
        <translation>Ejecute una prueba rápida de rendimiento para estimar cómo funcionarán en su sistema el análisis de imágenes, el análisis de documentos y la categorización de archivos.</translation>
    </message>
    <message>
        <source>Tests all downloaded local text and visual models, including custom GGUF models. API services and folder-routing accuracy are not benchmarked.</source>
        <translation>Prueba todos los modelos locales de texto y visuales descargados, incluidos los modelos GGUF personalizados. Los servicios de API y la precisión de la asignación a carpetas no se miden.</translation>
    </message>
    <message>
        <source>It is recommended to quit any CPU- and GPU-intensive applications before running this test.</source>
        <translation>Se recomienda cerrar las aplicaciones que usen mucho la CPU y la GPU antes de ejecutar esta prueba.</translation>
    </message>
    <message>
        <source>Run benchmark</source>
        <translation>Ejecutar prueba</translation>
    </message>
    <message>
        <source>Do not auto-show this dialog again</source>
        <translation>No volver a mostrar automáticamente esta ventana</translation>
    </message>
    <message>
        <source>Stop Benchmark</source>
        <translation>Detener prueba</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>No previous results yet.</source>
        <translation>Aún no hay resultados anteriores.</translation>
    </message>
    <message>
        <source>Last run: %1</source>
        <translation>Última ejecución: %1</translation>
    </message>
    <message>
        <source>Previous results:</source>
        <translation>Resultados anteriores:</translation>
    </message>
    <message>
        <source>Last tested: %1</source>
        <translation>Última prueba: %1</translation>
    </message>
    <message>
        <source>The analysis runtime is busy. Wait for the current analysis or compatibility check to finish, then try again.</source>
        <translation>El entorno de análisis está ocupado. Espere a que termine el análisis o la prueba de compatibilidad en curso y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>No usable local LLM files detected. Download a model or add a valid custom GGUF model to run the benchmark.</source>
        <translation>No se detectaron archivos de LLM locales utilizables. Descargue un modelo o añada un modelo GGUF personalizado válido para ejecutar la prueba.</translation>
    </message>
    <message>
        <source>Could not start the compatibility check: %1</source>
        <translation>No se pudo iniciar la prueba de compatibilidad: %1</translation>
    </message>
    <message>
        <source>[STOP] Benchmark will stop after the current step is processed.</source>
        <translation>[STOP] La prueba se detendrá después de procesar el paso actual.</translation>
    </message>
    <message>
        <source>Starting system compatibility check...</source>
        <translation>Iniciando la prueba de compatibilidad del sistema...</translation>
    </message>
    <message>
        <source>Temporary directory setup failed; benchmark sample file creation may fail.</source>
        <translation>Falló la preparación de la carpeta temporal; la creación de los archivos de muestra de la prueba puede fallar.</translation>
    </message>
    <message>
        <source>Image analysis: %1</source>
        <translation>Análisis de imágenes: %1</translation>
    </message>
    <message>
        <source>The selected model files changed or are no longer available. Run the benchmark again to discover current models.</source>
        <translation>Los archivos de modelo seleccionados cambiaron o ya no están disponibles. Vuelva a ejecutar la prueba para detectar los modelos actuales.</translation>
    </message>
    <message>
        <source>No matching model/backend pairs are available to test.</source>
        <translation>No hay pares de modelo y motor disponibles para probar.</translation>
    </message>
    <message>
        <source>Testing %1 on %2</source>
        <translation>Probando %1 en %2</translation>
    </message>
    <message>
        <source>Model/backend check passed.</source>
        <translation>Comprobación de modelo y motor superada.</translation>
    </message>
    <message>
        <source>Model/backend check failed: %1</source>
        <translation>Falló la comprobación de modelo y motor: %1</translation>
    </message>
    <message>
        <source>The GPU attempt failed. Testing this model on CPU as a separate result.</source>
        <translation>Falló el intento en la GPU. Este modelo se prueba en la CPU como resultado aparte.</translation>
    </message>
    <message>
        <source>Benchmark stopped.</source>
        <translation>Prueba detenida.</translation>
    </message>
    <message>
        <source>Benchmark failed: %1</source>
        <translation>Falló la prueba: %1</translation>
    </message>
    <message>
        <source>Edit selected items</source>
        <translation>Editar los elementos seleccionados</translation>
    </message>
    <message>
        <source>Leave empty to keep existing</source>
        <translation>Dejar vacío para conservar el valor actual</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Subcategory</source>
        <translation>Subcategoría</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Detenido</translation>
    </message>
    <message>
        <source>Version %1 is available; this is version %2.</source>
        <translation>Está disponible la versión %1; esta es la versión %2.</translation>
    </message>
    <message>
        <source>What&apos;s new in version %1</source>
        <translation>Novedades de la versión %1</translation>
    </message>
    <message>
        <source>Copyright (C) 2024-2026 quennet. All rights reserved where not granted by the licence.</source>
        <translation>Copyright (C) 2024-2026 quennet. Todos los derechos reservados salvo los que concede la licencia.</translation>
    </message>
    <message>
        <source>Made by the Tessary developers</source>
        <translation>Hecho por los desarrolladores de Tessary</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Versión: %1</translation>
    </message>
    <message>
        <source>None of the tested models passed both tests.</source>
        <translation>Ninguno de los modelos probados superó ambas pruebas.</translation>
    </message>
    <message>
        <source>GPU backends available: %1</source>
        <translation>Motores de GPU disponibles: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>Benchmark results</source>
        <translation>Resultados de la prueba</translation>
    </message>
    <message>
        <source>%1 logo</source>
        <translation>Logotipo de %1</translation>
    </message>
    <message>
        <source>Not run</source>
        <translation>No ejecutado</translation>
    </message>
    <message>
        <source>The requested backend is not available in this application session.</source>
        <translation>El motor solicitado no está disponible en esta sesión de la aplicación.</translation>
    </message>
    <message>
        <source>Stopped before this check finished.</source>
        <translation>Detenido antes de que terminara esta comprobación.</translation>
    </message>
    <message>
        <source>Not run: the benchmark was stopped before this check.</source>
        <translation>No ejecutado: la prueba de rendimiento se detuvo antes de esta comprobación.</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Error: %1</translation>
    </message>
</context>
<context>
    <name>ReviewHistoryDialog</name>
    <message>
        <source>Rename and Categorization History</source>
        <translation>Historial de cambios de nombre y categorizaciones</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>Buscar:</translation>
    </message>
    <message>
        <source>Search filenames, categories, descriptions, or paths</source>
        <translation>Buscar en nombres de archivo, categorías, descripciones o rutas</translation>
    </message>
    <message>
        <source>Search review history</source>
        <translation>Buscar en el historial de revisiones</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Operación</translation>
    </message>
    <message>
        <source>Original filename</source>
        <translation>Nombre de archivo original</translation>
    </message>
    <message>
        <source>New filename</source>
        <translation>Nuevo nombre de archivo</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Original path</source>
        <translation>Ruta original</translation>
    </message>
    <message>
        <source>New path</source>
        <translation>Nueva ruta</translation>
    </message>
    <message>
        <source>Undo selected</source>
        <translation>Deshacer seleccionados</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Undone</source>
        <translation>Deshecho</translation>
    </message>
    <message>
        <source>Applied</source>
        <translation>Aplicado</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renombrar</translation>
    </message>
    <message>
        <source>Rename and categorize</source>
        <translation>Renombrar y categorizar</translation>
    </message>
    <message>
        <source>Categorize</source>
        <translation>Categorizar</translation>
    </message>
    <message>
        <source>Missing destination: %1</source>
        <translation>Falta el destino: %1</translation>
    </message>
    <message>
        <source>Original path already exists: %1</source>
        <translation>La ruta original ya existe: %1</translation>
    </message>
    <message>
        <source>Size mismatch: %1</source>
        <translation>El tamaño no coincide: %1</translation>
    </message>
    <message>
        <source>Revision mismatch: %1</source>
        <translation>La revisión no coincide: %1</translation>
    </message>
    <message>
        <source>Timestamp mismatch: %1</source>
        <translation>La marca de tiempo no coincide: %1</translation>
    </message>
    <message>
        <source>Identity mismatch: %1</source>
        <translation>La identidad no coincide: %1</translation>
    </message>
    <message>
        <source>No history items selected</source>
        <translation>No hay elementos del historial seleccionados</translation>
    </message>
    <message>
        <source>Select one or more history rows to undo.</source>
        <translation>Seleccione una o varias filas del historial para deshacer.</translation>
    </message>
    <message>
        <source>Undo selected history</source>
        <translation>Deshacer el historial seleccionado</translation>
    </message>
    <message>
        <source>Undo the selected history item?</source>
        <translation>¿Deshacer el elemento del historial seleccionado?</translation>
    </message>
    <message>
        <source>Undo %1 selected history items?</source>
        <translation>¿Deshacer %1 elementos del historial seleccionados?</translation>
    </message>
    <message>
        <source>Missing history row: %1</source>
        <translation>Falta la fila del historial: %1</translation>
    </message>
    <message>
        <source>Already undone: %1</source>
        <translation>Ya deshecho: %1</translation>
    </message>
    <message>
        <source>Missing storage provider: %1</source>
        <translation>Falta el proveedor de almacenamiento: %1</translation>
    </message>
    <message>
        <source>Restored but could not update history row %1: %2</source>
        <translation>Restaurado, pero no se pudo actualizar la fila del historial %1: %2</translation>
    </message>
    <message>
        <source>Undo complete</source>
        <translation>Deshacer completado</translation>
    </message>
    <message numerus="yes">
        <source>Restored %n item(s).</source>
        <translation>
            <numerusform>Se restauró %n elemento.</numerusform>
            <numerusform>Se restauraron %n elementos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Skipped %n.</source>
        <translation>
            <numerusform>%n omitido.</numerusform>
            <numerusform>%n omitidos.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ShownReasonText</name>
    <message>
        <source>The model&apos;s answer is not valid UTF-8 text.</source>
        <translation>La respuesta del modelo no es texto UTF-8 válido.</translation>
    </message>
    <message>
        <source>The model&apos;s answer is malformed JSON or markup (cut short or broken).</source>
        <translation>La respuesta del modelo es JSON o marcado mal formado (cortado o roto).</translation>
    </message>
    <message>
        <source>The model found no suitable permitted category.</source>
        <translation>El modelo no encontró ninguna categoría permitida adecuada.</translation>
    </message>
    <message>
        <source>The model&apos;s answer has a label with nothing visible in it.</source>
        <translation>La respuesta del modelo tiene una etiqueta sin nada visible.</translation>
    </message>
    <message>
        <source>The model found no suitable category.</source>
        <translation>El modelo no encontró ninguna categoría adecuada.</translation>
    </message>
    <message>
        <source>The model&apos;s answer &apos;%1 : %2&apos; lies outside the active whitelist.</source>
        <translation>La respuesta del modelo «%1 : %2» queda fuera de la lista blanca activa.</translation>
    </message>
    <message>
        <source>The model&apos;s answer is not a valid category: %1.</source>
        <translation>La respuesta del modelo no es una categoría válida: %1.</translation>
    </message>
    <message>
        <source>The model could not categorize this entry: %1</source>
        <translation>El modelo no pudo categorizar esta entrada: %1</translation>
    </message>
    <message>
        <source>The model was not asked: the remote service&apos;s settings or key are missing.</source>
        <translation>No se consultó al modelo: faltan la configuración o la clave del servicio remoto.</translation>
    </message>
    <message>
        <source>The model was not asked: the run was stopped.</source>
        <translation>No se consultó al modelo: la ejecución se detuvo.</translation>
    </message>
    <message>
        <source>Failed to create LLM client.</source>
        <translation>No se pudo crear el cliente LLM.</translation>
    </message>
    <message>
        <source>Category or subcategory is empty</source>
        <translation>La categoría o la subcategoría está vacía</translation>
    </message>
    <message>
        <source>Category or subcategory exceeds max length</source>
        <translation>La categoría o la subcategoría supera la longitud máxima</translation>
    </message>
    <message>
        <source>Category or subcategory contains disallowed characters</source>
        <translation>La categoría o la subcategoría contiene caracteres no permitidos</translation>
    </message>
    <message>
        <source>Category or subcategory looks like a file extension</source>
        <translation>La categoría o la subcategoría parece una extensión de archivo</translation>
    </message>
    <message>
        <source>Category or subcategory is a reserved name</source>
        <translation>La categoría o la subcategoría es un nombre reservado</translation>
    </message>
    <message>
        <source>Category or subcategory has leading/trailing space or dot</source>
        <translation>La categoría o la subcategoría empieza o termina con un espacio o un punto</translation>
    </message>
    <message>
        <source>Category and subcategory are identical</source>
        <translation>La categoría y la subcategoría son idénticas</translation>
    </message>
    <message>
        <source>The starter structure contains an invalid folder path.</source>
        <translation>La estructura inicial contiene una ruta de carpeta no válida.</translation>
    </message>
    <message>
        <source>The model did not return the requested folder-name translations. Try again.</source>
        <translation>El modelo no devolvió las traducciones de nombres de carpeta solicitadas. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>The model returned an incomplete folder-name translation. Try again.</source>
        <translation>El modelo devolvió una traducción incompleta de los nombres de carpeta. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>A folder-name translation is missing. Try again.</source>
        <translation>Falta una traducción de nombre de carpeta. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Two folders received the same translated name. Try translating again.</source>
        <translation>Dos carpetas recibieron el mismo nombre traducido. Vuelva a traducir.</translation>
    </message>
    <message>
        <source>The translated folder path is invalid. Try translating again.</source>
        <translation>La ruta de carpeta traducida no es válida. Vuelva a traducir.</translation>
    </message>
    <message>
        <source>Folder-name translation failed.</source>
        <translation>La traducción de los nombres de carpeta falló.</translation>
    </message>
    <message>
        <source>Select an LLM in Settings &gt; Select LLM to translate folder names.</source>
        <translation>Elija un LLM en Configuración &gt; Seleccionar LLM para traducir los nombres de carpeta.</translation>
    </message>
    <message>
        <source>Another analysis or compatibility check is running. Try again when it finishes.</source>
        <translation>Hay otro análisis o prueba de compatibilidad en curso. Inténtelo de nuevo cuando termine.</translation>
    </message>
    <message>
        <source>Could not load the selected LLM for folder-name translation.</source>
        <translation>No se pudo cargar el LLM seleccionado para traducir los nombres de carpeta.</translation>
    </message>
    <message>
        <source>Waiting for review approval.</source>
        <translation>Esperando la aprobación de la revisión.</translation>
    </message>
    <message>
        <source>Not applied: the job was stopped.</source>
        <translation>No aplicado: el trabajo se detuvo.</translation>
    </message>
    <message>
        <source>Could not save the undo plan.</source>
        <translation>No se pudo guardar el plan para deshacer.</translation>
    </message>
    <message>
        <source>No absolute destination folder is set.</source>
        <translation>No hay ninguna carpeta de destino absoluta.</translation>
    </message>
    <message>
        <source>No undo folder is set.</source>
        <translation>No hay ninguna carpeta para deshacer.</translation>
    </message>
    <message>
        <source>Filename is invalid.</source>
        <translation>El nombre de archivo no es válido.</translation>
    </message>
    <message>
        <source>Filename contains disallowed characters.</source>
        <translation>El nombre de archivo contiene caracteres no permitidos.</translation>
    </message>
    <message>
        <source>Filename has leading/trailing space or dot.</source>
        <translation>El nombre de archivo empieza o termina con un espacio o un punto.</translation>
    </message>
    <message>
        <source>Filename is a reserved name.</source>
        <translation>El nombre de archivo es un nombre reservado.</translation>
    </message>
    <message>
        <source>Category or subcategory exceeds max length.</source>
        <translation>La categoría o la subcategoría supera la longitud máxima.</translation>
    </message>
    <message>
        <source>Category or subcategory contains disallowed characters.</source>
        <translation>La categoría o la subcategoría contiene caracteres no permitidos.</translation>
    </message>
    <message>
        <source>Category or subcategory looks like a file extension.</source>
        <translation>La categoría o la subcategoría parece una extensión de archivo.</translation>
    </message>
    <message>
        <source>Category or subcategory is a reserved name.</source>
        <translation>La categoría o la subcategoría es un nombre reservado.</translation>
    </message>
    <message>
        <source>Category or subcategory has leading/trailing space or dot.</source>
        <translation>La categoría o la subcategoría empieza o termina con un espacio o un punto.</translation>
    </message>
    <message>
        <source>Category and subcategory are identical.</source>
        <translation>La categoría y la subcategoría son idénticas.</translation>
    </message>
    <message>
        <source>Rename-only entry skipped by categorization operation.</source>
        <translation>Entrada solo para renombrar, omitida por la categorización.</translation>
    </message>
    <message>
        <source>No rename suggested.</source>
        <translation>No se sugirió ningún nombre nuevo.</translation>
    </message>
    <message>
        <source>No rename needed.</source>
        <translation>No hace falta renombrar.</translation>
    </message>
    <message>
        <source>Rename failed.</source>
        <translation>No se pudo renombrar.</translation>
    </message>
    <message>
        <source>Target folder does not exist.</source>
        <translation>La carpeta de destino no existe.</translation>
    </message>
    <message>
        <source>Could not create target folder.</source>
        <translation>No se pudo crear la carpeta de destino.</translation>
    </message>
    <message>
        <source>Move failed.</source>
        <translation>No se pudo mover.</translation>
    </message>
    <message>
        <source>Category is missing.</source>
        <translation>Falta la categoría.</translation>
    </message>
    <message>
        <source>Another entry names the same file.</source>
        <translation>Otra entrada nombra el mismo archivo.</translation>
    </message>
    <message>
        <source>Entry folder is not an absolute path.</source>
        <translation>La carpeta de la entrada no es una ruta absoluta.</translation>
    </message>
    <message>
        <source>Entry file name is not a single path component.</source>
        <translation>El nombre de archivo de la entrada no es un único componente de ruta.</translation>
    </message>
    <message>
        <source>Entry lies outside the reviewed paths.</source>
        <translation>La entrada está fuera de las rutas revisadas.</translation>
    </message>
    <message>
        <source>Entry changed after review: it was a folder and is now a file.</source>
        <translation>La entrada cambió después de la revisión: era una carpeta y ahora es un archivo.</translation>
    </message>
    <message>
        <source>Entry changed after review: it was a file and is now a folder.</source>
        <translation>La entrada cambió después de la revisión: era un archivo y ahora es una carpeta.</translation>
    </message>
    <message>
        <source>Entry changed after review: its size was %1 bytes and is now %2 bytes.</source>
        <translation>La entrada cambió después de la revisión: su tamaño era de %1 bytes y ahora es de %2 bytes.</translation>
    </message>
    <message>
        <source>Entry changed after review: it was modified after the review.</source>
        <translation>La entrada cambió después de la revisión: se modificó después de la revisión.</translation>
    </message>
    <message>
        <source>The destination folder cannot be made: &apos;%1&apos; is a file.</source>
        <translation>No se puede crear la carpeta de destino: «%1» es un archivo.</translation>
    </message>
    <message>
        <source>Destination folder leads outside the chosen folder through &apos;%1&apos;.</source>
        <translation>La carpeta de destino sale de la carpeta elegida a través de «%1».</translation>
    </message>
    <message>
        <source>Target folder must be relative.</source>
        <translation>La carpeta de destino debe ser relativa.</translation>
    </message>
    <message>
        <source>Target folder is empty.</source>
        <translation>La carpeta de destino está vacía.</translation>
    </message>
    <message>
        <source>Target folder path is too long.</source>
        <translation>La ruta de la carpeta de destino es demasiado larga.</translation>
    </message>
    <message>
        <source>Target folder contains an invalid path segment.</source>
        <translation>La carpeta de destino contiene un componente de ruta no válido.</translation>
    </message>
    <message>
        <source>Target folder segment is too long.</source>
        <translation>Un componente de la carpeta de destino es demasiado largo.</translation>
    </message>
    <message>
        <source>Target folder contains disallowed characters.</source>
        <translation>La carpeta de destino contiene caracteres no permitidos.</translation>
    </message>
    <message>
        <source>Target folder segment has leading/trailing space or dot.</source>
        <translation>Un componente de la carpeta de destino empieza o termina con un espacio o un punto.</translation>
    </message>
    <message>
        <source>Target folder segment is a reserved name.</source>
        <translation>Un componente de la carpeta de destino es un nombre reservado.</translation>
    </message>
    <message>
        <source>Target folder lies outside the destination folder.</source>
        <translation>La carpeta de destino está fuera de la carpeta elegida.</translation>
    </message>
    <message>
        <source>Invalid category/subcategory: %1</source>
        <translation>Categoría/subcategoría no válida: %1</translation>
    </message>
    <message>
        <source>Invalid folder: %1</source>
        <translation>Carpeta no válida: %1</translation>
    </message>
    <message>
        <source>Invalid file name: %1</source>
        <translation>Nombre de archivo no válido: %1</translation>
    </message>
    <message>
        <source>Invalid destination file name: %1</source>
        <translation>Nombre de archivo de destino no válido: %1</translation>
    </message>
    <message>
        <source>Source folder is empty</source>
        <translation>La carpeta de origen está vacía</translation>
    </message>
    <message>
        <source>Source folder is not an absolute path</source>
        <translation>La carpeta de origen no es una ruta absoluta</translation>
    </message>
    <message>
        <source>Destination folder is not an absolute path</source>
        <translation>La carpeta de destino no es una ruta absoluta</translation>
    </message>
    <message>
        <source>File name is empty</source>
        <translation>El nombre de archivo está vacío</translation>
    </message>
    <message>
        <source>File name is . or ..</source>
        <translation>El nombre de archivo es . o ..</translation>
    </message>
    <message>
        <source>File name contains a path separator</source>
        <translation>El nombre de archivo contiene un separador de ruta</translation>
    </message>
    <message>
        <source>No target folder was chosen in &apos;%1&apos;: the folder request failed: %2</source>
        <translation>No se eligió ninguna carpeta de destino en &apos;%1&apos;: la solicitud de carpeta falló: %2</translation>
    </message>
    <message>
        <source>No target folder could be chosen: the destination &apos;%1&apos; has no folders to sort into and new folders are not allowed (sorting mode: existing folder tree).</source>
        <translation>No se pudo elegir ninguna carpeta de destino: el destino &apos;%1&apos; no tiene carpetas en las que ordenar y no se permiten carpetas nuevas (modo de ordenación: estructura de carpetas existente).</translation>
    </message>
    <message>
        <source>No existing folder of &apos;%1&apos; suits this entry and new folders are not allowed.</source>
        <translation>Ninguna carpeta existente de &apos;%1&apos; es adecuada para esta entrada y no se permiten carpetas nuevas.</translation>
    </message>
    <message>
        <source>No valid target folder could be chosen in &apos;%1&apos;.</source>
        <translation>No se pudo elegir una carpeta de destino válida en &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>No target folder was chosen in &apos;%1&apos;: the model&apos;s folder answer could not be read.</source>
        <translation>No se eligió ninguna carpeta de destino en &apos;%1&apos;: no se pudo leer la respuesta del modelo sobre la carpeta.</translation>
    </message>
    <message>
        <source>The local model did not answer any of the first requests in time. %1</source>
        <translation>El modelo local no respondió a tiempo a ninguna de las primeras solicitudes. %1</translation>
    </message>
    <message>
        <source>Invalid rename: %1</source>
        <translation>Cambio de nombre no válido: %1</translation>
    </message>
    <message>
        <source>Validation failed: %1</source>
        <translation>Error de validación: %1</translation>
    </message>
    <message>
        <source>Invalid target folder: %1</source>
        <translation>Carpeta de destino no válida: %1</translation>
    </message>
    <message>
        <source>Target folder does not exist</source>
        <translation>La carpeta de destino no existe</translation>
    </message>
    <message>
        <source>Filename is empty</source>
        <translation>El nombre de archivo está vacío</translation>
    </message>
    <message>
        <source>Filename is invalid</source>
        <translation>El nombre de archivo no es válido</translation>
    </message>
    <message>
        <source>Filename contains disallowed characters</source>
        <translation>El nombre de archivo contiene caracteres no permitidos</translation>
    </message>
    <message>
        <source>Filename has leading/trailing space or dot</source>
        <translation>El nombre de archivo empieza o termina con un espacio o un punto</translation>
    </message>
    <message>
        <source>Filename is a reserved name</source>
        <translation>El nombre de archivo es un nombre reservado</translation>
    </message>
    <message>
        <source>Invalid model or row</source>
        <translation>Modelo o fila no válidos</translation>
    </message>
    <message>
        <source>Base dir empty</source>
        <translation>Carpeta base vacía</translation>
    </message>
    <message>
        <source>Missing file/category item</source>
        <translation>Falta el elemento de archivo o categoría</translation>
    </message>
    <message>
        <source>Missing row metadata</source>
        <translation>Faltan los metadatos de la fila</translation>
    </message>
    <message>
        <source>Missing target folder item</source>
        <translation>Falta el elemento de carpeta de destino</translation>
    </message>
    <message>
        <source>Exception building preview record</source>
        <translation>Error al crear la vista previa</translation>
    </message>
    <message>
        <source>Entry changed after review: it is another file than the one reviewed.</source>
        <translation>La entrada cambió después de la revisión: es otro archivo distinto del revisado.</translation>
    </message>
    <message>
        <source>Entry changed after review: its folder now leads outside the chosen folder.</source>
        <translation>La entrada cambió después de la revisión: su carpeta ahora sale de la carpeta elegida.</translation>
    </message>
    <message>
        <source>Not analysed or moved: its path is longer than the system allows (%1 bytes, at most %2).</source>
        <translation>No se analizó ni se movió: su ruta es más larga de lo que permite el sistema (%1 bytes, como máximo %2).</translation>
    </message>
    <message>
        <source>Source path is missing.</source>
        <translation>Falta la ruta de origen.</translation>
    </message>
    <message>
        <source>Destination path already exists.</source>
        <translation>La ruta de destino ya existe.</translation>
    </message>
    <message>
        <source>Destination path is missing.</source>
        <translation>Falta la ruta de destino.</translation>
    </message>
    <message>
        <source>Source path already exists.</source>
        <translation>La ruta de origen ya existe.</translation>
    </message>
    <message>
        <source>Not moved: a link that would no longer reach its target.</source>
        <translation>No se movió: un enlace que ya no llegaría a su destino.</translation>
    </message>
    <message>
        <source>Not moved: the file is in use by another program (it may still be being written).</source>
        <translation>No se movió: el archivo está en uso por otro programa (puede que aún se esté escribiendo).</translation>
    </message>
    <message>
        <source>Not moved: a partial download or a lock file of another program.</source>
        <translation>No se movió: una descarga parcial o un archivo de bloqueo de otro programa.</translation>
    </message>
    <message>
        <source>Not taken back: the entry there is not the one that was moved.</source>
        <translation>No se deshizo: la entrada que hay allí no es la que se movió.</translation>
    </message>
    <message>
        <source>Not taken back: &apos;%1&apos; is no longer the folder the entry was moved into.</source>
        <translation>No se deshizo: «%1» ya no es la carpeta a la que se movió la entrada.</translation>
    </message>
    <message>
        <source>Not taken back: &apos;%1&apos; is no longer the folder the entry came from.</source>
        <translation>No se deshizo: «%1» ya no es la carpeta de la que vino la entrada.</translation>
    </message>
    <message>
        <source>Nothing was moved: &apos;%1&apos; is no longer the folder that was reviewed (it was replaced, or swapped for a link, since).</source>
        <translation>No se movió nada: «%1» ya no es la carpeta que se revisó (desde entonces se sustituyó o se cambió por un enlace).</translation>
    </message>
    <message>
        <source>Copy completed, but failed to remove source &apos;%1&apos;: %2. Complete copy retained at &apos;%3&apos;.</source>
        <translation>Copia completada, pero no se pudo eliminar el origen «%1»: %2. La copia completa se conserva en «%3».</translation>
    </message>
    <message>
        <source>Copy completed, but the source changed while it was being copied, so it was kept at &apos;%1&apos;. The copy at &apos;%2&apos; may lack the latest changes.</source>
        <translation>Copia completada, pero el origen cambió mientras se copiaba, así que se conservó en «%1». Puede que a la copia de «%2» le falten los últimos cambios.</translation>
    </message>
    <message>
        <source>Copy completed, but entries of the source changed or appeared while it was being moved, so they were kept at &apos;%1&apos;. The copy at &apos;%2&apos; may lack them.</source>
        <translation>Copia completada, pero algunas entradas del origen cambiaron o aparecieron mientras se movía, así que se conservaron en «%1». Puede que falten en la copia de «%2».</translation>
    </message>
    <message>
        <source>Not moved: the new name is longer than the system allows (%1 bytes, at most %2).</source>
        <translation>No se movió: el nombre nuevo es más largo de lo que permite el sistema (%1 bytes, como máximo %2).</translation>
    </message>
    <message>
        <source>Not moved: the destination path is longer than the system allows (%1 bytes, at most %2).</source>
        <translation>No se movió: la ruta de destino es más larga de lo que permite el sistema (%1 bytes, como máximo %2).</translation>
    </message>
</context>
<context>
    <name>SortingRulesDialog</name>
    <message>
        <source>Could not save settings to &apos;%1&apos;.</source>
        <translation>No se pudo guardar la configuración en «%1».</translation>
    </message>
    <message>
        <source>Sorting Rules</source>
        <translation>Reglas de ordenación</translation>
    </message>
    <message>
        <source>Maximum filename words</source>
        <translation>Máximo de palabras del nombre de archivo</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documentos</translation>
    </message>
    <message>
        <source>%1 words</source>
        <translation>%1 palabras</translation>
    </message>
    <message>
        <source>Set the maximum number of descriptive words in suggested picture filenames (3 to 6). Added dates and other details may make the full name longer.</source>
        <translation>Establezca el número máximo de palabras descriptivas de los nombres de imagen sugeridos (de 3 a 6). Las fechas y otros detalles añadidos pueden alargar el nombre completo.</translation>
    </message>
    <message>
        <source>Set the maximum number of descriptive words in suggested document filenames (3 to 6). Added dates and other details may make the full name longer.</source>
        <translation>Establezca el número máximo de palabras descriptivas de los nombres de documento sugeridos (de 3 a 6). Las fechas y otros detalles añadidos pueden alargar el nombre completo.</translation>
    </message>
    <message>
        <source>Image filename word limit</source>
        <translation>Límite de palabras del nombre de imagen</translation>
    </message>
    <message>
        <source>Document filename word limit</source>
        <translation>Límite de palabras del nombre de documento</translation>
    </message>
</context>
<context>
    <name>StoragePluginDialog</name>
    <message>
        <source>Manage Storage Plugins</source>
        <translation>Gestionar complementos de almacenamiento</translation>
    </message>
    <message>
        <source>Install optional storage plugins to enable compatibility support for cloud-backed folders.</source>
        <translation>Instale complementos de almacenamiento opcionales para habilitar la compatibilidad con carpetas sincronizadas en la nube.</translation>
    </message>
    <message>
        <source>Plugin</source>
        <translation>Complemento</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Acción</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Instalar</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Desinstalar</translation>
    </message>
    <message>
        <source> (Installed)</source>
        <translation> (instalado)</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Unknown plugin.</source>
        <translation>Complemento desconocido.</translation>
    </message>
    <message>
        <source>A newer or refreshed package can be installed from the configured plugin source.</source>
        <translation>Se puede instalar un paquete más reciente o actualizado desde el origen de complementos configurado.</translation>
    </message>
    <message>
        <source>This plugin entry point is not supported by this version of the app.</source>
        <translation>Este punto de entrada del complemento no es compatible con esta versión de la aplicación.</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>Error al buscar actualizaciones</translation>
    </message>
    <message>
        <source>Failed to check for storage plugin updates.</source>
        <translation>No se pudieron buscar actualizaciones de los complementos de almacenamiento.</translation>
    </message>
    <message>
        <source>Install failed</source>
        <translation>Error de instalación</translation>
    </message>
    <message>
        <source>Failed to install plugin.</source>
        <translation>No se pudo instalar el complemento.</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Error al actualizar</translation>
    </message>
    <message>
        <source>Failed to update plugin.</source>
        <translation>No se pudo actualizar el complemento.</translation>
    </message>
    <message>
        <source>Uninstall failed</source>
        <translation>Error al desinstalar</translation>
    </message>
    <message>
        <source>Failed to uninstall plugin.</source>
        <translation>No se pudo desinstalar el complemento.</translation>
    </message>
    <message>
        <source>Install Storage Plugin</source>
        <translation>Instalar complemento de almacenamiento</translation>
    </message>
    <message>
        <source>Tessary plugins (*.tsryplugin *.zip);;All files (*)</source>
        <translation>Complementos de Tessary (*.tsryplugin *.zip);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Failed to install plugin archive.</source>
        <translation>No se pudo instalar el archivo del complemento.</translation>
    </message>
    <message>
        <source>Not supported</source>
        <translation>No compatible</translation>
    </message>
    <message>
        <source>Uninstall removes it</source>
        <translation>Desinstalar lo quita</translation>
    </message>
    <message>
        <source>Install adds it</source>
        <translation>Instalar lo añade</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>Install from File...</source>
        <translation>Instalar desde archivo...</translation>
    </message>
    <message>
        <source>Install from File... with its signed package</source>
        <translation>Instalar desde archivo... con su paquete firmado</translation>
    </message>
</context>
<context>
    <name>UiTranslator</name>
    <message>
        <source>Afrikaans</source>
        <translation>Afrikáans</translation>
    </message>
    <message>
        <source>Akan</source>
        <translation>Akan</translation>
    </message>
    <message>
        <source>Albanian</source>
        <translation>Albanés</translation>
    </message>
    <message>
        <source>Amharic</source>
        <translation>Amárico</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Árabe</translation>
    </message>
    <message>
        <source>Armenian</source>
        <translation>Armenio</translation>
    </message>
    <message>
        <source>Assamese</source>
        <translation>Asamés</translation>
    </message>
    <message>
        <source>Azerbaijani</source>
        <translation>Azerbaiyano</translation>
    </message>
    <message>
        <source>Basque</source>
        <translation>Euskera</translation>
    </message>
    <message>
        <source>Belarusian</source>
        <translation>Bielorruso</translation>
    </message>
    <message>
        <source>Bengali</source>
        <translation>Bengalí</translation>
    </message>
    <message>
        <source>Bhojpuri</source>
        <translation>Bhojpuri</translation>
    </message>
    <message>
        <source>Bosnian</source>
        <translation>Bosnio</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>Búlgaro</translation>
    </message>
    <message>
        <source>Burmese</source>
        <translation>Birmano</translation>
    </message>
    <message>
        <source>Catalan</source>
        <translation>Catalán</translation>
    </message>
    <message>
        <source>Corsican</source>
        <translation>Corso</translation>
    </message>
    <message>
        <source>Croatian</source>
        <translation>Croata</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Checo</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Danés</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Neerlandés</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglés</translation>
    </message>
    <message>
        <source>Esperanto</source>
        <translation>Esperanto</translation>
    </message>
    <message>
        <source>Estonian</source>
        <translation>Estonio</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finés</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francés</translation>
    </message>
    <message>
        <source>Frisian</source>
        <translation>Frisón</translation>
    </message>
    <message>
        <source>Galician</source>
        <translation>Gallego</translation>
    </message>
    <message>
        <source>Georgian</source>
        <translation>Georgiano</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Alemán</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Griego</translation>
    </message>
    <message>
        <source>Gujarati</source>
        <translation>Guyaratí</translation>
    </message>
    <message>
        <source>Haitian Creole</source>
        <translation>Criollo haitiano</translation>
    </message>
    <message>
        <source>Hausa</source>
        <translation>Hausa</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hebreo</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>Hindi</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Húngaro</translation>
    </message>
    <message>
        <source>Icelandic</source>
        <translation>Islandés</translation>
    </message>
    <message>
        <source>Igbo</source>
        <translation>Igbo</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>Indonesio</translation>
    </message>
    <message>
        <source>Irish</source>
        <translation>Irlandés</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonés</translation>
    </message>
    <message>
        <source>Javanese</source>
        <translation>Javanés</translation>
    </message>
    <message>
        <source>Kannada</source>
        <translation>Canarés</translation>
    </message>
    <message>
        <source>Kazakh</source>
        <translation>Kazajo</translation>
    </message>
    <message>
        <source>Khmer</source>
        <translation>Jemer</translation>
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
        <translation>Kurdo</translation>
    </message>
    <message>
        <source>Kyrgyz</source>
        <translation>Kirguís</translation>
    </message>
    <message>
        <source>Lao</source>
        <translation>Lao</translation>
    </message>
    <message>
        <source>Latvian</source>
        <translation>Letón</translation>
    </message>
    <message>
        <source>Lithuanian</source>
        <translation>Lituano</translation>
    </message>
    <message>
        <source>Luxembourgish</source>
        <translation>Luxemburgués</translation>
    </message>
    <message>
        <source>Macedonian</source>
        <translation>Macedonio</translation>
    </message>
    <message>
        <source>Malay</source>
        <translation>Malayo</translation>
    </message>
    <message>
        <source>Malayalam</source>
        <translation>Malayalam</translation>
    </message>
    <message>
        <source>Maltese</source>
        <translation>Maltés</translation>
    </message>
    <message>
        <source>Marathi</source>
        <translation>Maratí</translation>
    </message>
    <message>
        <source>Mongolian</source>
        <translation>Mongol</translation>
    </message>
    <message>
        <source>Nepali</source>
        <translation>Nepalí</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Noruego</translation>
    </message>
    <message>
        <source>Odia</source>
        <translation>Oriya</translation>
    </message>
    <message>
        <source>Pashto</source>
        <translation>Pastún</translation>
    </message>
    <message>
        <source>Persian</source>
        <translation>Persa</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polaco</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugués</translation>
    </message>
    <message>
        <source>Punjabi</source>
        <translation>Panyabí</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Rumano</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Ruso</translation>
    </message>
    <message>
        <source>Serbian</source>
        <translation>Serbio</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>Chino simplificado</translation>
    </message>
    <message>
        <source>Sindhi</source>
        <translation>Sindi</translation>
    </message>
    <message>
        <source>Sinhala</source>
        <translation>Cingalés</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>Eslovaco</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>Esloveno</translation>
    </message>
    <message>
        <source>Somali</source>
        <translation>Somalí</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>Swahili</source>
        <translation>Suajili</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Sueco</translation>
    </message>
    <message>
        <source>Tagalog</source>
        <translation>Tagalo</translation>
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
        <translation>Tailandés</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>Chino tradicional</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turco</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Ucraniano</translation>
    </message>
    <message>
        <source>Urdu</source>
        <translation>Urdu</translation>
    </message>
    <message>
        <source>Uyghur</source>
        <translation>Uigur</translation>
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
        <translation>Galés</translation>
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
        <translation>Zulú</translation>
    </message>
    <message>
        <source>&amp;English</source>
        <translation>&amp;Inglés</translation>
    </message>
    <message>
        <source>&amp;French</source>
        <translation>&amp;Francés</translation>
    </message>
    <message>
        <source>&amp;German</source>
        <translation>&amp;Alemán</translation>
    </message>
    <message>
        <source>&amp;Hindi</source>
        <translation>&amp;Hindi</translation>
    </message>
    <message>
        <source>&amp;Italian</source>
        <translation>Ita&amp;liano</translation>
    </message>
    <message>
        <source>&amp;Spanish</source>
        <translation>&amp;Español</translation>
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
        <translation>Chino &amp;simplificado</translation>
    </message>
    <message>
        <source>&amp;Dutch</source>
        <translation>&amp;Neerlandés</translation>
    </message>
    <message>
        <source>&amp;Swedish</source>
        <translation>&amp;Sueco</translation>
    </message>
    <message>
        <source>&amp;Icelandic</source>
        <translation>Is&amp;landés</translation>
    </message>
    <message>
        <source>&amp;Norwegian</source>
        <translation>N&amp;oruego</translation>
    </message>
    <message>
        <source>&amp;Finnish</source>
        <translation>&amp;Finés</translation>
    </message>
    <message>
        <source>&amp;Danish</source>
        <translation>&amp;Danés</translation>
    </message>
    <message>
        <source>&amp;Portuguese</source>
        <translation>&amp;Portugués</translation>
    </message>
    <message>
        <source>&amp;Polish</source>
        <translation>&amp;Polaco</translation>
    </message>
    <message>
        <source>&amp;Russian</source>
        <translation>&amp;Ruso</translation>
    </message>
    <message>
        <source>&amp;Ukrainian</source>
        <translation>&amp;Ucraniano</translation>
    </message>
    <message>
        <source>Sorting rules...</source>
        <translation>Reglas de ordenación...</translation>
    </message>
    <message>
        <source>Choose what to sort, how to group files, and how to name pictures and documents.</source>
        <translation>Elija qué ordenar, cómo agrupar los archivos y cómo nombrar las imágenes y los documentos.</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Examinar…</translation>
    </message>
    <message>
        <source>Destination:</source>
        <translation>Destino:</translation>
    </message>
    <message>
        <source>Create category folders</source>
        <translation>Crear carpetas de categorías</translation>
    </message>
    <message>
        <source>Use existing folder structure</source>
        <translation>Usar la estructura de carpetas existente</translation>
    </message>
    <message>
        <source>Create new category folders, or sort into the existing folders at your chosen destination.</source>
        <translation>Cree nuevas carpetas de categorías u ordene en las carpetas existentes del destino elegido.</translation>
    </message>
    <message>
        <source>Stop analyzing</source>
        <translation>Detener el análisis</translation>
    </message>
    <message>
        <source>Analyze folder</source>
        <translation>Analizar carpeta</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Subcategory</source>
        <translation>Subcategoría</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Configuración</translation>
    </message>
    <message>
        <source>&amp;Plugins</source>
        <translation>Co&amp;mplementos</translation>
    </message>
    <message>
        <source>&amp;Development</source>
        <translation>&amp;Desarrollo</translation>
    </message>
    <message>
        <source>&amp;Tests</source>
        <translation>&amp;Pruebas</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Create folder structure...</source>
        <translation>Crear estructura de carpetas...</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>File &amp;Explorer</source>
        <translation>&amp;Explorador de archivos</translation>
    </message>
    <message>
        <source>Select &amp;LLM…</source>
        <translation>Seleccionar &amp;LLM…</translation>
    </message>
    <message>
        <source>&amp;About Tessary</source>
        <translation>&amp;Acerca de Tessary</translation>
    </message>
    <message>
        <source>&amp;Quick Start Guide</source>
        <translation>&amp;Guía de inicio rápido</translation>
    </message>
    <message>
        <source>&amp;FAQ</source>
        <translation>Preguntas &amp;frecuentes</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>File Explorer</source>
        <translation>Explorador de archivos</translation>
    </message>
    <message>
        <source>Choose the AI models used to sort and rename files. Local models run on your computer; API connections send analysis data to the selected server.</source>
        <translation>Elija los modelos de IA que ordenan y renombran los archivos. Los modelos locales se ejecutan en su equipo; las conexiones de API envían los datos del análisis al servidor seleccionado.</translation>
    </message>
    <message>
        <source>Create or edit lists of category names to use when sorting into category folders.</source>
        <translation>Cree o edite listas de nombres de categorías para usar al ordenar en carpetas de categorías.</translation>
    </message>
    <message>
        <source>Forget sorting preferences learned from your approved changes. Your files stay in place, and saved analysis results are kept. You will be asked to confirm first.</source>
        <translation>Olvidar las preferencias de ordenación aprendidas de sus cambios aprobados. Sus archivos se quedan donde están y los resultados de análisis guardados se conservan. Primero se le pedirá confirmación.</translation>
    </message>
    <message>
        <source>Review or clear results saved from earlier analyses. This does not delete your files.</source>
        <translation>Revise o borre los resultados guardados de análisis anteriores. Esto no elimina sus archivos.</translation>
    </message>
    <message>
        <source>Choose the language for the app&apos;s windows and menus.</source>
        <translation>Elija el idioma de las ventanas y los menús de la aplicación.</translation>
    </message>
    <message>
        <source>Choose the language for category folder names and suggested filenames. Existing folders keep their names.</source>
        <translation>Elija el idioma de los nombres de las carpetas de categorías y de los nombres de archivo sugeridos. Las carpetas existentes conservan su nombre.</translation>
    </message>
    <message>
        <source>Cancelling analysis…</source>
        <translation>Cancelando el análisis…</translation>
    </message>
    <message>
        <source>Analyzing…</source>
        <translation>Analizando…</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Carpeta:</translation>
    </message>
    <message>
        <source>Choose the folder containing the files you want to sort.</source>
        <translation>Elija la carpeta que contiene los archivos que desea ordenar.</translation>
    </message>
    <message>
        <source>Choose where sorted files and folders should go. Leave this blank to sort within the folder you are analyzing. Renaming alone does not move files.</source>
        <translation>Elija adónde deben ir los archivos y carpetas ordenados. Déjelo vacío para ordenar dentro de la carpeta que está analizando. Solo cambiar el nombre no mueve archivos.</translation>
    </message>
    <message>
        <source>Use subcategories</source>
        <translation>Usar subcategorías</translation>
    </message>
    <message>
        <source>Create subfolders within category folders, for example Documents &gt; Invoices. Applies only when creating category folders.</source>
        <translation>Crear subcarpetas dentro de las carpetas de categorías, por ejemplo Documentos &gt; Facturas. Solo se aplica al crear carpetas de categorías.</translation>
    </message>
    <message>
        <source>Sorting style</source>
        <translation>Estilo de ordenación</translation>
    </message>
    <message>
        <source>Choose More refined for detailed categories, or More consistent to group similar items under the same category names.</source>
        <translation>Elija Más detallado para categorías precisas o Más coherente para agrupar elementos similares con los mismos nombres de categoría.</translation>
    </message>
    <message>
        <source>More refined</source>
        <translation>Más detallado</translation>
    </message>
    <message>
        <source>Use more detailed category names to describe each item, even if similar items end up in different categories.</source>
        <translation>Usar nombres de categoría más detallados para describir cada elemento, aunque elementos similares acaben en categorías distintas.</translation>
    </message>
    <message>
        <source>More consistent</source>
        <translation>Más coherente</translation>
    </message>
    <message>
        <source>Group similar items under the same category names to keep your folders more consistent.</source>
        <translation>Agrupar elementos similares con los mismos nombres de categoría para mantener las carpetas más coherentes.</translation>
    </message>
    <message>
        <source>Suggest new folders when needed</source>
        <translation>Sugerir carpetas nuevas cuando haga falta</translation>
    </message>
    <message>
        <source>When sorting into existing folders, suggest a new folder if none fits. New folders are created only when you apply the changes.</source>
        <translation>Al ordenar en carpetas existentes, sugerir una carpeta nueva si ninguna encaja. Las carpetas nuevas solo se crean cuando aplica los cambios.</translation>
    </message>
    <message>
        <source>Choose a starter folder structure and where to create it. You can then sort files into those folders.</source>
        <translation>Elija una estructura de carpetas inicial y dónde crearla. Después podrá ordenar archivos en esas carpetas.</translation>
    </message>
    <message>
        <source>Use a whitelist</source>
        <translation>Usar una lista blanca</translation>
    </message>
    <message>
        <source>Use only category and subcategory names from a list you choose. This applies when sorting into category folders.</source>
        <translation>Usar solo nombres de categorías y subcategorías de una lista que usted elija. Se aplica al ordenar en carpetas de categorías.</translation>
    </message>
    <message>
        <source>Choose the list of allowed category names to use when the whitelist is enabled.</source>
        <translation>Elija la lista de nombres de categoría permitidos que se usará cuando la lista blanca esté activada.</translation>
    </message>
    <message>
        <source>Sort files</source>
        <translation>Ordenar archivos</translation>
    </message>
    <message>
        <source>Sort individual files into suitable folders. You can review the suggested moves before applying them.</source>
        <translation>Ordenar los archivos uno a uno en carpetas adecuadas. Puede revisar los movimientos sugeridos antes de aplicarlos.</translation>
    </message>
    <message>
        <source>Sort folders</source>
        <translation>Ordenar carpetas</translation>
    </message>
    <message>
        <source>Sort whole folders while keeping their contents together.</source>
        <translation>Ordenar carpetas enteras manteniendo juntos sus contenidos.</translation>
    </message>
    <message>
        <source>Scan subfolders</source>
        <translation>Explorar subcarpetas</translation>
    </message>
    <message>
        <source>Also look inside subfolders when finding files and folders to sort.</source>
        <translation>Buscar también dentro de las subcarpetas los archivos y carpetas que ordenar.</translation>
    </message>
    <message>
        <source>Process picture files only (ignore any other files)</source>
        <translation>Procesar solo imágenes (ignorar los demás archivos)</translation>
    </message>
    <message>
        <source>Work only with supported picture files in your selection.</source>
        <translation>Trabajar solo con las imágenes compatibles de su selección.</translation>
    </message>
    <message>
        <source>Add image creation date (if available) to category name</source>
        <translation>Añadir la fecha de creación de la imagen (si existe) al nombre de la categoría</translation>
    </message>
    <message>
        <source>Include a picture&apos;s creation date in its category folder name when the date is available. Existing folders keep their names.</source>
        <translation>Incluir la fecha de creación de una imagen en el nombre de su carpeta de categoría cuando la fecha esté disponible. Las carpetas existentes conservan su nombre.</translation>
    </message>
    <message>
        <source>Add photo date and place to filename (if available)</source>
        <translation>Añadir la fecha y el lugar de la foto al nombre de archivo (si existen)</translation>
    </message>
    <message>
        <source>Dates are read locally from photo metadata. Place lookup sends photo GPS coordinates rounded to three decimal places to OpenStreetMap&apos;s Nominatim service, including when using local AI models. Turn this option off to keep photo locations local.</source>
        <translation>Las fechas se leen localmente de los metadatos de las fotos. La búsqueda del lugar envía las coordenadas GPS de las fotos, redondeadas a tres decimales, al servicio Nominatim de OpenStreetMap, también cuando se usan modelos de IA locales. Desactive esta opción para mantener las ubicaciones de las fotos en local.</translation>
    </message>
    <message>
        <source>Add audio/video metadata to file name (if available)</source>
        <translation>Añadir los metadatos de audio/vídeo al nombre de archivo (si existen)</translation>
    </message>
    <message>
        <source>Use details such as the year, artist, title, or album to suggest clearer names for music and video files when available.</source>
        <translation>Usar datos como el año, el artista, el título o el álbum para sugerir nombres más claros para los archivos de música y vídeo cuando estén disponibles.</translation>
    </message>
    <message>
        <source>Offer to rename picture files</source>
        <translation>Ofrecer renombrar imágenes</translation>
    </message>
    <message>
        <source>Suggest clearer names for supported picture files. You can review the suggestions before applying them.</source>
        <translation>Sugerir nombres más claros para las imágenes compatibles. Puede revisar las sugerencias antes de aplicarlas.</translation>
    </message>
    <message>
        <source>Rename pictures without moving</source>
        <translation>Renombrar imágenes sin moverlas</translation>
    </message>
    <message>
        <source>Keep pictures in their current folders and suggest new names only. Picture renaming must also be enabled.</source>
        <translation>Mantener las imágenes en sus carpetas actuales y solo sugerir nombres nuevos. El cambio de nombre de imágenes también debe estar activado.</translation>
    </message>
    <message>
        <source>Show or hide picture analysis options</source>
        <translation>Mostrar u ocultar las opciones de análisis de imágenes</translation>
    </message>
    <message>
        <source>Analyze document files by content</source>
        <translation>Analizar el contenido de los documentos</translation>
    </message>
    <message>
        <source>Use the text inside supported documents to suggest suitable folders and clearer names. API connections send extracted document text to the selected server.</source>
        <translation>Usar el texto de los documentos compatibles para sugerir carpetas adecuadas y nombres más claros. Las conexiones de API envían el texto extraído de los documentos al servidor seleccionado.</translation>
    </message>
    <message>
        <source>Process document files only (ignore any other files)</source>
        <translation>Procesar solo documentos (ignorar los demás archivos)</translation>
    </message>
    <message>
        <source>Work only with supported document files in your selection.</source>
        <translation>Trabajar solo con los documentos compatibles de su selección.</translation>
    </message>
    <message>
        <source>Offer to rename document files</source>
        <translation>Ofrecer renombrar documentos</translation>
    </message>
    <message>
        <source>Suggest clearer names for supported document files. You can review the suggestions before applying them.</source>
        <translation>Sugerir nombres más claros para los documentos compatibles. Puede revisar las sugerencias antes de aplicarlas.</translation>
    </message>
    <message>
        <source>Rename documents without moving</source>
        <translation>Renombrar documentos sin moverlos</translation>
    </message>
    <message>
        <source>Keep documents in their current folders and suggest new names only. Document renaming must also be enabled.</source>
        <translation>Mantener los documentos en sus carpetas actuales y solo sugerir nombres nuevos. El cambio de nombre de documentos también debe estar activado.</translation>
    </message>
    <message>
        <source>Add document creation date (if available) to category name</source>
        <translation>Añadir la fecha de creación del documento (si existe) al nombre de la categoría</translation>
    </message>
    <message>
        <source>Include a document&apos;s creation date in its category folder name when the date is available. Existing folders keep their names.</source>
        <translation>Incluir la fecha de creación de un documento en el nombre de su carpeta de categoría cuando la fecha esté disponible. Las carpetas existentes conservan su nombre.</translation>
    </message>
    <message>
        <source>Show or hide document analysis options</source>
        <translation>Mostrar u ocultar las opciones de análisis de documentos</translation>
    </message>
    <message>
        <source>Analyze picture files by content</source>
        <translation>Analizar el contenido de las imágenes</translation>
    </message>
    <message>
        <source>Use an AI model to understand what your pictures show. Local models run on your computer; API connections send picture contents to the selected server.</source>
        <translation>Usar un modelo de IA para entender lo que muestran sus imágenes. Los modelos locales se ejecutan en su equipo; las conexiones de API envían el contenido de las imágenes al servidor seleccionado.</translation>
    </message>
    <message>
        <source>&amp;Interface language</source>
        <translation>&amp;Idioma de la interfaz</translation>
    </message>
    <message>
        <source>&amp;Category language</source>
        <translation>Idioma &amp;de las categorías</translation>
    </message>
    <message>
        <source>&amp;Sorting Rules...</source>
        <translation>&amp;Reglas de ordenación...</translation>
    </message>
    <message>
        <source>System &amp;compatibility check…</source>
        <translation>&amp;Prueba de compatibilidad del sistema…</translation>
    </message>
    <message>
        <source>Create &amp;folder structure...</source>
        <translation>&amp;Crear estructura de carpetas...</translation>
    </message>
    <message>
        <source>&amp;Undo last run</source>
        <translation>&amp;Deshacer la última ejecución</translation>
    </message>
    <message>
        <source>Rename and categorization &amp;history…</source>
        <translation>&amp;Historial de cambios de nombre y categorización…</translation>
    </message>
    <message>
        <source>&amp;Manage plugins</source>
        <translation>&amp;Gestionar complementos</translation>
    </message>
    <message>
        <source>Manage category &amp;whitelists…</source>
        <translation>Gestionar listas &amp;blancas de categorías…</translation>
    </message>
    <message>
        <source>&amp;Reset learned behavior…</source>
        <translation>Restablecer &amp;el comportamiento aprendido…</translation>
    </message>
    <message>
        <source>Cl&amp;ear cache…</source>
        <translation>&amp;Vaciar caché…</translation>
    </message>
    <message>
        <source>&amp;Log prompts and responses to stdout</source>
        <translation>&amp;Registrar las instrucciones y respuestas en stdout</translation>
    </message>
    <message>
        <source>&amp;Run large whitelist LLM test…</source>
        <translation>&amp;Ejecutar prueba grande de LLM con lista blanca…</translation>
    </message>
    <message>
        <source>About Q&amp;t</source>
        <translation>Acerca &amp;de Qt</translation>
    </message>
    <message>
        <source>About A&amp;GPL</source>
        <translation>Acerca de &amp;la AGPL</translation>
    </message>
</context>
<context>
    <name>VisualModelCatalog</name>
    <message>
        <source>Qwen3.5 4B (text model)</source>
        <translation>Qwen3.5 4B (modelo de texto)</translation>
    </message>
    <message>
        <source>Qwen3.5 4B mmproj (vision encoder)</source>
        <translation>Qwen3.5 4B mmproj (codificador de visión)</translation>
    </message>
    <message>
        <source>LLaVA 1.6 Mistral 7B (text model)</source>
        <translation>LLaVA 1.6 Mistral 7B (modelo de texto)</translation>
    </message>
    <message>
        <source>LLaVA mmproj (vision encoder)</source>
        <translation>LLaVA mmproj (codificador de visión)</translation>
    </message>
    <message>
        <source>Gemma 3 4B IT (text model)</source>
        <translation>Gemma 3 4B IT (modelo de texto)</translation>
    </message>
    <message>
        <source>Gemma 3 4B mmproj (vision encoder)</source>
        <translation>Gemma 3 4B mmproj (codificador de visión)</translation>
    </message>
    <message>
        <source>Custom visual text model</source>
        <translation>Modelo de texto visual personalizado</translation>
    </message>
    <message>
        <source>Custom mmproj</source>
        <translation>mmproj personalizado</translation>
    </message>
</context>
<context>
    <name>WhitelistManagerDialog</name>
    <message>
        <source>Category whitelists</source>
        <translation>Listas blancas de categorías</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Cannot remove</source>
        <translation>No se puede quitar</translation>
    </message>
    <message>
        <source>The default list cannot be removed.</source>
        <translation>La lista predeterminada no se puede quitar.</translation>
    </message>
    <message>
        <source>Remove whitelist</source>
        <translation>Quitar lista blanca</translation>
    </message>
    <message>
        <source>Remove the whitelist &quot;%1&quot;?</source>
        <translation>¿Quitar la lista blanca «%1»?</translation>
    </message>
    <message>
        <source>Could not save the whitelists to &apos;%1&apos;.</source>
        <translation>No se pudieron guardar las listas blancas en «%1».</translation>
    </message>
</context>
</TS>
