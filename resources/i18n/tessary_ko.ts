<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>AnalysisCoordinator</name>
    <message>
        <source>[SCAN] Exploring %1</source>
        <translation>[SCAN] %1 탐색 중</translation>
    </message>
    <message>
        <source>[PROCESS] Letting the AI do its magic...</source>
        <translation>[PROCESS] AI가 마법을 부리는 중...</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>디렉터리</translation>
    </message>
    <message>
        <source>File</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>[SORT] %1 (%2)</source>
        <translation>[SORT] %1 (%2)</translation>
    </message>
    <message>
        <source>[VISION] Using cached suggestion for %1</source>
        <translation>[VISION] %1에 캐시된 제안 사용</translation>
    </message>
    <message>
        <source>[DOC] Using cached suggestion for %1</source>
        <translation>[DOC] %1에 캐시된 제안 사용</translation>
    </message>
    <message>
        <source>[DOC] Analyzing %1</source>
        <translation>[DOC] %1 분석 중</translation>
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
        <translation>[VISION] 이미지 배치 %1/%2 디코딩 중 (%3%)</translation>
    </message>
    <message>
        <source>[VISION] Switching visual analysis to CPU.</source>
        <translation>[VISION] 시각 분석을 CPU로 전환합니다.</translation>
    </message>
    <message>
        <source>[VISION-ERROR] %1</source>
        <translation>[VISION-ERROR] %1</translation>
    </message>
    <message>
        <source>[VISION] Visual analysis disabled; falling back to filenames.</source>
        <translation>[VISION] 시각 분석이 비활성화되었습니다. 파일 이름으로 대체합니다.</translation>
    </message>
    <message>
        <source>[VISION] GPU memory issue detected. Switching to CPU.</source>
        <translation>[VISION] GPU 메모리 문제가 감지되었습니다. CPU로 전환합니다.</translation>
    </message>
    <message>
        <source>[VISION] Visual analysis disabled for remaining images.</source>
        <translation>[VISION] 남은 이미지에 대해 시각 분석이 비활성화되었습니다.</translation>
    </message>
    <message>
        <source>[VISION] Analyzing %1</source>
        <translation>[VISION] %1 분석 중</translation>
    </message>
    <message>
        <source>[VISION] Runtime: backend=%1 | text=%2 | mmproj=%3 | batch_size=%4</source>
        <translation>[VISION] 런타임: 백엔드=%1 | 텍스트=%2 | mmproj=%3 | 배치 크기=%4</translation>
    </message>
    <message>
        <source>[VISION] Timing %1: load %2 | describe %3 | filename %4 | total %5</source>
        <translation>[VISION] 소요 시간 %1: 로드 %2 | 설명 %3 | 파일 이름 %4 | 합계 %5</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>알 수 없음</translation>
    </message>
    <message>
        <source>The analysis stopped: the model server at %1 refused the connection.</source>
        <translation>분석이 중지되었습니다. %1의 모델 서버가 연결을 거부했습니다.</translation>
    </message>
    <message>
        <source>The analysis stopped: the model server at %1 closed the connection without an answer.</source>
        <translation>분석이 중지되었습니다. %1의 모델 서버가 응답 없이 연결을 닫았습니다.</translation>
    </message>
    <message>
        <source>The analysis stopped: the model server at %1 did not answer in time.</source>
        <translation>분석이 중지되었습니다. %1의 모델 서버가 제때 응답하지 않았습니다.</translation>
    </message>
    <message>
        <source>The analysis stopped: the model server %1 could not be found.</source>
        <translation>분석이 중지되었습니다. 모델 서버 %1을(를) 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>The analysis stopped: the model server at %1 could not be reached.</source>
        <translation>분석이 중지되었습니다. %1의 모델 서버에 연결할 수 없습니다.</translation>
    </message>
    <message>
        <source>Check that the server is running and reachable, and that the model chosen in Settings &gt; Select LLM is the one it serves.</source>
        <translation>서버가 실행 중이고 연결 가능한지, 그리고 설정 &gt; LLM 선택에서 고른 모델이 서버가 제공하는 모델인지 확인하세요.</translation>
    </message>
    <message>
        <source>Files analyzed before the failure: %1 of %2. Their results are kept in the cache; the next analysis asks only for the rest.</source>
        <translation>오류 전에 분석된 파일: %2개 중 %1개. 결과는 캐시에 보관되며, 다음 분석에서는 나머지만 요청합니다.</translation>
    </message>
    <message>
        <source>[SCAN] Left out of the destination folders (it cannot be read): %1</source>
        <translation>[SCAN] 대상 폴더에서 제외됨(읽을 수 없음): %1</translation>
    </message>
    <message>
        <source>The analysis stopped: the model server at %1 answered every request with a server error.</source>
        <translation>분석이 중지되었습니다. %1의 모델 서버가 모든 요청에 서버 오류로 응답했습니다.</translation>
    </message>
    <message>
        <source>The analysis did not start: the categorization cache %1 cannot be used: %2

No file was sent to the model. Check the file and its folder (or move it away, and a new cache is made), then start Tessary again.</source>
        <translation>분석이 시작되지 않았습니다. 분류 캐시 %1을(를) 사용할 수 없습니다: %2

모델로 보낸 파일은 없습니다. 파일과 해당 폴더를 확인한 다음(또는 파일을 다른 곳으로 옮기면 새 캐시가 만들어집니다) Tessary를 다시 시작하십시오.</translation>
    </message>
    <message>
        <source>The analysis stopped: the model server at %1 could not process any of the first requests (%2).</source>
        <translation>분석이 중지되었습니다. %1의 모델 서버가 처음 요청들을 하나도 처리하지 못했습니다(%2).</translation>
    </message>
    <message>
        <source>The analysis stopped: the model server at %1 sent an answer larger than %2 MiB, which was not read.</source>
        <translation>분석이 중지되었습니다. %1의 모델 서버가 %2MiB보다 큰 응답을 보내 읽지 않았습니다.</translation>
    </message>
    <message>
        <source>[SCAN] Checking earlier results against the folders in %1</source>
        <translation>[SCAN] 이전 결과를 %1의 폴더와 대조하는 중</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Tessary could not start.</source>
        <translation>Tessary를 시작할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>ApplicationRestart</name>
    <message>
        <source>The selected model settings could not be saved. The app will stay open.</source>
        <translation>선택한 모델 설정을 저장할 수 없습니다. 앱은 열린 상태로 유지됩니다.</translation>
    </message>
    <message>
        <source>Tessary could not restart. Close and reopen it manually.</source>
        <translation>Tessary를 다시 시작할 수 없습니다. 직접 닫았다가 다시 여세요.</translation>
    </message>
</context>
<context>
    <name>BackendManagementDialog</name>
    <message>
        <source>Manage local backends...</source>
        <translation>로컬 백엔드 관리...</translation>
    </message>
    <message>
        <source>Changes take effect after restart. Model files are kept. CPU fallback is required while GPU backends are installed.</source>
        <translation>변경 사항은 다시 시작한 후에 적용됩니다. 모델 파일은 유지됩니다. GPU 백엔드가 설치되어 있는 동안에는 CPU 대체 백엔드가 필요합니다.</translation>
    </message>
    <message>
        <source>Backend</source>
        <translation>백엔드</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>This computer</source>
        <translation>이 컴퓨터</translation>
    </message>
    <message>
        <source>Install...</source>
        <translation>설치...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Remove all</source>
        <translation>모두 제거</translation>
    </message>
    <message>
        <source>Recheck hardware</source>
        <translation>하드웨어 다시 확인</translation>
    </message>
    <message>
        <source>Cancel pending changes</source>
        <translation>보류 중인 변경 취소</translation>
    </message>
    <message>
        <source>Removal pending</source>
        <translation>제거 대기 중</translation>
    </message>
    <message>
        <source>Installation pending</source>
        <translation>설치 대기 중</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>설치됨</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>설치되지 않음</translation>
    </message>
    <message>
        <source>Supported</source>
        <translation>지원됨</translation>
    </message>
    <message>
        <source>Not supported on this computer</source>
        <translation>이 컴퓨터에서 지원되지 않음</translation>
    </message>
    <message>
        <source>Reinstall...</source>
        <translation>다시 설치...</translation>
    </message>
    <message>
        <source>Remove all backends?</source>
        <translation>모든 백엔드를 제거하시겠습니까?</translation>
    </message>
    <message>
        <source>Remove %1?</source>
        <translation>%1을(를) 제거하시겠습니까?</translation>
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
        <translation>나중에</translation>
    </message>
    <message>
        <source>Manage local &amp;backends...</source>
        <translation>로컬 백엔드 관리(&amp;B)...</translation>
    </message>
</context>
<context>
    <name>BackendSetupDialog</name>
    <message>
        <source>Backend installed. Restart Tessary to use local models.</source>
        <translation>백엔드가 설치되었습니다. 로컬 모델을 사용하려면 Tessary를 다시 시작하세요.</translation>
    </message>
    <message>
        <source>Local model backends</source>
        <translation>로컬 모델 백엔드</translation>
    </message>
    <message>
        <source>Restart Tessary</source>
        <translation>Tessary 다시 시작</translation>
    </message>
    <message>
        <source>Restart later</source>
        <translation>나중에 다시 시작</translation>
    </message>
    <message>
        <source>CPU only</source>
        <translation>CPU 전용</translation>
    </message>
    <message>
        <source>Backend changes are ready. Restart Tessary to apply them.</source>
        <translation>백엔드 변경 사항이 준비되었습니다. 적용하려면 Tessary를 다시 시작하세요.</translation>
    </message>
    <message>
        <source>Checking system compatibility...</source>
        <translation>시스템 호환성 확인 중...</translation>
    </message>
    <message>
        <source>Install a backend to run local text and image models on this computer. Model files are downloaded separately.</source>
        <translation>이 컴퓨터에서 로컬 텍스트 및 이미지 모델을 실행하려면 백엔드를 설치하세요. 모델 파일은 별도로 다운로드됩니다.</translation>
    </message>
    <message>
        <source>Download and install</source>
        <translation>다운로드 및 설치</translation>
    </message>
    <message>
        <source>Install from ZIP...</source>
        <translation>ZIP에서 설치...</translation>
    </message>
    <message>
        <source>Runs on the CPU. Smallest download.</source>
        <translation>CPU에서 실행됩니다. 다운로드 크기가 가장 작습니다.</translation>
    </message>
    <message>
        <source>Uses the selected GPU backend and includes a separate CPU backend for fallback.</source>
        <translation>선택한 GPU 백엔드를 사용하며, 대체용 CPU 백엔드가 별도로 포함됩니다.</translation>
    </message>
    <message>
        <source>Installed size %1</source>
        <translation>설치 크기 %1</translation>
    </message>
    <message>
        <source>Use an HTTPS download source, or install a matching ZIP pack.</source>
        <translation>HTTPS 다운로드 소스를 사용하거나 일치하는 ZIP 팩을 설치하세요.</translation>
    </message>
    <message>
        <source>Downloaded %1</source>
        <translation>%1 다운로드됨</translation>
    </message>
    <message>
        <source>Verifying and installing...</source>
        <translation>확인 및 설치 중...</translation>
    </message>
    <message>
        <source>The local backend is queued and installs at the next start.</source>
        <translation>로컬 백엔드가 대기열에 있으며 다음 시작 때 설치됩니다.</translation>
    </message>
    <message>
        <source>The pack server %1 could not be reached (%2). Check the network connection and try again, or use &quot;Install from ZIP...&quot; with a downloaded pack.</source>
        <translation>팩 서버 %1에 연결할 수 없습니다(%2). 네트워크 연결을 확인하고 다시 시도하거나, 내려받은 팩으로 &quot;ZIP에서 설치...&quot;를 사용하세요.</translation>
    </message>
    <message>
        <source>This pack was downloaded before and is kept on this computer. It is checked and installed without downloading it again.</source>
        <translation>이 팩은 이전에 내려받아 이 컴퓨터에 보관되어 있습니다. 다시 내려받지 않고 확인한 뒤 설치합니다.</translation>
    </message>
    <message>
        <source>The pack server %1 answered with an error (HTTP %2). Try again later, or use &quot;Install from ZIP...&quot; with a downloaded pack.</source>
        <translation>팩 서버 %1이(가) 오류로 응답했습니다(HTTP %2). 나중에 다시 시도하거나, 내려받은 팩으로 &quot;ZIP에서 설치...&quot;를 사용하세요.</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>설치</translation>
    </message>
</context>
<context>
    <name>CacheMaintenanceDialog</name>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Clear cache</source>
        <translation>캐시 지우기</translation>
    </message>
    <message>
        <source>Remove cached categorization results, image place lookups, or log files. Downloaded models are managed separately in the LLM dialog.</source>
        <translation>캐시된 분류 결과, 이미지 장소 조회 결과 또는 로그 파일을 제거합니다. 다운로드한 모델은 LLM 대화 상자에서 따로 관리합니다.</translation>
    </message>
    <message>
        <source>Cache cleanup is unavailable while analysis is running.</source>
        <translation>분석이 실행 중인 동안에는 캐시를 정리할 수 없습니다.</translation>
    </message>
    <message>
        <source>Categorization cache</source>
        <translation>분류 캐시</translation>
    </message>
    <message>
        <source>Image location cache</source>
        <translation>이미지 위치 캐시</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>로그</translation>
    </message>
    <message>
        <source>Saves earlier sorting suggestions so files and folders can be analyzed faster next time.</source>
        <translation>이전 정리 제안을 저장하여 다음번에 파일과 폴더를 더 빠르게 분석할 수 있게 합니다.</translation>
    </message>
    <message>
        <source>Saves place names found for photo locations so the app can reuse them without another online lookup.</source>
        <translation>사진 위치에 대해 찾은 장소 이름을 저장하여 앱이 다시 온라인 조회를 하지 않고 재사용할 수 있게 합니다.</translation>
    </message>
    <message>
        <source>Stores application log files used for troubleshooting and error reporting.</source>
        <translation>문제 해결과 오류 보고에 쓰이는 앱 로그 파일을 저장합니다.</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>경로:</translation>
    </message>
    <message>
        <source>Estimated size:</source>
        <translation>예상 크기:</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source>This cache is already empty.</source>
        <translation>이 캐시는 이미 비어 있습니다.</translation>
    </message>
    <message>
        <source>Confirm cache clear</source>
        <translation>캐시 지우기 확인</translation>
    </message>
    <message>
        <source>Clear %1?</source>
        <translation>%1을(를) 지우시겠습니까?</translation>
    </message>
    <message>
        <source>Path: %1
Estimated reclaimed space: %2

This cannot be undone.</source>
        <translation>경로: %1
확보될 예상 공간: %2

이 작업은 되돌릴 수 없습니다.</translation>
    </message>
    <message>
        <source>Cleared %1.</source>
        <translation>%1을(를) 지웠습니다.</translation>
    </message>
    <message>
        <source>The selected cache could not be removed.</source>
        <translation>선택한 캐시를 제거할 수 없습니다.</translation>
    </message>
    <message>
        <source>Clear %1</source>
        <translation>%1 지우기</translation>
    </message>
</context>
<context>
    <name>CategorizationDialog</name>
    <message>
        <source>This folder will be created if approved.</source>
        <translation>승인하면 이 폴더가 만들어집니다.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>미리 보기</translation>
    </message>
    <message>
        <source>Apply changes</source>
        <translation>변경 사항 적용</translation>
    </message>
    <message>
        <source>Review and Confirm</source>
        <translation>검토 및 확인</translation>
    </message>
    <message>
        <source>Undo this change</source>
        <translation>이 변경 되돌리기</translation>
    </message>
    <message>
        <source>Select the highlighted items so their changes can be applied (Ctrl+Space).</source>
        <translation>변경 사항을 적용할 수 있도록 강조 표시된 항목을 선택합니다(Ctrl+Space).</translation>
    </message>
    <message>
        <source>Select valid rename suggestions automatically. Items that also need sorting are selected only when automatic sorting selection is on. Review your selections before choosing %1.</source>
        <translation>유효한 이름 변경 제안을 자동으로 선택합니다. 정리도 필요한 항목은 정리 제안 자동 선택이 켜져 있을 때만 선택됩니다. %1을(를) 선택하기 전에 선택 내용을 검토하세요.</translation>
    </message>
    <message>
        <source>Select valid sorting suggestions automatically. Items that also need renaming are selected only when automatic rename selection is on. Review your selections before choosing %1.</source>
        <translation>유효한 정리 제안을 자동으로 선택합니다. 이름 변경도 필요한 항목은 이름 변경 제안 자동 선택이 켜져 있을 때만 선택됩니다. %1을(를) 선택하기 전에 선택 내용을 검토하세요.</translation>
    </message>
    <message>
        <source>Change the category and subcategory for all highlighted items.</source>
        <translation>강조 표시된 모든 항목의 카테고리와 하위 카테고리를 변경합니다.</translation>
    </message>
    <message>
        <source>Process</source>
        <translation>처리</translation>
    </message>
    <message>
        <source>File</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>유형</translation>
    </message>
    <message>
        <source>Suggested filename</source>
        <translation>제안된 파일 이름</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>카테고리</translation>
    </message>
    <message>
        <source>Subcategory</source>
        <translation>하위 카테고리</translation>
    </message>
    <message>
        <source>Target folder</source>
        <translation>대상 폴더</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>대상 위치</translation>
    </message>
    <message>
        <source>Moved</source>
        <translation>이동됨</translation>
    </message>
    <message>
        <source>Renamed</source>
        <translation>이름 바뀜</translation>
    </message>
    <message>
        <source>Renamed &amp; Moved</source>
        <translation>이름 바뀜 &amp; 이동됨</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>건너뜀</translation>
    </message>
    <message>
        <source>Not selected</source>
        <translation>선택 안 됨</translation>
    </message>
    <message>
        <source>No items selected</source>
        <translation>선택한 항목 없음</translation>
    </message>
    <message>
        <source>Highlight one or more rows to select them for processing.</source>
        <translation>처리할 항목으로 선택하려면 행을 하나 이상 강조 표시하세요.</translation>
    </message>
    <message>
        <source>Bulk edit unavailable</source>
        <translation>일괄 편집 사용 불가</translation>
    </message>
    <message>
        <source>Bulk editing categories is unavailable while picture rename-only mode is active.</source>
        <translation>사진 이름만 바꾸기 모드가 켜져 있는 동안에는 카테고리를 일괄 편집할 수 없습니다.</translation>
    </message>
    <message>
        <source>Highlight one or more rows to edit their categories.</source>
        <translation>카테고리를 편집하려면 행을 하나 이상 강조 표시하세요.</translation>
    </message>
    <message>
        <source>Undo stopped: %1</source>
        <translation>되돌리기가 중단되었습니다: %1</translation>
    </message>
    <message>
        <source>Undo stopped at &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot;에서 되돌리기가 중단되었습니다: %2</translation>
    </message>
    <message>
        <source>The files not moved back yet stay listed; choose %1 to try again.</source>
        <translation>아직 되돌리지 않은 파일은 목록에 남아 있습니다. 다시 시도하려면 %1을(를) 선택하십시오.</translation>
    </message>
    <message>
        <source>Applying stopped: %1</source>
        <translation>적용이 중단되었습니다: %1</translation>
    </message>
    <message>
        <source>Applying stopped at &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot;에서 적용이 중단되었습니다: %2</translation>
    </message>
    <message>
        <source>The files moved so far can be undone; choose %1 again to go on with the rows that were not reached.</source>
        <translation>지금까지 이동한 파일은 되돌릴 수 있습니다. 처리되지 않은 행을 계속하려면 %1을(를) 다시 선택하십시오.</translation>
    </message>
    <message>
        <source>The review could not be recorded: %1</source>
        <translation>검토 내용을 저장할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>The review could not be recorded at &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot;에서 검토 내용을 저장할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Unchanged</source>
        <translation>변경 없음</translation>
    </message>
    <message>
        <source>%1 of %2 entries could not be analyzed and are not selected; their Status says why.</source>
        <translation>%2개 중 %1개 항목을 분석하지 못해 선택되지 않았습니다. 이유는 상태에 표시됩니다.</translation>
    </message>
    <message>
        <source>Moved or renamed: %1  |  Skipped: %2  |  Failed: %3</source>
        <translation>이동 또는 이름 변경: %1  |  건너뜀: %2  |  실패: %3</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>실패</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>실패: %1</translation>
    </message>
    <message>
        <source>Copied; the original was kept</source>
        <translation>복사됨; 원본 보관됨</translation>
    </message>
    <message>
        <source>Nothing to edit</source>
        <translation>편집할 항목 없음</translation>
    </message>
    <message>
        <source>The highlighted rows are renamed without moving, so they have no category to edit.</source>
        <translation>강조 표시된 행은 이동하지 않고 이름만 바꾸므로 편집할 카테고리가 없습니다.</translation>
    </message>
    <message>
        <source>Loading the review: %1 of %2 rows</source>
        <translation>검토 불러오는 중: %2개 행 중 %1개</translation>
    </message>
    <message>
        <source>Recording the review: %1 of %2 rows</source>
        <translation>검토 저장 중: %2개 행 중 %1개</translation>
    </message>
    <message>
        <source>Applying changes: %1 of %2 rows</source>
        <translation>변경 사항 적용 중: %2개 행 중 %1개</translation>
    </message>
    <message>
        <source>Undoing: %1 of %2 files</source>
        <translation>되돌리는 중: %2개 파일 중 %1개</translation>
    </message>
    <message>
        <source>Editing rows: %1 of %2</source>
        <translation>행 편집 중: %2개 중 %1개</translation>
    </message>
    <message>
        <source>Sorting rows: %1 of %2</source>
        <translation>행 정렬 중: %2개 중 %1개</translation>
    </message>
    <message>
        <source>The cached results of this batch were not kept: %1</source>
        <translation>이번 실행의 캐시된 결과가 보존되지 않았습니다: %1</translation>
    </message>
    <message>
        <source>Renames these files in their own folders. While it is checked, no row gets a subcategory folder.</source>
        <translation>이 파일들의 이름을 원래 폴더 안에서 바꿉니다. 이 항목이 선택되어 있는 동안에는 어떤 행도 하위 카테고리 폴더를 갖지 않습니다.</translation>
    </message>
    <message>
        <source>Renamed in its own folder: &quot;%1&quot; is checked.</source>
        <translation>원래 폴더에서 이름이 바뀝니다: &quot;%1&quot;이(가) 선택되어 있습니다.</translation>
    </message>
    <message>
        <source>Off while &quot;%1&quot; is checked: no row gets a subcategory folder.</source>
        <translation>&quot;%1&quot;이(가) 선택되어 있는 동안 꺼짐: 어떤 행도 하위 카테고리 폴더를 갖지 않습니다.</translation>
    </message>
    <message>
        <source>Tip: Click %1 cells or press F2 to rename them.</source>
        <translation>팁: %1 셀을 클릭하거나 F2 키를 누르면 이름을 바꿀 수 있습니다.</translation>
    </message>
    <message>
        <source>Dry ru&amp;n preview</source>
        <translation>시험 실행 미리 보기(&amp;N)</translation>
    </message>
    <message>
        <source>Apply cha&amp;nges</source>
        <translation>변경 사항 적용(&amp;C)</translation>
    </message>
    <message>
        <source>Select &amp;all</source>
        <translation>모두 선택(&amp;A)</translation>
    </message>
    <message>
        <source>Automatically select &amp;rename suggestions</source>
        <translation>이름 변경 제안 자동 선택(&amp;R)</translation>
    </message>
    <message>
        <source>Automatically select &amp;sorting suggestions</source>
        <translation>정리 제안 자동 선택(&amp;S)</translation>
    </message>
    <message>
        <source>Select &amp;highlighted</source>
        <translation>강조 표시된 항목 선택(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Edit selected...</source>
        <translation>선택 항목 편집(&amp;E)...</translation>
    </message>
    <message>
        <source>Create su&amp;bcategory folders</source>
        <translation>하위 카테고리 폴더 만들기(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Dry run (preview only, do not move files)</source>
        <translation>시험 실행(미리 보기만, 파일을 이동하지 않음)(&amp;D)</translation>
    </message>
    <message>
        <source>Rename &amp;pictures without moving</source>
        <translation>이동하지 않고 사진 이름 바꾸기(&amp;P)</translation>
    </message>
    <message>
        <source>Rename documen&amp;ts without moving</source>
        <translation>이동하지 않고 문서 이름 바꾸기(&amp;T)</translation>
    </message>
    <message>
        <source>Pre&amp;view</source>
        <translation>미리 보기(&amp;V)</translation>
    </message>
    <message>
        <source>Continue &amp;Later</source>
        <translation>나중에 계속(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Undo this change</source>
        <translation>이 변경 되돌리기(&amp;U)</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>닫기(&amp;O)</translation>
    </message>
    <message>
        <source>Cannot move here: %1 is a file, not a folder.</source>
        <translation>여기로 옮길 수 없습니다: %1은(는) 폴더가 아니라 파일입니다.</translation>
    </message>
    <message>
        <source>The review history could not record this batch: %1. Its undo plan was saved as usual.</source>
        <translation>검토 기록에 이 작업 묶음을 기록할 수 없습니다: %1. 실행 취소 계획은 평소대로 저장되었습니다.</translation>
    </message>
    <message numerus="yes">
        <source>Edited %n row(s);</source>
        <translation>
            <numerusform>%n개 행을 편집했습니다;</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n highlighted row(s) left unchanged: they are renamed without moving.</source>
        <translation>
            <numerusform>강조 표시된 %n개 행은 바뀌지 않았습니다: 이동 없이 이름만 바뀝니다.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Undone: %n change(s) taken back.</source>
        <translation>
            <numerusform>실행 취소됨: 변경 %n개를 되돌렸습니다.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n could not be taken back; their Status says why.</source>
        <translation>
            <numerusform>%n개는 되돌리지 못했습니다. 그 이유는 상태에 있습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>Dry run: %1 of %2 rows checked</source>
        <translation>시험 실행: %2개 행 중 %1개 확인됨</translation>
    </message>
    <message>
        <source>Quitting: the current file is finished and the moves made so far are recorded first.</source>
        <translation>종료 중: 현재 파일을 마치고 지금까지의 이동을 먼저 기록합니다.</translation>
    </message>
</context>
<context>
    <name>CategorizationProgressDialog</name>
    <message>
        <source>Activity log</source>
        <translation>활동 로그</translation>
    </message>
    <message>
        <source>Analyzing Files</source>
        <translation>파일 분석 중</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>디렉터리</translation>
    </message>
    <message>
        <source>Document analysis</source>
        <translation>문서 분석</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>문서</translation>
    </message>
    <message>
        <source>File</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>Finding destinations</source>
        <translation>대상 위치 찾는 중</translation>
    </message>
    <message>
        <source>Image analysis</source>
        <translation>이미지 분석</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>이미지</translation>
    </message>
    <message>
        <source>In progress</source>
        <translation>진행 중</translation>
    </message>
    <message>
        <source>Pending</source>
        <translation>대기 중</translation>
    </message>
    <message>
        <source>Processed %1/%2  |  In progress: %3  |  Pending: %4</source>
        <translation>처리됨 %1/%2  |  진행 중: %3  |  대기 중: %4</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>건너뜀</translation>
    </message>
    <message>
        <source>Stage %1: %2</source>
        <translation>%1단계: %2</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>유형</translation>
    </message>
    <message>
        <source>[STOP] Analysis will stop after the current item is processed.</source>
        <translation>[STOP] 현재 항목이 처리된 후 분석이 중지됩니다.</translation>
    </message>
    <message>
        <source>  |  Failed: %1</source>
        <translation>  |  실패: %1</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>실패</translation>
    </message>
    <message>
        <source>Choosing categories</source>
        <translation>카테고리 선택 중</translation>
    </message>
    <message>
        <source>&amp;Stop Analysis</source>
        <translation>분석 중지(&amp;S)</translation>
    </message>
</context>
<context>
    <name>CategorizationService</name>
    <message>
        <source>The model could not process this file: %1</source>
        <translation>모델이 이 파일을 처리하지 못했습니다: %1</translation>
    </message>
    <message>
        <source>[REMOTE] Waiting for the server: it is loading its model. Retrying %1 in %2s...</source>
        <translation>[REMOTE] 서버를 기다리는 중: 서버가 모델을 불러오고 있습니다. %2초 후 %1을(를) 다시 시도합니다...</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>no</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Target folder</source>
        <translation>대상 폴더</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>새 폴더</translation>
    </message>
    <message>
        <source>Current Path</source>
        <translation>현재 경로</translation>
    </message>
    <message>
        <source>Why</source>
        <translation>이유</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>카테고리</translation>
    </message>
    <message>
        <source>Subcat</source>
        <translation>하위 범주</translation>
    </message>
    <message>
        <source>Categorization Path</source>
        <translation>분류 경로</translation>
    </message>
</context>
<context>
    <name>CustomApiDialog</name>
    <message>
        <source>API key (optional)</source>
        <translation>API 키(선택 사항)</translation>
    </message>
    <message>
        <source>Base URL or endpoint</source>
        <translation>기본 URL 또는 엔드포인트</translation>
    </message>
    <message>
        <source>Custom OpenAI-compatible API</source>
        <translation>사용자 지정 OpenAI 호환 API</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>설명</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>표시 이름</translation>
    </message>
    <message>
        <source>Enter a base URL (for example %1) or a full /chat/completions endpoint.</source>
        <translation>기본 URL(예: %1) 또는 전체 /chat/completions 엔드포인트를 입력하세요.</translation>
    </message>
    <message>
        <source>Makes this connection available in the visual model selector. Image contents are sent to the selected server.</source>
        <translation>이 연결을 시각 모델 선택기에서 사용할 수 있게 합니다. 이미지 내용이 선택한 서버로 전송됩니다.</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>모델</translation>
    </message>
    <message>
        <source>Send images to server?</source>
        <translation>이미지를 서버로 보내시겠습니까?</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>표시</translation>
    </message>
    <message>
        <source>This server is reached over plain http: the API key is sent unencrypted. Use https for a server on another computer.</source>
        <translation>이 서버는 암호화되지 않은 http로 연결됩니다. API 키가 암호화되지 않은 채 전송됩니다. 다른 컴퓨터에 있는 서버에는 https를 사용하세요.</translation>
    </message>
    <message>
        <source>Vision-capable model</source>
        <translation>비전 지원 모델</translation>
    </message>
    <message>
        <source>When this connection is selected for image analysis, the scanned images will be sent to the configured API server for processing.

Click OK to enable this setting or Cancel to leave it disabled.</source>
        <translation>이 연결을 이미지 분석에 선택하면 스캔한 이미지가 구성된 API 서버로 전송되어 처리됩니다.

이 설정을 사용하려면 확인을, 사용하지 않은 상태로 두려면 취소를 클릭하세요.</translation>
    </message>
    <message>
        <source>e.g. %1</source>
        <translation>예: %1</translation>
    </message>
    <message>
        <source>e.g. llama-3.1, gpt-4o-mini</source>
        <translation>예: llama-3.1, gpt-4o-mini</translation>
    </message>
</context>
<context>
    <name>CustomLLMDialog</name>
    <message>
        <source>Browse…</source>
        <translation>찾아보기…</translation>
    </message>
    <message>
        <source>Custom local LLM</source>
        <translation>사용자 지정 로컬 LLM</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>설명</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>표시 이름</translation>
    </message>
    <message>
        <source>GGUF models (*.gguf);;All files (*.*)</source>
        <translation>GGUF 모델 (*.gguf);;모든 파일 (*.*)</translation>
    </message>
    <message>
        <source>MMProj file (.gguf, optional)</source>
        <translation>MMProj 파일(.gguf, 선택 사항)</translation>
    </message>
    <message>
        <source>Model file (.gguf)</source>
        <translation>모델 파일(.gguf)</translation>
    </message>
    <message>
        <source>Optional, enables this model for image analysis</source>
        <translation>선택 사항, 이 모델로 이미지 분석을 할 수 있게 합니다</translation>
    </message>
    <message>
        <source>Select .gguf MMProj file</source>
        <translation>.gguf MMProj 파일 선택</translation>
    </message>
    <message>
        <source>Select .gguf model</source>
        <translation>.gguf 모델 선택</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a GGUF model file: it is missing or does not begin with the GGUF header.</source>
        <translation>&quot;%1&quot;은(는) GGUF 모델 파일이 아닙니다. 파일이 없거나 GGUF 헤더로 시작하지 않습니다.</translation>
    </message>
</context>
<context>
    <name>DialogUtils</name>
    <message>
        <source>Resize the window</source>
        <translation>창 크기 조절</translation>
    </message>
</context>
<context>
    <name>DryRunPreviewDialog</name>
    <message>
        <source>Dry run preview</source>
        <translation>시험 실행 미리 보기</translation>
    </message>
    <message>
        <source>From</source>
        <translation>원래 위치</translation>
    </message>
    <message>
        <source>To</source>
        <translation>새 위치</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Moves to</source>
        <translation>이동 위치</translation>
    </message>
</context>
<context>
    <name>FolderContentsModel</name>
    <message>
        <source>Folder</source>
        <translation>폴더</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>유형</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>수정한 날짜</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>드라이브</translation>
    </message>
    <message numerus="yes">
        <source>%Ln bytes</source>
        <translation>
            <numerusform>%Ln바이트</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FolderStructureInitializerDialog</name>
    <message>
        <source> (coming later)</source>
        <translation> (추후 제공)</translation>
    </message>
    <message>
        <source> (plugin)</source>
        <translation> (플러그인)</translation>
    </message>
    <message>
        <source>Archive index</source>
        <translation>보관함 색인</translation>
    </message>
    <message>
        <source>Area:</source>
        <translation>영역:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>찾아보기...</translation>
    </message>
    <message>
        <source>Check an existing Johnny.Decimal archive for duplicate IDs, malformed numbers, folders outside ranges, and missing area/category structure.</source>
        <translation>기존 Johnny.Decimal 보관함에서 중복 ID, 잘못된 번호, 범위를 벗어난 폴더, 빠진 영역/카테고리 구조를 검사합니다.</translation>
    </message>
    <message>
        <source>Choose a destination folder.</source>
        <translation>대상 폴더를 선택하세요.</translation>
    </message>
    <message>
        <source>Choose an available folder structure.</source>
        <translation>사용 가능한 폴더 구조를 선택하세요.</translation>
    </message>
    <message>
        <source>Choose destination folder</source>
        <translation>대상 폴더 선택</translation>
    </message>
    <message>
        <source>Choose the language for starter folder names. Translation uses the selected LLM and does not change your category language.</source>
        <translation>시작용 폴더 이름에 사용할 언어를 선택합니다. 번역에는 선택한 LLM이 사용되며 카테고리 언어는 바뀌지 않습니다.</translation>
    </message>
    <message>
        <source>Create Johnny.Decimal folder</source>
        <translation>Johnny.Decimal 폴더 만들기</translation>
    </message>
    <message>
        <source>Create folder structure</source>
        <translation>폴더 구조 만들기</translation>
    </message>
    <message>
        <source>Create folder</source>
        <translation>폴더 만들기</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>만들기</translation>
    </message>
    <message>
        <source>Created %1.</source>
        <translation>%1을(를) 만들었습니다.</translation>
    </message>
    <message>
        <source>Destination:</source>
        <translation>대상 위치:</translation>
    </message>
    <message>
        <source>Enter a folder name.</source>
        <translation>폴더 이름을 입력하세요.</translation>
    </message>
    <message>
        <source>Enter an area name.</source>
        <translation>영역 이름을 입력하세요.</translation>
    </message>
    <message>
        <source>Finishing the current translation request…</source>
        <translation>현재 번역 요청을 마무리하는 중…</translation>
    </message>
    <message>
        <source>Folder language:</source>
        <translation>폴더 언어:</translation>
    </message>
    <message>
        <source>Folder structure created</source>
        <translation>폴더 구조를 만들었습니다</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>폴더:</translation>
    </message>
    <message>
        <source>Folders to create:</source>
        <translation>만들 폴더:</translation>
    </message>
    <message>
        <source>Johnny.Decimal folder created</source>
        <translation>Johnny.Decimal 폴더를 만들었습니다</translation>
    </message>
    <message>
        <source>Next folder</source>
        <translation>다음 폴더</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>미리 보기:</translation>
    </message>
    <message>
        <source>Proposals</source>
        <translation>제안</translation>
    </message>
    <message>
        <source>Ready to create.</source>
        <translation>만들 준비가 되었습니다.</translation>
    </message>
    <message>
        <source>Refresh index</source>
        <translation>색인 새로 고침</translation>
    </message>
    <message>
        <source>Refresh report</source>
        <translation>보고서 새로 고침</translation>
    </message>
    <message>
        <source>Retry translation</source>
        <translation>번역 다시 시도</translation>
    </message>
    <message>
        <source>Starter structure</source>
        <translation>시작용 구조</translation>
    </message>
    <message>
        <source>Translating folder names…</source>
        <translation>폴더 이름 번역 중…</translation>
    </message>
    <message>
        <source>Validation report</source>
        <translation>검증 보고서</translation>
    </message>
    <message>
        <source>View a readable map of Johnny.Decimal areas, categories, and item folders in the selected archive.</source>
        <translation>선택한 보관함의 Johnny.Decimal 영역, 카테고리, 항목 폴더를 알아보기 쉬운 지도로 봅니다.</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>업무</translation>
    </message>
    <message numerus="yes">
        <source>Created %n folder(s).</source>
        <translation>
            <numerusform>폴더 %n개를 만들었습니다.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s) already existed.</source>
        <translation>
            <numerusform>폴더 %n개는 이미 있었습니다.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FolderStructurePluginDialog</name>
    <message>
        <source>Verified package</source>
        <translation>검증된 패키지</translation>
    </message>
    <message>
        <source>Verified publisher</source>
        <translation>검증된 게시자</translation>
    </message>
    <message>
        <source>Tessary catalog</source>
        <translation>Tessary 카탈로그</translation>
    </message>
    <message>
        <source>Manage Folder Structure Plugins</source>
        <translation>폴더 구조 플러그인 관리</translation>
    </message>
    <message>
        <source>Install signed folder-structure packs for templates and smarter sorting guidance. Tessary verifies each pack before enabling it.</source>
        <translation>템플릿과 더 똑똑한 정리 안내를 위해 서명된 폴더 구조 팩을 설치하세요. Tessary는 각 팩을 활성화하기 전에 검증합니다.</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>활성화됨</translation>
    </message>
    <message>
        <source>Plugin</source>
        <translation>플러그인</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>버전</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>게시자</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>Install from File...</source>
        <translation>파일에서 설치...</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>설치</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>사용 가능</translation>
    </message>
    <message>
        <source>Signature verified with trusted key %1.</source>
        <translation>신뢰할 수 있는 키 %1(으)로 서명이 검증되었습니다.</translation>
    </message>
    <message>
        <source>Listed in the Tessary plugin catalog.</source>
        <translation>Tessary 플러그인 카탈로그에 등록되어 있습니다.</translation>
    </message>
    <message>
        <source>No verified folder-structure plugins are installed or listed. Check for updates or install a signed plugin package from file.</source>
        <translation>설치되었거나 등록된 검증된 폴더 구조 플러그인이 없습니다. 업데이트를 확인하거나 파일에서 서명된 플러그인 패키지를 설치하세요.</translation>
    </message>
    <message>
        <source>Unknown folder-structure plugin.</source>
        <translation>알 수 없는 폴더 구조 플러그인입니다.</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>비활성화됨</translation>
    </message>
    <message>
        <source>Available to install</source>
        <translation>설치 가능</translation>
    </message>
    <message>
        <source>Verified publisher: %1</source>
        <translation>검증된 게시자: %1</translation>
    </message>
    <message>
        <source>Publisher: %1</source>
        <translation>게시자: %1</translation>
    </message>
    <message>
        <source>This plugin is listed by the server catalog, but the downloadable package is not available from the catalog yet.</source>
        <translation>이 플러그인은 서버 카탈로그에 등록되어 있지만, 아직 카탈로그에서 다운로드할 수 있는 패키지가 없습니다.</translation>
    </message>
    <message>
        <source>%1 %2
%3
Status: %4%5

%6</source>
        <translation>%1 %2
%3
상태: %4%5

%6</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>업데이트 확인 실패</translation>
    </message>
    <message>
        <source>Failed to check for folder-structure plugin updates.</source>
        <translation>폴더 구조 플러그인 업데이트를 확인하지 못했습니다.</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>업데이트 실패</translation>
    </message>
    <message>
        <source>Failed to update folder-structure plugin state.</source>
        <translation>폴더 구조 플러그인 상태를 업데이트하지 못했습니다.</translation>
    </message>
    <message>
        <source>Install Folder Structure Plugin</source>
        <translation>폴더 구조 플러그인 설치</translation>
    </message>
    <message>
        <source>Tessary plugins (*.tsryplugin *.zip);;All files (*)</source>
        <translation>Tessary 플러그인 (*.tsryplugin *.zip);;모든 파일 (*)</translation>
    </message>
    <message>
        <source>Install failed</source>
        <translation>설치 실패</translation>
    </message>
    <message>
        <source>Failed to install folder-structure plugin.</source>
        <translation>폴더 구조 플러그인을 설치하지 못했습니다.</translation>
    </message>
    <message>
        <source>Uninstall failed</source>
        <translation>제거 실패</translation>
    </message>
    <message>
        <source>Failed to uninstall folder-structure plugin.</source>
        <translation>폴더 구조 플러그인을 제거하지 못했습니다.</translation>
    </message>
    <message>
        <source>%1 (update %2 available)</source>
        <translation>%1(%2 업데이트 있음)</translation>
    </message>
    <message>
        <source>%1; update to %2 available</source>
        <translation>%1; %2(으)로 업데이트 가능</translation>
    </message>
    <message>
        <source>Catalog at %1</source>
        <translation>%1의 카탈로그</translation>
    </message>
    <message>
        <source>Listed in the plugin catalog at %1.</source>
        <translation>%1의 플러그인 카탈로그에 등록되어 있습니다.</translation>
    </message>
</context>
<context>
    <name>FolderStructurePluginInstallFlow</name>
    <message>
        <source>Failed to install folder-structure plugin.</source>
        <translation>폴더 구조 플러그인을 설치하지 못했습니다.</translation>
    </message>
    <message>
        <source>Install failed</source>
        <translation>설치 실패</translation>
    </message>
</context>
<context>
    <name>FolderStructureTemplates</name>
    <message>
        <source>Media type folders</source>
        <translation>미디어 유형 폴더</translation>
    </message>
    <message>
        <source>General-purpose folders for Downloads, grouped by file type and common use.</source>
        <translation>다운로드 폴더를 위한 범용 폴더로, 파일 유형과 일반적인 용도별로 묶여 있습니다.</translation>
    </message>
    <message>
        <source>Johnny.Decimal starter</source>
        <translation>Johnny.Decimal 시작용</translation>
    </message>
    <message>
        <source>Numbered areas and categories for a Johnny.Decimal-like archive.</source>
        <translation>Johnny.Decimal 방식의 보관함을 위한 번호가 매겨진 영역과 카테고리입니다.</translation>
    </message>
    <message>
        <source>PARA</source>
        <translation>PARA</translation>
    </message>
    <message>
        <source>Projects, Areas, Resources, and Archives for personal knowledge work.</source>
        <translation>개인 지식 작업을 위한 프로젝트, 영역, 자료, 보관 폴더입니다.</translation>
    </message>
    <message>
        <source>GTD workflow</source>
        <translation>GTD 워크플로</translation>
    </message>
    <message>
        <source>Getting Things Done style folders for inboxes, actions, projects, and reference.</source>
        <translation>받은 편지함, 할 일, 프로젝트, 참고 자료를 위한 GTD(Getting Things Done) 방식의 폴더입니다.</translation>
    </message>
    <message>
        <source>Chronological folders</source>
        <translation>시간순 폴더</translation>
    </message>
    <message>
        <source>Date-based folders. Planned for a later version.</source>
        <translation>날짜 기반 폴더입니다. 이후 버전에서 제공할 예정입니다.</translation>
    </message>
    <message>
        <source>Client, project, deliverable</source>
        <translation>고객, 프로젝트, 결과물</translation>
    </message>
    <message>
        <source>Client and project workspaces. Planned for a later version.</source>
        <translation>고객 및 프로젝트 작업 공간입니다. 이후 버전에서 제공할 예정입니다.</translation>
    </message>
    <message>
        <source>Department folders</source>
        <translation>부서 폴더</translation>
    </message>
    <message>
        <source>Business-oriented folders grouped by department or function.</source>
        <translation>부서나 기능별로 묶은 업무용 폴더입니다.</translation>
    </message>
    <message>
        <source>Status lifecycle</source>
        <translation>상태 수명 주기</translation>
    </message>
    <message>
        <source>Workflow folders grouped by review, progress, approval, and archive status.</source>
        <translation>검토, 진행, 승인, 보관 상태별로 묶은 워크플로 폴더입니다.</translation>
    </message>
    <message>
        <source>Knowledge base</source>
        <translation>지식 베이스</translation>
    </message>
    <message>
        <source>Zettelkasten-adjacent folders for notes, references, topics, and maps of content.</source>
        <translation>메모, 참고 자료, 주제, 콘텐츠 지도를 위한 제텔카스텐 방식에 가까운 폴더입니다.</translation>
    </message>
    <message>
        <source>Numbered prefix folders</source>
        <translation>번호 접두사 폴더</translation>
    </message>
    <message>
        <source>Simple numeric prefixes for predictable ordering in any file manager.</source>
        <translation>어떤 파일 관리자에서든 예측 가능한 순서로 정렬되는 간단한 숫자 접두사입니다.</translation>
    </message>
</context>
<context>
    <name>FolderStructureUiText</name>
    <message>
        <source>Create numbered folders, browse the archive index, and check your folder structure. Compatible with Johnny.Decimal.</source>
        <translation>번호가 매겨진 폴더를 만들고, 보관함 색인을 살펴보고, 폴더 구조를 확인합니다. Johnny.Decimal과 호환됩니다.</translation>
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
        <translation>대상 위치의 폴더 구조를 검증할 수 없습니다:
%1

%2</translation>
    </message>
    <message>
        <source>The destination contains folders deeper than %1 levels:
%2

Select a more specific destination folder or reorganize this branch.</source>
        <translation>대상 위치에 %1단계보다 깊은 폴더가 있습니다:
%2

더 구체적인 대상 폴더를 선택하거나 이 분기를 다시 정리하세요.</translation>
    </message>
</context>
<context>
    <name>FolderViewModel</name>
    <message>
        <source>plain text document</source>
        <translation>일반 텍스트 문서</translation>
    </message>
    <message>
        <source>PDF document</source>
        <translation>PDF 문서</translation>
    </message>
    <message>
        <source>PNG image</source>
        <translation>PNG 그림</translation>
    </message>
    <message>
        <source>JPEG image</source>
        <translation>JPEG 그림</translation>
    </message>
    <message>
        <source>GIF image</source>
        <translation>GIF 그림</translation>
    </message>
    <message>
        <source>WebP image</source>
        <translation>WebP 그림</translation>
    </message>
    <message>
        <source>SVG image</source>
        <translation>SVG 그림</translation>
    </message>
    <message>
        <source>TIFF image</source>
        <translation>TIFF 그림</translation>
    </message>
    <message>
        <source>HEIF image</source>
        <translation>HEIF 그림</translation>
    </message>
    <message>
        <source>Zip archive</source>
        <translation>ZIP 압축 파일</translation>
    </message>
    <message>
        <source>Tar archive</source>
        <translation>TAR 묶음 파일</translation>
    </message>
    <message>
        <source>Gzip archive</source>
        <translation>GZIP 압축 파일</translation>
    </message>
    <message>
        <source>7-zip archive</source>
        <translation>7-ZIP 압축 파일</translation>
    </message>
    <message>
        <source>Word 2007 document</source>
        <translation>Word 2007 문서</translation>
    </message>
    <message>
        <source>Excel 2007 spreadsheet</source>
        <translation>Excel 2007 스프레드시트</translation>
    </message>
    <message>
        <source>PowerPoint 2007 presentation</source>
        <translation>PowerPoint 2007 프레젠테이션</translation>
    </message>
    <message>
        <source>Word document</source>
        <translation>Word 문서</translation>
    </message>
    <message>
        <source>Excel spreadsheet</source>
        <translation>Excel 스프레드시트</translation>
    </message>
    <message>
        <source>ODT document</source>
        <translation>ODT 문서</translation>
    </message>
    <message>
        <source>ODS spreadsheet</source>
        <translation>ODS 스프레드시트</translation>
    </message>
    <message>
        <source>HTML document</source>
        <translation>HTML 문서</translation>
    </message>
    <message>
        <source>CSV document</source>
        <translation>CSV 문서</translation>
    </message>
    <message>
        <source>JSON document</source>
        <translation>JSON 문서</translation>
    </message>
    <message>
        <source>Markdown document</source>
        <translation>마크다운 문서</translation>
    </message>
    <message>
        <source>XML document</source>
        <translation>XML 문서</translation>
    </message>
    <message>
        <source>Python 3 script</source>
        <translation>파이썬 3 스크립트</translation>
    </message>
    <message>
        <source>shell script</source>
        <translation>셸 스크립트</translation>
    </message>
    <message>
        <source>MP3 audio</source>
        <translation>MP3 오디오</translation>
    </message>
    <message>
        <source>FLAC audio</source>
        <translation>FLAC 오디오</translation>
    </message>
    <message>
        <source>WAV audio</source>
        <translation>WAV 오디오</translation>
    </message>
    <message>
        <source>MPEG-4 video</source>
        <translation>MPEG-4 동영상</translation>
    </message>
    <message>
        <source>Matroska video</source>
        <translation>Matroska 동영상</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>알 수 없음</translation>
    </message>
    <message>
        <source>empty document</source>
        <translation>빈 문서</translation>
    </message>
</context>
<context>
    <name>JohnnyDecimalIndexWidget</name>
    <message>
        <source>Export Markdown index</source>
        <translation>Markdown 색인 내보내기</translation>
    </message>
    <message>
        <source>Markdown files (*.md)</source>
        <translation>Markdown 파일 (*.md)</translation>
    </message>
    <message>
        <source>Search ID or name</source>
        <translation>ID 또는 이름 검색</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>폴더 열기</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>폴더</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>Unrecognized folder</source>
        <translation>인식되지 않는 폴더</translation>
    </message>
    <message>
        <source>Areas: %1 | Categories: %2 | Items: %3</source>
        <translation>영역: %1 | 카테고리: %2 | 항목: %3</translation>
    </message>
    <message>
        <source>Scan limit reached; the index may be incomplete.</source>
        <translation>검색 한도에 도달했습니다. 색인이 불완전할 수 있습니다.</translation>
    </message>
    <message>
        <source>No matching folders.</source>
        <translation>일치하는 폴더가 없습니다.</translation>
    </message>
    <message>
        <source>Choose an existing archive folder.</source>
        <translation>기존 보관함 폴더를 선택하세요.</translation>
    </message>
    <message>
        <source>Folder is unavailable or outside the archive. Refresh the index.</source>
        <translation>폴더를 사용할 수 없거나 보관함 밖에 있습니다. 색인을 새로 고치세요.</translation>
    </message>
    <message>
        <source>Could not open the selected folder.</source>
        <translation>선택한 폴더를 열 수 없습니다.</translation>
    </message>
    <message>
        <source>Index exported.</source>
        <translation>색인을 내보냈습니다.</translation>
    </message>
    <message>
        <source>Could not save the index: %1</source>
        <translation>색인을 저장할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Missing item ID</source>
        <translation>항목 ID 없음</translation>
    </message>
    <message>
        <source>Malformed item ID</source>
        <translation>잘못된 형식의 항목 ID</translation>
    </message>
    <message>
        <source>Item in wrong category</source>
        <translation>잘못된 카테고리의 항목</translation>
    </message>
    <message>
        <source>Duplicate item ID</source>
        <translation>중복된 항목 ID</translation>
    </message>
</context>
<context>
    <name>JohnnyDecimalValidator</name>
    <message>
        <source>Item folders checked: %1</source>
        <translation>확인한 항목 폴더: %1</translation>
    </message>
    <message>
        <source>Use a folder name such as 21.03 Project name.</source>
        <translation>21.03 프로젝트 이름 같은 폴더 이름을 사용하세요.</translation>
    </message>
    <message>
        <source>Missing item ID</source>
        <translation>항목 ID 없음</translation>
    </message>
    <message>
        <source>This direct child of a category has no item ID.</source>
        <translation>카테고리의 이 직접 하위 항목에는 항목 ID가 없습니다.</translation>
    </message>
    <message>
        <source>Malformed item ID</source>
        <translation>잘못된 형식의 항목 ID</translation>
    </message>
    <message>
        <source>Expected two digits, a dot, two digits, a space, and a title.</source>
        <translation>숫자 두 자리, 점, 숫자 두 자리, 공백, 제목 순이어야 합니다.</translation>
    </message>
    <message>
        <source>Item in wrong category</source>
        <translation>잘못된 카테고리의 항목</translation>
    </message>
    <message>
        <source>The item ID prefix differs from its parent category.</source>
        <translation>항목 ID 접두사가 상위 카테고리와 다릅니다.</translation>
    </message>
    <message>
        <source>Move the item to its matching category or correct its ID.</source>
        <translation>항목을 일치하는 카테고리로 옮기거나 ID를 수정하세요.</translation>
    </message>
    <message>
        <source>Duplicate item ID</source>
        <translation>중복된 항목 ID</translation>
    </message>
    <message>
        <source>This item ID appears in more than one folder in this archive.</source>
        <translation>이 항목 ID가 이 보관함의 여러 폴더에 나타납니다.</translation>
    </message>
    <message>
        <source>Assign a unique ID to each item folder.</source>
        <translation>각 항목 폴더에 고유한 ID를 지정하세요.</translation>
    </message>
</context>
<context>
    <name>LLMSelectionDialog</name>
    <message>
        <source>Recommended</source>
        <translation>권장</translation>
    </message>
    <message>
        <source>Download required.</source>
        <translation>다운로드가 필요합니다.</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>다운로드 중…</translation>
    </message>
    <message>
        <source>Download cancelled.</source>
        <translation>다운로드가 취소되었습니다.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>See details</source>
        <translation>자세히 보기</translation>
    </message>
    <message>
        <source>Hide details</source>
        <translation>자세히 숨기기</translation>
    </message>
    <message>
        <source>Unsupported LLM selection.</source>
        <translation>지원되지 않는 LLM 선택입니다.</translation>
    </message>
    <message>
        <source>Missing download URL environment variable (%1).</source>
        <translation>다운로드 URL 환경 변수(%1)가 없습니다.</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>모델</translation>
    </message>
    <message>
        <source>File type</source>
        <translation>파일 유형</translation>
    </message>
    <message>
        <source>GGUF text model</source>
        <translation>GGUF 텍스트 모델</translation>
    </message>
    <message>
        <source>Runtime</source>
        <translation>런타임</translation>
    </message>
    <message>
        <source>Model ID</source>
        <translation>모델 ID</translation>
    </message>
    <message>
        <source>Remote URL: unknown</source>
        <translation>원격 URL: 알 수 없음</translation>
    </message>
    <message>
        <source>Local path: unavailable</source>
        <translation>로컬 경로: 사용할 수 없음</translation>
    </message>
    <message>
        <source>File size: unknown</source>
        <translation>파일 크기: 알 수 없음</translation>
    </message>
    <message>
        <source>Remote URL</source>
        <translation>원격 URL</translation>
    </message>
    <message>
        <source>Local path</source>
        <translation>로컬 경로</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>파일 크기</translation>
    </message>
    <message>
        <source>Resume download</source>
        <translation>다운로드 재개</translation>
    </message>
    <message>
        <source>Partial download detected. You can resume.</source>
        <translation>일부만 다운로드된 파일이 감지되었습니다. 다운로드를 재개할 수 있습니다.</translation>
    </message>
    <message>
        <source>Downloaded file is invalid or incomplete. Delete it and download again.</source>
        <translation>다운로드한 파일이 잘못되었거나 불완전합니다. 삭제한 후 다시 다운로드하세요.</translation>
    </message>
    <message>
        <source>Model ready.</source>
        <translation>모델이 준비되었습니다.</translation>
    </message>
    <message>
        <source>Download complete.</source>
        <translation>다운로드가 완료되었습니다.</translation>
    </message>
    <message>
        <source>Download error: %1</source>
        <translation>다운로드 오류: %1</translation>
    </message>
    <message>
        <source>Delete downloaded model?</source>
        <translation>다운로드한 모델을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Delete the downloaded model %1?</source>
        <translation>다운로드한 모델 %1을(를) 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Failed to delete downloaded model.</source>
        <translation>다운로드한 모델을 삭제하지 못했습니다.</translation>
    </message>
    <message>
        <source>Deleted downloaded model.</source>
        <translation>다운로드한 모델을 삭제했습니다.</translation>
    </message>
    <message>
        <source>No downloaded model found to delete.</source>
        <translation>삭제할 다운로드한 모델이 없습니다.</translation>
    </message>
    <message>
        <source>GGUF vision projector</source>
        <translation>GGUF 비전 프로젝터</translation>
    </message>
    <message>
        <source>Missing download URL environment variable.</source>
        <translation>다운로드 URL 환경 변수가 없습니다.</translation>
    </message>
    <message>
        <source>This file is also the chosen text model; it will no longer be available.</source>
        <translation>이 파일은 선택한 텍스트 모델이기도 합니다. 삭제하면 더 이상 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>API connections</source>
        <translation>API 연결</translation>
    </message>
    <message>
        <source>Add…</source>
        <translation>추가…</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>찾아보기…</translation>
    </message>
    <message>
        <source>ChatGPT (OpenAI API key)</source>
        <translation>ChatGPT(OpenAI API 키)</translation>
    </message>
    <message>
        <source>ChatGPT will use your API key and model.</source>
        <translation>ChatGPT가 사용자의 API 키와 모델을 사용합니다.</translation>
    </message>
    <message>
        <source>Choose LLM Mode</source>
        <translation>LLM 모드 선택</translation>
    </message>
    <message>
        <source>Choose a downloaded visual model or a vision-capable API connection. Enable vision support when adding or editing a custom API connection.</source>
        <translation>다운로드한 시각 모델이나 비전을 지원하는 API 연결을 선택하세요. 사용자 지정 API 연결을 추가하거나 편집할 때 비전 지원을 켜세요.</translation>
    </message>
    <message>
        <source>Choose or add a custom API endpoint.</source>
        <translation>사용자 지정 API 엔드포인트를 선택하거나 추가하세요.</translation>
    </message>
    <message>
        <source>Choose or add a custom model.</source>
        <translation>사용자 지정 모델을 선택하거나 추가하세요.</translation>
    </message>
    <message>
        <source>Choose where downloaded local LLM files are stored. Leave empty to use the platform default.</source>
        <translation>다운로드한 로컬 LLM 파일을 저장할 위치를 선택합니다. 비워 두면 플랫폼 기본 위치를 사용합니다.</translation>
    </message>
    <message>
        <source>Connection: %1</source>
        <translation>연결: %1</translation>
    </message>
    <message>
        <source>Custom API selected.</source>
        <translation>사용자 지정 API가 선택되었습니다.</translation>
    </message>
    <message>
        <source>Custom OpenAI-compatible API (advanced)</source>
        <translation>사용자 지정 OpenAI 호환 API(고급)</translation>
    </message>
    <message>
        <source>Custom local LLM (gguf)</source>
        <translation>사용자 지정 로컬 LLM(gguf)</translation>
    </message>
    <message>
        <source>Custom model selected.</source>
        <translation>사용자 지정 모델이 선택되었습니다.</translation>
    </message>
    <message>
        <source>Custom: %1</source>
        <translation>사용자 지정: %1</translation>
    </message>
    <message>
        <source>Default: %1</source>
        <translation>기본값: %1</translation>
    </message>
    <message>
        <source>Delete custom API</source>
        <translation>사용자 지정 API 삭제</translation>
    </message>
    <message>
        <source>Delete custom model</source>
        <translation>사용자 지정 모델 삭제</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>편집…</translation>
    </message>
    <message>
        <source>Enter your Gemini API key and model to continue.</source>
        <translation>계속하려면 Gemini API 키와 모델을 입력하세요.</translation>
    </message>
    <message>
        <source>Enter your OpenAI API key and model to continue.</source>
        <translation>계속하려면 OpenAI API 키와 모델을 입력하세요.</translation>
    </message>
    <message>
        <source>Gemini (Google AI Studio API key)</source>
        <translation>Gemini(Google AI Studio API 키)</translation>
    </message>
    <message>
        <source>Gemini API key</source>
        <translation>Gemini API 키</translation>
    </message>
    <message>
        <source>Gemini will use your API key and model.</source>
        <translation>Gemini가 사용자의 API 키와 모델을 사용합니다.</translation>
    </message>
    <message>
        <source>Get a Gemini API key</source>
        <translation>Gemini API 키 받기</translation>
    </message>
    <message>
        <source>Get an OpenAI API key</source>
        <translation>OpenAI API 키 받기</translation>
    </message>
    <message>
        <source>Image analysis models</source>
        <translation>이미지 분석 모델</translation>
    </message>
    <message>
        <source>Legacy model kept for existing downloads.</source>
        <translation>기존 다운로드를 위해 유지되는 이전 모델입니다.</translation>
    </message>
    <message>
        <source>Local LLMs</source>
        <translation>로컬 LLM</translation>
    </message>
    <message>
        <source>Local backends are not installed.</source>
        <translation>로컬 백엔드가 설치되어 있지 않습니다.</translation>
    </message>
    <message>
        <source>Model storage</source>
        <translation>모델 저장소</translation>
    </message>
    <message>
        <source>OpenAI API key</source>
        <translation>OpenAI API 키</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>제공자</translation>
    </message>
    <message>
        <source>Remove &apos;%1&apos; from your custom API list? This does not affect the server.</source>
        <translation>사용자 지정 API 목록에서 &apos;%1&apos;을(를) 제거하시겠습니까? 서버에는 영향을 주지 않습니다.</translation>
    </message>
    <message>
        <source>Remove &apos;%1&apos; from your custom LLMs? This does not delete the file on disk.</source>
        <translation>사용자 지정 LLM에서 &apos;%1&apos;을(를) 제거하시겠습니까? 디스크의 파일은 삭제되지 않습니다.</translation>
    </message>
    <message>
        <source>Select LLM Mode</source>
        <translation>LLM 모드 선택</translation>
    </message>
    <message>
        <source>Select model storage folder</source>
        <translation>모델 저장 폴더 선택</translation>
    </message>
    <message>
        <source>Set up local backends...</source>
        <translation>로컬 백엔드 설정...</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>표시</translation>
    </message>
    <message>
        <source>Use Google&apos;s Gemini models with your AI Studio API key (internet required).</source>
        <translation>AI Studio API 키로 Google의 Gemini 모델을 사용합니다(인터넷 필요).</translation>
    </message>
    <message>
        <source>Use OpenAI-compatible endpoints such as LM Studio or Ollama (local or remote).</source>
        <translation>LM Studio나 Ollama 같은 OpenAI 호환 엔드포인트를 사용합니다(로컬 또는 원격).</translation>
    </message>
    <message>
        <source>Use a local GGUF model from your computer.</source>
        <translation>컴퓨터에 있는 로컬 GGUF 모델을 사용합니다.</translation>
    </message>
    <message>
        <source>Use default</source>
        <translation>기본값 사용</translation>
    </message>
    <message>
        <source>Use your own OpenAI API key to access ChatGPT models (internet required).</source>
        <translation>자신의 OpenAI API 키로 ChatGPT 모델을 사용합니다(인터넷 필요).</translation>
    </message>
    <message>
        <source>Visual model</source>
        <translation>시각 모델</translation>
    </message>
    <message>
        <source>Your key is stored locally in the config file for this device.</source>
        <translation>키는 이 기기의 구성 파일에 로컬로 저장됩니다.</translation>
    </message>
    <message>
        <source>e.g. gemini-2.5-flash-lite, gemini-2.5-flash, gemini-2.5-pro</source>
        <translation>예: gemini-2.5-flash-lite, gemini-2.5-flash, gemini-2.5-pro</translation>
    </message>
    <message>
        <source>e.g. gpt-4o-mini, gpt-4.1, o3-mini</source>
        <translation>예: gpt-4o-mini, gpt-4.1, o3-mini</translation>
    </message>
    <message>
        <source>Waiting for the server: nothing received for %1 s.</source>
        <translation>서버를 기다리는 중: %1초 동안 받은 데이터가 없습니다.</translation>
    </message>
    <message>
        <source>Alternative 7B local model with strong instruction following. Best with GPU acceleration.</source>
        <translation>지시를 잘 따르는 대안 7B 로컬 모델입니다. GPU 가속에서 가장 좋습니다.</translation>
    </message>
    <message>
        <source>Balanced local model for categorization with lower hardware requirements than 7B models.
Supports many languages for categorization.</source>
        <translation>7B 모델보다 하드웨어 요구 사항이 낮은 균형 잡힌 분류용 로컬 모델입니다.
분류에 여러 언어를 지원합니다.</translation>
    </message>
    <message>
        <source>High precision local model for categorization. Best suited for sorting into existing folder structures.
Supports many languages for categorization.</source>
        <translation>정밀도가 높은 분류용 로컬 모델입니다. 기존 폴더 구조로 정리할 때 가장 적합합니다.
분류에 여러 언어를 지원합니다.</translation>
    </message>
    <message>
        <source>Larger local model. Slower on CPU, but performs much better with GPU acceleration.</source>
        <translation>더 큰 로컬 모델입니다. CPU에서는 느리지만 GPU 가속에서는 훨씬 좋은 성능을 냅니다.</translation>
    </message>
    <message>
        <source>Supports: %1.</source>
        <translation>지원: %1.</translation>
    </message>
    <message>
        <source>Download error: the download server %1 did not answer in time. Check the network connection and try again.</source>
        <translation>다운로드 오류: 다운로드 서버 %1이(가) 제때 응답하지 않았습니다. 네트워크 연결을 확인하고 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Download error: the download server %1 answered with an error (HTTP %2). Try again later.</source>
        <translation>다운로드 오류: 다운로드 서버 %1이(가) 오류로 응답했습니다(HTTP %2). 나중에 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Download error: no space is left in %1. Free some space there and try again.</source>
        <translation>다운로드 오류: %1에 남은 공간이 없습니다. 그곳의 공간을 확보한 뒤 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Download error: the download server %1 announced %2 for this file but sent %3, so its size is wrong. Try again later or use another download source.</source>
        <translation>다운로드 오류: 다운로드 서버 %1이(가) 이 파일의 크기를 %2(으)로 알렸지만 %3을(를) 보냈으므로 크기 정보가 잘못되었습니다. 나중에 다시 시도하거나 다른 다운로드 원본을 사용하세요.</translation>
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
        <translation>디렉터리 선택</translation>
    </message>
    <message>
        <source>Select Destination Directory</source>
        <translation>대상 디렉터리 선택</translation>
    </message>
    <message>
        <source>Cancelling analysis…</source>
        <translation>분석 취소 중…</translation>
    </message>
    <message>
        <source>Analyzing…</source>
        <translation>분석 중…</translation>
    </message>
    <message>
        <source>Stop analyzing</source>
        <translation>분석 중지</translation>
    </message>
    <message>
        <source>Analyze folder</source>
        <translation>폴더 분석</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>준비됨</translation>
    </message>
    <message>
        <source>Loaded folder %1</source>
        <translation>폴더 %1을(를) 불러왔습니다</translation>
    </message>
    <message>
        <source>Download required</source>
        <translation>다운로드 필요</translation>
    </message>
    <message>
        <source>Image analysis requires visual LLM files. Download them now?</source>
        <translation>이미지 분석에는 시각 LLM 파일이 필요합니다. 지금 다운로드하시겠습니까?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Switch local AI to CPU?</source>
        <translation>로컬 AI를 CPU로 전환하시겠습니까?</translation>
    </message>
    <message>
        <source>The local model encountered a GPU error or ran out of memory.</source>
        <translation>로컬 모델에서 GPU 오류가 발생했거나 메모리가 부족합니다.</translation>
    </message>
    <message>
        <source>Retry on CPU instead? Cancel will stop this analysis.</source>
        <translation>대신 CPU에서 다시 시도하시겠습니까? 취소하면 이 분석이 중지됩니다.</translation>
    </message>
    <message>
        <source>[WARN] GPU fallback to CPU declined. Cancelling analysis.</source>
        <translation>[WARN] GPU에서 CPU로의 대체를 거부했습니다. 분석을 취소합니다.</translation>
    </message>
    <message>
        <source>Switch image analysis to CPU?</source>
        <translation>이미지 분석을 CPU로 전환하시겠습니까?</translation>
    </message>
    <message>
        <source>Image analysis failed to start with the GPU backend.</source>
        <translation>GPU 백엔드로 이미지 분석을 시작하지 못했습니다.</translation>
    </message>
    <message>
        <source>Continue without visual analysis?</source>
        <translation>시각 분석 없이 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>Image analysis is unavailable.</source>
        <translation>이미지 분석을 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>Continue this analysis using filenames only? Cancel will stop this analysis.</source>
        <translation>파일 이름만 사용하여 이 분석을 계속하시겠습니까? 취소하면 이 분석이 중지됩니다.</translation>
    </message>
    <message>
        <source>[WARN] Continue without visual analysis declined. Cancelling analysis.</source>
        <translation>[WARN] 시각 분석 없이 계속하기를 거부했습니다. 분석을 취소합니다.</translation>
    </message>
    <message>
        <source>[WARN] Available GPU memory is too low for GPU acceleration. Continuing on CPU (slower).</source>
        <translation>[WARN] 사용 가능한 GPU 메모리가 GPU 가속에 너무 부족합니다. CPU에서 계속합니다(더 느림).</translation>
    </message>
    <message>
        <source>[WARN] GPU acceleration failed to initialize. Continuing on CPU (slower).</source>
        <translation>[WARN] GPU 가속을 초기화하지 못했습니다. CPU에서 계속합니다(더 느림).</translation>
    </message>
    <message>
        <source>Analysis cancelled</source>
        <translation>분석이 취소됨</translation>
    </message>
    <message>
        <source>Destination selected: %1</source>
        <translation>선택한 대상 위치: %1</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>디렉터리</translation>
    </message>
    <message>
        <source>Failed to reset cached categorization for this folder.</source>
        <translation>이 폴더의 캐시된 분류 결과를 초기화하지 못했습니다.</translation>
    </message>
    <message>
        <source>File</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>Folder structure created: %1 new, %2 already existed.</source>
        <translation>폴더 구조를 만들었습니다: 새로 %1개, 기존 %2개.</translation>
    </message>
    <message>
        <source>Keep existing</source>
        <translation>기존 결과 유지</translation>
    </message>
    <message>
        <source>More consistent</source>
        <translation>더 일관되게</translation>
    </message>
    <message>
        <source>More refined</source>
        <translation>더 세분화</translation>
    </message>
    <message>
        <source>Recategorize folder?</source>
        <translation>폴더를 다시 분류하시겠습니까?</translation>
    </message>
    <message>
        <source>Recategorize</source>
        <translation>다시 분류</translation>
    </message>
    <message>
        <source>This folder was categorized using the %1 mode. Do you want to recategorize it now using the %2 mode?</source>
        <translation>이 폴더는 %1 모드로 분류되었습니다. 지금 %2 모드로 다시 분류하시겠습니까?</translation>
    </message>
    <message>
        <source>[ARCHIVE] Already categorized highlights:</source>
        <translation>[ARCHIVE] 이미 분류된 주요 항목:</translation>
    </message>
    <message>
        <source>[DONE] No files to categorize.</source>
        <translation>[DONE] 분류할 파일이 없습니다.</translation>
    </message>
    <message>
        <source>[QUEUE] Items waiting for categorization:</source>
        <translation>[QUEUE] 분류를 기다리는 항목:</translation>
    </message>
    <message>
        <source>[WARN] %1 will be re-categorized: %2</source>
        <translation>[WARN] %1이(가) 다시 분류됩니다: %2</translation>
    </message>
    <message>
        <source>Test mode</source>
        <translation>테스트 모드</translation>
    </message>
    <message>
        <source>An analysis is already running. Stop it before starting a test preset.</source>
        <translation>분석이 이미 실행 중입니다. 테스트 프리셋을 시작하기 전에 중지하세요.</translation>
    </message>
    <message>
        <source>Run large whitelist LLM test?</source>
        <translation>대규모 허용 목록 LLM 테스트를 실행하시겠습니까?</translation>
    </message>
    <message>
        <source>This will configure a temporary large whitelist, create sample files, and run the normal analysis flow with the currently selected real LLM.</source>
        <translation>임시 대규모 허용 목록을 구성하고 샘플 파일을 만든 다음, 현재 선택한 실제 LLM으로 일반 분석 과정을 실행합니다.</translation>
    </message>
    <message>
        <source>Previous cached results for this sample folder will be cleared so the LLM is called again.

The sample folder is:
%1

Expected broad categories:
%2</source>
        <translation>LLM이 다시 호출되도록 이 샘플 폴더의 이전 캐시 결과가 지워집니다.

샘플 폴더:
%1

예상되는 큰 카테고리:
%2</translation>
    </message>
    <message>
        <source>Run test</source>
        <translation>테스트 실행</translation>
    </message>
    <message>
        <source>Could not clear previous cached results for the large whitelist test preset.</source>
        <translation>대규모 허용 목록 테스트 프리셋의 이전 캐시 결과를 지울 수 없습니다.</translation>
    </message>
    <message>
        <source>Running large whitelist LLM test…</source>
        <translation>대규모 허용 목록 LLM 테스트 실행 중…</translation>
    </message>
    <message>
        <source>Current whitelists will be re-imported afterwards so selected whitelists still work.</source>
        <translation>선택한 허용 목록이 계속 작동하도록 현재 허용 목록을 그 후에 다시 가져옵니다.</translation>
    </message>
    <message>
        <source>Failed to clear the categorization cache.</source>
        <translation>분류 캐시를 지우지 못했습니다.</translation>
    </message>
    <message>
        <source>Failed to reset learned behavior: %1</source>
        <translation>학습된 동작을 초기화하지 못했습니다: %1</translation>
    </message>
    <message>
        <source>Learned behavior reset. Current whitelists remain configured.</source>
        <translation>학습된 동작을 초기화했습니다. 현재 허용 목록 설정은 그대로 유지됩니다.</translation>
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
        <source>This removes category examples learned from your approved reviews. It does not clear ordinary caches or touch your files.</source>
        <translation>승인한 검토에서 학습한 카테고리 예시를 제거합니다. 일반 캐시는 지우지 않으며 파일은 건드리지 않습니다.</translation>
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
        <translation>마지막 실행 취소</translation>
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
        <translation>이 폴더에 공급자별 호환 모드를 사용하려면 지금 &quot;%1&quot; 플러그인 모드를 설치하세요.</translation>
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
        <translation>&quot;%1&quot;을(를) 설치했습니다. 이제 앱이 감지된 클라우드 폴더에 대해 호환 모드로 전환합니다.</translation>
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
        <translation>기본 플러그인 지원 사용 불가</translation>
    </message>
    <message>
        <source>A %1 folder has been detected, but the &quot;%2&quot; plugin mode is not available on this build. The app will continue in local filesystem mode.</source>
        <translation>%1 폴더가 감지되었지만 이 빌드에서는 &quot;%2&quot; 플러그인 모드를 사용할 수 없습니다. 앱은 로컬 파일 시스템 모드로 계속합니다.</translation>
    </message>
    <message>
        <source>A %1 folder has been detected. Sorting on it is not currently supported in native mode via a plugin. The app will continue in local filesystem mode.</source>
        <translation>%1 폴더가 감지되었습니다. 현재 플러그인을 통한 기본 모드에서는 이 폴더의 정리가 지원되지 않습니다. 앱은 로컬 파일 시스템 모드로 계속합니다.</translation>
    </message>
    <message>
        <source>Detected a supported cloud folder. The app switched to %1 compatibility mode.</source>
        <translation>지원되는 클라우드 폴더가 감지되었습니다. 앱이 %1 호환 모드로 전환했습니다.</translation>
    </message>
    <message>
        <source>Detected a supported cloud folder using %1. The app switched to %2 compatibility mode.</source>
        <translation>%1을(를) 사용하는 지원되는 클라우드 폴더가 감지되었습니다. 앱이 %2 호환 모드로 전환했습니다.</translation>
    </message>
    <message>
        <source>Compatibility Mode Active</source>
        <translation>호환 모드 활성화됨</translation>
    </message>
    <message>
        <source>Loaded backend: Custom API</source>
        <translation>불러온 백엔드: 사용자 지정 API</translation>
    </message>
    <message>
        <source>Loaded backend: Gemini API</source>
        <translation>불러온 백엔드: Gemini API</translation>
    </message>
    <message>
        <source>Loaded backend: OpenAI API</source>
        <translation>불러온 백엔드: OpenAI API</translation>
    </message>
    <message>
        <source>Loaded backend: Remote API</source>
        <translation>불러온 백엔드: 원격 API</translation>
    </message>
    <message>
        <source>Checking local backend...</source>
        <translation>로컬 백엔드 확인 중...</translation>
    </message>
    <message>
        <source>Loaded GPU backend: %1 with %2</source>
        <translation>불러온 GPU 백엔드: %1, %2 사용</translation>
    </message>
    <message>
        <source>Plugin used: %1</source>
        <translation>사용한 플러그인: %1</translation>
    </message>
    <message>
        <source>Folder-structure guidance is active for the destination folder.</source>
        <translation>대상 폴더에 폴더 구조 안내가 적용 중입니다.</translation>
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
        <translation>이 폴더는 Johnny.Decimal 보관함으로 보입니다.</translation>
    </message>
    <message>
        <source>The %1 looks like a Johnny.Decimal archive.</source>
        <translation>%1은(는) Johnny.Decimal 보관함으로 보입니다.</translation>
    </message>
    <message>
        <source>%1 is installed but disabled. Enable it to load its folder guidance.</source>
        <translation>%1이(가) 설치되어 있지만 비활성화되어 있습니다. 폴더 안내를 불러오려면 활성화하세요.</translation>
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
        <translation>제안하지 않음</translation>
    </message>
    <message>
        <source>%1 can add dedicated starter folders and routing guidance.</source>
        <translation>%1은(는) 전용 시작 폴더와 폴더 배정 안내를 추가할 수 있습니다.</translation>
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
        <translation>플러그인 패키지 사용 불가</translation>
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
        <translation>모든 LLM이 기존 폴더 구조를 똑같이 잘 다루지는 않습니다. 대상 폴더를 고를 때 최상의 결과를 얻으려면 Qwen3.5 4B를 권장합니다.

Gemma 1.1 7B와 API로 사용하는 LLM도 적합한 선택입니다.

현재 모델을 계속 사용하거나 LLM 선택에서 바꿀 수 있습니다.</translation>
    </message>
    <message>
        <source>The analysis cannot start because its lock file could not be created.</source>
        <translation>잠금 파일을 만들 수 없어 분석을 시작할 수 없습니다.</translation>
    </message>
    <message>
        <source>%1 more not restored: see the details.</source>
        <translation>%1개가 더 복원되지 않았습니다. 자세한 내용을 보십시오.</translation>
    </message>
    <message>
        <source>an undo</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <source>an analysis</source>
        <translation>분석</translation>
    </message>
    <message>
        <source>the compatibility check</source>
        <translation>호환성 검사</translation>
    </message>
    <message>
        <source>a folder structure translation</source>
        <translation>폴더 구조 번역</translation>
    </message>
    <message>
        <source>a job without a window</source>
        <translation>창 없는 작업</translation>
    </message>
    <message>
        <source>held by %1, process %2</source>
        <translation>사용 중: %1, 프로세스 %2</translation>
    </message>
    <message>
        <source>held by %1</source>
        <translation>사용 중: %1</translation>
    </message>
    <message>
        <source>Categorization cache unavailable: %1</source>
        <translation>분류 캐시를 사용할 수 없음: %1</translation>
    </message>
    <message>
        <source>Categorization cache unavailable</source>
        <translation>분류 캐시를 사용할 수 없음</translation>
    </message>
    <message>
        <source>The categorization cache %1 cannot be used: %2

No analysis starts without it, so that no answer of the model is lost. Check the file and its folder (or move it away, and a new cache is made), then restart.</source>
        <translation>분류 캐시 %1을(를) 사용할 수 없습니다: %2

모델의 응답을 잃지 않도록 캐시 없이는 분석을 시작하지 않습니다. 파일과 해당 폴더를 확인한 다음(또는 파일을 다른 곳으로 옮기면 새 캐시가 만들어집니다) 다시 시작하십시오.</translation>
    </message>
    <message>
        <source>The whitelist file %1 could not be read. It is left as it was, with a copy at %2; the built-in whitelists are used until you save a change to them.</source>
        <translation>허용 목록 파일 %1을(를) 읽을 수 없습니다. 파일은 그대로 두었고 사본은 %2에 있습니다. 변경 사항을 저장할 때까지 기본 제공 허용 목록을 사용합니다.</translation>
    </message>
    <message>
        <source>Loaded backend: CPU</source>
        <translation>불러온 백엔드: CPU</translation>
    </message>
    <message>
        <source>Loaded backend: CPU with %1</source>
        <translation>불러온 백엔드: CPU, %1 사용</translation>
    </message>
    <message>
        <source>Folder contents</source>
        <translation>폴더 내용</translation>
    </message>
    <message>
        <source>Analysis results</source>
        <translation>분석 결과</translation>
    </message>
    <message numerus="yes">
        <source>Restored %n file(s).</source>
        <translation>
            <numerusform>파일 %n개를 복원했습니다.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Skipped %n.</source>
        <translation>
            <numerusform>%n개를 건너뛰었습니다.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n listed file(s) had not been moved.</source>
        <translation>
            <numerusform>목록의 파일 %n개는 이동되지 않은 상태였습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>Browse for the folder to sort</source>
        <translation>찾아보기: 정리할 폴더</translation>
    </message>
    <message>
        <source>Browse for the destination folder</source>
        <translation>찾아보기: 대상 폴더</translation>
    </message>
    <message>
        <source>Sorting mode</source>
        <translation>정리 방식</translation>
    </message>
    <message>
        <source>the review was closed during its apply: %1 of %2 rows were not reached</source>
        <translation>적용 중에 검토 창이 닫혔습니다: %2개 행 중 %1개 행에 도달하지 못했습니다</translation>
    </message>
    <message>
        <source>Applying changes…</source>
        <translation>변경 사항 적용 중…</translation>
    </message>
    <message>
        <source>Undoing…</source>
        <translation>되돌리는 중…</translation>
    </message>
    <message>
        <source>Moving the files back</source>
        <translation>파일을 원래 위치로 옮기는 중</translation>
    </message>
    <message>
        <source>Updating the history and the cache</source>
        <translation>기록과 캐시를 업데이트하는 중</translation>
    </message>
    <message>
        <source>There was nothing left to undo: the files of the last run are already back in their places.</source>
        <translation>실행 취소할 것이 남아 있지 않았습니다. 마지막 실행의 파일은 이미 제자리에 돌아가 있습니다.</translation>
    </message>
</context>
<context>
    <name>MessageBoxIconAccessible</name>
    <message>
        <source>Information</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>질문</translation>
    </message>
</context>
<context>
    <name>PluginsDialog</name>
    <message>
        <source>Manage plugins</source>
        <translation>플러그인 관리</translation>
    </message>
    <message>
        <source>Folder structure plugins</source>
        <translation>폴더 구조 플러그인</translation>
    </message>
    <message>
        <source>Storage plugins</source>
        <translation>저장소 플러그인</translation>
    </message>
    <message>
        <source>Uninstall plugin</source>
        <translation>플러그인 제거</translation>
    </message>
    <message>
        <source>Uninstall the plugin %1?</source>
        <translation>플러그인 %1을(를) 제거할까요?</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>%1 s</source>
        <translation>%1초</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1ms</translation>
    </message>
    <message>
        <source>%1 total</source>
        <translation>합계 %1</translation>
    </message>
    <message>
        <source> (tokenize %1, eval %2, gen %3)</source>
        <translation> (토큰화 %1, 평가 %2, 생성 %3)</translation>
    </message>
    <message>
        <source>, image batches %1/%2</source>
        <translation>, 이미지 배치 %1/%2</translation>
    </message>
    <message>
        <source>Local LLM (%1)</source>
        <translation>로컬 LLM (%1)</translation>
    </message>
    <message>
        <source>Local LLM</source>
        <translation>로컬 LLM</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Custom: %1</source>
        <translation>사용자 지정: %1</translation>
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
        <translation>자동</translation>
    </message>
    <message>
        <source>%1 (auto)</source>
        <translation>%1(자동)</translation>
    </message>
    <message>
        <source>GPU via CUDA unavailable</source>
        <translation>CUDA를 통한 GPU 사용 불가</translation>
    </message>
    <message>
        <source>Vulkan unavailable</source>
        <translation>Vulkan 사용 불가</translation>
    </message>
    <message>
        <source>GPU via Vulkan unavailable</source>
        <translation>Vulkan을 통한 GPU 사용 불가</translation>
    </message>
    <message>
        <source>GPU via Metal unavailable</source>
        <translation>Metal을 통한 GPU 사용 불가</translation>
    </message>
    <message>
        <source>GPU init failed</source>
        <translation>GPU 초기화 실패</translation>
    </message>
    <message>
        <source>GPU (target: %1)</source>
        <translation>GPU(대상: %1)</translation>
    </message>
    <message>
        <source>CPU (%1)</source>
        <translation>CPU (%1)</translation>
    </message>
    <message>
        <source>CPU threads detected: %1</source>
        <translation>감지된 CPU 스레드: %1</translation>
    </message>
    <message>
        <source>GPU backend override: %1</source>
        <translation>GPU 백엔드 재정의: %1</translation>
    </message>
    <message>
        <source>GPU memory allocation (Metal): %1 free / %2 total</source>
        <translation>GPU 메모리 할당(Metal): 여유 %1 / 전체 %2</translation>
    </message>
    <message>
        <source>GPU memory allocation (Metal): unavailable</source>
        <translation>GPU 메모리 할당(Metal): 사용할 수 없음</translation>
    </message>
    <message>
        <source>optimal</source>
        <translation>최적</translation>
    </message>
    <message>
        <source>acceptable</source>
        <translation>적정</translation>
    </message>
    <message>
        <source>a bit long</source>
        <translation>약간 김</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>결과</translation>
    </message>
    <message>
        <source>Categorization speed: unavailable</source>
        <translation>분류 속도: 사용할 수 없음</translation>
    </message>
    <message>
        <source>Document analysis speed: unavailable</source>
        <translation>문서 분석 속도: 사용할 수 없음</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>실패</translation>
    </message>
    <message>
        <source>Categorization speed: %1</source>
        <translation>분류 속도: %1</translation>
    </message>
    <message>
        <source>Document analysis speed: %1</source>
        <translation>문서 분석 속도: %1</translation>
    </message>
    <message>
        <source>Image analysis speed: unavailable</source>
        <translation>이미지 분석 속도: 사용할 수 없음</translation>
    </message>
    <message>
        <source>Image analysis speed: %1</source>
        <translation>이미지 분석 속도: %1</translation>
    </message>
    <message>
        <source>Recommended Local LLM choice: %1</source>
        <translation>권장 로컬 LLM: %1</translation>
    </message>
    <message>
        <source>For existing folder structures, we recommend Qwen3.5 4B. Gemma 1.1 7B and API models are alternatives. These speed tests do not measure folder-routing accuracy.</source>
        <translation>기존 폴더 구조에는 Qwen3.5 4B를 권장합니다. Gemma 1.1 7B와 API 모델도 대안입니다. 이 속도 테스트는 폴더 배정의 정확도를 측정하지 않습니다.</translation>
    </message>
    <message>
        <source>You can toggle LLMs in Settings -&gt; Select LLM</source>
        <translation>LLM은 설정 -&gt; LLM 선택에서 전환할 수 있습니다</translation>
    </message>
    <message>
        <source>Local model: %1</source>
        <translation>로컬 모델: %1</translation>
    </message>
    <message>
        <source>    Measuring categorization (warm-up + %1 run(s))...</source>
        <translation>    분류 측정 중(준비 실행 + %1회 실행)...</translation>
    </message>
    <message>
        <source>    Measuring document analysis (warm-up + %1 run(s))...</source>
        <translation>    문서 분석 측정 중(준비 실행 + %1회 실행)...</translation>
    </message>
    <message>
        <source>done</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>    Warm-up: %1</source>
        <translation>    준비 실행: %1</translation>
    </message>
    <message>
        <source>    Init: %1</source>
        <translation>    초기화: %1</translation>
    </message>
    <message>
        <source>    Per-item (median of %1): %2</source>
        <translation>    항목당(%1회 중앙값): %2</translation>
    </message>
    <message>
        <source>    Per-item runs: %1</source>
        <translation>    항목당 실행: %1</translation>
    </message>
    <message>
        <source>Details: %1</source>
        <translation>세부 정보: %1</translation>
    </message>
    <message>
        <source>Backend used: %1</source>
        <translation>사용한 백엔드: %1</translation>
    </message>
    <message>
        <source>Categorization: %1</source>
        <translation>분류: %1</translation>
    </message>
    <message>
        <source>Document analysis: %1</source>
        <translation>문서 분석: %1</translation>
    </message>
    <message>
        <source>Model failed to load: %1</source>
        <translation>모델을 불러오지 못했습니다: %1</translation>
    </message>
    <message>
        <source>What&apos;s new in version %1:</source>
        <translation>버전 %1의 새로운 기능:</translation>
    </message>
    <message>
        <source>- %1</source>
        <translation>- %1</translation>
    </message>
    <message>
        <source>Required Update Available</source>
        <translation>필수 업데이트 있음</translation>
    </message>
    <message>
        <source>A new update is available. It is required because of major improvements.</source>
        <translation>새 업데이트가 있습니다. 주요 개선 사항 때문에 필수 업데이트입니다.</translation>
    </message>
    <message>
        <source>Please update to continue. If you choose to quit, the application will close.</source>
        <translation>계속하려면 업데이트하세요. 종료를 선택하면 애플리케이션이 닫힙니다.</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>지금 업데이트</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>Optional Update Available</source>
        <translation>선택적 업데이트 있음</translation>
    </message>
    <message>
        <source>An optional update is available. Would you like to update now?</source>
        <translation>선택적 업데이트가 있습니다. 지금 업데이트하시겠습니까?</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>이 버전 건너뛰기</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>No download target is available for this update.</source>
        <translation>이 업데이트에 사용할 수 있는 다운로드 대상이 없습니다.</translation>
    </message>
    <message>
        <source>The download page could not be opened. Open %1 in a browser to update.</source>
        <translation>다운로드 페이지를 열 수 없습니다. 업데이트하려면 브라우저에서 %1을(를) 여세요.</translation>
    </message>
    <message>
        <source>Update Failed</source>
        <translation>업데이트 실패</translation>
    </message>
    <message>
        <source>Update manually</source>
        <translation>수동으로 업데이트</translation>
    </message>
    <message>
        <source>Downloading the update installer...</source>
        <translation>업데이트 설치 프로그램 다운로드 중...</translation>
    </message>
    <message>
        <source>Downloading Update</source>
        <translation>업데이트 다운로드 중</translation>
    </message>
    <message>
        <source>Visit the Website</source>
        <translation>웹사이트 방문</translation>
    </message>
    <message>
        <source>The source code is available %1.</source>
        <translation>소스 코드는 %1에서 받을 수 있습니다.</translation>
    </message>
    <message>
        <source>here</source>
        <translation>여기</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>%1 정보</translation>
    </message>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>만든 사람들</translation>
    </message>
    <message>
        <source>Quick Start Guide</source>
        <translation>빠른 시작 안내서</translation>
    </message>
    <message>
        <source>About the AGPL License</source>
        <translation>AGPL 라이선스 정보</translation>
    </message>
    <message>
        <source>%1 is free software: you can redistribute it and modify it under the terms of the GNU Affero General Public License, version 3.&lt;br&gt;&lt;br&gt;You can access the full source code at %2.&lt;br&gt;&lt;br&gt;A full copy of the license is provided with this application and available online at %3.</source>
        <translation>%1은(는) 자유 소프트웨어입니다. GNU Affero 일반 공중 사용 허가서 버전 3의 조건에 따라 재배포하고 수정할 수 있습니다.&lt;br&gt;&lt;br&gt;전체 소스 코드는 %2에서 받을 수 있습니다.&lt;br&gt;&lt;br&gt;라이선스 전문은 이 애플리케이션과 함께 제공되며 %3에서도 온라인으로 볼 수 있습니다.</translation>
    </message>
    <message>
        <source>Edit whitelist</source>
        <translation>허용 목록 편집</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>이름:</translation>
    </message>
    <message>
        <source>Main categories / top-level folders (comma separated):</source>
        <translation>주 카테고리 / 최상위 폴더(쉼표로 구분):</translation>
    </message>
    <message>
        <source>Global subcategories (optional; active when category-specific rows are empty):</source>
        <translation>전역 하위 카테고리(선택 사항, 카테고리별 행이 비어 있을 때 적용):</translation>
    </message>
    <message>
        <source>Category-specific subcategories (optional; active when global subcategories are empty):</source>
        <translation>카테고리별 하위 카테고리(선택 사항, 전역 하위 카테고리가 비어 있을 때 적용):</translation>
    </message>
    <message>
        <source>This name cannot be used for a whitelist.</source>
        <translation>이 이름은 허용 목록에 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>A whitelist named &quot;%1&quot; already exists.</source>
        <translation>&quot;%1&quot; 허용 목록이 이미 있습니다.</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>실패</translation>
    </message>
    <message>
        <source>Passed (%1)</source>
        <translation>통과 (%1)</translation>
    </message>
    <message>
        <source>Test the selected model using the backend chosen above.</source>
        <translation>위에서 선택한 백엔드로 선택한 모델을 테스트합니다.</translation>
    </message>
    <message>
        <source>Compatibility Benchmark</source>
        <translation>호환성 벤치마크</translation>
    </message>
    <message>
        <source>Backend</source>
        <translation>백엔드</translation>
    </message>
    <message>
        <source>Automatic (try CPU if GPU fails)</source>
        <translation>자동(GPU가 실패하면 CPU 시도)</translation>
    </message>
    <message>
        <source>All available backends</source>
        <translation>사용 가능한 모든 백엔드</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>모델</translation>
    </message>
    <message>
        <source>Categorization</source>
        <translation>분류</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>문서</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>이미지</translation>
    </message>
    <message>
        <source>Retry selected</source>
        <translation>선택 항목 다시 시도</translation>
    </message>
    <message>
        <source>Retry failed</source>
        <translation>실패 항목 다시 시도</translation>
    </message>
    <message>
        <source>Try chosen backend</source>
        <translation>선택한 백엔드 시도</translation>
    </message>
    <message>
        <source>Run a quick performance check to estimate how image analysis, document analysis, and file categorization will perform on your system.</source>
        <translation>빠른 성능 검사를 실행하여 이 시스템에서 이미지 분석, 문서 분석, 파일 분류가 어떻게 수행될지 예측합니다.</translation>
    </message>
    <message>
        <source>Tests all downloaded local text and visual models, including custom GGUF models. API services and folder-routing accuracy are not benchmarked.</source>
        <translation>사용자 지정 GGUF 모델을 포함하여 다운로드한 모든 로컬 텍스트 및 시각 모델을 테스트합니다. API 서비스와 폴더 배정 정확도는 벤치마크하지 않습니다.</translation>
    </message>
    <message>
        <source>It is recommended to quit any CPU- and GPU-intensive applications before running this test.</source>
        <translation>이 테스트를 실행하기 전에 CPU와 GPU를 많이 사용하는 애플리케이션을 모두 종료하는 것이 좋습니다.</translation>
    </message>
    <message>
        <source>Run benchmark</source>
        <translation>벤치마크 실행</translation>
    </message>
    <message>
        <source>Do not auto-show this dialog again</source>
        <translation>이 대화 상자를 다시 자동으로 표시하지 않음</translation>
    </message>
    <message>
        <source>Stop Benchmark</source>
        <translation>벤치마크 중지</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>No previous results yet.</source>
        <translation>아직 이전 결과가 없습니다.</translation>
    </message>
    <message>
        <source>Last run: %1</source>
        <translation>마지막 실행: %1</translation>
    </message>
    <message>
        <source>Previous results:</source>
        <translation>이전 결과:</translation>
    </message>
    <message>
        <source>Last tested: %1</source>
        <translation>마지막 테스트: %1</translation>
    </message>
    <message>
        <source>The analysis runtime is busy. Wait for the current analysis or compatibility check to finish, then try again.</source>
        <translation>분석 런타임이 사용 중입니다. 현재 분석이나 호환성 검사가 끝날 때까지 기다린 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>No usable local LLM files detected. Download a model or add a valid custom GGUF model to run the benchmark.</source>
        <translation>사용 가능한 로컬 LLM 파일이 없습니다. 벤치마크를 실행하려면 모델을 다운로드하거나 유효한 사용자 지정 GGUF 모델을 추가하세요.</translation>
    </message>
    <message>
        <source>Could not start the compatibility check: %1</source>
        <translation>호환성 검사를 시작할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>[STOP] Benchmark will stop after the current step is processed.</source>
        <translation>[STOP] 현재 단계가 처리된 후 벤치마크가 중지됩니다.</translation>
    </message>
    <message>
        <source>Starting system compatibility check...</source>
        <translation>시스템 호환성 검사 시작 중...</translation>
    </message>
    <message>
        <source>Temporary directory setup failed; benchmark sample file creation may fail.</source>
        <translation>임시 디렉터리 설정에 실패했습니다. 벤치마크 샘플 파일을 만들지 못할 수 있습니다.</translation>
    </message>
    <message>
        <source>Image analysis: %1</source>
        <translation>이미지 분석: %1</translation>
    </message>
    <message>
        <source>The selected model files changed or are no longer available. Run the benchmark again to discover current models.</source>
        <translation>선택한 모델 파일이 변경되었거나 더 이상 사용할 수 없습니다. 현재 모델을 찾으려면 벤치마크를 다시 실행하세요.</translation>
    </message>
    <message>
        <source>No matching model/backend pairs are available to test.</source>
        <translation>테스트할 수 있는 일치하는 모델/백엔드 조합이 없습니다.</translation>
    </message>
    <message>
        <source>Testing %1 on %2</source>
        <translation>%2에서 %1 테스트 중</translation>
    </message>
    <message>
        <source>Model/backend check passed.</source>
        <translation>모델/백엔드 검사를 통과했습니다.</translation>
    </message>
    <message>
        <source>Model/backend check failed: %1</source>
        <translation>모델/백엔드 검사 실패: %1</translation>
    </message>
    <message>
        <source>The GPU attempt failed. Testing this model on CPU as a separate result.</source>
        <translation>GPU 시도가 실패했습니다. 이 모델을 CPU에서 별도의 결과로 테스트합니다.</translation>
    </message>
    <message>
        <source>Benchmark stopped.</source>
        <translation>벤치마크가 중지되었습니다.</translation>
    </message>
    <message>
        <source>Benchmark failed: %1</source>
        <translation>벤치마크 실패: %1</translation>
    </message>
    <message>
        <source>Edit selected items</source>
        <translation>선택 항목 편집</translation>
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
    <message>
        <source>Stopped</source>
        <translation>중지됨</translation>
    </message>
    <message>
        <source>Version %1 is available; this is version %2.</source>
        <translation>버전 %1을(를) 사용할 수 있습니다. 현재 버전은 %2입니다.</translation>
    </message>
    <message>
        <source>What&apos;s new in version %1</source>
        <translation>버전 %1의 새로운 기능</translation>
    </message>
    <message>
        <source>Copyright (C) 2024-2026 quennet. All rights reserved where not granted by the licence.</source>
        <translation>Copyright (C) 2024-2026 quennet. 라이선스가 허용하지 않는 모든 권리는 보유합니다.</translation>
    </message>
    <message>
        <source>Made by the Tessary developers</source>
        <translation>Tessary 개발자들이 만들었습니다</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>버전: %1</translation>
    </message>
    <message>
        <source>None of the tested models passed both tests.</source>
        <translation>테스트한 모델 중 두 테스트를 모두 통과한 모델이 없습니다.</translation>
    </message>
    <message>
        <source>GPU backends available: %1</source>
        <translation>사용 가능한 GPU 백엔드: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Benchmark results</source>
        <translation>벤치마크 결과</translation>
    </message>
    <message>
        <source>%1 logo</source>
        <translation>%1 로고</translation>
    </message>
    <message>
        <source>Not run</source>
        <translation>실행 안 함</translation>
    </message>
    <message>
        <source>The requested backend is not available in this application session.</source>
        <translation>요청한 백엔드를 이 애플리케이션 세션에서 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>Stopped before this check finished.</source>
        <translation>이 검사가 끝나기 전에 중지되었습니다.</translation>
    </message>
    <message>
        <source>Not run: the benchmark was stopped before this check.</source>
        <translation>실행 안 함: 이 검사 전에 벤치마크가 중지되었습니다.</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>실패: %1</translation>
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
        <translation>원래 경로가 이미 있음: %1</translation>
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
        <translation>식별 정보 불일치: %1</translation>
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
        <translation>저장소 공급자 없음: %1</translation>
    </message>
    <message>
        <source>Restored but could not update history row %1: %2</source>
        <translation>복원했지만 기록 행 %1을(를) 업데이트할 수 없음: %2</translation>
    </message>
    <message>
        <source>Undo complete</source>
        <translation>실행 취소 완료</translation>
    </message>
    <message numerus="yes">
        <source>Restored %n item(s).</source>
        <translation>
            <numerusform>항목 %n개를 복원했습니다.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Skipped %n.</source>
        <translation>
            <numerusform>%n개를 건너뛰었습니다.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ShownReasonText</name>
    <message>
        <source>The model&apos;s answer is not valid UTF-8 text.</source>
        <translation>모델의 답이 올바른 UTF-8 텍스트가 아닙니다.</translation>
    </message>
    <message>
        <source>The model&apos;s answer is malformed JSON or markup (cut short or broken).</source>
        <translation>모델의 답이 잘못된 JSON 또는 마크업입니다(잘렸거나 손상됨).</translation>
    </message>
    <message>
        <source>The model found no suitable permitted category.</source>
        <translation>모델이 알맞은 허용 카테고리를 찾지 못했습니다.</translation>
    </message>
    <message>
        <source>The model&apos;s answer has a label with nothing visible in it.</source>
        <translation>모델의 답에 보이는 문자가 없는 레이블이 있습니다.</translation>
    </message>
    <message>
        <source>The model found no suitable category.</source>
        <translation>모델이 알맞은 카테고리를 찾지 못했습니다.</translation>
    </message>
    <message>
        <source>The model&apos;s answer &apos;%1 : %2&apos; lies outside the active whitelist.</source>
        <translation>모델의 답 &apos;%1 : %2&apos;이(가) 활성 허용 목록 밖에 있습니다.</translation>
    </message>
    <message>
        <source>The model&apos;s answer is not a valid category: %1.</source>
        <translation>모델의 답이 올바른 카테고리가 아닙니다: %1.</translation>
    </message>
    <message>
        <source>The model could not categorize this entry: %1</source>
        <translation>모델이 이 항목을 분류하지 못했습니다: %1</translation>
    </message>
    <message>
        <source>The model was not asked: the remote service&apos;s settings or key are missing.</source>
        <translation>모델에 묻지 않았습니다: 원격 서비스의 설정 또는 키가 없습니다.</translation>
    </message>
    <message>
        <source>The model was not asked: the run was stopped.</source>
        <translation>모델에 묻지 않았습니다: 실행이 중지되었습니다.</translation>
    </message>
    <message>
        <source>Failed to create LLM client.</source>
        <translation>LLM 클라이언트를 만들지 못했습니다.</translation>
    </message>
    <message>
        <source>Category or subcategory is empty</source>
        <translation>카테고리 또는 하위 카테고리가 비어 있습니다</translation>
    </message>
    <message>
        <source>Category or subcategory exceeds max length</source>
        <translation>카테고리 또는 하위 카테고리가 최대 길이를 넘습니다</translation>
    </message>
    <message>
        <source>Category or subcategory contains disallowed characters</source>
        <translation>카테고리 또는 하위 카테고리에 허용되지 않는 문자가 있습니다</translation>
    </message>
    <message>
        <source>Category or subcategory looks like a file extension</source>
        <translation>카테고리 또는 하위 카테고리가 파일 확장자처럼 보입니다</translation>
    </message>
    <message>
        <source>Category or subcategory is a reserved name</source>
        <translation>카테고리 또는 하위 카테고리가 예약된 이름입니다</translation>
    </message>
    <message>
        <source>Category or subcategory has leading/trailing space or dot</source>
        <translation>카테고리 또는 하위 카테고리가 공백이나 점으로 시작하거나 끝납니다</translation>
    </message>
    <message>
        <source>Category and subcategory are identical</source>
        <translation>카테고리와 하위 카테고리가 같습니다</translation>
    </message>
    <message>
        <source>The starter structure contains an invalid folder path.</source>
        <translation>시작 구조에 잘못된 폴더 경로가 있습니다.</translation>
    </message>
    <message>
        <source>The model did not return the requested folder-name translations. Try again.</source>
        <translation>모델이 요청한 폴더 이름 번역을 돌려주지 않았습니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <source>The model returned an incomplete folder-name translation. Try again.</source>
        <translation>모델이 불완전한 폴더 이름 번역을 돌려주었습니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <source>A folder-name translation is missing. Try again.</source>
        <translation>폴더 이름 번역 하나가 없습니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Two folders received the same translated name. Try translating again.</source>
        <translation>두 폴더가 같은 번역 이름을 받았습니다. 다시 번역하세요.</translation>
    </message>
    <message>
        <source>The translated folder path is invalid. Try translating again.</source>
        <translation>번역된 폴더 경로가 잘못되었습니다. 다시 번역하세요.</translation>
    </message>
    <message>
        <source>Folder-name translation failed.</source>
        <translation>폴더 이름 번역에 실패했습니다.</translation>
    </message>
    <message>
        <source>Select an LLM in Settings &gt; Select LLM to translate folder names.</source>
        <translation>폴더 이름을 번역하려면 설정 &gt; LLM 선택에서 LLM을 고르세요.</translation>
    </message>
    <message>
        <source>Another analysis or compatibility check is running. Try again when it finishes.</source>
        <translation>다른 분석 또는 호환성 검사가 실행 중입니다. 끝난 뒤 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Could not load the selected LLM for folder-name translation.</source>
        <translation>폴더 이름 번역에 쓸 선택한 LLM을 불러오지 못했습니다.</translation>
    </message>
    <message>
        <source>Waiting for review approval.</source>
        <translation>검토 승인을 기다리는 중입니다.</translation>
    </message>
    <message>
        <source>Not applied: the job was stopped.</source>
        <translation>적용되지 않음: 작업이 중지되었습니다.</translation>
    </message>
    <message>
        <source>Could not save the undo plan.</source>
        <translation>실행 취소 계획을 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>No absolute destination folder is set.</source>
        <translation>절대 경로의 대상 폴더가 설정되지 않았습니다.</translation>
    </message>
    <message>
        <source>No undo folder is set.</source>
        <translation>실행 취소 폴더가 설정되지 않았습니다.</translation>
    </message>
    <message>
        <source>Filename is invalid.</source>
        <translation>파일 이름이 잘못되었습니다.</translation>
    </message>
    <message>
        <source>Filename contains disallowed characters.</source>
        <translation>파일 이름에 허용되지 않는 문자가 있습니다.</translation>
    </message>
    <message>
        <source>Filename has leading/trailing space or dot.</source>
        <translation>파일 이름이 공백이나 마침표로 시작하거나 끝납니다.</translation>
    </message>
    <message>
        <source>Filename is a reserved name.</source>
        <translation>파일 이름이 예약된 이름입니다.</translation>
    </message>
    <message>
        <source>Category or subcategory exceeds max length.</source>
        <translation>카테고리 또는 하위 카테고리가 최대 길이를 넘습니다.</translation>
    </message>
    <message>
        <source>Category or subcategory contains disallowed characters.</source>
        <translation>카테고리 또는 하위 카테고리에 허용되지 않는 문자가 있습니다.</translation>
    </message>
    <message>
        <source>Category or subcategory looks like a file extension.</source>
        <translation>카테고리 또는 하위 카테고리가 파일 확장자처럼 보입니다.</translation>
    </message>
    <message>
        <source>Category or subcategory is a reserved name.</source>
        <translation>카테고리 또는 하위 카테고리가 예약된 이름입니다.</translation>
    </message>
    <message>
        <source>Category or subcategory has leading/trailing space or dot.</source>
        <translation>카테고리 또는 하위 카테고리가 공백이나 점으로 시작하거나 끝납니다.</translation>
    </message>
    <message>
        <source>Category and subcategory are identical.</source>
        <translation>카테고리와 하위 카테고리가 같습니다.</translation>
    </message>
    <message>
        <source>Rename-only entry skipped by categorization operation.</source>
        <translation>이름 변경 전용 항목이라 분류 작업에서 건너뛰었습니다.</translation>
    </message>
    <message>
        <source>No rename suggested.</source>
        <translation>제안된 새 이름이 없습니다.</translation>
    </message>
    <message>
        <source>No rename needed.</source>
        <translation>이름을 바꿀 필요가 없습니다.</translation>
    </message>
    <message>
        <source>Rename failed.</source>
        <translation>이름 변경에 실패했습니다.</translation>
    </message>
    <message>
        <source>Target folder does not exist.</source>
        <translation>대상 폴더가 없습니다.</translation>
    </message>
    <message>
        <source>Could not create target folder.</source>
        <translation>대상 폴더를 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>Move failed.</source>
        <translation>이동에 실패했습니다.</translation>
    </message>
    <message>
        <source>Category is missing.</source>
        <translation>범주가 없습니다.</translation>
    </message>
    <message>
        <source>Another entry names the same file.</source>
        <translation>다른 항목이 같은 파일을 가리킵니다.</translation>
    </message>
    <message>
        <source>Entry folder is not an absolute path.</source>
        <translation>항목의 폴더가 절대 경로가 아닙니다.</translation>
    </message>
    <message>
        <source>Entry file name is not a single path component.</source>
        <translation>항목의 파일 이름이 단일 경로 구성 요소가 아닙니다.</translation>
    </message>
    <message>
        <source>Entry lies outside the reviewed paths.</source>
        <translation>항목이 검토한 경로 밖에 있습니다.</translation>
    </message>
    <message>
        <source>Entry changed after review: it was a folder and is now a file.</source>
        <translation>검토 후 항목이 바뀌었습니다: 폴더였는데 지금은 파일입니다.</translation>
    </message>
    <message>
        <source>Entry changed after review: it was a file and is now a folder.</source>
        <translation>검토 후 항목이 바뀌었습니다: 파일이었는데 지금은 폴더입니다.</translation>
    </message>
    <message>
        <source>Entry changed after review: its size was %1 bytes and is now %2 bytes.</source>
        <translation>검토 후 항목이 바뀌었습니다: 크기가 %1바이트였는데 지금은 %2바이트입니다.</translation>
    </message>
    <message>
        <source>Entry changed after review: it was modified after the review.</source>
        <translation>검토 후 항목이 바뀌었습니다: 검토 후에 수정되었습니다.</translation>
    </message>
    <message>
        <source>The destination folder cannot be made: &apos;%1&apos; is a file.</source>
        <translation>대상 폴더를 만들 수 없습니다: &apos;%1&apos;은(는) 파일입니다.</translation>
    </message>
    <message>
        <source>Destination folder leads outside the chosen folder through &apos;%1&apos;.</source>
        <translation>대상 폴더가 &apos;%1&apos;을(를) 거쳐 선택한 폴더 밖으로 이어집니다.</translation>
    </message>
    <message>
        <source>Target folder must be relative.</source>
        <translation>대상 폴더는 상대 경로여야 합니다.</translation>
    </message>
    <message>
        <source>Target folder is empty.</source>
        <translation>대상 폴더가 비어 있습니다.</translation>
    </message>
    <message>
        <source>Target folder path is too long.</source>
        <translation>대상 폴더 경로가 너무 깁니다.</translation>
    </message>
    <message>
        <source>Target folder contains an invalid path segment.</source>
        <translation>대상 폴더에 잘못된 경로 구성 요소가 있습니다.</translation>
    </message>
    <message>
        <source>Target folder segment is too long.</source>
        <translation>대상 폴더의 구성 요소가 너무 깁니다.</translation>
    </message>
    <message>
        <source>Target folder contains disallowed characters.</source>
        <translation>대상 폴더에 허용되지 않는 문자가 있습니다.</translation>
    </message>
    <message>
        <source>Target folder segment has leading/trailing space or dot.</source>
        <translation>대상 폴더의 구성 요소가 공백이나 마침표로 시작하거나 끝납니다.</translation>
    </message>
    <message>
        <source>Target folder segment is a reserved name.</source>
        <translation>대상 폴더의 구성 요소가 예약된 이름입니다.</translation>
    </message>
    <message>
        <source>Target folder lies outside the destination folder.</source>
        <translation>대상 폴더가 선택한 폴더 밖에 있습니다.</translation>
    </message>
    <message>
        <source>Invalid category/subcategory: %1</source>
        <translation>잘못된 범주/하위 범주: %1</translation>
    </message>
    <message>
        <source>Invalid folder: %1</source>
        <translation>잘못된 폴더: %1</translation>
    </message>
    <message>
        <source>Invalid file name: %1</source>
        <translation>잘못된 파일 이름: %1</translation>
    </message>
    <message>
        <source>Invalid destination file name: %1</source>
        <translation>잘못된 대상 파일 이름: %1</translation>
    </message>
    <message>
        <source>Source folder is empty</source>
        <translation>원본 폴더가 비어 있습니다</translation>
    </message>
    <message>
        <source>Source folder is not an absolute path</source>
        <translation>원본 폴더가 절대 경로가 아닙니다</translation>
    </message>
    <message>
        <source>Destination folder is not an absolute path</source>
        <translation>대상 폴더가 절대 경로가 아닙니다</translation>
    </message>
    <message>
        <source>File name is empty</source>
        <translation>파일 이름이 비어 있습니다</translation>
    </message>
    <message>
        <source>File name is . or ..</source>
        <translation>파일 이름이 . 또는 ..입니다</translation>
    </message>
    <message>
        <source>File name contains a path separator</source>
        <translation>파일 이름에 경로 구분 기호가 있습니다</translation>
    </message>
    <message>
        <source>No target folder was chosen in &apos;%1&apos;: the folder request failed: %2</source>
        <translation>&apos;%1&apos;에서 대상 폴더를 선택하지 못했습니다: 폴더 요청이 실패했습니다: %2</translation>
    </message>
    <message>
        <source>No target folder could be chosen: the destination &apos;%1&apos; has no folders to sort into and new folders are not allowed (sorting mode: existing folder tree).</source>
        <translation>대상 폴더를 선택할 수 없습니다: 대상 &apos;%1&apos;에 정리할 폴더가 없고 새 폴더는 허용되지 않습니다(정렬 방식: 기존 폴더 구조).</translation>
    </message>
    <message>
        <source>No existing folder of &apos;%1&apos; suits this entry and new folders are not allowed.</source>
        <translation>&apos;%1&apos;의 기존 폴더 중 이 항목에 맞는 폴더가 없고 새 폴더는 허용되지 않습니다.</translation>
    </message>
    <message>
        <source>No valid target folder could be chosen in &apos;%1&apos;.</source>
        <translation>&apos;%1&apos;에서 유효한 대상 폴더를 선택할 수 없습니다.</translation>
    </message>
    <message>
        <source>No target folder was chosen in &apos;%1&apos;: the model&apos;s folder answer could not be read.</source>
        <translation>&apos;%1&apos;에서 대상 폴더를 선택하지 못했습니다: 모델의 폴더 응답을 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>The local model did not answer any of the first requests in time. %1</source>
        <translation>로컬 모델이 처음 요청 중 어느 것에도 제시간에 응답하지 않았습니다. %1</translation>
    </message>
    <message>
        <source>Invalid rename: %1</source>
        <translation>잘못된 이름 변경: %1</translation>
    </message>
    <message>
        <source>Validation failed: %1</source>
        <translation>검증 실패: %1</translation>
    </message>
    <message>
        <source>Invalid target folder: %1</source>
        <translation>잘못된 대상 폴더: %1</translation>
    </message>
    <message>
        <source>Target folder does not exist</source>
        <translation>대상 폴더가 없습니다</translation>
    </message>
    <message>
        <source>Filename is empty</source>
        <translation>파일 이름이 비어 있습니다</translation>
    </message>
    <message>
        <source>Filename is invalid</source>
        <translation>파일 이름이 잘못되었습니다</translation>
    </message>
    <message>
        <source>Filename contains disallowed characters</source>
        <translation>파일 이름에 허용되지 않는 문자가 있습니다</translation>
    </message>
    <message>
        <source>Filename has leading/trailing space or dot</source>
        <translation>파일 이름이 공백이나 마침표로 시작하거나 끝납니다</translation>
    </message>
    <message>
        <source>Filename is a reserved name</source>
        <translation>파일 이름이 예약된 이름입니다</translation>
    </message>
    <message>
        <source>Invalid model or row</source>
        <translation>잘못된 모델 또는 행</translation>
    </message>
    <message>
        <source>Base dir empty</source>
        <translation>기준 폴더가 비어 있음</translation>
    </message>
    <message>
        <source>Missing file/category item</source>
        <translation>파일 또는 카테고리 항목 없음</translation>
    </message>
    <message>
        <source>Missing row metadata</source>
        <translation>행 메타데이터 없음</translation>
    </message>
    <message>
        <source>Missing target folder item</source>
        <translation>대상 폴더 항목 없음</translation>
    </message>
    <message>
        <source>Exception building preview record</source>
        <translation>미리 보기 기록을 만드는 중 오류</translation>
    </message>
    <message>
        <source>Entry changed after review: it is another file than the one reviewed.</source>
        <translation>검토 후 항목이 바뀌었습니다: 검토한 파일과 다른 파일입니다.</translation>
    </message>
    <message>
        <source>Entry changed after review: its folder now leads outside the chosen folder.</source>
        <translation>검토 후 항목이 바뀌었습니다: 항목의 폴더가 이제 선택한 폴더 밖으로 이어집니다.</translation>
    </message>
    <message>
        <source>Not analysed or moved: its path is longer than the system allows (%1 bytes, at most %2).</source>
        <translation>분석하거나 이동하지 않음: 경로가 시스템이 허용하는 것보다 깁니다(%1바이트, 최대 %2).</translation>
    </message>
    <message>
        <source>Source path is missing.</source>
        <translation>원본 경로가 없습니다.</translation>
    </message>
    <message>
        <source>Destination path already exists.</source>
        <translation>대상 경로가 이미 있습니다.</translation>
    </message>
    <message>
        <source>Destination path is missing.</source>
        <translation>대상 경로가 없습니다.</translation>
    </message>
    <message>
        <source>Source path already exists.</source>
        <translation>원본 경로가 이미 있습니다.</translation>
    </message>
    <message>
        <source>Not moved: a link that would no longer reach its target.</source>
        <translation>이동하지 않음: 더 이상 대상에 닿지 않게 될 링크입니다.</translation>
    </message>
    <message>
        <source>Not moved: the file is in use by another program (it may still be being written).</source>
        <translation>이동하지 않음: 다른 프로그램이 파일을 사용 중입니다(아직 기록 중일 수 있습니다).</translation>
    </message>
    <message>
        <source>Not moved: a partial download or a lock file of another program.</source>
        <translation>이동하지 않음: 다른 프로그램의 부분 다운로드 또는 잠금 파일입니다.</translation>
    </message>
    <message>
        <source>Not taken back: the entry there is not the one that was moved.</source>
        <translation>되돌리지 않음: 그곳의 항목은 이동한 항목이 아닙니다.</translation>
    </message>
    <message>
        <source>Not taken back: &apos;%1&apos; is no longer the folder the entry was moved into.</source>
        <translation>되돌리지 않음: &apos;%1&apos;은(는) 더 이상 항목을 옮겨 넣은 폴더가 아닙니다.</translation>
    </message>
    <message>
        <source>Not taken back: &apos;%1&apos; is no longer the folder the entry came from.</source>
        <translation>되돌리지 않음: &apos;%1&apos;은(는) 더 이상 항목이 원래 있던 폴더가 아닙니다.</translation>
    </message>
    <message>
        <source>Nothing was moved: &apos;%1&apos; is no longer the folder that was reviewed (it was replaced, or swapped for a link, since).</source>
        <translation>아무것도 이동하지 않음: &apos;%1&apos;은(는) 더 이상 검토한 폴더가 아닙니다(그 뒤에 바뀌었거나 링크로 교체되었습니다).</translation>
    </message>
    <message>
        <source>Copy completed, but failed to remove source &apos;%1&apos;: %2. Complete copy retained at &apos;%3&apos;.</source>
        <translation>복사를 마쳤지만 원본 &apos;%1&apos;을(를) 제거하지 못했습니다: %2. 전체 복사본은 &apos;%3&apos;에 보관됩니다.</translation>
    </message>
    <message>
        <source>Copy completed, but the source changed while it was being copied, so it was kept at &apos;%1&apos;. The copy at &apos;%2&apos; may lack the latest changes.</source>
        <translation>복사를 마쳤지만 복사하는 동안 원본이 바뀌어 &apos;%1&apos;에 보관했습니다. &apos;%2&apos;의 복사본에는 최신 변경 내용이 없을 수 있습니다.</translation>
    </message>
    <message>
        <source>Copy completed, but entries of the source changed or appeared while it was being moved, so they were kept at &apos;%1&apos;. The copy at &apos;%2&apos; may lack them.</source>
        <translation>복사를 마쳤지만 이동하는 동안 원본의 항목이 바뀌거나 새로 생겨 &apos;%1&apos;에 보관했습니다. &apos;%2&apos;의 복사본에는 그 항목이 없을 수 있습니다.</translation>
    </message>
    <message>
        <source>Not moved: the new name is longer than the system allows (%1 bytes, at most %2).</source>
        <translation>이동하지 않음: 새 이름이 시스템이 허용하는 것보다 깁니다(%1바이트, 최대 %2).</translation>
    </message>
    <message>
        <source>Not moved: the destination path is longer than the system allows (%1 bytes, at most %2).</source>
        <translation>이동하지 않음: 대상 경로가 시스템이 허용하는 것보다 깁니다(%1바이트, 최대 %2).</translation>
    </message>
</context>
<context>
    <name>SortingRulesDialog</name>
    <message>
        <source>Could not save settings to &apos;%1&apos;.</source>
        <translation>설정을 &apos;%1&apos;에 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>Sorting Rules</source>
        <translation>정리 규칙</translation>
    </message>
    <message>
        <source>Maximum filename words</source>
        <translation>최대 파일 이름 단어 수</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>이미지</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>문서</translation>
    </message>
    <message>
        <source>%1 words</source>
        <translation>%1단어</translation>
    </message>
    <message>
        <source>Set the maximum number of descriptive words in suggested picture filenames (3 to 6). Added dates and other details may make the full name longer.</source>
        <translation>제안되는 사진 파일 이름에 들어갈 설명 단어의 최대 개수를 설정합니다(3~6). 날짜와 기타 세부 정보가 추가되면 전체 이름이 더 길어질 수 있습니다.</translation>
    </message>
    <message>
        <source>Set the maximum number of descriptive words in suggested document filenames (3 to 6). Added dates and other details may make the full name longer.</source>
        <translation>제안되는 문서 파일 이름에 들어갈 설명 단어의 최대 개수를 설정합니다(3~6). 날짜와 기타 세부 정보가 추가되면 전체 이름이 더 길어질 수 있습니다.</translation>
    </message>
    <message>
        <source>Image filename word limit</source>
        <translation>이미지 파일 이름 단어 제한</translation>
    </message>
    <message>
        <source>Document filename word limit</source>
        <translation>문서 파일 이름 단어 제한</translation>
    </message>
</context>
<context>
    <name>StoragePluginDialog</name>
    <message>
        <source>Manage Storage Plugins</source>
        <translation>저장소 플러그인 관리</translation>
    </message>
    <message>
        <source>Install optional storage plugins to enable compatibility support for cloud-backed folders.</source>
        <translation>클라우드 기반 폴더의 호환성 지원을 사용하려면 선택적 저장소 플러그인을 설치하세요.</translation>
    </message>
    <message>
        <source>Plugin</source>
        <translation>플러그인</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>작업</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>설치</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>제거</translation>
    </message>
    <message>
        <source> (Installed)</source>
        <translation> (설치됨)</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Unknown plugin.</source>
        <translation>알 수 없는 플러그인입니다.</translation>
    </message>
    <message>
        <source>A newer or refreshed package can be installed from the configured plugin source.</source>
        <translation>구성된 플러그인 소스에서 더 새롭거나 갱신된 패키지를 설치할 수 있습니다.</translation>
    </message>
    <message>
        <source>This plugin entry point is not supported by this version of the app.</source>
        <translation>이 버전의 앱은 이 플러그인 진입점을 지원하지 않습니다.</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>업데이트 확인 실패</translation>
    </message>
    <message>
        <source>Failed to check for storage plugin updates.</source>
        <translation>저장소 플러그인 업데이트를 확인하지 못했습니다.</translation>
    </message>
    <message>
        <source>Install failed</source>
        <translation>설치 실패</translation>
    </message>
    <message>
        <source>Failed to install plugin.</source>
        <translation>플러그인을 설치하지 못했습니다.</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>업데이트 실패</translation>
    </message>
    <message>
        <source>Failed to update plugin.</source>
        <translation>플러그인을 업데이트하지 못했습니다.</translation>
    </message>
    <message>
        <source>Uninstall failed</source>
        <translation>제거 실패</translation>
    </message>
    <message>
        <source>Failed to uninstall plugin.</source>
        <translation>플러그인을 제거하지 못했습니다.</translation>
    </message>
    <message>
        <source>Install Storage Plugin</source>
        <translation>저장소 플러그인 설치</translation>
    </message>
    <message>
        <source>Tessary plugins (*.tsryplugin *.zip);;All files (*)</source>
        <translation>Tessary 플러그인 (*.tsryplugin *.zip);;모든 파일 (*)</translation>
    </message>
    <message>
        <source>Failed to install plugin archive.</source>
        <translation>플러그인 압축 파일을 설치하지 못했습니다.</translation>
    </message>
    <message>
        <source>Not supported</source>
        <translation>지원되지 않음</translation>
    </message>
    <message>
        <source>Uninstall removes it</source>
        <translation>제거하면 삭제됩니다</translation>
    </message>
    <message>
        <source>Install adds it</source>
        <translation>설치하면 추가됩니다</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>Install from File...</source>
        <translation>파일에서 설치...</translation>
    </message>
    <message>
        <source>Install from File... with its signed package</source>
        <translation>서명된 패키지로 파일에서 설치...</translation>
    </message>
</context>
<context>
    <name>UiTranslator</name>
    <message>
        <source>Afrikaans</source>
        <translation>아프리칸스어</translation>
    </message>
    <message>
        <source>Akan</source>
        <translation>아칸어</translation>
    </message>
    <message>
        <source>Albanian</source>
        <translation>알바니아어</translation>
    </message>
    <message>
        <source>Amharic</source>
        <translation>암하라어</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>아랍어</translation>
    </message>
    <message>
        <source>Armenian</source>
        <translation>아르메니아어</translation>
    </message>
    <message>
        <source>Assamese</source>
        <translation>아삼어</translation>
    </message>
    <message>
        <source>Azerbaijani</source>
        <translation>아제르바이잔어</translation>
    </message>
    <message>
        <source>Basque</source>
        <translation>바스크어</translation>
    </message>
    <message>
        <source>Belarusian</source>
        <translation>벨라루스어</translation>
    </message>
    <message>
        <source>Bengali</source>
        <translation>벵골어</translation>
    </message>
    <message>
        <source>Bhojpuri</source>
        <translation>보지푸리어</translation>
    </message>
    <message>
        <source>Bosnian</source>
        <translation>보스니아어</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>불가리아어</translation>
    </message>
    <message>
        <source>Burmese</source>
        <translation>버마어</translation>
    </message>
    <message>
        <source>Catalan</source>
        <translation>카탈루냐어</translation>
    </message>
    <message>
        <source>Corsican</source>
        <translation>코르시카어</translation>
    </message>
    <message>
        <source>Croatian</source>
        <translation>크로아티아어</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>체코어</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>덴마크어</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>네덜란드어</translation>
    </message>
    <message>
        <source>English</source>
        <translation>영어</translation>
    </message>
    <message>
        <source>Esperanto</source>
        <translation>에스페란토</translation>
    </message>
    <message>
        <source>Estonian</source>
        <translation>에스토니아어</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>핀란드어</translation>
    </message>
    <message>
        <source>French</source>
        <translation>프랑스어</translation>
    </message>
    <message>
        <source>Frisian</source>
        <translation>프리지아어</translation>
    </message>
    <message>
        <source>Galician</source>
        <translation>갈리시아어</translation>
    </message>
    <message>
        <source>Georgian</source>
        <translation>조지아어</translation>
    </message>
    <message>
        <source>German</source>
        <translation>독일어</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>그리스어</translation>
    </message>
    <message>
        <source>Gujarati</source>
        <translation>구자라트어</translation>
    </message>
    <message>
        <source>Haitian Creole</source>
        <translation>아이티 크리올어</translation>
    </message>
    <message>
        <source>Hausa</source>
        <translation>하우사어</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>히브리어</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>힌디어</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>헝가리어</translation>
    </message>
    <message>
        <source>Icelandic</source>
        <translation>아이슬란드어</translation>
    </message>
    <message>
        <source>Igbo</source>
        <translation>이그보어</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>인도네시아어</translation>
    </message>
    <message>
        <source>Irish</source>
        <translation>아일랜드어</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>이탈리아어</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>일본어</translation>
    </message>
    <message>
        <source>Javanese</source>
        <translation>자바어</translation>
    </message>
    <message>
        <source>Kannada</source>
        <translation>칸나다어</translation>
    </message>
    <message>
        <source>Kazakh</source>
        <translation>카자흐어</translation>
    </message>
    <message>
        <source>Khmer</source>
        <translation>크메르어</translation>
    </message>
    <message>
        <source>Kinyarwanda</source>
        <translation>키냐르완다어</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>한국어</translation>
    </message>
    <message>
        <source>Kurdish</source>
        <translation>쿠르드어</translation>
    </message>
    <message>
        <source>Kyrgyz</source>
        <translation>키르기스어</translation>
    </message>
    <message>
        <source>Lao</source>
        <translation>라오어</translation>
    </message>
    <message>
        <source>Latvian</source>
        <translation>라트비아어</translation>
    </message>
    <message>
        <source>Lithuanian</source>
        <translation>리투아니아어</translation>
    </message>
    <message>
        <source>Luxembourgish</source>
        <translation>룩셈부르크어</translation>
    </message>
    <message>
        <source>Macedonian</source>
        <translation>마케도니아어</translation>
    </message>
    <message>
        <source>Malay</source>
        <translation>말레이어</translation>
    </message>
    <message>
        <source>Malayalam</source>
        <translation>말라얄람어</translation>
    </message>
    <message>
        <source>Maltese</source>
        <translation>몰타어</translation>
    </message>
    <message>
        <source>Marathi</source>
        <translation>마라티어</translation>
    </message>
    <message>
        <source>Mongolian</source>
        <translation>몽골어</translation>
    </message>
    <message>
        <source>Nepali</source>
        <translation>네팔어</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>노르웨이어</translation>
    </message>
    <message>
        <source>Odia</source>
        <translation>오리야어</translation>
    </message>
    <message>
        <source>Pashto</source>
        <translation>파슈토어</translation>
    </message>
    <message>
        <source>Persian</source>
        <translation>페르시아어</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>폴란드어</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>포르투갈어</translation>
    </message>
    <message>
        <source>Punjabi</source>
        <translation>펀자브어</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>루마니아어</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>러시아어</translation>
    </message>
    <message>
        <source>Serbian</source>
        <translation>세르비아어</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>중국어(간체)</translation>
    </message>
    <message>
        <source>Sindhi</source>
        <translation>신디어</translation>
    </message>
    <message>
        <source>Sinhala</source>
        <translation>싱할라어</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>슬로바키아어</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>슬로베니아어</translation>
    </message>
    <message>
        <source>Somali</source>
        <translation>소말리어</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>스페인어</translation>
    </message>
    <message>
        <source>Swahili</source>
        <translation>스와힐리어</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>스웨덴어</translation>
    </message>
    <message>
        <source>Tagalog</source>
        <translation>타갈로그어</translation>
    </message>
    <message>
        <source>Tamil</source>
        <translation>타밀어</translation>
    </message>
    <message>
        <source>Telugu</source>
        <translation>텔루구어</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>태국어</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>중국어(번체)</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>튀르키예어</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>우크라이나어</translation>
    </message>
    <message>
        <source>Urdu</source>
        <translation>우르두어</translation>
    </message>
    <message>
        <source>Uyghur</source>
        <translation>위구르어</translation>
    </message>
    <message>
        <source>Uzbek</source>
        <translation>우즈베크어</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>베트남어</translation>
    </message>
    <message>
        <source>Welsh</source>
        <translation>웨일스어</translation>
    </message>
    <message>
        <source>Xhosa</source>
        <translation>코사어</translation>
    </message>
    <message>
        <source>Yoruba</source>
        <translation>요루바어</translation>
    </message>
    <message>
        <source>Zulu</source>
        <translation>줄루어</translation>
    </message>
    <message>
        <source>&amp;English</source>
        <translation>영어(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;French</source>
        <translation>프랑스어(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;German</source>
        <translation>독일어(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Hindi</source>
        <translation>힌디어(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Italian</source>
        <translation>이탈리아어(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Spanish</source>
        <translation>스페인어(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Turkish</source>
        <translation>튀르키예어(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Korean</source>
        <translation>한국어(&amp;K)</translation>
    </message>
    <message>
        <source>&amp;Simplified Chinese</source>
        <translation>중국어(간체)(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Dutch</source>
        <translation>네덜란드어(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Swedish</source>
        <translation>스웨덴어(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Icelandic</source>
        <translation>아이슬란드어(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Norwegian</source>
        <translation>노르웨이어(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Finnish</source>
        <translation>핀란드어(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Danish</source>
        <translation>덴마크어(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Portuguese</source>
        <translation>포르투갈어(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Polish</source>
        <translation>폴란드어(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Russian</source>
        <translation>러시아어(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Ukrainian</source>
        <translation>우크라이나어(&amp;U)</translation>
    </message>
    <message>
        <source>Sorting rules...</source>
        <translation>정리 규칙...</translation>
    </message>
    <message>
        <source>Choose what to sort, how to group files, and how to name pictures and documents.</source>
        <translation>무엇을 정리할지, 파일을 어떻게 묶을지, 사진과 문서 이름을 어떻게 지을지 선택합니다.</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>찾아보기…</translation>
    </message>
    <message>
        <source>Destination:</source>
        <translation>대상 위치:</translation>
    </message>
    <message>
        <source>Create category folders</source>
        <translation>카테고리 폴더 만들기</translation>
    </message>
    <message>
        <source>Use existing folder structure</source>
        <translation>기존 폴더 구조 사용</translation>
    </message>
    <message>
        <source>Create new category folders, or sort into the existing folders at your chosen destination.</source>
        <translation>새 카테고리 폴더를 만들거나, 선택한 대상 위치의 기존 폴더로 정리합니다.</translation>
    </message>
    <message>
        <source>Stop analyzing</source>
        <translation>분석 중지</translation>
    </message>
    <message>
        <source>Analyze folder</source>
        <translation>폴더 분석</translation>
    </message>
    <message>
        <source>File</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>유형</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>카테고리</translation>
    </message>
    <message>
        <source>Subcategory</source>
        <translation>하위 카테고리</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>디렉터리</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>준비됨</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>파일(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>편집(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>보기(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>설정(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Plugins</source>
        <translation>플러그인(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Development</source>
        <translation>개발(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Tests</source>
        <translation>테스트(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>종료(&amp;Q)</translation>
    </message>
    <message>
        <source>Create folder structure...</source>
        <translation>폴더 구조 만들기...</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>복사(&amp;C)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>잘라내기(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>붙여넣기(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>삭제(&amp;D)</translation>
    </message>
    <message>
        <source>File &amp;Explorer</source>
        <translation>파일 탐색기(&amp;E)</translation>
    </message>
    <message>
        <source>Select &amp;LLM…</source>
        <translation>LLM 선택(&amp;L)…</translation>
    </message>
    <message>
        <source>&amp;About Tessary</source>
        <translation>Tessary 정보(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Quick Start Guide</source>
        <translation>빠른 시작 안내서(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;FAQ</source>
        <translation>자주 묻는 질문(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <source>File Explorer</source>
        <translation>파일 탐색기</translation>
    </message>
    <message>
        <source>Choose the AI models used to sort and rename files. Local models run on your computer; API connections send analysis data to the selected server.</source>
        <translation>파일을 정리하고 이름을 바꾸는 데 사용할 AI 모델을 선택합니다. 로컬 모델은 이 컴퓨터에서 실행되고, API 연결은 분석 데이터를 선택한 서버로 보냅니다.</translation>
    </message>
    <message>
        <source>Create or edit lists of category names to use when sorting into category folders.</source>
        <translation>카테고리 폴더로 정리할 때 사용할 카테고리 이름 목록을 만들거나 편집합니다.</translation>
    </message>
    <message>
        <source>Forget sorting preferences learned from your approved changes. Your files stay in place, and saved analysis results are kept. You will be asked to confirm first.</source>
        <translation>승인한 변경 사항에서 학습한 정리 선호도를 지웁니다. 파일은 그대로 있고 저장된 분석 결과도 유지됩니다. 먼저 확인을 요청합니다.</translation>
    </message>
    <message>
        <source>Review or clear results saved from earlier analyses. This does not delete your files.</source>
        <translation>이전 분석에서 저장된 결과를 검토하거나 지웁니다. 파일은 삭제되지 않습니다.</translation>
    </message>
    <message>
        <source>Choose the language for the app&apos;s windows and menus.</source>
        <translation>앱의 창과 메뉴에 사용할 언어를 선택합니다.</translation>
    </message>
    <message>
        <source>Choose the language for category folder names and suggested filenames. Existing folders keep their names.</source>
        <translation>카테고리 폴더 이름과 제안 파일 이름에 사용할 언어를 선택합니다. 기존 폴더는 이름이 유지됩니다.</translation>
    </message>
    <message>
        <source>Cancelling analysis…</source>
        <translation>분석 취소 중…</translation>
    </message>
    <message>
        <source>Analyzing…</source>
        <translation>분석 중…</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>폴더:</translation>
    </message>
    <message>
        <source>Choose the folder containing the files you want to sort.</source>
        <translation>정리할 파일이 들어 있는 폴더를 선택합니다.</translation>
    </message>
    <message>
        <source>Choose where sorted files and folders should go. Leave this blank to sort within the folder you are analyzing. Renaming alone does not move files.</source>
        <translation>정리한 파일과 폴더를 둘 위치를 선택합니다. 비워 두면 분석 중인 폴더 안에서 정리합니다. 이름만 바꾸는 경우에는 파일이 이동하지 않습니다.</translation>
    </message>
    <message>
        <source>Use subcategories</source>
        <translation>하위 카테고리 사용</translation>
    </message>
    <message>
        <source>Create subfolders within category folders, for example Documents &gt; Invoices. Applies only when creating category folders.</source>
        <translation>카테고리 폴더 안에 하위 폴더를 만듭니다(예: 문서 &gt; 청구서). 카테고리 폴더를 만들 때만 적용됩니다.</translation>
    </message>
    <message>
        <source>Sorting style</source>
        <translation>정리 방식</translation>
    </message>
    <message>
        <source>Choose More refined for detailed categories, or More consistent to group similar items under the same category names.</source>
        <translation>자세한 카테고리를 원하면 더 세분화를, 비슷한 항목을 같은 카테고리 이름으로 묶으려면 더 일관되게를 선택하세요.</translation>
    </message>
    <message>
        <source>More refined</source>
        <translation>더 세분화</translation>
    </message>
    <message>
        <source>Use more detailed category names to describe each item, even if similar items end up in different categories.</source>
        <translation>비슷한 항목이 서로 다른 카테고리에 들어가더라도 각 항목을 더 자세한 카테고리 이름으로 설명합니다.</translation>
    </message>
    <message>
        <source>More consistent</source>
        <translation>더 일관되게</translation>
    </message>
    <message>
        <source>Group similar items under the same category names to keep your folders more consistent.</source>
        <translation>비슷한 항목을 같은 카테고리 이름으로 묶어 폴더를 더 일관되게 유지합니다.</translation>
    </message>
    <message>
        <source>Suggest new folders when needed</source>
        <translation>필요하면 새 폴더 제안</translation>
    </message>
    <message>
        <source>When sorting into existing folders, suggest a new folder if none fits. New folders are created only when you apply the changes.</source>
        <translation>기존 폴더로 정리할 때 맞는 폴더가 없으면 새 폴더를 제안합니다. 새 폴더는 변경 사항을 적용할 때만 만들어집니다.</translation>
    </message>
    <message>
        <source>Choose a starter folder structure and where to create it. You can then sort files into those folders.</source>
        <translation>시작용 폴더 구조와 만들 위치를 선택합니다. 그런 다음 파일을 그 폴더들로 정리할 수 있습니다.</translation>
    </message>
    <message>
        <source>Use a whitelist</source>
        <translation>허용 목록 사용</translation>
    </message>
    <message>
        <source>Use only category and subcategory names from a list you choose. This applies when sorting into category folders.</source>
        <translation>선택한 목록에 있는 카테고리와 하위 카테고리 이름만 사용합니다. 카테고리 폴더로 정리할 때 적용됩니다.</translation>
    </message>
    <message>
        <source>Choose the list of allowed category names to use when the whitelist is enabled.</source>
        <translation>허용 목록을 사용할 때 쓸 허용 카테고리 이름 목록을 선택합니다.</translation>
    </message>
    <message>
        <source>Sort files</source>
        <translation>파일 정리</translation>
    </message>
    <message>
        <source>Sort individual files into suitable folders. You can review the suggested moves before applying them.</source>
        <translation>개별 파일을 알맞은 폴더로 정리합니다. 적용하기 전에 제안된 이동을 검토할 수 있습니다.</translation>
    </message>
    <message>
        <source>Sort folders</source>
        <translation>폴더 정리</translation>
    </message>
    <message>
        <source>Sort whole folders while keeping their contents together.</source>
        <translation>폴더의 내용을 함께 유지하면서 폴더 전체를 정리합니다.</translation>
    </message>
    <message>
        <source>Scan subfolders</source>
        <translation>하위 폴더 검색</translation>
    </message>
    <message>
        <source>Also look inside subfolders when finding files and folders to sort.</source>
        <translation>정리할 파일과 폴더를 찾을 때 하위 폴더 안도 살펴봅니다.</translation>
    </message>
    <message>
        <source>Process picture files only (ignore any other files)</source>
        <translation>사진 파일만 처리(다른 파일은 모두 무시)</translation>
    </message>
    <message>
        <source>Work only with supported picture files in your selection.</source>
        <translation>선택 항목 중 지원되는 사진 파일만 다룹니다.</translation>
    </message>
    <message>
        <source>Add image creation date (if available) to category name</source>
        <translation>이미지 생성 날짜(있는 경우)를 카테고리 이름에 추가</translation>
    </message>
    <message>
        <source>Include a picture&apos;s creation date in its category folder name when the date is available. Existing folders keep their names.</source>
        <translation>날짜를 알 수 있으면 사진의 생성 날짜를 카테고리 폴더 이름에 넣습니다. 기존 폴더는 이름이 유지됩니다.</translation>
    </message>
    <message>
        <source>Add photo date and place to filename (if available)</source>
        <translation>사진 날짜와 장소를 파일 이름에 추가(있는 경우)</translation>
    </message>
    <message>
        <source>Dates are read locally from photo metadata. Place lookup sends photo GPS coordinates rounded to three decimal places to OpenStreetMap&apos;s Nominatim service, including when using local AI models. Turn this option off to keep photo locations local.</source>
        <translation>날짜는 사진 메타데이터에서 로컬로 읽습니다. 장소 조회는 소수점 셋째 자리로 반올림한 사진 GPS 좌표를 OpenStreetMap의 Nominatim 서비스로 보내며, 로컬 AI 모델을 사용할 때도 마찬가지입니다. 사진 위치를 로컬에만 두려면 이 옵션을 끄세요.</translation>
    </message>
    <message>
        <source>Add audio/video metadata to file name (if available)</source>
        <translation>오디오/비디오 메타데이터를 파일 이름에 추가(있는 경우)</translation>
    </message>
    <message>
        <source>Use details such as the year, artist, title, or album to suggest clearer names for music and video files when available.</source>
        <translation>연도, 아티스트, 제목, 앨범 같은 정보가 있으면 이를 사용해 음악 및 비디오 파일에 더 명확한 이름을 제안합니다.</translation>
    </message>
    <message>
        <source>Offer to rename picture files</source>
        <translation>사진 파일 이름 변경 제안</translation>
    </message>
    <message>
        <source>Suggest clearer names for supported picture files. You can review the suggestions before applying them.</source>
        <translation>지원되는 사진 파일에 더 명확한 이름을 제안합니다. 적용하기 전에 제안을 검토할 수 있습니다.</translation>
    </message>
    <message>
        <source>Rename pictures without moving</source>
        <translation>이동하지 않고 사진 이름 바꾸기</translation>
    </message>
    <message>
        <source>Keep pictures in their current folders and suggest new names only. Picture renaming must also be enabled.</source>
        <translation>사진을 현재 폴더에 그대로 두고 새 이름만 제안합니다. 사진 이름 변경도 켜져 있어야 합니다.</translation>
    </message>
    <message>
        <source>Show or hide picture analysis options</source>
        <translation>사진 분석 옵션 표시 또는 숨기기</translation>
    </message>
    <message>
        <source>Analyze document files by content</source>
        <translation>내용으로 문서 파일 분석</translation>
    </message>
    <message>
        <source>Use the text inside supported documents to suggest suitable folders and clearer names. API connections send extracted document text to the selected server.</source>
        <translation>지원되는 문서 안의 텍스트를 사용해 알맞은 폴더와 더 명확한 이름을 제안합니다. API 연결은 추출한 문서 텍스트를 선택한 서버로 보냅니다.</translation>
    </message>
    <message>
        <source>Process document files only (ignore any other files)</source>
        <translation>문서 파일만 처리(다른 파일은 모두 무시)</translation>
    </message>
    <message>
        <source>Work only with supported document files in your selection.</source>
        <translation>선택 항목 중 지원되는 문서 파일만 다룹니다.</translation>
    </message>
    <message>
        <source>Offer to rename document files</source>
        <translation>문서 파일 이름 변경 제안</translation>
    </message>
    <message>
        <source>Suggest clearer names for supported document files. You can review the suggestions before applying them.</source>
        <translation>지원되는 문서 파일에 더 명확한 이름을 제안합니다. 적용하기 전에 제안을 검토할 수 있습니다.</translation>
    </message>
    <message>
        <source>Rename documents without moving</source>
        <translation>이동하지 않고 문서 이름 바꾸기</translation>
    </message>
    <message>
        <source>Keep documents in their current folders and suggest new names only. Document renaming must also be enabled.</source>
        <translation>문서를 현재 폴더에 그대로 두고 새 이름만 제안합니다. 문서 이름 변경도 켜져 있어야 합니다.</translation>
    </message>
    <message>
        <source>Add document creation date (if available) to category name</source>
        <translation>문서 생성 날짜(있는 경우)를 카테고리 이름에 추가</translation>
    </message>
    <message>
        <source>Include a document&apos;s creation date in its category folder name when the date is available. Existing folders keep their names.</source>
        <translation>날짜를 알 수 있으면 문서의 생성 날짜를 카테고리 폴더 이름에 넣습니다. 기존 폴더는 이름이 유지됩니다.</translation>
    </message>
    <message>
        <source>Show or hide document analysis options</source>
        <translation>문서 분석 옵션 표시 또는 숨기기</translation>
    </message>
    <message>
        <source>Analyze picture files by content</source>
        <translation>내용으로 사진 파일 분석</translation>
    </message>
    <message>
        <source>Use an AI model to understand what your pictures show. Local models run on your computer; API connections send picture contents to the selected server.</source>
        <translation>AI 모델을 사용해 사진에 무엇이 담겨 있는지 파악합니다. 로컬 모델은 이 컴퓨터에서 실행되고, API 연결은 사진 내용을 선택한 서버로 보냅니다.</translation>
    </message>
    <message>
        <source>&amp;Interface language</source>
        <translation>인터페이스 언어(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Category language</source>
        <translation>카테고리 언어(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Sorting Rules...</source>
        <translation>정리 규칙(&amp;S)...</translation>
    </message>
    <message>
        <source>System &amp;compatibility check…</source>
        <translation>시스템 호환성 검사(&amp;C)…</translation>
    </message>
    <message>
        <source>Create &amp;folder structure...</source>
        <translation>폴더 구조 만들기(&amp;F)...</translation>
    </message>
    <message>
        <source>&amp;Undo last run</source>
        <translation>마지막 실행 취소(&amp;U)</translation>
    </message>
    <message>
        <source>Rename and categorization &amp;history…</source>
        <translation>이름 변경 및 분류 기록(&amp;H)…</translation>
    </message>
    <message>
        <source>&amp;Manage plugins</source>
        <translation>플러그인 관리(&amp;M)</translation>
    </message>
    <message>
        <source>Manage category &amp;whitelists…</source>
        <translation>카테고리 허용 목록 관리(&amp;W)…</translation>
    </message>
    <message>
        <source>&amp;Reset learned behavior…</source>
        <translation>학습된 동작 초기화(&amp;R)…</translation>
    </message>
    <message>
        <source>Cl&amp;ear cache…</source>
        <translation>캐시 지우기(&amp;E)…</translation>
    </message>
    <message>
        <source>&amp;Log prompts and responses to stdout</source>
        <translation>프롬프트와 응답을 &amp;stdout에 기록</translation>
    </message>
    <message>
        <source>&amp;Run large whitelist LLM test…</source>
        <translation>대규모 허용 목록 &amp;LLM 테스트 실행…</translation>
    </message>
    <message>
        <source>About Q&amp;t</source>
        <translation>Q&amp;t 정보</translation>
    </message>
    <message>
        <source>About A&amp;GPL</source>
        <translation>A&amp;GPL 정보</translation>
    </message>
</context>
<context>
    <name>VisualModelCatalog</name>
    <message>
        <source>Qwen3.5 4B (text model)</source>
        <translation>Qwen3.5 4B(텍스트 모델)</translation>
    </message>
    <message>
        <source>Qwen3.5 4B mmproj (vision encoder)</source>
        <translation>Qwen3.5 4B mmproj(비전 인코더)</translation>
    </message>
    <message>
        <source>LLaVA 1.6 Mistral 7B (text model)</source>
        <translation>LLaVA 1.6 Mistral 7B(텍스트 모델)</translation>
    </message>
    <message>
        <source>LLaVA mmproj (vision encoder)</source>
        <translation>LLaVA mmproj(비전 인코더)</translation>
    </message>
    <message>
        <source>Gemma 3 4B IT (text model)</source>
        <translation>Gemma 3 4B IT(텍스트 모델)</translation>
    </message>
    <message>
        <source>Gemma 3 4B mmproj (vision encoder)</source>
        <translation>Gemma 3 4B mmproj(비전 인코더)</translation>
    </message>
    <message>
        <source>Custom visual text model</source>
        <translation>사용자 지정 시각 텍스트 모델</translation>
    </message>
    <message>
        <source>Custom mmproj</source>
        <translation>사용자 지정 mmproj</translation>
    </message>
</context>
<context>
    <name>WhitelistManagerDialog</name>
    <message>
        <source>Category whitelists</source>
        <translation>카테고리 허용 목록</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Cannot remove</source>
        <translation>제거할 수 없음</translation>
    </message>
    <message>
        <source>The default list cannot be removed.</source>
        <translation>기본 목록은 제거할 수 없습니다.</translation>
    </message>
    <message>
        <source>Remove whitelist</source>
        <translation>허용 목록 제거</translation>
    </message>
    <message>
        <source>Remove the whitelist &quot;%1&quot;?</source>
        <translation>&quot;%1&quot; 허용 목록을 제거하시겠습니까?</translation>
    </message>
    <message>
        <source>Could not save the whitelists to &apos;%1&apos;.</source>
        <translation>허용 목록을 &apos;%1&apos;에 저장할 수 없습니다.</translation>
    </message>
</context>
</TS>
