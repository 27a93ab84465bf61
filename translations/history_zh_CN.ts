<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Archive</name>
    <message>
        <source>%1 is not a file</source>
        <translation>%1 不是文件</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <translation>%1 不存在</translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <translation>无法创建文件夹 %1</translation>
    </message>
    <message>
        <source>%1 is not a readable archive</source>
        <translation>%1 不是可读的档案</translation>
    </message>
    <message>
        <source>%1 is a database of another program</source>
        <translation>%1 是其他程序的数据库</translation>
    </message>
    <message>
        <source>cannot bring the archive to version %1</source>
        <translation>无法将档案升级到版本 %1</translation>
    </message>
    <message>
        <source>it was made by a newer version of the tool</source>
        <translation>它由更新版本的工具创建</translation>
    </message>
    <message>
        <source>another program is writing to the archive</source>
        <translation>另一个程序正在写入档案</translation>
    </message>
    <message>
        <source>the archive is not open</source>
        <translation>档案未打开</translation>
    </message>
    <message>
        <source>the archive is open for reading only</source>
        <translation>档案以只读方式打开</translation>
    </message>
    <message>
        <source>there is no configuration %1</source>
        <translation>没有配置 %1</translation>
    </message>
    <message>
        <source>there is no unit %1</source>
        <translation>没有单元 %1</translation>
    </message>
    <message>
        <source>there is no unit named &quot;%1&quot;</source>
        <translation>没有名为“%1”的单元</translation>
    </message>
    <message>
        <source>a unit needs a name</source>
        <translation>单元需要名称</translation>
    </message>
    <message>
        <source>there is a unit named &quot;%1&quot; already</source>
        <translation>已有名为“%1”的单元</translation>
    </message>
    <message>
        <source>a unit cannot be merged into itself</source>
        <translation>单元不能合并到自身</translation>
    </message>
    <message>
        <source>cannot read the archive&apos;s version</source>
        <translation>无法读取档案的版本</translation>
    </message>
    <message>
        <source>Qt SQL has no PostgreSQL driver here (Debian package libqt6sql6-psql)</source>
        <translation>Qt SQL 在此没有 PostgreSQL 驱动（Debian 软件包 libqt6sql6-psql）</translation>
    </message>
    <message>
        <source>cannot connect: %1</source>
        <translation>无法连接：%1</translation>
    </message>
    <message>
        <source>%1 holds no archive</source>
        <translation>%1 中没有档案</translation>
    </message>
</context>
<context>
    <name>ArchiveLocation</name>
    <message>
        <source>%1 is not postgresql://USER@HOST[:PORT]/DATABASE: %2</source>
        <translation>%1 不是 postgresql://USER@HOST[:PORT]/DATABASE：%2</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>无法读取</translation>
    </message>
    <message>
        <source>a password does not go into the address; give it in PGPASSWORD or ~/.pgpass</source>
        <translation>密码不能写在地址中；请在 PGPASSWORD 或 ~/.pgpass 中给出</translation>
    </message>
    <message>
        <source>it takes nothing after the database&apos;s name</source>
        <translation>数据库名称之后不能有其他内容</translation>
    </message>
    <message>
        <source>the database&apos;s name is missing</source>
        <translation>缺少数据库名称</translation>
    </message>
    <message>
        <source>the host&apos;s closing ] is missing</source>
        <translation>主机缺少右括号 ]</translation>
    </message>
    <message>
        <source>only :PORT may follow the host</source>
        <translation>主机之后只能跟 :PORT</translation>
    </message>
    <message>
        <source>the port is not a number from 1 to 65535</source>
        <translation>端口不是 1 到 65535 之间的数字</translation>
    </message>
</context>
</TS>
