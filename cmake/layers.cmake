# The program's layers: one static library per folder, named after it. A
# layer links the layers directly below it, PUBLIC, so that it sees every
# layer beneath through the one it stands on, and nothing above it. Two
# checks are built with each library:
# - check_<folder>_includes: the folder includes headers of its own layer and
#   of those below only (this file, run as a script); header-only uses would
#   otherwise pass the linker;
# - check_<folder>_links: the whole library links with nothing but the layers
#   below it, so that a call upwards fails to link even where no executable
#   happens to need the object that makes it.

if(CMAKE_SCRIPT_MODE_FILE)
  cmake_minimum_required(VERSION 3.25)
  # cmake -DFOLDER=<folder> -DMAY_INCLUDE=<folder>,<folder>... -DSOURCE_DIR=<dir> -DSTAMP=<file> -P layers.cmake
  string(REPLACE "," ";" may_include "${MAY_INCLUDE}")
  file(GLOB files ${SOURCE_DIR}/${FOLDER}/*.cpp ${SOURCE_DIR}/${FOLDER}/*.h)
  set(wrong "")
  foreach(file IN LISTS files)
    file(RELATIVE_PATH name ${SOURCE_DIR} ${file})
    file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
    foreach(line IN LISTS includes)
      string(REGEX MATCH "[\"<]([^\">]*)" _ "${line}")
      set(header "${CMAKE_MATCH_1}")
      string(REGEX MATCH "^[A-Za-z0-9_]+/" top "${header}")
      string(REPLACE "/" "" top "${top}")
      if(header MATCHES "^\\.\\./")
        string(APPEND wrong "\n  ${name} includes ${header}, out of its folder")
      elseif(top AND IS_DIRECTORY ${SOURCE_DIR}/${top} AND NOT top IN_LIST may_include)
        string(APPEND wrong "\n  ${name} includes ${header}")
      endif()
    endforeach()
  endforeach()
  if(wrong)
    string(REPLACE ";" ", " allowed "${may_include}")
    message(FATAL_ERROR "${FOLDER}/ may include headers of ${allowed} only:${wrong}")
  endif()
  file(TOUCH ${STAMP})
  return()
endif()

set(firano_layers_script ${CMAKE_CURRENT_LIST_FILE})
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/layers/main.cpp CONTENT "int main() { return 0; }\n")

# firano_layer(<folder> <layer directly below>...)
# Also takes what the generators in tools/ made for it (firano_generate ... FOR <folder>).
function(firano_layer folder)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp ${CMAKE_SOURCE_DIR}/${folder}/*.h)
  # A folder's main.cpp is its executable's.
  set(library_sources ${sources})
  list(FILTER library_sources EXCLUDE REGEX "/main\\.cpp$")
  get_property(generated GLOBAL PROPERTY FIRANO_GENERATED_SOURCES_${folder})
  add_library(${folder} STATIC ${library_sources} ${generated})
  target_include_directories(${folder} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${folder} PUBLIC ${ARGN})

  get_property(pictures GLOBAL PROPERTY FIRANO_GENERATED_PICTURES_${folder})
  if(pictures)
    qt_add_resources(${folder} ${folder}_pictures
      PREFIX /pictures
      BASE ${FIRANO_GENERATED_DIR}
      FILES ${pictures}
      # Stored as they are, so that the program reads them in place.
      OPTIONS --no-compress)
  endif()
  get_property(generators GLOBAL PROPERTY FIRANO_GENERATED_TARGETS_${folder})
  if(generators)
    add_dependencies(${folder} ${generators})
  endif()

  set(may_include ${folder})
  foreach(below IN LISTS ARGN)
    get_target_property(below_may ${below} FIRANO_MAY_INCLUDE)
    list(APPEND may_include ${below_may})
  endforeach()
  list(REMOVE_DUPLICATES may_include)
  set_target_properties(${folder} PROPERTIES FIRANO_MAY_INCLUDE "${may_include}")

  set(stamp ${CMAKE_BINARY_DIR}/layers/${folder}.includes)
  string(REPLACE ";" "," allowed "${may_include}")
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DFOLDER=${folder} -DMAY_INCLUDE=${allowed} -DSOURCE_DIR=${CMAKE_SOURCE_DIR}
            -DSTAMP=${stamp} -P ${firano_layers_script}
    DEPENDS ${sources} ${firano_layers_script}
    COMMENT "Checking that ${folder}/ includes no header of a layer above it"
    VERBATIM)
  add_custom_target(check_${folder}_includes DEPENDS ${stamp})
  add_dependencies(${folder} check_${folder}_includes)

  add_executable(check_${folder}_links ${CMAKE_BINARY_DIR}/layers/main.cpp)
  target_link_libraries(check_${folder}_links PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${folder}>")
  set_target_properties(check_${folder}_links PROPERTIES
    AUTOMOC OFF
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/layers)
endfunction()
