# cmake --install: the installation of build/dist/, laid out as there, in
# <prefix>/lib/zeroruv/ (every program and the core find their libraries and
# data relative to their own file), engine-host linked from <prefix>/bin/,
# the core's header in <prefix>/include/ and zeroruv.pc for pkg-config, the
# platform headers a host needs in <prefix>/include/zeroruv/ and
# zeroruv-engine.pc. The servers register themselves in the installed
# registry, as an installer would; an installation copied or moved later
# registers them again on first use (platform/com_remote.cpp).
include(GNUInstallDirs)
set(ZR_INSTALL_FOLDER ${CMAKE_INSTALL_LIBDIR}/zeroruv)

install(TARGETS engine-host EnNlEngine NlEnEngine RUNTIME DESTINATION ${ZR_INSTALL_FOLDER})
install(TARGETS zeroruv platform LIBRARY DESTINATION ${ZR_INSTALL_FOLDER})
install(FILES ${ZR_DIST}/irve0.dat ${ZR_DIST}/tabmv.dat ${ZR_DIST}/upper.dat DESTINATION ${ZR_INSTALL_FOLDER})
install(DIRECTORY ${ZR_DIST}/DIC ${ZR_DIST}/Tables "${ZR_DIST}/Technical Dictionaries" DESTINATION ${ZR_INSTALL_FOLDER})
# Empty: the build's own folder holds the dictionaries its tests made.
install(DIRECTORY DESTINATION "${ZR_INSTALL_FOLDER}/User Dictionaries")
install(FILES ${PROJECT_SOURCE_DIR}/core/api/zeroruv.h DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
# A host drives the engine servers through the platform's component layer
# (libplatform.so): its headers, as "platform/...", in their own folder.
install(FILES ${PROJECT_SOURCE_DIR}/platform/com.h ${PROJECT_SOURCE_DIR}/platform/automation.h
              ${PROJECT_SOURCE_DIR}/platform/locale.h ${PROJECT_SOURCE_DIR}/platform/code_pages.h
        DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/zeroruv/platform)

# zeroruv.pc names its folders relative to its own, so that a copied or
# moved installation still compiles against itself.
string(REGEX REPLACE "[^/]+" ".." ZR_PC_PREFIX_FROM_PCDIR "${CMAKE_INSTALL_LIBDIR}/pkgconfig")
if(PROJECT_VERSION)
  set(ZR_PC_VERSION ${PROJECT_VERSION})
else()
  set(ZR_PC_VERSION 0)
endif()
configure_file(${CMAKE_CURRENT_LIST_DIR}/zeroruv.pc.in ${CMAKE_BINARY_DIR}/zeroruv.pc @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/zeroruv-engine.pc.in ${CMAKE_BINARY_DIR}/zeroruv-engine.pc @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/zeroruv.pc ${CMAKE_BINARY_DIR}/zeroruv-engine.pc
        DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

# Run at install time, with the prefix given then: the link in bin/ and the
# servers' registration in the installed registry (never in one that
# ZR_REGISTRY_DIR names).
set(ZR_INSTALL_STEPS [[
  set(zr_root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
  set(zr_folder "${zr_root}/@ZR_INSTALL_FOLDER@")
  file(MAKE_DIRECTORY "${zr_root}/@CMAKE_INSTALL_BINDIR@")
  file(CREATE_LINK "../@ZR_INSTALL_FOLDER@/engine-host" "${zr_root}/@CMAKE_INSTALL_BINDIR@/engine-host" SYMBOLIC)
  if(NOT "$ENV{DESTDIR}" STREQUAL "")
    # A staged installation registers where it finally lies.
    message(STATUS "Staged in DESTDIR: once installed, run ${CMAKE_INSTALL_PREFIX}/@ZR_INSTALL_FOLDER@/EnNlEngine /RegServer and ${CMAKE_INSTALL_PREFIX}/@ZR_INSTALL_FOLDER@/NlEnEngine /RegServer")
  else()
    foreach(engine IN ITEMS EnNlEngine NlEnEngine)
      execute_process(COMMAND "${CMAKE_COMMAND}" -E env --unset=ZR_REGISTRY_DIR "${zr_folder}/${engine}" /RegServer
                      RESULT_VARIABLE zr_result)
      if(NOT zr_result EQUAL 0)
        message(FATAL_ERROR "${engine} could not register itself in ${zr_folder}/registry (${zr_result})")
      endif()
    endforeach()
    message(STATUS "Registered EnNlEngine and NlEnEngine in ${zr_folder}/registry")
  endif()
]])
string(CONFIGURE "${ZR_INSTALL_STEPS}" ZR_INSTALL_STEPS @ONLY)
install(CODE "${ZR_INSTALL_STEPS}")
