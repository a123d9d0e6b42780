<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi_IN">
<context>
    <name>AnalysisCoordinator</name>
    <message>
        <source>[SCAN] Exploring %1</source>
        <translation>[SCAN] %1 खोजा जा रहा है</translation>
    </message>
    <message>
        <source>[PROCESS] Letting the AI do its magic...</source>
        <translation>[PROCESS] AI अपना जादू चला रहा है...</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>निर्देशिका</translation>
    </message>
    <message>
        <source>File</source>
        <translation>फ़ाइल</translation>
    </message>
    <message>
        <source>[SORT] %1 (%2)</source>
        <translation>[SORT] %1 (%2)</translation>
    </message>
    <message>
        <source>[VISION] Using cached suggestion for %1</source>
        <translation>[VISION] %1 के लिए कैश किया गया सुझाव उपयोग हो रहा है</translation>
    </message>
    <message>
        <source>[DOC] Using cached suggestion for %1</source>
        <translation>[DOC] %1 के लिए कैश किया गया सुझाव उपयोग हो रहा है</translation>
    </message>
    <message>
        <source>[DOC] Analyzing %1</source>
        <translation>[DOC] %1 का विश्लेषण हो रहा है</translation>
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
        <translation>[VISION] छवि बैच %1/%2 डिकोड हो रहा है (%3%)</translation>
    </message>
    <message>
        <source>[VISION] Switching visual analysis to CPU.</source>
        <translation>[VISION] दृश्य विश्लेषण CPU पर स्थानांतरित किया जा रहा है।</translation>
    </message>
    <message>
        <source>[VISION-ERROR] %1</source>
        <translation>[VISION-ERROR] %1</translation>
    </message>
    <message>
        <source>[VISION] Visual analysis disabled; falling back to filenames.</source>
        <translation>[VISION] दृश्य विश्लेषण अक्षम; फ़ाइल नामों का सहारा लिया जा रहा है।</translation>
    </message>
    <message>
        <source>[VISION] GPU memory issue detected. Switching to CPU.</source>
        <translation>[VISION] GPU मेमोरी समस्या मिली। CPU पर स्विच किया जा रहा है।</translation>
    </message>
    <message>
        <source>[VISION] Visual analysis disabled for remaining images.</source>
        <translation>[VISION] शेष छवियों के लिए दृश्य विश्लेषण अक्षम कर दिया गया।</translation>
    </message>
    <message>
        <source>[VISION] Analyzing %1</source>
        <translation>[VISION] %1 का विश्लेषण हो रहा है</translation>
    </message>
    <message>
        <source>[VISION] Runtime: backend=%1 | text=%2 | mmproj=%3 | batch_size=%4</source>
        <translation>[VISION] रनटाइम: बैकएंड=%1 | टेक्स्ट=%2 | mmproj=%3 | बैच आकार=%4</translation>
    </message>
    <message>
        <source>[VISION] Timing %1: load %2 | describe %3 | filename %4 | total %5</source>
        <translation>[VISION] समय %1: लोड %2 | वर्णन %3 | फ़ाइल नाम %4 | कुल %5</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>अज्ञात</translation>
    </message>
    <message>
        <source>The analysis stopped: the model server at %1 refused the connection.</source>
        <translation>विश्लेषण रुक गया: %1 पर मॉडल सर्वर ने कनेक्शन अस्वीकार कर दिया।</translation>
    </message>
    <message>
        <source>The analysis stopped: the model server at %1 closed the connection without an answer.</source>
        <translation>विश्लेषण रुक गया: %1 पर मॉडल सर्वर ने बिना उत्तर दिए कनेक्शन बंद कर दिया।</translation>
    </message>
    <message>
        <source>The analysis stopped: the model server at %1 did not answer in time.</source>
        <translation>विश्लेषण रुक गया: %1 पर मॉडल सर्वर ने समय पर उत्तर नहीं दिया।</translation>
    </message>
    <message>
        <source>The analysis stopped: the model server %1 could not be found.</source>
        <translation>विश्लेषण रुक गया: मॉडल सर्वर %1 नहीं मिला।</translation>
    </message>
    <message>
        <source>The analysis stopped: the model server at %1 could not be reached.</source>
        <translation>विश्लेषण रुक गया: %1 पर मॉडल सर्वर तक नहीं पहुँचा जा सका।</translation>
    </message>
    <message>
        <source>Check that the server is running and reachable, and that the model chosen in Settings &gt; Select LLM is the one it serves.</source>
        <translation>जाँचें कि सर्वर चल रहा है और पहुँच में है, और सेटिंग्स &gt; LLM चुनें में चुना गया मॉडल वही है जो वह प्रदान करता है।</translation>
    </message>
    <message>
        <source>Files analyzed before the failure: %1 of %2. Their results are kept in the cache; the next analysis asks only for the rest.</source>
        <translation>विफलता से पहले विश्लेषित फ़ाइलें: %2 में से %1। उनके परिणाम कैश में रखे गए हैं; अगला विश्लेषण केवल बाकी के लिए पूछेगा।</translation>
    </message>
    <message>
        <source>[SCAN] Left out of the destination folders (it cannot be read): %1</source>
        <translation>[SCAN] गंतव्य फ़ोल्डरों से बाहर रखा गया (पढ़ा नहीं जा सकता): %1</translation>
    </message>
    <message>
        <source>The analysis stopped: the model server at %1 answered every request with a server error.</source>
        <translation>विश्लेषण रुक गया: %1 पर मॉडल सर्वर ने हर अनुरोध का उत्तर सर्वर त्रुटि से दिया।</translation>
    </message>
    <message>
        <source>The analysis did not start: the categorization cache %1 cannot be used: %2

No file was sent to the model. Check the file and its folder (or move it away, and a new cache is made), then start Tessary again.</source>
        <translation>विश्लेषण शुरू नहीं हुआ: वर्गीकरण कैश %1 का उपयोग नहीं किया जा सकता: %2

मॉडल को कोई फ़ाइल नहीं भेजी गई। फ़ाइल और उसका फ़ोल्डर जाँचें (या उसे कहीं और ले जाएँ, तब नया कैश बनाया जाएगा), फिर Tessary को दोबारा शुरू करें।</translation>
    </message>
    <message>
        <source>The analysis stopped: the model server at %1 could not process any of the first requests (%2).</source>
        <translation>विश्लेषण रुक गया: %1 पर मॉडल सर्वर पहले अनुरोधों में से किसी को भी संसाधित नहीं कर सका (%2)।</translation>
    </message>
    <message>
        <source>The analysis stopped: the model server at %1 sent an answer larger than %2 MiB, which was not read.</source>
        <translation>विश्लेषण रुक गया: %1 पर मॉडल सर्वर ने %2 MiB से बड़ा उत्तर भेजा, जिसे पढ़ा नहीं गया।</translation>
    </message>
    <message>
        <source>[SCAN] Checking earlier results against the folders in %1</source>
        <translation>[SCAN] पिछले परिणामों को %1 के फ़ोल्डरों से मिलाया जा रहा है</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Tessary could not start.</source>
        <translation>Tessary शुरू नहीं हो सका।</translation>
    </message>
</context>
<context>
    <name>ApplicationRestart</name>
    <message>
        <source>The selected model settings could not be saved. The app will stay open.</source>
        <translation>चुनी गई मॉडल सेटिंग्स सहेजी नहीं जा सकीं। ऐप खुला रहेगा।</translation>
    </message>
    <message>
        <source>Tessary could not restart. Close and reopen it manually.</source>
        <translation>Tessary पुनः आरंभ नहीं हो सका। इसे स्वयं बंद करके फिर से खोलें।</translation>
    </message>
</context>
<context>
    <name>BackendManagementDialog</name>
    <message>
        <source>Manage local backends...</source>
        <translation>स्थानीय बैकएंड प्रबंधित करें...</translation>
    </message>
    <message>
        <source>Changes take effect after restart. Model files are kept. CPU fallback is required while GPU backends are installed.</source>
        <translation>परिवर्तन पुनः आरंभ के बाद प्रभावी होंगे। मॉडल फ़ाइलें रखी जाती हैं। GPU बैकएंड इंस्टॉल रहने तक CPU विकल्प आवश्यक है।</translation>
    </message>
    <message>
        <source>Backend</source>
        <translation>बैकएंड</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>स्थिति</translation>
    </message>
    <message>
        <source>This computer</source>
        <translation>यह कंप्यूटर</translation>
    </message>
    <message>
        <source>Install...</source>
        <translation>इंस्टॉल करें...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>हटाएँ</translation>
    </message>
    <message>
        <source>Remove all</source>
        <translation>सभी हटाएँ</translation>
    </message>
    <message>
        <source>Recheck hardware</source>
        <translation>हार्डवेयर फिर से जाँचें</translation>
    </message>
    <message>
        <source>Cancel pending changes</source>
        <translation>लंबित परिवर्तन रद्द करें</translation>
    </message>
    <message>
        <source>Removal pending</source>
        <translation>हटाना लंबित</translation>
    </message>
    <message>
        <source>Installation pending</source>
        <translation>इंस्टॉलेशन लंबित</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>इंस्टॉल है</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>इंस्टॉल नहीं है</translation>
    </message>
    <message>
        <source>Supported</source>
        <translation>समर्थित</translation>
    </message>
    <message>
        <source>Not supported on this computer</source>
        <translation>इस कंप्यूटर पर समर्थित नहीं</translation>
    </message>
    <message>
        <source>Reinstall...</source>
        <translation>फिर से इंस्टॉल करें...</translation>
    </message>
    <message>
        <source>Remove all backends?</source>
        <translation>सभी बैकएंड हटाएँ?</translation>
    </message>
    <message>
        <source>Remove %1?</source>
        <translation>%1 हटाएँ?</translation>
    </message>
    <message>
        <source>Backend changes could not be applied. Review pending changes in backend management.</source>
        <translation>बैकएंड परिवर्तन लागू नहीं हो सके। बैकएंड प्रबंधन में लंबित परिवर्तनों की समीक्षा करें।</translation>
    </message>
    <message>
        <source>Hardware support has changed. Review the local backends for this computer.</source>
        <translation>हार्डवेयर समर्थन बदल गया है। इस कंप्यूटर के स्थानीय बैकएंड की समीक्षा करें।</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>अभी नहीं</translation>
    </message>
    <message>
        <source>Manage local &amp;backends...</source>
        <translation>स्थानीय बैकएंड प्रबंधित करें(&amp;B)...</translation>
    </message>
</context>
<context>
    <name>BackendSetupDialog</name>
    <message>
        <source>Backend installed. Restart Tessary to use local models.</source>
        <translation>बैकएंड इंस्टॉल हो गया। स्थानीय मॉडल उपयोग करने के लिए Tessary को पुनः आरंभ करें।</translation>
    </message>
    <message>
        <source>Local model backends</source>
        <translation>स्थानीय मॉडल बैकएंड</translation>
    </message>
    <message>
        <source>Restart Tessary</source>
        <translation>Tessary पुनः आरंभ करें</translation>
    </message>
    <message>
        <source>Restart later</source>
        <translation>बाद में पुनः आरंभ करें</translation>
    </message>
    <message>
        <source>CPU only</source>
        <translation>केवल CPU</translation>
    </message>
    <message>
        <source>Backend changes are ready. Restart Tessary to apply them.</source>
        <translation>बैकएंड परिवर्तन तैयार हैं। इन्हें लागू करने के लिए Tessary को पुनः आरंभ करें।</translation>
    </message>
    <message>
        <source>Checking system compatibility...</source>
        <translation>सिस्टम संगतता जाँची जा रही है...</translation>
    </message>
    <message>
        <source>Install a backend to run local text and image models on this computer. Model files are downloaded separately.</source>
        <translation>इस कंप्यूटर पर स्थानीय टेक्स्ट और छवि मॉडल चलाने के लिए एक बैकएंड इंस्टॉल करें। मॉडल फ़ाइलें अलग से डाउनलोड होती हैं।</translation>
    </message>
    <message>
        <source>Download and install</source>
        <translation>डाउनलोड और इंस्टॉल करें</translation>
    </message>
    <message>
        <source>Install from ZIP...</source>
        <translation>ZIP से इंस्टॉल करें...</translation>
    </message>
    <message>
        <source>Runs on the CPU. Smallest download.</source>
        <translation>CPU पर चलता है। सबसे छोटा डाउनलोड।</translation>
    </message>
    <message>
        <source>Uses the selected GPU backend and includes a separate CPU backend for fallback.</source>
        <translation>चुने गए GPU बैकएंड का उपयोग करता है और विकल्प के रूप में एक अलग CPU बैकएंड शामिल करता है।</translation>
    </message>
    <message>
        <source>Installed size %1</source>
        <translation>इंस्टॉल आकार %1</translation>
    </message>
    <message>
        <source>Use an HTTPS download source, or install a matching ZIP pack.</source>
        <translation>HTTPS डाउनलोड स्रोत का उपयोग करें, या मेल खाता ZIP पैक इंस्टॉल करें।</translation>
    </message>
    <message>
        <source>Downloaded %1</source>
        <translation>%1 डाउनलोड हुआ</translation>
    </message>
    <message>
        <source>Verifying and installing...</source>
        <translation>सत्यापित और इंस्टॉल किया जा रहा है...</translation>
    </message>
    <message>
        <source>The local backend is queued and installs at the next start.</source>
        <translation>स्थानीय बैकएंड कतार में है और अगली बार शुरू करने पर इंस्टॉल होगा।</translation>
    </message>
    <message>
        <source>The pack server %1 could not be reached (%2). Check the network connection and try again, or use &quot;Install from ZIP...&quot; with a downloaded pack.</source>
        <translation>पैक सर्वर %1 तक नहीं पहुँचा जा सका (%2)। नेटवर्क कनेक्शन जाँचें और फिर से प्रयास करें, या डाउनलोड किए गए पैक के साथ &quot;ZIP से इंस्टॉल करें...&quot; का उपयोग करें।</translation>
    </message>
    <message>
        <source>This pack was downloaded before and is kept on this computer. It is checked and installed without downloading it again.</source>
        <translation>यह पैक पहले डाउनलोड किया गया था और इस कंप्यूटर पर रखा है। इसे फिर से डाउनलोड किए बिना जाँचा और इंस्टॉल किया जाता है।</translation>
    </message>
    <message>
        <source>The pack server %1 answered with an error (HTTP %2). Try again later, or use &quot;Install from ZIP...&quot; with a downloaded pack.</source>
        <translation>पैक सर्वर %1 ने त्रुटि के साथ उत्तर दिया (HTTP %2)। बाद में फिर से प्रयास करें, या डाउनलोड किए गए पैक के साथ &quot;ZIP से इंस्टॉल करें...&quot; का उपयोग करें।</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>इंस्टॉल करें</translation>
    </message>
</context>
<context>
    <name>CacheMaintenanceDialog</name>
    <message>
        <source>None</source>
        <translation>कोई नहीं</translation>
    </message>
    <message>
        <source>Clear cache</source>
        <translation>कैश साफ़ करें</translation>
    </message>
    <message>
        <source>Remove cached categorization results, image place lookups, or log files. Downloaded models are managed separately in the LLM dialog.</source>
        <translation>कैश किए गए वर्गीकरण परिणाम, छवि स्थान खोज या लॉग फ़ाइलें हटाएँ। डाउनलोड किए गए मॉडल LLM संवाद में अलग से प्रबंधित होते हैं।</translation>
    </message>
    <message>
        <source>Cache cleanup is unavailable while analysis is running.</source>
        <translation>विश्लेषण चलते समय कैश साफ़ नहीं किया जा सकता।</translation>
    </message>
    <message>
        <source>Categorization cache</source>
        <translation>वर्गीकरण कैश</translation>
    </message>
    <message>
        <source>Image location cache</source>
        <translation>छवि स्थान कैश</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>लॉग</translation>
    </message>
    <message>
        <source>Saves earlier sorting suggestions so files and folders can be analyzed faster next time.</source>
        <translation>पिछले व्यवस्थित करने के सुझाव सहेजता है ताकि अगली बार फ़ाइलों और फ़ोल्डरों का विश्लेषण तेज़ी से हो सके।</translation>
    </message>
    <message>
        <source>Saves place names found for photo locations so the app can reuse them without another online lookup.</source>
        <translation>फ़ोटो स्थानों के लिए मिले स्थान-नाम सहेजता है ताकि ऐप उन्हें दोबारा ऑनलाइन खोजे बिना फिर से उपयोग कर सके।</translation>
    </message>
    <message>
        <source>Stores application log files used for troubleshooting and error reporting.</source>
        <translation>समस्या निवारण और त्रुटि रिपोर्टिंग के लिए उपयोग होने वाली ऐप लॉग फ़ाइलें संग्रहीत करता है।</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>पथ:</translation>
    </message>
    <message>
        <source>Estimated size:</source>
        <translation>अनुमानित आकार:</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>साफ़ करें</translation>
    </message>
    <message>
        <source>This cache is already empty.</source>
        <translation>यह कैश पहले से खाली है।</translation>
    </message>
    <message>
        <source>Confirm cache clear</source>
        <translation>कैश साफ़ करने की पुष्टि करें</translation>
    </message>
    <message>
        <source>Clear %1?</source>
        <translation>%1 साफ़ करें?</translation>
    </message>
    <message>
        <source>Path: %1
Estimated reclaimed space: %2

This cannot be undone.</source>
        <translation>पथ: %1
अनुमानित खाली होने वाला स्थान: %2

इसे पूर्ववत नहीं किया जा सकता।</translation>
    </message>
    <message>
        <source>Cleared %1.</source>
        <translation>%1 साफ़ किया गया।</translation>
    </message>
    <message>
        <source>The selected cache could not be removed.</source>
        <translation>चुना गया कैश हटाया नहीं जा सका।</translation>
    </message>
    <message>
        <source>Clear %1</source>
        <translation>%1 साफ़ करें</translation>
    </message>
</context>
<context>
    <name>CategorizationDialog</name>
    <message>
        <source>This folder will be created if approved.</source>
        <translation>स्वीकृत होने पर यह फ़ोल्डर बनाया जाएगा।</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>पूर्वावलोकन</translation>
    </message>
    <message>
        <source>Apply changes</source>
        <translation>परिवर्तन लागू करें</translation>
    </message>
    <message>
        <source>Review and Confirm</source>
        <translation>समीक्षा और पुष्टि करें</translation>
    </message>
    <message>
        <source>Undo this change</source>
        <translation>यह परिवर्तन पूर्ववत करें</translation>
    </message>
    <message>
        <source>Select the highlighted items so their changes can be applied (Ctrl+Space).</source>
        <translation>हाइलाइट किए गए आइटम चुनें ताकि उनके परिवर्तन लागू हो सकें (Ctrl+Space)।</translation>
    </message>
    <message>
        <source>Select valid rename suggestions automatically. Items that also need sorting are selected only when automatic sorting selection is on. Review your selections before choosing %1.</source>
        <translation>नाम बदलने के मान्य सुझाव अपने-आप चुनता है। जिन आइटम को व्यवस्थित भी करना है, वे तभी चुने जाते हैं जब व्यवस्थित करने के सुझावों का स्वचालित चयन चालू हो। %1 चुनने से पहले अपने चयन की समीक्षा करें।</translation>
    </message>
    <message>
        <source>Select valid sorting suggestions automatically. Items that also need renaming are selected only when automatic rename selection is on. Review your selections before choosing %1.</source>
        <translation>व्यवस्थित करने के मान्य सुझाव अपने-आप चुनता है। जिन आइटम का नाम भी बदलना है, वे तभी चुने जाते हैं जब नाम बदलने के सुझावों का स्वचालित चयन चालू हो। %1 चुनने से पहले अपने चयन की समीक्षा करें।</translation>
    </message>
    <message>
        <source>Change the category and subcategory for all highlighted items.</source>
        <translation>सभी हाइलाइट किए गए आइटम की श्रेणी और उपश्रेणी बदलें।</translation>
    </message>
    <message>
        <source>Process</source>
        <translation>संसाधित करें</translation>
    </message>
    <message>
        <source>File</source>
        <translation>फ़ाइल</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>प्रकार</translation>
    </message>
    <message>
        <source>Suggested filename</source>
        <translation>सुझाया गया फ़ाइल नाम</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>श्रेणी</translation>
    </message>
    <message>
        <source>Subcategory</source>
        <translation>उपश्रेणी</translation>
    </message>
    <message>
        <source>Target folder</source>
        <translation>लक्ष्य फ़ोल्डर</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>स्थिति</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>गंतव्य</translation>
    </message>
    <message>
        <source>Moved</source>
        <translation>खिसकाया गया</translation>
    </message>
    <message>
        <source>Renamed</source>
        <translation>नाम बदला गया</translation>
    </message>
    <message>
        <source>Renamed &amp; Moved</source>
        <translation>नाम बदला गया &amp; खिसकाया गया</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>छोड़ा गया</translation>
    </message>
    <message>
        <source>Not selected</source>
        <translation>चुना नहीं गया</translation>
    </message>
    <message>
        <source>No items selected</source>
        <translation>कोई आइटम चुना नहीं गया</translation>
    </message>
    <message>
        <source>Highlight one or more rows to select them for processing.</source>
        <translation>संसाधित करने के लिए चुनने हेतु एक या अधिक पंक्तियाँ हाइलाइट करें।</translation>
    </message>
    <message>
        <source>Bulk edit unavailable</source>
        <translation>एक साथ संपादन उपलब्ध नहीं</translation>
    </message>
    <message>
        <source>Bulk editing categories is unavailable while picture rename-only mode is active.</source>
        <translation>चित्रों का केवल नाम बदलने वाला मोड सक्रिय रहते हुए श्रेणियों का एक साथ संपादन उपलब्ध नहीं है।</translation>
    </message>
    <message>
        <source>Highlight one or more rows to edit their categories.</source>
        <translation>उनकी श्रेणियाँ संपादित करने के लिए एक या अधिक पंक्तियाँ हाइलाइट करें।</translation>
    </message>
    <message>
        <source>Undo stopped: %1</source>
        <translation>पूर्ववत करना रुक गया: %1</translation>
    </message>
    <message>
        <source>Undo stopped at &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot; पर पूर्ववत करना रुक गया: %2</translation>
    </message>
    <message>
        <source>The files not moved back yet stay listed; choose %1 to try again.</source>
        <translation>जो फ़ाइलें अभी तक वापस नहीं ले जाई गईं, वे सूची में बनी रहती हैं; फिर से प्रयास करने के लिए %1 चुनें।</translation>
    </message>
    <message>
        <source>Applying stopped: %1</source>
        <translation>लागू करना रुक गया: %1</translation>
    </message>
    <message>
        <source>Applying stopped at &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot; पर लागू करना रुक गया: %2</translation>
    </message>
    <message>
        <source>The files moved so far can be undone; choose %1 again to go on with the rows that were not reached.</source>
        <translation>अब तक ले जाई गई फ़ाइलें पूर्ववत की जा सकती हैं; जिन पंक्तियों तक नहीं पहुँचा गया, उनके साथ आगे बढ़ने के लिए फिर से %1 चुनें।</translation>
    </message>
    <message>
        <source>The review could not be recorded: %1</source>
        <translation>समीक्षा सहेजी नहीं जा सकी: %1</translation>
    </message>
    <message>
        <source>The review could not be recorded at &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot; पर समीक्षा सहेजी नहीं जा सकी: %2</translation>
    </message>
    <message>
        <source>Unchanged</source>
        <translation>अपरिवर्तित</translation>
    </message>
    <message>
        <source>%1 of %2 entries could not be analyzed and are not selected; their Status says why.</source>
        <translation>%2 में से %1 प्रविष्टियों का विश्लेषण नहीं हो सका और वे चुनी नहीं गई हैं; उनकी स्थिति कारण बताती है।</translation>
    </message>
    <message>
        <source>Moved or renamed: %1  |  Skipped: %2  |  Failed: %3</source>
        <translation>खिसकाए या नाम बदले गए: %1  |  छोड़े गए: %2  |  विफल: %3</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>विफल</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>विफल: %1</translation>
    </message>
    <message>
        <source>Copied; the original was kept</source>
        <translation>कॉपी किया गया; मूल रखा गया</translation>
    </message>
    <message>
        <source>Nothing to edit</source>
        <translation>संपादित करने को कुछ नहीं</translation>
    </message>
    <message>
        <source>The highlighted rows are renamed without moving, so they have no category to edit.</source>
        <translation>हाइलाइट की गई पंक्तियों का नाम बिना खिसकाए बदला जाता है, इसलिए उनकी कोई श्रेणी संपादित करने को नहीं है।</translation>
    </message>
    <message>
        <source>Loading the review: %1 of %2 rows</source>
        <translation>समीक्षा लोड हो रही है: %2 में से %1 पंक्तियाँ</translation>
    </message>
    <message>
        <source>Recording the review: %1 of %2 rows</source>
        <translation>समीक्षा सहेजी जा रही है: %2 में से %1 पंक्तियाँ</translation>
    </message>
    <message>
        <source>Applying changes: %1 of %2 rows</source>
        <translation>बदलाव लागू किए जा रहे हैं: %2 में से %1 पंक्तियाँ</translation>
    </message>
    <message>
        <source>Undoing: %1 of %2 files</source>
        <translation>पूर्ववत किया जा रहा है: %2 में से %1 फ़ाइलें</translation>
    </message>
    <message>
        <source>Editing rows: %1 of %2</source>
        <translation>पंक्तियाँ संपादित की जा रही हैं: %2 में से %1</translation>
    </message>
    <message>
        <source>Sorting rows: %1 of %2</source>
        <translation>पंक्तियाँ क्रमबद्ध की जा रही हैं: %2 में से %1</translation>
    </message>
    <message>
        <source>The cached results of this batch were not kept: %1</source>
        <translation>इस रन के कैश किए गए परिणाम सहेजे नहीं गए: %1</translation>
    </message>
    <message>
        <source>Renames these files in their own folders. While it is checked, no row gets a subcategory folder.</source>
        <translation>इन फ़ाइलों का नाम उनके अपने फ़ोल्डरों में ही बदलता है। जब तक यह चुना है, किसी भी पंक्ति को उपश्रेणी फ़ोल्डर नहीं मिलता।</translation>
    </message>
    <message>
        <source>Renamed in its own folder: &quot;%1&quot; is checked.</source>
        <translation>अपने ही फ़ोल्डर में नाम बदला जाएगा: &quot;%1&quot; चुना हुआ है।</translation>
    </message>
    <message>
        <source>Off while &quot;%1&quot; is checked: no row gets a subcategory folder.</source>
        <translation>&quot;%1&quot; चुने रहने तक बंद: किसी भी पंक्ति को उपश्रेणी फ़ोल्डर नहीं मिलता।</translation>
    </message>
    <message>
        <source>Tip: Click %1 cells or press F2 to rename them.</source>
        <translation>सुझाव: नाम बदलने के लिए %1 सेल पर क्लिक करें या F2 दबाएँ।</translation>
    </message>
    <message>
        <source>Dry ru&amp;n preview</source>
        <translation>ड्राई रन पूर्वावलोकन(&amp;N)</translation>
    </message>
    <message>
        <source>Apply cha&amp;nges</source>
        <translation>परिवर्तन लागू करें(&amp;C)</translation>
    </message>
    <message>
        <source>Select &amp;all</source>
        <translation>सभी चुनें(&amp;A)</translation>
    </message>
    <message>
        <source>Automatically select &amp;rename suggestions</source>
        <translation>नाम बदलने के सुझाव अपने-आप चुनें(&amp;R)</translation>
    </message>
    <message>
        <source>Automatically select &amp;sorting suggestions</source>
        <translation>व्यवस्थित करने के सुझाव अपने-आप चुनें(&amp;S)</translation>
    </message>
    <message>
        <source>Select &amp;highlighted</source>
        <translation>हाइलाइट किए गए चुनें(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Edit selected...</source>
        <translation>चुने गए संपादित करें(&amp;E)...</translation>
    </message>
    <message>
        <source>Create su&amp;bcategory folders</source>
        <translation>उपश्रेणी फ़ोल्डर बनाएँ(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Dry run (preview only, do not move files)</source>
        <translation>ड्राई रन (केवल पूर्वावलोकन, फ़ाइलें न खिसकाएँ)(&amp;D)</translation>
    </message>
    <message>
        <source>Rename &amp;pictures without moving</source>
        <translation>चित्रों को खिसकाए बिना नाम बदलें(&amp;P)</translation>
    </message>
    <message>
        <source>Rename documen&amp;ts without moving</source>
        <translation>दस्तावेज़ों को खिसकाए बिना नाम बदलें(&amp;T)</translation>
    </message>
    <message>
        <source>Pre&amp;view</source>
        <translation>पूर्वावलोकन(&amp;V)</translation>
    </message>
    <message>
        <source>Continue &amp;Later</source>
        <translation>बाद में जारी रखें(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Undo this change</source>
        <translation>यह परिवर्तन पूर्ववत करें(&amp;U)</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>बंद करें(&amp;O)</translation>
    </message>
    <message>
        <source>Cannot move here: %1 is a file, not a folder.</source>
        <translation>यहाँ नहीं ले जाया जा सकता: %1 एक फ़ाइल है, फ़ोल्डर नहीं।</translation>
    </message>
    <message>
        <source>The review history could not record this batch: %1. Its undo plan was saved as usual.</source>
        <translation>समीक्षा इतिहास इस बैच को दर्ज नहीं कर सका: %1। इसकी पूर्ववत योजना हमेशा की तरह सहेजी गई।</translation>
    </message>
    <message numerus="yes">
        <source>Edited %n row(s);</source>
        <translation>
            <numerusform>%n पंक्ति संपादित की;</numerusform>
            <numerusform>%n पंक्तियाँ संपादित कीं;</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n highlighted row(s) left unchanged: they are renamed without moving.</source>
        <translation>
            <numerusform>%n हाइलाइट की गई पंक्ति अपरिवर्तित रही: उसका नाम बदला जाता है, उसे स्थानांतरित नहीं किया जाता।</numerusform>
            <numerusform>%n हाइलाइट की गई पंक्तियाँ अपरिवर्तित रहीं: उनके नाम बदले जाते हैं, उन्हें स्थानांतरित नहीं किया जाता।</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Undone: %n change(s) taken back.</source>
        <translation>
            <numerusform>पूर्ववत: %n परिवर्तन वापस लिया गया।</numerusform>
            <numerusform>पूर्ववत: %n परिवर्तन वापस लिए गए।</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n could not be taken back; their Status says why.</source>
        <translation>
            <numerusform>%n वापस नहीं लिया जा सका; इसकी स्थिति कारण बताती है।</numerusform>
            <numerusform>%n वापस नहीं लिए जा सके; उनकी स्थिति कारण बताती है।</numerusform>
        </translation>
    </message>
    <message>
        <source>Dry run: %1 of %2 rows checked</source>
        <translation>परीक्षण रन: %2 में से %1 पंक्तियाँ जाँची गईं</translation>
    </message>
    <message>
        <source>Quitting: the current file is finished and the moves made so far are recorded first.</source>
        <translation>बंद हो रहा है: वर्तमान फ़ाइल पूरी की जाती है और अब तक के स्थानांतरण पहले दर्ज किए जाते हैं।</translation>
    </message>
</context>
<context>
    <name>CategorizationProgressDialog</name>
    <message>
        <source>Activity log</source>
        <translation>गतिविधि लॉग</translation>
    </message>
    <message>
        <source>Analyzing Files</source>
        <translation>फ़ाइलों का विश्लेषण हो रहा है</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>पूर्ण</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>निर्देशिका</translation>
    </message>
    <message>
        <source>Document analysis</source>
        <translation>दस्तावेज़ विश्लेषण</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>दस्तावेज़</translation>
    </message>
    <message>
        <source>File</source>
        <translation>फ़ाइल</translation>
    </message>
    <message>
        <source>Finding destinations</source>
        <translation>गंतव्य खोजे जा रहे हैं</translation>
    </message>
    <message>
        <source>Image analysis</source>
        <translation>छवि विश्लेषण</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>छवि</translation>
    </message>
    <message>
        <source>In progress</source>
        <translation>प्रगति में</translation>
    </message>
    <message>
        <source>Pending</source>
        <translation>लंबित</translation>
    </message>
    <message>
        <source>Processed %1/%2  |  In progress: %3  |  Pending: %4</source>
        <translation>संसाधित %1/%2  |  प्रगति में: %3  |  लंबित: %4</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>छोड़ा गया</translation>
    </message>
    <message>
        <source>Stage %1: %2</source>
        <translation>चरण %1: %2</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>प्रकार</translation>
    </message>
    <message>
        <source>[STOP] Analysis will stop after the current item is processed.</source>
        <translation>[STOP] वर्तमान आइटम संसाधित होने के बाद विश्लेषण रुक जाएगा।</translation>
    </message>
    <message>
        <source>  |  Failed: %1</source>
        <translation>  |  विफल: %1</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>विफल</translation>
    </message>
    <message>
        <source>Choosing categories</source>
        <translation>श्रेणियाँ चुनी जा रही हैं</translation>
    </message>
    <message>
        <source>&amp;Stop Analysis</source>
        <translation>विश्लेषण रोकें(&amp;S)</translation>
    </message>
</context>
<context>
    <name>CategorizationService</name>
    <message>
        <source>The model could not process this file: %1</source>
        <translation>मॉडल इस फ़ाइल को संसाधित नहीं कर सका: %1</translation>
    </message>
    <message>
        <source>[REMOTE] Waiting for the server: it is loading its model. Retrying %1 in %2s...</source>
        <translation>[REMOTE] सर्वर की प्रतीक्षा: वह अपना मॉडल लोड कर रहा है। %1 के लिए %2 सेकंड में फिर से प्रयास...</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>हाँ</translation>
    </message>
    <message>
        <source>no</source>
        <translation>नहीं</translation>
    </message>
    <message>
        <source>Target folder</source>
        <translation>लक्ष्य फ़ोल्डर</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>नया फ़ोल्डर</translation>
    </message>
    <message>
        <source>Current Path</source>
        <translation>वर्तमान पथ</translation>
    </message>
    <message>
        <source>Why</source>
        <translation>क्यों</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>श्रेणी</translation>
    </message>
    <message>
        <source>Subcat</source>
        <translation>उपश्रेणी</translation>
    </message>
    <message>
        <source>Categorization Path</source>
        <translation>वर्गीकरण पथ</translation>
    </message>
</context>
<context>
    <name>CustomApiDialog</name>
    <message>
        <source>API key (optional)</source>
        <translation>API कुंजी (वैकल्पिक)</translation>
    </message>
    <message>
        <source>Base URL or endpoint</source>
        <translation>बेस URL या एंडपॉइंट</translation>
    </message>
    <message>
        <source>Custom OpenAI-compatible API</source>
        <translation>कस्टम OpenAI-संगत API</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>विवरण</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>प्रदर्शन नाम</translation>
    </message>
    <message>
        <source>Enter a base URL (for example %1) or a full /chat/completions endpoint.</source>
        <translation>बेस URL (उदाहरण के लिए %1) या पूरा /chat/completions एंडपॉइंट दर्ज करें।</translation>
    </message>
    <message>
        <source>Makes this connection available in the visual model selector. Image contents are sent to the selected server.</source>
        <translation>इस कनेक्शन को दृश्य मॉडल चयनकर्ता में उपलब्ध कराता है। छवियों की सामग्री चुने गए सर्वर पर भेजी जाती है।</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>मॉडल</translation>
    </message>
    <message>
        <source>Send images to server?</source>
        <translation>छवियाँ सर्वर पर भेजें?</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>दिखाएँ</translation>
    </message>
    <message>
        <source>This server is reached over plain http: the API key is sent unencrypted. Use https for a server on another computer.</source>
        <translation>यह सर्वर सादे http से जुड़ता है: API कुंजी बिना एन्क्रिप्शन के भेजी जाती है। किसी दूसरे कंप्यूटर के सर्वर के लिए https उपयोग करें।</translation>
    </message>
    <message>
        <source>Vision-capable model</source>
        <translation>विज़न-सक्षम मॉडल</translation>
    </message>
    <message>
        <source>When this connection is selected for image analysis, the scanned images will be sent to the configured API server for processing.

Click OK to enable this setting or Cancel to leave it disabled.</source>
        <translation>जब यह कनेक्शन छवि विश्लेषण के लिए चुना जाता है, तो स्कैन की गई छवियाँ प्रोसेसिंग के लिए कॉन्फ़िगर किए गए API सर्वर पर भेजी जाएँगी।

यह सेटिंग सक्षम करने के लिए ठीक है पर, या इसे अक्षम रखने के लिए रद्द करें पर क्लिक करें।</translation>
    </message>
    <message>
        <source>e.g. %1</source>
        <translation>उदा. %1</translation>
    </message>
    <message>
        <source>e.g. llama-3.1, gpt-4o-mini</source>
        <translation>उदा. llama-3.1, gpt-4o-mini</translation>
    </message>
</context>
<context>
    <name>CustomLLMDialog</name>
    <message>
        <source>Browse…</source>
        <translation>ब्राउज़ करें…</translation>
    </message>
    <message>
        <source>Custom local LLM</source>
        <translation>कस्टम स्थानीय LLM</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>विवरण</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>प्रदर्शन नाम</translation>
    </message>
    <message>
        <source>GGUF models (*.gguf);;All files (*.*)</source>
        <translation>GGUF मॉडल (*.gguf);;सभी फ़ाइलें (*.*)</translation>
    </message>
    <message>
        <source>MMProj file (.gguf, optional)</source>
        <translation>MMProj फ़ाइल (.gguf, वैकल्पिक)</translation>
    </message>
    <message>
        <source>Model file (.gguf)</source>
        <translation>मॉडल फ़ाइल (.gguf)</translation>
    </message>
    <message>
        <source>Optional, enables this model for image analysis</source>
        <translation>वैकल्पिक, इस मॉडल को छवि विश्लेषण के लिए सक्षम करता है</translation>
    </message>
    <message>
        <source>Select .gguf MMProj file</source>
        <translation>.gguf MMProj फ़ाइल चुनें</translation>
    </message>
    <message>
        <source>Select .gguf model</source>
        <translation>.gguf मॉडल चुनें</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a GGUF model file: it is missing or does not begin with the GGUF header.</source>
        <translation>&quot;%1&quot; GGUF मॉडल फ़ाइल नहीं है: यह मौजूद नहीं है या GGUF हेडर से शुरू नहीं होती।</translation>
    </message>
</context>
<context>
    <name>DialogUtils</name>
    <message>
        <source>Resize the window</source>
        <translation>विंडो का आकार बदलें</translation>
    </message>
</context>
<context>
    <name>DryRunPreviewDialog</name>
    <message>
        <source>Dry run preview</source>
        <translation>ड्राई रन पूर्वावलोकन</translation>
    </message>
    <message>
        <source>From</source>
        <translation>कहाँ से</translation>
    </message>
    <message>
        <source>To</source>
        <translation>कहाँ तक</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>Moves to</source>
        <translation>यहाँ ले जाया जाएगा</translation>
    </message>
</context>
<context>
    <name>FolderContentsModel</name>
    <message>
        <source>Folder</source>
        <translation>फ़ोल्डर</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>नाम</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>आकार</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>प्रकार</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>संशोधन की तिथि</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>ड्राइव</translation>
    </message>
    <message numerus="yes">
        <source>%Ln bytes</source>
        <translation>
            <numerusform>%Ln बाइट</numerusform>
            <numerusform>%Ln बाइट</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FolderStructureInitializerDialog</name>
    <message>
        <source> (coming later)</source>
        <translation> (बाद में आएगा)</translation>
    </message>
    <message>
        <source> (plugin)</source>
        <translation> (प्लगइन)</translation>
    </message>
    <message>
        <source>Archive index</source>
        <translation>संग्रह अनुक्रमणिका</translation>
    </message>
    <message>
        <source>Area:</source>
        <translation>क्षेत्र:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>ब्राउज़ करें...</translation>
    </message>
    <message>
        <source>Check an existing Johnny.Decimal archive for duplicate IDs, malformed numbers, folders outside ranges, and missing area/category structure.</source>
        <translation>किसी मौजूदा Johnny.Decimal संग्रह में दोहराई गई ID, गलत प्रारूप वाली संख्याएँ, सीमा से बाहर के फ़ोल्डर और अनुपस्थित क्षेत्र/श्रेणी संरचना की जाँच करें।</translation>
    </message>
    <message>
        <source>Choose a destination folder.</source>
        <translation>गंतव्य फ़ोल्डर चुनें।</translation>
    </message>
    <message>
        <source>Choose an available folder structure.</source>
        <translation>कोई उपलब्ध फ़ोल्डर संरचना चुनें।</translation>
    </message>
    <message>
        <source>Choose destination folder</source>
        <translation>गंतव्य फ़ोल्डर चुनें</translation>
    </message>
    <message>
        <source>Choose the language for starter folder names. Translation uses the selected LLM and does not change your category language.</source>
        <translation>आरंभिक फ़ोल्डर नामों के लिए भाषा चुनें। अनुवाद चुने गए LLM का उपयोग करता है और आपकी श्रेणी भाषा नहीं बदलता।</translation>
    </message>
    <message>
        <source>Create Johnny.Decimal folder</source>
        <translation>Johnny.Decimal फ़ोल्डर बनाएँ</translation>
    </message>
    <message>
        <source>Create folder structure</source>
        <translation>फ़ोल्डर संरचना बनाएँ</translation>
    </message>
    <message>
        <source>Create folder</source>
        <translation>फ़ोल्डर बनाएँ</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>बनाएँ</translation>
    </message>
    <message>
        <source>Created %1.</source>
        <translation>%1 बनाया गया।</translation>
    </message>
    <message>
        <source>Destination:</source>
        <translation>गंतव्य:</translation>
    </message>
    <message>
        <source>Enter a folder name.</source>
        <translation>फ़ोल्डर का नाम दर्ज करें।</translation>
    </message>
    <message>
        <source>Enter an area name.</source>
        <translation>क्षेत्र का नाम दर्ज करें।</translation>
    </message>
    <message>
        <source>Finishing the current translation request…</source>
        <translation>वर्तमान अनुवाद अनुरोध पूरा किया जा रहा है…</translation>
    </message>
    <message>
        <source>Folder language:</source>
        <translation>फ़ोल्डर भाषा:</translation>
    </message>
    <message>
        <source>Folder structure created</source>
        <translation>फ़ोल्डर संरचना बनाई गई</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>फ़ोल्डर:</translation>
    </message>
    <message>
        <source>Folders to create:</source>
        <translation>बनाए जाने वाले फ़ोल्डर:</translation>
    </message>
    <message>
        <source>Johnny.Decimal folder created</source>
        <translation>Johnny.Decimal फ़ोल्डर बनाया गया</translation>
    </message>
    <message>
        <source>Next folder</source>
        <translation>अगला फ़ोल्डर</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>पूर्वावलोकन:</translation>
    </message>
    <message>
        <source>Proposals</source>
        <translation>प्रस्ताव</translation>
    </message>
    <message>
        <source>Ready to create.</source>
        <translation>बनाने के लिए तैयार।</translation>
    </message>
    <message>
        <source>Refresh index</source>
        <translation>अनुक्रमणिका ताज़ा करें</translation>
    </message>
    <message>
        <source>Refresh report</source>
        <translation>रिपोर्ट ताज़ा करें</translation>
    </message>
    <message>
        <source>Retry translation</source>
        <translation>अनुवाद फिर से आज़माएँ</translation>
    </message>
    <message>
        <source>Starter structure</source>
        <translation>आरंभिक संरचना</translation>
    </message>
    <message>
        <source>Translating folder names…</source>
        <translation>फ़ोल्डर नामों का अनुवाद हो रहा है…</translation>
    </message>
    <message>
        <source>Validation report</source>
        <translation>सत्यापन रिपोर्ट</translation>
    </message>
    <message>
        <source>View a readable map of Johnny.Decimal areas, categories, and item folders in the selected archive.</source>
        <translation>चुने गए संग्रह में Johnny.Decimal क्षेत्रों, श्रेणियों और आइटम फ़ोल्डरों का पठनीय नक्शा देखें।</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>कार्य</translation>
    </message>
    <message numerus="yes">
        <source>Created %n folder(s).</source>
        <translation>
            <numerusform>%n फ़ोल्डर बनाया गया।</numerusform>
            <numerusform>%n फ़ोल्डर बनाए गए।</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s) already existed.</source>
        <translation>
            <numerusform>%n फ़ोल्डर पहले से मौजूद था।</numerusform>
            <numerusform>%n फ़ोल्डर पहले से मौजूद थे।</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FolderStructurePluginDialog</name>
    <message>
        <source>Verified package</source>
        <translation>सत्यापित पैकेज</translation>
    </message>
    <message>
        <source>Verified publisher</source>
        <translation>सत्यापित प्रकाशक</translation>
    </message>
    <message>
        <source>Tessary catalog</source>
        <translation>Tessary कैटलॉग</translation>
    </message>
    <message>
        <source>Manage Folder Structure Plugins</source>
        <translation>फ़ोल्डर संरचना प्लगइन प्रबंधित करें</translation>
    </message>
    <message>
        <source>Install signed folder-structure packs for templates and smarter sorting guidance. Tessary verifies each pack before enabling it.</source>
        <translation>टेम्पलेट और बेहतर व्यवस्थित करने के मार्गदर्शन के लिए हस्ताक्षरित फ़ोल्डर संरचना पैक इंस्टॉल करें। Tessary प्रत्येक पैक को सक्षम करने से पहले सत्यापित करता है।</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>सक्षम</translation>
    </message>
    <message>
        <source>Plugin</source>
        <translation>प्लगइन</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>संस्करण</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>प्रकाशक</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>अपडेट की जाँच करें</translation>
    </message>
    <message>
        <source>Install from File...</source>
        <translation>फ़ाइल से इंस्टॉल करें...</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>इंस्टॉल करें</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>अनइंस्टॉल करें</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>उपलब्ध</translation>
    </message>
    <message>
        <source>Signature verified with trusted key %1.</source>
        <translation>हस्ताक्षर विश्वसनीय कुंजी %1 से सत्यापित हुआ।</translation>
    </message>
    <message>
        <source>Listed in the Tessary plugin catalog.</source>
        <translation>Tessary प्लगइन कैटलॉग में सूचीबद्ध।</translation>
    </message>
    <message>
        <source>No verified folder-structure plugins are installed or listed. Check for updates or install a signed plugin package from file.</source>
        <translation>कोई सत्यापित फ़ोल्डर संरचना प्लगइन इंस्टॉल या सूचीबद्ध नहीं है। अपडेट की जाँच करें या फ़ाइल से हस्ताक्षरित प्लगइन पैकेज इंस्टॉल करें।</translation>
    </message>
    <message>
        <source>Unknown folder-structure plugin.</source>
        <translation>अज्ञात फ़ोल्डर संरचना प्लगइन।</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>अक्षम</translation>
    </message>
    <message>
        <source>Available to install</source>
        <translation>इंस्टॉल के लिए उपलब्ध</translation>
    </message>
    <message>
        <source>Verified publisher: %1</source>
        <translation>सत्यापित प्रकाशक: %1</translation>
    </message>
    <message>
        <source>Publisher: %1</source>
        <translation>प्रकाशक: %1</translation>
    </message>
    <message>
        <source>This plugin is listed by the server catalog, but the downloadable package is not available from the catalog yet.</source>
        <translation>यह प्लगइन सर्वर कैटलॉग में सूचीबद्ध है, लेकिन डाउनलोड करने योग्य पैकेज अभी कैटलॉग से उपलब्ध नहीं है।</translation>
    </message>
    <message>
        <source>%1 %2
%3
Status: %4%5

%6</source>
        <translation>%1 %2
%3
स्थिति: %4%5

%6</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>अपडेट करें</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>अपडेट जाँच विफल</translation>
    </message>
    <message>
        <source>Failed to check for folder-structure plugin updates.</source>
        <translation>फ़ोल्डर संरचना प्लगइन अपडेट की जाँच नहीं हो सकी।</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>अपडेट विफल</translation>
    </message>
    <message>
        <source>Failed to update folder-structure plugin state.</source>
        <translation>फ़ोल्डर संरचना प्लगइन की स्थिति अपडेट नहीं हो सकी।</translation>
    </message>
    <message>
        <source>Install Folder Structure Plugin</source>
        <translation>फ़ोल्डर संरचना प्लगइन इंस्टॉल करें</translation>
    </message>
    <message>
        <source>Tessary plugins (*.tsryplugin *.zip);;All files (*)</source>
        <translation>Tessary प्लगइन (*.tsryplugin *.zip);;सभी फ़ाइलें (*)</translation>
    </message>
    <message>
        <source>Install failed</source>
        <translation>इंस्टॉल विफल</translation>
    </message>
    <message>
        <source>Failed to install folder-structure plugin.</source>
        <translation>फ़ोल्डर संरचना प्लगइन इंस्टॉल नहीं हो सका।</translation>
    </message>
    <message>
        <source>Uninstall failed</source>
        <translation>अनइंस्टॉल विफल</translation>
    </message>
    <message>
        <source>Failed to uninstall folder-structure plugin.</source>
        <translation>फ़ोल्डर संरचना प्लगइन अनइंस्टॉल नहीं हो सका।</translation>
    </message>
    <message>
        <source>%1 (update %2 available)</source>
        <translation>%1 (%2 अपडेट उपलब्ध)</translation>
    </message>
    <message>
        <source>%1; update to %2 available</source>
        <translation>%1; %2 में अपडेट उपलब्ध</translation>
    </message>
    <message>
        <source>Catalog at %1</source>
        <translation>%1 पर कैटलॉग</translation>
    </message>
    <message>
        <source>Listed in the plugin catalog at %1.</source>
        <translation>%1 पर प्लगइन कैटलॉग में सूचीबद्ध।</translation>
    </message>
</context>
<context>
    <name>FolderStructurePluginInstallFlow</name>
    <message>
        <source>Failed to install folder-structure plugin.</source>
        <translation>फ़ोल्डर संरचना प्लगइन इंस्टॉल नहीं हो सका।</translation>
    </message>
    <message>
        <source>Install failed</source>
        <translation>इंस्टॉल विफल</translation>
    </message>
</context>
<context>
    <name>FolderStructureTemplates</name>
    <message>
        <source>Media type folders</source>
        <translation>मीडिया प्रकार फ़ोल्डर</translation>
    </message>
    <message>
        <source>General-purpose folders for Downloads, grouped by file type and common use.</source>
        <translation>डाउनलोड के लिए सामान्य-उपयोग फ़ोल्डर, फ़ाइल प्रकार और सामान्य उपयोग के अनुसार समूहित।</translation>
    </message>
    <message>
        <source>Johnny.Decimal starter</source>
        <translation>Johnny.Decimal आरंभिक</translation>
    </message>
    <message>
        <source>Numbered areas and categories for a Johnny.Decimal-like archive.</source>
        <translation>Johnny.Decimal जैसे संग्रह के लिए क्रमांकित क्षेत्र और श्रेणियाँ।</translation>
    </message>
    <message>
        <source>PARA</source>
        <translation>PARA</translation>
    </message>
    <message>
        <source>Projects, Areas, Resources, and Archives for personal knowledge work.</source>
        <translation>व्यक्तिगत ज्ञान-कार्य के लिए प्रोजेक्ट, क्षेत्र, संसाधन और संग्रह।</translation>
    </message>
    <message>
        <source>GTD workflow</source>
        <translation>GTD वर्कफ़्लो</translation>
    </message>
    <message>
        <source>Getting Things Done style folders for inboxes, actions, projects, and reference.</source>
        <translation>इनबॉक्स, कार्यों, प्रोजेक्ट और संदर्भ के लिए Getting Things Done शैली के फ़ोल्डर।</translation>
    </message>
    <message>
        <source>Chronological folders</source>
        <translation>कालानुक्रमिक फ़ोल्डर</translation>
    </message>
    <message>
        <source>Date-based folders. Planned for a later version.</source>
        <translation>तिथि-आधारित फ़ोल्डर। बाद के संस्करण के लिए नियोजित।</translation>
    </message>
    <message>
        <source>Client, project, deliverable</source>
        <translation>ग्राहक, प्रोजेक्ट, डिलिवरेबल</translation>
    </message>
    <message>
        <source>Client and project workspaces. Planned for a later version.</source>
        <translation>ग्राहक और प्रोजेक्ट कार्यक्षेत्र। बाद के संस्करण के लिए नियोजित।</translation>
    </message>
    <message>
        <source>Department folders</source>
        <translation>विभाग फ़ोल्डर</translation>
    </message>
    <message>
        <source>Business-oriented folders grouped by department or function.</source>
        <translation>विभाग या कार्य के अनुसार समूहित व्यवसाय-उन्मुख फ़ोल्डर।</translation>
    </message>
    <message>
        <source>Status lifecycle</source>
        <translation>स्थिति जीवनचक्र</translation>
    </message>
    <message>
        <source>Workflow folders grouped by review, progress, approval, and archive status.</source>
        <translation>समीक्षा, प्रगति, अनुमोदन और संग्रह स्थिति के अनुसार समूहित वर्कफ़्लो फ़ोल्डर।</translation>
    </message>
    <message>
        <source>Knowledge base</source>
        <translation>ज्ञानकोष</translation>
    </message>
    <message>
        <source>Zettelkasten-adjacent folders for notes, references, topics, and maps of content.</source>
        <translation>नोट्स, संदर्भों, विषयों और सामग्री-नक्शों के लिए Zettelkasten से मिलते-जुलते फ़ोल्डर।</translation>
    </message>
    <message>
        <source>Numbered prefix folders</source>
        <translation>क्रमांक उपसर्ग फ़ोल्डर</translation>
    </message>
    <message>
        <source>Simple numeric prefixes for predictable ordering in any file manager.</source>
        <translation>किसी भी फ़ाइल प्रबंधक में अनुमानित क्रम के लिए सरल संख्यात्मक उपसर्ग।</translation>
    </message>
</context>
<context>
    <name>FolderStructureUiText</name>
    <message>
        <source>Create numbered folders, browse the archive index, and check your folder structure. Compatible with Johnny.Decimal.</source>
        <translation>क्रमांकित फ़ोल्डर बनाएँ, संग्रह अनुक्रमणिका ब्राउज़ करें और अपनी फ़ोल्डर संरचना जाँचें। Johnny.Decimal के साथ संगत।</translation>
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
        <translation>गंतव्य की फ़ोल्डर संरचना सत्यापित नहीं हो सकी:
%1

%2</translation>
    </message>
    <message>
        <source>The destination contains folders deeper than %1 levels:
%2

Select a more specific destination folder or reorganize this branch.</source>
        <translation>गंतव्य में %1 स्तरों से अधिक गहरे फ़ोल्डर हैं:
%2

अधिक विशिष्ट गंतव्य फ़ोल्डर चुनें या इस शाखा को पुनर्व्यवस्थित करें।</translation>
    </message>
</context>
<context>
    <name>FolderViewModel</name>
    <message>
        <source>plain text document</source>
        <translation>सादा पाठ दस्तावेज़</translation>
    </message>
    <message>
        <source>PDF document</source>
        <translation>PDF दस्तावेज़</translation>
    </message>
    <message>
        <source>PNG image</source>
        <translation>PNG छवि</translation>
    </message>
    <message>
        <source>JPEG image</source>
        <translation>JPEG छवि</translation>
    </message>
    <message>
        <source>GIF image</source>
        <translation>GIF छवि</translation>
    </message>
    <message>
        <source>WebP image</source>
        <translation>WebP छवि</translation>
    </message>
    <message>
        <source>SVG image</source>
        <translation>SVG छवि</translation>
    </message>
    <message>
        <source>TIFF image</source>
        <translation>TIFF छवि</translation>
    </message>
    <message>
        <source>HEIF image</source>
        <translation>HEIF छवि</translation>
    </message>
    <message>
        <source>Zip archive</source>
        <translation>Zip संग्रह</translation>
    </message>
    <message>
        <source>Tar archive</source>
        <translation>Tar संग्रह</translation>
    </message>
    <message>
        <source>Gzip archive</source>
        <translation>Gzip संग्रह</translation>
    </message>
    <message>
        <source>7-zip archive</source>
        <translation>7-zip संग्रह</translation>
    </message>
    <message>
        <source>Word 2007 document</source>
        <translation>Word 2007 दस्तावेज़</translation>
    </message>
    <message>
        <source>Excel 2007 spreadsheet</source>
        <translation>Excel 2007 स्प्रेडशीट</translation>
    </message>
    <message>
        <source>PowerPoint 2007 presentation</source>
        <translation>PowerPoint 2007 प्रस्तुति</translation>
    </message>
    <message>
        <source>Word document</source>
        <translation>Word दस्तावेज़</translation>
    </message>
    <message>
        <source>Excel spreadsheet</source>
        <translation>Excel स्प्रेडशीट</translation>
    </message>
    <message>
        <source>ODT document</source>
        <translation>ODT दस्तावेज़</translation>
    </message>
    <message>
        <source>ODS spreadsheet</source>
        <translation>ODS स्प्रेडशीट</translation>
    </message>
    <message>
        <source>HTML document</source>
        <translation>HTML दस्तावेज़</translation>
    </message>
    <message>
        <source>CSV document</source>
        <translation>CSV दस्तावेज़</translation>
    </message>
    <message>
        <source>JSON document</source>
        <translation>JSON दस्तावेज़</translation>
    </message>
    <message>
        <source>Markdown document</source>
        <translation>Markdown दस्तावेज़</translation>
    </message>
    <message>
        <source>XML document</source>
        <translation>XML दस्तावेज़</translation>
    </message>
    <message>
        <source>Python 3 script</source>
        <translation>Python 3 स्क्रिप्ट</translation>
    </message>
    <message>
        <source>shell script</source>
        <translation>शेल स्क्रिप्ट</translation>
    </message>
    <message>
        <source>MP3 audio</source>
        <translation>MP3 ऑडियो</translation>
    </message>
    <message>
        <source>FLAC audio</source>
        <translation>FLAC ऑडियो</translation>
    </message>
    <message>
        <source>WAV audio</source>
        <translation>WAV ऑडियो</translation>
    </message>
    <message>
        <source>MPEG-4 video</source>
        <translation>MPEG-4 वीडियो</translation>
    </message>
    <message>
        <source>Matroska video</source>
        <translation>Matroska वीडियो</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>अज्ञात</translation>
    </message>
    <message>
        <source>empty document</source>
        <translation>खाली दस्तावेज़</translation>
    </message>
</context>
<context>
    <name>JohnnyDecimalIndexWidget</name>
    <message>
        <source>Export Markdown index</source>
        <translation>Markdown अनुक्रमणिका निर्यात करें</translation>
    </message>
    <message>
        <source>Markdown files (*.md)</source>
        <translation>Markdown फ़ाइलें (*.md)</translation>
    </message>
    <message>
        <source>Search ID or name</source>
        <translation>ID या नाम खोजें</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>फ़ोल्डर खोलें</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>फ़ोल्डर</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>स्थिति</translation>
    </message>
    <message>
        <source>Unrecognized folder</source>
        <translation>अपरिचित फ़ोल्डर</translation>
    </message>
    <message>
        <source>Areas: %1 | Categories: %2 | Items: %3</source>
        <translation>क्षेत्र: %1 | श्रेणियाँ: %2 | आइटम: %3</translation>
    </message>
    <message>
        <source>Scan limit reached; the index may be incomplete.</source>
        <translation>स्कैन सीमा पूरी हुई; अनुक्रमणिका अधूरी हो सकती है।</translation>
    </message>
    <message>
        <source>No matching folders.</source>
        <translation>कोई मेल खाता फ़ोल्डर नहीं।</translation>
    </message>
    <message>
        <source>Choose an existing archive folder.</source>
        <translation>कोई मौजूदा संग्रह फ़ोल्डर चुनें।</translation>
    </message>
    <message>
        <source>Folder is unavailable or outside the archive. Refresh the index.</source>
        <translation>फ़ोल्डर उपलब्ध नहीं है या संग्रह से बाहर है। अनुक्रमणिका ताज़ा करें।</translation>
    </message>
    <message>
        <source>Could not open the selected folder.</source>
        <translation>चुना गया फ़ोल्डर खोला नहीं जा सका।</translation>
    </message>
    <message>
        <source>Index exported.</source>
        <translation>अनुक्रमणिका निर्यात की गई।</translation>
    </message>
    <message>
        <source>Could not save the index: %1</source>
        <translation>अनुक्रमणिका सहेजी नहीं जा सकी: %1</translation>
    </message>
    <message>
        <source>Missing item ID</source>
        <translation>आइटम ID नहीं है</translation>
    </message>
    <message>
        <source>Malformed item ID</source>
        <translation>गलत प्रारूप वाली आइटम ID</translation>
    </message>
    <message>
        <source>Item in wrong category</source>
        <translation>आइटम गलत श्रेणी में</translation>
    </message>
    <message>
        <source>Duplicate item ID</source>
        <translation>दोहराई गई आइटम ID</translation>
    </message>
</context>
<context>
    <name>JohnnyDecimalValidator</name>
    <message>
        <source>Item folders checked: %1</source>
        <translation>जाँचे गए आइटम फ़ोल्डर: %1</translation>
    </message>
    <message>
        <source>Use a folder name such as 21.03 Project name.</source>
        <translation>21.03 Project name जैसा फ़ोल्डर नाम उपयोग करें।</translation>
    </message>
    <message>
        <source>Missing item ID</source>
        <translation>आइटम ID नहीं है</translation>
    </message>
    <message>
        <source>This direct child of a category has no item ID.</source>
        <translation>किसी श्रेणी के इस प्रत्यक्ष उप-आइटम की कोई आइटम ID नहीं है।</translation>
    </message>
    <message>
        <source>Malformed item ID</source>
        <translation>गलत प्रारूप वाली आइटम ID</translation>
    </message>
    <message>
        <source>Expected two digits, a dot, two digits, a space, and a title.</source>
        <translation>दो अंक, एक बिंदु, दो अंक, एक रिक्त स्थान और एक शीर्षक अपेक्षित था।</translation>
    </message>
    <message>
        <source>Item in wrong category</source>
        <translation>आइटम गलत श्रेणी में</translation>
    </message>
    <message>
        <source>The item ID prefix differs from its parent category.</source>
        <translation>आइटम ID का उपसर्ग उसकी मूल श्रेणी से अलग है।</translation>
    </message>
    <message>
        <source>Move the item to its matching category or correct its ID.</source>
        <translation>आइटम को उसकी मेल खाती श्रेणी में ले जाएँ या उसकी ID सुधारें।</translation>
    </message>
    <message>
        <source>Duplicate item ID</source>
        <translation>दोहराई गई आइटम ID</translation>
    </message>
    <message>
        <source>This item ID appears in more than one folder in this archive.</source>
        <translation>यह आइटम ID इस संग्रह में एक से अधिक फ़ोल्डर में दिखाई देती है।</translation>
    </message>
    <message>
        <source>Assign a unique ID to each item folder.</source>
        <translation>प्रत्येक आइटम फ़ोल्डर को एक अद्वितीय ID दें।</translation>
    </message>
</context>
<context>
    <name>LLMSelectionDialog</name>
    <message>
        <source>Recommended</source>
        <translation>अनुशंसित</translation>
    </message>
    <message>
        <source>Download required.</source>
        <translation>डाउनलोड आवश्यक है।</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>डाउनलोड हो रहा है…</translation>
    </message>
    <message>
        <source>Download cancelled.</source>
        <translation>डाउनलोड रद्द किया गया।</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>डाउनलोड करें</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>हटाएँ</translation>
    </message>
    <message>
        <source>See details</source>
        <translation>विवरण देखें</translation>
    </message>
    <message>
        <source>Hide details</source>
        <translation>विवरण छिपाएँ</translation>
    </message>
    <message>
        <source>Unsupported LLM selection.</source>
        <translation>असमर्थित LLM चयन।</translation>
    </message>
    <message>
        <source>Missing download URL environment variable (%1).</source>
        <translation>डाउनलोड URL पर्यावरण चर (%1) मौजूद नहीं है।</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>मॉडल</translation>
    </message>
    <message>
        <source>File type</source>
        <translation>फ़ाइल प्रकार</translation>
    </message>
    <message>
        <source>GGUF text model</source>
        <translation>GGUF टेक्स्ट मॉडल</translation>
    </message>
    <message>
        <source>Runtime</source>
        <translation>रनटाइम</translation>
    </message>
    <message>
        <source>Model ID</source>
        <translation>मॉडल ID</translation>
    </message>
    <message>
        <source>Remote URL: unknown</source>
        <translation>रिमोट URL: अज्ञात</translation>
    </message>
    <message>
        <source>Local path: unavailable</source>
        <translation>स्थानीय पथ: उपलब्ध नहीं</translation>
    </message>
    <message>
        <source>File size: unknown</source>
        <translation>फ़ाइल आकार: अज्ञात</translation>
    </message>
    <message>
        <source>Remote URL</source>
        <translation>रिमोट URL</translation>
    </message>
    <message>
        <source>Local path</source>
        <translation>स्थानीय पथ</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>फ़ाइल आकार</translation>
    </message>
    <message>
        <source>Resume download</source>
        <translation>डाउनलोड फिर से शुरू करें</translation>
    </message>
    <message>
        <source>Partial download detected. You can resume.</source>
        <translation>आंशिक डाउनलोड मिला। आप इसे फिर से शुरू कर सकते हैं।</translation>
    </message>
    <message>
        <source>Downloaded file is invalid or incomplete. Delete it and download again.</source>
        <translation>डाउनलोड की गई फ़ाइल अमान्य या अधूरी है। इसे हटाकर फिर से डाउनलोड करें।</translation>
    </message>
    <message>
        <source>Model ready.</source>
        <translation>मॉडल तैयार है।</translation>
    </message>
    <message>
        <source>Download complete.</source>
        <translation>डाउनलोड पूरा हुआ।</translation>
    </message>
    <message>
        <source>Download error: %1</source>
        <translation>डाउनलोड त्रुटि: %1</translation>
    </message>
    <message>
        <source>Delete downloaded model?</source>
        <translation>डाउनलोड किया गया मॉडल हटाएँ?</translation>
    </message>
    <message>
        <source>Delete the downloaded model %1?</source>
        <translation>डाउनलोड किया गया मॉडल %1 हटाएँ?</translation>
    </message>
    <message>
        <source>Failed to delete downloaded model.</source>
        <translation>डाउनलोड किया गया मॉडल हटाया नहीं जा सका।</translation>
    </message>
    <message>
        <source>Deleted downloaded model.</source>
        <translation>डाउनलोड किया गया मॉडल हटा दिया गया।</translation>
    </message>
    <message>
        <source>No downloaded model found to delete.</source>
        <translation>हटाने के लिए कोई डाउनलोड किया गया मॉडल नहीं मिला।</translation>
    </message>
    <message>
        <source>GGUF vision projector</source>
        <translation>GGUF विज़न प्रोजेक्टर</translation>
    </message>
    <message>
        <source>Missing download URL environment variable.</source>
        <translation>डाउनलोड URL पर्यावरण चर मौजूद नहीं है।</translation>
    </message>
    <message>
        <source>This file is also the chosen text model; it will no longer be available.</source>
        <translation>यह फ़ाइल चुना गया टेक्स्ट मॉडल भी है; यह अब उपलब्ध नहीं रहेगी।</translation>
    </message>
    <message>
        <source>API connections</source>
        <translation>API कनेक्शन</translation>
    </message>
    <message>
        <source>Add…</source>
        <translation>जोड़ें…</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>ब्राउज़ करें…</translation>
    </message>
    <message>
        <source>ChatGPT (OpenAI API key)</source>
        <translation>ChatGPT (OpenAI API कुंजी)</translation>
    </message>
    <message>
        <source>ChatGPT will use your API key and model.</source>
        <translation>ChatGPT आपकी API कुंजी और मॉडल का उपयोग करेगा।</translation>
    </message>
    <message>
        <source>Choose LLM Mode</source>
        <translation>LLM मोड चुनें</translation>
    </message>
    <message>
        <source>Choose a downloaded visual model or a vision-capable API connection. Enable vision support when adding or editing a custom API connection.</source>
        <translation>कोई डाउनलोड किया गया दृश्य मॉडल या विज़न-सक्षम API कनेक्शन चुनें। कस्टम API कनेक्शन जोड़ते या संपादित करते समय विज़न समर्थन सक्षम करें।</translation>
    </message>
    <message>
        <source>Choose or add a custom API endpoint.</source>
        <translation>कोई कस्टम API एंडपॉइंट चुनें या जोड़ें।</translation>
    </message>
    <message>
        <source>Choose or add a custom model.</source>
        <translation>कोई कस्टम मॉडल चुनें या जोड़ें।</translation>
    </message>
    <message>
        <source>Choose where downloaded local LLM files are stored. Leave empty to use the platform default.</source>
        <translation>चुनें कि डाउनलोड की गई स्थानीय LLM फ़ाइलें कहाँ संग्रहीत हों। प्लेटफ़ॉर्म डिफ़ॉल्ट उपयोग करने के लिए खाली छोड़ें।</translation>
    </message>
    <message>
        <source>Connection: %1</source>
        <translation>कनेक्शन: %1</translation>
    </message>
    <message>
        <source>Custom API selected.</source>
        <translation>कस्टम API चुना गया।</translation>
    </message>
    <message>
        <source>Custom OpenAI-compatible API (advanced)</source>
        <translation>कस्टम OpenAI-संगत API (उन्नत)</translation>
    </message>
    <message>
        <source>Custom local LLM (gguf)</source>
        <translation>कस्टम स्थानीय LLM (gguf)</translation>
    </message>
    <message>
        <source>Custom model selected.</source>
        <translation>कस्टम मॉडल चुना गया।</translation>
    </message>
    <message>
        <source>Custom: %1</source>
        <translation>कस्टम: %1</translation>
    </message>
    <message>
        <source>Default: %1</source>
        <translation>डिफ़ॉल्ट: %1</translation>
    </message>
    <message>
        <source>Delete custom API</source>
        <translation>कस्टम API हटाएँ</translation>
    </message>
    <message>
        <source>Delete custom model</source>
        <translation>कस्टम मॉडल हटाएँ</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>डाउनलोड</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>संपादित करें…</translation>
    </message>
    <message>
        <source>Enter your Gemini API key and model to continue.</source>
        <translation>जारी रखने के लिए अपनी Gemini API कुंजी और मॉडल दर्ज करें।</translation>
    </message>
    <message>
        <source>Enter your OpenAI API key and model to continue.</source>
        <translation>जारी रखने के लिए अपनी OpenAI API कुंजी और मॉडल दर्ज करें।</translation>
    </message>
    <message>
        <source>Gemini (Google AI Studio API key)</source>
        <translation>Gemini (Google AI Studio API कुंजी)</translation>
    </message>
    <message>
        <source>Gemini API key</source>
        <translation>Gemini API कुंजी</translation>
    </message>
    <message>
        <source>Gemini will use your API key and model.</source>
        <translation>Gemini आपकी API कुंजी और मॉडल का उपयोग करेगा।</translation>
    </message>
    <message>
        <source>Get a Gemini API key</source>
        <translation>Gemini API कुंजी प्राप्त करें</translation>
    </message>
    <message>
        <source>Get an OpenAI API key</source>
        <translation>OpenAI API कुंजी प्राप्त करें</translation>
    </message>
    <message>
        <source>Image analysis models</source>
        <translation>छवि विश्लेषण मॉडल</translation>
    </message>
    <message>
        <source>Legacy model kept for existing downloads.</source>
        <translation>मौजूदा डाउनलोड के लिए रखा गया पुराना मॉडल।</translation>
    </message>
    <message>
        <source>Local LLMs</source>
        <translation>स्थानीय LLM</translation>
    </message>
    <message>
        <source>Local backends are not installed.</source>
        <translation>स्थानीय बैकएंड इंस्टॉल नहीं हैं।</translation>
    </message>
    <message>
        <source>Model storage</source>
        <translation>मॉडल संग्रहण</translation>
    </message>
    <message>
        <source>OpenAI API key</source>
        <translation>OpenAI API कुंजी</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>प्रदाता</translation>
    </message>
    <message>
        <source>Remove &apos;%1&apos; from your custom API list? This does not affect the server.</source>
        <translation>&apos;%1&apos; को अपनी कस्टम API सूची से हटाएँ? इससे सर्वर पर कोई असर नहीं पड़ता।</translation>
    </message>
    <message>
        <source>Remove &apos;%1&apos; from your custom LLMs? This does not delete the file on disk.</source>
        <translation>&apos;%1&apos; को अपने कस्टम LLM से हटाएँ? इससे डिस्क पर फ़ाइल नहीं हटती।</translation>
    </message>
    <message>
        <source>Select LLM Mode</source>
        <translation>LLM मोड चुनें</translation>
    </message>
    <message>
        <source>Select model storage folder</source>
        <translation>मॉडल संग्रहण फ़ोल्डर चुनें</translation>
    </message>
    <message>
        <source>Set up local backends...</source>
        <translation>स्थानीय बैकएंड सेट अप करें...</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>दिखाएँ</translation>
    </message>
    <message>
        <source>Use Google&apos;s Gemini models with your AI Studio API key (internet required).</source>
        <translation>अपनी AI Studio API कुंजी के साथ Google के Gemini मॉडल उपयोग करें (इंटरनेट आवश्यक)।</translation>
    </message>
    <message>
        <source>Use OpenAI-compatible endpoints such as LM Studio or Ollama (local or remote).</source>
        <translation>LM Studio या Ollama जैसे OpenAI-संगत एंडपॉइंट उपयोग करें (स्थानीय या रिमोट)।</translation>
    </message>
    <message>
        <source>Use a local GGUF model from your computer.</source>
        <translation>अपने कंप्यूटर का कोई स्थानीय GGUF मॉडल उपयोग करें।</translation>
    </message>
    <message>
        <source>Use default</source>
        <translation>डिफ़ॉल्ट उपयोग करें</translation>
    </message>
    <message>
        <source>Use your own OpenAI API key to access ChatGPT models (internet required).</source>
        <translation>ChatGPT मॉडल तक पहुँचने के लिए अपनी OpenAI API कुंजी उपयोग करें (इंटरनेट आवश्यक)।</translation>
    </message>
    <message>
        <source>Visual model</source>
        <translation>दृश्य मॉडल</translation>
    </message>
    <message>
        <source>Your key is stored locally in the config file for this device.</source>
        <translation>आपकी कुंजी इस डिवाइस की कॉन्फ़िग फ़ाइल में स्थानीय रूप से संग्रहीत है।</translation>
    </message>
    <message>
        <source>e.g. gemini-2.5-flash-lite, gemini-2.5-flash, gemini-2.5-pro</source>
        <translation>उदा. gemini-2.5-flash-lite, gemini-2.5-flash, gemini-2.5-pro</translation>
    </message>
    <message>
        <source>e.g. gpt-4o-mini, gpt-4.1, o3-mini</source>
        <translation>उदा. gpt-4o-mini, gpt-4.1, o3-mini</translation>
    </message>
    <message>
        <source>Waiting for the server: nothing received for %1 s.</source>
        <translation>सर्वर की प्रतीक्षा: %1 सेकंड से कुछ प्राप्त नहीं हुआ।</translation>
    </message>
    <message>
        <source>Alternative 7B local model with strong instruction following. Best with GPU acceleration.</source>
        <translation>निर्देशों का अच्छी तरह पालन करने वाला वैकल्पिक 7B स्थानीय मॉडल। GPU त्वरण के साथ सबसे अच्छा।</translation>
    </message>
    <message>
        <source>Balanced local model for categorization with lower hardware requirements than 7B models.
Supports many languages for categorization.</source>
        <translation>वर्गीकरण के लिए संतुलित स्थानीय मॉडल, 7B मॉडल से कम हार्डवेयर आवश्यकताओं के साथ।
वर्गीकरण के लिए कई भाषाओं का समर्थन करता है।</translation>
    </message>
    <message>
        <source>High precision local model for categorization. Best suited for sorting into existing folder structures.
Supports many languages for categorization.</source>
        <translation>वर्गीकरण के लिए उच्च सटीकता वाला स्थानीय मॉडल। मौजूदा फ़ोल्डर संरचनाओं में व्यवस्थित करने के लिए सबसे उपयुक्त।
वर्गीकरण के लिए कई भाषाओं का समर्थन करता है।</translation>
    </message>
    <message>
        <source>Larger local model. Slower on CPU, but performs much better with GPU acceleration.</source>
        <translation>बड़ा स्थानीय मॉडल। CPU पर धीमा, लेकिन GPU त्वरण के साथ कहीं बेहतर प्रदर्शन करता है।</translation>
    </message>
    <message>
        <source>Supports: %1.</source>
        <translation>समर्थन: %1।</translation>
    </message>
    <message>
        <source>Download error: the download server %1 did not answer in time. Check the network connection and try again.</source>
        <translation>डाउनलोड त्रुटि: डाउनलोड सर्वर %1 ने समय पर उत्तर नहीं दिया। नेटवर्क कनेक्शन जाँचें और फिर से प्रयास करें।</translation>
    </message>
    <message>
        <source>Download error: the download server %1 answered with an error (HTTP %2). Try again later.</source>
        <translation>डाउनलोड त्रुटि: डाउनलोड सर्वर %1 ने त्रुटि के साथ उत्तर दिया (HTTP %2)। बाद में फिर से प्रयास करें।</translation>
    </message>
    <message>
        <source>Download error: no space is left in %1. Free some space there and try again.</source>
        <translation>डाउनलोड त्रुटि: %1 में कोई स्थान नहीं बचा है। वहाँ कुछ स्थान खाली करें और फिर से प्रयास करें।</translation>
    </message>
    <message>
        <source>Download error: the download server %1 announced %2 for this file but sent %3, so its size is wrong. Try again later or use another download source.</source>
        <translation>डाउनलोड त्रुटि: डाउनलोड सर्वर %1 ने इस फ़ाइल के लिए %2 बताया पर %3 भेजा, इसलिए उसका आकार गलत है। बाद में फिर से प्रयास करें या कोई दूसरा डाउनलोड स्रोत उपयोग करें।</translation>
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
        <translation>निर्देशिका चुनें</translation>
    </message>
    <message>
        <source>Select Destination Directory</source>
        <translation>गंतव्य निर्देशिका चुनें</translation>
    </message>
    <message>
        <source>Cancelling analysis…</source>
        <translation>विश्लेषण रद्द किया जा रहा है…</translation>
    </message>
    <message>
        <source>Analyzing…</source>
        <translation>विश्लेषण हो रहा है…</translation>
    </message>
    <message>
        <source>Stop analyzing</source>
        <translation>विश्लेषण रोकें</translation>
    </message>
    <message>
        <source>Analyze folder</source>
        <translation>फ़ोल्डर का विश्लेषण करें</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>तैयार</translation>
    </message>
    <message>
        <source>Loaded folder %1</source>
        <translation>फ़ोल्डर %1 लोड हुआ</translation>
    </message>
    <message>
        <source>Download required</source>
        <translation>डाउनलोड आवश्यक</translation>
    </message>
    <message>
        <source>Image analysis requires visual LLM files. Download them now?</source>
        <translation>छवि विश्लेषण के लिए दृश्य LLM फ़ाइलें चाहिए। उन्हें अभी डाउनलोड करें?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
    <message>
        <source>Switch local AI to CPU?</source>
        <translation>स्थानीय AI को CPU पर स्विच करें?</translation>
    </message>
    <message>
        <source>The local model encountered a GPU error or ran out of memory.</source>
        <translation>स्थानीय मॉडल में GPU त्रुटि हुई या उसकी मेमोरी समाप्त हो गई।</translation>
    </message>
    <message>
        <source>Retry on CPU instead? Cancel will stop this analysis.</source>
        <translation>इसके बजाय CPU पर फिर से प्रयास करें? रद्द करने से यह विश्लेषण रुक जाएगा।</translation>
    </message>
    <message>
        <source>[WARN] GPU fallback to CPU declined. Cancelling analysis.</source>
        <translation>[WARN] GPU से CPU पर जाना अस्वीकार किया गया। विश्लेषण रद्द किया जा रहा है।</translation>
    </message>
    <message>
        <source>Switch image analysis to CPU?</source>
        <translation>छवि विश्लेषण को CPU पर स्विच करें?</translation>
    </message>
    <message>
        <source>Image analysis failed to start with the GPU backend.</source>
        <translation>छवि विश्लेषण GPU बैकएंड के साथ शुरू नहीं हो सका।</translation>
    </message>
    <message>
        <source>Continue without visual analysis?</source>
        <translation>दृश्य विश्लेषण के बिना जारी रखें?</translation>
    </message>
    <message>
        <source>Image analysis is unavailable.</source>
        <translation>छवि विश्लेषण उपलब्ध नहीं है।</translation>
    </message>
    <message>
        <source>Continue this analysis using filenames only? Cancel will stop this analysis.</source>
        <translation>यह विश्लेषण केवल फ़ाइल नामों से जारी रखें? रद्द करने से यह विश्लेषण रुक जाएगा।</translation>
    </message>
    <message>
        <source>[WARN] Continue without visual analysis declined. Cancelling analysis.</source>
        <translation>[WARN] दृश्य विश्लेषण के बिना जारी रखना अस्वीकार किया गया। विश्लेषण रद्द किया जा रहा है।</translation>
    </message>
    <message>
        <source>[WARN] Available GPU memory is too low for GPU acceleration. Continuing on CPU (slower).</source>
        <translation>[WARN] उपलब्ध GPU मेमोरी GPU त्वरण के लिए बहुत कम है। CPU पर जारी है (धीमा)।</translation>
    </message>
    <message>
        <source>[WARN] GPU acceleration failed to initialize. Continuing on CPU (slower).</source>
        <translation>[WARN] GPU त्वरण आरंभ नहीं हो सका। CPU पर जारी है (धीमा)।</translation>
    </message>
    <message>
        <source>Analysis cancelled</source>
        <translation>विश्लेषण रद्द किया गया</translation>
    </message>
    <message>
        <source>Destination selected: %1</source>
        <translation>गंतव्य चुना गया: %1</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>निर्देशिका</translation>
    </message>
    <message>
        <source>Failed to reset cached categorization for this folder.</source>
        <translation>इस फ़ोल्डर का कैश किया गया वर्गीकरण रीसेट नहीं हो सका।</translation>
    </message>
    <message>
        <source>File</source>
        <translation>फ़ाइल</translation>
    </message>
    <message>
        <source>Folder structure created: %1 new, %2 already existed.</source>
        <translation>फ़ोल्डर संरचना बनाई गई: %1 नए, %2 पहले से मौजूद।</translation>
    </message>
    <message>
        <source>Keep existing</source>
        <translation>मौजूदा रखें</translation>
    </message>
    <message>
        <source>More consistent</source>
        <translation>अधिक एकरूप</translation>
    </message>
    <message>
        <source>More refined</source>
        <translation>अधिक सूक्ष्म</translation>
    </message>
    <message>
        <source>Recategorize folder?</source>
        <translation>फ़ोल्डर का फिर से वर्गीकरण करें?</translation>
    </message>
    <message>
        <source>Recategorize</source>
        <translation>फिर से वर्गीकृत करें</translation>
    </message>
    <message>
        <source>This folder was categorized using the %1 mode. Do you want to recategorize it now using the %2 mode?</source>
        <translation>इस फ़ोल्डर का वर्गीकरण %1 मोड से हुआ था। क्या आप अब %2 मोड से इसका फिर से वर्गीकरण करना चाहते हैं?</translation>
    </message>
    <message>
        <source>[ARCHIVE] Already categorized highlights:</source>
        <translation>[ARCHIVE] पहले से वर्गीकृत मुख्य आइटम:</translation>
    </message>
    <message>
        <source>[DONE] No files to categorize.</source>
        <translation>[DONE] वर्गीकृत करने के लिए कोई फ़ाइल नहीं।</translation>
    </message>
    <message>
        <source>[QUEUE] Items waiting for categorization:</source>
        <translation>[QUEUE] वर्गीकरण की प्रतीक्षा में आइटम:</translation>
    </message>
    <message>
        <source>[WARN] %1 will be re-categorized: %2</source>
        <translation>[WARN] %1 का फिर से वर्गीकरण होगा: %2</translation>
    </message>
    <message>
        <source>Test mode</source>
        <translation>परीक्षण मोड</translation>
    </message>
    <message>
        <source>An analysis is already running. Stop it before starting a test preset.</source>
        <translation>एक विश्लेषण पहले से चल रहा है। परीक्षण प्रीसेट शुरू करने से पहले उसे रोकें।</translation>
    </message>
    <message>
        <source>Run large whitelist LLM test?</source>
        <translation>बड़ी अनुमत सूची वाला LLM परीक्षण चलाएँ?</translation>
    </message>
    <message>
        <source>This will configure a temporary large whitelist, create sample files, and run the normal analysis flow with the currently selected real LLM.</source>
        <translation>यह एक अस्थायी बड़ी अनुमत सूची कॉन्फ़िगर करेगा, नमूना फ़ाइलें बनाएगा, और वर्तमान में चुने गए वास्तविक LLM के साथ सामान्य विश्लेषण प्रक्रिया चलाएगा।</translation>
    </message>
    <message>
        <source>Previous cached results for this sample folder will be cleared so the LLM is called again.

The sample folder is:
%1

Expected broad categories:
%2</source>
        <translation>इस नमूना फ़ोल्डर के पिछले कैश किए गए परिणाम साफ़ किए जाएँगे ताकि LLM को फिर से बुलाया जाए।

नमूना फ़ोल्डर है:
%1

अपेक्षित व्यापक श्रेणियाँ:
%2</translation>
    </message>
    <message>
        <source>Run test</source>
        <translation>परीक्षण चलाएँ</translation>
    </message>
    <message>
        <source>Could not clear previous cached results for the large whitelist test preset.</source>
        <translation>बड़ी अनुमत सूची परीक्षण प्रीसेट के पिछले कैश किए गए परिणाम साफ़ नहीं किए जा सके।</translation>
    </message>
    <message>
        <source>Running large whitelist LLM test…</source>
        <translation>बड़ी अनुमत सूची वाला LLM परीक्षण चल रहा है…</translation>
    </message>
    <message>
        <source>Current whitelists will be re-imported afterwards so selected whitelists still work.</source>
        <translation>बाद में वर्तमान अनुमत सूचियाँ फिर से आयात की जाएँगी ताकि चुनी गई अनुमत सूचियाँ काम करती रहें।</translation>
    </message>
    <message>
        <source>Failed to clear the categorization cache.</source>
        <translation>वर्गीकरण कैश साफ़ नहीं हो सका।</translation>
    </message>
    <message>
        <source>Failed to reset learned behavior: %1</source>
        <translation>सीखा गया व्यवहार रीसेट नहीं हो सका: %1</translation>
    </message>
    <message>
        <source>Learned behavior reset. Current whitelists remain configured.</source>
        <translation>सीखा गया व्यवहार रीसेट हो गया। वर्तमान अनुमत सूचियाँ कॉन्फ़िगर रहती हैं।</translation>
    </message>
    <message>
        <source>Reset learned behavior?</source>
        <translation>सीखा गया व्यवहार रीसेट करें?</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>रीसेट करें</translation>
    </message>
    <message>
        <source>This removes category examples learned from your approved reviews. It does not clear ordinary caches or touch your files.</source>
        <translation>यह आपकी स्वीकृत समीक्षाओं से सीखे गए श्रेणी उदाहरण हटाता है। यह सामान्य कैश साफ़ नहीं करता और आपकी फ़ाइलों को नहीं छूता।</translation>
    </message>
    <message>
        <source>This will attempt to move files back to their original locations based on the last run.

Plan file: %1</source>
        <translation>यह पिछले रन के आधार पर फ़ाइलों को उनके मूल स्थानों पर वापस ले जाने का प्रयास करेगा।

योजना फ़ाइल: %1</translation>
    </message>
    <message>
        <source>Undo complete</source>
        <translation>पूर्ववत करना पूर्ण</translation>
    </message>
    <message>
        <source>Undo last run</source>
        <translation>पिछला रन पूर्ववत करें</translation>
    </message>
    <message>
        <source>Checking destination folder depth...</source>
        <translation>गंतव्य फ़ोल्डर की गहराई जाँची जा रही है...</translation>
    </message>
    <message>
        <source>Install or Repair Windows Explorer Extension...</source>
        <translation>Windows Explorer एक्सटेंशन इंस्टॉल या ठीक करें...</translation>
    </message>
    <message>
        <source>Install Windows Explorer Extension...</source>
        <translation>Windows Explorer एक्सटेंशन इंस्टॉल करें...</translation>
    </message>
    <message>
        <source>Windows Explorer Extension</source>
        <translation>Windows Explorer एक्सटेंशन</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>सेटिंग्स...</translation>
    </message>
    <message>
        <source>Activity Window</source>
        <translation>गतिविधि विंडो</translation>
    </message>
    <message>
        <source>E&amp;xtensions</source>
        <translation>एक्सटेंशन(&amp;X)</translation>
    </message>
    <message>
        <source>Could not open the Windows Explorer Extension download page.</source>
        <translation>Windows Explorer एक्सटेंशन का डाउनलोड पेज खोला नहीं जा सका।</translation>
    </message>
    <message>
        <source>Could not open the Windows Explorer Extension settings.</source>
        <translation>Windows Explorer एक्सटेंशन की सेटिंग्स खोली नहीं जा सकीं।</translation>
    </message>
    <message>
        <source>Could not open the Windows Explorer Extension activity window.</source>
        <translation>Windows Explorer एक्सटेंशन की गतिविधि विंडो खोली नहीं जा सकी।</translation>
    </message>
    <message>
        <source>File Explorer</source>
        <translation>फ़ाइल एक्सप्लोरर</translation>
    </message>
    <message>
        <source>Folder selected: %1</source>
        <translation>फ़ोल्डर चुना गया: %1</translation>
    </message>
    <message>
        <source>Install Compatibility Support</source>
        <translation>संगतता समर्थन इंस्टॉल करें</translation>
    </message>
    <message>
        <source>Detected a %1 folder.</source>
        <translation>एक %1 फ़ोल्डर मिला।</translation>
    </message>
    <message>
        <source>Install the &quot;%1&quot; plugin mode now to enable provider-specific compatibility mode for this folder.</source>
        <translation>इस फ़ोल्डर के लिए प्रदाता-विशिष्ट संगतता मोड सक्षम करने हेतु अभी &quot;%1&quot; प्लगइन मोड इंस्टॉल करें।</translation>
    </message>
    <message>
        <source>Detection source: %1</source>
        <translation>पहचान का स्रोत: %1</translation>
    </message>
    <message>
        <source>Install the %1 plugin mode</source>
        <translation>%1 प्लगइन मोड इंस्टॉल करें</translation>
    </message>
    <message>
        <source>Compatibility Support Installed</source>
        <translation>संगतता समर्थन इंस्टॉल हो गया</translation>
    </message>
    <message>
        <source>Installed &quot;%1&quot;. The app will now switch to compatibility mode for detected cloud folders.</source>
        <translation>&quot;%1&quot; इंस्टॉल हो गया। ऐप अब पहचाने गए क्लाउड फ़ोल्डरों के लिए संगतता मोड पर स्विच करेगा।</translation>
    </message>
    <message>
        <source>Install failed</source>
        <translation>इंस्टॉल विफल</translation>
    </message>
    <message>
        <source>Failed to install compatibility support.</source>
        <translation>संगतता समर्थन इंस्टॉल नहीं हो सका।</translation>
    </message>
    <message>
        <source>Native Plugin Support Unavailable</source>
        <translation>नेटिव प्लगइन समर्थन उपलब्ध नहीं</translation>
    </message>
    <message>
        <source>A %1 folder has been detected, but the &quot;%2&quot; plugin mode is not available on this build. The app will continue in local filesystem mode.</source>
        <translation>एक %1 फ़ोल्डर मिला है, लेकिन इस बिल्ड में &quot;%2&quot; प्लगइन मोड उपलब्ध नहीं है। ऐप स्थानीय फ़ाइल सिस्टम मोड में जारी रहेगा।</translation>
    </message>
    <message>
        <source>A %1 folder has been detected. Sorting on it is not currently supported in native mode via a plugin. The app will continue in local filesystem mode.</source>
        <translation>एक %1 फ़ोल्डर मिला है। इसमें प्लगइन के माध्यम से नेटिव मोड में व्यवस्थित करना अभी समर्थित नहीं है। ऐप स्थानीय फ़ाइल सिस्टम मोड में जारी रहेगा।</translation>
    </message>
    <message>
        <source>Detected a supported cloud folder. The app switched to %1 compatibility mode.</source>
        <translation>एक समर्थित क्लाउड फ़ोल्डर मिला। ऐप %1 संगतता मोड पर स्विच हो गया।</translation>
    </message>
    <message>
        <source>Detected a supported cloud folder using %1. The app switched to %2 compatibility mode.</source>
        <translation>%1 का उपयोग करने वाला एक समर्थित क्लाउड फ़ोल्डर मिला। ऐप %2 संगतता मोड पर स्विच हो गया।</translation>
    </message>
    <message>
        <source>Compatibility Mode Active</source>
        <translation>संगतता मोड सक्रिय</translation>
    </message>
    <message>
        <source>Loaded backend: Custom API</source>
        <translation>लोड किया गया बैकएंड: कस्टम API</translation>
    </message>
    <message>
        <source>Loaded backend: Gemini API</source>
        <translation>लोड किया गया बैकएंड: Gemini API</translation>
    </message>
    <message>
        <source>Loaded backend: OpenAI API</source>
        <translation>लोड किया गया बैकएंड: OpenAI API</translation>
    </message>
    <message>
        <source>Loaded backend: Remote API</source>
        <translation>लोड किया गया बैकएंड: रिमोट API</translation>
    </message>
    <message>
        <source>Checking local backend...</source>
        <translation>स्थानीय बैकएंड जाँचा जा रहा है...</translation>
    </message>
    <message>
        <source>Loaded GPU backend: %1 with %2</source>
        <translation>लोड किया गया GPU बैकएंड: %1, %2 के साथ</translation>
    </message>
    <message>
        <source>Plugin used: %1</source>
        <translation>उपयोग किया गया प्लगइन: %1</translation>
    </message>
    <message>
        <source>Folder-structure guidance is active for the destination folder.</source>
        <translation>गंतव्य फ़ोल्डर के लिए फ़ोल्डर संरचना मार्गदर्शन सक्रिय है।</translation>
    </message>
    <message>
        <source>destination folder</source>
        <translation>गंतव्य फ़ोल्डर</translation>
    </message>
    <message>
        <source>%1: disabled</source>
        <translation>%1: अक्षम</translation>
    </message>
    <message>
        <source>%1: available</source>
        <translation>%1: उपलब्ध</translation>
    </message>
    <message>
        <source>This folder looks like a Johnny.Decimal archive.</source>
        <translation>यह फ़ोल्डर एक Johnny.Decimal संग्रह जैसा दिखता है।</translation>
    </message>
    <message>
        <source>The %1 looks like a Johnny.Decimal archive.</source>
        <translation>%1 एक Johnny.Decimal संग्रह जैसा दिखता है।</translation>
    </message>
    <message>
        <source>%1 is installed but disabled. Enable it to load its folder guidance.</source>
        <translation>%1 इंस्टॉल है लेकिन अक्षम है। इसका फ़ोल्डर मार्गदर्शन लोड करने के लिए इसे सक्षम करें।</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>सक्षम करें</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>अनदेखा करें</translation>
    </message>
    <message>
        <source>Do not suggest</source>
        <translation>सुझाव न दें</translation>
    </message>
    <message>
        <source>%1 can add dedicated starter folders and routing guidance.</source>
        <translation>%1 समर्पित आरंभिक फ़ोल्डर और फ़ोल्डर में भेजने का मार्गदर्शन जोड़ सकता है।</translation>
    </message>
    <message>
        <source>Install %1</source>
        <translation>%1 इंस्टॉल करें</translation>
    </message>
    <message>
        <source>Read More</source>
        <translation>और पढ़ें</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>बाद में</translation>
    </message>
    <message>
        <source>Not interested</source>
        <translation>रुचि नहीं</translation>
    </message>
    <message>
        <source>Plugin installed</source>
        <translation>प्लगइन इंस्टॉल हो गया</translation>
    </message>
    <message>
        <source>%1 is installed. Run the analysis again to use the new folder guidance.</source>
        <translation>%1 इंस्टॉल हो गया। नए फ़ोल्डर मार्गदर्शन का उपयोग करने के लिए विश्लेषण फिर से चलाएँ।</translation>
    </message>
    <message>
        <source>Plugin package unavailable</source>
        <translation>प्लगइन पैकेज उपलब्ध नहीं</translation>
    </message>
    <message>
        <source>The %1 plugin package is not available from the plugin catalog yet.</source>
        <translation>%1 प्लगइन पैकेज अभी प्लगइन कैटलॉग से उपलब्ध नहीं है।</translation>
    </message>
    <message>
        <source>Open the plugin page instead?</source>
        <translation>इसके बजाय प्लगइन पेज खोलें?</translation>
    </message>
    <message>
        <source>Open Plugin Page</source>
        <translation>प्लगइन पेज खोलें</translation>
    </message>
    <message>
        <source>Plugin enabled</source>
        <translation>प्लगइन सक्षम किया गया</translation>
    </message>
    <message>
        <source>%1 is enabled. Run the analysis again to use the folder guidance.</source>
        <translation>%1 सक्षम है। फ़ोल्डर मार्गदर्शन का उपयोग करने के लिए विश्लेषण फिर से चलाएँ।</translation>
    </message>
    <message>
        <source>Enable failed</source>
        <translation>सक्षम करना विफल</translation>
    </message>
    <message>
        <source>Failed to enable %1.</source>
        <translation>%1 सक्षम नहीं हो सका।</translation>
    </message>
    <message>
        <source>Recommended model for existing folders</source>
        <translation>मौजूदा फ़ोल्डरों के लिए अनुशंसित मॉडल</translation>
    </message>
    <message>
        <source>Not all LLMs handle existing folder structures equally well. We recommend Qwen3.5 4B for the best results when choosing destination folders.

Gemma 1.1 7B and LLMs accessed through an API are also suitable options.

You can continue with your current model or change it in Select LLM.</source>
        <translation>सभी LLM मौजूदा फ़ोल्डर संरचनाओं को समान रूप से अच्छी तरह नहीं संभालते। गंतव्य फ़ोल्डर चुनते समय सर्वोत्तम परिणामों के लिए हम Qwen3.5 4B की अनुशंसा करते हैं।

Gemma 1.1 7B और API के माध्यम से उपयोग किए जाने वाले LLM भी उपयुक्त विकल्प हैं।

आप अपने वर्तमान मॉडल के साथ जारी रख सकते हैं या LLM चुनें में इसे बदल सकते हैं।</translation>
    </message>
    <message>
        <source>The analysis cannot start because its lock file could not be created.</source>
        <translation>विश्लेषण शुरू नहीं हो सकता, क्योंकि उसकी लॉक फ़ाइल नहीं बनाई जा सकी।</translation>
    </message>
    <message>
        <source>%1 more not restored: see the details.</source>
        <translation>%1 और पुनर्स्थापित नहीं हुईं: विवरण देखें।</translation>
    </message>
    <message>
        <source>an undo</source>
        <translation>पूर्ववत करना</translation>
    </message>
    <message>
        <source>an analysis</source>
        <translation>विश्लेषण</translation>
    </message>
    <message>
        <source>the compatibility check</source>
        <translation>संगतता जाँच</translation>
    </message>
    <message>
        <source>a folder structure translation</source>
        <translation>फ़ोल्डर संरचना का अनुवाद</translation>
    </message>
    <message>
        <source>a job without a window</source>
        <translation>बिना विंडो वाला कार्य</translation>
    </message>
    <message>
        <source>held by %1, process %2</source>
        <translation>इसके पास: %1, प्रक्रिया %2</translation>
    </message>
    <message>
        <source>held by %1</source>
        <translation>इसके पास: %1</translation>
    </message>
    <message>
        <source>Categorization cache unavailable: %1</source>
        <translation>वर्गीकरण कैश उपलब्ध नहीं: %1</translation>
    </message>
    <message>
        <source>Categorization cache unavailable</source>
        <translation>वर्गीकरण कैश उपलब्ध नहीं</translation>
    </message>
    <message>
        <source>The categorization cache %1 cannot be used: %2

No analysis starts without it, so that no answer of the model is lost. Check the file and its folder (or move it away, and a new cache is made), then restart.</source>
        <translation>वर्गीकरण कैश %1 का उपयोग नहीं किया जा सकता: %2

इसके बिना कोई विश्लेषण शुरू नहीं होता, ताकि मॉडल का कोई उत्तर खो न जाए। फ़ाइल और उसका फ़ोल्डर जाँचें (या उसे कहीं और ले जाएँ, तब नया कैश बनाया जाएगा), फिर पुनः आरंभ करें।</translation>
    </message>
    <message>
        <source>The whitelist file %1 could not be read. It is left as it was, with a copy at %2; the built-in whitelists are used until you save a change to them.</source>
        <translation>अनुमत सूचियों की फ़ाइल %1 पढ़ी नहीं जा सकी। उसे जैसी थी वैसी ही छोड़ दिया गया है और उसकी एक प्रति %2 पर है; जब तक आप उनमें कोई बदलाव सहेजते नहीं, तब तक अंतर्निहित अनुमत सूचियाँ उपयोग की जाएँगी।</translation>
    </message>
    <message>
        <source>Loaded backend: CPU</source>
        <translation>लोड किया गया बैकएंड: CPU</translation>
    </message>
    <message>
        <source>Loaded backend: CPU with %1</source>
        <translation>लोड किया गया बैकएंड: CPU, %1 के साथ</translation>
    </message>
    <message>
        <source>Folder contents</source>
        <translation>फ़ोल्डर की सामग्री</translation>
    </message>
    <message>
        <source>Analysis results</source>
        <translation>विश्लेषण के परिणाम</translation>
    </message>
    <message numerus="yes">
        <source>Restored %n file(s).</source>
        <translation>
            <numerusform>%n फ़ाइल पुनर्स्थापित की गई।</numerusform>
            <numerusform>%n फ़ाइलें पुनर्स्थापित की गईं।</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Skipped %n.</source>
        <translation>
            <numerusform>%n छोड़ी गई।</numerusform>
            <numerusform>%n छोड़ी गईं।</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n listed file(s) had not been moved.</source>
        <translation>
            <numerusform>सूची की %n फ़ाइल स्थानांतरित नहीं हुई थी।</numerusform>
            <numerusform>सूची की %n फ़ाइलें स्थानांतरित नहीं हुई थीं।</numerusform>
        </translation>
    </message>
    <message>
        <source>Browse for the folder to sort</source>
        <translation>ब्राउज़ करें: छाँटने वाला फ़ोल्डर</translation>
    </message>
    <message>
        <source>Browse for the destination folder</source>
        <translation>ब्राउज़ करें: गंतव्य फ़ोल्डर</translation>
    </message>
    <message>
        <source>Sorting mode</source>
        <translation>छँटाई मोड</translation>
    </message>
    <message>
        <source>the review was closed during its apply: %1 of %2 rows were not reached</source>
        <translation>लागू करते समय समीक्षा बंद कर दी गई: %2 में से %1 पंक्तियों तक नहीं पहुँचा गया</translation>
    </message>
    <message>
        <source>Applying changes…</source>
        <translation>बदलाव लागू किए जा रहे हैं…</translation>
    </message>
    <message>
        <source>Undoing…</source>
        <translation>पूर्ववत किया जा रहा है…</translation>
    </message>
    <message>
        <source>Moving the files back</source>
        <translation>फ़ाइलें वापस ले जाई जा रही हैं</translation>
    </message>
    <message>
        <source>Updating the history and the cache</source>
        <translation>इतिहास और कैश अपडेट किए जा रहे हैं</translation>
    </message>
    <message>
        <source>There was nothing left to undo: the files of the last run are already back in their places.</source>
        <translation>पूर्ववत करने के लिए कुछ नहीं बचा था: पिछली बार की फ़ाइलें पहले से अपनी जगह पर वापस हैं।</translation>
    </message>
</context>
<context>
    <name>MessageBoxIconAccessible</name>
    <message>
        <source>Information</source>
        <translation>सूचना</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>चेतावनी</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>त्रुटि</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>प्रश्न</translation>
    </message>
</context>
<context>
    <name>PluginsDialog</name>
    <message>
        <source>Manage plugins</source>
        <translation>प्लगइन प्रबंधित करें</translation>
    </message>
    <message>
        <source>Folder structure plugins</source>
        <translation>फ़ोल्डर संरचना प्लगइन</translation>
    </message>
    <message>
        <source>Storage plugins</source>
        <translation>स्टोरेज प्लगइन</translation>
    </message>
    <message>
        <source>Uninstall plugin</source>
        <translation>प्लगइन अनइंस्टॉल करें</translation>
    </message>
    <message>
        <source>Uninstall the plugin %1?</source>
        <translation>प्लगइन %1 अनइंस्टॉल करें?</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>%1 s</source>
        <translation>%1 से.</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 मि.से.</translation>
    </message>
    <message>
        <source>%1 total</source>
        <translation>कुल %1</translation>
    </message>
    <message>
        <source> (tokenize %1, eval %2, gen %3)</source>
        <translation> (टोकनीकरण %1, मूल्यांकन %2, निर्माण %3)</translation>
    </message>
    <message>
        <source>, image batches %1/%2</source>
        <translation>, छवि बैच %1/%2</translation>
    </message>
    <message>
        <source>Local LLM (%1)</source>
        <translation>स्थानीय LLM (%1)</translation>
    </message>
    <message>
        <source>Local LLM</source>
        <translation>स्थानीय LLM</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>त्रुटि</translation>
    </message>
    <message>
        <source>Custom: %1</source>
        <translation>कस्टम: %1</translation>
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
        <translation>स्वचालित</translation>
    </message>
    <message>
        <source>%1 (auto)</source>
        <translation>%1 (स्वचालित)</translation>
    </message>
    <message>
        <source>GPU via CUDA unavailable</source>
        <translation>CUDA के माध्यम से GPU उपलब्ध नहीं</translation>
    </message>
    <message>
        <source>Vulkan unavailable</source>
        <translation>Vulkan उपलब्ध नहीं</translation>
    </message>
    <message>
        <source>GPU via Vulkan unavailable</source>
        <translation>Vulkan के माध्यम से GPU उपलब्ध नहीं</translation>
    </message>
    <message>
        <source>GPU via Metal unavailable</source>
        <translation>Metal के माध्यम से GPU उपलब्ध नहीं</translation>
    </message>
    <message>
        <source>GPU init failed</source>
        <translation>GPU आरंभ विफल</translation>
    </message>
    <message>
        <source>GPU (target: %1)</source>
        <translation>GPU (लक्ष्य: %1)</translation>
    </message>
    <message>
        <source>CPU (%1)</source>
        <translation>CPU (%1)</translation>
    </message>
    <message>
        <source>CPU threads detected: %1</source>
        <translation>पहचाने गए CPU थ्रेड: %1</translation>
    </message>
    <message>
        <source>GPU backend override: %1</source>
        <translation>GPU बैकएंड ओवरराइड: %1</translation>
    </message>
    <message>
        <source>GPU memory allocation (Metal): %1 free / %2 total</source>
        <translation>GPU मेमोरी आवंटन (Metal): %1 खाली / %2 कुल</translation>
    </message>
    <message>
        <source>GPU memory allocation (Metal): unavailable</source>
        <translation>GPU मेमोरी आवंटन (Metal): उपलब्ध नहीं</translation>
    </message>
    <message>
        <source>optimal</source>
        <translation>सर्वोत्तम</translation>
    </message>
    <message>
        <source>acceptable</source>
        <translation>स्वीकार्य</translation>
    </message>
    <message>
        <source>a bit long</source>
        <translation>थोड़ा लंबा</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>परिणाम</translation>
    </message>
    <message>
        <source>Categorization speed: unavailable</source>
        <translation>वर्गीकरण गति: उपलब्ध नहीं</translation>
    </message>
    <message>
        <source>Document analysis speed: unavailable</source>
        <translation>दस्तावेज़ विश्लेषण गति: उपलब्ध नहीं</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>विफल</translation>
    </message>
    <message>
        <source>Categorization speed: %1</source>
        <translation>वर्गीकरण गति: %1</translation>
    </message>
    <message>
        <source>Document analysis speed: %1</source>
        <translation>दस्तावेज़ विश्लेषण गति: %1</translation>
    </message>
    <message>
        <source>Image analysis speed: unavailable</source>
        <translation>छवि विश्लेषण गति: उपलब्ध नहीं</translation>
    </message>
    <message>
        <source>Image analysis speed: %1</source>
        <translation>छवि विश्लेषण गति: %1</translation>
    </message>
    <message>
        <source>Recommended Local LLM choice: %1</source>
        <translation>अनुशंसित स्थानीय LLM: %1</translation>
    </message>
    <message>
        <source>For existing folder structures, we recommend Qwen3.5 4B. Gemma 1.1 7B and API models are alternatives. These speed tests do not measure folder-routing accuracy.</source>
        <translation>मौजूदा फ़ोल्डर संरचनाओं के लिए हम Qwen3.5 4B की अनुशंसा करते हैं। Gemma 1.1 7B और API मॉडल विकल्प हैं। ये गति परीक्षण फ़ोल्डर में भेजने की सटीकता नहीं मापते।</translation>
    </message>
    <message>
        <source>You can toggle LLMs in Settings -&gt; Select LLM</source>
        <translation>आप सेटिंग्स -&gt; LLM चुनें में LLM बदल सकते हैं</translation>
    </message>
    <message>
        <source>Local model: %1</source>
        <translation>स्थानीय मॉडल: %1</translation>
    </message>
    <message>
        <source>    Measuring categorization (warm-up + %1 run(s))...</source>
        <translation>    वर्गीकरण मापा जा रहा है (वार्म-अप + %1 रन)...</translation>
    </message>
    <message>
        <source>    Measuring document analysis (warm-up + %1 run(s))...</source>
        <translation>    दस्तावेज़ विश्लेषण मापा जा रहा है (वार्म-अप + %1 रन)...</translation>
    </message>
    <message>
        <source>done</source>
        <translation>पूर्ण</translation>
    </message>
    <message>
        <source>    Warm-up: %1</source>
        <translation>    वार्म-अप: %1</translation>
    </message>
    <message>
        <source>    Init: %1</source>
        <translation>    आरंभ: %1</translation>
    </message>
    <message>
        <source>    Per-item (median of %1): %2</source>
        <translation>    प्रति आइटम (%1 का माध्यिका): %2</translation>
    </message>
    <message>
        <source>    Per-item runs: %1</source>
        <translation>    प्रति आइटम रन: %1</translation>
    </message>
    <message>
        <source>Details: %1</source>
        <translation>विवरण: %1</translation>
    </message>
    <message>
        <source>Backend used: %1</source>
        <translation>उपयोग किया गया बैकएंड: %1</translation>
    </message>
    <message>
        <source>Categorization: %1</source>
        <translation>वर्गीकरण: %1</translation>
    </message>
    <message>
        <source>Document analysis: %1</source>
        <translation>दस्तावेज़ विश्लेषण: %1</translation>
    </message>
    <message>
        <source>Model failed to load: %1</source>
        <translation>मॉडल लोड नहीं हो सका: %1</translation>
    </message>
    <message>
        <source>What&apos;s new in version %1:</source>
        <translation>संस्करण %1 में नया क्या है:</translation>
    </message>
    <message>
        <source>- %1</source>
        <translation>- %1</translation>
    </message>
    <message>
        <source>Required Update Available</source>
        <translation>आवश्यक अपडेट उपलब्ध</translation>
    </message>
    <message>
        <source>A new update is available. It is required because of major improvements.</source>
        <translation>एक नया अपडेट उपलब्ध है। बड़े सुधारों के कारण यह आवश्यक है।</translation>
    </message>
    <message>
        <source>Please update to continue. If you choose to quit, the application will close.</source>
        <translation>जारी रखने के लिए कृपया अपडेट करें। यदि आप बाहर निकलना चुनते हैं, तो एप्लिकेशन बंद हो जाएगा।</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>अभी अपडेट करें</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>बाहर निकलें</translation>
    </message>
    <message>
        <source>Optional Update Available</source>
        <translation>वैकल्पिक अपडेट उपलब्ध</translation>
    </message>
    <message>
        <source>An optional update is available. Would you like to update now?</source>
        <translation>एक वैकल्पिक अपडेट उपलब्ध है। क्या आप अभी अपडेट करना चाहेंगे?</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>यह संस्करण छोड़ें</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>No download target is available for this update.</source>
        <translation>इस अपडेट के लिए कोई डाउनलोड लक्ष्य उपलब्ध नहीं है।</translation>
    </message>
    <message>
        <source>The download page could not be opened. Open %1 in a browser to update.</source>
        <translation>डाउनलोड पेज खोला नहीं जा सका। अपडेट करने के लिए %1 को ब्राउज़र में खोलें।</translation>
    </message>
    <message>
        <source>Update Failed</source>
        <translation>अपडेट विफल</translation>
    </message>
    <message>
        <source>Update manually</source>
        <translation>स्वयं अपडेट करें</translation>
    </message>
    <message>
        <source>Downloading the update installer...</source>
        <translation>अपडेट इंस्टॉलर डाउनलोड हो रहा है...</translation>
    </message>
    <message>
        <source>Downloading Update</source>
        <translation>अपडेट डाउनलोड हो रहा है</translation>
    </message>
    <message>
        <source>Visit the Website</source>
        <translation>वेबसाइट पर जाएँ</translation>
    </message>
    <message>
        <source>The source code is available %1.</source>
        <translation>स्रोत कोड %1 उपलब्ध है।</translation>
    </message>
    <message>
        <source>here</source>
        <translation>यहाँ</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>%1 के बारे में</translation>
    </message>
    <message>
        <source>About</source>
        <translation>इसके बारे में</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>आभार</translation>
    </message>
    <message>
        <source>Quick Start Guide</source>
        <translation>त्वरित आरंभ मार्गदर्शिका</translation>
    </message>
    <message>
        <source>About the AGPL License</source>
        <translation>AGPL लाइसेंस के बारे में</translation>
    </message>
    <message>
        <source>%1 is free software: you can redistribute it and modify it under the terms of the GNU Affero General Public License, version 3.&lt;br&gt;&lt;br&gt;You can access the full source code at %2.&lt;br&gt;&lt;br&gt;A full copy of the license is provided with this application and available online at %3.</source>
        <translation>%1 मुक्त सॉफ़्टवेयर है: आप इसे GNU Affero जनरल पब्लिक लाइसेंस, संस्करण 3 की शर्तों के अंतर्गत पुनः वितरित और संशोधित कर सकते हैं।&lt;br&gt;&lt;br&gt;आप पूरा स्रोत कोड %2 पर पा सकते हैं।&lt;br&gt;&lt;br&gt;लाइसेंस की पूरी प्रति इस एप्लिकेशन के साथ दी गई है और %3 पर ऑनलाइन भी उपलब्ध है।</translation>
    </message>
    <message>
        <source>Edit whitelist</source>
        <translation>अनुमत सूची संपादित करें</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>नाम:</translation>
    </message>
    <message>
        <source>Main categories / top-level folders (comma separated):</source>
        <translation>मुख्य श्रेणियाँ / शीर्ष-स्तरीय फ़ोल्डर (अल्पविराम से अलग):</translation>
    </message>
    <message>
        <source>Global subcategories (optional; active when category-specific rows are empty):</source>
        <translation>सामान्य उपश्रेणियाँ (वैकल्पिक; श्रेणी-विशिष्ट पंक्तियाँ खाली होने पर सक्रिय):</translation>
    </message>
    <message>
        <source>Category-specific subcategories (optional; active when global subcategories are empty):</source>
        <translation>श्रेणी-विशिष्ट उपश्रेणियाँ (वैकल्पिक; सामान्य उपश्रेणियाँ खाली होने पर सक्रिय):</translation>
    </message>
    <message>
        <source>This name cannot be used for a whitelist.</source>
        <translation>यह नाम अनुमत सूची के लिए उपयोग नहीं किया जा सकता।</translation>
    </message>
    <message>
        <source>A whitelist named &quot;%1&quot; already exists.</source>
        <translation>&quot;%1&quot; नाम की अनुमत सूची पहले से मौजूद है।</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>विफल</translation>
    </message>
    <message>
        <source>Passed (%1)</source>
        <translation>सफल (%1)</translation>
    </message>
    <message>
        <source>Test the selected model using the backend chosen above.</source>
        <translation>ऊपर चुने गए बैकएंड से चुने गए मॉडल का परीक्षण करें।</translation>
    </message>
    <message>
        <source>Compatibility Benchmark</source>
        <translation>संगतता बेंचमार्क</translation>
    </message>
    <message>
        <source>Backend</source>
        <translation>बैकएंड</translation>
    </message>
    <message>
        <source>Automatic (try CPU if GPU fails)</source>
        <translation>स्वचालित (GPU विफल हो तो CPU आज़माएँ)</translation>
    </message>
    <message>
        <source>All available backends</source>
        <translation>सभी उपलब्ध बैकएंड</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>मॉडल</translation>
    </message>
    <message>
        <source>Categorization</source>
        <translation>वर्गीकरण</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>दस्तावेज़</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>छवियाँ</translation>
    </message>
    <message>
        <source>Retry selected</source>
        <translation>चुने गए को फिर से आज़माएँ</translation>
    </message>
    <message>
        <source>Retry failed</source>
        <translation>विफल को फिर से आज़माएँ</translation>
    </message>
    <message>
        <source>Try chosen backend</source>
        <translation>चुना गया बैकएंड आज़माएँ</translation>
    </message>
    <message>
        <source>Run a quick performance check to estimate how image analysis, document analysis, and file categorization will perform on your system.</source>
        <translation>यह अनुमान लगाने के लिए एक त्वरित प्रदर्शन जाँच चलाएँ कि आपके सिस्टम पर छवि विश्लेषण, दस्तावेज़ विश्लेषण और फ़ाइल वर्गीकरण कैसा प्रदर्शन करेंगे।</translation>
    </message>
    <message>
        <source>Tests all downloaded local text and visual models, including custom GGUF models. API services and folder-routing accuracy are not benchmarked.</source>
        <translation>कस्टम GGUF मॉडल सहित सभी डाउनलोड किए गए स्थानीय टेक्स्ट और दृश्य मॉडल का परीक्षण करता है। API सेवाओं और फ़ोल्डर में भेजने की सटीकता का बेंचमार्क नहीं किया जाता।</translation>
    </message>
    <message>
        <source>It is recommended to quit any CPU- and GPU-intensive applications before running this test.</source>
        <translation>यह परीक्षण चलाने से पहले CPU और GPU का अधिक उपयोग करने वाले सभी एप्लिकेशन बंद करने की अनुशंसा की जाती है।</translation>
    </message>
    <message>
        <source>Run benchmark</source>
        <translation>बेंचमार्क चलाएँ</translation>
    </message>
    <message>
        <source>Do not auto-show this dialog again</source>
        <translation>यह संवाद फिर से अपने-आप न दिखाएँ</translation>
    </message>
    <message>
        <source>Stop Benchmark</source>
        <translation>बेंचमार्क रोकें</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>No previous results yet.</source>
        <translation>अभी तक कोई पिछला परिणाम नहीं।</translation>
    </message>
    <message>
        <source>Last run: %1</source>
        <translation>पिछला रन: %1</translation>
    </message>
    <message>
        <source>Previous results:</source>
        <translation>पिछले परिणाम:</translation>
    </message>
    <message>
        <source>Last tested: %1</source>
        <translation>पिछला परीक्षण: %1</translation>
    </message>
    <message>
        <source>The analysis runtime is busy. Wait for the current analysis or compatibility check to finish, then try again.</source>
        <translation>विश्लेषण रनटाइम व्यस्त है। वर्तमान विश्लेषण या संगतता जाँच पूरी होने तक प्रतीक्षा करें, फिर से प्रयास करें।</translation>
    </message>
    <message>
        <source>No usable local LLM files detected. Download a model or add a valid custom GGUF model to run the benchmark.</source>
        <translation>कोई उपयोग योग्य स्थानीय LLM फ़ाइल नहीं मिली। बेंचमार्क चलाने के लिए कोई मॉडल डाउनलोड करें या मान्य कस्टम GGUF मॉडल जोड़ें।</translation>
    </message>
    <message>
        <source>Could not start the compatibility check: %1</source>
        <translation>संगतता जाँच शुरू नहीं हो सकी: %1</translation>
    </message>
    <message>
        <source>[STOP] Benchmark will stop after the current step is processed.</source>
        <translation>[STOP] वर्तमान चरण संसाधित होने के बाद बेंचमार्क रुक जाएगा।</translation>
    </message>
    <message>
        <source>Starting system compatibility check...</source>
        <translation>सिस्टम संगतता जाँच शुरू हो रही है...</translation>
    </message>
    <message>
        <source>Temporary directory setup failed; benchmark sample file creation may fail.</source>
        <translation>अस्थायी निर्देशिका सेटअप विफल; बेंचमार्क नमूना फ़ाइलें बनाना विफल हो सकता है।</translation>
    </message>
    <message>
        <source>Image analysis: %1</source>
        <translation>छवि विश्लेषण: %1</translation>
    </message>
    <message>
        <source>The selected model files changed or are no longer available. Run the benchmark again to discover current models.</source>
        <translation>चुनी गई मॉडल फ़ाइलें बदल गई हैं या अब उपलब्ध नहीं हैं। वर्तमान मॉडल खोजने के लिए बेंचमार्क फिर से चलाएँ।</translation>
    </message>
    <message>
        <source>No matching model/backend pairs are available to test.</source>
        <translation>परीक्षण के लिए कोई मेल खाती मॉडल/बैकएंड जोड़ी उपलब्ध नहीं है।</translation>
    </message>
    <message>
        <source>Testing %1 on %2</source>
        <translation>%2 पर %1 का परीक्षण हो रहा है</translation>
    </message>
    <message>
        <source>Model/backend check passed.</source>
        <translation>मॉडल/बैकएंड जाँच सफल रही।</translation>
    </message>
    <message>
        <source>Model/backend check failed: %1</source>
        <translation>मॉडल/बैकएंड जाँच विफल: %1</translation>
    </message>
    <message>
        <source>The GPU attempt failed. Testing this model on CPU as a separate result.</source>
        <translation>GPU प्रयास विफल रहा। इस मॉडल का CPU पर एक अलग परिणाम के रूप में परीक्षण किया जा रहा है।</translation>
    </message>
    <message>
        <source>Benchmark stopped.</source>
        <translation>बेंचमार्क रोका गया।</translation>
    </message>
    <message>
        <source>Benchmark failed: %1</source>
        <translation>बेंचमार्क विफल: %1</translation>
    </message>
    <message>
        <source>Edit selected items</source>
        <translation>चुने गए आइटम संपादित करें</translation>
    </message>
    <message>
        <source>Leave empty to keep existing</source>
        <translation>मौजूदा मान रखने के लिए खाली छोड़ें</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>श्रेणी</translation>
    </message>
    <message>
        <source>Subcategory</source>
        <translation>उपश्रेणी</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>रोका गया</translation>
    </message>
    <message>
        <source>Version %1 is available; this is version %2.</source>
        <translation>संस्करण %1 उपलब्ध है; यह संस्करण %2 है।</translation>
    </message>
    <message>
        <source>What&apos;s new in version %1</source>
        <translation>संस्करण %1 में नया क्या है</translation>
    </message>
    <message>
        <source>Copyright (C) 2024-2026 quennet. All rights reserved where not granted by the licence.</source>
        <translation>कॉपीराइट (C) 2024-2026 quennet. लाइसेंस द्वारा दिए गए अधिकारों को छोड़कर सर्वाधिकार सुरक्षित।</translation>
    </message>
    <message>
        <source>Made by the Tessary developers</source>
        <translation>Tessary डेवलपर्स द्वारा निर्मित</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>संस्करण: %1</translation>
    </message>
    <message>
        <source>None of the tested models passed both tests.</source>
        <translation>परीक्षण किए गए किसी भी मॉडल ने दोनों परीक्षण पास नहीं किए।</translation>
    </message>
    <message>
        <source>GPU backends available: %1</source>
        <translation>उपलब्ध GPU बैकएंड: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>कोई नहीं</translation>
    </message>
    <message>
        <source>Benchmark results</source>
        <translation>बेंचमार्क परिणाम</translation>
    </message>
    <message>
        <source>%1 logo</source>
        <translation>%1 लोगो</translation>
    </message>
    <message>
        <source>Not run</source>
        <translation>नहीं चला</translation>
    </message>
    <message>
        <source>The requested backend is not available in this application session.</source>
        <translation>अनुरोधित बैकएंड ऐप्लिकेशन के इस सत्र में उपलब्ध नहीं है।</translation>
    </message>
    <message>
        <source>Stopped before this check finished.</source>
        <translation>यह जाँच पूरी होने से पहले रोक दी गई।</translation>
    </message>
    <message>
        <source>Not run: the benchmark was stopped before this check.</source>
        <translation>नहीं चला: इस जाँच से पहले बेंचमार्क रोक दिया गया।</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>विफल: %1</translation>
    </message>
</context>
<context>
    <name>ReviewHistoryDialog</name>
    <message>
        <source>Rename and Categorization History</source>
        <translation>नाम बदलने और वर्गीकरण का इतिहास</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>खोजें:</translation>
    </message>
    <message>
        <source>Search filenames, categories, descriptions, or paths</source>
        <translation>फ़ाइल नाम, श्रेणियाँ, विवरण या पथ खोजें</translation>
    </message>
    <message>
        <source>Search review history</source>
        <translation>समीक्षा इतिहास खोजें</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>तिथि</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>कार्रवाई</translation>
    </message>
    <message>
        <source>Original filename</source>
        <translation>मूल फ़ाइल नाम</translation>
    </message>
    <message>
        <source>New filename</source>
        <translation>नया फ़ाइल नाम</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>श्रेणी</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>विवरण</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>स्थिति</translation>
    </message>
    <message>
        <source>Original path</source>
        <translation>मूल पथ</translation>
    </message>
    <message>
        <source>New path</source>
        <translation>नया पथ</translation>
    </message>
    <message>
        <source>Undo selected</source>
        <translation>चुने गए पूर्ववत करें</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>Undone</source>
        <translation>पूर्ववत किया गया</translation>
    </message>
    <message>
        <source>Applied</source>
        <translation>लागू किया गया</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>नाम बदलना</translation>
    </message>
    <message>
        <source>Rename and categorize</source>
        <translation>नाम बदलना और वर्गीकरण</translation>
    </message>
    <message>
        <source>Categorize</source>
        <translation>वर्गीकरण</translation>
    </message>
    <message>
        <source>Missing destination: %1</source>
        <translation>गंतव्य मौजूद नहीं: %1</translation>
    </message>
    <message>
        <source>Original path already exists: %1</source>
        <translation>मूल पथ पहले से मौजूद है: %1</translation>
    </message>
    <message>
        <source>Size mismatch: %1</source>
        <translation>आकार मेल नहीं खाता: %1</translation>
    </message>
    <message>
        <source>Revision mismatch: %1</source>
        <translation>संशोधन मेल नहीं खाता: %1</translation>
    </message>
    <message>
        <source>Timestamp mismatch: %1</source>
        <translation>टाइमस्टैम्प मेल नहीं खाता: %1</translation>
    </message>
    <message>
        <source>Identity mismatch: %1</source>
        <translation>पहचान मेल नहीं खाती: %1</translation>
    </message>
    <message>
        <source>No history items selected</source>
        <translation>कोई इतिहास आइटम चुना नहीं गया</translation>
    </message>
    <message>
        <source>Select one or more history rows to undo.</source>
        <translation>पूर्ववत करने के लिए एक या अधिक इतिहास पंक्तियाँ चुनें।</translation>
    </message>
    <message>
        <source>Undo selected history</source>
        <translation>चुना गया इतिहास पूर्ववत करें</translation>
    </message>
    <message>
        <source>Undo the selected history item?</source>
        <translation>चुना गया इतिहास आइटम पूर्ववत करें?</translation>
    </message>
    <message>
        <source>Undo %1 selected history items?</source>
        <translation>चुने गए %1 इतिहास आइटम पूर्ववत करें?</translation>
    </message>
    <message>
        <source>Missing history row: %1</source>
        <translation>इतिहास पंक्ति मौजूद नहीं: %1</translation>
    </message>
    <message>
        <source>Already undone: %1</source>
        <translation>पहले ही पूर्ववत किया गया: %1</translation>
    </message>
    <message>
        <source>Missing storage provider: %1</source>
        <translation>स्टोरेज प्रदाता मौजूद नहीं: %1</translation>
    </message>
    <message>
        <source>Restored but could not update history row %1: %2</source>
        <translation>बहाल किया गया, लेकिन इतिहास पंक्ति %1 अपडेट नहीं हो सकी: %2</translation>
    </message>
    <message>
        <source>Undo complete</source>
        <translation>पूर्ववत करना पूर्ण</translation>
    </message>
    <message numerus="yes">
        <source>Restored %n item(s).</source>
        <translation>
            <numerusform>%n आइटम पुनर्स्थापित किया गया।</numerusform>
            <numerusform>%n आइटम पुनर्स्थापित किए गए।</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Skipped %n.</source>
        <translation>
            <numerusform>%n छोड़ा गया।</numerusform>
            <numerusform>%n छोड़े गए।</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ShownReasonText</name>
    <message>
        <source>The model&apos;s answer is not valid UTF-8 text.</source>
        <translation>मॉडल का उत्तर मान्य UTF-8 पाठ नहीं है।</translation>
    </message>
    <message>
        <source>The model&apos;s answer is malformed JSON or markup (cut short or broken).</source>
        <translation>मॉडल का उत्तर गलत JSON या मार्कअप है (अधूरा या टूटा हुआ)।</translation>
    </message>
    <message>
        <source>The model found no suitable permitted category.</source>
        <translation>मॉडल को कोई उपयुक्त अनुमत श्रेणी नहीं मिली।</translation>
    </message>
    <message>
        <source>The model&apos;s answer has a label with nothing visible in it.</source>
        <translation>मॉडल के उत्तर में एक ऐसा लेबल है जिसमें कुछ भी दिखाई नहीं देता।</translation>
    </message>
    <message>
        <source>The model found no suitable category.</source>
        <translation>मॉडल को कोई उपयुक्त श्रेणी नहीं मिली।</translation>
    </message>
    <message>
        <source>The model&apos;s answer &apos;%1 : %2&apos; lies outside the active whitelist.</source>
        <translation>मॉडल का उत्तर &apos;%1 : %2&apos; सक्रिय अनुमत सूची से बाहर है।</translation>
    </message>
    <message>
        <source>The model&apos;s answer is not a valid category: %1.</source>
        <translation>मॉडल का उत्तर मान्य श्रेणी नहीं है: %1।</translation>
    </message>
    <message>
        <source>The model could not categorize this entry: %1</source>
        <translation>मॉडल इस प्रविष्टि को वर्गीकृत नहीं कर सका: %1</translation>
    </message>
    <message>
        <source>The model was not asked: the remote service&apos;s settings or key are missing.</source>
        <translation>मॉडल से पूछा नहीं गया: दूरस्थ सेवा की सेटिंग्स या कुंजी मौजूद नहीं है।</translation>
    </message>
    <message>
        <source>The model was not asked: the run was stopped.</source>
        <translation>मॉडल से पूछा नहीं गया: रन रोक दिया गया।</translation>
    </message>
    <message>
        <source>Failed to create LLM client.</source>
        <translation>LLM क्लाइंट नहीं बनाया जा सका।</translation>
    </message>
    <message>
        <source>Category or subcategory is empty</source>
        <translation>श्रेणी या उपश्रेणी खाली है</translation>
    </message>
    <message>
        <source>Category or subcategory exceeds max length</source>
        <translation>श्रेणी या उपश्रेणी अधिकतम लंबाई से अधिक है</translation>
    </message>
    <message>
        <source>Category or subcategory contains disallowed characters</source>
        <translation>श्रेणी या उपश्रेणी में अनुमति रहित वर्ण हैं</translation>
    </message>
    <message>
        <source>Category or subcategory looks like a file extension</source>
        <translation>श्रेणी या उपश्रेणी फ़ाइल एक्सटेंशन जैसी दिखती है</translation>
    </message>
    <message>
        <source>Category or subcategory is a reserved name</source>
        <translation>श्रेणी या उपश्रेणी एक आरक्षित नाम है</translation>
    </message>
    <message>
        <source>Category or subcategory has leading/trailing space or dot</source>
        <translation>श्रेणी या उपश्रेणी के आरंभ या अंत में रिक्त स्थान या बिंदु है</translation>
    </message>
    <message>
        <source>Category and subcategory are identical</source>
        <translation>श्रेणी और उपश्रेणी एक जैसी हैं</translation>
    </message>
    <message>
        <source>The starter structure contains an invalid folder path.</source>
        <translation>आरंभिक संरचना में एक अमान्य फ़ोल्डर पथ है।</translation>
    </message>
    <message>
        <source>The model did not return the requested folder-name translations. Try again.</source>
        <translation>मॉडल ने माँगे गए फ़ोल्डर-नाम अनुवाद नहीं लौटाए। फिर से प्रयास करें।</translation>
    </message>
    <message>
        <source>The model returned an incomplete folder-name translation. Try again.</source>
        <translation>मॉडल ने फ़ोल्डर नामों का अधूरा अनुवाद लौटाया। फिर से प्रयास करें।</translation>
    </message>
    <message>
        <source>A folder-name translation is missing. Try again.</source>
        <translation>एक फ़ोल्डर-नाम का अनुवाद नहीं है। फिर से प्रयास करें।</translation>
    </message>
    <message>
        <source>Two folders received the same translated name. Try translating again.</source>
        <translation>दो फ़ोल्डरों को एक ही अनूदित नाम मिला। फिर से अनुवाद करें।</translation>
    </message>
    <message>
        <source>The translated folder path is invalid. Try translating again.</source>
        <translation>अनूदित फ़ोल्डर पथ अमान्य है। फिर से अनुवाद करें।</translation>
    </message>
    <message>
        <source>Folder-name translation failed.</source>
        <translation>फ़ोल्डर नामों का अनुवाद विफल रहा।</translation>
    </message>
    <message>
        <source>Select an LLM in Settings &gt; Select LLM to translate folder names.</source>
        <translation>फ़ोल्डर नामों का अनुवाद करने के लिए सेटिंग्स &gt; LLM चुनें में कोई LLM चुनें।</translation>
    </message>
    <message>
        <source>Another analysis or compatibility check is running. Try again when it finishes.</source>
        <translation>कोई अन्य विश्लेषण या संगतता जाँच चल रही है। उसके पूरा होने पर फिर से प्रयास करें।</translation>
    </message>
    <message>
        <source>Could not load the selected LLM for folder-name translation.</source>
        <translation>फ़ोल्डर-नाम अनुवाद के लिए चुना गया LLM लोड नहीं किया जा सका।</translation>
    </message>
    <message>
        <source>Waiting for review approval.</source>
        <translation>समीक्षा की स्वीकृति की प्रतीक्षा है।</translation>
    </message>
    <message>
        <source>Not applied: the job was stopped.</source>
        <translation>लागू नहीं हुआ: काम रोक दिया गया।</translation>
    </message>
    <message>
        <source>Could not save the undo plan.</source>
        <translation>पूर्ववत योजना सहेजी नहीं जा सकी।</translation>
    </message>
    <message>
        <source>No absolute destination folder is set.</source>
        <translation>कोई निरपेक्ष गंतव्य फ़ोल्डर सेट नहीं है।</translation>
    </message>
    <message>
        <source>No undo folder is set.</source>
        <translation>कोई पूर्ववत फ़ोल्डर सेट नहीं है।</translation>
    </message>
    <message>
        <source>Filename is invalid.</source>
        <translation>फ़ाइल नाम अमान्य है।</translation>
    </message>
    <message>
        <source>Filename contains disallowed characters.</source>
        <translation>फ़ाइल नाम में अस्वीकृत वर्ण हैं।</translation>
    </message>
    <message>
        <source>Filename has leading/trailing space or dot.</source>
        <translation>फ़ाइल नाम रिक्त स्थान या बिंदु से शुरू या समाप्त होता है।</translation>
    </message>
    <message>
        <source>Filename is a reserved name.</source>
        <translation>फ़ाइल नाम एक आरक्षित नाम है।</translation>
    </message>
    <message>
        <source>Category or subcategory exceeds max length.</source>
        <translation>श्रेणी या उपश्रेणी अधिकतम लंबाई से अधिक है.</translation>
    </message>
    <message>
        <source>Category or subcategory contains disallowed characters.</source>
        <translation>श्रेणी या उपश्रेणी में अनुमति रहित वर्ण हैं.</translation>
    </message>
    <message>
        <source>Category or subcategory looks like a file extension.</source>
        <translation>श्रेणी या उपश्रेणी फ़ाइल एक्सटेंशन जैसी दिखती है.</translation>
    </message>
    <message>
        <source>Category or subcategory is a reserved name.</source>
        <translation>श्रेणी या उपश्रेणी एक आरक्षित नाम है.</translation>
    </message>
    <message>
        <source>Category or subcategory has leading/trailing space or dot.</source>
        <translation>श्रेणी या उपश्रेणी के आरंभ या अंत में रिक्त स्थान या बिंदु है.</translation>
    </message>
    <message>
        <source>Category and subcategory are identical.</source>
        <translation>श्रेणी और उपश्रेणी एक जैसी हैं.</translation>
    </message>
    <message>
        <source>Rename-only entry skipped by categorization operation.</source>
        <translation>केवल नाम बदलने वाली प्रविष्टि, वर्गीकरण ने छोड़ दी।</translation>
    </message>
    <message>
        <source>No rename suggested.</source>
        <translation>कोई नया नाम सुझाया नहीं गया।</translation>
    </message>
    <message>
        <source>No rename needed.</source>
        <translation>नाम बदलने की ज़रूरत नहीं।</translation>
    </message>
    <message>
        <source>Rename failed.</source>
        <translation>नाम बदलना विफल रहा।</translation>
    </message>
    <message>
        <source>Target folder does not exist.</source>
        <translation>लक्ष्य फ़ोल्डर मौजूद नहीं है।</translation>
    </message>
    <message>
        <source>Could not create target folder.</source>
        <translation>लक्ष्य फ़ोल्डर बनाया नहीं जा सका।</translation>
    </message>
    <message>
        <source>Move failed.</source>
        <translation>ले जाना विफल रहा।</translation>
    </message>
    <message>
        <source>Category is missing.</source>
        <translation>श्रेणी नहीं है।</translation>
    </message>
    <message>
        <source>Another entry names the same file.</source>
        <translation>कोई दूसरी प्रविष्टि उसी फ़ाइल का नाम देती है।</translation>
    </message>
    <message>
        <source>Entry folder is not an absolute path.</source>
        <translation>प्रविष्टि का फ़ोल्डर निरपेक्ष पथ नहीं है।</translation>
    </message>
    <message>
        <source>Entry file name is not a single path component.</source>
        <translation>प्रविष्टि का फ़ाइल नाम पथ का एक अकेला घटक नहीं है।</translation>
    </message>
    <message>
        <source>Entry lies outside the reviewed paths.</source>
        <translation>प्रविष्टि समीक्षा किए गए पथों से बाहर है।</translation>
    </message>
    <message>
        <source>Entry changed after review: it was a folder and is now a file.</source>
        <translation>समीक्षा के बाद प्रविष्टि बदल गई: वह फ़ोल्डर थी और अब फ़ाइल है।</translation>
    </message>
    <message>
        <source>Entry changed after review: it was a file and is now a folder.</source>
        <translation>समीक्षा के बाद प्रविष्टि बदल गई: वह फ़ाइल थी और अब फ़ोल्डर है।</translation>
    </message>
    <message>
        <source>Entry changed after review: its size was %1 bytes and is now %2 bytes.</source>
        <translation>समीक्षा के बाद प्रविष्टि बदल गई: उसका आकार %1 बाइट था और अब %2 बाइट है।</translation>
    </message>
    <message>
        <source>Entry changed after review: it was modified after the review.</source>
        <translation>समीक्षा के बाद प्रविष्टि बदल गई: समीक्षा के बाद उसे संशोधित किया गया।</translation>
    </message>
    <message>
        <source>The destination folder cannot be made: &apos;%1&apos; is a file.</source>
        <translation>गंतव्य फ़ोल्डर नहीं बनाया जा सकता: &apos;%1&apos; एक फ़ाइल है।</translation>
    </message>
    <message>
        <source>Destination folder leads outside the chosen folder through &apos;%1&apos;.</source>
        <translation>गंतव्य फ़ोल्डर &apos;%1&apos; के रास्ते चुने गए फ़ोल्डर से बाहर जाता है।</translation>
    </message>
    <message>
        <source>Target folder must be relative.</source>
        <translation>लक्ष्य फ़ोल्डर सापेक्ष होना चाहिए।</translation>
    </message>
    <message>
        <source>Target folder is empty.</source>
        <translation>लक्ष्य फ़ोल्डर खाली है।</translation>
    </message>
    <message>
        <source>Target folder path is too long.</source>
        <translation>लक्ष्य फ़ोल्डर का पथ बहुत लंबा है।</translation>
    </message>
    <message>
        <source>Target folder contains an invalid path segment.</source>
        <translation>लक्ष्य फ़ोल्डर में पथ का एक अमान्य घटक है।</translation>
    </message>
    <message>
        <source>Target folder segment is too long.</source>
        <translation>लक्ष्य फ़ोल्डर का एक घटक बहुत लंबा है।</translation>
    </message>
    <message>
        <source>Target folder contains disallowed characters.</source>
        <translation>लक्ष्य फ़ोल्डर में अस्वीकृत वर्ण हैं।</translation>
    </message>
    <message>
        <source>Target folder segment has leading/trailing space or dot.</source>
        <translation>लक्ष्य फ़ोल्डर का एक घटक रिक्त स्थान या बिंदु से शुरू या समाप्त होता है।</translation>
    </message>
    <message>
        <source>Target folder segment is a reserved name.</source>
        <translation>लक्ष्य फ़ोल्डर का एक घटक आरक्षित नाम है।</translation>
    </message>
    <message>
        <source>Target folder lies outside the destination folder.</source>
        <translation>लक्ष्य फ़ोल्डर गंतव्य फ़ोल्डर से बाहर है।</translation>
    </message>
    <message>
        <source>Invalid category/subcategory: %1</source>
        <translation>अमान्य श्रेणी/उपश्रेणी: %1</translation>
    </message>
    <message>
        <source>Invalid folder: %1</source>
        <translation>अमान्य फ़ोल्डर: %1</translation>
    </message>
    <message>
        <source>Invalid file name: %1</source>
        <translation>अमान्य फ़ाइल नाम: %1</translation>
    </message>
    <message>
        <source>Invalid destination file name: %1</source>
        <translation>अमान्य गंतव्य फ़ाइल नाम: %1</translation>
    </message>
    <message>
        <source>Source folder is empty</source>
        <translation>स्रोत फ़ोल्डर खाली है</translation>
    </message>
    <message>
        <source>Source folder is not an absolute path</source>
        <translation>स्रोत फ़ोल्डर निरपेक्ष पथ नहीं है</translation>
    </message>
    <message>
        <source>Destination folder is not an absolute path</source>
        <translation>गंतव्य फ़ोल्डर निरपेक्ष पथ नहीं है</translation>
    </message>
    <message>
        <source>File name is empty</source>
        <translation>फ़ाइल नाम खाली है</translation>
    </message>
    <message>
        <source>File name is . or ..</source>
        <translation>फ़ाइल नाम . या .. है</translation>
    </message>
    <message>
        <source>File name contains a path separator</source>
        <translation>फ़ाइल नाम में पथ विभाजक है</translation>
    </message>
    <message>
        <source>No target folder was chosen in &apos;%1&apos;: the folder request failed: %2</source>
        <translation>&apos;%1&apos; में कोई लक्ष्य फ़ोल्डर नहीं चुना गया: फ़ोल्डर अनुरोध विफल रहा: %2</translation>
    </message>
    <message>
        <source>No target folder could be chosen: the destination &apos;%1&apos; has no folders to sort into and new folders are not allowed (sorting mode: existing folder tree).</source>
        <translation>कोई लक्ष्य फ़ोल्डर नहीं चुना जा सका: गंतव्य &apos;%1&apos; में छाँटने के लिए कोई फ़ोल्डर नहीं है और नए फ़ोल्डर की अनुमति नहीं है (छँटाई मोड: मौजूदा फ़ोल्डर ढाँचा)।</translation>
    </message>
    <message>
        <source>No existing folder of &apos;%1&apos; suits this entry and new folders are not allowed.</source>
        <translation>&apos;%1&apos; का कोई मौजूदा फ़ोल्डर इस प्रविष्टि के लिए उपयुक्त नहीं है और नए फ़ोल्डर की अनुमति नहीं है।</translation>
    </message>
    <message>
        <source>No valid target folder could be chosen in &apos;%1&apos;.</source>
        <translation>&apos;%1&apos; में कोई मान्य लक्ष्य फ़ोल्डर नहीं चुना जा सका।</translation>
    </message>
    <message>
        <source>No target folder was chosen in &apos;%1&apos;: the model&apos;s folder answer could not be read.</source>
        <translation>&apos;%1&apos; में कोई लक्ष्य फ़ोल्डर नहीं चुना गया: मॉडल का फ़ोल्डर उत्तर पढ़ा नहीं जा सका।</translation>
    </message>
    <message>
        <source>The local model did not answer any of the first requests in time. %1</source>
        <translation>स्थानीय मॉडल ने पहले अनुरोधों में से किसी का भी समय पर उत्तर नहीं दिया। %1</translation>
    </message>
    <message>
        <source>Invalid rename: %1</source>
        <translation>अमान्य नाम-परिवर्तन: %1</translation>
    </message>
    <message>
        <source>Validation failed: %1</source>
        <translation>जाँच विफल: %1</translation>
    </message>
    <message>
        <source>Invalid target folder: %1</source>
        <translation>अमान्य लक्ष्य फ़ोल्डर: %1</translation>
    </message>
    <message>
        <source>Target folder does not exist</source>
        <translation>लक्ष्य फ़ोल्डर मौजूद नहीं है</translation>
    </message>
    <message>
        <source>Filename is empty</source>
        <translation>फ़ाइल नाम खाली है</translation>
    </message>
    <message>
        <source>Filename is invalid</source>
        <translation>फ़ाइल नाम अमान्य है</translation>
    </message>
    <message>
        <source>Filename contains disallowed characters</source>
        <translation>फ़ाइल नाम में अस्वीकृत वर्ण हैं</translation>
    </message>
    <message>
        <source>Filename has leading/trailing space or dot</source>
        <translation>फ़ाइल नाम रिक्त स्थान या बिंदु से शुरू या समाप्त होता है</translation>
    </message>
    <message>
        <source>Filename is a reserved name</source>
        <translation>फ़ाइल नाम एक आरक्षित नाम है</translation>
    </message>
    <message>
        <source>Invalid model or row</source>
        <translation>अमान्य मॉडल या पंक्ति</translation>
    </message>
    <message>
        <source>Base dir empty</source>
        <translation>आधार फ़ोल्डर खाली है</translation>
    </message>
    <message>
        <source>Missing file/category item</source>
        <translation>फ़ाइल या श्रेणी आइटम अनुपस्थित है</translation>
    </message>
    <message>
        <source>Missing row metadata</source>
        <translation>पंक्ति का मेटाडेटा अनुपस्थित है</translation>
    </message>
    <message>
        <source>Missing target folder item</source>
        <translation>लक्ष्य फ़ोल्डर आइटम अनुपस्थित है</translation>
    </message>
    <message>
        <source>Exception building preview record</source>
        <translation>पूर्वावलोकन रिकॉर्ड बनाते समय त्रुटि</translation>
    </message>
    <message>
        <source>Entry changed after review: it is another file than the one reviewed.</source>
        <translation>समीक्षा के बाद प्रविष्टि बदल गई: यह समीक्षा की गई फ़ाइल नहीं, कोई दूसरी फ़ाइल है।</translation>
    </message>
    <message>
        <source>Entry changed after review: its folder now leads outside the chosen folder.</source>
        <translation>समीक्षा के बाद प्रविष्टि बदल गई: इसका फ़ोल्डर अब चुने गए फ़ोल्डर से बाहर जाता है।</translation>
    </message>
    <message>
        <source>Not analysed or moved: its path is longer than the system allows (%1 bytes, at most %2).</source>
        <translation>न विश्लेषण किया गया न ले जाया गया: इसका पथ सिस्टम की अनुमति से लंबा है (%1 बाइट, अधिकतम %2)।</translation>
    </message>
    <message>
        <source>Source path is missing.</source>
        <translation>स्रोत पथ मौजूद नहीं है।</translation>
    </message>
    <message>
        <source>Destination path already exists.</source>
        <translation>गंतव्य पथ पहले से मौजूद है।</translation>
    </message>
    <message>
        <source>Destination path is missing.</source>
        <translation>गंतव्य पथ मौजूद नहीं है।</translation>
    </message>
    <message>
        <source>Source path already exists.</source>
        <translation>स्रोत पथ पहले से मौजूद है।</translation>
    </message>
    <message>
        <source>Not moved: a link that would no longer reach its target.</source>
        <translation>नहीं ले जाया गया: एक लिंक जो अब अपने लक्ष्य तक नहीं पहुँचेगा।</translation>
    </message>
    <message>
        <source>Not moved: the file is in use by another program (it may still be being written).</source>
        <translation>नहीं ले जाया गया: फ़ाइल किसी दूसरे प्रोग्राम के उपयोग में है (हो सकता है कि यह अभी भी लिखी जा रही हो)।</translation>
    </message>
    <message>
        <source>Not moved: a partial download or a lock file of another program.</source>
        <translation>नहीं ले जाया गया: किसी दूसरे प्रोग्राम का अधूरा डाउनलोड या लॉक फ़ाइल।</translation>
    </message>
    <message>
        <source>Not taken back: the entry there is not the one that was moved.</source>
        <translation>वापस नहीं लिया गया: वहाँ की प्रविष्टि वह नहीं है जिसे ले जाया गया था।</translation>
    </message>
    <message>
        <source>Not taken back: &apos;%1&apos; is no longer the folder the entry was moved into.</source>
        <translation>वापस नहीं लिया गया: &apos;%1&apos; अब वह फ़ोल्डर नहीं है जिसमें प्रविष्टि ले जाई गई थी।</translation>
    </message>
    <message>
        <source>Not taken back: &apos;%1&apos; is no longer the folder the entry came from.</source>
        <translation>वापस नहीं लिया गया: &apos;%1&apos; अब वह फ़ोल्डर नहीं है जहाँ से प्रविष्टि आई थी।</translation>
    </message>
    <message>
        <source>Nothing was moved: &apos;%1&apos; is no longer the folder that was reviewed (it was replaced, or swapped for a link, since).</source>
        <translation>कुछ भी नहीं ले जाया गया: &apos;%1&apos; अब वह फ़ोल्डर नहीं है जिसकी समीक्षा की गई थी (तब से इसे बदल दिया गया है, या किसी लिंक से बदल दिया गया है)।</translation>
    </message>
    <message>
        <source>Copy completed, but failed to remove source &apos;%1&apos;: %2. Complete copy retained at &apos;%3&apos;.</source>
        <translation>कॉपी पूरी हुई, लेकिन स्रोत &apos;%1&apos; हटाया नहीं जा सका: %2। पूरी कॉपी &apos;%3&apos; में रखी गई है।</translation>
    </message>
    <message>
        <source>Copy completed, but the source changed while it was being copied, so it was kept at &apos;%1&apos;. The copy at &apos;%2&apos; may lack the latest changes.</source>
        <translation>कॉपी पूरी हुई, लेकिन कॉपी होते समय स्रोत बदल गया, इसलिए इसे &apos;%1&apos; में रखा गया। हो सकता है कि &apos;%2&apos; की कॉपी में नवीनतम बदलाव न हों।</translation>
    </message>
    <message>
        <source>Copy completed, but entries of the source changed or appeared while it was being moved, so they were kept at &apos;%1&apos;. The copy at &apos;%2&apos; may lack them.</source>
        <translation>कॉपी पूरी हुई, लेकिन ले जाते समय स्रोत की प्रविष्टियाँ बदलीं या नई आईं, इसलिए उन्हें &apos;%1&apos; में रखा गया। हो सकता है कि &apos;%2&apos; की कॉपी में वे न हों।</translation>
    </message>
    <message>
        <source>Not moved: the new name is longer than the system allows (%1 bytes, at most %2).</source>
        <translation>नहीं ले जाया गया: नया नाम सिस्टम की अनुमति से लंबा है (%1 बाइट, अधिकतम %2)।</translation>
    </message>
    <message>
        <source>Not moved: the destination path is longer than the system allows (%1 bytes, at most %2).</source>
        <translation>नहीं ले जाया गया: गंतव्य पथ सिस्टम की अनुमति से लंबा है (%1 बाइट, अधिकतम %2)।</translation>
    </message>
</context>
<context>
    <name>SortingRulesDialog</name>
    <message>
        <source>Could not save settings to &apos;%1&apos;.</source>
        <translation>सेटिंग्स &apos;%1&apos; में सहेजी नहीं जा सकीं।</translation>
    </message>
    <message>
        <source>Sorting Rules</source>
        <translation>व्यवस्थित करने के नियम</translation>
    </message>
    <message>
        <source>Maximum filename words</source>
        <translation>फ़ाइल नाम में अधिकतम शब्द</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>छवियाँ</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>दस्तावेज़</translation>
    </message>
    <message>
        <source>%1 words</source>
        <translation>%1 शब्द</translation>
    </message>
    <message>
        <source>Set the maximum number of descriptive words in suggested picture filenames (3 to 6). Added dates and other details may make the full name longer.</source>
        <translation>सुझाए गए चित्र फ़ाइल नामों में वर्णनात्मक शब्दों की अधिकतम संख्या सेट करें (3 से 6)। जोड़ी गई तिथियाँ और अन्य विवरण पूरे नाम को लंबा कर सकते हैं।</translation>
    </message>
    <message>
        <source>Set the maximum number of descriptive words in suggested document filenames (3 to 6). Added dates and other details may make the full name longer.</source>
        <translation>सुझाए गए दस्तावेज़ फ़ाइल नामों में वर्णनात्मक शब्दों की अधिकतम संख्या सेट करें (3 से 6)। जोड़ी गई तिथियाँ और अन्य विवरण पूरे नाम को लंबा कर सकते हैं।</translation>
    </message>
    <message>
        <source>Image filename word limit</source>
        <translation>छवि फ़ाइल नाम शब्द सीमा</translation>
    </message>
    <message>
        <source>Document filename word limit</source>
        <translation>दस्तावेज़ फ़ाइल नाम शब्द सीमा</translation>
    </message>
</context>
<context>
    <name>StoragePluginDialog</name>
    <message>
        <source>Manage Storage Plugins</source>
        <translation>स्टोरेज प्लगइन प्रबंधित करें</translation>
    </message>
    <message>
        <source>Install optional storage plugins to enable compatibility support for cloud-backed folders.</source>
        <translation>क्लाउड-आधारित फ़ोल्डरों के लिए संगतता समर्थन सक्षम करने हेतु वैकल्पिक स्टोरेज प्लगइन इंस्टॉल करें।</translation>
    </message>
    <message>
        <source>Plugin</source>
        <translation>प्लगइन</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>क्रिया</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>इंस्टॉल करें</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>अनइंस्टॉल करें</translation>
    </message>
    <message>
        <source> (Installed)</source>
        <translation> (इंस्टॉल है)</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>अपडेट करें</translation>
    </message>
    <message>
        <source>Unknown plugin.</source>
        <translation>अज्ञात प्लगइन।</translation>
    </message>
    <message>
        <source>A newer or refreshed package can be installed from the configured plugin source.</source>
        <translation>कॉन्फ़िगर किए गए प्लगइन स्रोत से नया या ताज़ा पैकेज इंस्टॉल किया जा सकता है।</translation>
    </message>
    <message>
        <source>This plugin entry point is not supported by this version of the app.</source>
        <translation>ऐप का यह संस्करण इस प्लगइन प्रवेश बिंदु का समर्थन नहीं करता।</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>अपडेट जाँच विफल</translation>
    </message>
    <message>
        <source>Failed to check for storage plugin updates.</source>
        <translation>स्टोरेज प्लगइन अपडेट की जाँच नहीं हो सकी।</translation>
    </message>
    <message>
        <source>Install failed</source>
        <translation>इंस्टॉल विफल</translation>
    </message>
    <message>
        <source>Failed to install plugin.</source>
        <translation>प्लगइन इंस्टॉल नहीं हो सका।</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>अपडेट विफल</translation>
    </message>
    <message>
        <source>Failed to update plugin.</source>
        <translation>प्लगइन अपडेट नहीं हो सका।</translation>
    </message>
    <message>
        <source>Uninstall failed</source>
        <translation>अनइंस्टॉल विफल</translation>
    </message>
    <message>
        <source>Failed to uninstall plugin.</source>
        <translation>प्लगइन अनइंस्टॉल नहीं हो सका।</translation>
    </message>
    <message>
        <source>Install Storage Plugin</source>
        <translation>स्टोरेज प्लगइन इंस्टॉल करें</translation>
    </message>
    <message>
        <source>Tessary plugins (*.tsryplugin *.zip);;All files (*)</source>
        <translation>Tessary प्लगइन (*.tsryplugin *.zip);;सभी फ़ाइलें (*)</translation>
    </message>
    <message>
        <source>Failed to install plugin archive.</source>
        <translation>प्लगइन संग्रह इंस्टॉल नहीं हो सका।</translation>
    </message>
    <message>
        <source>Not supported</source>
        <translation>समर्थित नहीं</translation>
    </message>
    <message>
        <source>Uninstall removes it</source>
        <translation>अनइंस्टॉल करें इसे हटाता है</translation>
    </message>
    <message>
        <source>Install adds it</source>
        <translation>इंस्टॉल करें इसे जोड़ता है</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>अपडेट की जाँच करें</translation>
    </message>
    <message>
        <source>Install from File...</source>
        <translation>फ़ाइल से इंस्टॉल करें...</translation>
    </message>
    <message>
        <source>Install from File... with its signed package</source>
        <translation>इसके हस्ताक्षरित पैकेज के साथ फ़ाइल से इंस्टॉल करें...</translation>
    </message>
</context>
<context>
    <name>UiTranslator</name>
    <message>
        <source>Afrikaans</source>
        <translation>अफ़्रीकांस</translation>
    </message>
    <message>
        <source>Akan</source>
        <translation>अकान</translation>
    </message>
    <message>
        <source>Albanian</source>
        <translation>अल्बानियाई</translation>
    </message>
    <message>
        <source>Amharic</source>
        <translation>अम्हारी</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>अरबी</translation>
    </message>
    <message>
        <source>Armenian</source>
        <translation>आर्मेनियाई</translation>
    </message>
    <message>
        <source>Assamese</source>
        <translation>असमिया</translation>
    </message>
    <message>
        <source>Azerbaijani</source>
        <translation>अज़रबैजानी</translation>
    </message>
    <message>
        <source>Basque</source>
        <translation>बास्क</translation>
    </message>
    <message>
        <source>Belarusian</source>
        <translation>बेलारूसी</translation>
    </message>
    <message>
        <source>Bengali</source>
        <translation>बांग्ला</translation>
    </message>
    <message>
        <source>Bhojpuri</source>
        <translation>भोजपुरी</translation>
    </message>
    <message>
        <source>Bosnian</source>
        <translation>बोस्नियाई</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>बुल्गारियाई</translation>
    </message>
    <message>
        <source>Burmese</source>
        <translation>बर्मी</translation>
    </message>
    <message>
        <source>Catalan</source>
        <translation>कातालान</translation>
    </message>
    <message>
        <source>Corsican</source>
        <translation>कोर्सिकन</translation>
    </message>
    <message>
        <source>Croatian</source>
        <translation>क्रोएशियाई</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>चेक</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>डेनिश</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>डच</translation>
    </message>
    <message>
        <source>English</source>
        <translation>अंग्रेज़ी</translation>
    </message>
    <message>
        <source>Esperanto</source>
        <translation>एस्पेरांतो</translation>
    </message>
    <message>
        <source>Estonian</source>
        <translation>एस्टोनियाई</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>फ़िनिश</translation>
    </message>
    <message>
        <source>French</source>
        <translation>फ़्रेंच</translation>
    </message>
    <message>
        <source>Frisian</source>
        <translation>फ़्रिज़ियन</translation>
    </message>
    <message>
        <source>Galician</source>
        <translation>गैलिशियन</translation>
    </message>
    <message>
        <source>Georgian</source>
        <translation>जॉर्जियाई</translation>
    </message>
    <message>
        <source>German</source>
        <translation>जर्मन</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>यूनानी</translation>
    </message>
    <message>
        <source>Gujarati</source>
        <translation>गुजराती</translation>
    </message>
    <message>
        <source>Haitian Creole</source>
        <translation>हैतियन क्रियोल</translation>
    </message>
    <message>
        <source>Hausa</source>
        <translation>हौसा</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>हिब्रू</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>हिन्दी</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>हंगेरियाई</translation>
    </message>
    <message>
        <source>Icelandic</source>
        <translation>आइसलैंडिक</translation>
    </message>
    <message>
        <source>Igbo</source>
        <translation>इग्बो</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>इंडोनेशियाई</translation>
    </message>
    <message>
        <source>Irish</source>
        <translation>आयरिश</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>इतालवी</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>जापानी</translation>
    </message>
    <message>
        <source>Javanese</source>
        <translation>जावानीज़</translation>
    </message>
    <message>
        <source>Kannada</source>
        <translation>कन्नड़</translation>
    </message>
    <message>
        <source>Kazakh</source>
        <translation>कज़ाख़</translation>
    </message>
    <message>
        <source>Khmer</source>
        <translation>ख़मेर</translation>
    </message>
    <message>
        <source>Kinyarwanda</source>
        <translation>किन्यारवांडा</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>कोरियाई</translation>
    </message>
    <message>
        <source>Kurdish</source>
        <translation>कुर्दिश</translation>
    </message>
    <message>
        <source>Kyrgyz</source>
        <translation>किर्गीज़</translation>
    </message>
    <message>
        <source>Lao</source>
        <translation>लाओ</translation>
    </message>
    <message>
        <source>Latvian</source>
        <translation>लातवियाई</translation>
    </message>
    <message>
        <source>Lithuanian</source>
        <translation>लिथुआनियाई</translation>
    </message>
    <message>
        <source>Luxembourgish</source>
        <translation>लक्ज़मबर्गिश</translation>
    </message>
    <message>
        <source>Macedonian</source>
        <translation>मैसेडोनियाई</translation>
    </message>
    <message>
        <source>Malay</source>
        <translation>मलय</translation>
    </message>
    <message>
        <source>Malayalam</source>
        <translation>मलयालम</translation>
    </message>
    <message>
        <source>Maltese</source>
        <translation>माल्टीज़</translation>
    </message>
    <message>
        <source>Marathi</source>
        <translation>मराठी</translation>
    </message>
    <message>
        <source>Mongolian</source>
        <translation>मंगोलियाई</translation>
    </message>
    <message>
        <source>Nepali</source>
        <translation>नेपाली</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>नॉर्वेजियन</translation>
    </message>
    <message>
        <source>Odia</source>
        <translation>ओड़िया</translation>
    </message>
    <message>
        <source>Pashto</source>
        <translation>पश्तो</translation>
    </message>
    <message>
        <source>Persian</source>
        <translation>फ़ारसी</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>पोलिश</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>पुर्तगाली</translation>
    </message>
    <message>
        <source>Punjabi</source>
        <translation>पंजाबी</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>रोमानियाई</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>रूसी</translation>
    </message>
    <message>
        <source>Serbian</source>
        <translation>सर्बियाई</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>सरलीकृत चीनी</translation>
    </message>
    <message>
        <source>Sindhi</source>
        <translation>सिंधी</translation>
    </message>
    <message>
        <source>Sinhala</source>
        <translation>सिंहली</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>स्लोवाक</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>स्लोवेनियाई</translation>
    </message>
    <message>
        <source>Somali</source>
        <translation>सोमाली</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>स्पेनिश</translation>
    </message>
    <message>
        <source>Swahili</source>
        <translation>स्वाहिली</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>स्वीडिश</translation>
    </message>
    <message>
        <source>Tagalog</source>
        <translation>तागालोग</translation>
    </message>
    <message>
        <source>Tamil</source>
        <translation>तमिल</translation>
    </message>
    <message>
        <source>Telugu</source>
        <translation>तेलुगु</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>थाई</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>पारंपरिक चीनी</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>तुर्की</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>यूक्रेनियाई</translation>
    </message>
    <message>
        <source>Urdu</source>
        <translation>उर्दू</translation>
    </message>
    <message>
        <source>Uyghur</source>
        <translation>उइगर</translation>
    </message>
    <message>
        <source>Uzbek</source>
        <translation>उज़्बेक</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>वियतनामी</translation>
    </message>
    <message>
        <source>Welsh</source>
        <translation>वेल्श</translation>
    </message>
    <message>
        <source>Xhosa</source>
        <translation>खोसा</translation>
    </message>
    <message>
        <source>Yoruba</source>
        <translation>योरूबा</translation>
    </message>
    <message>
        <source>Zulu</source>
        <translation>ज़ुलु</translation>
    </message>
    <message>
        <source>&amp;English</source>
        <translation>अंग्रेज़ी(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;French</source>
        <translation>फ़्रेंच(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;German</source>
        <translation>जर्मन(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Hindi</source>
        <translation>हिन्दी(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Italian</source>
        <translation>इतालवी(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Spanish</source>
        <translation>स्पेनिश(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Turkish</source>
        <translation>तुर्की(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Korean</source>
        <translation>कोरियाई(&amp;K)</translation>
    </message>
    <message>
        <source>&amp;Simplified Chinese</source>
        <translation>सरलीकृत चीनी(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Dutch</source>
        <translation>डच(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Swedish</source>
        <translation>स्वीडिश(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Icelandic</source>
        <translation>आइसलैंडिक(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Norwegian</source>
        <translation>नॉर्वेजियन(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Finnish</source>
        <translation>फ़िनिश(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Danish</source>
        <translation>डेनिश(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Portuguese</source>
        <translation>पुर्तगाली(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Polish</source>
        <translation>पोलिश(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Russian</source>
        <translation>रूसी(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Ukrainian</source>
        <translation>यूक्रेनियाई(&amp;U)</translation>
    </message>
    <message>
        <source>Sorting rules...</source>
        <translation>व्यवस्थित करने के नियम...</translation>
    </message>
    <message>
        <source>Choose what to sort, how to group files, and how to name pictures and documents.</source>
        <translation>चुनें कि क्या व्यवस्थित करना है, फ़ाइलों को कैसे समूहित करना है, और चित्रों व दस्तावेज़ों के नाम कैसे रखने हैं।</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>ब्राउज़ करें…</translation>
    </message>
    <message>
        <source>Destination:</source>
        <translation>गंतव्य:</translation>
    </message>
    <message>
        <source>Create category folders</source>
        <translation>श्रेणी फ़ोल्डर बनाएँ</translation>
    </message>
    <message>
        <source>Use existing folder structure</source>
        <translation>मौजूदा फ़ोल्डर संरचना उपयोग करें</translation>
    </message>
    <message>
        <source>Create new category folders, or sort into the existing folders at your chosen destination.</source>
        <translation>नए श्रेणी फ़ोल्डर बनाएँ, या अपने चुने गए गंतव्य के मौजूदा फ़ोल्डरों में व्यवस्थित करें।</translation>
    </message>
    <message>
        <source>Stop analyzing</source>
        <translation>विश्लेषण रोकें</translation>
    </message>
    <message>
        <source>Analyze folder</source>
        <translation>फ़ोल्डर का विश्लेषण करें</translation>
    </message>
    <message>
        <source>File</source>
        <translation>फ़ाइल</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>प्रकार</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>श्रेणी</translation>
    </message>
    <message>
        <source>Subcategory</source>
        <translation>उपश्रेणी</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>स्थिति</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>निर्देशिका</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>तैयार</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>फ़ाइल(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>संपादन(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>दृश्य(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>सेटिंग्स(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Plugins</source>
        <translation>प्लगइन(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Development</source>
        <translation>डेवलपमेंट(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Tests</source>
        <translation>परीक्षण(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>बाहर निकलें(&amp;Q)</translation>
    </message>
    <message>
        <source>Create folder structure...</source>
        <translation>फ़ोल्डर संरचना बनाएँ...</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>कॉपी करें(&amp;C)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>काटें(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>चिपकाएँ(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>हटाएँ(&amp;D)</translation>
    </message>
    <message>
        <source>File &amp;Explorer</source>
        <translation>फ़ाइल एक्सप्लोरर(&amp;E)</translation>
    </message>
    <message>
        <source>Select &amp;LLM…</source>
        <translation>LLM चुनें(&amp;L)…</translation>
    </message>
    <message>
        <source>&amp;About Tessary</source>
        <translation>Tessary के बारे में(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Quick Start Guide</source>
        <translation>त्वरित आरंभ मार्गदर्शिका(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;FAQ</source>
        <translation>अक्सर पूछे जाने वाले प्रश्न(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>सहायता(&amp;H)</translation>
    </message>
    <message>
        <source>File Explorer</source>
        <translation>फ़ाइल एक्सप्लोरर</translation>
    </message>
    <message>
        <source>Choose the AI models used to sort and rename files. Local models run on your computer; API connections send analysis data to the selected server.</source>
        <translation>फ़ाइलों को व्यवस्थित करने और उनके नाम बदलने के लिए उपयोग होने वाले AI मॉडल चुनें। स्थानीय मॉडल आपके कंप्यूटर पर चलते हैं; API कनेक्शन विश्लेषण डेटा चुने गए सर्वर पर भेजते हैं।</translation>
    </message>
    <message>
        <source>Create or edit lists of category names to use when sorting into category folders.</source>
        <translation>श्रेणी फ़ोल्डरों में व्यवस्थित करते समय उपयोग होने वाली श्रेणी-नामों की सूचियाँ बनाएँ या संपादित करें।</translation>
    </message>
    <message>
        <source>Forget sorting preferences learned from your approved changes. Your files stay in place, and saved analysis results are kept. You will be asked to confirm first.</source>
        <translation>आपके स्वीकृत परिवर्तनों से सीखी गई व्यवस्थित करने की पसंद भुला दें। आपकी फ़ाइलें अपनी जगह रहती हैं और सहेजे गए विश्लेषण परिणाम रखे जाते हैं। पहले आपसे पुष्टि माँगी जाएगी।</translation>
    </message>
    <message>
        <source>Review or clear results saved from earlier analyses. This does not delete your files.</source>
        <translation>पिछले विश्लेषणों से सहेजे गए परिणाम देखें या साफ़ करें। इससे आपकी फ़ाइलें नहीं हटतीं।</translation>
    </message>
    <message>
        <source>Choose the language for the app&apos;s windows and menus.</source>
        <translation>ऐप की विंडो और मेनू के लिए भाषा चुनें।</translation>
    </message>
    <message>
        <source>Choose the language for category folder names and suggested filenames. Existing folders keep their names.</source>
        <translation>श्रेणी फ़ोल्डर नामों और सुझाए गए फ़ाइल नामों के लिए भाषा चुनें। मौजूदा फ़ोल्डरों के नाम नहीं बदलते।</translation>
    </message>
    <message>
        <source>Cancelling analysis…</source>
        <translation>विश्लेषण रद्द किया जा रहा है…</translation>
    </message>
    <message>
        <source>Analyzing…</source>
        <translation>विश्लेषण हो रहा है…</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>फ़ोल्डर:</translation>
    </message>
    <message>
        <source>Choose the folder containing the files you want to sort.</source>
        <translation>वह फ़ोल्डर चुनें जिसमें वे फ़ाइलें हैं जिन्हें आप व्यवस्थित करना चाहते हैं।</translation>
    </message>
    <message>
        <source>Choose where sorted files and folders should go. Leave this blank to sort within the folder you are analyzing. Renaming alone does not move files.</source>
        <translation>चुनें कि व्यवस्थित की गई फ़ाइलें और फ़ोल्डर कहाँ जाएँ। जिस फ़ोल्डर का विश्लेषण कर रहे हैं उसी में व्यवस्थित करने के लिए इसे खाली छोड़ें। केवल नाम बदलने से फ़ाइलें नहीं खिसकतीं।</translation>
    </message>
    <message>
        <source>Use subcategories</source>
        <translation>उपश्रेणियाँ उपयोग करें</translation>
    </message>
    <message>
        <source>Create subfolders within category folders, for example Documents &gt; Invoices. Applies only when creating category folders.</source>
        <translation>श्रेणी फ़ोल्डरों के भीतर उप-फ़ोल्डर बनाएँ, उदाहरण के लिए दस्तावेज़ &gt; चालान। केवल श्रेणी फ़ोल्डर बनाते समय लागू होता है।</translation>
    </message>
    <message>
        <source>Sorting style</source>
        <translation>व्यवस्थित करने की शैली</translation>
    </message>
    <message>
        <source>Choose More refined for detailed categories, or More consistent to group similar items under the same category names.</source>
        <translation>विस्तृत श्रेणियों के लिए अधिक सूक्ष्म चुनें, या समान आइटम को समान श्रेणी-नामों में रखने के लिए अधिक एकरूप चुनें।</translation>
    </message>
    <message>
        <source>More refined</source>
        <translation>अधिक सूक्ष्म</translation>
    </message>
    <message>
        <source>Use more detailed category names to describe each item, even if similar items end up in different categories.</source>
        <translation>प्रत्येक आइटम का वर्णन करने के लिए अधिक विस्तृत श्रेणी-नाम उपयोग करें, भले ही समान आइटम अलग-अलग श्रेणियों में चले जाएँ।</translation>
    </message>
    <message>
        <source>More consistent</source>
        <translation>अधिक एकरूप</translation>
    </message>
    <message>
        <source>Group similar items under the same category names to keep your folders more consistent.</source>
        <translation>अपने फ़ोल्डरों को अधिक एकरूप रखने के लिए समान आइटम को समान श्रेणी-नामों में रखें।</translation>
    </message>
    <message>
        <source>Suggest new folders when needed</source>
        <translation>आवश्यकता होने पर नए फ़ोल्डर सुझाएँ</translation>
    </message>
    <message>
        <source>When sorting into existing folders, suggest a new folder if none fits. New folders are created only when you apply the changes.</source>
        <translation>मौजूदा फ़ोल्डरों में व्यवस्थित करते समय, कोई उपयुक्त न हो तो नया फ़ोल्डर सुझाएँ। नए फ़ोल्डर केवल तभी बनते हैं जब आप परिवर्तन लागू करते हैं।</translation>
    </message>
    <message>
        <source>Choose a starter folder structure and where to create it. You can then sort files into those folders.</source>
        <translation>एक आरंभिक फ़ोल्डर संरचना और उसे बनाने का स्थान चुनें। फिर आप फ़ाइलों को उन फ़ोल्डरों में व्यवस्थित कर सकते हैं।</translation>
    </message>
    <message>
        <source>Use a whitelist</source>
        <translation>अनुमत सूची उपयोग करें</translation>
    </message>
    <message>
        <source>Use only category and subcategory names from a list you choose. This applies when sorting into category folders.</source>
        <translation>केवल अपनी चुनी हुई सूची के श्रेणी और उपश्रेणी नाम उपयोग करें। यह श्रेणी फ़ोल्डरों में व्यवस्थित करते समय लागू होता है।</translation>
    </message>
    <message>
        <source>Choose the list of allowed category names to use when the whitelist is enabled.</source>
        <translation>अनुमत सूची सक्षम होने पर उपयोग होने वाली अनुमत श्रेणी-नामों की सूची चुनें।</translation>
    </message>
    <message>
        <source>Sort files</source>
        <translation>फ़ाइलें व्यवस्थित करें</translation>
    </message>
    <message>
        <source>Sort individual files into suitable folders. You can review the suggested moves before applying them.</source>
        <translation>अलग-अलग फ़ाइलों को उपयुक्त फ़ोल्डरों में व्यवस्थित करें। लागू करने से पहले आप सुझाए गए स्थानांतरणों की समीक्षा कर सकते हैं।</translation>
    </message>
    <message>
        <source>Sort folders</source>
        <translation>फ़ोल्डर व्यवस्थित करें</translation>
    </message>
    <message>
        <source>Sort whole folders while keeping their contents together.</source>
        <translation>पूरे फ़ोल्डरों को उनकी सामग्री साथ रखते हुए व्यवस्थित करें।</translation>
    </message>
    <message>
        <source>Scan subfolders</source>
        <translation>उप-फ़ोल्डर स्कैन करें</translation>
    </message>
    <message>
        <source>Also look inside subfolders when finding files and folders to sort.</source>
        <translation>व्यवस्थित करने के लिए फ़ाइलें और फ़ोल्डर खोजते समय उप-फ़ोल्डरों के अंदर भी देखें।</translation>
    </message>
    <message>
        <source>Process picture files only (ignore any other files)</source>
        <translation>केवल चित्र फ़ाइलें संसाधित करें (अन्य सभी फ़ाइलें अनदेखी करें)</translation>
    </message>
    <message>
        <source>Work only with supported picture files in your selection.</source>
        <translation>अपने चयन में केवल समर्थित चित्र फ़ाइलों के साथ काम करें।</translation>
    </message>
    <message>
        <source>Add image creation date (if available) to category name</source>
        <translation>श्रेणी नाम में छवि बनने की तिथि (यदि उपलब्ध हो) जोड़ें</translation>
    </message>
    <message>
        <source>Include a picture&apos;s creation date in its category folder name when the date is available. Existing folders keep their names.</source>
        <translation>तिथि उपलब्ध होने पर चित्र के बनने की तिथि उसके श्रेणी फ़ोल्डर नाम में शामिल करें। मौजूदा फ़ोल्डरों के नाम नहीं बदलते।</translation>
    </message>
    <message>
        <source>Add photo date and place to filename (if available)</source>
        <translation>फ़ाइल नाम में फ़ोटो की तिथि और स्थान जोड़ें (यदि उपलब्ध हो)</translation>
    </message>
    <message>
        <source>Dates are read locally from photo metadata. Place lookup sends photo GPS coordinates rounded to three decimal places to OpenStreetMap&apos;s Nominatim service, including when using local AI models. Turn this option off to keep photo locations local.</source>
        <translation>तिथियाँ फ़ोटो मेटाडेटा से स्थानीय रूप से पढ़ी जाती हैं। स्थान खोज तीन दशमलव स्थानों तक पूर्णांकित फ़ोटो GPS निर्देशांक OpenStreetMap की Nominatim सेवा को भेजती है, स्थानीय AI मॉडल उपयोग करते समय भी। फ़ोटो स्थानों को स्थानीय रखने के लिए यह विकल्प बंद करें।</translation>
    </message>
    <message>
        <source>Add audio/video metadata to file name (if available)</source>
        <translation>फ़ाइल नाम में ऑडियो/वीडियो मेटाडेटा जोड़ें (यदि उपलब्ध हो)</translation>
    </message>
    <message>
        <source>Use details such as the year, artist, title, or album to suggest clearer names for music and video files when available.</source>
        <translation>उपलब्ध होने पर संगीत और वीडियो फ़ाइलों के लिए स्पष्ट नाम सुझाने हेतु वर्ष, कलाकार, शीर्षक या एल्बम जैसे विवरण उपयोग करें।</translation>
    </message>
    <message>
        <source>Offer to rename picture files</source>
        <translation>चित्र फ़ाइलों के नाम बदलने का सुझाव दें</translation>
    </message>
    <message>
        <source>Suggest clearer names for supported picture files. You can review the suggestions before applying them.</source>
        <translation>समर्थित चित्र फ़ाइलों के लिए स्पष्ट नाम सुझाएँ। लागू करने से पहले आप सुझावों की समीक्षा कर सकते हैं।</translation>
    </message>
    <message>
        <source>Rename pictures without moving</source>
        <translation>चित्रों को खिसकाए बिना नाम बदलें</translation>
    </message>
    <message>
        <source>Keep pictures in their current folders and suggest new names only. Picture renaming must also be enabled.</source>
        <translation>चित्रों को उनके वर्तमान फ़ोल्डरों में रखें और केवल नए नाम सुझाएँ। चित्रों का नाम बदलना भी सक्षम होना चाहिए।</translation>
    </message>
    <message>
        <source>Show or hide picture analysis options</source>
        <translation>चित्र विश्लेषण विकल्प दिखाएँ या छिपाएँ</translation>
    </message>
    <message>
        <source>Analyze document files by content</source>
        <translation>दस्तावेज़ फ़ाइलों का सामग्री के आधार पर विश्लेषण करें</translation>
    </message>
    <message>
        <source>Use the text inside supported documents to suggest suitable folders and clearer names. API connections send extracted document text to the selected server.</source>
        <translation>उपयुक्त फ़ोल्डर और स्पष्ट नाम सुझाने के लिए समर्थित दस्तावेज़ों के अंदर का टेक्स्ट उपयोग करें। API कनेक्शन निकाला गया दस्तावेज़ टेक्स्ट चुने गए सर्वर पर भेजते हैं।</translation>
    </message>
    <message>
        <source>Process document files only (ignore any other files)</source>
        <translation>केवल दस्तावेज़ फ़ाइलें संसाधित करें (अन्य सभी फ़ाइलें अनदेखी करें)</translation>
    </message>
    <message>
        <source>Work only with supported document files in your selection.</source>
        <translation>अपने चयन में केवल समर्थित दस्तावेज़ फ़ाइलों के साथ काम करें।</translation>
    </message>
    <message>
        <source>Offer to rename document files</source>
        <translation>दस्तावेज़ फ़ाइलों के नाम बदलने का सुझाव दें</translation>
    </message>
    <message>
        <source>Suggest clearer names for supported document files. You can review the suggestions before applying them.</source>
        <translation>समर्थित दस्तावेज़ फ़ाइलों के लिए स्पष्ट नाम सुझाएँ। लागू करने से पहले आप सुझावों की समीक्षा कर सकते हैं।</translation>
    </message>
    <message>
        <source>Rename documents without moving</source>
        <translation>दस्तावेज़ों को खिसकाए बिना नाम बदलें</translation>
    </message>
    <message>
        <source>Keep documents in their current folders and suggest new names only. Document renaming must also be enabled.</source>
        <translation>दस्तावेज़ों को उनके वर्तमान फ़ोल्डरों में रखें और केवल नए नाम सुझाएँ। दस्तावेज़ों का नाम बदलना भी सक्षम होना चाहिए।</translation>
    </message>
    <message>
        <source>Add document creation date (if available) to category name</source>
        <translation>श्रेणी नाम में दस्तावेज़ बनने की तिथि (यदि उपलब्ध हो) जोड़ें</translation>
    </message>
    <message>
        <source>Include a document&apos;s creation date in its category folder name when the date is available. Existing folders keep their names.</source>
        <translation>तिथि उपलब्ध होने पर दस्तावेज़ के बनने की तिथि उसके श्रेणी फ़ोल्डर नाम में शामिल करें। मौजूदा फ़ोल्डरों के नाम नहीं बदलते।</translation>
    </message>
    <message>
        <source>Show or hide document analysis options</source>
        <translation>दस्तावेज़ विश्लेषण विकल्प दिखाएँ या छिपाएँ</translation>
    </message>
    <message>
        <source>Analyze picture files by content</source>
        <translation>चित्र फ़ाइलों का सामग्री के आधार पर विश्लेषण करें</translation>
    </message>
    <message>
        <source>Use an AI model to understand what your pictures show. Local models run on your computer; API connections send picture contents to the selected server.</source>
        <translation>आपके चित्रों में क्या दिख रहा है, यह समझने के लिए AI मॉडल उपयोग करें। स्थानीय मॉडल आपके कंप्यूटर पर चलते हैं; API कनेक्शन चित्रों की सामग्री चुने गए सर्वर पर भेजते हैं।</translation>
    </message>
    <message>
        <source>&amp;Interface language</source>
        <translation>इंटरफ़ेस भाषा(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Category language</source>
        <translation>श्रेणी भाषा(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Sorting Rules...</source>
        <translation>व्यवस्थित करने के नियम(&amp;S)...</translation>
    </message>
    <message>
        <source>System &amp;compatibility check…</source>
        <translation>सिस्टम संगतता जाँच(&amp;C)…</translation>
    </message>
    <message>
        <source>Create &amp;folder structure...</source>
        <translation>फ़ोल्डर संरचना बनाएँ(&amp;F)...</translation>
    </message>
    <message>
        <source>&amp;Undo last run</source>
        <translation>पिछला रन पूर्ववत करें(&amp;U)</translation>
    </message>
    <message>
        <source>Rename and categorization &amp;history…</source>
        <translation>नाम बदलने और वर्गीकरण का इतिहास(&amp;H)…</translation>
    </message>
    <message>
        <source>&amp;Manage plugins</source>
        <translation>प्लगइन प्रबंधित करें(&amp;M)</translation>
    </message>
    <message>
        <source>Manage category &amp;whitelists…</source>
        <translation>श्रेणी अनुमत सूचियाँ प्रबंधित करें(&amp;W)…</translation>
    </message>
    <message>
        <source>&amp;Reset learned behavior…</source>
        <translation>सीखा गया व्यवहार रीसेट करें(&amp;R)…</translation>
    </message>
    <message>
        <source>Cl&amp;ear cache…</source>
        <translation>कैश साफ़ करें(&amp;E)…</translation>
    </message>
    <message>
        <source>&amp;Log prompts and responses to stdout</source>
        <translation>प्रॉम्प्ट और प्रतिक्रियाएँ &amp;stdout पर लॉग करें</translation>
    </message>
    <message>
        <source>&amp;Run large whitelist LLM test…</source>
        <translation>बड़ी अनुमत सूची वाला &amp;LLM परीक्षण चलाएँ…</translation>
    </message>
    <message>
        <source>About Q&amp;t</source>
        <translation>Q&amp;t के बारे में</translation>
    </message>
    <message>
        <source>About A&amp;GPL</source>
        <translation>A&amp;GPL के बारे में</translation>
    </message>
</context>
<context>
    <name>VisualModelCatalog</name>
    <message>
        <source>Qwen3.5 4B (text model)</source>
        <translation>Qwen3.5 4B (टेक्स्ट मॉडल)</translation>
    </message>
    <message>
        <source>Qwen3.5 4B mmproj (vision encoder)</source>
        <translation>Qwen3.5 4B mmproj (विज़न एनकोडर)</translation>
    </message>
    <message>
        <source>LLaVA 1.6 Mistral 7B (text model)</source>
        <translation>LLaVA 1.6 Mistral 7B (टेक्स्ट मॉडल)</translation>
    </message>
    <message>
        <source>LLaVA mmproj (vision encoder)</source>
        <translation>LLaVA mmproj (विज़न एनकोडर)</translation>
    </message>
    <message>
        <source>Gemma 3 4B IT (text model)</source>
        <translation>Gemma 3 4B IT (टेक्स्ट मॉडल)</translation>
    </message>
    <message>
        <source>Gemma 3 4B mmproj (vision encoder)</source>
        <translation>Gemma 3 4B mmproj (विज़न एनकोडर)</translation>
    </message>
    <message>
        <source>Custom visual text model</source>
        <translation>कस्टम दृश्य टेक्स्ट मॉडल</translation>
    </message>
    <message>
        <source>Custom mmproj</source>
        <translation>कस्टम mmproj</translation>
    </message>
</context>
<context>
    <name>WhitelistManagerDialog</name>
    <message>
        <source>Category whitelists</source>
        <translation>श्रेणी अनुमत सूचियाँ</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>जोड़ें</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>संपादित करें</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>हटाएँ</translation>
    </message>
    <message>
        <source>Cannot remove</source>
        <translation>हटाया नहीं जा सकता</translation>
    </message>
    <message>
        <source>The default list cannot be removed.</source>
        <translation>डिफ़ॉल्ट सूची हटाई नहीं जा सकती।</translation>
    </message>
    <message>
        <source>Remove whitelist</source>
        <translation>अनुमत सूची हटाएँ</translation>
    </message>
    <message>
        <source>Remove the whitelist &quot;%1&quot;?</source>
        <translation>अनुमत सूची &quot;%1&quot; हटाएँ?</translation>
    </message>
    <message>
        <source>Could not save the whitelists to &apos;%1&apos;.</source>
        <translation>अनुमत सूचियाँ &apos;%1&apos; में सहेजी नहीं जा सकीं।</translation>
    </message>
</context>
</TS>
