<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>AnalysisCoordinator</name>
    <message>
        <source>[SCAN] Exploring %1</source>
        <translation>[SCAN] Просмотр %1</translation>
    </message>
    <message>
        <source>[PROCESS] Letting the AI do its magic...</source>
        <translation>[PROCESS] ИИ творит чудеса...</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Папка</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>[SORT] %1 (%2)</source>
        <translation>[SORT] %1 (%2)</translation>
    </message>
    <message>
        <source>[VISION] Using cached suggestion for %1</source>
        <translation>[VISION] Используется сохранённое предложение для %1</translation>
    </message>
    <message>
        <source>[DOC] Using cached suggestion for %1</source>
        <translation>[DOC] Используется сохранённое предложение для %1</translation>
    </message>
    <message>
        <source>[DOC] Analyzing %1</source>
        <translation>[DOC] Анализ %1</translation>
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
        <translation>[VISION] Декодирование пакета изображений %1/%2 (%3%)</translation>
    </message>
    <message>
        <source>[VISION] Switching visual analysis to CPU.</source>
        <translation>[VISION] Анализ изображений переключается на CPU.</translation>
    </message>
    <message>
        <source>[VISION-ERROR] %1</source>
        <translation>[VISION-ERROR] %1</translation>
    </message>
    <message>
        <source>[VISION] Visual analysis disabled; falling back to filenames.</source>
        <translation>[VISION] Анализ изображений отключён; используются имена файлов.</translation>
    </message>
    <message>
        <source>[VISION] GPU memory issue detected. Switching to CPU.</source>
        <translation>[VISION] Обнаружена проблема с памятью GPU. Переключение на CPU.</translation>
    </message>
    <message>
        <source>[VISION] Visual analysis disabled for remaining images.</source>
        <translation>[VISION] Анализ изображений отключён для оставшихся изображений.</translation>
    </message>
    <message>
        <source>[VISION] Analyzing %1</source>
        <translation>[VISION] Анализ %1</translation>
    </message>
    <message>
        <source>[VISION] Runtime: backend=%1 | text=%2 | mmproj=%3 | batch_size=%4</source>
        <translation>[VISION] Среда выполнения: бэкенд=%1 | текст=%2 | mmproj=%3 | размер пакета=%4</translation>
    </message>
    <message>
        <source>[VISION] Timing %1: load %2 | describe %3 | filename %4 | total %5</source>
        <translation>[VISION] Время %1: загрузка %2 | описание %3 | имя файла %4 | всего %5</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source>The analysis stopped: the model server at %1 refused the connection.</source>
        <translation>Анализ остановлен: сервер модели по адресу %1 отклонил соединение.</translation>
    </message>
    <message>
        <source>The analysis stopped: the model server at %1 closed the connection without an answer.</source>
        <translation>Анализ остановлен: сервер модели по адресу %1 закрыл соединение, не ответив.</translation>
    </message>
    <message>
        <source>The analysis stopped: the model server at %1 did not answer in time.</source>
        <translation>Анализ остановлен: сервер модели по адресу %1 не ответил вовремя.</translation>
    </message>
    <message>
        <source>The analysis stopped: the model server %1 could not be found.</source>
        <translation>Анализ остановлен: сервер модели %1 не найден.</translation>
    </message>
    <message>
        <source>The analysis stopped: the model server at %1 could not be reached.</source>
        <translation>Анализ остановлен: не удалось связаться с сервером модели по адресу %1.</translation>
    </message>
    <message>
        <source>Check that the server is running and reachable, and that the model chosen in Settings &gt; Select LLM is the one it serves.</source>
        <translation>Проверьте, что сервер запущен и доступен, а модель, выбранная в «Настройки &gt; Выбрать LLM», — та, которую он предоставляет.</translation>
    </message>
    <message>
        <source>Files analyzed before the failure: %1 of %2. Their results are kept in the cache; the next analysis asks only for the rest.</source>
        <translation>Файлов проанализировано до сбоя: %1 из %2. Их результаты сохранены в кэше; следующий анализ запросит только остальные.</translation>
    </message>
    <message>
        <source>[SCAN] Left out of the destination folders (it cannot be read): %1</source>
        <translation>[SCAN] Исключено из папок назначения (не удаётся прочитать): %1</translation>
    </message>
    <message>
        <source>The analysis stopped: the model server at %1 answered every request with a server error.</source>
        <translation>Анализ остановлен: сервер модели по адресу %1 ответил на каждый запрос ошибкой сервера.</translation>
    </message>
    <message>
        <source>The analysis did not start: the categorization cache %1 cannot be used: %2

No file was sent to the model. Check the file and its folder (or move it away, and a new cache is made), then start Tessary again.</source>
        <translation>Анализ не начат: кэш категоризации %1 нельзя использовать: %2

Ни один файл не был отправлен модели. Проверьте файл и его папку (или переместите его, и будет создан новый кэш), затем снова запустите Tessary.</translation>
    </message>
    <message>
        <source>The analysis stopped: the model server at %1 could not process any of the first requests (%2).</source>
        <translation>Анализ остановлен: сервер модели по адресу %1 не смог обработать ни один из первых запросов (%2).</translation>
    </message>
    <message>
        <source>The analysis stopped: the model server at %1 sent an answer larger than %2 MiB, which was not read.</source>
        <translation>Анализ остановлен: сервер модели по адресу %1 прислал ответ больше %2 МиБ, который не был прочитан.</translation>
    </message>
    <message>
        <source>[SCAN] Checking earlier results against the folders in %1</source>
        <translation>[SCAN] Проверка прежних результатов по папкам в %1</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Tessary could not start.</source>
        <translation>Не удалось запустить Tessary.</translation>
    </message>
</context>
<context>
    <name>ApplicationRestart</name>
    <message>
        <source>The selected model settings could not be saved. The app will stay open.</source>
        <translation>Не удалось сохранить выбранные настройки модели. Приложение останется открытым.</translation>
    </message>
    <message>
        <source>Tessary could not restart. Close and reopen it manually.</source>
        <translation>Не удалось перезапустить Tessary. Закройте и снова откройте программу вручную.</translation>
    </message>
</context>
<context>
    <name>BackendManagementDialog</name>
    <message>
        <source>Manage local backends...</source>
        <translation>Управление локальными бэкендами...</translation>
    </message>
    <message>
        <source>Changes take effect after restart. Model files are kept. CPU fallback is required while GPU backends are installed.</source>
        <translation>Изменения вступят в силу после перезапуска. Файлы моделей сохраняются. Пока установлены бэкенды GPU, необходим резервный бэкенд CPU.</translation>
    </message>
    <message>
        <source>Backend</source>
        <translation>Бэкенд</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>This computer</source>
        <translation>Этот компьютер</translation>
    </message>
    <message>
        <source>Install...</source>
        <translation>Установить...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Remove all</source>
        <translation>Удалить все</translation>
    </message>
    <message>
        <source>Recheck hardware</source>
        <translation>Проверить оборудование снова</translation>
    </message>
    <message>
        <source>Cancel pending changes</source>
        <translation>Отменить ожидающие изменения</translation>
    </message>
    <message>
        <source>Removal pending</source>
        <translation>Ожидает удаления</translation>
    </message>
    <message>
        <source>Installation pending</source>
        <translation>Ожидает установки</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Установлен</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>Не установлен</translation>
    </message>
    <message>
        <source>Supported</source>
        <translation>Поддерживается</translation>
    </message>
    <message>
        <source>Not supported on this computer</source>
        <translation>Не поддерживается на этом компьютере</translation>
    </message>
    <message>
        <source>Reinstall...</source>
        <translation>Переустановить...</translation>
    </message>
    <message>
        <source>Remove all backends?</source>
        <translation>Удалить все бэкенды?</translation>
    </message>
    <message>
        <source>Remove %1?</source>
        <translation>Удалить %1?</translation>
    </message>
    <message>
        <source>Backend changes could not be applied. Review pending changes in backend management.</source>
        <translation>Не удалось применить изменения бэкендов. Проверьте ожидающие изменения в управлении бэкендами.</translation>
    </message>
    <message>
        <source>Hardware support has changed. Review the local backends for this computer.</source>
        <translation>Поддержка оборудования изменилась. Проверьте локальные бэкенды для этого компьютера.</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Не сейчас</translation>
    </message>
    <message>
        <source>Manage local &amp;backends...</source>
        <translation>&amp;Управление локальными бэкендами...</translation>
    </message>
</context>
<context>
    <name>BackendSetupDialog</name>
    <message>
        <source>Backend installed. Restart Tessary to use local models.</source>
        <translation>Бэкенд установлен. Перезапустите Tessary, чтобы использовать локальные модели.</translation>
    </message>
    <message>
        <source>Local model backends</source>
        <translation>Бэкенды локальных моделей</translation>
    </message>
    <message>
        <source>Restart Tessary</source>
        <translation>Перезапустить Tessary</translation>
    </message>
    <message>
        <source>Restart later</source>
        <translation>Перезапустить позже</translation>
    </message>
    <message>
        <source>CPU only</source>
        <translation>Только CPU</translation>
    </message>
    <message>
        <source>Backend changes are ready. Restart Tessary to apply them.</source>
        <translation>Изменения бэкендов готовы. Перезапустите Tessary, чтобы применить их.</translation>
    </message>
    <message>
        <source>Checking system compatibility...</source>
        <translation>Проверка совместимости системы...</translation>
    </message>
    <message>
        <source>Install a backend to run local text and image models on this computer. Model files are downloaded separately.</source>
        <translation>Установите бэкенд, чтобы запускать локальные текстовые модели и модели изображений на этом компьютере. Файлы моделей загружаются отдельно.</translation>
    </message>
    <message>
        <source>Download and install</source>
        <translation>Загрузить и установить</translation>
    </message>
    <message>
        <source>Install from ZIP...</source>
        <translation>Установить из ZIP...</translation>
    </message>
    <message>
        <source>Runs on the CPU. Smallest download.</source>
        <translation>Работает на CPU. Самая маленькая загрузка.</translation>
    </message>
    <message>
        <source>Uses the selected GPU backend and includes a separate CPU backend for fallback.</source>
        <translation>Использует выбранный бэкенд GPU и включает отдельный резервный бэкенд CPU.</translation>
    </message>
    <message>
        <source>Installed size %1</source>
        <translation>Размер после установки: %1</translation>
    </message>
    <message>
        <source>Use an HTTPS download source, or install a matching ZIP pack.</source>
        <translation>Используйте источник загрузки по HTTPS или установите подходящий ZIP-пакет.</translation>
    </message>
    <message>
        <source>Downloaded %1</source>
        <translation>Загружено %1</translation>
    </message>
    <message>
        <source>Verifying and installing...</source>
        <translation>Проверка и установка...</translation>
    </message>
    <message>
        <source>The local backend is queued and installs at the next start.</source>
        <translation>Локальный бэкенд поставлен в очередь и будет установлен при следующем запуске.</translation>
    </message>
    <message>
        <source>The pack server %1 could not be reached (%2). Check the network connection and try again, or use &quot;Install from ZIP...&quot; with a downloaded pack.</source>
        <translation>Не удалось связаться с сервером пакетов %1 (%2). Проверьте сетевое подключение и повторите попытку или используйте «Установить из ZIP...» с загруженным пакетом.</translation>
    </message>
    <message>
        <source>This pack was downloaded before and is kept on this computer. It is checked and installed without downloading it again.</source>
        <translation>Этот пакет уже был загружен и хранится на этом компьютере. Он будет проверен и установлен без повторной загрузки.</translation>
    </message>
    <message>
        <source>The pack server %1 answered with an error (HTTP %2). Try again later, or use &quot;Install from ZIP...&quot; with a downloaded pack.</source>
        <translation>Сервер пакетов %1 ответил ошибкой (HTTP %2). Повторите попытку позже или используйте «Установить из ZIP...» с загруженным пакетом.</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Установить</translation>
    </message>
</context>
<context>
    <name>CacheMaintenanceDialog</name>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Clear cache</source>
        <translation>Очистить кэш</translation>
    </message>
    <message>
        <source>Remove cached categorization results, image place lookups, or log files. Downloaded models are managed separately in the LLM dialog.</source>
        <translation>Удалите сохранённые в кэше результаты категоризации, результаты поиска мест для изображений или файлы журналов. Загруженными моделями управляют отдельно, в окне выбора LLM.</translation>
    </message>
    <message>
        <source>Cache cleanup is unavailable while analysis is running.</source>
        <translation>Очистка кэша недоступна во время анализа.</translation>
    </message>
    <message>
        <source>Categorization cache</source>
        <translation>Кэш категоризации</translation>
    </message>
    <message>
        <source>Image location cache</source>
        <translation>Кэш местоположений изображений</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Журналы</translation>
    </message>
    <message>
        <source>Saves earlier sorting suggestions so files and folders can be analyzed faster next time.</source>
        <translation>Хранит прежние предложения по сортировке, чтобы в следующий раз файлы и папки анализировались быстрее.</translation>
    </message>
    <message>
        <source>Saves place names found for photo locations so the app can reuse them without another online lookup.</source>
        <translation>Хранит названия мест, найденные для координат фотографий, чтобы приложение могло использовать их повторно без нового онлайн-запроса.</translation>
    </message>
    <message>
        <source>Stores application log files used for troubleshooting and error reporting.</source>
        <translation>Хранит файлы журналов приложения для устранения неполадок и отчётов об ошибках.</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Путь:</translation>
    </message>
    <message>
        <source>Estimated size:</source>
        <translation>Примерный размер:</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>This cache is already empty.</source>
        <translation>Этот кэш уже пуст.</translation>
    </message>
    <message>
        <source>Confirm cache clear</source>
        <translation>Подтверждение очистки кэша</translation>
    </message>
    <message>
        <source>Clear %1?</source>
        <translation>Очистить %1?</translation>
    </message>
    <message>
        <source>Path: %1
Estimated reclaimed space: %2

This cannot be undone.</source>
        <translation>Путь: %1
Будет освобождено примерно: %2

Это действие нельзя отменить.</translation>
    </message>
    <message>
        <source>Cleared %1.</source>
        <translation>%1: очищено.</translation>
    </message>
    <message>
        <source>The selected cache could not be removed.</source>
        <translation>Не удалось удалить выбранный кэш.</translation>
    </message>
    <message>
        <source>Clear %1</source>
        <translation>Очистить: %1</translation>
    </message>
</context>
<context>
    <name>CategorizationDialog</name>
    <message>
        <source>This folder will be created if approved.</source>
        <translation>Эта папка будет создана после одобрения.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Предпросмотр</translation>
    </message>
    <message>
        <source>Apply changes</source>
        <translation>Применить изменения</translation>
    </message>
    <message>
        <source>Review and Confirm</source>
        <translation>Проверка и подтверждение</translation>
    </message>
    <message>
        <source>Undo this change</source>
        <translation>Отменить это изменение</translation>
    </message>
    <message>
        <source>Select the highlighted items so their changes can be applied (Ctrl+Space).</source>
        <translation>Выберите выделенные элементы, чтобы применить их изменения (Ctrl+Space).</translation>
    </message>
    <message>
        <source>Select valid rename suggestions automatically. Items that also need sorting are selected only when automatic sorting selection is on. Review your selections before choosing %1.</source>
        <translation>Автоматически выбирать допустимые предложения по переименованию. Элементы, которые также нужно отсортировать, выбираются, только если включён автоматический выбор сортировки. Проверьте выбор, прежде чем нажать «%1».</translation>
    </message>
    <message>
        <source>Select valid sorting suggestions automatically. Items that also need renaming are selected only when automatic rename selection is on. Review your selections before choosing %1.</source>
        <translation>Автоматически выбирать допустимые предложения по сортировке. Элементы, которые также нужно переименовать, выбираются, только если включён автоматический выбор переименования. Проверьте выбор, прежде чем нажать «%1».</translation>
    </message>
    <message>
        <source>Change the category and subcategory for all highlighted items.</source>
        <translation>Изменить категорию и подкатегорию для всех выделенных элементов.</translation>
    </message>
    <message>
        <source>Process</source>
        <translation>Обработать</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Suggested filename</source>
        <translation>Предлагаемое имя файла</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Категория</translation>
    </message>
    <message>
        <source>Subcategory</source>
        <translation>Подкатегория</translation>
    </message>
    <message>
        <source>Target folder</source>
        <translation>Целевая папка</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Назначение</translation>
    </message>
    <message>
        <source>Moved</source>
        <translation>Перемещён</translation>
    </message>
    <message>
        <source>Renamed</source>
        <translation>Переименован</translation>
    </message>
    <message>
        <source>Renamed &amp; Moved</source>
        <translation>Переименован &amp; перемещён</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Пропущен</translation>
    </message>
    <message>
        <source>Not selected</source>
        <translation>Не выбран</translation>
    </message>
    <message>
        <source>No items selected</source>
        <translation>Элементы не выбраны</translation>
    </message>
    <message>
        <source>Highlight one or more rows to select them for processing.</source>
        <translation>Выделите одну или несколько строк, чтобы выбрать их для обработки.</translation>
    </message>
    <message>
        <source>Bulk edit unavailable</source>
        <translation>Массовое изменение недоступно</translation>
    </message>
    <message>
        <source>Bulk editing categories is unavailable while picture rename-only mode is active.</source>
        <translation>Массовое изменение категорий недоступно, пока включён режим только переименования изображений.</translation>
    </message>
    <message>
        <source>Highlight one or more rows to edit their categories.</source>
        <translation>Выделите одну или несколько строк, чтобы изменить их категории.</translation>
    </message>
    <message>
        <source>Undo stopped: %1</source>
        <translation>Отмена остановлена: %1</translation>
    </message>
    <message>
        <source>Undo stopped at &quot;%1&quot;: %2</source>
        <translation>Отмена остановлена на «%1»: %2</translation>
    </message>
    <message>
        <source>The files not moved back yet stay listed; choose %1 to try again.</source>
        <translation>Файлы, которые ещё не возвращены, остаются в списке; выберите «%1», чтобы повторить попытку.</translation>
    </message>
    <message>
        <source>Applying stopped: %1</source>
        <translation>Применение остановлено: %1</translation>
    </message>
    <message>
        <source>Applying stopped at &quot;%1&quot;: %2</source>
        <translation>Применение остановлено на «%1»: %2</translation>
    </message>
    <message>
        <source>The files moved so far can be undone; choose %1 again to go on with the rows that were not reached.</source>
        <translation>Перемещение уже перемещённых файлов можно отменить; выберите «%1» ещё раз, чтобы продолжить с необработанными строками.</translation>
    </message>
    <message>
        <source>The review could not be recorded: %1</source>
        <translation>Не удалось сохранить результаты проверки: %1</translation>
    </message>
    <message>
        <source>The review could not be recorded at &quot;%1&quot;: %2</source>
        <translation>Не удалось сохранить результаты проверки на «%1»: %2</translation>
    </message>
    <message>
        <source>Unchanged</source>
        <translation>Без изменений</translation>
    </message>
    <message>
        <source>%1 of %2 entries could not be analyzed and are not selected; their Status says why.</source>
        <translation>%1 из %2 элементов не удалось проанализировать, и они не выбраны; причина указана в их состоянии.</translation>
    </message>
    <message>
        <source>Moved or renamed: %1  |  Skipped: %2  |  Failed: %3</source>
        <translation>Перемещено или переименовано: %1  |  Пропущено: %2  |  Не удалось: %3</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Ошибка: %1</translation>
    </message>
    <message>
        <source>Copied; the original was kept</source>
        <translation>Скопировано; оригинал сохранён</translation>
    </message>
    <message>
        <source>Nothing to edit</source>
        <translation>Нечего изменять</translation>
    </message>
    <message>
        <source>The highlighted rows are renamed without moving, so they have no category to edit.</source>
        <translation>Выделенные строки переименовываются без перемещения, поэтому у них нет категории для изменения.</translation>
    </message>
    <message>
        <source>Loading the review: %1 of %2 rows</source>
        <translation>Загрузка проверки: %1 из %2 строк</translation>
    </message>
    <message>
        <source>Recording the review: %1 of %2 rows</source>
        <translation>Сохранение проверки: %1 из %2 строк</translation>
    </message>
    <message>
        <source>Applying changes: %1 of %2 rows</source>
        <translation>Применение изменений: %1 из %2 строк</translation>
    </message>
    <message>
        <source>Undoing: %1 of %2 files</source>
        <translation>Отмена: %1 из %2 файлов</translation>
    </message>
    <message>
        <source>Editing rows: %1 of %2</source>
        <translation>Изменение строк: %1 из %2</translation>
    </message>
    <message>
        <source>Sorting rows: %1 of %2</source>
        <translation>Сортировка строк: %1 из %2</translation>
    </message>
    <message>
        <source>The cached results of this batch were not kept: %1</source>
        <translation>Результаты этого запуска в кэше не сохранены: %1</translation>
    </message>
    <message>
        <source>Renames these files in their own folders. While it is checked, no row gets a subcategory folder.</source>
        <translation>Переименовывает эти файлы в их собственных папках. Пока флажок установлен, ни одна строка не получает папку подкатегории.</translation>
    </message>
    <message>
        <source>Renamed in its own folder: &quot;%1&quot; is checked.</source>
        <translation>Переименовывается в своей папке: установлен флажок «%1».</translation>
    </message>
    <message>
        <source>Off while &quot;%1&quot; is checked: no row gets a subcategory folder.</source>
        <translation>Отключено, пока установлен флажок «%1»: ни одна строка не получает папку подкатегории.</translation>
    </message>
    <message>
        <source>Tip: Click %1 cells or press F2 to rename them.</source>
        <translation>Совет: щёлкните ячейки с %1 или нажмите F2, чтобы переименовать их.</translation>
    </message>
    <message>
        <source>Dry ru&amp;n preview</source>
        <translation>Предпросмотр пробного &amp;запуска</translation>
    </message>
    <message>
        <source>Apply cha&amp;nges</source>
        <translation>П&amp;рименить изменения</translation>
    </message>
    <message>
        <source>Select &amp;all</source>
        <translation>&amp;Выбрать все</translation>
    </message>
    <message>
        <source>Automatically select &amp;rename suggestions</source>
        <translation>Ав&amp;томатически выбирать предложения по переименованию</translation>
    </message>
    <message>
        <source>Automatically select &amp;sorting suggestions</source>
        <translation>&amp;Автоматически выбирать предложения по сортировке</translation>
    </message>
    <message>
        <source>Select &amp;highlighted</source>
        <translation>В&amp;ыбрать выделенные</translation>
    </message>
    <message>
        <source>&amp;Edit selected...</source>
        <translation>&amp;Изменить выбранные...</translation>
    </message>
    <message>
        <source>Create su&amp;bcategory folders</source>
        <translation>&amp;Создавать папки подкатегорий</translation>
    </message>
    <message>
        <source>&amp;Dry run (preview only, do not move files)</source>
        <translation>Пробный запуск (только предпросмотр, &amp;файлы не перемещаются)</translation>
    </message>
    <message>
        <source>Rename &amp;pictures without moving</source>
        <translation>Переименовать изображения &amp;без перемещения</translation>
    </message>
    <message>
        <source>Rename documen&amp;ts without moving</source>
        <translation>Переименовать &amp;документы без перемещения</translation>
    </message>
    <message>
        <source>Pre&amp;view</source>
        <translation>&amp;Предпросмотр</translation>
    </message>
    <message>
        <source>Continue &amp;Later</source>
        <translation>Продо&amp;лжить позже</translation>
    </message>
    <message>
        <source>&amp;Undo this change</source>
        <translation>&amp;Отменить это изменение</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>Cannot move here: %1 is a file, not a folder.</source>
        <translation>Сюда переместить нельзя: %1 — это файл, а не папка.</translation>
    </message>
    <message>
        <source>The review history could not record this batch: %1. Its undo plan was saved as usual.</source>
        <translation>Журнал проверки не смог записать этот пакет: %1. Его план отмены сохранён как обычно.</translation>
    </message>
    <message numerus="yes">
        <source>Edited %n row(s);</source>
        <translation>
            <numerusform>Изменена %n строка;</numerusform>
            <numerusform>Изменены %n строки;</numerusform>
            <numerusform>Изменено %n строк;</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n highlighted row(s) left unchanged: they are renamed without moving.</source>
        <translation>
            <numerusform>%n выделенная строка оставлена без изменений: она переименовывается без перемещения.</numerusform>
            <numerusform>%n выделенные строки оставлены без изменений: они переименовываются без перемещения.</numerusform>
            <numerusform>%n выделенных строк оставлено без изменений: они переименовываются без перемещения.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Undone: %n change(s) taken back.</source>
        <translation>
            <numerusform>Отменено: возвращено %n изменение.</numerusform>
            <numerusform>Отменено: возвращено %n изменения.</numerusform>
            <numerusform>Отменено: возвращено %n изменений.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n could not be taken back; their Status says why.</source>
        <translation>
            <numerusform>Не удалось вернуть %n изменение; причина указана в его статусе.</numerusform>
            <numerusform>Не удалось вернуть %n изменения; причина указана в их статусе.</numerusform>
            <numerusform>Не удалось вернуть %n изменений; причина указана в их статусе.</numerusform>
        </translation>
    </message>
    <message>
        <source>Dry run: %1 of %2 rows checked</source>
        <translation>Пробный запуск: проверено %1 из %2 строк</translation>
    </message>
    <message>
        <source>Quitting: the current file is finished and the moves made so far are recorded first.</source>
        <translation>Выход: текущий файл будет обработан до конца, а выполненные перемещения сначала будут записаны.</translation>
    </message>
</context>
<context>
    <name>CategorizationProgressDialog</name>
    <message>
        <source>Activity log</source>
        <translation>Журнал действий</translation>
    </message>
    <message>
        <source>Analyzing Files</source>
        <translation>Анализ файлов</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Папка</translation>
    </message>
    <message>
        <source>Document analysis</source>
        <translation>Анализ документов</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Документ</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Finding destinations</source>
        <translation>Поиск мест назначения</translation>
    </message>
    <message>
        <source>Image analysis</source>
        <translation>Анализ изображений</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>In progress</source>
        <translation>Выполняется</translation>
    </message>
    <message>
        <source>Pending</source>
        <translation>Ожидает</translation>
    </message>
    <message>
        <source>Processed %1/%2  |  In progress: %3  |  Pending: %4</source>
        <translation>Обработано %1/%2  |  Выполняется: %3  |  Ожидает: %4</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Пропущен</translation>
    </message>
    <message>
        <source>Stage %1: %2</source>
        <translation>Этап %1: %2</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>[STOP] Analysis will stop after the current item is processed.</source>
        <translation>[STOP] Анализ остановится после обработки текущего элемента.</translation>
    </message>
    <message>
        <source>  |  Failed: %1</source>
        <translation>  |  Не удалось: %1</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Choosing categories</source>
        <translation>Выбор категорий</translation>
    </message>
    <message>
        <source>&amp;Stop Analysis</source>
        <translation>&amp;Остановить анализ</translation>
    </message>
</context>
<context>
    <name>CategorizationService</name>
    <message>
        <source>The model could not process this file: %1</source>
        <translation>Модель не смогла обработать этот файл: %1</translation>
    </message>
    <message>
        <source>[REMOTE] Waiting for the server: it is loading its model. Retrying %1 in %2s...</source>
        <translation>[REMOTE] Ожидание сервера: он загружает свою модель. Повтор для %1 через %2 с...</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>да</translation>
    </message>
    <message>
        <source>no</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>Target folder</source>
        <translation>Целевая папка</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>Новая папка</translation>
    </message>
    <message>
        <source>Current Path</source>
        <translation>Текущий путь</translation>
    </message>
    <message>
        <source>Why</source>
        <translation>Почему</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Категория</translation>
    </message>
    <message>
        <source>Subcat</source>
        <translation>Подкат.</translation>
    </message>
    <message>
        <source>Categorization Path</source>
        <translation>Путь категоризации</translation>
    </message>
</context>
<context>
    <name>CustomApiDialog</name>
    <message>
        <source>API key (optional)</source>
        <translation>Ключ API (необязательно)</translation>
    </message>
    <message>
        <source>Base URL or endpoint</source>
        <translation>Базовый URL или конечная точка</translation>
    </message>
    <message>
        <source>Custom OpenAI-compatible API</source>
        <translation>Пользовательский API, совместимый с OpenAI</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Отображаемое имя</translation>
    </message>
    <message>
        <source>Enter a base URL (for example %1) or a full /chat/completions endpoint.</source>
        <translation>Введите базовый URL (например, %1) или полную конечную точку /chat/completions.</translation>
    </message>
    <message>
        <source>Makes this connection available in the visual model selector. Image contents are sent to the selected server.</source>
        <translation>Делает это подключение доступным при выборе визуальной модели. Содержимое изображений отправляется на выбранный сервер.</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Модель</translation>
    </message>
    <message>
        <source>Send images to server?</source>
        <translation>Отправлять изображения на сервер?</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Показать</translation>
    </message>
    <message>
        <source>This server is reached over plain http: the API key is sent unencrypted. Use https for a server on another computer.</source>
        <translation>Подключение к этому серверу идёт по обычному http: ключ API передаётся без шифрования. Для сервера на другом компьютере используйте https.</translation>
    </message>
    <message>
        <source>Vision-capable model</source>
        <translation>Модель с поддержкой изображений</translation>
    </message>
    <message>
        <source>When this connection is selected for image analysis, the scanned images will be sent to the configured API server for processing.

Click OK to enable this setting or Cancel to leave it disabled.</source>
        <translation>Если это подключение выбрано для анализа изображений, просканированные изображения будут отправляться на настроенный сервер API для обработки.

Нажмите OK, чтобы включить этот параметр, или «Отмена», чтобы оставить его выключенным.</translation>
    </message>
    <message>
        <source>e.g. %1</source>
        <translation>например, %1</translation>
    </message>
    <message>
        <source>e.g. llama-3.1, gpt-4o-mini</source>
        <translation>например, llama-3.1, gpt-4o-mini</translation>
    </message>
</context>
<context>
    <name>CustomLLMDialog</name>
    <message>
        <source>Browse…</source>
        <translation>Обзор…</translation>
    </message>
    <message>
        <source>Custom local LLM</source>
        <translation>Пользовательская локальная LLM</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Отображаемое имя</translation>
    </message>
    <message>
        <source>GGUF models (*.gguf);;All files (*.*)</source>
        <translation>Модели GGUF (*.gguf);;Все файлы (*.*)</translation>
    </message>
    <message>
        <source>MMProj file (.gguf, optional)</source>
        <translation>Файл MMProj (.gguf, необязательно)</translation>
    </message>
    <message>
        <source>Model file (.gguf)</source>
        <translation>Файл модели (.gguf)</translation>
    </message>
    <message>
        <source>Optional, enables this model for image analysis</source>
        <translation>Необязательно; позволяет использовать эту модель для анализа изображений</translation>
    </message>
    <message>
        <source>Select .gguf MMProj file</source>
        <translation>Выберите файл MMProj .gguf</translation>
    </message>
    <message>
        <source>Select .gguf model</source>
        <translation>Выберите модель .gguf</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a GGUF model file: it is missing or does not begin with the GGUF header.</source>
        <translation>«%1» не является файлом модели GGUF: он отсутствует или не начинается с заголовка GGUF.</translation>
    </message>
</context>
<context>
    <name>DialogUtils</name>
    <message>
        <source>Resize the window</source>
        <translation>Изменить размер окна</translation>
    </message>
</context>
<context>
    <name>DryRunPreviewDialog</name>
    <message>
        <source>Dry run preview</source>
        <translation>Предпросмотр пробного запуска</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Откуда</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Куда</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Moves to</source>
        <translation>Перемещается в</translation>
    </message>
</context>
<context>
    <name>FolderContentsModel</name>
    <message>
        <source>Folder</source>
        <translation>Папка</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Дата изменения</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Диск</translation>
    </message>
    <message numerus="yes">
        <source>%Ln bytes</source>
        <translation>
            <numerusform>%Ln байт</numerusform>
            <numerusform>%Ln байта</numerusform>
            <numerusform>%Ln байт</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FolderStructureInitializerDialog</name>
    <message>
        <source> (coming later)</source>
        <translation> (появится позже)</translation>
    </message>
    <message>
        <source> (plugin)</source>
        <translation> (плагин)</translation>
    </message>
    <message>
        <source>Archive index</source>
        <translation>Индекс архива</translation>
    </message>
    <message>
        <source>Area:</source>
        <translation>Область:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Обзор...</translation>
    </message>
    <message>
        <source>Check an existing Johnny.Decimal archive for duplicate IDs, malformed numbers, folders outside ranges, and missing area/category structure.</source>
        <translation>Проверить существующий архив Johnny.Decimal на повторяющиеся ID, неверные номера, папки вне диапазонов и отсутствующую структуру областей и категорий.</translation>
    </message>
    <message>
        <source>Choose a destination folder.</source>
        <translation>Выберите папку назначения.</translation>
    </message>
    <message>
        <source>Choose an available folder structure.</source>
        <translation>Выберите доступную структуру папок.</translation>
    </message>
    <message>
        <source>Choose destination folder</source>
        <translation>Выбор папки назначения</translation>
    </message>
    <message>
        <source>Choose the language for starter folder names. Translation uses the selected LLM and does not change your category language.</source>
        <translation>Выберите язык названий начальных папок. Перевод выполняет выбранная LLM; язык категорий при этом не меняется.</translation>
    </message>
    <message>
        <source>Create Johnny.Decimal folder</source>
        <translation>Создать папку Johnny.Decimal</translation>
    </message>
    <message>
        <source>Create folder structure</source>
        <translation>Создать структуру папок</translation>
    </message>
    <message>
        <source>Create folder</source>
        <translation>Создать папку</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Created %1.</source>
        <translation>Создано: %1.</translation>
    </message>
    <message>
        <source>Destination:</source>
        <translation>Назначение:</translation>
    </message>
    <message>
        <source>Enter a folder name.</source>
        <translation>Введите название папки.</translation>
    </message>
    <message>
        <source>Enter an area name.</source>
        <translation>Введите название области.</translation>
    </message>
    <message>
        <source>Finishing the current translation request…</source>
        <translation>Завершение текущего запроса на перевод…</translation>
    </message>
    <message>
        <source>Folder language:</source>
        <translation>Язык папок:</translation>
    </message>
    <message>
        <source>Folder structure created</source>
        <translation>Структура папок создана</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Папка:</translation>
    </message>
    <message>
        <source>Folders to create:</source>
        <translation>Будут созданы папки:</translation>
    </message>
    <message>
        <source>Johnny.Decimal folder created</source>
        <translation>Папка Johnny.Decimal создана</translation>
    </message>
    <message>
        <source>Next folder</source>
        <translation>Следующая папка</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>Предпросмотр:</translation>
    </message>
    <message>
        <source>Proposals</source>
        <translation>Предложения</translation>
    </message>
    <message>
        <source>Ready to create.</source>
        <translation>Готово к созданию.</translation>
    </message>
    <message>
        <source>Refresh index</source>
        <translation>Обновить индекс</translation>
    </message>
    <message>
        <source>Refresh report</source>
        <translation>Обновить отчёт</translation>
    </message>
    <message>
        <source>Retry translation</source>
        <translation>Повторить перевод</translation>
    </message>
    <message>
        <source>Starter structure</source>
        <translation>Начальная структура</translation>
    </message>
    <message>
        <source>Translating folder names…</source>
        <translation>Перевод названий папок…</translation>
    </message>
    <message>
        <source>Validation report</source>
        <translation>Отчёт о проверке</translation>
    </message>
    <message>
        <source>View a readable map of Johnny.Decimal areas, categories, and item folders in the selected archive.</source>
        <translation>Показать наглядную карту областей, категорий и папок элементов Johnny.Decimal в выбранном архиве.</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Работа</translation>
    </message>
    <message numerus="yes">
        <source>Created %n folder(s).</source>
        <translation>
            <numerusform>Создана %n папка.</numerusform>
            <numerusform>Создано %n папки.</numerusform>
            <numerusform>Создано %n папок.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s) already existed.</source>
        <translation>
            <numerusform>%n папка уже существовала.</numerusform>
            <numerusform>%n папки уже существовали.</numerusform>
            <numerusform>%n папок уже существовало.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FolderStructurePluginDialog</name>
    <message>
        <source>Verified package</source>
        <translation>Проверенный пакет</translation>
    </message>
    <message>
        <source>Verified publisher</source>
        <translation>Проверенный издатель</translation>
    </message>
    <message>
        <source>Tessary catalog</source>
        <translation>Каталог Tessary</translation>
    </message>
    <message>
        <source>Manage Folder Structure Plugins</source>
        <translation>Управление плагинами структуры папок</translation>
    </message>
    <message>
        <source>Install signed folder-structure packs for templates and smarter sorting guidance. Tessary verifies each pack before enabling it.</source>
        <translation>Устанавливайте подписанные пакеты структуры папок с шаблонами и более точными подсказками по сортировке. Tessary проверяет каждый пакет перед включением.</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Включён</translation>
    </message>
    <message>
        <source>Plugin</source>
        <translation>Плагин</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Издатель</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Проверить обновления</translation>
    </message>
    <message>
        <source>Install from File...</source>
        <translation>Установить из файла...</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Установить</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Доступен</translation>
    </message>
    <message>
        <source>Signature verified with trusted key %1.</source>
        <translation>Подпись проверена доверенным ключом %1.</translation>
    </message>
    <message>
        <source>Listed in the Tessary plugin catalog.</source>
        <translation>Есть в каталоге плагинов Tessary.</translation>
    </message>
    <message>
        <source>No verified folder-structure plugins are installed or listed. Check for updates or install a signed plugin package from file.</source>
        <translation>Проверенные плагины структуры папок не установлены и не найдены в каталоге. Проверьте обновления или установите подписанный пакет плагина из файла.</translation>
    </message>
    <message>
        <source>Unknown folder-structure plugin.</source>
        <translation>Неизвестный плагин структуры папок.</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Отключён</translation>
    </message>
    <message>
        <source>Available to install</source>
        <translation>Доступен для установки</translation>
    </message>
    <message>
        <source>Verified publisher: %1</source>
        <translation>Проверенный издатель: %1</translation>
    </message>
    <message>
        <source>Publisher: %1</source>
        <translation>Издатель: %1</translation>
    </message>
    <message>
        <source>This plugin is listed by the server catalog, but the downloadable package is not available from the catalog yet.</source>
        <translation>Этот плагин есть в каталоге сервера, но пакет для загрузки пока недоступен в каталоге.</translation>
    </message>
    <message>
        <source>%1 %2
%3
Status: %4%5

%6</source>
        <translation>%1 %2
%3
Состояние: %4%5

%6</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>Не удалось проверить обновления</translation>
    </message>
    <message>
        <source>Failed to check for folder-structure plugin updates.</source>
        <translation>Не удалось проверить обновления плагинов структуры папок.</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Не удалось обновить</translation>
    </message>
    <message>
        <source>Failed to update folder-structure plugin state.</source>
        <translation>Не удалось обновить состояние плагина структуры папок.</translation>
    </message>
    <message>
        <source>Install Folder Structure Plugin</source>
        <translation>Установка плагина структуры папок</translation>
    </message>
    <message>
        <source>Tessary plugins (*.tsryplugin *.zip);;All files (*)</source>
        <translation>Плагины Tessary (*.tsryplugin *.zip);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Install failed</source>
        <translation>Не удалось установить</translation>
    </message>
    <message>
        <source>Failed to install folder-structure plugin.</source>
        <translation>Не удалось установить плагин структуры папок.</translation>
    </message>
    <message>
        <source>Uninstall failed</source>
        <translation>Не удалось удалить</translation>
    </message>
    <message>
        <source>Failed to uninstall folder-structure plugin.</source>
        <translation>Не удалось удалить плагин структуры папок.</translation>
    </message>
    <message>
        <source>%1 (update %2 available)</source>
        <translation>%1 (доступно обновление %2)</translation>
    </message>
    <message>
        <source>%1; update to %2 available</source>
        <translation>%1; доступно обновление до %2</translation>
    </message>
    <message>
        <source>Catalog at %1</source>
        <translation>Каталог на %1</translation>
    </message>
    <message>
        <source>Listed in the plugin catalog at %1.</source>
        <translation>Указан в каталоге подключаемых модулей на %1.</translation>
    </message>
</context>
<context>
    <name>FolderStructurePluginInstallFlow</name>
    <message>
        <source>Failed to install folder-structure plugin.</source>
        <translation>Не удалось установить плагин структуры папок.</translation>
    </message>
    <message>
        <source>Install failed</source>
        <translation>Не удалось установить</translation>
    </message>
</context>
<context>
    <name>FolderStructureTemplates</name>
    <message>
        <source>Media type folders</source>
        <translation>Папки по типу медиа</translation>
    </message>
    <message>
        <source>General-purpose folders for Downloads, grouped by file type and common use.</source>
        <translation>Универсальные папки для «Загрузок», сгруппированные по типу файлов и обычному назначению.</translation>
    </message>
    <message>
        <source>Johnny.Decimal starter</source>
        <translation>Основа Johnny.Decimal</translation>
    </message>
    <message>
        <source>Numbered areas and categories for a Johnny.Decimal-like archive.</source>
        <translation>Пронумерованные области и категории для архива в стиле Johnny.Decimal.</translation>
    </message>
    <message>
        <source>PARA</source>
        <translation>PARA</translation>
    </message>
    <message>
        <source>Projects, Areas, Resources, and Archives for personal knowledge work.</source>
        <translation>Проекты, области, ресурсы и архивы для личной работы со знаниями.</translation>
    </message>
    <message>
        <source>GTD workflow</source>
        <translation>Рабочий процесс GTD</translation>
    </message>
    <message>
        <source>Getting Things Done style folders for inboxes, actions, projects, and reference.</source>
        <translation>Папки в стиле Getting Things Done для входящих, действий, проектов и справочных материалов.</translation>
    </message>
    <message>
        <source>Chronological folders</source>
        <translation>Хронологические папки</translation>
    </message>
    <message>
        <source>Date-based folders. Planned for a later version.</source>
        <translation>Папки по датам. Запланировано в более поздней версии.</translation>
    </message>
    <message>
        <source>Client, project, deliverable</source>
        <translation>Клиент, проект, результат</translation>
    </message>
    <message>
        <source>Client and project workspaces. Planned for a later version.</source>
        <translation>Рабочие области клиентов и проектов. Запланировано в более поздней версии.</translation>
    </message>
    <message>
        <source>Department folders</source>
        <translation>Папки отделов</translation>
    </message>
    <message>
        <source>Business-oriented folders grouped by department or function.</source>
        <translation>Деловые папки, сгруппированные по отделам или функциям.</translation>
    </message>
    <message>
        <source>Status lifecycle</source>
        <translation>Жизненный цикл статуса</translation>
    </message>
    <message>
        <source>Workflow folders grouped by review, progress, approval, and archive status.</source>
        <translation>Папки рабочего процесса, сгруппированные по статусу проверки, выполнения, утверждения и архивации.</translation>
    </message>
    <message>
        <source>Knowledge base</source>
        <translation>База знаний</translation>
    </message>
    <message>
        <source>Zettelkasten-adjacent folders for notes, references, topics, and maps of content.</source>
        <translation>Папки в духе Zettelkasten для заметок, источников, тем и карт содержания.</translation>
    </message>
    <message>
        <source>Numbered prefix folders</source>
        <translation>Папки с числовыми префиксами</translation>
    </message>
    <message>
        <source>Simple numeric prefixes for predictable ordering in any file manager.</source>
        <translation>Простые числовые префиксы для предсказуемого порядка в любом файловом менеджере.</translation>
    </message>
</context>
<context>
    <name>FolderStructureUiText</name>
    <message>
        <source>Create numbered folders, browse the archive index, and check your folder structure. Compatible with Johnny.Decimal.</source>
        <translation>Создавайте пронумерованные папки, просматривайте индекс архива и проверяйте структуру папок. Совместимо с Johnny.Decimal.</translation>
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
        <translation>Не удалось проверить структуру папок назначения:
%1

%2</translation>
    </message>
    <message>
        <source>The destination contains folders deeper than %1 levels:
%2

Select a more specific destination folder or reorganize this branch.</source>
        <translation>В папке назначения есть папки глубже %1 уровней:
%2

Выберите более конкретную папку назначения или реорганизуйте эту ветвь.</translation>
    </message>
</context>
<context>
    <name>FolderViewModel</name>
    <message>
        <source>plain text document</source>
        <translation>Текстовый документ</translation>
    </message>
    <message>
        <source>PDF document</source>
        <translation>Документ PDF</translation>
    </message>
    <message>
        <source>PNG image</source>
        <translation>Изображение PNG</translation>
    </message>
    <message>
        <source>JPEG image</source>
        <translation>Изображение JPEG</translation>
    </message>
    <message>
        <source>GIF image</source>
        <translation>Изображение GIF</translation>
    </message>
    <message>
        <source>WebP image</source>
        <translation>Изображение WebP</translation>
    </message>
    <message>
        <source>SVG image</source>
        <translation>Изображение SVG</translation>
    </message>
    <message>
        <source>TIFF image</source>
        <translation>Изображение TIFF</translation>
    </message>
    <message>
        <source>HEIF image</source>
        <translation>Изображение HEIF</translation>
    </message>
    <message>
        <source>Zip archive</source>
        <translation>Архив ZIP</translation>
    </message>
    <message>
        <source>Tar archive</source>
        <translation>Архив TAR</translation>
    </message>
    <message>
        <source>Gzip archive</source>
        <translation>Архив GZIP</translation>
    </message>
    <message>
        <source>7-zip archive</source>
        <translation>Архив 7-zip</translation>
    </message>
    <message>
        <source>Word 2007 document</source>
        <translation>Документ Word 2007</translation>
    </message>
    <message>
        <source>Excel 2007 spreadsheet</source>
        <translation>Электронная таблица Excel 2007</translation>
    </message>
    <message>
        <source>PowerPoint 2007 presentation</source>
        <translation>Презентация PowerPoint 2007</translation>
    </message>
    <message>
        <source>Word document</source>
        <translation>Документ Word</translation>
    </message>
    <message>
        <source>Excel spreadsheet</source>
        <translation>Электронная таблица Excel</translation>
    </message>
    <message>
        <source>ODT document</source>
        <translation>Документ ODT</translation>
    </message>
    <message>
        <source>ODS spreadsheet</source>
        <translation>Электронная таблица ODS</translation>
    </message>
    <message>
        <source>HTML document</source>
        <translation>Документ HTML</translation>
    </message>
    <message>
        <source>CSV document</source>
        <translation>Документ CSV</translation>
    </message>
    <message>
        <source>JSON document</source>
        <translation>Документ JSON</translation>
    </message>
    <message>
        <source>Markdown document</source>
        <translation>Документ Markdown</translation>
    </message>
    <message>
        <source>XML document</source>
        <translation>Документ XML</translation>
    </message>
    <message>
        <source>Python 3 script</source>
        <translation>Сценарий Python 3</translation>
    </message>
    <message>
        <source>shell script</source>
        <translation>Сценарий shell</translation>
    </message>
    <message>
        <source>MP3 audio</source>
        <translation>Аудио MP3</translation>
    </message>
    <message>
        <source>FLAC audio</source>
        <translation>Аудио FLAC</translation>
    </message>
    <message>
        <source>WAV audio</source>
        <translation>Аудио WAV</translation>
    </message>
    <message>
        <source>MPEG-4 video</source>
        <translation>Видео MPEG-4</translation>
    </message>
    <message>
        <source>Matroska video</source>
        <translation>Видео Matroska</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source>empty document</source>
        <translation>Пустой документ</translation>
    </message>
</context>
<context>
    <name>JohnnyDecimalIndexWidget</name>
    <message>
        <source>Export Markdown index</source>
        <translation>Экспорт индекса в Markdown</translation>
    </message>
    <message>
        <source>Markdown files (*.md)</source>
        <translation>Файлы Markdown (*.md)</translation>
    </message>
    <message>
        <source>Search ID or name</source>
        <translation>Поиск по ID или имени</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Открыть папку</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Папка</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Unrecognized folder</source>
        <translation>Нераспознанная папка</translation>
    </message>
    <message>
        <source>Areas: %1 | Categories: %2 | Items: %3</source>
        <translation>Области: %1 | Категории: %2 | Элементы: %3</translation>
    </message>
    <message>
        <source>Scan limit reached; the index may be incomplete.</source>
        <translation>Достигнут предел сканирования; индекс может быть неполным.</translation>
    </message>
    <message>
        <source>No matching folders.</source>
        <translation>Нет подходящих папок.</translation>
    </message>
    <message>
        <source>Choose an existing archive folder.</source>
        <translation>Выберите существующую папку архива.</translation>
    </message>
    <message>
        <source>Folder is unavailable or outside the archive. Refresh the index.</source>
        <translation>Папка недоступна или находится вне архива. Обновите индекс.</translation>
    </message>
    <message>
        <source>Could not open the selected folder.</source>
        <translation>Не удалось открыть выбранную папку.</translation>
    </message>
    <message>
        <source>Index exported.</source>
        <translation>Индекс экспортирован.</translation>
    </message>
    <message>
        <source>Could not save the index: %1</source>
        <translation>Не удалось сохранить индекс: %1</translation>
    </message>
    <message>
        <source>Missing item ID</source>
        <translation>Нет ID элемента</translation>
    </message>
    <message>
        <source>Malformed item ID</source>
        <translation>Неверный ID элемента</translation>
    </message>
    <message>
        <source>Item in wrong category</source>
        <translation>Элемент не в той категории</translation>
    </message>
    <message>
        <source>Duplicate item ID</source>
        <translation>Повторяющийся ID элемента</translation>
    </message>
</context>
<context>
    <name>JohnnyDecimalValidator</name>
    <message>
        <source>Item folders checked: %1</source>
        <translation>Проверено папок элементов: %1</translation>
    </message>
    <message>
        <source>Use a folder name such as 21.03 Project name.</source>
        <translation>Используйте имя папки вида 21.03 Название проекта.</translation>
    </message>
    <message>
        <source>Missing item ID</source>
        <translation>Нет ID элемента</translation>
    </message>
    <message>
        <source>This direct child of a category has no item ID.</source>
        <translation>У этой прямой дочерней папки категории нет ID элемента.</translation>
    </message>
    <message>
        <source>Malformed item ID</source>
        <translation>Неверный ID элемента</translation>
    </message>
    <message>
        <source>Expected two digits, a dot, two digits, a space, and a title.</source>
        <translation>Ожидаются две цифры, точка, две цифры, пробел и название.</translation>
    </message>
    <message>
        <source>Item in wrong category</source>
        <translation>Элемент не в той категории</translation>
    </message>
    <message>
        <source>The item ID prefix differs from its parent category.</source>
        <translation>Префикс ID элемента отличается от его родительской категории.</translation>
    </message>
    <message>
        <source>Move the item to its matching category or correct its ID.</source>
        <translation>Переместите элемент в соответствующую категорию или исправьте его ID.</translation>
    </message>
    <message>
        <source>Duplicate item ID</source>
        <translation>Повторяющийся ID элемента</translation>
    </message>
    <message>
        <source>This item ID appears in more than one folder in this archive.</source>
        <translation>Этот ID элемента встречается в этом архиве более чем в одной папке.</translation>
    </message>
    <message>
        <source>Assign a unique ID to each item folder.</source>
        <translation>Назначьте каждой папке элемента уникальный ID.</translation>
    </message>
</context>
<context>
    <name>LLMSelectionDialog</name>
    <message>
        <source>Recommended</source>
        <translation>Рекомендуется</translation>
    </message>
    <message>
        <source>Download required.</source>
        <translation>Требуется загрузка.</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>Загрузка…</translation>
    </message>
    <message>
        <source>Download cancelled.</source>
        <translation>Загрузка отменена.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Загрузить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>See details</source>
        <translation>Подробнее</translation>
    </message>
    <message>
        <source>Hide details</source>
        <translation>Скрыть подробности</translation>
    </message>
    <message>
        <source>Unsupported LLM selection.</source>
        <translation>Неподдерживаемый выбор LLM.</translation>
    </message>
    <message>
        <source>Missing download URL environment variable (%1).</source>
        <translation>Отсутствует переменная окружения с адресом загрузки (%1).</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Модель</translation>
    </message>
    <message>
        <source>File type</source>
        <translation>Тип файла</translation>
    </message>
    <message>
        <source>GGUF text model</source>
        <translation>Текстовая модель GGUF</translation>
    </message>
    <message>
        <source>Runtime</source>
        <translation>Среда выполнения</translation>
    </message>
    <message>
        <source>Model ID</source>
        <translation>ID модели</translation>
    </message>
    <message>
        <source>Remote URL: unknown</source>
        <translation>Удалённый адрес: неизвестен</translation>
    </message>
    <message>
        <source>Local path: unavailable</source>
        <translation>Локальный путь: недоступен</translation>
    </message>
    <message>
        <source>File size: unknown</source>
        <translation>Размер файла: неизвестен</translation>
    </message>
    <message>
        <source>Remote URL</source>
        <translation>Удалённый адрес</translation>
    </message>
    <message>
        <source>Local path</source>
        <translation>Локальный путь</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Размер файла</translation>
    </message>
    <message>
        <source>Resume download</source>
        <translation>Продолжить загрузку</translation>
    </message>
    <message>
        <source>Partial download detected. You can resume.</source>
        <translation>Обнаружена неполная загрузка. Её можно продолжить.</translation>
    </message>
    <message>
        <source>Downloaded file is invalid or incomplete. Delete it and download again.</source>
        <translation>Загруженный файл повреждён или неполон. Удалите его и загрузите снова.</translation>
    </message>
    <message>
        <source>Model ready.</source>
        <translation>Модель готова.</translation>
    </message>
    <message>
        <source>Download complete.</source>
        <translation>Загрузка завершена.</translation>
    </message>
    <message>
        <source>Download error: %1</source>
        <translation>Ошибка загрузки: %1</translation>
    </message>
    <message>
        <source>Delete downloaded model?</source>
        <translation>Удалить загруженную модель?</translation>
    </message>
    <message>
        <source>Delete the downloaded model %1?</source>
        <translation>Удалить загруженную модель %1?</translation>
    </message>
    <message>
        <source>Failed to delete downloaded model.</source>
        <translation>Не удалось удалить загруженную модель.</translation>
    </message>
    <message>
        <source>Deleted downloaded model.</source>
        <translation>Загруженная модель удалена.</translation>
    </message>
    <message>
        <source>No downloaded model found to delete.</source>
        <translation>Загруженная модель для удаления не найдена.</translation>
    </message>
    <message>
        <source>GGUF vision projector</source>
        <translation>Визуальный проектор GGUF</translation>
    </message>
    <message>
        <source>Missing download URL environment variable.</source>
        <translation>Отсутствует переменная окружения с адресом загрузки.</translation>
    </message>
    <message>
        <source>This file is also the chosen text model; it will no longer be available.</source>
        <translation>Этот файл также выбран как текстовая модель; она больше не будет доступна.</translation>
    </message>
    <message>
        <source>API connections</source>
        <translation>Подключения API</translation>
    </message>
    <message>
        <source>Add…</source>
        <translation>Добавить…</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Обзор…</translation>
    </message>
    <message>
        <source>ChatGPT (OpenAI API key)</source>
        <translation>ChatGPT (ключ API OpenAI)</translation>
    </message>
    <message>
        <source>ChatGPT will use your API key and model.</source>
        <translation>ChatGPT будет использовать ваш ключ API и модель.</translation>
    </message>
    <message>
        <source>Choose LLM Mode</source>
        <translation>Выбор режима LLM</translation>
    </message>
    <message>
        <source>Choose a downloaded visual model or a vision-capable API connection. Enable vision support when adding or editing a custom API connection.</source>
        <translation>Выберите загруженную визуальную модель или подключение API с поддержкой изображений. Включите поддержку изображений при добавлении или изменении пользовательского подключения API.</translation>
    </message>
    <message>
        <source>Choose or add a custom API endpoint.</source>
        <translation>Выберите или добавьте пользовательскую конечную точку API.</translation>
    </message>
    <message>
        <source>Choose or add a custom model.</source>
        <translation>Выберите или добавьте пользовательскую модель.</translation>
    </message>
    <message>
        <source>Choose where downloaded local LLM files are stored. Leave empty to use the platform default.</source>
        <translation>Выберите, где хранить загруженные файлы локальных LLM. Оставьте пустым, чтобы использовать расположение по умолчанию для платформы.</translation>
    </message>
    <message>
        <source>Connection: %1</source>
        <translation>Подключение: %1</translation>
    </message>
    <message>
        <source>Custom API selected.</source>
        <translation>Выбран пользовательский API.</translation>
    </message>
    <message>
        <source>Custom OpenAI-compatible API (advanced)</source>
        <translation>Пользовательский API, совместимый с OpenAI (для опытных)</translation>
    </message>
    <message>
        <source>Custom local LLM (gguf)</source>
        <translation>Пользовательская локальная LLM (gguf)</translation>
    </message>
    <message>
        <source>Custom model selected.</source>
        <translation>Выбрана пользовательская модель.</translation>
    </message>
    <message>
        <source>Custom: %1</source>
        <translation>Пользовательская: %1</translation>
    </message>
    <message>
        <source>Default: %1</source>
        <translation>По умолчанию: %1</translation>
    </message>
    <message>
        <source>Delete custom API</source>
        <translation>Удалить пользовательский API</translation>
    </message>
    <message>
        <source>Delete custom model</source>
        <translation>Удалить пользовательскую модель</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Загрузки</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Изменить…</translation>
    </message>
    <message>
        <source>Enter your Gemini API key and model to continue.</source>
        <translation>Введите ключ API Gemini и модель, чтобы продолжить.</translation>
    </message>
    <message>
        <source>Enter your OpenAI API key and model to continue.</source>
        <translation>Введите ключ API OpenAI и модель, чтобы продолжить.</translation>
    </message>
    <message>
        <source>Gemini (Google AI Studio API key)</source>
        <translation>Gemini (ключ API Google AI Studio)</translation>
    </message>
    <message>
        <source>Gemini API key</source>
        <translation>Ключ API Gemini</translation>
    </message>
    <message>
        <source>Gemini will use your API key and model.</source>
        <translation>Gemini будет использовать ваш ключ API и модель.</translation>
    </message>
    <message>
        <source>Get a Gemini API key</source>
        <translation>Получить ключ API Gemini</translation>
    </message>
    <message>
        <source>Get an OpenAI API key</source>
        <translation>Получить ключ API OpenAI</translation>
    </message>
    <message>
        <source>Image analysis models</source>
        <translation>Модели анализа изображений</translation>
    </message>
    <message>
        <source>Legacy model kept for existing downloads.</source>
        <translation>Устаревшая модель, сохранённая для уже выполненных загрузок.</translation>
    </message>
    <message>
        <source>Local LLMs</source>
        <translation>Локальные LLM</translation>
    </message>
    <message>
        <source>Local backends are not installed.</source>
        <translation>Локальные бэкенды не установлены.</translation>
    </message>
    <message>
        <source>Model storage</source>
        <translation>Хранилище моделей</translation>
    </message>
    <message>
        <source>OpenAI API key</source>
        <translation>Ключ API OpenAI</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Поставщик</translation>
    </message>
    <message>
        <source>Remove &apos;%1&apos; from your custom API list? This does not affect the server.</source>
        <translation>Удалить &apos;%1&apos; из списка пользовательских API? На сервер это не повлияет.</translation>
    </message>
    <message>
        <source>Remove &apos;%1&apos; from your custom LLMs? This does not delete the file on disk.</source>
        <translation>Удалить &apos;%1&apos; из пользовательских LLM? Файл на диске не будет удалён.</translation>
    </message>
    <message>
        <source>Select LLM Mode</source>
        <translation>Выбор режима LLM</translation>
    </message>
    <message>
        <source>Select model storage folder</source>
        <translation>Выберите папку для хранения моделей</translation>
    </message>
    <message>
        <source>Set up local backends...</source>
        <translation>Настроить локальные бэкенды...</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Показать</translation>
    </message>
    <message>
        <source>Use Google&apos;s Gemini models with your AI Studio API key (internet required).</source>
        <translation>Использовать модели Google Gemini с вашим ключом API AI Studio (требуется интернет).</translation>
    </message>
    <message>
        <source>Use OpenAI-compatible endpoints such as LM Studio or Ollama (local or remote).</source>
        <translation>Использовать конечные точки, совместимые с OpenAI, например LM Studio или Ollama (локально или удалённо).</translation>
    </message>
    <message>
        <source>Use a local GGUF model from your computer.</source>
        <translation>Использовать локальную модель GGUF с вашего компьютера.</translation>
    </message>
    <message>
        <source>Use default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Use your own OpenAI API key to access ChatGPT models (internet required).</source>
        <translation>Использовать собственный ключ API OpenAI для доступа к моделям ChatGPT (требуется интернет).</translation>
    </message>
    <message>
        <source>Visual model</source>
        <translation>Визуальная модель</translation>
    </message>
    <message>
        <source>Your key is stored locally in the config file for this device.</source>
        <translation>Ваш ключ хранится локально в файле конфигурации на этом устройстве.</translation>
    </message>
    <message>
        <source>e.g. gemini-2.5-flash-lite, gemini-2.5-flash, gemini-2.5-pro</source>
        <translation>например, gemini-2.5-flash-lite, gemini-2.5-flash, gemini-2.5-pro</translation>
    </message>
    <message>
        <source>e.g. gpt-4o-mini, gpt-4.1, o3-mini</source>
        <translation>например, gpt-4o-mini, gpt-4.1, o3-mini</translation>
    </message>
    <message>
        <source>Waiting for the server: nothing received for %1 s.</source>
        <translation>Ожидание сервера: ничего не получено за %1 с.</translation>
    </message>
    <message>
        <source>Alternative 7B local model with strong instruction following. Best with GPU acceleration.</source>
        <translation>Альтернативная локальная модель 7B, хорошо следующая инструкциям. Лучше всего работает с ускорением GPU.</translation>
    </message>
    <message>
        <source>Balanced local model for categorization with lower hardware requirements than 7B models.
Supports many languages for categorization.</source>
        <translation>Сбалансированная локальная модель для категоризации с более низкими требованиями к оборудованию, чем у моделей 7B.
Поддерживает многие языки категоризации.</translation>
    </message>
    <message>
        <source>High precision local model for categorization. Best suited for sorting into existing folder structures.
Supports many languages for categorization.</source>
        <translation>Высокоточная локальная модель для категоризации. Лучше всего подходит для сортировки по существующим структурам папок.
Поддерживает многие языки категоризации.</translation>
    </message>
    <message>
        <source>Larger local model. Slower on CPU, but performs much better with GPU acceleration.</source>
        <translation>Более крупная локальная модель. Медленнее на CPU, но работает гораздо лучше с ускорением GPU.</translation>
    </message>
    <message>
        <source>Supports: %1.</source>
        <translation>Поддержка: %1.</translation>
    </message>
    <message>
        <source>Download error: the download server %1 did not answer in time. Check the network connection and try again.</source>
        <translation>Ошибка загрузки: сервер загрузки %1 не ответил вовремя. Проверьте сетевое подключение и повторите попытку.</translation>
    </message>
    <message>
        <source>Download error: the download server %1 answered with an error (HTTP %2). Try again later.</source>
        <translation>Ошибка загрузки: сервер загрузки %1 ответил ошибкой (HTTP %2). Повторите попытку позже.</translation>
    </message>
    <message>
        <source>Download error: no space is left in %1. Free some space there and try again.</source>
        <translation>Ошибка загрузки: в %1 не осталось места. Освободите там место и повторите попытку.</translation>
    </message>
    <message>
        <source>Download error: the download server %1 announced %2 for this file but sent %3, so its size is wrong. Try again later or use another download source.</source>
        <translation>Ошибка загрузки: сервер загрузки %1 сообщил размер %2 для этого файла, но отправил %3, то есть его размер указан неверно. Повторите попытку позже или используйте другой источник загрузки.</translation>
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
        <translation>Выбор папки</translation>
    </message>
    <message>
        <source>Select Destination Directory</source>
        <translation>Выбор папки назначения</translation>
    </message>
    <message>
        <source>Cancelling analysis…</source>
        <translation>Отмена анализа…</translation>
    </message>
    <message>
        <source>Analyzing…</source>
        <translation>Анализ…</translation>
    </message>
    <message>
        <source>Stop analyzing</source>
        <translation>Остановить анализ</translation>
    </message>
    <message>
        <source>Analyze folder</source>
        <translation>Анализировать папку</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Loaded folder %1</source>
        <translation>Загружена папка %1</translation>
    </message>
    <message>
        <source>Download required</source>
        <translation>Требуется загрузка</translation>
    </message>
    <message>
        <source>Image analysis requires visual LLM files. Download them now?</source>
        <translation>Для анализа изображений нужны файлы визуальной LLM. Загрузить их сейчас?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Switch local AI to CPU?</source>
        <translation>Переключить локальный ИИ на CPU?</translation>
    </message>
    <message>
        <source>The local model encountered a GPU error or ran out of memory.</source>
        <translation>В локальной модели произошла ошибка GPU или закончилась память.</translation>
    </message>
    <message>
        <source>Retry on CPU instead? Cancel will stop this analysis.</source>
        <translation>Повторить на CPU? «Отмена» остановит этот анализ.</translation>
    </message>
    <message>
        <source>[WARN] GPU fallback to CPU declined. Cancelling analysis.</source>
        <translation>[WARN] Переход с GPU на CPU отклонён. Анализ отменяется.</translation>
    </message>
    <message>
        <source>Switch image analysis to CPU?</source>
        <translation>Переключить анализ изображений на CPU?</translation>
    </message>
    <message>
        <source>Image analysis failed to start with the GPU backend.</source>
        <translation>Не удалось запустить анализ изображений с бэкендом GPU.</translation>
    </message>
    <message>
        <source>Continue without visual analysis?</source>
        <translation>Продолжить без анализа изображений?</translation>
    </message>
    <message>
        <source>Image analysis is unavailable.</source>
        <translation>Анализ изображений недоступен.</translation>
    </message>
    <message>
        <source>Continue this analysis using filenames only? Cancel will stop this analysis.</source>
        <translation>Продолжить этот анализ только по именам файлов? «Отмена» остановит этот анализ.</translation>
    </message>
    <message>
        <source>[WARN] Continue without visual analysis declined. Cancelling analysis.</source>
        <translation>[WARN] Продолжение без анализа изображений отклонено. Анализ отменяется.</translation>
    </message>
    <message>
        <source>[WARN] Available GPU memory is too low for GPU acceleration. Continuing on CPU (slower).</source>
        <translation>[WARN] Доступной памяти GPU слишком мало для ускорения GPU. Продолжение на CPU (медленнее).</translation>
    </message>
    <message>
        <source>[WARN] GPU acceleration failed to initialize. Continuing on CPU (slower).</source>
        <translation>[WARN] Не удалось инициализировать ускорение GPU. Продолжение на CPU (медленнее).</translation>
    </message>
    <message>
        <source>Analysis cancelled</source>
        <translation>Анализ отменён</translation>
    </message>
    <message>
        <source>Destination selected: %1</source>
        <translation>Выбрано назначение: %1</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Папка</translation>
    </message>
    <message>
        <source>Failed to reset cached categorization for this folder.</source>
        <translation>Не удалось сбросить сохранённую категоризацию для этой папки.</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Folder structure created: %1 new, %2 already existed.</source>
        <translation>Структура папок создана. Новых: %1, уже существовало: %2.</translation>
    </message>
    <message>
        <source>Keep existing</source>
        <translation>Оставить как есть</translation>
    </message>
    <message>
        <source>More consistent</source>
        <translation>Единообразнее</translation>
    </message>
    <message>
        <source>More refined</source>
        <translation>Подробнее</translation>
    </message>
    <message>
        <source>Recategorize folder?</source>
        <translation>Повторно категоризировать папку?</translation>
    </message>
    <message>
        <source>Recategorize</source>
        <translation>Категоризировать заново</translation>
    </message>
    <message>
        <source>This folder was categorized using the %1 mode. Do you want to recategorize it now using the %2 mode?</source>
        <translation>Эта папка была категоризирована в режиме «%1». Категоризировать её заново в режиме «%2»?</translation>
    </message>
    <message>
        <source>[ARCHIVE] Already categorized highlights:</source>
        <translation>[ARCHIVE] Уже категоризированные элементы:</translation>
    </message>
    <message>
        <source>[DONE] No files to categorize.</source>
        <translation>[DONE] Нет файлов для категоризации.</translation>
    </message>
    <message>
        <source>[QUEUE] Items waiting for categorization:</source>
        <translation>[QUEUE] Элементы, ожидающие категоризации:</translation>
    </message>
    <message>
        <source>[WARN] %1 will be re-categorized: %2</source>
        <translation>[WARN] %1 будет категоризирован заново: %2</translation>
    </message>
    <message>
        <source>Test mode</source>
        <translation>Тестовый режим</translation>
    </message>
    <message>
        <source>An analysis is already running. Stop it before starting a test preset.</source>
        <translation>Анализ уже выполняется. Остановите его перед запуском тестовой предустановки.</translation>
    </message>
    <message>
        <source>Run large whitelist LLM test?</source>
        <translation>Запустить тест LLM с большим белым списком?</translation>
    </message>
    <message>
        <source>This will configure a temporary large whitelist, create sample files, and run the normal analysis flow with the currently selected real LLM.</source>
        <translation>Будет настроен временный большой белый список, созданы примеры файлов и запущен обычный анализ с текущей выбранной реальной LLM.</translation>
    </message>
    <message>
        <source>Previous cached results for this sample folder will be cleared so the LLM is called again.

The sample folder is:
%1

Expected broad categories:
%2</source>
        <translation>Прежние результаты из кэша для этой папки с примерами будут очищены, чтобы LLM была вызвана снова.

Папка с примерами:
%1

Ожидаемые общие категории:
%2</translation>
    </message>
    <message>
        <source>Run test</source>
        <translation>Запустить тест</translation>
    </message>
    <message>
        <source>Could not clear previous cached results for the large whitelist test preset.</source>
        <translation>Не удалось очистить прежние результаты из кэша для тестовой предустановки с большим белым списком.</translation>
    </message>
    <message>
        <source>Running large whitelist LLM test…</source>
        <translation>Выполняется тест LLM с большим белым списком…</translation>
    </message>
    <message>
        <source>Current whitelists will be re-imported afterwards so selected whitelists still work.</source>
        <translation>Затем текущие белые списки будут импортированы заново, чтобы выбранные белые списки продолжали работать.</translation>
    </message>
    <message>
        <source>Failed to clear the categorization cache.</source>
        <translation>Не удалось очистить кэш категоризации.</translation>
    </message>
    <message>
        <source>Failed to reset learned behavior: %1</source>
        <translation>Не удалось сбросить изученное поведение: %1</translation>
    </message>
    <message>
        <source>Learned behavior reset. Current whitelists remain configured.</source>
        <translation>Изученное поведение сброшено. Текущие белые списки остаются настроенными.</translation>
    </message>
    <message>
        <source>Reset learned behavior?</source>
        <translation>Сбросить изученное поведение?</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>This removes category examples learned from your approved reviews. It does not clear ordinary caches or touch your files.</source>
        <translation>Будут удалены примеры категорий, изученные по одобренным вами проверкам. Обычные кэши не очищаются, ваши файлы не затрагиваются.</translation>
    </message>
    <message>
        <source>This will attempt to move files back to their original locations based on the last run.

Plan file: %1</source>
        <translation>Будет предпринята попытка вернуть файлы на исходные места по данным последнего запуска.

Файл плана: %1</translation>
    </message>
    <message>
        <source>Undo complete</source>
        <translation>Отмена завершена</translation>
    </message>
    <message>
        <source>Undo last run</source>
        <translation>Отменить последний запуск</translation>
    </message>
    <message>
        <source>Checking destination folder depth...</source>
        <translation>Проверка глубины папки назначения...</translation>
    </message>
    <message>
        <source>Install or Repair Windows Explorer Extension...</source>
        <translation>Установить или восстановить расширение Проводника Windows...</translation>
    </message>
    <message>
        <source>Install Windows Explorer Extension...</source>
        <translation>Установить расширение Проводника Windows...</translation>
    </message>
    <message>
        <source>Windows Explorer Extension</source>
        <translation>Расширение Проводника Windows</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Настройки...</translation>
    </message>
    <message>
        <source>Activity Window</source>
        <translation>Окно активности</translation>
    </message>
    <message>
        <source>E&amp;xtensions</source>
        <translation>Р&amp;асширения</translation>
    </message>
    <message>
        <source>Could not open the Windows Explorer Extension download page.</source>
        <translation>Не удалось открыть страницу загрузки расширения Проводника Windows.</translation>
    </message>
    <message>
        <source>Could not open the Windows Explorer Extension settings.</source>
        <translation>Не удалось открыть настройки расширения Проводника Windows.</translation>
    </message>
    <message>
        <source>Could not open the Windows Explorer Extension activity window.</source>
        <translation>Не удалось открыть окно активности расширения Проводника Windows.</translation>
    </message>
    <message>
        <source>File Explorer</source>
        <translation>Проводник</translation>
    </message>
    <message>
        <source>Folder selected: %1</source>
        <translation>Выбрана папка: %1</translation>
    </message>
    <message>
        <source>Install Compatibility Support</source>
        <translation>Установить поддержку совместимости</translation>
    </message>
    <message>
        <source>Detected a %1 folder.</source>
        <translation>Обнаружена папка %1.</translation>
    </message>
    <message>
        <source>Install the &quot;%1&quot; plugin mode now to enable provider-specific compatibility mode for this folder.</source>
        <translation>Установите режим плагина «%1» сейчас, чтобы включить для этой папки режим совместимости с поставщиком.</translation>
    </message>
    <message>
        <source>Detection source: %1</source>
        <translation>Источник обнаружения: %1</translation>
    </message>
    <message>
        <source>Install the %1 plugin mode</source>
        <translation>Установить режим плагина %1</translation>
    </message>
    <message>
        <source>Compatibility Support Installed</source>
        <translation>Поддержка совместимости установлена</translation>
    </message>
    <message>
        <source>Installed &quot;%1&quot;. The app will now switch to compatibility mode for detected cloud folders.</source>
        <translation>«%1» установлен. Теперь приложение переключится в режим совместимости для обнаруженных облачных папок.</translation>
    </message>
    <message>
        <source>Install failed</source>
        <translation>Не удалось установить</translation>
    </message>
    <message>
        <source>Failed to install compatibility support.</source>
        <translation>Не удалось установить поддержку совместимости.</translation>
    </message>
    <message>
        <source>Native Plugin Support Unavailable</source>
        <translation>Встроенная поддержка плагина недоступна</translation>
    </message>
    <message>
        <source>A %1 folder has been detected, but the &quot;%2&quot; plugin mode is not available on this build. The app will continue in local filesystem mode.</source>
        <translation>Обнаружена папка %1, но режим плагина «%2» недоступен в этой сборке. Приложение продолжит работу в режиме локальной файловой системы.</translation>
    </message>
    <message>
        <source>A %1 folder has been detected. Sorting on it is not currently supported in native mode via a plugin. The app will continue in local filesystem mode.</source>
        <translation>Обнаружена папка %1. Сортировка в ней сейчас не поддерживается во встроенном режиме через плагин. Приложение продолжит работу в режиме локальной файловой системы.</translation>
    </message>
    <message>
        <source>Detected a supported cloud folder. The app switched to %1 compatibility mode.</source>
        <translation>Обнаружена поддерживаемая облачная папка. Приложение переключилось в режим совместимости %1.</translation>
    </message>
    <message>
        <source>Detected a supported cloud folder using %1. The app switched to %2 compatibility mode.</source>
        <translation>Обнаружена поддерживаемая облачная папка (%1). Приложение переключилось в режим совместимости %2.</translation>
    </message>
    <message>
        <source>Compatibility Mode Active</source>
        <translation>Режим совместимости включён</translation>
    </message>
    <message>
        <source>Loaded backend: Custom API</source>
        <translation>Загружен бэкенд: пользовательский API</translation>
    </message>
    <message>
        <source>Loaded backend: Gemini API</source>
        <translation>Загружен бэкенд: Gemini API</translation>
    </message>
    <message>
        <source>Loaded backend: OpenAI API</source>
        <translation>Загружен бэкенд: OpenAI API</translation>
    </message>
    <message>
        <source>Loaded backend: Remote API</source>
        <translation>Загружен бэкенд: удалённый API</translation>
    </message>
    <message>
        <source>Checking local backend...</source>
        <translation>Проверка локального бэкенда...</translation>
    </message>
    <message>
        <source>Loaded GPU backend: %1 with %2</source>
        <translation>Загружен бэкенд GPU: %1 с %2</translation>
    </message>
    <message>
        <source>Plugin used: %1</source>
        <translation>Использован плагин: %1</translation>
    </message>
    <message>
        <source>Folder-structure guidance is active for the destination folder.</source>
        <translation>Подсказки по структуре папок действуют для папки назначения.</translation>
    </message>
    <message>
        <source>destination folder</source>
        <translation>папка назначения</translation>
    </message>
    <message>
        <source>%1: disabled</source>
        <translation>%1: отключён</translation>
    </message>
    <message>
        <source>%1: available</source>
        <translation>%1: доступен</translation>
    </message>
    <message>
        <source>This folder looks like a Johnny.Decimal archive.</source>
        <translation>Эта папка похожа на архив Johnny.Decimal.</translation>
    </message>
    <message>
        <source>The %1 looks like a Johnny.Decimal archive.</source>
        <translation>Эта %1 похожа на архив Johnny.Decimal.</translation>
    </message>
    <message>
        <source>%1 is installed but disabled. Enable it to load its folder guidance.</source>
        <translation>%1 установлен, но отключён. Включите его, чтобы загрузить его подсказки по папкам.</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Пропустить</translation>
    </message>
    <message>
        <source>Do not suggest</source>
        <translation>Не предлагать</translation>
    </message>
    <message>
        <source>%1 can add dedicated starter folders and routing guidance.</source>
        <translation>%1 может добавить специальные начальные папки и подсказки по распределению.</translation>
    </message>
    <message>
        <source>Install %1</source>
        <translation>Установить %1</translation>
    </message>
    <message>
        <source>Read More</source>
        <translation>Подробнее</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Позже</translation>
    </message>
    <message>
        <source>Not interested</source>
        <translation>Не интересует</translation>
    </message>
    <message>
        <source>Plugin installed</source>
        <translation>Плагин установлен</translation>
    </message>
    <message>
        <source>%1 is installed. Run the analysis again to use the new folder guidance.</source>
        <translation>%1 установлен. Запустите анализ снова, чтобы использовать новые подсказки по папкам.</translation>
    </message>
    <message>
        <source>Plugin package unavailable</source>
        <translation>Пакет плагина недоступен</translation>
    </message>
    <message>
        <source>The %1 plugin package is not available from the plugin catalog yet.</source>
        <translation>Пакет плагина %1 пока недоступен в каталоге плагинов.</translation>
    </message>
    <message>
        <source>Open the plugin page instead?</source>
        <translation>Открыть вместо этого страницу плагина?</translation>
    </message>
    <message>
        <source>Open Plugin Page</source>
        <translation>Открыть страницу плагина</translation>
    </message>
    <message>
        <source>Plugin enabled</source>
        <translation>Плагин включён</translation>
    </message>
    <message>
        <source>%1 is enabled. Run the analysis again to use the folder guidance.</source>
        <translation>%1 включён. Запустите анализ снова, чтобы использовать подсказки по папкам.</translation>
    </message>
    <message>
        <source>Enable failed</source>
        <translation>Не удалось включить</translation>
    </message>
    <message>
        <source>Failed to enable %1.</source>
        <translation>Не удалось включить %1.</translation>
    </message>
    <message>
        <source>Recommended model for existing folders</source>
        <translation>Рекомендуемая модель для существующих папок</translation>
    </message>
    <message>
        <source>Not all LLMs handle existing folder structures equally well. We recommend Qwen3.5 4B for the best results when choosing destination folders.

Gemma 1.1 7B and LLMs accessed through an API are also suitable options.

You can continue with your current model or change it in Select LLM.</source>
        <translation>Не все LLM одинаково хорошо работают с существующими структурами папок. Для лучших результатов при выборе папок назначения мы рекомендуем Qwen3.5 4B.

Gemma 1.1 7B и LLM, доступные через API, тоже подходят.

Можно продолжить с текущей моделью или сменить её в пункте «Выбрать LLM».</translation>
    </message>
    <message>
        <source>The analysis cannot start because its lock file could not be created.</source>
        <translation>Не удаётся начать анализ: не получилось создать файл блокировки.</translation>
    </message>
    <message>
        <source>%1 more not restored: see the details.</source>
        <translation>Не восстановлено ещё: %1 (см. подробности).</translation>
    </message>
    <message>
        <source>an undo</source>
        <translation>отмена</translation>
    </message>
    <message>
        <source>an analysis</source>
        <translation>анализ</translation>
    </message>
    <message>
        <source>the compatibility check</source>
        <translation>проверка совместимости</translation>
    </message>
    <message>
        <source>a folder structure translation</source>
        <translation>перевод структуры папок</translation>
    </message>
    <message>
        <source>a job without a window</source>
        <translation>задание без окна</translation>
    </message>
    <message>
        <source>held by %1, process %2</source>
        <translation>занято: %1, процесс %2</translation>
    </message>
    <message>
        <source>held by %1</source>
        <translation>занято: %1</translation>
    </message>
    <message>
        <source>Categorization cache unavailable: %1</source>
        <translation>Кэш категоризации недоступен: %1</translation>
    </message>
    <message>
        <source>Categorization cache unavailable</source>
        <translation>Кэш категоризации недоступен</translation>
    </message>
    <message>
        <source>The categorization cache %1 cannot be used: %2

No analysis starts without it, so that no answer of the model is lost. Check the file and its folder (or move it away, and a new cache is made), then restart.</source>
        <translation>Кэш категоризации %1 нельзя использовать: %2

Без него анализ не запускается, чтобы ни один ответ модели не был потерян. Проверьте файл и его папку (или переместите его, и будет создан новый кэш), затем перезапустите программу.</translation>
    </message>
    <message>
        <source>The whitelist file %1 could not be read. It is left as it was, with a copy at %2; the built-in whitelists are used until you save a change to them.</source>
        <translation>Не удалось прочитать файл белых списков %1. Он оставлен без изменений, копия сохранена в %2; пока вы не сохраните в них изменение, используются встроенные белые списки.</translation>
    </message>
    <message>
        <source>Loaded backend: CPU</source>
        <translation>Загружен бэкенд: CPU</translation>
    </message>
    <message>
        <source>Loaded backend: CPU with %1</source>
        <translation>Загружен бэкенд: CPU с %1</translation>
    </message>
    <message>
        <source>Folder contents</source>
        <translation>Содержимое папки</translation>
    </message>
    <message>
        <source>Analysis results</source>
        <translation>Результаты анализа</translation>
    </message>
    <message numerus="yes">
        <source>Restored %n file(s).</source>
        <translation>
            <numerusform>Восстановлен %n файл.</numerusform>
            <numerusform>Восстановлено %n файла.</numerusform>
            <numerusform>Восстановлено %n файлов.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Skipped %n.</source>
        <translation>
            <numerusform>Пропущен %n.</numerusform>
            <numerusform>Пропущено %n.</numerusform>
            <numerusform>Пропущено %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n listed file(s) had not been moved.</source>
        <translation>
            <numerusform>%n файл из списка не был перемещён.</numerusform>
            <numerusform>%n файла из списка не были перемещены.</numerusform>
            <numerusform>%n файлов из списка не были перемещены.</numerusform>
        </translation>
    </message>
    <message>
        <source>Browse for the folder to sort</source>
        <translation>Обзор: папка для сортировки</translation>
    </message>
    <message>
        <source>Browse for the destination folder</source>
        <translation>Обзор: папка назначения</translation>
    </message>
    <message>
        <source>Sorting mode</source>
        <translation>Режим сортировки</translation>
    </message>
    <message>
        <source>the review was closed during its apply: %1 of %2 rows were not reached</source>
        <translation>проверка была закрыта во время применения: %1 из %2 строк не были обработаны</translation>
    </message>
    <message>
        <source>Applying changes…</source>
        <translation>Применение изменений…</translation>
    </message>
    <message>
        <source>Undoing…</source>
        <translation>Отмена…</translation>
    </message>
    <message>
        <source>Moving the files back</source>
        <translation>Файлы перемещаются обратно</translation>
    </message>
    <message>
        <source>Updating the history and the cache</source>
        <translation>Обновление истории и кэша</translation>
    </message>
    <message>
        <source>There was nothing left to undo: the files of the last run are already back in their places.</source>
        <translation>Отменять было нечего: файлы последнего запуска уже на своих местах.</translation>
    </message>
</context>
<context>
    <name>MessageBoxIconAccessible</name>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Вопрос</translation>
    </message>
</context>
<context>
    <name>PluginsDialog</name>
    <message>
        <source>Manage plugins</source>
        <translation>Управление плагинами</translation>
    </message>
    <message>
        <source>Folder structure plugins</source>
        <translation>Плагины структуры папок</translation>
    </message>
    <message>
        <source>Storage plugins</source>
        <translation>Плагины хранилищ</translation>
    </message>
    <message>
        <source>Uninstall plugin</source>
        <translation>Удаление плагина</translation>
    </message>
    <message>
        <source>Uninstall the plugin %1?</source>
        <translation>Удалить плагин %1?</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>%1 s</source>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 мс</translation>
    </message>
    <message>
        <source>%1 total</source>
        <translation>всего %1</translation>
    </message>
    <message>
        <source> (tokenize %1, eval %2, gen %3)</source>
        <translation> (токенизация %1, вычисление %2, генерация %3)</translation>
    </message>
    <message>
        <source>, image batches %1/%2</source>
        <translation>, пакеты изображений %1/%2</translation>
    </message>
    <message>
        <source>Local LLM (%1)</source>
        <translation>Локальная LLM (%1)</translation>
    </message>
    <message>
        <source>Local LLM</source>
        <translation>Локальная LLM</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Custom: %1</source>
        <translation>Пользовательская: %1</translation>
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
        <translation>Авто</translation>
    </message>
    <message>
        <source>%1 (auto)</source>
        <translation>%1 (авто)</translation>
    </message>
    <message>
        <source>GPU via CUDA unavailable</source>
        <translation>GPU через CUDA недоступен</translation>
    </message>
    <message>
        <source>Vulkan unavailable</source>
        <translation>Vulkan недоступен</translation>
    </message>
    <message>
        <source>GPU via Vulkan unavailable</source>
        <translation>GPU через Vulkan недоступен</translation>
    </message>
    <message>
        <source>GPU via Metal unavailable</source>
        <translation>GPU через Metal недоступен</translation>
    </message>
    <message>
        <source>GPU init failed</source>
        <translation>Сбой инициализации GPU</translation>
    </message>
    <message>
        <source>GPU (target: %1)</source>
        <translation>GPU (цель: %1)</translation>
    </message>
    <message>
        <source>CPU (%1)</source>
        <translation>CPU (%1)</translation>
    </message>
    <message>
        <source>CPU threads detected: %1</source>
        <translation>Обнаружено потоков CPU: %1</translation>
    </message>
    <message>
        <source>GPU backend override: %1</source>
        <translation>Принудительный бэкенд GPU: %1</translation>
    </message>
    <message>
        <source>GPU memory allocation (Metal): %1 free / %2 total</source>
        <translation>Выделение памяти GPU (Metal): %1 свободно / %2 всего</translation>
    </message>
    <message>
        <source>GPU memory allocation (Metal): unavailable</source>
        <translation>Выделение памяти GPU (Metal): недоступно</translation>
    </message>
    <message>
        <source>optimal</source>
        <translation>оптимально</translation>
    </message>
    <message>
        <source>acceptable</source>
        <translation>приемлемо</translation>
    </message>
    <message>
        <source>a bit long</source>
        <translation>долговато</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Результат</translation>
    </message>
    <message>
        <source>Categorization speed: unavailable</source>
        <translation>Скорость категоризации: недоступно</translation>
    </message>
    <message>
        <source>Document analysis speed: unavailable</source>
        <translation>Скорость анализа документов: недоступно</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>сбой</translation>
    </message>
    <message>
        <source>Categorization speed: %1</source>
        <translation>Скорость категоризации: %1</translation>
    </message>
    <message>
        <source>Document analysis speed: %1</source>
        <translation>Скорость анализа документов: %1</translation>
    </message>
    <message>
        <source>Image analysis speed: unavailable</source>
        <translation>Скорость анализа изображений: недоступно</translation>
    </message>
    <message>
        <source>Image analysis speed: %1</source>
        <translation>Скорость анализа изображений: %1</translation>
    </message>
    <message>
        <source>Recommended Local LLM choice: %1</source>
        <translation>Рекомендуемая локальная LLM: %1</translation>
    </message>
    <message>
        <source>For existing folder structures, we recommend Qwen3.5 4B. Gemma 1.1 7B and API models are alternatives. These speed tests do not measure folder-routing accuracy.</source>
        <translation>Для существующих структур папок мы рекомендуем Qwen3.5 4B. Альтернативы — Gemma 1.1 7B и модели API. Эти тесты скорости не измеряют точность распределения по папкам.</translation>
    </message>
    <message>
        <source>You can toggle LLMs in Settings -&gt; Select LLM</source>
        <translation>Переключить LLM можно в меню Настройки -&gt; Выбрать LLM</translation>
    </message>
    <message>
        <source>Local model: %1</source>
        <translation>Локальная модель: %1</translation>
    </message>
    <message>
        <source>    Measuring categorization (warm-up + %1 run(s))...</source>
        <translation>    Измерение категоризации (разогрев + прогонов: %1)...</translation>
    </message>
    <message>
        <source>    Measuring document analysis (warm-up + %1 run(s))...</source>
        <translation>    Измерение анализа документов (разогрев + прогонов: %1)...</translation>
    </message>
    <message>
        <source>done</source>
        <translation>готово</translation>
    </message>
    <message>
        <source>    Warm-up: %1</source>
        <translation>    Разогрев: %1</translation>
    </message>
    <message>
        <source>    Init: %1</source>
        <translation>    Инициализация: %1</translation>
    </message>
    <message>
        <source>    Per-item (median of %1): %2</source>
        <translation>    На элемент (медиана из %1): %2</translation>
    </message>
    <message>
        <source>    Per-item runs: %1</source>
        <translation>    Прогоны на элемент: %1</translation>
    </message>
    <message>
        <source>Details: %1</source>
        <translation>Подробности: %1</translation>
    </message>
    <message>
        <source>Backend used: %1</source>
        <translation>Использованный бэкенд: %1</translation>
    </message>
    <message>
        <source>Categorization: %1</source>
        <translation>Категоризация: %1</translation>
    </message>
    <message>
        <source>Document analysis: %1</source>
        <translation>Анализ документов: %1</translation>
    </message>
    <message>
        <source>Model failed to load: %1</source>
        <translation>Не удалось загрузить модель: %1</translation>
    </message>
    <message>
        <source>What&apos;s new in version %1:</source>
        <translation>Что нового в версии %1:</translation>
    </message>
    <message>
        <source>- %1</source>
        <translation>- %1</translation>
    </message>
    <message>
        <source>Required Update Available</source>
        <translation>Доступно обязательное обновление</translation>
    </message>
    <message>
        <source>A new update is available. It is required because of major improvements.</source>
        <translation>Доступно новое обновление. Оно обязательно из-за значительных улучшений.</translation>
    </message>
    <message>
        <source>Please update to continue. If you choose to quit, the application will close.</source>
        <translation>Обновите программу, чтобы продолжить. Если вы решите выйти, приложение закроется.</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Обновить сейчас</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выйти</translation>
    </message>
    <message>
        <source>Optional Update Available</source>
        <translation>Доступно необязательное обновление</translation>
    </message>
    <message>
        <source>An optional update is available. Would you like to update now?</source>
        <translation>Доступно необязательное обновление. Обновить сейчас?</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>Пропустить эту версию</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>No download target is available for this update.</source>
        <translation>Для этого обновления нет цели загрузки.</translation>
    </message>
    <message>
        <source>The download page could not be opened. Open %1 in a browser to update.</source>
        <translation>Не удалось открыть страницу загрузки. Чтобы обновиться, откройте %1 в браузере.</translation>
    </message>
    <message>
        <source>Update Failed</source>
        <translation>Сбой обновления</translation>
    </message>
    <message>
        <source>Update manually</source>
        <translation>Обновить вручную</translation>
    </message>
    <message>
        <source>Downloading the update installer...</source>
        <translation>Загрузка установщика обновления...</translation>
    </message>
    <message>
        <source>Downloading Update</source>
        <translation>Загрузка обновления</translation>
    </message>
    <message>
        <source>Visit the Website</source>
        <translation>Посетить сайт</translation>
    </message>
    <message>
        <source>The source code is available %1.</source>
        <translation>Исходный код доступен %1.</translation>
    </message>
    <message>
        <source>here</source>
        <translation>здесь</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>О программе %1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Благодарности</translation>
    </message>
    <message>
        <source>Quick Start Guide</source>
        <translation>Краткое руководство</translation>
    </message>
    <message>
        <source>About the AGPL License</source>
        <translation>О лицензии AGPL</translation>
    </message>
    <message>
        <source>%1 is free software: you can redistribute it and modify it under the terms of the GNU Affero General Public License, version 3.&lt;br&gt;&lt;br&gt;You can access the full source code at %2.&lt;br&gt;&lt;br&gt;A full copy of the license is provided with this application and available online at %3.</source>
        <translation>%1 — свободное программное обеспечение: вы можете распространять и изменять его на условиях GNU Affero General Public License версии 3.&lt;br&gt;&lt;br&gt;Полный исходный код доступен по адресу %2.&lt;br&gt;&lt;br&gt;Полная копия лицензии прилагается к этому приложению и доступна в интернете по адресу %3.</translation>
    </message>
    <message>
        <source>Edit whitelist</source>
        <translation>Изменить белый список</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>Main categories / top-level folders (comma separated):</source>
        <translation>Основные категории / папки верхнего уровня (через запятую):</translation>
    </message>
    <message>
        <source>Global subcategories (optional; active when category-specific rows are empty):</source>
        <translation>Общие подкатегории (необязательно; действуют, когда строки для отдельных категорий пусты):</translation>
    </message>
    <message>
        <source>Category-specific subcategories (optional; active when global subcategories are empty):</source>
        <translation>Подкатегории для отдельных категорий (необязательно; действуют, когда общие подкатегории пусты):</translation>
    </message>
    <message>
        <source>This name cannot be used for a whitelist.</source>
        <translation>Это имя нельзя использовать для белого списка.</translation>
    </message>
    <message>
        <source>A whitelist named &quot;%1&quot; already exists.</source>
        <translation>Белый список с именем &quot;%1&quot; уже существует.</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Сбой</translation>
    </message>
    <message>
        <source>Passed (%1)</source>
        <translation>Пройдено (%1)</translation>
    </message>
    <message>
        <source>Test the selected model using the backend chosen above.</source>
        <translation>Проверить выбранную модель с выбранным выше бэкендом.</translation>
    </message>
    <message>
        <source>Compatibility Benchmark</source>
        <translation>Тест совместимости</translation>
    </message>
    <message>
        <source>Backend</source>
        <translation>Бэкенд</translation>
    </message>
    <message>
        <source>Automatic (try CPU if GPU fails)</source>
        <translation>Автоматически (попробовать CPU при сбое GPU)</translation>
    </message>
    <message>
        <source>All available backends</source>
        <translation>Все доступные бэкенды</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Модель</translation>
    </message>
    <message>
        <source>Categorization</source>
        <translation>Категоризация</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Документы</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Изображения</translation>
    </message>
    <message>
        <source>Retry selected</source>
        <translation>Повторить выбранные</translation>
    </message>
    <message>
        <source>Retry failed</source>
        <translation>Повторить неудачные</translation>
    </message>
    <message>
        <source>Try chosen backend</source>
        <translation>Попробовать выбранный бэкенд</translation>
    </message>
    <message>
        <source>Run a quick performance check to estimate how image analysis, document analysis, and file categorization will perform on your system.</source>
        <translation>Запустите быструю проверку производительности, чтобы оценить, как анализ изображений, анализ документов и категоризация файлов будут работать в вашей системе.</translation>
    </message>
    <message>
        <source>Tests all downloaded local text and visual models, including custom GGUF models. API services and folder-routing accuracy are not benchmarked.</source>
        <translation>Проверяются все загруженные локальные текстовые и визуальные модели, включая пользовательские модели GGUF. Службы API и точность распределения по папкам не тестируются.</translation>
    </message>
    <message>
        <source>It is recommended to quit any CPU- and GPU-intensive applications before running this test.</source>
        <translation>Перед запуском этого теста рекомендуется закрыть приложения, сильно нагружающие CPU и GPU.</translation>
    </message>
    <message>
        <source>Run benchmark</source>
        <translation>Запустить тест</translation>
    </message>
    <message>
        <source>Do not auto-show this dialog again</source>
        <translation>Больше не показывать это окно автоматически</translation>
    </message>
    <message>
        <source>Stop Benchmark</source>
        <translation>Остановить тест</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>No previous results yet.</source>
        <translation>Прежних результатов пока нет.</translation>
    </message>
    <message>
        <source>Last run: %1</source>
        <translation>Последний запуск: %1</translation>
    </message>
    <message>
        <source>Previous results:</source>
        <translation>Прежние результаты:</translation>
    </message>
    <message>
        <source>Last tested: %1</source>
        <translation>Последняя проверка: %1</translation>
    </message>
    <message>
        <source>The analysis runtime is busy. Wait for the current analysis or compatibility check to finish, then try again.</source>
        <translation>Среда анализа занята. Дождитесь завершения текущего анализа или проверки совместимости и повторите попытку.</translation>
    </message>
    <message>
        <source>No usable local LLM files detected. Download a model or add a valid custom GGUF model to run the benchmark.</source>
        <translation>Пригодные файлы локальных LLM не обнаружены. Загрузите модель или добавьте корректную пользовательскую модель GGUF, чтобы запустить тест.</translation>
    </message>
    <message>
        <source>Could not start the compatibility check: %1</source>
        <translation>Не удалось запустить проверку совместимости: %1</translation>
    </message>
    <message>
        <source>[STOP] Benchmark will stop after the current step is processed.</source>
        <translation>[STOP] Тест остановится после обработки текущего шага.</translation>
    </message>
    <message>
        <source>Starting system compatibility check...</source>
        <translation>Запуск проверки совместимости системы...</translation>
    </message>
    <message>
        <source>Temporary directory setup failed; benchmark sample file creation may fail.</source>
        <translation>Не удалось подготовить временный каталог; создание примеров файлов для теста может завершиться ошибкой.</translation>
    </message>
    <message>
        <source>Image analysis: %1</source>
        <translation>Анализ изображений: %1</translation>
    </message>
    <message>
        <source>The selected model files changed or are no longer available. Run the benchmark again to discover current models.</source>
        <translation>Выбранные файлы моделей изменились или больше недоступны. Запустите тест снова, чтобы найти текущие модели.</translation>
    </message>
    <message>
        <source>No matching model/backend pairs are available to test.</source>
        <translation>Нет подходящих пар модель/бэкенд для проверки.</translation>
    </message>
    <message>
        <source>Testing %1 on %2</source>
        <translation>Проверка %1 на %2</translation>
    </message>
    <message>
        <source>Model/backend check passed.</source>
        <translation>Проверка модели/бэкенда пройдена.</translation>
    </message>
    <message>
        <source>Model/backend check failed: %1</source>
        <translation>Проверка модели/бэкенда не пройдена: %1</translation>
    </message>
    <message>
        <source>The GPU attempt failed. Testing this model on CPU as a separate result.</source>
        <translation>Попытка с GPU не удалась. Эта модель проверяется на CPU как отдельный результат.</translation>
    </message>
    <message>
        <source>Benchmark stopped.</source>
        <translation>Тест остановлен.</translation>
    </message>
    <message>
        <source>Benchmark failed: %1</source>
        <translation>Сбой теста: %1</translation>
    </message>
    <message>
        <source>Edit selected items</source>
        <translation>Изменить выбранные элементы</translation>
    </message>
    <message>
        <source>Leave empty to keep existing</source>
        <translation>Оставьте пустым, чтобы сохранить текущее значение</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Категория</translation>
    </message>
    <message>
        <source>Subcategory</source>
        <translation>Подкатегория</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Остановлено</translation>
    </message>
    <message>
        <source>Version %1 is available; this is version %2.</source>
        <translation>Доступна версия %1; текущая версия — %2.</translation>
    </message>
    <message>
        <source>What&apos;s new in version %1</source>
        <translation>Что нового в версии %1</translation>
    </message>
    <message>
        <source>Copyright (C) 2024-2026 quennet. All rights reserved where not granted by the licence.</source>
        <translation>© 2024–2026 quennet. Все права защищены, кроме предоставленных лицензией.</translation>
    </message>
    <message>
        <source>Made by the Tessary developers</source>
        <translation>Создано разработчиками Tessary</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Версия: %1</translation>
    </message>
    <message>
        <source>None of the tested models passed both tests.</source>
        <translation>Ни одна из проверенных моделей не прошла оба теста.</translation>
    </message>
    <message>
        <source>GPU backends available: %1</source>
        <translation>Доступные GPU-бэкенды: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>Benchmark results</source>
        <translation>Результаты теста</translation>
    </message>
    <message>
        <source>%1 logo</source>
        <translation>Логотип %1</translation>
    </message>
    <message>
        <source>Not run</source>
        <translation>Не запускалось</translation>
    </message>
    <message>
        <source>The requested backend is not available in this application session.</source>
        <translation>Запрошенный вычислительный модуль недоступен в этом сеансе приложения.</translation>
    </message>
    <message>
        <source>Stopped before this check finished.</source>
        <translation>Остановлено до завершения этой проверки.</translation>
    </message>
    <message>
        <source>Not run: the benchmark was stopped before this check.</source>
        <translation>Не запускалось: тест производительности был остановлен до этой проверки.</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Ошибка: %1</translation>
    </message>
</context>
<context>
    <name>ReviewHistoryDialog</name>
    <message>
        <source>Rename and Categorization History</source>
        <translation>История переименований и категоризации</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>Поиск:</translation>
    </message>
    <message>
        <source>Search filenames, categories, descriptions, or paths</source>
        <translation>Поиск по именам файлов, категориям, описаниям или путям</translation>
    </message>
    <message>
        <source>Search review history</source>
        <translation>Поиск по истории проверок</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Операция</translation>
    </message>
    <message>
        <source>Original filename</source>
        <translation>Исходное имя файла</translation>
    </message>
    <message>
        <source>New filename</source>
        <translation>Новое имя файла</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Категория</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Original path</source>
        <translation>Исходный путь</translation>
    </message>
    <message>
        <source>New path</source>
        <translation>Новый путь</translation>
    </message>
    <message>
        <source>Undo selected</source>
        <translation>Отменить выбранное</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Undone</source>
        <translation>Отменено</translation>
    </message>
    <message>
        <source>Applied</source>
        <translation>Применено</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Переименование</translation>
    </message>
    <message>
        <source>Rename and categorize</source>
        <translation>Переименование и категоризация</translation>
    </message>
    <message>
        <source>Categorize</source>
        <translation>Категоризация</translation>
    </message>
    <message>
        <source>Missing destination: %1</source>
        <translation>Нет места назначения: %1</translation>
    </message>
    <message>
        <source>Original path already exists: %1</source>
        <translation>Исходный путь уже существует: %1</translation>
    </message>
    <message>
        <source>Size mismatch: %1</source>
        <translation>Не совпадает размер: %1</translation>
    </message>
    <message>
        <source>Revision mismatch: %1</source>
        <translation>Не совпадает версия: %1</translation>
    </message>
    <message>
        <source>Timestamp mismatch: %1</source>
        <translation>Не совпадает отметка времени: %1</translation>
    </message>
    <message>
        <source>Identity mismatch: %1</source>
        <translation>Не совпадает идентичность: %1</translation>
    </message>
    <message>
        <source>No history items selected</source>
        <translation>Элементы истории не выбраны</translation>
    </message>
    <message>
        <source>Select one or more history rows to undo.</source>
        <translation>Выберите одну или несколько строк истории для отмены.</translation>
    </message>
    <message>
        <source>Undo selected history</source>
        <translation>Отменить выбранную историю</translation>
    </message>
    <message>
        <source>Undo the selected history item?</source>
        <translation>Отменить выбранный элемент истории?</translation>
    </message>
    <message>
        <source>Undo %1 selected history items?</source>
        <translation>Отменить выбранные элементы истории (%1)?</translation>
    </message>
    <message>
        <source>Missing history row: %1</source>
        <translation>Нет строки истории: %1</translation>
    </message>
    <message>
        <source>Already undone: %1</source>
        <translation>Уже отменено: %1</translation>
    </message>
    <message>
        <source>Missing storage provider: %1</source>
        <translation>Нет поставщика хранилища: %1</translation>
    </message>
    <message>
        <source>Restored but could not update history row %1: %2</source>
        <translation>Восстановлено, но не удалось обновить строку истории %1: %2</translation>
    </message>
    <message>
        <source>Undo complete</source>
        <translation>Отмена завершена</translation>
    </message>
    <message numerus="yes">
        <source>Restored %n item(s).</source>
        <translation>
            <numerusform>Восстановлен %n элемент.</numerusform>
            <numerusform>Восстановлено %n элемента.</numerusform>
            <numerusform>Восстановлено %n элементов.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Skipped %n.</source>
        <translation>
            <numerusform>Пропущен %n.</numerusform>
            <numerusform>Пропущено %n.</numerusform>
            <numerusform>Пропущено %n.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ShownReasonText</name>
    <message>
        <source>The model&apos;s answer is not valid UTF-8 text.</source>
        <translation>Ответ модели не является корректным текстом UTF-8.</translation>
    </message>
    <message>
        <source>The model&apos;s answer is malformed JSON or markup (cut short or broken).</source>
        <translation>Ответ модели — некорректный JSON или разметка (обрезан или повреждён).</translation>
    </message>
    <message>
        <source>The model found no suitable permitted category.</source>
        <translation>Модель не нашла подходящей разрешённой категории.</translation>
    </message>
    <message>
        <source>The model&apos;s answer has a label with nothing visible in it.</source>
        <translation>В ответе модели есть метка без видимых символов.</translation>
    </message>
    <message>
        <source>The model found no suitable category.</source>
        <translation>Модель не нашла подходящей категории.</translation>
    </message>
    <message>
        <source>The model&apos;s answer &apos;%1 : %2&apos; lies outside the active whitelist.</source>
        <translation>Ответ модели «%1 : %2» выходит за рамки активного белого списка.</translation>
    </message>
    <message>
        <source>The model&apos;s answer is not a valid category: %1.</source>
        <translation>Ответ модели не является допустимой категорией: %1.</translation>
    </message>
    <message>
        <source>The model could not categorize this entry: %1</source>
        <translation>Модели не удалось определить категорию этого элемента: %1</translation>
    </message>
    <message>
        <source>The model was not asked: the remote service&apos;s settings or key are missing.</source>
        <translation>Модель не была опрошена: отсутствуют настройки или ключ удалённой службы.</translation>
    </message>
    <message>
        <source>The model was not asked: the run was stopped.</source>
        <translation>Модель не была опрошена: запуск был остановлен.</translation>
    </message>
    <message>
        <source>Failed to create LLM client.</source>
        <translation>Не удалось создать клиент LLM.</translation>
    </message>
    <message>
        <source>Category or subcategory is empty</source>
        <translation>Категория или подкатегория пуста</translation>
    </message>
    <message>
        <source>Category or subcategory exceeds max length</source>
        <translation>Категория или подкатегория превышает допустимую длину</translation>
    </message>
    <message>
        <source>Category or subcategory contains disallowed characters</source>
        <translation>Категория или подкатегория содержит недопустимые символы</translation>
    </message>
    <message>
        <source>Category or subcategory looks like a file extension</source>
        <translation>Категория или подкатегория похожа на расширение файла</translation>
    </message>
    <message>
        <source>Category or subcategory is a reserved name</source>
        <translation>Категория или подкатегория является зарезервированным именем</translation>
    </message>
    <message>
        <source>Category or subcategory has leading/trailing space or dot</source>
        <translation>Категория или подкатегория начинается или заканчивается пробелом или точкой</translation>
    </message>
    <message>
        <source>Category and subcategory are identical</source>
        <translation>Категория и подкатегория совпадают</translation>
    </message>
    <message>
        <source>The starter structure contains an invalid folder path.</source>
        <translation>Начальная структура содержит недопустимый путь папки.</translation>
    </message>
    <message>
        <source>The model did not return the requested folder-name translations. Try again.</source>
        <translation>Модель не вернула запрошенные переводы имён папок. Повторите попытку.</translation>
    </message>
    <message>
        <source>The model returned an incomplete folder-name translation. Try again.</source>
        <translation>Модель вернула неполный перевод имён папок. Повторите попытку.</translation>
    </message>
    <message>
        <source>A folder-name translation is missing. Try again.</source>
        <translation>Отсутствует перевод имени папки. Повторите попытку.</translation>
    </message>
    <message>
        <source>Two folders received the same translated name. Try translating again.</source>
        <translation>Две папки получили одинаковое переведённое имя. Переведите ещё раз.</translation>
    </message>
    <message>
        <source>The translated folder path is invalid. Try translating again.</source>
        <translation>Переведённый путь папки недопустим. Переведите ещё раз.</translation>
    </message>
    <message>
        <source>Folder-name translation failed.</source>
        <translation>Не удалось перевести имена папок.</translation>
    </message>
    <message>
        <source>Select an LLM in Settings &gt; Select LLM to translate folder names.</source>
        <translation>Выберите LLM в «Настройки &gt; Выбрать LLM», чтобы переводить имена папок.</translation>
    </message>
    <message>
        <source>Another analysis or compatibility check is running. Try again when it finishes.</source>
        <translation>Выполняется другой анализ или проверка совместимости. Повторите попытку, когда он завершится.</translation>
    </message>
    <message>
        <source>Could not load the selected LLM for folder-name translation.</source>
        <translation>Не удалось загрузить выбранную LLM для перевода имён папок.</translation>
    </message>
    <message>
        <source>Waiting for review approval.</source>
        <translation>Ожидает одобрения проверки.</translation>
    </message>
    <message>
        <source>Not applied: the job was stopped.</source>
        <translation>Не применено: задание было остановлено.</translation>
    </message>
    <message>
        <source>Could not save the undo plan.</source>
        <translation>Не удалось сохранить план отмены.</translation>
    </message>
    <message>
        <source>No absolute destination folder is set.</source>
        <translation>Не задана абсолютная папка назначения.</translation>
    </message>
    <message>
        <source>No undo folder is set.</source>
        <translation>Не задана папка для отмены.</translation>
    </message>
    <message>
        <source>Filename is invalid.</source>
        <translation>Недопустимое имя файла.</translation>
    </message>
    <message>
        <source>Filename contains disallowed characters.</source>
        <translation>Имя файла содержит недопустимые символы.</translation>
    </message>
    <message>
        <source>Filename has leading/trailing space or dot.</source>
        <translation>Имя файла начинается или заканчивается пробелом или точкой.</translation>
    </message>
    <message>
        <source>Filename is a reserved name.</source>
        <translation>Имя файла является зарезервированным.</translation>
    </message>
    <message>
        <source>Category or subcategory exceeds max length.</source>
        <translation>Категория или подкатегория превышает допустимую длину.</translation>
    </message>
    <message>
        <source>Category or subcategory contains disallowed characters.</source>
        <translation>Категория или подкатегория содержит недопустимые символы.</translation>
    </message>
    <message>
        <source>Category or subcategory looks like a file extension.</source>
        <translation>Категория или подкатегория похожа на расширение файла.</translation>
    </message>
    <message>
        <source>Category or subcategory is a reserved name.</source>
        <translation>Категория или подкатегория является зарезервированным именем.</translation>
    </message>
    <message>
        <source>Category or subcategory has leading/trailing space or dot.</source>
        <translation>Категория или подкатегория начинается или заканчивается пробелом или точкой.</translation>
    </message>
    <message>
        <source>Category and subcategory are identical.</source>
        <translation>Категория и подкатегория совпадают.</translation>
    </message>
    <message>
        <source>Rename-only entry skipped by categorization operation.</source>
        <translation>Запись только для переименования пропущена категоризацией.</translation>
    </message>
    <message>
        <source>No rename suggested.</source>
        <translation>Новое имя не предложено.</translation>
    </message>
    <message>
        <source>No rename needed.</source>
        <translation>Переименование не требуется.</translation>
    </message>
    <message>
        <source>Rename failed.</source>
        <translation>Не удалось переименовать.</translation>
    </message>
    <message>
        <source>Target folder does not exist.</source>
        <translation>Целевая папка не существует.</translation>
    </message>
    <message>
        <source>Could not create target folder.</source>
        <translation>Не удалось создать целевую папку.</translation>
    </message>
    <message>
        <source>Move failed.</source>
        <translation>Не удалось переместить.</translation>
    </message>
    <message>
        <source>Category is missing.</source>
        <translation>Категория отсутствует.</translation>
    </message>
    <message>
        <source>Another entry names the same file.</source>
        <translation>Другая запись указывает на тот же файл.</translation>
    </message>
    <message>
        <source>Entry folder is not an absolute path.</source>
        <translation>Папка записи не является абсолютным путём.</translation>
    </message>
    <message>
        <source>Entry file name is not a single path component.</source>
        <translation>Имя файла записи не является одним компонентом пути.</translation>
    </message>
    <message>
        <source>Entry lies outside the reviewed paths.</source>
        <translation>Запись находится вне проверенных путей.</translation>
    </message>
    <message>
        <source>Entry changed after review: it was a folder and is now a file.</source>
        <translation>Запись изменилась после проверки: это была папка, а теперь файл.</translation>
    </message>
    <message>
        <source>Entry changed after review: it was a file and is now a folder.</source>
        <translation>Запись изменилась после проверки: это был файл, а теперь папка.</translation>
    </message>
    <message>
        <source>Entry changed after review: its size was %1 bytes and is now %2 bytes.</source>
        <translation>Запись изменилась после проверки: её размер был %1 байт, а теперь %2 байт.</translation>
    </message>
    <message>
        <source>Entry changed after review: it was modified after the review.</source>
        <translation>Запись изменилась после проверки: она была изменена после проверки.</translation>
    </message>
    <message>
        <source>The destination folder cannot be made: &apos;%1&apos; is a file.</source>
        <translation>Невозможно создать папку назначения: «%1» — это файл.</translation>
    </message>
    <message>
        <source>Destination folder leads outside the chosen folder through &apos;%1&apos;.</source>
        <translation>Папка назначения выходит за пределы выбранной папки через «%1».</translation>
    </message>
    <message>
        <source>Target folder must be relative.</source>
        <translation>Целевая папка должна быть относительной.</translation>
    </message>
    <message>
        <source>Target folder is empty.</source>
        <translation>Целевая папка пуста.</translation>
    </message>
    <message>
        <source>Target folder path is too long.</source>
        <translation>Путь целевой папки слишком длинный.</translation>
    </message>
    <message>
        <source>Target folder contains an invalid path segment.</source>
        <translation>Целевая папка содержит недопустимый компонент пути.</translation>
    </message>
    <message>
        <source>Target folder segment is too long.</source>
        <translation>Компонент целевой папки слишком длинный.</translation>
    </message>
    <message>
        <source>Target folder contains disallowed characters.</source>
        <translation>Целевая папка содержит недопустимые символы.</translation>
    </message>
    <message>
        <source>Target folder segment has leading/trailing space or dot.</source>
        <translation>Компонент целевой папки начинается или заканчивается пробелом или точкой.</translation>
    </message>
    <message>
        <source>Target folder segment is a reserved name.</source>
        <translation>Компонент целевой папки является зарезервированным именем.</translation>
    </message>
    <message>
        <source>Target folder lies outside the destination folder.</source>
        <translation>Целевая папка находится вне папки назначения.</translation>
    </message>
    <message>
        <source>Invalid category/subcategory: %1</source>
        <translation>Недопустимая категория/подкатегория: %1</translation>
    </message>
    <message>
        <source>Invalid folder: %1</source>
        <translation>Недопустимая папка: %1</translation>
    </message>
    <message>
        <source>Invalid file name: %1</source>
        <translation>Недопустимое имя файла: %1</translation>
    </message>
    <message>
        <source>Invalid destination file name: %1</source>
        <translation>Недопустимое имя файла назначения: %1</translation>
    </message>
    <message>
        <source>Source folder is empty</source>
        <translation>Исходная папка пуста</translation>
    </message>
    <message>
        <source>Source folder is not an absolute path</source>
        <translation>Исходная папка не является абсолютным путём</translation>
    </message>
    <message>
        <source>Destination folder is not an absolute path</source>
        <translation>Папка назначения не является абсолютным путём</translation>
    </message>
    <message>
        <source>File name is empty</source>
        <translation>Имя файла пустое</translation>
    </message>
    <message>
        <source>File name is . or ..</source>
        <translation>Имя файла — . или ..</translation>
    </message>
    <message>
        <source>File name contains a path separator</source>
        <translation>Имя файла содержит разделитель пути</translation>
    </message>
    <message>
        <source>No target folder was chosen in &apos;%1&apos;: the folder request failed: %2</source>
        <translation>Целевая папка в «%1» не выбрана: запрос папки не удался: %2</translation>
    </message>
    <message>
        <source>No target folder could be chosen: the destination &apos;%1&apos; has no folders to sort into and new folders are not allowed (sorting mode: existing folder tree).</source>
        <translation>Не удалось выбрать целевую папку: в месте назначения «%1» нет папок для сортировки, а новые папки не разрешены (режим сортировки: существующая структура папок).</translation>
    </message>
    <message>
        <source>No existing folder of &apos;%1&apos; suits this entry and new folders are not allowed.</source>
        <translation>Ни одна существующая папка в «%1» не подходит для этой записи, а новые папки не разрешены.</translation>
    </message>
    <message>
        <source>No valid target folder could be chosen in &apos;%1&apos;.</source>
        <translation>Не удалось выбрать допустимую целевую папку в «%1».</translation>
    </message>
    <message>
        <source>No target folder was chosen in &apos;%1&apos;: the model&apos;s folder answer could not be read.</source>
        <translation>В «%1» не выбрана целевая папка: не удалось прочитать ответ модели о папке.</translation>
    </message>
    <message>
        <source>The local model did not answer any of the first requests in time. %1</source>
        <translation>Локальная модель не ответила вовремя ни на один из первых запросов. %1</translation>
    </message>
    <message>
        <source>Invalid rename: %1</source>
        <translation>Недопустимое переименование: %1</translation>
    </message>
    <message>
        <source>Validation failed: %1</source>
        <translation>Проверка не пройдена: %1</translation>
    </message>
    <message>
        <source>Invalid target folder: %1</source>
        <translation>Недопустимая целевая папка: %1</translation>
    </message>
    <message>
        <source>Target folder does not exist</source>
        <translation>Целевая папка не существует</translation>
    </message>
    <message>
        <source>Filename is empty</source>
        <translation>Имя файла пустое</translation>
    </message>
    <message>
        <source>Filename is invalid</source>
        <translation>Недопустимое имя файла</translation>
    </message>
    <message>
        <source>Filename contains disallowed characters</source>
        <translation>Имя файла содержит недопустимые символы</translation>
    </message>
    <message>
        <source>Filename has leading/trailing space or dot</source>
        <translation>Имя файла начинается или заканчивается пробелом или точкой</translation>
    </message>
    <message>
        <source>Filename is a reserved name</source>
        <translation>Имя файла является зарезервированным</translation>
    </message>
    <message>
        <source>Invalid model or row</source>
        <translation>Недопустимая модель или строка</translation>
    </message>
    <message>
        <source>Base dir empty</source>
        <translation>Базовая папка пуста</translation>
    </message>
    <message>
        <source>Missing file/category item</source>
        <translation>Отсутствует элемент файла или категории</translation>
    </message>
    <message>
        <source>Missing row metadata</source>
        <translation>Отсутствуют данные строки</translation>
    </message>
    <message>
        <source>Missing target folder item</source>
        <translation>Отсутствует элемент целевой папки</translation>
    </message>
    <message>
        <source>Exception building preview record</source>
        <translation>Ошибка при создании записи предпросмотра</translation>
    </message>
    <message>
        <source>Entry changed after review: it is another file than the one reviewed.</source>
        <translation>Запись изменилась после проверки: это другой файл, а не тот, что был проверен.</translation>
    </message>
    <message>
        <source>Entry changed after review: its folder now leads outside the chosen folder.</source>
        <translation>Запись изменилась после проверки: её папка теперь выходит за пределы выбранной папки.</translation>
    </message>
    <message>
        <source>Not analysed or moved: its path is longer than the system allows (%1 bytes, at most %2).</source>
        <translation>Не проанализировано и не перемещено: путь длиннее, чем допускает система (%1 байт, не более %2).</translation>
    </message>
    <message>
        <source>Source path is missing.</source>
        <translation>Исходный путь отсутствует.</translation>
    </message>
    <message>
        <source>Destination path already exists.</source>
        <translation>Путь назначения уже существует.</translation>
    </message>
    <message>
        <source>Destination path is missing.</source>
        <translation>Путь назначения отсутствует.</translation>
    </message>
    <message>
        <source>Source path already exists.</source>
        <translation>Исходный путь уже существует.</translation>
    </message>
    <message>
        <source>Not moved: a link that would no longer reach its target.</source>
        <translation>Не перемещено: ссылка, которая больше не достигала бы своей цели.</translation>
    </message>
    <message>
        <source>Not moved: the file is in use by another program (it may still be being written).</source>
        <translation>Не перемещено: файл используется другой программой (возможно, он ещё записывается).</translation>
    </message>
    <message>
        <source>Not moved: a partial download or a lock file of another program.</source>
        <translation>Не перемещено: незавершённая загрузка или файл блокировки другой программы.</translation>
    </message>
    <message>
        <source>Not taken back: the entry there is not the one that was moved.</source>
        <translation>Не возвращено: запись там — не та, что была перемещена.</translation>
    </message>
    <message>
        <source>Not taken back: &apos;%1&apos; is no longer the folder the entry was moved into.</source>
        <translation>Не возвращено: «%1» больше не та папка, в которую была перемещена запись.</translation>
    </message>
    <message>
        <source>Not taken back: &apos;%1&apos; is no longer the folder the entry came from.</source>
        <translation>Не возвращено: «%1» больше не та папка, из которой пришла запись.</translation>
    </message>
    <message>
        <source>Nothing was moved: &apos;%1&apos; is no longer the folder that was reviewed (it was replaced, or swapped for a link, since).</source>
        <translation>Ничего не перемещено: «%1» больше не та папка, которая была проверена (с тех пор её заменили или подменили ссылкой).</translation>
    </message>
    <message>
        <source>Copy completed, but failed to remove source &apos;%1&apos;: %2. Complete copy retained at &apos;%3&apos;.</source>
        <translation>Копирование завершено, но не удалось удалить источник «%1»: %2. Полная копия сохранена в «%3».</translation>
    </message>
    <message>
        <source>Copy completed, but the source changed while it was being copied, so it was kept at &apos;%1&apos;. The copy at &apos;%2&apos; may lack the latest changes.</source>
        <translation>Копирование завершено, но источник изменился во время копирования, поэтому он сохранён в «%1». В копии в «%2» может не быть последних изменений.</translation>
    </message>
    <message>
        <source>Copy completed, but entries of the source changed or appeared while it was being moved, so they were kept at &apos;%1&apos;. The copy at &apos;%2&apos; may lack them.</source>
        <translation>Копирование завершено, но записи источника изменились или появились во время перемещения, поэтому они сохранены в «%1». В копии в «%2» их может не быть.</translation>
    </message>
    <message>
        <source>Not moved: the new name is longer than the system allows (%1 bytes, at most %2).</source>
        <translation>Не перемещено: новое имя длиннее, чем допускает система (%1 байт, не более %2).</translation>
    </message>
    <message>
        <source>Not moved: the destination path is longer than the system allows (%1 bytes, at most %2).</source>
        <translation>Не перемещено: путь назначения длиннее, чем допускает система (%1 байт, не более %2).</translation>
    </message>
</context>
<context>
    <name>SortingRulesDialog</name>
    <message>
        <source>Could not save settings to &apos;%1&apos;.</source>
        <translation>Не удалось сохранить настройки в &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Sorting Rules</source>
        <translation>Правила сортировки</translation>
    </message>
    <message>
        <source>Maximum filename words</source>
        <translation>Максимум слов в имени файла</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Изображения</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Документы</translation>
    </message>
    <message>
        <source>%1 words</source>
        <translation>слов: %1</translation>
    </message>
    <message>
        <source>Set the maximum number of descriptive words in suggested picture filenames (3 to 6). Added dates and other details may make the full name longer.</source>
        <translation>Задайте максимальное число описательных слов в предлагаемых именах файлов изображений (от 3 до 6). Добавленные даты и другие сведения могут сделать полное имя длиннее.</translation>
    </message>
    <message>
        <source>Set the maximum number of descriptive words in suggested document filenames (3 to 6). Added dates and other details may make the full name longer.</source>
        <translation>Задайте максимальное число описательных слов в предлагаемых именах файлов документов (от 3 до 6). Добавленные даты и другие сведения могут сделать полное имя длиннее.</translation>
    </message>
    <message>
        <source>Image filename word limit</source>
        <translation>Предел слов в имени файла изображения</translation>
    </message>
    <message>
        <source>Document filename word limit</source>
        <translation>Предел слов в имени файла документа</translation>
    </message>
</context>
<context>
    <name>StoragePluginDialog</name>
    <message>
        <source>Manage Storage Plugins</source>
        <translation>Управление плагинами хранилищ</translation>
    </message>
    <message>
        <source>Install optional storage plugins to enable compatibility support for cloud-backed folders.</source>
        <translation>Установите необязательные плагины хранилищ, чтобы включить поддержку совместимости с облачными папками.</translation>
    </message>
    <message>
        <source>Plugin</source>
        <translation>Плагин</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Действие</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Установить</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source> (Installed)</source>
        <translation> (установлен)</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Unknown plugin.</source>
        <translation>Неизвестный плагин.</translation>
    </message>
    <message>
        <source>A newer or refreshed package can be installed from the configured plugin source.</source>
        <translation>Более новый или обновлённый пакет можно установить из настроенного источника плагинов.</translation>
    </message>
    <message>
        <source>This plugin entry point is not supported by this version of the app.</source>
        <translation>Эта точка входа плагина не поддерживается этой версией приложения.</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>Не удалось проверить обновления</translation>
    </message>
    <message>
        <source>Failed to check for storage plugin updates.</source>
        <translation>Не удалось проверить обновления плагинов хранилищ.</translation>
    </message>
    <message>
        <source>Install failed</source>
        <translation>Не удалось установить</translation>
    </message>
    <message>
        <source>Failed to install plugin.</source>
        <translation>Не удалось установить плагин.</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Не удалось обновить</translation>
    </message>
    <message>
        <source>Failed to update plugin.</source>
        <translation>Не удалось обновить плагин.</translation>
    </message>
    <message>
        <source>Uninstall failed</source>
        <translation>Не удалось удалить</translation>
    </message>
    <message>
        <source>Failed to uninstall plugin.</source>
        <translation>Не удалось удалить плагин.</translation>
    </message>
    <message>
        <source>Install Storage Plugin</source>
        <translation>Установка плагина хранилища</translation>
    </message>
    <message>
        <source>Tessary plugins (*.tsryplugin *.zip);;All files (*)</source>
        <translation>Плагины Tessary (*.tsryplugin *.zip);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Failed to install plugin archive.</source>
        <translation>Не удалось установить архив плагина.</translation>
    </message>
    <message>
        <source>Not supported</source>
        <translation>Не поддерживается</translation>
    </message>
    <message>
        <source>Uninstall removes it</source>
        <translation>«Удалить» убирает его</translation>
    </message>
    <message>
        <source>Install adds it</source>
        <translation>«Установить» добавляет его</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Проверить обновления</translation>
    </message>
    <message>
        <source>Install from File...</source>
        <translation>Установить из файла...</translation>
    </message>
    <message>
        <source>Install from File... with its signed package</source>
        <translation>«Установить из файла...» с его подписанным пакетом</translation>
    </message>
</context>
<context>
    <name>UiTranslator</name>
    <message>
        <source>Afrikaans</source>
        <translation>Африкаанс</translation>
    </message>
    <message>
        <source>Akan</source>
        <translation>Акан</translation>
    </message>
    <message>
        <source>Albanian</source>
        <translation>Албанский</translation>
    </message>
    <message>
        <source>Amharic</source>
        <translation>Амхарский</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Арабский</translation>
    </message>
    <message>
        <source>Armenian</source>
        <translation>Армянский</translation>
    </message>
    <message>
        <source>Assamese</source>
        <translation>Ассамский</translation>
    </message>
    <message>
        <source>Azerbaijani</source>
        <translation>Азербайджанский</translation>
    </message>
    <message>
        <source>Basque</source>
        <translation>Баскский</translation>
    </message>
    <message>
        <source>Belarusian</source>
        <translation>Белорусский</translation>
    </message>
    <message>
        <source>Bengali</source>
        <translation>Бенгальский</translation>
    </message>
    <message>
        <source>Bhojpuri</source>
        <translation>Бходжпури</translation>
    </message>
    <message>
        <source>Bosnian</source>
        <translation>Боснийский</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>Болгарский</translation>
    </message>
    <message>
        <source>Burmese</source>
        <translation>Бирманский</translation>
    </message>
    <message>
        <source>Catalan</source>
        <translation>Каталанский</translation>
    </message>
    <message>
        <source>Corsican</source>
        <translation>Корсиканский</translation>
    </message>
    <message>
        <source>Croatian</source>
        <translation>Хорватский</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Чешский</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Датский</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Нидерландский</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Английский</translation>
    </message>
    <message>
        <source>Esperanto</source>
        <translation>Эсперанто</translation>
    </message>
    <message>
        <source>Estonian</source>
        <translation>Эстонский</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Финский</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Французский</translation>
    </message>
    <message>
        <source>Frisian</source>
        <translation>Фризский</translation>
    </message>
    <message>
        <source>Galician</source>
        <translation>Галисийский</translation>
    </message>
    <message>
        <source>Georgian</source>
        <translation>Грузинский</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Немецкий</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Греческий</translation>
    </message>
    <message>
        <source>Gujarati</source>
        <translation>Гуджарати</translation>
    </message>
    <message>
        <source>Haitian Creole</source>
        <translation>Гаитянский креольский</translation>
    </message>
    <message>
        <source>Hausa</source>
        <translation>Хауса</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Иврит</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>Хинди</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Венгерский</translation>
    </message>
    <message>
        <source>Icelandic</source>
        <translation>Исландский</translation>
    </message>
    <message>
        <source>Igbo</source>
        <translation>Игбо</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>Индонезийский</translation>
    </message>
    <message>
        <source>Irish</source>
        <translation>Ирландский</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Итальянский</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Японский</translation>
    </message>
    <message>
        <source>Javanese</source>
        <translation>Яванский</translation>
    </message>
    <message>
        <source>Kannada</source>
        <translation>Каннада</translation>
    </message>
    <message>
        <source>Kazakh</source>
        <translation>Казахский</translation>
    </message>
    <message>
        <source>Khmer</source>
        <translation>Кхмерский</translation>
    </message>
    <message>
        <source>Kinyarwanda</source>
        <translation>Киньяруанда</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Корейский</translation>
    </message>
    <message>
        <source>Kurdish</source>
        <translation>Курдский</translation>
    </message>
    <message>
        <source>Kyrgyz</source>
        <translation>Киргизский</translation>
    </message>
    <message>
        <source>Lao</source>
        <translation>Лаосский</translation>
    </message>
    <message>
        <source>Latvian</source>
        <translation>Латышский</translation>
    </message>
    <message>
        <source>Lithuanian</source>
        <translation>Литовский</translation>
    </message>
    <message>
        <source>Luxembourgish</source>
        <translation>Люксембургский</translation>
    </message>
    <message>
        <source>Macedonian</source>
        <translation>Македонский</translation>
    </message>
    <message>
        <source>Malay</source>
        <translation>Малайский</translation>
    </message>
    <message>
        <source>Malayalam</source>
        <translation>Малаялам</translation>
    </message>
    <message>
        <source>Maltese</source>
        <translation>Мальтийский</translation>
    </message>
    <message>
        <source>Marathi</source>
        <translation>Маратхи</translation>
    </message>
    <message>
        <source>Mongolian</source>
        <translation>Монгольский</translation>
    </message>
    <message>
        <source>Nepali</source>
        <translation>Непальский</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Норвежский</translation>
    </message>
    <message>
        <source>Odia</source>
        <translation>Ория</translation>
    </message>
    <message>
        <source>Pashto</source>
        <translation>Пушту</translation>
    </message>
    <message>
        <source>Persian</source>
        <translation>Персидский</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Польский</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Португальский</translation>
    </message>
    <message>
        <source>Punjabi</source>
        <translation>Панджаби</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Румынский</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Русский</translation>
    </message>
    <message>
        <source>Serbian</source>
        <translation>Сербский</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>Китайский (упрощённый)</translation>
    </message>
    <message>
        <source>Sindhi</source>
        <translation>Синдхи</translation>
    </message>
    <message>
        <source>Sinhala</source>
        <translation>Сингальский</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>Словацкий</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>Словенский</translation>
    </message>
    <message>
        <source>Somali</source>
        <translation>Сомали</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Испанский</translation>
    </message>
    <message>
        <source>Swahili</source>
        <translation>Суахили</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Шведский</translation>
    </message>
    <message>
        <source>Tagalog</source>
        <translation>Тагальский</translation>
    </message>
    <message>
        <source>Tamil</source>
        <translation>Тамильский</translation>
    </message>
    <message>
        <source>Telugu</source>
        <translation>Телугу</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Тайский</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>Китайский (традиционный)</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Турецкий</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Украинский</translation>
    </message>
    <message>
        <source>Urdu</source>
        <translation>Урду</translation>
    </message>
    <message>
        <source>Uyghur</source>
        <translation>Уйгурский</translation>
    </message>
    <message>
        <source>Uzbek</source>
        <translation>Узбекский</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Вьетнамский</translation>
    </message>
    <message>
        <source>Welsh</source>
        <translation>Валлийский</translation>
    </message>
    <message>
        <source>Xhosa</source>
        <translation>Коса</translation>
    </message>
    <message>
        <source>Yoruba</source>
        <translation>Йоруба</translation>
    </message>
    <message>
        <source>Zulu</source>
        <translation>Зулу</translation>
    </message>
    <message>
        <source>&amp;English</source>
        <translation>&amp;Английский</translation>
    </message>
    <message>
        <source>&amp;French</source>
        <translation>Фран&amp;цузский</translation>
    </message>
    <message>
        <source>&amp;German</source>
        <translation>Не&amp;мецкий</translation>
    </message>
    <message>
        <source>&amp;Hindi</source>
        <translation>&amp;Хинди</translation>
    </message>
    <message>
        <source>&amp;Italian</source>
        <translation>&amp;Итальянский</translation>
    </message>
    <message>
        <source>&amp;Spanish</source>
        <translation>И&amp;спанский</translation>
    </message>
    <message>
        <source>&amp;Turkish</source>
        <translation>&amp;Турецкий</translation>
    </message>
    <message>
        <source>&amp;Korean</source>
        <translation>Кор&amp;ейский</translation>
    </message>
    <message>
        <source>&amp;Simplified Chinese</source>
        <translation>&amp;Китайский (упрощённый)</translation>
    </message>
    <message>
        <source>&amp;Dutch</source>
        <translation>&amp;Нидерландский</translation>
    </message>
    <message>
        <source>&amp;Swedish</source>
        <translation>&amp;Шведский</translation>
    </message>
    <message>
        <source>&amp;Icelandic</source>
        <translation>Ис&amp;ландский</translation>
    </message>
    <message>
        <source>&amp;Norwegian</source>
        <translation>Нор&amp;вежский</translation>
    </message>
    <message>
        <source>&amp;Finnish</source>
        <translation>&amp;Финский</translation>
    </message>
    <message>
        <source>&amp;Danish</source>
        <translation>&amp;Датский</translation>
    </message>
    <message>
        <source>&amp;Portuguese</source>
        <translation>&amp;Португальский</translation>
    </message>
    <message>
        <source>&amp;Polish</source>
        <translation>П&amp;ольский</translation>
    </message>
    <message>
        <source>&amp;Russian</source>
        <translation>&amp;Русский</translation>
    </message>
    <message>
        <source>&amp;Ukrainian</source>
        <translation>&amp;Украинский</translation>
    </message>
    <message>
        <source>Sorting rules...</source>
        <translation>Правила сортировки...</translation>
    </message>
    <message>
        <source>Choose what to sort, how to group files, and how to name pictures and documents.</source>
        <translation>Выберите, что сортировать, как группировать файлы и как называть изображения и документы.</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Обзор…</translation>
    </message>
    <message>
        <source>Destination:</source>
        <translation>Назначение:</translation>
    </message>
    <message>
        <source>Create category folders</source>
        <translation>Создавать папки категорий</translation>
    </message>
    <message>
        <source>Use existing folder structure</source>
        <translation>Использовать существующую структуру папок</translation>
    </message>
    <message>
        <source>Create new category folders, or sort into the existing folders at your chosen destination.</source>
        <translation>Создайте новые папки категорий или сортируйте в существующие папки в выбранном месте назначения.</translation>
    </message>
    <message>
        <source>Stop analyzing</source>
        <translation>Остановить анализ</translation>
    </message>
    <message>
        <source>Analyze folder</source>
        <translation>Анализировать папку</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Категория</translation>
    </message>
    <message>
        <source>Subcategory</source>
        <translation>Подкатегория</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Папка</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Настройки</translation>
    </message>
    <message>
        <source>&amp;Plugins</source>
        <translation>П&amp;лагины</translation>
    </message>
    <message>
        <source>&amp;Development</source>
        <translation>&amp;Разработка</translation>
    </message>
    <message>
        <source>&amp;Tests</source>
        <translation>&amp;Тесты</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>Create folder structure...</source>
        <translation>Создать структуру папок...</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Вы&amp;резать</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Вст&amp;авить</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>File &amp;Explorer</source>
        <translation>&amp;Проводник</translation>
    </message>
    <message>
        <source>Select &amp;LLM…</source>
        <translation>Выбрать &amp;LLM…</translation>
    </message>
    <message>
        <source>&amp;About Tessary</source>
        <translation>&amp;О программе Tessary</translation>
    </message>
    <message>
        <source>&amp;Quick Start Guide</source>
        <translation>&amp;Краткое руководство</translation>
    </message>
    <message>
        <source>&amp;FAQ</source>
        <translation>&amp;FAQ</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>File Explorer</source>
        <translation>Проводник</translation>
    </message>
    <message>
        <source>Choose the AI models used to sort and rename files. Local models run on your computer; API connections send analysis data to the selected server.</source>
        <translation>Выберите модели ИИ для сортировки и переименования файлов. Локальные модели работают на вашем компьютере; подключения API отправляют данные для анализа на выбранный сервер.</translation>
    </message>
    <message>
        <source>Create or edit lists of category names to use when sorting into category folders.</source>
        <translation>Создавайте и изменяйте списки названий категорий для сортировки по папкам категорий.</translation>
    </message>
    <message>
        <source>Forget sorting preferences learned from your approved changes. Your files stay in place, and saved analysis results are kept. You will be asked to confirm first.</source>
        <translation>Забыть предпочтения сортировки, изученные по одобренным вами изменениям. Файлы останутся на месте, сохранённые результаты анализа сохранятся. Сначала потребуется подтверждение.</translation>
    </message>
    <message>
        <source>Review or clear results saved from earlier analyses. This does not delete your files.</source>
        <translation>Просмотрите или очистите результаты прежних анализов. Ваши файлы при этом не удаляются.</translation>
    </message>
    <message>
        <source>Choose the language for the app&apos;s windows and menus.</source>
        <translation>Выберите язык окон и меню приложения.</translation>
    </message>
    <message>
        <source>Choose the language for category folder names and suggested filenames. Existing folders keep their names.</source>
        <translation>Выберите язык названий папок категорий и предлагаемых имён файлов. Существующие папки сохранят свои названия.</translation>
    </message>
    <message>
        <source>Cancelling analysis…</source>
        <translation>Отмена анализа…</translation>
    </message>
    <message>
        <source>Analyzing…</source>
        <translation>Анализ…</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Папка:</translation>
    </message>
    <message>
        <source>Choose the folder containing the files you want to sort.</source>
        <translation>Выберите папку с файлами, которые нужно отсортировать.</translation>
    </message>
    <message>
        <source>Choose where sorted files and folders should go. Leave this blank to sort within the folder you are analyzing. Renaming alone does not move files.</source>
        <translation>Выберите, куда поместить отсортированные файлы и папки. Оставьте поле пустым, чтобы сортировать внутри анализируемой папки. Одно лишь переименование не перемещает файлы.</translation>
    </message>
    <message>
        <source>Use subcategories</source>
        <translation>Использовать подкатегории</translation>
    </message>
    <message>
        <source>Create subfolders within category folders, for example Documents &gt; Invoices. Applies only when creating category folders.</source>
        <translation>Создавать вложенные папки в папках категорий, например Документы &gt; Счета. Действует только при создании папок категорий.</translation>
    </message>
    <message>
        <source>Sorting style</source>
        <translation>Стиль сортировки</translation>
    </message>
    <message>
        <source>Choose More refined for detailed categories, or More consistent to group similar items under the same category names.</source>
        <translation>Выберите «Подробнее» для детальных категорий или «Единообразнее», чтобы группировать похожие элементы под одними названиями категорий.</translation>
    </message>
    <message>
        <source>More refined</source>
        <translation>Подробнее</translation>
    </message>
    <message>
        <source>Use more detailed category names to describe each item, even if similar items end up in different categories.</source>
        <translation>Использовать более подробные названия категорий для описания каждого элемента, даже если похожие элементы окажутся в разных категориях.</translation>
    </message>
    <message>
        <source>More consistent</source>
        <translation>Единообразнее</translation>
    </message>
    <message>
        <source>Group similar items under the same category names to keep your folders more consistent.</source>
        <translation>Группировать похожие элементы под одними названиями категорий, чтобы папки были единообразнее.</translation>
    </message>
    <message>
        <source>Suggest new folders when needed</source>
        <translation>Предлагать новые папки при необходимости</translation>
    </message>
    <message>
        <source>When sorting into existing folders, suggest a new folder if none fits. New folders are created only when you apply the changes.</source>
        <translation>При сортировке в существующие папки предлагать новую папку, если ни одна не подходит. Новые папки создаются только при применении изменений.</translation>
    </message>
    <message>
        <source>Choose a starter folder structure and where to create it. You can then sort files into those folders.</source>
        <translation>Выберите начальную структуру папок и место, где её создать. Затем можно сортировать файлы по этим папкам.</translation>
    </message>
    <message>
        <source>Use a whitelist</source>
        <translation>Использовать белый список</translation>
    </message>
    <message>
        <source>Use only category and subcategory names from a list you choose. This applies when sorting into category folders.</source>
        <translation>Использовать только названия категорий и подкатегорий из выбранного списка. Действует при сортировке по папкам категорий.</translation>
    </message>
    <message>
        <source>Choose the list of allowed category names to use when the whitelist is enabled.</source>
        <translation>Выберите список допустимых названий категорий, используемый при включённом белом списке.</translation>
    </message>
    <message>
        <source>Sort files</source>
        <translation>Сортировать файлы</translation>
    </message>
    <message>
        <source>Sort individual files into suitable folders. You can review the suggested moves before applying them.</source>
        <translation>Сортировать отдельные файлы по подходящим папкам. Предложенные перемещения можно проверить перед применением.</translation>
    </message>
    <message>
        <source>Sort folders</source>
        <translation>Сортировать папки</translation>
    </message>
    <message>
        <source>Sort whole folders while keeping their contents together.</source>
        <translation>Сортировать папки целиком, не разделяя их содержимое.</translation>
    </message>
    <message>
        <source>Scan subfolders</source>
        <translation>Сканировать вложенные папки</translation>
    </message>
    <message>
        <source>Also look inside subfolders when finding files and folders to sort.</source>
        <translation>Искать файлы и папки для сортировки также во вложенных папках.</translation>
    </message>
    <message>
        <source>Process picture files only (ignore any other files)</source>
        <translation>Обрабатывать только изображения (пропускать остальные файлы)</translation>
    </message>
    <message>
        <source>Work only with supported picture files in your selection.</source>
        <translation>Работать только с поддерживаемыми файлами изображений из выбранного.</translation>
    </message>
    <message>
        <source>Add image creation date (if available) to category name</source>
        <translation>Добавлять дату создания изображения (если есть) к названию категории</translation>
    </message>
    <message>
        <source>Include a picture&apos;s creation date in its category folder name when the date is available. Existing folders keep their names.</source>
        <translation>Включать дату создания изображения в название его папки категории, если дата известна. Существующие папки сохранят свои названия.</translation>
    </message>
    <message>
        <source>Add photo date and place to filename (if available)</source>
        <translation>Добавлять дату и место съёмки к имени файла (если есть)</translation>
    </message>
    <message>
        <source>Dates are read locally from photo metadata. Place lookup sends photo GPS coordinates rounded to three decimal places to OpenStreetMap&apos;s Nominatim service, including when using local AI models. Turn this option off to keep photo locations local.</source>
        <translation>Даты считываются локально из метаданных фотографий. Поиск места отправляет GPS-координаты фотографий, округлённые до трёх знаков после запятой, в службу Nominatim проекта OpenStreetMap, в том числе при использовании локальных моделей ИИ. Отключите этот параметр, чтобы местоположения фотографий оставались локальными.</translation>
    </message>
    <message>
        <source>Add audio/video metadata to file name (if available)</source>
        <translation>Добавлять метаданные аудио/видео к имени файла (если есть)</translation>
    </message>
    <message>
        <source>Use details such as the year, artist, title, or album to suggest clearer names for music and video files when available.</source>
        <translation>Использовать сведения, такие как год, исполнитель, название или альбом, чтобы предлагать более понятные имена для музыкальных и видеофайлов, если сведения доступны.</translation>
    </message>
    <message>
        <source>Offer to rename picture files</source>
        <translation>Предлагать переименование изображений</translation>
    </message>
    <message>
        <source>Suggest clearer names for supported picture files. You can review the suggestions before applying them.</source>
        <translation>Предлагать более понятные имена для поддерживаемых файлов изображений. Предложения можно проверить перед применением.</translation>
    </message>
    <message>
        <source>Rename pictures without moving</source>
        <translation>Переименовать изображения без перемещения</translation>
    </message>
    <message>
        <source>Keep pictures in their current folders and suggest new names only. Picture renaming must also be enabled.</source>
        <translation>Оставлять изображения в текущих папках и предлагать только новые имена. Переименование изображений также должно быть включено.</translation>
    </message>
    <message>
        <source>Show or hide picture analysis options</source>
        <translation>Показать или скрыть параметры анализа изображений</translation>
    </message>
    <message>
        <source>Analyze document files by content</source>
        <translation>Анализировать документы по содержимому</translation>
    </message>
    <message>
        <source>Use the text inside supported documents to suggest suitable folders and clearer names. API connections send extracted document text to the selected server.</source>
        <translation>Использовать текст поддерживаемых документов, чтобы предлагать подходящие папки и более понятные имена. Подключения API отправляют извлечённый текст документов на выбранный сервер.</translation>
    </message>
    <message>
        <source>Process document files only (ignore any other files)</source>
        <translation>Обрабатывать только документы (пропускать остальные файлы)</translation>
    </message>
    <message>
        <source>Work only with supported document files in your selection.</source>
        <translation>Работать только с поддерживаемыми файлами документов из выбранного.</translation>
    </message>
    <message>
        <source>Offer to rename document files</source>
        <translation>Предлагать переименование документов</translation>
    </message>
    <message>
        <source>Suggest clearer names for supported document files. You can review the suggestions before applying them.</source>
        <translation>Предлагать более понятные имена для поддерживаемых файлов документов. Предложения можно проверить перед применением.</translation>
    </message>
    <message>
        <source>Rename documents without moving</source>
        <translation>Переименовать документы без перемещения</translation>
    </message>
    <message>
        <source>Keep documents in their current folders and suggest new names only. Document renaming must also be enabled.</source>
        <translation>Оставлять документы в текущих папках и предлагать только новые имена. Переименование документов также должно быть включено.</translation>
    </message>
    <message>
        <source>Add document creation date (if available) to category name</source>
        <translation>Добавлять дату создания документа (если есть) к названию категории</translation>
    </message>
    <message>
        <source>Include a document&apos;s creation date in its category folder name when the date is available. Existing folders keep their names.</source>
        <translation>Включать дату создания документа в название его папки категории, если дата известна. Существующие папки сохранят свои названия.</translation>
    </message>
    <message>
        <source>Show or hide document analysis options</source>
        <translation>Показать или скрыть параметры анализа документов</translation>
    </message>
    <message>
        <source>Analyze picture files by content</source>
        <translation>Анализировать изображения по содержимому</translation>
    </message>
    <message>
        <source>Use an AI model to understand what your pictures show. Local models run on your computer; API connections send picture contents to the selected server.</source>
        <translation>Использовать модель ИИ, чтобы понять, что изображено на картинках. Локальные модели работают на вашем компьютере; подключения API отправляют содержимое изображений на выбранный сервер.</translation>
    </message>
    <message>
        <source>&amp;Interface language</source>
        <translation>Язык &amp;интерфейса</translation>
    </message>
    <message>
        <source>&amp;Category language</source>
        <translation>&amp;Язык категорий</translation>
    </message>
    <message>
        <source>&amp;Sorting Rules...</source>
        <translation>&amp;Правила сортировки...</translation>
    </message>
    <message>
        <source>System &amp;compatibility check…</source>
        <translation>&amp;Проверка совместимости системы…</translation>
    </message>
    <message>
        <source>Create &amp;folder structure...</source>
        <translation>&amp;Создать структуру папок...</translation>
    </message>
    <message>
        <source>&amp;Undo last run</source>
        <translation>&amp;Отменить последний запуск</translation>
    </message>
    <message>
        <source>Rename and categorization &amp;history…</source>
        <translation>&amp;История переименований и категоризации…</translation>
    </message>
    <message>
        <source>&amp;Manage plugins</source>
        <translation>&amp;Управление плагинами</translation>
    </message>
    <message>
        <source>Manage category &amp;whitelists…</source>
        <translation>Управление &amp;белыми списками категорий…</translation>
    </message>
    <message>
        <source>&amp;Reset learned behavior…</source>
        <translation>&amp;Сбросить изученное поведение…</translation>
    </message>
    <message>
        <source>Cl&amp;ear cache…</source>
        <translation>&amp;Очистить кэш…</translation>
    </message>
    <message>
        <source>&amp;Log prompts and responses to stdout</source>
        <translation>Выводить запросы и ответы в &amp;stdout</translation>
    </message>
    <message>
        <source>&amp;Run large whitelist LLM test…</source>
        <translation>Запустить тест &amp;LLM с большим белым списком…</translation>
    </message>
    <message>
        <source>About Q&amp;t</source>
        <translation>О &amp;Qt</translation>
    </message>
    <message>
        <source>About A&amp;GPL</source>
        <translation>О лицензии &amp;AGPL</translation>
    </message>
</context>
<context>
    <name>VisualModelCatalog</name>
    <message>
        <source>Qwen3.5 4B (text model)</source>
        <translation>Qwen3.5 4B (текстовая модель)</translation>
    </message>
    <message>
        <source>Qwen3.5 4B mmproj (vision encoder)</source>
        <translation>Qwen3.5 4B mmproj (визуальный кодировщик)</translation>
    </message>
    <message>
        <source>LLaVA 1.6 Mistral 7B (text model)</source>
        <translation>LLaVA 1.6 Mistral 7B (текстовая модель)</translation>
    </message>
    <message>
        <source>LLaVA mmproj (vision encoder)</source>
        <translation>LLaVA mmproj (визуальный кодировщик)</translation>
    </message>
    <message>
        <source>Gemma 3 4B IT (text model)</source>
        <translation>Gemma 3 4B IT (текстовая модель)</translation>
    </message>
    <message>
        <source>Gemma 3 4B mmproj (vision encoder)</source>
        <translation>Gemma 3 4B mmproj (визуальный кодировщик)</translation>
    </message>
    <message>
        <source>Custom visual text model</source>
        <translation>Пользовательская визуальная текстовая модель</translation>
    </message>
    <message>
        <source>Custom mmproj</source>
        <translation>Пользовательский mmproj</translation>
    </message>
</context>
<context>
    <name>WhitelistManagerDialog</name>
    <message>
        <source>Category whitelists</source>
        <translation>Белые списки категорий</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Cannot remove</source>
        <translation>Нельзя удалить</translation>
    </message>
    <message>
        <source>The default list cannot be removed.</source>
        <translation>Список по умолчанию нельзя удалить.</translation>
    </message>
    <message>
        <source>Remove whitelist</source>
        <translation>Удалить белый список</translation>
    </message>
    <message>
        <source>Remove the whitelist &quot;%1&quot;?</source>
        <translation>Удалить белый список &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Could not save the whitelists to &apos;%1&apos;.</source>
        <translation>Не удалось сохранить белые списки в &apos;%1&apos;.</translation>
    </message>
</context>
</TS>
