include(GoogleTest)

# Every .cpp file at or below the given folders.
function(velmora_sources result)
  list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${patterns})
  set(${result} ${found} PARENT_SCOPE)
endfunction()

# The current folder as a library whose headers are included from the project's root.
function(velmora_library name)
  velmora_sources(sources ${CMAKE_CURRENT_SOURCE_DIR})
  add_library(${name} SHARED ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
endfunction()

# The tests below a folder as one program. CTest runs each in a process of its own.
function(velmora_tests name folder)
  velmora_sources(sources ${folder})
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gmock GTest::gtest_main)
  # Optimising the matchers takes far longer than running them.
  target_compile_options(${name} PRIVATE -O0)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
endfunction()

# The benchmarks below a folder as one program. Times measured under a sanitizer would mean nothing.
function(velmora_bench name folder)
  if(NOT VELMORA_SANITIZERS)
    velmora_sources(sources ${folder})
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${ARGN} benchmark::benchmark_main)
  endif()
endfunction()

# The Java sources below a folder as lib/NAME.jar. Further arguments are jars to use, then options of add_jar.
function(velmora_jar name folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.java)
  set(CMAKE_JAVA_COMPILE_FLAGS -encoding UTF-8 -Xlint:all,-path -Werror -XDstringConcat=inline)
  add_jar(${name}_jar SOURCES ${sources} OUTPUT_NAME ${name} OUTPUT_DIR ${CMAKE_LIBRARY_OUTPUT_DIRECTORY}
          INCLUDE_JARS ${GSON_JAR} ${ARGN})
endfunction()
