# shellcheck shell=bash
# Unpacks Debian source packages without touching the machine's apt configuration.

# Derives source lists from the machine's own Debian repositories, in the private folder $1.
prepare_source_lists() {
    local folder=$1
    mkdir -p "$folder/lists/partial" "$folder/none"
    apt_source_options=(-q -o "Dir::Etc::SourceList=$folder/sources.list" -o "Dir::Etc::SourceParts=$folder/none"
        -o "Dir::State::Lists=$folder/lists" -o "Dir::Cache=$folder" -o "APT::Sandbox::User=$(id -un)"
        -o Acquire::Retries=3)
    as_root apt-get -q update
    # shellcheck disable=SC2016 # The fields are apt's.
    apt-get indextargets --format 'deb-src $(REPO_URI) $(RELEASE) $(COMPONENT)' 'Origin: Debian' 'Created-By: Packages' |
        sort -u >"$folder/sources.list"
    [ -s "$folder/sources.list" ] || die "apt knows no Debian repository to take sources from"
    apt-get "${apt_source_options[@]}" update
}

# unpack_source PACKAGE FOLDER: the newest version whose files can all be had, with Debian's patches applied.
unpack_source() {
    local package=$1 folder=$2 version
    for version in $(apt-cache "${apt_source_options[@]}" showsrc --only-source "$package" |
        sed -n 's/^Version: //p' | sort -ruV); do
        rm -rf "$folder" "$folder.download"
        mkdir -p "$folder.download"
        if (cd "$folder.download" && apt-get "${apt_source_options[@]}" source --only-source --download-only "$package=$version"); then
            dpkg-source --no-copy -x "$folder.download"/*.dsc "$folder"
            rm -rf "$folder.download"
            return
        fi
    done
    die "no version of the source package $package can be downloaded"
}
