# The translations: translations/veltrano_<language>.ts, compiled by Qt 6's
# lrelease (Debian's qt6-l10n-tools) into translations/ of the build tree,
# beside the installation files, and installed with them.
get_target_property(VELTRANO_QMAKE Qt6::qmake IMPORTED_LOCATION)
get_filename_component(VELTRANO_QT_BIN "${VELTRANO_QMAKE}" DIRECTORY)
find_program(VELTRANO_LRELEASE lrelease HINTS "${VELTRANO_QT_BIN}" /usr/lib/qt6/bin
  NO_DEFAULT_PATH)
if(NOT VELTRANO_LRELEASE)
  message(FATAL_ERROR "Qt 6's lrelease is missing (Debian package qt6-l10n-tools)")
endif()
file(GLOB VELTRANO_TS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/translations/*.ts)
set(VELTRANO_QM)
foreach(ts ${VELTRANO_TS})
  get_filename_component(n ${ts} NAME_WE)
  set(qm ${CMAKE_BINARY_DIR}/translations/${n}.qm)
  add_custom_command(OUTPUT ${qm}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/translations
    COMMAND ${VELTRANO_LRELEASE} -silent -nounfinished ${ts} -qm ${qm}
    DEPENDS ${ts} COMMENT "Compiling the translation ${n}" VERBATIM)
  list(APPEND VELTRANO_QM ${qm})
endforeach()
add_custom_target(uebersetzungen ALL DEPENDS ${VELTRANO_QM})
install(FILES ${VELTRANO_QM} DESTINATION ${CMAKE_INSTALL_DATADIR}/veltrano/translations)
# The help in other languages (translations/quorbix_<language>.hlp) goes
# beside the compiled translations; the program takes the one of the
# language it loads.
file(GLOB VELTRANO_HILFEN CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/translations/*.hlp)
foreach(h ${VELTRANO_HILFEN})
  get_filename_component(n ${h} NAME)
  configure_file(${h} ${CMAKE_BINARY_DIR}/translations/${n} COPYONLY)
endforeach()
install(FILES ${VELTRANO_HILFEN} DESTINATION ${CMAKE_INSTALL_DATADIR}/veltrano/translations)
find_program(VELTRANO_LUPDATE lupdate HINTS "${VELTRANO_QT_BIN}" /usr/lib/qt6/bin NO_DEFAULT_PATH)
