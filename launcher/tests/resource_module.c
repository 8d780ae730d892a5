/* A module that carries only the launcher's resources, less one picture. */
int LauncherResourceModule(void) { return 1; }
