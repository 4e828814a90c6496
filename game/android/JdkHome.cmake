# FindJNI looks in JAVA_HOME and in a list of well-known JDK folders; a JDK
# reached only through the javac on the PATH (Debian without default-jdk) is
# found by following that javac to its home.
if(NOT JAVA_HOME AND NOT DEFINED ENV{JAVA_HOME})
    find_program(DENTIST_JAVAC javac)
    if(DENTIST_JAVAC)
        file(REAL_PATH "${DENTIST_JAVAC}" _dentist_javac)
        get_filename_component(_dentist_jdk "${_dentist_javac}" DIRECTORY)
        get_filename_component(_dentist_jdk "${_dentist_jdk}" DIRECTORY)
        if(EXISTS "${_dentist_jdk}/include/jni.h")
            set(JAVA_HOME "${_dentist_jdk}" CACHE PATH "The JDK the JNI bridge is built and tested with")
        endif()
    endif()
endif()
