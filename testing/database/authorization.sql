-- The tables and procedures behind the permission model. Run it after schema.sql; it is a script of its own
-- because most tests do not need it. authorization-sample.sql has some users and rights.

-- anType is 0 for a user and 1 for a group.
create table dbo.tSV_Principal (
    anId int not null,
    anType int not null,
    acName varchar(50) not null,
    acTitle varchar(100) null,
    anActive bit not null default 1,
    primary key (anId, anType)
)

create table dbo.tSV_GroupMember (
    anGroupId int not null,
    anId int not null,
    anType int not null default 0,
    anPriority int not null default 0,
    primary key (anGroupId, anId, anType)
)

-- The function tree. Siblings stand in the order of their insertion.
create table dbo.tSV_Function (
    acName varchar(50) not null primary key,
    acParent varchar(50) null,
    acDescription varchar(100) null,
    anQId int identity(1, 1)
)

create index iSV_Function_acParent on dbo.tSV_Function (acParent)

-- The entities of all other kinds. anKind is the number of the TnvAuthEntity.
create table dbo.tSV_Entity (
    anKind int not null,
    anId int not null,
    acName varchar(50) not null,
    acTitle varchar(100) null,
    acDocType varchar(4) null,
    primary key (anKind, anId)
)

-- acEntity is a function's name, or another entity's id.
create table dbo.tSV_Security (
    anKind int not null default 0,
    acEntity varchar(50) not null,
    anId int not null,
    anType int not null default 0,
    anAcquired bit not null default 0,
    anSelect bit not null default 0,
    anUpdate bit not null default 0,
    anUpdatePeriod int not null default 32767,
    anDelete bit not null default 0,
    anOwnerSelect bit not null default 0,
    adTimeChg datetime not null default getdate(),
    acUserId varchar(50) not null default 'admin',
    primary key (anKind, acEntity, anId, anType)
)
GO

-- Whose rows count for a principal, the lowest rank first: its own, then those of its groups.
create view dbo.vSV_RightsSource
as
    select anId, anType, anId as anSourceId, anType as anSourceType, -1 as anRank from dbo.tSV_Principal
    union all
    select anId, anType, anGroupId, 1, anPriority * 100000 + anGroupId from dbo.tSV_GroupMember
GO

-- The one row that decides for a principal and an entity, if there is any.
create view dbo.vSV_Security
as
    select s.anKind, s.acEntity, p.anId as principal_id, p.anType as principal_type, p.acName as principal_name,
        cast(case when r.anRank < 0 then 0 else 1 end as bit) as anIsInherited, s.anAcquired as anIsAcquired,
        s.anSelect as anPermissionSelect, s.anUpdate as anPermissionUpdate,
        s.anUpdatePeriod as anPermissionUpdatePeriod, s.anDelete as anPermissionDelete,
        s.anOwnerSelect as anPermissionOwnerSelect, s.adTimeChg, s.acUserId
    from dbo.tSV_Principal p
    join dbo.vSV_RightsSource r on r.anId = p.anId and r.anType = p.anType
    join dbo.tSV_Security s on s.anId = r.anSourceId and s.anType = r.anSourceType
    where not exists (
        select 1 from dbo.vSV_RightsSource br
        join dbo.tSV_Security bs on bs.anId = br.anSourceId and bs.anType = br.anSourceType
        where br.anId = p.anId and br.anType = p.anType and br.anRank < r.anRank
            and bs.anKind = s.anKind and bs.acEntity = s.acEntity)
GO

if object_id('dbo.fSV_UserGetCurrentUserID') is null
    exec('create function dbo.fSV_UserGetCurrentUserID() returns int as begin return 1 end')
GO

-- The descriptions on the way from the root to a function.
create function dbo.fSV_AuthorGetTree(@user int, @function varchar(50)) returns varchar(1000)
as
begin
    declare @path varchar(1000)
    while exists (select 1 from dbo.tSV_Function where acName = @function)
        select @path = acDescription + isnull(' / ' + @path, ''), @function = acParent
        from dbo.tSV_Function where acName = @function
    return isnull(@path, @function)
end
GO

-- Principals

create procedure dbo.psv_principal_select @p_principal_type int
as
    select anId as principal_id, acName as principal_name, anType as principal_type
    from dbo.tSV_Principal where anType = isnull(@p_principal_type, anType) order by anType, anId
GO

create procedure dbo.psv_security_principals_select
    @p_security_id int, @p_principal_type int, @p_excluded tinyint, @p_active bit
as
    select p.anId as principal_id, p.acName as principal_name, p.acTitle as principal_title,
        p.anType as principal_type, p.anActive as principal_active
    from dbo.tSV_Principal p
    left join dbo.tSV_GroupMember m on m.anGroupId = @p_security_id and m.anId = p.anId and m.anType = p.anType
    where case when m.anId is null then 1 else 0 end = @p_excluded
        and p.anType = isnull(@p_principal_type, p.anType) and p.anActive = isnull(@p_active, p.anActive)
        and not (p.anId = @p_security_id and p.anType = 1)
    order by p.anType, p.anId
GO

create procedure dbo.psv_principal_security_insert
    @p_principal_id int, @p_principal_type int, @p_security_id int, @p_is_inherited bit, @p_priority int
as
    insert dbo.tSV_GroupMember values (@p_security_id, @p_principal_id, @p_principal_type, @p_priority)
GO

create procedure dbo.psv_principal_security_delete @p_principal_id int, @p_principal_type int, @p_security_id int
as
    delete dbo.tSV_GroupMember where anGroupId = @p_security_id and anId = @p_principal_id and anType = @p_principal_type
GO

-- What all kinds share

create procedure dbo.pSV_SecurityDelete @kind int, @entity varchar(50), @id int, @type int
as
    delete dbo.tSV_Security where anKind = @kind and acEntity = @entity and anId = @id and anType = @type
GO

-- A security that is saved as inherited has no row of its own.
create procedure dbo.pSV_SecuritySave @kind int, @entity varchar(50), @id int, @type int, @inherited bit,
    @acquired bit, @select bit, @update bit, @period int, @delete bit, @ownerSelect bit
as
    exec dbo.pSV_SecurityDelete @kind, @entity, @id, @type
    if isnull(@inherited, 0) = 0
        insert dbo.tSV_Security
            (anKind, acEntity, anId, anType, anAcquired, anSelect, anUpdate, anUpdatePeriod, anDelete, anOwnerSelect)
        values (@kind, @entity, @id, @type, @acquired, isnull(@select, 0), isnull(@update, 0), isnull(@period, 0),
            isnull(@delete, 0), isnull(@ownerSelect, 0))
GO

create procedure dbo.pSV_SecurityMissing @kind int, @entity varchar(50), @type int
as
    select p.anId as principal_id, p.acName as principal_name, p.anType as principal_type
    from dbo.tSV_Principal p
    where p.anType = isnull(@type, p.anType) and not exists (
        select 1 from dbo.vSV_Security s
        where s.anKind = @kind and s.acEntity = @entity and s.principal_id = p.anId and s.principal_type = p.anType)
    order by p.anType, p.anId
GO

-- The function tree

create procedure dbo.psv_authorization_tree @p_authorization varchar(50), @p_principal_id int, @p_principal_type int
as
    with tree(acName, anDepth, acDescription, acPath) as (
        select acName, 0, acDescription, cast(1000000 + anQId as varchar(900))
        from dbo.tSV_Function where isnull(acParent, '') = isnull(@p_authorization, '')
        union all
        select f.acName, t.anDepth + 1, f.acDescription,
            cast(t.acPath + cast(1000000 + f.anQId as varchar(7)) as varchar(900))
        from tree t join dbo.tSV_Function f on f.acParent = t.acName)
    select t.acName, t.anDepth, t.acDescription, s.principal_id, s.anIsInherited, s.anIsAcquired,
        s.anPermissionSelect, s.anPermissionUpdate, s.anPermissionUpdatePeriod, s.anPermissionDelete,
        s.adTimeChg, s.acUserId
    from tree t
    left join dbo.vSV_Security s on s.anKind = 0 and s.acEntity = t.acName
        and s.principal_id = @p_principal_id and s.principal_type = @p_principal_type
    order by t.acPath
GO

create procedure dbo.psv_principal_inherited_security @p_function varchar(50), @p_principal_id int, @p_principal_type int
as
    select principal_id, principal_type, principal_name, anIsInherited, anIsAcquired,
        anPermissionSelect, anPermissionUpdate, anPermissionUpdatePeriod, anPermissionDelete, adTimeChg, acUserId
    from dbo.vSV_Security
    where anKind = 0 and acEntity = @p_function and principal_id = isnull(@p_principal_id, principal_id)
        and principal_type = isnull(@p_principal_type, principal_type)
    order by principal_type, principal_id
GO

create procedure dbo.psv_authorization_security_save @p_authorization varchar(50), @p_principal_id int,
    @p_principal_type int, @p_acquired bit, @p_inherited bit, @p_permission_select bit, @p_permission_update bit,
    @p_permission_delete bit, @p_permission_update_period int
as
    exec dbo.pSV_SecuritySave 0, @p_authorization, @p_principal_id, @p_principal_type, @p_inherited, @p_acquired,
        @p_permission_select, @p_permission_update, @p_permission_update_period, @p_permission_delete, 0
GO

create procedure dbo.psv_authorization_security_delete @p_entity_id varchar(50), @p_principal_id int, @p_principal_type int
as
    exec dbo.pSV_SecurityDelete 0, @p_entity_id, @p_principal_id, @p_principal_type
GO

create procedure dbo.psv_authorization_security_missing_select
    @p_entity_id varchar(50), @p_principal_id int, @p_principal_type int
as
    exec dbo.pSV_SecurityMissing 0, @p_entity_id, @p_principal_type
GO

-- The nodes below lose their own rows. With the overwrite they get rows that acquire, and so hide those of groups.
create procedure dbo.psv_authorization_security_propagate
    @p_parent varchar(50), @p_principal_id int, @p_principal_type int, @p_inherited_overwrite tinyint
as
    declare @below table (acName varchar(50));
    with below(acName) as (
        select acName from dbo.tSV_Function where acParent = @p_parent
        union all
        select f.acName from below b join dbo.tSV_Function f on f.acParent = b.acName)
    insert @below select acName from below

    delete dbo.tSV_Security
    where anKind = 0 and anId = @p_principal_id and anType = @p_principal_type and acEntity in (select acName from @below)
    if @p_inherited_overwrite = 1
        insert dbo.tSV_Security (acEntity, anId, anType, anAcquired)
        select acName, @p_principal_id, @p_principal_type, 1 from @below
GO

-- The other kinds

-- Every entity with one principal's security, or the securities of one entity. Only document types have OwnerSelect,
-- and only they and their statuses have the column document_type.
create procedure dbo.pSV_CreateEntityKind @kind int, @prefix varchar(50), @list varchar(80) = null, @save varchar(80) = null
as
    declare @k varchar(2) = @kind
    declare @key varchar(100) = ' @p_entity_id int, @p_principal_id int, @p_principal_type int'
    declare @entity varchar(200) = 'e.anId as entity_id, e.acName as entity_name, e.acTitle as entity_title'
        + case when @kind <= 3 then ', e.acDocType as document_type' else '' end
    declare @sql varchar(2000)

    set @sql = 'create procedure dbo.' + isnull(@list, @prefix + '_select') + ' @p_entity_id int as
        select ' + @entity + ' from dbo.tSV_Entity e where e.anKind = ' + @k + ' order by e.anId'
    exec(@sql)

    set @sql = 'create procedure dbo.' + @prefix + '_security_select' + @key + ' as
        select ' + @entity + ', s.principal_id, s.principal_type, s.principal_name, s.anIsInherited, s.adTimeChg,
            s.acUserId, s.anPermissionSelect, s.anPermissionUpdate, s.anPermissionUpdatePeriod, s.anPermissionDelete'
        + case when @kind = 1 then ', s.anPermissionOwnerSelect' else '' end + '
        from dbo.tSV_Entity e
        left join dbo.vSV_Security s on s.anKind = e.anKind and s.acEntity = cast(e.anId as varchar(50))
            and s.principal_id = isnull(@p_principal_id, s.principal_id)
            and s.principal_type = isnull(@p_principal_type, s.principal_type)
        where e.anKind = ' + @k + ' and (@p_entity_id is null or e.anId = @p_entity_id and s.principal_id is not null)
        order by e.anId, s.principal_type, s.principal_id'
    exec(@sql)

    set @sql = 'create procedure dbo.' + isnull(@save, @prefix + '_security_save') + @key + ', @p_inherited bit,
        @p_permission_select bit, @p_permission_update bit, @p_permission_update_period int, @p_permission_delete bit,
        @p_permission_owner_select bit as
        exec dbo.pSV_SecuritySave ' + @k + ', @p_entity_id, @p_principal_id, @p_principal_type, @p_inherited, 0,
            @p_permission_select, @p_permission_update, @p_permission_update_period, @p_permission_delete,
            @p_permission_owner_select'
    exec(@sql)

    set @sql = 'create procedure dbo.' + @prefix + '_security_delete' + @key + ' as
        exec dbo.pSV_SecurityDelete ' + @k + ', @p_entity_id, @p_principal_id, @p_principal_type'
    exec(@sql)

    set @sql = 'create procedure dbo.' + @prefix + '_security_missing_select' + @key + ' as
        exec dbo.pSV_SecurityMissing ' + @k + ', @p_entity_id, @p_principal_type'
    exec(@sql)
GO

exec dbo.pSV_CreateEntityKind 1, 'psv_document_type', @list = 'pSV_SetDocType_select'
exec dbo.pSV_CreateEntityKind 2, 'pSV_SetDocTypeStat'
exec dbo.pSV_CreateEntityKind 3, 'pSV_SetDocTypeStatP'
exec dbo.pSV_CreateEntityKind 4, 'pTK_SetItemCateg'
exec dbo.pSV_CreateEntityKind 5, 'pTK_CostDrv'
exec dbo.pSV_CreateEntityKind 6, 'pTK_SetSubjType'
exec dbo.pSV_CreateEntityKind 7, 'pTK_SetSubjDepartment'
exec dbo.pSV_CreateEntityKind 8, 'pTK_SetSubjWarehouse'
exec dbo.pSV_CreateEntityKind 9, 'pOR_SetAccount'
exec dbo.pSV_CreateEntityKind 10, 'pSV_SetDocTypeBankStmnts', @save = 'pSV_SetDocTypeBankStmntsBankStmnts_security_save'
exec dbo.pSV_CreateEntityKind 11, 'pTK_SetCustPost'
exec dbo.pSV_CreateEntityKind 12, 'pTK_Finreport'
exec dbo.pSV_CreateEntityKind 13, 'pVX_Dash'
exec dbo.pSV_CreateEntityKind 14, 'pVX_DashRep'
exec dbo.pSV_CreateEntityKind 15, 'pVX_SetDash'
exec dbo.pSV_CreateEntityKind 16, 'pSV_Sqli'
exec dbo.pSV_CreateEntityKind 17, 'pSV_Reports'
GO
