# The package file of an installed copy: CorvelUI::CorvelUI and CorvelUI::Platform, with what they stand on.
include(CMakePackageConfigHelpers)
include(GNUInstallDirs)

set(package_folder ${CMAKE_INSTALL_LIBDIR}/cmake/CorvelUI)
install(EXPORT CorvelUITargets NAMESPACE CorvelUI:: DESTINATION ${package_folder})
configure_package_config_file(cmake/CorvelUIConfig.cmake.in CorvelUIConfig.cmake
    INSTALL_DESTINATION ${package_folder})
# Until the first major version, a minor version may change what a host sees.
write_basic_package_version_file(CorvelUIConfigVersion.cmake COMPATIBILITY SameMinorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/CorvelUIConfig.cmake ${CMAKE_CURRENT_BINARY_DIR}/CorvelUIConfigVersion.cmake
    DESTINATION ${package_folder})
