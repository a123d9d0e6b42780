<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>AnalysisCoordinator</name>
    <message>
        <source>[SCAN] Exploring %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[PROCESS] Letting the AI do its magic...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[SORT] %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[VISION] Using cached suggestion for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[DOC] Using cached suggestion for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[DOC] Analyzing %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[VISION-ERROR] %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[DOC-ERROR] %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[VISION] Decoding image batch %1/%2 (%3%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[VISION] Switching visual analysis to CPU.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[VISION-ERROR] %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[VISION] Visual analysis disabled; falling back to filenames.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[VISION] GPU memory issue detected. Switching to CPU.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[VISION] Visual analysis disabled for remaining images.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[VISION] Analyzing %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[VISION] Runtime: backend=%1 | text=%2 | mmproj=%3 | batch_size=%4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[VISION] Timing %1: load %2 | describe %3 | filename %4 | total %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ApplicationRestart</name>
    <message>
        <source>The selected model settings could not be saved. The app will stay open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tessary could not restart. Close and reopen it manually.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BackendManagementDialog</name>
    <message>
        <source>Manage local backends...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changes take effect after restart. Model files are kept. CPU fallback is required while GPU backends are installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished">상태</translation>
    </message>
    <message>
        <source>This computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recheck hardware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel pending changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removal pending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installation pending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not supported on this computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reinstall...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove all backends?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backend changes could not be applied. Review pending changes in backend management.</source>
        <translation>백엔드 변경 사항을 적용할 수 없습니다. 백엔드 관리에서 보류 중인 변경 사항을 검토하세요.</translation>
    </message>
    <message>
        <source>Hardware support has changed. Review the local backends for this computer.</source>
        <translation>하드웨어 지원이 변경되었습니다. 이 컴퓨터의 로컬 백엔드를 검토하세요.</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>지금은 안 함</translation>
    </message>
</context>
<context>
    <name>BackendSetupDialog</name>
    <message>
        <source>Backend installed. Restart Tessary to use local models.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local model backends</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart Tessary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPU only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backend changes are ready. Restart Tessary to apply them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking system compatibility...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install a backend to run local text and image models on this computer. Model files are downloaded separately.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download and install</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install from ZIP...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Runs on the CPU. Smallest download.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uses the selected GPU backend and includes a separate CPU backend for fallback.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installed size %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use an HTTPS download source, or install a matching ZIP pack.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloaded %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verifying and installing...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CacheMaintenanceDialog</name>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear cache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove cached categorization results, image place lookups, or log files. Downloaded models are managed separately in the LLM dialog.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cache cleanup is unavailable while analysis is running.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Categorization cache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image location cache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saves earlier sorting suggestions so files and folders can be analyzed faster next time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saves place names found for photo locations so the app can reuse them without another online lookup.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stores application log files used for troubleshooting and error reporting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estimated size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This cache is already empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm cache clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path: %1
Estimated reclaimed space: %2

This cannot be undone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cleared %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected cache could not be removed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CategorizationDialog</name>
    <message>
        <source>This folder will be created if approved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tip: Click %1 cells to rename them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dry run preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Review and Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatically select rename suggestions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatically select sorting suggestions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select highlighted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit selected...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create subcategory folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dry run (preview only, do not move files)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename pictures without moving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename documents without moving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue Later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo this change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished">닫기</translation>
    </message>
    <message>
        <source>Select the highlighted items so their changes can be applied (Ctrl+Space).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select valid rename suggestions automatically. Items that also need sorting are selected only when automatic sorting selection is on. Review your selections before choosing %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select valid sorting suggestions automatically. Items that also need renaming are selected only when automatic rename selection is on. Review your selections before choosing %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change the category and subcategory for all highlighted items.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Process</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suggested filename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category</source>
        <translation type="unfinished">카테고리</translation>
    </message>
    <message>
        <source>Subcategory</source>
        <translation type="unfinished">하위 카테고리</translation>
    </message>
    <message>
        <source>Target folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished">상태</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Renamed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Renamed &amp; Moved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No items selected</source>
        <translation>선택한 항목 없음</translation>
    </message>
    <message>
        <source>Highlight one or more rows to select them for processing.</source>
        <translation>처리할 행을 선택하려면 하나 이상의 행을 강조 표시하세요.</translation>
    </message>
    <message>
        <source>Bulk edit unavailable</source>
        <translation>일괄 편집을 사용할 수 없음</translation>
    </message>
    <message>
        <source>Bulk editing categories is unavailable while picture rename-only mode is active.</source>
        <translation>사진 이름만 바꾸기 모드가 활성화되어 있는 동안에는 카테고리를 일괄 편집할 수 없습니다.</translation>
    </message>
    <message>
        <source>Highlight one or more rows to edit their categories.</source>
        <translation>카테고리를 편집하려면 하나 이상의 행을 강조 표시하세요.</translation>
    </message>
</context>
<context>
    <name>CategorizationProgressDialog</name>
    <message>
        <source>Activity log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analyzing Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Document analysis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finding destinations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image analysis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Processed %1/%2  |  In progress: %3  |  Pending: %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stage %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Analysis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[STOP] Analysis will stop after the current item is processed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CustomApiDialog</name>
    <message>
        <source>API key (optional)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base URL or endpoint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom OpenAI-compatible API</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished">설명</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a base URL (for example %1) or a full /chat/completions endpoint.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Makes this connection available in the visual model selector. Image contents are sent to the selected server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send images to server?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This server is reached over plain http: the API key is sent unencrypted. Use https for a server on another computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vision-capable model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When this connection is selected for image analysis, the scanned images will be sent to the configured API server for processing.

Click OK to enable this setting or Cancel to leave it disabled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e.g. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e.g. llama-3.1, gpt-4o-mini</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CustomLLMDialog</name>
    <message>
        <source>Browse…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom local LLM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished">설명</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GGUF models (*.gguf);;All files (*.*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MMProj file (.gguf, optional)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model file (.gguf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optional, enables this model for image analysis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select .gguf MMProj file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select .gguf model</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DryRunPreviewDialog</name>
    <message>
        <source>Dry run preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished">닫기</translation>
    </message>
</context>
<context>
    <name>FolderStructureInitializerDialog</name>
    <message>
        <source> (coming later)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (plugin)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archive index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check an existing Johnny.Decimal archive for duplicate IDs, malformed numbers, folders outside ranges, and missing area/category structure.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a destination folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose an available folder structure.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose destination folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the language for starter folder names. Translation uses the selected LLM and does not change your category language.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Johnny.Decimal folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create folder structure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Created %1 folders. %2 folders already existed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Created %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destination:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a folder name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter an area name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finishing the current translation request…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder language:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder structure created</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folders to create:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Johnny.Decimal folder created</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proposals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready to create.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retry translation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starter structure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Translating folder names…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Validation report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View a readable map of Johnny.Decimal areas, categories, and item folders in the selected archive.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Work</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FolderStructurePluginDialog</name>
    <message>
        <source>Verified package</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verified publisher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tessary catalog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage Folder Structure Plugins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install signed folder-structure packs for templates and smarter sorting guidance. Tessary verifies each pack before enabling it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plugin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install from File...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signature verified with trusted key %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listed in the Tessary plugin catalog.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No verified folder-structure plugins are installed or listed. Check for updates or install a signed plugin package from file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown folder-structure plugin.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Available to install</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verified publisher: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Publisher: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This plugin is listed by the server catalog, but the downloadable package is not available from the catalog yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2
%3
Status: %4%5

%6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to check for folder-structure plugin updates.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to update folder-structure plugin state.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install Folder Structure Plugin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tessary plugins (*.tsryplugin *.zip);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install failed</source>
        <translation type="unfinished">설치 실패</translation>
    </message>
    <message>
        <source>Failed to install folder-structure plugin.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uninstall failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to uninstall folder-structure plugin.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FolderStructurePluginInstallFlow</name>
    <message>
        <source>Failed to install folder-structure plugin.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install failed</source>
        <translation type="unfinished">설치 실패</translation>
    </message>
</context>
<context>
    <name>FolderStructureTemplates</name>
    <message>
        <source>Media type folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General-purpose folders for Downloads, grouped by file type and common use.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Johnny.Decimal starter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numbered areas and categories for a Johnny.Decimal-like archive.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PARA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projects, Areas, Resources, and Archives for personal knowledge work.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GTD workflow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Getting Things Done style folders for inboxes, actions, projects, and reference.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chronological folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date-based folders. Planned for a later version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Client, project, deliverable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Client and project workspaces. Planned for a later version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Department folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Business-oriented folders grouped by department or function.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status lifecycle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Workflow folders grouped by review, progress, approval, and archive status.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Knowledge base</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zettelkasten-adjacent folders for notes, references, topics, and maps of content.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numbered prefix folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simple numeric prefixes for predictable ordering in any file manager.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FolderStructureUiText</name>
    <message>
        <source>Create numbered folders, browse the archive index, and check your folder structure. Compatible with Johnny.Decimal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ordwick</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FolderTreeCatalog</name>
    <message>
        <source>Could not validate the destination folder structure:
%1

%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The destination contains folders deeper than %1 levels:
%2

Select a more specific destination folder or reorganize this branch.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JohnnyDecimalIndexWidget</name>
    <message>
        <source>Export Markdown index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Markdown files (*.md)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search ID or name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished">상태</translation>
    </message>
    <message>
        <source>Unrecognized folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Areas: %1 | Categories: %2 | Items: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan limit reached; the index may be incomplete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No matching folders.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose an existing archive folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder is unavailable or outside the archive. Refresh the index.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not open the selected folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index exported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not save the index: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missing item ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Malformed item ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item in wrong category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate item ID</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JohnnyDecimalValidator</name>
    <message>
        <source>Item folders checked: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use a folder name such as 21.03 Project name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missing item ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This direct child of a category has no item ID.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Malformed item ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expected two digits, a dot, two digits, a space, and a title.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item in wrong category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The item ID prefix differs from its parent category.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move the item to its matching category or correct its ID.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate item ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This item ID appears in more than one folder in this archive.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assign a unique ID to each item folder.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LLMSelectionDialog</name>
    <message>
        <source>Recommended</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download required.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>See details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsupported LLM selection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missing download URL environment variable (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GGUF text model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Runtime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote URL: unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local path: unavailable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File size: unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Partial download detected. You can resume.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloaded file is invalid or incomplete. Delete it and download again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model ready.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download complete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download error: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete downloaded model?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the downloaded model %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to delete downloaded model.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleted downloaded model.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No downloaded model found to delete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GGUF vision projector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missing download URL environment variable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file is also the chosen text model; it will no longer be available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>API connections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alternative 7B local model with strong instruction following. Best with GPU acceleration.
Supports: Nvidia (CUDA), Apple (Metal), CPU.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balanced local model for categorization with lower hardware requirements than 7B models.
Supports many languages for categorization.
Supports: Nvidia (CUDA), Apple (Metal), CPU.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ChatGPT (OpenAI API key)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ChatGPT will use your API key and model.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose LLM Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a downloaded visual model or a vision-capable API connection. Enable vision support when adding or editing a custom API connection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose or add a custom API endpoint.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose or add a custom model.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose where downloaded local LLM files are stored. Leave empty to use the platform default.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom API selected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom OpenAI-compatible API (advanced)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom local LLM (gguf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom model selected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete custom API</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete custom model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter your Gemini API key and model to continue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter your OpenAI API key and model to continue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gemini (Google AI Studio API key)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gemini API key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gemini will use your API key and model.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get a Gemini API key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get an OpenAI API key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High precision local model for categorization. Best suited for sorting into existing folder structures.
Supports many languages for categorization.
Supports: Nvidia (CUDA), Apple (Metal), CPU.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image analysis models</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Larger local model. Slower on CPU, but performs much better with GPU acceleration.
Supports: Nvidia (CUDA), Apple (Metal), CPU.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Legacy model kept for existing downloads.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local LLMs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local backends are not installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model storage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OpenAI API key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Provider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove &apos;%1&apos; from your custom API list? This does not affect the server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove &apos;%1&apos; from your custom LLMs? This does not delete the file on disk.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select LLM Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select model storage folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set up local backends...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Google&apos;s Gemini models with your AI Studio API key (internet required).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use OpenAI-compatible endpoints such as LM Studio or Ollama (local or remote).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use a local GGUF model from your computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use your own OpenAI API key to access ChatGPT models (internet required).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visual model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your key is stored locally in the config file for this device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e.g. gemini-2.5-flash-lite, gemini-2.5-flash, gemini-2.5-pro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e.g. gpt-4o-mini, gpt-4.1, o3-mini</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainApp</name>
    <message>
        <source>Select Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Destination Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelling analysis…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analyzing…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop analyzing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analyze folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loaded folder %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image analysis requires visual LLM files. Download them now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch local AI to CPU?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The local model encountered a GPU error or ran out of memory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retry on CPU instead? Cancel will stop this analysis.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[WARN] GPU fallback to CPU declined. Cancelling analysis.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch image analysis to CPU?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image analysis failed to start with the GPU backend.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue without visual analysis?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image analysis is unavailable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue this analysis using filenames only? Cancel will stop this analysis.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[WARN] Continue without visual analysis declined. Cancelling analysis.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[WARN] Available GPU memory is too low for GPU acceleration. Continuing on CPU (slower).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[WARN] GPU acceleration failed to initialize. Continuing on CPU (slower).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analysis cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destination selected: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to reset cached categorization for this folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder structure created: %1 new, %2 already existed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep existing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More consistent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More refined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recategorize folder?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recategorize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This folder was categorized using the %1 mode. Do you want to recategorize it now using the %2 mode?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[ARCHIVE] Already categorized highlights:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[DONE] No files to categorize.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[QUEUE] Items waiting for categorization:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[WARN] %1 will be re-categorized: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An analysis is already running. Stop it before starting a test preset.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run large whitelist LLM test?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This will configure a temporary large whitelist, create sample files, and run the normal analysis flow with the currently selected real LLM.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous cached results for this sample folder will be cleared so the LLM is called again.

The sample folder is:
%1

Expected broad categories:
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not clear previous cached results for the large whitelist test preset.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Running large whitelist LLM test…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current whitelists will be re-imported afterwards so selected whitelists still work.</source>
        <translation>선택한 화이트리스트가 계속 작동하도록 이후에 현재 화이트리스트를 다시 가져옵니다.</translation>
    </message>
    <message>
        <source>Failed to clear the categorization cache.</source>
        <translation>분류 캐시를 지울 수 없습니다.</translation>
    </message>
    <message>
        <source>Failed to reset learned behavior: %1</source>
        <translation>학습된 동작을 초기화하지 못했습니다: %1</translation>
    </message>
    <message>
        <source>Learned behavior reset. Current whitelists remain configured.</source>
        <translation>학습된 동작을 초기화했습니다. 현재 화이트리스트는 구성된 상태로 유지됩니다.</translation>
    </message>
    <message>
        <source>Reset learned behavior?</source>
        <translation>학습된 동작을 초기화하시겠습니까?</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>초기화</translation>
    </message>
    <message>
        <source>Restored %1 file(s). Skipped %2.</source>
        <translation>파일 %1개를 복원했습니다. %2개를 건너뛰었습니다.</translation>
    </message>
    <message>
        <source>This removes category examples learned from your approved reviews. It does not clear ordinary caches or touch your files.</source>
        <translation>승인한 검토에서 학습한 카테고리 예시를 제거합니다. 일반 캐시를 지우거나 파일을 건드리지 않습니다.</translation>
    </message>
    <message>
        <source>This will attempt to move files back to their original locations based on the last run.

Plan file: %1</source>
        <translation>마지막 실행을 기준으로 파일을 원래 위치로 되돌리려고 시도합니다.

계획 파일: %1</translation>
    </message>
    <message>
        <source>Undo complete</source>
        <translation>실행 취소 완료</translation>
    </message>
    <message>
        <source>Undo last run</source>
        <translation>마지막 실행 실행 취소</translation>
    </message>
    <message>
        <source>Checking destination folder depth...</source>
        <translation>대상 폴더 깊이 확인 중...</translation>
    </message>
    <message>
        <source>Install or Repair Windows Explorer Extension...</source>
        <translation>Windows 탐색기 확장 설치 또는 복구...</translation>
    </message>
    <message>
        <source>Install Windows Explorer Extension...</source>
        <translation>Windows 탐색기 확장 설치...</translation>
    </message>
    <message>
        <source>Windows Explorer Extension</source>
        <translation>Windows 탐색기 확장</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>설정...</translation>
    </message>
    <message>
        <source>Activity Window</source>
        <translation>활동 창</translation>
    </message>
    <message>
        <source>E&amp;xtensions</source>
        <translation>확장(&amp;X)</translation>
    </message>
    <message>
        <source>Could not open the Windows Explorer Extension download page.</source>
        <translation>Windows 탐색기 확장 다운로드 페이지를 열 수 없습니다.</translation>
    </message>
    <message>
        <source>Could not open the Windows Explorer Extension settings.</source>
        <translation>Windows 탐색기 확장 설정을 열 수 없습니다.</translation>
    </message>
    <message>
        <source>Could not open the Windows Explorer Extension activity window.</source>
        <translation>Windows 탐색기 확장 활동 창을 열 수 없습니다.</translation>
    </message>
    <message>
        <source>File Explorer</source>
        <translation>파일 탐색기</translation>
    </message>
    <message>
        <source>Folder selected: %1</source>
        <translation>선택한 폴더: %1</translation>
    </message>
    <message>
        <source>Install Compatibility Support</source>
        <translation>호환성 지원 설치</translation>
    </message>
    <message>
        <source>Detected a %1 folder.</source>
        <translation>%1 폴더가 감지되었습니다.</translation>
    </message>
    <message>
        <source>Install the &quot;%1&quot; plugin mode now to enable provider-specific compatibility mode for this folder.</source>
        <translation>이 폴더에 대해 공급자별 호환 모드를 사용하려면 지금 &quot;%1&quot; 플러그인 모드를 설치하세요.</translation>
    </message>
    <message>
        <source>Detection source: %1</source>
        <translation>감지 출처: %1</translation>
    </message>
    <message>
        <source>Install the %1 plugin mode</source>
        <translation>%1 플러그인 모드 설치</translation>
    </message>
    <message>
        <source>Compatibility Support Installed</source>
        <translation>호환성 지원 설치됨</translation>
    </message>
    <message>
        <source>Installed &quot;%1&quot;. The app will now switch to compatibility mode for detected cloud folders.</source>
        <translation>&quot;%1&quot;을(를) 설치했습니다. 이제 앱이 감지된 클라우드 폴더에 대해 호환 모드로 전환됩니다.</translation>
    </message>
    <message>
        <source>Install failed</source>
        <translation>설치 실패</translation>
    </message>
    <message>
        <source>Failed to install compatibility support.</source>
        <translation>호환성 지원을 설치하지 못했습니다.</translation>
    </message>
    <message>
        <source>Native Plugin Support Unavailable</source>
        <translation>네이티브 플러그인 지원을 사용할 수 없음</translation>
    </message>
    <message>
        <source>A %1 folder has been detected, but the &quot;%2&quot; plugin mode is not available on this build. The app will continue in local filesystem mode.</source>
        <translation>%1 폴더가 감지되었지만 이 빌드에서는 &quot;%2&quot; 플러그인 모드를 사용할 수 없습니다. 앱은 로컬 파일 시스템 모드로 계속됩니다.</translation>
    </message>
    <message>
        <source>A %1 folder has been detected. Sorting on it is not currently supported in native mode via a plugin. The app will continue in local filesystem mode.</source>
        <translation>%1 폴더가 감지되었습니다. 현재 플러그인을 통한 네이티브 모드에서는 이 폴더의 정리를 지원하지 않습니다. 앱은 로컬 파일 시스템 모드로 계속됩니다.</translation>
    </message>
    <message>
        <source>Detected a supported cloud folder. The app switched to %1 compatibility mode.</source>
        <translation>지원되는 클라우드 폴더가 감지되었습니다. 앱이 %1 호환 모드로 전환되었습니다.</translation>
    </message>
    <message>
        <source>Detected a supported cloud folder using %1. The app switched to %2 compatibility mode.</source>
        <translation>%1을(를) 사용하는 지원되는 클라우드 폴더가 감지되었습니다. 앱이 %2 호환 모드로 전환되었습니다.</translation>
    </message>
    <message>
        <source>Compatibility Mode Active</source>
        <translation>호환 모드 활성화됨</translation>
    </message>
    <message>
        <source>Loaded backend: Custom API</source>
        <translation>로드된 백엔드: 사용자 지정 API</translation>
    </message>
    <message>
        <source>Loaded backend: Gemini API</source>
        <translation>로드된 백엔드: Gemini API</translation>
    </message>
    <message>
        <source>Loaded backend: OpenAI API</source>
        <translation>로드된 백엔드: OpenAI API</translation>
    </message>
    <message>
        <source>Loaded backend: Remote API</source>
        <translation>로드된 백엔드: 원격 API</translation>
    </message>
    <message>
        <source>Checking local backend...</source>
        <translation>로컬 백엔드 확인 중...</translation>
    </message>
    <message>
        <source>Loaded GPU backend: %1 with %2</source>
        <translation>로드된 GPU 백엔드: %1 (%2 사용)</translation>
    </message>
    <message>
        <source>Loaded CPU backend: CPU</source>
        <translation>로드된 CPU 백엔드: CPU</translation>
    </message>
    <message>
        <source>Loaded CPU backend: CPU with %1</source>
        <translation>로드된 CPU 백엔드: CPU (%1 사용)</translation>
    </message>
    <message>
        <source>Plugin used: %1</source>
        <translation>사용된 플러그인: %1</translation>
    </message>
    <message>
        <source>Folder-structure guidance is active for the destination folder.</source>
        <translation>대상 폴더에 폴더 구조 안내가 활성화되어 있습니다.</translation>
    </message>
    <message>
        <source>destination folder</source>
        <translation>대상 폴더</translation>
    </message>
    <message>
        <source>%1: disabled</source>
        <translation>%1: 비활성화됨</translation>
    </message>
    <message>
        <source>%1: available</source>
        <translation>%1: 사용 가능</translation>
    </message>
    <message>
        <source>This folder looks like a Johnny.Decimal archive.</source>
        <translation>이 폴더는 Johnny.Decimal 아카이브로 보입니다.</translation>
    </message>
    <message>
        <source>The %1 looks like a Johnny.Decimal archive.</source>
        <translation>%1이(가) Johnny.Decimal 아카이브로 보입니다.</translation>
    </message>
    <message>
        <source>%1 is installed but disabled. Enable it to load its folder guidance.</source>
        <translation>%1이(가) 설치되어 있지만 비활성화되어 있습니다. 폴더 안내를 로드하려면 활성화하세요.</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>활성화</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>무시</translation>
    </message>
    <message>
        <source>Do not suggest</source>
        <translation>다시 제안하지 않음</translation>
    </message>
    <message>
        <source>%1 can add dedicated starter folders and routing guidance.</source>
        <translation>%1은(는) 전용 시작 폴더와 분류 안내를 추가할 수 있습니다.</translation>
    </message>
    <message>
        <source>Install %1</source>
        <translation>%1 설치</translation>
    </message>
    <message>
        <source>Read More</source>
        <translation>자세히 알아보기</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>나중에</translation>
    </message>
    <message>
        <source>Not interested</source>
        <translation>관심 없음</translation>
    </message>
    <message>
        <source>Plugin installed</source>
        <translation>플러그인 설치됨</translation>
    </message>
    <message>
        <source>%1 is installed. Run the analysis again to use the new folder guidance.</source>
        <translation>%1이(가) 설치되었습니다. 새 폴더 안내를 사용하려면 분석을 다시 실행하세요.</translation>
    </message>
    <message>
        <source>Plugin package unavailable</source>
        <translation>플러그인 패키지를 사용할 수 없음</translation>
    </message>
    <message>
        <source>The %1 plugin package is not available from the plugin catalog yet.</source>
        <translation>%1 플러그인 패키지는 아직 플러그인 카탈로그에서 제공되지 않습니다.</translation>
    </message>
    <message>
        <source>Open the plugin page instead?</source>
        <translation>대신 플러그인 페이지를 여시겠습니까?</translation>
    </message>
    <message>
        <source>Open Plugin Page</source>
        <translation>플러그인 페이지 열기</translation>
    </message>
    <message>
        <source>Plugin enabled</source>
        <translation>플러그인 활성화됨</translation>
    </message>
    <message>
        <source>%1 is enabled. Run the analysis again to use the folder guidance.</source>
        <translation>%1이(가) 활성화되었습니다. 폴더 안내를 사용하려면 분석을 다시 실행하세요.</translation>
    </message>
    <message>
        <source>Enable failed</source>
        <translation>활성화 실패</translation>
    </message>
    <message>
        <source>Failed to enable %1.</source>
        <translation>%1을(를) 활성화하지 못했습니다.</translation>
    </message>
    <message>
        <source>Recommended model for existing folders</source>
        <translation>기존 폴더에 권장되는 모델</translation>
    </message>
    <message>
        <source>Not all LLMs handle existing folder structures equally well. We recommend Qwen3.5 4B for the best results when choosing destination folders.

Gemma 1.1 7B and LLMs accessed through an API are also suitable options.

You can continue with your current model or change it in Select LLM.</source>
        <translation>모든 LLM이 기존 폴더 구조를 똑같이 잘 처리하지는 않습니다. 대상 폴더를 선택할 때 최상의 결과를 얻으려면 Qwen3.5 4B를 권장합니다.

Gemma 1.1 7B와 API를 통해 사용하는 LLM도 적합한 선택입니다.

현재 모델로 계속하거나 &apos;LLM 선택&apos;에서 변경할 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>PluginsDialog</name>
    <message>
        <source>Manage plugins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder structure plugins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Storage plugins</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>%1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (tokenize %1, eval %2, gen %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, image batches %1/%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local LLM (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local LLM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CUDA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vulkan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (auto)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPU via CUDA unavailable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vulkan unavailable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPU via Vulkan unavailable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPU via Metal unavailable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPU init failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPU (target: %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPU (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPU threads detected: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPU backend override: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metal available: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPU memory allocation (Metal): %1 free / %2 total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPU memory allocation (Metal): unavailable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>optimal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>acceptable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a bit long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Categorization speed: unavailable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Document analysis speed: unavailable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Categorization speed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Document analysis speed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image analysis speed: unavailable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image analysis speed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recommended Local LLM choice: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>n/a</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For existing folder structures, we recommend Qwen3.5 4B. Gemma 1.1 7B and API models are alternatives. These speed tests do not measure folder-routing accuracy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can toggle LLMs in Settings -&gt; Select LLM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local model: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    Measuring categorization (warm-up + %1 run(s))...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    Measuring document analysis (warm-up + %1 run(s))...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    Warm-up: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    Init: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    Per-item (median of %1): %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    Per-item runs: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Details: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backend used: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Categorization: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Document analysis: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model failed to load: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What&apos;s new in version %1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Required Update Available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A new update is available. It is required because of major improvements.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please update to continue. If you choose to quit, the application will close.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optional Update Available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An optional update is available. Would you like to update now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No download target is available for this update.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The download page could not be opened. Open %1 in a browser to update.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update manually</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading the update installer...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visit the Website</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The source code is available %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Credits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick Start Guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About the AGPL License</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is free software: you can redistribute it and modify it under the terms of the GNU Affero General Public License, version 3.&lt;br&gt;&lt;br&gt;You can access the full source code at %2.&lt;br&gt;&lt;br&gt;A full copy of the license is provided with this application and available online at %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit whitelist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main categories / top-level folders (comma separated):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Global subcategories (optional; active when category-specific rows are empty):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category-specific subcategories (optional; active when global subcategories are empty):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This name cannot be used for a whitelist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A whitelist named &quot;%1&quot; already exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passed (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test the selected model using the backend chosen above.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compatibility Benchmark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic (try CPU if GPU fails)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All available backends</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Categorization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Documents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retry selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retry failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try chosen backend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run a quick performance check to estimate how image analysis, document analysis, and file categorization will perform on your system.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tests all downloaded local text and visual models, including custom GGUF models. API services and folder-routing accuracy are not benchmarked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is recommended to quit any CPU- and GPU-intensive applications before running this test.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run benchmark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not auto-show this dialog again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Benchmark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished">닫기</translation>
    </message>
    <message>
        <source>No previous results yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last run: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous results:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last tested: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The analysis runtime is busy. Wait for the current analysis or compatibility check to finish, then try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No usable local LLM files detected. Download a model or add a valid custom GGUF model to run the benchmark.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not start the compatibility check: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[STOP] Benchmark will stop after the current step is processed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting system compatibility check...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temporary directory setup failed; benchmark sample file creation may fail.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image analysis: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected model files changed or are no longer available. Run the benchmark again to discover current models.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No matching model/backend pairs are available to test.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Testing %1 on %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model/backend check passed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model/backend check failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The GPU attempt failed. Testing this model on CPU as a separate result.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Benchmark stopped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Benchmark failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit selected items</source>
        <translation>선택한 항목 편집</translation>
    </message>
    <message>
        <source>Leave empty to keep existing</source>
        <translation>기존 값을 유지하려면 비워 두세요</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>카테고리</translation>
    </message>
    <message>
        <source>Subcategory</source>
        <translation>하위 카테고리</translation>
    </message>
</context>
<context>
    <name>ReviewHistoryDialog</name>
    <message>
        <source>Rename and Categorization History</source>
        <translation>이름 변경 및 분류 기록</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>검색:</translation>
    </message>
    <message>
        <source>Search filenames, categories, descriptions, or paths</source>
        <translation>파일 이름, 카테고리, 설명 또는 경로 검색</translation>
    </message>
    <message>
        <source>Search review history</source>
        <translation>검토 기록 검색</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>날짜</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>작업</translation>
    </message>
    <message>
        <source>Original filename</source>
        <translation>원래 파일 이름</translation>
    </message>
    <message>
        <source>New filename</source>
        <translation>새 파일 이름</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>카테고리</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>설명</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>Original path</source>
        <translation>원래 경로</translation>
    </message>
    <message>
        <source>New path</source>
        <translation>새 경로</translation>
    </message>
    <message>
        <source>Undo selected</source>
        <translation>선택 항목 실행 취소</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Undone</source>
        <translation>실행 취소됨</translation>
    </message>
    <message>
        <source>Applied</source>
        <translation>적용됨</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>이름 변경</translation>
    </message>
    <message>
        <source>Rename and categorize</source>
        <translation>이름 변경 및 분류</translation>
    </message>
    <message>
        <source>Categorize</source>
        <translation>분류</translation>
    </message>
    <message>
        <source>Missing destination: %1</source>
        <translation>대상 없음: %1</translation>
    </message>
    <message>
        <source>Original path already exists: %1</source>
        <translation>원래 경로가 이미 있습니다: %1</translation>
    </message>
    <message>
        <source>Size mismatch: %1</source>
        <translation>크기 불일치: %1</translation>
    </message>
    <message>
        <source>Revision mismatch: %1</source>
        <translation>리비전 불일치: %1</translation>
    </message>
    <message>
        <source>Timestamp mismatch: %1</source>
        <translation>타임스탬프 불일치: %1</translation>
    </message>
    <message>
        <source>Identity mismatch: %1</source>
        <translation>ID 불일치: %1</translation>
    </message>
    <message>
        <source>No history items selected</source>
        <translation>선택한 기록 항목 없음</translation>
    </message>
    <message>
        <source>Select one or more history rows to undo.</source>
        <translation>실행 취소할 기록 행을 하나 이상 선택하세요.</translation>
    </message>
    <message>
        <source>Undo selected history</source>
        <translation>선택한 기록 실행 취소</translation>
    </message>
    <message>
        <source>Undo the selected history item?</source>
        <translation>선택한 기록 항목을 실행 취소하시겠습니까?</translation>
    </message>
    <message>
        <source>Undo %1 selected history items?</source>
        <translation>선택한 기록 항목 %1개를 실행 취소하시겠습니까?</translation>
    </message>
    <message>
        <source>Missing history row: %1</source>
        <translation>기록 행 없음: %1</translation>
    </message>
    <message>
        <source>Already undone: %1</source>
        <translation>이미 실행 취소됨: %1</translation>
    </message>
    <message>
        <source>Missing storage provider: %1</source>
        <translation>스토리지 공급자 없음: %1</translation>
    </message>
    <message>
        <source>Restored but could not update history row %1: %2</source>
        <translation>복원했지만 기록 행 %1을(를) 업데이트할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Restored %1 item(s). Skipped %2.</source>
        <translation>항목 %1개를 복원했습니다. %2개를 건너뛰었습니다.</translation>
    </message>
    <message>
        <source>Undo complete</source>
        <translation>실행 취소 완료</translation>
    </message>
</context>
<context>
    <name>SortingRulesDialog</name>
    <message>
        <source>Could not save settings to &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorting Rules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum filename words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Documents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the maximum number of descriptive words in suggested picture filenames (3 to 6). Added dates and other details may make the full name longer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the maximum number of descriptive words in suggested document filenames (3 to 6). Added dates and other details may make the full name longer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image filename word limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Document filename word limit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StoragePluginDialog</name>
    <message>
        <source>Manage Storage Plugins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install optional storage plugins to enable compatibility support for cloud-backed folders.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plugin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install from File…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (Installed)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown plugin.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A newer or refreshed package can be installed from the configured plugin source.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This plugin entry point is not supported by this version of the app.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to check for storage plugin updates.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install failed</source>
        <translation type="unfinished">설치 실패</translation>
    </message>
    <message>
        <source>Failed to install plugin.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to update plugin.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uninstall failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to uninstall plugin.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install Storage Plugin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tessary plugins (*.tsryplugin *.zip);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to install plugin archive.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UiTranslator</name>
    <message>
        <source>Afrikaans</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Akan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Albanian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amharic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Armenian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assamese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Azerbaijani</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basque</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belarusian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bengali</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bhojpuri</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bosnian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Burmese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Catalan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corsican</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Croatian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Czech</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Danish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esperanto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estonian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>French</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frisian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Galician</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Georgian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>German</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Greek</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gujarati</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Haitian Creole</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hausa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Icelandic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Igbo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Irish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Javanese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kannada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kazakh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Khmer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kinyarwanda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kurdish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kyrgyz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lao</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latvian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lithuanian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Luxembourgish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Macedonian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Malay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Malayalam</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maltese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marathi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mongolian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nepali</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pashto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Persian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Punjabi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Russian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serbian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sindhi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sinhala</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Somali</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swahili</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tagalog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tamil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telugu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thai</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Urdu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uyghur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uzbek</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welsh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xhosa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yoruba</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zulu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;English</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;French</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;German</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hindi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Italian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Spanish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Turkish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Korean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Simplified Chinese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Dutch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Swedish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Icelandic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Norwegian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Finnish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Danish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Portuguese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Polish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Russian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ukrainian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorting rules...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose what to sort, how to group files, and how to name pictures and documents.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destination:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create category folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use existing folder structure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create new category folders, or sort into the existing folders at your chosen destination.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop analyzing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analyze folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category</source>
        <translation type="unfinished">카테고리</translation>
    </message>
    <message>
        <source>Subcategory</source>
        <translation type="unfinished">하위 카테고리</translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished">상태</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Plugins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Development</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tests</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interface &amp;language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category &amp;language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorting Rules...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System compatibility check…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create folder structure...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo last run</source>
        <translation type="unfinished">마지막 실행 실행 취소</translation>
    </message>
    <message>
        <source>Rename and categorization history…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File &amp;Explorer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select &amp;LLM…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage plugins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage category whitelists…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset learned behavior…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear cache…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log prompts and responses to stdout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run large whitelist LLM test…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About Tessary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quick Start Guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;FAQ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About &amp;AGPL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Explorer</source>
        <translation type="unfinished">파일 탐색기</translation>
    </message>
    <message>
        <source>Choose the AI models used to sort and rename files. Local models run on your computer; API connections send analysis data to the selected server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create or edit lists of category names to use when sorting into category folders.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forget sorting preferences learned from your approved changes. Your files stay in place, and saved analysis results are kept. You will be asked to confirm first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Review or clear results saved from earlier analyses. This does not delete your files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the language for the app&apos;s windows and menus.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the language for category folder names and suggested filenames. Existing folders keep their names.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelling analysis…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analyzing…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the folder containing the files you want to sort.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose where sorted files and folders should go. Leave this blank to sort within the folder you are analyzing. Renaming alone does not move files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use subcategories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create subfolders within category folders, for example Documents &gt; Invoices. Applies only when creating category folders.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorting style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose More refined for detailed categories, or More consistent to group similar items under the same category names.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More refined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use more detailed category names to describe each item, even if similar items end up in different categories.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More consistent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group similar items under the same category names to keep your folders more consistent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suggest new folders when needed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When sorting into existing folders, suggest a new folder if none fits. New folders are created only when you apply the changes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a starter folder structure and where to create it. You can then sort files into those folders.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use a whitelist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use only category and subcategory names from a list you choose. This applies when sorting into category folders.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the list of allowed category names to use when the whitelist is enabled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort individual files into suitable folders. You can review the suggested moves before applying them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort whole folders while keeping their contents together.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan subfolders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Also look inside subfolders when finding files and folders to sort.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Process picture files only (ignore any other files)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Work only with supported picture files in your selection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add image creation date (if available) to category name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include a picture&apos;s creation date in its category folder name when the date is available. Existing folders keep their names.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add photo date and place to filename (if available)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dates are read locally from photo metadata. Place lookup sends photo GPS coordinates rounded to three decimal places to OpenStreetMap&apos;s Nominatim service, including when using local AI models. Turn this option off to keep photo locations local.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add audio/video metadata to file name (if available)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use details such as the year, artist, title, or album to suggest clearer names for music and video files when available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offer to rename picture files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suggest clearer names for supported picture files. You can review the suggestions before applying them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename pictures without moving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep pictures in their current folders and suggest new names only. Picture renaming must also be enabled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or hide picture analysis options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analyze document files by content</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use the text inside supported documents to suggest suitable folders and clearer names. API connections send extracted document text to the selected server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Process document files only (ignore any other files)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Work only with supported document files in your selection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offer to rename document files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suggest clearer names for supported document files. You can review the suggestions before applying them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename documents without moving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep documents in their current folders and suggest new names only. Document renaming must also be enabled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add document creation date (if available) to category name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include a document&apos;s creation date in its category folder name when the date is available. Existing folders keep their names.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or hide document analysis options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analyze picture files by content</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use an AI model to understand what your pictures show. Local models run on your computer; API connections send picture contents to the selected server.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VisualModelCatalog</name>
    <message>
        <source>Qwen3.5 4B (text model)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qwen3.5 4B mmproj (vision encoder)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LLaVA 1.6 Mistral 7B (text model)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LLaVA mmproj (vision encoder)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gemma 3 4B IT (text model)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gemma 3 4B mmproj (vision encoder)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom visual text model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom mmproj</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WhitelistManagerDialog</name>
    <message>
        <source>Category whitelists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The default list cannot be removed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove whitelist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove the whitelist &quot;%1&quot;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not save the whitelists to &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
