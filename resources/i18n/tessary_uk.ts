<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
<context>
    <name>AnalysisCoordinator</name>
    <message>
        <source>[SCAN] Exploring %1</source>
        <translation>[SCAN] Перегляд %1</translation>
    </message>
    <message>
        <source>[PROCESS] Letting the AI do its magic...</source>
        <translation>[PROCESS] ШІ творить дива...</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Тека</translation>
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
        <translation>[VISION] Використовується збережена пропозиція для %1</translation>
    </message>
    <message>
        <source>[DOC] Using cached suggestion for %1</source>
        <translation>[DOC] Використовується збережена пропозиція для %1</translation>
    </message>
    <message>
        <source>[DOC] Analyzing %1</source>
        <translation>[DOC] Аналіз %1</translation>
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
        <translation>[VISION] Декодування пакета зображень %1/%2 (%3%)</translation>
    </message>
    <message>
        <source>[VISION] Switching visual analysis to CPU.</source>
        <translation>[VISION] Аналіз зображень перемикається на CPU.</translation>
    </message>
    <message>
        <source>[VISION-ERROR] %1</source>
        <translation>[VISION-ERROR] %1</translation>
    </message>
    <message>
        <source>[VISION] Visual analysis disabled; falling back to filenames.</source>
        <translation>[VISION] Аналіз зображень вимкнено; використовуються назви файлів.</translation>
    </message>
    <message>
        <source>[VISION] GPU memory issue detected. Switching to CPU.</source>
        <translation>[VISION] Виявлено проблему з пам’яттю GPU. Перемикання на CPU.</translation>
    </message>
    <message>
        <source>[VISION] Visual analysis disabled for remaining images.</source>
        <translation>[VISION] Аналіз зображень вимкнено для решти зображень.</translation>
    </message>
    <message>
        <source>[VISION] Analyzing %1</source>
        <translation>[VISION] Аналіз %1</translation>
    </message>
    <message>
        <source>[VISION] Runtime: backend=%1 | text=%2 | mmproj=%3 | batch_size=%4</source>
        <translation>[VISION] Середовище виконання: бекенд=%1 | текст=%2 | mmproj=%3 | розмір пакета=%4</translation>
    </message>
    <message>
        <source>[VISION] Timing %1: load %2 | describe %3 | filename %4 | total %5</source>
        <translation>[VISION] Час %1: завантаження %2 | опис %3 | назва файлу %4 | усього %5</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Невідомо</translation>
    </message>
    <message>
        <source>The analysis stopped: the model server at %1 refused the connection.</source>
        <translation>Аналіз зупинено: сервер моделі за адресою %1 відхилив з’єднання.</translation>
    </message>
    <message>
        <source>The analysis stopped: the model server at %1 closed the connection without an answer.</source>
        <translation>Аналіз зупинено: сервер моделі за адресою %1 закрив з’єднання, не відповівши.</translation>
    </message>
    <message>
        <source>The analysis stopped: the model server at %1 did not answer in time.</source>
        <translation>Аналіз зупинено: сервер моделі за адресою %1 не відповів вчасно.</translation>
    </message>
    <message>
        <source>The analysis stopped: the model server %1 could not be found.</source>
        <translation>Аналіз зупинено: сервер моделі %1 не знайдено.</translation>
    </message>
    <message>
        <source>The analysis stopped: the model server at %1 could not be reached.</source>
        <translation>Аналіз зупинено: не вдалося зв’язатися з сервером моделі за адресою %1.</translation>
    </message>
    <message>
        <source>Check that the server is running and reachable, and that the model chosen in Settings &gt; Select LLM is the one it serves.</source>
        <translation>Перевірте, що сервер запущено й він доступний, а модель, вибрана в «Налаштування &gt; Вибрати LLM», — та, яку він надає.</translation>
    </message>
    <message>
        <source>Files analyzed before the failure: %1 of %2. Their results are kept in the cache; the next analysis asks only for the rest.</source>
        <translation>Файлів проаналізовано до збою: %1 з %2. Їхні результати збережено в кеші; наступний аналіз запитає лише решту.</translation>
    </message>
    <message>
        <source>[SCAN] Left out of the destination folders (it cannot be read): %1</source>
        <translation>[SCAN] Виключено з тек призначення (не вдається прочитати): %1</translation>
    </message>
    <message>
        <source>The analysis stopped: the model server at %1 answered every request with a server error.</source>
        <translation>Аналіз зупинено: сервер моделі за адресою %1 відповів на кожен запит помилкою сервера.</translation>
    </message>
    <message>
        <source>The analysis did not start: the categorization cache %1 cannot be used: %2

No file was sent to the model. Check the file and its folder (or move it away, and a new cache is made), then start Tessary again.</source>
        <translation>Аналіз не розпочато: кеш категоризації %1 не можна використати: %2

Жодного файлу не надіслано моделі. Перевірте файл і його теку (або перемістіть його, і буде створено новий кеш), потім знову запустіть Tessary.</translation>
    </message>
    <message>
        <source>The analysis stopped: the model server at %1 could not process any of the first requests (%2).</source>
        <translation>Аналіз зупинено: сервер моделі за адресою %1 не зміг обробити жоден із перших запитів (%2).</translation>
    </message>
    <message>
        <source>The analysis stopped: the model server at %1 sent an answer larger than %2 MiB, which was not read.</source>
        <translation>Аналіз зупинено: сервер моделі за адресою %1 надіслав відповідь, більшу за %2 МіБ, яку не було прочитано.</translation>
    </message>
    <message>
        <source>[SCAN] Checking earlier results against the folders in %1</source>
        <translation>[SCAN] Перевірка попередніх результатів за папками в %1</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Tessary could not start.</source>
        <translation>Не вдалося запустити Tessary.</translation>
    </message>
</context>
<context>
    <name>ApplicationRestart</name>
    <message>
        <source>The selected model settings could not be saved. The app will stay open.</source>
        <translation>Не вдалося зберегти вибрані налаштування моделі. Застосунок залишиться відкритим.</translation>
    </message>
    <message>
        <source>Tessary could not restart. Close and reopen it manually.</source>
        <translation>Не вдалося перезапустити Tessary. Закрийте й знову відкрийте програму вручну.</translation>
    </message>
</context>
<context>
    <name>BackendManagementDialog</name>
    <message>
        <source>Manage local backends...</source>
        <translation>Керування локальними бекендами...</translation>
    </message>
    <message>
        <source>Changes take effect after restart. Model files are kept. CPU fallback is required while GPU backends are installed.</source>
        <translation>Зміни набудуть чинності після перезапуску. Файли моделей зберігаються. Поки встановлено бекенди GPU, потрібен резервний бекенд CPU.</translation>
    </message>
    <message>
        <source>Backend</source>
        <translation>Бекенд</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Стан</translation>
    </message>
    <message>
        <source>This computer</source>
        <translation>Цей комп’ютер</translation>
    </message>
    <message>
        <source>Install...</source>
        <translation>Встановити...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Вилучити</translation>
    </message>
    <message>
        <source>Remove all</source>
        <translation>Вилучити всі</translation>
    </message>
    <message>
        <source>Recheck hardware</source>
        <translation>Перевірити обладнання знову</translation>
    </message>
    <message>
        <source>Cancel pending changes</source>
        <translation>Скасувати очікувані зміни</translation>
    </message>
    <message>
        <source>Removal pending</source>
        <translation>Очікує вилучення</translation>
    </message>
    <message>
        <source>Installation pending</source>
        <translation>Очікує встановлення</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Встановлено</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>Не встановлено</translation>
    </message>
    <message>
        <source>Supported</source>
        <translation>Підтримується</translation>
    </message>
    <message>
        <source>Not supported on this computer</source>
        <translation>Не підтримується на цьому комп’ютері</translation>
    </message>
    <message>
        <source>Reinstall...</source>
        <translation>Перевстановити...</translation>
    </message>
    <message>
        <source>Remove all backends?</source>
        <translation>Вилучити всі бекенди?</translation>
    </message>
    <message>
        <source>Remove %1?</source>
        <translation>Вилучити %1?</translation>
    </message>
    <message>
        <source>Backend changes could not be applied. Review pending changes in backend management.</source>
        <translation>Не вдалося застосувати зміни бекендів. Перегляньте очікувані зміни в керуванні бекендами.</translation>
    </message>
    <message>
        <source>Hardware support has changed. Review the local backends for this computer.</source>
        <translation>Підтримка обладнання змінилася. Перегляньте локальні бекенди для цього комп’ютера.</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Не зараз</translation>
    </message>
    <message>
        <source>Manage local &amp;backends...</source>
        <translation>&amp;Керування локальними бекендами...</translation>
    </message>
</context>
<context>
    <name>BackendSetupDialog</name>
    <message>
        <source>Backend installed. Restart Tessary to use local models.</source>
        <translation>Бекенд встановлено. Перезапустіть Tessary, щоб використовувати локальні моделі.</translation>
    </message>
    <message>
        <source>Local model backends</source>
        <translation>Бекенди локальних моделей</translation>
    </message>
    <message>
        <source>Restart Tessary</source>
        <translation>Перезапустити Tessary</translation>
    </message>
    <message>
        <source>Restart later</source>
        <translation>Перезапустити пізніше</translation>
    </message>
    <message>
        <source>CPU only</source>
        <translation>Лише CPU</translation>
    </message>
    <message>
        <source>Backend changes are ready. Restart Tessary to apply them.</source>
        <translation>Зміни бекендів готові. Перезапустіть Tessary, щоб застосувати їх.</translation>
    </message>
    <message>
        <source>Checking system compatibility...</source>
        <translation>Перевірка сумісності системи...</translation>
    </message>
    <message>
        <source>Install a backend to run local text and image models on this computer. Model files are downloaded separately.</source>
        <translation>Встановіть бекенд, щоб запускати локальні текстові моделі та моделі зображень на цьому комп’ютері. Файли моделей завантажуються окремо.</translation>
    </message>
    <message>
        <source>Download and install</source>
        <translation>Завантажити й встановити</translation>
    </message>
    <message>
        <source>Install from ZIP...</source>
        <translation>Встановити з ZIP...</translation>
    </message>
    <message>
        <source>Runs on the CPU. Smallest download.</source>
        <translation>Працює на CPU. Найменше завантаження.</translation>
    </message>
    <message>
        <source>Uses the selected GPU backend and includes a separate CPU backend for fallback.</source>
        <translation>Використовує вибраний бекенд GPU і містить окремий резервний бекенд CPU.</translation>
    </message>
    <message>
        <source>Installed size %1</source>
        <translation>Розмір після встановлення: %1</translation>
    </message>
    <message>
        <source>Use an HTTPS download source, or install a matching ZIP pack.</source>
        <translation>Використайте джерело завантаження через HTTPS або встановіть відповідний ZIP-пакет.</translation>
    </message>
    <message>
        <source>Downloaded %1</source>
        <translation>Завантажено %1</translation>
    </message>
    <message>
        <source>Verifying and installing...</source>
        <translation>Перевірка й встановлення...</translation>
    </message>
    <message>
        <source>The local backend is queued and installs at the next start.</source>
        <translation>Локальний бекенд поставлено в чергу, його буде встановлено під час наступного запуску.</translation>
    </message>
    <message>
        <source>The pack server %1 could not be reached (%2). Check the network connection and try again, or use &quot;Install from ZIP...&quot; with a downloaded pack.</source>
        <translation>Не вдалося зв’язатися із сервером пакетів %1 (%2). Перевірте мережеве з’єднання та спробуйте ще раз або скористайтеся «Встановити з ZIP...» із завантаженим пакетом.</translation>
    </message>
    <message>
        <source>This pack was downloaded before and is kept on this computer. It is checked and installed without downloading it again.</source>
        <translation>Цей пакет уже було завантажено, і він зберігається на цьому комп’ютері. Його буде перевірено та встановлено без повторного завантаження.</translation>
    </message>
    <message>
        <source>The pack server %1 answered with an error (HTTP %2). Try again later, or use &quot;Install from ZIP...&quot; with a downloaded pack.</source>
        <translation>Сервер пакетів %1 відповів помилкою (HTTP %2). Спробуйте пізніше або скористайтеся «Встановити з ZIP...» із завантаженим пакетом.</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Встановити</translation>
    </message>
</context>
<context>
    <name>CacheMaintenanceDialog</name>
    <message>
        <source>None</source>
        <translation>Немає</translation>
    </message>
    <message>
        <source>Clear cache</source>
        <translation>Очистити кеш</translation>
    </message>
    <message>
        <source>Remove cached categorization results, image place lookups, or log files. Downloaded models are managed separately in the LLM dialog.</source>
        <translation>Вилучіть збережені в кеші результати категоризації, результати пошуку місць для зображень або файли журналів. Завантаженими моделями керують окремо, у вікні вибору LLM.</translation>
    </message>
    <message>
        <source>Cache cleanup is unavailable while analysis is running.</source>
        <translation>Очищення кешу недоступне під час аналізу.</translation>
    </message>
    <message>
        <source>Categorization cache</source>
        <translation>Кеш категоризації</translation>
    </message>
    <message>
        <source>Image location cache</source>
        <translation>Кеш розташувань зображень</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Журнали</translation>
    </message>
    <message>
        <source>Saves earlier sorting suggestions so files and folders can be analyzed faster next time.</source>
        <translation>Зберігає попередні пропозиції сортування, щоб наступного разу файли й теки аналізувалися швидше.</translation>
    </message>
    <message>
        <source>Saves place names found for photo locations so the app can reuse them without another online lookup.</source>
        <translation>Зберігає назви місць, знайдені для розташувань фотографій, щоб застосунок міг використати їх знову без нового онлайн-запиту.</translation>
    </message>
    <message>
        <source>Stores application log files used for troubleshooting and error reporting.</source>
        <translation>Зберігає файли журналів застосунку для усунення несправностей і звітів про помилки.</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Шлях:</translation>
    </message>
    <message>
        <source>Estimated size:</source>
        <translation>Приблизний розмір:</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистити</translation>
    </message>
    <message>
        <source>This cache is already empty.</source>
        <translation>Цей кеш уже порожній.</translation>
    </message>
    <message>
        <source>Confirm cache clear</source>
        <translation>Підтвердження очищення кешу</translation>
    </message>
    <message>
        <source>Clear %1?</source>
        <translation>Очистити %1?</translation>
    </message>
    <message>
        <source>Path: %1
Estimated reclaimed space: %2

This cannot be undone.</source>
        <translation>Шлях: %1
Буде звільнено приблизно: %2

Цю дію не можна скасувати.</translation>
    </message>
    <message>
        <source>Cleared %1.</source>
        <translation>%1: очищено.</translation>
    </message>
    <message>
        <source>The selected cache could not be removed.</source>
        <translation>Не вдалося вилучити вибраний кеш.</translation>
    </message>
    <message>
        <source>Clear %1</source>
        <translation>Очистити: %1</translation>
    </message>
</context>
<context>
    <name>CategorizationDialog</name>
    <message>
        <source>This folder will be created if approved.</source>
        <translation>Цю теку буде створено після схвалення.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Попередній перегляд</translation>
    </message>
    <message>
        <source>Apply changes</source>
        <translation>Застосувати зміни</translation>
    </message>
    <message>
        <source>Review and Confirm</source>
        <translation>Перегляд і підтвердження</translation>
    </message>
    <message>
        <source>Undo this change</source>
        <translation>Скасувати цю зміну</translation>
    </message>
    <message>
        <source>Select the highlighted items so their changes can be applied (Ctrl+Space).</source>
        <translation>Виберіть виділені елементи, щоб застосувати їхні зміни (Ctrl+Space).</translation>
    </message>
    <message>
        <source>Select valid rename suggestions automatically. Items that also need sorting are selected only when automatic sorting selection is on. Review your selections before choosing %1.</source>
        <translation>Автоматично вибирати допустимі пропозиції перейменування. Елементи, які також потрібно відсортувати, вибираються, лише якщо ввімкнено автоматичний вибір сортування. Перевірте вибір, перш ніж натиснути «%1».</translation>
    </message>
    <message>
        <source>Select valid sorting suggestions automatically. Items that also need renaming are selected only when automatic rename selection is on. Review your selections before choosing %1.</source>
        <translation>Автоматично вибирати допустимі пропозиції сортування. Елементи, які також потрібно перейменувати, вибираються, лише якщо ввімкнено автоматичний вибір перейменування. Перевірте вибір, перш ніж натиснути «%1».</translation>
    </message>
    <message>
        <source>Change the category and subcategory for all highlighted items.</source>
        <translation>Змінити категорію й підкатегорію для всіх виділених елементів.</translation>
    </message>
    <message>
        <source>Process</source>
        <translation>Обробити</translation>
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
        <translation>Запропонована назва файлу</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Категорія</translation>
    </message>
    <message>
        <source>Subcategory</source>
        <translation>Підкатегорія</translation>
    </message>
    <message>
        <source>Target folder</source>
        <translation>Цільова тека</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Стан</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Призначення</translation>
    </message>
    <message>
        <source>Moved</source>
        <translation>Переміщено</translation>
    </message>
    <message>
        <source>Renamed</source>
        <translation>Перейменовано</translation>
    </message>
    <message>
        <source>Renamed &amp; Moved</source>
        <translation>Перейменовано &amp; переміщено</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Пропущено</translation>
    </message>
    <message>
        <source>Not selected</source>
        <translation>Не вибрано</translation>
    </message>
    <message>
        <source>No items selected</source>
        <translation>Елементи не вибрано</translation>
    </message>
    <message>
        <source>Highlight one or more rows to select them for processing.</source>
        <translation>Виділіть один або кілька рядків, щоб вибрати їх для обробки.</translation>
    </message>
    <message>
        <source>Bulk edit unavailable</source>
        <translation>Масове редагування недоступне</translation>
    </message>
    <message>
        <source>Bulk editing categories is unavailable while picture rename-only mode is active.</source>
        <translation>Масове редагування категорій недоступне, поки ввімкнено режим лише перейменування зображень.</translation>
    </message>
    <message>
        <source>Highlight one or more rows to edit their categories.</source>
        <translation>Виділіть один або кілька рядків, щоб змінити їхні категорії.</translation>
    </message>
    <message>
        <source>Undo stopped: %1</source>
        <translation>Скасування зупинено: %1</translation>
    </message>
    <message>
        <source>Undo stopped at &quot;%1&quot;: %2</source>
        <translation>Скасування зупинено на «%1»: %2</translation>
    </message>
    <message>
        <source>The files not moved back yet stay listed; choose %1 to try again.</source>
        <translation>Файли, які ще не повернуто, залишаються в списку; виберіть «%1», щоб спробувати ще раз.</translation>
    </message>
    <message>
        <source>Applying stopped: %1</source>
        <translation>Застосування зупинено: %1</translation>
    </message>
    <message>
        <source>Applying stopped at &quot;%1&quot;: %2</source>
        <translation>Застосування зупинено на «%1»: %2</translation>
    </message>
    <message>
        <source>The files moved so far can be undone; choose %1 again to go on with the rows that were not reached.</source>
        <translation>Переміщення вже переміщених файлів можна скасувати; виберіть «%1» ще раз, щоб продовжити з необробленими рядками.</translation>
    </message>
    <message>
        <source>The review could not be recorded: %1</source>
        <translation>Не вдалося зберегти результати перегляду: %1</translation>
    </message>
    <message>
        <source>The review could not be recorded at &quot;%1&quot;: %2</source>
        <translation>Не вдалося зберегти результати перегляду на «%1»: %2</translation>
    </message>
    <message>
        <source>Unchanged</source>
        <translation>Без змін</translation>
    </message>
    <message>
        <source>%1 of %2 entries could not be analyzed and are not selected; their Status says why.</source>
        <translation>%1 з %2 елементів не вдалося проаналізувати, і їх не вибрано; причину вказано в їхньому стані.</translation>
    </message>
    <message>
        <source>Moved or renamed: %1  |  Skipped: %2  |  Failed: %3</source>
        <translation>Переміщено або перейменовано: %1  |  Пропущено: %2  |  Не вдалося: %3</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Помилка</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Помилка: %1</translation>
    </message>
    <message>
        <source>Copied; the original was kept</source>
        <translation>Скопійовано; оригінал збережено</translation>
    </message>
    <message>
        <source>Nothing to edit</source>
        <translation>Нічого змінювати</translation>
    </message>
    <message>
        <source>The highlighted rows are renamed without moving, so they have no category to edit.</source>
        <translation>Виділені рядки перейменовуються без переміщення, тому в них немає категорії для зміни.</translation>
    </message>
    <message>
        <source>Loading the review: %1 of %2 rows</source>
        <translation>Завантаження перегляду: %1 з %2 рядків</translation>
    </message>
    <message>
        <source>Recording the review: %1 of %2 rows</source>
        <translation>Збереження перегляду: %1 з %2 рядків</translation>
    </message>
    <message>
        <source>Applying changes: %1 of %2 rows</source>
        <translation>Застосування змін: %1 з %2 рядків</translation>
    </message>
    <message>
        <source>Undoing: %1 of %2 files</source>
        <translation>Скасування: %1 з %2 файлів</translation>
    </message>
    <message>
        <source>Editing rows: %1 of %2</source>
        <translation>Редагування рядків: %1 з %2</translation>
    </message>
    <message>
        <source>Sorting rows: %1 of %2</source>
        <translation>Сортування рядків: %1 з %2</translation>
    </message>
    <message>
        <source>The cached results of this batch were not kept: %1</source>
        <translation>Результати цього запуску в кеші не збережено: %1</translation>
    </message>
    <message>
        <source>Renames these files in their own folders. While it is checked, no row gets a subcategory folder.</source>
        <translation>Перейменовує ці файли в їхніх власних теках. Поки прапорець встановлено, жоден рядок не отримує теки підкатегорії.</translation>
    </message>
    <message>
        <source>Renamed in its own folder: &quot;%1&quot; is checked.</source>
        <translation>Перейменовується у власній теці: встановлено прапорець «%1».</translation>
    </message>
    <message>
        <source>Off while &quot;%1&quot; is checked: no row gets a subcategory folder.</source>
        <translation>Вимкнено, поки встановлено прапорець «%1»: жоден рядок не отримує теки підкатегорії.</translation>
    </message>
    <message>
        <source>Tip: Click %1 cells or press F2 to rename them.</source>
        <translation>Порада: клацніть клітинки з %1 або натисніть F2, щоб перейменувати їх.</translation>
    </message>
    <message>
        <source>Dry ru&amp;n preview</source>
        <translation>Поп&amp;ередній перегляд пробного запуску</translation>
    </message>
    <message>
        <source>Apply cha&amp;nges</source>
        <translation>&amp;Застосувати зміни</translation>
    </message>
    <message>
        <source>Select &amp;all</source>
        <translation>&amp;Вибрати все</translation>
    </message>
    <message>
        <source>Automatically select &amp;rename suggestions</source>
        <translation>Авт&amp;оматично вибирати пропозиції перейменування</translation>
    </message>
    <message>
        <source>Automatically select &amp;sorting suggestions</source>
        <translation>&amp;Автоматично вибирати пропозиції сортування</translation>
    </message>
    <message>
        <source>Select &amp;highlighted</source>
        <translation>В&amp;ибрати виділені</translation>
    </message>
    <message>
        <source>&amp;Edit selected...</source>
        <translation>З&amp;мінити вибрані...</translation>
    </message>
    <message>
        <source>Create su&amp;bcategory folders</source>
        <translation>Створювати &amp;теки підкатегорій</translation>
    </message>
    <message>
        <source>&amp;Dry run (preview only, do not move files)</source>
        <translation>Пробний запуск (&amp;лише перегляд, файли не переміщуються)</translation>
    </message>
    <message>
        <source>Rename &amp;pictures without moving</source>
        <translation>Перейменувати зображення &amp;без переміщення</translation>
    </message>
    <message>
        <source>Rename documen&amp;ts without moving</source>
        <translation>Перейменувати &amp;документи без переміщення</translation>
    </message>
    <message>
        <source>Pre&amp;view</source>
        <translation>&amp;Попередній перегляд</translation>
    </message>
    <message>
        <source>Continue &amp;Later</source>
        <translation>П&amp;родовжити пізніше</translation>
    </message>
    <message>
        <source>&amp;Undo this change</source>
        <translation>&amp;Скасувати цю зміну</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>&amp;Закрити</translation>
    </message>
    <message>
        <source>Cannot move here: %1 is a file, not a folder.</source>
        <translation>Сюди перемістити не можна: %1 — це файл, а не тека.</translation>
    </message>
    <message>
        <source>The review history could not record this batch: %1. Its undo plan was saved as usual.</source>
        <translation>Журнал перевірки не зміг записати цей пакет: %1. Його план скасування збережено як зазвичай.</translation>
    </message>
    <message numerus="yes">
        <source>Edited %n row(s);</source>
        <translation>
            <numerusform>Змінено %n рядок;</numerusform>
            <numerusform>Змінено %n рядки;</numerusform>
            <numerusform>Змінено %n рядків;</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n highlighted row(s) left unchanged: they are renamed without moving.</source>
        <translation>
            <numerusform>%n виділений рядок залишено без змін: його перейменовують без переміщення.</numerusform>
            <numerusform>%n виділені рядки залишено без змін: їх перейменовують без переміщення.</numerusform>
            <numerusform>%n виділених рядків залишено без змін: їх перейменовують без переміщення.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Undone: %n change(s) taken back.</source>
        <translation>
            <numerusform>Скасовано: повернуто %n зміну.</numerusform>
            <numerusform>Скасовано: повернуто %n зміни.</numerusform>
            <numerusform>Скасовано: повернуто %n змін.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n could not be taken back; their Status says why.</source>
        <translation>
            <numerusform>Не вдалося повернути %n зміну; причину вказано в її статусі.</numerusform>
            <numerusform>Не вдалося повернути %n зміни; причину вказано в їхньому статусі.</numerusform>
            <numerusform>Не вдалося повернути %n змін; причину вказано в їхньому статусі.</numerusform>
        </translation>
    </message>
    <message>
        <source>Dry run: %1 of %2 rows checked</source>
        <translation>Пробний запуск: перевірено %1 з %2 рядків</translation>
    </message>
    <message>
        <source>Quitting: the current file is finished and the moves made so far are recorded first.</source>
        <translation>Вихід: поточний файл буде оброблено до кінця, а виконані переміщення спочатку буде записано.</translation>
    </message>
</context>
<context>
    <name>CategorizationProgressDialog</name>
    <message>
        <source>Activity log</source>
        <translation>Журнал дій</translation>
    </message>
    <message>
        <source>Analyzing Files</source>
        <translation>Аналіз файлів</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Тека</translation>
    </message>
    <message>
        <source>Document analysis</source>
        <translation>Аналіз документів</translation>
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
        <translation>Пошук місць призначення</translation>
    </message>
    <message>
        <source>Image analysis</source>
        <translation>Аналіз зображень</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Зображення</translation>
    </message>
    <message>
        <source>In progress</source>
        <translation>Виконується</translation>
    </message>
    <message>
        <source>Pending</source>
        <translation>Очікує</translation>
    </message>
    <message>
        <source>Processed %1/%2  |  In progress: %3  |  Pending: %4</source>
        <translation>Оброблено %1/%2  |  Виконується: %3  |  Очікує: %4</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Пропущено</translation>
    </message>
    <message>
        <source>Stage %1: %2</source>
        <translation>Етап %1: %2</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>[STOP] Analysis will stop after the current item is processed.</source>
        <translation>[STOP] Аналіз зупиниться після обробки поточного елемента.</translation>
    </message>
    <message>
        <source>  |  Failed: %1</source>
        <translation>  |  Не вдалося: %1</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Помилка</translation>
    </message>
    <message>
        <source>Choosing categories</source>
        <translation>Вибір категорій</translation>
    </message>
    <message>
        <source>&amp;Stop Analysis</source>
        <translation>&amp;Зупинити аналіз</translation>
    </message>
</context>
<context>
    <name>CategorizationService</name>
    <message>
        <source>The model could not process this file: %1</source>
        <translation>Модель не змогла обробити цей файл: %1</translation>
    </message>
    <message>
        <source>[REMOTE] Waiting for the server: it is loading its model. Retrying %1 in %2s...</source>
        <translation>[REMOTE] Очікування сервера: він завантажує свою модель. Повтор для %1 через %2 с...</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>так</translation>
    </message>
    <message>
        <source>no</source>
        <translation>ні</translation>
    </message>
    <message>
        <source>Target folder</source>
        <translation>Цільова тека</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>Нова тека</translation>
    </message>
    <message>
        <source>Current Path</source>
        <translation>Поточний шлях</translation>
    </message>
    <message>
        <source>Why</source>
        <translation>Чому</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Категорія</translation>
    </message>
    <message>
        <source>Subcat</source>
        <translation>Підкат.</translation>
    </message>
    <message>
        <source>Categorization Path</source>
        <translation>Шлях категоризації</translation>
    </message>
</context>
<context>
    <name>CustomApiDialog</name>
    <message>
        <source>API key (optional)</source>
        <translation>Ключ API (необов’язково)</translation>
    </message>
    <message>
        <source>Base URL or endpoint</source>
        <translation>Базова URL-адреса або кінцева точка</translation>
    </message>
    <message>
        <source>Custom OpenAI-compatible API</source>
        <translation>Власний API, сумісний з OpenAI</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Опис</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Відображувана назва</translation>
    </message>
    <message>
        <source>Enter a base URL (for example %1) or a full /chat/completions endpoint.</source>
        <translation>Введіть базову URL-адресу (наприклад, %1) або повну кінцеву точку /chat/completions.</translation>
    </message>
    <message>
        <source>Makes this connection available in the visual model selector. Image contents are sent to the selected server.</source>
        <translation>Робить це підключення доступним під час вибору візуальної моделі. Вміст зображень надсилається на вибраний сервер.</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Модель</translation>
    </message>
    <message>
        <source>Send images to server?</source>
        <translation>Надсилати зображення на сервер?</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Показати</translation>
    </message>
    <message>
        <source>This server is reached over plain http: the API key is sent unencrypted. Use https for a server on another computer.</source>
        <translation>З’єднання з цим сервером іде через звичайний http: ключ API передається без шифрування. Для сервера на іншому комп’ютері використовуйте https.</translation>
    </message>
    <message>
        <source>Vision-capable model</source>
        <translation>Модель із підтримкою зображень</translation>
    </message>
    <message>
        <source>When this connection is selected for image analysis, the scanned images will be sent to the configured API server for processing.

Click OK to enable this setting or Cancel to leave it disabled.</source>
        <translation>Якщо це підключення вибрано для аналізу зображень, проскановані зображення надсилатимуться на налаштований сервер API для обробки.

Натисніть OK, щоб увімкнути цей параметр, або «Скасувати», щоб залишити його вимкненим.</translation>
    </message>
    <message>
        <source>e.g. %1</source>
        <translation>наприклад, %1</translation>
    </message>
    <message>
        <source>e.g. llama-3.1, gpt-4o-mini</source>
        <translation>наприклад, llama-3.1, gpt-4o-mini</translation>
    </message>
</context>
<context>
    <name>CustomLLMDialog</name>
    <message>
        <source>Browse…</source>
        <translation>Огляд…</translation>
    </message>
    <message>
        <source>Custom local LLM</source>
        <translation>Власна локальна LLM</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Опис</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Відображувана назва</translation>
    </message>
    <message>
        <source>GGUF models (*.gguf);;All files (*.*)</source>
        <translation>Моделі GGUF (*.gguf);;Усі файли (*.*)</translation>
    </message>
    <message>
        <source>MMProj file (.gguf, optional)</source>
        <translation>Файл MMProj (.gguf, необов’язково)</translation>
    </message>
    <message>
        <source>Model file (.gguf)</source>
        <translation>Файл моделі (.gguf)</translation>
    </message>
    <message>
        <source>Optional, enables this model for image analysis</source>
        <translation>Необов’язково; дає змогу використовувати цю модель для аналізу зображень</translation>
    </message>
    <message>
        <source>Select .gguf MMProj file</source>
        <translation>Виберіть файл MMProj .gguf</translation>
    </message>
    <message>
        <source>Select .gguf model</source>
        <translation>Виберіть модель .gguf</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a GGUF model file: it is missing or does not begin with the GGUF header.</source>
        <translation>«%1» не є файлом моделі GGUF: його немає або він не починається із заголовка GGUF.</translation>
    </message>
</context>
<context>
    <name>DialogUtils</name>
    <message>
        <source>Resize the window</source>
        <translation>Змінити розмір вікна</translation>
    </message>
</context>
<context>
    <name>DryRunPreviewDialog</name>
    <message>
        <source>Dry run preview</source>
        <translation>Попередній перегляд пробного запуску</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Звідки</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Куди</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Moves to</source>
        <translation>Переміщується до</translation>
    </message>
</context>
<context>
    <name>FolderContentsModel</name>
    <message>
        <source>Folder</source>
        <translation>Тека</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Назва</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Розмір</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Дата зміни</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Диск</translation>
    </message>
    <message numerus="yes">
        <source>%Ln bytes</source>
        <translation>
            <numerusform>%Ln байт</numerusform>
            <numerusform>%Ln байти</numerusform>
            <numerusform>%Ln байтів</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FolderStructureInitializerDialog</name>
    <message>
        <source> (coming later)</source>
        <translation> (з’явиться пізніше)</translation>
    </message>
    <message>
        <source> (plugin)</source>
        <translation> (плагін)</translation>
    </message>
    <message>
        <source>Archive index</source>
        <translation>Індекс архіву</translation>
    </message>
    <message>
        <source>Area:</source>
        <translation>Область:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Огляд...</translation>
    </message>
    <message>
        <source>Check an existing Johnny.Decimal archive for duplicate IDs, malformed numbers, folders outside ranges, and missing area/category structure.</source>
        <translation>Перевірити наявний архів Johnny.Decimal на повторювані ID, хибні номери, теки поза діапазонами та відсутню структуру областей і категорій.</translation>
    </message>
    <message>
        <source>Choose a destination folder.</source>
        <translation>Виберіть теку призначення.</translation>
    </message>
    <message>
        <source>Choose an available folder structure.</source>
        <translation>Виберіть доступну структуру тек.</translation>
    </message>
    <message>
        <source>Choose destination folder</source>
        <translation>Вибір теки призначення</translation>
    </message>
    <message>
        <source>Choose the language for starter folder names. Translation uses the selected LLM and does not change your category language.</source>
        <translation>Виберіть мову назв початкових тек. Переклад виконує вибрана LLM; мова категорій при цьому не змінюється.</translation>
    </message>
    <message>
        <source>Create Johnny.Decimal folder</source>
        <translation>Створити теку Johnny.Decimal</translation>
    </message>
    <message>
        <source>Create folder structure</source>
        <translation>Створити структуру тек</translation>
    </message>
    <message>
        <source>Create folder</source>
        <translation>Створити теку</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Створити</translation>
    </message>
    <message>
        <source>Created %1.</source>
        <translation>Створено: %1.</translation>
    </message>
    <message>
        <source>Destination:</source>
        <translation>Призначення:</translation>
    </message>
    <message>
        <source>Enter a folder name.</source>
        <translation>Введіть назву теки.</translation>
    </message>
    <message>
        <source>Enter an area name.</source>
        <translation>Введіть назву області.</translation>
    </message>
    <message>
        <source>Finishing the current translation request…</source>
        <translation>Завершення поточного запиту на переклад…</translation>
    </message>
    <message>
        <source>Folder language:</source>
        <translation>Мова тек:</translation>
    </message>
    <message>
        <source>Folder structure created</source>
        <translation>Структуру тек створено</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Тека:</translation>
    </message>
    <message>
        <source>Folders to create:</source>
        <translation>Буде створено теки:</translation>
    </message>
    <message>
        <source>Johnny.Decimal folder created</source>
        <translation>Теку Johnny.Decimal створено</translation>
    </message>
    <message>
        <source>Next folder</source>
        <translation>Наступна тека</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>Попередній перегляд:</translation>
    </message>
    <message>
        <source>Proposals</source>
        <translation>Пропозиції</translation>
    </message>
    <message>
        <source>Ready to create.</source>
        <translation>Готово до створення.</translation>
    </message>
    <message>
        <source>Refresh index</source>
        <translation>Оновити індекс</translation>
    </message>
    <message>
        <source>Refresh report</source>
        <translation>Оновити звіт</translation>
    </message>
    <message>
        <source>Retry translation</source>
        <translation>Повторити переклад</translation>
    </message>
    <message>
        <source>Starter structure</source>
        <translation>Початкова структура</translation>
    </message>
    <message>
        <source>Translating folder names…</source>
        <translation>Переклад назв тек…</translation>
    </message>
    <message>
        <source>Validation report</source>
        <translation>Звіт про перевірку</translation>
    </message>
    <message>
        <source>View a readable map of Johnny.Decimal areas, categories, and item folders in the selected archive.</source>
        <translation>Показати наочну карту областей, категорій і тек елементів Johnny.Decimal у вибраному архіві.</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Робота</translation>
    </message>
    <message numerus="yes">
        <source>Created %n folder(s).</source>
        <translation>
            <numerusform>Створено %n теку.</numerusform>
            <numerusform>Створено %n теки.</numerusform>
            <numerusform>Створено %n тек.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s) already existed.</source>
        <translation>
            <numerusform>%n тека вже існувала.</numerusform>
            <numerusform>%n теки вже існували.</numerusform>
            <numerusform>%n тек уже існувало.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FolderStructurePluginDialog</name>
    <message>
        <source>Verified package</source>
        <translation>Перевірений пакет</translation>
    </message>
    <message>
        <source>Verified publisher</source>
        <translation>Перевірений видавець</translation>
    </message>
    <message>
        <source>Tessary catalog</source>
        <translation>Каталог Tessary</translation>
    </message>
    <message>
        <source>Manage Folder Structure Plugins</source>
        <translation>Керування плагінами структури тек</translation>
    </message>
    <message>
        <source>Install signed folder-structure packs for templates and smarter sorting guidance. Tessary verifies each pack before enabling it.</source>
        <translation>Встановлюйте підписані пакети структури тек із шаблонами та точнішими підказками сортування. Tessary перевіряє кожен пакет перед увімкненням.</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Увімкнено</translation>
    </message>
    <message>
        <source>Plugin</source>
        <translation>Плагін</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версія</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Видавець</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Перевірити оновлення</translation>
    </message>
    <message>
        <source>Install from File...</source>
        <translation>Встановити з файлу...</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Встановити</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Доступний</translation>
    </message>
    <message>
        <source>Signature verified with trusted key %1.</source>
        <translation>Підпис перевірено довіреним ключем %1.</translation>
    </message>
    <message>
        <source>Listed in the Tessary plugin catalog.</source>
        <translation>Є в каталозі плагінів Tessary.</translation>
    </message>
    <message>
        <source>No verified folder-structure plugins are installed or listed. Check for updates or install a signed plugin package from file.</source>
        <translation>Перевірені плагіни структури тек не встановлено й не знайдено в каталозі. Перевірте оновлення або встановіть підписаний пакет плагіна з файлу.</translation>
    </message>
    <message>
        <source>Unknown folder-structure plugin.</source>
        <translation>Невідомий плагін структури тек.</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Вимкнено</translation>
    </message>
    <message>
        <source>Available to install</source>
        <translation>Доступний для встановлення</translation>
    </message>
    <message>
        <source>Verified publisher: %1</source>
        <translation>Перевірений видавець: %1</translation>
    </message>
    <message>
        <source>Publisher: %1</source>
        <translation>Видавець: %1</translation>
    </message>
    <message>
        <source>This plugin is listed by the server catalog, but the downloadable package is not available from the catalog yet.</source>
        <translation>Цей плагін є в каталозі сервера, але пакет для завантаження ще недоступний у каталозі.</translation>
    </message>
    <message>
        <source>%1 %2
%3
Status: %4%5

%6</source>
        <translation>%1 %2
%3
Стан: %4%5

%6</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Оновити</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>Не вдалося перевірити оновлення</translation>
    </message>
    <message>
        <source>Failed to check for folder-structure plugin updates.</source>
        <translation>Не вдалося перевірити оновлення плагінів структури тек.</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Не вдалося оновити</translation>
    </message>
    <message>
        <source>Failed to update folder-structure plugin state.</source>
        <translation>Не вдалося оновити стан плагіна структури тек.</translation>
    </message>
    <message>
        <source>Install Folder Structure Plugin</source>
        <translation>Встановлення плагіна структури тек</translation>
    </message>
    <message>
        <source>Tessary plugins (*.tsryplugin *.zip);;All files (*)</source>
        <translation>Плагіни Tessary (*.tsryplugin *.zip);;Усі файли (*)</translation>
    </message>
    <message>
        <source>Install failed</source>
        <translation>Не вдалося встановити</translation>
    </message>
    <message>
        <source>Failed to install folder-structure plugin.</source>
        <translation>Не вдалося встановити плагін структури тек.</translation>
    </message>
    <message>
        <source>Uninstall failed</source>
        <translation>Не вдалося видалити</translation>
    </message>
    <message>
        <source>Failed to uninstall folder-structure plugin.</source>
        <translation>Не вдалося видалити плагін структури тек.</translation>
    </message>
    <message>
        <source>%1 (update %2 available)</source>
        <translation>%1 (доступне оновлення %2)</translation>
    </message>
    <message>
        <source>%1; update to %2 available</source>
        <translation>%1; доступне оновлення до %2</translation>
    </message>
    <message>
        <source>Catalog at %1</source>
        <translation>Каталог на %1</translation>
    </message>
    <message>
        <source>Listed in the plugin catalog at %1.</source>
        <translation>Зазначено в каталозі плагінів на %1.</translation>
    </message>
</context>
<context>
    <name>FolderStructurePluginInstallFlow</name>
    <message>
        <source>Failed to install folder-structure plugin.</source>
        <translation>Не вдалося встановити плагін структури тек.</translation>
    </message>
    <message>
        <source>Install failed</source>
        <translation>Не вдалося встановити</translation>
    </message>
</context>
<context>
    <name>FolderStructureTemplates</name>
    <message>
        <source>Media type folders</source>
        <translation>Теки за типом медіа</translation>
    </message>
    <message>
        <source>General-purpose folders for Downloads, grouped by file type and common use.</source>
        <translation>Універсальні теки для «Завантажень», згруповані за типом файлів і звичайним призначенням.</translation>
    </message>
    <message>
        <source>Johnny.Decimal starter</source>
        <translation>Основа Johnny.Decimal</translation>
    </message>
    <message>
        <source>Numbered areas and categories for a Johnny.Decimal-like archive.</source>
        <translation>Пронумеровані області й категорії для архіву в стилі Johnny.Decimal.</translation>
    </message>
    <message>
        <source>PARA</source>
        <translation>PARA</translation>
    </message>
    <message>
        <source>Projects, Areas, Resources, and Archives for personal knowledge work.</source>
        <translation>Проєкти, області, ресурси й архіви для особистої роботи зі знаннями.</translation>
    </message>
    <message>
        <source>GTD workflow</source>
        <translation>Робочий процес GTD</translation>
    </message>
    <message>
        <source>Getting Things Done style folders for inboxes, actions, projects, and reference.</source>
        <translation>Теки в стилі Getting Things Done для вхідних, дій, проєктів і довідкових матеріалів.</translation>
    </message>
    <message>
        <source>Chronological folders</source>
        <translation>Хронологічні теки</translation>
    </message>
    <message>
        <source>Date-based folders. Planned for a later version.</source>
        <translation>Теки за датами. Заплановано в пізнішій версії.</translation>
    </message>
    <message>
        <source>Client, project, deliverable</source>
        <translation>Клієнт, проєкт, результат</translation>
    </message>
    <message>
        <source>Client and project workspaces. Planned for a later version.</source>
        <translation>Робочі простори клієнтів і проєктів. Заплановано в пізнішій версії.</translation>
    </message>
    <message>
        <source>Department folders</source>
        <translation>Теки відділів</translation>
    </message>
    <message>
        <source>Business-oriented folders grouped by department or function.</source>
        <translation>Ділові теки, згруповані за відділами або функціями.</translation>
    </message>
    <message>
        <source>Status lifecycle</source>
        <translation>Життєвий цикл статусу</translation>
    </message>
    <message>
        <source>Workflow folders grouped by review, progress, approval, and archive status.</source>
        <translation>Теки робочого процесу, згруповані за статусом перегляду, виконання, затвердження та архівування.</translation>
    </message>
    <message>
        <source>Knowledge base</source>
        <translation>База знань</translation>
    </message>
    <message>
        <source>Zettelkasten-adjacent folders for notes, references, topics, and maps of content.</source>
        <translation>Теки в дусі Zettelkasten для нотаток, джерел, тем і карт вмісту.</translation>
    </message>
    <message>
        <source>Numbered prefix folders</source>
        <translation>Теки з числовими префіксами</translation>
    </message>
    <message>
        <source>Simple numeric prefixes for predictable ordering in any file manager.</source>
        <translation>Прості числові префікси для передбачуваного порядку в будь-якому файловому менеджері.</translation>
    </message>
</context>
<context>
    <name>FolderStructureUiText</name>
    <message>
        <source>Create numbered folders, browse the archive index, and check your folder structure. Compatible with Johnny.Decimal.</source>
        <translation>Створюйте пронумеровані теки, переглядайте індекс архіву й перевіряйте структуру тек. Сумісно з Johnny.Decimal.</translation>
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
        <translation>Не вдалося перевірити структуру тек призначення:
%1

%2</translation>
    </message>
    <message>
        <source>The destination contains folders deeper than %1 levels:
%2

Select a more specific destination folder or reorganize this branch.</source>
        <translation>Призначення містить теки, вкладеність яких перевищує допустиму кількість рівнів (%1):
%2

Виберіть конкретнішу теку призначення або реорганізуйте цю гілку.</translation>
    </message>
</context>
<context>
    <name>FolderViewModel</name>
    <message>
        <source>plain text document</source>
        <translation>звичайний текстовий документ</translation>
    </message>
    <message>
        <source>PDF document</source>
        <translation>документ PDF</translation>
    </message>
    <message>
        <source>PNG image</source>
        <translation>зображення PNG</translation>
    </message>
    <message>
        <source>JPEG image</source>
        <translation>зображення JPEG</translation>
    </message>
    <message>
        <source>GIF image</source>
        <translation>зображення GIF</translation>
    </message>
    <message>
        <source>WebP image</source>
        <translation>зображення WebP</translation>
    </message>
    <message>
        <source>SVG image</source>
        <translation>зображення SVG</translation>
    </message>
    <message>
        <source>TIFF image</source>
        <translation>зображення TIFF</translation>
    </message>
    <message>
        <source>HEIF image</source>
        <translation>зображення HEIF</translation>
    </message>
    <message>
        <source>Zip archive</source>
        <translation>архів zip</translation>
    </message>
    <message>
        <source>Tar archive</source>
        <translation>архів tar</translation>
    </message>
    <message>
        <source>Gzip archive</source>
        <translation>архів gzip</translation>
    </message>
    <message>
        <source>7-zip archive</source>
        <translation>архів 7-zip</translation>
    </message>
    <message>
        <source>Word 2007 document</source>
        <translation>документ Word 2007</translation>
    </message>
    <message>
        <source>Excel 2007 spreadsheet</source>
        <translation>ел. таблиця Excel 2007</translation>
    </message>
    <message>
        <source>PowerPoint 2007 presentation</source>
        <translation>презентація PowerPoint 2007</translation>
    </message>
    <message>
        <source>Word document</source>
        <translation>документ Word</translation>
    </message>
    <message>
        <source>Excel spreadsheet</source>
        <translation>ел. таблиця Excel</translation>
    </message>
    <message>
        <source>ODT document</source>
        <translation>документ ODT</translation>
    </message>
    <message>
        <source>ODS spreadsheet</source>
        <translation>ел. таблиця ODS</translation>
    </message>
    <message>
        <source>HTML document</source>
        <translation>документ HTML</translation>
    </message>
    <message>
        <source>CSV document</source>
        <translation>документ CSV</translation>
    </message>
    <message>
        <source>JSON document</source>
        <translation>документ JSON</translation>
    </message>
    <message>
        <source>Markdown document</source>
        <translation>документ Markdown</translation>
    </message>
    <message>
        <source>XML document</source>
        <translation>документ XML</translation>
    </message>
    <message>
        <source>Python 3 script</source>
        <translation>скрипт мовою Python 3</translation>
    </message>
    <message>
        <source>shell script</source>
        <translation>скрипт оболонки</translation>
    </message>
    <message>
        <source>MP3 audio</source>
        <translation>звук MP3</translation>
    </message>
    <message>
        <source>FLAC audio</source>
        <translation>звук FLAC</translation>
    </message>
    <message>
        <source>WAV audio</source>
        <translation>звук WAV</translation>
    </message>
    <message>
        <source>MPEG-4 video</source>
        <translation>відеокліп MPEG-4</translation>
    </message>
    <message>
        <source>Matroska video</source>
        <translation>відеокліп Matroska</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>невідомо</translation>
    </message>
    <message>
        <source>empty document</source>
        <translation>порожній документ</translation>
    </message>
</context>
<context>
    <name>JohnnyDecimalIndexWidget</name>
    <message>
        <source>Export Markdown index</source>
        <translation>Експорт індексу в Markdown</translation>
    </message>
    <message>
        <source>Markdown files (*.md)</source>
        <translation>Файли Markdown (*.md)</translation>
    </message>
    <message>
        <source>Search ID or name</source>
        <translation>Пошук за ID або назвою</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Відкрити теку</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Тека</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Стан</translation>
    </message>
    <message>
        <source>Unrecognized folder</source>
        <translation>Нерозпізнана тека</translation>
    </message>
    <message>
        <source>Areas: %1 | Categories: %2 | Items: %3</source>
        <translation>Області: %1 | Категорії: %2 | Елементи: %3</translation>
    </message>
    <message>
        <source>Scan limit reached; the index may be incomplete.</source>
        <translation>Досягнуто межі сканування; індекс може бути неповним.</translation>
    </message>
    <message>
        <source>No matching folders.</source>
        <translation>Немає відповідних тек.</translation>
    </message>
    <message>
        <source>Choose an existing archive folder.</source>
        <translation>Виберіть наявну теку архіву.</translation>
    </message>
    <message>
        <source>Folder is unavailable or outside the archive. Refresh the index.</source>
        <translation>Тека недоступна або розташована поза архівом. Оновіть індекс.</translation>
    </message>
    <message>
        <source>Could not open the selected folder.</source>
        <translation>Не вдалося відкрити вибрану теку.</translation>
    </message>
    <message>
        <source>Index exported.</source>
        <translation>Індекс експортовано.</translation>
    </message>
    <message>
        <source>Could not save the index: %1</source>
        <translation>Не вдалося зберегти індекс: %1</translation>
    </message>
    <message>
        <source>Missing item ID</source>
        <translation>Немає ID елемента</translation>
    </message>
    <message>
        <source>Malformed item ID</source>
        <translation>Хибний ID елемента</translation>
    </message>
    <message>
        <source>Item in wrong category</source>
        <translation>Елемент у неправильній категорії</translation>
    </message>
    <message>
        <source>Duplicate item ID</source>
        <translation>Повторюваний ID елемента</translation>
    </message>
</context>
<context>
    <name>JohnnyDecimalValidator</name>
    <message>
        <source>Item folders checked: %1</source>
        <translation>Перевірено тек елементів: %1</translation>
    </message>
    <message>
        <source>Use a folder name such as 21.03 Project name.</source>
        <translation>Використовуйте назву теки на зразок 21.03 Назва проєкту.</translation>
    </message>
    <message>
        <source>Missing item ID</source>
        <translation>Немає ID елемента</translation>
    </message>
    <message>
        <source>This direct child of a category has no item ID.</source>
        <translation>Ця безпосередня підтека категорії не має ID елемента.</translation>
    </message>
    <message>
        <source>Malformed item ID</source>
        <translation>Хибний ID елемента</translation>
    </message>
    <message>
        <source>Expected two digits, a dot, two digits, a space, and a title.</source>
        <translation>Очікуються дві цифри, крапка, дві цифри, пробіл і назва.</translation>
    </message>
    <message>
        <source>Item in wrong category</source>
        <translation>Елемент у неправильній категорії</translation>
    </message>
    <message>
        <source>The item ID prefix differs from its parent category.</source>
        <translation>Префікс ID елемента відрізняється від його батьківської категорії.</translation>
    </message>
    <message>
        <source>Move the item to its matching category or correct its ID.</source>
        <translation>Перемістіть елемент до відповідної категорії або виправте його ID.</translation>
    </message>
    <message>
        <source>Duplicate item ID</source>
        <translation>Повторюваний ID елемента</translation>
    </message>
    <message>
        <source>This item ID appears in more than one folder in this archive.</source>
        <translation>Цей ID елемента трапляється в цьому архіві більш ніж в одній теці.</translation>
    </message>
    <message>
        <source>Assign a unique ID to each item folder.</source>
        <translation>Призначте кожній теці елемента унікальний ID.</translation>
    </message>
</context>
<context>
    <name>LLMSelectionDialog</name>
    <message>
        <source>Recommended</source>
        <translation>Рекомендовано</translation>
    </message>
    <message>
        <source>Download required.</source>
        <translation>Потрібне завантаження.</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>Завантаження…</translation>
    </message>
    <message>
        <source>Download cancelled.</source>
        <translation>Завантаження скасовано.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Завантажити</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>See details</source>
        <translation>Докладніше</translation>
    </message>
    <message>
        <source>Hide details</source>
        <translation>Сховати подробиці</translation>
    </message>
    <message>
        <source>Unsupported LLM selection.</source>
        <translation>Непідтримуваний вибір LLM.</translation>
    </message>
    <message>
        <source>Missing download URL environment variable (%1).</source>
        <translation>Відсутня змінна середовища з адресою завантаження (%1).</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Модель</translation>
    </message>
    <message>
        <source>File type</source>
        <translation>Тип файлу</translation>
    </message>
    <message>
        <source>GGUF text model</source>
        <translation>Текстова модель GGUF</translation>
    </message>
    <message>
        <source>Runtime</source>
        <translation>Середовище виконання</translation>
    </message>
    <message>
        <source>Model ID</source>
        <translation>ID моделі</translation>
    </message>
    <message>
        <source>Remote URL: unknown</source>
        <translation>Віддалена адреса: невідома</translation>
    </message>
    <message>
        <source>Local path: unavailable</source>
        <translation>Локальний шлях: недоступний</translation>
    </message>
    <message>
        <source>File size: unknown</source>
        <translation>Розмір файлу: невідомий</translation>
    </message>
    <message>
        <source>Remote URL</source>
        <translation>Віддалена адреса</translation>
    </message>
    <message>
        <source>Local path</source>
        <translation>Локальний шлях</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Розмір файлу</translation>
    </message>
    <message>
        <source>Resume download</source>
        <translation>Продовжити завантаження</translation>
    </message>
    <message>
        <source>Partial download detected. You can resume.</source>
        <translation>Виявлено неповне завантаження. Його можна продовжити.</translation>
    </message>
    <message>
        <source>Downloaded file is invalid or incomplete. Delete it and download again.</source>
        <translation>Завантажений файл пошкоджений або неповний. Видаліть його й завантажте знову.</translation>
    </message>
    <message>
        <source>Model ready.</source>
        <translation>Модель готова.</translation>
    </message>
    <message>
        <source>Download complete.</source>
        <translation>Завантаження завершено.</translation>
    </message>
    <message>
        <source>Download error: %1</source>
        <translation>Помилка завантаження: %1</translation>
    </message>
    <message>
        <source>Delete downloaded model?</source>
        <translation>Видалити завантажену модель?</translation>
    </message>
    <message>
        <source>Delete the downloaded model %1?</source>
        <translation>Видалити завантажену модель %1?</translation>
    </message>
    <message>
        <source>Failed to delete downloaded model.</source>
        <translation>Не вдалося видалити завантажену модель.</translation>
    </message>
    <message>
        <source>Deleted downloaded model.</source>
        <translation>Завантажену модель видалено.</translation>
    </message>
    <message>
        <source>No downloaded model found to delete.</source>
        <translation>Не знайдено завантаженої моделі для видалення.</translation>
    </message>
    <message>
        <source>GGUF vision projector</source>
        <translation>Візуальний проєктор GGUF</translation>
    </message>
    <message>
        <source>Missing download URL environment variable.</source>
        <translation>Відсутня змінна середовища з адресою завантаження.</translation>
    </message>
    <message>
        <source>This file is also the chosen text model; it will no longer be available.</source>
        <translation>Цей файл також вибрано як текстову модель; вона більше не буде доступна.</translation>
    </message>
    <message>
        <source>API connections</source>
        <translation>Підключення API</translation>
    </message>
    <message>
        <source>Add…</source>
        <translation>Додати…</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Огляд…</translation>
    </message>
    <message>
        <source>ChatGPT (OpenAI API key)</source>
        <translation>ChatGPT (ключ API OpenAI)</translation>
    </message>
    <message>
        <source>ChatGPT will use your API key and model.</source>
        <translation>ChatGPT використовуватиме ваш ключ API і модель.</translation>
    </message>
    <message>
        <source>Choose LLM Mode</source>
        <translation>Вибір режиму LLM</translation>
    </message>
    <message>
        <source>Choose a downloaded visual model or a vision-capable API connection. Enable vision support when adding or editing a custom API connection.</source>
        <translation>Виберіть завантажену візуальну модель або підключення API з підтримкою зображень. Увімкніть підтримку зображень під час додавання чи зміни власного підключення API.</translation>
    </message>
    <message>
        <source>Choose or add a custom API endpoint.</source>
        <translation>Виберіть або додайте власну кінцеву точку API.</translation>
    </message>
    <message>
        <source>Choose or add a custom model.</source>
        <translation>Виберіть або додайте власну модель.</translation>
    </message>
    <message>
        <source>Choose where downloaded local LLM files are stored. Leave empty to use the platform default.</source>
        <translation>Виберіть, де зберігати завантажені файли локальних LLM. Залиште порожнім, щоб використовувати типове розташування платформи.</translation>
    </message>
    <message>
        <source>Connection: %1</source>
        <translation>Підключення: %1</translation>
    </message>
    <message>
        <source>Custom API selected.</source>
        <translation>Вибрано власний API.</translation>
    </message>
    <message>
        <source>Custom OpenAI-compatible API (advanced)</source>
        <translation>Власний API, сумісний з OpenAI (для досвідчених)</translation>
    </message>
    <message>
        <source>Custom local LLM (gguf)</source>
        <translation>Власна локальна LLM (gguf)</translation>
    </message>
    <message>
        <source>Custom model selected.</source>
        <translation>Вибрано власну модель.</translation>
    </message>
    <message>
        <source>Custom: %1</source>
        <translation>Власна: %1</translation>
    </message>
    <message>
        <source>Default: %1</source>
        <translation>Типово: %1</translation>
    </message>
    <message>
        <source>Delete custom API</source>
        <translation>Видалити власний API</translation>
    </message>
    <message>
        <source>Delete custom model</source>
        <translation>Видалити власну модель</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Завантаження</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Змінити…</translation>
    </message>
    <message>
        <source>Enter your Gemini API key and model to continue.</source>
        <translation>Введіть ключ API Gemini і модель, щоб продовжити.</translation>
    </message>
    <message>
        <source>Enter your OpenAI API key and model to continue.</source>
        <translation>Введіть ключ API OpenAI і модель, щоб продовжити.</translation>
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
        <translation>Gemini використовуватиме ваш ключ API і модель.</translation>
    </message>
    <message>
        <source>Get a Gemini API key</source>
        <translation>Отримати ключ API Gemini</translation>
    </message>
    <message>
        <source>Get an OpenAI API key</source>
        <translation>Отримати ключ API OpenAI</translation>
    </message>
    <message>
        <source>Image analysis models</source>
        <translation>Моделі аналізу зображень</translation>
    </message>
    <message>
        <source>Legacy model kept for existing downloads.</source>
        <translation>Застаріла модель, збережена для вже виконаних завантажень.</translation>
    </message>
    <message>
        <source>Local LLMs</source>
        <translation>Локальні LLM</translation>
    </message>
    <message>
        <source>Local backends are not installed.</source>
        <translation>Локальні бекенди не встановлено.</translation>
    </message>
    <message>
        <source>Model storage</source>
        <translation>Сховище моделей</translation>
    </message>
    <message>
        <source>OpenAI API key</source>
        <translation>Ключ API OpenAI</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Постачальник</translation>
    </message>
    <message>
        <source>Remove &apos;%1&apos; from your custom API list? This does not affect the server.</source>
        <translation>Вилучити &apos;%1&apos; зі списку власних API? На сервер це не вплине.</translation>
    </message>
    <message>
        <source>Remove &apos;%1&apos; from your custom LLMs? This does not delete the file on disk.</source>
        <translation>Вилучити &apos;%1&apos; з власних LLM? Файл на диску не буде видалено.</translation>
    </message>
    <message>
        <source>Select LLM Mode</source>
        <translation>Вибір режиму LLM</translation>
    </message>
    <message>
        <source>Select model storage folder</source>
        <translation>Виберіть теку для зберігання моделей</translation>
    </message>
    <message>
        <source>Set up local backends...</source>
        <translation>Налаштувати локальні бекенди...</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Показати</translation>
    </message>
    <message>
        <source>Use Google&apos;s Gemini models with your AI Studio API key (internet required).</source>
        <translation>Використовувати моделі Google Gemini з вашим ключем API AI Studio (потрібен інтернет).</translation>
    </message>
    <message>
        <source>Use OpenAI-compatible endpoints such as LM Studio or Ollama (local or remote).</source>
        <translation>Використовувати кінцеві точки, сумісні з OpenAI, як-от LM Studio або Ollama (локально чи віддалено).</translation>
    </message>
    <message>
        <source>Use a local GGUF model from your computer.</source>
        <translation>Використовувати локальну модель GGUF з вашого комп’ютера.</translation>
    </message>
    <message>
        <source>Use default</source>
        <translation>Типово</translation>
    </message>
    <message>
        <source>Use your own OpenAI API key to access ChatGPT models (internet required).</source>
        <translation>Використовувати власний ключ API OpenAI для доступу до моделей ChatGPT (потрібен інтернет).</translation>
    </message>
    <message>
        <source>Visual model</source>
        <translation>Візуальна модель</translation>
    </message>
    <message>
        <source>Your key is stored locally in the config file for this device.</source>
        <translation>Ваш ключ зберігається локально у файлі конфігурації на цьому пристрої.</translation>
    </message>
    <message>
        <source>e.g. gemini-2.5-flash-lite, gemini-2.5-flash, gemini-2.5-pro</source>
        <translation>наприклад, gemini-2.5-flash-lite, gemini-2.5-flash, gemini-2.5-pro</translation>
    </message>
    <message>
        <source>e.g. gpt-4o-mini, gpt-4.1, o3-mini</source>
        <translation>наприклад, gpt-4o-mini, gpt-4.1, o3-mini</translation>
    </message>
    <message>
        <source>Waiting for the server: nothing received for %1 s.</source>
        <translation>Очікування сервера: нічого не отримано за %1 с.</translation>
    </message>
    <message>
        <source>Alternative 7B local model with strong instruction following. Best with GPU acceleration.</source>
        <translation>Альтернативна локальна модель 7B, що добре виконує інструкції. Найкраще працює з прискоренням GPU.</translation>
    </message>
    <message>
        <source>Balanced local model for categorization with lower hardware requirements than 7B models.
Supports many languages for categorization.</source>
        <translation>Збалансована локальна модель для категоризації з нижчими вимогами до обладнання, ніж у моделей 7B.
Підтримує багато мов категоризації.</translation>
    </message>
    <message>
        <source>High precision local model for categorization. Best suited for sorting into existing folder structures.
Supports many languages for categorization.</source>
        <translation>Високоточна локальна модель для категоризації. Найкраще підходить для сортування за наявними структурами тек.
Підтримує багато мов категоризації.</translation>
    </message>
    <message>
        <source>Larger local model. Slower on CPU, but performs much better with GPU acceleration.</source>
        <translation>Більша локальна модель. Повільніша на CPU, але працює значно краще з прискоренням GPU.</translation>
    </message>
    <message>
        <source>Supports: %1.</source>
        <translation>Підтримка: %1.</translation>
    </message>
    <message>
        <source>Download error: the download server %1 did not answer in time. Check the network connection and try again.</source>
        <translation>Помилка завантаження: сервер завантаження %1 не відповів вчасно. Перевірте мережеве з’єднання та спробуйте ще раз.</translation>
    </message>
    <message>
        <source>Download error: the download server %1 answered with an error (HTTP %2). Try again later.</source>
        <translation>Помилка завантаження: сервер завантаження %1 відповів помилкою (HTTP %2). Спробуйте пізніше.</translation>
    </message>
    <message>
        <source>Download error: no space is left in %1. Free some space there and try again.</source>
        <translation>Помилка завантаження: у %1 не залишилося місця. Звільніть там місце та спробуйте ще раз.</translation>
    </message>
    <message>
        <source>Download error: the download server %1 announced %2 for this file but sent %3, so its size is wrong. Try again later or use another download source.</source>
        <translation>Помилка завантаження: сервер завантаження %1 повідомив розмір %2 для цього файлу, але надіслав %3, тож його розмір указано неправильно. Спробуйте пізніше або скористайтеся іншим джерелом завантаження.</translation>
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
        <translation>Вибір теки</translation>
    </message>
    <message>
        <source>Select Destination Directory</source>
        <translation>Вибір теки призначення</translation>
    </message>
    <message>
        <source>Cancelling analysis…</source>
        <translation>Скасування аналізу…</translation>
    </message>
    <message>
        <source>Analyzing…</source>
        <translation>Аналіз…</translation>
    </message>
    <message>
        <source>Stop analyzing</source>
        <translation>Зупинити аналіз</translation>
    </message>
    <message>
        <source>Analyze folder</source>
        <translation>Аналізувати теку</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Loaded folder %1</source>
        <translation>Завантажено теку %1</translation>
    </message>
    <message>
        <source>Download required</source>
        <translation>Потрібне завантаження</translation>
    </message>
    <message>
        <source>Image analysis requires visual LLM files. Download them now?</source>
        <translation>Для аналізу зображень потрібні файли візуальної LLM. Завантажити їх зараз?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Switch local AI to CPU?</source>
        <translation>Перемкнути локальний ШІ на CPU?</translation>
    </message>
    <message>
        <source>The local model encountered a GPU error or ran out of memory.</source>
        <translation>У локальній моделі сталася помилка GPU або забракло пам’яті.</translation>
    </message>
    <message>
        <source>Retry on CPU instead? Cancel will stop this analysis.</source>
        <translation>Повторити на CPU? «Скасувати» зупинить цей аналіз.</translation>
    </message>
    <message>
        <source>[WARN] GPU fallback to CPU declined. Cancelling analysis.</source>
        <translation>[WARN] Перехід із GPU на CPU відхилено. Аналіз скасовується.</translation>
    </message>
    <message>
        <source>Switch image analysis to CPU?</source>
        <translation>Перемкнути аналіз зображень на CPU?</translation>
    </message>
    <message>
        <source>Image analysis failed to start with the GPU backend.</source>
        <translation>Не вдалося запустити аналіз зображень із бекендом GPU.</translation>
    </message>
    <message>
        <source>Continue without visual analysis?</source>
        <translation>Продовжити без аналізу зображень?</translation>
    </message>
    <message>
        <source>Image analysis is unavailable.</source>
        <translation>Аналіз зображень недоступний.</translation>
    </message>
    <message>
        <source>Continue this analysis using filenames only? Cancel will stop this analysis.</source>
        <translation>Продовжити цей аналіз лише за назвами файлів? «Скасувати» зупинить цей аналіз.</translation>
    </message>
    <message>
        <source>[WARN] Continue without visual analysis declined. Cancelling analysis.</source>
        <translation>[WARN] Продовження без аналізу зображень відхилено. Аналіз скасовується.</translation>
    </message>
    <message>
        <source>[WARN] Available GPU memory is too low for GPU acceleration. Continuing on CPU (slower).</source>
        <translation>[WARN] Доступної пам’яті GPU замало для прискорення GPU. Продовження на CPU (повільніше).</translation>
    </message>
    <message>
        <source>[WARN] GPU acceleration failed to initialize. Continuing on CPU (slower).</source>
        <translation>[WARN] Не вдалося ініціалізувати прискорення GPU. Продовження на CPU (повільніше).</translation>
    </message>
    <message>
        <source>Analysis cancelled</source>
        <translation>Аналіз скасовано</translation>
    </message>
    <message>
        <source>Destination selected: %1</source>
        <translation>Вибрано призначення: %1</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Тека</translation>
    </message>
    <message>
        <source>Failed to reset cached categorization for this folder.</source>
        <translation>Не вдалося скинути збережену категоризацію для цієї теки.</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Folder structure created: %1 new, %2 already existed.</source>
        <translation>Структуру тек створено. Нових: %1, уже існувало: %2.</translation>
    </message>
    <message>
        <source>Keep existing</source>
        <translation>Залишити як є</translation>
    </message>
    <message>
        <source>More consistent</source>
        <translation>Послідовніше</translation>
    </message>
    <message>
        <source>More refined</source>
        <translation>Докладніше</translation>
    </message>
    <message>
        <source>Recategorize folder?</source>
        <translation>Повторно категоризувати теку?</translation>
    </message>
    <message>
        <source>Recategorize</source>
        <translation>Категоризувати заново</translation>
    </message>
    <message>
        <source>This folder was categorized using the %1 mode. Do you want to recategorize it now using the %2 mode?</source>
        <translation>Цю теку було категоризовано в режимі «%1». Категоризувати її заново в режимі «%2»?</translation>
    </message>
    <message>
        <source>[ARCHIVE] Already categorized highlights:</source>
        <translation>[ARCHIVE] Уже категоризовані елементи:</translation>
    </message>
    <message>
        <source>[DONE] No files to categorize.</source>
        <translation>[DONE] Немає файлів для категоризації.</translation>
    </message>
    <message>
        <source>[QUEUE] Items waiting for categorization:</source>
        <translation>[QUEUE] Елементи, що очікують категоризації:</translation>
    </message>
    <message>
        <source>[WARN] %1 will be re-categorized: %2</source>
        <translation>[WARN] %1 буде категоризовано заново: %2</translation>
    </message>
    <message>
        <source>Test mode</source>
        <translation>Тестовий режим</translation>
    </message>
    <message>
        <source>An analysis is already running. Stop it before starting a test preset.</source>
        <translation>Аналіз уже виконується. Зупиніть його перед запуском тестового набору.</translation>
    </message>
    <message>
        <source>Run large whitelist LLM test?</source>
        <translation>Запустити тест LLM із великим білим списком?</translation>
    </message>
    <message>
        <source>This will configure a temporary large whitelist, create sample files, and run the normal analysis flow with the currently selected real LLM.</source>
        <translation>Буде налаштовано тимчасовий великий білий список, створено зразки файлів і запущено звичайний аналіз із поточною вибраною справжньою LLM.</translation>
    </message>
    <message>
        <source>Previous cached results for this sample folder will be cleared so the LLM is called again.

The sample folder is:
%1

Expected broad categories:
%2</source>
        <translation>Попередні результати з кешу для цієї теки зразків буде очищено, щоб LLM було викликано знову.

Тека зразків:
%1

Очікувані загальні категорії:
%2</translation>
    </message>
    <message>
        <source>Run test</source>
        <translation>Запустити тест</translation>
    </message>
    <message>
        <source>Could not clear previous cached results for the large whitelist test preset.</source>
        <translation>Не вдалося очистити попередні результати з кешу для тестового набору з великим білим списком.</translation>
    </message>
    <message>
        <source>Running large whitelist LLM test…</source>
        <translation>Виконується тест LLM із великим білим списком…</translation>
    </message>
    <message>
        <source>Current whitelists will be re-imported afterwards so selected whitelists still work.</source>
        <translation>Потім поточні білі списки буде імпортовано знову, щоб вибрані білі списки й далі працювали.</translation>
    </message>
    <message>
        <source>Failed to clear the categorization cache.</source>
        <translation>Не вдалося очистити кеш категоризації.</translation>
    </message>
    <message>
        <source>Failed to reset learned behavior: %1</source>
        <translation>Не вдалося скинути вивчену поведінку: %1</translation>
    </message>
    <message>
        <source>Learned behavior reset. Current whitelists remain configured.</source>
        <translation>Вивчену поведінку скинуто. Поточні білі списки залишаються налаштованими.</translation>
    </message>
    <message>
        <source>Reset learned behavior?</source>
        <translation>Скинути вивчену поведінку?</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Скинути</translation>
    </message>
    <message>
        <source>This removes category examples learned from your approved reviews. It does not clear ordinary caches or touch your files.</source>
        <translation>Буде вилучено приклади категорій, вивчені з ухвалених вами переглядів. Звичайні кеші не очищуються, ваші файли не зачіпаються.</translation>
    </message>
    <message>
        <source>This will attempt to move files back to their original locations based on the last run.

Plan file: %1</source>
        <translation>Буде здійснено спробу повернути файли на початкові місця за даними останнього запуску.

Файл плану: %1</translation>
    </message>
    <message>
        <source>Undo complete</source>
        <translation>Скасування завершено</translation>
    </message>
    <message>
        <source>Undo last run</source>
        <translation>Скасувати останній запуск</translation>
    </message>
    <message>
        <source>Checking destination folder depth...</source>
        <translation>Перевірка глибини теки призначення...</translation>
    </message>
    <message>
        <source>Install or Repair Windows Explorer Extension...</source>
        <translation>Встановити або відновити розширення Провідника Windows...</translation>
    </message>
    <message>
        <source>Install Windows Explorer Extension...</source>
        <translation>Встановити розширення Провідника Windows...</translation>
    </message>
    <message>
        <source>Windows Explorer Extension</source>
        <translation>Розширення Провідника Windows</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Налаштування...</translation>
    </message>
    <message>
        <source>Activity Window</source>
        <translation>Вікно активності</translation>
    </message>
    <message>
        <source>E&amp;xtensions</source>
        <translation>Ро&amp;зширення</translation>
    </message>
    <message>
        <source>Could not open the Windows Explorer Extension download page.</source>
        <translation>Не вдалося відкрити сторінку завантаження розширення Провідника Windows.</translation>
    </message>
    <message>
        <source>Could not open the Windows Explorer Extension settings.</source>
        <translation>Не вдалося відкрити налаштування розширення Провідника Windows.</translation>
    </message>
    <message>
        <source>Could not open the Windows Explorer Extension activity window.</source>
        <translation>Не вдалося відкрити вікно активності розширення Провідника Windows.</translation>
    </message>
    <message>
        <source>File Explorer</source>
        <translation>Провідник</translation>
    </message>
    <message>
        <source>Folder selected: %1</source>
        <translation>Вибрано теку: %1</translation>
    </message>
    <message>
        <source>Install Compatibility Support</source>
        <translation>Встановити підтримку сумісності</translation>
    </message>
    <message>
        <source>Detected a %1 folder.</source>
        <translation>Виявлено теку %1.</translation>
    </message>
    <message>
        <source>Install the &quot;%1&quot; plugin mode now to enable provider-specific compatibility mode for this folder.</source>
        <translation>Встановіть режим плагіна «%1» зараз, щоб увімкнути для цієї теки режим сумісності з постачальником.</translation>
    </message>
    <message>
        <source>Detection source: %1</source>
        <translation>Джерело виявлення: %1</translation>
    </message>
    <message>
        <source>Install the %1 plugin mode</source>
        <translation>Встановити режим плагіна %1</translation>
    </message>
    <message>
        <source>Compatibility Support Installed</source>
        <translation>Підтримку сумісності встановлено</translation>
    </message>
    <message>
        <source>Installed &quot;%1&quot;. The app will now switch to compatibility mode for detected cloud folders.</source>
        <translation>«%1» встановлено. Тепер застосунок перейде в режим сумісності для виявлених хмарних тек.</translation>
    </message>
    <message>
        <source>Install failed</source>
        <translation>Не вдалося встановити</translation>
    </message>
    <message>
        <source>Failed to install compatibility support.</source>
        <translation>Не вдалося встановити підтримку сумісності.</translation>
    </message>
    <message>
        <source>Native Plugin Support Unavailable</source>
        <translation>Вбудована підтримка плагіна недоступна</translation>
    </message>
    <message>
        <source>A %1 folder has been detected, but the &quot;%2&quot; plugin mode is not available on this build. The app will continue in local filesystem mode.</source>
        <translation>Виявлено теку %1, але режим плагіна «%2» недоступний у цій збірці. Застосунок продовжить роботу в режимі локальної файлової системи.</translation>
    </message>
    <message>
        <source>A %1 folder has been detected. Sorting on it is not currently supported in native mode via a plugin. The app will continue in local filesystem mode.</source>
        <translation>Виявлено теку %1. Сортування в ній зараз не підтримується у вбудованому режимі через плагін. Застосунок продовжить роботу в режимі локальної файлової системи.</translation>
    </message>
    <message>
        <source>Detected a supported cloud folder. The app switched to %1 compatibility mode.</source>
        <translation>Виявлено підтримувану хмарну теку. Застосунок перейшов у режим сумісності %1.</translation>
    </message>
    <message>
        <source>Detected a supported cloud folder using %1. The app switched to %2 compatibility mode.</source>
        <translation>Виявлено підтримувану хмарну теку (%1). Застосунок перейшов у режим сумісності %2.</translation>
    </message>
    <message>
        <source>Compatibility Mode Active</source>
        <translation>Режим сумісності активний</translation>
    </message>
    <message>
        <source>Loaded backend: Custom API</source>
        <translation>Завантажено бекенд: власний API</translation>
    </message>
    <message>
        <source>Loaded backend: Gemini API</source>
        <translation>Завантажено бекенд: Gemini API</translation>
    </message>
    <message>
        <source>Loaded backend: OpenAI API</source>
        <translation>Завантажено бекенд: OpenAI API</translation>
    </message>
    <message>
        <source>Loaded backend: Remote API</source>
        <translation>Завантажено бекенд: віддалений API</translation>
    </message>
    <message>
        <source>Checking local backend...</source>
        <translation>Перевірка локального бекенда...</translation>
    </message>
    <message>
        <source>Loaded GPU backend: %1 with %2</source>
        <translation>Завантажено бекенд GPU: %1 з %2</translation>
    </message>
    <message>
        <source>Plugin used: %1</source>
        <translation>Використано плагін: %1</translation>
    </message>
    <message>
        <source>Folder-structure guidance is active for the destination folder.</source>
        <translation>Підказки щодо структури тек діють для теки призначення.</translation>
    </message>
    <message>
        <source>destination folder</source>
        <translation>тека призначення</translation>
    </message>
    <message>
        <source>%1: disabled</source>
        <translation>%1: вимкнено</translation>
    </message>
    <message>
        <source>%1: available</source>
        <translation>%1: доступний</translation>
    </message>
    <message>
        <source>This folder looks like a Johnny.Decimal archive.</source>
        <translation>Ця тека схожа на архів Johnny.Decimal.</translation>
    </message>
    <message>
        <source>The %1 looks like a Johnny.Decimal archive.</source>
        <translation>Ця %1 схожа на архів Johnny.Decimal.</translation>
    </message>
    <message>
        <source>%1 is installed but disabled. Enable it to load its folder guidance.</source>
        <translation>%1 встановлено, але вимкнено. Увімкніть його, щоб завантажити його підказки щодо тек.</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Увімкнути</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Пропустити</translation>
    </message>
    <message>
        <source>Do not suggest</source>
        <translation>Не пропонувати</translation>
    </message>
    <message>
        <source>%1 can add dedicated starter folders and routing guidance.</source>
        <translation>%1 може додати спеціальні початкові теки й підказки щодо розподілу.</translation>
    </message>
    <message>
        <source>Install %1</source>
        <translation>Встановити %1</translation>
    </message>
    <message>
        <source>Read More</source>
        <translation>Докладніше</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Пізніше</translation>
    </message>
    <message>
        <source>Not interested</source>
        <translation>Не цікавить</translation>
    </message>
    <message>
        <source>Plugin installed</source>
        <translation>Плагін встановлено</translation>
    </message>
    <message>
        <source>%1 is installed. Run the analysis again to use the new folder guidance.</source>
        <translation>%1 встановлено. Запустіть аналіз знову, щоб використати нові підказки щодо тек.</translation>
    </message>
    <message>
        <source>Plugin package unavailable</source>
        <translation>Пакет плагіна недоступний</translation>
    </message>
    <message>
        <source>The %1 plugin package is not available from the plugin catalog yet.</source>
        <translation>Пакет плагіна %1 ще недоступний у каталозі плагінів.</translation>
    </message>
    <message>
        <source>Open the plugin page instead?</source>
        <translation>Відкрити натомість сторінку плагіна?</translation>
    </message>
    <message>
        <source>Open Plugin Page</source>
        <translation>Відкрити сторінку плагіна</translation>
    </message>
    <message>
        <source>Plugin enabled</source>
        <translation>Плагін увімкнено</translation>
    </message>
    <message>
        <source>%1 is enabled. Run the analysis again to use the folder guidance.</source>
        <translation>%1 увімкнено. Запустіть аналіз знову, щоб використати підказки щодо тек.</translation>
    </message>
    <message>
        <source>Enable failed</source>
        <translation>Не вдалося ввімкнути</translation>
    </message>
    <message>
        <source>Failed to enable %1.</source>
        <translation>Не вдалося ввімкнути %1.</translation>
    </message>
    <message>
        <source>Recommended model for existing folders</source>
        <translation>Рекомендована модель для наявних тек</translation>
    </message>
    <message>
        <source>Not all LLMs handle existing folder structures equally well. We recommend Qwen3.5 4B for the best results when choosing destination folders.

Gemma 1.1 7B and LLMs accessed through an API are also suitable options.

You can continue with your current model or change it in Select LLM.</source>
        <translation>Не всі LLM однаково добре працюють із наявними структурами тек. Для найкращих результатів під час вибору тек призначення ми рекомендуємо Qwen3.5 4B.

Gemma 1.1 7B і LLM, доступні через API, теж підходять.

Можна продовжити з поточною моделлю або змінити її в пункті «Вибрати LLM».</translation>
    </message>
    <message>
        <source>The analysis cannot start because its lock file could not be created.</source>
        <translation>Не вдається почати аналіз: не вдалося створити файл блокування.</translation>
    </message>
    <message>
        <source>%1 more not restored: see the details.</source>
        <translation>Не відновлено ще: %1 (див. подробиці).</translation>
    </message>
    <message>
        <source>an undo</source>
        <translation>скасування</translation>
    </message>
    <message>
        <source>an analysis</source>
        <translation>аналіз</translation>
    </message>
    <message>
        <source>the compatibility check</source>
        <translation>перевірка сумісності</translation>
    </message>
    <message>
        <source>a folder structure translation</source>
        <translation>переклад структури тек</translation>
    </message>
    <message>
        <source>a job without a window</source>
        <translation>завдання без вікна</translation>
    </message>
    <message>
        <source>held by %1, process %2</source>
        <translation>зайнято: %1, процес %2</translation>
    </message>
    <message>
        <source>held by %1</source>
        <translation>зайнято: %1</translation>
    </message>
    <message>
        <source>Categorization cache unavailable: %1</source>
        <translation>Кеш категоризації недоступний: %1</translation>
    </message>
    <message>
        <source>Categorization cache unavailable</source>
        <translation>Кеш категоризації недоступний</translation>
    </message>
    <message>
        <source>The categorization cache %1 cannot be used: %2

No analysis starts without it, so that no answer of the model is lost. Check the file and its folder (or move it away, and a new cache is made), then restart.</source>
        <translation>Кеш категоризації %1 не можна використати: %2

Без нього аналіз не запускається, щоб жодна відповідь моделі не загубилася. Перевірте файл і його теку (або перемістіть його, і буде створено новий кеш), потім перезапустіть програму.</translation>
    </message>
    <message>
        <source>The whitelist file %1 could not be read. It is left as it was, with a copy at %2; the built-in whitelists are used until you save a change to them.</source>
        <translation>Не вдалося прочитати файл білих списків %1. Його залишено без змін, копію збережено в %2; доки ви не збережете в них зміну, використовуються вбудовані білі списки.</translation>
    </message>
    <message>
        <source>Loaded backend: CPU</source>
        <translation>Завантажено бекенд: CPU</translation>
    </message>
    <message>
        <source>Loaded backend: CPU with %1</source>
        <translation>Завантажено бекенд: CPU з %1</translation>
    </message>
    <message>
        <source>Folder contents</source>
        <translation>Вміст теки</translation>
    </message>
    <message>
        <source>Analysis results</source>
        <translation>Результати аналізу</translation>
    </message>
    <message numerus="yes">
        <source>Restored %n file(s).</source>
        <translation>
            <numerusform>Відновлено %n файл.</numerusform>
            <numerusform>Відновлено %n файли.</numerusform>
            <numerusform>Відновлено %n файлів.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Skipped %n.</source>
        <translation>
            <numerusform>Пропущено %n.</numerusform>
            <numerusform>Пропущено %n.</numerusform>
            <numerusform>Пропущено %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n listed file(s) had not been moved.</source>
        <translation>
            <numerusform>%n файл зі списку не було переміщено.</numerusform>
            <numerusform>%n файли зі списку не було переміщено.</numerusform>
            <numerusform>%n файлів зі списку не було переміщено.</numerusform>
        </translation>
    </message>
    <message>
        <source>Browse for the folder to sort</source>
        <translation>Огляд: тека для сортування</translation>
    </message>
    <message>
        <source>Browse for the destination folder</source>
        <translation>Огляд: тека призначення</translation>
    </message>
    <message>
        <source>Sorting mode</source>
        <translation>Режим сортування</translation>
    </message>
    <message>
        <source>the review was closed during its apply: %1 of %2 rows were not reached</source>
        <translation>перегляд закрито під час застосування: %1 з %2 рядків не було оброблено</translation>
    </message>
    <message>
        <source>Applying changes…</source>
        <translation>Застосування змін…</translation>
    </message>
    <message>
        <source>Undoing…</source>
        <translation>Скасування…</translation>
    </message>
    <message>
        <source>Moving the files back</source>
        <translation>Файли переміщуються назад</translation>
    </message>
    <message>
        <source>Updating the history and the cache</source>
        <translation>Оновлення історії та кешу</translation>
    </message>
    <message>
        <source>There was nothing left to undo: the files of the last run are already back in their places.</source>
        <translation>Скасовувати не було чого: файли останнього запуску вже на своїх місцях.</translation>
    </message>
</context>
<context>
    <name>MessageBoxIconAccessible</name>
    <message>
        <source>Information</source>
        <translation>Інформація</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Попередження</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Помилка</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Запитання</translation>
    </message>
</context>
<context>
    <name>PluginsDialog</name>
    <message>
        <source>Manage plugins</source>
        <translation>Керування плагінами</translation>
    </message>
    <message>
        <source>Folder structure plugins</source>
        <translation>Плагіни структури тек</translation>
    </message>
    <message>
        <source>Storage plugins</source>
        <translation>Плагіни сховищ</translation>
    </message>
    <message>
        <source>Uninstall plugin</source>
        <translation>Видалення плагіна</translation>
    </message>
    <message>
        <source>Uninstall the plugin %1?</source>
        <translation>Видалити плагін %1?</translation>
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
        <translation>усього %1</translation>
    </message>
    <message>
        <source> (tokenize %1, eval %2, gen %3)</source>
        <translation> (токенізація %1, обчислення %2, генерація %3)</translation>
    </message>
    <message>
        <source>, image batches %1/%2</source>
        <translation>, пакети зображень %1/%2</translation>
    </message>
    <message>
        <source>Local LLM (%1)</source>
        <translation>Локальна LLM (%1)</translation>
    </message>
    <message>
        <source>Local LLM</source>
        <translation>Локальна LLM</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Помилка</translation>
    </message>
    <message>
        <source>Custom: %1</source>
        <translation>Власна: %1</translation>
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
        <translation>GPU через CUDA недоступний</translation>
    </message>
    <message>
        <source>Vulkan unavailable</source>
        <translation>Vulkan недоступний</translation>
    </message>
    <message>
        <source>GPU via Vulkan unavailable</source>
        <translation>GPU через Vulkan недоступний</translation>
    </message>
    <message>
        <source>GPU via Metal unavailable</source>
        <translation>GPU через Metal недоступний</translation>
    </message>
    <message>
        <source>GPU init failed</source>
        <translation>Збій ініціалізації GPU</translation>
    </message>
    <message>
        <source>GPU (target: %1)</source>
        <translation>GPU (ціль: %1)</translation>
    </message>
    <message>
        <source>CPU (%1)</source>
        <translation>CPU (%1)</translation>
    </message>
    <message>
        <source>CPU threads detected: %1</source>
        <translation>Виявлено потоків CPU: %1</translation>
    </message>
    <message>
        <source>GPU backend override: %1</source>
        <translation>Примусовий бекенд GPU: %1</translation>
    </message>
    <message>
        <source>GPU memory allocation (Metal): %1 free / %2 total</source>
        <translation>Виділення пам’яті GPU (Metal): %1 вільно / %2 усього</translation>
    </message>
    <message>
        <source>GPU memory allocation (Metal): unavailable</source>
        <translation>Виділення пам’яті GPU (Metal): недоступно</translation>
    </message>
    <message>
        <source>optimal</source>
        <translation>оптимально</translation>
    </message>
    <message>
        <source>acceptable</source>
        <translation>прийнятно</translation>
    </message>
    <message>
        <source>a bit long</source>
        <translation>задовгувато</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Результат</translation>
    </message>
    <message>
        <source>Categorization speed: unavailable</source>
        <translation>Швидкість категоризації: недоступно</translation>
    </message>
    <message>
        <source>Document analysis speed: unavailable</source>
        <translation>Швидкість аналізу документів: недоступно</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>збій</translation>
    </message>
    <message>
        <source>Categorization speed: %1</source>
        <translation>Швидкість категоризації: %1</translation>
    </message>
    <message>
        <source>Document analysis speed: %1</source>
        <translation>Швидкість аналізу документів: %1</translation>
    </message>
    <message>
        <source>Image analysis speed: unavailable</source>
        <translation>Швидкість аналізу зображень: недоступно</translation>
    </message>
    <message>
        <source>Image analysis speed: %1</source>
        <translation>Швидкість аналізу зображень: %1</translation>
    </message>
    <message>
        <source>Recommended Local LLM choice: %1</source>
        <translation>Рекомендована локальна LLM: %1</translation>
    </message>
    <message>
        <source>For existing folder structures, we recommend Qwen3.5 4B. Gemma 1.1 7B and API models are alternatives. These speed tests do not measure folder-routing accuracy.</source>
        <translation>Для наявних структур тек ми рекомендуємо Qwen3.5 4B. Альтернативи — Gemma 1.1 7B і моделі API. Ці тести швидкості не вимірюють точність розподілу за теками.</translation>
    </message>
    <message>
        <source>You can toggle LLMs in Settings -&gt; Select LLM</source>
        <translation>Змінити LLM можна в меню Налаштування -&gt; Вибрати LLM</translation>
    </message>
    <message>
        <source>Local model: %1</source>
        <translation>Локальна модель: %1</translation>
    </message>
    <message>
        <source>    Measuring categorization (warm-up + %1 run(s))...</source>
        <translation>    Вимірювання категоризації (розігрів + прогонів: %1)...</translation>
    </message>
    <message>
        <source>    Measuring document analysis (warm-up + %1 run(s))...</source>
        <translation>    Вимірювання аналізу документів (розігрів + прогонів: %1)...</translation>
    </message>
    <message>
        <source>done</source>
        <translation>готово</translation>
    </message>
    <message>
        <source>    Warm-up: %1</source>
        <translation>    Розігрів: %1</translation>
    </message>
    <message>
        <source>    Init: %1</source>
        <translation>    Ініціалізація: %1</translation>
    </message>
    <message>
        <source>    Per-item (median of %1): %2</source>
        <translation>    На елемент (медіана з %1): %2</translation>
    </message>
    <message>
        <source>    Per-item runs: %1</source>
        <translation>    Прогони на елемент: %1</translation>
    </message>
    <message>
        <source>Details: %1</source>
        <translation>Подробиці: %1</translation>
    </message>
    <message>
        <source>Backend used: %1</source>
        <translation>Використаний бекенд: %1</translation>
    </message>
    <message>
        <source>Categorization: %1</source>
        <translation>Категоризація: %1</translation>
    </message>
    <message>
        <source>Document analysis: %1</source>
        <translation>Аналіз документів: %1</translation>
    </message>
    <message>
        <source>Model failed to load: %1</source>
        <translation>Не вдалося завантажити модель: %1</translation>
    </message>
    <message>
        <source>What&apos;s new in version %1:</source>
        <translation>Що нового у версії %1:</translation>
    </message>
    <message>
        <source>- %1</source>
        <translation>- %1</translation>
    </message>
    <message>
        <source>Required Update Available</source>
        <translation>Доступне обов’язкове оновлення</translation>
    </message>
    <message>
        <source>A new update is available. It is required because of major improvements.</source>
        <translation>Доступне нове оновлення. Воно обов’язкове через значні покращення.</translation>
    </message>
    <message>
        <source>Please update to continue. If you choose to quit, the application will close.</source>
        <translation>Оновіть програму, щоб продовжити. Якщо ви вирішите вийти, застосунок закриється.</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Оновити зараз</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Вийти</translation>
    </message>
    <message>
        <source>Optional Update Available</source>
        <translation>Доступне необов’язкове оновлення</translation>
    </message>
    <message>
        <source>An optional update is available. Would you like to update now?</source>
        <translation>Доступне необов’язкове оновлення. Оновити зараз?</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>Пропустити цю версію</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>No download target is available for this update.</source>
        <translation>Для цього оновлення немає цілі завантаження.</translation>
    </message>
    <message>
        <source>The download page could not be opened. Open %1 in a browser to update.</source>
        <translation>Не вдалося відкрити сторінку завантаження. Щоб оновитися, відкрийте %1 у браузері.</translation>
    </message>
    <message>
        <source>Update Failed</source>
        <translation>Збій оновлення</translation>
    </message>
    <message>
        <source>Update manually</source>
        <translation>Оновити вручну</translation>
    </message>
    <message>
        <source>Downloading the update installer...</source>
        <translation>Завантаження інсталятора оновлення...</translation>
    </message>
    <message>
        <source>Downloading Update</source>
        <translation>Завантаження оновлення</translation>
    </message>
    <message>
        <source>Visit the Website</source>
        <translation>Відвідати вебсайт</translation>
    </message>
    <message>
        <source>The source code is available %1.</source>
        <translation>Вихідний код доступний %1.</translation>
    </message>
    <message>
        <source>here</source>
        <translation>тут</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Про %1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Про програму</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Подяки</translation>
    </message>
    <message>
        <source>Quick Start Guide</source>
        <translation>Короткий посібник</translation>
    </message>
    <message>
        <source>About the AGPL License</source>
        <translation>Про ліцензію AGPL</translation>
    </message>
    <message>
        <source>%1 is free software: you can redistribute it and modify it under the terms of the GNU Affero General Public License, version 3.&lt;br&gt;&lt;br&gt;You can access the full source code at %2.&lt;br&gt;&lt;br&gt;A full copy of the license is provided with this application and available online at %3.</source>
        <translation>%1 — вільне програмне забезпечення: ви можете поширювати та змінювати його на умовах GNU Affero General Public License версії 3.&lt;br&gt;&lt;br&gt;Повний вихідний код доступний за адресою %2.&lt;br&gt;&lt;br&gt;Повна копія ліцензії додається до цього застосунку й доступна в інтернеті за адресою %3.</translation>
    </message>
    <message>
        <source>Edit whitelist</source>
        <translation>Змінити білий список</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Назва:</translation>
    </message>
    <message>
        <source>Main categories / top-level folders (comma separated):</source>
        <translation>Основні категорії / теки верхнього рівня (через кому):</translation>
    </message>
    <message>
        <source>Global subcategories (optional; active when category-specific rows are empty):</source>
        <translation>Загальні підкатегорії (необов’язково; діють, коли рядки окремих категорій порожні):</translation>
    </message>
    <message>
        <source>Category-specific subcategories (optional; active when global subcategories are empty):</source>
        <translation>Підкатегорії окремих категорій (необов’язково; діють, коли загальні підкатегорії порожні):</translation>
    </message>
    <message>
        <source>This name cannot be used for a whitelist.</source>
        <translation>Цю назву не можна використати для білого списку.</translation>
    </message>
    <message>
        <source>A whitelist named &quot;%1&quot; already exists.</source>
        <translation>Білий список із назвою &quot;%1&quot; уже існує.</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Збій</translation>
    </message>
    <message>
        <source>Passed (%1)</source>
        <translation>Пройдено (%1)</translation>
    </message>
    <message>
        <source>Test the selected model using the backend chosen above.</source>
        <translation>Перевірити вибрану модель із вибраним вище бекендом.</translation>
    </message>
    <message>
        <source>Compatibility Benchmark</source>
        <translation>Тест сумісності</translation>
    </message>
    <message>
        <source>Backend</source>
        <translation>Бекенд</translation>
    </message>
    <message>
        <source>Automatic (try CPU if GPU fails)</source>
        <translation>Автоматично (спробувати CPU у разі збою GPU)</translation>
    </message>
    <message>
        <source>All available backends</source>
        <translation>Усі доступні бекенди</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Модель</translation>
    </message>
    <message>
        <source>Categorization</source>
        <translation>Категоризація</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Документи</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Зображення</translation>
    </message>
    <message>
        <source>Retry selected</source>
        <translation>Повторити вибрані</translation>
    </message>
    <message>
        <source>Retry failed</source>
        <translation>Повторити невдалі</translation>
    </message>
    <message>
        <source>Try chosen backend</source>
        <translation>Спробувати вибраний бекенд</translation>
    </message>
    <message>
        <source>Run a quick performance check to estimate how image analysis, document analysis, and file categorization will perform on your system.</source>
        <translation>Запустіть швидку перевірку продуктивності, щоб оцінити, як аналіз зображень, аналіз документів і категоризація файлів працюватимуть у вашій системі.</translation>
    </message>
    <message>
        <source>Tests all downloaded local text and visual models, including custom GGUF models. API services and folder-routing accuracy are not benchmarked.</source>
        <translation>Перевіряються всі завантажені локальні текстові й візуальні моделі, зокрема власні моделі GGUF. Служби API і точність розподілу за теками не тестуються.</translation>
    </message>
    <message>
        <source>It is recommended to quit any CPU- and GPU-intensive applications before running this test.</source>
        <translation>Перед запуском цього тесту рекомендується закрити застосунки, що сильно навантажують CPU і GPU.</translation>
    </message>
    <message>
        <source>Run benchmark</source>
        <translation>Запустити тест</translation>
    </message>
    <message>
        <source>Do not auto-show this dialog again</source>
        <translation>Більше не показувати це вікно автоматично</translation>
    </message>
    <message>
        <source>Stop Benchmark</source>
        <translation>Зупинити тест</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>No previous results yet.</source>
        <translation>Попередніх результатів ще немає.</translation>
    </message>
    <message>
        <source>Last run: %1</source>
        <translation>Останній запуск: %1</translation>
    </message>
    <message>
        <source>Previous results:</source>
        <translation>Попередні результати:</translation>
    </message>
    <message>
        <source>Last tested: %1</source>
        <translation>Остання перевірка: %1</translation>
    </message>
    <message>
        <source>The analysis runtime is busy. Wait for the current analysis or compatibility check to finish, then try again.</source>
        <translation>Середовище аналізу зайняте. Дочекайтеся завершення поточного аналізу чи перевірки сумісності й повторіть спробу.</translation>
    </message>
    <message>
        <source>No usable local LLM files detected. Download a model or add a valid custom GGUF model to run the benchmark.</source>
        <translation>Придатних файлів локальних LLM не виявлено. Завантажте модель або додайте коректну власну модель GGUF, щоб запустити тест.</translation>
    </message>
    <message>
        <source>Could not start the compatibility check: %1</source>
        <translation>Не вдалося запустити перевірку сумісності: %1</translation>
    </message>
    <message>
        <source>[STOP] Benchmark will stop after the current step is processed.</source>
        <translation>[STOP] Тест зупиниться після обробки поточного кроку.</translation>
    </message>
    <message>
        <source>Starting system compatibility check...</source>
        <translation>Запуск перевірки сумісності системи...</translation>
    </message>
    <message>
        <source>Temporary directory setup failed; benchmark sample file creation may fail.</source>
        <translation>Не вдалося підготувати тимчасовий каталог; створення зразків файлів для тесту може завершитися помилкою.</translation>
    </message>
    <message>
        <source>Image analysis: %1</source>
        <translation>Аналіз зображень: %1</translation>
    </message>
    <message>
        <source>The selected model files changed or are no longer available. Run the benchmark again to discover current models.</source>
        <translation>Вибрані файли моделей змінилися або більше недоступні. Запустіть тест знову, щоб знайти поточні моделі.</translation>
    </message>
    <message>
        <source>No matching model/backend pairs are available to test.</source>
        <translation>Немає відповідних пар модель/бекенд для перевірки.</translation>
    </message>
    <message>
        <source>Testing %1 on %2</source>
        <translation>Перевірка %1 на %2</translation>
    </message>
    <message>
        <source>Model/backend check passed.</source>
        <translation>Перевірку моделі/бекенда пройдено.</translation>
    </message>
    <message>
        <source>Model/backend check failed: %1</source>
        <translation>Перевірку моделі/бекенда не пройдено: %1</translation>
    </message>
    <message>
        <source>The GPU attempt failed. Testing this model on CPU as a separate result.</source>
        <translation>Спроба з GPU не вдалася. Цю модель буде перевірено на CPU як окремий результат.</translation>
    </message>
    <message>
        <source>Benchmark stopped.</source>
        <translation>Тест зупинено.</translation>
    </message>
    <message>
        <source>Benchmark failed: %1</source>
        <translation>Збій тесту: %1</translation>
    </message>
    <message>
        <source>Edit selected items</source>
        <translation>Змінити вибрані елементи</translation>
    </message>
    <message>
        <source>Leave empty to keep existing</source>
        <translation>Залиште порожнім, щоб зберегти поточне значення</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Категорія</translation>
    </message>
    <message>
        <source>Subcategory</source>
        <translation>Підкатегорія</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Зупинено</translation>
    </message>
    <message>
        <source>Version %1 is available; this is version %2.</source>
        <translation>Доступна версія %1; поточна версія — %2.</translation>
    </message>
    <message>
        <source>What&apos;s new in version %1</source>
        <translation>Що нового у версії %1</translation>
    </message>
    <message>
        <source>Copyright (C) 2024-2026 quennet. All rights reserved where not granted by the licence.</source>
        <translation>© 2024–2026 quennet. Усі права захищено, крім наданих ліцензією.</translation>
    </message>
    <message>
        <source>Made by the Tessary developers</source>
        <translation>Створено розробниками Tessary</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Версія: %1</translation>
    </message>
    <message>
        <source>None of the tested models passed both tests.</source>
        <translation>Жодна з перевірених моделей не пройшла обидва тести.</translation>
    </message>
    <message>
        <source>GPU backends available: %1</source>
        <translation>Доступні GPU-бекенди: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>немає</translation>
    </message>
    <message>
        <source>Benchmark results</source>
        <translation>Результати тесту</translation>
    </message>
    <message>
        <source>%1 logo</source>
        <translation>Логотип %1</translation>
    </message>
    <message>
        <source>Not run</source>
        <translation>Не запускалося</translation>
    </message>
    <message>
        <source>The requested backend is not available in this application session.</source>
        <translation>Запитаний обчислювальний модуль недоступний у цьому сеансі програми.</translation>
    </message>
    <message>
        <source>Stopped before this check finished.</source>
        <translation>Зупинено до завершення цієї перевірки.</translation>
    </message>
    <message>
        <source>Not run: the benchmark was stopped before this check.</source>
        <translation>Не запускалося: тест продуктивності зупинено до цієї перевірки.</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Помилка: %1</translation>
    </message>
</context>
<context>
    <name>ReviewHistoryDialog</name>
    <message>
        <source>Rename and Categorization History</source>
        <translation>Історія перейменувань і категоризації</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>Пошук:</translation>
    </message>
    <message>
        <source>Search filenames, categories, descriptions, or paths</source>
        <translation>Пошук за назвами файлів, категоріями, описами або шляхами</translation>
    </message>
    <message>
        <source>Search review history</source>
        <translation>Пошук в історії переглядів</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Операція</translation>
    </message>
    <message>
        <source>Original filename</source>
        <translation>Початкова назва файлу</translation>
    </message>
    <message>
        <source>New filename</source>
        <translation>Нова назва файлу</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Категорія</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Опис</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Стан</translation>
    </message>
    <message>
        <source>Original path</source>
        <translation>Початковий шлях</translation>
    </message>
    <message>
        <source>New path</source>
        <translation>Новий шлях</translation>
    </message>
    <message>
        <source>Undo selected</source>
        <translation>Скасувати вибране</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Undone</source>
        <translation>Скасовано</translation>
    </message>
    <message>
        <source>Applied</source>
        <translation>Застосовано</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Перейменування</translation>
    </message>
    <message>
        <source>Rename and categorize</source>
        <translation>Перейменування й категоризація</translation>
    </message>
    <message>
        <source>Categorize</source>
        <translation>Категоризація</translation>
    </message>
    <message>
        <source>Missing destination: %1</source>
        <translation>Немає місця призначення: %1</translation>
    </message>
    <message>
        <source>Original path already exists: %1</source>
        <translation>Початковий шлях уже існує: %1</translation>
    </message>
    <message>
        <source>Size mismatch: %1</source>
        <translation>Не збігається розмір: %1</translation>
    </message>
    <message>
        <source>Revision mismatch: %1</source>
        <translation>Не збігається версія: %1</translation>
    </message>
    <message>
        <source>Timestamp mismatch: %1</source>
        <translation>Не збігається позначка часу: %1</translation>
    </message>
    <message>
        <source>Identity mismatch: %1</source>
        <translation>Не збігається ідентичність: %1</translation>
    </message>
    <message>
        <source>No history items selected</source>
        <translation>Елементи історії не вибрано</translation>
    </message>
    <message>
        <source>Select one or more history rows to undo.</source>
        <translation>Виберіть один або кілька рядків історії для скасування.</translation>
    </message>
    <message>
        <source>Undo selected history</source>
        <translation>Скасувати вибрану історію</translation>
    </message>
    <message>
        <source>Undo the selected history item?</source>
        <translation>Скасувати вибраний елемент історії?</translation>
    </message>
    <message>
        <source>Undo %1 selected history items?</source>
        <translation>Скасувати вибрані елементи історії (%1)?</translation>
    </message>
    <message>
        <source>Missing history row: %1</source>
        <translation>Немає рядка історії: %1</translation>
    </message>
    <message>
        <source>Already undone: %1</source>
        <translation>Уже скасовано: %1</translation>
    </message>
    <message>
        <source>Missing storage provider: %1</source>
        <translation>Немає постачальника сховища: %1</translation>
    </message>
    <message>
        <source>Restored but could not update history row %1: %2</source>
        <translation>Відновлено, але не вдалося оновити рядок історії %1: %2</translation>
    </message>
    <message>
        <source>Undo complete</source>
        <translation>Скасування завершено</translation>
    </message>
    <message numerus="yes">
        <source>Restored %n item(s).</source>
        <translation>
            <numerusform>Відновлено %n елемент.</numerusform>
            <numerusform>Відновлено %n елементи.</numerusform>
            <numerusform>Відновлено %n елементів.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Skipped %n.</source>
        <translation>
            <numerusform>Пропущено %n.</numerusform>
            <numerusform>Пропущено %n.</numerusform>
            <numerusform>Пропущено %n.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ShownReasonText</name>
    <message>
        <source>The model&apos;s answer is not valid UTF-8 text.</source>
        <translation>Відповідь моделі не є коректним текстом UTF-8.</translation>
    </message>
    <message>
        <source>The model&apos;s answer is malformed JSON or markup (cut short or broken).</source>
        <translation>Відповідь моделі — некоректний JSON або розмітка (обрізана чи пошкоджена).</translation>
    </message>
    <message>
        <source>The model found no suitable permitted category.</source>
        <translation>Модель не знайшла відповідної дозволеної категорії.</translation>
    </message>
    <message>
        <source>The model&apos;s answer has a label with nothing visible in it.</source>
        <translation>У відповіді моделі є мітка без видимих символів.</translation>
    </message>
    <message>
        <source>The model found no suitable category.</source>
        <translation>Модель не знайшла відповідної категорії.</translation>
    </message>
    <message>
        <source>The model&apos;s answer &apos;%1 : %2&apos; lies outside the active whitelist.</source>
        <translation>Відповідь моделі «%1 : %2» виходить за межі активного білого списку.</translation>
    </message>
    <message>
        <source>The model&apos;s answer is not a valid category: %1.</source>
        <translation>Відповідь моделі не є допустимою категорією: %1.</translation>
    </message>
    <message>
        <source>The model could not categorize this entry: %1</source>
        <translation>Моделі не вдалося визначити категорію цього елемента: %1</translation>
    </message>
    <message>
        <source>The model was not asked: the remote service&apos;s settings or key are missing.</source>
        <translation>Модель не опитано: бракує налаштувань або ключа віддаленої служби.</translation>
    </message>
    <message>
        <source>The model was not asked: the run was stopped.</source>
        <translation>Модель не опитано: запуск зупинено.</translation>
    </message>
    <message>
        <source>Failed to create LLM client.</source>
        <translation>Не вдалося створити клієнт LLM.</translation>
    </message>
    <message>
        <source>Category or subcategory is empty</source>
        <translation>Категорія або підкатегорія порожня</translation>
    </message>
    <message>
        <source>Category or subcategory exceeds max length</source>
        <translation>Категорія або підкатегорія перевищує допустиму довжину</translation>
    </message>
    <message>
        <source>Category or subcategory contains disallowed characters</source>
        <translation>Категорія або підкатегорія містить недопустимі символи</translation>
    </message>
    <message>
        <source>Category or subcategory looks like a file extension</source>
        <translation>Категорія або підкатегорія схожа на розширення файлу</translation>
    </message>
    <message>
        <source>Category or subcategory is a reserved name</source>
        <translation>Категорія або підкатегорія є зарезервованою назвою</translation>
    </message>
    <message>
        <source>Category or subcategory has leading/trailing space or dot</source>
        <translation>Категорія або підкатегорія починається чи закінчується пробілом або крапкою</translation>
    </message>
    <message>
        <source>Category and subcategory are identical</source>
        <translation>Категорія і підкатегорія однакові</translation>
    </message>
    <message>
        <source>The starter structure contains an invalid folder path.</source>
        <translation>Початкова структура містить недопустимий шлях теки.</translation>
    </message>
    <message>
        <source>The model did not return the requested folder-name translations. Try again.</source>
        <translation>Модель не повернула запитаних перекладів назв тек. Спробуйте ще раз.</translation>
    </message>
    <message>
        <source>The model returned an incomplete folder-name translation. Try again.</source>
        <translation>Модель повернула неповний переклад назв тек. Спробуйте ще раз.</translation>
    </message>
    <message>
        <source>A folder-name translation is missing. Try again.</source>
        <translation>Бракує перекладу назви теки. Спробуйте ще раз.</translation>
    </message>
    <message>
        <source>Two folders received the same translated name. Try translating again.</source>
        <translation>Дві теки отримали однакову перекладену назву. Перекладіть ще раз.</translation>
    </message>
    <message>
        <source>The translated folder path is invalid. Try translating again.</source>
        <translation>Перекладений шлях теки недопустимий. Перекладіть ще раз.</translation>
    </message>
    <message>
        <source>Folder-name translation failed.</source>
        <translation>Не вдалося перекласти назви тек.</translation>
    </message>
    <message>
        <source>Select an LLM in Settings &gt; Select LLM to translate folder names.</source>
        <translation>Виберіть LLM у «Налаштування &gt; Вибрати LLM», щоб перекладати назви тек.</translation>
    </message>
    <message>
        <source>Another analysis or compatibility check is running. Try again when it finishes.</source>
        <translation>Виконується інший аналіз або перевірка сумісності. Спробуйте ще раз, коли він завершиться.</translation>
    </message>
    <message>
        <source>Could not load the selected LLM for folder-name translation.</source>
        <translation>Не вдалося завантажити вибрану LLM для перекладу назв тек.</translation>
    </message>
    <message>
        <source>Waiting for review approval.</source>
        <translation>Очікує схвалення перевірки.</translation>
    </message>
    <message>
        <source>Not applied: the job was stopped.</source>
        <translation>Не застосовано: завдання зупинено.</translation>
    </message>
    <message>
        <source>Could not save the undo plan.</source>
        <translation>Не вдалося зберегти план скасування.</translation>
    </message>
    <message>
        <source>No absolute destination folder is set.</source>
        <translation>Не задано абсолютну теку призначення.</translation>
    </message>
    <message>
        <source>No undo folder is set.</source>
        <translation>Не задано теку для скасування.</translation>
    </message>
    <message>
        <source>Filename is invalid.</source>
        <translation>Неприпустиме ім&apos;я файлу.</translation>
    </message>
    <message>
        <source>Filename contains disallowed characters.</source>
        <translation>Ім&apos;я файлу містить неприпустимі символи.</translation>
    </message>
    <message>
        <source>Filename has leading/trailing space or dot.</source>
        <translation>Ім&apos;я файлу починається або закінчується пробілом чи крапкою.</translation>
    </message>
    <message>
        <source>Filename is a reserved name.</source>
        <translation>Ім&apos;я файлу є зарезервованим.</translation>
    </message>
    <message>
        <source>Category or subcategory exceeds max length.</source>
        <translation>Категорія або підкатегорія перевищує допустиму довжину.</translation>
    </message>
    <message>
        <source>Category or subcategory contains disallowed characters.</source>
        <translation>Категорія або підкатегорія містить недопустимі символи.</translation>
    </message>
    <message>
        <source>Category or subcategory looks like a file extension.</source>
        <translation>Категорія або підкатегорія схожа на розширення файлу.</translation>
    </message>
    <message>
        <source>Category or subcategory is a reserved name.</source>
        <translation>Категорія або підкатегорія є зарезервованою назвою.</translation>
    </message>
    <message>
        <source>Category or subcategory has leading/trailing space or dot.</source>
        <translation>Категорія або підкатегорія починається чи закінчується пробілом або крапкою.</translation>
    </message>
    <message>
        <source>Category and subcategory are identical.</source>
        <translation>Категорія і підкатегорія однакові.</translation>
    </message>
    <message>
        <source>Rename-only entry skipped by categorization operation.</source>
        <translation>Запис лише для перейменування пропущено категоризацією.</translation>
    </message>
    <message>
        <source>No rename suggested.</source>
        <translation>Нову назву не запропоновано.</translation>
    </message>
    <message>
        <source>No rename needed.</source>
        <translation>Перейменування не потрібне.</translation>
    </message>
    <message>
        <source>Rename failed.</source>
        <translation>Не вдалося перейменувати.</translation>
    </message>
    <message>
        <source>Target folder does not exist.</source>
        <translation>Цільова тека не існує.</translation>
    </message>
    <message>
        <source>Could not create target folder.</source>
        <translation>Не вдалося створити цільову теку.</translation>
    </message>
    <message>
        <source>Move failed.</source>
        <translation>Не вдалося перемістити.</translation>
    </message>
    <message>
        <source>Category is missing.</source>
        <translation>Категорія відсутня.</translation>
    </message>
    <message>
        <source>Another entry names the same file.</source>
        <translation>Інший запис вказує на той самий файл.</translation>
    </message>
    <message>
        <source>Entry folder is not an absolute path.</source>
        <translation>Тека запису не є абсолютним шляхом.</translation>
    </message>
    <message>
        <source>Entry file name is not a single path component.</source>
        <translation>Ім&apos;я файлу запису не є одним компонентом шляху.</translation>
    </message>
    <message>
        <source>Entry lies outside the reviewed paths.</source>
        <translation>Запис лежить поза перевіреними шляхами.</translation>
    </message>
    <message>
        <source>Entry changed after review: it was a folder and is now a file.</source>
        <translation>Запис змінився після перевірки: це була тека, а тепер файл.</translation>
    </message>
    <message>
        <source>Entry changed after review: it was a file and is now a folder.</source>
        <translation>Запис змінився після перевірки: це був файл, а тепер тека.</translation>
    </message>
    <message>
        <source>Entry changed after review: its size was %1 bytes and is now %2 bytes.</source>
        <translation>Запис змінився після перевірки: його розмір був %1 байтів, а тепер %2 байтів.</translation>
    </message>
    <message>
        <source>Entry changed after review: it was modified after the review.</source>
        <translation>Запис змінився після перевірки: його змінено після перевірки.</translation>
    </message>
    <message>
        <source>The destination folder cannot be made: &apos;%1&apos; is a file.</source>
        <translation>Неможливо створити теку призначення: «%1» — це файл.</translation>
    </message>
    <message>
        <source>Destination folder leads outside the chosen folder through &apos;%1&apos;.</source>
        <translation>Тека призначення виходить за межі вибраної теки через «%1».</translation>
    </message>
    <message>
        <source>Target folder must be relative.</source>
        <translation>Цільова тека має бути відносною.</translation>
    </message>
    <message>
        <source>Target folder is empty.</source>
        <translation>Цільова тека порожня.</translation>
    </message>
    <message>
        <source>Target folder path is too long.</source>
        <translation>Шлях цільової теки задовгий.</translation>
    </message>
    <message>
        <source>Target folder contains an invalid path segment.</source>
        <translation>Цільова тека містить неприпустимий компонент шляху.</translation>
    </message>
    <message>
        <source>Target folder segment is too long.</source>
        <translation>Компонент цільової теки задовгий.</translation>
    </message>
    <message>
        <source>Target folder contains disallowed characters.</source>
        <translation>Цільова тека містить неприпустимі символи.</translation>
    </message>
    <message>
        <source>Target folder segment has leading/trailing space or dot.</source>
        <translation>Компонент цільової теки починається або закінчується пробілом чи крапкою.</translation>
    </message>
    <message>
        <source>Target folder segment is a reserved name.</source>
        <translation>Компонент цільової теки є зарезервованим ім&apos;ям.</translation>
    </message>
    <message>
        <source>Target folder lies outside the destination folder.</source>
        <translation>Цільова тека лежить поза текою призначення.</translation>
    </message>
    <message>
        <source>Invalid category/subcategory: %1</source>
        <translation>Неприпустима категорія/підкатегорія: %1</translation>
    </message>
    <message>
        <source>Invalid folder: %1</source>
        <translation>Неприпустима тека: %1</translation>
    </message>
    <message>
        <source>Invalid file name: %1</source>
        <translation>Неприпустиме ім&apos;я файлу: %1</translation>
    </message>
    <message>
        <source>Invalid destination file name: %1</source>
        <translation>Неприпустиме ім&apos;я файлу призначення: %1</translation>
    </message>
    <message>
        <source>Source folder is empty</source>
        <translation>Вихідна тека порожня</translation>
    </message>
    <message>
        <source>Source folder is not an absolute path</source>
        <translation>Вихідна тека не є абсолютним шляхом</translation>
    </message>
    <message>
        <source>Destination folder is not an absolute path</source>
        <translation>Тека призначення не є абсолютним шляхом</translation>
    </message>
    <message>
        <source>File name is empty</source>
        <translation>Ім&apos;я файлу порожнє</translation>
    </message>
    <message>
        <source>File name is . or ..</source>
        <translation>Ім&apos;я файлу — . або ..</translation>
    </message>
    <message>
        <source>File name contains a path separator</source>
        <translation>Ім&apos;я файлу містить роздільник шляху</translation>
    </message>
    <message>
        <source>No target folder was chosen in &apos;%1&apos;: the folder request failed: %2</source>
        <translation>Цільову теку в «%1» не вибрано: запит теки не вдався: %2</translation>
    </message>
    <message>
        <source>No target folder could be chosen: the destination &apos;%1&apos; has no folders to sort into and new folders are not allowed (sorting mode: existing folder tree).</source>
        <translation>Не вдалося вибрати цільову теку: у місці призначення «%1» немає тек для сортування, а нові теки не дозволено (режим сортування: наявна структура тек).</translation>
    </message>
    <message>
        <source>No existing folder of &apos;%1&apos; suits this entry and new folders are not allowed.</source>
        <translation>Жодна наявна тека в «%1» не підходить для цього запису, а нові теки не дозволено.</translation>
    </message>
    <message>
        <source>No valid target folder could be chosen in &apos;%1&apos;.</source>
        <translation>Не вдалося вибрати допустиму цільову теку в «%1».</translation>
    </message>
    <message>
        <source>No target folder was chosen in &apos;%1&apos;: the model&apos;s folder answer could not be read.</source>
        <translation>У «%1» не вибрано цільову теку: не вдалося прочитати відповідь моделі щодо теки.</translation>
    </message>
    <message>
        <source>The local model did not answer any of the first requests in time. %1</source>
        <translation>Локальна модель не відповіла вчасно на жоден із перших запитів. %1</translation>
    </message>
    <message>
        <source>Invalid rename: %1</source>
        <translation>Неприпустиме перейменування: %1</translation>
    </message>
    <message>
        <source>Validation failed: %1</source>
        <translation>Перевірка не вдалася: %1</translation>
    </message>
    <message>
        <source>Invalid target folder: %1</source>
        <translation>Неприпустима цільова тека: %1</translation>
    </message>
    <message>
        <source>Target folder does not exist</source>
        <translation>Цільова тека не існує</translation>
    </message>
    <message>
        <source>Filename is empty</source>
        <translation>Ім&apos;я файлу порожнє</translation>
    </message>
    <message>
        <source>Filename is invalid</source>
        <translation>Неприпустиме ім&apos;я файлу</translation>
    </message>
    <message>
        <source>Filename contains disallowed characters</source>
        <translation>Ім&apos;я файлу містить неприпустимі символи</translation>
    </message>
    <message>
        <source>Filename has leading/trailing space or dot</source>
        <translation>Ім&apos;я файлу починається або закінчується пробілом чи крапкою</translation>
    </message>
    <message>
        <source>Filename is a reserved name</source>
        <translation>Ім&apos;я файлу є зарезервованим</translation>
    </message>
    <message>
        <source>Invalid model or row</source>
        <translation>Неприпустима модель або рядок</translation>
    </message>
    <message>
        <source>Base dir empty</source>
        <translation>Базова тека порожня</translation>
    </message>
    <message>
        <source>Missing file/category item</source>
        <translation>Бракує елемента файлу або категорії</translation>
    </message>
    <message>
        <source>Missing row metadata</source>
        <translation>Бракує даних рядка</translation>
    </message>
    <message>
        <source>Missing target folder item</source>
        <translation>Бракує елемента цільової теки</translation>
    </message>
    <message>
        <source>Exception building preview record</source>
        <translation>Помилка під час створення запису попереднього перегляду</translation>
    </message>
    <message>
        <source>Entry changed after review: it is another file than the one reviewed.</source>
        <translation>Запис змінився після перевірки: це інший файл, а не той, що був перевірений.</translation>
    </message>
    <message>
        <source>Entry changed after review: its folder now leads outside the chosen folder.</source>
        <translation>Запис змінився після перевірки: його тека тепер виходить за межі вибраної теки.</translation>
    </message>
    <message>
        <source>Not analysed or moved: its path is longer than the system allows (%1 bytes, at most %2).</source>
        <translation>Не проаналізовано й не переміщено: шлях довший, ніж дозволяє система (%1 байт, щонайбільше %2).</translation>
    </message>
    <message>
        <source>Source path is missing.</source>
        <translation>Шлях джерела відсутній.</translation>
    </message>
    <message>
        <source>Destination path already exists.</source>
        <translation>Шлях призначення вже існує.</translation>
    </message>
    <message>
        <source>Destination path is missing.</source>
        <translation>Шлях призначення відсутній.</translation>
    </message>
    <message>
        <source>Source path already exists.</source>
        <translation>Шлях джерела вже існує.</translation>
    </message>
    <message>
        <source>Not moved: a link that would no longer reach its target.</source>
        <translation>Не переміщено: посилання, яке більше не досягало б своєї цілі.</translation>
    </message>
    <message>
        <source>Not moved: the file is in use by another program (it may still be being written).</source>
        <translation>Не переміщено: файл використовує інша програма (можливо, його ще записують).</translation>
    </message>
    <message>
        <source>Not moved: a partial download or a lock file of another program.</source>
        <translation>Не переміщено: незавершене завантаження або файл блокування іншої програми.</translation>
    </message>
    <message>
        <source>Not taken back: the entry there is not the one that was moved.</source>
        <translation>Не повернено: запис там — не той, що було переміщено.</translation>
    </message>
    <message>
        <source>Not taken back: &apos;%1&apos; is no longer the folder the entry was moved into.</source>
        <translation>Не повернено: «%1» більше не та тека, до якої було переміщено запис.</translation>
    </message>
    <message>
        <source>Not taken back: &apos;%1&apos; is no longer the folder the entry came from.</source>
        <translation>Не повернено: «%1» більше не та тека, з якої прийшов запис.</translation>
    </message>
    <message>
        <source>Nothing was moved: &apos;%1&apos; is no longer the folder that was reviewed (it was replaced, or swapped for a link, since).</source>
        <translation>Нічого не переміщено: «%1» більше не та тека, яку було перевірено (відтоді її замінили або підмінили посиланням).</translation>
    </message>
    <message>
        <source>Copy completed, but failed to remove source &apos;%1&apos;: %2. Complete copy retained at &apos;%3&apos;.</source>
        <translation>Копіювання завершено, але не вдалося видалити джерело «%1»: %2. Повну копію збережено в «%3».</translation>
    </message>
    <message>
        <source>Copy completed, but the source changed while it was being copied, so it was kept at &apos;%1&apos;. The copy at &apos;%2&apos; may lack the latest changes.</source>
        <translation>Копіювання завершено, але джерело змінилося під час копіювання, тому його збережено в «%1». У копії в «%2» може бракувати останніх змін.</translation>
    </message>
    <message>
        <source>Copy completed, but entries of the source changed or appeared while it was being moved, so they were kept at &apos;%1&apos;. The copy at &apos;%2&apos; may lack them.</source>
        <translation>Копіювання завершено, але записи джерела змінилися або з&apos;явилися під час переміщення, тому їх збережено в «%1». У копії в «%2» їх може бракувати.</translation>
    </message>
    <message>
        <source>Not moved: the new name is longer than the system allows (%1 bytes, at most %2).</source>
        <translation>Не переміщено: нова назва довша, ніж дозволяє система (%1 байт, щонайбільше %2).</translation>
    </message>
    <message>
        <source>Not moved: the destination path is longer than the system allows (%1 bytes, at most %2).</source>
        <translation>Не переміщено: шлях призначення довший, ніж дозволяє система (%1 байт, щонайбільше %2).</translation>
    </message>
</context>
<context>
    <name>SortingRulesDialog</name>
    <message>
        <source>Could not save settings to &apos;%1&apos;.</source>
        <translation>Не вдалося зберегти налаштування в &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Sorting Rules</source>
        <translation>Правила сортування</translation>
    </message>
    <message>
        <source>Maximum filename words</source>
        <translation>Максимум слів у назві файлу</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Зображення</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Документи</translation>
    </message>
    <message>
        <source>%1 words</source>
        <translation>слів: %1</translation>
    </message>
    <message>
        <source>Set the maximum number of descriptive words in suggested picture filenames (3 to 6). Added dates and other details may make the full name longer.</source>
        <translation>Задайте максимальну кількість описових слів у запропонованих назвах файлів зображень (від 3 до 6). Додані дати й інші відомості можуть зробити повну назву довшою.</translation>
    </message>
    <message>
        <source>Set the maximum number of descriptive words in suggested document filenames (3 to 6). Added dates and other details may make the full name longer.</source>
        <translation>Задайте максимальну кількість описових слів у запропонованих назвах файлів документів (від 3 до 6). Додані дати й інші відомості можуть зробити повну назву довшою.</translation>
    </message>
    <message>
        <source>Image filename word limit</source>
        <translation>Межа слів у назві файлу зображення</translation>
    </message>
    <message>
        <source>Document filename word limit</source>
        <translation>Межа слів у назві файлу документа</translation>
    </message>
</context>
<context>
    <name>StoragePluginDialog</name>
    <message>
        <source>Manage Storage Plugins</source>
        <translation>Керування плагінами сховищ</translation>
    </message>
    <message>
        <source>Install optional storage plugins to enable compatibility support for cloud-backed folders.</source>
        <translation>Встановіть необов’язкові плагіни сховищ, щоб увімкнути підтримку сумісності з хмарними теками.</translation>
    </message>
    <message>
        <source>Plugin</source>
        <translation>Плагін</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Дія</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Встановити</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source> (Installed)</source>
        <translation> (встановлено)</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Оновити</translation>
    </message>
    <message>
        <source>Unknown plugin.</source>
        <translation>Невідомий плагін.</translation>
    </message>
    <message>
        <source>A newer or refreshed package can be installed from the configured plugin source.</source>
        <translation>Новіший або оновлений пакет можна встановити з налаштованого джерела плагінів.</translation>
    </message>
    <message>
        <source>This plugin entry point is not supported by this version of the app.</source>
        <translation>Ця точка входу плагіна не підтримується цією версією застосунку.</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>Не вдалося перевірити оновлення</translation>
    </message>
    <message>
        <source>Failed to check for storage plugin updates.</source>
        <translation>Не вдалося перевірити оновлення плагінів сховищ.</translation>
    </message>
    <message>
        <source>Install failed</source>
        <translation>Не вдалося встановити</translation>
    </message>
    <message>
        <source>Failed to install plugin.</source>
        <translation>Не вдалося встановити плагін.</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Не вдалося оновити</translation>
    </message>
    <message>
        <source>Failed to update plugin.</source>
        <translation>Не вдалося оновити плагін.</translation>
    </message>
    <message>
        <source>Uninstall failed</source>
        <translation>Не вдалося видалити</translation>
    </message>
    <message>
        <source>Failed to uninstall plugin.</source>
        <translation>Не вдалося видалити плагін.</translation>
    </message>
    <message>
        <source>Install Storage Plugin</source>
        <translation>Встановлення плагіна сховища</translation>
    </message>
    <message>
        <source>Tessary plugins (*.tsryplugin *.zip);;All files (*)</source>
        <translation>Плагіни Tessary (*.tsryplugin *.zip);;Усі файли (*)</translation>
    </message>
    <message>
        <source>Failed to install plugin archive.</source>
        <translation>Не вдалося встановити архів плагіна.</translation>
    </message>
    <message>
        <source>Not supported</source>
        <translation>Не підтримується</translation>
    </message>
    <message>
        <source>Uninstall removes it</source>
        <translation>«Видалити» прибирає його</translation>
    </message>
    <message>
        <source>Install adds it</source>
        <translation>«Встановити» додає його</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Перевірити оновлення</translation>
    </message>
    <message>
        <source>Install from File...</source>
        <translation>Встановити з файлу...</translation>
    </message>
    <message>
        <source>Install from File... with its signed package</source>
        <translation>«Встановити з файлу...» з його підписаним пакетом</translation>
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
        <translation>Албанська</translation>
    </message>
    <message>
        <source>Amharic</source>
        <translation>Амхарська</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Арабська</translation>
    </message>
    <message>
        <source>Armenian</source>
        <translation>Вірменська</translation>
    </message>
    <message>
        <source>Assamese</source>
        <translation>Асамська</translation>
    </message>
    <message>
        <source>Azerbaijani</source>
        <translation>Азербайджанська</translation>
    </message>
    <message>
        <source>Basque</source>
        <translation>Баскська</translation>
    </message>
    <message>
        <source>Belarusian</source>
        <translation>Білоруська</translation>
    </message>
    <message>
        <source>Bengali</source>
        <translation>Бенгальська</translation>
    </message>
    <message>
        <source>Bhojpuri</source>
        <translation>Бходжпурі</translation>
    </message>
    <message>
        <source>Bosnian</source>
        <translation>Боснійська</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>Болгарська</translation>
    </message>
    <message>
        <source>Burmese</source>
        <translation>Бірманська</translation>
    </message>
    <message>
        <source>Catalan</source>
        <translation>Каталанська</translation>
    </message>
    <message>
        <source>Corsican</source>
        <translation>Корсиканська</translation>
    </message>
    <message>
        <source>Croatian</source>
        <translation>Хорватська</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Чеська</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Данська</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Нідерландська</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Англійська</translation>
    </message>
    <message>
        <source>Esperanto</source>
        <translation>Есперанто</translation>
    </message>
    <message>
        <source>Estonian</source>
        <translation>Естонська</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Фінська</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Французька</translation>
    </message>
    <message>
        <source>Frisian</source>
        <translation>Фризька</translation>
    </message>
    <message>
        <source>Galician</source>
        <translation>Галісійська</translation>
    </message>
    <message>
        <source>Georgian</source>
        <translation>Грузинська</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Німецька</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Грецька</translation>
    </message>
    <message>
        <source>Gujarati</source>
        <translation>Гуджараті</translation>
    </message>
    <message>
        <source>Haitian Creole</source>
        <translation>Гаїтянська креольська</translation>
    </message>
    <message>
        <source>Hausa</source>
        <translation>Хауса</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Іврит</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>Гінді</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Угорська</translation>
    </message>
    <message>
        <source>Icelandic</source>
        <translation>Ісландська</translation>
    </message>
    <message>
        <source>Igbo</source>
        <translation>Ігбо</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>Індонезійська</translation>
    </message>
    <message>
        <source>Irish</source>
        <translation>Ірландська</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Італійська</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Японська</translation>
    </message>
    <message>
        <source>Javanese</source>
        <translation>Яванська</translation>
    </message>
    <message>
        <source>Kannada</source>
        <translation>Каннада</translation>
    </message>
    <message>
        <source>Kazakh</source>
        <translation>Казахська</translation>
    </message>
    <message>
        <source>Khmer</source>
        <translation>Кхмерська</translation>
    </message>
    <message>
        <source>Kinyarwanda</source>
        <translation>Кіньяруанда</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Корейська</translation>
    </message>
    <message>
        <source>Kurdish</source>
        <translation>Курдська</translation>
    </message>
    <message>
        <source>Kyrgyz</source>
        <translation>Киргизька</translation>
    </message>
    <message>
        <source>Lao</source>
        <translation>Лаоська</translation>
    </message>
    <message>
        <source>Latvian</source>
        <translation>Латиська</translation>
    </message>
    <message>
        <source>Lithuanian</source>
        <translation>Литовська</translation>
    </message>
    <message>
        <source>Luxembourgish</source>
        <translation>Люксембурзька</translation>
    </message>
    <message>
        <source>Macedonian</source>
        <translation>Македонська</translation>
    </message>
    <message>
        <source>Malay</source>
        <translation>Малайська</translation>
    </message>
    <message>
        <source>Malayalam</source>
        <translation>Малаялам</translation>
    </message>
    <message>
        <source>Maltese</source>
        <translation>Мальтійська</translation>
    </message>
    <message>
        <source>Marathi</source>
        <translation>Маратхі</translation>
    </message>
    <message>
        <source>Mongolian</source>
        <translation>Монгольська</translation>
    </message>
    <message>
        <source>Nepali</source>
        <translation>Непальська</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Норвезька</translation>
    </message>
    <message>
        <source>Odia</source>
        <translation>Орія</translation>
    </message>
    <message>
        <source>Pashto</source>
        <translation>Пушту</translation>
    </message>
    <message>
        <source>Persian</source>
        <translation>Перська</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Польська</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Португальська</translation>
    </message>
    <message>
        <source>Punjabi</source>
        <translation>Панджабі</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Румунська</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Російська</translation>
    </message>
    <message>
        <source>Serbian</source>
        <translation>Сербська</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>Китайська (спрощена)</translation>
    </message>
    <message>
        <source>Sindhi</source>
        <translation>Сіндхі</translation>
    </message>
    <message>
        <source>Sinhala</source>
        <translation>Сингальська</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>Словацька</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>Словенська</translation>
    </message>
    <message>
        <source>Somali</source>
        <translation>Сомалі</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Іспанська</translation>
    </message>
    <message>
        <source>Swahili</source>
        <translation>Суахілі</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Шведська</translation>
    </message>
    <message>
        <source>Tagalog</source>
        <translation>Тагальська</translation>
    </message>
    <message>
        <source>Tamil</source>
        <translation>Тамільська</translation>
    </message>
    <message>
        <source>Telugu</source>
        <translation>Телугу</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Тайська</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>Китайська (традиційна)</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Турецька</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Українська</translation>
    </message>
    <message>
        <source>Urdu</source>
        <translation>Урду</translation>
    </message>
    <message>
        <source>Uyghur</source>
        <translation>Уйгурська</translation>
    </message>
    <message>
        <source>Uzbek</source>
        <translation>Узбецька</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>В’єтнамська</translation>
    </message>
    <message>
        <source>Welsh</source>
        <translation>Валлійська</translation>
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
        <translation>&amp;Англійська</translation>
    </message>
    <message>
        <source>&amp;French</source>
        <translation>Фран&amp;цузька</translation>
    </message>
    <message>
        <source>&amp;German</source>
        <translation>Ні&amp;мецька</translation>
    </message>
    <message>
        <source>&amp;Hindi</source>
        <translation>&amp;Гінді</translation>
    </message>
    <message>
        <source>&amp;Italian</source>
        <translation>&amp;Італійська</translation>
    </message>
    <message>
        <source>&amp;Spanish</source>
        <translation>І&amp;спанська</translation>
    </message>
    <message>
        <source>&amp;Turkish</source>
        <translation>&amp;Турецька</translation>
    </message>
    <message>
        <source>&amp;Korean</source>
        <translation>&amp;Корейська</translation>
    </message>
    <message>
        <source>&amp;Simplified Chinese</source>
        <translation>К&amp;итайська (спрощена)</translation>
    </message>
    <message>
        <source>&amp;Dutch</source>
        <translation>&amp;Нідерландська</translation>
    </message>
    <message>
        <source>&amp;Swedish</source>
        <translation>&amp;Шведська</translation>
    </message>
    <message>
        <source>&amp;Icelandic</source>
        <translation>Іс&amp;ландська</translation>
    </message>
    <message>
        <source>&amp;Norwegian</source>
        <translation>Нор&amp;везька</translation>
    </message>
    <message>
        <source>&amp;Finnish</source>
        <translation>&amp;Фінська</translation>
    </message>
    <message>
        <source>&amp;Danish</source>
        <translation>&amp;Данська</translation>
    </message>
    <message>
        <source>&amp;Portuguese</source>
        <translation>&amp;Португальська</translation>
    </message>
    <message>
        <source>&amp;Polish</source>
        <translation>П&amp;ольська</translation>
    </message>
    <message>
        <source>&amp;Russian</source>
        <translation>&amp;Російська</translation>
    </message>
    <message>
        <source>&amp;Ukrainian</source>
        <translation>&amp;Українська</translation>
    </message>
    <message>
        <source>Sorting rules...</source>
        <translation>Правила сортування...</translation>
    </message>
    <message>
        <source>Choose what to sort, how to group files, and how to name pictures and documents.</source>
        <translation>Виберіть, що сортувати, як групувати файли та як називати зображення й документи.</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Огляд…</translation>
    </message>
    <message>
        <source>Destination:</source>
        <translation>Призначення:</translation>
    </message>
    <message>
        <source>Create category folders</source>
        <translation>Створювати теки категорій</translation>
    </message>
    <message>
        <source>Use existing folder structure</source>
        <translation>Використовувати наявну структуру тек</translation>
    </message>
    <message>
        <source>Create new category folders, or sort into the existing folders at your chosen destination.</source>
        <translation>Створіть нові теки категорій або сортуйте в наявні теки у вибраному місці призначення.</translation>
    </message>
    <message>
        <source>Stop analyzing</source>
        <translation>Зупинити аналіз</translation>
    </message>
    <message>
        <source>Analyze folder</source>
        <translation>Аналізувати теку</translation>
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
        <translation>Категорія</translation>
    </message>
    <message>
        <source>Subcategory</source>
        <translation>Підкатегорія</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Стан</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Тека</translation>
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
        <translation>&amp;Редагування</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вигляд</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Налаштування</translation>
    </message>
    <message>
        <source>&amp;Plugins</source>
        <translation>&amp;Плагіни</translation>
    </message>
    <message>
        <source>&amp;Development</source>
        <translation>Р&amp;озробка</translation>
    </message>
    <message>
        <source>&amp;Tests</source>
        <translation>&amp;Тести</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Вийти</translation>
    </message>
    <message>
        <source>Create folder structure...</source>
        <translation>Створити структуру тек...</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копіювати</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Ви&amp;різати</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Вст&amp;авити</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Видалити</translation>
    </message>
    <message>
        <source>File &amp;Explorer</source>
        <translation>&amp;Провідник</translation>
    </message>
    <message>
        <source>Select &amp;LLM…</source>
        <translation>Вибрати &amp;LLM…</translation>
    </message>
    <message>
        <source>&amp;About Tessary</source>
        <translation>&amp;Про Tessary</translation>
    </message>
    <message>
        <source>&amp;Quick Start Guide</source>
        <translation>&amp;Короткий посібник</translation>
    </message>
    <message>
        <source>&amp;FAQ</source>
        <translation>&amp;FAQ</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Довідка</translation>
    </message>
    <message>
        <source>File Explorer</source>
        <translation>Провідник</translation>
    </message>
    <message>
        <source>Choose the AI models used to sort and rename files. Local models run on your computer; API connections send analysis data to the selected server.</source>
        <translation>Виберіть моделі ШІ для сортування й перейменування файлів. Локальні моделі працюють на вашому комп’ютері; підключення API надсилають дані для аналізу на вибраний сервер.</translation>
    </message>
    <message>
        <source>Create or edit lists of category names to use when sorting into category folders.</source>
        <translation>Створюйте й змінюйте списки назв категорій для сортування за теками категорій.</translation>
    </message>
    <message>
        <source>Forget sorting preferences learned from your approved changes. Your files stay in place, and saved analysis results are kept. You will be asked to confirm first.</source>
        <translation>Забути вподобання сортування, вивчені з ухвалених вами змін. Файли залишаться на місці, збережені результати аналізу збережуться. Спершу буде запитано підтвердження.</translation>
    </message>
    <message>
        <source>Review or clear results saved from earlier analyses. This does not delete your files.</source>
        <translation>Перегляньте або очистьте результати попередніх аналізів. Ваші файли при цьому не видаляються.</translation>
    </message>
    <message>
        <source>Choose the language for the app&apos;s windows and menus.</source>
        <translation>Виберіть мову вікон і меню застосунку.</translation>
    </message>
    <message>
        <source>Choose the language for category folder names and suggested filenames. Existing folders keep their names.</source>
        <translation>Виберіть мову назв тек категорій і запропонованих назв файлів. Наявні теки збережуть свої назви.</translation>
    </message>
    <message>
        <source>Cancelling analysis…</source>
        <translation>Скасування аналізу…</translation>
    </message>
    <message>
        <source>Analyzing…</source>
        <translation>Аналіз…</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Тека:</translation>
    </message>
    <message>
        <source>Choose the folder containing the files you want to sort.</source>
        <translation>Виберіть теку з файлами, які потрібно відсортувати.</translation>
    </message>
    <message>
        <source>Choose where sorted files and folders should go. Leave this blank to sort within the folder you are analyzing. Renaming alone does not move files.</source>
        <translation>Виберіть, куди помістити відсортовані файли й теки. Залиште поле порожнім, щоб сортувати всередині аналізованої теки. Саме лише перейменування не переміщує файли.</translation>
    </message>
    <message>
        <source>Use subcategories</source>
        <translation>Використовувати підкатегорії</translation>
    </message>
    <message>
        <source>Create subfolders within category folders, for example Documents &gt; Invoices. Applies only when creating category folders.</source>
        <translation>Створювати підтеки в теках категорій, наприклад Документи &gt; Рахунки. Діє лише під час створення тек категорій.</translation>
    </message>
    <message>
        <source>Sorting style</source>
        <translation>Стиль сортування</translation>
    </message>
    <message>
        <source>Choose More refined for detailed categories, or More consistent to group similar items under the same category names.</source>
        <translation>Виберіть «Докладніше» для детальних категорій або «Послідовніше», щоб групувати схожі елементи під однаковими назвами категорій.</translation>
    </message>
    <message>
        <source>More refined</source>
        <translation>Докладніше</translation>
    </message>
    <message>
        <source>Use more detailed category names to describe each item, even if similar items end up in different categories.</source>
        <translation>Використовувати докладніші назви категорій для опису кожного елемента, навіть якщо схожі елементи потраплять до різних категорій.</translation>
    </message>
    <message>
        <source>More consistent</source>
        <translation>Послідовніше</translation>
    </message>
    <message>
        <source>Group similar items under the same category names to keep your folders more consistent.</source>
        <translation>Групувати схожі елементи під однаковими назвами категорій, щоб ваші теки були послідовнішими.</translation>
    </message>
    <message>
        <source>Suggest new folders when needed</source>
        <translation>Пропонувати нові теки за потреби</translation>
    </message>
    <message>
        <source>When sorting into existing folders, suggest a new folder if none fits. New folders are created only when you apply the changes.</source>
        <translation>Під час сортування в наявні теки пропонувати нову теку, якщо жодна не підходить. Нові теки створюються лише після застосування змін.</translation>
    </message>
    <message>
        <source>Choose a starter folder structure and where to create it. You can then sort files into those folders.</source>
        <translation>Виберіть початкову структуру тек і місце, де її створити. Потім можна сортувати файли за цими теками.</translation>
    </message>
    <message>
        <source>Use a whitelist</source>
        <translation>Використовувати білий список</translation>
    </message>
    <message>
        <source>Use only category and subcategory names from a list you choose. This applies when sorting into category folders.</source>
        <translation>Використовувати лише назви категорій і підкатегорій із вибраного списку. Діє під час сортування за теками категорій.</translation>
    </message>
    <message>
        <source>Choose the list of allowed category names to use when the whitelist is enabled.</source>
        <translation>Виберіть список дозволених назв категорій, що використовується, коли білий список увімкнено.</translation>
    </message>
    <message>
        <source>Sort files</source>
        <translation>Сортувати файли</translation>
    </message>
    <message>
        <source>Sort individual files into suitable folders. You can review the suggested moves before applying them.</source>
        <translation>Сортувати окремі файли за відповідними теками. Запропоновані переміщення можна переглянути перед застосуванням.</translation>
    </message>
    <message>
        <source>Sort folders</source>
        <translation>Сортувати теки</translation>
    </message>
    <message>
        <source>Sort whole folders while keeping their contents together.</source>
        <translation>Сортувати теки повністю, не розділяючи їхній вміст.</translation>
    </message>
    <message>
        <source>Scan subfolders</source>
        <translation>Сканувати підтеки</translation>
    </message>
    <message>
        <source>Also look inside subfolders when finding files and folders to sort.</source>
        <translation>Шукати файли й теки для сортування також у підтеках.</translation>
    </message>
    <message>
        <source>Process picture files only (ignore any other files)</source>
        <translation>Обробляти лише зображення (пропускати інші файли)</translation>
    </message>
    <message>
        <source>Work only with supported picture files in your selection.</source>
        <translation>Працювати лише з підтримуваними файлами зображень із вибраного.</translation>
    </message>
    <message>
        <source>Add image creation date (if available) to category name</source>
        <translation>Додавати дату створення зображення (якщо є) до назви категорії</translation>
    </message>
    <message>
        <source>Include a picture&apos;s creation date in its category folder name when the date is available. Existing folders keep their names.</source>
        <translation>Включати дату створення зображення в назву його теки категорії, якщо дата відома. Наявні теки збережуть свої назви.</translation>
    </message>
    <message>
        <source>Add photo date and place to filename (if available)</source>
        <translation>Додавати дату й місце зйомки до назви файлу (якщо є)</translation>
    </message>
    <message>
        <source>Dates are read locally from photo metadata. Place lookup sends photo GPS coordinates rounded to three decimal places to OpenStreetMap&apos;s Nominatim service, including when using local AI models. Turn this option off to keep photo locations local.</source>
        <translation>Дати зчитуються локально з метаданих фотографій. Пошук місця надсилає GPS-координати фотографій, округлені до трьох знаків після коми, до служби Nominatim проєкту OpenStreetMap, зокрема й під час використання локальних моделей ШІ. Вимкніть цей параметр, щоб розташування фотографій залишалися локальними.</translation>
    </message>
    <message>
        <source>Add audio/video metadata to file name (if available)</source>
        <translation>Додавати метадані аудіо/відео до назви файлу (якщо є)</translation>
    </message>
    <message>
        <source>Use details such as the year, artist, title, or album to suggest clearer names for music and video files when available.</source>
        <translation>Використовувати відомості, як-от рік, виконавець, назва чи альбом, щоб пропонувати зрозуміліші назви для музичних і відеофайлів, якщо відомості доступні.</translation>
    </message>
    <message>
        <source>Offer to rename picture files</source>
        <translation>Пропонувати перейменування зображень</translation>
    </message>
    <message>
        <source>Suggest clearer names for supported picture files. You can review the suggestions before applying them.</source>
        <translation>Пропонувати зрозуміліші назви для підтримуваних файлів зображень. Пропозиції можна переглянути перед застосуванням.</translation>
    </message>
    <message>
        <source>Rename pictures without moving</source>
        <translation>Перейменувати зображення без переміщення</translation>
    </message>
    <message>
        <source>Keep pictures in their current folders and suggest new names only. Picture renaming must also be enabled.</source>
        <translation>Залишати зображення в поточних теках і пропонувати лише нові назви. Перейменування зображень також має бути ввімкнено.</translation>
    </message>
    <message>
        <source>Show or hide picture analysis options</source>
        <translation>Показати або сховати параметри аналізу зображень</translation>
    </message>
    <message>
        <source>Analyze document files by content</source>
        <translation>Аналізувати документи за вмістом</translation>
    </message>
    <message>
        <source>Use the text inside supported documents to suggest suitable folders and clearer names. API connections send extracted document text to the selected server.</source>
        <translation>Використовувати текст підтримуваних документів, щоб пропонувати відповідні теки й зрозуміліші назви. Підключення API надсилають видобутий текст документів на вибраний сервер.</translation>
    </message>
    <message>
        <source>Process document files only (ignore any other files)</source>
        <translation>Обробляти лише документи (пропускати інші файли)</translation>
    </message>
    <message>
        <source>Work only with supported document files in your selection.</source>
        <translation>Працювати лише з підтримуваними файлами документів із вибраного.</translation>
    </message>
    <message>
        <source>Offer to rename document files</source>
        <translation>Пропонувати перейменування документів</translation>
    </message>
    <message>
        <source>Suggest clearer names for supported document files. You can review the suggestions before applying them.</source>
        <translation>Пропонувати зрозуміліші назви для підтримуваних файлів документів. Пропозиції можна переглянути перед застосуванням.</translation>
    </message>
    <message>
        <source>Rename documents without moving</source>
        <translation>Перейменувати документи без переміщення</translation>
    </message>
    <message>
        <source>Keep documents in their current folders and suggest new names only. Document renaming must also be enabled.</source>
        <translation>Залишати документи в поточних теках і пропонувати лише нові назви. Перейменування документів також має бути ввімкнено.</translation>
    </message>
    <message>
        <source>Add document creation date (if available) to category name</source>
        <translation>Додавати дату створення документа (якщо є) до назви категорії</translation>
    </message>
    <message>
        <source>Include a document&apos;s creation date in its category folder name when the date is available. Existing folders keep their names.</source>
        <translation>Включати дату створення документа в назву його теки категорії, якщо дата відома. Наявні теки збережуть свої назви.</translation>
    </message>
    <message>
        <source>Show or hide document analysis options</source>
        <translation>Показати або сховати параметри аналізу документів</translation>
    </message>
    <message>
        <source>Analyze picture files by content</source>
        <translation>Аналізувати зображення за вмістом</translation>
    </message>
    <message>
        <source>Use an AI model to understand what your pictures show. Local models run on your computer; API connections send picture contents to the selected server.</source>
        <translation>Використовувати модель ШІ, щоб зрозуміти, що зображено на картинках. Локальні моделі працюють на вашому комп’ютері; підключення API надсилають вміст зображень на вибраний сервер.</translation>
    </message>
    <message>
        <source>&amp;Interface language</source>
        <translation>Мова &amp;інтерфейсу</translation>
    </message>
    <message>
        <source>&amp;Category language</source>
        <translation>&amp;Мова категорій</translation>
    </message>
    <message>
        <source>&amp;Sorting Rules...</source>
        <translation>&amp;Правила сортування...</translation>
    </message>
    <message>
        <source>System &amp;compatibility check…</source>
        <translation>&amp;Перевірка сумісності системи…</translation>
    </message>
    <message>
        <source>Create &amp;folder structure...</source>
        <translation>&amp;Створити структуру тек...</translation>
    </message>
    <message>
        <source>&amp;Undo last run</source>
        <translation>&amp;Скасувати останній запуск</translation>
    </message>
    <message>
        <source>Rename and categorization &amp;history…</source>
        <translation>&amp;Історія перейменувань і категоризації…</translation>
    </message>
    <message>
        <source>&amp;Manage plugins</source>
        <translation>&amp;Керування плагінами</translation>
    </message>
    <message>
        <source>Manage category &amp;whitelists…</source>
        <translation>Керування &amp;білими списками категорій…</translation>
    </message>
    <message>
        <source>&amp;Reset learned behavior…</source>
        <translation>&amp;Скинути вивчену поведінку…</translation>
    </message>
    <message>
        <source>Cl&amp;ear cache…</source>
        <translation>&amp;Очистити кеш…</translation>
    </message>
    <message>
        <source>&amp;Log prompts and responses to stdout</source>
        <translation>Виводити запити й відповіді в &amp;stdout</translation>
    </message>
    <message>
        <source>&amp;Run large whitelist LLM test…</source>
        <translation>Запустити тест &amp;LLM із великим білим списком…</translation>
    </message>
    <message>
        <source>About Q&amp;t</source>
        <translation>Про &amp;Qt</translation>
    </message>
    <message>
        <source>About A&amp;GPL</source>
        <translation>Про ліцензію &amp;AGPL</translation>
    </message>
</context>
<context>
    <name>VisualModelCatalog</name>
    <message>
        <source>Qwen3.5 4B (text model)</source>
        <translation>Qwen3.5 4B (текстова модель)</translation>
    </message>
    <message>
        <source>Qwen3.5 4B mmproj (vision encoder)</source>
        <translation>Qwen3.5 4B mmproj (візуальний кодувальник)</translation>
    </message>
    <message>
        <source>LLaVA 1.6 Mistral 7B (text model)</source>
        <translation>LLaVA 1.6 Mistral 7B (текстова модель)</translation>
    </message>
    <message>
        <source>LLaVA mmproj (vision encoder)</source>
        <translation>LLaVA mmproj (візуальний кодувальник)</translation>
    </message>
    <message>
        <source>Gemma 3 4B IT (text model)</source>
        <translation>Gemma 3 4B IT (текстова модель)</translation>
    </message>
    <message>
        <source>Gemma 3 4B mmproj (vision encoder)</source>
        <translation>Gemma 3 4B mmproj (візуальний кодувальник)</translation>
    </message>
    <message>
        <source>Custom visual text model</source>
        <translation>Власна візуальна текстова модель</translation>
    </message>
    <message>
        <source>Custom mmproj</source>
        <translation>Власний mmproj</translation>
    </message>
</context>
<context>
    <name>WhitelistManagerDialog</name>
    <message>
        <source>Category whitelists</source>
        <translation>Білі списки категорій</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Додати</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Змінити</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Вилучити</translation>
    </message>
    <message>
        <source>Cannot remove</source>
        <translation>Неможливо вилучити</translation>
    </message>
    <message>
        <source>The default list cannot be removed.</source>
        <translation>Типовий список не можна вилучити.</translation>
    </message>
    <message>
        <source>Remove whitelist</source>
        <translation>Вилучити білий список</translation>
    </message>
    <message>
        <source>Remove the whitelist &quot;%1&quot;?</source>
        <translation>Вилучити білий список &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Could not save the whitelists to &apos;%1&apos;.</source>
        <translation>Не вдалося зберегти білі списки в &apos;%1&apos;.</translation>
    </message>
</context>
</TS>
