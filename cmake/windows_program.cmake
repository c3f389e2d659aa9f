# Tovrek.exe: a statically linked GUI program, with its Language and Help
# folders beside it, so that the build folder is a complete program folder.
enable_language(RC)
# The manifest names the program's version too; both come from project().
configure_file(${CMAKE_SOURCE_DIR}/cmake/tovrek.manifest.in ${CMAKE_BINARY_DIR}/generated/tovrek.manifest @ONLY)
file(GLOB TOVREK_WIN32_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/platform/win32/*.cpp)
add_executable(Tovrek WIN32 ${TOVREK_WIN32_SOURCES} ${CMAKE_SOURCE_DIR}/src/platform/win32/tovrek.rc)
target_compile_definitions(Tovrek PRIVATE WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0501 WINVER=0x0501 _WIN32_IE=0x0600)
target_compile_options(Tovrek PRIVATE ${TOVREK_WARNINGS})
# comctl32, ole32, oleaut32 and winmm are not linked: the forms, OLE (drops,
# shell links, pictures) and the sound system load them when first needed
# (lazy_library.h).
target_link_libraries(Tovrek PRIVATE tovrek_logic
  shell32 uuid advapi32 gdi32 user32 kernel32)
target_link_options(Tovrek PRIVATE -static -static-libgcc -static-libstdc++ -mwindows)
# Sections that start on page boundaries in the file let the loader map the
# program's code from the file (shared, and resident only where it runs)
# instead of reading the whole image into private memory; the shipped
# program carries no debug information (the static runtime brings its own).
target_compile_options(Tovrek PRIVATE -ffunction-sections -fdata-sections -Os)
target_link_options(Tovrek PRIVATE -Wl,--file-alignment,4096 -Wl,--gc-sections $<$<CONFIG:Release>:-s>)
set_target_properties(Tovrek PROPERTIES OUTPUT_NAME Tovrek RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

add_custom_command(TARGET Tovrek POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/Language ${CMAKE_BINARY_DIR}/Language
  COMMAND ${CMAKE_COMMAND} -E remove -f ${CMAKE_BINARY_DIR}/Language/cited_texts.txt)
# The 32-bit program loads on every Windows from 95 on only while it imports
# nothing newer: a build that would import more fails here.
if(CMAKE_SIZEOF_VOID_P EQUAL 4)
  add_custom_command(TARGET Tovrek POST_BUILD
    COMMAND bash ${CMAKE_SOURCE_DIR}/scripts/check_imports.sh ${CMAKE_OBJDUMP} $<TARGET_FILE:Tovrek>
            ${CMAKE_SOURCE_DIR}/cmake/tovrek-imports.txt)
endif()
# The help pages, copied at every build: a changed page needs no new link
# of the program.
add_custom_target(tovrek_help ALL
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/Help ${CMAKE_BINARY_DIR}/Help)

# Small programs the end-to-end scenarios start or drive.
file(GLOB TOVREK_E2E_HELPERS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/e2e/helpers/*.cpp)
foreach(src ${TOVREK_E2E_HELPERS})
  get_filename_component(name ${src} NAME_WE)
  add_executable(${name} ${src})
  target_compile_options(${name} PRIVATE ${TOVREK_WARNINGS})
  target_link_libraries(${name} PRIVATE user32 gdi32 shell32 ole32 uuid)
  target_link_options(${name} PRIVATE -static -static-libgcc -static-libstdc++)
  # The yardsticks of the benchmarks are window programs like Tovrek, so
  # that no console is made for them.
  if(name MATCHES "^edge_poll_")
    target_link_options(${name} PRIVATE -mwindows)
  endif()
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/e2e-helpers)
endforeach()
# The probe of the wide functions' stand-ins calls them through the
# program's own late binding.
file(GLOB TOVREK_STAND_INS ${CMAKE_SOURCE_DIR}/src/platform/win32/win32_late_import.cpp
  ${CMAKE_SOURCE_DIR}/src/platform/win32/win32_ansi_*.cpp ${CMAKE_SOURCE_DIR}/src/platform/win32/win32_older_systems.cpp)
target_sources(stand_ins_probe PRIVATE ${TOVREK_STAND_INS})
target_include_directories(stand_ins_probe PRIVATE ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(stand_ins_probe PRIVATE comctl32 advapi32)
target_link_options(stand_ins_probe PRIVATE -municode)
