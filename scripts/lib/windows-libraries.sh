# shellcheck shell=bash
# Cross-builds the static libraries that go into Korvale.dll. Needs $triplet and $prefix.
# A library is rebuilt only when its recipe, or that of a library it uses, changes.

source scripts/lib/debian-source.sh

: "${triplet:?}" "${prefix:?}"
toolchain=$PWD/cmake/MinGW.cmake

configure_and_install() {
    autoreconf -fi
    ./configure --host="$triplet" --prefix="$prefix" --disable-shared --enable-static --disable-maintainer-mode \
        --disable-dependency-tracking CC="$triplet-gcc-posix" CFLAGS="-O2 -ffunction-sections -fdata-sections" "$@"
}

cmake_and_install() {
    cmake -S . -B build -G Ninja --toolchain "$toolchain" -DKORVALE_MINGW="$triplet" -DKORVALE_MINGW_PREFIX="$prefix" \
        -DCMAKE_BUILD_TYPE=MinSizeRel -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF "$@"
    cmake --build build --target install
}

# describe_library NAME VERSION LIBS: the pkg-config file of a library that comes without one.
describe_library() {
    mkdir -p "$prefix/lib/pkgconfig"
    printf 'Name: %s\nDescription: %s\nVersion: %s\nCflags: -I%s/include\nLibs: -L%s/lib %s\n' \
        "$1" "$1" "$2" "$prefix" "$prefix" "$3" >"$prefix/lib/pkgconfig/$1.pc"
}

# compile_library NAME ARGUMENT...: a library of a few plain C files.
compile_library() {
    local name=$1
    shift
    "$triplet-gcc-posix" -O2 -ffunction-sections -fdata-sections -c "$@"
    "$triplet-ar" rcs "$prefix/lib/lib$name.a" ./*.o
}

# Some libraries ask the linker to export their functions even when they are static.
unexport_library() {
    "$triplet-objcopy" --remove-section=.drectve "$prefix/lib/lib$1.a"
}

# What MinGW's own packages bring. The archive is copied so that it wins over the import library beside it.
recipe_system() {
    install -D -t "$prefix/lib" "/usr/$triplet/lib/libz.a"
    describe_library zlib 1.2 -lz
    describe_library odbc 3.8 "-lodbc32 -lodbccp32"
    # The DLL never reaches the DBF code, so shapelib's header is enough. A host that uses it links shapelib itself.
    install -D -t "$prefix/include" /usr/include/shapefil.h
    describe_library shapelib 1.5 ""
}

recipe_openssl() {
    # Debian's position-independent assembly is for ELF only.
    patch -R -p1 <debian/patches/pic.patch
    local target=mingw64
    [ "$triplet" != i686-w64-mingw32 ] || target=mingw
    # With no-module the legacy provider is built in. The library reads no configuration of its own accord.
    CC=gcc-posix ./Configure "$target" --cross-compile-prefix="$triplet-" --prefix="$prefix" --libdir=lib \
        --openssldir="C:/Program Files/Common Files/SSL" \
        no-shared no-module no-dso no-engine no-tests no-ui-console no-autoload-config no-pinshared
    make build_libs
    make install_dev
}

recipe_libxml2() {
    configure_and_install --without-python --without-lzma --without-zlib --without-icu --without-http --without-ftp \
        --without-modules --without-iconv --with-threads=native
    make libxml2.la
    make install-libLTLIBRARIES install-pkgconfigDATA install-binSCRIPTS
    make -C include install
    sed -i 's/^Cflags:.*/& -DLIBXML_STATIC/' "$prefix/lib/pkgconfig/libxml-2.0.pc"
}

recipe_libxslt() {
    configure_and_install --without-python --without-crypto --without-plugins --without-debugger
    make -C libxslt install
    make install-pkgconfigDATA
    sed -i 's/^Cflags:.*/& -DLIBXSLT_STATIC/' "$prefix/lib/pkgconfig/libxslt.pc"
    unexport_library xslt
}

recipe_xmlsec1() {
    configure_and_install --disable-crypto-dl --disable-apps --disable-apps-crypto-dl --disable-docs --without-gnutls \
        --without-gcrypt --without-nss --without-nspr --disable-mscrypto --disable-mscng CPPFLAGS=-DXMLSEC_STATIC
    make -C include install
    make -C src install
    make install-pkgconfigDATA
    sed -i 's/^Cflags:.*/& -DXMLSEC_STATIC/' "$prefix"/lib/pkgconfig/xmlsec1*.pc
}

recipe_curl() {
    # The last of Debian's patches turn the library into its GnuTLS and NSS flavours.
    QUILT_PATCHES=debian/patches quilt pop 90_gnutls.patch
    QUILT_PATCHES=debian/patches quilt pop
    cmake_and_install -DHTTP_ONLY=ON -DCURL_USE_OPENSSL=ON -DOPENSSL_USE_STATIC_LIBS=ON -DCURL_ZLIB=OFF \
        -DCURL_USE_LIBSSH2=OFF -DCURL_USE_LIBPSL=OFF -DUSE_LIBIDN2=OFF -DBUILD_CURL_EXE=OFF -DBUILD_TESTING=OFF \
        -DCURL_CA_BUNDLE=none -DCURL_CA_PATH=none -DENABLE_MANUAL=OFF
    describe_library libcurl 7 "-lcurl -lssl -lcrypto -lws2_32 -lcrypt32 -lbcrypt"
    sed -i 's/^Cflags:.*/& -DCURL_STATICLIB/' "$prefix/lib/pkgconfig/libcurl.pc"
}

recipe_sqlite3() {
    make -f Makefile.linux-gcc TOP=. sqlite3.c
    compile_library sqlite3 -DSQLITE_OMIT_LOAD_EXTENSION sqlite3.c
    install -D -t "$prefix/include" sqlite3.h
    describe_library sqlite3 "$(cat VERSION)" -lsqlite3
}

recipe_googletest() {
    cmake_and_install
}

recipe_qt6-base() {
    local feature options=()
    for feature in opengl dynamicgl vulkan network sql dbus xml concurrent pkg_config system_zlib tabletevent openssl; do
        options+=("-DFEATURE_$feature=OFF")
    done
    cmake_and_install -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(gcc -dumpmachine)/cmake" \
        -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DINPUT_opengl=no "${options[@]}"
    unexport_library Qt6Core
}

# fingerprint PACKAGE [PACKAGE IT USES...]: of the recipe, the steps that it calls, the toolchain and the libraries below it.
fingerprint() {
    local recipe=recipe_$1 steps
    shift
    mapfile -t steps < <(declare -f "$recipe" | grep -oE '\w+_(and_install|library)\b' | sort -u)
    {
        declare -f "$recipe" "${steps[@]}"
        (cd "$prefix/recipes" && cat "$toolchain" "$@")
    } | sha256sum
}

# provide PACKAGE [PACKAGE IT USES...]
provide() {
    local package=$1 stamp=$prefix/recipes/$1 fingerprint
    fingerprint=$(fingerprint "$@")
    [ "$(cat "$stamp" 2>/dev/null)" != "$fingerprint" ] || return 0

    echo "Building $package for $triplet"
    rm -f "$stamp"
    local log=$prefix/work/$package.log
    mkdir -p "$prefix/work/$package"
    [ -n "${apt_source_options+set}" ] || prepare_source_lists "$prefix/work/apt" >/dev/null
    # In the background, because a subshell that is tested directly would ignore its failures.
    (
        [ "$package" = system ] || unpack_source "$package" "$prefix/work/$package"
        cd "$prefix/work/$package" || exit
        MAKEFLAGS=-j$(nproc) PKG_CONFIG_LIBDIR=$prefix/lib/pkgconfig PKG_CONFIG="pkg-config --static" "recipe_$package"
    ) >"$log" 2>&1 &
    wait $! || {
        tail -n 40 "$log" >&2
        die "$package did not build; see $log"
    }
    rm -rf "${prefix:?}/work/$package"
    echo "$fingerprint" >"$stamp"
}

provide_windows_libraries() {
    mkdir -p "$prefix/recipes"
    provide qt6-base
    provide system
    provide openssl
    provide libxml2 system
    provide libxslt libxml2
    provide xmlsec1 libxslt openssl
    provide curl openssl
    provide sqlite3
    provide googletest
}
