<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AnalysisCoordinator</name>
    <message>
        <source>[SCAN] Exploring %1</source>
        <translation>[SCAN] 正在浏览 %1</translation>
    </message>
    <message>
        <source>[PROCESS] Letting the AI do its magic...</source>
        <translation>[PROCESS] AI 正在施展魔法...</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>目录</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>[SORT] %1 (%2)</source>
        <translation>[SORT] %1 (%2)</translation>
    </message>
    <message>
        <source>[VISION] Using cached suggestion for %1</source>
        <translation>[VISION] 使用 %1 的缓存建议</translation>
    </message>
    <message>
        <source>[DOC] Using cached suggestion for %1</source>
        <translation>[DOC] 使用 %1 的缓存建议</translation>
    </message>
    <message>
        <source>[DOC] Analyzing %1</source>
        <translation>[DOC] 正在分析 %1</translation>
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
        <translation>[VISION] 正在解码图片批次 %1/%2 (%3%)</translation>
    </message>
    <message>
        <source>[VISION] Switching visual analysis to CPU.</source>
        <translation>[VISION] 视觉分析改用 CPU。</translation>
    </message>
    <message>
        <source>[VISION-ERROR] %1</source>
        <translation>[VISION-ERROR] %1</translation>
    </message>
    <message>
        <source>[VISION] Visual analysis disabled; falling back to filenames.</source>
        <translation>[VISION] 视觉分析已停用；改为依据文件名。</translation>
    </message>
    <message>
        <source>[VISION] GPU memory issue detected. Switching to CPU.</source>
        <translation>[VISION] 检测到 GPU 内存问题。改用 CPU。</translation>
    </message>
    <message>
        <source>[VISION] Visual analysis disabled for remaining images.</source>
        <translation>[VISION] 其余图片的视觉分析已停用。</translation>
    </message>
    <message>
        <source>[VISION] Analyzing %1</source>
        <translation>[VISION] 正在分析 %1</translation>
    </message>
    <message>
        <source>[VISION] Runtime: backend=%1 | text=%2 | mmproj=%3 | batch_size=%4</source>
        <translation>[VISION] 运行时：后端=%1 | 文本=%2 | mmproj=%3 | 批大小=%4</translation>
    </message>
    <message>
        <source>[VISION] Timing %1: load %2 | describe %3 | filename %4 | total %5</source>
        <translation>[VISION] 耗时 %1：加载 %2 | 描述 %3 | 文件名 %4 | 总计 %5</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>The analysis stopped: the model server at %1 refused the connection.</source>
        <translation>分析已停止：位于 %1 的模型服务器拒绝了连接。</translation>
    </message>
    <message>
        <source>The analysis stopped: the model server at %1 closed the connection without an answer.</source>
        <translation>分析已停止：位于 %1 的模型服务器未作应答就关闭了连接。</translation>
    </message>
    <message>
        <source>The analysis stopped: the model server at %1 did not answer in time.</source>
        <translation>分析已停止：位于 %1 的模型服务器未能及时应答。</translation>
    </message>
    <message>
        <source>The analysis stopped: the model server %1 could not be found.</source>
        <translation>分析已停止：找不到模型服务器 %1。</translation>
    </message>
    <message>
        <source>The analysis stopped: the model server at %1 could not be reached.</source>
        <translation>分析已停止：无法连接位于 %1 的模型服务器。</translation>
    </message>
    <message>
        <source>Check that the server is running and reachable, and that the model chosen in Settings &gt; Select LLM is the one it serves.</source>
        <translation>请检查服务器是否正在运行且可以访问，以及在“设置 &gt; 选择 LLM”中选择的模型是否是它提供的模型。</translation>
    </message>
    <message>
        <source>Files analyzed before the failure: %1 of %2. Their results are kept in the cache; the next analysis asks only for the rest.</source>
        <translation>失败前已分析的文件：%1/%2。它们的结果保留在缓存中；下次分析只会请求其余文件。</translation>
    </message>
    <message>
        <source>[SCAN] Left out of the destination folders (it cannot be read): %1</source>
        <translation>[SCAN] 已从目标文件夹中排除（无法读取）：%1</translation>
    </message>
    <message>
        <source>The analysis stopped: the model server at %1 answered every request with a server error.</source>
        <translation>分析已停止：位于 %1 的模型服务器对每个请求都返回了服务器错误。</translation>
    </message>
    <message>
        <source>The analysis did not start: the categorization cache %1 cannot be used: %2

No file was sent to the model. Check the file and its folder (or move it away, and a new cache is made), then start Tessary again.</source>
        <translation>分析未开始：无法使用分类缓存 %1：%2

没有向模型发送任何文件。请检查该文件及其所在文件夹（或将其移走，程序会新建缓存），然后重新启动 Tessary。</translation>
    </message>
    <message>
        <source>The analysis stopped: the model server at %1 could not process any of the first requests (%2).</source>
        <translation>分析已停止：位于 %1 的模型服务器未能处理最初的任何请求（%2）。</translation>
    </message>
    <message>
        <source>The analysis stopped: the model server at %1 sent an answer larger than %2 MiB, which was not read.</source>
        <translation>分析已停止：位于 %1 的模型服务器发送的回答超过 %2 MiB，未被读取。</translation>
    </message>
    <message>
        <source>[SCAN] Checking earlier results against the folders in %1</source>
        <translation>[SCAN] 正在对照 %1 中的文件夹检查先前的结果</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Tessary could not start.</source>
        <translation>Tessary 无法启动。</translation>
    </message>
</context>
<context>
    <name>ApplicationRestart</name>
    <message>
        <source>The selected model settings could not be saved. The app will stay open.</source>
        <translation>无法保存所选的模型设置。应用将保持打开。</translation>
    </message>
    <message>
        <source>Tessary could not restart. Close and reopen it manually.</source>
        <translation>Tessary 无法重新启动。请手动关闭并重新打开。</translation>
    </message>
</context>
<context>
    <name>BackendManagementDialog</name>
    <message>
        <source>Manage local backends...</source>
        <translation>管理本地后端...</translation>
    </message>
    <message>
        <source>Changes take effect after restart. Model files are kept. CPU fallback is required while GPU backends are installed.</source>
        <translation>更改将在重新启动后生效。模型文件会保留。安装 GPU 后端时必须保留 CPU 后备。</translation>
    </message>
    <message>
        <source>Backend</source>
        <translation>后端</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>This computer</source>
        <translation>本机</translation>
    </message>
    <message>
        <source>Install...</source>
        <translation>安装...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Remove all</source>
        <translation>全部移除</translation>
    </message>
    <message>
        <source>Recheck hardware</source>
        <translation>重新检测硬件</translation>
    </message>
    <message>
        <source>Cancel pending changes</source>
        <translation>取消待定更改</translation>
    </message>
    <message>
        <source>Removal pending</source>
        <translation>待移除</translation>
    </message>
    <message>
        <source>Installation pending</source>
        <translation>待安装</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>已安装</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>未安装</translation>
    </message>
    <message>
        <source>Supported</source>
        <translation>受支持</translation>
    </message>
    <message>
        <source>Not supported on this computer</source>
        <translation>本机不支持</translation>
    </message>
    <message>
        <source>Reinstall...</source>
        <translation>重新安装...</translation>
    </message>
    <message>
        <source>Remove all backends?</source>
        <translation>移除所有后端？</translation>
    </message>
    <message>
        <source>Remove %1?</source>
        <translation>移除 %1？</translation>
    </message>
    <message>
        <source>Backend changes could not be applied. Review pending changes in backend management.</source>
        <translation>无法应用后端更改。请在后端管理中审阅待定的更改。</translation>
    </message>
    <message>
        <source>Hardware support has changed. Review the local backends for this computer.</source>
        <translation>硬件支持已发生变化。请审阅本机的本地后端。</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>暂不</translation>
    </message>
    <message>
        <source>Manage local &amp;backends...</source>
        <translation>管理本地后端(&amp;B)...</translation>
    </message>
</context>
<context>
    <name>BackendSetupDialog</name>
    <message>
        <source>Backend installed. Restart Tessary to use local models.</source>
        <translation>后端已安装。请重新启动 Tessary 以使用本地模型。</translation>
    </message>
    <message>
        <source>Local model backends</source>
        <translation>本地模型后端</translation>
    </message>
    <message>
        <source>Restart Tessary</source>
        <translation>重新启动 Tessary</translation>
    </message>
    <message>
        <source>Restart later</source>
        <translation>稍后重新启动</translation>
    </message>
    <message>
        <source>CPU only</source>
        <translation>仅 CPU</translation>
    </message>
    <message>
        <source>Backend changes are ready. Restart Tessary to apply them.</source>
        <translation>后端更改已就绪。请重新启动 Tessary 以应用这些更改。</translation>
    </message>
    <message>
        <source>Checking system compatibility...</source>
        <translation>正在检查系统兼容性...</translation>
    </message>
    <message>
        <source>Install a backend to run local text and image models on this computer. Model files are downloaded separately.</source>
        <translation>安装后端即可在本机运行本地文本和图片模型。模型文件需另行下载。</translation>
    </message>
    <message>
        <source>Download and install</source>
        <translation>下载并安装</translation>
    </message>
    <message>
        <source>Install from ZIP...</source>
        <translation>从 ZIP 安装...</translation>
    </message>
    <message>
        <source>Runs on the CPU. Smallest download.</source>
        <translation>在 CPU 上运行。下载量最小。</translation>
    </message>
    <message>
        <source>Uses the selected GPU backend and includes a separate CPU backend for fallback.</source>
        <translation>使用所选的 GPU 后端，并附带一个单独的 CPU 后端作为后备。</translation>
    </message>
    <message>
        <source>Installed size %1</source>
        <translation>安装大小 %1</translation>
    </message>
    <message>
        <source>Use an HTTPS download source, or install a matching ZIP pack.</source>
        <translation>请使用 HTTPS 下载源，或安装匹配的 ZIP 包。</translation>
    </message>
    <message>
        <source>Downloaded %1</source>
        <translation>已下载 %1</translation>
    </message>
    <message>
        <source>Verifying and installing...</source>
        <translation>正在校验并安装...</translation>
    </message>
    <message>
        <source>The local backend is queued and installs at the next start.</source>
        <translation>本地后端已排队，将在下次启动时安装。</translation>
    </message>
    <message>
        <source>The pack server %1 could not be reached (%2). Check the network connection and try again, or use &quot;Install from ZIP...&quot; with a downloaded pack.</source>
        <translation>无法连接到软件包服务器 %1（%2）。请检查网络连接后重试，或使用“从 ZIP 安装...”安装已下载的软件包。</translation>
    </message>
    <message>
        <source>This pack was downloaded before and is kept on this computer. It is checked and installed without downloading it again.</source>
        <translation>此软件包以前已下载并保存在这台计算机上。将对其进行检查并安装，无需重新下载。</translation>
    </message>
    <message>
        <source>The pack server %1 answered with an error (HTTP %2). Try again later, or use &quot;Install from ZIP...&quot; with a downloaded pack.</source>
        <translation>软件包服务器 %1 返回了错误（HTTP %2）。请稍后重试，或使用“从 ZIP 安装...”安装已下载的软件包。</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>安装</translation>
    </message>
</context>
<context>
    <name>CacheMaintenanceDialog</name>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Clear cache</source>
        <translation>清除缓存</translation>
    </message>
    <message>
        <source>Remove cached categorization results, image place lookups, or log files. Downloaded models are managed separately in the LLM dialog.</source>
        <translation>移除缓存的分类结果、图片地点查询结果或日志文件。已下载的模型在 LLM 对话框中单独管理。</translation>
    </message>
    <message>
        <source>Cache cleanup is unavailable while analysis is running.</source>
        <translation>分析运行期间无法清理缓存。</translation>
    </message>
    <message>
        <source>Categorization cache</source>
        <translation>分类缓存</translation>
    </message>
    <message>
        <source>Image location cache</source>
        <translation>图片位置缓存</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>日志</translation>
    </message>
    <message>
        <source>Saves earlier sorting suggestions so files and folders can be analyzed faster next time.</source>
        <translation>保存先前的整理建议，以便下次更快地分析文件和文件夹。</translation>
    </message>
    <message>
        <source>Saves place names found for photo locations so the app can reuse them without another online lookup.</source>
        <translation>保存为照片位置找到的地名，以便应用无需再次在线查询即可重复使用。</translation>
    </message>
    <message>
        <source>Stores application log files used for troubleshooting and error reporting.</source>
        <translation>存储用于故障排除和错误报告的应用日志文件。</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>路径：</translation>
    </message>
    <message>
        <source>Estimated size:</source>
        <translation>估计大小：</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>This cache is already empty.</source>
        <translation>此缓存已为空。</translation>
    </message>
    <message>
        <source>Confirm cache clear</source>
        <translation>确认清除缓存</translation>
    </message>
    <message>
        <source>Clear %1?</source>
        <translation>清除%1？</translation>
    </message>
    <message>
        <source>Path: %1
Estimated reclaimed space: %2

This cannot be undone.</source>
        <translation>路径：%1
估计可回收空间：%2

此操作无法撤销。</translation>
    </message>
    <message>
        <source>Cleared %1.</source>
        <translation>已清除%1。</translation>
    </message>
    <message>
        <source>The selected cache could not be removed.</source>
        <translation>无法移除所选缓存。</translation>
    </message>
    <message>
        <source>Clear %1</source>
        <translation>清除%1</translation>
    </message>
</context>
<context>
    <name>CategorizationDialog</name>
    <message>
        <source>This folder will be created if approved.</source>
        <translation>获批准后将创建此文件夹。</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>Apply changes</source>
        <translation>应用更改</translation>
    </message>
    <message>
        <source>Review and Confirm</source>
        <translation>审阅并确认</translation>
    </message>
    <message>
        <source>Undo this change</source>
        <translation>撤销此更改</translation>
    </message>
    <message>
        <source>Select the highlighted items so their changes can be applied (Ctrl+Space).</source>
        <translation>选择突出显示的项目，以便应用其更改 (Ctrl+Space)。</translation>
    </message>
    <message>
        <source>Select valid rename suggestions automatically. Items that also need sorting are selected only when automatic sorting selection is on. Review your selections before choosing %1.</source>
        <translation>自动选择有效的重命名建议。同时需要整理的项目，只有在开启自动选择整理建议时才会被选中。选择“%1”之前请审阅您的选择。</translation>
    </message>
    <message>
        <source>Select valid sorting suggestions automatically. Items that also need renaming are selected only when automatic rename selection is on. Review your selections before choosing %1.</source>
        <translation>自动选择有效的整理建议。同时需要重命名的项目，只有在开启自动选择重命名建议时才会被选中。选择“%1”之前请审阅您的选择。</translation>
    </message>
    <message>
        <source>Change the category and subcategory for all highlighted items.</source>
        <translation>更改所有突出显示项目的类别和子类别。</translation>
    </message>
    <message>
        <source>Process</source>
        <translation>处理</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Suggested filename</source>
        <translation>建议的文件名</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>类别</translation>
    </message>
    <message>
        <source>Subcategory</source>
        <translation>子类别</translation>
    </message>
    <message>
        <source>Target folder</source>
        <translation>目标文件夹</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>目标位置</translation>
    </message>
    <message>
        <source>Moved</source>
        <translation>已移动</translation>
    </message>
    <message>
        <source>Renamed</source>
        <translation>已重命名</translation>
    </message>
    <message>
        <source>Renamed &amp; Moved</source>
        <translation>已重命名 &amp; 已移动</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>已跳过</translation>
    </message>
    <message>
        <source>Not selected</source>
        <translation>未选择</translation>
    </message>
    <message>
        <source>No items selected</source>
        <translation>未选择任何项目</translation>
    </message>
    <message>
        <source>Highlight one or more rows to select them for processing.</source>
        <translation>请突出显示一行或多行，以选择它们进行处理。</translation>
    </message>
    <message>
        <source>Bulk edit unavailable</source>
        <translation>无法批量编辑</translation>
    </message>
    <message>
        <source>Bulk editing categories is unavailable while picture rename-only mode is active.</source>
        <translation>图片仅重命名模式启用时，无法批量编辑类别。</translation>
    </message>
    <message>
        <source>Highlight one or more rows to edit their categories.</source>
        <translation>请突出显示一行或多行以编辑其类别。</translation>
    </message>
    <message>
        <source>Undo stopped: %1</source>
        <translation>撤销已停止：%1</translation>
    </message>
    <message>
        <source>Undo stopped at &quot;%1&quot;: %2</source>
        <translation>撤销在“%1”处停止：%2</translation>
    </message>
    <message>
        <source>The files not moved back yet stay listed; choose %1 to try again.</source>
        <translation>尚未移回的文件仍保留在列表中；选择“%1”可重试。</translation>
    </message>
    <message>
        <source>Applying stopped: %1</source>
        <translation>应用已停止：%1</translation>
    </message>
    <message>
        <source>Applying stopped at &quot;%1&quot;: %2</source>
        <translation>应用在“%1”处停止：%2</translation>
    </message>
    <message>
        <source>The files moved so far can be undone; choose %1 again to go on with the rows that were not reached.</source>
        <translation>到目前为止已移动的文件可以撤销；再次选择“%1”可继续处理尚未处理的行。</translation>
    </message>
    <message>
        <source>The review could not be recorded: %1</source>
        <translation>无法保存审阅结果：%1</translation>
    </message>
    <message>
        <source>The review could not be recorded at &quot;%1&quot;: %2</source>
        <translation>无法在“%1”处保存审阅结果：%2</translation>
    </message>
    <message>
        <source>Unchanged</source>
        <translation>未更改</translation>
    </message>
    <message>
        <source>%1 of %2 entries could not be analyzed and are not selected; their Status says why.</source>
        <translation>%2 个条目中有 %1 个无法分析，未被选中；其状态说明了原因。</translation>
    </message>
    <message>
        <source>Moved or renamed: %1  |  Skipped: %2  |  Failed: %3</source>
        <translation>已移动或重命名：%1  |  已跳过：%2  |  失败：%3</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>失败：%1</translation>
    </message>
    <message>
        <source>Copied; the original was kept</source>
        <translation>已复制；原件已保留</translation>
    </message>
    <message>
        <source>Nothing to edit</source>
        <translation>没有可编辑的内容</translation>
    </message>
    <message>
        <source>The highlighted rows are renamed without moving, so they have no category to edit.</source>
        <translation>突出显示的行只重命名而不移动，因此没有可编辑的类别。</translation>
    </message>
    <message>
        <source>Loading the review: %1 of %2 rows</source>
        <translation>正在加载审阅：第 %1 行，共 %2 行</translation>
    </message>
    <message>
        <source>Recording the review: %1 of %2 rows</source>
        <translation>正在保存审阅：第 %1 行，共 %2 行</translation>
    </message>
    <message>
        <source>Applying changes: %1 of %2 rows</source>
        <translation>正在应用更改：第 %1 行，共 %2 行</translation>
    </message>
    <message>
        <source>Undoing: %1 of %2 files</source>
        <translation>正在撤销：第 %1 个文件，共 %2 个</translation>
    </message>
    <message>
        <source>Editing rows: %1 of %2</source>
        <translation>正在编辑行：第 %1 行，共 %2 行</translation>
    </message>
    <message>
        <source>Sorting rows: %1 of %2</source>
        <translation>正在排序行：第 %1 行，共 %2 行</translation>
    </message>
    <message>
        <source>The cached results of this batch were not kept: %1</source>
        <translation>本次运行的缓存结果未能保留：%1</translation>
    </message>
    <message>
        <source>Renames these files in their own folders. While it is checked, no row gets a subcategory folder.</source>
        <translation>在这些文件各自所在的文件夹中重命名。勾选期间，所有行都不会使用子类别文件夹。</translation>
    </message>
    <message>
        <source>Renamed in its own folder: &quot;%1&quot; is checked.</source>
        <translation>在原文件夹中重命名：已勾选“%1”。</translation>
    </message>
    <message>
        <source>Off while &quot;%1&quot; is checked: no row gets a subcategory folder.</source>
        <translation>勾选“%1”期间关闭：所有行都不会使用子类别文件夹。</translation>
    </message>
    <message>
        <source>Tip: Click %1 cells or press F2 to rename them.</source>
        <translation>提示：点击“%1”单元格或按 F2 即可重命名。</translation>
    </message>
    <message>
        <source>Dry ru&amp;n preview</source>
        <translation>试运行预览(&amp;N)</translation>
    </message>
    <message>
        <source>Apply cha&amp;nges</source>
        <translation>应用更改(&amp;C)</translation>
    </message>
    <message>
        <source>Select &amp;all</source>
        <translation>全选(&amp;A)</translation>
    </message>
    <message>
        <source>Automatically select &amp;rename suggestions</source>
        <translation>自动选择重命名建议(&amp;R)</translation>
    </message>
    <message>
        <source>Automatically select &amp;sorting suggestions</source>
        <translation>自动选择整理建议(&amp;S)</translation>
    </message>
    <message>
        <source>Select &amp;highlighted</source>
        <translation>选择突出显示项(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Edit selected...</source>
        <translation>编辑所选项(&amp;E)...</translation>
    </message>
    <message>
        <source>Create su&amp;bcategory folders</source>
        <translation>创建子类别文件夹(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Dry run (preview only, do not move files)</source>
        <translation>试运行（仅预览，不移动文件）(&amp;D)</translation>
    </message>
    <message>
        <source>Rename &amp;pictures without moving</source>
        <translation>重命名图片但不移动(&amp;P)</translation>
    </message>
    <message>
        <source>Rename documen&amp;ts without moving</source>
        <translation>重命名文档但不移动(&amp;T)</translation>
    </message>
    <message>
        <source>Pre&amp;view</source>
        <translation>预览(&amp;V)</translation>
    </message>
    <message>
        <source>Continue &amp;Later</source>
        <translation>稍后继续(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Undo this change</source>
        <translation>撤销此更改(&amp;U)</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>关闭(&amp;O)</translation>
    </message>
    <message>
        <source>Cannot move here: %1 is a file, not a folder.</source>
        <translation>无法移动到此处：%1 是文件，不是文件夹。</translation>
    </message>
    <message>
        <source>The review history could not record this batch: %1. Its undo plan was saved as usual.</source>
        <translation>审阅历史无法记录此批次：%1。其撤销计划已照常保存。</translation>
    </message>
    <message numerus="yes">
        <source>Edited %n row(s);</source>
        <translation>
            <numerusform>已编辑 %n 行；</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n highlighted row(s) left unchanged: they are renamed without moving.</source>
        <translation>
            <numerusform>%n 个高亮行保持不变：它们只重命名而不移动。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Undone: %n change(s) taken back.</source>
        <translation>
            <numerusform>已撤销：收回了 %n 项更改。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n could not be taken back; their Status says why.</source>
        <translation>
            <numerusform>%n 项无法收回；其状态说明了原因。</numerusform>
        </translation>
    </message>
    <message>
        <source>Dry run: %1 of %2 rows checked</source>
        <translation>试运行：已检查 %1 / %2 行</translation>
    </message>
    <message>
        <source>Quitting: the current file is finished and the moves made so far are recorded first.</source>
        <translation>正在退出：先完成当前文件，并记录目前为止的移动。</translation>
    </message>
</context>
<context>
    <name>CategorizationProgressDialog</name>
    <message>
        <source>Activity log</source>
        <translation>活动日志</translation>
    </message>
    <message>
        <source>Analyzing Files</source>
        <translation>正在分析文件</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>已完成</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>目录</translation>
    </message>
    <message>
        <source>Document analysis</source>
        <translation>文档分析</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>文档</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Finding destinations</source>
        <translation>正在查找目标位置</translation>
    </message>
    <message>
        <source>Image analysis</source>
        <translation>图片分析</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>In progress</source>
        <translation>进行中</translation>
    </message>
    <message>
        <source>Pending</source>
        <translation>待处理</translation>
    </message>
    <message>
        <source>Processed %1/%2  |  In progress: %3  |  Pending: %4</source>
        <translation>已处理 %1/%2  |  进行中：%3  |  待处理：%4</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>已跳过</translation>
    </message>
    <message>
        <source>Stage %1: %2</source>
        <translation>阶段 %1：%2</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>[STOP] Analysis will stop after the current item is processed.</source>
        <translation>[STOP] 分析将在处理完当前项目后停止。</translation>
    </message>
    <message>
        <source>  |  Failed: %1</source>
        <translation>  |  失败：%1</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>Choosing categories</source>
        <translation>正在选择类别</translation>
    </message>
    <message>
        <source>&amp;Stop Analysis</source>
        <translation>停止分析(&amp;S)</translation>
    </message>
</context>
<context>
    <name>CategorizationService</name>
    <message>
        <source>The model could not process this file: %1</source>
        <translation>模型无法处理此文件：%1</translation>
    </message>
    <message>
        <source>[REMOTE] Waiting for the server: it is loading its model. Retrying %1 in %2s...</source>
        <translation>[REMOTE] 正在等待服务器：它正在加载模型。将在 %2 秒后重试 %1...</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>no</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Target folder</source>
        <translation>目标文件夹</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>新文件夹</translation>
    </message>
    <message>
        <source>Current Path</source>
        <translation>当前路径</translation>
    </message>
    <message>
        <source>Why</source>
        <translation>原因</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>类别</translation>
    </message>
    <message>
        <source>Subcat</source>
        <translation>子类别</translation>
    </message>
    <message>
        <source>Categorization Path</source>
        <translation>分类路径</translation>
    </message>
</context>
<context>
    <name>CustomApiDialog</name>
    <message>
        <source>API key (optional)</source>
        <translation>API 密钥（可选）</translation>
    </message>
    <message>
        <source>Base URL or endpoint</source>
        <translation>基础 URL 或端点</translation>
    </message>
    <message>
        <source>Custom OpenAI-compatible API</source>
        <translation>自定义 OpenAI 兼容 API</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>显示名称</translation>
    </message>
    <message>
        <source>Enter a base URL (for example %1) or a full /chat/completions endpoint.</source>
        <translation>请输入基础 URL（例如 %1）或完整的 /chat/completions 端点。</translation>
    </message>
    <message>
        <source>Makes this connection available in the visual model selector. Image contents are sent to the selected server.</source>
        <translation>使此连接可在视觉模型选择器中使用。图片内容会发送到所选服务器。</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>模型</translation>
    </message>
    <message>
        <source>Send images to server?</source>
        <translation>将图片发送到服务器？</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>This server is reached over plain http: the API key is sent unencrypted. Use https for a server on another computer.</source>
        <translation>此服务器通过明文 http 访问：API 密钥将以未加密方式发送。对于另一台计算机上的服务器，请使用 https。</translation>
    </message>
    <message>
        <source>Vision-capable model</source>
        <translation>支持视觉的模型</translation>
    </message>
    <message>
        <source>When this connection is selected for image analysis, the scanned images will be sent to the configured API server for processing.

Click OK to enable this setting or Cancel to leave it disabled.</source>
        <translation>选择此连接进行图片分析时，扫描的图片将发送到所配置的 API 服务器进行处理。

点击“确定”启用此设置，或点击“取消”保持停用。</translation>
    </message>
    <message>
        <source>e.g. %1</source>
        <translation>例如 %1</translation>
    </message>
    <message>
        <source>e.g. llama-3.1, gpt-4o-mini</source>
        <translation>例如 llama-3.1、gpt-4o-mini</translation>
    </message>
</context>
<context>
    <name>CustomLLMDialog</name>
    <message>
        <source>Browse…</source>
        <translation>浏览…</translation>
    </message>
    <message>
        <source>Custom local LLM</source>
        <translation>自定义本地 LLM</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>显示名称</translation>
    </message>
    <message>
        <source>GGUF models (*.gguf);;All files (*.*)</source>
        <translation>GGUF 模型 (*.gguf);;所有文件 (*.*)</translation>
    </message>
    <message>
        <source>MMProj file (.gguf, optional)</source>
        <translation>MMProj 文件（.gguf，可选）</translation>
    </message>
    <message>
        <source>Model file (.gguf)</source>
        <translation>模型文件 (.gguf)</translation>
    </message>
    <message>
        <source>Optional, enables this model for image analysis</source>
        <translation>可选，用于让此模型支持图片分析</translation>
    </message>
    <message>
        <source>Select .gguf MMProj file</source>
        <translation>选择 .gguf MMProj 文件</translation>
    </message>
    <message>
        <source>Select .gguf model</source>
        <translation>选择 .gguf 模型</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a GGUF model file: it is missing or does not begin with the GGUF header.</source>
        <translation>“%1”不是 GGUF 模型文件：文件不存在或不以 GGUF 文件头开头。</translation>
    </message>
</context>
<context>
    <name>DialogUtils</name>
    <message>
        <source>Resize the window</source>
        <translation>调整窗口大小</translation>
    </message>
</context>
<context>
    <name>DryRunPreviewDialog</name>
    <message>
        <source>Dry run preview</source>
        <translation>试运行预览</translation>
    </message>
    <message>
        <source>From</source>
        <translation>原位置</translation>
    </message>
    <message>
        <source>To</source>
        <translation>新位置</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Moves to</source>
        <translation>移动到</translation>
    </message>
</context>
<context>
    <name>FolderContentsModel</name>
    <message>
        <source>Folder</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>修改日期</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>驱动器</translation>
    </message>
    <message numerus="yes">
        <source>%Ln bytes</source>
        <translation>
            <numerusform>%Ln 字节</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FolderStructureInitializerDialog</name>
    <message>
        <source> (coming later)</source>
        <translation> （即将推出）</translation>
    </message>
    <message>
        <source> (plugin)</source>
        <translation> （插件）</translation>
    </message>
    <message>
        <source>Archive index</source>
        <translation>归档索引</translation>
    </message>
    <message>
        <source>Area:</source>
        <translation>区域：</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>浏览...</translation>
    </message>
    <message>
        <source>Check an existing Johnny.Decimal archive for duplicate IDs, malformed numbers, folders outside ranges, and missing area/category structure.</source>
        <translation>检查现有的 Johnny.Decimal 归档中是否有重复 ID、格式错误的编号、超出范围的文件夹以及缺失的区域/类别结构。</translation>
    </message>
    <message>
        <source>Choose a destination folder.</source>
        <translation>请选择目标文件夹。</translation>
    </message>
    <message>
        <source>Choose an available folder structure.</source>
        <translation>请选择一个可用的文件夹结构。</translation>
    </message>
    <message>
        <source>Choose destination folder</source>
        <translation>选择目标文件夹</translation>
    </message>
    <message>
        <source>Choose the language for starter folder names. Translation uses the selected LLM and does not change your category language.</source>
        <translation>选择初始文件夹名称使用的语言。翻译使用所选的 LLM，不会更改您的类别语言。</translation>
    </message>
    <message>
        <source>Create Johnny.Decimal folder</source>
        <translation>创建 Johnny.Decimal 文件夹</translation>
    </message>
    <message>
        <source>Create folder structure</source>
        <translation>创建文件夹结构</translation>
    </message>
    <message>
        <source>Create folder</source>
        <translation>创建文件夹</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>创建</translation>
    </message>
    <message>
        <source>Created %1.</source>
        <translation>已创建%1。</translation>
    </message>
    <message>
        <source>Destination:</source>
        <translation>目标位置：</translation>
    </message>
    <message>
        <source>Enter a folder name.</source>
        <translation>请输入文件夹名称。</translation>
    </message>
    <message>
        <source>Enter an area name.</source>
        <translation>请输入区域名称。</translation>
    </message>
    <message>
        <source>Finishing the current translation request…</source>
        <translation>正在完成当前的翻译请求…</translation>
    </message>
    <message>
        <source>Folder language:</source>
        <translation>文件夹语言：</translation>
    </message>
    <message>
        <source>Folder structure created</source>
        <translation>文件夹结构已创建</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>文件夹：</translation>
    </message>
    <message>
        <source>Folders to create:</source>
        <translation>要创建的文件夹：</translation>
    </message>
    <message>
        <source>Johnny.Decimal folder created</source>
        <translation>Johnny.Decimal 文件夹已创建</translation>
    </message>
    <message>
        <source>Next folder</source>
        <translation>下一个文件夹</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>预览：</translation>
    </message>
    <message>
        <source>Proposals</source>
        <translation>建议</translation>
    </message>
    <message>
        <source>Ready to create.</source>
        <translation>可以创建。</translation>
    </message>
    <message>
        <source>Refresh index</source>
        <translation>刷新索引</translation>
    </message>
    <message>
        <source>Refresh report</source>
        <translation>刷新报告</translation>
    </message>
    <message>
        <source>Retry translation</source>
        <translation>重试翻译</translation>
    </message>
    <message>
        <source>Starter structure</source>
        <translation>初始结构</translation>
    </message>
    <message>
        <source>Translating folder names…</source>
        <translation>正在翻译文件夹名称…</translation>
    </message>
    <message>
        <source>Validation report</source>
        <translation>验证报告</translation>
    </message>
    <message>
        <source>View a readable map of Johnny.Decimal areas, categories, and item folders in the selected archive.</source>
        <translation>查看所选归档中 Johnny.Decimal 区域、类别和条目文件夹的清晰结构图。</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>工作</translation>
    </message>
    <message numerus="yes">
        <source>Created %n folder(s).</source>
        <translation>
            <numerusform>已创建 %n 个文件夹。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s) already existed.</source>
        <translation>
            <numerusform>%n 个文件夹已存在。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FolderStructurePluginDialog</name>
    <message>
        <source>Verified package</source>
        <translation>已验证的软件包</translation>
    </message>
    <message>
        <source>Verified publisher</source>
        <translation>已验证的发布者</translation>
    </message>
    <message>
        <source>Tessary catalog</source>
        <translation>Tessary 目录</translation>
    </message>
    <message>
        <source>Manage Folder Structure Plugins</source>
        <translation>管理文件夹结构插件</translation>
    </message>
    <message>
        <source>Install signed folder-structure packs for templates and smarter sorting guidance. Tessary verifies each pack before enabling it.</source>
        <translation>安装已签名的文件夹结构包，以获得模板和更智能的整理指导。Tessary 会在启用每个包之前对其进行验证。</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>已启用</translation>
    </message>
    <message>
        <source>Plugin</source>
        <translation>插件</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>发布者</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>Install from File...</source>
        <translation>从文件安装...</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>安装</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>卸载</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>可用</translation>
    </message>
    <message>
        <source>Signature verified with trusted key %1.</source>
        <translation>签名已通过受信任密钥 %1 验证。</translation>
    </message>
    <message>
        <source>Listed in the Tessary plugin catalog.</source>
        <translation>已列入 Tessary 插件目录。</translation>
    </message>
    <message>
        <source>No verified folder-structure plugins are installed or listed. Check for updates or install a signed plugin package from file.</source>
        <translation>没有已安装或已列出的经过验证的文件夹结构插件。请检查更新，或从文件安装已签名的插件包。</translation>
    </message>
    <message>
        <source>Unknown folder-structure plugin.</source>
        <translation>未知的文件夹结构插件。</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>已停用</translation>
    </message>
    <message>
        <source>Available to install</source>
        <translation>可供安装</translation>
    </message>
    <message>
        <source>Verified publisher: %1</source>
        <translation>已验证的发布者：%1</translation>
    </message>
    <message>
        <source>Publisher: %1</source>
        <translation>发布者：%1</translation>
    </message>
    <message>
        <source>This plugin is listed by the server catalog, but the downloadable package is not available from the catalog yet.</source>
        <translation>此插件已列入服务器目录，但目录中尚无可下载的软件包。</translation>
    </message>
    <message>
        <source>%1 %2
%3
Status: %4%5

%6</source>
        <translation>%1 %2
%3
状态：%4%5

%6</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>检查更新失败</translation>
    </message>
    <message>
        <source>Failed to check for folder-structure plugin updates.</source>
        <translation>无法检查文件夹结构插件的更新。</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>更新失败</translation>
    </message>
    <message>
        <source>Failed to update folder-structure plugin state.</source>
        <translation>无法更新文件夹结构插件的状态。</translation>
    </message>
    <message>
        <source>Install Folder Structure Plugin</source>
        <translation>安装文件夹结构插件</translation>
    </message>
    <message>
        <source>Tessary plugins (*.tsryplugin *.zip);;All files (*)</source>
        <translation>Tessary 插件 (*.tsryplugin *.zip);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Install failed</source>
        <translation>安装失败</translation>
    </message>
    <message>
        <source>Failed to install folder-structure plugin.</source>
        <translation>无法安装文件夹结构插件。</translation>
    </message>
    <message>
        <source>Uninstall failed</source>
        <translation>卸载失败</translation>
    </message>
    <message>
        <source>Failed to uninstall folder-structure plugin.</source>
        <translation>无法卸载文件夹结构插件。</translation>
    </message>
    <message>
        <source>%1 (update %2 available)</source>
        <translation>%1（有 %2 更新可用）</translation>
    </message>
    <message>
        <source>%1; update to %2 available</source>
        <translation>%1；可更新到 %2</translation>
    </message>
    <message>
        <source>Catalog at %1</source>
        <translation>%1 上的目录</translation>
    </message>
    <message>
        <source>Listed in the plugin catalog at %1.</source>
        <translation>列在 %1 上的插件目录中。</translation>
    </message>
</context>
<context>
    <name>FolderStructurePluginInstallFlow</name>
    <message>
        <source>Failed to install folder-structure plugin.</source>
        <translation>无法安装文件夹结构插件。</translation>
    </message>
    <message>
        <source>Install failed</source>
        <translation>安装失败</translation>
    </message>
</context>
<context>
    <name>FolderStructureTemplates</name>
    <message>
        <source>Media type folders</source>
        <translation>媒体类型文件夹</translation>
    </message>
    <message>
        <source>General-purpose folders for Downloads, grouped by file type and common use.</source>
        <translation>用于“下载”文件夹的通用文件夹，按文件类型和常见用途分组。</translation>
    </message>
    <message>
        <source>Johnny.Decimal starter</source>
        <translation>Johnny.Decimal 入门结构</translation>
    </message>
    <message>
        <source>Numbered areas and categories for a Johnny.Decimal-like archive.</source>
        <translation>用于类 Johnny.Decimal 归档的带编号区域和类别。</translation>
    </message>
    <message>
        <source>PARA</source>
        <translation>PARA</translation>
    </message>
    <message>
        <source>Projects, Areas, Resources, and Archives for personal knowledge work.</source>
        <translation>用于个人知识工作的项目、领域、资源和归档。</translation>
    </message>
    <message>
        <source>GTD workflow</source>
        <translation>GTD 工作流</translation>
    </message>
    <message>
        <source>Getting Things Done style folders for inboxes, actions, projects, and reference.</source>
        <translation>“搞定”(GTD) 风格的文件夹，用于收件箱、行动、项目和参考资料。</translation>
    </message>
    <message>
        <source>Chronological folders</source>
        <translation>按时间排列的文件夹</translation>
    </message>
    <message>
        <source>Date-based folders. Planned for a later version.</source>
        <translation>按日期划分的文件夹。计划在以后的版本中提供。</translation>
    </message>
    <message>
        <source>Client, project, deliverable</source>
        <translation>客户、项目、交付物</translation>
    </message>
    <message>
        <source>Client and project workspaces. Planned for a later version.</source>
        <translation>客户和项目工作区。计划在以后的版本中提供。</translation>
    </message>
    <message>
        <source>Department folders</source>
        <translation>部门文件夹</translation>
    </message>
    <message>
        <source>Business-oriented folders grouped by department or function.</source>
        <translation>按部门或职能分组的业务文件夹。</translation>
    </message>
    <message>
        <source>Status lifecycle</source>
        <translation>状态生命周期</translation>
    </message>
    <message>
        <source>Workflow folders grouped by review, progress, approval, and archive status.</source>
        <translation>按审阅、进度、审批和归档状态分组的工作流文件夹。</translation>
    </message>
    <message>
        <source>Knowledge base</source>
        <translation>知识库</translation>
    </message>
    <message>
        <source>Zettelkasten-adjacent folders for notes, references, topics, and maps of content.</source>
        <translation>类似卡片盒笔记法 (Zettelkasten) 的文件夹，用于笔记、参考资料、主题和内容地图。</translation>
    </message>
    <message>
        <source>Numbered prefix folders</source>
        <translation>编号前缀文件夹</translation>
    </message>
    <message>
        <source>Simple numeric prefixes for predictable ordering in any file manager.</source>
        <translation>简单的数字前缀，在任何文件管理器中都能按预期顺序排列。</translation>
    </message>
</context>
<context>
    <name>FolderStructureUiText</name>
    <message>
        <source>Create numbered folders, browse the archive index, and check your folder structure. Compatible with Johnny.Decimal.</source>
        <translation>创建带编号的文件夹、浏览归档索引并检查您的文件夹结构。与 Johnny.Decimal 兼容。</translation>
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
        <translation>无法验证目标位置的文件夹结构：
%1

%2</translation>
    </message>
    <message>
        <source>The destination contains folders deeper than %1 levels:
%2

Select a more specific destination folder or reorganize this branch.</source>
        <translation>目标位置包含深度超过 %1 级的文件夹：
%2

请选择更具体的目标文件夹，或重新组织此分支。</translation>
    </message>
</context>
<context>
    <name>FolderViewModel</name>
    <message>
        <source>plain text document</source>
        <translation>纯文本文档</translation>
    </message>
    <message>
        <source>PDF document</source>
        <translation>PDF 文档</translation>
    </message>
    <message>
        <source>PNG image</source>
        <translation>PNG 图像</translation>
    </message>
    <message>
        <source>JPEG image</source>
        <translation>JPEG 图像</translation>
    </message>
    <message>
        <source>GIF image</source>
        <translation>GIF 图像</translation>
    </message>
    <message>
        <source>WebP image</source>
        <translation>WebP 图像</translation>
    </message>
    <message>
        <source>SVG image</source>
        <translation>SVG 图像</translation>
    </message>
    <message>
        <source>TIFF image</source>
        <translation>TIFF 图像</translation>
    </message>
    <message>
        <source>HEIF image</source>
        <translation>HEIF 图像</translation>
    </message>
    <message>
        <source>Zip archive</source>
        <translation>Zip 归档文件</translation>
    </message>
    <message>
        <source>Tar archive</source>
        <translation>Tar 归档文件</translation>
    </message>
    <message>
        <source>Gzip archive</source>
        <translation>Gzip 归档文件</translation>
    </message>
    <message>
        <source>7-zip archive</source>
        <translation>7-zip 归档文件</translation>
    </message>
    <message>
        <source>Word 2007 document</source>
        <translation>Word 2007 文档</translation>
    </message>
    <message>
        <source>Excel 2007 spreadsheet</source>
        <translation>Excel 2007 电子表格</translation>
    </message>
    <message>
        <source>PowerPoint 2007 presentation</source>
        <translation>PowerPoint 2007 演示文稿</translation>
    </message>
    <message>
        <source>Word document</source>
        <translation>Word 文档</translation>
    </message>
    <message>
        <source>Excel spreadsheet</source>
        <translation>Excel 电子表格</translation>
    </message>
    <message>
        <source>ODT document</source>
        <translation>ODT 文档</translation>
    </message>
    <message>
        <source>ODS spreadsheet</source>
        <translation>ODS 电子表格</translation>
    </message>
    <message>
        <source>HTML document</source>
        <translation>HTML 文档</translation>
    </message>
    <message>
        <source>CSV document</source>
        <translation>CSV 文档</translation>
    </message>
    <message>
        <source>JSON document</source>
        <translation>JSON 文档</translation>
    </message>
    <message>
        <source>Markdown document</source>
        <translation>Markdown 文档</translation>
    </message>
    <message>
        <source>XML document</source>
        <translation>XML 文档</translation>
    </message>
    <message>
        <source>Python 3 script</source>
        <translation>Python 3 脚本</translation>
    </message>
    <message>
        <source>shell script</source>
        <translation>shell 脚本</translation>
    </message>
    <message>
        <source>MP3 audio</source>
        <translation>MP3 音频</translation>
    </message>
    <message>
        <source>FLAC audio</source>
        <translation>FLAC 音频</translation>
    </message>
    <message>
        <source>WAV audio</source>
        <translation>WAV 音频</translation>
    </message>
    <message>
        <source>MPEG-4 video</source>
        <translation>MPEG-4 视频</translation>
    </message>
    <message>
        <source>Matroska video</source>
        <translation>Matroska 视频</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>empty document</source>
        <translation>空文档</translation>
    </message>
</context>
<context>
    <name>JohnnyDecimalIndexWidget</name>
    <message>
        <source>Export Markdown index</source>
        <translation>导出 Markdown 索引</translation>
    </message>
    <message>
        <source>Markdown files (*.md)</source>
        <translation>Markdown 文件 (*.md)</translation>
    </message>
    <message>
        <source>Search ID or name</source>
        <translation>搜索 ID 或名称</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>打开文件夹</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Unrecognized folder</source>
        <translation>无法识别的文件夹</translation>
    </message>
    <message>
        <source>Areas: %1 | Categories: %2 | Items: %3</source>
        <translation>区域：%1 | 类别：%2 | 条目：%3</translation>
    </message>
    <message>
        <source>Scan limit reached; the index may be incomplete.</source>
        <translation>已达到扫描上限；索引可能不完整。</translation>
    </message>
    <message>
        <source>No matching folders.</source>
        <translation>没有匹配的文件夹。</translation>
    </message>
    <message>
        <source>Choose an existing archive folder.</source>
        <translation>请选择一个现有的归档文件夹。</translation>
    </message>
    <message>
        <source>Folder is unavailable or outside the archive. Refresh the index.</source>
        <translation>文件夹不可用或位于归档之外。请刷新索引。</translation>
    </message>
    <message>
        <source>Could not open the selected folder.</source>
        <translation>无法打开所选文件夹。</translation>
    </message>
    <message>
        <source>Index exported.</source>
        <translation>索引已导出。</translation>
    </message>
    <message>
        <source>Could not save the index: %1</source>
        <translation>无法保存索引：%1</translation>
    </message>
    <message>
        <source>Missing item ID</source>
        <translation>缺少条目 ID</translation>
    </message>
    <message>
        <source>Malformed item ID</source>
        <translation>条目 ID 格式错误</translation>
    </message>
    <message>
        <source>Item in wrong category</source>
        <translation>条目位于错误的类别中</translation>
    </message>
    <message>
        <source>Duplicate item ID</source>
        <translation>条目 ID 重复</translation>
    </message>
</context>
<context>
    <name>JohnnyDecimalValidator</name>
    <message>
        <source>Item folders checked: %1</source>
        <translation>已检查的条目文件夹：%1</translation>
    </message>
    <message>
        <source>Use a folder name such as 21.03 Project name.</source>
        <translation>请使用类似“21.03 项目名称”的文件夹名。</translation>
    </message>
    <message>
        <source>Missing item ID</source>
        <translation>缺少条目 ID</translation>
    </message>
    <message>
        <source>This direct child of a category has no item ID.</source>
        <translation>类别的这个直接子项没有条目 ID。</translation>
    </message>
    <message>
        <source>Malformed item ID</source>
        <translation>条目 ID 格式错误</translation>
    </message>
    <message>
        <source>Expected two digits, a dot, two digits, a space, and a title.</source>
        <translation>应为两位数字、一个点、两位数字、一个空格和一个标题。</translation>
    </message>
    <message>
        <source>Item in wrong category</source>
        <translation>条目位于错误的类别中</translation>
    </message>
    <message>
        <source>The item ID prefix differs from its parent category.</source>
        <translation>条目 ID 的前缀与其上级类别不同。</translation>
    </message>
    <message>
        <source>Move the item to its matching category or correct its ID.</source>
        <translation>请将条目移到与之匹配的类别中，或更正其 ID。</translation>
    </message>
    <message>
        <source>Duplicate item ID</source>
        <translation>条目 ID 重复</translation>
    </message>
    <message>
        <source>This item ID appears in more than one folder in this archive.</source>
        <translation>此条目 ID 在本归档的多个文件夹中出现。</translation>
    </message>
    <message>
        <source>Assign a unique ID to each item folder.</source>
        <translation>请为每个条目文件夹分配唯一的 ID。</translation>
    </message>
</context>
<context>
    <name>LLMSelectionDialog</name>
    <message>
        <source>Recommended</source>
        <translation>推荐</translation>
    </message>
    <message>
        <source>Download required.</source>
        <translation>需要下载。</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>正在下载…</translation>
    </message>
    <message>
        <source>Download cancelled.</source>
        <translation>下载已取消。</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>See details</source>
        <translation>查看详情</translation>
    </message>
    <message>
        <source>Hide details</source>
        <translation>隐藏详情</translation>
    </message>
    <message>
        <source>Unsupported LLM selection.</source>
        <translation>不支持的 LLM 选择。</translation>
    </message>
    <message>
        <source>Missing download URL environment variable (%1).</source>
        <translation>缺少下载 URL 环境变量 (%1)。</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>模型</translation>
    </message>
    <message>
        <source>File type</source>
        <translation>文件类型</translation>
    </message>
    <message>
        <source>GGUF text model</source>
        <translation>GGUF 文本模型</translation>
    </message>
    <message>
        <source>Runtime</source>
        <translation>运行时</translation>
    </message>
    <message>
        <source>Model ID</source>
        <translation>模型 ID</translation>
    </message>
    <message>
        <source>Remote URL: unknown</source>
        <translation>远程 URL：未知</translation>
    </message>
    <message>
        <source>Local path: unavailable</source>
        <translation>本地路径：不可用</translation>
    </message>
    <message>
        <source>File size: unknown</source>
        <translation>文件大小：未知</translation>
    </message>
    <message>
        <source>Remote URL</source>
        <translation>远程 URL</translation>
    </message>
    <message>
        <source>Local path</source>
        <translation>本地路径</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>文件大小</translation>
    </message>
    <message>
        <source>Resume download</source>
        <translation>继续下载</translation>
    </message>
    <message>
        <source>Partial download detected. You can resume.</source>
        <translation>检测到部分下载的文件。您可以继续下载。</translation>
    </message>
    <message>
        <source>Downloaded file is invalid or incomplete. Delete it and download again.</source>
        <translation>下载的文件无效或不完整。请将其删除后重新下载。</translation>
    </message>
    <message>
        <source>Model ready.</source>
        <translation>模型已就绪。</translation>
    </message>
    <message>
        <source>Download complete.</source>
        <translation>下载完成。</translation>
    </message>
    <message>
        <source>Download error: %1</source>
        <translation>下载错误：%1</translation>
    </message>
    <message>
        <source>Delete downloaded model?</source>
        <translation>删除已下载的模型？</translation>
    </message>
    <message>
        <source>Delete the downloaded model %1?</source>
        <translation>删除已下载的模型 %1？</translation>
    </message>
    <message>
        <source>Failed to delete downloaded model.</source>
        <translation>无法删除已下载的模型。</translation>
    </message>
    <message>
        <source>Deleted downloaded model.</source>
        <translation>已删除已下载的模型。</translation>
    </message>
    <message>
        <source>No downloaded model found to delete.</source>
        <translation>未找到可删除的已下载模型。</translation>
    </message>
    <message>
        <source>GGUF vision projector</source>
        <translation>GGUF 视觉投影器</translation>
    </message>
    <message>
        <source>Missing download URL environment variable.</source>
        <translation>缺少下载 URL 环境变量。</translation>
    </message>
    <message>
        <source>This file is also the chosen text model; it will no longer be available.</source>
        <translation>此文件同时也是所选的文本模型；删除后它将不再可用。</translation>
    </message>
    <message>
        <source>API connections</source>
        <translation>API 连接</translation>
    </message>
    <message>
        <source>Add…</source>
        <translation>添加…</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>浏览…</translation>
    </message>
    <message>
        <source>ChatGPT (OpenAI API key)</source>
        <translation>ChatGPT（OpenAI API 密钥）</translation>
    </message>
    <message>
        <source>ChatGPT will use your API key and model.</source>
        <translation>ChatGPT 将使用您的 API 密钥和模型。</translation>
    </message>
    <message>
        <source>Choose LLM Mode</source>
        <translation>选择 LLM 模式</translation>
    </message>
    <message>
        <source>Choose a downloaded visual model or a vision-capable API connection. Enable vision support when adding or editing a custom API connection.</source>
        <translation>请选择已下载的视觉模型或支持视觉的 API 连接。添加或编辑自定义 API 连接时可启用视觉支持。</translation>
    </message>
    <message>
        <source>Choose or add a custom API endpoint.</source>
        <translation>选择或添加自定义 API 端点。</translation>
    </message>
    <message>
        <source>Choose or add a custom model.</source>
        <translation>选择或添加自定义模型。</translation>
    </message>
    <message>
        <source>Choose where downloaded local LLM files are stored. Leave empty to use the platform default.</source>
        <translation>选择已下载的本地 LLM 文件的存储位置。留空则使用平台默认位置。</translation>
    </message>
    <message>
        <source>Connection: %1</source>
        <translation>连接：%1</translation>
    </message>
    <message>
        <source>Custom API selected.</source>
        <translation>已选择自定义 API。</translation>
    </message>
    <message>
        <source>Custom OpenAI-compatible API (advanced)</source>
        <translation>自定义 OpenAI 兼容 API（高级）</translation>
    </message>
    <message>
        <source>Custom local LLM (gguf)</source>
        <translation>自定义本地 LLM (gguf)</translation>
    </message>
    <message>
        <source>Custom model selected.</source>
        <translation>已选择自定义模型。</translation>
    </message>
    <message>
        <source>Custom: %1</source>
        <translation>自定义：%1</translation>
    </message>
    <message>
        <source>Default: %1</source>
        <translation>默认：%1</translation>
    </message>
    <message>
        <source>Delete custom API</source>
        <translation>删除自定义 API</translation>
    </message>
    <message>
        <source>Delete custom model</source>
        <translation>删除自定义模型</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>编辑…</translation>
    </message>
    <message>
        <source>Enter your Gemini API key and model to continue.</source>
        <translation>请输入您的 Gemini API 密钥和模型以继续。</translation>
    </message>
    <message>
        <source>Enter your OpenAI API key and model to continue.</source>
        <translation>请输入您的 OpenAI API 密钥和模型以继续。</translation>
    </message>
    <message>
        <source>Gemini (Google AI Studio API key)</source>
        <translation>Gemini（Google AI Studio API 密钥）</translation>
    </message>
    <message>
        <source>Gemini API key</source>
        <translation>Gemini API 密钥</translation>
    </message>
    <message>
        <source>Gemini will use your API key and model.</source>
        <translation>Gemini 将使用您的 API 密钥和模型。</translation>
    </message>
    <message>
        <source>Get a Gemini API key</source>
        <translation>获取 Gemini API 密钥</translation>
    </message>
    <message>
        <source>Get an OpenAI API key</source>
        <translation>获取 OpenAI API 密钥</translation>
    </message>
    <message>
        <source>Image analysis models</source>
        <translation>图片分析模型</translation>
    </message>
    <message>
        <source>Legacy model kept for existing downloads.</source>
        <translation>为现有下载而保留的旧版模型。</translation>
    </message>
    <message>
        <source>Local LLMs</source>
        <translation>本地 LLM</translation>
    </message>
    <message>
        <source>Local backends are not installed.</source>
        <translation>未安装本地后端。</translation>
    </message>
    <message>
        <source>Model storage</source>
        <translation>模型存储</translation>
    </message>
    <message>
        <source>OpenAI API key</source>
        <translation>OpenAI API 密钥</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>提供商</translation>
    </message>
    <message>
        <source>Remove &apos;%1&apos; from your custom API list? This does not affect the server.</source>
        <translation>从自定义 API 列表中移除“%1”？这不会影响服务器。</translation>
    </message>
    <message>
        <source>Remove &apos;%1&apos; from your custom LLMs? This does not delete the file on disk.</source>
        <translation>从自定义 LLM 中移除“%1”？这不会删除磁盘上的文件。</translation>
    </message>
    <message>
        <source>Select LLM Mode</source>
        <translation>选择 LLM 模式</translation>
    </message>
    <message>
        <source>Select model storage folder</source>
        <translation>选择模型存储文件夹</translation>
    </message>
    <message>
        <source>Set up local backends...</source>
        <translation>设置本地后端...</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>Use Google&apos;s Gemini models with your AI Studio API key (internet required).</source>
        <translation>使用您的 AI Studio API 密钥调用 Google 的 Gemini 模型（需要联网）。</translation>
    </message>
    <message>
        <source>Use OpenAI-compatible endpoints such as LM Studio or Ollama (local or remote).</source>
        <translation>使用 OpenAI 兼容的端点，例如 LM Studio 或 Ollama（本地或远程）。</translation>
    </message>
    <message>
        <source>Use a local GGUF model from your computer.</source>
        <translation>使用您计算机上的本地 GGUF 模型。</translation>
    </message>
    <message>
        <source>Use default</source>
        <translation>使用默认值</translation>
    </message>
    <message>
        <source>Use your own OpenAI API key to access ChatGPT models (internet required).</source>
        <translation>使用您自己的 OpenAI API 密钥访问 ChatGPT 模型（需要联网）。</translation>
    </message>
    <message>
        <source>Visual model</source>
        <translation>视觉模型</translation>
    </message>
    <message>
        <source>Your key is stored locally in the config file for this device.</source>
        <translation>您的密钥以本地方式存储在此设备的配置文件中。</translation>
    </message>
    <message>
        <source>e.g. gemini-2.5-flash-lite, gemini-2.5-flash, gemini-2.5-pro</source>
        <translation>例如 gemini-2.5-flash-lite、gemini-2.5-flash、gemini-2.5-pro</translation>
    </message>
    <message>
        <source>e.g. gpt-4o-mini, gpt-4.1, o3-mini</source>
        <translation>例如 gpt-4o-mini、gpt-4.1、o3-mini</translation>
    </message>
    <message>
        <source>Waiting for the server: nothing received for %1 s.</source>
        <translation>正在等待服务器：已有 %1 秒未收到任何数据。</translation>
    </message>
    <message>
        <source>Alternative 7B local model with strong instruction following. Best with GPU acceleration.</source>
        <translation>另一个 7B 本地模型，指令遵循能力强。最适合配合 GPU 加速使用。</translation>
    </message>
    <message>
        <source>Balanced local model for categorization with lower hardware requirements than 7B models.
Supports many languages for categorization.</source>
        <translation>均衡的本地分类模型，硬件要求低于 7B 模型。
分类支持多种语言。</translation>
    </message>
    <message>
        <source>High precision local model for categorization. Best suited for sorting into existing folder structures.
Supports many languages for categorization.</source>
        <translation>高精度的本地分类模型。最适合整理到现有的文件夹结构中。
分类支持多种语言。</translation>
    </message>
    <message>
        <source>Larger local model. Slower on CPU, but performs much better with GPU acceleration.</source>
        <translation>较大的本地模型。在 CPU 上较慢，但配合 GPU 加速时表现好得多。</translation>
    </message>
    <message>
        <source>Supports: %1.</source>
        <translation>支持：%1。</translation>
    </message>
    <message>
        <source>Download error: the download server %1 did not answer in time. Check the network connection and try again.</source>
        <translation>下载错误：下载服务器 %1 未能及时应答。请检查网络连接后重试。</translation>
    </message>
    <message>
        <source>Download error: the download server %1 answered with an error (HTTP %2). Try again later.</source>
        <translation>下载错误：下载服务器 %1 返回了错误（HTTP %2）。请稍后重试。</translation>
    </message>
    <message>
        <source>Download error: no space is left in %1. Free some space there and try again.</source>
        <translation>下载错误：%1 中已没有剩余空间。请在那里释放一些空间后重试。</translation>
    </message>
    <message>
        <source>Download error: the download server %1 announced %2 for this file but sent %3, so its size is wrong. Try again later or use another download source.</source>
        <translation>下载错误：下载服务器 %1 声明此文件为 %2，但实际发送了 %3，因此其大小信息有误。请稍后重试或使用其他下载来源。</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a button&apos;s name for a screen reader: what the button does, then the model it does it to</comment>
        <translation>%1（%2）</translation>
    </message>
</context>
<context>
    <name>MainApp</name>
    <message>
        <source>Select Directory</source>
        <translation>选择目录</translation>
    </message>
    <message>
        <source>Select Destination Directory</source>
        <translation>选择目标目录</translation>
    </message>
    <message>
        <source>Cancelling analysis…</source>
        <translation>正在取消分析…</translation>
    </message>
    <message>
        <source>Analyzing…</source>
        <translation>正在分析…</translation>
    </message>
    <message>
        <source>Stop analyzing</source>
        <translation>停止分析</translation>
    </message>
    <message>
        <source>Analyze folder</source>
        <translation>分析文件夹</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>就绪</translation>
    </message>
    <message>
        <source>Loaded folder %1</source>
        <translation>已加载文件夹 %1</translation>
    </message>
    <message>
        <source>Download required</source>
        <translation>需要下载</translation>
    </message>
    <message>
        <source>Image analysis requires visual LLM files. Download them now?</source>
        <translation>图片分析需要视觉 LLM 文件。现在下载吗？</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Switch local AI to CPU?</source>
        <translation>将本地 AI 切换到 CPU？</translation>
    </message>
    <message>
        <source>The local model encountered a GPU error or ran out of memory.</source>
        <translation>本地模型遇到 GPU 错误或内存不足。</translation>
    </message>
    <message>
        <source>Retry on CPU instead? Cancel will stop this analysis.</source>
        <translation>改为在 CPU 上重试？选择“取消”将停止本次分析。</translation>
    </message>
    <message>
        <source>[WARN] GPU fallback to CPU declined. Cancelling analysis.</source>
        <translation>[WARN] 已拒绝从 GPU 回退到 CPU。正在取消分析。</translation>
    </message>
    <message>
        <source>Switch image analysis to CPU?</source>
        <translation>将图片分析切换到 CPU？</translation>
    </message>
    <message>
        <source>Image analysis failed to start with the GPU backend.</source>
        <translation>图片分析无法使用 GPU 后端启动。</translation>
    </message>
    <message>
        <source>Continue without visual analysis?</source>
        <translation>不使用视觉分析继续？</translation>
    </message>
    <message>
        <source>Image analysis is unavailable.</source>
        <translation>图片分析不可用。</translation>
    </message>
    <message>
        <source>Continue this analysis using filenames only? Cancel will stop this analysis.</source>
        <translation>仅使用文件名继续本次分析？选择“取消”将停止本次分析。</translation>
    </message>
    <message>
        <source>[WARN] Continue without visual analysis declined. Cancelling analysis.</source>
        <translation>[WARN] 已拒绝在无视觉分析的情况下继续。正在取消分析。</translation>
    </message>
    <message>
        <source>[WARN] Available GPU memory is too low for GPU acceleration. Continuing on CPU (slower).</source>
        <translation>[WARN] 可用 GPU 内存过低，无法进行 GPU 加速。改为在 CPU 上继续（较慢）。</translation>
    </message>
    <message>
        <source>[WARN] GPU acceleration failed to initialize. Continuing on CPU (slower).</source>
        <translation>[WARN] GPU 加速初始化失败。改为在 CPU 上继续（较慢）。</translation>
    </message>
    <message>
        <source>Analysis cancelled</source>
        <translation>分析已取消</translation>
    </message>
    <message>
        <source>Destination selected: %1</source>
        <translation>已选择目标位置：%1</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>目录</translation>
    </message>
    <message>
        <source>Failed to reset cached categorization for this folder.</source>
        <translation>无法重置此文件夹的缓存分类结果。</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Folder structure created: %1 new, %2 already existed.</source>
        <translation>文件夹结构已创建：新建 %1 个，%2 个已存在。</translation>
    </message>
    <message>
        <source>Keep existing</source>
        <translation>保留现有结果</translation>
    </message>
    <message>
        <source>More consistent</source>
        <translation>更一致</translation>
    </message>
    <message>
        <source>More refined</source>
        <translation>更精细</translation>
    </message>
    <message>
        <source>Recategorize folder?</source>
        <translation>重新分类文件夹？</translation>
    </message>
    <message>
        <source>Recategorize</source>
        <translation>重新分类</translation>
    </message>
    <message>
        <source>This folder was categorized using the %1 mode. Do you want to recategorize it now using the %2 mode?</source>
        <translation>此文件夹曾使用“%1”模式分类。是否要立即使用“%2”模式重新分类？</translation>
    </message>
    <message>
        <source>[ARCHIVE] Already categorized highlights:</source>
        <translation>[ARCHIVE] 已分类的要点：</translation>
    </message>
    <message>
        <source>[DONE] No files to categorize.</source>
        <translation>[DONE] 没有要分类的文件。</translation>
    </message>
    <message>
        <source>[QUEUE] Items waiting for categorization:</source>
        <translation>[QUEUE] 等待分类的项目：</translation>
    </message>
    <message>
        <source>[WARN] %1 will be re-categorized: %2</source>
        <translation>[WARN] %1 将重新分类：%2</translation>
    </message>
    <message>
        <source>Test mode</source>
        <translation>测试模式</translation>
    </message>
    <message>
        <source>An analysis is already running. Stop it before starting a test preset.</source>
        <translation>已有分析正在运行。请先停止它，再启动测试预设。</translation>
    </message>
    <message>
        <source>Run large whitelist LLM test?</source>
        <translation>运行大型白名单 LLM 测试？</translation>
    </message>
    <message>
        <source>This will configure a temporary large whitelist, create sample files, and run the normal analysis flow with the currently selected real LLM.</source>
        <translation>这将配置一个临时的大型白名单，创建示例文件，并使用当前所选的真实 LLM 运行正常的分析流程。</translation>
    </message>
    <message>
        <source>Previous cached results for this sample folder will be cleared so the LLM is called again.

The sample folder is:
%1

Expected broad categories:
%2</source>
        <translation>此示例文件夹以前缓存的结果将被清除，以便重新调用 LLM。

示例文件夹为：
%1

预期的大类：
%2</translation>
    </message>
    <message>
        <source>Run test</source>
        <translation>运行测试</translation>
    </message>
    <message>
        <source>Could not clear previous cached results for the large whitelist test preset.</source>
        <translation>无法清除大型白名单测试预设以前缓存的结果。</translation>
    </message>
    <message>
        <source>Running large whitelist LLM test…</source>
        <translation>正在运行大型白名单 LLM 测试…</translation>
    </message>
    <message>
        <source>Current whitelists will be re-imported afterwards so selected whitelists still work.</source>
        <translation>之后会重新导入当前的白名单，使所选白名单继续有效。</translation>
    </message>
    <message>
        <source>Failed to clear the categorization cache.</source>
        <translation>无法清除分类缓存。</translation>
    </message>
    <message>
        <source>Failed to reset learned behavior: %1</source>
        <translation>无法重置学习到的行为：%1</translation>
    </message>
    <message>
        <source>Learned behavior reset. Current whitelists remain configured.</source>
        <translation>学习到的行为已重置。当前的白名单配置保持不变。</translation>
    </message>
    <message>
        <source>Reset learned behavior?</source>
        <translation>重置学习到的行为？</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>This removes category examples learned from your approved reviews. It does not clear ordinary caches or touch your files.</source>
        <translation>这将移除从您批准的审阅中学到的类别示例。不会清除普通缓存，也不会触碰您的文件。</translation>
    </message>
    <message>
        <source>This will attempt to move files back to their original locations based on the last run.

Plan file: %1</source>
        <translation>这将根据上次运行尝试把文件移回原来的位置。

计划文件：%1</translation>
    </message>
    <message>
        <source>Undo complete</source>
        <translation>撤销完成</translation>
    </message>
    <message>
        <source>Undo last run</source>
        <translation>撤销上次运行</translation>
    </message>
    <message>
        <source>Checking destination folder depth...</source>
        <translation>正在检查目标文件夹深度...</translation>
    </message>
    <message>
        <source>Install or Repair Windows Explorer Extension...</source>
        <translation>安装或修复 Windows 资源管理器扩展...</translation>
    </message>
    <message>
        <source>Install Windows Explorer Extension...</source>
        <translation>安装 Windows 资源管理器扩展...</translation>
    </message>
    <message>
        <source>Windows Explorer Extension</source>
        <translation>Windows 资源管理器扩展</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>设置...</translation>
    </message>
    <message>
        <source>Activity Window</source>
        <translation>活动窗口</translation>
    </message>
    <message>
        <source>E&amp;xtensions</source>
        <translation>扩展(&amp;X)</translation>
    </message>
    <message>
        <source>Could not open the Windows Explorer Extension download page.</source>
        <translation>无法打开 Windows 资源管理器扩展的下载页面。</translation>
    </message>
    <message>
        <source>Could not open the Windows Explorer Extension settings.</source>
        <translation>无法打开 Windows 资源管理器扩展的设置。</translation>
    </message>
    <message>
        <source>Could not open the Windows Explorer Extension activity window.</source>
        <translation>无法打开 Windows 资源管理器扩展的活动窗口。</translation>
    </message>
    <message>
        <source>File Explorer</source>
        <translation>文件浏览器</translation>
    </message>
    <message>
        <source>Folder selected: %1</source>
        <translation>已选择文件夹：%1</translation>
    </message>
    <message>
        <source>Install Compatibility Support</source>
        <translation>安装兼容性支持</translation>
    </message>
    <message>
        <source>Detected a %1 folder.</source>
        <translation>检测到 %1 文件夹。</translation>
    </message>
    <message>
        <source>Install the &quot;%1&quot; plugin mode now to enable provider-specific compatibility mode for this folder.</source>
        <translation>立即安装“%1”插件模式，为此文件夹启用特定于提供商的兼容模式。</translation>
    </message>
    <message>
        <source>Detection source: %1</source>
        <translation>检测来源：%1</translation>
    </message>
    <message>
        <source>Install the %1 plugin mode</source>
        <translation>安装 %1 插件模式</translation>
    </message>
    <message>
        <source>Compatibility Support Installed</source>
        <translation>兼容性支持已安装</translation>
    </message>
    <message>
        <source>Installed &quot;%1&quot;. The app will now switch to compatibility mode for detected cloud folders.</source>
        <translation>已安装“%1”。应用现在将对检测到的云文件夹切换到兼容模式。</translation>
    </message>
    <message>
        <source>Install failed</source>
        <translation>安装失败</translation>
    </message>
    <message>
        <source>Failed to install compatibility support.</source>
        <translation>无法安装兼容性支持。</translation>
    </message>
    <message>
        <source>Native Plugin Support Unavailable</source>
        <translation>原生插件支持不可用</translation>
    </message>
    <message>
        <source>A %1 folder has been detected, but the &quot;%2&quot; plugin mode is not available on this build. The app will continue in local filesystem mode.</source>
        <translation>检测到 %1 文件夹，但此版本不提供“%2”插件模式。应用将继续以本地文件系统模式运行。</translation>
    </message>
    <message>
        <source>A %1 folder has been detected. Sorting on it is not currently supported in native mode via a plugin. The app will continue in local filesystem mode.</source>
        <translation>检测到 %1 文件夹。目前不支持通过插件以原生模式在其中整理。应用将继续以本地文件系统模式运行。</translation>
    </message>
    <message>
        <source>Detected a supported cloud folder. The app switched to %1 compatibility mode.</source>
        <translation>检测到受支持的云文件夹。应用已切换到 %1 兼容模式。</translation>
    </message>
    <message>
        <source>Detected a supported cloud folder using %1. The app switched to %2 compatibility mode.</source>
        <translation>通过 %1 检测到受支持的云文件夹。应用已切换到 %2 兼容模式。</translation>
    </message>
    <message>
        <source>Compatibility Mode Active</source>
        <translation>兼容模式已启用</translation>
    </message>
    <message>
        <source>Loaded backend: Custom API</source>
        <translation>已加载后端：自定义 API</translation>
    </message>
    <message>
        <source>Loaded backend: Gemini API</source>
        <translation>已加载后端：Gemini API</translation>
    </message>
    <message>
        <source>Loaded backend: OpenAI API</source>
        <translation>已加载后端：OpenAI API</translation>
    </message>
    <message>
        <source>Loaded backend: Remote API</source>
        <translation>已加载后端：远程 API</translation>
    </message>
    <message>
        <source>Checking local backend...</source>
        <translation>正在检查本地后端...</translation>
    </message>
    <message>
        <source>Loaded GPU backend: %1 with %2</source>
        <translation>已加载 GPU 后端：%1，使用 %2</translation>
    </message>
    <message>
        <source>Plugin used: %1</source>
        <translation>使用的插件：%1</translation>
    </message>
    <message>
        <source>Folder-structure guidance is active for the destination folder.</source>
        <translation>文件夹结构指导已对目标文件夹生效。</translation>
    </message>
    <message>
        <source>destination folder</source>
        <translation>目标文件夹</translation>
    </message>
    <message>
        <source>%1: disabled</source>
        <translation>%1：已停用</translation>
    </message>
    <message>
        <source>%1: available</source>
        <translation>%1：可用</translation>
    </message>
    <message>
        <source>This folder looks like a Johnny.Decimal archive.</source>
        <translation>此文件夹看起来是一个 Johnny.Decimal 归档。</translation>
    </message>
    <message>
        <source>The %1 looks like a Johnny.Decimal archive.</source>
        <translation>%1看起来是一个 Johnny.Decimal 归档。</translation>
    </message>
    <message>
        <source>%1 is installed but disabled. Enable it to load its folder guidance.</source>
        <translation>%1 已安装但已停用。启用后即可加载其文件夹指导。</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>忽略</translation>
    </message>
    <message>
        <source>Do not suggest</source>
        <translation>不再建议</translation>
    </message>
    <message>
        <source>%1 can add dedicated starter folders and routing guidance.</source>
        <translation>%1 可以添加专用的初始文件夹和归类指导。</translation>
    </message>
    <message>
        <source>Install %1</source>
        <translation>安装 %1</translation>
    </message>
    <message>
        <source>Read More</source>
        <translation>了解更多</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>稍后</translation>
    </message>
    <message>
        <source>Not interested</source>
        <translation>不感兴趣</translation>
    </message>
    <message>
        <source>Plugin installed</source>
        <translation>插件已安装</translation>
    </message>
    <message>
        <source>%1 is installed. Run the analysis again to use the new folder guidance.</source>
        <translation>%1 已安装。请重新运行分析以使用新的文件夹指导。</translation>
    </message>
    <message>
        <source>Plugin package unavailable</source>
        <translation>插件包不可用</translation>
    </message>
    <message>
        <source>The %1 plugin package is not available from the plugin catalog yet.</source>
        <translation>插件目录中尚未提供 %1 插件包。</translation>
    </message>
    <message>
        <source>Open the plugin page instead?</source>
        <translation>改为打开插件页面？</translation>
    </message>
    <message>
        <source>Open Plugin Page</source>
        <translation>打开插件页面</translation>
    </message>
    <message>
        <source>Plugin enabled</source>
        <translation>插件已启用</translation>
    </message>
    <message>
        <source>%1 is enabled. Run the analysis again to use the folder guidance.</source>
        <translation>%1 已启用。请重新运行分析以使用文件夹指导。</translation>
    </message>
    <message>
        <source>Enable failed</source>
        <translation>启用失败</translation>
    </message>
    <message>
        <source>Failed to enable %1.</source>
        <translation>无法启用 %1。</translation>
    </message>
    <message>
        <source>Recommended model for existing folders</source>
        <translation>适用于现有文件夹的推荐模型</translation>
    </message>
    <message>
        <source>Not all LLMs handle existing folder structures equally well. We recommend Qwen3.5 4B for the best results when choosing destination folders.

Gemma 1.1 7B and LLMs accessed through an API are also suitable options.

You can continue with your current model or change it in Select LLM.</source>
        <translation>并非所有 LLM 都能同样好地处理现有的文件夹结构。选择目标文件夹时，我们推荐 Qwen3.5 4B 以获得最佳效果。

Gemma 1.1 7B 以及通过 API 访问的 LLM 也是合适的选择。

您可以继续使用当前模型，或在“选择 LLM”中更换。</translation>
    </message>
    <message>
        <source>The analysis cannot start because its lock file could not be created.</source>
        <translation>无法创建分析的锁文件，因此分析无法开始。</translation>
    </message>
    <message>
        <source>%1 more not restored: see the details.</source>
        <translation>另有 %1 个未恢复：请查看详细信息。</translation>
    </message>
    <message>
        <source>an undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>an analysis</source>
        <translation>分析</translation>
    </message>
    <message>
        <source>the compatibility check</source>
        <translation>兼容性检查</translation>
    </message>
    <message>
        <source>a folder structure translation</source>
        <translation>文件夹结构翻译</translation>
    </message>
    <message>
        <source>a job without a window</source>
        <translation>无窗口任务</translation>
    </message>
    <message>
        <source>held by %1, process %2</source>
        <translation>占用者：%1，进程 %2</translation>
    </message>
    <message>
        <source>held by %1</source>
        <translation>占用者：%1</translation>
    </message>
    <message>
        <source>Categorization cache unavailable: %1</source>
        <translation>分类缓存不可用：%1</translation>
    </message>
    <message>
        <source>Categorization cache unavailable</source>
        <translation>分类缓存不可用</translation>
    </message>
    <message>
        <source>The categorization cache %1 cannot be used: %2

No analysis starts without it, so that no answer of the model is lost. Check the file and its folder (or move it away, and a new cache is made), then restart.</source>
        <translation>无法使用分类缓存 %1：%2

没有缓存时不会开始任何分析，以免丢失模型的回答。请检查该文件及其所在文件夹（或将其移走，程序会新建缓存），然后重新启动。</translation>
    </message>
    <message>
        <source>The whitelist file %1 could not be read. It is left as it was, with a copy at %2; the built-in whitelists are used until you save a change to them.</source>
        <translation>无法读取白名单文件 %1。该文件保持原样，副本位于 %2；在您保存对白名单的更改之前，将使用内置白名单。</translation>
    </message>
    <message>
        <source>Loaded backend: CPU</source>
        <translation>已加载后端：CPU</translation>
    </message>
    <message>
        <source>Loaded backend: CPU with %1</source>
        <translation>已加载后端：CPU，使用 %1</translation>
    </message>
    <message>
        <source>Folder contents</source>
        <translation>文件夹内容</translation>
    </message>
    <message>
        <source>Analysis results</source>
        <translation>分析结果</translation>
    </message>
    <message numerus="yes">
        <source>Restored %n file(s).</source>
        <translation>
            <numerusform>已恢复 %n 个文件。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Skipped %n.</source>
        <translation>
            <numerusform>已跳过 %n 个。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n listed file(s) had not been moved.</source>
        <translation>
            <numerusform>列表中的 %n 个文件未曾移动。</numerusform>
        </translation>
    </message>
    <message>
        <source>Browse for the folder to sort</source>
        <translation>浏览：要整理的文件夹</translation>
    </message>
    <message>
        <source>Browse for the destination folder</source>
        <translation>浏览：目标文件夹</translation>
    </message>
    <message>
        <source>Sorting mode</source>
        <translation>整理方式</translation>
    </message>
    <message>
        <source>the review was closed during its apply: %1 of %2 rows were not reached</source>
        <translation>审阅在应用过程中被关闭：%2 行中有 %1 行未处理</translation>
    </message>
    <message>
        <source>Applying changes…</source>
        <translation>正在应用更改…</translation>
    </message>
    <message>
        <source>Undoing…</source>
        <translation>正在撤销…</translation>
    </message>
    <message>
        <source>Moving the files back</source>
        <translation>正在将文件移回原处</translation>
    </message>
    <message>
        <source>Updating the history and the cache</source>
        <translation>正在更新历史记录和缓存</translation>
    </message>
    <message>
        <source>There was nothing left to undo: the files of the last run are already back in their places.</source>
        <translation>没有可撤销的内容：上次运行的文件已回到原位。</translation>
    </message>
</context>
<context>
    <name>MessageBoxIconAccessible</name>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>问题</translation>
    </message>
</context>
<context>
    <name>PluginsDialog</name>
    <message>
        <source>Manage plugins</source>
        <translation>管理插件</translation>
    </message>
    <message>
        <source>Folder structure plugins</source>
        <translation>文件夹结构插件</translation>
    </message>
    <message>
        <source>Storage plugins</source>
        <translation>存储插件</translation>
    </message>
    <message>
        <source>Uninstall plugin</source>
        <translation>卸载插件</translation>
    </message>
    <message>
        <source>Uninstall the plugin %1?</source>
        <translation>要卸载插件 %1 吗？</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>%1 s</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 毫秒</translation>
    </message>
    <message>
        <source>%1 total</source>
        <translation>总计 %1</translation>
    </message>
    <message>
        <source> (tokenize %1, eval %2, gen %3)</source>
        <translation> (分词 %1，评估 %2，生成 %3)</translation>
    </message>
    <message>
        <source>, image batches %1/%2</source>
        <translation>，图片批次 %1/%2</translation>
    </message>
    <message>
        <source>Local LLM (%1)</source>
        <translation>本地 LLM (%1)</translation>
    </message>
    <message>
        <source>Local LLM</source>
        <translation>本地 LLM</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Custom: %1</source>
        <translation>自定义：%1</translation>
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
        <translation>自动</translation>
    </message>
    <message>
        <source>%1 (auto)</source>
        <translation>%1（自动）</translation>
    </message>
    <message>
        <source>GPU via CUDA unavailable</source>
        <translation>无法通过 CUDA 使用 GPU</translation>
    </message>
    <message>
        <source>Vulkan unavailable</source>
        <translation>Vulkan 不可用</translation>
    </message>
    <message>
        <source>GPU via Vulkan unavailable</source>
        <translation>无法通过 Vulkan 使用 GPU</translation>
    </message>
    <message>
        <source>GPU via Metal unavailable</source>
        <translation>无法通过 Metal 使用 GPU</translation>
    </message>
    <message>
        <source>GPU init failed</source>
        <translation>GPU 初始化失败</translation>
    </message>
    <message>
        <source>GPU (target: %1)</source>
        <translation>GPU（目标：%1）</translation>
    </message>
    <message>
        <source>CPU (%1)</source>
        <translation>CPU (%1)</translation>
    </message>
    <message>
        <source>CPU threads detected: %1</source>
        <translation>检测到的 CPU 线程数：%1</translation>
    </message>
    <message>
        <source>GPU backend override: %1</source>
        <translation>GPU 后端覆盖：%1</translation>
    </message>
    <message>
        <source>GPU memory allocation (Metal): %1 free / %2 total</source>
        <translation>GPU 内存分配 (Metal)：可用 %1 / 总计 %2</translation>
    </message>
    <message>
        <source>GPU memory allocation (Metal): unavailable</source>
        <translation>GPU 内存分配 (Metal)：不可用</translation>
    </message>
    <message>
        <source>optimal</source>
        <translation>最佳</translation>
    </message>
    <message>
        <source>acceptable</source>
        <translation>可接受</translation>
    </message>
    <message>
        <source>a bit long</source>
        <translation>略长</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>Categorization speed: unavailable</source>
        <translation>分类速度：不可用</translation>
    </message>
    <message>
        <source>Document analysis speed: unavailable</source>
        <translation>文档分析速度：不可用</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>Categorization speed: %1</source>
        <translation>分类速度：%1</translation>
    </message>
    <message>
        <source>Document analysis speed: %1</source>
        <translation>文档分析速度：%1</translation>
    </message>
    <message>
        <source>Image analysis speed: unavailable</source>
        <translation>图片分析速度：不可用</translation>
    </message>
    <message>
        <source>Image analysis speed: %1</source>
        <translation>图片分析速度：%1</translation>
    </message>
    <message>
        <source>Recommended Local LLM choice: %1</source>
        <translation>推荐的本地 LLM：%1</translation>
    </message>
    <message>
        <source>For existing folder structures, we recommend Qwen3.5 4B. Gemma 1.1 7B and API models are alternatives. These speed tests do not measure folder-routing accuracy.</source>
        <translation>对于现有的文件夹结构，我们推荐 Qwen3.5 4B。Gemma 1.1 7B 和 API 模型可作为替代。这些速度测试不衡量文件夹归类的准确性。</translation>
    </message>
    <message>
        <source>You can toggle LLMs in Settings -&gt; Select LLM</source>
        <translation>您可以在“设置 -&gt; 选择 LLM”中切换 LLM</translation>
    </message>
    <message>
        <source>Local model: %1</source>
        <translation>本地模型：%1</translation>
    </message>
    <message>
        <source>    Measuring categorization (warm-up + %1 run(s))...</source>
        <translation>    正在测量分类（预热 + %1 次运行）...</translation>
    </message>
    <message>
        <source>    Measuring document analysis (warm-up + %1 run(s))...</source>
        <translation>    正在测量文档分析（预热 + %1 次运行）...</translation>
    </message>
    <message>
        <source>done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>    Warm-up: %1</source>
        <translation>    预热：%1</translation>
    </message>
    <message>
        <source>    Init: %1</source>
        <translation>    初始化：%1</translation>
    </message>
    <message>
        <source>    Per-item (median of %1): %2</source>
        <translation>    每项（%1 次的中位数）：%2</translation>
    </message>
    <message>
        <source>    Per-item runs: %1</source>
        <translation>    每项各次运行：%1</translation>
    </message>
    <message>
        <source>Details: %1</source>
        <translation>详情：%1</translation>
    </message>
    <message>
        <source>Backend used: %1</source>
        <translation>使用的后端：%1</translation>
    </message>
    <message>
        <source>Categorization: %1</source>
        <translation>分类：%1</translation>
    </message>
    <message>
        <source>Document analysis: %1</source>
        <translation>文档分析：%1</translation>
    </message>
    <message>
        <source>Model failed to load: %1</source>
        <translation>模型加载失败：%1</translation>
    </message>
    <message>
        <source>What&apos;s new in version %1:</source>
        <translation>%1 版的新功能：</translation>
    </message>
    <message>
        <source>- %1</source>
        <translation>- %1</translation>
    </message>
    <message>
        <source>Required Update Available</source>
        <translation>有必需的更新</translation>
    </message>
    <message>
        <source>A new update is available. It is required because of major improvements.</source>
        <translation>有新的更新可用。由于包含重大改进，此更新为必需更新。</translation>
    </message>
    <message>
        <source>Please update to continue. If you choose to quit, the application will close.</source>
        <translation>请更新以继续使用。如果选择退出，应用将关闭。</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>立即更新</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Optional Update Available</source>
        <translation>有可选的更新</translation>
    </message>
    <message>
        <source>An optional update is available. Would you like to update now?</source>
        <translation>有可选的更新可用。是否立即更新？</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>跳过此版本</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>No download target is available for this update.</source>
        <translation>此更新没有可用的下载目标。</translation>
    </message>
    <message>
        <source>The download page could not be opened. Open %1 in a browser to update.</source>
        <translation>无法打开下载页面。请在浏览器中打开 %1 进行更新。</translation>
    </message>
    <message>
        <source>Update Failed</source>
        <translation>更新失败</translation>
    </message>
    <message>
        <source>Update manually</source>
        <translation>手动更新</translation>
    </message>
    <message>
        <source>Downloading the update installer...</source>
        <translation>正在下载更新安装程序...</translation>
    </message>
    <message>
        <source>Downloading Update</source>
        <translation>正在下载更新</translation>
    </message>
    <message>
        <source>Visit the Website</source>
        <translation>访问网站</translation>
    </message>
    <message>
        <source>The source code is available %1.</source>
        <translation>源代码可在%1获取。</translation>
    </message>
    <message>
        <source>here</source>
        <translation>此处</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>关于 %1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>致谢</translation>
    </message>
    <message>
        <source>Quick Start Guide</source>
        <translation>快速入门指南</translation>
    </message>
    <message>
        <source>About the AGPL License</source>
        <translation>关于 AGPL 许可证</translation>
    </message>
    <message>
        <source>%1 is free software: you can redistribute it and modify it under the terms of the GNU Affero General Public License, version 3.&lt;br&gt;&lt;br&gt;You can access the full source code at %2.&lt;br&gt;&lt;br&gt;A full copy of the license is provided with this application and available online at %3.</source>
        <translation>%1 是自由软件：您可以依据 GNU Affero 通用公共许可证第 3 版的条款重新分发和修改它。&lt;br&gt;&lt;br&gt;您可以在 %2 获取完整源代码。&lt;br&gt;&lt;br&gt;本应用附带许可证的完整副本，也可在 %3 在线查看。</translation>
    </message>
    <message>
        <source>Edit whitelist</source>
        <translation>编辑白名单</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名称：</translation>
    </message>
    <message>
        <source>Main categories / top-level folders (comma separated):</source>
        <translation>主类别 / 顶层文件夹（以逗号分隔）：</translation>
    </message>
    <message>
        <source>Global subcategories (optional; active when category-specific rows are empty):</source>
        <translation>全局子类别（可选；在类别专属行为空时生效）：</translation>
    </message>
    <message>
        <source>Category-specific subcategories (optional; active when global subcategories are empty):</source>
        <translation>类别专属子类别（可选；在全局子类别为空时生效）：</translation>
    </message>
    <message>
        <source>This name cannot be used for a whitelist.</source>
        <translation>此名称不能用作白名单名称。</translation>
    </message>
    <message>
        <source>A whitelist named &quot;%1&quot; already exists.</source>
        <translation>名为“%1”的白名单已存在。</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>Passed (%1)</source>
        <translation>通过 (%1)</translation>
    </message>
    <message>
        <source>Test the selected model using the backend chosen above.</source>
        <translation>使用上方选择的后端测试所选模型。</translation>
    </message>
    <message>
        <source>Compatibility Benchmark</source>
        <translation>兼容性基准测试</translation>
    </message>
    <message>
        <source>Backend</source>
        <translation>后端</translation>
    </message>
    <message>
        <source>Automatic (try CPU if GPU fails)</source>
        <translation>自动（GPU 失败时尝试 CPU）</translation>
    </message>
    <message>
        <source>All available backends</source>
        <translation>所有可用后端</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>模型</translation>
    </message>
    <message>
        <source>Categorization</source>
        <translation>分类</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>文档</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Retry selected</source>
        <translation>重试所选项</translation>
    </message>
    <message>
        <source>Retry failed</source>
        <translation>重试失败项</translation>
    </message>
    <message>
        <source>Try chosen backend</source>
        <translation>尝试所选后端</translation>
    </message>
    <message>
        <source>Run a quick performance check to estimate how image analysis, document analysis, and file categorization will perform on your system.</source>
        <translation>运行快速性能检查，估计图片分析、文档分析和文件分类在您的系统上的表现。</translation>
    </message>
    <message>
        <source>Tests all downloaded local text and visual models, including custom GGUF models. API services and folder-routing accuracy are not benchmarked.</source>
        <translation>测试所有已下载的本地文本和视觉模型，包括自定义 GGUF 模型。不对 API 服务和文件夹归类的准确性进行基准测试。</translation>
    </message>
    <message>
        <source>It is recommended to quit any CPU- and GPU-intensive applications before running this test.</source>
        <translation>建议在运行此测试之前退出所有占用大量 CPU 和 GPU 的应用程序。</translation>
    </message>
    <message>
        <source>Run benchmark</source>
        <translation>运行基准测试</translation>
    </message>
    <message>
        <source>Do not auto-show this dialog again</source>
        <translation>不再自动显示此对话框</translation>
    </message>
    <message>
        <source>Stop Benchmark</source>
        <translation>停止基准测试</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>No previous results yet.</source>
        <translation>尚无以往结果。</translation>
    </message>
    <message>
        <source>Last run: %1</source>
        <translation>上次运行：%1</translation>
    </message>
    <message>
        <source>Previous results:</source>
        <translation>以往结果：</translation>
    </message>
    <message>
        <source>Last tested: %1</source>
        <translation>上次测试：%1</translation>
    </message>
    <message>
        <source>The analysis runtime is busy. Wait for the current analysis or compatibility check to finish, then try again.</source>
        <translation>分析运行时正忙。请等待当前分析或兼容性检查完成后重试。</translation>
    </message>
    <message>
        <source>No usable local LLM files detected. Download a model or add a valid custom GGUF model to run the benchmark.</source>
        <translation>未检测到可用的本地 LLM 文件。请下载模型或添加有效的自定义 GGUF 模型以运行基准测试。</translation>
    </message>
    <message>
        <source>Could not start the compatibility check: %1</source>
        <translation>无法启动兼容性检查：%1</translation>
    </message>
    <message>
        <source>[STOP] Benchmark will stop after the current step is processed.</source>
        <translation>[STOP] 基准测试将在处理完当前步骤后停止。</translation>
    </message>
    <message>
        <source>Starting system compatibility check...</source>
        <translation>正在启动系统兼容性检查...</translation>
    </message>
    <message>
        <source>Temporary directory setup failed; benchmark sample file creation may fail.</source>
        <translation>临时目录设置失败；创建基准测试样本文件可能会失败。</translation>
    </message>
    <message>
        <source>Image analysis: %1</source>
        <translation>图片分析：%1</translation>
    </message>
    <message>
        <source>The selected model files changed or are no longer available. Run the benchmark again to discover current models.</source>
        <translation>所选的模型文件已更改或不再可用。请重新运行基准测试以发现当前的模型。</translation>
    </message>
    <message>
        <source>No matching model/backend pairs are available to test.</source>
        <translation>没有可供测试的匹配模型/后端组合。</translation>
    </message>
    <message>
        <source>Testing %1 on %2</source>
        <translation>正在 %2 上测试 %1</translation>
    </message>
    <message>
        <source>Model/backend check passed.</source>
        <translation>模型/后端检查通过。</translation>
    </message>
    <message>
        <source>Model/backend check failed: %1</source>
        <translation>模型/后端检查失败：%1</translation>
    </message>
    <message>
        <source>The GPU attempt failed. Testing this model on CPU as a separate result.</source>
        <translation>GPU 尝试失败。正在 CPU 上测试此模型，作为单独的结果。</translation>
    </message>
    <message>
        <source>Benchmark stopped.</source>
        <translation>基准测试已停止。</translation>
    </message>
    <message>
        <source>Benchmark failed: %1</source>
        <translation>基准测试失败：%1</translation>
    </message>
    <message>
        <source>Edit selected items</source>
        <translation>编辑所选项目</translation>
    </message>
    <message>
        <source>Leave empty to keep existing</source>
        <translation>留空则保留现有值</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>类别</translation>
    </message>
    <message>
        <source>Subcategory</source>
        <translation>子类别</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>已停止</translation>
    </message>
    <message>
        <source>Version %1 is available; this is version %2.</source>
        <translation>版本 %1 可用；当前为版本 %2。</translation>
    </message>
    <message>
        <source>What&apos;s new in version %1</source>
        <translation>%1 版的新功能</translation>
    </message>
    <message>
        <source>Copyright (C) 2024-2026 quennet. All rights reserved where not granted by the licence.</source>
        <translation>版权所有 (C) 2024-2026 quennet。除许可证授予的权利外，保留所有权利。</translation>
    </message>
    <message>
        <source>Made by the Tessary developers</source>
        <translation>由 Tessary 开发者制作</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>版本：%1</translation>
    </message>
    <message>
        <source>None of the tested models passed both tests.</source>
        <translation>所测试的模型都没有同时通过两项测试。</translation>
    </message>
    <message>
        <source>GPU backends available: %1</source>
        <translation>可用的 GPU 后端：%1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Benchmark results</source>
        <translation>基准测试结果</translation>
    </message>
    <message>
        <source>%1 logo</source>
        <translation>%1 徽标</translation>
    </message>
    <message>
        <source>Not run</source>
        <translation>未运行</translation>
    </message>
    <message>
        <source>The requested backend is not available in this application session.</source>
        <translation>请求的后端在本次应用会话中不可用。</translation>
    </message>
    <message>
        <source>Stopped before this check finished.</source>
        <translation>此检查完成前已停止。</translation>
    </message>
    <message>
        <source>Not run: the benchmark was stopped before this check.</source>
        <translation>未运行：基准测试在此检查前已停止。</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>失败：%1</translation>
    </message>
</context>
<context>
    <name>ReviewHistoryDialog</name>
    <message>
        <source>Rename and Categorization History</source>
        <translation>重命名和分类历史记录</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>搜索：</translation>
    </message>
    <message>
        <source>Search filenames, categories, descriptions, or paths</source>
        <translation>搜索文件名、类别、描述或路径</translation>
    </message>
    <message>
        <source>Search review history</source>
        <translation>搜索审阅历史记录</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Original filename</source>
        <translation>原文件名</translation>
    </message>
    <message>
        <source>New filename</source>
        <translation>新文件名</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>类别</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Original path</source>
        <translation>原路径</translation>
    </message>
    <message>
        <source>New path</source>
        <translation>新路径</translation>
    </message>
    <message>
        <source>Undo selected</source>
        <translation>撤销所选项</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Undone</source>
        <translation>已撤销</translation>
    </message>
    <message>
        <source>Applied</source>
        <translation>已应用</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Rename and categorize</source>
        <translation>重命名并分类</translation>
    </message>
    <message>
        <source>Categorize</source>
        <translation>分类</translation>
    </message>
    <message>
        <source>Missing destination: %1</source>
        <translation>目标缺失：%1</translation>
    </message>
    <message>
        <source>Original path already exists: %1</source>
        <translation>原路径已存在：%1</translation>
    </message>
    <message>
        <source>Size mismatch: %1</source>
        <translation>大小不符：%1</translation>
    </message>
    <message>
        <source>Revision mismatch: %1</source>
        <translation>修订版本不符：%1</translation>
    </message>
    <message>
        <source>Timestamp mismatch: %1</source>
        <translation>时间戳不符：%1</translation>
    </message>
    <message>
        <source>Identity mismatch: %1</source>
        <translation>身份不符：%1</translation>
    </message>
    <message>
        <source>No history items selected</source>
        <translation>未选择任何历史记录项</translation>
    </message>
    <message>
        <source>Select one or more history rows to undo.</source>
        <translation>请选择一个或多个要撤销的历史记录行。</translation>
    </message>
    <message>
        <source>Undo selected history</source>
        <translation>撤销所选历史记录</translation>
    </message>
    <message>
        <source>Undo the selected history item?</source>
        <translation>撤销所选的历史记录项？</translation>
    </message>
    <message>
        <source>Undo %1 selected history items?</source>
        <translation>撤销所选的 %1 个历史记录项？</translation>
    </message>
    <message>
        <source>Missing history row: %1</source>
        <translation>历史记录行缺失：%1</translation>
    </message>
    <message>
        <source>Already undone: %1</source>
        <translation>已撤销：%1</translation>
    </message>
    <message>
        <source>Missing storage provider: %1</source>
        <translation>存储提供程序缺失：%1</translation>
    </message>
    <message>
        <source>Restored but could not update history row %1: %2</source>
        <translation>已恢复，但无法更新历史记录行 %1：%2</translation>
    </message>
    <message>
        <source>Undo complete</source>
        <translation>撤销完成</translation>
    </message>
    <message numerus="yes">
        <source>Restored %n item(s).</source>
        <translation>
            <numerusform>已恢复 %n 项。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Skipped %n.</source>
        <translation>
            <numerusform>已跳过 %n 项。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ShownReasonText</name>
    <message>
        <source>The model&apos;s answer is not valid UTF-8 text.</source>
        <translation>模型的回答不是有效的 UTF-8 文本。</translation>
    </message>
    <message>
        <source>The model&apos;s answer is malformed JSON or markup (cut short or broken).</source>
        <translation>模型的回答是格式错误的 JSON 或标记（被截断或已损坏）。</translation>
    </message>
    <message>
        <source>The model found no suitable permitted category.</source>
        <translation>模型没有找到合适的允许类别。</translation>
    </message>
    <message>
        <source>The model&apos;s answer has a label with nothing visible in it.</source>
        <translation>模型的回答中有一个没有任何可见字符的标签。</translation>
    </message>
    <message>
        <source>The model found no suitable category.</source>
        <translation>模型没有找到合适的类别。</translation>
    </message>
    <message>
        <source>The model&apos;s answer &apos;%1 : %2&apos; lies outside the active whitelist.</source>
        <translation>模型的回答“%1 : %2”不在当前白名单内。</translation>
    </message>
    <message>
        <source>The model&apos;s answer is not a valid category: %1.</source>
        <translation>模型的回答不是有效的类别：%1。</translation>
    </message>
    <message>
        <source>The model could not categorize this entry: %1</source>
        <translation>模型无法为此条目分类：%1</translation>
    </message>
    <message>
        <source>The model was not asked: the remote service&apos;s settings or key are missing.</source>
        <translation>未询问模型：缺少远程服务的设置或密钥。</translation>
    </message>
    <message>
        <source>The model was not asked: the run was stopped.</source>
        <translation>未询问模型：运行已停止。</translation>
    </message>
    <message>
        <source>Failed to create LLM client.</source>
        <translation>无法创建 LLM 客户端。</translation>
    </message>
    <message>
        <source>Category or subcategory is empty</source>
        <translation>类别或子类别为空</translation>
    </message>
    <message>
        <source>Category or subcategory exceeds max length</source>
        <translation>类别或子类别超过最大长度</translation>
    </message>
    <message>
        <source>Category or subcategory contains disallowed characters</source>
        <translation>类别或子类别包含不允许的字符</translation>
    </message>
    <message>
        <source>Category or subcategory looks like a file extension</source>
        <translation>类别或子类别看起来像文件扩展名</translation>
    </message>
    <message>
        <source>Category or subcategory is a reserved name</source>
        <translation>类别或子类别是保留名称</translation>
    </message>
    <message>
        <source>Category or subcategory has leading/trailing space or dot</source>
        <translation>类别或子类别以空格或句点开头或结尾</translation>
    </message>
    <message>
        <source>Category and subcategory are identical</source>
        <translation>类别与子类别相同</translation>
    </message>
    <message>
        <source>The starter structure contains an invalid folder path.</source>
        <translation>初始结构包含无效的文件夹路径。</translation>
    </message>
    <message>
        <source>The model did not return the requested folder-name translations. Try again.</source>
        <translation>模型没有返回所请求的文件夹名称翻译。请重试。</translation>
    </message>
    <message>
        <source>The model returned an incomplete folder-name translation. Try again.</source>
        <translation>模型返回的文件夹名称翻译不完整。请重试。</translation>
    </message>
    <message>
        <source>A folder-name translation is missing. Try again.</source>
        <translation>缺少一个文件夹名称的翻译。请重试。</translation>
    </message>
    <message>
        <source>Two folders received the same translated name. Try translating again.</source>
        <translation>两个文件夹得到了相同的翻译名称。请重新翻译。</translation>
    </message>
    <message>
        <source>The translated folder path is invalid. Try translating again.</source>
        <translation>翻译后的文件夹路径无效。请重新翻译。</translation>
    </message>
    <message>
        <source>Folder-name translation failed.</source>
        <translation>文件夹名称翻译失败。</translation>
    </message>
    <message>
        <source>Select an LLM in Settings &gt; Select LLM to translate folder names.</source>
        <translation>请在“设置 &gt; 选择 LLM”中选择一个 LLM 来翻译文件夹名称。</translation>
    </message>
    <message>
        <source>Another analysis or compatibility check is running. Try again when it finishes.</source>
        <translation>另一个分析或兼容性检查正在运行。请在其结束后重试。</translation>
    </message>
    <message>
        <source>Could not load the selected LLM for folder-name translation.</source>
        <translation>无法加载所选 LLM 来翻译文件夹名称。</translation>
    </message>
    <message>
        <source>Waiting for review approval.</source>
        <translation>正在等待审阅批准。</translation>
    </message>
    <message>
        <source>Not applied: the job was stopped.</source>
        <translation>未应用：任务已停止。</translation>
    </message>
    <message>
        <source>Could not save the undo plan.</source>
        <translation>无法保存撤销计划。</translation>
    </message>
    <message>
        <source>No absolute destination folder is set.</source>
        <translation>未设置绝对路径的目标文件夹。</translation>
    </message>
    <message>
        <source>No undo folder is set.</source>
        <translation>未设置撤销文件夹。</translation>
    </message>
    <message>
        <source>Filename is invalid.</source>
        <translation>文件名无效。</translation>
    </message>
    <message>
        <source>Filename contains disallowed characters.</source>
        <translation>文件名包含不允许的字符。</translation>
    </message>
    <message>
        <source>Filename has leading/trailing space or dot.</source>
        <translation>文件名以空格或句点开头或结尾。</translation>
    </message>
    <message>
        <source>Filename is a reserved name.</source>
        <translation>文件名是保留名称。</translation>
    </message>
    <message>
        <source>Category or subcategory exceeds max length.</source>
        <translation>类别或子类别超过最大长度.</translation>
    </message>
    <message>
        <source>Category or subcategory contains disallowed characters.</source>
        <translation>类别或子类别包含不允许的字符.</translation>
    </message>
    <message>
        <source>Category or subcategory looks like a file extension.</source>
        <translation>类别或子类别看起来像文件扩展名.</translation>
    </message>
    <message>
        <source>Category or subcategory is a reserved name.</source>
        <translation>类别或子类别是保留名称.</translation>
    </message>
    <message>
        <source>Category or subcategory has leading/trailing space or dot.</source>
        <translation>类别或子类别以空格或句点开头或结尾.</translation>
    </message>
    <message>
        <source>Category and subcategory are identical.</source>
        <translation>类别与子类别相同.</translation>
    </message>
    <message>
        <source>Rename-only entry skipped by categorization operation.</source>
        <translation>仅重命名的条目，分类操作已跳过。</translation>
    </message>
    <message>
        <source>No rename suggested.</source>
        <translation>未建议新名称。</translation>
    </message>
    <message>
        <source>No rename needed.</source>
        <translation>无需重命名。</translation>
    </message>
    <message>
        <source>Rename failed.</source>
        <translation>重命名失败。</translation>
    </message>
    <message>
        <source>Target folder does not exist.</source>
        <translation>目标文件夹不存在。</translation>
    </message>
    <message>
        <source>Could not create target folder.</source>
        <translation>无法创建目标文件夹。</translation>
    </message>
    <message>
        <source>Move failed.</source>
        <translation>移动失败。</translation>
    </message>
    <message>
        <source>Category is missing.</source>
        <translation>缺少类别。</translation>
    </message>
    <message>
        <source>Another entry names the same file.</source>
        <translation>另一个条目指向同一个文件。</translation>
    </message>
    <message>
        <source>Entry folder is not an absolute path.</source>
        <translation>条目的文件夹不是绝对路径。</translation>
    </message>
    <message>
        <source>Entry file name is not a single path component.</source>
        <translation>条目的文件名不是单个路径组成部分。</translation>
    </message>
    <message>
        <source>Entry lies outside the reviewed paths.</source>
        <translation>条目位于已审阅的路径之外。</translation>
    </message>
    <message>
        <source>Entry changed after review: it was a folder and is now a file.</source>
        <translation>条目在审阅后已更改：原为文件夹，现在是文件。</translation>
    </message>
    <message>
        <source>Entry changed after review: it was a file and is now a folder.</source>
        <translation>条目在审阅后已更改：原为文件，现在是文件夹。</translation>
    </message>
    <message>
        <source>Entry changed after review: its size was %1 bytes and is now %2 bytes.</source>
        <translation>条目在审阅后已更改：大小原为 %1 字节，现在为 %2 字节。</translation>
    </message>
    <message>
        <source>Entry changed after review: it was modified after the review.</source>
        <translation>条目在审阅后已更改：审阅后被修改过。</translation>
    </message>
    <message>
        <source>The destination folder cannot be made: &apos;%1&apos; is a file.</source>
        <translation>无法创建目标文件夹：“%1”是一个文件。</translation>
    </message>
    <message>
        <source>Destination folder leads outside the chosen folder through &apos;%1&apos;.</source>
        <translation>目标文件夹经由“%1”指向所选文件夹之外。</translation>
    </message>
    <message>
        <source>Target folder must be relative.</source>
        <translation>目标文件夹必须是相对路径。</translation>
    </message>
    <message>
        <source>Target folder is empty.</source>
        <translation>目标文件夹为空。</translation>
    </message>
    <message>
        <source>Target folder path is too long.</source>
        <translation>目标文件夹路径过长。</translation>
    </message>
    <message>
        <source>Target folder contains an invalid path segment.</source>
        <translation>目标文件夹包含无效的路径组成部分。</translation>
    </message>
    <message>
        <source>Target folder segment is too long.</source>
        <translation>目标文件夹的某个组成部分过长。</translation>
    </message>
    <message>
        <source>Target folder contains disallowed characters.</source>
        <translation>目标文件夹包含不允许的字符。</translation>
    </message>
    <message>
        <source>Target folder segment has leading/trailing space or dot.</source>
        <translation>目标文件夹的某个组成部分以空格或句点开头或结尾。</translation>
    </message>
    <message>
        <source>Target folder segment is a reserved name.</source>
        <translation>目标文件夹的某个组成部分是保留名称。</translation>
    </message>
    <message>
        <source>Target folder lies outside the destination folder.</source>
        <translation>目标文件夹位于所选文件夹之外。</translation>
    </message>
    <message>
        <source>Invalid category/subcategory: %1</source>
        <translation>无效的类别/子类别：%1</translation>
    </message>
    <message>
        <source>Invalid folder: %1</source>
        <translation>无效的文件夹：%1</translation>
    </message>
    <message>
        <source>Invalid file name: %1</source>
        <translation>无效的文件名：%1</translation>
    </message>
    <message>
        <source>Invalid destination file name: %1</source>
        <translation>无效的目标文件名：%1</translation>
    </message>
    <message>
        <source>Source folder is empty</source>
        <translation>源文件夹为空</translation>
    </message>
    <message>
        <source>Source folder is not an absolute path</source>
        <translation>源文件夹不是绝对路径</translation>
    </message>
    <message>
        <source>Destination folder is not an absolute path</source>
        <translation>目标文件夹不是绝对路径</translation>
    </message>
    <message>
        <source>File name is empty</source>
        <translation>文件名为空</translation>
    </message>
    <message>
        <source>File name is . or ..</source>
        <translation>文件名为 . 或 ..</translation>
    </message>
    <message>
        <source>File name contains a path separator</source>
        <translation>文件名包含路径分隔符</translation>
    </message>
    <message>
        <source>No target folder was chosen in &apos;%1&apos;: the folder request failed: %2</source>
        <translation>未在“%1”中选择目标文件夹：文件夹请求失败：%2</translation>
    </message>
    <message>
        <source>No target folder could be chosen: the destination &apos;%1&apos; has no folders to sort into and new folders are not allowed (sorting mode: existing folder tree).</source>
        <translation>无法选择目标文件夹：目标位置“%1”中没有可整理进去的文件夹，且不允许新建文件夹（整理方式：现有文件夹结构）。</translation>
    </message>
    <message>
        <source>No existing folder of &apos;%1&apos; suits this entry and new folders are not allowed.</source>
        <translation>“%1”中没有适合此条目的现有文件夹，且不允许新建文件夹。</translation>
    </message>
    <message>
        <source>No valid target folder could be chosen in &apos;%1&apos;.</source>
        <translation>无法在“%1”中选择有效的目标文件夹。</translation>
    </message>
    <message>
        <source>No target folder was chosen in &apos;%1&apos;: the model&apos;s folder answer could not be read.</source>
        <translation>未在“%1”中选择目标文件夹：无法读取模型的文件夹回答。</translation>
    </message>
    <message>
        <source>The local model did not answer any of the first requests in time. %1</source>
        <translation>本地模型未能及时回应最初的任何请求。%1</translation>
    </message>
    <message>
        <source>Invalid rename: %1</source>
        <translation>无效的重命名：%1</translation>
    </message>
    <message>
        <source>Validation failed: %1</source>
        <translation>验证失败：%1</translation>
    </message>
    <message>
        <source>Invalid target folder: %1</source>
        <translation>无效的目标文件夹：%1</translation>
    </message>
    <message>
        <source>Target folder does not exist</source>
        <translation>目标文件夹不存在</translation>
    </message>
    <message>
        <source>Filename is empty</source>
        <translation>文件名为空</translation>
    </message>
    <message>
        <source>Filename is invalid</source>
        <translation>文件名无效</translation>
    </message>
    <message>
        <source>Filename contains disallowed characters</source>
        <translation>文件名包含不允许的字符</translation>
    </message>
    <message>
        <source>Filename has leading/trailing space or dot</source>
        <translation>文件名以空格或句点开头或结尾</translation>
    </message>
    <message>
        <source>Filename is a reserved name</source>
        <translation>文件名是保留名称</translation>
    </message>
    <message>
        <source>Invalid model or row</source>
        <translation>模型或行无效</translation>
    </message>
    <message>
        <source>Base dir empty</source>
        <translation>基础文件夹为空</translation>
    </message>
    <message>
        <source>Missing file/category item</source>
        <translation>缺少文件或类别项</translation>
    </message>
    <message>
        <source>Missing row metadata</source>
        <translation>缺少行元数据</translation>
    </message>
    <message>
        <source>Missing target folder item</source>
        <translation>缺少目标文件夹项</translation>
    </message>
    <message>
        <source>Exception building preview record</source>
        <translation>创建预览记录时出错</translation>
    </message>
    <message>
        <source>Entry changed after review: it is another file than the one reviewed.</source>
        <translation>条目在审阅后已更改：它不是审阅过的那个文件。</translation>
    </message>
    <message>
        <source>Entry changed after review: its folder now leads outside the chosen folder.</source>
        <translation>条目在审阅后已更改：它的文件夹现在指向所选文件夹之外。</translation>
    </message>
    <message>
        <source>Not analysed or moved: its path is longer than the system allows (%1 bytes, at most %2).</source>
        <translation>未分析也未移动：其路径超过系统允许的长度（%1 字节，最多 %2）。</translation>
    </message>
    <message>
        <source>Source path is missing.</source>
        <translation>源路径不存在。</translation>
    </message>
    <message>
        <source>Destination path already exists.</source>
        <translation>目标路径已存在。</translation>
    </message>
    <message>
        <source>Destination path is missing.</source>
        <translation>目标路径不存在。</translation>
    </message>
    <message>
        <source>Source path already exists.</source>
        <translation>源路径已存在。</translation>
    </message>
    <message>
        <source>Not moved: a link that would no longer reach its target.</source>
        <translation>未移动：一个将不再能到达其目标的链接。</translation>
    </message>
    <message>
        <source>Not moved: the file is in use by another program (it may still be being written).</source>
        <translation>未移动：该文件正被另一个程序使用（可能仍在写入）。</translation>
    </message>
    <message>
        <source>Not moved: a partial download or a lock file of another program.</source>
        <translation>未移动：另一个程序的未完成下载或锁定文件。</translation>
    </message>
    <message>
        <source>Not taken back: the entry there is not the one that was moved.</source>
        <translation>未撤销：那里的条目不是被移动的那个。</translation>
    </message>
    <message>
        <source>Not taken back: &apos;%1&apos; is no longer the folder the entry was moved into.</source>
        <translation>未撤销：“%1”已不再是条目被移入的文件夹。</translation>
    </message>
    <message>
        <source>Not taken back: &apos;%1&apos; is no longer the folder the entry came from.</source>
        <translation>未撤销：“%1”已不再是条目原来所在的文件夹。</translation>
    </message>
    <message>
        <source>Nothing was moved: &apos;%1&apos; is no longer the folder that was reviewed (it was replaced, or swapped for a link, since).</source>
        <translation>未移动任何内容：“%1”已不再是审阅过的文件夹（此后它被替换，或被换成了链接）。</translation>
    </message>
    <message>
        <source>Copy completed, but failed to remove source &apos;%1&apos;: %2. Complete copy retained at &apos;%3&apos;.</source>
        <translation>复制已完成，但无法删除源“%1”：%2。完整副本保留在“%3”。</translation>
    </message>
    <message>
        <source>Copy completed, but the source changed while it was being copied, so it was kept at &apos;%1&apos;. The copy at &apos;%2&apos; may lack the latest changes.</source>
        <translation>复制已完成，但源在复制期间发生了更改，因此保留在“%1”。“%2”中的副本可能缺少最新的更改。</translation>
    </message>
    <message>
        <source>Copy completed, but entries of the source changed or appeared while it was being moved, so they were kept at &apos;%1&apos;. The copy at &apos;%2&apos; may lack them.</source>
        <translation>复制已完成，但移动期间源中的条目发生了更改或新出现，因此保留在“%1”。“%2”中的副本可能缺少它们。</translation>
    </message>
    <message>
        <source>Not moved: the new name is longer than the system allows (%1 bytes, at most %2).</source>
        <translation>未移动：新名称超过系统允许的长度（%1 字节，最多 %2）。</translation>
    </message>
    <message>
        <source>Not moved: the destination path is longer than the system allows (%1 bytes, at most %2).</source>
        <translation>未移动：目标路径超过系统允许的长度（%1 字节，最多 %2）。</translation>
    </message>
</context>
<context>
    <name>SortingRulesDialog</name>
    <message>
        <source>Could not save settings to &apos;%1&apos;.</source>
        <translation>无法将设置保存到“%1”。</translation>
    </message>
    <message>
        <source>Sorting Rules</source>
        <translation>整理规则</translation>
    </message>
    <message>
        <source>Maximum filename words</source>
        <translation>文件名最大词数</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>文档</translation>
    </message>
    <message>
        <source>%1 words</source>
        <translation>%1 个词</translation>
    </message>
    <message>
        <source>Set the maximum number of descriptive words in suggested picture filenames (3 to 6). Added dates and other details may make the full name longer.</source>
        <translation>设置建议的图片文件名中描述性词语的最大数量（3 到 6）。添加的日期和其他细节可能使完整名称更长。</translation>
    </message>
    <message>
        <source>Set the maximum number of descriptive words in suggested document filenames (3 to 6). Added dates and other details may make the full name longer.</source>
        <translation>设置建议的文档文件名中描述性词语的最大数量（3 到 6）。添加的日期和其他细节可能使完整名称更长。</translation>
    </message>
    <message>
        <source>Image filename word limit</source>
        <translation>图片文件名词数上限</translation>
    </message>
    <message>
        <source>Document filename word limit</source>
        <translation>文档文件名词数上限</translation>
    </message>
</context>
<context>
    <name>StoragePluginDialog</name>
    <message>
        <source>Manage Storage Plugins</source>
        <translation>管理存储插件</translation>
    </message>
    <message>
        <source>Install optional storage plugins to enable compatibility support for cloud-backed folders.</source>
        <translation>安装可选的存储插件，为云端文件夹启用兼容性支持。</translation>
    </message>
    <message>
        <source>Plugin</source>
        <translation>插件</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>安装</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>卸载</translation>
    </message>
    <message>
        <source> (Installed)</source>
        <translation> （已安装）</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Unknown plugin.</source>
        <translation>未知插件。</translation>
    </message>
    <message>
        <source>A newer or refreshed package can be installed from the configured plugin source.</source>
        <translation>可以从配置的插件源安装更新或刷新后的软件包。</translation>
    </message>
    <message>
        <source>This plugin entry point is not supported by this version of the app.</source>
        <translation>此版本的应用不支持该插件入口点。</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>检查更新失败</translation>
    </message>
    <message>
        <source>Failed to check for storage plugin updates.</source>
        <translation>无法检查存储插件的更新。</translation>
    </message>
    <message>
        <source>Install failed</source>
        <translation>安装失败</translation>
    </message>
    <message>
        <source>Failed to install plugin.</source>
        <translation>无法安装插件。</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>更新失败</translation>
    </message>
    <message>
        <source>Failed to update plugin.</source>
        <translation>无法更新插件。</translation>
    </message>
    <message>
        <source>Uninstall failed</source>
        <translation>卸载失败</translation>
    </message>
    <message>
        <source>Failed to uninstall plugin.</source>
        <translation>无法卸载插件。</translation>
    </message>
    <message>
        <source>Install Storage Plugin</source>
        <translation>安装存储插件</translation>
    </message>
    <message>
        <source>Tessary plugins (*.tsryplugin *.zip);;All files (*)</source>
        <translation>Tessary 插件 (*.tsryplugin *.zip);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Failed to install plugin archive.</source>
        <translation>无法安装插件压缩包。</translation>
    </message>
    <message>
        <source>Not supported</source>
        <translation>不受支持</translation>
    </message>
    <message>
        <source>Uninstall removes it</source>
        <translation>卸载即可移除</translation>
    </message>
    <message>
        <source>Install adds it</source>
        <translation>安装即可添加</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>Install from File...</source>
        <translation>从文件安装...</translation>
    </message>
    <message>
        <source>Install from File... with its signed package</source>
        <translation>使用其签名软件包“从文件安装...”</translation>
    </message>
</context>
<context>
    <name>UiTranslator</name>
    <message>
        <source>Afrikaans</source>
        <translation>南非荷兰语</translation>
    </message>
    <message>
        <source>Akan</source>
        <translation>阿坎语</translation>
    </message>
    <message>
        <source>Albanian</source>
        <translation>阿尔巴尼亚语</translation>
    </message>
    <message>
        <source>Amharic</source>
        <translation>阿姆哈拉语</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>阿拉伯语</translation>
    </message>
    <message>
        <source>Armenian</source>
        <translation>亚美尼亚语</translation>
    </message>
    <message>
        <source>Assamese</source>
        <translation>阿萨姆语</translation>
    </message>
    <message>
        <source>Azerbaijani</source>
        <translation>阿塞拜疆语</translation>
    </message>
    <message>
        <source>Basque</source>
        <translation>巴斯克语</translation>
    </message>
    <message>
        <source>Belarusian</source>
        <translation>白俄罗斯语</translation>
    </message>
    <message>
        <source>Bengali</source>
        <translation>孟加拉语</translation>
    </message>
    <message>
        <source>Bhojpuri</source>
        <translation>博杰普尔语</translation>
    </message>
    <message>
        <source>Bosnian</source>
        <translation>波斯尼亚语</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>保加利亚语</translation>
    </message>
    <message>
        <source>Burmese</source>
        <translation>缅甸语</translation>
    </message>
    <message>
        <source>Catalan</source>
        <translation>加泰罗尼亚语</translation>
    </message>
    <message>
        <source>Corsican</source>
        <translation>科西嘉语</translation>
    </message>
    <message>
        <source>Croatian</source>
        <translation>克罗地亚语</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>捷克语</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>丹麦语</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>荷兰语</translation>
    </message>
    <message>
        <source>English</source>
        <translation>英语</translation>
    </message>
    <message>
        <source>Esperanto</source>
        <translation>世界语</translation>
    </message>
    <message>
        <source>Estonian</source>
        <translation>爱沙尼亚语</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>芬兰语</translation>
    </message>
    <message>
        <source>French</source>
        <translation>法语</translation>
    </message>
    <message>
        <source>Frisian</source>
        <translation>弗里西语</translation>
    </message>
    <message>
        <source>Galician</source>
        <translation>加利西亚语</translation>
    </message>
    <message>
        <source>Georgian</source>
        <translation>格鲁吉亚语</translation>
    </message>
    <message>
        <source>German</source>
        <translation>德语</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>希腊语</translation>
    </message>
    <message>
        <source>Gujarati</source>
        <translation>古吉拉特语</translation>
    </message>
    <message>
        <source>Haitian Creole</source>
        <translation>海地克里奥尔语</translation>
    </message>
    <message>
        <source>Hausa</source>
        <translation>豪萨语</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>希伯来语</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>印地语</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>匈牙利语</translation>
    </message>
    <message>
        <source>Icelandic</source>
        <translation>冰岛语</translation>
    </message>
    <message>
        <source>Igbo</source>
        <translation>伊博语</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>印度尼西亚语</translation>
    </message>
    <message>
        <source>Irish</source>
        <translation>爱尔兰语</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>意大利语</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日语</translation>
    </message>
    <message>
        <source>Javanese</source>
        <translation>爪哇语</translation>
    </message>
    <message>
        <source>Kannada</source>
        <translation>卡纳达语</translation>
    </message>
    <message>
        <source>Kazakh</source>
        <translation>哈萨克语</translation>
    </message>
    <message>
        <source>Khmer</source>
        <translation>高棉语</translation>
    </message>
    <message>
        <source>Kinyarwanda</source>
        <translation>卢旺达语</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>韩语</translation>
    </message>
    <message>
        <source>Kurdish</source>
        <translation>库尔德语</translation>
    </message>
    <message>
        <source>Kyrgyz</source>
        <translation>吉尔吉斯语</translation>
    </message>
    <message>
        <source>Lao</source>
        <translation>老挝语</translation>
    </message>
    <message>
        <source>Latvian</source>
        <translation>拉脱维亚语</translation>
    </message>
    <message>
        <source>Lithuanian</source>
        <translation>立陶宛语</translation>
    </message>
    <message>
        <source>Luxembourgish</source>
        <translation>卢森堡语</translation>
    </message>
    <message>
        <source>Macedonian</source>
        <translation>马其顿语</translation>
    </message>
    <message>
        <source>Malay</source>
        <translation>马来语</translation>
    </message>
    <message>
        <source>Malayalam</source>
        <translation>马拉雅拉姆语</translation>
    </message>
    <message>
        <source>Maltese</source>
        <translation>马耳他语</translation>
    </message>
    <message>
        <source>Marathi</source>
        <translation>马拉地语</translation>
    </message>
    <message>
        <source>Mongolian</source>
        <translation>蒙古语</translation>
    </message>
    <message>
        <source>Nepali</source>
        <translation>尼泊尔语</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>挪威语</translation>
    </message>
    <message>
        <source>Odia</source>
        <translation>奥里亚语</translation>
    </message>
    <message>
        <source>Pashto</source>
        <translation>普什图语</translation>
    </message>
    <message>
        <source>Persian</source>
        <translation>波斯语</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>波兰语</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>葡萄牙语</translation>
    </message>
    <message>
        <source>Punjabi</source>
        <translation>旁遮普语</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>罗马尼亚语</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>俄语</translation>
    </message>
    <message>
        <source>Serbian</source>
        <translation>塞尔维亚语</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>简体中文</translation>
    </message>
    <message>
        <source>Sindhi</source>
        <translation>信德语</translation>
    </message>
    <message>
        <source>Sinhala</source>
        <translation>僧伽罗语</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>斯洛伐克语</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>斯洛文尼亚语</translation>
    </message>
    <message>
        <source>Somali</source>
        <translation>索马里语</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>西班牙语</translation>
    </message>
    <message>
        <source>Swahili</source>
        <translation>斯瓦希里语</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>瑞典语</translation>
    </message>
    <message>
        <source>Tagalog</source>
        <translation>他加禄语</translation>
    </message>
    <message>
        <source>Tamil</source>
        <translation>泰米尔语</translation>
    </message>
    <message>
        <source>Telugu</source>
        <translation>泰卢固语</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>泰语</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>繁体中文</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>土耳其语</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>乌克兰语</translation>
    </message>
    <message>
        <source>Urdu</source>
        <translation>乌尔都语</translation>
    </message>
    <message>
        <source>Uyghur</source>
        <translation>维吾尔语</translation>
    </message>
    <message>
        <source>Uzbek</source>
        <translation>乌兹别克语</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>越南语</translation>
    </message>
    <message>
        <source>Welsh</source>
        <translation>威尔士语</translation>
    </message>
    <message>
        <source>Xhosa</source>
        <translation>科萨语</translation>
    </message>
    <message>
        <source>Yoruba</source>
        <translation>约鲁巴语</translation>
    </message>
    <message>
        <source>Zulu</source>
        <translation>祖鲁语</translation>
    </message>
    <message>
        <source>&amp;English</source>
        <translation>英语(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;French</source>
        <translation>法语(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;German</source>
        <translation>德语(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Hindi</source>
        <translation>印地语(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Italian</source>
        <translation>意大利语(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Spanish</source>
        <translation>西班牙语(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Turkish</source>
        <translation>土耳其语(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Korean</source>
        <translation>韩语(&amp;K)</translation>
    </message>
    <message>
        <source>&amp;Simplified Chinese</source>
        <translation>简体中文(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Dutch</source>
        <translation>荷兰语(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Swedish</source>
        <translation>瑞典语(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Icelandic</source>
        <translation>冰岛语(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Norwegian</source>
        <translation>挪威语(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Finnish</source>
        <translation>芬兰语(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Danish</source>
        <translation>丹麦语(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Portuguese</source>
        <translation>葡萄牙语(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Polish</source>
        <translation>波兰语(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Russian</source>
        <translation>俄语(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Ukrainian</source>
        <translation>乌克兰语(&amp;U)</translation>
    </message>
    <message>
        <source>Sorting rules...</source>
        <translation>整理规则...</translation>
    </message>
    <message>
        <source>Choose what to sort, how to group files, and how to name pictures and documents.</source>
        <translation>选择要整理的内容、文件的分组方式，以及图片和文档的命名方式。</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>浏览…</translation>
    </message>
    <message>
        <source>Destination:</source>
        <translation>目标位置：</translation>
    </message>
    <message>
        <source>Create category folders</source>
        <translation>创建类别文件夹</translation>
    </message>
    <message>
        <source>Use existing folder structure</source>
        <translation>使用现有的文件夹结构</translation>
    </message>
    <message>
        <source>Create new category folders, or sort into the existing folders at your chosen destination.</source>
        <translation>创建新的类别文件夹，或整理到所选目标位置中的现有文件夹。</translation>
    </message>
    <message>
        <source>Stop analyzing</source>
        <translation>停止分析</translation>
    </message>
    <message>
        <source>Analyze folder</source>
        <translation>分析文件夹</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>类别</translation>
    </message>
    <message>
        <source>Subcategory</source>
        <translation>子类别</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>目录</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>就绪</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>视图(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>设置(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Plugins</source>
        <translation>插件(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Development</source>
        <translation>开发(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Tests</source>
        <translation>测试(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>退出(&amp;Q)</translation>
    </message>
    <message>
        <source>Create folder structure...</source>
        <translation>创建文件夹结构...</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>剪切(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>粘贴(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>删除(&amp;D)</translation>
    </message>
    <message>
        <source>File &amp;Explorer</source>
        <translation>文件浏览器(&amp;E)</translation>
    </message>
    <message>
        <source>Select &amp;LLM…</source>
        <translation>选择 LLM(&amp;L)…</translation>
    </message>
    <message>
        <source>&amp;About Tessary</source>
        <translation>关于 Tessary(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Quick Start Guide</source>
        <translation>快速入门指南(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;FAQ</source>
        <translation>常见问题(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>File Explorer</source>
        <translation>文件浏览器</translation>
    </message>
    <message>
        <source>Choose the AI models used to sort and rename files. Local models run on your computer; API connections send analysis data to the selected server.</source>
        <translation>选择用于整理和重命名文件的 AI 模型。本地模型在您的计算机上运行；API 连接会将分析数据发送到所选服务器。</translation>
    </message>
    <message>
        <source>Create or edit lists of category names to use when sorting into category folders.</source>
        <translation>创建或编辑整理到类别文件夹时使用的类别名称列表。</translation>
    </message>
    <message>
        <source>Forget sorting preferences learned from your approved changes. Your files stay in place, and saved analysis results are kept. You will be asked to confirm first.</source>
        <translation>清除从您批准的更改中学到的整理偏好。您的文件保持原位，已保存的分析结果也会保留。系统会先请您确认。</translation>
    </message>
    <message>
        <source>Review or clear results saved from earlier analyses. This does not delete your files.</source>
        <translation>查看或清除以往分析保存的结果。这不会删除您的文件。</translation>
    </message>
    <message>
        <source>Choose the language for the app&apos;s windows and menus.</source>
        <translation>选择应用窗口和菜单使用的语言。</translation>
    </message>
    <message>
        <source>Choose the language for category folder names and suggested filenames. Existing folders keep their names.</source>
        <translation>选择类别文件夹名称和建议文件名使用的语言。现有文件夹保留其名称。</translation>
    </message>
    <message>
        <source>Cancelling analysis…</source>
        <translation>正在取消分析…</translation>
    </message>
    <message>
        <source>Analyzing…</source>
        <translation>正在分析…</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>文件夹：</translation>
    </message>
    <message>
        <source>Choose the folder containing the files you want to sort.</source>
        <translation>选择包含要整理的文件的文件夹。</translation>
    </message>
    <message>
        <source>Choose where sorted files and folders should go. Leave this blank to sort within the folder you are analyzing. Renaming alone does not move files.</source>
        <translation>选择整理后的文件和文件夹的存放位置。留空则在正在分析的文件夹内整理。仅重命名不会移动文件。</translation>
    </message>
    <message>
        <source>Use subcategories</source>
        <translation>使用子类别</translation>
    </message>
    <message>
        <source>Create subfolders within category folders, for example Documents &gt; Invoices. Applies only when creating category folders.</source>
        <translation>在类别文件夹中创建子文件夹，例如“文档 &gt; 发票”。仅在创建类别文件夹时适用。</translation>
    </message>
    <message>
        <source>Sorting style</source>
        <translation>整理风格</translation>
    </message>
    <message>
        <source>Choose More refined for detailed categories, or More consistent to group similar items under the same category names.</source>
        <translation>选择“更精细”以获得详细的类别，或选择“更一致”将相似的项目归入相同的类别名称。</translation>
    </message>
    <message>
        <source>More refined</source>
        <translation>更精细</translation>
    </message>
    <message>
        <source>Use more detailed category names to describe each item, even if similar items end up in different categories.</source>
        <translation>使用更详细的类别名称描述每个项目，即使相似的项目最终会落入不同类别。</translation>
    </message>
    <message>
        <source>More consistent</source>
        <translation>更一致</translation>
    </message>
    <message>
        <source>Group similar items under the same category names to keep your folders more consistent.</source>
        <translation>将相似的项目归入相同的类别名称，使您的文件夹更加一致。</translation>
    </message>
    <message>
        <source>Suggest new folders when needed</source>
        <translation>需要时建议新文件夹</translation>
    </message>
    <message>
        <source>When sorting into existing folders, suggest a new folder if none fits. New folders are created only when you apply the changes.</source>
        <translation>整理到现有文件夹时，如果没有合适的文件夹，则建议新建一个。新文件夹仅在您应用更改时才会创建。</translation>
    </message>
    <message>
        <source>Choose a starter folder structure and where to create it. You can then sort files into those folders.</source>
        <translation>选择一个初始文件夹结构及其创建位置。然后即可将文件整理到这些文件夹中。</translation>
    </message>
    <message>
        <source>Use a whitelist</source>
        <translation>使用白名单</translation>
    </message>
    <message>
        <source>Use only category and subcategory names from a list you choose. This applies when sorting into category folders.</source>
        <translation>仅使用您所选列表中的类别和子类别名称。此设置适用于整理到类别文件夹时。</translation>
    </message>
    <message>
        <source>Choose the list of allowed category names to use when the whitelist is enabled.</source>
        <translation>选择启用白名单时使用的允许类别名称列表。</translation>
    </message>
    <message>
        <source>Sort files</source>
        <translation>整理文件</translation>
    </message>
    <message>
        <source>Sort individual files into suitable folders. You can review the suggested moves before applying them.</source>
        <translation>将单个文件整理到合适的文件夹中。应用之前，您可以审阅建议的移动。</translation>
    </message>
    <message>
        <source>Sort folders</source>
        <translation>整理文件夹</translation>
    </message>
    <message>
        <source>Sort whole folders while keeping their contents together.</source>
        <translation>整理整个文件夹，同时保持其内容在一起。</translation>
    </message>
    <message>
        <source>Scan subfolders</source>
        <translation>扫描子文件夹</translation>
    </message>
    <message>
        <source>Also look inside subfolders when finding files and folders to sort.</source>
        <translation>查找要整理的文件和文件夹时，也查看子文件夹内部。</translation>
    </message>
    <message>
        <source>Process picture files only (ignore any other files)</source>
        <translation>仅处理图片文件（忽略其他所有文件）</translation>
    </message>
    <message>
        <source>Work only with supported picture files in your selection.</source>
        <translation>仅处理所选内容中受支持的图片文件。</translation>
    </message>
    <message>
        <source>Add image creation date (if available) to category name</source>
        <translation>将图片创建日期（如有）添加到类别名称</translation>
    </message>
    <message>
        <source>Include a picture&apos;s creation date in its category folder name when the date is available. Existing folders keep their names.</source>
        <translation>日期可用时，将图片的创建日期加入其类别文件夹名称。现有文件夹保留其名称。</translation>
    </message>
    <message>
        <source>Add photo date and place to filename (if available)</source>
        <translation>将照片日期和地点添加到文件名（如有）</translation>
    </message>
    <message>
        <source>Dates are read locally from photo metadata. Place lookup sends photo GPS coordinates rounded to three decimal places to OpenStreetMap&apos;s Nominatim service, including when using local AI models. Turn this option off to keep photo locations local.</source>
        <translation>日期在本地从照片元数据中读取。地点查询会将四舍五入到小数点后三位的照片 GPS 坐标发送到 OpenStreetMap 的 Nominatim 服务，使用本地 AI 模型时也是如此。关闭此选项可使照片位置保留在本地。</translation>
    </message>
    <message>
        <source>Add audio/video metadata to file name (if available)</source>
        <translation>将音频/视频元数据添加到文件名（如有）</translation>
    </message>
    <message>
        <source>Use details such as the year, artist, title, or album to suggest clearer names for music and video files when available.</source>
        <translation>如有年份、艺术家、标题或专辑等信息，则用它们为音乐和视频文件建议更清晰的名称。</translation>
    </message>
    <message>
        <source>Offer to rename picture files</source>
        <translation>建议重命名图片文件</translation>
    </message>
    <message>
        <source>Suggest clearer names for supported picture files. You can review the suggestions before applying them.</source>
        <translation>为受支持的图片文件建议更清晰的名称。应用之前，您可以审阅这些建议。</translation>
    </message>
    <message>
        <source>Rename pictures without moving</source>
        <translation>重命名图片但不移动</translation>
    </message>
    <message>
        <source>Keep pictures in their current folders and suggest new names only. Picture renaming must also be enabled.</source>
        <translation>将图片保留在当前文件夹中，只建议新名称。还必须启用图片重命名。</translation>
    </message>
    <message>
        <source>Show or hide picture analysis options</source>
        <translation>显示或隐藏图片分析选项</translation>
    </message>
    <message>
        <source>Analyze document files by content</source>
        <translation>按内容分析文档文件</translation>
    </message>
    <message>
        <source>Use the text inside supported documents to suggest suitable folders and clearer names. API connections send extracted document text to the selected server.</source>
        <translation>利用受支持文档中的文字建议合适的文件夹和更清晰的名称。API 连接会将提取的文档文字发送到所选服务器。</translation>
    </message>
    <message>
        <source>Process document files only (ignore any other files)</source>
        <translation>仅处理文档文件（忽略其他所有文件）</translation>
    </message>
    <message>
        <source>Work only with supported document files in your selection.</source>
        <translation>仅处理所选内容中受支持的文档文件。</translation>
    </message>
    <message>
        <source>Offer to rename document files</source>
        <translation>建议重命名文档文件</translation>
    </message>
    <message>
        <source>Suggest clearer names for supported document files. You can review the suggestions before applying them.</source>
        <translation>为受支持的文档文件建议更清晰的名称。应用之前，您可以审阅这些建议。</translation>
    </message>
    <message>
        <source>Rename documents without moving</source>
        <translation>重命名文档但不移动</translation>
    </message>
    <message>
        <source>Keep documents in their current folders and suggest new names only. Document renaming must also be enabled.</source>
        <translation>将文档保留在当前文件夹中，只建议新名称。还必须启用文档重命名。</translation>
    </message>
    <message>
        <source>Add document creation date (if available) to category name</source>
        <translation>将文档创建日期（如有）添加到类别名称</translation>
    </message>
    <message>
        <source>Include a document&apos;s creation date in its category folder name when the date is available. Existing folders keep their names.</source>
        <translation>日期可用时，将文档的创建日期加入其类别文件夹名称。现有文件夹保留其名称。</translation>
    </message>
    <message>
        <source>Show or hide document analysis options</source>
        <translation>显示或隐藏文档分析选项</translation>
    </message>
    <message>
        <source>Analyze picture files by content</source>
        <translation>按内容分析图片文件</translation>
    </message>
    <message>
        <source>Use an AI model to understand what your pictures show. Local models run on your computer; API connections send picture contents to the selected server.</source>
        <translation>使用 AI 模型理解图片所显示的内容。本地模型在您的计算机上运行；API 连接会将图片内容发送到所选服务器。</translation>
    </message>
    <message>
        <source>&amp;Interface language</source>
        <translation>界面语言(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Category language</source>
        <translation>类别语言(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Sorting Rules...</source>
        <translation>整理规则(&amp;S)...</translation>
    </message>
    <message>
        <source>System &amp;compatibility check…</source>
        <translation>系统兼容性检查(&amp;C)…</translation>
    </message>
    <message>
        <source>Create &amp;folder structure...</source>
        <translation>创建文件夹结构(&amp;F)...</translation>
    </message>
    <message>
        <source>&amp;Undo last run</source>
        <translation>撤销上次运行(&amp;U)</translation>
    </message>
    <message>
        <source>Rename and categorization &amp;history…</source>
        <translation>重命名和分类历史记录(&amp;H)…</translation>
    </message>
    <message>
        <source>&amp;Manage plugins</source>
        <translation>管理插件(&amp;M)</translation>
    </message>
    <message>
        <source>Manage category &amp;whitelists…</source>
        <translation>管理类别白名单(&amp;W)…</translation>
    </message>
    <message>
        <source>&amp;Reset learned behavior…</source>
        <translation>重置学习到的行为(&amp;R)…</translation>
    </message>
    <message>
        <source>Cl&amp;ear cache…</source>
        <translation>清除缓存(&amp;E)…</translation>
    </message>
    <message>
        <source>&amp;Log prompts and responses to stdout</source>
        <translation>将提示词和响应记录到 &amp;stdout</translation>
    </message>
    <message>
        <source>&amp;Run large whitelist LLM test…</source>
        <translation>运行大型白名单 &amp;LLM 测试…</translation>
    </message>
    <message>
        <source>About Q&amp;t</source>
        <translation>关于 Q&amp;t</translation>
    </message>
    <message>
        <source>About A&amp;GPL</source>
        <translation>关于 A&amp;GPL</translation>
    </message>
</context>
<context>
    <name>VisualModelCatalog</name>
    <message>
        <source>Qwen3.5 4B (text model)</source>
        <translation>Qwen3.5 4B（文本模型）</translation>
    </message>
    <message>
        <source>Qwen3.5 4B mmproj (vision encoder)</source>
        <translation>Qwen3.5 4B mmproj（视觉编码器）</translation>
    </message>
    <message>
        <source>LLaVA 1.6 Mistral 7B (text model)</source>
        <translation>LLaVA 1.6 Mistral 7B（文本模型）</translation>
    </message>
    <message>
        <source>LLaVA mmproj (vision encoder)</source>
        <translation>LLaVA mmproj（视觉编码器）</translation>
    </message>
    <message>
        <source>Gemma 3 4B IT (text model)</source>
        <translation>Gemma 3 4B IT（文本模型）</translation>
    </message>
    <message>
        <source>Gemma 3 4B mmproj (vision encoder)</source>
        <translation>Gemma 3 4B mmproj（视觉编码器）</translation>
    </message>
    <message>
        <source>Custom visual text model</source>
        <translation>自定义视觉文本模型</translation>
    </message>
    <message>
        <source>Custom mmproj</source>
        <translation>自定义 mmproj</translation>
    </message>
</context>
<context>
    <name>WhitelistManagerDialog</name>
    <message>
        <source>Category whitelists</source>
        <translation>类别白名单</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Cannot remove</source>
        <translation>无法移除</translation>
    </message>
    <message>
        <source>The default list cannot be removed.</source>
        <translation>默认列表无法移除。</translation>
    </message>
    <message>
        <source>Remove whitelist</source>
        <translation>移除白名单</translation>
    </message>
    <message>
        <source>Remove the whitelist &quot;%1&quot;?</source>
        <translation>移除白名单“%1”？</translation>
    </message>
    <message>
        <source>Could not save the whitelists to &apos;%1&apos;.</source>
        <translation>无法将白名单保存到“%1”。</translation>
    </message>
</context>
</TS>
