<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name>AnalysisCoordinator</name>
    <message>
        <source>[SCAN] Exploring %1</source>
        <translation>[SCAN] %1 taranıyor</translation>
    </message>
    <message>
        <source>[PROCESS] Letting the AI do its magic...</source>
        <translation>[PROCESS] Yapay zekâ sihrini yapıyor...</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Dizin</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Dosya</translation>
    </message>
    <message>
        <source>[SORT] %1 (%2)</source>
        <translation>[SORT] %1 (%2)</translation>
    </message>
    <message>
        <source>[VISION] Using cached suggestion for %1</source>
        <translation>[VISION] %1 için önbellekteki öneri kullanılıyor</translation>
    </message>
    <message>
        <source>[DOC] Using cached suggestion for %1</source>
        <translation>[DOC] %1 için önbellekteki öneri kullanılıyor</translation>
    </message>
    <message>
        <source>[DOC] Analyzing %1</source>
        <translation>[DOC] %1 analiz ediliyor</translation>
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
        <translation>[VISION] Görüntü grubu %1/%2 çözülüyor (%3%)</translation>
    </message>
    <message>
        <source>[VISION] Switching visual analysis to CPU.</source>
        <translation>[VISION] Görsel analiz CPU&apos;ya geçiriliyor.</translation>
    </message>
    <message>
        <source>[VISION-ERROR] %1</source>
        <translation>[VISION-ERROR] %1</translation>
    </message>
    <message>
        <source>[VISION] Visual analysis disabled; falling back to filenames.</source>
        <translation>[VISION] Görsel analiz devre dışı; dosya adlarına dönülüyor.</translation>
    </message>
    <message>
        <source>[VISION] GPU memory issue detected. Switching to CPU.</source>
        <translation>[VISION] GPU bellek sorunu algılandı. CPU&apos;ya geçiliyor.</translation>
    </message>
    <message>
        <source>[VISION] Visual analysis disabled for remaining images.</source>
        <translation>[VISION] Kalan görüntüler için görsel analiz devre dışı bırakıldı.</translation>
    </message>
    <message>
        <source>[VISION] Analyzing %1</source>
        <translation>[VISION] %1 analiz ediliyor</translation>
    </message>
    <message>
        <source>[VISION] Runtime: backend=%1 | text=%2 | mmproj=%3 | batch_size=%4</source>
        <translation>[VISION] Çalışma ortamı: arka uç=%1 | metin=%2 | mmproj=%3 | grup_boyutu=%4</translation>
    </message>
    <message>
        <source>[VISION] Timing %1: load %2 | describe %3 | filename %4 | total %5</source>
        <translation>[VISION] Süreler %1: yükleme %2 | betimleme %3 | dosya adı %4 | toplam %5</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Bilinmiyor</translation>
    </message>
    <message>
        <source>The analysis stopped: the model server at %1 refused the connection.</source>
        <translation>Analiz durdu: %1 adresindeki model sunucusu bağlantıyı reddetti.</translation>
    </message>
    <message>
        <source>The analysis stopped: the model server at %1 closed the connection without an answer.</source>
        <translation>Analiz durdu: %1 adresindeki model sunucusu bağlantıyı yanıt vermeden kapattı.</translation>
    </message>
    <message>
        <source>The analysis stopped: the model server at %1 did not answer in time.</source>
        <translation>Analiz durdu: %1 adresindeki model sunucusu zamanında yanıt vermedi.</translation>
    </message>
    <message>
        <source>The analysis stopped: the model server %1 could not be found.</source>
        <translation>Analiz durdu: %1 model sunucusu bulunamadı.</translation>
    </message>
    <message>
        <source>The analysis stopped: the model server at %1 could not be reached.</source>
        <translation>Analiz durdu: %1 adresindeki model sunucusuna ulaşılamadı.</translation>
    </message>
    <message>
        <source>Check that the server is running and reachable, and that the model chosen in Settings &gt; Select LLM is the one it serves.</source>
        <translation>Sunucunun çalıştığını ve erişilebilir olduğunu, Ayarlar &gt; LLM Seç bölümünde seçilen modelin de sunucunun sunduğu model olduğunu denetleyin.</translation>
    </message>
    <message>
        <source>Files analyzed before the failure: %1 of %2. Their results are kept in the cache; the next analysis asks only for the rest.</source>
        <translation>Hatadan önce analiz edilen dosyalar: %1/%2. Sonuçları önbellekte tutulur; sonraki analiz yalnızca geri kalanını sorar.</translation>
    </message>
    <message>
        <source>[SCAN] Left out of the destination folders (it cannot be read): %1</source>
        <translation>[SCAN] Hedef klasörlerin dışında bırakıldı (okunamıyor): %1</translation>
    </message>
    <message>
        <source>The analysis stopped: the model server at %1 answered every request with a server error.</source>
        <translation>Analiz durdu: %1 adresindeki model sunucusu her isteğe bir sunucu hatasıyla yanıt verdi.</translation>
    </message>
    <message>
        <source>The analysis did not start: the categorization cache %1 cannot be used: %2

No file was sent to the model. Check the file and its folder (or move it away, and a new cache is made), then start Tessary again.</source>
        <translation>Analiz başlatılmadı: kategorilendirme önbelleği %1 kullanılamıyor: %2

Modele hiçbir dosya gönderilmedi. Dosyayı ve klasörünü denetleyin (ya da dosyayı başka bir yere taşıyın; yeni bir önbellek oluşturulur), ardından Tessary&apos;yi yeniden başlatın.</translation>
    </message>
    <message>
        <source>The analysis stopped: the model server at %1 could not process any of the first requests (%2).</source>
        <translation>Analiz durdu: %1 adresindeki model sunucusu ilk isteklerin hiçbirini işleyemedi (%2).</translation>
    </message>
    <message>
        <source>The analysis stopped: the model server at %1 sent an answer larger than %2 MiB, which was not read.</source>
        <translation>Analiz durdu: %1 adresindeki model sunucusu %2 MiB&apos;tan büyük bir yanıt gönderdi; yanıt okunmadı.</translation>
    </message>
    <message>
        <source>[SCAN] Checking earlier results against the folders in %1</source>
        <translation>[SCAN] Önceki sonuçlar %1 içindeki klasörlerle karşılaştırılıyor</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Tessary could not start.</source>
        <translation>Tessary başlatılamadı.</translation>
    </message>
</context>
<context>
    <name>ApplicationRestart</name>
    <message>
        <source>The selected model settings could not be saved. The app will stay open.</source>
        <translation>Seçilen model ayarları kaydedilemedi. Uygulama açık kalacak.</translation>
    </message>
    <message>
        <source>Tessary could not restart. Close and reopen it manually.</source>
        <translation>Tessary yeniden başlatılamadı. Uygulamayı elle kapatıp yeniden açın.</translation>
    </message>
</context>
<context>
    <name>BackendManagementDialog</name>
    <message>
        <source>Manage local backends...</source>
        <translation>Yerel arka uçları yönet...</translation>
    </message>
    <message>
        <source>Changes take effect after restart. Model files are kept. CPU fallback is required while GPU backends are installed.</source>
        <translation>Değişiklikler yeniden başlatmadan sonra geçerli olur. Model dosyaları korunur. GPU arka uçları kuruluyken CPU yedeği gereklidir.</translation>
    </message>
    <message>
        <source>Backend</source>
        <translation>Arka uç</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Durum</translation>
    </message>
    <message>
        <source>This computer</source>
        <translation>Bu bilgisayar</translation>
    </message>
    <message>
        <source>Install...</source>
        <translation>Kur...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>Remove all</source>
        <translation>Tümünü kaldır</translation>
    </message>
    <message>
        <source>Recheck hardware</source>
        <translation>Donanımı yeniden denetle</translation>
    </message>
    <message>
        <source>Cancel pending changes</source>
        <translation>Bekleyen değişiklikleri iptal et</translation>
    </message>
    <message>
        <source>Removal pending</source>
        <translation>Kaldırılmayı bekliyor</translation>
    </message>
    <message>
        <source>Installation pending</source>
        <translation>Kurulmayı bekliyor</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Kurulu</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>Kurulu değil</translation>
    </message>
    <message>
        <source>Supported</source>
        <translation>Destekleniyor</translation>
    </message>
    <message>
        <source>Not supported on this computer</source>
        <translation>Bu bilgisayarda desteklenmiyor</translation>
    </message>
    <message>
        <source>Reinstall...</source>
        <translation>Yeniden kur...</translation>
    </message>
    <message>
        <source>Remove all backends?</source>
        <translation>Tüm arka uçlar kaldırılsın mı?</translation>
    </message>
    <message>
        <source>Remove %1?</source>
        <translation>%1 kaldırılsın mı?</translation>
    </message>
    <message>
        <source>Backend changes could not be applied. Review pending changes in backend management.</source>
        <translation>Arka uç değişiklikleri uygulanamadı. Bekleyen değişiklikleri arka uç yönetiminde gözden geçirin.</translation>
    </message>
    <message>
        <source>Hardware support has changed. Review the local backends for this computer.</source>
        <translation>Donanım desteği değişti. Bu bilgisayarın yerel arka uçlarını gözden geçirin.</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Şimdi değil</translation>
    </message>
    <message>
        <source>Manage local &amp;backends...</source>
        <translation>&amp;Yerel arka uçları yönet...</translation>
    </message>
</context>
<context>
    <name>BackendSetupDialog</name>
    <message>
        <source>Backend installed. Restart Tessary to use local models.</source>
        <translation>Arka uç kuruldu. Yerel modelleri kullanmak için Tessary&apos;yi yeniden başlatın.</translation>
    </message>
    <message>
        <source>Local model backends</source>
        <translation>Yerel model arka uçları</translation>
    </message>
    <message>
        <source>Restart Tessary</source>
        <translation>Tessary&apos;yi yeniden başlat</translation>
    </message>
    <message>
        <source>Restart later</source>
        <translation>Daha sonra yeniden başlat</translation>
    </message>
    <message>
        <source>CPU only</source>
        <translation>Yalnızca CPU</translation>
    </message>
    <message>
        <source>Backend changes are ready. Restart Tessary to apply them.</source>
        <translation>Arka uç değişiklikleri hazır. Uygulamak için Tessary&apos;yi yeniden başlatın.</translation>
    </message>
    <message>
        <source>Checking system compatibility...</source>
        <translation>Sistem uyumluluğu denetleniyor...</translation>
    </message>
    <message>
        <source>Install a backend to run local text and image models on this computer. Model files are downloaded separately.</source>
        <translation>Bu bilgisayarda yerel metin ve görüntü modellerini çalıştırmak için bir arka uç kurun. Model dosyaları ayrıca indirilir.</translation>
    </message>
    <message>
        <source>Download and install</source>
        <translation>İndir ve kur</translation>
    </message>
    <message>
        <source>Install from ZIP...</source>
        <translation>ZIP&apos;ten kur...</translation>
    </message>
    <message>
        <source>Runs on the CPU. Smallest download.</source>
        <translation>CPU üzerinde çalışır. En küçük indirme.</translation>
    </message>
    <message>
        <source>Uses the selected GPU backend and includes a separate CPU backend for fallback.</source>
        <translation>Seçilen GPU arka ucunu kullanır ve yedek olarak ayrı bir CPU arka ucu içerir.</translation>
    </message>
    <message>
        <source>Installed size %1</source>
        <translation>Kurulum boyutu %1</translation>
    </message>
    <message>
        <source>Use an HTTPS download source, or install a matching ZIP pack.</source>
        <translation>HTTPS indirme kaynağı kullanın veya uygun bir ZIP paketi kurun.</translation>
    </message>
    <message>
        <source>Downloaded %1</source>
        <translation>İndirilen %1</translation>
    </message>
    <message>
        <source>Verifying and installing...</source>
        <translation>Doğrulanıyor ve kuruluyor...</translation>
    </message>
    <message>
        <source>The local backend is queued and installs at the next start.</source>
        <translation>Yerel arka uç sıraya alındı ve bir sonraki başlatmada kurulacak.</translation>
    </message>
    <message>
        <source>The pack server %1 could not be reached (%2). Check the network connection and try again, or use &quot;Install from ZIP...&quot; with a downloaded pack.</source>
        <translation>%1 paket sunucusuna ulaşılamadı (%2). Ağ bağlantısını denetleyip yeniden deneyin veya indirilmiş bir paketle &quot;ZIP&apos;ten kur...&quot; seçeneğini kullanın.</translation>
    </message>
    <message>
        <source>This pack was downloaded before and is kept on this computer. It is checked and installed without downloading it again.</source>
        <translation>Bu paket daha önce indirildi ve bu bilgisayarda saklanıyor. Yeniden indirilmeden denetlenip kurulur.</translation>
    </message>
    <message>
        <source>The pack server %1 answered with an error (HTTP %2). Try again later, or use &quot;Install from ZIP...&quot; with a downloaded pack.</source>
        <translation>%1 paket sunucusu bir hatayla yanıt verdi (HTTP %2). Daha sonra yeniden deneyin veya indirilmiş bir paketle &quot;ZIP&apos;ten kur...&quot; seçeneğini kullanın.</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Yükle</translation>
    </message>
</context>
<context>
    <name>CacheMaintenanceDialog</name>
    <message>
        <source>None</source>
        <translation>Yok</translation>
    </message>
    <message>
        <source>Clear cache</source>
        <translation>Önbelleği temizle</translation>
    </message>
    <message>
        <source>Remove cached categorization results, image place lookups, or log files. Downloaded models are managed separately in the LLM dialog.</source>
        <translation>Önbelleğe alınmış kategorilendirme sonuçlarını, görüntü konum sorgularını veya günlük dosyalarını kaldırın. İndirilen modeller LLM penceresinde ayrıca yönetilir.</translation>
    </message>
    <message>
        <source>Cache cleanup is unavailable while analysis is running.</source>
        <translation>Analiz çalışırken önbellek temizlenemez.</translation>
    </message>
    <message>
        <source>Categorization cache</source>
        <translation>Kategorilendirme önbelleği</translation>
    </message>
    <message>
        <source>Image location cache</source>
        <translation>Görüntü konum önbelleği</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Günlükler</translation>
    </message>
    <message>
        <source>Saves earlier sorting suggestions so files and folders can be analyzed faster next time.</source>
        <translation>Dosya ve klasörlerin bir dahaki sefere daha hızlı analiz edilmesi için önceki sıralama önerilerini saklar.</translation>
    </message>
    <message>
        <source>Saves place names found for photo locations so the app can reuse them without another online lookup.</source>
        <translation>Fotoğraf konumları için bulunan yer adlarını saklar; böylece uygulama bunları yeniden çevrimiçi sorgulamadan kullanabilir.</translation>
    </message>
    <message>
        <source>Stores application log files used for troubleshooting and error reporting.</source>
        <translation>Sorun giderme ve hata bildirimi için kullanılan uygulama günlük dosyalarını saklar.</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Yol:</translation>
    </message>
    <message>
        <source>Estimated size:</source>
        <translation>Tahmini boyut:</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Temizle</translation>
    </message>
    <message>
        <source>This cache is already empty.</source>
        <translation>Bu önbellek zaten boş.</translation>
    </message>
    <message>
        <source>Confirm cache clear</source>
        <translation>Önbellek temizlemeyi onayla</translation>
    </message>
    <message>
        <source>Clear %1?</source>
        <translation>%1 temizlensin mi?</translation>
    </message>
    <message>
        <source>Path: %1
Estimated reclaimed space: %2

This cannot be undone.</source>
        <translation>Yol: %1
Kazanılacak tahmini alan: %2

Bu işlem geri alınamaz.</translation>
    </message>
    <message>
        <source>Cleared %1.</source>
        <translation>%1 temizlendi.</translation>
    </message>
    <message>
        <source>The selected cache could not be removed.</source>
        <translation>Seçilen önbellek kaldırılamadı.</translation>
    </message>
    <message>
        <source>Clear %1</source>
        <translation>Temizle: %1</translation>
    </message>
</context>
<context>
    <name>CategorizationDialog</name>
    <message>
        <source>This folder will be created if approved.</source>
        <translation>Onaylanırsa bu klasör oluşturulacak.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Önizleme</translation>
    </message>
    <message>
        <source>Apply changes</source>
        <translation>Değişiklikleri uygula</translation>
    </message>
    <message>
        <source>Review and Confirm</source>
        <translation>Gözden Geçir ve Onayla</translation>
    </message>
    <message>
        <source>Undo this change</source>
        <translation>Bu değişikliği geri al</translation>
    </message>
    <message>
        <source>Select the highlighted items so their changes can be applied (Ctrl+Space).</source>
        <translation>Değişikliklerinin uygulanabilmesi için vurgulanan öğeleri seçin (Ctrl+Space).</translation>
    </message>
    <message>
        <source>Select valid rename suggestions automatically. Items that also need sorting are selected only when automatic sorting selection is on. Review your selections before choosing %1.</source>
        <translation>Geçerli yeniden adlandırma önerilerini otomatik olarak seçer. Sıralanması da gereken öğeler yalnızca otomatik sıralama seçimi açıkken seçilir. %1 seçeneğini seçmeden önce seçimlerinizi gözden geçirin.</translation>
    </message>
    <message>
        <source>Select valid sorting suggestions automatically. Items that also need renaming are selected only when automatic rename selection is on. Review your selections before choosing %1.</source>
        <translation>Geçerli sıralama önerilerini otomatik olarak seçer. Yeniden adlandırılması da gereken öğeler yalnızca otomatik yeniden adlandırma seçimi açıkken seçilir. %1 seçeneğini seçmeden önce seçimlerinizi gözden geçirin.</translation>
    </message>
    <message>
        <source>Change the category and subcategory for all highlighted items.</source>
        <translation>Vurgulanan tüm öğelerin kategorisini ve alt kategorisini değiştirin.</translation>
    </message>
    <message>
        <source>Process</source>
        <translation>İşle</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Dosya</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tür</translation>
    </message>
    <message>
        <source>Suggested filename</source>
        <translation>Önerilen dosya adı</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategori</translation>
    </message>
    <message>
        <source>Subcategory</source>
        <translation>Alt kategori</translation>
    </message>
    <message>
        <source>Target folder</source>
        <translation>Hedef klasör</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Durum</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Hedef</translation>
    </message>
    <message>
        <source>Moved</source>
        <translation>Taşındı</translation>
    </message>
    <message>
        <source>Renamed</source>
        <translation>Yeniden adlandırıldı</translation>
    </message>
    <message>
        <source>Renamed &amp; Moved</source>
        <translation>Yeniden adlandırıldı &amp; Taşındı</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Atlandı</translation>
    </message>
    <message>
        <source>Not selected</source>
        <translation>Seçilmedi</translation>
    </message>
    <message>
        <source>No items selected</source>
        <translation>Hiçbir öğe seçilmedi</translation>
    </message>
    <message>
        <source>Highlight one or more rows to select them for processing.</source>
        <translation>İşlenmek üzere seçmek için bir veya daha fazla satırı vurgulayın.</translation>
    </message>
    <message>
        <source>Bulk edit unavailable</source>
        <translation>Toplu düzenleme kullanılamıyor</translation>
    </message>
    <message>
        <source>Bulk editing categories is unavailable while picture rename-only mode is active.</source>
        <translation>Resimler için yalnızca yeniden adlandırma modu etkinken kategoriler toplu düzenlenemez.</translation>
    </message>
    <message>
        <source>Highlight one or more rows to edit their categories.</source>
        <translation>Kategorilerini düzenlemek için bir veya daha fazla satırı vurgulayın.</translation>
    </message>
    <message>
        <source>Undo stopped: %1</source>
        <translation>Geri alma durdu: %1</translation>
    </message>
    <message>
        <source>Undo stopped at &quot;%1&quot;: %2</source>
        <translation>Geri alma &quot;%1&quot; dosyasında durdu: %2</translation>
    </message>
    <message>
        <source>The files not moved back yet stay listed; choose %1 to try again.</source>
        <translation>Henüz geri taşınmayan dosyalar listede kalır; yeniden denemek için %1 seçin.</translation>
    </message>
    <message>
        <source>Applying stopped: %1</source>
        <translation>Uygulama durdu: %1</translation>
    </message>
    <message>
        <source>Applying stopped at &quot;%1&quot;: %2</source>
        <translation>Uygulama &quot;%1&quot; dosyasında durdu: %2</translation>
    </message>
    <message>
        <source>The files moved so far can be undone; choose %1 again to go on with the rows that were not reached.</source>
        <translation>Şimdiye kadar taşınan dosyalar geri alınabilir; ulaşılmayan satırlarla devam etmek için yeniden %1 seçin.</translation>
    </message>
    <message>
        <source>The review could not be recorded: %1</source>
        <translation>Gözden geçirme kaydedilemedi: %1</translation>
    </message>
    <message>
        <source>The review could not be recorded at &quot;%1&quot;: %2</source>
        <translation>Gözden geçirme &quot;%1&quot; dosyasında kaydedilemedi: %2</translation>
    </message>
    <message>
        <source>Unchanged</source>
        <translation>Değişmedi</translation>
    </message>
    <message>
        <source>%1 of %2 entries could not be analyzed and are not selected; their Status says why.</source>
        <translation>%2 girdiden %1 tanesi çözümlenemedi ve seçili değil; nedenini durumları söylüyor.</translation>
    </message>
    <message>
        <source>Moved or renamed: %1  |  Skipped: %2  |  Failed: %3</source>
        <translation>Taşınan veya yeniden adlandırılan: %1  |  Atlanan: %2  |  Başarısız: %3</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Başarısız</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Başarısız: %1</translation>
    </message>
    <message>
        <source>Copied; the original was kept</source>
        <translation>Kopyalandı; özgün dosya tutuldu</translation>
    </message>
    <message>
        <source>Nothing to edit</source>
        <translation>Düzenlenecek bir şey yok</translation>
    </message>
    <message>
        <source>The highlighted rows are renamed without moving, so they have no category to edit.</source>
        <translation>Vurgulanan satırlar taşınmadan yeniden adlandırılıyor, bu yüzden düzenlenecek kategorileri yok.</translation>
    </message>
    <message>
        <source>Loading the review: %1 of %2 rows</source>
        <translation>Gözden geçirme yükleniyor: %2 satırdan %1</translation>
    </message>
    <message>
        <source>Recording the review: %1 of %2 rows</source>
        <translation>Gözden geçirme kaydediliyor: %2 satırdan %1</translation>
    </message>
    <message>
        <source>Applying changes: %1 of %2 rows</source>
        <translation>Değişiklikler uygulanıyor: %2 satırdan %1</translation>
    </message>
    <message>
        <source>Undoing: %1 of %2 files</source>
        <translation>Geri alınıyor: %2 dosyadan %1</translation>
    </message>
    <message>
        <source>Editing rows: %1 of %2</source>
        <translation>Satırlar düzenleniyor: %2 satırdan %1</translation>
    </message>
    <message>
        <source>Sorting rows: %1 of %2</source>
        <translation>Satırlar sıralanıyor: %2 satırdan %1</translation>
    </message>
    <message>
        <source>The cached results of this batch were not kept: %1</source>
        <translation>Bu çalıştırmanın önbellekteki sonuçları saklanmadı: %1</translation>
    </message>
    <message>
        <source>Renames these files in their own folders. While it is checked, no row gets a subcategory folder.</source>
        <translation>Bu dosyaları kendi klasörlerinde yeniden adlandırır. İşaretli olduğu sürece hiçbir satır alt kategori klasörü almaz.</translation>
    </message>
    <message>
        <source>Renamed in its own folder: &quot;%1&quot; is checked.</source>
        <translation>Kendi klasöründe yeniden adlandırılır: &quot;%1&quot; işaretli.</translation>
    </message>
    <message>
        <source>Off while &quot;%1&quot; is checked: no row gets a subcategory folder.</source>
        <translation>&quot;%1&quot; işaretli olduğu sürece kapalı: hiçbir satır alt kategori klasörü almaz.</translation>
    </message>
    <message>
        <source>Tip: Click %1 cells or press F2 to rename them.</source>
        <translation>İpucu: Yeniden adlandırmak için %1 hücrelerine tıklayın veya F2 tuşuna basın.</translation>
    </message>
    <message>
        <source>Dry ru&amp;n preview</source>
        <translation>Dene&amp;me çalıştırması önizlemesi</translation>
    </message>
    <message>
        <source>Apply cha&amp;nges</source>
        <translation>Değişiklikleri &amp;uygula</translation>
    </message>
    <message>
        <source>Select &amp;all</source>
        <translation>&amp;Tümünü seç</translation>
    </message>
    <message>
        <source>Automatically select &amp;rename suggestions</source>
        <translation>Y&amp;eniden adlandırma önerilerini otomatik seç</translation>
    </message>
    <message>
        <source>Automatically select &amp;sorting suggestions</source>
        <translation>Sıralama önerilerini &amp;otomatik seç</translation>
    </message>
    <message>
        <source>Select &amp;highlighted</source>
        <translation>&amp;Vurgulananları seç</translation>
    </message>
    <message>
        <source>&amp;Edit selected...</source>
        <translation>&amp;Seçilenleri düzenle...</translation>
    </message>
    <message>
        <source>Create su&amp;bcategory folders</source>
        <translation>&amp;Alt kategori klasörleri oluştur</translation>
    </message>
    <message>
        <source>&amp;Dry run (preview only, do not move files)</source>
        <translation>&amp;Deneme çalıştırması (yalnızca önizleme, dosyaları taşıma)</translation>
    </message>
    <message>
        <source>Rename &amp;pictures without moving</source>
        <translation>&amp;Resimleri taşımadan yeniden adlandır</translation>
    </message>
    <message>
        <source>Rename documen&amp;ts without moving</source>
        <translation>Belgeleri taşımadan &amp;yeniden adlandır</translation>
    </message>
    <message>
        <source>Pre&amp;view</source>
        <translation>Ö&amp;nizleme</translation>
    </message>
    <message>
        <source>Continue &amp;Later</source>
        <translation>Da&amp;ha Sonra Devam Et</translation>
    </message>
    <message>
        <source>&amp;Undo this change</source>
        <translation>&amp;Bu değişikliği geri al</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>&amp;Kapat</translation>
    </message>
    <message>
        <source>Cannot move here: %1 is a file, not a folder.</source>
        <translation>Buraya taşınamaz: %1 bir klasör değil, dosya.</translation>
    </message>
    <message>
        <source>The review history could not record this batch: %1. Its undo plan was saved as usual.</source>
        <translation>İnceleme geçmişi bu grubu kaydedemedi: %1. Geri alma planı her zamanki gibi kaydedildi.</translation>
    </message>
    <message numerus="yes">
        <source>Edited %n row(s);</source>
        <translation>
            <numerusform>%n satır düzenlendi;</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n highlighted row(s) left unchanged: they are renamed without moving.</source>
        <translation>
            <numerusform>İşaretli %n satır değiştirilmeden bırakıldı: taşınmadan yeniden adlandırılır.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Undone: %n change(s) taken back.</source>
        <translation>
            <numerusform>Geri alındı: %n değişiklik geri çekildi.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n could not be taken back; their Status says why.</source>
        <translation>
            <numerusform>%n geri çekilemedi; durumu nedenini söylüyor.</numerusform>
        </translation>
    </message>
    <message>
        <source>Dry run: %1 of %2 rows checked</source>
        <translation>Deneme çalıştırması: %2 satırdan %1 tanesi denetlendi</translation>
    </message>
    <message>
        <source>Quitting: the current file is finished and the moves made so far are recorded first.</source>
        <translation>Çıkılıyor: geçerli dosya tamamlanıyor ve şimdiye kadarki taşımalar önce kaydediliyor.</translation>
    </message>
</context>
<context>
    <name>CategorizationProgressDialog</name>
    <message>
        <source>Activity log</source>
        <translation>Etkinlik günlüğü</translation>
    </message>
    <message>
        <source>Analyzing Files</source>
        <translation>Dosyalar Analiz Ediliyor</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Tamamlandı</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Dizin</translation>
    </message>
    <message>
        <source>Document analysis</source>
        <translation>Belge analizi</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Belge</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Dosya</translation>
    </message>
    <message>
        <source>Finding destinations</source>
        <translation>Hedefler bulunuyor</translation>
    </message>
    <message>
        <source>Image analysis</source>
        <translation>Görüntü analizi</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Görüntü</translation>
    </message>
    <message>
        <source>In progress</source>
        <translation>Sürüyor</translation>
    </message>
    <message>
        <source>Pending</source>
        <translation>Bekliyor</translation>
    </message>
    <message>
        <source>Processed %1/%2  |  In progress: %3  |  Pending: %4</source>
        <translation>İşlenen %1/%2  |  Sürüyor: %3  |  Bekliyor: %4</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Atlandı</translation>
    </message>
    <message>
        <source>Stage %1: %2</source>
        <translation>Aşama %1: %2</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tür</translation>
    </message>
    <message>
        <source>[STOP] Analysis will stop after the current item is processed.</source>
        <translation>[STOP] Analiz, geçerli öğe işlendikten sonra duracak.</translation>
    </message>
    <message>
        <source>  |  Failed: %1</source>
        <translation>  |  Başarısız: %1</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Başarısız</translation>
    </message>
    <message>
        <source>Choosing categories</source>
        <translation>Kategoriler seçiliyor</translation>
    </message>
    <message>
        <source>&amp;Stop Analysis</source>
        <translation>Analizi &amp;Durdur</translation>
    </message>
</context>
<context>
    <name>CategorizationService</name>
    <message>
        <source>The model could not process this file: %1</source>
        <translation>Model bu dosyayı işleyemedi: %1</translation>
    </message>
    <message>
        <source>[REMOTE] Waiting for the server: it is loading its model. Retrying %1 in %2s...</source>
        <translation>[REMOTE] Sunucu bekleniyor: modelini yüklüyor. %1 için %2 sn sonra yeniden denenecek...</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>evet</translation>
    </message>
    <message>
        <source>no</source>
        <translation>hayır</translation>
    </message>
    <message>
        <source>Target folder</source>
        <translation>Hedef klasör</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>Yeni klasör</translation>
    </message>
    <message>
        <source>Current Path</source>
        <translation>Geçerli yol</translation>
    </message>
    <message>
        <source>Why</source>
        <translation>Neden</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategori</translation>
    </message>
    <message>
        <source>Subcat</source>
        <translation>Alt kat.</translation>
    </message>
    <message>
        <source>Categorization Path</source>
        <translation>Kategorilendirme yolu</translation>
    </message>
</context>
<context>
    <name>CustomApiDialog</name>
    <message>
        <source>API key (optional)</source>
        <translation>API anahtarı (isteğe bağlı)</translation>
    </message>
    <message>
        <source>Base URL or endpoint</source>
        <translation>Temel URL veya uç nokta</translation>
    </message>
    <message>
        <source>Custom OpenAI-compatible API</source>
        <translation>Özel OpenAI uyumlu API</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Açıklama</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Görünen ad</translation>
    </message>
    <message>
        <source>Enter a base URL (for example %1) or a full /chat/completions endpoint.</source>
        <translation>Bir temel URL (örneğin %1) veya tam bir /chat/completions uç noktası girin.</translation>
    </message>
    <message>
        <source>Makes this connection available in the visual model selector. Image contents are sent to the selected server.</source>
        <translation>Bu bağlantıyı görsel model seçicide kullanılabilir yapar. Görüntü içerikleri seçilen sunucuya gönderilir.</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Send images to server?</source>
        <translation>Görüntüler sunucuya gönderilsin mi?</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Göster</translation>
    </message>
    <message>
        <source>This server is reached over plain http: the API key is sent unencrypted. Use https for a server on another computer.</source>
        <translation>Bu sunucuya şifrelenmemiş http ile ulaşılıyor: API anahtarı şifrelenmeden gönderilir. Başka bir bilgisayardaki sunucu için https kullanın.</translation>
    </message>
    <message>
        <source>Vision-capable model</source>
        <translation>Görüntü destekli model</translation>
    </message>
    <message>
        <source>When this connection is selected for image analysis, the scanned images will be sent to the configured API server for processing.

Click OK to enable this setting or Cancel to leave it disabled.</source>
        <translation>Bu bağlantı görüntü analizi için seçildiğinde taranan görüntüler işlenmek üzere yapılandırılmış API sunucusuna gönderilir.

Bu ayarı etkinleştirmek için Tamam&apos;a, devre dışı bırakmak için İptal&apos;e tıklayın.</translation>
    </message>
    <message>
        <source>e.g. %1</source>
        <translation>örn. %1</translation>
    </message>
    <message>
        <source>e.g. llama-3.1, gpt-4o-mini</source>
        <translation>örn. llama-3.1, gpt-4o-mini</translation>
    </message>
</context>
<context>
    <name>CustomLLMDialog</name>
    <message>
        <source>Browse…</source>
        <translation>Gözat…</translation>
    </message>
    <message>
        <source>Custom local LLM</source>
        <translation>Özel yerel LLM</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Açıklama</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Görünen ad</translation>
    </message>
    <message>
        <source>GGUF models (*.gguf);;All files (*.*)</source>
        <translation>GGUF modelleri (*.gguf);;Tüm dosyalar (*.*)</translation>
    </message>
    <message>
        <source>MMProj file (.gguf, optional)</source>
        <translation>MMProj dosyası (.gguf, isteğe bağlı)</translation>
    </message>
    <message>
        <source>Model file (.gguf)</source>
        <translation>Model dosyası (.gguf)</translation>
    </message>
    <message>
        <source>Optional, enables this model for image analysis</source>
        <translation>İsteğe bağlı, bu modeli görüntü analizi için etkinleştirir</translation>
    </message>
    <message>
        <source>Select .gguf MMProj file</source>
        <translation>.gguf MMProj dosyası seç</translation>
    </message>
    <message>
        <source>Select .gguf model</source>
        <translation>.gguf modeli seç</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a GGUF model file: it is missing or does not begin with the GGUF header.</source>
        <translation>&quot;%1&quot; bir GGUF model dosyası değil: dosya yok veya GGUF başlığıyla başlamıyor.</translation>
    </message>
</context>
<context>
    <name>DialogUtils</name>
    <message>
        <source>Resize the window</source>
        <translation>Pencereyi yeniden boyutlandır</translation>
    </message>
</context>
<context>
    <name>DryRunPreviewDialog</name>
    <message>
        <source>Dry run preview</source>
        <translation>Deneme çalıştırması önizlemesi</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Kaynak</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Hedef</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Moves to</source>
        <translation>Taşınacağı yer</translation>
    </message>
</context>
<context>
    <name>FolderContentsModel</name>
    <message>
        <source>Folder</source>
        <translation>Klasör</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Boyut</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tür</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Değiştirilme Tarihi</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Sürücü</translation>
    </message>
    <message numerus="yes">
        <source>%Ln bytes</source>
        <translation>
            <numerusform>%Ln bayt</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FolderStructureInitializerDialog</name>
    <message>
        <source> (coming later)</source>
        <translation> (daha sonra gelecek)</translation>
    </message>
    <message>
        <source> (plugin)</source>
        <translation> (eklenti)</translation>
    </message>
    <message>
        <source>Archive index</source>
        <translation>Arşiv dizini</translation>
    </message>
    <message>
        <source>Area:</source>
        <translation>Alan:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Gözat...</translation>
    </message>
    <message>
        <source>Check an existing Johnny.Decimal archive for duplicate IDs, malformed numbers, folders outside ranges, and missing area/category structure.</source>
        <translation>Var olan bir Johnny.Decimal arşivini yinelenen kimlikler, hatalı numaralar, aralık dışındaki klasörler ve eksik alan/kategori yapısı için denetleyin.</translation>
    </message>
    <message>
        <source>Choose a destination folder.</source>
        <translation>Bir hedef klasör seçin.</translation>
    </message>
    <message>
        <source>Choose an available folder structure.</source>
        <translation>Kullanılabilir bir klasör yapısı seçin.</translation>
    </message>
    <message>
        <source>Choose destination folder</source>
        <translation>Hedef klasörü seç</translation>
    </message>
    <message>
        <source>Choose the language for starter folder names. Translation uses the selected LLM and does not change your category language.</source>
        <translation>Başlangıç klasörü adlarının dilini seçin. Çeviri seçilen LLM&apos;yi kullanır ve kategori dilinizi değiştirmez.</translation>
    </message>
    <message>
        <source>Create Johnny.Decimal folder</source>
        <translation>Johnny.Decimal klasörü oluştur</translation>
    </message>
    <message>
        <source>Create folder structure</source>
        <translation>Klasör yapısı oluştur</translation>
    </message>
    <message>
        <source>Create folder</source>
        <translation>Klasör oluştur</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Oluştur</translation>
    </message>
    <message>
        <source>Created %1.</source>
        <translation>%1 oluşturuldu.</translation>
    </message>
    <message>
        <source>Destination:</source>
        <translation>Hedef:</translation>
    </message>
    <message>
        <source>Enter a folder name.</source>
        <translation>Bir klasör adı girin.</translation>
    </message>
    <message>
        <source>Enter an area name.</source>
        <translation>Bir alan adı girin.</translation>
    </message>
    <message>
        <source>Finishing the current translation request…</source>
        <translation>Geçerli çeviri isteği tamamlanıyor…</translation>
    </message>
    <message>
        <source>Folder language:</source>
        <translation>Klasör dili:</translation>
    </message>
    <message>
        <source>Folder structure created</source>
        <translation>Klasör yapısı oluşturuldu</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Klasör:</translation>
    </message>
    <message>
        <source>Folders to create:</source>
        <translation>Oluşturulacak klasörler:</translation>
    </message>
    <message>
        <source>Johnny.Decimal folder created</source>
        <translation>Johnny.Decimal klasörü oluşturuldu</translation>
    </message>
    <message>
        <source>Next folder</source>
        <translation>Sonraki klasör</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>Önizleme:</translation>
    </message>
    <message>
        <source>Proposals</source>
        <translation>Öneriler</translation>
    </message>
    <message>
        <source>Ready to create.</source>
        <translation>Oluşturmaya hazır.</translation>
    </message>
    <message>
        <source>Refresh index</source>
        <translation>Dizini yenile</translation>
    </message>
    <message>
        <source>Refresh report</source>
        <translation>Raporu yenile</translation>
    </message>
    <message>
        <source>Retry translation</source>
        <translation>Çeviriyi yeniden dene</translation>
    </message>
    <message>
        <source>Starter structure</source>
        <translation>Başlangıç yapısı</translation>
    </message>
    <message>
        <source>Translating folder names…</source>
        <translation>Klasör adları çevriliyor…</translation>
    </message>
    <message>
        <source>Validation report</source>
        <translation>Doğrulama raporu</translation>
    </message>
    <message>
        <source>View a readable map of Johnny.Decimal areas, categories, and item folders in the selected archive.</source>
        <translation>Seçilen arşivdeki Johnny.Decimal alanlarının, kategorilerinin ve öğe klasörlerinin okunabilir bir haritasını görüntüleyin.</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>İş</translation>
    </message>
    <message numerus="yes">
        <source>Created %n folder(s).</source>
        <translation>
            <numerusform>%n klasör oluşturuldu.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s) already existed.</source>
        <translation>
            <numerusform>%n klasör zaten vardı.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FolderStructurePluginDialog</name>
    <message>
        <source>Verified package</source>
        <translation>Doğrulanmış paket</translation>
    </message>
    <message>
        <source>Verified publisher</source>
        <translation>Doğrulanmış yayıncı</translation>
    </message>
    <message>
        <source>Tessary catalog</source>
        <translation>Tessary kataloğu</translation>
    </message>
    <message>
        <source>Manage Folder Structure Plugins</source>
        <translation>Klasör Yapısı Eklentilerini Yönet</translation>
    </message>
    <message>
        <source>Install signed folder-structure packs for templates and smarter sorting guidance. Tessary verifies each pack before enabling it.</source>
        <translation>Şablonlar ve daha akıllı sıralama rehberliği için imzalı klasör yapısı paketleri kurun. Tessary her paketi etkinleştirmeden önce doğrular.</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Etkin</translation>
    </message>
    <message>
        <source>Plugin</source>
        <translation>Eklenti</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Sürüm</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Yayıncı</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Güncellemeleri Denetle</translation>
    </message>
    <message>
        <source>Install from File...</source>
        <translation>Dosyadan Kur...</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Kur</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Kullanılabilir</translation>
    </message>
    <message>
        <source>Signature verified with trusted key %1.</source>
        <translation>İmza, güvenilir %1 anahtarıyla doğrulandı.</translation>
    </message>
    <message>
        <source>Listed in the Tessary plugin catalog.</source>
        <translation>Tessary eklenti kataloğunda listeleniyor.</translation>
    </message>
    <message>
        <source>No verified folder-structure plugins are installed or listed. Check for updates or install a signed plugin package from file.</source>
        <translation>Kurulu veya listelenmiş doğrulanmış klasör yapısı eklentisi yok. Güncellemeleri denetleyin veya dosyadan imzalı bir eklenti paketi kurun.</translation>
    </message>
    <message>
        <source>Unknown folder-structure plugin.</source>
        <translation>Bilinmeyen klasör yapısı eklentisi.</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Devre dışı</translation>
    </message>
    <message>
        <source>Available to install</source>
        <translation>Kurulabilir</translation>
    </message>
    <message>
        <source>Verified publisher: %1</source>
        <translation>Doğrulanmış yayıncı: %1</translation>
    </message>
    <message>
        <source>Publisher: %1</source>
        <translation>Yayıncı: %1</translation>
    </message>
    <message>
        <source>This plugin is listed by the server catalog, but the downloadable package is not available from the catalog yet.</source>
        <translation>Bu eklenti sunucu kataloğunda listeleniyor, ancak indirilebilir paketi henüz katalogda yok.</translation>
    </message>
    <message>
        <source>%1 %2
%3
Status: %4%5

%6</source>
        <translation>%1 %2
%3
Durum: %4%5

%6</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Güncelle</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>Güncelleme denetimi başarısız</translation>
    </message>
    <message>
        <source>Failed to check for folder-structure plugin updates.</source>
        <translation>Klasör yapısı eklentisi güncellemeleri denetlenemedi.</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Güncelleme başarısız</translation>
    </message>
    <message>
        <source>Failed to update folder-structure plugin state.</source>
        <translation>Klasör yapısı eklentisinin durumu güncellenemedi.</translation>
    </message>
    <message>
        <source>Install Folder Structure Plugin</source>
        <translation>Klasör Yapısı Eklentisi Kur</translation>
    </message>
    <message>
        <source>Tessary plugins (*.tsryplugin *.zip);;All files (*)</source>
        <translation>Tessary eklentileri (*.tsryplugin *.zip);;Tüm dosyalar (*)</translation>
    </message>
    <message>
        <source>Install failed</source>
        <translation>Kurulum başarısız</translation>
    </message>
    <message>
        <source>Failed to install folder-structure plugin.</source>
        <translation>Klasör yapısı eklentisi kurulamadı.</translation>
    </message>
    <message>
        <source>Uninstall failed</source>
        <translation>Kaldırma başarısız</translation>
    </message>
    <message>
        <source>Failed to uninstall folder-structure plugin.</source>
        <translation>Klasör yapısı eklentisi kaldırılamadı.</translation>
    </message>
    <message>
        <source>%1 (update %2 available)</source>
        <translation>%1 (%2 güncellemesi var)</translation>
    </message>
    <message>
        <source>%1; update to %2 available</source>
        <translation>%1; %2 sürümüne güncelleme var</translation>
    </message>
    <message>
        <source>Catalog at %1</source>
        <translation>%1 üzerindeki katalog</translation>
    </message>
    <message>
        <source>Listed in the plugin catalog at %1.</source>
        <translation>%1 üzerindeki eklenti kataloğunda listelenmiş.</translation>
    </message>
</context>
<context>
    <name>FolderStructurePluginInstallFlow</name>
    <message>
        <source>Failed to install folder-structure plugin.</source>
        <translation>Klasör yapısı eklentisi kurulamadı.</translation>
    </message>
    <message>
        <source>Install failed</source>
        <translation>Kurulum başarısız</translation>
    </message>
</context>
<context>
    <name>FolderStructureTemplates</name>
    <message>
        <source>Media type folders</source>
        <translation>Ortam türü klasörleri</translation>
    </message>
    <message>
        <source>General-purpose folders for Downloads, grouped by file type and common use.</source>
        <translation>İndirilenler için dosya türüne ve yaygın kullanıma göre gruplanmış genel amaçlı klasörler.</translation>
    </message>
    <message>
        <source>Johnny.Decimal starter</source>
        <translation>Johnny.Decimal başlangıcı</translation>
    </message>
    <message>
        <source>Numbered areas and categories for a Johnny.Decimal-like archive.</source>
        <translation>Johnny.Decimal benzeri bir arşiv için numaralı alanlar ve kategoriler.</translation>
    </message>
    <message>
        <source>PARA</source>
        <translation>PARA</translation>
    </message>
    <message>
        <source>Projects, Areas, Resources, and Archives for personal knowledge work.</source>
        <translation>Kişisel bilgi çalışması için Projeler, Alanlar, Kaynaklar ve Arşivler.</translation>
    </message>
    <message>
        <source>GTD workflow</source>
        <translation>GTD iş akışı</translation>
    </message>
    <message>
        <source>Getting Things Done style folders for inboxes, actions, projects, and reference.</source>
        <translation>Gelen kutuları, eylemler, projeler ve başvuru belgeleri için Getting Things Done tarzı klasörler.</translation>
    </message>
    <message>
        <source>Chronological folders</source>
        <translation>Kronolojik klasörler</translation>
    </message>
    <message>
        <source>Date-based folders. Planned for a later version.</source>
        <translation>Tarihe dayalı klasörler. Sonraki bir sürüm için planlanıyor.</translation>
    </message>
    <message>
        <source>Client, project, deliverable</source>
        <translation>Müşteri, proje, teslimat</translation>
    </message>
    <message>
        <source>Client and project workspaces. Planned for a later version.</source>
        <translation>Müşteri ve proje çalışma alanları. Sonraki bir sürüm için planlanıyor.</translation>
    </message>
    <message>
        <source>Department folders</source>
        <translation>Departman klasörleri</translation>
    </message>
    <message>
        <source>Business-oriented folders grouped by department or function.</source>
        <translation>Departmana veya işleve göre gruplanmış iş odaklı klasörler.</translation>
    </message>
    <message>
        <source>Status lifecycle</source>
        <translation>Durum yaşam döngüsü</translation>
    </message>
    <message>
        <source>Workflow folders grouped by review, progress, approval, and archive status.</source>
        <translation>İnceleme, ilerleme, onay ve arşiv durumuna göre gruplanmış iş akışı klasörleri.</translation>
    </message>
    <message>
        <source>Knowledge base</source>
        <translation>Bilgi tabanı</translation>
    </message>
    <message>
        <source>Zettelkasten-adjacent folders for notes, references, topics, and maps of content.</source>
        <translation>Notlar, kaynaklar, konular ve içerik haritaları için Zettelkasten&apos;e yakın klasörler.</translation>
    </message>
    <message>
        <source>Numbered prefix folders</source>
        <translation>Numara önekli klasörler</translation>
    </message>
    <message>
        <source>Simple numeric prefixes for predictable ordering in any file manager.</source>
        <translation>Her dosya yöneticisinde öngörülebilir sıralama için basit sayısal önekler.</translation>
    </message>
</context>
<context>
    <name>FolderStructureUiText</name>
    <message>
        <source>Create numbered folders, browse the archive index, and check your folder structure. Compatible with Johnny.Decimal.</source>
        <translation>Numaralı klasörler oluşturun, arşiv dizinine göz atın ve klasör yapınızı denetleyin. Johnny.Decimal ile uyumludur.</translation>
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
        <translation>Hedefin klasör yapısı doğrulanamadı:
%1

%2</translation>
    </message>
    <message>
        <source>The destination contains folders deeper than %1 levels:
%2

Select a more specific destination folder or reorganize this branch.</source>
        <translation>Hedef, %1 düzeyden daha derin klasörler içeriyor:
%2

Daha belirli bir hedef klasör seçin veya bu dalı yeniden düzenleyin.</translation>
    </message>
</context>
<context>
    <name>FolderViewModel</name>
    <message>
        <source>plain text document</source>
        <translation>düz metin belgesi</translation>
    </message>
    <message>
        <source>PDF document</source>
        <translation>PDF belgesi</translation>
    </message>
    <message>
        <source>PNG image</source>
        <translation>PNG görüntüsü</translation>
    </message>
    <message>
        <source>JPEG image</source>
        <translation>JPEG görüntüsü</translation>
    </message>
    <message>
        <source>GIF image</source>
        <translation>GIF görüntüsü</translation>
    </message>
    <message>
        <source>WebP image</source>
        <translation>WebP görüntüsü</translation>
    </message>
    <message>
        <source>SVG image</source>
        <translation>SVG görüntüsü</translation>
    </message>
    <message>
        <source>TIFF image</source>
        <translation>TIFF görüntüsü</translation>
    </message>
    <message>
        <source>HEIF image</source>
        <translation>HEIF görüntüsü</translation>
    </message>
    <message>
        <source>Zip archive</source>
        <translation>Zip arşivi</translation>
    </message>
    <message>
        <source>Tar archive</source>
        <translation>Tar arşivi</translation>
    </message>
    <message>
        <source>Gzip archive</source>
        <translation>Gzip arşivi</translation>
    </message>
    <message>
        <source>7-zip archive</source>
        <translation>7-Zip arşivi</translation>
    </message>
    <message>
        <source>Word 2007 document</source>
        <translation>Word 2007 belgesi</translation>
    </message>
    <message>
        <source>Excel 2007 spreadsheet</source>
        <translation>Excel 2007 hesap çizelgesi sayfası</translation>
    </message>
    <message>
        <source>PowerPoint 2007 presentation</source>
        <translation>PowerPoint 2007 sunumu</translation>
    </message>
    <message>
        <source>Word document</source>
        <translation>Word belgesi</translation>
    </message>
    <message>
        <source>Excel spreadsheet</source>
        <translation>Excel hesap çizelgesi</translation>
    </message>
    <message>
        <source>ODT document</source>
        <translation>ODT belgesi</translation>
    </message>
    <message>
        <source>ODS spreadsheet</source>
        <translation>ODS hesap çizelgesi</translation>
    </message>
    <message>
        <source>HTML document</source>
        <translation>HTML belgesi</translation>
    </message>
    <message>
        <source>CSV document</source>
        <translation>CSV belgesi</translation>
    </message>
    <message>
        <source>JSON document</source>
        <translation>JSON belgesi</translation>
    </message>
    <message>
        <source>Markdown document</source>
        <translation>Markdown belgesi</translation>
    </message>
    <message>
        <source>XML document</source>
        <translation>XML belgesi</translation>
    </message>
    <message>
        <source>Python 3 script</source>
        <translation>Python 3 betiği</translation>
    </message>
    <message>
        <source>shell script</source>
        <translation>kabuk betiği</translation>
    </message>
    <message>
        <source>MP3 audio</source>
        <translation>MP3 sesi</translation>
    </message>
    <message>
        <source>FLAC audio</source>
        <translation>FLAC sesi</translation>
    </message>
    <message>
        <source>WAV audio</source>
        <translation>WAV sesi</translation>
    </message>
    <message>
        <source>MPEG-4 video</source>
        <translation>MPEG-4 video</translation>
    </message>
    <message>
        <source>Matroska video</source>
        <translation>Matroska video</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>bilinmeyen</translation>
    </message>
    <message>
        <source>empty document</source>
        <translation>boş belge</translation>
    </message>
</context>
<context>
    <name>JohnnyDecimalIndexWidget</name>
    <message>
        <source>Export Markdown index</source>
        <translation>Markdown dizinini dışa aktar</translation>
    </message>
    <message>
        <source>Markdown files (*.md)</source>
        <translation>Markdown dosyaları (*.md)</translation>
    </message>
    <message>
        <source>Search ID or name</source>
        <translation>Kimlik veya ad ara</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Klasörü aç</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>Kimlik</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Klasör</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Durum</translation>
    </message>
    <message>
        <source>Unrecognized folder</source>
        <translation>Tanınmayan klasör</translation>
    </message>
    <message>
        <source>Areas: %1 | Categories: %2 | Items: %3</source>
        <translation>Alanlar: %1 | Kategoriler: %2 | Öğeler: %3</translation>
    </message>
    <message>
        <source>Scan limit reached; the index may be incomplete.</source>
        <translation>Tarama sınırına ulaşıldı; dizin eksik olabilir.</translation>
    </message>
    <message>
        <source>No matching folders.</source>
        <translation>Eşleşen klasör yok.</translation>
    </message>
    <message>
        <source>Choose an existing archive folder.</source>
        <translation>Var olan bir arşiv klasörü seçin.</translation>
    </message>
    <message>
        <source>Folder is unavailable or outside the archive. Refresh the index.</source>
        <translation>Klasör kullanılamıyor veya arşivin dışında. Dizini yenileyin.</translation>
    </message>
    <message>
        <source>Could not open the selected folder.</source>
        <translation>Seçilen klasör açılamadı.</translation>
    </message>
    <message>
        <source>Index exported.</source>
        <translation>Dizin dışa aktarıldı.</translation>
    </message>
    <message>
        <source>Could not save the index: %1</source>
        <translation>Dizin kaydedilemedi: %1</translation>
    </message>
    <message>
        <source>Missing item ID</source>
        <translation>Öğe kimliği eksik</translation>
    </message>
    <message>
        <source>Malformed item ID</source>
        <translation>Hatalı öğe kimliği</translation>
    </message>
    <message>
        <source>Item in wrong category</source>
        <translation>Öğe yanlış kategoride</translation>
    </message>
    <message>
        <source>Duplicate item ID</source>
        <translation>Yinelenen öğe kimliği</translation>
    </message>
</context>
<context>
    <name>JohnnyDecimalValidator</name>
    <message>
        <source>Item folders checked: %1</source>
        <translation>Denetlenen öğe klasörleri: %1</translation>
    </message>
    <message>
        <source>Use a folder name such as 21.03 Project name.</source>
        <translation>21.03 Proje adı gibi bir klasör adı kullanın.</translation>
    </message>
    <message>
        <source>Missing item ID</source>
        <translation>Öğe kimliği eksik</translation>
    </message>
    <message>
        <source>This direct child of a category has no item ID.</source>
        <translation>Bir kategorinin bu doğrudan alt öğesinin öğe kimliği yok.</translation>
    </message>
    <message>
        <source>Malformed item ID</source>
        <translation>Hatalı öğe kimliği</translation>
    </message>
    <message>
        <source>Expected two digits, a dot, two digits, a space, and a title.</source>
        <translation>İki rakam, bir nokta, iki rakam, bir boşluk ve bir başlık bekleniyordu.</translation>
    </message>
    <message>
        <source>Item in wrong category</source>
        <translation>Öğe yanlış kategoride</translation>
    </message>
    <message>
        <source>The item ID prefix differs from its parent category.</source>
        <translation>Öğe kimliğinin öneki üst kategorisinden farklı.</translation>
    </message>
    <message>
        <source>Move the item to its matching category or correct its ID.</source>
        <translation>Öğeyi eşleşen kategorisine taşıyın veya kimliğini düzeltin.</translation>
    </message>
    <message>
        <source>Duplicate item ID</source>
        <translation>Yinelenen öğe kimliği</translation>
    </message>
    <message>
        <source>This item ID appears in more than one folder in this archive.</source>
        <translation>Bu öğe kimliği bu arşivde birden fazla klasörde görünüyor.</translation>
    </message>
    <message>
        <source>Assign a unique ID to each item folder.</source>
        <translation>Her öğe klasörüne benzersiz bir kimlik atayın.</translation>
    </message>
</context>
<context>
    <name>LLMSelectionDialog</name>
    <message>
        <source>Recommended</source>
        <translation>Önerilen</translation>
    </message>
    <message>
        <source>Download required.</source>
        <translation>İndirme gerekli.</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>İndiriliyor…</translation>
    </message>
    <message>
        <source>Download cancelled.</source>
        <translation>İndirme iptal edildi.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>İndir</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>See details</source>
        <translation>Ayrıntıları göster</translation>
    </message>
    <message>
        <source>Hide details</source>
        <translation>Ayrıntıları gizle</translation>
    </message>
    <message>
        <source>Unsupported LLM selection.</source>
        <translation>Desteklenmeyen LLM seçimi.</translation>
    </message>
    <message>
        <source>Missing download URL environment variable (%1).</source>
        <translation>İndirme URL&apos;si ortam değişkeni eksik (%1).</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>File type</source>
        <translation>Dosya türü</translation>
    </message>
    <message>
        <source>GGUF text model</source>
        <translation>GGUF metin modeli</translation>
    </message>
    <message>
        <source>Runtime</source>
        <translation>Çalışma ortamı</translation>
    </message>
    <message>
        <source>Model ID</source>
        <translation>Model kimliği</translation>
    </message>
    <message>
        <source>Remote URL: unknown</source>
        <translation>Uzak URL: bilinmiyor</translation>
    </message>
    <message>
        <source>Local path: unavailable</source>
        <translation>Yerel yol: kullanılamıyor</translation>
    </message>
    <message>
        <source>File size: unknown</source>
        <translation>Dosya boyutu: bilinmiyor</translation>
    </message>
    <message>
        <source>Remote URL</source>
        <translation>Uzak URL</translation>
    </message>
    <message>
        <source>Local path</source>
        <translation>Yerel yol</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Dosya boyutu</translation>
    </message>
    <message>
        <source>Resume download</source>
        <translation>İndirmeyi sürdür</translation>
    </message>
    <message>
        <source>Partial download detected. You can resume.</source>
        <translation>Yarım kalmış bir indirme algılandı. Sürdürebilirsiniz.</translation>
    </message>
    <message>
        <source>Downloaded file is invalid or incomplete. Delete it and download again.</source>
        <translation>İndirilen dosya geçersiz veya eksik. Silip yeniden indirin.</translation>
    </message>
    <message>
        <source>Model ready.</source>
        <translation>Model hazır.</translation>
    </message>
    <message>
        <source>Download complete.</source>
        <translation>İndirme tamamlandı.</translation>
    </message>
    <message>
        <source>Download error: %1</source>
        <translation>İndirme hatası: %1</translation>
    </message>
    <message>
        <source>Delete downloaded model?</source>
        <translation>İndirilen model silinsin mi?</translation>
    </message>
    <message>
        <source>Delete the downloaded model %1?</source>
        <translation>İndirilen %1 modeli silinsin mi?</translation>
    </message>
    <message>
        <source>Failed to delete downloaded model.</source>
        <translation>İndirilen model silinemedi.</translation>
    </message>
    <message>
        <source>Deleted downloaded model.</source>
        <translation>İndirilen model silindi.</translation>
    </message>
    <message>
        <source>No downloaded model found to delete.</source>
        <translation>Silinecek indirilmiş model bulunamadı.</translation>
    </message>
    <message>
        <source>GGUF vision projector</source>
        <translation>GGUF görüntü projektörü</translation>
    </message>
    <message>
        <source>Missing download URL environment variable.</source>
        <translation>İndirme URL&apos;si ortam değişkeni eksik.</translation>
    </message>
    <message>
        <source>This file is also the chosen text model; it will no longer be available.</source>
        <translation>Bu dosya aynı zamanda seçilen metin modelidir; artık kullanılamayacak.</translation>
    </message>
    <message>
        <source>API connections</source>
        <translation>API bağlantıları</translation>
    </message>
    <message>
        <source>Add…</source>
        <translation>Ekle…</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Gözat…</translation>
    </message>
    <message>
        <source>ChatGPT (OpenAI API key)</source>
        <translation>ChatGPT (OpenAI API anahtarı)</translation>
    </message>
    <message>
        <source>ChatGPT will use your API key and model.</source>
        <translation>ChatGPT, API anahtarınızı ve modelinizi kullanacak.</translation>
    </message>
    <message>
        <source>Choose LLM Mode</source>
        <translation>LLM Modunu Seçin</translation>
    </message>
    <message>
        <source>Choose a downloaded visual model or a vision-capable API connection. Enable vision support when adding or editing a custom API connection.</source>
        <translation>İndirilmiş bir görsel model veya görüntü destekli bir API bağlantısı seçin. Özel bir API bağlantısı eklerken veya düzenlerken görüntü desteğini etkinleştirin.</translation>
    </message>
    <message>
        <source>Choose or add a custom API endpoint.</source>
        <translation>Özel bir API uç noktası seçin veya ekleyin.</translation>
    </message>
    <message>
        <source>Choose or add a custom model.</source>
        <translation>Özel bir model seçin veya ekleyin.</translation>
    </message>
    <message>
        <source>Choose where downloaded local LLM files are stored. Leave empty to use the platform default.</source>
        <translation>İndirilen yerel LLM dosyalarının nerede saklanacağını seçin. Platform varsayılanını kullanmak için boş bırakın.</translation>
    </message>
    <message>
        <source>Connection: %1</source>
        <translation>Bağlantı: %1</translation>
    </message>
    <message>
        <source>Custom API selected.</source>
        <translation>Özel API seçildi.</translation>
    </message>
    <message>
        <source>Custom OpenAI-compatible API (advanced)</source>
        <translation>Özel OpenAI uyumlu API (gelişmiş)</translation>
    </message>
    <message>
        <source>Custom local LLM (gguf)</source>
        <translation>Özel yerel LLM (gguf)</translation>
    </message>
    <message>
        <source>Custom model selected.</source>
        <translation>Özel model seçildi.</translation>
    </message>
    <message>
        <source>Custom: %1</source>
        <translation>Özel: %1</translation>
    </message>
    <message>
        <source>Default: %1</source>
        <translation>Varsayılan: %1</translation>
    </message>
    <message>
        <source>Delete custom API</source>
        <translation>Özel API&apos;yi sil</translation>
    </message>
    <message>
        <source>Delete custom model</source>
        <translation>Özel modeli sil</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>İndirmeler</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Düzenle…</translation>
    </message>
    <message>
        <source>Enter your Gemini API key and model to continue.</source>
        <translation>Devam etmek için Gemini API anahtarınızı ve modelinizi girin.</translation>
    </message>
    <message>
        <source>Enter your OpenAI API key and model to continue.</source>
        <translation>Devam etmek için OpenAI API anahtarınızı ve modelinizi girin.</translation>
    </message>
    <message>
        <source>Gemini (Google AI Studio API key)</source>
        <translation>Gemini (Google AI Studio API anahtarı)</translation>
    </message>
    <message>
        <source>Gemini API key</source>
        <translation>Gemini API anahtarı</translation>
    </message>
    <message>
        <source>Gemini will use your API key and model.</source>
        <translation>Gemini, API anahtarınızı ve modelinizi kullanacak.</translation>
    </message>
    <message>
        <source>Get a Gemini API key</source>
        <translation>Gemini API anahtarı alın</translation>
    </message>
    <message>
        <source>Get an OpenAI API key</source>
        <translation>OpenAI API anahtarı alın</translation>
    </message>
    <message>
        <source>Image analysis models</source>
        <translation>Görüntü analizi modelleri</translation>
    </message>
    <message>
        <source>Legacy model kept for existing downloads.</source>
        <translation>Var olan indirmeler için tutulan eski model.</translation>
    </message>
    <message>
        <source>Local LLMs</source>
        <translation>Yerel LLM&apos;ler</translation>
    </message>
    <message>
        <source>Local backends are not installed.</source>
        <translation>Yerel arka uçlar kurulu değil.</translation>
    </message>
    <message>
        <source>Model storage</source>
        <translation>Model depolama</translation>
    </message>
    <message>
        <source>OpenAI API key</source>
        <translation>OpenAI API anahtarı</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Sağlayıcı</translation>
    </message>
    <message>
        <source>Remove &apos;%1&apos; from your custom API list? This does not affect the server.</source>
        <translation>&apos;%1&apos; özel API listenizden kaldırılsın mı? Bu, sunucuyu etkilemez.</translation>
    </message>
    <message>
        <source>Remove &apos;%1&apos; from your custom LLMs? This does not delete the file on disk.</source>
        <translation>&apos;%1&apos; özel LLM&apos;lerinizden kaldırılsın mı? Bu, diskteki dosyayı silmez.</translation>
    </message>
    <message>
        <source>Select LLM Mode</source>
        <translation>LLM Modunu Seç</translation>
    </message>
    <message>
        <source>Select model storage folder</source>
        <translation>Model depolama klasörünü seç</translation>
    </message>
    <message>
        <source>Set up local backends...</source>
        <translation>Yerel arka uçları kur...</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Göster</translation>
    </message>
    <message>
        <source>Use Google&apos;s Gemini models with your AI Studio API key (internet required).</source>
        <translation>AI Studio API anahtarınızla Google&apos;ın Gemini modellerini kullanın (internet gerekir).</translation>
    </message>
    <message>
        <source>Use OpenAI-compatible endpoints such as LM Studio or Ollama (local or remote).</source>
        <translation>LM Studio veya Ollama gibi OpenAI uyumlu uç noktaları kullanın (yerel veya uzak).</translation>
    </message>
    <message>
        <source>Use a local GGUF model from your computer.</source>
        <translation>Bilgisayarınızdaki yerel bir GGUF modelini kullanın.</translation>
    </message>
    <message>
        <source>Use default</source>
        <translation>Varsayılanı kullan</translation>
    </message>
    <message>
        <source>Use your own OpenAI API key to access ChatGPT models (internet required).</source>
        <translation>ChatGPT modellerine erişmek için kendi OpenAI API anahtarınızı kullanın (internet gerekir).</translation>
    </message>
    <message>
        <source>Visual model</source>
        <translation>Görsel model</translation>
    </message>
    <message>
        <source>Your key is stored locally in the config file for this device.</source>
        <translation>Anahtarınız bu cihazdaki yapılandırma dosyasında yerel olarak saklanır.</translation>
    </message>
    <message>
        <source>e.g. gemini-2.5-flash-lite, gemini-2.5-flash, gemini-2.5-pro</source>
        <translation>örn. gemini-2.5-flash-lite, gemini-2.5-flash, gemini-2.5-pro</translation>
    </message>
    <message>
        <source>e.g. gpt-4o-mini, gpt-4.1, o3-mini</source>
        <translation>örn. gpt-4o-mini, gpt-4.1, o3-mini</translation>
    </message>
    <message>
        <source>Waiting for the server: nothing received for %1 s.</source>
        <translation>Sunucu bekleniyor: %1 sn boyunca hiçbir şey alınmadı.</translation>
    </message>
    <message>
        <source>Alternative 7B local model with strong instruction following. Best with GPU acceleration.</source>
        <translation>Talimatları iyi izleyen alternatif 7B yerel model. En iyi GPU hızlandırmasıyla çalışır.</translation>
    </message>
    <message>
        <source>Balanced local model for categorization with lower hardware requirements than 7B models.
Supports many languages for categorization.</source>
        <translation>7B modellerden daha düşük donanım gereksinimli, kategorilendirme için dengeli yerel model.
Kategorilendirmede birçok dili destekler.</translation>
    </message>
    <message>
        <source>High precision local model for categorization. Best suited for sorting into existing folder structures.
Supports many languages for categorization.</source>
        <translation>Kategorilendirme için yüksek hassasiyetli yerel model. Var olan klasör yapılarına sıralamak için en uygunudur.
Kategorilendirmede birçok dili destekler.</translation>
    </message>
    <message>
        <source>Larger local model. Slower on CPU, but performs much better with GPU acceleration.</source>
        <translation>Daha büyük yerel model. CPU&apos;da daha yavaştır, ancak GPU hızlandırmasıyla çok daha iyi performans gösterir.</translation>
    </message>
    <message>
        <source>Supports: %1.</source>
        <translation>Desteklenenler: %1.</translation>
    </message>
    <message>
        <source>Download error: the download server %1 did not answer in time. Check the network connection and try again.</source>
        <translation>İndirme hatası: %1 indirme sunucusu zamanında yanıt vermedi. Ağ bağlantısını denetleyip yeniden deneyin.</translation>
    </message>
    <message>
        <source>Download error: the download server %1 answered with an error (HTTP %2). Try again later.</source>
        <translation>İndirme hatası: %1 indirme sunucusu bir hatayla yanıt verdi (HTTP %2). Daha sonra yeniden deneyin.</translation>
    </message>
    <message>
        <source>Download error: no space is left in %1. Free some space there and try again.</source>
        <translation>İndirme hatası: %1 içinde boş alan kalmadı. Orada biraz yer açıp yeniden deneyin.</translation>
    </message>
    <message>
        <source>Download error: the download server %1 announced %2 for this file but sent %3, so its size is wrong. Try again later or use another download source.</source>
        <translation>İndirme hatası: %1 indirme sunucusu bu dosya için %2 bildirdi ama %3 gönderdi; yani boyutu yanlış. Daha sonra yeniden deneyin veya başka bir indirme kaynağı kullanın.</translation>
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
        <translation>Dizin Seç</translation>
    </message>
    <message>
        <source>Select Destination Directory</source>
        <translation>Hedef Dizini Seç</translation>
    </message>
    <message>
        <source>Cancelling analysis…</source>
        <translation>Analiz iptal ediliyor…</translation>
    </message>
    <message>
        <source>Analyzing…</source>
        <translation>Analiz ediliyor…</translation>
    </message>
    <message>
        <source>Stop analyzing</source>
        <translation>Analizi durdur</translation>
    </message>
    <message>
        <source>Analyze folder</source>
        <translation>Klasörü analiz et</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Hazır</translation>
    </message>
    <message>
        <source>Loaded folder %1</source>
        <translation>%1 klasörü yüklendi</translation>
    </message>
    <message>
        <source>Download required</source>
        <translation>İndirme gerekli</translation>
    </message>
    <message>
        <source>Image analysis requires visual LLM files. Download them now?</source>
        <translation>Görüntü analizi için görsel LLM dosyaları gerekir. Şimdi indirilsin mi?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Switch local AI to CPU?</source>
        <translation>Yerel yapay zekâ CPU&apos;ya geçirilsin mi?</translation>
    </message>
    <message>
        <source>The local model encountered a GPU error or ran out of memory.</source>
        <translation>Yerel model bir GPU hatasıyla karşılaştı veya belleği tükendi.</translation>
    </message>
    <message>
        <source>Retry on CPU instead? Cancel will stop this analysis.</source>
        <translation>Bunun yerine CPU üzerinde yeniden denensin mi? İptal bu analizi durdurur.</translation>
    </message>
    <message>
        <source>[WARN] GPU fallback to CPU declined. Cancelling analysis.</source>
        <translation>[WARN] GPU&apos;dan CPU&apos;ya geçiş reddedildi. Analiz iptal ediliyor.</translation>
    </message>
    <message>
        <source>Switch image analysis to CPU?</source>
        <translation>Görüntü analizi CPU&apos;ya geçirilsin mi?</translation>
    </message>
    <message>
        <source>Image analysis failed to start with the GPU backend.</source>
        <translation>Görüntü analizi GPU arka ucuyla başlatılamadı.</translation>
    </message>
    <message>
        <source>Continue without visual analysis?</source>
        <translation>Görsel analiz olmadan devam edilsin mi?</translation>
    </message>
    <message>
        <source>Image analysis is unavailable.</source>
        <translation>Görüntü analizi kullanılamıyor.</translation>
    </message>
    <message>
        <source>Continue this analysis using filenames only? Cancel will stop this analysis.</source>
        <translation>Bu analize yalnızca dosya adlarıyla devam edilsin mi? İptal bu analizi durdurur.</translation>
    </message>
    <message>
        <source>[WARN] Continue without visual analysis declined. Cancelling analysis.</source>
        <translation>[WARN] Görsel analiz olmadan devam etme reddedildi. Analiz iptal ediliyor.</translation>
    </message>
    <message>
        <source>[WARN] Available GPU memory is too low for GPU acceleration. Continuing on CPU (slower).</source>
        <translation>[WARN] Kullanılabilir GPU belleği GPU hızlandırması için çok düşük. CPU üzerinde devam ediliyor (daha yavaş).</translation>
    </message>
    <message>
        <source>[WARN] GPU acceleration failed to initialize. Continuing on CPU (slower).</source>
        <translation>[WARN] GPU hızlandırması başlatılamadı. CPU üzerinde devam ediliyor (daha yavaş).</translation>
    </message>
    <message>
        <source>Analysis cancelled</source>
        <translation>Analiz iptal edildi</translation>
    </message>
    <message>
        <source>Destination selected: %1</source>
        <translation>Seçilen hedef: %1</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Dizin</translation>
    </message>
    <message>
        <source>Failed to reset cached categorization for this folder.</source>
        <translation>Bu klasörün önbellekteki kategorilendirmesi sıfırlanamadı.</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Dosya</translation>
    </message>
    <message>
        <source>Folder structure created: %1 new, %2 already existed.</source>
        <translation>Klasör yapısı oluşturuldu: %1 yeni, %2 zaten vardı.</translation>
    </message>
    <message>
        <source>Keep existing</source>
        <translation>Var olanı koru</translation>
    </message>
    <message>
        <source>More consistent</source>
        <translation>Daha tutarlı</translation>
    </message>
    <message>
        <source>More refined</source>
        <translation>Daha ayrıntılı</translation>
    </message>
    <message>
        <source>Recategorize folder?</source>
        <translation>Klasör yeniden kategorilendirilsin mi?</translation>
    </message>
    <message>
        <source>Recategorize</source>
        <translation>Yeniden kategorilendir</translation>
    </message>
    <message>
        <source>This folder was categorized using the %1 mode. Do you want to recategorize it now using the %2 mode?</source>
        <translation>Bu klasör %1 moduyla kategorilendirildi. Şimdi %2 moduyla yeniden kategorilendirmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>[ARCHIVE] Already categorized highlights:</source>
        <translation>[ARCHIVE] Zaten kategorilendirilmiş öne çıkanlar:</translation>
    </message>
    <message>
        <source>[DONE] No files to categorize.</source>
        <translation>[DONE] Kategorilendirilecek dosya yok.</translation>
    </message>
    <message>
        <source>[QUEUE] Items waiting for categorization:</source>
        <translation>[QUEUE] Kategorilendirme bekleyen öğeler:</translation>
    </message>
    <message>
        <source>[WARN] %1 will be re-categorized: %2</source>
        <translation>[WARN] %1 yeniden kategorilendirilecek: %2</translation>
    </message>
    <message>
        <source>Test mode</source>
        <translation>Test modu</translation>
    </message>
    <message>
        <source>An analysis is already running. Stop it before starting a test preset.</source>
        <translation>Zaten bir analiz çalışıyor. Bir test ön ayarını başlatmadan önce onu durdurun.</translation>
    </message>
    <message>
        <source>Run large whitelist LLM test?</source>
        <translation>Büyük beyaz liste LLM testi çalıştırılsın mı?</translation>
    </message>
    <message>
        <source>This will configure a temporary large whitelist, create sample files, and run the normal analysis flow with the currently selected real LLM.</source>
        <translation>Bu işlem geçici bir büyük beyaz liste yapılandırır, örnek dosyalar oluşturur ve normal analiz akışını şu anda seçili gerçek LLM ile çalıştırır.</translation>
    </message>
    <message>
        <source>Previous cached results for this sample folder will be cleared so the LLM is called again.

The sample folder is:
%1

Expected broad categories:
%2</source>
        <translation>LLM&apos;nin yeniden çağrılması için bu örnek klasörün önbellekteki önceki sonuçları temizlenecek.

Örnek klasör:
%1

Beklenen genel kategoriler:
%2</translation>
    </message>
    <message>
        <source>Run test</source>
        <translation>Testi çalıştır</translation>
    </message>
    <message>
        <source>Could not clear previous cached results for the large whitelist test preset.</source>
        <translation>Büyük beyaz liste test ön ayarının önbellekteki önceki sonuçları temizlenemedi.</translation>
    </message>
    <message>
        <source>Running large whitelist LLM test…</source>
        <translation>Büyük beyaz liste LLM testi çalıştırılıyor…</translation>
    </message>
    <message>
        <source>Current whitelists will be re-imported afterwards so selected whitelists still work.</source>
        <translation>Seçili beyaz listelerin çalışmaya devam etmesi için geçerli beyaz listeler ardından yeniden içe aktarılacak.</translation>
    </message>
    <message>
        <source>Failed to clear the categorization cache.</source>
        <translation>Kategorilendirme önbelleği temizlenemedi.</translation>
    </message>
    <message>
        <source>Failed to reset learned behavior: %1</source>
        <translation>Öğrenilen davranış sıfırlanamadı: %1</translation>
    </message>
    <message>
        <source>Learned behavior reset. Current whitelists remain configured.</source>
        <translation>Öğrenilen davranış sıfırlandı. Geçerli beyaz listeler yapılandırılmış olarak kalır.</translation>
    </message>
    <message>
        <source>Reset learned behavior?</source>
        <translation>Öğrenilen davranış sıfırlansın mı?</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Sıfırla</translation>
    </message>
    <message>
        <source>This removes category examples learned from your approved reviews. It does not clear ordinary caches or touch your files.</source>
        <translation>Bu işlem, onayladığınız gözden geçirmelerden öğrenilen kategori örneklerini kaldırır. Olağan önbellekleri temizlemez ve dosyalarınıza dokunmaz.</translation>
    </message>
    <message>
        <source>This will attempt to move files back to their original locations based on the last run.

Plan file: %1</source>
        <translation>Bu işlem, son çalıştırmaya göre dosyaları özgün konumlarına geri taşımaya çalışır.

Plan dosyası: %1</translation>
    </message>
    <message>
        <source>Undo complete</source>
        <translation>Geri alma tamamlandı</translation>
    </message>
    <message>
        <source>Undo last run</source>
        <translation>Son çalıştırmayı geri al</translation>
    </message>
    <message>
        <source>Checking destination folder depth...</source>
        <translation>Hedef klasör derinliği denetleniyor...</translation>
    </message>
    <message>
        <source>Install or Repair Windows Explorer Extension...</source>
        <translation>Windows Gezgini Uzantısını Kur veya Onar...</translation>
    </message>
    <message>
        <source>Install Windows Explorer Extension...</source>
        <translation>Windows Gezgini Uzantısını Kur...</translation>
    </message>
    <message>
        <source>Windows Explorer Extension</source>
        <translation>Windows Gezgini Uzantısı</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Ayarlar...</translation>
    </message>
    <message>
        <source>Activity Window</source>
        <translation>Etkinlik Penceresi</translation>
    </message>
    <message>
        <source>E&amp;xtensions</source>
        <translation>&amp;Uzantılar</translation>
    </message>
    <message>
        <source>Could not open the Windows Explorer Extension download page.</source>
        <translation>Windows Gezgini Uzantısının indirme sayfası açılamadı.</translation>
    </message>
    <message>
        <source>Could not open the Windows Explorer Extension settings.</source>
        <translation>Windows Gezgini Uzantısının ayarları açılamadı.</translation>
    </message>
    <message>
        <source>Could not open the Windows Explorer Extension activity window.</source>
        <translation>Windows Gezgini Uzantısının etkinlik penceresi açılamadı.</translation>
    </message>
    <message>
        <source>File Explorer</source>
        <translation>Dosya Gezgini</translation>
    </message>
    <message>
        <source>Folder selected: %1</source>
        <translation>Seçilen klasör: %1</translation>
    </message>
    <message>
        <source>Install Compatibility Support</source>
        <translation>Uyumluluk Desteğini Kur</translation>
    </message>
    <message>
        <source>Detected a %1 folder.</source>
        <translation>Bir %1 klasörü algılandı.</translation>
    </message>
    <message>
        <source>Install the &quot;%1&quot; plugin mode now to enable provider-specific compatibility mode for this folder.</source>
        <translation>Bu klasör için sağlayıcıya özgü uyumluluk modunu etkinleştirmek üzere &quot;%1&quot; eklenti modunu şimdi kurun.</translation>
    </message>
    <message>
        <source>Detection source: %1</source>
        <translation>Algılama kaynağı: %1</translation>
    </message>
    <message>
        <source>Install the %1 plugin mode</source>
        <translation>%1 eklenti modunu kur</translation>
    </message>
    <message>
        <source>Compatibility Support Installed</source>
        <translation>Uyumluluk Desteği Kuruldu</translation>
    </message>
    <message>
        <source>Installed &quot;%1&quot;. The app will now switch to compatibility mode for detected cloud folders.</source>
        <translation>&quot;%1&quot; kuruldu. Uygulama, algılanan bulut klasörleri için şimdi uyumluluk moduna geçecek.</translation>
    </message>
    <message>
        <source>Install failed</source>
        <translation>Kurulum başarısız</translation>
    </message>
    <message>
        <source>Failed to install compatibility support.</source>
        <translation>Uyumluluk desteği kurulamadı.</translation>
    </message>
    <message>
        <source>Native Plugin Support Unavailable</source>
        <translation>Yerel Eklenti Desteği Kullanılamıyor</translation>
    </message>
    <message>
        <source>A %1 folder has been detected, but the &quot;%2&quot; plugin mode is not available on this build. The app will continue in local filesystem mode.</source>
        <translation>Bir %1 klasörü algılandı, ancak &quot;%2&quot; eklenti modu bu derlemede kullanılamıyor. Uygulama yerel dosya sistemi modunda devam edecek.</translation>
    </message>
    <message>
        <source>A %1 folder has been detected. Sorting on it is not currently supported in native mode via a plugin. The app will continue in local filesystem mode.</source>
        <translation>Bir %1 klasörü algılandı. Bu klasörde bir eklenti aracılığıyla yerel modda sıralama şu anda desteklenmiyor. Uygulama yerel dosya sistemi modunda devam edecek.</translation>
    </message>
    <message>
        <source>Detected a supported cloud folder. The app switched to %1 compatibility mode.</source>
        <translation>Desteklenen bir bulut klasörü algılandı. Uygulama %1 uyumluluk moduna geçti.</translation>
    </message>
    <message>
        <source>Detected a supported cloud folder using %1. The app switched to %2 compatibility mode.</source>
        <translation>%1 kullanan desteklenen bir bulut klasörü algılandı. Uygulama %2 uyumluluk moduna geçti.</translation>
    </message>
    <message>
        <source>Compatibility Mode Active</source>
        <translation>Uyumluluk Modu Etkin</translation>
    </message>
    <message>
        <source>Loaded backend: Custom API</source>
        <translation>Yüklenen arka uç: Özel API</translation>
    </message>
    <message>
        <source>Loaded backend: Gemini API</source>
        <translation>Yüklenen arka uç: Gemini API</translation>
    </message>
    <message>
        <source>Loaded backend: OpenAI API</source>
        <translation>Yüklenen arka uç: OpenAI API</translation>
    </message>
    <message>
        <source>Loaded backend: Remote API</source>
        <translation>Yüklenen arka uç: Uzak API</translation>
    </message>
    <message>
        <source>Checking local backend...</source>
        <translation>Yerel arka uç denetleniyor...</translation>
    </message>
    <message>
        <source>Loaded GPU backend: %1 with %2</source>
        <translation>Yüklenen GPU arka ucu: %1, %2 ile</translation>
    </message>
    <message>
        <source>Plugin used: %1</source>
        <translation>Kullanılan eklenti: %1</translation>
    </message>
    <message>
        <source>Folder-structure guidance is active for the destination folder.</source>
        <translation>Hedef klasör için klasör yapısı rehberliği etkin.</translation>
    </message>
    <message>
        <source>destination folder</source>
        <translation>hedef klasör</translation>
    </message>
    <message>
        <source>%1: disabled</source>
        <translation>%1: devre dışı</translation>
    </message>
    <message>
        <source>%1: available</source>
        <translation>%1: kullanılabilir</translation>
    </message>
    <message>
        <source>This folder looks like a Johnny.Decimal archive.</source>
        <translation>Bu klasör bir Johnny.Decimal arşivine benziyor.</translation>
    </message>
    <message>
        <source>The %1 looks like a Johnny.Decimal archive.</source>
        <translation>%1 bir Johnny.Decimal arşivine benziyor.</translation>
    </message>
    <message>
        <source>%1 is installed but disabled. Enable it to load its folder guidance.</source>
        <translation>%1 kurulu ancak devre dışı. Klasör rehberliğini yüklemek için etkinleştirin.</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Etkinleştir</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Yoksay</translation>
    </message>
    <message>
        <source>Do not suggest</source>
        <translation>Önerme</translation>
    </message>
    <message>
        <source>%1 can add dedicated starter folders and routing guidance.</source>
        <translation>%1 özel başlangıç klasörleri ve yönlendirme rehberliği ekleyebilir.</translation>
    </message>
    <message>
        <source>Install %1</source>
        <translation>%1 kur</translation>
    </message>
    <message>
        <source>Read More</source>
        <translation>Daha Fazla Bilgi</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Daha sonra</translation>
    </message>
    <message>
        <source>Not interested</source>
        <translation>İlgilenmiyorum</translation>
    </message>
    <message>
        <source>Plugin installed</source>
        <translation>Eklenti kuruldu</translation>
    </message>
    <message>
        <source>%1 is installed. Run the analysis again to use the new folder guidance.</source>
        <translation>%1 kuruldu. Yeni klasör rehberliğini kullanmak için analizi yeniden çalıştırın.</translation>
    </message>
    <message>
        <source>Plugin package unavailable</source>
        <translation>Eklenti paketi kullanılamıyor</translation>
    </message>
    <message>
        <source>The %1 plugin package is not available from the plugin catalog yet.</source>
        <translation>%1 eklenti paketi henüz eklenti kataloğunda yok.</translation>
    </message>
    <message>
        <source>Open the plugin page instead?</source>
        <translation>Bunun yerine eklenti sayfası açılsın mı?</translation>
    </message>
    <message>
        <source>Open Plugin Page</source>
        <translation>Eklenti Sayfasını Aç</translation>
    </message>
    <message>
        <source>Plugin enabled</source>
        <translation>Eklenti etkinleştirildi</translation>
    </message>
    <message>
        <source>%1 is enabled. Run the analysis again to use the folder guidance.</source>
        <translation>%1 etkinleştirildi. Klasör rehberliğini kullanmak için analizi yeniden çalıştırın.</translation>
    </message>
    <message>
        <source>Enable failed</source>
        <translation>Etkinleştirme başarısız</translation>
    </message>
    <message>
        <source>Failed to enable %1.</source>
        <translation>%1 etkinleştirilemedi.</translation>
    </message>
    <message>
        <source>Recommended model for existing folders</source>
        <translation>Var olan klasörler için önerilen model</translation>
    </message>
    <message>
        <source>Not all LLMs handle existing folder structures equally well. We recommend Qwen3.5 4B for the best results when choosing destination folders.

Gemma 1.1 7B and LLMs accessed through an API are also suitable options.

You can continue with your current model or change it in Select LLM.</source>
        <translation>Her LLM var olan klasör yapılarını aynı derecede iyi işlemez. Hedef klasörler seçilirken en iyi sonuç için Qwen3.5 4B&apos;yi öneririz.

Gemma 1.1 7B ve API üzerinden erişilen LLM&apos;ler de uygun seçeneklerdir.

Geçerli modelinizle devam edebilir veya LLM Seç bölümünden değiştirebilirsiniz.</translation>
    </message>
    <message>
        <source>The analysis cannot start because its lock file could not be created.</source>
        <translation>Kilit dosyası oluşturulamadığı için analiz başlatılamıyor.</translation>
    </message>
    <message>
        <source>%1 more not restored: see the details.</source>
        <translation>%1 tane daha geri yüklenmedi: ayrıntılara bakın.</translation>
    </message>
    <message>
        <source>an undo</source>
        <translation>geri alma</translation>
    </message>
    <message>
        <source>an analysis</source>
        <translation>analiz</translation>
    </message>
    <message>
        <source>the compatibility check</source>
        <translation>uyumluluk testi</translation>
    </message>
    <message>
        <source>a folder structure translation</source>
        <translation>klasör yapısı çevirisi</translation>
    </message>
    <message>
        <source>a job without a window</source>
        <translation>penceresiz iş</translation>
    </message>
    <message>
        <source>held by %1, process %2</source>
        <translation>kullanan: %1, işlem %2</translation>
    </message>
    <message>
        <source>held by %1</source>
        <translation>kullanan: %1</translation>
    </message>
    <message>
        <source>Categorization cache unavailable: %1</source>
        <translation>Kategorilendirme önbelleği kullanılamıyor: %1</translation>
    </message>
    <message>
        <source>Categorization cache unavailable</source>
        <translation>Kategorilendirme önbelleği kullanılamıyor</translation>
    </message>
    <message>
        <source>The categorization cache %1 cannot be used: %2

No analysis starts without it, so that no answer of the model is lost. Check the file and its folder (or move it away, and a new cache is made), then restart.</source>
        <translation>Kategorilendirme önbelleği %1 kullanılamıyor: %2

Modelin hiçbir yanıtı kaybolmasın diye önbellek olmadan hiçbir analiz başlamaz. Dosyayı ve klasörünü denetleyin (ya da dosyayı başka bir yere taşıyın; yeni bir önbellek oluşturulur), ardından yeniden başlatın.</translation>
    </message>
    <message>
        <source>The whitelist file %1 could not be read. It is left as it was, with a copy at %2; the built-in whitelists are used until you save a change to them.</source>
        <translation>Beyaz liste dosyası %1 okunamadı. Olduğu gibi bırakıldı, bir kopyası %2 konumunda; siz bunlarda bir değişikliği kaydedene kadar yerleşik beyaz listeler kullanılır.</translation>
    </message>
    <message>
        <source>Loaded backend: CPU</source>
        <translation>Yüklenen arka uç: CPU</translation>
    </message>
    <message>
        <source>Loaded backend: CPU with %1</source>
        <translation>Yüklenen arka uç: CPU, %1 ile</translation>
    </message>
    <message>
        <source>Folder contents</source>
        <translation>Klasör içeriği</translation>
    </message>
    <message>
        <source>Analysis results</source>
        <translation>Analiz sonuçları</translation>
    </message>
    <message numerus="yes">
        <source>Restored %n file(s).</source>
        <translation>
            <numerusform>%n dosya geri yüklendi.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Skipped %n.</source>
        <translation>
            <numerusform>%n atlandı.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n listed file(s) had not been moved.</source>
        <translation>
            <numerusform>Listelenen %n dosya taşınmamıştı.</numerusform>
        </translation>
    </message>
    <message>
        <source>Browse for the folder to sort</source>
        <translation>Gözat: sıralanacak klasör</translation>
    </message>
    <message>
        <source>Browse for the destination folder</source>
        <translation>Gözat: hedef klasör</translation>
    </message>
    <message>
        <source>Sorting mode</source>
        <translation>Sıralama modu</translation>
    </message>
    <message>
        <source>the review was closed during its apply: %1 of %2 rows were not reached</source>
        <translation>inceleme uygulama sırasında kapatıldı: %2 satırdan %1 satıra ulaşılamadı</translation>
    </message>
    <message>
        <source>Applying changes…</source>
        <translation>Değişiklikler uygulanıyor…</translation>
    </message>
    <message>
        <source>Undoing…</source>
        <translation>Geri alınıyor…</translation>
    </message>
    <message>
        <source>Moving the files back</source>
        <translation>Dosyalar geri taşınıyor</translation>
    </message>
    <message>
        <source>Updating the history and the cache</source>
        <translation>Geçmiş ve önbellek güncelleniyor</translation>
    </message>
    <message>
        <source>There was nothing left to undo: the files of the last run are already back in their places.</source>
        <translation>Geri alınacak bir şey kalmamıştı: son çalıştırmanın dosyaları zaten yerlerine dönmüş.</translation>
    </message>
</context>
<context>
    <name>MessageBoxIconAccessible</name>
    <message>
        <source>Information</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Soru</translation>
    </message>
</context>
<context>
    <name>PluginsDialog</name>
    <message>
        <source>Manage plugins</source>
        <translation>Eklentileri yönet</translation>
    </message>
    <message>
        <source>Folder structure plugins</source>
        <translation>Klasör yapısı eklentileri</translation>
    </message>
    <message>
        <source>Storage plugins</source>
        <translation>Depolama eklentileri</translation>
    </message>
    <message>
        <source>Uninstall plugin</source>
        <translation>Eklentiyi kaldır</translation>
    </message>
    <message>
        <source>Uninstall the plugin %1?</source>
        <translation>%1 eklentisi kaldırılsın mı?</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>%1 s</source>
        <translation>%1 sn</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>%1 total</source>
        <translation>toplam %1</translation>
    </message>
    <message>
        <source> (tokenize %1, eval %2, gen %3)</source>
        <translation> (belirteçleme %1, değerlendirme %2, üretim %3)</translation>
    </message>
    <message>
        <source>, image batches %1/%2</source>
        <translation>, görüntü grupları %1/%2</translation>
    </message>
    <message>
        <source>Local LLM (%1)</source>
        <translation>Yerel LLM (%1)</translation>
    </message>
    <message>
        <source>Local LLM</source>
        <translation>Yerel LLM</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Custom: %1</source>
        <translation>Özel: %1</translation>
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
        <translation>Otomatik</translation>
    </message>
    <message>
        <source>%1 (auto)</source>
        <translation>%1 (otomatik)</translation>
    </message>
    <message>
        <source>GPU via CUDA unavailable</source>
        <translation>CUDA üzerinden GPU kullanılamıyor</translation>
    </message>
    <message>
        <source>Vulkan unavailable</source>
        <translation>Vulkan kullanılamıyor</translation>
    </message>
    <message>
        <source>GPU via Vulkan unavailable</source>
        <translation>Vulkan üzerinden GPU kullanılamıyor</translation>
    </message>
    <message>
        <source>GPU via Metal unavailable</source>
        <translation>Metal üzerinden GPU kullanılamıyor</translation>
    </message>
    <message>
        <source>GPU init failed</source>
        <translation>GPU başlatılamadı</translation>
    </message>
    <message>
        <source>GPU (target: %1)</source>
        <translation>GPU (hedef: %1)</translation>
    </message>
    <message>
        <source>CPU (%1)</source>
        <translation>CPU (%1)</translation>
    </message>
    <message>
        <source>CPU threads detected: %1</source>
        <translation>Algılanan CPU iş parçacığı: %1</translation>
    </message>
    <message>
        <source>GPU backend override: %1</source>
        <translation>GPU arka ucu geçersiz kılma: %1</translation>
    </message>
    <message>
        <source>GPU memory allocation (Metal): %1 free / %2 total</source>
        <translation>GPU bellek ayırma (Metal): %1 boş / %2 toplam</translation>
    </message>
    <message>
        <source>GPU memory allocation (Metal): unavailable</source>
        <translation>GPU bellek ayırma (Metal): kullanılamıyor</translation>
    </message>
    <message>
        <source>optimal</source>
        <translation>en iyi</translation>
    </message>
    <message>
        <source>acceptable</source>
        <translation>kabul edilebilir</translation>
    </message>
    <message>
        <source>a bit long</source>
        <translation>biraz uzun</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Sonuç</translation>
    </message>
    <message>
        <source>Categorization speed: unavailable</source>
        <translation>Kategorilendirme hızı: kullanılamıyor</translation>
    </message>
    <message>
        <source>Document analysis speed: unavailable</source>
        <translation>Belge analizi hızı: kullanılamıyor</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>başarısız</translation>
    </message>
    <message>
        <source>Categorization speed: %1</source>
        <translation>Kategorilendirme hızı: %1</translation>
    </message>
    <message>
        <source>Document analysis speed: %1</source>
        <translation>Belge analizi hızı: %1</translation>
    </message>
    <message>
        <source>Image analysis speed: unavailable</source>
        <translation>Görüntü analizi hızı: kullanılamıyor</translation>
    </message>
    <message>
        <source>Image analysis speed: %1</source>
        <translation>Görüntü analizi hızı: %1</translation>
    </message>
    <message>
        <source>Recommended Local LLM choice: %1</source>
        <translation>Önerilen yerel LLM seçimi: %1</translation>
    </message>
    <message>
        <source>For existing folder structures, we recommend Qwen3.5 4B. Gemma 1.1 7B and API models are alternatives. These speed tests do not measure folder-routing accuracy.</source>
        <translation>Var olan klasör yapıları için Qwen3.5 4B&apos;yi öneririz. Gemma 1.1 7B ve API modelleri alternatiflerdir. Bu hız testleri klasöre yönlendirme doğruluğunu ölçmez.</translation>
    </message>
    <message>
        <source>You can toggle LLMs in Settings -&gt; Select LLM</source>
        <translation>LLM&apos;ler arasında Ayarlar -&gt; LLM Seç üzerinden geçiş yapabilirsiniz</translation>
    </message>
    <message>
        <source>Local model: %1</source>
        <translation>Yerel model: %1</translation>
    </message>
    <message>
        <source>    Measuring categorization (warm-up + %1 run(s))...</source>
        <translation>    Kategorilendirme ölçülüyor (ısınma + %1 çalıştırma)...</translation>
    </message>
    <message>
        <source>    Measuring document analysis (warm-up + %1 run(s))...</source>
        <translation>    Belge analizi ölçülüyor (ısınma + %1 çalıştırma)...</translation>
    </message>
    <message>
        <source>done</source>
        <translation>tamam</translation>
    </message>
    <message>
        <source>    Warm-up: %1</source>
        <translation>    Isınma: %1</translation>
    </message>
    <message>
        <source>    Init: %1</source>
        <translation>    Başlatma: %1</translation>
    </message>
    <message>
        <source>    Per-item (median of %1): %2</source>
        <translation>    Öğe başına (%1 çalıştırmanın ortancası): %2</translation>
    </message>
    <message>
        <source>    Per-item runs: %1</source>
        <translation>    Öğe başına çalıştırmalar: %1</translation>
    </message>
    <message>
        <source>Details: %1</source>
        <translation>Ayrıntılar: %1</translation>
    </message>
    <message>
        <source>Backend used: %1</source>
        <translation>Kullanılan arka uç: %1</translation>
    </message>
    <message>
        <source>Categorization: %1</source>
        <translation>Kategorilendirme: %1</translation>
    </message>
    <message>
        <source>Document analysis: %1</source>
        <translation>Belge analizi: %1</translation>
    </message>
    <message>
        <source>Model failed to load: %1</source>
        <translation>Model yüklenemedi: %1</translation>
    </message>
    <message>
        <source>What&apos;s new in version %1:</source>
        <translation>%1 sürümündeki yenilikler:</translation>
    </message>
    <message>
        <source>- %1</source>
        <translation>- %1</translation>
    </message>
    <message>
        <source>Required Update Available</source>
        <translation>Zorunlu Güncelleme Var</translation>
    </message>
    <message>
        <source>A new update is available. It is required because of major improvements.</source>
        <translation>Yeni bir güncelleme var. Önemli iyileştirmeler içerdiği için zorunludur.</translation>
    </message>
    <message>
        <source>Please update to continue. If you choose to quit, the application will close.</source>
        <translation>Devam etmek için lütfen güncelleyin. Çıkmayı seçerseniz uygulama kapanır.</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Şimdi Güncelle</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Çık</translation>
    </message>
    <message>
        <source>Optional Update Available</source>
        <translation>İsteğe Bağlı Güncelleme Var</translation>
    </message>
    <message>
        <source>An optional update is available. Would you like to update now?</source>
        <translation>İsteğe bağlı bir güncelleme var. Şimdi güncellemek ister misiniz?</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>Bu Sürümü Atla</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>No download target is available for this update.</source>
        <translation>Bu güncelleme için kullanılabilir bir indirme hedefi yok.</translation>
    </message>
    <message>
        <source>The download page could not be opened. Open %1 in a browser to update.</source>
        <translation>İndirme sayfası açılamadı. Güncellemek için %1 adresini bir tarayıcıda açın.</translation>
    </message>
    <message>
        <source>Update Failed</source>
        <translation>Güncelleme Başarısız</translation>
    </message>
    <message>
        <source>Update manually</source>
        <translation>Elle güncelle</translation>
    </message>
    <message>
        <source>Downloading the update installer...</source>
        <translation>Güncelleme yükleyicisi indiriliyor...</translation>
    </message>
    <message>
        <source>Downloading Update</source>
        <translation>Güncelleme İndiriliyor</translation>
    </message>
    <message>
        <source>Visit the Website</source>
        <translation>Web Sitesini Ziyaret Et</translation>
    </message>
    <message>
        <source>The source code is available %1.</source>
        <translation>Kaynak kodu %1 bulunabilir.</translation>
    </message>
    <message>
        <source>here</source>
        <translation>burada</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>%1 Hakkında</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Katkıda Bulunanlar</translation>
    </message>
    <message>
        <source>Quick Start Guide</source>
        <translation>Hızlı Başlangıç Kılavuzu</translation>
    </message>
    <message>
        <source>About the AGPL License</source>
        <translation>AGPL Lisansı Hakkında</translation>
    </message>
    <message>
        <source>%1 is free software: you can redistribute it and modify it under the terms of the GNU Affero General Public License, version 3.&lt;br&gt;&lt;br&gt;You can access the full source code at %2.&lt;br&gt;&lt;br&gt;A full copy of the license is provided with this application and available online at %3.</source>
        <translation>%1 özgür bir yazılımdır: GNU Affero Genel Kamu Lisansı sürüm 3&apos;ün koşulları altında yeniden dağıtabilir ve değiştirebilirsiniz.&lt;br&gt;&lt;br&gt;Kaynak kodunun tamamına %2 adresinden erişebilirsiniz.&lt;br&gt;&lt;br&gt;Lisansın tam bir kopyası bu uygulamayla birlikte sağlanır ve %3 adresinde çevrimiçi olarak da bulunur.</translation>
    </message>
    <message>
        <source>Edit whitelist</source>
        <translation>Beyaz listeyi düzenle</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Ad:</translation>
    </message>
    <message>
        <source>Main categories / top-level folders (comma separated):</source>
        <translation>Ana kategoriler / üst düzey klasörler (virgülle ayrılmış):</translation>
    </message>
    <message>
        <source>Global subcategories (optional; active when category-specific rows are empty):</source>
        <translation>Genel alt kategoriler (isteğe bağlı; kategoriye özel satırlar boşken etkin):</translation>
    </message>
    <message>
        <source>Category-specific subcategories (optional; active when global subcategories are empty):</source>
        <translation>Kategoriye özel alt kategoriler (isteğe bağlı; genel alt kategoriler boşken etkin):</translation>
    </message>
    <message>
        <source>This name cannot be used for a whitelist.</source>
        <translation>Bu ad bir beyaz liste için kullanılamaz.</translation>
    </message>
    <message>
        <source>A whitelist named &quot;%1&quot; already exists.</source>
        <translation>&quot;%1&quot; adlı bir beyaz liste zaten var.</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Başarısız</translation>
    </message>
    <message>
        <source>Passed (%1)</source>
        <translation>Geçti (%1)</translation>
    </message>
    <message>
        <source>Test the selected model using the backend chosen above.</source>
        <translation>Seçilen modeli yukarıda seçilen arka uçla test edin.</translation>
    </message>
    <message>
        <source>Compatibility Benchmark</source>
        <translation>Uyumluluk Karşılaştırması</translation>
    </message>
    <message>
        <source>Backend</source>
        <translation>Arka uç</translation>
    </message>
    <message>
        <source>Automatic (try CPU if GPU fails)</source>
        <translation>Otomatik (GPU başarısız olursa CPU&apos;yu dene)</translation>
    </message>
    <message>
        <source>All available backends</source>
        <translation>Tüm kullanılabilir arka uçlar</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Categorization</source>
        <translation>Kategorilendirme</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Belgeler</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Görüntüler</translation>
    </message>
    <message>
        <source>Retry selected</source>
        <translation>Seçileni yeniden dene</translation>
    </message>
    <message>
        <source>Retry failed</source>
        <translation>Başarısızları yeniden dene</translation>
    </message>
    <message>
        <source>Try chosen backend</source>
        <translation>Seçilen arka ucu dene</translation>
    </message>
    <message>
        <source>Run a quick performance check to estimate how image analysis, document analysis, and file categorization will perform on your system.</source>
        <translation>Görüntü analizi, belge analizi ve dosya kategorilendirmenin sisteminizde nasıl performans göstereceğini tahmin etmek için hızlı bir performans denetimi çalıştırın.</translation>
    </message>
    <message>
        <source>Tests all downloaded local text and visual models, including custom GGUF models. API services and folder-routing accuracy are not benchmarked.</source>
        <translation>Özel GGUF modelleri dahil, indirilen tüm yerel metin ve görsel modellerini test eder. API hizmetleri ve klasöre yönlendirme doğruluğu ölçülmez.</translation>
    </message>
    <message>
        <source>It is recommended to quit any CPU- and GPU-intensive applications before running this test.</source>
        <translation>Bu testi çalıştırmadan önce CPU ve GPU&apos;yu yoğun kullanan tüm uygulamalardan çıkmanız önerilir.</translation>
    </message>
    <message>
        <source>Run benchmark</source>
        <translation>Karşılaştırmayı çalıştır</translation>
    </message>
    <message>
        <source>Do not auto-show this dialog again</source>
        <translation>Bu pencereyi bir daha otomatik gösterme</translation>
    </message>
    <message>
        <source>Stop Benchmark</source>
        <translation>Karşılaştırmayı Durdur</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>No previous results yet.</source>
        <translation>Henüz önceki sonuç yok.</translation>
    </message>
    <message>
        <source>Last run: %1</source>
        <translation>Son çalıştırma: %1</translation>
    </message>
    <message>
        <source>Previous results:</source>
        <translation>Önceki sonuçlar:</translation>
    </message>
    <message>
        <source>Last tested: %1</source>
        <translation>Son test: %1</translation>
    </message>
    <message>
        <source>The analysis runtime is busy. Wait for the current analysis or compatibility check to finish, then try again.</source>
        <translation>Analiz çalışma ortamı meşgul. Geçerli analizin veya uyumluluk denetiminin bitmesini bekleyip yeniden deneyin.</translation>
    </message>
    <message>
        <source>No usable local LLM files detected. Download a model or add a valid custom GGUF model to run the benchmark.</source>
        <translation>Kullanılabilir yerel LLM dosyası bulunamadı. Karşılaştırmayı çalıştırmak için bir model indirin veya geçerli bir özel GGUF modeli ekleyin.</translation>
    </message>
    <message>
        <source>Could not start the compatibility check: %1</source>
        <translation>Uyumluluk denetimi başlatılamadı: %1</translation>
    </message>
    <message>
        <source>[STOP] Benchmark will stop after the current step is processed.</source>
        <translation>[STOP] Karşılaştırma, geçerli adım işlendikten sonra duracak.</translation>
    </message>
    <message>
        <source>Starting system compatibility check...</source>
        <translation>Sistem uyumluluk denetimi başlatılıyor...</translation>
    </message>
    <message>
        <source>Temporary directory setup failed; benchmark sample file creation may fail.</source>
        <translation>Geçici dizin hazırlanamadı; karşılaştırma örnek dosyaları oluşturulamayabilir.</translation>
    </message>
    <message>
        <source>Image analysis: %1</source>
        <translation>Görüntü analizi: %1</translation>
    </message>
    <message>
        <source>The selected model files changed or are no longer available. Run the benchmark again to discover current models.</source>
        <translation>Seçilen model dosyaları değişti veya artık kullanılamıyor. Güncel modelleri bulmak için karşılaştırmayı yeniden çalıştırın.</translation>
    </message>
    <message>
        <source>No matching model/backend pairs are available to test.</source>
        <translation>Test edilecek eşleşen model/arka uç çifti yok.</translation>
    </message>
    <message>
        <source>Testing %1 on %2</source>
        <translation>%1, %2 üzerinde test ediliyor</translation>
    </message>
    <message>
        <source>Model/backend check passed.</source>
        <translation>Model/arka uç denetimi geçti.</translation>
    </message>
    <message>
        <source>Model/backend check failed: %1</source>
        <translation>Model/arka uç denetimi başarısız: %1</translation>
    </message>
    <message>
        <source>The GPU attempt failed. Testing this model on CPU as a separate result.</source>
        <translation>GPU denemesi başarısız oldu. Bu model ayrı bir sonuç olarak CPU üzerinde test ediliyor.</translation>
    </message>
    <message>
        <source>Benchmark stopped.</source>
        <translation>Karşılaştırma durduruldu.</translation>
    </message>
    <message>
        <source>Benchmark failed: %1</source>
        <translation>Karşılaştırma başarısız: %1</translation>
    </message>
    <message>
        <source>Edit selected items</source>
        <translation>Seçili öğeleri düzenle</translation>
    </message>
    <message>
        <source>Leave empty to keep existing</source>
        <translation>Var olan değeri korumak için boş bırakın</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategori</translation>
    </message>
    <message>
        <source>Subcategory</source>
        <translation>Alt kategori</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Durduruldu</translation>
    </message>
    <message>
        <source>Version %1 is available; this is version %2.</source>
        <translation>%1 sürümü kullanılabilir; bu sürüm %2.</translation>
    </message>
    <message>
        <source>What&apos;s new in version %1</source>
        <translation>%1 sürümündeki yenilikler</translation>
    </message>
    <message>
        <source>Copyright (C) 2024-2026 quennet. All rights reserved where not granted by the licence.</source>
        <translation>Telif hakkı (C) 2024-2026 quennet. Lisansın tanıdıkları dışındaki tüm hakları saklıdır.</translation>
    </message>
    <message>
        <source>Made by the Tessary developers</source>
        <translation>Tessary geliştiricileri tarafından yapıldı</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Sürüm: %1</translation>
    </message>
    <message>
        <source>None of the tested models passed both tests.</source>
        <translation>Test edilen modellerin hiçbiri iki testi de geçemedi.</translation>
    </message>
    <message>
        <source>GPU backends available: %1</source>
        <translation>Kullanılabilir GPU arka uçları: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>yok</translation>
    </message>
    <message>
        <source>Benchmark results</source>
        <translation>Karşılaştırma sonuçları</translation>
    </message>
    <message>
        <source>%1 logo</source>
        <translation>%1 logosu</translation>
    </message>
    <message>
        <source>Not run</source>
        <translation>Çalıştırılmadı</translation>
    </message>
    <message>
        <source>The requested backend is not available in this application session.</source>
        <translation>İstenen arka uç bu uygulama oturumunda kullanılamıyor.</translation>
    </message>
    <message>
        <source>Stopped before this check finished.</source>
        <translation>Bu denetim bitmeden durduruldu.</translation>
    </message>
    <message>
        <source>Not run: the benchmark was stopped before this check.</source>
        <translation>Çalıştırılmadı: karşılaştırma testi bu denetimden önce durduruldu.</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Başarısız: %1</translation>
    </message>
</context>
<context>
    <name>ReviewHistoryDialog</name>
    <message>
        <source>Rename and Categorization History</source>
        <translation>Yeniden Adlandırma ve Kategorilendirme Geçmişi</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>Ara:</translation>
    </message>
    <message>
        <source>Search filenames, categories, descriptions, or paths</source>
        <translation>Dosya adlarında, kategorilerde, açıklamalarda veya yollarda ara</translation>
    </message>
    <message>
        <source>Search review history</source>
        <translation>Gözden geçirme geçmişinde ara</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Tarih</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>İşlem</translation>
    </message>
    <message>
        <source>Original filename</source>
        <translation>Özgün dosya adı</translation>
    </message>
    <message>
        <source>New filename</source>
        <translation>Yeni dosya adı</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategori</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Açıklama</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Durum</translation>
    </message>
    <message>
        <source>Original path</source>
        <translation>Özgün yol</translation>
    </message>
    <message>
        <source>New path</source>
        <translation>Yeni yol</translation>
    </message>
    <message>
        <source>Undo selected</source>
        <translation>Seçileni geri al</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Undone</source>
        <translation>Geri alındı</translation>
    </message>
    <message>
        <source>Applied</source>
        <translation>Uygulandı</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Yeniden adlandırma</translation>
    </message>
    <message>
        <source>Rename and categorize</source>
        <translation>Yeniden adlandırma ve kategorilendirme</translation>
    </message>
    <message>
        <source>Categorize</source>
        <translation>Kategorilendirme</translation>
    </message>
    <message>
        <source>Missing destination: %1</source>
        <translation>Hedef eksik: %1</translation>
    </message>
    <message>
        <source>Original path already exists: %1</source>
        <translation>Özgün yol zaten var: %1</translation>
    </message>
    <message>
        <source>Size mismatch: %1</source>
        <translation>Boyut uyuşmuyor: %1</translation>
    </message>
    <message>
        <source>Revision mismatch: %1</source>
        <translation>Revizyon uyuşmuyor: %1</translation>
    </message>
    <message>
        <source>Timestamp mismatch: %1</source>
        <translation>Zaman damgası uyuşmuyor: %1</translation>
    </message>
    <message>
        <source>Identity mismatch: %1</source>
        <translation>Kimlik uyuşmuyor: %1</translation>
    </message>
    <message>
        <source>No history items selected</source>
        <translation>Hiçbir geçmiş öğesi seçilmedi</translation>
    </message>
    <message>
        <source>Select one or more history rows to undo.</source>
        <translation>Geri almak için bir veya daha fazla geçmiş satırı seçin.</translation>
    </message>
    <message>
        <source>Undo selected history</source>
        <translation>Seçili geçmişi geri al</translation>
    </message>
    <message>
        <source>Undo the selected history item?</source>
        <translation>Seçili geçmiş öğesi geri alınsın mı?</translation>
    </message>
    <message>
        <source>Undo %1 selected history items?</source>
        <translation>Seçili %1 geçmiş öğesi geri alınsın mı?</translation>
    </message>
    <message>
        <source>Missing history row: %1</source>
        <translation>Geçmiş satırı eksik: %1</translation>
    </message>
    <message>
        <source>Already undone: %1</source>
        <translation>Zaten geri alındı: %1</translation>
    </message>
    <message>
        <source>Missing storage provider: %1</source>
        <translation>Depolama sağlayıcısı eksik: %1</translation>
    </message>
    <message>
        <source>Restored but could not update history row %1: %2</source>
        <translation>Geri yüklendi ancak geçmiş satırı %1 güncellenemedi: %2</translation>
    </message>
    <message>
        <source>Undo complete</source>
        <translation>Geri alma tamamlandı</translation>
    </message>
    <message numerus="yes">
        <source>Restored %n item(s).</source>
        <translation>
            <numerusform>%n öğe geri yüklendi.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Skipped %n.</source>
        <translation>
            <numerusform>%n atlandı.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ShownReasonText</name>
    <message>
        <source>The model&apos;s answer is not valid UTF-8 text.</source>
        <translation>Modelin yanıtı geçerli bir UTF-8 metni değil.</translation>
    </message>
    <message>
        <source>The model&apos;s answer is malformed JSON or markup (cut short or broken).</source>
        <translation>Modelin yanıtı bozuk JSON veya işaretleme (kesilmiş ya da bozulmuş).</translation>
    </message>
    <message>
        <source>The model found no suitable permitted category.</source>
        <translation>Model izin verilen uygun bir kategori bulamadı.</translation>
    </message>
    <message>
        <source>The model&apos;s answer has a label with nothing visible in it.</source>
        <translation>Modelin yanıtında görünür hiçbir şey içermeyen bir etiket var.</translation>
    </message>
    <message>
        <source>The model found no suitable category.</source>
        <translation>Model uygun bir kategori bulamadı.</translation>
    </message>
    <message>
        <source>The model&apos;s answer &apos;%1 : %2&apos; lies outside the active whitelist.</source>
        <translation>Modelin yanıtı “%1 : %2” etkin beyaz listenin dışında.</translation>
    </message>
    <message>
        <source>The model&apos;s answer is not a valid category: %1.</source>
        <translation>Modelin yanıtı geçerli bir kategori değil: %1.</translation>
    </message>
    <message>
        <source>The model could not categorize this entry: %1</source>
        <translation>Model bu öğeyi kategorilere ayıramadı: %1</translation>
    </message>
    <message>
        <source>The model was not asked: the remote service&apos;s settings or key are missing.</source>
        <translation>Modele sorulmadı: uzak hizmetin ayarları veya anahtarı eksik.</translation>
    </message>
    <message>
        <source>The model was not asked: the run was stopped.</source>
        <translation>Modele sorulmadı: çalıştırma durduruldu.</translation>
    </message>
    <message>
        <source>Failed to create LLM client.</source>
        <translation>LLM istemcisi oluşturulamadı.</translation>
    </message>
    <message>
        <source>Category or subcategory is empty</source>
        <translation>Kategori veya alt kategori boş</translation>
    </message>
    <message>
        <source>Category or subcategory exceeds max length</source>
        <translation>Kategori veya alt kategori en fazla uzunluğu aşıyor</translation>
    </message>
    <message>
        <source>Category or subcategory contains disallowed characters</source>
        <translation>Kategori veya alt kategori izin verilmeyen karakterler içeriyor</translation>
    </message>
    <message>
        <source>Category or subcategory looks like a file extension</source>
        <translation>Kategori veya alt kategori bir dosya uzantısına benziyor</translation>
    </message>
    <message>
        <source>Category or subcategory is a reserved name</source>
        <translation>Kategori veya alt kategori ayrılmış bir ad</translation>
    </message>
    <message>
        <source>Category or subcategory has leading/trailing space or dot</source>
        <translation>Kategori veya alt kategori boşluk ya da noktayla başlıyor veya bitiyor</translation>
    </message>
    <message>
        <source>Category and subcategory are identical</source>
        <translation>Kategori ve alt kategori aynı</translation>
    </message>
    <message>
        <source>The starter structure contains an invalid folder path.</source>
        <translation>Başlangıç yapısı geçersiz bir klasör yolu içeriyor.</translation>
    </message>
    <message>
        <source>The model did not return the requested folder-name translations. Try again.</source>
        <translation>Model istenen klasör adı çevirilerini döndürmedi. Yeniden deneyin.</translation>
    </message>
    <message>
        <source>The model returned an incomplete folder-name translation. Try again.</source>
        <translation>Model eksik bir klasör adı çevirisi döndürdü. Yeniden deneyin.</translation>
    </message>
    <message>
        <source>A folder-name translation is missing. Try again.</source>
        <translation>Bir klasör adının çevirisi eksik. Yeniden deneyin.</translation>
    </message>
    <message>
        <source>Two folders received the same translated name. Try translating again.</source>
        <translation>İki klasör aynı çevrilmiş adı aldı. Yeniden çevirin.</translation>
    </message>
    <message>
        <source>The translated folder path is invalid. Try translating again.</source>
        <translation>Çevrilmiş klasör yolu geçersiz. Yeniden çevirin.</translation>
    </message>
    <message>
        <source>Folder-name translation failed.</source>
        <translation>Klasör adlarının çevirisi başarısız oldu.</translation>
    </message>
    <message>
        <source>Select an LLM in Settings &gt; Select LLM to translate folder names.</source>
        <translation>Klasör adlarını çevirmek için Ayarlar &gt; LLM Seç bölümünden bir LLM seçin.</translation>
    </message>
    <message>
        <source>Another analysis or compatibility check is running. Try again when it finishes.</source>
        <translation>Başka bir analiz veya uyumluluk testi çalışıyor. Bittiğinde yeniden deneyin.</translation>
    </message>
    <message>
        <source>Could not load the selected LLM for folder-name translation.</source>
        <translation>Klasör adı çevirisi için seçilen LLM yüklenemedi.</translation>
    </message>
    <message>
        <source>Waiting for review approval.</source>
        <translation>İnceleme onayı bekleniyor.</translation>
    </message>
    <message>
        <source>Not applied: the job was stopped.</source>
        <translation>Uygulanmadı: iş durduruldu.</translation>
    </message>
    <message>
        <source>Could not save the undo plan.</source>
        <translation>Geri alma planı kaydedilemedi.</translation>
    </message>
    <message>
        <source>No absolute destination folder is set.</source>
        <translation>Mutlak bir hedef klasör ayarlanmadı.</translation>
    </message>
    <message>
        <source>No undo folder is set.</source>
        <translation>Geri alma klasörü ayarlanmadı.</translation>
    </message>
    <message>
        <source>Filename is invalid.</source>
        <translation>Dosya adı geçersiz.</translation>
    </message>
    <message>
        <source>Filename contains disallowed characters.</source>
        <translation>Dosya adı izin verilmeyen karakterler içeriyor.</translation>
    </message>
    <message>
        <source>Filename has leading/trailing space or dot.</source>
        <translation>Dosya adı boşluk veya nokta ile başlıyor ya da bitiyor.</translation>
    </message>
    <message>
        <source>Filename is a reserved name.</source>
        <translation>Dosya adı ayrılmış bir ad.</translation>
    </message>
    <message>
        <source>Category or subcategory exceeds max length.</source>
        <translation>Kategori veya alt kategori en fazla uzunluğu aşıyor.</translation>
    </message>
    <message>
        <source>Category or subcategory contains disallowed characters.</source>
        <translation>Kategori veya alt kategori izin verilmeyen karakterler içeriyor.</translation>
    </message>
    <message>
        <source>Category or subcategory looks like a file extension.</source>
        <translation>Kategori veya alt kategori bir dosya uzantısına benziyor.</translation>
    </message>
    <message>
        <source>Category or subcategory is a reserved name.</source>
        <translation>Kategori veya alt kategori ayrılmış bir ad.</translation>
    </message>
    <message>
        <source>Category or subcategory has leading/trailing space or dot.</source>
        <translation>Kategori veya alt kategori boşluk ya da noktayla başlıyor veya bitiyor.</translation>
    </message>
    <message>
        <source>Category and subcategory are identical.</source>
        <translation>Kategori ve alt kategori aynı.</translation>
    </message>
    <message>
        <source>Rename-only entry skipped by categorization operation.</source>
        <translation>Yalnızca yeniden adlandırılacak öğe, kategorilendirme tarafından atlandı.</translation>
    </message>
    <message>
        <source>No rename suggested.</source>
        <translation>Yeni ad önerilmedi.</translation>
    </message>
    <message>
        <source>No rename needed.</source>
        <translation>Yeniden adlandırma gerekmiyor.</translation>
    </message>
    <message>
        <source>Rename failed.</source>
        <translation>Yeniden adlandırma başarısız oldu.</translation>
    </message>
    <message>
        <source>Target folder does not exist.</source>
        <translation>Hedef klasör mevcut değil.</translation>
    </message>
    <message>
        <source>Could not create target folder.</source>
        <translation>Hedef klasör oluşturulamadı.</translation>
    </message>
    <message>
        <source>Move failed.</source>
        <translation>Taşıma başarısız oldu.</translation>
    </message>
    <message>
        <source>Category is missing.</source>
        <translation>Kategori eksik.</translation>
    </message>
    <message>
        <source>Another entry names the same file.</source>
        <translation>Başka bir öğe aynı dosyayı gösteriyor.</translation>
    </message>
    <message>
        <source>Entry folder is not an absolute path.</source>
        <translation>Öğenin klasörü mutlak bir yol değil.</translation>
    </message>
    <message>
        <source>Entry file name is not a single path component.</source>
        <translation>Öğenin dosya adı tek bir yol bileşeni değil.</translation>
    </message>
    <message>
        <source>Entry lies outside the reviewed paths.</source>
        <translation>Öğe incelenen yolların dışında.</translation>
    </message>
    <message>
        <source>Entry changed after review: it was a folder and is now a file.</source>
        <translation>Öğe incelemeden sonra değişti: bir klasördü, şimdi bir dosya.</translation>
    </message>
    <message>
        <source>Entry changed after review: it was a file and is now a folder.</source>
        <translation>Öğe incelemeden sonra değişti: bir dosyaydı, şimdi bir klasör.</translation>
    </message>
    <message>
        <source>Entry changed after review: its size was %1 bytes and is now %2 bytes.</source>
        <translation>Öğe incelemeden sonra değişti: boyutu %1 bayttı, şimdi %2 bayt.</translation>
    </message>
    <message>
        <source>Entry changed after review: it was modified after the review.</source>
        <translation>Öğe incelemeden sonra değişti: incelemeden sonra düzenlendi.</translation>
    </message>
    <message>
        <source>The destination folder cannot be made: &apos;%1&apos; is a file.</source>
        <translation>Hedef klasör oluşturulamıyor: &apos;%1&apos; bir dosya.</translation>
    </message>
    <message>
        <source>Destination folder leads outside the chosen folder through &apos;%1&apos;.</source>
        <translation>Hedef klasör &apos;%1&apos; üzerinden seçilen klasörün dışına çıkıyor.</translation>
    </message>
    <message>
        <source>Target folder must be relative.</source>
        <translation>Hedef klasör göreli olmalı.</translation>
    </message>
    <message>
        <source>Target folder is empty.</source>
        <translation>Hedef klasör boş.</translation>
    </message>
    <message>
        <source>Target folder path is too long.</source>
        <translation>Hedef klasörün yolu çok uzun.</translation>
    </message>
    <message>
        <source>Target folder contains an invalid path segment.</source>
        <translation>Hedef klasör geçersiz bir yol bileşeni içeriyor.</translation>
    </message>
    <message>
        <source>Target folder segment is too long.</source>
        <translation>Hedef klasörün bir bileşeni çok uzun.</translation>
    </message>
    <message>
        <source>Target folder contains disallowed characters.</source>
        <translation>Hedef klasör izin verilmeyen karakterler içeriyor.</translation>
    </message>
    <message>
        <source>Target folder segment has leading/trailing space or dot.</source>
        <translation>Hedef klasörün bir bileşeni boşluk veya nokta ile başlıyor ya da bitiyor.</translation>
    </message>
    <message>
        <source>Target folder segment is a reserved name.</source>
        <translation>Hedef klasörün bir bileşeni ayrılmış bir ad.</translation>
    </message>
    <message>
        <source>Target folder lies outside the destination folder.</source>
        <translation>Hedef klasör seçilen klasörün dışında.</translation>
    </message>
    <message>
        <source>Invalid category/subcategory: %1</source>
        <translation>Geçersiz kategori/alt kategori: %1</translation>
    </message>
    <message>
        <source>Invalid folder: %1</source>
        <translation>Geçersiz klasör: %1</translation>
    </message>
    <message>
        <source>Invalid file name: %1</source>
        <translation>Geçersiz dosya adı: %1</translation>
    </message>
    <message>
        <source>Invalid destination file name: %1</source>
        <translation>Geçersiz hedef dosya adı: %1</translation>
    </message>
    <message>
        <source>Source folder is empty</source>
        <translation>Kaynak klasör boş</translation>
    </message>
    <message>
        <source>Source folder is not an absolute path</source>
        <translation>Kaynak klasör mutlak bir yol değil</translation>
    </message>
    <message>
        <source>Destination folder is not an absolute path</source>
        <translation>Hedef klasör mutlak bir yol değil</translation>
    </message>
    <message>
        <source>File name is empty</source>
        <translation>Dosya adı boş</translation>
    </message>
    <message>
        <source>File name is . or ..</source>
        <translation>Dosya adı . veya ..</translation>
    </message>
    <message>
        <source>File name contains a path separator</source>
        <translation>Dosya adı bir yol ayırıcısı içeriyor</translation>
    </message>
    <message>
        <source>No target folder was chosen in &apos;%1&apos;: the folder request failed: %2</source>
        <translation>&apos;%1&apos; içinde hedef klasör seçilmedi: klasör isteği başarısız oldu: %2</translation>
    </message>
    <message>
        <source>No target folder could be chosen: the destination &apos;%1&apos; has no folders to sort into and new folders are not allowed (sorting mode: existing folder tree).</source>
        <translation>Hedef klasör seçilemedi: &apos;%1&apos; hedefinde sıralanacak klasör yok ve yeni klasörlere izin verilmiyor (sıralama modu: mevcut klasör yapısı).</translation>
    </message>
    <message>
        <source>No existing folder of &apos;%1&apos; suits this entry and new folders are not allowed.</source>
        <translation>&apos;%1&apos; içindeki mevcut klasörlerin hiçbiri bu öğeye uymuyor ve yeni klasörlere izin verilmiyor.</translation>
    </message>
    <message>
        <source>No valid target folder could be chosen in &apos;%1&apos;.</source>
        <translation>&apos;%1&apos; içinde geçerli bir hedef klasör seçilemedi.</translation>
    </message>
    <message>
        <source>No target folder was chosen in &apos;%1&apos;: the model&apos;s folder answer could not be read.</source>
        <translation>&apos;%1&apos; içinde hedef klasör seçilmedi: modelin klasör yanıtı okunamadı.</translation>
    </message>
    <message>
        <source>The local model did not answer any of the first requests in time. %1</source>
        <translation>Yerel model ilk isteklerin hiçbirine zamanında yanıt vermedi. %1</translation>
    </message>
    <message>
        <source>Invalid rename: %1</source>
        <translation>Geçersiz yeniden adlandırma: %1</translation>
    </message>
    <message>
        <source>Validation failed: %1</source>
        <translation>Doğrulama başarısız: %1</translation>
    </message>
    <message>
        <source>Invalid target folder: %1</source>
        <translation>Geçersiz hedef klasör: %1</translation>
    </message>
    <message>
        <source>Target folder does not exist</source>
        <translation>Hedef klasör mevcut değil</translation>
    </message>
    <message>
        <source>Filename is empty</source>
        <translation>Dosya adı boş</translation>
    </message>
    <message>
        <source>Filename is invalid</source>
        <translation>Dosya adı geçersiz</translation>
    </message>
    <message>
        <source>Filename contains disallowed characters</source>
        <translation>Dosya adı izin verilmeyen karakterler içeriyor</translation>
    </message>
    <message>
        <source>Filename has leading/trailing space or dot</source>
        <translation>Dosya adı boşluk veya nokta ile başlıyor ya da bitiyor</translation>
    </message>
    <message>
        <source>Filename is a reserved name</source>
        <translation>Dosya adı ayrılmış bir ad</translation>
    </message>
    <message>
        <source>Invalid model or row</source>
        <translation>Geçersiz model veya satır</translation>
    </message>
    <message>
        <source>Base dir empty</source>
        <translation>Temel klasör boş</translation>
    </message>
    <message>
        <source>Missing file/category item</source>
        <translation>Dosya veya kategori öğesi eksik</translation>
    </message>
    <message>
        <source>Missing row metadata</source>
        <translation>Satır bilgileri eksik</translation>
    </message>
    <message>
        <source>Missing target folder item</source>
        <translation>Hedef klasör öğesi eksik</translation>
    </message>
    <message>
        <source>Exception building preview record</source>
        <translation>Önizleme kaydı oluşturulurken hata</translation>
    </message>
    <message>
        <source>Entry changed after review: it is another file than the one reviewed.</source>
        <translation>Öğe incelemeden sonra değişti: incelenen dosya değil, başka bir dosya.</translation>
    </message>
    <message>
        <source>Entry changed after review: its folder now leads outside the chosen folder.</source>
        <translation>Öğe incelemeden sonra değişti: klasörü artık seçilen klasörün dışına çıkıyor.</translation>
    </message>
    <message>
        <source>Not analysed or moved: its path is longer than the system allows (%1 bytes, at most %2).</source>
        <translation>Ne analiz edildi ne taşındı: yolu sistemin izin verdiğinden uzun (%1 bayt, en fazla %2).</translation>
    </message>
    <message>
        <source>Source path is missing.</source>
        <translation>Kaynak yol yok.</translation>
    </message>
    <message>
        <source>Destination path already exists.</source>
        <translation>Hedef yol zaten var.</translation>
    </message>
    <message>
        <source>Destination path is missing.</source>
        <translation>Hedef yol yok.</translation>
    </message>
    <message>
        <source>Source path already exists.</source>
        <translation>Kaynak yol zaten var.</translation>
    </message>
    <message>
        <source>Not moved: a link that would no longer reach its target.</source>
        <translation>Taşınmadı: artık hedefine ulaşamayacak bir bağlantı.</translation>
    </message>
    <message>
        <source>Not moved: the file is in use by another program (it may still be being written).</source>
        <translation>Taşınmadı: dosya başka bir program tarafından kullanılıyor (hâlâ yazılıyor olabilir).</translation>
    </message>
    <message>
        <source>Not moved: a partial download or a lock file of another program.</source>
        <translation>Taşınmadı: başka bir programın yarım kalmış indirmesi veya kilit dosyası.</translation>
    </message>
    <message>
        <source>Not taken back: the entry there is not the one that was moved.</source>
        <translation>Geri alınmadı: oradaki öğe taşınan öğe değil.</translation>
    </message>
    <message>
        <source>Not taken back: &apos;%1&apos; is no longer the folder the entry was moved into.</source>
        <translation>Geri alınmadı: &apos;%1&apos; artık öğenin taşındığı klasör değil.</translation>
    </message>
    <message>
        <source>Not taken back: &apos;%1&apos; is no longer the folder the entry came from.</source>
        <translation>Geri alınmadı: &apos;%1&apos; artık öğenin geldiği klasör değil.</translation>
    </message>
    <message>
        <source>Nothing was moved: &apos;%1&apos; is no longer the folder that was reviewed (it was replaced, or swapped for a link, since).</source>
        <translation>Hiçbir şey taşınmadı: &apos;%1&apos; artık incelenen klasör değil (o zamandan beri değiştirildi veya bir bağlantıyla değiştirildi).</translation>
    </message>
    <message>
        <source>Copy completed, but failed to remove source &apos;%1&apos;: %2. Complete copy retained at &apos;%3&apos;.</source>
        <translation>Kopyalama tamamlandı, ancak kaynak &apos;%1&apos; kaldırılamadı: %2. Tam kopya &apos;%3&apos; konumunda tutuluyor.</translation>
    </message>
    <message>
        <source>Copy completed, but the source changed while it was being copied, so it was kept at &apos;%1&apos;. The copy at &apos;%2&apos; may lack the latest changes.</source>
        <translation>Kopyalama tamamlandı, ancak kaynak kopyalanırken değişti, bu yüzden &apos;%1&apos; konumunda tutuldu. &apos;%2&apos; konumundaki kopyada son değişiklikler eksik olabilir.</translation>
    </message>
    <message>
        <source>Copy completed, but entries of the source changed or appeared while it was being moved, so they were kept at &apos;%1&apos;. The copy at &apos;%2&apos; may lack them.</source>
        <translation>Kopyalama tamamlandı, ancak taşınırken kaynağın öğeleri değişti veya yenileri çıktı, bu yüzden &apos;%1&apos; konumunda tutuldular. &apos;%2&apos; konumundaki kopyada eksik olabilirler.</translation>
    </message>
    <message>
        <source>Not moved: the new name is longer than the system allows (%1 bytes, at most %2).</source>
        <translation>Taşınmadı: yeni ad sistemin izin verdiğinden uzun (%1 bayt, en fazla %2).</translation>
    </message>
    <message>
        <source>Not moved: the destination path is longer than the system allows (%1 bytes, at most %2).</source>
        <translation>Taşınmadı: hedef yol sistemin izin verdiğinden uzun (%1 bayt, en fazla %2).</translation>
    </message>
</context>
<context>
    <name>SortingRulesDialog</name>
    <message>
        <source>Could not save settings to &apos;%1&apos;.</source>
        <translation>Ayarlar &apos;%1&apos; konumuna kaydedilemedi.</translation>
    </message>
    <message>
        <source>Sorting Rules</source>
        <translation>Sıralama Kuralları</translation>
    </message>
    <message>
        <source>Maximum filename words</source>
        <translation>En fazla dosya adı sözcüğü</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Görüntüler</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Belgeler</translation>
    </message>
    <message>
        <source>%1 words</source>
        <translation>%1 sözcük</translation>
    </message>
    <message>
        <source>Set the maximum number of descriptive words in suggested picture filenames (3 to 6). Added dates and other details may make the full name longer.</source>
        <translation>Önerilen resim dosya adlarındaki açıklayıcı sözcüklerin en fazla sayısını belirleyin (3 ile 6 arası). Eklenen tarihler ve diğer ayrıntılar tam adı uzatabilir.</translation>
    </message>
    <message>
        <source>Set the maximum number of descriptive words in suggested document filenames (3 to 6). Added dates and other details may make the full name longer.</source>
        <translation>Önerilen belge dosya adlarındaki açıklayıcı sözcüklerin en fazla sayısını belirleyin (3 ile 6 arası). Eklenen tarihler ve diğer ayrıntılar tam adı uzatabilir.</translation>
    </message>
    <message>
        <source>Image filename word limit</source>
        <translation>Görüntü dosya adı sözcük sınırı</translation>
    </message>
    <message>
        <source>Document filename word limit</source>
        <translation>Belge dosya adı sözcük sınırı</translation>
    </message>
</context>
<context>
    <name>StoragePluginDialog</name>
    <message>
        <source>Manage Storage Plugins</source>
        <translation>Depolama Eklentilerini Yönet</translation>
    </message>
    <message>
        <source>Install optional storage plugins to enable compatibility support for cloud-backed folders.</source>
        <translation>Bulut destekli klasörler için uyumluluk desteğini etkinleştirmek üzere isteğe bağlı depolama eklentileri kurun.</translation>
    </message>
    <message>
        <source>Plugin</source>
        <translation>Eklenti</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Eylem</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Kur</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source> (Installed)</source>
        <translation> (Kurulu)</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Güncelle</translation>
    </message>
    <message>
        <source>Unknown plugin.</source>
        <translation>Bilinmeyen eklenti.</translation>
    </message>
    <message>
        <source>A newer or refreshed package can be installed from the configured plugin source.</source>
        <translation>Yapılandırılmış eklenti kaynağından daha yeni veya yenilenmiş bir paket kurulabilir.</translation>
    </message>
    <message>
        <source>This plugin entry point is not supported by this version of the app.</source>
        <translation>Bu eklenti giriş noktası uygulamanın bu sürümünce desteklenmiyor.</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>Güncelleme denetimi başarısız</translation>
    </message>
    <message>
        <source>Failed to check for storage plugin updates.</source>
        <translation>Depolama eklentisi güncellemeleri denetlenemedi.</translation>
    </message>
    <message>
        <source>Install failed</source>
        <translation>Kurulum başarısız</translation>
    </message>
    <message>
        <source>Failed to install plugin.</source>
        <translation>Eklenti kurulamadı.</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Güncelleme başarısız</translation>
    </message>
    <message>
        <source>Failed to update plugin.</source>
        <translation>Eklenti güncellenemedi.</translation>
    </message>
    <message>
        <source>Uninstall failed</source>
        <translation>Kaldırma başarısız</translation>
    </message>
    <message>
        <source>Failed to uninstall plugin.</source>
        <translation>Eklenti kaldırılamadı.</translation>
    </message>
    <message>
        <source>Install Storage Plugin</source>
        <translation>Depolama Eklentisi Kur</translation>
    </message>
    <message>
        <source>Tessary plugins (*.tsryplugin *.zip);;All files (*)</source>
        <translation>Tessary eklentileri (*.tsryplugin *.zip);;Tüm dosyalar (*)</translation>
    </message>
    <message>
        <source>Failed to install plugin archive.</source>
        <translation>Eklenti arşivi kurulamadı.</translation>
    </message>
    <message>
        <source>Not supported</source>
        <translation>Desteklenmiyor</translation>
    </message>
    <message>
        <source>Uninstall removes it</source>
        <translation>Kaldır onu siler</translation>
    </message>
    <message>
        <source>Install adds it</source>
        <translation>Kur onu ekler</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Güncellemeleri Denetle</translation>
    </message>
    <message>
        <source>Install from File...</source>
        <translation>Dosyadan Kur...</translation>
    </message>
    <message>
        <source>Install from File... with its signed package</source>
        <translation>İmzalı paketiyle Dosyadan Kur...</translation>
    </message>
</context>
<context>
    <name>UiTranslator</name>
    <message>
        <source>Afrikaans</source>
        <translation>Afrikaanca</translation>
    </message>
    <message>
        <source>Akan</source>
        <translation>Akanca</translation>
    </message>
    <message>
        <source>Albanian</source>
        <translation>Arnavutça</translation>
    </message>
    <message>
        <source>Amharic</source>
        <translation>Amharca</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arapça</translation>
    </message>
    <message>
        <source>Armenian</source>
        <translation>Ermenice</translation>
    </message>
    <message>
        <source>Assamese</source>
        <translation>Assamca</translation>
    </message>
    <message>
        <source>Azerbaijani</source>
        <translation>Azerbaycan Türkçesi</translation>
    </message>
    <message>
        <source>Basque</source>
        <translation>Baskça</translation>
    </message>
    <message>
        <source>Belarusian</source>
        <translation>Belarusça</translation>
    </message>
    <message>
        <source>Bengali</source>
        <translation>Bengalce</translation>
    </message>
    <message>
        <source>Bhojpuri</source>
        <translation>Bhojpuri</translation>
    </message>
    <message>
        <source>Bosnian</source>
        <translation>Boşnakça</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>Bulgarca</translation>
    </message>
    <message>
        <source>Burmese</source>
        <translation>Birmanca</translation>
    </message>
    <message>
        <source>Catalan</source>
        <translation>Katalanca</translation>
    </message>
    <message>
        <source>Corsican</source>
        <translation>Korsikaca</translation>
    </message>
    <message>
        <source>Croatian</source>
        <translation>Hırvatça</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Çekçe</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Danca</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Felemenkçe</translation>
    </message>
    <message>
        <source>English</source>
        <translation>İngilizce</translation>
    </message>
    <message>
        <source>Esperanto</source>
        <translation>Esperanto</translation>
    </message>
    <message>
        <source>Estonian</source>
        <translation>Estonca</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Fince</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Fransızca</translation>
    </message>
    <message>
        <source>Frisian</source>
        <translation>Frizce</translation>
    </message>
    <message>
        <source>Galician</source>
        <translation>Galiçyaca</translation>
    </message>
    <message>
        <source>Georgian</source>
        <translation>Gürcüce</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Almanca</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Yunanca</translation>
    </message>
    <message>
        <source>Gujarati</source>
        <translation>Güceratça</translation>
    </message>
    <message>
        <source>Haitian Creole</source>
        <translation>Haiti Kreyolu</translation>
    </message>
    <message>
        <source>Hausa</source>
        <translation>Hausaca</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>İbranice</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>Hintçe</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Macarca</translation>
    </message>
    <message>
        <source>Icelandic</source>
        <translation>İzlandaca</translation>
    </message>
    <message>
        <source>Igbo</source>
        <translation>İbo dili</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>Endonezce</translation>
    </message>
    <message>
        <source>Irish</source>
        <translation>İrlandaca</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>İtalyanca</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonca</translation>
    </message>
    <message>
        <source>Javanese</source>
        <translation>Cava dili</translation>
    </message>
    <message>
        <source>Kannada</source>
        <translation>Kannada dili</translation>
    </message>
    <message>
        <source>Kazakh</source>
        <translation>Kazakça</translation>
    </message>
    <message>
        <source>Khmer</source>
        <translation>Kmerce</translation>
    </message>
    <message>
        <source>Kinyarwanda</source>
        <translation>Kinyarwanda dili</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Korece</translation>
    </message>
    <message>
        <source>Kurdish</source>
        <translation>Kürtçe</translation>
    </message>
    <message>
        <source>Kyrgyz</source>
        <translation>Kırgızca</translation>
    </message>
    <message>
        <source>Lao</source>
        <translation>Laoca</translation>
    </message>
    <message>
        <source>Latvian</source>
        <translation>Letonca</translation>
    </message>
    <message>
        <source>Lithuanian</source>
        <translation>Litvanca</translation>
    </message>
    <message>
        <source>Luxembourgish</source>
        <translation>Lüksemburgca</translation>
    </message>
    <message>
        <source>Macedonian</source>
        <translation>Makedonca</translation>
    </message>
    <message>
        <source>Malay</source>
        <translation>Malayca</translation>
    </message>
    <message>
        <source>Malayalam</source>
        <translation>Malayalam dili</translation>
    </message>
    <message>
        <source>Maltese</source>
        <translation>Maltaca</translation>
    </message>
    <message>
        <source>Marathi</source>
        <translation>Marathi dili</translation>
    </message>
    <message>
        <source>Mongolian</source>
        <translation>Moğolca</translation>
    </message>
    <message>
        <source>Nepali</source>
        <translation>Nepalce</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Norveççe</translation>
    </message>
    <message>
        <source>Odia</source>
        <translation>Oriya dili</translation>
    </message>
    <message>
        <source>Pashto</source>
        <translation>Peştuca</translation>
    </message>
    <message>
        <source>Persian</source>
        <translation>Farsça</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Lehçe</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portekizce</translation>
    </message>
    <message>
        <source>Punjabi</source>
        <translation>Pencapça</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Rumence</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Rusça</translation>
    </message>
    <message>
        <source>Serbian</source>
        <translation>Sırpça</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>Basitleştirilmiş Çince</translation>
    </message>
    <message>
        <source>Sindhi</source>
        <translation>Sintçe</translation>
    </message>
    <message>
        <source>Sinhala</source>
        <translation>Seylanca</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>Slovakça</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>Slovence</translation>
    </message>
    <message>
        <source>Somali</source>
        <translation>Somalice</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>İspanyolca</translation>
    </message>
    <message>
        <source>Swahili</source>
        <translation>Svahili dili</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>İsveççe</translation>
    </message>
    <message>
        <source>Tagalog</source>
        <translation>Tagalogca</translation>
    </message>
    <message>
        <source>Tamil</source>
        <translation>Tamilce</translation>
    </message>
    <message>
        <source>Telugu</source>
        <translation>Telugu dili</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Tayca</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>Geleneksel Çince</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Türkçe</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Ukraynaca</translation>
    </message>
    <message>
        <source>Urdu</source>
        <translation>Urduca</translation>
    </message>
    <message>
        <source>Uyghur</source>
        <translation>Uygurca</translation>
    </message>
    <message>
        <source>Uzbek</source>
        <translation>Özbekçe</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnamca</translation>
    </message>
    <message>
        <source>Welsh</source>
        <translation>Galce</translation>
    </message>
    <message>
        <source>Xhosa</source>
        <translation>Xhosa dili</translation>
    </message>
    <message>
        <source>Yoruba</source>
        <translation>Yorubaca</translation>
    </message>
    <message>
        <source>Zulu</source>
        <translation>Zuluca</translation>
    </message>
    <message>
        <source>&amp;English</source>
        <translation>İn&amp;gilizce</translation>
    </message>
    <message>
        <source>&amp;French</source>
        <translation>&amp;Fransızca</translation>
    </message>
    <message>
        <source>&amp;German</source>
        <translation>&amp;Almanca</translation>
    </message>
    <message>
        <source>&amp;Hindi</source>
        <translation>&amp;Hintçe</translation>
    </message>
    <message>
        <source>&amp;Italian</source>
        <translation>İta&amp;lyanca</translation>
    </message>
    <message>
        <source>&amp;Spanish</source>
        <translation>İ&amp;spanyolca</translation>
    </message>
    <message>
        <source>&amp;Turkish</source>
        <translation>&amp;Türkçe</translation>
    </message>
    <message>
        <source>&amp;Korean</source>
        <translation>&amp;Korece</translation>
    </message>
    <message>
        <source>&amp;Simplified Chinese</source>
        <translation>Ba&amp;sitleştirilmiş Çince</translation>
    </message>
    <message>
        <source>&amp;Dutch</source>
        <translation>Fele&amp;menkçe</translation>
    </message>
    <message>
        <source>&amp;Swedish</source>
        <translation>İ&amp;sveççe</translation>
    </message>
    <message>
        <source>&amp;Icelandic</source>
        <translation>İz&amp;landaca</translation>
    </message>
    <message>
        <source>&amp;Norwegian</source>
        <translation>&amp;Norveççe</translation>
    </message>
    <message>
        <source>&amp;Finnish</source>
        <translation>&amp;Fince</translation>
    </message>
    <message>
        <source>&amp;Danish</source>
        <translation>&amp;Danca</translation>
    </message>
    <message>
        <source>&amp;Portuguese</source>
        <translation>&amp;Portekizce</translation>
    </message>
    <message>
        <source>&amp;Polish</source>
        <translation>L&amp;ehçe</translation>
    </message>
    <message>
        <source>&amp;Russian</source>
        <translation>&amp;Rusça</translation>
    </message>
    <message>
        <source>&amp;Ukrainian</source>
        <translation>&amp;Ukraynaca</translation>
    </message>
    <message>
        <source>Sorting rules...</source>
        <translation>Sıralama kuralları...</translation>
    </message>
    <message>
        <source>Choose what to sort, how to group files, and how to name pictures and documents.</source>
        <translation>Neyin sıralanacağını, dosyaların nasıl gruplanacağını ve resimlerle belgelerin nasıl adlandırılacağını seçin.</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Gözat…</translation>
    </message>
    <message>
        <source>Destination:</source>
        <translation>Hedef:</translation>
    </message>
    <message>
        <source>Create category folders</source>
        <translation>Kategori klasörleri oluştur</translation>
    </message>
    <message>
        <source>Use existing folder structure</source>
        <translation>Var olan klasör yapısını kullan</translation>
    </message>
    <message>
        <source>Create new category folders, or sort into the existing folders at your chosen destination.</source>
        <translation>Yeni kategori klasörleri oluşturun veya seçtiğiniz hedefteki var olan klasörlere sıralayın.</translation>
    </message>
    <message>
        <source>Stop analyzing</source>
        <translation>Analizi durdur</translation>
    </message>
    <message>
        <source>Analyze folder</source>
        <translation>Klasörü analiz et</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Dosya</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tür</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategori</translation>
    </message>
    <message>
        <source>Subcategory</source>
        <translation>Alt kategori</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Durum</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Dizin</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Hazır</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Dosya</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Dü&amp;zen</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Görünüm</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Ayarlar</translation>
    </message>
    <message>
        <source>&amp;Plugins</source>
        <translation>&amp;Eklentiler</translation>
    </message>
    <message>
        <source>&amp;Development</source>
        <translation>Ge&amp;liştirme</translation>
    </message>
    <message>
        <source>&amp;Tests</source>
        <translation>&amp;Testler</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Çı&amp;kış</translation>
    </message>
    <message>
        <source>Create folder structure...</source>
        <translation>Klasör yapısı oluştur...</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopyala</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>K&amp;es</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Yapıştır</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Sil</translation>
    </message>
    <message>
        <source>File &amp;Explorer</source>
        <translation>&amp;Dosya Gezgini</translation>
    </message>
    <message>
        <source>Select &amp;LLM…</source>
        <translation>&amp;LLM Seç…</translation>
    </message>
    <message>
        <source>&amp;About Tessary</source>
        <translation>&amp;Tessary Hakkında</translation>
    </message>
    <message>
        <source>&amp;Quick Start Guide</source>
        <translation>&amp;Hızlı Başlangıç Kılavuzu</translation>
    </message>
    <message>
        <source>&amp;FAQ</source>
        <translation>&amp;SSS</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Yardım</translation>
    </message>
    <message>
        <source>File Explorer</source>
        <translation>Dosya Gezgini</translation>
    </message>
    <message>
        <source>Choose the AI models used to sort and rename files. Local models run on your computer; API connections send analysis data to the selected server.</source>
        <translation>Dosyaları sıralamak ve yeniden adlandırmak için kullanılan yapay zekâ modellerini seçin. Yerel modeller bilgisayarınızda çalışır; API bağlantıları analiz verilerini seçilen sunucuya gönderir.</translation>
    </message>
    <message>
        <source>Create or edit lists of category names to use when sorting into category folders.</source>
        <translation>Kategori klasörlerine sıralarken kullanılacak kategori adı listeleri oluşturun veya düzenleyin.</translation>
    </message>
    <message>
        <source>Forget sorting preferences learned from your approved changes. Your files stay in place, and saved analysis results are kept. You will be asked to confirm first.</source>
        <translation>Onayladığınız değişikliklerden öğrenilen sıralama tercihlerini unutun. Dosyalarınız yerinde kalır ve kaydedilmiş analiz sonuçları korunur. Önce onayınız istenir.</translation>
    </message>
    <message>
        <source>Review or clear results saved from earlier analyses. This does not delete your files.</source>
        <translation>Önceki analizlerden kaydedilen sonuçları gözden geçirin veya temizleyin. Bu işlem dosyalarınızı silmez.</translation>
    </message>
    <message>
        <source>Choose the language for the app&apos;s windows and menus.</source>
        <translation>Uygulamanın pencereleri ve menüleri için dili seçin.</translation>
    </message>
    <message>
        <source>Choose the language for category folder names and suggested filenames. Existing folders keep their names.</source>
        <translation>Kategori klasörü adları ve önerilen dosya adları için dili seçin. Var olan klasörler adlarını korur.</translation>
    </message>
    <message>
        <source>Cancelling analysis…</source>
        <translation>Analiz iptal ediliyor…</translation>
    </message>
    <message>
        <source>Analyzing…</source>
        <translation>Analiz ediliyor…</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Klasör:</translation>
    </message>
    <message>
        <source>Choose the folder containing the files you want to sort.</source>
        <translation>Sıralamak istediğiniz dosyaları içeren klasörü seçin.</translation>
    </message>
    <message>
        <source>Choose where sorted files and folders should go. Leave this blank to sort within the folder you are analyzing. Renaming alone does not move files.</source>
        <translation>Sıralanan dosya ve klasörlerin nereye gideceğini seçin. Analiz ettiğiniz klasörün içinde sıralamak için boş bırakın. Yalnızca yeniden adlandırma yapmak dosyaları taşımaz.</translation>
    </message>
    <message>
        <source>Use subcategories</source>
        <translation>Alt kategorileri kullan</translation>
    </message>
    <message>
        <source>Create subfolders within category folders, for example Documents &gt; Invoices. Applies only when creating category folders.</source>
        <translation>Kategori klasörlerinin içinde alt klasörler oluşturun, örneğin Belgeler &gt; Faturalar. Yalnızca kategori klasörleri oluşturulurken geçerlidir.</translation>
    </message>
    <message>
        <source>Sorting style</source>
        <translation>Sıralama biçimi</translation>
    </message>
    <message>
        <source>Choose More refined for detailed categories, or More consistent to group similar items under the same category names.</source>
        <translation>Ayrıntılı kategoriler için Daha ayrıntılı&apos;yı, benzer öğeleri aynı kategori adları altında toplamak için Daha tutarlı&apos;yı seçin.</translation>
    </message>
    <message>
        <source>More refined</source>
        <translation>Daha ayrıntılı</translation>
    </message>
    <message>
        <source>Use more detailed category names to describe each item, even if similar items end up in different categories.</source>
        <translation>Benzer öğeler farklı kategorilere düşse bile her öğeyi tanımlamak için daha ayrıntılı kategori adları kullanın.</translation>
    </message>
    <message>
        <source>More consistent</source>
        <translation>Daha tutarlı</translation>
    </message>
    <message>
        <source>Group similar items under the same category names to keep your folders more consistent.</source>
        <translation>Klasörlerinizi daha tutarlı tutmak için benzer öğeleri aynı kategori adları altında toplayın.</translation>
    </message>
    <message>
        <source>Suggest new folders when needed</source>
        <translation>Gerektiğinde yeni klasör öner</translation>
    </message>
    <message>
        <source>When sorting into existing folders, suggest a new folder if none fits. New folders are created only when you apply the changes.</source>
        <translation>Var olan klasörlere sıralarken hiçbiri uymuyorsa yeni bir klasör önerir. Yeni klasörler yalnızca değişiklikleri uyguladığınızda oluşturulur.</translation>
    </message>
    <message>
        <source>Choose a starter folder structure and where to create it. You can then sort files into those folders.</source>
        <translation>Bir başlangıç klasör yapısı ve nerede oluşturulacağını seçin. Ardından dosyaları bu klasörlere sıralayabilirsiniz.</translation>
    </message>
    <message>
        <source>Use a whitelist</source>
        <translation>Beyaz liste kullan</translation>
    </message>
    <message>
        <source>Use only category and subcategory names from a list you choose. This applies when sorting into category folders.</source>
        <translation>Yalnızca seçtiğiniz bir listedeki kategori ve alt kategori adlarını kullanın. Bu, kategori klasörlerine sıralarken geçerlidir.</translation>
    </message>
    <message>
        <source>Choose the list of allowed category names to use when the whitelist is enabled.</source>
        <translation>Beyaz liste etkinken kullanılacak izin verilen kategori adları listesini seçin.</translation>
    </message>
    <message>
        <source>Sort files</source>
        <translation>Dosyaları sırala</translation>
    </message>
    <message>
        <source>Sort individual files into suitable folders. You can review the suggested moves before applying them.</source>
        <translation>Tek tek dosyaları uygun klasörlere sıralayın. Önerilen taşımaları uygulamadan önce gözden geçirebilirsiniz.</translation>
    </message>
    <message>
        <source>Sort folders</source>
        <translation>Klasörleri sırala</translation>
    </message>
    <message>
        <source>Sort whole folders while keeping their contents together.</source>
        <translation>Klasörleri içerikleri bir arada kalacak şekilde bütün olarak sıralayın.</translation>
    </message>
    <message>
        <source>Scan subfolders</source>
        <translation>Alt klasörleri tara</translation>
    </message>
    <message>
        <source>Also look inside subfolders when finding files and folders to sort.</source>
        <translation>Sıralanacak dosya ve klasörleri ararken alt klasörlerin içine de bakın.</translation>
    </message>
    <message>
        <source>Process picture files only (ignore any other files)</source>
        <translation>Yalnızca resim dosyalarını işle (diğer tüm dosyaları yok say)</translation>
    </message>
    <message>
        <source>Work only with supported picture files in your selection.</source>
        <translation>Seçiminizdeki yalnızca desteklenen resim dosyalarıyla çalışın.</translation>
    </message>
    <message>
        <source>Add image creation date (if available) to category name</source>
        <translation>Görüntünün oluşturulma tarihini (varsa) kategori adına ekle</translation>
    </message>
    <message>
        <source>Include a picture&apos;s creation date in its category folder name when the date is available. Existing folders keep their names.</source>
        <translation>Tarih mevcutsa resmin oluşturulma tarihini kategori klasörünün adına ekleyin. Var olan klasörler adlarını korur.</translation>
    </message>
    <message>
        <source>Add photo date and place to filename (if available)</source>
        <translation>Fotoğraf tarihini ve yerini dosya adına ekle (varsa)</translation>
    </message>
    <message>
        <source>Dates are read locally from photo metadata. Place lookup sends photo GPS coordinates rounded to three decimal places to OpenStreetMap&apos;s Nominatim service, including when using local AI models. Turn this option off to keep photo locations local.</source>
        <translation>Tarihler fotoğraf meta verilerinden yerel olarak okunur. Yer sorgusu, üç ondalık basamağa yuvarlanmış fotoğraf GPS koordinatlarını yerel yapay zekâ modelleri kullanılırken bile OpenStreetMap&apos;in Nominatim hizmetine gönderir. Fotoğraf konumlarını yerel tutmak için bu seçeneği kapatın.</translation>
    </message>
    <message>
        <source>Add audio/video metadata to file name (if available)</source>
        <translation>Ses/video meta verilerini dosya adına ekle (varsa)</translation>
    </message>
    <message>
        <source>Use details such as the year, artist, title, or album to suggest clearer names for music and video files when available.</source>
        <translation>Müzik ve video dosyaları için, varsa yıl, sanatçı, başlık veya albüm gibi ayrıntıları kullanarak daha anlaşılır adlar önerin.</translation>
    </message>
    <message>
        <source>Offer to rename picture files</source>
        <translation>Resim dosyalarını yeniden adlandırmayı öner</translation>
    </message>
    <message>
        <source>Suggest clearer names for supported picture files. You can review the suggestions before applying them.</source>
        <translation>Desteklenen resim dosyaları için daha anlaşılır adlar önerin. Önerileri uygulamadan önce gözden geçirebilirsiniz.</translation>
    </message>
    <message>
        <source>Rename pictures without moving</source>
        <translation>Resimleri taşımadan yeniden adlandır</translation>
    </message>
    <message>
        <source>Keep pictures in their current folders and suggest new names only. Picture renaming must also be enabled.</source>
        <translation>Resimleri bulundukları klasörlerde tutun ve yalnızca yeni adlar önerin. Resim yeniden adlandırma da etkin olmalıdır.</translation>
    </message>
    <message>
        <source>Show or hide picture analysis options</source>
        <translation>Resim analizi seçeneklerini göster veya gizle</translation>
    </message>
    <message>
        <source>Analyze document files by content</source>
        <translation>Belge dosyalarını içeriğe göre analiz et</translation>
    </message>
    <message>
        <source>Use the text inside supported documents to suggest suitable folders and clearer names. API connections send extracted document text to the selected server.</source>
        <translation>Uygun klasörler ve daha anlaşılır adlar önermek için desteklenen belgelerin içindeki metni kullanın. API bağlantıları, çıkarılan belge metnini seçilen sunucuya gönderir.</translation>
    </message>
    <message>
        <source>Process document files only (ignore any other files)</source>
        <translation>Yalnızca belge dosyalarını işle (diğer tüm dosyaları yok say)</translation>
    </message>
    <message>
        <source>Work only with supported document files in your selection.</source>
        <translation>Seçiminizdeki yalnızca desteklenen belge dosyalarıyla çalışın.</translation>
    </message>
    <message>
        <source>Offer to rename document files</source>
        <translation>Belge dosyalarını yeniden adlandırmayı öner</translation>
    </message>
    <message>
        <source>Suggest clearer names for supported document files. You can review the suggestions before applying them.</source>
        <translation>Desteklenen belge dosyaları için daha anlaşılır adlar önerin. Önerileri uygulamadan önce gözden geçirebilirsiniz.</translation>
    </message>
    <message>
        <source>Rename documents without moving</source>
        <translation>Belgeleri taşımadan yeniden adlandır</translation>
    </message>
    <message>
        <source>Keep documents in their current folders and suggest new names only. Document renaming must also be enabled.</source>
        <translation>Belgeleri bulundukları klasörlerde tutun ve yalnızca yeni adlar önerin. Belge yeniden adlandırma da etkin olmalıdır.</translation>
    </message>
    <message>
        <source>Add document creation date (if available) to category name</source>
        <translation>Belgenin oluşturulma tarihini (varsa) kategori adına ekle</translation>
    </message>
    <message>
        <source>Include a document&apos;s creation date in its category folder name when the date is available. Existing folders keep their names.</source>
        <translation>Tarih mevcutsa belgenin oluşturulma tarihini kategori klasörünün adına ekleyin. Var olan klasörler adlarını korur.</translation>
    </message>
    <message>
        <source>Show or hide document analysis options</source>
        <translation>Belge analizi seçeneklerini göster veya gizle</translation>
    </message>
    <message>
        <source>Analyze picture files by content</source>
        <translation>Resim dosyalarını içeriğe göre analiz et</translation>
    </message>
    <message>
        <source>Use an AI model to understand what your pictures show. Local models run on your computer; API connections send picture contents to the selected server.</source>
        <translation>Resimlerinizin ne gösterdiğini anlamak için bir yapay zekâ modeli kullanın. Yerel modeller bilgisayarınızda çalışır; API bağlantıları resim içeriğini seçilen sunucuya gönderir.</translation>
    </message>
    <message>
        <source>&amp;Interface language</source>
        <translation>&amp;Arayüz dili</translation>
    </message>
    <message>
        <source>&amp;Category language</source>
        <translation>&amp;Kategori dili</translation>
    </message>
    <message>
        <source>&amp;Sorting Rules...</source>
        <translation>&amp;Sıralama Kuralları...</translation>
    </message>
    <message>
        <source>System &amp;compatibility check…</source>
        <translation>&amp;Sistem uyumluluk denetimi…</translation>
    </message>
    <message>
        <source>Create &amp;folder structure...</source>
        <translation>Klasör &amp;yapısı oluştur...</translation>
    </message>
    <message>
        <source>&amp;Undo last run</source>
        <translation>Son çalıştırmayı &amp;geri al</translation>
    </message>
    <message>
        <source>Rename and categorization &amp;history…</source>
        <translation>Yeniden &amp;adlandırma ve kategorilendirme geçmişi…</translation>
    </message>
    <message>
        <source>&amp;Manage plugins</source>
        <translation>&amp;Eklentileri yönet</translation>
    </message>
    <message>
        <source>Manage category &amp;whitelists…</source>
        <translation>Kategori &amp;beyaz listelerini yönet…</translation>
    </message>
    <message>
        <source>&amp;Reset learned behavior…</source>
        <translation>Öğrenilen &amp;davranışı sıfırla…</translation>
    </message>
    <message>
        <source>Cl&amp;ear cache…</source>
        <translation>Önbelleği &amp;temizle…</translation>
    </message>
    <message>
        <source>&amp;Log prompts and responses to stdout</source>
        <translation>İstemleri &amp;ve yanıtları stdout&apos;a kaydet</translation>
    </message>
    <message>
        <source>&amp;Run large whitelist LLM test…</source>
        <translation>&amp;Büyük beyaz liste LLM testini çalıştır…</translation>
    </message>
    <message>
        <source>About Q&amp;t</source>
        <translation>&amp;Qt Hakkında</translation>
    </message>
    <message>
        <source>About A&amp;GPL</source>
        <translation>&amp;AGPL Hakkında</translation>
    </message>
</context>
<context>
    <name>VisualModelCatalog</name>
    <message>
        <source>Qwen3.5 4B (text model)</source>
        <translation>Qwen3.5 4B (metin modeli)</translation>
    </message>
    <message>
        <source>Qwen3.5 4B mmproj (vision encoder)</source>
        <translation>Qwen3.5 4B mmproj (görüntü kodlayıcı)</translation>
    </message>
    <message>
        <source>LLaVA 1.6 Mistral 7B (text model)</source>
        <translation>LLaVA 1.6 Mistral 7B (metin modeli)</translation>
    </message>
    <message>
        <source>LLaVA mmproj (vision encoder)</source>
        <translation>LLaVA mmproj (görüntü kodlayıcı)</translation>
    </message>
    <message>
        <source>Gemma 3 4B IT (text model)</source>
        <translation>Gemma 3 4B IT (metin modeli)</translation>
    </message>
    <message>
        <source>Gemma 3 4B mmproj (vision encoder)</source>
        <translation>Gemma 3 4B mmproj (görüntü kodlayıcı)</translation>
    </message>
    <message>
        <source>Custom visual text model</source>
        <translation>Özel görsel metin modeli</translation>
    </message>
    <message>
        <source>Custom mmproj</source>
        <translation>Özel mmproj</translation>
    </message>
</context>
<context>
    <name>WhitelistManagerDialog</name>
    <message>
        <source>Category whitelists</source>
        <translation>Kategori beyaz listeleri</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Düzenle</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>Cannot remove</source>
        <translation>Kaldırılamıyor</translation>
    </message>
    <message>
        <source>The default list cannot be removed.</source>
        <translation>Varsayılan liste kaldırılamaz.</translation>
    </message>
    <message>
        <source>Remove whitelist</source>
        <translation>Beyaz listeyi kaldır</translation>
    </message>
    <message>
        <source>Remove the whitelist &quot;%1&quot;?</source>
        <translation>&quot;%1&quot; beyaz listesi kaldırılsın mı?</translation>
    </message>
    <message>
        <source>Could not save the whitelists to &apos;%1&apos;.</source>
        <translation>Beyaz listeler &apos;%1&apos; konumuna kaydedilemedi.</translation>
    </message>
</context>
</TS>
