// Objects of the module that want to know when a context of the component library begins and ends.
// Each kind keeps a list of its living objects, the youngest first.
#pragma once

#include <list>

namespace sheetwright {

template <class Member>
class ListMember {
public:
    ListMember(const ListMember&) = delete;
    ListMember& operator=(const ListMember&) = delete;

    template <class Action>
    static void forEach(Action action) {
        for (ListMember* member : members())
            action(static_cast<Member&>(*member));
    }
    static bool anyExists() { return !members().empty(); }

protected:
    ListMember() { members().push_front(this); }
    ~ListMember() { members().remove(this); }

private:
    static std::list<ListMember*>& members() {
        static std::list<ListMember*> list;
        return list;
    }
};

/// Holds something that lasts as long as a context.
class LazyTerminate : public ListMember<LazyTerminate> {
public:
    virtual ~LazyTerminate() = default;

    virtual bool init() { return true; }
    virtual void terminate() {}
    /// The library is gone already, and must not be called.
    virtual void reset() {}
};

/// Holds something that it gives up when the library runs short of memory.
class PurgeClient : public ListMember<PurgeClient> {
public:
    virtual ~PurgeClient() = default;

    virtual void purge() = 0;
    virtual void reset() {}
};

/// When one fails or throws, those before it are terminated again.
bool RunLazyInits();
void RunLazyTerminates();

void PurgeAllClients();
void InstallCachePurgeHook();
void RemoveCachePurgeHook();

} // namespace sheetwright
