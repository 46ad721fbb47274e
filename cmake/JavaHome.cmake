# Points FindJNI and FindJava at the JDK that owns the `javac` on the path, so headers, libjvm and the
# compiler all come from one JDK (the machine may hold several; FindJNI does not know every Debian path).
if(NOT JAVA_HOME AND NOT DEFINED ENV{JAVA_HOME})
  find_program(GAME_JAVAC_EXECUTABLE javac)
  if(GAME_JAVAC_EXECUTABLE)
    get_filename_component(_game_javac_real "${GAME_JAVAC_EXECUTABLE}" REALPATH)
    get_filename_component(_game_java_home "${_game_javac_real}/../.." ABSOLUTE)
    set(JAVA_HOME "${_game_java_home}" CACHE PATH "JDK used for JNI headers, libjvm and javac")
  endif()
endif()
