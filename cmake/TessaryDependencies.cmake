# Every third-party library the project uses, found once, as imported targets.
find_package(Threads REQUIRED)
find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Widgets Network Test LinguistTools)
find_package(PkgConfig REQUIRED)
find_package(CURL REQUIRED)
find_package(OpenSSL REQUIRED COMPONENTS Crypto)
find_package(SQLite3 REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(ZLIB REQUIRED)
pkg_check_modules(JSONCPP REQUIRED IMPORTED_TARGET jsoncpp)
pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET libzip)
pkg_check_modules(MEDIAINFO REQUIRED IMPORTED_TARGET libmediainfo)
pkg_check_modules(POPPLER_CPP REQUIRED IMPORTED_TARGET poppler-cpp)
find_package(Intl REQUIRED)

# The llama.cpp build: headers for our chat helper library and test tools;
# the program itself never links it (the pack is loaded at run time).
set(TESSARY_LLAMA_SRC "${TESSARY_LLAMA_DIR}/src")
set(TESSARY_LLAMA_PACK "${TESSARY_LLAMA_DIR}/pack")
set(TESSARY_LLAMA_SERVER "${TESSARY_LLAMA_DIR}/bin/llama-server")
if(NOT EXISTS "${TESSARY_LLAMA_PACK}/libllama.so.0")
    message(FATAL_ERROR "llama.cpp runtime pack not found in ${TESSARY_LLAMA_DIR}; run scripts/install-deps.sh")
endif()
