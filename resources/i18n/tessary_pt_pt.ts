<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>AnalysisCoordinator</name>
    <message>
        <source>[SCAN] Exploring %1</source>
        <translation>[SCAN] A explorar %1</translation>
    </message>
    <message>
        <source>[PROCESS] Letting the AI do its magic...</source>
        <translation>[PROCESS] A IA está a fazer a sua magia...</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Pasta</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Ficheiro</translation>
    </message>
    <message>
        <source>[SORT] %1 (%2)</source>
        <translation>[SORT] %1 (%2)</translation>
    </message>
    <message>
        <source>[VISION] Using cached suggestion for %1</source>
        <translation>[VISION] A usar a sugestão guardada para %1</translation>
    </message>
    <message>
        <source>[DOC] Using cached suggestion for %1</source>
        <translation>[DOC] A usar a sugestão guardada para %1</translation>
    </message>
    <message>
        <source>[DOC] Analyzing %1</source>
        <translation>[DOC] A analisar %1</translation>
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
        <translation>[VISION] A descodificar o lote de imagens %1/%2 (%3%)</translation>
    </message>
    <message>
        <source>[VISION] Switching visual analysis to CPU.</source>
        <translation>[VISION] A mudar a análise de imagens para a CPU.</translation>
    </message>
    <message>
        <source>[VISION-ERROR] %1</source>
        <translation>[VISION-ERROR] %1</translation>
    </message>
    <message>
        <source>[VISION] Visual analysis disabled; falling back to filenames.</source>
        <translation>[VISION] Análise de imagens desativada; a usar os nomes de ficheiro.</translation>
    </message>
    <message>
        <source>[VISION] GPU memory issue detected. Switching to CPU.</source>
        <translation>[VISION] Detetado um problema de memória da GPU. A mudar para a CPU.</translation>
    </message>
    <message>
        <source>[VISION] Visual analysis disabled for remaining images.</source>
        <translation>[VISION] Análise de imagens desativada para as restantes imagens.</translation>
    </message>
    <message>
        <source>[VISION] Analyzing %1</source>
        <translation>[VISION] A analisar %1</translation>
    </message>
    <message>
        <source>[VISION] Runtime: backend=%1 | text=%2 | mmproj=%3 | batch_size=%4</source>
        <translation>[VISION] Execução: backend=%1 | texto=%2 | mmproj=%3 | tamanho do lote=%4</translation>
    </message>
    <message>
        <source>[VISION] Timing %1: load %2 | describe %3 | filename %4 | total %5</source>
        <translation>[VISION] Tempos %1: carregar %2 | descrever %3 | nome de ficheiro %4 | total %5</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconhecido</translation>
    </message>
    <message>
        <source>The analysis stopped: the model server at %1 refused the connection.</source>
        <translation>A análise parou: o servidor do modelo em %1 recusou a ligação.</translation>
    </message>
    <message>
        <source>The analysis stopped: the model server at %1 closed the connection without an answer.</source>
        <translation>A análise parou: o servidor do modelo em %1 fechou a ligação sem responder.</translation>
    </message>
    <message>
        <source>The analysis stopped: the model server at %1 did not answer in time.</source>
        <translation>A análise parou: o servidor do modelo em %1 não respondeu a tempo.</translation>
    </message>
    <message>
        <source>The analysis stopped: the model server %1 could not be found.</source>
        <translation>A análise parou: o servidor do modelo %1 não foi encontrado.</translation>
    </message>
    <message>
        <source>The analysis stopped: the model server at %1 could not be reached.</source>
        <translation>A análise parou: não foi possível contactar o servidor do modelo em %1.</translation>
    </message>
    <message>
        <source>Check that the server is running and reachable, and that the model chosen in Settings &gt; Select LLM is the one it serves.</source>
        <translation>Verifique se o servidor está em execução e acessível e se o modelo escolhido em Definições &gt; Selecionar LLM é o que ele disponibiliza.</translation>
    </message>
    <message>
        <source>Files analyzed before the failure: %1 of %2. Their results are kept in the cache; the next analysis asks only for the rest.</source>
        <translation>Ficheiros analisados antes da falha: %1 de %2. Os resultados ficam guardados na cache; a próxima análise só pede o resto.</translation>
    </message>
    <message>
        <source>[SCAN] Left out of the destination folders (it cannot be read): %1</source>
        <translation>[SCAN] Excluído das pastas de destino (não é possível ler): %1</translation>
    </message>
    <message>
        <source>The analysis stopped: the model server at %1 answered every request with a server error.</source>
        <translation>A análise parou: o servidor do modelo em %1 respondeu a todos os pedidos com um erro do servidor.</translation>
    </message>
    <message>
        <source>The analysis did not start: the categorization cache %1 cannot be used: %2

No file was sent to the model. Check the file and its folder (or move it away, and a new cache is made), then start Tessary again.</source>
        <translation>A análise não foi iniciada: a cache de categorização %1 não pode ser utilizada: %2

Nenhum ficheiro foi enviado ao modelo. Verifique o ficheiro e a respetiva pasta (ou mova-o para outro local e será criada uma nova cache) e volte a iniciar o Tessary.</translation>
    </message>
    <message>
        <source>The analysis stopped: the model server at %1 could not process any of the first requests (%2).</source>
        <translation>A análise parou: o servidor do modelo em %1 não conseguiu processar nenhum dos primeiros pedidos (%2).</translation>
    </message>
    <message>
        <source>The analysis stopped: the model server at %1 sent an answer larger than %2 MiB, which was not read.</source>
        <translation>A análise parou: o servidor do modelo em %1 enviou uma resposta maior do que %2 MiB, que não foi lida.</translation>
    </message>
    <message>
        <source>[SCAN] Checking earlier results against the folders in %1</source>
        <translation>[SCAN] A verificar os resultados anteriores com as pastas em %1</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Tessary could not start.</source>
        <translation>Não foi possível iniciar o Tessary.</translation>
    </message>
</context>
<context>
    <name>ApplicationRestart</name>
    <message>
        <source>The selected model settings could not be saved. The app will stay open.</source>
        <translation>Não foi possível guardar as definições de modelo selecionadas. A aplicação continuará aberta.</translation>
    </message>
    <message>
        <source>Tessary could not restart. Close and reopen it manually.</source>
        <translation>Não foi possível reiniciar o Tessary. Feche-o e volte a abri-lo manualmente.</translation>
    </message>
</context>
<context>
    <name>BackendManagementDialog</name>
    <message>
        <source>Manage local backends...</source>
        <translation>Gerir backends locais...</translation>
    </message>
    <message>
        <source>Changes take effect after restart. Model files are kept. CPU fallback is required while GPU backends are installed.</source>
        <translation>As alterações entram em vigor após reiniciar. Os ficheiros de modelos são mantidos. Enquanto houver backends de GPU instalados, é necessário o backend de CPU de recurso.</translation>
    </message>
    <message>
        <source>Backend</source>
        <translation>Backend</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>This computer</source>
        <translation>Este computador</translation>
    </message>
    <message>
        <source>Install...</source>
        <translation>Instalar...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Remove all</source>
        <translation>Remover todos</translation>
    </message>
    <message>
        <source>Recheck hardware</source>
        <translation>Verificar novamente o hardware</translation>
    </message>
    <message>
        <source>Cancel pending changes</source>
        <translation>Cancelar alterações pendentes</translation>
    </message>
    <message>
        <source>Removal pending</source>
        <translation>Remoção pendente</translation>
    </message>
    <message>
        <source>Installation pending</source>
        <translation>Instalação pendente</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Instalado</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>Não instalado</translation>
    </message>
    <message>
        <source>Supported</source>
        <translation>Suportado</translation>
    </message>
    <message>
        <source>Not supported on this computer</source>
        <translation>Não suportado neste computador</translation>
    </message>
    <message>
        <source>Reinstall...</source>
        <translation>Reinstalar...</translation>
    </message>
    <message>
        <source>Remove all backends?</source>
        <translation>Remover todos os backends?</translation>
    </message>
    <message>
        <source>Remove %1?</source>
        <translation>Remover %1?</translation>
    </message>
    <message>
        <source>Backend changes could not be applied. Review pending changes in backend management.</source>
        <translation>Não foi possível aplicar as alterações aos backends. Reveja as alterações pendentes na gestão de backends.</translation>
    </message>
    <message>
        <source>Hardware support has changed. Review the local backends for this computer.</source>
        <translation>O suporte de hardware mudou. Reveja os backends locais deste computador.</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Agora não</translation>
    </message>
    <message>
        <source>Manage local &amp;backends...</source>
        <translation>&amp;Gerir backends locais...</translation>
    </message>
</context>
<context>
    <name>BackendSetupDialog</name>
    <message>
        <source>Backend installed. Restart Tessary to use local models.</source>
        <translation>Backend instalado. Reinicie o Tessary para usar modelos locais.</translation>
    </message>
    <message>
        <source>Local model backends</source>
        <translation>Backends de modelos locais</translation>
    </message>
    <message>
        <source>Restart Tessary</source>
        <translation>Reiniciar o Tessary</translation>
    </message>
    <message>
        <source>Restart later</source>
        <translation>Reiniciar mais tarde</translation>
    </message>
    <message>
        <source>CPU only</source>
        <translation>Apenas CPU</translation>
    </message>
    <message>
        <source>Backend changes are ready. Restart Tessary to apply them.</source>
        <translation>As alterações aos backends estão prontas. Reinicie o Tessary para as aplicar.</translation>
    </message>
    <message>
        <source>Checking system compatibility...</source>
        <translation>A verificar a compatibilidade do sistema...</translation>
    </message>
    <message>
        <source>Install a backend to run local text and image models on this computer. Model files are downloaded separately.</source>
        <translation>Instale um backend para executar modelos locais de texto e de imagem neste computador. Os ficheiros de modelos são transferidos à parte.</translation>
    </message>
    <message>
        <source>Download and install</source>
        <translation>Transferir e instalar</translation>
    </message>
    <message>
        <source>Install from ZIP...</source>
        <translation>Instalar a partir de ZIP...</translation>
    </message>
    <message>
        <source>Runs on the CPU. Smallest download.</source>
        <translation>É executado na CPU. Transferência mais pequena.</translation>
    </message>
    <message>
        <source>Uses the selected GPU backend and includes a separate CPU backend for fallback.</source>
        <translation>Usa o backend de GPU selecionado e inclui um backend de CPU separado como recurso.</translation>
    </message>
    <message>
        <source>Installed size %1</source>
        <translation>Tamanho instalado %1</translation>
    </message>
    <message>
        <source>Use an HTTPS download source, or install a matching ZIP pack.</source>
        <translation>Use uma origem de transferência HTTPS ou instale um pacote ZIP correspondente.</translation>
    </message>
    <message>
        <source>Downloaded %1</source>
        <translation>Transferido %1</translation>
    </message>
    <message>
        <source>Verifying and installing...</source>
        <translation>A verificar e a instalar...</translation>
    </message>
    <message>
        <source>The local backend is queued and installs at the next start.</source>
        <translation>O backend local está em fila e será instalado no próximo arranque.</translation>
    </message>
    <message>
        <source>The pack server %1 could not be reached (%2). Check the network connection and try again, or use &quot;Install from ZIP...&quot; with a downloaded pack.</source>
        <translation>Não foi possível contactar o servidor de pacotes %1 (%2). Verifique a ligação de rede e tente novamente, ou use «Instalar a partir de ZIP...» com um pacote transferido.</translation>
    </message>
    <message>
        <source>This pack was downloaded before and is kept on this computer. It is checked and installed without downloading it again.</source>
        <translation>Este pacote já foi transferido e está guardado neste computador. É verificado e instalado sem o transferir novamente.</translation>
    </message>
    <message>
        <source>The pack server %1 answered with an error (HTTP %2). Try again later, or use &quot;Install from ZIP...&quot; with a downloaded pack.</source>
        <translation>O servidor de pacotes %1 respondeu com um erro (HTTP %2). Tente novamente mais tarde, ou use «Instalar a partir de ZIP...» com um pacote transferido.</translation>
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
        <translation>Nenhuma</translation>
    </message>
    <message>
        <source>Clear cache</source>
        <translation>Limpar cache</translation>
    </message>
    <message>
        <source>Remove cached categorization results, image place lookups, or log files. Downloaded models are managed separately in the LLM dialog.</source>
        <translation>Remova os resultados de categorização em cache, as pesquisas de locais de imagens ou os ficheiros de registo. Os modelos transferidos são geridos à parte, na janela de LLM.</translation>
    </message>
    <message>
        <source>Cache cleanup is unavailable while analysis is running.</source>
        <translation>A limpeza da cache não está disponível enquanto decorre uma análise.</translation>
    </message>
    <message>
        <source>Categorization cache</source>
        <translation>Cache de categorização</translation>
    </message>
    <message>
        <source>Image location cache</source>
        <translation>Cache de localização de imagens</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Registos</translation>
    </message>
    <message>
        <source>Saves earlier sorting suggestions so files and folders can be analyzed faster next time.</source>
        <translation>Guarda sugestões de organização anteriores para que ficheiros e pastas possam ser analisados mais depressa da próxima vez.</translation>
    </message>
    <message>
        <source>Saves place names found for photo locations so the app can reuse them without another online lookup.</source>
        <translation>Guarda os nomes de locais encontrados para as localizações das fotografias, para que a aplicação os possa reutilizar sem nova pesquisa online.</translation>
    </message>
    <message>
        <source>Stores application log files used for troubleshooting and error reporting.</source>
        <translation>Guarda os ficheiros de registo da aplicação usados na resolução de problemas e no relato de erros.</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Caminho:</translation>
    </message>
    <message>
        <source>Estimated size:</source>
        <translation>Tamanho estimado:</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>This cache is already empty.</source>
        <translation>Esta cache já está vazia.</translation>
    </message>
    <message>
        <source>Confirm cache clear</source>
        <translation>Confirmar limpeza da cache</translation>
    </message>
    <message>
        <source>Clear %1?</source>
        <translation>Limpar %1?</translation>
    </message>
    <message>
        <source>Path: %1
Estimated reclaimed space: %2

This cannot be undone.</source>
        <translation>Caminho: %1
Espaço recuperado estimado: %2

Esta ação não pode ser anulada.</translation>
    </message>
    <message>
        <source>Cleared %1.</source>
        <translation>Limpeza concluída: %1.</translation>
    </message>
    <message>
        <source>The selected cache could not be removed.</source>
        <translation>Não foi possível remover a cache selecionada.</translation>
    </message>
    <message>
        <source>Clear %1</source>
        <translation>Limpar %1</translation>
    </message>
</context>
<context>
    <name>CategorizationDialog</name>
    <message>
        <source>This folder will be created if approved.</source>
        <translation>Esta pasta será criada se for aprovada.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Pré-visualização</translation>
    </message>
    <message>
        <source>Apply changes</source>
        <translation>Aplicar alterações</translation>
    </message>
    <message>
        <source>Review and Confirm</source>
        <translation>Rever e confirmar</translation>
    </message>
    <message>
        <source>Undo this change</source>
        <translation>Anular esta alteração</translation>
    </message>
    <message>
        <source>Select the highlighted items so their changes can be applied (Ctrl+Space).</source>
        <translation>Selecione os itens destacados para que as suas alterações possam ser aplicadas (Ctrl+Space).</translation>
    </message>
    <message>
        <source>Select valid rename suggestions automatically. Items that also need sorting are selected only when automatic sorting selection is on. Review your selections before choosing %1.</source>
        <translation>Seleciona automaticamente as sugestões de nome válidas. Os itens que também precisam de ser organizados só são selecionados quando a seleção automática de organização está ativa. Reveja as suas seleções antes de escolher %1.</translation>
    </message>
    <message>
        <source>Select valid sorting suggestions automatically. Items that also need renaming are selected only when automatic rename selection is on. Review your selections before choosing %1.</source>
        <translation>Seleciona automaticamente as sugestões de organização válidas. Os itens que também precisam de mudar de nome só são selecionados quando a seleção automática de nomes está ativa. Reveja as suas seleções antes de escolher %1.</translation>
    </message>
    <message>
        <source>Change the category and subcategory for all highlighted items.</source>
        <translation>Alterar a categoria e a subcategoria de todos os itens destacados.</translation>
    </message>
    <message>
        <source>Process</source>
        <translation>Processar</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Ficheiro</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Suggested filename</source>
        <translation>Nome de ficheiro sugerido</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Subcategory</source>
        <translation>Subcategoria</translation>
    </message>
    <message>
        <source>Target folder</source>
        <translation>Pasta de destino</translation>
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
        <translation>Nome alterado</translation>
    </message>
    <message>
        <source>Renamed &amp; Moved</source>
        <translation>Nome alterado &amp; movido</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Ignorado</translation>
    </message>
    <message>
        <source>Not selected</source>
        <translation>Não selecionado</translation>
    </message>
    <message>
        <source>No items selected</source>
        <translation>Nenhum item selecionado</translation>
    </message>
    <message>
        <source>Highlight one or more rows to select them for processing.</source>
        <translation>Destaque uma ou mais linhas para as selecionar para processamento.</translation>
    </message>
    <message>
        <source>Bulk edit unavailable</source>
        <translation>Edição em massa indisponível</translation>
    </message>
    <message>
        <source>Bulk editing categories is unavailable while picture rename-only mode is active.</source>
        <translation>A edição em massa de categorias não está disponível enquanto o modo de apenas mudar o nome das imagens estiver ativo.</translation>
    </message>
    <message>
        <source>Highlight one or more rows to edit their categories.</source>
        <translation>Destaque uma ou mais linhas para editar as suas categorias.</translation>
    </message>
    <message>
        <source>Undo stopped: %1</source>
        <translation>A anulação parou: %1</translation>
    </message>
    <message>
        <source>Undo stopped at &quot;%1&quot;: %2</source>
        <translation>A anulação parou em &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>The files not moved back yet stay listed; choose %1 to try again.</source>
        <translation>Os ficheiros ainda não repostos continuam na lista; escolha %1 para tentar novamente.</translation>
    </message>
    <message>
        <source>Applying stopped: %1</source>
        <translation>A aplicação parou: %1</translation>
    </message>
    <message>
        <source>Applying stopped at &quot;%1&quot;: %2</source>
        <translation>A aplicação parou em &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>The files moved so far can be undone; choose %1 again to go on with the rows that were not reached.</source>
        <translation>Os ficheiros movidos até agora podem ser anulados; escolha %1 novamente para continuar com as linhas que não foram alcançadas.</translation>
    </message>
    <message>
        <source>The review could not be recorded: %1</source>
        <translation>Não foi possível guardar a revisão: %1</translation>
    </message>
    <message>
        <source>The review could not be recorded at &quot;%1&quot;: %2</source>
        <translation>Não foi possível guardar a revisão em &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Unchanged</source>
        <translation>Sem alterações</translation>
    </message>
    <message>
        <source>%1 of %2 entries could not be analyzed and are not selected; their Status says why.</source>
        <translation>%1 de %2 entradas não puderam ser analisadas e não estão selecionadas; o respetivo estado indica o motivo.</translation>
    </message>
    <message>
        <source>Moved or renamed: %1  |  Skipped: %2  |  Failed: %3</source>
        <translation>Movidos ou com nome alterado: %1  |  Ignorados: %2  |  Falhados: %3</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Falhou</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Falhou: %1</translation>
    </message>
    <message>
        <source>Copied; the original was kept</source>
        <translation>Copiado; o original foi mantido</translation>
    </message>
    <message>
        <source>Nothing to edit</source>
        <translation>Nada para editar</translation>
    </message>
    <message>
        <source>The highlighted rows are renamed without moving, so they have no category to edit.</source>
        <translation>As linhas realçadas mudam de nome sem serem movidas, por isso não têm categoria para editar.</translation>
    </message>
    <message>
        <source>Loading the review: %1 of %2 rows</source>
        <translation>A carregar a revisão: %1 de %2 linhas</translation>
    </message>
    <message>
        <source>Recording the review: %1 of %2 rows</source>
        <translation>A guardar a revisão: %1 de %2 linhas</translation>
    </message>
    <message>
        <source>Applying changes: %1 of %2 rows</source>
        <translation>A aplicar alterações: %1 de %2 linhas</translation>
    </message>
    <message>
        <source>Undoing: %1 of %2 files</source>
        <translation>A anular: %1 de %2 ficheiros</translation>
    </message>
    <message>
        <source>Editing rows: %1 of %2</source>
        <translation>A editar linhas: %1 de %2</translation>
    </message>
    <message>
        <source>Sorting rows: %1 of %2</source>
        <translation>A ordenar linhas: %1 de %2</translation>
    </message>
    <message>
        <source>The cached results of this batch were not kept: %1</source>
        <translation>Os resultados em cache desta execução não foram guardados: %1</translation>
    </message>
    <message>
        <source>Renames these files in their own folders. While it is checked, no row gets a subcategory folder.</source>
        <translation>Muda o nome destes ficheiros nas suas próprias pastas. Enquanto estiver assinalada, nenhuma linha recebe uma pasta de subcategoria.</translation>
    </message>
    <message>
        <source>Renamed in its own folder: &quot;%1&quot; is checked.</source>
        <translation>O nome é mudado na sua própria pasta: «%1» está assinalada.</translation>
    </message>
    <message>
        <source>Off while &quot;%1&quot; is checked: no row gets a subcategory folder.</source>
        <translation>Desativada enquanto «%1» estiver assinalada: nenhuma linha recebe uma pasta de subcategoria.</translation>
    </message>
    <message>
        <source>Tip: Click %1 cells or press F2 to rename them.</source>
        <translation>Dica: clique nas células %1 ou prima F2 para lhes mudar o nome.</translation>
    </message>
    <message>
        <source>Dry ru&amp;n preview</source>
        <translation>P&amp;ré-visualização da simulação</translation>
    </message>
    <message>
        <source>Apply cha&amp;nges</source>
        <translation>Apl&amp;icar alterações</translation>
    </message>
    <message>
        <source>Select &amp;all</source>
        <translation>Selecionar &amp;tudo</translation>
    </message>
    <message>
        <source>Automatically select &amp;rename suggestions</source>
        <translation>Selecionar automaticamente as sugestões &amp;de nome</translation>
    </message>
    <message>
        <source>Automatically select &amp;sorting suggestions</source>
        <translation>Se&amp;lecionar automaticamente as sugestões de organização</translation>
    </message>
    <message>
        <source>Select &amp;highlighted</source>
        <translation>&amp;Selecionar destacados</translation>
    </message>
    <message>
        <source>&amp;Edit selected...</source>
        <translation>&amp;Editar selecionados...</translation>
    </message>
    <message>
        <source>Create su&amp;bcategory folders</source>
        <translation>&amp;Criar pastas de subcategorias</translation>
    </message>
    <message>
        <source>&amp;Dry run (preview only, do not move files)</source>
        <translation>Simulação (apenas pré-&amp;visualizar, não mover ficheiros)</translation>
    </message>
    <message>
        <source>Rename &amp;pictures without moving</source>
        <translation>&amp;Mudar o nome das imagens sem mover</translation>
    </message>
    <message>
        <source>Rename documen&amp;ts without moving</source>
        <translation>Mudar &amp;o nome dos documentos sem mover</translation>
    </message>
    <message>
        <source>Pre&amp;view</source>
        <translation>&amp;Pré-visualização</translation>
    </message>
    <message>
        <source>Continue &amp;Later</source>
        <translation>Co&amp;ntinuar mais tarde</translation>
    </message>
    <message>
        <source>&amp;Undo this change</source>
        <translation>&amp;Anular esta alteração</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Cannot move here: %1 is a file, not a folder.</source>
        <translation>Não é possível mover para aqui: %1 é um ficheiro, não uma pasta.</translation>
    </message>
    <message>
        <source>The review history could not record this batch: %1. Its undo plan was saved as usual.</source>
        <translation>O histórico de revisão não conseguiu registar este lote: %1. O seu plano para anular foi guardado como habitualmente.</translation>
    </message>
    <message numerus="yes">
        <source>Edited %n row(s);</source>
        <translation>
            <numerusform>%n linha editada;</numerusform>
            <numerusform>%n linhas editadas;</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n highlighted row(s) left unchanged: they are renamed without moving.</source>
        <translation>
            <numerusform>%n linha realçada ficou inalterada: é renomeada sem ser movida.</numerusform>
            <numerusform>%n linhas realçadas ficaram inalteradas: são renomeadas sem serem movidas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Undone: %n change(s) taken back.</source>
        <translation>
            <numerusform>Anulado: %n alteração revertida.</numerusform>
            <numerusform>Anulado: %n alterações revertidas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n could not be taken back; their Status says why.</source>
        <translation>
            <numerusform>%n não pôde ser revertida; o seu estado indica porquê.</numerusform>
            <numerusform>%n não puderam ser revertidas; o seu estado indica porquê.</numerusform>
        </translation>
    </message>
    <message>
        <source>Dry run: %1 of %2 rows checked</source>
        <translation>Simulação: %1 de %2 linhas verificadas</translation>
    </message>
    <message>
        <source>Quitting: the current file is finished and the moves made so far are recorded first.</source>
        <translation>A sair: o ficheiro atual é concluído e as movimentações feitas até agora são registadas primeiro.</translation>
    </message>
</context>
<context>
    <name>CategorizationProgressDialog</name>
    <message>
        <source>Activity log</source>
        <translation>Registo de atividade</translation>
    </message>
    <message>
        <source>Analyzing Files</source>
        <translation>A analisar ficheiros</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Pasta</translation>
    </message>
    <message>
        <source>Document analysis</source>
        <translation>Análise de documentos</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Ficheiro</translation>
    </message>
    <message>
        <source>Finding destinations</source>
        <translation>A procurar destinos</translation>
    </message>
    <message>
        <source>Image analysis</source>
        <translation>Análise de imagens</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagem</translation>
    </message>
    <message>
        <source>In progress</source>
        <translation>Em curso</translation>
    </message>
    <message>
        <source>Pending</source>
        <translation>Pendente</translation>
    </message>
    <message>
        <source>Processed %1/%2  |  In progress: %3  |  Pending: %4</source>
        <translation>Processados %1/%2  |  Em curso: %3  |  Pendentes: %4</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Ignorado</translation>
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
        <translation>[STOP] A análise vai parar depois de processado o item atual.</translation>
    </message>
    <message>
        <source>  |  Failed: %1</source>
        <translation>  |  Falhados: %1</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Falhou</translation>
    </message>
    <message>
        <source>Choosing categories</source>
        <translation>A escolher categorias</translation>
    </message>
    <message>
        <source>&amp;Stop Analysis</source>
        <translation>&amp;Parar análise</translation>
    </message>
</context>
<context>
    <name>CategorizationService</name>
    <message>
        <source>The model could not process this file: %1</source>
        <translation>O modelo não conseguiu processar este ficheiro: %1</translation>
    </message>
    <message>
        <source>[REMOTE] Waiting for the server: it is loading its model. Retrying %1 in %2s...</source>
        <translation>[REMOTE] A aguardar o servidor: está a carregar o seu modelo. Nova tentativa para %1 dentro de %2 s...</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sim</translation>
    </message>
    <message>
        <source>no</source>
        <translation>não</translation>
    </message>
    <message>
        <source>Target folder</source>
        <translation>Pasta de destino</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>Nova pasta</translation>
    </message>
    <message>
        <source>Current Path</source>
        <translation>Caminho atual</translation>
    </message>
    <message>
        <source>Why</source>
        <translation>Porquê</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Subcat</source>
        <translation>Subcat.</translation>
    </message>
    <message>
        <source>Categorization Path</source>
        <translation>Caminho de categorização</translation>
    </message>
</context>
<context>
    <name>CustomApiDialog</name>
    <message>
        <source>API key (optional)</source>
        <translation>Chave de API (opcional)</translation>
    </message>
    <message>
        <source>Base URL or endpoint</source>
        <translation>URL base ou ponto de acesso</translation>
    </message>
    <message>
        <source>Custom OpenAI-compatible API</source>
        <translation>API personalizada compatível com OpenAI</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Nome a apresentar</translation>
    </message>
    <message>
        <source>Enter a base URL (for example %1) or a full /chat/completions endpoint.</source>
        <translation>Introduza um URL base (por exemplo %1) ou um ponto de acesso /chat/completions completo.</translation>
    </message>
    <message>
        <source>Makes this connection available in the visual model selector. Image contents are sent to the selected server.</source>
        <translation>Torna esta ligação disponível no seletor de modelos visuais. O conteúdo das imagens é enviado para o servidor selecionado.</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Send images to server?</source>
        <translation>Enviar imagens para o servidor?</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>This server is reached over plain http: the API key is sent unencrypted. Use https for a server on another computer.</source>
        <translation>Este servidor é contactado por http simples: a chave de API é enviada sem encriptação. Use https para um servidor noutro computador.</translation>
    </message>
    <message>
        <source>Vision-capable model</source>
        <translation>Modelo com capacidade de visão</translation>
    </message>
    <message>
        <source>When this connection is selected for image analysis, the scanned images will be sent to the configured API server for processing.

Click OK to enable this setting or Cancel to leave it disabled.</source>
        <translation>Quando esta ligação estiver selecionada para a análise de imagens, as imagens analisadas serão enviadas para o servidor de API configurado para processamento.

Clique em OK para ativar esta definição ou em Cancelar para a manter desativada.</translation>
    </message>
    <message>
        <source>e.g. %1</source>
        <translation>p. ex. %1</translation>
    </message>
    <message>
        <source>e.g. llama-3.1, gpt-4o-mini</source>
        <translation>p. ex. llama-3.1, gpt-4o-mini</translation>
    </message>
</context>
<context>
    <name>CustomLLMDialog</name>
    <message>
        <source>Browse…</source>
        <translation>Procurar…</translation>
    </message>
    <message>
        <source>Custom local LLM</source>
        <translation>LLM local personalizado</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Nome a apresentar</translation>
    </message>
    <message>
        <source>GGUF models (*.gguf);;All files (*.*)</source>
        <translation>Modelos GGUF (*.gguf);;Todos os ficheiros (*.*)</translation>
    </message>
    <message>
        <source>MMProj file (.gguf, optional)</source>
        <translation>Ficheiro MMProj (.gguf, opcional)</translation>
    </message>
    <message>
        <source>Model file (.gguf)</source>
        <translation>Ficheiro do modelo (.gguf)</translation>
    </message>
    <message>
        <source>Optional, enables this model for image analysis</source>
        <translation>Opcional; ativa este modelo para a análise de imagens</translation>
    </message>
    <message>
        <source>Select .gguf MMProj file</source>
        <translation>Selecionar ficheiro MMProj .gguf</translation>
    </message>
    <message>
        <source>Select .gguf model</source>
        <translation>Selecionar modelo .gguf</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a GGUF model file: it is missing or does not begin with the GGUF header.</source>
        <translation>«%1» não é um ficheiro de modelo GGUF: não existe ou não começa pelo cabeçalho GGUF.</translation>
    </message>
</context>
<context>
    <name>DialogUtils</name>
    <message>
        <source>Resize the window</source>
        <translation>Redimensionar a janela</translation>
    </message>
</context>
<context>
    <name>DryRunPreviewDialog</name>
    <message>
        <source>Dry run preview</source>
        <translation>Pré-visualização da simulação</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Para</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Moves to</source>
        <translation>É movido para</translation>
    </message>
</context>
<context>
    <name>FolderContentsModel</name>
    <message>
        <source>Folder</source>
        <translation>Pasta</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Data de modificação</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unidade</translation>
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
        <translation> (disponível mais tarde)</translation>
    </message>
    <message>
        <source> (plugin)</source>
        <translation> (plugin)</translation>
    </message>
    <message>
        <source>Archive index</source>
        <translation>Índice do arquivo</translation>
    </message>
    <message>
        <source>Area:</source>
        <translation>Área:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Procurar...</translation>
    </message>
    <message>
        <source>Check an existing Johnny.Decimal archive for duplicate IDs, malformed numbers, folders outside ranges, and missing area/category structure.</source>
        <translation>Verifique um arquivo Johnny.Decimal existente quanto a IDs duplicados, números mal formados, pastas fora dos intervalos e estrutura de áreas/categorias em falta.</translation>
    </message>
    <message>
        <source>Choose a destination folder.</source>
        <translation>Escolha uma pasta de destino.</translation>
    </message>
    <message>
        <source>Choose an available folder structure.</source>
        <translation>Escolha uma estrutura de pastas disponível.</translation>
    </message>
    <message>
        <source>Choose destination folder</source>
        <translation>Escolher a pasta de destino</translation>
    </message>
    <message>
        <source>Choose the language for starter folder names. Translation uses the selected LLM and does not change your category language.</source>
        <translation>Escolha o idioma dos nomes das pastas iniciais. A tradução usa o LLM selecionado e não altera o idioma das categorias.</translation>
    </message>
    <message>
        <source>Create Johnny.Decimal folder</source>
        <translation>Criar pasta Johnny.Decimal</translation>
    </message>
    <message>
        <source>Create folder structure</source>
        <translation>Criar estrutura de pastas</translation>
    </message>
    <message>
        <source>Create folder</source>
        <translation>Criar pasta</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Criar</translation>
    </message>
    <message>
        <source>Created %1.</source>
        <translation>Criado: %1.</translation>
    </message>
    <message>
        <source>Destination:</source>
        <translation>Destino:</translation>
    </message>
    <message>
        <source>Enter a folder name.</source>
        <translation>Introduza um nome de pasta.</translation>
    </message>
    <message>
        <source>Enter an area name.</source>
        <translation>Introduza um nome de área.</translation>
    </message>
    <message>
        <source>Finishing the current translation request…</source>
        <translation>A concluir o pedido de tradução atual…</translation>
    </message>
    <message>
        <source>Folder language:</source>
        <translation>Idioma das pastas:</translation>
    </message>
    <message>
        <source>Folder structure created</source>
        <translation>Estrutura de pastas criada</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Pasta:</translation>
    </message>
    <message>
        <source>Folders to create:</source>
        <translation>Pastas a criar:</translation>
    </message>
    <message>
        <source>Johnny.Decimal folder created</source>
        <translation>Pasta Johnny.Decimal criada</translation>
    </message>
    <message>
        <source>Next folder</source>
        <translation>Pasta seguinte</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>Pré-visualização:</translation>
    </message>
    <message>
        <source>Proposals</source>
        <translation>Propostas</translation>
    </message>
    <message>
        <source>Ready to create.</source>
        <translation>Pronto para criar.</translation>
    </message>
    <message>
        <source>Refresh index</source>
        <translation>Atualizar índice</translation>
    </message>
    <message>
        <source>Refresh report</source>
        <translation>Atualizar relatório</translation>
    </message>
    <message>
        <source>Retry translation</source>
        <translation>Repetir tradução</translation>
    </message>
    <message>
        <source>Starter structure</source>
        <translation>Estrutura inicial</translation>
    </message>
    <message>
        <source>Translating folder names…</source>
        <translation>A traduzir os nomes das pastas…</translation>
    </message>
    <message>
        <source>Validation report</source>
        <translation>Relatório de validação</translation>
    </message>
    <message>
        <source>View a readable map of Johnny.Decimal areas, categories, and item folders in the selected archive.</source>
        <translation>Veja um mapa legível das áreas, categorias e pastas de itens Johnny.Decimal no arquivo selecionado.</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Trabalho</translation>
    </message>
    <message numerus="yes">
        <source>Created %n folder(s).</source>
        <translation>
            <numerusform>Foi criada %n pasta.</numerusform>
            <numerusform>Foram criadas %n pastas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s) already existed.</source>
        <translation>
            <numerusform>%n pasta já existia.</numerusform>
            <numerusform>%n pastas já existiam.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FolderStructurePluginDialog</name>
    <message>
        <source>Verified package</source>
        <translation>Pacote verificado</translation>
    </message>
    <message>
        <source>Verified publisher</source>
        <translation>Editor verificado</translation>
    </message>
    <message>
        <source>Tessary catalog</source>
        <translation>Catálogo Tessary</translation>
    </message>
    <message>
        <source>Manage Folder Structure Plugins</source>
        <translation>Gerir plugins de estrutura de pastas</translation>
    </message>
    <message>
        <source>Install signed folder-structure packs for templates and smarter sorting guidance. Tessary verifies each pack before enabling it.</source>
        <translation>Instale pacotes assinados de estrutura de pastas para modelos e uma orientação de organização mais inteligente. O Tessary verifica cada pacote antes de o ativar.</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Ativado</translation>
    </message>
    <message>
        <source>Plugin</source>
        <translation>Plugin</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versão</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Editor</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Procurar atualizações</translation>
    </message>
    <message>
        <source>Install from File...</source>
        <translation>Instalar a partir de ficheiro...</translation>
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
        <translation>Disponível</translation>
    </message>
    <message>
        <source>Signature verified with trusted key %1.</source>
        <translation>Assinatura verificada com a chave fidedigna %1.</translation>
    </message>
    <message>
        <source>Listed in the Tessary plugin catalog.</source>
        <translation>Listado no catálogo de plugins do Tessary.</translation>
    </message>
    <message>
        <source>No verified folder-structure plugins are installed or listed. Check for updates or install a signed plugin package from file.</source>
        <translation>Não há plugins de estrutura de pastas verificados instalados nem listados. Procure atualizações ou instale um pacote de plugin assinado a partir de ficheiro.</translation>
    </message>
    <message>
        <source>Unknown folder-structure plugin.</source>
        <translation>Plugin de estrutura de pastas desconhecido.</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Desativado</translation>
    </message>
    <message>
        <source>Available to install</source>
        <translation>Disponível para instalar</translation>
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
        <translation>Este plugin está listado no catálogo do servidor, mas o pacote para transferir ainda não está disponível no catálogo.</translation>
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
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>Falha ao procurar atualizações</translation>
    </message>
    <message>
        <source>Failed to check for folder-structure plugin updates.</source>
        <translation>Não foi possível procurar atualizações de plugins de estrutura de pastas.</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Falha na atualização</translation>
    </message>
    <message>
        <source>Failed to update folder-structure plugin state.</source>
        <translation>Não foi possível atualizar o estado do plugin de estrutura de pastas.</translation>
    </message>
    <message>
        <source>Install Folder Structure Plugin</source>
        <translation>Instalar plugin de estrutura de pastas</translation>
    </message>
    <message>
        <source>Tessary plugins (*.tsryplugin *.zip);;All files (*)</source>
        <translation>Plugins do Tessary (*.tsryplugin *.zip);;Todos os ficheiros (*)</translation>
    </message>
    <message>
        <source>Install failed</source>
        <translation>Falha na instalação</translation>
    </message>
    <message>
        <source>Failed to install folder-structure plugin.</source>
        <translation>Não foi possível instalar o plugin de estrutura de pastas.</translation>
    </message>
    <message>
        <source>Uninstall failed</source>
        <translation>Falha na desinstalação</translation>
    </message>
    <message>
        <source>Failed to uninstall folder-structure plugin.</source>
        <translation>Não foi possível desinstalar o plugin de estrutura de pastas.</translation>
    </message>
    <message>
        <source>%1 (update %2 available)</source>
        <translation>%1 (atualização %2 disponível)</translation>
    </message>
    <message>
        <source>%1; update to %2 available</source>
        <translation>%1; atualização para %2 disponível</translation>
    </message>
    <message>
        <source>Catalog at %1</source>
        <translation>Catálogo em %1</translation>
    </message>
    <message>
        <source>Listed in the plugin catalog at %1.</source>
        <translation>Listado no catálogo de extensões em %1.</translation>
    </message>
</context>
<context>
    <name>FolderStructurePluginInstallFlow</name>
    <message>
        <source>Failed to install folder-structure plugin.</source>
        <translation>Não foi possível instalar o plugin de estrutura de pastas.</translation>
    </message>
    <message>
        <source>Install failed</source>
        <translation>Falha na instalação</translation>
    </message>
</context>
<context>
    <name>FolderStructureTemplates</name>
    <message>
        <source>Media type folders</source>
        <translation>Pastas por tipo de multimédia</translation>
    </message>
    <message>
        <source>General-purpose folders for Downloads, grouped by file type and common use.</source>
        <translation>Pastas de uso geral para Transferências, agrupadas por tipo de ficheiro e utilização comum.</translation>
    </message>
    <message>
        <source>Johnny.Decimal starter</source>
        <translation>Início Johnny.Decimal</translation>
    </message>
    <message>
        <source>Numbered areas and categories for a Johnny.Decimal-like archive.</source>
        <translation>Áreas e categorias numeradas para um arquivo ao estilo Johnny.Decimal.</translation>
    </message>
    <message>
        <source>PARA</source>
        <translation>PARA</translation>
    </message>
    <message>
        <source>Projects, Areas, Resources, and Archives for personal knowledge work.</source>
        <translation>Projetos, áreas, recursos e arquivos para o trabalho pessoal com conhecimento.</translation>
    </message>
    <message>
        <source>GTD workflow</source>
        <translation>Fluxo de trabalho GTD</translation>
    </message>
    <message>
        <source>Getting Things Done style folders for inboxes, actions, projects, and reference.</source>
        <translation>Pastas ao estilo Getting Things Done para caixas de entrada, ações, projetos e referência.</translation>
    </message>
    <message>
        <source>Chronological folders</source>
        <translation>Pastas cronológicas</translation>
    </message>
    <message>
        <source>Date-based folders. Planned for a later version.</source>
        <translation>Pastas baseadas em datas. Previstas para uma versão posterior.</translation>
    </message>
    <message>
        <source>Client, project, deliverable</source>
        <translation>Cliente, projeto, entregável</translation>
    </message>
    <message>
        <source>Client and project workspaces. Planned for a later version.</source>
        <translation>Espaços de trabalho de clientes e projetos. Previstos para uma versão posterior.</translation>
    </message>
    <message>
        <source>Department folders</source>
        <translation>Pastas por departamento</translation>
    </message>
    <message>
        <source>Business-oriented folders grouped by department or function.</source>
        <translation>Pastas empresariais agrupadas por departamento ou função.</translation>
    </message>
    <message>
        <source>Status lifecycle</source>
        <translation>Ciclo de vida por estado</translation>
    </message>
    <message>
        <source>Workflow folders grouped by review, progress, approval, and archive status.</source>
        <translation>Pastas de fluxo de trabalho agrupadas por estado de revisão, progresso, aprovação e arquivo.</translation>
    </message>
    <message>
        <source>Knowledge base</source>
        <translation>Base de conhecimento</translation>
    </message>
    <message>
        <source>Zettelkasten-adjacent folders for notes, references, topics, and maps of content.</source>
        <translation>Pastas próximas do Zettelkasten para notas, referências, temas e mapas de conteúdo.</translation>
    </message>
    <message>
        <source>Numbered prefix folders</source>
        <translation>Pastas com prefixo numérico</translation>
    </message>
    <message>
        <source>Simple numeric prefixes for predictable ordering in any file manager.</source>
        <translation>Prefixos numéricos simples para uma ordenação previsível em qualquer gestor de ficheiros.</translation>
    </message>
</context>
<context>
    <name>FolderStructureUiText</name>
    <message>
        <source>Create numbered folders, browse the archive index, and check your folder structure. Compatible with Johnny.Decimal.</source>
        <translation>Crie pastas numeradas, navegue no índice do arquivo e verifique a sua estrutura de pastas. Compatível com Johnny.Decimal.</translation>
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
        <translation>Não foi possível validar a estrutura de pastas do destino:
%1

%2</translation>
    </message>
    <message>
        <source>The destination contains folders deeper than %1 levels:
%2

Select a more specific destination folder or reorganize this branch.</source>
        <translation>O destino contém pastas com mais de %1 níveis de profundidade:
%2

Selecione uma pasta de destino mais específica ou reorganize este ramo.</translation>
    </message>
</context>
<context>
    <name>FolderViewModel</name>
    <message>
        <source>plain text document</source>
        <translation>documento em texto simples</translation>
    </message>
    <message>
        <source>PDF document</source>
        <translation>documento PDF</translation>
    </message>
    <message>
        <source>PNG image</source>
        <translation>imagem PNG</translation>
    </message>
    <message>
        <source>JPEG image</source>
        <translation>imagem JPEG</translation>
    </message>
    <message>
        <source>GIF image</source>
        <translation>imagem GIF</translation>
    </message>
    <message>
        <source>WebP image</source>
        <translation>imagem WebP</translation>
    </message>
    <message>
        <source>SVG image</source>
        <translation>imagem SVG</translation>
    </message>
    <message>
        <source>TIFF image</source>
        <translation>imagem TIFF</translation>
    </message>
    <message>
        <source>HEIF image</source>
        <translation>imagem HEIF</translation>
    </message>
    <message>
        <source>Zip archive</source>
        <translation>arquivo Zip</translation>
    </message>
    <message>
        <source>Tar archive</source>
        <translation>arquivo Tar</translation>
    </message>
    <message>
        <source>Gzip archive</source>
        <translation>arquivo Gzip</translation>
    </message>
    <message>
        <source>7-zip archive</source>
        <translation>arquivo 7-zip</translation>
    </message>
    <message>
        <source>Word 2007 document</source>
        <translation>documento Word 2007</translation>
    </message>
    <message>
        <source>Excel 2007 spreadsheet</source>
        <translation>folha de cálculo Excel 2007</translation>
    </message>
    <message>
        <source>PowerPoint 2007 presentation</source>
        <translation>apresentação PowerPoint 2007</translation>
    </message>
    <message>
        <source>Word document</source>
        <translation>documento Word</translation>
    </message>
    <message>
        <source>Excel spreadsheet</source>
        <translation>folha de cálculo Excel</translation>
    </message>
    <message>
        <source>ODT document</source>
        <translation>documento ODT</translation>
    </message>
    <message>
        <source>ODS spreadsheet</source>
        <translation>folha de cálculo ODS</translation>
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
        <translation>script Python 3</translation>
    </message>
    <message>
        <source>shell script</source>
        <translation>script de terminal</translation>
    </message>
    <message>
        <source>MP3 audio</source>
        <translation>áudio MP3</translation>
    </message>
    <message>
        <source>FLAC audio</source>
        <translation>áudio FLAC</translation>
    </message>
    <message>
        <source>WAV audio</source>
        <translation>áudio WAV</translation>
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
        <translation>desconhecido</translation>
    </message>
    <message>
        <source>empty document</source>
        <translation>documento vazio</translation>
    </message>
</context>
<context>
    <name>JohnnyDecimalIndexWidget</name>
    <message>
        <source>Export Markdown index</source>
        <translation>Exportar índice em Markdown</translation>
    </message>
    <message>
        <source>Markdown files (*.md)</source>
        <translation>Ficheiros Markdown (*.md)</translation>
    </message>
    <message>
        <source>Search ID or name</source>
        <translation>Pesquisar ID ou nome</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Abrir pasta</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Pasta</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Unrecognized folder</source>
        <translation>Pasta não reconhecida</translation>
    </message>
    <message>
        <source>Areas: %1 | Categories: %2 | Items: %3</source>
        <translation>Áreas: %1 | Categorias: %2 | Itens: %3</translation>
    </message>
    <message>
        <source>Scan limit reached; the index may be incomplete.</source>
        <translation>Limite de análise atingido; o índice pode estar incompleto.</translation>
    </message>
    <message>
        <source>No matching folders.</source>
        <translation>Nenhuma pasta correspondente.</translation>
    </message>
    <message>
        <source>Choose an existing archive folder.</source>
        <translation>Escolha uma pasta de arquivo existente.</translation>
    </message>
    <message>
        <source>Folder is unavailable or outside the archive. Refresh the index.</source>
        <translation>A pasta não está disponível ou está fora do arquivo. Atualize o índice.</translation>
    </message>
    <message>
        <source>Could not open the selected folder.</source>
        <translation>Não foi possível abrir a pasta selecionada.</translation>
    </message>
    <message>
        <source>Index exported.</source>
        <translation>Índice exportado.</translation>
    </message>
    <message>
        <source>Could not save the index: %1</source>
        <translation>Não foi possível guardar o índice: %1</translation>
    </message>
    <message>
        <source>Missing item ID</source>
        <translation>ID de item em falta</translation>
    </message>
    <message>
        <source>Malformed item ID</source>
        <translation>ID de item mal formado</translation>
    </message>
    <message>
        <source>Item in wrong category</source>
        <translation>Item na categoria errada</translation>
    </message>
    <message>
        <source>Duplicate item ID</source>
        <translation>ID de item duplicado</translation>
    </message>
</context>
<context>
    <name>JohnnyDecimalValidator</name>
    <message>
        <source>Item folders checked: %1</source>
        <translation>Pastas de itens verificadas: %1</translation>
    </message>
    <message>
        <source>Use a folder name such as 21.03 Project name.</source>
        <translation>Use um nome de pasta como 21.03 Nome do projeto.</translation>
    </message>
    <message>
        <source>Missing item ID</source>
        <translation>ID de item em falta</translation>
    </message>
    <message>
        <source>This direct child of a category has no item ID.</source>
        <translation>Esta subpasta direta de uma categoria não tem ID de item.</translation>
    </message>
    <message>
        <source>Malformed item ID</source>
        <translation>ID de item mal formado</translation>
    </message>
    <message>
        <source>Expected two digits, a dot, two digits, a space, and a title.</source>
        <translation>Esperados dois dígitos, um ponto, dois dígitos, um espaço e um título.</translation>
    </message>
    <message>
        <source>Item in wrong category</source>
        <translation>Item na categoria errada</translation>
    </message>
    <message>
        <source>The item ID prefix differs from its parent category.</source>
        <translation>O prefixo do ID do item difere da sua categoria principal.</translation>
    </message>
    <message>
        <source>Move the item to its matching category or correct its ID.</source>
        <translation>Mova o item para a categoria correspondente ou corrija o seu ID.</translation>
    </message>
    <message>
        <source>Duplicate item ID</source>
        <translation>ID de item duplicado</translation>
    </message>
    <message>
        <source>This item ID appears in more than one folder in this archive.</source>
        <translation>Este ID de item aparece em mais do que uma pasta deste arquivo.</translation>
    </message>
    <message>
        <source>Assign a unique ID to each item folder.</source>
        <translation>Atribua um ID único a cada pasta de item.</translation>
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
        <translation>É necessário transferir.</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>A transferir…</translation>
    </message>
    <message>
        <source>Download cancelled.</source>
        <translation>Transferência cancelada.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Transferir</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>See details</source>
        <translation>Ver detalhes</translation>
    </message>
    <message>
        <source>Hide details</source>
        <translation>Ocultar detalhes</translation>
    </message>
    <message>
        <source>Unsupported LLM selection.</source>
        <translation>Seleção de LLM não suportada.</translation>
    </message>
    <message>
        <source>Missing download URL environment variable (%1).</source>
        <translation>Falta a variável de ambiente com o URL de transferência (%1).</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>File type</source>
        <translation>Tipo de ficheiro</translation>
    </message>
    <message>
        <source>GGUF text model</source>
        <translation>Modelo de texto GGUF</translation>
    </message>
    <message>
        <source>Runtime</source>
        <translation>Ambiente de execução</translation>
    </message>
    <message>
        <source>Model ID</source>
        <translation>ID do modelo</translation>
    </message>
    <message>
        <source>Remote URL: unknown</source>
        <translation>URL remoto: desconhecido</translation>
    </message>
    <message>
        <source>Local path: unavailable</source>
        <translation>Caminho local: indisponível</translation>
    </message>
    <message>
        <source>File size: unknown</source>
        <translation>Tamanho do ficheiro: desconhecido</translation>
    </message>
    <message>
        <source>Remote URL</source>
        <translation>URL remoto</translation>
    </message>
    <message>
        <source>Local path</source>
        <translation>Caminho local</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Tamanho do ficheiro</translation>
    </message>
    <message>
        <source>Resume download</source>
        <translation>Retomar transferência</translation>
    </message>
    <message>
        <source>Partial download detected. You can resume.</source>
        <translation>Detetada uma transferência parcial. Pode retomá-la.</translation>
    </message>
    <message>
        <source>Downloaded file is invalid or incomplete. Delete it and download again.</source>
        <translation>O ficheiro transferido é inválido ou está incompleto. Elimine-o e transfira-o novamente.</translation>
    </message>
    <message>
        <source>Model ready.</source>
        <translation>Modelo pronto.</translation>
    </message>
    <message>
        <source>Download complete.</source>
        <translation>Transferência concluída.</translation>
    </message>
    <message>
        <source>Download error: %1</source>
        <translation>Erro de transferência: %1</translation>
    </message>
    <message>
        <source>Delete downloaded model?</source>
        <translation>Eliminar o modelo transferido?</translation>
    </message>
    <message>
        <source>Delete the downloaded model %1?</source>
        <translation>Eliminar o modelo transferido %1?</translation>
    </message>
    <message>
        <source>Failed to delete downloaded model.</source>
        <translation>Não foi possível eliminar o modelo transferido.</translation>
    </message>
    <message>
        <source>Deleted downloaded model.</source>
        <translation>Modelo transferido eliminado.</translation>
    </message>
    <message>
        <source>No downloaded model found to delete.</source>
        <translation>Nenhum modelo transferido encontrado para eliminar.</translation>
    </message>
    <message>
        <source>GGUF vision projector</source>
        <translation>Projetor de visão GGUF</translation>
    </message>
    <message>
        <source>Missing download URL environment variable.</source>
        <translation>Falta a variável de ambiente com o URL de transferência.</translation>
    </message>
    <message>
        <source>This file is also the chosen text model; it will no longer be available.</source>
        <translation>Este ficheiro é também o modelo de texto escolhido; deixará de estar disponível.</translation>
    </message>
    <message>
        <source>API connections</source>
        <translation>Ligações de API</translation>
    </message>
    <message>
        <source>Add…</source>
        <translation>Adicionar…</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Procurar…</translation>
    </message>
    <message>
        <source>ChatGPT (OpenAI API key)</source>
        <translation>ChatGPT (chave de API da OpenAI)</translation>
    </message>
    <message>
        <source>ChatGPT will use your API key and model.</source>
        <translation>O ChatGPT usará a sua chave de API e o seu modelo.</translation>
    </message>
    <message>
        <source>Choose LLM Mode</source>
        <translation>Escolher o modo do LLM</translation>
    </message>
    <message>
        <source>Choose a downloaded visual model or a vision-capable API connection. Enable vision support when adding or editing a custom API connection.</source>
        <translation>Escolha um modelo visual transferido ou uma ligação de API com capacidade de visão. Ative o suporte de visão ao adicionar ou editar uma ligação de API personalizada.</translation>
    </message>
    <message>
        <source>Choose or add a custom API endpoint.</source>
        <translation>Escolha ou adicione um ponto de acesso de API personalizado.</translation>
    </message>
    <message>
        <source>Choose or add a custom model.</source>
        <translation>Escolha ou adicione um modelo personalizado.</translation>
    </message>
    <message>
        <source>Choose where downloaded local LLM files are stored. Leave empty to use the platform default.</source>
        <translation>Escolha onde são guardados os ficheiros de LLM local transferidos. Deixe vazio para usar a predefinição da plataforma.</translation>
    </message>
    <message>
        <source>Connection: %1</source>
        <translation>Ligação: %1</translation>
    </message>
    <message>
        <source>Custom API selected.</source>
        <translation>API personalizada selecionada.</translation>
    </message>
    <message>
        <source>Custom OpenAI-compatible API (advanced)</source>
        <translation>API personalizada compatível com OpenAI (avançado)</translation>
    </message>
    <message>
        <source>Custom local LLM (gguf)</source>
        <translation>LLM local personalizado (gguf)</translation>
    </message>
    <message>
        <source>Custom model selected.</source>
        <translation>Modelo personalizado selecionado.</translation>
    </message>
    <message>
        <source>Custom: %1</source>
        <translation>Personalizado: %1</translation>
    </message>
    <message>
        <source>Default: %1</source>
        <translation>Predefinição: %1</translation>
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
        <translation>Transferências</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Editar…</translation>
    </message>
    <message>
        <source>Enter your Gemini API key and model to continue.</source>
        <translation>Introduza a sua chave de API do Gemini e o modelo para continuar.</translation>
    </message>
    <message>
        <source>Enter your OpenAI API key and model to continue.</source>
        <translation>Introduza a sua chave de API da OpenAI e o modelo para continuar.</translation>
    </message>
    <message>
        <source>Gemini (Google AI Studio API key)</source>
        <translation>Gemini (chave de API do Google AI Studio)</translation>
    </message>
    <message>
        <source>Gemini API key</source>
        <translation>Chave de API do Gemini</translation>
    </message>
    <message>
        <source>Gemini will use your API key and model.</source>
        <translation>O Gemini usará a sua chave de API e o seu modelo.</translation>
    </message>
    <message>
        <source>Get a Gemini API key</source>
        <translation>Obter uma chave de API do Gemini</translation>
    </message>
    <message>
        <source>Get an OpenAI API key</source>
        <translation>Obter uma chave de API da OpenAI</translation>
    </message>
    <message>
        <source>Image analysis models</source>
        <translation>Modelos de análise de imagens</translation>
    </message>
    <message>
        <source>Legacy model kept for existing downloads.</source>
        <translation>Modelo antigo mantido para transferências existentes.</translation>
    </message>
    <message>
        <source>Local LLMs</source>
        <translation>LLM locais</translation>
    </message>
    <message>
        <source>Local backends are not installed.</source>
        <translation>Os backends locais não estão instalados.</translation>
    </message>
    <message>
        <source>Model storage</source>
        <translation>Armazenamento de modelos</translation>
    </message>
    <message>
        <source>OpenAI API key</source>
        <translation>Chave de API da OpenAI</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Fornecedor</translation>
    </message>
    <message>
        <source>Remove &apos;%1&apos; from your custom API list? This does not affect the server.</source>
        <translation>Remover &apos;%1&apos; da sua lista de APIs personalizadas? Isto não afeta o servidor.</translation>
    </message>
    <message>
        <source>Remove &apos;%1&apos; from your custom LLMs? This does not delete the file on disk.</source>
        <translation>Remover &apos;%1&apos; dos seus LLM personalizados? Isto não elimina o ficheiro do disco.</translation>
    </message>
    <message>
        <source>Select LLM Mode</source>
        <translation>Selecionar o modo do LLM</translation>
    </message>
    <message>
        <source>Select model storage folder</source>
        <translation>Selecionar a pasta de armazenamento de modelos</translation>
    </message>
    <message>
        <source>Set up local backends...</source>
        <translation>Configurar backends locais...</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Use Google&apos;s Gemini models with your AI Studio API key (internet required).</source>
        <translation>Use os modelos Gemini da Google com a sua chave de API do AI Studio (requer Internet).</translation>
    </message>
    <message>
        <source>Use OpenAI-compatible endpoints such as LM Studio or Ollama (local or remote).</source>
        <translation>Use pontos de acesso compatíveis com OpenAI, como o LM Studio ou o Ollama (locais ou remotos).</translation>
    </message>
    <message>
        <source>Use a local GGUF model from your computer.</source>
        <translation>Use um modelo GGUF local do seu computador.</translation>
    </message>
    <message>
        <source>Use default</source>
        <translation>Usar predefinição</translation>
    </message>
    <message>
        <source>Use your own OpenAI API key to access ChatGPT models (internet required).</source>
        <translation>Use a sua própria chave de API da OpenAI para aceder aos modelos ChatGPT (requer Internet).</translation>
    </message>
    <message>
        <source>Visual model</source>
        <translation>Modelo visual</translation>
    </message>
    <message>
        <source>Your key is stored locally in the config file for this device.</source>
        <translation>A sua chave é guardada localmente no ficheiro de configuração deste dispositivo.</translation>
    </message>
    <message>
        <source>e.g. gemini-2.5-flash-lite, gemini-2.5-flash, gemini-2.5-pro</source>
        <translation>p. ex. gemini-2.5-flash-lite, gemini-2.5-flash, gemini-2.5-pro</translation>
    </message>
    <message>
        <source>e.g. gpt-4o-mini, gpt-4.1, o3-mini</source>
        <translation>p. ex. gpt-4o-mini, gpt-4.1, o3-mini</translation>
    </message>
    <message>
        <source>Waiting for the server: nothing received for %1 s.</source>
        <translation>À espera do servidor: nada recebido há %1 s.</translation>
    </message>
    <message>
        <source>Alternative 7B local model with strong instruction following. Best with GPU acceleration.</source>
        <translation>Modelo local 7B alternativo que segue bem as instruções. Melhor com aceleração por GPU.</translation>
    </message>
    <message>
        <source>Balanced local model for categorization with lower hardware requirements than 7B models.
Supports many languages for categorization.</source>
        <translation>Modelo local equilibrado para categorização, com requisitos de hardware inferiores aos dos modelos 7B.
Suporta muitos idiomas na categorização.</translation>
    </message>
    <message>
        <source>High precision local model for categorization. Best suited for sorting into existing folder structures.
Supports many languages for categorization.</source>
        <translation>Modelo local de alta precisão para categorização. Mais adequado para organizar em estruturas de pastas existentes.
Suporta muitos idiomas na categorização.</translation>
    </message>
    <message>
        <source>Larger local model. Slower on CPU, but performs much better with GPU acceleration.</source>
        <translation>Modelo local maior. Mais lento na CPU, mas com desempenho muito melhor com aceleração por GPU.</translation>
    </message>
    <message>
        <source>Supports: %1.</source>
        <translation>Suporta: %1.</translation>
    </message>
    <message>
        <source>Download error: the download server %1 did not answer in time. Check the network connection and try again.</source>
        <translation>Erro de transferência: o servidor de transferência %1 não respondeu a tempo. Verifique a ligação de rede e tente novamente.</translation>
    </message>
    <message>
        <source>Download error: the download server %1 answered with an error (HTTP %2). Try again later.</source>
        <translation>Erro de transferência: o servidor de transferência %1 respondeu com um erro (HTTP %2). Tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>Download error: no space is left in %1. Free some space there and try again.</source>
        <translation>Erro de transferência: não há mais espaço em %1. Liberte algum espaço aí e tente novamente.</translation>
    </message>
    <message>
        <source>Download error: the download server %1 announced %2 for this file but sent %3, so its size is wrong. Try again later or use another download source.</source>
        <translation>Erro de transferência: o servidor de transferência %1 anunciou %2 para este ficheiro mas enviou %3, pelo que o seu tamanho está errado. Tente novamente mais tarde ou use outra origem de transferência.</translation>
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
        <translation>Selecionar pasta</translation>
    </message>
    <message>
        <source>Select Destination Directory</source>
        <translation>Selecionar pasta de destino</translation>
    </message>
    <message>
        <source>Cancelling analysis…</source>
        <translation>A cancelar a análise…</translation>
    </message>
    <message>
        <source>Analyzing…</source>
        <translation>A analisar…</translation>
    </message>
    <message>
        <source>Stop analyzing</source>
        <translation>Parar análise</translation>
    </message>
    <message>
        <source>Analyze folder</source>
        <translation>Analisar pasta</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Loaded folder %1</source>
        <translation>Pasta %1 carregada</translation>
    </message>
    <message>
        <source>Download required</source>
        <translation>É necessário transferir</translation>
    </message>
    <message>
        <source>Image analysis requires visual LLM files. Download them now?</source>
        <translation>A análise de imagens requer ficheiros de LLM visual. Transferi-los agora?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Switch local AI to CPU?</source>
        <translation>Mudar a IA local para a CPU?</translation>
    </message>
    <message>
        <source>The local model encountered a GPU error or ran out of memory.</source>
        <translation>O modelo local encontrou um erro de GPU ou ficou sem memória.</translation>
    </message>
    <message>
        <source>Retry on CPU instead? Cancel will stop this analysis.</source>
        <translation>Tentar novamente na CPU? Cancelar interromperá esta análise.</translation>
    </message>
    <message>
        <source>[WARN] GPU fallback to CPU declined. Cancelling analysis.</source>
        <translation>[WARN] Recurso da GPU para a CPU recusado. A cancelar a análise.</translation>
    </message>
    <message>
        <source>Switch image analysis to CPU?</source>
        <translation>Mudar a análise de imagens para a CPU?</translation>
    </message>
    <message>
        <source>Image analysis failed to start with the GPU backend.</source>
        <translation>Não foi possível iniciar a análise de imagens com o backend de GPU.</translation>
    </message>
    <message>
        <source>Continue without visual analysis?</source>
        <translation>Continuar sem análise visual?</translation>
    </message>
    <message>
        <source>Image analysis is unavailable.</source>
        <translation>A análise de imagens não está disponível.</translation>
    </message>
    <message>
        <source>Continue this analysis using filenames only? Cancel will stop this analysis.</source>
        <translation>Continuar esta análise apenas com os nomes de ficheiro? Cancelar interromperá esta análise.</translation>
    </message>
    <message>
        <source>[WARN] Continue without visual analysis declined. Cancelling analysis.</source>
        <translation>[WARN] Continuar sem análise visual recusado. A cancelar a análise.</translation>
    </message>
    <message>
        <source>[WARN] Available GPU memory is too low for GPU acceleration. Continuing on CPU (slower).</source>
        <translation>[WARN] A memória de GPU disponível é insuficiente para a aceleração por GPU. A continuar na CPU (mais lento).</translation>
    </message>
    <message>
        <source>[WARN] GPU acceleration failed to initialize. Continuing on CPU (slower).</source>
        <translation>[WARN] Não foi possível inicializar a aceleração por GPU. A continuar na CPU (mais lento).</translation>
    </message>
    <message>
        <source>Analysis cancelled</source>
        <translation>Análise cancelada</translation>
    </message>
    <message>
        <source>Destination selected: %1</source>
        <translation>Destino selecionado: %1</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Pasta</translation>
    </message>
    <message>
        <source>Failed to reset cached categorization for this folder.</source>
        <translation>Não foi possível repor a categorização guardada desta pasta.</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Ficheiro</translation>
    </message>
    <message>
        <source>Folder structure created: %1 new, %2 already existed.</source>
        <translation>Estrutura de pastas criada. Novas: %1; já existentes: %2.</translation>
    </message>
    <message>
        <source>Keep existing</source>
        <translation>Manter a existente</translation>
    </message>
    <message>
        <source>More consistent</source>
        <translation>Mais consistente</translation>
    </message>
    <message>
        <source>More refined</source>
        <translation>Mais detalhado</translation>
    </message>
    <message>
        <source>Recategorize folder?</source>
        <translation>Recategorizar a pasta?</translation>
    </message>
    <message>
        <source>Recategorize</source>
        <translation>Recategorizar</translation>
    </message>
    <message>
        <source>This folder was categorized using the %1 mode. Do you want to recategorize it now using the %2 mode?</source>
        <translation>Esta pasta foi categorizada no modo %1. Quer recategorizá-la agora no modo %2?</translation>
    </message>
    <message>
        <source>[ARCHIVE] Already categorized highlights:</source>
        <translation>[ARCHIVE] Destaques já categorizados:</translation>
    </message>
    <message>
        <source>[DONE] No files to categorize.</source>
        <translation>[DONE] Não há ficheiros para categorizar.</translation>
    </message>
    <message>
        <source>[QUEUE] Items waiting for categorization:</source>
        <translation>[QUEUE] Itens à espera de categorização:</translation>
    </message>
    <message>
        <source>[WARN] %1 will be re-categorized: %2</source>
        <translation>[WARN] %1 será recategorizado: %2</translation>
    </message>
    <message>
        <source>Test mode</source>
        <translation>Modo de teste</translation>
    </message>
    <message>
        <source>An analysis is already running. Stop it before starting a test preset.</source>
        <translation>Já está a decorrer uma análise. Pare-a antes de iniciar uma predefinição de teste.</translation>
    </message>
    <message>
        <source>Run large whitelist LLM test?</source>
        <translation>Executar o teste de LLM com lista de permissões grande?</translation>
    </message>
    <message>
        <source>This will configure a temporary large whitelist, create sample files, and run the normal analysis flow with the currently selected real LLM.</source>
        <translation>Isto configura uma lista de permissões grande temporária, cria ficheiros de exemplo e executa o fluxo normal de análise com o LLM real atualmente selecionado.</translation>
    </message>
    <message>
        <source>Previous cached results for this sample folder will be cleared so the LLM is called again.

The sample folder is:
%1

Expected broad categories:
%2</source>
        <translation>Os resultados anteriores em cache desta pasta de exemplo serão limpos para que o LLM seja chamado novamente.

A pasta de exemplo é:
%1

Categorias gerais esperadas:
%2</translation>
    </message>
    <message>
        <source>Run test</source>
        <translation>Executar teste</translation>
    </message>
    <message>
        <source>Could not clear previous cached results for the large whitelist test preset.</source>
        <translation>Não foi possível limpar os resultados anteriores em cache da predefinição de teste com lista de permissões grande.</translation>
    </message>
    <message>
        <source>Running large whitelist LLM test…</source>
        <translation>A executar o teste de LLM com lista de permissões grande…</translation>
    </message>
    <message>
        <source>Current whitelists will be re-imported afterwards so selected whitelists still work.</source>
        <translation>As listas de permissões atuais serão depois reimportadas, para que as listas de permissões selecionadas continuem a funcionar.</translation>
    </message>
    <message>
        <source>Failed to clear the categorization cache.</source>
        <translation>Não foi possível limpar a cache de categorização.</translation>
    </message>
    <message>
        <source>Failed to reset learned behavior: %1</source>
        <translation>Não foi possível repor o comportamento aprendido: %1</translation>
    </message>
    <message>
        <source>Learned behavior reset. Current whitelists remain configured.</source>
        <translation>Comportamento aprendido reposto. As listas de permissões atuais continuam configuradas.</translation>
    </message>
    <message>
        <source>Reset learned behavior?</source>
        <translation>Repor o comportamento aprendido?</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Repor</translation>
    </message>
    <message>
        <source>This removes category examples learned from your approved reviews. It does not clear ordinary caches or touch your files.</source>
        <translation>Isto remove os exemplos de categorias aprendidos com as revisões que aprovou. Não limpa as caches normais nem toca nos seus ficheiros.</translation>
    </message>
    <message>
        <source>This will attempt to move files back to their original locations based on the last run.

Plan file: %1</source>
        <translation>Isto tentará mover os ficheiros de volta para os locais originais com base na última execução.

Ficheiro do plano: %1</translation>
    </message>
    <message>
        <source>Undo complete</source>
        <translation>Anulação concluída</translation>
    </message>
    <message>
        <source>Undo last run</source>
        <translation>Anular a última execução</translation>
    </message>
    <message>
        <source>Checking destination folder depth...</source>
        <translation>A verificar a profundidade da pasta de destino...</translation>
    </message>
    <message>
        <source>Install or Repair Windows Explorer Extension...</source>
        <translation>Instalar ou reparar a extensão do Explorador do Windows...</translation>
    </message>
    <message>
        <source>Install Windows Explorer Extension...</source>
        <translation>Instalar a extensão do Explorador do Windows...</translation>
    </message>
    <message>
        <source>Windows Explorer Extension</source>
        <translation>Extensão do Explorador do Windows</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Definições...</translation>
    </message>
    <message>
        <source>Activity Window</source>
        <translation>Janela de atividade</translation>
    </message>
    <message>
        <source>E&amp;xtensions</source>
        <translation>E&amp;xtensões</translation>
    </message>
    <message>
        <source>Could not open the Windows Explorer Extension download page.</source>
        <translation>Não foi possível abrir a página de transferência da extensão do Explorador do Windows.</translation>
    </message>
    <message>
        <source>Could not open the Windows Explorer Extension settings.</source>
        <translation>Não foi possível abrir as definições da extensão do Explorador do Windows.</translation>
    </message>
    <message>
        <source>Could not open the Windows Explorer Extension activity window.</source>
        <translation>Não foi possível abrir a janela de atividade da extensão do Explorador do Windows.</translation>
    </message>
    <message>
        <source>File Explorer</source>
        <translation>Explorador de ficheiros</translation>
    </message>
    <message>
        <source>Folder selected: %1</source>
        <translation>Pasta selecionada: %1</translation>
    </message>
    <message>
        <source>Install Compatibility Support</source>
        <translation>Instalar suporte de compatibilidade</translation>
    </message>
    <message>
        <source>Detected a %1 folder.</source>
        <translation>Detetada uma pasta %1.</translation>
    </message>
    <message>
        <source>Install the &quot;%1&quot; plugin mode now to enable provider-specific compatibility mode for this folder.</source>
        <translation>Instale agora o modo de plugin &quot;%1&quot; para ativar nesta pasta o modo de compatibilidade próprio do fornecedor.</translation>
    </message>
    <message>
        <source>Detection source: %1</source>
        <translation>Origem da deteção: %1</translation>
    </message>
    <message>
        <source>Install the %1 plugin mode</source>
        <translation>Instalar o modo de plugin %1</translation>
    </message>
    <message>
        <source>Compatibility Support Installed</source>
        <translation>Suporte de compatibilidade instalado</translation>
    </message>
    <message>
        <source>Installed &quot;%1&quot;. The app will now switch to compatibility mode for detected cloud folders.</source>
        <translation>&quot;%1&quot; instalado. A aplicação vai agora mudar para o modo de compatibilidade nas pastas na nuvem detetadas.</translation>
    </message>
    <message>
        <source>Install failed</source>
        <translation>Falha na instalação</translation>
    </message>
    <message>
        <source>Failed to install compatibility support.</source>
        <translation>Não foi possível instalar o suporte de compatibilidade.</translation>
    </message>
    <message>
        <source>Native Plugin Support Unavailable</source>
        <translation>Suporte nativo por plugin indisponível</translation>
    </message>
    <message>
        <source>A %1 folder has been detected, but the &quot;%2&quot; plugin mode is not available on this build. The app will continue in local filesystem mode.</source>
        <translation>Foi detetada uma pasta %1, mas o modo de plugin &quot;%2&quot; não está disponível nesta compilação. A aplicação continuará no modo de sistema de ficheiros local.</translation>
    </message>
    <message>
        <source>A %1 folder has been detected. Sorting on it is not currently supported in native mode via a plugin. The app will continue in local filesystem mode.</source>
        <translation>Foi detetada uma pasta %1. A organização nela não é atualmente suportada no modo nativo através de um plugin. A aplicação continuará no modo de sistema de ficheiros local.</translation>
    </message>
    <message>
        <source>Detected a supported cloud folder. The app switched to %1 compatibility mode.</source>
        <translation>Foi detetada uma pasta na nuvem suportada. A aplicação mudou para o modo de compatibilidade %1.</translation>
    </message>
    <message>
        <source>Detected a supported cloud folder using %1. The app switched to %2 compatibility mode.</source>
        <translation>Foi detetada uma pasta na nuvem suportada através de %1. A aplicação mudou para o modo de compatibilidade %2.</translation>
    </message>
    <message>
        <source>Compatibility Mode Active</source>
        <translation>Modo de compatibilidade ativo</translation>
    </message>
    <message>
        <source>Loaded backend: Custom API</source>
        <translation>Backend carregado: API personalizada</translation>
    </message>
    <message>
        <source>Loaded backend: Gemini API</source>
        <translation>Backend carregado: Gemini API</translation>
    </message>
    <message>
        <source>Loaded backend: OpenAI API</source>
        <translation>Backend carregado: OpenAI API</translation>
    </message>
    <message>
        <source>Loaded backend: Remote API</source>
        <translation>Backend carregado: API remota</translation>
    </message>
    <message>
        <source>Checking local backend...</source>
        <translation>A verificar o backend local...</translation>
    </message>
    <message>
        <source>Loaded GPU backend: %1 with %2</source>
        <translation>Backend de GPU carregado: %1 com %2</translation>
    </message>
    <message>
        <source>Plugin used: %1</source>
        <translation>Plugin usado: %1</translation>
    </message>
    <message>
        <source>Folder-structure guidance is active for the destination folder.</source>
        <translation>A orientação da estrutura de pastas está ativa para a pasta de destino.</translation>
    </message>
    <message>
        <source>destination folder</source>
        <translation>pasta de destino</translation>
    </message>
    <message>
        <source>%1: disabled</source>
        <translation>%1: desativado</translation>
    </message>
    <message>
        <source>%1: available</source>
        <translation>%1: disponível</translation>
    </message>
    <message>
        <source>This folder looks like a Johnny.Decimal archive.</source>
        <translation>Esta pasta parece um arquivo Johnny.Decimal.</translation>
    </message>
    <message>
        <source>The %1 looks like a Johnny.Decimal archive.</source>
        <translation>A %1 parece um arquivo Johnny.Decimal.</translation>
    </message>
    <message>
        <source>%1 is installed but disabled. Enable it to load its folder guidance.</source>
        <translation>%1 está instalado mas desativado. Ative-o para carregar a sua orientação de pastas.</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Ativar</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>Do not suggest</source>
        <translation>Não sugerir</translation>
    </message>
    <message>
        <source>%1 can add dedicated starter folders and routing guidance.</source>
        <translation>%1 pode acrescentar pastas iniciais próprias e orientação de distribuição.</translation>
    </message>
    <message>
        <source>Install %1</source>
        <translation>Instalar %1</translation>
    </message>
    <message>
        <source>Read More</source>
        <translation>Saber mais</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Mais tarde</translation>
    </message>
    <message>
        <source>Not interested</source>
        <translation>Não me interessa</translation>
    </message>
    <message>
        <source>Plugin installed</source>
        <translation>Plugin instalado</translation>
    </message>
    <message>
        <source>%1 is installed. Run the analysis again to use the new folder guidance.</source>
        <translation>%1 está instalado. Execute a análise novamente para usar a nova orientação de pastas.</translation>
    </message>
    <message>
        <source>Plugin package unavailable</source>
        <translation>Pacote do plugin indisponível</translation>
    </message>
    <message>
        <source>The %1 plugin package is not available from the plugin catalog yet.</source>
        <translation>O pacote do plugin %1 ainda não está disponível no catálogo de plugins.</translation>
    </message>
    <message>
        <source>Open the plugin page instead?</source>
        <translation>Abrir antes a página do plugin?</translation>
    </message>
    <message>
        <source>Open Plugin Page</source>
        <translation>Abrir página do plugin</translation>
    </message>
    <message>
        <source>Plugin enabled</source>
        <translation>Plugin ativado</translation>
    </message>
    <message>
        <source>%1 is enabled. Run the analysis again to use the folder guidance.</source>
        <translation>%1 está ativado. Execute a análise novamente para usar a orientação de pastas.</translation>
    </message>
    <message>
        <source>Enable failed</source>
        <translation>Falha ao ativar</translation>
    </message>
    <message>
        <source>Failed to enable %1.</source>
        <translation>Não foi possível ativar %1.</translation>
    </message>
    <message>
        <source>Recommended model for existing folders</source>
        <translation>Modelo recomendado para pastas existentes</translation>
    </message>
    <message>
        <source>Not all LLMs handle existing folder structures equally well. We recommend Qwen3.5 4B for the best results when choosing destination folders.

Gemma 1.1 7B and LLMs accessed through an API are also suitable options.

You can continue with your current model or change it in Select LLM.</source>
        <translation>Nem todos os LLM lidam igualmente bem com estruturas de pastas existentes. Recomendamos o Qwen3.5 4B para obter os melhores resultados ao escolher pastas de destino.

O Gemma 1.1 7B e os LLM acedidos através de uma API também são opções adequadas.

Pode continuar com o modelo atual ou mudá-lo em Selecionar LLM.</translation>
    </message>
    <message>
        <source>The analysis cannot start because its lock file could not be created.</source>
        <translation>A análise não pode começar porque não foi possível criar o respetivo ficheiro de bloqueio.</translation>
    </message>
    <message>
        <source>%1 more not restored: see the details.</source>
        <translation>Mais %1 não repostos: consulte os detalhes.</translation>
    </message>
    <message>
        <source>an undo</source>
        <translation>anulação</translation>
    </message>
    <message>
        <source>an analysis</source>
        <translation>análise</translation>
    </message>
    <message>
        <source>the compatibility check</source>
        <translation>teste de compatibilidade</translation>
    </message>
    <message>
        <source>a folder structure translation</source>
        <translation>tradução da estrutura de pastas</translation>
    </message>
    <message>
        <source>a job without a window</source>
        <translation>tarefa sem janela</translation>
    </message>
    <message>
        <source>held by %1, process %2</source>
        <translation>em uso por: %1, processo %2</translation>
    </message>
    <message>
        <source>held by %1</source>
        <translation>em uso por: %1</translation>
    </message>
    <message>
        <source>Categorization cache unavailable: %1</source>
        <translation>Cache de categorização indisponível: %1</translation>
    </message>
    <message>
        <source>Categorization cache unavailable</source>
        <translation>Cache de categorização indisponível</translation>
    </message>
    <message>
        <source>The categorization cache %1 cannot be used: %2

No analysis starts without it, so that no answer of the model is lost. Check the file and its folder (or move it away, and a new cache is made), then restart.</source>
        <translation>A cache de categorização %1 não pode ser utilizada: %2

Nenhuma análise é iniciada sem ela, para que nenhuma resposta do modelo se perca. Verifique o ficheiro e a respetiva pasta (ou mova-o para outro local e será criada uma nova cache) e reinicie.</translation>
    </message>
    <message>
        <source>The whitelist file %1 could not be read. It is left as it was, with a copy at %2; the built-in whitelists are used until you save a change to them.</source>
        <translation>Não foi possível ler o ficheiro de listas de permissões %1. Foi deixado como estava, com uma cópia em %2; as listas de permissões incorporadas são usadas até guardar uma alteração nelas.</translation>
    </message>
    <message>
        <source>Loaded backend: CPU</source>
        <translation>Backend carregado: CPU</translation>
    </message>
    <message>
        <source>Loaded backend: CPU with %1</source>
        <translation>Backend carregado: CPU com %1</translation>
    </message>
    <message>
        <source>Folder contents</source>
        <translation>Conteúdo da pasta</translation>
    </message>
    <message>
        <source>Analysis results</source>
        <translation>Resultados da análise</translation>
    </message>
    <message numerus="yes">
        <source>Restored %n file(s).</source>
        <translation>
            <numerusform>Foi restaurado %n ficheiro.</numerusform>
            <numerusform>Foram restaurados %n ficheiros.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Skipped %n.</source>
        <translation>
            <numerusform>%n ignorado.</numerusform>
            <numerusform>%n ignorados.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n listed file(s) had not been moved.</source>
        <translation>
            <numerusform>%n ficheiro listado não tinha sido movido.</numerusform>
            <numerusform>%n ficheiros listados não tinham sido movidos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Browse for the folder to sort</source>
        <translation>Procurar: pasta a ordenar</translation>
    </message>
    <message>
        <source>Browse for the destination folder</source>
        <translation>Procurar: pasta de destino</translation>
    </message>
    <message>
        <source>Sorting mode</source>
        <translation>Modo de ordenação</translation>
    </message>
    <message>
        <source>the review was closed during its apply: %1 of %2 rows were not reached</source>
        <translation>a revisão foi fechada durante a aplicação: %1 de %2 linhas não foram alcançadas</translation>
    </message>
    <message>
        <source>Applying changes…</source>
        <translation>A aplicar alterações…</translation>
    </message>
    <message>
        <source>Undoing…</source>
        <translation>A anular…</translation>
    </message>
    <message>
        <source>Moving the files back</source>
        <translation>A mover os ficheiros de volta</translation>
    </message>
    <message>
        <source>Updating the history and the cache</source>
        <translation>A atualizar o histórico e a cache</translation>
    </message>
    <message>
        <source>There was nothing left to undo: the files of the last run are already back in their places.</source>
        <translation>Não restava nada para anular: os ficheiros da última execução já estão de volta aos seus lugares.</translation>
    </message>
</context>
<context>
    <name>MessageBoxIconAccessible</name>
    <message>
        <source>Information</source>
        <translation>Informação</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pergunta</translation>
    </message>
</context>
<context>
    <name>PluginsDialog</name>
    <message>
        <source>Manage plugins</source>
        <translation>Gerir plugins</translation>
    </message>
    <message>
        <source>Folder structure plugins</source>
        <translation>Plugins de estrutura de pastas</translation>
    </message>
    <message>
        <source>Storage plugins</source>
        <translation>Plugins de armazenamento</translation>
    </message>
    <message>
        <source>Uninstall plugin</source>
        <translation>Desinstalar plugin</translation>
    </message>
    <message>
        <source>Uninstall the plugin %1?</source>
        <translation>Desinstalar o plugin %1?</translation>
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
        <translation>%1 no total</translation>
    </message>
    <message>
        <source> (tokenize %1, eval %2, gen %3)</source>
        <translation> (tokenização %1, avaliação %2, geração %3)</translation>
    </message>
    <message>
        <source>, image batches %1/%2</source>
        <translation>, lotes de imagens %1/%2</translation>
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
        <translation>Erro</translation>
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
        <translation>Automático</translation>
    </message>
    <message>
        <source>%1 (auto)</source>
        <translation>%1 (automático)</translation>
    </message>
    <message>
        <source>GPU via CUDA unavailable</source>
        <translation>GPU via CUDA indisponível</translation>
    </message>
    <message>
        <source>Vulkan unavailable</source>
        <translation>Vulkan indisponível</translation>
    </message>
    <message>
        <source>GPU via Vulkan unavailable</source>
        <translation>GPU via Vulkan indisponível</translation>
    </message>
    <message>
        <source>GPU via Metal unavailable</source>
        <translation>GPU via Metal indisponível</translation>
    </message>
    <message>
        <source>GPU init failed</source>
        <translation>Falha ao inicializar a GPU</translation>
    </message>
    <message>
        <source>GPU (target: %1)</source>
        <translation>GPU (alvo: %1)</translation>
    </message>
    <message>
        <source>CPU (%1)</source>
        <translation>CPU (%1)</translation>
    </message>
    <message>
        <source>CPU threads detected: %1</source>
        <translation>Threads de CPU detetadas: %1</translation>
    </message>
    <message>
        <source>GPU backend override: %1</source>
        <translation>Backend de GPU forçado: %1</translation>
    </message>
    <message>
        <source>GPU memory allocation (Metal): %1 free / %2 total</source>
        <translation>Alocação de memória da GPU (Metal): %1 livre / %2 no total</translation>
    </message>
    <message>
        <source>GPU memory allocation (Metal): unavailable</source>
        <translation>Alocação de memória da GPU (Metal): indisponível</translation>
    </message>
    <message>
        <source>optimal</source>
        <translation>ótimo</translation>
    </message>
    <message>
        <source>acceptable</source>
        <translation>aceitável</translation>
    </message>
    <message>
        <source>a bit long</source>
        <translation>um pouco demorado</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Categorization speed: unavailable</source>
        <translation>Velocidade de categorização: indisponível</translation>
    </message>
    <message>
        <source>Document analysis speed: unavailable</source>
        <translation>Velocidade de análise de documentos: indisponível</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>falhou</translation>
    </message>
    <message>
        <source>Categorization speed: %1</source>
        <translation>Velocidade de categorização: %1</translation>
    </message>
    <message>
        <source>Document analysis speed: %1</source>
        <translation>Velocidade de análise de documentos: %1</translation>
    </message>
    <message>
        <source>Image analysis speed: unavailable</source>
        <translation>Velocidade de análise de imagens: indisponível</translation>
    </message>
    <message>
        <source>Image analysis speed: %1</source>
        <translation>Velocidade de análise de imagens: %1</translation>
    </message>
    <message>
        <source>Recommended Local LLM choice: %1</source>
        <translation>LLM local recomendado: %1</translation>
    </message>
    <message>
        <source>For existing folder structures, we recommend Qwen3.5 4B. Gemma 1.1 7B and API models are alternatives. These speed tests do not measure folder-routing accuracy.</source>
        <translation>Para estruturas de pastas existentes, recomendamos o Qwen3.5 4B. O Gemma 1.1 7B e os modelos de API são alternativas. Estes testes de velocidade não medem a precisão da distribuição pelas pastas.</translation>
    </message>
    <message>
        <source>You can toggle LLMs in Settings -&gt; Select LLM</source>
        <translation>Pode alternar os LLM em Definições -&gt; Selecionar LLM</translation>
    </message>
    <message>
        <source>Local model: %1</source>
        <translation>Modelo local: %1</translation>
    </message>
    <message>
        <source>    Measuring categorization (warm-up + %1 run(s))...</source>
        <translation>    A medir a categorização (aquecimento + %1 execução(ões))...</translation>
    </message>
    <message>
        <source>    Measuring document analysis (warm-up + %1 run(s))...</source>
        <translation>    A medir a análise de documentos (aquecimento + %1 execução(ões))...</translation>
    </message>
    <message>
        <source>done</source>
        <translation>concluído</translation>
    </message>
    <message>
        <source>    Warm-up: %1</source>
        <translation>    Aquecimento: %1</translation>
    </message>
    <message>
        <source>    Init: %1</source>
        <translation>    Inicialização: %1</translation>
    </message>
    <message>
        <source>    Per-item (median of %1): %2</source>
        <translation>    Por item (mediana de %1): %2</translation>
    </message>
    <message>
        <source>    Per-item runs: %1</source>
        <translation>    Execuções por item: %1</translation>
    </message>
    <message>
        <source>Details: %1</source>
        <translation>Detalhes: %1</translation>
    </message>
    <message>
        <source>Backend used: %1</source>
        <translation>Backend usado: %1</translation>
    </message>
    <message>
        <source>Categorization: %1</source>
        <translation>Categorização: %1</translation>
    </message>
    <message>
        <source>Document analysis: %1</source>
        <translation>Análise de documentos: %1</translation>
    </message>
    <message>
        <source>Model failed to load: %1</source>
        <translation>Não foi possível carregar o modelo: %1</translation>
    </message>
    <message>
        <source>What&apos;s new in version %1:</source>
        <translation>Novidades da versão %1:</translation>
    </message>
    <message>
        <source>- %1</source>
        <translation>- %1</translation>
    </message>
    <message>
        <source>Required Update Available</source>
        <translation>Atualização obrigatória disponível</translation>
    </message>
    <message>
        <source>A new update is available. It is required because of major improvements.</source>
        <translation>Está disponível uma nova atualização. É obrigatória devido a melhorias importantes.</translation>
    </message>
    <message>
        <source>Please update to continue. If you choose to quit, the application will close.</source>
        <translation>Atualize para continuar. Se optar por sair, a aplicação será fechada.</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Atualizar agora</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Optional Update Available</source>
        <translation>Atualização opcional disponível</translation>
    </message>
    <message>
        <source>An optional update is available. Would you like to update now?</source>
        <translation>Está disponível uma atualização opcional. Quer atualizar agora?</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>Ignorar esta versão</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>No download target is available for this update.</source>
        <translation>Não há nenhum destino de transferência para esta atualização.</translation>
    </message>
    <message>
        <source>The download page could not be opened. Open %1 in a browser to update.</source>
        <translation>Não foi possível abrir a página de transferência. Abra %1 num navegador para atualizar.</translation>
    </message>
    <message>
        <source>Update Failed</source>
        <translation>Falha na atualização</translation>
    </message>
    <message>
        <source>Update manually</source>
        <translation>Atualizar manualmente</translation>
    </message>
    <message>
        <source>Downloading the update installer...</source>
        <translation>A transferir o instalador da atualização...</translation>
    </message>
    <message>
        <source>Downloading Update</source>
        <translation>A transferir a atualização</translation>
    </message>
    <message>
        <source>Visit the Website</source>
        <translation>Visitar o site</translation>
    </message>
    <message>
        <source>The source code is available %1.</source>
        <translation>O código-fonte está disponível %1.</translation>
    </message>
    <message>
        <source>here</source>
        <translation>aqui</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Acerca do %1</translation>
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
        <translation>Guia de início rápido</translation>
    </message>
    <message>
        <source>About the AGPL License</source>
        <translation>Acerca da licença AGPL</translation>
    </message>
    <message>
        <source>%1 is free software: you can redistribute it and modify it under the terms of the GNU Affero General Public License, version 3.&lt;br&gt;&lt;br&gt;You can access the full source code at %2.&lt;br&gt;&lt;br&gt;A full copy of the license is provided with this application and available online at %3.</source>
        <translation>O %1 é software livre: pode redistribuí-lo e modificá-lo nos termos da GNU Affero General Public License, versão 3.&lt;br&gt;&lt;br&gt;Pode aceder ao código-fonte completo em %2.&lt;br&gt;&lt;br&gt;Uma cópia completa da licença é fornecida com esta aplicação e está disponível online em %3.</translation>
    </message>
    <message>
        <source>Edit whitelist</source>
        <translation>Editar lista de permissões</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Main categories / top-level folders (comma separated):</source>
        <translation>Categorias principais / pastas de nível superior (separadas por vírgulas):</translation>
    </message>
    <message>
        <source>Global subcategories (optional; active when category-specific rows are empty):</source>
        <translation>Subcategorias globais (opcional; ativas quando as linhas por categoria estão vazias):</translation>
    </message>
    <message>
        <source>Category-specific subcategories (optional; active when global subcategories are empty):</source>
        <translation>Subcategorias por categoria (opcional; ativas quando as subcategorias globais estão vazias):</translation>
    </message>
    <message>
        <source>This name cannot be used for a whitelist.</source>
        <translation>Este nome não pode ser usado para uma lista de permissões.</translation>
    </message>
    <message>
        <source>A whitelist named &quot;%1&quot; already exists.</source>
        <translation>Já existe uma lista de permissões chamada &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Falhou</translation>
    </message>
    <message>
        <source>Passed (%1)</source>
        <translation>Aprovado (%1)</translation>
    </message>
    <message>
        <source>Test the selected model using the backend chosen above.</source>
        <translation>Testar o modelo selecionado com o backend escolhido acima.</translation>
    </message>
    <message>
        <source>Compatibility Benchmark</source>
        <translation>Teste de compatibilidade</translation>
    </message>
    <message>
        <source>Backend</source>
        <translation>Backend</translation>
    </message>
    <message>
        <source>Automatic (try CPU if GPU fails)</source>
        <translation>Automático (tentar a CPU se a GPU falhar)</translation>
    </message>
    <message>
        <source>All available backends</source>
        <translation>Todos os backends disponíveis</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Categorization</source>
        <translation>Categorização</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documentos</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Imagens</translation>
    </message>
    <message>
        <source>Retry selected</source>
        <translation>Repetir selecionados</translation>
    </message>
    <message>
        <source>Retry failed</source>
        <translation>Repetir falhados</translation>
    </message>
    <message>
        <source>Try chosen backend</source>
        <translation>Experimentar o backend escolhido</translation>
    </message>
    <message>
        <source>Run a quick performance check to estimate how image analysis, document analysis, and file categorization will perform on your system.</source>
        <translation>Execute uma verificação rápida de desempenho para estimar como a análise de imagens, a análise de documentos e a categorização de ficheiros funcionarão no seu sistema.</translation>
    </message>
    <message>
        <source>Tests all downloaded local text and visual models, including custom GGUF models. API services and folder-routing accuracy are not benchmarked.</source>
        <translation>Testa todos os modelos locais de texto e visuais transferidos, incluindo modelos GGUF personalizados. Os serviços de API e a precisão da distribuição pelas pastas não são testados.</translation>
    </message>
    <message>
        <source>It is recommended to quit any CPU- and GPU-intensive applications before running this test.</source>
        <translation>Recomenda-se fechar as aplicações que usam muito a CPU e a GPU antes de executar este teste.</translation>
    </message>
    <message>
        <source>Run benchmark</source>
        <translation>Executar teste</translation>
    </message>
    <message>
        <source>Do not auto-show this dialog again</source>
        <translation>Não mostrar esta janela automaticamente outra vez</translation>
    </message>
    <message>
        <source>Stop Benchmark</source>
        <translation>Parar teste</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>No previous results yet.</source>
        <translation>Ainda não há resultados anteriores.</translation>
    </message>
    <message>
        <source>Last run: %1</source>
        <translation>Última execução: %1</translation>
    </message>
    <message>
        <source>Previous results:</source>
        <translation>Resultados anteriores:</translation>
    </message>
    <message>
        <source>Last tested: %1</source>
        <translation>Último teste: %1</translation>
    </message>
    <message>
        <source>The analysis runtime is busy. Wait for the current analysis or compatibility check to finish, then try again.</source>
        <translation>O ambiente de análise está ocupado. Aguarde que a análise ou verificação de compatibilidade atual termine e tente novamente.</translation>
    </message>
    <message>
        <source>No usable local LLM files detected. Download a model or add a valid custom GGUF model to run the benchmark.</source>
        <translation>Não foram detetados ficheiros de LLM local utilizáveis. Transfira um modelo ou adicione um modelo GGUF personalizado válido para executar o teste.</translation>
    </message>
    <message>
        <source>Could not start the compatibility check: %1</source>
        <translation>Não foi possível iniciar a verificação de compatibilidade: %1</translation>
    </message>
    <message>
        <source>[STOP] Benchmark will stop after the current step is processed.</source>
        <translation>[STOP] O teste vai parar depois de processado o passo atual.</translation>
    </message>
    <message>
        <source>Starting system compatibility check...</source>
        <translation>A iniciar a verificação de compatibilidade do sistema...</translation>
    </message>
    <message>
        <source>Temporary directory setup failed; benchmark sample file creation may fail.</source>
        <translation>Falha ao preparar a pasta temporária; a criação dos ficheiros de exemplo do teste pode falhar.</translation>
    </message>
    <message>
        <source>Image analysis: %1</source>
        <translation>Análise de imagens: %1</translation>
    </message>
    <message>
        <source>The selected model files changed or are no longer available. Run the benchmark again to discover current models.</source>
        <translation>Os ficheiros de modelos selecionados mudaram ou já não estão disponíveis. Execute o teste novamente para detetar os modelos atuais.</translation>
    </message>
    <message>
        <source>No matching model/backend pairs are available to test.</source>
        <translation>Não há pares modelo/backend correspondentes disponíveis para testar.</translation>
    </message>
    <message>
        <source>Testing %1 on %2</source>
        <translation>A testar %1 em %2</translation>
    </message>
    <message>
        <source>Model/backend check passed.</source>
        <translation>Verificação de modelo/backend aprovada.</translation>
    </message>
    <message>
        <source>Model/backend check failed: %1</source>
        <translation>Verificação de modelo/backend falhou: %1</translation>
    </message>
    <message>
        <source>The GPU attempt failed. Testing this model on CPU as a separate result.</source>
        <translation>A tentativa com a GPU falhou. A testar este modelo na CPU como resultado separado.</translation>
    </message>
    <message>
        <source>Benchmark stopped.</source>
        <translation>Teste interrompido.</translation>
    </message>
    <message>
        <source>Benchmark failed: %1</source>
        <translation>O teste falhou: %1</translation>
    </message>
    <message>
        <source>Edit selected items</source>
        <translation>Editar itens selecionados</translation>
    </message>
    <message>
        <source>Leave empty to keep existing</source>
        <translation>Deixe vazio para manter o atual</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Subcategory</source>
        <translation>Subcategoria</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Parado</translation>
    </message>
    <message>
        <source>Version %1 is available; this is version %2.</source>
        <translation>A versão %1 está disponível; esta é a versão %2.</translation>
    </message>
    <message>
        <source>What&apos;s new in version %1</source>
        <translation>Novidades da versão %1</translation>
    </message>
    <message>
        <source>Copyright (C) 2024-2026 quennet. All rights reserved where not granted by the licence.</source>
        <translation>Copyright (C) 2024-2026 quennet. Todos os direitos reservados, exceto os concedidos pela licença.</translation>
    </message>
    <message>
        <source>Made by the Tessary developers</source>
        <translation>Feito pelos programadores do Tessary</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Versão: %1</translation>
    </message>
    <message>
        <source>None of the tested models passed both tests.</source>
        <translation>Nenhum dos modelos testados passou nos dois testes.</translation>
    </message>
    <message>
        <source>GPU backends available: %1</source>
        <translation>Backends de GPU disponíveis: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nenhum</translation>
    </message>
    <message>
        <source>Benchmark results</source>
        <translation>Resultados do teste</translation>
    </message>
    <message>
        <source>%1 logo</source>
        <translation>Logótipo de %1</translation>
    </message>
    <message>
        <source>Not run</source>
        <translation>Não executado</translation>
    </message>
    <message>
        <source>The requested backend is not available in this application session.</source>
        <translation>O motor pedido não está disponível nesta sessão da aplicação.</translation>
    </message>
    <message>
        <source>Stopped before this check finished.</source>
        <translation>Parado antes de esta verificação terminar.</translation>
    </message>
    <message>
        <source>Not run: the benchmark was stopped before this check.</source>
        <translation>Não executado: o teste de desempenho foi parado antes desta verificação.</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Falhou: %1</translation>
    </message>
</context>
<context>
    <name>ReviewHistoryDialog</name>
    <message>
        <source>Rename and Categorization History</source>
        <translation>Histórico de nomes e categorizações</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>Pesquisar:</translation>
    </message>
    <message>
        <source>Search filenames, categories, descriptions, or paths</source>
        <translation>Pesquisar nomes de ficheiro, categorias, descrições ou caminhos</translation>
    </message>
    <message>
        <source>Search review history</source>
        <translation>Pesquisar no histórico de revisões</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Operação</translation>
    </message>
    <message>
        <source>Original filename</source>
        <translation>Nome de ficheiro original</translation>
    </message>
    <message>
        <source>New filename</source>
        <translation>Novo nome de ficheiro</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Original path</source>
        <translation>Caminho original</translation>
    </message>
    <message>
        <source>New path</source>
        <translation>Novo caminho</translation>
    </message>
    <message>
        <source>Undo selected</source>
        <translation>Anular selecionados</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Undone</source>
        <translation>Anulado</translation>
    </message>
    <message>
        <source>Applied</source>
        <translation>Aplicado</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Mudança de nome</translation>
    </message>
    <message>
        <source>Rename and categorize</source>
        <translation>Mudança de nome e categorização</translation>
    </message>
    <message>
        <source>Categorize</source>
        <translation>Categorização</translation>
    </message>
    <message>
        <source>Missing destination: %1</source>
        <translation>Destino em falta: %1</translation>
    </message>
    <message>
        <source>Original path already exists: %1</source>
        <translation>O caminho original já existe: %1</translation>
    </message>
    <message>
        <source>Size mismatch: %1</source>
        <translation>Tamanho diferente: %1</translation>
    </message>
    <message>
        <source>Revision mismatch: %1</source>
        <translation>Revisão diferente: %1</translation>
    </message>
    <message>
        <source>Timestamp mismatch: %1</source>
        <translation>Data e hora diferentes: %1</translation>
    </message>
    <message>
        <source>Identity mismatch: %1</source>
        <translation>Identidade diferente: %1</translation>
    </message>
    <message>
        <source>No history items selected</source>
        <translation>Nenhum item do histórico selecionado</translation>
    </message>
    <message>
        <source>Select one or more history rows to undo.</source>
        <translation>Selecione uma ou mais linhas do histórico para anular.</translation>
    </message>
    <message>
        <source>Undo selected history</source>
        <translation>Anular o histórico selecionado</translation>
    </message>
    <message>
        <source>Undo the selected history item?</source>
        <translation>Anular o item do histórico selecionado?</translation>
    </message>
    <message>
        <source>Undo %1 selected history items?</source>
        <translation>Anular os itens do histórico selecionados (%1)?</translation>
    </message>
    <message>
        <source>Missing history row: %1</source>
        <translation>Linha do histórico em falta: %1</translation>
    </message>
    <message>
        <source>Already undone: %1</source>
        <translation>Já anulado: %1</translation>
    </message>
    <message>
        <source>Missing storage provider: %1</source>
        <translation>Fornecedor de armazenamento em falta: %1</translation>
    </message>
    <message>
        <source>Restored but could not update history row %1: %2</source>
        <translation>Reposto, mas não foi possível atualizar a linha do histórico %1: %2</translation>
    </message>
    <message>
        <source>Undo complete</source>
        <translation>Anulação concluída</translation>
    </message>
    <message numerus="yes">
        <source>Restored %n item(s).</source>
        <translation>
            <numerusform>Foi restaurado %n item.</numerusform>
            <numerusform>Foram restaurados %n itens.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Skipped %n.</source>
        <translation>
            <numerusform>%n ignorado.</numerusform>
            <numerusform>%n ignorados.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ShownReasonText</name>
    <message>
        <source>The model&apos;s answer is not valid UTF-8 text.</source>
        <translation>A resposta do modelo não é texto UTF-8 válido.</translation>
    </message>
    <message>
        <source>The model&apos;s answer is malformed JSON or markup (cut short or broken).</source>
        <translation>A resposta do modelo é JSON ou marcação mal formada (cortada ou danificada).</translation>
    </message>
    <message>
        <source>The model found no suitable permitted category.</source>
        <translation>O modelo não encontrou nenhuma categoria permitida adequada.</translation>
    </message>
    <message>
        <source>The model&apos;s answer has a label with nothing visible in it.</source>
        <translation>A resposta do modelo tem uma etiqueta sem nada visível.</translation>
    </message>
    <message>
        <source>The model found no suitable category.</source>
        <translation>O modelo não encontrou nenhuma categoria adequada.</translation>
    </message>
    <message>
        <source>The model&apos;s answer &apos;%1 : %2&apos; lies outside the active whitelist.</source>
        <translation>A resposta do modelo «%1 : %2» está fora da lista de permissões ativa.</translation>
    </message>
    <message>
        <source>The model&apos;s answer is not a valid category: %1.</source>
        <translation>A resposta do modelo não é uma categoria válida: %1.</translation>
    </message>
    <message>
        <source>The model could not categorize this entry: %1</source>
        <translation>O modelo não conseguiu categorizar esta entrada: %1</translation>
    </message>
    <message>
        <source>The model was not asked: the remote service&apos;s settings or key are missing.</source>
        <translation>O modelo não foi consultado: faltam as definições ou a chave do serviço remoto.</translation>
    </message>
    <message>
        <source>The model was not asked: the run was stopped.</source>
        <translation>O modelo não foi consultado: a execução foi parada.</translation>
    </message>
    <message>
        <source>Failed to create LLM client.</source>
        <translation>Não foi possível criar o cliente LLM.</translation>
    </message>
    <message>
        <source>Category or subcategory is empty</source>
        <translation>A categoria ou a subcategoria está vazia</translation>
    </message>
    <message>
        <source>Category or subcategory exceeds max length</source>
        <translation>A categoria ou a subcategoria excede o comprimento máximo</translation>
    </message>
    <message>
        <source>Category or subcategory contains disallowed characters</source>
        <translation>A categoria ou a subcategoria contém caracteres não permitidos</translation>
    </message>
    <message>
        <source>Category or subcategory looks like a file extension</source>
        <translation>A categoria ou a subcategoria parece uma extensão de ficheiro</translation>
    </message>
    <message>
        <source>Category or subcategory is a reserved name</source>
        <translation>A categoria ou a subcategoria é um nome reservado</translation>
    </message>
    <message>
        <source>Category or subcategory has leading/trailing space or dot</source>
        <translation>A categoria ou a subcategoria começa ou termina com espaço ou ponto</translation>
    </message>
    <message>
        <source>Category and subcategory are identical</source>
        <translation>A categoria e a subcategoria são idênticas</translation>
    </message>
    <message>
        <source>The starter structure contains an invalid folder path.</source>
        <translation>A estrutura inicial contém um caminho de pasta inválido.</translation>
    </message>
    <message>
        <source>The model did not return the requested folder-name translations. Try again.</source>
        <translation>O modelo não devolveu as traduções de nomes de pastas pedidas. Tente novamente.</translation>
    </message>
    <message>
        <source>The model returned an incomplete folder-name translation. Try again.</source>
        <translation>O modelo devolveu uma tradução incompleta dos nomes de pastas. Tente novamente.</translation>
    </message>
    <message>
        <source>A folder-name translation is missing. Try again.</source>
        <translation>Falta uma tradução de nome de pasta. Tente novamente.</translation>
    </message>
    <message>
        <source>Two folders received the same translated name. Try translating again.</source>
        <translation>Duas pastas receberam o mesmo nome traduzido. Volte a traduzir.</translation>
    </message>
    <message>
        <source>The translated folder path is invalid. Try translating again.</source>
        <translation>O caminho de pasta traduzido é inválido. Volte a traduzir.</translation>
    </message>
    <message>
        <source>Folder-name translation failed.</source>
        <translation>A tradução dos nomes de pastas falhou.</translation>
    </message>
    <message>
        <source>Select an LLM in Settings &gt; Select LLM to translate folder names.</source>
        <translation>Escolha um LLM em Definições &gt; Selecionar LLM para traduzir os nomes de pastas.</translation>
    </message>
    <message>
        <source>Another analysis or compatibility check is running. Try again when it finishes.</source>
        <translation>Está em curso outra análise ou um teste de compatibilidade. Tente novamente quando terminar.</translation>
    </message>
    <message>
        <source>Could not load the selected LLM for folder-name translation.</source>
        <translation>Não foi possível carregar o LLM selecionado para traduzir os nomes de pastas.</translation>
    </message>
    <message>
        <source>Waiting for review approval.</source>
        <translation>A aguardar a aprovação da revisão.</translation>
    </message>
    <message>
        <source>Not applied: the job was stopped.</source>
        <translation>Não aplicado: o trabalho foi parado.</translation>
    </message>
    <message>
        <source>Could not save the undo plan.</source>
        <translation>Não foi possível guardar o plano de anulação.</translation>
    </message>
    <message>
        <source>No absolute destination folder is set.</source>
        <translation>Não está definida nenhuma pasta de destino absoluta.</translation>
    </message>
    <message>
        <source>No undo folder is set.</source>
        <translation>Não está definida nenhuma pasta de anulação.</translation>
    </message>
    <message>
        <source>Filename is invalid.</source>
        <translation>O nome do ficheiro é inválido.</translation>
    </message>
    <message>
        <source>Filename contains disallowed characters.</source>
        <translation>O nome do ficheiro contém caracteres não permitidos.</translation>
    </message>
    <message>
        <source>Filename has leading/trailing space or dot.</source>
        <translation>O nome do ficheiro começa ou termina com um espaço ou um ponto.</translation>
    </message>
    <message>
        <source>Filename is a reserved name.</source>
        <translation>O nome do ficheiro é um nome reservado.</translation>
    </message>
    <message>
        <source>Category or subcategory exceeds max length.</source>
        <translation>A categoria ou a subcategoria excede o comprimento máximo.</translation>
    </message>
    <message>
        <source>Category or subcategory contains disallowed characters.</source>
        <translation>A categoria ou a subcategoria contém caracteres não permitidos.</translation>
    </message>
    <message>
        <source>Category or subcategory looks like a file extension.</source>
        <translation>A categoria ou a subcategoria parece uma extensão de ficheiro.</translation>
    </message>
    <message>
        <source>Category or subcategory is a reserved name.</source>
        <translation>A categoria ou a subcategoria é um nome reservado.</translation>
    </message>
    <message>
        <source>Category or subcategory has leading/trailing space or dot.</source>
        <translation>A categoria ou a subcategoria começa ou termina com espaço ou ponto.</translation>
    </message>
    <message>
        <source>Category and subcategory are identical.</source>
        <translation>A categoria e a subcategoria são idênticas.</translation>
    </message>
    <message>
        <source>Rename-only entry skipped by categorization operation.</source>
        <translation>Entrada apenas para mudar o nome, ignorada pela categorização.</translation>
    </message>
    <message>
        <source>No rename suggested.</source>
        <translation>Nenhum nome novo sugerido.</translation>
    </message>
    <message>
        <source>No rename needed.</source>
        <translation>Não é preciso mudar o nome.</translation>
    </message>
    <message>
        <source>Rename failed.</source>
        <translation>Falha ao mudar o nome.</translation>
    </message>
    <message>
        <source>Target folder does not exist.</source>
        <translation>A pasta de destino não existe.</translation>
    </message>
    <message>
        <source>Could not create target folder.</source>
        <translation>Não foi possível criar a pasta de destino.</translation>
    </message>
    <message>
        <source>Move failed.</source>
        <translation>Falha ao mover.</translation>
    </message>
    <message>
        <source>Category is missing.</source>
        <translation>Falta a categoria.</translation>
    </message>
    <message>
        <source>Another entry names the same file.</source>
        <translation>Outra entrada indica o mesmo ficheiro.</translation>
    </message>
    <message>
        <source>Entry folder is not an absolute path.</source>
        <translation>A pasta da entrada não é um caminho absoluto.</translation>
    </message>
    <message>
        <source>Entry file name is not a single path component.</source>
        <translation>O nome do ficheiro da entrada não é um único componente de caminho.</translation>
    </message>
    <message>
        <source>Entry lies outside the reviewed paths.</source>
        <translation>A entrada está fora dos caminhos revistos.</translation>
    </message>
    <message>
        <source>Entry changed after review: it was a folder and is now a file.</source>
        <translation>Entrada alterada após a revisão: era uma pasta e agora é um ficheiro.</translation>
    </message>
    <message>
        <source>Entry changed after review: it was a file and is now a folder.</source>
        <translation>Entrada alterada após a revisão: era um ficheiro e agora é uma pasta.</translation>
    </message>
    <message>
        <source>Entry changed after review: its size was %1 bytes and is now %2 bytes.</source>
        <translation>Entrada alterada após a revisão: o seu tamanho era %1 bytes e agora é %2 bytes.</translation>
    </message>
    <message>
        <source>Entry changed after review: it was modified after the review.</source>
        <translation>Entrada alterada após a revisão: foi modificada depois da revisão.</translation>
    </message>
    <message>
        <source>The destination folder cannot be made: &apos;%1&apos; is a file.</source>
        <translation>Não é possível criar a pasta de destino: «%1» é um ficheiro.</translation>
    </message>
    <message>
        <source>Destination folder leads outside the chosen folder through &apos;%1&apos;.</source>
        <translation>A pasta de destino sai da pasta escolhida através de «%1».</translation>
    </message>
    <message>
        <source>Target folder must be relative.</source>
        <translation>A pasta de destino tem de ser relativa.</translation>
    </message>
    <message>
        <source>Target folder is empty.</source>
        <translation>A pasta de destino está vazia.</translation>
    </message>
    <message>
        <source>Target folder path is too long.</source>
        <translation>O caminho da pasta de destino é demasiado longo.</translation>
    </message>
    <message>
        <source>Target folder contains an invalid path segment.</source>
        <translation>A pasta de destino contém um componente de caminho inválido.</translation>
    </message>
    <message>
        <source>Target folder segment is too long.</source>
        <translation>Um componente da pasta de destino é demasiado longo.</translation>
    </message>
    <message>
        <source>Target folder contains disallowed characters.</source>
        <translation>A pasta de destino contém caracteres não permitidos.</translation>
    </message>
    <message>
        <source>Target folder segment has leading/trailing space or dot.</source>
        <translation>Um componente da pasta de destino começa ou termina com um espaço ou um ponto.</translation>
    </message>
    <message>
        <source>Target folder segment is a reserved name.</source>
        <translation>Um componente da pasta de destino é um nome reservado.</translation>
    </message>
    <message>
        <source>Target folder lies outside the destination folder.</source>
        <translation>A pasta de destino está fora da pasta escolhida.</translation>
    </message>
    <message>
        <source>Invalid category/subcategory: %1</source>
        <translation>Categoria/subcategoria inválida: %1</translation>
    </message>
    <message>
        <source>Invalid folder: %1</source>
        <translation>Pasta inválida: %1</translation>
    </message>
    <message>
        <source>Invalid file name: %1</source>
        <translation>Nome de ficheiro inválido: %1</translation>
    </message>
    <message>
        <source>Invalid destination file name: %1</source>
        <translation>Nome de ficheiro de destino inválido: %1</translation>
    </message>
    <message>
        <source>Source folder is empty</source>
        <translation>A pasta de origem está vazia</translation>
    </message>
    <message>
        <source>Source folder is not an absolute path</source>
        <translation>A pasta de origem não é um caminho absoluto</translation>
    </message>
    <message>
        <source>Destination folder is not an absolute path</source>
        <translation>A pasta de destino não é um caminho absoluto</translation>
    </message>
    <message>
        <source>File name is empty</source>
        <translation>O nome do ficheiro está vazio</translation>
    </message>
    <message>
        <source>File name is . or ..</source>
        <translation>O nome do ficheiro é . ou ..</translation>
    </message>
    <message>
        <source>File name contains a path separator</source>
        <translation>O nome do ficheiro contém um separador de caminho</translation>
    </message>
    <message>
        <source>No target folder was chosen in &apos;%1&apos;: the folder request failed: %2</source>
        <translation>Não foi escolhida nenhuma pasta de destino em &apos;%1&apos;: o pedido de pasta falhou: %2</translation>
    </message>
    <message>
        <source>No target folder could be chosen: the destination &apos;%1&apos; has no folders to sort into and new folders are not allowed (sorting mode: existing folder tree).</source>
        <translation>Não foi possível escolher uma pasta de destino: o destino &apos;%1&apos; não tem pastas para onde ordenar e não são permitidas novas pastas (modo de ordenação: estrutura de pastas existente).</translation>
    </message>
    <message>
        <source>No existing folder of &apos;%1&apos; suits this entry and new folders are not allowed.</source>
        <translation>Nenhuma pasta existente de &apos;%1&apos; serve para esta entrada e não são permitidas novas pastas.</translation>
    </message>
    <message>
        <source>No valid target folder could be chosen in &apos;%1&apos;.</source>
        <translation>Não foi possível escolher uma pasta de destino válida em &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>No target folder was chosen in &apos;%1&apos;: the model&apos;s folder answer could not be read.</source>
        <translation>Não foi escolhida nenhuma pasta de destino em &apos;%1&apos;: não foi possível ler a resposta do modelo sobre a pasta.</translation>
    </message>
    <message>
        <source>The local model did not answer any of the first requests in time. %1</source>
        <translation>O modelo local não respondeu a tempo a nenhum dos primeiros pedidos. %1</translation>
    </message>
    <message>
        <source>Invalid rename: %1</source>
        <translation>Mudança de nome inválida: %1</translation>
    </message>
    <message>
        <source>Validation failed: %1</source>
        <translation>Falha na validação: %1</translation>
    </message>
    <message>
        <source>Invalid target folder: %1</source>
        <translation>Pasta de destino inválida: %1</translation>
    </message>
    <message>
        <source>Target folder does not exist</source>
        <translation>A pasta de destino não existe</translation>
    </message>
    <message>
        <source>Filename is empty</source>
        <translation>O nome do ficheiro está vazio</translation>
    </message>
    <message>
        <source>Filename is invalid</source>
        <translation>O nome do ficheiro é inválido</translation>
    </message>
    <message>
        <source>Filename contains disallowed characters</source>
        <translation>O nome do ficheiro contém caracteres não permitidos</translation>
    </message>
    <message>
        <source>Filename has leading/trailing space or dot</source>
        <translation>O nome do ficheiro começa ou termina com um espaço ou um ponto</translation>
    </message>
    <message>
        <source>Filename is a reserved name</source>
        <translation>O nome do ficheiro é um nome reservado</translation>
    </message>
    <message>
        <source>Invalid model or row</source>
        <translation>Modelo ou linha inválidos</translation>
    </message>
    <message>
        <source>Base dir empty</source>
        <translation>Pasta base vazia</translation>
    </message>
    <message>
        <source>Missing file/category item</source>
        <translation>Falta o item de ficheiro ou categoria</translation>
    </message>
    <message>
        <source>Missing row metadata</source>
        <translation>Faltam os metadados da linha</translation>
    </message>
    <message>
        <source>Missing target folder item</source>
        <translation>Falta o item da pasta de destino</translation>
    </message>
    <message>
        <source>Exception building preview record</source>
        <translation>Erro ao criar o registo de pré-visualização</translation>
    </message>
    <message>
        <source>Entry changed after review: it is another file than the one reviewed.</source>
        <translation>Entrada alterada após a revisão: é outro ficheiro, não o que foi revisto.</translation>
    </message>
    <message>
        <source>Entry changed after review: its folder now leads outside the chosen folder.</source>
        <translation>Entrada alterada após a revisão: a sua pasta sai agora da pasta escolhida.</translation>
    </message>
    <message>
        <source>Not analysed or moved: its path is longer than the system allows (%1 bytes, at most %2).</source>
        <translation>Não analisado nem movido: o caminho é mais longo do que o sistema permite (%1 bytes, no máximo %2).</translation>
    </message>
    <message>
        <source>Source path is missing.</source>
        <translation>O caminho de origem não existe.</translation>
    </message>
    <message>
        <source>Destination path already exists.</source>
        <translation>O caminho de destino já existe.</translation>
    </message>
    <message>
        <source>Destination path is missing.</source>
        <translation>O caminho de destino não existe.</translation>
    </message>
    <message>
        <source>Source path already exists.</source>
        <translation>O caminho de origem já existe.</translation>
    </message>
    <message>
        <source>Not moved: a link that would no longer reach its target.</source>
        <translation>Não movido: uma ligação que deixaria de chegar ao seu destino.</translation>
    </message>
    <message>
        <source>Not moved: the file is in use by another program (it may still be being written).</source>
        <translation>Não movido: o ficheiro está a ser usado por outro programa (pode ainda estar a ser escrito).</translation>
    </message>
    <message>
        <source>Not moved: a partial download or a lock file of another program.</source>
        <translation>Não movido: uma transferência parcial ou um ficheiro de bloqueio de outro programa.</translation>
    </message>
    <message>
        <source>Not taken back: the entry there is not the one that was moved.</source>
        <translation>Não anulado: a entrada que lá está não é a que foi movida.</translation>
    </message>
    <message>
        <source>Not taken back: &apos;%1&apos; is no longer the folder the entry was moved into.</source>
        <translation>Não anulado: «%1» já não é a pasta para onde a entrada foi movida.</translation>
    </message>
    <message>
        <source>Not taken back: &apos;%1&apos; is no longer the folder the entry came from.</source>
        <translation>Não anulado: «%1» já não é a pasta de onde a entrada veio.</translation>
    </message>
    <message>
        <source>Nothing was moved: &apos;%1&apos; is no longer the folder that was reviewed (it was replaced, or swapped for a link, since).</source>
        <translation>Nada foi movido: «%1» já não é a pasta que foi revista (foi substituída, ou trocada por uma ligação, desde então).</translation>
    </message>
    <message>
        <source>Copy completed, but failed to remove source &apos;%1&apos;: %2. Complete copy retained at &apos;%3&apos;.</source>
        <translation>Cópia concluída, mas não foi possível remover a origem «%1»: %2. A cópia completa fica em «%3».</translation>
    </message>
    <message>
        <source>Copy completed, but the source changed while it was being copied, so it was kept at &apos;%1&apos;. The copy at &apos;%2&apos; may lack the latest changes.</source>
        <translation>Cópia concluída, mas a origem mudou enquanto era copiada, por isso foi mantida em «%1». A cópia em «%2» pode não ter as alterações mais recentes.</translation>
    </message>
    <message>
        <source>Copy completed, but entries of the source changed or appeared while it was being moved, so they were kept at &apos;%1&apos;. The copy at &apos;%2&apos; may lack them.</source>
        <translation>Cópia concluída, mas entradas da origem mudaram ou surgiram enquanto era movida, por isso foram mantidas em «%1». Podem faltar na cópia em «%2».</translation>
    </message>
    <message>
        <source>Not moved: the new name is longer than the system allows (%1 bytes, at most %2).</source>
        <translation>Não movido: o novo nome é mais longo do que o sistema permite (%1 bytes, no máximo %2).</translation>
    </message>
    <message>
        <source>Not moved: the destination path is longer than the system allows (%1 bytes, at most %2).</source>
        <translation>Não movido: o caminho de destino é mais longo do que o sistema permite (%1 bytes, no máximo %2).</translation>
    </message>
</context>
<context>
    <name>SortingRulesDialog</name>
    <message>
        <source>Could not save settings to &apos;%1&apos;.</source>
        <translation>Não foi possível guardar as definições em &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Sorting Rules</source>
        <translation>Regras de organização</translation>
    </message>
    <message>
        <source>Maximum filename words</source>
        <translation>Máximo de palavras no nome de ficheiro</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Imagens</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documentos</translation>
    </message>
    <message>
        <source>%1 words</source>
        <translation>%1 palavras</translation>
    </message>
    <message>
        <source>Set the maximum number of descriptive words in suggested picture filenames (3 to 6). Added dates and other details may make the full name longer.</source>
        <translation>Defina o número máximo de palavras descritivas nos nomes de ficheiro sugeridos para imagens (3 a 6). Datas acrescentadas e outros detalhes podem tornar o nome completo mais longo.</translation>
    </message>
    <message>
        <source>Set the maximum number of descriptive words in suggested document filenames (3 to 6). Added dates and other details may make the full name longer.</source>
        <translation>Defina o número máximo de palavras descritivas nos nomes de ficheiro sugeridos para documentos (3 a 6). Datas acrescentadas e outros detalhes podem tornar o nome completo mais longo.</translation>
    </message>
    <message>
        <source>Image filename word limit</source>
        <translation>Limite de palavras do nome de ficheiro de imagem</translation>
    </message>
    <message>
        <source>Document filename word limit</source>
        <translation>Limite de palavras do nome de ficheiro de documento</translation>
    </message>
</context>
<context>
    <name>StoragePluginDialog</name>
    <message>
        <source>Manage Storage Plugins</source>
        <translation>Gerir plugins de armazenamento</translation>
    </message>
    <message>
        <source>Install optional storage plugins to enable compatibility support for cloud-backed folders.</source>
        <translation>Instale plugins de armazenamento opcionais para ativar o suporte de compatibilidade com pastas na nuvem.</translation>
    </message>
    <message>
        <source>Plugin</source>
        <translation>Plugin</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Ação</translation>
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
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Unknown plugin.</source>
        <translation>Plugin desconhecido.</translation>
    </message>
    <message>
        <source>A newer or refreshed package can be installed from the configured plugin source.</source>
        <translation>É possível instalar um pacote mais recente ou renovado a partir da origem de plugins configurada.</translation>
    </message>
    <message>
        <source>This plugin entry point is not supported by this version of the app.</source>
        <translation>Este ponto de entrada do plugin não é suportado por esta versão da aplicação.</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>Falha ao procurar atualizações</translation>
    </message>
    <message>
        <source>Failed to check for storage plugin updates.</source>
        <translation>Não foi possível procurar atualizações de plugins de armazenamento.</translation>
    </message>
    <message>
        <source>Install failed</source>
        <translation>Falha na instalação</translation>
    </message>
    <message>
        <source>Failed to install plugin.</source>
        <translation>Não foi possível instalar o plugin.</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Falha na atualização</translation>
    </message>
    <message>
        <source>Failed to update plugin.</source>
        <translation>Não foi possível atualizar o plugin.</translation>
    </message>
    <message>
        <source>Uninstall failed</source>
        <translation>Falha na desinstalação</translation>
    </message>
    <message>
        <source>Failed to uninstall plugin.</source>
        <translation>Não foi possível desinstalar o plugin.</translation>
    </message>
    <message>
        <source>Install Storage Plugin</source>
        <translation>Instalar plugin de armazenamento</translation>
    </message>
    <message>
        <source>Tessary plugins (*.tsryplugin *.zip);;All files (*)</source>
        <translation>Plugins do Tessary (*.tsryplugin *.zip);;Todos os ficheiros (*)</translation>
    </message>
    <message>
        <source>Failed to install plugin archive.</source>
        <translation>Não foi possível instalar o arquivo do plugin.</translation>
    </message>
    <message>
        <source>Not supported</source>
        <translation>Não suportado</translation>
    </message>
    <message>
        <source>Uninstall removes it</source>
        <translation>Desinstalar remove-o</translation>
    </message>
    <message>
        <source>Install adds it</source>
        <translation>Instalar adiciona-o</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Procurar atualizações</translation>
    </message>
    <message>
        <source>Install from File...</source>
        <translation>Instalar a partir de ficheiro...</translation>
    </message>
    <message>
        <source>Install from File... with its signed package</source>
        <translation>Instalar a partir de ficheiro... com o seu pacote assinado</translation>
    </message>
</context>
<context>
    <name>UiTranslator</name>
    <message>
        <source>Afrikaans</source>
        <translation>Africânder</translation>
    </message>
    <message>
        <source>Akan</source>
        <translation>Akan</translation>
    </message>
    <message>
        <source>Albanian</source>
        <translation>Albanês</translation>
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
        <translation>Arménio</translation>
    </message>
    <message>
        <source>Assamese</source>
        <translation>Assamês</translation>
    </message>
    <message>
        <source>Azerbaijani</source>
        <translation>Azerbaijano</translation>
    </message>
    <message>
        <source>Basque</source>
        <translation>Basco</translation>
    </message>
    <message>
        <source>Belarusian</source>
        <translation>Bielorrusso</translation>
    </message>
    <message>
        <source>Bengali</source>
        <translation>Bengali</translation>
    </message>
    <message>
        <source>Bhojpuri</source>
        <translation>Bhojpuri</translation>
    </message>
    <message>
        <source>Bosnian</source>
        <translation>Bósnio</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>Búlgaro</translation>
    </message>
    <message>
        <source>Burmese</source>
        <translation>Birmanês</translation>
    </message>
    <message>
        <source>Catalan</source>
        <translation>Catalão</translation>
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
        <translation>Dinamarquês</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Neerlandês</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglês</translation>
    </message>
    <message>
        <source>Esperanto</source>
        <translation>Esperanto</translation>
    </message>
    <message>
        <source>Estonian</source>
        <translation>Estónio</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finlandês</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francês</translation>
    </message>
    <message>
        <source>Frisian</source>
        <translation>Frísio</translation>
    </message>
    <message>
        <source>Galician</source>
        <translation>Galego</translation>
    </message>
    <message>
        <source>Georgian</source>
        <translation>Georgiano</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Alemão</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Grego</translation>
    </message>
    <message>
        <source>Gujarati</source>
        <translation>Guzerate</translation>
    </message>
    <message>
        <source>Haitian Creole</source>
        <translation>Crioulo haitiano</translation>
    </message>
    <message>
        <source>Hausa</source>
        <translation>Haúça</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hebraico</translation>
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
        <translation>Islandês</translation>
    </message>
    <message>
        <source>Igbo</source>
        <translation>Igbo</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>Indonésio</translation>
    </message>
    <message>
        <source>Irish</source>
        <translation>Irlandês</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonês</translation>
    </message>
    <message>
        <source>Javanese</source>
        <translation>Javanês</translation>
    </message>
    <message>
        <source>Kannada</source>
        <translation>Canarim</translation>
    </message>
    <message>
        <source>Kazakh</source>
        <translation>Cazaque</translation>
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
        <translation>Quirguiz</translation>
    </message>
    <message>
        <source>Lao</source>
        <translation>Laosiano</translation>
    </message>
    <message>
        <source>Latvian</source>
        <translation>Letão</translation>
    </message>
    <message>
        <source>Lithuanian</source>
        <translation>Lituano</translation>
    </message>
    <message>
        <source>Luxembourgish</source>
        <translation>Luxemburguês</translation>
    </message>
    <message>
        <source>Macedonian</source>
        <translation>Macedónio</translation>
    </message>
    <message>
        <source>Malay</source>
        <translation>Malaio</translation>
    </message>
    <message>
        <source>Malayalam</source>
        <translation>Malaiala</translation>
    </message>
    <message>
        <source>Maltese</source>
        <translation>Maltês</translation>
    </message>
    <message>
        <source>Marathi</source>
        <translation>Marata</translation>
    </message>
    <message>
        <source>Mongolian</source>
        <translation>Mongol</translation>
    </message>
    <message>
        <source>Nepali</source>
        <translation>Nepalês</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Norueguês</translation>
    </message>
    <message>
        <source>Odia</source>
        <translation>Oriá</translation>
    </message>
    <message>
        <source>Pashto</source>
        <translation>Pastó</translation>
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
        <translation>Português</translation>
    </message>
    <message>
        <source>Punjabi</source>
        <translation>Punjabi</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Romeno</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russo</translation>
    </message>
    <message>
        <source>Serbian</source>
        <translation>Sérvio</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>Chinês simplificado</translation>
    </message>
    <message>
        <source>Sindhi</source>
        <translation>Sindi</translation>
    </message>
    <message>
        <source>Sinhala</source>
        <translation>Cingalês</translation>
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
        <translation>Somali</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Espanhol</translation>
    </message>
    <message>
        <source>Swahili</source>
        <translation>Suaíli</translation>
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
        <translation>Tâmil</translation>
    </message>
    <message>
        <source>Telugu</source>
        <translation>Telugu</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Tailandês</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>Chinês tradicional</translation>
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
        <translation>Usbeque</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnamita</translation>
    </message>
    <message>
        <source>Welsh</source>
        <translation>Galês</translation>
    </message>
    <message>
        <source>Xhosa</source>
        <translation>Xhosa</translation>
    </message>
    <message>
        <source>Yoruba</source>
        <translation>Ioruba</translation>
    </message>
    <message>
        <source>Zulu</source>
        <translation>Zulu</translation>
    </message>
    <message>
        <source>&amp;English</source>
        <translation>In&amp;glês</translation>
    </message>
    <message>
        <source>&amp;French</source>
        <translation>Franc&amp;ês</translation>
    </message>
    <message>
        <source>&amp;German</source>
        <translation>&amp;Alemão</translation>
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
        <translation>&amp;Espanhol</translation>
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
        <translation>Chinês si&amp;mplificado</translation>
    </message>
    <message>
        <source>&amp;Dutch</source>
        <translation>&amp;Neerlandês</translation>
    </message>
    <message>
        <source>&amp;Swedish</source>
        <translation>&amp;Sueco</translation>
    </message>
    <message>
        <source>&amp;Icelandic</source>
        <translation>Islan&amp;dês</translation>
    </message>
    <message>
        <source>&amp;Norwegian</source>
        <translation>N&amp;orueguês</translation>
    </message>
    <message>
        <source>&amp;Finnish</source>
        <translation>&amp;Finlandês</translation>
    </message>
    <message>
        <source>&amp;Danish</source>
        <translation>Dinamar&amp;quês</translation>
    </message>
    <message>
        <source>&amp;Portuguese</source>
        <translation>&amp;Português</translation>
    </message>
    <message>
        <source>&amp;Polish</source>
        <translation>Po&amp;laco</translation>
    </message>
    <message>
        <source>&amp;Russian</source>
        <translation>&amp;Russo</translation>
    </message>
    <message>
        <source>&amp;Ukrainian</source>
        <translation>&amp;Ucraniano</translation>
    </message>
    <message>
        <source>Sorting rules...</source>
        <translation>Regras de organização...</translation>
    </message>
    <message>
        <source>Choose what to sort, how to group files, and how to name pictures and documents.</source>
        <translation>Escolha o que organizar, como agrupar os ficheiros e como dar nome às imagens e aos documentos.</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Procurar…</translation>
    </message>
    <message>
        <source>Destination:</source>
        <translation>Destino:</translation>
    </message>
    <message>
        <source>Create category folders</source>
        <translation>Criar pastas de categorias</translation>
    </message>
    <message>
        <source>Use existing folder structure</source>
        <translation>Usar a estrutura de pastas existente</translation>
    </message>
    <message>
        <source>Create new category folders, or sort into the existing folders at your chosen destination.</source>
        <translation>Crie novas pastas de categorias ou organize nas pastas existentes no destino escolhido.</translation>
    </message>
    <message>
        <source>Stop analyzing</source>
        <translation>Parar análise</translation>
    </message>
    <message>
        <source>Analyze folder</source>
        <translation>Analisar pasta</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Ficheiro</translation>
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
        <translation>Subcategoria</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Pasta</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Ficheiro</translation>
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
        <translation>&amp;Definições</translation>
    </message>
    <message>
        <source>&amp;Plugins</source>
        <translation>&amp;Plugins</translation>
    </message>
    <message>
        <source>&amp;Development</source>
        <translation>De&amp;senvolvimento</translation>
    </message>
    <message>
        <source>&amp;Tests</source>
        <translation>&amp;Testes</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>Create folder structure...</source>
        <translation>Criar estrutura de pastas...</translation>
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
        <translation>Co&amp;lar</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>File &amp;Explorer</source>
        <translation>&amp;Explorador de ficheiros</translation>
    </message>
    <message>
        <source>Select &amp;LLM…</source>
        <translation>Selecionar &amp;LLM…</translation>
    </message>
    <message>
        <source>&amp;About Tessary</source>
        <translation>&amp;Acerca do Tessary</translation>
    </message>
    <message>
        <source>&amp;Quick Start Guide</source>
        <translation>&amp;Guia de início rápido</translation>
    </message>
    <message>
        <source>&amp;FAQ</source>
        <translation>&amp;FAQ</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ajuda</translation>
    </message>
    <message>
        <source>File Explorer</source>
        <translation>Explorador de ficheiros</translation>
    </message>
    <message>
        <source>Choose the AI models used to sort and rename files. Local models run on your computer; API connections send analysis data to the selected server.</source>
        <translation>Escolha os modelos de IA usados para organizar ficheiros e mudar-lhes o nome. Os modelos locais são executados no seu computador; as ligações de API enviam os dados da análise para o servidor selecionado.</translation>
    </message>
    <message>
        <source>Create or edit lists of category names to use when sorting into category folders.</source>
        <translation>Crie ou edite listas de nomes de categorias a usar ao organizar em pastas de categorias.</translation>
    </message>
    <message>
        <source>Forget sorting preferences learned from your approved changes. Your files stay in place, and saved analysis results are kept. You will be asked to confirm first.</source>
        <translation>Esquecer as preferências de organização aprendidas com as alterações que aprovou. Os seus ficheiros ficam no lugar e os resultados de análise guardados são mantidos. Ser-lhe-á pedida confirmação primeiro.</translation>
    </message>
    <message>
        <source>Review or clear results saved from earlier analyses. This does not delete your files.</source>
        <translation>Reveja ou limpe os resultados guardados de análises anteriores. Isto não elimina os seus ficheiros.</translation>
    </message>
    <message>
        <source>Choose the language for the app&apos;s windows and menus.</source>
        <translation>Escolha o idioma das janelas e dos menus da aplicação.</translation>
    </message>
    <message>
        <source>Choose the language for category folder names and suggested filenames. Existing folders keep their names.</source>
        <translation>Escolha o idioma dos nomes das pastas de categorias e dos nomes de ficheiro sugeridos. As pastas existentes mantêm os seus nomes.</translation>
    </message>
    <message>
        <source>Cancelling analysis…</source>
        <translation>A cancelar a análise…</translation>
    </message>
    <message>
        <source>Analyzing…</source>
        <translation>A analisar…</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Pasta:</translation>
    </message>
    <message>
        <source>Choose the folder containing the files you want to sort.</source>
        <translation>Escolha a pasta que contém os ficheiros que pretende organizar.</translation>
    </message>
    <message>
        <source>Choose where sorted files and folders should go. Leave this blank to sort within the folder you are analyzing. Renaming alone does not move files.</source>
        <translation>Escolha para onde devem ir os ficheiros e as pastas organizados. Deixe em branco para organizar dentro da pasta que está a analisar. Mudar apenas o nome não move ficheiros.</translation>
    </message>
    <message>
        <source>Use subcategories</source>
        <translation>Usar subcategorias</translation>
    </message>
    <message>
        <source>Create subfolders within category folders, for example Documents &gt; Invoices. Applies only when creating category folders.</source>
        <translation>Criar subpastas dentro das pastas de categorias, por exemplo Documentos &gt; Faturas. Aplica-se apenas ao criar pastas de categorias.</translation>
    </message>
    <message>
        <source>Sorting style</source>
        <translation>Estilo de organização</translation>
    </message>
    <message>
        <source>Choose More refined for detailed categories, or More consistent to group similar items under the same category names.</source>
        <translation>Escolha Mais detalhado para categorias pormenorizadas ou Mais consistente para agrupar itens semelhantes sob os mesmos nomes de categorias.</translation>
    </message>
    <message>
        <source>More refined</source>
        <translation>Mais detalhado</translation>
    </message>
    <message>
        <source>Use more detailed category names to describe each item, even if similar items end up in different categories.</source>
        <translation>Usar nomes de categorias mais detalhados para descrever cada item, mesmo que itens semelhantes acabem em categorias diferentes.</translation>
    </message>
    <message>
        <source>More consistent</source>
        <translation>Mais consistente</translation>
    </message>
    <message>
        <source>Group similar items under the same category names to keep your folders more consistent.</source>
        <translation>Agrupar itens semelhantes sob os mesmos nomes de categorias para manter as suas pastas mais consistentes.</translation>
    </message>
    <message>
        <source>Suggest new folders when needed</source>
        <translation>Sugerir novas pastas quando necessário</translation>
    </message>
    <message>
        <source>When sorting into existing folders, suggest a new folder if none fits. New folders are created only when you apply the changes.</source>
        <translation>Ao organizar em pastas existentes, sugerir uma nova pasta se nenhuma for adequada. As novas pastas só são criadas quando aplicar as alterações.</translation>
    </message>
    <message>
        <source>Choose a starter folder structure and where to create it. You can then sort files into those folders.</source>
        <translation>Escolha uma estrutura de pastas inicial e onde a criar. Depois pode organizar ficheiros nessas pastas.</translation>
    </message>
    <message>
        <source>Use a whitelist</source>
        <translation>Usar uma lista de permissões</translation>
    </message>
    <message>
        <source>Use only category and subcategory names from a list you choose. This applies when sorting into category folders.</source>
        <translation>Usar apenas nomes de categorias e subcategorias de uma lista à sua escolha. Aplica-se ao organizar em pastas de categorias.</translation>
    </message>
    <message>
        <source>Choose the list of allowed category names to use when the whitelist is enabled.</source>
        <translation>Escolha a lista de nomes de categorias permitidos a usar quando a lista de permissões está ativa.</translation>
    </message>
    <message>
        <source>Sort files</source>
        <translation>Organizar ficheiros</translation>
    </message>
    <message>
        <source>Sort individual files into suitable folders. You can review the suggested moves before applying them.</source>
        <translation>Organizar ficheiros individuais nas pastas adequadas. Pode rever as deslocações sugeridas antes de as aplicar.</translation>
    </message>
    <message>
        <source>Sort folders</source>
        <translation>Organizar pastas</translation>
    </message>
    <message>
        <source>Sort whole folders while keeping their contents together.</source>
        <translation>Organizar pastas inteiras mantendo o seu conteúdo junto.</translation>
    </message>
    <message>
        <source>Scan subfolders</source>
        <translation>Analisar subpastas</translation>
    </message>
    <message>
        <source>Also look inside subfolders when finding files and folders to sort.</source>
        <translation>Procurar também dentro das subpastas ao encontrar ficheiros e pastas a organizar.</translation>
    </message>
    <message>
        <source>Process picture files only (ignore any other files)</source>
        <translation>Processar apenas ficheiros de imagem (ignorar outros ficheiros)</translation>
    </message>
    <message>
        <source>Work only with supported picture files in your selection.</source>
        <translation>Trabalhar apenas com os ficheiros de imagem suportados da sua seleção.</translation>
    </message>
    <message>
        <source>Add image creation date (if available) to category name</source>
        <translation>Acrescentar a data de criação da imagem (se disponível) ao nome da categoria</translation>
    </message>
    <message>
        <source>Include a picture&apos;s creation date in its category folder name when the date is available. Existing folders keep their names.</source>
        <translation>Incluir a data de criação de uma imagem no nome da sua pasta de categoria quando a data estiver disponível. As pastas existentes mantêm os seus nomes.</translation>
    </message>
    <message>
        <source>Add photo date and place to filename (if available)</source>
        <translation>Acrescentar a data e o local da fotografia ao nome de ficheiro (se disponíveis)</translation>
    </message>
    <message>
        <source>Dates are read locally from photo metadata. Place lookup sends photo GPS coordinates rounded to three decimal places to OpenStreetMap&apos;s Nominatim service, including when using local AI models. Turn this option off to keep photo locations local.</source>
        <translation>As datas são lidas localmente dos metadados das fotografias. A pesquisa de locais envia as coordenadas GPS das fotografias, arredondadas a três casas decimais, para o serviço Nominatim do OpenStreetMap, incluindo quando usa modelos de IA locais. Desative esta opção para manter as localizações das fotografias no computador.</translation>
    </message>
    <message>
        <source>Add audio/video metadata to file name (if available)</source>
        <translation>Acrescentar metadados de áudio/vídeo ao nome de ficheiro (se disponíveis)</translation>
    </message>
    <message>
        <source>Use details such as the year, artist, title, or album to suggest clearer names for music and video files when available.</source>
        <translation>Usar detalhes como o ano, o artista, o título ou o álbum para sugerir nomes mais claros para ficheiros de música e vídeo, quando disponíveis.</translation>
    </message>
    <message>
        <source>Offer to rename picture files</source>
        <translation>Propor mudar o nome de ficheiros de imagem</translation>
    </message>
    <message>
        <source>Suggest clearer names for supported picture files. You can review the suggestions before applying them.</source>
        <translation>Sugerir nomes mais claros para os ficheiros de imagem suportados. Pode rever as sugestões antes de as aplicar.</translation>
    </message>
    <message>
        <source>Rename pictures without moving</source>
        <translation>Mudar o nome das imagens sem mover</translation>
    </message>
    <message>
        <source>Keep pictures in their current folders and suggest new names only. Picture renaming must also be enabled.</source>
        <translation>Manter as imagens nas pastas atuais e sugerir apenas novos nomes. A mudança de nome de imagens também tem de estar ativa.</translation>
    </message>
    <message>
        <source>Show or hide picture analysis options</source>
        <translation>Mostrar ou ocultar as opções de análise de imagens</translation>
    </message>
    <message>
        <source>Analyze document files by content</source>
        <translation>Analisar ficheiros de documentos pelo conteúdo</translation>
    </message>
    <message>
        <source>Use the text inside supported documents to suggest suitable folders and clearer names. API connections send extracted document text to the selected server.</source>
        <translation>Usar o texto dos documentos suportados para sugerir pastas adequadas e nomes mais claros. As ligações de API enviam o texto extraído dos documentos para o servidor selecionado.</translation>
    </message>
    <message>
        <source>Process document files only (ignore any other files)</source>
        <translation>Processar apenas ficheiros de documentos (ignorar outros ficheiros)</translation>
    </message>
    <message>
        <source>Work only with supported document files in your selection.</source>
        <translation>Trabalhar apenas com os ficheiros de documentos suportados da sua seleção.</translation>
    </message>
    <message>
        <source>Offer to rename document files</source>
        <translation>Propor mudar o nome de ficheiros de documentos</translation>
    </message>
    <message>
        <source>Suggest clearer names for supported document files. You can review the suggestions before applying them.</source>
        <translation>Sugerir nomes mais claros para os ficheiros de documentos suportados. Pode rever as sugestões antes de as aplicar.</translation>
    </message>
    <message>
        <source>Rename documents without moving</source>
        <translation>Mudar o nome dos documentos sem mover</translation>
    </message>
    <message>
        <source>Keep documents in their current folders and suggest new names only. Document renaming must also be enabled.</source>
        <translation>Manter os documentos nas pastas atuais e sugerir apenas novos nomes. A mudança de nome de documentos também tem de estar ativa.</translation>
    </message>
    <message>
        <source>Add document creation date (if available) to category name</source>
        <translation>Acrescentar a data de criação do documento (se disponível) ao nome da categoria</translation>
    </message>
    <message>
        <source>Include a document&apos;s creation date in its category folder name when the date is available. Existing folders keep their names.</source>
        <translation>Incluir a data de criação de um documento no nome da sua pasta de categoria quando a data estiver disponível. As pastas existentes mantêm os seus nomes.</translation>
    </message>
    <message>
        <source>Show or hide document analysis options</source>
        <translation>Mostrar ou ocultar as opções de análise de documentos</translation>
    </message>
    <message>
        <source>Analyze picture files by content</source>
        <translation>Analisar ficheiros de imagem pelo conteúdo</translation>
    </message>
    <message>
        <source>Use an AI model to understand what your pictures show. Local models run on your computer; API connections send picture contents to the selected server.</source>
        <translation>Usar um modelo de IA para perceber o que as suas imagens mostram. Os modelos locais são executados no seu computador; as ligações de API enviam o conteúdo das imagens para o servidor selecionado.</translation>
    </message>
    <message>
        <source>&amp;Interface language</source>
        <translation>&amp;Idioma da interface</translation>
    </message>
    <message>
        <source>&amp;Category language</source>
        <translation>Idioma &amp;das categorias</translation>
    </message>
    <message>
        <source>&amp;Sorting Rules...</source>
        <translation>Regras de &amp;organização...</translation>
    </message>
    <message>
        <source>System &amp;compatibility check…</source>
        <translation>&amp;Verificação de compatibilidade do sistema…</translation>
    </message>
    <message>
        <source>Create &amp;folder structure...</source>
        <translation>&amp;Criar estrutura de pastas...</translation>
    </message>
    <message>
        <source>&amp;Undo last run</source>
        <translation>&amp;Anular a última execução</translation>
    </message>
    <message>
        <source>Rename and categorization &amp;history…</source>
        <translation>&amp;Histórico de nomes e categorizações…</translation>
    </message>
    <message>
        <source>&amp;Manage plugins</source>
        <translation>&amp;Gerir plugins</translation>
    </message>
    <message>
        <source>Manage category &amp;whitelists…</source>
        <translation>Gerir listas de &amp;permissões de categorias…</translation>
    </message>
    <message>
        <source>&amp;Reset learned behavior…</source>
        <translation>&amp;Repor o comportamento aprendido…</translation>
    </message>
    <message>
        <source>Cl&amp;ear cache…</source>
        <translation>Limpar &amp;cache…</translation>
    </message>
    <message>
        <source>&amp;Log prompts and responses to stdout</source>
        <translation>&amp;Registar prompts e respostas no stdout</translation>
    </message>
    <message>
        <source>&amp;Run large whitelist LLM test…</source>
        <translation>&amp;Executar teste de LLM com lista de permissões grande…</translation>
    </message>
    <message>
        <source>About Q&amp;t</source>
        <translation>Acerca &amp;do Qt</translation>
    </message>
    <message>
        <source>About A&amp;GPL</source>
        <translation>A&amp;cerca da AGPL</translation>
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
        <translation>Qwen3.5 4B mmproj (codificador de visão)</translation>
    </message>
    <message>
        <source>LLaVA 1.6 Mistral 7B (text model)</source>
        <translation>LLaVA 1.6 Mistral 7B (modelo de texto)</translation>
    </message>
    <message>
        <source>LLaVA mmproj (vision encoder)</source>
        <translation>LLaVA mmproj (codificador de visão)</translation>
    </message>
    <message>
        <source>Gemma 3 4B IT (text model)</source>
        <translation>Gemma 3 4B IT (modelo de texto)</translation>
    </message>
    <message>
        <source>Gemma 3 4B mmproj (vision encoder)</source>
        <translation>Gemma 3 4B mmproj (codificador de visão)</translation>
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
        <translation>Listas de permissões de categorias</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Cannot remove</source>
        <translation>Não é possível remover</translation>
    </message>
    <message>
        <source>The default list cannot be removed.</source>
        <translation>A lista predefinida não pode ser removida.</translation>
    </message>
    <message>
        <source>Remove whitelist</source>
        <translation>Remover lista de permissões</translation>
    </message>
    <message>
        <source>Remove the whitelist &quot;%1&quot;?</source>
        <translation>Remover a lista de permissões &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Could not save the whitelists to &apos;%1&apos;.</source>
        <translation>Não foi possível guardar as listas de permissões em &apos;%1&apos;.</translation>
    </message>
</context>
</TS>
