# GoogleTest built with the cross toolchain, and test executables that CTest
# runs under Wine from a program folder of their own (build/testbin).
set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
target_compile_options(gtest PRIVATE -w)
target_compile_options(gtest_main PRIVATE -w)

set(TESTBIN ${CMAKE_BINARY_DIR}/testbin)
file(MAKE_DIRECTORY ${TESTBIN})

# add_wine_test(name SOURCES ... LIBS ... [RESOURCES file.rc])
function(add_wine_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS;RESOURCES" ${ARGN})
  add_executable(${name} ${T_SOURCES} ${T_RESOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} gtest gtest_main)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/framework/tests)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${TESTBIN})
  add_dependencies(${name} program_data)
  add_test(NAME ${name} COMMAND ${name} WORKING_DIRECTORY ${TESTBIN})
  set_tests_properties(${name} PROPERTIES TIMEOUT 600)
endfunction()
