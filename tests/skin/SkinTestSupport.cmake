# Streams and skin files made for tests and benchmarks: zlib-compressed data, sample corpora.
if(NOT TARGET skin-test-support)
    find_package(ZLIB REQUIRED)
    set(dir ${PROJECT_SOURCE_DIR}/tests/skin)
    add_library(skin-test-support STATIC ${dir}/DeflateWriter.cpp ${dir}/SampleData.cpp ${dir}/SkinFiles.cpp
                                         ${dir}/Zlib.cpp)
    target_link_libraries(skin-test-support PUBLIC skin ZLIB::ZLIB)
    fundara_warnings(skin-test-support)
endif()
